#pragma once
// Version texts such as "V_2.06.01", compared number by number.

#include <QString>

namespace versionText {

// -1, 0 or 1 as a is older than, the same as or newer than b, comparing
// their numbers in order (a missing number counts as 0). Texts without any
// number compare as texts, ignoring letter case.
int compare(const QString &a, const QString &b);

} // namespace versionText
