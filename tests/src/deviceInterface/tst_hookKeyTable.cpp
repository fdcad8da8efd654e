// Translation of X key codes and pointer buttons into the Windows key codes,
// scan codes and mouse messages that the pages expect.

#include "TestSupport.h"

#include "deviceInterface/hookKeyTable.h"

#include <QSet>

using namespace hookKeyTable;

// Checks the key table in two ways: rows of known X codes with their expected results, and a sweep
// over a whole keyboard that looks for gaps and clashes which single rows would not show. The
// _data() methods fill the rows, and Qt Test runs keys() and mouseButtons() once for each row. The
// tests share no state, so they can run alone or in any order.
class TestHookKeyTable : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void mainBlockIsComplete();
    void mouseButtons_data();
    void mouseButtons();
};

void TestHookKeyTable::keys_data()
{
    // The columns are fetched by name in keys(), but each row streams its values in this order and
    // with these types. In rows with known set to false, the last three values are only fillers.
    QTest::addColumn<int>("xKeycode");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("vk");
    QTest::addColumn<int>("scan");
    QTest::addColumn<bool>("extended");

    // X key code = evdev code + 8.
    QTest::newRow("A") << 38 << true << 0x41 << 0x1E << false;
    QTest::newRow("Z") << 52 << true << 0x5A << 0x2C << false;
    QTest::newRow("1") << 10 << true << 0x31 << 0x02 << false;
    QTest::newRow("0") << 19 << true << 0x30 << 0x0B << false;
    QTest::newRow("Esc") << 9 << true << 0x1B << 0x01 << false;
    QTest::newRow("grave") << 49 << true << 0xC0 << 0x29 << false;
    QTest::newRow("Enter") << 36 << true << 0x0D << 0x1C << false;
    QTest::newRow("Space") << 65 << true << 0x20 << 0x39 << false;
    QTest::newRow("F1") << 67 << true << 0x70 << 0x3B << false;
    QTest::newRow("F10") << 76 << true << 0x79 << 0x44 << false;
    QTest::newRow("F11") << 95 << true << 0x7A << 0x57 << false;
    QTest::newRow("F12") << 96 << true << 0x7B << 0x58 << false;
    QTest::newRow("F13") << 191 << true << 0x7C << 0x64 << false;
    QTest::newRow("F24") << 202 << true << 0x87 << 0x76 << false;
    QTest::newRow("Up") << 111 << true << 0x26 << 0x48 << true;
    QTest::newRow("Left") << 113 << true << 0x25 << 0x4B << true;
    QTest::newRow("Right") << 114 << true << 0x27 << 0x4D << true;
    QTest::newRow("Down") << 116 << true << 0x28 << 0x50 << true;
    QTest::newRow("Insert") << 118 << true << 0x2D << 0x52 << true;
    QTest::newRow("Delete") << 119 << true << 0x2E << 0x53 << true;
    QTest::newRow("Home") << 110 << true << 0x24 << 0x47 << true;
    QTest::newRow("Page Down") << 117 << true << 0x22 << 0x51 << true;
    // The two Ctrl keys have virtual keys of their own, 0xA2 and 0xA3, but share scan code 0x1D,
    // where only the extended flag tells them apart. The Shift keys differ in the scan code
    // instead, 0x2A and 0x36, and neither is extended.
    QTest::newRow("left Ctrl") << 37 << true << 0xA2 << 0x1D << false;
    QTest::newRow("right Ctrl") << 105 << true << 0xA3 << 0x1D << true;
    QTest::newRow("left Alt") << 64 << true << 0xA4 << 0x38 << false;
    QTest::newRow("right Alt") << 108 << true << 0xA5 << 0x38 << true;
    QTest::newRow("left Shift") << 50 << true << 0xA0 << 0x2A << false;
    QTest::newRow("right Shift") << 62 << true << 0xA1 << 0x36 << false;
    QTest::newRow("left Windows") << 133 << true << 0x5B << 0x5B << true;
    QTest::newRow("Menu") << 135 << true << 0x5D << 0x5D << true;
    QTest::newRow("Caps Lock") << 66 << true << 0x14 << 0x3A << false;
    // Num Lock and Pause share scan code 0x45: here Num Lock is the extended one and Pause is not.
    // Swapping the flags would still pass mainBlockIsComplete(), so these rows are what pins them
    // down.
    QTest::newRow("Num Lock") << 77 << true << 0x90 << 0x45 << true;
    QTest::newRow("Scroll Lock") << 78 << true << 0x91 << 0x46 << false;
    QTest::newRow("Print Screen") << 107 << true << 0x2C << 0x37 << true;
    QTest::newRow("Pause") << 127 << true << 0x13 << 0x45 << false;
    // Keypad 7 has the scan code of Home, 0x47, without the extended flag; keypad 0 and Insert
    // pair up the same way on 0x52.
    QTest::newRow("keypad 7") << 79 << true << 0x67 << 0x47 << false;
    QTest::newRow("keypad 5") << 84 << true << 0x65 << 0x4C << false;
    QTest::newRow("keypad 0") << 90 << true << 0x60 << 0x52 << false;
    QTest::newRow("keypad .") << 91 << true << 0x6E << 0x53 << false;
    QTest::newRow("keypad *") << 63 << true << 0x6A << 0x37 << false;
    QTest::newRow("keypad /") << 106 << true << 0x6F << 0x35 << true;
    QTest::newRow("keypad Enter") << 104 << true << 0x0D << 0x1C << true;
    QTest::newRow("ISO key") << 94 << true << 0xE2 << 0x56 << false;
    QTest::newRow("JIS Ro") << 97 << true << 0xC1 << 0x73 << false;
    // Yen, Henkan and Katakana/Hiragana all give virtual key 0xFF, so only the scan code separates
    // them. Their evdev codes 124, 92 and 93 are outside the sweep of mainBlockIsComplete(), which
    // would reject the repeated virtual key.
    QTest::newRow("JIS Yen") << 132 << true << 0xFF << 0x7D << false;
    QTest::newRow("JIS Henkan") << 100 << true << 0xFF << 0x79 << false;
    QTest::newRow("JIS Muhenkan") << 102 << true << 0xEB << 0x7B << false;
    QTest::newRow("JIS Katakana/Hiragana") << 101 << true << 0xFF << 0x70 << false;
    QTest::newRow("Mute") << 121 << true << 0xAD << 0x20 << true;
    QTest::newRow("Volume down") << 122 << true << 0xAE << 0x2E << true;
    QTest::newRow("Volume up") << 123 << true << 0xAF << 0x30 << true;
    QTest::newRow("Play/Pause") << 172 << true << 0xB3 << 0x22 << true;
    QTest::newRow("Next track") << 171 << true << 0xB0 << 0x19 << true;
    QTest::newRow("Previous track") << 173 << true << 0xB1 << 0x10 << true;
    QTest::newRow("Calculator") << 148 << true << 0xB7 << 0x21 << true;
    QTest::newRow("browser Back") << 166 << true << 0xA6 << 0x6A << true;
    QTest::newRow("unknown: Power") << 124 << false << 0 << 0 << false;
    QTest::newRow("unknown: evdev 0") << 8 << false << 0 << 0 << false;
    // X code 3 less the offset of 8 is -5, and 300 below gives 292, so the lookup has to refuse
    // values on both sides of the table.
    QTest::newRow("unknown: below evdev") << 3 << false << 0 << 0 << false;
    QTest::newRow("unknown: top of range") << 255 << false << 0 << 0 << false;
    QTest::newRow("unknown: out of range") << 300 << false << 0 << 0 << false;
}

void TestHookKeyTable::keys()
{
    QFETCH(int, xKeycode);
    QFETCH(bool, known);
    QFETCH(int, vk);
    QFETCH(int, scan);
    QFETCH(bool, extended);

    WinKey key;
    QCOMPARE(winKeyFromXKeycode(xKeycode, &key), known);
    // For an unknown key only the return value counts; what the lookup leaves in the result is not
    // checked.
    if (!known)
        return;
    QCOMPARE(key.vkCode, vk);
    QCOMPARE(key.scanCode, scan);
    QCOMPARE(key.extended, extended);
}

void TestHookKeyTable::mainBlockIsComplete()
{
    // Every key of a full-size ISO keyboard (evdev 1 to 83, 86 to 88, the
    // extended block 96 to 111, Pause, the Windows and Menu keys) is known,
    // and no two of them share a virtual key, nor a scan code, with the same
    // extended flag (the two Enter keys differ only by that flag).
    QList<int> codes;
    for (int code = 1; code <= 83; ++code)
        codes << code;
    codes << 86 << 87 << 88 << 119 << 125 << 126 << 127;
    // Together with the codes above this makes 105 keys: 83, then 7, then 15 from this loop.
    for (int code = 96; code <= 111; ++code) {
        if (code != 101) // no key
            codes << code;
    }

    QSet<int> seen;
    QSet<int> scans;
    for (int code : qAsConst(codes)) {
        WinKey key;
        QVERIFY2(winKeyFromEvdev(code, &key), qPrintable(QString::number(code)));
        // Packs the virtual key and the extended flag into one number: Enter, 0x0D, becomes 26 and
        // keypad Enter 27, so the two don't clash. The scan code is packed the same way below, in
        // a set of its own, since a scan code may equal another key's virtual key.
        const int vkId = key.vkCode * 2 + (key.extended ? 1 : 0);
        QVERIFY2(!seen.contains(vkId), qPrintable(QString::number(code)));
        seen.insert(vkId);
        const int scanId = key.scanCode * 2 + (key.extended ? 1 : 0);
        QVERIFY2(!scans.contains(scanId), qPrintable(QString::number(code)));
        scans.insert(scanId);
    }
}

void TestHookKeyTable::mouseButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("press");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("data"); // signed high word of the mouse data

    QTest::newRow("left down") << 1 << true << true << 513 << 0;
    QTest::newRow("left up") << 1 << false << true << 514 << 0;
    QTest::newRow("right down") << 3 << true << true << 516 << 0;
    QTest::newRow("right up") << 3 << false << true << 517 << 0;
    QTest::newRow("middle down") << 2 << true << true << 519 << 0;
    QTest::newRow("middle up") << 2 << false << true << 520 << 0;
    QTest::newRow("wheel up") << 4 << true << true << 0x20A << 120;
    // X reports a wheel step as a press and a release of button 4. Only the press becomes a
    // message; otherwise each step would count twice.
    QTest::newRow("wheel up ends") << 4 << false << false << 0 << 0;
    QTest::newRow("wheel down") << 5 << true << true << 0x20A << -120;
    // The signs differ between the wheels: up is +120 on the vertical one, while left is -120 on
    // the horizontal one.
    QTest::newRow("tilt left") << 6 << true << true << 0x20E << -120;
    QTest::newRow("tilt right") << 7 << true << true << 0x20E << 120;
    // Both side buttons use the same messages, so the data, 1 for back and 2 for forward, is what
    // tells them apart.
    QTest::newRow("back down") << 8 << true << true << 0x20B << 1;
    QTest::newRow("back up") << 8 << false << true << 0x20C << 1;
    QTest::newRow("forward down") << 9 << true << true << 0x20B << 2;
    QTest::newRow("button 10") << 10 << true << false << 0 << 0;
    QTest::newRow("button 0") << 0 << true << false << 0 << 0;
}

void TestHookKeyTable::mouseButtons()
{
    QFETCH(int, button);
    QFETCH(bool, press);
    QFETCH(bool, reported);
    QFETCH(int, message);
    QFETCH(int, data);

    WinMouse mouse;
    QCOMPARE(winMouseFromXButton(button, press, &mouse), reported);
    if (!reported)
        return;
    QCOMPARE(mouse.message, message);
    // The cast to a signed 16-bit value is needed for steps down or left: -120 is stored as
    // 0xFF88, which would read as 65416 without it.
    QCOMPARE(int(qint16(mouse.mouseData >> 16)), data);
    // The low word has to stay zero, as the button number or wheel step belongs in the high word
    // alone.
    QCOMPARE(mouse.mouseData & 0xFFFF, 0u);
}

TAVRIN_TEST_GUILESS_MAIN(TestHookKeyTable)
#include "tst_hookKeyTable.moc"
