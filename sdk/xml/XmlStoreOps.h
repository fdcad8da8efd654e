#pragma once
// Helpers shared by the store functions: argument checks and profile-scoped
// reads and writes.

#include "XmlStoreCache.h"
#include "XmlStoreModel.h"

#include <functional>

namespace DrovikXml {

// Parse a profile index argument; logs and returns false when it is not one.
bool profileIndexArg(const char *text, const char *operation, const char *path, int *index);

// Log a refused call; refuse() gives false, failure() gives -1.
bool refuse(const char *operation, const char *path, const QString &reason);
inline int failure(const char *operation, const char *path, const QString &reason)
{
    refuse(operation, path, reason);
    return -1;
}
// 0 or -1 for a bool result.
inline int status(bool ok)
{
    return ok ? 0 : -1;
}

// Run read on profile profileIndex of path; false (logged) when the file
// cannot be read or has no such profile.
bool readProfileOf(const char *path, const char *operation, const char *profileIndex,
                   const std::function<void(const Profile &)> &read);

// Change profile profileIndex of path and write the file; change returns
// an empty string to go ahead or the reason for refusing.
bool changeProfileOf(const char *path, const char *operation, const char *profileIndex,
                     const std::function<QString(Profile &)> &change);

// The keyboard model a store file belongs to: the name of the folder that
// holds the device's serial-number folder (a game-pad mode folder below the
// serial-number folder is passed over).
QString keyboardModelOf(const QString &storePath);

// Read profile index of an exported profile file, checking every field.
// False with error set when the file is not an exported profile, has no
// such profile, or anything in that profile is invalid.
bool readExportedProfile(const QByteArray &data, int index, Profile *profile, QString *model,
                         QString *error);

} // namespace DrovikXml
