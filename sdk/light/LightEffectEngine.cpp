// The animations. Every effect is a function of the step count s (one step
// per call; the caller's tick interval sets the speed), the grid place
// (row r 0..5, column c 0..21, one key = one unit in both directions), the
// record's colours c1 and c2, its direction and full-colour switch, the key
// presses and the random source. The formulas are written beside each
// effect. hue(h) is the fully saturated colour of hue h degrees at value 255.

#include "light/LightEffectEngine.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace drovik {
namespace light {

namespace {

constexpr int kRows = DROVIK_LIGHT_ROWS;
constexpr int kColumns = DROVIK_LIGHT_COLUMNS;
constexpr double kCentreRow = 2.5;
constexpr double kCentreColumn = 10.5;
constexpr double kPi = 3.14159265358979323846;

// Lifetimes of the events, in steps.
constexpr int kReactiveSteps = 45;
constexpr int kAuroraSteps = 60;
constexpr int kRippleSteps = 50;
constexpr int kCrossSteps = 44;
constexpr int kFireworkSteps = 40;
constexpr int kTwinkleRiseSteps = 10;
constexpr int kTwinkleSteps = 40;
constexpr int kAutoRippleEverySteps = 40;
constexpr int kBreathSteps = 120;
constexpr int kNeonSteps = 180;
constexpr int kSnakeLength = 16;
constexpr int kMaxPresses = 64;
constexpr qint64 kSpeedWindowMs = 1000;

enum KeyMode {
    Static = 0, Breath = 1, Wave = 2, Neon = 3, Radar = 4, Snake = 5, Reactive = 6, Aurora = 7,
    Ripple = 8, Twinkle = 9, Custom = 10, Cross = 11, SpeedRespond = 12, Dpi = 13, AutoRipple = 14,
    Striation = 15, Fireworks = 16, HardwareSensing = 102,
};
enum SideMode { SideStatic = 0, SideBreath = 1, SideWave = 2, SideCollision = 3, SideNeon = 4, SideClose = 5 };

int clampByte(int v)
{
    return std::clamp(v, 0, 255);
}

int positiveModulo(int v, int m)
{
    const int r = v % m;
    return r < 0 ? r + m : r;
}

lightColorRGB hue(int degrees)
{
    const int h = positiveModulo(degrees, 360);
    const int sector = h / 60;
    const int f = (h % 60) * 255 / 60; // rising part of the sector
    switch (sector) {
    case 0: return {255, f, 0};
    case 1: return {255 - f, 255, 0};
    case 2: return {0, 255, f};
    case 3: return {0, 255 - f, 255};
    case 4: return {f, 0, 255};
    default: return {255, 0, 255 - f};
    }
}

lightColorRGB scaled(const lightColorRGB &c, int w)
{
    return {c.r * w / 255, c.g * w / 255, c.b * w / 255};
}

lightColorRGB blended(const lightColorRGB &a, const lightColorRGB &b, int w)
{
    return {(a.r * w + b.r * (255 - w)) / 255, (a.g * w + b.g * (255 - w)) / 255, (a.b * w + b.b * (255 - w)) / 255};
}

lightColorRGB color1(const colorInfoData &d)
{
    return {clampByte(d.color1R), clampByte(d.color1G), clampByte(d.color1B)};
}

lightColorRGB color2(const colorInfoData &d)
{
    return {clampByte(d.color2R), clampByte(d.color2G), clampByte(d.color2B)};
}

void setCell(lightCellInfo &cell, const lightColorRGB &c, int w, int stage = 0)
{
    cell = lightCellInfo{};
    cell.value[0] = c.r;
    cell.value[1] = c.g;
    cell.value[2] = c.b;
    cell.value[6] = clampByte(w);
    cell.value[8] = stage;
}

// A cosine wave between 0 and 255: 255 at phase 0, 0 at half a turn.
int cosineLevel(double turns)
{
    return int(std::lround(127.5 * (1.0 + std::cos(2.0 * kPi * turns))));
}

double distanceFromCentre(int r, int c)
{
    return std::hypot(r - kCentreRow, c - kCentreColumn);
}

// Angle of a key around the centre, clockwise from straight up, 0..360.
double angleAroundCentre(int r, int c)
{
    const double a = std::atan2(c - kCentreColumn, kCentreRow - r) * 180.0 / kPi;
    return a < 0 ? a + 360.0 : a;
}

// Where a key lies along the direction a wave travels, in key units: the
// pattern f(x - v s) moves towards growing x.
//   0 right: x = c           1 left: x = 21 - c
//   2 up:    x = 3 (5 - r)   3 down: x = 3 r        (rows spread out so that
//                                                     a band stays visible)
//   4 dispersion: x = distance from the centre   5 gather: x = 12 - distance
//   6 clockwise: x = 22 angle / 360               7 anticlockwise: 22 - that
double alongDirection(int r, int c, int direction)
{
    switch (direction) {
    case 1: return kColumns - 1 - c;
    case 2: return 3.0 * (kRows - 1 - r);
    case 3: return 3.0 * r;
    case 4: return distanceFromCentre(r, c);
    case 5: return 12.0 - distanceFromCentre(r, c);
    case 6: return 22.0 * angleAroundCentre(r, c) / 360.0;
    case 7: return 22.0 - 22.0 * angleAroundCentre(r, c) / 360.0;
    default: return c;
    }
}

// 255 on a ring of the given radius around a point, falling to 0 at
// `width` keys from it.
int ringLevel(double distance, double radius, double width)
{
    const double off = std::fabs(distance - radius);
    return off >= width ? 0 : int(std::lround(255.0 * (1.0 - off / width)));
}

// Fades linearly from 255 at age 0 to 0 at the end of the lifetime.
int fadeLevel(int age, int lifetime)
{
    return age >= lifetime ? 0 : 255 * (lifetime - age) / lifetime;
}

} // namespace

EffectEngine::EffectEngine(TimeSource *time) : m_time(time)
{
    m_twinkleStart.fill(-1);
}

void EffectEngine::setKeyboardEffect(const colorInfoData &info)
{
    m_key = info;
    m_keyStep = 0;
    m_presses.clear();
    m_pressTimes.clear();
    m_autoRipple = lightAutoRippleConfig{};
    m_twinkleStart.fill(-1);
    m_keyCells.fill(lightCellInfo{});
    m_mix.fill(lightColorRGB{0, 0, 0});
}

void EffectEngine::changeKeyboardEffect(const colorInfoData &info)
{
    if (info.modeCode != m_key.modeCode) {
        setKeyboardEffect(info);
        return;
    }
    m_key = info;
}

void EffectEngine::setSideEffect(const colorInfoData &info, int ledCount, const std::list<int> &validStatus)
{
    m_side = info;
    m_sideStep = 0;
    m_sideLedCount = std::clamp(ledCount, 0, DROVIK_LIGHT_SIDE_CELLS);
    m_sideValid.clear();
    for (int status : validStatus) {
        if (m_sideValid.size() == m_sideLedCount)
            break;
        m_sideValid.append(status);
    }
    m_collision = lightSideCollisionConfig{};
    m_sideCells.fill(lightCellInfo{});
}

void EffectEngine::changeSideEffect(const colorInfoData &info)
{
    if (info.modeCode != m_side.modeCode) {
        m_side.modeCode = info.modeCode;
        m_sideStep = 0;
    }
    m_side = info;
}

void EffectEngine::setHardwareSensingLevel(int level)
{
    m_hardwareLevel = std::clamp(level, 1, 6);
}

lightColorRGB EffectEngine::mix(int row, int column) const
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return {0, 0, 0};
    return m_mix[size_t(row * kColumns + column)];
}

// A press takes colour 1, or a random hue in full colour.
lightColorRGB EffectEngine::pressColor(int *hueOut)
{
    const int h = int(m_time->nextRandom() % 360);
    if (hueOut)
        *hueOut = h;
    return m_key.fullColor == 1 ? hue(h) : color1(m_key);
}

void EffectEngine::keyPressed(int row, int column)
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return;
    m_pressTimes.push_back(m_time->nowMs());
    Press press{row, column, m_keyStep, 0, {0, 0, 0}};
    press.color = pressColor(&press.hue);
    m_lastPressColor = press.color;
    m_presses.append(press);
    while (m_presses.size() > kMaxPresses)
        m_presses.removeFirst();
}

void EffectEngine::dropOldPresses(int lifetime)
{
    while (!m_presses.isEmpty() && m_keyStep - m_presses.first().startStep >= lifetime)
        m_presses.removeFirst();
}

const lightCellInfo *EffectEngine::stepKeyboard()
{
    fillKeyboard();
    ++m_keyStep;
    return m_keyCells.data();
}

const lightCellInfo *EffectEngine::stepSide()
{
    fillSide();
    ++m_sideStep;
    return m_sideCells.data();
}

void EffectEngine::fillKeyboard()
{
    const int s = m_keyStep;
    const bool full = m_key.fullColor == 1;
    const lightColorRGB c1 = color1(m_key);
    const lightColorRGB c2 = color2(m_key);

    switch (m_key.modeCode) {
    case Breath: {
        // w = 255 (1 - cos(2 pi s / 120)) / 2; full colour moves the hue by
        // 60 degrees with every breath.
        const int w = 255 - cosineLevel(double(s % kBreathSteps) / kBreathSteps);
        const lightColorRGB c = full ? hue((s / kBreathSteps) * 60) : c1;
        for (int i = 0; i < DROVIK_LIGHT_KEY_CELLS; ++i) {
            setCell(m_keyCells[size_t(i)], c, w);
            m_mix[size_t(i)] = scaled(c, w);
        }
        return;
    }
    case Wave:
    case Striation: {
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                const size_t i = size_t(r * kColumns + c);
                if (m_key.modeCode == Wave) {
                    // phase = 16 x - 6 s degrees. Full colour: hue(phase);
                    // otherwise w = 127.5 (1 + sin phase) blends c1 over c2.
                    const double phase = 16.0 * alongDirection(r, c, m_key.direction) - 6.0 * s;
                    const int w = int(std::lround(127.5 * (1.0 + std::sin(phase * kPi / 180.0))));
                    const lightColorRGB colour = full ? hue(int(std::lround(phase))) : c1;
                    setCell(m_keyCells[i], colour, full ? 255 : w);
                    m_mix[i] = full ? colour : blended(c1, c2, w);
                } else {
                    // Slanted stripes x = c + 2 r moving right (left for
                    // direction 1): w = 255 max(0, sin(20 x - 5 s)).
                    // Full colour: hue(12 x + 2 s) at w; otherwise c1
                    // stripes over c2.
                    const int sign = m_key.direction == 1 ? -1 : 1;
                    const double x = c + 2.0 * r;
                    const double phase = 20.0 * x - sign * 5.0 * s;
                    const int w = int(std::lround(255.0 * std::max(0.0, std::sin(phase * kPi / 180.0))));
                    const lightColorRGB colour = full ? hue(int(std::lround(12.0 * x + 2.0 * s))) : c1;
                    setCell(m_keyCells[i], colour, w);
                    m_mix[i] = full ? scaled(colour, w) : blended(c1, c2, w);
                }
            }
        }
        return;
    }
    case Neon: {
        // Full colour: the whole keyboard runs through the hues, 2 degrees
        // a step. Otherwise w = 127.5 (1 + cos(2 pi s / 180)) swings from
        // c1 to c2 and back.
        const lightColorRGB colour = full ? hue(2 * s) : c1;
        const int w = full ? 255 : cosineLevel(double(s % kNeonSteps) / kNeonSteps);
        for (int i = 0; i < DROVIK_LIGHT_KEY_CELLS; ++i) {
            setCell(m_keyCells[size_t(i)], colour, w);
            m_mix[size_t(i)] = full ? colour : blended(c1, c2, w);
        }
        return;
    }
    case Radar: {
        // A beam turns around the centre, 4 degrees a step (clockwise;
        // anticlockwise for direction 7). A key lagging d degrees behind it
        // has w = 255 (1 - d / 120), 0 beyond 120 degrees. Full colour:
        // hue(angle of the key) at w; otherwise c1 over c2.
        const bool anticlockwise = m_key.direction == 7;
        const int beam = positiveModulo(anticlockwise ? -4 * s : 4 * s, 360);
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                const size_t i = size_t(r * kColumns + c);
                const double angle = angleAroundCentre(r, c);
                double lag = anticlockwise ? angle - beam : beam - angle;
                lag = std::fmod(lag + 720.0, 360.0);
                const int w = lag < 120.0 ? int(std::lround(255.0 * (1.0 - lag / 120.0))) : 0;
                const lightColorRGB colour = full ? scaled(hue(int(angle)), w) : c1;
                setCell(m_keyCells[i], colour, w);
                m_mix[i] = full ? colour : blended(c1, c2, w);
            }
        }
        return;
    }
    case Snake: {
        // The keys are walked row by row, left to right on even rows and
        // right to left on odd ones (place k). The head is at (s / 2) mod
        // 132; a key d places behind it (d < 16) has w = 255 - 240 d / 16
        // and stage 1 + 9 d / 16. Full colour: hue(360 k / 132) at w.
        const int head = (s / 2) % DROVIK_LIGHT_KEY_CELLS;
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                const size_t i = size_t(r * kColumns + c);
                const int k = r * kColumns + (r % 2 == 0 ? c : kColumns - 1 - c);
                const int d = positiveModulo(head - k, DROVIK_LIGHT_KEY_CELLS);
                if (d < kSnakeLength) {
                    const int w = 255 - 240 * d / kSnakeLength;
                    const lightColorRGB colour = full ? scaled(hue(360 * k / DROVIK_LIGHT_KEY_CELLS), w) : c1;
                    setCell(m_keyCells[i], colour, w, 1 + 9 * d / kSnakeLength);
                    m_mix[i] = full ? colour : scaled(c1, w);
                } else {
                    setCell(m_keyCells[i], full ? lightColorRGB{0, 0, 0} : c1, 0);
                    m_mix[i] = {0, 0, 0};
                }
            }
        }
        return;
    }
    case Reactive:
    case Aurora:
    case Ripple:
    case Cross:
    case Fireworks:
    case AutoRipple:
        fillPressEffect(m_key.modeCode);
        return;
    case Twinkle:
        startTwinkles();
        return;
    case SpeedRespond: {
        // Presses within the last second: 0 gives level 0, then 1, 3, 5, 7,
        // 9 and 11 or more presses give levels 1 to 6.
        const qint64 now = m_time->nowMs();
        while (!m_pressTimes.empty() && now - m_pressTimes.front() >= kSpeedWindowMs)
            m_pressTimes.pop_front();
        const int rate = int(m_pressTimes.size());
        fillSpeedRespond(rate == 0 ? 0 : std::min(6, 1 + (rate - 1) / 2), false);
        return;
    }
    case HardwareSensing:
        fillSpeedRespond(m_hardwareLevel, true);
        return;
    default: {
        // Static, DPI, and anything else: c1, or in full colour a rainbow
        // across the columns, hue(360 c / 22).
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                const size_t i = size_t(r * kColumns + c);
                const lightColorRGB colour =
                    m_key.modeCode == Custom ? lightColorRGB{0, 0, 0} : (full ? hue(360 * c / kColumns) : c1);
                setCell(m_keyCells[i], colour, 255);
                m_mix[i] = colour;
            }
        }
        return;
    }
    }
}

// The level meter of speed respond and hardware sensing: level L lights the
// L bottom rows. Speed respond colours a row by its height, hue(120 - 24 h)
// from green at the bottom (h = 0) to red, or c1 without full colour;
// hardware sensing shows c1 (the colour of the sensed range) on every key.
// The column-0 key of each lit row carries the level in cell[9].
void EffectEngine::fillSpeedRespond(int level, bool hardwareSensing)
{
    const bool full = m_key.fullColor == 1;
    const lightColorRGB c1 = color1(m_key);
    for (int r = 0; r < kRows; ++r) {
        const int height = kRows - 1 - r;
        const bool lit = hardwareSensing || height < level;
        const lightColorRGB colour = hardwareSensing || !full ? c1 : hue(120 - 24 * height);
        for (int c = 0; c < kColumns; ++c) {
            const size_t i = size_t(r * kColumns + c);
            setCell(m_keyCells[i], colour, lit ? 255 : 0);
            if (c == 0 && lit)
                m_keyCells[i].value[9] = level;
            m_mix[i] = lit ? colour : lightColorRGB{0, 0, 0};
        }
    }
}

// Twinkle: each step one key in three on average (random % 3 == 0) starts
// to twinkle at a random place, in c1 or a random hue. Its w rises to 255
// over 10 steps and falls to 0 over the next 30.
void EffectEngine::startTwinkles()
{
    const int s = m_keyStep;
    if (m_time->nextRandom() % 3 == 0) {
        const size_t i = size_t(m_time->nextRandom() % DROVIK_LIGHT_KEY_CELLS);
        if (m_twinkleStart[i] < 0) {
            m_twinkleStart[i] = s;
            m_twinkleColor[i] = pressColor(nullptr);
        }
    }
    for (size_t i = 0; i < m_keyCells.size(); ++i) {
        int w = 0;
        if (m_twinkleStart[i] >= 0) {
            const int age = s - m_twinkleStart[i];
            if (age < kTwinkleRiseSteps)
                w = 255 * (age + 1) / kTwinkleRiseSteps;
            else if (age < kTwinkleSteps)
                w = 255 * (kTwinkleSteps - age) / (kTwinkleSteps - kTwinkleRiseSteps);
            else
                m_twinkleStart[i] = -1;
        }
        const lightColorRGB colour = w > 0 ? m_twinkleColor[i] : lightColorRGB{0, 0, 0};
        setCell(m_keyCells[i], colour, w, w > 0 ? 5 : 0);
        m_mix[i] = scaled(colour, w);
    }
}

// The effects that start at a key press (auto ripple starts its own).
// For each press of age a (steps) and each key at distance d (keys) from
// it, a level 0..255; a key takes the brightest press:
//   Reactive:  the pressed key only, fade(a, 45)
//   Aurora:    a glow of radius R = min(4, a / 4): fade(a, 60) (1 - d / (R + 1))
//              for d <= R, in hue(press hue + 4 a + 20 d)
//   Ripple, Auto Ripple: a ring of radius 0.4 a, 1.2 keys wide: ring(d, 0.4 a, 1.2) fade(a, 50)
//   Cross:     along the press's row and column, a front at 0.5 a, 1 key wide
//   Fireworks: along the eight rays (rows, columns, diagonals), a spark at
//              0.35 a, 0.8 keys wide, each ray in hue(press hue + 45 ray)
// where fade(a, L) = 255 (L - a) / L. The cell takes the press colour at
// full strength, w the level, stage 1 + 9 a / L; mix is the colour at w.
void EffectEngine::fillPressEffect(int mode)
{
    const bool full = m_key.fullColor == 1;
    const int s = m_keyStep;
    int lifetime = kRippleSteps;
    switch (mode) {
    case Reactive: lifetime = kReactiveSteps; break;
    case Aurora: lifetime = kAuroraSteps; break;
    case Cross: lifetime = kCrossSteps; break;
    case Fireworks: lifetime = kFireworkSteps; break;
    default: break;
    }

    for (lightCellInfo &cell : m_keyCells)
        cell = lightCellInfo{};
    m_keyCells[0].value[10] = 0;
    if (mode == AutoRipple && s % kAutoRippleEverySteps == 0) {
        const int row = int(m_time->nextRandom() % kRows);
        const int column = int(m_time->nextRandom() % kColumns);
        Press press{row, column, s, 0, {0, 0, 0}};
        press.color = pressColor(&press.hue);
        m_presses.append(press);
        m_autoRipple = lightAutoRippleConfig{{row, column, press.color.r, press.color.g, press.color.b}};
    }
    dropOldPresses(lifetime);

    std::array<int, DROVIK_LIGHT_KEY_CELLS> best{};
    for (const Press &press : m_presses) {
        const int age = s - press.startStep;
        if (age < 0)
            continue;
        const int fade = fadeLevel(age, lifetime);
        const int stage = 1 + std::min(8, 9 * age / lifetime);
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                const int dr = r - press.row;
                const int dc = c - press.column;
                const double d = std::hypot(double(dr), double(dc));
                int level = 0;
                lightColorRGB colour = press.color;
                switch (mode) {
                case Reactive:
                    level = (dr == 0 && dc == 0) ? fade : 0;
                    break;
                case Aurora: {
                    const double radius = std::min(4.0, age / 4.0);
                    level = d <= radius ? int(fade * (1.0 - d / (radius + 1.0))) : 0;
                    if (full)
                        colour = hue(press.hue + 4 * age + int(20 * d));
                    break;
                }
                case Cross: {
                    const double front = 0.5 * age;
                    if (dr == 0)
                        level = std::max(level, ringLevel(std::abs(dc), front, 1.0));
                    if (dc == 0)
                        level = std::max(level, ringLevel(std::abs(dr), front, 1.0));
                    level = level * fade / 255;
                    break;
                }
                case Fireworks: {
                    const bool onRay = dr == 0 || dc == 0 || std::abs(dr) == std::abs(dc);
                    if (onRay) {
                        const int distance = std::max(std::abs(dr), std::abs(dc));
                        level = ringLevel(distance, 0.35 * age, 0.8) * fade / 255;
                        const int ray = int(std::lround(std::atan2(double(dr), double(dc)) * 4.0 / kPi)) & 7;
                        if (full)
                            colour = hue(press.hue + 45 * ray);
                    }
                    break;
                }
                default: // Ripple, Auto Ripple
                    level = ringLevel(d, 0.4 * age, 1.2) * fade / 255;
                    break;
                }
                const size_t i = size_t(r * kColumns + c);
                if (level > best[i]) {
                    best[i] = level;
                    setCell(m_keyCells[i], colour, level, stage);
                }
            }
        }
    }
    for (size_t i = 0; i < m_keyCells.size(); ++i) {
        const lightCellInfo &cell = m_keyCells[i];
        m_mix[i] = scaled({cell.value[0], cell.value[1], cell.value[2]}, cell.value[6]);
    }
    if (mode == AutoRipple && s % kAutoRippleEverySteps == 0)
        m_keyCells[0].value[10] = 1;
}

void EffectEngine::fillSide()
{
    const int s = m_sideStep;
    const int n = m_sideLedCount;
    const bool full = m_side.fullColor == 1;
    const lightColorRGB c1 = color1(m_side);
    m_sideCells.fill(lightCellInfo{});
    if (n == 0)
        return;

    if (m_side.modeCode == SideCollision) {
        // Two pulses start at both ends and run towards each other, one LED
        // every two steps; where they meet the strip flashes for 6 steps,
        // then the next run starts. A pulse lights its LED and, at half
        // strength, the LED behind it. Full colour: the left pulse in
        // hue(60 run), the right one in the opposite hue (second colour),
        // w = 255 on the left pulse and 0 on the right one, stage 5 on
        // both; otherwise c1 at the pulse's strength.
        const int meet = (n + 1) / 2;
        const int runSteps = 2 * meet + 6;
        const int run = s / runSteps;
        const int inRun = s % runSteps;
        const int left = std::min(inRun / 2, meet);
        const int right = n - 1 - left;
        const bool flash = inRun >= 2 * meet;
        const lightColorRGB leftColour = full ? hue(60 * run) : c1;
        const lightColorRGB rightColour = full ? hue(60 * run + 180) : c1;
        m_collision = lightSideCollisionConfig{{static_cast<unsigned char>(left), static_cast<unsigned char>(right),
                                                static_cast<unsigned char>(inRun), static_cast<unsigned char>(n),
                                                static_cast<unsigned char>(run & 0xff)}};
        for (int i = 0; i < n; ++i) {
            lightCellInfo &cell = m_sideCells[size_t(i)];
            if (i < m_sideValid.size() && m_sideValid.at(i) != 1)
                continue;
            const int leftLevel = i == left ? 255 : (i == left - 1 ? 128 : 0);
            const int rightLevel = i == right ? 255 : (i == right + 1 ? 128 : 0);
            if (flash) {
                setCell(cell, leftColour, full ? 128 : 255, 5);
            } else if (leftLevel == 0 && rightLevel == 0) {
                setCell(cell, leftColour, 0);
            } else if (full) {
                setCell(cell, leftLevel >= rightLevel ? scaled(leftColour, leftLevel) : leftColour,
                        leftLevel >= rightLevel ? 255 : 0, 5);
                if (leftLevel < rightLevel) {
                    const lightColorRGB second = scaled(rightColour, rightLevel);
                    cell.value[0] = 0, cell.value[1] = 0, cell.value[2] = 0;
                    cell.value[3] = second.r, cell.value[4] = second.g, cell.value[5] = second.b;
                } else {
                    cell.value[3] = rightColour.r, cell.value[4] = rightColour.g, cell.value[5] = rightColour.b;
                }
            } else {
                setCell(cell, c1, std::max(leftLevel, rightLevel), 5);
            }
        }
        return;
    }

    for (int i = 0; i < n; ++i) {
        lightCellInfo &cell = m_sideCells[size_t(i)];
        if (i < m_sideValid.size() && m_sideValid.at(i) != 1)
            continue;
        switch (m_side.modeCode) {
        case SideBreath: // as the keys' breath
            setCell(cell, full ? hue((s / kBreathSteps) * 60) : c1,
                    255 - cosineLevel(double(s % kBreathSteps) / kBreathSteps));
            break;
        case SideWave: {
            // phase = 720 i / n - 6 s degrees (the other way for direction
            // 1): two waves along the strip; hue(phase), or w = 127.5 (1 +
            // sin phase) between c1 and c2.
            const int sign = m_side.direction == 1 ? -1 : 1;
            const double phase = 720.0 * i / n - sign * 6.0 * s;
            setCell(cell, full ? hue(int(std::lround(phase))) : c1,
                    full ? 255 : int(std::lround(127.5 * (1.0 + std::sin(phase * kPi / 180.0)))));
            break;
        }
        case SideNeon: // as the keys' neon
            setCell(cell, full ? hue(2 * s) : c1, full ? 255 : cosineLevel(double(s % kNeonSteps) / kNeonSteps));
            break;
        case SideClose:
            break;
        default: // Static: c1, or a rainbow along the strip, hue(360 i / n)
            setCell(cell, full ? hue(360 * i / n) : c1, 255);
            break;
        }
    }
}

} // namespace light
} // namespace drovik
