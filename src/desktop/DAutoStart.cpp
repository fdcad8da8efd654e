#include "desktop/DAutoStart.h"

#include "util/saveFile.h"

#include "drovikSdkFileIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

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

// An entry is the program's when its lines are the ones the program writes,
// whatever program path and shown name they hold.
bool isProgramEntry(const QString &programName, const QByteArray &content)
{
    const QList<QByteArray> ours =
        DAutoStart::entryContent(programName, QStringLiteral("/p"), QStringLiteral("n")).split('\n');
    const QList<QByteArray> lines = content.split('\n');
    if (lines.size() != ours.size())
        return false;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        if (ours.at(i).startsWith("Name=")) {
            if (!line.startsWith("Name="))
                return false;
        } else if (ours.at(i).startsWith("Exec=")) {
            if (!line.startsWith("Exec=\"") || !line.endsWith(QByteArray("\" ") + DAutoStart::startArgument()))
                return false;
        } else if (line != ours.at(i)) {
            return false;
        }
    }
    return true;
}

// Whether the session starts an entry: not when its main group hides it or
// turns it off.
bool entryStarts(const QByteArray &content)
{
    bool inMainGroup = false;
    for (QByteArray line : content.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const int equals = line.indexOf('=');
        if (!inMainGroup || equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return false;
    }
    return true;
}

} // namespace

DAutoStart::EntryState DAutoStart::entryState(const QString &programName)
{
    const QString path = entryFilePath(programName);
    struct stat st;
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return EntryState::Missing;
    // The session reads it through a link; the program writes none.
    QByteArray content;
    QString error;
    if (drovik::io::readRegularFile(path, 64 * 1024, &content, &error) != drovik::io::ReadStatus::Ok)
        return EntryState::UserOff;
    if (S_ISREG(st.st_mode) && isProgramEntry(programName, content))
        return EntryState::Program;
    return entryStarts(content) ? EntryState::UserStarts : EntryState::UserOff;
}

QString DAutoStart::entryStateText(EntryState state)
{
    switch (state) {
    case EntryState::Missing:
        return QStringLiteral("no entry");
    case EntryState::Program:
        return QStringLiteral("the program's entry");
    case EntryState::UserStarts:
        return QStringLiteral("an entry of the user's own that starts the program");
    case EntryState::UserOff:
        return QStringLiteral("an entry of the user's own that does not start the program");
    }
    return QString();
}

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
    return drovik::io::replaceFile(path, entryContent(programName, programPath, shownName),
                                   drovik::io::ReplaceOptions(), error);
}

bool DAutoStart::disable(const QString &programName, QString *error)
{
    const QString path = entryFilePath(programName);
    if (path.isEmpty()) {
        *error = QStringLiteral("the program name \"%1\" cannot name an autostart entry").arg(programName);
        return false;
    }
    // The entry itself goes, a link too (never its target).
    const QByteArray native = QFile::encodeName(path);
    if (::unlink(native.constData()) != 0 && errno != ENOENT) {
        *error = QStringLiteral("cannot remove %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}
