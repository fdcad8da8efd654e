// The rules under the advanced-key editor: new entries and their ids, key
// strings as text, key combinations entered key by key, and the dynamic-
// keystroke grid's clicks and drags, and the same from the keyboard.

#include "advancedKeys/dksGridModel.h"
#include "advancedKeys/seniorKeyRecord.h"

#include <QtTest>

using Codes = QVector<int>;
using Step = seniorKey::Combination::Step;

namespace {

// Drives the code with plain values and no window. The first tests call the seniorKey functions on
// ids, key strings and records, and feed a Combination one key at a time. The rest work on
// DksGridModel: its row functions are tried on bare rows, and then whole gestures are played as
// move, press, more moves and release. That order matters, because a press acts on what the last
// move found under the pointer. The keyboard tests come last and hold the keyboard's result
// against the row the same gesture leaves when made with the mouse.
const QMap<int, QString> kNames{{4, QStringLiteral("A")}, {5, QStringLiteral("B")}, {224, QStringLiteral("L_Ctrl")},
                                {225, QStringLiteral("L_Shift")}, {226, QStringLiteral("L_Alt")},
                                {228, QStringLiteral("R_Ctrl")}};

// A 320 x 160 grid: column spacing 80, row spacing 40; columns at x 20,
// 100, 180, 260, rows at y 15, 55, 95, 135.
DksGridModel grid(const Codes &row0)
{
    DksGridModel model;
    model.setDrawSize(320, 160);
    // Sixteen codes are four rows of four, so indexes 0 to 3 are the top row and the other twelve
    // start empty. The argument must hold at least four values.
    Codes codes(16, 0);
    for (int c = 0; c < 4; ++c)
        codes[c] = row0.at(c);
    model.setCodes(codes);
    return model;
}

Codes row0(const DksGridModel &model)
{
    return model.codes().mid(0, 4);
}

// Takes the drag handle of node (0, column) and presses.
void grabHandle(DksGridModel &model, int column)
{
    // Six to the right of the node is the middle of its handle, which answers from 5 to 7. For
    // column 0 that is x = 26.
    const int x = model.nodeX(column) + 6;
    model.move(x, 15);
    QVERIFY(model.onHandle());
    // Taking the handle changes no code yet, so press reports Nothing. Whether the drag changed
    // the row is told by release.
    QCOMPARE(model.press(x, 15), DksGridModel::Press::Nothing);
}

} // namespace

// Qt Test finds the slots by name and runs them in the order declared. A slot ending in _data
// fills the table for the slot named without that ending, so the two must be renamed together.
class TestAdvancedKeyRules : public QObject
{
    Q_OBJECT

private slots:
    void idsAndDefaults();
    void keyText_data();
    void keyText();
    void combinations_data();
    void combinations();
    void toggleKeyFlag();

    void rowForBar_data();
    void rowForBar();
    void barClicks_data();
    void barClicks();
    void clickSwitchesANode();
    void handleOnlyBesideAnActiveNode();
    void dragAcrossAnEmptyRow();
    void shortDragStoresNothing();
    void backwardDragOntoAnActiveNeighbour();
    void dragBackPastTheNodeUndoesIt();
    void keyboardClickIsAClick_data();
    void keyboardClickIsAClick();
    void keyboardHoldIsADrag_data();
    void keyboardHoldIsADrag();
};

void TestAdvancedKeyRules::idsAndDefaults()
{
    // An empty list starts at 1. Otherwise the id is the largest plus one, so {1, 2, 5} gives 6
    // and the gap at 3 and 4 stays unused.
    QCOMPARE(seniorKey::nextId({}), 1);
    QCOMPARE(seniorKey::nextId({1, 2, 5}), 6);
    QCOMPARE(seniorKey::nextId({1, 2}), 3);

    const seniorKeyInfoStu dks = seniorKey::makeNew(seniorKey::kTypeDks, 12);
    QCOMPARE(QByteArray(dks.name), QByteArray("DKS12"));
    QCOMPARE(dks.id, 12);
    QCOMPARE(Codes(dks.values + 16, dks.values + 22), Codes({15, 30, 30, 15, 150, 0}));
    QCOMPARE(Codes(dks.values, dks.values + 16), Codes(16, 0));
    for (const auto &key : dks.keys)
        QCOMPARE(key[0], '\0');
    QCOMPARE(QByteArray(seniorKey::makeNew(seniorKey::kTypeMt, 2).name), QByteArray("MT2"));
    QCOMPARE(QByteArray(seniorKey::makeNew(seniorKey::kTypeTgl, 3).name), QByteArray("TGL3"));
}

void TestAdvancedKeyRules::keyText_data()
{
    QTest::addColumn<QByteArray>("keyString");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("code") << QByteArray("4") << "A";
    QTest::newRow("unknown code") << QByteArray("99") << QString();
    // With a comma, the first number is a modifier mask and the second a key code. Bit n of the
    // mask stands for code 224 + n: 3 is bits 0 and 1, thus 224 and 225, and 17 is bits 0 and 4,
    // thus 224 and 228.
    QTest::newRow("one modifier") << QByteArray("1,4") << "L_CTRL+A";
    QTest::newRow("two modifiers") << QByteArray("3,4") << "L_CTRL+L_SHIFT+A";
    QTest::newRow("left and right") << QByteArray("17,4") << "L_CTRL+R_CTRL+A";
    // A key without a name is left out together with its plus sign, and the modifier remains.
    QTest::newRow("unknown key") << QByteArray("1,99") << "L_CTRL";
    QTest::newRow("bits above 7") << QByteArray("256,4") << "A";
}

void TestAdvancedKeyRules::keyText()
{
    QFETCH(QByteArray, keyString);
    QFETCH(QString, text);
    QCOMPARE(seniorKey::keyText(keyString, kNames), text);
}

void TestAdvancedKeyRules::combinations_data()
{
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QByteArray>("keyString");
    QTest::addColumn<QString>("shown");
    const int M = int(Step::Modifier), C = int(Step::Completed), I = int(Step::Ignored), D = int(Step::Dropped);
    QTest::newRow("L_CTRL, A") << QList<int>{224, 4} << QList<int>{M, C} << QByteArray("1,4") << "L_CTRL+A";
    QTest::newRow("A alone") << QList<int>{4} << QList<int>{I} << QByteArray() << QString();
    // Two modifiers are the limit: 224 and 225 set bits 0 and 1, 226 is turned away, and 4 then
    // completes the string as 3,4.
    QTest::newRow("third modifier ignored")
        << QList<int>{224, 225, 226, 4} << QList<int>{M, M, I, C} << QByteArray("3,4") << "L_CTRL+L_SHIFT+A";
    // A repeat reports Modifier again but takes no second place, so the mask stays 1 and the name
    // is shown once.
    QTest::newRow("same modifier twice") << QList<int>{224, 224, 4} << QList<int>{M, M, C} << QByteArray("1,4")
                                         << "L_CTRL+A";
    // 99 is not in the name map, so it is dropped: the key string stays empty while the modifier
    // picked before it is still shown.
    QTest::newRow("unnamed closing key") << QList<int>{224, 99} << QList<int>{M, D} << QByteArray() << "L_CTRL";
    // After a completed combination the next modifier starts afresh. 228 sets bit 4, which is 16,
    // and nothing of 1,4 carries over.
    QTest::newRow("a new one after the first")
        << QList<int>{224, 4, 228, 5} << QList<int>{M, C, M, C} << QByteArray("16,5") << "R_CTRL+B";
}

void TestAdvancedKeyRules::combinations()
{
    QFETCH(QList<int>, picks);
    QFETCH(QList<int>, steps);
    QFETCH(QByteArray, keyString);
    QFETCH(QString, shown);
    seniorKey::Combination combination;
    for (int i = 0; i < picks.size(); ++i)
        QCOMPARE(int(combination.add(picks.at(i), kNames)), steps.at(i));
    QCOMPARE(combination.keyString(), keyString);
    QCOMPARE(combination.names().join(QLatin1Char('+')), shown);
}

void TestAdvancedKeyRules::toggleKeyFlag()
{
    seniorKeyInfoStu tgl = seniorKey::makeNew(seniorKey::kTypeTgl, 1);
    // Key numbers count from 1, so key 1 is keys[0]. A toggle record refuses key 2, while the
    // kTypeMt record below takes 2 and refuses 3.
    QVERIFY(!seniorKey::writeKey(&tgl, 2, "4"));
    QVERIFY(seniorKey::writeKey(&tgl, 1, "1,4"));
    QCOMPARE(QByteArray(tgl.keys[0]), QByteArray("1,4"));
    // The flag goes with the string: writing the key sets it, and clearing the key must reset
    // both.
    QCOMPARE(tgl.values[seniorKey::kToggleKeySet], 1);
    QVERIFY(!seniorKey::clearKey(&tgl, 5));
    QVERIFY(seniorKey::clearKey(&tgl, 7));
    QCOMPARE(QByteArray(tgl.keys[0]), QByteArray());
    QCOMPARE(tgl.values[seniorKey::kToggleKeySet], 0);

    seniorKeyInfoStu mt = seniorKey::makeNew(seniorKey::kTypeMt, 2);
    QVERIFY(seniorKey::writeKey(&mt, 2, "5"));
    QVERIFY(!seniorKey::writeKey(&mt, 3, "5"));
    QCOMPARE(QByteArray(mt.keys[1]), QByteArray("5"));
    QVERIFY(!seniorKey::writeKey(&mt, 1, QByteArray(16, '1'))); // does not fit
}

void TestAdvancedKeyRules::rowForBar_data()
{
    QTest::addColumn<Codes>("start");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("length");
    QTest::addColumn<Codes>("row");
    // Spacing 80: the bar reaches the next node beyond 45, the second
    // beyond 125, the third beyond 205.
    QTest::newRow("10 px") << Codes{1, 0, 0, 0} << 0 << 10 << Codes{1, 0, 0, 0};
    QTest::newRow("short of the next") << Codes{1, 0, 0, 0} << 0 << 40 << Codes{1, 0, 0, 0};
    QTest::newRow("next") << Codes{1, 0, 0, 0} << 0 << 60 << Codes{2, 0, 0, 0};
    // A bar is stored as a 2 on each point it runs right from, not on the point where it ends. 130
    // passes 125 and so reaches the second node: columns 0 and 1 become 2 and column 2 stays
    // empty.
    QTest::newRow("second") << Codes{1, 0, 0, 0} << 0 << 130 << Codes{2, 2, 0, 0};
    QTest::newRow("third") << Codes{1, 0, 0, 0} << 0 << 240 << Codes{2, 2, 2, 0};
    // Where the new bar meets the start of another, that start becomes 3, which keeps them two
    // bars. Written as 2, 2 they would be one bar across two spacings.
    QTest::newRow("onto a bar start") << Codes{1, 2, 0, 0} << 0 << 80 << Codes{2, 3, 0, 0};
    QTest::newRow("two onto a bar start") << Codes{1, 0, 2, 0} << 0 << 160 << Codes{2, 2, 3, 0};
    // From column 1 onto an active neighbour the start becomes 3, although no bar runs into it.
    // Over empty points, as in "from 1 to the end", it becomes 2.
    QTest::newRow("from 1 onto an action") << Codes{0, 1, 1, 0} << 1 << 80 << Codes{0, 3, 1, 0};
    QTest::newRow("from 1 onto a bar start") << Codes{0, 1, 2, 0} << 1 << 80 << Codes{0, 3, 3, 0};
    QTest::newRow("from 1 to the end") << Codes{0, 1, 0, 0} << 1 << 160 << Codes{0, 2, 2, 0};
    QTest::newRow("from 2 after a bar") << Codes{0, 2, 1, 0} << 2 << 80 << Codes{0, 2, 3, 0};
    QTest::newRow("from 2") << Codes{1, 0, 1, 0} << 2 << 80 << Codes{1, 0, 2, 0};
}

void TestAdvancedKeyRules::rowForBar()
{
    QFETCH(Codes, start);
    QFETCH(int, column);
    QFETCH(int, length);
    QFETCH(Codes, row);
    QCOMPARE(DksGridModel::rowForBar(start, column, length, 80), row);
}

void TestAdvancedKeyRules::barClicks_data()
{
    QTest::addColumn<Codes>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<Codes>("after");
    QTest::newRow("three-spacing bar") << Codes{2, 2, 2, 1} << 1 << Codes{0, 0, 0, 1};
    QTest::newRow("two bars, touching, c2") << Codes{2, 2, 3, 0} << 2 << Codes{2, 2, 0, 0};
    // With the first bar gone nothing runs into column 2 any more, so its 3 turns back into 2.
    QTest::newRow("two bars, touching, c0") << Codes{2, 2, 3, 0} << 0 << Codes{0, 0, 2, 0};
    QTest::newRow("2 3 2 at c0") << Codes{2, 3, 2, 0} << 0 << Codes{0, 2, 2, 0};
    // The 3 at column 1 opens a bar that the 2 after it continues, so both are cleared. The bar
    // from column 0 only ended there and stays.
    QTest::newRow("2 3 2 at c1") << Codes{2, 3, 2, 0} << 1 << Codes{2, 0, 0, 0};
    QTest::newRow("2 3 3 at c1") << Codes{2, 3, 3, 0} << 1 << Codes{2, 0, 2, 0};
    QTest::newRow("2 2 then 1") << Codes{2, 2, 1, 0} << 0 << Codes{0, 0, 1, 0};
    QTest::newRow("bar from 1 to the end") << Codes{1, 2, 2, 0} << 2 << Codes{1, 0, 0, 0};
    QTest::newRow("one bar at c0") << Codes{2, 1, 0, 0} << 0 << Codes{0, 1, 0, 0};
    QTest::newRow("one bar at c1") << Codes{0, 3, 1, 0} << 1 << Codes{0, 0, 1, 0};
    QTest::newRow("one bar at c2") << Codes{0, 0, 2, 1} << 2 << Codes{0, 0, 0, 1};
    // On a point that is not held the result is an empty list, not the unchanged row, so a caller
    // has to test for it before storing the result.
    QTest::newRow("no bar") << Codes{1, 1, 0, 0} << 0 << Codes();
}

void TestAdvancedKeyRules::barClicks()
{
    QFETCH(Codes, row);
    QFETCH(int, column);
    QFETCH(Codes, after);
    QCOMPARE(DksGridModel::rowAfterBarClick(row, column), after);
}

void TestAdvancedKeyRules::clickSwitchesANode()
{
    DksGridModel model = grid({0, 0, 0, 0});
    model.move(100, 15);
    QVERIFY(model.isHovered());
    QCOMPARE(model.press(100, 15), DksGridModel::Press::Toggled);
    QCOMPARE(row0(model), Codes({0, 1, 0, 0}));
    // The press has already reported the change, so the release that follows has none to report.
    QVERIFY(!model.release());
    // The second click of a double click finds no hovered node.
    QCOMPARE(model.press(100, 15), DksGridModel::Press::Nothing);
    model.release();
    model.move(100, 15);
    QCOMPARE(model.press(100, 15), DksGridModel::Press::Toggled);
    QCOMPARE(row0(model), Codes({0, 0, 0, 0}));
}

void TestAdvancedKeyRules::handleOnlyBesideAnActiveNode()
{
    DksGridModel model = grid({1, 0, 0, 1});
    // 4 and 8 lie just outside the handle and 5 and 7 on its edges, so both limits are checked as
    // inclusive.
    for (int dx : {4, 5, 7, 8}) {
        model.move(20 + dx, 15);
        QCOMPARE(model.onHandle(), dx >= 5 && dx <= 7);
    }
    model.move(106, 15); // empty node
    QVERIFY(!model.onHandle());
    // Column 3 is active, but it has no node to its right for a bar to reach.
    model.move(266, 15); // last column
    QVERIFY(!model.onHandle());
}

void TestAdvancedKeyRules::dragAcrossAnEmptyRow()
{
    DksGridModel model = grid({1, 0, 0, 0});
    grabHandle(model, 0);
    for (int x = 40; x <= 300; x += 20)
        model.move(x, 15);
    // The pointer went on to 300, but the bar stops at the last node: 260 - 20 = 240. That passes
    // 205, so three points are stored as held.
    QCOMPARE(model.liveBarLength(), 240);
    QVERIFY(model.release());
    QCOMPARE(row0(model), Codes({2, 2, 2, 0}));
}

void TestAdvancedKeyRules::shortDragStoresNothing()
{
    DksGridModel model = grid({1, 0, 0, 0});
    grabHandle(model, 0);
    model.move(30, 15);
    QVERIFY(!model.release());
    QCOMPARE(row0(model), Codes({1, 0, 0, 0}));
}

// A drag onto the next active node, then a little back: the neighbour keeps
// its action. (Clearing the node the bar no longer reaches would erase the
// neighbour, which the bar only touched.)
void TestAdvancedKeyRules::backwardDragOntoAnActiveNeighbour()
{
    DksGridModel model = grid({1, 1, 0, 0});
    grabHandle(model, 0);
    model.move(60, 15);
    model.move(100, 15);
    QCOMPARE(model.liveBarLength(), 80); // stops at the neighbour
    model.move(90, 15);                  // back a little
    // 85 is 65 to the right of the start node, still beyond 45, so the bar counts as reaching
    // column 1 and is stored on release.
    model.move(85, 15);
    QVERIFY(model.release());
    QCOMPARE(row0(model), Codes({2, 1, 0, 0}));
}

void TestAdvancedKeyRules::dragBackPastTheNodeUndoesIt()
{
    DksGridModel model = grid({1, 0, 0, 0});
    grabHandle(model, 0);
    model.move(300, 15);
    model.move(10, 15); // left of the node in one move
    QVERIFY(!model.release());
    QCOMPARE(row0(model), Codes({1, 0, 0, 0}));
}

void TestAdvancedKeyRules::keyboardClickIsAClick_data()
{
    QTest::addColumn<Codes>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<Codes>("after");
    QTest::newRow("empty point") << Codes{0, 0, 0, 0} << 1 << Codes{0, 1, 0, 0};
    QTest::newRow("action") << Codes{1, 0, 0, 1} << 3 << Codes{1, 0, 0, 0};
    QTest::newRow("held point") << Codes{2, 2, 2, 1} << 1 << Codes{0, 0, 0, 1};
    QTest::newRow("touching bars") << Codes{2, 2, 3, 0} << 2 << Codes{2, 2, 0, 0};
    // No bar can run right from the last column, and a 2 found there is left alone by mouse and
    // keyboard alike.
    QTest::newRow("held last point") << Codes{0, 2, 2, 2} << 3 << Codes{0, 2, 2, 2};
    QTest::newRow("unknown code") << Codes{5, 0, 0, 0} << 0 << Codes{5, 0, 0, 0};
}

// Space on a point does what a click on the node's centre does.
void TestAdvancedKeyRules::keyboardClickIsAClick()
{
    QFETCH(Codes, row);
    QFETCH(int, column);
    QFETCH(Codes, after);
    DksGridModel clicked = grid(row);
    const int x = clicked.nodeX(column);
    clicked.move(x, 15);
    clicked.press(x, 15);
    clicked.release();
    QCOMPARE(row0(clicked), after);
    DksGridModel keyed = grid(row);
    // clickNode returns whether the row changed, so the last two rows of the table expect false.
    QCOMPARE(keyed.clickNode(0, column), after != row);
    QCOMPARE(row0(keyed), after);
    QCOMPARE(keyed.codes().mid(4), Codes(12, 0));
}

void TestAdvancedKeyRules::keyboardHoldIsADrag_data()
{
    QTest::addColumn<Codes>("start");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("reach");
    QTest::addColumn<QList<Codes>>("rows"); // after 1, 2 ... reach points
    QTest::newRow("across an empty row") << Codes{1, 0, 0, 0} << 0 << 3
                                         << QList<Codes>{{2, 0, 0, 0}, {2, 2, 0, 0}, {2, 2, 2, 0}};
    // An active point stops the bar but may be touched. The reach is therefore 1 here, and 2 in
    // the next row, where column 1 is empty and column 2 is active.
    QTest::newRow("onto the next action") << Codes{1, 1, 0, 0} << 0 << 1 << QList<Codes>{{2, 1, 0, 0}};
    QTest::newRow("up to an action") << Codes{1, 0, 1, 0} << 0 << 2 << QList<Codes>{{2, 0, 1, 0}, {2, 2, 1, 0}};
    QTest::newRow("from the second") << Codes{0, 1, 0, 0} << 1 << 2 << QList<Codes>{{0, 2, 0, 0}, {0, 2, 2, 0}};
    QTest::newRow("after a bar") << Codes{0, 2, 1, 0} << 2 << 1 << QList<Codes>{{0, 2, 3, 0}};
    // The reach is 0 for three different reasons in these last rows: no point to the right, no
    // action to start from, and a point that is held already.
    QTest::newRow("last point") << Codes{0, 0, 0, 1} << 3 << 0 << QList<Codes>{};
    QTest::newRow("no action") << Codes{0, 0, 0, 0} << 0 << 0 << QList<Codes>{};
    QTest::newRow("held point") << Codes{2, 0, 0, 0} << 0 << 0 << QList<Codes>{};
}

// Shift+Right on an action draws its bar a point further, as dragging its
// handle to that point does; the drag covers as many points as it may.
void TestAdvancedKeyRules::keyboardHoldIsADrag()
{
    QFETCH(Codes, start);
    QFETCH(int, column);
    QFETCH(int, reach);
    QFETCH(QList<Codes>, rows);
    QCOMPARE(DksGridModel::holdReach(start, column), reach);
    QCOMPARE(DksGridModel::rowForHold(start, column, 0), start);
    for (int points = 1; points <= reach; ++points) {
        QCOMPARE(DksGridModel::rowForHold(start, column, points), rows.at(points - 1));
        // The mouse: the handle dragged to the node `points` further on.
        DksGridModel model = grid(start);
        const int x = model.nodeX(column) + 6;
        model.move(x, 15);
        QVERIFY(model.onHandle());
        model.press(x, 15);
        // The moves go in steps of 5 and may end short of the node. For column 0 and one point, x
        // is 26 and the last move is at 96, which is 76 from the node and well beyond 45.
        for (int to = x + 5; to <= model.nodeX(column + points); to += 5)
            model.move(to, 15);
        model.release();
        QCOMPARE(row0(model), rows.at(points - 1));
    }
    // No further than it reaches.
    QCOMPARE(DksGridModel::rowForHold(start, column, reach + 1), reach == 0 ? start : rows.last());
}

QTEST_APPLESS_MAIN(TestAdvancedKeyRules)
#include "tst_advancedkeyrules.moc"
