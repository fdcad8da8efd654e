#pragma once
// The guard that tells the first running copy of the program from later ones,
// and the per-user folder where the copies meet.
//
// The guard is a lock file in the user's runtime folder. Its owner is the
// running first copy; when that copy dies, even by SIGKILL, the next copy
// finds the owner gone and takes the lock over, so a crash never keeps the
// program from starting again.

#include <QLockFile>
#include <QString>

class InstanceLock
{
public:
    explicit InstanceLock(const QString &appId);
    ~InstanceLock();

    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // Takes the lock without waiting. False when another live copy holds it,
    // and also when the lock cannot be created at all (errorString() says
    // why).
    bool tryLock();
    bool isLocked() const;
    QString errorString() const { return m_error; }
    QString lockFilePath() const { return m_path; }

    // The current user's private runtime folder: $XDG_RUNTIME_DIR when it is
    // usable, otherwise Qt's fallback, otherwise a folder of this user's own
    // in the temporary folder. Empty when none can be made private.
    static QString runtimeFolder();

    // Full path of the local socket named `name` for the current user.
    static QString channelPath(const QString &name);

private:
    QString m_path;
    QString m_error;
    QLockFile *m_lock = nullptr;
};
