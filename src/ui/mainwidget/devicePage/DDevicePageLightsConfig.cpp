// The lighting page inside the device page: made when the feature pages'
// stack first needs it, connected to the device page's slots, and told about
// the open keyboard and its profile.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"
#include "ui_DDevicePageKeyboard.h"

#include "session/KeyboardController.h"
#include "session/KeyboardSessions.h"
#include "session/KeyboardState.h"
#include "ui/mainwidget/devicePage/LightsRelay.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lightDeal/keyboardLightPainter.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"

#include <QLayout>

DLightsConfigPage *DDevicePage::makeLightsPage()
{
    auto *page = new DLightsConfigPage(half()->page_LightsConfig, m_services.clock, m_services.settings);
    page->setViewKeys(m_viewKeys);
    half()->page_LightsConfig->layout()->addWidget(page);
    LightsRelayView relay;
    relay.lightsPage = page;
    relay.customKeysPage = [this] { return customKeysPage(); };
    relay.viewKeys = m_viewKeys;
    relay.keySelection = m_keySelection;
    relay.sessions = m_sessions;
    relay.keyboardView = [this] { return m_keyboardView.data(); };
    relay.dragArea = [this] { return m_dragArea.data(); };
    relay.featurePage = [this] { return m_currentFeaturePage; };
    relay.lightController = [this] { return lightController(); };
    new LightsRelay(std::move(relay), this);
    connect(page, &DLightsConfigPage::sigLightConfigHaveChanged_Custom, this,
            &DDevicePage::onLightConfigHaveChanged_Custom);
    connect(page, &DLightsConfigPage::sigCustomLightItemHaveChanged, this,
            &DDevicePage::onCustomLightItemHaveChanged);
    connect(page, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage, this,
            &DDevicePage::onEveryPageBackTip);
    connect(page, &DLightsConfigPage::sigLightHardwareSensingColorChang, this,
            &DDevicePage::sigLightHardwareSensingColorChang_Back);
    // Music rhythm that hears nothing says why on the page.
    connect(m_lightPainter, &keyboardLightPainter::musicCaptureStateChanged, page,
            &DLightsConfigPage::setMusicCaptureState);
    return page;
}

void DDevicePage::lightsPageTakeProfile()
{
    DLightsConfigPage *page = lightsPage();
    page->setProfileNumber(currentProfile());
    page->setController(lightController());
    // The light modes the open keyboard listed.
    if (KeyboardSession *open = currentKeyboardLink.isNull() ? nullptr : m_sessions->current()) {
        const lightModeSupportInfoAll modes = open->state()->lightModes();
        page->setSupportedLightModes(modes.keys, modes.sideLight);
    }
    showLightsOf(lightController());
}

KeyboardController *DDevicePage::lightController() const
{
    // The open keyboard's, while its transport is there.
    KeyboardSession *session = currentKeyboardLink.isNull() ? nullptr : currentSession();
    return session ? session->controller() : nullptr;
}

void DDevicePage::showLightsOf(KeyboardController *keyboard)
{
    lightDealMain *engine = keyboard ? keyboard->lightEngine() : nullptr;
    lightDealMain *shown = m_lightPainter->engine();
    if (engine == shown)
        return;
    // Only the keyboard shown runs the effects the computer computes.
    if (KeyboardController *before = shownLights())
        before->releaseLightEngine();
    m_lightPainter->setEngine(engine);
}

KeyboardController *DDevicePage::shownLights() const
{
    lightDealMain *engine = m_lightPainter->engine();
    return engine ? engine->controller() : nullptr;
}
