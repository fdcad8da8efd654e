#pragma once
// The platform side of the input hooks: where key and mouse events come
// from, and how keys are kept from other windows while a capture runs.
// WindowsHookInterface picks one at construction: X11 in the program, a
// fake in the tests.

#include "deviceInterface/hookTypes.h"

#include <QString>

#include <memory>

// One key event as the keyboard hook reports it: Windows virtual-key code,
// set-1 scan code, the hook's flags word (0x01 extended, 0x10 injected,
// 0x20 Alt held, 0x80 key up) and the time in milliseconds.
struct keyboardHookInfoStu
{
    int vkCode = 0;
    int scanCode = 0;
    int flags = 0;
    quint32 time = 0;
};

class WindowsHookBackend
{
public:
    // Called for each key event while the keyboard hook is installed, on the
    // thread that installed it. Returns 1 to swallow the event, 0 to pass
    // it on.
    using KeyboardProc = int (*)(int nCode, const keyboardHookInfoStu &record);
    // Called for each mouse button or wheel event while the mouse hook is
    // installed. Mouse events are never swallowed.
    using MouseProc = void (*)(int nCode, int message, const mouseHookInfoStu &record);

    virtual ~WindowsHookBackend() = default;

    // Connects to the input system. Fails, with a reason for the log, when
    // there is none (no X11 display, for instance).
    virtual bool open(QString *reason) = 0;
    // Removes both hooks and disconnects.
    virtual void close() = 0;

    // Starts delivering key events to proc. While swallow is set, key events
    // reach no other window, except those the system must always see (the
    // lock keys and Ctrl keep their effect on the system's state).
    // On failure: errorCode and reason say why; nothing stays installed.
    virtual bool installKeyboardHook(KeyboardProc proc, bool swallow, long *errorCode,
                                     QString *reason) = 0;
    // Changes whether the installed keyboard hook swallows keys.
    virtual bool setSwallowing(bool swallow, long *errorCode, QString *reason) = 0;
    // Stops the key events and gives the keyboard back at once.
    virtual void removeKeyboardHook() = 0;

    virtual bool installMouseHook(MouseProc proc, long *errorCode, QString *reason) = 0;
    virtual void removeMouseHook() = 0;

    // The backend of this desktop session.
    static std::unique_ptr<WindowsHookBackend> createDefault();
};
