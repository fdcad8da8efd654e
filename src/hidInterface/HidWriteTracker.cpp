/*
 * Counts one sender's reports under a single mutex: each enters as pending and leaves as written
 * or failed. Every finished report, and a stop, wakes the waiting sender, which then tests the
 * counts again.
 */
#include "hidInterface/HidWriteTracker.h"

#include <algorithm>
#include <chrono>

int HidWriteTracker::pending() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending;
}

int HidWriteTracker::written() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_written;
}

int HidWriteTracker::failed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failed;
}

bool HidWriteTracker::waitUntilWritten(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)),
                       [this] { return m_pending == 0 || m_stopped; });
    // After a stop or a timeout the count alone decides, so a wait cut short still returns true
    // when nothing is queued.
    return m_pending == 0;
}

void HidWriteTracker::stopWaiting()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
    }
    m_changed.notify_all();
}

void HidWriteTracker::reportQueued()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_pending;
}

void HidWriteTracker::reportDone(bool written)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pending > 0)
            --m_pending;
        if (written)
            ++m_written;
        else
            ++m_failed;
    }
    m_changed.notify_all();
}
