// The stepped slider's ticks, snapping and keys, the slider that ignores
// groove clicks and the wheel, and the tab button's looks.

#include "ui/widgets/CustomButton.h"
#include "ui/widgets/MySlider.h"
#include "ui/widgets/sliderCustomWidget.h"
#include "TestSupport.h"

#include <QDir>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QKeyEvent>
#include <QPropertyAnimation>

namespace {

// The slider has no parent by default, so the caller owns it; the tests here hold it in a
// QScopedPointer, which also frees it when a failed check returns early.
sliderCustomWidget *lightingSlider(QWidget *parent = nullptr)
{
    // The lighting page's brightness slider: 140 x 40, margin 6, 5 steps.
    auto *slider = new sliderCustomWidget(parent);
    slider->setSliderSize(140, 40);
    slider->setMargin(6);
    slider->setPositionNum(5);
    return slider;
}

// Parent for the slider under test that counts the press events reaching it. Qt does not pass
// custom event types up from child to parent by itself, so a count here means the slider addressed
// its parent.
class EventCounter : public QWidget
{
public:
    int pressEvents = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == MySlider::kPressEventType)
            ++pressEvents;
        // Counted events still go to the base class along with the rest, so showing, painting and
        // layout work as in a plain QWidget.
        return QWidget::event(e);
    }
};

} // namespace

// Qt Test runs each slot ending in _data before the slot it is named after, then calls that slot
// once per row. Every call builds its own widgets, so no slider position carries over from one row
// or test to the next.
class TestSliders : public QObject
{
    Q_OBJECT

private slots:
    void ticks();
    void pressSnapsOrSteps_data();
    void pressSnapsOrSteps();
    void dragSnapsOnlyOnTicks();
    void setCurrentPositionDoesNotReport();
    void zeroStepsChangeNothing();
    void keysStep_data();
    void keysStep();
    void otherKeysPassOn();
    void grooveClickAndWheelKeepTheValue();
    void checkedIconName_data();
    void checkedIconName();
    void tabButtonLooks();
};

void TestSliders::ticks()
{
    QScopedPointer<sliderCustomWidget> slider(lightingSlider());
    // The margins leave 140 - 2 * 6 = 128 pixels for 5 steps, which gives 25 whole pixels a step.
    // The last tick is therefore 6 + 5 * 25 = 131, three pixels short of the right margin at 134.
    QCOMPARE(slider->tickPositions(), QList<int>({6, 31, 56, 81, 106, 131}));
    QCOMPARE(slider->trackEnd(), 131); // 128 is not a multiple of 5

    sliderCustomWidget even;
    even.setSliderSize(130, 30);
    even.setMargin(5);
    even.setPositionNum(4);
    // Here the division is exact: (130 - 2 * 5) / 4 = 30, so the last tick falls right on the
    // margin, 130 - 5 = 125.
    QCOMPARE(even.tickPositions(), QList<int>({5, 35, 65, 95, 125}));
    QCOMPARE(even.trackEnd(), 125);
}

// A press within 4 pixels of a tick selects that tick, however far the handle is from it; any
// other press moves the handle one tick towards the press.
void TestSliders::pressSnapsOrSteps_data()
{
    QTest::addColumn<int>("handleIndex");
    QTest::addColumn<int>("pressX");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("handleX");
    QTest::newRow("near a tick") << 0 << 58 << 2 << 56;
    QTest::newRow("4 pixels off still hits") << 0 << 35 << 1 << 31;
    // 5 pixels off misses: from the right end the handle steps one tick left.
    QTest::newRow("5 pixels off steps") << 5 << 36 << 4 << 106;
    // 120 is 14 pixels past the tick at 106 and 11 short of the one at 131, so it hits neither;
    // the handle goes from index 1 (x 31) only to index 2 (x 56).
    QTest::newRow("far right steps one tick") << 1 << 120 << 2 << 56;
    QTest::newRow("on the current tick") << 3 << 81 << 3 << 81;
}

void TestSliders::pressSnapsOrSteps()
{
    QFETCH(int, handleIndex);
    QFETCH(int, pressX);
    QFETCH(int, index);
    QFETCH(int, handleX);
    QScopedPointer<sliderCustomWidget> slider(lightingSlider());
    slider->setCurrentPosition(handleIndex);
    // The spy is attached after the starting position is set, so it records the press alone.
    QSignalSpy reported(slider.data(), &sliderCustomWidget::sigBackCurrentPositionNum);
    QTest::mousePress(slider.data(), Qt::LeftButton, {}, QPoint(pressX, 20));
    QCOMPARE(reported.count(), 1); // also when the index does not change
    QCOMPARE(reported.last().first().toInt(), index);
    QCOMPARE(slider->handleX(), handleX);
}

// Unlike a press, a move between ticks does not step the handle: it stays put until the pointer
// comes near a tick, then jumps straight there, passing over the ticks in between.
void TestSliders::dragSnapsOnlyOnTicks()
{
    QScopedPointer<sliderCustomWidget> slider(lightingSlider());
    slider->setCurrentPosition(0);
    QSignalSpy reported(slider.data(), &sliderCustomWidget::sigBackCurrentPositionNum);
    // 70 lies 14 pixels from the tick at 56 and 11 from the one at 81. A move event has no button
    // of its own; the held left button is in the buttons argument.
    QMouseEvent between(QEvent::MouseMove, QPoint(70, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider.data(), &between);
    QCOMPARE(reported.count(), 0);
    QCOMPARE(slider->handleX(), 6);
    // 104 is 2 pixels from the tick at 106, so the handle goes from index 0 to index 4 with a
    // single report.
    QMouseEvent onTick(QEvent::MouseMove, QPoint(104, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider.data(), &onTick);
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.last().first().toInt(), 4);
    QCOMPARE(slider->handleX(), 106);
}

// Code that sets the position gets no signal back; only user input reports. A page can thus load a
// stored value without it returning as a change.
void TestSliders::setCurrentPositionDoesNotReport()
{
    QScopedPointer<sliderCustomWidget> slider(lightingSlider());
    QSignalSpy reported(slider.data(), &sliderCustomWidget::sigBackCurrentPositionNum);
    slider->setCurrentPosition(3);
    QCOMPARE(slider->handleX(), 81);
    QCOMPARE(reported.count(), 0);
}

// A step count of 0 is refused and the earlier 5 stays in force, which still means 6 ticks, one
// more than the steps.
void TestSliders::zeroStepsChangeNothing()
{
    QScopedPointer<sliderCustomWidget> slider(lightingSlider());
    slider->setPositionNum(0);
    QCOMPARE(slider->positionNum(), 5);
    QCOMPARE(slider->tickPositions().size(), 6);
}

void TestSliders::keysStep_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    // Key and modifiers travel as plain int, since the columns are declared so; keysStep() turns
    // the modifiers back into flags when it builds the event.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to"); // -1: nothing reported
    QTest::newRow("Right") << 2 << int(Qt::Key_Right) << 0 << 3;
    QTest::newRow("Up") << 2 << int(Qt::Key_Up) << 0 << 3;
    QTest::newRow("Left") << 2 << int(Qt::Key_Left) << 0 << 1;
    QTest::newRow("Down") << 2 << int(Qt::Key_Down) << 0 << 1;
    // Arrows on the keypad arrive with KeypadModifier set, which must not count as a modifier that
    // disqualifies the key; Control does, as otherKeysPassOn() checks.
    QTest::newRow("keypad Right") << 2 << int(Qt::Key_Right) << int(Qt::KeypadModifier) << 3;
    // Five steps: a page is two.
    QTest::newRow("Page Up") << 2 << int(Qt::Key_PageUp) << 0 << 4;
    QTest::newRow("Page Down") << 2 << int(Qt::Key_PageDown) << 0 << 0;
    // A page from index 4 would lead to 6; the result is held at the last index, 5.
    QTest::newRow("Page Up stops at the end") << 4 << int(Qt::Key_PageUp) << 0 << 5;
    QTest::newRow("Home") << 3 << int(Qt::Key_Home) << 0 << 0;
    QTest::newRow("End") << 1 << int(Qt::Key_End) << 0 << 5;
    QTest::newRow("Right at the end") << 5 << int(Qt::Key_Right) << 0 << -1;
    QTest::newRow("Left at the start") << 0 << int(Qt::Key_Left) << 0 << -1;
    QTest::newRow("Home at the start") << 0 << int(Qt::Key_Home) << 0 << -1;
}

void TestSliders::keysStep()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    QScopedPointer<sliderCustomWidget> slider(lightingSlider());
    slider->setCurrentPosition(from);
    QCOMPARE(slider->currentPosition(), from);
    QSignalSpy reported(slider.data(), &sliderCustomWidget::sigBackCurrentPositionNum);
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    // Whether a key is a step key depends on the key and its modifiers, not on the position, so
    // this holds for the rows at either end as well.
    QVERIFY(sliderCustomWidget::isStepKey(&press));
    QCoreApplication::sendEvent(slider.data(), &press);
    // Taken at either end too: nothing around the slider scrolls.
    QVERIFY(press.isAccepted());
    // A key that cannot move the handle any further is consumed but not reported, whereas a press
    // on the current tick is reported again.
    if (to < 0) {
        QCOMPARE(reported.count(), 0);
        QCOMPARE(slider->currentPosition(), from);
        return;
    }
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toInt(), to);
    QCOMPARE(slider->currentPosition(), to);
    // The drawn handle must agree with the index: index 4, for example, puts it at x 106.
    QCOMPARE(slider->handleX(), slider->tickPositions().at(to));
}

void TestSliders::otherKeysPassOn()
{
    QScopedPointer<sliderCustomWidget> slider(lightingSlider());
    slider->setCurrentPosition(2);
    QSignalSpy reported(slider.data(), &sliderCustomWidget::sigBackCurrentPositionNum);
    for (const auto &key : {std::make_pair(int(Qt::Key_Right), Qt::ControlModifier),
                            std::make_pair(int(Qt::Key_Tab), Qt::NoModifier),
                            std::make_pair(int(Qt::Key_Space), Qt::NoModifier)}) {
        QKeyEvent press(QEvent::KeyPress, key.first, key.second);
        QVERIFY(!sliderCustomWidget::isStepKey(&press));
        QCoreApplication::sendEvent(slider.data(), &press);
        // An ignored key event is what lets Qt offer the key to the parent widget, so shortcuts
        // and focus movement around the slider depend on this.
        QVERIFY(!press.isAccepted());
    }
    QCOMPARE(reported.count(), 0);
    QCOMPARE(slider->currentPosition(), 2);
}

void TestSliders::grooveClickAndWheelKeepTheValue()
{
    EventCounter parent;
    parent.resize(300, 60);
    auto *slider = new MySlider(&parent);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(10);
    slider->setGeometry(0, 0, 300, 30);
    parent.show();
    // With value 10 of 100 the handle is near the left end, so x 280 of 300 is well out on the
    // groove.
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(280, 15));
    QCOMPARE(slider->value(), 10);
    QCOMPARE(parent.pressEvents, 1);

    // An angle delta of 120 is one notch of an ordinary wheel, enough to move a plain QSlider.
    QWheelEvent wheel(QPointF(150, 15), QPointF(slider->mapToGlobal(QPoint(150, 15))), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(slider, &wheel);
    QCOMPARE(slider->value(), 10);

    // Dragging the handle works as usual.
    slider->setSliderPosition(60);
    QCOMPARE(slider->value(), 60);
}

void TestSliders::checkedIconName_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("checked");
    QTest::newRow("resource") << ":/images/ledDef.png" << ":/images/ledSel.png";
    // The path holds both "def" and "Def"; only the capitalised one may change, so the match has
    // to be case-sensitive.
    QTest::newRow("default icon") << ":/images/device/defaultDef.png" << ":/images/device/defaultSel.png";
}

void TestSliders::checkedIconName()
{
    QFETCH(QString, icon);
    QFETCH(QString, checked);
    QCOMPARE(CustomButton::checkedIconPath(icon), checked);
}

void TestSliders::tabButtonLooks()
{
    // Icons in a folder without dots, so that the first "." is the suffix's.
    const QString dir = TavrinTest::testHome() + QStringLiteral("/icons");
    QVERIFY(QDir().mkpath(dir));
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    QVERIFY(red.save(dir + QStringLiteral("/ledDef.png")));
    QImage green(16, 16, QImage::Format_ARGB32);
    green.fill(QColor(0, 255, 0));
    // The button is given only the Def path and derives this name from it, so both files must lie
    // in the same folder.
    QVERIFY(green.save(dir + QStringLiteral("/ledSel.png")));
    QVERIFY(!dir.contains(QLatin1Char('.')));

    // The button is drawn the way a page shows it: as a child, through its
    // drop shadow.
    QWidget page;
    page.resize(220, 60);
    // The page owns the button and deletes it. Placed at (0, 0), the button has the same
    // coordinates as the page, so the pixels below can be read from either's point of view.
    CustomButton &button = *new CustomButton(&page);
    button.setGeometry(0, 0, 200, 40);
    page.show();
    button.setIconAndText(dir + QStringLiteral("/ledDef.png"), QStringLiteral("Light"));
    // Pending events are handled before the grab, so the picture shows the state just set.
    auto paint = [&page] {
        QCoreApplication::processEvents();
        return page.grab().toImage();
    };

    // Unchecked: the Def icon at 15 x 15 from (10, 8) on the normal background.
    QImage image = paint();
    // The icon covers x 10 to 24 and y 8 to 22: (17, 15) is its centre and (25, 23) lies one pixel
    // outside its corner.
    QCOMPARE(image.pixelColor(17, 15), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(25, 23), QColor(42, 42, 65));

    // Checked: the Sel icon at 16 x 16 on the checked background.
    button.setCheckedStatus(true);
    image = paint();
    QCOMPARE(image.pixelColor(17, 15), QColor(0, 255, 0));
    // At 16 x 16 the icon reaches one pixel further, so the point that showed background before is
    // now its last pixel.
    QCOMPARE(image.pixelColor(25, 23), QColor(0, 255, 0));
    QCOMPARE(image.pixelColor(100, 35), QColor(52, 52, 86));
    // Hover is tested from the unchecked state, because checking clears it.
    button.setCheckedStatus(false);

    // Hover: the hover background and the shadow animation; checking clears
    // the hover at once.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&button, &enter);
    QVERIFY(button.isHovered());
    // The animation is looked at before the next paint(), whose event processing could advance it.
    QCOMPARE(button.hoverAnimation()->state(), QAbstractAnimation::Running);
    QCOMPARE(paint().pixelColor(100, 35), QColor(37, 37, 60));
    button.setCheckedStatus(true);
    QVERIFY(!button.isHovered());

    customButtonColorInfo colors;
    colors.effectColor = QColor(1, 2, 3);
    button.setColorInfo(colors);
    QCOMPARE(button.shadowEffect()->color(), QColor(1, 2, 3));

    // The default icon is in the resources.
    QVERIFY(!QPixmap(button.checkedIconPath(QStringLiteral(":/images/device/defaultDef.png"))).isNull());
    QVERIFY(!QPixmap(QStringLiteral(":/images/device/defaultDef.png")).isNull());
}

TAVRIN_TEST_MAIN(TestSliders)
#include "tst_sliders.moc"
