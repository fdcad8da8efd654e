// The application update: what is taken from the server (version texts,
// listing names, the version information file with its digests), the
// version check against a real FTP server on 127.0.0.1 (over TLS), and the
// update dialog's downloads and hand-over: the package and the files
// update checked against their signatures (a key the test makes, trusted
// through the settings), the files checked against their digests and cut
// at their size limit; a signed package reaches the system's installer
// through the privileged package step (a stand-in pkexec the test puts
// first in PATH writes down what it was asked to run and runs it; the
// step's test build, laid out beside the program with the test's key as
// the installed one, runs a stand-in installer that writes down the digest
// of what it was given), a signed files update the updater; what is
// unsigned or badly signed is refused and nothing runs, and a package
// swapped while the password prompt waits never reaches the installer; the
// program ends only when the hand-over worked.

#include "FtpTestServer.h"
#include "MessageCapture.h"
#include "AppUpdateTestSupport.h"
#include "StandInProgram.h"
#include "TestFiles.h"
#include "TestSupport.h"
#include "UpdateSigning.h"

#include "DDataManager.h"
#include "appUpdate/DAppUpdateCheck.h"
#include "ui/mainwidget/AppOnlineUpdateAbout/DUpdateAppInfromDia.h"
#include "appUpdate/appUpdateDownload.h"
#include "appUpdate/ftpCurlClient.h"
#include "appUpdate/updateServerFiles.h"
#include "appUpdate/updateSignature.h"
#include "ui/widgets/CbNotice.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using TavrinTest::FtpTestServer;
using appupdatetest::appFolder;
using appupdatetest::dataManager;
using TavrinTest::UpdateSigningKey;

namespace {


QByteArray versionFile(const QString &version, int model = 1, const QByteArray &digestHex = QByteArray())
{
    QByteArray text = "[" + dataManager()->getAppId().toUtf8() + "]\nVersion=" + version.toUtf8() + "\n";
    if (!digestHex.isEmpty())
        text += "Sha256=" + digestHex + "\n";
    text += "[UpgradeModel]\nModel=" + QByteArray::number(model) + "\n";
    return text;
}

// What the dialog did with the system.
struct Record
{
    QStringList questions;
    QStringList messages;
    QStringList opened;           // files given to the desktop's handler
    QList<QStringList> started;   // programs started apart: the program, then its arguments
    int quits = 0;
    bool answerYes = true;
    bool openWorks = true;
    QString programFile;          // the running program, as the dialog sees it
};

DUpdateAppServices recording(Record *record)
{
    DUpdateAppServices services;
    services.askYesNo = [record](QWidget *, const QString &, const QString &text) {
        record->questions << text;
        return record->answerYes;
    };
    services.showMessage = [record](QWidget *, const QString &, const QString &text) { record->messages << text; };
    services.openWithDesktop = [record](const QString &file) {
        record->opened << file;
        return record->openWorks;
    };
    services.startDetached = [record](const QString &program, const QStringList &arguments) {
        record->started << (QStringList{program} + arguments);
        return true;
    };
    services.programFile = [record] { return record->programFile; };
    services.quitApplication = [record] { ++record->quits; };
    services.internetConnected = [] { return true; };
    return services;
}

const QString kRefused = QStringLiteral("The new version was refused: its signature could not be verified.");

QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

// A TLS server's options for its client: its certificate trusted. The
// server runs on this machine; its answers may still be slow when every
// core is busy, so the waits scale like the test's own.
ftpTransferOptions trusting(const FtpTestServer &server)
{
    ftpTransferOptions options;
    options.lowSpeedTimeSec = qMax(5, TavrinTest::scaledMs(5000) / 1000);
    options.connectTimeoutSec = qMax(options.connectTimeoutSec, TavrinTest::scaledMs(5000) / 1000);
    options.caFile = server.certificateFile();
    return options;
}

FtpTestServer::Options withTls()
{
    FtpTestServer::Options options;
    options.tls = FtpTestServer::Tls::Required;
    return options;
}

// The dialog's notice; a dialog that closed (the download was handed over
// and the program ends) shows none.
QString toastText(QWidget *dialog)
{
    if (!dialog)
        return QStringLiteral("<the dialog closed>");
    auto *notice = dialog->findChild<CbNotice *>();
    return notice ? notice->text() : QString();
}

} // namespace

class TestAppUpdate : public QObject
{
    Q_OBJECT

private:
    FtpTestServer m_server;
    QByteArray m_package;
    // The files update's digests on m_server.
    QMap<QString, QByteArray> m_fileDigests;
    // The options the dialogs of the test are given (the server in use).
    ftpTransferOptions m_options;
    UpdateSigningKey m_key;
    // The stand-in installer: pkexec in a folder that is the whole PATH while
    // a dialog hands over, and apt-get that the package step runs; both
    // write what they were given to m_installerRecord.
    QTemporaryDir m_tools;
    QString m_installerRecord;
    // The program's folder, as the dialogs see it.
    QTemporaryDir m_prefix;
    QByteArray m_path;

    QString packageFile() const { return dataManager()->getOnlineDownloadDir() + QStringLiteral("/V_2.07.00.deb"); }

    QByteArray packageSignature(const QByteArray &content, const QString &version = QStringLiteral("V_2.07.00"),
                                const UpdateSigningKey *key = nullptr) const
    {
        return (key ? *key : m_key).signatureFile(updateSignature::packageStatement(
            dataManager()->getAppId(), version, QStringLiteral("V_2.07.00.deb"), sha256(content)));
    }

    QByteArray filesSignature(const QString &version, const QMap<QString, QByteArray> &digests) const
    {
        return m_key.signatureFile(updateSignature::filesStatement(dataManager()->getAppId(), version, digests));
    }

    void setSigningKey(const QString &text)
    {
        QSettings user(dataManager()->getUserConfigDir() + QStringLiteral("/DrovikConfig.ini"), QSettings::IniFormat);
        user.setValue(QStringLiteral("UpdateServer/SigningKey"), text);
        user.sync();
    }

    // A stand-in pkexec that runs the package step (0), one that ends with
    // exitCode without running anything, or none at all (-1). `meanwhile`:
    // a shell command it runs before the step.
    void useInstaller(int exitCode, const QByteArray &meanwhile = QByteArray())
    {
        QFile::remove(m_tools.filePath(QStringLiteral("pkexec")));
        QFile::remove(m_installerRecord);
        if (exitCode == 0)
            QVERIFY(TavrinTest::writeScript(m_tools.filePath(QStringLiteral("pkexec")),
                                            TavrinTest::standInPkexec(m_installerRecord, QString(), meanwhile)));
        else if (exitCode > 0)
            QVERIFY(TavrinTest::writeStandInProgram(m_tools.filePath(QStringLiteral("pkexec")), "pkexec",
                                                    m_installerRecord, exitCode));
    }

    // What the stand-in pkexec writes down when it runs the package step.
    QByteArray packageStepRecord() const
    {
        return "pkexec:" + QFile::encodeName(m_prefix.filePath(QStringLiteral("bin/tavrin-install-package"))) + "|"
               + QFile::encodeName(packageFile()) + "|" + QFile::encodeName(packageFile()) + ".sig|"
               + dataManager()->getAppId().toUtf8() + "|V_2.07.00|\n";
    }

    // Clicks Update Now with the stand-in installer as the system's.
    void updateNow(DUpdateAppInfromDia *dialog)
    {
        qputenv("PATH", QFile::encodeName(m_tools.path()));
        dialog->findChild<QPushButton *>(QStringLiteral("pushButton_UpdateNow"))->click();
    }

    void useServer(FtpTestServer &server)
    {
        appupdatetest::useServerAccount(server);
        m_options = trusting(server);
    }

    // The package's published digest is its own unless the test gives one;
    // "none" publishes none.
    QPointer<DUpdateAppInfromDia> makeDialog(Record *record, int model, const QByteArray &digest = QByteArray())
    {
        dataManager()->setAppUpgradeModel(model);
        record->programFile = m_prefix.filePath(QStringLiteral("bin/tavrin"));
        auto *dialog = new DUpdateAppInfromDia(QStringLiteral("V_2.07.00"), recording(record));
        dialog->setPackageDigest(digest == "none"  ? QByteArray()
                                 : digest.isEmpty() ? QCryptographicHash::hash(m_package, QCryptographicHash::Sha256)
                                                    : digest);
        dialog->setFileDigests(m_fileDigests);
        dialog->setTransferOptions(m_options);
        dialog->show();
        return dialog;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_key.isValid());
        QVERIFY(m_tools.isValid() && m_prefix.isValid());
        QVERIFY2(m_server.start(withTls()), qPrintable(m_server.error()));
        m_package = QByteArray(300000, '\0');
        for (int i = 0; i < m_package.size(); ++i)
            m_package[i] = char(i * 13);
        QVERIFY(m_server.put(appFolder() + QStringLiteral("V_2.07.00.deb"), m_package));
        QVERIFY(m_server.put(appFolder() + QStringLiteral("V_2.07.00.deb.sig"), packageSignature(m_package)));
        const QString files = appFolder() + QStringLiteral("AppDataUpdate_V_2.07.00/");
        QVERIFY(m_server.put(files + QStringLiteral("readme"), "r"));
        QVERIFY(m_server.put(files + QStringLiteral("a.png"), "png"));
        QVERIFY(m_server.put(files + QStringLiteral("b."), "b"));
        QVERIFY(m_server.put(files + QStringLiteral("sub/x.txt"), "x"));
        QVERIFY(m_server.put(files + QStringLiteral("images/c.png"), "c"));
        m_fileDigests = {{QStringLiteral("a.png"), sha256("png")}, {QStringLiteral("images/c.png"), sha256("c")}};
        QVERIFY(m_server.put(appFolder() + QStringLiteral("AppDataUpdate_V_2.07.00.sig"),
                             filesSignature(QStringLiteral("V_2.07.00"), m_fileDigests)));
        useServer(m_server);
        setSigningKey(m_key.publicKeyText());
        m_installerRecord = m_tools.filePath(QStringLiteral("installer.txt"));
        // The installer the package step runs in apt-get's place.
        QVERIFY(TavrinTest::writeScript(m_tools.filePath(QStringLiteral("apt-get")),
                                        TavrinTest::standInInstaller(m_installerRecord)));
        qputenv("TAVRIN_TEST_PACKAGE_INSTALLER", QFile::encodeName(m_tools.filePath(QStringLiteral("apt-get"))));
        // The package step beside the program, the test's key installed as
        // the one it trusts.
        QVERIFY(TavrinTest::layOutPackageStep(m_prefix.filePath(QStringLiteral("bin")), m_key.publicKeyText()));
        m_path = qgetenv("PATH");
    }

    void init() { useInstaller(0); }

    void cleanup()
    {
        ftpCurlClient::setFreeSpaceForTesting(-1);
        qputenv("PATH", m_path);
        QDir(dataManager()->getOnlineDownloadDir()).removeRecursively();
        QDir().mkpath(dataManager()->getOnlineDownloadDir());
    }

    // ---- what is taken from the server ----

    void versionTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("usual") << "V_2.06.01" << true;
        QTest::newRow("lower-case v") << "v_2.06.01" << true;
        QTest::newRow("one number") << "V_3" << true;
        QTest::newRow("path") << "../x" << false;
        QTest::newRow("path after a version") << "V_1.0/../../x" << false;
        QTest::newRow("very long") << QStringLiteral("V_1.") + QStringLiteral("1.").repeated(40) + "1" << false;
        QTest::newRow("33 characters") << "V_11111.22222.33333.44444.55555.6" << false;
        QTest::newRow("blank") << "V_1.0 " << false;
        QTest::newRow("empty") << "" << false;
    }

    void versionTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(updateServer::isValidVersionText(text), valid);
    }

    void listedNames_data()
    {
        QTest::addColumn<QByteArray>("listed");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QByteArray("a.png") << "a.png";
        QTest::newRow("with a folder") << QByteArray("images/a.png") << "a.png";
        QTest::newRow("parent folder") << QByteArray("..") << "";
        QTest::newRow("escape") << QByteArray("../../.bashrc") << "";
        QTest::newRow("hidden") << QByteArray(".profile") << "";
        QTest::newRow("control character") << QByteArray("a\x01.png") << "";
        QTest::newRow("backslash") << QByteArray("..\\x.dll") << "x.dll";
        QTest::newRow("too long") << QByteArray(256, 'a') << "";
    }

    void listedNames()
    {
        QFETCH(QByteArray, listed);
        QFETCH(QString, name);
        QCOMPARE(updateServer::safeBaseName(listed), name);
    }

    void offers_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("skipped");
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("offered");
        QTest::newRow("newer") << "V_2.06.02" << "V_1.00.00" << "V_2.06.01" << true;
        QTest::newRow("numbers, not text") << "V_1.00.10" << "V_1.00.00" << "V_1.00.9" << true;
        QTest::newRow("older as numbers") << "V_1.00.9" << "V_1.00.00" << "V_1.00.10" << false;
        QTest::newRow("same but for case") << "v_2.00.00" << "V_1.00.00" << "V_2.00.00" << false;
        QTest::newRow("skipped") << "V_2.06.02" << "V_2.06.02" << "V_2.06.01" << false;
        QTest::newRow("not a version") << "../V_9" << "V_1.00.00" << "V_2.06.01" << false;
    }

    void offers()
    {
        QFETCH(QString, server);
        QFETCH(QString, skipped);
        QFETCH(QString, running);
        QFETCH(bool, offered);
        QCOMPARE(updateServer::offersUpdate(server, skipped, running), offered);
    }

    // ---- the version check against the server ----

    void versionCheck_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("model");
        const QByteArray digest(64, 'a');
        QTest::newRow("version, model and digest") << versionFile("V_2.07.00", 1, digest) << true
                                                   << int(appUpdateCheckResult::Ok) << "V_2.07.00" << 1;
        QTest::newRow("no section: the default version")
            << QByteArray("[UpgradeModel]\nModel=0\n") << true << int(appUpdateCheckResult::Ok) << "V_1.00.00" << 0;
        QTest::newRow("model not a number") << QByteArray(versionFile("V_2.07.00").replace("Model=1", "Model=x"))
                                            << true << int(appUpdateCheckResult::Ok) << "V_2.07.00" << 0;
        QTest::newRow("no model") << QByteArray("[" + dataManager()->getAppId().toUtf8() + "]\nVersion=V_2.07.00\n")
                                  << true << int(appUpdateCheckResult::Ok) << "V_2.07.00" << -1;
        QTest::newRow("hostile version ../x") << versionFile("../x") << true
                                              << int(appUpdateCheckResult::VersionFileInvalid) << "" << -1;
        QTest::newRow("very long version") << versionFile(QStringLiteral("V_") + QString(5000, QLatin1Char('1')))
                                           << true << int(appUpdateCheckResult::VersionFileInvalid) << "" << -1;
        QTest::newRow("digest not a digest") << versionFile("V_2.07.00", 1, "xyz") << true
                                             << int(appUpdateCheckResult::VersionFileInvalid) << "V_2.07.00" << 1;
        QTest::newRow("file digest not a digest") << versionFile("V_2.07.00", 0) + "[Files]\na.png=xyz\n"
                                                  << true << int(appUpdateCheckResult::VersionFileInvalid) << "" << 0;
        QTest::newRow("no version file") << QByteArray() << true << int(appUpdateCheckResult::VersionFileMissing)
                                         << "" << -1;
        QTest::newRow("login refused") << versionFile("V_2.07.00") << false
                                       << int(appUpdateCheckResult::ServerUnreachable) << "" << -1;
    }

    void versionCheck()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, reachable);
        QFETCH(int, status);
        QFETCH(QString, version);
        QFETCH(int, model);
        FtpTestServer server;
        QVERIFY2(server.start(withTls()), qPrintable(server.error()));
        if (!file.isEmpty())
            QVERIFY(server.put(appFolder() + QStringLiteral("VersionInfo.ini"), file));
        else
            QVERIFY(server.put(appFolder() + QStringLiteral("other.txt"), "x"));
        ftpCurlClient client(FtpTestServer::kUser, reachable ? QByteArray(FtpTestServer::kPassword) : "wrong",
                             server.baseUrl(), trusting(server));
        const appUpdateCheckResult result =
            DAppUpdateCheck::run(client, dataManager()->getAppId(), dataManager()->getOnlineDownloadDir());
        QCOMPARE(int(result.status), status);
        if (status == appUpdateCheckResult::Ok) {
            QCOMPARE(result.info.version, version);
            QCOMPARE(result.info.upgradeModel, model);
        }
        if (status == appUpdateCheckResult::VersionFileInvalid)
            QVERIFY(!result.info.valid);
    }

    void fileDigestsAreRead()
    {
        const QString path = dataManager()->getOnlineDownloadDir() + QStringLiteral("/VersionInfo.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(versionFile("V_2.07.00", 0) + "[Files]\na.png=" + sha256("png").toHex()
                   + "\nimages/hidImages/b.png=" + sha256("b").toHex().toUpper() + "\n");
        file.close();
        const updateServer::VersionInfo info = updateServer::readVersionInfo(path, dataManager()->getAppId());
        QVERIFY2(info.valid, qPrintable(info.error));
        const QMap<QString, QByteArray> expected{{QStringLiteral("a.png"), sha256("png")},
                                                 {QStringLiteral("images/hidImages/b.png"), sha256("b")}};
        QCOMPARE(info.fileDigests, expected);
    }

    void checkRunsOnAWorkerAndReportsOnce()
    {
        QVERIFY(m_server.put(appFolder() + QStringLiteral("VersionInfo.ini"), versionFile("V_2.07.00")));
        DAppUpdateCheck check;
        check.setTransferOptions(m_options);
        QSignalSpy finished(&check, &DAppUpdateCheck::finished);
        QVERIFY(check.start(dataManager()->getFtpAccount(), dataManager()->getAppId(),
                            dataManager()->getOnlineDownloadDir()));
        QVERIFY(!check.start(dataManager()->getFtpAccount(), dataManager()->getAppId(),
                             dataManager()->getOnlineDownloadDir()));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, TavrinTest::scaledMs(30000));
        const auto result = finished.at(0).at(0).value<appUpdateCheckResult>();
        QCOMPARE(int(result.status), int(appUpdateCheckResult::Ok));
        QCOMPARE(result.info.version, QStringLiteral("V_2.07.00"));
    }

    // ---- the dialog ----

    // The signed package goes through pkexec to the package step, which
    // checks it again and has the installer install its copy: the signed
    // bytes; once installed, the updater is to start the program again and
    // the program ends.
    void signedPackageReachesTheInstaller()
    {
        Record record;
        const QByteArray digest = QCryptographicHash::hash(m_package, QCryptographicHash::Sha256);
        QPointer<DUpdateAppInfromDia> dialog = makeDialog(&record, 1, digest);
        QSignalSpy progress(dialog.data(), &DUpdateAppInfromDia::sigProgressNumUpgrade);
        updateNow(dialog);
        QCOMPARE(dialog->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(),
                 QStringLiteral("page_DownloadRuning"));
        QTRY_COMPARE_WITH_TIMEOUT(record.quits, 1, TavrinTest::scaledMs(30000));
        QCOMPARE(TavrinTest::readTestFile(m_installerRecord),
                 packageStepRecord() + "apt-get:install|--yes|" + sha256(m_package).toHex() + "|\n");
        QCOMPARE(TavrinTest::readTestFile(packageFile()), m_package);
        // It installed the step's private copy, which is gone now.
        const QString copy = QString::fromLocal8Bit(TavrinTest::readTestFile(m_installerRecord + QStringLiteral(".path")));
        QVERIFY2(copy.startsWith(QLatin1String("/var/tmp/tavrin-install-")), qPrintable(copy));
        QVERIFY(!QFileInfo::exists(QFileInfo(copy).path()));
        QCOMPARE(record.questions.size(), 1);
        QCOMPARE(record.messages, QStringList());
        QCOMPARE(record.opened, QStringList());
        const QString bin = m_prefix.filePath(QStringLiteral("bin"));
        QCOMPARE(record.started, (QList<QStringList>{{bin + QStringLiteral("/tavrin-updater"), QStringLiteral("--restart"),
                                                      bin, QStringLiteral("tavrin"), QStringLiteral("V_2.07.00")}}));
        // The percentage only went up, to 100.
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toInt(), 100);
        for (int i = 1; i < progress.size(); ++i)
            QVERIFY(progress.at(i).at(0).toInt() > progress.at(i - 1).at(0).toInt());
        QTRY_VERIFY(!dialog);
    }

    // What the privileged step installs is what the publisher signed,
    // whatever the user's own processes do to the download folder while the
    // password prompt is open (the stand-in pkexec changes it just before it
    // runs the step), and whatever key the user's settings trust: the
    // installer gets the signed bytes, or nothing.
    void packageChangedWhileThePromptWaits_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("installed"); // else refused and nothing installed
        QTest::newRow("nothing changed") << "none" << true;
        QTest::newRow("the package swapped") << "swap" << false;
        QTest::newRow("the package swapped with a signature of it by another key") << "swap and sign" << false;
        QTest::newRow("the package a link to the signed bytes elsewhere") << "link" << false;
        QTest::newRow("the package grown past the signed bytes") << "append" << false;
        QTest::newRow("signed by a key the user's settings trust") << "settings" << false;
    }

    void packageChangedWhileThePromptWaits()
    {
        QFETCH(QString, change);
        QFETCH(bool, installed);
        const QByteArray package = QFile::encodeName(packageFile());
        const QByteArray other = QFile::encodeName(m_tools.filePath(QStringLiteral("other.deb")));
        QByteArray planted = m_package;
        planted[100] = char(planted.at(100) ^ 1);
        QVERIFY(TavrinTest::writeTestFile(QString::fromLocal8Bit(other), planted));
        UpdateSigningKey otherKey;
        QVERIFY(TavrinTest::writeTestFile(QString::fromLocal8Bit(other) + QStringLiteral(".sig"),
                                          packageSignature(planted, QStringLiteral("V_2.07.00"), &otherKey)));
        QVERIFY(TavrinTest::writeTestFile(QString::fromLocal8Bit(other) + QStringLiteral(".signed"), m_package));
        QByteArray meanwhile;
        if (change == QLatin1String("swap"))
            meanwhile = "/bin/cp '" + other + "' '" + package + "'";
        else if (change == QLatin1String("swap and sign"))
            meanwhile = "/bin/cp '" + other + "' '" + package + "'; /bin/cp '" + other + ".sig' '" + package + ".sig'";
        else if (change == QLatin1String("link"))
            meanwhile = "/bin/rm '" + package + "'; /bin/ln -s '" + other + ".signed' '" + package + "'";
        else if (change == QLatin1String("append"))
            meanwhile = "/bin/cat '" + other + "' >> '" + package + "'";
        useInstaller(0, meanwhile);

        // Signed by a key the user's settings name (the dialog's own check
        // passes), not the installed one.
        FtpTestServer server;
        auto restore = qScopeGuard([this] {
            useServer(m_server);
            setSigningKey(m_key.publicKeyText());
        });
        if (change == QLatin1String("settings")) {
            QVERIFY2(server.start(withTls()), qPrintable(server.error()));
            QVERIFY(server.put(appFolder() + QStringLiteral("V_2.07.00.deb"), m_package));
            QVERIFY(server.put(appFolder() + QStringLiteral("V_2.07.00.deb.sig"),
                               packageSignature(m_package, QStringLiteral("V_2.07.00"), &otherKey)));
            useServer(server);
            setSigningKey(otherKey.publicKeyText());
        }

        Record record;
        QPointer<DUpdateAppInfromDia> dialog = makeDialog(&record, 1);
        updateNow(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(record.quits == 1 || !record.messages.isEmpty(), TavrinTest::scaledMs(30000));
        // The installer got the signed bytes, or nothing.
        const QByteArray written = TavrinTest::readTestFile(m_installerRecord);
        QByteArrayList installs;
        for (const QByteArray &line : written.split('\n')) {
            if (line.startsWith("apt-get:"))
                installs << line;
        }
        for (const QByteArray &line : qAsConst(installs))
            QCOMPARE(line, "apt-get:install|--yes|" + sha256(m_package).toHex() + "|");
        QCOMPARE(installs.size(), installed ? 1 : 0);
        // Through the package step, which pkexec was asked to run.
        QCOMPARE(written.left(written.indexOf('\n') + 1), packageStepRecord());
        if (installed) {
            QCOMPARE(record.messages, QStringList());
            QCOMPARE(record.quits, 1);
        } else {
            QCOMPARE(record.messages, QStringList{kRefused});
            QCOMPARE(record.quits, 0);
            QCOMPARE(record.started, QList<QStringList>());
        }
        QTRY_VERIFY(!dialog);
    }

    // Without the package step beside the program, the package goes to the
    // desktop's handler, as without pkexec.
    void withoutThePackageStepTheDesktopInstalls()
    {
        const QString step = m_prefix.filePath(QStringLiteral("bin/tavrin-install-package"));
        QVERIFY(QFile::rename(step, step + QStringLiteral(".away")));
        auto restore = qScopeGuard([step] { QFile::rename(step + QStringLiteral(".away"), step); });
        Record record;
        QPointer<DUpdateAppInfromDia> dialog = makeDialog(&record, 1);
        updateNow(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(record.messages.size(), 1, TavrinTest::scaledMs(30000));
        QCOMPARE(record.opened, QStringList{packageFile()});
        QVERIFY(!QFile::exists(m_installerRecord));
        QCOMPARE(record.quits, 1);
        QTRY_VERIFY(!dialog);
    }

    // A package without a valid signature is refused, said so, and deleted:
    // no installer runs, nothing is opened, the program goes on.
    void packageWithoutAValidSignatureIsRefused_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::newRow("none on the server") << "none";
        QTest::newRow("made with another key") << "other key";
        QTest::newRow("made for another version") << "other version";
        QTest::newRow("made for other bytes") << "other bytes";
        QTest::newRow("not a signature") << "garbage";
        QTest::newRow("no key trusted") << "no key";
        QTest::newRow("a trusted key that is no key") << "bad key";
    }

    void packageWithoutAValidSignatureIsRefused()
    {
        QFETCH(QString, signature);
        FtpTestServer server;
        QVERIFY2(server.start(withTls()), qPrintable(server.error()));
        QVERIFY(server.put(appFolder() + QStringLiteral("V_2.07.00.deb"), m_package));
        UpdateSigningKey other;
        QByteArray published;
        if (signature == QLatin1String("other key"))
            published = packageSignature(m_package, QStringLiteral("V_2.07.00"), &other);
        else if (signature == QLatin1String("other version"))
            published = packageSignature(m_package, QStringLiteral("V_2.06.00"));
        else if (signature == QLatin1String("other bytes"))
            published = packageSignature(m_package + "x");
        else if (signature == QLatin1String("garbage"))
            published = "not a signature\n";
        else if (signature != QLatin1String("none"))
            published = packageSignature(m_package);
        if (!published.isEmpty())
            QVERIFY(server.put(appFolder() + QStringLiteral("V_2.07.00.deb.sig"), published));
        useServer(server);
        auto restore = qScopeGuard([this] {
            useServer(m_server);
            setSigningKey(m_key.publicKeyText());
        });
        if (signature == QLatin1String("no key"))
            setSigningKey(QString());
        else if (signature == QLatin1String("bad key"))
            setSigningKey(QStringLiteral("c2hvcnQ="));

        Record record;
        QPointer<DUpdateAppInfromDia> dialog = makeDialog(&record, 1);
        updateNow(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(record.messages, QStringList{kRefused}, TavrinTest::scaledMs(30000));
        QVERIFY(dialog);
        QCOMPARE(record.questions, QStringList());
        QVERIFY(!QFile::exists(m_installerRecord));
        QCOMPARE(record.started, QList<QStringList>());
        QCOMPARE(record.opened, QStringList());
        QCOMPARE(record.quits, 0);
        QVERIFY(!QFile::exists(packageFile()));
        // Without a key to check with, the package is not even fetched.
        if (signature == QLatin1String("no key") || signature == QLatin1String("bad key"))
            QVERIFY2(!server.log().contains("RETR"), server.log().constData());
        delete dialog;
    }

    void packageNotMatchingItsDigestIsRefused()
    {
        Record record;
        QPointer<DUpdateAppInfromDia> dialog = makeDialog(&record, 1, QByteArray(32, '\x5a'));
        updateNow(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(toastText(dialog), QStringLiteral("Failed to download the new version of the app"),
                                  TavrinTest::scaledMs(30000));
        QCOMPARE(record.quits, 0);
        QVERIFY(!QFile::exists(m_installerRecord));
        QVERIFY(!QFile::exists(packageFile()));
        delete dialog;
    }

    // The package is taken only with its published digest, as every file
    // of a files update is.
    void packageWithoutADigestIsRefused()
    {
        Record record;
        QPointer<DUpdateAppInfromDia> dialog = makeDialog(&record, 1, "none");
        TavrinTest::MessageCapture log;
        updateNow(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(toastText(dialog), QStringLiteral("Failed to download the new version of the app"),
                                  TavrinTest::scaledMs(30000));
        QVERIFY(log.count(QStringLiteral("publishes no digest of the package")) >= 1);
        QCOMPARE(record.opened, QStringList());
        QCOMPARE(record.started, QList<QStringList>());
        QVERIFY(!QFile::exists(m_installerRecord));
        QCOMPARE(record.quits, 0);
        QVERIFY(!QFile::exists(packageFile()));
        delete dialog;
    }

    // What the installer ends with decides what follows; without pkexec, or
    // when pkexec cannot ask for the right, the desktop's handler takes the
    // package.
    void installerOutcomes_data()
    {
        QTest::addColumn<int>("installer"); // pkexec's exit code; -1: no pkexec
        QTest::addColumn<bool>("openWorks");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<int>("quits");
        const QString handed = QStringLiteral("The new version's package has opened in the desktop's software "
                                              "installer. Install it there, then start the program again.");
        QTest::newRow("prompt dismissed") << 126 << true << "The new version was not installed." << false << 0;
        QTest::newRow("apt-get failed") << 100 << true << "The new version could not be installed. Its package is in %1."
                                        << false << 0;
        QTest::newRow("no right to install") << 127 << true << handed << true << 1;
        QTest::newRow("refused by the package step") << 3 << true << kRefused << false << 0;
        QTest::newRow("no apt-get") << 4 << true << handed << true << 1;
        QTest::newRow("no pkexec") << -1 << true << handed << true << 1;
        QTest::newRow("no pkexec, no handler")
            << -1 << false << "The new version is in %2. Install it from there, then start the program again."
            << true << 0;
    }

    void installerOutcomes()
    {
        QFETCH(int, installer);
        QFETCH(bool, openWorks);
        QFETCH(QString, message);
        QFETCH(bool, opened);
        QFETCH(int, quits);
        useInstaller(installer);
        Record record;
        record.openWorks = openWorks;
        QPointer<DUpdateAppInfromDia> dialog = makeDialog(&record, 1);
        updateNow(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(record.messages.size(), 1, TavrinTest::scaledMs(30000));
        QCOMPARE(record.messages.at(0), QString(message)
                                            .replace(QLatin1String("%1"), dataManager()->getOnlineDownloadDir())
                                            .replace(QLatin1String("%2"), packageFile()));
        QCOMPARE(record.opened, opened ? QStringList{packageFile()} : QStringList());
        QCOMPARE(record.quits, quits);
        QCOMPARE(record.started, QList<QStringList>());
        QCOMPARE(QFile::exists(m_installerRecord), installer >= 0);
        QTRY_VERIFY(!dialog);
    }

    void answeringNoKeepsTheDownload()
    {
        Record record;
        record.answerYes = false;
        QPointer<DUpdateAppInfromDia> dialog = makeDialog(&record, 1);
        updateNow(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(record.questions.size(), 1, TavrinTest::scaledMs(30000));
        QTRY_VERIFY(!dialog);
        QVERIFY(!QFile::exists(m_installerRecord));
        QCOMPARE(record.opened, QStringList());
        QCOMPARE(record.quits, 0);
        QVERIFY(QFile::exists(packageFile()));
    }

    // A signed files update: only files are taken, the signed statement and
    // its signature are kept for the updater (a manifest for people), and the updater is started with the Part's four
    // arguments; the program ends.
    void filesUpdateGoesToTheUpdater()
    {
        Record record;
        QPointer<DUpdateAppInfromDia> dialog = makeDialog(&record, -1); // no model: the files
        TavrinTest::MessageCapture log;
        updateNow(dialog);
        QCOMPARE(dialog->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(),
                 QStringLiteral("page_DownloadFileProgress"));
        QTRY_COMPARE_WITH_TIMEOUT(record.quits, 1, TavrinTest::scaledMs(30000));
        const QString folder = dataManager()->getOnlineDownloadDir() + QStringLiteral("/AppDataUpdate_V_2.07.00");
        const QString bin = m_prefix.filePath(QStringLiteral("bin"));
        QCOMPARE(record.started, (QList<QStringList>{{bin + QStringLiteral("/tavrin-updater"), folder, bin,
                                                      QStringLiteral("tavrin"), QStringLiteral("V_2.07.00")}}));
        QCOMPARE(record.messages, QStringList());
        QCOMPARE(TavrinTest::readTestFile(folder + QStringLiteral("/a.png")), QByteArray("png"));
        QCOMPARE(TavrinTest::readTestFile(folder + QStringLiteral("/images/c.png")), QByteArray("c"));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/readme")));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/b.")));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/x.txt")));
        QCOMPARE(TavrinTest::readTestFile(folder + QStringLiteral("/.manifest.sha256")),
                 sha256("png").toHex() + "  a.png\n" + sha256("c").toHex() + "  images/c.png\n");
        // What the updater checks again: the statement the program checked,
        // and the server's signature of it.
        QCOMPARE(TavrinTest::readTestFile(folder + QStringLiteral("/.statement")),
                 updateSignature::filesStatement(dataManager()->getAppId(), QStringLiteral("V_2.07.00"), m_fileDigests));
        QCOMPARE(TavrinTest::readTestFile(folder + QStringLiteral("/.signature")),
                 filesSignature(QStringLiteral("V_2.07.00"), m_fileDigests));
        // Every subfolder is there, also those the server does not have.
        QVERIFY(QFileInfo(folder + QStringLiteral("/PreAddFolder01")).isDir());
        QCOMPARE(record.quits, 1);
        // Every file was checked against its digest, and the log says so.
        QCOMPARE(log.count(QStringLiteral("Over Successful ... (digest matched)")), 1);
        QCOMPARE(log.count(QStringLiteral("no digest checked")), 0);
    }

    // Links planted in the download folder are refused, never followed: the
    // files they point to stay as they were.
    void filesUpdateRefusesPlantedLinks_data()
    {
        QTest::addColumn<QString>("link"); // below the download folder
        QTest::addColumn<bool>("toFolder");
        QTest::newRow("a file") << "AppDataUpdate_V_2.07.00/a.png" << false;
        QTest::newRow("a file of a subfolder") << "AppDataUpdate_V_2.07.00/images/c.png" << false;
        QTest::newRow("a subfolder") << "AppDataUpdate_V_2.07.00/images" << true;
        QTest::newRow("the update folder") << "AppDataUpdate_V_2.07.00" << true;
    }
    void filesUpdateRefusesPlantedLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, toFolder);
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString target = elsewhere.filePath(toFolder ? QStringLiteral("folder") : QStringLiteral("precious.txt"));
        if (toFolder) {
            QVERIFY(QDir().mkpath(target));
        } else {
            QFile precious(target);
            QVERIFY(precious.open(QIODevice::WriteOnly));
            precious.write("precious");
        }
        const QString folder = dataManager()->getOnlineDownloadDir();
        const QString linkPath = folder + QLatin1Char('/') + link;
        QVERIFY(QDir().mkpath(QFileInfo(linkPath).path()));
        QVERIFY(QFile::link(target, linkPath));

        const auto client = updateServer::clientFor(dataManager()->getFtpAccount(), m_options);
        const appUpdateDownload::Result result = appUpdateDownload::downloadFiles(
            *client, dataManager()->getAppId(), QStringLiteral("V_2.07.00"), m_fileDigests, folder);
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(QLatin1String("symbolic link")), qPrintable(result.error));
        if (toFolder)
            QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        else
            QCOMPARE(TavrinTest::readTestFile(target), QByteArray("precious"));
        QVERIFY(QFileInfo(linkPath).isSymLink());
    }

    // Each file of a files update asks for the room it takes, not for the
    // most a file may take.
    void filesUpdateAsksTheRoomItsFilesNeed_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<bool>("ok");
        QTest::newRow("a megabyte free") << qint64(1 << 20) << true;
        QTest::newRow("two bytes free") << qint64(2) << false;
    }
    void filesUpdateAsksTheRoomItsFilesNeed()
    {
        QFETCH(qint64, freeBytes);
        QFETCH(bool, ok);
        ftpCurlClient::setFreeSpaceForTesting(freeBytes);
        const auto client = updateServer::clientFor(dataManager()->getFtpAccount(), m_options);
        const appUpdateDownload::Result result =
            appUpdateDownload::downloadFiles(*client, dataManager()->getAppId(), QStringLiteral("V_2.07.00"),
                                             m_fileDigests, dataManager()->getOnlineDownloadDir());
        QVERIFY2(result.ok == ok, qPrintable(result.error));
        if (!ok)
            QVERIFY2(result.error.contains(QLatin1String("not enough free space")), qPrintable(result.error));
    }

    // Files whose digests come without a valid signature are not fetched.
    void filesWithoutAValidSignatureAreRefused_data()
    {
        QTest::addColumn<QByteArray>("signature"); // "": none on the server
        QTest::newRow("none on the server") << QByteArray();
        QTest::newRow("of other digests")
            << filesSignature(QStringLiteral("V_2.07.00"), {{QStringLiteral("a.png"), sha256("png")}});
    }

    void filesWithoutAValidSignatureAreRefused()
    {
        QFETCH(QByteArray, signature);
        FtpTestServer server;
        QVERIFY2(server.start(withTls()), qPrintable(server.error()));
        const QString files = appFolder() + QStringLiteral("AppDataUpdate_V_2.07.00/");
        QVERIFY(server.put(files + QStringLiteral("a.png"), "png"));
        QVERIFY(server.put(files + QStringLiteral("images/c.png"), "c"));
        if (!signature.isEmpty())
            QVERIFY(server.put(appFolder() + QStringLiteral("AppDataUpdate_V_2.07.00.sig"), signature));
        useServer(server);
        auto restore = qScopeGuard([this] { useServer(m_server); });
        Record record;
        QPointer<DUpdateAppInfromDia> dialog = makeDialog(&record, 0);
        updateNow(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(record.messages, QStringList{kRefused}, TavrinTest::scaledMs(30000));
        QCOMPARE(record.started, QList<QStringList>());
        QCOMPARE(record.quits, 0);
        QVERIFY2(!server.log().contains("RETR /" + appFolder().toUtf8() + "AppDataUpdate_V_2.07.00/"),
                 server.log().constData());
        delete dialog;
    }

    // Where the updater could not write, the files are not handed to it.
    void filesUpdateWhereTheProgramCannotBeWritten()
    {
        Record record;
        QPointer<DUpdateAppInfromDia> dialog = makeDialog(&record, 0);
        record.programFile = QStringLiteral("/sys/tavrin"); // not even root may write there
        updateNow(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(record.messages.size(), 1, TavrinTest::scaledMs(30000));
        QCOMPARE(record.messages.at(0), QStringLiteral("The new version cannot be put in place here: /sys cannot be written."));
        QCOMPARE(record.started, QList<QStringList>());
        QCOMPARE(record.quits, 0);
    }

    // Every file of a files update must have its digest in the version
    // information file and match it; a file without one is not fetched,
    // and a published file the server lacks fails the update as well.
    void filesUpdateChecksEveryFile_data()
    {
        QTest::addColumn<QStringList>("published"); // "path", or "path!" with a wrong digest
        QTest::addColumn<QString>("failure"); // empty: the update succeeds
        QTest::addColumn<QStringList>("present"); // files left in the update folder
        const QStringList both{"a.png", "images/c.png"};
        QTest::newRow("every file published") << both << "" << both;
        QTest::newRow("a file without a digest")
            << QStringList{"images/c.png"} << "a.png has no published digest" << QStringList();
        QTest::newRow("a digest that differs")
            << QStringList{"a.png!", "images/c.png"} << "a.png does not match" << QStringList();
        QTest::newRow("no digest at all") << QStringList() << "publishes no digest" << QStringList();
        QTest::newRow("a published file the server lacks")
            << QStringList{"a.png", "images/c.png", "translation/x.qm"} << "translation/x.qm is published" << both;
    }

    void filesUpdateChecksEveryFile()
    {
        QFETCH(QStringList, published);
        QFETCH(QString, failure);
        QFETCH(QStringList, present);
        const QMap<QString, QByteArray> contents{{QStringLiteral("a.png"), "png"},
                                                 {QStringLiteral("images/c.png"), "c"}};
        QMap<QString, QByteArray> digests;
        for (QString path : published) {
            const bool wrong = path.endsWith(QLatin1Char('!'));
            path.remove(QLatin1Char('!'));
            digests.insert(path, sha256(wrong ? QByteArray("other") : contents.value(path, "x")));
        }
        const auto client = updateServer::clientFor(dataManager()->getFtpAccount(), m_options);
        const QString folder = dataManager()->getOnlineDownloadDir();
        const appUpdateDownload::Result result = appUpdateDownload::downloadFiles(
            *client, dataManager()->getAppId(), QStringLiteral("V_2.07.00"), digests, folder);
        QCOMPARE(result.ok, failure.isEmpty());
        QVERIFY2(result.error.contains(failure), qPrintable(result.error));
        const QString updateFolder = folder + QStringLiteral("/AppDataUpdate_V_2.07.00/");
        for (const QString &path : contents.keys())
            QCOMPARE(QFile::exists(updateFolder + path), present.contains(path));
    }

    // A server whose file never ends, in a files update: a file without a
    // published digest is never fetched, and one with a digest stops at the
    // size limit of a file, not at a full disk.
    void endlessFileOfAFilesUpdateIsCut_data()
    {
        QTest::addColumn<bool>("published");
        QTest::addColumn<QString>("failure");
        QTest::newRow("without a digest") << false << "endless.bin has no published digest";
        QTest::newRow("with a digest") << true << "larger than";
    }

    void endlessFileOfAFilesUpdateIsCut()
    {
        QFETCH(bool, published);
        QFETCH(QString, failure);
        FtpTestServer server;
        FtpTestServer::Options options;
        options.endlessFiles << QStringLiteral("endless.bin");
        QVERIFY2(server.start(options), qPrintable(server.error()));
        QVERIFY(server.put(appFolder() + QStringLiteral("AppDataUpdate_V_3.00.00/endless.bin"), "e"));
        ftpTransferOptions plain;
        plain.allowPlainFtp = true;
        ftpCurlClient client(FtpTestServer::kUser, FtpTestServer::kPassword, server.baseUrl(), plain);
        QMap<QString, QByteArray> digests{{QStringLiteral("other.png"), sha256("o")}};
        if (published)
            digests.insert(QStringLiteral("endless.bin"), sha256("e"));
        // Should the limit fail, the disk is spared all the same: no file of
        // this process may grow beyond twice the limit meanwhile.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit limited = saved;
        limited.rlim_cur = rlim_t(2 * updateServer::kMaxUpdateFileBytes);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const appUpdateDownload::Result result =
            appUpdateDownload::downloadFiles(client, dataManager()->getAppId(), QStringLiteral("V_3.00.00"), digests,
                                             dataManager()->getOnlineDownloadDir());
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(failure), qPrintable(result.error));
        const QString updateFolder = dataManager()->getOnlineDownloadDir() + QStringLiteral("/AppDataUpdate_V_3.00.00");
        QCOMPARE(QDir(updateFolder).entryList(QDir::Files | QDir::Hidden), QStringList());
        if (!published)
            QVERIFY2(!server.log().contains("RETR"), server.log().constData());
    }

    void filesUpdateWithoutItsFolderFails()
    {
        QVERIFY(m_server.put(appFolder() + QStringLiteral("AppDataUpdate_V_9.00.00.sig"),
                             filesSignature(QStringLiteral("V_9.00.00"), m_fileDigests)));
        Record record;
        record.programFile = m_prefix.filePath(QStringLiteral("bin/tavrin"));
        dataManager()->setAppUpgradeModel(0);
        auto *dialog = new DUpdateAppInfromDia(QStringLiteral("V_9.00.00"), recording(&record));
        dialog->setFileDigests(m_fileDigests);
        dialog->setTransferOptions(m_options);
        dialog->show();
        updateNow(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(toastText(dialog), QStringLiteral("Failed to download the new version of the app"),
                                  TavrinTest::scaledMs(30000));
        QCOMPARE(record.started, QList<QStringList>());
        QCOMPARE(record.quits, 0);
        delete dialog;
    }

    void closingDuringADownloadEndsIt()
    {
        FtpTestServer stalling;
        FtpTestServer::Options options = withTls();
        options.stallAfterBytes = 1000;
        QVERIFY2(stalling.start(options), qPrintable(stalling.error()));
        QVERIFY(stalling.put(appFolder() + QStringLiteral("V_2.07.00.deb"), m_package));
        useServer(stalling);
        Record record;
        QPointer<DUpdateAppInfromDia> dialog = makeDialog(&record, 1);
        QSignalSpy closed(dialog.data(), &DUpdateAppInfromDia::sigUpdateAppInfromDiaClose);
        QSignalSpy arriving(dialog.data(), &DUpdateAppInfromDia::sigPackageBytesArrived);
        dialog->findChild<QPushButton *>(QStringLiteral("pushButton_UpdateNow"))->click();
        // Wait until the package has begun to arrive.
        const QString folder = dataManager()->getOnlineDownloadDir();
        QTRY_VERIFY_WITH_TIMEOUT(!arriving.isEmpty(), TavrinTest::scaledMs(30000));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(!dialog);
        QVERIFY(!QFile::exists(folder + QStringLiteral("/V_2.07.00.deb")));
        QCOMPARE(record.quits, 0);
        useServer(m_server);
    }

    void skipCurrentVersion_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("link"); // a link planted in the settings file's place
        QTest::newRow("confirmed") << true << false;
        QTest::newRow("not confirmed") << false << false;
        QTest::newRow("confirmed over a planted link") << true << true;
    }

    void skipCurrentVersion()
    {
        QFETCH(bool, confirm);
        QFETCH(bool, link);
        const QString ini = dataManager()->getUserConfigDir() + QStringLiteral("/DrovikConfig.ini");
        QSettings(ini, QSettings::IniFormat).remove(QStringLiteral("SkipAppVersion"));
        QTemporaryDir elsewhere;
        const QString victim = elsewhere.filePath(QStringLiteral("victim.ini"));
        if (link) {
            QVERIFY(TavrinTest::writeTestFile(victim, TavrinTest::readTestFile(ini)));
            QFile::remove(ini);
            QVERIFY(QFile::link(victim, ini));
        }
        const QByteArray victimBefore = TavrinTest::readTestFile(victim);
        Record record;
        record.answerYes = confirm;
        QPointer<DUpdateAppInfromDia> dialog = makeDialog(&record, 1);
        QSignalSpy closed(dialog.data(), &DUpdateAppInfromDia::sigUpdateAppInfromDiaClose);
        auto *skip = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_SkipCurrentVersion"));
        skip->click();
        QCOMPARE(record.questions.size(), 1);
        QCOMPARE(closed.count(), confirm ? 1 : 0);
        QCOMPARE(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("SkipAppVersion/Version")).toString(),
                 confirm ? QStringLiteral("V_2.07.00") : QString());
        if (link) {
            QVERIFY(!QFileInfo(ini).isSymLink());
            QCOMPARE(TavrinTest::readTestFile(victim), victimBefore);
        }
        if (confirm) {
            QTRY_VERIFY(!dialog);
        } else {
            QVERIFY(!skip->isChecked());
            delete dialog;
        }
    }
};

TAVRIN_TEST_MAIN(TestAppUpdate)
#include "tst_appupdate.moc"
