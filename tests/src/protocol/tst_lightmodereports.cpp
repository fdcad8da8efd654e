// The light-mode reports of the keys (0x06) and of the side light (0x07),
// byte for byte.

#include "TestSupport.h"

#include "protocol/lightModeReports.h"

// The record travels from addColumn() to QFETCH inside a QVariant, so its type must be declared as
// a meta type before both uses and outside any namespace.
Q_DECLARE_METATYPE(colorInfoData)

namespace {

// QByteArray copies the bytes, so the result stays valid after the temporary report passed in is
// gone.
QByteArray bytesOf(const hidReport::Report &report)
{
    return QByteArray(reinterpret_cast<const char *>(report.data()), int(report.size()));
}

} // namespace

class TestLightModeReports : public QObject
{
    Q_OBJECT

private slots:
    void lightModeReports_data();
    void lightModeReports();
};

// The third and fourth record values go out one lower: 3, 3 becomes 02 02. The last value has no
// place in the report, so the 9 of the static row appears nowhere. fromHex() skips the spaces that
// group the bytes.
void TestLightModeReports::lightModeReports_data()
{
    QTest::addColumn<colorInfoData>("record");
    QTest::addColumn<bool>("afterCustom");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("first Radar") << colorInfoData{0, 4, 3, 3, 255, 0, 0, 0, 0, 0, 6, 1, 0, 0} << false
                                 << QByteArray::fromHex("0106000000 0E 04 02 02 FF0000 000000 06 01 00")
                                 << QByteArray::fromHex("89AB");
    QTest::newRow("static sends no full colour")
        << colorInfoData{0, 0, 6, 1, 1, 2, 3, 4, 5, 6, 0, 1, 7, 9} << false
        << QByteArray::fromHex("0106000000 0E 00 05 00 010203 040506 00 00 07") << QByteArray::fromHex("89AB");
    QTest::newRow("side light") << colorInfoData{1, 3, 1, 4, 10, 20, 30, 40, 50, 60, 0, 1, 0, 0} << false
                                << QByteArray::fromHex("0107000000 0D 03 00 03 0A141E 28323C 00 01 00")
                                << QByteArray::fromHex("89AB");
    // 0x107 keeps its low byte, 07, and the 1 before it goes out although the mode is 0, where
    // lightMode() sends 00.
    QTest::newRow("after custom colours: no time, raw full colour")
        << colorInfoData{0, 0, 6, 1, 1, 2, 3, 4, 5, 6, 0, 1, 0x107, 0} << true
        << QByteArray::fromHex("0106000000 0E 00 05 00 010203 040506 00 01 07") << QByteArray::fromHex("0000");
}

void TestLightModeReports::lightModeReports()
{
    QFETCH(colorInfoData, record);
    QFETCH(bool, afterCustom);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, tail);
    // The time is wider than its field: of 0x1234589AB the low 16 bits go out, high byte first, as
    // 89 AB.
    const QByteArray report = bytesOf(afterCustom ? lightModeReports::lightModeAfterCustomColours(record)
                                                  : lightModeReports::lightMode(record, 0x1234589AB));
    QCOMPARE(report.size(), 64);
    QCOMPARE(report.left(18).toHex(' '), head.toHex(' '));
    // 18 head bytes, 44 zeros and 2 tail bytes cover all 64.
    QCOMPARE(report.mid(18, 44), QByteArray(44, '\0'));
    QCOMPARE(report.right(2).toHex(), tail.toHex());
}

TAVRIN_TEST_GUILESS_MAIN(TestLightModeReports)
#include "tst_lightmodereports.moc"
