#pragma once
// Which keys of a keyboard's profiles are bound to an advanced key: the
// editor warns before it deletes an advanced key that keys still use.

#include <QString>

namespace seniorKey {

// Keys bound to advanced key `id` in every profile of both layers of the
// keyboard whose profile files lie in deviceDir (appProfile_Default.xml and
// appProfile_FN.xml). Files that do not exist count nothing.
int boundKeyCount(const QString &deviceDir, int id);

} // namespace seniorKey
