#include "ui/widgets/ArrowWidget.h"

#include "ui/widgets/themeColor.h"
#include "ui/widgets/windowTranslucency.h"
#include "ui/widgets/appLook.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QScreen>

ArrowWidget::ArrowWidget(int arrowType, QWidget *parent)
    : QDialog(parent)
    , m_arrowType(arrowType)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::ToolTip);
    setWindowOpacity(0.9);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(160, 160, 164));
    shadow->setBlurRadius(15);
    setGraphicsEffect(shadow);
    installEventFilter(this);
    m_bgColor = ThemeColor::opaque(AppLook::colors().AllBgColor, m_bgColor);
    // Without a compositing manager the bubble is a box of its colour.
    WindowTranslucency::apply(this, m_bgColor);
}

void ArrowWidget::setWidgetSize(int w, int h)
{
    setFixedSize(w, h);
}

void ArrowWidget::setArrowPos(int x)
{
    m_arrowPos = x;
}

void ArrowWidget::setCenterWidget(QWidget *content)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(15, m_arrowType == 0 ? 25 : 15, 15, 15);
    layout->addWidget(content);
}

void ArrowWidget::setBgColor(int r, int g, int b)
{
    m_bgColor = QColor(r, g, b, 255);
    update();
}

void ArrowWidget::setPopupOpen(bool open)
{
    if (open == m_popupOpen)
        return;
    m_popupOpen = open;
    if (!open) {
        qApp->removeEventFilter(this);
        return;
    }
    // A press anywhere else in the program closes an open bubble too: the
    // window manager does not always tell a bubble that it lost the focus
    // (it never manages it). The press that opened it is still being
    // delivered, so watching starts with the next one.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_popupOpen)
                qApp->installEventFilter(this);
        },
        Qt::QueuedConnection);
}

void ArrowWidget::placeInsideScreen(const QPoint &topLeft, const QPoint &anchor)
{
    QPoint place = topLeft;
    const QScreen *screen = QGuiApplication::screenAt(anchor);
    if (!screen && parentWidget())
        screen = parentWidget()->screen();
    if (screen) {
        const QRect free = screen->availableGeometry();
        place.setX(qBound(free.left(), place.x(), qMax(free.left(), free.right() + 1 - width())));
        place.setY(qBound(free.top(), place.y(), qMax(free.top(), free.bottom() + 1 - height())));
    }
    // The arrow's tip (7 px right of its position) over the anchor, on the
    // straight part of the panel's edge.
    const int tip = anchor.x() - place.x();
    setArrowPos(qBound(20, tip - 7, qMax(20, width() - 35)));
    move(place);
    update();
}

QRect ArrowWidget::panelRect() const
{
    const int w = width();
    const int h = height();
    if (m_arrowType == 0)
        return QRect(15, 25, w - 30, h - 40);
    return QRect(15, 15, w - 30, h - 30);
}

QPolygon ArrowWidget::arrowPolygon() const
{
    const int h = height();
    if (m_arrowType == 0)
        return QPolygon({QPoint(m_arrowPos, 25), QPoint(m_arrowPos + 7, 15), QPoint(m_arrowPos + 15, 25)});
    if (m_arrowType == 1)
        return QPolygon({QPoint(m_arrowPos, h - 15), QPoint(m_arrowPos + 7, h), QPoint(m_arrowPos + 15, h - 15)});
    return QPolygon();
}

void ArrowWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    if (!testAttribute(Qt::WA_TranslucentBackground))
        painter.fillRect(rect(), m_bgColor);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_bgColor);
    QPainterPath path;
    path.addRoundedRect(QRectF(panelRect()), 5, 5);
    const QPolygon arrow = arrowPolygon();
    if (!arrow.isEmpty())
        path.addPolygon(arrow);
    path.setFillRule(Qt::WindingFill);
    painter.drawPath(path);
}

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    bool away = false;
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        away = true;
    } else if (m_popupOpen && event->type() == QEvent::MouseButtonPress) {
        const auto *widget = qobject_cast<QWidget *>(watched);
        away = widget && widget->window() != this;
    }
    // (Seen once as the program's filter and once as its own.)
    if (away)
        hideAway();
    return QDialog::eventFilter(watched, event);
}

void ArrowWidget::reject()
{
    hideAway();
}

void ArrowWidget::hideAway()
{
    // Hiding the active bubble deactivates it, which comes back here.
    if (!isVisible() || m_hiding)
        return;
    m_hiding = true;
    hide();
    m_hiding = false;
    emit sigArrowWidgetHide();
}

void ArrowWidget::enterEvent(QEvent *event)
{
    emit sigArrowWidgetMouseEnter();
    QDialog::enterEvent(event);
}

void ArrowWidget::leaveEvent(QEvent *event)
{
    emit sigArrowWidgetMouseLeave();
    QDialog::leaveEvent(event);
}
