// The SDK's effect engine at known steps: what each effect puts into the
// cells, that the moving effects move the way their direction says, that
// key presses start the interactive effects where they happened, and that
// a time source with a given seed gives the same frames every run.

#include "TestSupport.h"

#include "drovikSdkLight.h"

#include <QVector>

namespace light = drovik::light;

namespace {

// Drives the light effect engine through its exported functions and checks the cells it hands back
// against worked-out values. A step function delivers a frame by calling a plain callback with the
// frame's first cell; keepFrame() or keepSideFrame() copies it into this shared vector, and the
// helpers and tests read it from there. A test sets a colour record, sends key presses where the
// effect needs them, then steps. init() puts the clock, the seed and the effects back before every
// test and data row, because the engine keeps them between calls.
QVector<lightCellInfo> g_frame;

void keepFrame(const lightCellInfo *first)
{
    // The callback gets a bare pointer with no length and no user argument, so the size comes from
    // the SDK's constant and the copy has to go into a global.
    g_frame = QVector<lightCellInfo>(first, first + DROVIK_LIGHT_KEY_CELLS);
}

void keepSideFrame(const lightCellInfo *first)
{
    g_frame = QVector<lightCellInfo>(first, first + DROVIK_LIGHT_SIDE_CELLS);
}

colorInfoData record(int mode, int full = 0, int direction = 0)
{
    // The braces set the fields not named below to zero. No channel value occurs twice in the two
    // colours, so a swapped channel or the wrong colour shows in a comparison.
    colorInfoData d{};
    d.modeCode = mode;
    d.brightness = 5;
    d.speed = 3;
    d.color1R = 10, d.color1G = 20, d.color1B = 30;
    d.color2R = 200, d.color2G = 100, d.color2B = 0;
    d.direction = direction;
    d.fullColor = full;
    return d;
}

// Steps the keyboard effect `steps` times and keeps the last frame.
const QVector<lightCellInfo> &stepKeys(int steps)
{
    // Steps count from 0, so after a reset 31 calls end on step 30. A later call goes on from
    // there: stepKeys(1) and then stepKeys(8) end on step 8.
    for (int i = 0; i < steps; ++i)
        CDrovikHid_keyboardLightColorRuning(&keepFrame);
    // This refers to g_frame itself. The next step replaces what it shows, so a test that compares
    // two frames must copy the first.
    return g_frame;
}

const lightCellInfo &cellAt(const QVector<lightCellInfo> &frame, int row, int column)
{
    return frame.at(row * DROVIK_LIGHT_COLUMNS + column);
}

int litCells(const QVector<lightCellInfo> &frame)
{
    int n = 0;
    // value[6] alone decides. A cell can carry a colour and still count as dark, as in the first
    // step of the breath effect: 10, 20, 30 with a value[6] of 0.
    for (const lightCellInfo &cell : frame)
        n += cell.value[6] > 0 ? 1 : 0;
    return n;
}

} // namespace

class TestLightEffects : public QObject
{
    Q_OBJECT

private:
    // The engine is given the address of this member, so tests assign a new source to it in place.
    // The clock stands still until a test moves it.
    light::ManualTimeSource m_time{1000000, 7};

private slots:
    void init()
    {
        m_time = light::ManualTimeSource(1000000, 7);
        light::setTimeSource(&m_time);
        light::resetEffects();
    }
    // The engine has to let go of m_time before this object is destroyed, or it would hold a
    // dangling pointer.
    void cleanupTestCase() { light::setTimeSource(nullptr); }

    void cellAtFixedStep_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("full");
        QTest::addColumn<int>("steps");     // frames taken; the last is step steps - 1
        QTest::addColumn<QPoint>("press");  // (column, row) pressed before the first step; (-1, -1) none
        QTest::addColumn<QPoint>("place");  // (column, row) looked at
        QTest::addColumn<QList<int>>("rgbWStage");

        const QPoint none(-1, -1);
        QTest::newRow("static c1") << 0 << 0 << 5 << none << QPoint(7, 3) << QList<int>{10, 20, 30, 255, 0};
        // With full colour the hue runs over the columns: column 0 has hue 0, red, and column 11
        // of 22 has 11 * 360 / 22 = 180, cyan.
        QTest::newRow("static full column 0") << 0 << 1 << 1 << none << QPoint(0, 2) << QList<int>{255, 0, 0, 255, 0};
        QTest::newRow("static full column 11") << 0 << 1 << 1 << none << QPoint(11, 2) << QList<int>{0, 255, 255, 255, 0};
        QTest::newRow("breath starts dark") << 1 << 0 << 1 << none << QPoint(3, 3) << QList<int>{10, 20, 30, 0, 0};
        QTest::newRow("breath quarter") << 1 << 0 << 31 << none << QPoint(3, 3) << QList<int>{10, 20, 30, 127, 0};
        QTest::newRow("breath top") << 1 << 0 << 61 << none << QPoint(3, 3) << QList<int>{10, 20, 30, 255, 0};
        QTest::newRow("neon at c1") << 3 << 0 << 1 << none << QPoint(5, 1) << QList<int>{10, 20, 30, 255, 0};
        // Colour 1 stays in the first three values; the change to colour 2 shows in value[6],
        // which goes from 255 at step 0 to 0 at step 90.
        QTest::newRow("neon at c2") << 3 << 0 << 91 << none << QPoint(5, 1) << QList<int>{10, 20, 30, 0, 0};
        QTest::newRow("wave full column 15") << 2 << 1 << 1 << none << QPoint(15, 0) << QList<int>{0, 0, 255, 255, 0};
        QTest::newRow("snake head") << 5 << 0 << 3 << none << QPoint(1, 0) << QList<int>{10, 20, 30, 255, 1};
        QTest::newRow("snake body") << 5 << 0 << 3 << none << QPoint(0, 0) << QList<int>{10, 20, 30, 240, 1};
        // The head is on place 1 at step 2 and on place 22 at step 44, one place every two steps.
        // Places 0 to 21 fill row 0, and place 22 is the right end of row 1, because the path
        // turns back there instead of starting again at column 0.
        QTest::newRow("snake turns on row 1") << 5 << 0 << 45 << none << QPoint(21, 1) << QList<int>{10, 20, 30, 255, 1};
        QTest::newRow("reactive pressed key") << 6 << 0 << 1 << QPoint(5, 2) << QPoint(5, 2) << QList<int>{10, 20, 30, 255, 1};
        QTest::newRow("reactive other key") << 6 << 0 << 1 << QPoint(5, 2) << QPoint(6, 2) << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("reactive fades") << 6 << 0 << 46 << QPoint(5, 2) << QPoint(5, 2) << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("ripple ring at age 10") << 8 << 0 << 11 << QPoint(10, 2) << QPoint(14, 2) << QList<int>{10, 20, 30, 204, 2};
        // At age 10 the ring is four columns out and the pressed key is dark again, which tells a
        // ring from a filled disc.
        QTest::newRow("ripple centre left behind") << 8 << 0 << 11 << QPoint(10, 2) << QPoint(10, 2) << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("cross arm at age 4") << 11 << 0 << 5 << QPoint(10, 3) << QPoint(12, 3) << QList<int>{10, 20, 30, 231, 1};
        QTest::newRow("cross column arm") << 11 << 0 << 5 << QPoint(10, 3) << QPoint(10, 5) << QList<int>{10, 20, 30, 231, 1};
        QTest::newRow("cross not diagonal") << 11 << 0 << 5 << QPoint(10, 3) << QPoint(12, 5) << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("fireworks diagonal spark") << 16 << 0 << 11 << QPoint(10, 3) << QPoint(13, 0) << QList<int>{10, 20, 30, 71, 3};
        // Two columns right and three rows up is neither straight nor diagonal; the lit spark in
        // the row above is three and three.
        QTest::newRow("fireworks off the rays") << 16 << 0 << 11 << QPoint(10, 3) << QPoint(12, 0) << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("dpi shows c1") << 13 << 0 << 2 << none << QPoint(4, 4) << QList<int>{10, 20, 30, 255, 0};
    }

    void cellAtFixedStep()
    {
        QFETCH(int, mode);
        QFETCH(int, full);
        QFETCH(int, steps);
        QFETCH(QPoint, press);
        QFETCH(QPoint, place);
        QFETCH(QList<int>, rgbWStage);
        CDrovikHid_SetKeyboardColorInfoDataStu(record(mode, full), 104, "KBM002HERGB", true);
        // QPoint holds (column, row) but the SDK takes the row first, hence y before x.
        if (press.x() >= 0)
            CDrovikHid_keyClickedSendXY(press.y(), press.x());
        const lightCellInfo &cell = cellAt(stepKeys(steps), place.y(), place.x());
        const QList<int> got{cell.value[0], cell.value[1], cell.value[2], cell.value[6], cell.value[8]};
        QCOMPARE(got, rgbWStage);
    }

    // The pattern one step-group later is the same pattern moved by one
    // place in the effect's direction: phase 16 x - 6 s repeats when x
    // grows by 3 keys (columns) or 1 row (rows count 3) and s by 8.
    void waveMovesItsWay_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("rowShift");
        QTest::addColumn<int>("columnShift");
        QTest::newRow("right") << 0 << 0 << 3;
        QTest::newRow("left") << 1 << 0 << -3;
        QTest::newRow("up") << 2 << -1 << 0;
        QTest::newRow("down") << 3 << 1 << 0;
    }

    void waveMovesItsWay()
    {
        QFETCH(int, direction);
        QFETCH(int, rowShift);
        QFETCH(int, columnShift);
        CDrovikHid_SetKeyboardColorInfoDataStu(record(2, 0, direction), 104, "KBM002HERGB", false);
        // This has to be a copy, taken at step 0. Eight more steps move the phase by 6 * 8 = 48
        // degrees, as much as three columns of 16, so for "right" cell (0, 3) then shows what (0,
        // 0) showed.
        const QVector<lightCellInfo> before = stepKeys(1);
        const QVector<lightCellInfo> after = stepKeys(8);
        int compared = 0;
        for (int r = 0; r < DROVIK_LIGHT_ROWS; ++r) {
            for (int c = 0; c < DROVIK_LIGHT_COLUMNS; ++c) {
                const int r2 = r + rowShift, c2 = c + columnShift;
                // Cells pushed over the edge have no partner. A shift of three columns leaves 6 *
                // 19 = 114 pairs, one of a row leaves 5 * 22 = 110.
                if (r2 < 0 || r2 >= DROVIK_LIGHT_ROWS || c2 < 0 || c2 >= DROVIK_LIGHT_COLUMNS)
                    continue;
                QCOMPARE(cellAt(after, r2, c2).value[6], cellAt(before, r, c).value[6]);
                ++compared;
            }
        }
        QVERIFY(compared > 50);
        // and it does move: the frame is not the same as before
        QVERIFY(memcmp(before.constData(), after.constData(), sizeof(lightCellInfo) * before.size()) != 0);
    }

    // The radar beam turns clockwise (anticlockwise for direction 7) and
    // leaves a tail behind it.
    void radarTurns_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("litPlace");
        QTest::addColumn<QPoint>("darkPlace");
        QTest::newRow("clockwise: the right side lights first") << 6 << QPoint(21, 2) << QPoint(0, 2);
        QTest::newRow("anticlockwise: the left side") << 7 << QPoint(0, 2) << QPoint(21, 2);
    }

    void radarTurns()
    {
        QFETCH(int, direction);
        QFETCH(QPoint, litPlace);
        QFETCH(QPoint, darkPlace);
        CDrovikHid_SetKeyboardColorInfoDataStu(record(4, 0, direction), 104, "KBM002HERGB", false);
        const QVector<lightCellInfo> &frame = stepKeys(31); // the beam at 120 degrees from up
        // Step 30 at 4 degrees a step is 120. Clockwise, the beam has just passed the right side
        // at about 90, which still glows in its tail, and has yet to reach the left side at about
        // 270. Direction 7 mirrors this.
        QVERIFY(cellAt(frame, litPlace.y(), litPlace.x()).value[6] > 150);
        QCOMPARE(cellAt(frame, darkPlace.y(), darkPlace.x()).value[6], 0);
    }

    void speedRespondCountsPressesInTheLastSecond()
    {
        CDrovikHid_SetKeyboardColorInfoDataStu(record(12), 104, "KBM002HERGB", false);
        // All three presses get the same clock time, so they leave the one-second window together.
        for (int i = 0; i < 3; ++i)
            CDrovikHid_keyClickedSendXY(2, 2);
        QVector<lightCellInfo> frame = stepKeys(1);
        // three presses: level 2, the two bottom rows lit, the level in column 0
        QCOMPARE(cellAt(frame, 5, 0).value[9], 2);
        QCOMPARE(cellAt(frame, 4, 7).value[6], 255);
        QCOMPARE(cellAt(frame, 3, 7).value[6], 0);
        QCOMPARE(CDrovikHid_lightColorMix(5, 3).r, 10);
        m_time.advanceMs(999);
        // At 999 ms the presses still count and at exactly 1000 ms they do not, so the window
        // excludes its far end.
        QCOMPARE(cellAt(stepKeys(1), 5, 0).value[9], 2);
        m_time.advanceMs(1);
        frame = stepKeys(1);
        QCOMPARE(litCells(frame), 0);
        QCOMPARE(cellAt(frame, 5, 0).value[9], 0);
    }

    void hardwareSensingShowsItsLevel()
    {
        colorInfoData d = record(102);
        CDrovikHid_SetKeyboardColorInfoDataStu(d, 104, "KBM002HERGB", false);
        CDrovikHid_HardwareSensingStatus(4);
        d.color1R = 250, d.color1G = 0, d.color1B = 0;
        // The set-up call is not repeated: the next frame must take the new red, 250 instead of
        // 10, and keep the level 4 set before.
        CDrovikHid_SetKeyboardColorInfoDataStuHaveChanged(d);
        const QVector<lightCellInfo> &frame = stepKeys(1);
        QCOMPARE(litCells(frame), DROVIK_LIGHT_KEY_CELLS);
        QCOMPARE(cellAt(frame, 0, 0).value[9], 4);
        QCOMPARE(CDrovikHid_lightColorMix(3, 9).r, 250);
        CDrovikHid_HardwareSensingStatus(9); // outside 1..6: the top level
        QCOMPARE(cellAt(stepKeys(1), 5, 0).value[9], 6);
    }

    void autoRippleStartsOnItsOwn()
    {
        CDrovikHid_SetKeyboardColorInfoDataStu(record(14, 1), 104, "KBM002HERGB", false);
        // value[10] is 1 in a frame that starts a ripple: at step 0, not at step 1, and again at
        // step 40, after 1 + 1 + 8 + 31 = 41 frames. The place comes from the seeded source, so
        // ranges are checked and not a fixed cell.
        QCOMPARE(cellAt(stepKeys(1), 0, 0).value[10], 1);
        const lightAutoRippleConfig config = CDrovikHid_GetCurrentAutoRippleLightConfig();
        QVERIFY(config.value[0] >= 0 && config.value[0] < DROVIK_LIGHT_ROWS);
        QVERIFY(config.value[1] >= 0 && config.value[1] < DROVIK_LIGHT_COLUMNS);
        QVERIFY(config.value[2] + config.value[3] + config.value[4] > 0);
        QCOMPARE(cellAt(stepKeys(1), 0, 0).value[10], 0);
        QVERIFY(litCells(stepKeys(8)) > 0);
        QCOMPARE(cellAt(stepKeys(31), 0, 0).value[10], 1); // step 40
    }

    void rippleColourIsTheLastPress()
    {
        CDrovikHid_SetKeyboardColorInfoDataStu(record(8, 1), 104, "KBM002HERGB", false);
        CDrovikHid_keyClickedSendXY(1, 1);
        const lightColorRGB colour = CDrovikHid_GetCurrentRippleLightColor();
        QVERIFY(colour.r + colour.g + colour.b > 0);
        // a press outside the grid starts nothing
        CDrovikHid_keyClickedSendXY(6, 0);
        CDrovikHid_keyClickedSendXY(0, -1);
        // Rows go from 0 to 5, so row 6 is refused like column -1 and the last colour stays.
        QCOMPARE(CDrovikHid_GetCurrentRippleLightColor().r, colour.r);
        QCOMPARE(CDrovikHid_lightColorMix(6, 0).r, 0);
    }

    // Every key effect the page offers lights something within a few
    // seconds of steps (the interactive ones after a press).
    void everyKeyEffectLights_data()
    {
        QTest::addColumn<int>("mode");
        for (int mode : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 102})
            QTest::newRow(qPrintable(QString::number(mode))) << mode;
    }

    void everyKeyEffectLights()
    {
        QFETCH(int, mode);
        for (int full : {0, 1}) {
            // init() runs once for a data row, but this loop makes two runs in it, so the second
            // needs its own reset.
            light::resetEffects();
            CDrovikHid_SetKeyboardColorInfoDataStu(record(mode, full, 4), 104, "KBM002HERGB", false);
            int most = 0;
            for (int step = 0; step < 200; ++step) {
                // The first press comes before step 0. The clock does not move in this test, so
                // presses that are counted by time do not run out.
                if (step % 20 == 0)
                    CDrovikHid_keyClickedSendXY(2, 8);
                most = qMax(most, litCells(stepKeys(1)));
            }
            QVERIFY2(most > 0, qPrintable(QStringLiteral("full colour %1").arg(full)));
        }
    }

    // The same seed and the same clock give the same frames.
    void framesAreDeterministic()
    {
        auto run = [this] {
            m_time = light::ManualTimeSource(5000, 99);
            // Both runs start from the same clock, seed and cleared effects. The modes then follow
            // each other without a reset, so what one leaves to the next must match too.
            light::resetEffects();
            QVector<lightCellInfo> all;
            for (int mode : {9, 14, 16, 12}) {
                CDrovikHid_SetKeyboardColorInfoDataStu(record(mode, 1), 104, "KBM002HERGB", false);
                for (int step = 0; step < 60; ++step) {
                    if (step % 7 == 0)
                        CDrovikHid_keyClickedSendXY(step % 6, step % 22);
                    m_time.advanceMs(12);
                    all += stepKeys(1);
                }
            }
            return all;
        };
        const QVector<lightCellInfo> first = run();
        const QVector<lightCellInfo> second = run();
        QCOMPARE(first.size(), second.size());
        QVERIFY(memcmp(first.constData(), second.constData(), sizeof(lightCellInfo) * first.size()) == 0);
    }

    void sideEffects_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("full");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("led");
        QTest::addColumn<QList<int>>("rgbWStage");
        QTest::newRow("static") << 0 << 0 << 1 << 3 << QList<int>{10, 20, 30, 255, 0};
        QTest::newRow("static full, LED 0") << 0 << 1 << 1 << 0 << QList<int>{255, 0, 0, 255, 0};
        QTest::newRow("breath starts dark") << 1 << 0 << 1 << 2 << QList<int>{10, 20, 30, 0, 0};
        QTest::newRow("collision: left pulse") << 3 << 1 << 1 << 0 << QList<int>{255, 0, 0, 255, 5};
        // The right pulse has its colour in the cell's second triple, values 3 to 5, so the first
        // triple and value[6] are 0 and stage 5 marks the pulse here. Without full colour it is
        // drawn in colour 1 at 255.
        QTest::newRow("collision: right pulse") << 3 << 1 << 1 << 32 << QList<int>{0, 0, 0, 0, 5};
        QTest::newRow("collision: between") << 3 << 1 << 1 << 16 << QList<int>{255, 0, 0, 0, 0};
        QTest::newRow("collision without full colour") << 3 << 0 << 1 << 32 << QList<int>{10, 20, 30, 255, 5};
        QTest::newRow("close") << 5 << 0 << 3 << 4 << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("a missing LED stays dark") << 0 << 0 << 1 << 10 << QList<int>{0, 0, 0, 0, 0};
    }

    void sideEffects()
    {
        QFETCH(int, mode);
        QFETCH(int, full);
        QFETCH(int, steps);
        QFETCH(int, led);
        QFETCH(QList<int>, rgbWStage);
        std::list<int> valid(33, 1);
        *std::next(valid.begin(), 10) = 0; // LED 10 is not fitted
        // The strip has 33 LEDs, 0 to 32, but the frame holds more cells, so cell 40 can be read
        // and must be dark.
        CDrovikHid_SetSideColorInfoDataStu(record(mode, full), 33, valid);
        for (int i = 0; i < steps; ++i)
            CDrovikHid_sideLightColorRuning(&keepSideFrame);
        const lightCellInfo &cell = g_frame.at(led);
        QCOMPARE((QList<int>{cell.value[0], cell.value[1], cell.value[2], cell.value[6], cell.value[8]}), rgbWStage);
        // nothing beyond the strip
        QCOMPARE(g_frame.at(40).value[6], 0);
    }

    void collisionStateFollowsThePulses()
    {
        CDrovikHid_SetSideColorInfoDataStu(record(3, 1), 33, std::list<int>(33, 1));
        for (int i = 0; i < 11; ++i)
            CDrovikHid_sideLightColorRuning(&keepSideFrame);
        const lightSideCollisionConfig config = CDrovikHid_GetSideCollisionLightRuningConfig();
        // step 10: each pulse five LEDs in from its end
        QCOMPARE(int(config.value[0]), 5);
        // Half an LED a step: at step 10 the left pulse is at 0 + 5 and the right one at 32 - 5 =
        // 27.
        QCOMPARE(int(config.value[1]), 27);
        QCOMPARE(int(config.value[3]), 33);
        QCOMPARE(g_frame.at(5).value[6], 255);
        QCOMPARE(g_frame.at(27).value[3], 0);   // right colour: hue 180 = (0, 255, 255)
        QCOMPARE(g_frame.at(27).value[4], 255);
    }

    void nullCallbackIsRefused()
    {
        QCOMPARE(CDrovikHid_keyboardLightColorRuning(nullptr), -1);
        QCOMPARE(CDrovikHid_sideLightColorRuning(nullptr), -1);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestLightEffects)
#include "tst_lighteffects.moc"
