// The Snap Tap editor against a real store in a temporary folder: pairs
// created, picked, cleared, moded and deleted, the 20-pair limit, what it
// does when the store does not take a change or another keyboard is open,
// the keyboard's switch and one save at a time; and its list rows.

#include "DDataManager.h"
#include "DrawnText.h"
#include "TestSupport.h"
#include "hidInterface/MainHidInterFace.h"
#include "session/KeyboardController.h"
#include "session/KeyboardState.h"
#include "session/KeyboardStoreFiles.h"
#include "drovikSdkXml.h"
#include "ui/mainwidget/SeniorKeysPage/DAllKeysShowPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapEventListItem.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"
#include "advancedKeys/snapTapRecord.h"
#include "ui/widgets/CbNotice.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <list>
#include <memory>

namespace {

// Gives the store functions their char path. Use the result within the same expression, since the
// bytes are freed with the temporary.
QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

// Reads the pairs from the file at each call, sorted by id. Checks against it show what was really
// saved, not the page's working copy.
QMap<int, snapTapInfoStu> stored(const QString &path)
{
    std::list<snapTapInfoStu> pairs;
    // An unreadable store gives a warning, and the map is built from what the list holds by then.
    if (!CDrovikXML_SnapTap_SelectAllNodes(local(path).constData(), &pairs))
        qWarning("the Snap Tap store cannot be read");
    QMap<int, snapTapInfoStu> map;
    for (const snapTapInfoStu &pair : pairs)
        map.insert(pair.id, pair);
    return map;
}

// Adds a pair past the editor. The text is the first part of the pair's name. A failing QVERIFY
// leaves this helper but not the test that called it.
void addPair(const QString &path, int id)
{
    QVERIFY(CDrovikXML_SnapTap_CreateNode(local(path).constData(), snapTap::makeNew(id, QStringLiteral("QZAP"))));
}

} // namespace

// The tests hand the page a keyboard with a real store file but no device. What the page writes is
// read back from the file; what it would ask of the device is caught by signal spies, and the
// device's answers are played by sending the signals of KeyboardState.
class TestDSnapTapPage : public QObject
{
    Q_OBJECT

private slots:
    // Both run around each test, so each one starts with an empty store, a new keyboard and no
    // page.
    void init();
    void cleanup();

    void emptyStoreThenFirstPair();
    void limitOfTwenty();
    void keysModesAndClearing();
    void keyWithAmpersandIsShownWhole();
    void deletingKeepsOrMovesTheSelection();
    void refusedChangeIsToldAndReloaded();
    void anotherKeyboardIsFollowed();
    void switchFollowsTheKeyboard();
    void oneSaveAtATime();
    void rows();

private:
    DSnapTapPage *open();
    // A keyboard whose pairs are in its Snap Tap store file; no transport.
    struct Keyboard
    {
        KeyboardState state;
        // The null is typed to choose the constructor taking a MainHidInterFace pointer.
        KeyboardController controller{static_cast<MainHidInterFace *>(nullptr)};
        // The path is set on construction, so a page given this keyboard finds its pairs from the
        // start.
        explicit Keyboard(const QString &store)
        {
            controller.storeFiles()->setPath(KeyboardStoreFiles::SnapTap, store);
        }
    };
    QTemporaryDir *m_dir = nullptr;
    QString m_store;
    // The page is handed plain pointers into this object, so it has to outlive the page; cleanup()
    // keeps that order.
    std::unique_ptr<Keyboard> m_keyboard;
    // Becomes null when the page deletes itself after closing, so cleanup() can delete it in
    // either case.
    QPointer<DSnapTapPage> m_page;
};

void TestDSnapTapPage::init()
{
    m_dir = new QTemporaryDir;
    m_store = m_dir->filePath(QStringLiteral("SnapTapConfig.xml"));
    // 0 means success here, while reading, creating and deleting pairs answer true.
    QCOMPARE(CDrovikXML_SnapTap_CreateXMLFile(local(m_store).constData()), 0);
    m_keyboard = std::make_unique<Keyboard>(m_store);
}

void TestDSnapTapPage::cleanup()
{
    // The order is page, keyboard, folder: each is used by the one deleted before it.
    delete m_page;
    m_keyboard.reset();
    delete m_dir;
}

// Waits until the deferred loading has made the picker, since the tests use it and the rows
// straight away. A page that does not load ends the run, as callers do not check the result.
DSnapTapPage *TestDSnapTapPage::open()
{
    m_page = new DSnapTapPage(&m_keyboard->state, &m_keyboard->controller);
    m_page->show();
    // The editor loads its picker and list after it is shown.
    if (!QTest::qWaitFor([this] { return m_page->keyPicker() != nullptr; }, TavrinTest::scaledMs(20000)))
        qFatal("the Snap Tap editor did not load");
    return m_page;
}

void TestDSnapTapPage::emptyStoreThenFirstPair()
{
    DSnapTapPage *page = open();
    const SnapTapPageForm &ui = page->form();
    QCOMPARE(ui.stackedWidget_Left->currentWidget(), ui.page_EmptyTipAll);
    QCOMPARE(ui.label_TipInfo->text(), QStringLiteral("Snap tap is empty"));
    emit page->keyPicker()->sigKeyListClicked(4, QStringLiteral("A")); // nothing selected
    QVERIFY(stored(m_store).isEmpty());
    ui.pushButton_NewCreate->click();
    // A new pair is valid, in mode 0 and without keys: code 0 stands for no key and is shown as an
    // empty button.
    const snapTapInfoStu pair = stored(m_store).value(1);
    QCOMPARE(QByteArray(pair.name), QByteArray("QZAP1"));
    QCOMPARE(pair.valid, 1);
    QCOMPARE(pair.mode, 0);
    QCOMPARE(pair.key1Code, 0);
    QCOMPARE(ui.stackedWidget_Left->currentWidget(), ui.page_SnapTapOperate);
    QCOMPARE(ui.label_EventTotalNum->text(), QStringLiteral("1/20"));
    QCOMPARE(page->notice()->text(), QStringLiteral("Create snap tap successful"));
    QCOMPARE(ui.toolButton_Key01->text(), QString());
}

void TestDSnapTapPage::limitOfTwenty()
{
    // The store is filled to the limit before the page opens, so the very first Create is refused.
    for (int id = 1; id <= 20; ++id)
        addPair(m_store, id);
    DSnapTapPage *page = open();
    QCOMPARE(page->form().label_EventTotalNum->text(), QStringLiteral("20/20"));
    page->form().pushButton_NewCreate->click();
    QCOMPARE(stored(m_store).size(), 20);
    QCOMPARE(page->notice()->text(), QStringLiteral("The number of snap tap has reached the maximum"));
}

void TestDSnapTapPage::keysModesAndClearing()
{
    addPair(m_store, 1);
    addPair(m_store, 2);
    DSnapTapPage *page = open();
    const SnapTapPageForm &ui = page->form();
    // Two keys picked one after the other: KEY1, then KEY2.
    QVERIFY(ui.toolButton_Key01->isChecked());
    // The pick goes to the checked field. As KEY2 is still empty, the check then moves on to it,
    // and the next pick completes the pair without another click.
    emit page->keyPicker()->sigKeyListClicked(4, QStringLiteral("A"));
    QVERIFY(ui.toolButton_Key02->isChecked());
    emit page->keyPicker()->sigKeyListClicked(7, QStringLiteral("D"));
    snapTapInfoStu pair = stored(m_store).value(1);
    QCOMPARE(pair.key1Code, 4);
    // Codes and names are stored side by side: A is 4 and D is 7.
    QCOMPARE(pair.key2Code, 7);
    QCOMPARE(QByteArray(pair.key2Name), QByteArray("D"));
    QCOMPARE(page->rows().value(1)->keyLabel(1)->text(), QStringLiteral("D"));
    // Both set: a pick replaces the key of the field checked, and never
    // makes one key both.
    QVERIFY(ui.toolButton_Key02->isChecked());
    // D is already KEY2, so picking it for KEY1 must be refused, with the store and the button
    // keeping A. B is accepted next, and the check stays on KEY1 because no field is empty any
    // more.
    ui.toolButton_Key01->click();
    emit page->keyPicker()->sigKeyListClicked(7, QStringLiteral("D"));
    QCOMPARE(page->notice()->text(), QStringLiteral("KEY1 and KEY2 must be two different keys"));
    QCOMPARE(stored(m_store).value(1).key1Code, 4);
    QCOMPARE(ui.toolButton_Key01->text(), QStringLiteral("A"));
    emit page->keyPicker()->sigKeyListClicked(5, QStringLiteral("B"));
    QCOMPARE(stored(m_store).value(1).key1Code, 5);
    QVERIFY(ui.toolButton_Key01->isChecked());
    // Checks KEY2 again, so that the S picked below goes there and not to KEY1.
    ui.toolButton_Key02->click();

    // The mode of the selected pair, then a key: the mode stays.
    emit page->rows().value(1)->modeBox()->activated(2);
    // The key is saved after the mode. Had the selected pair's working copy missed the mode, this
    // save could put the old 0 back.
    emit page->keyPicker()->sigKeyListClicked(22, QStringLiteral("S"));
    pair = stored(m_store).value(1);
    QCOMPARE(pair.mode, 2);
    QCOMPARE(pair.key2Code, 22);
    // Another row's mode box changes that pair.
    emit page->rows().value(2)->modeBox()->activated(3);
    QCOMPARE(stored(m_store).value(2).mode, 3);
    // Changing pair 2 from its own row leaves the selected pair at mode 2.
    QCOMPARE(stored(m_store).value(1).mode, 2);

    // A right click on KEY2 clears it; elsewhere nothing.
    QEvent enter(QEvent::Enter);
    // The page learns from Enter and Leave which button is under the pointer. The right click
    // itself goes to the page, so without this event it would clear nothing.
    QApplication::sendEvent(ui.toolButton_Key02, &enter);
    QTest::mouseClick(page, Qt::RightButton);
    QCOMPARE(stored(m_store).value(1).key2Code, 0);
    // Code and name are cleared together; a name left behind would belong to no key.
    QCOMPARE(QByteArray(stored(m_store).value(1).key2Name), QByteArray());
    QCOMPARE(ui.toolButton_Key02->text(), QString());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(ui.toolButton_Key02, &leave);
    QTest::mouseClick(page, Qt::RightButton);
    // After the Leave the same click changes nothing: KEY1 still holds B, code 5.
    QCOMPARE(stored(m_store).value(1).key1Code, 5);

    // A click on a row selects it and goes back to KEY1; its first key
    // leads on to KEY2.
    ui.toolButton_Key02->click();
    QTest::mouseClick(page->rows().value(2), Qt::LeftButton);
    QCOMPARE(page->workingCopy().id, 2);
    QVERIFY(ui.toolButton_Key01->isChecked());
    emit page->keyPicker()->sigKeyListClicked(26, QStringLiteral("W"));
    QCOMPARE(stored(m_store).value(2).key1Code, 26);
    // Mode 3 was set while pair 2 was not selected. It survives the first key, so the page took up
    // the pair with its changed mode.
    QCOMPARE(stored(m_store).value(2).mode, 3);
    QVERIFY(ui.toolButton_Key02->isChecked());
}

// A key button takes a lone "&" for the mark of a shortcut letter: the
// key "7&" is drawn and named whole.
void TestDSnapTapPage::keyWithAmpersandIsShownWhole()
{
    addPair(m_store, 1);
    DSnapTapPage *page = open();
    const SnapTapPageForm &ui = page->form();
    emit page->keyPicker()->sigKeyListClicked(36, QStringLiteral("7&"));
    // This store keeps the key's name as well as its code, and it must be the plain name with one
    // ampersand.
    QCOMPARE(QByteArray(stored(m_store).value(1).key1Name), QByteArray("7&"));
    // Qt draws one ampersand on a button for two in its text, so what is drawn is checked here and
    // not the text.
    QVERIFY(drawnUnlike(ui.toolButton_Key01, QStringLiteral("7")));
    QCOMPARE(ui.toolButton_Key01->accessibleName(), QStringLiteral("KEY1: 7&"));
    QCOMPARE(page->rows().value(1)->keyLabel(0)->text(), QStringLiteral("7&"));
}

void TestDSnapTapPage::deletingKeepsOrMovesTheSelection()
{
    // The ids leave a gap, to tell a row's place from its id: the pair with id 7 is third and
    // reads QZAP3.
    for (int id : {1, 2, 7})
        addPair(m_store, id);
    DSnapTapPage *page = open();
    QCOMPARE(page->rows().value(7)->nameLabel()->text(), QStringLiteral("QZAP3"));
    // Pair 1 is selected and stays so. The row of id 7 moves up to second place and now reads
    // QZAP2, while its id does not change.
    page->rows().value(2)->deleteButton()->click();
    QCOMPARE(page->workingCopy().id, 1);
    QCOMPARE(page->notice()->text(), QStringLiteral("Delete snap tap successful"));
    QCOMPARE(page->rows().value(7)->nameLabel()->text(), QStringLiteral("QZAP2"));
    // This time the selected pair is deleted, and the selection goes to the remaining one, id 7.
    page->rows().value(1)->deleteButton()->click();
    QCOMPARE(page->workingCopy().id, 7);
    page->rows().value(7)->deleteButton()->click();
    QCOMPARE(page->form().stackedWidget_Left->currentWidget(), page->form().page_EmptyTipAll);
    // After deleting the highest, the next pair takes its id again.
    page->form().pushButton_NewCreate->click();
    // The store is empty by now, so numbering starts again at 1 and does not go on from 7.
    QCOMPARE(stored(m_store).keys(), QList<int>{1});
}

void TestDSnapTapPage::refusedChangeIsToldAndReloaded()
{
    addPair(m_store, 1);
    addPair(m_store, 2);
    DSnapTapPage *page = open();
    // Pair 1 is still selected on the page, so the next pick tries to change a pair that the store
    // no longer has.
    QVERIFY(CDrovikXML_SnapTap_DeleteNode(local(m_store).constData(), 1));
    emit page->keyPicker()->sigKeyListClicked(4, QStringLiteral("A"));
    QCOMPARE(page->notice()->text(),
             QStringLiteral("The change could not be saved; the Snap Tap pairs are shown as stored"));
    QCOMPARE(page->rows().keys(), QList<int>{2});
    // The reload drops the stale row and selects the pair that is left.
    QCOMPARE(page->workingCopy().id, 2);
}

void TestDSnapTapPage::anotherKeyboardIsFollowed()
{
    addPair(m_store, 1);
    DSnapTapPage *page = open();
    const QString other = m_dir->filePath(QStringLiteral("other/SnapTapConfig.xml"));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("other"))));
    QCOMPARE(CDrovikXML_SnapTap_CreateXMLFile(local(other).constData()), 0);
    // Ids 4 and 5 do not occur in the first store, so the rows show which file was read.
    addPair(other, 4);
    addPair(other, 5);
    Keyboard second(other);
    page->setKeyboard(&second.state, &second.controller);
    QSignalSpy save(page, &DSnapTapPage::sigQzapDataSaveToDevice);
    // The list still comes from the first keyboard at this moment, and saving it would send the
    // wrong pairs. The click starts no save, and the page shows the second keyboard's pairs
    // instead.
    page->form().pushButton_SaveToDevice->click();
    QVERIFY(!page->isSaving()); // not this keyboard's pairs: no save
    QCOMPARE(page->rows().keys(), QList<int>({4, 5}));
    // The first pair of the new list, id 4, is selected and takes the key.
    emit page->keyPicker()->sigKeyListClicked(4, QStringLiteral("A"));
    QCOMPARE(stored(other).value(4).key1Code, 4);
    // The first keyboard's file must stay untouched.
    QCOMPARE(stored(m_store).value(1).key1Code, 0);

    // A keyboard without Snap Tap: the editor closes.
    QPointer<DSnapTapPage> guard = page;
    QSignalSpy closed(page, &DSnapTapPage::sigSnapTapPageClose);
    page->setKeyboard(nullptr, nullptr);
    // With no keyboard there is no store to create a pair in. After this click the close signal
    // has been sent once, and the page then deletes itself.
    page->form().pushButton_NewCreate->click();
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(guard.isNull());
}

void TestDSnapTapPage::switchFollowsTheKeyboard()
{
    DSnapTapPage *page = open();
    QVERIFY(!page->isSwitchOn());
    // The picture named in the style sheet is what the user sees of the switch, so it is checked
    // along with the state.
    QVERIFY(page->form().pushButton_SnapTapStatus->styleSheet().contains(QStringLiteral("snapTapClose")));
    QSignalSpy set(page, &DSnapTapPage::sigSnapTapSwitchSet);
    QSignalSpy query(page, &DSnapTapPage::sigSnapTapSwitchQuery);
    // There is no device behind the page: the two spies catch what it asks for, and the test sends
    // the answers further down.
    page->form().pushButton_SnapTapStatus->click();
    QCOMPARE(set.count(), 1);
    // The argument is the state wanted, 1 for on.
    QCOMPARE(set.first().first().toInt(), 1);
    QCOMPARE(query.count(), 1); // asked again after the set
    QCOMPARE(page->notice()->text(), QStringLiteral("Open QZAP function"));

    KeyboardState &keyboard = m_keyboard->state;
    // The first number is the state. The click asked for on and the answer says off, so the switch
    // must follow the answer and not the request.
    emit keyboard.sigSnapTapState(0, 0, 0); // the keyboard did not take it
    QVERIFY(!page->isSwitchOn());
    QCOMPARE(page->form().lineEdit_Key01->text(), QStringLiteral("FN"));
    emit keyboard.sigSnapTapState(1, 250, 4); // 4 is no key of this keyboard
    QVERIFY(page->isSwitchOn());
    QVERIFY(page->form().pushButton_SnapTapStatus->styleSheet().contains(QStringLiteral("snapTapOpen")));
    QCOMPARE(page->form().lineEdit_Key01->text(), QStringLiteral("FN"));
    // A key that the keyboard does not have is not shown: the second field reads R_Shift and not
    // A, the name of code 4.
    QCOMPARE(page->form().lineEdit_Key02->text(), QStringLiteral("R_Shift"));

    // Another keyboard handed over (its pairs in the same store): only its
    // answers reach the switch.
    Keyboard second(m_store);
    page->setKeyboard(&second.state, &second.controller);
    // The old keyboard says off, but the switch stays on: handing over must cut its connection.
    // The same answer from the second keyboard then turns it off.
    emit keyboard.sigSnapTapState(0, 0, 0);
    QVERIFY(page->isSwitchOn());
    emit second.state.sigSnapTapState(0, 0, 0);
    QVERIFY(!page->isSwitchOn());
}

void TestDSnapTapPage::oneSaveAtATime()
{
    DSnapTapPage *page = open();
    QSignalSpy save(page, &DSnapTapPage::sigQzapDataSaveToDevice);
    page->form().pushButton_SaveToDevice->click();
    // The second click comes while the first save is under way and must not start another.
    page->form().pushButton_SaveToDevice->click();
    QVERIFY(page->isSaving());
    QVERIFY(page->loadingIndicator()->isVisible());
    QCOMPARE(page->loadingIndicator()->geometry(), QRect(395, 572, 140, 20));
    // The request is sent after a pause, so it has to be waited for; the indicator is already
    // visible before it.
    QVERIFY(save.wait(TavrinTest::scaledMs(10000)));
    QCOMPARE(save.count(), 1);
    page->form().pushButton_SaveToDevice->click(); // still saving
    // The result ends the save: 0 is a failure and 1 a success. Either one hides the indicator or
    // reports, and the next click can start a new save.
    page->showQzapSaveResult(0);
    QCOMPARE(page->notice()->text(), QStringLiteral("Failed to save QZAP configuration, please try again"));
    QVERIFY(!page->loadingIndicator()->isVisible());
    page->form().pushButton_SaveToDevice->click();
    QVERIFY(save.wait(TavrinTest::scaledMs(10000)));
    // Two requests for four clicks: the two made during the first save added none.
    QCOMPARE(save.count(), 2);
    page->showQzapSaveResult(1);
    QCOMPARE(page->notice()->text(), QStringLiteral("Successfully saved QZAP configuration"));

    // Closed during the pause: nothing is asked for.
    QPointer<DSnapTapPage> guard = page;
    page->form().pushButton_SaveToDevice->click();
    QTest::keyClick(page, Qt::Key_Escape);
    QTRY_VERIFY(guard.isNull());
    // The page was closed before its pause ran out, so the count stays at 2 after it is gone.
    QCOMPARE(save.count(), 2);
}

void TestDSnapTapPage::rows()
{
    // A row on its own, without page or store. It gets 3 as its place and a pair with id 7, so the
    // checks can tell which of the two numbers is used where.
    DSnapTapEventListItem row(3);
    snapTapInfoStu pair = snapTap::makeNew(7, QStringLiteral("QZAP"));
    pair.mode = 2;
    QSignalSpy mode(&row, &DSnapTapEventListItem::sigSnapTapEventItemChangModle);
    QSignalSpy click(&row, &DSnapTapEventListItem::sigSnapTapEventItemClick);
    QSignalSpy removed(&row, &DSnapTapEventListItem::sigDeleteSnapTapEventItem);
    row.setSnapTapInfo(pair);
    QCOMPARE(row.nameLabel()->text(), QStringLiteral("QZAP3"));
    QCOMPARE(row.modeBox()->currentIndex(), 2);
    QCOMPARE(row.modeBox()->itemText(0), QStringLiteral("Model0"));
    // Filling the row sets the mode box to 2 but must not report it as a change, or each reload of
    // the list would write the modes back.
    QCOMPARE(mode.count(), 0);
    // A combo box sends activated for a user's choice even when the entry is the same, and the row
    // passes that on too.
    emit row.modeBox()->activated(2); // the same mode again
    QCOMPARE(mode.count(), 1);
    // The signal carries the pair's id, 7, and not the row's place, 3.
    QCOMPARE(mode.first(), QVariantList({7, 2}));
    // One notch down would normally move a combo box to its next entry. Here the mode must stay at
    // 2, so that scrolling the list does not change a pair.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(row.modeBox(), &wheel);
    QCOMPARE(row.modeBox()->currentIndex(), 2);
    row.deleteButton()->click();
    QCOMPARE(removed.count(), 1);
    // Deleting does not also count as a click on the row, which would select the pair being
    // removed.
    QCOMPARE(click.count(), 0);
    // The plus button acts as a click on the row.
    row.plusButton()->click();
    QCOMPARE(click.count(), 1);
    QCOMPARE(row.keyLabel(0)->text(), QString());
}

// The include after it brings in the meta-object code for the class declared in this file.
TAVRIN_TEST_MAIN(TestDSnapTapPage)
#include "tst_dsnaptappage.moc"
