// The tables of the device-function pages without widgets: what each event
// stores (type, value, sub-code), which event a stored binding shows (with
// the bindings that show none, and values that do not read), the game-pad
// controls and the advanced key a binding names.

#include "TestSupport.h"

#include "keyBindings/deviceFunctionTable.h"

#include <QtTest>

using namespace deviceFunctions;

namespace {

// Any name other than the two light pages gets the key-config table, so a misspelled page in a
// data row does not fail here but is checked against the wrong entries.
const QVector<EventEntry> &entriesOf(const QString &page)
{
    if (page == QLatin1String("keyboard light"))
        return keyboardLightEntries();
    if (page == QLatin1String("side light"))
        return sideLightEntries();
    return keyConfigEntries();
}

// Builds a binding marked as found. The sub-code defaults to 1, which the game-pad and
// advanced-key checks rely on when they pass only a type and a value.
storedKeyBinding binding(int type, const QByteArray &value, int subCode = 1)
{
    storedKeyBinding stored;
    stored.found = true;
    stored.type = type;
    stored.subCode = subCode;
    stored.value = value;
    return stored;
}

// "type:value:sub" of an entry, as it is stored.
QString storedText(const EventEntry &entry)
{
    // The colon separates the parts because a value can hold a comma itself: USB switching gives
    // "19:2,0:11", that is type 19, value "2,0" and sub-code 11.
    return QStringLiteral("%1:%2:%3").arg(entry.type).arg(QString::fromLatin1(storedValue(entry))).arg(entry.subCode);
}

} // namespace

class TestDeviceFunctionTables : public QObject
{
    Q_OBJECT

private slots:
    void whatEachEventStores_data();
    void whatEachEventStores();
    void everyEventShowsItsOwnBinding_data();
    void everyEventShowsItsOwnBinding();
    void storedBindingShows_data();
    void storedBindingShows();
    void gamePadControls();
    void seniorKeyOfBinding_data();
    void seniorKeyOfBinding();
};

// Each row names one button of one page. The page is needed because the keyboard and side-light
// tables share object names such as radioButton_AllLightList. A false in the last column marks an
// entry that is never shown, yet its stored codes are still checked.
void TestDeviceFunctionTables::whatEachEventStores_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("offered");
    const QString kb = QStringLiteral("keyboard light");
    QTest::newRow("All light") << kb << "radioButton_AllLightList" << "20:2:1" << true;
    QTest::newRow("Overall light") << kb << "radioButton_OverallLightList" << "20:0:1" << true;
    QTest::newRow("Interaction light") << kb << "radioButton_InteractionLightList" << "20:1:1" << true;
    QTest::newRow("Static") << kb << "radioButton_StaticMode" << "20:3:1" << true;
    QTest::newRow("Brightness +") << kb << "radioButton_BrightnessUp" << "21:0:1" << true;
    QTest::newRow("Brightness -") << kb << "radioButton_BrightnessDown" << "21:1:1" << true;
    QTest::newRow("Speed +") << kb << "radioButton_SpeedAdd" << "22:0:1" << true;
    QTest::newRow("Speed -") << kb << "radioButton_SpeedLessen" << "22:1:1" << true;
    QTest::newRow("Direction +1") << kb << "radioButton_DirectionAddOne" << "23:0:1" << true;
    QTest::newRow("Direction -1") << kb << "radioButton_DirectionLessenOne" << "23:1:1" << true;
    QTest::newRow("Direction Loop") << kb << "radioButton_DirectionLoop" << "23:2:1" << true;
    QTest::newRow("Into full color") << kb << "radioButton_FullColor" << "24:0:1" << true;
    QTest::newRow("Top color changed") << kb << "radioButton_TopColor" << "24:1:1" << true;
    QTest::newRow("Bottom color changed") << kb << "radioButton_BottomColor" << "24:2:1" << true;
    // Type 26 needs its sub-code to be understood: with 0 the value picks between the two Close
    // events, while 1 is Stop. Close all and Stop both store the value 0 and differ only there.
    QTest::newRow("Close all") << kb << "radioButton_CloseAll" << "26:0:0" << true;
    QTest::newRow("Close back light") << kb << "radioButton_CloseBackLight" << "26:1:0" << true;
    QTest::newRow("Stop back light") << kb << "radioButton_StopBackLight" << "26:0:1" << true;
    QTest::newRow("Light recording") << kb << "radioButton_LightRecording" << "27:0:1" << true;
    QTest::newRow("Custom 1") << kb << "radioButton_IntoCustomLight01" << "25:0:1" << true;
    QTest::newRow("Custom 2") << kb << "radioButton_IntoCustomLight02" << "25:1:1" << true;
    const QString side = QStringLiteral("side light");
    // The side light has types of its own, 30 to 34, so the same button name stores 30:2:1 here
    // and 20:2:1 on the keyboard page.
    QTest::newRow("side All light") << side << "radioButton_AllLightList" << "30:2:1" << true;
    QTest::newRow("side Overall light") << side << "radioButton_OverallLightList" << "30:0:1" << false;
    QTest::newRow("side Interaction light") << side << "radioButton_InteractionLightList" << "30:1:1" << false;
    QTest::newRow("side Brightness +") << side << "radioButton_BrightnessUp" << "31:0:1" << true;
    QTest::newRow("side Brightness -") << side << "radioButton_BrightnessDown" << "31:1:1" << true;
    QTest::newRow("side Speed +") << side << "radioButton_SpeedAdd" << "32:0:1" << true;
    QTest::newRow("side Speed -") << side << "radioButton_SpeedLessen" << "32:1:1" << true;
    QTest::newRow("side Into full color") << side << "radioButton_FullColor" << "33:0:1" << true;
    QTest::newRow("side Top color changed") << side << "radioButton_TopColor" << "33:1:1" << true;
    QTest::newRow("side Bottom color changed") << side << "radioButton_BottomColor" << "33:2:1" << true;
    // Close and Stop share type 34 and are told apart by the sub-code, 0 or 1.
    QTest::newRow("Close side light") << side << "radioButton_CloseSideLight" << "34:2:0" << true;
    QTest::newRow("Stop side light") << side << "radioButton_StopSideLight" << "34:0:1" << true;
    const QString config = QStringLiteral("key config");
    // All key-config events have type 19 and the sub-code selects the function. Lock/Unlock Win,
    // Lock keyboard and Power query each store the value 0 and differ only in the sub-codes 2, 0
    // and 10.
    QTest::newRow("Lock/Unlock Win") << config << "radioButton_SwitchLoopWin" << "19:0:2" << true;
    QTest::newRow("Lock win") << config << "radioButton_LockWin" << "19:1:2" << false;
    QTest::newRow("Unlock win") << config << "radioButton_UnlockWin" << "19:2:2" << false;
    QTest::newRow("Lock keyboard") << config << "radioButton_LockKeyboard" << "19:0:0" << true;
    QTest::newRow("Power query") << config << "radioButton_PowerQuery" << "19:0:10" << true;
    QTest::newRow("Default layer") << config << "radioButton_DefaultLayer" << "19:0:8" << false;
    QTest::newRow("FN layer") << config << "radioButton_FNLayer" << "19:1:8" << false;
    QTest::newRow("FN1 layer") << config << "radioButton_FN1Layer" << "19:2:8" << false;
    // Under sub-code 11 the value is a pair. The first number is the connection, 2 for USB, 1 for
    // 2.4G and 0 for Bluetooth; the second counts the Bluetooth channels from 0, so "0,2" is
    // Bluetooth 3.
    QTest::newRow("USB switching") << config << "radioButton_USB" << "19:2,0:11" << true;
    QTest::newRow("2.4G switching") << config << "radioButton_24G" << "19:1,0:11" << true;
    QTest::newRow("Bluetooth 1") << config << "radioButton_Pattern1" << "19:0,0:11" << true;
    QTest::newRow("Bluetooth 2") << config << "radioButton_Pattern2" << "19:0,1:11" << true;
    QTest::newRow("Bluetooth 3") << config << "radioButton_Pattern3" << "19:0,2:11" << true;
}

void TestDeviceFunctionTables::whatEachEventStores()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(QString, stored);
    QFETCH(bool, offered);
    const QVector<EventEntry> &entries = entriesOf(page);
    int found = -1;
    // The loop runs through the whole table instead of stopping at the first hit, so that a second
    // entry with the same object name trips the comparison inside.
    for (int i = 0; i < entries.size(); ++i) {
        if (QLatin1String(entries.at(i).objectName) == button) {
            QCOMPARE(found, -1); // one button of the name
            found = i;
        }
    }
    // A button missing from the table ends the test here, before the index -1 could reach
    // entries.at().
    QVERIFY(found >= 0);
    QCOMPARE(storedText(entries.at(found)), stored);
    QCOMPARE(entries.at(found).shown != Shown::Never, offered);
}

void TestDeviceFunctionTables::everyEventShowsItsOwnBinding_data()
{
    QTest::addColumn<QString>("page");
    for (const char *page : {"keyboard light", "side light", "key config"})
        QTest::newRow(page) << QString::fromLatin1(page);
}

// Makes the round trip: what an entry stores is looked up again and must lead back to the same
// index. If an earlier entry also matched a later one's binding, the lookup would return the lower
// index and the comparison would fail.
void TestDeviceFunctionTables::everyEventShowsItsOwnBinding()
{
    QFETCH(QString, page);
    const QVector<EventEntry> &entries = entriesOf(page);
    // The sizes equal the number of rows per page in whatEachEventStores_data(). An entry added to
    // a table changes the size and fails here until the number is raised; it needs a row there as
    // well.
    QCOMPARE(entries.size(), page == QLatin1String("keyboard light") ? 20 : page == QLatin1String("side light") ? 12 : 13);
    for (int i = 0; i < entries.size(); ++i) {
        const EventEntry &entry = entries.at(i);
        QCOMPARE(entryOfBinding(entries, binding(entry.type, storedValue(entry), entry.subCode)), i);
    }
}

// These rows cover bindings that differ from what the entries store themselves. An empty object
// name means that no event may be shown, and the last column tells a value that cannot be read
// from one that reads well but matches nothing.
void TestDeviceFunctionTables::storedBindingShows_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("subCode");
    QTest::addColumn<QString>("shown"); // object name, empty for none
    QTest::addColumn<bool>("logged");   // the value did not read as its function needs
    const QString kb = QStringLiteral("keyboard light");
    QTest::newRow("26 sub 1 is Stop whatever the value") << kb << 26 << QByteArray("5") << 1 << "radioButton_StopBackLight" << false;
    QTest::newRow("27 whatever value and sub") << kb << 27 << QByteArray("3") << 0 << "radioButton_LightRecording" << false;
    // The number reads well but lies outside the values 0 to 3 that type 20 uses, so the result is
    // none and no message is expected. The value "up" further down also gives none, but with a
    // message.
    QTest::newRow("20 value 4: none") << kb << 20 << QByteArray("4") << 1 << "" << false;
    QTest::newRow("26 sub 0 value 2: none") << kb << 26 << QByteArray("2") << 0 << "" << false;
    QTest::newRow("a side-light event: none") << kb << 31 << QByteArray("0") << 1 << "" << false;
    // For type 21 the sub-code plays no part in the lookup: 7 still leads to the entry stored with
    // 1, and the value 1 makes it Brightness -.
    QTest::newRow("21 sub-code other than 1") << kb << 21 << QByteArray("1") << 7 << "radioButton_BrightnessDown" << false;
    QTest::newRow("value not a number") << kb << 21 << QByteArray("up") << 1 << "" << true;
    QTest::newRow("value with spaces") << kb << 22 << QByteArray(" 1 ") << 1 << "radioButton_SpeedLessen" << false;
    const QString side = QStringLiteral("side light");
    // The table stores Close with the value 2, but a binding with 0 must show it too. For type 34
    // with these values the sub-code decides, as the next row shows from the other side.
    QTest::newRow("34 sub 0 value 0 is Close") << side << 34 << QByteArray("0") << 0 << "radioButton_CloseSideLight" << false;
    QTest::newRow("34 sub 1 value 2 is Stop") << side << 34 << QByteArray("2") << 1 << "radioButton_StopSideLight" << false;
    // An entry that is never offered is still found when a stored binding names it; the FN layer
    // row below expects the same.
    QTest::newRow("30 value 0: the hidden event") << side << 30 << QByteArray("0") << 1 << "radioButton_OverallLightList" << false;
    QTest::newRow("a keyboard-light event: none") << side << 20 << QByteArray("2") << 1 << "" << false;
    const QString config = QStringLiteral("key config");
    QTest::newRow("0,2 is Bluetooth 3") << config << 19 << QByteArray("0,2") << 11 << "radioButton_Pattern3" << false;
    QTest::newRow("1,0 is 2.4G") << config << 19 << QByteArray("1,0") << 11 << "radioButton_24G" << false;
    // The connection pair must consist of exactly two numbers. A missing comma, an empty channel
    // or a third number counts as unreadable and is logged, whereas "0,3" is a proper pair without
    // an entry and stays silent.
    QTest::newRow("connection without its comma: none") << config << 19 << QByteArray("0") << 11 << "" << true;
    QTest::newRow("connection with an empty channel: none") << config << 19 << QByteArray("0,") << 11 << "" << true;
    QTest::newRow("connection with three numbers: none") << config << 19 << QByteArray("0,1,2") << 11 << "" << true;
    QTest::newRow("connection 0,3: none") << config << 19 << QByteArray("0,3") << 11 << "" << false;
    QTest::newRow("lock keyboard whatever the value") << config << 19 << QByteArray("9") << 0 << "radioButton_LockKeyboard" << false;
    QTest::newRow("power query whatever the value") << config << 19 << QByteArray("") << 10 << "radioButton_PowerQuery" << false;
    QTest::newRow("sub 8 value 1: the hidden FN layer") << config << 19 << QByteArray("1") << 8 << "radioButton_FNLayer" << false;
    // Sub-code 2 has entries for the values 0, 1 and 2 only, so 3 is the first value past them.
    QTest::newRow("sub 2 value 3: none") << config << 19 << QByteArray("3") << 2 << "" << false;
    QTest::newRow("sub 3: none") << config << 19 << QByteArray("0") << 3 << "" << false;
    QTest::newRow("another type: none") << config << 20 << QByteArray("0") << 0 << "" << false;
}

void TestDeviceFunctionTables::storedBindingShows()
{
    QFETCH(QString, page);
    QFETCH(int, type);
    QFETCH(QByteArray, value);
    QFETCH(int, subCode);
    QFETCH(QString, shown);
    QFETCH(bool, logged);
    const QVector<EventEntry> &entries = entriesOf(page);
    // The message has to be announced before the lookup that prints it. In rows that set the flag,
    // the test fails if the message does not come; in the others nothing is announced.
    if (logged)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("does not read as its function needs")));
    const int index = entryOfBinding(entries, binding(type, value, subCode));
    // An index of -1 becomes a null QString, which compares equal to the empty name in the rows
    // that expect none.
    QCOMPARE(index >= 0 ? QString::fromLatin1(entries.at(index).objectName) : QString(), shown);
    // No binding shows nothing.
    storedKeyBinding none = binding(type, value, subCode);
    // Only the flag changes, so the same type, value and sub-code that may have matched above must
    // now give -1.
    none.found = false;
    QCOMPARE(entryOfBinding(entries, none), -1);
}

void TestDeviceFunctionTables::gamePadControls()
{
    QCOMPARE(gamePadType(GamePad::Xbox360), 46);
    QCOMPARE(gamePadType(GamePad::Classical), 45);
    QCOMPARE(QLatin1String(gamePadControlName(GamePad::Xbox360, 10)), QLatin1String("Button A"));
    QCOMPARE(QLatin1String(gamePadControlName(GamePad::Xbox360, 24)), QLatin1String("Right Bumper"));
    QCOMPARE(QLatin1String(gamePadControlName(GamePad::Classical, 0)), QLatin1String("X Axis Left"));
    QCOMPARE(QLatin1String(gamePadControlName(GamePad::Classical, 28)), QLatin1String("Button 12"));
    QCOMPARE(QLatin1String(gamePadControlName(GamePad::Classical, 32)), QLatin1String("Arrow Right"));
    // The control numbers run from 0 to 24 for Xbox360 and to 32 for Classical. One past the end,
    // or a negative number, gives a null pointer, so callers have to test the name before using
    // it.
    QCOMPARE(gamePadControlName(GamePad::Xbox360, 25), nullptr);
    QCOMPARE(gamePadControlName(GamePad::Classical, 33), nullptr);
    QCOMPARE(gamePadControlName(GamePad::Classical, -1), nullptr);

    // A binding names a control only if its type belongs to the pad asked about: type 45 with the
    // value 3 is control 3 of Classical but -1 for Xbox360. Numbers past the last control and
    // values that are not numbers give -1 as well.
    QCOMPARE(gamePadControlOfBinding(GamePad::Classical, binding(45, "3")), 3);
    QCOMPARE(gamePadControlOfBinding(GamePad::Xbox360, binding(45, "3")), -1);
    QCOMPARE(gamePadControlOfBinding(GamePad::Classical, binding(45, "40")), -1);
    QCOMPARE(gamePadControlOfBinding(GamePad::Xbox360, binding(46, "25")), -1);
    QCOMPARE(gamePadControlOfBinding(GamePad::Xbox360, binding(46, "24")), 24);
    QCOMPARE(gamePadControlOfBinding(GamePad::Xbox360, binding(46, "a")), -1);
    // The variable starts with the other pad, so finding Classical afterwards proves that
    // gamePadOfType() wrote the result. Type 40, used for advanced keys, must be refused.
    GamePad pad = GamePad::Xbox360;
    QVERIFY(gamePadOfType(45, &pad));
    QCOMPARE(pad, GamePad::Classical);
    QVERIFY(!gamePadOfType(40, &pad));
}

// Only type 40 carries an advanced-key id, taken from the value. The same 7 under type 1 gives -1,
// and so does type 40 with a value that is not a number.
void TestDeviceFunctionTables::seniorKeyOfBinding_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("id");
    QTest::newRow("advanced key 7") << 40 << QByteArray("7") << 7;
    QTest::newRow("a macro of the same number") << 1 << QByteArray("7") << -1;
    QTest::newRow("multimedia 2") << 3 << QByteArray("2") << -1;
    QTest::newRow("not a number") << 40 << QByteArray("DKS1") << -1;
}

void TestDeviceFunctionTables::seniorKeyOfBinding()
{
    QFETCH(int, type);
    QFETCH(QByteArray, value);
    QFETCH(int, id);
    // The namespace has to be written out here: inside the class the plain name finds the test
    // method of the same name, which takes no arguments, and the call would not compile.
    QCOMPARE(deviceFunctions::seniorKeyOfBinding(binding(type, value)), id);
}

TAVRIN_TEST_MAIN(TestDeviceFunctionTables)
#include "tst_devicefunctiontables.moc"
