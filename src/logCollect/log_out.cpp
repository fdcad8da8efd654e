#include "logCollect/log_out.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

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
    QDirIterator it(dir, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        QDateTime created = info.birthTime();
        if (!created.isValid())
            created = info.lastModified();
        if (!created.isValid() || created >= limit)
            continue;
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
    const QString line = logOut::formatLogLine(logOut::sourceFileName(context.file), context.line, now, msg)
                         + QStringLiteral("\r\n");
    QMutexLocker lock(&logMutex());
    if (logDir().isEmpty())
        return;
    QFile file(logDir() + QLatin1Char('/') + now.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log"));
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return;
    file.write(line.toUtf8());
    file.flush();
    file.close();
}
