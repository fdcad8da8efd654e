#include "deviceInterface/X11KeyboardGrab.h"

#include <QDebug>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <xcb/xcb.h>

namespace {

// While another program holds the keyboard, the thread tries to take it
// back this often.
constexpr int kRetakeIntervalMs = 50;

const char *grabStatusText(int status)
{
    switch (status) {
    case XCB_GRAB_STATUS_ALREADY_GRABBED:
        return "another program holds the keyboard";
    case XCB_GRAB_STATUS_INVALID_TIME:
        return "the grab time is invalid";
    case XCB_GRAB_STATUS_NOT_VIEWABLE:
        return "the root window is not viewable";
    case XCB_GRAB_STATUS_FROZEN:
        return "the keyboard is frozen by another program's grab";
    default:
        return "the X server did not answer the grab";
    }
}

xcb_window_t rootOfScreen(xcb_connection_t *connection, int screenNumber)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; screens.rem > 0; ++i, xcb_screen_next(&screens)) {
        if (i == screenNumber)
            return screens.data->root;
    }
    return XCB_WINDOW_NONE;
}

} // namespace

X11KeyboardGrab::~X11KeyboardGrab()
{
    stop();
}

bool X11KeyboardGrab::start(const QByteArray &displayName, const std::bitset<256> &passes, long *errorCode,
                            QString *reason)
{
    if (m_connection)
        return true;
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(displayName.constData(), &screenNumber);
    const auto fail = [&](long code, const QString &why) {
        if (errorCode)
            *errorCode = code;
        if (reason)
            *reason = why;
        xcb_disconnect(connection);
        m_connection = nullptr;
        return false;
    };
    if (xcb_connection_has_error(connection))
        return fail(
            -1, QStringLiteral("cannot connect to the X11 display \"%1\"").arg(QString::fromLocal8Bit(displayName)));
    m_connection = connection;
    m_replayed = false;
    m_root = rootOfScreen(connection, screenNumber);
    if (m_root == XCB_WINDOW_NONE)
        return fail(-1, QStringLiteral("the X11 display has no screen %1").arg(screenNumber));
    m_passes = passes;

    const int status = grab();
    if (status != XCB_GRAB_STATUS_SUCCESS) {
        return fail(
            status,
            QStringLiteral("cannot hold the keyboard for the capture: %1").arg(QLatin1String(grabStatusText(status))));
    }
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0) {
        xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
        return fail(-1,
                    QStringLiteral("cannot make the capture's wake-up file: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
    grabKeptKeys();
    // The grab holds the keyboard until it is told to go on to the next
    // event.
    xcb_allow_events(connection, XCB_ALLOW_SYNC_KEYBOARD, XCB_CURRENT_TIME);
    xcb_flush(connection);
    m_thread = std::thread(&X11KeyboardGrab::run, this);
    return true;
}

void X11KeyboardGrab::stop()
{
    if (!m_connection)
        return;
    if (m_thread.joinable()) {
        const quint64 one = 1;
        while (::write(m_wakeFd, &one, sizeof(one)) < 0 && errno == EINTR) { }
        m_thread.join();
    }
    // The thread has answered every key event typed before the call. What
    // the server still holds came in since: it goes to the grab (and so to
    // no window), then the grab ends; the round trip waits for both.
    xcb_allow_events(m_connection, XCB_ALLOW_ASYNC_KEYBOARD, XCB_CURRENT_TIME);
    xcb_ungrab_key(m_connection, XCB_GRAB_ANY, m_root, XCB_MOD_MASK_ANY);
    xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    xcb_disconnect(m_connection);
    m_connection = nullptr;
    ::close(m_wakeFd);
    m_wakeFd = -1;
}

int X11KeyboardGrab::grab()
{
    // Only the keyboard: the pointer goes on as usual.
    const xcb_grab_keyboard_cookie_t cookie =
        xcb_grab_keyboard(m_connection, 0, m_root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_SYNC);
    xcb_grab_keyboard_reply_t *reply = xcb_grab_keyboard_reply(m_connection, cookie, nullptr);
    const int status = reply ? reply->status : -1;
    std::free(reply);
    return status;
}

void X11KeyboardGrab::grabKeptKeys()
{
    // Until the grab is back after a replay, the server goes on with the
    // key events that came in behind the replayed one as if there were no
    // grab. A key grab of every kept key (whatever the modifiers) sends such
    // a press, and the key events after it until it is let go, to this
    // connection instead; keys that pass have no key grab and go through.
    // The key grabs do not freeze the keyboard (a freeze here would hold
    // the server's queue behind the replayed event), so the events they
    // catch need no answer. The server refuses the key grab of a key that
    // another program grabs on the root window (a window manager's
    // shortcut).
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    std::vector<std::pair<int, xcb_void_cookie_t>> requests;
    for (int code = setup->min_keycode; code <= setup->max_keycode; ++code) {
        if (m_passes.test(static_cast<std::size_t>(code)))
            continue;
        requests.emplace_back(code,
                              xcb_grab_key_checked(m_connection, 0, m_root, XCB_MOD_MASK_ANY,
                                                   static_cast<xcb_keycode_t>(code), XCB_GRAB_MODE_ASYNC,
                                                   XCB_GRAB_MODE_ASYNC));
    }
    QStringList refused;
    for (const auto &request : requests) {
        if (xcb_generic_error_t *error = xcb_request_check(m_connection, request.second)) {
            refused << QString::number(request.first);
            std::free(error);
        }
    }
    if (!refused.isEmpty())
        qDebug().noquote() << "Input hook: keys that another program grabs, which may reach it right after a key"
                           << "that passes the capture:" << refused.join(QLatin1Char(' '));
}

bool X11KeyboardGrab::answer(const void *keyEvent, bool &held)
{
    const auto *key = static_cast<const xcb_key_press_event_t *>(keyEvent);
    // Caught by a key grab behind a replayed key, before the grab was back:
    // nothing waits for an answer.
    const uint32_t sequence = static_cast<const xcb_generic_event_t *>(keyEvent)->full_sequence;
    if (m_replayed && static_cast<int32_t>(sequence - m_replaySequence) <= 0)
        return false;
    if (!m_passes.test(key->detail)) {
        xcb_allow_events(m_connection, XCB_ALLOW_SYNC_KEYBOARD, XCB_CURRENT_TIME);
        return true;
    }
    // The replay ends the grab and delivers the event to the focused
    // window; the grab is taken again behind it. Every event the server
    // sends to this connection before the grab is back carries the replay's
    // sequence number.
    m_replaySequence = xcb_allow_events(m_connection, XCB_ALLOW_REPLAY_KEYBOARD, XCB_CURRENT_TIME).sequence;
    m_replayed = true;
    const int status = grab();
    if (status == XCB_GRAB_STATUS_SUCCESS) {
        xcb_allow_events(m_connection, XCB_ALLOW_SYNC_KEYBOARD, XCB_CURRENT_TIME);
        return true;
    }
    // Another program took the keyboard in between (a key that came in
    // with the replayed one started its grab).
    held = false;
    qDebug().noquote() << "Input hook: the capture lost the keyboard:" << grabStatusText(status)
                       << "; it takes it back when it is free";
    return false;
}

void X11KeyboardGrab::answerWhatCameBeforeTheStop(bool &held)
{
    // The interface thread sees a key's raw event as soon as the server
    // takes the key in, and may end the capture on it before the key event
    // itself has come to this thread (or while it still waits in the
    // server behind the one that is held). Those keys were typed during the
    // capture and fare as they would have: a round trip brings every event
    // the server sent before it, and each answer lets the server send the
    // next one it holds, until a round trip brings no more.
    for (;;) {
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        if (xcb_connection_has_error(m_connection))
            return;
        bool answered = false;
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            const int type = event->response_type & 0x7f;
            if (held && (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE))
                answered = answer(event, held) || answered;
            std::free(event);
        }
        if (!answered)
            return;
    }
}

void X11KeyboardGrab::run()
{
    bool held = true;
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            const int type = event->response_type & 0x7f;
            if (held && (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE))
                answer(event, held);
            std::free(event);
        }
        if (xcb_connection_has_error(m_connection)) {
            qDebug() << "Input hook: the capture's connection to the X server broke; the keyboard is free again";
            return;
        }
        xcb_flush(m_connection);

        struct pollfd fds[2] = {{xcb_get_file_descriptor(m_connection), POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, held ? -1 : kRetakeIntervalMs);
        if (ready < 0 && errno != EINTR)
            return;
        if (fds[1].revents & POLLIN) {
            answerWhatCameBeforeTheStop(held);
            return;
        }
        if (!held && grab() == XCB_GRAB_STATUS_SUCCESS) {
            held = true;
            xcb_allow_events(m_connection, XCB_ALLOW_SYNC_KEYBOARD, XCB_CURRENT_TIME);
            qDebug() << "Input hook: the capture holds the keyboard again";
        }
    }
}
