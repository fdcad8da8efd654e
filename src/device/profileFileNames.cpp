/*
 * Turns an arbitrary profile name into a single file name by replacing refused characters,
 * trimming the ends, cutting to the byte limit and adding the extension. Different profiles can
 * get the same result: "a/b" and "a:b" both give "a_b.xml".
 */
#include "device/profileFileNames.h"

#include <QFile>

namespace profileFiles {

namespace {

bool refusedInNames(QChar c)
{
    static const QString refused = QStringLiteral("/\\<>:\"|?*");
    // Format characters include invisible ones such as direction overrides, which can make a name
    // look different from what it is.
    return c.unicode() < 0x20 || c.unicode() == 0x7F || refused.contains(c) || c.category() == QChar::Other_Format
           || c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph;
}

} // namespace

QString exportFileName(const QString &profileName, int profileIndex)
{
    static const QString extension = QStringLiteral(".xml");
    QString name;
    name.reserve(profileName.size());
    for (const QChar c : profileName)
        name += refusedInNames(c) ? QLatin1Char('_') : c;

    // No hidden files, no "." or "..", nothing other systems cut off.
    int first = 0;
    while (first < name.size() && (name.at(first) == QLatin1Char('.') || name.at(first).isSpace()))
        ++first;
    int last = name.size();
    while (last > first && (name.at(last - 1) == QLatin1Char('.') || name.at(last - 1).isSpace()))
        --last;
    name = name.mid(first, last - first);

    const int room = kMaxFileNameBytes - int(QFile::encodeName(extension).size());
    // Every character takes a byte at least.
    if (name.size() > room) {
        // This cheap cut comes first because the loop below encodes the whole name again on every
        // pass.
        name.truncate(room);
        if (name.at(name.size() - 1).isHighSurrogate())
            name.chop(1);
    }
    // The limit counts bytes, not characters: with 251 bytes of room and UTF-8, a long run of "é"
    // ends at 125 characters, 250 bytes.
    while (!name.isEmpty() && QFile::encodeName(name).size() > room) {
        name.chop(1);
        // Never half a surrogate pair.
        if (!name.isEmpty() && name.at(name.size() - 1).isHighSurrogate())
            name.chop(1);
    }
    // A cut may leave a trailing dot or blank.
    while (!name.isEmpty() && (name.endsWith(QLatin1Char('.')) || name.at(name.size() - 1).isSpace()))
        name.chop(1);

    // Reached by a name such as "...", which the trimming empties; index 2 then gives
    // "Profile2.xml".
    if (name.isEmpty())
        name = QStringLiteral("Profile%1").arg(profileIndex);
    return name + extension;
}

} // namespace profileFiles
