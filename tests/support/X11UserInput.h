#pragma once
// For tests against a real X server: a user's click sent through the server,
// and a wait for what the program makes of it. Header only: it needs Xlib
// and Qt Widgets, which the support library does not link.

#include "TestSupport.h"

#include <QAbstractNativeEventFilter>
#include <QTimer>
#include <QWidget>

#include <xcb/xproto.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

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

} // namespace TavrinTest
