// The open keyboard's status on the device page (connection, charging,
// battery), faulty status reports, the settings the page relays to the
// keyboard (sleep times and their bounds, the game-pad question), page
// switching and the lighting button across theme changes. (What the
// keyboard's controller does with sleep times and key locks:
// tests/src/session.)

#include "DevicePageFixture.h"

#include "ui/mainwidget/devicePage/BatteryItem.h"
#include "ui/widgets/CustomButton.h"

#include "drovikSdkXml.h"

#include <QDir>
#include <QFile>

using namespace pagetest;

namespace {

const QByteArray kTkl = "KBM167JLBTRGB"; // not magnetic: battery and mode shown
const QByteArray kHe68 = "KBM065HERGB";  // magnetic
const QByteArray kHe75 = "KBM002HERGB";  // magnetic, lighting button hidden for the model

// The page is owned here and the keyboard is shared with the simulation, so a test can change the
// keyboard and read its state while the page is open. Being local to the test function, the page
// is gone before cleanup() removes the simulated keyboards.
struct Opened
{
    std::unique_ptr<DDevicePage> page;
    std::shared_ptr<sim::SimulatedKeyboard> keyboard;
    QString path;
};

// The simulated keyboard is added before the page is made, so the page finds it while starting. A
// failed opening only prints a warning and the page is returned all the same, so it is the
// caller's own checks that then fail.
Opened openKeyboard(const QByteArray &model, const PageOptions &options = {})
{
    Opened opened;
    const QByteArray simPath = sim::addKeyboard(keyboard(model));
    opened.keyboard = sim::keyboard(simPath);
    opened.path = path(simPath);
    opened.page = makePage(options);
    // The spy can only be attached once the page exists, so this relies on the opening finishing
    // later, while the wait below runs the event loop. A signal sent from inside makePage() would
    // be missed.
    QSignalSpy done(opened.page.get(), &DDevicePage::deviceOpenFinished);
    // The second signal argument tells whether the opening succeeded. It is read only after the
    // wait has succeeded, because at(0) on an empty spy would be out of range.
    if (!QTest::qWaitFor([&] { return done.count() == 1; }, TavrinTest::scaledMs(30000)) || !done.at(0).at(1).toBool())
        qWarning("the keyboard did not open");
    waitIdle(*opened.page);
    return opened;
}

// Byte 2 of a 0x13 report holds the sub-command. The tests below count 1 for sleep times and 3 for
// the game-pad mode.
int sleepCommands(const sim::SimulatedKeyboard &keyboard, int sub)
{
    int n = 0;
    for (const QByteArray &r : commands(keyboard, 0x13))
        n += r.at(2) == sub ? 1 : 0;
    return n;
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, not just each function, so every row
// starts without keyboards and has to open its own.
class TestDevicePageStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }
    void init() { startWithoutKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    // Charging state 2 reports 30 but expects 100: a full battery is shown as full whatever level
    // comes with it. State 1 has no fixed level to compare, hence the -1 that selects the
    // animation checks.
    void batteryAndCharging_data()
    {
        QTest::addColumn<int>("charging");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("chargingMark");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<int>("shownLevel"); // -1: the charging animation runs
        QTest::newRow("on battery") << 0 << 20 << false << true << 20;
        QTest::newRow("charging") << 1 << 50 << true << false << -1;
        QTest::newRow("fully charged") << 2 << 30 << true << true << 100;
    }
    void batteryAndCharging()
    {
        QFETCH(int, charging);
        QFETCH(int, level);
        QFETCH(bool, chargingMark);
        QFETCH(bool, percent);
        QFETCH(int, shownLevel);
        Opened opened = openKeyboard(kTkl);
        opened.page->show(); // the charging animation runs only where it can be seen
        opened.keyboard->setBattery(quint8(charging), quint8(level));
        auto *battery = opened.page->findChild<BatteryItem *>(QStringLiteral("label_ElectricityNum"));
        QWidget *chargingLabel = child(*opened.page, "label_Charging");
        // isHidden() asks about the label's own flag, so the result does not depend on whether its
        // parents are on screen. The status arrives through the event loop, which is why these
        // checks retry.
        QTRY_COMPARE(chargingLabel->isHidden(), !chargingMark);
        QTRY_COMPARE(battery->showsPercent(), percent);
        QCOMPARE(widgetText(*opened.page, "label_Mode"), QStringLiteral("USB"));
        QVERIFY(!child(*opened.page, "frame_Battery")->isHidden());
        if (shownLevel >= 0) {
            QTRY_COMPARE(battery->level(), shownLevel);
            QVERIFY(!DDevicePageTestAccess::batteryTimer(*opened.page)->isActive());
        } else {
            QVERIFY(DDevicePageTestAccess::batteryTimer(*opened.page)->isActive());
            // The animation moves the shown level, so one reading that differs from this one
            // proves that a tick took place, without relying on the step or the interval.
            const int before = battery->level();
            QTRY_VERIFY(battery->level() != before);
            QCOMPARE(battery->fillColor(), QColor(100, 150, 100));
            // The window closed to the tray: no ticks until it is shown again.
            opened.page->hide();
            QVERIFY(!DDevicePageTestAccess::batteryTimer(*opened.page)->isActive());
            // The timer is stopped but still wanted. That difference lets show() start it again
            // without a new status report from the keyboard.
            QVERIFY(DDevicePageTestAccess::batteryTimer(*opened.page)->isWanted());
            opened.page->show();
            QVERIFY(DDevicePageTestAccess::batteryTimer(*opened.page)->isActive());
        }
        // Back on battery: the animation stops and the level shows.
        opened.keyboard->setBattery(0, 77);
        QTRY_COMPARE(battery->level(), 77);
        QVERIFY(chargingLabel->isHidden());
        QVERIFY(!DDevicePageTestAccess::batteryTimer(*opened.page)->isActive());
    }

    void statusReportsThatDoNotCount_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("keyboardAbsent");
        QTest::addColumn<bool>("ownSerial");
        QTest::addColumn<bool>("shown");
        QTest::newRow("the open keyboard") << 0 << 0 << true << true;
        QTest::newRow("receiver without its keyboard") << 1 << 1 << true << false;
        QTest::newRow("another keyboard") << 0 << 0 << false << false;
    }
    // The status is handed straight to the view instead of going through the simulated keyboard,
    // which makes it possible to give any mix of mode, absence and serial and to check the result
    // at once.
    void statusReportsThatDoNotCount()
    {
        QFETCH(int, mode);
        QFETCH(int, keyboardAbsent);
        QFETCH(bool, ownSerial);
        QFETCH(bool, shown);
        Opened opened = openKeyboard(kTkl);
        auto *battery = opened.page->findChild<BatteryItem *>(QStringLiteral("label_ElectricityNum"));
        // The keyboard's own first report has to be in before the hand-made one is sent. Otherwise
        // it could arrive later and replace the 7, or leave no known level to compare with.
        QTRY_COMPARE(battery->level(), 100);
        const QString serial = QString::fromLatin1(sim::KeyboardConfig::defaultSerial(kTkl));
        DDevicePageTestAccess::statusView(*opened.page)
            ->onSendChargingStatusAndElectricity(0, 7, mode, keyboardAbsent,
                                                 ownSerial ? serial : QStringLiteral("someone else"));
        // Covers both outcomes: an accepted report turns 100 into 7, and a report that does not
        // count leaves 100, so the comparison is false just as the row expects.
        QCOMPARE(battery->level() == 7, shown);
    }

    void batteryLevelOutOfRangeKeepsTheShownLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("above 100") << 255;
        QTest::newRow("101") << 101;
    }
    // 64 is set first because it differs from the starting level and from 100. A level of 101 or
    // 255 that was cut down to 100 would therefore fail here just like one shown as it came.
    void batteryLevelOutOfRangeKeepsTheShownLevel()
    {
        QFETCH(int, level);
        Opened opened = openKeyboard(kTkl);
        auto *battery = opened.page->findChild<BatteryItem *>(QStringLiteral("label_ElectricityNum"));
        opened.keyboard->setBattery(0, 64);
        QTRY_COMPARE(battery->level(), 64);
        const QString serial = QString::fromLatin1(sim::KeyboardConfig::defaultSerial(kTkl));
        DDevicePageTestAccess::statusView(*opened.page)->onSendChargingStatusAndElectricity(0, level, 0, 0, serial);
        QCOMPARE(battery->level(), 64);
        QVERIFY(battery->showsPercent());
    }

    // Both faults are limited, to three and five uses, so proper reports can get through again.
    // The same open path and page at the end show that bad reports were not taken for a lost
    // keyboard.
    void shortAndGarbageStatusReportsLeaveTheKeyboardOpen()
    {
        Opened opened = openKeyboard(kTkl);
        auto *battery = opened.page->findChild<BatteryItem *>(QStringLiteral("label_ElectricityNum"));
        opened.keyboard->setBattery(0, 42);
        opened.keyboard->injectFault(sim::Fault::truncate(0x01, 12).times(3));
        opened.keyboard->injectFault(sim::Fault::garbageBefore().times(5));
        QTRY_COMPARE(battery->level(), 42);
        QCOMPARE(DDevicePageTestAccess::openPath(*opened.page), opened.path);
        QCOMPARE(shownPage(*opened.page, "stackedWidget_3"), QStringLiteral("page_HaveDevice"));
    }

    // Each rejected row breaks one rule only. 601 against 600 fails the comparison although 600 is
    // long enough, and 299 fails the lower bound with a light time of 0, which cannot exceed it.
    // Equal times and exactly 300 are still accepted.
    void sleepTimeBounds_data()
    {
        QTest::addColumn<int>("light");
        QTest::addColumn<int>("keyboard");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("storedMinutes"); // -1: nothing sent or stored
        const QString set = QStringLiteral("Sleep time has been set");
        QTest::newRow("equal times") << 600 << 600 << set << 10;
        QTest::newRow("light longer than keyboard")
            << 601 << 600 << "The time when the light enters sleep cannot be longer than the keyboard enters sleep" << -1;
        QTest::newRow("keyboard 299 s") << 0 << 299 << "Keyboard enters sleep time is too short" << -1;
        QTest::newRow("keyboard 300 s") << 0 << 300 << set << 5;
        QTest::newRow("whole minutes are stored") << 30 << 359 << set << 5;
    }
    void sleepTimeBounds()
    {
        QFETCH(int, light);
        QFETCH(int, keyboard);
        QFETCH(QString, tip);
        QFETCH(int, storedMinutes);
        Opened opened = openKeyboard(kTkl);
        emit DDevicePageTestAccess::performancePage(*opened.page)->sigLightAndKeyboardSleepTime(light, keyboard, 1);
        QTRY_COMPARE(DDevicePageTestAccess::toast(*opened.page), tip);
        const QByteArray file = QFile::encodeName(DDevicePageTestAccess::profileFile(*opened.page));
        // Starting from -1 keeps "nothing stored" apart from a stored 0, which is a possible light
        // time.
        profileSleepTimeInfo times{-1, -1};
        // A store that cannot be read leaves the list empty, which the caller's checks catch.
        (void)CDrovikXML_GetProFileIntoSleepTimeInfo(file.constData(), "1", &times);
        // The toast has already been compared, so the request has been decided by now. A rejected
        // one must leave neither a command on the keyboard nor an entry in the profile.
        if (storedMinutes < 0) {
            QCOMPARE(sleepCommands(*opened.keyboard, 1), 0);
            QCOMPARE(times.keyboardSleepMinutes, -1);
            return;
        }
        // The keyboard gets the exact seconds while the profile keeps whole minutes for its sleep:
        // 359 s stays 359 on the keyboard and is stored as 359 / 60 = 5. The light time is stored
        // in seconds.
        QCOMPARE(opened.keyboard->state().keyboardSleepSeconds, keyboard);
        QCOMPARE(times.lightSleepSeconds, light);
        QCOMPARE(times.keyboardSleepMinutes, storedMinutes);
        // This is the 1 passed as the signal's third argument.
        QCOMPARE(shownKeyboard(*opened.page).prohibitSleep(), 1);
    }

    // 300 and 900 satisfy both bounds, so the failure message can only come from the missing
    // answer and not from the checks on the values.
    void sleepTimeWithoutAnAnswerSaysSo()
    {
        // What the keyboard is asked then: tests/src/session.
        Opened opened = openKeyboard(kTkl);
        opened.keyboard->injectFault(sim::Fault::drop(0x14));
        emit DDevicePageTestAccess::performancePage(*opened.page)->sigLightAndKeyboardSleepTime(300, 900, 0);
        QTRY_COMPARE_WITH_TIMEOUT(DDevicePageTestAccess::toast(*opened.page), QStringLiteral("Sleep time set failed"),
                                  TavrinTest::scaledMs(5000));
    }

    void gamePadQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no sends nothing") << false;
        QTest::newRow("yes sends the mode") << true;
    }
    void gamePadQuestion()
    {
        QFETCH(bool, yes);
        PageOptions options;
        QStringList asked;
        // Takes the place of the question box and records what was asked. It captures locals by
        // reference, so they are declared before the page, which is then destroyed first.
        options.askYesNo = [&](QWidget *, const QString &title, const QString &text) {
            asked << title + QLatin1Char('|') + text;
            return yes;
        };
        Opened opened = openKeyboard(kTkl, options);
        emit DDevicePageTestAccess::performancePage(*opened.page)->sigSetCurrentGamePadModeIndex(2);
        // Comparing the whole list checks the wording and also that the question came exactly
        // once.
        QCOMPARE(asked, QStringList{"Tip|Note that the device will restart!"});
        if (yes)
            QTRY_COMPARE(sleepCommands(*opened.keyboard, 3), 1);
        else
            QCOMPARE(sleepCommands(*opened.keyboard, 3), 0);
    }

    void pageButtonsWithoutADevice()
    {
        auto page = makePage();
        QSignalSpy names(page.get(), &DDevicePage::sigReturnHidLikeName);
        QTRY_COMPARE(names.count(), 1);
        QSignalSpy macro(page.get(), &DDevicePage::sigShowMacroPage);
        QSignalSpy seniorKeys(page.get(), &DDevicePage::sigShowSeniorKeysPage);
        QTest::mouseClick(page->findChild<CustomButton *>(QStringLiteral("toolButton_LightConfig")), Qt::LeftButton);
        QCOMPARE(DDevicePageTestAccess::toast(*page), QStringLiteral("Device not connected"));
        // The page stays on its tip: the half that shows a keyboard (and
        // its feature pages) is not even built.
        QCOMPARE(shownPage(*page, "stackedWidget_3"), QStringLiteral("page_TipShow"));
        QVERIFY(!page->findChild<QWidget *>(QStringLiteral("page_HaveDevice")));
        // The refused click must not move the checked mark to the lighting button, or the buttons
        // would disagree with the page shown.
        QVERIFY(page->findChild<CustomButton *>(QStringLiteral("toolButton_CustomKey"))->isCheckedStatus());
        page->on_toolButton_SeniorKey_clicked();
        QCOMPARE(seniorKeys.count(), 0);
        // The macro editor does not need a keyboard.
        page->on_toolButton_MacroDialog_clicked();
        QCOMPARE(macro.count(), 1);
    }

    void leavingTheTriggerPageEndsTheLiveDisplayOnce()
    {
        Opened opened = openKeyboard(kHe68);
        // Counts afresh over all 0x29 reports received so far, taking those with 3 in byte 6.
        // Opening the keyboard may already have sent some, so the test compares with an earlier
        // count instead of with zero.
        const auto liveStops = [&] {
            int n = 0;
            for (const QByteArray &r : commands(*opened.keyboard, 0x29))
                n += r.at(6) == 3 ? 1 : 0;
            return n;
        };
        const int before = liveStops();
        opened.page->onCurIndexChangedMainPage(4);
        // Choosing the trigger page again while it is shown is not leaving it and must not add a
        // stop.
        opened.page->onCurIndexChangedMainPage(4);
        QCOMPARE(shownPage(*opened.page, "stackedWidget"), QStringLiteral("page_TriggerSetting"));
        opened.page->onCurIndexChangedMainPage(2);
        // This second switch starts from a page without the live display. If every switch sent a
        // stop, the count would end at before + 2 or more.
        opened.page->onCurIndexChangedMainPage(1);
        QTRY_COMPARE(liveStops(), before + 1);
        QCOMPARE(shownPage(*opened.page, "stackedWidget"), QStringLiteral("page_LightsConfig"));
    }

    void lightingButtonFollowsTheModelAcrossThemeChanges_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("shown");
        QTest::newRow("model with lights") << kTkl << true;
        QTest::newRow("model the button is hidden for") << kHe75 << false;
    }
    // Restyling and retranslating both touch the buttons' looks and must not bring back one that
    // the model hides. The page is never shown here, so isVisible() would be false in both rows,
    // while isHidden() still tells them apart.
    void lightingButtonFollowsTheModelAcrossThemeChanges()
    {
        QFETCH(QByteArray, model);
        QFETCH(bool, shown);
        Opened opened = openKeyboard(model);
        QWidget *button = child(*opened.page, "toolButton_LightConfig");
        QCOMPARE(!button->isHidden(), shown);
        opened.page->updateThemeStyle();
        opened.page->retranslateText();
        QCOMPARE(!button->isHidden(), shown);
    }
};

TAVRIN_TEST_MAIN(TestDevicePageStatus)
#include "tst_ddevicepage_status.moc"
