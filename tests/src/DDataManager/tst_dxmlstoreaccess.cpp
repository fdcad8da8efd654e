// The data manager's view of the SDK's XML store: names of macros, profiles
// and advanced keys come back from real store files, and missing files give
// "not found" rather than stale or invented names.

#include "TestSupport.h"

#include "DXmlStoreAccess.h"
#include "drovikSdkXml.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstring>

// Writes small store files with the SDK's own functions, then reads the names back through
// DXmlStoreAccess. The access object is given the file path with each call, so one object serves
// all three kinds of file. The second slot asks the same questions of a file that does not exist.
class TestDXmlStoreAccess : public QObject
{
    Q_OBJECT

private slots:
    void namesComeFromTheStore()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The SDK takes paths as C strings; these byte arrays stay in scope so that the
        // constData() pointers remain valid.
        const QByteArray profile = QDir(dir.path()).filePath(QStringLiteral("appProfile_Default.xml")).toUtf8();
        const QByteArray macros = QDir(dir.path()).filePath(QStringLiteral("appMacro.xml")).toUtf8();
        const QByteArray senior = QDir(dir.path()).filePath(QStringLiteral("SeniorKeyConfig.xml")).toUtf8();

        QCOMPARE(CDrovikXML_CreateXMLFile(profile.constData()), 0);
        // The file must exist before a node is added. The name holds a letter outside ASCII, so a
        // wrong text encoding on the way in or out fails the comparison below.
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(profile.constData(), "2", "Spiel Ü", 0), 0);
        QCOMPARE(CDrovikXML_CreateXMLFile(macros.constData()), 0);
        QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(macros.constData(), "3", "宏 one"), 0);
        QCOMPARE(CDrovikXML_SeniorKey_CreateXMLFile(senior.constData()), 0);
        QCOMPARE(CDrovikXML_SeniorKey_CreateProFileXmlParentNode(senior.constData()), 0);
        // The braces zero the whole struct, so fields not set here do not carry random bytes into
        // the file.
        seniorKeyInfoStu key{};
        key.id = 7;
        std::strcpy(key.name, "MT7");
        key.type = 2;
        // Success is a true value here, whereas the create calls above return 0 for it.
        QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(senior.constData(), 2, key));

        const auto access = DXmlStoreAccess::createSdkAccess();

        QString name;
        QVERIFY(access->profileName(profile, "2", &name));
        QCOMPARE(name, QStringLiteral("Spiel Ü"));
        // Id 5 was not written to the file, so the lookup must report failure.
        QVERIFY(!access->profileName(profile, "5", &name));

        const QMap<QString, QString> macroNames = access->macroNames(macros);
        QCOMPARE(macroNames.value(QStringLiteral("3")), QStringLiteral("宏 one"));
        QCOMPARE(macroNames.size(), 1);

        QList<QPair<int, QString>> keys;
        QVERIFY(access->seniorKeyNames(senior, &keys));
        QCOMPARE(keys.size(), 1);
        QCOMPARE(keys.first().first, 7);
        QCOMPARE(keys.first().second, QStringLiteral("MT7"));
    }

    void missingFilesFindNothing()
    {
        const auto access = DXmlStoreAccess::createSdkAccess();
        const QByteArray missing = QDir(TavrinTest::testHome()).filePath(QStringLiteral("none.xml")).toUtf8();
        QString name = QStringLiteral("unchanged");
        QVERIFY(!access->profileName(missing, "1", &name));
        // macroNames() has no success flag; an empty map is how it says that nothing was found.
        QVERIFY(access->macroNames(missing).isEmpty());
        // The list starts with an entry, so the verdict has to come from the return value, not
        // from an empty list.
        QList<QPair<int, QString>> keys{{1, QStringLiteral("stale")}};
        QVERIFY(!access->seniorKeyNames(missing, &keys));
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestDXmlStoreAccess)
#include "tst_dxmlstoreaccess.moc"
