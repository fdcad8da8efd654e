#include "ui/mainwidget/devicePage/lightConfig/SVColorArea.h"

#include "lightSettings/colorWheelMath.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QConicalGradient>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

namespace {

// What a screen reader finds: a colour chooser, named by the name its page
// gives it, whose value is the colour chosen on it.
class WheelAccessible : public QAccessibleWidget
{
public:
    explicit WheelAccessible(SVColorArea *wheel) : QAccessibleWidget(wheel, QAccessible::ColorChooser) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            const QColor chosen = static_cast<SVColorArea *>(widget())->chosenColour();
            return chosen.isValid() ? SVColorArea::describeColour(chosen) : QString();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *wheelAccessible(const QString &, QObject *object)
{
    if (auto *wheel = qobject_cast<SVColorArea *>(object))
        return new WheelAccessible(wheel);
    return nullptr;
}

} // namespace

SVColorArea::SVColorArea(QWidget *parent)
    : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(wheelAccessible);
        return true;
    }();
    Q_UNUSED(installed)
    setFixedSize(colorWheel::kSize, colorWheel::kSize);
    // A Tab stop whose arrows move the marker.
    setFocusPolicy(Qt::StrongFocus);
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
    painter.end();
    m_wheelImage = m_wheel.toImage();
}

void SVColorArea::resetRingPosition()
{
    m_ringPosition = 0.0;
    update();
}

QColor SVColorArea::chosenColour() const
{
    const QColor dimmed = colorWheel::atRingPosition(m_baseColour, int(m_ringPosition));
    return dimmed.isValid() ? dimmed : m_baseColour;
}

QString SVColorArea::describeColour(const QColor &colour)
{
    //: A colour told to a screen reader: its red, green and blue values (0 to 255).
    return tr("Red %1, green %2, blue %3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

void SVColorArea::tellValueChanged()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(this, QAccessible::ValueChanged);
    QAccessible::updateAccessibility(&changed);
}

void SVColorArea::markColour(const QColor &colour)
{
    if (!colour.isValid())
        return;
    if (m_markerShown && colorWheel::discShows(m_wheelImage, m_marker, colour)) {
        m_baseColour = colour;
        tellValueChanged();
        return;
    }
    m_marker = colorWheel::whereDiscShows(m_wheelImage, colour);
    m_markerShown = true;
    m_baseColour = colour;
    tellValueChanged();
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

    if (m_markerShown) {
        // A white ring between two black ones, which stands out on the white
        // middle and on every hue; the chosen colour shows inside.
        const QPointF at = QPointF(m_marker) + QPointF(0.5, 0.5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 4));
        painter.drawEllipse(at, 5, 5);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawEllipse(at, 5, 5);
    }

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
    tellValueChanged();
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
        pickInDisc(point);
        return;
    }
    m_pressedInCentre = false;
    setRingPosition(colorWheel::ringPositionAt(point));
}

void SVColorArea::pickInDisc(const QPoint &point)
{
    m_saturation = colorWheel::saturationAt(point);
    m_value = colorWheel::valueAt(point);
    emit svChangedSignal(m_hue, m_saturation, m_value);
    m_lastPress = point;
    m_marker = point;
    m_markerShown = true;
    print2();
    m_ringPosition = 0.0;
    update();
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

namespace {

// The marker's step for an arrow key; a null point for any other key.
QPoint arrowStep(const QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QPoint();
    switch (event->key()) {
    case Qt::Key_Left:
        return QPoint(-1, 0);
    case Qt::Key_Right:
        return QPoint(1, 0);
    case Qt::Key_Up:
        return QPoint(0, -1);
    case Qt::Key_Down:
        return QPoint(0, 1);
    default:
        return QPoint();
    }
}

// The knob's step for Page Up (brighter: towards the top) or Page Down
// (darker); 0 for any other key.
int ringStep(const QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return 0;
    switch (event->key()) {
    case Qt::Key_PageUp:
        return -SVColorArea::kPageStep;
    case Qt::Key_PageDown:
        return SVColorArea::kPageStep;
    default:
        return 0;
    }
}

} // namespace

void SVColorArea::keyPressEvent(QKeyEvent *event)
{
    const QPoint step = arrowStep(event);
    const int ring = ringStep(event);
    if (step.isNull() && ring == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // The press begins with the first key press seen (a repeat too, when the
    // key went down before the wheel had the focus).
    if (!m_keyHeld) {
        m_keyHeld = true;
        emit sigMouseIsPress(true);
    }
    if (ring != 0) {
        // Taken at either end too, so that the key scrolls nothing around
        // the wheel; the knob moves only when it can.
        const double to = qBound(colorWheel::kRingMinimum, m_ringPosition + ring, colorWheel::kRingMaximum);
        if (to != m_ringPosition)
            setRingPosition(to);
        return;
    }
    const QPoint from = m_markerShown ? m_marker : colorWheel::centre();
    pickInDisc(colorWheel::nearestInDisc(from + step * kArrowStep));
}

void SVColorArea::keyReleaseEvent(QKeyEvent *event)
{
    if ((arrowStep(event).isNull() && ringStep(event) == 0) || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    endKeyPress();
}

void SVColorArea::focusOutEvent(QFocusEvent *event)
{
    // A key let go elsewhere: the press ends with the focus.
    endKeyPress();
    QWidget::focusOutEvent(event);
}

void SVColorArea::endKeyPress()
{
    if (!m_keyHeld)
        return;
    m_keyHeld = false;
    emit sigMouseIsPress(false);
}

void SVColorArea::print2()
{
    // The press lies in the disc, so the colour under the pointer is the
    // wheel's own: it is read from the disc as drawn, without the marker.
    if (!m_wheelImage.valid(m_lastPress))
        return;
    const QColor colour = m_wheelImage.pixelColor(m_lastPress);
    m_baseColour = colour;
    tellValueChanged();
    emit sigGetRGB(colour.red(), colour.green(), colour.blue());
    emit sigGetHexRGB(QStringLiteral("#%1%2%3")
                          .arg(colour.red(), 2, 16, QLatin1Char('0'))
                          .arg(colour.green(), 2, 16, QLatin1Char('0'))
                          .arg(colour.blue(), 2, 16, QLatin1Char('0'))
                          .toUpper());
}
