/*
 * Saves through replaceFile with its default options, and clears the leftovers of interrupted
 * saves, recognised by name and file type alone.
 */
#include "util/saveFile.h"

#include "drovikSdkFileIo.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

bool saveFileContent(const QString &path, const QByteArray &data, QString *error)
{
    return drovik::io::replaceFile(path, data, drovik::io::ReplaceOptions(), error);
}

int removeStaleSaveFiles(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int removed = 0;
    for (const QString &name : names) {
        // The 7 is the dot plus six characters: for "a.xml" (5) a name such as "a.xml.Xy12Zq" (12)
        // passes.
        if (name.size() != fileName.size() + 7 || !name.startsWith(fileName + QLatin1Char('.')))
            continue;
        const QString suffix = name.mid(fileName.size() + 1);
        bool plain = true;
        for (const QChar c : suffix)
            plain = plain && c.unicode() < 128 && c.isLetterOrNumber();
        // QDir::Files also lists links to files; lstat looks at the entry itself, so a link is
        // left alone.
        struct stat st;
        const QByteArray native = QFile::encodeName(dir.filePath(name));
        if (!plain || ::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}
