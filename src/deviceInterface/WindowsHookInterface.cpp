#include "deviceInterface/WindowsHookInterface.h"

#include "deviceInterface/hookKeyTable.h"

#include <QDebug>

#include <algorithm>

namespace {

const QString kRegistryKey = QStringLiteral("HOOK");

// which: "keyboard" or "mouse".
void logHookError(const char *which, long errorCode, const QString &reason)
{
    qDebug().noquote() << QString::asprintf("Set %s Hook error, error code=%ld", which, errorCode);
    if (!reason.isEmpty())
        qDebug().noquote() << "Input hook:" << reason;
}

} // namespace

WindowsHookInterface::WindowsHookInterface(QObject *parent)
    : WindowsHookInterface(WindowsHookBackend::createDefault(), parent)
{
}

WindowsHookInterface::WindowsHookInterface(std::unique_ptr<WindowsHookBackend> backend,
                                           QObject *parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{
    // The mouse signals name the parameters by their Windows names; spies
    // and queued receivers need to know them.
    qRegisterMetaType<WPARAM>("WPARAM");
    qRegisterMetaType<LPARAM>("LPARAM");
    hookRegistry().insert(kRegistryKey, this);
}

WindowsHookInterface::~WindowsHookInterface()
{
    unHook();
    if (m_moduleHeld && m_backend)
        m_backend->close();
    auto &registry = hookRegistry();
    const auto it = registry.find(kRegistryKey);
    if (it != registry.end() && it.value() == this)
        registry.erase(it);
}

QMap<QString, WindowsHookInterface *> &WindowsHookInterface::hookRegistry()
{
    static QMap<QString, WindowsHookInterface *> registry;
    return registry;
}

int WindowsHookInterface::setMode(int mode)
{
    m_mode = mode;
    m_pressedCount = 0;
    std::fill(std::begin(m_pressedKeys), std::end(m_pressedKeys), quint8(0));

    // A keyboard hook that is still held follows the new mode at once: the
    // keyboard is given back as soon as the mode stops swallowing.
    if (m_keyboardHookHeld && m_backend) {
        long errorCode = 0;
        QString reason;
        if (!m_backend->setSwallowing(modeSwallowsKeys(), &errorCode, &reason)) {
            logHookError("keyboard", errorCode, reason);
            return 0;
        }
    }
    return SetHook();
}

int WindowsHookInterface::SetHook()
{
    if (m_moduleHeld || m_keyboardHookHeld || m_mouseHookHeld)
        return 1;

    QString reason;
    long errorCode = 0;
    if (!m_backend || !m_backend->open(&reason)) {
        if (reason.isEmpty())
            reason = QStringLiteral("no input hook backend");
        logHookError("keyboard", errorCode, reason);
        return 0;
    }
    m_moduleHeld = true;

    if (!m_backend->installKeyboardHook(&WindowsHookInterface::keyboardHookProc,
                                        modeSwallowsKeys(), &errorCode, &reason)) {
        logHookError("keyboard", errorCode, reason);
        // Let go of the connection too, so that the next capture tries
        // again instead of finding a handle held and installing nothing.
        m_backend->close();
        m_moduleHeld = false;
        return 0;
    }
    m_keyboardHookHeld = true;

    if (m_mode != ModeMacroRecord)
        return 1;

    if (!m_backend->installMouseHook(&WindowsHookInterface::mouseHookProc, &errorCode,
                                     &reason)) {
        logHookError("mouse", errorCode, reason);
        return 0;
    }
    m_mouseHookHeld = true;
    return 1;
}

int WindowsHookInterface::unHook()
{
    if (!m_backend)
        return 1;
    if (m_keyboardHookHeld) {
        m_backend->removeKeyboardHook();
        m_keyboardHookHeld = false;
        m_moduleHeld = false;
    }
    if (m_mouseHookHeld) {
        m_backend->removeMouseHook();
        m_mouseHookHeld = false;
        m_moduleHeld = false;
    }
    if (!m_moduleHeld)
        m_backend->close();
    return 1;
}

bool WindowsHookInterface::modeSwallowsKeys() const
{
    return m_mode != ModeInteractLight;
}

int WindowsHookInterface::pressedKeyIndex(int vkCode) const
{
    for (int i = 0; i < m_pressedCount; ++i) {
        if (m_pressedKeys[i] == vkCode)
            return i;
    }
    return -1;
}

int WindowsHookInterface::keyboardHookProc(int nCode, const keyboardHookInfoStu &record)
{
    if (nCode != 0)
        return 0;
    WindowsHookInterface *hook = hookRegistry().value(kRegistryKey, nullptr);
    if (!hook || !hook->m_keyboardHookHeld)
        return 0;
    return hook->handleKeyboardEvent(record);
}

int WindowsHookInterface::handleKeyboardEvent(const keyboardHookInfoStu &record)
{
    const int vkCode = record.vkCode & 0xFF;
    // Everything that does not go up is a press, synthesised presses too.
    const bool press = (record.flags & hookKeyTable::KeyFlagUp) == 0;

    if (press) {
        if (pressedKeyIndex(vkCode) >= 0)
            return 0; // automatic repeat: not reported, goes on to its window
        // With the list full the press is still reported; only its repeats
        // cannot be recognised.
        if (m_pressedCount < kMaxPressedKeys)
            m_pressedKeys[m_pressedCount++] = quint8(vkCode);
    } else {
        const int index = pressedKeyIndex(vkCode);
        if (index >= 0) {
            std::copy(m_pressedKeys + index + 1, m_pressedKeys + m_pressedCount,
                      m_pressedKeys + index);
            --m_pressedCount;
        }
    }

    // The receivers may change the mode or remove the hook; decide with the
    // mode the event arrived in.
    const int mode = m_mode;
    const int flag = press ? 1 : 0;
    if (mode == ModeMacroRecord) {
        emit sigMacroRecordKeyboard(record.vkCode, record.scanCode, flag, record.flags, record.time);
    } else {
        emit sigKeyboardRecviveStreamEX_Key(record.vkCode, record.scanCode, flag, record.flags);
    }

    if (mode == ModeInteractLight)
        return 0;
    return hookKeyTable::alwaysReachesTheSystem(vkCode) ? 0 : 1;
}

void WindowsHookInterface::mouseHookProc(int nCode, int message, const mouseHookInfoStu &record)
{
    if (nCode != 0 || message == hookKeyTable::MouseMove)
        return;
    WindowsHookInterface *hook = hookRegistry().value(kRegistryKey, nullptr);
    if (!hook || !hook->m_mouseHookHeld)
        return;
    hook->handleMouseEvent(message, record);
}

void WindowsHookInterface::handleMouseEvent(int message, const mouseHookInfoStu &record)
{
    if (m_mode != ModeMacroRecord)
        return;
    m_mouseRecord = record;
    emit sigMacroRecordMouse(0, WPARAM(message), LPARAM(reinterpret_cast<quintptr>(&m_mouseRecord)));
}
