/*
 * Finds, opens and drives keyboards through hidapi. enumerate copies hidapi's device list into
 * entries, and open turns a path into a HidapiDevice or works out why it could not. In the device,
 * waitForInput has to fetch a report to know that one is there, so it parks it in m_pending, and
 * the next read hands that out before asking hidapi again. Waiting goes through HidInputWait when
 * the node could be opened a second time, and through short timed reads otherwise.
 */
#include "hid/HidapiBackend.h"
#include "hid/HidInputWait.h"

#include <hidapi/hidapi.h>

#include <QString>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace drovik {

namespace {

constexpr size_t kReportSize = 64;
// hidapi gives no descriptor to wait on together with a wake-up: the node is
// watched through a descriptor of its own. Where that cannot be opened, an
// idle wait reads in slices of this length and looks for a wake-up in
// between.
constexpr int kWaitSliceMs = 8;

QString fromWide(const wchar_t *text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

class HidapiDevice : public HidDevice
{
public:
    // The second open may fail without failing the device: m_input is then invalid and
    // waitForInput uses its slice loop.
    HidapiDevice(hid_device *device, const QByteArray &path)
        : m_device(device), m_input(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~HidapiDevice() override { hid_close(m_device); }

    // hid_write() sends data[0] as the report id and the rest as the report:
    // the 64-byte buffer reaches the device as it is.
    int write(const unsigned char *data, size_t length) override
    {
        return hid_write(m_device, data, length);
    }

    // hid_read_timeout() returns a numbered input report with its report id
    // in byte 0.
    int read(unsigned char *data, size_t length, int timeoutMs) override
    {
        // The parked report is older than what hidapi still holds, so it must go first to keep the
        // order. If length is shorter than the report, the rest is dropped.
        if (m_pendingLength > 0) {
            const size_t n = std::min(length, m_pendingLength);
            std::memcpy(data, m_pending, n);
            m_pendingLength = 0;
            return int(n);
        }
        return hid_read_timeout(m_device, data, length, timeoutMs);
    }

    int waitForInput(int timeoutMs) override
    {
        // m_pending has room for one report; fetching another before this one is read would
        // overwrite it.
        if (m_pendingLength > 0)
            return 1;
        if (m_input.isValid()) {
            return m_input.wait(timeoutMs, [this] {
                const int n = hid_read_timeout(m_device, m_pending, sizeof m_pending, 0);
                if (n > 0)
                    m_pendingLength = size_t(n);
                return n;
            });
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            // Takes the flag and clears it in one step, so one wakeUp ends one wait, including a
            // wait that starts after it.
            if (m_wake.exchange(false))
                return 0;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return 0;
            // With 20 ms left and no input the reads last about 8, 8 and 4 ms, so a wake-up is
            // noticed after at most about one slice.
            const int n = hid_read_timeout(m_device, m_pending, sizeof m_pending,
                                           int(std::min<qint64>(left.count(), kWaitSliceMs)));
            if (n < 0)
                return -1;
            if (n > 0) {
                m_pendingLength = size_t(n);
                return 1;
            }
        }
    }

    void wakeUp() override
    {
        // Must choose by the same test as waitForInput, or the signal would go to the mechanism
        // nobody is waiting on.
        if (m_input.isValid())
            m_input.wakeUp();
        else
            m_wake.store(true);
    }

private:
    hid_device *m_device;
    HidInputWait m_input;
    unsigned char m_pending[kReportSize] = {};
    // Zero means that nothing is parked; the bytes in m_pending count only up to this length.
    size_t m_pendingLength = 0;
    std::atomic<bool> m_wake{false};
};

} // namespace

// Looks at the prefix alone, so a path stays owned after its device is unplugged.
bool HidapiBackend::ownsPath(const QByteArray &path) const
{
    return path.startsWith("/dev/");
}

QList<HidDeviceEntry> HidapiBackend::enumerate()
{
    QList<HidDeviceEntry> entries;
    // Zero for both ids matches all HID devices; picking out keyboards is left to the caller.
    hid_device_info *devices = hid_enumerate(0, 0);
    for (hid_device_info *info = devices; info; info = info->next) {
        if (!info->path)
            continue;
        HidDeviceEntry entry;
        entry.path = info->path;
        entry.vendorId = info->vendor_id;
        entry.productId = info->product_id;
        entry.releaseNumber = info->release_number;
        entry.usagePage = info->usage_page;
        entry.interfaceNumber = info->interface_number;
        entry.manufacturer = fromWide(info->manufacturer_string);
        entry.product = fromWide(info->product_string);
        entry.serialNumber = fromWide(info->serial_number);
        // The high byte is printed in decimal and the low byte as two hex digits, as in a BCD
        // release number: 0x0123 gives "V1.23" and 0x0105 gives "V1.05".
        entry.firmwareVersion = QStringLiteral("V%1.%2")
                                    .arg(info->release_number >> 8)
                                    .arg(info->release_number & 0xff, 2, 16, QLatin1Char('0'))
                                    .toLatin1();
        entries.append(entry);
    }
    // The entries hold copies of the path and texts, so hidapi's list can be released before they
    // are returned.
    hid_free_enumeration(devices);
    return entries;
}

std::unique_ptr<HidDevice> HidapiBackend::open(const QByteArray &path, HidOpenError *error,
                                               QString *message)
{
    hid_device *device = hid_open_path(path.constData());
    if (!device) {
        // hidapi does not keep errno apart; ask the node itself why.
        const int fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        // errno is saved before other calls can change it. If this open succeeds, reason stays 0
        // and the message falls back to hidapi's own error text.
        const int reason = fd < 0 ? errno : 0;
        if (fd >= 0)
            ::close(fd);
        if (reason == EACCES || reason == EPERM) {
            *error = HidOpenError::PermissionDenied;
            *message = QStringLiteral("permission denied on %1").arg(QString::fromLatin1(path));
        } else if (reason == ENOENT || reason == ENODEV || reason == ENXIO) {
            *error = HidOpenError::NotFound;
            *message = QStringLiteral("%1 is gone").arg(QString::fromLatin1(path));
        } else {
            *error = HidOpenError::Failed;
            *message = QStringLiteral("cannot open %1: %2")
                           .arg(QString::fromLatin1(path),
                                reason ? QString::fromLocal8Bit(std::strerror(reason))
                                       : fromWide(hid_error(nullptr)));
        }
        return nullptr;
    }
    hid_set_nonblocking(device, 1);
    *error = HidOpenError::None;
    // The new object owns the hidapi handle and closes it in its destructor.
    return std::make_unique<HidapiDevice>(device, path);
}

} // namespace drovik
