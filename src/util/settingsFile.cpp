/*
 * Saves a QSettings object and checks the result by reading the file back. syncSettingsFile
 * removes a symbolic link from the path, keeps the old bytes, lets QSettings write, then looks for
 * each key in the new text. Keys are compared in their escaped INI form, so iniKey must spell
 * names just as QSettings does, or a good save would count as failed and be undone.
 * storeSettingText takes the same way when the text differs.
 */
#include "util/settingsFile.h"

#include "util/saveFile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSettings>

#include <sys/stat.h>

namespace {

// Larger settings files are not the program's.
constexpr qint64 kMaxSettingsBytes = 1 << 20;

// Reads at most kMaxSettingsBytes; *exists tells a missing file from one that gave no bytes.
QByteArray readSmallFile(const QString &path, bool *exists)
{
    const QFileInfo info(path);
    *exists = info.isFile();
    QFile file(path);
    if (!*exists || info.size() > kMaxSettingsBytes || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(kMaxSettingsBytes);
}

// A key or section name as QSettings writes it into an INI file.
QByteArray iniKey(const QString &key)
{
    // Works on UTF-16 units: "a b" becomes "a%20b", U+00E9 "%E9" and U+20AC "%U20AC"; a slash
    // inside a name becomes a backslash.
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const QChar c : key) {
        const ushort ch = c.unicode();
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
                   || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += hex[ch / 16];
            out += hex[ch % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(ch >> shift) & 0xF];
        }
    }
    return out;
}

// The keys of each section of an INI file's text.
QHash<QByteArray, QSet<QByteArray>> iniKeys(const QByteArray &text)
{
    QHash<QByteArray, QSet<QByteArray>> keys;
    QByteArray section = "General";
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        // An equals sign within a name is escaped as %3D, so the first one on the line ends the
        // name.
        const int equals = line.indexOf('=');
        if (equals > 0)
            keys[section].insert(line.left(equals).trimmed());
    }
    return keys;
}

// Returns the first key whose name is absent from the text, or a null string when all are there;
// values are not compared. The first slash divides section from name: "a/b/c" is looked up as
// "b\c" in [a], a key without a slash in [General].
QString missingKey(QSettings &settings, const QByteArray &written)
{
    const QHash<QByteArray, QSet<QByteArray>> keys = iniKeys(written);
    const QStringList all = settings.allKeys();
    for (const QString &key : all) {
        const int slash = key.indexOf(QLatin1Char('/'));
        QByteArray section = slash < 0 ? QByteArray("General") : iniKey(key.left(slash));
        // A group of that name would read as the keys without a group.
        if (slash >= 0 && section.toLower() == "general")
            section.prepend('%');
        const QByteArray name = iniKey(slash < 0 ? key : key.mid(slash + 1));
        if (!keys.value(section).contains(name))
            return key;
    }
    return QString();
}

} // namespace

bool syncSettingsFile(QSettings &settings)
{
    const QString path = settings.fileName();
    // The program made this file: a link in its place is not followed (the
    // save would write to whatever it points to), it is replaced by the file.
    struct stat st;
    // lstat looks at the entry itself; stat would report the target and the link would go unseen.
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (!QFile::remove(path)) {
            qDebug().noquote() << "Settings file" << path << "is a symbolic link that cannot be removed: not saved";
            return false;
        }
        qDebug().noquote() << "Settings file" << path
                           << "was a symbolic link: replaced by a file of its own, what it pointed to is left as it is";
    }
    bool existed = false;
    // Must be read before sync(), which replaces the file: these are the bytes put back after an
    // incomplete save.
    const QByteArray before = readSmallFile(path, &existed);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qDebug().noquote() << "Settings file" << path << "cannot be written";
        return false;
    }
    // Only INI text can be parsed here, and without keys there is nothing to look for.
    if (settings.format() != QSettings::IniFormat || settings.allKeys().isEmpty())
        return true;
    bool written = false;
    const QString missing = missingKey(settings, readSmallFile(path, &written));
    if (written && missing.isEmpty())
        return true;
    qDebug().noquote() << "Settings file" << path << "was not written whole (the disk may be full); missing:"
                       << missing;
    if (existed) {
        QString error;
        if (saveFileContent(path, before, &error))
            qDebug().noquote() << "Settings file" << path << ": the previous file is back in place";
        else
            qDebug().noquote() << "Settings file" << path << ": the previous file cannot be put back:" << error;
    } else {
        // No file was there before, so the incomplete one is removed rather than left to be read
        // as settings later.
        QFile::remove(path);
    }
    return false;
}

bool storeSettingText(QSettings &settings, const QString &key, const QString &text)
{
    // An absent key also reads as empty text, so contains() is needed to store an empty text under
    // a new key.
    if (settings.contains(key) && settings.value(key).toString() == text)
        return true;
    settings.setValue(key, text);
    return syncSettingsFile(settings);
}
