/*
 * Builds the form pieces shared by the advanced-key editors out of formBuilding's make, styled and
 * box. The building functions create a subtree and hand back plain pointers into it, while
 * ownership stays with the Qt parents. editorFrame relies on titleStrip, and listSection and
 * pickerSection both rely on scrollArea. removeRows and idToSelect serve a list that is rebuilt:
 * the first empties it, the second chooses the entry to select afterwards. Object names are fixed
 * strings, so style rules and lookups by name depend on them.
 */
#include "ui/mainwidget/SeniorKeysPage/advancedKeyForms.h"

#include "ui/mainwidget/devicePage/FormBuilding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace formBuilding;

namespace advancedKeyForms {

// Nests background, main area, setting area and left column, each inside the one before. The
// layouts are returned unfinished: what the caller adds to them comes after the parts placed here.
EditorFrame editorFrame(QWidget *dialog)
{
    EditorFrame f;
    auto *dialogLayout = box<QVBoxLayout>(dialog, "verticalLayout", 0, 0, 0, 0, 0);
    f.background = styled(dialog, "frame_Bg");
    dialogLayout->addWidget(f.background);
    f.outer = box<QVBoxLayout>(f.background, "verticalLayout_2", 0, 0, 0, 0, 0);
    f.title = titleStrip(f.background, &f.titleLabel, &f.close);
    f.outer->addWidget(f.title);
    QFrame *mainConfig = styled(f.background, "frame_MainConfig");
    auto *mainLayout = box<QHBoxLayout>(mainConfig, "horizontalLayout_2", 0, 8, 0, 8, 0);
    f.settingArea = styled(mainConfig, "widget_SeniorKeySetting");
    f.settingArea->setMinimumSize(910, 540);
    mainLayout->addWidget(f.settingArea);
    f.columns = box<QHBoxLayout>(f.settingArea, "horizontalLayout_11", 0, 3, 0, 3, 3);
    f.left = styled(f.settingArea, "frame_Left");
    // With the left column fixed, extra dialog width goes to the column the caller adds.
    f.left->setFixedWidth(450);
    f.leftColumn = box<QVBoxLayout>(f.left, "verticalLayout_9", 0, 0, 0, 0, 0);
    f.typeRow = styled(f.left, "frame_TypeSel");
    f.typeRow->setMinimumHeight(40);
    f.leftColumn->addWidget(f.typeRow);
    f.columns->addWidget(f.left);
    // The title strip and this area are now in the outer layout, so a strip the caller adds lands
    // at the bottom.
    f.outer->addWidget(mainConfig);
    return f;
}

// Writes through title and close unconditionally, so both must point to valid variables.
QFrame *titleStrip(QWidget *parent, QLabel **title, QPushButton **close)
{
    QFrame *strip = styled(parent, "frame_Title");
    strip->setFixedHeight(45);
    // The left margin of 35 roughly balances the right margin of 12 plus the 20-pixel close
    // button, so the logo and title between the two stretches sit near the middle.
    auto *layout = box<QHBoxLayout>(strip, "horizontalLayout", 6, 35, 6, 12, 6);
    layout->addStretch();
    QFrame *logo = styled(strip, "frame_LogoSet");
    logo->setFixedSize(20, 20);
    logo->setStyleSheet(QStringLiteral("border-image: url(:/images/drovikLogo.png);"));
    layout->addWidget(logo);
    *title = make<QLabel>(strip, "label_Title");
    layout->addWidget(*title);
    layout->addStretch();
    *close = make<QPushButton>(strip, "pushButton_Close");
    (*close)->setFixedSize(20, 20);
    (*close)->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}"
        "QPushButton:hover, QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}"));
    layout->addWidget(*close);
    return strip;
}

// Writes the contents widget and its layout through the two pointer arguments, neither of which
// may be null. The caller still has to place the returned area in a layout.
QScrollArea *scrollArea(QWidget *parent, const char *name, const char *contentsName, QWidget **contents,
                        const char *layoutName, QVBoxLayout **layout)
{
    auto *area = make<QScrollArea>(parent, name);
    area->setFrameShape(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The contents follow the viewport's width. As there is no horizontal bar, anything that needs
    // more width is cut off and cannot be scrolled to.
    area->setWidgetResizable(true);
    // The panel behind shows through the list and the picker.
    area->viewport()->setAutoFillBackground(false);
    *contents = make<QWidget>(nullptr, contentsName);
    *layout = box<QVBoxLayout>(*contents, layoutName, 6, 6, 0, 6, 0);
    // The area takes ownership of the contents here. The layout is already in place, as Qt asks
    // for before setWidget.
    area->setWidget(*contents);
    // (setWidget has the contents fill their background.)
    (*contents)->setAutoFillBackground(false);
    return area;
}

// The page comes back without a parent; the caller owns it until it is added to a stack or another
// parent.
QWidget *emptyPage(QLabel **label)
{
    auto *page = make<QWidget>(nullptr, "page_EmptyTipAll");
    auto *layout = box<QVBoxLayout>(page, "verticalLayout_4", 6, 11, 11, 11, 11);
    layout->addStretch();
    *label = make<QLabel>(page, "label_TipInfo");
    (*label)->setMinimumHeight(40);
    (*label)->setAlignment(Qt::AlignCenter);
    layout->addWidget(*label);
    layout->addStretch();
    return page;
}

// Builds a two-page stack under the count row: page 0 is the scrolling list and page 1 the empty
// label. It starts on page 0 even though there are no rows yet.
ListSection listSection(QWidget *parent, bool withHelp)
{
    ListSection list;
    list.frame = styled(parent, "frame_SeniorKeyEventList");
    auto *layout = box<QVBoxLayout>(list.frame, "verticalLayout_10", 3, 9, 0, 9, 6);
    QFrame *countRow = styled(list.frame, "frame_16");
    auto *countLayout = box<QHBoxLayout>(countRow, "horizontalLayout_17", 6, 0, 3, 0, 3);
    list.count = make<QLabel>(countRow, "label_EventTotalNum");
    list.count->setMinimumHeight(25);
    countLayout->addWidget(list.count);
    // Without help, list.help keeps its null default, so callers passing false must not use it.
    if (withHelp) {
        list.help = make<QToolButton>(countRow, "toolButton_ExplainInfo");
        list.help->setFixedSize(16, 16);
        list.help->setStyleSheet(QStringLiteral("QToolButton{border-image: url(:/images/publicIco/question.png);}"));
        countLayout->addWidget(list.help);
    }
    layout->addWidget(countRow);
    auto *stack = make<QStackedWidget>(list.frame, "stackedWidget_3");
    auto *listPage = make<QWidget>(nullptr, "page_EventList");
    auto *listPageLayout = box<QVBoxLayout>(listPage, "verticalLayout_13", 6, 0, 0, 0, 0);
    list.scrollSheetHost = make<QWidget>(listPage, "widget_5");
    auto *hostLayout = box<QHBoxLayout>(list.scrollSheetHost, "horizontalLayout_14", 0, 0, 0, 0, 0);
    list.area = scrollArea(list.scrollSheetHost, "scrollArea_2", "scrollAreaWidgetContents_2", &list.contents,
                           "verticalLayout_11", &list.rows);
    // Keeps a short list packed at the top. It must stay the last item, because removeRows spares
    // exactly one item and takes it to be this stretch; a new row goes in at count() - 1.
    list.rows->addStretch();
    hostLayout->addWidget(list.area);
    listPageLayout->addWidget(list.scrollSheetHost);
    stack->addWidget(listPage);
    auto *emptyListPage = make<QWidget>(nullptr, "page_00002");
    auto *emptyLayout = box<QVBoxLayout>(emptyListPage, "verticalLayout_14", 0, 0, 0, 0, 0);
    emptyLayout->addStretch();
    list.emptyLabel = make<QLabel>(emptyListPage, "label_8");
    list.emptyLabel->setAlignment(Qt::AlignCenter);
    emptyLayout->addWidget(list.emptyLabel);
    emptyLayout->addStretch();
    // ListSection does not carry the stack, so changing its page means reaching it through the
    // widget tree.
    stack->addWidget(emptyListPage);
    stack->setCurrentIndex(0);
    layout->addWidget(stack);
    return list;
}

// Works like the list's scroll area, but its layout is left empty, with no closing stretch: the
// caller decides how the contents fill it.
PickerSection pickerSection(QWidget *parent)
{
    PickerSection picker;
    picker.widget = make<QWidget>(parent, "widget_AllKeys");
    picker.widget->setMinimumHeight(420);
    auto *layout = box<QVBoxLayout>(picker.widget, "verticalLayout_15", 6, 6, 0, 6, 3);
    picker.scrollSheetHost = make<QWidget>(picker.widget, "widget_6");
    auto *hostLayout = box<QVBoxLayout>(picker.scrollSheetHost, "verticalLayout_17", 0, 0, 0, 0, 0);
    picker.area = scrollArea(picker.scrollSheetHost, "scrollArea_3", "scrollAreaWidgetContents_3", &picker.contents,
                             "verticalLayout_16", &picker.layout);
    hostLayout->addWidget(picker.area);
    layout->addWidget(picker.scrollSheetHost);
    return picker;
}

// Stacks the label above the button in a frame and appends the frame to the given layout, so the
// order of calls is the order on screen. The label pointer must not be null.
QToolButton *titledKeyButton(QWidget *parent, QLayout *into, const char *frameName, const char *layoutName,
                             const char *labelName, QLabel **label, const char *buttonName)
{
    QFrame *frame = styled(parent, frameName);
    auto *layout = box<QVBoxLayout>(frame, layoutName, 6, kDefaultMargin, 6, kDefaultMargin, 6);
    *label = make<QLabel>(frame, labelName);
    (*label)->setAlignment(Qt::AlignCenter);
    layout->addWidget(*label);
    auto *button = make<QToolButton>(frame, buttonName);
    // Lets the button stay pressed to mark the key being edited; exclusivity between buttons is
    // left to the caller.
    button->setCheckable(true);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(6, 0, 6, 0);
    row->addWidget(button);
    // The row layout is created without a parent and is adopted here.
    layout->addLayout(row);
    into->addWidget(frame);
    return button;
}

// Splits a row into name, centre and delete parts. The name part is limited to 120 pixels and the
// right part is fixed, so spare width goes to the centre, where the caller adds its own widgets
// through centerLayout.
RowFrame rowFrame(QWidget *row, QBoxLayout *rowLayout, const char *nameLabel, int centerSpacing, int centerLeft,
                  int rightWidth)
{
    RowFrame f;
    f.background = styled(row, "frame_BgABC01");
    rowLayout->addWidget(f.background);
    auto *layout = box<QHBoxLayout>(f.background, "horizontalLayout_2", 3, 3, 1, 3, 1);
    QFrame *left = styled(f.background, "frame_Left");
    // At least 60 pixels, more where the name needs them ("Snap Tap 20").
    left->setMinimumWidth(60);
    left->setMaximumWidth(120);
    auto *leftLayout = box<QHBoxLayout>(left, "horizontalLayout_4", 6, 3, 3, 3, 3);
    f.name = make<QLabel>(left, nameLabel);
    f.name->setAlignment(Qt::AlignCenter);
    leftLayout->addWidget(f.name);
    layout->addWidget(left);
    f.center = styled(f.background, "frame_Center");
    f.centerLayout = box<QHBoxLayout>(f.center, "horizontalLayout_5", centerSpacing, centerLeft, 3, 3, 3);
    layout->addWidget(f.center);
    QFrame *right = styled(f.background, "frame_Right");
    right->setFixedWidth(rightWidth);
    auto *rightLayout = box<QHBoxLayout>(right, "horizontalLayout_3", 6, 3, 3, 3, 3);
    f.deleteButton = make<QPushButton>(right, "pushButton_DeleteEvent");
    f.deleteButton->setFixedSize(22, 22);
    // The button gets no text here, so this name is what a screen reader can announce.
    f.deleteButton->setAccessibleName(QObject::tr("Delete"));
    rightLayout->addWidget(f.deleteButton);
    layout->addWidget(right);
    return f;
}

// The fixed width keeps key labels lined up from one row to the next.
QLabel *rowKeyLabel(QWidget *parent, const char *name)
{
    auto *label = make<QLabel>(parent, name);
    label->setFixedWidth(60);
    label->setMinimumHeight(30);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void removeRows(QVBoxLayout *rows)
{
    // Taking item 0 moves the others up, so the loop stops with just the last item left. Three
    // rows and the stretch make a count of 4 and three passes; an empty list has a count of 1 and
    // none.
    while (rows->count() > 1) {
        QLayoutItem *item = rows->takeAt(0);
        if (QWidget *row = item->widget()) {
            // The row remains a child of the contents widget until it is deleted, so without
            // hiding it could show among the new rows.
            row->hide();
            row->deleteLater();
        }
        // takeAt hands the item over to the caller. Deleting it frees only the layout's wrapper,
        // not the row widget.
        delete item;
    }
}

// With ids 2, 5, 7, rule 1 gives 7. Rule 3 gives 5 when current is 5, but falls back to 2 when
// current is 4. An empty list gives -1, so -1 must not be used as a real id.
int idToSelect(const QList<int> &ids, int rule, int current)
{
    if (ids.isEmpty())
        return -1;
    if (rule == 1)
        return ids.last();
    if (rule == 3 && ids.contains(current))
        return current;
    return ids.first();
}

} // namespace advancedKeyForms
