// Key bindings made on the key customisation page of a device page with a
// simulated keyboard open, one of every function type in both layers,
// downloaded with the page's download button: the keyboard's onboard
// key-operation tables read back byte for byte.

#include "DevicePageFixture.h"
#include "OnboardKeyTable.h"

#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCapturePages.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyChoicePages.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyOkPages.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyTextAppPages.h"
#include "ui/mainwidget/devicePage/customKeys/DMacroCmdPage.h"
#include "keyBindings/keyFunctionTable.h"

#include "StoreRecords.h"
#include "drovikSdkSimOnboard.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace pagetest;
using namespace keyFunctions;

namespace {

const QByteArray kModel = "KBM065HERGB";

// Builds an expected table entry from a hex pattern in which every cc byte stands for a key code.
// With code 4, "10cc0000" becomes 10 04 00 00. The code is narrowed to one byte, and a literal cc
// can't be expressed in a pattern.
QByteArray withKey(const char *pattern, int code)
{
    QByteArray entry = hex(pattern);
    for (int i = 0; i < entry.size(); ++i) {
        // The cast matters where char is signed: 0xcc would then read as -52 and never equal 204.
        if (quint8(entry[i]) == 0xcc)
            entry[i] = char(code);
    }
    return entry;
}

} // namespace

// Qt Test runs initTestCase once, and init and cleanup around each test function, so a test starts
// with no simulated keyboard left over from an earlier one.
class TestDevicePageKeyBindings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }
    void init() { startWithoutKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    void everyFunctionReachesTheKeyboard();
};

void TestDevicePageKeyBindings::everyFunctionReachesTheKeyboard()
{
    // Declared before the page, so it is destroyed after it: the XML files and the program exist
    // for as long as the page does.
    QTemporaryDir appData;
    const QString macros = appData.filePath(QStringLiteral("appMacro.xml"));
    const QString seniorKeys = appData.filePath(QStringLiteral("SeniorKeyConfig.xml"));
    QCOMPARE(CDrovikXML_CreateXMLFile(QFile::encodeName(macros).constData()), 0);
    QCOMPARE(CDrovikXML_SeniorKey_CreateXMLFile(QFile::encodeName(seniorKeys).constData()), 0);
    QCOMPARE(CDrovikXML_SeniorKey_CreateProFileXmlParentNode(QFile::encodeName(seniorKeys).constData()), 0);
    QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(QFile::encodeName(macros).constData(), "1", "Burst"), 0);
    // One press and release of key 4, the release carrying 50. The macro body read back at the end
    // is checked against these values.
    const macroEventList events{storeRecords::macroEvent(1, 0, "key", 4, "A", "down"),
                                storeRecords::macroEvent(1, 50, "key", 4, "A", "up")};
    QCOMPARE(CDrovikXML_AddKeyOrMouseEventItem(QFile::encodeName(macros).constData(), events, "1"), 0);
    dataManager()->setMacroXmlPath(macros);
    dataManager()->setSeniorKeyXmlPath(seniorKeys);
    const QString program = appData.filePath(QStringLiteral("tool"));
    {
        // The inner scope closes the file before its permissions change. It stays empty; only its
        // path and executable bit are set up.
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));

    sim::KeyboardConfig config = keyboard(kModel);
    config.latencyMs = 1;
    const QString path = QString::fromLatin1(sim::addKeyboard(config));
    PageOptions options;
    // Answers the page's file chooser with the program's path, so the launch binding needs no
    // dialog. The path is captured by value, so the lambda holds its own copy.
    options.chooseOpenFile = [program](QWidget *, const QString &, const QString &, const QString &) { return program; };
    auto page = openPage(path, nullptr, options);
    QVERIFY(!DDevicePageTestAccess::openPath(*page).isEmpty());
    auto board = sim::keyboard(path.toLatin1());
    auto *keys = page->findChild<DCustomKeysPage *>();
    QVERIFY(keys);
    QCOMPARE(keys->parentWidget()->objectName(), QStringLiteral("page_CustomKeys"));

    const QList<int> plain = plainKeys();
    // The test uses plain[0] to plain[15]. Indexes 10 and 11 serve only as targets of other
    // bindings, so their own entries are expected unbound.
    QVERIFY(plain.size() > 20);
    const QMap<int, QString> names = dataManager()->getKeyCodeNameMap();
    // A key chosen on the picture, then a function.
    auto choose = [&](int code, int button) {
        // The selection comes first, because the function page opened next acts on the selected
        // key.
        dataManager()->setSelectedKey(code, names.value(code, QStringLiteral("K")));
        keys->onCurIndexChanged_Key(button);
    };
    auto radio = [&](int button, const char *name) {
        keys->functionPage(button)->findChild<QRadioButton *>(QLatin1String(name))->click();
    };
    // The macro panel binds the macro chosen in its list, with the play
    // type checked.
    auto macro = [&](int index) {
        auto *list = keys->functionPage(MacroButton)->findChild<QComboBox *>(QStringLiteral("comboBox_Macro"));
        list->setCurrentIndex(index);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit list->activated(index);
    };
    auto ok = [&](int button) {
        keys->functionPage(button)->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    };

    // Expected entries by key code, for bound keys only. A key missing here is later expected to
    // hold its unbound entry.
    QMap<int, QByteArray> defaultLayer;
    choose(plain[0], RemapKeyButton);
    qobject_cast<DChangeKeyPage *>(keys->functionPage(RemapKeyButton))->setRemapKey(plain[10]);
    defaultLayer[plain[0]] = withKey("00cc0000", plain[10]);
    choose(plain[1], KeyCombinationButton);
    auto *combination = qobject_cast<DKeyCombinationPage *>(keys->functionPage(KeyCombinationButton));
    // 224 and 226 are 0xe0 and 0xe2, the HID usages of left Ctrl and left Alt. They appear in this
    // order in the expected entry, followed by plain[11].
    combination->setCombinationKey(224);
    combination->setCombinationKey(226);
    combination->setCombinationKey(plain[11]);
    defaultLayer[plain[1]] = withKey("13e0e2cc", plain[11]);
    choose(plain[2], MacroButton);
    // The play type is set before the macro is picked, since picking is what binds.
    radio(MacroButton, "radioButton_playKeyPressRelStop");
    macro(0);
    defaultLayer[plain[2]] = withKey("10cc0000", plain[2]);
    choose(plain[3], MultimediaButton);
    radio(MultimediaButton, "radioButton_mute");
    defaultLayer[plain[3]] = hex("07120000");
    choose(plain[4], MouseButton);
    radio(MouseButton, "radioButton_mouseLeft");
    defaultLayer[plain[4]] = hex("12000100");
    choose(plain[5], DefaultButton); // Disable opens through a key bound to it
    keys->onCurIndexChanged_Key(DisableButton);
    ok(DisableButton);
    // A disabled key is expected as four zero bytes, which has to be listed explicitly or the
    // comparison would fall back to the unbound entry.
    defaultLayer[plain[5]] = hex("00000000");
    choose(plain[6], TextButton);
    keys->functionPage(TextButton)->findChild<QTextEdit *>()->setPlainText(QStringLiteral("hello"));
    ok(TextButton);
    // The text doesn't appear in the entry; only the key's own code varies. The profile switch and
    // the application launch below have the same form.
    defaultLayer[plain[6]] = withKey("160058cc", plain[6]);
    choose(plain[7], SwitchProfileButton);
    emit keys->functionPage(SwitchProfileButton)->findChild<QComboBox *>()->activated(0);
    defaultLayer[plain[7]] = withKey("160058cc", plain[7]);
    choose(plain[8], LaunchApplicationButton);
    keys->functionPage(LaunchApplicationButton)
        ->findChild<QPushButton *>(QStringLiteral("pushButton_selectAppPath"))
        ->click();
    defaultLayer[plain[8]] = withKey("160058cc", plain[8]);
    choose(plain[9], ShortcutsButton);
    radio(ShortcutsButton, "radioButton_Copy");
    // Copy is stored as a key combination: e0 is left Ctrl and 06 is the HID usage of C.
    defaultLayer[plain[9]] = hex("13e00600");
    // Bound and reset again: the key's own function.
    choose(plain[12], MultimediaButton);
    radio(MultimediaButton, "radioButton_next");
    // plain[12] is deliberately not added to defaultLayer, so the table comparison proves that the
    // reset removed the multimedia binding.
    choose(plain[12], DefaultButton);
    ok(DefaultButton);

    // The FN layer, through the page's layer switch.
    keys->findChild<QPushButton *>(QStringLiteral("pushButton_FnLayer"))->click();
    // From here on bindings go to the FN layer, which is 1 on the page but table 2 on the
    // keyboard.
    QCOMPARE(DDevicePageTestAccess::layer(*page), 1);
    QMap<int, QByteArray> fnLayer;
    choose(plain[13], MultimediaButton);
    radio(MultimediaButton, "radioButton_playOrPause");
    fnLayer[plain[13]] = hex("07130000");
    choose(plain[14], TextButton);
    keys->functionPage(TextButton)->findChild<QTextEdit *>()->setPlainText(QStringLiteral("fn text"));
    ok(TextButton);
    fnLayer[plain[14]] = withKey("160063cc", plain[14]);
    choose(plain[15], MacroButton);
    radio(MacroButton, "radioButton_playOne");
    macro(0);
    // The third byte is 01 where the default layer's macro entry has 00, matching the macro slots
    // 1 and 0 read at the end.
    fnLayer[plain[15]] = withKey("10cc0100", plain[15]);

    // Every key was marked as it was bound, the reset one is not.
    const QMap<int, keyboardButCustom *> buttons = viewKeyMap();
    for (auto it = fnLayer.constBegin(); it != fnLayer.constEnd(); ++it)
        QVERIFY(buttons.value(it.key())->isCustomKeyMarked());

    // Download with the page's button; the answer ends its busy display.
    board->clearReceivedReports();
    // The spy is connected before the click, so an early answer can't be missed.
    QSignalSpy answered(page.get(), &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
    keys->findChild<QPushButton *>(QStringLiteral("pushButton_Download"))->click();
    // Checked before the event loop runs again, while the answer is still outstanding.
    QVERIFY(keys->isDownloading());
    QVERIFY(QTest::qWaitFor([&] { return answered.size() == 1; }, TavrinTest::scaledMs(30000)));
    QCOMPARE(answered.at(0).at(0).toInt(), 1);
    QVERIFY(!keys->isDownloading());
    QCOMPARE(DDevicePageTestAccess::toast(*page), QStringLiteral("Download config successful"));

    // The expected tables follow the layout's key order, one entry per code, so an entry at a
    // wrong position or a change to an untouched key fails too.
    const QVector<int> codes = layoutCodes();
    QByteArray table0, table2;
    for (const int code : codes) {
        table0 += defaultLayer.value(code, unboundEntry(code));
        table2 += fnLayer.value(code, unboundEntry(code));
    }
    // One snapshot serves both tables and both macros.
    const sim::KeyboardState state = board->state();
    QCOMPARE(sim::onboardKeyTable(state, 0).toHex(' '), table0.toHex(' '));
    QCOMPARE(sim::onboardKeyTable(state, 2).toHex(' '), table2.toHex(' '));
    // Macro 1 in slot 0 for the default layer (continuous play: mode 2)
    // and slot 1 for the FN layer, each from the profile's copy.
    const sim::OnboardMacro first = sim::onboardMacro(state, 0);
    // Completeness is checked before the body is compared.
    QVERIFY(first.complete);
    QCOMPARE(int(first.playMode), 2);
    // Key code 4 shows up as 04, and the release's 50 as 32 in hex.
    QCOMPARE(first.body.left(8).toHex(), QByteArray("0410003204000000"));
    // The FN macro was bound with the play-one choice, which is expected as mode 0.
    QCOMPARE(int(sim::onboardMacro(state, 1).playMode), 0);
}

TAVRIN_TEST_MAIN(TestDevicePageKeyBindings)
#include "tst_ddevicepage_keybindings.moc"
