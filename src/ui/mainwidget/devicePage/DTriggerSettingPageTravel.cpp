// The trigger page's travel function: actuation travel, rapid trigger with
// one sensitivity or separate press and release values, a key's stored
// values read back, and the live travel display.

#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPageAction.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPageForm.h"

#include "ui/mainwidget/devicePage/LineEditCustom/DSensitivityShowWidget.h"
#include "ui/mainwidget/devicePage/LineEditCustom/DTriggerSettingCustomControl.h"
#include "ui/widgets/MySlider.h"

#include <QCheckBox>
#include <QLabel>
#include <QStackedWidget>

namespace {

// Values of the type reported for a key. They are compared as whole numbers, not tested as bits;
// any other type shows as rapid trigger off with a single sensitivity.
constexpr int kModeSeparate = 1;
constexpr int kModeRapid = 12;
constexpr int kModeRapidSeparate = 13;

} // namespace

// ---- sliders -------------------------------------------------------------------------------

void DTriggerSettingPage::onSliderTriggerTravelValue(int Value)
{
    // The slider can report a value before the box has been created.
    if (m_travelBox)
        m_travelBox->setPosNum(Value);
}

// Passes the slider's value on to the box and the label. The stored strength is not set here but
// on release, so a drag does not ask for an apply at each step.
void DTriggerSettingPage::onSliderPressReleaseJourneyValue(int Value)
{
    if (m_pressReleaseBox)
        m_pressReleaseBox->setPosNum(Value);
    ui->label_Journey3->setText(millimetres(Value));
}

void DTriggerSettingPage::onSliderPressJourneyValue(int Value)
{
    if (m_pressBox)
        m_pressBox->setPosNum(Value);
    ui->label_PressJourneySecond4->setText(millimetres(Value));
}

void DTriggerSettingPage::onSliderReleaseJourneyValue(int Value)
{
    if (m_releaseBox)
        m_releaseBox->setPosNum(Value);
    ui->label_ReleaseJourneySecond5->setText(millimetres(Value));
}

// Clears the flag for as long as the slider is held, so that takeBoxValue drops what the box sends
// back while the drag moves it. The matching released handler sets it again.
void DTriggerSettingPage::onSliderTriggerTravelPressed()
{
    m_isOperateEnabled = false;
}

void DTriggerSettingPage::onSliderPressReleaseJourneyPressed()
{
    m_isOperateEnabled = false;
}

void DTriggerSettingPage::onSliderPressJourneyPressed()
{
    m_isOperateEnabled = false;
}

void DTriggerSettingPage::onSliderReleaseJourneyPressed()
{
    m_isOperateEnabled = false;
}

// Ends a drag and stores the result. It is also called directly by takeBoxValue, so it reads the
// value from the slider and not from an argument.
void DTriggerSettingPage::onSliderTriggerTravelReleased()
{
    Action action(this);
    m_isOperateEnabled = true;
    const int travel = ui->horizontalSlider_TriggerTravel->value();
    // Press and release take the same travel here, without the offset of one that
    // on_checkBox_QuickTrigger_clicked puts between them.
    m_strengthNum = travel;
    m_strengthNum_L = travel;
    m_strengthNum_R = travel;
    requestApply();
}

void DTriggerSettingPage::onSliderPressReleaseJourneyReleased()
{
    Action action(this);
    m_isOperateEnabled = true;
    m_strengthNum_QuickTrigger = ui->horizontalSlider_PressReleaseJourney->value();
    requestApply();
}

void DTriggerSettingPage::onSliderPressJourneyReleased()
{
    Action action(this);
    m_isOperateEnabled = true;
    // Only the press value changes; the shared value takes it over when the separate sensitivities
    // are switched off.
    m_strengthNum_QuickTrigger_L = ui->horizontalSlider_PressJourney->value();
    requestApply();
}

void DTriggerSettingPage::onSliderReleaseJourneyReleased()
{
    Action action(this);
    m_isOperateEnabled = true;
    m_strengthNum_QuickTrigger_R = ui->horizontalSlider_ReleaseJourney->value();
    requestApply();
}

// ---- value boxes -------------------------------------------------------------------------------

void DTriggerSettingPage::onPosNumBack_TriggerTravel(int Value)
{
    takeBoxValue(ui->horizontalSlider_TriggerTravel, Value, &DTriggerSettingPage::onSliderTriggerTravelReleased);
}

void DTriggerSettingPage::onPosNumBack_PressRelease(int Value)
{
    takeBoxValue(ui->horizontalSlider_PressReleaseJourney, Value, &DTriggerSettingPage::onSliderPressReleaseJourneyReleased);
}

void DTriggerSettingPage::onPosNumBack_Press(int Value)
{
    takeBoxValue(ui->horizontalSlider_PressJourney, Value, &DTriggerSettingPage::onSliderPressJourneyReleased);
}

void DTriggerSettingPage::onPosNumBack_Release(int Value)
{
    takeBoxValue(ui->horizontalSlider_ReleaseJourney, Value, &DTriggerSettingPage::onSliderReleaseJourneyReleased);
}

// Common path for a value entered in a box: it moves the slider, then runs that slider's released
// handler as if a drag had ended. That handler creates an Action of its own while this one is
// alive, so the two must be able to nest.
void DTriggerSettingPage::takeBoxValue(QSlider *slider, int value, void (DTriggerSettingPage::*released)())
{
    Action action(this);
    // A cleared flag means that a slider is held or a key's values are being filled in, so the box
    // only echoes a value the page has set.
    if (!m_isOperateEnabled)
        return;
    // Must come before the handler, which reads the slider back. QSlider limits the value to its
    // range, so the limited value is the one stored.
    slider->setValue(value);
    (this->*released)();
}

// Brings labels and sliders into line with the three stored rapid trigger values, so those must be
// up to date before the call.
void DTriggerSettingPage::showRapidTriggerValues()
{
    ui->label_Journey3->setText(millimetres(m_strengthNum_QuickTrigger));
    ui->label_PressJourneySecond4->setText(millimetres(m_strengthNum_QuickTrigger_L));
    ui->label_ReleaseJourneySecond5->setText(millimetres(m_strengthNum_QuickTrigger_R));
    ui->horizontalSlider_PressReleaseJourney->setValue(m_strengthNum_QuickTrigger);
    ui->horizontalSlider_PressJourney->setValue(m_strengthNum_QuickTrigger_L);
    ui->horizontalSlider_ReleaseJourney->setValue(m_strengthNum_QuickTrigger_R);
}

// ---- apply and the two check boxes ----------------------------------------------------------

void DTriggerSettingPage::on_pushButton_TriggerApply_clicked()
{
    Action action(this);
    requestApply();
}

// Switches rapid trigger on or off, keeps the actuation travel and returns to the single
// sensitivity in both cases. The new values are stored before requestApply is called.
void DTriggerSettingPage::on_checkBox_QuickTrigger_clicked()
{
    Action action(this);
    // The travel is taken from the box, not from m_strengthNum. The four value boxes and the
    // travel display must exist by now.
    const int travel = m_travelBox->getPosNum();
    showRapidTriggerValues();

    if (ui->checkBox_QuickTrigger->isChecked()) {
        showRapidTriggerWidgets(true);
        ui->checkBox_SecondarySensitivity->setChecked(false);
        ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
        m_travelDisplay->setCenterIndex(travel / m_displayStep);
        m_strengthNum = travel;
        m_strengthNum_L = travel;
        // With rapid trigger on, release lies one below press: a travel of 20 gives press 20 and
        // release 19.
        m_strengthNum_R = travel - 1;
    } else {
        // Must be read before the box is unchecked below. If press was 30 and release 50, the
        // shared sensitivity becomes 30.
        if (ui->checkBox_SecondarySensitivity->isChecked())
            m_strengthNum_QuickTrigger = m_strengthNum_QuickTrigger_L;
        showRapidTriggerWidgets(false);
        ui->checkBox_SecondarySensitivity->setChecked(false);
        ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
        m_travelDisplay->setCenterIndex(travel / m_displayStep);
        m_strengthNum = travel;
        // With rapid trigger off the offset is reversed: a travel of 20 gives press 19 and release
        // 20.
        m_strengthNum_L = travel - 1;
        m_strengthNum_R = travel;
    }
    m_travelDisplay->update();
    m_pressReleaseBox->setPosNum(m_strengthNum_QuickTrigger);
    m_pressBox->setPosNum(m_strengthNum_QuickTrigger_L);
    m_releaseBox->setPosNum(m_strengthNum_QuickTrigger_R);
    requestApply();
}

// Moves between one shared sensitivity and separate ones without a jump in the press value.
// Members are changed first, as showRapidTriggerValues reads them.
void DTriggerSettingPage::on_checkBox_SecondarySensitivity_clicked()
{
    Action action(this);
    if (ui->checkBox_SecondarySensitivity->isChecked()) {
        // Release keeps its last stored value: with 30 shared and 50 stored for release, the
        // sliders open at 30 and 50.
        m_strengthNum_QuickTrigger_L = m_strengthNum_QuickTrigger;
        ui->stackedWidget->setCurrentWidget(ui->page_SecondOpen);
    } else {
        // The press value becomes the shared one; the release value stays stored for the next
        // time.
        m_strengthNum_QuickTrigger = m_strengthNum_QuickTrigger_L;
        ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
    }
    showRapidTriggerValues();
    requestApply();
}

// Switches the live display and tells listeners to start or stop the reports; the depths come in
// through onBackDynamicDisplaySensitivityNum.
void DTriggerSettingPage::on_checkBox_IntensityTracking_clicked()
{
    const bool on = ui->checkBox_IntensityTracking->isChecked();
    m_travelDisplay->setDynamicShowEnabled(on);
    emit sigIntensityTrackingListenStatus(on);
}

void DTriggerSettingPage::on_pushButton_ResetSensitivity_clicked()
{
    emit sigMagnetsKeyboardDefaultSensitivity();
}

// ---- what the keyboard reports ---------------------------------------------------------------

void DTriggerSettingPage::onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum,
                                                                       int QuickTriggerPressNum,
                                                                       int QuickTriggerReleaseNum)
{
    showKeyTriggerValues(type, pressNum, releaseNum, QuickTriggerPressNum, QuickTriggerReleaseNum);
}

// Fills the page from one key's stored values: mode, sliders and labels first, then the members
// behind them. It does not call requestApply, as the values are already the key's own.
void DTriggerSettingPage::showKeyTriggerValues(int type, int pressNum, int releaseNum, int QuickTriggerPressNum,
                                               int QuickTriggerReleaseNum)
{
    // Leaves before the flag is cleared, so an early return cannot keep the boxes blocked.
    if (m_currFunctionIndex != 0)
        return; // another function is shown
    // Keeps takeBoxValue from treating the changes below as user input and applying them. It is
    // set again as the last step.
    m_isOperateEnabled = false;
    // QSlider signals only a real change. Passing through 1 makes a following value other than 1
    // count as a change even if the slider already showed it.
    for (MySlider *slider : {ui->horizontalSlider_PressReleaseJourney, ui->horizontalSlider_PressJourney,
                             ui->horizontalSlider_ReleaseJourney, ui->horizontalSlider_TriggerTravel})
        slider->setValue(1);

    const bool separate = type == kModeSeparate || type == kModeRapidSeparate;
    ui->checkBox_SecondarySensitivity->setChecked(separate);
    ui->stackedWidget->setCurrentWidget(separate ? ui->page_SecondOpen : ui->page_SecondClose);
    if (type == kModeRapid || type == kModeRapidSeparate) {
        showRapidTriggerWidgets(true);
        ui->checkBox_QuickTrigger->setChecked(true);
        if (type == kModeRapid) {
            ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
            ui->horizontalSlider_PressReleaseJourney->setValue(QuickTriggerPressNum);
            ui->label_Journey3->setText(millimetres(QuickTriggerPressNum));
        } else {
            ui->stackedWidget->setCurrentWidget(ui->page_SecondOpen);
            ui->horizontalSlider_PressJourney->setValue(QuickTriggerPressNum);
            ui->horizontalSlider_ReleaseJourney->setValue(QuickTriggerReleaseNum);
            ui->label_PressJourneySecond4->setText(millimetres(QuickTriggerPressNum));
            ui->label_ReleaseJourneySecond5->setText(millimetres(QuickTriggerReleaseNum));
        }
    } else {
        // The rapid trigger sliders stay at 1 in this case. Their reported values still go into
        // the members below, from which on_checkBox_QuickTrigger_clicked shows them when the mode
        // is switched on.
        showRapidTriggerWidgets(false);
        ui->checkBox_QuickTrigger->setChecked(false);
    }
    // The display counts in steps of m_displayStep, which must not be zero.
    m_travelDisplay->setCenterIndex(pressNum / m_displayStep);
    ui->horizontalSlider_TriggerTravel->setValue(pressNum);

    m_strengthNum = pressNum;
    m_strengthNum_L = pressNum;
    m_strengthNum_R = releaseNum;
    // The shared and the press value both start from the reported press number, so switching the
    // separate sensitivities on or off keeps it.
    m_strengthNum_QuickTrigger = QuickTriggerPressNum;
    m_strengthNum_QuickTrigger_L = QuickTriggerPressNum;
    m_strengthNum_QuickTrigger_R = QuickTriggerReleaseNum;
    m_travelDisplay->update();
    m_isOperateEnabled = true;
}

// The key position is ignored, so the display follows whichever key reported last.
void DTriggerSettingPage::onBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum)
{
    Q_UNUSED(indexX)
    Q_UNUSED(indexY)
    m_travelDisplay->setDynamicDepth(sensitivityNum);
}
