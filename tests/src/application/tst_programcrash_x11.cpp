// The real program crashed by a real SIGSEGV on one of its threads other
// than the main one: one the program starts, and one that Qt's X11 platform
// starts inside its own library; and one of its own threads overflowing its
// stack. Each leaves a report that names the thread and says the handler ran
// on the thread's alternate signal stack, with the main thread's stack
// beside it, and the next start says that it crashed.

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(TAVRIN_APP_DIR "/tavrin");

// The id of the program's thread named `name`, or 0.
long threadNamed(qint64 pid, const QString &name)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid) + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly) && QString::fromLocal8Bit(comm.readAll()).trimmed() == name)
            return tid.toLong();
    }
    return 0;
}

QProcessEnvironment programEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("TAVRIN_SIMULATED_KEYBOARD"), QStringLiteral("off"));
    // The program's own alternate stacks, not the sanitizer runtime's.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":use_sigaltstack=0"));
    return env;
}

// The program with the library that makes its thread `threadName` overflow
// its stack at its first socket() call.
QProcessEnvironment overflowEnvironment(const QString &threadName)
{
    QProcessEnvironment env = programEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TAVRIN_THREAD_OVERFLOW_PRELOAD));
    env.insert(QStringLiteral("TAVRIN_TEST_OVERFLOW_THREAD"), threadName);
    // A sanitizer build wants its runtime first among the loaded libraries;
    // the preloaded one comes before it and intercepts nothing it intercepts.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    return env;
}

void killIfRunning(QProcess &program)
{
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(TavrinTest::scaledMs(10000));
    }
}

} // namespace

class TestProgramCrashX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void crashOnAnotherThread_data();
    void crashOnAnotherThread();
    void stackOverflowOnAnotherThread();

private:
    // The program ended by SIGSEGV, with one report in the dump folder: its
    // path in `path`.
    void crashedWithReport(QProcess &program, QString *path, QString *report);
    // The report names the crashed thread, the handler ran on its alternate
    // stack, and the main thread's stack is there too.
    void checkThreadReport(const QString &report, qint64 pid, long tid, const QString &threadName);
    // The next start says that the program crashed, with the report.
    void nextStartTellsOfReport(const QString &path);
};

void TestProgramCrashX11::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server");
    QVERIFY(QFile::exists(kProgram));
    const QString runtime = TavrinTest::testHome() + QStringLiteral("/run");
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // The crashes leave their reports, not core files.
    struct rlimit noCore = {0, 0};
    QCOMPARE(::setrlimit(RLIMIT_CORE, &noCore), 0);
}

void TestProgramCrashX11::crashOnAnotherThread_data()
{
    QTest::addColumn<QString>("threadName");
    // The internet-state poll, a QThread of the program's data manager.
    QTest::newRow("a thread of the program") << "internetPoll";
    // The X11 platform plugin's event reader, started inside Qt.
    QTest::newRow("a thread of a library") << "QXcbEventQueue";
}

void TestProgramCrashX11::crashOnAnotherThread()
{
    QFETCH(QString, threadName);
    QDir(TavrinTest::programDataFolder()).removeRecursively();

    QProcess program;
    const auto cleanup = qScopeGuard([&program] { killIfRunning(program); });
    program.setProcessEnvironment(programEnvironment());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(kProgram, {});
    QVERIFY(program.waitForStarted(TavrinTest::scaledMs(30000)));
    QTRY_VERIFY2_WITH_TIMEOUT(TavrinTest::programLogText().contains(QLatin1String("Start-up: first frame")),
                              qPrintable(QString::fromLocal8Bit(program.readAll()) + TavrinTest::programLogText()),
                              TavrinTest::scaledMs(30000));
    const qint64 pid = program.processId();
    long tid = 0;
    QTRY_VERIFY_WITH_TIMEOUT((tid = threadNamed(pid, threadName)) != 0, TavrinTest::scaledMs(30000));
    QVERIFY(tid != pid);

    // A real signal, delivered to that thread alone.
    QCOMPARE(::syscall(SYS_tgkill, long(pid), tid, SIGSEGV), 0L);
    QString path;
    QString report;
    crashedWithReport(program, &path, &report);
    if (QTest::currentTestFailed())
        return;
    checkThreadReport(report, pid, tid, threadName);
    if (QTest::currentTestFailed())
        return;
    nextStartTellsOfReport(path);
}

void TestProgramCrashX11::stackOverflowOnAnotherThread()
{
    // The internet-state poll, a QThread of the program's data manager,
    // opens its route-change socket as it starts: there its stack runs out.
    const QString threadName = QStringLiteral("internetPoll");
    QDir(TavrinTest::programDataFolder()).removeRecursively();

    QProcess program;
    const auto cleanup = qScopeGuard([&program] { killIfRunning(program); });
    program.setProcessEnvironment(overflowEnvironment(threadName));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(kProgram, {});
    QVERIFY(program.waitForStarted(TavrinTest::scaledMs(30000)));
    const qint64 pid = program.processId();
    QString path;
    QString report;
    crashedWithReport(program, &path, &report);
    if (QTest::currentTestFailed())
        return;
    const QRegularExpressionMatch thread =
        QRegularExpression(QStringLiteral("\nthread: (\\d+)\nthread name: internetPoll\n")).match(report);
    QVERIFY2(thread.hasMatch(), qPrintable(report.left(800)));
    const long tid = thread.captured(1).toLong();
    QVERIFY(tid != pid);
    checkThreadReport(report, pid, tid, threadName);
    if (QTest::currentTestFailed())
        return;

    // A fault of the stack running out: at the stack pointer, whose words
    // cannot be read, inside the recursion of the preloaded library.
    QVERIFY2(report.contains(QStringLiteral("\nsignal: 11 "))
                 && !report.contains(QStringLiteral("\nsent by process: ")),
             qPrintable(report.left(800)));
    const quint64 fault = QRegularExpression(QStringLiteral("\nfault address: 0x([0-9a-f]+)\n"))
                              .match(report)
                              .captured(1)
                              .toULongLong(nullptr, 16);
#if defined(__x86_64__)
    const QString pointerName = QStringLiteral("rsp");
#elif defined(__aarch64__)
    const QString pointerName = QStringLiteral("sp");
#endif
    const quint64 stackPointer = QRegularExpression(QStringLiteral("\n  %1 0x([0-9a-f]{16})\n").arg(pointerName))
                                     .match(report)
                                     .captured(1)
                                     .toULongLong(nullptr, 16);
    QVERIFY2(fault != 0 && stackPointer != 0 && fault + 4096 >= stackPointer && fault <= stackPointer + 4096,
             qPrintable(report.left(1600)));
    const int words = report.indexOf(QStringLiteral("\nstack words from the stack pointer up:\n"));
    QVERIFY2(words > 0 && report.indexOf(QStringLiteral(": unreadable\n"), words) > words,
             qPrintable(report.mid(words, 400)));
    const int backtrace = report.indexOf(QStringLiteral("\nbacktrace:\n"));
    const QString preloaded = QFileInfo(QStringLiteral(TAVRIN_THREAD_OVERFLOW_PRELOAD)).fileName();
    QVERIFY2(backtrace > 0 && report.indexOf(preloaded, backtrace) > backtrace,
             qPrintable(report.mid(backtrace, 1200)));

    nextStartTellsOfReport(path);
}

void TestProgramCrashX11::crashedWithReport(QProcess &program, QString *path, QString *report)
{
    QVERIFY2(program.waitForFinished(TavrinTest::scaledMs(120000)),
             qPrintable(QString::fromLocal8Bit(program.readAll()) + TavrinTest::programLogText()));
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(program.exitCode(), int(SIGSEGV));
    const QString dumpFolder = TavrinTest::programDataFolder() + QStringLiteral("/dump");
    const QStringList reports = QDir(dumpFolder).entryList({QStringLiteral("*.dmp")}, QDir::Files);
    QCOMPARE(reports.size(), 1);
    *path = QDir(dumpFolder).filePath(reports.first());
    QFile file(*path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    *report = QString::fromUtf8(file.readAll());
    QVERIFY(report->endsWith(QStringLiteral("end of report\n")));
}

void TestProgramCrashX11::checkThreadReport(const QString &report, qint64 pid, long tid, const QString &threadName)
{
    QVERIFY2(
        report.contains(
            QStringLiteral("\nthread: %1\nthread name: %2\nalternate signal stack: in use\n").arg(tid).arg(threadName)),
        qPrintable(report.left(800)));
    // The main thread's stack too: its registers and return addresses.
    const int others = report.indexOf(QStringLiteral("\nother threads:\n"));
    const int mainThread = report.indexOf(QStringLiteral("\nthread %1 tavrin:\n").arg(pid), others);
    QVERIFY2(others > 0 && mainThread > others, qPrintable(report.mid(others, 2000)));
    const QStringList lines = report.mid(mainThread + 1).split(QLatin1Char('\n'));
    QVERIFY2(lines.size() > 5 && lines.at(1).startsWith(QLatin1String("  "))
                 && lines.at(4).contains(QLatin1String("[0x")),
             qPrintable(report.mid(mainThread, 1000)));
}

void TestProgramCrashX11::nextStartTellsOfReport(const QString &path)
{
    const QString dumpFolder = TavrinTest::programDataFolder() + QStringLiteral("/dump");
    // The next start says so (and shows the notice), once.
    QDir(TavrinTest::programDataFolder() + QStringLiteral("/logDir")).removeRecursively();
    QProcess next;
    const auto cleanupNext = qScopeGuard([&next] { killIfRunning(next); });
    next.setProcessEnvironment(programEnvironment());
    next.setProcessChannelMode(QProcess::MergedChannels);
    next.start(kProgram, {});
    QVERIFY(next.waitForStarted(TavrinTest::scaledMs(30000)));
    QTRY_VERIFY2_WITH_TIMEOUT(
        TavrinTest::programLogText().contains(QLatin1String("The program crashed last time; report:"))
            && TavrinTest::programLogText().contains(path),
        qPrintable(TavrinTest::programLogText()), TavrinTest::scaledMs(30000));
    QVERIFY(!QFile::exists(dumpFolder + QStringLiteral("/crash-pending")));
    next.terminate();
    QVERIFY(next.waitForFinished(TavrinTest::scaledMs(60000)));
}

TAVRIN_TEST_GUILESS_MAIN(TestProgramCrashX11)
#include "tst_programcrash_x11.moc"
