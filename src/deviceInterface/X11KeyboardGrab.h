#pragma once
// The keyboard held for a capture, on X11.
//
// A capture keeps typed keys from other windows by holding an active grab
// of the keyboard, yet some keys must still reach the focused window as key
// events (the lock keys and the Ctrl keys, hookKeyTable::alwaysReachesTheSystem).
// X11 lets no single event through an active grab, so the grab is
// synchronous: after each key event the server holds the keyboard until the
// grabbing client answers. A thread of its own, on a connection of its own,
// answers at once, whatever the interface thread is doing: for a key that
// is kept it lets the server go on to the next event; for a key that passes
// it has the server replay the event (which ends the grab and delivers the
// event as if there had been none) and takes the grab again at once. Of
// the keys that pass, the X server repeats only Scroll Lock (it repeats no
// key that sets or locks a modifier); its repeats pass the same way.
//
// The server goes on with the key events that came in behind a replayed one
// (while it waited for the answer) before the grab is back. So that none of
// the kept keys among them reaches the focused window, each kept key also
// has a key grab on the root window: such a press, and what follows it
// until it is let go, goes to this connection, and the grab taken after the
// replay takes over.
//
// What a replay cannot do cleanly, and so is not done:
// - an automatic repeat of a kept key stays with the grab: letting it pass
//   would end and retake the grab at the repeat rate, and the focused window
//   would see the repeats of a key it never saw go down, and never go up;
// - behind a replayed key, before the grab is back: a kept key that is let
//   go (pressed before it) reaches the focused window as a release, since a
//   key grab starts at a press; a kept key that another program already
//   grabs on the root window (a window manager's shortcut) reaches it
//   whole, since the server refuses its key grab; and a key that passes,
//   pressed while a kept key caught there is held, stays with the capture;
// - the focused window sees the grab end and begin again (focus events of
//   the grab modes) at each key that passes.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <bitset>
#include <thread>

struct xcb_connection_t;

class X11KeyboardGrab
{
public:
    X11KeyboardGrab() = default;
    ~X11KeyboardGrab();
    X11KeyboardGrab(const X11KeyboardGrab &) = delete;
    X11KeyboardGrab &operator=(const X11KeyboardGrab &) = delete;

    // Connects to the display, grabs its keyboard on the root window of the
    // default screen and starts answering. `passes` holds the X key codes
    // that reach the focused window. On failure nothing is held: errorCode
    // is the grab status (or -1) and reason says why.
    bool start(const QByteArray &displayName, const std::bitset<256> &passes, long *errorCode, QString *reason);

    // Gives the keyboard back. Keys that were typed before the call fare as
    // during the capture: the kept ones stay with it, the ones that pass
    // reach the focused window (the interface thread may end the capture on
    // a key whose raw event it has seen before the key event itself has
    // reached the thread that answers). When it returns, the server has let
    // go, so keys typed afterwards reach their windows.
    void stop();

    bool isRunning() const { return m_connection != nullptr; }

private:
    void run();
    // Takes the grab (a round trip); the grab status, or -1 when the server
    // did not answer.
    int grab();
    void grabKeptKeys();
    // True when the answer lets the server send the next key event that
    // waits for one.
    bool answer(const void *keyEvent, bool &held);
    void answerWhatCameBeforeTheStop(bool &held);

    xcb_connection_t *m_connection = nullptr;
    unsigned int m_root = 0;
    std::bitset<256> m_passes;
    // The sequence number of the last replay request.
    unsigned int m_replaySequence = 0;
    bool m_replayed = false;
    int m_wakeFd = -1;
    std::thread m_thread;
};
