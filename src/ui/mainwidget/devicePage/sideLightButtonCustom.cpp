#include "ui/mainwidget/devicePage/sideLightButtonCustom.h"

#include <QPainter>

sideLightButtonCustom::sideLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
    setFixedSize(m_width, m_height);
    setWindowOpacity(0.5);
    setFocusPolicy(Qt::TabFocus);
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
    m_color = color;
    update();
}

void sideLightButtonCustom::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    if (m_rounded) {
        const qreal radius = qMin(width(), height()) / 2.0;
        painter.drawRoundedRect(rect(), radius, radius);
    } else {
        painter.drawRect(rect());
    }
}
