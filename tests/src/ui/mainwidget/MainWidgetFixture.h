#pragma once
// Stand-ins for what the main window uses of the system: an SDK with a
// chosen device table, a device-event source the test drives, a tray that
// exists or not, and a quit that is only recorded.

#include "DDataManager.h"
#include "FakeClock.h"
#include "MessageCapture.h"
#include "TestFiles.h"
#include "TestSupport.h"
#include "deviceDiscovery/DHidHotplugMonitor.h"
#include "deviceDiscovery/DMainSdkAccess.h"
#include "deviceBase/deviceConstants.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/widgets/themeColor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHash>
#include <QImage>
#include "drovikSdk.h"
#include "drovikSdkHid.h"
#include "drovikSdkSim.h"

#include <QList>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace MainWidgetTest {

class FakeSdk final : public DMainSdkAccess
{
public:
    int xmlResult = 0;
    int hidResult = 0;
    int lightResult = 0;
    QList<DSupportedHidId> table;
    QList<QByteArray> createdStores;

    QString versionText() override { return QStringLiteral("fake SDK 1.0"); }
    int initXml() override { return xmlResult; }
    int initHid() override { return hidResult; }
    int initLight() override { return lightResult; }
    int createMacroStore(const QByteArray &path) override { return create(path); }
    int createSeniorKeyStore(const QByteArray &path) override { return create(path); }
    QList<DSupportedHidId> supportedIds() override { return table; }

private:
    int create(const QByteArray &path)
    {
        createdStores << path;
        QFile file(QFile::decodeName(path));
        return file.open(QIODevice::WriteOnly) ? 0 : -1;
    }
};

class FakeMonitor final : public DHidHotplugMonitor
{
public:
    bool start() override { return true; }
    void send(bool added, const QString &node, quint16 vendorId, quint16 productId, bool idsKnown = true)
    {
        DHidHotplugEvent event;
        event.added = added;
        event.devNode = node;
        event.idsKnown = idsKnown;
        event.vendorId = vendorId;
        event.productId = productId;
        emit hidDeviceEvent(event);
    }
};

inline DSupportedHidId entry(const char *model, const char *vid, const char *pid, int connectType = 0)
{
    DSupportedHidId id;
    id.modelName = QLatin1String(model);
    id.vendorIdText = QLatin1String(vid);
    id.productIdText = QLatin1String(pid);
    id.connectType = connectType;
    return id;
}

// The SDK's own table of supported keyboards, simulated ones included.
inline QList<DSupportedHidId> sdkTable()
{
    QList<supportIdInfoRecord> records;
    CDrovikHid_GetSupportInfoList(records);
    QList<DSupportedHidId> table;
    for (const supportIdInfoRecord &record : records)
        table << entry(record.hidName, record.vendorId, record.productId, record.connectType);
    return table;
}

// The data manager of the process, with the test framework's message
// handler kept in place of the daily log's.
inline DDataManager *dataManager()
{
    const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(testHandler);
    DDataManager *dm = DDataManager::instance();
    qInstallMessageHandler(testHandler);
    return dm;
}

// The keys of the keyboard view as the device page and its feature pages
// reach them: through the page's key registry. The test has one device
// page (alone or in a main window); null when it has none or several.
inline keyboardViewKeys *viewKeys()
{
    QList<DDevicePage *> pages;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *page = qobject_cast<DDevicePage *>(top))
            pages << page;
        pages += top->findChildren<DDevicePage *>();
    }
    return pages.size() == 1 ? pages.first()->findChild<keyboardViewKeys *>(QString(), Qt::FindDirectChildrenOnly)
                             : nullptr;
}

// The view's key buttons of layout rows 1 to 6 in row order (132 with a
// layout loaded), and key code -> key button.
inline QList<keyboardButCustom *> viewKeyList()
{
    keyboardViewKeys *keys = viewKeys();
    return keys ? keys->getKeyInfoList() : QList<keyboardButCustom *>();
}

inline QMap<int, keyboardButCustom *> viewKeyMap()
{
    keyboardViewKeys *keys = viewKeys();
    return keys ? keys->getKeyButtonMap() : QMap<int, keyboardButCustom *>();
}

inline QString userConfigFile()
{
    return dataManager()->getUserConfigDir() + QStringLiteral("/DrovikConfig.ini");
}

inline QVariant userValue(const QString &key)
{
    QSettings user(userConfigFile(), QSettings::IniFormat);
    return user.value(key);
}

inline void setUserValue(const QString &key, const QVariant &value)
{
    QSettings user(userConfigFile(), QSettings::IniFormat);
    user.setValue(key, value);
}

inline void clearUserSettings()
{
    QFile::remove(userConfigFile());
}

// A main window over stand-ins; the pointers stay owned by the window.
struct Window
{
    std::unique_ptr<DMainWidget> widget;
    // The window's settle delays run on it.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    FakeSdk *sdk = nullptr;
    FakeMonitor *monitor = nullptr;
    QList<int> quitCodes;
    QList<int> languageRequests;
    bool trayAvailable = false;
    bool languageLoads = true;
};

// A simulated keyboard that reports its status quickly, so a window opens
// it without the pauses of a real one. Returns its path.
inline QByteArray addQuickKeyboard(const QByteArray &model)
{
    drovik::sim::KeyboardConfig config;
    config.model = model;
    config.serial = drovik::sim::KeyboardConfig::defaultSerial(model);
    config.statusIntervalMs = 50;
    config.firstStatusDelayMs = 10;
    return drovik::sim::addKeyboard(config);
}

inline std::unique_ptr<Window> makeWindow(const QList<DSupportedHidId> &table = {}, bool trayAvailable = false,
                                          int hidInitResult = 0,
                                          const std::function<void(DMainWidgetServices &)> &adjust = {})
{
    dataManager();
    auto window = std::make_unique<Window>();
    window->trayAvailable = trayAvailable;
    auto sdk = std::make_unique<FakeSdk>();
    sdk->table = table;
    sdk->hidResult = hidInitResult;
    auto monitor = std::make_unique<FakeMonitor>();
    window->sdk = sdk.get();
    window->monitor = monitor.get();

    DMainWidgetServices services;
    services.clock = window->clock;
    // The update's checks run in real time unless a test hands them the
    // window's clock too.
    services.onlineUpdate.clock = tavrin::Clock::system();
    services.sdk = std::move(sdk);
    services.hotplugMonitor = std::move(monitor);
    Window *w = window.get();
    services.systemTrayAvailable = [w] { return w->trayAvailable; };
    services.quitApplication = [w](int code) { w->quitCodes << code; };
    services.switchLanguage = [w](int index) {
        w->languageRequests << index;
        return w->languageLoads;
    };
    if (adjust)
        adjust(services);
    window->widget = std::make_unique<DMainWidget>(std::move(services));
    return window;
}

// The user's table with one keyboard, and its layout beside it; the SDK
// reads the table again, as at a start.
inline bool installUserKeyboard(const QString &model, const QByteArray &entryExtra, const QByteArray &layout)
{
    const QString folder = dataManager()->getUserConfigDir();
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder) || QFileInfo(CDrovikHid_UserDeviceTablePath()).path() != folder)
        return false;
    const QByteArray table = "{\"formatVersion\": 1, \"devices\": [{\"model\": \"" + model.toLatin1()
        + "\", \"kind\": \"keyboard\", \"productName\": \"My keyboard\", "
          "\"shownName\": \"My keyboard RGB\", \"keyCount\": 87, "
        + entryExtra + ", \"ids\": [{\"connection\": \"usb\", \"vendorId\": \"1234\", \"productId\": \"ABCD\"}]}]}";
    return TavrinTest::writeTestFile(CDrovikHid_UserDeviceTablePath(), table)
        && TavrinTest::writeTestFile(folder + QStringLiteral("/KeyInfo_%1.config").arg(model), layout)
        && CDrovikHid_Init() == 0;
}

// The device page's tile of the keyboard of that model.
inline DDeviceListItem *tileOf(DDevicePage *page, const QString &model)
{
    for (DDeviceListItem *item : page->findChildren<DDeviceListItem *>()) {
        if (hidStructInfoAll::text(item->getHidInfo().hidName) == model)
            return item;
    }
    return nullptr;
}

// Takes away the simulated keyboards and the user's table; the SDK reads
// its own table alone again.
inline bool removeUserKeyboards()
{
    drovik::sim::removeAllKeyboards();
    QDir(dataManager()->getUserConfigDir()).removeRecursively();
    return CDrovikHid_Init() == 0;
}

// Shows the window and waits until its device page has tried to open the
// keyboard it found: the report of that (the device path and whether it
// opened), empty when none came.
inline QList<QVariant> showAndWaitForOpen(DMainWidget *w)
{
    DDevicePage *page = w->findChild<DDevicePage *>();
    if (!page)
        return {};
    QSignalSpy opened(page, &DDevicePage::deviceOpenFinished);
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return {};
    if (opened.isEmpty())
        opened.wait(TavrinTest::scaledMs(60000));
    return opened.isEmpty() ? QList<QVariant>() : opened.first();
}

// Shows the pages of the shown stacks of pages under root one after the
// other, each but the one a stack shows already, and hands each to visit;
// every stack is back at its page afterwards.
inline void forEachOtherStackPage(QWidget *root, const std::function<void(QWidget *)> &visit)
{
    const QList<QStackedWidget *> stacks = root->findChildren<QStackedWidget *>();
    for (QStackedWidget *stack : stacks) {
        if (!stack->isVisible())
            continue;
        const int current = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            if (i == current)
                continue;
            stack->setCurrentIndex(i);
            QCoreApplication::processEvents();
            visit(stack->currentWidget());
        }
        stack->setCurrentIndex(current);
    }
}

// Where a user clicks a check box: on its mark.
inline QPoint checkBoxMark(const QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
}

// The device page's feature pages: the index that shows each and a name
// for reports.
struct FeaturePage
{
    int index;
    const char *name;
};

inline const QVector<FeaturePage> &featurePages()
{
    static const QVector<FeaturePage> pages{{device::kCustomKeysPage, "key page"},
                                            {device::kLightsPage, "lighting"},
                                            {device::kPerformancePage, "performance"},
                                            {device::kTriggerPage, "trigger"}};
    return pages;
}

} // namespace MainWidgetTest

namespace MainWidgetTest {

using TavrinTest::MessageCapture;

} // namespace MainWidgetTest

namespace TavrinTest {

// The contrast ratio between a rendered line of text and the background it
// is drawn on: the colour most of the image has is the background, the one
// that differs most from it the ink.
inline double renderedTextContrast(const QImage &line)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < line.height(); ++y) {
        for (int x = 0; x < line.width(); ++x)
            ++counts[line.pixel(x, y) | 0xff000000u];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, ThemeColor::contrastRatio(QColor(background), QColor(it.key())));
    return best;
}

} // namespace TavrinTest
