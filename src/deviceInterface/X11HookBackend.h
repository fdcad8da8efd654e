#pragma once
// The input hooks on X11.
//
// A private connection to the X server (not Qt's) selects XInput2 raw key
// and button events on the root window, which report every key and button
// of every device whatever window has the focus. The connection is read
// through a QSocketNotifier, so events arrive on the thread that installed
// the hook, like the rest of the interface.
//
// Swallowing: while the hook swallows, the keyboard is held by a
// synchronous grab (X11KeyboardGrab, on a connection and a thread of its
// own), so typed keys reach no other window, except the lock keys and the
// Ctrl keys, which the grab lets through to the focused window as key
// events; the grab is given back the moment the hook stops swallowing, is
// removed or destroyed. The X server applies the lock keys and the modifiers
// to its own state as ever: Caps Lock, Num Lock and Scroll Lock toggle once.
// Taking the grab tells the window that has the focus that it lost it (a
// focus-out of the grab mode), although the focus has not moved; the
// backend hides that event from the program's own windows while it holds
// the grab, so a capture pop-up stays active and open.

#include "deviceInterface/WindowsHookBackend.h"
#include "deviceInterface/X11KeyboardGrab.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <bitset>

class QSocketNotifier;
typedef struct _XDisplay Display;

class X11HookBackend : public QObject, public WindowsHookBackend, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    X11HookBackend();
    ~X11HookBackend() override;

    bool open(QString *reason) override;
    void close() override;
    bool installKeyboardHook(KeyboardProc proc, bool swallow, long *errorCode,
                             QString *reason) override;
    bool setSwallowing(bool swallow, long *errorCode, QString *reason) override;
    void removeKeyboardHook() override;
    bool installMouseHook(MouseProc proc, long *errorCode, QString *reason) override;
    void removeMouseHook() override;

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;
    void readEvents();
    void readQueuedLater();
    void handleRawEvent(void *cookieData);
    bool updateSelection(QString *reason);
    bool grabKeyboard(long *errorCode, QString *reason);
    void ungrabKeyboard();
    void findSynthesisingDevices();
    void closeNow();

    Display *m_display = nullptr;
    int m_xiOpcode = 0;
    QSocketNotifier *m_notifier = nullptr;

    KeyboardProc m_keyboardProc = nullptr;
    MouseProc m_mouseProc = nullptr;
    X11KeyboardGrab m_grab;
    bool m_grabbed = false;

    // XTest devices: what comes from them was synthesised.
    std::bitset<256> m_injectingDevices;
    // X key codes that are down, for the Alt flag.
    std::bitset<256> m_keysDown;

    bool m_reading = false;
    bool m_closeWhenRead = false;
};
