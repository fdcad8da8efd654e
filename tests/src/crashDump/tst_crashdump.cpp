#include "crashDump/crashDump.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>
#include <cstdlib>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Crash { BadWrite, StackOverflow, Abort, RaiseFpe, RaiseBus, RaiseIll };

volatile int g_sink = 0;
volatile bool g_deeper = true;

int recurse(int depth)
{
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    frame[sizeof(frame) - 1] = frame[0];
    if (!g_deeper)
        return frame[0];
    return recurse(depth + 1) + frame[sizeof(frame) - 1];
}

[[noreturn]] void crashNow(Crash how)
{
    switch (how) {
    case Crash::BadWrite: {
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

private:
    QString m_dumpFolder;
};

void TestCrashDump::initTestCase()
{
    // A folder that does not exist yet: the handler makes it.
    m_dumpFolder = TavrinTest::testHome() + QStringLiteral("/appdata/dump");
    QVERIFY(!QFileInfo::exists(m_dumpFolder));
    QVERIFY(setCrashDumpFolder(m_dumpFolder));
    QVERIFY(installCrashDumpFilter());
    QVERIFY(!programBuildId().isEmpty());
    QCOMPARE(programBuildId(), buildIdFromReadelf(QCoreApplication::applicationFilePath()));
    QVERIFY(takePendingCrashReport().isEmpty());
}

void TestCrashDump::crashingChildLeavesReport_data()
{
    QTest::addColumn<Crash>("how");
    QTest::addColumn<int>("signal");

    QTest::newRow("write to a protected page") << Crash::BadWrite << int(SIGSEGV);
    QTest::newRow("stack overflow") << Crash::StackOverflow << int(SIGSEGV);
    QTest::newRow("abort") << Crash::Abort << int(SIGABRT);
    QTest::newRow("floating point exception") << Crash::RaiseFpe << int(SIGFPE);
    QTest::newRow("bus error") << Crash::RaiseBus << int(SIGBUS);
    QTest::newRow("illegal instruction") << Crash::RaiseIll << int(SIGILL);
}

void TestCrashDump::crashingChildLeavesReport()
{
    QFETCH(Crash, how);
    QFETCH(int, signal);

    QDir(m_dumpFolder).removeRecursively();
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        struct rlimit noCore = {0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        crashNow(how);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    const QDateTime after = QDateTime::currentDateTime().addSecs(2);

    // It still ends as a crash, of the same signal.
    QVERIFY2(WIFSIGNALED(status), qPrintable(QStringLiteral("status %1").arg(status)));
    QCOMPARE(WTERMSIG(status), signal);

    const QStringList reports = QDir(m_dumpFolder).entryList({QStringLiteral("*.dmp")}, QDir::Files);
    QCOMPARE(reports.size(), 1);
    const QString name = reports.first();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\.dmp$"))
                 .match(name)
                 .hasMatch(),
             qPrintable(name));
    const QDateTime stamp = QDateTime::fromString(name.left(19), QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    QVERIFY2(stamp >= before && stamp <= after,
             qPrintable(QStringLiteral("%1 not within %2 .. %3")
                            .arg(name, before.toString(Qt::ISODate), after.toString(Qt::ISODate))));

    const QString path = QDir(m_dumpFolder).filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString report = QString::fromUtf8(file.readAll());
    QVERIFY(report.startsWith(QStringLiteral("Tavrin crash report\n")));
    QVERIFY2(report.contains(QStringLiteral("\nsignal: %1 ").arg(signal)), qPrintable(report.left(400)));
    QVERIFY(report.contains(QStringLiteral("\nprocess: %1\n").arg(child)));
    QVERIFY(report.contains(QStringLiteral("\nbuild id: %1\n").arg(programBuildId())));
    QVERIFY(report.contains(QStringLiteral("\nexecutable: %1\n").arg(QCoreApplication::applicationFilePath())));

    const int traceStart = report.indexOf(QStringLiteral("\nbacktrace:\n"));
    const int mapStart = report.indexOf(QStringLiteral("\nmemory map:\n"));
    QVERIFY(traceStart > 0 && mapStart > traceStart);
    const QStringList frames = report.mid(traceStart + 12, mapStart - traceStart - 12)
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(frames.size() >= 3, qPrintable(frames.join(QLatin1Char('\n'))));
    for (const QString &frame : frames)
        QVERIFY2(frame.contains(QStringLiteral("[0x")), qPrintable(frame));
    QVERIFY(report.endsWith(QStringLiteral("end of report\n")));

    // The next start learns about it once.
    QCOMPARE(takePendingCrashReport(), path);
    QVERIFY(takePendingCrashReport().isEmpty());
    QVERIFY(QFile::exists(path));
}

TAVRIN_TEST_GUILESS_MAIN(TestCrashDump)
#include "tst_crashdump.moc"
