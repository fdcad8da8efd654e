#pragma once
// The light modes that one light kind of the open keyboard supports, as the
// keyboard lists them (reply 0x0a for the keys, 0x02 for the side light):
// the effect codes in the order reported, and the number of speed and
// brightness steps. An empty side-light list means the keyboard has no side
// light.

#include <QList>

struct lightModeSupportInfo
{
    QList<int> modeCodes;
    int speedLevelCount = 0;
    int brightnessLevelCount = 0;

    bool operator==(const lightModeSupportInfo &other) const
    {
        return modeCodes == other.modeCodes && speedLevelCount == other.speedLevelCount
               && brightnessLevelCount == other.brightnessLevelCount;
    }
    bool operator!=(const lightModeSupportInfo &other) const { return !(*this == other); }
};

// Both light kinds of one keyboard.
struct lightModeSupportInfoAll
{
    lightModeSupportInfo keys;
    lightModeSupportInfo sideLight;
};
