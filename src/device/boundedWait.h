#pragma once
// The device page's waits for its keyboards, without a nested event loop:
// a clock that runs a callback once a time has passed, and a bounded wait
// that ends as soon as what it waits for holds (checked after every report
// the device link has handled) or its time limit has passed, or when the
// device goes away. Tests give the page a clock they drive themselves.

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class DDeviceKeyboardLink;
class MainHidInterFace;

class DDeviceWaitClock
{
public:
    virtual ~DDeviceWaitClock() = default;
    // Runs `expired` once, `ms` milliseconds from now, on the event loop of
    // the calling thread, unless it is cancelled first or `context` is gone.
    virtual quint64 schedule(int ms, QObject *context, std::function<void()> expired) = 0;
    virtual void cancel(quint64 id) = 0;

    // Single-shot timers of the event loop.
    static std::shared_ptr<DDeviceWaitClock> system();
};

class DDeviceBoundedWait : public QObject
{
    Q_OBJECT

public:
    enum Outcome { Met, TimedOut, DeviceGone };

    // Waits at most limitMs for `condition`. With a link, the condition is
    // checked after every report the link handled, and the wait ends early
    // (DeviceGone) when the link or its open transport goes away. `done`
    // runs exactly once, possibly before start() returns (the condition
    // held already); the wait then deletes itself. Returns the running wait
    // (owned by `owner`), or null when it ended at once.
    static DDeviceBoundedWait *start(DDeviceWaitClock *clock, DDeviceKeyboardLink *link, int limitMs,
                                     std::function<bool()> condition, std::function<void(Outcome)> done,
                                     QObject *owner);

    // Ends the wait without running `done`.
    void cancel();

private:
    DDeviceBoundedWait(DDeviceWaitClock *clock, DDeviceKeyboardLink *link, std::function<bool()> condition,
                       std::function<void(Outcome)> done, QObject *owner);
    // Ends the wait when it is over; true when it ended.
    bool check(bool timeUp);
    void finish(Outcome outcome);

    DDeviceWaitClock *m_clock;
    QPointer<DDeviceKeyboardLink> m_link;
    QPointer<MainHidInterFace> m_transport;
    const bool m_watchesDevice;
    std::function<bool()> m_condition;
    std::function<void(Outcome)> m_done;
    quint64 m_timer = 0;
    bool m_finished = false;
};
