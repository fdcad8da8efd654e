// Display names of key bindings, over a fake XML store.

#include "DXmlStoreAccess.h"
#include "DataManagerTestUtil.h"
#include "TestSupport.h"

#include <cstring>

using namespace DataManagerTest;

namespace {

// The keyboard's profile file, which names its profiles.
const QByteArray kProfileFile("/cfg/dev/appProfile_Default.xml");

// Stands in for the SDK's store: two macros, one profile, two advanced keys.
class FakeStore : public DXmlStoreAccess
{
public:
    // Cleared by one test to imitate a store whose advanced keys cannot be read.
    bool seniorKeysReadable = true;
    // The two paths record what the manager passed in last, so that a test can check which file a
    // lookup was aimed at.
    QByteArray lastMacroPath;
    QByteArray lastProfilePath;

    QMap<QString, QString> macroNames(const QByteArray &path) override
    {
        lastMacroPath = path;
        // The macro is filed under "7", while one row asks for "07": the manager has to match the
        // number, not the text.
        return {{QStringLiteral("12"), QStringLiteral("Other")}, {QStringLiteral("7"), QStringLiteral("Boot macro")}};
    }
    // On an unknown index it returns false and leaves *name untouched, so the empty name expected
    // for profile 4 is the manager's own result.
    bool profileName(const QByteArray &path, const QByteArray &index, QString *name) override
    {
        lastProfilePath = path;
        if (index != "3")
            return false;
        *name = QStringLiteral("Gaming");
        return true;
    }
    bool seniorKeyNames(const QByteArray &, QList<QPair<int, QString>> *keys) override
    {
        if (!seniorKeysReadable)
            return false;
        *keys = {{5, QStringLiteral("DKS5")}, {9, QStringLiteral("MT9")}};
        return true;
    }
};

// Laid out like the SDK's binding record.
struct BindingRecord
{
    // The members are fixed character arrays holding zero-terminated text, numbers included.
    char head[80];
    char typeCode[8];
    char count[8];
    char subCode[8];
    char value[5120];
};

} // namespace

// Checks how a binding, given as type, sub-code and value text, turns into two display names.
// keyFunctionName() returns the name of the type and leaves the name of the value behind, which
// getKeyFunctionValueName() then hands out, so the order of the two calls matters. One data
// manager with a fake store serves all the tests; macro, profile and advanced key names come from
// that fake, while key names come from a small code map. The last test feeds the same logic from a
// binding record instead of separate texts.
class TestDataManagerKeyNames : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DDataManager> m_dm;
    // Points at the fake after its ownership has moved to the manager, and must not be used once
    // the manager is gone.
    FakeStore *m_store = nullptr;

private slots:
    void initTestCase()
    {
        clearAppData();
        m_dm = make();
        auto store = std::make_unique<FakeStore>();
        // Taken before the move, which leaves the unique_ptr empty.
        m_store = store.get();
        m_dm->setXmlStoreAccess(std::move(store));
        // Codes 31 and 99 are left out on purpose: rows use them for keys without a name.
        m_dm->setKeyCodeNameMap({{30, QStringLiteral("A")}, {4, QStringLiteral("4$")}});
        m_dm->setMacroXmlPath(QStringLiteral("/cfg/appMacro.xml"));
        m_dm->setSeniorKeyXmlPath(QStringLiteral("/cfg/SeniorKeyConfig.xml"));
    }

    // Ends the manager once all rows are done; m_store is not to be touched after this.
    void cleanupTestCase() { m_dm.reset(); }

    // The first three columns are the input as raw text, the last two the names expected from the
    // two calls. Lookups fail in two ways: an unnamed key or profile gives an empty text, whereas
    // a missing macro or a value outside a list gives "Unknow".
    void names_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("sub");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QString>("valueName");

        QTest::newRow("remap") << QByteArray("0") << QByteArray("1") << QByteArray("30") << "Remap Key" << "A";
        QTest::newRow("remap, no name") << QByteArray("0") << QByteArray("1") << QByteArray("99") << "Remap Key" << "";
        QTest::newRow("macro 07") << QByteArray("1") << QByteArray("1") << QByteArray("07") << "Macro" << "Boot macro";
        QTest::newRow("macro missing") << QByteArray("1") << QByteArray("1") << QByteArray("8") << "Macro" << "Unknow";
        // The first number is a bit mask of modifiers, the second a key code. 5 is 1 + 4, bit 0
        // for L_CTRL and bit 2 for L_ALT, and code 30 is A. The rows below add bit 1 for L_SHIFT
        // (mask 3) and bit 7 for R_WIN (mask 128).
        QTest::newRow("combination 5,30") << QByteArray("2") << QByteArray("1") << QByteArray("5,30")
                                          << "Key Combination" << "L_CTRL+L_ALT+A";
        // Mask 0 adds no modifier and code 31 has no name, so nothing is left to show.
        QTest::newRow("combination, no key name") << QByteArray("2") << QByteArray("1") << QByteArray("0,31")
                                                  << "Key Combination" << "";
        QTest::newRow("combination R_WIN") << QByteArray("2") << QByteArray("1") << QByteArray("128,30")
                                           << "Key Combination" << "R_WIN+A";
        // As a bit pattern -1 would have every modifier set; a negative mask has to count as none
        // instead.
        QTest::newRow("combination negative mask") << QByteArray("2") << QByteArray("1") << QByteArray("-1,30")
                                                   << "Key Combination" << "A";
        // 257 is 256 + 1. Only the low eight bits count, which leaves 1, L_CTRL.
        QTest::newRow("combination low eight bits") << QByteArray("2") << QByteArray("1") << QByteArray("257,4")
                                                    << "Key Combination" << "L_CTRL+4$";
        // Without a comma there is no key, and no "+" may trail the modifiers.
        QTest::newRow("combination without key") << QByteArray("2") << QByteArray("1") << QByteArray("3")
                                                 << "Key Combination" << "L_CTRL+L_SHIFT";
        QTest::newRow("multimedia 7") << QByteArray("3") << QByteArray("1") << QByteArray("7") << "Multimedia" << "Unknow";
        QTest::newRow("multimedia 15") << QByteArray("3") << QByteArray("1") << QByteArray("15") << "Multimedia" << "Search";
        QTest::newRow("mouse 7") << QByteArray("4") << QByteArray("1") << QByteArray("7") << "Mouse" << "Sniper Key";
        QTest::newRow("disable") << QByteArray("5") << QByteArray("1") << QByteArray("-1") << "Disable" << "Disable";
        // The value is UTF-8 and must be decoded as such: the two bytes c3 a9 are one letter.
        QTest::newRow("text") << QByteArray("6") << QByteArray("1") << QByteArray("h\xc3\xa9llo 42") << "Text"
                              << QString::fromUtf8("h\xc3\xa9llo 42");
        QTest::newRow("profile 3") << QByteArray("7") << QByteArray("1") << QByteArray("3") << "Switch Profile" << "Gaming";
        QTest::newRow("profile missing") << QByteArray("7") << QByteArray("1") << QByteArray("4") << "Switch Profile" << "";
        QTest::newRow("application") << QByteArray("8") << QByteArray("1") << QByteArray("/usr/bin/gimp")
                                     << "Launch Application" << "/usr/bin/gimp";
        QTest::newRow("shortcut 11") << QByteArray("9") << QByteArray("1") << QByteArray("11") << "Shortcuts" << "Save";
        QTest::newRow("shortcut 12") << QByteArray("9") << QByteArray("1") << QByteArray("12") << "Shortcuts" << "Unknow";
        // Type numbers without a meaning have two different fallbacks: 10 is "Unknow", while 12
        // and negative numbers are "Default".
        QTest::newRow("type 10") << QByteArray("10") << QByteArray("1") << QByteArray("1") << "Unknow" << "Unknow";
        QTest::newRow("type 12") << QByteArray("12") << QByteArray("1") << QByteArray("1") << "Default" << "Unknow";
        QTest::newRow("negative type") << QByteArray("-3") << QByteArray("1") << QByteArray("1") << "Default" << "Unknow";
        // Text that holds no number reads as 0, which is the remap type, so the value 30 is still
        // looked up as a key. Leading blanks are skipped, as the row with "  3" shows.
        QTest::newRow("empty type") << QByteArray("") << QByteArray("1") << QByteArray("30") << "Remap Key" << "A";
        QTest::newRow("text type") << QByteArray("abc") << QByteArray("1") << QByteArray("30") << "Remap Key" << "A";
        QTest::newRow("blank before type") << QByteArray("  3") << QByteArray("1") << QByteArray("0") << "Multimedia" << "Volume +";
        // For type 19 the sub-code picks the kind of action. Under sub-code 11 the value is a
        // pair: the first number selects Bluetooth (0), 2.4G (1) or USB (2), and for Bluetooth the
        // second is the channel counted from 0, so "0,2" is Bluetooth 3. "0,3" lies past the last
        // channel.
        QTest::newRow("bluetooth 3") << QByteArray("19") << QByteArray("11") << QByteArray("0,2") << "Key Config" << "Bluetooth 3";
        QTest::newRow("2.4G") << QByteArray("19") << QByteArray("11") << QByteArray("1,2") << "Key Config" << "2.4G switching";
        QTest::newRow("USB") << QByteArray("19") << QByteArray("11") << QByteArray("2,0") << "Key Config" << "USB switching";
        QTest::newRow("bluetooth 4") << QByteArray("19") << QByteArray("11") << QByteArray("0,3") << "Key Config" << "Unknow";
        // The value is not even a number here: sub-code 0 alone must give the name.
        QTest::newRow("lock keyboard") << QByteArray("19") << QByteArray("0") << QByteArray("x") << "Key Config" << "Lock keyboard";
        QTest::newRow("lock win") << QByteArray("19") << QByteArray("2") << QByteArray("1") << "Key Config" << "Lock win";
        QTest::newRow("FN1 layer") << QByteArray("19") << QByteArray("8") << QByteArray("2") << "Key Config" << "FN1 layer";
        QTest::newRow("power query") << QByteArray("19") << QByteArray("10") << QByteArray("5") << "Key Config" << "Power query";
        QTest::newRow("sub-code 3") << QByteArray("19") << QByteArray("3") << QByteArray("0") << "Key Config" << "Unknow";
        QTest::newRow("stop back light") << QByteArray("26") << QByteArray("1") << QByteArray("0") << "Keyboard Light" << "Stop back light";
        QTest::newRow("close back light") << QByteArray("26") << QByteArray("0") << QByteArray("1") << "Keyboard Light" << "Close back light";
        // Same sub-code as the row above, so it is the value 2 that has no name.
        QTest::newRow("26 value 2") << QByteArray("26") << QByteArray("0") << QByteArray("2") << "Keyboard Light" << "Unknow";
        QTest::newRow("static") << QByteArray("20") << QByteArray("1") << QByteArray("3") << "Keyboard Light" << "Static";
        // The light types share one type name but not their value lists: value 2 is a direction
        // here under type 23 and has no name under type 25 in the next row.
        QTest::newRow("direction loop") << QByteArray("23") << QByteArray("1") << QByteArray("2") << "Keyboard Light" << "Direction Loop";
        QTest::newRow("custom 3") << QByteArray("25") << QByteArray("1") << QByteArray("2") << "Keyboard Light" << "Unknow";
        QTest::newRow("light recording") << QByteArray("27") << QByteArray("1") << QByteArray("9") << "Keyboard Light" << "Light recording";
        QTest::newRow("close side light") << QByteArray("34") << QByteArray("0") << QByteArray("5") << "Atmosphere Light" << "Close side light";
        QTest::newRow("side bottom colour") << QByteArray("33") << QByteArray("1") << QByteArray("2") << "Atmosphere Light" << "Bottom color changed";
        QTest::newRow("side 30 value 3") << QByteArray("30") << QByteArray("1") << QByteArray("3") << "Atmosphere Light" << "Unknow";
        // The fake store knows the advanced keys 5 and 9, so 9 finds its name and 6 in the next
        // row does not.
        QTest::newRow("advanced key 9") << QByteArray("40") << QByteArray("1") << QByteArray("9") << "Senior Keys" << "MT9";
        QTest::newRow("advanced key 6") << QByteArray("40") << QByteArray("1") << QByteArray("6") << "Senior Keys" << "Unknow";
        // 32 is the last game pad value with a name; 33 checks the step past the end.
        QTest::newRow("game pad 32") << QByteArray("45") << QByteArray("1") << QByteArray("32") << "GamePad" << "Arrow Right";
        QTest::newRow("game pad 33") << QByteArray("45") << QByteArray("1") << QByteArray("33") << "GamePad" << "Unknow";
        QTest::newRow("xbox 16") << QByteArray("46") << QByteArray("1") << QByteArray("16") << "GamePad" << "Menu Button";
        QTest::newRow("xbox 25") << QByteArray("46") << QByteArray("1") << QByteArray("25") << "GamePad" << "Unknow";
    }

    void names()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, sub);
        QFETCH(QByteArray, value);
        QFETCH(QString, typeName);
        QFETCH(QString, valueName);
        // This call must come first: it works out the value name that the next line reads.
        QCOMPARE(m_dm->keyFunctionName(type, sub, value, kProfileFile), typeName);
        QCOMPARE(m_dm->getKeyFunctionValueName(), valueName);
    }

    // Macros are looked up in the path set beforehand on the manager, profiles in the file passed
    // with the call.
    void lookupsUseTheStoredPaths()
    {
        m_dm->keyFunctionName("1", "1", "7");
        QCOMPARE(m_store->lastMacroPath, QByteArray("/cfg/appMacro.xml"));
        m_dm->keyFunctionName("7", "1", "3", kProfileFile);
        QCOMPARE(m_store->lastProfilePath, kProfileFile);
    }

    void unreadableAdvancedKeys()
    {
        m_store->seniorKeysReadable = false;
        // The type name does not depend on the store and must survive the failed read; only the
        // value name falls back.
        QCOMPARE(m_dm->keyFunctionName("40", "1", "9"), QStringLiteral("Senior Keys"));
        QCOMPARE(m_dm->getKeyFunctionValueName(), QStringLiteral("Unknow"));
        // The fake is shared with the other tests, so the flag is put back.
        m_store->seniorKeysReadable = true;
    }

    void valueNameBelongsToTheLastCall()
    {
        // Zero-filling leaves the sub-code as empty text and terminates every member.
        BindingRecord first = {};
        std::strcpy(first.typeCode, "3");
        std::strcpy(first.value, "15");
        BindingRecord second = {};
        std::strcpy(second.typeCode, "12");
        std::strcpy(second.value, "15");

        QCOMPARE(m_dm->getKeyFunctionName(first), QStringLiteral("Multimedia"));
        QCOMPARE(m_dm->getKeyFunctionName(second), QStringLiteral("Default"));
        // Value 15 is "Search" under the first record's type. The second record has the same value
        // under a type without names, so a name kept from the first call would show up here.
        QCOMPARE(m_dm->getKeyFunctionValueName(), QStringLiteral("Unknow"));
    }
};

TAVRIN_TEST_MAIN(TestDataManagerKeyNames)
#include "tst_ddatamanager_keynames.moc"
