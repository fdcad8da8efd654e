/*
 * Lays out evenly spaced ticks in whole pixels and keeps only the handle's x position, from which
 * the current step is worked out as the nearest tick. Key and mouse input go through moveHandle,
 * which places the handle, emits the signal and tells assistive tools; setCurrentPosition moves it
 * silently. The ticks come from the width and margin at the moment setPositionNum runs, so size
 * and margin must be set before it, and the position after it.
 */
#include "ui/widgets/sliderCustomWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

namespace {

// What a screen reader finds: a slider, named by the name its page gives
// it, whose value is the step, counted from 1.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SliderAccessible(sliderCustomWidget *slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The base class does not offer the value interface, so without this cast a screen reader
        // could not reach the numbers below.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(slider()->currentPosition() + 1);
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return slider()->currentPosition() + 1; }
    // The keys move the handle; a value set from outside is not taken.
    void setCurrentValue(const QVariant &) override {}
    // n intervals have n + 1 ticks: with positionNum 5 the values run from 1 to 6.
    QVariant maximumValue() const override { return slider()->positionNum() + 1; }
    QVariant minimumValue() const override { return 1; }
    QVariant minimumStepSize() const override { return 1; }

private:
    sliderCustomWidget *slider() const { return static_cast<sliderCustomWidget *>(widget()); }
};

QAccessibleInterface *sliderAccessible(const QString &, QObject *object)
{
    // Null for other classes lets Qt go on to its other factories.
    if (auto *slider = qobject_cast<sliderCustomWidget *>(object))
        return new SliderAccessible(slider);
    return nullptr;
}

} // namespace

sliderCustomWidget::sliderCustomWidget(QWidget *parent)
    : QWidget(parent)
{
    // The static's initializer runs once, at the first slider built, so the factory is not
    // installed again for each further one.
    static const bool installed = [] {
        QAccessible::installFactory(sliderAccessible);
        return true;
    }();
    Q_UNUSED(installed)
    setFixedSize(130, 30);
}

void sliderCustomWidget::setSliderSize(int w, int h)
{
    setFixedSize(w, h);
    // Holds until setPositionNum, which may pull the end in to the last tick.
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
    // Keeps the divisor above zero here and in setCurrentPosition.
    if (n <= 0)
        return;
    m_positionNum = n;
    const int span = width() - 2 * m_margin;
    // Whole pixels, the remainder dropped: 130 wide with margin 10 gives a span of 110, so n = 4
    // makes steps of 27 and ticks at 10, 37, 64, 91 and 118.
    const int step = span / n;
    m_ticks.clear();
    for (int i = 0; i <= n; ++i)
        m_ticks.append(m_margin + i * step);
    // With a remainder the track stops at the last tick (118 in that example, not 120), so no line
    // sticks out past it.
    if (span % n != 0)
        m_trackEnd = step * n + m_margin;
    else
        m_trackEnd = width() - m_margin;
}

void sliderCustomWidget::setCurrentPosition(int index)
{
    // Divides before multiplying, as setPositionNum does, so the handle lands exactly on a tick:
    // index 3 of 5 at the default size gives 3 * 22 + 10 = 76.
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

int sliderCustomWidget::currentPosition() const
{
    int nearest = 0;
    for (int i = 1; i < m_ticks.size(); ++i) {
        // Strictly nearer, so halfway between two ticks the lower index wins; with no ticks the
        // result is 0.
        if (qAbs(m_ticks.at(i) - m_handleX) < qAbs(m_ticks.at(nearest) - m_handleX))
            nearest = i;
    }
    return nearest;
}

bool sliderCustomWidget::isStepKey(const QKeyEvent *event)
{
    // Arrows on the numeric pad carry the keypad modifier and still count; with Ctrl, Shift or Alt
    // the key is left to others.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

void sliderCustomWidget::keyPressEvent(QKeyEvent *event)
{
    if (!isStepKey(event) || m_ticks.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Taken also at either end, so that the key scrolls nothing around the
    // slider.
    event->accept();
    const int last = int(m_ticks.size()) - 1;
    // A quarter of the steps, rounded up: 5 steps give a page of 2.
    const int page = qMax(1, (m_positionNum + 3) / 4);
    const int from = currentPosition();
    int to = from;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        to = from - 1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        to = from + 1;
        break;
    case Qt::Key_PageDown:
        to = from - page;
        break;
    case Qt::Key_PageUp:
        to = from + page;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    // Only End is left here, since isStepKey let no other key through.
    default:
        to = last;
        break;
    }
    to = qBound(0, to, last);
    // A handle that lies off its nearest tick is still moved onto it, even when the step stays the
    // same.
    if (to == from && m_handleX == m_ticks.at(to))
        return;
    moveHandle(to);
    update();
}

// The index must be a valid one of m_ticks. The signal goes out even when the step is unchanged,
// and repainting is left to the caller.
void sliderCustomWidget::moveHandle(int index)
{
    m_handleX = m_ticks.at(index);
    emit sigBackCurrentPositionNum(index);
    if (QAccessible::isActive()) {
        // Counted from 1, to agree with what SliderAccessible reports.
        QAccessibleValueChangeEvent changed(this, index + 1);
        QAccessible::updateAccessibility(&changed);
    }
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
    // Same colour at zero alpha, so the handle fades out at its edge instead of ending in a hard
    // rim.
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
        // A press within 4 pixels of a tick takes that tick; only a press outside all of them goes
        // on to the single step below.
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
        // Searched from the right, so the first tick left of the handle is the adjacent one.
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
    // Between ticks nothing matches and the handle stays at the last one reached.
    for (int i = 0; i < m_ticks.size(); ++i) {
        if (hits(x, m_ticks.at(i))) {
            moveHandle(i);
            break;
        }
    }
    update();
}
