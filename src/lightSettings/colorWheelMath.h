#pragma once
// The geometry and colour maths of the lighting page's colour wheel, free of
// widgets. The wheel is 120 x 120 pixels: a hue disc of radius 40 around
// (60, 60) and a ring around it whose knob sets the brightness of the
// current colour (position 0 or 100 at the top, 25 on the left, 50 at the
// bottom, 75 on the right).

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

namespace colorWheel {

constexpr int kSize = 120;
constexpr int kDiscRadius = 40;
constexpr double kRingMinimum = 0.0;
constexpr double kRingMaximum = 100.0;

// The disc's centre.
inline QPoint centre()
{
    return QPoint(60, 60);
}

// Whether a press lands in the disc: the distance from the centre, taken in
// single precision and truncated to whole pixels, is under the radius.
bool isInsideDisc(const QPointF &point);

// Saturation and value a press in the disc stands for: x and 255 - y, each
// clamped to 0..255.
int saturationAt(const QPoint &point);
int valueAt(const QPoint &point);

// The ring position (0 to 100) of a point: from the centre of the widget's
// rectangle (59, 59), straight down is 50, right 75, left 25 and up 0 or
// 100.
double ringPositionAt(const QPointF &point);

// The knob's rotation in degrees for a ring position: -3.6 per unit.
double knobRotation(double position);

// The HSV value the ring sets: trunc((100 - position) * 2.55); 252 for
// position 1, 0 for 100.
int ringValue(int position);

// The current colour at the ring's brightness: its hue and saturation with
// the ring's value. Position 0 means the ring is not used: no colour
// (invalid) is returned.
QColor atRingPosition(const QColor &current, int position);

// The point of the disc nearest `point`: the point itself when it lies in
// the disc, else where the line from the centre to it meets the disc's
// edge.
QPoint nearestInDisc(const QPoint &point);

// `colour` at full brightness: its largest channel raised to 255, the
// others in proportion; black becomes white.
QColor atFullBrightness(const QColor &colour);

// Whether `disc` (the wheel as drawn, in its own pixels) shows `colour` at
// full brightness at `point`, within a few steps of each channel.
bool discShows(const QImage &disc, const QPoint &point, const QColor &colour);

// Where `disc` shows `colour` at full brightness: the point of the disc
// whose opaque pixel comes nearest to it, the one nearest the centre among
// equals. Black, white and the greys land in the white middle.
QPoint whereDiscShows(const QImage &disc, const QColor &colour);

// A red, green or blue value typed beside the wheel: whole decimal numbers 0
// to 255 only; -1 for anything else (empty, signs, letters, 256 and more).
int channelValue(const QString &text);

} // namespace colorWheel
