/*
 * Turns the cells of one effect frame into the final colours of the keys and the side light. For
 * each cell a rule chosen by the mode code picks a colour and an alpha from the cell's values, the
 * two configured colours and the full-colour flag; Finisher then clamps them and lightDimming
 * darkens the result for the brightness. Rules that keys and side light have in common go through
 * sharedRule(), where the two differ in the colour tested for black and in the full alpha. A mode
 * without a rule returns false and leaves the output colours untouched.
 */
#include "lightEngine/lightColorRules.h"

#include <algorithm>

lightWorkingInfo lightWorkingInfo::fromColorInfo(const colorInfoData &info)
{
    lightWorkingInfo w;
    w.modeCode = info.modeCode;
    w.brightness = info.brightness;
    // From one-based to zero-based: speed 3 becomes index 2. Nothing is clamped, so speed 0 gives
    // -1.
    w.speedIndex = info.speed - 1;
    w.color1R = info.color1R;
    w.color1G = info.color1G;
    w.color1B = info.color1B;
    w.color2R = info.color2R;
    w.color2G = info.color2G;
    w.color2B = info.color2B;
    // Directions 6 and 7 fold onto 0 and 1; other values pass through unchanged.
    w.direction = info.direction == 6 ? 0 : (info.direction == 7 ? 1 : info.direction);
    w.fullColorValue = info.fullColor;
    w.extraValue1 = info.extraValue1;
    w.extraValue2 = info.extraValue2;
    // Only exactly 1 sets the flag; any other value survives in fullColorValue alone.
    w.isFullColor = info.fullColor == 1;
    return w;
}

// Builds levels that fall as brightness rises, over the keys 1 to n + 1. For a count of 4,
// brightness 1 maps to level 5 and brightness 5 to level 1, with a step of 160 / 4 = 40. A count
// of zero or less is taken as 1, which also keeps the division valid.
lightDimming lightDimming::forBrightnessCount(int count)
{
    const int n = count <= 0 ? 1 : count;
    lightDimming d;
    for (int i = 1; i <= n + 1; ++i)
        d.levels.insert(i, n + 2 - i);
    d.darkerStep = 160 / n;
    return d;
}

QColor lightDimming::apply(const QColor &color, int brightness) const
{
    if (levels.isEmpty())
        return color;
    // A brightness outside the table uses its nearest end.
    const int value = std::clamp(brightness, levels.firstKey(), levels.lastKey());
    // Level 1 gives 100, which means no change. With a count of 4, brightness 1 gives (5 - 1) * 40
    // + 100 = 260, so darker() divides the colour's HSV value by 2.6.
    const int factor = (levels.value(value) - 1) * darkerStep + 100;
    if (factor == 100)
        return color;
    // An effect gives many keys the same colour in a frame: the last one
    // darkened is kept (per thread: the engine runs on more than one).
    thread_local QRgb lastColor = 0;
    thread_local int lastFactor = 0;
    thread_local QColor lastDarker;
    if (factor != lastFactor || color.spec() != QColor::Rgb || color.rgba() != lastColor) {
        lastDarker = color.darker(factor);
        // A colour that is not in the RGB spec stores factor 0, which no factor from
        // forBrightnessCount()'s table equals, so the next call computes afresh. The same holds
        // for the initial 0.
        lastFactor = color.spec() == QColor::Rgb ? factor : 0;
        lastColor = color.rgba();
    }
    return lastDarker;
}

namespace lightColorRules {

namespace {

struct Rgb
{
    int r, g, b;
    bool isBlack() const { return r == 0 && g == 0 && b == 0; }
};

Rgb cellColour(const lightCellInfo &cell)
{
    return {cell.value[0], cell.value[1], cell.value[2]};
}

Rgb blended(const Rgb &a, const Rgb &b, int weight)
{
    return {blend(a.r, b.r, weight), blend(a.g, b.g, weight), blend(a.b, b.b, weight)};
}

// True while the cell's value[8] is 1 to 9; the rules use it to keep full alpha although colour 2
// is black.
bool stageHolds(const lightCellInfo &cell)
{
    return cell.value[8] >= 1 && cell.value[8] <= 9;
}

// The rules the keys and the side light share. `tested` is the colour
// whose blackness decides the alpha: colour 1 on the keys, colour 2 on the
// side light (Static tests colour 1 on both).
enum class SharedRule { Static, Breath, Wave, Neon };

void sharedRule(SharedRule rule, const Rgb &own, int w, const Rgb &c1, const Rgb &c2, const Rgb &tested, bool full,
                int fullAlpha, Rgb *colour, int *alpha)
{
    // Only the alpha is capped at 200; the blends below take the weight as it came. With w = 230
    // the alpha is 200 and the blend gets 230.
    const int w200 = std::min(w, 200);
    *colour = own;
    *alpha = fullAlpha;
    switch (rule) {
    case SharedRule::Static:
        *alpha = c1.isBlack() ? 0 : fullAlpha;
        break;
    // The alpha follows the weight, never fullAlpha. When the tested colour is black, a cell that
    // the blend has turned black becomes fully transparent.
    case SharedRule::Breath:
        *colour = blended(own, Rgb{0, 0, 0}, w);
        *alpha = !tested.isBlack() ? w200 : (colour->isBlack() ? 0 : w200);
        break;
    // In full colour the cell's own colour stays at full alpha. Otherwise the cell's colour is
    // ignored and the two configured colours are blended.
    case SharedRule::Wave:
        if (!full) {
            *colour = blended(c1, c2, w);
            *alpha = tested.isBlack() ? w200 : fullAlpha;
        }
        break;
    // Differs from Wave in blending from the cell's own colour instead of colour 1.
    case SharedRule::Neon:
        if (!full) {
            *colour = blended(own, c2, w);
            *alpha = tested.isBlack() ? w200 : fullAlpha;
        }
        break;
    }
}

// Clamps first, because QColor turns invalid on a component outside 0 to 255. The alpha survives
// the dimming, since darker() keeps it.
QColor finish(const Rgb &c, int alpha, const lightDimming &dimming, int brightness)
{
    QColor colour(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255), 255);
    colour.setAlpha(std::clamp(alpha, 0, 255));
    return dimming.apply(colour, brightness);
}

// finish for the cells of one frame: most effects give whole runs of cells
// the same colour (a breath all of them), and those are finished once.
class Finisher
{
public:
    Finisher(const lightDimming &dimming, int brightness) : m_dimming(dimming), m_brightness(brightness) { }
    QColor operator()(const Rgb &c, int alpha)
    {
        // The key is built from the clamped values, so inputs that finish alike, such as red 300
        // and red 255, share one result.
        const QRgb in = qRgba(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255),
                              std::clamp(alpha, 0, 255));
        // m_have is needed because transparent black is 0, the same as the initial m_in.
        if (!m_have || in != m_in) {
            m_out = finish(c, alpha, m_dimming, m_brightness);
            m_in = in;
            m_have = true;
        }
        return m_out;
    }

private:
    // Held by reference, so the dimming must outlive the Finisher.
    const lightDimming &m_dimming;
    const int m_brightness;
    bool m_have = false;
    QRgb m_in = 0;
    QColor m_out;
};

} // namespace

// Reads and writes DROVIK_LIGHT_ROWS * DROVIK_LIGHT_COLUMNS entries, row by row, so both arrays
// must be that large. mix and speedLevels may be null: without mix the mixed colour is black, and
// without speedLevels no levels are recorded.
bool applyKeyRule(int modeCode, const lightCellInfo *cells, const lightWorkingInfo &working,
                  const lightDimming &dimming, MixFunction mix, QColor *colors, QMap<int, int> *speedLevels)
{
    // Unknown modes, 13 among them, leave here before speedLevels is cleared or a colour is
    // written.
    switch (modeCode) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
    case 11: case 12: case 14: case 15: case 16: case 102:
        break;
    default:
        return false;
    }
    const Rgb black{0, 0, 0};
    const Rgb c1{working.color1R, working.color1G, working.color1B};
    const Rgb c2{working.color2R, working.color2G, working.color2B};
    const bool full = working.isFullColor;
    const int fullAlpha = kKeyFullAlpha;
    const bool levelRecord = modeCode == 12 || modeCode == 102;
    if (levelRecord && speedLevels)
        speedLevels->clear();
    Finisher finished(dimming, working.brightness);

    for (int row = 0; row < DROVIK_LIGHT_ROWS; ++row) {
        for (int column = 0; column < DROVIK_LIGHT_COLUMNS; ++column) {
            const int i = row * DROVIK_LIGHT_COLUMNS + column;
            const lightCellInfo &cell = cells[i];
            const Rgb own = cellColour(cell);
            const int w = cell.value[6];
            const int w200 = std::min(w, 200);
            // A lambda, so that mix is called only for the modes and cells that use its colour.
            auto mixed = [&] {
                const lightColorRGB m = mix ? mix(row, column) : lightColorRGB{0, 0, 0};
                return Rgb{m.r, m.g, m.b};
            };
            Rgb colour = own;
            int alpha = fullAlpha;
            switch (modeCode) {
            case 0:
                sharedRule(SharedRule::Static, own, w, c1, c2, c1, full, fullAlpha, &colour, &alpha);
                break;
            case 1:
                sharedRule(SharedRule::Breath, own, w, c1, c2, c1, full, fullAlpha, &colour, &alpha);
                break;
            case 2:
                sharedRule(SharedRule::Wave, own, w, c1, c2, c1, full, fullAlpha, &colour, &alpha);
                break;
            case 3:
                sharedRule(SharedRule::Neon, own, w, c1, c2, c1, full, fullAlpha, &colour, &alpha);
                break;
            case 4:
                // Like Wave, but colour 2 rather than colour 1 decides the alpha.
                if (!full) {
                    colour = blended(c1, c2, w);
                    alpha = c2.isBlack() ? w200 : fullAlpha;
                }
                break;
            case 5:
                if (full) {
                    colour = mixed();
                    alpha = (!c2.isBlack() || stageHolds(cell)) ? fullAlpha : w200;
                } else {
                    colour = blended(own, c2, w);
                    alpha = c2.isBlack() ? w200 : fullAlpha;
                }
                break;
            case 6: case 7: case 11: case 15: case 16:
                colour = mixed();
                // With colour 2 black, full alpha needs both full colour and a held stage;
                // otherwise the capped weight is the alpha.
                alpha = (!c2.isBlack() || (full && stageHolds(cell))) ? fullAlpha : w200;
                break;
            case 9:
                // With colour 2 black the blend also takes the capped weight, so colour and alpha
                // use the same number.
                colour = !c2.isBlack() ? blended(own, c2, w) : blended(own, black, w200);
                alpha = c2.isBlack() ? w200 : fullAlpha;
                break;
            case 10:
                alpha = own.isBlack() ? 0 : fullAlpha;
                break;
            default: // 8, 12, 14, 102
                colour = mixed();
                alpha = c2.isBlack() ? w200 : fullAlpha;
                break;
            }
            colors[i] = finished(colour, alpha);

            // One entry per row at most, taken from its first cell and keyed by value[9]; a later
            // row with the same key replaces the earlier one. For w = 230 it records 200 when
            // colour 2 is black and 230 otherwise, while zero or less is left out.
            if (levelRecord && speedLevels && column == 0) {
                const int value = c2.isBlack() ? w200 : w;
                if (value > 0)
                    speedLevels->insert(cell.value[9], value);
            }
        }
    }
    return true;
}

// Mode numbers differ from the keys' here: Neon is 4, and 3 has a rule of its own.
bool applySideRule(int modeCode, const lightCellInfo *cells, int count, const lightWorkingInfo &working,
                   const lightDimming &dimming, QColor *colors)
{
    if (modeCode < 0 || modeCode > 5)
        return false;
    const Rgb c1{working.color1R, working.color1G, working.color1B};
    const Rgb c2{working.color2R, working.color2G, working.color2B};
    const bool full = working.isFullColor;
    const int fullAlpha = kSideFullAlpha;
    // A negative count writes nothing and still returns true; a larger one stops at
    // DROVIK_LIGHT_SIDE_CELLS.
    const int n = std::clamp(count, 0, DROVIK_LIGHT_SIDE_CELLS);
    Finisher finished(dimming, working.brightness);
    for (int i = 0; i < n; ++i) {
        const lightCellInfo &cell = cells[i];
        const Rgb own = cellColour(cell);
        const int w = cell.value[6];
        const int w200 = std::min(w, 200);
        Rgb colour = own;
        int alpha = fullAlpha;
        switch (modeCode) {
        case 0:
            sharedRule(SharedRule::Static, own, w, c1, c2, c2, full, fullAlpha, &colour, &alpha);
            break;
        case 1:
            sharedRule(SharedRule::Breath, own, w, c1, c2, c2, full, fullAlpha, &colour, &alpha);
            break;
        case 2:
            sharedRule(SharedRule::Wave, own, w, c1, c2, c2, full, fullAlpha, &colour, &alpha);
            break;
        case 3:
            if (full) {
                // In full colour the cell brings its own second colour in value[3] to value[5],
                // though colour 2 still decides the alpha.
                colour = blended(own, Rgb{cell.value[3], cell.value[4], cell.value[5]}, w);
                alpha = (!c2.isBlack() || stageHolds(cell)) ? fullAlpha : w200;
            } else {
                colour = blended(own, c2, w);
                alpha = c2.isBlack() ? w200 : fullAlpha;
            }
            break;
        case 4:
            sharedRule(SharedRule::Neon, own, w, c1, c2, c2, full, fullAlpha, &colour, &alpha);
            break;
        default: // 5, Close: transparent black, not darkened
            colors[i] = QColor(0, 0, 0, 0);
            continue;
        }
        colors[i] = finished(colour, alpha);
    }
    return true;
}

} // namespace lightColorRules
