// The command reports, byte for byte.

#include "TestSupport.h"

#include "protocol/commandReports.h"

#include <QRegularExpression>

using hidReport::Report;

namespace {

// Copies the report with its full length given, because a zero byte inside it must not end the
// array early. The copy also outlives the temporary report it came from.
QByteArray bytesOf(const Report &report)
{
    return QByteArray(reinterpret_cast<const char *>(report.data()), int(report.size()));
}

// A zeroed report with the given bytes set.
QByteArray expected(std::initializer_list<std::pair<int, int>> setBytes)
{
    // Rows list just the bytes that are not zero, so a stray byte set by a report builder shows up
    // as a difference. Offsets run from 0 to 63.
    QByteArray report(64, '\0');
    for (const auto &b : setBytes)
        report[b.first] = char(b.second);
    return report;
}

} // namespace

// reports_data builds each report next to its expected bytes, and reports compares the two. Byte 0
// is 1 and byte 1 the command number throughout; the meaning of the bytes after them depends on
// the command.
class TestCommandReports : public QObject
{
    Q_OBJECT

private slots:
    void reports_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QByteArray>("expected");

        // The eight bytes are copied as a block to offset 6, so keys[2] lands in byte 8 and
        // keys[7] in byte 13.
        const unsigned char keys[8] = {0x02, 0, 0x04, 0x05, 0, 0, 0, 0x29};
        // Gives each byte a value that names its own offset: byte 6 holds 0xa6 and byte 18 holds
        // 0xb2. A copy from the wrong place is then visible at once.
        unsigned char reply[64] = {};
        for (int i = 0; i < 64; ++i)
            reply[i] = static_cast<unsigned char>(0xa0 + i);

        QTest::newRow("key echo 0x03") << bytesOf(hidReport::sixKeyData(keys))
            << expected({{0, 1}, {1, 0x03}, {5, 9}, {6, 0x02}, {8, 0x04}, {9, 0x05}, {13, 0x29}});
        // Bytes 6 to 18 keep their offsets. The header is built anew, and nothing from byte 19 on
        // may leak out of the reply.
        QByteArray full = expected({{0, 1}, {1, 0x04}, {5, 0x15}});
        for (int i = 6; i <= 18; ++i)
            full[i] = char(0xa0 + i);
        QTest::newRow("full key 0x04 takes bytes 6-18") << bytesOf(hidReport::fullKey(reply)) << full;
        QTest::newRow("keyboard modes 0x09") << bytesOf(hidReport::queryKeyboardLightModes())
                                             << expected({{0, 1}, {1, 0x09}});
        QTest::newRow("side modes 0x01") << bytesOf(hidReport::querySideLightModes())
                                         << expected({{0, 1}, {1, 0x01}});
        QTest::newRow("keyboard light 0x06") << bytesOf(hidReport::queryKeyboardLightConfig())
                                             << expected({{0, 1}, {1, 0x06}, {2, 1}});
        QTest::newRow("side light 0x07") << bytesOf(hidReport::querySideLightConfig())
                                         << expected({{0, 1}, {1, 0x07}, {2, 1}});
        QTest::newRow("custom light support 0x0d") << bytesOf(hidReport::queryCustomLightSupport())
                                                   << expected({{0, 1}, {1, 0x0d}});
        // Command 0x13 serves the rows from here to the game pad. Byte 2 tells them apart: 0 for
        // the reset and the key lock, 1 to set the sleep time, 2 to query it, 3 for the game pad.
        QTest::newRow("factory reset") << bytesOf(hidReport::restoreKeyboard())
                                       << expected({{0, 1}, {1, 0x13}, {5, 1}, {6, 1}});
        // The last two arguments change places on the way: 1, 0, 1, 0 goes out as 1, 0, 0, 1.
        QTest::newRow("lock win: Alt+F4 before Alt+Tab") << bytesOf(hidReport::lockWinKey(1, 0, 1, 0))
            << expected({{0, 1}, {1, 0x13}, {5, 1}, {13, 1}, {14, 0}, {15, 0}, {16, 1}});
        // Each time takes two bytes, high byte first: 300 is 0x012c in bytes 9 and 10, 600 is
        // 0x0258 in bytes 11 and 12.
        QTest::newRow("sleep 300/600/1") << bytesOf(hidReport::setSleepTime(300, 600, 1))
            << expected({{0, 1}, {1, 0x13}, {2, 1}, {5, 1}, {9, 0x01}, {10, 0x2c}, {11, 0x02}, {12, 0x58}, {13, 1}});
        QTest::newRow("sleep under 256") << bytesOf(hidReport::setSleepTime(200, 30, 0))
            << expected({{0, 1}, {1, 0x13}, {2, 1}, {5, 1}, {10, 200}, {12, 30}});
        // 70000 becomes 0xffff and -5 becomes 0. Cutting to the low two bytes would send 4464 for
        // the first instead.
        QTest::newRow("sleep beyond two bytes is clamped") << bytesOf(hidReport::setSleepTime(70000, -5, 0))
            << expected({{0, 1}, {1, 0x13}, {2, 1}, {5, 1}, {9, 0xff}, {10, 0xff}});
        QTest::newRow("sleep query") << bytesOf(hidReport::querySleepTime())
                                     << expected({{0, 1}, {1, 0x13}, {2, 2}, {5, 1}});
        QTest::newRow("game pad") << bytesOf(hidReport::setGamePadMode(2))
                                  << expected({{0, 1}, {1, 0x13}, {2, 3}, {5, 1}, {6, 2}});
        QTest::newRow("travel range") << bytesOf(hidReport::queryMagnetic(4))
                                      << expected({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 4}});
        QTest::newRow("anti-shake") << bytesOf(hidReport::queryMagnetic(10))
                                    << expected({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 10}});
        QTest::newRow("report rate") << bytesOf(hidReport::queryMagnetic(9))
                                     << expected({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 9}});
        QTest::newRow("mix keys page 2") << bytesOf(hidReport::queryMixKeysPage(2))
                                         << expected({{0, 1}, {1, 0x91}, {2, 2}, {5, 1}});
        QTest::newRow("dead zone page 0") << bytesOf(hidReport::queryDeadZonePage(0))
                                          << expected({{0, 1}, {1, 0x92}, {5, 1}});
        // The field holds 32 bytes, so the trailing "XYZ" is cut off.
        QByteArray sn = expected({{0, 1}, {1, 0x15}, {5, 0x20}});
        sn.replace(6, 32, QByteArray("0123456789abcdef0123456789abcdef"));
        QTest::newRow("serial number") << bytesOf(hidReport::writeSN("0123456789abcdef0123456789abcdefXYZ")) << sn;
        // The length in byte 5 stays 0x20 for a short number, and zeros fill the other 29 bytes.
        QByteArray shortSn = expected({{0, 1}, {1, 0x15}, {5, 0x20}});
        shortSn.replace(6, 3, QByteArray("abc"));
        QTest::newRow("short serial number") << bytesOf(hidReport::writeSN("abc")) << shortSn;
    }
    void reports()
    {
        QFETCH(QByteArray, report);
        QFETCH(QByteArray, expected);
        // Compared as spaced hex, so a failing row prints readable bytes.
        QCOMPARE(report.toHex(' '), expected.toHex(' '));
    }

    void newSerialNumberIs32LowerCaseHexDigits()
    {
        const QString first = hidReport::newSerialNumber();
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(first).hasMatch(),
                 qPrintable(first));
        // Two calls in a row must differ, which a constant or a value fixed per run would not.
        QVERIFY(hidReport::newSerialNumber() != first);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestCommandReports)
#include "tst_commandreports.moc"
