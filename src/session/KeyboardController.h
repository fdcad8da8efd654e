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
#include <QString>

#include <list>

#include "drovikSdkXmlRecords.h"

#include "session/KeyboardStoreFiles.h"

class KeyboardSession;
struct KeyTriggerValues;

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

    // This keyboard's store files, set by its open (see KeyboardStoreFiles.h).
    KeyboardStoreFiles *storeFiles() { return &m_storeFiles; }
    const KeyboardStoreFiles *storeFiles() const { return &m_storeFiles; }

    // Makes a profile file with its first profile (node `nodeName`, index 1)
    // as the current one; a file that exists is kept as it is. True when the
    // file was made.
    bool createProfileFile(const QString &path, const QByteArray &nodeName);
    // Makes the keyboard's Snap Tap file where it is missing, and uses it.
    void useSnapTapFile(const QString &path);
    // Makes the keyboard's trigger file with ten profiles: the profiles of
    // profileFile other than currentProfile get `defaults` (the current one
    // gets what the keyboard reports when it is read). Does not use it.
    void createTriggerFile(const QString &path, const QString &profileFile, int currentProfile,
                           const std::list<axisTriggerDataStu> &defaults);
    // The trigger values the keyboard's trigger file holds for a profile;
    // none without a file.
    std::list<axisTriggerDataStu> storedTriggerValues(int profile) const;
    // Keeps what the keyboard reported of its keys' trigger values in a
    // profile of its trigger file; a key that did not answer keeps its
    // stored values. False when nothing was written (no answers, no file,
    // no profile) or the file refused it.
    bool storeKeyTriggerValues(int profile, const KeyTriggerValues &values);
    // The effect bytes the lights in use of a profile would send to the
    // keyboard (the keys', and the side light's with sideLight), 12 per
    // light, or one 0xff for a light the profile does not hold.
    QByteArray profileLightReports(const QString &profileFile, int profile, bool sideLight) const;
    // Asks the keyboard to restart into its boot loader (a firmware update
    // starts). False when it could not be asked: no keyboard or transport.
    bool enterBootLoader();

    // ---- lighting ----

private:
    KeyboardSession *const m_session;
    KeyboardStoreFiles m_storeFiles;
};
