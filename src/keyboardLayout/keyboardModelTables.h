#pragma once
// Per-model tables of the keyboard view: the picture size at zoom 1, the
// notch of the L-shaped Enter key and the row bands that the first key of a
// row does not describe. Model names are compared exactly.

#include "keyboardLayout/keyboardLayoutFile.h"

#include <QPainterPath>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVector>

namespace KeyboardModels {

// Picture size of a model at zoom 1; an empty size for a model not listed.
QSize pictureSize(const QString &model);

// Notch (width of the cut-away left part of the lower row, height of the
// upper row) of the L-shaped Enter key as the layout is loaded.
QPoint enterNotchAtLoad(const QString &model);

// The same notch as the keyboard frame scales it on a zoom.
QPoint enterNotchAtZoom(const QString &model);

// A row band that replaces the first cell of a grid row (0 to 5).
struct RowBandOverride
{
    int row;
    keyRectInfo record;
};
QVector<RowBandOverride> rowBandOverrides(const QString &model);

// Models whose keys 44 and 601 to 605 have outlines of their own.
bool hasOwnKeyOutlines(const QString &model);

// The outline of such a key (44, 601 to 605) in the key's own coordinates;
// an empty path for any other key code.
QPainterPath ownKeyOutline(int keyCode);

} // namespace KeyboardModels
