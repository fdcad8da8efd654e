#include "ui/widgets/AnimationTimer.h"

#include <QEvent>
#include <QWidget>

AnimationTimer::AnimationTimer(QWidget *shownWith, int intervalMs, QObject *parent)
    : QObject(parent)
    , m_widget(shownWith)
    , m_timer(new QTimer(this))
    , m_shown(shownWith && shownWith->isVisible())
{
    m_timer->setInterval(intervalMs);
    connect(m_timer, &QTimer::timeout, this, &AnimationTimer::timeout);
    if (m_widget)
        m_widget->installEventFilter(this);
}

void AnimationTimer::setInterval(int intervalMs)
{
    m_timer->setInterval(intervalMs);
}

void AnimationTimer::start()
{
    m_wanted = true;
    update();
}

void AnimationTimer::stop()
{
    m_wanted = false;
    update();
}

bool AnimationTimer::eventFilter(QObject *watched, QEvent *event)
{
    // Show and hide events come for a widget hidden or shown with an
    // ancestor too, and spontaneous ones when its window is minimised or
    // restored (then isVisible() does not change).
    if (watched == m_widget) {
        if (event->type() == QEvent::Show) {
            m_shown = true;
            update();
        } else if (event->type() == QEvent::Hide) {
            m_shown = false;
            update();
        }
    }
    return QObject::eventFilter(watched, event);
}

void AnimationTimer::update()
{
    if (m_wanted && m_shown && m_widget) {
        if (!m_timer->isActive())
            m_timer->start();
    } else {
        m_timer->stop();
    }
}
