// The lighting page in the device page of an open simulated keyboard: the
// Light tab shows it, a chosen effect reaches the keyboard as the page
// built it, hardware sensing and music rhythm light the keys only from what
// the computer reads or hears and say on the page why the keys stay dark,
// the keyboard picture, the profile and the keyboard agree on the Static
// colour, and two keys painted in a custom scheme are stored and land in the
// keyboard's custom slot with the scheme's colours.

#include "../../../../DDataManager/DataManagerTestUtil.h"
#include "../page/DevicePageFixture.h"

#include "ui/mainwidget/devicePage/lightConfig/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

using namespace pagetest;

namespace {

// A model that shows the Light button.
const QByteArray kModel = "KBM167JLBTRGB";

DLightsConfigPage *lightsTab(DDevicePage &page)
{
    QWidget *button = child(page, "toolButton_LightConfig");
    if (!button || button->isHidden())
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    return page.findChild<DLightsConfigPage *>();
}

void click(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

QByteArray colourAt(const QByteArray &grid, const keyboardButCustom *key)
{
    return grid.mid((key->getGridRow() * 22 + key->getGridColumn()) * 3, 3);
}

// The colour a key is drawn in on the keyboard picture: the mean of the
// middle of its cap in a picture of the page.
QColor drawnColour(const QImage &shot, const QWidget *page, const keyboardButCustom *key)
{
    const QRect cap(key->mapTo(page, QPoint(0, 0)), key->size());
    const QRect middle = cap.adjusted(cap.width() / 4, cap.height() / 4, -cap.width() / 4, -cap.height() / 4);
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

// The channel that stands out in a colour ('r', 'g' or 'b'), or '-'.
char strongest(const QColor &c)
{
    constexpr int kMargin = 40;
    if (c.red() > c.green() + kMargin && c.red() > c.blue() + kMargin)
        return 'r';
    if (c.green() > c.red() + kMargin && c.green() > c.blue() + kMargin)
        return 'g';
    if (c.blue() > c.red() + kMargin && c.blue() > c.green() + kMargin)
        return 'b';
    return '-';
}

// The keys of the picture drawn in another colour than `channel` stands
// for, by their labels.
QStringList keysNotDrawnIn(QWidget *page, char channel)
{
    const QImage shot = page->grab().toImage();
    QStringList others;
    int keys = 0;
    for (keyboardButCustom *key : pagetest::viewKeyList()) {
        if (!key || key->getKeyCode() == 0 || !key->isVisible())
            continue;
        ++keys;
        if (strongest(drawnColour(shot, page, key)) != channel)
            others << key->getKeyCharacter();
    }
    return keys > 60 ? others : QStringList{QStringLiteral("<no keys shown>")};
}

// The keys whose colour in the last frame the keyboard was streamed is
// another than `channel` stands for.
QStringList keysNotStreamedIn(const sim::SimulatedKeyboard &kb, char channel)
{
    const QByteArray frame = kb.state().keyFrameColors;
    QStringList others;
    for (keyboardButCustom *key : pagetest::viewKeyList()) {
        if (!key || key->getKeyCode() == 0 || !key->isVisible())
            continue;
        const QByteArray c = colourAt(frame, key);
        if (strongest(QColor(quint8(c.at(0)), quint8(c.at(1)), quint8(c.at(2)))) != channel)
            others << key->getKeyCharacter();
    }
    return others;
}

QString shownNotice(const DLightsConfigPage *lights)
{
    auto *notice = lights->findChild<QLabel *>(QStringLiteral("label_EffectNotice"));
    return notice && notice->isVisible() ? notice->text() : QString();
}

QStringList offeredSensors(const DLightsConfigPage *lights)
{
    auto *types = lights->findChild<QComboBox *>(QStringLiteral("comboBox_HardwareSensingType"));
    QStringList names;
    for (int i = 0; types && i < types->count(); ++i)
        names << types->itemText(i);
    return names;
}

// The device page of the open keyboard, shown on its Light tab.
struct LightTab
{
    QByteArray simPath = sim::addKeyboard(pagetest::keyboard(kModel));
    std::unique_ptr<DDevicePage> devicePage = pagetest::openPage(pagetest::path(simPath));
    std::shared_ptr<sim::SimulatedKeyboard> board = sim::keyboard(simPath);
    DLightsConfigPage *lights = nullptr;
    LightTab()
    {
        devicePage->show();
        lights = lightsTab(*devicePage);
    }
};

bool saveShot(QWidget *page, const QString &name)
{
    const QString shots = QCoreApplication::applicationDirPath() + QStringLiteral("/../lights-page/");
    return QDir().mkpath(shots) && page->grab().save(shots + name + QStringLiteral(".png"));
}

} // namespace

class TestLightsPageInDevicePage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_noSensors;

private slots:
    void initTestCase()
    {
        // The sensors the tests give: the computer's own stay out, and the
        // reader has said it found none before a test gives its values.
        dataManager()->setSensorRoot(m_noSensors.path());
        QTRY_COMPARE_WITH_TIMEOUT(int(dataManager()->getPcSensorState()), int(DDataManager::PcSensorState::Missing),
                                  TavrinTest::scaledMs(20000));
        // No sound server: the music cannot be captured.
        qunsetenv("PULSE_RUNTIME_PATH");
        qputenv("PULSE_SERVER", QFile::encodeName(m_noSensors.filePath(QStringLiteral("no-sound-server"))));
    }
    void init() { startWithoutKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    void chosenEffectReachesTheKeyboard();
    void sensingShowsOnlyWhatTheComputerReads_data();
    void sensingShowsOnlyWhatTheComputerReads();
    void musicWithoutSoundServerSaysWhy();
    void staticColourIsDrawnStoredAndSent_data();
    void staticColourIsDrawnStoredAndSent();
    void breathReachesItsColourOnThePicture();
    void paintedKeysGoToTheSchemesSlot();
};

void TestLightsPageInDevicePage::chosenEffectReachesTheKeyboard()
{
    const QByteArray simPath = sim::addKeyboard(keyboard(kModel));
    auto page = openPage(path(simPath));
    const auto kb = sim::keyboard(simPath);
    DLightsConfigPage *lights = lightsTab(*page);
    QVERIFY(lights);
    QCOMPARE(shownPage(*page, "stackedWidget"), QStringLiteral("page_LightsConfig"));
    QVERIFY(lights->isVisibleTo(page.get()));
    // The page shows the profile's effect: the keyboard's own, Breath.
    QCOMPARE(lights->keyboardModeCode(), 1);

    click(lights->findChild<QWidget *>(QStringLiteral("toolButton_Radar")));
    // effect 4, brightness and speed step 2, red, black, clockwise, full
    // colour
    QTRY_COMPARE_WITH_TIMEOUT(kb->state().keyboardLight.toHex(), QByteArray("040202ff0000000000060100"),
                              TavrinTest::scaledMs(20000));
    QCOMPARE(DDevicePageTestAccess::engine(*page)->keyboardColorInfo().modeCode, 4);

    // The profile remembers it: another tab and back shows Radar again.
    page->onCurIndexChangedMainPage(0);
    page->onCurIndexChangedMainPage(1);
    QCOMPARE(lights->keyboardModeCode(), 4);
    QVERIFY(!lights->findChild<QWidget *>(QStringLiteral("pushButton_CW"))->isHidden());
}

// Hardware sensing lights the keys from a value the computer read, never
// from one it could not read: the sensor list offers the sensors it has; a
// chosen sensor it lacks is stood in for by the first one it has, for the
// page only (the profile keeps the choice), and the page says so; with none
// the keys stay dark and the page says why. The picture and the colours
// streamed to the keyboard agree.
void TestLightsPageInDevicePage::sensingShowsOnlyWhatTheComputerReads_data()
{
    QTest::addColumn<QVector<int>>("readings"); // CPU temperature, CPU load, GPU temperature, GPU load; -1: none
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("shown"); // the sensor the list shows and the keys follow
    QTest::addColumn<int>("sensingType"); // the profile's choice
    QTest::addColumn<char>("keys"); // the colour the keys show; '-' dark
    QTest::addColumn<QString>("notice");
    const QString dark = QStringLiteral("This computer reports none of these sensors, so the keys stay dark.");
    // The default ranges: up to 50 green, 51 to 80 orange, above red. The
    // profile's default choice is the CPU temperature.
    QTest::newRow("no CPU temperature, a hot CPU load")
        << QVector<int>{-1, 90, -1, -1} << QStringList{"CPU Load"} << 2 << 1 << 'r'
        << QStringLiteral("CPU Temperature is not reported now: the keys follow CPU Load until it is back.");
    QTest::newRow("no sensor read") << QVector<int>{-1, -1, -1, -1} << QStringList() << 1 << 1 << '-' << dark;
    QTest::newRow("no sensor source") << QVector<int>() << QStringList() << 1 << 1 << '-' << dark;
    QTest::newRow("a cool CPU") << QVector<int>{30, 5, -1, 40} << QStringList{"CPU Temperature", "CPU Load", "GPU Load"}
                                << 1 << 1 << 'g' << QString();
}

void TestLightsPageInDevicePage::sensingShowsOnlyWhatTheComputerReads()
{
    QFETCH(QVector<int>, readings);
    QFETCH(QStringList, offered);
    QFETCH(int, shown);
    QFETCH(int, sensingType);
    QFETCH(char, keys);
    QFETCH(QString, notice);
    const int places[4] = {0, 1, 5, 6}; // of the reader's record
    float values[13] = {};
    bool found[13] = {};
    for (int i = 0; i < readings.size(); ++i) {
        found[places[i]] = readings.at(i) >= 0;
        values[places[i]] = found[places[i]] ? float(readings.at(i)) : 0.0f;
    }
    if (readings.isEmpty())
        dataManager()->onTheSdkInitStatus(false, -111); // the reader finds no sensor at all
    else
        DDataManagerTestAccess::storeSensorValues(*dataManager(), values, found);

    LightTab tab;
    DLightsConfigPage *lights = tab.lights;
    QVERIFY(lights);
    click(lights->findChild<QWidget *>(QStringLiteral("toolButton_CustomLed")));
    click(lights->findChild<QWidget *>(QStringLiteral("toolButton_ExpandHardwareSensing")));
    QCOMPARE(lights->keyboardModeCode(), 102);

    // The keys, on the picture and on the keyboard.
    QTRY_COMPARE_WITH_TIMEOUT(keysNotDrawnIn(tab.devicePage.get(), keys), QStringList(), TavrinTest::scaledMs(20000));
    QTRY_COMPARE_WITH_TIMEOUT(keysNotStreamedIn(*tab.board, keys), QStringList(), TavrinTest::scaledMs(20000));
    // The sensors offered, the one chosen, and what the page says.
    QCOMPARE(offeredSensors(lights), offered);
    auto *types = lights->findChild<QComboBox *>(QStringLiteral("comboBox_HardwareSensingType"));
    QCOMPARE(types->isEnabled(), !offered.isEmpty());
    if (!offered.isEmpty())
        QCOMPARE(types->currentData().toInt(), shown);
    QCOMPARE(lights->hardwareSensingRecord().sensingType, sensingType);
    hardwareSensingInfoData stored{};
    QVERIFY(CDrovikXML_ExpandLight_SelectProfileHardwareSensingInfoDataInfo(
        QFile::encodeName(DDevicePageTestAccess::profileFile(*tab.devicePage)).constData(),
        QByteArray::number(DDevicePageTestAccess::currentProfile(*tab.devicePage)).constData(), &stored));
    QCOMPARE(stored.sensingType, sensingType);
    QCOMPARE(shownNotice(lights), notice);

    QVERIFY(
        saveShot(tab.devicePage.get(),
                 QStringLiteral("sensing-%1")
                     .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')))));
}

// Music rhythm with no sound server to capture from: the keys stay dark,
// on the picture and on the keyboard, and the page says why.
void TestLightsPageInDevicePage::musicWithoutSoundServerSaysWhy()
{
    LightTab tab;
    DLightsConfigPage *lights = tab.lights;
    QVERIFY(lights);
    click(lights->findChild<QWidget *>(QStringLiteral("toolButton_CustomLed")));
    QCOMPARE(lights->keyboardModeCode(), 100);
    QTRY_COMPARE_WITH_TIMEOUT(shownNotice(lights),
                              QStringLiteral("No sound server is running: the music cannot be captured, so the "
                                             "keys stay dark."),
                              TavrinTest::scaledMs(20000));
    QTRY_COMPARE_WITH_TIMEOUT(keysNotDrawnIn(tab.devicePage.get(), '-'), QStringList(), TavrinTest::scaledMs(20000));
    QTRY_COMPARE_WITH_TIMEOUT(keysNotStreamedIn(*tab.board, '-'), QStringList(), TavrinTest::scaledMs(20000));
    QVERIFY(saveShot(tab.devicePage.get(), QStringLiteral("music-no-sound-server")));

    // Another effect: the notice goes.
    click(lights->findChild<QWidget *>(QStringLiteral("toolButton_Static")));
    QCOMPARE(shownNotice(lights), QString());
}

// Static shows colour 1 on every key: the picture, the profile and the
// keyboard follow the colour the user picked (the effect has no full-colour
// switch, and the keyboard is sent full colour off), also where an older
// profile kept Static with full colour on.
void TestLightsPageInDevicePage::staticColourIsDrawnStoredAndSent_data()
{
    QTest::addColumn<bool>("olderProfile");
    QTest::newRow("first time") << false;
    QTest::newRow("older profile with full colour") << true;
}

void TestLightsPageInDevicePage::staticColourIsDrawnStoredAndSent()
{
    QFETCH(bool, olderProfile);
    LightTab tab;
    DDevicePage *page = tab.devicePage.get();
    sim::SimulatedKeyboard *kb = tab.board.get();
    DLightsConfigPage *lights = tab.lights;
    QVERIFY(lights);
    const QByteArray file = QFile::encodeName(DDevicePageTestAccess::profileFile(*page));
    const QByteArray profile = QByteArray::number(DDevicePageTestAccess::currentProfile(*page));
    if (olderProfile)
        QCOMPARE(CDrovikXML_AddProFileLightInfoItem(file.constData(), profile.constData(),
                                                    colorInfoData{0, 0, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}),
                 0);

    auto agree = [&](const QColor &chosen, char channel) {
        // The keyboard: Static, colour 1, full colour off (effect, colour 1
        // and full colour of its light-mode record).
        auto held = [&] {
            const QByteArray r = kb->state().keyboardLight;
            return QStringLiteral("effect %1 colour %2 full colour %3")
                .arg(int(r.at(0)))
                .arg(QColor(quint8(r.at(3)), quint8(r.at(4)), quint8(r.at(5))).name())
                .arg(int(r.at(10)));
        };
        QTRY_COMPARE_WITH_TIMEOUT(held(), QStringLiteral("effect 0 colour %1 full colour 0").arg(chosen.name()),
                                  TavrinTest::scaledMs(20000));
        // The profile.
        colorInfoData stored{};
        QVERIFY(CDrovikXML_SelectProfileColorDataInfo(file.constData(), profile.constData(), 0, 0, &stored));
        QCOMPARE(QColor(stored.color1R, stored.color1G, stored.color1B), chosen);
        QCOMPARE(stored.fullColor, 0);
        // The picture: every key in that colour.
        QTRY_COMPARE_WITH_TIMEOUT(keysNotDrawnIn(page, channel), QStringList(), TavrinTest::scaledMs(20000));
    };

    click(lights->findChild<QWidget *>(QStringLiteral("toolButton_Static")));
    QCOMPARE(lights->keyboardModeCode(), 0);
    agree(QColor(255, 0, 0), 'r');
    const QString shots = QCoreApplication::applicationDirPath() + QStringLiteral("/../lights-page/");
    QVERIFY(QDir().mkpath(shots));
    QVERIFY(page->grab().save(shots + QStringLiteral("static-red-%1.png").arg(olderProfile)));

    // Green from the swatches.
    auto *green = lights->findChild<QWidget *>(QStringLiteral("label_Color07"));
    QVERIFY(green);
    QTest::mousePress(green, Qt::LeftButton, {}, green->rect().center());
    agree(QColor(0, 255, 0), 'g');
    QVERIFY(page->grab().save(shots + QStringLiteral("static-green-%1.png").arg(olderProfile)));
}

// The keyboard's own Breath, as the page opens with it (full colour: each
// breath in another hue), lights every key of the picture at the peak of a
// breath, not only the greys of the keycaps a shade brighter.
void TestLightsPageInDevicePage::breathReachesItsColourOnThePicture()
{
    LightTab tab;
    DDevicePage *page = tab.devicePage.get();
    QVERIFY(tab.lights);
    QCOMPARE(tab.lights->keyboardModeCode(), 1);
    QStringList lastUnlit;
    const auto everyKeyLit = [&] {
        for (char channel : {'r', 'g', 'b'}) {
            const QStringList unlit = keysNotDrawnIn(page, channel);
            if (unlit.isEmpty())
                return true;
            if (channel == 'r')
                lastUnlit = unlit;
        }
        return false;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(everyKeyLit(), qPrintable(lastUnlit.join(QLatin1Char(' '))),
                              TavrinTest::scaledMs(20000));
    QVERIFY(saveShot(page, QStringLiteral("breath-peak")));
}

void TestLightsPageInDevicePage::paintedKeysGoToTheSchemesSlot()
{
    const QByteArray simPath = sim::addKeyboard(keyboard(kModel));
    auto page = openPage(path(simPath));
    const auto kb = sim::keyboard(simPath);
    DLightsConfigPage *lights = lightsTab(*page);
    QVERIFY(lights);
    click(lights->findChild<QWidget *>(QStringLiteral("toolButton_ExpandCustomLight")));
    QCOMPARE(lights->currentCustomLightIndex(), 0);

    // The light-mode report follows the eight colour reports.
    auto customReports = [&](int from) {
        QByteArray order;
        for (const QByteArray &r : kb->receivedReports().mid(from)) {
            if (quint8(r.at(1)) == 0x08 || (quint8(r.at(1)) == 0x06 && r.at(6) == 10))
                order.append(r.at(1));
        }
        return order.toHex();
    };

    // (the Custom effect's own report first)
    QTRY_VERIFY_WITH_TIMEOUT(customReports(0).endsWith("06"), TavrinTest::scaledMs(20000));

    // An empty scheme takes slot 0: the keyboard's slot goes dark.
    int before = kb->receivedReports().size();
    DCustomLightListItem *empty = lights->customLightItems().at(2);
    auto *box = empty->findChild<QCheckBox *>(QStringLiteral("checkBox"));
    click(box);
    QCOMPARE(lights->currentCustomLightIndex(), 2);
    QCOMPARE(lights->usingCustomIndex(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(customReports(before), QByteArray("080808080808080806"), TavrinTest::scaledMs(20000));
    QCOMPARE(kb->state().customSlotColors[0], QByteArray(132 * 3, '\0'));

    // Q and W selected on the keyboard picture, painted blue.
    hidDeviceJoinFrame *view = DDevicePageTestAccess::keyboardView(*page);
    keyboardButCustom *q = viewKeyMap().value(20);
    keyboardButCustom *w = viewKeyMap().value(26);
    QVERIFY(view && q && w);
    const QPoint qAt = q->mapTo(view, QPoint(0, 0));
    const QPoint wAt = w->mapTo(view, QPoint(0, 0));
    view->selectKeysInArea(qAt.x() - 2, qAt.y() - 2, wAt.x() + 2, wAt.y() + 2);
    QCOMPARE(view->getSelectedKeys().size(), 2);
    before = kb->receivedReports().size();
    auto *blue = lights->findChild<QWidget *>(QStringLiteral("label_Color13"));
    QTest::mousePress(blue, Qt::LeftButton, {}, blue->rect().center());

    // Stored in the scheme...
    std::list<customLightKeyDataInfo> keys;
    QVERIFY(CDrovikXML_ProFileCustomLightInfoSelectAll(QFile::encodeName(DDevicePageTestAccess::profileFile(*page)),
                                                       "1", "2", &keys));
    QCOMPARE(int(keys.size()), 2);
    for (const customLightKeyDataInfo &key : keys)
        QCOMPARE(QColor(key.R, key.G, key.B), QColor(0, 0, 255));
    // ... and in the keyboard's slot 0, at full colour whatever the
    // brightness; every other key dark.
    QTRY_COMPARE_WITH_TIMEOUT(colourAt(kb->state().customSlotColors[0], q).toHex(), QByteArray("0000ff"),
                              TavrinTest::scaledMs(20000));
    const QByteArray slot = kb->state().customSlotColors[0];
    QCOMPARE(colourAt(slot, w).toHex(), QByteArray("0000ff"));
    QByteArray others = slot;
    others.replace((q->getGridRow() * 22 + q->getGridColumn()) * 3, 3, QByteArray(3, '\0'));
    others.replace((w->getGridRow() * 22 + w->getGridColumn()) * 3, 3, QByteArray(3, '\0'));
    QCOMPARE(others, QByteArray(132 * 3, '\0'));
    // The colour's own light-mode report, the scheme's eight colour reports
    // and the light-mode report again.
    QTRY_COMPARE_WITH_TIMEOUT(customReports(before), QByteArray("06080808080808080806"), TavrinTest::scaledMs(20000));
}

TAVRIN_TEST_MAIN(TestLightsPageInDevicePage)
#include "tst_lightspage_device.moc"
