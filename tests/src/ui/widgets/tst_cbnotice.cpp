// The toast: its size, place, shape, timeline (on a clock the test drives)
// and clicks.

#include "ui/widgets/CbNotice.h"
#include "TestSupport.h"

#include <QAnimationDriver>
#include <QLabel>
#include <QStyle>

namespace {

// Animation time that only moves when the test says so.
class ManualAnimationDriver : public QAnimationDriver
{
public:
    qint64 elapsed() const override { return m_time; }
    void advanceTo(qint64 ms)
    {
        // The time is set first because advance() makes the running animations read elapsed(); in
        // the other order they would still see the previous time.
        m_time = ms;
        advance();
    }

private:
    qint64 m_time = 0;
};

// Takes the place of the toast's owner and counts the presses that reach it. The handler does not
// call QWidget's own, so the count is all that a press changes.
class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

} // namespace

// The test functions share one animation driver and one running time, so each moves time on from
// wherever the last one left it. A timeline test shows the toast, calls settle() so that its
// animation is under way, then advance(); without settle() the step could pass before the
// animation had begun.
class TestCbNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sizeAndPlace_data();
    void sizeAndPlace();
    void keepsClearOfText_data();
    void keepsClearOfText();
    void cornerRadius_data();
    void cornerRadius();
    void holdsThenFades();
    void newMessageRestartsTheCycle();
    void clickHidesAndPassesOnBeyondTheEdge();
    void castByInterfaceName();

private:
    ManualAnimationDriver m_driver;
    // Sum of all steps so far, in milliseconds. It is not set back between tests, so the driver's
    // time does not run backwards.
    qint64 m_now = 0;
    // A started animation reaches the timer through two queued calls.
    static void settle()
    {
        // One queued call may post the next, so the loop turns more often than the two calls need.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    void advance(qint64 ms)
    {
        // The caller gives a step but the driver wants a total: from 0, steps of 1300 and 500 pass
        // 1300 and then 1800.
        m_now += ms;
        m_driver.advanceTo(m_now);
    }
};

void TestCbNotice::initTestCase()
{
    // From here on the process's animations take their time from this driver, so a toast's
    // timeline stands still until a test calls advance().
    m_driver.install();
}

void TestCbNotice::cleanupTestCase()
{
    m_driver.uninstall();
}

void TestCbNotice::sizeAndPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("centre");
    QTest::newRow("message at a point") << "Set config success" << QPoint(300, 200);
    QTest::newRow("empty text") << "" << QPoint(100, 100);
    // A null QPoint is (0, 0), so the toast is expected around the default point (300, 300), not
    // in the owner's corner.
    QTest::newRow("null point means the default point") << "Saved" << QPoint();
}

void TestCbNotice::sizeAndPlace()
{
    QFETCH(QString, text);
    QFETCH(QPoint, centre);
    QWidget owner;
    owner.resize(600, 450);
    CbNotice toast(&owner);
    QCOMPARE(toast.defaultPoint(), QPoint(300, 300));
    QVERIFY(toast.isHidden());

    toast.showNoticeAtPoint(text, centre);
    // Measured after the toast is shown, with the font it then has. Empty text leaves a width of
    // 36, so around (100, 100) the corner is expected at (100 - 18, 100 - 20) = (82, 80).
    const int width = toast.fontMetrics().horizontalAdvance(text) + 36;
    QCOMPARE(toast.size(), QSize(width, 40));
    const QPoint expected = centre.isNull() ? toast.defaultPoint() : centre;
    QCOMPARE(toast.pos(), QPoint(expected.x() - width / 2, expected.y() - 20));
    // The owner is never shown, so isVisible() would be false even now; isHidden() tells only
    // whether the toast itself was hidden.
    QVERIFY(!toast.isHidden());
    QCOMPARE(toast.font().pixelSize(), 20);
}

// Texts of the owner under the point asked for: the toast moves straight
// up or down just as far as it must to leave them readable, and stays
// where it was asked to when no place is free.
void TestCbNotice::keepsClearOfText_data()
{
    QTest::addColumn<QRect>("label"); // a label with its text centred
    QTest::addColumn<bool>("labelShown");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<bool>("shownAfter"); // the owner shows the label right after the toast
    QTest::addColumn<QString>("number");   // a number instead, aligned to the label's start

    QTest::newRow("no text under it") << QRect(0, 0, 600, 40) << true << 1 << false << false << QString();
    QTest::newRow("hidden text under it") << QRect(0, 180, 600, 40) << false << 1 << false << false << QString();
    QTest::newRow("a line of text under it") << QRect(0, 180, 600, 40) << true << 1 << true << false << QString();
    // The label spans y 160 to 199 with its text centred near 180, the upper edge of the place
    // asked for, so the shortest way out is down.
    QTest::newRow("a line just above the point") << QRect(0, 160, 600, 40) << true << 1 << true << false << QString();
    QTest::newRow("a line shown right after the toast")
        << QRect(0, 180, 600, 40) << true << 1 << true << true << QString();
    QTest::newRow("text all over the owner") << QRect(0, 0, 600, 450) << true << 40 << false << false << QString();
    // On a right-to-left page a label aligned to its start shows a number on
    // the left: the number's own direction decides.
    QTest::newRow("a number on a right-to-left page")
        << QRect(260, 180, 340, 40) << true << 1 << true << false << QStringLiteral("1/20");

}

void TestCbNotice::keepsClearOfText()
{
    QFETCH(QRect, label);
    QFETCH(bool, labelShown);
    QFETCH(int, lines);
    QFETCH(bool, moves);
    QFETCH(bool, shownAfter);
    QFETCH(QString, number);
    QWidget owner;
    if (!number.isEmpty())
        owner.setLayoutDirection(Qt::RightToLeft);
    owner.resize(600, 450);
    QStringList rows;
    for (int i = 0; i < lines; ++i)
        rows << QStringLiteral("No events recorded");
    auto *text = new QLabel(number.isEmpty() ? rows.join(QLatin1Char('\n')) : number, &owner);
    // A label mirrors AlignLeft by the direction of its text, not of the page. "1/20" has no
    // right-to-left letters, so it stays at the label's left end, x 260, under a toast centred on
    // 300.
    text->setAlignment(number.isEmpty() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    text->setGeometry(label);
    // In the late row the label is still hidden when the toast picks its place, so the toast has
    // to react to text that appears afterwards.
    text->setVisible(labelShown && !shownAfter);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    CbNotice toast(&owner);
    toast.showNoticeAtPoint(QStringLiteral("Macro added"), QPoint(300, 200));
    if (shownAfter)
        text->show();
    // Events left by showing the toast and the label are handled before the place is read, so a
    // move they cause still counts.
    QCoreApplication::processEvents();
    // Where the toast would be had nothing made it move: 40 high around y 200, so y 180 to 219.
    const QRect asked(QPoint(300 - toast.width() / 2, 200 - toast.height() / 2), toast.size());
    if (!moves) {
        QCOMPARE(toast.geometry(), asked);
        return;
    }
    // Where the label draws its text.
    const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, text->alignment(), text->sizeHint().boundedTo(label.size()), label);
    // Compared with the drawn text, not the label's whole rectangle: the toast may still lie over
    // the label's empty part.
    QVERIFY2(!toast.geometry().intersects(drawn),
             qPrintable(QStringLiteral("the toast at y %1 covers the text from y %2 to %3")
                            .arg(toast.y())
                            .arg(drawn.top())
                            .arg(drawn.bottom())));
    // Only up or down, no farther than it must, and inside the owner.
    QCOMPARE(toast.x(), asked.x());
    // The shorter of the ways down and up. QRect's bottom() is the last row inside, hence the + 1.
    // With text from y 170 to 189 and the toast asked for at 180 to 219, down takes 190 - 180 = 10
    // and up 220 - 170 = 50, so 10 is needed; the check allows 2 more.
    const int needed = qMin(qAbs(drawn.bottom() + 1 - asked.top()), qAbs(asked.bottom() + 1 - drawn.top()));
    QVERIFY2(qAbs(toast.y() - asked.y()) <= needed + 2, qPrintable(QString::number(toast.y())));
    QVERIFY(owner.rect().contains(toast.geometry()));
}

void TestCbNotice::cornerRadius_data()
{
    // The radius goes in steps and is not half the height: 38 and 40 share one value, and so do 25
    // and 30.
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("radius");
    QTest::newRow("40: semicircle ends") << 40 << 22;
    QTest::newRow("38") << 38 << 22;
    QTest::newRow("30") << 30 << 12;
    QTest::newRow("25") << 25 << 12;
    QTest::newRow("20") << 20 << 3;
}

void TestCbNotice::cornerRadius()
{
    QFETCH(int, height);
    QFETCH(int, radius);
    CbNotice toast;
    toast.setNoticeHeight(height);
    QCOMPARE(toast.cornerRadius(), radius);
}

void TestCbNotice::holdsThenFades()
{
    QWidget owner;
    owner.resize(600, 450);
    CbNotice toast(&owner);
    QSignalSpy finished(&toast, &CbNotice::sigFinished);
    toast.showNoticeAtPoint(QStringLiteral("Download config successful"), QPoint(300, 200));
    settle(); // the animation starts on the next turns of the loop

    // Still fully opaque after 1300 ms. Half the opacity is left at 1800 and the end comes by
    // 2300, as in an even fade of 1000 ms after the hold.
    advance(1300);
    QCOMPARE(toast.currentOpacity(), 1.0);
    advance(500); // 1800 ms
    QVERIFY2(qAbs(toast.currentOpacity() - 0.5) < 0.02, qPrintable(QString::number(toast.currentOpacity())));
    QVERIFY(!toast.isHidden());
    // The signal belongs to the end of the fade, so nothing may have been sent halfway through.
    QCOMPARE(finished.count(), 0);
    advance(500); // 2300 ms
    QCOMPARE(finished.count(), 1);
    QVERIFY(toast.isHidden());
}

void TestCbNotice::newMessageRestartsTheCycle()
{
    QWidget owner;
    owner.resize(600, 450);
    CbNotice toast(&owner);
    QSignalSpy finished(&toast, &CbNotice::sigFinished);
    toast.showNotice(QStringLiteral("first"));
    settle();
    advance(1000);
    toast.showNotice(QStringLiteral("second message"));
    settle();
    // By the first message's clock this is 1000 + 1300 = 2300 ms, when it would have been gone;
    // the second is only at 1300 and must still be opaque.
    advance(1300);
    QCOMPARE(toast.currentOpacity(), 1.0); // the first one's fade never started
    QCOMPARE(toast.text(), QStringLiteral("second message"));
    advance(1000);
    // The interrupted first cycle sends no signal of its own, so two messages end in one.
    QCOMPARE(finished.count(), 1);
}

void TestCbNotice::clickHidesAndPassesOnBeyondTheEdge()
{
    PressCounter owner;
    owner.resize(600, 450);
    owner.show();
    CbNotice toast(&owner);
    toast.showNoticeAtPoint(QStringLiteral("Set config success"), QPoint(300, 200));
    // At x 3 the click only hides the toast; at x 10, below, it hides it and reaches the owner as
    // well.
    QTest::mouseClick(&toast, Qt::LeftButton, {}, QPoint(3, 20));
    QVERIFY(toast.isHidden());
    QCOMPARE(owner.presses, 0);

    // The first click hid the toast, so it has to be shown again before the second.
    toast.showNoticeAtPoint(QStringLiteral("Set config success"), QPoint(300, 200));
    QTest::mouseClick(&toast, Qt::LeftButton, {}, QPoint(10, 20));
    QVERIFY(toast.isHidden());
    QCOMPARE(owner.presses, 1);
}

void TestCbNotice::castByInterfaceName()
{
    CbNotice toast;
    QObject *object = &toast;
    // The cast starts from a plain QObject pointer, so it has to be answered by the toast's
    // meta-object at run time.
    CbNoticeInterface *notice = qobject_cast<CbNoticeInterface *>(object);
    QVERIFY(notice);
    // Here the type is looked up by a string, and a name the class does not know would give null.
    QVERIFY(object->qt_metacast("CbNoticeInterface"));
    notice->showNotice(QStringLiteral("x"));
    QCOMPARE(toast.text(), QStringLiteral("x"));
}

TAVRIN_TEST_MAIN(TestCbNotice)
#include "tst_cbnotice.moc"
