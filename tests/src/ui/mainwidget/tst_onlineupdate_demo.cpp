// The online update from the main window, against a real FTP server on
// 127.0.0.1 and a simulated keyboard: after start-up the window offers the
// newer application and hands its signed package to the system's installer
// (a stand-in pkexec first in PATH); from the settings dialog
// the firmware check offers the keyboard, whose Update flashes it with
// progress until it reports the new version. Screenshots of the dialogs go
// to online-update/ beside bin/. Without an answering server the firmware
// check says so. Where the settings allow plain FTP, the settings dialog
// that the user opens says that the update connection is not protected.

#include "MainWidgetFixture.h"
#include "FirmwareImages.h"
#include "FtpTestServer.h"
#include "StandInProgram.h"
#include "TestSupport.h"
#include "UpdateSigning.h"

#include "appUpdate/updateSignature.h"

#include "ui/mainwidget/AppOnlineUpdateAbout/DUpdateAppInfromDia.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/DFirwareInfoShow.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/DUpdateFirmwareDia.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/dsettingsdia.h"
#include "ui/widgets/CbNotice.h"

#include "drovikSdk.h"
#include "drovikSdkSim.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace MainWidgetTest;
using TavrinTest::FtpTestServer;
namespace sim = drovik::sim;

namespace {

// Gives false when the folder cannot be made or the picture cannot be written, so the caller's
// QVERIFY catches it. mkpath(".") creates the output folder itself, with its missing parents; a
// picture of the same name is replaced.
bool saveShot(QWidget *widget, const QString &name)
{
    QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../online-update"));
    return out.mkpath(QStringLiteral(".")) && widget->grab().save(out.filePath(name + QStringLiteral(".png")));
}

// A path relative to the server's root, with the closing slash, so that a file name can be
// appended directly. The id comes from the data manager, the same source the tests use for the
// section of VersionInfo.ini and for the signed statement.
QString appFolder()
{
    return QStringLiteral("DrovikUIV2/") + dataManager()->getAppId() + QLatin1Char('/');
}

} // namespace

// The account in the data manager outlives a single test, so each test that contacts a server sets
// the account itself before it starts a check. The keyboards live in the simulation and are
// removed after each test.
class TestOnlineUpdateDemo : public QObject
{
    Q_OBJECT

private:
    QByteArray m_package;

    // The options of the server in use: its certificate trusted.
    ftpTransferOptions m_options;

    // Sets both halves of a connection: the account in the data manager and the certificate in
    // m_options. The window's transferOptions callback reads m_options when it is called, so this
    // has to run before a window or dialog starts a transfer.
    void useServer(const FtpTestServer &server)
    {
        dataManager()->setFtpAccount(0, QString::fromLatin1(server.baseUrl()), QString::fromLatin1(FtpTestServer::kUser),
                                     QString::fromLatin1(FtpTestServer::kPassword));
        // Starting again from default options keeps nothing of a server that an earlier test used.
        m_options = ftpTransferOptions();
        m_options.caFile = server.certificateFile();
    }

    // Returned by value, so a test can change its copy before the server starts, as
    // downloadProgressPicture does to make the transfer stall.
    static FtpTestServer::Options withTls()
    {
        FtpTestServer::Options options;
        options.tls = FtpTestServer::Tls::Required;
        return options;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(CDrovikHid_Init(), 0);
        sim::removeAllKeyboards();
        m_package = QByteArray(400000, 'p');
    }

    void cleanup() { sim::removeAllKeyboards(); }

    void applicationAndFirmwareUpdateFromTheWindow()
    {
        // Declared before the window, and therefore destroyed after it: the server is still there
        // while the window shuts down.
        FtpTestServer server;
        QVERIFY2(server.start(withTls()), qPrintable(server.error()));
        // The hexadecimal form is for VersionInfo.ini; the signed statement below takes the raw
        // digest of the same bytes.
        const QByteArray digest = QCryptographicHash::hash(m_package, QCryptographicHash::Sha256).toHex();
        // The version V_2.07.00 appears here, in the package's file name, in the signed statement
        // and in the expected installer arguments. A change to one of them has to be made in all.
        QVERIFY(server.put(appFolder() + QStringLiteral("VersionInfo.ini"),
                           "[" + dataManager()->getAppId().toUtf8() + "]\nVersion=V_2.07.00\nSha256=" + digest
                               + "\n[UpgradeModel]\nModel=1\n"));
        QVERIFY(server.put(appFolder() + QStringLiteral("V_2.07.00.deb"), m_package));
        TavrinTest::UpdateSigningKey key;
        // The signature covers the application id, the version, the file name and the raw digest
        // together, so it fits only this package under this name and version.
        QVERIFY(server.put(appFolder() + QStringLiteral("V_2.07.00.deb.sig"),
                           key.signatureFile(updateSignature::packageStatement(
                               dataManager()->getAppId(), QStringLiteral("V_2.07.00"), QStringLiteral("V_2.07.00.deb"),
                               QCryptographicHash::hash(m_package, QCryptographicHash::Sha256)))));
        // The public half of the key made for this test, stored before the window exists because
        // the window looks for updates by itself after start-up.
        setUserValue(QStringLiteral("UpdateServer/SigningKey"), key.publicKeyText());
        // The file is named after the simulated keyboard's model, and its identity carries V1.07,
        // the version that the offer, the flashed keyboard and the firmware information are
        // compared with below.
        QVERIFY(server.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin"),
                           TavrinTest::firmwareImage(TavrinTest::simIdentity("KBM002HERGB", "V1.07"))));
        useServer(server);
        // The system's installer: a stand-in pkexec, the whole PATH.
        QTemporaryDir tools;
        const QString installed = tools.filePath(QStringLiteral("installed.txt"));
        QVERIFY(TavrinTest::writeStandInProgram(tools.filePath(QStringLiteral("pkexec")), "pkexec", installed));
        // Given the same record file as pkexec. The comparison below takes the whole file, so a
        // line from any further program would make it fail.
        QVERIFY(TavrinTest::writeStandInProgram(tools.filePath(QStringLiteral("apt-get")), "apt-get", installed, 1));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(tools.path()));
        auto restorePath = qScopeGuard([path] { qputenv("PATH", path); });

        sim::KeyboardConfig config;
        config.model = "KBM002HERGB";
        config.statusIntervalMs = 100;
        // The path is kept to ask the simulation about this same keyboard after it has been
        // flashed.
        const QByteArray keyboardPath = sim::addKeyboard(config);

        // The callbacks below hold references to these two variables, so they are declared before
        // the window and outlive it.
        QList<QStringList> started;
        int quits = 0;
        // The replaced services let the update run unattended: questions are answered with yes,
        // messages open no dialog that would wait for a user, and starting a program or quitting
        // is only recorded, so the test process goes on.
        auto window = makeWindow(sdkTable(), false, 0, [&](DMainWidgetServices &services) {
            services.onlineUpdate.internetConnected = [] { return true; };
            services.onlineUpdate.transferOptions = [this] { return m_options; };
            services.onlineUpdate.appDialog.askYesNo = [](QWidget *, const QString &, const QString &) { return true; };
            services.onlineUpdate.appDialog.showMessage = [](QWidget *, const QString &, const QString &) {};
            services.onlineUpdate.appDialog.startDetached = [&](const QString &program, const QStringList &arguments) {
                // The program and its arguments go into one list: index 0 is the program, index 1
                // its first argument.
                started << (QStringList{program} + arguments);
                return true;
            };
            services.onlineUpdate.appDialog.quitApplication = [&] { ++quits; };
        });
        DMainWidget *w = window->widget.get();
        w->resize(1500, 820);
        w->show();

        // After start-up: the newer application is offered over the dimmed
        // window.
        QTRY_VERIFY_WITH_TIMEOUT(w->appUpdateDialog() && w->appUpdateDialog()->isVisible(),
                                 TavrinTest::scaledMs(30000));
        DUpdateAppInfromDia *appDialog = w->appUpdateDialog();
        QCOMPARE(appDialog->offeredVersion(), QStringLiteral("V_2.07.00"));
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("widget")));
        QVERIFY(saveShot(appDialog, QStringLiteral("app-update-offer")));
        appDialog->findChild<QPushButton *>(QStringLiteral("pushButton_UpdateNow"))->click();
        // The request to quit is the signal waited for; the installer's record and the started
        // programs are read only after it.
        QTRY_COMPARE_WITH_TIMEOUT(quits, 1, TavrinTest::scaledMs(30000));
        QFile record(installed);
        QVERIFY(record.open(QIODevice::ReadOnly));
        // pkexec was asked to run the package step beside the program with
        // the package and its signature.
        const QByteArray package = QFile::encodeName(dataManager()->getOnlineDownloadDir()) + "/V_2.07.00.deb";
        // The record is the program's name and a colon, then each argument followed by a bar, then
        // a line end. Comparing the whole file also proves that the installer ran exactly once.
        QCOMPARE(record.readAll(), "pkexec:" + QFile::encodeName(QCoreApplication::applicationDirPath())
                                       + "/tavrin-install-package|" + package + "|" + package + ".sig|"
                                       + dataManager()->getAppId().toUtf8() + "|V_2.07.00|\n");
        QCOMPARE(started.size(), 1);
        // mid(1, 1) takes the first argument as a list of its own; without arguments it gives an
        // empty list, and the comparison fails instead of reading past the end.
        QCOMPARE(started.at(0).mid(1, 1), QStringList{QStringLiteral("--restart")});
        QTRY_VERIFY(!w->appUpdateDialog());
        qputenv("PATH", path);
        restorePath.dismiss();

        // The settings dialog's firmware check offers the keyboard.
        w->findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))->click();
        // click() returns after its handler has run, so the dialog is expected to exist by now and
        // is looked up without waiting.
        auto *settings = w->findChild<DSettingsDia *>();
        QVERIFY(settings);
        settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(w->firmwareUpdateDialog() && w->firmwareUpdateDialog()->isVisible(),
                                 TavrinTest::scaledMs(30000));
        DUpdateFirmwareDia *firmwareDialog = w->firmwareUpdateDialog();
        QCOMPARE(firmwareDialog->rows().size(), 1);
        UpdateFirmwareInfoItem *row = firmwareDialog->rows().at(0);
        QCOMPARE(row->findChild<QLabel *>(QStringLiteral("label_NewVer"))->text(), QStringLiteral("V1.07"));
        QVERIFY(saveShot(firmwareDialog, QStringLiteral("firmware-update-offer")));

        // Update: the keyboard restarts into its boot loader and is flashed.
        QSignalSpy progress(firmwareDialog, &DUpdateFirmwareDia::sigUpgradeProgress);
        row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->click();
        auto *stack = row->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        // The page is read anew at each try. Only once page_2 is shown are the final percentage
        // and the notice checked.
        QTRY_COMPARE_WITH_TIMEOUT(stack->currentWidget()->objectName(), QStringLiteral("page_2"),
                                  TavrinTest::scaledMs(30000));
        QCOMPARE(row->findChild<QLabel *>(QStringLiteral("label_ProgressNum"))->text(), QStringLiteral("100%"));
        // More than ten reports show that the progress advanced in steps and did not jump straight
        // to the end.
        QVERIFY(progress.count() > 10);
        QCOMPARE(firmwareDialog->findChild<CbNotice *>()->text(), QStringLiteral("Update successful"));
        QVERIFY(saveShot(firmwareDialog, QStringLiteral("firmware-update-complete")));
        // The version is asked of the keyboard itself, not of the dialog, and with a wait, since
        // the keyboard may need time to answer with its new firmware. The count after it shows
        // that a single flash was enough.
        QTRY_COMPARE_WITH_TIMEOUT(TavrinTest::firmwareVersionOf(keyboardPath), QByteArray("V1.07"),
                                  TavrinTest::scaledMs(30000));
        QCOMPARE(sim::keyboard(keyboardPath)->state().flashesDone, 1);

        // The firmware information shows the new version.
        DFirwareInfoShow info(settings);
        // This window is a local variable with the settings dialog as its parent. It is declared
        // after the main window, so it is destroyed first and its parent never deletes it.
        info.show();
        QTRY_COMPARE(info.items().size(), 1);
        QVERIFY(info.items().at(0)->dateText().startsWith(QLatin1String("V1.07")));
        QVERIFY(saveShot(&info, QStringLiteral("firmware-info")));
        firmwareDialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        QTRY_VERIFY(!w->firmwareUpdateDialog());
    }

    // The firmware check of a keyboard whose image lies on the server, with
    // no server answering: the dialog says that the server could not be
    // reached, not that nothing needs an update.
    void firmwareCheckWithoutAnAnsweringServerSaysSo()
    {
        // Port 1 of the local machine, where normally nothing listens, so the connection fails.
        // This also replaces the account left by an earlier test.
        dataManager()->setFtpAccount(0, QStringLiteral("ftp://127.0.0.1:1"), QString::fromLatin1(FtpTestServer::kUser),
                                     QString::fromLatin1(FtpTestServer::kPassword));
        sim::KeyboardConfig config;
        config.model = "KBM002HERGB";
        sim::addKeyboard(config);
        auto window = makeWindow(sdkTable(), false, 0, [](DMainWidgetServices &services) {
            // With the network reported as present, the failure must come from the server and not
            // from a missing connection.
            services.onlineUpdate.internetConnected = [] { return true; };
        });
        DMainWidget *w = window->widget.get();
        w->show();
        DDevicePage *page = w->findChild<DDevicePage *>();
        QVERIFY(page);
        // The check needs a keyboard to ask about, so the test waits until the page lists it as
        // online. isEmpty() comes first because first() must not be called on an empty map.
        QTRY_VERIFY_WITH_TIMEOUT(!page->getHidStructInfoListMap().isEmpty()
                                     && page->getHidStructInfoListMap().first().isOnline == 1,
                                 TavrinTest::scaledMs(30000));

        w->findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))->click();
        auto *settings = w->findChild<DSettingsDia *>();
        QVERIFY(settings);
        auto *notice = settings->findChild<CbNotice *>();
        QVERIFY(notice);
        settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(notice->text(), QStringLiteral("Failed to connect to server"),
                                  TavrinTest::scaledMs(30000));
        QVERIFY(!w->firmwareUpdateDialog());
    }

    void downloadProgressPicture()
    {
        // A server that stops halfway: the dialog shows its progress.
        FtpTestServer server;
        FtpTestServer::Options options = withTls();
        // 60% of 400000 bytes is about 240000: the download passes the 50% waited for below but
        // cannot finish, so the picture shows it under way.
        options.stallAfterBytes = int(m_package.size() * 0.6);
        QVERIFY2(server.start(options), qPrintable(server.error()));
        QVERIFY(server.put(appFolder() + QStringLiteral("V_2.07.00.deb"), m_package));
        useServer(server);
        // No VersionInfo.ini is served here, so the value that the first test publishes as Model=1
        // is set directly.
        dataManager()->setAppUpgradeModel(1);
        DUpdateAppServices services;
        services.internetConnected = [] { return true; };
        auto *dialog = new DUpdateAppInfromDia(QStringLiteral("V_2.07.00"), services);
        // The package is taken only with its published digest.
        dialog->setPackageDigest(QCryptographicHash::hash(m_package, QCryptographicHash::Sha256));
        dialog->setTransferOptions(m_options);
        dialog->show();
        dialog->findChild<QPushButton *>(QStringLiteral("pushButton_UpdateNow"))->click();
        QLabel *percent = dialog->findChild<QLabel *>(QStringLiteral("label_ProgressNum"));
        // A text such as "60%" becomes 60; a text without a number gives 0 and the wait goes on.
        // text() returns a copy, so the label itself keeps its percent sign.
        QTRY_VERIFY_WITH_TIMEOUT(percent->text().remove(QLatin1Char('%')).toInt() >= 50, TavrinTest::scaledMs(30000));
        QVERIFY(saveShot(dialog, QStringLiteral("app-update-progress")));
        delete dialog; // ends the stalled download
    }

    // The user who allowed plain FTP in the settings file sees, on opening
    // the settings, that the update connection is not protected.
    void settingsSayWhenTheConnectionIsNotProtected()
    {
        setUserValue(QStringLiteral("UpdateServer/AllowPlainFtp"), true);
        // Runs on a failed check too, so that the setting does not carry over into other tests.
        auto restore = qScopeGuard([] { setUserValue(QStringLiteral("UpdateServer/AllowPlainFtp"), false); });
        auto window = makeWindow(sdkTable(), false, 0, [](DMainWidgetServices &services) {
            // No network is reported, so the warning has to come from the setting alone, without
            // any connection to a server.
            services.onlineUpdate.internetConnected = [] { return false; };
        });
        DMainWidget *w = window->widget.get();
        w->resize(1500, 820);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto *settingsButton = w->findChild<QPushButton *>(QStringLiteral("pushButton_Setting"));
        // A mouse event sent to the middle of the button, as from the user, where the other tests
        // call click(); the window is therefore waited for until it is exposed.
        QTest::mouseClick(settingsButton, Qt::LeftButton, {}, settingsButton->rect().center());
        auto *settings = w->findChild<DSettingsDia *>();
        QVERIFY(settings);
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        auto *warning = settings->findChild<QLabel *>(QStringLiteral("label_PlainFtpWarning"));
        QVERIFY(warning && warning->isVisible());
        QCOMPARE(warning->text(),
                 QStringLiteral("Not protected: the settings allow plain FTP, so the connection to "
                                "the update server is not encrypted."));
        QVERIFY(saveShot(settings, QStringLiteral("settings-plain-ftp")));
    }
};

TAVRIN_TEST_MAIN(TestOnlineUpdateDemo)
#include "tst_onlineupdate_demo.moc"
