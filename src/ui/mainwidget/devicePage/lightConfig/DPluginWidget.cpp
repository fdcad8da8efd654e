/*
 * Lets the user choose a part of the screen on a small picture of it, with the mouse or the arrow
 * keys. m_geometry holds the positions and sizes, while the widget scales the picture, paints and
 * passes input on. setScreenPixmap has to succeed before the picture can be refreshed, the frame
 * drawn or the arrows used. Both ways of input end in sigTheEndMouseRelease, which tells the owner
 * that the selection is final.
 */
#include "ui/mainwidget/devicePage/lightConfig/DPluginWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Picture pixels moved per press of an arrow.
constexpr int kKeyStep = 2;

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// A screenshot's size in logical pixels.
QSize logicalSize(const QPixmap &shot)
{
    // A ratio of 0 or less counts as 1, which avoids a division by zero. 2560 pixels at ratio 1.25
    // give 2048.
    const qreal ratio = shot.devicePixelRatio() > 0 ? shot.devicePixelRatio() : 1.0;
    return QSize(qRound(shot.width() / ratio), qRound(shot.height() / ratio));
}

} // namespace

DPluginWidget::DPluginWidget(QWidget *parent)
    : QWidget(parent)
{
    // Moves are wanted without a pressed button too, so the cursor can change as the mouse passes
    // over the frame.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// Needs the geometry to be placed first, as it scales to pictureRect(). The ratio is reset to 1
// because a picture scaled to 300 pixels at ratio 2 would be drawn 150 wide.
void DPluginWidget::scalePicture(const QPixmap &shot)
{
    QPixmap logical = shot;
    logical.setDevicePixelRatio(1.0);
    m_picture = logical.scaled(m_geometry.pictureRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool DPluginWidget::setScreenPixmap(const QPixmap &shot, int referenceWidth, int referenceHeight)
{
    // On failure the previous picture stays.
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
    // With the odd-even rule the selection lies inside two shapes and is left clear, while the
    // rest lies inside one and is shaded.
    QPainterPath outside;
    outside.setFillRule(Qt::OddEvenFill);
    outside.addRoundedRect(rect(), 6, 6);
    outside.addRect(selection);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(outside);

    // Drawn after the shade, so the handles and the cross are not dimmed.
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

// Also sent after a click that moved nothing.
void DPluginWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_geometry.release();
    setCursor(Qt::ArrowCursor);
    update();
    emit sigTheEndMouseRelease();
}

void DPluginWidget::keyPressEvent(QKeyEvent *event)
{
    // Some platforms set the keypad modifier for arrow keys, so it is ignored.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!isArrow(event->key()) || !m_geometry.isPlaced()
        || (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The picture is the screen's, not mirrored: the arrows go where they
    // point whatever the reading direction.
    const int key = event->key();
    // Shift with Right or Down grows the area by one step, with Left or Up shrinks it; without
    // Shift the area moves.
    if (modifiers == Qt::ShiftModifier) {
        const bool grow = key == Qt::Key_Right || key == Qt::Key_Down;
        m_geometry.resizeBy(grow ? kKeyStep : -kKeyStep);
    } else {
        const int dx = key == Qt::Key_Left ? -kKeyStep : key == Qt::Key_Right ? kKeyStep : 0;
        const int dy = key == Qt::Key_Up ? -kKeyStep : key == Qt::Key_Down ? kKeyStep : 0;
        m_geometry.moveBy(dx, dy);
    }
    m_keyMoved = true;
    update();
    event->accept();
}

void DPluginWidget::keyReleaseEvent(QKeyEvent *event)
{
    // A held key sends repeated releases. Skipping them gives one signal, and so one store, when
    // the key is really let go.
    if (!isArrow(event->key()) || event->isAutoRepeat() || !m_keyMoved) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    m_keyMoved = false;
    event->accept();
    emit sigTheEndMouseRelease();
}
