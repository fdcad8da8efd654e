#pragma once
// Pieces the update dialogs build their forms from: frames and labels with
// their object names, a layout on a widget, the 45-pixel title bar with
// logo, title and close button, and the progress bar's look.

#include <QBoxLayout>
#include <QMargins>
#include <QString>

class CbNotice;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
struct themeColorInfo;

namespace updateDialogParts {

QFrame *frame(const char *name, QWidget *parent);
QLabel *label(const char *name, QWidget *parent, Qt::Alignment alignment = Qt::AlignCenter);

template <typename Layout> Layout *layoutOn(QWidget *widget, int spacing, const QMargins &margins)
{
    auto *layout = new Layout(widget);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

struct TitleBar
{
    QFrame *frame = nullptr;  // "frame_Title"
    QFrame *logo = nullptr;   // "frame_LogoSet"
    QLabel *title = nullptr;  // "label_Title"
    QPushButton *close = nullptr; // "pushButton_Close"
};
// The title bar: the logo and the title centred, the close button at the
// right end.
TitleBar titleBar(QWidget *parent, int leftMargin);

// The look of a dialog's toast: the theme's background (alpha 200) and
// text colours, its font at 14 pixels.
void styleNotice(CbNotice *notice, const themeColorInfo &theme);

// A progress bar's groove and chunk in the theme's upgrade colours.
QString progressBarSheet(const themeColorInfo &theme);

} // namespace updateDialogParts
