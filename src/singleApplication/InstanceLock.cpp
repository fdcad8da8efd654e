#include "singleApplication/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString userSuffix()
{
    return QString::number(static_cast<qulonglong>(::getuid()));
}

// True when `path` is a directory owned by this user that nobody else can
// enter.
bool isPrivateFolder(const QString &path)
{
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

} // namespace

InstanceLock::InstanceLock(const QString &appId)
{
    const QString folder = runtimeFolder();
    if (folder.isEmpty()) {
        m_error = QStringLiteral("no private runtime folder for this user");
        return;
    }
    m_path = QDir(folder).filePath(QStringLiteral("%1-%2.lock").arg(appId, userSuffix()));
    m_lock = new QLockFile(m_path);
    // A lock is stale only when its owner is gone: a copy that runs for days
    // keeps it. QLockFile recognises a dead owner by its process id and name.
    m_lock->setStaleLockTime(0);
}

InstanceLock::~InstanceLock()
{
    delete m_lock;
}

bool InstanceLock::tryLock()
{
    if (!m_lock)
        return false;
    if (m_lock->tryLock(0)) {
        m_error.clear();
        return true;
    }
    m_heldByAnother = m_lock->error() == QLockFile::LockFailedError;
    switch (m_lock->error()) {
    case QLockFile::LockFailedError:
        m_error = QStringLiteral("another copy holds %1").arg(m_path);
        break;
    case QLockFile::PermissionError:
        m_error = QStringLiteral("no permission to create %1").arg(m_path);
        break;
    default:
        m_error = QStringLiteral("cannot create %1: the disk may be full or the folder unusable").arg(m_path);
        break;
    }
    return false;
}

bool InstanceLock::isLocked() const
{
    return m_lock && m_lock->isLocked();
}

QString InstanceLock::runtimeFolder()
{
    // Qt checks $XDG_RUNTIME_DIR (owner and mode 0700) and falls back to a
    // private folder of its own when the variable is not set.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;

    const QString fallback = QDir(QDir::tempPath())
                                 .filePath(QStringLiteral("tavrin-runtime-%1").arg(userSuffix()));
    const QByteArray native = QFile::encodeName(fallback);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    // Someone else may have made the folder first; never use it then.
    return isPrivateFolder(fallback) ? fallback : QString();
}

QString InstanceLock::channelPath(const QString &name)
{
    const QString folder = runtimeFolder();
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(QStringLiteral("%1-%2.socket").arg(name, userSuffix()));
}

DataFolderLock::~DataFolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

DataFolderLock::Result DataFolderLock::tryLock(const QString &folder)
{
    if (m_fd >= 0)
        return Taken;
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        m_error = QStringLiteral("cannot create the data folder %1").arg(folder);
        return Failed;
    }
    // An empty file of its own (making it needs no free space, only an
    // entry): the store takes locks on its own folders, never on this file.
    const QString path = QDir(folder).filePath(QStringLiteral(".instance.lock"));
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        m_error = QStringLiteral("cannot open %1 (%2)").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            m_error = QStringLiteral("another copy uses the data folder %1").arg(folder);
            return HeldByAnother;
        }
        m_error = QStringLiteral("cannot lock the data folder %1 (%2)")
                      .arg(folder, QString::fromLocal8Bit(std::strerror(err)));
        return Failed;
    }
    m_fd = fd;
    m_error.clear();
    return Taken;
}
