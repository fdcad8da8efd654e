#pragma once
// The device page's waits for its keyboards, without a nested event loop: a
// bounded wait that ends as soon as what it waits for holds (checked after
// every report the device link has handled) or its time limit has passed on
// the page's clock, or when the device goes away. Tests give the page a
// clock they drive themselves.

#include "tavrinClock.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class DDeviceKeyboardLink;
class MainHidInterFace;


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
    static DDeviceBoundedWait *start(tavrin::Clock *clock, DDeviceKeyboardLink *link, int limitMs,
                                     std::function<bool()> condition, std::function<void(Outcome)> done,
                                     QObject *owner);

    // Ends the wait without running `done`.
    void cancel();
    // Looks again now, as after a report: the wait ends when what it waits
    // for holds, or its device has gone.
    void recheck() { check(false); }

private:
    DDeviceBoundedWait(tavrin::Clock *clock, DDeviceKeyboardLink *link, std::function<bool()> condition,
                       std::function<void(Outcome)> done, QObject *owner);
    // Ends the wait when it is over; true when it ended.
    bool check(bool timeUp);
    void finish(Outcome outcome);

    tavrin::Clock *m_clock;
    QPointer<DDeviceKeyboardLink> m_link;
    QPointer<MainHidInterFace> m_transport;
    const bool m_watchesDevice;
    std::function<bool()> m_condition;
    std::function<void(Outcome)> m_done;
    quint64 m_timer = 0;
    bool m_finished = false;
};
