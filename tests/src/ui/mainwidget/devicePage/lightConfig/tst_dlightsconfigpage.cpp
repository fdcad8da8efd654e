// The lighting page against a profile file and a simulated keyboard: the
// effect buttons' reports and records, which buttons and controls show,
// slider and wheel drags (stored once, sent at most once a frame), the
// sliders, the wheel and the swatches from the keys (a key held is a drag),
// the wheel's marker at the colour wherever it came from, the colour edits, store failures, the custom-light schemes (repair on load,
// slots, renaming) and the hardware-sensing ranges and levels.

#include "LightsPageRig.h"

#include "../../../../DDataManager/DataManagerTestUtil.h"

#include "lightSettings/colorWheelMath.h"
#include "ui/mainwidget/devicePage/lightConfig/DPluginWidget.h"
#include "ui/mainwidget/devicePage/lightConfig/SVColorArea.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/sliderCustomWidget.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace lightsPageTest;

Q_DECLARE_METATYPE(colorInfoData)

namespace {

void click(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void key(QWidget *widget, QEvent::Type type, int key, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(widget, &event);
}

// A key pressed and let go.
void tap(QWidget *widget, int which)
{
    key(widget, QEvent::KeyPress, which);
    key(widget, QEvent::KeyRelease, which);
}

// The wheel as it paints itself over a plain grey.
QImage paintedWheel(SVColorArea *wheel)
{
    QImage picture(wheel->size(), QImage::Format_ARGB32);
    picture.fill(QColor(128, 128, 128));
    wheel->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

void mouse(QWidget *widget, QEvent::Type type, const QPoint &at)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A reading in which the computer gave all four values the effect offers
// (CPU temperature, CPU load, GPU temperature and GPU load).
void readSensors(float cpuTemperature, float cpuLoad, float gpuTemperature, float gpuLoad,
                 bool gpuTemperatureRead = true)
{
    const float values[13] = {cpuTemperature, cpuLoad, 3000.0f, 0, 0, gpuTemperature, gpuLoad, 0, 0, 0, 0, 0, 0};
    bool found[13] = {};
    found[0] = found[1] = found[2] = found[5] = found[6] = true;
    found[5] = gpuTemperatureRead;
    DDataManagerTestAccess::storeSensorValues(*pagetest::dataManager(), values, found);
}

} // namespace

class TestLightsConfigPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No sensor values but the test's own: the reader has said it found
        // none before a test gives its values.
        pagetest::dataManager()->setSensorRoot(m_noSensors.path());
        QTRY_COMPARE_WITH_TIMEOUT(int(pagetest::dataManager()->getPcSensorState()),
                                  int(DDataManager::PcSensorState::Missing), TavrinTest::scaledMs(20000));
        qRegisterMetaType<colorInfoData>("colorInfoData");
    }
    void init() { drovik::sim::removeAllKeyboards(); }

    void effectButtonIsStoredAndSent_data();
    void effectButtonIsStoredAndSent();
    void expanderSelectsMusic();
    void buttonsFollowTheKeyboardsModes();
    void controlsFollowTheEffect_data();
    void controlsFollowTheEffect();
    void sideLightSwitch();
    void pictureControlsAreNamed();
    void paintedControlsHaveRolesAndValues();
    void sliderDragIsStoredOnceAndSentOncePerFrame();
    void sliderClickWithoutChange();
    void wheelDragIsStoredWhenLetGo();
    void sliderKeysAreADrag_data();
    void sliderKeysAreADrag();
    void wheelArrowsPickAsAPressDoes();
    void swatchChosenWithAKey_data();
    void swatchChosenWithAKey();
    void wheelMarksTheColour_data();
    void wheelMarksTheColour();
    void colourEditsTakeOnly0To255_data();
    void colourEditsTakeOnly0To255();
    void failedStoreIsShownAndReloaded();
    void unreadableProfileIsLeftAsItIs_data();
    void unreadableProfileIsLeftAsItIs();
    void brokenSlotsAreRepairedOnLoad();
    void checkingASchemeTakesTheSlot();
    void namesArePlainTextAndRenameChecksTheStore();
    void sensingRangesAreCheckedAndKeptOverALanguageChange();
    void sensorValueColoursTheKeys();
    void sensingBackFromTheSideLightUsesTheProfilesRanges();
    void missingSensorIsStoodInForAndStaysChosen();
    void pageFollowsTheTheme();
    void screenAreaIsInLogicalPixels_data();
    void screenAreaIsInLogicalPixels();
    void screenAreaFromTheKeyboard_data();
    void screenAreaFromTheKeyboard();

private:
    QTemporaryDir m_noSensors;
};

// ---- effects ------------------------------------------------------------------------------

void TestLightsConfigPage::effectButtonIsStoredAndSent_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("sent");
    // bytes 6 to 17: effect, brightness - 1, speed - 1, colours, direction,
    // full colour, extra value
    QTest::newRow("Radar, first visit") << "toolButton_Radar" << 4 << "Radar"
                                        << QByteArray::fromHex("040202FF0000000000060100");
    QTest::newRow("Neon is code 3") << "toolButton_Neon" << 3 << "Neon" << QByteArray::fromHex("030202FF0000000000000100");
    QTest::newRow("Static sends no full colour") << "toolButton_Static" << 0 << "Static"
                                                 << QByteArray::fromHex("000202FF0000000000000000");
    QTest::newRow("Aurora spreads out") << "toolButton_Aurora" << 7 << "Aurora"
                                        << QByteArray::fromHex("070202FF0000000000040100");
    QTest::newRow("hardware sensing at full brightness") << "toolButton_ExpandHardwareSensing" << 102
                                                         << "Hardware Sensing"
                                                         << QByteArray::fromHex("660402FF0000000000000000");
}

void TestLightsConfigPage::effectButtonIsStoredAndSent()
{
    QFETCH(QString, button);
    QFETCH(int, code);
    QFETCH(QString, label);
    QFETCH(QByteArray, sent);
    Rig rig;
    QSignalSpy selected(rig.page.get(), &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB);
    click(rig.page->findChild<QWidget *>(button));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), code);
    QCOMPARE(rig.page->keyboardModeCode(), code);
    QCOMPARE(rig.child<QLabel>("label_LightMode")->text(), label);
    QVERIFY(rig.page->findChild<CustomButton *>(button)->isCheckedStatus());

    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), 1, TavrinTest::scaledMs(20000));
    const QByteArray report = rig.received(0x06).at(0);
    QCOMPARE(report.left(6).toHex(), QByteArray("01060000000e"));
    QCOMPARE(recordBytes(report).toHex(), sent.toHex());
    QCOMPARE(report.mid(18, 44), QByteArray(44, '\0'));
    // The record is in the profile and marked in use.
    const colorInfoData stored = rig.stored(0, code);
    QCOMPARE(stored.modeCode, code);
    QCOMPARE(stored.brightness - 1, int(quint8(sent.at(1))));
    QCOMPARE(CDrovikXML_SelectProFileMouseLightTypeUsingIndex(local(rig.file).constData(), "1", 0), code);
}

void TestLightsConfigPage::expanderSelectsMusic()
{
    Rig rig(false);
    click(rig.child<QWidget>("toolButton_CustomLed"));
    QCOMPARE(rig.page->keyboardModeCode(), 100);
    QVERIFY(!rig.child<QWidget>("frame_LightsExpand")->isHidden());
    QVERIFY(rig.child<CustomButton>("toolButton_CustomLed")->isCheckedStatus());
    QVERIFY(rig.child<CustomButton>("toolButton_MusicalRhythm")->isCheckedStatus());
    QCOMPARE(rig.child<QLabel>("label_LightMode")->text(), QStringLiteral("Musical Rhythm"));
    // Desktop colour shows its own settings page, and the expander stays
    // marked with it.
    click(rig.child<QWidget>("toolButton_ExpandCollectDesktopColor"));
    QCOMPARE(pagetest::shownPage(*rig.page, "stackedWidget_LightSetingAbout"), QStringLiteral("page_DesktopColor"));
    QVERIFY(rig.child<CustomButton>("toolButton_CustomLed")->isCheckedStatus());
    QVERIFY(!rig.child<CustomButton>("toolButton_MusicalRhythm")->isCheckedStatus());
    QVERIFY(rig.page->isCollectingScreenColour());
    click(rig.child<QWidget>("toolButton_Wave"));
    QVERIFY(!rig.page->isCollectingScreenColour());
    QVERIFY(rig.child<QWidget>("frame_LightsExpand")->isHidden());
}

void TestLightsConfigPage::buttonsFollowTheKeyboardsModes()
{
    Rig rig(false);
    rig.page->setSupportedLightModes(modes({0, 1, 2, 13, 100}), modes({}));
    auto hidden = [&](const char *name) { return rig.child<QWidget>(name)->isHidden(); };
    QVERIFY(!hidden("toolButton_Static") && !hidden("toolButton_Breath") && !hidden("toolButton_Wave"));
    QVERIFY(hidden("toolButton_Neon") && hidden("toolButton_Radar") && hidden("toolButton_Snack"));
    QVERIFY(hidden("toolButton_MouseDPI")); // never offered
    // Custom and the expanded effects keep their place.
    QVERIFY(!hidden("toolButton_ExpandCustomLight") && !hidden("toolButton_CustomLed"));
    QVERIFY(!hidden("toolButton_MusicalRhythm"));
    // No side light: no switch, and the switch tells so.
    QVERIFY(hidden("frame_B"));
    rig.page->on_toolButton_LightSelectTypeChanged_clicked();
    QCOMPARE(rig.toasts, QStringList{QStringLiteral("The device has no atmosphere lamp")});
    QVERIFY(rig.page->isKeyboardShown());

    rig.page->setSupportedLightModes(modes({2}), modes({0, 3}));
    QVERIFY(!hidden("frame_B"));
    QVERIFY(!hidden("toolButton_SideStatic") && !hidden("toolButton_SideCollision"));
    QVERIFY(hidden("toolButton_SideWave") && hidden("toolButton_SideClose"));
}

void TestLightsConfigPage::controlsFollowTheEffect_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("speed");
    QTest::addColumn<bool>("colours");
    QTest::addColumn<QStringList>("directions");
    QTest::newRow("Static") << "toolButton_Static" << false << false << QStringList{};
    QTest::newRow("Radar") << "toolButton_Radar" << true << true << QStringList{"pushButton_CW", "pushButton_UnCW"};
    QTest::newRow("Wave") << "toolButton_Wave" << true << true
                          << QStringList{"pushButton_Left", "pushButton_Right", "pushButton_Up", "pushButton_Down",
                                         "pushButton_Gather", "pushButton_Dispersion"};
    QTest::newRow("Speed Respond") << "toolButton_SpeedRespond" << false << true
                                   << QStringList{"pushButton_Up", "pushButton_Down"};
    QTest::newRow("Custom") << "toolButton_ExpandCustomLight" << false << false << QStringList{};
}

void TestLightsConfigPage::controlsFollowTheEffect()
{
    QFETCH(QString, button);
    QFETCH(bool, speed);
    QFETCH(bool, colours);
    QFETCH(QStringList, directions);
    Rig rig(false);
    click(rig.page->findChild<QWidget *>(button));
    QCOMPARE(!rig.child<QWidget>("frame_Speed")->isHidden(), speed);
    QCOMPARE(!rig.child<QWidget>("frame_25")->isHidden(), colours);
    QCOMPARE(!rig.child<QWidget>("frame_23")->isHidden(), colours);
    QCOMPARE(!rig.child<QWidget>("frame_DirectionMain")->isHidden(), !directions.isEmpty());
    for (const char *name : {"pushButton_Left", "pushButton_Right", "pushButton_Up", "pushButton_Down",
                             "pushButton_Gather", "pushButton_Dispersion", "pushButton_CW", "pushButton_UnCW"})
        QCOMPARE(!rig.child<QWidget>(name)->isHidden(), directions.contains(QLatin1String(name)));
    QVERIFY(!rig.child<QWidget>("frame_Brightness")->isHidden());
}

void TestLightsConfigPage::sideLightSwitch()
{
    Rig rig;
    rig.page->reloadProfileLightMode();
    rig.page->on_toolButton_LightSelectTypeChanged_clicked();
    QVERIFY(!rig.page->isKeyboardShown());
    QCOMPARE(pagetest::shownPage(*rig.page, "stackedWidget"), QStringLiteral("page_SideLightMode"));
    QSignalSpy side(rig.page.get(), &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side);
    click(rig.child<QWidget>("toolButton_SideCollision"));
    QCOMPARE(side.count(), 1);
    QCOMPARE(side.at(0).at(0).toInt(), 3);
    QCOMPARE(rig.child<QLabel>("label_LightMode")->text(), QStringLiteral("Collision"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x07).size(), 1, TavrinTest::scaledMs(20000));
    QCOMPARE(rig.received(0x07).at(0).mid(5, 2).toHex(), QByteArray("0d03"));
    // Close hides every control but colour 1; the report carries all fields.
    click(rig.child<QWidget>("toolButton_SideClose"));
    QVERIFY(rig.child<QWidget>("frame_Brightness")->isHidden() && rig.child<QWidget>("frame_Speed")->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x07).size(), 2, TavrinTest::scaledMs(20000));
    QCOMPARE(recordBytes(rig.received(0x07).at(1)).toHex(), QByteArray("050202ff0000000000000100"));
    // The language changes: the side effect keeps its name.
    rig.page->updateLanguageTexts();
    QCOMPARE(rig.child<QLabel>("label_LightMode")->text(), QStringLiteral("Close"));
    rig.page->on_toolButton_LightSelectTypeChanged_clicked();
    QVERIFY(rig.page->isKeyboardShown());
}

// The controls that show a picture or a colour are named for a screen
// reader, in the language in use.
void TestLightsConfigPage::pictureControlsAreNamed()
{
    Rig rig;
    const QList<QPair<const char *, QString>> names = {
        {"toolButton_LightSelectTypeChanged", QStringLiteral("Keyboard/Ambient")},
        {"toolButton_Snack", QStringLiteral("Snake")},
        {"toolButton_MouseDPI", QStringLiteral("DPI")},
        {"pushButton_Left", QStringLiteral("Left")},
        {"pushButton_UnCW", QStringLiteral("Anticlockwise")},
        {"checkBox_FullColorMode", QStringLiteral("Full color")},
        {"pushButton_TopColor", QStringLiteral("Top color")},
        {"lineEdit_R", QStringLiteral("Red")},
        {"pushButton_HighColor", QStringLiteral("High")},
    };
    for (const auto &name : names)
        QCOMPARE(rig.child<QWidget>(name.first)->accessibleName(), name.second);
    QCOMPARE(rig.page->brightnessSlider()->accessibleName(), QStringLiteral("Brightness"));
    QCOMPARE(rig.child<QWidget>("lineEdit_RedRangeEnd")->accessibleName(), QStringLiteral("High to"));

    TavrinTest::BracketTranslator language;
    QVERIFY(QCoreApplication::installTranslator(&language));
    const auto uninstall = qScopeGuard([&language] { QCoreApplication::removeTranslator(&language); });
    rig.page->updateLanguageTexts();
    for (const auto &name : names)
        QCOMPARE(rig.child<QWidget>(name.first)->accessibleName(), QStringLiteral("[%1]").arg(name.second));
    QCOMPARE(rig.child<QWidget>("lineEdit_RedRangeEnd")->accessibleName(),
             QStringLiteral("[%1 to]").arg(QStringLiteral("[High]")));
}

// The controls the page paints itself, as a screen reader finds them: the
// sliders as sliders with their step (from 1), the wheel as a colour
// chooser with the colour chosen on it, the swatches as buttons named by
// their number, whose press chooses the colour.
void TestLightsConfigPage::paintedControlsHaveRolesAndValues()
{
    Rig rig;
    click(rig.child<QWidget>("toolButton_Wave"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), 1, TavrinTest::scaledMs(20000));
    rig.page->show();
    QAccessible::setActive(true);
    const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });

    sliderCustomWidget *brightness = rig.page->brightnessSlider();
    QAccessibleInterface *slider = QAccessible::queryAccessibleInterface(brightness);
    QVERIFY(slider);
    QCOMPARE(slider->role(), QAccessible::Slider);
    QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("Brightness"));
    QAccessibleValueInterface *value = slider->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), brightness->positionNum() + 1);
    QCOMPARE(value->currentValue().toInt(), brightness->currentPosition() + 1);
    const int before = brightness->currentPosition();
    key(brightness, QEvent::KeyPress, before == 0 ? Qt::Key_Right : Qt::Key_Left);
    QCOMPARE(value->currentValue().toInt(), (before == 0 ? 1 : before - 1) + 1);
    QCOMPARE(slider->text(QAccessible::Value), QString::number(brightness->currentPosition() + 1));
    QCOMPARE(QAccessible::queryAccessibleInterface(rig.page->speedSlider())->text(QAccessible::Name),
             QStringLiteral("Speed"));

    auto *swatch = rig.child<QLabel>("label_Color05");
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(swatch);
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Color 5"));
    QCOMPARE(button->text(QAccessible::Description), QStringLiteral("Red 170, green 255, blue 170"));
    QVERIFY(button->actionInterface());
    QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(rig.child<QLineEdit>("lineEdit_R")->text(), QStringLiteral("170"));
    const colorInfoData stored = rig.stored(0, 2);
    QCOMPARE(QColor(stored.color1R, stored.color1G, stored.color1B), QColor(170, 255, 170));

    SVColorArea *wheel = rig.page->colorWheel();
    QAccessibleInterface *chooser = QAccessible::queryAccessibleInterface(wheel);
    QVERIFY(chooser);
    QCOMPARE(chooser->role(), QAccessible::ColorChooser);
    QCOMPARE(chooser->text(QAccessible::Name), QStringLiteral("Color wheel"));
    QCOMPARE(chooser->text(QAccessible::Value), QStringLiteral("Red 170, green 255, blue 170"));
    // The knob a step down: the colour at its brightness.
    key(wheel, QEvent::KeyPress, Qt::Key_PageDown);
    key(wheel, QEvent::KeyRelease, Qt::Key_PageDown);
    const QColor darker = colorWheel::atRingPosition(QColor(170, 255, 170), SVColorArea::kPageStep);
    QCOMPARE(chooser->text(QAccessible::Value), SVColorArea::describeColour(darker));
    QCOMPARE(rig.child<QLineEdit>("lineEdit_G")->text(), QString::number(darker.green()));
}

// ---- drags ------------------------------------------------------------------------------------

void TestLightsConfigPage::sliderDragIsStoredOnceAndSentOncePerFrame()
{
    Rig rig;
    click(rig.child<QWidget>("toolButton_Breath"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), 1, TavrinTest::scaledMs(20000));
    const int writesBefore = rig.writes;
    QSignalSpy changed(rig.page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
    sliderCustomWidget *slider = rig.page->brightnessSlider();
    const QList<int> ticks = slider->tickPositions();
    QCOMPARE(ticks.size(), 6);

    // A hundred moves over the steps, the frame clock standing still: the
    // first step goes out at once, nothing else until the frame ends.
    mouse(slider, QEvent::MouseButtonPress, QPoint(ticks.at(0), 20));
    for (int move = 0; move < 100; ++move)
        mouse(slider, QEvent::MouseMove, QPoint(ticks.at(move % ticks.size()), 20));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 2);
    QCOMPARE(rig.writes, writesBefore);
    // The frame ends: the latest step goes out, once.
    rig.clock->advance(DLightsConfigPage::kFrameMs);
    QCOMPARE(changed.count(), 2);
    rig.clock->advance(DLightsConfigPage::kFrameMs);
    QCOMPARE(changed.count(), 2);
    // The last position, then let go: stored once, and sent.
    mouse(slider, QEvent::MouseMove, QPoint(ticks.at(4), 20));
    mouse(slider, QEvent::MouseButtonRelease, QPoint(ticks.at(4), 20));
    QCOMPARE(rig.writes, writesBefore + 1);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(rig.stored(0, 1).brightness, 5);
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), 4, TavrinTest::scaledMs(20000));
    QCOMPARE(quint8(rig.received(0x06).last().at(7)), quint8(4));
    rig.clock->advance(10 * DLightsConfigPage::kFrameMs);
    QCOMPARE(changed.count(), 3);
}

void TestLightsConfigPage::sliderClickWithoutChange()
{
    Rig rig(false);
    click(rig.child<QWidget>("toolButton_Breath")); // brightness 3: step 2
    const int writesBefore = rig.writes;
    QSignalSpy changed(rig.page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
    sliderCustomWidget *slider = rig.page->speedSlider();
    const int step2 = slider->tickPositions().at(2);
    mouse(slider, QEvent::MouseButtonPress, QPoint(step2, 20));
    mouse(slider, QEvent::MouseButtonRelease, QPoint(step2, 20));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(rig.writes, writesBefore);
    // A step set without a drag (the keyboard's own) is stored and sent.
    rig.page->onBackCurrentPositionNum_Speed(0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 3);
    QCOMPARE(rig.stored(0, 1).speed, 1);
}

void TestLightsConfigPage::wheelDragIsStoredWhenLetGo()
{
    Rig rig;
    click(rig.child<QWidget>("toolButton_Breath"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), 1, TavrinTest::scaledMs(20000));
    const int writesBefore = rig.writes;
    SVColorArea *wheel = rig.page->colorWheel();
    // Pick a colour in the disc, then turn the ring half way.
    mouse(wheel, QEvent::MouseButtonPress, QPoint(60, 30));
    mouse(wheel, QEvent::MouseButtonRelease, QPoint(60, 30));
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), 2, TavrinTest::scaledMs(20000));
    QCOMPARE(rig.writes, writesBefore + 1);
    const colorInfoData picked = rig.stored(0, 1);
    const QColor pickedColour(picked.color1R, picked.color1G, picked.color1B);
    QVERIFY(pickedColour != QColor(255, 0, 0));

    mouse(wheel, QEvent::MouseButtonPress, QPoint(114, 59));
    for (int y = 59; y < 115; ++y)
        mouse(wheel, QEvent::MouseMove, QPoint(114 - (y - 59), y));
    mouse(wheel, QEvent::MouseMove, QPoint(59, 115)); // the bottom: position 50
    QCOMPARE(rig.writes, writesBefore + 1);
    QCOMPARE(rig.received(0x06).size(), 2);
    mouse(wheel, QEvent::MouseButtonRelease, QPoint(59, 115));
    QCOMPARE(rig.writes, writesBefore + 2);
    const colorInfoData turned = rig.stored(0, 1);
    const QColor expected = colorWheel::atRingPosition(pickedColour, 50);
    QCOMPARE(QColor(turned.color1R, turned.color1G, turned.color1B).rgb(), expected.rgb());
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), 3, TavrinTest::scaledMs(20000));
}

// ---- keys ----------------------------------------------------------------------------------

void TestLightsConfigPage::sliderKeysAreADrag_data()
{
    QTest::addColumn<bool>("brightness"); // else speed
    QTest::newRow("brightness") << true;
    QTest::newRow("speed") << false;
}

// A key pressed once on a slider is a click: one step, sent once and stored
// once. A key held is a drag: its steps are sent at most once a frame, and
// the step it ends on is stored once, when the key is let go.
void TestLightsConfigPage::sliderKeysAreADrag()
{
    QFETCH(bool, brightness);
    Rig rig;
    click(rig.child<QWidget>("toolButton_Breath")); // brightness and speed 3: step 2
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), 1, TavrinTest::scaledMs(20000));
    sliderCustomWidget *slider = brightness ? rig.page->brightnessSlider() : rig.page->speedSlider();
    QCOMPARE(slider->focusPolicy(), Qt::StrongFocus);
    const int byte = brightness ? 7 : 8;
    const auto stored = [&] { return brightness ? rig.stored(0, 1).brightness : rig.stored(0, 1).speed; };
    const int writesBefore = rig.writes;
    QSignalSpy changed(rig.page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);

    tap(slider, Qt::Key_Right);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), brightness ? 2 : 3);
    QCOMPARE(rig.writes, writesBefore + 1);
    QCOMPARE(stored(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), 2, TavrinTest::scaledMs(20000));
    QCOMPARE(int(quint8(rig.received(0x06).last().at(byte))), 3);

    // Held: the first step goes out at once, the repeats wait for the frame.
    key(slider, QEvent::KeyPress, Qt::Key_Left);
    key(slider, QEvent::KeyPress, Qt::Key_Left, true);
    key(slider, QEvent::KeyRelease, Qt::Key_Left, true);
    key(slider, QEvent::KeyPress, Qt::Key_Left, true);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(rig.writes, writesBefore + 1);
    rig.clock->advance(DLightsConfigPage::kFrameMs);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(rig.writes, writesBefore + 1);
    key(slider, QEvent::KeyRelease, Qt::Key_Left);
    QCOMPARE(rig.writes, writesBefore + 2);
    QCOMPARE(changed.count(), 3); // the last step went out with the frame
    QCOMPARE(stored(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), 4, TavrinTest::scaledMs(20000));
    QCOMPARE(int(quint8(rig.received(0x06).last().at(byte))), 0);

    // Home at the start moves nothing: nothing stored or sent.
    tap(slider, Qt::Key_Home);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(rig.writes, writesBefore + 2);
    // End goes to the last step.
    tap(slider, Qt::Key_End);
    QCOMPARE(stored(), 6);
    QCOMPARE(rig.writes, writesBefore + 3);
    QCOMPARE(changed.count(), 4);
    rig.clock->advance(10 * DLightsConfigPage::kFrameMs);
    QCOMPARE(changed.count(), 4);
}

// An arrow on the wheel moves the marker four pixels and picks the colour
// there, as a press there does: stored and sent when the key is let go,
// once also for a key held over several steps.
void TestLightsConfigPage::wheelArrowsPickAsAPressDoes()
{
    Rig rig;
    click(rig.child<QWidget>("toolButton_Breath"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), 1, TavrinTest::scaledMs(20000));
    SVColorArea *wheel = rig.page->colorWheel();
    QCOMPARE(wheel->focusPolicy(), Qt::StrongFocus);
    // A white colour: the marker in the middle.
    rig.page->onColorItemSelcSignal(QColor(255, 255, 255));
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), 2, TavrinTest::scaledMs(20000));
    const QPoint start = wheel->markerPosition();
    QVERIFY(qAbs(start.x() - 60) <= 3 && qAbs(start.y() - 60) <= 3);
    const int writesBefore = rig.writes;

    const auto shown = [&] {
        return QColor(rig.child<QLineEdit>("lineEdit_R")->text().toInt(),
                      rig.child<QLineEdit>("lineEdit_G")->text().toInt(),
                      rig.child<QLineEdit>("lineEdit_B")->text().toInt());
    };
    const auto storedColour = [&] {
        const colorInfoData record = rig.stored(0, 1);
        return QColor(record.color1R, record.color1G, record.color1B);
    };

    key(wheel, QEvent::KeyPress, Qt::Key_Up);
    QCOMPARE(wheel->markerPosition(), start + QPoint(0, -SVColorArea::kArrowStep));
    QCOMPARE(rig.writes, writesBefore); // held: not yet
    key(wheel, QEvent::KeyRelease, Qt::Key_Up);
    QCOMPARE(rig.writes, writesBefore + 1);
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), 3, TavrinTest::scaledMs(20000));
    // The colour picked is the one the wheel shows under the marker.
    const QImage painted = paintedWheel(wheel);
    QCOMPARE(shown().rgb(), painted.pixelColor(wheel->markerPosition()).rgb());
    QCOMPARE(storedColour().rgb(), shown().rgb());

    // Held over three steps to the left: one store, one report.
    key(wheel, QEvent::KeyPress, Qt::Key_Left);
    key(wheel, QEvent::KeyPress, Qt::Key_Left, true);
    key(wheel, QEvent::KeyPress, Qt::Key_Left, true);
    QCOMPARE(wheel->markerPosition(), start + QPoint(-3 * SVColorArea::kArrowStep, -SVColorArea::kArrowStep));
    QCOMPARE(rig.writes, writesBefore + 1);
    QCOMPARE(rig.received(0x06).size(), 3);
    key(wheel, QEvent::KeyRelease, Qt::Key_Left);
    QCOMPARE(rig.writes, writesBefore + 2);
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), 4, TavrinTest::scaledMs(20000));
    QCOMPARE(storedColour().rgb(), paintedWheel(wheel).pixelColor(wheel->markerPosition()).rgb());
    QVERIFY(storedColour() != QColor(255, 255, 255));

    // At the disc's edge the marker stays in the disc.
    for (int i = 0; i < 30; ++i)
        tap(wheel, Qt::Key_Left);
    QVERIFY(colorWheel::isInsideDisc(wheel->markerPosition()));
    QVERIFY(wheel->markerPosition().x() < 30);
    // Other keys are left to the page (Tab goes on).
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(wheel, &other);
    QVERIFY(!other.isAccepted());
}

void TestLightsConfigPage::swatchChosenWithAKey_data()
{
    QTest::addColumn<int>("choose");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// Space or Return on a swatch chooses its colour as a click does; a held
// key chooses once.
void TestLightsConfigPage::swatchChosenWithAKey()
{
    QFETCH(int, choose);
    Rig rig;
    click(rig.child<QWidget>("toolButton_Breath"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), 1, TavrinTest::scaledMs(20000));
    auto *swatch = rig.child<QLabel>("label_Color07"); // green
    QCOMPARE(swatch->focusPolicy(), Qt::TabFocus);
    const int writesBefore = rig.writes;
    key(swatch, QEvent::KeyPress, choose);
    key(swatch, QEvent::KeyPress, choose, true);
    key(swatch, QEvent::KeyRelease, choose);
    QCOMPARE(rig.writes, writesBefore + 1);
    const colorInfoData stored = rig.stored(0, 1);
    QCOMPARE(QColor(stored.color1R, stored.color1G, stored.color1B), QColor(0, 255, 0));
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), 2, TavrinTest::scaledMs(20000));
    QCOMPARE(rig.received(0x06).last().mid(9, 3).toHex(), QByteArray("00ff00"));
    QCOMPARE(rig.child<QLineEdit>("lineEdit_G")->text(), QStringLiteral("255"));
}

void TestLightsConfigPage::wheelMarksTheColour_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QColor>("marked"); // the colour at full brightness
    QTest::newRow("the profile's red, at the edge") << "profile" << QColor(255, 0, 0);
    QTest::newRow("a pale green swatch") << "label_Color05" << QColor(170, 255, 170);
    QTest::newRow("blue typed in") << "typed" << QColor(0, 0, 255);
    QTest::newRow("dark red typed in: red") << "dark" << QColor(255, 0, 0);
    QTest::newRow("the bottom colour, black: the middle") << "pushButton_BottomColor" << QColor(255, 255, 255);
}

// The wheel draws its marker where it shows the colour being edited (at
// full brightness), whether the colour came from the profile, a swatch,
// the edits or the other colour button.
void TestLightsConfigPage::wheelMarksTheColour()
{
    QFETCH(QString, how);
    QFETCH(QColor, marked);
    Rig rig(false);
    click(rig.child<QWidget>("toolButton_Wave")); // colour 1 red, colour 2 black
    SVColorArea *wheel = rig.page->colorWheel();
    const auto type = [&](const char *edit, const char *value) {
        auto *line = rig.child<QLineEdit>(edit);
        line->setText(QLatin1String(value));
        emit line->textEdited(line->text());
    };
    if (how == QLatin1String("typed")) {
        type("lineEdit_R", "0");
        type("lineEdit_B", "255");
    } else if (how == QLatin1String("dark")) {
        click(rig.child<QWidget>("label_Color13")); // blue first
        type("lineEdit_B", "0");
        type("lineEdit_R", "90");
    } else if (how != QLatin1String("profile")) {
        click(rig.page->findChild<QWidget *>(how));
    }
    QVERIFY(wheel->hasMarker());
    const QImage painted = paintedWheel(wheel);
    // Drawn: the marker's rings lie around the place the wheel names.
    const QPointF drawn = drawnMarkerCentre(painted, 46);
    const QPoint at = wheel->markerPosition();
    QVERIFY2(qAbs(drawn.x() - at.x()) <= 2 && qAbs(drawn.y() - at.y()) <= 2,
             qPrintable(QStringLiteral("drawn at %1, %2; placed at %3, %4")
                            .arg(drawn.x())
                            .arg(drawn.y())
                            .arg(at.x())
                            .arg(at.y())));
    // And the wheel shows the colour there, inside the marker, as near as
    // the wheel has it (the white reaches the disc's edge on the lower
    // right, where blue is at best about (23, 25, 255)).
    const QColor there = painted.pixelColor(at);
    QVERIFY2(nearColour(there, marked, 28), qPrintable(there.name() + QLatin1Char(' ') + marked.name()));
}

// ---- colours --------------------------------------------------------------------------------

void TestLightsConfigPage::colourEditsTakeOnly0To255_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("red");
    QTest::newRow("77") << "77" << "77" << 77;
    QTest::newRow("0") << "0" << "0" << 0;
    QTest::newRow("256 goes back") << "256" << "255" << 255;
    QTest::newRow("negative goes back") << "-5" << "255" << 255;
    QTest::newRow("letters go back") << "x1" << "255" << 255;
    QTest::newRow("emptied: waits") << "" << "" << 255;
}

void TestLightsConfigPage::colourEditsTakeOnly0To255()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, red);
    Rig rig(false);
    click(rig.child<QWidget>("toolButton_Breath")); // colour 1 red
    auto *edit = rig.child<QLineEdit>("lineEdit_R");
    edit->setText(typed);
    emit edit->textEdited(typed);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(rig.stored(0, 1).color1R, red);
    QCOMPARE(rig.page->colorInfo().color1R, red);
    QCOMPARE(rig.stored(0, 1).color1G, 0);
}

void TestLightsConfigPage::failedStoreIsShownAndReloaded()
{
    Rig rig(false);
    click(rig.child<QWidget>("toolButton_Breath"));
    QCOMPARE(rig.stored(0, 1).direction, 0);
    Rig::failWrites();
    QSignalSpy changed(rig.page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
    rig.page->onColorItemSelcSignal(QColor(0, 0, 255));
    QCOMPARE(rig.toasts, QStringList{QStringLiteral("The light setting could not be saved")});
    // The page and the engine go on with what the profile holds.
    QCOMPARE(rig.page->colorInfo().color1B, 0);
    QCOMPARE(rig.page->colorInfo().color1R, 255);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).value<colorInfoData>().color1R, 255);
    QCOMPARE(rig.child<QLineEdit>("lineEdit_B")->text(), QStringLiteral("0"));
    DrovikXml::setBeforeCommitHookForTesting(nullptr);
}

// A profile file that went bad, or a profile that went, behind the page: a
// change is not kept, the user is told, and the file stays as it is.
void TestLightsConfigPage::unreadableProfileIsLeftAsItIs_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("file broken") << "broken";
    QTest::newRow("file gone") << "gone";
    QTest::newRow("profile deleted") << "profile deleted";
}

void TestLightsConfigPage::unreadableProfileIsLeftAsItIs()
{
    QFETCH(QString, change);
    Rig rig(false);
    click(rig.child<QWidget>("toolButton_Wave"));
    click(rig.child<QWidget>("pushButton_Left"));
    QVERIFY(rig.toasts.isEmpty());
    QCOMPARE(rig.stored(0, 2).direction, 1);
    if (change == QLatin1String("broken")) {
        QFile file(rig.file);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<?xml version=\"1.0\"?>\n<drovikProfiles><Profile1 index=\"1\">");
    } else if (change == QLatin1String("gone")) {
        QVERIFY(QFile::remove(rig.file));
    } else {
        QCOMPARE(CDrovikXML_DeleteProFileSelectedNode(local(rig.file).constData(), "1"), 0);
    }
    QFile file(rig.file);
    const QByteArray before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    file.close();
    const QStringList files = QDir(rig.dir.path()).entryList(QDir::Files);

    click(rig.child<QWidget>("pushButton_Right"));
    QCOMPARE(rig.toasts, QStringList{QStringLiteral("The light setting could not be saved")});
    QVERIFY(file.open(QIODevice::ReadOnly) || before == "<none>");
    QCOMPARE(file.isOpen() ? file.readAll() : QByteArray("<none>"), before);
    QCOMPARE(QDir(rig.dir.path()).entryList(QDir::Files), files);
}

// ---- custom lights ---------------------------------------------------------------------------

void TestLightsConfigPage::brokenSlotsAreRepairedOnLoad()
{
    // Two schemes on slot 0, a scheme out of use that names slot 1, none
    // in slot 1.
    Rig rig(false, {"-", "U0", "U0", "-1", "-"});
    QSignalSpy current(rig.page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged);
    click(rig.child<QWidget>("toolButton_ExpandCustomLight"));
    QCOMPARE(rig.page->customLightItems().size(), 5);
    QStringList stored;
    for (const customLightNodeInfo &node : rig.schemes())
        stored << QStringLiteral("%1 %2").arg(QLatin1String(node.usingStatus)).arg(node.usingFlagIndex);
    QCOMPARE(stored, (QStringList{"Using 1", "Using 0", "UnUsing -1", "UnUsing -1", "UnUsing -1"}));
    QVERIFY(rig.page->customLightItems().at(0)->isUsingChecked());
    QVERIFY(!rig.page->customLightItems().at(2)->isUsingChecked());
    // The Custom effect opens on the scheme in slot 0.
    QCOMPARE(rig.page->currentCustomLightIndex(), 1);
    QVERIFY(current.count() >= 1);
    QCOMPARE(current.last().at(0).toInt(), 0);
    QCOMPARE(current.last().at(1).toString(), QStringLiteral("1"));

    // A profile without schemes: no current scheme, nothing to store into.
    Rig empty(false, {});
    click(empty.child<QWidget>("toolButton_ExpandCustomLight"));
    QVERIFY(empty.page->customLightItems().isEmpty());
    QCOMPARE(empty.page->currentCustomLightIndex(), -1);
    empty.page->resendCustomLightConfig();
}

void TestLightsConfigPage::checkingASchemeTakesTheSlot()
{
    Rig rig;
    click(rig.child<QWidget>("toolButton_ExpandCustomLight"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), 1, TavrinTest::scaledMs(20000)); // the effect's own report
    QList<DCustomLightListItem *> rows = rig.page->customLightItems();
    QCOMPARE(rows.size(), 5);
    // The scheme in slot 1 becomes current, then the fourth scheme takes
    // its slot.
    QSignalSpy current(rig.page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged);
    QTest::mouseClick(rows.at(1), Qt::LeftButton, {}, QPoint(100, 10));
    QCOMPARE(rig.page->usingCustomIndex(), 1);
    QCOMPARE(current.count(), 1);
    const int before08 = rig.received(0x08).size();
    const int before06 = rig.received(0x06).size();
    auto *box = rows.at(3)->findChild<QCheckBox *>(QStringLiteral("checkBox"));
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QStringList stored;
    for (const customLightNodeInfo &node : rig.schemes())
        stored << QStringLiteral("%1 %2").arg(QLatin1String(node.usingStatus)).arg(node.usingFlagIndex);
    QCOMPARE(stored, (QStringList{"Using 0", "UnUsing -1", "UnUsing -1", "Using 1", "UnUsing -1"}));
    QVERIFY(!rows.at(1)->isUsingChecked());
    QCOMPARE(current.last().at(0).toInt(), 1);
    QCOMPARE(current.last().at(1).toString(), QStringLiteral("3"));
    // Eight per-key reports into slot 1, and the light-mode report 5 ms
    // later, without time bytes.
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x08).size(), before08 + 8, TavrinTest::scaledMs(20000));
    const QList<QByteArray> packets = rig.received(0x08).mid(before08);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(int(packets.at(i).at(2)), 1);
        QCOMPARE(int(packets.at(i).at(4)), i);
        QCOMPARE(int(packets.at(i).at(5)), i < 7 ? 54 : 18);
    }
    QCOMPARE(rig.received(0x06).size(), before06);
    rig.clock->advance(DLightsConfigPage::kCustomModeReportDelayMs);
    QTRY_COMPARE_WITH_TIMEOUT(rig.received(0x06).size(), before06 + 1, TavrinTest::scaledMs(20000));
    QCOMPARE(rig.received(0x06).last().right(2), QByteArray(2, '\0'));
    QCOMPARE(int(rig.received(0x06).last().at(6)), 10);

    // A checked box cannot be unchecked.
    auto *own = rows.at(0)->findChild<QCheckBox *>(QStringLiteral("checkBox"));
    QTest::mouseClick(own, Qt::LeftButton, {}, own->rect().center());
    QVERIFY(own->isChecked());
}

void TestLightsConfigPage::namesArePlainTextAndRenameChecksTheStore()
{
    Rig rig(false, {"U0", "U1", "-"}, {"<b>bold</b>", "<img src=x>", "Custom 3"});
    click(rig.child<QWidget>("toolButton_ExpandCustomLight"));
    DCustomLightListItem *row = rig.page->customLightItems().at(0);
    auto *name = row->findChild<QLabel *>(QStringLiteral("label_CustomItemName"));
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QCOMPARE(name->text(), QStringLiteral("<b>bold</b>"));

    QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(100, 10));
    QVERIFY(row->isEditingName());
    auto *edit = row->findChild<QLineEdit *>(QStringLiteral("lineEdit_CustomItemName"));
    edit->clear();
    row->on_pushButton_Save_clicked();
    QCOMPARE(rig.toasts.last(), QStringLiteral("Custom light name can't be empty"));
    QVERIFY(row->isEditingName());

    edit->setText(QStringLiteral("   "));
    Rig::failWrites();
    row->on_pushButton_Save_clicked();
    QCOMPARE(rig.toasts.last(), QStringLiteral("Modify custom light name failed"));
    QVERIFY(row->isEditingName());
    QCOMPARE(QString::fromUtf8(rig.schemes().at(0).name), QStringLiteral("<b>bold</b>"));
    DrovikXml::setBeforeCommitHookForTesting(nullptr);

    row->on_pushButton_Save_clicked(); // blanks are a name
    QCOMPARE(rig.toasts.last(), QStringLiteral("Modify custom light name successful"));
    QVERIFY(!row->isEditingName());
    QCOMPARE(row->shownName(), QStringLiteral("   "));
    QCOMPARE(QString::fromUtf8(rig.schemes().at(0).name), QStringLiteral("   "));
}

// ---- hardware sensing --------------------------------------------------------------------------

void TestLightsConfigPage::sensingRangesAreCheckedAndKeptOverALanguageChange()
{
    readSensors(50.0f, 20.0f, 60.0f, 10.0f);
    Rig rig(false);
    const hardwareSensingInfoData mine{2, 10, 40, 0, 255, 0, 41, 70, 255, 128, 0, 71, 90, 255, 0, 0};
    QVERIFY(CDrovikXML_ExpandLight_AddProfileHardwareSensingInfoDataInfo(local(rig.file).constData(), "1", mine));
    click(rig.child<QWidget>("toolButton_ExpandHardwareSensing"));
    QCOMPARE(pagetest::shownPage(*rig.page, "stackedWidget_LightSetingAbout"),
             QStringLiteral("page_HardwareSensingColor"));
    QCOMPARE(rig.child<QComboBox>("comboBox_HardwareSensingType")->currentIndex(), 1);
    auto *normalEnd = rig.child<QLineEdit>("lineEdit_NormalRangeEnd");
    QCOMPARE(normalEnd->text(), QStringLiteral("40"));
    QVERIFY(rig.toasts.isEmpty()); // loading stores nothing

    auto edited = [&](QLineEdit *edit, const QString &text) {
        edit->setText(text);
        emit edit->textEdited(text);
    };
    edited(normalEnd, QStringLiteral("41"));
    QCOMPARE(rig.toasts.last(), QStringLiteral("Invalid value"));
    edited(normalEnd, QStringLiteral("39"));
    QCOMPARE(rig.toasts.last(), QStringLiteral("Operate successful"));
    hardwareSensingInfoData stored{};
    QVERIFY(CDrovikXML_ExpandLight_SelectProfileHardwareSensingInfoDataInfo(local(rig.file).constData(), "1", &stored));
    QCOMPARE(stored.normalRangeEnd, 39);

    // A store that fails says so, and shows what the profile holds.
    Rig::failWrites();
    edited(rig.child<QLineEdit>("lineEdit_RedRangeEnd"), QStringLiteral("100"));
    QCOMPARE(rig.toasts.last(), QStringLiteral("The light setting could not be saved"));
    QCOMPARE(rig.child<QLineEdit>("lineEdit_RedRangeEnd")->text(), QStringLiteral("90"));
    QCOMPARE(rig.page->hardwareSensingRecord().redRangeEnd, 90);
    DrovikXml::setBeforeCommitHookForTesting(nullptr);

    // The form's own numbers do not replace the profile's on a language
    // change.
    const int toasts = rig.toasts.size();
    rig.page->updateLanguageTexts();
    QCOMPARE(normalEnd->text(), QStringLiteral("39"));
    QCOMPARE(rig.child<QLineEdit>("lineEdit_NormalRangeStart")->text(), QStringLiteral("10"));
    QVERIFY(CDrovikXML_ExpandLight_SelectProfileHardwareSensingInfoDataInfo(local(rig.file).constData(), "1", &stored));
    QCOMPARE(stored.normalRangeStart, 10);
    QCOMPARE(rig.toasts.size(), toasts);
    QCOMPARE(rig.child<QComboBox>("comboBox_HardwareSensingType")->currentIndex(), 1);
}

void TestLightsConfigPage::sensorValueColoursTheKeys()
{
    Rig rig;
    // CPU load, 0 to 40 green, 41 to 70 orange, 71 to 100 red.
    const hardwareSensingInfoData mine{2, 0, 40, 0, 255, 0, 41, 70, 255, 128, 0, 71, 100, 255, 0, 0};
    QVERIFY(CDrovikXML_ExpandLight_AddProfileHardwareSensingInfoDataInfo(local(rig.file).constData(), "1", mine));
    click(rig.child<QWidget>("toolButton_ExpandHardwareSensing"));
    QSignalSpy changed(rig.page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
    auto sweep = [&](float cpuLoad) { readSensors(50.0f, cpuLoad, 60.0f, 10.0f); };
    sweep(80.0f);
    QCOMPARE(changed.count(), 1);
    const colorInfoData high = changed.at(0).at(1).value<colorInfoData>();
    QCOMPARE(QColor(high.color1R, high.color1G, high.color1B), QColor(255, 0, 0));
    QCOMPARE(high.modeCode, 102);
    // An idle processor (0 %) is in the lowest range: the keys turn green.
    sweep(0.0f);
    QCOMPARE(changed.count(), 2);
    const colorInfoData idle = changed.at(1).at(1).value<colorInfoData>();
    QCOMPARE(QColor(idle.color1R, idle.color1G, idle.color1B), QColor(0, 255, 0));
    // Nothing is stored per sweep.
    const int writes = rig.writes;
    sweep(50.0f);
    QCOMPARE(rig.writes, writes);
    // Another effect: the sensors no longer colour the keys.
    click(rig.child<QWidget>("toolButton_Wave"));
    changed.clear();
    sweep(90.0f);
    QCOMPARE(changed.count(), 0);
}

void TestLightsConfigPage::sensingBackFromTheSideLightUsesTheProfilesRanges()
{
    readSensors(50.0f, 5.0f, 60.0f, 10.0f);
    Rig rig;
    // The profile's keyboard light is hardware sensing on CPU load, 10 to
    // 40 blue; the page has not shown it yet.
    const hardwareSensingInfoData mine{2, 10, 40, 0, 0, 255, 41, 70, 255, 128, 0, 71, 100, 255, 0, 0};
    const QByteArray file = local(rig.file);
    QVERIFY(CDrovikXML_ExpandLight_AddProfileHardwareSensingInfoDataInfo(file.constData(), "1", mine));
    click(rig.child<QWidget>("toolButton_LightSelectTypeChanged")); // to the side light
    QVERIFY(!rig.page->isKeyboardShown());
    QCOMPARE(CDrovikXML_ModifyProFileMouseLightUsingIndex(file.constData(), "1", 0, 102), 0);
    click(rig.child<QWidget>("toolButton_LightSelectTypeChanged")); // back: hardware sensing
    QCOMPARE(rig.page->keyboardModeCode(), 102);
    QCOMPARE(pagetest::shownPage(*rig.page, "stackedWidget_LightSetingAbout"),
             QStringLiteral("page_HardwareSensingColor"));
    // The profile's ranges are shown, and they colour the keys.
    QCOMPARE(rig.child<QLineEdit>("lineEdit_NormalRangeStart")->text(), QStringLiteral("10"));
    QCOMPARE(rig.child<QComboBox>("comboBox_HardwareSensingType")->currentIndex(), 1);
    QSignalSpy changed(rig.page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
    readSensors(50.0f, 20.0f, 60.0f, 10.0f);
    QCOMPARE(changed.count(), 1);
    const colorInfoData keys = changed.at(0).at(1).value<colorInfoData>();
    QCOMPARE(QColor(keys.color1R, keys.color1G, keys.color1B), QColor(0, 0, 255));
}

void TestLightsConfigPage::missingSensorIsStoodInForAndStaysChosen()
{
    readSensors(50.0f, 20.0f, 60.0f, 10.0f);
    Rig rig;
    // GPU temperature: 0 to 40 green, 41 to 70 orange, 71 to 100 red.
    const hardwareSensingInfoData mine{3, 0, 40, 0, 255, 0, 41, 70, 255, 128, 0, 71, 100, 255, 0, 0};
    const QByteArray file = local(rig.file);
    QVERIFY(CDrovikXML_ExpandLight_AddProfileHardwareSensingInfoDataInfo(file.constData(), "1", mine));
    click(rig.child<QWidget>("toolButton_ExpandHardwareSensing"));
    auto *sensor = rig.child<QComboBox>("comboBox_HardwareSensingType");
    QCOMPARE(sensor->currentText(), QStringLiteral("GPU Temperature"));
    QSignalSpy changed(rig.page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
    auto stored = [&] {
        hardwareSensingInfoData record{};
        (void)CDrovikXML_ExpandLight_SelectProfileHardwareSensingInfoDataInfo(file.constData(), "1", &record);
        return record.sensingType;
    };
    auto keyColour = [&] {
        const colorInfoData keys = changed.last().at(1).value<colorInfoData>();
        return QColor(keys.color1R, keys.color1G, keys.color1B);
    };

    // A sweep without the GPU temperature: the page shows and follows the
    // CPU temperature (80: red) and says so; the profile keeps the GPU.
    const int writes = rig.writes;
    readSensors(80.0f, 20.0f, 0.0f, 10.0f, false);
    QCOMPARE(sensor->currentText(), QStringLiteral("CPU Temperature"));
    QVERIFY(!changed.isEmpty());
    QCOMPARE(keyColour(), QColor(255, 0, 0));
    auto *notice = rig.child<QLabel>("label_EffectNotice");
    QVERIFY(notice->isVisibleTo(rig.page.get()));
    QCOMPARE(notice->text(),
             QStringLiteral("GPU Temperature is not reported now: the keys follow CPU Temperature "
                            "until it is back."));
    QCOMPARE(stored(), 3);
    QCOMPARE(rig.page->hardwareSensingRecord().sensingType, 3);
    QCOMPARE(rig.writes, writes);

    // Back: the GPU temperature (20: green) colours the keys again.
    readSensors(80.0f, 20.0f, 20.0f, 10.0f);
    QCOMPARE(sensor->currentText(), QStringLiteral("GPU Temperature"));
    QCOMPARE(keyColour(), QColor(0, 255, 0));
    QVERIFY(!notice->isVisibleTo(rig.page.get()));
    QCOMPARE(stored(), 3);

    // Chosen while it stands in, the CPU temperature is the choice.
    readSensors(80.0f, 20.0f, 0.0f, 10.0f, false);
    QCOMPARE(sensor->currentText(), QStringLiteral("CPU Temperature"));
    emit sensor->activated(sensor->currentIndex());
    QCOMPARE(stored(), 1);
    readSensors(80.0f, 20.0f, 20.0f, 10.0f);
    QCOMPARE(sensor->currentText(), QStringLiteral("CPU Temperature"));
    QVERIFY(!notice->isVisibleTo(rig.page.get()));
}

// ---- screen area ---------------------------------------------------------------------------

void TestLightsConfigPage::screenAreaIsInLogicalPixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ordinary screen") << qreal(1.0);
    QTest::newRow("screen at twice the pixels") << qreal(2.0);
    QTest::newRow("screen at one and a half") << qreal(1.5);
}

void TestLightsConfigPage::screenAreaIsInLogicalPixels()
{
    // A 1920 x 1080 desktop grabbed at the screen's pixel ratio: the area
    // the engine samples is in the desktop's own (logical) coordinates,
    // mapped once, whatever the grab's pixel count.
    QFETCH(qreal, ratio);
    DPluginWidget picker;
    picker.resize(480, 270);
    QPixmap shot(qRound(1920 * ratio), qRound(1080 * ratio));
    shot.fill(Qt::darkBlue);
    shot.setDevicePixelRatio(ratio);
    QVERIFY(picker.setScreenPixmap(shot, 600, 200));
    const QRect area = picker.screenArea();
    QVERIFY2(qAbs(area.width() - 600) <= 4 && qAbs(area.height() - 200) <= 4,
             qPrintable(QStringLiteral("%1 x %2").arg(area.width()).arg(area.height())));
    QVERIFY2(qAbs(area.center().x() - 960) <= 4 && qAbs(area.center().y() - 540) <= 4,
             qPrintable(QStringLiteral("centre %1, %2").arg(area.center().x()).arg(area.center().y())));
    // Moved to the picture's bottom right corner: still inside the desktop.
    const QRect inPicture = picker.getSelectArea();
    picker.setSelectArea(480 - inPicture.width(), 270 - inPicture.height(), inPicture.width(), inPicture.height());
    QVERIFY(QRect(0, 0, 1920, 1080).contains(picker.screenArea()));
    QVERIFY(picker.screenArea().right() >= 1920 - 5);
}

// The picker from the keyboard: the arrows move the selection, with Shift
// they size it, each time stored as after a drag of the mouse.
void TestLightsConfigPage::screenAreaFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("moved"); // the sign of the move of the top-left corner
    QTest::addColumn<int>("grown"); // the sign of the change of the height
    QTest::newRow("Left") << int(Qt::Key_Left) << false << QPoint(-1, 0) << 0;
    QTest::newRow("Right") << int(Qt::Key_Right) << false << QPoint(1, 0) << 0;
    QTest::newRow("Up") << int(Qt::Key_Up) << false << QPoint(0, -1) << 0;
    QTest::newRow("Down") << int(Qt::Key_Down) << false << QPoint(0, 1) << 0;
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << true << QPoint() << 1;
    QTest::newRow("Shift+Right") << int(Qt::Key_Right) << true << QPoint() << 1;
    QTest::newRow("Shift+Up") << int(Qt::Key_Up) << true << QPoint() << -1;
}

void TestLightsConfigPage::screenAreaFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QPoint, moved);
    QFETCH(int, grown);
    DPluginWidget picker;
    QVERIFY(picker.focusPolicy() & Qt::TabFocus);
    picker.resize(480, 270);
    QPixmap shot(1920, 1080);
    shot.fill(Qt::darkBlue);
    QVERIFY(picker.setScreenPixmap(shot, 600, 200));
    // It starts at its smallest: larger first, to be made smaller.
    if (grown < 0) {
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&picker, Qt::Key_Down, Qt::ShiftModifier);
    }
    const QRect before = picker.getSelectArea();
    QSignalSpy stored(&picker, &DPluginWidget::sigTheEndMouseRelease);
    QTest::keyClick(&picker, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    const QRect after = picker.getSelectArea();
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    QCOMPARE(QPoint(sign(after.x() - before.x()), sign(after.y() - before.y())), moved);
    QCOMPARE(sign(after.height() - before.height()), grown);
    if (grown == 0)
        QCOMPARE(after.size(), before.size());
    QCOMPARE(stored.count(), 1);
}

// ---- theme ------------------------------------------------------------------------------------

void TestLightsConfigPage::pageFollowsTheTheme()
{
    Rig rig(false);
    click(rig.child<QWidget>("toolButton_Wave"));
    // A colour of the user's shown before a theme change.
    rig.page->onColorItemSelcSignal(QColor(12, 34, 56));
    DDataManager *data = pagetest::dataManager();
    for (int index : {1, 0}) {
        data->setThemeIndex(index);
        const themeColorInfo theme = data->getThemeColorInfo();
        rig.page->updateThemeStyle();
        auto rgb = [](const QString &colour) { return QStringLiteral("rgb(%1)").arg(colour); };
        QVERIFY(rig.child<QLabel>("label_24")->styleSheet().contains(rgb(theme.TextDefaultColor)));
        const QString mode = rig.child<QLabel>("label_LightMode")->styleSheet();
        QVERIFY(mode.contains(rgb(theme.TextCheckedColor)) && mode.contains(rgb(theme.DeviceBorderColor)));
        QVERIFY(rig.child<QLabel>("label_Color01")->styleSheet().contains(rgb(theme.TextCheckedColor)));
        // The colour buttons keep the colours they show and take the
        // theme's borders.
        const QString top = rig.child<QPushButton>("pushButton_TopColor")->styleSheet();
        QVERIFY2(top.contains(QStringLiteral("rgb(12, 34, 56)")) && top.contains(rgb(theme.DeviceBorderColor))
                     && top.contains(rgb(theme.TextCheckedColor)),
                 qPrintable(top));
        const QString low = rig.child<QPushButton>("pushButton_LowColor")->styleSheet();
        QVERIFY2(low.contains(rgb(theme.DeviceBorderColor)), qPrintable(low));
        const QString edit = rig.child<QLineEdit>("lineEdit_RedRangeEnd")->styleSheet();
        QVERIFY(edit.contains(rgb(theme.DeviceRightBgColor)) && edit.contains(rgb(theme.TextCheckedColor)));
        QVERIFY(rig.child<QComboBox>("comboBox_HardwareSensingType")->styleSheet().contains(rgb(theme.TextDefaultColor)));
    }
    // The colour chosen before is still the effect's.
    QCOMPARE(rig.page->colorInfo().color1R, 12);
}

TAVRIN_TEST_MAIN(TestLightsConfigPage)
#include "tst_dlightsconfigpage.moc"
