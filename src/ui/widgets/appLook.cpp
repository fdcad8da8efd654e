/*
 * Answers each look query by asking the DDataManager singleton anew; nothing is cached here.
 */
#include "ui/widgets/appLook.h"

#include "DDataManager.h"

namespace AppLook {

namespace {
// Where the program keeps its settings.
const DDataManager &settings()
{
    return *DDataManager::instance();
}
} // namespace

themeColorInfo colors()
{
    return settings().getThemeColorInfo();
}

QFont font(FontRole role)
{
    // The role's number is the index, so FontRole's values must match what getAppFont takes.
    return settings().getAppFont(int(role));
}

int language()
{
    return settings().getLanguageIndex();
}

QString edition()
{
    return settings().getAppId();
}

} // namespace AppLook
