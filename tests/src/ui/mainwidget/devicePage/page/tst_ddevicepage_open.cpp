// Opening a keyboard: the reports of the open in their order (read from the
// simulated keyboard's trace), the zoom, and the clear states a faulty
// keyboard leaves: no serial number, a keyboard that vanishes during the
// open, a key that does not answer, a restart under another game-pad mode.
// (The folders and store files the open names and makes are the
// controller's: tests/src/session/tst_keyboardcontrolleropen.cpp; what the
// keys' answers do to the profile, the waits for them and Snap Tap support
// are the session's: tests/src/session/tst_keyboardsessionopen.cpp.)

#include "DevicePageFixture.h"

#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

#include "drovikSdkHid.h"
#include "drovikSdkXml.h"
#include "protocol/hallEffectReports.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <list>

using namespace pagetest;

namespace {

const QByteArray kHe68 = "KBM065HERGB"; // magnetic, no game pad
const QByteArray kHe75 = "KBM002HERGB"; // magnetic, game pad
const QByteArray kTkl = "KBM167JLBTRGB"; // not magnetic

QString userConfig()
{
    return dataManager()->getUserConfigDir();
}

// The trigger store of the model's keyboard with its default serial number.
QString triggerStore(const QByteArray &model)
{
    return userConfig() + QLatin1Char('/') + QLatin1String(model) + QLatin1Char('/')
           + QString::fromLatin1(sim::KeyboardConfig::defaultSerial(model)) + QStringLiteral("/MagneticAxisTriggerData.xml");
}

QList<QPair<int, int>> layoutKeys()
{
    QList<QPair<int, int>> keys;
    for (keyboardButCustom *button : viewKeyList()) {
        if (button && button->getKeyCode() != 0)
            keys << qMakePair(button->getGridRow(), button->getGridColumn());
    }
    return keys;
}

} // namespace

class TestDevicePageOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }
    void init() { startWithoutKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    // What a magnetic keyboard told in the open is on the keys of the view
    // (the reports of the open in their order: tests/src/session/
    // tst_keyboardsessionopen.cpp).
    void magneticOpenDrawsWhatTheKeyboardTold()
    {
        const QByteArray simPath = sim::addKeyboard(keyboard(kHe68));
        auto page = openPage(path(simPath));
        QCOMPARE(DDevicePageTestAccess::openPath(*page), path(simPath));
        const QList<QPair<int, int>> keys = layoutKeys();
        QCOMPARE(keys.size(), 68);

        // What the keyboard reported is on the keys.
        keyboardButCustom *key = viewKeyList().at(keys.first().first * 22 + keys.first().second);
        QCOMPARE(key->getAxialTypeId(), 1);
        QCOMPARE(key->getDeadZoneTop(), 5);
        QCOMPARE(key->getTriggerTravel(), 150);

        QVERIFY(TavrinTest::shownKeyboard().isMagnetic());
        QVERIFY(!child(*page, "toolButton_SnapTap")->isHidden());
        QVERIFY(DDevicePageTestAccess::engine(*page)->isKeyboardTickRunning());
        QVERIFY(page->findChild<hidDeviceJoinFrame *>());
        QCOMPARE(widgetText(*page, "label_Multiple"), QStringLiteral("1.4"));
    }

    // The session tells Snap Tap support (tests/src/session/
    // tst_keyboardsessionopen.cpp); the page shows the Snap Tap button as
    // soon as it does, also when the status report comes late.
    void snapTapSupportFromALateStatusReport()
    {
        sim::KeyboardConfig config = keyboard(kHe68);
        config.firstStatusDelayMs = 800; // after the open has looked at the status value
        const QByteArray simPath = sim::addKeyboard(config);
        auto page = openPage(path(simPath));
        QVERIFY(!child(*page, "toolButton_SnapTap")->isHidden());
    }

    // What `make run` shows without a keyboard attached has every page.
    void theShownSimulatedKeyboardOffersEveryPage()
    {
        const QByteArray simPath = sim::addKeyboard(keyboard(sim::kShownModel));
        auto page = openPage(path(simPath));
        for (const char *button : {"toolButton_CustomKey", "toolButton_TriggerSetting", "toolButton_SeniorKey",
                                   "toolButton_LightConfig", "toolButton_Performance", "toolButton_MacroDialog",
                                   "toolButton_SnapTap"})
            QVERIFY2(!child(*page, button)->isHidden(), button);
        QVERIFY(TavrinTest::shownKeyboard().isMagnetic());
        QVERIFY(TavrinTest::shownKeyboard().hasSideLight());
    }

    void zoomStaysBetweenOneAndTwo()
    {
        const QByteArray simPath = sim::addKeyboard(keyboard(kTkl));
        auto page = openPage(path(simPath));
        QCOMPARE(widgetText(*page, "label_Multiple"), QStringLiteral("1.4"));
        for (int i = 0; i < 4; ++i)
            page->on_pushButton_MoreSmall_clicked();
        QCOMPARE(widgetText(*page, "label_Multiple"), QStringLiteral("1.0"));
        page->on_pushButton_MoreSmall_clicked();
        QCOMPARE(widgetText(*page, "label_Multiple"), QStringLiteral("1.0"));
        for (int i = 0; i < 10; ++i)
            page->on_pushButton_MoreBig_clicked();
        QCOMPARE(widgetText(*page, "label_Multiple"), QStringLiteral("2.0"));
        // A language change keeps the zoom.
        page->retranslateText();
        page->on_pushButton_MoreBig_clicked();
        QCOMPARE(widgetText(*page, "label_Multiple"), QStringLiteral("2.0"));
    }

    void keyboardThatNeverSendsItsSerialIsNotOpened()
    {
        const QByteArray simPath = sim::addKeyboard(keyboard(kTkl));
        sim::keyboard(simPath)->injectFault(sim::Fault::drop(0x15).times(1000));
        auto clock = std::make_shared<FakeClock>();
        PageOptions options;
        options.clock = clock;
        auto page = makePage(options);
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        QSignalSpy names(page.get(), &DDevicePage::sigReturnHidLikeName);
        clock->advance(DDevicePage::kLoadDeviceListDelayMs);
        QVERIFY(DDevicePageTestAccess::busy(*page));
        // However long the serial number takes, the link's wait ends.
        QCoreApplication::processEvents();
        clock->advance(DDevicePage::kLinkReadyWaitMs);
        QCOMPARE(opened.count(), 1);
        QVERIFY(!opened.at(0).at(1).toBool());
        QCOMPARE(names.last(), (QList<QVariant>{"HID", "RGB"}));
        QCOMPARE(DDevicePageTestAccess::toast(*page), QStringLiteral("Failed to open the device, please try again"));
        QCOMPARE(shownPage(*page, "stackedWidget_3"), QStringLiteral("page_TipShow"));
        QVERIFY(!DDevicePageTestAccess::busy(*page));
        QVERIFY(!QFileInfo::exists(userConfig() + QStringLiteral("/KBM167JLBTRGB")));
    }

    void keyboardVanishingDuringTheOpenEndsNotOpened()
    {
        const QByteArray simPath = sim::addKeyboard(keyboard(kHe68));
        const auto kb = sim::keyboard(simPath);
        // Ten keys answer, the eleventh never does; the page's clock stands
        // still, so the open waits on that key until the plug is pulled.
        kb->injectFault(sim::Fault::drop(0x21).always().after(10).withSubCode(5));
        auto clock = std::make_shared<FakeClock>();
        PageOptions options;
        options.clock = clock;
        auto page = makePage(options);
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        clock->advance(DDevicePage::kLoadDeviceListDelayMs);
        QVERIFY(QTest::qWaitFor([&] { return oneKeyQueries(*kb) >= 11; }, TavrinTest::scaledMs(20000)));
        QCOMPARE(opened.count(), 0);
        kb->unplug();
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, TavrinTest::scaledMs(10000));
        QVERIFY(!opened.at(0).at(1).toBool());
        QCOMPARE(DDevicePageTestAccess::toast(*page), QStringLiteral("Failed to open the device, please try again"));
        QCOMPARE(shownPage(*page, "stackedWidget_3"), QStringLiteral("page_TipShow"));
        QVERIFY(!DDevicePageTestAccess::lightsRunning(*page));
        // Nothing half-read went into the trigger store.
        const QString store = triggerStore(kHe68);
        QVERIFY(storedTriggers(store).empty());

        sim::removeKeyboard(simPath);
        page->theUSB_HaveChangedEvent(12, QString());
        QVERIFY(waitIdle(*page));
        QVERIFY(DDevicePageTestAccess::linkPaths(*page).isEmpty());
        QVERIFY(DDevicePageTestAccess::tileNames(*page).contains(QStringLiteral("HE68 RGB(OffLine)")));
    }

    // A read in which one key never answers: the keys that answered before
    // it show what the keyboard holds; from the silent key on, the answers
    // cannot be told apart, and those keys show what the profile holds.
    // (What the profile keeps: tests/src/session/tst_keyboardsessionopen.cpp.)
    void triggerReadWithAGapKeepsWhatAnswered()
    {
        const QByteArray simPath = sim::addKeyboard(keyboard(kHe68));
        const auto kb = sim::keyboard(simPath);
        const QString store = triggerStore(kHe68);
        PageOptions options;
        options.clock = std::make_shared<FakeClock>();
        QList<axisTriggerDataStu> keys;
        {
            auto page = openPage(path(simPath), nullptr, options);
            for (const axisTriggerDataStu &record : storedTriggers(store))
                keys << record;
        }
        QCOMPARE(keys.size(), 68);
        // The keyboard holds its own value for key 5 (set elsewhere); the
        // profile holds its own for key 20.
        const axisTriggerDataStu early = keys.at(5);
        axisTriggerDataStu late = keys.at(20);
        {
            const int handle = CDrovikHid_OpenPath(simPath.constData());
            QVERIFY(handle > 0);
            const hidReport::Report apply =
                hidReport::magneticApply(1, hidReport::keyMask({{early.row, early.column}}), 77, 78, 5, 6);
            QCOMPARE(CDrovikHid_HidWriteBuff(handle, apply.data(), "test"), 64);
            CDrovikHid_Close(handle);
        }
        QCOMPARE(kb->state().triggers.at(early.row * 22 + early.column).press, 77);
        late.pressTravel = 222;
        QCOMPARE(CDrovikXML_AxisTriggerData_ModifyNode(QFile::encodeName(store).constData(), "1", late), 0);
        kb->injectFault(sim::Fault::drop(0x21).times(1).after(10).withSubCode(5));

        const int askedBefore = oneKeyQueries(*kb);
        options.clock = std::make_shared<FakeClock>();
        auto page = makePage(options);
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        options.clock->advance(DDevicePage::kLoadDeviceListDelayMs);
        QVERIFY(QTest::qWaitFor([&] { return oneKeyQueries(*kb) >= askedBefore + 11; }, TavrinTest::scaledMs(30000)));
        options.clock->advance(DDevicePage::kOneKeyWaitMs);
        QVERIFY(QTest::qWaitFor([&] { return oneKeyQueries(*kb) >= askedBefore + 68; }, TavrinTest::scaledMs(30000)));
        QTRY_VERIFY(options.clock->pendingTimers() > 0);
        options.clock->advance(DDevicePage::kOneKeyWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, TavrinTest::scaledMs(30000));
        QVERIFY(opened.at(0).at(1).toBool());
        QVERIFY(waitIdle(*page));

        const QMap<int, keyboardButCustom *> buttons = viewKeyMap();
        QVERIFY(buttons.value(early.keyCode) && buttons.value(late.keyCode));
        QCOMPARE(buttons.value(early.keyCode)->getTriggerTravel(), 77);
        QCOMPARE(buttons.value(early.keyCode)->getTriggerMode(), 1);
        QCOMPARE(buttons.value(late.keyCode)->getTriggerTravel(), 222);
    }

    // A keyboard slow to answer at a busy start: the open begins when its
    // link has waited its limit for the first answers, before the travel
    // range came. The keyboard answers in order, and the range is in when
    // its light-mode lists are: the keys show their values in its units
    // (1.50 mm, not 0.0).
    void travelRangeThatComesAfterTheOpenBegan()
    {
        auto clock = std::make_shared<FakeClock>();
        sim::KeyboardConfig config = keyboard(kHe68);
        config.clock = clock;
        // The serial number comes in time; the answers asked after it come
        // after the link's wait for them has run out.
        config.latencyMs = KeyboardSession::kLinkReadyWaitMs * 3 / 4;
        const QByteArray simPath = sim::addKeyboard(config);
        const auto kb = sim::keyboard(simPath);
        PageOptions options;
        options.clock = clock;
        auto page = makePage(options);
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        clock->advance(DDevicePage::kLoadDeviceListDelayMs);
        QTRY_VERIFY(!DDevicePageTestAccess::linkPaths(*page).isEmpty());
        DDeviceKeyboardLink *link = DDevicePageTestAccess::link(*page, path(simPath));
        QVERIFY(link);
        // The serial number's inquiry follows the first handshake: its answer
        // is due a latency after it arrived, so the clock moves on only once
        // it has.
        const auto serialAsked = [&kb] {
            const QList<QByteArray> received = kb->receivedReports();
            return std::any_of(received.begin(), received.end(),
                               [](const QByteArray &r) { return r.size() > 1 && r.at(1) == 0x14; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(serialAsked(), TavrinTest::scaledMs(10000));
        clock->advance(config.latencyMs);
        QTRY_VERIFY_WITH_TIMEOUT(!link->getDeviceSn().isEmpty(), TavrinTest::scaledMs(10000));
        // The travel range and the lists are asked now.
        QTRY_VERIFY_WITH_TIMEOUT(oneKeyQueries(*kb) == 0 && kb->receivedReports().size() > 3, TavrinTest::scaledMs(10000));
        // The link's wait for the first answers runs out: the open begins.
        clock->advance(KeyboardSession::kLinkReadyWaitMs - config.latencyMs);
        QTRY_VERIFY(DDevicePageTestAccess::busy(*page));
        QCOMPARE(link->getSensitivityPrecision(), 0);
        kb->setLatency(0);
        // The answers come, in order; the keys are read; a status report
        // comes; the open ends.
        clock->advance(config.latencyMs);
        QTRY_COMPARE_WITH_TIMEOUT(oneKeyQueries(*kb), 68, TavrinTest::scaledMs(30000));
        clock->advance(50);
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, TavrinTest::scaledMs(30000));
        QVERIFY(opened.at(0).at(1).toBool());
        QCOMPARE(TavrinTest::shownKeyboard().travelRange().precision, link->getSensitivityPrecision());
        QCOMPARE(TavrinTest::shownKeyboard().travelRange().total, 400);
        const QMap<int, keyboardButCustom *> keys = viewKeyMap();
        QVERIFY(keys.value(4));
        QCOMPARE(keys.value(4)->getTriggerTravel(), 150);
        // The keys write the travel in the fewest digits the precision
        // allows; what the precision was is checked above.
        QCOMPARE(keys.value(4)->travelText(), QStringLiteral("1.5"));
    }

    void gamePadModeChangeRestartsTheKeyboardUnderItsNewMode()
    {
        sim::KeyboardConfig config = keyboard(kHe75);
        config.restartMs = 300;
        const QByteArray simPath = sim::addKeyboard(config);
        const auto kb = sim::keyboard(simPath);
        auto page = openPage(path(simPath));
        QCOMPARE(TavrinTest::shownKeyboard().gamePadMode(), 0);
        QVERIFY(DDevicePageTestAccess::dataDir(*page).endsWith(QStringLiteral("/GamePadDisable")));
        QVERIFY(child(*page, "frame_10")->isHidden());

        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        emit DDevicePageTestAccess::performancePage(*page)->sigSetCurrentGamePadModeIndex(1);
        // The keyboard drops off the bus and comes back under the id of
        // its new mode; the system reports both.
        // (The page lets the link go as soon as its transport finds the
        // keyboard gone.)
        QPointer<MainHidInterFace> transport = DDevicePageTestAccess::link(*page, path(simPath))->getHidInterFace();
        QTRY_VERIFY(!transport || !transport->isOpened());
        page->theUSB_HaveChangedEvent(12, QString());
        QTRY_VERIFY(kb->isPresent());
        page->theUSB_HaveChangedEvent(11, QString());
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, TavrinTest::scaledMs(20000));
        QVERIFY(opened.at(0).at(1).toBool());
        QVERIFY(waitIdle(*page));
        QCOMPARE(TavrinTest::shownKeyboard().gamePadMode(), 1);
        QVERIFY(DDevicePageTestAccess::dataDir(*page).endsWith(QStringLiteral("/GamePadXbox360")));
        QVERIFY(!child(*page, "frame_10")->isHidden());
        QCOMPARE(widgetText(*page, "label_GamePadMode"), QStringLiteral("GamePad Xbox360"));
    }
};

TAVRIN_TEST_MAIN(TestDevicePageOpen)
#include "tst_ddevicepage_open.moc"
