// The watch over the simulated keyboards' comings and goings: it compares
// the bus with what it has reported so far, whenever a keyboard says the bus
// changed and when a restarting keyboard is due back.

#include "drovikSdkSim.h"

#include "sim/SimBackend.h"

#include <QMap>
#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace drovik {
namespace sim {

struct BusWatch::Impl
{
    struct Known
    {
        int departures = 0;
        quint16 vendorId = 0;
        quint16 productId = 0;
    };
    struct Return
    {
        std::shared_ptr<tavrin::Clock> clock;
        quint64 timer = 0;
        qint64 atMs = -1;
    };

    explicit Impl(std::function<void(const BusEvent &)> reportTo) : report(std::move(reportTo)) { }
    ~Impl()
    {
        for (const Return &back : qAsConst(returns))
            back.clock->cancel(back.timer);
    }

    // From any thread: a look at the bus is queued to the watch's thread,
    // once however often it is asked for before it runs.
    void queueLook()
    {
        if (lookQueued.exchange(true))
            return;
        QMetaObject::invokeMethod(
            &context,
            [this] {
                lookQueued = false;
                look();
            },
            Qt::QueuedConnection);
    }

    void look()
    {
        const QList<BusEntry> bus = busSnapshot();
        QMap<QByteArray, BusEntry> now;
        for (const BusEntry &entry : bus)
            now.insert(entry.path, entry);

        QList<BusEvent> events;
        // Gone, or left and came back since: first the departure, under the
        // ids it had.
        for (auto it = known.begin(); it != known.end();) {
            const BusEntry entry = now.value(it.key());
            if (entry.present && entry.departures == it->departures && entry.vendorId == it->vendorId
                && entry.productId == it->productId) {
                ++it;
                continue;
            }
            events.append(BusEvent{false, it.key(), it->vendorId, it->productId});
            it = known.erase(it);
        }
        for (const BusEntry &entry : bus) {
            if (entry.present && !known.contains(entry.path)) {
                known.insert(entry.path, Known{entry.departures, entry.vendorId, entry.productId});
                events.append(BusEvent{true, entry.path, entry.vendorId, entry.productId});
            } else if (!entry.present && entry.backAtMs >= 0) {
                expectReturn(entry);
            }
        }
        for (const BusEvent &event : qAsConst(events))
            report(event);
    }

    // A look when the restarting keyboard is due back on its clock.
    void expectReturn(const BusEntry &entry)
    {
        Return &back = returns[entry.path];
        if (back.clock == entry.clock && back.atMs == entry.backAtMs)
            return;
        if (back.clock)
            back.clock->cancel(back.timer);
        back.clock = entry.clock;
        back.atMs = entry.backAtMs;
        const QByteArray path = entry.path;
        const qint64 wait = std::max<qint64>(0, entry.backAtMs - entry.clock->nowMs());
        back.timer = entry.clock->schedule(int(std::min<qint64>(wait, 24 * 3600 * 1000)), &context, [this, path] {
            returns.remove(path);
            look();
        });
    }

    std::function<void(const BusEvent &)> report;
    QMap<QByteArray, Known> known;
    QMap<QByteArray, Return> returns;
    std::atomic<bool> lookQueued{false};
    // The watch's thread: its looks and timers run on it. Destroyed first,
    // which drops a look still queued.
    QObject context;
};

namespace {

struct Watches
{
    std::mutex mutex;
    QList<BusWatch::Impl *> list;
};

Watches &watches()
{
    static Watches *instance = new Watches;
    return *instance;
}

} // namespace

void notifyBusWatches()
{
    Watches &all = watches();
    std::lock_guard<std::mutex> lock(all.mutex);
    for (BusWatch::Impl *watch : qAsConst(all.list))
        watch->queueLook();
}

BusWatch::BusWatch(std::function<void(const BusEvent &)> report) : d(std::make_unique<Impl>(std::move(report)))
{
    {
        Watches &all = watches();
        std::lock_guard<std::mutex> lock(all.mutex);
        all.list.append(d.get());
    }
    // What is on the bus now is known already; what changes from here on
    // is looked at again.
    for (const BusEntry &entry : busSnapshot()) {
        if (entry.present)
            d->known.insert(entry.path, Impl::Known{entry.departures, entry.vendorId, entry.productId});
        else if (entry.backAtMs >= 0)
            d->expectReturn(entry);
    }
}

BusWatch::~BusWatch()
{
    Watches &all = watches();
    std::lock_guard<std::mutex> lock(all.mutex);
    all.list.removeAll(d.get());
}

} // namespace sim
} // namespace drovik
