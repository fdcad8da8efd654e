// The main window on a real X server with a window manager: it appears and
// is drawn, its tray icon docks where the desktop has a tray, its close
// button quits the program where the desktop has none, and a short click on
// its title bar leaves the window where it was.
//
// Run with "--close-helper", the executable is instead a small program that
// opens the main window, presses its close button and reports what happened.

#include "TestSupport.h"

#include "DDataManager.h"
#include "ui/mainwidget/dmainwidget.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QX11Info>

#include "X11UserInput.h"

#include <cstdio>

namespace {

QString screenshotPath(const QString &name)
{
    const QString folder = QDir(QStringLiteral(TAVRIN_APP_DIR)).absoluteFilePath(QStringLiteral("../test-screenshots"));
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

void setCloseToTray(bool on)
{
    const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(testHandler);
    QSettings user(DDataManager::instance()->getUserConfigDir() + QStringLiteral("/DrovikConfig.ini"),
                   QSettings::IniFormat);
    qInstallMessageHandler(testHandler);
    user.setValue(QStringLiteral("CloseToTray/isCloseToTray"), on);
}

// An X server of the test's own, without a window manager and so without a
// tray; stopped when the object goes.
class PrivateXServer
{
public:
    bool start()
    {
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), QStringLiteral("1600x900x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp")});
        m_server.start();
        if (!m_server.waitForStarted(TavrinTest::scaledMs(10000)))
            return false;
        QByteArray out;
        for (int i = 0; i < 100 && !out.contains('\n'); ++i) {
            m_server.waitForReadyRead(100);
            out += m_server.readAllStandardOutput();
        }
        bool ok = false;
        const int number = out.trimmed().toInt(&ok);
        if (!ok)
            return false;
        m_display = QStringLiteral(":%1").arg(number);
        return true;
    }
    QString display() const { return m_display; }
    ~PrivateXServer()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000))
                m_server.kill();
            m_server.waitForFinished(5000);
        }
    }

private:
    QProcess m_server;
    QString m_display;
};

struct HelperResult
{
    bool finished = false;
    int exitCode = -1;
    QString output;
};

HelperResult runCloseHelper(const QString &display)
{
    QProcess helper;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    helper.setProcessEnvironment(env);
    helper.setProcessChannelMode(QProcess::MergedChannels);
    helper.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--close-helper")});
    HelperResult result;
    result.finished = helper.waitForFinished(TavrinTest::scaledMs(60000));
    if (!result.finished) {
        helper.kill();
        helper.waitForFinished(5000);
    }
    result.exitCode = helper.exitCode();
    result.output = QString::fromLocal8Bit(helper.readAll());
    return result;
}

int closeHelper(int argc, char **argv)
{
    QApplication app(argc, argv);
    DMainWidget window;
    window.show();
    QTimer::singleShot(800, &window, [&window] {
        std::printf("TRAY %d\n", QSystemTrayIcon::isSystemTrayAvailable() ? 1 : 0);
        std::fflush(stdout);
        window.findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        // Still here: the window went to the tray. Quit through the tray.
        QTimer::singleShot(1500, &window, [&window] {
            std::printf("HIDDEN visible=%d\n", window.isVisible() ? 1 : 0);
            std::fflush(stdout);
            for (QAction *action : window.findChildren<QAction *>()) {
                if (action->text() == QStringLiteral("Quit(&Q)"))
                    action->trigger();
            }
        });
    });
    return app.exec();
}

} // namespace

class TestMainWidgetX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowAppears();
    void trayIconDocks();
    void closeWithoutTrayQuits();
    void closeWithTrayHides();
    void closingToTheTraySaysOnceThatItRunsOn();
    void shortClickOnTheTitleBarMovesNothing();
};

void TestMainWidgetX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
}

void TestMainWidgetX11::mainWindowAppears()
{
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);

    const QRect area = window.frameGeometry();
    auto grab = [&] {
        return window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    };
    // Drawn once the title bar shows the theme's colour.
    const QColor title(34, 34, 58);
    QImage shot;
    QTRY_VERIFY_WITH_TIMEOUT((shot = grab(), !shot.isNull() && QColor(shot.pixel(shot.width() / 2, 20)) == title),
                             TavrinTest::scaledMs(20000));
    QVERIFY(shot.save(screenshotPath(QStringLiteral("main-window.png"))));
    QCOMPARE(shot.size(), area.size());
    // The title bar, the body and its buttons: many colours, not one flat
    // area.
    QVERIFY2(distinctColours(shot) >= 5, qPrintable(QString::number(distinctColours(shot))));

    // The settings dialog over the dimmed window.
    window.findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))->click();
    auto *dialog = window.findChild<QDialog *>(QStringLiteral("DSettingsDia"));
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QRect box = dialog->frameGeometry().translated(-area.topLeft());
    // Drawn once the dialog shows and, outside it, the window is darker than
    // before.
    QImage dimmed;
    QTRY_VERIFY_WITH_TIMEOUT((dimmed = grab(), distinctColours(dimmed.copy(box)) >= 5
                                                   && QColor(dimmed.pixel(shot.width() / 2, 20)).value() < title.value()),
                             TavrinTest::scaledMs(20000));
    QVERIFY(dimmed.save(screenshotPath(QStringLiteral("settings-dialog.png"))));
    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
}

void TestMainWidgetX11::trayIconDocks()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        QSKIP("this desktop has no system tray");
    DMainWidget window;
    window.show();
    // Set up after the window's first frame.
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QSystemTrayIcon *>(), TavrinTest::scaledMs(10000));
    auto *tray = window.findChild<QSystemTrayIcon *>();
    QVERIFY(tray->isVisible());
    QVERIFY(!tray->icon().isNull());
    QCOMPARE(tray->toolTip(), window.windowTitle());
    // Docked in the tray: the icon has a place on the screen.
    QTRY_VERIFY_WITH_TIMEOUT(!tray->geometry().isEmpty(), TavrinTest::scaledMs(10000));
}

void TestMainWidgetX11::closeWithoutTrayQuits()
{
    setCloseToTray(true);
    PrivateXServer server;
    QVERIFY(server.start());
    const HelperResult result = runCloseHelper(server.display());
    QVERIFY2(result.finished, qPrintable(result.output));
    QVERIFY2(result.output.contains(QLatin1String("TRAY 0")), qPrintable(result.output));
    QVERIFY2(!result.output.contains(QLatin1String("HIDDEN")), qPrintable(result.output));
    QCOMPARE(result.exitCode, 0);
}

void TestMainWidgetX11::closeWithTrayHides()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        QSKIP("this desktop has no system tray");
    setCloseToTray(true);
    const HelperResult result = runCloseHelper(qEnvironmentVariable("DISPLAY"));
    QVERIFY2(result.finished, qPrintable(result.output));
    QVERIFY2(result.output.contains(QLatin1String("TRAY 1")), qPrintable(result.output));
    QVERIFY2(result.output.contains(QLatin1String("HIDDEN visible=0")), qPrintable(result.output));
    QCOMPARE(result.exitCode, 0);
}

// The window's close button, clicked through the X server with close to
// the tray on: the window goes, and the tray says once that the program
// runs on there and how to get it back. A click on that message brings the
// window back; the next close says nothing more.
void TestMainWidgetX11::closingToTheTraySaysOnceThatItRunsOn()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        QSKIP("this desktop has no system tray");
    setCloseToTray(true);
    QSettings(DDataManager::instance()->getUserConfigDir() + QStringLiteral("/DrovikConfig.ini"), QSettings::IniFormat)
        .remove(QStringLiteral("CloseToTray/stillRunningNoticeShown"));
    DMainWidget window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QSystemTrayIcon *>(), TavrinTest::scaledMs(10000));
    Display *x = QX11Info::display();
    auto *close = window.findChild<QPushButton *>(QStringLiteral("pushButton_Close"));
    QVERIFY(close);

    // Shown as a window of its own beside the tray (Qt's balloon where the
    // desktop has no notification service): its text as the user reads it.
    const auto shownMessage = []() -> QWidget * {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qstrcmp(top->metaObject()->className(), "QBalloonTip") == 0 && top->isVisible())
                return top;
        }
        return nullptr;
    };
    const auto textOf = [](QWidget *message) {
        QStringList texts;
        for (QLabel *label : message->findChildren<QLabel *>())
            texts << label->text();
        return texts.join(QLatin1Char('\n'));
    };
    TavrinTest::xClick(x, close);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), TavrinTest::scaledMs(10000));
    QWidget *message = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((message = shownMessage()), TavrinTest::scaledMs(10000));
    const QString said = textOf(message);
    QVERIFY2(said.contains(QStringLiteral("%1 is still running in the tray").arg(window.windowTitle())), qPrintable(said));
    QVERIFY(QTest::qWaitForWindowExposed(message));
    const QRect area = message->frameGeometry();
    QVERIFY(message->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                .save(screenshotPath(QStringLiteral("closed-to-tray-message.png"))));

    TavrinTest::xClick(x, message);
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), TavrinTest::scaledMs(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!shownMessage(), TavrinTest::scaledMs(10000));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The window manager may place the window again as it comes back: the
    // click goes where the program has learnt the button now lies.
    QVERIFY(TavrinTest::settleX11Focus(x, window.winId()));

    // The message would come with the hiding, in the same turn.
    TavrinTest::xClick(x, close);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), TavrinTest::scaledMs(10000));
    QVERIFY(!shownMessage());
    setCloseToTray(false);
}

void TestMainWidgetX11::shortClickOnTheTitleBarMovesNothing()
{
    DMainWidget window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QPoint before = window.frameGeometry().topLeft();
    auto *title = window.findChild<QWidget *>(QStringLiteral("frame_4"));
    QVERIFY(title);

    // A press and release at once on an empty part of the title bar, then
    // the pointer goes elsewhere, as the user's hand does.
    Display *x = QX11Info::display();
    const QPoint onTitle = title->mapToGlobal(QPoint(title->width() / 3, title->height() / 2));
    XTestFakeMotionEvent(x, -1, onTitle.x(), onTitle.y(), CurrentTime);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
    QVERIFY(TavrinTest::settleX11Focus(x, window.winId()));
    XTestFakeMotionEvent(x, -1, onTitle.x() + 120, onTitle.y() + 90, CurrentTime);
    XSync(x, False);

    // The next click reaches the window's own button: the window manager
    // is not moving the window, which stayed where it was.
    auto *settings = window.findChild<QPushButton *>(QStringLiteral("pushButton_Setting"));
    QVERIFY(settings);
    TavrinTest::xClick(x, settings);
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QDialog *>(QStringLiteral("DSettingsDia"))
                                 && window.findChild<QDialog *>(QStringLiteral("DSettingsDia"))->isVisible(),
                             TavrinTest::scaledMs(10000));
    QCOMPARE(window.frameGeometry().topLeft(), before);
    window.findChild<QDialog *>(QStringLiteral("DSettingsDia"))->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--close-helper") == 0)
        return closeHelper(argc, argv);
    TavrinTest::resetTestHome();
    QApplication app(argc, argv);
    TestMainWidgetX11 test;
    return TavrinTest::execFailingOnStyleSheetWarnings(&test, argc, argv);
}

#include "tst_dmainwidget_x11.moc"
