// The sensor panel at the main window's edge: a value the computer does not
// report reads "unavailable", never 0, and a load of 0 % that was read is
// 0 %; the sensors are read for it only while it is shown, and a value is
// drawn again only when its text changes.

#include "../../../DDataManager/DataManagerTestUtil.h"
#include "TestSupport.h"

#include "ui/mainwidget/devicePage/DHardwareSensingInfoView.h"
#include "ui/widgets/themeColor.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTranslator>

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

// The six values with their units, top to bottom ("45 ℃"; a value without
// a unit alone).
QStringList shownValues(const DHardwareSensingInfoView &view)
{
    QStringList values;
    for (int row = 0; row < 6; ++row) {
        const auto *value = view.findChild<QLabel *>(QStringLiteral("label_%1").arg(3 * row + 2));
        const auto *unit = view.findChild<QLabel *>(QStringLiteral("label_%1").arg(3 * row + 3));
        if (!value || !unit)
            return {};
        values << (unit->isHidden() ? value->text() : value->text() + QLatin1Char(' ') + unit->text());
    }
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

    // The sensor reader the views start logs from its own thread; joined
    // here, it cannot log while the test's data are being taken down.
    void cleanupTestCase() { m_dm->shutdown(); }

    void beforeAnyReadingNothingIsZero()
    {
        DHardwareSensingInfoView view(dataManager());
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
            << QStringList{QStringLiteral("45 ℃"), QStringLiteral("0 %"), QStringLiteral("3600 MHz"),
                           QStringLiteral("52 ℃"), QStringLiteral("0 %"), QStringLiteral("1800 MHz")};
        QTest::newRow("no GPU")
            << QVector<float>{40, 3, 2000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
            << QVector<bool>{true, true, true, false, false, false, false, false, false, false, false, false, false}
            << QStringList{QStringLiteral("40 ℃"), QStringLiteral("3 %"), QStringLiteral("2000 MHz"), none, none, none};
    }

    void valuesShownAsFound()
    {
        QFETCH(QVector<float>, values);
        QFETCH(QVector<bool>, found);
        QFETCH(QStringList, shown);
        DHardwareSensingInfoView view(dataManager());
        bool flags[13];
        std::copy(found.begin(), found.end(), flags);
        DDataManagerTestAccess::storeSensorValues(*m_dm, values.constData(), flags);
        QCOMPARE(shownValues(view), shown);
    }

    void readsOnlyWhileShown();
    void unchangedValuesAreNotDrawnAgain();
    void formTakesTheTheme_data();
    void formTakesTheTheme();
    void captionsTakeTheLinesTheirLanguageNeeds();
};

void TestHardwareSensingView::readsOnlyWhileShown()
{
    DDataManager *dm = dataManager();
    QWidget window;
    auto *view = new DHardwareSensingInfoView(dataManager(), &window);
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
    DHardwareSensingInfoView view(dataManager());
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
    QVERIFY(counter.painted.contains(QStringLiteral("41")));
    QVERIFY(!counter.painted.contains(QStringLiteral("10")));
}

void TestHardwareSensingView::formTakesTheTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("dark") << 0;
    QTest::newRow("light") << 1;
}

// Captions with their colon over value and unit, every label in the theme's
// text colour at 10 pt, in a rounded outline of the theme's border colour
// with a line between the CPU and the GPU group.
void TestHardwareSensingView::formTakesTheTheme()
{
    QFETCH(int, theme);
    m_dm->setThemeIndex(theme);
    const auto restore = qScopeGuard([this] { m_dm->setThemeIndex(0); });
    const themeColorInfo colours = m_dm->getThemeColorInfo();
    float values[13] = {45, 10, 3000, 0, 0, 50, 5, 1500, 0, 0, 0, 0, 0};
    bool found[13] = {true, true, true, false, false, true, true, true, false, false, false, false, false};
    DDataManagerTestAccess::storeSensorValues(*m_dm, values, found);

    QWidget window;
    auto *view = new DHardwareSensingInfoView(dataManager(), &window);
    view->setGeometry(0, 0, 100, 360);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QStringList captions{QStringLiteral("CPU Temperature:"), QStringLiteral("CPU Load:"),
                               QStringLiteral("CPU Clock:"),       QStringLiteral("GPU Temperature:"),
                               QStringLiteral("GPU Load:"),        QStringLiteral("GPU Clock:")};
    const QStringList units{QStringLiteral("℃"), QStringLiteral("%"), QStringLiteral("MHz"),
                            QStringLiteral("℃"), QStringLiteral("%"), QStringLiteral("MHz")};
    for (int row = 0; row < 6; ++row) {
        const auto *caption =
            view->findChild<QLabel *>(row == 0 ? QStringLiteral("label") : QStringLiteral("label_%1").arg(3 * row + 1));
        const auto *unit = view->findChild<QLabel *>(QStringLiteral("label_%1").arg(3 * row + 3));
        QVERIFY(caption && unit);
        QCOMPARE(caption->text(), captions.at(row));
        QCOMPARE(unit->text(), units.at(row));
    }
    const QList<QLabel *> labels = view->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 18);
    for (const QLabel *label : labels) {
        QCOMPARE(label->palette().color(QPalette::WindowText), ThemeColor::opaque(colours.TextDefaultColor));
        QCOMPARE(label->font().pointSize(), 10);
    }
    const auto *outline = view->findChild<QFrame *>(QStringLiteral("frame"));
    QVERIFY(outline);
    QVERIFY2(outline->styleSheet().contains(QStringLiteral("rgb(%1)").arg(colours.SettingsBorderColor)),
             qPrintable(outline->styleSheet()));
    // Rounded on the two corners that face into the window, with a line of
    // the border colour between the CPU and the GPU group.
    QVERIFY2(outline->styleSheet().contains(QStringLiteral("border-top-left-radius:20px"))
                 && outline->styleSheet().contains(QStringLiteral("border-bottom-left-radius:20px")),
             qPrintable(outline->styleSheet()));
    const auto *line = view->findChild<QFrame *>(QStringLiteral("line"));
    const auto *gpuCaption = view->findChild<QLabel *>(QStringLiteral("label_10"));
    QVERIFY(line && line->isVisible() && gpuCaption);
    QVERIFY(line->mapTo(view, QPoint(0, line->height())).y() <= gpuCaption->mapTo(view, QPoint()).y());
    QVERIFY2(line->styleSheet().contains(QStringLiteral("rgb(%1)").arg(colours.SettingsBorderColor)),
             qPrintable(line->styleSheet()));
}

// A caption two lines high in one language is one line high in a language
// that words it shorter, after a switch as well.
void TestHardwareSensingView::captionsTakeTheLinesTheirLanguageNeeds()
{
    DHardwareSensingInfoView view(dataManager());
    auto *caption = view.findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(caption);
    // One line is as high as the font; a second adds less than that.
    const int lineHeight = QFontMetrics(caption->font()).height();
    QVERIFY2(caption->minimumHeight() > lineHeight, qPrintable(caption->text()));

    QTranslator japanese;
    QVERIFY(japanese.load(QStringLiteral(TAVRIN_APP_DIR "/translation/Japanese.qm")));
    QCoreApplication::installTranslator(&japanese);
    const auto uninstall = qScopeGuard([&japanese] { QCoreApplication::removeTranslator(&japanese); });
    view.updateLanguageTexts();
    QVERIFY2(caption->minimumHeight() <= lineHeight,
             qPrintable(QStringLiteral("%1 %2 px").arg(caption->text()).arg(caption->minimumHeight())));
}

TAVRIN_TEST_MAIN(TestHardwareSensingView)
#include "tst_hardwaresensingview.moc"
