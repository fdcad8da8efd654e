// The real program, quit while its update check runs: the user's settings
// name a FIFO as the update server's certificate file ([UpdateServer]
// CaFile) and the server (a real FTP server on 127.0.0.1) offers TLS. The
// check must not block on the FIFO, and SIGTERM ends the program promptly
// and cleanly.

#include "FtpTestServer.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using TavrinTest::FtpTestServer;

class TestUpdateQuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::exists(QStringLiteral(TAVRIN_APP_DIR "/tavrin")));
        const QString runtime = TavrinTest::testHome() + QStringLiteral("/run");
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }

    void quitDuringTheCheckWithAFifoAsCertificateFile()
    {
        FtpTestServer server;
        FtpTestServer::Options options;
        options.tls = FtpTestServer::Tls::Offered;
        QVERIFY2(server.start(options), qPrintable(server.error()));
        QVERIFY(server.put(QStringLiteral("DrovikUIV2/readme.txt"), "r"));

        const QString fifo = TavrinTest::testHome() + QStringLiteral("/certificates.pem");
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // A thread left stuck on the FIFO (by a program that still opens
        // it) is let go when the test ends.
        auto release = qScopeGuard([&] {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });

        QDir(TavrinTest::programDataFolder()).removeRecursively();
        {
            QSettings user(TavrinTest::programDataFolder() + QStringLiteral("/UserConfig/DrovikConfig.ini"),
                           QSettings::IniFormat);
            user.setValue(QStringLiteral("UpdateServer/Url"), QString::fromLatin1(server.baseUrl()));
            user.setValue(QStringLiteral("UpdateServer/User"), QString::fromLatin1(FtpTestServer::kUser));
            user.setValue(QStringLiteral("UpdateServer/Password"), QString::fromLatin1(FtpTestServer::kPassword));
            user.setValue(QStringLiteral("UpdateServer/CaFile"), fifo);
            user.sync();
            QCOMPARE(user.status(), QSettings::NoError);
        }

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVRIN_SIMULATED_KEYBOARD"), QStringLiteral("off"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(TAVRIN_APP_DIR "/tavrin"), {});
        QVERIFY(program.waitForStarted(TavrinTest::scaledMs(30000)));
        auto cleanup = qScopeGuard([&program] {
            if (program.state() != QProcess::NotRunning) {
                program.kill();
                program.waitForFinished(TavrinTest::scaledMs(10000));
            }
        });

        // The check has begun: it reached the server, or it refused the
        // certificate file without connecting.
        const auto checkStarted = [&] {
            const QString log = TavrinTest::programLogText();
            if (log.contains(QLatin1String("[SupportOnlineUpgrade!=OK Or Interner!=OK]")))
                return true;
            return log.contains(QLatin1String("Connect To Server [Start]"))
                && (server.log().contains("session opened") || log.contains(QLatin1String("CaFile")));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(checkStarted(),
                                  qPrintable(QString::fromLocal8Bit(program.readAll()) + TavrinTest::programLogText()),
                                  TavrinTest::scaledMs(30000));
        if (TavrinTest::programLogText().contains(QLatin1String("[SupportOnlineUpgrade!=OK Or Interner!=OK]")))
            QSKIP("this machine has no default route: the program does not check for updates");

        program.terminate();
        QVERIFY2(program.waitForFinished(TavrinTest::scaledMs(30000)),
                 qPrintable(QStringLiteral("SIGTERM did not end the program:\n") + TavrinTest::programLogText()));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0,
                 qPrintable(QString::fromLocal8Bit(program.readAll()) + TavrinTest::programLogText()));
        // The check said why it could not go on.
        const QString log = TavrinTest::programLogText();
        QVERIFY2(log.contains(QLatin1String("a FIFO, not a regular file")), qPrintable(log));
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestUpdateQuit)
#include "tst_updatequit.moc"
