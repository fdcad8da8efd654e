// The key customisation page's tables without widgets: which function page
// shows a stored binding type, the function table, stored combinations,
// where a key pressed during a capture goes, which hook mode is held, and
// the length limit of a bound text.

#include "TestSupport.h"

#include "keyBindings/keyBindingText.h"
#include "keyBindings/keyCaptureRouting.h"
#include "keyBindings/keyFunctionTable.h"
#include "keyBindings/launchTarget.h"

#include <QMap>
#include <QSet>
#include <QTemporaryDir>

using namespace keyFunctions;

namespace {

// The virtual-key map of the soft keyboard for the keys the tests press.
QMap<int, int> virtualKeys()
{
    // The keys are virtual-key numbers, the values the key codes that routeKeyEvent() is expected
    // to hand out. Both Enters arrive in the rows as 13, which is left out here: 40 and 88 can
    // only be found under 999 and 998, so the routing has to pick one of these before it looks up
    // the code. 0x7B (123) has to stay out as well, since the row for an unknown virtual key
    // relies on it.
    return {{65, 4},    // A
            {999, 40},  // main Enter
            {998, 88},  // keypad Enter
            {104, 96},  // keypad 8
            {38, 82},   // Up
            {36, 74},   // Home
            {103, 95},  // keypad 7
            {110, 99},  // keypad point
            {46, 76},   // Delete
            {27, 41},   // Escape
            {162, 224}, // left Ctrl
            {165, 230}}; // right Alt
}

// A file system of a few paths: programs, documents, a folder and a pipe.
launchTarget::PathFacts fakeFacts(const QString &path)
{
    // A path that none of the branches knows keeps the default facts; the rows with
    // /usr/bin/nothere expect such a path to be refused.
    launchTarget::PathFacts facts;
    // The four flags are filled by position. Read across the branches, the first is true for each
    // known path, the second for programs and documents, the third for the folder and the fourth
    // for programs alone. All are of one type, so a changed member order in PathFacts would still
    // compile and give the paths other facts.
    static const QStringList programs = {QStringLiteral("/usr/bin/tool"), QStringLiteral("/opt/My Apps/run me"),
                                         QStringLiteral("/bin/sh"), QStringLiteral("/usr/bin/perl")};
    static const QStringList files = {QStringLiteral("/home/u/notes.txt"), QStringLiteral("/home/u/a b.pdf")};
    if (programs.contains(path))
        facts = {true, true, false, true};
    else if (files.contains(path))
        facts = {true, true, false, false};
    else if (path == QLatin1String("/home/u/Music"))
        facts = {true, false, true, false};
    else if (path == QLatin1String("/home/u/pipe"))
        facts = {true, false, false, false};
    return facts;
}

// A count of 0 or less gives an empty text. The unit may be longer than one QChar: an emoji takes
// two, so 1300 repeats have a size() of 2600, which is the cursor position its row uses.
QString repeated(const QString &unit, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += unit;
    return text;
}

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name with _data
// added, if there is one, to fill the rows; the two names have to change together. The tests share
// no members, so each can run alone or in another order.
class TestKeyCustomTables : public QObject
{
    Q_OBJECT

private slots:
    void bindingTypeToButton_data();
    void bindingTypeToButton();
    void functionTable();
    void combinations_data();
    void combinations();
    void routing_data();
    void routing();
    void hookModes();
    void textLimit_data();
    void textLimit();
    void launchTargets_data();
    void launchTargets();
};

// Ranges are tried at both ends (20 and 27, 30 and 34), and 28 and 41 lie just past a type that
// has a page, so a bound that is off by one shows up here.
void TestKeyCustomTables::bindingTypeToButton_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("button");
    // -1 means two things in this table: as a type it is a key without a binding, which opens the
    // default page, and as a button it says that no page belongs to the type.
    QTest::newRow("no binding") << -1 << int(DefaultButton);
    QTest::newRow("remap") << 0 << int(RemapKeyButton);
    QTest::newRow("macro") << 1 << int(MacroButton);
    QTest::newRow("combination") << 2 << int(KeyCombinationButton);
    QTest::newRow("multimedia") << 3 << int(MultimediaButton);
    QTest::newRow("mouse") << 4 << int(MouseButton);
    QTest::newRow("disable (hidden button)") << 5 << int(DisableButton);
    QTest::newRow("text") << 6 << int(TextButton);
    QTest::newRow("switch profile (hidden button)") << 7 << int(SwitchProfileButton);
    QTest::newRow("application") << 8 << int(LaunchApplicationButton);
    QTest::newRow("shortcuts") << 9 << int(ShortcutsButton);
    QTest::newRow("key config") << 19 << int(KeyConfigButton);
    QTest::newRow("keyboard light first") << 20 << int(KeyboardLightButton);
    QTest::newRow("keyboard light last") << 27 << int(KeyboardLightButton);
    QTest::newRow("side light first") << 30 << int(AtmosphereLightButton);
    QTest::newRow("side light last") << 34 << int(AtmosphereLightButton);
    QTest::newRow("advanced key") << 40 << int(SeniorKeysButton);
    // Both game pad types expect the same button id, although a second id exists for that page;
    // functionTable() checks that the second id leads to the same function.
    QTest::newRow("game pad 45") << 45 << int(GamePadButton);
    QTest::newRow("game pad 46") << 46 << int(GamePadButton);
    QTest::newRow("10 has no page") << 10 << -1;
    QTest::newRow("28 has no page") << 28 << -1;
    QTest::newRow("41 has no page") << 41 << -1;
}

void TestKeyCustomTables::bindingTypeToButton()
{
    QFETCH(int, type);
    QFETCH(int, button);
    QCOMPARE(buttonOfBindingType(type), button);
}

void TestKeyCustomTables::functionTable()
{
    // Sixteen functions with unique ids, buttons and pages; the function
    // code is the binding type it stores (Macro and Remap exchanged,
    // Default 10), and each button id opens its own function.
    QSet<int> ids;
    // Button names and page names go into one set, so a page that had the name of some button
    // would also make the set smaller than twice the function count.
    QSet<QString> names;
    for (const Function &function : keyFunctions::functionTable()) {
        ids << function.buttonId;
        names << QLatin1String(function.buttonName) << QLatin1String(function.pageName);
        // This compares addresses, not contents: the lookup has to return the entry inside the
        // table itself, so the table must outlive the call and must not be handed out as a copy.
        QCOMPARE(functionOfButton(function.buttonId), &function);
        // The default entry is left out because its code is no stored type: 10 has no page in the
        // rows above, and a key without a binding is told by -1.
        if (function.buttonId != DefaultButton) {
            const int storedType = function.code == MacroFunction      ? 1
                                   : function.code == RemapKeyFunction ? 0
                                                                       : function.code;
            // A function has one code, so this tries a single type of a range such as 20 to 27;
            // the ends of the ranges are covered by the rows of bindingTypeToButton().
            QCOMPARE(buttonOfBindingType(storedType), function.buttonId);
        }
        QVERIFY(QString::fromLatin1(function.icon).endsWith(QLatin1String("Def.png")));
    }
    // A set drops duplicates, so a repeated id shows as a size below the count, just as a missing
    // entry does.
    QCOMPARE(ids.size(), kFunctionCount);
    QCOMPARE(names.size(), 2 * kFunctionCount);
    // The loop only sees the ids written in the table, so the second game pad id needs a check of
    // its own.
    QCOMPARE(functionOfButton(GamePadButtonAlt), functionOfButton(GamePadButton));
    // An id without a function gives a null pointer, so a caller has to test the result unless it
    // knows the id.
    QCOMPARE(functionOfButton(11), nullptr);
    QCOMPARE(functionOfButton(DefaultButton)->code, int(DefaultFunction));
    // Modifier keys 224 to 231 are bits 0 to 7 of the mask.
    QCOMPARE(modifierBit(224), 1);
    // 229 is 224 + 5, so the bit is 1 << 5 = 32.
    QCOMPARE(modifierBit(229), 32);
    QCOMPARE(modifierBit(231), 128);
    // Codes on either side of 224 to 231 give 0, which adds nothing to a mask, so ordinary keys
    // can be passed as well.
    QCOMPARE(modifierBit(4), 0);
    QCOMPARE(modifierBit(232), 0);
}

// A stored combination is the text "mask,key" in decimal. To be valid it needs exactly two numbers
// and at least one of the mask's bits 0 to 7.
void TestKeyCustomTables::combinations_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("shown"); // key 4 is "A"
    QTest::newRow("left Ctrl and A") << QByteArray("1,4") << true << "L_CTRL+A";
    // 33 is 1 + 32, bit 0 (left Ctrl) and bit 5 (right Shift). The names follow the bits upwards,
    // so the mask alone settles their order.
    QTest::newRow("bit order, whatever was entered first") << QByteArray("33,4") << true << "L_CTRL+R_SHIFT+A";
    QTest::newRow("all eight") << QByteArray("255,4") << true
                               << "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+A";
    // 260 is 256 + 4: bit 2 is left Alt, and bit 8 neither adds a name nor makes the value
    // invalid.
    QTest::newRow("bits above 7 name nothing") << QByteArray("260,4") << true << "L_ALT+A";
    QTest::newRow("no comma") << QByteArray("14") << false << "";
    QTest::newRow("no modifier") << QByteArray("0,4") << false << "";
    // 256 is not zero but has none of the bits 0 to 7, so a plain test for a mask other than 0
    // would not be enough.
    QTest::newRow("only bits above 7") << QByteArray("256,4") << false << "";
    QTest::newRow("not numbers") << QByteArray("a,b") << false << "";
    QTest::newRow("three parts") << QByteArray("1,4,5") << false << "";
}

void TestKeyCustomTables::combinations()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, valid);
    QFETCH(QString, shown);
    int mask = -1;
    int key = -1;
    QCOMPARE(parseCombination(value, &mask, &key), valid);
    // After a refusal the test does not look at mask and key, so it promises nothing about what
    // they hold then.
    if (!valid)
        return;
    // The caller supplies the key's name; the modifiers come from the parsed mask.
    QCOMPARE(combinationText(mask, QStringLiteral("A")), shown);
    // What the page stores reads back the same.
    int mask2 = -1;
    int key2 = -1;
    // The round trip compares numbers, not texts, so the stored form may differ from the row's
    // value as long as it reads back to the same mask and key.
    QVERIFY(parseCombination(combinationValue(mask, key), &mask2, &key2));
    QCOMPARE(mask2, mask);
    QCOMPARE(key2, key);
}

// A row is one hook event: vk is the virtual key and flag is 1 for a press and 0 for a release. In
// hookFlag the rows use 0x01 to tell keypad and navigation keys apart, 0x10 for a synthesised
// press, 0x20 for Alt held and 0x80 for key up. Mode and function say what is being captured and
// which page is shown.
void TestKeyCustomTables::routing_data()
{
    QTest::addColumn<int>("vk");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("hookFlag");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("target"); // keyCapture::Target
    QTest::addColumn<int>("keyCode");

    // The targets are turned into int so that a plain column can hold them and no meta type is
    // needed for the enum.
    const int remap = int(keyCapture::Target::RemapPage);
    const int combination = int(keyCapture::Target::CombinationPage);
    const int light = int(keyCapture::Target::InteractLight);
    const int drop = int(keyCapture::Target::Drop);
    const int cancel = int(keyCapture::Target::CancelCapture);
    const int M2 = keyCapture::RemapCaptureMode;
    const int M3 = keyCapture::CombinationCaptureMode;
    const int M5 = keyCapture::InteractLightMode;

    // A capture only reaches its own page: the remap mode goes with function 1, the combination
    // mode with function 2.
    QTest::newRow("A to the remap page") << 65 << 1 << 0 << M2 << 1 << remap << 4;
    QTest::newRow("A to the combination page") << 65 << 1 << 0 << M3 << 2 << combination << 4;
    QTest::newRow("release ignored") << 65 << 0 << 0x80 << M2 << 1 << drop << 0;
    // 0x81 is 0x80 + 0x01. The key-up bit alone makes this a release although flag says press, so
    // it has to be tested as a bit and not by comparing the whole value.
    QTest::newRow("key-up flag ignored") << 65 << 1 << 0x81 << M2 << 1 << drop << 0;
    QTest::newRow("main Enter is 999") << 13 << 1 << 0 << M2 << 1 << remap << 40;
    // Both Enters send 13, and bit 0x01 is the only difference: set, it means the keypad one,
    // found under 998.
    QTest::newRow("keypad Enter is 998") << 13 << 1 << 0x01 << M2 << 1 << remap << 88;
    // Alt held or a synthesised press does not change which Enter it is.
    QTest::newRow("Enter with Alt held") << 13 << 1 << 0x20 << M3 << 2 << combination << 40;
    // 0x11 is 0x10 + 0x01, so the keypad bit still counts beside the synthesised one.
    QTest::newRow("keypad Enter, synthesised") << 13 << 1 << 0x11 << M2 << 1 << remap << 88;
    // For these keys bit 0x01 works the other way round than for Enter: without it the press comes
    // from the keypad. 0x26 (38) is then looked up as 104 and gives 96; with the bit it stays 38
    // and gives 82.
    QTest::newRow("Num Lock off: keypad 8 as Up") << 0x26 << 1 << 0 << M2 << 1 << remap << 96;
    QTest::newRow("navigation Up keeps its code") << 0x26 << 1 << 0x01 << M2 << 1 << remap << 82;
    // 0x20 only says that Alt is held; as 0x01 is missing this is keypad 7. In the next row 0x21
    // has both bits, which makes it Home.
    QTest::newRow("Num Lock off: keypad 7 with Alt") << 0x24 << 1 << 0x20 << M2 << 1 << remap << 95;
    QTest::newRow("navigation Home") << 0x24 << 1 << 0x21 << M2 << 1 << remap << 74;
    QTest::newRow("Num Lock off: keypad point") << 0x2E << 1 << 0 << M2 << 1 << remap << 99;
    QTest::newRow("navigation Delete") << 0x2E << 1 << 0x01 << M2 << 1 << remap << 76;
    // Right Alt has a virtual key of its own, so bit 0x01 does not change which key it is.
    QTest::newRow("right Alt to the combination") << 165 << 1 << 0x01 << M3 << 2 << combination << 230;
    QTest::newRow("unknown virtual key") << 0x7B << 1 << 0 << M2 << 1 << drop << 0;
    // The mode asks for the remap page but function 3 is shown, so the key goes nowhere. The 4 in
    // the last column is not compared for a dropped key.
    QTest::newRow("capture while another page is shown") << 65 << 1 << 0 << M2 << 3 << drop << 4;
    QTest::newRow("interactive light") << 65 << 1 << 0 << M5 << 1 << light << 4;
    // Interactive lighting does not depend on the page shown: functions 1 and 10 both get the key.
    QTest::newRow("interactive light, keypad Enter") << 13 << 1 << 0x01 << M5 << 10 << light << 88;
    QTest::newRow("macro recording: not here") << 65 << 1 << 0 << int(keyCapture::MacroRecordMode) << 1 << drop << 0;
    QTest::newRow("no mode") << 65 << 1 << 0 << int(keyCapture::NoMode) << 1 << drop << 0;
    // Escape ends a capture without a change; Esc is chosen on the soft keyboard.
    QTest::newRow("Escape ends the remap capture") << 0x1B << 1 << 0 << M2 << 1 << cancel << 41;
    QTest::newRow("Escape ends the combination capture") << 0x1B << 1 << 0 << M3 << 2 << cancel << 41;
    QTest::newRow("Escape with Alt held ends it too") << 0x1B << 1 << 0x20 << M3 << 2 << cancel << 41;
    // The release that follows the press which ended the capture must have no effect of its own.
    QTest::newRow("Escape let go: nothing") << 0x1B << 0 << 0x80 << M2 << 1 << drop << 0;
    // Cancelling belongs to the capture modes; with interactive lighting Escape is a key like the
    // others.
    QTest::newRow("Escape lights its key") << 0x1B << 1 << 0 << M5 << 1 << light << 41;
    // The page is checked for Escape too, so a capture is not ended from a page it does not belong
    // to.
    QTest::newRow("Escape while another page is shown") << 0x1B << 1 << 0 << M2 << 3 << drop << 41;
}

void TestKeyCustomTables::routing()
{
    QFETCH(int, vk);
    QFETCH(int, flag);
    QFETCH(int, hookFlag);
    QFETCH(int, mode);
    QFETCH(int, function);
    QFETCH(int, target);
    QFETCH(int, keyCode);
    const keyCapture::Route route = keyCapture::routeKeyEvent(vk, flag, hookFlag, mode, function, virtualKeys());
    QCOMPARE(int(route.target), target);
    // A dropped event has no meaningful key code, and the rows for it hold 0, 4 or 41 without
    // effect.
    if (route.target != keyCapture::Target::Drop)
        QCOMPARE(route.keyCode, keyCode);
}

void TestKeyCustomTables::hookModes()
{
    using namespace keyCapture;
    // One arbiter goes through all the steps, so each expected mode depends on the calls before it
    // and the lines cannot be reordered. Each call returns the mode held after it.
    ModeArbiter arbiter;
    QCOMPARE(arbiter.mode(), int(NoMode));
    QCOMPARE(arbiter.setInteractLight(true), int(InteractLightMode));
    // A capture takes the hook, and an effect change meanwhile does not end it.
    QCOMPARE(arbiter.startCapture(RemapCaptureMode), int(RemapCaptureMode));
    // The wish for interactive lighting is remembered while the capture goes on, and the returned
    // mode stays that of the capture.
    QCOMPARE(arbiter.setInteractLight(true), int(RemapCaptureMode));
    // Interactive lighting comes back when the capture ends.
    QCOMPARE(arbiter.stopCapture(), int(InteractLightMode));
    // Turned off during a recording: nothing after it.
    QCOMPARE(arbiter.startCapture(MacroRecordMode), int(MacroRecordMode));
    // Here the wish is withdrawn during the recording; the effect only shows at the next
    // stopCapture(), which falls back to NoMode.
    QCOMPARE(arbiter.setInteractLight(false), int(MacroRecordMode));
    QCOMPARE(arbiter.stopCapture(), int(NoMode));
    // Only the capture modes capture.
    QCOMPARE(arbiter.startCapture(InteractLightMode), int(NoMode));
    // The refused call before this one left no capture behind that could block a proper one.
    QCOMPARE(arbiter.startCapture(CombinationCaptureMode), int(CombinationCaptureMode));
    QCOMPARE(arbiter.captureMode(), int(CombinationCaptureMode));
}

// Two limits apply together: 5000 UTF-16 units and 5119 bytes of UTF-8. What is too much is taken
// from just before the cursor, where the newest input stands, and the cursor moves back by as
// much.
void TestKeyCustomTables::textLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptCursor");

    const QString a4990 = repeated(QStringLiteral("a"), 4990);
    const QString run20 = QStringLiteral("0123456789ABCDEFGHIJ");
    const QString a5000 = repeated(QStringLiteral("a"), 5000);
    QTest::newRow("fits") << QStringLiteral("hello") << 5 << QStringLiteral("hello") << 5;
    QTest::newRow("exactly 5000") << a5000 << 5000 << a5000 << 5000;
    QTest::newRow("6000 pasted into an empty edit") << repeated(QStringLiteral("b"), 6000) << 6000
                                                    << repeated(QStringLiteral("b"), 5000) << 5000;
    // The text has 5001 units with the cursor right behind the x. The one unit too many is the one
    // before the cursor, so the x goes and the cursor returns to 100.
    QTest::newRow("typing into a full text changes nothing")
        << QString(a5000).insert(100, QLatin1Char('x')) << 101 << a5000 << 100;
    // 4990 + 20 is 5010, ten too many. Positions 20 to 29, just before the cursor at 30, are cut,
    // which leaves the run's first ten characters and the cursor at 20.
    QTest::newRow("paste into the middle keeps the run's start")
        << QString(a4990).insert(10, run20) << 30 << QString(a4990).insert(10, run20.left(10)) << 20;
    // Three units are too many but only one stands before the cursor, so the cut is made at the
    // end and the cursor stays.
    QTest::newRow("cursor before the excess: the end goes")
        << repeated(QStringLiteral("c"), 5003) << 1 << repeated(QStringLiteral("c"), 5000) << 1;
    // Three bytes each in UTF-8: 1706 of them take 5118 bytes, one more 5121.
    QTest::newRow("CJK: the byte limit comes first")
        << repeated(QStringLiteral("\u4e2d"), 1707) << 1707 << repeated(QStringLiteral("\u4e2d"), 1706) << 1706;
    // 2559 letters take 5118 bytes; one more would make 5120, over the limit by one.
    QTest::newRow("two-byte letters") << repeated(QStringLiteral("\u00e9"), 2600) << 2600
                                      << repeated(QStringLiteral("\u00e9"), 2559) << 2559;
    // A character outside the BMP counts two units and four bytes, and is
    // never split: 1279 of them take 5116 bytes.
    QTest::newRow("emoji never split")
        << repeated(QStringLiteral("\U0001F600"), 1300) << 2600 << repeated(QStringLiteral("\U0001F600"), 1279)
        << 2558;
}

void TestKeyCustomTables::textLimit()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, kept);
    QFETCH(int, keptCursor);
    const keyBindingText::Trimmed trimmed = keyBindingText::trimAtCursor(text, cursor);
    // The sizes are compared first so that a wrong length is reported as two numbers, not as two
    // texts of thousands of characters.
    QCOMPARE(trimmed.text.size(), kept.size());
    QCOMPARE(trimmed.text, kept);
    QCOMPARE(trimmed.cursor, keptCursor);
    QCOMPARE(trimmed.changed, text != kept);
    QVERIFY(keyBindingText::fits(trimmed.text));
    // The number is written out here so that the byte limit is checked apart from fits(), which
    // could be wrong in the same way as the trimming.
    QVERIFY(trimmed.text.toUtf8().size() <= 5119);
    // What is kept is kept again.
    QVERIFY(!keyBindingText::trimAtCursor(trimmed.text, trimmed.cursor).changed);
}

// A refused value comes in two kinds: withArguments is true when the value starts with a file that
// exists and more text follows, and false when nothing in it is found on this system.
void TestKeyCustomTables::launchTargets_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("withArguments"); // refused as a program with arguments

    const int program = launchTarget::Program;
    const int document = launchTarget::Document;
    const int web = launchTarget::WebAddress;
    const int invalid = launchTarget::Invalid;
    QTest::newRow("program") << "/usr/bin/tool" << program << "/usr/bin/tool" << false;
    // The blanks belong to the path, so a value must not be split at blanks before it has been
    // tried as a whole.
    QTest::newRow("program path with blanks") << "/opt/My Apps/run me" << program << "/opt/My Apps/run me" << false;
    QTest::newRow("a shell alone") << "/bin/sh" << program << "/bin/sh" << false;
    QTest::newRow("document") << "/home/u/notes.txt" << document << "/home/u/notes.txt" << false;
    QTest::newRow("document with a blank") << "/home/u/a b.pdf" << document << "/home/u/a b.pdf" << false;
    QTest::newRow("folder") << "/home/u/Music" << document << "/home/u/Music" << false;
    // A file address becomes a local path and is then judged like one that was typed.
    QTest::newRow("file address") << "file:///home/u/notes.txt" << document << "/home/u/notes.txt" << false;
    // A web address leaves the path empty; launchTargets() compares its url instead.
    QTest::newRow("web address") << "https://example.org/a?b=c" << web << "" << false;
    QTest::newRow("web address, plain http") << "http://example.org" << web << "" << false;
    // Older versions stored a program and its arguments in one value.
    QTest::newRow("program with arguments") << "/usr/bin/tool --new-window -x" << invalid << "" << true;
    // The quotes hold the program's blanks together, so the part before the argument is still
    // recognised as an existing program.
    QTest::newRow("quoted program with an argument") << "\"/opt/My Apps/run me\" \"a b\"" << invalid << "" << true;
    QTest::newRow("shell with a program text") << "/bin/sh -c \"touch /tmp/a\"" << invalid << "" << true;
    QTest::newRow("interpreter with a program text") << "/usr/bin/perl -e \"system 1\"" << invalid << "" << true;
    QTest::newRow("shell line") << "/usr/bin/tool x; rm -rf ~" << invalid << "" << true;
    // The rule is not limited to programs: a document followed by more text is refused with the
    // same flag.
    QTest::newRow("document given arguments") << "/home/u/notes.txt -x" << invalid << "" << true;
    // Nothing of this system.
    QTest::newRow("relative program") << "tool --x" << invalid << "" << false;
    QTest::newRow("program name only") << "firefox" << invalid << "" << false;
    // A drive letter with its colon has the form of a URL scheme, yet it must not pass as an
    // address.
    QTest::newRow("Windows path") << "C:/Program Files/x.exe" << invalid << "" << false;
    QTest::newRow("Windows path with backslashes") << "C:\\Windows\\notepad.exe" << invalid << "" << false;
    QTest::newRow("missing program") << "/usr/bin/nothere" << invalid << "" << false;
    // Because the program does not exist, the value counts as unknown and not as a program with
    // arguments.
    QTest::newRow("missing program with arguments") << "/usr/bin/nothere -a" << invalid << "" << false;
    // The path exists, but that is not enough: it has to be a file or a folder.
    QTest::newRow("neither file nor folder") << "/home/u/pipe" << invalid << "" << false;
    QTest::newRow("empty") << "  " << invalid << "" << false;
    QTest::newRow("ftp address") << "ftp://example.org/x" << invalid << "" << false;
}

void TestKeyCustomTables::launchTargets()
{
    QFETCH(QString, value);
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(bool, withArguments);
    // The facts come from fakeFacts(), so the result does not depend on what is installed where
    // the test runs.
    const launchTarget target = launchTarget::fromValue(value, fakeFacts);
    QCOMPARE(int(target.kind), kind);
    QCOMPARE(target.path, path);
    QCOMPARE(target.storedWithArguments, withArguments);
    // A problem text is there exactly when the value is refused, so it can never accompany a
    // usable target.
    QCOMPARE(target.problem.isEmpty(), kind != launchTarget::Invalid);
    if (kind == launchTarget::WebAddress)
        QCOMPARE(target.url, QUrl(value));
}

// The class with Q_OBJECT is defined in a .cpp file, so the output of moc has to be included after
// it, as the next line does.
TAVRIN_TEST_GUILESS_MAIN(TestKeyCustomTables)
#include "tst_keycustomtables.moc"
