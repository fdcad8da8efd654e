#include "lightSettings/colorWheelMath.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace colorWheel {

bool isInsideDisc(const QPointF &point)
{
    const float dx = float(point.x() - centre().x());
    const float dy = float(point.y() - centre().y());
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
    const QPointF middle = QRect(0, 0, kSize, kSize).center();
    const double dx = point.x() - middle.x();
    const double dy = point.y() - middle.y();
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
    return int((100 - position) * 2.55);
}

QColor atRingPosition(const QColor &current, int position)
{
    if (position == 0)
        return QColor();
    const QColor hsv = current.toHsv();
    return QColor::fromHsv(hsv.hsvHue(), hsv.hsvSaturation(), std::clamp(ringValue(position), 0, 255), 255);
}

int channelValue(const QString &text)
{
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
