// The sensor panel at the main window's edge: a value the computer does not
// report reads "unavailable", never 0; a load of 0 % that was read is 0 %.

#include "../../../DDataManager/DataManagerTestUtil.h"
#include "TestSupport.h"

#include "ui/mainwidget/devicePage/DHardwareSensingInfoView.h"

#include <QLabel>
#include <QTemporaryDir>

namespace {

// The six value lines, top to bottom (captions and values alternate).
QStringList shownValues(const DHardwareSensingInfoView &view)
{
    const QList<QLabel *> labels = view.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QStringList values;
    for (int i = 1; i < labels.size(); i += 2)
        values << labels.at(i)->text();
    return values;
}

} // namespace

class TestHardwareSensingView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_noSensors;
    DDataManager *m_dm = nullptr;

private slots:
    void initTestCase()
    {
        const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(testHandler);
        m_dm = DDataManager::instance();
        qInstallMessageHandler(testHandler);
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
};

TAVRIN_TEST_MAIN(TestHardwareSensingView)
#include "tst_hardwaresensingview.moc"
