#pragma once
// Names of the files a profile is exported to. A profile's name is typed by
// the user or comes from an imported file, so it may hold anything: path
// separators, "..", quotes, control characters, thousands of characters.

#include <QString>

namespace profileFiles {

// The longest file name the file systems take, in bytes.
constexpr int kMaxFileNameBytes = 255;

// The file name a profile is exported to: its name as one file name in the
// chosen folder, followed by ".xml". Separators, control characters and the
// characters other systems refuse in names (< > : " | ? *) become '_';
// leading dots and blanks and trailing dots and blanks go; what is left is
// cut to fit kMaxFileNameBytes without splitting a character. A name left
// empty gives "Profile" and the profile's index.
QString exportFileName(const QString &profileName, int profileIndex);

} // namespace profileFiles
