// The transport thread against a scripted device and a hand-moved clock.

#include "FakeHid.h"
#include "TestSupport.h"

#include "drovikSdkHid.h"
#include "drovikSdkTimer.h"
#include "hidInterface/MainHidInterFace.h"

#include <QSignalSpy>

#include <pthread.h>
#include <signal.h>

namespace {

// Every report carries its code in byte 1; sequence() keeps only the reports with these two codes,
// so the transport's own traffic never shows up in an expected list.
constexpr unsigned char kLight = 0x0e;
constexpr unsigned char kCommand = 0x13;

// Builds a 64-byte report that is zero except for its first three bytes. The index in byte 2 is
// what lets a test recognise a report again once the device has recorded it.
QByteArray report(unsigned char code, unsigned char index)
{
    QByteArray r(64, '\0');
    r[0] = 0x01;
    r[1] = char(code);
    r[2] = char(index);
    return r;
}

// The pointer borrows the buffer of r. Called on a temporary, as in bytes(report(kLight, 3)), it
// is valid only until the end of that full expression, so don't keep it in a variable.
const unsigned char *bytes(const QByteArray &r)
{
    return reinterpret_cast<const unsigned char *>(r.constData());
}

// The test's own reports in the order the device received them, as "L3"
// (light report 3) or "C1" (command 1); the transport's handshake and
// serial-number inquiry are left out.
QStringList sequence(const QList<QByteArray> &written)
{
    QStringList out;
    // The quint8 casts matter where char is signed: an index of 200 would otherwise be printed as
    // L-56.
    for (const QByteArray &r : written) {
        if (quint8(r.at(1)) == kLight)
            out << QStringLiteral("L%1").arg(int(quint8(r.at(2))));
        else if (quint8(r.at(1)) == kCommand)
            out << QStringLiteral("C%1").arg(int(quint8(r.at(2))));
    }
    return out;
}

// The serial-number inquiry also has 0 in byte 0, but it carries 0x14 in byte 1, so the check on
// byte 1 keeps the two apart.
bool isHandshake(const QByteArray &r)
{
    return r.at(0) == 0 && r.at(1) == 0 && r.at(5) == 1;
}

// Input reports named by tokens: "S80" a status report with battery level
// 80, "s80" the same cut to the 19 bytes that carry it, "Q" a reply to a
// query (the same every time), "E" the end of a test's input.
QByteArray inputReport(const QString &token)
{
    if (token == QLatin1String("Q"))
        return report(0x0a, 0).replace(6, 3, "\x03\x07\xa5");
    if (token == QLatin1String("E"))
        return report(0x0b, 0);
    // The battery level sits in byte 10, inside the 19 bytes that the cut form keeps. Everything
    // after byte 10 is zero, so a cut report padded back to 64 bytes equals the full one and only
    // its length differs.
    QByteArray status = report(MainHidInterFace::kStatusReply, 0);
    status[5] = 0x0d;
    status[10] = char(token.mid(1).toInt());
    return token.startsWith(QLatin1Char('s')) ? status.left(19) : status;
}

// Turns a received report back into the token that inputReport() would build it from. The length
// has to come in separately, because the transport hands over 64 bytes even for a short report: 19
// gives "s80", 64 gives "S80".
QString inputToken(const QByteArray &data, int length)
{
    switch (quint8(data.at(1))) {
    case 0x0a:
        return QStringLiteral("Q");
    case 0x0b:
        return QStringLiteral("E");
    case MainHidInterFace::kStatusReply:
        return (length < 64 ? QStringLiteral("s") : QStringLiteral("S")) + QString::number(quint8(data.at(10)));
    default:
        return QStringLiteral("?");
    }
}

// Argument 0 of sigHidDataArrived is the padded data and argument 1 the number of bytes the device
// really sent; inputToken() needs both.
QStringList tokens(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &arguments : spy)
        out << inputToken(arguments.at(0).toByteArray(), arguments.at(1).toInt());
    return out;
}

} // namespace

// One backend stays registered for the whole run, while each test gets its own device state. Tests
// usually queue reports or input before start(), so that the transport thread finds a known
// situation, then poll with QTRY macros because the writes and reads happen on that thread.
class TestMainHidInterface : public QObject
{
    Q_OBJECT

private:
    // Shared with the registration in initTestCase(), so a test can change the state or denyAccess
    // and the next open sees it.
    std::shared_ptr<FakeHidBackend> m_backend;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QByteArray>();
        m_backend = std::make_shared<FakeHidBackend>();
        drovik::registerHidBackend(m_backend);
    }
    void cleanupTestCase() { drovik::unregisterHidBackend(m_backend.get()); }
    void init()
    {
        // Qt Test calls init() before every test and every data row. A new state drops recorded
        // reports, leftover input, counters and hooks that captured locals of the previous test. A
        // device opened earlier keeps its own old state through its shared pointer. The backend's
        // denyAccess flag is not part of the state and is not reset here.
        m_backend->state = std::make_shared<FakeHidState>();
    }

    void openQueuesHandshakeAndSerialInquiry()
    {
        MainHidInterFace transport(1, QStringLiteral("KBM065HERGB"));
        QSignalSpy opened(&transport, &MainHidInterFace::sigOpenHidSuccessful);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        // Checked before start(), so the signal has to come from the open call itself and not from
        // the thread.
        QCOMPARE(opened.count(), 1);
        transport.start();
        QTRY_COMPARE(m_backend->state->writtenCount(), 2);
        const QList<QByteArray> written = m_backend->state->writtenReports();
        // handshake: report id 0, command 0, length 1
        QCOMPARE(written.at(0).toHex(), report(0, 0).replace(0, 1, QByteArray(1, '\0')).replace(5, 1, "\x01").toHex());
        QCOMPARE(quint8(written.at(1).at(0)), quint8(0x00));
        QCOMPARE(quint8(written.at(1).at(1)), quint8(0x14));
        // With 0x14 in byte 1, 63 zeros account for the rest of a 64-byte report: the inquiry has
        // nothing else set.
        QCOMPARE(written.at(1).count('\0'), 63);
    }

    // The first path is claimed by the fake backend, whose open() then answers NotFound; the
    // others don't start with "fake:" and are not its own. All of them have to end in the same
    // "not supported" code.
    void openFailsForPathsThatAreNoSupportedKeyboard_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("unknown fake path") << QStringLiteral("fake:other");
        QTest::newRow("no backend") << QStringLiteral("bluetooth:xyz");
        QTest::newRow("empty") << QString();
    }
    void openFailsForPathsThatAreNoSupportedKeyboard()
    {
        QFETCH(QString, path);
        MainHidInterFace transport(1, QStringLiteral("KBM065HERGB"));
        QSignalSpy opened(&transport, &MainHidInterFace::sigOpenHidSuccessful);
        QCOMPARE(transport.hidApi_Open(path), -1);
        QVERIFY(!transport.isOpened());
        QCOMPARE(opened.count(), 0);
        QCOMPARE(transport.lastOpenErrorCode(), int(DROVIK_HID_OPEN_NOT_SUPPORTED));
        QVERIFY(!transport.lastOpenErrorText().isEmpty());
        // On a transport that is not open both write calls return -1, which a caller can tell from
        // 0 for an accepted report and 1 for a light report dropped at the frame gate.
        unsigned char r[64] = {};
        QCOMPARE(transport.hidApi_Write(r), -1);
        QCOMPARE(transport.hidApi_WriteLight(r), -1);
    }

    void missingPermissionNamesTheFix()
    {
        m_backend->denyAccess = true;
        MainHidInterFace transport(1, QStringLiteral("KBM065HERGB"));
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), -1);
        // Restored before the remaining checks, because a failing check returns from the test at
        // once and init() does not touch this flag; the tests after it would then be denied as
        // well.
        m_backend->denyAccess = false;
        QCOMPARE(transport.lastOpenErrorCode(), int(DROVIK_HID_OPEN_PERMISSION_DENIED));
        QVERIFY(transport.lastOpenErrorText().contains(QLatin1String("packaging/70-tavrin-keyboards.rules")));
        QVERIFY(transport.lastOpenErrorText().contains(QLatin1String("replug")));
        QVERIFY(!transport.isOpened());
    }

    // A frame is 10 light reports, or 11 when either the model is a listed one or the keyboard has
    // a side light. The third row uses the plain model, so only the side light can account for the
    // eleventh report.
    void frameGate_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("sideLight");
        QTest::addColumn<int>("frameSize");
        QTest::newRow("plain model") << QStringLiteral("KBM062HERGB") << false << 10;
        QTest::newRow("listed model") << QStringLiteral("KBM002HERGB") << false << 11;
        QTest::newRow("side light") << QStringLiteral("KBM062HERGB") << true << 11;
    }
    void frameGate()
    {
        QFETCH(QString, model);
        QFETCH(bool, sideLight);
        QFETCH(int, frameSize);
        FakeClock clock(1700000012345);
        MainHidInterFace transport(1, model, nullptr, &clock);
        transport.setSideLight(sideLight);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        // Without this, offers still return 0 but nothing is queued, and the frame would never
        // fill up.
        transport.setLightWriteEnabled(true);
        // The whole frame is offered before start(). With the thread already running, it could
        // write the frame out in between and the extra offer would be accepted instead of dropped.
        for (int i = 0; i < frameSize; ++i)
            QCOMPARE(transport.hidApi_WriteLight(bytes(report(kLight, quint8(i)))), 0);
        // The frame is complete: further offers are dropped until it is written.
        QCOMPARE(transport.hidApi_WriteLight(bytes(report(kLight, 99))), 1);
        transport.start();
        QStringList expected;
        for (int i = 0; i < frameSize; ++i)
            expected << QStringLiteral("L%1").arg(i);
        QTRY_COMPARE(sequence(m_backend->state->writtenReports()), expected);
        // Written out: the next offer starts a new frame.
        QCOMPARE(transport.hidApi_WriteLight(bytes(report(kLight, 50))), 0);
    }

    // Each transport sizes its frames by its own keyboard's side light: two
    // keyboards of one model, one with a side light, open at once.
    void frameSizeIsEachKeyboards()
    {
        FakeClock clock(1700000012345);
        MainHidInterFace withSide(1, QStringLiteral("KBM062HERGB"), nullptr, &clock);
        MainHidInterFace without(2, QStringLiteral("KBM062HERGB"), nullptr, &clock);
        withSide.setSideLight(true);
        // Both transports open the same fake path and share one state, which does no harm here:
        // neither is started, so nothing is written and the gates stay as the offers leave them.
        for (MainHidInterFace *transport : {&withSide, &without}) {
            QCOMPARE(transport->hidApi_Open(QStringLiteral("fake:kbd")), 0);
            transport->setLightWriteEnabled(true);
        }
        const auto taken = [](MainHidInterFace &transport) {
            int n = 0;
            // Counts accepted offers; the refused one returns 1 and ends the loop uncounted. The
            // limit of 20 ends it even if the gate does not close.
            while (n < 20 && transport.hidApi_WriteLight(bytes(report(kLight, quint8(n)))) == 0)
                ++n;
            return n;
        };
        // The keyboard without a side light is measured after the other one was given its own, so
        // a size shared between transports would show up here as 11.
        QCOMPARE(taken(without), 10);
        QCOMPARE(taken(withSide), 11);
    }

    void incompleteFrameIsNotWritten()
    {
        FakeClock clock(1700000012345);
        MainHidInterFace transport(1, QStringLiteral("KBM062HERGB"), nullptr, &clock);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        transport.setLightWriteEnabled(true);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(transport.hidApi_WriteLight(bytes(report(kLight, quint8(i)))), 0);
        // The command shows that the write loop has run. Once C1 has arrived, the missing light
        // reports are held back by the incomplete frame (5 of 10) and not by a thread that has yet
        // to start.
        QCOMPARE(transport.hidApi_Write(bytes(report(kCommand, 1))), 0);
        transport.start();
        QTRY_COMPARE(sequence(m_backend->state->writtenReports()), QStringList{"C1"});
        // Five more reads mean five more write turns in between.
        for (int i = 0; i < 5; ++i)
            m_backend->state->pushInput(report(0x01, 0x05));
        // The transport thread takes from this list, so it is read under the state's lock. An
        // empty list means that all five reports were picked up.
        QTRY_VERIFY([&] { std::lock_guard<std::mutex> l(m_backend->state->mutex); return m_backend->state->input.isEmpty(); }());
        QCOMPARE(sequence(m_backend->state->writtenReports()), QStringList{"C1"});
    }

    void lightWritingDisabledQueuesNothing()
    {
        FakeClock clock(1700000012345);
        MainHidInterFace transport(1, QStringLiteral("KBM062HERGB"), nullptr, &clock);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        // Fifteen offers are more than the 10 of a full frame, yet each returns 0: with light
        // writing off nothing piles up, so the gate never closes.
        for (int i = 0; i < 15; ++i)
            QCOMPARE(transport.hidApi_WriteLight(bytes(report(kLight, quint8(i)))), 0);
        QCOMPARE(transport.hidApi_Write(bytes(report(kCommand, 1))), 0);
        transport.start();
        QTRY_COMPARE(sequence(m_backend->state->writtenReports()), QStringList{"C1"});
    }

    // The light frame is offered first and the commands after it, yet the commands arrive first.
    // The order between the two kinds is by priority, and within each kind it is the order of the
    // calls.
    void commandsGoBeforeLight()
    {
        FakeClock clock(1700000012345);
        MainHidInterFace transport(1, QStringLiteral("KBM062HERGB"), nullptr, &clock);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        transport.setLightWriteEnabled(true);
        for (int i = 0; i < 10; ++i)
            transport.hidApi_WriteLight(bytes(report(kLight, quint8(i))));
        transport.hidApi_Write(bytes(report(kCommand, 1)));
        transport.hidApi_Write(bytes(report(kCommand, 2)));
        transport.start();
        QTRY_COMPARE(sequence(m_backend->state->writtenReports()),
                     (QStringList{"C1", "C2", "L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9"}));
    }

    void commandQueuedDuringFrameGoesBetweenLightReports()
    {
        FakeClock clock(1700000012345);
        MainHidInterFace transport(1, QStringLiteral("KBM062HERGB"), nullptr, &clock);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        transport.setLightWriteEnabled(true);
        // The device calls this hook on the transport's own thread, after L3 is recorded and
        // without holding the state's lock. C7 is therefore queued while L4 to L9 still wait, and
        // it has to go out ahead of L4. The hook is set before start(), so the thread never sees
        // it change.
        m_backend->state->onWrite = [&](const QByteArray &r) {
            if (quint8(r.at(1)) == kLight && r.at(2) == 3)
                transport.hidApi_Write(bytes(report(kCommand, 7)));
        };
        for (int i = 0; i < 10; ++i)
            transport.hidApi_WriteLight(bytes(report(kLight, quint8(i))));
        transport.start();
        QTRY_COMPARE(sequence(m_backend->state->writtenReports()),
                     (QStringList{"L0", "L1", "L2", "L3", "C7", "L4", "L5", "L6", "L7", "L8", "L9"}));
    }

    // Each gap is the time in milliseconds between two frame starts. A gap of 60 or more counts as
    // slow and 59 does not. The tenth slow start in a row signals, and so does each slow one that
    // follows directly.
    void slowFrameSignal_data()
    {
        QTest::addColumn<QList<int>>("gaps");
        QTest::addColumn<int>("signalCount");
        QTest::newRow("nine slow starts") << QList<int>{60, 60, 60, 60, 60, 60, 60, 60, 60} << 0;
        QTest::newRow("ten slow starts") << QList<int>{60, 60, 60, 60, 60, 60, 60, 60, 60, 60} << 1;
        QTest::newRow("eleventh signals again")
            << QList<int>{60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 61} << 2;
        // Nine slow starts, then 59 clears the count and the last 60 brings it to 1, so there is
        // no signal although ten of the eleven gaps are slow.
        QTest::newRow("a fast start resets")
            << QList<int>{60, 60, 60, 60, 60, 60, 60, 60, 60, 59, 60} << 0;
        QTest::newRow("fast frames") << QList<int>{16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16} << 0;
    }
    void slowFrameSignal()
    {
        QFETCH(QList<int>, gaps);
        QFETCH(int, signalCount);
        FakeClock clock(1700000012345);
        MainHidInterFace transport(1, QStringLiteral("KBM062HERGB"), nullptr, &clock);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        // The transport is never started in this test. The offers are judged on the calling
        // thread, so the count can be compared directly, without polling.
        QSignalSpy spy(&transport, &MainHidInterFace::sigUpdateAllKeysRgbTimeout);
        // Light writing is off: nothing is queued, so every offer starts a frame.
        transport.hidApi_WriteLight(bytes(report(kLight, 0)));
        // The offer before the loop only sets the starting point; from then on each offer measures
        // the gap just advanced. Ten gaps therefore take eleven offers.
        for (int gap : qAsConst(gaps)) {
            clock.advance(gap);
            transport.hidApi_WriteLight(bytes(report(kLight, 0)));
        }
        QCOMPARE(spy.count(), signalCount);
    }

    void stampWrapCountsAsFastFrame()
    {
        FakeClock clock(1700000012345);
        // Light stamps wrap at 100,000,000 ms. The remainder subtracted here is 0, so the clock
        // starts at a stamp of 99,999,450, and nine steps of 60 ms bring it to 99,999,990, just
        // short of the wrap.
        clock.setNowMs(1700000000000 - (1700000000000 % 100000000) + 99999990 - 9 * 60);
        MainHidInterFace transport(1, QStringLiteral("KBM062HERGB"), nullptr, &clock);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        QSignalSpy spy(&transport, &MainHidInterFace::sigUpdateAllKeysRgbTimeout);
        transport.hidApi_WriteLight(bytes(report(kLight, 0)));
        // Nine slow starts, one fewer than the signal needs. If the wrapped gap counted as slow,
        // the next offer would signal.
        for (int i = 0; i < 9; ++i) {
            clock.advance(60);
            transport.hidApi_WriteLight(bytes(report(kLight, 0)));
        }
        // 99,999,990 -> 50: the stamp wrapped, the gap counts as 0 and resets.
        clock.advance(60);
        transport.hidApi_WriteLight(bytes(report(kLight, 0)));
        // One more slow start tells a reset from a gap that was merely skipped: after a reset the
        // count is 1, after a skip it would be 10 and the signal would come.
        clock.advance(60);
        transport.hidApi_WriteLight(bytes(report(kLight, 0)));
        QCOMPARE(spy.count(), 0);
    }

    void repliesCrossAsValues()
    {
        FakeClock clock(1700000012345);
        // The id 4 comes back as the third argument of sigHidDataArrived, and the model name as
        // the second argument of sigHidSnGetOver.
        MainHidInterFace transport(4, QStringLiteral("KBM065HERGB"), nullptr, &clock);
        QSignalSpy data(&transport, &MainHidInterFace::sigHidDataArrived);
        QSignalSpy serial(&transport, &MainHidInterFace::sigHidSnGetOver);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        QByteArray sn = report(0x15, 0);
        sn.replace(6, 4, "abcd");
        // Filled with 0x7f after the first two bytes, so that the ten bytes delivered can be told
        // from the zeros that follow them.
        QByteArray status = report(0x01, 0);
        status.fill('\x7f', 64).replace(0, 2, QByteArray::fromHex("0101"));
        m_backend->state->pushInput(sn);
        // A short report: what the device did not send reads as zero.
        m_backend->state->pushInput(status.left(10));
        transport.start();
        QTRY_COMPARE(serial.count(), 1);
        QTRY_COMPARE(data.count(), 1);
        QCOMPARE(serial.at(0).at(0).toByteArray(), sn);
        QCOMPARE(serial.at(0).at(1).toString(), QStringLiteral("KBM065HERGB"));
        const QByteArray got = data.at(0).at(0).toByteArray();
        QCOMPARE(got.size(), 64);
        QCOMPARE(got.left(10), status.left(10));
        QCOMPARE(got.mid(10), QByteArray(54, '\0'));
        // The length argument keeps the real 10 although the data was padded to 64 bytes; it is
        // the only way for a receiver to know where the device's own bytes end.
        QCOMPARE(data.at(0).at(1).toInt(), 10);
        QCOMPARE(data.at(0).at(2).toInt(), 4);
    }

    void closeJoinsTheThreadBeforeTheHandleCloses()
    {
        FakeClock clock(1700000012345);
        auto transport = std::make_unique<MainHidInterFace>(1, QStringLiteral("KBM065HERGB"), nullptr, &clock);
        MainHidInterFace *raw = transport.get();
        m_backend->state->transportRunning = [raw] { return raw->isRunning(); };
        QCOMPARE(transport->hidApi_Open(QStringLiteral("fake:kbd")), 0);
        // A long queue of input gives the loop work to do, so that the close is meant to meet a
        // thread in the middle of reading, not one that has just started or is waiting.
        for (int i = 0; i < 500; ++i)
            m_backend->state->pushInput(report(0x01, 0x05));
        transport->start();
        QTRY_VERIFY([&] { std::lock_guard<std::mutex> l(m_backend->state->mutex); return m_backend->state->reads > 20; }());
        QCOMPARE(transport->hidApi_Close(), 0);
        QVERIFY(transport->isFinished());
        // The device's destructor raises closed, and raises closedWhileRunning too if the thread
        // is still running at that moment. Together the two counters show that the handle was
        // closed once, and after the join.
        QCOMPARE(m_backend->state->closed.load(), 1);
        QCOMPARE(m_backend->state->closedWhileRunning.load(), 0);
        QVERIFY(!transport->isOpened());
        QCOMPARE(transport->hidApi_Write(bytes(report(kCommand, 1))), -1);
        QCOMPARE(transport->hidApi_Close(), 0); // a second close does nothing
        transport.reset();
        QCOMPARE(m_backend->state->closed.load(), 1);
    }

    void destroyingAnOpenTransportStopsIt()
    {
        auto transport = std::make_unique<MainHidInterFace>(1, QStringLiteral("KBM065HERGB"));
        // The device's destructor runs this check while the transport is being destroyed. The
        // unique_ptr clears itself before it deletes the object, so transport.get() would be null
        // by then; the raw pointer still works.
        MainHidInterFace *raw = transport.get();
        m_backend->state->transportRunning = [raw] { return raw->isRunning(); };
        QCOMPARE(transport->hidApi_Open(QStringLiteral("fake:kbd")), 0);
        transport->start();
        QTRY_COMPARE(m_backend->state->writtenCount(), 2);
        transport.reset();
        QCOMPARE(m_backend->state->closed.load(), 1);
        QCOMPARE(m_backend->state->closedWhileRunning.load(), 0);
    }

    void quitEndsTheLoopAndLeavesClosingToClose()
    {
        auto transport = std::make_unique<MainHidInterFace>(1, QStringLiteral("KBM065HERGB"));
        MainHidInterFace *raw = transport.get();
        m_backend->state->transportRunning = [raw] { return raw->isRunning(); };
        QCOMPARE(transport->hidApi_Open(QStringLiteral("fake:kbd")), 0);
        transport->start();
        QTRY_COMPARE(m_backend->state->writtenCount(), 2); // idle, waiting for input
        // Only asks the loop to end. Unlike hidApi_Close() it neither joins the thread nor closes
        // the device, which is why the device's closed counter must still be 0 once the thread has
        // finished.
        transport->requestStop();
        // The loop ends by itself, nobody joining it, and leaves the device
        // open for the close that joins it.
        QTRY_VERIFY(transport->isFinished());
        QCOMPARE(m_backend->state->closed.load(), 0);
        // Writes are refused as soon as the loop has been stopped, even though the device is still
        // open, since no thread is left to send them.
        QCOMPARE(transport->hidApi_Write(bytes(report(kCommand, 1))), -1);
        QCOMPARE(transport->hidApi_Close(), 0);
        QCOMPARE(m_backend->state->closed.load(), 1);
        QCOMPARE(m_backend->state->closedWhileRunning.load(), 0);
    }

    // A signal taken by the transport thread would end its wait for input
    // with an error, as if the keyboard had gone: the thread leaves them to
    // the others.
    void processSignalsGoToOtherThreads()
    {
        // -1 means the hook has not run yet; afterwards it holds 1 if all four signals are blocked
        // and 0 if not. It is declared before the transport so that it outlives the thread that
        // writes to it.
        std::atomic<int> blocked{-1};
        m_backend->state->onWrite = [&blocked](const QByteArray &) {
            sigset_t mask;
            // With a null set this only reads the mask. The hook runs on the transport's thread,
            // so it is that thread's mask that is read.
            pthread_sigmask(SIG_BLOCK, nullptr, &mask);
            blocked = sigismember(&mask, SIGCHLD) && sigismember(&mask, SIGTERM) && sigismember(&mask, SIGINT)
                      && sigismember(&mask, SIGHUP);
        };
        MainHidInterFace transport(1, QStringLiteral("KBM065HERGB"));
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        transport.start();
        QTRY_VERIFY(blocked.load() != -1);
        QCOMPARE(blocked.load(), 1);
        transport.hidApi_Close();
        // A new thread inherits the signal mask of the one that starts it. Blocking the signals in
        // the caller around start() without restoring them would satisfy the check above but leave
        // SIGTERM blocked here.
        sigset_t mine;
        pthread_sigmask(SIG_BLOCK, nullptr, &mine);
        QVERIFY(!sigismember(&mine, SIGTERM));
    }

    void vanishedDeviceEndsTheLoop()
    {
        FakeClock clock(1700000012345);
        MainHidInterFace transport(1, QStringLiteral("KBM065HERGB"), nullptr, &clock);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        transport.start();
        QTRY_COMPARE(m_backend->state->writtenCount(), 2);
        {
            // Set under the lock and followed by a notify, so that a thread inside waitForInput()
            // wakes at once and gets -1. Without the lock the change could fall between its check
            // and its sleep, and it would wait out its timeout.
            std::lock_guard<std::mutex> lock(m_backend->state->mutex);
            m_backend->state->gone = true;
            m_backend->state->changed.notify_all();
        }
        QTRY_VERIFY(transport.isFinished());
        QVERIFY(!transport.isOpened());
        QCOMPARE(transport.hidApi_Write(bytes(report(kCommand, 1))), -1);
        // Losing the device ends the loop and makes isOpened() false, but the handle itself is
        // released only by hidApi_Close().
        QCOMPARE(m_backend->state->closed.load(), 0);
        transport.hidApi_Close();
        QCOMPARE(m_backend->state->closed.load(), 1);
    }

    // Reports leave at the pacing's spacing and never closer, input is read
    // between every two of them, and the thread sleeps once per report (a
    // fixed sleep after every read and every write would be two).
    void reportsGoOutAtThePacedSpacing_data()
    {
        QTest::addColumn<int>("lightReports");
        QTest::addColumn<int>("commands");
        QTest::newRow("a light frame") << 11 << 0;
        QTest::newRow("a burst of commands") << 0 << 20;
        QTest::newRow("commands before a frame") << 11 << 5;
    }
    void reportsGoOutAtThePacedSpacing()
    {
        QFETCH(int, lightReports);
        QFETCH(int, commands);
        // This clock stands still, so no further handshake falls due and the number of reports
        // stays exact. The spacing is measured with the steady clock that the fake device stamps
        // its writes with.
        FakeClock clock(1700000012345);
        // A listed model: its light frame is eleven reports.
        MainHidInterFace transport(1, QStringLiteral("KBM002HERGB"), nullptr, &clock);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        transport.setLightWriteEnabled(true);
        for (int i = 0; i < lightReports; ++i)
            QCOMPARE(transport.hidApi_WriteLight(bytes(report(kLight, quint8(i)))), 0);
        for (int i = 0; i < commands; ++i)
            QCOMPARE(transport.hidApi_Write(bytes(report(kCommand, quint8(i)))), 0);
        transport.start();
        // For the three rows this makes 13, 22 and 18 reports.
        const int total = 2 + lightReports + commands; // the handshake and the serial inquiry first
        QTRY_COMPARE(m_backend->state->writtenCount(), total);
        const QList<WriteStamp> stamps = m_backend->state->writeStamps();
        const qint64 spacing = 2 * DROVIK_TIMER_DEFAULT_PERIOD_US;
        for (int k = 1; k < stamps.size(); ++k) {
            const qint64 gap = stamps.at(k).micros - stamps.at(k - 1).micros;
            QVERIFY2(gap >= spacing,
                     qPrintable(QStringLiteral("reports %1 and %2 are %3 us apart").arg(k - 1).arg(k).arg(gap)));
            QVERIFY2(stamps.at(k).reads > stamps.at(k - 1).reads,
                     qPrintable(QStringLiteral("no read between reports %1 and %2").arg(k - 1).arg(k)));
        }
        // A lock the test's own thread held for a moment may cost a sleep or two.
        const long sleeps = stamps.last().sleeps - stamps.first().sleeps;
        // Between the first and the last of 13 reports there are 12 gaps, so up to 15 sleeps are
        // accepted; two sleeps for each report would come to 24 and fail.
        QVERIFY2(sleeps <= (total - 1) + 3,
                 qPrintable(QStringLiteral("%1 sleeps for %2 reports").arg(sleeps).arg(total)));
    }

    // The transport sends the handshake every second of its clock by itself,
    // and none after the close.
    void handshakeEverySecondWhileOpen()
    {
        FakeClock clock(1700000012345);
        MainHidInterFace transport(1, QStringLiteral("KBM065HERGB"), nullptr, &clock);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        transport.start();
        const auto handshakes = [this] {
            const QList<QByteArray> written = m_backend->state->writtenReports();
            return int(std::count_if(written.begin(), written.end(), isHandshake));
        };
        QTRY_COMPARE(m_backend->state->writtenCount(), 2);
        QCOMPARE(handshakes(), 1);
        int marker = 0;
        // Twelve steps of 250 ms make three seconds of the transport's clock.
        for (int step = 1; step <= 12; ++step) {
            clock.advance(250);
            // Two commands queued after the clock moved, each written: the
            // loop has seen the new time, and a handshake it queued then
            // went out before the second.
            for (int i = 0; i < 2; ++i) {
                // Each marker is used once, up to C24, so finding its name means that this very
                // command was written and not an earlier one.
                const QString name = QStringLiteral("C%1").arg(++marker);
                QCOMPARE(transport.hidApi_Write(bytes(report(kCommand, quint8(marker)))), 0);
                QTRY_VERIFY(sequence(m_backend->state->writtenReports()).contains(name));
            }
            // Integer division: steps 1 to 3 still expect the single handshake from opening, step
            // 4 (1000 ms) expects 2 and step 12 expects 4.
            QCOMPARE(handshakes(), 1 + step / 4);
        }
        // The close joins the thread, so nothing can be written after it and the count can be
        // compared without waiting.
        transport.hidApi_Close();
        clock.advance(5000);
        QCOMPARE(handshakes(), 4);
    }

    // The status report the keyboard sends every second passes on only when
    // it changed; every other reply passes on every time.
    void statusReportPassesOnlyWhenChanged_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("passed");
        QTest::newRow("the same status") << QStringList{"S80", "S80", "S80"} << QStringList{"S80"};
        QTest::newRow("a changed status")
            << QStringList{"S80", "S80", "S79", "S79", "S80"} << QStringList{"S80", "S79", "S80"};
        // Replies in between don't disturb the comparison: the second S80 is still dropped,
        // although a Q came after the first.
        QTest::newRow("replies to queries always")
            << QStringList{"Q", "Q", "S80", "Q", "S80", "Q"} << QStringList{"Q", "Q", "S80", "Q", "Q"};
        // Padded to 64 bytes, s80 and S80 are the same data, so only a comparison that includes
        // the length lets each change between them through.
        QTest::newRow("a cut status") << QStringList{"S80", "s80", "s80", "S80"} << QStringList{"S80", "s80", "S80"};
    }
    void statusReportPassesOnlyWhenChanged()
    {
        QFETCH(QStringList, input);
        QFETCH(QStringList, passed);
        FakeClock clock(1700000012345);
        MainHidInterFace transport(1, QStringLiteral("KBM065HERGB"), nullptr, &clock);
        QSignalSpy data(&transport, &MainHidInterFace::sigHidDataArrived);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        for (const QString &token : qAsConst(input))
            m_backend->state->pushInput(inputReport(token));
        // The end marker passes every time and comes last. Once it has arrived, all reports before
        // it have been handled, so one that is missing was dropped and is not just late.
        m_backend->state->pushInput(inputReport(QStringLiteral("E")));
        transport.start();
        QTRY_VERIFY(!data.isEmpty() && inputToken(data.last().at(0).toByteArray(), 64) == QLatin1String("E"));
        QCOMPARE(tokens(data), passed + QStringList{"E"});
    }

    // A reader that has to see the keyboard's state again asks for the next
    // status report, which then passes on although it is the same.
    void statusAskedForAgainPasses()
    {
        FakeClock clock(1700000012345);
        MainHidInterFace transport(1, QStringLiteral("KBM065HERGB"), nullptr, &clock);
        QSignalSpy data(&transport, &MainHidInterFace::sigHidDataArrived);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        transport.start();
        int sends = 0;
        // Sends one token followed by an end marker and waits for as many markers as there were
        // sends. When it returns true the token has been dealt with, and the caller can count what
        // passed.
        const auto send = [&](const QString &token) {
            ++sends;
            m_backend->state->pushInput(inputReport(token));
            m_backend->state->pushInput(inputReport(QStringLiteral("E")));
            return QTest::qWaitFor([&] { return tokens(data).count(QStringLiteral("E")) == sends; },
                                   TavrinTest::scaledMs(5000));
        };
        QVERIFY(send(QStringLiteral("S80")));
        QVERIFY(send(QStringLiteral("S80")));
        QCOMPARE(tokens(data).count(QStringLiteral("S80")), 1);
        transport.passNextStatusReport();
        QVERIFY(send(QStringLiteral("S80")));
        QCOMPARE(tokens(data).count(QStringLiteral("S80")), 2);
        // The request covers a single report: the same status sent once more is dropped again, and
        // the count stays at 2.
        QVERIFY(send(QStringLiteral("S80")));
        QCOMPARE(tokens(data).count(QStringLiteral("S80")), 2);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestMainHidInterface)
#include "tst_mainhidinterface.moc"
