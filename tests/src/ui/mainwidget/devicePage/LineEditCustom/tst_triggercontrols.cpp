// The trigger page's value controls: the millimetre and position
// conversions with the worked examples and the range ends, the value box's
// reports as a user types and steps (also on German and Russian desktops),
// and the travel display's scale with the values a keyboard may send.

#include "ui/mainwidget/devicePage/LineEditCustom/DSensitivityShowWidget.h"
#include "ui/mainwidget/devicePage/LineEditCustom/DTriggerSettingCustomControl.h"
#include "ui/mainwidget/devicePage/LineEditCustom/MyLineEdit.h"
#include "deviceBase/TriggerUnits.h"
#include "TestSupport.h"

#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>

using namespace triggerUnits;

namespace {

// Reports of a box as a list of positions.
QList<int> reports(const QSignalSpy &spy)
{
    // Only the first argument of each recorded signal is kept, in emission order, so an expected
    // list checks both the positions and how many times the box reported.
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toInt();
    return out;
}

// Types a text into the box's edit one keystroke at a time.
void type(DTriggerSettingCustomControl &box, const QString &text)
{
    // The key events go straight to the line edit, so typing works even where the test has not
    // waited for its window to become active.
    box.lineEdit()->setFocus();
    // Each character changes the edit separately, so the box also sees the unfinished texts:
    // "1.25" passes through "1", "1." and "1.2".
    QTest::keyClicks(box.lineEdit(), text);
}

} // namespace

// Qt Test calls each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Every test builds its own widgets, so the default locale is the one thing that can
// carry over between them.
class TestTriggerControls : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and every data row, also after a failed one, so a German or
    // Russian default locale cannot leak into the next row.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void millimetreTexts_data();
    void millimetreTexts();
    void textToPositionTable_data();
    void textToPositionTable();
    void travelRange_data();
    void travelRange();
    void focusOutTexts_data();
    void focusOutTexts();

    void boxReportsAsTyped_data();
    void boxReportsAsTyped();
    void boxButtonsAndBounds();
    void boxSetPosNum();
    void boxLeavingPutsBackTheLastValue();

    void displaySnaps_data();
    void displaySnaps();
    void displayBoundsHostileValues();
    void displayGradient();
};

void TestTriggerControls::millimetreTexts_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // Position times factor is hundredths of a millimetre: 15 * 10 = 150 gives 1.5, and 125 * 1
    // gives 1.25 in the next row.
    QTest::newRow("factor 10") << 15 << 10 << 1 << "1.5mm";
    QTest::newRow("factor 1") << 125 << 1 << 2 << "1.25mm";
    QTest::newRow("rapid default F=1") << 5 << 1 << 1 << "0.1mm"; // 0.05 in one decimal rounds up
    QTest::newRow("full travel F=1") << 400 << 1 << 2 << "4.00mm";
    // A factor of 0 stands for an unknown scale, and any position then reads as zero.
    QTest::newRow("no keyboard yet") << 5 << 0 << 1 << "0.0mm";
    QTest::newRow("zero") << 0 << 10 << 1 << "0.0mm";
}

void TestTriggerControls::millimetreTexts()
{
    QFETCH(int, position);
    QFETCH(int, factor);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(millimetreText(position, factor, decimals), text);
    // The desktop's language changes nothing.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Text built with the default locale would now carry a decimal comma, "1,5mm" instead of
    // "1.5mm", and fail here.
    QCOMPARE(millimetreText(position, factor, decimals), text);
}

void TestTriggerControls::textToPositionTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("position");
    QTest::newRow("1.25 F=1") << "1.25" << 1 << 125;
    QTest::newRow("1.20 F=1") << "1.20" << 1 << 120;
    // The way back divides by the factor: 1.5 * 100 = 150, and 150 / 10 is position 15.
    QTest::newRow("1.5 F=10") << "1.5" << 10 << 15;
    QTest::newRow("4.00 F=1 top") << "4.00" << 1 << 400;
    QTest::newRow("0.01 bottom") << "0.01" << 1 << 1;
    QTest::newRow("0.00 zero") << "0.00" << 10 << 0;
    // With the row below this fixes where rounding happens. The hundredths round half up, 12.5 to
    // 13, but the division by the factor truncates, 125 / 10 to 12.
    QTest::newRow("half up") << "0.125" << 1 << 13;
    QTest::newRow("remainder dropped") << "1.25" << 10 << 12;
    // The comma must stay invalid on a German desktop too, where a locale-aware parser would read
    // 1.25 and return 125.
    QTest::newRow("comma is not a number") << "1,25" << 1 << 0;
    QTest::newRow("empty") << "" << 1 << 0;
    // A zero factor must give 0 instead of reaching a division by zero.
    QTest::newRow("no factor") << "1.25" << 0 << 0;
}

void TestTriggerControls::textToPositionTable()
{
    QFETCH(QString, text);
    QFETCH(int, factor);
    QFETCH(int, position);
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::Russian, QLocale::Russia)}) {
        QLocale::setDefault(locale);
        QCOMPARE(textToPosition(text, 100, factor), position);
    }
    // The opposite conversion, 125 * 1 / 100 written with two decimals. It runs under the Russian
    // locale, the last one set by the loop, and still has to print a dot.
    QCOMPARE(positionToText(125, 1, 100, 2), QStringLiteral("1.25"));
}

void TestTriggerControls::travelRange_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("f");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("displayDecimals");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("boxFactor");
    QTest::addColumn<int>("boxDecimals");
    // The worked examples: A = 400, F = 1; A = 40, F = 10.
    QTest::newRow("400 x 0.01mm") << 400 << 1 << 0 << 2 << 10 << 1 << 41 << 1 << 1 << 2;
    QTest::newRow("40 x 0.1mm") << 40 << 10 << 0 << 1 << 1 << 1 << 41 << 1 << 10 << 1;
    // A minimum of 3 becomes the lowest travel, while a minimum of 0 in the other rows gives 1, so
    // a travel of zero is never offered.
    QTest::newRow("minimum 3") << 40 << 10 << 3 << 1 << 1 << 1 << 41 << 3 << 10 << 1;
    // With nothing known the range still has one bar, and the box falls back to factor 10, so
    // callers need no special case for zeros.
    QTest::newRow("no keyboard yet") << 0 << 0 << 0 << 1 << 10 << 1 << 1 << 1 << 10 << 1;
    QTest::newRow("factor 5") << 80 << 5 << 0 << 2 << 1 << 2 << 81 << 1 << 5 << 2;
}

void TestTriggerControls::travelRange()
{
    QFETCH(int, a);
    QFETCH(int, f);
    QFETCH(int, d);
    QFETCH(int, kind);
    // Aggregate initialisation goes by position, so these four values must follow the order in
    // which TravelRange declares its members.
    TravelRange range{a, f, d, kind};
    QTEST(range.displayStep(), "step");
    QTEST(range.displayDecimals(), "displayDecimals");
    QTEST(range.barCount(), "bars");
    QTEST(range.lowestTravel(), "lowest");
    QTEST(range.boxFactor(), "boxFactor");
    QTEST(range.boxDecimals(), "boxDecimals");
}

void TestTriggerControls::focusOutTexts_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("text");
    // The maximum length selects the format: 3 characters hold one decimal ("1.5"), 4 hold two
    // ("1.25").
    QTest::newRow("nothing yet, one decimal") << "" << 3 << "0.0";
    QTest::newRow("nothing yet, two decimals") << "" << 4 << "0.00";
    QTest::newRow("complete, one decimal") << "1.5" << 3 << "1.5";
    QTest::newRow("complete, two decimals") << "1.25" << 4 << "1.25";
    QTest::newRow("dot first, one decimal") << ".5" << 3 << "0.5";
    QTest::newRow("dot second, short") << "1." << 3 << "1.0";
    // A dot in third place is dropped and the digits are read as a whole number, so "12.3" becomes
    // "123.0".
    QTest::newRow("dot third") << "12.3" << 3 << "123.0";
    QTest::newRow("whole number, two decimals") << "2" << 4 << "2.00";
    QTest::newRow("three characters, two decimals") << "1.2" << 4 << "1.20";
    QTest::newRow("dot first, two characters") << ".5" << 4 << "0.50";
    // 32767 is QLineEdit's default maximum length, so this is an edit that was never given a
    // format; the result is empty.
    QTest::newRow("other length") << "1.5" << 32767 << "";
}

void TestTriggerControls::focusOutTexts()
{
    QFETCH(QString, last);
    QFETCH(int, maxLength);
    QTEST(focusOutText(last, maxLength), "text");
}

void TestTriggerControls::boxReportsAsTyped_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<bool>("zeroAllowed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("reported");
    QTest::addColumn<QString>("shown");
    // Every row is repeated for each locale with the same expectations. The locale prefix keeps
    // the row names distinct.
    for (const char *locale : {"C", "de_DE", "ru_RU"}) {
        const QString l = QString::fromLatin1(locale);
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(l + QLatin1Char(' ') + QLatin1String(name))); };
        // One report is expected for four keystrokes: the shorter texts on the way to "1.25" must
        // not report.
        row("1.25 at full length") << l << 200 << 1 << 2 << 1 << false << "1.25" << QList<int>{125} << "1.25";
        row("1.20 travel") << l << 400 << 1 << 2 << 1 << false << "1.20" << QList<int>{120} << "1.20";
        // 2.50 is position 250, above the maximum of 200, so the edit is cleared and nothing is
        // reported.
        row("above the top empties") << l << 200 << 1 << 2 << 1 << false << "2.50" << QList<int>{} << "";
        row("0.00 empties") << l << 200 << 1 << 2 << 1 << false << "0.00" << QList<int>{} << "";
        // Here zero is a valid value because zeroAllowed is true; in the row above, the same kind
        // of input empties the box.
        row("dead zone 0.0") << l << 10 << 10 << 1 << 0 << true << "0.0" << QList<int>{0} << "0.0";
        // Two decimals, zero allowed: "0.0" is not a value yet; "0.00" is zero.
        row("two decimals 0.00") << l << 10 << 1 << 2 << 0 << true << "0.00" << QList<int>{0} << "0.00";
        row("two decimals 0.07") << l << 10 << 1 << 2 << 0 << true << "0.07" << QList<int>{7} << "0.07";
        // Position 1 is raised to the minimum 5 and the edit rewritten to "0.05". The minimum is
        // reported twice, and the exact list makes a change in that count show up.
        row("below the minimum") << l << 200 << 1 << 2 << 5 << false << "0.01" << QList<int>{5, 5} << "0.05";
    }
}

void TestTriggerControls::boxReportsAsTyped()
{
    QFETCH(QString, locale);
    QFETCH(int, maximum);
    QFETCH(int, factor);
    QFETCH(int, decimals);
    QFETCH(int, minimum);
    QFETCH(bool, zeroAllowed);
    QFETCH(QString, typed);
    // The locale is set before the widgets exist, because a QWidget takes its locale at
    // construction.
    QLocale::setDefault(QLocale(locale));

    QWidget window;
    auto *box = new DTriggerSettingCustomControl(&window);
    box->setZeroAllowed(zeroAllowed);
    box->setPosNumRange(maximum, factor, decimals, 100, minimum);
    window.show();
    // The spy is attached after the range is set, so only reports caused by typing are counted.
    QSignalSpy spy(box, &DTriggerSettingCustomControl::sigPosNumBack);
    type(*box, typed);
    QTEST(reports(spy), "reported");
    QTEST(box->lineEdit()->text(), "shown");
    QCOMPARE(box->getPosNum(), 0); // typing leaves the set position alone
}

void TestTriggerControls::boxButtonsAndBounds()
{
    QWidget window;
    auto *box = new DTriggerSettingCustomControl(&window);
    QSignalSpy spy(box, &DTriggerSettingCustomControl::sigPosNumBack);
    // Before a range is set the buttons do nothing.
    box->minusButton()->click();
    box->plusButton()->click();
    QVERIFY(spy.isEmpty());

    box->setPosNumRange(200, 1, 2, 100, 1);
    // The placeholder shows the range in millimetres: positions 1 and 200 with factor 1 and two
    // decimals.
    QCOMPARE(box->lineEdit()->placeholderText(), QStringLiteral("0.01~2.00"));
    box->setPosNum(200);
    // setPosNum itself reports through the changed text, so the spy is emptied before the click
    // under test.
    spy.clear();
    box->plusButton()->click(); // at the maximum
    QVERIFY(spy.isEmpty());
    box->minusButton()->click();
    // A click moves by one position, here 0.01 mm, and an ordinary step reports once.
    QCOMPARE(reports(spy), QList<int>{199});
    box->setPosNum(1);
    spy.clear();
    box->minusButton()->click(); // at the minimum
    QVERIFY(spy.isEmpty());

    // A dead-zone box: minus from 0.1 reports 0 directly and through "0.0".
    auto *deadZone = new DTriggerSettingCustomControl(&window);
    deadZone->setZeroAllowed(true);
    // With factor 10 the maximum of 10 is 1.0 mm and position 1 is 0.1 mm, so a single minus click
    // reaches zero.
    deadZone->setPosNumRange(10, 10, 1, 100, 0);
    deadZone->setPosNum(1);
    QSignalSpy zero(deadZone, &DTriggerSettingCustomControl::sigPosNumBack);
    deadZone->minusButton()->click();
    QCOMPARE(reports(zero), (QList<int>{0, 0}));
}

void TestTriggerControls::boxSetPosNum()
{
    QWidget window;
    auto *box = new DTriggerSettingCustomControl(&window);
    box->setPosNumRange(200, 1, 2, 100, 5);
    QSignalSpy spy(box, &DTriggerSettingCustomControl::sigPosNumBack);
    box->setPosNum(120);
    box->setPosNum(120); // same text: no second report
    // The report follows a change of the text, so setting the same position again stays silent.
    QCOMPARE(reports(spy), QList<int>{120});
    spy.clear();
    box->setPosNum(3); // below the minimum
    // Position 3 is raised to 5 just as when typed, with the same two reports.
    QCOMPARE(reports(spy), (QList<int>{5, 5}));
    QCOMPARE(box->lineEdit()->text(), QStringLiteral("0.05"));
    spy.clear();
    box->setPosNum(250); // above the maximum
    QVERIFY(spy.isEmpty());
    QCOMPARE(box->lineEdit()->text(), QString());
    // The set position is not limited to the range: the text is emptied, yet getPosNum still
    // returns 250. Code reading it must not take it as being within the maximum.
    QCOMPARE(box->getPosNum(), 250);
}

void TestTriggerControls::boxLeavingPutsBackTheLastValue()
{
    QWidget window;
    auto *box = new DTriggerSettingCustomControl(&window);
    auto *other = new QPushButton(&window);
    other->move(0, 60);
    box->setPosNumRange(200, 1, 2, 100, 1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setPosNum(125);
    // Each \b is typed as Backspace, which leaves the incomplete "1.".
    type(*box, QStringLiteral("\b\b"));
    QCOMPARE(box->lineEdit()->text(), QStringLiteral("1."));
    // The event is sent directly, so the result does not depend on a window manager moving the
    // focus.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(box->lineEdit(), &out);
    // The unfinished "1." is not padded to "1.00"; the last complete value, 125, comes back.
    QCOMPARE(box->lineEdit()->text(), QStringLiteral("1.25"));
}

void TestTriggerControls::displaySnaps_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("at");
    // H = 100, 10 bars: step 10, ticks at 15, 25, ..., 95.
    QTest::newRow("tie goes deeper") << 20 << 2 << 25;
    QTest::newRow("nearer the upper") << 19 << 1 << 15;
    QTest::newRow("nearer the lower") << 21 << 2 << 25;
    QTest::newRow("above the first") << -40 << 1 << 15;
    QTest::newRow("at the last") << 95 << 9 << 95;
    QTest::newRow("beyond the last") << 500 << 9 << 95;
}

void TestTriggerControls::displaySnaps()
{
    QFETCH(int, y);
    DSensitivityShowWidget display;
    // The area is 10 taller than the H of 100 in the table; tick i lies at 5 + i * 10, and the 10
    // bars have 9 ticks between them.
    display.setAreaSize(100, 110);
    display.setScaleInfo(10, 10, 1, 1);
    int at = 0;
    QTEST(display.snappedIndex(y, &at), "index");
    QTEST(at, "at");
}

void TestTriggerControls::displayBoundsHostileValues()
{
    DSensitivityShowWidget display;
    display.resize(140, 140);
    // Before any scale: no marker and nothing to index.
    display.setCenterIndex(5);
    QCOMPARE(display.snappedIndex(10), -1);
    display.grab(); // paints without a scale

    display.setAreaSize(140, 410);
    display.setScaleInfo(41, 1, 1, 10);
    // Of the height 410, 400 is left for 41 bars, and 400 / 41 truncates to a step of 9. The ticks
    // then run from 5 + 9 = 14 to 5 + 40 * 9 = 365.
    QCOMPARE(display.ticks().size(), 40);
    QCOMPARE(display.ticks().first(), 14);
    QCOMPARE(display.ticks().last(), 365);
    display.setCenterIndex(20);
    QCOMPARE(display.markerY(), 5 + 20 * 9);
    // Index 20 times the display step 10 is position 200, which is 2.0 mm at factor 1.
    QCOMPARE(display.markerText(), QStringLiteral("2.0mm"));
    // Indices outside the scale: the nearest end, no crash.
    for (int index : {0, -7, 41, 100000}) {
        display.setCenterIndex(index);
        // Tick indices run from 1 to 40, so 41 is already outside although there are 41 bars.
        QVERIFY(display.ticks().contains(display.markerY()));
    }
    // A depth beyond the last bar lights every bar; a negative one none.
    display.setDynamicDepth(500);
    QCOMPARE(display.depth(), 41);
    display.setDynamicDepth(-3);
    QCOMPARE(display.depth(), 0);
    // Painting with every bar lit exercises the highest depth the drawing code can get.
    display.setDynamicDepth(41);
    display.grab();
    // The lowest index holds the marker below it.
    display.setMinIndex(5);
    display.setCenterIndex(2);
    QCOMPARE(display.shownMarkerIndex(), 5);
    // The text follows the held index, not the requested one: 5 * 10 = 50 hundredths, so 0.5 mm
    // instead of 0.2 mm.
    QCOMPARE(display.markerText(), QStringLiteral("0.5mm"));
}

void TestTriggerControls::displayGradient()
{
    DSensitivityShowWidget display;
    display.setAreaSize(140, 410);
    display.setScaleInfo(41, 1, 1, 10);
    display.setShowColors(QColor(92, 92, 126), QColor(255, 143, 31), QColor(70, 70, 70), QColor(255, 143, 31),
                          QColor(26, 27, 49));
    // The steps match the difference of the first two colours spread over 41 bars: (255 - 92) / 41
    // = 3 for red and (143 - 92) / 41 = 1 for green. Blue would be negative and is held at 0.
    QCOMPARE(display.gradientStep(0), 3);
    QCOMPARE(display.gradientStep(1), 1);
    QCOMPARE(display.gradientStep(2), 0);
    // Each channel drops by depth times its step: 255 - 10 * 3 = 225 and 143 - 10 * 1 = 133, with
    // blue unchanged at 31.
    QCOMPARE(display.depthColor(10), QColor(225, 133, 31));
    QCOMPARE(display.depthColor(200), QColor(0, 0, 31)); // never below 0
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after it.
TAVRIN_TEST_MAIN(TestTriggerControls)
#include "tst_triggercontrols.moc"
