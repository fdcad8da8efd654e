// Theme colours on screen: a text colour that cannot be read on its
// background is made readable without losing its hue (a red warning stays
// red), a page's theme reaches the buttons of its hidden sub-pages that
// a layout had polished before the page itself, the theme's colour texts
// become colours Qt reads, and a test fails when Qt cannot read a sheet.

#include "TestSupport.h"
#include "ui/widgets/themeColor.h"

#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

class TestThemeColor : public QObject
{
    Q_OBJECT

private slots:
    void readableOn_data();
    void readableOn();
    void sheetReachesButtonsPolishedFirst();
    void restyleAfterSheetsReachesEveryWidget_data();
    void restyleAfterSheetsReachesEveryWidget();
    void restyleAfterSheetsPolishesTheRestOnce();
    void sheetsQtCannotReadFailTheTest_data();
    void sheetsQtCannotReadFailTheTest();
};

void TestThemeColor::readableOn_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<bool>("kept");
    QTest::newRow("light grey on dark: kept") << QColor(34, 34, 58) << QColor(205, 205, 205) << true;
    QTest::newRow("warning red on dark") << QColor(34, 34, 58) << QColor(255, 50, 0) << false;
    QTest::newRow("warning red on light") << QColor(240, 240, 240) << QColor(255, 50, 0) << false;
    QTest::newRow("orange on white") << QColor(255, 255, 255) << QColor(255, 143, 31) << false;
    QTest::newRow("grey on mid grey") << QColor(137, 137, 137) << QColor(94, 94, 94) << false;
}

void TestThemeColor::readableOn()
{
    QFETCH(QColor, background);
    QFETCH(QColor, preferred);
    QFETCH(bool, kept);
    const QColor shown = ThemeColor::readableOn(background, preferred);
    QVERIFY2(ThemeColor::contrastRatio(background, shown) >= 4.5,
             qPrintable(QStringLiteral("%1 on %2").arg(shown.name(), background.name())));
    if (kept) {
        QCOMPARE(shown, preferred);
        return;
    }
    // Lightened or darkened, not turned into another colour: the channel
    // that leads in the preferred colour still leads.
    if (preferred.red() > preferred.green() && preferred.red() > preferred.blue()) {
        QVERIFY2(shown.red() > shown.green() && shown.red() > shown.blue(), qPrintable(shown.name()));
    }
    // Changed no more than needed: not plain black or white.
    QVERIFY2(ThemeColor::contrastRatio(background, shown) < 5.0, qPrintable(shown.name()));
}

void TestThemeColor::sheetReachesButtonsPolishedFirst()
{
    // A page on a stack that is not shown, with a radio button in a frame:
    // the stack's layout asks the button for its size, which polishes the
    // button but not the page.
    QWidget window;
    auto *outer = new QVBoxLayout(&window);
    auto *stack = new QStackedWidget(&window);
    outer->addWidget(stack);
    stack->addWidget(new QWidget);
    auto *page = new QWidget;
    stack->addWidget(page);
    auto *frame = new QFrame(page);
    (new QVBoxLayout(page))->addWidget(frame);
    auto *radio = new QRadioButton(QStringLiteral("Mute"), frame);
    (new QVBoxLayout(frame))->addWidget(radio);
    window.setStyleSheet(QStringLiteral("QFrame#nothing{ border: none; }"));
    (void)radio->sizeHint();

    ThemeColor::polishBeforeStyling(page);
    page->setStyleSheet(QStringLiteral("QRadioButton{ color: rgb(205, 205, 205); }"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    stack->setCurrentWidget(page);
    QCoreApplication::processEvents();
    QCOMPARE(radio->palette().color(QPalette::WindowText), QColor(205, 205, 205));
}

void TestThemeColor::restyleAfterSheetsReachesEveryWidget_data()
{
    // How a widget inside the frame came to be polished before the frame's
    // sheet changed (the frame itself was not).
    QTest::addColumn<QString>("how");
    QTest::newRow("asked for its size") << QStringLiteral("size");
    QTest::newRow("its page shown on a stack") << QStringLiteral("stack");
    QTest::newRow("not polished, a neighbour was") << QStringLiteral("neighbour");
}

void TestThemeColor::restyleAfterSheetsReachesEveryWidget()
{
    QFETCH(QString, how);
    QWidget window;
    auto *frame = new QFrame(&window);
    frame->setObjectName(QStringLiteral("frame"));
    (new QVBoxLayout(&window))->addWidget(frame);
    auto *layout = new QVBoxLayout(frame);
    auto *stack = new QStackedWidget(frame);
    layout->addWidget(stack);
    stack->addWidget(new QWidget);
    auto *page = new QWidget;
    stack->addWidget(page);
    auto *radio = new QRadioButton(QStringLiteral("Mute"), page);
    (new QVBoxLayout(page))->addWidget(radio);
    auto *neighbour = new QRadioButton(QStringLiteral("Next"), frame);
    layout->addWidget(neighbour);
    // The frame's sheet as the form left it, read by what was polished.
    frame->setStyleSheet(QStringLiteral("QRadioButton{ color: rgb(10, 20, 30); }"));
    if (how == QLatin1String("size"))
        (void)radio->sizeHint();
    else if (how == QLatin1String("stack"))
        stack->setCurrentWidget(page);
    else
        neighbour->ensurePolished();
    QVERIFY(!frame->testAttribute(Qt::WA_WState_Polished));

    // The theme's sheet, then the one restyle.
    frame->setStyleSheet(QStringLiteral("QRadioButton{ color: rgb(205, 205, 205); }"));
    ThemeColor::restyleAfterSheets(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    stack->setCurrentWidget(page);
    QCoreApplication::processEvents();
    QCOMPARE(radio->palette().color(QPalette::WindowText), QColor(205, 205, 205));
    QCOMPARE(neighbour->palette().color(QPalette::WindowText), QColor(205, 205, 205));
}

// At the start most of the window is not polished yet when the theme's
// sheets go on: those widgets take the sheets when they are polished and
// are not styled a second time; only one polished under the old sheets is.
void TestThemeColor::restyleAfterSheetsPolishesTheRestOnce()
{
    struct StyleChanges : QObject
    {
        QHash<QObject *, int> counts;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::StyleChange)
                ++counts[watched];
            return false;
        }
    };
    QWidget window;
    auto *frame = new QFrame(&window);
    (new QVBoxLayout(&window))->addWidget(frame);
    auto *layout = new QVBoxLayout(frame);
    auto *early = new QPushButton(QStringLiteral("Early"), frame);
    auto *late = new QPushButton(QStringLiteral("Late"), frame);
    layout->addWidget(early);
    layout->addWidget(late);
    early->ensurePolished();
    frame->setStyleSheet(QStringLiteral("QPushButton{ color: rgb(205, 205, 205); }"));

    StyleChanges changes;
    early->installEventFilter(&changes);
    late->installEventFilter(&changes);
    ThemeColor::restyleAfterSheets(&window);
    QCOMPARE(changes.counts.value(early), 1);
    QCOMPARE(changes.counts.value(late), 0);
    QVERIFY(late->testAttribute(Qt::WA_WState_Polished));
    QCOMPARE(early->palette().color(QPalette::ButtonText), QColor(205, 205, 205));
    QCOMPARE(late->palette().color(QPalette::ButtonText), QColor(205, 205, 205));
}

namespace {

const char kSheetVariable[] = "TAVRIN_TEST_SHEET";

} // namespace

void TestThemeColor::sheetsQtCannotReadFailTheTest_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("fails");
    QTest::newRow("rgba without alpha") << QStringLiteral("QPushButton{ background: rgba(75,75,111); }") << true;
    QTest::newRow("rgb with alpha") << QStringLiteral("QPushButton{ background: rgb(26, 27, 49, 1); }") << true;
    QTest::newRow("unclosed rule") << QStringLiteral("QPushButton{ color: rgb(1,2,3);") << true;
    QTest::newRow("theme colour") << QStringLiteral("QPushButton{ background: %1; }").arg(ThemeColor::css("75,75,111"))
                                  << false;
    QTest::newRow("theme colour with alpha")
        << QStringLiteral("QPushButton{ background: %1; }").arg(ThemeColor::css("26,27,49,100")) << false;
    QTest::newRow("theme colour made translucent")
        << QStringLiteral("QPushButton{ background: %1; }").arg(ThemeColor::css("26,27,49,100", 0)) << false;
    QTest::newRow("no theme colour") << QStringLiteral("QPushButton{ background: %1; }").arg(ThemeColor::css(""))
                                     << false;
}

void TestThemeColor::sheetsQtCannotReadFailTheTest()
{
    QFETCH(QString, sheet);
    QFETCH(bool, fails);
    if (qEnvironmentVariableIsSet(kSheetVariable)) {
        // The run below: a button with the sheet, drawn.
        QPushButton button(QStringLiteral("Apply"));
        button.setStyleSheet(sheet);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        return;
    }
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kSheetVariable), QStringLiteral("1"));
    run.setProcessEnvironment(env);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("sheetsQtCannotReadFailTheTest:%1").arg(QString::fromLatin1(QTest::currentDataTag()))});
    QVERIFY(run.waitForFinished(TavrinTest::scaledMs(30000)));
    const QString output = QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError());
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QVERIFY2((run.exitCode() != 0) == fails, qPrintable(output));
    QCOMPARE(output.contains(QLatin1String("Qt cannot read a style sheet")), fails);
}

TAVRIN_TEST_MAIN(TestThemeColor)
#include "tst_themecolor.moc"
