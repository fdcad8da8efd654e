// The trigger and performance pages inside the device page: built when first
// needed (shown, or told about an open keyboard), in the theme in use,
// connected to the device page's slots (the trigger page through the
// Hall-effect relay), and told about the open keyboard; the download's
// wiring.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"

#include "session/KeyboardSessions.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/HallEffectRelay.h"
#include "ui/mainwidget/devicePage/KeyboardViewPanel.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/DeviceProfileBar.h"

#include <QLayout>

KeyboardController *DDevicePage::controller() const
{
    KeyboardSession *session = currentSession();
    return session ? session->controller() : nullptr;
}

void DDevicePage::connectDownload()
{
    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
            &DDevicePage::onMacroListHaveChangedSendToDevice);
    connect(this, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage, this,
            &DDevicePage::onTheKeyboardDownloadingStatusBack_CustomKeysPage);
    setUpDownload();
}

DPerformancePage *DDevicePage::performancePage()
{
    if (m_performancePage)
        return m_performancePage;
    m_performancePage = new DPerformancePage(ui->page_Performance);
    ui->page_Performance->layout()->addWidget(m_performancePage);
    connect(m_performancePage, &DPerformancePage::sigResetoreCurrentProfile, this,
            [this] { m_profileBar->onResetoreCurrentProfile(); });
    connect(m_performancePage, &DPerformancePage::sigLightAndKeyboardSleepTime, this,
            &DDevicePage::onLightAndKeyboardSleepTime);
    connect(m_performancePage, &DPerformancePage::sigLockWinKeyAbout, this, &DDevicePage::onLockWinKeyAbout);
    connect(m_performancePage, &DPerformancePage::sigSetCurrentGamePadModeIndex, this,
            &DDevicePage::onSetCurrentGamePadModeIndex);
    m_performancePage->updateThemeStyle();
    return m_performancePage;
}

HallEffectRelay *DDevicePage::hallEffect()
{
    if (m_hallEffect)
        return m_hallEffect;
    HallEffectRelayView view;
    view.triggerTab = ui->page_TriggerSetting;
    view.viewKeys = m_viewKeys;
    view.moveTip = ui->widget_MoveTip;
    view.keyboardView = [this] { return m_keyboardView.data(); };
    view.dragArea = [this] { return m_dragArea.data(); };
    view.keyAt = [this](int row, int column) { return m_viewPanel->keyAt(row, column); };
    view.setDragOverlay = [this](bool over) { setDragOverlay(over); };
    view.featurePage = [this] { return m_currentFeaturePage; };
    view.showTip = [this](const QString &text) { showTip(text); };
    view.showMessage = [this](const QString &title, const QString &text) {
        m_services.showMessage(this, title, text);
    };
    m_hallEffect = new HallEffectRelay(std::move(view), this);
    connect(m_hallEffect->triggerPage(), &DTriggerSettingPage::sigDragArea_TriggerSettingPage, this,
            &DDevicePage::onDragArea_SelectKeys);
    m_hallEffect->triggerPage()->updateThemeStyle();
    KeyboardSession *current = m_sessions->current();
    m_hallEffect->setKeyboard(current ? current->state() : nullptr, current ? current->controller() : nullptr);
    return m_hallEffect;
}

void DDevicePage::showFeaturePage(int index)
{
    if (index == 2)
        performancePage()->loadProfileFunctionInfo();
    else if (index == 4)
        hallEffect()->resetTriggerPage();
}
