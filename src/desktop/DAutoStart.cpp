#include "desktop/DAutoStart.h"

#include "util/saveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

bool isUsableName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*$"));
    return plain.match(name).hasMatch();
}

// A value of a string key: the four characters the format escapes.
QString escapeStringValue(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

QString DAutoStart::entryFilePath(const QString &programName)
{
    if (!isUsableName(programName))
        return QString();
    // GenericConfigLocation is $XDG_CONFIG_HOME, or ~/.config without it.
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return configHome + QStringLiteral("/autostart/") + programName + QStringLiteral(".desktop");
}

QString DAutoStart::quoteExecArgument(const QString &argument)
{
    // Inside double quotes, '"', '`', '$' and '\' take a backslash; a
    // literal '%' is written "%%" so that it is not read as a field code.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        switch (c.unicode()) {
        case '"':
        case '`':
        case '$':
        case '\\':
            quoted += QLatin1Char('\\');
            quoted += c;
            break;
        case '%': quoted += QLatin1String("%%"); break;
        default: quoted += c;
        }
    }
    quoted += QLatin1Char('"');
    // The quoting rules apply after the value has been unescaped as a
    // string, so the backslashes are escaped once more.
    return escapeStringValue(quoted);
}

QByteArray DAutoStart::entryContent(const QString &programName, const QString &programPath, const QString &shownName)
{
    QString text;
    text += QLatin1String("[Desktop Entry]\n");
    text += QLatin1String("Type=Application\n");
    text +=
        QLatin1String("Name=") + escapeStringValue(shownName.isEmpty() ? programName : shownName) + QLatin1Char('\n');
    text += QLatin1String("Icon=") + QLatin1String(iconName()) + QLatin1Char('\n');
    text += QLatin1String("Exec=") + quoteExecArgument(programPath) + QLatin1Char(' ')
            + QLatin1String(startArgument()) + QLatin1Char('\n');
    text += QLatin1String("Terminal=false\n");
    text += QLatin1String("X-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

bool DAutoStart::enable(const QString &programName, const QString &programPath, const QString &shownName,
                        QString *error)
{
    const QString path = entryFilePath(programName);
    if (path.isEmpty()) {
        *error = QStringLiteral("the program name \"%1\" cannot name an autostart entry").arg(programName);
        return false;
    }
    if (!QFileInfo(programPath).isAbsolute()) {
        *error = QStringLiteral("the program path \"%1\" is not absolute").arg(programPath);
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create the folder %1").arg(folder);
        return false;
    }
    // A save that a kill cut short leaves its temporary file beside the
    // entry; only this program writes there.
    removeStaleSaveFiles(folder, QFileInfo(path).fileName());
    return saveFileContent(path, entryContent(programName, programPath, shownName), error);
}

bool DAutoStart::disable(const QString &programName, QString *error)
{
    const QString path = entryFilePath(programName);
    if (path.isEmpty()) {
        *error = QStringLiteral("the program name \"%1\" cannot name an autostart entry").arg(programName);
        return false;
    }
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.remove()) {
        *error = QStringLiteral("cannot remove %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
