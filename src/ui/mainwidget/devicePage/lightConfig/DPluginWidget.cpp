#include "ui/mainwidget/devicePage/lightConfig/DPluginWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// A screenshot's size in logical pixels.
QSize logicalSize(const QPixmap &shot)
{
    const qreal ratio = shot.devicePixelRatio() > 0 ? shot.devicePixelRatio() : 1.0;
    return QSize(qRound(shot.width() / ratio), qRound(shot.height() / ratio));
}

} // namespace

DPluginWidget::DPluginWidget(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // From the keyboard too: the arrows move the selection, with Shift
    // they size it (Right and Down larger, Left and Up smaller).
    setFocusPolicy(Qt::StrongFocus);
}

void DPluginWidget::scalePicture(const QPixmap &shot)
{
    QPixmap logical = shot;
    logical.setDevicePixelRatio(1.0);
    m_picture = logical.scaled(m_geometry.pictureRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool DPluginWidget::setScreenPixmap(const QPixmap &shot, int referenceWidth, int referenceHeight)
{
    if (shot.isNull() || !m_geometry.place(size(), logicalSize(shot), QSize(referenceWidth, referenceHeight)))
        return false;
    scalePicture(shot);
    update();
    return true;
}

void DPluginWidget::updateScreenPixmap(const QPixmap &shot)
{
    if (shot.isNull() || !m_geometry.isPlaced())
        return;
    m_geometry.replacePicture(size(), logicalSize(shot));
    scalePicture(shot);
    update();
}

void DPluginWidget::setSelectArea(int x, int y, int w, int h)
{
    m_geometry.setSelectArea(x, y, w, h);
    update();
}

void DPluginWidget::setFrameColor(const QColor &colour)
{
    m_frameColour = colour;
    update();
}

void DPluginWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_picture.isNull())
        painter.drawPixmap(m_geometry.pictureRect().topLeft(), m_picture);
    if (!m_geometry.isPlaced())
        return;
    const QRect selection = m_geometry.selection();
    painter.setPen(m_frameColour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(selection);

    const QBrush shade(QColor(0, 0, 0, 128));
    QPainterPath outside;
    outside.setFillRule(Qt::OddEvenFill);
    outside.addRoundedRect(rect(), 6, 6);
    outside.addRect(selection);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(outside);

    painter.setPen(m_frameColour);
    for (int corner = 0; corner < 4; ++corner)
        painter.drawRect(m_geometry.handleRect(corner));
    const QPoint middle(selection.x() + selection.width() / 2, selection.y() + selection.height() / 2);
    painter.drawLine(middle.x(), middle.y() - 5, middle.x(), middle.y() + 5);
    painter.drawLine(middle.x() - 5, middle.y(), middle.x() + 5, middle.y());
}

void DPluginWidget::mousePressEvent(QMouseEvent *event)
{
    m_geometry.press(event->pos());
}

void DPluginWidget::mouseMoveEvent(QMouseEvent *event)
{
    emit sigMouseMovePointXY_Back(event->pos().x(), event->pos().y());
    setCursor(m_geometry.move(event->pos()));
    update();
}

void DPluginWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_geometry.release();
    setCursor(Qt::ArrowCursor);
    update();
    emit sigTheEndMouseRelease();
}

// A key does what the mouse does: a drag from the selection's middle, or
// with Shift from its bottom right corner, by a few pixels of the picture.
void DPluginWidget::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (!m_geometry.isPlaced() || (mods != Qt::NoModifier && mods != Qt::ShiftModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    constexpr int kStep = 4;
    QPoint by;
    switch (event->key()) {
    case Qt::Key_Left:
        by = QPoint(-kStep, 0);
        break;
    case Qt::Key_Right:
        by = QPoint(kStep, 0);
        break;
    case Qt::Key_Up:
        by = QPoint(0, -kStep);
        break;
    case Qt::Key_Down:
        by = QPoint(0, kStep);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    const QRect selection = m_geometry.selection();
    QPoint from = selection.center();
    if (mods == Qt::ShiftModifier) {
        // The corner follows the height; the width keeps the aspect ratio.
        from = QPoint(selection.x() + selection.width(), selection.y() + selection.height());
        const int step = by.x() + by.y();
        by = QPoint(0, step);
    }
    m_geometry.move(from); // as the pointer comes over it
    m_geometry.press(from);
    m_geometry.move(from + by);
    m_geometry.release();
    update();
    emit sigTheEndMouseRelease();
}
