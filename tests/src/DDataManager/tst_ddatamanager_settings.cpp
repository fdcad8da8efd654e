// The data manager's settings files: first start, version record, default
// settings with missing keys, broken files, the update account, path limits
// and a few rules of the open keyboard's state.

#include "DXmlStoreAccess.h"
#include "DataManagerTestUtil.h"
#include "TestSupport.h"

#include <QFontInfo>
#include <QTemporaryDir>

#include <cstring>
#include <sys/stat.h>
#include <iterator>

using namespace DataManagerTest;

namespace {

// The shipped default settings without the given keys ("Group/key").
QByteArray defaultsWithout(const QStringList &removedKeys, const QByteArray &versionOverride = QByteArray())
{
    // The settings are read from the program's resources, so tests follow the shipped file; if it
    // cannot be opened the result is empty.
    QFile file(QStringLiteral(":/images/configDir/DrovikDefaultConfig.ini"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray out;
    QString group;
    for (QByteArray line : file.readAll().split('\n')) {
        // Trimming also takes off a carriage return, so that every line can be given the same CRLF
        // ending below.
        line = line.trimmed();
        if (line.startsWith('[')) {
            // Drops the two brackets: "[AppVersion]" becomes "AppVersion", the group for the keys
            // that follow.
            group = QString::fromUtf8(line.mid(1, line.size() - 2));
        } else if (line.contains('=')) {
            // Cut at the first "=", so a value may contain further ones. "Version=V_2.06.01"
            // inside AppVersion gives the key "AppVersion/Version".
            const QString key = group + QLatin1Char('/') + QString::fromUtf8(line.left(line.indexOf('=')));
            // Only the key's line is dropped; its group header stays, even if the group is empty
            // afterwards.
            if (removedKeys.contains(key))
                continue;
            if (key == QLatin1String("AppVersion/Version") && !versionOverride.isEmpty())
                line = "Version=" + versionOverride;
        }
        out += line + "\r\n";
    }
    return out;
}

// The file lives as long as dir, so callers keep the directory in scope for as long as the data
// manager may read it. The name is fixed: a second call with the same directory replaces the first
// content.
QString writeTemp(QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("defaults.ini"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return path;
}

// Pairs a path setter with its getter as member pointers, so that one test body can run over
// several path fields.
struct PathAccessors
{
    const char *name;
    void (DDataManager::*set)(const QString &);
    QString (DDataManager::*get)() const;
};

// A new path field with the same refusal rule is covered by adding a row here; the test takes its
// data rows from this table.
const PathAccessors kPathFields[] = {
    {"macro", &DDataManager::setMacroXmlPath, &DDataManager::getMacroXmlPath},
    {"advanced keys", &DDataManager::setSeniorKeyXmlPath, &DDataManager::getSeniorKeyXmlPath},
};

} // namespace

// Checks what the data manager makes of its two settings sources, the default settings and the
// user's file, and what it writes back. Most tests first lay out the files, then build a manager,
// which reads them while starting, and afterwards compare its getters with the user file read
// through a separate QSettings. The order matters: a file written after make() would come too late
// for the start. The remaining tests cover setters with limits, such as the update account and the
// store paths, and state kept in memory such as the key choice, the virtual key map and the fonts.
class TestDataManagerSettings : public QObject
{
    Q_OBJECT

private slots:
    // Empties the data directory before every data row, so that a test without writeUserFile()
    // sees a first start.
    void init() { clearAppData(); }

    void firstStartWritesDefaults()
    {
        auto dm = make();
        QCOMPARE(dm->getAppVersion(), QStringLiteral("V_2.06.01"));
        QCOMPARE(dm->getAppId(), QStringLiteral("139_EDN013"));
        QVERIFY(dm->isVersionChecked());
        QVERIFY(dm->isSupportAppOnLineUpgrade());
        QVERIFY(!dm->isMyselfConfig());
        QVERIFY(!dm->isLightSynchronize());
        QCOMPARE(dm->getUserConfigDir(), appDataDir() + QStringLiteral("/UserConfig"));
        QVERIFY(QFileInfo(dm->getOnlineDownloadDir()).isDir());
        QVERIFY(QFileInfo(appDataDir() + QStringLiteral("/logDir")).isDir());

        QCOMPARE(userValue(QStringLiteral("Theme/selectThemeIndex")).toInt(), 0);
        // Compared as text, since an INI file hands a stored bool back as the word.
        QCOMPARE(userValue(QStringLiteral("ThemeBgImage/BgImageIsUsing")).toString(), QStringLiteral("false"));
        QCOMPARE(userValue(QStringLiteral("oldVersion/VersionInfo")).toString(), QStringLiteral("V_2.06.01"));
        // The skip record belongs to a program that went back to an older version, which a first
        // start is not.
        QVERIFY(!userHas(QStringLiteral("SkipAppVersion/Version")));

        // The update account comes from the settings, never from the code.
        const ftpAccountInfo account = dm->getFtpAccount();
        QCOMPARE(account.serverUrl, QStringLiteral("ftp://update.invalid"));
        QCOMPARE(account.userName, QStringLiteral("drovik_desktop"));
        QCOMPARE(account.password, QStringLiteral("Qapzel4027"));
        QCOMPARE(account.mode, 0);
        // The poll belongs to online upgrade, which the shipped settings turn on.
        QVERIFY(DDataManagerTestAccess::pollThreadStarted(*dm));
    }

    void passwordNeverLogged()
    {
        // This one keeps the daily log's handler installed while it runs.
        const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(testHandler);
        {
            // Built directly and not through make(), which would put the test handler back and
            // keep the messages out of the daily log.
            DDataManager dm;
            dm.initInfo();
            // 200 characters are too many, so this account is refused. The refusal is logged, and
            // that message must not quote the password; the next call checks the same for an
            // accepted one.
            dm.setFtpAccount(1, QStringLiteral("ftp://m.invalid"), QStringLiteral("u"), QString(200, QLatin1Char('s')));
            dm.setFtpAccount(1, QStringLiteral("ftp://m.invalid"), QStringLiteral("u"), QStringLiteral("secret-xyz"));
            dm.shutdown();
        }
        qInstallMessageHandler(testHandler);

        const QByteArray all = readLogs();
        // These two checks prove that the log was written at all. Without them the checks for
        // absent passwords would pass on an empty log.
        QVERIFY(all.contains("Support OnLine Upgrade."));
        QVERIFY(all.contains("Update account refused"));
        QVERIFY(!all.contains("Qapzel4027"));
        QVERIFY(!all.contains("secret-xyz"));
        // A short run of the letter is enough to match, so a password cut off in the log would be
        // found too.
        QVERIFY(!all.contains("sssssssss"));
    }

    void userFileOverridesUpdateAccount()
    {
        // The same keys in the user's file win over the shipped ones, for all three parts of the
        // account.
        writeUserFile("[UpdateServer]\nUrl=ftp://mirror.invalid\nUser=someone\nPassword=other\n");
        auto dm = make();
        const ftpAccountInfo account = dm->getFtpAccount();
        QCOMPARE(account.serverUrl, QStringLiteral("ftp://mirror.invalid"));
        QCOMPARE(account.userName, QStringLiteral("someone"));
        QCOMPARE(account.password, QStringLiteral("other"));
    }

    void versionRecord_data()
    {
        QTest::addColumn<QByteArray>("programVersion");
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("expectedAppVersion");
        QTest::addColumn<QString>("expectedRecord");
        QTest::addColumn<QString>("expectedSkip"); // empty: not written

        // The recorded version is newer than the program: the record is lowered to the program's
        // version, and the same version is written as the one to skip.
        QTest::newRow("program went back") << QByteArray("V_2.06.01") << "V_3.00.00" << "V_2.06.01"
                                           << "V_2.06.01" << "V_2.06.01";
        // Equal apart from case: the recorded spelling wins and is also what getAppVersion()
        // returns.
        QTest::newRow("letter case only") << QByteArray("V_2.06.01") << "v_2.06.01" << "v_2.06.01"
                                          << "v_2.06.01" << "";
        // A newer program reports its own version but leaves the older record as it is.
        QTest::newRow("program is newer") << QByteArray("V_2.06.01") << "V_2.05.09" << "V_2.06.01"
                                          << "V_2.05.09" << "";
        // Compared as text, 2.9 would count as newer than 2.10.
        QTest::newRow("numbers, not text: newer") << QByteArray("V_2.10.0") << "V_2.9.0" << "V_2.10.0"
                                                  << "V_2.9.0" << "";
        QTest::newRow("numbers, not text: older") << QByteArray("V_2.9.0") << "V_2.10.0" << "V_2.9.0"
                                                  << "V_2.9.0" << "V_2.9.0";
    }

    void versionRecord()
    {
        QFETCH(QByteArray, programVersion);
        QFETCH(QString, recorded);
        QFETCH(QString, expectedAppVersion);
        QFETCH(QString, expectedRecord);
        QFETCH(QString, expectedSkip);

        QTemporaryDir dir;
        // Nothing is removed here; only the version line is swapped for the row's program version.
        const QString defaults = writeTemp(dir, defaultsWithout({}, programVersion));
        // Has to be in place before make(), because the comparison with the record happens during
        // the start.
        writeUserFile("[oldVersion]\nVersionInfo=" + recorded.toUtf8() + "\n");
        auto dm = make(defaults);
        QCOMPARE(dm->getAppVersion(), expectedAppVersion);
        QCOMPARE(userValue(QStringLiteral("oldVersion/VersionInfo")).toString(), expectedRecord);
        // Checks the key's presence and not just its value, so an empty entry would count as
        // written.
        QCOMPARE(userHas(QStringLiteral("SkipAppVersion/Version")), !expectedSkip.isEmpty());
        if (!expectedSkip.isEmpty())
            QCOMPARE(userValue(QStringLiteral("SkipAppVersion/Version")).toString(), expectedSkip);
    }

    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("equal") << "V_2.06.01" << "V_2.06.01" << 0;
        QTest::newRow("case") << "V_2.06.01" << "v_2.06.01" << 0;
        // Parts compare as numbers: 06 equals 6 and 01 equals 1.
        QTest::newRow("leading zeros") << "V_2.06.01" << "V_2.6.1" << 0;
        QTest::newRow("missing part is 0") << "V_2.6" << "V_2.6.0" << 0;
        QTest::newRow("two digits beat one") << "V_2.10.0" << "V_2.9.0" << 1;
        // The first differing part decides, so 2 against 3 settles it and the 99s do not matter.
        QTest::newRow("major") << "V_2.99.99" << "V_3.00.00" << -1;
        QTest::newRow("last part") << "V_2.06.01" << "V_2.06.02" << -1;
        QTest::newRow("longer is newer") << "V_2.6.0.1" << "V_2.6" << 1;
    }

    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(DDataManager::compareVersions(a, b), order);
        // Swapping the arguments must flip the sign, so each row also tests the opposite
        // direction. The result is compared exactly, so it has to be -1, 0 or 1.
        QCOMPARE(DDataManager::compareVersions(b, a), -order);
    }

    void missingDefaultKeys()
    {
        QTemporaryDir dir;
        // Drops these keys from an otherwise complete file, so the fallback has to work key by
        // key. With both identifier keys gone the id is "0_EDN014_Def" instead of the shipped
        // "139_EDN013".
        const QString defaults = writeTemp(dir, defaultsWithout({QStringLiteral("AppVersion/Version"),
                                                                 QStringLiteral("AppID/CurrentAppID"),
                                                                 QStringLiteral("AppIndexNum/CurrentAppIndexNum")}));
        auto dm = make(defaults);
        QCOMPARE(dm->getAppVersion(), QStringLiteral("V_1.00.00"));
        QCOMPARE(dm->getAppId(), QStringLiteral("0_EDN014_Def"));
    }

    void brokenDefaultSettings_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << false << QByteArray();
        // The group header lacks its closing bracket and control bytes follow. The version in it
        // must not be picked up, even though that line looks well formed.
        QTest::newRow("malformed") << true << QByteArray("[AppVersion\r\nVersion=V_9.9.9\r\n\x01\x02 junk\r\n");
    }

    void brokenDefaultSettings()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        // A name inside an existing directory that nothing creates, so the "missing" row fails on
        // the file alone.
        QString defaults = dir.filePath(QStringLiteral("absent.ini"));
        if (exists)
            defaults = writeTemp(dir, content);
        auto dm = make(defaults);
        // Built-in defaults: no online upgrade, so no account and no poll.
        QCOMPARE(dm->getAppVersion(), QStringLiteral("V_1.00.00"));
        QCOMPARE(dm->getAppId(), QStringLiteral("0_EDN014_Def"));
        QVERIFY(!dm->isSupportAppOnLineUpgrade());
        QVERIFY(dm->getFtpAccount().serverUrl.isEmpty());
        QVERIFY(!DDataManagerTestAccess::pollThreadStarted(*dm));
        QVERIFY(!dm->isInternetConnected());
        // The user file is still written.
        QCOMPARE(userValue(QStringLiteral("Theme/selectThemeIndex")).toInt(), 0);
    }

    void malformedUserFileMovedAside()
    {
        // Kept in a variable because the copy that is moved aside must match it byte for byte.
        const QByteArray broken("[Language\nselectLanguageIndex=3\n\x01\x02\xff binary junk\n");
        writeUserFile(broken);
        auto dm = make();
        // Ends the manager before its files are inspected, so nothing is still to be written.
        dm.reset();

        const QDir userDir(appDataDir() + QStringLiteral("/UserConfig"));
        const QStringList aside = userDir.entryList({QStringLiteral("DrovikConfig.ini.corrupt-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QFile kept(userDir.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), broken);
        kept.close();

        QSettings fresh(userConfigFile(), QSettings::IniFormat);
        // Makes QSettings go through the content before its status is asked for.
        fresh.allKeys();
        QCOMPARE(fresh.status(), QSettings::NoError);
        QCOMPARE(fresh.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 0);
        QCOMPARE(fresh.value(QStringLiteral("oldVersion/VersionInfo")).toString(), QStringLiteral("V_2.06.01"));

        // A second broken file the same day does not replace the first copy.
        writeUserFile("[Theme\n\x01 other junk\n");
        // The manager is destroyed at once; only what its start does to the file is of interest.
        make().reset();
        QCOMPARE(userDir.entryList({QStringLiteral("DrovikConfig.ini.corrupt-*")}, QDir::Files).size(), 2);
        // Opens the same name as before, so this shows that the first copy still has its own
        // content and was not overwritten by the second.
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), broken);
    }

    // A FIFO in place of the user file would keep the start waiting for a
    // writer: it is moved aside like a malformed file. A save file that a
    // kill left behind goes.
    void specialUserFileMovedAside()
    {
        const QDir userDir(appDataDir() + QStringLiteral("/UserConfig"));
        QVERIFY(userDir.mkpath(QStringLiteral(".")));
        // mkfifo() fails if the name already exists.
        QFile::remove(userConfigFile());
        QCOMPARE(::mkfifo(QFile::encodeName(userConfigFile()).constData(), 0600), 0);
        // Shaped like the temporary file of an interrupted save: the settings file's name, a dot
        // and six letters.
        QFile leftOver(userDir.filePath(QStringLiteral("DrovikConfig.ini.AbCdEf")));
        QVERIFY(leftOver.open(QIODevice::WriteOnly));
        leftOver.close();
        auto dm = make();
        dm.reset();
        // isFile() is false for a FIFO, so a regular file must have taken its place.
        QVERIFY(QFileInfo(userConfigFile()).isFile());
        QCOMPARE(userValue(QStringLiteral("Theme/selectThemeIndex")).toInt(), 0);
        // QDir::Files alone does not list a FIFO; QDir::System adds it. The leftover save file
        // does not match the pattern and is not counted.
        QCOMPARE(userDir.entryList({QStringLiteral("DrovikConfig.ini.corrupt-*")}, QDir::System | QDir::Files).size(), 1);
        QVERIFY(!leftOver.exists());
    }

    void userValuesKept()
    {
        // The recorded version equals the program's, so the version check has no reason to change
        // anything here.
        writeUserFile("[Theme]\nselectThemeIndex=1\n[ThemeBgImage]\nBgImageIsUsing=true\n"
                      "[oldVersion]\nVersionInfo=V_2.06.01\n[Language]\nselectLanguageIndex=5\n");
        auto dm = make();
        QVERIFY(dm->isBgImageUsing());
        // The light background of theme 1; theme 0 would give "42,42,70".
        QCOMPARE(dm->getThemeColorInfo().AllBgColor, QStringLiteral("220,220,220"));
        QCOMPARE(userValue(QStringLiteral("Theme/selectThemeIndex")).toInt(), 1);
        QCOMPARE(userValue(QStringLiteral("Language/selectLanguageIndex")).toInt(), 5);
    }

    void themeFourNeedsOwnConfiguration_data()
    {
        QTest::addColumn<bool>("ownConfig");
        QTest::addColumn<int>("storedAfter");
        QTest::newRow("not allowed") << false << 0;
        QTest::newRow("allowed") << true << 4;
    }

    void themeFourNeedsOwnConfiguration()
    {
        QFETCH(bool, ownConfig);
        QFETCH(int, storedAfter);
        QTemporaryDir dir;
        // The shipped key is taken out first, so that the value appended below is the only one in
        // the file.
        QByteArray content = defaultsWithout({QStringLiteral("MyselfConfig/userConfig")});
        content += "[MyselfConfig]\r\nuserConfig=" + QByteArray(ownConfig ? "true" : "false") + "\r\n";
        const QString defaults = writeTemp(dir, content);
        writeUserFile("[Theme]\nselectThemeIndex=4\n");
        auto dm = make(defaults);
        QCOMPARE(dm->isMyselfConfig(), ownConfig);
        // Without permission the stored 4 is replaced by 0 in the file itself, not just in memory.
        QCOMPARE(userValue(QStringLiteral("Theme/selectThemeIndex")).toInt(), storedAfter);
        if (!ownConfig)
            QCOMPARE(dm->getThemeColorInfo().AllBgColor, QStringLiteral("42,42,70")); // Black
    }

    // A stored theme index that names no theme falls back to theme 0, which
    // is written back, so that the main window finds a logo to show.
    void themeIndexOutsideTheThemes_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("storedAfter");
        QTest::newRow("9") << QByteArray("9") << 0;
        QTest::newRow("-1") << QByteArray("-1") << 0;
        // The largest 32-bit int: a range check that adds to the index before comparing would
        // overflow.
        QTest::newRow("huge") << QByteArray("2147483647") << 0;
        // A valid index must come through unchanged, so the fallback may not catch too much.
        QTest::newRow("3 stays") << QByteArray("3") << 3;
    }
    void themeIndexOutsideTheThemes()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, storedAfter);
        writeUserFile("[Theme]\nselectThemeIndex=" + stored + "\n");
        auto dm = make();
        QCOMPARE(userValue(QStringLiteral("Theme/selectThemeIndex")).toInt(), storedAfter);
        if (storedAfter == 0)
            QCOMPARE(dm->getThemeColorInfo().AllBgColor, QStringLiteral("42,42,70")); // Black
    }

    // Modes 0 and 3 take over the account and leave the poll running. 404 takes it over and also
    // stops the poll. The other rows, on either side of these values, change nothing but the mode.
    void ftpAccountModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<bool>("pollStopped");
        QTest::newRow("0") << 0 << true << false;
        QTest::newRow("3") << 3 << true << false;
        QTest::newRow("4") << 4 << false << false;
        QTest::newRow("5") << 5 << false << false;
        QTest::newRow("-1") << -1 << false << false;
        QTest::newRow("403") << 403 << false << false;
        QTest::newRow("404") << 404 << true << true;
        QTest::newRow("405") << 405 << false << false;
    }

    void ftpAccountModes()
    {
        QFETCH(int, mode);
        QFETCH(bool, copied);
        QFETCH(bool, pollStopped);
        auto dm = make();
        const ftpAccountInfo before = dm->getFtpAccount();
        dm->setFtpAccount(mode, QStringLiteral("ftp://b.invalid"), QStringLiteral("u"), QStringLiteral("p"));
        const ftpAccountInfo after = dm->getFtpAccount();
        // The mode is stored in every row, including those where the account itself is left alone.
        QCOMPARE(after.mode, mode);
        QCOMPARE(after.serverUrl, copied ? QStringLiteral("ftp://b.invalid") : before.serverUrl);
        QCOMPARE(after.password, copied ? QStringLiteral("p") : before.password);
        // Looks at the manager's running flag, which has changed by the time setFtpAccount()
        // returns, so there is nothing to wait for.
        QCOMPARE(DDataManagerTestAccess::pollRunning(*dm), !pollStopped);
        if (pollStopped)
            QVERIFY(!dm->isInternetConnected());
    }

    void ftpAccountTooLongRefused()
    {
        auto dm = make();
        const ftpAccountInfo before = dm->getFtpAccount();
        // One character over the limit: 127 still fits, as the end of this test shows. The refusal
        // covers the whole account, so the server address, short enough by itself, must not change
        // either.
        dm->setFtpAccount(1, QStringLiteral("ftp://x.invalid"), QStringLiteral("u"), QString(128, QLatin1Char('p')));
        const ftpAccountInfo after = dm->getFtpAccount();
        QCOMPARE(after.serverUrl, before.serverUrl);
        QCOMPARE(after.password, before.password);
        dm->setFtpAccount(1, QStringLiteral("ftp://x.invalid"), QStringLiteral("u"), QString(127, QLatin1Char('p')));
        QCOMPARE(dm->getFtpAccount().password, QString(127, QLatin1Char('p')));
    }

    void pathLimits_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("255 bytes") << 255 << true;
        QTest::newRow("256 bytes") << 256 << false;
        QTest::newRow("1000 bytes") << 1000 << false;
    }

    void pathLimits()
    {
        QFETCH(int, length);
        QFETCH(bool, accepted);
        auto dm = make();
        const QString previous = QStringLiteral("/data/appMacro.xml");
        dm->setMacroXmlPath(previous);
        // The slash counts as one byte, so the path has exactly the row's length.
        const QString path = QLatin1Char('/') + QString(length - 1, QLatin1Char('m'));
        dm->setMacroXmlPath(path);
        // A refused path leaves no file in use, not the one set before.
        QCOMPARE(dm->getMacroXmlPath(), accepted ? path : QString());

        // Multi-byte characters count by their bytes: 128 two-byte letters
        // do not fit.
        dm->setMacroXmlPath(QString(128, QChar(0x00e9)));
        QVERIFY(dm->getMacroXmlPath().isEmpty());
    }

    // The stores of the keyboard opened before must not be read or written
    // once the path of the next keyboard's store was refused.
    void refusedPathForgetsPreviousFile_data()
    {
        // The row carries an index into kPathFields, as an int needs no meta type registration,
        // unlike the struct with its member pointers.
        QTest::addColumn<int>("field");
        for (int i = 0; i < int(std::size(kPathFields)); ++i)
            QTest::newRow(kPathFields[i].name) << i;
    }

    void refusedPathForgetsPreviousFile()
    {
        QFETCH(int, field);
        const PathAccessors &path = kPathFields[field];
        auto dm = make();
        // Only the path strings matter here, so the manager runs without a store.
        dm->setXmlStoreAccess(nullptr);
        const QString previous = QStringLiteral("/data/KBM001/SN1/store.xml");
        (dm.get()->*path.set)(previous);
        // Proves that the path was in use, so that the empty result below comes from the refusal.
        QCOMPARE((dm.get()->*path.get)(), previous);

        (dm.get()->*path.set)(QStringLiteral("/data/") + QString(300, QLatin1Char('n')));
        // 306 characters, well over the limit of 255 bytes.
        QVERIFY((dm.get()->*path.get)().isEmpty());

        (dm.get()->*path.set)(previous);
        (dm.get()->*path.set)(QStringLiteral("/data/a") + QChar(0) + QStringLiteral("b.xml"));
        // A path with an embedded zero is refused: as a C string it would end at "/data/a" and
        // name a different file.
        QVERIFY((dm.get()->*path.get)().isEmpty());
    }

    void deviceNameAddsVirtualKeys_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("added");
        QTest::newRow("KBM004HERGB") << "KBM004HERGB" << true;
        QTest::newRow("KBM010HERGB") << "KBM010HERGB" << true;
        QTest::newRow("KBM062HERGB") << "KBM062HERGB" << false;
    }

    void deviceNameAddsVirtualKeys()
    {
        QFETCH(QString, model);
        QFETCH(bool, added);
        auto dm = make();
        // Key 220 has a place that some models override, and 65 one that they leave alone. Key 193
        // is missing, so a model has to add it.
        dm->setVirtualKeyIndexMap({{220, 7}, {65, 30}});
        const QMap<int, int> map = dm->getVirtualKeyIndexMap(model);
        QCOMPARE(map.value(65), 30);
        // For the first two models 220 moves from 7 to 50 and 193 appears at 135; for KBM062HERGB
        // the map stays as set.
        QCOMPARE(map.value(220), added ? 50 : 7);
        // Asks for the key itself, because value() would return 0 for a missing entry.
        QCOMPARE(map.contains(193), added);
        if (added)
            QCOMPARE(map.value(193), 135);
        // The soft keyboard reads its layout again: the model's places stay.
        dm->setVirtualKeyIndexMap({{220, 7}, {65, 30}});
        QCOMPARE(dm->getVirtualKeyIndexMap(model).value(220), added ? 50 : 7);
        // Another model, then none: the soft keyboard's map alone.
        QCOMPARE(dm->getVirtualKeyIndexMap(QStringLiteral("KBM062HERGB")), (QMap<int, int>{{220, 7}, {65, 30}}));
        // The model's places are laid over the map for the answer and must not have been written
        // into the stored one.
        QCOMPARE(dm->getVirtualKeyIndexMap(), (QMap<int, int>{{220, 7}, {65, 30}}));
    }

    void keyChoiceAndDefaults()
    {
        auto dm = make();
        // -1 stands for no key chosen, and clearSelectedKey() must lead back to it.
        QCOMPARE(dm->getSelectedKeyCode(), -1);
        QCOMPARE(dm->getAppUpgradeModel(), -1);
        QCOMPARE(dm->getLanguageIndex(), 1);

        QSignalSpy clicked(dm.get(), &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
        dm->setSelectedKey(4, QStringLiteral("A"));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 4);
        QCOMPARE(dm->getSelectedKeyChar(), QStringLiteral("A"));
        dm->clearSelectedKey();
        QCOMPARE(dm->getSelectedKeyCode(), -1);
        QVERIFY(dm->getSelectedKeyChar().isEmpty());
        // Still one signal: clearing the choice is silent, so listeners are told about chosen keys
        // only.
        QCOMPARE(clicked.count(), 1);
    }

    void fonts()
    {
        auto dm = make();
        QCOMPARE(dm->getAppFont(7).family(), QStringLiteral("Microsoft YaHei"));
        const QFont bold = dm->getAppFont(0);
        QCOMPARE(bold.family(), QStringLiteral("Microsoft YaHei"));
        QCOMPARE(bold.pointSize(), 10);
        // On Qt 5's weight scale 75 is Bold and 50 is Normal.
        QCOMPARE(bold.weight(), 75);
        QCOMPARE(dm->getAppFont(1).weight(), 50);
        // With the fonts not ready, index 0 loses its own size and weight and gives the same font
        // as index 7.
        dm->setFontsReady(false);
        QCOMPARE(dm->getAppFont(0), dm->getAppFont(7));
        // The theme family is not installed here; pages get a CJK font.
        const QString resolved = QFontInfo(dm->getAppFont(7)).family();
        QVERIFY2(QFont::substitutes(QStringLiteral("Microsoft YaHei")).contains(resolved, Qt::CaseInsensitive),
                 qPrintable(resolved));
        // The substitution list is global to the process, and each manager built by the earlier
        // tests could have added to it again.
        QCOMPARE(QFont::substitutes(QStringLiteral("Microsoft YaHei")).size(), 3); // once, however often built
    }
};

TAVRIN_TEST_MAIN(TestDataManagerSettings)
#include "tst_ddatamanager_settings.moc"
