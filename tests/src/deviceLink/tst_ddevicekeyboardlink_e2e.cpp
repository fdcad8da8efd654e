// The device link against the simulated keyboard: open, the whole query
// chain, the tables and settings the device page reads, key functions and
// key reports, the serial-number rules, faulty replies and a keyboard that
// goes away in the middle of a transfer.

#include "LinkTestSupport.h"

#include "DDataManager.h"
#include "drovikSdkSim.h"
#include "hidInterface/MainHidInterFace.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace linktest;
namespace sim = drovik::sim;

namespace {

const QString kProfile = QStringLiteral("/profiles/sim/appProfile.xml");
// A reply delayed this long does not come while a test runs.
constexpr int kNeverMs = 24 * 60 * 60 * 1000;

int commandCount(const sim::SimulatedKeyboard &keyboard, quint8 code)
{
    int n = 0;
    for (const QByteArray &r : keyboard.receivedReports())
        n += quint8(r.at(1)) == code && r.at(0) == 0x01 ? 1 : 0;
    return n;
}

bool receivedCommand(const sim::SimulatedKeyboard &keyboard, quint8 code)
{
    return commandCount(keyboard, code) > 0;
}

} // namespace

class TestDDeviceKeyboardLinkEndToEnd : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<StoreState> m_store;
    std::shared_ptr<HostState> m_host;

    std::unique_ptr<DDeviceKeyboardLink> openLink(const QByteArray &path, const QByteArray &model)
    {
        m_store = std::make_shared<StoreState>();
        m_host = std::make_shared<HostState>();
        auto link = std::make_unique<DDeviceKeyboardLink>(nullptr, std::make_unique<FakeProfileStore>(m_store),
                                                          std::make_unique<FakeKeyFunctionHost>(m_host));
        link->setProfileXmlPath(kProfile);
        link->setHidStructInfo(1, deviceInfo(path, model));
        return link;
    }

private slots:
    void initTestCase() { keepTestLog(); }
    void init() { sim::removeAllKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    void openRunsTheQueryChain()
    {
        QTemporaryDir dir;
        sim::KeyboardConfig config;
        config.model = "KBM002HERGB";
        config.statusIntervalMs = 100;
        config.tracePath = dir.filePath(QStringLiteral("trace.txt"));
        const QByteArray path = sim::addKeyboard(config);
        const auto keyboard = sim::keyboard(path);

        auto link = openLink(path, config.model);
        QSignalSpy sideLight(link.get(), &DDeviceKeyboardLink::sigSideLightReported);
        QSignalSpy capabilities(link.get(), &DDeviceKeyboardLink::sigCapabilitiesReported);
        qRegisterMetaType<QList<int>>();
        QSignalSpy antiShake(link.get(), &DDeviceKeyboardLink::sigAntiShakeReported);
        QSignalSpy rate(link.get(), &DDeviceKeyboardLink::sigRateOfReturnReported);
        QSignalSpy switchTypes(link.get(), &DDeviceKeyboardLink::sigSwitchTypesReported);
        QSignalSpy prohibitSleep(link.get(), &DDeviceKeyboardLink::sigProhibitSleepReported);
        QVERIFY(link->getHidInterFace()->isOpened());
        QTRY_VERIFY(link->isLightModeListsReady());
        QTRY_VERIFY(!link->getCustomLightInfoList().isEmpty());
        QTRY_VERIFY(link->isStatusReportReady());
        QTRY_VERIFY(!antiShake.isEmpty());
        QCOMPARE(antiShake.last().at(0).toInt(), 5);
        QTRY_VERIFY(!rate.isEmpty());
        QCOMPARE(rate.last().at(0).toInt(), 8);

        QCOMPARE(link->getDeviceSn(), QString::fromLatin1(config.serial));
        QVERIFY(!receivedCommand(*keyboard, 0x15)); // the keyboard's serial stays
        QCOMPARE(link->getKeyboardLightModeInfo().modeCodes.size(), 17); // effects 0 to 16
        QCOMPARE(link->getKeyboardLightModeInfo().speedLevelCount, 5);
        QCOMPARE(link->getSideLightModeInfo().modeCodes, (QList<int>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(sideLight.count(), 1);
        QVERIFY(sideLight.at(0).at(0).toBool());
        QVERIFY(link->getHidInterFace()->hasSideLight());
        QCOMPARE(link->getCustomLightInfoList().size(), keyboard->keyPlaces().size());
        QCOMPARE(link->getSensitivityTotalNum(), 400);
        QCOMPARE(link->getSensitivityPrecision(), 1);
        QCOMPARE(link->getSensitivityValueD(), 10);
        QCOMPARE(link->getStatusValue(), 1);
        QVERIFY(!capabilities.isEmpty());
        QCOMPARE(capabilities.last().at(0).toInt(), 0x14); // per-key switch types and dead zones

        // Tables the device page reads after the open.
        link->querySupportMixKeys(0);
        QTRY_VERIFY(link->isSupportMixKeysReady());
        QCOMPARE(link->getSupportMixKeysList().size(), 132);
        QVERIFY(!switchTypes.isEmpty());
        QCOMPARE(switchTypes.last().at(0).value<QList<int>>(), (QList<int>{1, 2, 3, 4}));
        link->queryKeysDeadZoneNum(0);
        QTRY_VERIFY(link->isKeysDeadZoneReady());
        QCOMPARE(link->getKeysDeadZoneList().size(), 132);

        // Sleep times: set, acknowledged, read back into the profile.
        QSignalSpy sleepSet(link.get(), &DDeviceKeyboardLink::sigSleepTimeSetSuccessful);
        link->setSleepTime(120, 900, 1);
        QTRY_COMPARE(sleepSet.count(), 1);
        link->querySleepTime();
        QTRY_VERIFY(m_store->calls.contains(QStringLiteral("sleep(%1,1,120,15)").arg(kProfile)));
        QVERIFY(!prohibitSleep.isEmpty());
        QCOMPARE(prohibitSleep.last().at(0).toInt(), 1);

        // The keyboard's light goes into the profile.
        link->saveLightInfoToProfile(0);
        QCOMPARE(m_store->calls.filter(QStringLiteral("add(")).size(), 1);

        // A text key.
        m_store->bindings.insert(QStringLiteral("/profiles/sim/appProfile_Default.xml|1|12"),
                                 keyFunctionBinding{6, "hi"});
        keyboard->sendKeyFunction(0x16, 0x58, 12, true);
        keyboard->sendKeyFunction(0x16, 0x58, 12, false);
        QTRY_COMPARE(m_host->calls, QStringList{"paste(hi)"});

        // Key reports come back through the Windows-key lock.
        m_store->locks.windowsKey = "1";
        // Watched from before the lock: the report that carries it may cross
        // while the wait below still runs.
        QSignalSpy status(link.get(), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        QCOMPARE(link->setLockWinKey(1, 0, 0, 0), 0);
        QTRY_COMPARE(keyboard->state().lockSwitches[0], quint8(1));
        // The lock is in the status reports: the next one that crosses is
        // a changed one, with the lock.
        QTRY_VERIFY(status.count() >= 1);
        keyboard->sendKeyReport(QByteArray::fromHex("0800040000000000"));
        QTRY_COMPARE(keyboard->state().lastKeyEcho.toHex(), QByteArray("0000040000000000"));

        link.reset();
        QFile trace(config.tracePath);
        QVERIFY(trace.open(QIODevice::ReadOnly));
        const QByteArray text = trace.readAll();
        for (const char *line : {"\nout 00 14 ", "\nin 01 15 ", "\nout 01 06 01 ", "\nin 01 07 ", "\nout 01 07 01 ",
                                 "\nin 01 08 ", "\nout 01 09 ", "\nin 01 0a ", "\nout 01 01 00 ", "\nin 01 02 ",
                                 "\nout 01 0d ", "\nin 01 0e ", "\nout 01 29 00 00 00 18 04 ", "\nin 01 21 00 00 00 18 04 "})
            QVERIFY2(text.contains(line), line);
        // The chain runs in order: each list is asked for after the one before came.
        QVERIFY(text.indexOf("\nin 01 0a ") < text.indexOf("\nout 01 01 00 "));
        QVERIFY(text.indexOf("\nin 01 02 ") < text.indexOf("\nout 01 0d "));
    }

    void keyboardWithoutSerialGetsOne()
    {
        sim::KeyboardConfig config;
        config.model = "KBM065HERGB";
        config.serial.clear();
        const QByteArray path = sim::addKeyboard(config);
        auto link = openLink(path, config.model);
        QTRY_VERIFY(link->isLightModeListsReady());
        QCOMPARE(link->getDeviceSn().size(), 32);
        QTRY_COMPARE(sim::keyboard(path)->state().serial, link->getDeviceSn().toLatin1());
    }

    void serialOfAnotherLengthIsKept()
    {
        sim::KeyboardConfig config;
        config.model = "KBM065HERGB";
        config.serial = "VENDOR-SN-0042";
        const QByteArray path = sim::addKeyboard(config);
        auto link = openLink(path, config.model);
        QTRY_VERIFY(link->isLightModeListsReady());
        QCOMPARE(link->getDeviceSn(), QStringLiteral("VENDOR-SN-0042"));
        QCOMPARE(sim::keyboard(path)->state().serial, QByteArray("VENDOR-SN-0042"));
        QVERIFY(!receivedCommand(*sim::keyboard(path), 0x15));
    }

    // A serial-number reply cut short is no news that the keyboard has none:
    // nothing is written over the serial number the keyboard holds.
    void cutSerialReplyWritesNoSerial_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::newRow("header only") << 6;
        QTest::newRow("part of the serial number") << 20;
    }
    void cutSerialReplyWritesNoSerial()
    {
        QFETCH(int, bytes);
        sim::KeyboardConfig config;
        config.model = "KBM065HERGB";
        config.statusIntervalMs = 0;
        const QByteArray path = sim::addKeyboard(config);
        const auto keyboard = sim::keyboard(path);
        keyboard->injectFault(sim::Fault::truncate(0x15, bytes));

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("0x15 .* dropped: too short"));
        auto link = openLink(path, config.model);
        // The keyboard answers in order: once the answer to this query is
        // handled, so is the serial-number reply before it.
        link->querySleepTime();
        QTRY_COMPARE(m_store->calls.filter(QStringLiteral("sleep(")).size(), 1);
        // And whatever the link queued meanwhile has reached the keyboard
        // once the keyboard has this second query.
        link->querySleepTime();
        QTRY_COMPARE(commandCount(*keyboard, 0x13), 2);
        QVERIFY(!receivedCommand(*keyboard, 0x15));
        QCOMPARE(keyboard->state().serial, config.serial);
        QVERIFY(link->getDeviceSn().isEmpty());
    }

    void faultyRepliesAreDropped()
    {
        sim::KeyboardConfig config;
        config.model = "KBM065HERGB";
        config.statusIntervalMs = 0;
        const QByteArray path = sim::addKeyboard(config);
        const auto keyboard = sim::keyboard(path);
        // A cut keyboard-light configuration and a garbage report before
        // two others.
        keyboard->injectFault(sim::Fault::truncate(0x07, 10));
        keyboard->injectFault(sim::Fault::garbageBefore().times(2));

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("0x07 .* dropped: shorter"));
        auto link = openLink(path, config.model);
        QTRY_VERIFY(link->isLightModeListsReady());
        QTRY_VERIFY(!link->getCustomLightInfoList().isEmpty());
        QCOMPARE(link->getDeviceSn(), QString::fromLatin1(config.serial));
        QCOMPARE(link->getKeyboardLightModeInfo().modeCodes.size(), 17); // effects 0 to 16
        // Nothing of the cut reply reaches the profile.
        link->saveLightInfoToProfile(0);
        QVERIFY(m_store->calls.isEmpty());
    }

    void keyboardModeChanges()
    {
        sim::KeyboardConfig config;
        config.model = "KBM238JLBTRGB";
        config.statusIntervalMs = 50;
        const QByteArray path = sim::addKeyboard(config);
        auto link = openLink(path, config.model);
        QSignalSpy modes(link.get(), &DDeviceKeyboardLink::sigTheKeyboardModeChanged);
        QTRY_COMPARE(modes.count(), 1);
        QCOMPARE(modes.takeFirst().at(0).toInt(), 0);
        sim::keyboard(path)->setKeyboardMode(2);
        QTRY_COMPARE(modes.count(), 1);
        QCOMPARE(modes.takeFirst().at(0).toInt(), 2);
    }

    void keyboardVanishingMidTransfer()
    {
        sim::KeyboardConfig config;
        config.model = "KBM002HERGB";
        const QByteArray path = sim::addKeyboard(config);
        auto link = openLink(path, config.model);
        QTRY_VERIFY(link->isLightModeListsReady());

        // Gone after three more reports, in the middle of reading the tables:
        // the dead-zone table's last packet is still on its way when the
        // keyboard goes, whichever of the queued queries it answered first
        // (the earlier packets may have come). A table that never came whole
        // is not ready.
        sim::keyboard(path)->injectFault(sim::Fault::delay(0x26, kNeverMs).after(4).always());
        sim::keyboard(path)->disconnectAfter(3);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("USB serial port \\[Read\\] Failed"));
        link->querySupportMixKeys(0);
        link->queryKeysDeadZoneNum(0);
        for (int i = 0; i < 10; ++i)
            link->querySleepTime();
        QTRY_VERIFY(link->getHidInterFace()->isFinished());
        QVERIFY(!link->getHidInterFace()->isOpened());
        QVERIFY(!link->isKeysDeadZoneReady());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("\\[Lock Win\\] Failed"));
        QCOMPARE(link->setLockWinKey(1, 0, 0, 0), -1);
        link.reset(); // closes what is left without waiting on a dead device
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestDDeviceKeyboardLinkEndToEnd)
#include "tst_ddevicekeyboardlink_e2e.moc"
