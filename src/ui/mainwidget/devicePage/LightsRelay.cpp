// The lighting relay of the device page (see LightsRelay.h).

#include "ui/mainwidget/devicePage/LightsRelay.h"

#include "deviceBase/deviceConstants.h"
#include "session/KeyboardController.h"
#include "session/KeyboardSessions.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/KeySelection.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"

namespace {

// Effects that light the keys as they are pressed.
bool isKeyReactiveEffect(int effect)
{
    // Both the effect chosen on the page and the one reported by the keyboard are tested here, so
    // the two paths agree on when key presses are caught.
    return effect == 6 || effect == 7 || effect == 8 || effect == 11 || effect == 12 || effect == 16;
}

} // namespace

// The lights page, the key customisation page and the sessions must exist by now, because their
// signals are connected here. The keyboard view, drag area and controller are fetched anew at each
// use, since they may be absent or replaced. Signals of the two pages lead to the controller,
// those of the sessions back to the pages.
LightsRelay::LightsRelay(LightsRelayView view, QObject *parent) : QObject(parent), m_view(std::move(view))
{
    connect(m_view.lightsPage, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB, this,
            &LightsRelay::onSelectCurrentLightTypeIndex_KB);
    connect(m_view.lightsPage, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side, this,
            &LightsRelay::onSelectCurrentLightTypeIndex_Side);
    connect(m_view.lightsPage, &DLightsConfigPage::sigLightConfigHaveChanged, this,
            &LightsRelay::onLightConfigHaveChanged);
    connect(m_view.customKeysPage(), &DCustomKeysPage::sigInteractLightsPointXY, this,
            &LightsRelay::onInteractLightsPointXY);
    connect(m_view.sessions, &KeyboardSessions::sigLightsChangedOnKeyboard, this,
            &LightsRelay::onLightConfigHaveChanged_HidSend);
    connect(m_view.sessions, &KeyboardSessions::sigCustomLightChangedOnKeyboard, this,
            &LightsRelay::onCustomLight_ConfigHaveChanged_HidSend0x09);
}

// The overlay and the key colours are set independently, and either is skipped while its widget
// does not exist.
void LightsRelay::showKeyColours(bool shown, bool choosable)
{
    if (dragShowArea *area = m_view.dragArea())
        area->setDragAreaEnabled(choosable);
    if (keySelectFrame *keys = m_view.viewKeys->getKeySelectFrame())
        keys->setAllKeysLightColorShowStatus(shown);
}

void LightsRelay::onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfoDataStu)
{
    const bool custom = lightIndex == KeySelection::kCustomLightEffect;
    hidDeviceJoinFrame *view = m_view.keyboardView();
    // Has to run before setKeyLightEffect() below, as it needs the effect being left. Going from
    // 10 to 3 gives the view an all-zero area; going from 3 to 10, or choosing 10 again, does not.
    if (m_view.keySelection->keyLightEffect() == KeySelection::kCustomLightEffect && !custom && view)
        view->selectKeysInArea(0, 0, 0, 0);
    // The key customisation page catches the key presses of the effects
    // that react to them.
    m_view.customKeysPage()->setInteractHookStatus(isKeyReactiveEffect(lightIndex), 0);
    showKeyColours(custom, custom);
    // From here KeySelection accepts or refuses drags on the lighting page according to the new
    // effect.
    m_view.keySelection->setKeyLightEffect(lightIndex);
    // Without a controller the page and overlay still follow the choice, but it is passed to no
    // keyboard.
    if (KeyboardController *keyboard = m_view.lightController())
        keyboard->chooseKeyLightEffect(colorInfoDataStu);
}

void LightsRelay::onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfoDataStu)
{
    // The side light has no part in key selection or key presses, so only the controller is told.
    Q_UNUSED(lightIndex)
    if (KeyboardController *keyboard = m_view.lightController())
        keyboard->chooseSideLightEffect(colorInfoDataStu);
}

void LightsRelay::onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfoDataStu)
{
    // Settings of the effect changed, not the choice of effect, so the selection, overlay and
    // press catching stay as they are.
    Q_UNUSED(lightConfigChangedFrom)
    if (KeyboardController *keyboard = m_view.lightController())
        keyboard->changeLightEffect(colorInfoDataStu);
}

void LightsRelay::onInteractLightsPointXY(int indexX, int indexY)
{
    if (KeyboardController *keyboard = m_view.lightController())
        keyboard->lightKeyPressed(indexX, indexY);
}

void LightsRelay::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    // The change came from the keyboard, so the pages are brought in line and this slot does not
    // call the controller.
    m_view.lightsPage->applyDeviceLightConfigChange(hidType, ledType);
    const int featurePage = m_view.featurePage();
    // The trigger page chooses keys whatever the light effect is, so its selection and overlay
    // must not be touched here.
    if (hidType == 0 && featurePage != device::kTriggerPage) {
        if (hidDeviceJoinFrame *view = m_view.keyboardView())
            view->selectKeysInArea(0, 0, 0, 0);
        showKeyColours(false, false);
    }
    if (hidType == 0)
        m_view.customKeysPage()->setInteractHookStatus(isKeyReactiveEffect(ledType), 0);
    // Must follow the block above, which may just have turned the key colours off: on the key
    // customisation page they end up shown, while the overlay stays disabled.
    if (featurePage == device::kCustomKeysPage) {
        if (keySelectFrame *keys = m_view.viewKeys->getKeySelectFrame())
            keys->setAllKeysLightColorShowStatus(true);
    }
}

void LightsRelay::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex)
{
    m_view.lightsPage->applyDeviceCustomLightChange(hidType, ledType, usingCustomIndex);
    // The lights page is already up to date at this point; only the keyboard view is left alone on
    // the trigger page.
    if (m_view.featurePage() == device::kTriggerPage)
        return;
    if (hidDeviceJoinFrame *view = m_view.keyboardView())
        view->selectKeysInArea(0, 0, 0, 0);
    // Custom light is set key by key, so the colours are shown and the overlay is enabled, unlike
    // after a plain effect change, which turns both off.
    showKeyColours(true, true);
}
