/*
 * Converts between points on the wheel, ring positions and colours, with no state between calls.
 * isInsideDisc() is the one test of what belongs to the disc, and both nearestInDisc() and the
 * pixel lookups rely on it. The lookups compare colours through atFullBrightness(), so the
 * brightness set on the ring does not move the spot found in the disc.
 */
#include "lightSettings/colorWheelMath.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace colorWheel {

bool isInsideDisc(const QPointF &point)
{
    const float dx = float(point.x() - centre().x());
    const float dy = float(point.y() - centre().y());
    // (99, 52) is about 39.8 away and counts as inside; (100, 60) is exactly 40 away and does not.
    const int distance = int(std::sqrt(dx * dx + dy * dy));
    return distance < kDiscRadius;
}

int saturationAt(const QPoint &point)
{
    return std::clamp(point.x(), 0, 255);
}

int valueAt(const QPoint &point)
{
    return std::clamp(255 - point.y(), 0, 255);
}

double ringPositionAt(const QPointF &point)
{
    // QRect's centre is (0 + 119) / 2 = 59 in whole pixels, so the ring's middle lies one pixel up
    // and left of centre().
    const QPointF middle = QRect(0, 0, kSize, kSize).center();
    const double dx = point.x() - middle.x();
    const double dy = point.y() - middle.y();
    // With dx passed first, the angle is 0 straight down and grows towards the right. A point
    // directly right gives 90, and (180 + 90) * 100 / 360 = 75. The jump from 180 to -180 falls at
    // the top, where 100 meets 0.
    const double angle = std::atan2(dx, dy) * 180.0 / M_PI;
    const double position = (180.0 + angle) * (kRingMaximum - kRingMinimum) / 360.0 + kRingMinimum;
    return std::clamp(position, kRingMinimum, kRingMaximum);
}

double knobRotation(double position)
{
    return -(360.0 / (kRingMaximum - kRingMinimum) * (position - kRingMinimum));
}

int ringValue(int position)
{
    // Position 50 gives 127.5, cut to 127.
    return int((100 - position) * 2.55);
}

QColor atRingPosition(const QColor &current, int position)
{
    if (position == 0)
        return QColor();
    const QColor hsv = current.toHsv();
    // Clamping keeps fromHsv() from returning an invalid colour for positions outside 0 to 100.
    // Greys have hue -1, which fromHsv() accepts, so they stay grey.
    return QColor::fromHsv(hsv.hsvHue(), hsv.hsvSaturation(), std::clamp(ringValue(position), 0, 255), 255);
}

QPoint nearestInDisc(const QPoint &point)
{
    if (isInsideDisc(point))
        return point;
    const QPointF from = centre();
    const QPointF away = QPointF(point) - from;
    // Never zero here, as the centre itself was returned above.
    const double length = std::hypot(away.x(), away.y());
    // From just inside the edge inwards, until the rounded point is in.
    for (double radius = kDiscRadius - 0.5; radius > 0; radius -= 0.5) {
        // Rounding can push a point back out, hence the repeated test: (160, 60) ends at (99, 60).
        const QPoint inside = (from + away * (radius / length)).toPoint();
        if (isInsideDisc(inside))
            return inside;
    }
    return centre();
}

QColor atFullBrightness(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    const int largest = std::max({rgb.red(), rgb.green(), rgb.blue()});
    if (largest == 0)
        return QColor(255, 255, 255);
    // Adding half the divisor rounds to nearest: (100, 50, 0) becomes (255, 128, 0).
    const auto raised = [largest](int channel) { return (channel * 255 + largest / 2) / largest; };
    return QColor(raised(rgb.red()), raised(rgb.green()), raised(rgb.blue()));
}

namespace {

int distanceSquared(const QColor &a, const QColor &b)
{
    const int r = a.red() - b.red();
    const int g = a.green() - b.green();
    const int bl = a.blue() - b.blue();
    return r * r + g * g + bl * bl;
}

// The opaque pixel of the disc at a point, or an invalid colour.
QColor discPixel(const QImage &disc, const QPoint &point)
{
    // The range check comes first because pixelColor() needs a point within the image; a null
    // image fails it too.
    if (!disc.valid(point) || !isInsideDisc(point))
        return QColor();
    const QColor pixel = disc.pixelColor(point);
    return pixel.alpha() == 255 ? pixel : QColor();
}

} // namespace

bool discShows(const QImage &disc, const QPoint &point, const QColor &colour)
{
    const QColor pixel = discPixel(disc, point);
    constexpr int kSteps = 4;
    // The limit is 48 for the sum of squares: 4 off in all three channels passes, and so does 6 in
    // one alone (36), but 7 (49) fails.
    return pixel.isValid() && distanceSquared(pixel, atFullBrightness(colour)) <= 3 * kSteps * kSteps;
}

QPoint whereDiscShows(const QImage &disc, const QColor &colour)
{
    const QColor wanted = atFullBrightness(colour);
    const QPoint middle = centre();
    QPoint best = middle;
    // -1 means no pixel has been accepted yet; if none ever is, the centre is returned.
    int bestDistance = -1;
    int bestFromCentre = 0;
    for (int y = middle.y() - kDiscRadius; y <= middle.y() + kDiscRadius; ++y) {
        for (int x = middle.x() - kDiscRadius; x <= middle.x() + kDiscRadius; ++x) {
            const QPoint point(x, y);
            const QColor pixel = discPixel(disc, point);
            if (!pixel.isValid())
                continue;
            const int distance = distanceSquared(pixel, wanted);
            const int fromCentre = (point - middle).manhattanLength();
            if (bestDistance < 0 || distance < bestDistance
                || (distance == bestDistance && fromCentre < bestFromCentre)) {
                best = point;
                bestDistance = distance;
                bestFromCentre = fromCentre;
            }
        }
    }
    return best;
}

int channelValue(const QString &text)
{
    // Three characters at most also keeps toInt() from overflowing. Leading zeros pass: "007" is
    // 7.
    if (text.isEmpty() || text.size() > 3)
        return -1;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    const int value = text.toInt();
    return value <= 255 ? value : -1;
}

} // namespace colorWheel
