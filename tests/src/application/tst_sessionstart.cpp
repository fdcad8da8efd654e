// The real program and the desktop session: its first start adds it to the
// session's start (an XDG autostart entry in the test's own HOME), and a
// later start leaves that as the user left it; so does the first start an
// entry of the user's own. A relative XDG_CONFIG_HOME is ignored, as the
// XDG rules say.

#include "TestFiles.h"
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
    void usersHiddenEntrySurvivesTheFirstStart();
    void relativeXdgConfigHomeIsIgnored();

private:
    // Starts the program (with these variables set, in that working
    // folder), waits until its main window is built and ends it.
    void runOnce(const QStringList &args = {}, const QStringList &variables = {}, const QString &workingFolder = {});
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

void TestSessionStart::runOnce(const QStringList &args, const QStringList &variables, const QString &workingFolder)
{
    QDir(TavrinTest::programDataFolder() + QStringLiteral("/logDir")).removeRecursively();
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVRIN_SIMULATED_KEYBOARD"), QStringLiteral("off"));
    for (const QString &variable : variables)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    program.setProcessEnvironment(env);
    if (!workingFolder.isEmpty())
        program.setWorkingDirectory(workingFolder);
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

// The user turned the program off in the session's start by hand (as the
// desktop's start-up settings do) before its first start: the entry stays
// byte for byte, and the setting says the program does not start with the
// session.
void TestSessionStart::usersHiddenEntrySurvivesTheFirstStart()
{
    QDir(TavrinTest::programDataFolder()).removeRecursively();
    const QByteArray mine = "[Desktop Entry]\nType=Application\nName=Tavrin\nExec=\"" + QFile::encodeName(kProgram)
        + "\" --AutoUp\nHidden=true\n";
    QVERIFY(TavrinTest::writeTestFile(entryPath(), mine));
    runOnce();
    QCOMPARE(TavrinTest::readTestFile(entryPath()), mine);
    QCOMPARE(autoStartSetting().toString(), QStringLiteral("false"));
    QVERIFY(TavrinTest::programLogText().contains(QLatin1String("stays as it is")));
    QCOMPARE(QDir(QFileInfo(entryPath()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("tavrin.desktop")});
    QVERIFY(QFile::remove(entryPath()));
}

// XDG_CONFIG_HOME=relconfig, started in a folder of its own: the entry goes
// to ~/.config/autostart, nothing below the working folder, and the log says
// why.
void TestSessionStart::relativeXdgConfigHomeIsIgnored()
{
    QDir(TavrinTest::programDataFolder()).removeRecursively();
    const QString home = QDir::homePath() + QStringLiteral("/.config/autostart/tavrin.desktop");
    QFile::remove(home);
    const QString working = TavrinTest::testHome() + QStringLiteral("/working");
    QDir(working).removeRecursively();
    QVERIFY(QDir().mkpath(working));

    runOnce({}, {QStringLiteral("XDG_CONFIG_HOME=relconfig")}, working);
    QVERIFY(QFileInfo(home).isFile());
    QVERIFY(TavrinTest::readTestFile(home).contains("Exec=\"" + QFile::encodeName(kProgram) + "\" --AutoUp\n"));
    QCOMPARE(QDir(working).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(TavrinTest::programLogText().contains(
        QLatin1String("XDG_CONFIG_HOME=relconfig is not an absolute path and is ignored")));
}

TAVRIN_TEST_GUILESS_MAIN(TestSessionStart)
#include "tst_sessionstart.moc"
