#pragma once
// Helpers of the device-page tests: a clock the test drives, a page over
// simulated keyboards, and a look at the page's state through its object
// names and a friend of the class.

#include "FakeClock.h"
#include "ShownKeyboard.h"
#include "TestSupport.h"

#include "../../MainWidgetFixture.h"

#include "DDataManager.h"
#include "deviceBase/deviceConstants.h"
#include "deviceDiscovery/deviceRecords.h"
#include "hidInterface/HidWriteTracker.h"
#include "hidInterface/MainHidInterFace.h"
#include "session/KeyboardSessions.h"
#include "deviceLink/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DeviceTileList.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/HallEffectRelay.h"
#include "ui/mainwidget/devicePage/KeyboardStatusView.h"
#include "ui/mainwidget/devicePage/DeviceProfileBar.h"
#include "ui/mainwidget/devicePage/lightDeal/keyboardLightPainter.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/widgets/AnimationTimer.h"
#include "ui/widgets/CbNotice.h"

#include "drovikSdkSim.h"
#include "drovikSdkXml.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>

#include <functional>
#include <list>
#include <memory>

namespace sim = drovik::sim;

// The page's inner state, for the tests.
struct DDevicePageTestAccess
{
    static QStringList connectedPaths(const DDevicePage &page) { return page.m_sessions->records().keys(); }
    static QMap<QString, int> dongleStatus(const DDevicePage &page) { return page.m_sessions->receiverStatus(); }
    static QStringList linkPaths(const DDevicePage &page) { return page.keyboardSessions()->paths(); }
    static DDeviceKeyboardLink *link(const DDevicePage &page, const QString &path)
    {
        return page.keyboardSessions()->link(path);
    }
    static DDeviceKeyboardLink *openLink(const DDevicePage &page) { return page.currentKeyboardLink; }
    static QString openPath(const DDevicePage &page)
    {
        return page.currentKeyboardLink && page.m_tiles->currentTile() ? page.m_tiles->currentPath() : QString();
    }
    static bool busy(const DDevicePage &page) { return page.m_sessions->isBusy(); }
    static QString dataDir(const DDevicePage &page) { return page.deviceDataDir(); }
    static QString toast(const DDevicePage &page) { return page.m_toast->text(); }
    static keyboardLightPainter *lightPainter(const DDevicePage &page) { return page.m_lightPainter; }
    // The lighting engine whose frames the page paints (the shown keyboard's).
    static lightDealMain *engine(const DDevicePage &page) { return page.m_lightPainter->engine(); }
    // Whether the shown keyboard's lighting engine runs (none shown: no).
    static bool lightsRunning(const DDevicePage &page)
    {
        const lightDealMain *shown = engine(page);
        return shown && shown->isKeyboardTickRunning();
    }
    static AnimationTimer *batteryTimer(const DDevicePage &page) { return page.m_statusView->batteryTimer(); }
    // What shows the open keyboard's status reports.
    static KeyboardStatusView *statusView(const DDevicePage &page) { return page.m_statusView; }
    static QString profileFile(const DDevicePage &page) { return page.m_xmlProfilePath; }
    static int currentProfile(const DDevicePage &page) { return page.currentProfile(); }
    static int layer(const DDevicePage &page) { return page.currentLayer(); }
    static bool resetRunning(const DDevicePage &page) { return page.m_profileBar->isResetting(); }
    // Whether a keyboard's session reads its keys' trigger values back.
    static bool readingKeyTriggers(const DDevicePage &page)
    {
        const KeyboardSessions *sessions = page.keyboardSessions();
        for (const QString &path : sessions->paths()) {
            if (sessions->session(path)->isReadingKeyTriggers())
                return true;
        }
        return false;
    }
    static hidDeviceJoinFrame *keyboardView(const DDevicePage &page) { return page.m_keyboardView; }
    // The drag overlay over the keyboard view; what it reports chooses keys.
    static dragShowArea *dragArea(const DDevicePage &page) { return page.m_dragArea; }
    // The key customisation page, built as the page builds it when a
    // keyboard first opens.
    static DCustomKeysPage *customKeysPage(const DDevicePage &page)
    {
        return const_cast<DDevicePage &>(page).customKeysPage();
    }
    // The lighting, trigger and performance pages, built as the page builds
    // them when they are first needed.
    static DLightsConfigPage *lightsPage(const DDevicePage &page) { return const_cast<DDevicePage &>(page).lightsPage(); }
    static DTriggerSettingPage *triggerPage(const DDevicePage &page) { return hallEffect(page)->triggerPage(); }
    static HallEffectRelay *hallEffect(const DDevicePage &page) { return const_cast<DDevicePage &>(page).hallEffect(); }
    static DPerformancePage *performancePage(const DDevicePage &page)
    {
        return const_cast<DDevicePage &>(page).performancePage();
    }
    // The tiles in the order the list shows them.
    static QList<DDeviceListItem *> tiles(const DDevicePage &page) { return page.m_tiles->tiles(); }
    // Each tile's name line ("name(USB)", "name(OffLine)" ...).
    static QStringList tileNames(const DDevicePage &page)
    {
        QStringList names;
        for (DDeviceListItem *tile : tiles(page))
            names << tile->nameText();
        return names;
    }
};

namespace pagetest {

using TavrinTest::shownFile;
using TavrinTest::shownKeyboard;
using TavrinTest::shownSession;

// The data manager, keeping the test framework's message handler.
using MainWidgetTest::dataManager;
using MainWidgetTest::viewKeyList;
using MainWidgetTest::viewKeyMap;
using MainWidgetTest::viewKeys;

struct PageOptions
{
    std::shared_ptr<FakeClock> clock; // null: real timers
    std::function<bool(QWidget *, const QString &, const QString &)> askYesNo;
    std::function<void(QWidget *, const QString &, const QString &)> showMessage; // null: nothing shown
    std::function<QString(QWidget *, const QString &, const QString &)> chooseFolder;
    std::function<QString(QWidget *, const QString &, const QString &, const QString &)> chooseOpenFile;
};

// No simulated keyboard and an empty user configuration folder: how every
// device-page test starts.
inline void startWithoutKeyboards()
{
    sim::removeAllKeyboards();
    QDir(dataManager()->getUserConfigDir()).removeRecursively();
    QDir().mkpath(dataManager()->getUserConfigDir());
}

inline std::unique_ptr<DDevicePage> makePage(const PageOptions &options = {})
{
    dataManager();
    DDevicePageServices services;
    services.clock = options.clock;
    services.askYesNo = options.askYesNo ? options.askYesNo
                                         : [](QWidget *, const QString &, const QString &) { return true; };
    services.openUrl = [](const QUrl &) { return true; };
    services.showMessage = options.showMessage ? options.showMessage
                                               : [](QWidget *, const QString &, const QString &) {};
    services.chooseFolder = options.chooseFolder ? options.chooseFolder
                                                 : [](QWidget *, const QString &, const QString &) { return QString(); };
    services.chooseOpenFile = options.chooseOpenFile ? options.chooseOpenFile
                                                     : [](QWidget *, const QString &, const QString &, const QString &) {
                                                           return QString();
                                                       };
    auto page = std::make_unique<DDevicePage>(services);
    page->resize(1318, 869);
    return page;
}

inline sim::KeyboardConfig keyboard(const QByteArray &model, sim::Connection connection = sim::Connection::Usb,
                                    const QByteArray &serial = QByteArray())
{
    sim::KeyboardConfig config;
    config.model = model;
    config.connection = connection;
    config.serial = serial.isEmpty() ? sim::KeyboardConfig::defaultSerial(model) : serial;
    config.statusIntervalMs = 50;
    config.firstStatusDelayMs = 10;
    return config;
}

inline QString path(const QByteArray &simPath)
{
    return QString::fromLatin1(simPath);
}

// Waits (real time) until the page is idle: no discovery, no device event
// and no open under way.
inline bool waitIdle(const DDevicePage &page, int timeoutMs = 20000)
{
    QCoreApplication::processEvents();
    return QTest::qWaitFor([&] { return !DDevicePageTestAccess::busy(page); }, TavrinTest::scaledMs(timeoutMs));
}

// Lets a keyboard's own clock run in short steps (its status reports come
// with it) until the condition holds; false when it did not within
// timeoutMs of real time.
inline bool keyboardClockRunsUntil(FakeClock &keyboardClock, const std::function<bool()> &condition,
                                   int timeoutMs = 30000)
{
    return QTest::qWaitFor(
        [&] {
            if (condition())
                return true;
            keyboardClock.advance(50);
            return false;
        },
        TavrinTest::scaledMs(timeoutMs));
}

// The tile of a model's keyboard (null when the list has none).
inline DDeviceListItem *tileOf(const DDevicePage &page, const QByteArray &model)
{
    for (DDeviceListItem *tile : DDevicePageTestAccess::tiles(page)) {
        if (deviceRecords::modelOf(tile->getHidInfo()) == QLatin1String(model))
            return tile;
    }
    return nullptr;
}

// Waits until every report queued so far on the open keyboard's transport
// has reached the keyboard: the transport writes its queue in order, so once
// a marker queued now is written, so is everything before it. The marker
// (report ID 0, command 0xff) is no command the keyboard knows, and the
// helpers below that look for commands do not see it. False when no
// keyboard is open or the queue did not drain in time.
inline bool drainTransport(const DDevicePage &page, int timeoutMs = 30000)
{
    DDeviceKeyboardLink *link = DDevicePageTestAccess::openLink(page);
    MainHidInterFace *transport = link ? link->getHidInterFace() : nullptr;
    if (!transport)
        return false;
    unsigned char marker[device::kReportSize] = {0x00, 0xff};
    auto tracker = std::make_shared<HidWriteTracker>();
    if (transport->hidApi_Write(marker, tracker) != 0)
        return false;
    return tracker->waitUntilWritten(timeoutMs) && tracker->written() == 1;
}

// The main window as a user starts it: the macro and advanced-key stores in
// the user's folder, and a Hall-effect keyboard (KBM065HERGB) that answers
// at once, which the window opens by itself. Shown at (20, 20), 1500 x 900.
// Null (with a warning) when the keyboard did not open; *keyboardPath is
// its path.
inline std::unique_ptr<MainWidgetTest::Window> mainWindowWithKeyboard(QString *keyboardPath)
{
    startWithoutKeyboards();
    const QString folder = dataManager()->getUserConfigDir();
    const QByteArray seniorKeys = QFile::encodeName(folder + QStringLiteral("/SeniorKeyConfig.xml"));
    if (CDrovikXML_CreateXMLFile(QFile::encodeName(folder + QStringLiteral("/appMacro.xml")).constData()) != 0
        || CDrovikXML_SeniorKey_CreateXMLFile(seniorKeys.constData()) != 0
        || CDrovikXML_SeniorKey_CreateProFileXmlParentNode(seniorKeys.constData()) != 0) {
        qWarning("the stores cannot be made");
        return nullptr;
    }
    sim::KeyboardConfig config = keyboard("KBM065HERGB");
    config.latencyMs = 1;
    *keyboardPath = path(sim::addKeyboard(config));

    auto window = MainWidgetTest::makeWindow();
    DMainWidget *w = window->widget.get();
    DDevicePage *page = w->findChild<DDevicePage *>();
    QSignalSpy opened(page, &DDevicePage::deviceOpenFinished);
    w->setGeometry(20, 20, 1500, 900);
    w->show();
    if (!QTest::qWaitForWindowExposed(w) || !(opened.size() > 0 || opened.wait(TavrinTest::scaledMs(30000)))
        || opened.at(0).at(0).toString() != *keyboardPath || !waitIdle(*page)) {
        qWarning("the keyboard did not open");
        return nullptr;
    }
    return window;
}

// What the page showed in a message box.
struct ShownMessage
{
    QString title;
    QString text;
};

// Page options that record the page's message boxes in *messages, which
// must outlive the page.
inline PageOptions recordingMessages(QList<ShownMessage> *messages)
{
    PageOptions options;
    options.showMessage = [messages](QWidget *, const QString &title, const QString &text) {
        messages->append({title, text});
    };
    return options;
}

// A page that has opened the keyboard at expectedPath by itself (a warning
// says when it did not); spyOut, when given, receives the spy on its open
// results. It runs over real timers, or on options.clock: then its discovery
// starts at once, and each of its waits for the keyboard ends on the answer
// or when the test moves that clock, however slow the machine.
inline std::unique_ptr<DDevicePage> openPage(const QString &expectedPath, QSignalSpy **spyOut = nullptr,
                                             const PageOptions &options = {})
{
    auto page = makePage(options);
    auto *opened = new QSignalSpy(page.get(), &DDevicePage::deviceOpenFinished);
    opened->setParent(page.get());
    if (options.clock)
        options.clock->advance(DDevicePage::kLoadDeviceListDelayMs);
    if (!QTest::qWaitFor([&] { return opened->count() >= 1; }, TavrinTest::scaledMs(30000)))
        qWarning("the keyboard did not open");
    else if (opened->at(0).at(0).toString() != expectedPath || !opened->at(0).at(1).toBool())
        qWarning("another keyboard opened, or none");
    waitIdle(*page);
    if (spyOut)
        *spyOut = opened;
    return page;
}

inline QString widgetText(const QWidget &page, const char *name)
{
    auto *label = page.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

inline QWidget *child(const QWidget &page, const char *name)
{
    return page.findChild<QWidget *>(QLatin1String(name));
}

inline QString shownPage(const QWidget &page, const char *stackName)
{
    auto *stack = page.findChild<QStackedWidget *>(QLatin1String(stackName));
    return stack && stack->currentWidget() ? stack->currentWidget()->objectName() : QString();
}

// The trigger records the store holds for a profile.
inline std::list<axisTriggerDataStu> storedTriggers(const QString &store, int profile = 1)
{
    std::list<axisTriggerDataStu> records;
    // A store that cannot be read leaves the list empty, which the caller's checks catch.
    (void)CDrovikXML_AxisTriggerData_SelectAllKeysDataInfo(QFile::encodeName(store).constData(),
                                                     QByteArray::number(profile).constData(), &records);
    return records;
}

// The commands the keyboard received, as "cc" or "cc-sub" for the 0x29
// family (sub-command in byte 6).
inline QList<QByteArray> commands(const sim::SimulatedKeyboard &keyboard, quint8 code)
{
    QList<QByteArray> found;
    for (const QByteArray &r : keyboard.receivedReports()) {
        if (r.at(0) == 0x01 && quint8(r.at(1)) == code)
            found << r;
    }
    return found;
}

// The 0x29 reports with sub-command `sub` that the keyboard received.
inline QList<QByteArray> magneticReports(const sim::SimulatedKeyboard &keyboard, int sub)
{
    QList<QByteArray> found;
    for (const QByteArray &r : commands(keyboard, 0x29)) {
        if (r.at(6) == sub)
            found << r;
    }
    return found;
}

// The n-th key of a row of the open keyboard (counting cells with a key
// only).
inline keyboardButCustom *nthKeyOfRow(int row, int n)
{
    const QList<keyboardButCustom *> keys = viewKeyList();
    for (int column = 0; column < 22; ++column) {
        keyboardButCustom *key = keys.value(row * 22 + column);
        if (key && key->getKeyCode() != 0 && n-- == 0)
            return key;
    }
    return nullptr;
}

// Clicks keys as the user does, through the drag overlay: each click
// toggles a key in the selection.
inline void clickKeys(DDevicePage &page, const QList<keyboardButCustom *> &keys)
{
    hidDeviceJoinFrame *view = DDevicePageTestAccess::keyboardView(page);
    for (const keyboardButCustom *key : keys) {
        const QPoint centre = key->mapTo(view, key->rect().center());
        dragShowArea *overlay = DDevicePageTestAccess::dragArea(page);
        emit overlay->sigDragShowAreaMouseMovePoint(centre.x(), centre.y());
        emit overlay->sigDragAreaMousePressOrRelease(true);
        emit overlay->sigDragAreaMousePressOrRelease(false);
    }
}

// How many keys the keyboard was asked for their trigger values (0x29
// sub-command 5).
inline int oneKeyQueries(const sim::SimulatedKeyboard &keyboard)
{
    int asked = 0;
    for (const QByteArray &r : commands(keyboard, 0x29))
        asked += r.at(6) == 5 ? 1 : 0;
    return asked;
}

} // namespace pagetest
