#include "ui/widgets/CbNotice.h"

#include "ui/widgets/windowTranslucency.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>

#include <algorithm>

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
    const QPoint wanted(centre.x() - width() / 2, centre.y() - height() / 2);
    move(placeClearOfText(wanted));
    startShowAnimation();
    // What the owner shows right after the toast (the page it switches to,
    // the list it fills) is laid out on the next turn of the event loop:
    // the toast keeps clear of that too.
    QTimer::singleShot(0, this, [this, wanted] {
        if (!isVisible())
            return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        move(placeClearOfText(wanted));
    });
}

namespace {

// Where the widget draws its text, in the coordinates of `owner`; empty
// when it shows none.
QRect textArea(const QWidget *widget, const QWidget *owner)
{
    QRect area;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().trimmed().isEmpty() || label->movie())
            return QRect();
        const QRect contents = label->contentsRect();
        QSize size = label->sizeHint().boundedTo(contents.size());
        if (label->wordWrap())
            size = QSize(contents.width(), qMin(contents.height(), label->heightForWidth(contents.width())));
        // A label aligns its text by the text's own direction ("1/20" on
        // the left of a right-to-left page).
        const Qt::LayoutDirection direction = label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        area = QStyle::alignedRect(direction, label->alignment(), size, contents);
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        if (button->text().trimmed().isEmpty())
            return QRect();
        area = button->rect();
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        if (edit->text().isEmpty() && edit->placeholderText().isEmpty())
            return QRect();
        area = edit->rect();
    } else if (const auto *textEdit = qobject_cast<const QTextEdit *>(widget)) {
        if (textEdit->document()->isEmpty() && textEdit->placeholderText().isEmpty())
            return QRect();
        area = textEdit->rect();
    } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        if (combo->currentText().isEmpty())
            return QRect();
        area = combo->rect();
    } else {
        return QRect();
    }
    // What the widgets it lies in (a scrolled list, a frame) let show of it.
    area.translate(widget->mapTo(owner, QPoint()));
    for (const QWidget *up = widget->parentWidget(); up && up != owner; up = up->parentWidget())
        area &= QRect(up->mapTo(owner, QPoint()), up->size());
    return area & owner->rect();
}

} // namespace

QPoint CbNotice::placeClearOfText(const QPoint &wanted) const
{
    QWidget *owner = parentWidget();
    if (!owner || isWindow())
        return wanted;
    QVector<QRect> texts;
    for (const QWidget *widget : owner->findChildren<QWidget *>()) {
        if (widget == this || isAncestorOf(widget) || widget->window() != owner->window() || !widget->isVisible())
            continue;
        const QRect area = textArea(widget, owner);
        if (!area.isEmpty())
            texts << area;
    }
    const auto coversText = [&texts](const QRect &place) {
        return std::any_of(texts.cbegin(), texts.cend(), [&place](const QRect &text) { return text.intersects(place); });
    };
    const QRect place(wanted, size());
    if (!coversText(place))
        return wanted;
    // The nearest place straight below or above that covers no text and
    // stays inside the owner; where there is none, the place asked for.
    const int step = 2;
    for (int distance = step; distance < owner->height(); distance += step) {
        for (const int direction : {1, -1}) {
            const QRect moved = place.translated(0, direction * distance);
            if (moved.top() >= 0 && moved.bottom() < owner->height() && !coversText(moved))
                return moved.topLeft();
        }
    }
    return wanted;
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
