// The key customisation page: which function page a chosen key brings up,
// the toasts, the key marks after a save, the layer and profile switches,
// the download button's pause, and who holds the input hook.

#include "FocusRingPixels.h"
#include "KeyPageTestSupport.h"
#include "TestFiles.h"

#include "../../../../deviceInterface/FakeHookBackend.h"
#include "../page/DevicePageFixture.h"

#include "deviceInterface/WindowsHookInterface.h"
#include "session/KeyboardController.h"
#include "session/KeyboardSession.h"
#include "session/KeyboardState.h"
#include "session/KeyboardStoreFiles.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCapturePages.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyChoicePages.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyOkPages.h"
#include "keyBindings/keyFunctionTable.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/keyboardOperation.h"
#include "ui/widgets/themeColor.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace keypagetest;
using namespace keyFunctions;

namespace {

constexpr int kKeyA = 4;

struct Rig
{
    Rig()
    {
        stores.open();
        DCustomKeysPageServices services;
        services.store = failing;
        services.clock = clock;
        services.hookBackend = [state = hook] { return std::make_unique<FakeHookBackend>(state); };
        services.viewKeys = &viewKeys;
        page = std::make_unique<DCustomKeysPage>(services);
        // The open keyboard, handed to the page as the device page hands it.
        page->setKeyboard(&stores.keyboard, &stores.controller);
        page->setProfileXmlPath(stores.profileFile);
        page->setCurrentProfileIndex(1);
        page->resize(1259, 343);
        page->show();
        tips = std::make_unique<QSignalSpy>(page.get(), &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        keyA.setKeyInfo(kKeyA, QStringLiteral("A"));
        keyA.setGridPosition(3, 1);
        viewKeys.setKeyButtonMap({{kKeyA, &keyA}});
        dataManager()->clearSelectedKey();
    }
    ~Rig()
    {
        viewKeys.setKeyButtonMap({});
    }
    KeyboardState &keyboard() { return stores.keyboard; }

    QString shown() const
    {
        return page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Customize"))->currentWidget()->objectName();
    }
    // The page's own label of the chosen key (the reset and disable pages
    // have one of the same name).
    QLabel *keyLabel() const
    {
        for (QLabel *label : page->findChildren<QLabel *>(QStringLiteral("label_KeyChar"))) {
            QWidget *up = label->parentWidget();
            while (up && !qobject_cast<DKeyFunctionPage *>(up))
                up = up->parentWidget();
            if (!up)
                return label;
        }
        return nullptr;
    }
    QString lastTip() const { return tips->isEmpty() ? QString() : tips->last().at(0).toString(); }
    void click(int code, const QString &name) { dataManager()->setSelectedKey(code, name); }

    Stores stores;
    std::shared_ptr<FailingStore> failing = std::make_shared<FailingStore>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<FakeHookState> hook = std::make_shared<FakeHookState>();
    keyboardButCustom keyA;
    keyboardViewKeys viewKeys; // the keyboard view the page is given
    std::unique_ptr<DCustomKeysPage> page;
    std::unique_ptr<QSignalSpy> tips;
};

} // namespace

class TestDCustomKeysPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }
    void keyBringsUpThePageOfItsBinding_data();
    void keyBringsUpThePageOfItsBinding();
    void magneticKeyboardLooksAtTheHeavyPressFile();
    void functionButtonNeedsAKey();
    void deviceFunctionPages();
    void softKeyboardBuiltWhenFirstOpened_data();
    void softKeyboardBuiltWhenFirstOpened();
    void saveMarksTheKeyAndToasts();
    void failuresAreToldAndNeverSuccessful();
    void layerAndProfileSwitches();
    void tabEntryAndDevice();
    void buttonsFollowTheKeyboardsState_data();
    void buttonsFollowTheKeyboardsState();
    void keyBoxKeepsItsKeyInEveryLanguage();
    void layerButtonsRingLeavesTheirTextClear_data();
    void layerButtonsRingLeavesTheirTextClear();
    void downloadButton();
    void captureHoldsTheHook();
    void capturedKeysReachTheirPage();
    void macroRecordingTakesTheHook();
    void recordedEventsReachTheMacroEditor();
    void closedWithACaptureOpen();
};

void TestDCustomKeysPage::keyBringsUpThePageOfItsBinding_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("functionCode");
    QTest::newRow("unbound") << -1 << QByteArray() << "page_Default" << 10;
    QTest::newRow("remap") << 0 << QByteArray("5") << "page_RemapKey" << 1;
    QTest::newRow("macro") << 1 << QByteArray("1") << "page_Macro" << 0;
    QTest::newRow("combination") << 2 << QByteArray("1,5") << "page_CombinationKey" << 2;
    QTest::newRow("multimedia") << 3 << QByteArray("2") << "page_Multimedia" << 3;
    QTest::newRow("mouse") << 4 << QByteArray("2") << "page_Mouse" << 4;
    QTest::newRow("disable, its button hidden") << 5 << QByteArray("-1") << "page_Disable" << 5;
    QTest::newRow("text") << 6 << QByteArray("t") << "page_Text" << 6;
    QTest::newRow("switch profile, its button hidden") << 7 << QByteArray("2") << "page_SwitchProfile" << 7;
    QTest::newRow("application") << 8 << QByteArray("/bin/true") << "page_OpenApp" << 8;
    QTest::newRow("shortcuts") << 9 << QByteArray("3") << "page_Shortcuts" << 9;
    QTest::newRow("keyboard light 23") << 23 << QByteArray("1") << "page_KeyboardLightAbout" << 20;
    QTest::newRow("side light 34") << 34 << QByteArray("1") << "page_SideLightAbout" << 30;
    QTest::newRow("game pad 46") << 46 << QByteArray("1") << "page_GamePad" << 45;
    QTest::newRow("28: no page, nothing changes") << 28 << QByteArray("1") << "page_Mouse" << 4;
}

void TestDCustomKeysPage::keyBringsUpThePageOfItsBinding()
{
    QFETCH(int, type);
    QFETCH(QByteArray, value);
    QFETCH(QString, page);
    QFETCH(int, functionCode);
    Rig rig;
    // Another key shows the mouse page first.
    QVERIFY(rig.stores.bind(5, 4, "1"));
    QSignalSpy autoInto(rig.page.get(), &DCustomKeysPage::sigAutoIntoCustomKeysPage);
    rig.click(5, QStringLiteral("B"));
    QCOMPARE(rig.shown(), QStringLiteral("page_Mouse"));
    if (type >= 0)
        QVERIFY(rig.stores.bind(kKeyA, type, value));
    rig.click(kKeyA, QStringLiteral("A"));
    QCOMPARE(autoInto.size(), 2);
    QCOMPARE(rig.keyLabel()->text(), QStringLiteral("A"));
    QCOMPARE(rig.shown(), page);
    QCOMPARE(rig.page->currentFunctionCode(), functionCode);
    QVERIFY(rig.tips->isEmpty());
}

void TestDCustomKeysPage::magneticKeyboardLooksAtTheHeavyPressFile()
{
    Rig rig;
    const QString magnetic = QFileInfo(rig.stores.profileFile).path() + QStringLiteral("/appProfile_Magnetic.xml");
    QCOMPARE(CDrovikXML_CreateXMLFile(local(magnetic).constData()), 0);
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(local(magnetic).constData(), "1", "Magnetic", 0), 0);
    QCOMPARE(CDrovikXML_ReplaceProFileMacroWithKeyInfoItem(local(magnetic).constData(), "1", "4", "A", "9", "1", "1", "2"),
             0);
    rig.stores.controller.storeFiles()->setPath(KeyboardStoreFiles::MagneticProfile, magnetic);
    rig.keyboard().setMagnetic(true);
    rig.keyboard().setDefaultLayerSelected(true);
    rig.click(kKeyA, QStringLiteral("A"));
    QCOMPARE(rig.shown(), QStringLiteral("page_Shortcuts"));
    // A save on such a key draws it in the heavy-press colour.
    rig.page->findChild<QRadioButton *>(QStringLiteral("radioButton_Copy"))->click();
    QVERIFY(rig.keyA.isCustomKeyMarked());
    rig.keyboard().setMagnetic(false);
    rig.stores.controller.storeFiles()->setPath(KeyboardStoreFiles::MagneticProfile, QString());
    // Not magnetic: the file is not asked.
    rig.click(7, QStringLiteral("D"));
    QCOMPARE(rig.shown(), QStringLiteral("page_Default"));
}

void TestDCustomKeysPage::functionButtonNeedsAKey()
{
    Rig rig;
    rig.click(kKeyA, QStringLiteral("A"));
    rig.page->functionButton(MouseButton)->click();
    QCOMPARE(rig.shown(), QStringLiteral("page_Mouse"));
    QVERIFY(rig.page->functionButton(MouseButton)->isCheckedStatus());

    dataManager()->clearSelectedKey();
    rig.page->functionButton(TextButton)->click();
    QCOMPARE(rig.lastTip(), QStringLiteral("Please select one Key first"));
    QCOMPARE(rig.shown(), QStringLiteral("page_Default"));
    // The function marked before stays marked.
    QVERIFY(rig.page->functionButton(MouseButton)->isCheckedStatus());
    QCOMPARE(rig.page->currentButtonId(), int(MouseButton));
}

void TestDCustomKeysPage::deviceFunctionPages()
{
    Rig rig;
    QTemporaryDir seniorDir;
    const QByteArray senior = local(seniorDir.filePath(QStringLiteral("SeniorKeyConfig.xml")));
    QCOMPARE(CDrovikXML_SeniorKey_CreateXMLFile(senior.constData()), 0);
    QCOMPARE(CDrovikXML_SeniorKey_CreateProFileXmlParentNode(senior.constData()), 0);
    dataManager()->setSeniorKeyXmlPath(QFile::decodeName(senior));
    rig.click(kKeyA, QStringLiteral("A"));
    const struct
    {
        int button;
        const char *pageClass;
    } pages[] = {{KeyConfigButton, "DKeyConfigFunctionPage"},
                 {KeyboardLightButton, "DKeyboardLightCustomEventPage"},
                 {AtmosphereLightButton, "DSideLightCustomEventPage"},
                 {SeniorKeysButton, "DSeniorKeysBindingPage"},
                 {GamePadButton, "DGamePadView"}};
    for (const auto &entry : pages) {
        rig.page->onCurIndexChanged_Key(entry.button);
        DKeyFunctionPage *page = rig.page->functionPage(entry.button);
        QVERIFY(page);
        QCOMPARE(page->metaObject()->className(), entry.pageClass);
        QCOMPARE(page->parentWidget(), rig.page->functionSlot(entry.button));
        QCOMPARE(rig.page->findChild<QStackedWidget *>()->currentWidget(), rig.page->functionSlot(entry.button));
        // Brought up for the chosen key.
        QCOMPARE(page->keyContext().keyCode, kKeyA);
    }
    QCOMPARE(rig.page->functionPage(GamePadButtonAlt), rig.page->functionPage(GamePadButton));
    QCOMPARE(rig.stores.binding(kKeyA), QString());

    // A click there is told as every other function's save.
    rig.page->onCurIndexChanged_Key(KeyboardLightButton);
    rig.page->functionPage(KeyboardLightButton)
        ->findChild<QRadioButton *>(QStringLiteral("radioButton_BrightnessUp"))
        ->click();
    QCOMPARE(rig.stores.binding(kKeyA), QStringLiteral("21:0:1:1"));
    QCOMPARE(rig.lastTip(), QStringLiteral("Operate successful"));
    QVERIFY(rig.keyA.isCustomKeyMarked());

    // The advanced-key list follows the editor while its page is shown.
    rig.page->onCurIndexChanged_Key(SeniorKeysButton);
    auto *list = rig.page->functionPage(SeniorKeysButton)->findChild<QComboBox *>();
    QCOMPARE(list->count(), 0);
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(senior.constData(), 2, storeRecords::seniorKey(1, 2, "4")));
    dataManager()->sendSeniorKeysListItemHaveChanged();
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->currentText(), QStringLiteral("MT1"));
    // The limit of keys bound to advanced keys, told by the hub.
    for (int key = 10; key < 50; ++key)
        QVERIFY(rig.stores.bind(key, 40, "1"));
    rig.page->functionPage(SeniorKeysButton)->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    QCOMPARE(rig.lastTip(), QStringLiteral("The number of keys bound to this event type has reached the maximum limit"));
    QCOMPARE(rig.stores.binding(kKeyA), QStringLiteral("21:0:1:1"));
    dataManager()->setSeniorKeyXmlPath(QString());
}

namespace {

// The texts and style sheets of a widget's children.
QStringList looksOf(QWidget *widget)
{
    QStringList looks;
    for (QWidget *child : widget->findChildren<QWidget *>()) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(child))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(child))
            text = button->text();
        looks << child->objectName() + QLatin1Char('|') + text + QLatin1Char('|') + child->styleSheet();
    }
    return looks;
}

} // namespace

void TestDCustomKeysPage::softKeyboardBuiltWhenFirstOpened_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("remap") << int(RemapKeyButton);
    QTest::newRow("combination") << int(KeyCombinationButton);
}

// The soft keyboard of the remap and combination pages is not built with
// the pages: the entry's pop-up brings it, with the theme applied before,
// as if it had been there all along. The key names and the virtual-key
// table it gives the other pages are there from the start all the same.
void TestDCustomKeysPage::softKeyboardBuiltWhenFirstOpened()
{
    QFETCH(int, button);
    dataManager()->setKeyCodeNameMap({});
    dataManager()->setVirtualKeyIndexMap({});
    Rig rig;
    rig.page->updateThemeStyle();
    QCOMPARE(rig.page->findChildren<DVirtualKeyboardTool *>().size(), 0);
    const QMap<int, QString> names = dataManager()->getKeyCodeNameMap();
    const QMap<int, int> virtualKeys = dataManager()->getVirtualKeyIndexMap();
    QCOMPARE(names.value(4), QStringLiteral("A"));
    QCOMPARE(names.value(-10), QStringLiteral("Fn"));
    QVERIFY(!virtualKeys.isEmpty());

    rig.click(kKeyA, QStringLiteral("A"));
    rig.page->functionButton(button)->click();
    auto *capture = qobject_cast<DKeyCapturePage *>(rig.page->functionPage(button));
    QVERIFY(capture && capture->isVisible());
    QCOMPARE(rig.page->findChildren<DVirtualKeyboardTool *>().size(), 0);

    // The entry taking the focus opens the pop-up.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(capture->entryLine(), &focusIn);
    QVERIFY(capture->isPopupOpen());
    const QList<DVirtualKeyboardTool *> keyboards = rig.page->findChildren<DVirtualKeyboardTool *>();
    QCOMPARE(keyboards.size(), 1);
    DVirtualKeyboardTool *keyboard = keyboards.first();
    QCOMPARE(capture->softKeyboard(), keyboard);
    QVERIFY(capture->popup()->isVisible());
    QVERIFY(keyboard->isVisible());
    // The keyboard's own tables are those the pages had from the start.
    QCOMPARE(dataManager()->getKeyCodeNameMap(), names);
    QCOMPARE(dataManager()->getVirtualKeyIndexMap(), virtualKeys);

    const QStringList looks = looksOf(capture->popup());
    keyboard->updateLanguage();
    keyboard->updateTheme();
    QCOMPARE(looksOf(capture->popup()), looks);

    // A click on a cap reaches the page.
    keyboard->softKeyboard()->capMap().value(button == RemapKeyButton ? 5 : 224)->click();
    if (button == RemapKeyButton)
        QCOMPARE(capture->entryLine()->text(), QStringLiteral("B"));
    else
        QCOMPARE(qobject_cast<DKeyCombinationPage *>(capture)->modifierMask(), 1);
    capture->closePopup();
    QVERIFY(!capture->popup()->isVisible());
}

void TestDCustomKeysPage::saveMarksTheKeyAndToasts()
{
    Rig rig;
    rig.click(kKeyA, QStringLiteral("A"));
    rig.page->onCurIndexChanged_Key(MultimediaButton);
    rig.page->functionPage(MultimediaButton)->findChild<QRadioButton *>(QStringLiteral("radioButton_mute"))->click();
    QCOMPARE(rig.stores.binding(kKeyA), QStringLiteral("3:2:1:1"));
    QCOMPARE(rig.lastTip(), QStringLiteral("Operate successful"));
    QVERIFY(rig.keyA.isCustomKeyMarked());

    // A reset clears the mark.
    rig.page->onCurIndexChanged_Key(DefaultButton);
    rig.page->functionPage(DefaultButton)->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    QCOMPARE(rig.stores.binding(kKeyA), QString());
    QVERIFY(!rig.keyA.isCustomKeyMarked());

    // The remap page saves without a toast.
    rig.tips->clear();
    rig.page->onCurIndexChanged_Key(RemapKeyButton);
    qobject_cast<DChangeKeyPage *>(rig.page->functionPage(RemapKeyButton))->setRemapKey(6);
    QCOMPARE(rig.stores.binding(kKeyA), QStringLiteral("0:6:1:1"));
    QVERIFY(rig.tips->isEmpty());
    QVERIFY(rig.keyA.isCustomKeyMarked());

    // The eleventh key bound to a macro: the limit toast, no mark.
    rig.keyA.setCustomKeyMark(false);
    for (int i = 0; i < 10; ++i)
        QVERIFY(rig.stores.bind(10 + i, 1, "1"));
    rig.page->onCurIndexChanged_Key(MacroButton);
    // A play type before a macro is chosen waits for the macro.
    rig.page->functionPage(MacroButton)->findChild<QRadioButton *>(QStringLiteral("radioButton_playOne"))->click();
    QCOMPARE(rig.lastTip(), QStringLiteral("Choose the macro to assign in the list first"));
    QVERIFY(!rig.keyA.isCustomKeyMarked());
    QCOMPARE(rig.stores.binding(kKeyA), QStringLiteral("0:6:1:1"));
    auto *macros = rig.page->functionPage(MacroButton)->findChild<QComboBox *>(QStringLiteral("comboBox_Macro"));
    QVERIFY(macros && macros->count() > 0);
    macros->setCurrentIndex(0);
    emit macros->activated(0);
    QCOMPARE(rig.lastTip(), QStringLiteral("The number of keys bound to this event type has reached the maximum limit"));
    QVERIFY(!rig.keyA.isCustomKeyMarked());
    QCOMPARE(rig.stores.binding(kKeyA), QStringLiteral("0:6:1:1"));
}

void TestDCustomKeysPage::failuresAreToldAndNeverSuccessful()
{
    Rig rig;
    QVERIFY(rig.stores.bind(kKeyA, 0, "5"));
    rig.click(kKeyA, QStringLiteral("A"));
    rig.failing->failing << QStringLiteral("replace") << QStringLiteral("remove");
    const QString failed =
        QStringLiteral("Setting failed: the profile could not be saved, the key keeps its previous function");

    qobject_cast<DChangeKeyPage *>(rig.page->functionPage(RemapKeyButton))->setRemapKey(6);
    QCOMPARE(rig.lastTip(), failed);
    for (int id : {MouseButton, DefaultButton, DisableButton}) {
        rig.tips->clear();
        rig.page->onCurIndexChanged_Key(id);
        if (id == MouseButton)
            rig.page->functionPage(id)->findChild<QRadioButton *>(QStringLiteral("radioButton_mouseLeft"))->click();
        else
            rig.page->functionPage(id)->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
        QCOMPARE(rig.tips->size(), 1);
        QCOMPARE(rig.lastTip(), failed);
    }
    QCOMPARE(rig.stores.binding(kKeyA), QStringLiteral("0:5:1:1"));
    QVERIFY(!rig.keyA.isCustomKeyMarked());

    // The texts of the other failures.
    const QList<QPair<QPair<int, int>, QString>> texts = {
        {{6, 0}, QStringLiteral("Setting failed because the text is empty")},
        {{10, 0}, QStringLiteral("Please select one Key first")},
        {{6, 1}, QStringLiteral("Unknow")},
        {{1, 3}, QStringLiteral("There is no macro to assign yet: record one in the macro editor first")},
        {{8, 3}, QStringLiteral("Setting failed: choose an existing program, file or folder")},
    };
    for (const auto &entry : texts) {
        rig.page->onCustomKeyInfoSaveFailed(entry.first.first, entry.first.second);
        QCOMPARE(rig.lastTip(), entry.second);
    }
}

void TestDCustomKeysPage::layerAndProfileSwitches()
{
    Rig rig;
    QSignalSpy layers(rig.page.get(), &DCustomKeysPage::sigDefaultLayerAndFnLayerSwitch);
    rig.click(kKeyA, QStringLiteral("A"));
    rig.page->onCurIndexChanged_Key(DisableButton);
    auto *fn = rig.page->findChild<QPushButton *>(QStringLiteral("pushButton_FnLayer"));
    fn->click();
    QCOMPARE(layers.size(), 1);
    QCOMPARE(layers.at(0).at(0).toInt(), 1);
    QVERIFY(fn->isChecked());
    QVERIFY(!rig.page->findChild<QPushButton *>(QStringLiteral("pushButton_DefaultLayer"))->isChecked());

    // The device page answers with the FN layer's file: the page still
    // shown stores nothing into it, nor into the old one.
    rig.stores.open(1, rig.stores.fnFile);
    rig.page->setProfileXmlPath(rig.stores.fnFile);
    dataManager()->clearSelectedKey();
    rig.page->functionPage(DisableButton)->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    QCOMPARE(rig.lastTip(), QStringLiteral("Please select one Key first"));
    QCOMPARE(rig.stores.binding(kKeyA, 1, rig.stores.fnFile), QString());
    QCOMPARE(rig.stores.binding(kKeyA), QString());

    // The same after a profile switch.
    rig.click(kKeyA, QStringLiteral("A"));
    rig.page->onCurIndexChanged_Key(DisableButton);
    rig.page->setCurrentProfileIndex(2);
    rig.page->functionPage(DisableButton)->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    QCOMPARE(rig.stores.binding(kKeyA, 1, rig.stores.fnFile), QString());
    QCOMPARE(rig.stores.binding(kKeyA, 2, rig.stores.fnFile), QString());
}

// The key box shows the chosen key, or "NULL" (the same in every language)
// when there is none, also after the page's texts are set again for
// another language.
void TestDCustomKeysPage::keyBoxKeepsItsKeyInEveryLanguage()
{
    Rig rig;
    rig.page->updateFunctionButtonsByModel(0); // no key chosen
    QCOMPARE(rig.keyLabel()->text(), QStringLiteral("NULL"));
    // Both key boxes, the page's and the Default page's, as a screen reader
    // and a pointer resting on them tell them: with no key, what to do first.
    QLabel *defaultPageKey = nullptr;
    for (QLabel *label : rig.page->findChildren<QLabel *>(QStringLiteral("label_KeyChar"))) {
        if (label != rig.keyLabel() && label->parentWidget()
            && qobject_cast<DResetDefaultPage *>(label->parentWidget()->parentWidget()))
            defaultPageKey = label;
    }
    QVERIFY(defaultPageKey);
    const auto hints = [&] {
        QStringList told;
        for (QLabel *box : {rig.keyLabel(), defaultPageKey})
            told << QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description) << box->toolTip();
        return told;
    };
    const QString hint = QStringLiteral("Please select one Key first");
    QCOMPARE(defaultPageKey->text(), QStringLiteral("NULL"));
    QCOMPARE(hints(), (QStringList{hint, hint, hint, hint}));
    TavrinTest::BracketTranslator language;
    QVERIFY(QCoreApplication::installTranslator(&language));
    const auto uninstall = qScopeGuard([&language] { QCoreApplication::removeTranslator(&language); });
    rig.page->retranslateText();
    QCOMPARE(rig.keyLabel()->text(), QStringLiteral("NULL"));
    // The page's own texts did change, the hints with them.
    QCOMPARE(rig.page->findChild<QPushButton *>(QStringLiteral("pushButton_FnLayer"))->text(),
             QStringLiteral("[FN layer]"));
    const QString translated = QLatin1Char('[') + hint + QLatin1Char(']');
    QCOMPARE(hints(), (QStringList{translated, translated, translated, translated}));

    rig.click(kKeyA, QStringLiteral("A"));
    QCOMPARE(rig.keyLabel()->text(), QStringLiteral("A"));
    rig.page->retranslateText();
    QCOMPARE(rig.keyLabel()->text(), QStringLiteral("A"));
    // A key is chosen: no hint on the page's box.
    QCOMPARE(hints().mid(0, 2), (QStringList{QString(), QString()}));
}

void TestDCustomKeysPage::layerButtonsRingLeavesTheirTextClear_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Default layer") << "pushButton_DefaultLayer";
    QTest::newRow("FN layer") << "pushButton_FnLayer";
}

// The focus ring the keyboard operation draws around a layer button, as
// rendered: none of its pixels falls on a pixel of the button's text.
void TestDCustomKeysPage::layerButtonsRingLeavesTheirTextClear()
{
    QFETCH(QString, button);
    // What the main window installs for every window.
    keyboardOperation::install();
    Rig rig;
    rig.page->updateThemeStyle();
    rig.page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.page.get()));
    auto *layer = rig.page->findChild<QPushButton *>(button);
    QVERIFY(layer);
    const auto rendered = [layer] {
        QImage image(layer->size(), QImage::Format_RGB32);
        image.fill(QColor(255, 0, 255));
        layer->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    auto *other = rig.page->findChild<QPushButton *>(QStringLiteral("pushButton_Download"));
    other->setFocus(Qt::TabFocusReason);
    QVERIFY(keyboardOperation::focusRingShown());
    const QImage plain = rendered();
    layer->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(layer));
    const QImage ringed = rendered();
    // The text lies inside what the ring leaves free.
    plain.save(TavrinTest::screenshotPath(button + QStringLiteral("-plain.png")));
    ringed.save(TavrinTest::screenshotPath(button + QStringLiteral("-ring.png")));
    QString where;
    QVERIFY2(TavrinTest::textClearOfRing(plain, ringed, keyboardOperation::ringInnerColor(), &where),
             qPrintable(button + QStringLiteral(": ") + where));
}

void TestDCustomKeysPage::tabEntryAndDevice()
{
    Rig rig;
    rig.click(kKeyA, QStringLiteral("A"));
    rig.page->onCurIndexChanged_Key(MouseButton);
    // The open keyboard's state, as its session keeps it.
    KeyboardState keyboard;
    rig.page->setKeyboard(&keyboard, nullptr);
    keyboard.setModel(QStringLiteral("KBM002HERGB"));
    keyboard.setSideLight(true);
    rig.page->updateFunctionButtonsByModel(1);
    QCOMPARE(rig.shown(), QStringLiteral("page_Default"));
    QCOMPARE(dataManager()->getSelectedKeyCode(), -1);
    QCOMPARE(rig.keyLabel()->text(), QStringLiteral("NULL"));
    QVERIFY(rig.page->findChild<QPushButton *>(QStringLiteral("pushButton_FnLayer"))->isChecked());
    QVERIFY(rig.page->functionButton(KeyboardLightButton)->isHidden());
    QVERIFY(!rig.page->functionButton(AtmosphereLightButton)->isHidden());
    QVERIFY(!rig.page->functionButton(KeyConfigButton)->isHidden());
    // Disable and Switch Profile are never shown.
    QVERIFY(rig.page->functionButton(DisableButton)->isHidden());
    QVERIFY(rig.page->functionButton(SwitchProfileButton)->isHidden());

    keyboard.setModel(QStringLiteral("KBM062HERGB"));
    keyboard.setSideLight(false);
    rig.page->updateFunctionButtonsByModel(7); // neither layer
    QVERIFY(!rig.page->functionButton(KeyboardLightButton)->isHidden());
    QVERIFY(rig.page->functionButton(AtmosphereLightButton)->isHidden());
    QVERIFY(rig.page->functionButton(KeyConfigButton)->isHidden());
    QVERIFY(rig.page->findChild<QPushButton *>(QStringLiteral("pushButton_FnLayer"))->isChecked());

    keyboard.setMagnetic(true);
    keyboard.setGamePadMode(2);
    rig.page->initPageForDevice();
    QCOMPARE(rig.page->currentFunctionCode(), int(DefaultFunction));
    QVERIFY(!rig.page->functionButton(SeniorKeysButton)->isHidden());
    QVERIFY(!rig.page->functionButton(GamePadButton)->isHidden());
    keyboard.setMagnetic(false);
    keyboard.setGamePadMode(3); // leaves the game-pad button as it is
    rig.page->initPageForDevice();
    QVERIFY(rig.page->functionButton(SeniorKeysButton)->isHidden());
    QVERIFY(!rig.page->functionButton(GamePadButton)->isHidden());
    keyboard.setGamePadMode(-1);
    rig.page->initPageForDevice();
    QVERIFY(rig.page->functionButton(GamePadButton)->isHidden());
}

// What the open keyboard tells of itself after the page has it shows on the
// function buttons at once; another keyboard's changes do not.
void TestDCustomKeysPage::buttonsFollowTheKeyboardsState_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("what");
    QTest::newRow("magnetic: Advanced Keys") << int(SeniorKeysButton) << "magnetic";
    QTest::newRow("game pad: its button") << int(GamePadButton) << "gamepad";
    QTest::newRow("side light: its button") << int(AtmosphereLightButton) << "sidelight";
}

void TestDCustomKeysPage::buttonsFollowTheKeyboardsState()
{
    QFETCH(int, button);
    QFETCH(QString, what);
    Rig rig;
    const auto tell = [&](KeyboardState &keyboard, bool on) {
        if (what == "magnetic")
            keyboard.setMagnetic(on);
        else if (what == "gamepad")
            keyboard.setGamePadMode(on ? 1 : 0);
        else
            keyboard.setSideLight(on);
    };
    rig.page->initPageForDevice();
    rig.page->updateFunctionButtonsByModel(0);
    QVERIFY(rig.page->functionButton(button)->isHidden());
    tell(rig.keyboard(), true);
    QVERIFY(!rig.page->functionButton(button)->isHidden());
    KeyboardState other;
    tell(other, false);
    QVERIFY(!rig.page->functionButton(button)->isHidden());
    tell(rig.keyboard(), false);
    QVERIFY(rig.page->functionButton(button)->isHidden());
    // Another keyboard handed down: its values, and only its changes.
    other.setMagnetic(true);
    other.setGamePadMode(2);
    other.setSideLight(true);
    rig.page->setKeyboard(&other, nullptr);
    rig.page->initPageForDevice();
    rig.page->updateFunctionButtonsByModel(0);
    QVERIFY(!rig.page->functionButton(button)->isHidden());
    tell(rig.keyboard(), false);
    QVERIFY(!rig.page->functionButton(button)->isHidden());
    tell(other, false);
    QVERIFY(rig.page->functionButton(button)->isHidden());
}

void TestDCustomKeysPage::downloadButton()
{
    Rig rig;
    QSignalSpy downloads(rig.page.get(), &DCustomKeysPage::sigTheKeyboardIntoDownloading);
    auto *button = rig.page->findChild<QPushButton *>(QStringLiteral("pushButton_Download"));
    auto *loading = rig.page->findChild<QLabel *>(QStringLiteral("label_Loading"));
    QVERIFY(loading->isHidden());
    button->click();
    QVERIFY(rig.page->isDownloading());
    QVERIFY(!loading->isHidden());
    QCOMPARE(loading->movie()->state(), QMovie::Running);
    rig.clock->advance(DCustomKeysPage::kDownloadPauseMs - 1);
    QCOMPARE(downloads.size(), 0);
    rig.clock->advance(1);
    QCOMPARE(downloads.size(), 1);
    // A second click while it runs does nothing.
    button->click();
    rig.clock->advance(1000);
    QCOMPARE(downloads.size(), 1);
    rig.page->stopDownloadLoading();
    QVERIFY(loading->isHidden());
    QVERIFY(!rig.page->isDownloading());
    button->click();
    rig.clock->advance(DCustomKeysPage::kDownloadPauseMs);
    QCOMPARE(downloads.size(), 2);
    // After a language change the animation is still the label's.
    rig.page->retranslateText();
    QCOMPARE(loading->movie(), rig.page->findChild<QMovie *>());
    QCOMPARE(button->text(), QStringLiteral("Download"));
}

void TestDCustomKeysPage::captureHoldsTheHook()
{
    Rig rig;
    rig.page->setInteractHookStatus(true, 0);
    QCOMPARE(rig.page->hookMode(), int(WindowsHookInterface::ModeInteractLight));
    QVERIFY(rig.hook->keyboardProc && !rig.hook->swallowing);

    rig.click(kKeyA, QStringLiteral("A"));
    rig.page->onCurIndexChanged_Key(RemapKeyButton);
    rig.page->onMesgStartOrStopHook(true);
    QCOMPARE(rig.page->hookMode(), int(WindowsHookInterface::ModeRemapCapture));
    QVERIFY(rig.hook->swallowing);
    // The keyboard reports a new effect: the capture keeps the hook.
    rig.page->setInteractHookStatus(true, 0);
    QCOMPARE(rig.page->hookMode(), int(WindowsHookInterface::ModeRemapCapture));
    QVERIFY(rig.hook->swallowing);
    // The capture ends: interactive lighting gets the hook back.
    rig.page->onMesgStartOrStopHook(false);
    QCOMPARE(rig.page->hookMode(), int(WindowsHookInterface::ModeInteractLight));
    QVERIFY(rig.hook->keyboardProc && !rig.hook->swallowing);
    // Off during a capture: nothing after it.
    rig.page->onMesgStartOrStopHook(true);
    rig.page->setInteractHookStatus(false, 0);
    rig.page->onMesgStartOrStopHook(false);
    QVERIFY(!rig.hook->keyboardProc);
    // A capture asked while another page is shown takes nothing.
    rig.page->onCurIndexChanged_Key(MacroButton);
    rig.page->onMesgStartOrStopHook(true);
    QVERIFY(!rig.hook->keyboardProc);
    // A hook that cannot be installed captures nothing, and says so only in the log.
    rig.hook->keyboardError = 5;
    rig.page->onCurIndexChanged_Key(RemapKeyButton);
    rig.page->onMesgStartOrStopHook(true);
    QVERIFY(!rig.hook->keyboardProc);
    QVERIFY(rig.tips->isEmpty());
}

void TestDCustomKeysPage::capturedKeysReachTheirPage()
{
    Rig rig;
    rig.click(kKeyA, QStringLiteral("A"));
    rig.page->onCurIndexChanged_Key(RemapKeyButton);
    rig.page->onMesgStartOrStopHook(true);
    // B goes to the remap page and is kept from other windows; its release
    // and Caps Lock do nothing here.
    QCOMPARE(rig.hook->key(0x42, 0), 1);
    QCOMPARE(rig.hook->key(0x42, 0x80), 1);
    QCOMPARE(rig.stores.binding(kKeyA), QStringLiteral("0:5:1:1"));
    QCOMPARE(rig.hook->key(0x14, 0), 0);
    QCOMPARE(rig.stores.binding(kKeyA), QStringLiteral("0:57:1:1"));
    // Enter and the keypad's Enter.
    rig.hook->key(0x0D, 0);
    QCOMPARE(rig.stores.binding(kKeyA), QStringLiteral("0:40:1:1"));
    rig.hook->key(0x0D, 0x80);
    rig.hook->key(0x0D, 0x01);
    QCOMPARE(rig.stores.binding(kKeyA), QStringLiteral("0:88:1:1"));
    rig.page->onMesgStartOrStopHook(false);

    // Interactive lighting: a pressed key's place on the picture.
    QSignalSpy points(rig.page.get(), &DCustomKeysPage::sigInteractLightsPointXY);
    rig.page->setInteractHookStatus(true, 0);
    QCOMPARE(rig.hook->key(0x41, 0), 0); // passes on
    QCOMPARE(points.size(), 1);
    QCOMPARE(points.at(0), (QList<QVariant>{3, 1}));
    rig.hook->key(0x41, 0x80);
    rig.hook->key(0x42, 0); // no button on the picture
    QCOMPARE(points.size(), 1);
    QCOMPARE(rig.stores.binding(kKeyA), QStringLiteral("0:88:1:1"));
}

void TestDCustomKeysPage::macroRecordingTakesTheHook()
{
    Rig rig;
    rig.page->setInteractHookStatus(true, 0);
    QVERIFY(dataManager()->sendHookRuningStrtusCtrl_MacroRecord(true));
    QCOMPARE(rig.page->hookMode(), int(WindowsHookInterface::ModeMacroRecord));
    QVERIFY(rig.hook->mouseProc);
    QVERIFY(dataManager()->sendHookRuningStrtusCtrl_MacroRecord(false));
    QCOMPARE(rig.page->hookMode(), int(WindowsHookInterface::ModeInteractLight));
    QVERIFY(!rig.hook->mouseProc);
    // The outcome tells the editor that the hook could not be installed.
    rig.hook->keyboardError = 5;
    QVERIFY(!dataManager()->sendHookRuningStrtusCtrl_MacroRecord(true));
    QVERIFY(dataManager()->sendHookRuningStrtusCtrl_MacroRecord(false));
}

void TestDCustomKeysPage::recordedEventsReachTheMacroEditor()
{
    // The macro editor listens to the data manager: what the page's hook
    // records reaches it there, during the event, with the key's time stamp
    // and the mouse record still readable.
    Rig rig;
    DDataManager *data = dataManager();
    QStringList keys;
    QList<QPoint> clicks;
    QObject receiver;
    connect(data, &DDataManager::sigRecviveStreamEX_MacroKeyboard, &receiver,
            [&](int keyCode, int scCode, int flag, int hookFlag) {
                keys << QStringLiteral("%1/%2/%3/%4@%5")
                            .arg(keyCode, 0, 16)
                            .arg(scCode, 0, 16)
                            .arg(flag)
                            .arg(hookFlag, 0, 16)
                            .arg(data->macroKeyEventTime());
            });
    connect(data, &DDataManager::sigRecviveStreamEX_MacroMouse, &receiver,
            [&](int, WPARAM message, LPARAM lParam) {
                const auto *record = reinterpret_cast<const mouseHookInfoStu *>(lParam);
                clicks << QPoint(int(message), record->ptX * 1000 + record->ptY);
            });

    QVERIFY(data->sendHookRuningStrtusCtrl_MacroRecord(true));
    QCOMPARE(rig.hook->key(0x41, 0x00, 0x1E, 7000), 1);
    QCOMPARE(rig.hook->key(0x41, 0x00, 0x1E, 7030), 0); // repeat
    QVERIFY(rig.hook->mouse(0x201, 40, 50));
    QCOMPARE(rig.hook->key(0x41, 0x80, 0x1E, 7200), 1);
    QVERIFY(data->sendHookRuningStrtusCtrl_MacroRecord(false));
    rig.hook->key(0x42, 0x00, 0x30, 7400); // recording over

    QCOMPARE(keys, (QStringList{"41/1e/1/0@7000", "41/1e/0/80@7200"}));
    QCOMPARE(clicks, (QList<QPoint>{{0x201, 40050}}));
}

void TestDCustomKeysPage::closedWithACaptureOpen()
{
    Rig rig;
    rig.page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.page.get()));
    rig.click(kKeyA, QStringLiteral("A"));
    rig.page->onCurIndexChanged_Key(RemapKeyButton);
    auto *remap = qobject_cast<DKeyCapturePage *>(rig.page->functionPage(RemapKeyButton));
    remap->entryLine()->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(remap->isPopupOpen());
    QVERIFY(rig.hook->swallowing);
    // The page goes with its pop-up open: the keyboard is given back.
    rig.page.reset();
    QVERIFY(!rig.hook->keyboardProc);
    QVERIFY(!rig.hook->open);
}

TAVRIN_TEST_MAIN(TestDCustomKeysPage)
#include "tst_dcustomkeyspage.moc"
