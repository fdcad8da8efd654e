// The online update's worker thread: a job stuck where no stop reaches it
// (here: opening a FIFO that nobody writes, as the TLS library would open
// a FIFO named as its certificate file) does not hold up the worker's end.
// The stop returns after its limit, the job's end is never reported, and
// the thread, once let go, ends without touching the worker that is gone.

#include "TestSupport.h"

#include "appUpdate/DUpdateWorker.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

class TestUpdateWorker : public QObject
{
    Q_OBJECT

private slots:
    void stuckJobIsLeftBehind_data()
    {
        QTest::addColumn<bool>("destroyed"); // the worker's destructor stops it (quitting)
        QTest::newRow("stopped with a limit") << false;
        QTest::newRow("worker destroyed") << true;
    }

    void stuckJobIsLeftBehind()
    {
        QFETCH(bool, destroyed);
        QTemporaryDir dir;
        const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("fifo")));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);

        auto jobEnded = std::make_shared<std::atomic<bool>>(false);
        auto relayed = std::make_shared<std::atomic<int>>(0);
        bool stopAsked = false;
        bool doneRan = false;
        auto worker = std::make_unique<DUpdateWorker>();
        const auto relay = worker->relay();
        QVERIFY(worker->start(
            [fifo, jobEnded, relayed, relay] {
                const int fd = ::open(fifo.constData(), O_RDONLY); // no writer: blocks
                if (fd >= 0)
                    ::close(fd);
                relay([relayed] { ++*relayed; });
                *jobEnded = true;
            },
            [&doneRan] { doneRan = true; }, [&stopAsked] { stopAsked = true; }));
        // A writer lets a thread stuck opening the FIFO go on.
        const auto letGo = [&] {
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            return jobEnded->load();
        };
        // Whatever happens below, the thread is let go before the FIFO goes.
        auto release = qScopeGuard([&] {
            if (!QTest::qWaitFor(letGo, TavrinTest::scaledMs(30000)))
                qWarning("the stuck job did not end");
        });

        if (destroyed) {
            worker.reset(); // returns although the job cannot end
        } else {
            QVERIFY(!worker->stopAndWait(100));
            QVERIFY(!worker->isRunning());
        }
        QVERIFY(stopAsked);
        QVERIFY(!*jobEnded);
        worker.reset();

        // Let the job go: it ends, and nothing of it reaches the worker.
        release.dismiss();
        QTRY_VERIFY_WITH_TIMEOUT(letGo(), TavrinTest::scaledMs(30000));
        QCoreApplication::processEvents();
        QCOMPARE(relayed->load(), 0);
        QVERIFY(!doneRan);
    }

    // A job that ends reports its end on the worker's thread, after what it
    // relayed.
    void endingJobReportsAfterItsRelays()
    {
        DUpdateWorker worker;
        QStringList seen;
        const auto relay = worker.relay();
        QVERIFY(worker.start([relay, &seen] { relay([&seen] { seen << QStringLiteral("relayed"); }); },
                             [&seen] { seen << QStringLiteral("done"); }));
        QVERIFY(!worker.start([] {}, [] {}));
        QTRY_COMPARE_WITH_TIMEOUT(seen, (QStringList{"relayed", "done"}), TavrinTest::scaledMs(30000));
        QVERIFY(!worker.isRunning());
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestUpdateWorker)
#include "tst_updateworker.moc"
