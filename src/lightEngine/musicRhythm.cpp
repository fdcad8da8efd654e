/*
 * Turns bar amplitudes into lit key columns that sink between spectra. The layout functions share
 * the columns out among the bars and give each column its bar. For a new spectrum, level grades
 * the amplitudes and lightColumns writes brightness, fade direction and level into the cells.
 * computeFrame then steps those same cells frame by frame and mixes the colours, so the cells
 * carry all the state between calls.
 */
#include "lightEngine/musicRhythm.h"

#include "keyboardLayout/keyboardModelTables.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace musicRhythm {

namespace {

constexpr int kRows = DROVIK_LIGHT_ROWS;
constexpr int kColumns = DROVIK_LIGHT_COLUMNS;
// Brightness lost in a frame: a cell at 255 is down to 5 after ten frames and runs out in the
// eleventh.
constexpr int kFadeStep = 25;

} // namespace

int columnCount(int keyCountCode, const QString &model)
{
    return KeyboardModels::musicColumns(keyCountCode, model);
}

QList<int> barColumns(int columns, int barCount, const QString &model)
{
    QList<int> result;
    // A negative count becomes zero, which the divisions below test for; the result is then all
    // zeros.
    if (barCount <= 0)
        barCount = 0;
    const int base = barCount ? columns / barCount : 0;
    const int rest = barCount ? columns % barCount : 0;
    // The columns left over widen the bars in the middle. 17 columns in 5 bars give base 3 and
    // rest 2, so bars 1 and 2 are wider: 3, 4, 4, 3, 3.
    const int firstWider = barCount / 2 - rest / 2;
    for (int bar = 0; bar < barCount; ++bar)
        result.append(rest != 0 && bar >= firstWider && bar < firstWider + rest ? base + 1 : base);
    if (KeyboardModels::has(model, KeyboardModels::OneColumnMusicBars)) {
        for (int &n : result)
            n = 1;
    }
    // Filled up with zeros to the grid's width; a bar of width 0 takes no column.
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
    // Columns beyond the last bar count as bar 0, so the map has an entry for each grid column.
    while (column < kColumns)
        map.insert(column++, 0);
    return map;
}

int level(double v)
{
    // NaN is caught first, since it fails all the comparisons below and would come out as level 5.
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
    // Bars past the eleventh share the last colour.
    const int i = std::clamp(bar, 0, 10);
    return KeyboardModels::has(model, KeyboardModels::OwnMusicPalette) ? special[i] : usual[i];
}

// Changes the value in place and returns 1 when it was cut off at 255, 2 when it ran out,
// otherwise 0. Landing exactly on 0 or 255 still returns 0; the end is reported a step later. A
// direction other than 1 or 2 leaves the value alone.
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
                // s counts from the bottom row up, while the cells are stored from the top row
                // down.
                lightCellInfo &cell = cells[(kRows - 1 - s) * kColumns + column];
                if (s <= L) {
                    cell.value[6] = 255;
                    // Only the topmost lit cell starts to fade; those under it hold 255 until
                    // computeFrame passes the fade down.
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
                // A cell that has run out hands the fade to the one below, so the column sinks
                // from its top. As rows run downwards, that cell takes its first step in this same
                // frame, from 255 to 230.
                if (r < kRows - 1)
                    cells[(r + 1) * kColumns + c].value[7] = 2;
            }
            // At level 0 lightColumns still gives the bottom cell brightness 255, so the level
            // decides here that none of it counts.
            const int b = cell.value[9] == 0 ? 0 : cell.value[6];
            // The first cell from the top with a level stands for its column. The level stays in a
            // cell that has faded out, so until the next spectrum the column keeps its level while
            // the brightness falls.
            if (cell.value[9] > 0 && !found) {
                found = true;
                columnLevels->append(cell.value[9]);
                columnBrightness->append(cell.value[6]);
            } else if (r == kRows - 1 && !found) {
                // A column without a level adds zeros at its last row, which keeps both lists at
                // one entry for each column.
                columnLevels->append(0);
                columnBrightness->append(0);
            }
            const int red = lightColorRules::blend(cell.value[0], c2r, b);
            const int green = lightColorRules::blend(cell.value[1], c2g, b);
            const int blue = lightColorRules::blend(cell.value[2], c2b, b);
            const bool blendedBlack = red == 0 && green == 0 && blue == 0;
            // Over a black second colour the key's opacity follows its brightness up to 200, and a
            // key mixed to black is fully transparent. With another second colour the key stays at
            // full alpha.
            const int alpha = !c2Black ? lightColorRules::kKeyFullAlpha
                                       : (blendedBlack ? 0 : std::min(cell.value[6], 200));
            colors[r * kColumns + c] = dimming.apply(QColor(red, green, blue, alpha), working.brightness);
        }
    }
}

} // namespace musicRhythm
