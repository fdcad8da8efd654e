// The scrolling text line ticks only while it is shown and has something to
// move; hidden (by itself, with its window, on a page not shown) it runs no
// timer at all.

#include "ui/widgets/TextMoveWidget.h"
#include "../WidgetEvents.h"
#include "TestSupport.h"

#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>

namespace {

bool ticking(const TextMoveWidget &label)
{
    const QTimer *timer = label.findChild<QTimer *>();
    return timer && timer->isActive();
}

} // namespace

class TestTextMoveWidget : public QObject
{
    Q_OBJECT

private slots:
    void timerFollowsVisibility_data();
    void timerFollowsVisibility();
    void minimisedWindowStopsTheTicks();
    void hoverStopPausesTheTicks();
    void aNewFontIsMeasuredAgain();
};

void TestTextMoveWidget::timerFollowsVisibility_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("expected");
    // Each step: "show"/"hide" the window, "showLabel"/"hideLabel" the label
    // inside it, "text"/"empty" set a text or none, "still" a step of 0.
    QTest::newRow("never shown") << "text" << false;
    QTest::newRow("shown with a text") << "text show" << true;
    QTest::newRow("window closed to the tray") << "text show hide" << false;
    QTest::newRow("window shown again") << "text show hide show" << true;
    QTest::newRow("label hidden in a shown window") << "text show hideLabel" << false;
    QTest::newRow("label hidden before the window is shown") << "text hideLabel show" << false;
    QTest::newRow("label shown again") << "text show hideLabel showLabel" << true;
    QTest::newRow("no text") << "empty show" << false;
    QTest::newRow("text given while shown") << "empty show text" << true;
    QTest::newRow("text taken away while shown") << "text show empty" << false;
    QTest::newRow("step of 0") << "text still show" << false;
}

void TestTextMoveWidget::timerFollowsVisibility()
{
    QFETCH(QString, steps);
    QFETCH(bool, expected);
    QWidget window;
    window.resize(300, 40);
    auto *label = new TextMoveWidget(&window);
    label->resize(300, 40);
    QVERIFY(!ticking(*label));
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("show"))
            window.show();
        else if (step == QLatin1String("hide"))
            window.hide();
        else if (step == QLatin1String("showLabel"))
            label->show();
        else if (step == QLatin1String("hideLabel"))
            label->hide();
        else if (step == QLatin1String("text"))
            label->setText(QStringLiteral("If the firmware is being updated, do not unplug the device!"));
        else if (step == QLatin1String("empty"))
            label->setText(QString());
        else if (step == QLatin1String("still"))
            label->setStep(0);
    }
    QCOMPARE(ticking(*label), expected);
}

void TestTextMoveWidget::minimisedWindowStopsTheTicks()
{
    // A minimised window stays "visible" to Qt; its widgets only get a hide
    // event (a spontaneous one), and the label must stop all the same.
    QWidget window;
    auto *label = new TextMoveWidget(&window);
    label->setText(QStringLiteral("tip"));
    window.show();
    QVERIFY(ticking(*label));
    QHideEvent hide;
    QCoreApplication::sendEvent(label, &hide);
    QVERIFY(label->isVisible());
    QVERIFY(!ticking(*label));
    QShowEvent show;
    QCoreApplication::sendEvent(label, &show);
    QVERIFY(ticking(*label));
}

void TestTextMoveWidget::hoverStopPausesTheTicks()
{
    QWidget window;
    auto *label = new TextMoveWidget(&window);
    label->setText(QStringLiteral("tip"));
    label->setMouseHoverStop(true);
    window.show();
    QVERIFY(ticking(*label));
    WidgetEvents::enter(label);
    QVERIFY(!ticking(*label));
    WidgetEvents::leave(label);
    QVERIFY(ticking(*label));
}

void TestTextMoveWidget::aNewFontIsMeasuredAgain()
{
    // The text is measured once, not on every tick; a bigger font must still
    // give the text its new width.
    TextMoveWidget label;
    label.resize(50, 30);
    const QString text = QStringLiteral("a text longer than the label");
    label.setText(text);
    label.updatePos();
    const int small = label.label()->width();
    QCOMPARE(small, label.fontMetrics().horizontalAdvance(text));
    QFont big = label.font();
    big.setPixelSize(40);
    label.setFont(big);
    label.updatePos();
    QCOMPARE(label.label()->width(), QFontMetrics(big).horizontalAdvance(text));
    QVERIFY(label.label()->width() > small);
}

TAVRIN_TEST_MAIN(TestTextMoveWidget)
#include "tst_textmovewidget.moc"
