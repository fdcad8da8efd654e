/*
 * Turns arrivals and departures of HID nodes into hidDeviceEvent signals, whether udev or the
 * SDK's simulated bus reports them. The system monitor owns one monitor of each kind and forwards
 * their signals, so a listener connects to one object and starts it once. udev events are pulled
 * from a socket when the event loop finds it readable, and their ids are parsed from the sysfs
 * path; simulated events bring their ids along. The id lookups at the end need no monitor.
 */
#include "deviceDiscovery/DHidHotplugMonitor.h"

#include "deviceDiscovery/DMainSdkAccess.h"

#include "drovikSdkFirmware.h"
#include "drovikSdkSim.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSocketNotifier>

#include <vector>

#include <libudev.h>

namespace {

// Surrounding blanks are dropped, then one to four digits are required, so the number fits 16
// bits: "f055" gives 61525, while "0xF055" and an empty text are refused and leave *value
// untouched.
bool parseHexId(const QString &text, quint16 *value)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{1,4}$"));
    const QString trimmed = text.trimmed();
    if (!hex.match(trimmed).hasMatch())
        return false;
    *value = static_cast<quint16>(trimmed.toUInt(nullptr, 16));
    return true;
}

// Reads udev's "udev" event stream (events after udev has set up the device
// node and its permissions), filtered to the hidraw subsystem.
class UdevHidMonitor final : public DHidHotplugMonitor
{
public:
    ~UdevHidMonitor() override
    {
        // The notifier goes first because it watches the descriptor that belongs to the monitor.
        // Any of the three can still be null when start() was not called or gave up early.
        delete m_notifier;
        if (m_monitor)
            udev_monitor_unref(m_monitor);
        if (m_udev)
            udev_unref(m_udev);
    }

    bool start() override
    {
        // The notifier is the last thing start() creates, so its presence marks a completed start
        // and a repeated call changes nothing.
        if (m_notifier)
            return true;
        m_udev = udev_new();
        if (!m_udev) {
            qDebug() << "Device events: udev is not available; keyboards plugged in later are not noticed";
            return false;
        }
        m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
        if (!m_monitor) {
            qDebug() << "Device events: cannot listen to udev; keyboards plugged in later are not noticed";
            return false;
        }
        // The filter is set before receiving is enabled, so events of other subsystems are not
        // queued in between. A null device type matches any type.
        if (udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr) < 0
            || udev_monitor_enable_receiving(m_monitor) < 0) {
            qDebug() << "Device events: cannot receive udev's hidraw events; keyboards plugged in later are not noticed";
            return false;
        }
        const int fd = udev_monitor_get_fd(m_monitor);
        if (fd < 0) {
            qDebug() << "Device events: udev gave no event socket";
            return false;
        }
        m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { readEvents(); });
        return true;
    }

private:
    void readEvents()
    {
        // The socket does not block: this reads what is queued and stops.
        while (udev_device *device = udev_monitor_receive_device(m_monitor)) {
            // A missing action becomes an empty array, which matches neither word below.
            const QByteArray action = udev_device_get_action(device);
            const char *node = udev_device_get_devnode(device);
            const char *sysPath = udev_device_get_syspath(device);
            // Other actions, such as "change", and devices without a node are dropped.
            if ((action == "add" || action == "remove") && node) {
                DHidHotplugEvent event;
                event.added = action == "add";
                event.devNode = QString::fromLocal8Bit(node);
                // The event is sent even when the ids cannot be read; they then stay 0 with
                // idsKnown false.
                event.idsKnown = sysPath
                    && idsFromSysPath(QString::fromLocal8Bit(sysPath), &event.vendorId, &event.productId);
                emit hidDeviceEvent(event);
            }
            // Each received device is a reference this loop must give back, skipped events
            // included. The node and path texts belong to the device, so they are copied into
            // QStrings before this.
            udev_device_unref(device);
        }
    }

    udev *m_udev = nullptr;
    udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
};

// The SDK's simulated keyboards, which leave and arrive without udev.
class SimulatedHidMonitor final : public DHidHotplugMonitor
{
public:
    bool start() override
    {
        // The watch is created by the first start() and kept by later ones; until then nothing is
        // reported.
        if (!m_watch) {
            m_watch = std::make_unique<drovik::sim::BusWatch>([this](const drovik::sim::BusEvent &change) {
                DHidHotplugEvent event;
                event.added = change.added;
                event.devNode = QString::fromLatin1(change.path);
                event.idsKnown = true;
                event.vendorId = change.vendorId;
                event.productId = change.productId;
                emit hidDeviceEvent(event);
            });
        }
        return true;
    }

private:
    std::unique_ptr<drovik::sim::BusWatch> m_watch;
};

// Several sources as one: their events in the order they come.
class CombinedHidMonitor final : public DHidHotplugMonitor
{
public:
    explicit CombinedHidMonitor(std::vector<std::unique_ptr<DHidHotplugMonitor>> sources)
        : m_sources(std::move(sources))
    {
        // Connected at construction, so an event a source emits during its own start() is
        // forwarded too.
        for (const auto &source : m_sources)
            connect(source.get(), &DHidHotplugMonitor::hidDeviceEvent, this, &DHidHotplugMonitor::hidDeviceEvent);
    }

    bool start() override
    {
        bool any = false;
        // start() stands left of the || so that each source is started; the other way round, the
        // first success would skip the rest. One working source is enough for true.
        for (const auto &source : m_sources)
            any = source->start() || any;
        return any;
    }

private:
    std::vector<std::unique_ptr<DHidHotplugMonitor>> m_sources;
};

} // namespace

std::unique_ptr<DHidHotplugMonitor> DHidHotplugMonitor::createUdevMonitor()
{
    return std::make_unique<UdevHidMonitor>();
}

std::unique_ptr<DHidHotplugMonitor> DHidHotplugMonitor::createSimulatedMonitor()
{
    return std::make_unique<SimulatedHidMonitor>();
}

std::unique_ptr<DHidHotplugMonitor> DHidHotplugMonitor::createSystemMonitor()
{
    std::vector<std::unique_ptr<DHidHotplugMonitor>> sources;
    sources.push_back(createUdevMonitor());
    sources.push_back(createSimulatedMonitor());
    return std::make_unique<CombinedHidMonitor>(std::move(sources));
}

bool DHidHotplugMonitor::idsFromSysPath(const QString &sysPath, quint16 *vendorId, quint16 *productId)
{
    static const QRegularExpression hidFolder(
        QStringLiteral("^([0-9A-F]{4}):([0-9A-F]{4}):([0-9A-F]{4})\\.([0-9A-F]{4})$"));
    // The hidraw node sits below its HID device: the nearest such folder
    // above the node is the device's own.
    const QStringList parts = sysPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // For ".../0003:F055:0001.0004/hidraw/hidraw3" the walk passes "hidraw3" and "hidraw", then
    // stops at the folder: vendor 0xF055, product 0x0001. Without a match the outputs keep their
    // values.
    for (int i = parts.size() - 1; i >= 0; --i) {
        const QRegularExpressionMatch m = hidFolder.match(parts.at(i));
        if (m.hasMatch()) {
            *vendorId = static_cast<quint16>(m.captured(2).toUInt(nullptr, 16));
            *productId = static_cast<quint16>(m.captured(3).toUInt(nullptr, 16));
            return true;
        }
    }
    return false;
}

int DHidIdMatch::findSupportedEntry(const QList<DSupportedHidId> &table, quint16 vendorId, quint16 productId)
{
    for (int i = 0; i < table.size(); ++i) {
        quint16 vid = 0;
        quint16 pid = 0;
        // Comparing numbers makes "f055" equal "F055" and "1" equal "0001". With duplicate entries
        // the first one wins.
        if (parseHexId(table.at(i).vendorIdText, &vid) && parseHexId(table.at(i).productIdText, &pid)
            && vid == vendorId && pid == productId)
            return i;
    }
    return -1;
}

bool DHidIdMatch::isBootLoader(quint16 vendorId, quint16 productId)
{
    return CDrovikHid_IsChipBootLoaderId(vendorId, productId);
}
