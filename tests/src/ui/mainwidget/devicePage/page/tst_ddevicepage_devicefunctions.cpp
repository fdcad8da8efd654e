// Keys bound on the device-function pages of the key customisation page
// (keyboard light, side light, key config, advanced keys, game pad) of a
// device page with a simulated keyboard open, downloaded with the page's
// download button: the keyboard's onboard key-operation tables read back
// byte for byte.

#include "DevicePageFixture.h"
#include "OnboardKeyTable.h"

#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/DGamePadView.h"
#include "keyBindings/keyFunctionTable.h"
#include "ui/widgets/CustomButton.h"

#include "StoreRecords.h"
#include "drovikSdkSimOnboard.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace pagetest;
using namespace keyFunctions;
using deviceFunctions::GamePad;

namespace {

// Binds keys through the widgets of the key customisation page while keeping a second copy of the
// expected result, then downloads and compares that copy with the simulated keyboard's memory. Rig
// opens the page and fills both expected tables with unbound entries; each binding made through
// the page is matched by a call of expect(), which overwrites the four bytes of that key. An Event
// ties a function page and one of its radio buttons to those four bytes, written as eight hex
// digits. The page is needed as well as the name, since names such as radioButton_BrightnessUp
// occur on two pages with different entries: 03000000 and 0b000000.
struct Event
{
    int button;       // the function
    const char *name; // its radio button
    const char *entry; // what the keyboard holds for the key
};

// Every event the pages offer on a magnetic keyboard with a side light.
const Event kMagneticEvents[] = {
    {KeyboardLightButton, "radioButton_AllLightList", "02020000"},
    {KeyboardLightButton, "radioButton_OverallLightList", "02000000"},
    {KeyboardLightButton, "radioButton_InteractionLightList", "02010000"},
    {KeyboardLightButton, "radioButton_StaticMode", "02030000"},
    {KeyboardLightButton, "radioButton_BrightnessUp", "03000000"},
    {KeyboardLightButton, "radioButton_BrightnessDown", "03010000"},
    {KeyboardLightButton, "radioButton_SpeedAdd", "04000000"},
    {KeyboardLightButton, "radioButton_SpeedLessen", "04010000"},
    {KeyboardLightButton, "radioButton_DirectionAddOne", "05000000"},
    {KeyboardLightButton, "radioButton_DirectionLessenOne", "05010000"},
    {KeyboardLightButton, "radioButton_DirectionLoop", "05020000"},
    {KeyboardLightButton, "radioButton_FullColor", "06000000"},
    {KeyboardLightButton, "radioButton_TopColor", "06010000"},
    {KeyboardLightButton, "radioButton_BottomColor", "06020000"},
    {KeyboardLightButton, "radioButton_CloseAll", "11040000"},
    {KeyboardLightButton, "radioButton_CloseBackLight", "11040100"},
    {KeyboardLightButton, "radioButton_StopBackLight", "11050000"},
    {KeyboardLightButton, "radioButton_LightRecording", "09000000"},
    {KeyboardLightButton, "radioButton_IntoCustomLight01", "08000000"},
    {KeyboardLightButton, "radioButton_IntoCustomLight02", "08010000"},
    {AtmosphereLightButton, "radioButton_AllLightList", "0a020000"},
    {AtmosphereLightButton, "radioButton_BrightnessUp", "0b000000"},
    {AtmosphereLightButton, "radioButton_BrightnessDown", "0b010000"},
    {AtmosphereLightButton, "radioButton_SpeedAdd", "0c000000"},
    {AtmosphereLightButton, "radioButton_SpeedLessen", "0c010000"},
    {AtmosphereLightButton, "radioButton_FullColor", "0d000000"},
    {AtmosphereLightButton, "radioButton_TopColor", "0d010000"},
    {AtmosphereLightButton, "radioButton_BottomColor", "0d020000"},
    {AtmosphereLightButton, "radioButton_CloseSideLight", "11040200"},
    {AtmosphereLightButton, "radioButton_StopSideLight", "11060000"},
    {KeyConfigButton, "radioButton_SwitchLoopWin", "11020000"},
    {KeyConfigButton, "radioButton_LockKeyboard", "11000000"},
};

// The key config page's events on a wireless keyboard.
const Event kWirelessEvents[] = {
    {KeyConfigButton, "radioButton_SwitchLoopWin", "11020000"},
    {KeyConfigButton, "radioButton_LockKeyboard", "11000000"},
    {KeyConfigButton, "radioButton_PowerQuery", "110a0000"},
    {KeyConfigButton, "radioButton_USB", "110b0200"},
    {KeyConfigButton, "radioButton_24G", "110b0100"},
    {KeyConfigButton, "radioButton_Pattern1", "110b0000"},
    {KeyConfigButton, "radioButton_Pattern2", "110b0001"},
    {KeyConfigButton, "radioButton_Pattern3", "110b0002"},
};

// A device page with the keyboard open, and its key customisation page.
struct Rig
{
    // Opens a device page on a freshly added simulated keyboard of the given model. Nothing is
    // asserted here, as a failed QVERIFY would merely return from the constructor; the tests check
    // storeReady, keys and board themselves before they use them.
    explicit Rig(const QByteArray &model)
    {
        seniorKeys = QFile::encodeName(appData.filePath(QStringLiteral("SeniorKeyConfig.xml")));
        // The parent node is added only when the file was created, because && stops at the first
        // failure; storeReady is true when both calls returned 0.
        storeReady = CDrovikXML_SeniorKey_CreateXMLFile(seniorKeys.constData()) == 0
                     && CDrovikXML_SeniorKey_CreateProFileXmlParentNode(seniorKeys.constData()) == 0;
        // The path is set before the page is opened, so the page works with the store in the
        // temporary directory. The destructor clears it again, because the data manager outlives
        // the Rig.
        dataManager()->setSeniorKeyXmlPath(QFile::decodeName(seniorKeys));
        sim::KeyboardConfig config = keyboard(model);
        config.latencyMs = 1;
        const QString path = QString::fromLatin1(sim::addKeyboard(config));
        page = openPage(path);
        board = sim::keyboard(path.toLatin1());
        keys = page->findChild<DCustomKeysPage *>();
        names = dataManager()->getKeyCodeNameMap();
        codes = layoutCodes();
        // One four-byte entry per key in the order of codes: the key at index 5 takes bytes 20 to
        // 23 in both tables.
        for (const int code : codes) {
            table0 += unboundEntry(code);
            table2 += unboundEntry(code);
        }
    }
    ~Rig() { dataManager()->setSeniorKeyXmlPath(QString()); }

    // A key chosen on the picture, then a function, as a user does.
    void choose(int code, int button)
    {
        dataManager()->setSelectedKey(code, names.value(code, QStringLiteral("K")));
        keys->onCurIndexChanged_Key(button);
    }
    // Searches inside one function page rather than the whole page, as object names repeat between
    // the function pages. The result is null when that page has no such widget.
    template <typename T>
    T *child(int button, const char *name) const
    {
        return keys->functionPage(button)->findChild<T *>(QLatin1String(name));
    }
    // Layer 0 is the Default layer; any other value means the FN layer, whose expected table is
    // compared with onboard table 2, not 1. The code must be in codes and the entry four bytes
    // long, or the entries of later keys would shift.
    void expect(int layer, int code, const QByteArray &entry)
    {
        (layer == 0 ? table0 : table2).replace(4 * codes.indexOf(code), 4, entry);
    }
    // Binds event i to key plain[i] on the Default layer, so plain needs at least count keys,
    // which the callers check. It returns false at the first button that is absent or hidden and
    // logs its name.
    bool bindEvents(const Event *events, int count, const QList<int> &plain)
    {
        for (int i = 0; i < count; ++i) {
            choose(plain[i], events[i].button);
            auto *radio = child<QRadioButton>(events[i].button, events[i].name);
            // isHidden() tells whether the button itself was hidden. isVisible() would also be
            // false for an offered button whose page or window is not on screen.
            if (!radio || radio->isHidden()) {
                qWarning("%s is not offered", events[i].name);
                return false;
            }
            radio->click();
            expect(0, plain[i], hex(events[i].entry));
        }
        return true;
    }
    // Downloads with the page's button; true when the keyboard took it.
    bool download()
    {
        // The spy is in place before the click, so an answer given during the click is counted
        // too. On a time-out the && below keeps at(0) from being read on an empty spy.
        QSignalSpy answered(page.get(), &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
        keys->findChild<QPushButton *>(QStringLiteral("pushButton_Download"))->click();
        return QTest::qWaitFor([&] { return answered.size() == 1; }, TavrinTest::scaledMs(30000))
            && answered.at(0).at(0).toInt() == 1;
    }

    // Members are destroyed in reverse order, so the page goes before this directory and its store
    // file are removed. Keep the directory ahead of the page.
    QTemporaryDir appData;
    QByteArray seniorKeys;
    bool storeReady = false;
    std::unique_ptr<DDevicePage> page;
    std::shared_ptr<sim::SimulatedKeyboard> board;
    DCustomKeysPage *keys = nullptr;
    QMap<int, QString> names;
    QVector<int> codes;
    QByteArray table0;
    QByteArray table2;
};

} // namespace

class TestDevicePageDeviceFunctions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }
    void init() { startWithoutKeyboards(); }
    void cleanup()
    {
        sim::removeAllKeyboards();
        // The shown game-pad mode is set by magneticKeyboard() and outlasts its Rig. cleanup()
        // runs after a failed test as well, so the next test starts without it.
        TavrinTest::setShownGamePadMode(-1);
    }

    void magneticKeyboard();
    void wirelessKeyboardConfig();
};

void TestDevicePageDeviceFunctions::magneticKeyboard()
{
    Rig rig("KBM210HERGB");
    QVERIFY(rig.storeReady);
    QVERIFY(rig.keys);
    QVERIFY(rig.board);
    // The functions are offered for this keyboard.
    for (int button : {KeyboardLightButton, AtmosphereLightButton, KeyConfigButton, SeniorKeysButton})
        QVERIFY2(!rig.keys->functionButton(button)->isHidden(), functionOfButton(button)->name);
    const QList<int> plain = plainKeys();
    constexpr int kEvents = int(sizeof kMagneticEvents / sizeof kMagneticEvents[0]);
    // The table has 32 events and the two advanced keys need one key each, so the layout must
    // offer 34 plain keys.
    QVERIFY(plain.size() >= kEvents + 2);

    // The Default layer: every light and key-config event, and two advanced
    // keys (their slots in the order of the keys).
    QVERIFY(rig.bindEvents(kMagneticEvents, kEvents, plain));
    // Both records are stored before the advanced-keys page is opened for a key; the list's count
    // of 2 below confirms that it picked them up.
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(rig.seniorKeys.constData(), 3, storeRecords::seniorKey(1, 3, "4")));
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(rig.seniorKeys.constData(), 2, storeRecords::seniorKey(2, 2, "225", "5")));
    const int firstSenior = plain[kEvents];
    const int secondSenior = plain[kEvents + 1];
    // The later key is bound first, and to the first list entry, on purpose: slots follow the
    // order of the keys, not of the bindings. The earlier key, bound second, still gets slot 0
    // (17000000) and this one slot 1 (17010000).
    rig.choose(secondSenior, SeniorKeysButton);
    auto *list = rig.child<QComboBox>(SeniorKeysButton, "comboBox_SeniorKeys");
    QCOMPARE(list->count(), 2);
    rig.child<QPushButton>(SeniorKeysButton, "pushButton_OK")->click(); // TGL1
    rig.choose(firstSenior, SeniorKeysButton);
    list->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which QComboBox sends for a choice made by the
    // user, so the test sends it itself.
    emit list->activated(1);
    rig.child<QPushButton>(SeniorKeysButton, "pushButton_OK")->click(); // MT2
    rig.expect(0, firstSenior, hex("17000000"));
    rig.expect(0, secondSenior, hex("17010000"));

    // The FN layer: every game-pad control, Xbox 360 first, on as many keys
    // as the layout has.
    rig.keys->findChild<QPushButton *>(QStringLiteral("pushButton_FnLayer"))->click();
    TavrinTest::setShownGamePadMode(1);
    auto *pad = qobject_cast<DGamePadView *>(rig.keys->functionPage(GamePadButton));
    QVERIFY(pad);
    // Runs on across both modes, so the first Classical control lands on the key after the last
    // Xbox 360 one. When the keys run out, the loops end.
    int key = 0;
    for (GamePad mode : {GamePad::Xbox360, GamePad::Classical}) {
        for (int v = 0; v < deviceFunctions::gamePadControlCount(mode) && key < plain.size(); ++v, ++key) {
            rig.choose(plain[key], GamePadButton);
            pad->controlButton(mode, v)->click();
            // The first byte is 25 for Xbox 360 and 24 for Classical, the second the number of the
            // control. Control 3 of the Xbox 360 pad gives 19 03 00 00 in hex.
            QByteArray entry(4, '\0');
            entry[0] = char(mode == GamePad::Xbox360 ? 25 : 24);
            entry[1] = char(v);
            rig.expect(1, plain[key], entry);
        }
    }
    // Makes sure the layout was long enough for both modes: at least 21 Classical controls were
    // bound after the Xbox 360 ones.
    QVERIFY(key > deviceFunctions::kXbox360ControlCount + 20);

    QVERIFY(rig.download());
    QCOMPARE(DDevicePageTestAccess::toast(*rig.page), QStringLiteral("Download config successful"));
    const sim::KeyboardState state = rig.board->state();
    // The hex text with spaces lets a failed comparison show which bytes differ.
    QCOMPARE(sim::onboardKeyTable(state, 0).toHex(' '), rig.table0.toHex(' '));
    QCOMPARE(sim::onboardKeyTable(state, 2).toHex(' '), rig.table2.toHex(' '));
    // The advanced keys in the slots of their keys: mod-tap (2) for the
    // first key, toggle (3) for the second.
    QCOMPARE(sim::onboardAdvancedKey(state, 0).left(1).toHex(), QByteArray("02"));
    QCOMPARE(sim::onboardAdvancedKey(state, 1).left(1).toHex(), QByteArray("03"));
}

void TestDevicePageDeviceFunctions::wirelessKeyboardConfig()
{
    Rig rig("KBM167JLBTRGB");
    QVERIFY(rig.keys);
    QVERIFY(!rig.keys->functionButton(KeyConfigButton)->isHidden());
    const QList<int> plain = plainKeys();
    constexpr int kEvents = int(sizeof kWirelessEvents / sizeof kWirelessEvents[0]);
    QVERIFY(plain.size() >= kEvents);
    QVERIFY(rig.bindEvents(kWirelessEvents, kEvents, plain));
    QVERIFY(rig.download());
    const sim::KeyboardState state = rig.board->state();
    QCOMPARE(sim::onboardKeyTable(state, 0).toHex(' '), rig.table0.toHex(' '));
    // Nothing was bound on the FN layer here, so this table must still hold the unbound entries:
    // Default-layer bindings may not reach it.
    QCOMPARE(sim::onboardKeyTable(state, 2).toHex(' '), rig.table2.toHex(' '));
}

TAVRIN_TEST_MAIN(TestDevicePageDeviceFunctions)
#include "tst_ddevicepage_devicefunctions.moc"
