#pragma once
// The clock of the tests: it moves only when the test says so.
//
// Timers run when advance() passes their time, in the order they fall due,
// on the thread that calls advance() (or, for a context that lives on
// another thread, queued to that thread). A worker thread in a bounded wait
// sees the new time within a couple of milliseconds of real time: its wait
// re-checks the clock in short slices, so no wake-up is ever lost.

#include "tavrinClock.h"

#include <QList>
#include <QPointer>

#include <mutex>

class FakeClock final : public tavrin::Clock
{
public:
    explicit FakeClock(qint64 startMs = 0) : m_now(startMs) {}

    qint64 nowMs() const override;
    quint64 schedule(int ms, QObject *context, std::function<void()> expired) override;
    void cancel(quint64 id) override;
    void waitUntil(std::unique_lock<std::mutex> &lock, std::condition_variable &changed,
                   qint64 deadlineMs) override;

    // Moves the time on, running what falls due in the order it falls due.
    void advance(qint64 ms);
    // Sets the time (forwards or backwards) without running timers.
    void setNowMs(qint64 ms);
    // Timers that have not run yet.
    int pendingTimers() const;
    // When the earliest of them falls due; -1 when there is none.
    qint64 nextDueMs() const;

    // A worker thread's bounded waits as seen from outside: how many slices
    // of waiting have begun so far (each one after the waiter found what it
    // waits for still missing) and the deadline of the latest one. A test
    // moves the time on only once it knows that nothing the waiter could be
    // woken by is still on its way.
    struct WaitTrace
    {
        quint64 slices = 0;
        qint64 deadlineMs = 0;
    };
    WaitTrace waitTrace() const;

private:
    struct Entry
    {
        qint64 due;
        quint64 id;
        QPointer<QObject> context;
        std::function<void()> expired;
    };

    mutable std::mutex m_mutex;
    qint64 m_now;
    quint64 m_next = 0;
    QList<Entry> m_entries;
    WaitTrace m_waits;
};
