/*
 * Connects hidapi to the SDK's backend interface: enumerate supplies the paths, and open turns one
 * into a HidDevice that the caller then owns.
 */
#pragma once
// Real keyboards through hidapi's hidraw backend.

#include "drovikSdkHidBackend.h"

namespace drovik {

class HidapiBackend : public HidBackend
{
public:
    bool ownsPath(const QByteArray &path) const override;
    QList<HidDeviceEntry> enumerate() override;
    std::unique_ptr<HidDevice> open(const QByteArray &path, HidOpenError *error,
                                    QString *message) override;
    bool isReal() const override { return true; }
};

} // namespace drovik
