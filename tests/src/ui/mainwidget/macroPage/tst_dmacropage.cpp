// The macro editor against a macro library in a temporary folder: the
// library's index and name rules, event editing that keeps the rows and the
// store in step, the limits, export and import, and a recording fed with
// hook events.

#include "MacroPageTestSupport.h"

#include "../ControlPlacement.h"

#include "QtLinguist.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/keyboardOperation.h"

#include "xml/XmlStoreCache.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace macropagetest;

namespace {

// Opens a FIFO for writing, and so lets a reader waiting in open() go on,
// when stop() has not come within the limit.
class FifoWriter
{
public:
    FifoWriter(const QString &path, int limitMs)
        : m_thread([this, native = QFile::encodeName(path), limitMs] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (m_wake.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return m_stopped; }))
                  return;
              m_wrote = true;
              // Only a waiting reader lets the open succeed.
              while (!m_stopped) {
                  const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      ::close(fd);
                      break;
                  }
                  m_wake.wait_for(lock, std::chrono::milliseconds(50));
              }
          })
    {
    }
    ~FifoWriter() { stop(); }

    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    bool hadToWrite() const { return m_wrote; }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;
    bool m_wrote = false;
    std::thread m_thread;
};

} // namespace

class TestDMacroPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emptyLibrary();
    void addTakesTheLowestFreeIndex_data();
    void addTakesTheLowestFreeIndex();
    void fullLibraryRefusesAdd();
    void deleteMacros();
    void renameIsKeptByLaterEdits();
    void rowMenu();
    void insertMoveAndDeleteKeepRowsAndStoreInStep();
    void insertRefusedAtTheLimit();
    void modify();
    void exportNamesAndOverwrite();
    void exportReplacesALinkAtItsNameAndLeavesItsTarget_data();
    void exportReplacesALinkAtItsNameAndLeavesItsTarget();
    void longNonLatinNameExportsAndImportsBack();
    void importCreatesOnlyValidMacros();
    void importIntoFullLibrary();
    void importOfASpecialFileIsRefusedAtOnce_data();
    void importOfASpecialFileIsRefusedAtOnce();
    void importStopsWithAWholeMacroOrNone_data();
    void importStopsWithAWholeMacroOrNone();
    void recordingFromHookEvents();
    void escapeDuringRecordingDoesNotClose();
    void escapeTypedDuringARecordingEndsIt();
    void clearAsksFirst_data();
    void clearAsksFirst();
    void propertyPanelShowsOnlyTheShownMacrosEvent_data();
    void propertyPanelShowsOnlyTheShownMacrosEvent();
    void rowsFromTheKeyboard();
    void recordButtonShowsTheFocusRing_data();
    void recordButtonShowsTheFocusRing();
    void everyControlHasItsRoom_data();
    void everyControlHasItsRoom();

private:
    DMacroPage *open();
    // Macro 1 "One": A pressed and let go 30 ms later; macro 2 "Two": B
    // (250 ms), then C (10 ms before, 40 ms held).
    void addOneAndTwo();
    void press(QLineEdit *field, int evdevCode);
    DCatchKeyAndMouseItem *row(int mark, const char *direction);
    void click(const char *button);
    // An exported macro of that name in folder; its path.
    QString macroFile(const QTemporaryDir &folder, const QString &name, const macroEventList &events);

    std::unique_ptr<Library> m_library;
    QPointer<DMacroPage> m_page;
    QStringList m_folders;
    QString m_openFile;
    bool m_replace = false;
    int m_questions = 0;
};

void TestDMacroPage::initTestCase()
{
    dataManager();
    setKeyMaps();
}

void TestDMacroPage::init()
{
    m_library = std::make_unique<Library>();
    m_folders.clear();
    m_openFile.clear();
    m_replace = false;
    m_questions = 0;
}

void TestDMacroPage::cleanup()
{
    if (m_page)
        delete m_page;
}

DMacroPage *TestDMacroPage::open()
{
    m_page = new DMacroPage(dataManager());
    m_page->setMacroXmlPath(m_library->path().constData());
    DMacroPageServices services;
    services.chooseFolder = [this](QWidget *, const QString &, const QString &) {
        return m_folders.isEmpty() ? QString() : m_folders.takeFirst();
    };
    services.chooseOpenFile = [this](QWidget *, const QString &, const QString &, const QString &) { return m_openFile; };
    services.askYesNo = [this](QWidget *, const QString &, const QString &) {
        ++m_questions;
        return m_replace;
    };
    m_page->setServices(services);
    m_page->show();
    [&] { QTRY_VERIFY(m_page->listLoaded()); }();
    return m_page;
}

void TestDMacroPage::addOneAndTwo()
{
    m_library->add(1, "One", keyPair(1, 4, "A", 0, 30));
    macroEventList two = keyPair(1, 5, "B", 0, 250);
    const macroEventList c = keyPair(2, 6, "C", 10, 40);
    two.insert(two.end(), c.begin(), c.end());
    m_library->add(2, "Two", two);
}

void TestDMacroPage::press(QLineEdit *field, int evdevCode)
{
    QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, quint32(evdevCode + 8), 0, 0);
    QApplication::sendEvent(field, &event);
}

DCatchKeyAndMouseItem *TestDMacroPage::row(int mark, const char *direction)
{
    for (DCatchKeyAndMouseItem *item : m_page->eventRows()) {
        if (item->getMarkNum() == QString::number(mark) && item->getOperateExplain() == QLatin1String(direction))
            return item;
    }
    return nullptr;
}

void TestDMacroPage::click(const char *button)
{
    QPushButton *b = child<QPushButton>(m_page, button);
    QVERIFY(b);
    b->click();
}

QString TestDMacroPage::macroFile(const QTemporaryDir &folder, const QString &name, const macroEventList &events)
{
    QFile file(folder.filePath(name + QStringLiteral(".xml")));
    if (!file.open(QIODevice::WriteOnly) || file.write(macroRules::writeMacroFile(1, name, events)) < 0)
        qWarning() << "the macro file cannot be written";
    return file.fileName();
}

void TestDMacroPage::emptyLibrary()
{
    open();
    QVERIFY(m_page->macroItems().isEmpty());
    QCOMPARE(child<QStackedWidget>(m_page, "stackedWidget_2")->currentWidget()->objectName(),
             QStringLiteral("page_isEmpty"));
    QCOMPARE(child<QLabel>(m_page, "label_TotalTime")->text(), QStringLiteral("0 MS"));
    click("pushButton_ClearMacroLst");
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Please select a macro first"));
    click("pushButton_Add");
    QCOMPARE(m_library->indexes(), QList<int>{1});
    QCOMPARE(m_library->name(1), QStringLiteral("Macro1"));
    QCOMPARE(m_page->currentMacroIndex(), QStringLiteral("1"));
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Add macro successful"));
}

void TestDMacroPage::addTakesTheLowestFreeIndex_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("gap") << QList<int>{1, 3} << QList<int>{1, 2, 3};
    QTest::newRow("first free") << QList<int>{2, 3} << QList<int>{1, 2, 3};
    QTest::newRow("at the end") << QList<int>{1, 2} << QList<int>{1, 2, 3};
}

void TestDMacroPage::addTakesTheLowestFreeIndex()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    for (int i : before)
        m_library->add(i, QStringLiteral("M%1").arg(i));
    open();
    click("pushButton_Add");
    QCOMPARE(m_library->indexes(), after);
    // The new macro is selected: a recording that follows goes into it.
    QList<int> added = after;
    for (int i : before)
        added.removeOne(i);
    QCOMPARE(added.size(), 1);
    QCOMPARE(m_page->currentMacroIndex(), QString::number(added.first()));
    QCOMPARE(m_page->currentMacroName(), QStringLiteral("Macro%1").arg(added.first()));
    QCOMPARE(m_page->macroItems().size(), after.size());
}

void TestDMacroPage::fullLibraryRefusesAdd()
{
    for (int i = 1; i <= 20; ++i)
        m_library->add(i, QStringLiteral("M%1").arg(i));
    open();
    click("pushButton_Add");
    QCOMPARE(m_page->lastNotice(), QStringLiteral("The number of macro has reached the maximum"));
    QCOMPARE(m_library->indexes().size(), 20);
}

void TestDMacroPage::deleteMacros()
{
    m_library->add(1, "One", keyPair(1, 4, "A"));
    m_library->add(2, "Two", keyPair(1, 5, "B"));
    open();
    QSignalSpy changed(m_page, &DMacroPage::sigMacroListHaveChanged);
    QSignalSpy deleted(m_page, &DMacroPage::sigMacroDeleted);
    // Deleting a macro that is not selected keeps the selection.
    emit m_page->macroItems().at(1)->sigDeleteMacro("2", "Two");
    QCOMPARE(m_library->indexes(), QList<int>{1});
    QCOMPARE(m_page->currentMacroIndex(), QStringLiteral("1"));
    QCOMPARE(rows(*m_page), QStringLiteral("1v@0:4 1^@30:4"));
    QCOMPARE(deleted.takeFirst().at(0).toString(), QStringLiteral("2"));
    // Deleting the last one empties the event column and says so.
    emit m_page->macroItems().at(0)->sigDeleteMacro("1", "One");
    QVERIFY(m_library->indexes().isEmpty());
    QCOMPARE(rows(*m_page), QString());
    QCOMPARE(child<QLabel>(m_page, "label_TotalTime")->text(), QStringLiteral("0 MS"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0), (QVariantList{QString(), QString()}));
    QCOMPARE(deleted.size(), 1);
}

void TestDMacroPage::renameIsKeptByLaterEdits()
{
    m_library->add(1, "Old", keyPair(1, 4, "A"));
    open();
    DMacroListItem *item = m_page->macroItems().first();
    QTest::mouseDClick(item, Qt::LeftButton);
    auto *edit = child<QLineEdit>(item, "lineEdit_MacroName");
    edit->setText(QStringLiteral("New name"));
    child<QPushButton>(item, "pushButton_Save")->click();
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Modify macro name successful"));
    QCOMPARE(m_library->name(1), QStringLiteral("New name"));

    QSignalSpy changed(m_page, &DMacroPage::sigMacroListHaveChanged);
    emit row(1, "down")->sigKeyOrMouseEventClick("0", "key", "4", "A", "down");
    click("pushButton_ModifyMacro");
    m_replace = true; // Yes to the question of Clear
    click("pushButton_ClearMacroLst");
    QCOMPARE(m_questions, 1);
    QCOMPARE(m_library->name(1), QStringLiteral("New name"));
    QCOMPARE(m_library->events(1), QString());
    QCOMPARE(changed.last().at(1).toString(), QStringLiteral("New name"));
}

void TestDMacroPage::rowMenu()
{
    m_library->add(1, "One");
    m_library->add(2, "Two");
    open();
    DMacroListItem *item = m_page->macroItems().at(1);
    auto releaseOn = [&](const char *label) {
        child<QPushButton>(item, "pushButton_MacroOperate")->click();
        QVERIFY(item->menuPopup());
        QLabel *entry = child<QLabel>(item->menuPopup(), label);
        QVERIFY(entry);
        QTest::mouseRelease(entry, Qt::LeftButton);
        QVERIFY(!item->menuPopup() || !item->menuPopup()->isVisible());
    };
    // "Modify Name" opens the rename field; an empty or taken name is
    // refused and the store keeps the name.
    releaseOn("label_ModifyNanme");
    auto *edit = child<QLineEdit>(item, "lineEdit_MacroName");
    QCOMPARE(edit->text(), QStringLiteral("Two"));
    edit->clear();
    child<QPushButton>(item, "pushButton_Save")->click();
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Macro name can't be empty"));
    edit->setText(QStringLiteral("One"));
    child<QPushButton>(item, "pushButton_Save")->click();
    QCOMPARE(m_page->lastNotice(), QStringLiteral("The macro name is already exist"));
    QCOMPARE(m_library->name(2), QStringLiteral("Two"));
    child<QPushButton>(item, "pushButton_Cancel")->click();
    // "Export" asks for a folder; "Delete" deletes.
    releaseOn("label_Export");
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Please select save directory first"));
    releaseOn("label_Delete");
    QCOMPARE(m_library->indexes(), QList<int>{1});
    QCOMPARE(m_page->macroItems().size(), 1);
}

void TestDMacroPage::insertMoveAndDeleteKeepRowsAndStoreInStep()
{
    macroEventList events = keyPair(1, 4, "A", 0, 10);
    const macroEventList b = keyPair(2, 5, "B", 20, 40);
    events.insert(events.end(), b.begin(), b.end());
    m_library->add(1, "Edit", events);
    open();
    QCOMPARE(rows(*m_page), QStringLiteral("1v@0:4 1^@10:4 2v@20:5 2^@40:5"));
    QCOMPARE(child<QLabel>(m_page, "label_TotalTime")->text(), QStringLiteral("70 MS"));

    click("pushButton_InsertMacro");
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Please select a specific location first"));
    emit row(2, "down")->sigKeyOrMouseEventClick("20", "key", "5", "B", "down");
    click("pushButton_InsertMacro");
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Please enter a key"));
    press(child<QLineEdit>(m_page, "lineEdit_EnterKey"), 46); // C
    QCOMPARE(child<QLineEdit>(m_page, "lineEdit_EnterKey")->text(), QStringLiteral("C"));
    QSignalSpy changed(m_page, &DMacroPage::sigMacroListHaveChanged);
    click("pushButton_InsertMacro");
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Insert successful"));
    QCOMPARE(m_library->events(1), QStringLiteral("1v@0:4 1^@10:4 2v@20:5 3v@0:6 3^@0:6 2^@40:5"));
    QCOMPARE(rows(*m_page), m_library->events(1));
    QCOMPARE(changed.size(), 1);

    // The new press is the chosen event: a move acts on it, in both.
    click("pushButton_MoveUp");
    QCOMPARE(m_library->events(1), QStringLiteral("1v@0:4 1^@10:4 3v@0:6 2v@20:5 3^@0:6 2^@40:5"));
    QCOMPARE(rows(*m_page), m_library->events(1));
    // Not past its own release.
    click("pushButton_MoveDown");
    click("pushButton_MoveDown");
    QCOMPARE(m_library->events(1), QStringLiteral("1v@0:4 1^@10:4 2v@20:5 3v@0:6 3^@0:6 2^@40:5"));
    QCOMPARE(rows(*m_page), m_library->events(1));

    // Inserting before the first event.
    child<QRadioButton>(m_page, "radioButton_InsertBefore")->click();
    child<QRadioButton>(m_page, "radioButton_Mouse")->click();
    child<QRadioButton>(m_page, "radioButton_MouseRight")->click();
    emit row(1, "down")->sigKeyOrMouseEventClick("0", "key", "4", "A", "down");
    click("pushButton_InsertMacro");
    QCOMPARE(m_library->events(1), QStringLiteral("4v@0:516 4^@0:517 1v@0:4 1^@10:4 2v@20:5 3v@0:6 3^@0:6 2^@40:5"));
    QCOMPARE(rows(*m_page), m_library->events(1));

    // Deleting one of a pair takes both, in one go, and lowers the total.
    emit row(2, "up")->sigDeleteKeyAndMouseEvent();
    QCOMPARE(m_library->events(1), QStringLiteral("4v@0:516 4^@0:517 1v@0:4 1^@10:4 3v@0:6 3^@0:6"));
    QCOMPARE(rows(*m_page), m_library->events(1));
    QCOMPARE(child<QLabel>(m_page, "label_TotalTime")->text(), QStringLiteral("10 MS"));
}

void TestDMacroPage::insertRefusedAtTheLimit()
{
    macroEventList events;
    for (int mark = 1; mark <= 19; ++mark) {
        const macroEventList pair = keyPair(mark, 4, "A");
        events.insert(events.end(), pair.begin(), pair.end());
    }
    events.push_back(storeRecords::macroEvent(20, 0, "key", 5, "B", "down"));
    m_library->add(1, "Full", events); // 39 events, 20 presses
    open();
    const QString before = m_library->events(1);
    emit row(1, "down")->sigKeyOrMouseEventClick("0", "key", "4", "A", "down");
    press(child<QLineEdit>(m_page, "lineEdit_EnterKey"), 46);
    click("pushButton_InsertMacro");
    QVERIFY2(m_page->lastNotice().startsWith(QStringLiteral("The record of events has reached the limit")),
             qPrintable(m_page->lastNotice()));
    QCOMPARE(m_library->events(1), before);
    QCOMPARE(m_page->eventRows().size(), 39);
}

void TestDMacroPage::modify()
{
    macroEventList events = keyPair(1, 4, "A", 0, 10);
    events.push_back(storeRecords::macroEvent(2, 5, "mouse", 513, "Left Click", "down"));
    events.push_back(storeRecords::macroEvent(2, 6, "mouse", 514, "Left Click", "up"));
    m_library->add(1, "Mod", events);
    open();
    auto *delay = child<QLineEdit>(m_page, "lineEdit_DelayNum");

    // A delay the field cannot hold is refused, nothing stored.
    emit row(1, "up")->sigKeyOrMouseEventClick("10", "key", "4", "A", "up");
    QCOMPARE(child<QLineEdit>(m_page, "lineEdit_PressKey")->text(), QStringLiteral("A"));
    QVERIFY(row(1, "down")); // its partner stays
    delay->setText(QStringLiteral("70000"));
    click("pushButton_ModifyMacro");
    QVERIFY(m_page->lastNotice().contains(QStringLiteral("65535")));
    QCOMPARE(m_library->events(1), QStringLiteral("1v@0:4 1^@10:4 2v@5:513 2^@6:514"));

    // A new key for the release changes the press too; the delay only the
    // release.
    delay->setText(QStringLiteral("250"));
    press(child<QLineEdit>(m_page, "lineEdit_PressKey"), 48); // B
    click("pushButton_ModifyMacro");
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Modify successful"));
    QCOMPARE(m_library->events(1), QStringLiteral("1v@0:5 1^@250:5 2v@5:513 2^@6:514"));
    QCOMPARE(rows(*m_page), m_library->events(1));

    // Left click to right click: 516 for the press, 517 for its release.
    emit row(2, "down")->sigKeyOrMouseEventClick("5", "mouse", "513", "Left Click", "down");
    QVERIFY(child<QRadioButton>(m_page, "radioButton_1left")->isChecked());
    child<QRadioButton>(m_page, "radioButton_3right")->click();
    click("pushButton_ModifyMacro");
    QCOMPARE(m_library->events(1), QStringLiteral("1v@0:5 1^@250:5 2v@5:516 2^@6:517"));
    QCOMPARE(rows(*m_page), m_library->events(1));
}

void TestDMacroPage::exportNamesAndOverwrite()
{
    m_library->add(1, "../../evil", keyPair(1, 4, "A"));
    open();
    QTemporaryDir target;
    m_folders << target.path();
    emit m_page->macroItems().first()->sigExportMacroChildList("1", "../../evil");
    const QString written = target.filePath(QStringLiteral("_.._evil.xml"));
    QVERIFY(QFileInfo::exists(written));
    QCOMPARE(QDir(target.path()).entryList(QDir::Files), QStringList{QStringLiteral("_.._evil.xml")});
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Export macro successful"));

    // Again into the same folder: a question; "no" keeps the file.
    QFile file(written);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();
    m_folders << target.path();
    emit m_page->macroItems().first()->sigExportMacroChildList("1", "../../evil");
    QCOMPARE(m_questions, 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("mine"));
    file.close();

    // Cancelled folder dialog.
    emit m_page->macroItems().first()->sigExportMacroChildList("1", "../../evil");
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Please select save directory first"));

    // A folder that cannot be written.
    m_folders << target.filePath(QStringLiteral("missing/deeper"));
    emit m_page->macroItems().first()->sigExportMacroChildList("1", "../../evil");
    QVERIFY2(m_page->lastNotice().startsWith(QStringLiteral("Export failed")), qPrintable(m_page->lastNotice()));
}

void TestDMacroPage::exportReplacesALinkAtItsNameAndLeavesItsTarget_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("a link to a file") << true;
    QTest::newRow("a link to nothing") << false;
}

// A link planted under the export's file name: the user is asked as for a
// file, and a yes puts the macro file in the link's place; what the link
// points to is left as it was (a missing target is not made).
void TestDMacroPage::exportReplacesALinkAtItsNameAndLeavesItsTarget()
{
    QFETCH(bool, targetExists);
    m_library->add(1, "Tap", keyPair(1, 4, "A"));
    open();
    QTemporaryDir target, elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim.txt"));
    const QByteArray own = targetExists ? QByteArray("the user's own file") : QByteArray();
    QVERIFY(TavrinTest::setLinkTarget(victim, own));
    const QString written = target.filePath(QStringLiteral("Tap.xml"));
    QVERIFY(TavrinTest::plantLink(written, victim));
    m_folders << target.path();
    m_replace = true;
    emit m_page->macroItems().first()->sigExportMacroChildList("1", "Tap");
    QCOMPARE(m_questions, 1);
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Export macro successful"));
    QVERIFY(!QFileInfo(written).isSymLink());
    QFile file(written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("Parameters"));
    QVERIFY(TavrinTest::linkTargetUnchanged(victim, own));
}

// A name of 90 CJK characters is 270 bytes in UTF-8: with ".xml" more than
// a file name holds. The export cuts it between two characters and the
// file imports back as a macro named after it, with the same events.
void TestDMacroPage::longNonLatinNameExportsAndImportsBack()
{
    const QString name(90, QChar(0x952E));
    m_library->add(1, name, keyPair(1, 4, "A", 0, 30));
    open();
    QTemporaryDir target;
    m_folders << target.path();
    DMacroListItem *item = m_page->macroItems().first();
    child<QPushButton>(item, "pushButton_MacroOperate")->click();
    QVERIFY(item->menuPopup());
    QTest::mouseRelease(child<QLabel>(item->menuPopup(), "label_Export"), Qt::LeftButton);
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Export macro successful"));
    const QStringList files = QDir(target.path()).entryList(QDir::Files);
    QCOMPARE(files, QStringList{name.left(83) + QStringLiteral(".xml")});

    m_openFile = target.filePath(files.first());
    m_page->findChild<QPushButton *>(QStringLiteral("pushButton_Import"))->click();
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Import macro successful"));
    QCOMPARE(m_library->indexes(), (QList<int>{1, 2}));
    QCOMPARE(m_library->name(2), name.left(83));
    QCOMPARE(m_library->events(2), m_library->events(1));
}

void TestDMacroPage::importCreatesOnlyValidMacros()
{
    m_library->add(1, "One");
    m_library->add(3, "Three");
    open();
    QTemporaryDir files;
    const auto write = [&](const QString &name, const QByteArray &data) {
        QFile f(files.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(data);
        return f.fileName();
    };
    macroEventList events = keyPair(1, 4, "A", 0, 120);
    events.push_back(storeRecords::macroEvent(2, 7, "mouse", 519, "Center Click", "down"));
    events.push_back(storeRecords::macroEvent(2, 8, "mouse", 520, "Center Click", "up"));
    m_openFile = write(QStringLiteral("Fast combo.old.xml"), macroRules::writeMacroFile(9, "ignored", events));
    m_page->findChild<QPushButton *>(QStringLiteral("pushButton_Import"))->click();
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Import macro successful"));
    QCOMPARE(m_library->indexes(), (QList<int>{1, 3, 4}));
    QCOMPARE(m_library->name(4), QStringLiteral("Fast combo"));
    QCOMPARE(m_library->events(4), QStringLiteral("1v@0:4 1^@120:4 2v@7:519 2^@8:520"));

    // Bad files: a clear error, the library as it was.
    const QList<QByteArray> bad{
        QByteArray("<Parameters><macro index=\"1\" name=\"x\"><item mark=\"1\" delay=\"0\" type=\"key\""),
        macroRules::writeMacroFile(1, "x", {storeRecords::macroEvent(1, 0, "key", 4, "A", "down")}).replace("delay=\"0\"", "delay=\"99999\""),
        QByteArray(300 * 1024, ' '),
    };
    for (const QByteArray &data : bad) {
        m_openFile = write(QStringLiteral("bad.xml"), data);
        m_page->findChild<QPushButton *>(QStringLiteral("pushButton_Import"))->click();
        QVERIFY2(m_page->lastNotice().startsWith(QStringLiteral("Import failed")), qPrintable(m_page->lastNotice()));
        QCOMPARE(m_library->indexes(), (QList<int>{1, 3, 4}));
    }
    m_openFile = files.filePath(QStringLiteral("not there.xml"));
    m_page->findChild<QPushButton *>(QStringLiteral("pushButton_Import"))->click();
    QVERIFY2(m_page->lastNotice().startsWith(QStringLiteral("Import failed")), qPrintable(m_page->lastNotice()));
    QCOMPARE(m_library->indexes(), (QList<int>{1, 3, 4}));
}

void TestDMacroPage::importIntoFullLibrary()
{
    for (int i = 1; i <= 20; ++i)
        m_library->add(i, QStringLiteral("M%1").arg(i));
    open();
    QTemporaryDir files;
    m_openFile = macroFile(files, QStringLiteral("ok"), keyPair(1, 4, "A"));
    m_page->findChild<QPushButton *>(QStringLiteral("pushButton_Import"))->click();
    QCOMPARE(m_page->lastNotice(), QStringLiteral("The number of macro has reached the maximum"));
    QCOMPARE(m_library->indexes().size(), 20);
}

void TestDMacroPage::importOfASpecialFileIsRefusedAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link";
    QTest::newRow("folder") << "folder";
}

void TestDMacroPage::importOfASpecialFileIsRefusedAtOnce()
{
    // A FIFO chosen in the file dialog is not opened for reading: nothing
    // would ever come, and the window would wait for it.
    QFETCH(QString, kind);
    m_library->add(1, "One");
    open();
    QTemporaryDir files;
    const QString fifo = files.filePath(QStringLiteral("macro.xml"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    m_openFile = fifo;
    if (kind == QLatin1String("link")) {
        m_openFile = files.filePath(QStringLiteral("link.xml"));
        QVERIFY(QFile::link(fifo, m_openFile));
    } else if (kind == QLatin1String("folder")) {
        m_openFile = files.filePath(QStringLiteral("folder.xml"));
        QVERIFY(QDir().mkpath(m_openFile));
    }

    FifoWriter rescue(fifo, TavrinTest::scaledMs(10000));
    m_page->findChild<QPushButton *>(QStringLiteral("pushButton_Import"))->click();
    rescue.stop();
    QVERIFY2(!rescue.hadToWrite(), "the import waited on the FIFO");
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Import failed: only a regular file can be imported"));
    QCOMPARE(m_library->indexes(), QList<int>{1});
    // The window goes on: the next import of a good file works.
    m_openFile = macroFile(files, QStringLiteral("Good"), keyPair(1, 4, "A"));
    m_page->findChild<QPushButton *>(QStringLiteral("pushButton_Import"))->click();
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Import macro successful"));
    QCOMPARE(m_library->indexes(), (QList<int>{1, 2}));
}

void TestDMacroPage::importStopsWithAWholeMacroOrNone_data()
{
    // The program killed after this many writes to the library reached the
    // disk: later writes never happen.
    QTest::addColumn<int>("writesKept");
    QTest::addColumn<QList<int>>("indexes");
    QTest::newRow("before the first write") << 0 << QList<int>{1};
    QTest::newRow("after the first write") << 1 << QList<int>{1, 2};
}

void TestDMacroPage::importStopsWithAWholeMacroOrNone()
{
    QFETCH(int, writesKept);
    QFETCH(QList<int>, indexes);
    m_library->add(1, "One");
    open();
    QTemporaryDir files;
    m_openFile = macroFile(files, QStringLiteral("Combo"), keyPair(1, 4, "A", 0, 40));

    int writes = 0;
    DrovikXml::setBeforeCommitHookForTesting([&](QSaveFile &save) {
        if (++writes > writesKept)
            save.cancelWriting();
    });
    m_page->findChild<QPushButton *>(QStringLiteral("pushButton_Import"))->click();
    DrovikXml::setBeforeCommitHookForTesting(nullptr);

    // What a restart finds.
    DrovikXml::resetCacheForTesting();
    QCOMPARE(m_library->indexes(), indexes);
    if (indexes.contains(2))
        QCOMPARE(m_library->events(2), QStringLiteral("1v@0:4 1^@40:4"));
}

void TestDMacroPage::recordingFromHookEvents()
{
    AlwaysHook hook;
    m_library->add(1, "Rec", keyPair(7, 4, "A"));
    open();
    QSignalSpy changed(m_page, &DMacroPage::sigMacroListHaveChanged);
    m_page->toggleRecording();
    QVERIFY(m_page->isRecording());
    QVERIFY(hook.running);
    QVERIFY(!child<QWidget>(m_page, "frame_29")->isEnabled());
    DDataManager *data = dataManager();
    // Time stamps of the events, not the time they are handled.
    data->sendRecviveStreamEX_MacroKeyboard(66, 0x30, 1, 0, 5000);
    data->sendRecviveStreamEX_MacroKeyboard(66, 0x30, 1, 0, 5030); // held: reported once
    quint32 time = 5120;
    mouseHookInfoStu record;
    record.time = time;
    data->sendRecviveStreamEX_MacroMouse(0, WPARAM(513), LPARAM(reinterpret_cast<quintptr>(&record)));
    data->sendRecviveStreamEX_MacroKeyboard(66, 0x30, 0, 0x80, 5240);
    record.time = 5300;
    data->sendRecviveStreamEX_MacroMouse(0, WPARAM(514), LPARAM(reinterpret_cast<quintptr>(&record)));
    data->sendRecviveStreamEX_MacroKeyboard(13, 0x1C, 1, 0, 5400); // main Enter
    data->sendRecviveStreamEX_MacroKeyboard(13, 0x1C, 0, 0x80, 5410);
    QCOMPARE(m_page->eventRows().size(), 8);
    m_page->toggleRecording();
    QVERIFY(!m_page->isRecording());
    QVERIFY(!hook.running);
    QCOMPARE(m_library->events(1),
             QStringLiteral("7v@0:4 7^@30:4 9v@0:5 10v@120:513 9^@120:5 10^@60:514 11v@100:40 11^@10:40"));
    QCOMPARE(rows(*m_page), m_library->events(1));
    QCOMPARE(changed.size(), 1);

    // Closing during a recording stores nothing of it and removes the hook.
    m_page->toggleRecording();
    data->sendRecviveStreamEX_MacroKeyboard(65, 0x1E, 1, 0, 9000);
    QSignalSpy closed(m_page, &DMacroPage::sigMacroPageClose);
    click("pushButton_Close");
    QCOMPARE(closed.size(), 1);
    QVERIFY(!hook.running);
    QCOMPARE(m_library->events(1),
             QStringLiteral("7v@0:4 7^@30:4 9v@0:5 10v@120:513 9^@120:5 10^@60:514 11v@100:40 11^@10:40"));
}

void TestDMacroPage::escapeDuringRecordingDoesNotClose()
{
    AlwaysHook hook;
    m_library->add(1, "Rec");
    open();
    m_page->activateWindow();
    m_page->toggleRecording();
    QVERIFY(m_page->isRecording());
    QSignalSpy closed(m_page, &DMacroPage::sigMacroPageClose);
    QTest::keyClick(m_page, Qt::Key_Escape);
    QTest::keyClick(child<QPushButton>(m_page, "pushButton_InsertMacro"), Qt::Key_Space);
    QVERIFY(m_page->isVisible());
    QCOMPARE(closed.size(), 0);
    QVERIFY(m_page->isRecording());
    m_page->toggleRecording();
    QTest::keyClick(m_page, Qt::Key_Escape);
    QCOMPARE(closed.size(), 1);
}

// Escape typed during a recording (it comes through the hook, as every key
// does then) ends the recording as the record button does: what was
// recorded is stored, and neither Escape nor what follows it is.
void TestDMacroPage::escapeTypedDuringARecordingEndsIt()
{
    AlwaysHook hook;
    m_library->add(1, "Rec");
    open();
    QSignalSpy changed(m_page, &DMacroPage::sigMacroListHaveChanged);
    m_page->toggleRecording();
    QVERIFY(m_page->isRecording());
    DDataManager *data = dataManager();
    data->sendRecviveStreamEX_MacroKeyboard(65, 0x1E, 1, 0, 1000);
    data->sendRecviveStreamEX_MacroKeyboard(65, 0x1E, 0, 0x80, 1040);
    data->sendRecviveStreamEX_MacroKeyboard(27, 0x01, 1, 0, 1100);
    // Typed before the recording has ended: not recorded.
    data->sendRecviveStreamEX_MacroKeyboard(66, 0x30, 1, 0, 1110);
    data->sendRecviveStreamEX_MacroKeyboard(27, 0x01, 0, 0x80, 1120);
    QTRY_VERIFY(!m_page->isRecording());
    QVERIFY(!hook.running);
    QVERIFY(m_page->isVisible());
    QCOMPARE(m_library->events(1), QStringLiteral("1v@0:4 1^@40:4"));
    QCOMPARE(rows(*m_page), m_library->events(1));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Stop record macro"));
}

// Clear takes every event of the macro, whichever is chosen: it asks first
// (No keeps them all), and asks nothing of a macro with no events.
void TestDMacroPage::clearAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

void TestDMacroPage::clearAsksFirst()
{
    QFETCH(bool, yes);
    macroEventList events = keyPair(1, 4, "A", 0, 10);
    const macroEventList b = keyPair(2, 5, "B", 20, 40);
    events.insert(events.end(), b.begin(), b.end());
    m_library->add(1, "Six", events);
    m_library->add(2, "Empty");
    open();
    const QString before = m_library->events(1);
    emit row(2, "down")->sigKeyOrMouseEventClick("20", "key", "5", "B", "down");
    QSignalSpy changed(m_page, &DMacroPage::sigMacroListHaveChanged);
    m_replace = yes;
    click("pushButton_ClearMacroLst");
    QCOMPARE(m_questions, 1);
    if (yes) {
        QCOMPARE(m_library->events(1), QString());
        QCOMPARE(rows(*m_page), QString());
        QCOMPARE(m_page->lastNotice(), QStringLiteral("Clear record macro successful"));
        QCOMPARE(changed.size(), 1);
    } else {
        QCOMPARE(m_library->events(1), before);
        QCOMPARE(rows(*m_page), before);
        QCOMPARE(changed.size(), 0);
        QVERIFY(m_page->lastNotice().isEmpty());
    }
    QCOMPARE(m_library->indexes(), (QList<int>{1, 2}));

    // Nothing to lose: no question.
    emit m_page->macroItems().at(1)->sigMacroItemMouseClicked("2", "Empty");
    click("pushButton_ClearMacroLst");
    QCOMPARE(m_questions, 1);
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Clear record macro successful"));
}

// The property panel shows the chosen event of the macro shown, or nothing:
// never an event of another macro or one that is gone, and Modify then
// changes nothing.
void TestDMacroPage::propertyPanelShowsOnlyTheShownMacrosEvent_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("another macro chosen") << QStringLiteral("switch");
    QTest::newRow("the same macro chosen again") << QStringLiteral("reselect");
    QTest::newRow("cleared") << QStringLiteral("clear");
    QTest::newRow("the event deleted") << QStringLiteral("delete");
    QTest::newRow("a macro imported") << QStringLiteral("import");
    QTest::newRow("its macro deleted") << QStringLiteral("delete macro");
}

void TestDMacroPage::propertyPanelShowsOnlyTheShownMacrosEvent()
{
    QFETCH(QString, action);
    addOneAndTwo();
    open();
    auto *delay = child<QLineEdit>(m_page, "lineEdit_DelayNum");
    auto *key = child<QLineEdit>(m_page, "lineEdit_PressKey");
    emit m_page->macroItems().at(1)->sigMacroItemMouseClicked("2", "Two");
    emit row(1, "up")->sigKeyOrMouseEventClick("250", "key", "5", "B", "up");
    QCOMPARE(delay->text(), QStringLiteral("250"));
    QCOMPARE(key->text(), QStringLiteral("B"));

    QTemporaryDir files;
    if (action == QLatin1String("switch")) {
        emit m_page->macroItems().at(0)->sigMacroItemMouseClicked("1", "One");
        QCOMPARE(m_page->currentMacroIndex(), QStringLiteral("1"));
    } else if (action == QLatin1String("reselect")) {
        emit m_page->macroItems().at(1)->sigMacroItemMouseClicked("2", "Two");
    } else if (action == QLatin1String("clear")) {
        m_replace = true;
        click("pushButton_ClearMacroLst");
        QCOMPARE(m_library->events(2), QString());
    } else if (action == QLatin1String("delete")) {
        emit row(1, "up")->sigDeleteKeyAndMouseEvent();
        QCOMPARE(m_library->events(2), QStringLiteral("2v@10:6 2^@40:6"));
    } else if (action == QLatin1String("import")) {
        m_openFile = macroFile(files, QStringLiteral("Three"), keyPair(1, 4, "A"));
        click("pushButton_Import");
        QCOMPARE(m_page->lastNotice(), QStringLiteral("Import macro successful"));
    } else {
        emit m_page->macroItems().at(1)->sigDeleteMacro("2", "Two");
        QCOMPARE(m_page->currentMacroIndex(), QStringLiteral("1"));
    }
    QCOMPARE(delay->text(), QString());
    QCOMPARE(key->text(), QString());
    const QString shownMacro = m_page->currentMacroIndex();
    const QString stored = m_library->events(shownMacro.toInt());
    delay->setText(QStringLiteral("999"));
    click("pushButton_ModifyMacro");
    QCOMPARE(m_page->lastNotice(), QStringLiteral("Please select a specific location first"));
    QCOMPARE(m_library->events(shownMacro.toInt()), stored);
    QCOMPARE(m_library->events(1), QStringLiteral("1v@0:4 1^@30:4"));
}

// The keys on the rows of the two lists: Space selects a macro, the arrows
// move among the rows, an event row reached is the chosen one, and Delete
// deletes that event (both of its pair) and no other.
void TestDMacroPage::rowsFromTheKeyboard()
{
    addOneAndTwo();
    open();
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page));
    // A rename kept with Return: the name is saved, the focus is back on
    // its row, and the selection stays where it was.
    QTest::mouseDClick(m_page->macroItems().at(1), Qt::LeftButton);
    auto *edit = child<QLineEdit>(m_page->macroItems().at(1), "lineEdit_MacroName");
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    emit m_page->macroItems().at(0)->sigMacroItemMouseClicked("1", "One");
    QCOMPARE(QApplication::focusWidget(), edit);
    edit->setText(QStringLiteral("Second"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(m_library->name(2), QStringLiteral("Second"));
    QCOMPARE(QApplication::focusWidget(), m_page->macroItems().at(1));
    QCOMPARE(m_page->currentMacroIndex(), QStringLiteral("1"));
    DMacroListItem *first = m_page->macroItems().at(0);
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Down);
    DMacroListItem *second = m_page->macroItems().at(1);
    QCOMPARE(QApplication::focusWidget(), second);
    QCOMPARE(m_page->currentMacroIndex(), QStringLiteral("1")); // moving selects nothing
    QTest::keyClick(second, Qt::Key_Space);
    QCOMPARE(m_page->currentMacroIndex(), QStringLiteral("2"));
    QCOMPARE(rows(*m_page), m_library->events(2));

    // The event list: reached, a row is chosen; the arrows choose the next.
    m_page->eventRows().at(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), row(1, "up"));
    QCOMPARE(child<QLineEdit>(m_page, "lineEdit_DelayNum")->text(), QStringLiteral("250"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QCOMPARE(QApplication::focusWidget(), row(2, "up"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), row(2, "down"));
    QCOMPARE(child<QLineEdit>(m_page, "lineEdit_DelayNum")->text(), QStringLiteral("10"));

    QSignalSpy changed(m_page, &DMacroPage::sigMacroListHaveChanged);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCOMPARE(m_questions, 0);
    QCOMPARE(m_library->events(2), QStringLiteral("1v@0:5 1^@250:5"));
    QCOMPARE(rows(*m_page), m_library->events(2));
    QCOMPARE(m_library->events(1), QStringLiteral("1v@0:4 1^@30:4"));
    QCOMPARE(changed.size(), 1);
    // The focus is on the row in its place, which is the chosen one.
    QTRY_COMPARE(QApplication::focusWidget(), row(1, "up"));
    QCOMPARE(child<QLineEdit>(m_page, "lineEdit_DelayNum")->text(), QStringLiteral("250"));
    QCOMPARE(child<QLineEdit>(m_page, "lineEdit_PressKey")->text(), QStringLiteral("B"));

    // The last pair deleted: the focus goes to the record button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCOMPARE(m_library->events(2), QString());
    QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(m_page, "frame_Record"));
    QCOMPARE(child<QLineEdit>(m_page, "lineEdit_DelayNum")->text(), QString());
}

// The record button from the keyboard, with the focus ring drawn around it,
// where the editor is cut to a screen of 1280 x 720 (its free height), in
// English and in Arabic; Space starts a recording, Return stops it. The
// pictures go to test-screenshots/ in the build tree.
void TestDMacroPage::recordButtonShowsTheFocusRing_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 0;
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

void TestDMacroPage::recordButtonShowsTheFocusRing()
{
    QFETCH(int, language);
    QtLinguist linguist(QStringLiteral(TAVRIN_APP_DIR "/translation"));
    if (language != 0)
        QVERIFY(linguist.loadLanguage(language));
    const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    keyboardOperation::install();
    AlwaysHook hook;
    m_library->add(1, "One", keyPair(1, 4, "A"));
    open();
    m_page->setFixedHeight(696);
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page));
    auto *record = child<QWidget>(m_page, "frame_Record");
    QVERIFY(record);
    QVERIFY(keyboardOperation::tabOrder(m_page).contains(record));
    record->setFocus(Qt::TabFocusReason);
    QVERIFY(keyboardOperation::focusRingShown());
    // Laid out as the screen shows it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QImage shot = m_page->grab().toImage();
    const QString shots = QStringLiteral(TAVRIN_APP_DIR "/../test-screenshots");
    QVERIFY(QDir().mkpath(shots));
    QVERIFY(shot.save(QStringLiteral("%1/macro-editor-record-focus-1280x720-%2.png")
                          .arg(shots, QString::fromLatin1(QTest::currentDataTag()))));
    // The ring's colour along both sides of the button.
    const QRect area(record->mapTo(m_page, QPoint(0, 0)) * shot.devicePixelRatio(),
                     record->size() * shot.devicePixelRatio());
    const QRgb ring = keyboardOperation::ringColor().rgb() & 0xffffff;
    for (const QPoint &p : {QPoint(area.left(), area.center().y()), QPoint(area.right(), area.center().y())})
        QCOMPARE(shot.pixel(p) & 0xffffff, ring);

    QTest::keyClick(record, Qt::Key_Space);
    QVERIFY(m_page->isRecording());
    QCOMPARE(QApplication::focusWidget(), record);
    QCOMPARE(child<QLabel>(m_page, "label")->text(), QCoreApplication::translate("DMacroPage", "Stop record"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_page->grab().save(QStringLiteral("%1/macro-editor-recording-1280x720-%2.png")
                            .arg(shots, QString::fromLatin1(QTest::currentDataTag())));
    // The keys of the window are dropped while recording (the hook has them).
    QTest::keyClick(record, Qt::Key_Return);
    QVERIFY(m_page->isRecording());
    m_page->toggleRecording();
    QTest::keyClick(record, Qt::Key_Return);
    QVERIFY(m_page->isRecording());
    m_page->toggleRecording();
    QVERIFY(!m_page->isRecording());
}

void TestDMacroPage::everyControlHasItsRoom_data()
{
    QTest::addColumn<int>("height"); // the editor's, as the window gives it on a screen that height
    QTest::addColumn<int>("language"); // a QtLinguist::Language, 0 for the source texts
    // Its own height, and the least a screen leaves it (the window keeps
    // it inside the screen's free area).
    for (int height : {750, 600}) {
        const QByteArray size = "1050x" + QByteArray::number(height);
        QTest::newRow(size + " English") << height << 0;
        QTest::newRow(size + " German") << height << int(QtLinguist::German);
        QTest::newRow(size + " Russian") << height << int(QtLinguist::Russian);
        QTest::newRow(size + " Arabic") << height << int(QtLinguist::Arabic);
    }
}

// Each panel of the editor, with each choice that shows other fields: no
// control runs into another or is squeezed, covered or cut.
void TestDMacroPage::everyControlHasItsRoom()
{
    QFETCH(int, height);
    QFETCH(int, language);
    QtLinguist linguist(QStringLiteral(TAVRIN_APP_DIR "/translation"));
    if (language != 0)
        QVERIFY(linguist.loadLanguage(language));
    const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    m_library->add(1, "One", keyPair(1, 4, "A"));
    open();
    m_page->setFixedHeight(height);
    QCOMPARE(m_page->size(), QSize(1050, height));
    emit row(1, "down")->sigKeyOrMouseEventClick("0", "key", "4", "A", "down");

    QStringList problems;
    // The pictures of it, to look at, in test-screenshots/ in the build tree.
    const QString shots = QStringLiteral(TAVRIN_APP_DIR "/../test-screenshots");
    QVERIFY(QDir().mkpath(shots));
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const auto judge = [&](const QString &state) {
        QStringList found = ControlPlacement::coveredOrCut(m_page);
        found << ControlPlacement::overlappingOrSqueezed(m_page);
        m_page->grab().save(QStringLiteral("%1/macro-editor-%2-%3.png").arg(shots, tag, state));
        for (const QString &finding : qAsConst(found))
            problems << QStringLiteral("%1: %2").arg(state, finding);
    };
    judge(QStringLiteral("key"));
    for (const char *choice : {"radioButton_Mouse", "radioButton_MouseEvent"}) {
        auto *button = child<QRadioButton>(m_page, choice);
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(button->isChecked());
        judge(QLatin1String(choice));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

TAVRIN_TEST_MAIN(TestDMacroPage)
#include "tst_dmacropage.moc"
