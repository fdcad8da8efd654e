// The lighting page's colour choice (the wheel's eyedropper and brightness
// ring, the twenty swatches, the red, green and blue edits), the four colour
// buttons of the hardware-sensing settings, and the page's theme styling.

#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui_DLightsConfigPage.h"

#include "lightSettings/colorWheelMath.h"
#include "ui/mainwidget/devicePage/lightConfig/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightConfig/SVColorArea.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/sliderCustomWidget.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/appLook.h"

// ---- showing a colour ------------------------------------------------------------------------

void DLightsConfigPage::setPreviewSheet(int r, int g, int b)
{
    ui->label_ColorShow->setStyleSheet(
        QStringLiteral("\t\t\tQLabel\t\t\t{\t\t\t\tbackground-color: rgb(%1, %2, %3);\t\t\t\tborder-radius:4px;\t\t\t}\t\t")
            .arg(r)
            .arg(g)
            .arg(b));
}

// The two border values are component strings such as "52, 52, 86", ready to stand inside rgb().
// They are read from the members at the time of the call, so a button keeps its old borders after
// a theme change until this runs for it again.
void DLightsConfigPage::setColourButtonSheet(QWidget *button, int r, int g, int b)
{
    button->setStyleSheet(QStringLiteral("QPushButton{background-color: rgb(%1, %2, %3); border: 2px solid rgb(%4); "
                                         "border-radius:7px;}"
                                         "QPushButton:hover{border: 2px solid rgb(%5); border-radius:7px;}"
                                         "QPushButton:pressed{border: 2px solid rgb(%5); border-radius:7px;}"
                                         "QPushButton::unchecked{border: 2px solid rgb(%4); border-radius:7px;}"
                                         "QPushButton::checked{border: 2px solid rgb(%5); border-radius:7px;}")
                              .arg(r)
                              .arg(g)
                              .arg(b)
                              .arg(m_swatchBorderColor, m_swatchCheckedBorderColor));
}

// Puts one colour into everything that displays it: the three edits, their last accepted values,
// the preview, the selected colour button and that button's pending colour. It neither saves nor
// touches m_currentRed, m_currentGreen and m_currentBlue; callers do that where it is wanted,
// which lets the ring show a changed colour without losing the chosen one.
void DLightsConfigPage::showColour(int r, int g, int b)
{
    // setText does not emit textEdited, so filling the edits here cannot lead back into
    // channelEdited.
    ui->lineEdit_R->setText(QString::number(r));
    ui->lineEdit_G->setText(QString::number(g));
    ui->lineEdit_B->setText(QString::number(b));
    m_lastChannelValue[0] = r;
    m_lastChannelValue[1] = g;
    m_lastChannelValue[2] = b;
    setPreviewSheet(r, g, b);
    // Whenever the top button is not checked, the colour goes to the bottom one. The button's
    // sheet and the pending array must follow the same choice, because updateThemeStyle later
    // repaints each button from its own array.
    const bool top = ui->pushButton_TopColor->isChecked();
    setColourButtonSheet(top ? ui->pushButton_TopColor : ui->pushButton_BottomColor, r, g, b);
    int *pending = top ? m_pendingTopColor : m_pendingBottomColor;
    pending[0] = r;
    pending[1] = g;
    pending[2] = b;
}

// ---- the wheel, the swatches and the edits ---------------------------------------------------------

void DLightsConfigPage::onGetRGB(int r, int g, int b)
{
    // The picked colour becomes the base for the ring as well as the colour shown. Nothing is
    // saved here; the save comes with the press signal in onSVColorAreaMouseIsPress.
    m_currentRed = r;
    m_currentGreen = g;
    m_currentBlue = b;
    showColour(r, g, b);
}

// Each ring position is worked out from the chosen colour and not from the one shown last, so
// repeated moves do not add up and turning the knob back brings the earlier colour back. The
// result is only shown; the chosen colour stays as it was.
void DLightsConfigPage::onMoveingStatus(int valueRotate, int degRotate)
{
    Q_UNUSED(degRotate)
    // At the top the knob leaves the colour as chosen.
    const QColor chosen(m_currentRed, m_currentGreen, m_currentBlue);
    const QColor colour = colorWheel::atRingPosition(chosen, valueRotate);
    // An invalid QColor would read as black, so the chosen colour is shown in its place.
    const QColor shown = colour.isValid() ? colour : chosen;
    showColour(shown.red(), shown.green(), shown.blue());
}

void DLightsConfigPage::onSVColorAreaMouseIsPress(bool isMousePress)
{
    // The flag changes before the save, so whatever runs from saveLightConfig already sees the new
    // press state. The save is called for the press as well as for the release.
    m_isColorAreaPressed = isMousePress;
    saveLightConfig(0);
}

// The common path for a colour given as a whole, by a swatch or by one of the channel setters. It
// shows the colour first and saves last, so the pending colour and the wheel's marker are up to
// date when saveLightConfig is called.
void DLightsConfigPage::onColorItemSelcSignal(QColor colour)
{
    // While the wheel is held, the base colour belongs to the drag and is left alone; otherwise
    // this colour becomes the one the ring starts from.
    if (!m_isColorAreaPressed) {
        m_currentRed = colour.red();
        m_currentGreen = colour.green();
        m_currentBlue = colour.blue();
    }
    showColour(colour.red(), colour.green(), colour.blue());
    // The wheel marks a colour chosen beside it (a swatch, the edits).
    m_colorWheel->markColour(colour);
    saveLightConfig(0);
}

// The other two channels come from the colour shown, not from the base colour, so a shade set with
// the ring is kept. With 100, 50, 25 in the edits, a red of 80 gives 80, 50, 25, which then
// becomes the ring's new base if the wheel is not held. The value must be 0 to 255, as QColor is
// invalid outside that range.
void DLightsConfigPage::setRedChannel(int value)
{
    onColorItemSelcSignal(QColor(value, m_lastChannelValue[1], m_lastChannelValue[2]));
}

void DLightsConfigPage::setGreenChannel(int value)
{
    onColorItemSelcSignal(QColor(m_lastChannelValue[0], value, m_lastChannelValue[2]));
}

void DLightsConfigPage::setBlueChannel(int value)
{
    onColorItemSelcSignal(QColor(m_lastChannelValue[0], m_lastChannelValue[1], value));
}

// The channel is the index into m_lastChannelValue: 0 red, 1 green, 2 blue. Every accepted
// keystroke goes through to the save, so typing 255 applies 2, then 25, then 255.
void DLightsConfigPage::channelEdited(QLineEdit *edit, int channel, const QString &text)
{
    const int value = colorWheel::channelValue(text);
    if (value < 0) {
        // An emptied edit waits for the new number; anything else that is
        // not 0 to 255 goes back to the edit's last value.
        if (!text.isEmpty())
            edit->setText(QString::number(m_lastChannelValue[channel]));
        // Refused text changes neither the colour nor the profile. With 12 as the last red, typing
        // 300 puts 12 back, while an empty edit stays empty and the colour keeps its red of 12.
        return;
    }
    m_lastChannelValue[channel] = value;
    if (channel == 0)
        setRedChannel(value);
    else if (channel == 1)
        setGreenChannel(value);
    else
        setBlueChannel(value);
}

// The name follows the on_object_signal pattern that Qt's connectSlotsByName matches, so renaming
// the edit or the slot alone would break such a connection without a compile error.
void DLightsConfigPage::on_lineEdit_R_textEdited(const QString &text)
{
    channelEdited(ui->lineEdit_R, 0, text);
}

void DLightsConfigPage::on_lineEdit_G_textEdited(const QString &text)
{
    channelEdited(ui->lineEdit_G, 1, text);
}

void DLightsConfigPage::on_lineEdit_B_textEdited(const QString &text)
{
    channelEdited(ui->lineEdit_B, 2, text);
}

// ---- hardware-sensing colour buttons -----------------------------------------------------------

void DLightsConfigPage::on_pushButton_BackgroundColor_clicked()
{
    // The four buttons change nothing themselves; they only announce which colour is meant: 0
    // background, 1 low, 2 middle, 3 high.
    emit sigLightHardwareSensingColorChang(0);
}

void DLightsConfigPage::on_pushButton_LowColor_clicked()
{
    emit sigLightHardwareSensingColorChang(1);
}

void DLightsConfigPage::on_pushButton_MiddleColor_clicked()
{
    emit sigLightHardwareSensingColorChang(2);
}

void DLightsConfigPage::on_pushButton_HighColor_clicked()
{
    emit sigLightHardwareSensingColorChang(3);
}

// ---- theme ------------------------------------------------------------------------------------

void DLightsConfigPage::styleEffectNotice(const themeColorInfo &theme)
{
    m_effectNotice->setStyleSheet(QStringLiteral("QLabel{color: rgb(%1);}").arg(theme.TextCheckedColor));
    QFont font = m_effectNotice->font();
    font.setFamily(theme.TextFont);
    font.setPointSize(9);
    m_effectNotice->setFont(font);
}

// Rebuilds the page's style sheets and fonts from the current theme. It can run again at any time,
// since each setStyleSheet replaces the widget's previous sheet, and the colours being edited are
// read back from the page's members instead of being reset.
void DLightsConfigPage::updateThemeStyle()
{
    QFont font = AppLook::font(AppLook::NormalFont);
    const themeColorInfo theme = AppLook::colors();
    ThemeColor::components(theme.TextDefaultColor, m_textDefaultRgb);
    ThemeColor::components(theme.TextCheckedColor, m_textCheckedRgb);
    // These two must be set before the colour buttons are restyled below, because
    // setColourButtonSheet takes its borders from them.
    m_swatchBorderColor = theme.DeviceBorderColor;
    m_swatchCheckedBorderColor = theme.TextCheckedColor;

    // The selector names the frame because a sheet also applies to child widgets, and QLabel is
    // itself a QFrame: a bare QFrame rule would reach the labels inside too.
    ui->frame_3->setStyleSheet(
        QStringLiteral("QFrame#frame_3{border: 0px solid rgb(%1); border-radius:8px;}").arg(theme.DeviceBorderColor));
    const QString label = QStringLiteral("QLabel{color: rgb(%1);}").arg(theme.TextDefaultColor);
    QFont big = font;
    big.setPointSize(12);
    for (QLabel *title : {ui->label, ui->label_24, ui->label_25, ui->label_26, ui->label_23, ui->label_9, ui->label_5,
                          ui->label_6, ui->label_7, ui->label_10, ui->label_11, ui->label_12, ui->label_8,
                          ui->label_13, ui->label_14, ui->label_15}) {
        title->setStyleSheet(label);
        title->setFont(big);
    }
    QFont small = font;
    small.setPointSize(8);
    for (QLabel *caption : {ui->label_2, ui->label_3, ui->label_4, ui->label_R, ui->label_G, ui->label_B}) {
        caption->setStyleSheet(label);
        caption->setFont(small);
    }
    ui->label_LightMode->setStyleSheet(
        QStringLiteral("QLabel#label_LightMode{color: rgb(%1); border: 3px solid rgb(%2); border-radius:8px;}")
            .arg(theme.TextCheckedColor, theme.DeviceBorderColor));
    ui->label_LightMode->setFont(big);
    styleEffectNotice(theme);
    initColorSwatches();
    // The colour buttons keep their colours and take the theme's borders.
    setColourButtonSheet(ui->pushButton_TopColor, m_pendingTopColor[0], m_pendingTopColor[1], m_pendingTopColor[2]);
    setColourButtonSheet(ui->pushButton_BottomColor, m_pendingBottomColor[0], m_pendingBottomColor[1],
                         m_pendingBottomColor[2]);
    showSensingColours();
    setSensingButtonSheet(ui->pushButton_BackgroundColor,
                          QColor(m_sensingBackground[0], m_sensingBackground[1], m_sensingBackground[2]));

    const QString edit = QStringLiteral("QLineEdit{color: rgb(%1); font: 75 8pt \"%2\"; background-color: rgb(%3); "
                                        "border: 1px solid rgb(%4); border-radius: 4px;}"
                                        "QLineEdit:hover{border: 1px solid rgb(%5);}"
                                        "QLineEdit:pressed{border: 1px solid rgb(%5);}")
                             .arg(theme.TextDefaultColor, theme.TextFont, theme.DeviceRightBgColor,
                                  theme.DeviceBorderColor, theme.TextCheckedColor);
    for (QLineEdit *line : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B, ui->lineEdit_NormalRangeStart,
                            ui->lineEdit_NormalRangeEnd, ui->lineEdit_OrangeRangeStart, ui->lineEdit_OrangeRangeEnd,
                            ui->lineEdit_RedRangeStart, ui->lineEdit_RedRangeEnd})
        line->setStyleSheet(edit);

    // The placeholders are filled by number and not by position, so the font, which stands before
    // the text colour in the sheet, is still the fifth argument.
    ui->comboBox_HardwareSensingType->setStyleSheet(
        QStringLiteral("QComboBox{background-color: rgb(%1); padding-left:5px; border: 1px solid rgb(%2); "
                       "font: 75 10pt \"%5\"; color: rgb(%3); border-radius:4px;}"
                       "QComboBox:hover{border: 1px solid rgb(%4);}"
                       "QComboBox QAbstractItemView::item{height:40px; left:10px;}"
                       "QComboBox::down-arrow{width:10px; height:10px; "
                       "border-image: url(:/images/publicIco/comboxDef.png);}"
                       "QComboBox::down-arrow:hover{border-image: url(:/images/publicIco/comboxDef.png);}"
                       "QComboBox::down-arrow:on{border-image: url(:/images/publicIco/comboxSel.png); "
                       "selection-background-color: rgb(255, 35, 76);}"
                       "QComboBox::drop-down{width:20px; padding-right:3px; background: transparent; top:0px; "
                       "right:0px;}"
                       "QComboBox QAbstractItemView{outline:0px;}")
            .arg(theme.DeviceRightBgColor, theme.DeviceBorderColor, theme.TextDefaultColor, theme.TextCheckedColor,
                 theme.TextFont));
    ui->frame_PluginArea->setStyleSheet(
        QStringLiteral("QFrame#frame_PluginArea{border: 2px solid rgb(%1); border-radius:15px;}")
            .arg(theme.DeviceBorderColor));
    for (DCustomLightListItem *row : qAsConst(m_customLightItems))
        row->updateThemeStyle();
    ui->scrollAreaWidgetContents_3->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_3{background-color: rgb(%1);}")
            .arg(theme.DeviceRightBottomBgColor));

    // The handle colours go through ThemeColor::css and stand alone in the sheet, while the
    // background is a bare component string that needs rgb() around it. The sheet is stored before
    // onScrollSheetSet is called, so that slot finds the new theme's version.
    m_scrollBarStyle =
        QStringLiteral("QScrollBar:vertical{background: transparent; width:4px; margin: 3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background: %1; min-height: 20px; border-radius: 2px;}"
                       "QScrollBar::handle:vertical:hover{background: %2;}"
                       "QScrollBar::add-line:vertical{height: 0px; subcontrol-position: bottom; "
                       "subcontrol-origin: margin;}"
                       "QScrollBar::sub-line:vertical{height: 0px; subcontrol-position: top; "
                       "subcontrol-origin: margin;}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(%3); "
                       "border-radius: 3px;}")
            .arg(ThemeColor::css(theme.AllScrollBarColorDef), ThemeColor::css(theme.AllScrollBarColorHover),
                 theme.AllScrollBgColor);
    onScrollSheetSet();

    setSliderColours(theme);

    const customButtonColorInfo colours = customButtonColorInfo::ofTheme(theme);
    // findChildren searches the whole tree below the page, so buttons nested in other widgets are
    // recoloured too. A button created later is not reached until this method runs again.
    for (CustomButton *button : findChildren<CustomButton *>())
        button->setColorInfo(colours);
}
