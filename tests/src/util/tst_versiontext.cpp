// Versions compare by their numbers, part by part, whatever stands between
// them; texts without numbers compare as text.

#include "TestSupport.h"

#include "util/versionText.h"

// Qt Test runs compare() once for each row of compare_data(), which gives two texts and the sign
// that versionText::compare() must return for them.
class TestVersionText : public QObject
{
    Q_OBJECT

private slots:
    void compare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("same") << "V_2.06.01" << "V_2.06.01" << 0;
        QTest::newRow("last part") << "V_2.06.01" << "V_2.06.02" << -1;
        // As text "1.10" would sort before "1.9"; as numbers the second parts are 10 and 9, so the
        // result is 1.
        QTest::newRow("numbers, not digits") << "1.10" << "1.9" << 1;
        QTest::newRow("leading zeros") << "V_2.06.01" << "2.6.1" << 0;
        QTest::newRow("missing parts are 0") << "1.0" << "1.0.0" << 0;
        QTest::newRow("a longer version") << "1.0" << "1.0.1" << -1;
        QTest::newRow("other separators") << "V1.00 build 7" << "V1-00-6" << 1;
        QTest::newRow("large parts") << "20261218.1" << "20261217.99" << 1;
        QTest::newRow("no numbers: as text") << "beta" << "Alpha" << 1;
        QTest::newRow("no numbers: case") << "beta" << "BETA" << 0;
        QTest::newRow("empty") << "" << "1.0" << -1;
    }

    void compare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(versionText::compare(a, b), expected);
        // Swapping the arguments must flip the sign, so each row checks both directions. The exact
        // match also demands -1, 0 or 1, not just some negative or positive number.
        QCOMPARE(versionText::compare(b, a), -expected);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestVersionText)
#include "tst_versiontext.moc"
