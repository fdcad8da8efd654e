// The daily log: line format, which messages are written, retention by age,
// concurrent writers, and what is planted in the place of a day's file
// (never written through).

#include "TestFiles.h"
#include "TestSupport.h"
#include "logCollect/log_out.h"
#include "drovikSdkXml.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the process writes to its standard error output while it lives.
class StderrCapture
{
public:
    // Points descriptor 2 at the temporary file and keeps a duplicate of the old one. Flushing
    // first sends text still buffered to the old destination, so it is not taken for captured
    // output.
    StderrCapture()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    // The flush must come before descriptor 2 is switched back, or captured text still buffered
    // would go to the real error output. The temporary file is a member and outlives this body, so
    // it is still open here.
    ~StderrCapture()
    {
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    // Can be called while the capture goes on: the file is read by its name, which leaves the
    // write position of descriptor 2 alone.
    QString text()
    {
        std::fflush(stderr);
        return QString::fromLocal8Bit(TavrinTest::readTestFile(m_file.fileName()));
    }

private:
    QTemporaryFile m_file;
    // Duplicate of the original error output, needed to restore it; -1 until the constructor has
    // run.
    int m_saved = -1;
};

} // namespace

class TestLogOut : public QObject
{
    Q_OBJECT

private:
    // The handler that was active before useLog(), normally the one of the test framework.
    QtMessageHandler m_testHandler = nullptr;

    static QString todayFile()
    {
        return logOut::logDirPath() + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
               + QStringLiteral(".log");
    }

    // A missing or unreadable file gives an empty array, so a test that expects text fails on its
    // comparison.
    static QByteArray readToday()
    {
        QFile file(todayFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Calls must alternate with restoreTestHandler(): a second useLog() in a row would store the
    // log's own handler as the one to restore, and the test framework's would be lost.
    void useLog() { m_testHandler = qInstallMessageHandler(logMessageHandler); }
    void restoreTestHandler() { qInstallMessageHandler(m_testHandler); }

private slots:
    // Runs once before the other tests, which rely on the log directory existing.
    void initTestCase()
    {
        initLogDir(QString());
        QCOMPARE(logOut::logDirPath(),
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logDir"));
        QVERIFY(QFileInfo(logOut::logDirPath()).isDir());
    }

    // Runs before each test and each data row, so the exact line counts below start from no file.
    // Removing a link removes the link itself, not its target.
    void init() { QFile::remove(todayFile()); }

    void lineFormat()
    {
        // Month, day, hour, minute and second have one digit each, so the expected "2025-03-07
        // 09:05:01" shows that all of them are padded with zeros.
        const QDateTime at(QDate(2025, 3, 7), QTime(9, 5, 1));
        QCOMPARE(logOut::formatLogLine(QStringLiteral("DDeviceKeyboardLink"), 103, at,
                                       QStringLiteral("Open the device-failed")),
                 QStringLiteral("[Debug]-[flie:DDeviceKeyboardLink    line:103    datetime:2025-03-07 09:05:01]"
                                "--------------------> Open the device-failed"));
    }

    void sourceFileName_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("name");
        // Backslashes must count as separators on every platform, not just where the system uses
        // them.
        QTest::newRow("windows path") << QByteArray("C:\\work\\src\\DDeviceKeyboardLink") << "DDeviceKeyboardLink";
        QTest::newRow("linux path") << QByteArray("/home/u/src/hid/DDeviceKeyboardLink.cpp")
                                    << "DDeviceKeyboardLink.cpp";
        QTest::newRow("relative path") << QByteArray("../src/main.cpp") << "main.cpp";
        // The separator is at position 0, which a search must not mistake for "not found".
        QTest::newRow("leading backslash") << QByteArray("\\a.cpp") << "a.cpp";
        QTest::newRow("bare name") << QByteArray("a.cpp") << "a.cpp";
        QTest::newRow("empty") << QByteArray("") << "";
    }

    void sourceFileName()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, name);
        QCOMPARE(logOut::sourceFileName(path.constData()), name);
    }

    void onlyDebugMessagesWritten()
    {
        useLog();
        // The log line carries the line number of the qDebug() call, so that call must stay
        // directly below this one.
        const int line = __LINE__ + 1;
        qDebug() << "written debug" << 42;
        qInfo() << "info not written";
        qWarning() << "warning not written";
        qCritical() << "critical not written";
        // Put back before any check, so that the framework's own messages do not end up in the
        // log.
        restoreTestHandler();

        const QByteArray text = readToday();
        QVERIFY(text.endsWith("\r\n"));
        const QList<QByteArray> lines = text.split('\n');
        QCOMPARE(lines.size(), 2); // one line and what follows its end
        // Splitting at the line feed leaves the carriage return on the line, hence the \r before
        // the end of the pattern. QDebug puts the space between the text and 42.
        const QRegularExpression re(QStringLiteral(
            "^\\[Debug\\]-\\[flie:tst_log_out\\.cpp    line:%1    datetime:\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\]"
            "--------------------> written debug 42\\r$").arg(line));
        QVERIFY2(re.match(QString::fromUtf8(lines.at(0))).hasMatch(), lines.at(0).constData());
    }

    // The SDK reports bad files and failed saves through the same log: a
    // broken profile file leaves a line the user can send in.
    void storeFailuresAreWritten()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("broken.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The text ends in the middle of a tag, so it cannot be parsed as XML.
        file.write("<drovikStore version=\"1\"><profile index=");
        file.close();

        useLog();
        std::list<profileNodeInfoStu> nodes;
        const bool read = CDrovikXML_SelectProFileAllNodes(path.toUtf8().constData(), &nodes);
        restoreTestHandler();

        QVERIFY(!read);
        const QByteArray text = readToday();
        QVERIFY2(text.contains("XML store: cannot read") && text.contains("broken.xml"), text.constData());
    }

    // Four threads log 200 lines each through the one handler. The count shows that no line was
    // lost or split, and the pattern that none was mixed with another.
    void concurrentWritersDoNotInterleave()
    {
        constexpr int threads = 4;
        constexpr int perThread = 200;
        useLog();
        QList<QThread *> workers;
        for (int t = 0; t < threads; ++t) {
            // t is captured by value because the loop changes it while the threads run.
            workers.append(QThread::create([t] {
                for (int i = 0; i < perThread; ++i)
                    qDebug().noquote() << QStringLiteral("worker %1 message %2 %3").arg(t).arg(i).arg(QString(60, QLatin1Char('x')));
            }));
            workers.last()->start();
        }
        // A QThread must have finished before it is deleted, so each is waited for first.
        for (QThread *w : qAsConst(workers)) {
            w->wait();
            delete w;
        }
        // Only now are all workers done; restored earlier, the handler would miss their remaining
        // messages.
        restoreTestHandler();

        const QList<QByteArray> lines = readToday().split('\n');
        // 4 * 200 = 800 lines, and splitting adds the empty piece after the last line feed: 801.
        QCOMPARE(lines.size(), threads * perThread + 1);
        // Anchored at both ends with exactly 60 x, so a cut line or one with a second message
        // inside does not match.
        const QRegularExpression re(QStringLiteral("^\\[Debug\\]-\\[flie:tst_log_out\\.cpp .*--------------------> "
                                                   "worker \\d message \\d+ x{60}\\r$"));
        for (int i = 0; i < lines.size() - 1; ++i)
            QVERIFY2(re.match(QString::fromUtf8(lines.at(i))).hasMatch(), lines.at(i).constData());
    }

    // Something in the place of today's file: a link (to a file or to
    // nothing), a FIFO, a file of another user. It is not written (never
    // through the link), the standard error output says why once, and the
    // log goes on in a file of its own once the place is free.
    void onlyAFileOfTheUsersOwnIsWritten_data()
    {
        // "planted" selects what is put in the place of the file, "why" is the reason the error
        // output must give for it.
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QString>("why");
        QTest::newRow("a link to a file") << "link"
                                          << "it is a symbolic link";
        QTest::newRow("a link to nothing") << "dangling"
                                           << "it is a symbolic link";
        QTest::newRow("a FIFO") << "fifo"
                                << "it is not a regular file";
        QTest::newRow("a file of another user") << "foreign"
                                                << "it belongs to another user";
    }

    void onlyAFileOfTheUsersOwnIsWritten()
    {
        QFETCH(QString, planted);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString today = todayFile();
        const QByteArray native = QFile::encodeName(today);
        const QString target = dir.filePath(QStringLiteral("elsewhere.txt"));
        const QByteArray earlier("earlier lines\r\n");
        // What the link's target holds before logging, and must still hold afterwards; only the
        // "link" row gives it text.
        const QByteArray before = planted == QLatin1String("link") ? earlier : QByteArray();
        QVERIFY(TavrinTest::setLinkTarget(target, before));
        if (planted == QLatin1String("link") || planted == QLatin1String("dangling")) {
            QVERIFY(TavrinTest::plantLink(today, target));
        } else if (planted == QLatin1String("fifo")) {
            // Nobody reads from this FIFO, so a plain blocking open for writing would hang the
            // test here.
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else {
            // Changing a file's owner needs root; without it this one row is skipped and the
            // others still run.
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            QVERIFY(TavrinTest::writeTestFile(today, earlier));
            QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
        }

        {
            // Starts before the log handler is used and ends with the block, so it catches the
            // handler's complaint and gives the error output back before the later checks.
            StderrCapture errors;
            useLog();
            qDebug() << "first message";
            // The second message meets the same obstacle, so a count of exactly 1 below shows that
            // the reason is not repeated for each message.
            qDebug() << "second message";
            restoreTestHandler();
            const QString said = errors.text();
            QCOMPARE(said.count(QStringLiteral("the daily log %1 is not written: %2").arg(today, why)), 1);
        }
        QVERIFY(TavrinTest::linkTargetUnchanged(target, before));
        struct stat st;
        // lstat looks at the link itself; stat would follow it and report on the target, or fail
        // for the dangling one.
        QCOMPARE(::lstat(native.constData(), &st), 0);
        if (planted == QLatin1String("fifo"))
            QVERIFY(S_ISFIFO(st.st_mode));
        else if (planted == QLatin1String("foreign"))
            QCOMPARE(TavrinTest::readTestFile(today), earlier);
        else
            QVERIFY(S_ISLNK(st.st_mode));

        // Once the place is free, the log goes on there.
        QVERIFY(QFile::remove(today));
        // No new initLogDir() call comes between, so the handler has to try the path again by
        // itself after having refused it.
        useLog();
        qDebug() << "after it";
        restoreTestHandler();
        QVERIFY(readToday().contains("after it"));
        QVERIFY(!QFileInfo(today).isSymLink());
    }

    void retention_data()
    {
        QTest::addColumn<int>("daysLater");
        QTest::addColumn<bool>("removed");
        QTest::newRow("six days") << 6 << false;
        QTest::newRow("just under seven days") << 7 << false;
        // Together with the row before, this puts the limit between seven days less a minute and
        // eight days.
        QTest::newRow("eight days") << 8 << true;
    }

    void retention()
    {
        QFETCH(int, daysLater);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        // The name holds a date long past while the file is new, and the six-day row expects it to
        // stay: age is taken from the file's time, not from its name.
        const QString path = dir.filePath(QStringLiteral("2025-03-07.log"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x\r\n");
        file.close();
        // "Just under seven days": the limit lies a minute after the file's
        // time, measured from a clock that runs seven days minus a minute on.
        QDateTime now = QDateTime::currentDateTime().addDays(daysLater);
        if (daysLater == 7)
            now = now.addSecs(-60);
        // The return value is the number of files removed.
        QCOMPARE(logOut::removeOldLogFiles(dir.path(), now), removed ? 1 : 0);
        QCOMPARE(QFile::exists(path), !removed);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestLogOut)
#include "tst_log_out.moc"
