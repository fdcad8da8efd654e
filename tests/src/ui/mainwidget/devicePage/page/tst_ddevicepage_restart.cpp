// A keyboard that restarts, through the main window as the program runs
// it: the simulated keyboard leaves the bus and comes back, and its own
// device events reach the window the way udev's do. While it is away no
// page shows it connected; once back it is opened again, in its new mode,
// and a download reaches it.
//
// The keyboard's restart time runs on the test's clock, and so do the
// window's settle delays; the page's own waits and the firmware update's
// end on the keyboard's answers.

#include "DevicePageFixture.h"
#include "FirmwareImages.h"

#include "protocol/commandReports.h"
#include "ui/mainwidget/devicePage/DPerformancePageForm.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPageForm.h"
#include "firmware/DFirmwareUpdateFlow.h"
#include "firmware/firmwareImageCheck.h"
#include "ui/widgets/CustomButton.h"

#include "drovikSdk.h"

#include <QCryptographicHash>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace pagetest;

namespace {

const QByteArray kModel = "KBM002HERGB"; // magnetic, with game-pad modes
constexpr int kRestartMs = 500;

// What makes the keyboard restart.
constexpr int kGamePadMode = 0;
constexpr int kReportRate = 1;

} // namespace

class TestDevicePageRestart : public QObject
{
    Q_OBJECT

    std::shared_ptr<FakeClock> m_keyboardClock;
    std::unique_ptr<MainWidgetTest::Window> m_window;
    DDevicePage *m_page = nullptr;
    QByteArray m_path;
    std::shared_ptr<sim::SimulatedKeyboard> m_board;
    QStringList m_questions;

    DDeviceListItem *tile() const { return tileOf(*m_page, kModel); }

    QString windowDeviceName() const
    {
        return m_window->widget->findChild<QLabel *>(QStringLiteral("label_DeviceName"))->text();
    }

    template <typename T> T *find(const char *name) const
    {
        return m_window->widget->findChild<T *>(QLatin1String(name));
    }

    // Never while the keyboard restarts: that time is the test's to move.
    bool keyboardRunsUntil(const std::function<bool()> &condition, int timeoutMs = 30000)
    {
        return keyboardClockRunsUntil(*m_keyboardClock, condition, timeoutMs);
    }

    // The keyboard left: the page learns it from the keyboard's transport,
    // before the system reports it.
    bool shownGoneAtOnce()
    {
        if (!QTest::qWaitFor([this] { return !m_board->isPresent() && tile() && tile()->getOnlineStatus() == 0; },
                             TavrinTest::scaledMs(10000))
            || !waitIdle(*m_page))
            return false;
        checkShownGone();
        return !QTest::currentTestFailed();
    }

    // The system's report of what happened reaches the page; the keyboard
    // is still away, and shown so.
    bool shownGoneAfterSettling()
    {
        m_window->clock->advance(DMainWidget::kDeviceSettleMs);
        if (!waitIdle(*m_page))
            return false;
        checkShownGone();
        return !QTest::currentTestFailed();
    }

    // The keyboard came back: the system's report reaches the page, which
    // opens it.
    bool openedAgain()
    {
        QSignalSpy opened(m_page, &DDevicePage::deviceOpenFinished);
        m_window->clock->advance(DMainWidget::kDeviceSettleMs);
        if (!keyboardRunsUntil([&] { return opened.count() >= 1 && !DDevicePageTestAccess::busy(*m_page); }))
            return false;
        return opened.count() == 1 && opened.at(0).at(0).toString() == path(m_path) && opened.at(0).at(1).toBool();
    }

    // A click where the user clicks: on a widget that is shown.
    static bool click(QWidget *widget)
    {
        if (!widget || !widget->isVisible()) {
            qWarning("not shown: %s", widget ? qPrintable(widget->objectName()) : "no widget");
            return false;
        }
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        return true;
    }

    // What the user sees while the keyboard is away, and what the keyboard is.
    void checkShownGone() const
    {
        QVERIFY(tile());
        QVERIFY(!m_board->isPresent());
        QVERIFY(DDevicePageTestAccess::openPath(*m_page).isEmpty());
        QCOMPARE(tile()->nameText(), QStringLiteral("HE75 RGB(OffLine)"));
        QCOMPARE(tile()->getOnlineStatus(), 0);
        auto *dimmed = tile()->findChild<QWidget *>(QStringLiteral("widget"));
        QVERIFY(dimmed && dimmed->isVisible());
        QCOMPARE(shownPage(*m_page, "stackedWidget_3"), QStringLiteral("page_TipShow"));
        QVERIFY(!find<QPushButton>("pushButton_Download")->isVisible());
        QVERIFY(!DDevicePageTestAccess::performancePage(*m_page)->isVisible());
        QVERIFY(!DDevicePageTestAccess::triggerPage(*m_page)->isVisible());
        QCOMPARE(windowDeviceName(), QString());
    }

private slots:
    void initTestCase()
    {
        dataManager();
        QCOMPARE(CDrovikHid_Init(), 0);
    }

    void init()
    {
        startWithoutKeyboards();
        m_keyboardClock = std::make_shared<FakeClock>();
        sim::KeyboardConfig config = keyboard(kModel);
        config.clock = m_keyboardClock;
        config.firstStatusDelayMs = 0; // status reports come only as the test's clock moves
        config.restartMs = kRestartMs;
        m_path = sim::addKeyboard(config);
        m_board = sim::keyboard(m_path);
        // A keyboard that offers the report rate (capability bit 3).
        m_board->setCapabilities(0x1c);

        m_questions.clear();
        m_window =
            MainWidgetTest::makeWindow(MainWidgetTest::sdkTable(), false, 0, [this](DMainWidgetServices &services) {
                // The program's SDK (its macro and advanced-key stores are real
                // ones, which a download reads) and device events.
                services.sdk = DMainSdkAccess::createSdkAccess();
                services.hotplugMonitor = DHidHotplugMonitor::createSimulatedMonitor();
                services.devicePage.askYesNo = [this](QWidget *, const QString &title, const QString &text) {
                    m_questions << title + QLatin1Char('|') + text;
                    return true;
                };
                services.devicePage.showMessage = [this](QWidget *, const QString &title, const QString &text) {
                    m_questions << title + QLatin1Char('|') + text;
                };
            });
        m_window->sdk = nullptr;
        m_window->monitor = nullptr;
        m_window->widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window->widget.get()));
        m_page = m_window->widget->findChild<DDevicePage *>();
        QVERIFY(m_page);
        QVERIFY(keyboardRunsUntil([this] {
            return DDevicePageTestAccess::openPath(*m_page) == path(m_path) && !DDevicePageTestAccess::busy(*m_page);
        }));
        QCOMPARE(shownKeyboard(*m_page).capabilityValue(KeyboardState::RateOfReturn), 1);
    }

    void cleanup()
    {
        m_window.reset();
        m_board.reset();
        sim::removeAllKeyboards();
    }

    void restartingKeyboardLeavesAndIsOpenedAgain_data()
    {
        QTest::addColumn<int>("restart");
        QTest::newRow("game-pad mode") << kGamePadMode;
        QTest::newRow("report rate") << kReportRate;
    }
    void restartingKeyboardLeavesAndIsOpenedAgain()
    {
        QFETCH(int, restart);
        QCOMPARE(tile()->nameText(), QStringLiteral("HE75 RGB(USB)"));
        QCOMPARE(windowDeviceName(), QStringLiteral("HE75 RGB"));
        QCOMPARE(TavrinTest::shownKeyboard().gamePadMode(), 0);

        // The user's choice, and the question before the keyboard restarts.
        if (restart == kGamePadMode) {
            QVERIFY(click(find<QWidget>("toolButton_Performance")));
            Ui::DPerformancePage *performance = DDevicePageTestAccess::performancePage(*m_page)->form();
            QVERIFY(click(performance->radioButton_GamePadXbox360));
        } else {
            QVERIFY(click(find<QWidget>("toolButton_TriggerSetting")));
            Ui::DTriggerSettingPage *trigger = DDevicePageTestAccess::triggerPage(*m_page)->form();
            QVERIFY(click(trigger->toolButton_Rate));
            QVERIFY(click(trigger->radioButton_4K));
        }
        QCOMPARE(m_questions, QStringList{"Tip|Note that the device will restart!"});

        // It leaves: gone from every page at once.
        QVERIFY(shownGoneAtOnce());
        // The system's report of the departure changes nothing more.
        QVERIFY(shownGoneAfterSettling());

        // Away for its restart time.
        m_keyboardClock->advance(kRestartMs - 1);
        QVERIFY(shownGoneAfterSettling());

        // Back, under the ids of its new mode: the page hears of it as of a
        // keyboard plugged in, and opens it.
        m_keyboardClock->advance(1);
        QVERIFY(m_board->isPresent());
        QVERIFY(openedAgain());
        QCOMPARE(tile()->nameText(), QStringLiteral("HE75 RGB(USB)"));
        QCOMPARE(tile()->getOnlineStatus(), 1);
        QCOMPARE(DDevicePageTestAccess::tiles(*m_page).first(), tile());
        QCOMPARE(shownPage(*m_page, "stackedWidget_3"), QStringLiteral("page_HaveDevice"));
        QCOMPARE(windowDeviceName(), QStringLiteral("HE75 RGB"));

        // What the pages show is what the keyboard is now.
        const sim::KeyboardState state = m_board->state();
        if (restart == kGamePadMode) {
            QCOMPARE(state.gamePadMode, 1);
            QCOMPARE(TavrinTest::shownKeyboard().gamePadMode(), 1);
            QCOMPARE(widgetText(*m_page, "label_GamePadMode"), QStringLiteral("GamePad Xbox360"));
            QVERIFY(DDevicePageTestAccess::dataDir(*m_page).endsWith(QStringLiteral("/GamePadXbox360")));
            QVERIFY(click(find<QWidget>("toolButton_Performance")));
            QVERIFY(DDevicePageTestAccess::performancePage(*m_page)->form()->radioButton_GamePadXbox360->isChecked());
        } else {
            QCOMPARE(int(state.reportRate), 4);
            QCOMPARE(state.gamePadMode, 0);
            QVERIFY(click(find<QWidget>("toolButton_TriggerSetting")));
            Ui::DTriggerSettingPage *trigger = DDevicePageTestAccess::triggerPage(*m_page)->form();
            QVERIFY(click(trigger->toolButton_Rate));
            QVERIFY(trigger->radioButton_4K->isChecked());
        }

        // A download reaches the keyboard that came back.
        QVERIFY(click(find<QWidget>("toolButton_CustomKey")));
        m_board->clearReceivedReports();
        QVERIFY(click(find<QPushButton>("pushButton_Download")));
        QVERIFY(keyboardRunsUntil(
            [this] { return DDevicePageTestAccess::toast(*m_page) == QLatin1String("Download config successful"); },
            60000));
        QVERIFY(!commands(*m_board, 0x17).isEmpty());
        QCOMPARE(m_questions.size(), 1);
    }

    // A firmware update: the keyboard restarts into its boot loader, is
    // flashed there and restarts with its new firmware. While it is a boot
    // loader no page shows a keyboard; back, it is opened again and
    // reports its new version.
    void flashedKeyboardLeavesAndIsOpenedAgain()
    {
        QTemporaryDir dir;
        firmwareImage::Offer offer;
        offer.device = tile()->getHidInfo();
        offer.newVersion = QStringLiteral("V1.07");
        offer.imagePath = dir.filePath(QStringLiteral("KBM002HERGB.bin"));
        const QByteArray image = TavrinTest::firmwareImage(TavrinTest::simIdentity(kModel, "V1.07"));
        QFile file(offer.imagePath);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(image) == image.size());
        file.close();
        offer.sha256 = QCryptographicHash::hash(image, QCryptographicHash::Sha256);
        DFirmwareUpdateFlow *flow = m_window->widget->firmwareUpdateFlow();
        QSignalSpy succeeded(flow, &DFirmwareUpdateFlow::upgradeSucceeded);
        QSignalSpy failed(flow, &DFirmwareUpdateFlow::upgradeFailed);
        QVERIFY(flow->startUpgrade(offer));

        // What the firmware row's Update does: the request into the boot
        // loader, through the keyboard's transport.
        MainHidInterFace *transport = DDevicePageTestAccess::openLink(*m_page)->getHidInterFace();
        QCOMPARE(transport->hidApi_Write(hidReport::enterBootMode().data()), 0);
        QVERIFY(shownGoneAtOnce());

        // Back as its boot loader, which the update flashes; then it
        // restarts once more.
        m_keyboardClock->advance(kRestartMs);
        QVERIFY(m_board->state().bootLoader);
        m_window->clock->advance(DMainWidget::kDeviceSettleMs);
        QTRY_VERIFY_WITH_TIMEOUT(!succeeded.isEmpty() || !failed.isEmpty(), TavrinTest::scaledMs(30000));
        QCOMPARE(succeeded.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!m_board->isPresent(), TavrinTest::scaledMs(10000));
        QVERIFY(!m_board->state().bootLoader);
        QVERIFY(shownGoneAfterSettling());

        m_keyboardClock->advance(kRestartMs);
        QVERIFY(openedAgain());
        QCOMPARE(tile()->nameText(), QStringLiteral("HE75 RGB(USB)"));
        QCOMPARE(shownPage(*m_page, "stackedWidget_3"), QStringLiteral("page_HaveDevice"));
        QCOMPARE(m_board->state().firmwareVersion, QByteArray("V1.07"));
        QCOMPARE(QByteArray(tile()->getHidInfo().hidFirmwareVer), QByteArray("V1.07"));
    }
};

TAVRIN_TEST_MAIN(TestDevicePageRestart)
#include "tst_ddevicepage_restart.moc"
