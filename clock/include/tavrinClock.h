#pragma once
// The program's one clock: the time, single-shot timers on an event loop,
// and bounded waits of a worker thread.
//
// Everything that paces, times out or settles takes its time from a Clock it
// is handed: the simulated keyboard of the SDK, the transport's frame
// stamps, the onboard download, the device page's waits and the main
// window's settle delays. The program hands them the system clock; tests
// hand them a clock they move by hand (tests/support/FakeClock.h), so no
// verdict depends on how fast a machine runs.
//
// The SDK links this library too: it depends on Qt Core only.

#include <QtGlobal>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QObject;

namespace tavrin {

class Clock
{
public:
    virtual ~Clock() = default;

    // Milliseconds of a monotonic clock; only differences mean anything.
    virtual qint64 nowMs() const = 0;

    // Runs `expired` once, `ms` milliseconds from now, on the event loop of
    // the thread of `context` (which must be the calling thread), unless it
    // is cancelled first or `context` is gone. Returns the timer's id.
    virtual quint64 schedule(int ms, QObject *context, std::function<void()> expired) = 0;
    // Stops a timer that has not run yet; an unknown or spent id is ignored.
    virtual void cancel(quint64 id) = 0;

    // Blocks the calling thread, with `lock` released, until `changed` is
    // notified or the clock reaches deadlineMs. It may return early: the
    // caller checks what it waits for.
    virtual void waitUntil(std::unique_lock<std::mutex> &lock, std::condition_variable &changed,
                           qint64 deadlineMs) = 0;

    // Waits at most `ms` milliseconds until `ready()` holds. `ready` runs
    // with `lock` held; whoever changes what it reads notifies `changed`.
    // Returns ready().
    template <typename Ready>
    bool waitFor(std::unique_lock<std::mutex> &lock, std::condition_variable &changed, int ms, Ready ready)
    {
        const qint64 deadline = nowMs() + std::max(ms, 0);
        while (!ready()) {
            if (nowMs() >= deadline)
                return false;
            waitUntil(lock, changed, deadline);
        }
        return true;
    }

    // The system's clock (steady time, timers of the event loop, waits on
    // the condition variable); one for the process.
    static std::shared_ptr<Clock> system();
};

} // namespace tavrin
