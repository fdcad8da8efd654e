#pragma once
// Helpers of the device-page tests: a clock the test drives, a page over
// simulated keyboards, and a look at the page's state through its object
// names and a friend of the class.

#include "TestSupport.h"

#include "../../MainWidgetFixture.h"

#include "DDataManager.h"
#include "hidInterface/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DDeviceRecords.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/widgets/CbNotice.h"

#include "drovikSdkSim.h"

#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>

#include <functional>
#include <memory>

namespace sim = drovik::sim;

// A clock that moves only when the test says so.
class FakeClock final : public DDeviceWaitClock
{
public:
    quint64 schedule(int ms, QObject *context, std::function<void()> expired) override
    {
        const quint64 id = ++m_next;
        m_entries.append({m_now + qMax(ms, 0), id, context, std::move(expired)});
        return id;
    }
    void cancel(quint64 id) override
    {
        for (int i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).id == id) {
                m_entries.removeAt(i);
                return;
            }
        }
    }
    // Moves the time on, running what falls due in the order it falls due.
    void advance(int ms)
    {
        const qint64 target = m_now + ms;
        for (;;) {
            int earliest = -1;
            for (int i = 0; i < m_entries.size(); ++i) {
                if (m_entries.at(i).due <= target && (earliest < 0 || m_entries.at(i).due < m_entries.at(earliest).due))
                    earliest = i;
            }
            if (earliest < 0)
                break;
            const Entry entry = m_entries.takeAt(earliest);
            m_now = entry.due;
            if (entry.context)
                entry.expired();
        }
        m_now = target;
    }

private:
    struct Entry
    {
        qint64 due;
        quint64 id;
        QPointer<QObject> context;
        std::function<void()> expired;
    };
    qint64 m_now = 0;
    quint64 m_next = 0;
    QList<Entry> m_entries;
};

// The page's inner state, for the tests.
struct DDevicePageTestAccess
{
    static QStringList connectedPaths(const DDevicePage &page) { return page.HidStructInfoMap.keys(); }
    static QMap<QString, int> dongleStatus(const DDevicePage &page) { return page.DongleStatusMap; }
    static QStringList linkPaths(const DDevicePage &page) { return page.KeyboardLinkListMap.keys(); }
    static DDeviceKeyboardLink *link(const DDevicePage &page, const QString &path)
    {
        return page.KeyboardLinkListMap.value(path);
    }
    static DDeviceKeyboardLink *openLink(const DDevicePage &page) { return page.currentKeyboardLink; }
    static QString openPath(const DDevicePage &page)
    {
        return page.currentKeyboardLink && page.currentDeviceListItem
                   ? deviceRecords::pathOf(page.currentDeviceListItem->getHidInfo())
                   : QString();
    }
    static bool busy(const DDevicePage &page) { return page.isBusy(); }
    static QString dataDir(const DDevicePage &page) { return page.m_deviceDataDir; }
    static QString toast(const DDevicePage &page) { return page.m_toast->text(); }
    static lightDealMain *engine(const DDevicePage &page) { return page.m_lightEngine; }
    static QTimer *batteryTimer(const DDevicePage &page) { return page.m_batteryTimer; }
    static QString profileFile(const DDevicePage &page) { return page.m_xmlProfilePath; }
    // The tiles in the order the list shows them.
    static QList<DDeviceListItem *> tiles(const DDevicePage &page)
    {
        QList<DDeviceListItem *> tiles;
        QLayout *layout = page.m_deviceListLayout;
        for (int i = 0; i < layout->count(); ++i) {
            if (auto *tile = qobject_cast<DDeviceListItem *>(layout->itemAt(i)->widget()))
                tiles.append(tile);
        }
        return tiles;
    }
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

// The data manager, keeping the test framework's message handler.
using MainWidgetTest::dataManager;

struct PageOptions
{
    std::shared_ptr<FakeClock> clock; // null: real timers
    std::function<bool(QWidget *, const QString &, const QString &)> askYesNo;
    std::function<void(QWidget *, const QString &, const QString &)> showMessage; // null: nothing shown
};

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
    QTest::qWait(1);
    return QTest::qWaitFor([&] { return !DDevicePageTestAccess::busy(page); }, timeoutMs);
}

// Each test starts without device folders.
inline void clearUserConfig()
{
    QDir(dataManager()->getUserConfigDir()).removeRecursively();
    QDir().mkpath(dataManager()->getUserConfigDir());
}

// What the page showed in a message box.
struct ShownMessage
{
    QString title;
    QString text;
};

// A page that has opened the first keyboard the SDK lists; its message
// boxes are recorded in *messages, which must outlive the page.
inline std::unique_ptr<DDevicePage> makeOpenedPage(QList<ShownMessage> *messages)
{
    PageOptions options;
    options.showMessage = [messages](QWidget *, const QString &title, const QString &text) {
        messages->append({title, text});
    };
    auto page = makePage(options);
    QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
    if (!opened.wait(30000) || !opened.at(0).at(1).toBool())
        qFatal("the keyboard did not open");
    waitIdle(*page);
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

} // namespace pagetest
