// The advanced-key editor's own rules: which entry is selected after its
// list is built again, and the theme's colours in its style sheets.

#include "ui/mainwidget/SeniorKeysPage/advancedKeyForms.h"
#include "ui/widgets/themeColor.h"

#include <QtTest>

class TestAdvancedKeyForms : public QObject
{
    Q_OBJECT

private slots:
    void selectionAfterARebuild();
    void themeColours();
};

void TestAdvancedKeyForms::selectionAfterARebuild()
{
    using advancedKeyForms::idToSelect;
    QCOMPARE(idToSelect({}, 0, 3), -1);
    QCOMPARE(idToSelect({2, 5, 9}, 0, 5), 2); // loaded
    QCOMPARE(idToSelect({2, 5, 9}, 1, 5), 9); // created
    QCOMPARE(idToSelect({2, 5, 9}, 2, 5), 2); // the selected one deleted
    QCOMPARE(idToSelect({2, 5, 9}, 3, 5), 5); // another one deleted
    QCOMPARE(idToSelect({2, 9}, 3, 5), 2);    // the current one is gone
}

void TestAdvancedKeyForms::themeColours()
{
    // Theme colours of three numbers go into rgb(), of four into rgba().
    QCOMPARE(ThemeColor::css(QStringLiteral("75,75,111")), QStringLiteral("rgb(75,75,111)"));
    QCOMPARE(ThemeColor::css(QStringLiteral("75,75,111,128")), QStringLiteral("rgba(75,75,111,128)"));
}

QTEST_APPLESS_MAIN(TestAdvancedKeyForms)
#include "tst_advancedkeyforms.moc"
