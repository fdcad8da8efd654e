#pragma once
// For tests against a real X server: a user's click sent through the server,
// and a wait for what the program makes of it. Header only: it needs Xlib
// and Qt Widgets, which the support library does not link.

#include "TestSupport.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <xcb/xproto.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace TavrinTest {

// The X display, with the XTest extension that sends a user's input; null
// when there is none, with the reason in *why.
inline Display *openXTestDisplay(const char **why)
{
    Display *x = XOpenDisplay(nullptr);
    if (!x) {
        *why = "no X display";
        return nullptr;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(x, &event, &error, &major, &minor)) {
        XCloseDisplay(x);
        *why = "no XTest";
        return nullptr;
    }
    return x;
}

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

// What the screen shows of a widget, read where the X server has its
// window (the window manager may have moved it since Qt last heard).
inline QImage screenImageOf(Display *x, const QWidget *widget)
{
    const QPoint inWindow = widget->mapTo(widget->window(), QPoint(0, 0));
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(x, Window(widget->window()->winId()), DefaultRootWindow(x), inWindow.x(), inWindow.y(),
                          &rootX, &rootY, &child);
    return widget->screen()->grabWindow(0, rootX, rootY, widget->width(), widget->height()).toImage();
}

// Whether a picture of a control carries a focus ring of colour `ring`:
// that colour on both sides and at the top, two pixels deep.
inline bool ringAroundPicture(const QImage &picture, QRgb ring)
{
    const int w = picture.width();
    const int h = picture.height();
    if (w < 6 || h < 6)
        return false;
    for (const QPoint &p : {QPoint(0, h / 2), QPoint(1, h / 2), QPoint(w - 1, h / 2), QPoint(w - 2, h / 2),
                            QPoint(w / 2, 0), QPoint(w / 2, 1)}) {
        if ((picture.pixel(p) & 0xffffff) != (ring & 0xffffff))
            return false;
    }
    return true;
}

// A user's hand on the mouse and the keys, through the X server: clicks
// where the user sees a control, drags over the keyboard picture, typing.
class XUserHand
{
public:
    explicit XUserHand(Display *x) : m_x(x) { }

    // A click in the middle of `widget`, once the pointer is over it as far
    // as the program knows. False when it never was (covered, or not shown).
    bool click(const QWidget *widget) { return widget && clickAt(widget, widget->rect().center()); }

    // The same at a point of the widget (the mark of a check box, which
    // takes no click on the rest of a wide box).
    bool clickAt(const QWidget *widget, const QPoint &point)
    {
        if (!widget || !QTest::qWaitFor([widget] { return widget->isVisible(); }, scaledMs(5000)))
            return false;
        // Two clicks of a user on two things are not a double click: the
        // next press comes once the double-click time of the last one has
        // passed.
        const int doubleClick = QApplication::doubleClickInterval() + 50;
        if (m_lastClick.isValid() && m_lastClick.elapsed() < doubleClick)
            QTest::qWait(int(doubleClick - m_lastClick.elapsed()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QPoint at = widget->mapToGlobal(point);
        // The pointer goes there first, and the press follows once the
        // program has taken the move in, as a hand is slower than the X
        // server: what the move closes (a key's tip over the next key) is
        // gone by then.
        XTestFakeMotionEvent(m_x, -1, at.x(), at.y(), CurrentTime);
        XSync(m_x, False);
        if (!QTest::qWaitFor(
                [&] { return QApplication::widgetAt(at) == widget || widget->isAncestorOf(QApplication::widgetAt(at)); },
                scaledMs(5000)))
            return false;
        XTestFakeButtonEvent(m_x, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_x, 1, False, CurrentTime);
        XSync(m_x, False);
        m_lastClick.start();
        QCoreApplication::processEvents();
        return true;
    }

    // A drag with the left button from just above and left of `from` (a
    // band chooses a key when it holds its top-left corner) to the middle
    // of `to`, in eight steps.
    void drag(const QWidget *from, const QWidget *to)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QPoint start = from->mapToGlobal(QPoint(-4, -4));
        const QPoint end = to->mapToGlobal(to->rect().center());
        XTestFakeMotionEvent(m_x, -1, start.x(), start.y(), CurrentTime);
        XTestFakeButtonEvent(m_x, 1, True, CurrentTime);
        XSync(m_x, False);
        for (int step = 1; step <= 8; ++step) {
            const QPoint at = start + (end - start) * step / 8;
            XTestFakeMotionEvent(m_x, -1, at.x(), at.y(), CurrentTime);
            XSync(m_x, False);
            QCoreApplication::processEvents();
        }
        XTestFakeButtonEvent(m_x, 1, False, CurrentTime);
        XSync(m_x, False);
        QCoreApplication::processEvents();
    }

    bool tap(KeySym sym)
    {
        const KeyCode code = XKeysymToKeycode(m_x, sym);
        if (code == 0)
            return false;
        XTestFakeKeyEvent(m_x, code, True, CurrentTime);
        XTestFakeKeyEvent(m_x, code, False, CurrentTime);
        XSync(m_x, False);
        return true;
    }

    // Digits, letters and the point.
    bool type(const QString &text)
    {
        for (const QChar c : text) {
            if (!tap(c == QLatin1Char('.') ? XK_period : XStringToKeysym(QString(c).toLatin1().constData())))
                return false;
        }
        return true;
    }

    // Control+A: the text of the focused box selected.
    void selectAll()
    {
        const KeyCode control = XKeysymToKeycode(m_x, XK_Control_L);
        XTestFakeKeyEvent(m_x, control, True, CurrentTime);
        tap(XK_a);
        XTestFakeKeyEvent(m_x, control, False, CurrentTime);
        XSync(m_x, False);
    }

private:
    Display *m_x;
    QElapsedTimer m_lastClick;
};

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
