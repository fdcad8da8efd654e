// The lighting engine's start and stop, and the hidden test buttons. (The
// lighting page's relays are LightsRelay's, the performance page's
// PerformanceRelay's, key selection on the keyboard view KeySelection's.)

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"
#include "ui_DDevicePageKeyboard.h"

#include "session/KeyboardController.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"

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
        half()->label_ChangModeTest->setText(QStringLiteral("Light"));
    } else {
        setDragOverlay(false);
        m_keyboardView->setMultiSelectMode(false);
        half()->label_ChangModeTest->setText(QStringLiteral("Keyboard"));
    }
}
