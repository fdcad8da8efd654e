#include "ui/widgets/sliderCustomWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

sliderCustomWidget::sliderCustomWidget(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(130, 30);
}

void sliderCustomWidget::setSliderSize(int w, int h)
{
    setFixedSize(w, h);
    m_trackEnd = w - m_margin;
    m_handleY = h / 2 - 1;
    m_lineY = h / 2;
}

void sliderCustomWidget::setMargin(int margin)
{
    m_margin = margin;
}

void sliderCustomWidget::setPositionNum(int n)
{
    if (n <= 0)
        return;
    m_positionNum = n;
    const int span = width() - 2 * m_margin;
    const int step = span / n;
    m_ticks.clear();
    for (int i = 0; i <= n; ++i)
        m_ticks.append(m_margin + i * step);
    if (span % n != 0)
        m_trackEnd = step * n + m_margin;
    else
        m_trackEnd = width() - m_margin;
}

void sliderCustomWidget::setCurrentPosition(int index)
{
    m_handleX = index * ((width() - 2 * m_margin) / m_positionNum) + m_margin;
    update();
}

void sliderCustomWidget::setLineColor(QColor color)
{
    m_lineColor = color;
    update();
}

void sliderCustomWidget::setScaleColor(QColor color)
{
    m_scaleColor = color;
    update();
}

void sliderCustomWidget::setHandleColor(QColor color)
{
    m_handleColor = color;
    update();
}

void sliderCustomWidget::moveHandle(int index)
{
    m_handleX = m_ticks.at(index);
    emit sigBackCurrentPositionNum(index);
}

void sliderCustomWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(m_lineColor, 3));
    painter.drawLine(m_margin, m_lineY, m_trackEnd, m_lineY);
    painter.setPen(QPen(m_scaleColor, 3));
    for (int x : qAsConst(m_ticks))
        painter.drawLine(x, m_lineY - 3, x, m_lineY - 1);

    QRadialGradient gradient(QPointF(m_handleX, m_handleY), 6);
    gradient.setColorAt(0, m_handleColor);
    QColor rim = m_handleColor;
    rim.setAlpha(0);
    gradient.setColorAt(1, rim);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(m_handleX, m_handleY), 6, 6);
    painter.end();
    QWidget::paintEvent(event);
}

void sliderCustomWidget::mousePressEvent(QMouseEvent *event)
{
    const int x = event->pos().x();
    m_lastPressX = x;
    for (int i = 0; i < m_ticks.size(); ++i) {
        if (hits(x, m_ticks.at(i))) {
            moveHandle(i);
            update();
            return;
        }
    }
    if (m_handleX < x) {
        for (int i = 0; i < m_ticks.size(); ++i) {
            if (m_ticks.at(i) > m_handleX) {
                moveHandle(i);
                break;
            }
        }
    } else if (m_handleX > x) {
        for (int i = m_ticks.size() - 1; i >= 0; --i) {
            if (m_ticks.at(i) < m_handleX) {
                moveHandle(i);
                break;
            }
        }
    } else {
        return;
    }
    update();
}

void sliderCustomWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int x = event->pos().x();
    for (int i = 0; i < m_ticks.size(); ++i) {
        if (hits(x, m_ticks.at(i))) {
            moveHandle(i);
            break;
        }
    }
    update();
}
