// The macro library file as the macro editor changes it: what each change
// leaves in the file, and that every change the library refuses (a file it
// cannot read, a full library, a name in use, events the store does not
// take, a macro that is gone) leaves the file byte for byte as it was.

#include "TestSupport.h"
#include "StoreRecords.h"

#include "macro/macroLibrary.h"
#include "macro/macroRules.h"

#include "drovikSdkXml.h"

#include <QFile>
#include <QTemporaryDir>

using Outcome = MacroLibrary::Outcome;

// Lets Outcome be stored in a QVariant, which the data columns and QFETCH need.
Q_DECLARE_METATYPE(Outcome)

namespace {

// Gives an empty array for a file it cannot open, so two failed reads would compare equal;
// refusalLeavesTheFile rules that out with its isEmpty() check.
QByteArray fileBytes(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One "index:name" entry for each macro, such as "2:Renamed". The marker for a failed read keeps
// it apart from a library with no macros.
QStringList names(const MacroLibrary &library)
{
    macroNodeList macros;
    if (!library.macros(&macros))
        return {QStringLiteral("<unreadable>")};
    QStringList list;
    for (const auto &macro : macros)
        list << QString::fromStdString(macro.first + ":" + macro.second);
    return list;
}

// "mark v|^ code" for each event of the macro, in stored order.
QString events(const MacroLibrary &library, const QString &index)
{
    // keyStroke(1, 4) comes out as "1v4 1^4": mark 1 presses key 4, then releases it. Any
    // operation other than "down" is shown as "^".
    macroEventList list;
    if (!library.events(index, &list))
        return QStringLiteral("<unreadable>");
    QStringList parts;
    for (const macroEventInfoStu &e : list)
        parts << QStringLiteral("%1%2%3")
                     .arg(MACRO_FIELD(e, mark), MACRO_FIELD(e, operateExplain) == QLatin1String("down") ? "v" : "^",
                          MACRO_FIELD(e, keyCode));
    return parts.join(QLatin1Char(' '));
}

// Press and release carry the same mark, which is what ties the two events together when one of
// them is moved or both are deleted.
macroEventList keyStroke(int mark, int code)
{
    return {storeRecords::macroEvent(mark, 10, "key", code, "K", "down"),
            storeRecords::macroEvent(mark, 20, "key", code, "K", "up")};
}

// The state the library file is in before the change is tried.
enum class Start { Garbage, Full, TwoMacros };
// The operation tried on it, with arguments chosen in refusalLeavesTheFile.
enum class Change { Add, Import, Rename, Delete, SaveEvents, AppendEvents, DeleteEvent, MoveEvent };

} // namespace

// Has to stand outside the unnamed namespace, because the macro specialises a Qt template at
// global scope.
Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Change)

class TestMacroLibrary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void addImportRenameDelete();
    void eventChanges();
    void unreadableFileReadsAsEmpty();
    void refusalLeavesTheFile_data();
    void refusalLeavesTheFile();

private:
    // Usable only after init() has made the directory.
    QByteArray path() const { return QFile::encodeName(m_dir->filePath(QStringLiteral("appMacro.xml"))); }
    // Writes a macro through the SDK rather than through MacroLibrary, so a test can choose the
    // index and does not depend on the code it checks.
    void add(int index, const char *name, const macroEventList &list = {});

    // Replaced for each test and data row, which deletes the previous directory with its file.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMacroLibrary::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // 0 means success; each test starts from a newly created library file.
    QCOMPARE(CDrovikXML_CreateXMLFile(path().constData()), 0);
}

void TestMacroLibrary::add(int index, const char *name, const macroEventList &list)
{
    const QByteArray number = QByteArray::number(index);
    QCOMPARE(CDrovikXML_CreateMacroWithEvents(path().constData(), number.constData(), name, list), 0);
}

void TestMacroLibrary::addImportRenameDelete()
{
    MacroLibrary library(path());
    MacroLibrary::Added added = library.addMacro();
    QCOMPARE(added.outcome, Outcome::Done);
    QCOMPARE(added.index, QStringLiteral("1"));
    // Leaves index 2 free between 1 and 3. It is written without the library object knowing, so
    // the next addMacro() has to look at the file again.
    add(3, "Three");

    // A new macro takes the lowest free index; an import goes after the
    // highest, with its events.
    added = library.addMacro();
    QCOMPARE(added.index, QStringLiteral("2"));
    // The highest index is 3 by now, so the import gets 4.
    added = library.importMacro(QStringLiteral("Imported"), keyStroke(1, 4));
    QCOMPARE(added.outcome, Outcome::Done);
    QCOMPARE(added.index, QStringLiteral("4"));
    QCOMPARE(events(library, QStringLiteral("4")), QStringLiteral("1v4 1^4"));

    QCOMPARE(library.roomForImport(), Outcome::Done);
    QCOMPARE(library.renameMacro(QStringLiteral("2"), QStringLiteral("Renamed")), Outcome::Done);
    QCOMPARE(library.deleteMacro(QStringLiteral("1")), Outcome::Done);
    // Macro 3 was stored before macro 2, yet the list comes in order of index.
    QCOMPARE(names(library),
             QStringList({QStringLiteral("2:Renamed"), QStringLiteral("3:Three"), QStringLiteral("4:Imported")}));
}

void TestMacroLibrary::eventChanges()
{
    add(1, "M1");
    MacroLibrary library(path());
    const QString index = QStringLiteral("1");

    QCOMPARE(library.appendEvents(index, keyStroke(1, 4)), Outcome::Done);
    QCOMPARE(library.appendEvents(index, keyStroke(2, 5)), Outcome::Done);
    // Nothing to append writes nothing and is no failure (a recording that
    // caught no key).
    const QByteArray before = fileBytes(path());
    QCOMPARE(library.appendEvents(index, {}), Outcome::Done);
    QCOMPARE(fileBytes(path()), before);
    QCOMPARE(events(library, index), QStringLiteral("1v4 1^4 2v5 2^5"));

    // The release of mark 1 one place later: after the press of mark 2.
    QCOMPARE(library.moveEvent(index, QStringLiteral("1"), 1, false), Outcome::Done);
    QCOMPARE(events(library, index), QStringLiteral("1v4 2v5 1^4 2^5"));

    // Deletes by mark: both events of mark 1 go, although the move has put an event of mark 2
    // between them.
    QCOMPARE(library.deleteEvent(index, QStringLiteral("1")), Outcome::Done);
    QCOMPARE(events(library, index), QStringLiteral("2v5 2^5"));

    // Unlike appendEvents, this replaces the whole list: nothing of mark 2 is left.
    QCOMPARE(library.saveEvents(index, keyStroke(7, 6)), Outcome::Done);
    QCOMPARE(events(library, index), QStringLiteral("7v6 7^6"));
    // An empty list is a valid value here and clears the events, while the macro itself stays, as
    // the names show below.
    QCOMPARE(library.saveEvents(index, {}), Outcome::Done);
    QCOMPARE(events(library, index), QString());
    QCOMPARE(names(library), QStringList(QStringLiteral("1:M1")));
}

void TestMacroLibrary::unreadableFileReadsAsEmpty()
{
    QFile file(QFile::decodeName(path()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Cut off inside an attribute, so the file cannot be parsed.
    file.write("<Parameters><macro index=\"1\" name=\"cut off");
    file.close();

    MacroLibrary library(path());
    // Filled beforehand to show that a failed read empties the caller's list instead of leaving
    // old entries in it. The event list below is treated the same way.
    macroNodeList macros{{"9", "left over"}};
    QVERIFY(!library.macros(&macros));
    QVERIFY(macros.empty());
    macroEventList list{storeRecords::macroEvent(1, 0, "key", 4, "A", "down")};
    QVERIFY(!library.events(QStringLiteral("1"), &list));
    QVERIFY(list.empty());
    // No macro is chosen: nothing to read.
    QVERIFY(!library.events(QString(), &list));
}

void TestMacroLibrary::refusalLeavesTheFile_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<Change>("change");
    QTest::addColumn<Outcome>("outcome");

    // Adding and importing tell an unreadable file apart from other failures; renaming and saving
    // events give the general Failed for it.
    QTest::newRow("add to an unreadable file") << Start::Garbage << Change::Add << Outcome::Unreadable;
    QTest::newRow("import into an unreadable file") << Start::Garbage << Change::Import << Outcome::Unreadable;
    QTest::newRow("rename in an unreadable file") << Start::Garbage << Change::Rename << Outcome::Failed;
    QTest::newRow("save events in an unreadable file") << Start::Garbage << Change::SaveEvents << Outcome::Failed;
    QTest::newRow("add to a full library") << Start::Full << Change::Add << Outcome::Full;
    QTest::newRow("import into a full library") << Start::Full << Change::Import << Outcome::Full;
    QTest::newRow("rename to a name in use") << Start::TwoMacros << Change::Rename << Outcome::NameTaken;
    QTest::newRow("delete a macro that is gone") << Start::TwoMacros << Change::Delete << Outcome::Failed;
    QTest::newRow("save events the store does not take") << Start::TwoMacros << Change::SaveEvents << Outcome::Failed;
    QTest::newRow("append events the store does not take")
        << Start::TwoMacros << Change::AppendEvents << Outcome::Failed;
    QTest::newRow("delete an event that is gone") << Start::TwoMacros << Change::DeleteEvent << Outcome::Failed;
    QTest::newRow("move the first event earlier") << Start::TwoMacros << Change::MoveEvent << Outcome::Failed;
}

// Prepares the file, notes its bytes, tries one change that must be refused with the expected
// outcome, and compares the bytes again.
void TestMacroLibrary::refusalLeavesTheFile()
{
    QFETCH(Start, start);
    QFETCH(Change, change);
    QFETCH(Outcome, outcome);

    switch (start) {
    case Start::Garbage: {
        // The file object lives in this block only, so leaving it closes the file and the bytes
        // are on disk before they are noted.
        QFile file(QFile::decodeName(path()));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("\x01\x02 not a macro library <<<");
        break;
    }
    case Start::Full:
        // Takes every index from 1 to the maximum, so no gap is left for a new macro.
        for (int i = 1; i <= macroRules::kMaxMacros; ++i)
            add(i, QByteArray("M" + QByteArray::number(i)).constData());
        break;
    case Start::TwoMacros:
        // Its single stroke has mark 1, so mark 9 does not exist and the press of mark 1 has
        // nothing before it. The name "Second" is there for the rename to collide with.
        add(1, "First", keyStroke(1, 4));
        add(2, "Second");
        break;
    }
    const QByteArray before = fileBytes(path());
    QVERIFY(!before.isEmpty());

    // An event of a kind the store does not know.
    macroEventList bad = keyStroke(2, 5);
    // It comes after a valid stroke, so a store that wrote events one by one would have changed
    // the file before reaching it.
    bad.push_back(storeRecords::macroEvent(3, 0, "key", 6, "K", "sideways"));

    MacroLibrary library(path());
    const QString first = QStringLiteral("1");
    switch (change) {
    case Change::Add: {
        const MacroLibrary::Added added = library.addMacro();
        QCOMPARE(added.outcome, outcome);
        QVERIFY(added.index.isEmpty());
        break;
    }
    case Change::Import: {
        // Asked before the file to import is read.
        QCOMPARE(library.roomForImport(), outcome);
        // Called although there was no room: importMacro has to refuse by itself and not count on
        // the caller having asked.
        const MacroLibrary::Added added = library.importMacro(QStringLiteral("Imported"), keyStroke(1, 4));
        QCOMPARE(added.outcome, outcome);
        QVERIFY(added.index.isEmpty());
        break;
    }
    case Change::Rename:
        QCOMPARE(library.renameMacro(first, QStringLiteral("Second")), outcome);
        break;
    case Change::Delete:
        // The library holds only 1 and 2.
        QCOMPARE(library.deleteMacro(QStringLiteral("5")), outcome);
        break;
    case Change::SaveEvents:
        // On the unreadable file the events are valid, so the file must be the cause of the
        // failure; on the readable one the events are.
        QCOMPARE(library.saveEvents(first, start == Start::Garbage ? keyStroke(2, 5) : bad), outcome);
        break;
    case Change::AppendEvents:
        QCOMPARE(library.appendEvents(first, bad), outcome);
        break;
    case Change::DeleteEvent:
        QCOMPARE(library.deleteEvent(first, QStringLiteral("9")), outcome);
        break;
    case Change::MoveEvent:
        // 0 picks the press and true means earlier, but the press of mark 1 is already the first
        // event.
        QCOMPARE(library.moveEvent(first, QStringLiteral("1"), 0, true), outcome);
        break;
    }
    // Compares bytes and not content, so even rewriting the same macros with different formatting
    // would fail.
    QCOMPARE(fileBytes(path()), before);
}

TAVRIN_TEST_GUILESS_MAIN(TestMacroLibrary)
#include "tst_macrolibrary.moc"
