#pragma once
// Tells the main window when a HID device node appears or goes away. The
// program watches udev's hidraw events and the simulated keyboards' own
// comings and goings (a restart is a departure and a return); tests drive a
// monitor of their own, or the simulated one.

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

struct DSupportedHidId;

// One hidraw node that appeared or went away.
struct DHidHotplugEvent
{
    bool added = false;
    QString devNode;        // "/dev/hidraw3": what the device page opens
    bool idsKnown = false;  // false when the ids could not be read
    quint16 vendorId = 0;
    quint16 productId = 0;
};
Q_DECLARE_METATYPE(DHidHotplugEvent)

class DHidHotplugMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts watching; false (with the reason logged) when the system offers
    // no device events. The program runs on without them.
    virtual bool start() = 0;

    // The monitor over udev's hidraw events.
    static std::unique_ptr<DHidHotplugMonitor> createUdevMonitor();
    // The simulated keyboards arriving and leaving, reported as udev
    // reports a real keyboard: the node is the keyboard's path.
    static std::unique_ptr<DHidHotplugMonitor> createSimulatedMonitor();
    // The program's: both of the above.
    static std::unique_ptr<DHidHotplugMonitor> createSystemMonitor();

    // The vendor and product ids of a hidraw node from its sysfs path. The
    // kernel names a HID device's folder "BUS:VENDOR:PRODUCT.INSTANCE" with
    // four upper-case hexadecimal digits each
    // (".../0003:F055:0001.0004/hidraw/hidraw3"); false when the path holds
    // no such folder.
    static bool idsFromSysPath(const QString &sysPath, quint16 *vendorId, quint16 *productId);

signals:
    void hidDeviceEvent(const DHidHotplugEvent &event);
};

// Ids of the supported-device table compared as numbers, never as texts.
namespace DHidIdMatch {

// Index of the first entry of the table with exactly these ids, or -1. An
// entry whose id texts are not hexadecimal numbers of at most four digits
// never matches.
int findSupportedEntry(const QList<DSupportedHidId> &table, quint16 vendorId, quint16 productId);

// True for the vendor/product ids of the chips' boot loaders, which a
// keyboard shows while its firmware is being replaced.
bool isBootLoader(quint16 vendorId, quint16 productId);

} // namespace DHidIdMatch
