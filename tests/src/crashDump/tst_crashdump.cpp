/*
 * Forks a child for each case, lets it die in a chosen way, and has the parent check the wait
 * status and the report found in the dump folder. initTestCase() sets the folder and installs the
 * handler in the parent; a forked child inherits both, so that setup must come first. A data row
 * names the kind of crash, crashNow() carries it out in the child, and section() cuts the report
 * text into the parts that are compared. The crash tests share m_dumpFolder and empty it before
 * they fork, because they find the report by listing that folder.
 */
#include "crashDump/crashDump.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <pthread.h>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// crashNow() switches on these. The thread kinds go on to crashOnThread(), which calls crashNow()
// again with the plain kind or overflows the new thread's own stack.
enum class Crash {
    BadWrite,
    StackOverflow,
    Abort,
    RaiseFpe,
    RaiseBus,
    RaiseIll,
    // The same on a thread the main thread started and waits for.
    ThreadBadWrite,
    ThreadStackOverflow,
    ThreadAbort,
    QtThreadStackOverflow,
    // A bad write on the main thread while another thread blocks signals.
    BadWriteBesideBlockingThread,
};

// Both are volatile so that the compiler must store the result and cannot work out that the
// recursion has no end.
volatile int g_sink = 0;
volatile bool g_deeper = true;

// Overflows the main thread's stack. A call takes at least 4096 bytes, so a stack of 8 MiB is used
// up after about 2000 calls. Writing both ends of the frame makes sure its memory is really
// touched.
int recurse(int depth)
{
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    frame[sizeof(frame) - 1] = frame[0];
    if (!g_deeper)
        return frame[0];
    // The addition after the call leaves work to do on return, so the call cannot be turned into a
    // loop that uses no stack.
    return recurse(depth + 1) + frame[sizeof(frame) - 1];
}

// Small frames for a thread's stack: its guard page is one page, and a
// frame larger than that could step over it.
int recurseSmall(int depth)
{
    // With 256 bytes, about sixteen frames fit in a page of 4096, so some write is bound to land
    // in the guard page.
    volatile char frame[256];
    frame[0] = static_cast<char>(depth);
    frame[sizeof(frame) - 1] = frame[0];
    if (!g_deeper)
        return frame[0];
    return recurseSmall(depth + 1) + frame[sizeof(frame) - 1];
}

// Linux takes thread names of at most 15 characters and refuses longer ones, and the result of the
// naming call is not looked at. These have 12 and 14, and the report must show them in full.
constexpr char kThreadName[] = "crash-thread";
constexpr char kBlockerName[] = "signal-blocker";

// Declared ahead because crashOnThread() and crashNow() call each other.
[[noreturn]] void crashNow(Crash how);

// Runs `how` on a new thread while the main thread waits in join().
[[noreturn]] void crashOnThread(Crash how)
{
    // QThread gives its object name to the system thread as it starts, so the name has to be set
    // before start().
    if (how == Crash::QtThreadStackOverflow) {
        QThread *thread = QThread::create([] { g_sink = recurseSmall(0); });
        thread->setObjectName(QString::fromLatin1(kThreadName));
        thread->start();
        thread->wait();
    } else {
        std::thread thread([how] {
            ::pthread_setname_np(::pthread_self(), kThreadName);
            // crashNow() does not return, so no case runs into the next. The default takes
            // ThreadStackOverflow.
            switch (how) {
            case Crash::ThreadBadWrite:
                crashNow(Crash::BadWrite);
            case Crash::ThreadAbort:
                crashNow(Crash::Abort);
            default:
                g_sink = recurseSmall(0);
            }
        });
        // The main thread stays here while the other one crashes; the test later looks for it
        // among the report's other threads.
        thread.join();
    }
    ::_exit(0);
}

// A branch that outlives its signal ends in _exit(0), which the parent sees as a normal exit and
// counts as a failure. _exit() also skips the exit handlers and the buffered output that the child
// copied from the parent.
[[noreturn]] void crashNow(Crash how)
{
    switch (how) {
    // The thread refers to `blocking` on this stack frame, and it is never joined. That works
    // because the crash below does not return: neither variable is destroyed, and the destructor
    // of a running std::thread, which would abort the process, is not reached.
    case Crash::BadWriteBesideBlockingThread: {
        std::atomic<bool> blocking{false};
        std::thread blocker([&blocking] {
            ::pthread_setname_np(::pthread_self(), kBlockerName);
            sigset_t all;
            sigfillset(&all);
            ::pthread_sigmask(SIG_BLOCK, &all, nullptr);
            // Set only after the mask is in place, so whoever sees true knows that the signals are
            // blocked.
            blocking = true;
            for (;;)
                ::pause();
        });
        // Without this wait the crash could come first, and the handler would find a thread that
        // still takes signals.
        while (!blocking)
            std::this_thread::yield();
        crashNow(Crash::BadWrite);
    }
    case Crash::ThreadBadWrite:
    case Crash::ThreadStackOverflow:
    case Crash::ThreadAbort:
    case Crash::QtThreadStackOverflow:
        crashOnThread(how);
    case Crash::BadWrite: {
        // The page is mapped but allows no access, so the write raises SIGSEGV at a real address
        // instead of a null one. The volatile store cannot be dropped by the compiler.
        void *page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        *static_cast<volatile int *>(page) = 1;
        break;
    }
    case Crash::StackOverflow:
        g_sink = recurse(0);
        break;
    case Crash::Abort:
        std::abort();
    case Crash::RaiseFpe:
        ::raise(SIGFPE);
        break;
    case Crash::RaiseBus:
        ::raise(SIGBUS);
        break;
    case Crash::RaiseIll:
        ::raise(SIGILL);
        break;
    }
    ::_exit(0);
}

// The lines of a report's section "<name>:", up to the next section.
QString section(const QString &report, const QString &name)
{
    // In the order the report has them: a section is taken to end where the next name in this list
    // starts. A new section in the report needs its place here too.
    static const QStringList kSections = {
        QStringLiteral("registers"),  QStringLiteral("stack words from the stack pointer up"),
        QStringLiteral("backtrace"),  QStringLiteral("other threads"),
        QStringLiteral("memory map"),
    };
    const QString header = QLatin1Char('\n') + name + QStringLiteral(":\n");
    const int start = report.indexOf(header);
    // A missing section and an empty one both give an empty string, so a caller cannot tell them
    // apart.
    if (start < 0)
        return QString();
    const int from = start + header.size();
    int end = report.indexOf(QStringLiteral("end of report\n"), from);
    // An unknown name gives 0 and the last name gives the list's size; both skip the search and
    // keep the end found above.
    const int next = kSections.indexOf(name) + 1;
    if (next > 0 && next < kSections.size()) {
        // The search starts one character back because the newline that ends this header may also
        // begin the next one. With "\nother threads:\nmemory map:\n" the header has 16 characters,
        // so `from` is 16; the next header is found at 15, the end becomes 16, and the section is
        // empty.
        const int nextStart = report.indexOf(QLatin1Char('\n') + kSections.at(next) + QStringLiteral(":\n"), from - 1);
        if (nextStart >= 0)
            end = nextStart + 1;
    }
    return report.mid(from, end - from);
}

// Asks a separate tool, so that the program's own reading of its build id is not compared with
// itself. The result is empty if readelf does not start, takes over 30 seconds or prints no id.
QString buildIdFromReadelf(const QString &file)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-n"), file});
    if (!readelf.waitForFinished(30000))
        return QString();
    const QRegularExpression id(QStringLiteral("Build ID: ([0-9a-f]+)"));
    return id.match(QString::fromLatin1(readelf.readAllStandardOutput())).captured(1);
}

} // namespace

Q_DECLARE_METATYPE(Crash)

class TestCrashDump : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void crashingChildLeavesReport_data();
    void crashingChildLeavesReport();
    void linksInTheDumpFolderAreNotFollowed_data();
    void linksInTheDumpFolderAreNotFollowed();

private:
    // Set once in initTestCase() and the same for all tests, since the handler is told about it
    // only there.
    QString m_dumpFolder;
};

void TestCrashDump::initTestCase()
{
    // The program's own alternate stacks are under test: the sanitizer
    // runtime's (one per thread) would hide a thread without one.
    if (qEnvironmentVariableIsSet("ASAN_OPTIONS"))
        QVERIFY(qEnvironmentVariable("ASAN_OPTIONS").contains(QLatin1String("use_sigaltstack=0")));
    // A folder that does not exist yet: the handler makes it.
    m_dumpFolder = TavrinTest::testHome() + QStringLiteral("/appdata/dump");
    QVERIFY(!QFileInfo::exists(m_dumpFolder));
    QVERIFY(setCrashDumpFolder(m_dumpFolder));
    QVERIFY(installCrashDumpFilter());
    // Checked before the comparison: readelf's answer is empty on failure, and two empty ids would
    // count as equal.
    QVERIFY(!programBuildId().isEmpty());
    QCOMPARE(programBuildId(), buildIdFromReadelf(QCoreApplication::applicationFilePath()));
    QVERIFY(takePendingCrashReport().isEmpty());
}

// The two flags choose what the section on other threads must hold: the waiting main thread, the
// blocking thread, or nothing when both are false. No row sets both.
void TestCrashDump::crashingChildLeavesReport_data()
{
    QTest::addColumn<Crash>("how");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("onSecondThread");
    QTest::addColumn<bool>("blockingThread");

    QTest::newRow("write to a protected page") << Crash::BadWrite << int(SIGSEGV) << false << false;
    QTest::newRow("stack overflow") << Crash::StackOverflow << int(SIGSEGV) << false << false;
    QTest::newRow("abort") << Crash::Abort << int(SIGABRT) << false << false;
    QTest::newRow("floating point exception") << Crash::RaiseFpe << int(SIGFPE) << false << false;
    QTest::newRow("bus error") << Crash::RaiseBus << int(SIGBUS) << false << false;
    QTest::newRow("illegal instruction") << Crash::RaiseIll << int(SIGILL) << false << false;
    QTest::newRow("second thread: write to a protected page") << Crash::ThreadBadWrite << int(SIGSEGV) << true << false;
    QTest::newRow("second thread: stack overflow") << Crash::ThreadStackOverflow << int(SIGSEGV) << true << false;
    QTest::newRow("second thread: abort") << Crash::ThreadAbort << int(SIGABRT) << true << false;
    QTest::newRow("Qt thread: stack overflow") << Crash::QtThreadStackOverflow << int(SIGSEGV) << true << false;
    QTest::newRow("another thread blocks signals")
        << Crash::BadWriteBesideBlockingThread << int(SIGSEGV) << false << true;
}

void TestCrashDump::crashingChildLeavesReport()
{
    QFETCH(Crash, how);
    QFETCH(int, signal);
    QFETCH(bool, onSecondThread);
    QFETCH(bool, blockingThread);

    QDir(m_dumpFolder).removeRecursively();
    // The report's name has whole seconds only. A crash at 05.9 is stamped 05, which would lie
    // before a start taken at 05.8; the two seconds on either side allow for that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Keeps these intended crashes from leaving core files.
        struct rlimit noCore = {0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        // Does not return, so the child never runs the checks below, which belong to the parent.
        crashNow(how);
    }
    int status = 0;
    // Once the child has been waited for, its report is as complete as it will get.
    QCOMPARE(::waitpid(child, &status, 0), child);
    const QDateTime after = QDateTime::currentDateTime().addSecs(2);

    // It still ends as a crash, of the same signal.
    QVERIFY2(WIFSIGNALED(status), qPrintable(QStringLiteral("status %1").arg(status)));
    // The handler must pass the signal on after writing its report, or a parent or the shell would
    // not learn how the program ended.
    QCOMPARE(WTERMSIG(status), signal);

    const QStringList reports = QDir(m_dumpFolder).entryList({QStringLiteral("*.dmp")}, QDir::Files);
    QCOMPARE(reports.size(), 1);
    const QString name = reports.first();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\.dmp$"))
                 .match(name)
                 .hasMatch(),
             qPrintable(name));
    // The time stamp is the first 19 characters: four for the year and three for each of the five
    // fields after it. The rest is the ".dmp" ending.
    const QDateTime stamp = QDateTime::fromString(name.left(19), QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    QVERIFY2(stamp >= before && stamp <= after,
             qPrintable(QStringLiteral("%1 not within %2 .. %3")
                            .arg(name, before.toString(Qt::ISODate), after.toString(Qt::ISODate))));

    const QString path = QDir(m_dumpFolder).filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString report = QString::fromUtf8(file.readAll());
    QVERIFY(report.startsWith(QStringLiteral("Tavrin crash report\n")));
    // The space after the number ends it, so 6 does not match a line that says 60.
    QVERIFY2(report.contains(QStringLiteral("\nsignal: %1 ").arg(signal)), qPrintable(report.left(400)));
    QVERIFY(report.contains(QStringLiteral("\nprocess: %1\n").arg(child)));
    QVERIFY(report.contains(QStringLiteral("\nbuild id: %1\n").arg(programBuildId())));
    QVERIFY2(report.contains(QRegularExpression(QStringLiteral("\nsystem: Linux \\S+ .+\n"))),
             qPrintable(report.left(600)));
    QVERIFY(report.contains(QStringLiteral("\nexecutable: %1\n").arg(QCoreApplication::applicationFilePath())));

    // The crashed thread: which one, and the handler ran on the thread's
    // alternate stack (after an overflow there is no other).
    const QRegularExpressionMatch thread =
        QRegularExpression(QStringLiteral("\nthread: (\\d+)\nthread name: ([^\n]*)\n")).match(report);
    QVERIFY2(thread.hasMatch(), qPrintable(report.left(600)));
    // On Linux the main thread's id equals the process id, so an id other than the child's means a
    // second thread.
    QCOMPARE(thread.captured(1) != QString::number(child), onSecondThread);
    if (onSecondThread)
        QCOMPARE(thread.captured(2), QString::fromLatin1(kThreadName));
    QVERIFY2(report.contains(QStringLiteral("\nalternate signal stack: in use\n")), qPrintable(report.left(600)));

    // Its registers and the words at its stack pointer.
    const QString registers = section(report, QStringLiteral("registers"));
#if defined(__x86_64__)
    // The stack pointer's name depends on the processor; a further architecture needs its own
    // `pointer` here. MultilineOption lets ^ and $ match at each line of the section.
    const QRegularExpression pointer(QStringLiteral("^  rsp (0x[0-9a-f]{16})$"), QRegularExpression::MultilineOption);
    QVERIFY2(registers.contains(
                 QRegularExpression(QStringLiteral("^  rip 0x[0-9a-f]{16}$"), QRegularExpression::MultilineOption)),
             qPrintable(registers));
#elif defined(__aarch64__)
    const QRegularExpression pointer(QStringLiteral("^  sp (0x[0-9a-f]{16})$"), QRegularExpression::MultilineOption);
#endif
    const QString stackPointer = pointer.match(registers).captured(1);
    QVERIFY2(!stackPointer.isEmpty(), qPrintable(registers));
    const QStringList words = section(report, QStringLiteral("stack words from the stack pointer up"))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!words.isEmpty());
    // The first line starts at the stack pointer, readable or not.
    QVERIFY2(words.first().startsWith(QStringLiteral("  ") + stackPointer), qPrintable(words.first()));
    // A line is either one address with its word or a range that could not be read. The second
    // form matters after an overflow, when the stack pointer may lie where nothing can be read.
    for (const QString &word : words)
        QVERIFY2(
            QRegularExpression(QStringLiteral("^  0x[0-9a-f]{16}(: 0x[0-9a-f]{16}| to 0x[0-9a-f]{16}: unreadable)$"))
                .match(word)
                .hasMatch(),
            qPrintable(word));

    const QStringList frames =
        section(report, QStringLiteral("backtrace")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(frames.size() >= 3, qPrintable(frames.join(QLatin1Char('\n'))));
    for (const QString &frame : frames)
        QVERIFY2(frame.contains(QStringLiteral("[0x")), qPrintable(frame));

    // The other threads: the main thread, waiting for the crashed one,
    // says where it waits.
    const QString others = section(report, QStringLiteral("other threads"));
    if (onSecondThread) {
        // The space after the id keeps 123 from matching thread 1234.
        const int mainThread = others.indexOf(QStringLiteral("thread %1 ").arg(child));
        QVERIFY2(mainThread >= 0, qPrintable(others));
        const QStringList lines = others.mid(mainThread).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The fifth line is read below. The first is the thread's heading, the second is indented
        // and holds an address, and the fifth must already be a frame of the backtrace.
        QVERIFY2(lines.size() >= 5, qPrintable(others));
        QVERIFY2(lines.at(1).startsWith(QLatin1String("  ")) && lines.at(1).contains(QLatin1String(" 0x")),
                 qPrintable(others));
        QVERIFY2(lines.at(4).contains(QStringLiteral("[0x")), qPrintable(others));
    } else if (blockingThread) {
        // Named, and left alone.
        QVERIFY2(QRegularExpression(QStringLiteral("^thread \\d+ %1:\n  not read: the thread blocks signals\n$")
                                        .arg(QLatin1String(kBlockerName)))
                     .match(others)
                     .hasMatch(),
                 qPrintable(others));
    } else {
        // fork() copies only the calling thread, so threads of the test program itself cannot turn
        // up here.
        QVERIFY2(others.isEmpty(), qPrintable(others));
    }
    QVERIFY(!section(report, QStringLiteral("memory map")).isEmpty());
    // The closing line shows that the handler got through the whole report and did not crash again
    // on the way.
    QVERIFY(report.endsWith(QStringLiteral("end of report\n")));

    // The next start learns about it once.
    QCOMPARE(takePendingCrashReport(), path);
    QVERIFY(takePendingCrashReport().isEmpty());
    QVERIFY(QFile::exists(path));
}

// The report's name is known to the second: links planted under every name
// of the next minutes, and under the note for the next start. The report
// and the note take the place of their links, and what the links point at
// stays as it was (a file that did not exist is not made).
void TestCrashDump::linksInTheDumpFolderAreNotFollowed_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("links to a file") << true;
    QTest::newRow("links to nothing") << false;
}

void TestCrashDump::linksInTheDumpFolderAreNotFollowed()
{
    QFETCH(bool, targetExists);
    QDir(m_dumpFolder).removeRecursively();
    QVERIFY(QDir().mkpath(m_dumpFolder));
    const QString target = TavrinTest::testHome() + QStringLiteral("/elsewhere.txt");
    const QByteArray before = targetExists ? QByteArray("the user's own file\n") : QByteArray();
    QVERIFY(TavrinTest::setLinkTarget(target, before));
    // Names start two seconds back and cover 600 seconds. At 12:00:00 the links run from 11:59:58
    // to 12:09:57, and the child has to crash within that time for its report to meet a link.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-2);
    constexpr int kSeconds = 600;
    for (int s = 0; s < kSeconds; ++s) {
        const QString name = start.addSecs(s).toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) + QStringLiteral(".dmp");
        QVERIFY(TavrinTest::plantLink(QDir(m_dumpFolder).filePath(name), target));
    }
    const QString note = m_dumpFolder + QStringLiteral("/crash-pending");
    QVERIFY(TavrinTest::plantLink(note, target));

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        struct rlimit noCore = {0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        crashNow(Crash::BadWrite);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));

    QVERIFY(TavrinTest::linkTargetUnchanged(target, before));
    // One report, a file of its own in a link's place.
    QStringList reports;
    // QDir::System is needed for links to nothing, which QDir::Files alone leaves out.
    for (const QFileInfo &info :
         QDir(m_dumpFolder).entryInfoList({QStringLiteral("*.dmp")}, QDir::Files | QDir::System)) {
        if (!info.isSymLink())
            reports << info.filePath();
    }
    QCOMPARE(reports.size(), 1);
    QVERIFY(QFileInfo(reports.first()).isFile());
    // The number is unchanged: 599 links and one file. A larger one would mean that the report was
    // written beside the links under another name.
    QCOMPARE(QDir(m_dumpFolder).entryList({QStringLiteral("*.dmp")}, QDir::Files | QDir::System).size(), kSeconds);
    QFile report(reports.first());
    QVERIFY(report.open(QIODevice::ReadOnly));
    QVERIFY(report.readAll().startsWith("Tavrin crash report\n"));
    // The link must be gone here too, and the next line shows that the note in its place can be
    // read.
    QVERIFY(!QFileInfo(note).isSymLink());
    QCOMPARE(takePendingCrashReport(), reports.first());
}

TAVRIN_TEST_GUILESS_MAIN(TestCrashDump)
#include "tst_crashdump.moc"
