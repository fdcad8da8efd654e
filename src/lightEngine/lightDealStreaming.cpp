// PC-synchronous mode: the light-synchronous switch and its keep-alive, the
// USB colour frames and the 2.4 GHz light state on the send tick, and the
// custom per-key colours.

#include "lightEngine/lightDealMain.h"

#include "lightEngine/lightEffectEngine.h"
#include "lightEngine/lightTickScheduler.h"
#include "session/KeyboardController.h"

#include <QTimer>

void lightDealMain::setLightSynchronousMode(bool on)
{
    if (on == m_isSynchronous)
        return;
    if (on) {
        // Set before startStreaming, since the command sent from there carries this flag.
        m_isSynchronous = true;
        startStreaming();
    } else {
        // The send tick and the keep-alive stop first, then the controller's light frames are
        // switched off.
        stopStreaming();
        if (m_controller)
            m_controller->setLightFramesEnabled(false);
        // Cleared before the command below, which would otherwise tell the keyboard that the
        // computer still drives the lights.
        m_isSynchronous = false;
        onSendLightSynchronize0x17Cmd();
    }
}

// Tells the transport in use that the computer drives the lights, and
// starts the keep-alive and the send tick. Without a transport nothing
// runs until one is set.
void lightDealMain::startStreaming()
{
    if (!m_controller)
        return;
    m_controller->setLightFramesEnabled(true);
    // Sent at once, as the keep-alive timer first fires only after a full interval.
    onSendLightSynchronize0x17Cmd();
    m_synchronousTimer->start();
    m_ticks->start(lightTickScheduler::SendTick);
    updateTicks();
}

// Leaves m_isSynchronous as it is; ending the mode and telling the keyboard is left to
// setLightSynchronousMode.
void lightDealMain::stopStreaming()
{
    m_ticks->stop(lightTickScheduler::SendTick);
    m_synchronousTimer->stop();
    updateTicks();
}

void lightDealMain::onSendLightSynchronize0x17Cmd()
{
    // Sends the flag's present value, so the same call serves as switch-on, keep-alive and
    // switch-off.
    if (m_controller)
        m_controller->sendLightSynchronous(m_isSynchronous);
}

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid()
{
    // Type 0 gets whole colour frames over USB, type 1 the light state over 2.4 GHz; with another
    // type nothing is sent.
    if (m_hidStructInfo.connectType == 0)
        sendLightFrameUsb();
    else if (m_hidStructInfo.connectType == 1)
        updateKeyboardLight_Dongle24G();
}

void lightDealMain::sendLightFrameUsb()
{
    if (!m_isSynchronous || !m_controller)
        return;
    m_controller->streamLightFrame(m_keyColors, m_sideColors, usbSideLedCount());
}

void lightDealMain::updateKeyboardLight_Dongle24G()
{
    ReceiverLightState state;
    // The time in milliseconds wraps to fit 16 bits: 70000 goes out as 4464. A later stamp can
    // therefore be the smaller one.
    state.stamp = quint16(m_time->nowMs() % 65536);
    state.keyMode = m_keyColorInfo.modeCode;
    state.sideMode = m_sideColorInfo.modeCode;
    state.hasSideLight = m_hasSideLight;
    // Only the first key's and the first LED's colours go along, not a whole frame as over USB.
    state.firstKeyColor = m_keyColors[0];
    state.firstSideColor = m_sideColors[0];
    switch (state.keyMode) {
    case 6: case 7: case 8: case 11: case 16:
        // A press counts only when both coordinates are set; -1 marks none waiting.
        if (m_interactPointX != -1 && m_interactPointY != -1) {
            // X holds the grid row and Y the column, not the other way round.
            state.pressRow = m_interactPointX;
            state.pressColumn = m_interactPointY;
            state.pressR = m_interactColorR;
            state.pressG = m_interactColorG;
            state.pressB = m_interactColorB;
            // The press goes out in this report only.
            m_interactPointX = -1;
            m_interactPointY = -1;
        }
        break;
    case 12:
        state.speedLevels = m_speedRespondLevels;
        break;
    case 14:
        // The ripple's settings are fetched from the effect engine only once the first cell
        // carries this mark.
        if (m_keyCells[0].value[10] == 1) {
            state.autoRippleStarted = true;
            const lightAutoRippleConfig config = lightEffectEngine::autoRipple();
            std::copy(std::begin(config.value), std::end(config.value), state.autoRipple);
        }
        break;
    case 100:
        // Bar widths from the layout, with the levels and brightnesses the last computeMusicFrame
        // left, one entry for each column.
        state.musicBarColumns = m_musicBarColumns;
        state.musicColumnLevels = m_musicColumnLevels;
        state.musicColumnBrightness = m_musicColumnBrightness;
        break;
    default:
        break;
    }
    // Stands outside the switch because the side light's mode is independent of the keys' mode.
    if (m_hasSideLight && state.sideMode == 3) {
        const lightSideCollisionConfig config = lightEffectEngine::sideCollision();
        std::copy(std::begin(config.value), std::end(config.value), state.sideCollision);
    }
    if (m_controller)
        m_controller->streamReceiverLightState(state);
}

void lightDealMain::sendCustomLightToKeyboard(int reason, int usingFlagIndex)
{
    QColor colours[kRows * kColumns];
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Without a view all keys count as black.
            const QColor colour = m_view ? m_view->customColour(row, column) : QColor(0, 0, 0);
            lightCellInfo &cell = m_keyCells[row * kColumns + column];
            cell = lightCellInfo{};
            cell.value[0] = colour.red();
            cell.value[1] = colour.green();
            cell.value[2] = colour.blue();
            // Full brightness, as the reset above has just dropped the cell's old value.
            cell.value[6] = 255;
            colours[row * kColumns + column] = colour;
        }
    }
    // The cells are refilled on each call, but the colours go out only over 2.4 GHz, for reason 0
    // or for reason 1 with index -1. Reason 1 with index 2, for example, ends here.
    if (m_hidStructInfo.connectType != 1 || !(reason == 0 || (reason == 1 && usingFlagIndex == -1)))
        return;
    if (m_controller)
        m_controller->sendCustomLightColours(colours);
}
