#pragma once
// Translation of X11 input events into the Windows key and mouse values that
// the key customisation page and the macro editor work with: virtual-key
// codes, set-1 scan codes with the extended (E0) flag, and the low-level
// mouse messages with their mouse data.

#include <QtGlobal>

namespace hookKeyTable {

// Flags of a keyboard hook record (the low-level hook's flags word).
enum KeyFlag : int {
    KeyFlagExtended = 0x01, // the key's scan code carries the E0 prefix
    KeyFlagInjected = 0x10, // the event was synthesised, not typed
    KeyFlagAltDown = 0x20,  // an Alt key is held
    KeyFlagUp = 0x80,       // the key goes up
};

// Flag of a mouse hook record.
enum MouseFlag : quint32 {
    MouseFlagInjected = 0x01,
};

// Mouse message numbers.
enum MouseMessage : int {
    MouseMove = 0x0200,
    LeftButtonDown = 0x0201,
    LeftButtonUp = 0x0202,
    RightButtonDown = 0x0204,
    RightButtonUp = 0x0205,
    MiddleButtonDown = 0x0207,
    MiddleButtonUp = 0x0208,
    MouseWheel = 0x020A,
    XButtonDown = 0x020B,
    XButtonUp = 0x020C,
    MouseHWheel = 0x020E,
};

constexpr int WheelDelta = 120;

struct WinKey
{
    int vkCode = 0;
    int scanCode = 0;
    bool extended = false;
};

// The Windows key of a Linux evdev key code (linux/input-event-codes.h).
// Returns false for keys without a Windows counterpart, which are dropped.
// Keypad keys always give the numeric-pad virtual keys (VK_NUMPAD0..9,
// VK_DECIMAL), whatever the Num Lock state.
bool winKeyFromEvdev(int evdevCode, WinKey *key);

// X servers with the evdev or libinput driver number keys as evdev + 8.
inline int evdevFromXKeycode(int xKeycode)
{
    return xKeycode - 8;
}

inline bool winKeyFromXKeycode(int xKeycode, WinKey *key)
{
    return winKeyFromEvdev(evdevFromXKeycode(xKeycode), key);
}

// Keys that reach the system even while a capture swallows keys: Caps
// Lock, Num Lock, Scroll Lock and the two Ctrl keys.
bool alwaysReachesTheSystem(int vkCode);

struct WinMouse
{
    int message = 0;
    quint32 mouseData = 0; // high word: wheel delta or X button number
};

// The mouse message of an X pointer button going down or up. Buttons 4 to 7
// are wheel steps, reported once when they go down. Returns false for
// events that give no message (wheel releases, buttons above 9).
bool winMouseFromXButton(int button, bool press, WinMouse *mouse);

} // namespace hookKeyTable
