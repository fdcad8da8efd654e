// The hardware-sensing panel: the sensors are read for it only while it is
// shown, and a value is drawn again only when its text changes.

#include "DDataManager.h"
#include "ui/mainwidget/devicePage/DHardwareSensingInfoView.h"
#include "TestSupport.h"

#include <QLabel>

#include <memory>

class DDataManagerTestAccess
{
public:
    static void storeSensorValues(DDataManager &dm, const float values[13]) { dm.storeSensorValues(values); }
};

namespace {

DDataManager *dataManager()
{
    const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(testHandler);
    DDataManager *dm = DDataManager::instance();
    qInstallMessageHandler(testHandler);
    return dm;
}

void storeCpuTemperature(float degrees)
{
    const float values[13] = {degrees, 10, 3000, 0, 0, 50, 5, 1500, 0, 0, 0, 0, 0};
    DDataManagerTestAccess::storeSensorValues(*dataManager(), values);
}

// Counts the paints of the panel's value labels.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    QStringList painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted << static_cast<QLabel *>(watched)->text();
        }
        return false;
    }
};

} // namespace

class TestHardwareSensingView : public QObject
{
    Q_OBJECT

private slots:
    void readsOnlyWhileShown();
    void unchangedValuesAreNotDrawnAgain();
};

void TestHardwareSensingView::readsOnlyWhileShown()
{
    DDataManager *dm = dataManager();
    QWidget window;
    auto *view = new DHardwareSensingInfoView(&window);
    QVERIFY(!dm->isSensorReadingWanted());
    window.show();
    QVERIFY(dm->isSensorReadingWanted());
    view->hide(); // no keyboard open
    QVERIFY(!dm->isSensorReadingWanted());
    view->show();
    QVERIFY(dm->isSensorReadingWanted());
    window.hide(); // closed to the tray
    QVERIFY(!dm->isSensorReadingWanted());
    window.show();
    QVERIFY(dm->isSensorReadingWanted());
    delete view;
    QVERIFY(!dm->isSensorReadingWanted());
}

void TestHardwareSensingView::unchangedValuesAreNotDrawnAgain()
{
    storeCpuTemperature(40);
    DHardwareSensingInfoView view;
    view.resize(100, 360);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();

    PaintCounter counter;
    const QList<QLabel *> labels = view.findChildren<QLabel *>();
    for (QLabel *label : labels)
        label->installEventFilter(&counter);

    // Another sweep with the same values: nothing to draw.
    storeCpuTemperature(40.7f);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    // One value changes: that label is drawn, with its new text.
    storeCpuTemperature(41);
    QTRY_VERIFY(counter.paints > 0);
    QVERIFY(counter.painted.contains(QStringLiteral("41 °C")));
    QVERIFY(!counter.painted.contains(QStringLiteral("10 %")));
}

TAVRIN_TEST_MAIN(TestHardwareSensingView)
#include "tst_hardwaresensingview.moc"
