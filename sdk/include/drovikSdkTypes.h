#pragma once
// Records shared by several parts of the SDK.

#include <cstdint>

// One lighting configuration of the keyboard (kind 0) or the side light
// strip (kind 1): fourteen ints passed and stored by value. The XML store
// keeps one per profile, light kind and effect code; the effect engine
// takes the same record.
struct colorInfoData {
    int lightKind;   // 0 keyboard light, 1 side light (2: a third light kind)
    int modeCode;    // effect code
    int brightness;  // slider position + 1
    int speed;       // slider position + 1
    int color1R;
    int color1G;
    int color1B;
    int color2R;
    int color2G;
    int color2B;
    int direction;   // 0 right ... 7 anticlockwise
    int fullColor;   // 1 multicolour, 0 the effect uses the colours
    int extraValue1; // a device value, sent back in the light-mode report
    int extraValue2; // stored and passed on, never sent
};
static_assert(sizeof(colorInfoData) == 14 * sizeof(int), "colorInfoData is 14 ints");
