#pragma once
// The file name of an export (a profile, a macro). The name it is made from
// is typed by the user or comes from an imported file, so it may hold
// anything: path separators, "..", quotes, control characters, thousands of
// characters.

#include <QString>

namespace exportFiles {

// The longest file name the file systems take, in bytes, its extension
// included.
constexpr int kMaxFileNameBytes = 255;

// The name as one file name in the chosen folder, followed by the extension.
// Separators, control characters and the characters other systems refuse in
// names (< > : " | ? *) become '_'; leading dots and blanks and trailing dots
// and blanks go; what is left is cut, between two characters, so that it
// takes at most kMaxFileNameBytes in UTF-8 with the extension. A name left
// empty gives the fallback.
QString fileName(const QString &name, const QString &fallback, const QString &extension = QStringLiteral(".xml"));

} // namespace exportFiles
