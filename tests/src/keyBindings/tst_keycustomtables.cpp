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
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

using namespace keyFunctions;

namespace {

// The virtual-key map of the soft keyboard for the keys the tests press.
QMap<int, int> virtualKeys()
{
    return {{65, 4},    // A
            {999, 40},  // main Enter
            {998, 88},  // keypad Enter
            {104, 96},  // keypad 8
            {38, 82},   // Up
            {36, 74},   // Home
            {103, 95},  // keypad 7
            {110, 99},  // keypad point
            {46, 76},   // Delete
            {162, 224}, // left Ctrl
            {165, 230}}; // right Alt
}

// A file system of a few paths: programs, a document and a folder, and
// the interpreters, shells and launchers the guard knows, some of them
// through links (and bare names found in the search path, as env does).
launchTarget::PathFacts fakeFacts(const QString &path)
{
    launchTarget::PathFacts facts;
    static const QStringList programs = {
        QStringLiteral("/usr/bin/tool"), QStringLiteral("/opt/My Apps/run me"), QStringLiteral("/usr/bin/env"),
        QStringLiteral("/usr/bin/perl"), QStringLiteral("/usr/bin/node"),       QStringLiteral("/usr/bin/xargs"),
        QStringLiteral("/bin/busybox"),  QStringLiteral("/usr/bin/php8.2"),     QStringLiteral("/usr/bin/firefox")};
    static const QMap<QString, QString> links = {
        {QStringLiteral("/bin/sh"), QStringLiteral("/usr/bin/dash")},
        {QStringLiteral("/usr/bin/python3"), QStringLiteral("/usr/bin/python3.11")},
        {QStringLiteral("/usr/bin/awk"), QStringLiteral("/usr/bin/mawk")},
        {QStringLiteral("/usr/local/bin/run"), QStringLiteral("/usr/bin/bash")}, // a shell under another name
        {QStringLiteral("/usr/local/bin/x-www"), QStringLiteral("/usr/bin/firefox")},
        {QStringLiteral("/usr/local/bin/launch"), QStringLiteral("/usr/bin/env")},
    };
    static const QMap<QString, QString> searchPath = {
        {QStringLiteral("sh"), QStringLiteral("/usr/bin/dash")},
        {QStringLiteral("python3"), QStringLiteral("/usr/bin/python3.11")},
        {QStringLiteral("firefox"), QStringLiteral("/usr/bin/firefox")},
        {QStringLiteral("env"), QStringLiteral("/usr/bin/env")},
    };
    static const QStringList files = {QStringLiteral("/home/u/notes.txt"), QStringLiteral("/home/u/a b.pdf"),
                                      QStringLiteral("/home/u/tool.py")};
    if (programs.contains(path))
        facts = {true, true, true, path};
    else if (links.contains(path))
        facts = {true, true, true, links.value(path)};
    else if (files.contains(path))
        facts = {true, true, false, path};
    else if (path == QLatin1String("/home/u/Music"))
        facts = {true, false, false, path};
    else if (searchPath.contains(path))
        facts.resolved = searchPath.value(path);
    return facts;
}

QString repeated(const QString &unit, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += unit;
    return text;
}

} // namespace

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
    void launchValuesReadBack();
    void programTextIsNeverRun_data();
    void programTextIsNeverRun();
    void programTextOnThisSystem();
    void splitAsTheLauncherSplits_data();
    void splitAsTheLauncherSplits();
};

void TestKeyCustomTables::bindingTypeToButton_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("button");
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
    QSet<QString> names;
    for (const Function &function : keyFunctions::functionTable()) {
        ids << function.buttonId;
        names << QLatin1String(function.buttonName) << QLatin1String(function.pageName);
        QCOMPARE(functionOfButton(function.buttonId), &function);
        if (function.buttonId != DefaultButton) {
            const int storedType = function.code == MacroFunction      ? 1
                                   : function.code == RemapKeyFunction ? 0
                                                                       : function.code;
            QCOMPARE(buttonOfBindingType(storedType), function.buttonId);
        }
        QVERIFY(QString::fromLatin1(function.icon).endsWith(QLatin1String("Def.png")));
    }
    QCOMPARE(ids.size(), kFunctionCount);
    QCOMPARE(names.size(), 2 * kFunctionCount);
    QCOMPARE(functionOfButton(GamePadButtonAlt), functionOfButton(GamePadButton));
    QCOMPARE(functionOfButton(11), nullptr);
    QCOMPARE(functionOfButton(DefaultButton)->code, int(DefaultFunction));
    // Modifier keys 224 to 231 are bits 0 to 7 of the mask.
    QCOMPARE(modifierBit(224), 1);
    QCOMPARE(modifierBit(229), 32);
    QCOMPARE(modifierBit(231), 128);
    QCOMPARE(modifierBit(4), 0);
    QCOMPARE(modifierBit(232), 0);
}

void TestKeyCustomTables::combinations_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("shown"); // key 4 is "A"
    QTest::newRow("left Ctrl and A") << QByteArray("1,4") << true << "L_CTRL+A";
    QTest::newRow("bit order, whatever was entered first") << QByteArray("33,4") << true << "L_CTRL+R_SHIFT+A";
    QTest::newRow("all eight") << QByteArray("255,4") << true
                               << "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+A";
    QTest::newRow("bits above 7 name nothing") << QByteArray("260,4") << true << "L_ALT+A";
    QTest::newRow("no comma") << QByteArray("14") << false << "";
    QTest::newRow("no modifier") << QByteArray("0,4") << false << "";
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
    if (!valid)
        return;
    QCOMPARE(combinationText(mask, QStringLiteral("A")), shown);
    // What the page stores reads back the same.
    int mask2 = -1;
    int key2 = -1;
    QVERIFY(parseCombination(combinationValue(mask, key), &mask2, &key2));
    QCOMPARE(mask2, mask);
    QCOMPARE(key2, key);
}

void TestKeyCustomTables::routing_data()
{
    QTest::addColumn<int>("vk");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("hookFlag");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("target"); // keyCapture::Target
    QTest::addColumn<int>("keyCode");

    const int remap = int(keyCapture::Target::RemapPage);
    const int combination = int(keyCapture::Target::CombinationPage);
    const int light = int(keyCapture::Target::InteractLight);
    const int drop = int(keyCapture::Target::Drop);
    const int M2 = keyCapture::RemapCaptureMode;
    const int M3 = keyCapture::CombinationCaptureMode;
    const int M5 = keyCapture::InteractLightMode;

    QTest::newRow("A to the remap page") << 65 << 1 << 0 << M2 << 1 << remap << 4;
    QTest::newRow("A to the combination page") << 65 << 1 << 0 << M3 << 2 << combination << 4;
    QTest::newRow("release ignored") << 65 << 0 << 0x80 << M2 << 1 << drop << 0;
    QTest::newRow("key-up flag ignored") << 65 << 1 << 0x81 << M2 << 1 << drop << 0;
    QTest::newRow("main Enter is 999") << 13 << 1 << 0 << M2 << 1 << remap << 40;
    QTest::newRow("keypad Enter is 998") << 13 << 1 << 0x01 << M2 << 1 << remap << 88;
    // Alt held or a synthesised press does not change which Enter it is.
    QTest::newRow("Enter with Alt held") << 13 << 1 << 0x20 << M3 << 2 << combination << 40;
    QTest::newRow("keypad Enter, synthesised") << 13 << 1 << 0x11 << M2 << 1 << remap << 88;
    QTest::newRow("Num Lock off: keypad 8 as Up") << 0x26 << 1 << 0 << M2 << 1 << remap << 96;
    QTest::newRow("navigation Up keeps its code") << 0x26 << 1 << 0x01 << M2 << 1 << remap << 82;
    QTest::newRow("Num Lock off: keypad 7 with Alt") << 0x24 << 1 << 0x20 << M2 << 1 << remap << 95;
    QTest::newRow("navigation Home") << 0x24 << 1 << 0x21 << M2 << 1 << remap << 74;
    QTest::newRow("Num Lock off: keypad point") << 0x2E << 1 << 0 << M2 << 1 << remap << 99;
    QTest::newRow("navigation Delete") << 0x2E << 1 << 0x01 << M2 << 1 << remap << 76;
    QTest::newRow("right Alt to the combination") << 165 << 1 << 0x01 << M3 << 2 << combination << 230;
    QTest::newRow("unknown virtual key") << 0x7B << 1 << 0 << M2 << 1 << drop << 0;
    QTest::newRow("capture while another page is shown") << 65 << 1 << 0 << M2 << 3 << drop << 4;
    QTest::newRow("interactive light") << 65 << 1 << 0 << M5 << 1 << light << 4;
    QTest::newRow("interactive light, keypad Enter") << 13 << 1 << 0x01 << M5 << 10 << light << 88;
    QTest::newRow("macro recording: not here") << 65 << 1 << 0 << int(keyCapture::MacroRecordMode) << 1 << drop << 0;
    QTest::newRow("no mode") << 65 << 1 << 0 << int(keyCapture::NoMode) << 1 << drop << 0;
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
    if (route.target != keyCapture::Target::Drop)
        QCOMPARE(route.keyCode, keyCode);
}

void TestKeyCustomTables::hookModes()
{
    using namespace keyCapture;
    ModeArbiter arbiter;
    QCOMPARE(arbiter.mode(), int(NoMode));
    QCOMPARE(arbiter.setInteractLight(true), int(InteractLightMode));
    // A capture takes the hook, and an effect change meanwhile does not end it.
    QCOMPARE(arbiter.startCapture(RemapCaptureMode), int(RemapCaptureMode));
    QCOMPARE(arbiter.setInteractLight(true), int(RemapCaptureMode));
    // Interactive lighting comes back when the capture ends.
    QCOMPARE(arbiter.stopCapture(), int(InteractLightMode));
    // Turned off during a recording: nothing after it.
    QCOMPARE(arbiter.startCapture(MacroRecordMode), int(MacroRecordMode));
    QCOMPARE(arbiter.setInteractLight(false), int(MacroRecordMode));
    QCOMPARE(arbiter.stopCapture(), int(NoMode));
    // Only the capture modes capture.
    QCOMPARE(arbiter.startCapture(InteractLightMode), int(NoMode));
    QCOMPARE(arbiter.startCapture(CombinationCaptureMode), int(CombinationCaptureMode));
    QCOMPARE(arbiter.captureMode(), int(CombinationCaptureMode));
}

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
    QTest::newRow("typing into a full text changes nothing")
        << QString(a5000).insert(100, QLatin1Char('x')) << 101 << a5000 << 100;
    QTest::newRow("paste into the middle keeps the run's start")
        << QString(a4990).insert(10, run20) << 30 << QString(a4990).insert(10, run20.left(10)) << 20;
    QTest::newRow("cursor before the excess: the end goes")
        << repeated(QStringLiteral("c"), 5003) << 1 << repeated(QStringLiteral("c"), 5000) << 1;
    // Three bytes each in UTF-8: 1706 of them take 5118 bytes, one more 5121.
    QTest::newRow("CJK: the byte limit comes first")
        << repeated(QStringLiteral("\u4e2d"), 1707) << 1707 << repeated(QStringLiteral("\u4e2d"), 1706) << 1706;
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
    QCOMPARE(trimmed.text.size(), kept.size());
    QCOMPARE(trimmed.text, kept);
    QCOMPARE(trimmed.cursor, keptCursor);
    QCOMPARE(trimmed.changed, text != kept);
    QVERIFY(keyBindingText::fits(trimmed.text));
    QVERIFY(trimmed.text.toUtf8().size() <= 5119);
    // What is kept is kept again.
    QVERIFY(!keyBindingText::trimAtCursor(trimmed.text, trimmed.cursor).changed);
}

void TestKeyCustomTables::launchTargets_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("arguments");

    const int program = launchTarget::Program;
    const int document = launchTarget::Document;
    const int web = launchTarget::WebAddress;
    const int invalid = launchTarget::Invalid;
    const QStringList none;
    QTest::newRow("program") << "/usr/bin/tool" << program << "/usr/bin/tool" << none;
    QTest::newRow("program path with blanks, stored alone") << "/opt/My Apps/run me" << program
                                                          << "/opt/My Apps/run me" << none;
    QTest::newRow("program with arguments") << "/usr/bin/tool --new-window -x" << program << "/usr/bin/tool"
                                            << QStringList{"--new-window", "-x"};
    QTest::newRow("quoted program and argument") << "\"/opt/My Apps/run me\" \"a b\" c" << program
                                                 << "/opt/My Apps/run me" << QStringList{"a b", "c"};
    QTest::newRow("quoted semicolon is an argument") << "/usr/bin/tool \"a;b\"" << program << "/usr/bin/tool"
                                                     << QStringList{"a;b"};
    QTest::newRow("document") << "/home/u/notes.txt" << document << "/home/u/notes.txt" << none;
    QTest::newRow("document with a blank") << "/home/u/a b.pdf" << document << "/home/u/a b.pdf" << none;
    QTest::newRow("folder") << "/home/u/Music" << document << "/home/u/Music" << none;
    QTest::newRow("file address") << "file:///home/u/notes.txt" << document << "/home/u/notes.txt" << none;
    QTest::newRow("web address") << "https://example.org/a?b=c" << web << "" << none;
    QTest::newRow("shell line") << "/usr/bin/tool x; rm -rf ~" << invalid << "" << none;
    QTest::newRow("pipe") << "/usr/bin/tool | sh" << invalid << "" << none;
    QTest::newRow("command substitution") << "/usr/bin/tool $(id)" << invalid << "" << none;
    QTest::newRow("redirection") << "/usr/bin/tool > /etc/passwd" << invalid << "" << none;
    QTest::newRow("and") << "/usr/bin/tool && reboot" << invalid << "" << none;
    QTest::newRow("backquote") << "/usr/bin/tool `id`" << invalid << "" << none;
    QTest::newRow("relative program") << "tool --x" << invalid << "" << none;
    QTest::newRow("program name only") << "firefox" << invalid << "" << none;
    QTest::newRow("Windows path") << "C:/Program Files/x.exe" << invalid << "" << none;
    QTest::newRow("missing program") << "/usr/bin/nothere -a" << invalid << "" << none;
    QTest::newRow("document given arguments") << "/home/u/notes.txt -x" << invalid << "" << none;
    QTest::newRow("empty") << "  " << invalid << "" << none;
    QTest::newRow("ftp address") << "ftp://example.org/x" << invalid << "" << none;
}

void TestKeyCustomTables::launchTargets()
{
    QFETCH(QString, value);
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(QStringList, arguments);
    const launchTarget target = launchTarget::fromValue(value, fakeFacts);
    QCOMPARE(int(target.kind), kind);
    QCOMPARE(target.path, path);
    QCOMPARE(target.arguments, arguments);
    QCOMPARE(target.problem.isEmpty(), kind != launchTarget::Invalid);
    if (kind == launchTarget::WebAddress)
        QCOMPARE(target.url, QUrl(value));
}

void TestKeyCustomTables::launchValuesReadBack()
{
    // What the launch page stores for a program and its arguments is read
    // back as the same program and arguments.
    const QList<QPair<QString, QStringList>> cases = {
        {QStringLiteral("/usr/bin/tool"), {}},
        {QStringLiteral("/usr/bin/tool"), {QStringLiteral("-a"), QStringLiteral("b c")}},
        {QStringLiteral("/opt/My Apps/run me"), {QStringLiteral("say \"hi\"")}},
        {QStringLiteral("/usr/bin/tool"), {QStringLiteral("x;y"), QStringLiteral("$HOME"), QStringLiteral("<in>")}},
    };
    for (const auto &entry : cases) {
        const QString value = launchTarget::valueOf(entry.first, entry.second);
        const launchTarget target = launchTarget::fromValue(value, fakeFacts);
        QCOMPARE(int(target.kind), int(launchTarget::Program));
        QCOMPARE(target.path, entry.first);
        QCOMPARE(target.arguments, entry.second);
        QVERIFY2(!launchTarget::readsLikeShellLine(value), qPrintable(value));
    }
    QVERIFY(launchTarget::readsLikeShellLine(QStringLiteral("-a; rm x")));
    QVERIFY(!launchTarget::readsLikeShellLine(QStringLiteral("-a \"; rm x\"")));
}

void TestKeyCustomTables::programTextIsNeverRun_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("arguments"); // when started

    const QStringList none;
    // Ways to have a program run a program text: quoted shell lines, an
    // interpreter's inline program, env in front, a shell under another
    // name, a tool whose program is its first operand, a launcher.
    QTest::newRow("sh -c, line in quotes") << "/bin/sh -c \"touch /tmp/a; id > /tmp/b\"" << true << none;
    QTest::newRow("python3 -c") << "/usr/bin/python3 -c \"import os; os.system('id')\"" << true << none;
    QTest::newRow("python3, flags joined") << "/usr/bin/python3 -Ic \"print(1)\"" << true << none;
    QTest::newRow("perl -e") << "/usr/bin/perl -e \"system q(id)\"" << true << none;
    QTest::newRow("node --eval") << "/usr/bin/node --eval \"require('child_process').execSync('id')\"" << true << none;
    QTest::newRow("php -r, versioned name") << "/usr/bin/php8.2 -r \"system('id');\"" << true << none;
    QTest::newRow("awk program") << "/usr/bin/awk \"BEGIN{system(\"\"\"id\"\"\")}\"" << true << none;
    QTest::newRow("busybox sh") << "/bin/busybox sh -c id" << true << none;
    QTest::newRow("xargs") << "/usr/bin/xargs -a /home/u/notes.txt sh" << true << none;
    QTest::newRow("env sh -c") << "/usr/bin/env sh -c \"id > /tmp/b\"" << true << none;
    QTest::newRow("env -i python3") << "/usr/bin/env -i -- python3 -c print(1)" << true << none;
    QTest::newRow("env sets a variable") << "/usr/bin/env LD_PRELOAD=/tmp/x.so /usr/bin/tool" << true << none;
    QTest::newRow("env -S splits a line") << "/usr/bin/env \"-S sh -c id\"" << true << none;
    QTest::newRow("env under another name") << "/usr/local/bin/launch sh -c id" << true << none;
    QTest::newRow("env runs env") << "/usr/bin/env env sh -c id" << true << none;
    QTest::newRow("shell under another name") << "/usr/local/bin/run -c id" << true << none;
    QTest::newRow("interpreter with a script file") << "/usr/bin/python3 /home/u/tool.py" << true << none;

    // What a user binds: programs with ordinary arguments (options that an
    // interpreter would take too), interpreters and env without any.
    QTest::newRow("program with -c") << "/usr/bin/tool -c \"a; b\"" << false << QStringList{"-c", "a; b"};
    QTest::newRow("browser and address") << "/usr/bin/firefox https://example.org" << false
                                         << QStringList{"https://example.org"};
    QTest::newRow("link to a browser") << "/usr/local/bin/x-www --new-window" << false << QStringList{"--new-window"};
    QTest::newRow("interpreter alone") << "/usr/bin/python3" << false << none;
    QTest::newRow("env runs a program") << "/usr/bin/env -u LANG firefox -private" << false
                                        << QStringList{"-u", "LANG", "firefox", "-private"};
    QTest::newRow("env alone") << "/usr/bin/env -i" << false << QStringList{"-i"};
}

void TestKeyCustomTables::programTextIsNeverRun()
{
    QFETCH(QString, value);
    QFETCH(bool, refused);
    QFETCH(QStringList, arguments);
    const launchTarget target = launchTarget::fromValue(value, fakeFacts);
    QCOMPARE(target.kind == launchTarget::Invalid, refused);
    QCOMPARE(target.runsProgramText, refused);
    QCOMPARE(target.arguments, arguments);
}

void TestKeyCustomTables::programTextOnThisSystem()
{
    // The real file system: links are followed, names are found where env
    // finds them.
    QTemporaryDir dir;
    const QString disguised = dir.filePath(QStringLiteral("notes-viewer"));
    QVERIFY(QFile::link(QStringLiteral("/bin/sh"), disguised));
    const QStringList refused = {
        QStringLiteral("/bin/sh -c \"touch %1/a; id\"").arg(dir.path()),
        QStringLiteral("%1 -c id").arg(disguised),
        QStringLiteral("/usr/bin/env sh -c id"),
        QStringLiteral("/usr/bin/perl -e \"print 1\""),
    };
    for (const QString &value : refused) {
        const launchTarget target = launchTarget::fromValue(value);
        QVERIFY2(target.kind == launchTarget::Invalid && target.runsProgramText, qPrintable(value));
    }
    const launchTarget ordinary = launchTarget::fromValue(QStringLiteral("/bin/ls -l \"%1\"").arg(dir.path()));
    QCOMPARE(int(ordinary.kind), int(launchTarget::Program));
    QCOMPARE(ordinary.arguments, (QStringList{QStringLiteral("-l"), dir.path()}));
}

void TestKeyCustomTables::splitAsTheLauncherSplits_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("shellLine");
    QTest::newRow("plain") << "a b  c" << false;
    QTest::newRow("quoted blank") << "\"a b\" c" << false;
    QTest::newRow("quoted operator") << "-a \"; rm x\"" << false;
    QTest::newRow("operator") << "-a; rm x" << true;
    QTest::newRow("three quotes are a quote, not an opening") << "x \"\"\" ; id" << true;
    QTest::newRow("three quotes inside quotes") << "\"a \"\"\" ; b\"" << false;
    QTest::newRow("empty pair") << "a \"\" ;b" << true;
    QTest::newRow("line break") << "a\nb" << true;
    QTest::newRow("unclosed quote") << "a \"b; c" << false;
}

void TestKeyCustomTables::splitAsTheLauncherSplits()
{
    QFETCH(QString, line);
    QFETCH(bool, shellLine);
    bool shell = !shellLine;
    QCOMPARE(launchTarget::splitCommand(line, &shell), QProcess::splitCommand(line));
    QCOMPARE(shell, shellLine);
    QCOMPARE(launchTarget::readsLikeShellLine(line), shellLine);
}

TAVRIN_TEST_GUILESS_MAIN(TestKeyCustomTables)
#include "tst_keycustomtables.moc"
