// The trigger page in the colours of the current theme.

#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPageForm.h"

#include "ui/mainwidget/devicePage/FeaturePageStyles.h"
#include "ui/mainwidget/devicePage/LineEditCustom/DTriggerSettingCustomControl.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/MySlider.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/appLook.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

namespace {

// The wait between storing the scroll bar sheet in m_scrollSheet and setting it on the widgets.
constexpr int kScrollSheetDelayMs = 200;

// %1 is the filled part and %2 the rest of the groove; arg() goes by number, so their order in the
// text does not matter. The handle is 16px high on a 6px groove, and the margins of -5px let it
// stand out evenly: 6 + 5 + 5 = 16.
const char *const kSliderSheet =
    "QSlider::groove:horizontal{ height: 6px; left: 0px; right: 0px; border:0px; border-radius:3px; "
    "background:%2; }"
    "QSlider::handle:horizontal{ width: 16px; height: 16px; margin-top: -5px; margin-left: 0px; "
    "margin-bottom: -5px; margin-right: 0px; border-image: url(:/images/DKS/slider.png); }"
    "QSlider::sub-page:horizontal{ border-radius:3px; background:%1; }";

// %1 stands inside rgb() and so takes bare colour components, while %2 and %3 take a complete
// colour as ThemeColor::css returns it. Line buttons of zero height leave no arrows at the ends.
const char *const kScrollBarSheet =
    "QScrollBar:vertical{ background:transparent; width:4px; margin: 3px 0px 3px 0px; }"
    "QScrollBar::handle:vertical{ background:%2; min-height: 20px; border-radius: 2px; }"
    "QScrollBar::handle:vertical:hover{ background:%3; }"
    "QScrollBar::add-line:vertical{ height: 0px; subcontrol-position: bottom; subcontrol-origin: margin; }"
    "QScrollBar::sub-line:vertical{ height: 0px; subcontrol-position: top; subcontrol-origin: margin; }"
    "QScrollBar::add-page:vertical, QScrollBar:sub-page:vertical{ background:rgb(%1); border-radius:3px; }";

} // namespace

// Fetches the theme colours once and hands them to the page's widgets as style sheets, fonts and
// colour sets. The scroll bars and value boxes are left to onScrollSheetSet, which the timer near
// the end starts. It may run again at each theme change, since setStyleSheet replaces the earlier
// sheet.
void DTriggerSettingPage::updateThemeStyle()
{
    // One font object serves the groups in turn. setFont takes a copy, so a later setPointSize
    // does not reach labels already served, but the size must be set before each group.
    QFont font = AppLook::font(AppLook::NormalFont);
    const themeColorInfo t = AppLook::colors();

    applyPaintedColours();

    ui->frame_004->setStyleSheet(
        QStringLiteral("QFrame#frame_AAA{ background-color: rgb(%2); border: 0px solid rgb(%1); border-radius:8px; }")
            .arg(t.DeviceBorderColor, t.DeviceRightBgColor));

    const QString labelSheet = featurePageStyles::labelSheet(t);
    const QList<QLabel *> firstGroup = {ui->label, ui->label_2, ui->label_3, ui->label_4, ui->label_5,
                                        ui->label_QuickExplain, ui->label_SecondExplain, ui->label_6, ui->label_7,
                                        ui->label_8, ui->label_9, ui->label_AllKeysCalibration,
                                        ui->label_OneKeyCalibration, ui->label_AnyKeysCalibration, ui->label_10,
                                        ui->label_11, ui->label_12, ui->label_13};
    for (QLabel *label : firstGroup)
        label->setStyleSheet(labelSheet);
    font.setPointSize(10);
    for (QLabel *label : firstGroup) {
        // label_10 shares the sheet of this group but not its size; it gets 12 points below.
        if (label != ui->label_10)
            label->setFont(font);
    }
    font.setPointSize(12);
    ui->label_10->setFont(font);

    const QList<QLabel *> secondGroup = {ui->label_AntiShake, ui->label_Rate, ui->label_Journey3,
                                         ui->label_PressJourneySecond4, ui->label_ReleaseJourneySecond5,
                                         ui->label_AxialTypeExplain};
    // The font still has the 12 points of label_10, so it must go back to 10 here.
    font.setPointSize(10);
    for (QLabel *label : secondGroup) {
        label->setStyleSheet(labelSheet);
        label->setFont(font);
    }

    const QString checkBoxes = featurePageStyles::checkBoxSheet(t);
    // A sheet set on a frame also reaches the widgets inside it, so the check boxes there need
    // none of their own.
    ui->frame_Bottom->setStyleSheet(checkBoxes);
    ui->frame_RightBottom->setStyleSheet(checkBoxes);
    ui->checkBox_IntensityTracking->setStyleSheet(checkBoxes);

    const QString pushButtons = featurePageStyles::pushButtonSheet(t);
    font.setPointSize(11);
    for (QPushButton *button : {ui->pushButton_TriggerApply, ui->pushButton_ResetSensitivity,
                                ui->pushButton_KeyCalibration, ui->pushButton_KeyCalibration_AllKeys,
                                ui->pushButton_KeyCalibration_AnyKeys}) {
        button->setStyleSheet(pushButtons);
        button->setFont(font);
    }

    // Pairs a slider with the colour of its filled part. The dead zones reuse the rapid trigger
    // colours, top as press and bottom as release; the groove is DeviceBorderColor throughout.
    const struct
    {
        MySlider *slider;
        QString filled;
    } sliders[] = {
        {ui->horizontalSlider_PressReleaseJourney, t.QuickTriggerPressAndReleaseColor},
        {ui->horizontalSlider_PressJourney, t.QuickTriggerPressColor},
        {ui->horizontalSlider_DeadZone_Top, t.QuickTriggerPressColor},
        {ui->horizontalSlider_ReleaseJourney, t.QuickTriggerReleaseColor},
        {ui->horizontalSlider_DeadZone_Bottom, t.QuickTriggerReleaseColor},
        {ui->horizontalSlider_TriggerTravel, t.TextCheckedColor},
    };
    for (const auto &entry : sliders)
        entry.slider->setStyleSheet(
            QString::fromLatin1(kSliderSheet).arg(ThemeColor::css(entry.filled), ThemeColor::css(t.DeviceBorderColor)));

    // Black with an alpha of 1 in 255: this toolkit reads an alpha up to 1
    // as a fraction, so the fraction is written.
    const QString nearlyClear = QStringLiteral("rgba(0,0,0,0.004)");
    // The selector names the object, so the background stays on the scroll area and does not
    // spread to its children.
    ui->scrollArea->setStyleSheet(QStringLiteral("QScrollArea#scrollArea{ background-color: %1; }").arg(nearlyClear));
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{ background-color: %1; }").arg(nearlyClear));
    ui->scrollArea_2->setStyleSheet(
        QStringLiteral("QScrollArea#scrollArea_2{ background-color: %1; }").arg(nearlyClear));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{ background-color: %1; }").arg(nearlyClear));

    // Kept in a member because the slot reads it later. If the theme changes twice within the 200
    // ms, both timers set the newest sheet.
    m_scrollSheet = QString::fromLatin1(kScrollBarSheet)
                        .arg(t.AllScrollBgColor, ThemeColor::css(t.AllScrollBarColorDef),
                             ThemeColor::css(t.AllScrollBarColorHover));
    // With the page as receiver, the call is dropped if the page is destroyed before the time is
    // up.
    QTimer::singleShot(kScrollSheetDelayMs, this, &DTriggerSettingPage::onScrollSheetSet);

    const customButtonColorInfo colours = featurePageStyles::menuButtonColours(t);
    for (CustomButton *button : {ui->toolButton_Travel, ui->toolButton_Axial, ui->toolButton_Calibration,
                                 ui->toolButton_Rate, ui->toolButton_DeadZone})
        button->setColorInfo(colours);

    ui->frame_4->setStyleSheet(featurePageStyles::radioButtonSheet(t));
}

// Second half of updateThemeStyle, run by its timer. It sets the stored sheet on the two
// containers, from which it reaches the scroll bars inside, then has the value boxes that exist
// update their own theme.
void DTriggerSettingPage::onScrollSheetSet()
{
    ui->frame_3->setStyleSheet(m_scrollSheet);
    ui->widget_4->setStyleSheet(m_scrollSheet);
    // One test stands for three boxes, so the press and release boxes must be created together
    // with this one.
    if (m_pressReleaseBox) {
        m_pressReleaseBox->updateThemeStyle();
        m_pressBox->updateThemeStyle();
        m_releaseBox->updateThemeStyle();
    }
    if (m_travelBox)
        m_travelBox->updateThemeStyle();
    // The same rule holds here: the bottom box must exist whenever the top one does.
    if (m_topDeadZoneBox) {
        m_topDeadZoneBox->updateThemeStyle();
        m_bottomDeadZoneBox->updateThemeStyle();
    }
}
