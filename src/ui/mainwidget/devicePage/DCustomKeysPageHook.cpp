// The key customisation page's input hook: who holds it (the remap and
// combination captures, the macro editor's recording, interactive
// lighting) and where the keys pressed go.
//
// A capture or a recording takes the hook while it lasts; interactive
// lighting, when a key-reactive effect runs, gets it back afterwards. A
// light effect that changes during a capture does not end the capture. The
// captures and the recording keep typed keys from other windows (the X11
// hook holds the keyboard only while they last); interactive lighting lets
// every key pass.

#include "ui/mainwidget/devicePage/DCustomKeysPage.h"

#include "DDataManager.h"
#include "deviceInterface/WindowsHookInterface.h"
#include "session/KeyboardState.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCapturePages.h"
#include "keyBindings/keyFunctionTable.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"

#include "lightEngine/lightEffectEngine.h"

#include <QDebug>

using keyCapture::Route;
using keyCapture::Target;

bool DCustomKeysPage::applyHookMode()
{
    const int mode = m_hookModes.mode();
    // Every switch starts from no hook, so at most one mode is active.
    m_hookInterface->unHook();
    if (mode == keyCapture::NoMode)
        return true;
    m_hookMode = mode;
    return m_hookInterface->setMode(mode) != 0;
}

void DCustomKeysPage::setInteractHookStatus(bool on, int tag)
{
    Q_UNUSED(tag)
    const bool capturing = m_hookModes.captureMode() != keyCapture::NoMode;
    m_hookModes.setInteractLight(on);
    if (capturing)
        return; // the capture keeps the hook; lighting follows when it ends
    applyHookMode();
}

void DCustomKeysPage::onHookRuningStrtusCtrl_MacroRecord(bool isStartHook)
{
    bool outcome = true;
    if (isStartHook) {
        m_hookModes.startCapture(keyCapture::MacroRecordMode);
        outcome = applyHookMode();
    } else {
        m_hookModes.stopCapture();
        applyHookMode();
    }
    m_dataManager->setKeyCaptureBusy(outcome);
}

void DCustomKeysPage::onMesgStartOrStopHook(bool isStartHook)
{
    if (!isStartHook) {
        m_hookModes.stopCapture();
        applyHookMode();
        return;
    }
    int mode = keyCapture::NoMode;
    if (m_currentFunctionCode == keyFunctions::RemapKeyFunction)
        mode = keyCapture::RemapCaptureMode;
    else if (m_currentFunctionCode == keyFunctions::KeyCombinationFunction)
        mode = keyCapture::CombinationCaptureMode;
    if (mode == keyCapture::NoMode)
        return;
    m_hookModes.startCapture(mode);
    if (!applyHookMode()) {
        // Nothing is captured; the soft keyboard still works. The reason is
        // in the log.
        qDebug() << "The key capture could not start; keys can still be picked on the soft keyboard";
    }
}

void DCustomKeysPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    Q_UNUSED(scCode)
    DDataManager *data = m_dataManager;
    const Route route = keyCapture::routeKeyEvent(keyCode, flag, hookFlag, m_hookModes.mode(), m_currentFunctionCode,
                                                  data->getVirtualKeyIndexMap(m_state ? m_state->model() : QString()));
    switch (route.target) {
    case Target::RemapPage:
        m_changeKeyPage->setRemapKey(route.keyCode);
        break;
    case Target::CombinationPage:
        m_keyCombinationPage->setCombinationKey(route.keyCode);
        break;
    case Target::CancelCapture:
        // Escape closes the soft keyboard and leaves the binding as it was.
        if (m_currentFunctionCode == keyFunctions::RemapKeyFunction)
            m_changeKeyPage->cancelCapture();
        else
            m_keyCombinationPage->cancelCapture();
        break;
    case Target::InteractLight:
        // The effect starts at the key's place on the picture; a key the
        // picture does not have lights nothing.
        if (keyboardButCustom *button = m_viewKeys->getKeyButtonMap().value(route.keyCode, nullptr)) {
            lightEffectEngine::keyPressedAt(button->getGridRow(), button->getGridColumn());
            emit sigInteractLightsPointXY(button->getGridRow(), button->getGridColumn());
        }
        break;
    case Target::Drop:
        break;
    }
}
