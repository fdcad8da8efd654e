#include "ui/widgets/BusySpinner.h"

#include "ui/widgets/AnimationTimer.h"

#include <QPainter>
#include <QPen>

namespace {

constexpr int kFrameMs = 33;
constexpr qint64 kTurnMs = 1000;

} // namespace

BusySpinner::BusySpinner(QWidget *parent) : QWidget(parent), m_tick(new AnimationTimer(this, kFrameMs, this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_since.start();
    connect(m_tick, &AnimationTimer::timeout, this, QOverload<>::of(&QWidget::update));
    m_tick->start();
}

qreal BusySpinner::angle() const
{
    // The time decides the angle: a late frame does not slow the turn.
    return qreal(m_since.elapsed() % kTurnMs) * 360.0 / qreal(kTurnMs);
}

void BusySpinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ring of 55 px: a radius of 22 and a stroke of 6, in proportion.
    const qreal side = qMin(width(), height());
    const qreal stroke = side * 6.0 / 55.0;
    const qreal radius = side * 22.0 / 55.0;
    const QRectF ring(QPointF(width() / 2.0 - radius, height() / 2.0 - radius), QSizeF(2 * radius, 2 * radius));
    painter.setPen(QPen(m_track, stroke));
    painter.drawEllipse(ring);
    QPen arc(m_arc, stroke);
    arc.setCapStyle(Qt::RoundCap);
    painter.setPen(arc);
    // Qt's angles run counter-clockwise from three o'clock, in 1/16 degree.
    const qreal start = 90.0 - angle();
    painter.drawArc(ring, int(start * 16), -90 * 16);
}
