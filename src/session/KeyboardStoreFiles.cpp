/*
 * Keeps the paths of one keyboard's store files, each as a QString and in its 8-bit form, and two
 * more paths shared by the whole process. setPath() puts a path through acceptPath(), stores both
 * forms or neither, and signals when the text changed. clear() goes the same way with empty paths,
 * so listeners hear of each file that was set. The shared paths sit in static storage behind a
 * mutex and send no signal.
 */
#include "session/KeyboardStoreFiles.h"

#include <QDebug>
#include <QFile>
#include <QMutex>

namespace {

// Indexed by File, so the order must follow that enum.
const char *const kWhat[KeyboardStoreFiles::kFileCount] = {"profile", "magnetic profile", "Snap Tap", "trigger data"};

QMutex sharedMutex;
QByteArray sharedFiles[2];

} // namespace

KeyboardStoreFiles::KeyboardStoreFiles(QObject *parent)
    : QObject(parent)
{
}

bool KeyboardStoreFiles::acceptPath(const QString &path, const char *what, QByteArray *local)
{
    const QByteArray bytes = QFile::encodeName(path);
    // Emptied first, so both refusals below leave nothing behind.
    local->clear();
    // A shortened path would name another file.
    if (bytes.size() > kMaxPathLength) {
        qDebug() << "Refused" << what << "path of" << bytes.size() << "bytes (longest" << kMaxPathLength << "); no"
                 << what << "file is in use now";
        return false;
    }
    if (bytes.contains('\0')) {
        qDebug() << "Refused" << what << "path with an embedded zero; no" << what << "file is in use now";
        return false;
    }
    *local = bytes;
    return true;
}

bool KeyboardStoreFiles::setPath(File file, const QString &path)
{
    Field &field = m_files[file];
    const QString before = field.path;
    const bool accepted = acceptPath(path, kWhat[file], &field.local);
    field.path = accepted ? path : QString();
    // A null and an empty QString compare equal, so clearing a file that is already none emits
    // nothing.
    if (field.path != before)
        emit sigPathChanged(file, field.path);
    return accepted;
}

void KeyboardStoreFiles::clear()
{
    for (int file = 0; file < kFileCount; ++file)
        setPath(File(file), QString());
    setFolders(QString(), QString());
}

void KeyboardStoreFiles::setFolders(const QString &dataDir, const QString &keyboardFolder)
{
    m_dataDir = dataDir;
    m_keyboardFolder = keyboardFolder;
}

void KeyboardStoreFiles::setShared(SharedFile file, const QByteArray &local)
{
    QMutexLocker lock(&sharedMutex);
    sharedFiles[file] = local;
}

QByteArray KeyboardStoreFiles::shared(SharedFile file)
{
    QMutexLocker lock(&sharedMutex);
    return sharedFiles[file];
}
