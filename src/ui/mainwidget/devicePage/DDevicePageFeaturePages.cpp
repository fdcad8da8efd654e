// The feature pages' stack (FeaturePageStack builds the pages when first
// needed): the trigger and performance pages made, connected to the
// device page's slots (the trigger page through the Hall-effect relay) and
// told about the open keyboard; the download's wiring.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"
#include "ui_DDevicePageKeyboard.h"

#include "session/KeyboardSessions.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/FeaturePageStack.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/HallEffectRelay.h"
#include "ui/mainwidget/devicePage/PerformanceRelay.h"
#include "ui/mainwidget/devicePage/KeyboardViewPanel.h"
#include "ui/mainwidget/devicePage/KeySelection.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/DeviceProfileBar.h"

#include <QLayout>

// The controller belongs to the current session, so it is looked up again at each call instead of
// being stored. The result is null when no session is current; callers test it first, as
// onMacroListHaveChangedSendToDevice does before it refreshes a macro copy.
KeyboardController *DDevicePage::controller() const
{
    KeyboardSession *session = currentSession();
    return session ? session->controller() : nullptr;
}

// Two of the connections run from the page to itself. When a download with signalFrom 0 ends,
// onDownloadFinished emits the CustomKeysPage status signal, and the slot connected here turns
// status 1 into the success tip and any other status into the failure tip. Call this once: a
// second call would double the connections, and each tip would show twice.
void DDevicePage::connectDownload()
{
    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
            &DDevicePage::onMacroListHaveChangedSendToDevice);
    connect(this, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage, this,
            &DDevicePage::onTheKeyboardDownloadingStatusBack_CustomKeysPage);
    setUpDownload();
}

// Has to run before anything that goes through m_featurePages, such as customKeysPage() or
// forgetOpenDevice(), which use the pointer without a test. The key selection is made first
// because makeHallEffect connects the trigger page to it.
void DDevicePage::setUpFeaturePages()
{
    m_keySelection = new KeySelection({[this] { return m_currentFeaturePage; }}, this);
    FeaturePageStackView view;
    view.customKeysButton = ui->toolButton_CustomKey;
    view.triggerButton = ui->toolButton_TriggerSetting;
    view.seniorKeysButton = ui->toolButton_SeniorKey;
    view.lightsButton = ui->toolButton_LightConfig;
    view.performanceButton = ui->toolButton_Performance;
    view.macroButton = ui->toolButton_MacroDialog;
    view.snapTapButton = ui->toolButton_SnapTap;
    view.viewKeys = m_viewKeys;
    // The keyboard view and the drag area are passed as functions, so the stack gets the pointer
    // as it is at the time of asking. It can be null: forgetOpenDevice tests m_keyboardView for
    // that reason.
    view.keyboardView = [this] { return m_keyboardView.data(); };
    view.dragArea = [this] { return m_dragArea.data(); };
    view.makeCustomKeysPage = [this] { return makeCustomKeysPage(); };
    view.makeLightsPage = [this] { return makeLightsPage(); };
    view.makePerformancePage = [this] { return makePerformancePage(); };
    view.makeHallEffect = [this] { return makeHallEffect(); };
    m_featurePages = new FeaturePageStack(std::move(view), this);
}

DCustomKeysPage *DDevicePage::customKeysPage()
{
    return m_featurePages->customKeysPage();
}

// Unlike customKeysPage(), this can return null, so that clean-up such as forgetOpenDevice can
// skip a page nobody has opened yet.
DCustomKeysPage *DDevicePage::builtCustomKeysPage() const
{
    return m_featurePages->builtCustomKeysPage();
}

DLightsConfigPage *DDevicePage::lightsPage()
{
    return m_featurePages->lightsPage();
}

HallEffectRelay *DDevicePage::hallEffect()
{
    return m_featurePages->hallEffect();
}

DPerformancePage *DDevicePage::performancePage()
{
    return m_featurePages->performancePage();
}

void DDevicePage::setDragOverlay(bool over)
{
    m_featurePages->setDragOverlay(over);
}

DPerformancePage *DDevicePage::makePerformancePage()
{
    auto *page = new DPerformancePage(half()->page_Performance);
    // page_Performance must already have a layout, as the pointer is used unchecked.
    half()->page_Performance->layout()->addWidget(page);
    // m_profileBar is read when the signal arrives, not when it is connected, so the bar has to
    // exist only by then.
    connect(page, &DPerformancePage::sigResetoreCurrentProfile, this,
            [this] { m_profileBar->onResetoreCurrentProfile(); });
    PerformanceRelayView performanceView;
    performanceView.page = this;
    // Copied now: a later change to m_services.askYesNo would not reach this relay.
    performanceView.askYesNo = m_services.askYesNo;
    performanceView.showTip = [this](const QString &text) { showTip(text); };
    // The performance page's settings to the current keyboard.
    new PerformanceRelay(page, m_sessions, std::move(performanceView), this);
    return page;
}

HallEffectRelay *DDevicePage::makeHallEffect()
{
    HallEffectRelayView view;
    view.triggerTab = half()->page_TriggerSetting;
    view.viewKeys = m_viewKeys;
    view.moveTip = half()->widget_MoveTip;
    view.keyboardView = [this] { return m_keyboardView.data(); };
    view.dragArea = [this] { return m_dragArea.data(); };
    view.keyAt = [this](int row, int column) { return m_viewPanel->keyAt(row, column); };
    view.setDragOverlay = [this](bool over) { setDragOverlay(over); };
    view.featurePage = [this] { return m_currentFeaturePage; };
    view.showTip = [this](const QString &text) { showTip(text); };
    view.showMessage = [this](const QString &title, const QString &text) {
        m_services.showMessage(this, title, text);
    };
    auto *relay = new HallEffectRelay(std::move(view), this);
    // Needs m_keySelection, which setUpFeaturePages creates before the stack.
    connect(relay->triggerPage(), &DTriggerSettingPage::sigDragArea_TriggerSettingPage, m_keySelection,
            &KeySelection::onDragArea_SelectKeys);
    // A keyboard may already be open when the relay is made, so it is told at once. Without a
    // current session both arguments are null.
    KeyboardSession *current = m_sessions->current();
    relay->setKeyboard(current ? current->state() : nullptr, current ? current->controller() : nullptr);
    return relay;
}
