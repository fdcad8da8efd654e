/*
 * Turns a grabbed screen image into one colour per key cell by reading a single pixel near the
 * centre of each grid cell. gridForModel gives the grid size for a keyboard model; sampleGrid
 * writes into the caller's array, laid out in rows of DROVIK_LIGHT_COLUMNS.
 */
#include "ui/mainwidget/devicePage/lightDeal/lightScreenSampling.h"

#include "drovikSdkLight.h"

#include <algorithm>

namespace lightScreenSampling {

QSize gridForModel(const QString &model)
{
    auto in = [&model](std::initializer_list<const char *> models) {
        for (const char *m : models) {
            if (model == QLatin1String(m))
                return true;
        }
        return false;
    };
    // QSize(columns, rows)
    if (in({"KBM062HERGB", "KBM061HERGB"}))
        return QSize(10, 6);
    if (in({"KBM029HERGB", "KBM028HERGB", "KBM096HERGB", "KBM095HERGB"}))
        return QSize(16, 6);
    if (in({"KBM201HERGB"}))
        return QSize(19, 6);
    if (in({"KBM058HERGB"}))
        return QSize(22, 6);
    if (in({"KBM264HERGB", "KBM082HERGB", "KBM094HERGB", "KBM076HERGB", "KBM080HERGB", "KBM261HERGB",
            "KBM081HERGB", "KBM084HERGB", "KBM088HERGB"}))
        return QSize(17, 5);
    return QSize(22, 6);
}

bool sampleGrid(const QImage &grabbed, int rows, int columns, QColor *keyColors)
{
    if (grabbed.isNull() || grabbed.width() <= 0 || grabbed.height() <= 0)
        return false;
    rows = std::clamp(rows, 1, DROVIK_LIGHT_ROWS);
    columns = std::clamp(columns, 1, DROVIK_LIGHT_COLUMNS);
    // The scan lines are read as QRgb below, which needs 32 bits per pixel.
    const QImage image = grabbed.format() == QImage::Format_RGB32 ? grabbed
                                                                   : grabbed.convertToFormat(QImage::Format_RGB32);
    const int cellWidth = image.width() / columns;
    const int cellHeight = image.height() / rows;
    // A grid without six rows starts at row 1: five rows fill rows 1 to 5 and leave row 0 of
    // keyColors untouched.
    const int firstRow = rows == 6 ? 0 : 1;
    for (int i = 0; i < rows; ++i) {
        const int y = std::min(i * cellHeight + cellHeight / 2, image.height() - 1);
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int j = 0; j < columns; ++j) {
            // An image 1920 pixels wide over 22 columns has cells of 87, so column 0 reads x = 43
            // and column 21 reads x = 1870.
            const int x = std::min(j * cellWidth + cellWidth / 2, image.width() - 1);
            const QRgb pixel = line[x];
            keyColors[(firstRow + i) * DROVIK_LIGHT_COLUMNS + j] = QColor(qRed(pixel), qGreen(pixel), qBlue(pixel), 180);
        }
    }
    return true;
}

} // namespace lightScreenSampling
