// Autostart switched off by the user in the real program's settings dialog,
// with real clicks on a real X server: the program, in a home of its own,
// registered itself on its first start; the click on the dialog's check box
// takes the desktop entry away and stores the choice, and two later starts
// (one as the session starts it, with --AutoUp) leave it so.
//
// Where to click is measured on this test's own main window and settings
// dialog, built from the same code on the same display: the program's
// windows must have the same sizes, or the test stops.

#include "TestSupport.h"

#include "ui/mainwidget/dmainwidget.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSettings>

#include "X11UserInput.h"

#include <X11/Xatom.h>

namespace {

const QString kProgram = QStringLiteral(TAVRIN_APP_DIR "/tavrin");

QString screenshotPath(const QString &name)
{
    const QString folder = QDir(QStringLiteral(TAVRIN_APP_DIR)).absoluteFilePath(QStringLiteral("../test-screenshots"));
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

// Where the clicks go, measured on windows of this process.
struct Places
{
    QSize mainWindow;
    QPoint settingsFromTopRight; // the settings button, from the window's top-right corner
    QSize dialog;
    QPoint checkBox; // the autostart check box, from the dialog's top-left corner
    QPoint closeBox; // the close-to-tray check box, the same way
};

// A click of the left button at `at`, in the X server's (device) pixels of
// the root window.
void xClickAt(Display *x, const QPoint &at)
{
    XTestFakeMotionEvent(x, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
}

// The windows that the window manager lists for the process `pid`, with
// their places on the root window.
QList<QPair<Window, QRect>> xWindowsOfProcess(Display *x, qint64 pid)
{
    QList<QPair<Window, QRect>> found;
    const Window root = DefaultRootWindow(x);
    const Atom clientList = XInternAtom(x, "_NET_CLIENT_LIST", False);
    const Atom wmPid = XInternAtom(x, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(x, root, clientList, 0, 4096, False, XA_WINDOW, &type, &format, &count, &after, &data)
            != Success
        || !data)
        return found;
    const auto *windows = reinterpret_cast<const Window *>(data);
    for (unsigned long i = 0; i < count; ++i) {
        unsigned char *pidData = nullptr;
        unsigned long pidCount = 0;
        if (XGetWindowProperty(x, windows[i], wmPid, 0, 1, False, XA_CARDINAL, &type, &format, &pidCount, &after,
                               &pidData)
                == Success
            && pidData && pidCount == 1 && qint64(*reinterpret_cast<const unsigned long *>(pidData)) == pid) {
            XWindowAttributes attributes;
            int rootX = 0;
            int rootY = 0;
            Window child = 0;
            if (XGetWindowAttributes(x, windows[i], &attributes) && attributes.map_state == IsViewable
                && XTranslateCoordinates(x, windows[i], root, 0, 0, &rootX, &rootY, &child))
                found << qMakePair(windows[i], QRect(rootX, rootY, attributes.width, attributes.height));
        }
        if (pidData)
            XFree(pidData);
    }
    XFree(data);
    return found;
}

// Ends the program, if it still runs, when the guard goes.
auto killedAtTheEnd(QProcess &program)
{
    return qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(TavrinTest::scaledMs(10000));
        }
    });
}

// Whether the check box drawn around `at` shows its tick: a ticked box is
// drawn in the theme's orange accent, an empty one in grey.
bool drawnTicked(const QImage &image, const QPoint &at)
{
    for (int y = at.y() - 6; y <= at.y() + 6; ++y) {
        for (int x = at.x() - 6; x <= at.x() + 6; ++x) {
            if (!image.rect().contains(x, y))
                continue;
            const QColor colour(image.pixel(x, y));
            if (colour.red() > 200 && colour.green() > 90 && colour.green() < 190 && colour.blue() < 90)
                return true;
        }
    }
    return false;
}

} // namespace

class TestAutoStartDialogX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void switchedOffInTheDialogStaysOff();
    void usersHiddenEntryShowsOffUntilTicked();

private:
    QString home() const { return TavrinTest::testHome() + QStringLiteral("/program-home"); }
    QString dataFolder() const { return home() + QStringLiteral("/.local/share/tavrin"); }
    QString entryPath() const { return home() + QStringLiteral("/.config/autostart/tavrin.desktop"); }
    QVariant autoStartSetting() const
    {
        return QSettings(dataFolder() + QStringLiteral("/UserConfig/DrovikConfig.ini"), QSettings::IniFormat)
            .value(QStringLiteral("AutoStart/isAutoStart"));
    }
    QString logText() const;
    QProcessEnvironment environment() const;
    void measure(Places *places);
    // Starts the program and waits until it has built its window.
    void start(QProcess &program, const QStringList &args);
    // Starts it plainly and waits for its first frame.
    void startShown(QProcess &program);
    void quit(QProcess &program);
    // Clicks the settings button of the program's window and waits for the
    // dialog; its place on the root window.
    void openDialog(qint64 pid, const Places &places, QRect *dialog);
    // Escape closes the dialog.
    void closeDialog(qint64 pid, const QRect &dialog);
    // What the screen shows of the dialog.
    QImage dialogShot(const QRect &dialog) const
    {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, dialog.x(), dialog.y(), dialog.width(), dialog.height())
            .toImage();
    }

    Display *m_x = nullptr;
};

void TestAutoStartDialogX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    QVERIFY(QFile::exists(kProgram));
    m_x = XOpenDisplay(nullptr);
    QVERIFY(m_x);
    QDir(home()).removeRecursively();
    const QString runtime = home() + QStringLiteral("/run");
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestAutoStartDialogX11::cleanupTestCase()
{
    if (m_x)
        XCloseDisplay(m_x);
}

QString TestAutoStartDialogX11::logText() const
{
    QString text;
    const QDir logDir(dataFolder() + QStringLiteral("/logDir"));
    for (const QString &name : logDir.entryList({QStringLiteral("*.log")}, QDir::Files)) {
        QFile file(logDir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

QProcessEnvironment TestAutoStartDialogX11::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("TAVRIN_SIMULATED_KEYBOARD"), QStringLiteral("off"));
    env.insert(QStringLiteral("HOME"), home());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home() + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home() + QStringLiteral("/run"));
    return env;
}

void TestAutoStartDialogX11::measure(Places *places)
{
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *settings = window.findChild<QPushButton *>(QStringLiteral("pushButton_Setting"));
    QVERIFY(settings);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const qreal scale = window.devicePixelRatioF();
    const QPoint button = settings->mapTo(&window, settings->rect().center());
    places->mainWindow = window.size() * scale;
    places->settingsFromTopRight = QPoint(qRound((window.width() - button.x()) * scale), qRound(button.y() * scale));

    settings->click();
    QDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = window.findChild<QDialog *>(QStringLiteral("DSettingsDia"))) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *check = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_AutoStart"));
    QVERIFY(check);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The box itself, at the left of the text.
    const QPoint box = check->mapTo(dialog, QPoint(check->height() / 2, check->height() / 2));
    places->dialog = dialog->size() * scale;
    places->checkBox = box * scale;
    auto *close = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_Close"));
    QVERIFY(close);
    places->closeBox = close->mapTo(dialog, QPoint(close->height() / 2, close->height() / 2)) * scale;
    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
}

void TestAutoStartDialogX11::start(QProcess &program, const QStringList &args)
{
    QDir(dataFolder() + QStringLiteral("/logDir")).removeRecursively();
    program.setProcessEnvironment(environment());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(kProgram, args);
    QVERIFY(program.waitForStarted(TavrinTest::scaledMs(30000)));
    QTRY_VERIFY2_WITH_TIMEOUT(logText().contains(QLatin1String("3.Init Widgets")),
                              qPrintable(QString::fromLocal8Bit(program.readAll()) + logText()),
                              TavrinTest::scaledMs(60000));
}

void TestAutoStartDialogX11::startShown(QProcess &program)
{
    start(program, {});
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QLatin1String("Start-up: first frame")), TavrinTest::scaledMs(60000));
}

void TestAutoStartDialogX11::quit(QProcess &program)
{
    program.terminate();
    QVERIFY2(program.waitForFinished(TavrinTest::scaledMs(60000)), "SIGTERM did not end the program");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(QString::fromLocal8Bit(program.readAll())));
}

void TestAutoStartDialogX11::openDialog(qint64 pid, const Places &places, QRect *dialog)
{
    QRect window;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const auto &shown : xWindowsOfProcess(m_x, pid)) {
                if (shown.second.size() == places.mainWindow)
                    window = shown.second;
            }
            return window.isValid();
        }(),
        TavrinTest::scaledMs(30000));
    xClickAt(
        m_x,
        QPoint(window.right() + 1 - places.settingsFromTopRight.x(), window.top() + places.settingsFromTopRight.y()));
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            for (const auto &shown : xWindowsOfProcess(m_x, pid)) {
                if (shown.second.size() == places.dialog && shown.second != window)
                    *dialog = shown.second;
            }
            return dialog->isValid();
        }(),
        qPrintable(QStringLiteral("no window of %1 x %2").arg(places.dialog.width()).arg(places.dialog.height())),
        TavrinTest::scaledMs(30000));
}

void TestAutoStartDialogX11::closeDialog(qint64 pid, const QRect &dialog)
{
    QVERIFY(TavrinTest::xKey(m_x, XK_Escape));
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const auto &shown : xWindowsOfProcess(m_x, pid)) {
                if (shown.second == dialog)
                    return false;
            }
            return true;
        }(),
        TavrinTest::scaledMs(30000));
}

void TestAutoStartDialogX11::switchedOffInTheDialogStaysOff()
{
    Places places;
    measure(&places);
    if (QTest::currentTestFailed())
        return;

    QProcess program;
    const auto cleanup = killedAtTheEnd(program);
    // The first start registers the program with the session.
    startShown(program);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(autoStartSetting().toString(), QStringLiteral("true"));
    QVERIFY(QFile::exists(entryPath()));

    // Its window, the settings dialog, and in it the check box, ticked as
    // the first start left it.
    const qint64 pid = program.processId();
    QRect dialog;
    openDialog(pid, places, &dialog);
    if (QTest::currentTestFailed())
        return;
    const auto shot = [&] { return dialogShot(dialog); };
    QImage image;
    QTRY_VERIFY_WITH_TIMEOUT((image = shot(), drawnTicked(image, places.checkBox)), TavrinTest::scaledMs(30000));
    QVERIFY(image.save(screenshotPath(QStringLiteral("autostart-dialog-on.png"))));
    xClickAt(m_x, dialog.topLeft() + places.checkBox);
    QTRY_VERIFY_WITH_TIMEOUT(autoStartSetting().toString() == QLatin1String("false"), TavrinTest::scaledMs(30000));
    QTRY_VERIFY(!QFile::exists(entryPath()));
    QTRY_VERIFY_WITH_TIMEOUT((image = shot(), !drawnTicked(image, places.checkBox)), TavrinTest::scaledMs(30000));
    QVERIFY(image.save(screenshotPath(QStringLiteral("autostart-dialog-off.png"))));

    // Escape closes the dialog; the program is quit.
    closeDialog(pid, dialog);
    quit(program);

    // Started again, and as the session would start it: still off.
    for (const QStringList &args : {QStringList(), QStringList{QStringLiteral("--AutoUp")}}) {
        QProcess again;
        const auto cleanupAgain = killedAtTheEnd(again);
        start(again, args);
        if (QTest::currentTestFailed())
            return;
        quit(again);
        QCOMPARE(autoStartSetting().toString(), QStringLiteral("false"));
        QVERIFY2(!QFile::exists(entryPath()), qPrintable(args.join(QLatin1Char(' '))));
    }
}

// The user turned the program off in the session's start by hand
// (Hidden=true) before its first start: the first start leaves the entry as
// it is, the dialog's box shows the program does not start with the
// session, and a click on it puts the program's entry in the entry's place.
void TestAutoStartDialogX11::usersHiddenEntryShowsOffUntilTicked()
{
    Places places;
    measure(&places);
    if (QTest::currentTestFailed())
        return;
    QDir(dataFolder()).removeRecursively();
    const QByteArray hidden = "[Desktop Entry]\nType=Application\nName=Tavrin\nExec=\"" + QFile::encodeName(kProgram)
        + "\" --AutoUp\nHidden=true\n";
    QVERIFY(QDir().mkpath(QFileInfo(entryPath()).absolutePath()));
    {
        QFile entry(entryPath());
        QVERIFY(entry.open(QIODevice::WriteOnly));
        QCOMPARE(entry.write(hidden), qint64(hidden.size()));
    }
    const auto entryContent = [this] {
        QFile entry(entryPath());
        return entry.open(QIODevice::ReadOnly) ? entry.readAll() : QByteArray();
    };

    QProcess program;
    const auto cleanup = killedAtTheEnd(program);
    startShown(program);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(autoStartSetting().toString(), QStringLiteral("false"));
    QCOMPARE(entryContent(), hidden);

    const qint64 pid = program.processId();
    QRect dialog;
    openDialog(pid, places, &dialog);
    if (QTest::currentTestFailed())
        return;
    const auto shot = [&] { return dialogShot(dialog); };
    // Shown off, once the dialog has drawn its boxes (closing to the tray
    // is on after a first start).
    QImage image;
    QTRY_VERIFY_WITH_TIMEOUT((image = shot(), drawnTicked(image, places.closeBox)), TavrinTest::scaledMs(30000));
    QVERIFY(!drawnTicked(image, places.checkBox));
    QVERIFY(image.save(screenshotPath(QStringLiteral("autostart-dialog-hidden-entry.png"))));
    xClickAt(m_x, dialog.topLeft() + places.checkBox);
    QTRY_VERIFY_WITH_TIMEOUT(autoStartSetting().toString() == QLatin1String("true"), TavrinTest::scaledMs(30000));
    QTRY_VERIFY(entryContent().contains("Exec=\"" + QFile::encodeName(kProgram) + "\" --AutoUp\n"));
    QVERIFY(!entryContent().contains("Hidden=true"));
    QTRY_VERIFY_WITH_TIMEOUT((image = shot(), drawnTicked(image, places.checkBox)), TavrinTest::scaledMs(30000));
    QVERIFY(image.save(screenshotPath(QStringLiteral("autostart-dialog-hidden-entry-ticked.png"))));
    closeDialog(pid, dialog);
    quit(program);
}

TAVRIN_TEST_MAIN(TestAutoStartDialogX11)
#include "tst_autostartdialog_x11.moc"
