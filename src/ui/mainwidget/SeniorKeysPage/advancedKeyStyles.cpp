/*
 * Turns a theme's colours into Qt style sheet text and applies that text to the widgets of an
 * editor. The string functions return text and touch no widget, so a new theme shows once a caller
 * has set the new text. styleEditor() uses several of them for the parts the editors share and
 * passes the toast on to styleToast(). Many rules pick their widget by object name, so a widget
 * with another name stays unstyled and no error tells of it. showExplanation() stands apart: it
 * builds a help pop-up and places it by the button.
 */
#include "ui/mainwidget/SeniorKeysPage/advancedKeyStyles.h"

#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysRecordExplainDia.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/appLook.h"

#include <QLabel>

namespace advancedKeyStyles {

// The colours go straight into rgb(), so each has to be three components as text, such as
// "35,163,28". Arguments match by number and not by position, which is why the name can be %3 and
// still come first in the text.
QString background(const themeColorInfo &t, const char *objectName)
{
    return QStringLiteral("QFrame#%3{ border:1px solid rgb(%1); background-color: rgb(%2); border-radius:12px; }")
        .arg(t.TextCheckedColor, t.SettingsTitleColorStart, QLatin1String(objectName));
}

// The two upper corners repeat the 12px radius of background(); square ones would stick out over
// the rounded outline.
QString titleStrip(const themeColorInfo &t)
{
    return QStringLiteral("QFrame#frame_Title{ background-color: rgb(%1); border:none; border-bottom:3px solid rgb(%2); "
                          "border-top-left-radius:12px; border-top-right-radius:12px; }"
                          "QLabel#label_Title{ color: rgb(%3); }")
        .arg(t.SettingsTitleColorStart, t.MacroBorderColor, t.TextCheckedColor);
}

// Mirrors titleStrip() at the lower edge, with the line on top and the lower corners rounded.
QString tipStrip(const themeColorInfo &t)
{
    return QStringLiteral("QFrame#frame_TipArea{ background-color: rgb(%1); border:none; border-top:3px solid rgb(%2); "
                          "border-bottom-left-radius:12px; border-bottom-right-radius:12px; }"
                          "QLabel#label_SmallTip{ color: rgb(%3); }")
        .arg(t.SettingsTitleColorStart, t.MacroBorderColor, t.TextCheckedColor);
}

// Apart from the area itself, the rules select by widget type, so they reach the matching children
// of the widget that gets this sheet.
QString settingArea(const themeColorInfo &t)
{
    return QStringLiteral("QFrame#widget_SeniorKeySetting{ background-color: rgb(%1); }"
                          "QLabel, QRadioButton{ color: rgb(%2); font: 75 10pt \"%4\"; }"
                          "QRadioButton::checked{ color: rgb(%3); }"
                          "QRadioButton::indicator::checked{ background-color: rgb(%3); border-radius:6px; "
                          "border:2px solid rgb(255, 255, 255); }"
                          "QLineEdit{ color: rgb(%2); font: 75 8pt \"%4\"; background-color: rgb(%1); "
                          "border:1px solid rgb(%5); border-radius:4px; }"
                          "QLineEdit:hover, QLineEdit:pressed{ border:1px solid rgb(%3); }"
                          "QPushButton{ border-radius:8px; border:2px solid rgb(%5); background-color: rgb(%1); "
                          "color: rgb(%2); }"
                          "QPushButton:hover{ border:2px solid rgb(%3); }")
        .arg(t.MacroRightBgColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont, t.MacroBorderColor);
}

QString keyButtons(const themeColorInfo &t, const QString &unchecked)
{
    return QStringLiteral("QToolButton{ color: rgb(%1); font: 75 8pt \"%2\"; border:1px solid rgb(%4); "
                          "border-radius:6px; }"
                          "QToolButton:hover, QToolButton:checked{ border:1px solid rgb(%3); }"
                          "QToolButton:unchecked{ border:1px solid rgb(%5); }")
        .arg(t.TextDefaultColor, t.TextFont, t.TextCheckedColor, t.MacroBorderColor, unchecked);
}

// The side becomes part of a property name: "right" gives border-right. border:none has to stand
// before it, because a later declaration in a rule overrides an earlier one.
QString dividerLine(const themeColorInfo &t, const char *objectName, const char *side)
{
    return QStringLiteral("QFrame#%1{ border:none; border-%2:2px solid rgb(%3); }")
        .arg(QLatin1String(objectName), QLatin1String(side), t.MacroBorderColor);
}

// The colours go in through ThemeColor::css(), since these rules put no rgb() around them. The
// line buttons get height 0, which leaves a bar without arrows.
QString scrollBars(const themeColorInfo &t)
{
    return QStringLiteral("QScrollBar:vertical{ background:transparent; width:4px; margin:3px 0px 3px 0px; }"
                          "QScrollBar::handle:vertical{ background:%2; min-height:20px; border-radius:2px; }"
                          "QScrollBar::handle:vertical:hover{ background:%3; }"
                          "QScrollBar::add-line:vertical{ height:0px; subcontrol-position:bottom; "
                          "subcontrol-origin:margin; }"
                          "QScrollBar::sub-line:vertical{ height:0px; subcontrol-position:top; "
                          "subcontrol-origin:margin; }"
                          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{ background:%1; "
                          "border-radius:3px; }")
        .arg(ThemeColor::css(t.AllScrollBgColor), ThemeColor::css(t.AllScrollBarColorDef), ThemeColor::css(t.AllScrollBarColorHover));
}

QString slider(const themeColorInfo &t)
{
    // The negative margins let the handle stand out of the groove: 6px plus 5px above and 5px
    // below makes its 16px height. sub-page is the part before the handle, so %1 colours the
    // stretch already covered.
    return QStringLiteral("QSlider::groove:horizontal{ height:6px; left:0px; right:0px; border:0px; border-radius:3px; "
                          "background:%2; }"
                          "QSlider::handle:horizontal{ width:16px; height:16px; margin-top:-5px; margin-left:0px; "
                          "margin-bottom:-5px; margin-right:0px; border-image:url(:/images/DKS/slider.png); }"
                          "QSlider::sub-page:horizontal{ border-radius:3px; background:%1; }")
        .arg(ThemeColor::css(t.TextCheckedColor), ThemeColor::css(t.DeviceBorderColor));
}

// With an object name as the selector, the transparency does not spread to the children.
QString clearBackground(const char *objectName)
{
    return QStringLiteral("#%1{ background-color: transparent; }").arg(QLatin1String(objectName));
}

QString rowKeyLabels(const themeColorInfo &t)
{
    return QStringLiteral("QLabel{ color: rgb(%1); font: 75 8pt \"%2\"; border:1px solid rgb(%3); border-radius:6px; }")
        .arg(t.TextDefaultColor, t.TextFont, t.MacroBorderColor);
}

// The sheet consists of the frame's own rules, which depend on the selection, and the divider
// rules, which do not.
QString rowFrame(const themeColorInfo &t, bool selected)
{
    // Filled in before it is appended, so its %1 is independent of the numbering in the texts
    // below.
    const QString dividers = QStringLiteral("QFrame#frame_Left{ border:none; border-right:1px solid rgb(%1); }"
                                            "QFrame#frame_Right{ border:none; border-left:1px solid rgb(%1); }")
                                 .arg(t.MacroBorderColor);
    // Both rules have the same selector, so the later background, rgb(%2), is the one that shows.
    // A selected row has no hover rule and keeps its colour under the mouse.
    if (selected)
        return QStringLiteral("QFrame#frame_BgABC01{ background-color: rgb(30, 30, 55); border: none; "
                              "border-bottom: 0px solid rgb(%1); border-radius:6px; }"
                              "QFrame#frame_BgABC01{ background-color: rgb(%2); border-radius:6px; }")
                   .arg(t.MacroBorderColor, t.MacroListItemSelectedColor)
               + dividers;
    // The alpha is added as a fourth component: "40,40,60" becomes rgba(40,40,60, 128), about half
    // transparent.
    return QStringLiteral("QFrame#frame_BgABC01{ background-color: rgba(%3, 128); border: none; "
                          "border-bottom: 0px solid rgb(%1); border-radius:6px; }"
                          "QFrame#frame_BgABC01:hover{background-color: rgb(%2); border-radius:6px; }")
               .arg(t.MacroBorderColor, t.MacroListItemHoverColor, t.DeviceListAreaDefaultBgColor)
           + dividers;
}

QString deleteButton()
{
    return QStringLiteral("QPushButton{ background-color: rgba(0, 0, 0, 0); "
                          "border-image:url(:/images/macro/deleteDef.png); }"
                          "QPushButton:hover, QPushButton:pressed{ background-color: rgba(0, 0, 0, 0); "
                          "border-image:url(:/images/macro/deleteSel.png); }");
}

// Call this again after a theme change. The pointers in the parts are used without a test, so each
// must be set, and the widgets must carry the object names written in the rules.
void styleEditor(const EditorParts &p, const themeColorInfo &t)
{
    p.background->setStyleSheet(background(t));
    p.title->setStyleSheet(titleStrip(t));
    p.tipStrip->setStyleSheet(tipStrip(t));
    p.settingArea->setStyleSheet(settingArea(t));
    p.listContents->setStyleSheet(clearBackground("scrollAreaWidgetContents_2"));
    p.pickerContents->setStyleSheet(clearBackground("scrollAreaWidgetContents_3"));
    p.left->setStyleSheet(dividerLine(t, "frame_Left", "right"));
    p.typeRow->setStyleSheet(dividerLine(t, "frame_TypeSel", "bottom"));
    p.keyModeRow->setStyleSheet(dividerLine(t, "frame_11", "bottom"));
    p.list->setStyleSheet(dividerLine(t, "frame_SeniorKeyEventList", "top"));
    p.emptyTip->setStyleSheet(
        QStringLiteral("QLabel{ color: rgb(%1); font: 75 14pt \"%2\"; }").arg(t.TextCheckedColor, t.TextFont));
    styleToast(p.toast, t);
    QFont bold = AppLook::font(AppLook::BoldFont);
    bold.setPointSize(12);
    p.titleLabel->setFont(bold);
    p.countLabel->setFont(bold);
    QFont tip = AppLook::font(AppLook::NormalFont);
    tip.setPointSize(10);
    p.smallTip->setFont(tip);
}

void styleToast(CbNotice *toast, const themeColorInfo &t)
{
    // The alpha is set after opaque() has made the colour; 200 of 255 lets a little of the dialog
    // show through.
    QColor background = ThemeColor::opaque(t.AllBgColor);
    background.setAlpha(200);
    toast->setBackgroundColor(background);
    toast->setTextColor(ThemeColor::opaque(t.TextCheckedColor));
    QFont font(t.TextFont);
    font.setPixelSize(24);
    toast->setTextFont(font);
}

// The pop-up is created without a parent and deletes itself when closed, so a caller that keeps
// the returned pointer must not use it after that.
ArrowWidget *showExplanation(int topic, QWidget *helpButton, QWidget *owner)
{
    // dx and dy are subtracted from the middle of the button's lower edge to get the pop-up's top
    // left corner.
    struct Placement {
        int arrowType, width, height, arrowPos, dx, dy;
    };
    const int h = helpButton->height();
    // For topics 1 and 2 the pop-up starts 11px below the button's top: with h = 30, dy is 19.
    // Otherwise it starts 290px above that top and, being 288px high, ends 2px over the button. dx
    // is arrowPos plus 7 in each row, so change the two together.
    const Placement p = topic == 1   ? Placement{0, 395, 320, 353, 360, h - 11}
                        : topic == 2 ? Placement{0, 395, 320, 193, 200, h - 11}
                                     : Placement{1, 540, 288, 261, 268, h + 290};
    auto *content = new DSeniorKeysRecordExplainDia(topic, owner);
    content->setWindowOpacity(1.0);
    auto *popup = new ArrowWidget(p.arrowType);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setWidgetSize(p.width, p.height);
    popup->setArrowPos(p.arrowPos);
    popup->setCenterWidget(content);
    popup->move(helpButton->mapToGlobal(QPoint(helpButton->width() / 2, helpButton->height())) - QPoint(p.dx, p.dy));
    popup->show();
    return popup;
}

} // namespace advancedKeyStyles
