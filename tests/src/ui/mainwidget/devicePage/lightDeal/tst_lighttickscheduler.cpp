// The engine's tick scheduler: ticks that fall due together run in one
// wake in their order, and a stalled thread gets one tick of each kind when
// it comes back, not the ticks it missed.

#include "TestSupport.h"

#include "ui/mainwidget/devicePage/lightDeal/lightTickScheduler.h"

#include <QElapsedTimer>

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
        // The thread is busy for 300 ms (a stall, not a wait for a result).
        QElapsedTimer stall;
        stall.start();
        while (stall.elapsed() < 300) {
        }
        QCoreApplication::processEvents();
        QCOMPARE(ran, (QList<int>{lightTickScheduler::KeyTick, lightTickScheduler::PaintTick,
                                  lightTickScheduler::SendTick}));
    }

    void stoppedTicksDoNotRun()
    {
        lightTickScheduler ticks;
        int key = 0, paint = 0;
        ticks.setInterval(lightTickScheduler::KeyTick, 5);
        ticks.setInterval(lightTickScheduler::PaintTick, 5);
        ticks.setHandler(lightTickScheduler::KeyTick, [&key] { ++key; });
        ticks.setHandler(lightTickScheduler::PaintTick, [&paint] { ++paint; });
        ticks.start(lightTickScheduler::KeyTick);
        ticks.start(lightTickScheduler::PaintTick);
        ticks.stop(lightTickScheduler::KeyTick);
        QVERIFY(!ticks.isActive(lightTickScheduler::KeyTick));
        QTRY_VERIFY_WITH_TIMEOUT(paint >= 3, 10000);
        QCOMPARE(key, 0);
        // stopped and started again at once: it runs
        ticks.stop(lightTickScheduler::PaintTick);
        ticks.start(lightTickScheduler::PaintTick);
        const int before = paint;
        QTRY_VERIFY_WITH_TIMEOUT(paint > before, 10000);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestLightTickScheduler)
#include "tst_lighttickscheduler.moc"
