#pragma once
// The light effect engine's records: a frame's cells, the colours and the
// interactive effects' state it reports, and the source of its time. Code
// that only holds or reads these includes this header; code that runs the
// engine includes drovikSdkLight.h.

#include <QtGlobal>

// One LED cell of a light frame.
//  [0..2] red, green, blue of the cell's effect colour, 0..255
//  [3..5] a second colour (the side collision effect)
//  [6]    intensity 0..255: blend weight of the colour rules
//  [7]    ramp direction (music frames)
//  [8]    stage: 1..9 while an event (a press, a pulse) lights the cell
//  [9]    level (speed respond, hardware sensing, music)
//  [10]   cell (0, 0) of a key frame: 1 = an auto ripple started this step
struct lightCellInfo
{
    int value[11];
};
static_assert(sizeof(lightCellInfo) == 11 * sizeof(int), "lightCellInfo is 11 ints");

constexpr int DROVIK_LIGHT_ROWS = 6;
constexpr int DROVIK_LIGHT_COLUMNS = 22;
constexpr int DROVIK_LIGHT_KEY_CELLS = DROVIK_LIGHT_ROWS * DROVIK_LIGHT_COLUMNS;
constexpr int DROVIK_LIGHT_SIDE_CELLS = 60;

struct lightColorRGB
{
    int r;
    int g;
    int b;
};

// The state of the running auto-ripple effect: grid row and column of the
// newest ripple, and its colour.
struct lightAutoRippleConfig
{
    int value[5];
};

// The state of the running side collision effect: position of the left and
// of the right pulse (LED index), the step within the run, the LED count and
// the number of runs so far (modulo 256).
struct lightSideCollisionConfig
{
    unsigned char value[5];
};

typedef void (*lightFrameCallback)(const lightCellInfo *firstCell);

namespace drovik {
namespace light {

// Where the effect engine takes the time and chance from.
class TimeSource
{
public:
    virtual ~TimeSource() = default;
    // Milliseconds since the epoch.
    virtual qint64 nowMs() = 0;
    // The next number of a random sequence.
    virtual quint32 nextRandom() = 0;
};

} // namespace light
} // namespace drovik
