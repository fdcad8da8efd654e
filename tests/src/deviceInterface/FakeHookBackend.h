#pragma once
// A hook backend for tests: records what the hook object asks of it, can be
// told to fail, and delivers key and mouse events as the tests type them.

#include "deviceInterface/WindowsHookBackend.h"

#include <memory>

struct FakeHookState
{
    bool failOpen = false;
    long keyboardError = 0; // non-zero: installing the keyboard hook fails
    long mouseError = 0;    // non-zero: installing the mouse hook fails
    long swallowError = 0;  // non-zero: starting to swallow fails

    bool open = false;
    bool swallowing = false;
    int opens = 0;
    int closes = 0;
    int keyboardInstalls = 0;
    int mouseInstalls = 0;
    int keyboardRemovals = 0;
    int mouseRemovals = 0;
    WindowsHookBackend::KeyboardProc keyboardProc = nullptr;
    WindowsHookBackend::MouseProc mouseProc = nullptr;

    // Types one key event. Returns the procedure's answer (1 swallowed,
    // 0 passed on), or -1 when no keyboard hook is installed.
    int key(int vkCode, int flags, int scanCode = -1, quint32 time = 0)
    {
        if (!keyboardProc)
            return -1;
        keyboardHookInfoStu record;
        record.vkCode = vkCode;
        record.scanCode = scanCode >= 0 ? scanCode : vkCode + 0x100;
        record.flags = flags;
        record.time = time;
        return keyboardProc(0, record);
    }

    // Delivers one mouse event; false when no mouse hook is installed.
    bool mouse(int message, int x = 0, int y = 0)
    {
        if (!mouseProc)
            return false;
        mouseHookInfoStu record;
        record.ptX = x;
        record.ptY = y;
        mouseProc(0, message, record);
        return true;
    }
};

class FakeHookBackend : public WindowsHookBackend
{
public:
    explicit FakeHookBackend(std::shared_ptr<FakeHookState> state)
        : m_state(std::move(state))
    {
    }

    ~FakeHookBackend() override { close(); }

    bool open(QString *reason) override
    {
        if (m_state->failOpen) {
            *reason = QStringLiteral("fake: no input system");
            return false;
        }
        if (!m_state->open)
            ++m_state->opens;
        m_state->open = true;
        return true;
    }

    void close() override
    {
        if (!m_state->open)
            return;
        m_state->keyboardProc = nullptr;
        m_state->mouseProc = nullptr;
        m_state->swallowing = false;
        m_state->open = false;
        ++m_state->closes;
    }

    bool installKeyboardHook(KeyboardProc proc, bool swallow, long *errorCode,
                             QString *reason) override
    {
        if (!m_state->open || m_state->keyboardError) {
            *errorCode = m_state->keyboardError;
            *reason = QStringLiteral("fake: keyboard hook refused");
            return false;
        }
        ++m_state->keyboardInstalls;
        m_state->keyboardProc = proc;
        m_state->swallowing = swallow;
        return true;
    }

    bool setSwallowing(bool swallow, long *errorCode, QString *reason) override
    {
        if (swallow && !m_state->swallowing && m_state->swallowError) {
            *errorCode = m_state->swallowError;
            *reason = QStringLiteral("fake: keyboard busy");
            return false;
        }
        m_state->swallowing = swallow;
        return true;
    }

    void removeKeyboardHook() override
    {
        if (!m_state->keyboardProc)
            return;
        ++m_state->keyboardRemovals;
        m_state->keyboardProc = nullptr;
        m_state->swallowing = false;
    }

    bool installMouseHook(MouseProc proc, long *errorCode, QString *reason) override
    {
        if (!m_state->open || m_state->mouseError) {
            *errorCode = m_state->mouseError;
            *reason = QStringLiteral("fake: mouse hook refused");
            return false;
        }
        ++m_state->mouseInstalls;
        m_state->mouseProc = proc;
        return true;
    }

    void removeMouseHook() override
    {
        if (!m_state->mouseProc)
            return;
        ++m_state->mouseRemovals;
        m_state->mouseProc = nullptr;
    }

private:
    std::shared_ptr<FakeHookState> m_state;
};
