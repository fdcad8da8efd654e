#pragma once
// Pieces of the advanced-key and Snap Tap editors' forms that both build
// alike: the title strip with logo and close button, the scroll areas of the
// list and the key picker, and the page that says the list is empty.

#include <QList>

class QBoxLayout;
class QFrame;
class QLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace advancedKeyForms {

// The frame of an editor dialog: the rounded "frame_Bg" holding the title
// strip and "widget_SeniorKeySetting", whose left column "frame_Left"
// (450 wide) starts with the row "frame_TypeSel". The caller fills the type
// row and the rest of the left column, adds the right column to `columns`
// and the bottom strip to `outer`.
struct EditorFrame
{
    QFrame *background = nullptr;
    QFrame *title = nullptr;
    QLabel *titleLabel = nullptr;
    QPushButton *close = nullptr;
    QFrame *settingArea = nullptr;
    QFrame *left = nullptr;
    QFrame *typeRow = nullptr;
    QVBoxLayout *outer = nullptr;
    QBoxLayout *columns = nullptr;
    QVBoxLayout *leftColumn = nullptr;
};
EditorFrame editorFrame(QWidget *dialog);

// The 45-pixel title strip "frame_Title" with the logo, "label_Title" and
// "pushButton_Close".
QFrame *titleStrip(QWidget *parent, QLabel **title, QPushButton **close);

// A frameless scroll area that scrolls vertically only, with its contents
// widget and their vertical layout (spacing 6, margins 6 0 6 0).
QScrollArea *scrollArea(QWidget *parent, const char *name, const char *contentsName, QWidget **contents,
                        const char *layoutName, QVBoxLayout **layout);

// "page_EmptyTipAll": a centred label between two stretches.
QWidget *emptyPage(QLabel **label);

// The list under an editor: "frame_SeniorKeyEventList" with the count
// ("label_EventTotalNum", and "toolButton_ExplainInfo" beside it when asked
// for) above the scrolling list, whose rows go into `rows` ahead of its
// closing stretch.
struct ListSection
{
    QFrame *frame = nullptr;
    QLabel *count = nullptr;
    QToolButton *help = nullptr;
    QWidget *scrollSheetHost = nullptr; // "widget_5"
    QScrollArea *area = nullptr;
    QWidget *contents = nullptr;
    QVBoxLayout *rows = nullptr;
    QLabel *emptyLabel = nullptr; // "label_8"
};
ListSection listSection(QWidget *parent, bool withHelp);

// The key picker's place: "widget_AllKeys" holding "widget_6" with the
// scroll area whose contents take the picker.
struct PickerSection
{
    QWidget *widget = nullptr;
    QWidget *scrollSheetHost = nullptr; // "widget_6"
    QScrollArea *area = nullptr;
    QWidget *contents = nullptr;
    QVBoxLayout *layout = nullptr;
};
PickerSection pickerSection(QWidget *parent);

// A titled key button ("KEY1", "Hold" ...) in its own frame.
QToolButton *titledKeyButton(QWidget *parent, QLayout *into, const char *frameName, const char *layoutName,
                             const char *labelName, QLabel **label, const char *buttonName);

// The frame of a list row: "frame_BgABC01" holding "frame_Left" (60 to 120
// pixels, as its name needs) with the row's name label, "frame_Center" (empty: its
// horizontal layout is for the caller) and "frame_Right" with the delete
// button.
struct RowFrame
{
    QFrame *background = nullptr;
    QLabel *name = nullptr;
    QFrame *center = nullptr;
    QBoxLayout *centerLayout = nullptr;
    QPushButton *deleteButton = nullptr;
};
RowFrame rowFrame(QWidget *row, QBoxLayout *rowLayout, const char *nameLabel, int centerSpacing, int centerLeft,
                  int rightWidth);
// A key label of a row: 60 wide, at least 30 high, centred.
QLabel *rowKeyLabel(QWidget *parent, const char *name);

// Takes every row out of a list (all but its closing stretch); the rows go
// once control is back in the event loop, since a row's own signal may be
// what rebuilds the list.
void removeRows(QVBoxLayout *rows);

// Which entry a rebuilt list selects among `ids` (ascending): rule 1 the
// last, 3 `current` while it is still there, any other the first.
int idToSelect(const QList<int> &ids, int rule, int current);

} // namespace advancedKeyForms
