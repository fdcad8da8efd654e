#pragma once
// For tests against a real X server: a user's click sent through the server,
// and a wait for what the program makes of it. Header only: it needs Xlib
// and Qt Widgets, which the support library does not link.

#include "TestSupport.h"

#include <QAbstractNativeEventFilter>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <xcb/xproto.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace TavrinTest {

// A click of the left button in the middle of `widget`, through the X
// server (XTest), as the user makes it.
inline void xClick(Display *x, const QWidget *widget)
{
    // Where the user sees it: a page just shown may still be laid out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    // The X server counts device pixels: at a scale factor, the program's
    // coordinates times that factor.
    const qreal scale = widget->devicePixelRatioF();
    XTestFakeMotionEvent(x, -1, qRound(at.x() * scale), qRound(at.y() * scale), CurrentTime);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
}

// A key pressed and let go through the X server, with Shift held around it
// when `shift`. False when the server's keyboard has no such key.
inline bool xKey(Display *x, KeySym sym, bool shift = false)
{
    const KeyCode code = XKeysymToKeycode(x, sym);
    const KeyCode shiftCode = XKeysymToKeycode(x, XK_Shift_L);
    if (code == 0 || (shift && shiftCode == 0))
        return false;
    if (shift)
        XTestFakeKeyEvent(x, shiftCode, True, CurrentTime);
    XTestFakeKeyEvent(x, code, True, CurrentTime);
    XTestFakeKeyEvent(x, code, False, CurrentTime);
    if (shift)
        XTestFakeKeyEvent(x, shiftCode, False, CurrentTime);
    XSync(x, False);
    return true;
}

// Waits until the program has handled every X event sent to it before the
// call, and then until Qt has had the time it gives a window that was told
// it lost the focus: Qt's X11 platform does not deactivate such a window at
// once but waits 400 ms for a focus-in that may follow. What a focus-out was
// going to do has happened when this returns.
inline bool settleX11Focus(Display *x, unsigned long programWindow)
{
    // A client message sent now reaches the program after every event the
    // server sent it before; seeing it means the program got that far.
    class Marker : public QAbstractNativeEventFilter
    {
    public:
        explicit Marker(xcb_atom_t atom) : m_atom(atom) { }
        bool nativeEventFilter(const QByteArray &eventType, void *message, long *) override
        {
            if (eventType != "xcb_generic_event_t")
                return false;
            const auto *event = static_cast<const xcb_generic_event_t *>(message);
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE
                || reinterpret_cast<const xcb_client_message_event_t *>(event)->type != m_atom)
                return false;
            seen = true;
            return true;
        }
        bool seen = false;

    private:
        xcb_atom_t m_atom;
    };

    const Atom atom = XInternAtom(x, "TAVRIN_TEST_SETTLE", False);
    Marker marker{xcb_atom_t(atom)};
    QCoreApplication::instance()->installNativeEventFilter(&marker);
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = programWindow;
    event.xclient.message_type = atom;
    event.xclient.format = 32;
    XSendEvent(x, programWindow, False, NoEventMask, &event);
    XSync(x, False);
    const bool seen = QTest::qWaitFor([&] { return marker.seen; }, scaledMs(20000));
    QCoreApplication::instance()->removeNativeEventFilter(&marker);
    if (!seen)
        return false;

    // Qt's timer for a lost focus started, if at all, before the marker was
    // seen; timers fire in the order of their deadlines, so one started now
    // with a longer interval fires after it, however busy the machine is.
    bool past = false;
    QObject context;
    QTimer::singleShot(1000, Qt::PreciseTimer, &context, [&past] { past = true; });
    if (!QTest::qWaitFor([&] { return past; }, scaledMs(20000)))
        return false;
    // What that timer posted (the window's deactivation) is handled now.
    QCoreApplication::processEvents();
    return true;
}

// Another program: a window on an X connection of its own that reads the
// key events the server sends it, as "press <key>" and "release <key>".
class KeyReadingClient
{
public:
    ~KeyReadingClient()
    {
        if (m_display) {
            if (m_window)
                XDestroyWindow(m_display, m_window);
            XCloseDisplay(m_display);
        }
    }

    bool open()
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            return false;
        XSetWindowAttributes attributes = {};
        attributes.override_redirect = True;
        attributes.event_mask = KeyPressMask | KeyReleaseMask;
        m_window = XCreateWindow(m_display, DefaultRootWindow(m_display), 700, 100, 80, 80, 0, CopyFromParent,
                                 InputOutput, CopyFromParent, CWOverrideRedirect | CWEventMask, &attributes);
        XMapRaised(m_display, m_window);
        XSync(m_display, False);
        XSetInputFocus(m_display, m_window, RevertToPointerRoot, CurrentTime);
        XSync(m_display, False);
        return true;
    }

    Window window() const { return m_window; }

    bool hasTheFocus() const
    {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(m_display, &focus, &revert);
        return focus == m_window;
    }

    const QStringList &events()
    {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type != KeyPress && event.type != KeyRelease)
                continue;
            // Sent by a client (XSendEvent), not typed: many programs
            // ignore such events.
            if (event.xkey.send_event)
                m_events << QStringLiteral("synthetic");
            const KeySym sym = XkbKeycodeToKeysym(m_display, KeyCode(event.xkey.keycode), 0, 0);
            m_events << QStringLiteral("%1 %2").arg(event.type == KeyPress ? QStringLiteral("press")
                                                                           : QStringLiteral("release"),
                                                    QString::fromLatin1(XKeysymToString(sym)));
        }
        return m_events;
    }

private:
    Display *m_display = nullptr;
    Window m_window = 0;
    QStringList m_events;
};

} // namespace TavrinTest
