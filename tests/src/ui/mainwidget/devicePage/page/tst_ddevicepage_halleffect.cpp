// The Hall-effect settings through the device page's relay, against a
// simulated magnetic keyboard: the bytes each slot sends (from what the
// keyboard received), what the keyboard, the trigger store and the keys hold
// afterwards, the selection routing of the trigger page, what the page shows
// of the calibrations (their runs are the keyboard controller's:
// tests/src/session/tst_keyboardcontrollercalibration.cpp), and what a
// keyboard that has gone away leaves behind.

#include "DevicePageFixture.h"

#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/widgets/TextMoveWidget.h"

#include "drovikSdkXml.h"

#include <QDir>
#include <QFile>
#include <QPointer>

#include <list>

using namespace pagetest;

namespace {

const QByteArray kModel = "KBM065HERGB"; // magnetic: switch types, dead zones, Snap Tap

// A report as the keyboard must receive it: zeros but for the given bytes.
QByteArray report(std::initializer_list<std::pair<int, int>> bytes)
{
    QByteArray r(64, '\0');
    for (const auto &b : bytes)
        r[b.first] = char(b.second);
    return r;
}

QByteArray magnetic(std::initializer_list<std::pair<int, int>> more)
{
    QByteArray r = report({{0, 1}, {1, 0x29}, {5, 0x18}});
    for (const auto &b : more)
        r[b.first] = char(b.second);
    return r;
}

keyboardButCustom *keyAt(int row, int column)
{
    return viewKeyList().value(row * 22 + column);
}

// The open keyboard's trigger store, or `store` (a keyboard that has left
// has no open store any more).
std::list<axisTriggerDataStu> storedTriggers(int profile = 1, QString store = {})
{
    if (store.isEmpty())
        store = TavrinTest::shownFile(KeyboardStoreFiles::AxisTrigger);
    std::list<axisTriggerDataStu> records;
    // A store that cannot be read leaves the list empty, which the caller's checks catch.
    (void)CDrovikXML_AxisTriggerData_SelectAllKeysDataInfo(QFile::encodeName(store).constData(),
                                                     QByteArray::number(profile).constData(), &records);
    return records;
}

axisTriggerDataStu storedTrigger(const keyboardButCustom *key, const QString &store = {})
{
    for (const axisTriggerDataStu &r : storedTriggers(1, store)) {
        if (r.row == key->getGridRow() && r.column == key->getGridColumn())
            return r;
    }
    return {};
}

// A page with the simulated keyboard open, shown on the trigger page's
// travel tab; its timers run on `clock` when one is given.
class Rig
{
public:
    explicit Rig(const std::shared_ptr<FakeClock> &clock = nullptr)
    {
        path = sim::addKeyboard(keyboard(kModel));
        board = sim::keyboard(path);
        PageOptions options = recordingMessages(&messages);
        options.clock = clock;
        page = openPage(QString::fromLatin1(path), nullptr, options);
        if (DDevicePageTestAccess::openPath(*page).isEmpty())
            qFatal("the keyboard did not open");
        page->show();
        QCoreApplication::processEvents();
        page->onCurIndexChangedMainPage(4);
        relay()->onTriggerSettingPage_CurrFunction(0);
        QCoreApplication::processEvents();
        board->clearReceivedReports();
    }

    HallEffectRelay *relay() const { return DDevicePageTestAccess::hallEffect(*page); }
    hidDeviceJoinFrame *view() const { return page->findChild<hidDeviceJoinFrame *>(); }
    TextMoveWidget *moveTip() const { return page->findChild<TextMoveWidget *>(QStringLiteral("widget_MoveTip")); }
    QString toast() const { return DDevicePageTestAccess::toast(*page); }

    // A click on a key through the drag overlay: it toggles the key in the
    // selection.
    void click(keyboardButCustom *key) { clickKeys(*page, {key}); }
    void select(const QList<keyboardButCustom *> &keys)
    {
        emit DDevicePageTestAccess::dragArea(*page)->sigDragArea(0, 0, 0, 0);
        clickKeys(*page, keys);
    }

    // The reports of a command that reached the keyboard, once `count` did.
    QList<QByteArray> received(quint8 code, int count)
    {
        if (!QTest::qWaitFor([&] { return commands(*board, code).size() >= count; }, TavrinTest::scaledMs(5000)))
            qWarning("the keyboard received %d reports 0x%02x of %d", int(commands(*board, code).size()), code, count);
        // None more: whatever the page queued with them has arrived too.
        if (!drainTransport(*page))
            qWarning("the transport's queue did not drain");
        return commands(*board, code);
    }
    // The 0x29 reports with sub-command `sub` that reached the keyboard.
    QList<QByteArray> magneticReports(int sub) { return pagetest::magneticReports(*board, sub); }

    QByteArray path;
    std::shared_ptr<sim::SimulatedKeyboard> board;
    QList<ShownMessage> messages; // outlives the page
    std::unique_ptr<DDevicePage> page;
};

} // namespace

class TestDevicePageHallEffect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }
    void init() { startWithoutKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    // The apply report carries the keys' mask and each value as low and high
    // byte; the keyboard, the keys and the trigger store hold the values.
    void applyTriggerValues()
    {
        // On the test's clock: the open reads every key's values, however
        // slowly the keyboard answers.
        Rig rig(std::make_shared<FakeClock>());
        keyboardButCustom *a = nthKeyOfRow(2, 0);
        keyboardButCustom *b = nthKeyOfRow(3, 4);
        keyboardButCustom *untouched = nthKeyOfRow(2, 1);
        QVERIFY(a && b && untouched);
        const axisTriggerDataStu before = storedTrigger(untouched);
        rig.select({a, b});
        QCOMPARE(rig.view()->getSelectedKeys().size(), 2);
        rig.board->clearReceivedReports();

        rig.relay()->onMagnetsKeysApplyConfig(13, 300, 150, 30, 600);
        QList<QByteArray> sent;
        QTRY_COMPARE((sent = rig.magneticReports(13)).size(), 1);
        QByteArray expected = magnetic({{6, 13}, {29, 44}, {30, 150}, {31, 30}, {32, 0x58}, {33, 1}, {36, 2}});
        expected[7 + a->getGridColumn()] = char(expected.at(7 + a->getGridColumn()) | (1 << a->getGridRow()));
        expected[7 + b->getGridColumn()] = char(expected.at(7 + b->getGridColumn()) | (1 << b->getGridRow()));
        QCOMPARE(sent.first().toHex(' '), expected.toHex(' '));
        QCOMPARE(rig.toast(), QStringLiteral("Operate successful"));

        QTRY_COMPARE(rig.board->state().triggers.at(a->getGridRow() * 22 + a->getGridColumn()).press, 300);
        const sim::KeyboardState state = rig.board->state();
        const auto &kb = state.triggers.at(b->getGridRow() * 22 + b->getGridColumn());
        QCOMPARE(int(kb.mode), 13);
        QCOMPARE(kb.release, 150);
        QCOMPARE(kb.rapidPress, 30);
        QCOMPARE(kb.rapidRelease, 600);
        QCOMPARE(state.triggers.at(untouched->getGridRow() * 22 + untouched->getGridColumn()).press, before.pressTravel);

        for (const keyboardButCustom *key : {a, b}) {
            const axisTriggerDataStu stored = storedTrigger(key);
            QCOMPARE(stored.keyCode, key->getKeyCode());
            QCOMPARE(stored.mode, 13);
            QCOMPARE(stored.pressTravel, 300);
            QCOMPARE(stored.releaseTravel, 150);
            QCOMPARE(stored.rapidTriggerPress, 30);
            QCOMPARE(stored.rapidTriggerRelease, 600);
        }
        QCOMPARE(storedTrigger(untouched).pressTravel, before.pressTravel);

        // The stored values go out again, one report per key.
        rig.board->clearReceivedReports();
        rig.relay()->AxisTriggerDataUpdate();
        const int keys = int(storedTriggers().size());
        QCOMPARE(keys, 68);
        // (a key query of the pointer's hover may come in between)
        auto applied = [&] {
            QList<QByteArray> out;
            for (const QByteArray &r : commands(*rig.board, 0x29)) {
                if (r.at(6) != 5)
                    out << r;
            }
            return out;
        };
        QTRY_COMPARE(applied().size(), keys);
        QByteArray again = magnetic({{6, 13}, {29, 44}, {30, 150}, {31, 30}, {32, 0x58}, {33, 1}, {36, 2}});
        again[7 + a->getGridColumn()] = char(1 << a->getGridRow());
        QVERIFY(applied().contains(again));
    }

    // Without a selection nothing is sent; so it is for a keyboard that has
    // gone away, which also leaves the store and the keys as they were.
    void applyRefusals()
    {
        Rig rig;
        rig.relay()->onMagnetsKeysApplyConfig(0, 200, 200, 5, 5);
        QCOMPARE(rig.toast(), QStringLiteral("Please select one Key first"));
        rig.relay()->onMagneticSwitchKeysAxialType(3, 0);
        rig.relay()->onDeadZoneNumHaveChanged_TopOrBottom(2, 7);
        QVERIFY(drainTransport(*rig.page));
        QCOMPARE(commands(*rig.board, 0x29).size() + commands(*rig.board, 0x91).size()
                     + commands(*rig.board, 0x92).size(),
                 0);

        keyboardButCustom *key = nthKeyOfRow(2, 0);
        rig.select({key});
        const axisTriggerDataStu before = storedTrigger(key);
        const QString store = TavrinTest::shownFile(KeyboardStoreFiles::AxisTrigger);
        // The keyboard's session ends with it and takes its transport along,
        // so follow the transport through a guarded pointer.
        const QPointer<MainHidInterFace> transport = DDevicePageTestAccess::openLink(*rig.page)->getHidInterFace();
        rig.board->unplug();
        QTRY_VERIFY(!transport || !transport->isOpened());
        rig.relay()->onMagnetsKeysApplyConfig(0, 200, 200, 5, 5);
        QCOMPARE(rig.toast(), QStringLiteral("Device not connected"));
        QCOMPARE(storedTrigger(key, store).pressTravel, before.pressTravel);
        rig.relay()->onDeadZoneNumHaveChanged_TopOrBottom(2, 7);
        QCOMPARE(rig.toast(), QStringLiteral("Device not connected"));
        QCOMPARE(key->getDeadZoneTop(), 5);
        rig.relay()->onKeyAntiShakeCurrentNum(3);
        QCOMPARE(rig.toast(), QStringLiteral("Device not connected"));
    }

    // Whole-board settings and the Snap Tap switch: one report each, and
    // what the keyboard keeps.
    void boardSettings_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("toast");
        QTest::newRow("anti-shake 3") << 0 << magnetic({{6, 10}, {7, 1}, {8, 3}}) << QStringLiteral("Operate successful");
        QTest::newRow("report rate 4") << 1 << magnetic({{6, 9}, {7, 1}, {8, 4}}) << QStringLiteral("Operate successful");
        QTest::newRow("default trigger values") << 2 << magnetic({{6, 6}}) << QString();
        QTest::newRow("Snap Tap query") << 3 << report({{0, 1}, {1, 0x90}, {2, 2}, {5, 1}}) << QString();
        QTest::newRow("Snap Tap on") << 4 << report({{0, 1}, {1, 0x90}, {2, 3}, {5, 1}, {6, 1}}) << QString();
        QTest::newRow("live travel off") << 5 << magnetic({{6, 3}}) << QString();
    }
    void boardSettings()
    {
        QFETCH(int, setting);
        QFETCH(QByteArray, expected);
        QFETCH(QString, toast);
        Rig rig;
        switch (setting) {
        case 0: rig.relay()->onKeyAntiShakeCurrentNum(3); break;
        case 1: rig.relay()->onKeyRateOfReturnCurrentNum(4); break;
        case 2: rig.relay()->onMagnetsKeyboardDefaultSensitivity(); break;
        case 3: rig.relay()->onQuerySnaptapBindingKeyStatus(); break;
        case 4: rig.relay()->onSetSnaptapBindingKeyStatus(1); break;
        case 5: rig.relay()->onIntensityTrackingListenStatus(false); break;
        }
        const QList<QByteArray> sent = rig.received(quint8(expected.at(1)), 1);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().toHex(' '), expected.toHex(' '));
        if (!toast.isEmpty())
            QCOMPARE(rig.toast(), toast);

        const sim::KeyboardState state = rig.board->state();
        switch (setting) {
        case 0:
            QCOMPARE(int(state.antiShake), 3);
            QCOMPARE(TavrinTest::shownKeyboard().antiShake(), 3);
            break;
        case 1:
            // The user is warned before the keyboard restarts.
            QCOMPARE(rig.messages.size(), 1);
            QCOMPARE(rig.messages.first().title, QStringLiteral("Tip"));
            QCOMPARE(rig.messages.first().text, QStringLiteral("Note that the device will restart!"));
            QCOMPARE(int(state.reportRate), 4);
            // The keyboard restarts with the new rate: whether the page still
            // shows the session that sent it or already the one that opened
            // the keyboard again, it shows the rate the keyboard keeps.
            QTRY_COMPARE_WITH_TIMEOUT(TavrinTest::shownKeyboard().rateOfReturn(), 4, TavrinTest::scaledMs(15000));
            break;
        case 4: QCOMPARE(int(state.snapTapOn), 1); break;
        default: break;
        }
    }

    // Switch types and dead zones go out for the whole board; the selected
    // keys get the new values, the others keep what the keyboard reported.
    void switchTypesAndDeadZones()
    {
        Rig rig;
        keyboardButCustom *a = nthKeyOfRow(1, 2);
        keyboardButCustom *b = nthKeyOfRow(4, 0);
        keyboardButCustom *other = nthKeyOfRow(1, 3);
        rig.select({a, b});
        rig.board->clearReceivedReports();
        const sim::KeyboardState before = rig.board->state();

        rig.relay()->onMagneticSwitchKeysAxialType(3, 999);
        const QList<QByteArray> types = rig.received(0x91, 3);
        QCOMPARE(types.size(), 3);
        const int typeLengths[3] = {58, 58, 16};
        for (int n = 0; n < 3; ++n)
            QCOMPARE(types.at(n).left(6).toHex(), (QByteArray::fromHex("019101") + char(0) + char(n) + char(typeLengths[n])).toHex());
        QCOMPARE(rig.toast(), QStringLiteral("Operate successful"));
        QCOMPARE(a->getAxialTypeId(), 3);
        QCOMPARE(other->getAxialTypeId(), 1);

        rig.relay()->onDeadZoneNumHaveChanged_TopOrBottom(2, 7);
        const QList<QByteArray> zones = rig.received(0x92, 5);
        QCOMPARE(zones.size(), 5);
        const int zoneLengths[5] = {58, 58, 58, 58, 32};
        for (int n = 0; n < 5; ++n)
            QCOMPARE(zones.at(n).left(6).toHex(), (QByteArray::fromHex("019201") + char(0) + char(n) + char(zoneLengths[n])).toHex());
        QCOMPARE(b->getDeadZoneTop(), 2);
        QCOMPARE(b->getDeadZoneBottom(), 7);

        QVERIFY(drainTransport(*rig.page));
        const sim::KeyboardState state = rig.board->state();
        for (int place = 0; place < 132; ++place) {
            const keyboardButCustom *key = keyAt(place / 22, place % 22);
            const bool chosen = key == a || key == b;
            QCOMPARE(int(state.switchTypes.at(place)), chosen ? 3 : int(before.switchTypes.at(place)));
            QCOMPARE(int(state.deadZones.at(2 * place)), chosen ? 2 : int(before.deadZones.at(2 * place)));
            QCOMPARE(int(state.deadZones.at(2 * place + 1)), chosen ? 7 : int(before.deadZones.at(2 * place + 1)));
        }
    }

    // On the trigger page a selection of two switch types shows the
    // mixed-switch tip; another tab hides it; live tracking follows the
    // selection, but not on the dead-zone tab; the lighting page without
    // the custom light selects nothing.
    void selectionOnTheTriggerPage()
    {
        Rig rig;
        keyboardButCustom *a = nthKeyOfRow(2, 3);
        keyboardButCustom *b = nthKeyOfRow(2, 4);
        rig.select({a});
        rig.relay()->onMagneticSwitchKeysAxialType(2, 0);
        QVERIFY(rig.moveTip()->isHidden());
        rig.select({a, b});
        QVERIFY(!rig.moveTip()->isHidden());
        QCOMPARE(rig.moveTip()->text(), QStringLiteral("(Into mix axial modle)"));
        rig.relay()->onTriggerSettingPage_CurrFunction(1);
        QVERIFY(rig.moveTip()->isHidden());

        rig.relay()->onTriggerSettingPage_CurrFunction(0);
        // The queries of the clicks above have reached the keyboard.
        QVERIFY(drainTransport(*rig.page));
        rig.board->clearReceivedReports();
        rig.relay()->onIntensityTrackingListenStatus(true);
        QList<QByteArray> live;
        QTRY_COMPARE((live = rig.magneticReports(2)).size(), 1);
        QByteArray mask(22, '\0');
        mask[a->getGridColumn()] = char(mask.at(a->getGridColumn()) | (1 << a->getGridRow()));
        mask[b->getGridColumn()] = char(mask.at(b->getGridColumn()) | (1 << b->getGridRow()));
        QCOMPARE(live.first().mid(7, 22).toHex(), mask.toHex());
        // A click that takes a key out of the choice tracks the keys left
        // and asks for nothing: the page shows the keys still chosen.
        rig.click(b);
        QTRY_COMPARE(rig.magneticReports(2).size(), 2);
        QCOMPARE(rig.magneticReports(2).last().at(7 + a->getGridColumn()), char(1 << a->getGridRow()));
        QVERIFY(drainTransport(*rig.page));
        QVERIFY(rig.magneticReports(5).isEmpty());
        // A click that takes a key into the choice asks for its trigger
        // values as well.
        rig.click(b);
        QTRY_VERIFY(!rig.magneticReports(5).isEmpty());
        QCOMPARE(int(rig.magneticReports(5).last().at(7)), b->getGridRow());
        QCOMPARE(int(rig.magneticReports(5).last().at(8)), b->getGridColumn());

        rig.relay()->onTriggerSettingPage_CurrFunction(4);
        rig.board->clearReceivedReports();
        rig.relay()->onIntensityTrackingListenStatus(true);
        rig.click(a);
        QVERIFY(drainTransport(*rig.page));
        QCOMPARE(rig.magneticReports(2).size(), 0);

        rig.page->onCurIndexChangedMainPage(1);
        emit DDevicePageTestAccess::dragArea(*rig.page)->sigDragArea(0, 0, 0, 0);
        const QPoint corner = a->mapTo(rig.view(), QPoint(0, 0));
        emit DDevicePageTestAccess::dragArea(*rig.page)->sigDragArea(corner.x() - 2, corner.y() - 2, corner.x() + 2, corner.y() + 2);
        QVERIFY(rig.view()->getSelectedKeys().isEmpty());
    }

    // One key: what the page tells the user at each step (the mode first,
    // then a key picked on the view, then the start) and of the keyboard's
    // answer.
    void keyCalibration()
    {
        Rig rig;
        rig.relay()->onKeyCalibrationStartRuning();
        QCOMPARE(rig.toast(), QStringLiteral("Please switch to key calibration mode first"));

        rig.relay()->onCalibrationMode(1);
        QVERIFY(TavrinTest::shownKeyboard().isCalibrating());
        rig.relay()->onKeyCalibrationStartRuning();
        QCOMPARE(rig.toast(), QStringLiteral("Please select one Key first"));

        // The key picked on the view in calibration mode is the one the
        // start calibrates.
        keyboardButCustom *key = nthKeyOfRow(3, 2);
        emit dataManager()->sigTheMagneticKeyboardCalibrationPoint(key->getGridRow(), key->getGridColumn());
        rig.relay()->onKeyCalibrationStartRuning();
        QCOMPARE(rig.toast(), QStringLiteral("Operate successful"));
        QTRY_COMPARE(rig.magneticReports(7).size(), 1);
        QCOMPARE(int(rig.magneticReports(7).first().at(7)), key->getGridRow());
        QCOMPARE(int(rig.magneticReports(7).first().at(8)), key->getGridColumn());
        QTRY_COMPARE_WITH_TIMEOUT(rig.toast(), QStringLiteral("The key calibration successful"),
                                  TavrinTest::scaledMs(5000));

        // The mode off ends it, and forgets the key.
        rig.relay()->onCalibrationMode(0);
        QVERIFY(!TavrinTest::shownKeyboard().isCalibrating());
        rig.relay()->onCalibrationMode(1);
        rig.relay()->onKeyCalibrationStartRuning();
        QCOMPARE(rig.toast(), QStringLiteral("Please select one Key first"));
    }

    void keyCalibrationStatusTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("done") << 0 << QStringLiteral("The key calibration successful");
        QTest::newRow("running") << 1 << QStringLiteral("The key calibration runing");
        QTest::newRow("failed") << 2 << QStringLiteral("The key calibration failed");
        QTest::newRow("unknown") << 9 << QStringLiteral("Unknow");
    }
    void keyCalibrationStatusTexts()
    {
        QFETCH(int, status);
        QFETCH(QString, toast);
        // As the shown keyboard tells it.
        Rig rig;
        emit rig.page->keyboardSessions()->current()->state()->sigKeyCalibration(status);
        QCOMPARE(rig.toast(), toast);
    }

    // All keys and the keys the user presses: the hint over the view while
    // it runs, the page switch refused, the keys and the hint when the
    // keyboard ends it, and when the user stops it.
    void allKeysCalibration_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("tip");
        QTest::newRow("all keys") << 0 << QStringLiteral("(Please press all keys)All keys calibration in progress ...");
        QTest::newRow("any keys") << 1 << QStringLiteral("(Please press keys)Keys calibration in progress ...");
    }
    void allKeysCalibration()
    {
        QFETCH(int, kind);
        QFETCH(QString, tip);
        Rig rig;
        rig.relay()->onAllKeysCalibrationMode(kind, 1);
        QCOMPARE(rig.moveTip()->text(), tip);
        QVERIFY(!rig.moveTip()->isHidden());
        QVERIFY(TavrinTest::shownKeyboard().isCalibrating());
        // The page switch is refused while it runs.
        rig.page->onCurIndexChangedMainPage(0);
        QCOMPARE(rig.toast(), QStringLiteral("Key calibration in progress, please wait a moment"));

        // The keyboard ends it after a second, every key calibrated.
        QTRY_COMPARE_WITH_TIMEOUT(rig.toast(), QStringLiteral("The key calibration successful"),
                                  TavrinTest::scaledMs(5000));
        QVERIFY(rig.moveTip()->isHidden());
        for (keyboardButCustom *key : viewKeyList())
            QVERIFY(!key->isSelected());

        // Stopped by the user: the hint goes at once; the keyboard's answer
        // ends it.
        rig.relay()->onAllKeysCalibrationMode(kind, 1);
        rig.relay()->onAllKeysCalibrationMode(kind, 0);
        QVERIFY(rig.moveTip()->isHidden());
        QTRY_VERIFY(!TavrinTest::shownKeyboard().isCalibrating());
        rig.page->onCurIndexChangedMainPage(0);
        QVERIFY(rig.toast() != QStringLiteral("Key calibration in progress, please wait a moment"));
    }

    void failedCalibration_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("failed") << 2;
        QTest::newRow("unknown status") << 7;
    }
    void failedCalibration()
    {
        QFETCH(int, status);
        Rig rig;
        rig.relay()->onAllKeysCalibrationMode(0, 1);
        emit rig.page->keyboardSessions()->current()->state()->sigAllKeysCalibration(status);
        QCOMPARE(rig.toast(), QStringLiteral("The key calibration failed"));
        QVERIFY(rig.moveTip()->isHidden());
    }
};

TAVRIN_TEST_MAIN(TestDevicePageHallEffect)
#include "tst_ddevicepage_halleffect.moc"
