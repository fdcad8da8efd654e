// The reports of PC-synchronous mode, byte by byte.

#include "TestSupport.h"

#include "protocol/lightReports.h"
#include "lightEngine/musicRhythm.h"

#include <QVector>

namespace {

// char may be signed, so without the cast a byte such as 0xFA would compare as -6 instead of 250.
int byteAt(const QByteArray &r, int i)
{
    return quint8(r.at(i));
}

// Key n in colour (n, n + 1, n + 2), side LED m in (m + 200, m, 7).
QVector<QColor> keyColours()
{
    QVector<QColor> c;
    for (int n = 0; n < DROVIK_LIGHT_KEY_CELLS; ++n)
        c.append(QColor(n, n + 1, n + 2));
    return c;
}

// Red is capped because QColor takes components up to 255 and turns invalid beyond that. From m =
// 55 on red stays 255, and green alone still tells the LEDs apart.
QVector<QColor> sideColours()
{
    QVector<QColor> c;
    for (int m = 0; m < DROVIK_LIGHT_SIDE_CELLS; ++m)
        c.append(QColor(m + 200 > 255 ? 255 : m + 200, m, 7));
    return c;
}

} // namespace

class TestLightReports : public QObject
{
    Q_OBJECT

private slots:
    void lightSynchronous()
    {
        const QByteArray on = lightReports::lightSynchronous(true);
        QCOMPARE(on.size(), 64);
        QCOMPARE(on.left(7), QByteArray::fromHex("01160000000101"));
        QCOMPARE(on.mid(7), QByteArray(57, '\0'));
        QCOMPARE(lightReports::lightSynchronous(false).left(7), QByteArray::fromHex("01160000000100"));
    }

    // An LED takes 3 bytes and a report holds at most 54, so 18 LEDs fit. 33 LEDs are 99 bytes,
    // sent as 54 + 45. 36 LEDs fill two reports exactly and must not add a third of length 0; with
    // no LEDs the key reports go out alone.
    void usbFrame_data()
    {
        QTest::addColumn<int>("sideCount");
        QTest::addColumn<QList<int>>("sideLengths");
        QTest::newRow("33 LEDs") << 33 << QList<int>{54, 45};
        QTest::newRow("45 LEDs") << 45 << QList<int>{54, 54, 27};
        QTest::newRow("51 LEDs") << 51 << QList<int>{54, 54, 45};
        QTest::newRow("36 LEDs: no empty report") << 36 << QList<int>{54, 54};
        QTest::newRow("18 LEDs") << 18 << QList<int>{54};
        QTest::newRow("none") << 0 << QList<int>{};
    }

    // The key reports come first, always eight, followed by the side reports. Both share one
    // layout: byte 2 tells keys (0) from side light (1), byte 4 is the index within that group,
    // byte 5 the number of colour bytes, and the colours start at byte 6.
    void usbFrame()
    {
        QFETCH(int, sideCount);
        QFETCH(QList<int>, sideLengths);
        const QVector<QColor> keys = keyColours();
        const QVector<QColor> side = sideColours();
        const QList<QByteArray> reports = lightReports::usbFrame(keys.constData(), side.constData(), sideCount);
        QCOMPARE(reports.size(), 8 + sideLengths.size());
        // Runs on across the reports, so a key that is skipped or sent twice at a report boundary
        // shifts every later comparison.
        int key = 0;
        for (int i = 0; i < 8; ++i) {
            const QByteArray &r = reports.at(i);
            QCOMPARE(r.size(), 64);
            QCOMPARE(byteAt(r, 0), 0x01);
            QCOMPARE(byteAt(r, 1), 0x0E);
            QCOMPARE(byteAt(r, 2), 0);
            QCOMPARE(byteAt(r, 3), 0);
            QCOMPARE(byteAt(r, 4), i);
            QCOMPARE(byteAt(r, 5), i < 7 ? 54 : 18);
            for (int b = 0; b < byteAt(r, 5); b += 3, ++key) {
                QCOMPARE(byteAt(r, 6 + b), key);
                QCOMPARE(byteAt(r, 7 + b), (key + 1) & 0xff);
                QCOMPARE(byteAt(r, 8 + b), (key + 2) & 0xff);
            }
            // The 6 header bytes leave 58 for colours; what the length does not cover must be
            // zero, 4 bytes after a full report and 40 after the last one.
            QCOMPARE(r.mid(6 + byteAt(r, 5)), QByteArray(58 - byteAt(r, 5), '\0'));
        }
        QCOMPARE(key, 132); // report 7 ends with keys 126 .. 131
        int led = 0;
        for (int i = 0; i < sideLengths.size(); ++i) {
            // The index in byte 4 starts again at 0 for the side light, although these reports
            // follow the eight key reports in the list.
            const QByteArray &r = reports.at(8 + i);
            QCOMPARE(byteAt(r, 2), 1);
            QCOMPARE(byteAt(r, 4), i);
            QCOMPARE(byteAt(r, 5), sideLengths.at(i));
            // Checks the first LED of each report: for 51 LEDs these are 0, 18 and 36, with red
            // 200, 218 and 236.
            QCOMPARE(byteAt(r, 6), side.at(led).red());
            QCOMPARE(byteAt(r, 7), led);
            led += sideLengths.at(i) / 3;
        }
        QCOMPARE(led, sideCount);
    }

    // The "listed 45" row passes false and still expects 45, so there the name decides and not the
    // flag. For the unlisted KBM999HERGB the flag decides: 45 with a side light, 33 without.
    void sideLedCountByModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("haveSideLight");
        QTest::addColumn<int>("count");
        QTest::newRow("KBM205RGB") << "KBM205RGB" << false << 49;
        QTest::newRow("KBM111RGB") << "KBM111RGB" << false << 41;
        QTest::newRow("KBM211RGB") << "KBM211RGB" << false << 50;
        QTest::newRow("KBM214BTRGB") << "KBM214BTRGB" << true << 51;
        QTest::newRow("listed 45") << "KBM002HERGB" << false << 45;
        QTest::newRow("other with side light") << "KBM999HERGB" << true << 45;
        QTest::newRow("other") << "KBM999HERGB" << false << 33;
    }

    void sideLedCountByModel()
    {
        QFETCH(QString, model);
        QFETCH(bool, haveSideLight);
        QFETCH(int, count);
        QCOMPARE(lightReports::usbSideLedCount(model, haveSideLight), count);
    }

    // The keys are split as in usbFrame(), seven reports of 54 bytes and one of 18, under a
    // different header. Red equals the key number in keyColours(), so byte 6 shows which key a
    // report starts with: 0, 18, and so on up to 126.
    void customLightReports()
    {
        const QVector<QColor> keys = keyColours();
        const QList<QByteArray> reports = lightReports::customLightReports(keys.constData());
        QCOMPARE(reports.size(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(reports.at(i).left(6), QByteArray::fromHex("010802000000").left(4) + char(i) + char(i < 7 ? 54 : 18));
            QCOMPARE(byteAt(reports.at(i), 6), i * 18);
        }
    }

    // Each row lists the leading bytes its mode puts into the 22-byte key area; dongleState() pads
    // them with zeros. In the speed row the pairs are (1, 255) and (4, 200), and 04 C8 is the
    // second one: the first number of a pair picks it, not the larger second number.
    void dongleState_data()
    {
        QTest::addColumn<int>("keyMode");
        QTest::addColumn<QByteArray>("keyBytes"); // bytes 5 .. 26
        QTest::newRow("static: key (0, 0)") << 0 << QByteArray::fromHex("0a141e");
        QTest::newRow("wave: nothing") << 2 << QByteArray();
        QTest::newRow("ripple: the press") << 8 << QByteArray::fromHex("0203fa0001");
        QTest::newRow("speed respond: largest level") << 12 << QByteArray::fromHex("04c8");
        QTest::newRow("auto ripple") << 14 << QByteArray::fromHex("0102030405");
    }

    // The fields of all the modes are filled in at once, so a row also fails if data of another
    // mode leaks into its key area.
    void dongleState()
    {
        QFETCH(int, keyMode);
        QFETCH(QByteArray, keyBytes);
        lightReports::DongleState s;
        s.stamp = 0x1234;
        s.keyMode = keyMode;
        s.sideMode = 1;
        s.hasSideLight = true;
        s.firstKeyColor = QColor(10, 20, 30);
        s.firstSideColor = QColor(40, 50, 60);
        s.pressRow = 2, s.pressColumn = 3, s.pressR = 250, s.pressG = 0, s.pressB = 1;
        s.speedLevels = {{1, 255}, {4, 200}};
        s.autoRippleStarted = true;
        for (int i = 0; i < 5; ++i)
            s.autoRipple[i] = i + 1;
        const QByteArray r = lightReports::dongleLightState(s);
        QCOMPARE(r.size(), 64);
        // The stamp goes out high byte first, 0x1234 as 12 34, followed by the key mode in byte 4.
        QCOMPARE(r.left(5), QByteArray::fromHex("01281234") + char(keyMode));
        QCOMPARE(r.mid(5, 22), keyBytes + QByteArray(22 - keyBytes.size(), '\0'));
        // The side light has its own area at byte 34: the side mode, then here the first side
        // colour 40, 50, 60 as 28 32 3C.
        QCOMPARE(r.mid(34, 4), QByteArray::fromHex("0128323c"));
        QCOMPARE(r.mid(27, 7), QByteArray(7, '\0'));
        QCOMPARE(r.mid(38), QByteArray(26, '\0'));
    }

    // Without a side light even the mode byte stays zero, although sideMode is 3. Setting the flag
    // on the same state brings out the mode and then the collision values.
    void dongleStateWithoutSideLight()
    {
        lightReports::DongleState s;
        s.sideMode = 3;
        s.hasSideLight = false;
        s.sideCollision[0] = 9;
        const QByteArray r = lightReports::dongleLightState(s);
        QCOMPARE(r.mid(34), QByteArray(30, '\0'));
        s.hasSideLight = true;
        QCOMPARE(lightReports::dongleLightState(s).mid(34, 3), QByteArray::fromHex("030900"));
    }

    // Each bar sends its last column; a bar without columns sends zeros and
    // the bars after it still go out.
    void dongleMusicBars_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("columnOfBar"); // -1: zeros
        QTest::newRow("22 columns: 2 a bar") << 22 << QList<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
        QTest::newRow("9 columns: first and last bar empty") << 9 << QList<int>{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, -1};
        QTest::newRow("7 columns") << 7 << QList<int>{-1, -1, 0, 1, 2, 3, 4, 5, 6, -1, -1};
    }

    void dongleMusicBars()
    {
        QFETCH(int, columns);
        QFETCH(QList<int>, columnOfBar);
        lightReports::DongleState s;
        s.keyMode = 100;
        s.musicBarColumns = musicRhythm::barColumns(columns, 11, QStringLiteral("KBM002HERGB"));
        // Brightness is never 0, so column 0, with level 0 and brightness 5, can be told from an
        // empty bar. The largest value, 215 for column 21, still fits a byte.
        for (int c = 0; c < 22; ++c) {
            s.musicColumnLevels.append(c % 6);
            s.musicColumnBrightness.append(10 * c + 5);
        }
        const QByteArray r = lightReports::dongleLightState(s);
        for (int bar = 0; bar < 11; ++bar) {
            const int c = columnOfBar.at(bar);
            // The 11 levels fill bytes 5 to 15 and the 11 brightness values bytes 16 to 26.
            QCOMPARE(byteAt(r, 5 + bar), c < 0 ? 0 : c % 6);
            QCOMPARE(byteAt(r, 16 + bar), c < 0 ? 0 : 10 * c + 5);
        }
        // The brightness list stays filled, yet without levels both halves of the key area must be
        // zero.
        s.musicColumnLevels.clear();
        QCOMPARE(lightReports::dongleLightState(s).mid(5, 22), QByteArray(22, '\0'));
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestLightReports)
#include "tst_lightreports.moc"
