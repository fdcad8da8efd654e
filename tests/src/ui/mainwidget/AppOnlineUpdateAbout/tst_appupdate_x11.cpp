// The application update dialog as the user meets it on a real X server,
// against a real FTP server on 127.0.0.1 (TLS) that publishes a package
// signed with a key of the test's own: "Update Now" and the question's
// "Yes" are clicked through the X server (XTest); the signed package and
// its signature go through pkexec to the package step beside the program
// (a stand-in pkexec, first and alone in PATH, that writes down what it
// was asked to run and holds on until the test lets it end) while the
// dialog shows it
// installing and cannot be closed; where pkexec cannot ask, the package
// goes to the desktop's handler and a message box says so; an unsigned
// package is refused in a message box and no installer runs. Screenshots
// of each state go to test-screenshots/ beside bin/.

#include "AppUpdateTestSupport.h"
#include "FtpTestServer.h"
#include "StandInProgram.h"
#include "TestSupport.h"
#include "UpdateSigning.h"

#include "DDataManager.h"
#include "appUpdate/updateSignature.h"
#include "ui/mainwidget/AppOnlineUpdateAbout/DUpdateAppInfromDia.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using TavrinTest::FtpTestServer;
using appupdatetest::appFolder;
using appupdatetest::dataManager;
using TavrinTest::UpdateSigningKey;

namespace {

const QString kVersion = QStringLiteral("V_2.07.00");


QString screenshotPath(const QString &name)
{
    const QString folder = QDir(QStringLiteral(TAVRIN_APP_DIR)).absoluteFilePath(QStringLiteral("../test-screenshots"));
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

QString currentPage(QWidget *dialog)
{
    return dialog->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName();
}

QMessageBox *openMessageBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

QPushButton *buttonOf(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

} // namespace

// Last: Xlib's macros (None, Status ...) would clash with the names above.
#include "X11UserInput.h"

#include <X11/keysym.h>

class TestAppUpdateX11 : public QObject
{
    Q_OBJECT

private:
    Display *m_x = nullptr;
    FtpTestServer m_server;
    UpdateSigningKey m_key;
    QByteArray m_package = QByteArray(200000, 'd');
    QTemporaryDir m_tools;
    QByteArray m_path;

    // What the dialog did besides its windows.
    QList<QStringList> m_started;
    QStringList m_opened;
    int m_quits = 0;

    QPointer<DUpdateAppInfromDia> showDialog()
    {
        m_started.clear();
        m_opened.clear();
        m_quits = 0;
        dataManager()->setAppUpgradeModel(1);
        DUpdateAppServices services;
        services.internetConnected = [] { return true; };
        services.programFile = [this] { return m_tools.filePath(QStringLiteral("bin/tavrin")); };
        services.startDetached = [this](const QString &program, const QStringList &arguments) {
            m_started << (QStringList{program} + arguments);
            return true;
        };
        services.openWithDesktop = [this](const QString &file) {
            m_opened << file;
            return true;
        };
        services.quitApplication = [this] { ++m_quits; };
        QPointer<DUpdateAppInfromDia> dialog = new DUpdateAppInfromDia(kVersion, services);
        ftpTransferOptions options;
        options.caFile = m_server.certificateFile();
        dialog->setTransferOptions(options);
        // The version information file publishes the package's digest.
        dialog->setPackageDigest(QCryptographicHash::hash(m_package, QCryptographicHash::Sha256));
        dialog->move(100, 100);
        dialog->show();
        return dialog;
    }

    // Acts on the next message box once it shows: from inside the box's own
    // event loop, since the box holds up the code that opened it until it
    // is answered.
    // A box still showing `passedText` is not the one waited for.
    void whenMessageBoxOpens(std::function<void(QMessageBox *)> act, const QString &passedText = QString())
    {
        auto *timer = new QTimer(this);
        timer->setInterval(20);
        connect(timer, &QTimer::timeout, this, [timer, act, passedText] {
            QMessageBox *box = openMessageBox();
            if (box && (passedText.isEmpty() || box->text() != passedText)) {
                timer->stop();
                timer->deleteLater();
                act(box);
            }
        });
        timer->start();
    }

    // Where the widget's top left corner is on the screen, as the X server
    // has it: a window the window manager framed may not be where Qt last
    // heard it was.
    QPoint onScreen(QWidget *widget)
    {
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(m_x, widget->window()->winId(), DefaultRootWindow(m_x), 0, 0, &x, &y, &child);
        return QPoint(x, y) + widget->mapTo(widget->window(), QPoint(0, 0));
    }

    // A click of the left button in the middle of the widget, through the
    // X server.
    void click(QWidget *widget)
    {
        QVERIFY(widget);
        QVERIFY(QTest::qWaitForWindowExposed(widget->window()));
        // A hidden widget is clicked where it would be.
        const QPoint at = onScreen(widget) + QRect(QPoint(0, 0), widget->geometry().size()).center();
        XTestFakeMotionEvent(m_x, -1, at.x(), at.y(), CurrentTime);
        XTestFakeButtonEvent(m_x, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_x, 1, False, CurrentTime);
        XSync(m_x, False);
    }

    // The screen's pixels of the window, once its latest state is painted.
    void saveShot(QWidget *widget, const QString &name)
    {
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        widget->repaint();
        QCoreApplication::processEvents();
        const QRect area(onScreen(widget), widget->size());
        const QImage shot = widget->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
        QVERIFY(shot.save(screenshotPath(name)));
    }

    // The package's signature, made with the test's key, on the server.
    bool publishSignature()
    {
        return m_server.put(appFolder() + kVersion + QStringLiteral(".deb.sig"),
                            m_key.signatureFile(updateSignature::packageStatement(
                                dataManager()->getAppId(), kVersion, kVersion + QStringLiteral(".deb"),
                                QCryptographicHash::hash(m_package, QCryptographicHash::Sha256))));
    }

private slots:
    void initTestCase()
    {
        m_x = XOpenDisplay(nullptr);
        QVERIFY2(m_x, "no X display");
        QVERIFY(m_key.isValid() && m_tools.isValid());
        FtpTestServer::Options options;
        options.tls = FtpTestServer::Tls::Required;
        QVERIFY2(m_server.start(options), qPrintable(m_server.error()));
        appupdatetest::useServerAccount(m_server);
        QSettings user(dataManager()->getUserConfigDir() + QStringLiteral("/DrovikConfig.ini"), QSettings::IniFormat);
        user.setValue(QStringLiteral("UpdateServer/SigningKey"), m_key.publicKeyText());
        user.sync();
        QVERIFY(m_server.put(appFolder() + kVersion + QStringLiteral(".deb"), m_package));
        QVERIFY(TavrinTest::writeStandInProgram(m_tools.filePath(QStringLiteral("apt-get")), "apt-get",
                                                m_tools.filePath(QStringLiteral("apt-get.txt")), 1));
        // The package step beside the program.
        QVERIFY(TavrinTest::layOutPackageStep(m_tools.filePath(QStringLiteral("bin")), m_key.publicKeyText()));
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_tools.path()));
    }

    void cleanupTestCase()
    {
        qputenv("PATH", m_path);
        if (m_x)
            XCloseDisplay(m_x);
    }

    void signedPackageIsInstalledThroughTheScreen()
    {
        QVERIFY(publishSignature());
        const QString record = m_tools.filePath(QStringLiteral("installer.txt"));
        const QString go = m_tools.filePath(QStringLiteral("go"));
        QVERIFY(TavrinTest::writeStandInProgram(m_tools.filePath(QStringLiteral("pkexec")), "pkexec", record, 0, go));
        // Should the test end early, the stand-in ends too.
        auto release = qScopeGuard([&go] { QFile(go).open(QIODevice::WriteOnly); });

        QPointer<DUpdateAppInfromDia> dialog = showDialog();
        saveShot(dialog, QStringLiteral("app-update-offer"));
        // Downloaded and its signature checked: the question, answered
        // "Yes" by a click.
        QString asked;
        QString pageWhenAsked;
        whenMessageBoxOpens([&](QMessageBox *question) {
            asked = question->text();
            pageWhenAsked = currentPage(dialog);
            saveShot(question, QStringLiteral("app-update-install-question"));
            QPushButton *yes = buttonOf(question, QStringLiteral("Yes"));
            QVERIFY(yes);
            click(yes);
        });
        click(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_UpdateNow")));
        QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty() && !openMessageBox(), TavrinTest::scaledMs(30000));
        QCOMPARE(asked, QStringLiteral("The new version has been downloaded, Do you want to install it now?"));
        QCOMPARE(pageWhenAsked, QStringLiteral("page_DownloadOver"));

        // The installer runs: the dialog shows it and stays.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), TavrinTest::scaledMs(30000));
        QCOMPARE(currentPage(dialog), QStringLiteral("page_DownloadFileProgress"));
        auto *close = dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"));
        QVERIFY(!close->isVisible());
        saveShot(dialog, QStringLiteral("app-update-installing"));
        // Neither a click where the close button was nor Escape closes it.
        QTRY_VERIFY(dialog->isActiveWindow());
        click(close);
        XTestFakeKeyEvent(m_x, XKeysymToKeycode(m_x, XK_Escape), True, CurrentTime);
        XTestFakeKeyEvent(m_x, XKeysymToKeycode(m_x, XK_Escape), False, CurrentTime);
        XSync(m_x, False);
        QVERIFY(TavrinTest::settleX11Focus(m_x, dialog->winId()));
        QVERIFY(dialog && dialog->isVisible());

        // pkexec was asked to run the package step with exactly the checked
        // package and its signature.
        QFile installer(record);
        QVERIFY(installer.open(QIODevice::ReadOnly));
        const QByteArray package = QFile::encodeName(dataManager()->getOnlineDownloadDir()) + "/V_2.07.00.deb";
        QCOMPARE(installer.readAll(), "pkexec:" + QFile::encodeName(m_tools.filePath(QStringLiteral("bin/tavrin-install-package")))
                                          + "|" + package + "|" + package + ".sig|" + dataManager()->getAppId().toUtf8()
                                          + "|" + kVersion.toUtf8() + "|\n");
        release.dismiss();
        QVERIFY(QFile(go).open(QIODevice::WriteOnly));
        QTRY_COMPARE_WITH_TIMEOUT(m_quits, 1, TavrinTest::scaledMs(30000));
        const QString bin = m_tools.filePath(QStringLiteral("bin"));
        QCOMPARE(m_started, (QList<QStringList>{{bin + QStringLiteral("/tavrin-updater"), QStringLiteral("--restart"), bin,
                                                 QStringLiteral("tavrin"), kVersion}}));
        QTRY_VERIFY(!dialog);
    }

    void unsignedPackageIsRefusedThroughTheScreen()
    {
        QFile::remove(m_server.root() + QLatin1Char('/') + appFolder() + kVersion + QStringLiteral(".deb.sig"));
        const QString record = m_tools.filePath(QStringLiteral("refused-installer.txt"));
        QVERIFY(TavrinTest::writeStandInProgram(m_tools.filePath(QStringLiteral("pkexec")), "pkexec", record));
        QPointer<DUpdateAppInfromDia> dialog = showDialog();
        QString said;
        whenMessageBoxOpens([&](QMessageBox *refusal) {
            said = refusal->text();
            saveShot(refusal, QStringLiteral("app-update-refused"));
            click(buttonOf(refusal, QStringLiteral("Yes")));
        });
        click(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_UpdateNow")));
        QTRY_VERIFY_WITH_TIMEOUT(!said.isEmpty() && !openMessageBox(), TavrinTest::scaledMs(30000));
        QCOMPARE(said, QStringLiteral("The new version was refused: its signature could not be verified."));
        QVERIFY(dialog);
        QVERIFY(!QFile::exists(record));
        QVERIFY(!QFile::exists(dataManager()->getOnlineDownloadDir() + QStringLiteral("/V_2.07.00.deb")));
        QCOMPARE(m_started, QList<QStringList>());
        QCOMPARE(m_quits, 0);
        saveShot(dialog, QStringLiteral("app-update-after-refusal"));
        delete dialog;
    }

    // pkexec cannot ask for the right (no authentication agent): the
    // package goes to the desktop's handler, the user is told so, and the
    // program ends.
    void packageGoesToTheDesktopWhenNoPromptCanAsk()
    {
        QVERIFY(publishSignature());
        const QString record = m_tools.filePath(QStringLiteral("agentless-installer.txt"));
        QVERIFY(TavrinTest::writeStandInProgram(m_tools.filePath(QStringLiteral("pkexec")), "pkexec", record, 127));
        QPointer<DUpdateAppInfromDia> dialog = showDialog();
        const QString question = QStringLiteral("The new version has been downloaded, Do you want to install it now?");
        QString said;
        whenMessageBoxOpens([&](QMessageBox *asked) {
            QCOMPARE(asked->text(), question);
            click(buttonOf(asked, QStringLiteral("Yes")));
            whenMessageBoxOpens(
                [&](QMessageBox *told) {
                    said = told->text();
                    saveShot(told, QStringLiteral("app-update-desktop-installer"));
                    click(buttonOf(told, QStringLiteral("Yes")));
                },
                question);
        });
        click(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_UpdateNow")));
        QTRY_VERIFY_WITH_TIMEOUT(!said.isEmpty() && !openMessageBox(), TavrinTest::scaledMs(30000));
        QCOMPARE(said, QStringLiteral("The new version's package has opened in the desktop's software installer. "
                                      "Install it there, then start the program again."));
        QVERIFY(QFile::exists(record));
        QCOMPARE(m_opened, QStringList{dataManager()->getOnlineDownloadDir() + QStringLiteral("/V_2.07.00.deb")});
        QCOMPARE(m_started, QList<QStringList>());
        QCOMPARE(m_quits, 1);
        QTRY_VERIFY(!dialog);
    }
};

TAVRIN_TEST_MAIN(TestAppUpdateX11)
#include "tst_appupdate_x11.moc"
