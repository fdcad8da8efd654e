#pragma once
// The simulated keyboards as a backend of the SDK's HID functions.

#include "drovikSdkHidBackend.h"

namespace drovik {
namespace sim {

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
