// The real program on the test's X server: it loads no OpenGL stack unless
// the user asks for one, nor libcurl before its update check,
// says in its log when its first frame was drawn, and ends cleanly on
// SIGTERM, also while the simulated keyboard is still being opened, and
// with a session bus named as a desktop session names it as without one.

#include "TestSupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <memory>

namespace {

// The program built beside the test, its output merged.
bool startProgram(QProcess &program, const QProcessEnvironment &env)
{
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(TAVRIN_APP_DIR "/tavrin"), {});
    return program.waitForStarted(TavrinTest::scaledMs(30000));
}

void killIfRunning(QProcess &program)
{
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(TavrinTest::scaledMs(10000));
    }
}

QByteArray mapsOf(const QProcess &process)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// A session bus of the test's own, which ends with it.
class OwnSessionBus
{
public:
    ~OwnSessionBus()
    {
        QDBusConnection::disconnectFromBus(kConnectionName);
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(TavrinTest::scaledMs(10000)))
                m_daemon.kill();
        }
    }
    bool start()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(TavrinTest::scaledMs(30000)))
            return false;
        while (!m_daemon.canReadLine()) {
            if (!m_daemon.waitForReadyRead(TavrinTest::scaledMs(30000)))
                return false;
        }
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
        return !m_address.isEmpty();
    }
    QString address() const { return m_address; }
    // Whether the process holds a connection to this bus.
    bool connected(qint64 pid) const
    {
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, kConnectionName);
        if (!bus.isConnected() || !bus.interface())
            return false;
        const QStringList names = bus.interface()->registeredServiceNames().value();
        for (const QString &name : names) {
            if (name.startsWith(QLatin1Char(':')) && bus.interface()->servicePid(name).value() == uint(pid))
                return true;
        }
        return false;
    }

private:
    // The test's own connection to the bus, by which it asks who else is on it.
    static inline const QString kConnectionName = QStringLiteral("tst_program_x11");
    QProcess m_daemon;
    QString m_address;
};

} // namespace

class TestProgramX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void graphicsStackAndQuit_data();
    void graphicsStackAndQuit();
    void updateLibrariesLoadedByTheUpdateCheck();
};

void TestProgramX11::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server");
    QVERIFY(QFile::exists(QStringLiteral(TAVRIN_APP_DIR "/tavrin")));
    const QString runtime = TavrinTest::testHome() + QStringLiteral("/run");
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

void TestProgramX11::init()
{
    QDir(TavrinTest::programDataFolder()).removeRecursively();
}

void TestProgramX11::graphicsStackAndQuit_data()
{
    QTest::addColumn<QString>("glIntegration"); // empty: not set
    QTest::addColumn<QString>("keyboard");
    QTest::addColumn<bool>("glLoaded");
    QTest::addColumn<bool>("sessionBus");
    QTest::newRow("raster only") << QString() << "off" << false << false;
    QTest::newRow("quit while the keyboard opens") << QString() << "auto" << false << false;
    QTest::newRow("the user's own choice") << "xcb_glx" << "off" << true << false;
    // A desktop session names its bus: the program then connects to it
    // beside the rest of the start.
    QTest::newRow("on a session bus") << QString() << "auto" << false << true;
}

void TestProgramX11::graphicsStackAndQuit()
{
    QFETCH(QString, glIntegration);
    QFETCH(QString, keyboard);
    QFETCH(bool, glLoaded);
    QFETCH(bool, sessionBus);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    OwnSessionBus bus;
    if (sessionBus) {
        QVERIFY2(bus.start(), "dbus-daemon did not start");
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    } else {
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    }
    env.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
    if (!glIntegration.isEmpty()) {
        env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), glIntegration);
        // Mesa's software driver leaves allocations LeakSanitizer cannot name.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    }
    env.insert(QStringLiteral("TAVRIN_SIMULATED_KEYBOARD"), keyboard);

    QProcess program;
    const auto cleanup = qScopeGuard([&program] { killIfRunning(program); });
    QVERIFY(startProgram(program, env));

    QTRY_VERIFY2_WITH_TIMEOUT(TavrinTest::programLogText().contains(QLatin1String("Start-up: first frame")),
                              qPrintable(QString::fromLocal8Bit(program.readAll()) + TavrinTest::programLogText()),
                              TavrinTest::scaledMs(30000));
    const QByteArray maps = mapsOf(program);
    QVERIFY(maps.contains("libQt5XcbQpa"));
    // libGL itself comes with Qt GUI; the driver (Mesa, its compiler) is
    // what the GL integration loads.
    const bool gl = maps.contains("libGLX_mesa") || maps.contains("swrast_dri") || maps.contains("libLLVM");
    QCOMPARE(gl, glLoaded);
    if (sessionBus)
        QTRY_VERIFY_WITH_TIMEOUT(bus.connected(program.processId()), TavrinTest::scaledMs(30000));

    program.terminate();
    QVERIFY2(program.waitForFinished(TavrinTest::scaledMs(60000)), "SIGTERM did not end the program");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(QString::fromLocal8Bit(program.readAll()) + TavrinTest::programLogText()));
    QVERIFY(!QFile::exists(TavrinTest::programDataFolder() + QStringLiteral("/dump/crash-pending")));
}

// The update server's client loads libcurl (with its TLS, SSH, LDAP and
// Kerberos libraries) at its first request: the window is drawn without
// them, and the update check that follows the keyboard's discovery loads
// them (here it finds no server).
void TestProgramX11::updateLibrariesLoadedByTheUpdateCheck()
{
    const char *const libraries[] = {"libcurl", "libssh2", "libldap", "librtmp"};
    const QString checkStarts = QStringLiteral("Connect To Server [Start]");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("TAVRIN_SIMULATED_KEYBOARD"), QStringLiteral("auto"));
    QProcess program;
    const auto cleanup = qScopeGuard([&program] { killIfRunning(program); });
    QVERIFY(startProgram(program, env));
    QTRY_VERIFY2_WITH_TIMEOUT(TavrinTest::programLogText().contains(QLatin1String("Start-up: first frame")),
                              qPrintable(QString::fromLocal8Bit(program.readAll()) + TavrinTest::programLogText()),
                              TavrinTest::scaledMs(30000));
    // The log is read after the map: a check not begun then had loaded
    // nothing yet (it logs its start before its first request).
    const QByteArray atFirstFrame = mapsOf(program);
    if (!TavrinTest::programLogText().contains(checkStarts)) {
        for (const char *library : libraries)
            QVERIFY2(!atFirstFrame.contains(library), library);
    } else {
        qWarning("the update check began before the map was read: only its end is looked at");
    }

    QTRY_VERIFY2_WITH_TIMEOUT(TavrinTest::programLogText().contains(QLatin1String("APP Version Checked [Over]"))
                                  || TavrinTest::programLogText().contains(QLatin1String("[SupportOnlineUpgrade!=OK")),
                              qPrintable(TavrinTest::programLogText()), TavrinTest::scaledMs(30000));
    if (TavrinTest::programLogText().contains(checkStarts))
        QVERIFY(mapsOf(program).contains("libcurl"));
    program.terminate();
    QVERIFY(program.waitForFinished(TavrinTest::scaledMs(60000)));
}

TAVRIN_TEST_GUILESS_MAIN(TestProgramX11)
#include "tst_program_x11.moc"
