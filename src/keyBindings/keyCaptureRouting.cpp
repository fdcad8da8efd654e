#include "keyBindings/keyCaptureRouting.h"

namespace keyCapture {

namespace {

constexpr int kExtendedFlag = 0x01;
constexpr int kKeyUpFlag = 0x80;
constexpr int kEnter = 0x0D;
constexpr int kEscape = 0x1B;

// Keys of the keypad that come as navigation keys while Num Lock is off;
// the navigation block's own keys carry the extended flag.
int keypadKeyOf(int virtualKey)
{
    switch (virtualKey) {
    case 0x0C: return 101; // Clear: keypad 5
    case 0x21: return 105; // Page Up: keypad 9
    case 0x22: return 99;  // Page Down: keypad 3
    case 0x23: return 97;  // End: keypad 1
    case 0x24: return 103; // Home: keypad 7
    case 0x25: return 100; // Left: keypad 4
    case 0x26: return 104; // Up: keypad 8
    case 0x27: return 102; // Right: keypad 6
    case 0x28: return 98;  // Down: keypad 2
    case 0x2D: return 96;  // Insert: keypad 0
    case 0x2E: return 110; // Delete: keypad point
    default: return -1;
    }
}

} // namespace

int remappedVirtualKey(int virtualKey, int hookFlag)
{
    // Only the extended flag tells the two keys apart: Alt held or a
    // synthesised key changes nothing about which key it is.
    const bool extended = (hookFlag & kExtendedFlag) != 0;
    if (virtualKey == kEnter)
        return extended ? kKeypadEnter : kMainEnter;
    if (!extended) {
        const int keypad = keypadKeyOf(virtualKey);
        if (keypad >= 0)
            return keypad;
    }
    return virtualKey;
}

Route routeKeyEvent(int virtualKey, int flag, int hookFlag, int mode, int functionCode,
                    const QMap<int, int> &virtualKeyToKeyCode)
{
    Route route;
    if (flag == 0 || (hookFlag & kKeyUpFlag) != 0)
        return route;
    if (mode != InteractLightMode && mode != RemapCaptureMode && mode != CombinationCaptureMode)
        return route; // no mode, or a macro recording (its events go to the macro editor)
    const bool capturing = mode != InteractLightMode && (functionCode == 1 || functionCode == 2);
    if (capturing && virtualKey == kEscape) {
        // The one key a capture does not take: it ends the capture.
        route.target = Target::CancelCapture;
        route.keyCode = virtualKeyToKeyCode.value(kEscape, 0);
        return route;
    }
    const auto found = virtualKeyToKeyCode.constFind(remappedVirtualKey(virtualKey, hookFlag));
    if (found == virtualKeyToKeyCode.constEnd())
        return route;
    route.keyCode = found.value();
    if (mode == InteractLightMode)
        route.target = Target::InteractLight;
    else if (functionCode == 1)
        route.target = Target::RemapPage;
    else if (functionCode == 2)
        route.target = Target::CombinationPage;
    return route;
}

// ---- the hook mode ---------------------------------------------------------------------

int ModeArbiter::mode() const
{
    if (m_capture != NoMode)
        return m_capture;
    return m_interactLight ? InteractLightMode : NoMode;
}

int ModeArbiter::setInteractLight(bool wanted)
{
    m_interactLight = wanted;
    return mode();
}

int ModeArbiter::startCapture(int captureMode)
{
    if (captureMode == MacroRecordMode || captureMode == RemapCaptureMode || captureMode == CombinationCaptureMode)
        m_capture = captureMode;
    return mode();
}

int ModeArbiter::stopCapture()
{
    m_capture = NoMode;
    return mode();
}

} // namespace keyCapture
