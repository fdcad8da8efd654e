// The signal hub's rules and the PC sensor bridge.

#include "DataManagerTestUtil.h"
#include "TestSupport.h"

#include <QTemporaryDir>

using namespace DataManagerTest;

// Exercises a data manager's signal traffic: a request whose answer the receiver leaves behind,
// mouse events queued for later delivery, and sensor values coming from the reader thread. Test
// functions build their own manager over an emptied data directory, so no settings carry over.
// Private state such as the reader, the poll thread and the sensing flag is reached through
// DDataManagerTestAccess. The threads start and end in their own time, so their state is polled
// with the QTRY macros, which keep the event loop running.
class TestDataManagerHub : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row as well as before every plain test function.
    void init() { clearAppData(); }

    void hookStatusReturnsWhatTheReceiverLeft_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("receiverResult");
        QTest::newRow("start ok") << true << true;
        QTest::newRow("start failed") << true << false;
        QTest::newRow("stop") << false << false;
    }

    void hookStatusReturnsWhatTheReceiverLeft()
    {
        QFETCH(bool, start);
        QFETCH(bool, receiverResult);
        auto dm = make();
        // Starts at the opposite of the expected answer, so that only the receiver's write can
        // make the comparison pass. For "start failed" the flag is true here, the receiver sets
        // false, and false must be returned.
        dm->setKeyCaptureBusy(!receiverResult);
        DDataManager *raw = dm.get();
        bool seen = false;
        // Sender and receiver are the same object in the same thread, so the lambda runs inside
        // the send call and its answer is there before that call returns.
        connect(raw, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, raw, [&](bool isStart) {
            seen = isStart;
            raw->setKeyCaptureBusy(receiverResult);
        });
        QCOMPARE(dm->sendHookRuningStrtusCtrl_MacroRecord(start), receiverResult);
        QCOMPARE(seen, start);
    }

    void mouseEventsCrossThreads()
    {
        // The hook's message parameters must be usable in queued connections.
        auto dm = make();
        QObject receiver;
        QList<QVariantList> got;
        // The parameters are widened to fixed Qt integer types, signed for the last one, so that
        // -5 compares as -5.
        connect(dm.get(), &DDataManager::sigRecviveStreamEX_MacroMouse, &receiver,
                [&](int code, WPARAM w, LPARAM l) { got.append({code, qulonglong(w), qlonglong(l)}); },
                Qt::QueuedConnection);
        dm->sendRecviveStreamEX_MacroMouse(0, 0x201, -5);
        // A queued call arrives only when the event loop runs, which this macro sees to while it
        // waits.
        QTRY_COMPARE(got.size(), 1);
        QCOMPARE(got.at(0), (QVariantList{0, qulonglong(0x201), qlonglong(-5)}));
    }

    void sensorValuesMapped()
    {
        auto dm = make();
        QSignalSpy ready(dm.get(), &DDataManager::sigGetPcHardwareSensingInfoOk);
        // CPU temperature, usage, clock, power, fan; GPU temperature, usage,
        // clock, power, fan; drive and board temperature, memory clock.
        const float values[13] = {45.9f, 12.2f, 3600.7f, 65.4f, 1200.0f, 70.5f, 99.9f,
                                  1800.2f, 250.7f, 1500.9f, -3.7f, 40.0f, 3200.0f};
        DDataManagerTestAccess::storeSensorValues(*dm, values);
        // The signal has gone out by the time the store call returns; no event loop runs in
        // between.
        QCOMPARE(ready.count(), 1);
        const pcSensorInfo info = dm->getPcSensorInfo();
        const int got[15] = {info.cpuTemperature, info.cpuUsage, info.cpuClock, info.cpuFan, info.cpuPower,
                             info.gpuTemperature, info.gpuUsage, info.gpuClock, info.gpuFan, info.gpuPower,
                             info.driveTemperature, info.reserved[0], info.reserved[1], info.reserved[2],
                             info.reserved[3]};
        // Fractions are cut towards zero: 45.9 gives 45, and -3.7 gives -3, not -4. Fan comes
        // before power here but after it in the input, so 65.4 and 1200.0 show up as 1200, 65. The
        // last two inputs must not leak into the reserved fields.
        const int expected[15] = {45, 12, 3600, 1200, 65, 70, 99, 1800, 1500, 250, -3, 0, 0, 0, 0};
        for (int i = 0; i < 15; ++i)
            QCOMPARE(got[i], expected[i]);
    }

    void readerWithoutSensorsLeavesZeros()
    {
        QTemporaryDir nothing; // a system without any sensor source
        auto dm = make();
        // Set directly after construction, while the reader has not started yet, so that it looks
        // for sensors under the empty directory.
        dm->setSensorRoot(nothing.path());
        QTRY_VERIFY(DDataManagerTestAccess::pcInfoThread(*dm) != nullptr);
        getPcInfoThread *reader = DDataManagerTestAccess::pcInfoThread(*dm);
        QSignalSpy init(reader, &getPcInfoThread::sigTheSdkInitStatus);
        QVERIFY(init.wait(TavrinTest::scaledMs(5000)));
        QCOMPARE(init.at(0), (QList<QVariant>{false, -111}));
        QTRY_VERIFY(!DDataManagerTestAccess::sensingReady(*dm));

        // The signal is raised by hand as if values had arrived. With sensing not ready the
        // manager must not pass it on, and the values stay at zero.
        QSignalSpy ready(dm.get(), &DDataManager::sigGetPcHardwareSensingInfoOk);
        emit reader->sigGetPcInfoOk();
        QCoreApplication::processEvents();
        QCOMPARE(ready.count(), 0);
        QCOMPARE(dm->getPcSensorInfo().cpuTemperature, 0);

        // Shutting down joins the reader and the poll.
        dm->shutdown();
        QVERIFY(DDataManagerTestAccess::pcInfoThread(*dm) == nullptr);
    }

    void quitEndsBothThreadsWithoutWaitingForThem()
    {
        // The shipped defaults have the internet poll; the reader starts
        // half a second after construction and, with nobody wanting its
        // values, sleeps without a time limit. Told to stop, both end by
        // themselves, before anybody joins them.
        auto dm = make();
        QVERIFY(DDataManagerTestAccess::pollThreadStarted(*dm));
        QTRY_VERIFY(DDataManagerTestAccess::pcInfoThread(*dm) != nullptr);
        // Both pointers are fetched before the stop because the manager drops its own during
        // shutdown. They are not used after that call.
        QThread *poll = DDataManagerTestAccess::pollThread(*dm);
        getPcInfoThread *reader = DDataManagerTestAccess::pcInfoThread(*dm);
        // Waits for the sleep without a time limit: a reader caught earlier could end without
        // having to be woken.
        QTRY_VERIFY_WITH_TIMEOUT(reader->isSleepingUntilWanted(), TavrinTest::scaledMs(10000));
        QVERIFY(reader->isRunning());
        dm->requestStop();
        // Checked before shutdown() joins anything, so the threads must have ended through
        // requestStop() alone.
        QTRY_VERIFY(poll->isFinished());
        QTRY_VERIFY(reader->isFinished());
        dm->shutdown();
        QVERIFY(DDataManagerTestAccess::pcInfoThread(*dm) == nullptr);
        QVERIFY(!DDataManagerTestAccess::pollThreadStarted(*dm));
    }
};

TAVRIN_TEST_MAIN(TestDataManagerHub)
#include "tst_ddatamanager_hub.moc"
