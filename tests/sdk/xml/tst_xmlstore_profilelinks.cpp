// A profile's keys point at advanced keys and at the macro library's macros
// outside the profile: an export carries the records they use, and an
// import on another computer brings them into that computer's stores (an
// identical record there is used; the others take free ids and indexes) and
// points the keys at them. A key whose record the file does not carry, or
// that a full store cannot take, is left unbound and named; an imported
// profile whose name is taken gets a name of its own.

#include "TestSupport.h"
#include "XmlTestUtil.h"

#include <QRegularExpression>

using namespace XmlTest;

namespace {

// The stores of one computer: the advanced-key store and the macro library
// beside the keyboard's folder, as the program keeps them.
struct Computer
{
    DeviceFolder device{QStringLiteral("KBM002HERGB"), QStringLiteral("SN0001")};
    QByteArray profiles;
    QByteArray seniorKeys;
    QByteArray macros;

    Computer()
    {
        profiles = newProfileFile(device);
        seniorKeys = QFile::encodeName(device.root.path() + QStringLiteral("/SeniorKeyConfig.xml"));
        macros = QFile::encodeName(device.root.path() + QStringLiteral("/appMacro.xml"));
        if (CDrovikXML_SeniorKey_CreateXMLFile(seniorKeys) != 0 || CDrovikXML_CreateXMLFile(macros) != 0)
            qFatal("cannot set up the stores");
    }
    DrovikProfileLinkedStores stores() const
    {
        DrovikProfileLinkedStores linked;
        linked.seniorKeyPath = seniorKeys.constData();
        linked.macroPath = macros.constData();
        return linked;
    }
};

seniorKeyInfoStu seniorKey(int id, const char *name, int type, const char *key1, int holdTime)
{
    seniorKeyInfoStu key;
    std::memset(&key, 0, sizeof key);
    key.id = id;
    std::strcpy(key.name, name);
    key.type = type;
    std::strcpy(key.keys[0], key1);
    key.values[20] = holdTime;
    return key;
}

QMap<int, seniorKeyInfoStu> seniorKeysOf(const QByteArray &store)
{
    std::list<seniorKeyInfoStu> items;
    QMap<int, seniorKeyInfoStu> byId;
    if (CDrovikXML_SeniorKey_SelectAllInfoItem(store, &items)) {
        for (const seniorKeyInfoStu &item : items)
            byId.insert(item.id, item);
    }
    return byId;
}

QMap<int, QString> macroNamesOf(const QByteArray &library)
{
    macroNodeList nodes;
    QMap<int, QString> names;
    if (CDrovikXML_SelectMacroAllNodes(library, &nodes)) {
        for (const auto &node : nodes)
            names.insert(QByteArray::fromStdString(node.first).toInt(), QString::fromStdString(node.second));
    }
    return names;
}

// The binding of a key: type and value, or "" when the key is unbound.
QString bindingOf(const QByteArray &profiles, const char *profile, const char *key)
{
    keyCustomEventInfo info;
    std::memset(&info, 0, sizeof info);
    std::strcpy(info.head, "-1");
    if (CDrovikXML_SelectProFileKeyOperateInfo(profiles, profile, key, &info) != 0)
        return QString();
    return QStringLiteral("%1:%2").arg(QLatin1String(info.typeCode), QLatin1String(info.value));
}

const macroEventList kCombo{makeEvent(1, 0, "key", 4, "A", "down"), makeEvent(2, 40, "key", 4, "A", "up"),
                            makeEvent(3, 10, "key", 5, "B", "down"), makeEvent(4, 40, "key", 5, "B", "up")};
const macroEventList kOther{makeEvent(1, 0, "key", 6, "C", "down"), makeEvent(2, 25, "key", 6, "C", "up")};

// The exporting computer: advanced keys 3 (a DKS key) and 5 (a mod-tap key
// the user named), macros 2 ("Combo") and 4 in the library; profile 1
// binds A to advanced key 3, B to advanced key 5, C to macro 2 (with the
// profile's copy of it) and D to a plain remap.
void setUpExporter(Computer &from)
{
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(from.seniorKeys, 1, seniorKey(3, "DKS3", 1, "4", 150)));
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(from.seniorKeys, 2, seniorKey(5, "Jump", 2, "44", 200)));
    QCOMPARE(CDrovikXML_CreateMacroWithEvents(from.macros, "2", "Combo", kCombo), 0);
    QCOMPARE(CDrovikXML_CreateMacroWithEvents(from.macros, "4", "Unused", kOther), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(from.profiles, "1", "4", "A", "40", "1", "1", "3"), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(from.profiles, "1", "5", "B", "40", "1", "1", "5"), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(from.profiles, "1", "6", "C", "1", "2", "1", "2"), 0);
    QCOMPARE(CDrovikXML_AddProFileBindMacroItem(from.profiles, "1", kCombo, "2", "Macro2"), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(from.profiles, "1", "7", "D", "0", "1", "1", "9"), 0);
}

} // namespace

class TestXmlStoreProfileLinks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { restart(); }

    // Another computer with records of its own under the same ids and
    // indexes, and one of the advanced keys already there under another id.
    void importBringsTheRecordsTheKeysUse()
    {
        Computer from;
        setUpExporter(from);
        QTemporaryDir out;
        const QByteArray file = QFile::encodeName(out.filePath(QStringLiteral("Profile1.xml")));
        QVERIFY(CDrovikXML_ProFileExport(from.profiles, file, "1", from.stores()));
        // Only what the keys use travels.
        const QByteArray text = readAll(file);
        QVERIFY(text.contains("name=\"DKS3\""));
        QVERIFY(text.contains("name=\"Jump\""));
        QVERIFY(text.contains("name=\"Combo\""));
        QVERIFY(!text.contains("name=\"Unused\""));

        Computer to;
        QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(to.seniorKeys, 1, seniorKey(3, "DKS3", 1, "9", 150))); // not the same
        QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(to.seniorKeys, 2, seniorKey(9, "MT9", 2, "44", 200))); // the same as 5
        QCOMPARE(CDrovikXML_CreateMacroWithEvents(to.macros, "2", "Combo", kOther), 0); // another macro, same name
        restart();

        DrovikProfileImportReport report;
        DrovikProfileImportRefusal refusal = DROVIK_IMPORT_BAD_FILE;
        QVERIFY(CDrovikXML_ProFileImport(to.profiles, file, nullptr, to.stores(), nullptr, &refusal, &report));
        QCOMPARE(refusal, DROVIK_IMPORT_ACCEPTED);
        QCOMPARE(report.seniorKeysAdded, 1);
        QCOMPARE(report.macrosAdded, 1);
        QVERIFY(report.unboundKeys.empty());

        restart();
        const QMap<int, seniorKeyInfoStu> keys = seniorKeysOf(to.seniorKeys);
        QCOMPARE(keys.keys(), (QList<int>{3, 9, 10}));
        QCOMPARE(QByteArray(keys.value(10).name), QByteArray("DKS10"));
        QCOMPARE(QByteArray(keys.value(10).keys[0]), QByteArray("4"));
        QCOMPARE(QByteArray(keys.value(3).keys[0]), QByteArray("9")); // this computer's own, untouched
        QCOMPARE(bindingOf(to.profiles, "2", "4"), QStringLiteral("40:10"));
        QCOMPARE(bindingOf(to.profiles, "2", "5"), QStringLiteral("40:9"));
        QCOMPARE(bindingOf(to.profiles, "2", "7"), QStringLiteral("0:9"));
        const QMap<int, QString> macros = macroNamesOf(to.macros);
        QCOMPARE(macros.keys(), (QList<int>{2, 3}));
        QCOMPARE(macros.value(3), QStringLiteral("Combo (2)"));
        macroEventList events;
        QVERIFY(CDrovikXML_SelectAllKeyOrMouseEvent(to.macros, "3", &events));
        QCOMPARE(int(events.size()), 4);
        QVERIFY(sameEvent(events.back(), kCombo.back()));
        QCOMPARE(bindingOf(to.profiles, "2", "6"), QStringLiteral("1:3"));
        // The profile's copy follows its macro; the keyboard plays that.
        macroEventList copy;
        QVERIFY(CDrovikXML_ProFileMacroWithKeyInfoSelectAll(to.profiles, "2", "3", "Macro3", &copy));
        QCOMPARE(int(copy.size()), 4);
        QVERIFY(!CDrovikXML_ProFileMacroWithKeyInfoSelectAll(to.profiles, "2", "2", "Macro2", &copy));
    }

    // The same file imported again on the same computer: the records are
    // there, nothing is added twice, and the profile takes a name of its own.
    void importAgainTakesADistinctName()
    {
        Computer here;
        setUpExporter(here);
        QCOMPARE(CDrovikXML_ModifyProfileNodeInfo(here.profiles, "1", "Gaming"), 0);
        QTemporaryDir out;
        const QByteArray file = QFile::encodeName(out.filePath(QStringLiteral("Gaming.xml")));
        QVERIFY(CDrovikXML_ProFileExport(here.profiles, file, "1", here.stores()));
        for (int round = 2; round <= 3; ++round) {
            DrovikProfileImportReport report;
            QVERIFY(CDrovikXML_ProFileImport(here.profiles, file, nullptr, here.stores(), nullptr, nullptr, &report));
            QCOMPARE(report.seniorKeysAdded, 0);
            QCOMPARE(report.macrosAdded, 0);
            QVERIFY(report.renamed);
            QCOMPARE(QString::fromStdString(report.profileName), QStringLiteral("Gaming (%1)").arg(round));
        }
        restart();
        profileNodeInfoStu node;
        QVERIFY(CDrovikXML_SelectProfileNodeInfo(here.profiles, "3", &node));
        QCOMPARE(QString::fromStdString(node.name), QStringLiteral("Gaming (3)"));
        QCOMPARE(seniorKeysOf(here.seniorKeys).keys(), (QList<int>{3, 5}));
        QCOMPARE(macroNamesOf(here.macros).keys(), (QList<int>{2, 4}));
        QCOMPARE(bindingOf(here.profiles, "3", "4"), QStringLiteral("40:3"));
        QCOMPARE(bindingOf(here.profiles, "3", "6"), QStringLiteral("1:2"));
    }

    // A file that does not carry the records (one exported without them):
    // the keys of advanced keys are left unbound and named; a macro comes
    // from the profile's own copy of it; a macro key without a copy is left
    // unbound too.
    void recordsTheFileLacksLeaveKeysUnbound()
    {
        Computer from;
        setUpExporter(from);
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(from.profiles, "1", "8", "E", "1", "1", "1", "4"), 0);
        QTemporaryDir out;
        const QByteArray file = QFile::encodeName(out.filePath(QStringLiteral("Profile1.xml")));
        QVERIFY(CDrovikXML_ProFileExport(from.profiles, file, "1", 0));

        Computer to;
        DrovikProfileImportReport report;
        QVERIFY(CDrovikXML_ProFileImport(to.profiles, file, nullptr, to.stores(), nullptr, nullptr, &report));
        QStringList unbound;
        for (const std::string &key : report.unboundKeys)
            unbound << QString::fromStdString(key);
        unbound.sort();
        QCOMPARE(unbound, (QStringList{"A", "B", "E"}));
        QCOMPARE(report.seniorKeysAdded, 0);
        QCOMPARE(report.macrosAdded, 1);
        restart();
        QCOMPARE(bindingOf(to.profiles, "2", "4"), QString());
        QCOMPARE(bindingOf(to.profiles, "2", "5"), QString());
        QCOMPARE(bindingOf(to.profiles, "2", "8"), QString());
        QCOMPARE(bindingOf(to.profiles, "2", "6"), QStringLiteral("1:1"));
        QCOMPARE(macroNamesOf(to.macros), (QMap<int, QString>{{1, QStringLiteral("Macro1")}}));
        QVERIFY(seniorKeysOf(to.seniorKeys).isEmpty());
    }

    // A store with no room: the key whose record it cannot take is left
    // unbound; the profile file being full refuses the import and takes
    // back what was added for it.
    void fullStores()
    {
        Computer from;
        setUpExporter(from);
        QTemporaryDir out;
        const QByteArray file = QFile::encodeName(out.filePath(QStringLiteral("Profile1.xml")));
        QVERIFY(CDrovikXML_ProFileExport(from.profiles, file, "1", from.stores()));

        Computer to;
        for (int id = 1; id <= DROVIK_XML_MAX_SENIOR_KEYS; ++id)
            QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(to.seniorKeys, 3, seniorKey(id, "TGL", 3, "30", 0)));
        DrovikProfileImportReport report;
        QVERIFY(CDrovikXML_ProFileImport(to.profiles, file, nullptr, to.stores(), nullptr, nullptr, &report));
        QCOMPARE(int(report.unboundKeys.size()), 2);
        QCOMPARE(report.macrosAdded, 1);
        QCOMPARE(seniorKeysOf(to.seniorKeys).size(), DROVIK_XML_MAX_SENIOR_KEYS);

        Computer full;
        for (int index = 2; index <= DROVIK_XML_MAX_PROFILES; ++index)
            QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(full.profiles, QByteArray::number(index), "P", 0), 0);
        DrovikProfileImportRefusal refusal = DROVIK_IMPORT_ACCEPTED;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("ProFileImport failed.*holds 10 profiles")));
        QVERIFY(!CDrovikXML_ProFileImport(full.profiles, file, nullptr, full.stores(), nullptr, &refusal, nullptr));
        QCOMPARE(refusal, DROVIK_IMPORT_PROFILE_FILE_FULL);
        restart();
        QVERIFY(seniorKeysOf(full.seniorKeys).isEmpty());
        QVERIFY(macroNamesOf(full.macros).isEmpty());
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestXmlStoreProfileLinks)
#include "tst_xmlstore_profilelinks.moc"
