#pragma once
// Follows the command reports that one sender queued into a transport: how
// many the transport thread has written, how many it could not write, and
// how many are still waiting in its queue.
//
// A sender that must know its reports left the computer (the onboard
// download) passes its tracker with each report and waits for the queue to
// drain before it reports its result. A report still queued when the
// transport closes counts as not written.

#include <condition_variable>
#include <mutex>

class HidWriteTracker
{
public:
    int pending() const;
    int written() const;
    int failed() const;

    // Waits until no report of this tracker is queued, stopWaiting() was
    // called or timeoutMs passed. True when no report is queued.
    bool waitUntilWritten(int timeoutMs);
    // Ends a wait at once, now and from now on (the sender gives up).
    void stopWaiting();

    // The transport's side.
    void reportQueued();
    void reportDone(bool written);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_pending = 0;
    int m_written = 0;
    int m_failed = 0;
    bool m_stopped = false;
};
