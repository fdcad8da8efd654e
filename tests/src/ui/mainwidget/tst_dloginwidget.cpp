/*
 * Checks that the login gate reports success at once and stays hidden, both through startLogin()
 * and through its form's button, and that a fade-out ends with the widget hidden and its opacity
 * effect at zero.
 */
#include "ui/mainwidget/dloginwidget.h"
#include "TestSupport.h"

#include <QGraphicsOpacityEffect>
#include <QPushButton>

class TestDLoginWidget : public QObject
{
    Q_OBJECT

private slots:
    void startLoginPassesAtOnceWithoutShowing();
    void fadeOutHidesTheWidget();
};

void TestDLoginWidget::startLoginPassesAtOnceWithoutShowing()
{
    DLoginWidget gate;
    QSignalSpy finished(&gate, &DLoginWidget::sigLoginFinished);
    gate.startLogin();
    // Synchronous and exactly once: start-up builds the main window inside
    // this call.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toBool(), true);
    QVERIFY(!gate.isVisible());
    QCOMPARE(gate.windowOpacity(), 0.0);
    QCOMPARE(gate.size(), QSize(300, 400));

    // The form's button passes the gate the same way.
    auto *button = gate.findChild<QPushButton *>(QStringLiteral("pushButton_Login"));
    QVERIFY(button);
    QCOMPARE(button->geometry(), QRect(70, 210, 151, 41));
    button->click();
    // The spy is not cleared in between, so the counts add up: one signal from startLogin() plus
    // one from the click.
    QCOMPARE(finished.count(), 2);
}

void TestDLoginWidget::fadeOutHidesTheWidget()
{
    DLoginWidget gate;
    gate.show();
    QVERIFY(gate.isVisible());
    gate.fadeOutAndHide();
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(gate.graphicsEffect());
    QVERIFY(effect);
    // Polls while running the event loop, so the fade can progress; the final opacity is read only
    // once the widget is hidden.
    QTRY_VERIFY(!gate.isVisible());
    QCOMPARE(effect->opacity(), 0.0);
}

TAVRIN_TEST_MAIN(TestDLoginWidget)
#include "tst_dloginwidget.moc"
