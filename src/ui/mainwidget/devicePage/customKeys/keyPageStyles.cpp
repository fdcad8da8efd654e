/*
 * Makes the shared widgets and the style sheet texts of the key function pages. The sheet
 * functions put theme values into numbered markers and return a string; they keep no state and
 * touch no widget, so a page has to ask again and apply the result when the theme changes. Frames
 * and buttons are created under the given parent, which owns them in the usual Qt way.
 */
#include "ui/mainwidget/devicePage/customKeys/keyPageStyles.h"

#include "ui/widgets/themeColor.h"
#include "ui/widgets/appLook.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

namespace keyPageStyles {

// The object name is what a "#name" selector in a style sheet matches, so renaming a frame can
// detach it from its style.
QFrame *frame(QWidget *parent, const char *objectName, int minimumHeight)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(objectName));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setMinimumHeight(minimumHeight);
    return frame;
}

// Both out pointers are written without a check and must not be null. The buttons come back
// without captions or connections, which are the caller's to add.
QFrame *okCancelRow(QWidget *parent, QPushButton **ok, QPushButton **cancel)
{
    QFrame *row = frame(parent, "frame");
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 9, 0, 0);
    // This stretch and the equal one after the buttons share the free width, which keeps the pair
    // centred.
    layout->addStretch();
    *ok = new QPushButton(row);
    (*ok)->setObjectName(QStringLiteral("pushButton_OK"));
    (*ok)->setFixedSize(120, 30);
    *cancel = new QPushButton(row);
    (*cancel)->setObjectName(QStringLiteral("pushButton_Cancel"));
    (*cancel)->setFixedSize(120, 30);
    layout->addWidget(*ok);
    layout->addWidget(*cancel);
    layout->addStretch();
    return row;
}

QFont appFont(int pointSize)
{
    QFont font = AppLook::font(AppLook::NormalFont);
    font.setPointSize(pointSize);
    return font;
}

QString radioButtons(const themeColorInfo &theme)
{
    // All texts go in with one arg() call, so a marker can be used several times and a percent
    // sign inside an inserted text is not taken for a marker.
    return QStringLiteral("QRadioButton, QRadioButton::unchecked{ color: rgb(%1); font: 75 10pt \"%3\"; "
                          "min-height:18px; }"
                          "QRadioButton::checked{ color: rgb(%2); }"
                          "QRadioButton::indicator::checked{ background-color: rgb(%2); border-radius:6px; "
                          "border:2px solid rgb(255, 255, 255); }")
        .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont);
}

// The selector replaces each %1, including those before :hover and :pressed, so it must be a
// single selector: with a list "A, B" the states would apply to B alone.
QString pushButton(const themeColorInfo &theme, const QString &selector)
{
    return QStringLiteral("%1{ border-radius:8px; border:3px solid rgb(%2); background-color: rgb(%3); "
                          "color: rgb(%4); }"
                          "%1:hover{ background-color: rgb(%3); border:3px solid rgb(%5); border-radius:8px; }"
                          "%1:pressed{ color: rgb(%5); background-color: rgb(%3); border:3px solid rgb(%5); "
                          "border-radius:8px; }")
        .arg(selector, theme.DeviceBorderColor, theme.DeviceRightBgColor, theme.TextDefaultColor,
             theme.TextCheckedColor);
}

QString label(const themeColorInfo &theme, const QString &selector)
{
    return QStringLiteral("%1{ color: rgb(%2); }").arg(selector, theme.TextDefaultColor);
}

QString keyLabel(const themeColorInfo &theme, const QString &objectName)
{
    return QStringLiteral("QLabel#%1{ color: rgb(%2); border:3px solid rgb(%3); border-radius:8px; }")
        .arg(objectName, theme.TextCheckedColor, theme.DeviceBorderColor);
}

QString edit(const themeColorInfo &theme, const QString &selector, int pointSize)
{
    // arg() fills the lowest markers left: the first call takes %1 to %5, the number then becomes
    // %6 and the last colour %7. The calls must keep this order.
    return QStringLiteral("%1{ color: rgb(%2); font: 75 %6pt \"%5\"; background-color: rgb(%3); "
                          "border:1px solid rgb(%4); border-radius:4px; }"
                          "%1:hover{ border:1px solid rgb(%7); }"
                          "%1:focus{ border:1px solid rgb(%7); }")
        .arg(selector, theme.TextDefaultColor, theme.DeviceRightBgColor, theme.DeviceBorderColor, theme.TextFont)
        .arg(pointSize)
        .arg(theme.TextCheckedColor);
}

QString scrollBars(const themeColorInfo &theme)
{
    // %1 is a bare "r,g,b" text and needs rgb() around it, whereas %2 and %3 come from
    // ThemeColor::css and stand alone. The line buttons get size 0 so that only the handle and its
    // track remain.
    return QStringLiteral(
               "QScrollBar:vertical{ background:transparent; width:4px; margin:3px 0px 3px 0px; }"
               "QScrollBar::handle:vertical{ background:%2; min-height:20px; border-radius:2px; }"
               "QScrollBar::handle:vertical:hover{ background:%3; }"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{ height:0px; }"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{ background:rgb(%1); border-radius:3px; }"
               "QScrollBar:horizontal{ background:transparent; height:4px; margin:0px 3px 0px 3px; }"
               "QScrollBar::handle:horizontal{ background:%2; min-width:20px; border-radius:2px; }"
               "QScrollBar::handle:horizontal:hover{ background:%3; }"
               "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal{ width:0px; }"
               "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal{ background:rgb(%1); "
               "border-radius:3px; }")
        .arg(theme.AllScrollBgColor, ThemeColor::css(theme.AllScrollBarColorDef),
             ThemeColor::css(theme.AllScrollBarColorHover));
}

} // namespace keyPageStyles
