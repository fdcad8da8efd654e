// The main window over stand-ins for the system: its first-start settings,
// the SDK's stores, closing with and without a tray, the dialogs it hosts
// over a dimmed window, and the open keyboard's names.

#include "MainWidgetFixture.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include "deviceBase/hidStructInfoAll.h"
#include "drovikSdk.h"
#include "drovikSdkSim.h"
#include "session/KeyboardSession.h"
#include "session/KeyboardSessions.h"
#include "session/KeyboardState.h"
#include "desktop/DAutoStart.h"
#include "lightEngine/audioLibraries.h"
#include "MessageCapture.h"
#include "session/KeyboardSessions.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DHardwareSensingInfoView.h"
#include "ui/mainwidget/dsettingsdia.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/widgets/CbNotice.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>

#include <algorithm>
#include <functional>

// The device page's dialogs, caught instead of shown: a modal box would wait
// for a click nobody gives.
struct DDevicePageTestAccess
{
    static void recordMessages(DDevicePage &page, QStringList *texts)
    {
        page.m_services.showMessage = [texts](QWidget *, const QString &, const QString &text) { *texts << text; };
    }
};

using namespace MainWidgetTest;

namespace {

QWidget *overlayOf(QWidget *window)
{
    for (QWidget *child : window->findChildren<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            return child;
    }
    return nullptr;
}

DDevicePage *devicePageOf(QWidget *window)
{
    return window->findChild<DDevicePage *>();
}

QPushButton *button(QWidget *parent, const char *name)
{
    return parent->findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

class TestMainWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstStartWritesDefaultsOnce();
    void firstStartWithoutAutostartFolder();
    void firstStartLeavesTheUsersEntry_data();
    void firstStartLeavesTheUsersEntry();
    void storesAreCreatedWhenMissing();
    void sdkStoresAreReadableAfterStart();
    void closeButton_data();
    void closeButton();
    void trayQuitEndsTheProgram();
    void settingsDialogDimsTheWindowUntilItCloses_data();
    void settingsDialogDimsTheWindowUntilItCloses();
    void updateButtonsReportBackInTheDialog();
    void removingTheKeyboardClosesItsEditors();
    void updateCheckStartsOnceTheKeyboardsAreFound();
    void editorsClosedAnyWayLiftTheDimming_data();
    void editorsClosedAnyWayLiftTheDimming();
    void saveAnswerAfterTheEditorClosed();
    void openKeyboardNamesInTheTitle();
    void noKeyboardNamesLeaveTheKeyboardsModel();
    void startStylesTheWidgetsAFewTimes();
    void startLoadsNoMusicRhythmLibrary();
    void keyboardPartJoinsTheWindowWithTheFirstKeyboard();
};

void TestMainWidget::init()
{
    clearUserSettings();
    QFile::remove(DAutoStart::entryFilePath(QCoreApplication::applicationName()));
}

void TestMainWidget::firstStartWritesDefaultsOnce()
{
    const QString entry = DAutoStart::entryFilePath(QCoreApplication::applicationName());
    {
        // The first start registers the program with the desktop session.
        auto window = makeWindow();
        QCOMPARE(userValue(QStringLiteral("AutoStart/isAutoStart")).toString(), QStringLiteral("true"));
        QCOMPARE(userValue(QStringLiteral("MinimizeToTray/isMinimizeToTray")).toString(), QStringLiteral("true"));
        QCOMPARE(userValue(QStringLiteral("CloseToTray/isCloseToTray")).toString(), QStringLiteral("true"));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(),
                 DAutoStart::entryContent(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath(),
                                          window->widget->windowTitle()));
    }
    // The user's later choices survive the next start: starting with the
    // session turned off (the settings dialog removes the entry) stays off.
    QVERIFY(QFile::remove(entry));
    setUserValue(QStringLiteral("AutoStart/isAutoStart"), false);
    setUserValue(QStringLiteral("CloseToTray/isCloseToTray"), false);
    {
        auto window = makeWindow();
        QCOMPARE(userValue(QStringLiteral("AutoStart/isAutoStart")).toString(), QStringLiteral("false"));
        QCOMPARE(userValue(QStringLiteral("CloseToTray/isCloseToTray")).toString(), QStringLiteral("false"));
        QVERIFY(!QFile::exists(entry));
    }
}

void TestMainWidget::firstStartWithoutAutostartFolder()
{
    // The autostart folder's place is taken by a file: the setting says
    // that the program does not start with the session.
    const QString folder = QFileInfo(DAutoStart::entryFilePath(QCoreApplication::applicationName())).absolutePath();
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto removeBlocker = qScopeGuard([&] { QFile::remove(folder); });
    auto window = makeWindow();
    QCOMPARE(userValue(QStringLiteral("AutoStart/isAutoStart")).toString(), QStringLiteral("false"));
    QVERIFY(QFileInfo(folder).isFile());
}

// An autostart entry of the user's own is there before the first start:
// one that turns the program off (Hidden=true), a link the user placed (to
// an entry, or to nothing). The first start leaves it as it is, byte for
// byte and never written through, and its setting says what the entry does.
void TestMainWidget::firstStartLeavesTheUsersEntry_data()
{
    QTest::addColumn<QString>("kind"); // "hidden", "link", "dangling"
    QTest::addColumn<bool>("starts");
    QTest::newRow("Hidden=true") << "hidden" << false;
    QTest::newRow("a link to an entry") << "link" << true;
    QTest::newRow("a link to nothing") << "dangling" << false;
}

void TestMainWidget::firstStartLeavesTheUsersEntry()
{
    QFETCH(QString, kind);
    QFETCH(bool, starts);
    const QString entry = DAutoStart::entryFilePath(QCoreApplication::applicationName());
    QVERIFY(QDir().mkpath(QFileInfo(entry).absolutePath()));
    const QString target = TavrinTest::testHome() + QStringLiteral("/my.desktop");
    const QByteArray hidden("[Desktop Entry]\nType=Application\nName=Tavrin\nExec=tavrin\nHidden=true\n");
    const QByteArray mine("[Desktop Entry]\nType=Application\nName=Mine\nExec=/opt/tavrin/tavrin --AutoUp\n");
    const QByteArray linked = kind == QLatin1String("link") ? mine : QByteArray();
    if (kind == QLatin1String("hidden")) {
        QVERIFY(TavrinTest::writeTestFile(entry, hidden));
    } else {
        QVERIFY(TavrinTest::setLinkTarget(target, linked));
        QVERIFY(TavrinTest::plantLink(entry, target));
    }
    {
        MessageCapture log;
        auto window = makeWindow();
        QCOMPARE(userValue(QStringLiteral("AutoStart/isAutoStart")).toBool(), starts);
        QCOMPARE(log.count(QStringLiteral("stays as it is")), 1);
    }
    if (kind == QLatin1String("hidden")) {
        QVERIFY(!QFileInfo(entry).isSymLink());
        QCOMPARE(TavrinTest::readTestFile(entry), hidden);
    } else {
        QVERIFY(QFileInfo(entry).isSymLink());
        QVERIFY(TavrinTest::linkTargetUnchanged(target, linked));
    }
    QVERIFY(QFile::remove(entry));
}

void TestMainWidget::storesAreCreatedWhenMissing()
{
    const QString folder = dataManager()->getUserConfigDir();
    QFile::remove(folder + QStringLiteral("/appMacro.xml"));
    QFile::remove(folder + QStringLiteral("/SeniorKeyConfig.xml"));
    {
        auto window = makeWindow();
        QCOMPARE(window->sdk->createdStores,
                 QList<QByteArray>({QFile::encodeName(folder + QStringLiteral("/appMacro.xml")),
                                    QFile::encodeName(folder + QStringLiteral("/SeniorKeyConfig.xml"))}));
        QCOMPARE(dataManager()->getMacroXmlPath(), folder + QStringLiteral("/appMacro.xml"));
        QCOMPARE(dataManager()->getSeniorKeyXmlPath(), folder + QStringLiteral("/SeniorKeyConfig.xml"));
    }
    // Present stores are kept as they are.
    auto window = makeWindow();
    QVERIFY(window->sdk->createdStores.isEmpty());
}

void TestMainWidget::sdkStoresAreReadableAfterStart()
{
    // The real SDK behind the window: the stores it makes at the first
    // start are stores its readers take.
    const QString folder = dataManager()->getUserConfigDir();
    const QString macroPath = folder + QStringLiteral("/appMacro.xml");
    const QString seniorKeyPath = folder + QStringLiteral("/SeniorKeyConfig.xml");
    QFile::remove(macroPath);
    QFile::remove(seniorKeyPath);
    DMainWidgetServices services;
    services.sdk = DMainSdkAccess::createSdkAccess();
    services.hotplugMonitor = std::make_unique<FakeMonitor>();
    services.systemTrayAvailable = [] { return false; };
    services.quitApplication = [](int) {};
    services.switchLanguage = [](int) { return true; };
    DMainWidget window(std::move(services));

    macroNodeMap macros;
    QVERIFY(CDrovikXML_SelectMacroAllNodes(QFile::encodeName(macroPath).constData(), &macros));
    QVERIFY(macros.empty());
    std::list<seniorKeyInfoStu> seniorKeys;
    QVERIFY(CDrovikXML_SeniorKey_SelectAllInfoItem(QFile::encodeName(seniorKeyPath).constData(), &seniorKeys));
    QVERIFY(seniorKeys.empty());
}

void TestMainWidget::closeButton_data()
{
    QTest::addColumn<bool>("closeToTray");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("quits");

    QTest::newRow("to tray") << true << true << false;
    QTest::newRow("quit, tray present") << false << true << true;
    QTest::newRow("quit, no tray") << false << false << true;
    // Hidden without a tray it could not be brought back.
    QTest::newRow("to tray, but no tray") << true << false << true;
}

void TestMainWidget::closeButton()
{
    QFETCH(bool, closeToTray);
    QFETCH(bool, tray);
    QFETCH(bool, quits);
    auto window = makeWindow({}, tray);
    setUserValue(QStringLiteral("CloseToTray/isCloseToTray"), closeToTray);
    DMainWidget *w = window->widget.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    button(w, "pushButton_Close")->click();
    QVERIFY(!w->isVisible());
    QCOMPARE(window->quitCodes, quits ? QList<int>{0} : QList<int>{});
}

void TestMainWidget::trayQuitEndsTheProgram()
{
    auto window = makeWindow({}, true);
    DMainWidget *w = window->widget.get();
    w->show();
    QAction *quit = nullptr;
    for (QAction *action : w->findChildren<QAction *>()) {
        if (action->text() == QStringLiteral("Quit(&Q)"))
            quit = action;
    }
    QVERIFY(quit);
    quit->trigger();
    QCOMPARE(window->quitCodes, QList<int>{0});
    QVERIFY(!w->isVisible());
}

void TestMainWidget::settingsDialogDimsTheWindowUntilItCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close button") << "button";
    QTest::newRow("Escape") << "escape";
    // A close that does not come through the dialog's own ways.
    QTest::newRow("closed from outside") << "outside";
}

void TestMainWidget::settingsDialogDimsTheWindowUntilItCloses()
{
    QFETCH(QString, how);
    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    // A window the screen holds whole: the dialog is centred over it.
    const QRect area = w->screen()->availableGeometry();
    w->setGeometry(area);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QRect frame = w->geometry();
    QVERIFY(area.contains(frame));

    button(w, "pushButton_Setting")->click();
    QWidget *overlay = overlayOf(w);
    QVERIFY(overlay);
    QCOMPARE(overlay->geometry(), w->rect());
    QPointer<DSettingsDia> dialog = w->findChild<DSettingsDia *>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->size(), QSize(700, 500));
    QCOMPARE(dialog->pos(), QPoint(frame.x() + (frame.width() - 700) / 2, frame.y() + (frame.height() - 500) / 2));

    if (how == QLatin1String("button"))
        button(dialog, "pushButton_Close")->click();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->close();
    QTRY_VERIFY(!dialog);
    QTRY_VERIFY(!overlayOf(w));
}

void TestMainWidget::updateButtonsReportBackInTheDialog()
{
    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    w->show();
    button(w, "pushButton_Setting")->click();
    auto *dialog = w->findChild<DSettingsDia *>();
    QVERIFY(dialog);
    auto *notice = dialog->findChild<CbNotice *>();
    QVERIFY(notice);

    // The checks run on worker threads: their answers come a moment later.
    button(dialog, "pushButton_UpgradeCheck")->click();
    QTRY_COMPARE_WITH_TIMEOUT(notice->text(), QStringLiteral("No upgradeable devices found"),
                              TavrinTest::scaledMs(30000));

    // The default update server does not exist: no version can be read.
    button(dialog, "pushButton_SoftwareUpgrade")->click();
    if (dataManager()->isInternetConnected())
        QTRY_COMPARE_WITH_TIMEOUT(notice->text(), QStringLiteral("Failed to connect to server"),
                                  TavrinTest::scaledMs(30000));
    else
        QVERIFY(notice->text() == QStringLiteral("Failed to connect to server")
                || notice->text() == QStringLiteral("Network abnormality, please check"));
    QVERIFY(notice->isVisible());
    // Whole, inside the dialog.
    QVERIFY(dialog->rect().contains(notice->geometry()));
    QVERIFY(notice->width() > notice->fontMetrics().horizontalAdvance(notice->text()));
}

void TestMainWidget::removingTheKeyboardClosesItsEditors()
{
    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    w->show();
    DDevicePage *page = devicePageOf(w);
    QVERIFY(page);

    emit page->sigShowSnapTapPage();
    QPointer<DSnapTapPage> snapTap = w->findChild<DSnapTapPage *>();
    QVERIFY(snapTap && snapTap->isVisible());
    QVERIFY(overlayOf(w));
    emit page->sigRemoveCurrentOpenHid();
    QTRY_VERIFY(!snapTap);
    QVERIFY(!overlayOf(w));

    // The macro editor does not belong to the keyboard: it stays.
    emit page->sigShowMacroPage();
    QPointer<DMacroPage> macro = w->findChild<DMacroPage *>();
    QVERIFY(macro && macro->isVisible());
    emit page->sigRemoveCurrentOpenHid();
    // Whatever the removal queued (a close, a deleteLater) runs now.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(macro && macro->isVisible());
    QVERIFY(overlayOf(w));
    emit macro->sigMacroPageClose();
    QVERIFY(!overlayOf(w));
    macro->close();
    QTRY_VERIFY(!macro);
}

// The keyboards' registry says when the update check is due (a while after
// the keyboards were found at the start); the device page passes it on and
// the window starts the check (offline here: it goes on to the firmware
// check).
void TestMainWidget::updateCheckStartsOnceTheKeyboardsAreFound()
{
    auto window = makeWindow({}, false, 0, [](DMainWidgetServices &services) {
        services.onlineUpdate.clock = services.clock;
        services.onlineUpdate.internetConnected = [] { return false; };
    });
    TavrinTest::MessageCapture log;
    const QString started = QStringLiteral("[SupportOnlineUpgrade!=OK Or Interner!=OK]");
    DDevicePage *page = devicePageOf(window->widget.get());
    QVERIFY(page);
    QSignalSpy due(page->keyboardSessions(), &KeyboardSessions::sigUpdateCheckDue);
    QCOMPARE(log.count(started), 0);
    // The discovery after the start, and the registry's pause after it.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            window->clock->advance(100);
            return due.count() == 1;
        }(),
        TavrinTest::scaledMs(20000));
    QCOMPARE(log.count(started), 1);
    window->clock->advance(10 * KeyboardSessions::kUpdateCheckDelayMs);
    QCOMPARE(due.count(), 1);
    QCOMPARE(log.count(started), 1);
}

void TestMainWidget::editorsClosedAnyWayLiftTheDimming_data()
{
    QTest::addColumn<bool>("snapTap");
    QTest::addColumn<int>("how");
    for (bool snapTap : {false, true}) {
        const char *editor = snapTap ? "Snap Tap" : "advanced keys";
        QTest::addRow("%s, close button", editor) << snapTap << 0;
        QTest::addRow("%s, Escape", editor) << snapTap << 1;
        QTest::addRow("%s, window manager", editor) << snapTap << 2;
    }
}

void TestMainWidget::editorsClosedAnyWayLiftTheDimming()
{
    QFETCH(bool, snapTap);
    QFETCH(int, how);
    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    w->show();
    DDevicePage *page = devicePageOf(w);
    QPointer<QDialog> editor;
    if (snapTap) {
        emit page->sigShowSnapTapPage();
        editor = w->findChild<DSnapTapPage *>();
    } else {
        emit page->sigShowSeniorKeysPage();
        editor = w->findChild<DSeniorKeysPage *>();
    }
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->windowModality(), Qt::WindowModal);
    QVERIFY(overlayOf(w));
    if (how == 0)
        editor->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    else if (how == 1)
        QTest::keyClick(editor.data(), Qt::Key_Escape);
    else
        editor->close();
    QTRY_VERIFY(editor.isNull());
    QVERIFY(!overlayOf(w));
    // The window takes the next editor.
    emit page->sigShowSeniorKeysPage();
    QPointer<DSeniorKeysPage> next = w->findChild<DSeniorKeysPage *>();
    QVERIFY(next && next->isVisible());
    next->close();
    QTRY_VERIFY(next.isNull());
}

// The save's answer comes from the download thread after the editor was
// closed with Escape during the save: it reaches no editor (the sanitizer
// build would see a freed one).
void TestMainWidget::saveAnswerAfterTheEditorClosed()
{
    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    w->show();
    DDevicePage *page = devicePageOf(w);
    // Without a keyboard the save may reach the page, which says why it
    // cannot download: on a slow machine before the Escape below.
    QStringList messages;
    DDevicePageTestAccess::recordMessages(*page, &messages);
    emit page->sigShowSnapTapPage();
    QPointer<DSnapTapPage> snapTap = w->findChild<DSnapTapPage *>();
    QVERIFY(snapTap);
    snapTap->findChild<QPushButton *>(QStringLiteral("pushButton_SaveToDevice"))->click();
    QVERIFY(snapTap->isSaving());
    QTest::keyClick(snapTap.data(), Qt::Key_Escape);
    QTRY_VERIFY(snapTap.isNull());
    // As the download thread answers: queued.
    QMetaObject::invokeMethod(
        page, [page] { emit page->sigTheKeyboardDownloadingStatusBack_QZAP(1); }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    QVERIFY(!overlayOf(w));
}

void TestMainWidget::openKeyboardNamesInTheTitle()
{
    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    w->show();
    DDevicePage *page = devicePageOf(w);
    auto *product = w->findChild<QLabel *>(QStringLiteral("label_ProductName"));
    auto *model = w->findChild<QLabel *>(QStringLiteral("label_DeviceName"));
    QVERIFY(product && model);
    // Before the device page reports: no keyboard names in the title, and
    // no sensor panel (it is made when a keyboard is first shown).
    QCOMPARE(product->text(), QString());
    QCOMPARE(model->text(), QString());
    QVERIFY(!w->findChild<DHardwareSensingInfoView *>());

    emit page->sigReturnHidLikeName(QStringLiteral("HE75 Magnetic"), QStringLiteral("KBM002HERGB"));
    QCOMPARE(product->text(), QStringLiteral("HE75 Magnetic"));
    QCOMPARE(model->text(), QStringLiteral("KBM002HERGB"));
    auto *sensing = w->findChild<DHardwareSensingInfoView *>();
    QVERIFY(sensing && sensing->isVisible());

    // "HID" and "RGB" mean that no keyboard is open: the title names none,
    // and a screen reader reads no such names either.
    emit page->sigReturnHidLikeName(QStringLiteral("HID"), QStringLiteral("RGB"));
    QCOMPARE(product->text(), QString());
    QCOMPARE(model->text(), QString());
    QVERIFY(!sensing->isVisible());
    QStringList read;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (!node || node->state().invisible)
            return;
        read << node->text(QAccessible::Name) << node->text(QAccessible::Value);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(w));
    QVERIFY2(!read.contains(QStringLiteral("HID")) && !read.contains(QStringLiteral("RGB")),
             qPrintable(read.join(QLatin1Char('|'))));
}

void TestMainWidget::noKeyboardNamesLeaveTheKeyboardsModel()
{
    // An open that failed says "no keyboard" to the title while its
    // keyboard's session stays current: what the session knows of the
    // keyboard, its model, stays for the next open.
    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    DDevicePage *page = devicePageOf(w);
    drovik::sim::KeyboardConfig config;
    config.model = "KBM002HERGB";
    config.serial = drovik::sim::KeyboardConfig::defaultSerial(config.model);
    const QByteArray path = drovik::sim::addKeyboard(config);
    QVERIFY(!path.isEmpty());
    const auto unplug = qScopeGuard([&] { drovik::sim::removeKeyboard(path); });
    hidStructInfoAll record;
    hidStructInfoAll::setText(record.hidPath, path);
    hidStructInfoAll::setText(record.hidName, config.model);
    hidStructInfoAll::setText(record.deviceKind, "keyboard");
    record.isOnline = 1;
    KeyboardSessions *sessions = page->keyboardSessions();
    KeyboardSession *session = sessions->arrive(record);
    QVERIFY(session);
    sessions->setCurrent(session->path());
    QCOMPARE(session->state()->model(), QStringLiteral("KBM002HERGB"));

    emit page->sigReturnHidLikeName(QStringLiteral("HID"), QStringLiteral("RGB"));
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("label_DeviceName"))->text(), QString());
    QCOMPARE(sessions->current(), session);
    QCOMPARE(session->state()->model(), QStringLiteral("KBM002HERGB"));
}

void TestMainWidget::startStylesTheWidgetsAFewTimes()
{
    // Each sheet set on a polished container restyles everything inside it:
    // a theme set on the polished window costs a pass over the window for
    // each container it styles (some twelve times each widget). Built, the
    // window styles each widget a few times, not once for each container
    // above it.
    struct StyleChanges : QObject
    {
        int count = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::StyleChange && watched->isWidgetType())
                ++count;
            return false;
        }
    } changes;
    qApp->installEventFilter(&changes);
    auto window = makeWindow();
    qApp->removeEventFilter(&changes);
    const int widgets = window->widget->findChildren<QWidget *>().size() + 1;
    QVERIFY2(changes.count <= 6 * widgets,
             qPrintable(QStringLiteral("%1 style changes for %2 widgets").arg(changes.count).arg(widgets)));
}

void TestMainWidget::startLoadsNoMusicRhythmLibrary()
{
    // The sound server's client, FFTW and what they bring (codecs, Kerberos,
    // compression) are loaded when music rhythm first runs: the window,
    // built and shown, maps none of them.
    auto window = makeWindow();
    window->widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(window->widget.get()));
    QVERIFY(!audioLibraries::pulseLoaded());
    QVERIFY(!audioLibraries::fftwLoaded());
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const char *library : {"/libpulse.so", "/libpulsecommon", "/libfftw3.so", "/libQt5Multimedia.so", "/libsndfile.so"})
        QVERIFY2(!mapped.contains(library), library);
}

void TestMainWidget::keyboardPartJoinsTheWindowWithTheFirstKeyboard()
{
    // The window opens on "Device not connected"; the part that shows an
    // open keyboard (its picture, the profile controls and every feature
    // page under them) is no part of the window until a keyboard is shown:
    // the start styles, polishes and lays out none of it. Joined, it is
    // styled a few times, not once for each sheet the theme set on one of
    // its containers on the way.
    drovik::sim::removeAllKeyboards();
    const auto noKeyboards = qScopeGuard([] { drovik::sim::removeAllKeyboards(); });
    const QString simPath = QString::fromLatin1(addQuickKeyboard("KBM002HERGB"));
    struct StyleChanges : QObject
    {
        QHash<QObject *, int> counts;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::StyleChange && watched->isWidgetType())
                ++counts[watched];
            return false;
        }
    } changes;
    qApp->installEventFilter(&changes);
    const auto stopCounting = qScopeGuard([&changes] { qApp->removeEventFilter(&changes); });
    auto window = makeWindow(sdkTable());
    DMainWidget *w = window->widget.get();
    QVERIFY(!w->findChild<QWidget *>(QStringLiteral("page_HaveDevice")));
    QVERIFY(!w->findChild<QComboBox *>(QStringLiteral("comboBox_profileList")));

    const QList<QVariant> opened = showAndWaitForOpen(w);
    QCOMPARE(opened.value(0).toString(), simPath);
    QVERIFY(opened.value(1).toBool());
    auto *part = w->findChild<QWidget *>(QStringLiteral("page_HaveDevice"));
    QVERIFY(part);
    QTRY_VERIFY_WITH_TIMEOUT(part->isVisible(), TavrinTest::scaledMs(5000));
    auto *profiles = part->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
    QVERIFY(profiles && profiles->isVisible() && profiles->count() > 0);
    const QList<QWidget *> inside = part->findChildren<QWidget *>() << part;
    int total = 0;
    for (QWidget *widget : inside)
        total += changes.counts.value(widget);
    QVERIFY2(total <= 4 * inside.size(),
             qPrintable(QStringLiteral("%1 style changes for %2 widgets").arg(total).arg(inside.size())));
}

TAVRIN_TEST_MAIN(TestMainWidget)
#include "tst_dmainwidget.moc"
