// A profile's custom-light schemes on the page: picking a scheme (every key
// dark first), painting the selected keys and storing the scheme (black keys
// are not stored). (The lights a new profile gets are the controller's:
// tests/src/session/tst_keyboardcontrollerprofiles.)

#include "DevicePageFixture.h"

#include "hidInterface/MainHidInterFace.h"
#include "keyboardLayout/keyboardLayoutFile.h"
#include "protocol/lightModeReports.h"
#include "ui/mainwidget/devicePage/lightConfig/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

#include <QAbstractButton>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace pagetest;

namespace {

const QByteArray kTkl = "KBM167JLBTRGB";

QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

std::list<customLightKeyDataInfo> schemeKeys(const QString &file, const char *profile, int scheme)
{
    std::list<customLightKeyDataInfo> keys;
    // A store that cannot be read leaves the list empty, which the caller's checks catch.
    (void)CDrovikXML_ProFileCustomLightInfoSelectAll(local(file).constData(), profile, QByteArray::number(scheme).constData(),
                                               &keys);
    return keys;
}

int codeOf(const customLightKeyDataInfo &key)
{
    return QByteArray(key.keyIndex, int(qstrnlen(key.keyIndex, sizeof key.keyIndex))).toInt();
}

QList<keyboardButCustom *> keysWithCode()
{
    QList<keyboardButCustom *> keys;
    for (keyboardButCustom *button : viewKeyList()) {
        if (button && button->getKeyCode() != 0)
            keys << button;
    }
    return keys;
}

} // namespace

class TestDevicePageLights : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }
    void init() { startWithoutKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    void pickingASchemeDarkensEveryKeyFirst()
    {
        const QByteArray simPath = sim::addKeyboard(keyboard(kTkl));
        auto page = openPage(path(simPath));
        const QList<keyboardButCustom *> keys = keysWithCode();
        QVERIFY(keys.size() > 8);
        for (keyboardButCustom *key : keys)
            key->setCustomLightColor(QColor(0, 255, 0));

        page->onCustomLightItemHaveChanged(1, QStringLiteral("1"), QStringLiteral("WASD+Arrows"));
        QSet<int> lit;
        for (const customLightKeyDataInfo &key :
             schemeKeys(DDevicePageTestAccess::profileFile(*page), "1", 1))
            lit.insert(codeOf(key));
        QCOMPARE(lit, (QSet<int>{26, 4, 22, 7, 82, 80, 81, 79}));
        for (keyboardButCustom *key : keys) {
            const QColor expected = lit.contains(key->getKeyCode()) ? QColor(255, 0, 0) : QColor(0, 0, 0);
            QCOMPARE(key->getCustomLightColor(), expected);
        }
    }

    void storingASchemeKeepsOnlyLitKeys()
    {
        const QByteArray simPath = sim::addKeyboard(keyboard(kTkl));
        auto page = openPage(path(simPath));
        const QString file = DDevicePageTestAccess::profileFile(*page);
        const QList<keyboardButCustom *> keys = keysWithCode();

        // An empty scheme, picked on the lighting page, every key selected
        // and painted.
        QWidget *lightTab = child(*page, "toolButton_LightConfig");
        QTest::mouseClick(lightTab, Qt::LeftButton, {}, lightTab->rect().center());
        auto *lights = page->findChild<DLightsConfigPage *>();
        QVERIFY(lights);
        QWidget *custom = child(*lights, "toolButton_ExpandCustomLight");
        QTest::mouseClick(custom, Qt::LeftButton, {}, custom->rect().center());
        QCOMPARE(lights->customLightItems().size(), 5);
        DCustomLightListItem *empty = lights->customLightItems().at(3);
        QCOMPARE(empty->getCustomLightName(), QStringLiteral("Custom 4"));
        QTest::mousePress(empty, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(lights->currentCustomLightIndex(), 3);
        hidDeviceJoinFrame *view = DDevicePageTestAccess::keyboardView(*page);
        view->onSelectButtonClicked(1); // invert the empty selection: all keys
        QCOMPARE(view->getSelectedKeys().size(), keys.size());
        colorInfoData paint{};
        paint.color1R = 10;
        paint.color1G = 20;
        paint.color1B = 30;
        page->onLightConfigHaveChanged_Custom(0, paint);
        std::list<customLightKeyDataInfo> stored = schemeKeys(file, "1", 3);
        QCOMPARE(int(stored.size()), keys.size());
        for (const customLightKeyDataInfo &key : stored) {
            QCOMPARE(QColor(key.R, key.G, key.B), QColor(10, 20, 30));
            QCOMPARE(key.alpha, 128);
        }

        // Half of them painted black: only the others stay.
        view->selectKeysInArea(0, 0, 0, 0);
        QList<keyboardButCustom *> dark;
        for (int i = 0; i < keys.size(); i += 2) {
            keys.at(i)->setCustomLightColor(QColor(0, 0, 0));
            dark << keys.at(i);
        }
        page->onLightConfigHaveChanged_Custom(0, paint);
        stored = schemeKeys(file, "1", 3);
        QCOMPARE(int(stored.size()), keys.size() - dark.size());
        for (const customLightKeyDataInfo &key : stored) {
            for (keyboardButCustom *black : qAsConst(dark))
                QVERIFY(!(key.row == black->getGridRow() && key.column == black->getGridColumn()));
        }

        // A scheme whose keys are all black is stored empty.
        QTest::mousePress(lights->customLightItems().at(0), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(lights->currentCustomLightIndex(), 0);
        QVERIFY(!schemeKeys(file, "1", 0).empty());
        for (keyboardButCustom *key : keys)
            key->setCustomLightColor(QColor(0, 0, 0));
        page->onLightConfigHaveChanged_Custom(0, paint);
        QVERIFY(schemeKeys(file, "1", 0).empty());
        // The other schemes are untouched.
        QCOMPARE(int(schemeKeys(file, "1", 3).size()), keys.size() - dark.size());
        QVERIFY(!schemeKeys(file, "1", 1).empty());
    }

    // Choosing the custom effect streams the scheme's colours to the
    // keyboard; another effect hands the lights back to it; a keyboard that
    // goes and comes back is streamed to again.
    void customEffectStreamsTheScheme()
    {
        const QByteArray simPath = sim::addKeyboard(keyboard(kTkl));
        auto page = openPage(path(simPath));
        const auto kb = sim::keyboard(simPath);
        page->onCustomLightItemHaveChanged(1, QStringLiteral("1"), QStringLiteral("WASD+Arrows"));
        colorInfoData custom{};
        custom.modeCode = 10;
        custom.brightness = 6; // the top of five steps: no dimming
        custom.speed = 3;
        // An effect chosen on the lighting page goes to the device page and,
        // as a light-mode report, to the keyboard, which keeps it.
        const auto choose = [&](const colorInfoData &record) {
            emit DDevicePageTestAccess::lightsPage(*page)->sigSelectCurrentLightTypeIndex_KB(record.modeCode, record);
            const hidReport::Report report = lightModeReports::lightMode(record, 0);
            DDevicePageTestAccess::openLink(*page)->getHidInterFace()->hidApi_Write(report.data());
        };
        choose(custom);
        QTRY_VERIFY_WITH_TIMEOUT(kb->state().lightSync, TavrinTest::scaledMs(20000));
        keyboardButCustom *w = viewKeyMap().value(26);
        keyboardButCustom *q = viewKeyMap().value(20);
        QVERIFY(w && q);
        const int wAt = (w->getGridRow() * 22 + w->getGridColumn()) * 3;
        const int qAt = (q->getGridRow() * 22 + q->getGridColumn()) * 3;
        QTRY_VERIFY_WITH_TIMEOUT(kb->state().keyFrameColors.mid(wAt, 3) == QByteArray::fromHex("ff0000"),
                                 TavrinTest::scaledMs(20000));
        QCOMPARE(kb->state().keyFrameColors.mid(qAt, 3), QByteArray::fromHex("000000"));

        colorInfoData wave = custom;
        wave.modeCode = 2;
        choose(wave);
        QTRY_VERIFY_WITH_TIMEOUT(!kb->state().lightSync, TavrinTest::scaledMs(20000));
        choose(custom);
        QTRY_VERIFY_WITH_TIMEOUT(kb->state().lightSync, TavrinTest::scaledMs(20000));
        QTRY_COMPARE_WITH_TIMEOUT(quint8(kb->state().keyboardLight.at(0)), quint8(10), TavrinTest::scaledMs(20000));

        kb->unplug();
        page->theUSB_HaveChangedEvent(12, path(simPath));
        QTRY_VERIFY_WITH_TIMEOUT(DDevicePageTestAccess::openPath(*page).isEmpty(), TavrinTest::scaledMs(20000));
        const lightDealMain *engine = DDevicePageTestAccess::engine(*page);
        QVERIFY(!engine || !engine->controller());
        kb->replug();
        page->theUSB_HaveChangedEvent(11, path(simPath));
        QTRY_COMPARE_WITH_TIMEOUT(DDevicePageTestAccess::openPath(*page), path(simPath), TavrinTest::scaledMs(20000));
        const int frames = kb->state().keyFramesReceived;
        QTRY_VERIFY_WITH_TIMEOUT(kb->state().keyFramesReceived > frames + 2, TavrinTest::scaledMs(20000));
        QVERIFY(kb->state().lightSync);
    }

    // An effect the computer computes, chosen on the lighting page before
    // the program quits, is streamed again from the next start: the
    // keyboard, which kept the effect, gets the light-synchronous report
    // and colour frames without the lighting page being opened.
    void computedEffectStreamsAfterTheNextStart_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("effect");
        QTest::newRow("music rhythm") << "toolButton_MusicalRhythm" << 100;
        QTest::newRow("custom light") << "toolButton_ExpandCustomLight" << 10;
    }

    void computedEffectStreamsAfterTheNextStart()
    {
        QFETCH(QString, button);
        QFETCH(int, effect);
        qputenv("PULSE_SERVER", "unix:/nonexistent/tavrin-test"); // music without a sound server here
        const QByteArray simPath = sim::addKeyboard(keyboard(kTkl));
        const auto kb = sim::keyboard(simPath);
        {
            auto page = openPage(path(simPath));
            auto *effectButton = page->findChild<QAbstractButton *>(button);
            QVERIFY(effectButton);
            effectButton->click();
            QTRY_VERIFY_WITH_TIMEOUT(kb->state().lightSync, TavrinTest::scaledMs(20000));
            QTRY_COMPARE_WITH_TIMEOUT(quint8(kb->state().keyboardLight.at(0)), quint8(effect),
                                      TavrinTest::scaledMs(20000));
        } // the program quits
        kb->clearReceivedReports();
        const int frames = kb->state().keyFramesReceived;

        auto page = openPage(path(simPath));
        QCOMPARE(DDevicePageTestAccess::engine(*page)->keyboardColorInfo().modeCode, effect);
        QTRY_VERIFY_WITH_TIMEOUT(kb->state().keyFramesReceived >= frames + 2, TavrinTest::scaledMs(20000));
        QVERIFY(kb->state().lightSync);
        QVERIFY(!commands(*kb, 0x16).isEmpty());
        qunsetenv("PULSE_SERVER");
    }
};

TAVRIN_TEST_MAIN(TestDevicePageLights)
#include "tst_ddevicepage_lights.moc"
