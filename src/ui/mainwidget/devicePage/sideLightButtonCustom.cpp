#include "ui/mainwidget/devicePage/sideLightButtonCustom.h"

#include "ui/widgets/layerDrawn.h"

#include <QPainter>

#include <cmath>

sideLightButtonCustom::sideLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
    setFixedSize(m_width, m_height);
    setWindowOpacity(0.5);
    setFocusPolicy(Qt::TabFocus);
}

// Drawn by the key layer with the keys (paintLed); see keyboardButCustom.
void sideLightButtonCustom::setDrawnByLayer(bool drawn)
{
    if (drawn == m_drawnByLayer)
        return;
    m_drawnByLayer = drawn;
    layerDrawn::setDrawn(this, drawn);
}

bool sideLightButtonCustom::event(QEvent *event)
{
    const bool handled = QToolButton::event(event);
    layerDrawn::follow(this, m_drawnByLayer, event);
    return handled;
}

void sideLightButtonCustom::repaintLed()
{
    layerDrawn::repaint(this, m_drawnByLayer);
}

void sideLightButtonCustom::setButtonSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
}

void sideLightButtonCustom::setButtonPos(int x, int y)
{
    m_posX = x;
    m_posY = y;
    m_pos = QPoint(x, y);
}

void sideLightButtonCustom::setIndexAndValidStatus(int index, int validStatus)
{
    m_index = index;
    m_validStatus = validStatus;
    updateName();
}

void sideLightButtonCustom::updateName()
{
    //: The name a screen reader gives one LED of the side light strip; %1 its number.
    setAccessibleName(tr("Side light LED %1").arg(m_index));
}

void sideLightButtonCustom::setRoundedShape(bool rounded)
{
    m_rounded = rounded;
}

void sideLightButtonCustom::setLightColor(QColor color)
{
    if (!changeLightColor(color))
        return;
    repaintLed();
}

bool sideLightButtonCustom::changeLightColor(const QColor &color)
{
    if (color == m_color)
        return false;
    m_color = color;
    return true;
}

// An LED drawn by the layer reaches this only when it is rendered on its own
// (QWidget::render or grab).
void sideLightButtonCustom::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    paintLed(painter);
}

void sideLightButtonCustom::paintLed(QPainter &painter, const QPoint &at)
{
    const QRect shape = rect().translated(at);
    // An LED that lies on whole pixels is filled as a rectangle: the same
    // pixels as the antialiased rectangle, without the rasterizer (an
    // animated light repaints every LED each tick).
    const QTransform &device = painter.deviceTransform();
    if (!m_rounded && device.type() <= QTransform::TxScale && device.m11() == device.m22()
        && device.m11() == std::floor(device.m11()) && device.dx() == std::floor(device.dx())
        && device.dy() == std::floor(device.dy())) {
        painter.fillRect(shape, m_color);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    if (m_rounded) {
        const qreal radius = qMin(width(), height()) / 2.0;
        painter.drawRoundedRect(shape, radius, radius);
    } else {
        painter.drawRect(shape);
    }
    painter.restore();
}
