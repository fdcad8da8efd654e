/*
 * Turns a travel scale into pixel positions and back, and paints it from that stored state. The
 * marker is kept as a raw y, set by setCenterIndex or the mouse, and snappedIndex resolves it to a
 * bar whenever it is read or drawn. The sizes build on one another: setAreaSize has to come before
 * setScaleInfo, and setScaleInfo before setCenterIndex and setMinIndex, because each computes its
 * pixels from what the earlier call stored.
 */
#include "ui/mainwidget/devicePage/LineEditCustom/DSensitivityShowWidget.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

DSensitivityShowWidget::DSensitivityShowWidget(QWidget *parent)
    : QWidget(parent), m_markerImage(QStringLiteral(":/images/device/Sensitivity/slider_C.png"))
{
    // Works out the fade for the default colours and 10 bars; the member initialisers leave its
    // steps at 0.
    setShowColors(m_scaleColor, m_depthColor, m_spareColor, m_markerColor, m_backgroundColor);
}

void DSensitivityShowWidget::setAreaSize(int width, int height)
{
    m_areaWidth = width;
    // The 10 pixels are a margin of 5 at each end, the same 5 that is added to every tick and bar
    // position.
    m_scaleHeight = height - 10;
}

void DSensitivityShowWidget::setScaleInfo(int barCount, int factor, int decimals, int multiplier)
{
    m_barCount = qMax(barCount, 1);
    m_factor = factor;
    m_decimals = decimals;
    m_multiplier = multiplier;
    m_barHeight = 1;
    // Whole pixels per bar: a height of 210 leaves 200, so 20 bars get a step of 10, a gap of 9
    // and ticks at 15, 25 and on to 195. Bar 0 has no tick, so index 1 is the second bar drawn,
    // and a scale of one bar has no marker.
    const int step = m_scaleHeight / m_barCount;
    m_gap = step - 1;
    m_ticks.clear();
    for (int i = 1; i < m_barCount; ++i)
        m_ticks.append(step * i + 5);
}

void DSensitivityShowWidget::setShowColors(QColor scale, QColor depth, QColor spare, QColor marker, QColor background)
{
    m_scaleColor = scale;
    m_depthColor = depth;
    m_spareColor = spare;
    m_markerColor = marker;
    m_backgroundColor = background;
    const int start[3] = {depth.red(), depth.green(), depth.blue()};
    for (int c = 0; c < 3; ++c) {
        m_gradientStart[c] = start[c];
        const int half = start[c] / 2;
        // Fades by up to half over the scale: 255 with 10 bars gives 127 / 10 = 12 per bar. It
        // uses the bar count of this moment, so the colours have to be set again after
        // setScaleInfo for the fade to fit a new count.
        m_gradientStep[c] = half > m_barCount ? half / m_barCount : 0;
    }
    update();
}

void DSensitivityShowWidget::setBarWidth(int width)
{
    m_barWidth = width;
}

void DSensitivityShowWidget::setCenterIndex(int index)
{
    // Without ticks the upper bound below would be 0, under the lower bound of 1.
    if (m_ticks.isEmpty())
        return;
    const int bounded = qBound(1, index, m_ticks.size());
    if (bounded != index)
        qDebug() << "Travel display: marker index" << index << "outside 1 to" << m_ticks.size() << "shown at" << bounded;
    m_markerY = m_ticks.at(bounded - 1);
}

void DSensitivityShowWidget::setDynamicDepth(int depth)
{
    // A count of bars, not an index: 3 lights bars 0 to 2.
    const int bounded = qBound(0, depth, m_barCount);
    if (bounded != depth) {
        // Logged once per run of bad values: the depth arrives many times a second.
        if (!m_depthOutOfRange)
            qDebug() << "Travel display: depth" << depth << "outside 0 to" << m_barCount;
        m_depthOutOfRange = true;
    } else {
        m_depthOutOfRange = false;
    }
    m_depth = bounded;
    update();
}

void DSensitivityShowWidget::setDynamicShowEnabled(bool shown)
{
    m_depthShown = shown;
    update();
}

void DSensitivityShowWidget::setMinIndex(int index)
{
    m_minIndex = index;
    // The y that the tick of this index has. It is fixed here, so a later setScaleInfo does not
    // move it.
    m_minY = (m_barCount > 0 ? m_scaleHeight / m_barCount : 0) * index + 5;
}

int DSensitivityShowWidget::snappedIndex(int y, int *snappedY) const
{
    if (m_ticks.isEmpty()) {
        if (snappedY)
            *snappedY = 0;
        return -1;
    }
    int index = 0;
    int at = 0;
    if (y <= m_ticks.first()) {
        index = 1;
        at = m_ticks.first();
    } else if (y >= m_ticks.last()) {
        index = m_ticks.size();
        at = m_ticks.last();
    } else {
        // Here y lies strictly between the first and last tick, so there are at least two and the
        // search ends inside the list. With ticks at 15 and 25, y 19 is nearer the first and gives
        // index 1, while y 20 ties and gives 2.
        int k = 1;
        while (m_ticks.at(k) <= y)
            ++k;
        const int below = m_ticks.at(k) - y;
        const int above = y - m_ticks.at(k - 1);
        if (below <= above) { // a tie goes to the deeper bar
            index = k + 1;
            at = m_ticks.at(k);
        } else {
            index = k;
            at = m_ticks.at(k - 1);
        }
    }
    if (snappedY)
        *snappedY = at;
    return index;
}

int DSensitivityShowWidget::shownMarkerIndex() const
{
    int y = 0;
    int index = snappedIndex(m_markerY, &y);
    // The lowest index takes over when its bar is level with the marker's or further down. A
    // factor of 11111 or a lowest index of 0 switches this off.
    if (index >= 0 && m_factor != 11111 && m_minIndex != 0 && m_minY >= y)
        index = m_minIndex;
    return index;
}

QString DSensitivityShowWidget::markerText() const
{
    const int index = qMax(shownMarkerIndex(), 0);
    if (m_factor == 11111)
        return QString::number(double(float(index) / 10.0f), 'f', 1) + QStringLiteral("mm");
    // Index 7 with factor 1, multiplier 5 and two decimals reads 7 * 1 * 5 / 100 = 0.35mm; with
    // factor 11111 it reads 0.7mm.
    const float millimetres = float(index) * float(m_factor) * float(m_multiplier) / 100.0f;
    return QString::number(double(millimetres), 'f', qMax(m_decimals, 0)) + QStringLiteral("mm");
}

QColor DSensitivityShowWidget::depthColor(int i) const
{
    // With the default colours and 10 bars the steps are 12, 7 and 1, so bar 3 is 219, 122, 28.
    // The floor matters when there are more bars than the steps were made for: a negative
    // component makes a QColor invalid.
    return QColor(qMax(0, m_gradientStart[0] - i * m_gradientStep[0]), qMax(0, m_gradientStart[1] - i * m_gradientStep[1]),
                  qMax(0, m_gradientStart[2] - i * m_gradientStep[2]));
}

void DSensitivityShowWidget::mousePressEvent(QMouseEvent *event)
{
    m_dragging = true;
    m_markerY = event->pos().y();
    update();
}

void DSensitivityShowWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    m_markerY = event->pos().y();
    update();
}

void DSensitivityShowWidget::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_dragging = false;
}

void DSensitivityShowWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int x0 = m_areaWidth / 2 - m_barWidth / 2;
    const QRect contents = contentsRect();
    painter.fillRect(QRect(x0, contents.top(), m_barWidth, contents.height()), m_backgroundColor);

    painter.setPen(Qt::NoPen);
    const int pitch = m_barHeight + m_gap;
    for (int i = 0; i < m_barCount; ++i) {
        // The last bar is fully transparent, so it shows only when the depth lights it.
        painter.setBrush(i == m_barCount - 1 ? QColor(255, 0, 0, 0) : m_scaleColor);
        painter.drawRoundedRect(QRect(x0, 5 + i * pitch, m_barWidth, m_barHeight), 3, 3);
    }
    if (m_depthShown) {
        for (int i = 0; i < m_depth; ++i) {
            painter.setBrush(depthColor(i));
            painter.drawRoundedRect(QRect(x0, 5 + i * pitch, m_barWidth, m_barHeight), 3, 3);
        }
    }

    if (m_ticks.isEmpty())
        return; // no scale yet: no marker
    m_markerIndex = shownMarkerIndex();
    int snappedY = 0;
    snappedIndex(m_markerY, &snappedY);
    int baseline = snappedY + 4;
    // The same test as in shownMarkerIndex. Change both together, or the marker would stand at one
    // bar while its label names another.
    if (m_factor != 11111 && m_minIndex != 0 && m_minY >= snappedY)
        baseline = m_minY + 4;
    const int xm = m_areaWidth / 2 - 5;
    painter.setPen(QPen(m_markerColor, 1));
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(9);
    painter.setFont(font);
    if (m_factor != 11111)
        painter.drawPixmap(QRect(xm, baseline - 10, 11, 11), m_markerImage);
    painter.drawText(QPoint(xm + 28, baseline), markerText());
}
