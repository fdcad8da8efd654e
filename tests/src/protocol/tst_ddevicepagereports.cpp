// The onboard-memory and Hall-effect reports, byte for byte: every entry of
// the key-operation table, the macro body and its five packets, the
// advanced-key, Snap Tap, trigger, switch-type and dead-zone reports, and
// the replies a download waits for.

#include "../download/DownloadTestSupport.h"
#include "TestSupport.h"

#include "protocol/onboardReports.h"
#include "protocol/hallEffectReports.h"


using hidReport::Report;
using downloadtest::bytesOf;
using downloadtest::macroEvent;
using downloadtest::seniorKey;
using downloadtest::snapTapPair;
using onboard::EntryProblem;
using onboard::MacroProblem;

// Both enums appear as table columns, and QTest can store a column's type in a QVariant only once
// it is declared as a metatype.
Q_DECLARE_METATYPE(EntryProblem)
Q_DECLARE_METATYPE(MacroProblem)

namespace {

// A zeroed report with the given bytes set.
QByteArray expected(std::initializer_list<std::pair<int, int>> setBytes)
{
    // Starts from 64 zero bytes, so a row names just the bytes that are set and any other byte a
    // builder touches makes the comparison fail.
    QByteArray report(64, '\0');
    for (const auto &b : setBytes)
        report[b.first] = char(b.second);
    return report;
}

// Keeps the four numbers as ints, not as bytes, so a key code of 300 stays visible as 300 in an
// entry instead of turning into 44.
QList<int> entryList(const onboardKeyFunctionEntry &e)
{
    return {e.function, e.p1, e.p2, e.p3};
}

} // namespace

// The tests follow a setting on its way to the keyboard. First a stored binding, macro or advanced
// key becomes an entry or a body, where values that do not fit are reported. Then the report
// builders pack that into 64-byte packets, which are compared byte for byte. The last test covers
// the replies.
class TestDDevicePageReports : public QObject
{
    Q_OBJECT

private slots:
    // ---- key-operation table entries ---------------------------------------

    void keyEntry_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("subCode");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QList<int>>("entry");

        const QString he = QStringLiteral("KBM002HERGB");
        const QString m143 = QStringLiteral("KBM143HERGB");
        // Converts the C strings to the column types in one place. The order of the values has to
        // match the order of the columns above.
        auto row = [&](const char *name, const QString &model, int layer, int position, int key,
                       const char *type, const char *sub, const char *value, int slot, QList<int> entry) {
            QTest::newRow(name) << model << layer << position << key << QByteArray(type) << QByteArray(sub)
                                << QByteArray(value) << slot << entry;
        };
        // Fixes key 4 at position 30 on layer 0 with slot 0. In these rows an entry of {0, 4, 0,
        // 0} therefore means that the binding was not understood and the key sends itself.
        auto bound = [&](const char *name, const char *type, const char *sub, const char *value, QList<int> entry) {
            row(name, he, 0, 30, 4, type, sub, value, 0, entry);
        };

        // Keys without a binding.
        row("unbound key", he, 0, 30, 4, "-1", "", "", 0, {0, 4, 0, 0});
        // -10 stands for Fn and has a function number of its own, since it cannot be sent as a key
        // code.
        row("unbound Fn", he, 0, 30, -10, "-1", "", "", 0, {1, 0, 0, 0});
        // Keys 215 and 127 to 129 go out as multimedia codes under function 7. Note the order: 128
        // is volume up with code 16, 129 is volume down with code 17.
        row("unbound 215", he, 0, 30, 215, "-1", "", "", 0, {7, 50, 0, 0});
        row("unbound mute", he, 0, 30, 127, "-1", "", "", 0, {7, 18, 0, 0});
        row("unbound volume down", he, 0, 30, 129, "-1", "", "", 0, {7, 17, 0, 0});
        row("unbound volume up", he, 0, 30, 128, "-1", "", "", 0, {7, 16, 0, 0});
        // A key code beyond one byte becomes 255 when the key has no binding, and no problem is
        // reported.
        row("unbound 300 sends 255", he, 0, 30, 300, "-1", "", "", 0, {0, 255, 0, 0});
        row("unbound 601 elsewhere sends 255", he, 0, 30, 601, "-1", "", "", 0, {0, 255, 0, 0});
        // 601 to 604 have a meaning on this model alone, as left Ctrl (224) with a letter. The row
        // above shows 601 on another model falling back to 255.
        row("M1 Ctrl+Z", m143, 0, 30, 601, "-1", "", "", 0, {19, 224, 29, 0});
        row("M2 Ctrl+X", m143, 0, 30, 602, "-1", "", "", 0, {19, 224, 27, 0});
        row("M3 Ctrl+C", m143, 0, 30, 603, "-1", "", "", 0, {19, 224, 6, 0});
        row("M4 Ctrl+V", m143, 0, 30, 604, "-1", "", "", 0, {19, 224, 25, 0});
        // Empty cells.
        row("empty cell", he, 0, 16, 0, "-1", "", "", 0, {0, 0, 0, 0});
        // With key code 0 the model and the position decide: cells 16 to 18 of this model act as
        // mute, volume down and volume up, while cell 22 below stays empty.
        row("KBM033 cell 16 mute", "KBM033HERGB", 0, 16, 0, "-1", "", "", 0, {7, 18, 0, 0});
        row("KBM033 cell 17 volume down", "KBM033HERGB", 0, 17, 0, "-1", "", "", 0, {7, 17, 0, 0});
        row("KBM033 cell 18 volume up", "KBM033HERGB", 0, 18, 0, "-1", "", "", 0, {7, 16, 0, 0});
        row("KBM034 cell 19", "KBM034HERGB", 0, 19, 0, "-1", "", "", 0, {2, 2, 0, 0});
        row("KBM037 cell 20", "KBM037HERGB", 1, 20, 0, "-1", "", "", 0, {3, 1, 0, 0});
        row("KBM055 cell 21", "KBM055HERGB", 0, 21, 0, "-1", "", "", 0, {3, 0, 0, 0});
        row("KBM033 cell 22", "KBM033HERGB", 0, 22, 0, "-1", "", "", 0, {0, 0, 0, 0});
        // The same cell 16 as the mute row, but with a real key code. The cell rule applies to key
        // code 0 only, so key 4 stays key 4.
        row("KBM033 keys keep theirs", "KBM033HERGB", 0, 16, 4, "-1", "", "", 0, {0, 4, 0, 0});
        // Every binding type.
        bound("remap", "0", "1", "5", {0, 5, 0, 0});
        bound("remap -20", "0", "1", "-20", {20, 0, 0, 0});
        bound("remap to Fn", "0", "1", "-10", {1, 0, 0, 0});
        // The entry holds the key code and the slot. The binding's own value 3 does not appear in
        // it, so the caller has to pass the slot the macro is stored in.
        row("macro", he, 1, 30, 4, "1", "2", "3", 7, {16, 4, 7, 0});
        // For a macro, a key code of 300 is replaced by 255 as well, without a problem. The
        // problem table below has a case where that is refused.
        row("macro on key 300", he, 0, 30, 300, "1", "1", "3", 2, {16, 255, 2, 0});
        // The mask has one bit per modifier, and bit n stands for code 224 + n. 5 is bits 0 and 2,
        // so left Ctrl 224 and left Alt 226, followed by key 4.
        bound("combination mask 5", "2", "1", "5,4", {19, 224, 226, 4});
        // An entry has room for two modifiers beside the key. 7 is Ctrl, Shift and Alt, and Shift
        // (225) is the one left out.
        bound("combination mask 7 drops Shift", "2", "1", "7,4", {19, 224, 226, 4});
        // With a single modifier the key moves up into the third number and the last one stays 0.
        // With mask 0 the first modifier is 0, but the key keeps that place.
        bound("combination mask 1", "2", "1", "1,4", {19, 224, 4, 0});
        bound("combination mask 0", "2", "1", "0,4", {19, 0, 4, 0});
        // 160 is 0x20 + 0x80, so bits 5 and 7, which gives 229 and 231.
        bound("combination right Shift+right Win", "2", "1", "160,30", {19, 229, 231, 30});
        // Value 9 is an index into the multimedia codes, where it stands for 50. The codeTables
        // test holds the whole list.
        bound("multimedia", "3", "1", "9", {7, 50, 0, 0});
        // The 1 marks a wheel action and 255 is -1 as a signed byte, so one step down.
        bound("mouse scroll down", "4", "1", "4", {18, 1, 255, 0});
        bound("mouse sniper", "4", "1", "7", {18, 0, 0, 0});
        bound("disable", "5", "1", "-1", {0, 0, 0, 0});
        // The text itself is not part of the entry. Text, profile switch and application send the
        // same kind of entry: 88 on layer 0 or 99 on layer 1, followed by the key code.
        row("text", he, 0, 30, 4, "6", "1", "hello", 0, {22, 0, 88, 4});
        row("text FN", he, 1, 30, 4, "6", "1", "hello", 0, {22, 0, 99, 4});
        row("profile switch", he, 0, 30, 4, "7", "1", "2", 0, {22, 0, 88, 4});
        row("application FN", he, 1, 30, 4, "8", "1", "/usr/bin/true", 0, {22, 0, 99, 4});
        // Shortcut 0 is left Alt (226) with F4 (61).
        bound("shortcut close window", "9", "1", "0", {19, 226, 61, 0});
        bound("shortcut save", "9", "1", "11", {19, 224, 22, 0});
        // The shortcuts run from 0 to 11. An unknown number gives an entry without any key, not a
        // fallback to key 4 as for unknown key configurations.
        bound("shortcut unknown", "9", "1", "12", {19, 0, 0, 0});
        // The sub-code becomes the second number, and a single small value goes into the third.
        // Sub-code 3 and sub-code 11 below place their values differently.
        bound("key config lock keyboard", "19", "0", "0", {17, 0, 0, 0});
        bound("key config win lock", "19", "2", "1", {17, 2, 1, 0});
        bound("key config power", "19", "10", "0", {17, 10, 0, 0});
        // Sub-code 3 sends its value in two bytes, high byte first: 200 becomes 0 and 200, while
        // 4660 is 0x1234 and becomes 0x12 and 0x34.
        bound("key config 3 small", "19", "3", "200", {17, 3, 0, 200});
        bound("key config 3 0x1234", "19", "3", "4660", {17, 3, 0x12, 0x34});
        bound("key config 3 0x0ABC", "19", "3", "2748", {17, 3, 0x0a, 0xbc});
        // Both numbers of the value are sent, the first in the third place and the second in the
        // last.
        bound("key config bluetooth 2", "19", "11", "0,1", {17, 11, 0, 1});
        // A sub-code that is not known, whether too large or negative, leaves the key as it is and
        // reports no problem.
        bound("key config unknown", "19", "12", "0", {0, 4, 0, 0});
        bound("key config negative", "19", "-1", "0", {0, 4, 0, 0});
        // Types 20 to 24 map to functions 2 to 6, but type 25 maps to 8, because 7 already belongs
        // to the multimedia codes. A formula of type minus 18 would go wrong there.
        bound("light 20", "20", "1", "3", {2, 3, 0, 0});
        bound("light 21", "21", "1", "3", {3, 3, 0, 0});
        bound("light 22", "22", "1", "3", {4, 3, 0, 0});
        bound("light 23", "23", "1", "3", {5, 3, 0, 0});
        bound("light 24", "24", "1", "3", {6, 3, 0, 0});
        bound("light 25", "25", "1", "3", {8, 3, 0, 0});
        // Type 26 goes through function 17, and its sub-code chooses between 4 and 5. An unknown
        // sub-code falls back to the key itself.
        bound("light 26 sub 0", "26", "0", "2", {17, 4, 2, 0});
        bound("light 26 sub 1", "26", "1", "2", {17, 5, 2, 0});
        bound("light 26 sub 2", "26", "2", "2", {0, 4, 0, 0});
        // The value 1 is not passed on here, unlike in the rows for types 20 to 25.
        bound("light 27", "27", "1", "1", {9, 0, 0, 0});
        bound("side light 30", "30", "1", "1", {10, 1, 0, 0});
        bound("side light 31", "31", "1", "1", {11, 1, 0, 0});
        bound("side light 32", "32", "1", "1", {12, 1, 0, 0});
        bound("side light 33", "33", "1", "1", {13, 1, 0, 0});
        // Sub-code 0 gives the same entry as type 26, but sub-code 1 leads to 6 instead of 5.
        bound("side light 34 sub 0", "34", "0", "2", {17, 4, 2, 0});
        bound("side light 34 sub 1", "34", "1", "2", {17, 6, 2, 0});
        bound("side light 34 sub 5", "34", "5", "2", {0, 4, 0, 0});
        // As with a macro, it is the slot that is sent, here 39. The binding's value 12 plays no
        // part.
        row("advanced key", he, 0, 30, 4, "40", "1", "12", 39, {23, 39, 0, 0});
        bound("game pad 45", "45", "1", "9", {24, 9, 0, 0});
        bound("game pad 46", "46", "1", "9", {25, 9, 0, 0});
        bound("type 50", "50", "1", "0", {26, 0, 1, 0});
        // Types between the known ones are no error: the key keeps its own function.
        bound("type 10", "10", "1", "1", {0, 4, 0, 0});
        bound("type 28", "28", "1", "1", {0, 4, 0, 0});
        bound("type 51", "51", "1", "1", {0, 4, 0, 0});
    }
    void keyEntry()
    {
        QFETCH(QString, model);
        QFETCH(int, layer);
        QFETCH(int, position);
        QFETCH(int, keyCode);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, subCode);
        QFETCH(QByteArray, value);
        QFETCH(int, slot);
        QFETCH(QList<int>, entry);
        const onboard::KeyBinding binding{type, "1", subCode, value};
        // Starts with a problem on purpose. The check for None below then proves that a successful
        // call really writes the result.
        EntryProblem problem = EntryProblem::KeyCodeDoesNotFit;
        QCOMPARE(entryList(onboard::keyFunctionEntry(keyCode, position, layer, model, binding, slot, &problem)), entry);
        QCOMPARE(problem, EntryProblem::None);
    }

    // Keys that do not fit a byte are refused, never cut to their low byte.
    void keyEntryProblems_data()
    {
        // Values that cannot be sent are reported here, in contrast to the 255 used above for a
        // key's own oversized code.
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("subCode");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<EntryProblem>("problem");

        const QString he = QStringLiteral("KBM002HERGB");
        const QString m143 = QStringLiteral("KBM143HERGB");
        // On this model 601 is a known key with a combination of its own, and binding a macro or a
        // text to it is refused. Compare the macro on key 300 above, which goes out as 255.
        QTest::newRow("macro on M1") << m143 << 601 << QByteArray("1") << QByteArray("1") << QByteArray("2")
                                     << EntryProblem::KeyCodeDoesNotFit;
        QTest::newRow("text on M2") << m143 << 602 << QByteArray("6") << QByteArray("1") << QByteArray("x")
                                    << EntryProblem::KeyCodeDoesNotFit;
        // A target of 300 is refused. Sending 255, or the low byte 44, would make the key do
        // something the user did not choose.
        QTest::newRow("remap to 300") << he << 4 << QByteArray("0") << QByteArray("1") << QByteArray("300")
                                      << EntryProblem::KeyCodeDoesNotFit;
        // Negative codes are not valid in general. -10 and -20 are accepted as remap targets above
        // because they have functions of their own.
        QTest::newRow("remap to -1") << he << 4 << QByteArray("0") << QByteArray("1") << QByteArray("-1")
                                     << EntryProblem::KeyCodeDoesNotFit;
        QTest::newRow("combination key 300") << he << 4 << QByteArray("2") << QByteArray("1")
                                             << QByteArray("1,300") << EntryProblem::KeyCodeDoesNotFit;
        // The value should be a mask and a key separated by a comma. With "5" alone the key is
        // missing, which is a different problem from a key that does not fit.
        QTest::newRow("combination without key") << he << 4 << QByteArray("2") << QByteArray("1")
                                                 << QByteArray("5") << EntryProblem::MissingSecondNumber;
        QTest::newRow("connection without channel") << he << 4 << QByteArray("19") << QByteArray("11")
                                                    << QByteArray("1") << EntryProblem::MissingSecondNumber;
    }
    void keyEntryProblems()
    {
        QFETCH(QString, model);
        QFETCH(int, keyCode);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, subCode);
        QFETCH(QByteArray, value);
        QFETCH(EntryProblem, problem);
        // Starts without a problem, so the one compared below must come from the call. The
        // returned entry is not looked at, since it must not be sent anyway.
        EntryProblem found = EntryProblem::None;
        onboard::keyFunctionEntry(keyCode, 30, 0, model, {type, "1", subCode, value}, 0, &found);
        QCOMPARE(found, problem);
    }

    void codeTables()
    {
        // The position in the array is the stored value. The codes follow no pattern, so the table
        // is written out in full.
        const int media[16] = {16, 17, 18, 19, 20, 21, 22, 23, 48, 50, 52, 35, 32, 56, 57, 33};
        for (int v = 0; v < 16; ++v)
            QCOMPARE(onboard::multimediaCodeOf(v), media[v]);
        // The values just outside both ends give 0 and must not read beyond the table.
        QCOMPARE(onboard::multimediaCodeOf(16), 0);
        QCOMPARE(onboard::multimediaCodeOf(-1), 0);

        // Read the two arrays together: values 3 and 4 are wheel steps with 1 and 255, and the
        // others are buttons, so code 1 means a button for value 0 but a wheel step for value 3.
        const int wheel[8] = {0, 0, 0, 1, 1, 0, 0, 0};
        const int button[8] = {1, 4, 2, 1, 255, 16, 8, 0};
        for (int v = 0; v < 8; ++v) {
            QCOMPARE(onboard::mouseKeyIsWheel(v), wheel[v]);
            QCOMPARE(onboard::mouseKeyButtonCode(v), button[v]);
        }

        // Pairs of modifier and key. Each shortcut needs one modifier, so the second one is 0 in
        // every case.
        const int shortcut[12][2] = {{226, 61}, {226, 43}, {227, 7},  {227, 8},  {227, 15}, {224, 6},
                                     {224, 27}, {224, 25}, {224, 9},  {224, 17}, {224, 19}, {224, 22}};
        for (int v = 0; v < 12; ++v) {
            const onboard::ModifierCodes codes = onboard::hotKeyCodes(v);
            QCOMPARE(codes.first, shortcut[v][0]);
            QCOMPARE(codes.second, 0);
            QCOMPARE(codes.key, shortcut[v][1]);
        }
        QCOMPARE(onboard::hotKeyCodes(12).first, 0);
        QCOMPARE(onboard::hotKeyCodes(12).key, 0);
    }

    // ---- the key-operation table report --------------------------------------

    void keyTableReport()
    {
        // Fourteen entries of four numbers make 56 bytes, the 0x38 in byte 5. They end at byte 61
        // and leave the last two bytes zero.
        QVector<int> bytes;
        for (int i = 0; i < 14; ++i)
            hidReport::appendEntry(bytes, {i, -1, 300, 4});
        const QByteArray report = bytesOf(hidReport::onboardConfigUpdate(2, 9, bytes));
        QCOMPARE(report.left(6), QByteArray::fromHex("011702000938"));
        // -1 goes out as 0xff and 300 as 0x2c. The report does not check values, so they have to
        // be checked while the entries are made.
        QCOMPARE(report.mid(6, 4), QByteArray::fromHex("00ff2c04")); // each int's low byte
        // The last entry, number 13, starts at 6 + 13 * 4 = 58.
        QCOMPARE(report.mid(58, 4), QByteArray::fromHex("0dff2c04"));
        QCOMPARE(report.mid(62), QByteArray(2, '\0'));

        // Six entries make 24 bytes, so the count in byte 5 follows the data and is not fixed.
        bytes.resize(24);
        QCOMPARE(bytesOf(hidReport::onboardConfigUpdate(0, 9, bytes)).left(6), QByteArray::fromHex("011700000918"));
    }

    // ---- macros ------------------------------------------------------------------

    void macroBodyCarriesTheNextDelay()
    {
        // Each event carries the delay of the event after it; the last one 0.
        const macroEventList events{macroEvent(1, 0, "key", 4, "down"), macroEvent(1, 50, "key", 4, "up"),
                                    macroEvent(1, 300, "key", 5, "down")};
        const onboard::MacroBody body = onboard::macroBody(events);
        QCOMPARE(body.problem, MacroProblem::None);
        // The body has a fixed size for 62 events of four bytes, and unused places are zero.
        QCOMPARE(body.bytes.size(), 248);
        // Each event is the key, 0x10 for down or 0x00 for up, and a two-byte delay. The first
        // event carries 0x0032, the 50 of the second, and the second carries 0x012c, the 300 of
        // the third.
        QCOMPARE(body.bytes.left(12), QByteArray::fromHex("04100032" "0400012c" "05100000"));
        QCOMPARE(body.bytes.mid(12), QByteArray(236, '\0'));
        QVERIFY(!body.delayCapped);

        const auto packets = hidReport::macroPackets(2, 2, 3, body);
        // Byte 9 counts the bytes in use, 0x0c for three events. The body begins at byte 14,
        // behind the fields that only the first packet has.
        QCOMPARE(bytesOf(packets[0]).left(14), QByteArray::fromHex("0118020000" "3a" "00" "01" "00" "0c" "00" "03" "0000"));
        QCOMPARE(bytesOf(packets[0]).mid(14, 12), body.bytes.left(12));
    }

    void macroMouseEvents()
    {
        const macroEventList events{macroEvent(1, 0, "mouse", 513, "down"), macroEvent(1, 10, "mouse", 514, "up"),
                                    macroEvent(1, 20, "mouse", 516, "down"), macroEvent(1, 30, "mouse", 517, "up"),
                                    macroEvent(1, 40, "mouse", 519, "down"), macroEvent(1, 0, "mouse", 520, "up")};
        const onboard::MacroBody body = onboard::macroBody(events);
        QCOMPARE(body.problem, MacroProblem::None);
        // Down codes 513, 516 and 519 become buttons 1, 2 and 4. The second byte is 0x11 for down
        // and 0x01 for up, so the lowest bit separates mouse events from key events. The delays
        // are again those of the following event.
        QCOMPARE(body.bytes.left(24), QByteArray::fromHex("0111000a" "01010014" "0211001e" "02010028"
                                                          "04110000" "04010000"));
    }

    void macroPacketLayout()
    {
        onboard::MacroBody body;
        body.eventCount = 62;
        // Fills the body with 1 to 248. No byte is zero and no value occurs twice, so a shifted or
        // missing piece cannot go unnoticed.
        for (int i = 0; i < 248; ++i)
            body.bytes.append(char(i + 1));
        const auto packets = hidReport::macroPackets(9, 1, 1, body);
        // The length in byte 5 covers everything after the header. In packet 0 that includes eight
        // bytes of macro fields, which leaves 50 for the body: 50 + 3 * 58 + 24 = 248.
        const int lengths[5] = {58, 58, 58, 58, 24};
        for (int n = 0; n < 5; ++n) {
            const QByteArray p = bytesOf(packets[size_t(n)]);
            QCOMPARE(p.left(6), QByteArray::fromHex("011809") + QByteArray(1, '\0') + char(n) + char(lengths[n]));
        }
        // The largest count, 62 * 4 = 248, just fits one byte. The cast to quint8 is needed
        // because a plain char may be signed.
        QCOMPARE(quint8(bytesOf(packets[0]).at(9)), quint8(248));
        QCOMPARE(bytesOf(packets[0]).mid(14), body.bytes.mid(0, 50));
        QCOMPARE(bytesOf(packets[1]).mid(6), body.bytes.mid(50, 58));
        QCOMPARE(bytesOf(packets[2]).mid(6), body.bytes.mid(108, 58));
        QCOMPARE(bytesOf(packets[3]).mid(6), body.bytes.mid(166, 58));
        QCOMPARE(bytesOf(packets[4]).mid(6, 24), body.bytes.mid(224, 24));
        QCOMPARE(bytesOf(packets[4]).mid(30), QByteArray(34, '\0'));
    }

    void emptyMacroAndClearing()
    {
        const onboard::MacroBody body = onboard::macroBody({});
        QCOMPARE(body.problem, MacroProblem::None);
        // An empty macro still gives all five packets, with a count of 0 and zeros for the body.
        const auto packets = hidReport::macroPackets(0, 1, 1, body);
        QCOMPARE(quint8(bytesOf(packets[0]).at(9)), quint8(0));
        QCOMPARE(bytesOf(packets[0]).mid(14), QByteArray(50, '\0'));
        for (int n = 1; n < 5; ++n)
            QCOMPARE(bytesOf(packets[size_t(n)]).mid(6), QByteArray(58, '\0'));

        // Clearing uses the same command, packet numbers and lengths as a macro, but leaves out
        // the macro fields in packet 0.
        QCOMPARE(bytesOf(hidReport::macroClearPacket(3, 0)), expected({{0, 1}, {1, 0x18}, {2, 3}, {5, 58}}));
        QCOMPARE(bytesOf(hidReport::macroClearPacket(9, 4)), expected({{0, 1}, {1, 0x18}, {2, 9}, {4, 4}, {5, 24}}));
    }

    void macroLimits_data()
    {
        QTest::addColumn<int>("events");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("delay");
        QTest::addColumn<MacroProblem>("problem");
        QTest::addColumn<bool>("capped");

        // 62 events fill the 248 bytes exactly, and one more is refused instead of cut off, which
        // could leave a key pressed.
        QTest::newRow("62 events fit") << 62 << QByteArray("key") << 4 << 10 << MacroProblem::None << false;
        QTest::newRow("63 events") << 63 << QByteArray("key") << 4 << 10 << MacroProblem::TooManyEvents << false;
        QTest::newRow("key code 256") << 2 << QByteArray("key") << 256 << 10 << MacroProblem::KeyCodeDoesNotFit << false;
        QTest::newRow("key code -1") << 2 << QByteArray("key") << -1 << 10 << MacroProblem::KeyCodeDoesNotFit << false;
        // 515 lies between the known codes 514 and 516 but is no button press or release.
        QTest::newRow("mouse 515") << 2 << QByteArray("mouse") << 515 << 10 << MacroProblem::UnknownMouseButton << false;
        QTest::newRow("unknown kind") << 2 << QByteArray("pen") << 4 << 10 << MacroProblem::UnknownEventKind << false;
        QTest::newRow("delay 65535") << 2 << QByteArray("key") << 4 << 65535 << MacroProblem::None << false;
        // A delay that is too long is shortened to 65535 and the macro stays usable. That is why
        // it sets a flag of its own and not a problem.
        QTest::newRow("delay 70000 capped") << 2 << QByteArray("key") << 4 << 70000 << MacroProblem::None << true;
    }
    void macroLimits()
    {
        QFETCH(int, events);
        QFETCH(QByteArray, type);
        QFETCH(int, code);
        QFETCH(int, delay);
        QFETCH(MacroProblem, problem);
        QFETCH(bool, capped);
        macroEventList list;
        // Even positions press and odd ones release. Every event has the same delay, so the shift
        // to the following event does not matter for the bytes checked below.
        for (int i = 0; i < events; ++i)
            list.push_back(macroEvent(1, delay, type.constData(), code, i % 2 ? "up" : "down"));
        const onboard::MacroBody body = onboard::macroBody(list);
        QCOMPARE(body.problem, problem);
        QCOMPARE(body.delayCapped, capped);
        if (problem == MacroProblem::None) {
            const int sent = std::min(delay, 0xffff);
            // Bytes 2 and 3 of the first event, high byte first. For 70000 both are 0xff.
            QCOMPARE(body.bytes.mid(2, 2), QByteArray(1, char(sent >> 8)) + char(sent & 0xff));
            QCOMPARE(bytesOf(hidReport::macroPackets(0, 1, 1, body)[0]).at(9), char(events * 4));
        }
    }

    // ---- advanced keys ---------------------------------------------------------------

    void seniorKeyEntries_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<int>>("entry");
        QTest::addColumn<EntryProblem>("problem");

        // The texts follow the same rules as remaps and combinations in the key table: a single
        // number is a key, two numbers are a modifier mask and a key.
        QTest::newRow("4") << QByteArray("4") << QList<int>{0, 4, 0, 0} << EntryProblem::None;
        QTest::newRow("1,4") << QByteArray("1,4") << QList<int>{0x13, 224, 4, 0} << EntryProblem::None;
        QTest::newRow("5,4") << QByteArray("5,4") << QList<int>{0x13, 224, 226, 4} << EntryProblem::None;
        QTest::newRow("7,4 drops Shift") << QByteArray("7,4") << QList<int>{0x13, 224, 226, 4} << EntryProblem::None;
        QTest::newRow("0,4") << QByteArray("0,4") << QList<int>{0x13, 0, 4, 0} << EntryProblem::None;
        // An empty text means that nothing is assigned. It gives a zero entry and no problem, and
        // so does a text without a number.
        QTest::newRow("empty") << QByteArray("") << QList<int>{0, 0, 0, 0} << EntryProblem::None;
        QTest::newRow("no number") << QByteArray("abc") << QList<int>{0, 0, 0, 0} << EntryProblem::None;
        // The entry keeps the full 300 next to the reported problem, so the caller has to look at
        // the problem before sending, as the report would cut it to 44.
        QTest::newRow("300") << QByteArray("300") << QList<int>{0, 300, 0, 0} << EntryProblem::KeyCodeDoesNotFit;
        QTest::newRow("1,300") << QByteArray("1,300") << QList<int>{0x13, 224, 300, 0}
                               << EntryProblem::KeyCodeDoesNotFit;
        // The comma announces a second number that never comes, so this is reported, although a
        // text without any number is not.
        QTest::newRow("1,") << QByteArray("1,") << QList<int>{0x13, 224, 0, 0} << EntryProblem::MissingSecondNumber;
    }
    void seniorKeyEntries()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<int>, entry);
        QFETCH(EntryProblem, problem);
        EntryProblem found = EntryProblem::None;
        QCOMPARE(entryList(onboard::seniorKeyEntry(text, &found)), entry);
        QCOMPARE(found, problem);
    }

    void seniorKeyReports_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QByteArray>("expected");

        // Four assignments in three forms: a plain key, a combination and, in the third place,
        // none. The report has to keep the empty third place, or the fourth would move up.
        seniorKeyInfoStu dks = seniorKey(3, 1, "4", "1,5", "", "6");
        // Gives each assignment the values 0, 1, 2, 3, so the order within a group of four can be
        // seen in the report.
        for (int i = 0; i < 16; ++i)
            dks.values[i] = i % 4;
        // From byte 11 on, each assignment takes eight bytes: its four-byte entry and its four
        // values. The second starts at 19 with 0x13, the third at 27 with a zero entry but its
        // values still in 31 to 34.
        QTest::newRow("dynamic keystroke") << bytesOf(hidReport::seniorKeyReport(5, &dks))
            << expected({{0, 1}, {1, 0x2a}, {2, 5}, {5, 50}, {6, 1}, {7, 15}, {8, 30}, {9, 30}, {10, 15},
                         {12, 4}, {16, 1}, {17, 2}, {18, 3},
                         {19, 0x13}, {20, 224}, {21, 5}, {24, 1}, {25, 2}, {26, 3},
                         {32, 1}, {33, 2}, {34, 3},
                         {36, 6}, {40, 1}, {41, 2}, {42, 3}});
        seniorKeyInfoStu mt = seniorKey(4, 2, "225", "1,4");
        // The two entries sit in bytes 7 to 10 and 11 to 14. Byte 15 holds the time in steps of
        // ten milliseconds, so 150 ms goes out as 15.
        QTest::newRow("mod-tap 150 ms") << bytesOf(hidReport::seniorKeyReport(0, &mt))
            << expected({{0, 1}, {1, 0x2a}, {5, 50}, {6, 2}, {8, 225}, {11, 0x13}, {12, 224}, {13, 4}, {15, 15}});
        // values[20] is the time of a mod-tap key. The row above already holds its finished bytes,
        // so this change does not reach it.
        mt.values[20] = 1000;
        QTest::newRow("mod-tap 1000 ms") << bytesOf(hidReport::seniorKeyReport(1, &mt))
            << expected({{0, 1}, {1, 0x2a}, {2, 1}, {5, 50}, {6, 2}, {8, 225}, {11, 0x13}, {12, 224}, {13, 4}, {15, 100}});
        const seniorKeyInfoStu tgl = seniorKey(5, 3, "5,7");
        QTest::newRow("toggle") << bytesOf(hidReport::seniorKeyReport(39, &tgl))
            << expected({{0, 1}, {1, 0x2a}, {2, 39}, {5, 50}, {6, 3}, {7, 0x13}, {8, 224}, {9, 226}, {10, 7}});
        // A null pointer is allowed and gives the same bytes as clearing that slot.
        QTest::newRow("missing advanced key") << bytesOf(hidReport::seniorKeyReport(6, nullptr))
            << expected({{0, 1}, {1, 0x2a}, {2, 6}, {5, 50}});
        QTest::newRow("clearing") << bytesOf(hidReport::seniorKeyClear(12))
            << expected({{0, 1}, {1, 0x2a}, {2, 12}, {5, 50}});
    }
    void seniorKeyReports()
    {
        QFETCH(QByteArray, report);
        QFETCH(QByteArray, expected);
        QCOMPARE(report.toHex(' '), expected.toHex(' '));
    }

    // ---- Snap Tap ------------------------------------------------------------------------

    void snapTapPackets()
    {
        const std::list<snapTapInfoStu> pairs{snapTapPair(1, 0, 26, 7), snapTapPair(1, 3, 4, 22), snapTapPair(1, 1, 0, 0)};
        // Starts as false, so the check below shows that the call sets it when the pairs fit.
        bool fits = false;
        const QByteArray entries = onboard::snapTapEntries(pairs, &fits);
        QVERIFY(fits);
        // Room for 20 pairs of four bytes whatever the list holds. Each of the two packets takes
        // 40 of them, the 0x28 in byte 5.
        QCOMPARE(entries.size(), 80);
        const QByteArray p0 = bytesOf(hidReport::snapTapPacket(0, entries));
        // The three pairs keep the order of the list, and the one with keys 0 and 0 is sent too.
        QCOMPARE(p0.left(18), QByteArray::fromHex("019000000028" "01001a07" "01030416" "01010000"));
        QCOMPARE(p0.mid(18), QByteArray(46, '\0'));
        const QByteArray p1 = bytesOf(hidReport::snapTapPacket(1, entries));
        QCOMPARE(p1.left(6), QByteArray::fromHex("019000000128"));
        QCOMPARE(p1.mid(6), QByteArray(58, '\0'));

        std::list<snapTapInfoStu> many;
        // Pair 20 has i = 19: 19 % 4 = 3, key 23 (0x17) and key 49 (0x31). Its first argument, 20,
        // goes out as 1.
        for (int i = 0; i < 21; ++i)
            many.push_back(snapTapPair(i + 1, i % 4, i + 4, i + 30));
        const QByteArray twenty = onboard::snapTapEntries(many, &fits);
        QCOMPARE(twenty.size(), 80);
        QCOMPARE(twenty.right(4), QByteArray::fromHex("01031731")); // pair 20; pair 21 is not sent

        // 300 does not fit one byte. It is reported through the flag, since the returned bytes
        // cannot show it.
        onboard::snapTapEntries({snapTapPair(1, 0, 4, 300)}, &fits);
        QVERIFY(!fits);
    }

    // ---- Hall-effect settings ------------------------------------------------------------------

    void magneticReports_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QByteArray>("expected");

        // The mask has one byte per column starting at byte 7 of the report, and one bit per row.
        // Row 2, column 5 is therefore bit 2 (0x04) of byte 12.
        const auto mask = hidReport::keyMask({{2, 5}});
        // The four values are split: low bytes in 29 to 32, high bytes in 33 to 36. 300 is 44 in
        // byte 29 and 1 in byte 33, and 600 is 0x58 in byte 32 and 2 in byte 36.
        QTest::newRow("apply, press 300") << bytesOf(hidReport::magneticApply(1, mask, 300, 150, 30, 600))
            << expected({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 1}, {12, 0x04},
                         {29, 44}, {30, 150}, {31, 30}, {32, 0x58}, {33, 1}, {36, 2}});
        QTest::newRow("apply, mode 13") << bytesOf(hidReport::magneticApply(13, mask, 20, 20, 5, 5))
            << expected({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 13}, {12, 0x04}, {29, 20}, {30, 20}, {31, 5}, {32, 5}});
        // Rows 0 to 5 and columns 0 to 21 count. {0, 0} and {1, 0} share byte 7 as 0x03, {5, 21}
        // is 0x20 in byte 28, and row 6 and column -1 are skipped without writing outside the
        // mask.
        QTest::newRow("mask corners, outside ignored")
            << bytesOf(hidReport::magneticLiveStart(hidReport::keyMask({{0, 0}, {5, 21}, {6, 3}, {2, -1}, {1, 0}})))
            << expected({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 2}, {7, 0x03}, {28, 0x20}});
        QTest::newRow("live start, empty mask") << bytesOf(hidReport::magneticLiveStart({}))
            << expected({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 2}});
        QTest::newRow("live stop") << bytesOf(hidReport::magneticLiveStop())
            << expected({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 3}});
        QTest::newRow("one key") << bytesOf(hidReport::magneticOneKeyQuery(3, 7))
            << expected({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 5}, {7, 3}, {8, 7}});
        QTest::newRow("defaults") << bytesOf(hidReport::magneticDefaults())
            << expected({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 6}});
        QTest::newRow("calibrate key") << bytesOf(hidReport::magneticCalibrateKey(1, 2))
            << expected({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 7}, {7, 1}, {8, 2}});
        // Here byte 7 is 0 to start and 1 to stop, the reverse of what the bool suggests. The
        // calibration of any keys below uses two separate numbers in byte 6 instead.
        QTest::newRow("all keys start") << bytesOf(hidReport::magneticAllKeysCalibration(true))
            << expected({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 8}});
        QTest::newRow("all keys stop") << bytesOf(hidReport::magneticAllKeysCalibration(false))
            << expected({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 8}, {7, 1}});
        QTest::newRow("any keys start") << bytesOf(hidReport::magneticAnyKeysCalibration(true))
            << expected({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 15}});
        QTest::newRow("any keys stop") << bytesOf(hidReport::magneticAnyKeysCalibration(false))
            << expected({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 16}});
        // The 1 in byte 7 means that the value in byte 8 is to be set. Anti-shake below works the
        // same way.
        QTest::newRow("report rate 8") << bytesOf(hidReport::magneticSetReportRate(8))
            << expected({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 9}, {7, 1}, {8, 8}});
        QTest::newRow("anti-shake 5") << bytesOf(hidReport::magneticSetAntiShake(5))
            << expected({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 10}, {7, 1}, {8, 5}});
        // Byte 2 chooses the action for command 0x90: 2 asks for the switch and 3 sets it, while
        // the packets with the pairs have 0 there.
        QTest::newRow("snap tap query") << bytesOf(hidReport::snapTapSwitchQuery())
            << expected({{0, 1}, {1, 0x90}, {2, 2}, {5, 1}});
        QTest::newRow("snap tap on") << bytesOf(hidReport::snapTapSwitchSet(1))
            << expected({{0, 1}, {1, 0x90}, {2, 3}, {5, 1}, {6, 1}});
    }
    void magneticReports()
    {
        QFETCH(QByteArray, report);
        QFETCH(QByteArray, expected);
        QCOMPARE(report.toHex(' '), expected.toHex(' '));
    }

    void switchTypes()
    {
        // 132 places, split into 58 + 58 + 16. The types run from 1 to 20 and are never 0, so they
        // differ from the zeros after the last one.
        QVector<int> types;
        for (int place = 0; place < 132; ++place)
            types.append(place % 20 + 1);
        const auto reports = hidReport::switchTypeReports(types);
        const int lengths[3] = {58, 58, 16};
        for (int n = 0; n < 3; ++n) {
            const QByteArray r = bytesOf(reports[size_t(n)]);
            QCOMPARE(r.left(6), QByteArray::fromHex("019101") + QByteArray(1, '\0') + char(n) + char(lengths[n]));
            // Place 58 * n + i counts on across the packets, so the first byte of packet 1 is
            // place 58 with type 58 % 20 + 1 = 19.
            for (int i = 0; i < lengths[n]; ++i)
                QCOMPARE(int(r.at(6 + i)), (58 * n + i) % 20 + 1);
            QCOMPARE(r.mid(6 + lengths[n]), QByteArray(58 - lengths[n], '\0'));
        }
        // A short list sends its places and zeros after them.
        const QByteArray short0 = bytesOf(hidReport::switchTypeReports({3, 4})[0]);
        QCOMPARE(short0.mid(6, 3), QByteArray::fromHex("030400"));
    }

    void deadZones()
    {
        // Two bytes per place make 264 = 4 * 58 + 32. The first numbers run from 0 to 6 and the
        // second from 10 to 14, so swapped halves cannot look right.
        QVector<QPair<int, int>> zones;
        for (int place = 0; place < 132; ++place)
            zones.append({place % 7, place % 5 + 10});
        const auto reports = hidReport::deadZoneReports(zones);
        const int lengths[5] = {58, 58, 58, 58, 32};
        for (int n = 0; n < 5; ++n) {
            const QByteArray r = bytesOf(reports[size_t(n)]);
            QCOMPARE(r.left(6), QByteArray::fromHex("019201") + QByteArray(1, '\0') + char(n) + char(lengths[n]));
            for (int i = 0; i < lengths[n]; ++i) {
                const int value = 58 * n + i; // 2k top, 2k + 1 bottom of place k
                const int place = value / 2;
                // For example, byte 1 of packet 1 is value 59, the bottom of place 29, so 29 % 5 +
                // 10 = 14. As 58 is even, no place is split between two packets.
                QCOMPARE(int(r.at(6 + i)), value % 2 ? place % 5 + 10 : place % 7);
            }
        }
        // An empty list gives zeros in the last packet and does not read beyond the list.
        QCOMPARE(bytesOf(hidReport::deadZoneReports({})[4]).mid(6), QByteArray(58, '\0'));
    }

    // ---- replies -------------------------------------------------------------------------------------

    void replies()
    {
        // The second argument of the checks is the number of bytes received. With 1, the command
        // in byte 1 has not arrived, so the same data is no acknowledgement. The 3 in byte 2 does
        // not matter for a macro.
        QByteArray r = expected({{0, 1}, {1, 0x19}, {2, 3}});
        QVERIFY(onboardReply::isMacroAck(r, 64));
        QVERIFY(!onboardReply::isMacroAck(r, 1));
        QVERIFY(!onboardReply::isMacroAck(expected({{0, 1}, {1, 0x18}}), 64));
        QVERIFY(onboardReply::isSnapTapAck(expected({{0, 1}, {1, 0x24}}), 64));
        // For Snap Tap byte 2 must be 0, unlike for a macro. A reply of two bytes is therefore
        // refused below, because that byte is not there yet.
        QVERIFY(!onboardReply::isSnapTapAck(expected({{0, 1}, {1, 0x24}, {2, 2}}), 64));
        QVERIFY(!onboardReply::isSnapTapAck(expected({{0, 1}, {1, 0x24}}), 2));
        // The status is byte 13, and it counts only when byte 5 is 0x0d. Without that mark the
        // result is 0.
        QCOMPARE(onboardReply::downloadStatus(expected({{0, 1}, {1, 0x01}, {5, 0x0d}, {13, 1}}), 64), 1);
        QCOMPARE(onboardReply::downloadStatus(expected({{0, 1}, {1, 0x01}, {13, 1}}), 64), 0);
        // The buffer holds a 1 in byte 13, but only 10 bytes were received. What lies behind them
        // must not be taken for a status.
        QCOMPARE(onboardReply::downloadStatus(expected({{0, 1}, {1, 0x01}, {5, 0x0d}, {13, 1}}), 10), 0);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestDDevicePageReports)
#include "tst_ddevicepagereports.moc"
