#pragma once
// The simulated keyboards as a backend of the SDK's HID functions.

#include "drovikSdkHidBackend.h"

#include "tavrinClock.h"

#include <memory>

namespace drovik {
namespace sim {

// One simulated keyboard as the bus shows it now.
struct BusEntry
{
    QByteArray path;
    bool present = false; // listed, under the ids below
    int departures = 0; // how often it has left the bus so far
    qint64 backAtMs = -1; // restarting: when it is back, on `clock`
    quint16 vendorId = 0;
    quint16 productId = 0;
    std::shared_ptr<tavrin::Clock> clock;
};

// Every simulated keyboard the registry holds, in path order.
QList<BusEntry> busSnapshot();

// Tells every BusWatch to look at the bus again (soon, on its own thread).
// Safe from any thread, also with a keyboard's lock held.
void notifyBusWatches();

class SimBackend : public HidBackend
{
public:
    bool ownsPath(const QByteArray &path) const override;
    QList<HidDeviceEntry> enumerate() override;
    std::unique_ptr<HidDevice> open(const QByteArray &path, HidOpenError *error,
                                    QString *message) override;
    // The simulated boot loader takes this SDK's flashing exchange.
    bool flashesFirmware() const override { return true; }
};

} // namespace sim
} // namespace drovik
