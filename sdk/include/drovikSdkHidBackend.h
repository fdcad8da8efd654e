#pragma once
// The device backends behind the SDK's HID functions.
//
// Each backend owns a family of paths: the hidapi backend the hidraw nodes of
// real keyboards, the simulated keyboard the paths beginning "sim:". Tests
// register their own backend for paths of their own prefix to drive the
// transport with a scripted device.

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace drovik {

struct HidDeviceEntry
{
    QByteArray path;
    quint16 vendorId = 0;
    quint16 productId = 0;
    quint16 releaseNumber = 0;
    quint16 usagePage = 0;
    int interfaceNumber = -1;
    QString manufacturer;
    QString product;
    QString serialNumber;
    // Firmware texts, when the backend knows them (the simulated keyboard).
    QByteArray firmwareVersion;
    QByteArray firmwareBuildName;
    QByteArray firmwareBuildDate;
    // The firmware's board identity, which a firmware image must name; empty
    // when the backend cannot tell (the serial number stands in for it).
    QByteArray firmwareIdent;
    // Listed only while no real supported keyboard is attached.
    bool onlyWithoutRealDevices = false;
};

enum class HidOpenError { None, NotFound, PermissionDenied, Failed };

// One open device. Used by one thread at a time, except wakeUp(), which any
// thread may call.
class HidDevice
{
public:
    virtual ~HidDevice() = default;
    // Sends one output report (byte 0 the report id); bytes written or -1.
    virtual int write(const unsigned char *data, size_t length) = 0;
    // One input report: its length, 0 when none came within timeoutMs
    // (0 = do not wait, -1 = wait for one), -1 on error or when the device
    // is gone.
    virtual int read(unsigned char *data, size_t length, int timeoutMs) = 0;
    // Waits at most timeoutMs for an input report: 1 pending, 0 time-out or
    // woken, -1 gone.
    virtual int waitForInput(int timeoutMs) = 0;
    virtual void wakeUp() = 0;
};

class HidBackend
{
public:
    virtual ~HidBackend() = default;
    virtual bool ownsPath(const QByteArray &path) const = 0;
    // Present HID interfaces (not yet filtered by the supported-device table).
    virtual QList<HidDeviceEntry> enumerate() = 0;
    virtual std::unique_ptr<HidDevice> open(const QByteArray &path, HidOpenError *error,
                                            QString *message) = 0;
    // True for a backend of real devices (the simulated keyboard set to
    // "auto" hides itself when such a backend lists a supported keyboard).
    virtual bool isReal() const { return false; }
    // True when the boot loaders of this backend's keyboards take the
    // flashing exchange of drovikSdkFirmware.h. Only the simulated
    // keyboard's does: a real keyboard's boot loader speaks its maker's own
    // protocol, so a real keyboard must not be sent into it.
    virtual bool flashesFirmware() const { return false; }
};

// Adds a backend in front of the built-in ones (the last added is asked
// first). Thread-safe.
void registerHidBackend(const std::shared_ptr<HidBackend> &backend);
void unregisterHidBackend(const HidBackend *backend);

} // namespace drovik
