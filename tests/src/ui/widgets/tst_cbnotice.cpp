// The toast: its size, place, shape, timeline (on a clock the test drives)
// and clicks.

#include "ui/widgets/CbNotice.h"
#include "TestSupport.h"

#include <QAnimationDriver>

namespace {

// Animation time that only moves when the test says so.
class ManualAnimationDriver : public QAnimationDriver
{
public:
    qint64 elapsed() const override { return m_time; }
    void advanceTo(qint64 ms)
    {
        m_time = ms;
        advance();
    }

private:
    qint64 m_time = 0;
};

class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

} // namespace

class TestCbNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sizeAndPlace_data();
    void sizeAndPlace();
    void cornerRadius_data();
    void cornerRadius();
    void holdsThenFades();
    void newMessageRestartsTheCycle();
    void clickHidesAndPassesOnBeyondTheEdge();
    void castByInterfaceName();

private:
    ManualAnimationDriver m_driver;
    qint64 m_now = 0;
    // A started animation reaches the timer through two queued calls.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    void advance(qint64 ms)
    {
        m_now += ms;
        m_driver.advanceTo(m_now);
    }
};

void TestCbNotice::initTestCase()
{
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
    const int width = toast.fontMetrics().horizontalAdvance(text) + 36;
    QCOMPARE(toast.size(), QSize(width, 40));
    const QPoint expected = centre.isNull() ? toast.defaultPoint() : centre;
    QCOMPARE(toast.pos(), QPoint(expected.x() - width / 2, expected.y() - 20));
    QVERIFY(!toast.isHidden());
    QCOMPARE(toast.font().pixelSize(), 20);
}

void TestCbNotice::cornerRadius_data()
{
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

    advance(1300);
    QCOMPARE(toast.currentOpacity(), 1.0);
    advance(500); // 1800 ms
    QVERIFY2(qAbs(toast.currentOpacity() - 0.5) < 0.02, qPrintable(QString::number(toast.currentOpacity())));
    QVERIFY(!toast.isHidden());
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
    advance(1300);
    QCOMPARE(toast.currentOpacity(), 1.0); // the first one's fade never started
    QCOMPARE(toast.text(), QStringLiteral("second message"));
    advance(1000);
    QCOMPARE(finished.count(), 1);
}

void TestCbNotice::clickHidesAndPassesOnBeyondTheEdge()
{
    PressCounter owner;
    owner.resize(600, 450);
    owner.show();
    CbNotice toast(&owner);
    toast.showNoticeAtPoint(QStringLiteral("Set config success"), QPoint(300, 200));
    QTest::mouseClick(&toast, Qt::LeftButton, {}, QPoint(3, 20));
    QVERIFY(toast.isHidden());
    QCOMPARE(owner.presses, 0);

    toast.showNoticeAtPoint(QStringLiteral("Set config success"), QPoint(300, 200));
    QTest::mouseClick(&toast, Qt::LeftButton, {}, QPoint(10, 20));
    QVERIFY(toast.isHidden());
    QCOMPARE(owner.presses, 1);
}

void TestCbNotice::castByInterfaceName()
{
    CbNotice toast;
    QObject *object = &toast;
    CbNoticeInterface *notice = qobject_cast<CbNoticeInterface *>(object);
    QVERIFY(notice);
    QVERIFY(object->qt_metacast("CbNoticeInterface"));
    notice->showNotice(QStringLiteral("x"));
    QCOMPARE(toast.text(), QStringLiteral("x"));
}

TAVRIN_TEST_MAIN(TestCbNotice)
#include "tst_cbnotice.moc"
