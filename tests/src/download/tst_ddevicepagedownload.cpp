// The download against the simulated keyboard through a real transport:
// a profile set up through the store reads back identical from the
// keyboard's onboard memory; lost acknowledgements are resent and then make
// the download fail; a keyboard that goes away stops it cleanly; one
// download runs at a time. A download given the keyboard's device link
// hears that keyboard, and no other, without any interface object.

#include "../deviceLink/LinkTestSupport.h"
#include "DownloadClock.h"
#include "DownloadTestSupport.h"
#include "FakeClock.h"
#include "TestSupport.h"

#include "drovikSdkHid.h"
#include "drovikSdkHidBackend.h"
#include "drovikSdkSim.h"
#include "drovikSdkSimOnboard.h"
#include "hidInterface/MainHidInterFace.h"
#include "deviceLink/DDeviceKeyboardLink.h"
#include "download/DDevicePageDownload.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace sim = drovik::sim;
using namespace downloadtest;

namespace {

// The download's own waits run on the rig's fake clock (see Rig::driveUntil),
// so a slow machine adds no resend and no missing acknowledgement. The
// transport's writes are waited for on the real clock: that limit only
// stops a broken transport, and scales with the build.
DDevicePageDownloadTiming testTiming()
{
    DDevicePageDownloadTiming timing;
    timing.drainTimeoutMs = TavrinTest::scaledMs(timing.drainTimeoutMs);
    return timing;
}

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A simulated keyboard reached through paths "slow:<its path>", whose every
// write takes a millisecond: reports are still in the transport's queue long
// after they were queued.
class SlowWrites : public drovik::HidBackend
{
public:
    static constexpr const char *kPrefix = "slow:";

    static const std::shared_ptr<SlowWrites> &instance()
    {
        static const std::shared_ptr<SlowWrites> backend = std::make_shared<SlowWrites>();
        return backend;
    }

    // Lists a simulated keyboard under its slow path, with the ids the SDK
    // reports for it, so that the SDK takes it for a supported keyboard.
    QByteArray offer(const QByteArray &simPath)
    {
        hidInfoRecord info{};
        firmwareInfoRecord firmware{};
        if (!CDrovikHid_GetHidAndFirmwareInfoStu(simPath.constData(), &info, &firmware))
            qFatal("the simulated keyboard is not listed");
        drovik::HidDeviceEntry entry;
        entry.path = kPrefix + simPath;
        entry.vendorId = quint16(info.vendorId);
        entry.productId = quint16(info.productId);
        entry.usagePage = 0xFF60;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.append(entry);
        return entry.path;
    }
    // The write of the report with this command that follows `passing` such
    // reports takes `ms` on its own: a machine so busy that the transport
    // holds a report that long.
    void stallOnce(quint8 command, int passing, int ms)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stall = {command, passing, ms};
    }
    void withdraw(const QByteArray &slowPath)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (int i = m_entries.size() - 1; i >= 0; --i) {
            if (m_entries.at(i).path == slowPath)
                m_entries.removeAt(i);
        }
    }

    bool ownsPath(const QByteArray &path) const override { return path.startsWith(kPrefix); }
    QList<drovik::HidDeviceEntry> enumerate() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }
    std::unique_ptr<drovik::HidDevice> open(const QByteArray &path, drovik::HidOpenError *error, QString *) override
    {
        const std::shared_ptr<sim::SimulatedKeyboard> keyboard = sim::keyboard(path.mid(int(qstrlen(kPrefix))));
        if (!keyboard || !keyboard->isPresent()) {
            *error = drovik::HidOpenError::NotFound;
            return nullptr;
        }
        return std::make_unique<Device>(keyboard);
    }

private:
    struct Stall
    {
        quint8 command = 0;
        int passing = 0;
        int ms = 0;
    };
    // How long this write stalls (0: no more than any other).
    int stallFor(const unsigned char *data)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stall.ms == 0 || data[1] != m_stall.command || m_stall.passing-- > 0)
            return 0;
        return std::exchange(m_stall.ms, 0);
    }

    std::mutex m_mutex;
    QList<drovik::HidDeviceEntry> m_entries;
    Stall m_stall;

    class Device : public drovik::HidDevice
    {
    public:
        explicit Device(std::shared_ptr<sim::SimulatedKeyboard> keyboard)
            : m_keyboard(std::move(keyboard)), m_session(m_keyboard->openSession())
        {
        }
        int write(const unsigned char *data, size_t length) override
        {
            // A slow device, so that reports are still queued when the last
            // acknowledgement comes; the verdict waits on the transport, not on this.
            std::this_thread::sleep_for(std::chrono::milliseconds(1 + instance()->stallFor(data)));
            return m_keyboard->write(m_session, data, length);
        }
        int read(unsigned char *data, size_t length, int timeoutMs) override
        {
            return m_keyboard->read(m_session, data, length, timeoutMs);
        }
        int waitForInput(int timeoutMs) override { return m_keyboard->waitForInput(m_session, timeoutMs); }
        void wakeUp() override { m_keyboard->wakeUp(); }

    private:
        std::shared_ptr<sim::SimulatedKeyboard> m_keyboard;
        int m_session;
    };
};

// A simulated keyboard, its open transport, and the device link's part:
// the keyboard's acknowledgements reach the download's slots. The download
// waits on a fake clock that driveUntil() moves.
class Rig
{
public:
    explicit Rig(bool slowWrites = false, const DDevicePageDownloadTiming &timing = testTiming(),
                 bool systemClock = false)
        : systemTime(systemClock)
        , download(nullptr, timing, systemClock ? tavrin::Clock::system() : clock.clock)
    {
        sim::KeyboardConfig config;
        config.model = "KBM002HERGB";
        config.latencyMs = 1;
        config.statusIntervalMs = 0;
        path = sim::addKeyboard(config);
        keyboard = sim::keyboard(path);
        transport = std::make_unique<MainHidInterFace>(1, QStringLiteral("KBM002HERGB"));
        QObject::connect(transport.get(), &MainHidInterFace::sigHidDataArrived, &download,
                         [this](const QByteArray &data, int length, int) {
                             if (onboardReply::isMacroAck(data, length)) {
                                 clock.noteAck();
                                 download.onRuningOnboard0x19Cmd();
                             } else if (onboardReply::isSnapTapAck(data, length)) {
                                 clock.noteAck();
                                 download.onRuningOnboard0x24Cmd();
                             } else if (const int status = onboardReply::downloadStatus(data, length)) {
                                 download.onRuningOnboardDownloadStatus(status);
                             }
                         });
        const QByteArray openPath = slowWrites ? SlowWrites::instance()->offer(path) : path;
        if (transport->hidApi_Open(QString::fromLatin1(openPath)) != 0)
            qFatal("cannot open the simulated keyboard");
        transport->start();
        clock.watch(transport.get());
    }
    ~Rig()
    {
        download.stopForTransport(transport.get());
        transport.reset();
        SlowWrites::instance()->withdraw(SlowWrites::kPrefix + path);
        sim::removeKeyboard(path);
    }

    QList<QByteArray> downloadReports() const { return downloadtest::downloadReports(*keyboard); }
    int count(quint8 code, int slot, int packet) const { return countReports(*keyboard, code, slot, packet); }

    DDevicePageDownloadResult run(const DDevicePageDownloadRequest &base)
    {
        DDevicePageDownloadRequest request = base;
        request.transport = transport.get();
        QSignalSpy finished(&download, &DDevicePageDownload::sigDownloadFinished);
        if (!download.start(request))
            qFatal("the download did not start");
        if (systemTime)
            (void)QTest::qWaitFor([&] { return !finished.isEmpty(); }, TavrinTest::scaledMs(120000)); // checked below
        else
            clock.driveUntil([&] { return !finished.isEmpty(); });
        if (finished.size() != 1)
            qFatal("the download did not finish");
        return finished.at(0).at(0).value<DDevicePageDownloadResult>();
    }

    QByteArray path;
    std::shared_ptr<sim::SimulatedKeyboard> keyboard;
    bool systemTime = false; // the download waits on the system clock, not on `clock`
    DownloadClock clock;
    DDevicePageDownload download;
    std::unique_ptr<MainHidInterFace> transport;
};

// A simulated keyboard opened through its device link, as the program
// opens one.
class LinkedKeyboard
{
public:
    explicit LinkedKeyboard(const DeviceStores &stores)
    {
        sim::KeyboardConfig config;
        config.model = "KBM002HERGB";
        config.latencyMs = 1;
        path = sim::addKeyboard(config);
        keyboard = sim::keyboard(path);
        link = std::make_unique<DDeviceKeyboardLink>();
        link->setProfileXmlPath(QFile::decodeName(stores.profile(0)));
        hidStructInfoAll info;
        hidStructInfoAll::setText(info.hidPath, path);
        hidStructInfoAll::setText(info.hidName, config.model);
        link->setHidStructInfo(1, info);
        if (!link->getHidInterFace() || !link->getHidInterFace()->isOpened())
            qFatal("cannot open the simulated keyboard");
    }
    ~LinkedKeyboard()
    {
        link.reset();
        sim::removeKeyboard(path);
    }

    QByteArray path;
    std::shared_ptr<sim::SimulatedKeyboard> keyboard;
    std::unique_ptr<DDeviceKeyboardLink> link;
};

DDevicePageDownloadResult resultOf(const QSignalSpy &finished)
{
    return finished.at(0).at(0).value<DDevicePageDownloadResult>();
}

} // namespace

class TestDDevicePageDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sim::removeAllKeyboards();
        // The device link's test makes the data manager, whose daily log
        // would take the messages that the tests here look for.
        linktest::keepTestLog();
        drovik::registerHidBackend(SlowWrites::instance());
    }
    void cleanupTestCase() { drovik::unregisterHidBackend(SlowWrites::instance().get()); }

    // Bindings, macros, advanced keys and Snap Tap pairs set up through the
    // store are what the keyboard holds afterwards.
    void profileReadsBackFromTheKeyboard()
    {
        DeviceStores stores;
        const macroEventList macro1{macroEvent(1, 0, "key", 4, "down"), macroEvent(1, 50, "key", 4, "up"),
                                    macroEvent(2, 300, "key", 5, "down")};
        const macroEventList macro2{macroEvent(1, 0, "mouse", 513, "down"), macroEvent(1, 120, "mouse", 514, "up")};
        seniorKeyInfoStu dks = seniorKey(1, 1, "4", "1,5");
        dks.values[0] = 1;
        dks.values[4] = 1;
        dks.values[7] = 2;
        seniorKeyInfoStu mt = seniorKey(2, 2, "225", "1,4");
        mt.values[20] = 200;
        QVERIFY(stores.addSeniorKey(dks));
        QVERIFY(stores.addSeniorKey(mt));
        QVERIFY(stores.addSeniorKey(seniorKey(3, 3, "5,7")));
        QVERIFY(stores.addSnapTap(snapTapPair(1, 0, 26, 7)));
        QVERIFY(stores.addSnapTap(snapTapPair(2, 3, 4, 22)));
        QVERIFY(stores.addSnapTap(snapTapPair(4, 2, 80, 79)));

        const QVector<int> codes = layout132();
        QVERIFY(stores.bind(0, codes[1], "0", "1", "6"));
        QVERIFY(stores.bind(0, codes[2], "2", "1", "3,7"));
        QVERIFY(stores.bindMacro(0, codes[3], 1, macro1));
        QVERIFY(stores.bind(0, codes[22], "3", "1", "2"));
        QVERIFY(stores.bind(0, codes[23], "4", "1", "0"));
        QVERIFY(stores.bind(0, codes[24], "40", "1", "1"));
        QVERIFY(stores.bind(0, codes[25], "40", "1", "2"));
        QVERIFY(stores.bindMacro(0, codes[44], 2, macro2, 3));
        QVERIFY(stores.bind(0, codes[45], "5", "1", "-1"));
        QVERIFY(stores.bind(0, codes[46], "19", "2", "0"));
        QVERIFY(stores.bind(1, codes[3], "6", "1", "hi"));
        QVERIFY(stores.bindMacro(1, codes[4], 1, macro1));
        QVERIFY(stores.bind(1, codes[5], "40", "1", "3"));
        QVERIFY(stores.bind(1, codes[66], "9", "1", "5"));

        Rig rig;
        const DDevicePageDownloadResult result = rig.run(stores.request());
        QCOMPARE(result.statusNum, 1);
        QVERIFY(result.message.isEmpty());
        QVERIFY(result.notices.isEmpty());
        QCOMPARE(result.stats.reportsQueued, rig.downloadReports().size());

        const sim::KeyboardState state = rig.keyboard->state();
        QByteArray table0;
        QByteArray table2;
        for (int p = 0; p < 132; ++p) {
            table0 += unboundEntry(p);
            table2 += unboundEntry(p);
        }
        auto set = [](QByteArray &table, int position, const QByteArray &entry) { table.replace(4 * position, 4, entry); };
        set(table0, 1, hex("00060000"));
        set(table0, 2, hex("13e0e107"));
        set(table0, 3, QByteArray(1, 0x10) + char(codes[3]) + hex("0000"));
        set(table0, 22, hex("07120000"));
        set(table0, 23, hex("12000100"));
        set(table0, 24, hex("17000000"));
        set(table0, 25, hex("17010000"));
        set(table0, 44, QByteArray(1, 0x10) + char(codes[44]) + hex("0100"));
        set(table0, 45, hex("00000000"));
        set(table0, 46, hex("11020000"));
        set(table2, 3, hex("16006307"));
        set(table2, 4, QByteArray(1, 0x10) + char(codes[4]) + hex("0200"));
        set(table2, 5, hex("17020000"));
        set(table2, 66, hex("13e00600"));
        QCOMPARE(sim::onboardKeyTable(state, 0).toHex(' '), table0.toHex(' '));
        QCOMPARE(sim::onboardKeyTable(state, 2).toHex(' '), table2.toHex(' '));

        struct Macro { int playMode; int length; int repeat; QByteArray body; };
        const Macro macros[3] = {{0, 12, 1, hex("04100032" "0400012c" "05100000")},
                                 {2, 8, 1, hex("01110078" "01010000")},
                                 {0, 12, 1, hex("04100032" "0400012c" "05100000")}};
        for (int slot = 0; slot < 10; ++slot) {
            const sim::OnboardMacro m = sim::onboardMacro(state, slot);
            QVERIFY(m.complete);
            const Macro want = slot < 3 ? macros[slot] : Macro{0, 0, 0, QByteArray()};
            QCOMPARE(int(m.playMode), want.playMode);
            QCOMPARE(int(m.bodyLength), want.length);
            QCOMPARE(int(m.repeatCount), want.repeat);
            QCOMPARE(m.body.toHex(), want.body.leftJustified(248, '\0').toHex());
        }

        const QByteArray keys[3] = {hex("01" "0f1e1e0f" "00040000" "01000000" "13e00500" "01000002"),
                                    hex("02" "00e10000" "13e00400" "14"),
                                    hex("03" "13e0e207")};
        for (int slot = 0; slot < 40; ++slot) {
            const QByteArray want = slot < 3 ? keys[slot] : QByteArray();
            QCOMPARE(sim::onboardAdvancedKey(state, slot).toHex(), want.leftJustified(50, '\0').toHex());
        }

        const QList<QByteArray> pairs = sim::onboardSnapTapEntries(state);
        QCOMPARE(pairs.at(0).toHex(), QByteArray("01001a07"));
        QCOMPARE(pairs.at(1).toHex(), QByteArray("01030416"));
        QCOMPARE(pairs.at(2).toHex(), QByteArray("0102504f"));
        for (int i = 3; i < 20; ++i)
            QCOMPARE(pairs.at(i).toHex(), QByteArray("00000000"));
    }

    // The device page connects the device link's reply signals to the
    // download; the link's dispatch of 0x19 and 0x24 carries it through.
    void deviceLinkDrivesTheDownload()
    {
        DeviceStores stores;
        QVERIFY(stores.bindMacro(1, layout132().at(1), 1, keyTaps(1, 4, 20)));
        QVERIFY(stores.addSnapTap(snapTapPair(1, 0, 26, 7)));
        sim::KeyboardConfig config;
        config.model = "KBM002HERGB";
        config.latencyMs = 1;
        const QByteArray path = sim::addKeyboard(config);
        const auto keyboard = sim::keyboard(path);

        DDeviceKeyboardLink link;
        link.setProfileXmlPath(QFile::decodeName(stores.profile(0)));
        hidStructInfoAll info;
        hidStructInfoAll::setText(info.hidPath, path);
        hidStructInfoAll::setText(info.hidName, config.model);
        link.setHidStructInfo(1, info);
        QVERIFY(link.getHidInterFace() && link.getHidInterFace()->isOpened());

        DownloadClock clock;
        clock.watch(link.getHidInterFace());
        DDevicePageDownload download(nullptr, testTiming(), clock.clock);
        for (auto ack : {&DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, &DDeviceKeyboardLink::sigRuningOnboard0x24Cmd})
            connect(&link, ack, &download, [&clock] { clock.noteAck(); });
        connect(&link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, &download,
                &DDevicePageDownload::onRuningOnboard0x19Cmd);
        connect(&link, &DDeviceKeyboardLink::sigRuningOnboard0x24Cmd, &download,
                &DDevicePageDownload::onRuningOnboard0x24Cmd);
        connect(&link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, &download,
                &DDevicePageDownload::onRuningOnboardDownloadStatus);
        DDevicePageDownloadRequest request = stores.request();
        request.transport = link.getHidInterFace();
        QSignalSpy finished(&download, &DDevicePageDownload::sigDownloadFinished);
        QVERIFY(download.start(request));
        clock.driveUntil([&] { return !finished.isEmpty(); });
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).value<DDevicePageDownloadResult>().statusNum, 1);
        const sim::KeyboardState state = keyboard->state();
        QCOMPARE(sim::onboardKeyTable(state, 2).mid(4, 4), QByteArray(1, 0x10) + char(layout132().at(1)) + hex("0000"));
        QCOMPARE(sim::onboardMacro(state, 0).body.left(8), hex("04100014" "04000000"));
        QCOMPARE(sim::onboardSnapTapEntries(state).at(0), hex("01001a07"));
        download.stopForTransport(link.getHidInterFace());
        sim::removeKeyboard(path);
    }

    // The first macro report goes out at once; the next waits for its
    // acknowledgement four times, resending it three times, and then the
    // attempt fails. The second attempt does the same, and the asker is told.
    void lostAcknowledgementsFailTheDownload()
    {
        DeviceStores stores;
        Rig rig;
        rig.keyboard->injectFault({sim::Fault::Drop, 100000, 0x19, 0});
        const DDevicePageDownloadResult result = rig.run(stores.request());
        QCOMPARE(result.statusNum, 0);
        QVERIFY(!result.message.isEmpty());
        QCOMPARE(result.stats.attempts, 2);
        QCOMPARE(result.stats.macroResends, 6);
        QCOMPARE(rig.count(0x18, 0, 0), 8); // 1 + 3 resends, in each attempt
        QCOMPARE(rig.count(0x18, 0, 1), 0);
        QCOMPARE(rig.count(0x17, 2, 9), 2); // the tables went out before the first macro report
    }

    void oneLostAcknowledgementIsResent()
    {
        DeviceStores stores;
        Rig rig;
        rig.keyboard->injectFault({sim::Fault::Drop, 1, 0x19, 0, 10});
        const DDevicePageDownloadResult result = rig.run(stores.request());
        QCOMPARE(result.statusNum, 1);
        QCOMPARE(result.stats.attempts, 1);
        QCOMPARE(result.stats.macroResends, 1);
        QCOMPARE(rig.count(0x18, 2, 0), 2); // the 11th macro report, resent once
    }

    // A machine so busy that a macro report leaves the computer long after
    // it was queued: its acknowledgement comes late, and nothing is resent.
    void lateReportIsNotResent()
    {
        DeviceStores stores;
        SlowWrites::instance()->stallOnce(0x18, 10, 1500);
        Rig rig(true);
        const DDevicePageDownloadResult result = rig.run(stores.request());
        QCOMPARE(result.statusNum, 1);
        QCOMPARE(result.stats.attempts, 1);
        QCOMPARE(result.stats.macroResends, 0);
        QCOMPARE(rig.count(0x18, 2, 0), 1); // the 11th macro report went out once
    }

    // The same on the system clock, as the program runs: the keyboard's time
    // to answer counts from when the report was written, so a report the
    // machine held for longer than every wait and resend together is not
    // taken for a lost one.
    void reportHeldByABusyMachineIsAnsweredInTime()
    {
        DeviceStores stores;
        DDevicePageDownloadTiming timing = testTiming();
        timing.ackTimeoutMs = TavrinTest::scaledMs(100);
        SlowWrites::instance()->stallOnce(0x18, 10, 2 * (timing.macroResends + 1) * timing.ackTimeoutMs);
        Rig rig(true, timing, true);
        const DDevicePageDownloadResult result = rig.run(stores.request());
        QCOMPARE(result.statusNum, 1);
        QCOMPARE(result.stats.attempts, 1);
    }

    // Nothing waits for the acknowledgements of the last macro report and of
    // the Snap Tap packets: a keyboard that does not send them still takes
    // the download at the first attempt, and the log says which were
    // missing. The result comes once the transport has written every report.
    void unawaitedAcknowledgementsAreOnlyLogged_data()
    {
        QTest::addColumn<int>("macroAcksPassing"); // -1: every one comes
        QTest::addColumn<int>("snapTapAcksPassing");
        QTest::addColumn<QStringList>("logged");
        const QString lastMacro = QStringLiteral("did not acknowledge the last macro report");
        const QString lastSnapTap = QStringLiteral("did not acknowledge the last Snap Tap packet");
        const QString firstSnapTap = QStringLiteral("no acknowledgement of Snap Tap packet 0");
        QTest::newRow("last macro report") << 49 << -1 << QStringList{lastMacro};
        QTest::newRow("second Snap Tap packet") << -1 << 1 << QStringList{lastSnapTap};
        QTest::newRow("both Snap Tap packets") << -1 << 0 << QStringList{firstSnapTap, lastSnapTap};
        QTest::newRow("none of them") << 49 << 0 << QStringList{firstSnapTap, lastMacro, lastSnapTap};
    }
    void unawaitedAcknowledgementsAreOnlyLogged()
    {
        QFETCH(int, macroAcksPassing);
        QFETCH(int, snapTapAcksPassing);
        QFETCH(QStringList, logged);
        DeviceStores stores;
        Rig rig;
        if (macroAcksPassing >= 0)
            rig.keyboard->injectFault({sim::Fault::Drop, 100000, 0x19, 0, macroAcksPassing});
        if (snapTapAcksPassing >= 0)
            rig.keyboard->injectFault({sim::Fault::Drop, 100000, 0x24, 0, snapTapAcksPassing});
        for (const QString &text : qAsConst(logged))
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QRegularExpression::escape(text)));
        const DDevicePageDownloadResult result = rig.run(stores.request());
        QCOMPARE(result.statusNum, 1);
        QCOMPARE(result.stats.attempts, 1);
        QCOMPARE(result.stats.macroResends, 0);
        QCOMPARE(result.stats.acksMissing, logged.size());
        // Every report is with the keyboard when the result comes.
        QCOMPARE(rig.downloadReports().size(), result.stats.reportsQueued);
        QCOMPARE(rig.count(0x18, 9, 4), 1);
        QCOMPARE(rig.count(0x90, 0, 0), 1);
        QCOMPARE(rig.count(0x90, 0, 1), 1);
    }

    // A report that the transport could not write never reached the
    // keyboard: the attempt fails, whatever the report, and the second
    // attempt sends everything again.
    void unwrittenReportFailsTheAttempt_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("passing");
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("statusNum");
        QTest::newRow("last macro report, once") << 0x18 << 49 << 1 << 1;
        QTest::newRow("an advanced-key clearing, once") << 0x2a << 10 << 1 << 1;
        QTest::newRow("second Snap Tap packet, once") << 0x90 << 1 << 1 << 1;
        QTest::newRow("second Snap Tap packet, every time") << 0x90 << 1 << 100000 << 0;
        QTest::newRow("an advanced-key clearing, every time") << 0x2a << 10 << 100000 << 0;
    }
    void unwrittenReportFailsTheAttempt()
    {
        QFETCH(int, command);
        QFETCH(int, passing);
        QFETCH(int, failures);
        QFETCH(int, statusNum);
        DeviceStores stores;
        Rig rig;
        rig.keyboard->failWrites(quint8(command), failures, passing);
        const DDevicePageDownloadResult result = rig.run(stores.request());
        QCOMPARE(result.statusNum, statusNum);
        QCOMPARE(result.stats.attempts, 2);
        if (statusNum == 0)
            QVERIFY2(result.message.contains(QLatin1String("could not be sent")), qPrintable(result.message));
        // The second attempt sent every report again.
        QCOMPARE(rig.count(0x18, 0, 0), 2);
        QCOMPARE(rig.count(0x17, 2, 9), 2);
    }

    // A transport that writes slowly: the result still waits for its last
    // report.
    void resultWaitsForTheTransport()
    {
        DeviceStores stores;
        Rig rig(true);
        const DDevicePageDownloadResult result = rig.run(stores.request());
        QCOMPARE(result.statusNum, 1);
        QCOMPARE(rig.downloadReports().size(), result.stats.reportsQueued);
        QCOMPARE(rig.count(0x90, 0, 1), 1);
    }

    void keyboardRemovedMidDownload_data()
    {
        QTest::addColumn<bool>("pageStopsIt");
        QTest::newRow("the page stops the download, then frees the transport") << true;
        QTest::newRow("the transport finds the keyboard gone") << false;
    }
    void keyboardRemovedMidDownload()
    {
        QFETCH(bool, pageStopsIt);
        DeviceStores stores;
        auto rig = std::make_unique<Rig>();
        DDevicePageDownloadRequest request = stores.request();
        request.transport = rig->transport.get();
        QSignalSpy finished(&rig->download, &DDevicePageDownload::sigDownloadFinished);
        QVERIFY(rig->download.start(request));
        rig->clock.driveUntil([&] { return rig->downloadReports().size() >= 25; });
        rig->keyboard->unplug();
        if (pageStopsIt) {
            rig->download.stopForTransport(rig->transport.get());
            rig->transport.reset();
            QVERIFY(finished.wait(TavrinTest::scaledMs(20000)));
        } else {
            rig->clock.driveUntil([&] { return !finished.isEmpty(); });
        }
        QCOMPARE(finished.size(), 1);
        const DDevicePageDownloadResult result = finished.at(0).at(0).value<DDevicePageDownloadResult>();
        QCOMPARE(result.statusNum, 0);
        if (pageStopsIt)
            QVERIFY2(result.message.contains(QLatin1String("removed")), qPrintable(result.message));
        QVERIFY(!rig->download.isRunning());
        rig.reset();
    }

    void oneDownloadAtATime()
    {
        DeviceStores stores;
        Rig rig;
        DDevicePageDownloadRequest request = stores.request();
        request.transport = rig.transport.get();
        QSignalSpy finished(&rig.download, &DDevicePageDownload::sigDownloadFinished);
        QVERIFY(rig.download.start(request));
        request.signalFrom = 1;
        QVERIFY(!rig.download.start(request));
        rig.clock.driveUntil([&] { return finished.size() >= 2; });
        QCOMPARE(finished.size(), 2);
        const auto refused = finished.at(0).at(0).value<DDevicePageDownloadResult>();
        const auto done = finished.at(1).at(0).value<DDevicePageDownloadResult>();
        QCOMPARE(refused.signalFrom, 1);
        QCOMPARE(refused.statusNum, 0);
        QVERIFY(!refused.message.isEmpty());
        QCOMPARE(done.signalFrom, 0);
        QCOMPARE(done.statusNum, 1);
        // Once it is over, the next one runs.
        QVERIFY(rig.download.start(request));
        rig.clock.driveUntil([&] { return finished.size() >= 3; });
        QCOMPARE(finished.size(), 3);
        QCOMPARE(finished.at(2).at(0).value<DDevicePageDownloadResult>().signalFrom, 1);
    }

    void withoutDeviceNothingStarts()
    {
        DeviceStores stores;
        DDevicePageDownload download;
        QSignalSpy finished(&download, &DDevicePageDownload::sigDownloadFinished);
        QVERIFY(!download.start(stores.request()));
        QVERIFY(finished.wait(TavrinTest::scaledMs(5000)));
        QCOMPARE(finished.at(0).at(0).value<DDevicePageDownloadResult>().statusNum, 0);
    }

    // A macro that does not fit a slot is refused before anything is sent,
    // and not tried again.
    void refusedProfileSendsNothing()
    {
        DeviceStores stores;
        QVERIFY(stores.bindMacro(0, layout132().at(30), 1, keyTaps(32, 4, 10)));
        Rig rig;
        const DDevicePageDownloadResult result = rig.run(stores.request());
        QCOMPARE(result.statusNum, 0);
        QVERIFY2(result.message.contains(QLatin1String("64 events")), qPrintable(result.message));
        QCOMPARE(result.stats.attempts, 1);
        QVERIFY(rig.downloadReports().isEmpty());
    }

    // Given the keyboard's link and nothing else, the download hears that
    // keyboard's macro and Snap Tap acknowledgements from it and lets go of
    // it at the end; no interface object takes part.
    void downloadHearsItsOwnLink()
    {
        QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication"));
        DeviceStores stores;
        QVERIFY(stores.bindMacro(0, layout132().at(1), 1, keyTaps(2, 4, 20)));
        QVERIFY(stores.addSnapTap(snapTapPair(1, 0, 26, 7)));
        LinkedKeyboard board(stores);
        DownloadClock clock;
        clock.follow(board.link.get());
        DDevicePageDownload download(nullptr, testTiming(), clock.clock);
        DDevicePageDownloadRequest request = stores.request();
        request.link = board.link.get();
        QSignalSpy finished(&download, &DDevicePageDownload::sigDownloadFinished);
        QVERIFY(download.start(request));
        QVERIFY(download.isSubscribed());
        clock.driveUntil([&] { return !finished.isEmpty(); });
        const DDevicePageDownloadResult result = resultOf(finished);
        QCOMPARE(result.statusNum, 1);
        QCOMPARE(result.stats.attempts, 1);
        QCOMPARE(result.stats.macroResends, 0);
        QCOMPARE(result.stats.acksMissing, 0);
        QVERIFY(!download.isSubscribed());
        const sim::KeyboardState state = board.keyboard->state();
        QCOMPARE(sim::onboardMacro(state, 0).body.left(4), hex("04100014"));
        QCOMPARE(sim::onboardSnapTapEntries(state).at(0), hex("01001a07"));
    }

    // A second keyboard acknowledges all the time while the first one
    // acknowledges nothing: the first keyboard's download still waits, resends
    // and fails, as it would alone.
    void anotherKeyboardsAcknowledgementsDoNotCount()
    {
        DeviceStores stores;
        LinkedKeyboard first(stores);
        first.keyboard->injectFault({sim::Fault::Drop, 100000, 0x19, 0});
        DDeviceKeyboardLink second;
        QTimer chatter;
        chatter.setInterval(1);
        connect(&chatter, &QTimer::timeout, &second, [&second] {
            linktest::deliver(second, QStringLiteral("reply-0x19"));
            linktest::deliver(second, QStringLiteral("snaptap-ack"));
        });
        chatter.start();
        // Only the first keyboard's acknowledgements hold the fake clock back.
        DownloadClock clock;
        clock.follow(first.link.get());
        DDevicePageDownload download(nullptr, testTiming(), clock.clock);
        DDevicePageDownloadRequest request = stores.request();
        request.link = first.link.get();
        QSignalSpy finished(&download, &DDevicePageDownload::sigDownloadFinished);
        QVERIFY(download.start(request));
        clock.driveUntil([&] { return !finished.isEmpty(); });
        chatter.stop();
        const DDevicePageDownloadResult result = resultOf(finished);
        QCOMPARE(result.statusNum, 0);
        QCOMPARE(result.stats.attempts, 2);
        QCOMPARE(result.stats.macroResends, 6);
    }

    // The keyboard leaves under a running download: the download stops at
    // once and says so, whether the transport finds it gone or its link goes
    // (and takes the transport with it).
    void keyboardLeavesUnderItsDownload_data()
    {
        QTest::addColumn<bool>("linkGoes");
        QTest::newRow("the keyboard is unplugged") << false;
        QTest::newRow("its link goes") << true;
    }
    void keyboardLeavesUnderItsDownload()
    {
        QFETCH(bool, linkGoes);
        DeviceStores stores;
        LinkedKeyboard board(stores);
        // The download's clock stands still and it makes no pause: no wait
        // of it can run out, so only the keyboard's leaving can end it.
        DownloadClock clock;
        DDevicePageDownloadTiming timing = testTiming();
        timing.pauseMs = 0;
        DDevicePageDownload download(nullptr, timing, clock.clock);
        DDevicePageDownloadRequest request = stores.request();
        request.link = board.link.get();
        QSignalSpy finished(&download, &DDevicePageDownload::sigDownloadFinished);
        QVERIFY(download.start(request));
        QTRY_VERIFY_WITH_TIMEOUT(downloadReports(*board.keyboard).size() >= 25, TavrinTest::scaledMs(20000));
        if (linkGoes)
            board.link.reset();
        else
            board.keyboard->unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), TavrinTest::scaledMs(20000));
        const DDevicePageDownloadResult result = resultOf(finished);
        QCOMPARE(result.statusNum, 0);
        QVERIFY2(result.message.contains(QLatin1String("removed")), qPrintable(result.message));
        QVERIFY(!download.isRunning());
        QVERIFY(!download.isSubscribed());
    }

    void fnLayerWithoutProfileFailsTwice()
    {
        DeviceStores stores;
        QFile::remove(QFile::decodeName(stores.profile(1)));
        QCOMPARE(CDrovikXML_CreateXMLFile(stores.profile(1)), 0);
        Rig rig;
        const DDevicePageDownloadResult result = rig.run(stores.request());
        QCOMPARE(result.statusNum, 0);
        QCOMPARE(result.stats.attempts, 2);
        QVERIFY2(result.message.contains(QLatin1String("FN")), qPrintable(result.message));
        QVERIFY(rig.downloadReports().isEmpty());
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestDDevicePageDownload)
#include "tst_ddevicepagedownload.moc"
