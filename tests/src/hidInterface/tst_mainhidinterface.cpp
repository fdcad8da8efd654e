// The transport thread against a scripted device and a hand-moved clock.

#include "FakeHid.h"
#include "TestSupport.h"

#include "DDataManager.h"
#include "drovikSdkHid.h"
#include "hidInterface/MainHidInterFace.h"

#include <QSignalSpy>

#include <pthread.h>
#include <signal.h>

namespace {

constexpr unsigned char kLight = 0x0e;
constexpr unsigned char kCommand = 0x13;

QByteArray report(unsigned char code, unsigned char index)
{
    QByteArray r(64, '\0');
    r[0] = 0x01;
    r[1] = char(code);
    r[2] = char(index);
    return r;
}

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
    for (const QByteArray &r : written) {
        if (quint8(r.at(1)) == kLight)
            out << QStringLiteral("L%1").arg(int(quint8(r.at(2))));
        else if (quint8(r.at(1)) == kCommand)
            out << QStringLiteral("C%1").arg(int(quint8(r.at(2))));
    }
    return out;
}

} // namespace

class TestMainHidInterface : public QObject
{
    Q_OBJECT

private:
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
        m_backend->state = std::make_shared<FakeHidState>();
        DDataManager::instance()->setHaveSideLight(false);
    }

    void openQueuesHandshakeAndSerialInquiry()
    {
        MainHidInterFace transport(1, QStringLiteral("KBM065HERGB"));
        QSignalSpy opened(&transport, &MainHidInterFace::sigOpenHidSuccessful);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        QCOMPARE(opened.count(), 1);
        transport.start();
        QTRY_COMPARE(m_backend->state->writtenCount(), 2);
        const QList<QByteArray> written = m_backend->state->writtenReports();
        // handshake: report id 0, command 0, length 1
        QCOMPARE(written.at(0).toHex(), report(0, 0).replace(0, 1, QByteArray(1, '\0')).replace(5, 1, "\x01").toHex());
        QCOMPARE(quint8(written.at(1).at(0)), quint8(0x00));
        QCOMPARE(quint8(written.at(1).at(1)), quint8(0x14));
        QCOMPARE(written.at(1).count('\0'), 63);
    }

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
        unsigned char r[64] = {};
        QCOMPARE(transport.hidApi_Write(r), -1);
        QCOMPARE(transport.hidApi_WriteLight(r), -1);
    }

    void missingPermissionNamesTheFix()
    {
        m_backend->denyAccess = true;
        MainHidInterFace transport(1, QStringLiteral("KBM065HERGB"));
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), -1);
        m_backend->denyAccess = false;
        QCOMPARE(transport.lastOpenErrorCode(), int(DROVIK_HID_OPEN_PERMISSION_DENIED));
        QVERIFY(transport.lastOpenErrorText().contains(QLatin1String("packaging/70-tavrin-keyboards.rules")));
        QVERIFY(transport.lastOpenErrorText().contains(QLatin1String("replug")));
        QVERIFY(!transport.isOpened());
    }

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
        DDataManager::instance()->setHaveSideLight(sideLight);
        FakeClock clock(1700000012345);
        MainHidInterFace transport(1, model, nullptr, &clock);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        transport.setLightWriteEnabled(true);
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

    void incompleteFrameIsNotWritten()
    {
        FakeClock clock(1700000012345);
        MainHidInterFace transport(1, QStringLiteral("KBM062HERGB"), nullptr, &clock);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        transport.setLightWriteEnabled(true);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(transport.hidApi_WriteLight(bytes(report(kLight, quint8(i)))), 0);
        QCOMPARE(transport.hidApi_Write(bytes(report(kCommand, 1))), 0);
        transport.start();
        QTRY_COMPARE(sequence(m_backend->state->writtenReports()), QStringList{"C1"});
        // Five more reads mean five more write turns in between.
        for (int i = 0; i < 5; ++i)
            m_backend->state->pushInput(report(0x01, 0x05));
        QTRY_VERIFY([&] { std::lock_guard<std::mutex> l(m_backend->state->mutex); return m_backend->state->input.isEmpty(); }());
        QCOMPARE(sequence(m_backend->state->writtenReports()), QStringList{"C1"});
    }

    void lightWritingDisabledQueuesNothing()
    {
        FakeClock clock(1700000012345);
        MainHidInterFace transport(1, QStringLiteral("KBM062HERGB"), nullptr, &clock);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        for (int i = 0; i < 15; ++i)
            QCOMPARE(transport.hidApi_WriteLight(bytes(report(kLight, quint8(i)))), 0);
        QCOMPARE(transport.hidApi_Write(bytes(report(kCommand, 1))), 0);
        transport.start();
        QTRY_COMPARE(sequence(m_backend->state->writtenReports()), QStringList{"C1"});
    }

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

    void slowFrameSignal_data()
    {
        QTest::addColumn<QList<int>>("gaps");
        QTest::addColumn<int>("signalCount");
        QTest::newRow("nine slow starts") << QList<int>{60, 60, 60, 60, 60, 60, 60, 60, 60} << 0;
        QTest::newRow("ten slow starts") << QList<int>{60, 60, 60, 60, 60, 60, 60, 60, 60, 60} << 1;
        QTest::newRow("eleventh signals again")
            << QList<int>{60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 61} << 2;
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
        QSignalSpy spy(&transport, &MainHidInterFace::sigUpdateAllKeysRgbTimeout);
        // Light writing is off: nothing is queued, so every offer starts a frame.
        transport.hidApi_WriteLight(bytes(report(kLight, 0)));
        for (int gap : qAsConst(gaps)) {
            clock.advance(gap);
            transport.hidApi_WriteLight(bytes(report(kLight, 0)));
        }
        QCOMPARE(spy.count(), signalCount);
    }

    void stampWrapCountsAsFastFrame()
    {
        FakeClock clock(1700000012345);
        clock.setNowMs(1700000000000 - (1700000000000 % 100000000) + 99999990 - 9 * 60);
        MainHidInterFace transport(1, QStringLiteral("KBM062HERGB"), nullptr, &clock);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        QSignalSpy spy(&transport, &MainHidInterFace::sigUpdateAllKeysRgbTimeout);
        transport.hidApi_WriteLight(bytes(report(kLight, 0)));
        for (int i = 0; i < 9; ++i) {
            clock.advance(60);
            transport.hidApi_WriteLight(bytes(report(kLight, 0)));
        }
        // 99,999,990 -> 50: the stamp wrapped, the gap counts as 0 and resets.
        clock.advance(60);
        transport.hidApi_WriteLight(bytes(report(kLight, 0)));
        clock.advance(60);
        transport.hidApi_WriteLight(bytes(report(kLight, 0)));
        QCOMPARE(spy.count(), 0);
    }

    void repliesCrossAsValues()
    {
        FakeClock clock(1700000012345);
        MainHidInterFace transport(4, QStringLiteral("KBM065HERGB"), nullptr, &clock);
        QSignalSpy data(&transport, &MainHidInterFace::sigHidDataArrived);
        QSignalSpy serial(&transport, &MainHidInterFace::sigHidSnGetOver);
        QCOMPARE(transport.hidApi_Open(QStringLiteral("fake:kbd")), 0);
        QByteArray sn = report(0x15, 0);
        sn.replace(6, 4, "abcd");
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
        for (int i = 0; i < 500; ++i)
            m_backend->state->pushInput(report(0x01, 0x05));
        transport->start();
        QTRY_VERIFY([&] { std::lock_guard<std::mutex> l(m_backend->state->mutex); return m_backend->state->reads > 20; }());
        QCOMPARE(transport->hidApi_Close(), 0);
        QVERIFY(transport->isFinished());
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
        transport->requestStop();
        // The loop ends by itself, nobody joining it, and leaves the device
        // open for the close that joins it.
        QTRY_VERIFY(transport->isFinished());
        QCOMPARE(m_backend->state->closed.load(), 0);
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
        std::atomic<int> blocked{-1};
        m_backend->state->onWrite = [&blocked](const QByteArray &) {
            sigset_t mask;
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
            std::lock_guard<std::mutex> lock(m_backend->state->mutex);
            m_backend->state->gone = true;
            m_backend->state->changed.notify_all();
        }
        QTRY_VERIFY(transport.isFinished());
        QVERIFY(!transport.isOpened());
        QCOMPARE(transport.hidApi_Write(bytes(report(kCommand, 1))), -1);
        QCOMPARE(m_backend->state->closed.load(), 0);
        transport.hidApi_Close();
        QCOMPARE(m_backend->state->closed.load(), 1);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestMainHidInterface)
#include "tst_mainhidinterface.moc"
