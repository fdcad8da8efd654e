/*
 * Reads whole files under a size limit and replaces files so that the old content stays until the
 * new content is complete. Readers open first and then judge the open descriptor, so the checks
 * and the bytes concern the same file. Writers fill a temporary file and put it in place of the
 * target as the last step; a failure before that removes the temporary and leaves the target
 * alone. FolderLock serializes such writes between processes, and removeStaleSaveFiles, run under
 * that lock, clears temporaries left by a killed process. Failures are reported as a status or
 * false plus an error text.
 */
#include "io/DrovikFileIo.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace drovik {
namespace io {

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Words for a mode that is already known not to be a regular file; whatever has no case of its own
// gets the general wording at the end.
QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    return QStringLiteral("not a regular file");
}

// Qt resources (":/...") have no descriptor to examine, so QFile reads them. One byte more than
// the limit is requested: with a limit of 100, a result of 101 bytes proves the resource too
// large, while exactly 100 is accepted.
ReadStatus readResource(const QString &path, qint64 maxBytes, QByteArray *data, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return file.exists() ? ReadStatus::Failed : ReadStatus::Missing;
    }
    *data = file.read(maxBytes + 1);
    if (data->size() > maxBytes) {
        data->clear();
        *error = QStringLiteral("is larger than %1 bytes").arg(maxBytes);
        return ReadStatus::TooLarge;
    }
    return ReadStatus::Ok;
}

} // namespace

ReadStatus readRegularFile(const QString &path, qint64 maxBytes, QByteArray *data, QString *error,
                           struct stat *st)
{
    // Cleared first, so an early return never leaves a previous call's bytes or message with the
    // caller.
    data->clear();
    error->clear();
    if (path.startsWith(QLatin1Char(':')))
        return readResource(path, maxBytes, data, error);

    const QByteArray native = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        *error = QStringLiteral("cannot be opened: %1").arg(systemError(err));
        return err == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    }
    struct stat own;
    // The caller's st, when given, is filled from the open descriptor and so describes the file
    // actually read, even if the path is renamed meanwhile.
    struct stat &info = st ? *st : own;
    if (::fstat(fd, &info) != 0) {
        *error = QStringLiteral("cannot be examined: %1").arg(systemError(errno));
        ::close(fd);
        return ReadStatus::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        *error = QStringLiteral("is %1, not a regular file").arg(kindOf(info.st_mode));
        ::close(fd);
        return ReadStatus::NotRegular;
    }
    if (info.st_size > maxBytes) {
        *error = QStringLiteral("is larger than %1 bytes").arg(maxBytes);
        ::close(fd);
        return ReadStatus::TooLarge;
    }
    // The size a file reports is only a hint (files of the kernel report 0):
    // read up to one byte beyond the limit, whatever it said.
    const qint64 limit = maxBytes + 1;
    // One byte more than the reported size lets the end of file show without growing the buffer:
    // 10000 bytes get a buffer of 10001, and the second read returns 0. A reported size of 0
    // starts with 4096. The sizes are cast to int, so maxBytes must stay below INT_MAX.
    data->resize(int(std::min<qint64>(limit, std::max<qint64>(info.st_size + 1, 4096))));
    qint64 total = 0;
    while (total < limit) {
        // A full buffer doubles, 4096 to 8192 and so on, up to the limit. As total is below limit
        // here, there is always room afterwards; a read of zero bytes would return 0 and pass for
        // the end of the file.
        if (total == data->size())
            data->resize(int(std::min<qint64>(limit, qint64(data->size()) * 2)));
        const ssize_t n = ::read(fd, data->data() + total, size_t(data->size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = QStringLiteral("cannot be read: %1").arg(systemError(errno));
            ::close(fd);
            data->clear();
            return ReadStatus::Failed;
        }
        if (n == 0)
            break;
        total += n;
    }
    ::close(fd);
    // Reached when the file grew after fstat or reported less than it holds.
    if (total > maxBytes) {
        *error = QStringLiteral("is larger than %1 bytes").arg(maxBytes);
        data->clear();
        return ReadStatus::TooLarge;
    }
    data->resize(int(total));
    return ReadStatus::Ok;
}

namespace {

// "<path>.XXXXXX", as QSaveFile names its files (removeStaleSaveFiles finds
// them after a kill). A file name too long for the seven characters more
// is cut first, between two UTF-8 characters.
QByteArray randomSaveName(const QByteArray &path)
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Seven bytes are the dot and six random characters; with a NAME_MAX of 255 the name itself
    // keeps at most 248.
    constexpr int kMaxNameBytes = NAME_MAX - 7;
    const int nameStart = path.lastIndexOf('/') + 1;
    int end = path.size();
    if (end - nameStart > kMaxNameBytes) {
        end = nameStart + kMaxNameBytes;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. Stepping back until the byte at
        // the cut is not one of them drops a split character whole.
        while (end > nameStart && (quint8(path.at(end)) & 0xC0) == 0x80)
            --end;
    }
    QByteArray name = path.left(end) + '.';
    for (int i = 0; i < 6; ++i)
        name += kChars[QRandomGenerator::global()->bounded(int(sizeof(kChars) - 1))];
    return name;
}

} // namespace

// Order matters: create, write, flush, copy permissions, sync if asked, close, rename. The rename
// swaps the name in one step, so others see either the old or the new file. It works only within
// one file system, so options.newFile must lie on the target's.
bool replaceFile(const QString &path, const QByteArray &data, const ReplaceOptions &options, QString *error)
{
    const QByteArray target = QFile::encodeName(path);
    constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    QByteArray next;
    int fd = -1;
    if (!options.newFile.isEmpty()) {
        next = QFile::encodeName(options.newFile);
        fd = ::open(next.constData(), kCreate, 0666);
        // A fixed name that exists is a leftover: it is removed and creation tried once more.
        // O_EXCL keeps an existing file from ever being opened and overwritten.
        if (fd < 0 && errno == EEXIST && ::unlink(next.constData()) == 0)
            fd = ::open(next.constData(), kCreate, 0666);
    } else {
        // A name that is taken is another writer's: another name.
        for (int attempt = 0; fd < 0 && attempt < 32; ++attempt) {
            next = randomSaveName(target);
            fd = ::open(next.constData(), kCreate, 0666);
            // Only a taken name is worth another try; a missing folder or denied access would fail
            // for each name alike.
            if (fd < 0 && errno != EEXIST)
                break;
        }
    }
    if (fd < 0) {
        *error = QStringLiteral("cannot create %1: %2").arg(QFile::decodeName(next), systemError(errno));
        return false;
    }
    QFile file;
    const auto fail = [&](const QString &why) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, why);
        file.close();
        ::unlink(next.constData());
        return false;
    };
    // From here the QFile owns fd and closes it. If open fails it does not, hence the close by
    // hand.
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    if (file.write(data) != data.size() || !file.flush())
        return fail(file.errorString());
    // The permissions of the regular file it replaces (a link's are not its
    // target's business).
    struct stat old;
    // The new file starts with 0666 less the umask; copying the mode keeps a 0600 file private.
    // Without an old file the umask's result stays.
    if (::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode)
        && ::fchmod(file.handle(), old.st_mode & 07777) != 0)
        return fail(systemError(errno));
    // A file system may report a failed write only now (quota, network).
    if (options.sync && ::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return fail(systemError(errno));
    file.close();
    if (::rename(next.constData(), target.constData()) != 0) {
        const int err = errno;
        ::unlink(next.constData());
        *error =
            QStringLiteral("cannot put %1 in the place of %2: %3").arg(QFile::decodeName(next), path, systemError(err));
        return false;
    }
    return true;
}

bool commitSaveFile(QSaveFile &file, QString *error)
{
    // A save file whose open failed still carries the reason in its errorString.
    if (!file.isOpen()) {
        *error = QStringLiteral("cannot save: %1").arg(file.errorString());
        return false;
    }
    if (!file.flush()) {
        *error = QStringLiteral("cannot write: %1").arg(file.errorString());
        file.cancelWriting(); // the save file goes, the old file stays
        return false;
    }
    // A file system may report a failed write only now (quota, network).
    if (::fdatasync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        *error = QStringLiteral("cannot write: %1").arg(systemError(errno));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = QStringLiteral("cannot save: %1").arg(file.errorString());
        return false;
    }
    return true;
}

QString refusalToReplace(const QString &path)
{
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    // Any failure of lstat gives an empty answer, not just a missing file, so empty does not
    // promise that a write will succeed.
    if (::lstat(native.constData(), &st) != 0)
        return QString();
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("%1 is a symbolic link; files are not written through links").arg(path);
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("%1 is %2, not a regular file").arg(path, kindOf(st.st_mode));
    return QString();
}

// m_fd is 0 or more exactly while the lock is held; each failure leaves it at -1 with m_error set.
// flock locks belong to the open description, so a second FolderLock on the same folder waits even
// within one process.
FolderLock::FolderLock(const QString &folder, int waitMs)
{
    const QByteArray native = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    m_fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
        m_error = QStringLiteral("cannot open the folder %1: %2").arg(folder, systemError(errno));
        return;
    }
    // Another copy holds the lock only for the moment of one save; wait for
    // it in short steps rather than without end (a stopped process keeps
    // its lock).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(waitMs, 0));
    // Pauses run 1, 2, 4, then 5 ms each, so a short hold is noticed quickly.
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return;
        const int err = errno;
        if (err == EINTR)
            continue;
        // With waitMs 0 the deadline has already come after the first try. Errors other than a
        // held lock end the wait at once.
        if (err != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            m_error = err == EWOULDBLOCK
                          ? QStringLiteral("another process keeps the folder %1 locked").arg(folder)
                          : QStringLiteral("cannot lock the folder %1: %2").arg(folder, systemError(err));
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(5));
    }
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

int removeStaleSaveFiles(const QString &folder, const QString &suffix)
{
    // For "a.xml.Xy12Z9" the group captures "a.xml", which is then compared with suffix.
    static const QRegularExpression savePattern(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    const QDir dir(folder);
    int removed = 0;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = savePattern.match(name);
        if (!match.hasMatch() || !match.captured(1).endsWith(suffix))
            continue;
        struct stat st;
        const QByteArray native = QFile::encodeName(dir.filePath(name));
        // Only regular files owned by the effective user are removed; lstat keeps links from being
        // followed.
        if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        if (::unlink(native.constData()) == 0)
            ++removed;
    }
    return removed;
}

} // namespace io
} // namespace drovik
