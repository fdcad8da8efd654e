/*
 * Sends the process a real SIGTERM, SIGINT or SIGHUP, one per data row, and checks that the
 * watcher ends a nested dialog loop and the main loop with exit code 0.
 */
#include "systemSignals/TerminationSignalWatcher.h"
#include "TestSupport.h"

#include <QDialog>
#include <QTimer>

#include <csignal>

#include <unistd.h>

class TestTerminationSignal : public QObject
{
    Q_OBJECT

private slots:
    void signalEndsLoopsEvenUnderModalDialog_data();
    void signalEndsLoopsEvenUnderModalDialog();
};

void TestTerminationSignal::signalEndsLoopsEvenUnderModalDialog_data()
{
    QTest::addColumn<int>("sig");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestTerminationSignal::signalEndsLoopsEvenUnderModalDialog()
{
    QFETCH(int, sig);

    TerminationSignalWatcher watcher;
    // Must precede the kill below: the default action of these signals would end the test process.
    QVERIFY(watcher.install());
    QSignalSpy requested(&watcher, &TerminationSignalWatcher::terminationRequested);

    // The program's situation: the main loop runs a modal dialog when the
    // signal comes. Both loops must end.
    bool dialogReturned = false;
    QTimer::singleShot(0, qApp, [&] {
        QDialog dialog;
        dialog.setModal(true);
        // Queued before exec() blocks, so the signal is raised from inside the dialog's own loop,
        // nested in the main one.
        QTimer::singleShot(0, &dialog, [sig] { ::kill(::getpid(), sig); });
        dialog.exec();
        dialogReturned = true;
    });
    const int result = QCoreApplication::exec();

    QCOMPARE(result, 0);
    QVERIFY(dialogReturned);
    QCOMPARE(requested.count(), 1);
    // The signal's first argument carries the number of the caught signal.
    QCOMPARE(requested.first().first().toInt(), sig);
}

TAVRIN_TEST_MAIN(TestTerminationSignal)
#include "tst_terminationsignal.moc"
