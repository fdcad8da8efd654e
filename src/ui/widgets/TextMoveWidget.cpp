/*
 * Moves a label across the widget by one step per timer tick, bouncing or running through in one
 * direction. The setters store the state and call updateTimer where it decides whether there is
 * something to move; updatePos then works out the next position and moves the label. The text
 * width is measured lazily and shared through m_textWidth, where -1 means it must be measured
 * again.
 */
#include "ui/widgets/TextMoveWidget.h"

#include "ui/widgets/AnimationTimer.h"

#include <QLabel>
#include <QResizeEvent>

TextMoveWidget::TextMoveWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, m_background);
    setPalette(pal);

    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignVCenter);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_label->setText(m_text);
    QPalette labelPal = m_label->palette();
    labelPal.setColor(QPalette::WindowText, m_foreground);
    labelPal.setColor(QPalette::Window, m_background);
    m_label->setPalette(labelPal);

    // Ticks only while the label is shown, and has something to move.
    m_timer = new AnimationTimer(this, m_interval, this);
    connect(m_timer, &AnimationTimer::timeout, this, &TextMoveWidget::updatePos);
    updateTimer();
}

TextMoveWidget::~TextMoveWidget()
{
    // Child objects are deleted in the base class destructor, after this class's members are gone,
    // so the ticks end here first.
    m_timer->stop();
}

int TextMoveWidget::textWidth()
{
    if (m_textWidth < 0) {
        // Measured with the widget's font, not the label's, which is why setTextFont gives both
        // the same family and size. The label is widened along with it so that the text isn't cut.
        m_textWidth = fontMetrics().horizontalAdvance(m_text);
        m_label->setFixedWidth(m_textWidth);
    }
    return m_textWidth;
}

void TextMoveWidget::updateTimer()
{
    if (!m_text.isEmpty() && m_step != 0 && m_interval > 0 && !(m_mouseHoverStop && m_mouseInside))
        m_timer->start();
    else
        m_timer->stop();
}

void TextMoveWidget::updatePos()
{
    if (m_mouseHoverStop && m_mouseInside)
        return;
    const int tw = textWidth();
    const int w = width();

    switch (m_moveStyle) {
    case MoveStyleBounce:
        // A text wider than the widget swings until either end shows with a gap of 10: with w =
        // 100 and tw = 200 it turns at 10 and at -110. A shorter one, tw = 40, turns left once m_x
        // passes 60 and right at 0 or below. Between the limits the direction is kept.
        if (tw > w) {
            if (m_x >= 10)
                m_movingRight = false;
            else if (m_x <= w - tw - 10)
                m_movingRight = true;
        } else {
            if (m_x + tw > w)
                m_movingRight = false;
            else if (m_x <= 0)
                m_movingRight = true;
        }
        m_x += m_movingRight ? m_step : -m_step;
        break;
    case MoveStyleLeftToRight:
        // The text leaves completely before it returns: with w = 100, tw = 40 and step 5, an m_x
        // of 105 is set to -40 and moved to -35 in the same tick.
        if (m_x > w)
            m_x = -tw;
        m_x += m_step;
        break;
    case MoveStyleRightToLeft:
        if (m_x < -tw)
            m_x = w;
        m_x -= m_step;
        break;
    default:
        return;
    }
    m_label->move(m_x, m_y);
}

void TextMoveWidget::setText(const QString &text)
{
    m_text = text;
    m_textWidth = -1;
    m_label->setText(text);
    updateTimer();
    // A new text restarts the path, but the label itself moves at the next tick.
    switch (m_moveStyle) {
    case MoveStyleBounce: m_x = 0; break;
    case MoveStyleLeftToRight: m_x = -m_label->width(); break;
    case MoveStyleRightToLeft: m_x = width(); break;
    }
}

void TextMoveWidget::setTextFont(const QString &textFont, int textFontSize)
{
    QFont f(textFont, textFontSize, QFont::Normal, false);
    setFont(f);
    m_label->setStyleSheet(QStringLiteral("font: 75 %2pt \"%1\"").arg(textFont).arg(textFontSize));
}

void TextMoveWidget::setStep(int step)
{
    m_step = step;
    updateTimer();
}

void TextMoveWidget::setInterval(int interval)
{
    m_interval = interval;
    // The timer gets the new interval before updateTimer may start it; 0 or less stops the
    // movement.
    m_timer->setInterval(interval);
    updateTimer();
}

void TextMoveWidget::setMouseHoverStop(bool mouseHoverStop)
{
    m_mouseHoverStop = mouseHoverStop;
    updateTimer();
}

void TextMoveWidget::setForeground(const QColor &foreground)
{
    m_foreground = foreground;
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText, foreground);
    m_label->setPalette(pal);
}

void TextMoveWidget::setBackground(const QColor &background)
{
    m_background = background;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
}

void TextMoveWidget::setMoveStyle(TextMoveWidget::MoveStyle moveStyle)
{
    // m_x is left alone, so the new style carries on from where the text is.
    m_moveStyle = moveStyle;
}

void TextMoveWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        m_textWidth = -1;
}

void TextMoveWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Centres one line of text: height 40 and font height 16 give 12. updatePos applies it with
    // the next move.
    m_y = (height() - fontMetrics().height()) / 2;
}

void TextMoveWidget::enterEvent(QEvent *event)
{
    // Tracked even when hovering doesn't pause, so that setMouseHoverStop(true) takes effect at
    // once with the pointer already inside.
    m_mouseInside = true;
    updateTimer();
    if (m_mouseHoverStop) {
        QFont f = m_label->font();
        f.setUnderline(true);
        m_label->setFont(f);
        setCursor(Qt::PointingHandCursor);
    }
    QWidget::enterEvent(event);
}

void TextMoveWidget::leaveEvent(QEvent *event)
{
    m_mouseInside = false;
    updateTimer();
    if (m_mouseHoverStop) {
        QFont f = m_label->font();
        f.setUnderline(false);
        m_label->setFont(f);
        setCursor(Qt::ArrowCursor);
    }
    QWidget::leaveEvent(event);
}
