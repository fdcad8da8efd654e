#pragma once
// The screen-colour effect: a grid of key cells laid over a grabbed screen
// area, each key taking the colour of its cell's centre pixel.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace lightScreenSampling {

// Rows x columns of the sampling grid of a model (6 x 22 for most).
QSize gridForModel(const QString &model);

// Writes the colours (alpha 180) of a rows x columns grid over the image
// into the 6 x 22 key colours: a 6-row grid from key row 0, a 5-row grid
// from key row 1. Cells narrower or lower than a pixel take the pixel at
// their place. False, with nothing written, for an empty image.
bool sampleGrid(const QImage &image, int rows, int columns, QColor *keyColors);

} // namespace lightScreenSampling
