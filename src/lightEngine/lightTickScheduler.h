#pragma once
// The lighting engine's ticks (key effect, side effect, paint, send) on one
// precise single-shot timer that is armed for the earliest deadline: the
// thread wakes once for all the ticks that fall due together, and a thread
// that stalled gets one tick of each kind when it comes back, not a burst.
//
// A tick may ride along with the others: it then never wakes the thread by
// itself, and when the thread wakes for another tick it runs once for each
// of its intervals that went by since it last ran (at most kMostRides), so
// it keeps its rate on average with the wake-ups of the other ticks.

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QTimer;

class lightTickScheduler : public QObject
{
    Q_OBJECT

public:
    enum Tick { KeyTick, SideTick, PaintTick, SendTick, TickCount };
    // Ticks due within this many milliseconds of the one that wakes the
    // thread run in the same wake.
    static constexpr int kSlackMs = 1;
    // At most this many runs of a riding tick in one wake.
    static constexpr int kMostRides = 4;

    explicit lightTickScheduler(QObject *parent = nullptr);

    // What a tick runs; ticks due together run in the order of Tick.
    void setHandler(Tick tick, std::function<void()> handler);
    // The interval takes effect from the next tick.
    void setInterval(Tick tick, int ms);
    int interval(Tick tick) const { return m_ticks[tick].intervalMs; }
    // The first tick comes one interval after the start, or with the next
    // run of an active tick that has the same interval and wakes the thread.
    void start(Tick tick);
    void stop(Tick tick);
    bool isActive(Tick tick) const { return m_ticks[tick].active; }
    // Whether the tick waits for the thread to wake for another one.
    void setRiding(Tick tick, bool riding);
    bool isRiding(Tick tick) const { return m_ticks[tick].riding; }
    // How often the tick ran since the scheduler was made.
    qint64 runCount(Tick tick) const { return m_ticks[tick].runs; }
    // Whether the thread is woken at all: some tick is active and not riding.
    bool isWaking() const;
    // True while a riding tick runs for an interval that went by and runs
    // again in the same wake: what that run computes is not looked at
    // before the next one.
    bool isCatchingUp() const { return m_catchingUp; }

private:
    void onTimer();
    void arm();

    struct Entry
    {
        bool active = false;
        bool riding = false;
        qint64 runs = 0;
        int intervalMs = 30;
        qint64 dueMs = 0;
        std::function<void()> handler;
    };
    void run(Entry &entry);

    Entry m_ticks[TickCount];
    QTimer *m_timer;
    QElapsedTimer m_clock;
    bool m_catchingUp = false;
};
