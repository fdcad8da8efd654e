/*
 * Appends debug messages to one file per day in the application's data folder and clears out
 * entries older than a week. initLogDir() creates the folder, publishes its path and runs the
 * clean-up; logMessageHandler() then formats a message and writes it to the day's file. The folder
 * path is the state they share, guarded by one mutex, and messages that arrive before it is set
 * are dropped.
 */
#include "logCollect/log_out.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kKeepDays = 7;

QMutex &logMutex()
{
    static QMutex mutex;
    return mutex;
}

// Written under logMutex() by initLogDir, read under it by the handler.
QString &logDir()
{
    static QString dir;
    return dir;
}

// Opens the file at path for appending, creating it when missing: only a
// regular file owned by the user, never through a link. -1 with the reason
// otherwise.
int openForAppending(const QString &path, QString *refusal)
{
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK: a FIFO in the file's place is not waited on.
    const int fd = ::open(native.constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        // Saved at once, because the lstat() calls below may overwrite errno before the reason is
        // built.
        const int err = errno;
        struct stat st;
        if (::lstat(native.constData(), &st) == 0 && S_ISLNK(st.st_mode))
            *refusal = QStringLiteral("it is a symbolic link");
        else if (::lstat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode))
            *refusal = QStringLiteral("it is not a regular file");
        else
            *refusal = QStringLiteral("it cannot be opened: %1").arg(QString::fromLocal8Bit(std::strerror(err)));
        return -1;
    }
    struct stat st;
    // Checks the opened descriptor rather than the path, so the answer is about the very file that
    // will be written, even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        *refusal = QStringLiteral("it is not a regular file");
    else if (st.st_uid != ::geteuid())
        *refusal = QStringLiteral("it belongs to another user");
    // An empty text means accepted, so the caller has to pass in an empty string.
    if (!refusal->isEmpty()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

namespace logOut {

QString logDirPath()
{
    QMutexLocker lock(&logMutex());
    return logDir();
}

int removeOldLogFiles(const QString &dir, const QDateTime &now)
{
    const QDateTime limit = now.addDays(-kKeepDays);
    int removed = 0;
    // Looks at the folder's own entries only, not into subfolders; an old subfolder goes as a
    // whole and counts as one.
    QDirIterator it(dir, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        QDateTime created = info.birthTime();
        // Not every file system records a creation time; the last change stands in for it.
        if (!created.isValid())
            created = info.lastModified();
        // An entry exactly seven days old is kept, as is one with no known time.
        if (!created.isValid() || created >= limit)
            continue;
        // A link to a folder is removed as a link, so the folder it points to keeps its contents.
        const bool ok = info.isDir() && !info.isSymLink() ? QDir(info.filePath()).removeRecursively()
                                                          : QFile::remove(info.filePath());
        if (ok)
            ++removed;
    }
    return removed;
}

QString sourceFileName(const char *contextFile)
{
    if (!contextFile)
        return QString();
    const QString path = QString::fromUtf8(contextFile);
    // Without a separator both searches give -1, so the cut starts at 0 and the whole name is
    // kept; "src/a/b.cpp" gives "b.cpp".
    const int cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

QString formatLogLine(const QString &fileName, int line, const QDateTime &time, const QString &msg)
{
    return QStringLiteral("[%1]-[flie:%2    line:%3    datetime:%4]--------------------> %5")
        .arg(QStringLiteral("Debug"), fileName, QString::number(line),
             time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), msg);
}

} // namespace logOut

void initLogDir(const QString &subFolder)
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!subFolder.isEmpty()) {
        path += QLatin1Char('/') + subFolder;
        QDir().mkpath(path);
    }
    path = QDir::toNativeSeparators(path + QStringLiteral("/logDir"));
    QDir().mkpath(path);
    {
        QMutexLocker lock(&logMutex());
        // Published only after the folder has been made, so the handler does not see the path
        // earlier; the clean-up then runs without the lock and does not hold up logging.
        logDir() = path;
    }
    logOut::removeOldLogFiles(path, QDateTime::currentDateTime());
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (type != QtDebugMsg)
        return;
    // The message and time are taken before the lock; the file is opened,
    // appended to and closed under it, so lines of different threads never
    // interleave.
    const QDateTime now = QDateTime::currentDateTime();
    const QByteArray line =
        (logOut::formatLogLine(logOut::sourceFileName(context.file), context.line, now, msg) + QStringLiteral("\r\n"))
            .toUtf8();
    QMutexLocker lock(&logMutex());
    if (logDir().isEmpty())
        return;
    const QString path =
        logDir() + QLatin1Char('/') + now.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log");
    QString refusal;
    const int fd = openForAppending(path, &refusal);
    // Said once while a file is refused, not at every message.
    static QString refused;
    if (fd < 0) {
        // Compared by path, so the next day's file gets its own notice if it is refused too.
        if (refused != path) {
            refused = path;
            std::fprintf(stderr, "Tavrin: the daily log %s is not written: %s\n", QFile::encodeName(path).constData(),
                         refusal.toLocal8Bit().constData());
        }
        return;
    }
    // A successful open resets the memory, so a later refusal of the same file is reported again.
    refused.clear();
    QFile file;
    // On success the QFile owns the descriptor and closes it; on failure it is still ours to
    // close.
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return;
    }
    file.write(line);
    file.close();
}
