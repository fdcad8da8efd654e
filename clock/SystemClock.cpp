// The system's clock: steady time, QTimer single shots, waits on the
// condition variable.

#include "tavrinClock.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

namespace tavrin {

namespace {

class SystemClock final : public Clock
{
public:
    qint64 nowMs() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    quint64 schedule(int ms, QObject *context, std::function<void()> expired) override
    {
        auto *timer = new QTimer(context);
        timer->setSingleShot(true);
        // The timers may outlive the clock (they belong to their context):
        // they reach the table only through a shared pointer.
        const std::shared_ptr<Timers> timers = m_timers;
        quint64 id = 0;
        {
            std::lock_guard<std::mutex> lock(timers->mutex);
            id = ++timers->next;
            timers->byId.insert(id, timer);
        }
        QObject::connect(timer, &QTimer::timeout, timer, [timers, id, timer, expired = std::move(expired)] {
            {
                std::lock_guard<std::mutex> lock(timers->mutex);
                timers->byId.remove(id);
            }
            timer->deleteLater();
            expired();
        });
        timer->start(std::max(ms, 0));
        return id;
    }

    void cancel(quint64 id) override
    {
        QPointer<QTimer> timer;
        {
            std::lock_guard<std::mutex> lock(m_timers->mutex);
            timer = m_timers->byId.take(id);
        }
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    }

    void waitUntil(std::unique_lock<std::mutex> &lock, std::condition_variable &changed, qint64 deadlineMs) override
    {
        const qint64 left = deadlineMs - nowMs();
        if (left > 0)
            changed.wait_for(lock, std::chrono::milliseconds(left));
    }

private:
    // The clock is shared by every thread.
    struct Timers
    {
        std::mutex mutex;
        quint64 next = 0;
        QHash<quint64, QPointer<QTimer>> byId;
    };
    const std::shared_ptr<Timers> m_timers = std::make_shared<Timers>();
};

} // namespace

std::shared_ptr<Clock> Clock::system()
{
    static const std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

} // namespace tavrin
