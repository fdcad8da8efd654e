/*
 * Turns a grabbed picture into key colours by reading one pixel for each grid cell, without
 * averaging. The grid's size comes from the model table, but sampleGrid takes it as plain numbers
 * and clamps it to the key array.
 */
#include "lightEngine/lightScreenSampling.h"

#include "drovikSdkLight.h"
#include "keyboardLayout/keyboardModelTables.h"

#include <algorithm>

namespace lightScreenSampling {

QSize gridForModel(const QString &model)
{
    return KeyboardModels::screenGrid(model);
}

bool sampleGrid(const QImage &grabbed, int rows, int columns, QColor *keyColors)
{
    if (grabbed.isNull() || grabbed.width() <= 0 || grabbed.height() <= 0)
        return false;
    rows = std::clamp(rows, 1, DROVIK_LIGHT_ROWS);
    columns = std::clamp(columns, 1, DROVIK_LIGHT_COLUMNS);
    // After this a pixel is a 32-bit QRgb, which the cast of the scan line below relies on.
    const QImage image = grabbed.format() == QImage::Format_RGB32 ? grabbed
                                                                   : grabbed.convertToFormat(QImage::Format_RGB32);
    const int cellWidth = image.width() / columns;
    const int cellHeight = image.height() / rows;
    const int firstRow = rows == 6 ? 0 : 1;
    for (int i = 0; i < rows; ++i) {
        // The cell's middle line: 1080 lines in 5 rows make cells of 216, read at 108, 324 and so
        // on to 972.
        const int y = std::min(i * cellHeight + cellHeight / 2, image.height() - 1);
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int j = 0; j < columns; ++j) {
            const int x = std::min(j * cellWidth + cellWidth / 2, image.width() - 1);
            const QRgb pixel = line[x];
            keyColors[(firstRow + i) * DROVIK_LIGHT_COLUMNS + j] = QColor(qRed(pixel), qGreen(pixel), qBlue(pixel), 180);
        }
    }
    return true;
}

} // namespace lightScreenSampling
