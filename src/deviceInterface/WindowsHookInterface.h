#pragma once
// System-wide keyboard and mouse hooks for the pages that must see input
// whatever window has the focus: macro recording (mode 1), the remap and
// combination captures (modes 2 and 3) and interactive lighting (mode 5).
// In modes 1 to 3 typed keys are kept from other windows; Caps Lock,
// Num Lock, Scroll Lock and both Ctrl keys always keep their effect.
//
// The hooks run on the thread that installs them; the signals reach their
// receivers during the event. In macro recording the events go out through
// sigMacroRecordKeyboard and sigMacroRecordMouse; whoever owns the hook
// passes them on to the macro editor.

#include "deviceInterface/WindowsHookBackend.h"
#include "deviceInterface/hookTypes.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class WindowsHookInterface : public QObject
{
    Q_OBJECT

public:
    enum {
        ModeNone = 999,
        ModeMacroRecord = 1,
        ModeRemapCapture = 2,
        ModeCombinationCapture = 3,
        ModeInteractLight = 5,
    };

    explicit WindowsHookInterface(QObject *parent = nullptr);
    // For tests: events come from the given backend.
    explicit WindowsHookInterface(std::unique_ptr<WindowsHookBackend> backend,
                                  QObject *parent = nullptr);
    ~WindowsHookInterface() override;

    // Stores the mode, forgets the held keys and installs the hooks the mode
    // needs. Returns 1 when the hooks are in place, 0 on failure.
    int setMode(int mode);
    // Installs the hooks of the current mode; does nothing (and returns 1)
    // while a hook is still held.
    int SetHook();
    // Removes both hooks. Returns 1.
    int unHook();

    // The procedures the backend calls for each event. They find the
    // instance in the hook registry; with none registered, events pass on.
    static int keyboardHookProc(int nCode, const keyboardHookInfoStu &record);
    static void mouseHookProc(int nCode, int message, const mouseHookInfoStu &record);

    static constexpr int kMaxPressedKeys = 128;

signals:
    void sigKeyboardRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
    // keyCode: virtual key; scCode: scan code; flag: 1 press, 0 release;
    // hookFlag: the hook's flags word.
    void sigKeyboardRecviveStreamEX_Key(int keyCode, int scCode, int flag, int hookFlag);
    void sigKeyboardRecviveStreamEX(int keyCode, int scCode, int flag, int hookFlag);
    void sigMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
    // Macro recording (mode 1): a key with the same four values as
    // sigKeyboardRecviveStreamEX_Key, and the input system's time stamp of
    // the event (ms).
    void sigMacroRecordKeyboard(int keyCode, int scCode, int flag, int hookFlag, quint32 eventTime);
    // Macro recording: a button or wheel event; lParam points at the hook's
    // record of it, valid while the signal is delivered.
    void sigMacroRecordMouse(int nCode, WPARAM wParam, LPARAM lParam);

private:
    int handleKeyboardEvent(const keyboardHookInfoStu &record);
    void handleMouseEvent(int message, const mouseHookInfoStu &record);
    bool modeSwallowsKeys() const;
    int pressedKeyIndex(int vkCode) const;

    static QMap<QString, WindowsHookInterface *> &hookRegistry();

    int m_mode = ModeNone;
    std::unique_ptr<WindowsHookBackend> m_backend;

    // What is held: the connection to the input system and the two hooks.
    bool m_moduleHeld = false;
    bool m_keyboardHookHeld = false;
    bool m_mouseHookHeld = false;

    // Keys that went down while hooked, in order; a key found here when it
    // goes down again is an automatic repeat.
    quint8 m_pressedKeys[kMaxPressedKeys] = {};
    int m_pressedCount = 0;

    // The record handed to the macro editor with the last mouse event.
    mouseHookInfoStu m_mouseRecord;
};
