// The macro library's rules without widgets: index allocation, the limits,
// export file names from hostile macro names, the strict reading of macro
// files, and the recorder's marks and delays.

#include "TestSupport.h"

#include "macro/macroRules.h"

#include <cstring>

using namespace macroRules;

// QTest stores each table column in a QVariant, so macroNodeList has to be a declared metatype
// before macroIndexes_data adds it as a column and QFETCH reads it back.
Q_DECLARE_METATYPE(macroNodeList)

namespace {

// Builds one node per given index, in the given order, with the index stored as decimal text.
// library({1, 3}) holds "1" named "M1" and "3" named "M3", which leaves a gap at 2.
macroNodeList library(std::initializer_list<int> indexes)
{
    macroNodeList list;
    for (int i : indexes)
        list.emplace_back(std::to_string(i), "M" + std::to_string(i));
    return list;
}

// Puts the six values into the tag as they stand, without escaping or checking. That lets the rows
// below write a negative delay or an unknown type, but a value with a quote or an ampersand would
// break the XML itself.
QByteArray item(const char *mark, const char *delay, const char *type, const char *code, const char *name,
                const char *direction)
{
    return QByteArray("<item mark=\"") + mark + "\" delay=\"" + delay + "\" type=\"" + type + "\" keyCode=\"" + code
        + "\" codeName=\"" + name + "\" operateExplain=\"" + direction + "\"/>";
}

// Wraps raw content in one complete macro element. The content need not be items: rows also pass a
// foreign element or a long run of spaces.
QByteArray file(const QByteArray &items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Parameters profileIndex=\"1\"><macro index=\"1\" name=\"x\">"
        + items + "</macro></Parameters>";
}

// Turns events into one comparable line: mark, v for down, ^ for anything else, then delay and key
// code. "2v@116:513" is a press with mark 2, 116 after the event before it, with code 513.
QString describe(const macroEventList &events)
{
    QStringList parts;
    for (const macroEventInfoStu &e : events)
        parts << QStringLiteral("%1%2@%3:%4").arg(MACRO_FIELD(e, mark), MACRO_FIELD(e, operateExplain) == "down" ? "v" : "^",
                                                  MACRO_FIELD(e, delay), MACRO_FIELD(e, keyCode));
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and picks up the columns by name with QFETCH. A
// renamed column therefore has to change in both places, and so does a new column's type.
class TestMacroRules : public QObject
{
    Q_OBJECT

private slots:
    void macroIndexes_data();
    void macroIndexes();
    void exportNames_data();
    void exportNames();
    void importNames();
    void fileRoundTrip();
    void badFilesAreRefused_data();
    void badFilesAreRefused();
    void recordingMarksAndDelays();
    void recordingDelayModes_data();
    void recordingDelayModes();
    void recordingLimits();
    void recordingForgetsEarlierPresses();
    void recordedVirtualKeys_data();
    void recordedVirtualKeys();
};

// The two columns show two different rules. A new macro takes the lowest free index from 1, an
// imported one takes the highest index plus one. For {1, 2, 4} that gives 3 and 5; without a gap
// both rules give the same number.
void TestMacroRules::macroIndexes_data()
{
    QTest::addColumn<macroNodeList>("macros");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("imported");
    QTest::newRow("empty library") << library({}) << 1 << 1;
    QTest::newRow("a gap") << library({1, 2, 4}) << 3 << 5;
    QTest::newRow("one missing at the start") << library({2, 3}) << 1 << 4;
    QTest::newRow("no gap") << library({1, 2, 3}) << 4 << 4;
    QTest::newRow("gap after deleting") << library({1, 3}) << 2 << 4;
    // Twenty macros with the even indexes 2 to 40. Odd numbers are still free, so the -1 in this
    // row has to come from the count of macros and not from a lack of indexes.
    macroNodeList full;
    for (int i = 1; i <= 20; ++i)
        full.emplace_back(std::to_string(i * 2), "M");
    QTest::newRow("full library") << full << -1 << -1;
    // Drops index 40, which leaves 2 to 38. With 19 macros there is room again: the lowest free
    // index is 1, and the highest plus one is 39.
    full.pop_back();
    QTest::newRow("19 macros") << full << 1 << 39;
}

void TestMacroRules::macroIndexes()
{
    QFETCH(macroNodeList, macros);
    QFETCH(int, added);
    QFETCH(int, imported);
    QCOMPARE(newMacroIndex(macros), added);
    QCOMPARE(importMacroIndex(macros), imported);
}

void TestMacroRules::exportNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "Combo" << "Combo.xml";
    QTest::newRow("a dot inside") << "Fast.combo" << "Fast.combo.xml";
    // The leading dots go and each slash becomes an underscore, so "../../.bashrc" ends as
    // "_.._.bashrc". Dots further inside stay, since without a slash they no longer name a
    // directory.
    QTest::newRow("climbing out") << "../../.bashrc" << "_.._.bashrc.xml";
    QTest::newRow("absolute path") << "/etc/passwd" << "_etc_passwd.xml";
    QTest::newRow("hidden file") << ".profile" << "profile.xml";
    // Nothing is left once the leading dots are gone, so the fallback name steps in, just as for
    // an empty name.
    QTest::newRow("only dots") << ".." << "Macro.xml";
    QTest::newRow("empty") << "" << "Macro.xml";
    QTest::newRow("backslash and wildcards") << "a\\b*c?d" << "a_b_c_d.xml";
    QTest::newRow("control characters") << QString::fromUtf8("a\nb\tc") << "a_b_c.xml";
    QTest::newRow("non-ASCII kept") << QString::fromUtf8("Makro Ä 键") << QString::fromUtf8("Makro Ä 键.xml");
    // Cut to the file system's 255 bytes with ".xml", as a profile's name.
    QTest::newRow("long") << QString(300, QLatin1Char('x')) << QString(251, QLatin1Char('x')) + ".xml";
}

void TestMacroRules::exportNames()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    const QString made = exportFileName(name);
    QCOMPARE(made, file);
    // These two checks hold for every row whatever its expected name says, so a new row with a
    // wrong expectation cannot let a path separator or a hidden file through.
    QVERIFY(!made.contains(QLatin1Char('/')));
    QVERIFY(!made.startsWith(QLatin1Char('.')));
}

// The name ends at the first dot of the file name, not at the last: "Fast combo.old.xml" becomes
// "Fast combo". The directory is dropped, and a file without a dot keeps its whole name.
void TestMacroRules::importNames()
{
    QCOMPARE(importMacroName(QStringLiteral("/home/u/Fast combo.old.xml")), QStringLiteral("Fast combo"));
    QCOMPARE(importMacroName(QStringLiteral("/tmp/Combo.xml")), QStringLiteral("Combo"));
    QCOMPARE(importMacroName(QStringLiteral("/tmp/NoDot")), QStringLiteral("NoDot"));
}

void TestMacroRules::fileRoundTrip()
{
    // Two presses that overlap, so marks 1 and 2 interleave. The names bring letters beyond ASCII
    // and the characters XML must escape, and 65535 is the longest delay a file may hold.
    const macroEventList events{eventRecord(1, 0, "key", 4, QString::fromUtf8("Ä «键» &<\">"), "down"),
                                eventRecord(2, 15, "mouse", 513, "Left Click", "down"),
                                eventRecord(1, 20, "key", 4, QString::fromUtf8("Ä «键» &<\">"), "up"),
                                eventRecord(2, 65535, "mouse", 514, "Left Click", "up")};
    const QByteArray data = writeMacroFile(3, QStringLiteral("Combo"), events);
    QVERIFY(data.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // Fixes the written layout as well: four spaces per level and the mark as the first attribute
    // of an item.
    QVERIFY(data.contains("\n    <macro index=\"3\" name=\"Combo\">\n        <item mark=\"1\" delay=\"0\""));
    const ImportResult read = readMacroFile(data);
    QVERIFY2(read.ok, qPrintable(read.error));
    // Has to come before the loop, which moves the expected iterator along without checking for
    // its end.
    QCOMPARE(read.events.size(), events.size());
    auto expected = events.begin();
    // Compares whole records, unused bytes included. The reader therefore has to leave the rest of
    // each record exactly as eventRecord does, not merely produce equal texts.
    for (const macroEventInfoStu &event : read.events)
        QVERIFY(std::memcmp(&event, &*expected++, sizeof event) == 0);
    // A macro without events is a valid file, unlike a file without any macro element.
    const ImportResult empty = readMacroFile(writeMacroFile(1, QStringLiteral("E"), {}));
    QVERIFY(empty.ok);
    QVERIFY(empty.events.empty());
}

// Each row names a piece of the message it expects, which ties it to one particular check. Without
// that, a file refused for some other reason would still pass.
void TestMacroRules::badFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("error");
    // Both events carry mark 1, so together they form a valid pair. Further down, their order or
    // their repetition is the only thing wrong.
    const QByteArray press = item("1", "0", "key", "4", "A", "down");
    const QByteArray release = item("1", "10", "key", "4", "A", "up");
    QTest::newRow("not XML") << QByteArray("hello") << "not well-formed";
    // The opening tags take 93 bytes, so a cut at 120 falls inside the start tag of the item.
    QTest::newRow("cut off") << file(press).left(120) << "not well-formed";
    QTest::newRow("no macro") << QByteArray("<Parameters profileIndex=\"1\"/>") << "holds no macro";
    QTest::newRow("two macros")
        << QByteArray("<Parameters><macro index=\"1\" name=\"a\"/><macro index=\"2\" name=\"b\"/></Parameters>")
        << "more than one macro";
    QTest::newRow("other root") << QByteArray("<Profiles><macro/></Profiles>") << "unexpected element";
    QTest::newRow("other element") << file("<event mark=\"1\" type=\"key\"/>") << "unexpected element \"event\"";
    QTest::newRow("missing attribute") << file("<item mark=\"1\" delay=\"0\" type=\"key\" keyCode=\"4\" codeName=\"A\"/>")
                                       << "\"operateExplain\" is missing";
    QTest::newRow("delay too long") << file(item("1", "70000", "key", "4", "A", "down")) << "delay";
    QTest::newRow("negative delay") << file(item("1", "-5", "key", "4", "A", "down")) << "delay";
    QTest::newRow("mark not a number") << file(item("x1", "0", "key", "4", "A", "down")) << "mark";
    QTest::newRow("unknown type") << file(item("1", "0", "pad", "4", "A", "down")) << "neither key nor mouse";
    QTest::newRow("key code too large") << file(item("1", "0", "key", "99999", "A", "down")) << "key code";
    // 522 is the wheel message, which is no button code at all. In the next row 514 is a known
    // code, but it is the left button's release and contradicts "down", hence a different message.
    QTest::newRow("wheel is no button") << file(item("1", "0", "mouse", "522", "W", "down")) << "key code";
    QTest::newRow("release code pressing")
        << file(item("1", "0", "mouse", "514", "Left Click", "down")) << "does not match";
    QTest::newRow("unknown direction") << file(item("1", "0", "key", "4", "A", "left")) << "neither down nor up";
    // The temporary array lives until the end of the full expression, so the pointer stays valid
    // while item copies the 64 characters.
    QTest::newRow("name too long") << file(item("1", "0", "key", "4", QByteArray(64, 'n').constData(), "down"))
                                   << "too long";
    QTest::newRow("release first") << file(release + press) << "do not pair";
    QTest::newRow("pressed twice") << file(press + press) << "do not pair";
    // Twenty-one marks, each pressed once. 21 events stay well under the limit of 40, so of the
    // two limits only the one for presses is exceeded.
    QByteArray many;
    for (int i = 1; i <= 21; ++i)
        many += item(QByteArray::number(i).constData(), "0", "key", "4", "A", "down");
    QTest::newRow("21 presses") << file(many) << "more than 20 presses";
    // Here the 41st event is also the 21st press, so both limits break at the same item. The
    // message has to name the event limit.
    QByteArray events;
    for (int i = 1; i <= 21; ++i) {
        events += item(QByteArray::number(i).constData(), "0", "key", "4", "A", "down");
        events += item(QByteArray::number(i).constData(), "0", "key", "4", "A", "up");
    }
    QTest::newRow("42 events") << file(events) << "more than 40 events";
    QTest::newRow("entity declaration")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE P [<!ENTITY a \"aaaa\">]><Parameters/>") << "document type";
    // The pair in this file is valid and the rest is 307200 spaces, above the 262144 bytes of 256
    // KiB. Size alone makes it fail.
    QTest::newRow("oversized") << file(press + release + QByteArray(300 * 1024, ' ')) << "larger than 256 KiB";
}

void TestMacroRules::badFilesAreRefused()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, error);
    const ImportResult result = readMacroFile(data);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(error), qPrintable(result.error));
    // Several rows start with a good event before the bad one. None of it may come back, or a
    // caller could import half a macro.
    QVERIFY(result.events.empty());
}

void TestMacroRules::recordingMarksAndDelays()
{
    Recorder recorder;
    // Into an empty macro: marks from 1; the first delay is 0, the others
    // the differences of the time stamps (also across their wrap-around).
    recorder.start(0, 0, 0, Recorder::RecordedDelay, 100);
    // The time stamp lies 16 before the 32-bit wrap-around. As the first event it gets delay 0
    // whatever its stamp is.
    QCOMPARE(recorder.keyEvent(4, "A", true, 0xFFFFFFF0u), Recorder::Outcome::Added);
    QCOMPARE(recorder.keyEvent(4, "A", true, 0xFFFFFFF8u), Recorder::Outcome::Ignored); // held: one press
    // 100 minus 0xFFFFFFF0 is 116 in unsigned 32-bit arithmetic. The ignored repeat before it must
    // not move the time base, or the delay would be 108.
    QCOMPARE(recorder.mouseEvent(LeftDown, 100), Recorder::Outcome::Added);
    QCOMPARE(recorder.keyEvent(4, "A", false, 220), Recorder::Outcome::Added);
    // 70220 - 220 is 70000, which is capped to 65535. The release takes mark 2 from its own press,
    // although another event came between them.
    QCOMPARE(recorder.mouseEvent(LeftUp, 70220), Recorder::Outcome::Added);
    QCOMPARE(recorder.mouseEvent(522, 70300), Recorder::Outcome::Ignored); // wheel
    QCOMPARE(describe(recorder.events()), QStringLiteral("1v@0:4 2v@116:513 1^@120:4 2^@65535:514"));

    // Into a macro whose highest mark is 7 (next free 8): the first new
    // press takes 9.
    recorder.start(8, 2, 1, Recorder::RecordedDelay, 100);
    recorder.keyEvent(5, "B", true, 1000);
    QCOMPARE(describe(recorder.events()), QStringLiteral("9v@0:5"));
}

// The mode travels as an int, which needs no metatype of its own, and is cast back when the
// recorder starts.
void TestMacroRules::recordingDelayModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("defaultDelay");
    QTest::addColumn<QString>("events");
    QTest::newRow("recorded") << int(Recorder::RecordedDelay) << 100 << "1v@0:4 1^@50:4";
    QTest::newRow("none") << int(Recorder::NoDelay) << 100 << "1v@0:4 1^@0:4";
    // The default delay also applies to the first event, which the recorded mode would give 0. A
    // default of 70000 is capped to 65535 like a recorded one.
    QTest::newRow("default") << int(Recorder::DefaultDelay) << 100 << "1v@100:4 1^@100:4";
    QTest::newRow("default too long") << int(Recorder::DefaultDelay) << 70000 << "1v@65535:4 1^@65535:4";
}

void TestMacroRules::recordingDelayModes()
{
    QFETCH(int, mode);
    QFETCH(int, defaultDelay);
    QFETCH(QString, events);
    Recorder recorder;
    recorder.start(0, 0, 0, Recorder::DelayMode(mode), defaultDelay);
    recorder.keyEvent(4, "A", true, 1000);
    recorder.keyEvent(4, "A", false, 1050);
    QCOMPARE(describe(recorder.events()), events);
}

void TestMacroRules::recordingLimits()
{
    Recorder recorder;
    // 19 presses stored: one more press, then the limit; releases still go.
    recorder.start(30, 38, 19, Recorder::RecordedDelay, 0);
    // This press is event 39 and press 20, and its release below becomes event 40, so both limits
    // are reached exactly and not passed.
    QCOMPARE(recorder.keyEvent(4, "A", true, 0), Recorder::Outcome::Added);
    QCOMPARE(recorder.keyEvent(5, "B", true, 1), Recorder::Outcome::LimitReached);
    // The press of key 5 was refused, so its release has no partner and is dropped. Key 4 was
    // recorded, so its release still goes in.
    QCOMPARE(recorder.keyEvent(5, "B", false, 2), Recorder::Outcome::Ignored);
    QCOMPARE(recorder.keyEvent(4, "A", false, 3), Recorder::Outcome::Added);
    QCOMPARE(int(recorder.events().size()), 2);
    // 40 events and 20 presses are still kept: both limits are inclusive.
    QCOMPARE(checkLimits(38 + 2, 20), Limit::Kept);

    // 39 events stored: no room for a press and its release.
    recorder.start(30, 39, 5, Recorder::RecordedDelay, 0);
    // The press alone would fit as event 40, but then its release would have no place. The
    // recorder therefore refuses it, although just 5 of 20 presses are used.
    QCOMPARE(recorder.mouseEvent(LeftDown, 0), Recorder::Outcome::LimitReached);
    QCOMPARE(recorder.mouseEvent(LeftUp, 1), Recorder::Outcome::Ignored);
    QVERIFY(recorder.events().empty());
}

void TestMacroRules::recordingForgetsEarlierPresses()
{
    Recorder recorder;
    recorder.start(0, 0, 0, Recorder::RecordedDelay, 0);
    recorder.keyEvent(4, "A", true, 500);
    // A new recording: the release of a key pressed in the last one is no
    // event of this one, and the first event has delay 0.
    recorder.start(2, 1, 1, Recorder::RecordedDelay, 0);
    QCOMPARE(recorder.keyEvent(4, "A", false, 900), Recorder::Outcome::Ignored);
    // The ignored release at 900 must not count as the first event, or this press would get delay
    // 100 instead of 0.
    QCOMPARE(recorder.keyEvent(5, "B", true, 1000), Recorder::Outcome::Added);
    QCOMPARE(describe(recorder.events()), QStringLiteral("3v@0:5"));
}

// Some keys share a virtual key and differ by scan code or by bit 0x01 of the flags. Both Enter
// keys are 13 with scan code 0x1C, and that bit alone separates 999 from 998.
void TestMacroRules::recordedVirtualKeys_data()
{
    QTest::addColumn<int>("virtualKey");
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("recorded");
    QTest::newRow("main Enter") << 13 << 0x1C << 0 << 999;
    QTest::newRow("keypad Enter") << 13 << 0x1C << 0x01 << 998;
    // Bit 0x80 is set on a release. It must not change the result, or a release would not match
    // its press.
    QTest::newRow("main Enter released") << 13 << 0x1C << 0x80 << 999;
    QTest::newRow("keypad 7 with Num Lock off") << 36 << 0x47 << 0 << 103;
    QTest::newRow("Home of the navigation block") << 36 << 0x47 << 0x01 << 36;
    QTest::newRow("Yen") << 255 << 0x7D << 0 << 981;
    QTest::newRow("Henkan") << 255 << 0x79 << 0 << 987;
    QTest::newRow("Katakana") << 255 << 0x70 << 0 << 988;
    // 255 stands for several keys that the scan code tells apart. With a scan code that is none of
    // theirs, the virtual key is passed on unchanged.
    QTest::newRow("other 255") << 255 << 0x10 << 0 << 255;
    QTest::newRow("Ro") << 0xC1 << 0x73 << 0 << 984;
    QTest::newRow("Muhenkan") << 0xEB << 0x7B << 0 << 986;
    QTest::newRow("A") << 65 << 0x1E << 0 << 65;
}

void TestMacroRules::recordedVirtualKeys()
{
    QFETCH(int, virtualKey);
    QFETCH(int, scanCode);
    QFETCH(int, flags);
    QFETCH(int, recorded);
    QCOMPARE(recordedVirtualKey(virtualKey, scanCode, flags), recorded);
}

TAVRIN_TEST_GUILESS_MAIN(TestMacroRules)
#include "tst_macrorules.moc"
