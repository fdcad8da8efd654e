// The trigger page on its own: what a keyboard's ranges give after a reset,
// what each user action sends (once), the key read-back, the calibration
// buttons' texts against what their next click does, the report rate, the
// dead zones, the function switch and the switch-type list with the values
// a keyboard may report.

#include "DDataManager.h"
#include "session/KeyboardState.h"
#include "QtLinguist.h"
#include "ui/mainwidget/devicePage/DAxialTypeListShowPage.h"
#include "ui/mainwidget/devicePage/DKeyCalibrationExplainDia.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPageForm.h"
#include "ui/mainwidget/devicePage/LineEditCustom/DSensitivityShowWidget.h"
#include "ui/mainwidget/devicePage/LineEditCustom/DTriggerSettingCustomControl.h"
#include "ui/mainwidget/devicePage/LineEditCustom/MyLineEdit.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/MySlider.h"
#include "ui/widgets/sliderCustomWidget.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QToolButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using Emission = QList<int>;

// One list of ints per emission, in order. Comparing the whole result also catches a value sent
// twice, which a look at the last emission would miss.
QList<Emission> emissions(const QSignalSpy &spy)
{
    QList<Emission> out;
    for (const QList<QVariant> &args : spy) {
        Emission e;
        for (const QVariant &v : args)
            e << v.toInt();
        out << e;
    }
    return out;
}

// The open keyboard's state, as its session keeps it.
KeyboardState &openKeyboard()
{
    // One state for the whole run, made on first use. What a test leaves in it is still there for
    // the next one unless init() sets it again, so switch types, for example, have to be cleared
    // by the test that sets them.
    static KeyboardState state;
    return state;
}

// The page with the open keyboard handed to it, as the device page hands it.
class TriggerPage : public DTriggerSettingPage
{
public:
    // The keyboard is handed over after the base constructor has finished, so every test starts
    // with a page already connected to the shared state.
    TriggerPage() { setKeyboard(&openKeyboard()); }
};

// A keyboard's ranges as the device page stores them, and its capabilities
// as it reports them.
void keyboard(int a, int f, int minimum = 0, int caps = 0b11101)
{
    KeyboardState &open = openKeyboard();
    // The first two values go together: 400 with 1 is 400 steps of 0.01 mm and 40 with 10 is 40
    // steps of 0.1 mm, both 4 mm of travel.
    open.setTravelRange({a, f, 0, minimum});
    open.setCapabilityBits(caps);
    open.setRateOfReturn(1);
    open.setAntiShake(0);
}

// Drags a slider to a value: press, move, release.
void drag(MySlider *slider, int value)
{
    // The signals are emitted by hand because no mouse is involved; setValue() alone would be a
    // change without a press and a release. Each drag is expected to send one set of values, even
    // if the slider already stands at that value.
    emit slider->sliderPressed();
    slider->setValue(value);
    emit slider->sliderReleased();
}

} // namespace

// The tests share one KeyboardState, and some also the DDataManager, so each starts from init()
// and puts back what init() does not cover.
class TestTriggerSettingPage : public QObject
{
    Q_OBJECT

private slots:
    // The usual keyboard: 4 mm in steps of 0.01 mm, rate 1, anti-shake 0 and all the optional
    // functions. Tests that need another one call keyboard() again before building or resetting
    // the page.
    void init() { keyboard(400, 1); }

    void resetTakesOverTheRanges_data();
    void resetTakesOverTheRanges();
    void resetWithoutAKeyboard();
    void capabilitiesChooseTheFunctions_data();
    void capabilitiesChooseTheFunctions();

    void travelAndRapidTrigger();
    void separateSensitivitiesHandOver();
    void typedValueSentOnceAtFullLength();
    void readBackShowsWithoutSending();
    void readBackDroppedOnOtherFunctions();
    void openKeyboardsAnswersAndValuesOnly();
    void hostileReadBackAndDepth();

    void calibrationTextFollowsTheFlag();
    void reportRateAndDeadZones();
    void steppedSlidersFromTheKeyboard();
    void functionSwitchSignals();
    void switchTypeList();
    void helpContent_data();
    void helpContent();
    void onePopUpAtATime();
};

// Two keyboards with the same 4 mm travel but different resolution. The slider values count steps,
// while the texts are in millimetres with as many decimals as the step needs.
void TestTriggerSettingPage::resetTakesOverTheRanges_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("f");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("travelMax");
    QTest::addColumn<int>("travel");
    QTest::addColumn<QString>("travelText");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<int>("rapidMax");
    QTest::addColumn<QString>("rapidText");
    QTest::addColumn<QString>("deadZoneText");
    // The travel starts at half the range, 200 steps or 2.00 mm, and rapid trigger also reaches
    // half the range. Its start value of 5 steps reads 0.05.
    QTest::newRow("400 x 0.01mm") << 400 << 1 << 10 << 400 << 200 << "2.00" << "0.01~4.00" << 200 << "0.05" << "0.05";
    // The same 5 steps read 0.5 here, since each is 0.1 mm: the start values are fixed in steps,
    // not in millimetres.
    QTest::newRow("40 x 0.1mm") << 40 << 10 << 1 << 40 << 20 << "2.0" << "0.1~4.0" << 20 << "0.5" << "0.5";
}

void TestTriggerSettingPage::resetTakesOverTheRanges()
{
    QFETCH(int, a);
    QFETCH(int, f);
    keyboard(a, f);
    TriggerPage page;
    // Both spies are in place before the reset, so they see whatever the reset itself emits.
    QSignalSpy applied(&page, &DTriggerSettingPage::sigMagnetsKeysApplyConfig);
    QSignalSpy function(&page, &DTriggerSettingPage::sigTriggerSettingPage_CurrFunction);
    page.resetDeviceTriggerData();
    Ui::DTriggerSettingPage *ui = page.form();
    QTEST(page.displayStep(), "step");
    // 41 for both keyboards: 400 / 10 and 40 / 1 each give 40 intervals, plus one bar for zero.
    QCOMPARE(page.travelDisplay()->barCount(), 41);
    QCOMPARE(ui->horizontalSlider_TriggerTravel->minimum(), 1);
    QTEST(ui->horizontalSlider_TriggerTravel->maximum(), "travelMax");
    QTEST(ui->horizontalSlider_TriggerTravel->value(), "travel");
    QTEST(page.travelBox()->lineEdit()->text(), "travelText");
    QTEST(page.travelBox()->lineEdit()->placeholderText(), "placeholder");
    QTEST(ui->horizontalSlider_PressReleaseJourney->maximum(), "rapidMax");
    QCOMPARE(ui->horizontalSlider_PressReleaseJourney->value(), 5);
    QTEST(page.pressReleaseBox()->lineEdit()->text(), "rapidText");
    QCOMPARE(ui->horizontalSlider_DeadZone_Top->maximum(), 10);
    QCOMPARE(ui->horizontalSlider_DeadZone_Bottom->value(), 5);
    // The start travel divided by the display step: 200 / 10 and 20 / 1 both land on bar 20, the
    // middle of the scale.
    QCOMPARE(page.travelDisplay()->shownMarkerIndex(), 20);
    // For 400 steps this is 200, 199, 200, 5, 5, 5. The second value lies one step below the
    // travel; it is the one sent when separate sensitivities are switched on.
    QCOMPARE(page.triggerValues(), (QList<int>{a / 2, a / 2 - 1, a / 2, 5, 5, 5}));
    // A reset fills the page but must not write to the keyboard; it only announces the current
    // function, once.
    QVERIFY(applied.isEmpty());
    QCOMPARE(function.size(), 1);
    QVERIFY(ui->stackedWidget->isHidden());
    QVERIFY(ui->widget_TriggerKeyBg->isHidden()); // the travel display panel stays hidden
}

void TestTriggerSettingPage::resetWithoutAKeyboard()
{
    // A range of zero, as before any keyboard has reported one. The page must not divide by it:
    // the display step falls back to 10, and the scale keeps a single bar.
    keyboard(0, 0);
    TriggerPage page;
    QSignalSpy applied(&page, &DTriggerSettingPage::sigMagnetsKeysApplyConfig);
    page.resetDeviceTriggerData();
    QCOMPARE(page.displayStep(), 10);
    QCOMPARE(page.travelDisplay()->barCount(), 1);
    // Rapid trigger on with a travel of 0: the marker's index is below the
    // scale, which has none.
    page.form()->checkBox_QuickTrigger->click();
    // grab() renders the page into a pixmap, which runs the paint code although no window is
    // shown.
    page.grab();
    QCOMPARE(applied.size(), 1);
}

// Travel and calibration are there for every keyboard; the bits add the other functions and choose
// the calibration panel.
void TestTriggerSettingPage::capabilitiesChooseTheFunctions_data()
{
    QTest::addColumn<int>("caps");
    QTest::addColumn<bool>("axial");
    QTest::addColumn<bool>("rate");
    QTest::addColumn<bool>("deadZone");
    QTest::addColumn<QString>("calibrationPanel");
    QTest::newRow("none") << 0 << false << false << false << "page_ModeOld";
    // The lowest bit adds no function button; it only switches the calibration panel.
    QTest::newRow("new calibration") << 0b00001 << false << false << false << "page_ModeNew";
    QTest::newRow("all") << 0b11101 << true << true << true << "page_ModeNew";
    // With this bit alone the rate button appears and the panel stays the old one, so the two
    // choices do not depend on each other.
    QTest::newRow("rate only") << 0b01000 << false << true << false << "page_ModeOld";
}

void TestTriggerSettingPage::capabilitiesChooseTheFunctions()
{
    QFETCH(int, caps);
    keyboard(400, 1, 0, caps);
    TriggerPage page;
    page.resetDeviceTriggerData();
    Ui::DTriggerSettingPage *ui = page.form();
    QVERIFY(!ui->toolButton_Travel->isHidden());
    QVERIFY(!ui->toolButton_Calibration->isHidden());
    // The page is not shown, so isHidden() tells what the page decided, where isVisible() would be
    // false for all of them.
    QTEST(!ui->toolButton_Axial->isHidden(), "axial");
    QTEST(!ui->toolButton_Rate->isHidden(), "rate");
    QTEST(!ui->toolButton_DeadZone->isHidden(), "deadZone");
    QTEST(ui->stackedWidget_Calibration->currentWidget()->objectName(), "calibrationPanel");
}

void TestTriggerSettingPage::travelAndRapidTrigger()
{
    TriggerPage page;
    page.resetDeviceTriggerData();
    Ui::DTriggerSettingPage *ui = page.form();
    QSignalSpy applied(&page, &DTriggerSettingPage::sigMagnetsKeysApplyConfig);

    drag(ui->horizontalSlider_TriggerTravel, 250);
    // The first value is the type: 0 for rapid trigger off, 12 for on with one sensitivity, 13 for
    // on with separate ones. Two travel values follow, then the press and the release sensitivity.
    QCOMPARE(emissions(applied), (QList<Emission>{{0, 250, 250, 5, 5}}));
    QCOMPARE(page.travelBox()->lineEdit()->text(), QStringLiteral("2.50"));

    applied.clear();
    ui->checkBox_QuickTrigger->click();
    QCOMPARE(emissions(applied), (QList<Emission>{{12, 250, 250, 5, 5}}));
    QVERIFY(!ui->checkBox_SecondarySensitivity->isHidden());
    QVERIFY(!ui->checkBox_SecondarySensitivity->isChecked());

    applied.clear();
    ui->checkBox_SecondarySensitivity->click();
    // Switching to separate values lowers the second travel value by one step, 250 to 249; with
    // types 0 and 12 both are equal.
    QCOMPARE(emissions(applied), (QList<Emission>{{13, 250, 249, 5, 5}}));
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_SecondOpen);

    // Rapid trigger off while the separate values are shown: the press
    // sensitivity stays as the one sensitivity.
    drag(ui->horizontalSlider_PressJourney, 8);
    // Drops what the drag just sent, so that the comparison below sees the click alone.
    applied.clear();
    ui->checkBox_QuickTrigger->click();
    // Press was 8 and release still 5. Both go out as 8, so the press value wins when the two are
    // merged.
    QCOMPARE(emissions(applied), (QList<Emission>{{0, 250, 250, 8, 8}}));
    QVERIFY(ui->stackedWidget->isHidden());
}

// Switches from separate values to one and back. The release value has to survive the time in
// which it is not shown.
void TestTriggerSettingPage::separateSensitivitiesHandOver()
{
    TriggerPage page;
    page.resetDeviceTriggerData();
    Ui::DTriggerSettingPage *ui = page.form();
    drag(ui->horizontalSlider_TriggerTravel, 150);
    ui->checkBox_QuickTrigger->click();
    ui->checkBox_SecondarySensitivity->click();
    drag(ui->horizontalSlider_PressJourney, 8);
    drag(ui->horizontalSlider_ReleaseJourney, 12);
    QSignalSpy applied(&page, &DTriggerSettingPage::sigMagnetsKeysApplyConfig);
    ui->checkBox_SecondarySensitivity->click();
    // The common slider takes over the press value 8, not the release value 12.
    QCOMPARE(ui->horizontalSlider_PressReleaseJourney->value(), 8);
    ui->checkBox_SecondarySensitivity->click();
    // With one sensitivity the 8 is sent twice; switching back brings out the kept 12 again. The
    // travel of 150 gives 149 as its second value with type 13.
    QCOMPARE(emissions(applied), (QList<Emission>{{12, 150, 150, 8, 8}, {13, 150, 149, 8, 12}}));
}

void TestTriggerSettingPage::typedValueSentOnceAtFullLength()
{
    // Russian uses a decimal comma. The boxes must still take a dot and read 1.20 as 120 steps,
    // whatever the desktop's locale.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    TriggerPage page;
    page.resetDeviceTriggerData();
    Ui::DTriggerSettingPage *ui = page.form();
    ui->checkBox_QuickTrigger->click();
    QSignalSpy applied(&page, &DTriggerSettingPage::sigMagnetsKeysApplyConfig);
    MyLineEdit *edit = page.pressReleaseBox()->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("1.2"));
    // With a step of 0.01 mm a value has two decimals, so "1.2" is not complete yet and nothing
    // may be sent. The last 0 makes it 1.20.
    QVERIFY(applied.isEmpty());
    QTest::keyClicks(edit, QStringLiteral("0"));
    // One change, one set of values, though the box's echo passes the apply
    // step more than once.
    QCOMPARE(emissions(applied), (QList<Emission>{{12, 200, 200, 120, 120}}));
    QCOMPARE(ui->horizontalSlider_PressReleaseJourney->value(), 120);

    // The travel typed as 1.20 mm.
    applied.clear();
    edit = page.travelBox()->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("1.20"));
    // The sensitivity of 120 typed before stays, and both travel values change together.
    QCOMPARE(emissions(applied), (QList<Emission>{{12, 120, 120, 120, 120}}));
    QLocale::setDefault(QLocale::c());
}

void TestTriggerSettingPage::readBackShowsWithoutSending()
{
    TriggerPage page;
    page.resetDeviceTriggerData();
    Ui::DTriggerSettingPage *ui = page.form();
    QSignalSpy applied(&page, &DTriggerSettingPage::sigMagnetsKeysApplyConfig);
    // The keyboard's answer in the same order as the page sends it: type, two travel values, press
    // and release. Taking it over must not send it back to the keyboard.
    openKeyboard().tellKeyTrigger({13, 150, 140, 20, 30});
    QVERIFY(applied.isEmpty());
    QVERIFY(ui->checkBox_QuickTrigger->isChecked());
    QVERIFY(ui->checkBox_SecondarySensitivity->isChecked());
    QCOMPARE(ui->horizontalSlider_PressJourney->value(), 20);
    QCOMPARE(ui->horizontalSlider_ReleaseJourney->value(), 30);
    QCOMPARE(ui->horizontalSlider_TriggerTravel->value(), 150);
    // The slider already stands at 150, so setValue() changes nothing; the release alone has to
    // send the values.
    drag(ui->horizontalSlider_TriggerTravel, 150);
    // The second travel value is now 150 and not the 140 read back: a drag of the travel sets
    // both.
    QCOMPARE(emissions(applied), (QList<Emission>{{13, 150, 150, 20, 30}}));

    // Type 0: the rapid-trigger sliders stay at 1, the values are kept.
    applied.clear();
    openKeyboard().tellKeyTrigger({0, 100, 100, 7, 9});
    QVERIFY(!ui->checkBox_QuickTrigger->isChecked());
    QCOMPARE(ui->horizontalSlider_PressReleaseJourney->value(), 1);
    ui->checkBox_QuickTrigger->click();
    // The 7 from the answer was kept while the slider showed 1, and returns once rapid trigger is
    // on. The 9 for release is not sent, as type 12 uses the press value for both.
    QCOMPARE(ui->horizontalSlider_PressReleaseJourney->value(), 7);
    QCOMPARE(emissions(applied), (QList<Emission>{{12, 100, 100, 7, 7}}));
}

// The page shows what the open keyboard tells: another keyboard's answer to a
// trigger query and its values change nothing; the open one's show at once,
// also after the page was built.
void TestTriggerSettingPage::openKeyboardsAnswersAndValuesOnly()
{
    KeyboardState &open = openKeyboard();
    // Set before the page exists, so the first checks show that the page reads the current values
    // and does not wait for a change.
    open.setAntiShake(2);
    open.setRateOfReturn(2);
    TriggerPage page;
    page.resetDeviceTriggerData();
    Ui::DTriggerSettingPage *ui = page.form();
    QCOMPARE(ui->label_AntiShake->text(), QStringLiteral("2"));
    QVERIFY(ui->radioButton_2K->isChecked());

    // Not handed to the page yet, so nothing it tells may arrive, although it is the same kind of
    // object with valid values.
    KeyboardState other;
    other.tellKeyTrigger({13, 150, 140, 20, 30});
    other.setAntiShake(5);
    other.setRateOfReturn(8);
    QVERIFY(!ui->checkBox_QuickTrigger->isChecked());
    QCOMPARE(ui->label_AntiShake->text(), QStringLiteral("2"));
    QCOMPARE(ui->label_Rate->text(), QStringLiteral("2K"));

    // The page is already built and is not reset again; the labels and buttons have to follow the
    // state's signals.
    open.setAntiShake(4);
    open.setRateOfReturn(8);
    QCOMPARE(ui->label_AntiShake->text(), QStringLiteral("4"));
    QCOMPARE(ui->label_Rate->text(), QStringLiteral("8K"));
    QVERIFY(ui->radioButton_8K->isChecked());
    open.tellKeyTrigger({13, 150, 140, 20, 30});
    QVERIFY(ui->checkBox_QuickTrigger->isChecked());
    QCOMPARE(ui->horizontalSlider_PressJourney->value(), 20);

    // The other keyboard opened: the page shows its values, and its answers.
    page.setKeyboard(&other);
    // Handing over the keyboard is enough to show its values; no reset follows.
    QCOMPARE(ui->label_AntiShake->text(), QStringLiteral("5"));
    other.tellKeyTrigger({13, 150, 140, 40, 50});
    QCOMPARE(ui->horizontalSlider_PressJourney->value(), 40);
    // The former keyboard must be disconnected: its 20 does not replace the 40 just shown.
    open.tellKeyTrigger({13, 150, 140, 20, 30});
    QCOMPARE(ui->horizontalSlider_PressJourney->value(), 40);
    // The local state is declared after the page and so is destroyed before it. The page goes back
    // to the shared state first and does not keep a keyboard that is gone.
    page.setKeyboard(&open);
}

// An answer can arrive after the user has moved on to another function. It is dropped whole: the
// check box and all six values stay as the reset left them.
void TestTriggerSettingPage::readBackDroppedOnOtherFunctions()
{
    TriggerPage page;
    page.resetDeviceTriggerData();
    page.form()->toolButton_Rate->click();
    openKeyboard().tellKeyTrigger({12, 150, 150, 20, 20});
    QVERIFY(!page.form()->checkBox_QuickTrigger->isChecked());
    QCOMPARE(page.triggerValues(), (QList<int>{200, 199, 200, 5, 5, 5}));
}

void TestTriggerSettingPage::hostileReadBackAndDepth()
{
    TriggerPage page;
    page.resetDeviceTriggerData();
    // Values no keyboard should send: the page takes them, nothing breaks.
    for (const Emission &e : QList<Emission>{{13, -5, 70000, -1, 99999}, {77, 0, 0, 0, 0}, {12, 100000, 1, 0, 0}}) {
        // Negative, oversized and contradictory values, and a type the page does not know. No
        // result is compared: the test is that taking them over and painting them does not crash.
        openKeyboard().tellKeyTrigger({e[0], e[1], e[2], e[3], e[4]});
        page.grab();
    }
    // Depths below, on and far beyond the scale of 41 bars. The display has to keep each within 0
    // to 41, as it would otherwise paint outside its bars.
    for (int depth : {-1, 0, 41, 255, 65535}) {
        emit openKeyboard().sigLiveTravel(3, 4, depth);
        QVERIFY(page.travelDisplay()->depth() >= 0 && page.travelDisplay()->depth() <= 41);
    }
    page.clearLiveTravelDisplay();
    QCOMPARE(page.travelDisplay()->depth(), 0);
}

void TestTriggerSettingPage::calibrationTextFollowsTheFlag()
{
    // No capability bits, which selects the old calibration panel.
    keyboard(400, 1, 0, 0);
    TriggerPage page;
    page.resetDeviceTriggerData();
    Ui::DTriggerSettingPage *ui = page.form();
    QSignalSpy calibration(&page, &DTriggerSettingPage::sigAllKeysCalibrationMode);
    const QString start = QStringLiteral("Start calibration");
    const QString stop = QStringLiteral("Stop calibration");

    // One user action, the signal it must cause and the text both buttons must carry afterwards.
    struct Step
    {
        std::function<void()> act;
        Emission emitted; // empty: nothing
        QString text;
    };
    // The order matters, as each step starts from the flag the one before it left. In the signal
    // the first value is 0 for all keys and 1 for any keys, the second 1 for start and 0 for stop.
    const QList<Step> steps = {
        {[&] { ui->pushButton_KeyCalibration_AllKeys->click(); }, {0, 1}, stop},
        {[&] { ui->pushButton_KeyCalibration_AllKeys->click(); }, {0, 0}, start},
        {[&] { ui->pushButton_KeyCalibration_AllKeys->click(); }, {0, 1}, stop},
        // A language change keeps the running calibration and its text.
        {[&] { page.retranslateText(); }, {}, stop},
        {[&] { ui->pushButton_KeyCalibration_AllKeys->click(); }, {0, 0}, start},
        {[&] { ui->pushButton_KeyCalibration_AnyKeys->click(); }, {1, 1}, stop},
        // A reset ends the page's calibration and says so.
        {[&] { page.resetDeviceTriggerData(); }, {}, start},
        {[&] { ui->pushButton_KeyCalibration_AnyKeys->click(); }, {1, 1}, stop},
        {[&] { page.resetCalibrationButtons(); }, {}, start},
        {[&] { ui->pushButton_KeyCalibration_AllKeys->click(); }, {0, 1}, stop},
    };
    for (int i = 0; i < steps.size(); ++i) {
        calibration.clear();
        steps[i].act();
        // An empty entry must become no emission at all; wrapping it as it is would expect one
        // emission without arguments.
        const QList<Emission> expected = steps[i].emitted.isEmpty() ? QList<Emission>{} : QList<Emission>{steps[i].emitted};
        // Gives the index of the failing step as the message, since all the steps share this line.
        QVERIFY2(emissions(calibration) == expected, qPrintable(QString::number(i)));
        QCOMPARE(ui->pushButton_KeyCalibration_AllKeys->text(), steps[i].text);
        // Both buttons carry the same text whichever of them started the calibration, because
        // there is one running flag for the two.
        QCOMPARE(ui->pushButton_KeyCalibration_AnyKeys->text(), steps[i].text);
        // What the label says is what the next click does.
        QCOMPARE(page.isCalibrationRunning(), steps[i].text == stop);
    }

    QSignalSpy mode(&page, &DTriggerSettingPage::sigCalibrationMode);
    ui->checkBox_CalibrationMode->click();
    QCOMPARE(emissions(mode), (QList<Emission>{{1}}));
    // Set by hand, as the page is alone here, so that leaving the mode has something to clear.
    openKeyboard().setCalibrating(true);
    page.exitCalibrationMode();
    QVERIFY(!ui->checkBox_CalibrationMode->isChecked());
    QVERIFY(!openKeyboard().isCalibrating());
    // Still the one emission from the click: leaving the mode unticks the box and clears the state
    // without sending the mode again.
    QCOMPARE(mode.size(), 1);
}

void TestTriggerSettingPage::reportRateAndDeadZones()
{
    openKeyboard().setRateOfReturn(8);
    TriggerPage page;
    page.resetDeviceTriggerData();
    Ui::DTriggerSettingPage *ui = page.form();
    QVERIFY(ui->radioButton_8K->isChecked());
    QSignalSpy rate(&page, &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum);
    // Clicked twice on purpose: choosing the rate that is already set sends it again.
    ui->radioButton_4K->click();
    ui->radioButton_4K->click();
    QCOMPARE(emissions(rate), (QList<Emission>{{4}, {4}}));
    QCOMPARE(ui->label_Rate->text(), QStringLiteral("4K"));

    // A rate no keyboard has leaves the buttons as they are.
    openKeyboard().setRateOfReturn(3);
    page.resetDeviceTriggerData();
    // Neither the 3 nor the reset selects a button, so the 4K chosen by the click stays checked.
    QVERIFY(ui->radioButton_4K->isChecked());

    // Now steps of 0.1 mm, so the dead-zone texts below have one decimal.
    keyboard(40, 10);
    page.resetDeviceTriggerData();
    ui->toolButton_DeadZone->click();
    QSignalSpy zones(&page, &DTriggerSettingPage::sigDeadZoneNumHaveChanged_TopOrBottom);
    drag(ui->horizontalSlider_DeadZone_Top, 3);
    // Both zones are sent together; the bottom one still has the 5 from the reset.
    QCOMPARE(emissions(zones), (QList<Emission>{{3, 5}}));
    zones.clear();
    MyLineEdit *bottom = page.bottomDeadZoneBox()->lineEdit();
    bottom->clear();
    // Complete at one decimal, so it is sent at once. A zero is a valid dead zone and must not be
    // taken for an empty field.
    QTest::keyClicks(bottom, QStringLiteral("0.0"));
    QCOMPARE(emissions(zones), (QList<Emission>{{3, 0}}));
    zones.clear();
    // Values set by the program are shown, 7 steps as 0.7, but not sent.
    page.setDeadZoneValues(2, 7);
    QVERIFY(zones.isEmpty());
    QCOMPARE(ui->horizontalSlider_DeadZone_Top->value(), 2);
    QCOMPARE(page.bottomDeadZoneBox()->lineEdit()->text(), QStringLiteral("0.7"));
    // Switching to the dead zones again shows 5 and sends nothing.
    ui->toolButton_DeadZone->click();
    QCOMPARE(ui->horizontalSlider_DeadZone_Bottom->value(), 5);
    QVERIFY(zones.isEmpty());
}

// The anti-shake and report-rate sliders are Tab stops, named by their
// captions, and step with the arrows as a drag does.
void TestTriggerSettingPage::steppedSlidersFromTheKeyboard()
{
    openKeyboard().setRateOfReturn(1);
    TriggerPage page;
    page.resetDeviceTriggerData();
    Ui::DTriggerSettingPage *ui = page.form();
    QCOMPARE(page.antiShakeSlider()->accessibleName(), ui->label->text());
    QCOMPARE(page.rateSlider()->accessibleName(), ui->label_2->text());
    // Tests the Tab bit alone, so a policy that also accepts clicks or the wheel passes as well.
    for (sliderCustomWidget *slider : {page.antiShakeSlider(), page.rateSlider()})
        QVERIFY(slider->focusPolicy() & Qt::TabFocus);
    QSignalSpy shake(&page, &DTriggerSettingPage::sigKeyAntiShakeCurrentNum);
    QSignalSpy rate(&page, &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum);
    // Starts from the 0 set by init(), so two presses send 1 and then 2, one emission for each
    // step.
    QTest::keyClick(page.antiShakeSlider(), Qt::Key_Right);
    QTest::keyClick(page.antiShakeSlider(), Qt::Key_Right);
    QCOMPARE(emissions(shake), (QList<Emission>{{1}, {2}}));
    // End goes to the last rate at once and sends only that, not the rates in between.
    QTest::keyClick(page.rateSlider(), Qt::Key_End);
    QCOMPARE(emissions(rate), (QList<Emission>{{8}}));
    QCOMPARE(ui->label_Rate->text(), QStringLiteral("8K"));
}

void TestTriggerSettingPage::functionSwitchSignals()
{
    TriggerPage page;
    page.resetDeviceTriggerData();
    Ui::DTriggerSettingPage *ui = page.form();
    QSignalSpy function(&page, &DTriggerSettingPage::sigTriggerSettingPage_CurrFunction);
    // This spy hides the drag() helper of the same name inside this function.
    QSignalSpy drag(&page, &DTriggerSettingPage::sigDragArea_TriggerSettingPage);
    ui->toolButton_Travel->click();
    // The spy was made after the reset, so both emissions come from this one click: Travel
    // announces its function twice, while the buttons in the loop below do so once.
    QCOMPARE(emissions(function), (QList<Emission>{{0}, {0}}));
    QCOMPARE(emissions(drag), (QList<Emission>{{0, 0, 0, 0}}));
    for (CustomButton *button : {ui->toolButton_Calibration, ui->toolButton_Rate, ui->toolButton_DeadZone}) {
        function.clear();
        button->click();
        QCOMPARE(function.size(), 1);
        QVERIFY(button->isCheckedStatus());
        // The buttons exclude each other, so choosing one must also release Travel.
        QVERIFY(!ui->toolButton_Travel->isCheckedStatus());
    }
    // The dead zones were clicked last and have function number 4.
    QCOMPARE(page.currentFunction(), 4);
}

void TestTriggerSettingPage::switchTypeList()
{
    DDataManager *data = DDataManager::instance();
    // The keyboard's order, a duplicate, and ids the table lacks.
    openKeyboard().setSwitchTypes({7, 0, 3, 21, 7, -4, 255});
    data->setLanguageIndex(QtLinguist::English);
    TriggerPage page;
    page.resetDeviceTriggerData();
    Ui::DTriggerSettingPage *ui = page.form();
    // Opened twice, so that the list is built a second time and must replace the first.
    ui->toolButton_Axial->click();
    ui->toolButton_Axial->click();
    // Objects given to deleteLater() go when an event loop runs. None runs here, so the pending
    // deletions are carried out by hand before the layout is counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // One list, before the layout's spacer.
    QCOMPARE(ui->verticalLayout_27->count(), 2);
    QCOMPARE(ui->verticalLayout_27->itemAt(0)->widget(), page.axialTypeList());
    const QList<DAxialTypeListShowItem *> items = page.axialTypeList()->items();
    QList<int> ids;
    for (DAxialTypeListShowItem *item : items)
        ids << item->typeId();
    // From 7, 0, 3, 21, 7, -4, 255 the tiles for 7, 3 and 7 remain: the order and the duplicate
    // are kept, and 0, 21, -4 and 255 get no tile.
    QCOMPARE(ids, (QList<int>{7, 3, 7}));
    QCOMPARE(items.first()->nameLabel()->text(), QStringLiteral("Magnetic Switch 7"));
    QCOMPARE(items.first()->codeLabel()->text(), data->getSwitchAxisInfo(7).code);

    QSignalSpy chosen(data, &DDataManager::sigMagneticSwitchKeysAxialType);
    QTest::mouseClick(items.at(1), Qt::RightButton);
    // The second tile is switch 3. The signal comes from the data manager and carries the id
    // together with the travel that its table lists for it.
    QCOMPARE(emissions(chosen), (QList<Emission>{{3, data->getSwitchAxisInfo(3).travel}}));

    // In Japanese the tiles read the untranslated name; a language change
    // rebuilds the list.
    data->setLanguageIndex(QtLinguist::Japanese);
    // The rebuild leaves the old list to a deferred deletion, so the pending events are sent again
    // before the new tiles are read.
    page.retranslateText();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(page.axialTypeList()->items().first()->nameLabel()->text(), QStringLiteral("Magnetic Switch"));
    // The data manager and the keyboard state outlive this test, so both are put back for the
    // tests after it.
    data->setLanguageIndex(QtLinguist::English);
    openKeyboard().setSwitchTypes({});
}

// The type chooses the panel and its text. A settings language that is not valid stands for a file
// without that entry; 3 is English and 4 Japanese.
void TestTriggerSettingPage::helpContent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("settingsLanguage");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("single key, no settings") << 0 << QVariant() << "page_5" << 5 << "1.Into key calibration mode first;";
    QTest::newRow("single key, Japanese in the file") << 0 << QVariant(4) << "page_5" << 1
                                                      << "1.Into key calibration mode first;";
    QTest::newRow("single key, English in the file") << 0 << QVariant(3) << "page_5" << 5
                                                     << "1.Into key calibration mode first;";
    QTest::newRow("rapid trigger") << 1 << QVariant() << "page_2" << 2
                                   << "When enabled, the quick trigger will only terminate when you completely release the button.";
    QTest::newRow("press duration") << 2 << QVariant() << "page_3" << 1
                                    << "Set the required press key duration for triggering.";
    QTest::newRow("all keys") << 3 << QVariant() << "page_4" << 1
                              << "When all keys calibration is enabled, please press all keys to complete the calibration.";
    QTest::newRow("any keys") << 4 << QVariant() << "page_4" << 4 << "1.Click the \"Start calibration\" button;";
    // A type outside 0 to 4 ends on the panel of type 0, but with the single line "Explain" in
    // place of the steps.
    QTest::newRow("unknown type") << 9 << QVariant() << "page_5" << 1 << "Explain";
}

void TestTriggerSettingPage::helpContent()
{
    QFETCH(int, type);
    QFETCH(QVariant, settingsLanguage);
    const QString file = DDataManager::instance()->getUserConfigDir() + QStringLiteral("/DrovikConfig.ini");
    {
        // The inner block destroys the QSettings object, which writes the change to the file
        // before the help content is built.
        QSettings user(file, QSettings::IniFormat);
        // An invalid value removes the entry, so a language written by an earlier row does not
        // stay for this one.
        if (settingsLanguage.isValid())
            user.setValue(QStringLiteral("Language/selectLanguageIndex"), settingsLanguage);
        else
            user.remove(QStringLiteral("Language/selectLanguageIndex"));
    }
    // The data manager's language does not decide the single-key steps.
    DDataManager::instance()->setLanguageIndex(QtLinguist::English);
    DKeyCalibrationExplainDia content(type);
    QTEST(content.stack()->currentWidget()->objectName(), "page");
    const QStringList lines = content.shownLabel()->text().split(QLatin1Char('\n'));
    // The list's size type depends on the Qt version, while the column holds an int; the
    // comparison needs both sides to have the same type.
    QTEST(int(lines.size()), "lines");
    QTEST(lines.first(), "firstLine");
}

void TestTriggerSettingPage::onePopUpAtATime()
{
    TriggerPage page;
    Ui::DTriggerSettingPage *ui = page.form();
    // The marks are hidden in this system; a shown one opens its pop-up.
    ui->toolButton_QuickTriggerExplain->show();
    // Sent straight to the button, so the test does not depend on where the real mouse pointer is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(ui->toolButton_QuickTriggerExplain, &enter);
    // A QPointer turns null when its object is deleted, which is how the test can later tell
    // deleted from hidden.
    QPointer<ArrowWidget> first = page.explainTip();
    QVERIFY(first && first->isVisible());
    QCoreApplication::sendEvent(ui->toolButton_Explain_2, &enter);
    QVERIFY(page.explainTip() != first);
    // The replaced pop-up is deleted through the event queue, so it is still there until this
    // runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first); // the earlier one is gone, not only hidden
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(ui->toolButton_Explain_2, &leave);
    // Leaving the mark only hides the current pop-up; the object stays and can still be asked.
    QVERIFY(!page.explainTip()->isVisible());
}

TAVRIN_TEST_MAIN(TestTriggerSettingPage)
#include "tst_dtriggersettingpage.moc"
