#pragma once
// How the SDK reads and writes the files it keeps (stores, imports, the
// supported-device table): only regular files, never more than a limit,
// writes checked to the end, and one writer at a time across processes.

#include "drovikSdkFileIo.h"

#include <QByteArray>
#include <QString>

class QSaveFile;

namespace drovik {
namespace io {

// Flushes, syncs and commits a save file, checking each step. QSaveFile's
// own commit() does not notice a failed flush of its write buffer (a full
// disk under a small file) and would put the cut file in place of the good
// one; here the save file is discarded instead and the old file stays.
bool commitSaveFile(QSaveFile &file, QString *error);

// Why path must not be written by a store: it is a symbolic link (the
// write would land elsewhere, or create the target of a dangling link) or
// not a regular file. Empty when path is a regular file or does not exist.
QString refusalToReplace(const QString &path);

// An exclusive lock on a folder, shared by every process of the user: each
// read-modify-write of a file in the folder holds it. The lock is on the
// folder itself, so taking it needs no free space; it goes with the
// process, however that ends.
class FolderLock
{
public:
    // Waits up to waitMs for another holder to let go (0: tries once).
    FolderLock(const QString &folder, int waitMs);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool isLocked() const { return m_fd >= 0; }
    QString errorString() const { return m_error; }

private:
    int m_fd = -1;
    QString m_error;
};

// Removes the temporary files that save files leave behind when their
// process dies before committing: "<name>.XXXXXX" (six letters or digits)
// beside a name ending in suffix. The caller holds the folder's lock, so no
// save of another process is under way. Returns how many were removed.
int removeStaleSaveFiles(const QString &folder, const QString &suffix);

} // namespace io
} // namespace drovik
