#include "ui/widgets/appLook.h"

#include "DDataManager.h"

namespace AppLook {

themeColorInfo colors()
{
    return DDataManager::instance()->getThemeColorInfo();
}

QFont font(FontRole role)
{
    return DDataManager::instance()->getAppFont(int(role));
}

int language()
{
    return DDataManager::instance()->getLanguageIndex();
}

QString edition()
{
    return DDataManager::instance()->getAppId();
}

} // namespace AppLook
