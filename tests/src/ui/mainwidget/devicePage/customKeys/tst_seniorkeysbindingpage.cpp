// The advanced-key binding page of the key page against real stores: the
// list by id, what it preselects, OK within the 40-key limit (the key's own
// binding not counted), nothing stored without an advanced key, and the
// open list readable in every theme.

#include "KeyPageTestSupport.h"

#include "advancedKeys/seniorKeyRecord.h"
#include "ui/mainwidget/devicePage/customKeys/DSeniorKeysBindingPage.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>

using namespace keypagetest;

// Runs the binding page against store files created anew for each test. The data manager is the
// shared link: init hands it the advanced-key file, choose sets the selected key in it, and the
// page is then told to load that key. Tests add their entries and bindings before the page loads a
// key, then drive the list and the OK button. Results are read from the stored binding and from
// the page's signals, and the last test judges rendered pixels instead.
class TestSeniorKeysBindingPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listAndPreselection();
    void okWithinTheLimit();
    void nothingToBind();
    void openListReadableInEveryTheme_data();
    void openListReadableInEveryTheme();

private:
    void addEntry(int type, int id);
    void choose(DSeniorKeysBindingPage &page, int key);

    Stores *m_stores = nullptr;
    QTemporaryDir *m_dir = nullptr;
    QString m_seniorKeys;
};

// Qt Test calls this before every test function and every data row, so entries and bindings never
// carry over. The file has to exist before the parent node is written into it, and both calls
// report success as 0.
void TestSeniorKeysBindingPage::init()
{
    m_stores = new Stores;
    m_stores->open();
    m_dir = new QTemporaryDir;
    m_seniorKeys = m_dir->filePath(QStringLiteral("SeniorKeyConfig.xml"));
    QCOMPARE(CDrovikXML_SeniorKey_CreateXMLFile(local(m_seniorKeys).constData()), 0);
    QCOMPARE(CDrovikXML_SeniorKey_CreateProFileXmlParentNode(local(m_seniorKeys).constData()), 0);
    dataManager()->setSeniorKeyXmlPath(m_seniorKeys);
}

void TestSeniorKeysBindingPage::cleanup()
{
    delete m_stores;
    delete m_dir;
}

// A failed QVERIFY returns from this helper only; the calling test is marked as failed but runs
// on.
void TestSeniorKeysBindingPage::addEntry(int type, int id)
{
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(local(m_seniorKeys).constData(), type, seniorKey::makeNew(type, id)));
}

// The selected key has to be set first, because loadCurrentKeyBinding takes no key argument.
void TestSeniorKeysBindingPage::choose(DSeniorKeysBindingPage &page, int key)
{
    dataManager()->setSelectedKey(key, QStringLiteral("K"));
    page.loadCurrentKeyBinding();
}

void TestSeniorKeysBindingPage::listAndPreselection()
{
    // The ids go in as 5, 2, 9 and are expected as 2, 5, 9, so a list in order of insertion would
    // fail.
    addEntry(seniorKey::kTypeTgl, 5);
    addEntry(seniorKey::kTypeDks, 2);
    addEntry(seniorKey::kTypeMt, 9);
    QVERIFY(m_stores->bind(20, 40, "9"));
    // Id 7 is not among the entries, so the page must fall back to the first one, id 2.
    QVERIFY(m_stores->bind(21, 40, "7"));  // deleted since
    // Only the type tells this binding apart: it is 6, not 40, so entry 5 must not be preselected
    // although the value matches its id.
    QVERIFY(m_stores->bind(22, 6, "5"));   // a text that happens to read 5
    DSeniorKeysBindingPage page;
    m_stores->handTo(page);
    choose(page, 4);
    QComboBox *list = page.seniorKeyList();
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->itemText(0), QStringLiteral("DKS2"));
    QCOMPARE(list->itemText(2), QStringLiteral("MT9"));
    QCOMPARE(page.chosenId(), 2);
    choose(page, 20);
    QCOMPARE(list->currentText(), QStringLiteral("MT9"));
    QCOMPARE(page.chosenId(), 9);
    choose(page, 21);
    QCOMPARE(page.chosenId(), 2);
    choose(page, 22);
    QCOMPARE(page.chosenId(), 2);

    // Choosing stores nothing; OK does.
    choose(page, 4);
    // Emitting activated stands in for a user's pick without moving the combo box itself. Row 1 is
    // id 5, which is why OK then stores a binding that begins with 40:5.
    emit list->activated(1);
    QCOMPARE(m_stores->binding(4), QString());
    QSignalSpy saved(&page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    page.okButton()->click();
    QCOMPARE(m_stores->binding(4), QStringLiteral("40:5:1:1"));
    QCOMPARE(saved.count(), 1);
}

void TestSeniorKeysBindingPage::okWithinTheLimit()
{
    addEntry(seniorKey::kTypeDks, 1);
    addEntry(seniorKey::kTypeMt, 2);
    // Fills keys 4 to 43, exactly 40 of them, all with id 1. Key 10 is therefore inside the full
    // set and key 60 outside it.
    for (int key = 4; key < 4 + 40; ++key)
        QVERIFY(m_stores->bind(key, 40, "1"));
    DSeniorKeysBindingPage page;
    m_stores->handTo(page);
    QSignalSpy updates(&page, &DKeyFunctionPage::sigShoudUpdateKeyboard);
    // One of the 40 moves to another advanced key.
    choose(page, 10);
    // Row 1 is id 2. With 40 keys already bound, this change can only pass if key 10's present
    // binding is left out of the count.
    emit page.seniorKeyList()->activated(1);
    page.okButton()->click();
    QCOMPARE(m_stores->binding(10), QStringLiteral("40:2:1:1"));
    QCOMPARE(updates.last().first().toInt(), 10);
    // A 41st key is refused.
    choose(page, 60);
    page.okButton()->click();
    QCOMPARE(m_stores->binding(60), QString());
    // The same signal carries the key number after a save and this code after a refusal, so a
    // receiver has to tell the two apart by value.
    QCOMPARE(updates.last().first().toInt(), keyBindingSave::kLimitReachedCode);
}

// With no entries, OK must stay silent: the update signal is sent neither with a key nor with the
// limit code.
void TestSeniorKeysBindingPage::nothingToBind()
{
    DSeniorKeysBindingPage page;
    m_stores->handTo(page);
    choose(page, 4);
    QCOMPARE(page.seniorKeyList()->count(), 0);
    QSignalSpy updates(&page, &DKeyFunctionPage::sigShoudUpdateKeyboard);
    page.okButton()->click();
    QCOMPARE(updates.count(), 0);
    QCOMPARE(m_stores->binding(4), QString());
}

void TestSeniorKeysBindingPage::openListReadableInEveryTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("Dark") << 0;
    QTest::newRow("Light") << 1;
    QTest::newRow("Blue") << 2;
    QTest::newRow("Pink") << 3;
    QTest::newRow("Other") << 4;
}

// The open list as the user reads it: the entry under the pointer (the
// highlighted one) and the others, each against what it is drawn on.
void TestSeniorKeysBindingPage::openListReadableInEveryTheme()
{
    QFETCH(int, theme);
    addEntry(seniorKey::kTypeTgl, 5);
    addEntry(seniorKey::kTypeDks, 2);
    addEntry(seniorKey::kTypeMt, 9);
    dataManager()->setThemeIndex(theme);
    // The theme sits in the shared data manager, and a failing check returns early. The guard puts
    // index 0 back on every way out, so later tests don't inherit this row's theme.
    const auto darkAgain = qScopeGuard([] { dataManager()->setThemeIndex(0); });
    DSeniorKeysBindingPage page;
    m_stores->handTo(page);
    page.updateThemeStyle();
    choose(page, 4);
    page.resize(400, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QComboBox *list = page.seniorKeyList();
    QCOMPARE(list->count(), 3);
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex highlighted = view->model()->index(1, 0);
    // Making row 1 current stands in for the pointer resting on it. The check that follows
    // confirms the row is selected, since otherwise the loop would measure three plain entries and
    // miss the highlighted colours.
    view->setCurrentIndex(highlighted);
    QVERIFY(view->selectionModel()->isSelected(highlighted));
    for (int row = 0; row < 3; ++row) {
        const QRect entry = view->visualRect(view->model()->index(row, 0));
        // An entry partly scrolled out of the viewport would give an incomplete picture, so each
        // one must lie wholly inside before it is grabbed.
        QVERIFY(view->viewport()->rect().contains(entry));
        const double contrast = TavrinTest::renderedTextContrast(view->viewport()->grab(entry).toImage());
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("entry %1%2: contrast %3")
                                                 .arg(row)
                                                 .arg(row == 1 ? QStringLiteral(" (highlighted)") : QString())
                                                 .arg(contrast)));
    }
    list->hidePopup();
}

TAVRIN_TEST_MAIN(TestSeniorKeysBindingPage)
#include "tst_seniorkeysbindingpage.moc"
