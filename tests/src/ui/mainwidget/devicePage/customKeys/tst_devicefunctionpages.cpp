// The pages that bind a key to something the keyboard does (keyboard
// light, side light, key config, advanced key, game pad) against the store:
// what a click stores and reports, what a load shows, the events offered
// per keyboard, the advanced-key list and its limit, and that a failed save
// keeps the key's binding and says so.

#include "KeyPageTestSupport.h"

#include "session/KeyboardState.h"
#include "ui/mainwidget/devicePage/customKeys/DDeviceEventPages.h"
#include "ui/mainwidget/devicePage/customKeys/DGamePadView.h"
#include "ui/mainwidget/devicePage/customKeys/DSeniorKeysBindingPage.h"
#include "ui/widgets/ArrowWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

using namespace keypagetest;
using deviceFunctions::GamePad;

namespace {

constexpr int kKeyA = 4;

std::unique_ptr<DDeviceEventPage> eventPage(const QString &page, std::shared_ptr<keyBindingStore> store = nullptr)
{
    if (page == QLatin1String("keyboard light"))
        return std::make_unique<DKeyboardLightCustomEventPage>(store);
    if (page == QLatin1String("side light"))
        return std::make_unique<DSideLightCustomEventPage>(store);
    return std::make_unique<DKeyConfigFunctionPage>(store);
}

} // namespace

class TestDeviceFunctionPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }
    void init();
    void cleanup();

    void clickStoresTheEvent_data();
    void clickStoresTheEvent();
    void loadShowsOnlyTheKeysOwnEvent();
    void keyConfigOffersByDeviceType();
    void malformedConnectionValueShowsNothing();
    void failedSaveKeepsTheOldBinding();
    void seniorKeyList();
    void seniorKeyLimitDoesNotCountTheKeyItself();
    void gamePadBindsAndShows();
    void gamePadTips();

private:
    void addSeniorKey(int id, int type = 1);

    std::unique_ptr<Stores> m_stores;
    std::unique_ptr<QTemporaryDir> m_seniorDir;
    std::unique_ptr<KeyboardState> m_keyboard;
};

void TestDeviceFunctionPages::init()
{
    m_stores = std::make_unique<Stores>();
    m_stores->open();
    m_seniorDir = std::make_unique<QTemporaryDir>();
    const QByteArray senior = local(m_seniorDir->filePath(QStringLiteral("SeniorKeyConfig.xml")));
    QCOMPARE(CDrovikXML_SeniorKey_CreateXMLFile(senior.constData()), 0);
    QCOMPARE(CDrovikXML_SeniorKey_CreateProFileXmlParentNode(senior.constData()), 0);
    dataManager()->setSeniorKeyXmlPath(QFile::decodeName(senior));
    // The open keyboard's state, as its session keeps it; the key
    // customisation page hands it to its function pages.
    m_keyboard = std::make_unique<KeyboardState>();
    m_keyboard->setDeviceType(1);
    m_keyboard->setGamePadMode(-1);
    chooseKey(kKeyA, QStringLiteral("A"));
}

void TestDeviceFunctionPages::cleanup()
{
    m_keyboard.reset();
}

void TestDeviceFunctionPages::addSeniorKey(int id, int type)
{
    const seniorKeyInfoStu key = storeRecords::seniorKey(id, type, "4");
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(local(dataManager()->getSeniorKeyXmlPath()).constData(), type, key));
}

void TestDeviceFunctionPages::clickStoresTheEvent_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("stored"); // type:value:sub:count
    QTest::newRow("Light recording") << "keyboard light" << "radioButton_LightRecording" << "27:0:1:1";
    QTest::newRow("Close all") << "keyboard light" << "radioButton_CloseAll" << "26:0:0:1";
    QTest::newRow("Close back light") << "keyboard light" << "radioButton_CloseBackLight" << "26:1:0:1";
    QTest::newRow("Stop back light") << "keyboard light" << "radioButton_StopBackLight" << "26:0:1:1";
    QTest::newRow("Custom 2") << "keyboard light" << "radioButton_IntoCustomLight02" << "25:1:1:1";
    QTest::newRow("Close side light") << "side light" << "radioButton_CloseSideLight" << "34:2:0:1";
    QTest::newRow("Stop side light") << "side light" << "radioButton_StopSideLight" << "34:0:1:1";
    QTest::newRow("side Speed -") << "side light" << "radioButton_SpeedLessen" << "32:1:1:1";
    QTest::newRow("Bluetooth 2") << "key config" << "radioButton_Pattern2" << "19:0,1:11:1";
    QTest::newRow("Lock/Unlock Win") << "key config" << "radioButton_SwitchLoopWin" << "19:0:2:1";
    QTest::newRow("Power query") << "key config" << "radioButton_PowerQuery" << "19:0:10:1";
}

void TestDeviceFunctionPages::clickStoresTheEvent()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(QString, stored);
    const std::unique_ptr<DDeviceEventPage> shown = eventPage(page);
    shown->setKeyboard(m_keyboard.get(), &m_stores->controller);
    QVERIFY(m_stores->bind(kKeyA, 1, "2")); // a macro before: replaced
    Reports reports(shown.get());
    shown->show();
    shown->loadCurrentKeyBinding();
    QCOMPARE(shown->checkedEntry(), -1);
    QCOMPARE(reports.count(), 0);

    auto *radio = shown->findChild<QRadioButton *>(button);
    QVERIFY(radio && radio->isVisible());
    radio->click();
    QCOMPARE(m_stores->binding(kKeyA), stored);
    QCOMPARE(reports.log, QStringList{QStringLiteral("saved")});
    QCOMPARE(reports.updates.at(0).at(0).toInt(), kKeyA);
    // The event already checked stores again and says so again.
    radio->click();
    QCOMPARE(reports.successes.size(), 2);
    QCOMPARE(reports.updates.size(), 2);
    // Loading the key again checks the event.
    shown->loadCurrentKeyBinding();
    QVERIFY(radio->isChecked());
}

void TestDeviceFunctionPages::loadShowsOnlyTheKeysOwnEvent()
{
    DKeyboardLightCustomEventPage keyboardLight;
    keyboardLight.setKeyboard(m_keyboard.get(), &m_stores->controller);
    DSideLightCustomEventPage sideLight;
    sideLight.setKeyboard(m_keyboard.get(), &m_stores->controller);
    keyboardLight.show();
    sideLight.show();
    QVERIFY(m_stores->bind(kKeyA, 26, "7", 1, 1)); // Stop back light, whatever the value
    QVERIFY(m_stores->bind(5, 33, "2"));          // a side-light event
    keyboardLight.loadCurrentKeyBinding();
    QCOMPARE(QString::fromLatin1(keyboardLight.entries().at(keyboardLight.checkedEntry()).objectName),
             QStringLiteral("radioButton_StopBackLight"));
    sideLight.loadCurrentKeyBinding();
    QCOMPARE(sideLight.checkedEntry(), -1);

    // A key bound on the other page, then one without a binding: nothing
    // stays checked.
    chooseKey(5, QStringLiteral("B"));
    keyboardLight.loadCurrentKeyBinding();
    QCOMPARE(keyboardLight.checkedEntry(), -1);
    sideLight.loadCurrentKeyBinding();
    QCOMPARE(QString::fromLatin1(sideLight.entries().at(sideLight.checkedEntry()).objectName),
             QStringLiteral("radioButton_BottomColor"));
    chooseKey(6, QStringLiteral("C"));
    sideLight.loadCurrentKeyBinding();
    QCOMPARE(sideLight.checkedEntry(), -1);

    // The side light's two hidden events are never offered.
    QVERIFY(sideLight.findChild<QRadioButton *>(QStringLiteral("radioButton_OverallLightList"))->isHidden());
    QVERIFY(sideLight.findChild<QRadioButton *>(QStringLiteral("radioButton_InteractionLightList"))->isHidden());
    QCOMPARE(keyboardLight.titleLabel()->text(), QStringLiteral("Keyboard Light"));
    QCOMPARE(sideLight.titleLabel()->text(), QStringLiteral("Atmosphere Light"));
    // The same key keeps one binding per layer file.
    m_stores->open(1, m_stores->fnFile);
    chooseKey(kKeyA, QStringLiteral("A"));
    sideLight.loadCurrentKeyBinding();
    sideLight.findChild<QRadioButton *>(QStringLiteral("radioButton_BrightnessUp"))->click();
    QCOMPARE(m_stores->binding(kKeyA, 1, m_stores->fnFile), QStringLiteral("31:0:1:1"));
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("26:7:1:1"));
}

void TestDeviceFunctionPages::keyConfigOffersByDeviceType()
{
    DKeyConfigFunctionPage page;
    page.setKeyboard(m_keyboard.get(), &m_stores->controller);
    page.show();
    const QStringList wireless{"radioButton_PowerQuery", "radioButton_USB",      "radioButton_24G",
                               "radioButton_Pattern1",   "radioButton_Pattern2", "radioButton_Pattern3"};
    const QStringList never{"radioButton_LockWin", "radioButton_UnlockWin", "radioButton_DefaultLayer",
                            "radioButton_FNLayer", "radioButton_FN1Layer"};
    auto visible = [&](const QString &name) { return page.findChild<QRadioButton *>(name)->isVisible(); };
    for (int type : {1, 4, 5, 2}) {
        m_keyboard->setDeviceType(type);
        page.loadCurrentKeyBinding();
        const bool offered = type != 4 && type != 5;
        for (const QString &name : wireless)
            QVERIFY2(visible(name) == offered, qPrintable(name));
        for (const QString &name : never)
            QVERIFY2(!visible(name), qPrintable(name));
        QVERIFY(visible(QStringLiteral("radioButton_SwitchLoopWin")));
        QVERIFY(visible(QStringLiteral("radioButton_LockKeyboard")));
    }
    // A key bound to the hidden FN layer shows no visible event checked.
    QVERIFY(m_stores->bind(kKeyA, 19, "1", 1, 8));
    page.loadCurrentKeyBinding();
    QVERIFY(page.findChild<QRadioButton *>(QStringLiteral("radioButton_FNLayer"))->isChecked());
    QVERIFY(page.findChild<QRadioButton *>(QStringLiteral("radioButton_FNLayer"))->isHidden());
    QCOMPARE(page.titleLabel()->text(), QStringLiteral("Key Config"));
}

void TestDeviceFunctionPages::malformedConnectionValueShowsNothing()
{
    DKeyConfigFunctionPage page;
    page.setKeyboard(m_keyboard.get(), &m_stores->controller);
    Reports reports(&page);
    page.show();
    QVERIFY(m_stores->bind(kKeyA, 19, "0,2", 1, 11));
    page.loadCurrentKeyBinding();
    QCOMPARE(QString::fromLatin1(page.entries().at(page.checkedEntry()).objectName),
             QStringLiteral("radioButton_Pattern3"));
    // The value of an older or hand-edited profile without its channel.
    QVERIFY(m_stores->bind(kKeyA, 19, "0", 1, 11));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("does not read as its function needs")));
    page.loadCurrentKeyBinding();
    QCOMPARE(page.checkedEntry(), -1);
    QCOMPARE(reports.count(), 0);
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("19:0:11:1"));
}

void TestDeviceFunctionPages::failedSaveKeepsTheOldBinding()
{
    auto store = std::make_shared<FailingStore>();
    store->failing << QStringLiteral("replace");
    QVERIFY(m_stores->bind(kKeyA, 21, "1"));
    DKeyboardLightCustomEventPage page(store);
    page.setKeyboard(m_keyboard.get(), &m_stores->controller);
    Reports reports(&page);
    page.show();
    page.loadCurrentKeyBinding();
    page.findChild<QRadioButton *>(QStringLiteral("radioButton_CloseAll"))->click();
    QCOMPARE(reports.log, QStringList{QStringLiteral("failed(26,2)")});
    QCOMPARE(reports.successes.size(), 0);
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("21:1:1:1"));
    // The page shows the binding the key kept.
    QVERIFY(page.findChild<QRadioButton *>(QStringLiteral("radioButton_BrightnessDown"))->isChecked());

    addSeniorKey(1);
    DSeniorKeysBindingPage senior(store);
    senior.setKeyboard(m_keyboard.get(), &m_stores->controller);
    Reports seniorReports(&senior);
    senior.loadSeniorKeysAndBinding();
    senior.findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    QCOMPARE(seniorReports.log, QStringList{QStringLiteral("failed(40,2)")});

    DGamePadView pad(store);
    pad.setKeyboard(m_keyboard.get(), &m_stores->controller);
    Reports padReports(&pad);
    pad.loadCurrentKeyBinding();
    pad.controlButton(GamePad::Classical, 3)->click();
    QCOMPARE(padReports.log, QStringList{QStringLiteral("failed(45,2)")});
    QCOMPARE(pad.checkedControl(GamePad::Classical), -1);
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("21:1:1:1"));
}

void TestDeviceFunctionPages::seniorKeyList()
{
    DSeniorKeysBindingPage page;
    page.setKeyboard(m_keyboard.get(), &m_stores->controller);
    Reports reports(&page);
    auto *ok = page.findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
    // No advanced keys: nothing to bind, nothing said.
    page.loadSeniorKeysAndBinding();
    QCOMPARE(page.list()->count(), 0);
    QCOMPARE(page.chosenId(), 0);
    ok->click();
    QCOMPARE(reports.count(), 0);
    QCOMPARE(m_stores->binding(kKeyA), QString());

    // Listed by id whatever order the store has them in.
    addSeniorKey(5, 2);
    addSeniorKey(2, 1);
    addSeniorKey(9, 3);
    page.loadSeniorKeysAndBinding();
    QStringList names;
    for (int i = 0; i < page.list()->count(); ++i)
        names << page.list()->itemText(i);
    QCOMPARE(names, (QStringList{"DKS2", "MT5", "TGL9"}));
    QCOMPARE(page.chosenId(), 2);
    // Choosing stores nothing until OK.
    page.list()->setCurrentIndex(2);
    emit page.list()->activated(2);
    QCOMPARE(page.chosenId(), 9);
    QCOMPARE(reports.count(), 0);
    ok->click();
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("40:9:1:1"));
    QCOMPARE(reports.log, QStringList{QStringLiteral("saved")});
    page.loadSeniorKeysAndBinding();
    QCOMPARE(page.list()->currentText(), QStringLiteral("TGL9"));

    // A binding of another type with the number of an advanced key does
    // not choose it.
    QVERIFY(m_stores->bind(kKeyA, 3, "5"));
    page.loadSeniorKeysAndBinding();
    QCOMPARE(page.chosenId(), 2);
    // An advanced key that is gone: the first is shown, and OK binds it.
    QVERIFY(m_stores->bind(kKeyA, 40, "7"));
    page.loadSeniorKeysAndBinding();
    QCOMPARE(page.chosenId(), 2);
    ok->click();
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("40:2:1:1"));
}

void TestDeviceFunctionPages::seniorKeyLimitDoesNotCountTheKeyItself()
{
    addSeniorKey(1);
    addSeniorKey(2);
    DSeniorKeysBindingPage page;
    page.setKeyboard(m_keyboard.get(), &m_stores->controller);
    Reports reports(&page);
    auto *ok = page.findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
    // 39 other keys bound to advanced keys: a 40th may be bound.
    for (int key = 10; key < 49; ++key)
        QVERIFY(m_stores->bind(key, 40, "1"));
    page.loadSeniorKeysAndBinding();
    ok->click();
    QCOMPARE(reports.last(), QStringLiteral("saved"));
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("40:1:1:1"));
    // Now 40: the key that is one of them moves to another advanced key.
    page.list()->setCurrentIndex(1);
    emit page.list()->activated(1);
    ok->click();
    QCOMPARE(reports.last(), QStringLiteral("saved"));
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("40:2:1:1"));
    // A key that is not one of them is refused, and nothing changes.
    chooseKey(5, QStringLiteral("B"));
    QVERIFY(m_stores->bind(5, 3, "2"));
    page.loadSeniorKeysAndBinding();
    ok->click();
    QCOMPARE(reports.last(), QStringLiteral("limit"));
    QCOMPARE(reports.updates.last().at(0).toInt(), keyBindingSave::kLimitReachedCode);
    QCOMPARE(reports.successes.size(), 2);
    QCOMPARE(m_stores->binding(5), QStringLiteral("3:2:1:1"));
}

void TestDeviceFunctionPages::gamePadBindsAndShows()
{
    DGamePadView page;
    page.setKeyboard(m_keyboard.get(), &m_stores->controller);
    Reports reports(&page);
    page.show();
    // Before a mode is known: the Classical controls under "Xbox360".
    page.loadCurrentKeyBinding();
    QCOMPARE(page.modePages()->currentIndex(), 1);
    QCOMPARE(page.titleLabel()->text(), QStringLiteral("Xbox360"));

    m_keyboard->setGamePadMode(1);
    page.loadCurrentKeyBinding();
    QCOMPARE(page.modePages()->currentWidget()->objectName(), QStringLiteral("page_Xbox360"));
    QCOMPARE(page.titleLabel()->text(), QStringLiteral("GamePad Xbox360"));
    page.controlButton(GamePad::Xbox360, 10)->click(); // Button A
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("46:10:1:1"));
    QCOMPARE(reports.log, QStringList{QStringLiteral("saved")});
    page.controlButton(GamePad::Xbox360, 10)->click();
    QCOMPARE(reports.successes.size(), 2);

    // Bound to a Classical control while the keyboard is in Xbox 360 mode:
    // the check goes to the hidden Classical button.
    QVERIFY(m_stores->bind(kKeyA, 45, "3"));
    page.loadCurrentKeyBinding();
    QCOMPARE(page.checkedControl(GamePad::Classical), 3);
    QCOMPARE(page.checkedControl(GamePad::Xbox360), -1);
    QVERIFY(!page.controlButton(GamePad::Classical, 3)->isVisible());

    // A key without a game-pad binding shows no control checked.
    chooseKey(5, QStringLiteral("B"));
    QVERIFY(m_stores->bind(5, 1, "1"));
    page.loadCurrentKeyBinding();
    QCOMPARE(page.checkedControl(GamePad::Classical), -1);
    QCOMPARE(page.checkedControl(GamePad::Xbox360), -1);
    // Values that are no control check nothing.
    QVERIFY(m_stores->bind(5, 45, "40"));
    page.loadCurrentKeyBinding();
    QCOMPARE(page.checkedControl(GamePad::Classical), -1);
    QVERIFY(m_stores->bind(5, 46, "25"));
    page.loadCurrentKeyBinding();
    QCOMPARE(page.checkedControl(GamePad::Xbox360), -1);

    m_keyboard->setGamePadMode(2);
    page.loadCurrentKeyBinding();
    QCOMPARE(page.modePages()->currentWidget()->objectName(), QStringLiteral("page_Classical"));
    QCOMPARE(page.titleLabel()->text(), QStringLiteral("GamePad Classical"));
    page.controlButton(GamePad::Classical, 32)->click(); // Arrow Right
    QCOMPARE(m_stores->binding(5), QStringLiteral("45:32:1:1"));
    // Mode 0 leaves sub-page and title as they were.
    m_keyboard->setGamePadMode(0);
    page.loadCurrentKeyBinding();
    QCOMPARE(page.titleLabel()->text(), QStringLiteral("GamePad Classical"));
    QCOMPARE(page.checkedControl(GamePad::Classical), 32);

    // Every control has its button and picture.
    for (GamePad pad : {GamePad::Xbox360, GamePad::Classical}) {
        for (int v = 0; v < deviceFunctions::gamePadControlCount(pad); ++v) {
            QToolButton *button = page.controlButton(pad, v);
            QVERIFY(button);
            QCOMPARE(button->objectName(),
                     QStringLiteral("toolButton_%1_%2")
                         .arg(pad == GamePad::Xbox360 ? QStringLiteral("Xbox360") : QStringLiteral("Classical"))
                         .arg(v + 1));
            QVERIFY(!button->icon().isNull());
        }
    }
}

void TestDeviceFunctionPages::gamePadTips()
{
    m_keyboard->setGamePadMode(1);
    DGamePadView page;
    page.setKeyboard(m_keyboard.get(), &m_stores->controller);
    page.show();
    page.loadCurrentKeyBinding();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QToolButton *first = page.controlButton(GamePad::Xbox360, 10);
    QToolButton *second = page.controlButton(GamePad::Xbox360, 11);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(first, &enter);
    QVERIFY(page.tipWindow() && page.tipWindow()->isVisible());
    QCOMPARE(page.tipWindow()->findChild<QLabel *>()->text(), QStringLiteral("Button A"));
    // The tip sits above the button: its lower edge 4 px above the top.
    const QPoint top = first->mapToGlobal(QPoint(first->width() / 2, 0));
    QCOMPARE(page.tipWindow()->pos(), top - QPoint(38, 74));
    QCoreApplication::sendEvent(first, &leave);
    QVERIFY(!page.tipWindow()->isVisible());
    QCoreApplication::sendEvent(second, &enter);
    QVERIFY(page.tipWindow()->isVisible());
    QCOMPARE(page.tipWindow()->findChild<QLabel *>()->text(), QStringLiteral("Button B"));
    QCoreApplication::sendEvent(second, &leave);
    QVERIFY(!page.tipWindow()->isVisible());
}

TAVRIN_TEST_MAIN(TestDeviceFunctionPages)
#include "tst_devicefunctionpages.moc"
