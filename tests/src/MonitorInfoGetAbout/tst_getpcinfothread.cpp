// The PC sensor reader over a small sensor tree laid out like /sys and
// /proc, and the data manager's values taken from it.

#include "DDataManager.h"
#include "MonitorInfoGetAbout/getPcInfoThread.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// Writes one sensor file under the root, creating its folders and replacing old content. A newline
// is added, as the kernel ends its own values with one. The file object closes on return, so a
// reader started afterwards sees the full text. False means the file could not be opened.
bool put(const QString &root, const QString &relative, const QByteArray &content)
{
    const QString path = root + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(content + "\n");
    return true;
}

// A desktop with an Intel CPU, an AMD GPU, an NVMe drive and a board chip.
bool buildTree(const QString &root)
{
    // Values are in the kernel's units: thousandths of a degree, millionths of a watt, hertz for
    // the GPU clock and kilohertz for the CPU clock. So 45900 is 45.9 degrees, 250700000 is 250.7
    // W, and both 1800200000 and 3600700 come out in MHz, as 1800.2 and 3600.7.
    const char *files[][2] = {
        {"sys/class/hwmon/hwmon0/name", "coretemp"},
        {"sys/class/hwmon/hwmon0/temp1_label", "Core 0"},
        {"sys/class/hwmon/hwmon0/temp1_input", "43000"},
        {"sys/class/hwmon/hwmon0/temp2_label", "Package id 0"},
        {"sys/class/hwmon/hwmon0/temp2_input", "45900"},
        {"sys/class/hwmon/hwmon1/name", "amdgpu"},
        {"sys/class/hwmon/hwmon1/temp1_label", "edge"},
        {"sys/class/hwmon/hwmon1/temp1_input", "70500"},
        {"sys/class/hwmon/hwmon1/fan1_input", "1500"},
        {"sys/class/hwmon/hwmon1/power1_average", "250700000"},
        {"sys/class/hwmon/hwmon1/freq1_input", "1800200000"},
        {"sys/class/hwmon/hwmon1/freq2_input", "1000000000"},
        {"sys/class/hwmon/hwmon2/name", "nvme"},
        {"sys/class/hwmon/hwmon2/temp1_label", "Composite"},
        {"sys/class/hwmon/hwmon2/temp1_input", "38200"},
        {"sys/class/hwmon/hwmon3/name", "nct6775"},
        {"sys/class/hwmon/hwmon3/fan1_label", "SYSFANIN"},
        {"sys/class/hwmon/hwmon3/fan1_input", "900"},
        {"sys/class/hwmon/hwmon3/fan2_label", "CPUFANIN0"},
        {"sys/class/hwmon/hwmon3/fan2_input", "1200"},
        {"sys/class/hwmon/hwmon3/temp1_label", "SYSTIN"},
        {"sys/class/hwmon/hwmon3/temp1_input", "33000"},
        {"sys/class/hwmon/hwmon4/name", "acpitz"},
        {"sys/class/hwmon/hwmon4/temp1_input", "27800"},
        {"sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq", "3600700"},
        {"sys/class/drm/card0/device/gpu_busy_percent", "99"},
        {"proc/stat", "cpu  100 0 100 800 0 0 0 0 0 0\ncpu0 100 0 100 800 0 0 0 0 0 0"},
    };
    for (const auto &f : files)
        if (!put(root, QString::fromLatin1(f[0]), f[1]))
            return false;
    return true;
}

} // namespace

// Runs the sensor reader over a made-up file tree, so the results do not depend on the machine.
// Some slots call the init and sweep functions directly on the test's thread, which makes the
// results ready on return; others start the real thread and wait for its signals. In both cases
// the sensor root is set first, then init looks for sources, and sweeps follow. The data manager
// slots check the same values one layer up, along with the rule that reading goes on while
// somebody wants it.
class TestGetPcInfoThread : public QObject
{
    Q_OBJECT

private slots:
    void sweepReadsEveryExposedValue()
    {
        QTemporaryDir root;
        QVERIFY(buildTree(root.path()));
        getPcInfoThread reader;
        reader.setSensorRoot(root.path());
        QSignalSpy init(&reader, &getPcInfoThread::sigTheSdkInitStatus);
        QSignalSpy done(&reader, &getPcInfoThread::sigGetPcInfoOk);
        // Called directly instead of through start(), so its signal has already been counted on
        // the next line. It also takes the first CPU tick sample, against which the sweep below
        // measures the load.
        reader.onStartInitSdkLater();
        QCOMPARE(init.count(), 1);
        QCOMPARE(init.at(0), (QList<QVariant>{true, 0}));

        // 200 ticks pass, 100 of them idle: half the CPU was busy.
        QVERIFY(put(root.path(), QStringLiteral("proc/stat"), "cpu  160 0 140 900 0 0 0 0 0 0"));
        // The ticks went from 1000 with 800 idle to 1200 with 900 idle. That is 100 busy out of
        // 200, or 50 percent in value 1. Changing the file before init would leave no difference
        // to measure.
        reader.getSensorInfo();
        QCOMPARE(done.count(), 1);

        pcSensorValues values;
        QCOMPARE(reader.copySensorValues(&values), &values);
        // Where several sources compete, the expected one is the package temperature 45.9 rather
        // than core 0's 43.0, the fan labelled for the CPU rather than the 900 of the other, and
        // the board chip's 33.0 rather than acpitz's 27.8. The GPU's second clock of 1000 MHz
        // appears in no slot.
        const float expected[13] = {45.9f, 50.0f, 3600.7f, 0.0f, 1200.0f, 70.5f, 99.0f,
                                    1800.2f, 250.7f, 1500.0f, 38.2f, 33.0f, 0.0f};
        // The readings are floats made by division, so they are compared within 0.01 instead of
        // exactly.
        for (int i = 0; i < 13; ++i)
            QVERIFY2(qAbs(values.value[i] - expected[i]) < 0.01f,
                     qPrintable(QStringLiteral("value %1: %2").arg(i).arg(values.value[i])));
        // The CPU power and the memory clock are not exposed: not found.
        const bool found[13] = {true, true, true, false, true, true, true, true, true, true, true, true, false};
        for (int i = 0; i < 13; ++i)
            QVERIFY2(values.found[i] == found[i], qPrintable(QStringLiteral("found %1").arg(i)));
    }

    void readingsBelowOneAreAbsent()
    {
        QTemporaryDir root;
        QVERIFY(buildTree(root.path()));
        QVERIFY(put(root.path(), QStringLiteral("sys/class/hwmon/hwmon1/fan1_input"), "0"));
        QVERIFY(put(root.path(), QStringLiteral("sys/class/drm/card0/device/gpu_busy_percent"), "0"));
        // The board's fans stand still except the unlabelled-for-CPU one.
        QVERIFY(put(root.path(), QStringLiteral("sys/class/hwmon/hwmon3/fan2_input"), "0"));
        getPcInfoThread reader;
        reader.setSensorRoot(root.path());
        reader.onStartInitSdkLater();
        reader.getSensorInfo();
        pcSensorValues values;
        // Value and found flag have to be read together: a 0 in value can be a true reading, as
        // for the GPU load, or stand for nothing found, as for the GPU fan.
        reader.copySensorValues(&values);
        QCOMPARE(values.value[9], 0.0f);      // GPU fan
        QCOMPARE(values.value[6], 0.0f);      // GPU load
        // With the fan labelled for the CPU at 0, the reader falls back to fan1 of the same chip,
        // which turns at 900.
        QCOMPARE(values.value[4], 900.0f);    // the board's other fan
        // proc/stat is the same at init and at the sweep, so the tick difference is 0 and no share
        // can be worked out.
        QCOMPARE(values.value[1], 0.0f);      // no time passed
        // A fan that stands still tells nothing; an idle GPU is a reading.
        QVERIFY(!values.found[9]);
        QVERIFY(values.found[6]);
        QVERIFY(values.found[4]);
        QVERIFY(!values.found[1]);
    }

    // A sweep wakes the readers only when a value changed in the whole
    // units they keep; the values themselves are always the last sweep's.
    void sweepSignalsOnlyWhenAValueChanged_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("signalled");
        // An empty file name means that nothing is written between the two sweeps.
        QTest::newRow("nothing changed") << QString() << QByteArray() << false;
        // 45.9 becomes 45.999, which is still 45 in whole degrees; the next row's 46.1 is 46 and
        // so counts as a change.
        QTest::newRow("a fraction of a degree")
            << QStringLiteral("sys/class/hwmon/hwmon0/temp2_input") << QByteArray("45999") << false;
        QTest::newRow("a whole degree") << QStringLiteral("sys/class/hwmon/hwmon0/temp2_input") << QByteArray("46100")
                                        << true;
        QTest::newRow("a fan that stopped")
            << QStringLiteral("sys/class/hwmon/hwmon1/fan1_input") << QByteArray("0") << true;
        // At the first sweep no ticks have passed and the load is absent; at the second it is 50
        // percent.
        QTest::newRow("the CPU load") << QStringLiteral("proc/stat") << QByteArray("cpu  160 0 140 900 0 0 0 0 0 0")
                                      << true;
    }
    void sweepSignalsOnlyWhenAValueChanged()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(bool, signalled);
        QTemporaryDir root;
        QVERIFY(buildTree(root.path()));
        getPcInfoThread reader;
        reader.setSensorRoot(root.path());
        reader.onStartInitSdkLater();
        QSignalSpy done(&reader, &getPcInfoThread::sigGetPcInfoOk);
        reader.getSensorInfo();
        QCOMPARE(done.count(), 1); // the first sweep always tells
        if (!file.isEmpty())
            QVERIFY(put(root.path(), file, content));
        reader.getSensorInfo();
        // The first sweep has already given one signal, so a second is expected just for the rows
        // marked as a change.
        QCOMPARE(done.count(), signalled ? 2 : 1);
        pcSensorValues values;
        reader.copySensorValues(&values);
        // Covers the row without a signal as well: 45999 must be stored as 45.999 although nobody
        // was told.
        if (file.endsWith(QLatin1String("temp2_input")))
            QVERIFY(qAbs(values.value[0] - content.toFloat() / 1000) < 0.01f);
    }

    void noSourceReportsFailure()
    {
        QTemporaryDir empty;
        getPcInfoThread reader;
        reader.setSensorRoot(empty.path());
        QSignalSpy init(&reader, &getPcInfoThread::sigTheSdkInitStatus);
        QSignalSpy done(&reader, &getPcInfoThread::sigGetPcInfoOk);
        // Here the real thread runs, so its signal has to be waited for. With no source, init
        // reports false with -111.
        reader.start();
        QVERIFY(init.wait(TavrinTest::scaledMs(5000)));
        QCOMPARE(init.at(0), (QList<QVariant>{false, -111}));
        // stop() is not called: the thread has to end by itself once init has failed.
        QVERIFY(reader.wait(TavrinTest::scaledMs(5000))); // nothing left to do: the thread ends
        QCOMPARE(done.count(), 0);
    }

    void runLoopSweepsAndStops()
    {
        QTemporaryDir root;
        QVERIFY(buildTree(root.path()));
        getPcInfoThread reader;
        reader.setSensorRoot(root.path());
        QSignalSpy done(&reader, &getPcInfoThread::sigGetPcInfoOk);
        reader.start();
        QVERIFY(done.wait(TavrinTest::scaledMs(5000)));
        // stop() must not return before the thread has ended, since isFinished() is checked right
        // after it and Qt aborts the program if a running QThread is destroyed.
        reader.stop();
        QVERIFY(reader.isFinished());
    }

    void dataManagerTakesTheValues()
    {
        QTemporaryDir root;
        QVERIFY(buildTree(root.path()));
        // Reads the current message handler and puts it back at once. It is installed again after
        // the manager is built, in case the constructor sets another.
        const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(testHandler);
        DDataManager dm;
        qInstallMessageHandler(testHandler);
        // The root is set before anybody asks for values, so that the reading does not begin on
        // the machine's own sensors.
        dm.setSensorRoot(root.path());
        QObject view; // something that shows the values
        dm.setSensorReadingWanted(&view, true);
        QSignalSpy ready(&dm, &DDataManager::sigGetPcHardwareSensingInfoOk);
        QVERIFY(ready.wait(TavrinTest::scaledMs(6000)));
        const pcSensorInfo info = dm.getPcSensorInfo();
        // The manager keeps whole numbers and cuts the fraction instead of rounding: 45.9 gives
        // 45, 3600.7 gives 3600 and 250.7 gives 250. A value that was not found, such as the CPU
        // power, is 0.
        QCOMPARE(info.cpuTemperature, 45);
        QCOMPARE(info.cpuClock, 3600);
        QCOMPARE(info.cpuFan, 1200);
        QCOMPARE(info.cpuPower, 0);
        QCOMPARE(info.gpuFan, 1500);
        QCOMPARE(info.gpuPower, 250);
        QCOMPARE(info.driveTemperature, 38);
        // Called while the temporary tree still exists; root was declared before the manager and
        // is therefore destroyed after it.
        dm.shutdown();
    }

    void sweepsOnlyWhileWanted()
    {
        // Sensor files cannot be waited on: nobody wanting the values must
        // mean no reading at all, the thread asleep without a time limit.
        QTemporaryDir root;
        QVERIFY(buildTree(root.path()));
        getPcInfoThread reader;
        reader.setSensorRoot(root.path());
        // Set before start(), since a thread started in the wanted state could sweep before the
        // test had switched it off.
        reader.setSweepWanted(false);
        QSignalSpy init(&reader, &getPcInfoThread::sigTheSdkInitStatus);
        QSignalSpy done(&reader, &getPcInfoThread::sigGetPcInfoOk);
        reader.start();
        QVERIFY(init.wait(TavrinTest::scaledMs(5000)));
        // Init still runs and reports success when nobody wants values; just the sweeps are held
        // back.
        QCOMPARE(init.at(0), (QList<QVariant>{true, 0}));
        // Waits until the thread is truly asleep; the count of 0 checked next would mean little if
        // it were still on its way there.
        QTRY_VERIFY_WITH_TIMEOUT(reader.isSleepingUntilWanted(), TavrinTest::scaledMs(10000));
        QCOMPARE(done.count(), 0);

        reader.setSweepWanted(true);
        QVERIFY(done.wait(TavrinTest::scaledMs(10000)));
        reader.setSweepWanted(false);
        // A sweep may be under way when the wish is withdrawn. The count is taken after the thread
        // sleeps, so a late signal cannot pass for one from the next wake-up.
        QTRY_VERIFY_WITH_TIMEOUT(reader.isSleepingUntilWanted(), TavrinTest::scaledMs(10000));
        const int swept = done.count();
        reader.setSweepWanted(true);
        // The tree has not changed since the last sweep, yet a signal is expected: after a sleep
        // the readers are told again even if the values are the same.
        QTRY_VERIFY_WITH_TIMEOUT(done.count() > swept, TavrinTest::scaledMs(10000));
        reader.stop();
        QVERIFY(reader.isFinished());
    }

    void dataManagerReadsForItsUsersOnly()
    {
        QTemporaryDir root;
        QVERIFY(buildTree(root.path()));
        const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(testHandler);
        DDataManager dm;
        qInstallMessageHandler(testHandler);
        dm.setSensorRoot(root.path());
        QVERIFY(!dm.isSensorReadingWanted());
        QSignalSpy ready(&dm, &DDataManager::sigGetPcHardwareSensingInfoOk);

        // Held by pointer so that it can be destroyed in the middle of the test, while the manager
        // still counts it as a user.
        auto view = std::make_unique<QObject>();
        QObject lighting;
        dm.setSensorReadingWanted(view.get(), true);
        dm.setSensorReadingWanted(&lighting, true);
        QVERIFY(ready.wait(TavrinTest::scaledMs(10000)));
        // One of two users leaves, and the reading must go on for the other.
        dm.setSensorReadingWanted(&lighting, false);
        QVERIFY(dm.isSensorReadingWanted());
        // A user that goes away without saying so no longer counts.
        view.reset();
        // No explicit withdrawal was made for view, so its destruction alone must take it off the
        // list. As lighting has already left, nobody remains.
        QVERIFY(!dm.isSensorReadingWanted());
        dm.shutdown();
    }
};

TAVRIN_TEST_MAIN(TestGetPcInfoThread)
#include "tst_getpcinfothread.moc"
