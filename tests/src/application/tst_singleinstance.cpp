// Starts the program itself, several times, and checks how its copies meet.

#include "QtLinguist.h"
#include "TestSupport.h"
#include "singleApplication/InstanceLock.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QProcess>
#include <QSettings>

#include <memory>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kAppId = QStringLiteral("TavrinV2.0_1.2.0.1");

// Which file stands at a path: its inode and when it was made (a file made
// in the place of a removed one may get the same inode number). Empty when
// there is none.
struct FileId
{
    ino_t inode = 0;
    qint64 madeNs = 0;
    bool isEmpty() const { return inode == 0; }
    bool operator==(const FileId &other) const { return inode == other.inode && madeNs == other.madeNs; }
    bool operator!=(const FileId &other) const { return !(*this == other); }
};

FileId fileIdOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {st.st_ino, qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void laterCopyHandsOverLastArgument_data();
    void laterCopyHandsOverLastArgument();
    void laterCopyGetsThroughToBusyFirstCopy();
    void killedFirstCopyDoesNotBlockNextStart();
    void copyWithoutAnswerGivesUp();
    void endSignalsQuitCleanly_data();
    void endSignalsQuitCleanly();
    void copiesInOtherRuntimeFoldersShareNoData();
    void lockThatCannotBeMadeIsNoOtherCopy();
    void upgradeArgumentRecordsVersion_data();
    void upgradeArgumentRecordsVersion();
    void languageChosenAtStart_data();
    void languageChosenAtStart();
    void startWritesNothingToStandardOutput();

private:
    QProcess *startCopy(const QStringList &args, const QProcessEnvironment &env = {});
    // Waits until a first copy listens on a channel other than `stale`.
    bool waitUntilListening(QProcess *copy, const FileId &stale = {});
    // Ends a first copy with SIGTERM; it must quit cleanly.
    void terminate(QProcess *copy);
    QString logOf(QProcess *copy);
    QString userConfigFile() const;
    QString appDataFolder() const;

    QString m_channel;
    std::vector<std::unique_ptr<QProcess>> m_copies;
    QHash<QProcess *, QString> m_output;
};

void TestSingleInstance::initTestCase()
{
    // The copies meet in a runtime folder of this test only.
    const QString runtime = TavrinTest::testHome() + QStringLiteral("/run");
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    m_channel = InstanceLock::channelPath(QStringLiteral("tavrin"));
    QVERIFY(m_channel.startsWith(runtime));
    QVERIFY(QFile::exists(QStringLiteral(TAVRIN_APP_DIR "/tavrin")));
}

void TestSingleInstance::init()
{
    // Every case starts from a first start: no settings, no log.
    QDir(appDataFolder()).removeRecursively();
}

void TestSingleInstance::cleanup()
{
    for (auto &copy : m_copies) {
        if (copy->state() != QProcess::NotRunning) {
            copy->kill();
            copy->waitForFinished(TavrinTest::scaledMs(10000));
        }
    }
    m_copies.clear();
    m_output.clear();
    QFile::remove(m_channel);
}

QString TestSingleInstance::appDataFolder() const
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/tavrin");
}

QString TestSingleInstance::userConfigFile() const
{
    return appDataFolder() + QStringLiteral("/UserConfig/DrovikConfig.ini");
}

QProcess *TestSingleInstance::startCopy(const QStringList &args, const QProcessEnvironment &env)
{
    auto copy = std::make_unique<QProcess>();
    copy->setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = env.isEmpty() ? QProcessEnvironment::systemEnvironment() : env;
    // A leak report must not pass for the later copy's exit code 1.
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizer + (sanitizer.isEmpty() ? "" : ":") + QStringLiteral("exitcode=66"));
    copy->setProcessEnvironment(environment);
    copy->start(QStringLiteral(TAVRIN_APP_DIR "/tavrin"), args);
    copy->waitForStarted(TavrinTest::scaledMs(30000));
    m_copies.push_back(std::move(copy));
    return m_copies.back().get();
}

bool TestSingleInstance::waitUntilListening(QProcess *copy, const FileId &stale)
{
    const auto listening = [&] {
        const FileId channel = fileIdOf(m_channel);
        return !channel.isEmpty() && channel != stale;
    };
    if (!QTest::qWaitFor([&] { return copy->state() == QProcess::NotRunning || listening(); }, TavrinTest::scaledMs(60000)))
        return false;
    return copy->state() != QProcess::NotRunning;
}

void TestSingleInstance::terminate(QProcess *copy)
{
    copy->terminate();
    QVERIFY2(copy->waitForFinished(TavrinTest::scaledMs(30000)), "the copy ignored SIGTERM");
    QCOMPARE(copy->exitStatus(), QProcess::NormalExit);
    QVERIFY2(copy->exitCode() == 0, qPrintable(logOf(copy)));
}

QString TestSingleInstance::logOf(QProcess *copy)
{
    // Debug messages go to the daily log once the data manager runs, and
    // to the standard error output before.
    QString &output = m_output[copy];
    output += QString::fromLocal8Bit(copy->readAll());
    QString log = output;
    const QDir logDir(appDataFolder() + QStringLiteral("/logDir"));
    for (const QString &name : logDir.entryList({QStringLiteral("*.log")}, QDir::Files)) {
        QFile file(logDir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            log += QString::fromUtf8(file.readAll());
    }
    return log;
}

void TestSingleInstance::laterCopyHandsOverLastArgument_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("handedOver");

    QTest::newRow("two arguments: the last") << QStringList{"reopen", "lastOne"} << "lastOne";
    QTest::newRow("no argument: empty") << QStringList{} << "";
    QTest::newRow("started with the system")
        << QStringList{"--AutoUp"} << "--AutoUp";
}

void TestSingleInstance::laterCopyHandsOverLastArgument()
{
    QFETCH(QStringList, args);
    QFETCH(QString, handedOver);

    QProcess *first = startCopy({});
    QVERIFY2(waitUntilListening(first), qPrintable(logOf(first)));

    QProcess *second = startCopy(args);
    QVERIFY(second->waitForFinished(TavrinTest::scaledMs(30000)));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 1);
    // The later copy says in its log why it ends.
    const QString secondLog = logOf(second);
    QVERIFY2(secondLog.contains(QLatin1String("EXE already running")), qPrintable(secondLog));

    const QString expected = QStringLiteral("its last argument: \"%1\"").arg(handedOver);
    QString log;
    QTRY_VERIFY2_WITH_TIMEOUT((log = logOf(first)).contains(expected), qPrintable(log), TavrinTest::scaledMs(30000));
    QCOMPARE(first->state(), QProcess::Running);
    terminate(first);
}

void TestSingleInstance::laterCopyGetsThroughToBusyFirstCopy()
{
    QProcess *first = startCopy({});
    QVERIFY(waitUntilListening(first));

    // A first copy that does not get to its event loop for a while.
    ::kill(static_cast<pid_t>(first->processId()), SIGSTOP);
    QProcess *second = startCopy({QStringLiteral("whileBusy")});
    const bool secondEnded = second->waitForFinished(TavrinTest::scaledMs(40000));
    ::kill(static_cast<pid_t>(first->processId()), SIGCONT);
    QVERIFY(secondEnded);
    QCOMPARE(second->exitCode(), 1);

    QString log;
    QTRY_VERIFY_WITH_TIMEOUT((log = logOf(first)).contains(QStringLiteral("\"whileBusy\"")),
                             TavrinTest::scaledMs(30000));
    terminate(first);
}

void TestSingleInstance::killedFirstCopyDoesNotBlockNextStart()
{
    QProcess *first = startCopy({});
    QVERIFY(waitUntilListening(first));
    first->kill(); // SIGKILL: no clean-up at all
    QVERIFY(first->waitForFinished(TavrinTest::scaledMs(30000)));
    const FileId staleChannel = fileIdOf(m_channel);
    QVERIFY(!staleChannel.isEmpty());

    QProcess *next = startCopy({});
    QVERIFY2(waitUntilListening(next, staleChannel), qPrintable(logOf(next)));

    // The new copy is the first copy now: a later one hands over to it.
    QProcess *later = startCopy({QStringLiteral("afterCrash")});
    QVERIFY(later->waitForFinished(TavrinTest::scaledMs(30000)));
    QCOMPARE(later->exitCode(), 1);
    QString log;
    QTRY_VERIFY_WITH_TIMEOUT((log = logOf(next)).contains(QStringLiteral("\"afterCrash\"")),
                             TavrinTest::scaledMs(30000));
    terminate(next);
}

void TestSingleInstance::copyWithoutAnswerGivesUp()
{
    // The lock is held, but nobody listens: this copy must neither hang nor
    // become a second, windowless server.
    InstanceLock holder(kAppId);
    QVERIFY(holder.tryLock());
    QProcess *copy = startCopy({});
    QVERIFY(copy->waitForFinished(TavrinTest::scaledMs(30000)));
    QCOMPARE(copy->exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy->exitCode(), 1);
    QVERIFY(!QFile::exists(m_channel));
}

void TestSingleInstance::startWritesNothingToStandardOutput()
{
    // What the program has to say goes to its log (and, before the log
    // exists, to the standard error output); the standard output of a
    // program started from a terminal stays clean.
    auto copy = std::make_unique<QProcess>();
    QProcess *started = copy.get();
    m_copies.push_back(std::move(copy));
    started->setProcessChannelMode(QProcess::SeparateChannels);
    started->setReadChannel(QProcess::StandardError); // logOf() reads this one
    started->start(QStringLiteral(TAVRIN_APP_DIR "/tavrin"), QStringList());
    QVERIFY(started->waitForStarted(TavrinTest::scaledMs(30000)));
    QVERIFY2(waitUntilListening(started), qPrintable(logOf(started)));
    QString log;
    QTRY_VERIFY_WITH_TIMEOUT((log = logOf(started)).contains(QStringLiteral("System Version:")),
                             TavrinTest::scaledMs(30000));
    terminate(started);
    QCOMPARE(QString::fromLocal8Bit(started->readAllStandardOutput()), QString());
}

// A hang-up (the terminal or session went away) ends the program as a
// request to quit does: exit code 0, lock and channel removed.
void TestSingleInstance::endSignalsQuitCleanly_data()
{
    QTest::addColumn<int>("sig");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestSingleInstance::endSignalsQuitCleanly()
{
    QFETCH(int, sig);
    QProcess *first = startCopy({});
    QVERIFY2(waitUntilListening(first), qPrintable(logOf(first)));
    const QString lock = InstanceLock(kAppId).lockFilePath();
    QVERIFY(QFile::exists(lock));
    ::kill(static_cast<pid_t>(first->processId()), sig);
    QVERIFY2(first->waitForFinished(TavrinTest::scaledMs(30000)), "the copy ignored the signal");
    QCOMPARE(first->exitStatus(), QProcess::NormalExit);
    QVERIFY2(first->exitCode() == 0, qPrintable(logOf(first)));
    QVERIFY(!QFile::exists(m_channel));
    QVERIFY(!QFile::exists(lock));
}

// Two copies that meet in no runtime folder (each has its own) still use
// the same settings and profiles: the later one does not run.
void TestSingleInstance::copiesInOtherRuntimeFoldersShareNoData()
{
    QProcess *first = startCopy({});
    QVERIFY2(waitUntilListening(first), qPrintable(logOf(first)));

    const QString otherRuntime = TavrinTest::testHome() + QStringLiteral("/run-other");
    QVERIFY(QDir().mkpath(otherRuntime));
    QVERIFY(QFile::setPermissions(otherRuntime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime);
    QProcess *second = startCopy({}, env);
    QVERIFY(second->waitForFinished(TavrinTest::scaledMs(30000)));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 1);
    QVERIFY2(logOf(second).contains(QLatin1String("another copy uses the data folder")), qPrintable(logOf(second)));
    QCOMPARE(first->state(), QProcess::Running);
    terminate(first);
}

// A disk so full that the lock file cannot be written: the program starts
// all the same as the first copy, and says why instead of taking the
// failure for another copy.
void TestSingleInstance::lockThatCannotBeMadeIsNoOtherCopy()
{
    auto copy = std::make_unique<QProcess>();
    copy->setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":exitcode=66"));
    copy->setProcessEnvironment(environment);
    // No file of this process may hold a byte.
    copy->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("ulimit -f 0; trap '' XFSZ; exec \"$0\""),
                                             QStringLiteral(TAVRIN_APP_DIR "/tavrin")});
    QVERIFY(copy->waitForStarted(TavrinTest::scaledMs(30000)));
    m_copies.push_back(std::move(copy));
    QProcess *first = m_copies.back().get();
    QVERIFY2(waitUntilListening(first), qPrintable(logOf(first)));
    const QString log = logOf(first);
    QVERIFY2(log.contains(QLatin1String("Instance lock: running without it")), qPrintable(log));
    QVERIFY2(!log.contains(QLatin1String("already run")), qPrintable(log));
    terminate(first);
}

void TestSingleInstance::upgradeArgumentRecordsVersion_data()
{
    QTest::addColumn<QStringList>("firstArgs");
    QTest::addColumn<QStringList>("secondArgs"); // empty: no second copy
    QTest::addColumn<QVariant>("recorded");      // invalid: not recorded

    const QStringList upgrade{"UpgradeAppOK", "V_9.09.01"};
    QTest::newRow("first copy") << upgrade << QStringList{} << QVariant("V_9.09.01");
    QTest::newRow("second copy") << QStringList{} << upgrade << QVariant("V_9.09.01");
    QTest::newRow("without version")
        << QStringList{"UpgradeAppOK"} << QStringList{} << QVariant(QString(""));
    QTest::newRow("different case")
        << QStringList{"upgradeappok", "V_9.09.01"} << QStringList{} << QVariant();
}

void TestSingleInstance::upgradeArgumentRecordsVersion()
{
    QFETCH(QStringList, firstArgs);
    QFETCH(QStringList, secondArgs);
    QFETCH(QVariant, recorded);

    QProcess *first = startCopy(firstArgs);
    QVERIFY(waitUntilListening(first));
    if (!secondArgs.isEmpty()) {
        QProcess *second = startCopy(secondArgs);
        QVERIFY(second->waitForFinished(TavrinTest::scaledMs(30000)));
        QCOMPARE(second->exitCode(), 1);
    }
    terminate(first);

    const QSettings user(userConfigFile(), QSettings::IniFormat);
    if (recorded.isValid()) {
        QCOMPARE(user.value(QStringLiteral("SkipAppVersion/Version")), recorded);
        QCOMPARE(user.value(QStringLiteral("oldVersion/VersionInfo")), recorded);
    } else {
        QVERIFY(!user.contains(QStringLiteral("SkipAppVersion/Version")));
        QVERIFY(user.value(QStringLiteral("oldVersion/VersionInfo")).toString()
                != QStringLiteral("V_9.09.01"));
    }
}

void TestSingleInstance::languageChosenAtStart_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
    QTest::addColumn<int>("chosen");

    QTest::newRow("first start, German system") << "de_DE.UTF-8" << QVariant() << 10;
    QTest::newRow("first start, Thai system") << "th_TH.UTF-8" << QVariant() << 3;
    QTest::newRow("first start, Chinese (Taiwan)") << "zh_TW.UTF-8" << QVariant() << 2;
    QTest::newRow("stored choice wins") << "zh_TW.UTF-8" << QVariant(12) << 12;
    QTest::newRow("stored -1: system") << "zh_CN.UTF-8" << QVariant(-1) << 1;
    QTest::newRow("stored out of range: kept") << "de_DE.UTF-8" << QVariant(42) << 42;
}

void TestSingleInstance::languageChosenAtStart()
{
    QFETCH(QString, lang);
    QFETCH(QVariant, stored);
    QFETCH(int, chosen);

    if (stored.isValid()) {
        QSettings user(userConfigFile(), QSettings::IniFormat);
        user.setValue(QStringLiteral("Language/selectLanguageIndex"), stored);
        user.sync();
        QCOMPARE(user.status(), QSettings::NoError);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_NUMERIC", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), lang);

    QProcess *first = startCopy({}, env);
    QVERIFY(waitUntilListening(first));
    terminate(first);

    const QSettings user(userConfigFile(), QSettings::IniFormat);
    QCOMPARE(user.value(QStringLiteral("Language/selectLanguageIndex")).toInt(), chosen);
}

TAVRIN_TEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
