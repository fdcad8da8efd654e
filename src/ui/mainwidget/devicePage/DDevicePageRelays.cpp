// What the feature pages ask of the keyboard and the lighting engine, the
// light changes the keyboard reports, the lighting engine's start and stop,
// and key selection on the keyboard view.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "deviceBase/deviceConstants.h"
#include "ui_DDevicePage.h"

#include "DDataManager.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "session/KeyboardSessions.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "session/KeyboardController.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"

#include <QDebug>

namespace {

// Effects that light the keys as they are pressed.
bool isKeyReactiveEffect(int effect)
{
    return effect == 6 || effect == 7 || effect == 8 || effect == 11 || effect == 12 || effect == 16;
}

constexpr int kCustomLightEffect = 10;
constexpr int kShortestKeyboardSleepSeconds = 300;

} // namespace

// ---- the lighting engine ----------------------------------------------------------------

// The engine is the open keyboard's (its session's); the page paints what
// it computes.
void DDevicePage::startLightEngine()
{
    takeViewKeys();
    KeyboardController *keyboard = lightController();
    showLightsOf(keyboard);
    if (keyboard)
        keyboard->startLightEngine(m_deviceInfo.keyCount);
}

void DDevicePage::stopLightEngine()
{
    if (KeyboardController *keyboard = shownLights())
        keyboard->stopLightEngine();
}

void DDevicePage::stopLightEngineIfRunning()
{
    KeyboardController *keyboard = shownLights();
    if (keyboard && keyboard->isLightEngineRunning())
        keyboard->stopLightEngine();
}

// ---- light settings ------------------------------------------------------------------------

void DDevicePage::onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfoDataStu)
{
    if (m_currentKeyboardLightType == kCustomLightEffect && lightIndex != kCustomLightEffect && m_keyboardView)
        m_keyboardView->selectKeysInArea(0, 0, 0, 0);
    // The key customisation page catches the key presses of the effects
    // that react to them.
    customKeysPage()->setInteractHookStatus(isKeyReactiveEffect(lightIndex), 0);
    keySelectFrame *keys = m_viewKeys->getKeySelectFrame();
    const bool custom = lightIndex == kCustomLightEffect;
    if (m_dragArea)
        m_dragArea->setDragAreaEnabled(custom);
    if (keys)
        keys->setAllKeysLightColorShowStatus(custom);
    m_currentKeyboardLightType = lightIndex;
    if (KeyboardController *keyboard = lightController())
        keyboard->chooseKeyLightEffect(colorInfoDataStu);
}

void DDevicePage::onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfoDataStu)
{
    Q_UNUSED(lightIndex)
    if (KeyboardController *keyboard = lightController())
        keyboard->chooseSideLightEffect(colorInfoDataStu);
}

void DDevicePage::onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfoDataStu)
{
    Q_UNUSED(lightConfigChangedFrom)
    if (KeyboardController *keyboard = lightController())
        keyboard->changeLightEffect(colorInfoDataStu);
}

void DDevicePage::onInteractLightsPointXY(int indexX, int indexY)
{
    if (KeyboardController *keyboard = lightController())
        keyboard->lightKeyPressed(indexX, indexY);
}

void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    lightsPage()->applyDeviceLightConfigChange(hidType, ledType);
    keySelectFrame *keys = m_viewKeys->getKeySelectFrame();
    if (hidType == 0 && m_currentFeaturePage != device::kTriggerPage) {
        if (m_keyboardView)
            m_keyboardView->selectKeysInArea(0, 0, 0, 0);
        if (m_dragArea)
            m_dragArea->setDragAreaEnabled(false);
        if (keys)
            keys->setAllKeysLightColorShowStatus(false);
    }
    if (hidType == 0)
        customKeysPage()->setInteractHookStatus(isKeyReactiveEffect(ledType), 0);
    if (m_currentFeaturePage == device::kCustomKeysPage && keys)
        keys->setAllKeysLightColorShowStatus(true);
}

void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex)
{
    lightsPage()->applyDeviceCustomLightChange(hidType, ledType, usingCustomIndex);
    if (m_currentFeaturePage == device::kTriggerPage)
        return;
    if (m_keyboardView)
        m_keyboardView->selectKeysInArea(0, 0, 0, 0);
    if (m_dragArea)
        m_dragArea->setDragAreaEnabled(true);
    if (keySelectFrame *keys = m_viewKeys->getKeySelectFrame())
        keys->setAllKeysLightColorShowStatus(true);
}

// ---- performance settings ------------------------------------------------------------------

void DDevicePage::onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus)
{
    if (lightSleepTime > keyboardSleepTime) {
        showTip(tr("The time when the light enters sleep cannot be longer than the keyboard enters sleep"));
        return;
    }
    if (keyboardSleepTime < kShortestKeyboardSleepSeconds) {
        showTip(tr("Keyboard enters sleep time is too short"));
        return;
    }
    KeyboardSession *session = m_sessions->current();
    if (!session)
        return;
    // The keyboard's controller waits for its acknowledgement and keeps the
    // times in the current profile; a newer request replaces one still
    // waiting.
    const QPointer<DDevicePage> page(this);
    session->controller()->setSleepTimes(
        currentProfile(), lightSleepTime, keyboardSleepTime, prohibitSleepStatus,
        [page, prohibitSleepStatus](KeyboardController::SleepTimes outcome) {
            if (!page)
                return;
            switch (outcome) {
            case KeyboardController::SleepTimes::Set:
                DDataManager::instance()->setProhibitSleepStatus(prohibitSleepStatus);
                page->showTip(tr("Sleep time has been set"));
                break;
            case KeyboardController::SleepTimes::NotKept:
                DDataManager::instance()->setProhibitSleepStatus(prohibitSleepStatus);
                page->showTip(tr("The keyboard took the sleep time, but the profile could not keep it"));
                break;
            default:
                page->showTip(tr("Sleep time set failed"));
                break;
            }
        });
}

void DDevicePage::onSetCurrentGamePadModeIndex(int gamePadIndex)
{
    if (!m_services.askYesNo(this, tr("Tip"), tr("Note that the device will restart!"))) {
        // The performance page shows the keyboard's own mode again; nothing
        // is sent.
        performancePage()->updateGamePadModeShow();
        return;
    }
    if (KeyboardSession *session = m_sessions->current())
        session->controller()->switchGamePadMode(gamePadIndex);
}

void DDevicePage::onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4)
{
    // The performance page's order: the Windows key, Shift+Tab, Alt+Tab, Alt+F4.
    if (KeyboardSession *session = m_sessions->current())
        session->controller()->setKeyLocks(feature1, feature2, feature3, feature4);
}

// ---- hidden test buttons ------------------------------------------------------------------------

void DDevicePage::on_pushButton_Test_clicked()
{
    if (m_keyboardView)
        m_keyboardView->keyLayer();
}

void DDevicePage::on_pushButton_ChangModeTest_clicked()
{
    m_testMode = !m_testMode;
    if (!m_keyboardView || !m_dragArea)
        return;
    if (m_testMode) {
        setDragOverlay(true);
        m_keyboardView->setMultiSelectMode(true);
        ui->label_ChangModeTest->setText(QStringLiteral("Light"));
    } else {
        setDragOverlay(false);
        m_keyboardView->setMultiSelectMode(false);
        ui->label_ChangModeTest->setText(QStringLiteral("Keyboard"));
    }
}

// ---- key selection on the keyboard view -------------------------------------------------------

static bool selectionActive(int featurePage, int keyboardLightType)
{
    return featurePage == device::kTriggerPage
           || (featurePage == device::kLightsPage && keyboardLightType == kCustomLightEffect);
}

void DDevicePage::onDragArea_SelectKeys(int x1, int y1, int x2, int y2)
{
    if (!selectionActive(m_currentFeaturePage, m_currentKeyboardLightType) || !m_keyboardView)
        return;
    if (x1 == x2 && y1 == y2 && x1 != 0 && y1 != 0)
        return; // a click without a drag
    int left = 0, top = 0, right = 0, bottom = 0;
    if (x1 < x2 && y1 < y2) {
        left = x1; top = y1; right = x2; bottom = y2;
    } else if (x1 > x2 && y1 > y2) {
        left = x2; top = y2; right = x1; bottom = y1;
    } else if (x1 < x2 && y1 > y2) {
        left = x1; top = y2; right = x2; bottom = y1;
    } else if (x1 > x2 && y1 < y2) {
        left = x2; top = y1; right = x1; bottom = y2;
    }
    m_keyboardView->selectKeysInArea(left, top, right, bottom);
}

void DDevicePage::onDragFromKey_SelectKeys(int x1, int y1, int x2, int y2)
{
    if (selectionActive(m_currentFeaturePage, m_currentKeyboardLightType) && m_keyboardView)
        m_keyboardView->selectKeysCrossed(x1, y1, x2, y2);
}

void DDevicePage::onDragShowAreaMouseMovePoint(int x, int y)
{
    if (selectionActive(m_currentFeaturePage, m_currentKeyboardLightType) && m_keyboardView)
        m_keyboardView->onDragMovePoint(x, y, m_currentFeaturePage);
}

void DDevicePage::onDragAreaMousePressOrRelease(bool pressed)
{
    if (selectionActive(m_currentFeaturePage, m_currentKeyboardLightType) && m_keyboardView)
        m_keyboardView->setClickSelectMode(pressed);
}

void DDevicePage::onKeyChosenUnderOverlay(keyboardButCustom *key)
{
    // Where a click through the overlay would select it.
    if (selectionActive(m_currentFeaturePage, m_currentKeyboardLightType) && m_keyboardView)
        m_keyboardView->toggleKeySelection(key);
}

void DDevicePage::onDragAreaMoveOneKey(bool overKeyOrButton)
{
    if (m_dragArea)
        m_dragArea->setMoveOneKeyStatus(overKeyOrButton);
}

