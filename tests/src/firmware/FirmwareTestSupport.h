#pragma once
// Helpers of the firmware update tests: the request a row sends, where a
// keyboard's boot loader is, the reports a keyboard received, and a real
// keyboard (as hidapi lists one) of a boot-loader model.

#include "../hidInterface/FakeHid.h"

#include "drovikSdkFirmware.h"
#include "drovikSdkHid.h"
#include "drovikSdkHidBackend.h"
#include "drovikSdkSim.h"

#include <QByteArray>
#include <QList>

namespace firmwaretest {

// What the keyboard's row does on Update: the request to restart into the
// boot loader.
inline bool sendEnterBootMode(const QByteArray &path)
{
    const int handle = CDrovikHid_OpenPath(path.constData());
    if (handle <= 0)
        return false;
    QByteArray report(64, '\0');
    report[0] = 0x01;
    report[1] = 0x0A;
    const bool sent =
        CDrovikHid_HidWriteBuff(handle, reinterpret_cast<const unsigned char *>(report.constData()), "test") > 0;
    CDrovikHid_Close(handle);
    return sent;
}

inline bool inBootLoader(const QByteArray &path)
{
    QList<bootLoaderInfoRecord> loaders;
    CDrovikHid_GetBootLoaderList(loaders);
    for (const bootLoaderInfoRecord &record : qAsConst(loaders)) {
        if (QByteArray(record.hidPath) == path)
            return true;
    }
    return false;
}

inline int reportsWithCode(const QList<QByteArray> &reports, quint8 code)
{
    int n = 0;
    for (const QByteArray &report : reports)
        n += report.size() > 1 && quint8(report.at(1)) == code ? 1 : 0;
    return n;
}

inline int reportsWithCode(const drovik::sim::SimulatedKeyboard &keyboard, quint8 code)
{
    return reportsWithCode(keyboard.receivedReports(), code);
}

// A real keyboard at `path` as hidapi lists it: KBM002HERGB on USB, with
// the simulated keyboard's firmware identity, answering nothing. Every
// report written to it is kept.
class RealKeyboard : public drovik::HidBackend
{
public:
    explicit RealKeyboard(QByteArray path) : m_path(std::move(path)) { }
    std::shared_ptr<FakeHidState> state = std::make_shared<FakeHidState>();
    bool ownsPath(const QByteArray &path) const override { return path == m_path; }
    QList<drovik::HidDeviceEntry> enumerate() override
    {
        drovik::HidDeviceEntry entry;
        entry.path = m_path;
        entry.vendorId = 0xF055;
        entry.productId = 0x0001;
        entry.usagePage = 0xFF60;
        entry.firmwareVersion = "V1.00";
        entry.firmwareIdent = "SIMBOARD1";
        return {entry};
    }
    std::unique_ptr<drovik::HidDevice> open(const QByteArray &, drovik::HidOpenError *error, QString *) override
    {
        *error = drovik::HidOpenError::None;
        return std::make_unique<FakeHidDevice>(state);
    }
    bool isReal() const override { return true; }

private:
    const QByteArray m_path;
};

} // namespace firmwaretest
