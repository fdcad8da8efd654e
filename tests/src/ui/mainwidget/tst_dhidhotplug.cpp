// Keyboards arriving and leaving: reading the ids of a hidraw node, matching
// them against the supported-device table, and the hand-over to the device
// page a moment later.

#include "MainWidgetFixture.h"
#include "firmware/DFirmwareUpdateFlow.h"
#include "TestSupport.h"

#include "drovikSdk.h"
#include "drovikSdkSim.h"

using namespace MainWidgetTest;

class TestHidHotplug : public QObject
{
    Q_OBJECT

private slots:
    void idsFromSysPath_data();
    void idsFromSysPath();
    void supportedEntry_data();
    void supportedEntry();
    void arrivalAndRemovalReachTheDevicePage();
    void otherDevicesAreIgnored_data();
    void otherDevicesAreIgnored();
    void withoutSdkNothingMatches();
    void bootLoaderArrivalNeedsARequestedUpdate();
    void simulatedKeyboardComesAndGoes();
};

void TestHidHotplug::idsFromSysPath_data()
{
    QTest::addColumn<QString>("sysPath");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("vendorId");
    QTest::addColumn<int>("productId");

    QTest::newRow("usb")
        << "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.1/0003:F055:0001.0004/hidraw/hidraw3" << true
        << 0xF055 << 0x0001;
    QTest::newRow("bluetooth")
        << "/sys/devices/virtual/misc/uhid/0005:046D:B342.0007/hidraw/hidraw5" << true << 0x046D << 0xB342;
    // A hub's or an interface's name looks like ids but is not a HID folder.
    QTest::newRow("behind a hub")
        << "/sys/devices/pci0000:00/usb3/3-1/3-1.4/3-1.4:1.0/0003:0416:3F00.000A/hidraw/hidraw9" << true << 0x0416
        << 0x3F00;
    QTest::newRow("nearest folder wins")
        << "/sys/devices/0003:1111:2222.0001/0003:F055:0006.0002/hidraw/hidraw1" << true << 0xF055 << 0x0006;
    QTest::newRow("no hid folder") << "/sys/devices/virtual/misc/hidraw0" << false << 0 << 0;
    QTest::newRow("lower-case digits are not the kernel's")
        << "/sys/devices/usb1/1-2/0003:f055:0001.0004/hidraw/hidraw3" << false << 0 << 0;
    QTest::newRow("too short") << "/sys/devices/usb1/0003:F055:001.0004/hidraw/hidraw3" << false << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0;
}

void TestHidHotplug::idsFromSysPath()
{
    QFETCH(QString, sysPath);
    QFETCH(bool, found);
    QFETCH(int, vendorId);
    QFETCH(int, productId);
    quint16 vid = 0;
    quint16 pid = 0;
    QCOMPARE(DHidHotplugMonitor::idsFromSysPath(sysPath, &vid, &pid), found);
    if (found) {
        QCOMPARE(int(vid), vendorId);
        QCOMPARE(int(pid), productId);
    }
}

void TestHidHotplug::supportedEntry_data()
{
    QTest::addColumn<int>("vendorId");
    QTest::addColumn<int>("productId");
    QTest::addColumn<int>("expected");

    QTest::newRow("first model") << 0xF055 << 0x0001 << 0;
    QTest::newRow("lower-case table text") << 0xF055 << 0x00AB << 1;
    QTest::newRow("first of two equal entries") << 0xF055 << 0x0002 << 2;
    // A text match would take these: the table's ids occur inside them.
    QTest::newRow("neighbouring product id") << 0xF055 << 0x0010 << -1;
    // "F0550" is not F055 and not 0550 either.
    QTest::newRow("over-long table ids are not cut") << 0x0550 << 0x0001 << -1;
    QTest::newRow("swapped ids") << 0x0001 << 0xF055 << -1;
    QTest::newRow("unknown") << 0x1234 << 0x5678 << -1;
    // An entry whose ids are no numbers never matches, not even as 0.
    QTest::newRow("broken entry") << 0x0000 << 0x0000 << -1;
}

void TestHidHotplug::supportedEntry()
{
    QFETCH(int, vendorId);
    QFETCH(int, productId);
    QFETCH(int, expected);
    const QList<DSupportedHidId> table = {
        entry("KBM002HERGB", "F055", "0001"), entry("KBM065HERGB", "f055", "00ab"),
        entry("KBM004HERGB", "F055", "0002"), entry("KBM129HERGB", "F055", "0002"),
        entry("broken", "zz", ""),            entry("too long", "F0550", "00001"),
    };
    QCOMPARE(DHidIdMatch::findSupportedEntry(table, quint16(vendorId), quint16(productId)), expected);
}

void TestHidHotplug::arrivalAndRemovalReachTheDevicePage()
{
    auto window = makeWindow({entry("KBM002HERGB", "F055", "0001")});
    QSignalSpy into(window->widget.get(), &DMainWidget::sigHidDeviceConnectChanging_Into);
    QSignalSpy removed(window->widget.get(), &DMainWidget::sigHidDeviceConnectChanging_Remove);

    window->monitor->send(true, QStringLiteral("/dev/hidraw3"), 0xF055, 0x0001);
    // The device page hears of it a moment later, without the interface
    // waiting for it.
    QCOMPARE(into.count(), 0);
    window->clock->advance(DMainWidget::kDeviceSettleMs - 1);
    QCOMPARE(into.count(), 0);
    window->clock->advance(1);
    QCOMPARE(into.count(), 1);
    QCOMPARE(into.first().first().toString(), QStringLiteral("/dev/hidraw3"));
    QCOMPARE(removed.count(), 0);

    window->monitor->send(false, QStringLiteral("/dev/hidraw3"), 0xF055, 0x0001);
    QCOMPARE(removed.count(), 0);
    window->clock->advance(DMainWidget::kDeviceSettleMs);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().first().toString(), QStringLiteral("/dev/hidraw3"));
    QCOMPARE(into.count(), 1);
}

void TestHidHotplug::otherDevicesAreIgnored_data()
{
    QTest::addColumn<bool>("added");
    QTest::addColumn<int>("vendorId");
    QTest::addColumn<int>("productId");
    QTest::addColumn<bool>("idsKnown");

    QTest::newRow("other keyboard arrives") << true << 0x046D << 0xC31C << true;
    QTest::newRow("other keyboard leaves") << false << 0x046D << 0xC31C << true;
    QTest::newRow("ids contain the table's") << true << 0xF055 << 0x1001 << true;
    QTest::newRow("ids unknown") << true << 0xF055 << 0x0001 << false;
}

void TestHidHotplug::otherDevicesAreIgnored()
{
    QFETCH(bool, added);
    QFETCH(int, vendorId);
    QFETCH(int, productId);
    QFETCH(bool, idsKnown);
    auto window = makeWindow({entry("KBM002HERGB", "F055", "0001")});
    QSignalSpy into(window->widget.get(), &DMainWidget::sigHidDeviceConnectChanging_Into);
    QSignalSpy removed(window->widget.get(), &DMainWidget::sigHidDeviceConnectChanging_Remove);
    window->monitor->send(added, QStringLiteral("/dev/hidraw7"), quint16(vendorId), quint16(productId), idsKnown);
    // Longer than the hand-over's delay.
    window->clock->advance(10 * DMainWidget::kDeviceSettleMs);
    QCOMPARE(window->clock->pendingTimers(), 0);
    QCOMPARE(into.count(), 0);
    QCOMPARE(removed.count(), 0);
}

void TestHidHotplug::withoutSdkNothingMatches()
{
    // The SDK did not start: the table is never read and no store is made.
    auto window = makeWindow({entry("KBM002HERGB", "F055", "0001")}, false, -1);
    QVERIFY(window->sdk->createdStores.isEmpty());
    QSignalSpy into(window->widget.get(), &DMainWidget::sigHidDeviceConnectChanging_Into);
    window->monitor->send(true, QStringLiteral("/dev/hidraw3"), 0xF055, 0x0001);
    window->clock->advance(10 * DMainWidget::kDeviceSettleMs);
    QCOMPARE(window->clock->pendingTimers(), 0);
    QCOMPARE(into.count(), 0);
}

void TestHidHotplug::bootLoaderArrivalNeedsARequestedUpdate()
{
    auto window = makeWindow({entry("KBM002HERGB", "F055", "0001"), entry("KBM002HERGB", "F055", "0F01", 2)}, false, 0,
                             [](DMainWidgetServices &services) { services.onlineUpdate.clock = services.clock; });
    MessageCapture log;
    const QString flashing = QStringLiteral("Firmware update: a keyboard boot loader is ready");

    // Nobody asked for an update: the boot loader is left alone.
    window->monitor->send(true, QStringLiteral("/dev/hidraw4"), 0x0416, 0x3F00);
    window->clock->advance(2 * DMainWidget::kBootLoaderSettleMs);
    QCOMPARE(log.count(QStringLiteral("no firmware update was asked for")), 1);
    QCOMPARE(log.count(flashing), 0);

    // Armed by a firmware update the user started (of a keyboard whose boot
    // loader this build can write: a simulated one): the chip's boot loader
    // and the one the table names both start the flashing after a moment,
    // once each.
    firmwareImage::Offer offer;
    hidStructInfoAll::setText(offer.device.hidName, "KBM002HERGB");
    hidStructInfoAll::setText(offer.device.hidPath, "sim:KBM002HERGB:usb");
    offer.device.isOnline = 1;
    QVERIFY(window->widget->firmwareUpdateFlow()->startUpgrade(offer));
    window->monitor->send(true, QStringLiteral("/dev/hidraw4"), 0x2E3C, 0x2F00);
    window->clock->advance(DMainWidget::kBootLoaderSettleMs - 1);
    QCOMPARE(log.count(flashing), 0);
    window->clock->advance(1);
    QCOMPARE(log.count(flashing), 1);
    window->monitor->send(true, QStringLiteral("/dev/hidraw5"), 0xF055, 0x0F01);
    window->clock->advance(DMainWidget::kBootLoaderSettleMs);
    QCOMPARE(log.count(flashing), 2);
    // Leaving starts nothing.
    window->monitor->send(false, QStringLiteral("/dev/hidraw4"), 0x2E3C, 0x2F00);
    window->clock->advance(2 * DMainWidget::kBootLoaderSettleMs);
    QCOMPARE(log.count(flashing), 2);
}

void TestHidHotplug::simulatedKeyboardComesAndGoes()
{
    // The real SDK's table, and a simulated keyboard plugged in and pulled
    // out through the simulator; the event carries the ids the SDK reports
    // for it.
    QCOMPARE(CDrovikHid_Init(), 0);
    QList<supportIdInfoRecord> records;
    CDrovikHid_GetSupportInfoList(records);
    QList<DSupportedHidId> table;
    for (const supportIdInfoRecord &record : records)
        table << entry(record.hidName, record.vendorId, record.productId, record.connectType);
    QVERIFY(!table.isEmpty());
    auto window = makeWindow(table);
    QSignalSpy into(window->widget.get(), &DMainWidget::sigHidDeviceConnectChanging_Into);
    QSignalSpy removed(window->widget.get(), &DMainWidget::sigHidDeviceConnectChanging_Remove);

    const QByteArray path = drovik::sim::addKeyboard(drovik::sim::KeyboardConfig());
    QVERIFY(!path.isEmpty());
    hidInfoRecord info{};
    firmwareInfoRecord firmware{};
    QVERIFY(CDrovikHid_GetHidAndFirmwareInfoStu(path.constData(), &info, &firmware));
    window->monitor->send(true, QString::fromLatin1(path), quint16(info.vendorId), quint16(info.productId));
    window->clock->advance(DMainWidget::kDeviceSettleMs);
    QCOMPARE(into.count(), 1);
    QCOMPARE(into.first().first().toString(), QString::fromLatin1(path));

    drovik::sim::removeKeyboard(path);
    window->monitor->send(false, QString::fromLatin1(path), quint16(info.vendorId), quint16(info.productId));
    window->clock->advance(DMainWidget::kDeviceSettleMs);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().first().toString(), QString::fromLatin1(path));
}

TAVRIN_TEST_MAIN(TestHidHotplug)
#include "tst_dhidhotplug.moc"
