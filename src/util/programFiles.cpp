/*
 * Finds the folder of the program's data files by testing which candidate folders exist, and
 * builds paths below it.
 */
#include "util/programFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace programFiles {

namespace {
const char *const kOwnFolders[] = {"translation", "images"};
}

QString folderFor(const QString &programDir)
{
    const QDir beside(programDir);
    for (const char *name : kOwnFolders) {
        if (QFileInfo(beside.filePath(QLatin1String(name))).isDir())
            return QDir::cleanPath(programDir);
    }
    // For "/usr/bin" this gives "/usr/share/tavrin"; cleanPath resolves the ".." as text, without
    // following links.
    const QString shared = QDir::cleanPath(beside.filePath(QStringLiteral("../share/tavrin")));
    if (QFileInfo(shared).isDir())
        return shared;
    return QDir::cleanPath(programDir);
}

// Needs the QCoreApplication to exist at the first call; a folder that appears later is not
// noticed.
QString folder()
{
    // Every picture path goes through here: the folders are looked at once.
    static const QString found = folderFor(QCoreApplication::applicationDirPath());
    return found;
}

QString path(const QString &relative)
{
    return folder() + QLatin1Char('/') + relative;
}

} // namespace programFiles
