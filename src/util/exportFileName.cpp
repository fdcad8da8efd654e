/*
 * Turns free text into one file name: unwanted characters are replaced, both ends trimmed, the
 * rest cut to the byte limit and its end trimmed again. The cut has to follow the replacing,
 * because it relies on every surrogate being paired by then.
 */
#include "util/exportFileName.h"

namespace exportFiles {

namespace {

bool refusedInNames(QChar c)
{
    static const QString refused = QStringLiteral("/\\<>:\"|?*");
    const QChar::Category category = c.category();
    // Format characters such as U+202E, the right-to-left override, are invisible and can make a
    // name look different from what it is.
    return c.unicode() < 0x20 || c.unicode() == 0x7F || category == QChar::Other_Control || refused.contains(c)
        || category == QChar::Other_Format || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

bool dotOrBlank(QChar c)
{
    return c == QLatin1Char('.') || c.isSpace();
}

int utf8Bytes(uint codePoint)
{
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

} // namespace

QString fileName(const QString &name, const QString &fallback, const QString &extension)
{
    // Whole characters only: a surrogate without its partner becomes '_'
    // as well.
    QString made;
    made.reserve(name.size());
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            made += c;
            made += name.at(++i);
        } else {
            made += refusedInNames(c) || c.isSurrogate() ? QLatin1Char('_') : c;
        }
    }

    // No hidden files, no "." or "..", nothing other systems cut off.
    int first = 0;
    while (first < made.size() && dotOrBlank(made.at(first)))
        ++first;
    int last = made.size();
    while (last > first && dotOrBlank(made.at(last - 1)))
        --last;
    made = made.mid(first, last - first);

    // With ".xml" 251 bytes are left: of 200 letters "é" at 2 bytes each, 125 are kept (250
    // bytes), as the next would reach 252.
    const int room = kMaxFileNameBytes - extension.toUtf8().size();
    int bytes = 0;
    int kept = 0;
    while (kept < made.size()) {
        // The first loop left only whole pairs and trimming removes no surrogates, so kept + 1 is
        // in range here.
        const bool pair = made.at(kept).isHighSurrogate();
        const uint codePoint =
            pair ? QChar::surrogateToUcs4(made.at(kept), made.at(kept + 1)) : made.at(kept).unicode();
        bytes += utf8Bytes(codePoint);
        if (bytes > room)
            break;
        kept += pair ? 2 : 1;
    }
    made.truncate(kept);
    // A cut may leave a trailing dot or blank.
    while (!made.isEmpty() && dotOrBlank(made.at(made.size() - 1)))
        made.chop(1);

    // The fallback is neither cleaned nor cut, so the caller must pass one that fits.
    return (made.isEmpty() ? fallback : made) + extension;
}

} // namespace exportFiles
