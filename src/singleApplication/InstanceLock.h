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

    // Takes the lock without waiting. False when another live copy holds it
    // (heldByAnother()), and also when the lock cannot be created at all: a
    // full disk, an unusable runtime folder (errorString() says why).
    bool tryLock();
    bool isLocked() const;
    bool heldByAnother() const { return m_heldByAnother; }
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
    bool m_heldByAnother = false;
};

// The lock every first copy also takes on the user's data folder. Copies
// that meet in different runtime folders cannot hand over to each other,
// but must still never work side by side on the same settings and
// profiles. The lock is on an empty file in the folder: taking it needs no
// free space, and it goes with the process however that ends.
class DataFolderLock
{
public:
    enum Result { Taken, HeldByAnother, Failed };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;

    // Creates the folder when it is missing.
    Result tryLock(const QString &folder);
    QString errorString() const { return m_error; }

private:
    int m_fd = -1;
    QString m_error;
};
