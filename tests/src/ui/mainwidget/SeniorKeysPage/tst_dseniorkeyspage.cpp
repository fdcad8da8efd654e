// The advanced-key editor against a real store in a temporary folder:
// creating, selecting, editing and deleting entries, what it does when the
// store does not take a change, the 40-entry limit, the warning before an
// advanced key that keys use is deleted, and every way it closes.

#include "DDataManager.h"
#include "DrawnText.h"
#include "TestSupport.h"
#include "hidInterface/MainHidInterFace.h"
#include "session/KeyboardController.h"
#include "session/KeyboardStoreFiles.h"
#include "drovikSdkXml.h"
#include "ui/mainwidget/SeniorKeysPage/DAllKeysShowPage.h"
#include "ui/mainwidget/SeniorKeysPage/DDksShowWidget.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeyEventListItem.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysRecordExplainDia.h"
#include "ui/mainwidget/SeniorKeysPage/DStrokeConfigView.h"
#include "advancedKeys/seniorKeyRecord.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/MySlider.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <list>

namespace {

// The store functions take a char path, so the name is put into the encoding of the file system
// first. The result is a temporary: its constData() is good until the end of the full expression,
// so call local(path).constData() inside the argument list and never keep the pointer.
QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

// Reads the file again at each call, so a check against it sees what was written and not what the
// editor holds in memory. The map sorts by id: keys() comes out ascending and last() is the entry
// with the highest id.
QMap<int, seniorKeyInfoStu> stored(const QString &path)
{
    std::list<seniorKeyInfoStu> items;
    // A failed read does not end the test here: it prints a warning, and the map is built from
    // whatever the list then holds.
    if (!CDrovikXML_SeniorKey_SelectAllInfoItem(local(path).constData(), &items))
        qWarning("the advanced-key store cannot be read");
    QMap<int, seniorKeyInfoStu> map;
    // insert() replaces an entry of the same id, so size() of the result counts different ids.
    for (const seniorKeyInfoStu &item : items)
        map.insert(item.id, item);
    return map;
}

// Writes to the file without going through the editor, which is how a test prepares the store or
// changes it behind an open page. QVERIFY returns from this helper alone: a failure is recorded,
// but the calling test goes on.
void addEntry(const QString &path, int type, int id)
{
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(local(path).constData(), type, seniorKey::makeNew(type, id)));
}

} // namespace

// Each test fills a fresh store, opens the editor, works its widgets or sends their signals, and
// then compares three things: the file read again by stored(), the page's currentRecord(), and the
// texts shown. A change that reaches just one of them is what these comparisons find.
class TestDSeniorKeysPage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each test and each data row, so no test sees
    // the entries of another.
    void init();
    void cleanup();

    void emptyStoreThenFirstEntry();
    void limitOfForty();
    void createTakesTheIdFromTheStore();
    void deletingKeepsOrMovesTheSelection();
    void checkedTypeIsTheShownEntrys_data();
    void checkedTypeIsTheShownEntrys();
    void pickedKeysAreStored();
    void keyWithAmpersandIsShownWhole();
    void holdDurationStoredOnRelease();
    void gridClickIsStored();
    void triggerPointPopup();
    void changeTheStoreRefusesIsToldAndReloaded();
    void deletingABoundEntryWarns();
    void helpPopups();
    void everyCloseSendsTheCloseSignal_data();
    void everyCloseSendsTheCloseSignal();

private:
    // Opens the editor and waits for its deferred loading.
    DSeniorKeysPage *open();
    // Stands in for a click on a key in the picker.
    void pick(DSeniorKeysPage *page, int code);

    // Owned by hand: made in init() and deleted in cleanup(), which also removes the folder with
    // the store in it.
    QTemporaryDir *m_dir = nullptr;
    QString m_store;
    // A QPointer because the page deletes itself after it is closed. It is then null, and the
    // delete in cleanup() does nothing instead of freeing the page twice.
    QPointer<DSeniorKeysPage> m_page;
};

void TestDSeniorKeysPage::init()
{
    m_dir = new QTemporaryDir;
    m_store = m_dir->filePath(QStringLiteral("SeniorKeyConfig.xml"));
    // These two calls answer 0 for success, while the read, add and delete calls of the store are
    // checked for true. Mixing up the two conventions turns a check round.
    QCOMPARE(CDrovikXML_SeniorKey_CreateXMLFile(local(m_store).constData()), 0);
    QCOMPARE(CDrovikXML_SeniorKey_CreateProFileXmlParentNode(local(m_store).constData()), 0);
    // The data manager is one object for the whole run, so the path must be set again for each new
    // folder, and before open() builds a page on it.
    DDataManager::instance()->setSeniorKeyXmlPath(m_store);
}

void TestDSeniorKeysPage::cleanup()
{
    // The page goes before the folder, so that no editor is left working on a store that has been
    // removed.
    delete m_page;
    delete m_dir;
    m_dir = nullptr;
}

// Returns a page that is ready for use. The picker stays null until the deferred loading has run,
// so the wait, which keeps events going, ends when it appears. QVERIFY cannot be used in a
// function that returns a value, and callers use the result unchecked, so a page that does not
// load ends the run with qFatal.
DSeniorKeysPage *TestDSeniorKeysPage::open()
{
    m_page = new DSeniorKeysPage(DDataManager::instance());
    m_page->show();
    // The editor loads its picker, grid and list after it is shown.
    if (!QTest::qWaitFor([this] { return m_page->keyPicker() != nullptr; }, TavrinTest::scaledMs(20000)))
        qFatal("the advanced-key editor did not load");
    return m_page;
}

void TestDSeniorKeysPage::checkedTypeIsTheShownEntrys_data()
{
    QTest::addColumn<int>("firstType");
    // The cast matches the int column: Qt Test checks the type of the data against the column, and
    // an enumerator would not fit.
    QTest::newRow("a dynamic keystroke first") << int(seniorKey::kTypeDks);
    QTest::newRow("a mod-tap first") << int(seniorKey::kTypeMt);
    QTest::newRow("a toggle first") << int(seniorKey::kTypeTgl);
}

// An editor opened over entries made before (as after a restart) shows the
// first one: the type checked is that entry's, and so is the next one's it
// shows.
void TestDSeniorKeysPage::checkedTypeIsTheShownEntrys()
{
    QFETCH(int, firstType);
    // Id 1 gets the type under test. The loop adds one entry of each type at id 1 + type, so the
    // row of a type can be found again from the type alone.
    addEntry(m_store, firstType, 1);
    for (int type : {seniorKey::kTypeDks, seniorKey::kTypeMt, seniorKey::kTypeTgl})
        addEntry(m_store, type, 1 + type);
    DSeniorKeysPage *page = open();
    const SeniorKeysPageForm &ui = page->form();
    // The two maps tie each type to its radio button and its editor page, so the same pair of
    // checks serves the first entry and each row clicked later.
    const QMap<int, QRadioButton *> typeButtons{{seniorKey::kTypeDks, ui.radioButton_DKS},
                                                {seniorKey::kTypeMt, ui.radioButton_MT},
                                                {seniorKey::kTypeTgl, ui.radioButton_TGL}};
    const QMap<int, QWidget *> editors{
        {seniorKey::kTypeDks, ui.page_DKS}, {seniorKey::kTypeMt, ui.page_MT}, {seniorKey::kTypeTgl, ui.page_TGL}};
    // Nothing has been clicked yet: opening the page must itself select the first entry and check
    // its type.
    QCOMPARE(ui.stackedWidget_2->currentWidget(), editors.value(firstType));
    QVERIFY(typeButtons.value(firstType)->isChecked());
    // The order matters twice. Neighbours differ in type, so each click after the first has to
    // change both the editor and the button, and the mod-tap comes last, which is the type the
    // Create below must take over.
    for (int type : {seniorKey::kTypeTgl, seniorKey::kTypeDks, seniorKey::kTypeMt}) {
        DSeniorKeyEventListItem *row = page->rows().value(1 + type);
        // The point is near the left edge at half height. Without it mouseClick would take the
        // centre of the row.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(6, row->height() / 2));
        QCOMPARE(ui.stackedWidget_2->currentWidget(), editors.value(type));
        // The message gives the type, since the line number alone does not tell which round of the
        // loop failed.
        QVERIFY2(typeButtons.value(type)->isChecked(), qPrintable(QString::number(type)));
    }
    // Create makes an entry of the type checked.
    ui.pushButton_NewCreate->click();
    // last() is the new entry because a new id lies above the ids already stored.
    QCOMPARE(stored(m_store).last().type, int(seniorKey::kTypeMt));
    QVERIFY(ui.radioButton_MT->isChecked());
}

void TestDSeniorKeysPage::pick(DSeniorKeysPage *page, int code)
{
    // The name comes from the picker's own map, so code and name agree as they would for a real
    // click: 4 goes with A, 5 with B, 224 with L_CTRL. A code not in the map would send an empty
    // name.
    emit page->keyPicker()->sigKeyListClicked(code, page->keyPicker()->keyNameMap().value(code));
}

void TestDSeniorKeysPage::emptyStoreThenFirstEntry()
{
    DSeniorKeysPage *page = open();
    const SeniorKeysPageForm &ui = page->form();
    QCOMPARE(ui.stackedWidget_Left->currentWidget(), ui.page_EmptyTipAll);
    QCOMPARE(ui.label_TipInfo->text(), QStringLiteral("Senior keys is empty"));
    pick(page, 4); // nothing selected: ignored
    QVERIFY(stored(m_store).isEmpty());

    ui.radioButton_MT->click();
    ui.pushButton_NewCreate->click();
    // An empty store starts at id 1, and the name is made of the type's short form and the id: MT
    // and 1 give MT1.
    const auto entries = stored(m_store);
    QCOMPARE(entries.keys(), QList<int>{1});
    QCOMPARE(QByteArray(entries.first().name), QByteArray("MT1"));
    QCOMPARE(ui.stackedWidget_Left->currentWidget(), ui.page_SeniorKesOperate);
    QCOMPARE(ui.stackedWidget_2->currentWidget(), ui.page_MT);
    QCOMPARE(ui.label_EventTotalNum->text(), QStringLiteral("1/40"));
    QCOMPARE(page->notice()->text(), QStringLiteral("Create senior keys successful"));
    QVERIFY(page->hasSelection());
    QCOMPARE(page->rows().value(1)->typeLabel()->text(), QStringLiteral("MT1"));

    // Closing after a creation tells the key page.
    QSignalSpy listChanged(DDataManager::instance(), &DDataManager::sigSeniorKeysListItemHaveChanged);
    // The spy was set after the creation, so its count of 1 is the signal sent on closing.
    ui.pushButton_Close->click();
    QCOMPARE(listChanged.count(), 1);
}

void TestDSeniorKeysPage::limitOfForty()
{
    // 39 entries leave room for exactly one more, so both the last creation allowed and the first
    // one refused are seen. 1 + id % 3 mixes the types: ids 1, 2 and 3 get types 2, 3 and 1.
    for (int id = 1; id <= 39; ++id)
        addEntry(m_store, 1 + id % 3, id);
    DSeniorKeysPage *page = open();
    QCOMPARE(page->form().label_EventTotalNum->text(), QStringLiteral("39/40"));
    page->form().pushButton_NewCreate->click();
    QCOMPARE(stored(m_store).size(), 40);
    QCOMPARE(page->form().label_EventTotalNum->text(), QStringLiteral("40/40"));
    // The entry just made is the one selected.
    QCOMPARE(page->currentRecord().id, 40);
    // At 40 a further click must leave the store as it is and say why.
    page->form().pushButton_NewCreate->click();
    QCOMPARE(stored(m_store).size(), 40);
    QCOMPARE(page->notice()->text(), QStringLiteral("The number of senior keys has reached the maximum"));
}

// Another writer (or a list read that failed) leaves the editor's list
// behind the store: the new id is still one the store does not hold.
void TestDSeniorKeysPage::createTakesTheIdFromTheStore()
{
    addEntry(m_store, seniorKey::kTypeDks, 1);
    addEntry(m_store, seniorKey::kTypeDks, 2);
    DSeniorKeysPage *page = open();
    addEntry(m_store, seniorKey::kTypeTgl, 7);
    page->form().radioButton_TGL->click();
    page->form().pushButton_NewCreate->click();
    // The page was opened over ids 1 and 2, and counting on from its own list would give 3. The
    // expected 8 is one above the 7 added later, so the gap from 3 to 6 is not filled.
    QCOMPARE(stored(m_store).keys(), QList<int>({1, 2, 7, 8}));
    QCOMPARE(page->currentRecord().id, 8);
    // 4/40 counts the entry added behind the page too: after the creation the list shows 1, 2, 7
    // and 8.
    QCOMPARE(page->form().label_EventTotalNum->text(), QStringLiteral("4/40"));
}

void TestDSeniorKeysPage::deletingKeepsOrMovesTheSelection()
{
    for (int id = 1; id <= 3; ++id)
        addEntry(m_store, seniorKey::kTypeDks, id);
    DSeniorKeysPage *page = open();
    QCOMPARE(page->currentRecord().id, 1);
    // No keyboard was handed to this page, so the delete goes through at once without a question.
    // Entry 2 is not the selected one, and the selection stays on 1.
    page->rows().value(2)->deleteButton()->click();
    QCOMPARE(stored(m_store).keys(), QList<int>({1, 3}));
    QCOMPARE(page->currentRecord().id, 1);
    QCOMPARE(page->notice()->text(), QStringLiteral("Delete senior keys successful"));
    // Now the selected entry goes, and the selection moves to 3, the one that is left.
    page->rows().value(1)->deleteButton()->click();
    QCOMPARE(page->currentRecord().id, 3);
    QCOMPARE(page->rows().keys(), QList<int>{3});
    // With the last entry gone the page goes back to its empty view.
    page->rows().value(3)->deleteButton()->click();
    QCOMPARE(page->form().stackedWidget_Left->currentWidget(), page->form().page_EmptyTipAll);
    QVERIFY(stored(m_store).isEmpty());
}

void TestDSeniorKeysPage::pickedKeysAreStored()
{
    addEntry(m_store, seniorKey::kTypeDks, 1);
    addEntry(m_store, seniorKey::kTypeTgl, 2);
    DSeniorKeysPage *page = open();
    const SeniorKeysPageForm &ui = page->form();

    // The button clicked becomes the target of the next pick: index 1 here is keys[1] in the
    // record.
    ui.toolButton_SeniorKey[1]->click();
    pick(page, 5);
    // The store keeps the code as decimal text, "5", while the button shows the name B.
    QCOMPARE(QByteArray(stored(m_store).value(1).keys[1]), QByteArray("5"));
    QCOMPARE(ui.toolButton_SeniorKey[1]->text(), QStringLiteral("B"));

    // In this mode picks add up in one button instead of replacing each other: first L_CTRL, then
    // A.
    ui.radioButton_CombinationKeys->click();
    ui.toolButton_SeniorKey[3]->click();
    pick(page, 224);
    QCOMPARE(ui.toolButton_SeniorKey[3]->text(), QStringLiteral("L_CTRL"));
    pick(page, 4);
    // The modifier stands before the comma as 1, not as its picker code 224, and A follows with
    // its code 4.
    QCOMPARE(QByteArray(stored(m_store).value(1).keys[3]), QByteArray("1,4"));
    QCOMPARE(ui.toolButton_SeniorKey[3]->text(), QStringLiteral("L_CTRL+A"));
    QCOMPARE(page->rows().value(1)->keyLabel(3)->text(), QStringLiteral("L_CTRL+A"));

    // A toggle key: picking sets it, a right click on its button clears it.
    ui.radioButton_SingleKey->click();
    // Single-key mode was set again first, so the next pick replaces and does not combine. The
    // toggle editor needs no click on its button before a pick.
    QTest::mouseClick(page->rows().value(2), Qt::LeftButton);
    QCOMPARE(ui.stackedWidget_2->currentWidget(), ui.page_TGL);
    pick(page, 4);
    // This value goes with keys[0]: 1 while a key is set and 0 once it is cleared, so both have to
    // change together.
    QCOMPARE(stored(m_store).value(2).values[seniorKey::kToggleKeySet], 1);
    // The right click below is sent to the page and not to the button. The Enter event is what
    // tells the page which button the pointer is over, and it is sent by hand because the test
    // does not move a real pointer there.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(ui.toolButton_TglKey, &enter);
    QTest::mouseClick(page, Qt::RightButton);
    QCOMPARE(QByteArray(stored(m_store).value(2).keys[0]), QByteArray());
    QCOMPARE(stored(m_store).value(2).values[seniorKey::kToggleKeySet], 0);
    QCOMPARE(ui.toolButton_TglKey->text(), QString());
    // A right click elsewhere clears nothing.
    pick(page, 5);
    QEvent leave(QEvent::Leave);
    // Without the Leave event the button would still count as the one under the pointer, and the
    // right click would clear the 5 just picked.
    QApplication::sendEvent(ui.toolButton_TglKey, &leave);
    QTest::mouseClick(page, Qt::RightButton);
    QCOMPARE(QByteArray(stored(m_store).value(2).keys[0]), QByteArray("5"));
}

// A key button takes a lone "&" for the mark of a shortcut letter: the
// key "7&" is drawn and named whole.
void TestDSeniorKeysPage::keyWithAmpersandIsShownWhole()
{
    addEntry(m_store, seniorKey::kTypeDks, 1);
    DSeniorKeysPage *page = open();
    const SeniorKeysPageForm &ui = page->form();
    ui.toolButton_SeniorKey[0]->click();
    pick(page, 36);
    QCOMPARE(QByteArray(stored(m_store).value(1).keys[0]), QByteArray("36"));
    // A Qt button draws an ampersand when its text holds two of them, so its text may differ from
    // the name. This check goes by what is drawn, while the accessible name and the row's label
    // must hold the single "&".
    QVERIFY(drawnUnlike(ui.toolButton_SeniorKey[0], QStringLiteral("7")));
    // The spoken number counts from 1, so index 0 is Key 1.
    QCOMPARE(ui.toolButton_SeniorKey[0]->accessibleName(), QStringLiteral("Key 1: 7&"));
    QCOMPARE(page->rows().value(1)->keyLabel(0)->text(), QStringLiteral("7&"));
}

void TestDSeniorKeysPage::holdDurationStoredOnRelease()
{
    addEntry(m_store, seniorKey::kTypeMt, 1);
    DSeniorKeysPage *page = open();
    MySlider *slider = page->form().horizontalSlider_HoldDuration;
    // One slider step is 10 ms: 50 shows 500ms. The label follows at once, but the store still
    // holds the 150 of the new entry.
    slider->setValue(50);
    QCOMPARE(page->form().label_HoldDuration->text(), QStringLiteral("500ms"));
    QCOMPARE(stored(m_store).value(1).values[seniorKey::kHoldTime], 150);
    // setValue() does not send sliderReleased, so the test sends it. Saving on release means one
    // write for a whole drag instead of one for each step.
    emit slider->sliderReleased();
    QCOMPARE(stored(m_store).value(1).values[seniorKey::kHoldTime], 500);
}

void TestDSeniorKeysPage::gridClickIsStored()
{
    addEntry(m_store, seniorKey::kTypeDks, 1);
    DSeniorKeysPage *page = open();
    DDksShowWidget *grid = page->grid();
    QVERIFY(grid);
    const DksGridModel &m = grid->model();
    // The position comes from the grid's own model, so the test holds when the layout changes.
    // Column 2 of row 1 is value 1 * 4 + 2 = 6 in the record.
    const QPoint node(m.nodeX(2), m.nodeY(1));
    QTest::mouseMove(grid, node);
    // A second move is sent straight to the grid, so that it has seen the pointer on the node
    // before the press, whatever the platform does with mouseMove.
    QMouseEvent move(QEvent::MouseMove, node, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, node);
    // Press and release on the same node store 1 there.
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, node);
    QCOMPARE(stored(m_store).value(1).values[1 * 4 + 2], 1);
    QCOMPARE(page->currentRecord().values[1 * 4 + 2], 1);
}

void TestDSeniorKeysPage::triggerPointPopup()
{
    addEntry(m_store, seniorKey::kTypeDks, 1);
    DSeniorKeysPage *page = open();
    // The label must be rich text, because the pop-up is opened by a link in it.
    QCOMPARE(page->form().label_Stroke[0]->textFormat(), Qt::RichText);
    emit page->form().label_Stroke[0]->linkActivated(QStringLiteral("Company|1.5mm|"));
    QPointer<DStrokeConfigView> view = page->strokeView();
    QVERIFY(view);
    // The slider counts tenths of a millimetre: 15 is 1.5mm and 23 is 2.3mm. The record holds the
    // same whole numbers.
    QCOMPARE(view->slider()->value(), 15);
    QCOMPARE(view->valueLabel()->text(), QStringLiteral("1.5mm"));
    view->slider()->setValue(23);
    QCOMPARE(view->valueLabel()->text(), QStringLiteral("2.3mm"));
    // Moving the slider changes the pop-up's label alone; the record is written on release.
    QCOMPARE(stored(m_store).value(1).values[16], 15);
    emit view->slider()->sliderReleased();
    const seniorKeyInfoStu record = stored(m_store).value(1);
    QCOMPARE(record.values[16], 23);
    // One pop-up sets two points: the first, values[16] with label_Stroke[0], and the last,
    // values[19] with label_Stroke[3]. The point of label_Stroke[1] keeps its 3.0mm.
    QCOMPARE(record.values[19], 23);
    QCOMPARE(page->currentRecord().values[16], 23);
    QVERIFY(page->form().label_Stroke[3]->text().contains(QStringLiteral("2.3mm")));
    QCOMPARE(page->form().label_Stroke[1]->text(), QStringLiteral("3.0mm"));
    // The overlay lies over the page while the pop-up is open, and must be hidden again when it
    // closes.
    QWidget *overlay = page->findChild<QWidget *>(QStringLiteral("widget"));
    QVERIFY(overlay && overlay->isVisible());
    view->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    // The pop-up is deleted later from the event loop, so the test waits for the pointer to become
    // null.
    QTRY_VERIFY(view.isNull());
    QVERIFY(!overlay->isVisible());
}

// The entry was deleted behind the editor's back: the change is told as a
// failure and the editor shows what the store holds.
void TestDSeniorKeysPage::changeTheStoreRefusesIsToldAndReloaded()
{
    addEntry(m_store, seniorKey::kTypeDks, 1);
    addEntry(m_store, seniorKey::kTypeDks, 2);
    DSeniorKeysPage *page = open();
    // Removes entry 1, which the page still shows as selected; the pick that follows then has no
    // entry to go to.
    QVERIFY(CDrovikXML_SeniorKey_DeleteInfoItem(local(m_store).constData(), 1, 1));
    pick(page, 4);
    QCOMPARE(page->notice()->text(),
             QStringLiteral("The change could not be saved; the advanced keys are shown as stored"));
    QCOMPARE(page->rows().keys(), QList<int>{2});
    QCOMPARE(page->currentRecord().id, 2);
    QCOMPARE(page->form().label_EventTotalNum->text(), QStringLiteral("1/40"));
    // Entry 2 has taken over the selection. The refused key must not end up in it.
    QCOMPARE(QByteArray(stored(m_store).value(2).keys[0]), QByteArray());

    // The trigger-point pop-up's store is checked the same way.
    emit page->form().label_Stroke[0]->linkActivated(QString());
    QPointer<DStrokeConfigView> view = page->strokeView();
    // The entry is deleted after the pop-up was opened for it, so the release of the slider is the
    // first moment at which the page can find out.
    QVERIFY(CDrovikXML_SeniorKey_DeleteInfoItem(local(m_store).constData(), 1, 2));
    view->slider()->setValue(20);
    emit view->slider()->sliderReleased();
    QCOMPARE(page->form().stackedWidget_Left->currentWidget(), page->form().page_EmptyTipAll);
    QCOMPARE(page->notice()->text(),
             QStringLiteral("The change could not be saved; the advanced keys are shown as stored"));
}

void TestDSeniorKeysPage::deletingABoundEntryWarns()
{
    const QString profile = m_dir->filePath(QStringLiteral("appProfile_Default.xml"));
    QCOMPARE(CDrovikXML_CreateXMLFile(local(profile).constData()), 0);
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(local(profile).constData(), "1", "Profile 1", 0), 0);
    // This gives the profile one key that uses an advanced key. As the deletions below show, entry
    // 2 is then in use and entry 1 is free.
    QCOMPARE(CDrovikXML_ReplaceProFileMacroWithKeyInfoItem(local(profile).constData(), "1", "4", "A", "40", "1", "1",
                                                           "2"),
             0);
    // The typed null selects the constructor that takes a MainHidInterFace pointer and gives a
    // keyboard without a transport; its store files are all this test needs.
    KeyboardController keyboard(static_cast<MainHidInterFace *>(nullptr));
    QVERIFY(keyboard.storeFiles()->setPath(KeyboardStoreFiles::Profile, profile));
    addEntry(m_store, seniorKey::kTypeDks, 1);
    addEntry(m_store, seniorKey::kTypeMt, 2);
    DSeniorKeysPage *page = open();
    page->setKeyboard(&keyboard);

    page->rows().value(1)->deleteButton()->click(); // no key uses it
    QCOMPARE(stored(m_store).keys(), QList<int>{2});

    // The question does not block: click() returns while the box is open, and nothing is deleted
    // until it is answered.
    page->rows().value(2)->deleteButton()->click();
    QMessageBox *question = page->findChild<QMessageBox *>(QStringLiteral("seniorKeyDeleteQuestion"));
    QVERIFY(question);
    QVERIFY(question->text().contains(QStringLiteral("MT2")));
    QCOMPARE(stored(m_store).keys(), QList<int>{2});
    question->button(QMessageBox::Cancel)->click();
    QCOMPARE(stored(m_store).keys(), QList<int>{2});
    // The box goes away later, not within the click. Without this wait the next search by object
    // name could find the old box again.
    QTRY_VERIFY(!page->findChild<QMessageBox *>(QStringLiteral("seniorKeyDeleteQuestion")));

    page->rows().value(2)->deleteButton()->click();
    question = page->findChild<QMessageBox *>(QStringLiteral("seniorKeyDeleteQuestion"));
    QVERIFY(question && question->isVisible());
    // Yes deletes at once, so the store can be read straight after the click.
    question->button(QMessageBox::Yes)->click();
    QVERIFY(stored(m_store).isEmpty());
}

void TestDSeniorKeysPage::helpPopups()
{
    DSeniorKeysPage *page = open();
    // The pop-up is a window of its own, so it is looked for among the top-level widgets. The cast
    // on the last line gives both returns the same type, which the lambda needs to deduce its
    // result.
    const auto shownPopup = [] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *popup = qobject_cast<ArrowWidget *>(w); popup && popup->isVisible())
                return popup;
        }
        return static_cast<ArrowWidget *>(nullptr);
    };
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(page->form().toolButton_ExplainInfo02, &enter);
    QPointer<ArrowWidget> popup = shownPopup();
    QVERIFY(popup);
    // The arrow position depends on the button: 193 here and 353 for the other one below.
    QCOMPARE(popup->arrowPos(), 193);
    auto *text = popup->findChild<DSeniorKeysRecordExplainDia *>()->typeExplain();
    QVERIFY(text->text().startsWith(QStringLiteral("DKS:\nThe key can achieve four functions")));
    QVERIFY(text->text().contains(QStringLiteral("\nMT:\nThe key have two functions")));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(page->form().toolButton_ExplainInfo02, &leave);
    QTRY_VERIFY(popup.isNull());
    // One pop-up at a time.
    QApplication::sendEvent(page->form().toolButton_ExplainInfo, &enter);
    // The second Enter comes while the first pop-up is still up. It must not leave two on the
    // screen.
    QApplication::sendEvent(page->form().toolButton_ExplainInfo, &enter);
    int shown = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        shown += qobject_cast<ArrowWidget *>(w) && w->isVisible() ? 1 : 0;
    QCOMPARE(shown, 1);
    QCOMPARE(shownPopup()->arrowPos(), 353);

    // The explanation is built here without the arrow window around it, with the number that
    // selects the Snap Tap modes.
    DSeniorKeysRecordExplainDia modes(6);
    QVERIFY(modes.snapTapExplain()->text().startsWith(QStringLiteral("\nModel0:\nWhen both KEY1 and KEY2")));
    QVERIFY(modes.snapTapExplain()->text().contains(QStringLiteral("\nModel3:\n")));
}

void TestDSeniorKeysPage::everyCloseSendsTheCloseSignal_data()
{
    // The number picks the branch in the test: 0 and 1 are asked for by value, and 2 falls to the
    // last else.
    QTest::addColumn<int>("how");
    QTest::newRow("close button") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("window manager") << 2;
}

void TestDSeniorKeysPage::everyCloseSendsTheCloseSignal()
{
    QFETCH(int, how);
    addEntry(m_store, seniorKey::kTypeDks, 1);
    QPointer<DSeniorKeysPage> page = open();
    // The trigger-point pop-up is left open on purpose, to see that it goes away with the page.
    emit page->form().label_Stroke[0]->linkActivated(QString());
    QPointer<DStrokeConfigView> view = page->strokeView();
    QSignalSpy closed(page.data(), &DSeniorKeysPage::sigSeniorKeysPageClose);
    QSignalSpy listChanged(DDataManager::instance(), &DDataManager::sigSeniorKeysListItemHaveChanged);
    if (how == 0)
        page->form().pushButton_Close->click();
    else if (how == 1)
        QTest::keyClick(page.data(), Qt::Key_Escape);
    else
        page->close();
    // Exactly one signal: a way of closing that passes through another must not send it twice.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(listChanged.count(), 0); // nothing created or deleted
    QTRY_VERIFY(page.isNull());
    // No waiting here: once the page is gone the pop-up must be gone as well.
    QVERIFY(view.isNull());
}

// The .moc file included next holds the meta-object code of the test class, which has to be
// compiled with this file because the class is declared in it.
TAVRIN_TEST_MAIN(TestDSeniorKeysPage)
#include "tst_dseniorkeyspage.moc"
