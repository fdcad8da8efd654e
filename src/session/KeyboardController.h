#pragma once
// What a page asks of one keyboard, said as what the user meant: apply these
// trigger values to these keys, reset a profile, calibrate, choose an effect,
// bind a key. Each operation builds the keyboard's reports, sends them
// through the session's transport, keeps the profile store in step and
// reports the outcome by its return value or a signal; the page only shows.
// One per session (KeyboardSession::controller()); it lives and ends with its
// session and holds no widget.
//
// The operations are grouped by what they touch, each group in a file of its
// own (KeyboardController<Group>.cpp).

#include <QByteArray>
#include <QObject>

class KeyboardSession;

// The store files an operation reads and writes, in the local 8-bit form
// the store takes; empty when not known (no keyboard open).
struct KeyboardStorePaths
{
    QByteArray profile;         // the keyboard's profile file
    QByteArray magneticProfile; // its trigger profiles (magnetic keyboards)
    QByteArray snapTap;         // its Snap Tap pairs
    QByteArray axisTrigger;     // its keys' trigger values
    QByteArray seniorKey;       // the advanced keys (shared by every keyboard)
    QByteArray macro;           // the macro library (shared by every keyboard)
};

class KeyboardController : public QObject
{
    Q_OBJECT
public:
    explicit KeyboardController(KeyboardSession *session);
    ~KeyboardController() override;

    KeyboardSession *session() const { return m_session; }

    // The store files of this keyboard and the shared ones. Every operation
    // reads them here.
    KeyboardStorePaths storePaths() const;

    // ---- trigger values, calibration, profiles and downloads ----

    // ---- opening, status and firmware ----

    // ---- lighting ----

private:
    KeyboardSession *const m_session;
};
