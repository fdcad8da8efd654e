// The key names the pages show: the arrow keys' names (English words in the
// layout files) in the interface's language, in each of the seventeen
// languages the program ships; every other name as the layout gives it.

#include "QtLinguist.h"
#include "TestSupport.h"

#include "keyBindings/shownKeyName.h"

#include <QMetaEnum>
#include <QSet>
#include <QtTest>

class TestShownKeyName : public QObject
{
    Q_OBJECT

private slots:
    void arrowKeysInTheLanguage_data();
    void arrowKeysInTheLanguage();
    void otherNamesAsInTheLayout_data();
    void otherNamesAsInTheLayout();
};

void TestShownKeyName::arrowKeysInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("down"); // the expected name of the Down key
    QTest::newRow("German") << int(QtLinguist::German) << QStringLiteral("Unten");
    QTest::newRow("Arabic") << int(QtLinguist::Arabic) << QStringLiteral("أسفل");
    QTest::newRow("Zh_SM") << int(QtLinguist::Zh_SM) << QStringLiteral("下");
    QTest::newRow("English") << int(QtLinguist::English) << QStringLiteral("Down");
}

void TestShownKeyName::arrowKeysInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, down);
    QtLinguist linguist(QStringLiteral(TAVRIN_APP_DIR "/translation"));
    QVERIFY(linguist.loadLanguage(language));
    QCOMPARE(keyNames::shown(QStringLiteral("Down")), down);
    // The four arrow keys have four names, none of them English but in
    // English itself.
    const QStringList english = {QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Left"),
                                 QStringLiteral("Right")};
    QSet<QString> names;
    for (const QString &name : english) {
        const QString shown = keyNames::shown(name);
        QVERIFY(!shown.isEmpty());
        if (language != QtLinguist::English)
            QVERIFY2(shown != name, qPrintable(name));
        names.insert(shown);
    }
    QCOMPARE(names.size(), 4);
}

void TestShownKeyName::otherNamesAsInTheLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("legend") << QStringLiteral("Esc");
    QTest::newRow("letter") << QStringLiteral("A");
    QTest::newRow("arrow word inside a name") << QStringLiteral("PgDown");
    QTest::newRow("lower case") << QStringLiteral("down");
    QTest::newRow("no key") << QStringLiteral("NULL");
    QTest::newRow("empty") << QString();
}

void TestShownKeyName::otherNamesAsInTheLayout()
{
    QFETCH(QString, name);
    QtLinguist linguist(QStringLiteral(TAVRIN_APP_DIR "/translation"));
    QVERIFY(linguist.loadLanguage(QtLinguist::German));
    QCOMPARE(keyNames::shown(name), name);
}

TAVRIN_TEST_GUILESS_MAIN(TestShownKeyName)
#include "tst_shownkeyname.moc"
