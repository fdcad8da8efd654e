/*
 * Opens and reads files by absolute path without following a link at any level, and holds the
 * helpers that copy, hash and write through descriptors. The walk starts at "/" and opens each
 * level relative to the descriptor of the one before, so exchanging a folder already passed does
 * not redirect it. The public readers differ in whether owners and write permissions are checked
 * on the way; the signing key is read with those checks. Nothing is shared between calls, and
 * failures come back as text or as an errno value.
 */
#include "appUpdate/updateFileAccess.h"

#include "appUpdate/updateSignature.h"
#include "util/programFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace updateFileAccess {

namespace {

// Owned by root or by this effective user, and writable by no one else;
// or a sticky folder of root's (others may not rename in it what is not
// theirs).
bool isSafelyOwned(const struct stat &info)
{
    // The effective user counts, since its rights are the ones the file is opened with.
    const uid_t self = ::geteuid();
    if (info.st_uid != 0 && info.st_uid != self)
        return false;
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) == 0)
        return true;
    // A folder of root's with mode 1777, as /tmp usually has, passes here; the same folder without
    // the sticky bit does not, nor does a group-writable file of any owner.
    return S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) && info.st_uid == 0;
}

// Opens `path` level by level without following links; each folder (and
// the file) checked for its owner when `trusted`. The file's descriptor, or
// -1 with why.
int openLevels(const QString &path, qint64 maxBytes, bool trusted, QString *error)
{
    if (!QDir::isAbsolutePath(path)) {
        *error = QStringLiteral("%1 is not an absolute path").arg(path);
        return -1;
    }
    // cleanPath resolves ".." in the text before the walk: "/a/../b//c" becomes the parts "b" and
    // "c", so no step leads back up.
    const QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        *error = QStringLiteral("%1 names no file").arg(path);
        return -1;
    }
    // O_PATH needs no read permission on the folder; the descriptor serves just for fstat and as
    // the base of the next openat.
    int folder = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    QString reached = QStringLiteral("/");
    // At the start of each pass `folder` is the open descriptor of `reached`. A break leaves it to
    // the close after the loop; once it has been closed inside, the code returns directly, so that
    // it is not closed twice.
    for (int i = 0; folder >= 0 && i < parts.size(); ++i) {
        struct stat info;
        if (::fstat(folder, &info) != 0) {
            *error = QStringLiteral("%1 cannot be read: %2").arg(reached, systemError(errno));
            break;
        }
        // A folder is checked before anything in it is opened: for "/opt/x/key" the order is "/",
        // "/opt", "/opt/x", then the file.
        if (trusted && !isSafelyOwned(info)) {
            *error = QStringLiteral("the folder %1 may be changed by others than its owner, or its owner is "
                                    "neither root nor this user: not trusted")
                         .arg(reached);
            break;
        }
        const QByteArray name = QFile::encodeName(parts.at(i));
        reached = QDir::cleanPath(reached + QLatin1Char('/') + parts.at(i));
        const bool last = i == parts.size() - 1;
        if (!last) {
            const int next = ::openat(folder, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // Saved at once, because close() may change errno.
            const int why = errno;
            ::close(folder);
            folder = next;
            if (next < 0) {
                *error = why == ENOTDIR || why == ELOOP
                    ? QStringLiteral("%1 is a symbolic link or not a folder: refused").arg(reached)
                    : QStringLiteral("%1 cannot be opened: %2").arg(reached, systemError(why));
            }
            continue;
        }
        // Nothing but a regular file: a link is refused, and a FIFO does
        // not block the open.
        struct stat fileInfo;
        // Looking before opening keeps devices and FIFOs from being opened at all and lets the
        // message tell a link from other kinds.
        if (::fstatat(folder, name.constData(), &fileInfo, AT_SYMLINK_NOFOLLOW) != 0) {
            *error = QStringLiteral("%1 cannot be read: %2").arg(reached, systemError(errno));
            break;
        }
        if (!S_ISREG(fileInfo.st_mode)) {
            *error = QStringLiteral("%1 is %2: refused")
                         .arg(reached, S_ISLNK(fileInfo.st_mode) ? QStringLiteral("a symbolic link")
                                                                  : QStringLiteral("not a regular file"));
            break;
        }
        // The name may have been exchanged since the look above, so the open refuses links and
        // does not block by itself, and the type is checked again on the descriptor.
        const int file =
            ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (file < 0) {
            *error = QStringLiteral("%1 cannot be opened: %2").arg(reached, systemError(errno));
            break;
        }
        ::close(folder);
        // What was opened is what counts.
        if (::fstat(file, &fileInfo) != 0 || !S_ISREG(fileInfo.st_mode)) {
            *error = QStringLiteral("%1 is not a regular file: refused").arg(reached);
            ::close(file);
            return -1;
        }
        if (trusted && !isSafelyOwned(fileInfo)) {
            *error = QStringLiteral("%1 may be changed by others than its owner, or its owner is neither root nor "
                                    "this user: not trusted")
                         .arg(reached);
            ::close(file);
            return -1;
        }
        // Exactly maxBytes is accepted. The file can still grow after this, which is why
        // readLevels() counts again while it reads.
        if (fileInfo.st_size > maxBytes) {
            *error = QStringLiteral("%1 is larger than %2 bytes: refused").arg(reached).arg(maxBytes);
            ::close(file);
            return -1;
        }
        // Reads block as usual from here on.
        ::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK);
        // The descriptor now belongs to the caller, who must close it.
        return file;
    }
    if (folder >= 0)
        ::close(folder);
    return -1;
}

// *content is set only after the whole file was read; on failure it keeps what it held.
bool readLevels(const QString &path, qint64 maxBytes, bool trusted, QByteArray *content, QString *error)
{
    const int fd = openLevels(path, maxBytes, trusted, error);
    if (fd < 0)
        return false;
    QByteArray data;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = QStringLiteral("%1 cannot be read: %2").arg(path, systemError(errno));
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        data.append(buffer, int(n));
        // Checked after each block, so memory use exceeds the limit by at most one buffer of 65536
        // bytes.
        if (data.size() > maxBytes) {
            *error = QStringLiteral("%1 is larger than %2 bytes: refused").arg(path).arg(maxBytes);
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    *content = data;
    return true;
}

} // namespace

int openWithoutLinks(const QString &path, qint64 maxBytes, QString *error)
{
    return openLevels(path, maxBytes, false, error);
}

bool readWithoutLinks(const QString &path, qint64 maxBytes, QByteArray *content, QString *error)
{
    return readLevels(path, maxBytes, false, content, error);
}

bool readTrusted(const QString &path, qint64 maxBytes, QByteArray *content, QString *error)
{
    return readLevels(path, maxBytes, true, content, error);
}

QString executableFolder()
{
    // readlink adds no terminating null, so the name is built from the returned length. The result
    // is empty when the link cannot be read.
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return QString();
    return QFileInfo(QFile::decodeName(QByteArray(buffer, int(n)))).path();
}

QString trustedKeyFile(const QString &programFolder)
{
    return QDir::cleanPath(programFiles::folderFor(programFolder) + QLatin1Char('/')
                           + QLatin1String(kTrustedKeyFileName));
}

// An empty result is the sign of failure, both for a file that cannot be read and for text that
// holds no key; *error tells which.
QByteArray readTrustedKey(const QString &programFolder, QString *error)
{
    const QString file = trustedKeyFile(programFolder);
    QByteArray text;
    QString why;
    if (!readTrusted(file, kMaxKeyFileBytes, &text, &why)) {
        *error = QStringLiteral("the trusted signing key cannot be read: %1").arg(why);
        return QByteArray();
    }
    const QByteArray key = updateSignature::parsePublicKey(QString::fromLatin1(text), &why);
    if (key.isEmpty())
        *error = QStringLiteral("%1: %2").arg(file, why);
    return key;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// write() may take less than asked: of 100 bytes it may take 60, and the next pass offers the
// remaining 40. A result of 0 counts as failure, or the loop might not end. A size of 0 succeeds
// without a write.
bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// Copies from the current position of `in`; both descriptors stay open and remain the caller's.
// The digest covers the same bytes that were handed to `out`, and is filled in only when the copy
// is complete.
Copied copyHashing(int in, int out, qint64 maxBytes)
{
    Copied copied;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[65536];
    qint64 total = 0;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            copied.failure = Copied::Read;
            copied.error = errno;
            return copied;
        }
        if (n == 0)
            break;
        total += n;
        // Tested before the write, so `out` gets at most maxBytes. With a limit of 100000, full
        // blocks give 65536, then 131072: the second is refused and the first stays in `out` for
        // the caller to remove.
        if (total > maxBytes) {
            copied.failure = Copied::TooLarge;
            return copied;
        }
        if (!writeAll(out, buffer, n)) {
            copied.failure = Copied::Write;
            copied.error = errno;
            return copied;
        }
        hash.addData(buffer, int(n));
    }
    copied.sha256 = hash.result();
    return copied;
}

} // namespace updateFileAccess
