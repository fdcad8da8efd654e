// The keyboard SDK's start, and keyboards arriving and leaving.

#include "ui/mainwidget/dmainwidget.h"
#include "ui_dmainwidget.h"

#include "DDataManager.h"
#include "deviceDiscovery/DHidHotplugMonitor.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QDebug>
#include <QFileInfo>

// Brings up the keyboard SDK and turns keyboard plug events into calls on the device page. A
// successful start fills supportInfoList, the table each plug event is matched against; while it
// is null, only arriving chip boot loaders get a reaction. A supported device is announced by a
// signal only after kDeviceSettleMs on the clock, with its device path. The two slots at the end
// give such a path to the device page, as code 11 for an arrival and 12 for a removal.
void DMainWidget::initDrovikSdk()
{
    DMainSdkAccess *sdk = m_services.sdk.get();
    ui->label_SdkVer->setText(sdk->versionText());
    ui->label_SdkVer->hide();

    const int xml = sdk->initXml();
    const int hid = sdk->initHid();
    const int light = sdk->initLight();
    // All three parts are started before the results are checked, so the log shows each code. One
    // failure ends the start here, with the store paths and the table not set.
    if (xml != 0 || hid != 0 || light != 0) {
        qDebug() << "Keyboard SDK did not start (XML" << xml << "HID" << hid << "light" << light
                 << "); keyboards cannot be used in this session";
        return;
    }

    const QString configDir = m_services.settings->getUserConfigDir();
    const QString macroPath = configDir + QStringLiteral("/appMacro.xml");
    // Kept as a member because the macro editor is later given a pointer into these bytes.
    macroXmlPath = QFile::encodeName(macroPath);
    // An existing store is left as it is; a failed creation is only logged and the start goes on.
    if (!QFileInfo::exists(macroPath) && sdk->createMacroStore(macroXmlPath) != 0)
        qDebug() << "Cannot create the macro store" << macroPath;

    const QString seniorKeyPath = configDir + QStringLiteral("/SeniorKeyConfig.xml");
    seniorKeyXmlPath = QFile::encodeName(seniorKeyPath);
    if (!QFileInfo::exists(seniorKeyPath) && sdk->createSeniorKeyStore(seniorKeyXmlPath) != 0)
        qDebug() << "Cannot create the advanced-key store" << seniorKeyPath;

    supportInfoList = sdk->supportedIds();

    // The chip vendor publishes its flashing library for Windows only; the
    // keyboards that need it cannot be flashed from this build.
    qDebug() << "-------------------- *** [ Load JL dll Failed ] *** -----------------------";
    qDebug() << "The chip vendor's flashing library has no Linux build; firmware updates that need it are unavailable";
}

void DMainWidget::registerDevice()
{
    DHidHotplugMonitor *monitor = m_services.hotplugMonitor.get();
    connect(monitor, &DHidHotplugMonitor::hidDeviceEvent, this, &DMainWidget::handleHotplugEvent);
    if (!monitor->start())
        qDebug() << "Device events are not watched: keyboards are found when the device list is loaded";
}

void DMainWidget::handleHotplugEvent(const DHidHotplugEvent &event)
{
    if (!event.idsKnown)
        return;
    // A null table gives -1, the same as an unlisted device, so at(entry) below is reached only
    // with a valid index.
    const int entry =
        supportInfoList ? DHidIdMatch::findSupportedEntry(*supportInfoList, event.vendorId, event.productId) : -1;
    const bool supported = entry >= 0;
    // The chips' own boot-loader ids, and those the table marks as a
    // model's boot loader.
    const bool bootLoader = DHidIdMatch::isBootLoader(event.vendorId, event.productId)
                            || (supported && supportInfoList->at(entry).connectType == 2);
    // The delayed lambdas capture this copy, since the event reference may be gone when they run.
    const QString path = event.devNode;
    if (supported) {
        if (event.added)
            m_services.clock->schedule(kDeviceSettleMs, this, [this, path] { emit sigHidDeviceConnectChanging_Into(path); });
        else
            m_services.clock->schedule(kDeviceSettleMs, this, [this, path] { emit sigHidDeviceConnectChanging_Remove(path); });
    }
    // Not delayed. A listed boot loader gets both this call and the delayed signal.
    if (event.added && bootLoader)
        bootLoaderDeviceArrived(path);
}

void DMainWidget::onHidDeviceConnectChanging_Into(QString hidPath)
{
    if (devicePage)
        devicePage->theUSB_HaveChangedEvent(11, hidPath);
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString hidPath)
{
    if (devicePage)
        devicePage->theUSB_HaveChangedEvent(12, hidPath);
}
