// The advanced keys' file and a keyboard's Snap Tap pairs file as their
// editors change them: new entries take the id after the largest in the file,
// and every change the store refuses (a file it cannot read, a full file, an
// entry that is gone or of another type, a mode there is not) leaves the
// file byte for byte as it was.

#include "TestSupport.h"
#include "StoreRecords.h"

#include "advancedKeys/advancedKeyStore.h"
#include "advancedKeys/seniorKeyRecord.h"
#include "advancedKeys/snapTapRecord.h"

#include "drovikSdkXml.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using Outcome = advancedKeyStore::Outcome;

// Runs both stores against real files in a temporary folder, which init() makes anew before each
// test function and each table row, so no test sees another's entries. The plain tests change a
// file through a store and read it back through the same store. The refusal tests prepare the file
// without the store, by SDK calls or as raw text, keep its bytes, try one change, and then compare
// both the outcome and the bytes. Start and Change name these steps in the tables, and both
// refusal tests share them.
Q_DECLARE_METATYPE(Outcome)

namespace {

// A file that cannot be opened gives an empty array, just as an empty file does, so callers that
// compare contents check first that they got some.
QByteArray fileBytes(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeGarbage(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The text stops inside an attribute value, so it is not well-formed XML. It replaces the file
    // init() made, and it serves for both stores, whose tests need only a file that cannot be
    // parsed.
    file.write("<SeniorKey><item id=\"1\" name=\"cut off");
}

QStringList keyNames(const AdvancedKeyStore &store)
{
    std::list<seniorKeyInfoStu> keys;
    // A failed read gives a marker entry, so that a comparison cannot mistake it for a file
    // without entries.
    if (!store.keys(&keys))
        return {QStringLiteral("<unreadable>")};
    QStringList list;
    for (const seniorKeyInfoStu &key : keys)
        list << QString::fromUtf8(key.name);
    return list;
}

QStringList pairNames(const SnapTapStore &store)
{
    std::list<snapTapInfoStu> pairs;
    if (!store.pairs(&pairs))
        return {QStringLiteral("<unreadable>")};
    QStringList list;
    // Joins name and key codes as in "QZAP2:4+7", so one string comparison covers the id in the
    // name and both saved codes.
    for (const snapTapInfoStu &pair : pairs)
        list << QStringLiteral("%1:%2+%3").arg(QString::fromUtf8(pair.name)).arg(pair.key1Code).arg(pair.key2Code);
    return list;
}

snapTapInfoStu pairRecord(int id, int key1, int key2)
{
    snapTapInfoStu pair = snapTap::makeNew(id, QStringLiteral("QZAP"));
    pair.key1Code = key1;
    // A key code of 0 stands for a key not chosen and gets an empty name; other codes get a short
    // name that fits the record.
    std::snprintf(pair.key1Name, sizeof pair.key1Name, "%s", key1 ? "K1" : "");
    pair.key2Code = key2;
    std::snprintf(pair.key2Name, sizeof pair.key2Name, "%s", key2 ? "K2" : "");
    return pair;
}

// The pairs have no type, so their test uses SaveOtherType for a mode that is refused and has no
// row for RemoveOtherType.
enum class Start { Garbage, Full, OneEntry };
enum class Change { Create, Save, SaveOtherType, Remove, RemoveOtherType };

} // namespace

// QFETCH and addColumn need the enums known as metatypes. The macro has to stand at global scope,
// after the enums are defined, and so outside the namespace above.
Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Change)

class TestAdvancedKeyStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void advancedKeysCreateSaveRemove();
    void snapTapPairsCreateSaveRemove();
    void unreadableFilesReadAsEmpty();
    void advancedKeyRefusals_data();
    void advancedKeyRefusals();
    void snapTapRefusals_data();
    void snapTapRefusals();

private:
    QByteArray keyPath() const { return QFile::encodeName(m_dir->filePath(QStringLiteral("appSeniorKey.xml"))); }
    QByteArray pairPath() const { return QFile::encodeName(m_dir->filePath(QStringLiteral("snapTap.xml"))); }

    // Both paths are built from this folder, so they are valid only once init() has run. Assigning
    // a new folder deletes the one before it with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAdvancedKeyStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The create calls return 0 on success, unlike the SDK calls further down that add an entry
    // and are checked for true.
    QCOMPARE(CDrovikXML_SeniorKey_CreateXMLFile(keyPath().constData()), 0);
    QCOMPARE(CDrovikXML_SnapTap_CreateXMLFile(pairPath().constData()), 0);
}

void TestAdvancedKeyStore::advancedKeysCreateSaveRemove()
{
    AdvancedKeyStore store(keyPath());
    QCOMPARE(store.create(seniorKey::kTypeDks).id, 1);
    QCOMPARE(store.create(seniorKey::kTypeMt).id, 2);
    AdvancedKeyStore::Created created = store.create(seniorKey::kTypeTgl);
    QCOMPARE(created.outcome, Outcome::Done);
    QCOMPARE(created.id, 3);
    QCOMPARE(keyNames(store), QStringList({"DKS1", "MT2", "TGL3"}));

    // The id follows the largest the file holds now; a freed id below it is
    // not taken again.
    QCOMPARE(store.remove(seniorKey::kTypeMt, 2), Outcome::Done);
    QCOMPARE(store.create(seniorKey::kTypeTgl).id, 4);
    // Removing the largest id does free it: 1 and 3 remain, so the next entry is 4 again, this
    // time with another type.
    QCOMPARE(store.remove(seniorKey::kTypeTgl, 4), Outcome::Done);
    QCOMPARE(store.create(seniorKey::kTypeMt).id, 4);

    // A save finds its entry by id and type, so this record has to carry those of the first entry
    // created above.
    seniorKeyInfoStu edited = storeRecords::seniorKey(1, seniorKey::kTypeDks, "4");
    QCOMPARE(store.save(edited), Outcome::Done);
    std::list<seniorKeyInfoStu> keys;
    QVERIFY(store.keys(&keys));
    QCOMPARE(QByteArray(keys.front().keys[0]), QByteArray("4"));
}

void TestAdvancedKeyStore::snapTapPairsCreateSaveRemove()
{
    SnapTapStore store(pairPath());
    SnapTapStore::Created created = store.create(QStringLiteral("QZAP"));
    QCOMPARE(created.outcome, Outcome::Done);
    QCOMPARE(created.id, 1);
    QCOMPARE(store.create(QStringLiteral("QZAP")).id, 2);
    QCOMPARE(store.save(pairRecord(2, 4, 7)), Outcome::Done);
    QCOMPARE(store.remove(1), Outcome::Done);
    QCOMPARE(pairNames(store), QStringList({"QZAP2:4+7"}));
    QCOMPARE(store.create(QStringLiteral("QZAP")).id, 3);
}

void TestAdvancedKeyStore::unreadableFilesReadAsEmpty()
{
    writeGarbage(keyPath());
    writeGarbage(pairPath());
    // The list starts with an entry in it to show that a failed read empties it and does not leave
    // old entries for the caller to use.
    std::list<seniorKeyInfoStu> keys{storeRecords::seniorKey(9, 1)};
    QVERIFY(!AdvancedKeyStore(keyPath()).keys(&keys));
    QVERIFY(keys.empty());
    std::list<snapTapInfoStu> pairs{pairRecord(9, 1, 2)};
    QVERIFY(!SnapTapStore(pairPath()).pairs(&pairs));
    QVERIFY(pairs.empty());
}

void TestAdvancedKeyStore::advancedKeyRefusals_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<Change>("change");
    QTest::addColumn<Outcome>("outcome");

    // Only create tells an unreadable file apart, as Unreadable. A save into the same file reports
    // plain Failed.
    QTest::newRow("create in an unreadable file") << Start::Garbage << Change::Create << Outcome::Unreadable;
    QTest::newRow("save in an unreadable file") << Start::Garbage << Change::Save << Outcome::Failed;
    QTest::newRow("create in a full file") << Start::Full << Change::Create << Outcome::Full;
    QTest::newRow("save a key that is gone") << Start::OneEntry << Change::Save << Outcome::Failed;
    QTest::newRow("save a key as another type") << Start::OneEntry << Change::SaveOtherType << Outcome::Failed;
    QTest::newRow("remove a key that is gone") << Start::OneEntry << Change::Remove << Outcome::Failed;
    QTest::newRow("remove a key of another type") << Start::OneEntry << Change::RemoveOtherType << Outcome::Failed;
}

void TestAdvancedKeyStore::advancedKeyRefusals()
{
    QFETCH(Start, start);
    QFETCH(Change, change);
    QFETCH(Outcome, outcome);

    switch (start) {
    case Start::Garbage:
        writeGarbage(keyPath());
        break;
    case Start::Full:
        // Fills the file to exactly the limit, so that the store's next create is the first one
        // too many.
        for (int id = 1; id <= seniorKey::kMaxEntries; ++id)
            QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(keyPath().constData(), 1, storeRecords::seniorKey(id, 1)));
        break;
    case Start::OneEntry:
        QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(keyPath().constData(), 1, storeRecords::seniorKey(1, 1)));
        break;
    }
    const QByteArray before = fileBytes(keyPath());
    // Without this check, two failed reads would compare equal at the end and the test would pass
    // without having compared anything.
    QVERIFY(!before.isEmpty());

    AdvancedKeyStore store(keyPath());
    switch (change) {
    case Change::Create: {
        const AdvancedKeyStore::Created created = store.create(seniorKey::kTypeDks);
        QCOMPARE(created.outcome, outcome);
        QCOMPARE(created.id, -1);
        break;
    }
    case Change::Save:
        // The file with one entry holds id 1, so 5 is an id that is gone. In the unreadable file
        // no entry can be found, whatever the id.
        QCOMPARE(store.save(storeRecords::seniorKey(start == Start::Garbage ? 1 : 5, 1)), outcome);
        break;
    case Change::SaveOtherType:
        QCOMPARE(store.save(storeRecords::seniorKey(1, 3)), outcome);
        break;
    case Change::Remove:
        QCOMPARE(store.remove(1, 5), outcome);
        break;
    case Change::RemoveOtherType:
        // The type comes before the id: entry 1 exists but has type 1, so asking for type 2 must
        // not remove it.
        QCOMPARE(store.remove(2, 1), outcome);
        break;
    }
    QCOMPARE(fileBytes(keyPath()), before);
}

void TestAdvancedKeyStore::snapTapRefusals_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<Change>("change");
    QTest::addColumn<Outcome>("outcome");

    QTest::newRow("create in an unreadable file") << Start::Garbage << Change::Create << Outcome::Unreadable;
    QTest::newRow("save in an unreadable file") << Start::Garbage << Change::Save << Outcome::Failed;
    QTest::newRow("create in a full file") << Start::Full << Change::Create << Outcome::Full;
    QTest::newRow("save a pair that is gone") << Start::OneEntry << Change::Save << Outcome::Failed;
    QTest::newRow("save a pair in a mode there is not") << Start::OneEntry << Change::SaveOtherType << Outcome::Failed;
    QTest::newRow("remove a pair that is gone") << Start::OneEntry << Change::Remove << Outcome::Failed;
}

void TestAdvancedKeyStore::snapTapRefusals()
{
    QFETCH(Start, start);
    QFETCH(Change, change);
    QFETCH(Outcome, outcome);

    switch (start) {
    case Start::Garbage:
        writeGarbage(pairPath());
        break;
    case Start::Full:
        for (int id = 1; id <= snapTap::kMaxPairs; ++id)
            QVERIFY(CDrovikXML_SnapTap_CreateNode(pairPath().constData(), pairRecord(id, 0, 0)));
        break;
    case Start::OneEntry:
        QVERIFY(CDrovikXML_SnapTap_CreateNode(pairPath().constData(), pairRecord(1, 4, 7)));
        break;
    }
    const QByteArray before = fileBytes(pairPath());
    QVERIFY(!before.isEmpty());

    SnapTapStore store(pairPath());
    switch (change) {
    case Change::Create: {
        const SnapTapStore::Created created = store.create(QStringLiteral("QZAP"));
        QCOMPARE(created.outcome, outcome);
        QCOMPARE(created.id, -1);
        break;
    }
    case Change::Save:
        QCOMPARE(store.save(pairRecord(start == Start::Garbage ? 1 : 5, 4, 7)), outcome);
        break;
    case Change::SaveOtherType: {
        snapTapInfoStu pair = pairRecord(1, 4, 7);
        // Id 1 is in the file and the keys are the ones it already has, so the mode is the only
        // reason left to refuse the save.
        pair.mode = 4;
        QCOMPARE(store.save(pair), outcome);
        break;
    }
    case Change::Remove:
        QCOMPARE(store.remove(5), outcome);
        break;
    case Change::RemoveOtherType:
        // Pairs are removed by id alone, so no row can ask for this. A row added by mistake fails
        // here and does not pass untested.
        QFAIL("no such row");
    }
    QCOMPARE(fileBytes(pairPath()), before);
}

TAVRIN_TEST_GUILESS_MAIN(TestAdvancedKeyStore)
#include "tst_advancedkeystore.moc"
