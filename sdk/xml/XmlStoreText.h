#pragma once
// Conversions between the store's C arguments and records and Qt text:
// decoding of byte-string arguments, strict decimal numbers, bounded copies
// into fixed-size fields, and the check that a text can be written to XML.

#include <QLoggingCategory>
#include <QString>

#include <cstring>
#include <string>

Q_DECLARE_LOGGING_CATEGORY(lcDrovikXml)

namespace DrovikXml {

// A NUL-terminated argument as text: UTF-8, or Latin-1 when the bytes are
// not valid UTF-8. A null pointer gives an empty text.
QString argText(const char *text);
QString argText(const char *text, std::size_t maxBytes);

// A path argument (UTF-8; the local 8-bit encoding on Linux).
QString argPath(const char *path);

// Strict decimal integer: optional '-', one or more digits, nothing else,
// within [min, max].
bool parseInt(const QString &text, int min, int max, int *out);
// As parseInt, and written as the store writes numbers: no leading zero
// and no "-0" (what an import takes).
bool parseWholeNumber(const QString &text, int min, int max, int *out);
bool parseIntArg(const char *text, int min, int max, int *out);

// Copy text into a fixed field of fieldSize bytes: at most fieldSize - 1
// bytes of UTF-8, never a partial character, NUL-terminated, rest zeroed.
void copyToField(char *field, std::size_t fieldSize, const QString &text);
template <std::size_t N>
inline void copyToField(char (&field)[N], const QString &text)
{
    copyToField(field, N, text);
}

// The text of a fixed field that may lack its terminating NUL.
template <std::size_t N>
inline QString fieldText(const char (&field)[N])
{
    return argText(field, N);
}

// True when every character of text may appear in an XML 1.0 document.
bool isXmlText(const QString &text);

// Why text cannot be stored in an attribute, or an empty string.
QString textProblem(const QString &text, const char *what);

std::string toStdString(const QString &text);

} // namespace DrovikXml
