// The settings dialog's look: the current theme's colours and font filled
// into its style sheets, and the toast's colours.

#include "ui/mainwidget/dsettingsdia.h"
#include "ui_dsettingsdia.h"

#include "ui/mainwidget/DThemeColor.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/appLook.h"

// Applies the current theme to the whole dialog. It can run again at any time, since
// setStyleSheet() replaces a widget's earlier sheet instead of adding to it. The toast, the
// plain-FTP warning label and the form are used without a null check, so all of them must exist
// before the first call.
void DSettingsDia::updateThemeStyle()
{
    ThemeColor::polishBeforeStyling(this);
    // The theme's colours are strings such as "42,42,65" and go straight into rgb(%1). They are
    // read once here, so every sheet in this call is filled from the same set.
    const themeColorInfo t = AppLook::colors();
    const QFont boldFont = AppLook::font(AppLook::BoldFont);
    const QString font = t.TextFont;

    m_notice->setBackgroundColor(themeRgb(t.AllBgColor, 200));
    m_notice->setTextColor(themeRgb(t.TextCheckedColor, 255));
    // The toast takes only the theme's font family, not boldFont. Its size is in pixels, while the
    // sheets below give theirs in points.
    QFont noticeFont(font);
    noticeFont.setPixelSize(24);
    m_notice->setTextFont(noticeFont);

    // The #frame_16 selector keeps the border and the rounded corners on this one frame. A bare
    // QFrame rule would also reach the frames and labels inside it, because QLabel is a QFrame and
    // sheets pass down to children.
    ui->frame_16->setStyleSheet(
        QStringLiteral("QFrame#frame_16{border:1px solid rgb(%1); background-color:rgb(%2); border-radius:12px;}")
            .arg(t.TextCheckedColor, t.SettingsBgColor));
    // The sheet is set on the frame but also colours label_Title, which inherits it as a child.
    // The upper corners repeat the 12px radius of frame_16; square ones would paint over its
    // rounding.
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color:rgb(%1); border:none; border-bottom:3px solid rgb(%2);"
                       " border-top-left-radius:12px; border-top-right-radius:12px;}"
                       "QLabel#label_Title{color:rgb(%3);}")
            .arg(t.SettingsTitleColorStart, t.SettingsBorderColor, t.TextCheckedColor));
    ui->frame_LogoSet->setStyleSheet(QStringLiteral("QFrame{border-image:url(:/images/drovikLogo.png);}"));
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{background-color:rgb(%1); border-bottom-left-radius:12px;"
                       " border-bottom-right-radius:12px;}")
            .arg(t.SettingsBgColor));
    ui->frame_3->setStyleSheet(
        QStringLiteral("QFrame#frame_3{border:none; border-right:3px solid rgb(%1);}").arg(t.SettingsBorderColor));
    // Placeholders are numbered by argument, not by where they appear: %5 is the font and %6 the
    // selected background. The pressed rule has to follow the hover rule, because a pressed button
    // is normally hovered too and the later of two equally specific rules wins.
    ui->frame_4->setStyleSheet(
        QStringLiteral("QPushButton{border:none; border:0px solid rgb(20, 20, 20); background-color:rgb(%1);"
                       " color:rgb(%2); font:75 11pt \"%5\";}"
                       "QPushButton:hover{background-color:rgb(%3);}"
                       "QPushButton:pressed{color:rgb(%4); background-color:rgb(%6);}"
                       "QPushButton::unchecked{color:rgb(%2); font:75 11pt \"%5\";}"
                       "QPushButton::checked{color:rgb(%4); background-color:rgb(%6);}")
            .arg(t.SettingsControlDefaultColor, t.TextDefaultColor, t.SettingsControlHoverBgColor, t.TextCheckedColor,
                 font, t.SettingsControlSelectedBgColor));
    // The arg() call binds tighter than the plus sign, so it fills only the literal. The list
    // style from ThemeColor is appended already filled in, and a percent sign in it could not be
    // taken for a placeholder.
    ui->page_Settings->setStyleSheet(
        QStringLiteral("QLabel{color:rgb(%1); font:75 10pt \"%4\";}"
                       "QComboBox{background-color:rgb(%2); padding-left:5px; border:1px solid rgb(%3);"
                       " font:75 10pt \"%4\"; color:rgb(%5); border-radius:4px;}"
                       "QComboBox:hover{border:1px solid rgb(%1);}"
                       "QComboBox QAbstractItemView::item{height:40px; left:10px;}"
                       "QComboBox::down-arrow{border-image:url(:/images/publicIco/comboxDef.png); width:10px; height:10px;}"
                       "QComboBox::down-arrow:hover{border-image:url(:/images/publicIco/comboxDef.png);}"
                       "QComboBox::down-arrow:on{border-image:url(:/images/publicIco/comboxSel.png);"
                       " selection-background-color:rgb(255, 35, 76);}"
                       "QComboBox::drop-down{width:20px; padding-right:3px; background:transparent; position:relative;"
                       " top:0px; right:0px;}"
                       "QComboBox QAbstractItemView{outline:0px;}")
            .arg(t.TextCheckedColor, t.SettingsControlDefaultColor, t.SettingsBorderColor, font, t.TextDefaultColor)
        + ThemeColor::comboListStyle(QStringLiteral("QComboBox"), t.SettingsControlDefaultColor, t.TextDefaultColor,
                                     t.SettingsControlSelectedBgColor, t.TextCheckedColor));
    // One string serves both places that hold check boxes. Unchecked boxes use the default text
    // colour, checked ones the accent colour, and the indicator is drawn from two pictures instead
    // of the platform's own box.
    const QString checkBoxes =
        QStringLiteral("QCheckBox{color:rgb(%1); font:75 10pt \"%3\";}"
                       "QCheckBox:unchecked{color:rgb(%1); font:75 10pt \"%3\";}"
                       "QCheckBox:checked{color:rgb(%2); font:75 10pt \"%3\";}"
                       "QCheckBox::indicator{width:13px; height:13px;}"
                       "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                       "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}")
            .arg(t.TextDefaultColor, t.TextCheckedColor, font);
    ui->frame_7->setStyleSheet(checkBoxes);
    ui->checkBox_UsingBgImage->setStyleSheet(checkBoxes);
    ui->label_AppName->setStyleSheet(
        QStringLiteral("QLabel#label_AppName{color:rgb(%1); font:75 16pt \"%2\";}").arg(t.TextCheckedColor, font));
    ui->label_APP->setStyleSheet(
        QStringLiteral("QLabel#label_APP{color:rgb(%1); font:75 12pt \"%2\";}").arg(t.TextCheckedColor, font));
    ui->label_Copyright->setStyleSheet(
        QStringLiteral("QLabel#label_Copyright{color:rgb(%1); font:75 10pt \"%2\";}").arg(t.TextCheckedColor, font));
    // Only the colour is given here. The font comes from setFont() at the end of the method; a
    // font property in this sheet would override it.
    ui->label_AppVersion->setStyleSheet(QStringLiteral("QLabel#label_AppVersion{color:rgb(%1);}").arg(t.TextCheckedColor));
    // %4 stands without rgb() around it because ThemeColor::css() supplies the complete colour
    // value, while the other colours are bare number lists. Wrapping %4 as well would make the
    // declaration invalid and Qt would drop it.
    const QString buttons =
        QStringLiteral("QPushButton{border-radius:8px; border:2px solid rgb(%1); background-color:rgb(%2);"
                       " color:rgb(%3); font:75 10pt \"%6\";}"
                       "QPushButton:hover{background-color:%4; border:2px solid rgb(%5);}"
                       "QPushButton:pressed{color:rgb(%5); background-color:%4; border:2px solid rgb(%5);}")
            .arg(t.SettingsControlBorderColor, t.SettingsControlDefaultColor, t.TextDefaultColor,
                 ThemeColor::css(t.SettingsControlHoverBgColor, 0), t.TextCheckedColor, font);
    ui->pushButton_CheckAppUpdate->setStyleSheet(buttons);
    ui->pushButton_UpgradeCheck->setStyleSheet(buttons);
    ui->pushButton_SoftwareUpgrade->setStyleSheet(buttons);
    // A warning in any theme: white on red.
    m_plainFtpWarning->setStyleSheet(
        QStringLiteral("QLabel#label_PlainFtpWarning{color:rgb(255, 255, 255); background-color:rgb(190, 30, 45);"
                       " border-radius:4px; padding:4px 8px; font:75 10pt \"%1\";}")
            .arg(font));
    // Restricted by name so that the widgets inside the scroll area do not each take this
    // background.
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background-color:rgb(%1);}").arg(t.DeviceLeftBgColor));
    // Set on the containing widget so that it reaches the vertical scroll bars inside. Zero-height
    // line controls remove the arrow buttons at both ends. %1 and %2 are complete colours from
    // ThemeColor::css(), %3 is a bare number list and needs rgb().
    ui->widget_4->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{background:transparent; width:4px; margin:3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background:%1; min-height:20px; border-radius:2px;}"
                       "QScrollBar::handle:vertical:hover{background:%2;}"
                       "QScrollBar::add-line:vertical{height:0px; subcontrol-position:bottom; subcontrol-origin:margin;}"
                       "QScrollBar::sub-line:vertical{height:0px; subcontrol-position:top; subcontrol-origin:margin;}"
                       "QScrollBar::add-page:vertical, QScrollBar:sub-page:vertical{background:rgb(%3); border-radius:3px;}")
            .arg(ThemeColor::css(t.AllScrollBarColorDef), ThemeColor::css(t.AllScrollBarColorHover), t.AllScrollBgColor));

    // A copy of the bold theme font at 12 points, shared by the version label and the dialog
    // title. Neither label's sheet names a font, so this one takes effect.
    QFont versionFont = boldFont;
    versionFont.setPointSize(12);
    ui->label_AppVersion->setFont(versionFont);
    ui->label_Title->setFont(versionFont);

    ui->label_Link->setAlignment(Qt::AlignCenter);
    // The link text is built again on each restyling, so whatever linkText() returns at that
    // moment is what the label shows.
    ui->label_Link->setText(linkText());
}
