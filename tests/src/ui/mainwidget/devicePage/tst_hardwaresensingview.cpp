// The sensor panel at the main window's edge: a value the computer does not
// report reads "unavailable", never 0, and a load of 0 % that was read is
// 0 %; the sensors are read for it only while it is shown, and a value is
// drawn again only when its text changes.

#include "../../../DDataManager/DataManagerTestUtil.h"
#include "TestSupport.h"

#include "ui/mainwidget/devicePage/DHardwareSensingInfoView.h"

#include <QLabel>
#include <QTemporaryDir>

#include <memory>

namespace {

DDataManager *dataManager()
{
    const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(testHandler);
    DDataManager *dm = DDataManager::instance();
    qInstallMessageHandler(testHandler);
    return dm;
}

// The six value lines, top to bottom (captions and values alternate).
QStringList shownValues(const DHardwareSensingInfoView &view)
{
    const QList<QLabel *> labels = view.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QStringList values;
    for (int i = 1; i < labels.size(); i += 2)
        values << labels.at(i)->text();
    return values;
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

    QTemporaryDir m_noSensors;
    DDataManager *m_dm = nullptr;

private slots:
    void initTestCase()
    {
        m_dm = dataManager();
        // The computer's own sensors stay out of the test.
        m_dm->setSensorRoot(m_noSensors.path());
    }

    void beforeAnyReadingNothingIsZero()
    {
        DHardwareSensingInfoView view;
        const QString none = QStringLiteral("unavailable");
        QCOMPARE(shownValues(view), (QStringList{none, none, none, none, none, none}));
    }

    void valuesShownAsFound_data()
    {
        QTest::addColumn<QVector<float>>("values");
        QTest::addColumn<QVector<bool>>("found");
        QTest::addColumn<QStringList>("shown");
        const QString none = QStringLiteral("unavailable");
        // Reader order: CPU temperature, load, clock, power, fan; GPU
        // temperature, load, clock, power, fan; drive, board, memory.
        QTest::newRow("CPU load only (a virtual machine)")
            << QVector<float>{0, 12.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
            << QVector<bool>{false, true, false, false, false, false, false, false, false, false, false, false, false}
            << QStringList{none, QStringLiteral("12 %"), none, none, none, none};
        QTest::newRow("idle loads read as 0")
            << QVector<float>{45.9f, 0, 3600.7f, 0, 0, 52, 0, 1800, 0, 0, 0, 0, 0}
            << QVector<bool>{true, true, true, false, false, true, true, true, false, false, false, false, false}
            << QStringList{QStringLiteral("45 °C"), QStringLiteral("0 %"), QStringLiteral("3600 MHz"),
                           QStringLiteral("52 °C"), QStringLiteral("0 %"), QStringLiteral("1800 MHz")};
        QTest::newRow("no GPU")
            << QVector<float>{40, 3, 2000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
            << QVector<bool>{true, true, true, false, false, false, false, false, false, false, false, false, false}
            << QStringList{QStringLiteral("40 °C"), QStringLiteral("3 %"), QStringLiteral("2000 MHz"), none, none,
                           none};
    }

    void valuesShownAsFound()
    {
        QFETCH(QVector<float>, values);
        QFETCH(QVector<bool>, found);
        QFETCH(QStringList, shown);
        DHardwareSensingInfoView view;
        bool flags[13];
        std::copy(found.begin(), found.end(), flags);
        DDataManagerTestAccess::storeSensorValues(*m_dm, values.constData(), flags);
        QCOMPARE(shownValues(view), shown);
    }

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
