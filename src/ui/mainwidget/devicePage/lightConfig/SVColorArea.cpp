#include "ui/mainwidget/devicePage/lightConfig/SVColorArea.h"

#include "lightSettings/colorWheelMath.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

SVColorArea::SVColorArea(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(colorWheel::kSize, colorWheel::kSize);
    drawWheel();
}

void SVColorArea::drawWheel()
{
    m_wheel = QPixmap(100, 100);
    m_wheel.fill(Qt::transparent);
    QPainter painter(&m_wheel);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QConicalGradient hues(60, 60, -140);
    hues.setColorAt(0.0, Qt::green);
    hues.setColorAt(0.16, Qt::cyan);
    hues.setColorAt(0.32, Qt::blue);
    hues.setColorAt(0.48, Qt::magenta);
    hues.setColorAt(0.64, Qt::red);
    hues.setColorAt(0.8, Qt::yellow);
    hues.setColorAt(1.0, Qt::green);
    painter.setBrush(hues);
    painter.drawEllipse(20, 20, 80, 80);
    QRadialGradient white(60, 60, 43, 60, 60);
    white.setColorAt(0.0, Qt::white);
    white.setColorAt(1.0, Qt::transparent);
    painter.setBrush(white);
    painter.drawEllipse(23, 22, 77, 77);
}

void SVColorArea::resetRingPosition()
{
    m_ringPosition = 0.0;
    update();
}

void SVColorArea::hueChangedSlot(int hue)
{
    m_hue = hue;
    emit svChangedSignal(m_hue, m_saturation, m_value);
}

void SVColorArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, m_wheel);

    QConicalGradient bevel(50, 50, 83);
    bevel.setColorAt(0.0, Qt::white);
    bevel.setColorAt(1.0, Qt::black);
    painter.setPen(QPen(QBrush(bevel), 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(10, 10, 100, 100);

    painter.setPen(Qt::NoPen);
    painter.translate(60, 60);
    painter.rotate(colorWheel::knobRotation(m_ringPosition));
    QLinearGradient knob(0, 0, 16, 16);
    knob.setColorAt(0.0, m_knobColour1);
    knob.setColorAt(1.0, m_knobColour2);
    painter.setBrush(knob);
    painter.drawEllipse(-10, -58, 16, 16);
}

void SVColorArea::setRingPosition(double position)
{
    m_ringPosition = position;
    update();
    // The page takes the knob as the brightness of its colour whenever it
    // moves (not on every repaint).
    emit sigMoveingStatus(int(m_ringPosition), int(colorWheel::knobRotation(m_ringPosition)));
}

void SVColorArea::mousePressEvent(QMouseEvent *event)
{
    emit sigMouseIsPress(true);
    const QPoint point = event->pos();
    if (colorWheel::isInsideDisc(point)) {
        m_pressedInCentre = true;
        m_saturation = colorWheel::saturationAt(point);
        m_value = colorWheel::valueAt(point);
        emit svChangedSignal(m_hue, m_saturation, m_value);
        m_lastPress = point;
        print2();
        m_ringPosition = 0.0;
        update();
        return;
    }
    m_pressedInCentre = false;
    setRingPosition(colorWheel::ringPositionAt(point));
}

void SVColorArea::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton || m_pressedInCentre)
        return;
    setRingPosition(colorWheel::ringPositionAt(event->pos()));
}

void SVColorArea::mouseReleaseEvent(QMouseEvent *)
{
    emit sigMouseIsPress(false);
}

void SVColorArea::print2()
{
    // The press lies in the disc, so the colour under the pointer is the
    // wheel's own: it is read from the wheel as drawn.
    const QImage pixel = grab(QRect(m_lastPress, QSize(1, 1))).toImage();
    if (pixel.isNull())
        return;
    const QColor colour = pixel.pixelColor(0, 0);
    emit sigGetRGB(colour.red(), colour.green(), colour.blue());
    emit sigGetHexRGB(QStringLiteral("#%1%2%3")
                          .arg(colour.red(), 2, 16, QLatin1Char('0'))
                          .arg(colour.green(), 2, 16, QLatin1Char('0'))
                          .arg(colour.blue(), 2, 16, QLatin1Char('0'))
                          .toUpper());
}
