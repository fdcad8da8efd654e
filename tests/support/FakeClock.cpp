/*
 * Keeps a time that moves only through advance() and setNowMs(), a list of timers that run once,
 * and a bounded wait for worker threads. advance() takes due timers out one at a time and steps
 * the time to each before it runs. One mutex guards the time, the timers and the wait trace; it is
 * released before a callback runs, so a callback can schedule or cancel timers itself.
 */
#include "FakeClock.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <chrono>

namespace {

// How long a worker's wait sleeps in real time before it looks at the clock
// again.
constexpr auto kWaitSlice = std::chrono::milliseconds(2);

} // namespace

qint64 FakeClock::nowMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_now;
}

quint64 FakeClock::schedule(int ms, QObject *context, std::function<void()> expired)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const quint64 id = ++m_next;
    // A negative delay counts as 0: the timer is due at once but still waits for the next
    // advance().
    m_entries.append({m_now + qMax(ms, 0), id, context, std::move(expired)});
    return id;
}

void FakeClock::cancel(quint64 id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).id == id) {
            m_entries.removeAt(i);
            return;
        }
    }
}

// The caller holds `lock` and must check both its condition and the time again after each return,
// since the return does not say what ended the wait. Moving the time notifies nobody, hence the
// short slice.
void FakeClock::waitUntil(std::unique_lock<std::mutex> &lock, std::condition_variable &changed, qint64 deadlineMs)
{
    {
        std::lock_guard<std::mutex> own(m_mutex);
        if (m_now >= deadlineMs)
            return;
        ++m_waits.slices;
        m_waits.deadlineMs = deadlineMs;
    }
    changed.wait_for(lock, kWaitSlice);
}

void FakeClock::advance(qint64 ms)
{
    qint64 target = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        target = m_now + qMax<qint64>(ms, 0);
    }
    for (;;) {
        Entry entry;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            int earliest = -1;
            for (int i = 0; i < m_entries.size(); ++i) {
                // The strict comparison lets the timer scheduled first win a tie. With the time at
                // 100 and timers of 30 and 10 ms, advance(50) runs them at 110 and 130, then stops
                // at 150.
                if (m_entries.at(i).due <= target
                    && (earliest < 0 || m_entries.at(i).due < m_entries.at(earliest).due))
                    earliest = i;
            }
            if (earliest < 0) {
                m_now = target;
                return;
            }
            entry = m_entries.takeAt(earliest);
            // After setNowMs() has jumped ahead, a timer may be overdue; the time must not step
            // back to it.
            m_now = qMax(m_now, entry.due);
        }
        if (!entry.context)
            continue;
        if (entry.context->thread() == QThread::currentThread())
            entry.expired();
        else
            QMetaObject::invokeMethod(entry.context, std::move(entry.expired), Qt::QueuedConnection);
    }
}

void FakeClock::setNowMs(qint64 ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_now = ms;
}

int FakeClock::pendingTimers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.size();
}

qint64 FakeClock::nextDueMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    qint64 next = -1;
    for (const Entry &entry : m_entries) {
        if (next < 0 || entry.due < next)
            next = entry.due;
    }
    return next;
}

FakeClock::WaitTrace FakeClock::waitTrace() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_waits;
}
