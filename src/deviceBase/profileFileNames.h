#pragma once
// Names of the files a profile is exported to: the export file names of
// util/exportFileName with the profile's fallback.

#include "util/exportFileName.h"

namespace profileFiles {

constexpr int kMaxFileNameBytes = exportFiles::kMaxFileNameBytes;

// The file name a profile is exported to: its name as one file name in the
// chosen folder, followed by ".xml" (exportFiles::fileName). A name left
// empty gives "Profile" and the profile's index.
inline QString exportFileName(const QString &profileName, int profileIndex)
{
    return exportFiles::fileName(profileName, QStringLiteral("Profile%1").arg(profileIndex));
}

} // namespace profileFiles
