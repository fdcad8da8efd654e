/*
 * Runs several periodic handlers from one timer by keeping an absolute due time for each. Starting
 * or stopping a tick calls arm, which sets the timer for the nearest due time; onTimer runs what
 * is due and arms again.
 */
#include "ui/mainwidget/devicePage/lightDeal/lightTickScheduler.h"

#include <QTimer>

#include <algorithm>

lightTickScheduler::lightTickScheduler(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &lightTickScheduler::onTimer);
    m_clock.start();
}

void lightTickScheduler::setHandler(Tick tick, std::function<void()> handler)
{
    m_ticks[tick].handler = std::move(handler);
}

void lightTickScheduler::setInterval(Tick tick, int ms)
{
    m_ticks[tick].intervalMs = std::max(1, ms);
}

void lightTickScheduler::start(Tick tick)
{
    Entry &entry = m_ticks[tick];
    if (entry.active)
        return;
    entry.active = true;
    entry.dueMs = m_clock.elapsed() + entry.intervalMs;
    arm();
}

void lightTickScheduler::stop(Tick tick)
{
    m_ticks[tick].active = false;
    arm();
}

void lightTickScheduler::onTimer()
{
    const qint64 now = m_clock.elapsed();
    for (Entry &entry : m_ticks) {
        if (!entry.active || entry.dueMs > now + kSlackMs)
            continue;
        // Missed ticks are not made up: the next one is an interval away.
        entry.dueMs += entry.intervalMs;
        // A small delay keeps the rhythm and a long one restarts it. With a due time of 100 and an
        // interval of 30, waking at 110 gives 130, but waking at 140 gives 170.
        if (entry.dueMs <= now)
            entry.dueMs = now + entry.intervalMs;
        if (entry.handler)
            entry.handler();
    }
    arm();
}

void lightTickScheduler::arm()
{
    qint64 next = -1;
    for (const Entry &entry : m_ticks) {
        if (entry.active && (next < 0 || entry.dueMs < next))
            next = entry.dueMs;
    }
    if (next < 0) {
        m_timer->stop();
        return;
    }
    // A due time already past becomes a wait of 0, since a timer interval can't be negative.
    m_timer->start(int(std::max<qint64>(0, next - m_clock.elapsed())));
}
