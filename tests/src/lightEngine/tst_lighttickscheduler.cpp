// The engine's tick scheduler: ticks that fall due together run in one
// wake in their order, and a stalled thread gets one tick of each kind when
// it comes back, not the ticks it missed. A riding tick never wakes the
// thread itself and keeps its rate in the wake-ups of the others.

#include "TestSupport.h"

#include "lightEngine/lightTickScheduler.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

// Key and paint ticks of the given intervals that count their runs.
void countKeyAndPaint(lightTickScheduler &ticks, int keyMs, int paintMs, int &key, int &paint)
{
    ticks.setInterval(lightTickScheduler::KeyTick, keyMs);
    ticks.setInterval(lightTickScheduler::PaintTick, paintMs);
    ticks.setHandler(lightTickScheduler::KeyTick, [&key] { ++key; });
    ticks.setHandler(lightTickScheduler::PaintTick, [&paint] { ++paint; });
}

// The thread is busy for 300 ms (a stall, not a wait for a result).
void stallTheThread()
{
    QElapsedTimer stall;
    stall.start();
    while (stall.elapsed() < 300) {
    }
}

} // namespace

class TestLightTickScheduler : public QObject
{
    Q_OBJECT

private slots:
    void stalledThreadGetsOneTickOfEachKind()
    {
        lightTickScheduler ticks;
        QList<int> ran;
        for (int t = 0; t < lightTickScheduler::TickCount; ++t) {
            ticks.setInterval(lightTickScheduler::Tick(t), 10 + t);
            ticks.setHandler(lightTickScheduler::Tick(t), [&ran, t] { ran.append(t); });
        }
        ticks.start(lightTickScheduler::SendTick);
        ticks.start(lightTickScheduler::KeyTick);
        ticks.start(lightTickScheduler::PaintTick);
        stallTheThread();
        QCoreApplication::processEvents();
        QCOMPARE(ran, (QList<int>{lightTickScheduler::KeyTick, lightTickScheduler::PaintTick,
                                  lightTickScheduler::SendTick}));
    }

    void stoppedTicksDoNotRun()
    {
        lightTickScheduler ticks;
        int key = 0, paint = 0;
        countKeyAndPaint(ticks, 5, 5, key, paint);
        ticks.start(lightTickScheduler::KeyTick);
        ticks.start(lightTickScheduler::PaintTick);
        ticks.stop(lightTickScheduler::KeyTick);
        QVERIFY(!ticks.isActive(lightTickScheduler::KeyTick));
        QTRY_VERIFY_WITH_TIMEOUT(paint >= 3, TavrinTest::scaledMs(10000));
        QCOMPARE(key, 0);
        // stopped and started again at once: it runs
        ticks.stop(lightTickScheduler::PaintTick);
        ticks.start(lightTickScheduler::PaintTick);
        const int before = paint;
        QTRY_VERIFY_WITH_TIMEOUT(paint > before, TavrinTest::scaledMs(10000));
    }

    void ridingTickDoesNotWakeTheThread()
    {
        lightTickScheduler ticks;
        int key = 0;
        ticks.setInterval(lightTickScheduler::KeyTick, 5);
        ticks.setHandler(lightTickScheduler::KeyTick, [&key] { ++key; });
        ticks.setRiding(lightTickScheduler::KeyTick, true);
        ticks.start(lightTickScheduler::KeyTick);
        QVERIFY(ticks.isActive(lightTickScheduler::KeyTick));
        QVERIFY(!ticks.isWaking());
        QVERIFY(!ticks.findChild<QTimer *>()->isActive());
        // riding no more: it wakes the thread by itself again
        ticks.setRiding(lightTickScheduler::KeyTick, false);
        QVERIFY(ticks.isWaking());
        QTRY_VERIFY_WITH_TIMEOUT(key >= 2, TavrinTest::scaledMs(10000));
    }

    // Each wake of the paint tick runs the riding key tick once for every
    // key interval gone by, never more often than kMostRides.
    void ridingTickKeepsItsRate()
    {
        lightTickScheduler ticks;
        QList<int> ran;
        ticks.setInterval(lightTickScheduler::KeyTick, 8);
        ticks.setInterval(lightTickScheduler::PaintTick, 30);
        ticks.setHandler(lightTickScheduler::KeyTick, [&ran] { ran.append(lightTickScheduler::KeyTick); });
        ticks.setHandler(lightTickScheduler::PaintTick, [&ran] { ran.append(lightTickScheduler::PaintTick); });
        ticks.setRiding(lightTickScheduler::KeyTick, true);
        ticks.start(lightTickScheduler::KeyTick);
        ticks.start(lightTickScheduler::PaintTick);
        QTRY_VERIFY_WITH_TIMEOUT(ran.count(lightTickScheduler::PaintTick) >= 5, TavrinTest::scaledMs(10000));
        ticks.stop(lightTickScheduler::PaintTick);
        QVERIFY(ran.contains(lightTickScheduler::KeyTick));
        int keysBefore = 0;
        for (int tick : qAsConst(ran)) {
            if (tick == lightTickScheduler::KeyTick) {
                ++keysBefore;
                continue;
            }
            QVERIFY2(keysBefore <= lightTickScheduler::kMostRides, qPrintable(QString::number(keysBefore)));
            keysBefore = 0;
        }
        QCOMPARE(keysBefore, 0); // and only in the paint tick's wakes
        // With no other tick left the riding one rests.
        QVERIFY(!ticks.isWaking());
    }

    void stalledThreadGetsAFewRidesAtMost()
    {
        lightTickScheduler ticks;
        int key = 0, paint = 0;
        countKeyAndPaint(ticks, 8, 30, key, paint);
        ticks.setRiding(lightTickScheduler::KeyTick, true);
        ticks.start(lightTickScheduler::KeyTick);
        ticks.start(lightTickScheduler::PaintTick);
        stallTheThread();
        QCoreApplication::processEvents();
        QCOMPARE(paint, 1);
        QCOMPARE(key, lightTickScheduler::kMostRides);
        QCOMPARE(ticks.runCount(lightTickScheduler::KeyTick), qint64(lightTickScheduler::kMostRides));
        QCOMPARE(ticks.runCount(lightTickScheduler::PaintTick), qint64(1));
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestLightTickScheduler)
#include "tst_lighttickscheduler.moc"
