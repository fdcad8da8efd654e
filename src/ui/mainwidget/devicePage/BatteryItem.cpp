/*
 * Draws a battery whose bar length and colour setLevel() works out in advance, so that
 * paintEvent() just reads the stored fields.
 */
#include "ui/mainwidget/devicePage/BatteryItem.h"

#include <QPainter>

namespace {

const QColor kOutline(136, 205, 12, 255);
const QColor kLow(255, 60, 0, 255);
const QColor kMiddle(200, 140, 0, 255);
const QColor kHigh(100, 150, 100, 255);
const QColor kText(235, 245, 245, 255);

} // namespace

BatteryItem::BatteryItem(QWidget *parent)
    : QLabel(parent)
{
}

// Call setShowPercent() before this: the colour depends on the flag as it stands now, and a later
// change of the flag recolours nothing until the next setLevel().
void BatteryItem::setLevel(int level)
{
    if (level >= 0 && level <= 25)
        m_fillColor = kLow;
    else if (level >= 26 && level <= 50)
        m_fillColor = kMiddle;
    else
        m_fillColor = kHigh;
    // While charging the bar runs green whatever its length.
    if (!m_showPercent)
        m_fillColor = kHigh;
    m_level = level;
    // Integer division scales 100 percent to 25 pixels, which fits the 29-pixel outline from x =
    // 2; 50 gives 12 and 3 gives 0.
    m_fillWidth = level / 4;
    update();
}

void BatteryItem::setShowPercent(bool show)
{
    m_showPercent = show;
}

void BatteryItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(kOutline);
    painter.drawRoundedRect(QRectF(0, 0, 29, 15), 2.0, 2.0, Qt::AbsoluteSize);
    painter.drawRect(29, 5, 1, 6);
    painter.drawRect(29, 5, 2, 6);

    painter.setPen(m_fillColor);
    painter.setBrush(QBrush(m_fillColor, Qt::SolidPattern));
    painter.drawRect(2, 2, m_fillWidth, 11);

    if (m_showPercent) {
        QFont font(QStringLiteral("Microsoft YaHei"), 7, 75, true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        painter.setFont(font);
        painter.setPen(kText);
        painter.drawText(QRectF(2.0, 2.0, 25.0, 11.0), Qt::AlignCenter, QStringLiteral("%1%").arg(m_level));
    }
}
