#pragma once
// Drawing one keyboard picture from its layout: the case, and every keycap
// with its legend. The picture generator writes the pictures of the
// built-in layouts; the program draws the picture of a keyboard the user
// added the same way when it has none; the tests draw them the same way to
// check that every legend is printed whole.

#include "keyboardLayout/keyboardLayoutFile.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

namespace KeyboardPicture {

// Legends are never smaller than this (pixels at zoom 1; the view shows
// them larger).
constexpr int kMinLegendPixels = 6;
// nor larger than this.
constexpr int kMaxLegendPixels = 11;
// The share of a key's height, from its top, that its legend may take.
constexpr double kLegendBand = 0.5;

// How a keycap's legend is printed: its lines, the font's pixel size and
// the area they are fitted in (keycap coordinates). fits is false when the
// legend does not fit whole even at the smallest size; it is then printed
// clipped to its area.
struct Legend
{
    QString text;       // the legend, before it is broken into lines
    QStringList lines;
    int pixelSize = 0;
    QRectF area;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool fits = true;
};

// One keycap as drawn: its key code and rectangle in the picture, and its
// legend (empty text for keys without one).
struct DrawnKey
{
    int keyCode = 0;
    QRectF rect;
    Legend legend;
};

// The legend printed on a key: the layout's label, shortened the way a real
// keycap is ("L_Shift" is "Shift", "Right" an arrow).
QString legendText(const KeyboardLayout::Cell &cell);

// Fits a legend into the area: one line at the largest size from the
// preferred size down to kMinLegendPixels, else two lines broken where the
// word breaks ("PgUp" as "Pg" over "Up").
Legend fitLegend(const QString &text, const QRectF &area, int preferredPixels,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// The picture's size: the keyboard view's, or the layout's bounds.
QSize pictureSize(const QString &model, const KeyboardLayout::KeyboardLayoutData &layout);

// Draws the picture; mode 0 to 2 adds the accent of that keyboard mode, -1
// none. drawn, when given, receives every keycap drawn.
QImage drawKeyboard(const QString &model, const KeyboardLayout::KeyboardLayoutData &layout, int mode,
                    QVector<DrawnKey> *drawn = nullptr);

// The same picture drawn at a size in device pixels (where the view shows
// it: its size at the view's zoom times the screen's pixel ratio) instead
// of stretched to it afterwards, so that keycap edges and legends are as
// sharp there as at the picture's own size. Everything is laid out as at
// the picture's own size, the legends fitted there: what fits there is
// what is shown. An empty size gives a null image.
QImage drawKeyboard(const QString &model, const KeyboardLayout::KeyboardLayoutData &layout, int mode,
                    const QSize &pixels);

// The picture file the keyboard view and the device tile show for a model
// (mode 0 to 2: the picture of that keyboard mode, -1: the plain one). A
// keyboard of the user's file shows its own picture beside that file when
// there is one, else the program's; when neither is there, its picture is
// drawn from its layout once a run, into the user's cache folder. Any
// other model shows the program's picture. Empty for a name that is no
// model name; a path that may not exist when there is no picture at all.
// fromLayout, when given, tells whether the picture is one the program
// draws from the model's layout (the program's pictures, and the one drawn
// for a keyboard of the user's file), which a view may draw again at the
// size it shows it; false for a picture the user supplied.
QString pictureFile(const QString &model, int mode = -1, bool *fromLayout = nullptr);

} // namespace KeyboardPicture
