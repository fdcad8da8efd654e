// The real program and the desktop session: its first start adds it to the
// session's start (an XDG autostart entry in the test's own HOME), and a
// later start leaves that as the user left it.

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>

#include <memory>

namespace {

const QString kProgram = QStringLiteral(TAVRIN_APP_DIR "/tavrin");

QString entryPath()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/tavrin.desktop");
}

QString userConfigFile()
{
    return TavrinTest::programDataFolder() + QStringLiteral("/UserConfig/DrovikConfig.ini");
}

QVariant autoStartSetting()
{
    return QSettings(userConfigFile(), QSettings::IniFormat).value(QStringLiteral("AutoStart/isAutoStart"));
}

} // namespace

class TestSessionStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstStartRegistersLaterStartsKeepTheChoice();

private:
    // Starts the program, waits until its main window is built and ends it.
    void runOnce(const QStringList &args = {});
};

void TestSessionStart::initTestCase()
{
    QVERIFY(QFile::exists(kProgram));
    const QString runtime = TavrinTest::testHome() + QStringLiteral("/run");
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    QVERIFY(entryPath().startsWith(TavrinTest::testHome()));
}

void TestSessionStart::runOnce(const QStringList &args)
{
    QDir(TavrinTest::programDataFolder() + QStringLiteral("/logDir")).removeRecursively();
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVRIN_SIMULATED_KEYBOARD"), QStringLiteral("off"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    const auto cleanup = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(TavrinTest::scaledMs(10000));
        }
    });
    program.start(kProgram, args);
    QVERIFY(program.waitForStarted(TavrinTest::scaledMs(30000)));
    // The first-start values are written before the window's device page.
    QTRY_VERIFY2_WITH_TIMEOUT(TavrinTest::programLogText().contains(QLatin1String("3.Init Widgets")),
                              qPrintable(QString::fromLocal8Bit(program.readAll()) + TavrinTest::programLogText()),
                              TavrinTest::scaledMs(60000));
    program.terminate();
    QVERIFY2(program.waitForFinished(TavrinTest::scaledMs(60000)), "SIGTERM did not end the program");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(QString::fromLocal8Bit(program.readAll())));
}

void TestSessionStart::firstStartRegistersLaterStartsKeepTheChoice()
{
    QDir(TavrinTest::programDataFolder()).removeRecursively();
    QFile::remove(entryPath());

    // First start: on, and the entry that starts it hidden in the tray.
    runOnce();
    QCOMPARE(autoStartSetting().toString(), QStringLiteral("true"));
    QFile entry(entryPath());
    QVERIFY2(entry.open(QIODevice::ReadOnly), qPrintable(entryPath()));
    const QList<QByteArray> lines = entry.readAll().split('\n');
    entry.close();
    QCOMPARE(lines.value(0), QByteArray("[Desktop Entry]"));
    QVERIFY(lines.contains("Type=Application"));
    QVERIFY(lines.contains("Name=Tavrin"));
    QVERIFY(lines.contains("Icon=tavrin"));
    QVERIFY(lines.contains("Exec=\"" + QFile::encodeName(kProgram) + "\" --AutoUp"));
    // Written whole, in one step: nothing else beside it.
    QCOMPARE(QDir(QFileInfo(entryPath()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("tavrin.desktop")});

    // Started as the session starts it.
    runOnce({QStringLiteral("--AutoUp")});
    QVERIFY(QFile::exists(entryPath()));

    // The user turns it off in the settings (the entry goes, the setting
    // says false); later starts leave it off.
    QVERIFY(QFile::remove(entryPath()));
    {
        QSettings user(userConfigFile(), QSettings::IniFormat);
        user.setValue(QStringLiteral("AutoStart/isAutoStart"), false);
    }
    runOnce();
    runOnce();
    QCOMPARE(autoStartSetting().toString(), QStringLiteral("false"));
    QVERIFY(!QFile::exists(entryPath()));
}

TAVRIN_TEST_GUILESS_MAIN(TestSessionStart)
#include "tst_sessionstart.moc"
