#pragma once
// How a cell of a light frame becomes the colour the keyboard view paints
// and PC-synchronous mode streams: one rule per effect code, for the keys
// and for the side light. Free of widgets: the rules read and write arrays.

#include "drovikSdkLightTypes.h"
#include "drovikSdkTypes.h"

#include <QColor>
#include <QMap>

// The applied form of a colorInfoData.
struct lightWorkingInfo
{
    int modeCode = 0;
    int brightness = 0;
    int speedIndex = 0; // speed - 1
    int color1R = 0, color1G = 0, color1B = 0;
    int color2R = 0, color2G = 0, color2B = 0;
    int direction = 0;  // 6 (clockwise) is taken as 0, 7 as 1
    int fullColorValue = 1;
    int extraValue1 = 0;
    int extraValue2 = 0;
    bool isFullColor = false;

    static lightWorkingInfo fromColorInfo(const colorInfoData &info);
};

// Brightness value (1 .. count + 1) to dimming level plus one, and the
// darkening step in percent per level.
struct lightDimming
{
    QMap<int, int> levels;
    int darkerStep = 22;

    // count 0 is taken as 1: value i maps to count + 2 - i, step 160 / count.
    static lightDimming forBrightnessCount(int count);
    // The colour darkened for a brightness value; a value outside the table
    // is taken as the nearest end of it. The alpha is kept.
    QColor apply(const QColor &color, int brightness) const;
};

namespace lightColorRules {

constexpr int kKeyFullAlpha = 180;
constexpr int kSideFullAlpha = 250;

// (a w + (255 - w) b) / 256, truncated.
inline int blend(int a, int b, int weight)
{
    return (a * weight + (255 - weight) * b) / 256;
}

// The effect's own colour of a key, as the SDK gives it.
using MixFunction = lightColorRGB (*)(int row, int column);

// Runs the key rule of the mode over the 6 x 22 cells and writes the 132
// colours; for codes 12 and 102 also the speed-respond levels. False (and
// nothing written) for a code without a key rule.
bool applyKeyRule(int modeCode, const lightCellInfo *cells, const lightWorkingInfo &working,
                  const lightDimming &dimming, MixFunction mix, QColor *colors, QMap<int, int> *speedLevels);

// Runs the side rule of the mode over the first `count` (at most 60) cells.
// False for a code without a side rule.
bool applySideRule(int modeCode, const lightCellInfo *cells, int count, const lightWorkingInfo &working,
                   const lightDimming &dimming, QColor *colors);

} // namespace lightColorRules
