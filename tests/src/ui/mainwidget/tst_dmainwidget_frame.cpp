// The frameless main window's own moving and resizing: the 4-pixel edge
// band, dragging an edge, dragging the title bar, and the maximised state.

#include "MainWidgetFixture.h"
#include "TestSupport.h"

#include <QCursor>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>

using namespace MainWidgetTest;

namespace {

// Drives a frameless window's own mouse handling with synthetic events and checks the geometry,
// position and cursor that result. Positions are given in global coordinates and mapped to the
// widget just before sending; delivery is synchronous and goes straight to the given widget, so
// results can be compared at once and the real pointer stays put. A drag is left open with the
// button held, so tests can look at the state in mid-drag before they let go. The band arithmetic
// is tested separately as a table, without a window. The hover test is the exception: it moves the
// real pointer.
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, w->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Moves without a button, presses, moves with the left button held and lets
// go, all in global coordinates.
void dragLeft(QWidget *w, const QPoint &from, const QPoint &to)
{
    sendMouse(w, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    sendMouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // A move carries no button of its own, only the held ones. The left button stays down after
    // this, so the caller has to end the drag with release().
    sendMouse(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
}

// Ends what dragLeft() began. The released button is named as the cause but is no longer among the
// held ones, as Qt reports it.
void release(QWidget *w, const QPoint &at)
{
    sendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

} // namespace

class TestMainWidgetFrame : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with edgeRegions() by the _data suffix and runs that slot once per row.
    void edgeRegions_data();
    void edgeRegions();
    void cursorFollowsTheBandUntilPressed();
    void leftEdgeStopsAtTheMinimumWidth();
    void rightEdgeCannotGoBelowTheMinimum();
    void cornerResizesBothWays();
    void titleBarMovesTheWindowUnlessMaximised();
    void closeButtonIsNotHoveredAfterTheWindowComesBack();
};

void TestMainWidgetFrame::edgeRegions_data()
{
    QTest::addColumn<QPoint>("offset"); // from the top-left corner; negative: from the bottom-right
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("cursor");

    const int fdiag = Qt::SizeFDiagCursor, bdiag = Qt::SizeBDiagCursor, hor = Qt::SizeHorCursor,
              ver = Qt::SizeVerCursor, arrow = Qt::ArrowCursor;
    // The band includes offset 4, and two bands meeting make a corner; at offset 5 that side no
    // longer counts, as the next two rows show.
    QTest::newRow("4 right, 4 down") << QPoint(4, 4) << int(DMainWidget::LEFTTOP) << fdiag;
    QTest::newRow("5 right, 2 down") << QPoint(5, 2) << int(DMainWidget::UP) << ver;
    QTest::newRow("5 right, 5 down") << QPoint(5, 5) << int(DMainWidget::NONE) << arrow;
    QTest::newRow("corner pixel") << QPoint(0, 0) << int(DMainWidget::LEFTTOP) << fdiag;
    QTest::newRow("left side") << QPoint(2, 400) << int(DMainWidget::LEFT) << hor;
    QTest::newRow("right side") << QPoint(-4, -400) << int(DMainWidget::RIGHT) << hor;
    QTest::newRow("bottom side") << QPoint(-700, -3) << int(DMainWidget::DOWN) << ver;
    QTest::newRow("bottom right") << QPoint(-1, -1) << int(DMainWidget::RIGHTBOTTOM) << fdiag;
    QTest::newRow("bottom left") << QPoint(3, -2) << int(DMainWidget::LEFTBOTTOM) << bdiag;
    QTest::newRow("top right") << QPoint(-2, 3) << int(DMainWidget::RIGHTTOP) << bdiag;
    // -6 is five pixels inside the last pixel, since -1 is the last pixel itself.
    QTest::newRow("5 left, 5 up of the bottom right") << QPoint(-6, -6) << int(DMainWidget::NONE) << arrow;
    // The side tests look at one coordinate only.
    QTest::newRow("beside the window, left band") << QPoint(2, -2000) << int(DMainWidget::LEFT) << hor;
}

void TestMainWidgetFrame::edgeRegions()
{
    QFETCH(QPoint, offset);
    QFETCH(int, region);
    QFETCH(int, cursor);
    const QPoint tl(100, 50);
    // QRect's convention: the bottom-right corner is the last pixel inside, here (1599, 869), not
    // one past it.
    const QPoint br(100 + 1500 - 1, 50 + 820 - 1);
    // A negative offset counts back from one past the last pixel: -4 gives x = 1600 - 4 = 1596,
    // three pixels from the right edge.
    const QPoint pos((offset.x() >= 0 ? tl.x() : br.x() + 1) + offset.x(),
                     (offset.y() >= 0 ? tl.y() : br.y() + 1) + offset.y());
    const DMainWidget::windowRegion found = DMainWidget::regionAt(tl, br, pos);
    QCOMPARE(int(found), region);
    QCOMPARE(int(DMainWidget::cursorShapeFor(found)), cursor);
}

void TestMainWidgetFrame::cursorFollowsTheBandUntilPressed()
{
    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    w->setGeometry(100, 50, 1500, 820);
    // Global coordinates: x = 102 is two pixels inside the left edge at 100, and y = 450 is far
    // from both corners.
    w->checkCursorRegion(102, 450);
    QCOMPARE(w->cursor().shape(), Qt::SizeHorCursor);
    w->checkCursorRegion(700, 450);
    QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);

    // While the button is held the cursor keeps its shape.
    dragLeft(w, QPoint(101, 51), QPoint(101, 51));
    QCOMPARE(w->cursor().shape(), Qt::SizeFDiagCursor);
    // The same point gave the arrow above; with the button held it must not.
    w->checkCursorRegion(700, 450);
    QCOMPARE(w->cursor().shape(), Qt::SizeFDiagCursor);
    release(w, QPoint(101, 51));
    // The release puts the arrow back although the pointer still lies in the corner band.
    QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
}

void TestMainWidgetFrame::leftEdgeStopsAtTheMinimumWidth()
{
    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    w->show();
    w->setGeometry(100, 50, 1500, 820);
    const int minimum = w->minimumWidth();
    QVERIFY(minimum < 1500);

    dragLeft(w, QPoint(102, 400), QPoint(400, 400));
    // The edge goes to the pointer itself, not by the distance dragged: a shift of 298 from x =
    // 100 would give 398. The right side stays at 1600, so the width is 1600 - 400 = 1200.
    QCOMPARE(w->geometry(), QRect(400, 50, 1200, 820));
    // Further right than the minimum width allows: the left edge stays.
    sendMouse(w, QEvent::MouseMove, QPoint(400 + 1200 - minimum + 10, 400), Qt::NoButton, Qt::LeftButton);
    // The pointer asked for a width ten below the minimum. Such a move is dropped whole, not cut
    // to the minimum, so the width is still 1200.
    QCOMPARE(w->geometry(), QRect(400, 50, 1200, 820));
    release(w, QPoint(400 + 1200 - minimum + 10, 400));
}

void TestMainWidgetFrame::rightEdgeCannotGoBelowTheMinimum()
{
    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    w->show();
    w->setGeometry(100, 50, 1500, 820);

    // Pressed at x = 1598, one pixel inside the last column. The pointer at 200 would leave only
    // about 100 pixels of width.
    dragLeft(w, QPoint(100 + 1499 - 1, 400), QPoint(200, 400));
    // Unlike the left edge, this side shrinks right down to the minimum, because the fixed left
    // edge cannot be pushed along.
    QCOMPARE(w->width(), w->minimumWidth());
    QCOMPARE(w->x(), 100);
    release(w, QPoint(200, 400));
    // The release ends the edge drag: moving without a button only sets the
    // cursor again.
    sendMouse(w, QEvent::MouseMove, QPoint(150, 300), Qt::NoButton, Qt::NoButton);
    QCOMPARE(w->width(), w->minimumWidth());
}

void TestMainWidgetFrame::cornerResizesBothWays()
{
    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    w->show();
    w->setGeometry(100, 50, 1500, 820);
    const QPoint corner(100 + 1499, 50 + 819);
    dragLeft(w, corner, corner + QPoint(-100, 40));
    // The top-left corner stays; the pointer lies just past the new corner.
    QCOMPARE(w->geometry().topLeft(), QPoint(100, 50));
    // From (1599, 869) the pointer goes to (1499, 909), so the last pixel inside is (1498, 908)
    // and the size 1399 x 859.
    QCOMPARE(w->geometry().bottomRight(), corner + QPoint(-100, 40) - QPoint(1, 1));
    release(w, corner + QPoint(-100, 40));
}

void TestMainWidgetFrame::titleBarMovesTheWindowUnlessMaximised()
{
    auto window = makeWindow();
    DMainWidget *w = window->widget.get();
    w->show();
    w->setGeometry(100, 50, 1500, 820);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *titleFrame = w->findChild<QFrame *>(QStringLiteral("frame_4"));
    QVERIFY(titleFrame);
    const QPoint inTitle = titleFrame->mapToGlobal(QPoint(titleFrame->width() / 2, titleFrame->height() / 2));

    // Sent to the window, not to the title frame; the frame only supplies a point that lies on the
    // title bar.
    dragLeft(w, inTitle, inTitle + QPoint(30, 20));
    QCOMPARE(w->pos(), QPoint(130, 70));
    release(w, inTitle + QPoint(30, 20));

    // Maximised, the same drag leaves it where it is.
    w->findChild<QPushButton *>(QStringLiteral("pushButton_Max"))->click();
    QTRY_VERIFY(w->isMaximized());
    const QPoint maximisedPos = w->pos();
    // Taken afresh, as the title bar has another width and place once maximised.
    const QPoint grip = titleFrame->mapToGlobal(QPoint(titleFrame->width() / 2, titleFrame->height() / 2));
    dragLeft(w, grip, grip + QPoint(30, 20));
    QCOMPARE(w->pos(), maximisedPos);
    release(w, grip + QPoint(30, 20));

    // Restored by the same button, it moves again.
    w->findChild<QPushButton *>(QStringLiteral("pushButton_Max"))->click();
    QTRY_VERIFY(!w->isMaximized());
    // Read back rather than assumed, so the check depends only on the distance dragged.
    const QPoint restoredPos = w->pos();
    const QPoint grip2 = titleFrame->mapToGlobal(QPoint(titleFrame->width() / 2, titleFrame->height() / 2));
    dragLeft(w, grip2, grip2 + QPoint(-10, 15));
    QCOMPARE(w->pos(), restoredPos + QPoint(-10, 15));
    release(w, grip2 + QPoint(-10, 15));
}

void TestMainWidgetFrame::closeButtonIsNotHoveredAfterTheWindowComesBack()
{
    // Set before the window exists, so the close below finds it whenever the setting is read.
    setUserValue(QStringLiteral("CloseToTray/isCloseToTray"), true);
    auto window = makeWindow({}, true);
    DMainWidget *w = window->widget.get();
    w->move(100, 50);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *close = w->findChild<QPushButton *>(QStringLiteral("pushButton_Close"));
    QVERIFY(close);
    const QPoint elsewhere = w->mapToGlobal(QPoint(w->width() / 2, w->height() / 2));
    QCursor::setPos(elsewhere);
    // The reference picture without hover, taken while the pointer is away from the button.
    const QImage plain = close->grab().toImage();

    // The pointer on the button: it is drawn hovered. The click sends the
    // window to the tray.
    QTest::mouseMove(close, close->rect().center());
    QTRY_VERIFY(close->underMouse());
    QVERIFY(close->grab().toImage() != plain);
    // A click from code moves no pointer, so the window hides while the button is still hovered.
    close->click();
    QTRY_VERIFY(!w->isVisible());
    // Hidden only: no quit was recorded.
    QCOMPARE(window->quitCodes, QList<int>());

    // Back from the tray with the pointer elsewhere: no hover left over.
    QCursor::setPos(elsewhere);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(!close->underMouse());
    // The flag alone is not enough; the button must also be drawn exactly as before the hover.
    QCOMPARE(close->grab().toImage(), plain);
}

TAVRIN_TEST_MAIN(TestMainWidgetFrame)
#include "tst_dmainwidget_frame.moc"
