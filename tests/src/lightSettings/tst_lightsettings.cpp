// The lighting page's rules without widgets: which effect a button selects,
// the record a profile gets for a new effect, the controls of each effect,
// the repair of the custom-light slots, the colour
// wheel's maths, the red/green/blue values, the hardware-sensing levels and
// the screen-area picker's geometry.

#include "TestSupport.h"

#include "lightSettings/colorWheelMath.h"
#include "lightSettings/customLightSlots.h"
#include "lightSettings/hardwareSensingLevels.h"
#include "lightSettings/lightEffectTable.h"
#include "lightSettings/screenAreaSelection.h"

#include <cstring>

using namespace lightEffects;

// QVariant and the test data columns carry these two records by value, so both must be known to
// the meta-type system before a table uses them in addColumn or QFETCH.
Q_DECLARE_METATYPE(colorInfoData)
Q_DECLARE_METATYPE(hardwareSensingInfoData)

namespace {

// Turns a list into one line of text, so that a whole list is compared at once and a failure shows
// all of it. A scheme reads index, colon, U or a dash, then the flag index: scheme 1 on slot 1 is
// "1:U1". An unused scheme 2 is "2:--1", where the first dash means unused and "-1" is the number.
QString describe(const QList<customLightSlots::Scheme> &schemes)
{
    QStringList parts;
    for (const customLightSlots::Scheme &s : schemes)
        parts << QStringLiteral("%1:%2%3").arg(s.index, s.isUsing() ? QStringLiteral("U") : QStringLiteral("-")).arg(s.usingFlagIndex);
    return parts.join(QLatin1Char(' '));
}

// "U0", "U1", "-" per scheme, indexes from 0.
QList<customLightSlots::Scheme> schemes(const QStringList &states)
{
    // The order of the states gives the index, which the slot functions take as a string and not
    // as a list position.
    QList<customLightSlots::Scheme> list;
    for (int i = 0; i < states.size(); ++i) {
        const QString &s = states.at(i);
        customLightSlots::Scheme scheme;
        scheme.index = QString::number(i);
        scheme.name = QStringLiteral("Custom %1").arg(i + 1);
        scheme.usingStatus = QLatin1String(s.startsWith(QLatin1Char('U')) ? customLightSlots::kUsing : customLightSlots::kUnUsing);
        // Everything after the first character is the slot number, for unused schemes too. "U5" is
        // in use on slot 5, a bare "-" gets -1, and "-3" is unused but still carries the number 3,
        // not minus 3.
        scheme.usingFlagIndex = s.size() > 1 ? s.mid(1).toInt() : -1;
        list << scheme;
    }
    return list;
}

// Builds a record with three value ranges for the sensing tests. Only the bounds vary. The fields
// are filled by position, so a change in the order of the record's members must be followed here.
hardwareSensingInfoData ranges(int s1, int e1, int s2, int e2, int s3, int e3)
{
    return {2, s1, e1, 0, 255, 0, s2, e2, 255, 128, 0, s3, e3, 255, 0, 0};
}

} // namespace

// Qt Test runs each private slot as a test and pairs it by name with a slot ending in _data, whose
// rows it runs one by one. The class has no data members, so a test builds its own lists, records
// and selections and depends on no other test having run.
class TestLightSettings : public QObject
{
    Q_OBJECT

private slots:
    void buttonSelectsEffect_data();
    void buttonSelectsEffect();
    void everyEffectButtonIsOneCode();
    void newRecordOfAnEffect_data();
    void newRecordOfAnEffect();
    void controlsPerEffect_data();
    void controlsPerEffect();
    void slotRepair_data();
    void slotRepair();
    void takingASlot();
    void wheelGeometry_data();
    void wheelGeometry();
    void ringBrightness();
    void channelValues_data();
    void channelValues();
    void nearestPointInTheDisc_data();
    void nearestPointInTheDisc();
    void colourAtFullBrightness_data();
    void colourAtFullBrightness();
    void whereTheDiscShowsAColour();
    void sensingLevels_data();
    void sensingLevels();
    void rangeEdits_data();
    void rangeEdits();
    void sensorByType();
    void screenAreaPlacement_data();
    void screenAreaPlacement();
    void screenAreaDragAndResize();
    void screenAreaFromTheKeyboard();
};

// ---- effects ----------------------------------------------------------------------------------

void TestLightSettings::buttonSelectsEffect_data()
{
    // Column names and types must match the QFETCH lines of the test exactly, since the lookup
    // happens by name at run time.
    QTest::addColumn<int>("groupId");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("code");
    // The current effect is 4 here so that a result of 0 can only come from the button's id.
    QTest::newRow("Static") << 0 << 4 << 0;
    QTest::newRow("Neon is id 1, code 3") << 1 << 0 << 3;
    QTest::newRow("Breath") << 2 << 0 << 1;
    QTest::newRow("Twinkle") << 4 << 0 << 9;
    QTest::newRow("Snake") << 5 << 0 << 5;
    QTest::newRow("Radar") << 6 << 0 << 4;
    QTest::newRow("Speed Respond") << 15 << 0 << 12;
    // Ids 16 and 17 both lead to code 100: a button id and an effect code are separate numberings,
    // and two buttons may share a code.
    QTest::newRow("expanded Musical Rhythm") << 16 << 0 << 100;
    QTest::newRow("expander selects music") << 17 << 0 << 100;
    QTest::newRow("Custom") << 18 << 0 << 10;
    QTest::newRow("desktop colour") << 19 << 0 << 101;
    QTest::newRow("hardware sensing") << 20 << 0 << 102;
    // The only row whose answer depends on the current effect: id 13 hands back the 7 it was
    // given. The two rows after it show that an id with no effect gives 2 instead of keeping the
    // current one.
    QTest::newRow("DPI keeps the current effect") << 13 << 7 << 7;
    QTest::newRow("unknown id is Wave") << 99 << 0 << 2;
    QTest::newRow("negative id is Wave") << -2 << 0 << 2;
}

void TestLightSettings::buttonSelectsEffect()
{
    QFETCH(int, groupId);
    QFETCH(int, current);
    QFETCH(int, code);
    QCOMPARE(keyboardCodeForGroupId(groupId, current), code);
}

void TestLightSettings::everyEffectButtonIsOneCode()
{
    // Ids and codes are each used once; the side ids run 50 to 55.
    QSet<int> ids, codes;
    // Membership is tested before the insert, so a repeated id or code fails at the second entry
    // that uses it. Ids 16 and 17 both give code 100, so at most one of them can be an entry of
    // this table.
    for (const KeyboardEffect &e : keyboardEffects()) {
        QVERIFY(!ids.contains(e.groupId));
        QVERIFY(!codes.contains(e.code));
        ids.insert(e.groupId);
        codes.insert(e.code);
        QCOMPARE(keyboardEffectByGroupId(e.groupId)->code, e.code);
        // -1 is passed as the current effect because it is no effect's code. Only the DPI entry
        // may return it; an entry that fell back to the current effect by mistake would show up at
        // once.
        QCOMPARE(keyboardCodeForGroupId(e.groupId, -1), e.groupId == kDpiId ? -1 : e.code);
    }
    // Because duplicates have failed by now, this is also the number of table entries. Adding or
    // removing an effect means changing it.
    QCOMPARE(codes.size(), 20);
    QCOMPARE(QString::fromLatin1(sideEffectByGroupId(51)->button), QStringLiteral("toolButton_SideNeon"));
    QCOMPARE(sideCodeForGroupId(51), 4);
    QCOMPARE(sideCodeForGroupId(54), 3);
    // 56 is just past the last side id, so it gets the fallback, code 2, as an unknown keyboard id
    // does.
    QCOMPARE(sideCodeForGroupId(56), 2);
    // Membership is by single codes and not by a range: 10 and 100 to 102 count as computed, while
    // 13, which lies between them, does not.
    QVERIFY(isComputedEffect(10) && isComputedEffect(100) && isComputedEffect(101) && isComputedEffect(102));
    QVERIFY(!isComputedEffect(2) && !isComputedEffect(13));
}

void TestLightSettings::newRecordOfAnEffect_data()
{
    // Kind 0 is the keyboard and 1 the side light. The two number their effects separately, so a
    // code has a meaning only together with its kind.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<colorInfoData>("expected");
    // The eleventh value is the starting direction. Here and in the next three rows it is the
    // lowest bit set in the effect's mask in controlsPerEffect_data: Radar has 0xc0, bits 6 and 7,
    // and starts with 6; Aurora has 0x30 and starts with 4. Change the two tables together.
    QTest::newRow("Radar turns clockwise") << 0 << 4 << colorInfoData{0, 4, 3, 3, 255, 0, 0, 0, 0, 0, 6, 1, 0, 0};
    QTest::newRow("Aurora spreads out") << 0 << 7 << colorInfoData{0, 7, 3, 3, 255, 0, 0, 0, 0, 0, 4, 1, 0, 0};
    QTest::newRow("Speed Respond rises") << 0 << 12 << colorInfoData{0, 12, 3, 3, 255, 0, 0, 0, 0, 0, 2, 1, 0, 0};
    QTest::newRow("Snake starts dark") << 0 << 5 << colorInfoData{0, 5, 3, 3, 0, 0, 0, 0, 0, 0, 6, 1, 0, 0};
    QTest::newRow("hardware sensing at full brightness")
        << 0 << 102 << colorInfoData{0, 102, 6, 3, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The twelfth value is the full-colour flag: 0 for Static on both kinds and for hardware
    // sensing, 1 in the other rows.
    QTest::newRow("Static has no full colour") << 0 << 0 << colorInfoData{0, 0, 3, 3, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("side Static has no full colour")
        << 1 << 0 << colorInfoData{1, 0, 3, 3, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Code 5 on the keyboard is Snake, with brightness 0 and direction 6. The side light's 5 must
    // get neither, so the special cases have to look at the kind as well as the code.
    QTest::newRow("side Close is not Snake") << 1 << 5 << colorInfoData{1, 5, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    QTest::newRow("side Wave") << 1 << 2 << colorInfoData{1, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    // A code outside the table still yields a usable record that keeps the code it was asked for,
    // with the general starting values.
    QTest::newRow("unknown keyboard code") << 0 << 50 << colorInfoData{0, 50, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
}

void TestLightSettings::newRecordOfAnEffect()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(colorInfoData, expected);
    // The third argument is 6 in every row, yet only the hardware-sensing row expects a 6 in its
    // third field; the others expect 3 there.
    const colorInfoData made = newLightRecord(kind, code, 6);
    // Compares the raw bytes of the whole record, so a field added later is covered without a
    // change here. The hex text shows which byte differs when a row fails.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&made), sizeof made).toHex(),
             QByteArray(reinterpret_cast<const char *>(&expected), sizeof expected).toHex());
}

void TestLightSettings::controlsPerEffect_data()
{
    // The directions column is a bit mask in which bit n stands for direction n. 0x3f is
    // directions 0 to 5, 0x0c is 2 and 3, and 0 means that the effect offers no direction.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("brightness");
    QTest::addColumn<bool>("speed");
    QTest::addColumn<bool>("colours");
    QTest::addColumn<unsigned>("directions");
    QTest::newRow("Static") << 0 << 0 << true << false << false << 0u;
    QTest::newRow("Custom") << 0 << 10 << true << false << false << 0u;
    QTest::newRow("Music") << 0 << 100 << true << false << true << 0u;
    QTest::newRow("Breath") << 0 << 1 << true << true << true << 0u;
    QTest::newRow("Fireworks") << 0 << 16 << true << true << true << 0u;
    QTest::newRow("Radar turns") << 0 << 4 << true << true << true << 0xc0u;
    QTest::newRow("Snake turns") << 0 << 5 << true << true << true << 0xc0u;
    QTest::newRow("Aurora in and out") << 0 << 7 << true << true << true << 0x30u;
    QTest::newRow("Wave: six") << 0 << 2 << true << true << true << 0x3fu;
    QTest::newRow("Speed Respond up/down") << 0 << 12 << true << false << true << 0x0cu;
    // The two effects that take their colour from elsewhere still report the colours control, but
    // neither brightness nor speed.
    QTest::newRow("desktop colour") << 0 << 101 << false << false << true << 0u;
    QTest::newRow("hardware sensing") << 0 << 102 << false << false << true << 0u;
    QTest::newRow("DPI: all") << 0 << 13 << true << true << true << 0xffu;
    QTest::newRow("side Static") << 1 << 0 << true << false << false << 0u;
    QTest::newRow("side Collision") << 1 << 3 << true << true << true << 0u;
    QTest::newRow("side Close") << 1 << 5 << false << false << false << 0u;
    // An unknown side code shows every control, unlike side Close, which is known and shows none.
    QTest::newRow("side unknown") << 1 << 9 << true << true << true << 0xffu;
}

void TestLightSettings::controlsPerEffect()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(bool, brightness);
    QFETCH(bool, speed);
    QFETCH(bool, colours);
    QFETCH(unsigned, directions);
    // The kind picks the table, since code 5 means Snake with all controls on the keyboard and
    // Close with none on the side light.
    const EffectControls c = kind == 0 ? keyboardEffectControls(code) : sideEffectControls(code);
    QCOMPARE(c.brightness, brightness);
    QCOMPARE(c.speed, speed);
    QCOMPARE(c.colours, colours);
    QCOMPARE(c.directions, directions);
}

// ---- custom-light slots ---------------------------------------------------------------------------

void TestLightSettings::slotRepair_data()
{
    // The changes column counts altered schemes, not altered fields: a scheme that loses both its
    // status and its number is one change. The repaired state has at most two schemes in use, one
    // on slot 0 and one on slot 1, and -1 on the rest.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("repaired");
    QTest::addColumn<int>("changes");
    QTest::newRow("a new profile is kept") << QStringList{"U0", "U1", "-", "-", "-"}
                                           << "0:U0 1:U1 2:--1 3:--1 4:--1" << 0;
    // Neither 5 nor 7 is a slot, so neither scheme keeps its place by its stored number. Scheme 0
    // takes slot 0, scheme 1 goes from 5 to 1 and scheme 2 is released: three changes, and the
    // same end state as when none was in use.
    QTest::newRow("two on slots 5 and 7") << QStringList{"-", "U5", "U7", "-", "-"}
                                          << "0:U0 1:U1 2:--1 3:--1 4:--1" << 3;
    QTest::newRow("both on slot 0") << QStringList{"U0", "U0", "-", "-", "-"} << "0:U0 1:U1 2:--1 3:--1 4:--1"
                                    << 1;
    QTest::newRow("none using") << QStringList{"-", "-", "-", "-", "-"} << "0:U0 1:U1 2:--1 3:--1 4:--1" << 2;
    // Schemes 0 and 1 already fill both slots, in swapped order, and are left so. Only the third,
    // which repeats slot 1, is released.
    QTest::newRow("three using") << QStringList{"U1", "U0", "U1", "-", "-"} << "0:U1 1:U0 2:--1 3:--1 4:--1" << 1;
    // Schemes 1 and 3 are unused but carry the numbers 1 and 3. Each is cleared to -1, so that a
    // number is found only on a scheme in use.
    QTest::newRow("unused with a slot number") << QStringList{"U0", "-1", "U1", "-3", "-"}
                                               << "0:U0 1:--1 2:U1 3:--1 4:--1" << 2;
    // With a single scheme there is nobody to fill the other slot, and the scheme is not moved
    // from slot 1 to slot 0.
    QTest::newRow("one scheme") << QStringList{"U1"} << "0:U1" << 0;
    QTest::newRow("no schemes") << QStringList{} << "" << 0;
}

void TestLightSettings::slotRepair()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, repaired);
    QFETCH(int, changes);
    QList<customLightSlots::Scheme> list = schemes(stored);
    // The repair edits the list in place and also returns what it changed, so a caller can store
    // just the differences.
    const QList<customLightSlots::Change> made = customLightSlots::repairSlots(&list);
    QCOMPARE(describe(list), repaired);
    QCOMPARE(made.size(), changes);
    // Storing the changes on the stored state gives the same result.
    QList<customLightSlots::Scheme> again = schemes(stored);
    customLightSlots::apply(&again, made);
    QCOMPARE(describe(again), repaired);
    // A repaired list needs no further repair. Otherwise each load of a profile would write
    // changes again.
    QVERIFY(customLightSlots::repairSlots(&list).isEmpty());
}

void TestLightSettings::takingASlot()
{
    using customLightSlots::Change;
    // Scheme 0 holds slot 0 and scheme 1 holds slot 1, the state that repairSlots produces and
    // takeSlot builds on.
    const QList<customLightSlots::Scheme> list = schemes({"U0", "U1", "-", "-", "-"});
    // The holder gives the slot up first, then the new scheme takes it.
    QCOMPARE(customLightSlots::takeSlot(list, "2", 1), (QList<Change>{{"1", false, -1}, {"2", true, 1}}));
    QCOMPARE(customLightSlots::takeSlot(list, "4", 0), (QList<Change>{{"0", false, -1}, {"4", true, 0}}));
    // A scheme holding one slot cannot take the other. Granting it would leave slot 1 empty.
    QVERIFY(customLightSlots::takeSlot(list, "1", 0).isEmpty()); // holds slot 1 already
    // The last two requests give no changes either: index "7" is not in the list, and with no
    // scheme in use there is no holder whose slot could be handed over.
    QVERIFY(customLightSlots::takeSlot(list, "7", 0).isEmpty());
    QVERIFY(customLightSlots::takeSlot(schemes({"-", "-"}), "1", 0).isEmpty());
}

// ---- colour wheel and colour values ------------------------------------------------------------------

void TestLightSettings::wheelGeometry_data()
{
    // A ring value of -1 marks a row where only the disc test matters. Ring positions run
    // anticlockwise from the top: left 25, bottom 50, right 75, and back to 100 at the top.
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("inDisc");
    QTest::addColumn<double>("ring");
    QTest::newRow("39.9 from the centre is inside") << QPointF(60 + 39.9, 60) << true << -1.0;
    QTest::newRow("40 from the centre is the ring") << QPointF(100, 60) << false << 75.0;
    QTest::newRow("bottom of the ring") << QPointF(59, 115) << false << 50.0;
    QTest::newRow("left of the ring") << QPointF(5, 59) << false << 25.0;
    QTest::newRow("right of the ring") << QPointF(114, 59) << false << 75.0;
    // Position 0 and 100 meet at the top. The tiny step to the right of 59 keeps the point on the
    // 100 side; on the other side the position would be close to 0 and miss the tolerance.
    QTest::newRow("top of the ring") << QPointF(59.0001, 4) << false << 100.0;
}

void TestLightSettings::wheelGeometry()
{
    QFETCH(QPointF, point);
    QFETCH(bool, inDisc);
    QFETCH(double, ring);
    QCOMPARE(colorWheel::isInsideDisc(point), inDisc);
    // Half a position is 1.8 degrees of the ring, which leaves room for points on whole pixels.
    if (ring >= 0)
        QVERIFY2(qAbs(colorWheel::ringPositionAt(point) - ring) < 0.5,
                 qPrintable(QString::number(colorWheel::ringPositionAt(point))));
}

void TestLightSettings::ringBrightness()
{
    // Saturation follows x and value follows 255 minus y, so the centre (60, 60) gives 60 and 195.
    // Both are held within 0 to 255: x = 300 gives 255, and y = 300 gives 0 and not -45.
    QCOMPARE(colorWheel::saturationAt(colorWheel::centre()), 60);
    QCOMPARE(colorWheel::valueAt(colorWheel::centre()), 195);
    QCOMPARE(colorWheel::saturationAt(QPoint(300, -5)), 255);
    QCOMPARE(colorWheel::valueAt(QPoint(0, 300)), 0);
    // The value falls evenly from 255 by 2.55 a position, with the fraction dropped: position 1 is
    // 252.45, so 252, and position 50 is 127.5, so 127.
    QCOMPARE(colorWheel::ringValue(1), 252);
    QCOMPARE(colorWheel::ringValue(50), 127);
    QCOMPARE(colorWheel::ringValue(100), 0);
    // 3.6 degrees a position, negative because Qt turns clockwise for positive angles while the
    // ring counts the other way. Position 25 is a quarter turn to the left.
    QCOMPARE(colorWheel::knobRotation(25), -90.0);
    // Position 0: the ring is not used.
    QVERIFY(!colorWheel::atRingPosition(QColor(255, 0, 0), 0).isValid());
    // Orange has a hue and a saturation that can both be lost, so it shows that the ring sets the
    // value alone.
    const QColor orange(255, 128, 0);
    const QColor darker = colorWheel::atRingPosition(orange, 50);
    QCOMPARE(darker.hsvHue(), orange.hsvHue());
    QCOMPARE(darker.hsvSaturation(), orange.hsvSaturation());
    QCOMPARE(darker.value(), 127);
    // Compared through rgb() because QColor's own equality also takes in the colour model, so the
    // same black held as HSV and as RGB would differ.
    QCOMPARE(colorWheel::atRingPosition(Qt::white, 100).rgb(), QColor(0, 0, 0).rgb());
}

void TestLightSettings::channelValues_data()
{
    // -1 stands for text that is refused. Accepted text is one to three digits with a value up to
    // 255: "007" passes, while "0255" fails on its length although its value would fit.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("255") << "255" << 255;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("256") << "256" << -1;
    QTest::newRow("negative") << "-5" << -1;
    QTest::newRow("letters") << "abc" << -1;
    QTest::newRow("mixed") << "12a" << -1;
    // QString::toInt alone would skip the leading space and accept this, so the digits have to be
    // checked as well.
    QTest::newRow("blank") << " 1" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("too long") << "0255" << -1;
}

void TestLightSettings::channelValues()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(colorWheel::channelValue(text), value);
}

void TestLightSettings::nearestPointInTheDisc_data()
{
    // The disc holds points less than 40 from (60, 60), so on an axis its last whole pixel is 39
    // away: 99 on the right, 21 on the left and at the top. On the diagonal, 28 each way is 39.6
    // from the centre and still inside, while 29 each way is 41.0 and outside, hence (88, 88).
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("nearest");
    QTest::newRow("inside stays") << QPoint(70, 50) << QPoint(70, 50);
    QTest::newRow("39 right of the centre stays") << QPoint(99, 60) << QPoint(99, 60);
    QTest::newRow("40 right: the edge") << QPoint(100, 60) << QPoint(99, 60);
    QTest::newRow("far left: the edge") << QPoint(-50, 60) << QPoint(21, 60);
    QTest::newRow("far up: the edge") << QPoint(60, -3) << QPoint(60, 21);
    // Off to the lower right: on the line from the centre.
    QTest::newRow("diagonal") << QPoint(104, 104) << QPoint(88, 88);
}

void TestLightSettings::nearestPointInTheDisc()
{
    QFETCH(QPoint, point);
    QFETCH(QPoint, nearest);
    QCOMPARE(colorWheel::nearestInDisc(point), nearest);
    // Rounding to whole pixels must not push the result back over the edge, so it is put through
    // the disc test again.
    QVERIFY(colorWheel::isInsideDisc(colorWheel::nearestInDisc(point)));
}

void TestLightSettings::colourAtFullBrightness_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("full");
    QTest::newRow("full already") << QColor(255, 85, 0) << QColor(255, 85, 0);
    QTest::newRow("dark red") << QColor(128, 0, 0) << QColor(255, 0, 0);
    // Every channel is scaled by 255 over the largest: 100, 50, 33 times 2.55 is 255, 127.5 and
    // 84.15, rounded to 255, 128 and 84.
    QTest::newRow("in proportion, rounded") << QColor(100, 50, 33) << QColor(255, 128, 84);
    QTest::newRow("grey is white") << QColor(90, 90, 90) << QColor(255, 255, 255);
    // Black has no largest channel to scale by. It gets white, as the greys do.
    QTest::newRow("black is white") << QColor(0, 0, 0) << QColor(255, 255, 255);
}

void TestLightSettings::colourAtFullBrightness()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, full);
    QCOMPARE(colorWheel::atFullBrightness(colour), full);
}

void TestLightSettings::whereTheDiscShowsAColour()
{
    // A grey disc with a few coloured pixels; the same colours outside the
    // disc and on a pixel that is not opaque do not count.
    QImage disc(colorWheel::kSize, colorWheel::kSize, QImage::Format_ARGB32);
    // A new QImage has undefined pixels. Clearing it makes everything outside the disc
    // transparent, apart from the pixel set at (5, 5).
    disc.fill(Qt::transparent);
    for (int y = 0; y < disc.height(); ++y) {
        for (int x = 0; x < disc.width(); ++x) {
            // The grey fills the disc and so is the fallback match. For pure green it is nearer
            // than red, blue or white, and among its many equal pixels the one at the centre wins.
            if (colorWheel::isInsideDisc(QPoint(x, y)))
                disc.setPixelColor(x, y, QColor(200, 200, 200));
        }
    }
    disc.setPixelColor(5, 5, QColor(255, 0, 0));
    disc.setPixelColor(80, 60, QColor(255, 0, 0, 128));
    disc.setPixelColor(70, 50, QColor(255, 0, 0));
    // The two blues lie 20 and 25 from the centre, so the distance decides between them.
    disc.setPixelColor(40, 60, QColor(0, 0, 255));
    disc.setPixelColor(85, 60, QColor(0, 0, 255));
    disc.setPixelColor(62, 61, QColor(255, 255, 255));
    // A near white, 5 off in blue. It must lose to the true white in the search, yet pass as white
    // when discShows is asked about this point.
    disc.setPixelColor(35, 40, QColor(255, 255, 250));

    QCOMPARE(colorWheel::whereDiscShows(disc, QColor(255, 0, 0)), QPoint(70, 50));
    // At any brightness the same place.
    QCOMPARE(colorWheel::whereDiscShows(disc, QColor(40, 0, 0)), QPoint(70, 50));
    // The nearer the centre of two equal ones.
    QCOMPARE(colorWheel::whereDiscShows(disc, QColor(0, 0, 255)), QPoint(40, 60));
    // Black and white: the white pixel.
    QCOMPARE(colorWheel::whereDiscShows(disc, QColor(0, 0, 0)), QPoint(62, 61));
    // The colour asked for is raised to full brightness, but the pixels are compared as they are.
    // If they were raised too, the grey 200 would become white and the centre would win over (62,
    // 61).
    QCOMPARE(colorWheel::whereDiscShows(disc, QColor(255, 255, 255)), QPoint(62, 61));
    // No colour near: the nearest all the same (the grey, in the middle).
    QCOMPARE(colorWheel::whereDiscShows(disc, QColor(0, 255, 0)), QPoint(60, 60));

    // These checks ask about one given point and allow a small difference: 5 in one channel
    // passes, 40 does not. A point outside the disc or not opaque fails even when its colour is
    // right.
    QVERIFY(colorWheel::discShows(disc, QPoint(70, 50), QColor(128, 0, 0)));
    QVERIFY(colorWheel::discShows(disc, QPoint(35, 40), QColor(255, 255, 255)));
    QVERIFY(!colorWheel::discShows(disc, QPoint(70, 50), QColor(255, 40, 0)));
    QVERIFY(!colorWheel::discShows(disc, QPoint(80, 60), QColor(255, 0, 0)));
    QVERIFY(!colorWheel::discShows(disc, QPoint(5, 5), QColor(255, 0, 0)));
}

// ---- hardware sensing ----------------------------------------------------------------------------

void TestLightSettings::sensingLevels_data()
{
    QTest::addColumn<hardwareSensingInfoData>("record");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("level");
    // Each range is split at its middle into two levels, 1 and 2, 3 and 4, 5 and 6. The middle is
    // rounded down and belongs to the lower one: (41 + 70) / 2 is 55, so 55 is level 3 and 56 is
    // level 4.
    const hardwareSensingInfoData r = ranges(0, 40, 41, 70, 71, 100);
    // Middles 20, 55, 85. A range holds its start: a load of 0 is low.
    QTest::newRow("0 is the lowest level") << r << 0 << 1;
    QTest::newRow("20") << r << 20 << 1;
    QTest::newRow("21") << r << 21 << 2;
    QTest::newRow("40") << r << 40 << 2;
    QTest::newRow("41") << r << 41 << 3;
    QTest::newRow("55") << r << 55 << 3;
    QTest::newRow("56") << r << 56 << 4;
    QTest::newRow("71") << r << 71 << 5;
    QTest::newRow("86") << r << 86 << 6;
    QTest::newRow("100") << r << 100 << 6;
    QTest::newRow("above the ranges") << r << 101 << 0;
    // A value between or below ranges gets level 0, not the level of the nearest range.
    const hardwareSensingInfoData gaps = ranges(10, 30, 40, 60, 80, 90);
    QTest::newRow("below the first range") << gaps << 5 << 0;
    QTest::newRow("in a gap") << gaps << 35 << 0;
    QTest::newRow("start of a later range") << gaps << 80 << 5;
    // Start, middle and end are all 1, so the value counts as the lower half, level 3.
    QTest::newRow("zero-width range") << ranges(0, 0, 1, 1, 2, 2) << 1 << 3;
}

void TestLightSettings::sensingLevels()
{
    QFETCH(hardwareSensingInfoData, record);
    QFETCH(int, value);
    QFETCH(int, level);
    const hardwareSensing::Level found = hardwareSensing::levelFor(record, value);
    QCOMPARE(found.level, level);
    // Two levels share a range, and ranges count from 1: levels 1 and 2 give 1, 3 and 4 give 2, 5
    // and 6 give 3. Level 0 has no range and therefore no valid colour.
    if (level > 0)
        QCOMPARE(found.colour, hardwareSensing::rangeColour(record, (level + 1) / 2));
    else
        QVERIFY(!found.colour.isValid());
}

void TestLightSettings::rangeEdits_data()
{
    // The field travels through the table as an int and is turned back into a RangeField in the
    // test.
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    // Ranges 0-50, 51-70, 71-100.
    QTest::newRow("normal start 0") << int(hardwareSensing::NormalStart) << 0 << true;
    // A start must stay below its own end, and a range may not touch or cross its neighbour: 50 is
    // refused as normal start, 51 as normal end and 80 as orange end. The last range stops at 100.
    QTest::newRow("normal start at its end") << int(hardwareSensing::NormalStart) << 50 << false;
    QTest::newRow("normal end onto orange start") << int(hardwareSensing::NormalEnd) << 51 << false;
    QTest::newRow("normal end 49") << int(hardwareSensing::NormalEnd) << 49 << true;
    QTest::newRow("orange start onto normal end") << int(hardwareSensing::OrangeStart) << 50 << false;
    QTest::newRow("orange end 80 past red start") << int(hardwareSensing::OrangeEnd) << 80 << false;
    QTest::newRow("red start 75") << int(hardwareSensing::RedStart) << 75 << true;
    QTest::newRow("red end 100") << int(hardwareSensing::RedEnd) << 100 << true;
    QTest::newRow("red end 101") << int(hardwareSensing::RedEnd) << 101 << false;
    QTest::newRow("red end at its start") << int(hardwareSensing::RedEnd) << 71 << false;
}

void TestLightSettings::rangeEdits()
{
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    hardwareSensingInfoData r = ranges(0, 50, 51, 70, 71, 100);
    const auto which = hardwareSensing::RangeField(field);
    QCOMPARE(hardwareSensing::acceptsRangeValue(r, which, value), accepted);
    // The setter stores the value even in the rows where it was refused, so it does no checking.
    // Callers have to ask acceptsRangeValue first.
    hardwareSensing::setRangeValue(&r, which, value);
    QCOMPARE(hardwareSensing::rangeValue(r, which), value);
}

void TestLightSettings::sensorByType()
{
    // The values stand in the order of the sensor types 1 to 4. A type outside that range reads as
    // 0.
    const hardwareSensing::SensorValues v{45, 12, 60, 99};
    QCOMPARE(hardwareSensing::sensorValue(1, v), 45);
    QCOMPARE(hardwareSensing::sensorValue(2, v), 12);
    QCOMPARE(hardwareSensing::sensorValue(3, v), 60);
    QCOMPARE(hardwareSensing::sensorValue(4, v), 99);
    QCOMPARE(hardwareSensing::sensorValue(0, v), 0);
    QCOMPARE(hardwareSensing::sensorValue(5, v), 0);
}

// ---- the screen-area picker ------------------------------------------------------------------------

void TestLightSettings::screenAreaPlacement_data()
{
    // The selection's size is the reference divided by the scale, and its corner is half the space
    // left, rounded up: (480 - 275) / 2 is 102.5, so 103. In the narrow row 1800 / 8 is 225, wider
    // than the 200 shown, so the width becomes 200 - 40 = 160 and the height 160 * 400 / 1800 =
    // 35.
    QTest::addColumn<QSize>("picker");
    QTest::addColumn<QSize>("shot");
    QTest::addColumn<QSize>("reference");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<double>("scale");
    // A 1920 x 1080 screen in a 480 x 270 picker: scale 4; a keyboard
    // picture of 1100 x 380 becomes 275 x 95, centred.
    QTest::newRow("full picture") << QSize(480, 270) << QSize(1920, 1080) << QSize(1100, 380) << true
                                  << QRect(103, 88, 275, 95) << 4.0;
    // The picker is taller than the screen's shape: the picture is centred
    // with a margin above and below; the area counts from the picture.
    QTest::newRow("margins") << QSize(480, 300) << QSize(1920, 1080) << QSize(1100, 380) << true
                             << QRect(103, 88, 275, 95) << 4.0;
    // A keyboard picture wider than the shown picture: its width less 40.
    QTest::newRow("narrow picture") << QSize(200, 100) << QSize(1600, 800) << QSize(1800, 400) << true
                                    << QRect(20, 33, 160, 35) << 8.0;
    QTest::newRow("no screenshot") << QSize(480, 270) << QSize() << QSize(1100, 380) << false << QRect() << 0.0;
    QTest::newRow("picker without size") << QSize(0, 0) << QSize(1920, 1080) << QSize(1100, 380) << false << QRect()
                                         << 0.0;
    QTest::newRow("keyboard picture without size") << QSize(480, 270) << QSize(1920, 1080) << QSize(0, 0) << false
                                                   << QRect() << 0.0;
    // 3 divided by the scale of 4 is less than one pixel, so there is no selection to draw and the
    // placement is refused.
    QTest::newRow("keyboard picture too small to show") << QSize(480, 270) << QSize(1920, 1080) << QSize(3, 3)
                                                        << false << QRect() << 0.0;
}

void TestLightSettings::screenAreaPlacement()
{
    QFETCH(QSize, picker);
    QFETCH(QSize, shot);
    QFETCH(QSize, reference);
    QFETCH(bool, placed);
    QFETCH(QRect, area);
    QFETCH(double, scale);
    screenAreaSelection s;
    QCOMPARE(s.place(picker, shot, reference), placed);
    QCOMPARE(s.isPlaced(), placed);
    // The area and scale of a refused row are only fillers and are not compared.
    if (!placed)
        return;
    QCOMPARE(s.selectArea(), area);
    QCOMPARE(s.pictureScale(), scale);
    // The screen rectangle is the picture rectangle times the scale: (103, 88, 275, 95) at 4 is
    // (412, 352, 1100, 380), the size of the keyboard picture again.
    QCOMPARE(s.screenArea(), QRect(int(area.x() * scale), int(area.y() * scale), int(area.width() * scale),
                                   int(area.height() * scale)));
}

void TestLightSettings::screenAreaDragAndResize()
{
    // Two coordinate systems meet in this test. Mouse points and selection() count from the
    // picker, selectArea() and setSelectArea() from the picture, which starts 15 lower.
    screenAreaSelection s;
    QVERIFY(s.place(QSize(480, 300), QSize(1920, 1080), QSize(1100, 380)));
    // Picture 480 x 270 at y 15; selection (103, 103, 275, 95) on the picker.
    QCOMPARE(s.selection(), QRect(103, 103, 275, 95));

    // A drag past the picture's edge stops at it (the pointer then leaves
    // the selection).
    QCOMPARE(s.move(QPoint(200, 150)), Qt::OpenHandCursor);
    s.press(QPoint(200, 150));
    for (int step = 1; step <= 60; ++step)
        s.move(QPoint(200 - 5 * step, 150 - 5 * step));
    QCOMPARE(s.selection().topLeft(), QPoint(0, 15));
    QCOMPARE(s.selectArea().topLeft(), QPoint(0, 0));
    s.release();
    // The point has to lie inside the selection, now at (0, 15), for the press to begin a move and
    // not a resize.
    s.press(QPoint(100, 60));
    for (int step = 1; step <= 120; ++step)
        s.move(QPoint(100 + 5 * step, 60 + 5 * step));
    QCOMPARE(s.selection().topLeft(), QPoint(480 - 275, 300 - 15 - 95));
    s.release();
    // The picker's y of 190 less the margin of 15 is 175.
    QCOMPARE(s.selectArea(), QRect(205, 175, 275, 95));
    s.setSelectArea(100, 100, 275, 95);

    // The top-left corner dragged inwards would shrink it: ignored.
    QCOMPARE(s.move(QPoint(100, 115)), Qt::SizeFDiagCursor);
    // A press on a corner starts a resize, with the opposite corner as the fixed one.
    s.press(QPoint(100, 115));
    s.move(QPoint(130, 125));
    QCOMPARE(s.selection(), QRect(100, 115, 275, 95));
    // Outwards it grows, keeping its shape (275 / 95).
    s.move(QPoint(60, 95));
    const QRect grown = s.selection();
    // Height leads and width follows. The pointer went from y 115 to 95, so the height grows by 20
    // to 115 and the width is 332.9, cut to 332. The growth counts from the corner at 115, not
    // from the ignored position at 125.
    QCOMPARE(grown.bottomRight(), QRect(100, 115, 275, 95).bottomRight());
    QCOMPARE(grown.height(), 115);
    QCOMPARE(grown.width(), int(grown.height() * (275.0 / 95.0)));
    s.release();
    QCOMPARE(s.selectArea(), grown.translated(0, -15));
    // Not to twice its first size or more.
    QCOMPARE(s.move(QPoint(grown.right() + 1, grown.bottom() + 1)), Qt::SizeFDiagCursor);
    // QRect::right() and bottom() name the last pixel inside, so the corner itself is one further
    // on.
    s.press(QPoint(grown.right() + 1, grown.bottom() + 1));
    s.move(QPoint(grown.right() + 400, grown.bottom() + 200));
    // A height of 115 + 200 is beyond 2 * 95 = 190. The step is dropped as a whole; the selection
    // is not stretched to the limit.
    QCOMPARE(s.selection(), grown);
    s.release();
    QCOMPARE(s.move(QPoint(5, 5)), Qt::ArrowCursor);
}

// The keyboard moves and sizes the selection as a drag by as much does,
// within the same limits.
void TestLightSettings::screenAreaFromTheKeyboard()
{
    screenAreaSelection s;
    s.moveBy(5, 5); // nothing placed: nothing happens
    QVERIFY(s.selection().isNull());
    QVERIFY(s.place(QSize(480, 300), QSize(1920, 1080), QSize(1100, 380)));
    QCOMPARE(s.selection(), QRect(103, 103, 275, 95));
    s.moveBy(2, -2);
    QCOMPARE(s.selection(), QRect(105, 101, 275, 95));
    QCOMPARE(s.selectArea(), QRect(105, 86, 275, 95));
    // A keyboard step is complete in itself and leaves no press behind that would need a release.
    QVERIFY(!s.isPressed());
    // Stops at the picture's edge.
    for (int i = 0; i < 100; ++i)
        s.moveBy(-2, -2);
    // 100 steps of 2 are more than the 105 and 86 that were left, so both directions end at the
    // edge.
    QCOMPARE(s.selectArea().topLeft(), QPoint(0, 0));
    // Grows keeping its shape; shrinks back, but never below its first size
    // nor to twice it.
    s.resizeBy(4);
    QCOMPARE(s.selection().height(), 99);
    QCOMPARE(s.selection().width(), int(99 * (275.0 / 95.0)));
    // Resizing from the keyboard keeps the top-left corner in place.
    QCOMPARE(s.selectArea(), QRect(0, 0, s.selection().width(), 99));
    s.resizeBy(-2);
    QCOMPARE(s.selection().height(), 97);
    // The lower limit is exclusive like the upper one: this step would reach 95, the first height,
    // and is refused, so 97 stays.
    s.resizeBy(-2);
    QCOMPARE(s.selection().height(), 97);
    for (int i = 0; i < 100; ++i)
        s.resizeBy(2);
    // At this shape the picture's width of 480 allows a height of about 165, so the edge of the
    // picture stops the growth before the limit of 190 does.
    QVERIFY(s.selection().height() < 2 * 95);
    QVERIFY(QRect(0, 15, 480, 270).contains(s.selection()));
    // Not while the mouse holds it.
    const QRect held = s.selection();
    // From the press to the release the mouse owns the selection. A keyboard step in between would
    // shift it away from the point where it was grabbed.
    s.press(held.center());
    s.moveBy(2, 2);
    QCOMPARE(s.selection(), held);
    s.release();
}

// Supplies main() for the class. The moc include after it is needed because a Q_OBJECT class
// defined in a .cpp file has its meta-object code compiled into the same file, after the class.
TAVRIN_TEST_GUILESS_MAIN(TestLightSettings)
#include "tst_lightsettings.moc"
