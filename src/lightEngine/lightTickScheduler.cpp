#include "lightEngine/lightTickScheduler.h"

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
    // A tick of the same interval as one that wakes the thread already
    // keeps step with it: both run in one wake-up.
    for (const Entry &other : m_ticks) {
        if (&other != &entry && other.active && !other.riding && other.intervalMs == entry.intervalMs) {
            entry.dueMs = other.dueMs;
            break;
        }
    }
    arm();
}

void lightTickScheduler::stop(Tick tick)
{
    m_ticks[tick].active = false;
    arm();
}

void lightTickScheduler::setRiding(Tick tick, bool riding)
{
    Entry &entry = m_ticks[tick];
    if (entry.riding == riding)
        return;
    entry.riding = riding;
    // Waking by itself again, it starts from now.
    if (!riding && entry.active && entry.dueMs < m_clock.elapsed())
        entry.dueMs = m_clock.elapsed();
    arm();
}

bool lightTickScheduler::isWaking() const
{
    return std::any_of(std::begin(m_ticks), std::end(m_ticks),
                       [](const Entry &entry) { return entry.active && !entry.riding; });
}

void lightTickScheduler::run(Entry &entry)
{
    ++entry.runs;
    if (entry.handler)
        entry.handler();
}

void lightTickScheduler::onTimer()
{
    const qint64 now = m_clock.elapsed();
    for (Entry &entry : m_ticks) {
        if (!entry.active || entry.dueMs > now + kSlackMs)
            continue;
        if (entry.riding) {
            // Once for each interval gone by, a few at most; all but the
            // last run are catching up.
            const int due = int((now + kSlackMs - entry.dueMs) / entry.intervalMs) + 1;
            const int rides = std::min(due, int(kMostRides));
            for (int ride = 0; ride < rides && entry.active; ++ride) {
                entry.dueMs += entry.intervalMs;
                m_catchingUp = ride + 1 < rides;
                run(entry);
            }
            m_catchingUp = false;
            if (entry.dueMs <= now)
                entry.dueMs = now + entry.intervalMs;
            continue;
        }
        // Missed ticks are not made up: the next one is an interval away.
        entry.dueMs += entry.intervalMs;
        if (entry.dueMs <= now)
            entry.dueMs = now + entry.intervalMs;
        run(entry);
    }
    arm();
}

void lightTickScheduler::arm()
{
    qint64 next = -1;
    for (const Entry &entry : m_ticks) {
        if (entry.active && !entry.riding && (next < 0 || entry.dueMs < next))
            next = entry.dueMs;
    }
    if (next < 0) {
        m_timer->stop();
        return;
    }
    m_timer->start(int(std::max<qint64>(0, next - m_clock.elapsed())));
}
