// The macro library and profile macro copies, light items and profile
// settings, custom-light schemes, advanced keys, Snap Tap pairs and trigger
// data: round trips of every record and the id and limit rules.

#include "TestSupport.h"
#include "XmlTestUtil.h"

#include <QRegularExpression>

// Needed so that lightItemRules_data can carry a colorInfoData in a test column. It has to stand
// at global scope, outside the anonymous namespace, and before the first addColumn or QFETCH of
// the type.
Q_DECLARE_METATYPE(colorInfoData)

using namespace XmlTest;

namespace {

// Expects one debug message that contains the pattern; the test fails if it never comes. It has to
// be called ahead of the store call that logs.
void expectLog(const char *pattern)
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QString::fromLatin1(pattern)));
}

using storeRecords::seniorKey;

// Makes a valid pair from an id; tests override just the fields they are about. The name follows
// from the id, for example QZAP2 for id 2.
snapTapInfoStu snapTapPair(int id, int mode = 0, int key1 = 0, const char *name1 = "", int key2 = 0,
                           const char *name2 = "")
{
    snapTapInfoStu pair;
    // Clears the whole record and not just the strings' first bytes, because sameBytes also
    // compares what stands behind the NUL.
    std::memset(&pair, 0, sizeof pair);
    pair.id = id;
    std::snprintf(pair.name, sizeof pair.name, "QZAP%d", id);
    pair.valid = 1;
    pair.mode = mode;
    pair.key1Code = key1;
    std::snprintf(pair.key1Name, sizeof pair.key1Name, "%s", name1);
    pair.key2Code = key2;
    std::snprintf(pair.key2Name, sizeof pair.key2Name, "%s", name2);
    return pair;
}

// Compares two records byte for byte, so no field can be forgotten. It also sees padding and the
// bytes behind a string's NUL; both sides therefore have to be zero-filled before their fields are
// set. T must be a plain record without pointers to owned data.
template <typename T>
bool sameBytes(const T &a, const T &b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Turns the index strings into numbers and keeps the order in which the store lists them.
// std::stoi throws on text that does not start with a number, so an index of that kind would also
// fail the test.
std::vector<int> macroIndexes(const QByteArray &path)
{
    macroNodeList nodes;
    // A store that cannot be read leaves the list empty, which the caller's checks catch.
    (void)CDrovikXML_SelectMacroAllNodes(path, &nodes);
    std::vector<int> indexes;
    for (const auto &node : nodes)
        indexes.push_back(std::stoi(node.first));
    return indexes;
}

} // namespace

// Covers the records that hang off a profile or lie in files of their own: macros, light items,
// schemes, advanced keys, Snap Tap pairs and trigger data. The tests follow one pattern: write,
// restart() where the file has to supply the data, read back and compare, then provoke refusals
// and check the logged reason. Limits are tested by filling up to the store's constant and adding
// one more.
class TestXmlStoreRecords : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test and every data row, failed ones included, so that no test sees the
    // store as the one before it left it.
    void cleanup() { restart(); }

    void macroLibrary();
    void macroLibraryLimit();
    void macroEvents();
    void macroEventEditing();
    void macroEventsReplaced();
    void macroCreatedWithItsEvents();
    void badMacroEventsAreRefused_data();
    void badMacroEventsAreRefused();
    void eventFieldsAreBounded();
    void profileMacroCopies();

    void lightItems();
    void lightItemRules_data();
    void lightItemRules();
    void lightStatuses();
    void expandLight();
    void functionLocksAndSleepTimes();

    void customLightSchemes();
    void customLightKeys();
    void schemeNameIsCopiedWithinItsField();
    void defaultListFromResources_data();
    void defaultListFromResources();

    void seniorKeys();
    void seniorKeyRules_data();
    void seniorKeyRules();
    void seniorKeyLimit();

    void snapTapPairs();
    void snapTapLimit();

    void triggerData();
};

// Takes the macro library through create, list, rename, search and delete, and checks that a
// duplicate index and an unknown macro are refused.
void TestXmlStoreRecords::macroLibrary()
{
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("appMacro.xml"));
    QCOMPARE(CDrovikXML_CreateXMLFile(path), 0);
    QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(path, "3", "Three"), 0);
    QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(path, "1", "宏 <One>"), 0);
    QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(path, "12", "Twelve"), 0);
    expectLog("CreateMacroXmlParentNode failed.*macro 3 exists");
    QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(path, "3", "Again"), -1);
    restart();

    // Created as 3, 1, 12 and listed as 1, 3, 12: the order is numerical. Sorted as text, 12 would
    // come before 3.
    QCOMPARE(macroIndexes(path), (std::vector<int>{1, 3, 12}));
    macroNodeMap map;
    QVERIFY(CDrovikXML_SelectMacroAllNodes(path, &map));
    // If macro 1 were absent, operator[] would insert an empty name and the comparison would fail,
    // so no separate lookup is needed.
    QCOMPARE(QString::fromStdString(map["1"]), QStringLiteral("宏 <One>"));

    QVERIFY(CDrovikXML_IsExistenceSelectMacroNodeLikeName(path, "Three"));
    // The search by name tells upper from lower case.
    QVERIFY(!CDrovikXML_IsExistenceSelectMacroNodeLikeName(path, "three"));
    // After the rename the old name must no longer be found, which the next line checks.
    QVERIFY(CDrovikXML_ModifyMacroNodeName(path, "3", "Drei"));
    QVERIFY(!CDrovikXML_IsExistenceSelectMacroNodeLikeName(path, "Three"));
    expectLog("ModifyMacroNodeName failed.*no macro 4");
    QVERIFY(!CDrovikXML_ModifyMacroNodeName(path, "4", "Vier"));

    QCOMPARE(CDrovikXML_DeleteMacroNode(path, "3"), 0);
    QCOMPARE(macroIndexes(path), (std::vector<int>{1, 12}));
    macroEventList events;
    expectLog("SelectAllKeyOrMouseEvent failed.*no macro 3");
    // Reading the events of a deleted macro is an error, unlike reading a macro that exists
    // without events.
    QVERIFY(!CDrovikXML_SelectAllKeyOrMouseEvent(path, "3", &events));
}

// Fills the library to DROVIK_XML_MAX_MACROS. There is no CreateXMLFile call as in macroLibrary;
// the first macro is created straight away. The 20 in the message and the "21" are tied to the
// constant.
void TestXmlStoreRecords::macroLibraryLimit()
{
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("appMacro.xml"));
    for (int i = 1; i <= DROVIK_XML_MAX_MACROS; ++i)
        QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(path, QByteArray::number(i), "M"), 0);
    const QByteArray before = readAll(path);
    expectLog("CreateMacroXmlParentNode failed.*holds 20 macros");
    QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(path, "21", "M"), -1);
    QCOMPARE(readAll(path), before);
}

// Adds events in two calls and expects one list with the second batch behind the first, every
// field intact.
void TestXmlStoreRecords::macroEvents()
{
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("appMacro.xml"));
    QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(path, "1", "Combo"), 0);
    // The arguments of makeEvent are mark, delay, type, code, name and direction. 65535 is used as
    // a delay that must be accepted; 70000 is refused in the tests below.
    const macroEventList first{makeEvent(1, 0, "key", 4, "A", "down"), makeEvent(2, 15, "mouse", 513, "Left Click", "down"),
                               makeEvent(1, 20, "key", 4, "A", "up"), makeEvent(2, 65535, "mouse", 514, "Left Click", "up")};
    const macroEventList second{makeEvent(3, 7, "key", 999, "Ä «键»", "down")};
    QCOMPARE(CDrovikXML_AddKeyOrMouseEventItem(path, first, "1"), 0);
    QCOMPARE(CDrovikXML_AddKeyOrMouseEventItem(path, second, "1"), 0);
    restart();
    macroEventList read;
    QVERIFY(CDrovikXML_SelectAllKeyOrMouseEvent(path, "1", &read));
    macroEventList expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    // Comparing the sizes first also protects the loop below, which advances a second iterator
    // without checking for its end.
    QCOMPARE(read.size(), expected.size());
    auto e = expected.begin();
    for (const macroEventInfoStu &event : read)
        QVERIFY(sameEvent(event, *e++));
}

// Walks one macro through update, move and delete, and compares the whole sequence after every
// successful step. An event is addressed by its mark and its direction, since a down event and its
// up event share one mark.
void TestXmlStoreRecords::macroEventEditing()
{
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("appMacro.xml"));
    QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(path, "1", "Edit"), 0);
    QCOMPARE(CDrovikXML_AddKeyOrMouseEventItem(path,
                                               {makeEvent(1, 0, "key", 4, "A", "down"), makeEvent(1, 10, "key", 4, "A", "up"),
                                                makeEvent(2, 10, "key", 5, "B", "down"), makeEvent(2, 10, "key", 5, "B", "up")},
                                               "1"),
             0);
    // Writes the events as one line of mark, direction and key name, such as "1down:A 1up:C", so
    // that a failed comparison shows the actual order at a glance.
    const auto marks = [&] {
        macroEventList events;
        // A store that cannot be read leaves the list empty, which the caller's checks catch.
        (void)CDrovikXML_SelectAllKeyOrMouseEvent(path, "1", &events);
        QStringList list;
        for (const macroEventInfoStu &e : events)
            list << QStringLiteral("%1%2:%3").arg(QLatin1String(e.mark), QLatin1String(e.operateExplain), QLatin1String(e.codeName));
        return list.join(QLatin1Char(' '));
    };

    // The number behind the mark selects the direction: 0 is the down event and 1 the up event.
    // Here the up event of mark 1 is replaced, so A becomes C while the place in the list stays.
    QCOMPARE(CDrovikXML_UpdateEventItem(path, "1", "1", 1, makeEvent(1, 99, "key", 6, "C", "up")), 0);
    QCOMPARE(marks(), QStringLiteral("1down:A 1up:C 2down:B 2up:B"));
    QCOMPARE(CDrovikXML_MacroEventItemUpOrDownOperate(path, "1", "2", 1, 0), 0); // "2 down" one earlier
    QCOMPARE(marks(), QStringLiteral("1down:A 2down:B 1up:C 2up:B"));
    QCOMPARE(CDrovikXML_MacroEventItemUpOrDownOperate(path, "1", "1", 0, 0), 0); // "1 down" one later
    QCOMPARE(marks(), QStringLiteral("2down:B 1down:A 1up:C 2up:B"));
    expectLog("MacroEventItemUpOrDownOperate failed.*already the last");
    // The last two arguments are the move, 1 for earlier and 0 for later, and the direction of the
    // event. "2 up" already ends the list, so moving it later is refused and not ignored.
    QCOMPARE(CDrovikXML_MacroEventItemUpOrDownOperate(path, "1", "2", 0, 1), -1);
    // Deleting goes by mark alone and removes both the down and the up event of mark 1, although
    // they now name different keys and stand apart from their old places.
    QCOMPARE(CDrovikXML_DeleteEventItem(path, "1", "1"), 0);
    QCOMPARE(marks(), QStringLiteral("2down:B 2up:B"));
    expectLog("DeleteEventItem failed.*no event of mark 1");
    QCOMPARE(CDrovikXML_DeleteEventItem(path, "1", "1"), -1);
    expectLog("UpdateEventItem failed.*no down event of mark 7");
    // The message names the direction because the lookup needs both: 0 asks for the down event of
    // mark 7.
    QCOMPARE(CDrovikXML_UpdateEventItem(path, "1", "7", 0, makeEvent(7, 0, "key", 4, "A", "down")), -1);
}

// Replacing swaps the complete event list of an existing macro and keeps its index and name. One
// event is replaced by two with another mark, so leftovers of the old list would show in the size.
void TestXmlStoreRecords::macroEventsReplaced()
{
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("appMacro.xml"));
    QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(path, "1", "Renamed"), 0);
    QCOMPARE(CDrovikXML_AddKeyOrMouseEventItem(path, {makeEvent(1, 0, "key", 4, "A", "down")}, "1"), 0);
    const macroEventList replacement{makeEvent(3, 0, "mouse", 513, "Left Click", "down"),
                                     makeEvent(3, 40, "mouse", 514, "Left Click", "up")};
    QCOMPARE(CDrovikXML_ReplaceKeyOrMouseEventItem(path, replacement, "1"), 0);
    restart();
    macroEventList read;
    QVERIFY(CDrovikXML_SelectAllKeyOrMouseEvent(path, "1", &read));
    QCOMPARE(read.size(), replacement.size());
    QVERIFY(sameEvent(read.front(), replacement.front()));
    QVERIFY(sameEvent(read.back(), replacement.back()));
    // The name is checked as well, because a replace done by deleting and recreating the macro
    // could lose it.
    macroNodeList nodes;
    QVERIFY(CDrovikXML_SelectMacroAllNodes(path, &nodes));
    QCOMPARE(QString::fromStdString(nodes.at(0).second), QStringLiteral("Renamed"));

    // A bad event leaves the macro exactly as it was.
    macroEventInfoStu bad = makeEvent(4, 0, "key", 4, "A", "down");
    // Overwrites the delay that makeEvent had set with one above the accepted range; the other
    // fields stay valid, so the delay is the sole reason to refuse.
    std::strcpy(bad.delay, "70000");
    const QByteArray before = readAll(path);
    expectLog("ReplaceKeyOrMouseEventItem failed.*delay");
    QCOMPARE(CDrovikXML_ReplaceKeyOrMouseEventItem(path, {bad}, "1"), -1);
    QCOMPARE(readAll(path), before);
    expectLog("ReplaceKeyOrMouseEventItem failed.*no macro 2");
    // A replace does not create the macro when the index is unknown.
    QCOMPARE(CDrovikXML_ReplaceKeyOrMouseEventItem(path, replacement, "2"), -1);
}

// Tests the single call that creates a macro together with its events, as opposed to
// CreateMacroXmlParentNode followed by AddKeyOrMouseEventItem.
void TestXmlStoreRecords::macroCreatedWithItsEvents()
{
    // A new macro and its events are one write: the library holds all of
    // it or, when anything is refused, nothing of it.
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("appMacro.xml"));
    QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(path, "1", "One"), 0);
    const macroEventList events{makeEvent(1, 0, "key", 4, "A", "down"), makeEvent(1, 25, "key", 4, "A", "up")};
    QCOMPARE(CDrovikXML_CreateMacroWithEvents(path, "2", "Two", events), 0);
    restart();
    macroEventList read;
    QVERIFY(CDrovikXML_SelectAllKeyOrMouseEvent(path, "2", &read));
    QCOMPARE(read.size(), events.size());
    QVERIFY(sameEvent(read.front(), events.front()));
    QVERIFY(sameEvent(read.back(), events.back()));

    macroEventInfoStu bad = makeEvent(2, 0, "key", 4, "A", "down");
    std::strcpy(bad.delay, "70000");
    const QByteArray before = readAll(path);
    expectLog("CreateMacroWithEvents failed.*delay");
    // The valid event comes first on purpose: a store that wrote while checking would have created
    // macro 3 with one event before it met the bad one.
    QCOMPARE(CDrovikXML_CreateMacroWithEvents(path, "3", "Three", {events.front(), bad}), -1);
    expectLog("CreateMacroWithEvents failed.*macro 2 exists");
    QCOMPARE(CDrovikXML_CreateMacroWithEvents(path, "2", "Again", events), -1);
    QCOMPARE(readAll(path), before);
    // Neither refusal left a macro behind, so index 3 is still free.
    QCOMPARE(macroIndexes(path), (std::vector<int>{1, 2}));
}

// The number selects the field that the test spoils, and the reason is the part of the log message
// that names it. The two lists have to be kept in step with the switch in the test.
void TestXmlStoreRecords::badMacroEventsAreRefused_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown type") << 0 << "neither key nor mouse";
    QTest::newRow("unknown direction") << 1 << "neither down nor up";
    QTest::newRow("delay too long") << 2 << "delay \"70000\"";
    QTest::newRow("empty mark") << 3 << "mark \"\"";
    QTest::newRow("code not a number") << 4 << "code \"0x41\"";
}

// Starts from a valid event and breaks exactly one field per row, so that the logged reason can
// come from nothing else.
void TestXmlStoreRecords::badMacroEventsAreRefused()
{
    QFETCH(int, which);
    QFETCH(QString, reason);
    macroEventInfoStu bad = makeEvent(5, 10, "key", 4, "A", "down");
    switch (which) {
    case 0: std::strcpy(bad.type, "pad"); break;
    case 1: std::strcpy(bad.operateExplain, "left"); break;
    case 2: std::strcpy(bad.delay, "70000"); break;
    case 3: bad.mark[0] = 0; break;
    // Codes have to be decimal; a hexadecimal form is refused and not converted.
    case 4: std::strcpy(bad.keyCode, "0x41"); break;
    }
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("appMacro.xml"));
    QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(path, "1", "M"), 0);
    const QByteArray before = readAll(path);
    // "event 1" counts from 0 and means the second event in the list, the spoiled one. The reason
    // is escaped because it is literal text.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("AddKeyOrMouseEventItem failed.*event 1: .*")
                                                          + QRegularExpression::escape(reason)));
    // A valid event stands in front of the bad one, so the unchanged bytes prove that the list is
    // checked as a whole before anything is written.
    QCOMPARE(CDrovikXML_AddKeyOrMouseEventItem(path, {makeEvent(4, 0, "key", 4, "A", "down"), bad}, "1"), -1);
    QCOMPARE(readAll(path), before); // all or nothing
}

// Passes a name that fills its field to the last byte. Treating it as an ordinary C string would
// read past the field into the bytes behind it.
void TestXmlStoreRecords::eventFieldsAreBounded()
{
    // A caller's field may fill its whole buffer without a NUL; the store
    // reads no further, and gives it back NUL-terminated.
    macroEventInfoStu e = makeEvent(1, 0, "key", 4, "", "down");
    // Covers every byte of the field, including the one where makeEvent had put a NUL.
    std::memset(e.codeName, 'n', sizeof e.codeName);
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("appMacro.xml"));
    QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(path, "1", "M"), 0);
    QCOMPARE(CDrovikXML_AddKeyOrMouseEventItem(path, {e}, "1"), 0);
    macroEventList read;
    QVERIFY(CDrovikXML_SelectAllKeyOrMouseEvent(path, "1", &read));
    // 63 characters come back: the field keeps its last byte for the NUL, so the name is cut and
    // not refused.
    QCOMPARE(QByteArray(read.front().codeName), QByteArray(63, 'n'));
}

// A profile carries its own copy of the macros it uses, stored under the macro's index. The test
// adds one, reads it back after a restart, and deletes it twice.
void TestXmlStoreRecords::profileMacroCopies()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    const macroEventList events{makeEvent(1, 0, "key", 4, "A", "down"), makeEvent(1, 30, "key", 4, "A", "up")};
    QCOMPARE(CDrovikXML_AddProFileBindMacroItem(path, "1", events, "3", "Macro3"), 0);
    expectLog("AddProFileBindMacroItem failed.*already holds a copy of macro 3");
    // The copy is not overwritten: a caller that wants to renew it has to delete it first.
    QCOMPARE(CDrovikXML_AddProFileBindMacroItem(path, "1", events, "3", "Macro3"), -1);
    restart();
    macroEventList read;
    QVERIFY(CDrovikXML_ProFileMacroWithKeyInfoSelectAll(path, "1", "3", "", &read));
    QCOMPARE(read.size(), events.size());
    QVERIFY(sameEvent(read.back(), events.back()));
    QCOMPARE(CDrovikXML_DeleteProFileBindMacroNode(path, "1", "3", "Macro3"), 0);
    // Deleting a copy that is not there succeeds, so callers can delete before they add without
    // asking first.
    QCOMPARE(CDrovikXML_DeleteProFileBindMacroNode(path, "1", "3", "Macro3"), 0); // nothing left to delete
    expectLog("ProFileMacroWithKeyInfoSelectAll failed.*no copy of macro 3");
    QVERIFY(!CDrovikXML_ProFileMacroWithKeyInfoSelectAll(path, "1", "3", "", &read));
    // The list held two events from the read above, so being empty now shows that a failed read
    // clears what the caller passed in.
    QVERIFY(read.empty());
}

// Kind and effect together identify a light item, and one item per kind can be marked as in use.
// The test follows a custom item through adding, marking and changing, and checks that the other
// kinds are not touched.
void TestXmlStoreRecords::lightItems()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    // A new profile's three default items; none is marked in use yet.
    for (int kind = 0; kind < 3; ++kind)
        QCOMPARE(CDrovikXML_AddProFileLightInfoItem(path, "1", colorInfoData{kind, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}), 0);
    // With no item marked, the store names the effect of the item that is there, 2, and does not
    // report an error.
    QCOMPARE(CDrovikXML_SelectProFileMouseLightTypeUsingIndex(path, "1", 0), 2);
    QCOMPARE(CDrovikXML_SelectProFileMouseLightTypeUsingIndex(path, "1", 1), 2);

    // The numbers all differ from the defaults, and the last one is negative, so swapped fields or
    // a lost sign would show in the byte comparison.
    const colorInfoData custom{0, 102, 6, 1, 12, 34, 56, 78, 90, 255, 7, 0, 200, -123456};
    QVERIFY(!CDrovikXML_IsProFileAlreadyHaveLightInfo(path, "1", 0, 102));
    QCOMPARE(CDrovikXML_AddProFileLightInfoItem(path, "1", custom), 0);
    QVERIFY(CDrovikXML_IsProFileAlreadyHaveLightInfo(path, "1", 0, 102));
    // Marks effect 102 for kind 0 in place of the unmarked default; kind 1 and kind 2 must go on
    // reporting 2.
    QCOMPARE(CDrovikXML_ModifyProFileMouseLightUsingIndex(path, "1", 0, 102), 0);
    colorInfoData changed = custom;
    changed.color2R = 1;
    // Changing an item after it was marked must not lose the mark; the check after the restart
    // still expects 102.
    QCOMPARE(CDrovikXML_ModifyProFileLightInfoItem(path, "1", 0, 102, changed), 0);
    restart();
    QCOMPARE(CDrovikXML_SelectProFileMouseLightTypeUsingIndex(path, "1", 0), 102);
    QCOMPARE(CDrovikXML_SelectProFileMouseLightTypeUsingIndex(path, "1", 1), 2);
    colorInfoData read{};
    QVERIFY(CDrovikXML_SelectProfileColorDataInfo(path, "1", 0, 102, &read));
    QVERIFY(sameBytes(read, changed));
    // Effect 102 was added for kind 0, so the same effect under kind 1 is not found.
    QVERIFY(!CDrovikXML_SelectProfileColorDataInfo(path, "1", 1, 102, &read));
    QCOMPARE(CDrovikXML_SelectProFileMouseLightTypeUsingIndex(path, "1", 2), 2);
}

// The call column selects the function: 0 adds the item, 1 modifies the item that the record
// itself names, and 2 modifies the item of kind 0, effect 2 with the record given.
void TestXmlStoreRecords::lightItemRules_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<colorInfoData>("item");
    QTest::addColumn<QString>("reason");
    // The bad records are copies of this one with a single field changed, so every row has one
    // reason to be refused.
    const colorInfoData good{0, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    colorInfoData bright = good;
    bright.brightness = 257;
    colorInfoData kind = good;
    kind.lightKind = 3;
    colorInfoData other = good;
    other.modeCode = 5;
    QTest::newRow("add twice") << 0 << good << "already has a light item";
    QTest::newRow("brightness out of range") << 0 << bright << "brightness 257";
    QTest::newRow("unknown kind") << 0 << kind << "kind 3";
    QTest::newRow("modify a missing item") << 1 << other << "no light item of kind 0, effect 5";
    QTest::newRow("modify with another effect") << 2 << other << "not kind 0, effect 2";
}

// Starts with one stored item of kind 0 and effect 2. The rows "add twice" and "modify with
// another effect" depend on exactly this item, so change it together with the data.
void TestXmlStoreRecords::lightItemRules()
{
    QFETCH(int, call);
    QFETCH(colorInfoData, item);
    QFETCH(QString, reason);
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    QCOMPARE(CDrovikXML_AddProFileLightInfoItem(path, "1", colorInfoData{0, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}), 0);
    const QByteArray before = readAll(path);
    // Looks for the reason alone, without a function name, as the rows call two different
    // functions.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QRegularExpression::escape(reason)));
    if (call == 0)
        QCOMPARE(CDrovikXML_AddProFileLightInfoItem(path, "1", item), -1);
    else if (call == 1)
        QCOMPARE(CDrovikXML_ModifyProFileLightInfoItem(path, "1", item.lightKind, item.modeCode, item), -1);
    else
        QCOMPARE(CDrovikXML_ModifyProFileLightInfoItem(path, "1", 0, 2, item), -1);
    QCOMPARE(readAll(path), before);
}

// A new profile answers 1 for the running status and 0 for the synchronize status before either
// was set. Writing accepts 0 and 1, as 2 is refused.
void TestXmlStoreRecords::lightStatuses()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    QCOMPARE(CDrovikXML_SelectProFileLightTypeRuningStatus(path, "1"), 1);
    QCOMPARE(CDrovikXML_SelectProFileLightSynchronizeStatus(path, "1"), 0);
    QCOMPARE(CDrovikXML_ModifyProFileLightSynchronizeStatus(path, "1", 1), 0);
    restart();
    QCOMPARE(CDrovikXML_SelectProFileLightSynchronizeStatus(path, "1"), 1);
    expectLog("ModifyProFileLightSynchronizeStatus failed");
    QCOMPARE(CDrovikXML_ModifyProFileLightSynchronizeStatus(path, "1", 2), -1);
    expectLog("no profile 4");
    // -1 stands for a failed read, which keeps it apart from the valid answers 0 and 1.
    QCOMPARE(CDrovikXML_SelectProFileLightSynchronizeStatus(path, "4"), -1);
}

// The extra light data consists of a screen area and the hardware sensing ranges. Creating its
// node writes defaults, a second create keeps what the user has set, and values outside their
// range are refused.
void TestXmlStoreRecords::expandLight()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    // Starts with nines so that the zeros expected after the first successful read cannot be
    // leftovers.
    desktopAreaColorCollectInfo area{9, 9, 9, 9};
    QVERIFY(!CDrovikXML_ExpandLight_SelectProfileDesktopAreaColorCollectDataInfo(path, "1", &area));
    QCOMPARE(CDrovikXML_ExpandLight_CreateDataInfoNode(path, "1"), 0);
    QVERIFY(CDrovikXML_ExpandLight_SelectProfileDesktopAreaColorCollectDataInfo(path, "1", &area));
    // Negative area values are refused, as the end of the test shows, so a sum of 0 means that all
    // four are 0.
    QCOMPARE(area.x + area.y + area.width + area.height, 0);
    hardwareSensingInfoData sensing{};
    QVERIFY(CDrovikXML_ExpandLight_SelectProfileHardwareSensingInfoDataInfo(path, "1", &sensing));
    QCOMPARE(sensing.sensingType, 1);
    // The default ranges must follow each other without overlap, normal before orange before red,
    // and end at 100 or below. The exact numbers are left open, so the defaults may be tuned
    // without changing the test.
    QVERIFY(sensing.normalRangeStart < sensing.normalRangeEnd && sensing.normalRangeEnd < sensing.orangeRangeStart
            && sensing.orangeRangeEnd < sensing.redRangeStart && sensing.redRangeEnd <= 100);

    QVERIFY(CDrovikXML_ExpandLight_AddProfileDesktopAreaColorCollectDataInfo(path, "1", 100, 50, 640, 360));
    const hardwareSensingInfoData mine{3, 5, 20, 1, 2, 3, 30, 40, 4, 5, 6, 50, 90, 7, 8, 9};
    QVERIFY(CDrovikXML_ExpandLight_AddProfileHardwareSensingInfoDataInfo(path, "1", mine));
    // A caller may call this before every use: had it written the defaults again, the 640 by 360
    // area read below would be gone.
    QCOMPARE(CDrovikXML_ExpandLight_CreateDataInfoNode(path, "1"), 0); // keeps what is there
    restart();
    QVERIFY(CDrovikXML_ExpandLight_SelectProfileDesktopAreaColorCollectDataInfo(path, "1", &area));
    QCOMPARE(area.width, 640);
    QCOMPARE(area.height, 360);
    QVERIFY(CDrovikXML_ExpandLight_SelectProfileHardwareSensingInfoDataInfo(path, "1", &sensing));
    QVERIFY(sameBytes(sensing, mine));

    hardwareSensingInfoData bad = mine;
    // 101 is one above the highest value allowed, while the rest of the record is known to be
    // accepted.
    bad.redRangeEnd = 101;
    expectLog("redRangeEnd 101 is out of range");
    QVERIFY(!CDrovikXML_ExpandLight_AddProfileHardwareSensingInfoDataInfo(path, "1", bad));
    expectLog("area value -1 is out of range");
    QVERIFY(!CDrovikXML_ExpandLight_AddProfileDesktopAreaColorCollectDataInfo(path, "1", -1, 0, 10, 10));
}

// Function locks and sleep times have no stored value in a new profile. The getters then return -1
// and leave the caller's record alone, so callers can put their defaults in first and ignore the
// result.
void TestXmlStoreRecords::functionLocksAndSleepTimes()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    profileFunctionInfo locks;
    std::strcpy(locks.altTab, "0");
    std::strcpy(locks.altF4, "0");
    std::strcpy(locks.shiftTab, "0");
    std::strcpy(locks.windowsKey, "0");
    QCOMPARE(CDrovikXML_GetProFileFunctionInfo(path, "1", &locks), -1);
    QCOMPARE(QByteArray(locks.windowsKey), QByteArray("0"));
    QCOMPARE(CDrovikXML_AddProFileFunctionInfo(path, "1", "1", "0", "0", "1"), 0);
    expectLog("windowsKey \"2\" is neither 0 nor 1");
    // Refused as a whole: the values stored by the call before it are the ones read after the
    // restart.
    QCOMPARE(CDrovikXML_AddProFileFunctionInfo(path, "1", "1", "0", "0", "2"), -1);

    // The getter also takes a plain array of two numbers: the seconds for the light first, then
    // the minutes.
    int times[2] = {600, 30};
    QCOMPARE(CDrovikXML_GetProFileIntoSleepTimeInfo(path, "1", times), -1);
    QCOMPARE(times[0], 600);
    QCOMPARE(times[1], 30);
    // 0 is a valid time and must come back as 0, not as "nothing stored".
    QCOMPARE(CDrovikXML_SetProFileIntoSleepTimeInfo(path, "1", 0, 1000), 0);
    expectLog("sleep times 70000 s, 5 min are out of range");
    QCOMPARE(CDrovikXML_SetProFileIntoSleepTimeInfo(path, "1", 70000, 5), -1);

    restart();
    QCOMPARE(CDrovikXML_GetProFileFunctionInfo(path, "1", &locks), 0);
    // Joins the four locks into one text, so that "1001" checks their values and their order in
    // one step: altTab and windowsKey on, the two between them off.
    QCOMPARE(QByteArray(locks.altTab).append(locks.altF4).append(locks.shiftTab).append(locks.windowsKey), QByteArray("1001"));
    QCOMPARE(CDrovikXML_GetProFileIntoSleepTimeInfo(path, "1", times), 0);
    QCOMPARE(times[0], 0);
    QCOMPARE(times[1], 1000);
}

// Schemes are numbered 0 to 4 and listed in that order whatever order they were added in. A scheme
// in use carries a slot number in usingFlagIndex; one that is not in use has -1 there.
void TestXmlStoreRecords::customLightSchemes()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    QCOMPARE(CDrovikXML_AddProFileCustomLightNode(path, "1", "2", "Custom 3", "UnUsing", -1), 0);
    QCOMPARE(CDrovikXML_AddProFileCustomLightNode(path, "1", "0", "Alphabets", "Using", 0), 0);
    QCOMPARE(CDrovikXML_AddProFileCustomLightNode(path, "1", "1", "WASD+Arrows", "Using", 1), 0);
    expectLog("already has custom-light scheme 1");
    // The index is in use, so the different name does not help; schemes are told apart by index.
    QCOMPARE(CDrovikXML_AddProFileCustomLightNode(path, "1", "1", "Again", "Using", 1), -1);
    expectLog("custom-light scheme \"5\" is not a number from 0 to 4");
    QCOMPARE(CDrovikXML_AddProFileCustomLightNode(path, "1", "5", "Six", "UnUsing", -1), -1);
    expectLog("status \"Used\" is neither Using nor UnUsing");
    QCOMPARE(CDrovikXML_AddProFileCustomLightNode(path, "1", "3", "Four", "Used", -1), -1);

    QVERIFY(CDrovikXML_ModifyProFileCustomLightNodeName(path, "1", "2", "Mein Schema"));
    // Hands slot 1 from scheme 1 to scheme 2. The slot is given up first and then taken, so at no
    // time do two schemes hold it.
    QVERIFY(CDrovikXML_ModifyProFileCustomLightNodeUsingStatus(path, "1", "1", "UnUsing", -1));
    QVERIFY(CDrovikXML_ModifyProFileCustomLightNodeUsingStatus(path, "1", "2", "Using", 1));
    restart();
    std::list<customLightNodeInfo> schemes;
    QVERIFY(CDrovikXML_SelectProFileCustomLightAllNodes(path, "1", &schemes));
    QStringList seen;
    for (const customLightNodeInfo &s : schemes)
        seen << QStringLiteral("%1:%2:%3:%4").arg(QLatin1String(s.index), QString::fromUtf8(s.name),
                                                  QLatin1String(s.isUsing)).arg(s.usingFlagIndex);
    // Created as 2, 0, 1 and read as 0, 1, 2, with the rename and the moved slot in place.
    QCOMPARE(seen, (QStringList{"0:Alphabets:Using:0", "1:WASD+Arrows:UnUsing:-1", "2:Mein Schema:Using:1"}));
}

// A scheme stores its coloured keys by their cell in the key grid. The fields of a key are code,
// name, row, column, red, green, blue and alpha. The test stores three keys, provokes the
// refusals, and checks that clearing a scheme keeps the scheme itself.
void TestXmlStoreRecords::customLightKeys()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    QCOMPARE(CDrovikXML_AddProFileCustomLightNode(path, "1", "0", "Alphabets", "Using", 0), 0);
    const customLightKeyDataInfo q{"20", "Q", 2, 1, 0, 0, 255, 128};
    // The name consists of quotes and a space, which have to be escaped on writing and must not be
    // trimmed on reading.
    const customLightKeyDataInfo quote{"52", "' \"", 3, 11, 255, 10, 0, 128};
    // The Fn key has the layout's code -10; nothing lower is a key.
    const customLightKeyDataInfo fn{"-10", "Fn", 5, 11, 9, 9, 9, 128};
    QCOMPARE(CDrovikXML_AddProFileCustomLightDataInfo(path, "1", "0", q), 0);
    QCOMPARE(CDrovikXML_AddProFileCustomLightDataInfo(path, "1", "0", quote), 0);
    QCOMPARE(CDrovikXML_AddProFileCustomLightDataInfo(path, "1", "0", fn), 0);
    expectLog("key code \"-11\" is not a number");
    QCOMPARE(CDrovikXML_AddProFileCustomLightDataInfo(path, "1", "0", customLightKeyDataInfo{"-11", "X", 5, 12, 1, 1, 1, 128}), -1);
    expectLog("already has a key at row 2, column 1");
    // Another key code and name, but the cell of "Q": the cell decides what is a duplicate.
    QCOMPARE(CDrovikXML_AddProFileCustomLightDataInfo(path, "1", "0", customLightKeyDataInfo{"21", "R", 2, 1, 1, 1, 1, 128}), -1);
    expectLog("row 6, column 1 is outside the key grid");
    // Rows end at 5, the row the Fn key uses above, so 6 is the first one outside.
    QCOMPARE(CDrovikXML_AddProFileCustomLightDataInfo(path, "1", "0", customLightKeyDataInfo{"21", "R", 6, 1, 1, 1, 1, 128}), -1);
    expectLog("no custom-light scheme 3");
    QCOMPARE(CDrovikXML_AddProFileCustomLightDataInfo(path, "1", "3", q), -1);
    restart();
    std::list<customLightKeyDataInfo> keys;
    QVERIFY(CDrovikXML_ProFileCustomLightInfoSelectAll(path, "1", "0", &keys));
    QCOMPARE(int(keys.size()), 3);
    // The keys come back in the order they were added. Brace initialisation has zeroed the rest of
    // their text fields, so comparing bytes is valid.
    QVERIFY(sameBytes(keys.front(), q));
    QVERIFY(sameBytes(*std::next(keys.begin()), quote));
    QVERIFY(sameBytes(keys.back(), fn));
    QVERIFY(CDrovikXML_ClearProFileCustomLightNode(path, "1", "0"));
    // Succeeds with an empty list, which shows that the scheme is still there; asking for a scheme
    // that does not exist fails instead.
    QVERIFY(CDrovikXML_ProFileCustomLightInfoSelectAll(path, "1", "0", &keys));
    QVERIFY(keys.empty());
    expectLog("ClearProFileCustomLightNode failed.*no custom-light scheme 4");
    QVERIFY(!CDrovikXML_ClearProFileCustomLightNode(path, "1", "4"));
}

// A name too long for the record is shortened on reading, and the cut has to fall between two
// characters. Otherwise the field would end in half a character and not be valid UTF-8.
void TestXmlStoreRecords::schemeNameIsCopiedWithinItsField()
{
    DeviceFolder device;
    const QByteArray path = newProfileFile(device);
    // Two-byte characters: 63 bytes would end in the middle of one.
    const QString name(10000, QChar(0x00E9));
    QCOMPARE(CDrovikXML_AddProFileCustomLightNode(path, "1", "0", name.toUtf8(), "Using", 0), 0);
    std::list<customLightNodeInfo> schemes;
    QVERIFY(CDrovikXML_SelectProFileCustomLightAllNodes(path, "1", &schemes));
    const customLightNodeInfo &s = schemes.front();
    // The field has room for 63 bytes and a NUL. 31 characters of two bytes take 62, and half of
    // the next one is not copied.
    QCOMPARE(int(std::strlen(s.name)), 62);
    QVERIFY(isValidUtf8(s.name));
    QCOMPARE(QString::fromUtf8(s.name), name.left(31));
}

// Expected number of keys and their colour per scheme of the shipped default list. For the scheme
// without keys the colours are never looked at, as the loop over its keys does not run.
void TestXmlStoreRecords::defaultListFromResources_data()
{
    QTest::addColumn<QByteArray>("scheme");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("blue");
    QTest::newRow("letters") << QByteArray("0") << 34 << 0 << 255;
    QTest::newRow("WASD and arrows") << QByteArray("1") << 8 << 255 << 0;
    QTest::newRow("empty scheme") << QByteArray("4") << 0 << 0 << 0;
}

// Reads the default list through both kinds of path, since a ":/" path is served by Qt's resource
// system and an ordinary file by the file system. Both have to give the same result.
void TestXmlStoreRecords::defaultListFromResources()
{
    QFETCH(QByteArray, scheme);
    QFETCH(int, keys);
    QFETCH(int, red);
    QFETCH(int, blue);
    const char *resource = ":/images/configDir/customLightDefaultConfig.xml";
    // Read from the resources directly, and from a copy as the device page
    // makes one.
    QTemporaryDir dir;
    const QString copy = dir.path() + QStringLiteral("/customLightDefaultConfig.xml");
    QVERIFY(QFile::copy(QString::fromLatin1(resource), copy));
    for (const QByteArray &file : {QByteArray(resource), QFile::encodeName(copy)}) {
        std::list<customLightKeyDataInfo> list;
        QVERIFY(CDrovikXML_XmlCustomLightInfoSelectAll(file, scheme, &list));
        QCOMPARE(int(list.size()), keys);
        // Collects the cells already seen as row * 100 + column. As columns end at 21 no two cells
        // share a number: row 2, column 1 gives 201. A repeated cell would be refused when the
        // list is copied into a profile.
        QSet<int> cells;
        for (const customLightKeyDataInfo &key : list) {
            QCOMPARE(key.R, red);
            QCOMPARE(key.B, blue);
            QCOMPARE(key.alpha, 128);
            QVERIFY(key.row >= 0 && key.row <= 5 && key.column >= 0 && key.column <= 21);
            QVERIFY(!cells.contains(key.row * 100 + key.column));
            cells.insert(key.row * 100 + key.column);
            QVERIFY(std::atoi(key.keyIndex) > 0);
        }
    }
}

// Stores advanced keys of three types, changes one, deletes one, and reads the rest back byte for
// byte after a restart.
void TestXmlStoreRecords::seniorKeys()
{
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("SeniorKeyConfig.xml"));
    QCOMPARE(CDrovikXML_SeniorKey_CreateXMLFile(path), 0);
    QCOMPARE(CDrovikXML_SeniorKey_CreateProFileXmlParentNode(path), 0);
    // Begins with one record in the list, so that the empty result shows that the read clears the
    // list and does not append to it.
    std::list<seniorKeyInfoStu> items{seniorKey(99, 1)};
    QVERIFY(CDrovikXML_SeniorKey_SelectAllInfoItem(path, &items));
    QVERIFY(items.empty());

    seniorKeyInfoStu dks = seniorKey(1, 1, "4", "3,5");
    // Repeats 0, 1, 2, 3 over the first sixteen values, so the record carries more than one value
    // to store.
    for (int i = 0; i < 16; ++i)
        dks.values[i] = i % 4;
    const seniorKeyInfoStu mt = seniorKey(2, 2, "225", "1,4");
    const seniorKeyInfoStu tgl = seniorKey(5, 3, "");
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(path, 1, dks));
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(path, 2, mt));
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(path, 3, tgl));
    seniorKeyInfoStu changed = mt;
    // Changes a late element of the values array to a number that must be accepted; seniorKeyRules
    // shows that 5000 is refused at the same position.
    changed.values[20] = 1000;
    std::strcpy(changed.keys[1], "17,4");
    QVERIFY(CDrovikXML_SeniorKey_ModifyInfoItem(path, 2, changed));
    // The arguments are type, then id; the type has to agree with the stored record, as
    // seniorKeyRules shows.
    QVERIFY(CDrovikXML_SeniorKey_DeleteInfoItem(path, 1, 1));
    restart();
    QVERIFY(CDrovikXML_SeniorKey_SelectAllInfoItem(path, &items));
    QCOMPARE(int(items.size()), 2);
    // The modified record keeps its place in front of the one added after it.
    QVERIFY(sameBytes(items.front(), changed));
    QVERIFY(sameBytes(items.back(), tgl));
}

// The call column selects add (0), modify (1) or delete (2). The type column is the argument of
// the call; the record built by the test always has type 1, so a 2 there makes the two disagree.
void TestXmlStoreRecords::seniorKeyRules_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("value20");
    QTest::addColumn<QString>("reason");
    // Id 1 is the key that the test stores beforehand. The other rows that add a record use id 7
    // or 0, so that the duplicate is not what refuses them.
    QTest::newRow("id in use") << 0 << 1 << 1 << QByteArray("4") << 150 << "advanced key 1 exists";
    QTest::newRow("type differs from record") << 0 << 2 << 7 << QByteArray("4") << 150 << "is of type 1, not 2";
    QTest::newRow("three-part key") << 0 << 1 << 7 << QByteArray("1,2,3") << 150 << "not a key code or mask,code";
    QTest::newRow("hold time out of range") << 0 << 1 << 7 << QByteArray("4") << 5000 << "value 20 (5000)";
    QTest::newRow("id zero") << 0 << 1 << 0 << QByteArray("4") << 150 << "id 0 is not positive";
    QTest::newRow("modify missing") << 1 << 1 << 7 << QByteArray("4") << 150 << "no advanced key 7";
    QTest::newRow("delete with another type") << 2 << 3 << 1 << QByteArray() << 150 << "is of type 1, not 3";
}

// Stores one advanced key of type 1 with id 1, makes the call of the row, and expects a refusal
// with its reason and an unchanged file.
void TestXmlStoreRecords::seniorKeyRules()
{
    QFETCH(int, call);
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(QByteArray, key);
    QFETCH(int, value20);
    QFETCH(QString, reason);
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("SeniorKeyConfig.xml"));
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(path, 1, seniorKey(1, 1, "4")));
    const QByteArray before = readAll(path);
    // The type is fixed at 1 here and does not follow the type column; this is what the row about
    // differing types needs.
    seniorKeyInfoStu record = seniorKey(id, 1, key.constData());
    record.values[20] = value20;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QRegularExpression::escape(reason)));
    if (call == 0)
        QVERIFY(!CDrovikXML_SeniorKey_AddInfoItem(path, type, record));
    else if (call == 1)
        QVERIFY(!CDrovikXML_SeniorKey_ModifyInfoItem(path, type, record));
    else
        QVERIFY(!CDrovikXML_SeniorKey_DeleteInfoItem(path, type, id));
    QCOMPARE(readAll(path), before);
}

// The limit of 40 covers the types together, not each on its own, which is why the loop spreads
// the records over three types.
void TestXmlStoreRecords::seniorKeyLimit()
{
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("SeniorKeyConfig.xml"));
    // 1 + id % 3 cycles through the types: id 1 gets type 2, id 2 type 3, id 3 type 1.
    for (int id = 1; id <= DROVIK_XML_MAX_SENIOR_KEYS; ++id)
        QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(path, 1 + id % 3, seniorKey(id, 1 + id % 3)));
    expectLog("holds 40 advanced keys");
    QVERIFY(!CDrovikXML_SeniorKey_AddInfoItem(path, 1, seniorKey(41, 1)));
    // Id 40 was stored with type 1 + 40 % 3 = 2, and the delete needs that type.
    QVERIFY(CDrovikXML_SeniorKey_DeleteInfoItem(path, 1 + 40 % 3, 40));
    // A deleted key frees both its place and its id, and the id may return with another type.
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(path, 1, seniorKey(40, 1)));
}

// Pairs are identified by id and kept in the order they were added, here 2 before 1. The test
// covers a duplicate id, a mode and a key code just outside their ranges, a change, and a delete.
void TestXmlStoreRecords::snapTapPairs()
{
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("SnapTapConfig.xml"));
    QCOMPARE(CDrovikXML_SnapTap_CreateXMLFile(path), 0);
    const snapTapInfoStu a = snapTapPair(2, 0, 4, "A", 7, "D");
    const snapTapInfoStu b = snapTapPair(1, 3, 26, "W", 26, "W"); // the same key twice is allowed
    QVERIFY(CDrovikXML_SnapTap_CreateNode(path, a));
    QVERIFY(CDrovikXML_SnapTap_CreateNode(path, b));
    expectLog("Snap Tap pair 2 exists");
    QVERIFY(!CDrovikXML_SnapTap_CreateNode(path, a));
    expectLog("mode 4 is not 0 to 3");
    QVERIFY(!CDrovikXML_SnapTap_CreateNode(path, snapTapPair(3, 4)));
    expectLog("a key code is not 0 to 255");
    // 256 is the first code above the range; id 3 and mode 0 are fine, so the key code is the one
    // reason left.
    QVERIFY(!CDrovikXML_SnapTap_CreateNode(path, snapTapPair(3, 0, 256, "X")));
    snapTapInfoStu cleared = a;
    cleared.key2Code = 0;
    // Clears the complete field and not just its first byte, since the byte comparison below also
    // covers what stands behind the NUL.
    std::memset(cleared.key2Name, 0, sizeof cleared.key2Name);
    cleared.valid = -7; // carried along unchanged
    QVERIFY(CDrovikXML_SnapTap_ModifyNode(path, cleared));
    restart();
    std::list<snapTapInfoStu> pairs;
    QVERIFY(CDrovikXML_SnapTap_SelectAllNodes(path, &pairs));
    QCOMPARE(int(pairs.size()), 2);
    QVERIFY(sameBytes(pairs.front(), cleared)); // stored order
    QVERIFY(sameBytes(pairs.back(), b));
    QVERIFY(CDrovikXML_SnapTap_DeleteNode(path, 2));
    expectLog("no Snap Tap pair 2");
    // Unlike a profile's macro copy or key binding, a pair that is not there cannot be deleted
    // without an error.
    QVERIFY(!CDrovikXML_SnapTap_DeleteNode(path, 2));
}

// Fills the file to DROVIK_XML_MAX_SNAP_TAP_PAIRS with pairs that differ in id and name alone; the
// message and id 21 assume a limit of 20.
void TestXmlStoreRecords::snapTapLimit()
{
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("SnapTapConfig.xml"));
    for (int id = 1; id <= DROVIK_XML_MAX_SNAP_TAP_PAIRS; ++id)
        QVERIFY(CDrovikXML_SnapTap_CreateNode(path, snapTapPair(id)));
    const QByteArray before = readAll(path);
    expectLog("holds 20 Snap Tap pairs");
    QVERIFY(!CDrovikXML_SnapTap_CreateNode(path, snapTapPair(21)));
    QCOMPARE(readAll(path), before);
}

// Trigger data is kept per node, and a node holds one record for each key cell. The test covers
// creating nodes, adding a list, changing and inserting single records, emptying a node, and the
// lowest key code allowed.
void TestXmlStoreRecords::triggerData()
{
    DeviceFolder device;
    const QByteArray path = device.file(QStringLiteral("MagneticAxisTriggerData.xml"));
    QCOMPARE(CDrovikXML_CreateXMLFile(path), 0);
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(CDrovikXML_AxisTriggerData_CreateXmlParentNode(path, QByteArray::number(i),
                                                                QStringLiteral("TriggerData%1").arg(i).toUtf8()),
                 0);
    expectLog("trigger node 3 exists");
    QCOMPARE(CDrovikXML_AxisTriggerData_CreateXmlParentNode(path, "3", "TriggerData3"), -1);
    // The first three fields are key code, row and column, as the refusals below show; the rest
    // are the trigger values.
    const std::list<axisTriggerDataStu> defaults{{4, 3, 1, 0, 20, 20, 1, 1}, {26, 2, 2, 0, 20, 20, 1, 1}, {41, 0, 0, 13, 400, 2, 3, 4}};
    QCOMPARE(CDrovikXML_AxisTriggerData_AddDataInfoItem(path, defaults, "2"), 0);

    // A list that would hold a key twice is refused as a whole.
    const QByteArray before = readAll(path);
    expectLog("already has a record for row 3, column 1");
    // The first record would be valid alone. That it is not kept shows in the unchanged file, and
    // again below, where key 7 is still new to the node.
    QCOMPARE(CDrovikXML_AxisTriggerData_AddDataInfoItem(path, {{7, 5, 5, 0, 1, 1, 1, 1}, {4, 3, 1, 1, 9, 9, 9, 9}}, "2"), -1);
    expectLog("row 6 is out of range");
    // Rows end at 5, as for custom-light keys.
    QCOMPARE(CDrovikXML_AxisTriggerData_ModifyNode(path, "2", axisTriggerDataStu{4, 6, 1, 0, 1, 1, 1, 1}), -1);
    QCOMPARE(readAll(path), before);

    const axisTriggerDataStu changed{4, 3, 1, 1, 35, 10, 2, 3};
    QCOMPARE(CDrovikXML_AxisTriggerData_ModifyNode(path, "2", changed), 0);
    // Key 7 has no record in node 2 yet, so this call adds one where the call before it changed
    // one. That makes the three records four.
    QCOMPARE(CDrovikXML_AxisTriggerData_ModifyNode(path, "2", axisTriggerDataStu{7, 5, 5, 0, 1, 1, 1, 1}), 0);
    // A profile above 10 gets its node with the records.
    QCOMPARE(CDrovikXML_AxisTriggerData_AddDataInfoItem(path, defaults, "11"), 0);
    restart();
    std::list<axisTriggerDataStu> records;
    QVERIFY(CDrovikXML_AxisTriggerData_SelectAllKeysDataInfo(path, "2", &records));
    QCOMPARE(int(records.size()), 4);
    QVERIFY(sameBytes(records.front(), changed));
    // The third record is still the last of the defaults: the change was made in place and the new
    // record went to the end.
    QVERIFY(sameBytes(*std::next(records.begin(), 2), defaults.back()));
    QVERIFY(CDrovikXML_AxisTriggerData_SelectAllKeysDataInfo(path, "11", &records));
    QCOMPARE(int(records.size()), 3);
    // Cleaning removes the records and keeps the node, so the read below succeeds with an empty
    // list, while node 12, which was never created, is an error.
    QCOMPARE(CDrovikXML_AxisTriggerData_CleanNode(path, "2"), 0);
    QVERIFY(CDrovikXML_AxisTriggerData_SelectAllKeysDataInfo(path, "2", &records));
    QVERIFY(records.empty());
    expectLog("no trigger node 12");
    QVERIFY(!CDrovikXML_AxisTriggerData_SelectAllKeysDataInfo(path, "12", &records));

    // The Fn key (code -10) has trigger values too; no code below it.
    const axisTriggerDataStu fn{-10, 5, 1, 0, 20, 20, 1, 1};
    QCOMPARE(CDrovikXML_AxisTriggerData_AddDataInfoItem(path, {fn}, "3"), 0);
    expectLog("keyCode -11 is out of range");
    QCOMPARE(CDrovikXML_AxisTriggerData_ModifyNode(path, "3", axisTriggerDataStu{-11, 5, 2, 0, 1, 1, 1, 1}), -1);
    restart();
    QVERIFY(CDrovikXML_AxisTriggerData_SelectAllKeysDataInfo(path, "3", &records));
    // Node 3 holds the Fn record alone; the refused code -11 has left nothing behind.
    QCOMPARE(int(records.size()), 1);
    QVERIFY(sameBytes(records.front(), fn));
}

TAVRIN_TEST_GUILESS_MAIN(TestXmlStoreRecords)
#include "tst_xmlstore_records.moc"
