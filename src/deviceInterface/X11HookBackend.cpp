#include "deviceInterface/X11HookBackend.h"

#include "deviceInterface/hookKeyTable.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>
#include <QString>

#include <cstring>

#include <xcb/xproto.h>

// Xlib last: its macros (None, Bool, KeyPress, ...) clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

std::unique_ptr<WindowsHookBackend> WindowsHookBackend::createDefault()
{
    return std::make_unique<X11HookBackend>();
}

namespace {

// Xlib reports protocol errors through one process-wide handler, whose
// default ends the process. Requests that may fail run under this trap.
int g_trappedError = 0;

int trapXError(Display *, XErrorEvent *event)
{
    g_trappedError = event->error_code;
    return 0;
}

class XErrorTrap
{
public:
    explicit XErrorTrap(Display *display)
        : m_display(display)
    {
        XSync(m_display, False);
        g_trappedError = 0;
        m_previous = XSetErrorHandler(trapXError);
    }
    ~XErrorTrap() { release(); }

    // Waits for the server to answer and returns the first error (0: none).
    int release()
    {
        if (m_previous) {
            XSync(m_display, False);
            XSetErrorHandler(m_previous);
            m_previous = nullptr;
        }
        return g_trappedError;
    }

private:
    Display *m_display;
    XErrorHandler m_previous = nullptr;
};

constexpr int kLeftAltKeycode = 56 + 8;
constexpr int kRightAltKeycode = 100 + 8;

} // namespace

X11HookBackend::X11HookBackend() = default;

X11HookBackend::~X11HookBackend()
{
    m_reading = false;
    close();
}

bool X11HookBackend::open(QString *reason)
{
    if (m_display) {
        m_closeWhenRead = false;
        return true;
    }

    const QByteArray displayName = qgetenv("DISPLAY");
    if (displayName.isEmpty()) {
        if (reason) {
            *reason = QStringLiteral("DISPLAY is not set: capturing keys system-wide needs an "
                                     "X11 display (a Wayland session without XWayland has none)");
        }
        return false;
    }
    m_display = XOpenDisplay(displayName.constData());
    if (!m_display) {
        if (reason) {
            *reason = QStringLiteral("cannot connect to the X11 display \"%1\"")
                          .arg(QString::fromLocal8Bit(displayName));
        }
        return false;
    }

    int firstEvent = 0;
    int firstError = 0;
    int major = 2;
    int minor = 2;
    if (!XQueryExtension(m_display, "XInputExtension", &m_xiOpcode, &firstEvent, &firstError)
        || XIQueryVersion(m_display, &major, &minor) != Success || major < 2) {
        if (reason)
            *reason = QStringLiteral("the X server does not offer XInput 2");
        closeNow();
        return false;
    }

    static bool waylandNoted = false;
    if (!waylandNoted && qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")) {
        waylandNoted = true;
        qDebug() << "Input hook: Wayland session; only input to X11 windows can be captured";
    }

    findSynthesisingDevices();
    if (auto *app = QCoreApplication::instance())
        app->installNativeEventFilter(this);
    m_notifier = new QSocketNotifier(ConnectionNumber(m_display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11HookBackend::readEvents);
    return true;
}

void X11HookBackend::findSynthesisingDevices()
{
    m_injectingDevices.reset();
    int count = 0;
    XIDeviceInfo *devices = XIQueryDevice(m_display, XIAllDevices, &count);
    for (int i = 0; i < count; ++i) {
        const XIDeviceInfo &device = devices[i];
        // The X server names the devices behind the XTest extension
        // "<master> XTEST keyboard" and "<master> XTEST pointer".
        if (device.deviceid >= 0 && device.deviceid < int(m_injectingDevices.size())
            && device.name && std::strstr(device.name, "XTEST")) {
            m_injectingDevices.set(size_t(device.deviceid));
        }
    }
    if (devices)
        XIFreeDeviceInfo(devices);
}

void X11HookBackend::close()
{
    if (!m_display)
        return;
    m_keyboardProc = nullptr;
    m_mouseProc = nullptr;
    ungrabKeyboard();
    updateSelection(nullptr);
    if (m_reading) {
        // Called from a receiver of the event being read: the connection
        // goes once that event is done.
        m_closeWhenRead = true;
        return;
    }
    closeNow();
}

void X11HookBackend::closeNow()
{
    if (auto *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    ungrabKeyboard();
    if (m_display) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
    m_closeWhenRead = false;
}

bool X11HookBackend::updateSelection(QString *reason)
{
    if (!m_display)
        return false;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (m_keyboardProc) {
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_RawKeyRelease);
    }
    if (m_mouseProc) {
        XISetMask(bits, XI_RawButtonPress);
        XISetMask(bits, XI_RawButtonRelease);
    }
    XIEventMask mask;
    mask.deviceid = XIAllDevices;
    mask.mask_len = sizeof(bits);
    mask.mask = bits;

    XErrorTrap trap(m_display);
    XISelectEvents(m_display, DefaultRootWindow(m_display), &mask, 1);
    const int error = trap.release();
    if (error != 0) {
        if (reason)
            *reason = QStringLiteral("the X server refused the input event selection (error %1)")
                          .arg(error);
        return false;
    }
    return true;
}

bool X11HookBackend::grabKeyboard(long *errorCode, QString *reason)
{
    if (m_grab.isRunning())
        return true;
    // The keys that reach the focused window however the capture holds the
    // keyboard, by their X key codes.
    std::bitset<256> passes;
    for (int code = 0; code < int(passes.size()); ++code) {
        hookKeyTable::WinKey key;
        if (hookKeyTable::winKeyFromXKeycode(code, &key) && hookKeyTable::alwaysReachesTheSystem(key.vkCode))
            passes.set(size_t(code));
    }
    if (!m_grab.start(qgetenv("DISPLAY"), passes, errorCode, reason))
        return false;
    m_grabbed = true;
    return true;
}

void X11HookBackend::ungrabKeyboard()
{
    if (!m_grabbed)
        return;
    // When this returns, keys typed afterwards reach their windows again.
    m_grab.stop();
    m_grabbed = false;
}

bool X11HookBackend::nativeEventFilter(const QByteArray &eventType, void *message, long *)
{
    // While this connection holds the grab, no other client can take one:
    // a focus-out of the grab mode is the one the grab itself caused. The
    // focus stays where it was (a real change during the grab comes with
    // the mode "while grabbed"), so the program's windows must not take it
    // for a loss of the focus: Qt would deactivate the window, and a
    // capture pop-up closes when it is deactivated.
    if (!m_grabbed || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_FOCUS_OUT)
        return false;
    return reinterpret_cast<const xcb_focus_out_event_t *>(event)->mode == XCB_NOTIFY_MODE_GRAB;
}

bool X11HookBackend::installKeyboardHook(KeyboardProc proc, bool swallow, long *errorCode,
                                         QString *reason)
{
    if (!m_display || !proc) {
        if (reason)
            *reason = QStringLiteral("no connection to the X server");
        return false;
    }
    m_keyboardProc = proc;
    if (!updateSelection(reason)) {
        m_keyboardProc = nullptr;
        updateSelection(nullptr);
        return false;
    }

    // Start from the keys that are down now, so that an Alt held before the
    // hook was installed counts.
    char keymap[32] = {};
    XQueryKeymap(m_display, keymap);
    m_keysDown.reset();
    for (int code = 0; code < 256; ++code) {
        if (keymap[code / 8] & (1 << (code % 8)))
            m_keysDown.set(size_t(code));
    }

    if (swallow && !grabKeyboard(errorCode, reason)) {
        m_keyboardProc = nullptr;
        updateSelection(nullptr);
        return false;
    }
    readQueuedLater();
    return true;
}

bool X11HookBackend::setSwallowing(bool swallow, long *errorCode, QString *reason)
{
    if (!m_display || !m_keyboardProc)
        return true;
    bool ok = true;
    if (swallow)
        ok = grabKeyboard(errorCode, reason);
    else
        ungrabKeyboard();
    readQueuedLater();
    return ok;
}

void X11HookBackend::removeKeyboardHook()
{
    if (!m_display)
        return;
    m_keyboardProc = nullptr;
    ungrabKeyboard();
    updateSelection(nullptr);
    // What is still queued was typed while the hook was installed; it must
    // not reach a hook installed later.
    XSync(m_display, True);
}

bool X11HookBackend::installMouseHook(MouseProc proc, long *, QString *reason)
{
    if (!m_display || !proc) {
        if (reason)
            *reason = QStringLiteral("no connection to the X server");
        return false;
    }
    m_mouseProc = proc;
    if (!updateSelection(reason)) {
        m_mouseProc = nullptr;
        updateSelection(nullptr);
        return false;
    }
    readQueuedLater();
    return true;
}

void X11HookBackend::removeMouseHook()
{
    if (!m_display)
        return;
    m_mouseProc = nullptr;
    updateSelection(nullptr);
    XSync(m_display, True);
}

void X11HookBackend::readQueuedLater()
{
    // A round trip outside readEvents() may have moved events from the
    // socket into Xlib's queue, where the socket notifier cannot see them.
    if (!m_reading && m_display && XQLength(m_display) > 0)
        QMetaObject::invokeMethod(this, &X11HookBackend::readEvents, Qt::QueuedConnection);
}

void X11HookBackend::readEvents()
{
    if (!m_display)
        return;
    m_reading = true;
    while (m_display && !m_closeWhenRead && XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        XGenericEventCookie *cookie = &event.xcookie;
        // Key events that the grab sends to this connection are dropped:
        // the raw events already reported them.
        if (cookie->type != GenericEvent || cookie->extension != m_xiOpcode)
            continue;
        if (!XGetEventData(m_display, cookie))
            continue;
        handleRawEvent(cookie);
        XFreeEventData(m_display, cookie);
    }
    m_reading = false;
    if (m_closeWhenRead)
        closeNow();
}

void X11HookBackend::handleRawEvent(void *cookieData)
{
    const auto *cookie = static_cast<XGenericEventCookie *>(cookieData);
    const auto *raw = static_cast<const XIRawEvent *>(cookie->data);
    // A slave device's event comes once more through its master; keep the
    // slave's, which says where it came from.
    if (raw->deviceid != raw->sourceid)
        return;
    const bool injected = raw->sourceid >= 0 && raw->sourceid < int(m_injectingDevices.size())
        && m_injectingDevices.test(size_t(raw->sourceid));

    switch (cookie->evtype) {
    case XI_RawKeyPress:
    case XI_RawKeyRelease: {
        const bool press = cookie->evtype == XI_RawKeyPress;
        if (raw->detail >= 0 && raw->detail < int(m_keysDown.size()))
            m_keysDown.set(size_t(raw->detail), press);
        if (!m_keyboardProc)
            return;
        hookKeyTable::WinKey key;
        if (!hookKeyTable::winKeyFromXKeycode(raw->detail, &key))
            return;
        int flags = 0;
        if (key.extended)
            flags |= hookKeyTable::KeyFlagExtended;
        if (injected)
            flags |= hookKeyTable::KeyFlagInjected;
        if (m_keysDown.test(kLeftAltKeycode) || m_keysDown.test(kRightAltKeycode))
            flags |= hookKeyTable::KeyFlagAltDown;
        if (!press)
            flags |= hookKeyTable::KeyFlagUp;
        keyboardHookInfoStu record;
        record.vkCode = key.vkCode;
        record.scanCode = key.scanCode;
        record.flags = flags;
        record.time = quint32(raw->time);
        // While swallowing, the grab has already kept the key from other
        // windows; the procedure's answer changes nothing here.
        m_keyboardProc(0, record);
        return;
    }
    case XI_RawButtonPress:
    case XI_RawButtonRelease: {
        if (!m_mouseProc)
            return;
        hookKeyTable::WinMouse mouse;
        if (!hookKeyTable::winMouseFromXButton(raw->detail,
                                               cookie->evtype == XI_RawButtonPress, &mouse)) {
            return;
        }
        mouseHookInfoStu record;
        Window rootReturn = 0;
        Window childReturn = 0;
        int rootX = 0;
        int rootY = 0;
        int windowX = 0;
        int windowY = 0;
        unsigned int buttons = 0;
        if (XQueryPointer(m_display, DefaultRootWindow(m_display), &rootReturn, &childReturn,
                          &rootX, &rootY, &windowX, &windowY, &buttons)) {
            record.ptX = rootX;
            record.ptY = rootY;
        }
        record.mouseData = mouse.mouseData;
        record.flags = injected ? quint32(hookKeyTable::MouseFlagInjected) : 0u;
        record.time = quint32(raw->time);
        m_mouseProc(0, mouse.message, record);
        return;
    }
    default:
        return;
    }
}
