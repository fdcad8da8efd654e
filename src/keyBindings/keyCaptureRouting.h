#pragma once
// Where a key pressed on the real keyboard goes while the key customisation
// page holds the input hook, and which hook mode the page keeps, without
// widgets.
//
// The hook reports Windows virtual keys with the low-level hook's flags
// word (0x01 extended, 0x10 synthesised, 0x20 Alt held, 0x80 key up). The
// key codes come from the data manager's virtual-key map, whose keys are
// the virtual keys in the remapped form: 999 the main Enter, 998 the
// keypad's Enter, 96 to 105 and 110 the keypad's digits and point.

#include <QMap>

namespace keyCapture {

// Hook modes of the page (those of WindowsHookInterface).
enum Mode : int {
    NoMode = 0,
    MacroRecordMode = 1,
    RemapCaptureMode = 2,
    CombinationCaptureMode = 3,
    InteractLightMode = 5,
};

constexpr int kMainEnter = 999;
constexpr int kKeypadEnter = 998;

// The virtual key in the remapped form: Enter becomes 999, or 998 with
// the extended flag (the keypad's Enter); the keypad's keys that Num Lock
// off turns into navigation keys (no extended flag) become the keypad's
// digits and point. Other keys keep their virtual key.
int remappedVirtualKey(int virtualKey, int hookFlag);

enum class Target {
    Drop,          // nobody takes the event
    RemapPage,     // the remap page's capture
    CombinationPage,
    InteractLight, // the key's place lights up
    CancelCapture, // Escape during a capture: it ends without a change
};

struct Route
{
    Target target = Target::Drop;
    int keyCode = 0; // the keyboard's key code of the key
};

// Where one hook event goes: flag 1 is a press (releases go nowhere), mode
// is the page's hook mode and functionCode its current function (1 remap,
// 2 combination). A key the map does not know goes nowhere. Escape is not
// captured: it closes the capture of the remap or combination page (Esc is
// bound with the Esc key of their soft keyboard).
Route routeKeyEvent(int virtualKey, int flag, int hookFlag, int mode, int functionCode,
                    const QMap<int, int> &virtualKeyToKeyCode);

// Which hook mode the page holds. Interactive lighting asks for the hook
// while a light effect that reacts to key presses runs; a capture of the
// remap or combination page, or a macro recording, takes the hook while it
// lasts and gives it back to interactive lighting when it ends. A request
// for interactive lighting during a capture is kept until the capture ends.
class ModeArbiter
{
public:
    // Each returns the mode the hook must be in afterwards.
    int setInteractLight(bool wanted);
    int startCapture(int captureMode); // 1, 2 or 3
    int stopCapture();

    int mode() const;
    int captureMode() const { return m_capture; }

private:
    bool m_interactLight = false;
    int m_capture = NoMode;
};

} // namespace keyCapture
