#pragma once
// What the pages draw with that the program's settings choose: the theme's
// colour set, the fonts built from its font family, the language and the
// edition. The pages take them here and need not know where the settings
// live.

#include <QFont>
#include <QString>

#include "themeColorInfo.h"

namespace AppLook {

// The colour set of the theme in use (its translucent colours opaque while
// no background picture is shown).
themeColorInfo colors();

// The theme's fonts: bold captions, normal text, and the fixed font that
// stands in for both while the theme's family is not installed.
enum FontRole { BoldFont = 0, NormalFont = 1, FixedFont = 2 };
QFont font(FontRole role);

// The language chosen in the settings (index of the language list).
int language();

// The edition the default settings name ("8_EDN020" …); some editions word
// or show a few things their own way.
QString edition();

} // namespace AppLook
