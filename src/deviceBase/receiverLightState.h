#pragma once
// What the light-state report of a keyboard behind its receiver carries
// besides the effects' codes (the receiver takes no colour frames).

#include <QColor>
#include <QList>
#include <QMap>
#include <QtGlobal>

struct ReceiverLightState
{
    quint16 stamp = 0;        // milliseconds since the epoch, modulo 65536
    int keyMode = 0;
    int sideMode = 0;
    bool hasSideLight = false;
    QColor firstKeyColor;     // key (0, 0)
    QColor firstSideColor;    // side LED 0
    // a pending key press: grid row and column, ripple colour; row -1: none
    int pressRow = -1, pressColumn = -1, pressR = 0, pressG = 0, pressB = 0;
    QMap<int, int> speedLevels;
    bool autoRippleStarted = false;
    int autoRipple[5] = {};
    unsigned char sideCollision[5] = {};
    // music: key columns of each bar, and per column level and brightness
    QList<int> musicBarColumns;
    QList<int> musicColumnLevels;
    QList<int> musicColumnBrightness;
};
