// The trigger and performance pages inside the device page: created once,
// connected to the device page's slots, and told about the open keyboard.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"

#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/DeviceProfileBar.h"

#include <QLayout>

void DDevicePage::createTriggerAndPerformancePages()
{
    m_performancePage = new DPerformancePage(ui->page_Performance);
    ui->page_Performance->layout()->addWidget(m_performancePage);
    connect(m_performancePage, &DPerformancePage::sigResetoreCurrentProfile, this,
            [this] { m_profileBar->onResetoreCurrentProfile(); });
    connect(m_performancePage, &DPerformancePage::sigLightAndKeyboardSleepTime, this,
            &DDevicePage::onLightAndKeyboardSleepTime);
    connect(m_performancePage, &DPerformancePage::sigLockWinKeyAbout, this, &DDevicePage::onLockWinKeyAbout);
    connect(m_performancePage, &DPerformancePage::sigSetCurrentGamePadModeIndex, this,
            &DDevicePage::onSetCurrentGamePadModeIndex);

    m_triggerPage = new DTriggerSettingPage(ui->page_TriggerSetting);
    m_triggerPage->setViewKeys(m_viewKeys);
    ui->page_TriggerSetting->layout()->addWidget(m_triggerPage);
    connect(m_triggerPage, &DTriggerSettingPage::sigMagnetsKeysApplyConfig, this, &DDevicePage::onMagnetsKeysApplyConfig);
    connect(m_triggerPage, &DTriggerSettingPage::sigMagnetsKeyboardDefaultSensitivity, this,
            &DDevicePage::onMagnetsKeyboardDefaultSensitivity);
    connect(m_triggerPage, &DTriggerSettingPage::sigKeyAntiShakeCurrentNum, this, &DDevicePage::onKeyAntiShakeCurrentNum);
    connect(m_triggerPage, &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum, this,
            &DDevicePage::onKeyRateOfReturnCurrentNum);
    connect(m_triggerPage, &DTriggerSettingPage::sigCalibrationMode, this, &DDevicePage::onCalibrationMode);
    connect(m_triggerPage, &DTriggerSettingPage::sigKeyCalibrationStartRuning, this,
            &DDevicePage::onKeyCalibrationStartRuning);
    connect(m_triggerPage, &DTriggerSettingPage::sigAllKeysCalibrationMode, this, &DDevicePage::onAllKeysCalibrationMode);
    connect(m_triggerPage, &DTriggerSettingPage::sigIntensityTrackingListenStatus, this,
            &DDevicePage::onIntensityTrackingListenStatus);
    connect(m_triggerPage, &DTriggerSettingPage::sigDragArea_TriggerSettingPage, this,
            &DDevicePage::onDragArea_SelectKeys);
    connect(m_triggerPage, &DTriggerSettingPage::sigTriggerSettingPage_CurrFunction, this,
            &DDevicePage::onTriggerSettingPage_CurrFunction);
    connect(m_triggerPage, &DTriggerSettingPage::sigDeadZoneNumHaveChanged_TopOrBottom, this,
            &DDevicePage::onDeadZoneNumHaveChanged_TopOrBottom);
}

void DDevicePage::showFeaturePage(int index)
{
    if (index == 2)
        m_performancePage->loadProfileFunctionInfo();
    else if (index == 4)
        m_triggerPage->resetDeviceTriggerData();
}

void DDevicePage::triggerPageClearLiveTravel()
{
    m_triggerPage->clearLiveTravelDisplay();
}

void DDevicePage::triggerPageResetData()
{
    m_triggerPage->resetDeviceTriggerData();
}

void DDevicePage::triggerPageShowKeyValues(int mode, int press, int release, int rapidPress, int rapidRelease)
{
    m_triggerPage->showKeyTriggerValues(mode, press, release, rapidPress, rapidRelease);
}

void DDevicePage::triggerPageShowDeadZones(int top, int bottom)
{
    m_triggerPage->setDeadZoneValues(top, bottom);
}

void DDevicePage::triggerPageResetCalibrationButtons()
{
    m_triggerPage->resetCalibrationButtons();
}
