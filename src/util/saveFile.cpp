#include "util/saveFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

bool saveFileContent(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    const bool written = file.write(data) == data.size() && file.flush();
    // A network or quota-bound file system may report the failure only now.
    const bool synced = written && (::fsync(file.handle()) == 0 || errno == EINVAL);
    if (!written || !synced) {
        *error = QStringLiteral("cannot write %1: %2")
                     .arg(path, written ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString());
        file.cancelWriting(); // the temporary file goes with the QSaveFile
        return false;
    }
    if (!file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

int removeStaleSaveFiles(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int removed = 0;
    for (const QString &name : names) {
        if (name.size() != fileName.size() + 7 || !name.startsWith(fileName + QLatin1Char('.')))
            continue;
        const QString suffix = name.mid(fileName.size() + 1);
        bool plain = true;
        for (const QChar c : suffix)
            plain = plain && c.unicode() < 128 && c.isLetterOrNumber();
        struct stat st;
        const QByteArray native = QFile::encodeName(dir.filePath(name));
        if (!plain || ::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}
