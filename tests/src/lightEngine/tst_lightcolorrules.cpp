// The colour rules: one cell of a frame, the record's colours, the
// full-colour switch and the brightness give the colour that is painted and
// streamed.

#include "TestSupport.h"

#include "lightEngine/lightColorRules.h"

#include <QVector>

namespace {

// Feeds hand-built cells and records to the key rules, the side rules and the dimming, and
// compares the resulting channels with fixed numbers. The cell and working helpers build the two
// inputs, a rule call fills a vector of colours, and rgba turns a colour into plain numbers for
// the comparison. The shared state is g_mix: fixedMix hands it to the key rules as their colour
// callback, so a result of 7, 8, 9 shows that the colour came from the callback and not from the
// cell or the record.
lightColorRGB g_mix{0, 0, 0};

// Ignores both arguments, so that every key gets the same mixed colour and a row can state one
// expected value for the whole board.
lightColorRGB fixedMix(int, int)
{
    return g_mix;
}

// Fills the slots the rules read: 0 to 2 hold the cell's colour, 6 its intensity W and 8 its
// stage. The second colour in slots 3 to 5 and the level in slot 9 stay at zero until a test sets
// them on the returned cell.
lightCellInfo cell(int r, int g, int b, int w, int stage = 0)
{
    lightCellInfo c{};
    c.value[0] = r, c.value[1] = g, c.value[2] = b;
    c.value[6] = w;
    c.value[8] = stage;
    return c;
}

// Builds the record through fromColorInfo, as raw data, so the conversion is exercised too. The
// default brightness 5 is the top level for a brightness count of 4, where the darkening factor is
// 100; that is why the key rule rows can expect undarkened colours.
lightWorkingInfo working(int mode, bool full, QColor c1, QColor c2, int brightness = 5)
{
    colorInfoData d{};
    d.modeCode = mode;
    d.brightness = brightness;
    d.speed = 1;
    d.color1R = c1.red(), d.color1G = c1.green(), d.color1B = c1.blue();
    d.color2R = c2.red(), d.color2G = c2.green(), d.color2B = c2.blue();
    d.fullColor = full ? 1 : 0;
    return lightWorkingInfo::fromColorInfo(d);
}

// Compares 8-bit channels instead of QColor objects, because QColor's equality also looks at the
// colour spec: an HSV colour and an RGB colour that paint the same would count as different.
QList<int> rgba(const QColor &c)
{
    return {c.red(), c.green(), c.blue(), c.alpha()};
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data fills a table
// first, and the slot of the same name then runs once for each row, fetching the columns by name,
// so names and types must agree between the two.
class TestLightColorRules : public QObject
{
    Q_OBJECT

private slots:
    void blendEdges()
    {
        // The results fit a first weight of w/256 and a second of (255 - w)/256, rounded down.
        // Full weight therefore loses one step: 255 * 255 / 256 gives 254. In the last case 200 *
        // 128 + 100 * 127 = 38300, and 38300 / 256 gives 149, not the 150 of an even mix.
        QCOMPARE(lightColorRules::blend(255, 0, 255), 254);
        QCOMPARE(lightColorRules::blend(255, 0, 0), 0);
        QCOMPARE(lightColorRules::blend(200, 100, 128), 149);
    }

    // Each row gives the cell as red, green, blue, W and stage, and expects red, green, blue and
    // alpha. An alpha of 180 is the fixed one; other values come from W, capped at 200 in the rows
    // where colour 2 is black, or are 0 for a key that is not lit.
    void keyRule_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QColor>("c1");
        QTest::addColumn<QColor>("c2");
        QTest::addColumn<QList<int>>("cellRgbWStage");
        QTest::addColumn<QList<int>>("expected");

        const QColor black(0, 0, 0), red(200, 0, 0), blue(0, 0, 100), grey(10, 20, 30);
        g_mix = {7, 8, 9};
        // W is 0 here and alpha is still 180, so the static effect takes no notice of W. The next
        // row has W at 255 and a black colour 1, which alone brings alpha to 0 while the cell's
        // colour stays.
        QTest::newRow("static") << 0 << false << grey << black << QList<int>{100, 150, 200, 0, 0} << QList<int>{100, 150, 200, 180};
        QTest::newRow("static, colour 1 black") << 0 << false << black << grey << QList<int>{100, 150, 200, 255, 0} << QList<int>{100, 150, 200, 0};
        QTest::newRow("breath") << 1 << false << grey << black << QList<int>{200, 100, 50, 128, 0} << QList<int>{100, 50, 25, 128};
        QTest::newRow("breath dark, colour 1 black") << 1 << false << black << black << QList<int>{0, 0, 0, 128, 0} << QList<int>{0, 0, 0, 0};
        // The cap touches alpha only: the colour is still blended with the full W, 255 * 255 / 256
        // = 254, while alpha stops at 200. Compare the twinkle row with colour 2 black, where the
        // capped W is also the blend weight.
        QTest::newRow("breath full intensity caps at 200") << 1 << false << grey << black << QList<int>{255, 0, 0, 255, 0} << QList<int>{254, 0, 0, 200};
        QTest::newRow("wave full") << 2 << true << black << black << QList<int>{1, 2, 3, 9, 0} << QList<int>{1, 2, 3, 180};
        // The cell is black, so the colour can only come from the record: red 200 * 128 / 256 =
        // 100 and blue 100 * 127 / 256 = 49. With full colour on, as in the row before, the cell's
        // own colour is used unblended.
        QTest::newRow("wave between the colours") << 2 << false << red << blue << QList<int>{0, 0, 0, 128, 0} << QList<int>{100, 0, 49, 180};
        QTest::newRow("wave, colour 1 black") << 2 << false << black << blue << QList<int>{0, 0, 0, 255, 0} << QList<int>{0, 0, 0, 200};
        QTest::newRow("neon over colour 2") << 3 << false << red << blue << QList<int>{200, 0, 0, 128, 0} << QList<int>{100, 0, 49, 180};
        // Colour 1 is black but alpha is 180, so colour 2 is the one that decides. Its share is
        // what W leaves over: 100 * (255 - 100) / 256 = 60.
        QTest::newRow("radar tests colour 2") << 4 << false << black << blue << QList<int>{0, 0, 0, 100, 0} << QList<int>{0, 0, 60, 180};
        // Stage 5 gives the fixed alpha 180 although W is 0. The next two rows show that stages 10
        // and 0 do not count as in a stage: there alpha is W, 50 as it is and 250 cut to 200.
        QTest::newRow("snake full, in a stage") << 5 << true << grey << black << QList<int>{0, 0, 0, 0, 5} << QList<int>{7, 8, 9, 180};
        QTest::newRow("snake full, stage 10") << 5 << true << grey << black << QList<int>{0, 0, 0, 50, 10} << QList<int>{7, 8, 9, 50};
        QTest::newRow("snake full, stage 0") << 5 << true << grey << black << QList<int>{0, 0, 0, 250, 0} << QList<int>{7, 8, 9, 200};
        QTest::newRow("reactive: a stage needs full colour") << 6 << false << grey << black << QList<int>{0, 0, 0, 30, 5} << QList<int>{7, 8, 9, 30};
        QTest::newRow("fireworks full, in a stage") << 16 << true << grey << black << QList<int>{0, 0, 0, 30, 1} << QList<int>{7, 8, 9, 180};
        QTest::newRow("ripple, colour 2 set") << 8 << false << grey << blue << QList<int>{0, 0, 0, 0, 0} << QList<int>{7, 8, 9, 180};
        // W is cut to 200 before the blend, so each channel is 255 * 200 / 256 = 199 and alpha is
        // the same 200. With colour 2 set, the next row blends over it and uses the fixed alpha.
        QTest::newRow("twinkle, colour 2 black") << 9 << false << grey << black << QList<int>{255, 255, 255, 255, 0} << QList<int>{199, 199, 199, 200};
        QTest::newRow("twinkle over colour 2") << 9 << false << grey << blue << QList<int>{200, 0, 0, 128, 0} << QList<int>{100, 0, 49, 180};
        // Both record colours are black in this row and the next, so only the cell's own colour
        // decides: a single step of red is enough to raise alpha from 0 to 180.
        QTest::newRow("custom, black key") << 10 << false << black << black << QList<int>{0, 0, 0, 255, 0} << QList<int>{0, 0, 0, 0};
        QTest::newRow("custom, lit key") << 10 << false << black << black << QList<int>{1, 0, 0, 255, 0} << QList<int>{1, 0, 0, 180};
        QTest::newRow("auto ripple") << 14 << true << grey << black << QList<int>{0, 0, 0, 0, 3} << QList<int>{7, 8, 9, 0};
        QTest::newRow("hardware sensing") << 102 << false << grey << blue << QList<int>{0, 0, 0, 0, 0} << QList<int>{7, 8, 9, 180};
    }

    void keyRule()
    {
        QFETCH(int, mode);
        QFETCH(bool, full);
        QFETCH(QColor, c1);
        QFETCH(QColor, c2);
        QFETCH(QList<int>, cellRgbWStage);
        QFETCH(QList<int>, expected);
        g_mix = {7, 8, 9};
        const lightCellInfo one =
            cell(cellRgbWStage[0], cellRgbWStage[1], cellRgbWStage[2], cellRgbWStage[3], cellRgbWStage[4]);
        // Every cell is the same, so the first key and key 131 must come out alike; checking both
        // shows that the rule runs across the board and not just over its start.
        QVector<lightCellInfo> cells(DROVIK_LIGHT_KEY_CELLS, one);
        QVector<QColor> colors(DROVIK_LIGHT_KEY_CELLS);
        QMap<int, int> levels;
        QVERIFY(lightColorRules::applyKeyRule(mode, cells.constData(), working(mode, full, c1, c2),
                                              lightDimming::forBrightnessCount(4), &fixedMix, colors.data(), &levels));
        QCOMPARE(rgba(colors.at(0)), expected);
        QCOMPARE(rgba(colors.at(131)), expected);
    }

    // A mode without a key rule must return false and write nothing. The colours start at 5, 6, 7,
    // which differs from both the cells and the mix, so a stray write to the first key would show.
    void codesWithoutKeyRuleLeaveTheColours()
    {
        QVector<lightCellInfo> cells(DROVIK_LIGHT_KEY_CELLS, cell(1, 2, 3, 255));
        QVector<QColor> colors(DROVIK_LIGHT_KEY_CELLS, QColor(5, 6, 7));
        for (int mode : {13, 100, 101, 17, -1}) {
            QVERIFY(!lightColorRules::applyKeyRule(mode, cells.constData(), working(mode, false, Qt::white, Qt::black),
                                                   lightDimming::forBrightnessCount(4), &fixedMix, colors.data(),
                                                   nullptr));
            QCOMPARE(colors.at(0), QColor(5, 6, 7));
        }
    }

    // The factor is (level - 1) * step + 100. With count 4 the step is 40, so brightness 3 has
    // level 3 and gives 2 * 40 + 100 = 180. With count 0 the step is 160, so brightness 1 has
    // level 2 and gives 260.
    void brightnessDarkens_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("factor");
        QTest::newRow("count 4, top") << 4 << 5 << 100;
        QTest::newRow("count 4, lowest") << 4 << 1 << 260;
        QTest::newRow("count 4, middle") << 4 << 3 << 180;
        QTest::newRow("count 0 is 1: top") << 0 << 2 << 100;
        QTest::newRow("count 0 is 1: lowest") << 0 << 1 << 260;
        QTest::newRow("above the table: as the top") << 4 << 9 << 100;
        QTest::newRow("below the table: as the lowest") << 4 << 0 << 260;
    }

    void brightnessDarkens()
    {
        QFETCH(int, count);
        QFETCH(int, brightness);
        QFETCH(int, factor);
        QVector<lightCellInfo> cells(DROVIK_LIGHT_KEY_CELLS, cell(200, 100, 50, 255));
        QVector<QColor> colors(DROVIK_LIGHT_KEY_CELLS);
        lightColorRules::applyKeyRule(0, cells.constData(), working(0, false, Qt::white, Qt::black, brightness),
                                      lightDimming::forBrightnessCount(count), &fixedMix, colors.data(), nullptr);
        QColor expected(200, 100, 50, 180);
        // darker works through HSV and back, which may round a channel, so at factor 100 the
        // expected colour is left as it is instead of being passed through darker.
        if (factor != 100)
            expected = expected.darker(factor);
        QCOMPARE(rgba(colors.at(40)), rgba(expected));
        QCOMPARE(colors.at(40).alpha(), 180);
    }

    // Levels run against brightness: level = count + 2 - brightness, so brightness 1 of count 4
    // has level 5. The step is 160 divided by the count, which keeps the lowest brightness at
    // factor 260 for both counts. A count of 0 is handled as 1.
    void dimmingTable()
    {
        const lightDimming four = lightDimming::forBrightnessCount(4);
        QCOMPARE(four.levels, (QMap<int, int>{{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}}));
        QCOMPARE(four.darkerStep, 40);
        const lightDimming none = lightDimming::forBrightnessCount(0);
        QCOMPARE(none.levels, (QMap<int, int>{{1, 2}, {2, 1}}));
        QCOMPARE(none.darkerStep, 160);
    }

    // The dimming of one colour after another, at one level after another
    // (an effect gives keys the same colour in runs): each is its own colour
    // darkened, alpha kept.
    void dimmingOfColoursInTurn()
    {
        const lightDimming four = lightDimming::forBrightnessCount(4);
        const QColor colours[] = {QColor(200, 100, 50, 180), QColor(200, 100, 50, 180), QColor(10, 240, 90, 90),
                                  QColor(200, 100, 50, 180), QColor::fromHsv(120, 200, 200, 180),
                                  QColor(200, 100, 50, 180)};
        // Levels and colours both repeat, change and come back, so a result carried over from the
        // call before would fail as soon as only one of the two has changed. Brightness 5 gives
        // factor 100, where the colour must come back unchanged.
        for (int brightness : {1, 1, 3, 5, 3}) {
            const int factor = (four.levels.value(brightness) - 1) * four.darkerStep + 100;
            for (const QColor &colour : colours) {
                const QColor dimmed = four.apply(colour, brightness);
                QCOMPARE(rgba(dimmed), rgba(factor == 100 ? colour : colour.darker(factor)));
                QCOMPARE(dimmed.alpha(), colour.alpha());
            }
        }
    }

    // Modes 12 and 102 also fill a map from level (slot 9) to intensity (slot 6), taken from the
    // first cell of each row.
    void speedRespondLevels()
    {
        QVector<lightCellInfo> cells(DROVIK_LIGHT_KEY_CELLS, cell(0, 0, 0, 0));
        auto rowStart = [&cells](int row, int w, int level) {
            // The whole cell is replaced first, which resets slot 9, so the level has to be
            // written afterwards.
            cells[row * DROVIK_LIGHT_COLUMNS] = cell(0, 0, 0, w);
            cells[row * DROVIK_LIGHT_COLUMNS].value[9] = level;
        };
        rowStart(4, 255, 3);
        rowStart(5, 120, 3); // a later row with the same level replaces it
        rowStart(3, 255, 1);
        rowStart(2, 0, 6);   // intensity 0: no entry
        // Its level slot is 0, so if cells outside column 0 were read, the map would gain an entry
        // for level 0.
        cells[2 * DROVIK_LIGHT_COLUMNS + 5] = cell(0, 0, 0, 255); // not column 0
        QVector<QColor> colors(DROVIK_LIGHT_KEY_CELLS);
        // Starts with an entry that no cell produces: the rule must clear the map, not add to it.
        // Level 1 then holds 200, cut from 255, and level 3 holds the 120 of row 5 in place of row
        // 4's value.
        QMap<int, int> levels{{9, 9}};
        lightColorRules::applyKeyRule(12, cells.constData(), working(12, false, Qt::white, Qt::black),
                                      lightDimming::forBrightnessCount(4), &fixedMix, colors.data(), &levels);
        QCOMPARE(levels, (QMap<int, int>{{1, 200}, {3, 120}}));
        // with colour 2 set the intensity is not capped
        lightColorRules::applyKeyRule(102, cells.constData(), working(102, false, Qt::white, Qt::blue),
                                      lightDimming::forBrightnessCount(4), &fixedMix, colors.data(), &levels);
        QCOMPARE(levels, (QMap<int, int>{{1, 255}, {3, 120}}));
        // all first-column cells dark: the map is empty
        QVector<lightCellInfo> dark(DROVIK_LIGHT_KEY_CELLS, cell(0, 0, 0, 0));
        lightColorRules::applyKeyRule(12, dark.constData(), working(12, false, Qt::white, Qt::black),
                                      lightDimming::forBrightnessCount(4), &fixedMix, colors.data(), &levels);
        QVERIFY(levels.isEmpty());
    }

    // Side modes have their own numbering: 3 is collision and 4 is neon here, while key mode 3 is
    // neon. The fixed alpha is 250 instead of 180. The expected values are those before darkening,
    // which sideRule applies itself.
    void sideRule_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QColor>("c1");
        QTest::addColumn<QColor>("c2");
        QTest::addColumn<QList<int>>("cellRgbWStage");
        QTest::addColumn<QList<int>>("expected");
        const QColor black(0, 0, 0), red(200, 0, 0), blue(0, 0, 100);
        QTest::newRow("static") << 0 << false << red << black << QList<int>{1, 2, 3, 9, 0} << QList<int>{1, 2, 3, 250};
        QTest::newRow("static, colour 1 black") << 0 << false << black << red << QList<int>{1, 2, 3, 9, 0} << QList<int>{1, 2, 3, 0};
        QTest::newRow("breath tests colour 2") << 1 << false << black << blue << QList<int>{0, 0, 0, 128, 0} << QList<int>{0, 0, 0, 128};
        QTest::newRow("breath dark, colour 2 black") << 1 << false << red << black << QList<int>{0, 0, 0, 128, 0} << QList<int>{0, 0, 0, 0};
        QTest::newRow("wave off tests colour 2") << 2 << false << red << black << QList<int>{0, 0, 0, 128, 0} << QList<int>{100, 0, 0, 128};
        // Full colour blends the cell's first colour with its second, set in sideRule to green
        // 100, and not with the record: 200 * 128 / 256 = 100 and 100 * 127 / 256 = 49. The stage
        // only changes alpha, 250 here against W in the next row.
        QTest::newRow("collision full, in a stage") << 3 << true << red << black << QList<int>{200, 0, 0, 128, 5} << QList<int>{100, 49, 0, 250};
        QTest::newRow("collision full, no stage") << 3 << true << red << black << QList<int>{200, 0, 0, 128, 0} << QList<int>{100, 49, 0, 128};
        QTest::newRow("neon off over colour 2") << 4 << false << red << blue << QList<int>{200, 0, 0, 128, 0} << QList<int>{100, 0, 49, 250};
        QTest::newRow("close") << 5 << false << red << blue << QList<int>{200, 0, 0, 255, 5} << QList<int>{0, 0, 0, 0};
    }

    void sideRule()
    {
        QFETCH(int, mode);
        QFETCH(bool, full);
        QFETCH(QColor, c1);
        QFETCH(QColor, c2);
        QFETCH(QList<int>, cellRgbWStage);
        QFETCH(QList<int>, expected);
        lightCellInfo one = cell(cellRgbWStage[0], cellRgbWStage[1], cellRgbWStage[2], cellRgbWStage[3],
                                 cellRgbWStage[4]);
        one.value[3] = 0, one.value[4] = 100, one.value[5] = 0; // the second colour
        QVector<lightCellInfo> cells(DROVIK_LIGHT_SIDE_CELLS, one);
        QVector<QColor> colors(DROVIK_LIGHT_SIDE_CELLS, QColor(1, 1, 1));
        // The strip is 33 cells long, so 32 is the last index written and 33 must keep its
        // starting colour. Brightness 1 with count 0 gives the factor 260 used below.
        QVERIFY(lightColorRules::applySideRule(mode, cells.constData(), 33, working(mode, full, c1, c2, 1),
                                               lightDimming::forBrightnessCount(0), colors.data()));
        QColor want(expected[0], expected[1], expected[2], expected[3]);
        if (mode != 5) // Close is not darkened; the lowest brightness darkens the rest
            want = want.darker(260);
        QCOMPARE(rgba(colors.at(32)), rgba(want));
        QCOMPARE(colors.at(33), QColor(1, 1, 1)); // beyond the strip: left alone
    }

    // Directions 6 and 7 are stored as 0 and 1, while 5 passes through unchanged. The speed index
    // is one below the speed, and a full-colour value of 2 does not switch full colour on, so the
    // flag is not a plain test for non-zero.
    void workingRecordDirections()
    {
        colorInfoData d{};
        d.direction = 6;
        d.speed = 3;
        d.fullColor = 2;
        QCOMPARE(lightWorkingInfo::fromColorInfo(d).direction, 0);
        QCOMPARE(lightWorkingInfo::fromColorInfo(d).speedIndex, 2);
        QVERIFY(!lightWorkingInfo::fromColorInfo(d).isFullColor);
        d.direction = 7;
        QCOMPARE(lightWorkingInfo::fromColorInfo(d).direction, 1);
        d.direction = 5;
        QCOMPARE(lightWorkingInfo::fromColorInfo(d).direction, 5);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestLightColorRules)
#include "tst_lightcolorrules.moc"
