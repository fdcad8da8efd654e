// Profiles, key bindings, and export and import of a profile.

#include "TestSupport.h"
#include "XmlTestUtil.h"

#include <QRegularExpression>

using namespace XmlTest;

namespace {

// Keeps the pairs in the order the store lists them, so one comparison checks indexes, names and
// file order together. The tests rely on this: profileLifecycle expects 1, 3, 2 after creating the
// profiles in that order.
std::vector<std::pair<std::string, std::string>> nodesOf(const QByteArray &path)
{
    std::vector<std::pair<std::string, std::string>> nodes;
    // A store that cannot be read leaves the list empty, which the caller's checks catch.
    (void)CDrovikXML_SelectProFileAllNodes(path, &nodes);
    return nodes;
}

// Builds the record a caller hands to CDrovikXML_SelectProFileKeyOperateInfo. "-1" in head and
// typeCode marks a key without a binding, and the remaining bytes are a filler that shows whether
// the store wrote to them. Just head and typeCode are NUL-terminated here, so read the other
// fields as strings only after a lookup has succeeded.
keyCustomEventInfo unbound()
{
    keyCustomEventInfo info;
    // A filler other than zero matters: with zeros, a field the store forgot to write would look
    // like a valid empty string.
    std::memset(&info, 'x', sizeof info);
    std::strcpy(info.head, "-1");
    std::strcpy(info.typeCode, "-1");
    return info;
}

// Registers one expected debug message. Qt Test swallows the message when it comes and fails the
// test when it does not, so this both silences and checks a refusal. Call it before the store call
// that logs, once per message. The pattern is searched for anywhere in the text, so characters
// that are special in a regular expression need escaping.
void expectLog(const char *pattern)
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QString::fromLatin1(pattern)));
}

} // namespace

// Drives the profile file through the CDrovikXML_ functions. The tests build their own
// DeviceFolder, write through the store, call restart() where the reads must come from the file,
// and then compare. Refusals are checked in three ways: the return value, the logged reason, and
// the file's bytes before and after. Slots ending in _data fill the table of the test of the same
// name, which then runs once per row.
class TestXmlStoreProfiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row, also when a failed check
    // left the function early, so the next run starts from a restarted store.
    void cleanup() { restart(); }

    void profileLifecycle();
    void profileIndexRules();
    void profileLimit();
    void currentProfileAfterDelete_data();
    void currentProfileAfterDelete();
    void profileNames_data();
    void profileNames();
    void controlCharactersAreRefused();
    void longNonAsciiPath();

    void bindingRoundTrip_data();
    void bindingRoundTrip();
    void unboundKeyLeavesRecordUntouched();
    void bindingIdRules();
    void replaceKeepsOldBindingOnBadValue();
    void bindingLimits_data();
    void bindingLimits();
    void valueNumCountsTypeAndValue();
    void valueLengthLimit();

    void exportThenImport();
    void importRefusals_data();
    void importRefusals();
    void exportRefusesToOverwriteAStore();
};

// Takes one file through create, select, rename and delete. Profiles are created as 1, 3, 2 so
// that file order differs from numerical order; a store that sorted them would fail the comparison
// of the list.
void TestXmlStoreProfiles::profileLifecycle()
{
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("appProfile_Default.xml"));
    QCOMPARE(CDrovikXML_CreateXMLFile(path), 0);
    // A new file has no current profile yet, which the store reports as -1.
    QCOMPARE(CDrovikXML_GetCreateXMLFileProfileIndex(path), -1);
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "1", "Profile1", 0), 0);
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "3", "Profile3", 0), 0);
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "2", "Profile2", 0), 0);
    // The current index is stored apart from the profile nodes' order: 3 is neither the first nor
    // the last node created.
    QCOMPARE(CDrovikXML_ModifyXMLFileProfileIndex(path, 3), 0);

    restart(); // everything below comes from the file
    using Nodes = std::vector<std::pair<std::string, std::string>>;
    // The inner parentheses are needed: without them the preprocessor would split the braced list
    // at its commas and pass QCOMPARE too many arguments.
    QCOMPARE(nodesOf(path), (Nodes{{"1", "Profile1"}, {"3", "Profile3"}, {"2", "Profile2"}}));
    QCOMPARE(CDrovikXML_GetCreateXMLFileProfileIndex(path), 3);
    QVERIFY(CDrovikXML_IsExistenceSelectProfileNode(path, "2"));
    QVERIFY(!CDrovikXML_IsExistenceSelectProfileNode(path, "4"));

    // Renaming addresses the profile by index and changes the name alone; the two checks after the
    // select confirm that index 3 stays.
    QCOMPARE(CDrovikXML_ModifyProfileNodeInfo(path, "3", "Gaming"), 0);
    profileNodeInfoStu node;
    QVERIFY(CDrovikXML_SelectProfileNodeInfo(path, "3", &node));
    QCOMPARE(node.name, std::string("Gaming"));
    QCOMPARE(node.index, std::string("3"));

    QCOMPARE(CDrovikXML_DeleteProFileSelectedNode(path, "3"), 0);
    // The same function also fills a list of profileNodeInfoStu; nodesOf uses the overload with
    // string pairs.
    std::list<profileNodeInfoStu> list;
    QVERIFY(CDrovikXML_SelectProFileAllNodes(path, &list));
    QCOMPARE(int(list.size()), 2);
    // With 3 gone from 1, 3, 2 the rest keeps its order, so the last entry is 2.
    QCOMPARE(list.back().index, std::string("2"));
    expectLog("SelectProfileNodeInfo failed.*no profile 3");
    QVERIFY(!CDrovikXML_SelectProfileNodeInfo(path, "3", &node));
}

// Covers three refusals: an index in use, an index that is not a number, and deleting an index
// that does not exist. Single calls report -1 and the shared snapshot shows that the file was not
// changed by any of them.
void TestXmlStoreProfiles::profileIndexRules()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    // newProfileFile gives a file that already holds profile 1, which is why creating "1" below is
    // a duplicate.
    const QByteArray before = readAll(path);
    expectLog("CreateProFileXmlParentNode failed.*profile 1 exists");
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "1", "Again", 0), -1);
    expectLog("CreateProFileXmlParentNode failed.*profile index \"x1\"");
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "x1", "Bad", 0), -1);
    expectLog("DeleteProFileSelectedNode failed.*no profile 7");
    QCOMPARE(CDrovikXML_DeleteProFileSelectedNode(path, "7"), -1);
    QCOMPARE(readAll(path), before);
}

// Fills the file to DROVIK_XML_MAX_PROFILES, then tries the two ways to add one more: creating a
// profile and importing one. Both must leave the bytes alone. The literals 10 and "11" in the
// expectations follow the constant, so they change with it.
void TestXmlStoreProfiles::profileLimit()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    // Starts at 2 because profile 1 exists; with a limit of 10 this adds nine profiles.
    for (int i = 2; i <= DROVIK_XML_MAX_PROFILES; ++i)
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, QByteArray::number(i), "P", 0), 0);
    const QByteArray before = readAll(path);
    expectLog("CreateProFileXmlParentNode failed.*holds 10 profiles");
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "11", "P11", 0), -1);
    QCOMPARE(readAll(path), before);
    QCOMPARE(int(nodesOf(path).size()), DROVIK_XML_MAX_PROFILES);

    // An import into the full file is refused as such.
    QTemporaryDir exportDir;
    const QByteArray exported = QFile::encodeName(exportDir.filePath(QStringLiteral("one.xml")));
    // Exporting still works on a full file, since it adds nothing to the source.
    QVERIFY(CDrovikXML_ProFileExport(path, exported, "1", 0));
    expectLog("ProFileImport failed.*holds 10 profiles");
    // Starting from "accepted" means the check below fails if the store refuses without setting
    // the reason.
    DrovikProfileImportRefusal why = DROVIK_IMPORT_ACCEPTED;
    // The list for launch bindings may be null when the caller does not want it.
    QVERIFY(!CDrovikXML_ProFileImport(path, exported, "1", nullptr, &why));
    QCOMPARE(int(why), int(DROVIK_IMPORT_PROFILE_FILE_FULL));
    QCOMPARE(readAll(path), before);
}

// The order column is the comma-joined list of indexes expected in the file afterwards. For the
// first row: 1,2,3 becomes 1,3 when 2 is deleted, and 1,3,2 when it is created again.
void TestXmlStoreProfiles::currentProfileAfterDelete_data()
{
    QTest::addColumn<QByteArray>("deleted");
    QTest::addColumn<bool>("recreated");
    QTest::addColumn<QByteArray>("order");
    // Profiles 1, 2, 3 with 2 current. Restoring a profile deletes its node
    // and creates it again under the same index and name: it stays current
    // (the download reads the current index) and goes to the end of the file.
    QTest::newRow("restore the current profile") << QByteArray("2") << true << QByteArray("1,3,2");
    QTest::newRow("restore another profile") << QByteArray("1") << true << QByteArray("2,3,1");
    QTest::newRow("delete another profile") << QByteArray("3") << false << QByteArray("1,2");
}

// Deletes one of three profiles, optionally creates it again, and checks that the current index
// stays 2 in every row. In the first row profile 2 does not exist between the two calls, so the
// store must neither reset nor move the current index when its profile is deleted.
void TestXmlStoreProfiles::currentProfileAfterDelete()
{
    QFETCH(QByteArray, deleted);
    QFETCH(bool, recreated);
    QFETCH(QByteArray, order);
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "2", "Profile2", 0), 0);
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "3", "Profile3", 0), 0);
    QCOMPARE(CDrovikXML_ModifyXMLFileProfileIndex(path, 2), 0);
    // Gives the profile a binding before it goes, so that the recreated profile can be shown to
    // start without it.
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, deleted, "4", "A", "0", "1", "1", "5"), 0);

    QCOMPARE(CDrovikXML_DeleteProFileSelectedNode(path, deleted), 0);
    if (recreated)
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, deleted, "Profile" + deleted, 0), 0);

    // The current index and the node order are both read back from the file, not from what the
    // calls above left in memory.
    restart();
    QCOMPARE(CDrovikXML_GetCreateXMLFileProfileIndex(path), 2);
    QByteArrayList indexes;
    for (const auto &node : nodesOf(path))
        indexes << QByteArray::fromStdString(node.first);
    QCOMPARE(indexes.join(','), order);
    if (recreated) {
        // The restored profile holds nothing of what it held before.
        keyCustomEventInfo info = unbound();
        // The key was bound before the delete, so a result other than -1 would mean that old
        // content came back with the index.
        QCOMPARE(CDrovikXML_SelectProFileKeyOperateInfo(path, deleted, "4", &info), -1);
        QCOMPARE(QByteArray(info.head), QByteArray("-1"));
        // Counts type 0, the type of the binding added above. An existing profile without such
        // bindings gives 0, not an error.
        QCOMPARE(CDrovikXML_GetProFileBindingEventKeysNum(path, deleted, "0"), 0);
    }
}

// The names are chosen for what XML or a fixed buffer could do to them: characters beyond ASCII
// and beyond 16 bits, markup, white space and great length.
void TestXmlStoreProfiles::profileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("ascii") << QStringLiteral("Profile 2");
    QTest::newRow("non-ascii") << QStringLiteral("游戏配置 · Профиль · 🎮");
    // Holds text that is already escaped: "&amp;" must come back as those five characters and not
    // as "&". "]]>" is included because XML does not allow it unescaped in character data.
    QTest::newRow("xml metacharacters") << QStringLiteral("<a href=\"x\">&amp; 'q' ]]> </a>");
    // XML parsers turn a raw tab or line break in an attribute value into a space, and careless
    // reading trims the ends; the name must survive both.
    QTest::newRow("white space") << QStringLiteral("  two\nlines\tand tab  ");
    // The character takes three bytes in UTF-8, so the name is 30000 bytes long. The 5119-byte
    // limit on binding values does not apply to profile names.
    QTest::newRow("10000 characters") << QString(10000, QChar(0x4E2D));
    QTest::newRow("empty") << QString();
}

// Sends the same name through both ways of writing it, creating profile 2 and renaming profile 1,
// because each could escape differently. Both profiles end up with one name, so names need not be
// unique; the index identifies a profile.
void TestXmlStoreProfiles::profileNames()
{
    QFETCH(QString, name);
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "2", name.toUtf8(), 0), 0);
    QCOMPARE(CDrovikXML_ModifyProfileNodeInfo(path, "1", name.toUtf8()), 0);
    restart();
    for (const char *index : {"1", "2"}) {
        profileNodeInfoStu node;
        QVERIFY(CDrovikXML_SelectProfileNodeInfo(path, index, &node));
        QCOMPARE(QString::fromStdString(node.name), name);
    }
}

// Tries one control character in a profile name and one in a binding value, as these are separate
// calls that both take free text.
void TestXmlStoreProfiles::controlCharactersAreRefused()
{
    // A control character cannot be written to an XML file; storing it
    // would make the whole file unreadable.
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    const QByteArray before = readAll(path);
    expectLog("ModifyProfileNodeInfo failed.*control characters");
    // The hex escape ends before the "n", which is not a hex digit, so the name holds the single
    // byte 1 between "bad" and "name".
    QCOMPARE(CDrovikXML_ModifyProfileNodeInfo(path, "1", "bad\x01name"), -1);
    expectLog("AddProFileMacroWithKeyInfoItem failed.*control characters");
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "6", "1", "1", "text\x1b"), -1);
    QCOMPARE(readAll(path), before);
}

// Runs create, bind and read on a path that is long and not ASCII, to show that the store needs no
// fixed path buffer of 512 bytes and no ASCII path.
void TestXmlStoreProfiles::longNonAsciiPath()
{
    QTemporaryDir root;
    QString folder = root.path();
    // In UTF-8 a level adds 29 bytes, or 30 once the number has two digits: one slash, five
    // characters of three bytes, two hyphens, the number and ten letters. Twenty levels give 290 +
    // 300 = 590 bytes.
    for (int i = 0; i < 20; ++i)
        folder += QStringLiteral("/配置文件夹-%1-abcdefghij").arg(i);
    QVERIFY(QDir().mkpath(folder));
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/appProfile_Default.xml"));
    // Guards the test itself: it proves something only while the encoded path is longer than 512
    // bytes. The size is counted in bytes, not characters.
    QVERIFY(path.size() > 512);
    QCOMPARE(CDrovikXML_CreateXMLFile(path), 0);
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "1", "P", 0), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "0", "1", "1", "5"), 0);
    restart();
    keyCustomEventInfo info = unbound();
    QCOMPARE(CDrovikXML_SelectProFileKeyOperateInfo(path, "1", "4", &info), 0);
    QCOMPARE(QByteArray(info.value), QByteArray("5"));
}

// Rows cover different binding types, with the awkward values among them: a comma in the value,
// line breaks and quotes, a path with spaces, key code 0 and the value -1.
void TestXmlStoreProfiles::bindingRoundTrip_data()
{
    QTest::addColumn<QByteArray>("keyCode");
    QTest::addColumn<QByteArray>("keyName");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<QByteArray>("subCode");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("remap") << QByteArray("4") << QByteArray("A") << QByteArray("0") << QByteArray("1") << QByteArray("1") << QByteArray("5");
    QTest::newRow("macro") << QByteArray("30") << QByteArray("1") << QByteArray("1") << QByteArray("255") << QByteArray("2") << QByteArray("7");
    QTest::newRow("combination") << QByteArray("224") << QByteArray("L_CTRL") << QByteArray("2") << QByteArray("1") << QByteArray("1") << QByteArray("3,4");
    // The value mixes "\n" and "\r\n". XML parsers turn a raw carriage return and line feed into a
    // line feed alone, so the store has to write the carriage return in a form that survives
    // reading.
    QTest::newRow("text") << QByteArray("49") << QByteArray("\\|") << QByteArray("6") << QByteArray("1") << QByteArray("1")
                          << QString::fromUtf8("line 1\nline 2\r\n\tquote \" ' <tag> & 中文 🎮").toUtf8();
    QTest::newRow("launch") << QByteArray("58") << QByteArray("F1") << QByteArray("8") << QByteArray("1") << QByteArray("1")
                            << QString::fromUtf8("/opt/My Games/启动器.AppImage").toUtf8();
    QTest::newRow("light event") << QByteArray("59") << QString::fromUtf8("Fn ☀").toUtf8() << QByteArray("26") << QByteArray("1") << QByteArray("0") << QByteArray("2");
    QTest::newRow("disable") << QByteArray("0") << QByteArray("") << QByteArray("5") << QByteArray("1") << QByteArray("1") << QByteArray("-1");
    QTest::newRow("empty text") << QByteArray("60") << QByteArray("F3") << QByteArray("6") << QByteArray("1") << QByteArray("1") << QByteArray("");
}

// Writes one binding, restarts, and reads it in both ways the store offers: by key code into a
// fixed record, and as part of the list of the profile's bindings. The two must agree with what
// was written.
void TestXmlStoreProfiles::bindingRoundTrip()
{
    QFETCH(QByteArray, keyCode);
    QFETCH(QByteArray, keyName);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, count);
    QFETCH(QByteArray, subCode);
    QFETCH(QByteArray, value);
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", keyCode, keyName, type, count, subCode, value), 0);
    restart();

    // The filler makes the checks below strict: a field that the store did not write would hold
    // "x" characters and not match.
    keyCustomEventInfo info = unbound();
    QCOMPARE(CDrovikXML_SelectProFileKeyOperateInfo(path, "1", keyCode, &info), 0);
    QCOMPARE(QByteArray(info.head), keyCode);
    QCOMPARE(QByteArray(info.typeCode), type);
    QCOMPARE(QByteArray(info.count), count);
    QCOMPARE(QByteArray(info.subCode), subCode);
    QCOMPARE(QByteArray(info.value), value);

    // The list is what shows the key name; the checks on the record above do not cover it.
    std::list<profileKeyInfoStu> all;
    QVERIFY(CDrovikXML_ProFileKeyInfoSelectAll(path, "1", &all));
    QCOMPARE(int(all.size()), 1);
    QCOMPARE(QByteArray::fromStdString(all.front().keyCode), keyCode);
    QCOMPARE(QByteArray::fromStdString(all.front().keyName), keyName);
    QCOMPARE(QByteArray::fromStdString(all.front().value), value);
}

// Callers may fill the record with their own defaults first, so a lookup that finds nothing must
// return -1 and write no byte of it.
void TestXmlStoreProfiles::unboundKeyLeavesRecordUntouched()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "0", "1", "1", "5"), 0);
    const keyCustomEventInfo before = unbound();
    keyCustomEventInfo info = before;
    QCOMPARE(CDrovikXML_SelectProFileKeyOperateInfo(path, "1", "5", &info), -1);
    // Compares the whole record and not just its strings, since most fields hold filler without a
    // NUL and could not be compared as text.
    QCOMPARE(std::memcmp(&info, &before, sizeof info), 0);
    // The same key in another layer's file is not bound either.
    const QByteArray fnPath = newProfileFile(device, QStringLiteral("appProfile_FN.xml"));
    // The second file lies in the same device folder and has its own profile 1, so this shows that
    // a lookup is bound to the file given and does not reach into another one.
    QCOMPARE(CDrovikXML_SelectProFileKeyOperateInfo(fnPath, "1", "4", &info), -1);
    QCOMPARE(QByteArray(info.head), QByteArray("-1"));
}

// A profile holds at most one binding per key code. Adding does not overwrite, so changing a
// binding takes a delete and an add, or the replace call. The test also covers a profile that does
// not exist and a type that is not a number.
void TestXmlStoreProfiles::bindingIdRules()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "0", "1", "1", "5"), 0);
    expectLog("AddProFileMacroWithKeyInfoItem failed.*key 4 already has a binding");
    // Type and value differ from the stored binding, yet the add is refused: the key code alone
    // decides what counts as a duplicate.
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "3", "1", "1", "2"), -1);

    // The pages' save: delete, then add; saving twice leaves one binding.
    for (const char *value : {"6", "7"}) {
        QCOMPARE(CDrovikXML_DeleteProFileMacroWithKeyInfoItem(path, "1", "4", "A"), 0);
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "0", "1", "1", value), 0);
    }
    std::list<profileKeyInfoStu> all;
    QVERIFY(CDrovikXML_ProFileKeyInfoSelectAll(path, "1", &all));
    // Bindings with the values 5, 6 and 7 were written in turn; one entry with "7" is left.
    QCOMPARE(int(all.size()), 1);
    QCOMPARE(all.front().value, std::string("7"));

    // Deleting a key that has no binding is not an error.
    QCOMPARE(CDrovikXML_DeleteProFileMacroWithKeyInfoItem(path, "1", "99", "X"), 0);
    expectLog("AddProFileMacroWithKeyInfoItem failed.*no profile 2");
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "2", "5", "B", "0", "1", "1", "5"), -1);
    expectLog("AddProFileMacroWithKeyInfoItem failed.*binding type \"x\"");
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "5", "B", "x", "1", "1", "5"), -1);
}

// Replacing has to check the new binding before it drops the old one. With the order reversed, a
// refused value would leave the key without any binding.
void TestXmlStoreProfiles::replaceKeepsOldBindingOnBadValue()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "6", "1", "1", "hello"), 0);
    // 6000 bytes is clearly over the limit of 5119 named in the message; valueLengthLimit tests
    // the exact border.
    const QByteArray tooLong(6000, 'x');
    expectLog("ReplaceProFileMacroWithKeyInfoItem failed.*longer than 5119 bytes");
    QCOMPARE(CDrovikXML_ReplaceProFileMacroWithKeyInfoItem(path, "1", "4", "A", "6", "1", "1", tooLong), -1);
    keyCustomEventInfo info = unbound();
    QCOMPARE(CDrovikXML_SelectProFileKeyOperateInfo(path, "1", "4", &info), 0);
    QCOMPARE(QByteArray(info.value), QByteArray("hello"));

    // A replace may change the type as well as the value, here from 6 to 0.
    QCOMPARE(CDrovikXML_ReplaceProFileMacroWithKeyInfoItem(path, "1", "4", "A", "0", "1", "1", "9"), 0);
    QCOMPARE(CDrovikXML_SelectProFileKeyOperateInfo(path, "1", "4", &info), 0);
    QCOMPARE(QByteArray(info.typeCode), QByteArray("0"));
    QCOMPARE(QByteArray(info.value), QByteArray("9"));
}

// Two binding types have a limit of their own per profile; the limits come from the store's
// constants, so the rows follow them.
void TestXmlStoreProfiles::bindingLimits_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("limit");
    QTest::newRow("macros") << QByteArray("1") << DROVIK_XML_MAX_MACRO_BINDINGS;
    QTest::newRow("advanced keys") << QByteArray("40") << DROVIK_XML_MAX_SENIOR_BINDINGS;
}

// Fills one type to its limit and then tests what may still change. What counts is the number of
// keys of that type afterwards: a new key or a key switched to the type would raise it, while a
// new value for a key already of that type does not.
void TestXmlStoreProfiles::bindingLimits()
{
    QFETCH(QByteArray, type);
    QFETCH(int, limit);
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    // Key 200 has another type, so it does not use up the limit, and it serves below as the key to
    // be switched.
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "200", "X", "0", "1", "1", "5"), 0);
    // Binds keys 4 to 3 + limit. Keys 100 and 200 must stay outside this run for the checks below,
    // which holds for a limit of up to 96.
    for (int key = 4; key < 4 + limit; ++key)
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", QByteArray::number(key), "K", type, "1", "1", "1"), 0);
    QCOMPARE(CDrovikXML_GetProFileBindingEventKeysNum(path, "1", type), limit);
    QCOMPARE(CDrovikXML_GetProFileBindingEventKeysNum(path, "1", "0"), 1);

    // One more key of that type is refused, also as a replace of a key of
    // another type; a bound key may change its value.
    expectLog("failed.*already binds");
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "100", "K", type, "1", "1", "1"), -1);
    expectLog("failed.*already binds");
    QCOMPARE(CDrovikXML_ReplaceProFileMacroWithKeyInfoItem(path, "1", "200", "X", type, "1", "1", "1"), -1);
    // Key 4 already counts towards the type, so the total stays at the limit and the replace is
    // accepted.
    QCOMPARE(CDrovikXML_ReplaceProFileMacroWithKeyInfoItem(path, "1", "4", "K", type, "1", "1", "2"), 0);
    QCOMPARE(CDrovikXML_GetProFileBindingEventKeysNum(path, "1", type), limit);
    // Another profile has its own count.
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "2", "P2", 0), 0);
    QCOMPARE(CDrovikXML_GetProFileBindingEventKeysNum(path, "2", type), 0);
}

// The count takes type and value together and ignores the sub code. Keys 4 and 5 share type 1 and
// value 3 with sub codes 1 and 2, giving 2; key 6 differs in value, and key 7 has the same value
// under type 7 and is counted there.
void TestXmlStoreProfiles::valueNumCountsTypeAndValue()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "1", "1", "1", "3"), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "5", "B", "1", "1", "2", "3"), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "6", "C", "1", "1", "1", "4"), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "7", "D", "7", "1", "1", "3"), 0);
    QCOMPARE(CDrovikXML_GetProFileValueNum(path, "1", "1", "3"), 2);
    QCOMPARE(CDrovikXML_GetProFileValueNum(path, "1", "1", "4"), 1);
    QCOMPARE(CDrovikXML_GetProFileValueNum(path, "1", "1", "5"), 0);
    QCOMPARE(CDrovikXML_GetProFileValueNum(path, "1", "7", "3"), 1);
}

// Tests both sides of the border: 5119 bytes are stored and read back whole, 5120 are refused and
// not cut short.
void TestXmlStoreProfiles::valueLengthLimit()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    // 5119 bytes fit the record's value field with its NUL, also when made
    // of three-byte characters.
    const QByteArray fits = QString(1706, QChar(0x4E2D)).toUtf8() + "x";
    QCOMPARE(fits.size(), 5119);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "6", "1", "1", fits), 0);
    keyCustomEventInfo info = unbound();
    QCOMPARE(CDrovikXML_SelectProFileKeyOperateInfo(path, "1", "4", &info), 0);
    QCOMPARE(QByteArray(info.value), fits);
    expectLog("failed.*longer than 5119 bytes");
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "5", "B", "6", "1", "1", fits + "y"), -1);
}

// Fills profile 4 with one item of nearly every kind, exports it, imports it on a second keyboard
// and reads the parts back there. Whoever adds a new kind of data to a profile should add it here
// too, or its loss in an export would go unseen.
void TestXmlStoreProfiles::exportThenImport()
{
    DeviceFolder device(QStringLiteral("KBM002HERGB"), QStringLiteral("SN0001"));
    const QByteArray path = newProfileFile(device);
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path, "4", "导出 <Profile> & \"more\"", 0), 0);
    // The value 7 is also the index under which the macro copy is added below, so binding and copy
    // travel together.
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "4", "4", "A", "1", "3", "2", "7"), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "4", "58", "F1", "8", "1", "1", "/usr/bin/steam"), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "4", "49", "\\|", "6", "1", "1", "gg\nwp"), 0);
    macroEventList events{makeEvent(1, 0, "key", 4, "A", "down"), makeEvent(1, 30, "key", 4, "A", "up")};
    QCOMPARE(CDrovikXML_AddProFileBindMacroItem(path, "4", events, "7", "Macro7"), 0);
    // The item ends in a negative number, so a loss of sign on the way would show in the byte
    // comparison at the end.
    const colorInfoData light{0, 10, 3, 2, 255, 0, 0, 0, 0, 255, 4, 0, 17, -5};
    QCOMPARE(CDrovikXML_AddProFileLightInfoItem(path, "4", light), 0);
    QCOMPARE(CDrovikXML_ModifyProFileMouseLightUsingIndex(path, "4", 0, 10), 0);
    QCOMPARE(CDrovikXML_AddProFileCustomLightNode(path, "4", "0", "Alphabets", "Using", 0), 0);
    customLightKeyDataInfo key{"20", "Q", 2, 1, 0, 0, 255, 128};
    QCOMPARE(CDrovikXML_AddProFileCustomLightDataInfo(path, "4", "0", key), 0);
    QCOMPARE(CDrovikXML_ExpandLight_CreateDataInfoNode(path, "4"), 0);
    QCOMPARE(CDrovikXML_SetProFileIntoSleepTimeInfo(path, "4", 120, 15), 0);
    // Four values in the order altTab, altF4, shiftTab, windowsKey; the last one is checked after
    // the import.
    QCOMPARE(CDrovikXML_AddProFileFunctionInfo(path, "4", "1", "0", "1", "1"), 0);

    // The page creates the target when missing, then exports into it.
    QTemporaryDir exportDir;
    const QByteArray target = QFile::encodeName(exportDir.path() + QStringLiteral("/导出.xml"));
    // A file made by CreateXMLFile holds no profile yet, and export accepts such a file as its
    // target.
    QCOMPARE(CDrovikXML_CreateXMLFile(target), 0);
    QVERIFY(CDrovikXML_ProFileExport(path, target, "4", 0));
    QVERIFY(CDrovikXML_ProFileExport(path, target, "4", 0)); // again: an earlier export is replaced
    const auto exported = nodesOf(target);
    // One profile after two exports shows that the second replaced the first and was not appended.
    QCOMPARE(int(exported.size()), 1);
    // The export keeps the profile's own index, 4, and this is the index the import has to ask
    // for.
    QCOMPARE(exported.front().first, std::string("4"));

    // Import into another keyboard of the same model that has profiles 1, 2.
    DeviceFolder other(QStringLiteral("KBM002HERGB"), QStringLiteral("SN0002"));
    const QByteArray otherPath = newProfileFile(other);
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(otherPath, "2", "Two", 0), 0);
    std::list<profileKeyInfoStu> launches;
    // "4" names the profile inside the exported file. In the receiving file it becomes profile 3,
    // as 1 and 2 are taken there.
    QVERIFY(CDrovikXML_ProFileImport(otherPath, target, "4", &launches));
    // Of the three bindings just the one of type 8, which starts a program, is reported back to
    // the caller.
    QCOMPARE(int(launches.size()), 1);
    QCOMPARE(launches.front().keyCode, std::string("58"));
    QCOMPARE(launches.front().value, std::string("/usr/bin/steam"));
    QCOMPARE(CDrovikXML_GetCreateXMLFileProfileIndex(otherPath), 1); // current profile unchanged

    restart();
    profileNodeInfoStu node;
    QVERIFY(CDrovikXML_SelectProfileNodeInfo(otherPath, "3", &node));
    // The name holds markup and quotes and has been written and parsed twice by now, once for the
    // export and once for the import.
    QCOMPARE(QString::fromStdString(node.name), QStringLiteral("导出 <Profile> & \"more\""));
    keyCustomEventInfo info = unbound();
    QCOMPARE(CDrovikXML_SelectProFileKeyOperateInfo(otherPath, "3", "49", &info), 0);
    QCOMPARE(QByteArray(info.value), QByteArray("gg\nwp"));
    QCOMPARE(CDrovikXML_SelectProFileKeyOperateInfo(otherPath, "3", "4", &info), 0);
    QCOMPARE(QByteArray(info.count), QByteArray("3"));
    macroEventList copy;
    QVERIFY(CDrovikXML_ProFileMacroWithKeyInfoSelectAll(otherPath, "3", "7", "", &copy));
    QCOMPARE(int(copy.size()), 2);
    QVERIFY(sameEvent(copy.back(), events.back()));
    colorInfoData read{};
    QVERIFY(CDrovikXML_SelectProfileColorDataInfo(otherPath, "3", 0, 10, &read));
    // A byte comparison covers every field of the light item, including ones added later.
    QCOMPARE(std::memcmp(&read, &light, sizeof light), 0);
    QCOMPARE(CDrovikXML_SelectProFileMouseLightTypeUsingIndex(otherPath, "3", 0), 10);
    std::list<customLightKeyDataInfo> keys;
    QVERIFY(CDrovikXML_ProFileCustomLightInfoSelectAll(otherPath, "3", "0", &keys));
    QCOMPARE(int(keys.size()), 1);
    profileSleepTimeInfo times{0, 0};
    QCOMPARE(CDrovikXML_GetProFileIntoSleepTimeInfo(otherPath, "3", &times), 0);
    QCOMPARE(times.lightSleepSeconds, 120);
    profileFunctionInfo locks;
    QCOMPARE(CDrovikXML_GetProFileFunctionInfo(otherPath, "3", &locks), 0);
    QCOMPARE(QByteArray(locks.windowsKey), QByteArray("1"));
}

// One row per reason to refuse a file. The index column is the profile asked for, reason is plain
// text looked for in the log, and refusal is the code that the caller receives.
void TestXmlStoreProfiles::importRefusals_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("refusal");
    // Stored as int because the column is declared as int; another model has its own code, while
    // the remaining rows share this one.
    const int bad = DROVIK_IMPORT_BAD_FILE;
    QTest::newRow("another model") << "export_other_model.xml" << "1" << "exported for the keyboard model"
                                   << int(DROVIK_IMPORT_OTHER_MODEL);
    QTest::newRow("unknown binding type") << "export_unknown_type.xml" << "1" << "unknown binding type 10" << bad;
    QTest::newRow("field out of range") << "export_bad_field.xml" << "1" << "brightness is not a whole number" << bad;
    QTest::newRow("duplicate binding") << "export_duplicate_key.xml" << "1" << "second binding of key 4" << bad;
    QTest::newRow("not an export") << "store_good.xml" << "1" << "not an exported profile" << bad;
    QTest::newRow("truncated") << "export_truncated.xml" << "1" << "line" << bad;
    // The file itself is a usable export; the row fails because it is asked for a profile that it
    // does not hold.
    QTest::newRow("no such profile") << "export_launch.xml" << "9" << "holds no profile 9" << bad;
    QTest::newRow("binary") << "binary.xml" << "1" << "" << bad;
    QTest::newRow("entity expansion") << "dtd_entities.xml" << "1" << "document type declarations" << bad;
}

// An import is all or nothing. The same refusal is provoked twice, once with the shortest call and
// once with both optional outputs, and the profile file must keep its bytes both times.
void TestXmlStoreProfiles::importRefusals()
{
    QFETCH(QString, fixture);
    QFETCH(QString, index);
    QFETCH(QString, reason);
    DeviceFolder device(QStringLiteral("KBM002HERGB"));
    const QByteArray path = newProfileFile(device);
    const QByteArray before = readAll(path);
    QTemporaryDir dir;
    const QByteArray source = QFile::encodeName(dir.path() + QStringLiteral("/import.xml"));
    // The fixture is written to a real file first, as the import takes a path.
    QVERIFY(writeAll(source, fixtureData(fixture)));
    QFETCH(int, refusal);
    // The reason is escaped because it is literal text; just the part in front of it is a pattern.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("ProFileImport failed.*") + QRegularExpression::escape(reason)));
    QVERIFY(!CDrovikXML_ProFileImport(path, source, index.toUtf8()));
    QCOMPARE(readAll(path), before);
    QCOMPARE(int(nodesOf(path).size()), 1);
    // The same refusal, with its reason for the user.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("ProFileImport failed.*") + QRegularExpression::escape(reason)));
    // Both outputs are checked: the reason must be set, and the list must stay empty so that a
    // caller never offers launch bindings of a refused profile.
    std::list<profileKeyInfoStu> launches;
    DrovikProfileImportRefusal why = DROVIK_IMPORT_ACCEPTED;
    QVERIFY(!CDrovikXML_ProFileImport(path, source, index.toUtf8(), &launches, &why));
    QCOMPARE(int(why), refusal);
    QVERIFY(launches.empty());
    QCOMPARE(readAll(path), before);
}

// An export replaces its target, so it first has to make sure that the target is not something the
// user would miss. Three targets are refused: another store file, the source file itself, and an
// XML file that is not the store's.
void TestXmlStoreProfiles::exportRefusesToOverwriteAStore()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    const QByteArray fnPath = newProfileFile(device, QStringLiteral("appProfile_FN.xml"));
    const QByteArray fnBefore = readAll(fnPath);
    expectLog("ProFileExport failed.*holds store data");
    QVERIFY(!CDrovikXML_ProFileExport(path, fnPath, "1", 0));
    QCOMPARE(readAll(fnPath), fnBefore);
    const QByteArray before = readAll(path);
    expectLog("ProFileExport failed.*profile file itself");
    // Source and target are one path here; writing the export would destroy the other profiles in
    // the file.
    QVERIFY(!CDrovikXML_ProFileExport(path, path, "1", 0));
    QCOMPARE(readAll(path), before);
    // A foreign file of the target's name is left alone.
    QTemporaryDir dir;
    const QByteArray foreign = QFile::encodeName(dir.path() + QStringLiteral("/notes.xml"));
    QVERIFY(writeAll(foreign, "<notes>keep me</notes>"));
    // This one call logs two messages, the failed read and the refused export, so both have to be
    // announced.
    expectLog("cannot read");
    expectLog("ProFileExport failed.*cannot be read");
    QVERIFY(!CDrovikXML_ProFileExport(path, foreign, "1", 0));
    QCOMPARE(readAll(foreign), QByteArray("<notes>keep me</notes>"));
}

TAVRIN_TEST_GUILESS_MAIN(TestXmlStoreProfiles)
#include "tst_xmlstore_profiles.moc"
