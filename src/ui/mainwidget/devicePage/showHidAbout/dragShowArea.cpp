#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

dragShowArea::dragShowArea(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void dragShowArea::setRectColor(int red, int green, int blue)
{
    m_rectRed = red;
    m_rectGreen = green;
    m_rectBlue = blue;
}

void dragShowArea::setMoveOneKeyStatus(bool overKeyOrButton)
{
    m_moveOneKey = overKeyOrButton;
}

void dragShowArea::setDragAreaEnabled(bool enabled)
{
    m_dragAreaEnabled = enabled;
}

QPoint dragShowArea::clampToArea(const QPoint &p) const
{
    const QRect area = contentsRect();
    return QPoint(qBound(0, p.x(), area.width()), qBound(0, p.y(), area.height()));
}

void dragShowArea::mousePressEvent(QMouseEvent *event)
{
    if (!m_dragAreaEnabled)
        return;
    if (event->button() == Qt::LeftButton) {
        m_pressPoint = m_currentPoint = m_releasePoint = event->pos();
        m_bandFromKey = false;
        if (m_moveOneKey) {
            m_dragging = false;
            m_clickHeld = true;
            emit sigDragAreaMousePressOrRelease(true);
        } else {
            startBand();
        }
    } else if (event->button() == Qt::RightButton) {
        emit sigDragArea(0, 0, 0, 0);
    }
}

void dragShowArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragAreaEnabled)
        return;
    if (m_clickHeld && (event->buttons() & Qt::LeftButton)
        && (event->pos() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        // The press on a key was the start of a drag: the click ends here
        // and a band runs from the press point.
        m_clickHeld = false;
        m_bandFromKey = true;
        startBand();
        emit sigDragAreaMousePressOrRelease(false);
    }
    if (m_dragging) {
        m_currentPoint = clampToArea(event->pos());
        update();
    } else {
        emit sigDragShowAreaMouseMovePoint(event->pos().x(), event->pos().y());
    }
}

void dragShowArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragAreaEnabled || event->button() != Qt::LeftButton)
        return;
    if (m_clickHeld || (m_moveOneKey && !m_dragging)) {
        m_clickHeld = false;
        emit sigDragAreaMousePressOrRelease(false);
        emit sigDragShowAreaMouseMovePoint(event->pos().x(), event->pos().y());
        return;
    }
    m_releasePoint = event->pos();
    m_dragging = false;
    update();
    lower();
    const QPoint r = clampToArea(event->pos());
    if (m_bandFromKey) {
        m_bandFromKey = false;
        emit sigDragFromKey(m_pressPoint.x(), m_pressPoint.y(), r.x(), r.y());
        return;
    }
    emit sigDragArea(m_pressPoint.x(), m_pressPoint.y(), r.x(), r.y());
}

// The area lies under the keyboard view, which lets the pointer through to
// it (a see-through widget over the keys would make each repaint of them a
// repaint of the window's whole tree down to them): it comes over the view
// to draw the band while the band is dragged.
void dragShowArea::startBand()
{
    m_dragging = true;
    raise();
}

QRect dragShowArea::rubberBand() const
{
    int dx = m_currentPoint.x() - m_pressPoint.x();
    int dy = m_currentPoint.y() - m_pressPoint.y();
    if (dx < 0)
        dx += 2;
    if (dy < 0)
        dy += 2;
    if (dx > 0)
        dx -= 2;
    if (dy > 0)
        dy -= 2;
    return QRect(m_pressPoint.x(), m_pressPoint.y(), dx, dy);
}

void dragShowArea::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (!m_dragAreaEnabled || !m_dragging)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRect band = rubberBand();
    painter.fillRect(band, QColor(m_rectRed, m_rectGreen, m_rectBlue, 100));
    painter.setPen(QPen(QColor(m_rectRed, m_rectGreen, m_rectBlue, 255), 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(band);
}
