#include "appUpdate/filesReplacement.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filesReplacement {

namespace {

constexpr int kMaxParts = 3;
constexpr qint64 kMaxManifestBytes = 1024 * 1024;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// One file of the update on its way to its destination.
struct Step
{
    QString relative;
    QString destination;
    QString staged;  // the new file beside the destination
    QString backup;  // the file it replaces, under a second name
    bool committed = false;
};

// A name beside `path` that nothing has: ".<name>.<tag>-<random>".
QString besideName(const QString &path, const char *tag)
{
    const QFileInfo info(path);
    return info.path() + QStringLiteral("/.%1.%2-%3")
                             .arg(info.fileName(), QLatin1String(tag))
                             .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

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

// Copies the source (a regular file, never followed through a link) to a
// new file beside the destination, checking its digest on the way, and
// gives it the permissions of the file it will replace.
bool stage(const QString &source, const QByteArray &sha256, Step *step, QString *error)
{
    const int in = ::open(native(source).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) {
        *error = QStringLiteral("%1 cannot be read: %2").arg(step->relative, systemError(errno));
        return false;
    }
    struct stat sourceInfo;
    if (::fstat(in, &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode)) {
        ::close(in);
        *error = QStringLiteral("%1 is not a regular file").arg(step->relative);
        return false;
    }
    mode_t mode = 0644;
    struct stat old;
    if (::stat(native(step->destination).constData(), &old) == 0 && S_ISREG(old.st_mode))
        mode = old.st_mode & 07777;
    int out = -1;
    for (int tries = 0; out < 0 && tries < 5; ++tries) {
        step->staged = besideName(step->destination, "new");
        out = ::open(native(step->staged).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (out < 0 && errno != EEXIST)
            break;
    }
    if (out < 0) {
        step->staged.clear();
        ::close(in);
        *error = QStringLiteral("%1 cannot be written beside its destination %2: %3")
                     .arg(step->relative, step->destination, systemError(errno));
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = QStringLiteral("%1 cannot be read: %2").arg(step->relative, systemError(errno));
            ok = false;
            break;
        }
        if (n == 0)
            break;
        hash.addData(buffer, int(n));
        if (!writeAll(out, buffer, n)) {
            *error = QStringLiteral("%1 cannot be written: %2").arg(step->staged, systemError(errno));
            ok = false;
            break;
        }
    }
    ::close(in);
    if (ok && hash.result() != sha256) {
        *error = QStringLiteral("%1 does not match its digest").arg(step->relative);
        ok = false;
    }
    if (ok && (::fchmod(out, mode) != 0 || ::fsync(out) != 0)) {
        *error = QStringLiteral("%1 cannot be written: %2").arg(step->staged, systemError(errno));
        ok = false;
    }
    if (::close(out) != 0 && ok) {
        *error = QStringLiteral("%1 cannot be written: %2").arg(step->staged, systemError(errno));
        ok = false;
    }
    return ok;
}

// Keeps the destination under a second name: a hard link, so the
// destination itself stays in place until the new file is renamed over it;
// where the file system has no hard links, a copy.
bool keepOld(Step *step, QString *error)
{
    struct stat info;
    if (::lstat(native(step->destination).constData(), &info) != 0) {
        if (errno == ENOENT)
            return true; // a new file: nothing to keep
        *error = QStringLiteral("%1 cannot be read: %2").arg(step->destination, systemError(errno));
        return false;
    }
    for (int tries = 0; tries < 5; ++tries) {
        step->backup = besideName(step->destination, "old");
        if (::link(native(step->destination).constData(), native(step->backup).constData()) == 0)
            return true;
        const int linkError = errno;
        if (linkError == EEXIST)
            continue;
        if ((linkError == EPERM || linkError == ENOTSUP || linkError == EOPNOTSUPP || linkError == EMLINK)
            && S_ISREG(info.st_mode) && QFile::copy(step->destination, step->backup))
            return true;
        step->backup.clear();
        *error = QStringLiteral("%1 cannot be kept while it is replaced: %2")
                     .arg(step->destination, systemError(linkError));
        return false;
    }
    step->backup.clear();
    *error = QStringLiteral("no free name beside %1").arg(step->destination);
    return false;
}

// Puts back what the steps changed, the last first; false when something
// could not be put back.
bool restore(std::vector<Step> &steps, const QStringList &madeFolders, QString *error)
{
    bool whole = true;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        if (it->committed) {
            const bool back = it->backup.isEmpty()
                ? ::unlink(native(it->destination).constData()) == 0
                : ::rename(native(it->backup).constData(), native(it->destination).constData()) == 0;
            if (back) {
                it->backup.clear();
            } else {
                whole = false;
                *error += QStringLiteral("; %1 could not be put back: %2").arg(it->destination, systemError(errno));
            }
        }
        if (!it->staged.isEmpty() && !it->committed)
            ::unlink(native(it->staged).constData());
        if (!it->backup.isEmpty())
            ::unlink(native(it->backup).constData());
    }
    for (auto it = madeFolders.crbegin(); it != madeFolders.crend(); ++it)
        ::rmdir(native(*it).constData()); // only when empty
    return whole;
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool isSafeRelativePath(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() > kMaxParts)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.startsWith(QLatin1Char('.')) || part.toUtf8().size() > 255
            || part.contains(QLatin1Char('\\')))
            return false;
        for (const QChar c : part) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return false;
        }
    }
    return true;
}

bool writeManifest(const QString &updateFolder, const QMap<QString, QByteArray> &sha256, QString *error)
{
    QByteArray text;
    for (auto it = sha256.constBegin(); it != sha256.constEnd(); ++it) {
        if (!isSafeRelativePath(it.key()) || it.value().size() != 32) {
            *error = QStringLiteral("%1 cannot be named in the manifest").arg(it.key());
            return false;
        }
        text += it.value().toHex() + "  " + it.key().toUtf8() + '\n';
    }
    QFile file(updateFolder + QLatin1Char('/') + QLatin1String(kManifestFileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush()) {
        *error = QStringLiteral("the manifest cannot be written: %1").arg(file.errorString());
        return false;
    }
    return true;
}

bool readManifest(const QString &updateFolder, QMap<QString, QByteArray> *sha256, QString *error)
{
    QFile file(updateFolder + QLatin1Char('/') + QLatin1String(kManifestFileName));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("the manifest cannot be read: %1").arg(file.errorString());
        return false;
    }
    const QByteArray text = file.read(kMaxManifestBytes + 1);
    if (text.size() > kMaxManifestBytes) {
        *error = QStringLiteral("the manifest is too large");
        return false;
    }
    sha256->clear();
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        if (line.isEmpty() && i == lines.size() - 1)
            break;
        const QByteArray hex = line.left(64);
        const QString path = QString::fromUtf8(line.mid(66));
        const QByteArray digest = QByteArray::fromHex(hex);
        if (line.size() < 67 || line.mid(64, 2) != "  " || digest.size() != 32 || digest.toHex() != hex.toLower()
            || !isSafeRelativePath(path) || sha256->contains(path)) {
            *error = QStringLiteral("line %1 of the manifest is not a digest and a file's path").arg(i + 1);
            return false;
        }
        sha256->insert(path, digest);
    }
    if (sha256->isEmpty()) {
        *error = QStringLiteral("the manifest names no file");
        return false;
    }
    return true;
}

QString destinationOf(const QString &relativePath, const QString &programFolder, const QString &filesFolder)
{
    const bool inSubfolder = relativePath.contains(QLatin1Char('/'));
    return (inSubfolder ? filesFolder : programFolder) + QLatin1Char('/') + relativePath;
}

bool replaceFiles(const QString &updateFolder, const QMap<QString, QByteArray> &sha256, const QString &programFolder,
                  const QString &filesFolder, QString *error, bool *restoreFailed)
{
    if (restoreFailed)
        *restoreFailed = false;
    std::vector<Step> steps;
    QStringList madeFolders;
    // Every new file beside its destination first; nothing is replaced yet.
    for (auto it = sha256.constBegin(); it != sha256.constEnd(); ++it) {
        if (!isSafeRelativePath(it.key())) {
            *error = QStringLiteral("%1 cannot name a file of the update").arg(it.key());
            restore(steps, madeFolders, error);
            return false;
        }
        Step step;
        step.relative = it.key();
        step.destination = destinationOf(it.key(), programFolder, filesFolder);
        // Folders the program does not have yet are made, and removed again
        // should the update fail.
        QStringList missing;
        for (QString folder = QFileInfo(step.destination).path(); !QFileInfo::exists(folder);
             folder = QFileInfo(folder).path())
            missing.prepend(folder);
        for (const QString &folder : qAsConst(missing)) {
            if (::mkdir(native(folder).constData(), 0755) != 0) {
                *error = QStringLiteral("the folder %1 cannot be made: %2").arg(folder, systemError(errno));
                restore(steps, madeFolders, error);
                return false;
            }
            madeFolders.append(folder);
        }
        const bool staged = stage(updateFolder + QLatin1Char('/') + it.key(), it.value(), &step, error);
        steps.push_back(step);
        if (!staged) {
            restore(steps, madeFolders, error);
            return false;
        }
    }
    // Then each takes its destination's name; the file it replaces stays
    // under a second name until every one has.
    for (Step &step : steps) {
        bool placed = keepOld(&step, error);
        if (placed && ::rename(native(step.staged).constData(), native(step.destination).constData()) != 0) {
            *error = QStringLiteral("%1 cannot be put in place: %2").arg(step.destination, systemError(errno));
            placed = false;
        }
        if (!placed) {
            const bool whole = restore(steps, madeFolders, error);
            if (restoreFailed)
                *restoreFailed = !whole;
            return false;
        }
        step.committed = true;
        step.staged.clear();
    }
    QStringList folders;
    for (Step &step : steps) {
        if (!step.backup.isEmpty())
            ::unlink(native(step.backup).constData());
        const QString folder = QFileInfo(step.destination).path();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    for (const QString &folder : qAsConst(folders))
        syncFolder(folder);
    return true;
}

} // namespace filesReplacement
