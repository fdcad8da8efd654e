// The trigger and performance pages in the running device page, against a
// simulated keyboard: keys selected on the picture get the actuation travel
// and rapid trigger typed on the trigger page (the 0x29 reports and what the
// keyboard then holds), switch types picked from the list and dead zones
// typed into their boxes (what the keyboard then holds per key), the
// calibrations started with the page's buttons and ended by the keyboard,
// the report rate goes to the keyboard and comes back on the page, and sleep
// times submitted on the performance page reach the keyboard and the profile
// and are shown again.

#include "DevicePageFixture.h"

#include "ui/mainwidget/devicePage/DAxialTypeListShowPage.h"
#include "ui/mainwidget/devicePage/DPerformancePageForm.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPageForm.h"
#include "ui/mainwidget/devicePage/LineEditCustom/DTriggerSettingCustomControl.h"
#include "ui/mainwidget/devicePage/LineEditCustom/MyLineEdit.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/MySlider.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using namespace pagetest;

namespace {

const QByteArray kMagnetic = "KBM065HERGB";
const QByteArray kPlain = "KBM167JLBTRGB";

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

struct Rig
{
    // With a clock, the page's waits for the keyboard's answers end only
    // when the answer came or the test moves that clock.
    explicit Rig(const QByteArray &model, std::shared_ptr<FakeClock> clock = {})
    {
        path = sim::addKeyboard(keyboard(model));
        board = sim::keyboard(path);
        PageOptions options = recordingMessages(&messages);
        options.clock = clock;
        page = openPage(QString::fromLatin1(path), nullptr, options);
        if (DDevicePageTestAccess::openPath(*page).isEmpty())
            qFatal("the keyboard did not open");
        page->show();
        QCoreApplication::processEvents();
    }
    DTriggerSettingPage *trigger() const { return DDevicePageTestAccess::triggerPage(*page); }
    DPerformancePage *performance() const { return DDevicePageTestAccess::performancePage(*page); }
    QString toast() const { return DDevicePageTestAccess::toast(*page); }
    // Selects the keys as the user does: clicks through the drag overlay.
    void select(const QList<keyboardButCustom *> &keys)
    {
        emit DDevicePageTestAccess::dragArea(*page)->sigDragArea(0, 0, 0, 0);
        clickKeys(*page, keys);
    }
    QList<QByteArray> magneticReports(int sub) const { return pagetest::magneticReports(*board, sub); }
    // The trigger page, on the function of that button.
    Ui::DTriggerSettingPage *triggerOn(CustomButton *Ui::DTriggerSettingPage::*function)
    {
        page->onCurIndexChangedMainPage(4);
        Ui::DTriggerSettingPage *ui = trigger()->form();
        (ui->*function)->click();
        return ui;
    }
    static int place(const keyboardButCustom *key) { return key->getGridRow() * 22 + key->getGridColumn(); }

    QByteArray path;
    std::shared_ptr<sim::SimulatedKeyboard> board;
    QList<ShownMessage> messages;
    std::unique_ptr<DDevicePage> page;
};

// The keyboard view's drag overlay takes the user's mouse over the picture.
dragShowArea *overlay(const DDevicePage &page)
{
    return page.findChild<dragShowArea *>();
}

QPoint onOverlay(const DDevicePage &page, const keyboardButCustom *key, const QPoint &at)
{
    return overlay(page)->mapFromGlobal(key->mapToGlobal(at));
}

// A click on a key of the picture: the pointer comes over it, then the
// button goes down and up.
void clickKey(const DDevicePage &page, const keyboardButCustom *key)
{
    const QPoint at = onOverlay(page, key, key->rect().center());
    QTest::mouseMove(overlay(page), at);
    QTest::mousePress(overlay(page), Qt::LeftButton, {}, at);
    QTest::mouseRelease(overlay(page), Qt::LeftButton, {}, at);
}

// A rubber band dragged from just above and left of `from` to the far
// corner of `to`: it takes the keys whose corner lies inside.
void dragOver(const DDevicePage &page, const keyboardButCustom *from, const keyboardButCustom *to)
{
    const QPoint start = onOverlay(page, from, QPoint(-2, -2));
    const QPoint end = onOverlay(page, to, to->rect().bottomRight());
    QTest::mouseMove(overlay(page), start);
    QTest::mousePress(overlay(page), Qt::LeftButton, {}, start);
    QTest::mouseMove(overlay(page), end);
    QTest::mouseRelease(overlay(page), Qt::LeftButton, {}, end);
}

keyboardButCustom *keyLabelled(const QString &label)
{
    for (keyboardButCustom *key : viewKeyList()) {
        if (key && key->getKeyCharacter() == label)
            return key;
    }
    return nullptr;
}

QString millimetres(int travel)
{
    return QString::number(travel / 100.0, 'f', 2); // the keyboard's 0.01 mm steps
}

// What a key's cap shows, as drawn.
QImage drawnCap(keyboardButCustom *key)
{
    return key->grab().toImage();
}

// The cap as it is drawn with these trigger values.
QImage capDrawnWith(keyboardButCustom *key, const axisTriggerDataStu &r)
{
    const int shown[] = {key->getTriggerMode(), key->getTriggerTravel(), key->getTriggerReleaseTravel(),
                         key->getRapidTriggerPress(), key->getRapidTriggerRelease()};
    const int unit = TavrinTest::shownKeyboard().travelRange().precision;
    const int decimals = TavrinTest::shownKeyboard().travelRange().decimals();
    key->setTriggerShowInfo(r.mode, unit, decimals, r.pressTravel, r.releaseTravel, r.rapidTriggerPress,
                            r.rapidTriggerPress, r.rapidTriggerRelease, false);
    const QImage image = key->grab().toImage();
    key->setTriggerShowInfo(shown[0], unit, decimals, shown[1], shown[2], shown[3], shown[3], shown[4], false);
    return image;
}

} // namespace

class TestDevicePageTriggerPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }
    void init() { startWithoutKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    void actuationAndRapidTriggerOnSelectedKeys()
    {
        Rig rig(kMagnetic);
        rig.page->onCurIndexChangedMainPage(4);
        DTriggerSettingPage *trigger = rig.trigger();
        Ui::DTriggerSettingPage *ui = trigger->form();
        QVERIFY(rig.page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()
                    ->isAncestorOf(trigger));
        // The keyboard's range: 400 units of 0.01 mm, from 0.10 mm.
        QCOMPARE(ui->horizontalSlider_TriggerTravel->maximum(), 400);
        QCOMPARE(ui->horizontalSlider_TriggerTravel->minimum(), 10);

        keyboardButCustom *a = nthKeyOfRow(2, 0);
        keyboardButCustom *b = nthKeyOfRow(3, 4);
        keyboardButCustom *c = nthKeyOfRow(4, 2);
        keyboardButCustom *untouched = nthKeyOfRow(2, 1);
        QVERIFY(a && b && c && untouched);
        const int untouchedPress = rig.board->state().triggers.at(untouched->getGridRow() * 22 + untouched->getGridColumn()).press;
        rig.select({a, b, c});
        rig.board->clearReceivedReports();
        QSignalSpy applied(trigger, &DTriggerSettingPage::sigMagnetsKeysApplyConfig);

        typeInto(trigger->travelBox()->lineEdit(), QStringLiteral("1.20"));
        ui->checkBox_QuickTrigger->click();
        typeInto(trigger->pressReleaseBox()->lineEdit(), QStringLiteral("0.40"));
        QCOMPARE(applied.size(), 3); // one set of values per change

        QByteArray mask(22, '\0');
        for (const keyboardButCustom *key : {a, b, c})
            mask[key->getGridColumn()] = char(mask.at(key->getGridColumn()) | (1 << key->getGridRow()));
        auto expected = [&](int mode, int press, int rapid) {
            QByteArray r(64, '\0');
            r[0] = 1;
            r[1] = 0x29;
            r[5] = 0x18;
            r[6] = char(mode);
            r.replace(7, 22, mask);
            r[29] = char(press);
            r[30] = char(press);
            r[31] = char(rapid);
            r[32] = char(rapid);
            return r.toHex(' ');
        };
        auto hex = [](const QList<QByteArray> &reports) {
            QList<QByteArray> out;
            for (const QByteArray &r : reports)
                out << r.toHex(' ');
            return out;
        };
        // The keys' own rapid-trigger sensitivity (0.30, which the page
        // shows for them) goes with the travel until it is changed.
        QTRY_COMPARE_WITH_TIMEOUT(hex(rig.magneticReports(0)), QList<QByteArray>{expected(0, 120, 30)},
                                  TavrinTest::scaledMs(10000));
        QTRY_COMPARE_WITH_TIMEOUT(hex(rig.magneticReports(12)),
                                  (QList<QByteArray>{expected(12, 120, 30), expected(12, 120, 40)}),
                                  TavrinTest::scaledMs(10000));

        for (const keyboardButCustom *key : {a, b, c}) {
            const auto held = rig.board->state().triggers.at(key->getGridRow() * 22 + key->getGridColumn());
            QCOMPARE(int(held.mode), 12);
            QCOMPARE(held.press, 120);
            QCOMPARE(held.release, 120);
            QCOMPARE(held.rapidPress, 40);
            QCOMPARE(held.rapidRelease, 40);
        }
        QCOMPARE(rig.board->state().triggers.at(untouched->getGridRow() * 22 + untouched->getGridColumn()).press,
                 untouchedPress);

        // A click on one of the keys reads its values back into the page.
        DDevicePageTestAccess::hallEffect(*rig.page)->onTriggerSettingPage_CurrFunction(0);
        trigger->resetDeviceTriggerData();
        rig.select({});
        DDevicePageTestAccess::hallEffect(*rig.page)->onTheDragAreaHaveChanged(1, 1, a->getGridRow(), a->getGridColumn());
        QTRY_COMPARE_WITH_TIMEOUT(trigger->triggerValues(), (QList<int>{120, 120, 120, 40, 40, 40}),
                                  TavrinTest::scaledMs(10000));
        QVERIFY(ui->checkBox_QuickTrigger->isChecked());
        QCOMPARE(trigger->travelBox()->lineEdit()->text(), QStringLiteral("1.20"));
    }

    // Keys selected on the picture, a switch type pressed in the list: the
    // keyboard holds that type on those keys only, and the keys show it.
    void switchTypesOnSelectedKeys()
    {
        Rig rig(kMagnetic);
        Ui::DTriggerSettingPage *ui = rig.triggerOn(&Ui::DTriggerSettingPage::toolButton_Axial);
        QVERIFY(!ui->toolButton_Axial->isHidden());
        QCOMPARE(ui->stackedWidget_ALL->currentWidget(), ui->page_Axial);
        QTRY_VERIFY_WITH_TIMEOUT(rig.trigger()->axialTypeList() && rig.trigger()->axialTypeList()->items().size() == 4,
                                 TavrinTest::scaledMs(10000));

        keyboardButCustom *a = nthKeyOfRow(1, 2);
        keyboardButCustom *b = nthKeyOfRow(4, 0);
        keyboardButCustom *other = nthKeyOfRow(1, 3);
        QVERIFY(a && b && other);
        rig.select({a, b});
        const sim::KeyboardState before = rig.board->state();
        DAxialTypeListShowItem *third = rig.trigger()->axialTypeList()->items().at(2);
        QCOMPARE(third->typeId(), 3);
        QTest::mouseClick(third, Qt::LeftButton);

        QTRY_COMPARE_WITH_TIMEOUT(int(rig.board->state().switchTypes.at(Rig::place(a))), 3,
                                  TavrinTest::scaledMs(10000));
        QVERIFY(drainTransport(*rig.page));
        const sim::KeyboardState after = rig.board->state();
        for (int place = 0; place < 132; ++place) {
            const bool chosen = place == Rig::place(a) || place == Rig::place(b);
            QCOMPARE(int(after.switchTypes.at(place)), chosen ? 3 : int(before.switchTypes.at(place)));
        }
        QCOMPARE(a->getAxialTypeId(), 3);
        QCOMPARE(b->getAxialTypeId(), 3);
        QCOMPARE(other->getAxialTypeId(), int(before.switchTypes.at(Rig::place(other))));
    }

    // Dead zones typed in the two boxes (0.01 mm steps) reach the keyboard
    // for the selected keys and nowhere else; the last value typed is what
    // the keyboard holds.
    void deadZonesOnSelectedKeys()
    {
        Rig rig(kMagnetic);
        Ui::DTriggerSettingPage *ui = rig.triggerOn(&Ui::DTriggerSettingPage::toolButton_DeadZone);
        QVERIFY(!ui->toolButton_DeadZone->isHidden());
        QCOMPARE(ui->stackedWidget_ALL->currentWidget(), ui->page_DeadZone);

        keyboardButCustom *a = nthKeyOfRow(2, 5);
        keyboardButCustom *b = nthKeyOfRow(3, 1);
        keyboardButCustom *other = nthKeyOfRow(2, 6);
        QVERIFY(a && b && other);
        rig.select({a, b});
        const sim::KeyboardState before = rig.board->state();
        typeInto(rig.trigger()->topDeadZoneBox()->lineEdit(), QStringLiteral("0.02"));
        typeInto(rig.trigger()->bottomDeadZoneBox()->lineEdit(), QStringLiteral("0.07"));

        QTRY_COMPARE_WITH_TIMEOUT(int(rig.board->state().deadZones.at(2 * Rig::place(b) + 1)), 7,
                                  TavrinTest::scaledMs(10000));
        QVERIFY(drainTransport(*rig.page));
        const sim::KeyboardState after = rig.board->state();
        for (int place = 0; place < 132; ++place) {
            const bool chosen = place == Rig::place(a) || place == Rig::place(b);
            QCOMPARE(int(after.deadZones.at(2 * place)), chosen ? 2 : int(before.deadZones.at(2 * place)));
            QCOMPARE(int(after.deadZones.at(2 * place + 1)), chosen ? 7 : int(before.deadZones.at(2 * place + 1)));
        }
        QCOMPARE(a->getDeadZoneTop(), 2);
        QCOMPARE(a->getDeadZoneBottom(), 7);
        QCOMPARE(ui->horizontalSlider_DeadZone_Top->value(), 2);
        QCOMPARE(ui->horizontalSlider_DeadZone_Bottom->value(), 7);
    }

    // The key caps show the switch types with the switch-type function and
    // the dead zones with the dead-zone function, and neither with the
    // others.
    void keyCapsShowTheFunctionsValues()
    {
        Rig rig(kMagnetic);
        Ui::DTriggerSettingPage *ui = rig.triggerOn(&Ui::DTriggerSettingPage::toolButton_Travel);
        keyboardButCustom *key = nthKeyOfRow(2, 3);
        QVERIFY(key);
        const QImage travel = drawnCap(key);
        ui->toolButton_Axial->click();
        QCOMPARE(ui->stackedWidget_ALL->currentWidget(), ui->page_Axial);
        const QImage types = drawnCap(key);
        QVERIFY(types != travel);
        ui->toolButton_DeadZone->click();
        QCOMPARE(ui->stackedWidget_ALL->currentWidget(), ui->page_DeadZone);
        const QImage zones = drawnCap(key);
        QVERIFY(zones != travel);
        QVERIFY(zones != types);
        ui->toolButton_Travel->click();
        QCOMPARE(drawnCap(key), travel);
    }

    // One key: calibration mode, a key pressed on the picture, the start
    // button; the keyboard calibrates that key and its answer is shown.
    void keyCalibrationFromThePage()
    {
        Rig rig(kMagnetic);
        Ui::DTriggerSettingPage *ui = rig.triggerOn(&Ui::DTriggerSettingPage::toolButton_Calibration);
        QCOMPARE(ui->stackedWidget_ALL->currentWidget(), ui->page_CalibrationKeys);
        QCOMPARE(ui->stackedWidget_Calibration->currentWidget(), ui->page_ModeOld);

        rig.board->clearReceivedReports();
        ui->checkBox_CalibrationMode->click();
        QVERIFY(TavrinTest::shownKeyboard().isCalibrating());
        keyboardButCustom *key = nthKeyOfRow(3, 2);
        QVERIFY(key);
        // In calibration mode the picture's keys are buttons: a click picks
        // the key to calibrate, and the keyboard reports its travel.
        QVERIFY(key->isVisible());
        QTest::mouseClick(key, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(rig.magneticReports(2).size(), 2, TavrinTest::scaledMs(10000));
        QCOMPARE(rig.magneticReports(2).last().at(7 + key->getGridColumn()), char(1 << key->getGridRow()));
        ui->pushButton_KeyCalibration->click();
        QTRY_COMPARE_WITH_TIMEOUT(rig.magneticReports(7).size(), 1, TavrinTest::scaledMs(10000));
        const QByteArray start = rig.magneticReports(7).first();
        QCOMPARE(int(start.at(7)), key->getGridRow());
        QCOMPARE(int(start.at(8)), key->getGridColumn());
        QTRY_COMPARE_WITH_TIMEOUT(rig.toast(), QStringLiteral("The key calibration successful"),
                                  TavrinTest::scaledMs(20000));

        ui->checkBox_CalibrationMode->click();
        QVERIFY(!TavrinTest::shownKeyboard().isCalibrating());
        QTRY_COMPARE_WITH_TIMEOUT(rig.magneticReports(3).size(), 1, TavrinTest::scaledMs(10000));
    }

    // All keys: the button starts it and says "Stop" while it runs; the
    // keyboard's end puts the button back and ends the calibration state.
    // A keyboard with the newer calibration (capability bit 0) gets the
    // any-keys calibration from the other panel.
    void allKeysCalibrationFromThePage_data()
    {
        QTest::addColumn<bool>("anyKeys");
        QTest::addColumn<int>("sub");
        QTest::newRow("all keys") << false << 8;
        QTest::newRow("keys pressed") << true << 15;
    }
    void allKeysCalibrationFromThePage()
    {
        QFETCH(bool, anyKeys);
        QFETCH(int, sub);
        Rig rig(kMagnetic);
        if (anyKeys) {
            rig.board->setCapabilities(0x15);
            QTRY_COMPARE_WITH_TIMEOUT(TavrinTest::shownKeyboard().capabilityValue(KeyboardState::AnyKeysCalibration), 1, TavrinTest::scaledMs(10000));
        }
        Ui::DTriggerSettingPage *ui = rig.triggerOn(&Ui::DTriggerSettingPage::toolButton_Calibration);
        QCOMPARE(ui->stackedWidget_Calibration->currentWidget(), anyKeys ? ui->page_ModeNew : ui->page_ModeOld);
        QPushButton *button = anyKeys ? ui->pushButton_KeyCalibration_AnyKeys : ui->pushButton_KeyCalibration_AllKeys;
        QCOMPARE(button->text(), QStringLiteral("Start calibration"));

        rig.board->clearReceivedReports();
        button->click();
        QCOMPARE(button->text(), QStringLiteral("Stop calibration"));
        QVERIFY(TavrinTest::shownKeyboard().isCalibrating());
        QTRY_COMPARE_WITH_TIMEOUT(rig.magneticReports(sub).size(), 1, TavrinTest::scaledMs(10000));
        // The keyboard ends it by itself, every key calibrated.
        QTRY_COMPARE_WITH_TIMEOUT(rig.toast(), QStringLiteral("The key calibration successful"),
                                  TavrinTest::scaledMs(20000));
        QCOMPARE(button->text(), QStringLiteral("Start calibration"));
        QVERIFY(!TavrinTest::shownKeyboard().isCalibrating());
        for (keyboardButCustom *key : viewKeyList())
            QVERIFY(!key->isSelected());
    }

    // Every trigger value shown, in the travel box and on each key cap, is
    // the one the trigger store keeps and the keyboard was sent: with no
    // key chosen, for a key clicked and given a new travel, after a
    // calibration of all keys, and for keys chosen with a drag.
    void shownTriggerValuesAreStoredAndSent()
    {
        Rig rig(kMagnetic);
        rig.page->findChild<CustomButton *>(QStringLiteral("toolButton_TriggerSetting"))->click();
        DTriggerSettingPage *trigger = rig.trigger();
        Ui::DTriggerSettingPage *ui = trigger->form();
        QVERIFY(trigger->isVisible());
        const QString store = TavrinTest::shownFile(KeyboardStoreFiles::AxisTrigger);
        const int profile = DDevicePageTestAccess::currentProfile(*rig.page);
        keyboardButCustom *d = keyLabelled(QStringLiteral("D"));
        keyboardButCustom *q = keyLabelled(QStringLiteral("Q"));
        keyboardButCustom *w = keyLabelled(QStringLiteral("W"));
        QVERIFY(d && q && w);

        auto storedFor = [&] {
            QMap<int, axisTriggerDataStu> byKey;
            for (const axisTriggerDataStu &r : storedTriggers(store, profile))
                byKey.insert(r.keyCode, r);
            return byKey;
        };
        // Each cap shows what the store keeps, which is what the keyboard
        // holds.
        auto capsAgree = [&](const char *step) {
            QVERIFY(drainTransport(*rig.page));
            const QMap<int, axisTriggerDataStu> stored = storedFor();
            const sim::KeyboardState held = rig.board->state();
            int caps = 0;
            for (keyboardButCustom *key : viewKeyList()) {
                if (!key || key->getKeyCode() == 0 || !key->isVisible())
                    continue;
                QVERIFY2(stored.contains(key->getKeyCode()), step);
                const axisTriggerDataStu r = stored.value(key->getKeyCode());
                const sim::KeyboardState::Trigger k = held.triggers.at(Rig::place(key));
                const QString what = QStringLiteral("%1: key %2").arg(QLatin1String(step), key->getKeyCharacter());
                QVERIFY2(int(k.mode) == r.mode && k.press == r.pressTravel && k.release == r.releaseTravel
                             && k.rapidPress == r.rapidTriggerPress && k.rapidRelease == r.rapidTriggerRelease,
                         qPrintable(what + QStringLiteral(": the keyboard holds another value than the store")));
                QVERIFY2(drawnCap(key) == capDrawnWith(key, r),
                         qPrintable(what + QStringLiteral(": the cap shows another value than the store")));
                ++caps;
            }
            QVERIFY(caps > 60);
        };
        // The box shows the travel of the chosen keys, or with none chosen,
        // that of most keys.
        auto boxShows = [&](const char *step, int travel) {
            QCOMPARE(trigger->travelBox()->lineEdit()->text(), millimetres(travel));
            QVERIFY2(trigger->travelBox()->lineEdit()->isVisible(), step);
        };

        // The caps draw the value itself.
        axisTriggerDataStu other = storedFor().value(d->getKeyCode());
        other.pressTravel += 10;
        QVERIFY(capDrawnWith(d, other) != drawnCap(d));

        // No key chosen: every key holds 1.50 mm.
        capsAgree("opened");
        QCOMPARE(storedFor().value(q->getKeyCode()).pressTravel, 150);
        boxShows("opened", 150);

        // D clicked and given 0.50 mm.
        clickKey(*rig.page, d);
        QTRY_COMPARE_WITH_TIMEOUT(
            viewKeyList().isEmpty() ? -1 : DDevicePageTestAccess::keyboardView(*rig.page)->getSelectedKeys().size(), 1,
            TavrinTest::scaledMs(10000));
        QTRY_COMPARE_WITH_TIMEOUT(trigger->travelBox()->lineEdit()->text(), millimetres(150),
                                  TavrinTest::scaledMs(10000));
        typeInto(trigger->travelBox()->lineEdit(), QStringLiteral("0.50"));
        QTRY_COMPARE_WITH_TIMEOUT(storedFor().value(d->getKeyCode()).pressTravel, 50, TavrinTest::scaledMs(10000));
        capsAgree("D given 0.50");
        boxShows("D given 0.50", 50);

        // All keys calibrated, then back on the travel: no key is chosen,
        // and most keys hold 1.50 mm.
        ui->toolButton_Calibration->click();
        ui->pushButton_KeyCalibration_AllKeys->click();
        QTRY_COMPARE_WITH_TIMEOUT(rig.toast(), QStringLiteral("The key calibration successful"),
                                  TavrinTest::scaledMs(20000));
        ui->toolButton_Travel->click();
        QVERIFY(DDevicePageTestAccess::keyboardView(*rig.page)->getSelectedKeys().isEmpty());
        capsAgree("calibrated");
        boxShows("calibrated", 150);

        // D clicked again shows its 0.50 mm; Q and W chosen with a drag
        // show theirs.
        clickKey(*rig.page, d);
        QTRY_COMPARE_WITH_TIMEOUT(trigger->travelBox()->lineEdit()->text(), millimetres(50),
                                  TavrinTest::scaledMs(10000));
        dragOver(*rig.page, q, w);
        QCOMPARE(DDevicePageTestAccess::keyboardView(*rig.page)->getSelectedKeys(), (QList<keyboardButCustom *>{q, w}));
        boxShows("Q and W dragged", 150);
        capsAgree("Q and W dragged");
    }

    void reportRateToTheKeyboardAndBack()
    {
        Rig rig(kMagnetic);
        // A keyboard that offers the report rate (capability bit 3).
        rig.board->setCapabilities(0x1c);
        QTRY_COMPARE_WITH_TIMEOUT(TavrinTest::shownKeyboard().capabilityValue(KeyboardState::RateOfReturn), 1, TavrinTest::scaledMs(10000));
        rig.page->onCurIndexChangedMainPage(4);
        Ui::DTriggerSettingPage *ui = rig.trigger()->form();
        QVERIFY(!ui->toolButton_Rate->isHidden());
        ui->toolButton_Rate->click();
        QSignalSpy reopened(rig.page.get(), &DDevicePage::deviceOpenFinished);
        ui->radioButton_4K->click();
        QTRY_COMPARE_WITH_TIMEOUT(int(rig.board->state().reportRate), 4, TavrinTest::scaledMs(10000));
        // The keyboard restarts with its new rate and the page opens it
        // again; the rate shown is the one the keyboard keeps.
        QVERIFY(reopened.count() > 0 || reopened.wait(TavrinTest::scaledMs(30000)));
        QVERIFY(waitIdle(*rig.page));
        QCOMPARE(reopened.last().at(0).toString(), QString::fromLatin1(rig.path));
        QCOMPARE(TavrinTest::shownKeyboard().rateOfReturn(), 4);
        // Back on the page later: the keyboard's rate is shown.
        rig.page->onCurIndexChangedMainPage(0);
        rig.page->onCurIndexChangedMainPage(4);
        QVERIFY(ui->radioButton_4K->isChecked());
    }

    void sleepTimesToTheKeyboardAndBack()
    {
        // (The keyboard's acknowledgement is awaited on the test's clock: a
        // busy machine does not make it late.)
        Rig rig(kPlain, std::make_shared<FakeClock>());
        rig.page->onCurIndexChangedMainPage(2);
        Ui::DPerformancePage *ui = rig.performance()->form();
        QVERIFY(rig.performance()->isVisible());
        QVERIFY(!ui->frame_Center->isHidden());
        typeInto(ui->lineEdit_LightSleep, QStringLiteral("120"));
        typeInto(ui->lineEdit_KeyboardSleep, QStringLiteral("10"));
        ui->pushButton_SubmitSleepTime->click();
        QTRY_COMPARE_WITH_TIMEOUT(rig.toast(), QStringLiteral("Sleep time has been set"), TavrinTest::scaledMs(10000));
        QCOMPARE(rig.board->state().lightSleepSeconds, 120);
        QCOMPARE(rig.board->state().keyboardSleepSeconds, 600);

        // Shown again from the profile when the page comes back.
        typeInto(ui->lineEdit_LightSleep, QStringLiteral("5"));
        rig.page->onCurIndexChangedMainPage(0);
        rig.page->onCurIndexChangedMainPage(2);
        QCOMPARE(ui->lineEdit_LightSleep->text(), QStringLiteral("120"));
        QCOMPARE(ui->lineEdit_KeyboardSleep->text(), QStringLiteral("10"));

        // Win-lock: stored in the profile and sent.
        rig.board->clearReceivedReports();
        ui->checkBox_disableWindowsKey->click();
        QTRY_VERIFY_WITH_TIMEOUT(!commands(*rig.board, 0x13).isEmpty(), TavrinTest::scaledMs(10000));
        rig.page->onCurIndexChangedMainPage(0);
        rig.page->onCurIndexChangedMainPage(2);
        QVERIFY(ui->checkBox_disableWindowsKey->isChecked());
    }
};

TAVRIN_TEST_MAIN(TestDevicePageTriggerPages)
#include "tst_ddevicepage_triggerpages.moc"
