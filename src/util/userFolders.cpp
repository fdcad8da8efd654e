#include "util/userFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString fileDialogStartFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return QDir::homePath();
}
