/*
 * Picks the start folder for file dialogs, and takes relative paths out of the process's XDG
 * variables in two passes: single folders first, then the colon-separated lists.
 */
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

QStringList ignoreRelativeXdgFolders()
{
    QStringList ignored;
    for (const char *name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        const QByteArray value = qgetenv(name);
        // A relative value such as "conf" is removed whole; an empty one counts as unset and is
        // not reported.
        if (value.isEmpty() || value.startsWith('/'))
            continue;
        qunsetenv(name);
        ignored << QStringLiteral("%1=%2 is not an absolute path and is ignored")
                       .arg(QLatin1String(name), QString::fromLocal8Bit(value));
    }
    for (const char *name : {"XDG_CONFIG_DIRS", "XDG_DATA_DIRS"}) {
        const QByteArray value = qgetenv(name);
        if (value.isEmpty())
            continue;
        QList<QByteArray> kept;
        QStringList dropped;
        // The list "/etc/xdg:conf:/opt/xdg" becomes "/etc/xdg:/opt/xdg". Empty entries are not
        // reported, and a list with no relative entry stays as it was.
        for (const QByteArray &entry : value.split(':')) {
            if (entry.startsWith('/'))
                kept << entry;
            else if (!entry.isEmpty())
                dropped << QString::fromLocal8Bit(entry);
        }
        if (dropped.isEmpty())
            continue;
        // With no entry left the variable is unset, so that readers use their default list.
        if (kept.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, kept.join(':'));
        ignored << QStringLiteral("%1: the entries that are not absolute paths are ignored: %2")
                       .arg(QLatin1String(name), dropped.join(QStringLiteral(", ")));
    }
    return ignored;
}
