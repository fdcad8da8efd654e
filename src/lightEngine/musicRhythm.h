#pragma once
// The music-rhythm effect's layout and frames: which key columns belong to
// which of the frequency bars, the level a bar value gives, how the lit
// cells fall, and the frame blended into the key colours.

#include "lightEngine/lightColorRules.h"

#include "drovikSdkLightTypes.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

namespace musicRhythm {

// Key columns the bars spread over, from the keyboard's key-count code and
// its model.
int columnCount(int keyCountCode, const QString &model);

// Columns of each bar, padded with 0 to 22 entries.
QList<int> barColumns(int columns, int barCount, const QString &model);
// Key column (0..21) to bar; columns beyond the bars go to bar 0.
QMap<int, int> columnBars(const QList<int> &barColumns, int barCount);

// Bar value (0.0 .. 1.0) to level 0..5; NaN gives 0.
int level(double value);

// The palette colour of a bar.
QColor paletteColor(int bar, const QString &model);

// One step of a cell's fade: the limit reached (1 top, 2 bottom) or 0.
int stepCellBrightness(int &value, int amount, int direction);

// Lights the columns of each bar by its level: level L lights L + 1 cells
// from the bottom row, the top one starting to fall.
void lightColumns(lightCellInfo *cells, const QList<int> &barColumns, const QList<int> &levels);

// One music frame: fades the cells, fills the per-column level and
// brightness lists and writes the 132 key colours.
void computeFrame(lightCellInfo *cells, const lightWorkingInfo &working, const lightDimming &dimming,
                  QColor *colors, QList<int> *columnLevels, QList<int> *columnBrightness);

} // namespace musicRhythm
