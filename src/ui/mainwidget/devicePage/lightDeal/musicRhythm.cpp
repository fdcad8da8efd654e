/*
 * Draws music levels as bars on the key matrix and lets them fade from the top down. barColumns
 * shares the columns among the bars, lightColumns lights each bar to its level, and each
 * computeFrame call advances the fade by one step and produces the colours. What lasts between
 * frames lives in the caller's cells: value[6] is the brightness, value[7] the direction (1 up, 2
 * down, 0 hold) and value[9] the bar's level.
 */
#include "ui/mainwidget/devicePage/lightDeal/musicRhythm.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace musicRhythm {

namespace {

constexpr int kRows = DROVIK_LIGHT_ROWS;
constexpr int kColumns = DROVIK_LIGHT_COLUMNS;
// At this step a cell at 255 is down to 5 after ten frames and ends its fade on the eleventh.
constexpr int kFadeStep = 25;

bool in(const QString &model, std::initializer_list<const char *> models)
{
    for (const char *m : models) {
        if (model == QLatin1String(m))
            return true;
    }
    return false;
}

const QSet<QString> &seventeenColumnModels68()
{
    static const QSet<QString> models = {
        "KBM257JLBTRGB", "KBM258HERGB", "KBM148HERGB", "KBM269HERGB", "KBM001HERGB", "KBM209HERGB",
        "KBM123HERGB", "KBM208HERGB", "KBM018HERGB", "KBM145HERGB", "KBM259RGB", "KBM149HERGB",
        "KBM204HERGB", "KBM206HERGB", "KBM120HERGB", "KBM245HERGB", "KBM019HERGB", "KBM265HERGB",
        "KBM192HERGB", "KBM124HERGB", "KBM150HERGB", "KBM103HERGB", "KBM223JLRGB", "KBM158HERGB",
        "KBM104HERGB", "KBM016HERGB", "KBM193HERGB", "KBM198HERGB", "KBM244HERGB", "KBM078HERGB",
        "KBM092HERGB", "KBM264HERGB", "KBM212HERGB", "KBM077HERGB", "KBM072HERGB", "KBM071HERGB",
        "KBM079HERGB", "KBM085HERGB", "KBM086HERGB", "KBM087HERGB", "KBM017HERGB", "KBM093HERGB",
        "KBM089HERGB", "KBM090HERGB", "KBM073HERGB", "KBM074HERGB", "KBM075HERGB", "KBM082HERGB",
        "KBM094HERGB", "KBM076HERGB", "KBM080HERGB", "KBM261HERGB", "KBM084HERGB", "KBM088HERGB",
    };
    return models;
}

} // namespace

// The key count code picks the case, and listed models then override its usual width: code 68
// gives 16, but 18 for KBM247HERGB. A code without a case gives 22.
int columnCount(int keyCountCode, const QString &model)
{
    switch (keyCountCode) {
    case 18: case 21:
        return 11;
    case 34:
        if (model == QLatin1String("KBM044HERGB"))
            return 9;
        return in(model, {"KBM062HERGB", "KBM061HERGB"}) ? 10 : 7;
    case 61: case 62: case 63: case 65:
        return 15;
    case 68:
        if (seventeenColumnModels68().contains(model))
            return 17;
        if (in(model, {"KBM247HERGB", "KBM100HERGB", "KBM215HERGB"}))
            return 18;
        if (in(model, {"KBM098HERGB", "KBM099HERGB", "KBM097HERGB", "KBM101HERGB", "KBM102HERGB"}))
            return 15;
        return 16;
    case 69:
        return in(model, {"KBM262HERGB", "KBM263HERGB"}) ? 17 : 16;
    case 81: case 83:
        return 17;
    case 82:
        if (in(model, {"KBM151HERGB", "KBM125HERGB", "KBM126HERGB", "KBM128HERGB", "KBM127HERGB"}))
            return 18;
        if (in(model, {"KBM129HERGB", "KBM033HERGB", "KBM034HERGB", "KBM037HERGB", "KBM162HERGB", "KBM130HERGB",
                       "KBM026HERGB", "KBM157HERGB", "KBM049HERGB", "KBM055HERGB", "KBM054HERGB", "KBM032HERGB",
                       "KBM028HERGB", "KBM053HERGB", "KBM027HERGB", "KBM030HERGB", "KBM029HERGB"}))
            return 16;
        return 17;
    case 84:
        if (in(model, {"KBM152HERGB", "KBM153HERGB", "KBM266HERGB", "KBM163HERGB", "KBM161HERGB", "KBM164HERGB"}))
            return 18;
        return model == QLatin1String("KBM154HERGB") ? 17 : 16;
    case 87:
        return model == QLatin1String("KBM202HERGB") ? 19 : 18;
    case 88: case 91:
        return 18;
    case 97: case 98: case 99:
        return 19;
    default:
        return 22;
    }
}

QList<int> barColumns(int columns, int barCount, const QString &model)
{
    QList<int> result;
    // A count of zero or less skips both divisions below and ends as a list of zeros.
    if (barCount <= 0)
        barCount = 0;
    const int base = barCount ? columns / barCount : 0;
    const int rest = barCount ? columns % barCount : 0;
    // The columns left over go one each to bars around the middle. For 17 columns and 5 bars, base
    // is 3, rest is 2 and firstWider is 1, which gives 3, 4, 4, 3, 3.
    const int firstWider = barCount / 2 - rest / 2;
    for (int bar = 0; bar < barCount; ++bar)
        result.append(rest != 0 && bar >= firstWider && bar < firstWider + rest ? base + 1 : base);
    if (model == QLatin1String("KBM105HERGB")) {
        for (int &n : result)
            n = 1;
    }
    // Padding guarantees at least kColumns entries, with zero for bars that don't exist.
    while (result.size() < kColumns)
        result.append(0);
    return result;
}

QMap<int, int> columnBars(const QList<int> &barColumns, int barCount)
{
    QMap<int, int> map;
    int column = 0;
    for (int bar = 0; bar < barCount && bar < barColumns.size(); ++bar) {
        for (int i = 0; i < barColumns.at(bar) && column < kColumns; ++i)
            map.insert(column++, bar);
    }
    // Columns to the right of the last bar map to bar 0, so each column has an entry.
    while (column < kColumns)
        map.insert(column++, 0);
    return map;
}

int level(double v)
{
    // NaN has to be caught first: its comparisons are all false, so it would fall through to level
    // 5. Each limit below belongs to the higher level, so 0.25 gives 2.
    if (std::isnan(v) || v < 0.0)
        return 0;
    if (v < 0.1)
        return 0;
    if (v < 0.25)
        return 1;
    if (v < 0.4)
        return 2;
    if (v < 0.55)
        return 3;
    if (v < 0.7)
        return 4;
    return 5;
}

QColor paletteColor(int bar, const QString &model)
{
    static const QColor special[11] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},   {255, 0, 255},
                                       {255, 128, 0}, {255, 255, 0}, {128, 255, 0}, {0, 255, 128},
                                       {0, 255, 255}, {0, 128, 255}, {128, 0, 255}};
    static const QColor usual[11] = {{255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {128, 255, 0},
                                     {0, 255, 0},   {0, 255, 128}, {0, 255, 255}, {0, 128, 255},
                                     {0, 0, 255},   {128, 0, 255}, {255, 0, 255}};
    // Bars past the eleventh share the last colour of the table.
    const int i = std::clamp(bar, 0, 10);
    return model == QLatin1String("KBM238JLBTRGB") ? special[i] : usual[i];
}

// Returns 1 or 2 when the step hits the upper or lower end, and 0 otherwise. Landing exactly on an
// end is reported one call later: with an amount of 25, a value of 5 drops to 0 and returns 2,
// while 25 drops to 0 and returns 0 first.
int stepCellBrightness(int &value, int amount, int direction)
{
    if (direction == 1) {
        value += amount;
        if (value > 255) {
            value = 255;
            return 1;
        }
    } else if (direction == 2) {
        if (value < amount) {
            value = 0;
            return 2;
        }
        value -= amount;
    }
    return 0;
}

void lightColumns(lightCellInfo *cells, const QList<int> &barColumns, const QList<int> &levels)
{
    int column = 0;
    for (int bar = 0; bar < levels.size() && bar < barColumns.size(); ++bar) {
        const int L = levels.at(bar);
        for (int i = 0; i < barColumns.at(bar) && column < kColumns; ++i, ++column) {
            for (int s = 0; s < kRows; ++s) {
                // s counts upward from the last row, so level L lights L + 1 cells. Just the top
                // one starts to fade; computeFrame passes the fade on to those below. At level 0
                // the last row is lit too, but its value[9] of 0 makes computeFrame blend it with
                // 0.
                lightCellInfo &cell = cells[(kRows - 1 - s) * kColumns + column];
                if (s <= L) {
                    cell.value[6] = 255;
                    cell.value[7] = s == L ? 2 : 0;
                    cell.value[9] = L;
                } else {
                    cell.value[6] = 0;
                    cell.value[7] = 0;
                    cell.value[9] = 0;
                }
            }
        }
    }
}

void computeFrame(lightCellInfo *cells, const lightWorkingInfo &working, const lightDimming &dimming,
                  QColor *colors, QList<int> *columnLevels, QList<int> *columnBrightness)
{
    columnLevels->clear();
    columnBrightness->clear();
    const int c2r = working.color2R, c2g = working.color2G, c2b = working.color2B;
    const bool c2Black = c2r == 0 && c2g == 0 && c2b == 0;
    for (int c = 0; c < kColumns; ++c) {
        bool found = false;
        for (int r = 0; r < kRows; ++r) {
            lightCellInfo &cell = cells[r * kColumns + c];
            if (stepCellBrightness(cell.value[6], kFadeStep, cell.value[7]) != 0) {
                cell.value[7] = 0;
                // The finished cell hands the fade to the row below. Rows are walked in ascending
                // order, so that row takes its first step, 255 to 230, in this same frame; walking
                // the other way would delay it by one.
                if (r < kRows - 1)
                    cells[(r + 1) * kColumns + c].value[7] = 2;
            }
            const int b = cell.value[9] == 0 ? 0 : cell.value[6];
            // The first cell from the top with a level speaks for the column, and the last row
            // adds zeros if there was none. Both lists thus get exactly one entry per column, and
            // their index is the column number.
            if (cell.value[9] > 0 && !found) {
                found = true;
                columnLevels->append(cell.value[9]);
                columnBrightness->append(cell.value[6]);
            } else if (r == kRows - 1 && !found) {
                columnLevels->append(0);
                columnBrightness->append(0);
            }
            const int red = lightColorRules::blend(cell.value[0], c2r, b);
            const int green = lightColorRules::blend(cell.value[1], c2g, b);
            const int blue = lightColorRules::blend(cell.value[2], c2b, b);
            const bool blendedBlack = red == 0 && green == 0 && blue == 0;
            // Over a second colour that isn't black, the alpha is constant. Over black it follows
            // the brightness up to 200, so 230 gives 200 and 105 gives 105, and a cell blended to
            // black becomes fully transparent.
            const int alpha = !c2Black ? lightColorRules::kKeyFullAlpha
                                       : (blendedBlack ? 0 : std::min(cell.value[6], 200));
            colors[r * kColumns + c] = dimming.apply(QColor(red, green, blue, alpha), working.brightness);
        }
    }
}

} // namespace musicRhythm
