#include "ui/widgets/CbNotice.h"

#include "ui/widgets/windowTranslucency.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>

CbNotice::CbNotice(QWidget *parent)
    : QWidget(parent)
{
    initNotice(parent);
    connect(m_animation, &QPropertyAnimation::finished, this, &CbNotice::onHideAnimotionFinish);
    hide();
}

CbNotice::~CbNotice()
{
    // The animation is a child of the toast; stop it before the effect it
    // drives goes away with the widget.
    m_animation->stop();
}

void CbNotice::initNotice(QWidget *parent)
{
    if (parent) {
        m_defaultPoint = QPoint(parent->width() / 2, parent->height() * 2 / 3);
    } else {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QRect desktop = screen ? screen->geometry() : QRect();
        m_defaultPoint = desktop.topLeft() + QPoint(desktop.width() / 2, desktop.height() * 2 / 3);
        setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
        WindowTranslucency::apply(this, m_backgroundColor);
    }

    m_effect = new QGraphicsOpacityEffect(this);
    QFont f = font();
    f.setFamily(QStringLiteral("Microsoft YaHei"));
    f.setPixelSize(20);
    setFont(f);
    setGraphicsEffect(m_effect);
    m_effect->setOpacity(1.0);

    m_animation = new QPropertyAnimation(m_effect, "opacity", this);
    m_animation->setEasingCurve(QEasingCurve::Linear);
}

void CbNotice::showNoticeAgain()
{
    showAt(m_defaultPoint, false);
}

void CbNotice::showNotice(QString text)
{
    hide();
    m_text = text;
    showAt(m_defaultPoint, true);
}

void CbNotice::showNoticeAtPoint(QString text, QPoint centre)
{
    hide();
    m_text = text;
    showAt(centre.isNull() ? m_defaultPoint : centre, true);
}

void CbNotice::showAt(const QPoint &centre, bool fixedSize)
{
    hide();
    // The notice paints its text: a screen reader reads it as the notice's
    // name (and, for a notice of its own on the desktop, its title).
    setAccessibleName(m_text);
    if (isWindow())
        setWindowTitle(m_text);
    const int w = textWidth() + 36;
    if (fixedSize)
        setFixedSize(w, m_noticeHeight);
    else
        resize(w, m_noticeHeight);
    move(centre.x() - width() / 2, centre.y() - height() / 2);
    startShowAnimation();
}

void CbNotice::startShowAnimation()
{
    m_animation->stop();
    show();
    raise();
    activateWindow();
    m_effect->setOpacity(1.0);
    // One linear run from (hold + fade) seconds down to 0: the effect clamps
    // the opacity to 1, so the toast stays opaque for the hold time and
    // fades linearly over the fade time.
    m_animation->setStartValue(m_fadeMs / 1000.0 + m_holdMs / 1000.0);
    m_animation->setDuration(m_holdMs + m_fadeMs);
    m_animation->setEndValue(m_fadeMs > 0 ? 0.0 : 1.0);
    m_animation->start();
    update();
}

void CbNotice::onActiveHideAnimation()
{
    m_animation->start();
}

void CbNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    hide();
}

void CbNotice::setBackgroundColor(QColor color)
{
    m_backgroundColor = color;
    update();
}

void CbNotice::setTextColor(QColor color)
{
    m_textColor = color;
    update();
}

void CbNotice::setTextFont(QFont font)
{
    setFont(font);
}

void CbNotice::setTextPixelSize(int pixelSize)
{
    QFont f = font();
    f.setPixelSize(pixelSize);
    setFont(f);
    update();
}

void CbNotice::setNoticeHeight(int height)
{
    m_noticeHeight = height;
    resize(width(), height);
    update();
}

void CbNotice::setFadeDuration(int ms)
{
    m_fadeMs = ms;
}

int CbNotice::textWidth() const
{
    return fontMetrics().horizontalAdvance(m_text);
}

qreal CbNotice::currentOpacity() const
{
    return m_effect->opacity();
}

int CbNotice::cornerRadius() const
{
    if (m_noticeHeight >= 38)
        return 22;
    if (m_noticeHeight >= 25)
        return 12;
    return 3;
}

void CbNotice::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath pill;
    const int r = cornerRadius();
    pill.addRoundedRect(QRectF(rect()), r, r);
    painter.fillPath(pill, m_backgroundColor);
    painter.setPen(m_textColor);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

void CbNotice::mousePressEvent(QMouseEvent *event)
{
    hide();
    // A press beyond the first 5 pixels also reaches the parent.
    if (event->pos().x() > 5)
        QWidget::mousePressEvent(event);
    else
        event->accept();
}
