#pragma once
// The lighting engine's ticks (key effect, side effect, paint, send) on one
// precise single-shot timer that is armed for the earliest deadline: the
// thread wakes once for all the ticks that fall due together, and a thread
// that stalled gets one tick of each kind when it comes back, not a burst.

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

    explicit lightTickScheduler(QObject *parent = nullptr);

    // What a tick runs; ticks due together run in the order of Tick.
    void setHandler(Tick tick, std::function<void()> handler);
    // The interval takes effect from the next tick.
    void setInterval(Tick tick, int ms);
    int interval(Tick tick) const { return m_ticks[tick].intervalMs; }
    // The first tick comes one interval after the start.
    void start(Tick tick);
    void stop(Tick tick);
    bool isActive(Tick tick) const { return m_ticks[tick].active; }

private:
    void onTimer();
    void arm();

    struct Entry
    {
        bool active = false;
        int intervalMs = 30;
        qint64 dueMs = 0;
        std::function<void()> handler;
    };
    Entry m_ticks[TickCount];
    QTimer *m_timer;
    QElapsedTimer m_clock;
};
