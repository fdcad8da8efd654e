/*
 * Converts text and numbers at the edge of the store. Byte strings come in through decode, which
 * picks one encoding for the whole string, and numbers through parseInt, which the other two
 * number parsers build on. Text goes back out as UTF-8, and isXmlText decides what may be stored
 * at all.
 */
#include "XmlStoreText.h"

#include <QFile>
#include <QTextCodec>

Q_LOGGING_CATEGORY(lcDrovikXml, "drovik.xml")

namespace DrovikXml {

namespace {

QString decode(const char *text, std::size_t length)
{
    if (!text || length == 0)
        return QString();
    QTextCodec *utf8 = QTextCodec::codecForMib(106);
    // invalidChars counts malformed input and remainingChars the bytes of a sequence cut off at
    // the end. Either one makes the whole text Latin-1: the single byte E9 is an unfinished
    // sequence, so it is read as é.
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QString decoded = utf8->toUnicode(text, int(length), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return decoded;
    return QString::fromLatin1(text, int(length));
}

} // namespace

QString argText(const char *text)
{
    return text ? decode(text, std::strlen(text)) : QString();
}

QString argText(const char *text, std::size_t maxBytes)
{
    return text ? decode(text, ::strnlen(text, maxBytes)) : QString();
}

QString argPath(const char *path)
{
    return path ? QFile::decodeName(QByteArray(path)) : QString();
}

// The output is written only on success, so a caller's earlier value survives a refused text.
bool parseInt(const QString &text, int min, int max, int *out)
{
    const int length = text.size();
    int pos = 0;
    bool negative = false;
    if (pos < length && text.at(pos) == QLatin1Char('-')) {
        negative = true;
        ++pos;
    }
    if (pos == length)
        return false;
    qint64 value = 0;
    for (; pos < length; ++pos) {
        const ushort c = text.at(pos).unicode();
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        // Checked after each digit, so that a long run of digits is refused before the 64-bit
        // value can overflow.
        if (value > qint64(1) << 32)
            return false;
    }
    if (negative)
        value = -value;
    if (value < min || value > max)
        return false;
    *out = int(value);
    return true;
}

bool parseWholeNumber(const QString &text, int min, int max, int *out)
{
    int value = 0;
    // Comparing with the number written back catches other spellings: "007" parses as 7, but "7"
    // differs from "007".
    if (!parseInt(text, min, max, &value) || text != QString::number(value))
        return false;
    *out = value;
    return true;
}

bool parseIntArg(const char *text, int min, int max, int *out)
{
    if (!text)
        return false;
    // Looks at no more than 33 bytes, enough to tell that a text exceeds 32 without searching for
    // its end.
    const std::size_t length = ::strnlen(text, 33);
    if (length > 32)
        return false;
    return parseInt(QString::fromLatin1(text, int(length)), min, max, out);
}

void copyToField(char *field, std::size_t fieldSize, const QString &text)
{
    if (fieldSize == 0)
        return;
    const QByteArray bytes = text.toUtf8();
    // One byte is kept for the NUL. For "abé" (61 62 C3 A9) in a 4-byte field, length starts at 3;
    // the byte there, A9, is a continuation byte, so length drops to 2 and "ab" is stored.
    std::size_t length = std::min<std::size_t>(std::size_t(bytes.size()), fieldSize - 1);
    // Step back over continuation bytes so that no character is cut.
    if (length < std::size_t(bytes.size())) {
        while (length > 0 && (uchar(bytes.at(int(length))) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(field, bytes.constData(), length);
    std::memset(field + length, 0, fieldSize - length);
}

bool isXmlText(const QString &text)
{
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const ushort c = text.at(i).unicode();
        if (c < 0x20) {
            if (c != 0x09 && c != 0x0A && c != 0x0D)
                return false;
        } else if (c >= 0xD800 && c <= 0xDBFF) {
            // A high surrogate needs its low half right after it. Both are then stepped over,
            // since the low half on its own would be refused below.
            if (i + 1 >= length || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if ((c >= 0xDC00 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) {
            return false;
        }
    }
    return true;
}

QString textProblem(const QString &text, const char *what)
{
    if (!isXmlText(text))
        return QStringLiteral("%1 holds control characters").arg(QLatin1String(what));
    return QString();
}

std::string toStdString(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace DrovikXml
