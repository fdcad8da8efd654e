/*
 * Tests a caller's condition until it holds, the device goes or the limit passes, and reports
 * which through a callback. start() tests once, then ties handled reports, the link's destruction,
 * the transport thread's end and the timer to check(). The first check that finds an end calls
 * finish(), which unhooks everything before it runs the callback.
 */
#include "session/boundedWait.h"

#include "hidInterface/MainHidInterFace.h"
#include "deviceLink/DDeviceKeyboardLink.h"

#include <QThread>

DDeviceBoundedWait::DDeviceBoundedWait(tavrin::Clock *clock, DDeviceKeyboardLink *link,
                                       std::function<bool()> condition, std::function<void(Outcome)> done,
                                       QObject *owner)
    : QObject(owner),
      m_clock(clock),
      m_link(link),
      m_transport(link ? link->getHidInterFace() : nullptr),
      m_watchesDevice(link != nullptr),
      m_condition(std::move(condition)),
      m_done(std::move(done))
{
}

DDeviceBoundedWait *DDeviceBoundedWait::start(tavrin::Clock *clock, DDeviceKeyboardLink *link, int limitMs,
                                              std::function<bool()> condition, std::function<void(Outcome)> done,
                                              QObject *owner)
{
    auto *wait = new DDeviceBoundedWait(clock, link, std::move(condition), std::move(done), owner);
    // finish() has then run the callback and called deleteLater(), so the pointer must not be
    // handed out.
    if (wait->check(false))
        return nullptr;
    if (link) {
        connect(link, &DDeviceKeyboardLink::sigReplyHandled, wait, [wait] { wait->check(false); });
        connect(link, &QObject::destroyed, wait, [wait] { wait->check(false); });
        // The ending thread emits finished; queued, the check runs on the wait's own thread.
        if (wait->m_transport)
            connect(wait->m_transport, &QThread::finished, wait, [wait] { wait->check(false); }, Qt::QueuedConnection);
    }
    wait->m_timer = clock->schedule(limitMs, wait, [wait] {
        // The timer has fired: finish() must find no id to cancel.
        wait->m_timer = 0;
        wait->check(true);
    });
    return wait;
}

bool DDeviceBoundedWait::check(bool timeUp)
{
    if (m_finished)
        return true;
    if (m_watchesDevice && (!m_link || !m_transport || !m_transport->isOpened())) {
        finish(DeviceGone);
        return true;
    }
    // Tested before timeUp, so a condition that holds just as the limit passes still counts as
    // Met.
    if (m_condition()) {
        finish(Met);
        return true;
    }
    if (timeUp) {
        finish(TimedOut);
        return true;
    }
    return false;
}

void DDeviceBoundedWait::finish(Outcome outcome)
{
    m_finished = true;
    if (m_timer)
        m_clock->cancel(m_timer);
    m_timer = 0;
    disconnect();
    if (m_link)
        disconnect(m_link, nullptr, this, nullptr);
    if (m_transport)
        disconnect(m_transport, nullptr, this, nullptr);
    // A local keeps the callback alive and no member is touched after it, so it may even delete
    // the owner.
    const std::function<void(Outcome)> done = std::move(m_done);
    deleteLater();
    if (done)
        done(outcome);
}

void DDeviceBoundedWait::cancel()
{
    if (m_finished)
        return;
    m_done = nullptr;
    finish(TimedOut);
}
