// The key customisation page as a user sees it in the device page of an
// open simulated keyboard: one screenshot of each function page with a key
// chosen (and of the remap page's soft-keyboard pop-up), saved into the
// build tree (custom-keys/ beside bin/).

#include "DevicePageFixture.h"

#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/DGamePadView.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCapturePages.h"
#include "keyBindings/keyFunctionTable.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/CustomButton.h"

#include "StoreRecords.h"

#include <QDir>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

using namespace pagetest;
using namespace keyFunctions;
using deviceFunctions::GamePad;

namespace {

// Samples every third pixel in both directions and counts the distinct colours. A page painted in
// one flat colour gives 1 and fails, and a null image has no pixels to visit, gives 0 and fails
// too. A shot needs at least 21 sampled points to pass at all: 12 by 12 pixels yields only 16.
bool notBlank(const QImage &shot)
{
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3) {
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    }
    return colours.size() > 20;
}

// mkpath(".") creates the output folder itself and also succeeds when it already exists. An
// existing file of the same name is overwritten, so each shot needs a name of its own.
bool save(const QImage &shot, const QString &name)
{
    QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../custom-keys"));
    return out.mkpath(QStringLiteral(".")) && shot.save(out.filePath(name + QStringLiteral(".png")));
}

} // namespace

// The test functions share one open page, so the chosen key, the shown function and the game-pad
// mode carry over from one to the next. Qt Test runs them in the order declared here; each
// therefore chooses its key and function itself.
class TestCustomKeysDemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void screenshotOfEveryFunction_data();
    void screenshotOfEveryFunction();
    void softKeyboardPopup();
    void gamePadModes_data();
    void gamePadModes();

private:
    QTemporaryDir m_appData;
    std::unique_ptr<DDevicePage> m_page;
    // Found inside m_page and owned by it, so it dangles once m_page is reset.
    DCustomKeysPage *m_keys = nullptr;
};

void TestCustomKeysDemo::initTestCase()
{
    dataManager();
    startWithoutKeyboards();
    const QByteArray macros = QFile::encodeName(m_appData.filePath(QStringLiteral("appMacro.xml")));
    QCOMPARE(CDrovikXML_CreateXMLFile(macros.constData()), 0);
    // Macros are numbered from 1, and the number as text ties the events to their parent node,
    // which therefore has to be created first.
    int index = 1;
    for (const char *name : {"Burst fire", "Build order", "Greeting"}) {
        const QByteArray number = QByteArray::number(index++);
        QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(macros.constData(), number.constData(), name), 0);
        QCOMPARE(CDrovikXML_AddKeyOrMouseEventItem(macros.constData(),
                                                   {storeRecords::macroEvent(1, 0, "key", 4, "A", "down"),
                                                    storeRecords::macroEvent(1, 40, "key", 4, "A", "up")},
                                                   number.constData()),
                 0);
    }
    dataManager()->setMacroXmlPath(QFile::decodeName(macros));
    // Advanced keys for the binding page's list.
    const QByteArray seniorKeys = QFile::encodeName(m_appData.filePath(QStringLiteral("SeniorKeyConfig.xml")));
    QCOMPARE(CDrovikXML_SeniorKey_CreateXMLFile(seniorKeys.constData()), 0);
    QCOMPARE(CDrovikXML_SeniorKey_CreateProFileXmlParentNode(seniorKeys.constData()), 0);
    // The add calls report success as true, unlike the create calls above, where success is 0.
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(seniorKeys.constData(), 1, storeRecords::seniorKey(1, 1, "4")));
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(seniorKeys.constData(), 2, storeRecords::seniorKey(2, 2, "225", "5")));
    dataManager()->setSeniorKeyXmlPath(QFile::decodeName(seniorKeys));

    sim::KeyboardConfig config = keyboard("KBM065HERGB");
    const QString path = QString::fromLatin1(sim::addKeyboard(config));
    // Both XML files are filled and their paths set before the page opens, so its lists can find
    // the entries whenever they are read.
    m_page = openPage(path);
    QVERIFY(!DDevicePageTestAccess::openPath(*m_page).isEmpty());
    m_page->updateThemeStyle();
    m_page->retranslateText();
    m_page->show();
    m_page->activateWindow();
    // softKeyboardPopup() depends on window focus. A failure here or below makes Qt Test skip the
    // test functions, which is why they use m_keys unchecked.
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    m_keys = m_page->findChild<DCustomKeysPage *>();
    QVERIFY(m_keys);
    QVERIFY(m_keys->isVisible());
}

void TestCustomKeysDemo::cleanupTestCase()
{
    // The page goes before the simulated keyboard it has open. The mode and the path below live
    // outside this class and would otherwise outlast it.
    m_page.reset();
    sim::removeAllKeyboards();
    TavrinTest::setShownGamePadMode(-1);
    dataManager()->setSeniorKeyXmlPath(QString());
}

void TestCustomKeysDemo::screenshotOfEveryFunction_data()
{
    QTest::addColumn<int>("button");
    // One row per entry of the function table, so a function added there is covered without a
    // change here. The page name is both the row's tag and the file name of its screenshot.
    for (const Function &function : functionTable())
        QTest::newRow(function.pageName) << function.buttonId;
}

void TestCustomKeysDemo::screenshotOfEveryFunction()
{
    QFETCH(int, button);
    // The key Q chosen on the picture, as a click there does.
    dataManager()->setSelectedKey(20, QStringLiteral("Q"));
    m_keys->onCurIndexChanged_Key(button);
    if (button == TextButton)
        m_keys->functionPage(button)->findChild<QTextEdit *>()->setPlainText(QStringLiteral("Good game, well played!"));
    QCoreApplication::processEvents();
    // Checked before the grab, so a shot of the wrong page is never saved under this function's
    // name.
    QCOMPARE(m_keys->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Customize"))->currentWidget(),
             m_keys->functionSlot(button));
    const QImage shot = m_page->grab().toImage();
    QVERIFY(notBlank(shot));
    QVERIFY(save(shot, QString::fromLatin1(QTest::currentDataTag())));
    // The function's button is the one marked.
    QVERIFY(m_keys->functionButton(button)->isCheckedStatus());
}

void TestCustomKeysDemo::softKeyboardPopup()
{
    dataManager()->setSelectedKey(20, QStringLiteral("Q"));
    m_keys->onCurIndexChanged_Key(RemapKeyButton);
    auto *remap = qobject_cast<DKeyCapturePage *>(m_keys->functionPage(RemapKeyButton));
    // A click on the entry, in the active window: the window coming back
    // to the front alone starts no capture.
    QApplication::setActiveWindow(remap->window());
    // Activation arrives through the event loop, so it is polled; focus given earlier would reach
    // an inactive window.
    QTRY_VERIFY(remap->window()->isActiveWindow());
    remap->entryLine()->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(remap->isPopupOpen());
    QTRY_VERIFY(remap->popup()->isVisible());
    const QImage shot = remap->popup()->grab().toImage();
    QVERIFY(notBlank(shot));
    QVERIFY(save(shot, QStringLiteral("remap_soft_keyboard")));
    remap->closePopup();
    // Closing has to take effect at once, as nothing is polled here. The popup object is hidden,
    // not deleted.
    QVERIFY(!remap->popup()->isVisible());
}

void TestCustomKeysDemo::gamePadModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("page_GamePad_Xbox360") << 1;
    QTest::newRow("page_GamePad_Classical") << 2;
}

void TestCustomKeysDemo::gamePadModes()
{
    QFETCH(int, mode);
    // The keyboard in a game-pad mode offers the function.
    TavrinTest::setShownGamePadMode(mode);
    // The mode must be set first: this call makes the page take it up and show the function's
    // button.
    m_keys->initPageForDevice();
    QVERIFY(!m_keys->functionButton(GamePadButton)->isHidden());
    dataManager()->setSelectedKey(20, QStringLiteral("Q"));
    m_keys->functionButton(GamePadButton)->click();
    auto *pad = qobject_cast<DGamePadView *>(m_keys->functionPage(GamePadButton));
    // Any mode other than 1 counts as Classical, so a row for a further mode needs a case here.
    const GamePad shown = mode == 1 ? GamePad::Xbox360 : GamePad::Classical;
    pad->controlButton(shown, 10)->click();
    QCoreApplication::processEvents();
    // A widget is visible only if its parents are, so this fails when the view shows the other
    // pad's controls.
    QVERIFY(pad->controlButton(shown, 10)->isVisible());
    const QImage shot = m_page->grab().toImage();
    QVERIFY(notBlank(shot));
    QVERIFY(save(shot, QString::fromLatin1(QTest::currentDataTag())));
    // The tip above a control.
    QEvent enter(QEvent::Enter);
    // Sent directly, so the real mouse pointer plays no part, and handled before sendEvent()
    // returns, so the tip can be checked without waiting.
    QCoreApplication::sendEvent(pad->controlButton(shown, 10), &enter);
    QVERIFY(pad->tipWindow()->isVisible());
    QVERIFY(save(pad->tipWindow()->grab().toImage(), QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral("_tip")));
    QEvent leave(QEvent::Leave);
    // Ends the simulated hover, so that the next mode's row does not start with this control still
    // entered.
    QCoreApplication::sendEvent(pad->controlButton(shown, 10), &leave);
}

TAVRIN_TEST_MAIN(TestCustomKeysDemo)
#include "tst_customkeys_demo.moc"
