// Theme loading: the five theme files, the alpha rule, an index outside the
// list, the own-configuration file beside the program, and broken files.

#include "DataManagerTestUtil.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace DataManagerTest;

// Loads themes by index and compares single entries, fonts and whole sets with known values. Most
// of the slots share one manager, whose picture flag and theme index persist from slot to slot, so
// a slot sets what it depends on before reading. The own-configuration test builds a second
// manager from its own settings file and writes a theme file beside the program, which
// cleanupTestCase removes.
class TestDataManagerTheme : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DDataManager> m_dm;

    // A data manager whose default settings allow the own configuration.
    std::unique_ptr<DDataManager> makeWithOwnConfiguration(QTemporaryDir &dir)
    {
        // The settings file lives in the caller's temporary folder, so that folder has to outlive
        // the use of the returned manager. Null means the file could not be written.
        const QString path = dir.filePath(QStringLiteral("defaults.ini"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        file.write("[AppVersion]\r\nVersion=V_2.06.01\r\n[MyselfConfig]\r\nuserConfig=true\r\n");
        // Closing flushes the text to disk before make() is given the path.
        file.close();
        return make(path);
    }

    static QString ownThemeFile()
    {
        // This path is in the real program folder, not a temporary one, so a file left there would
        // be found by later runs.
        return QCoreApplication::applicationDirPath() + QStringLiteral("/configDir/OtherThemeConfig.ini");
    }

private slots:
    void initTestCase()
    {
        clearAppData();
        m_dm = make();
    }

    void cleanupTestCase()
    {
        m_dm.reset();
        // Runs even if the own-configuration test stopped halfway; removing a file that is already
        // gone just returns false. rmdir then deletes the folder only if it is empty, so other
        // content stays.
        QFile::remove(ownThemeFile());
        QDir().rmdir(QCoreApplication::applicationDirPath() + QStringLiteral("/configDir"));
    }

    void load_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("bgImage");
        QTest::addColumn<int>("entry"); // 1-based, as in the theme files
        QTest::addColumn<QString>("expected");

        QTest::newRow("dark background") << 0 << false << 4 << "42,42,70";
        QTest::newRow("light background") << 1 << false << 4 << "220,220,220";
        QTest::newRow("blue background") << 2 << false << 4 << "90,139,227";
        QTest::newRow("pink text") << 3 << false << 1 << "45,10,45";
        QTest::newRow("other from resources") << 4 << false << 4 << "42,42,70";
        QTest::newRow("blue travel values") << 2 << false << 41 << "255,143,31";
        QTest::newRow("blue bottom opaque") << 2 << false << 51 << "90,139,227";
        QTest::newRow("pink button shadow") << 3 << false << 46 << "240,65,240";
        QTest::newRow("other bottom opaque") << 4 << false << 51 << "26,27,49";
        // Indexes past either end of the list fall back to theme 0, hence the same 42,42,70 as the
        // first row.
        QTest::newRow("index 9 is dark") << 9 << false << 4 << "42,42,70";
        QTest::newRow("index -1 is dark") << -1 << false << 4 << "42,42,70";
        // The stored text is 34,34,58,90. Without a background picture the fourth part is cut off,
        // with one it stays, as the next row shows.
        QTest::newRow("alpha dropped") << 0 << false << 14 << "34,34,58";
        QTest::newRow("alpha kept with picture") << 0 << true << 14 << "34,34,58,90";
        QTest::newRow("light main translucent") << 1 << true << 9 << "240,240,240,128";
        QTest::newRow("light main opaque") << 1 << false << 9 << "240,240,240";
        QTest::newRow("light bottom opaque") << 1 << false << 51 << "234,234,234";
        QTest::newRow("three parts unchanged") << 0 << true << 1 << "205,205,205";
        QTest::newRow("font keeps its blank") << 0 << false << 52 << "Microsoft YaHei";
        QTest::newRow("font of blue") << 2 << false << 52 << "Microsoft YaHei";
    }

    void load()
    {
        QFETCH(int, index);
        QFETCH(bool, bgImage);
        QFETCH(int, entry);
        QFETCH(QString, expected);
        // The picture flag is set before the index, so it is already in force when the theme is
        // loaded.
        m_dm->setBgImageUsing(bgImage);
        m_dm->setThemeIndex(index);
        const themeColorInfo set = m_dm->getThemeColorInfo();
        // The table counts entries from 1 and entry() from 0, so row value 4 reads entry(3).
        QCOMPARE(set.entry(entry - 1), expected);
        // Both fonts must follow the theme just chosen, not keep the family of an earlier one.
        QCOMPARE(m_dm->getAppFont(0).family(), set.TextFont);
        QCOMPARE(m_dm->getAppFont(1).family(), set.TextFont);
    }

    void everyEntryOfEveryThemeFilled()
    {
        m_dm->setBgImageUsing(false);
        // The list stops at 4 because higher indexes would just repeat the dark theme. A failure
        // prints the key name of the empty entry.
        for (int index : {0, 1, 2, 3, 4}) {
            m_dm->setThemeIndex(index);
            const themeColorInfo set = m_dm->getThemeColorInfo();
            for (int i = 0; i < themeColorInfo::entryCount; ++i)
                QVERIFY2(!set.entry(i).isEmpty(), themeColorInfo::keyName(i));
        }
    }

    void alphaRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bgImage");
        QTest::addColumn<QString>("expected");
        QTest::newRow("four parts") << "34,34,58,90" << false << "34,34,58";
        QTest::newRow("four parts, picture") << "34,34,58,90" << true << "34,34,58,90";
        // The rule applies to texts of exactly four parts; one with five or two passes through
        // whole, whatever the picture flag.
        QTest::newRow("five parts") << "1,2,3,4,5" << false << "1,2,3,4,5";
        QTest::newRow("five parts, picture") << "1,2,3,4,5" << true << "1,2,3,4,5";
        QTest::newRow("two parts") << "1,2" << false << "1,2";
        QTest::newRow("empty") << "" << false << "";
    }

    void alphaRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, bgImage);
        QFETCH(QString, expected);
        m_dm->setBgImageUsing(bgImage);
        QCOMPARE(m_dm->themeColorText(text), expected);
    }

    void sameIndexTwiceGivesSameSet()
    {
        m_dm->setBgImageUsing(false);
        m_dm->setThemeIndex(1);
        const themeColorInfo first = m_dm->getThemeColorInfo();
        // Loading another theme in between shows that nothing of theme 2 remains in the set when
        // theme 1 is chosen again.
        m_dm->setThemeIndex(2);
        m_dm->setThemeIndex(1);
        QCOMPARE(m_dm->getThemeColorInfo(), first);
    }

    void ownConfigurationFromProgramFolder()
    {
        QTemporaryDir dir;
        auto dm = makeWithOwnConfiguration(dir);
        QVERIFY(dm);
        QVERIFY(dm->isMyselfConfig());

        // The manager already exists at this point, so the file must be read when the theme is
        // chosen, not when the manager is built.
        QDir().mkpath(QFileInfo(ownThemeFile()).path());
        QFile file(ownThemeFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[ThemeColor]\nAllBgColor = 1.2.3.4.5\nTextDefaultColor = 9.8.7.6\nTextFont = Some Font\n");
        file.close();
        dm->setThemeIndex(4);
        themeColorInfo set = dm->getThemeColorInfo();
        QCOMPARE(set.AllBgColor, QStringLiteral("1,2,3,4,5"));
        QCOMPARE(set.TextDefaultColor, QStringLiteral("9,8,7"));
        QCOMPARE(set.TextFont, QStringLiteral("Some Font"));

        // A broken own file reads as empty, without touching the other themes.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The section header lacks its closing bracket, and the last line holds bytes that are not
        // text.
        file.write("[ThemeColor\nAllBgColor = 1.2.3\n\x01\x02\xfe junk");
        file.close();
        // Index 4 is already the current one, so choosing it again has to read the file anew;
        // otherwise the values of the good file would still be there.
        dm->setThemeIndex(4);
        set = dm->getThemeColorInfo();
        for (int i = 0; i < themeColorInfo::entryCount; ++i)
            QVERIFY(set.entry(i).isEmpty());

        // A missing own file also gives empty entries, with no fallback to a built-in theme. Index
        // 0 afterwards shows that the manager still works.
        QVERIFY(QFile::remove(ownThemeFile()));
        dm->setThemeIndex(4);
        QVERIFY(dm->getThemeColorInfo().AllBgColor.isEmpty());
        dm->setThemeIndex(0);
        QCOMPARE(dm->getThemeColorInfo().AllBgColor, QStringLiteral("42,42,70"));
    }
};

TAVRIN_TEST_MAIN(TestDataManagerTheme)
#include "tst_ddatamanager_theme.moc"
