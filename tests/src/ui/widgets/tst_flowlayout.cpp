// The flow layout's rows and the scrolling label's movement.

#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/TextMoveWidget.h"
#include "TestSupport.h"

#include <QLabel>
#include <QSpacerItem>

// FlowLayout is tested without a window: items go in, a geometry or width is given, and the places
// or height are read back. TextMoveWidget is moved by calling updatePos() directly, one step of 2
// pixels per call, so the results do not depend on a timer or on the machine's speed.
class TestFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    void wrapping_data();
    void wrapping();
    void takeAtOutOfRange();
    void heightForWidthOfOneRow();
    void spacingFromTheParentStyle();
    void bounce_data();
    void bounce();
    void setTextRestartsAtTheLeft();
    void oneWayStylesWrapAround();
};

void TestFlowLayout::wrapping_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<QPoint>>("positions");
    // Width 100, margins 0, spacing 6, items 20 high.
    QTest::newRow("two share a row") << QList<int>{40, 40, 40} << QList<QPoint>{{0, 0}, {46, 0}, {0, 26}};
    // 46 + 54 = 100 is beyond the right edge 99.
    QTest::newRow("ending on the edge wraps") << QList<int>{40, 54} << QList<QPoint>{{0, 0}, {0, 26}};
    // One pixel less: 46 + 53 = 99 is not beyond the edge, so both share the row.
    QTest::newRow("ending before the edge stays") << QList<int>{40, 53} << QList<QPoint>{{0, 0}, {46, 0}};
    // An item that begins a row stays there even when it does not fit. The next one starts at 20 +
    // 6 = 26.
    QTest::newRow("too wide stays on its row") << QList<int>{150, 30} << QList<QPoint>{{0, 0}, {0, 26}};
}

void TestFlowLayout::wrapping()
{
    QFETCH(QList<int>, widths);
    QFETCH(QList<QPoint>, positions);
    FlowLayout layout(0, 6, 6);
    QList<QSpacerItem *> items;
    for (int w : widths) {
        auto *item = new QSpacerItem(w, 20, QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The layout owns the items once they are added; this list only keeps pointers for reading
        // their places.
        items.append(item);
        layout.addItem(item);
    }
    layout.setGeometry(QRect(0, 0, 100, 300));
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(items.at(i)->geometry().topLeft(), positions.at(i));
}

void TestFlowLayout::takeAtOutOfRange()
{
    FlowLayout layout(0, 6, 6);
    layout.addItem(new QSpacerItem(10, 10));
    // An index on either side of the range gives null and must leave the count as it was.
    QVERIFY(!layout.takeAt(-1));
    QVERIFY(!layout.takeAt(1));
    QVERIFY(!layout.itemAt(1));
    QCOMPARE(layout.count(), 1);
    // takeAt() hands the item over to the caller, who has to delete it.
    delete layout.takeAt(0);
    QCOMPARE(layout.count(), 0);
}

void TestFlowLayout::heightForWidthOfOneRow()
{
    FlowLayout layout(7, 6, 6);
    layout.addItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout.addItem(new QSpacerItem(30, 25, QSizePolicy::Fixed, QSizePolicy::Fixed));
    QVERIFY(layout.hasHeightForWidth());
    // The items fit side by side, so the taller one sets the row's height, with a margin of 7
    // above and below.
    QCOMPARE(layout.heightForWidth(200), 25 + 7 + 7);
    // Narrow: the second item starts a second row.
    QCOMPARE(layout.heightForWidth(60), 7 + 20 + 6 + 25 + 7);
    QCOMPARE(layout.expandingDirections(), Qt::Orientations());
}

void TestFlowLayout::spacingFromTheParentStyle()
{
    QWidget parent;
    auto *layout = new FlowLayout(&parent, 0, -1, -1);
    // A spacing of -1 asks for the style's value, which is found through the parent widget;
    // without a parent, as below, the answer stays -1.
    QCOMPARE(layout->effectiveHSpacing(), parent.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr,
                                                                      &parent));
    FlowLayout orphan(0, -1, -1);
    QCOMPARE(orphan.effectiveHSpacing(), -1);
    FlowLayout fixed(0, 4, 9);
    QCOMPARE(fixed.effectiveHSpacing(), 4);
    QCOMPARE(fixed.effectiveVSpacing(), 9);
}

void TestFlowLayout::bounce_data()
{
    QTest::addColumn<int>("extraWidth"); // widget width minus text width
    QTest::addColumn<int>("rightTurn");
    QTest::addColumn<int>("leftTurn");
    // A text 50 pixels narrower than the label bounces between the edges.
    QTest::newRow("short text") << 50 << 52 << 0;
    // A text 100 pixels wider swings between 10 and -110.
    QTest::newRow("long text") << -100 << 10 << -110;
}

void TestFlowLayout::bounce()
{
    QFETCH(int, extraWidth);
    QFETCH(int, rightTurn);
    QFETCH(int, leftTurn);
    TextMoveWidget label;
    const QString text = QStringLiteral("If the firmware is being updated, do not unplug the device!");
    label.setText(text);
    // Sized from the measured text, so the turning points are the same whatever font the machine
    // has.
    label.resize(label.fontMetrics().horizontalAdvance(text) + extraWidth, 30);
    QCOMPARE(label.interval(), 20);

    int maxX = 0;
    int minX = 0;
    QList<int> turns;
    int previous = label.textX();
    bool right = true;
    // Enough for several turns: the long text needs (10 + 110) / 2 = 60 steps from one side to the
    // other.
    for (int i = 0; i < 400; ++i) {
        label.updatePos();
        const int x = label.textX();
        QCOMPARE(qAbs(x - previous), 2);
        // A change of direction shows one step late, so the turning point is the previous
        // position. The text sets off to the right, hence the starting value of right.
        if ((x > previous) != right) {
            turns.append(previous);
            right = x > previous;
        }
        previous = x;
        maxX = qMax(maxX, x);
        minX = qMin(minX, x);
    }
    QCOMPARE(maxX, rightTurn);
    QCOMPARE(minX, leftTurn);
    QVERIFY(turns.size() >= 3);
    // The inner label has to follow the computed position, or the numbers would move and the text
    // would not.
    QCOMPARE(label.label()->x(), label.textX());
}

void TestFlowLayout::setTextRestartsAtTheLeft()
{
    TextMoveWidget label;
    label.resize(300, 30);
    label.setText(QStringLiteral("abc"));
    for (int i = 0; i < 10; ++i)
        label.updatePos();
    // Ten steps of 2 pixels, with no turn yet in a label 300 wide.
    QCOMPARE(label.textX(), 20);
    label.setText(QStringLiteral("abcd"));
    QCOMPARE(label.textX(), 0);
}

void TestFlowLayout::oneWayStylesWrapAround()
{
    TextMoveWidget label;
    label.resize(100, 30);
    label.setText(QStringLiteral("xx"));
    label.setMoveStyle(TextMoveWidget::MoveStyleRightToLeft);
    // Set again under the new style, the text starts at the widget's right edge, x 100.
    label.setText(QStringLiteral("xx"));
    QCOMPARE(label.textX(), 100);
    const int tw = label.fontMetrics().horizontalAdvance(QStringLiteral("xx"));
    bool wrapped = false;
    for (int i = 0; i < 200; ++i) {
        const int before = label.textX();
        label.updatePos();
        if (label.textX() > before) {
            wrapped = true;
            // The text wraps only once it is wholly past the left edge. The same call then takes a
            // step from the right edge: 100 - 2 = 98.
            QVERIFY(before < -tw);
            QCOMPARE(label.textX(), 98);
            break;
        }
    }
    // Without this the test would pass even if the loop ended with no wrap.
    QVERIFY(wrapped);

    label.setMoveStyle(TextMoveWidget::MoveStyleLeftToRight);
    label.setText(QStringLiteral("xx"));
    // This style starts with the text just outside the left edge, by the inner label's width, and
    // moves it in.
    QCOMPARE(label.textX(), -label.label()->width());
    label.updatePos();
    QCOMPARE(label.textX(), -label.label()->width() + 2);
}

TAVRIN_TEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
