// What the controller does for opening a keyboard and updating its
// firmware, against simulated keyboards and real store files: the request
// that restarts the keyboard into its boot loader (its bytes, and no
// request to a keyboard that has left), the files the open makes (an
// existing one is kept as it is), and the trigger values kept per profile
// (keys that did not answer keep theirs; nothing is written without
// answers, a file or a profile); the folders and store files the open names
// and makes, by model, serial number (also a hostile one) and game-pad
// mode, the trigger file's first contents, and the open's store steps in
// their order.

#include "../deviceLink/LinkTestSupport.h"
#include "FakeClock.h"
#include "SessionTestSupport.h"
#include "TestSupport.h"

#include "drovikSdkSim.h"
#include "drovikSdkXml.h"
#include "session/KeyboardSessions.h"
#include "session/KeyboardState.h"
#include "session/KeyboardStoreFiles.h"
#include "deviceLink/DDeviceKeyboardLink.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace sim = drovik::sim;
using sessiontest::Keyboard;

namespace {

const QByteArray kHe68 = "KBM065HERGB"; // magnetic, no game pad
const QByteArray kHe75 = "KBM002HERGB"; // magnetic, game pad
const QByteArray kTkl = "KBM167JLBTRGB"; // not magnetic

QList<QByteArray> commands(const sim::SimulatedKeyboard &keyboard, quint8 code)
{
    QList<QByteArray> out;
    for (const QByteArray &r : keyboard.receivedReports()) {
        if (r.size() > 1 && r.at(0) == 0x01 && quint8(r.at(1)) == code)
            out << r;
    }
    return out;
}

oneKeyAxisDataStu answer(int keyCode, int row, int column, int press)
{
    oneKeyAxisDataStu a;
    a.keyCode = keyCode;
    a.row = row;
    a.column = column;
    a.mode = 1;
    a.press = press;
    a.release = press + 1;
    a.rapidPress = 3;
    a.rapidPressAgain = 3;
    a.rapidRelease = 4;
    return a;
}

QMap<int, int> pressByKey(const std::list<axisTriggerDataStu> &records)
{
    QMap<int, int> out;
    for (const axisTriggerDataStu &r : records)
        out.insert(r.keyCode, r.pressTravel);
    return out;
}

} // namespace

class TestKeyboardControllerOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication"));
        linktest::keepTestLog();
    }
    void init()
    {
        sim::removeAllKeyboards();
        m_clock = std::make_shared<FakeClock>();
        m_sessions = std::make_unique<KeyboardSessions>(m_clock);
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        m_sessions.reset();
        sim::removeAllKeyboards();
        m_dir.reset();
    }

    // The request goes to this session's keyboard only, as report 0x0a;
    // the keyboard restarts into its boot loader.
    void bootLoaderRequestGoesToItsKeyboard()
    {
        const Keyboard a = sessiontest::addKeyboard("KBM002HERGB");
        const Keyboard b = sessiontest::addKeyboard("KBM065HERGB");
        KeyboardSession *first = m_sessions->arrive(a.record);
        KeyboardSession *second = m_sessions->arrive(b.record);
        QTRY_VERIFY_WITH_TIMEOUT(first->isSettled() && second->isSettled(), TavrinTest::scaledMs(10000));

        QVERIFY(second->controller()->enterBootLoader());
        QTRY_VERIFY_WITH_TIMEOUT(b.keyboard->state().bootLoader, TavrinTest::scaledMs(10000));
        const QList<QByteArray> sent = commands(*b.keyboard, 0x0a);
        QCOMPARE(sent.size(), 1);
        QByteArray expected(64, '\0');
        expected[0] = 0x01;
        expected[1] = 0x0a;
        QCOMPARE(sent.at(0).left(64), expected);
        QCOMPARE(commands(*a.keyboard, 0x0a).size(), 0);
        QVERIFY(!a.keyboard->state().bootLoader);
    }

    // A keyboard that has left is not asked, and the caller learns it.
    void bootLoaderRequestToAKeyboardThatLeft()
    {
        const Keyboard k = sessiontest::addKeyboard("KBM002HERGB");
        QSignalSpy gone(m_sessions.get(), &KeyboardSessions::sigKeyboardGone);
        KeyboardSession *session = m_sessions->arrive(k.record);
        QTRY_VERIFY_WITH_TIMEOUT(session->isSettled(), TavrinTest::scaledMs(10000));
        k.keyboard->unplug();
        QTRY_COMPARE_WITH_TIMEOUT(gone.size(), 1, TavrinTest::scaledMs(10000));
        QVERIFY(!session->controller()->enterBootLoader());
        k.keyboard->replug();
        QCOMPARE(commands(*k.keyboard, 0x0a).size(), 0);
        QVERIFY(!k.keyboard->state().bootLoader);
    }

    // The open makes a profile file with profile 1 as the current one; a
    // file that is there already is kept, whatever it holds.
    void profileFileIsMadeOnce()
    {
        const Keyboard k = sessiontest::addKeyboard("KBM002HERGB");
        KeyboardController *controller = m_sessions->arrive(k.record)->controller();
        const QString path = m_dir->filePath(QStringLiteral("appProfile_Default.xml"));
        QVERIFY(controller->createProfileFile(path, "Profile1"));
        const QByteArray file = QFile::encodeName(path);
        QCOMPARE(CDrovikXML_GetCreateXMLFileProfileIndex(file.constData()), 1);
        std::vector<std::pair<std::string, std::string>> nodes;
        QVERIFY(CDrovikXML_SelectProFileAllNodes(file.constData(), &nodes));
        QCOMPARE(int(nodes.size()), 1);
        QCOMPARE(QByteArray::fromStdString(nodes.front().second), QByteArray("Profile1"));

        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(file.constData(), "2", "Profile2", 0), 0);
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray content = before.readAll();
        before.close();
        QVERIFY(!controller->createProfileFile(path, "Profile1"));
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), content);
    }

    // The Snap Tap file is made where it is missing, kept where it is
    // there, and becomes this keyboard's.
    void snapTapFileIsMadeAndUsed()
    {
        const Keyboard k = sessiontest::addKeyboard("KBM002HERGB");
        KeyboardController *controller = m_sessions->arrive(k.record)->controller();
        const QString path = m_dir->filePath(QStringLiteral("SnapTapConfig.xml"));
        controller->useSnapTapFile(path);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(controller->storePaths().snapTap, QFile::encodeName(path));
        snapTapInfoStu pair{};
        pair.id = 1;
        pair.valid = 1;
        pair.key1Code = 4;
        pair.key2Code = 7;
        QVERIFY(CDrovikXML_SnapTap_CreateNode(QFile::encodeName(path).constData(), pair));
        controller->useSnapTapFile(path);
        std::list<snapTapInfoStu> pairs;
        QVERIFY(CDrovikXML_SnapTap_SelectAllNodes(QFile::encodeName(path).constData(), &pairs));
        QCOMPARE(int(pairs.size()), 1);
    }

    // The trigger values the keyboard reported go into a profile of its
    // trigger file; a key that did not answer keeps what the file held.
    // Nothing is written without answers, a file, or a profile.
    void keyTriggerValuesKeptPerProfile_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<int>("profile");
        QTest::addColumn<QList<int>>("answeredKeys"); // of keys 4, 5, 6
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QList<int>>("pressAfter"); // keys 4, 5, 6
        QTest::newRow("every key answered") << true << 1 << QList<int>{4, 5, 6} << true << true << QList<int>{40, 50, 60};
        QTest::newRow("a key did not answer") << true << 1 << QList<int>{4, 6} << false << true << QList<int>{40, 2, 60};
        QTest::newRow("no key answered") << true << 1 << QList<int>{} << false << false << QList<int>{2, 2, 2};
        QTest::newRow("no profile") << true << 0 << QList<int>{4, 5, 6} << true << false << QList<int>{2, 2, 2};
        QTest::newRow("no trigger file") << false << 1 << QList<int>{4, 5, 6} << true << false << QList<int>{};
    }
    void keyTriggerValuesKeptPerProfile()
    {
        QFETCH(bool, withFile);
        QFETCH(int, profile);
        QFETCH(QList<int>, answeredKeys);
        QFETCH(bool, complete);
        QFETCH(bool, written);
        QFETCH(QList<int>, pressAfter);
        const Keyboard k = sessiontest::addKeyboard("KBM002HERGB");
        KeyboardController *controller = m_sessions->arrive(k.record)->controller();

        // A profile file with profiles 1 and 2; the trigger file made from
        // it while profile 2 is current: profile 1 holds the defaults.
        const QString profiles = m_dir->filePath(QStringLiteral("appProfile_Default.xml"));
        QVERIFY(controller->createProfileFile(profiles, "Profile1"));
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(QFile::encodeName(profiles).constData(), "2", "Profile2", 0), 0);
        const std::list<axisTriggerDataStu> defaults{{4, 3, 1, 0, 2, 2, 1, 1}, {5, 3, 2, 0, 2, 2, 1, 1},
                                                     {6, 3, 3, 0, 2, 2, 1, 1}};
        const QString triggers = m_dir->filePath(QStringLiteral("MagneticAxisTriggerData.xml"));
        if (withFile) {
            controller->createTriggerFile(triggers, profiles, 2, defaults);
            QVERIFY(controller->storeFiles()->setPath(KeyboardStoreFiles::AxisTrigger, triggers));
            QCOMPARE(pressByKey(controller->storedTriggerValues(1)), (QMap<int, int>{{4, 2}, {5, 2}, {6, 2}}));
            QVERIFY(controller->storedTriggerValues(2).empty());
            QVERIFY(controller->storedTriggerValues(3).empty());
        }

        KeyTriggerValues values;
        values.read = true;
        values.complete = complete;
        values.asked = 3;
        for (int key : answeredKeys)
            values.answers << answer(key, 3, key - 3, key * 10);
        QCOMPARE(controller->storeKeyTriggerValues(profile, values), written);
        if (!withFile) {
            QVERIFY(!QFileInfo::exists(triggers));
            QVERIFY(controller->storedTriggerValues(1).empty());
            return;
        }
        QMap<int, int> expected;
        for (int i = 0; i < pressAfter.size(); ++i)
            expected.insert(4 + i, pressAfter.at(i));
        QCOMPARE(pressByKey(controller->storedTriggerValues(1)), expected);
    }

    // What the open read of the keys becomes: the current profile's values;
    // whether the keyboard held other values than the file for a key that
    // answered (a key the file holds nothing for differs from nothing).
    void openReadIsTheCurrentProfilesValues_data()
    {
        QTest::addColumn<QList<int>>("pressRead"); // keys 4, 5, 6; 0: no answer
        QTest::addColumn<bool>("differed");
        QTest::addColumn<QList<int>>("pressAfter");
        QTest::newRow("as stored") << QList<int>{2, 2, 2} << false << QList<int>{2, 2, 2};
        QTest::newRow("one key other") << QList<int>{2, 50, 2} << true << QList<int>{2, 50, 2};
        QTest::newRow("a key did not answer") << QList<int>{2, 0, 2} << false << QList<int>{2, 2, 2};
        QTest::newRow("another key not answering") << QList<int>{0, 0, 70} << true << QList<int>{2, 2, 70};
    }
    void openReadIsTheCurrentProfilesValues()
    {
        QFETCH(QList<int>, pressRead);
        QFETCH(bool, differed);
        QFETCH(QList<int>, pressAfter);
        const Keyboard k = sessiontest::addKeyboard("KBM002HERGB");
        KeyboardSession *session = m_sessions->arrive(k.record);
        KeyboardController *controller = session->controller();
        const QString profiles = m_dir->filePath(QStringLiteral("appProfile_Default.xml"));
        QVERIFY(controller->createProfileFile(profiles, "Profile1"));
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(QFile::encodeName(profiles).constData(), "2", "Profile2", 0), 0);
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(QFile::encodeName(profiles).constData(), "3", "Profile3", 0), 0);
        // Profiles 1 and 2 hold the defaults; 3 is current when the file is made.
        const std::list<axisTriggerDataStu> defaults{{4, 3, 1, 0, 2, 2, 1, 1}, {5, 3, 2, 0, 2, 2, 1, 1},
                                                     {6, 3, 3, 0, 2, 2, 1, 1}};
        const QString triggers = m_dir->filePath(QStringLiteral("MagneticAxisTriggerData.xml"));
        controller->createTriggerFile(triggers, profiles, 3, defaults);
        QVERIFY(controller->storeFiles()->setPath(KeyboardStoreFiles::AxisTrigger, triggers));

        controller->selectProfile(2);
        KeyTriggerValues values;
        values.read = true;
        values.asked = 3;
        for (int i = 0; i < pressRead.size(); ++i) {
            if (pressRead.at(i) != 0) {
                oneKeyAxisDataStu a = answer(4 + i, 3, 1 + i, pressRead.at(i));
                a.mode = 0;
                a.release = pressRead.at(i);
                a.rapidPress = 1;
                a.rapidPressAgain = 1;
                a.rapidRelease = 1;
                values.answers << a;
            }
        }
        values.complete = values.answers.size() == 3;
        QCOMPARE(controller->takeKeyTriggerValues(values), differed);
        QMap<int, int> expected;
        for (int i = 0; i < pressAfter.size(); ++i)
            expected.insert(4 + i, pressAfter.at(i));
        QCOMPARE(pressByKey(controller->storedTriggerValues(2)), expected);
        QCOMPARE(pressByKey(controller->storedTriggerValues(1)), (QMap<int, int>{{4, 2}, {5, 2}, {6, 2}}));
        // Nothing stored for the current profile: nothing differed.
        controller->selectProfile(3);
        QVERIFY(!controller->takeKeyTriggerValues(values));
    }

    // A profile without lights says so for each light it would send; the
    // side light counts only when the keyboard has one.
    void profileWithoutLightsSendsNone()
    {
        const Keyboard k = sessiontest::addKeyboard("KBM002HERGB");
        KeyboardController *controller = m_sessions->arrive(k.record)->controller();
        const QString profiles = m_dir->filePath(QStringLiteral("appProfile_Default.xml"));
        QVERIFY(controller->createProfileFile(profiles, "Profile1"));
        QCOMPARE(controller->profileLightReports(profiles, 1, false), QByteArray(1, char(0xff)));
        QCOMPARE(controller->profileLightReports(profiles, 1, true), QByteArray(2, char(0xff)));
    }

    // The open's folders and store files, named by model, serial number
    // and game-pad mode under the configuration folder: the profile files
    // of each layer, a magnetic keyboard's trigger profiles and Snap Tap
    // pairs; a new Default file holds profile 1, current, with the default
    // lights and the five custom-light schemes.
    void dataFolderAndStores_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("gamePadMode");
        QTest::addColumn<bool>("magnetic");
        QTest::addColumn<QString>("dataLevel"); // below model/serial
        QTest::addColumn<QStringList>("dataFiles");
        QTest::addColumn<QStringList>("serialFiles");
        QTest::newRow("magnetic")
            << kHe68 << -1 << true << QString()
            << QStringList{"appProfile_Default.xml", "appProfile_FN.xml", "appProfile_Magnetic.xml", "MagneticAxisTriggerData.xml", "SnapTapConfig.xml"}
            << QStringList{"appProfile_Default.xml", "appProfile_FN.xml", "appProfile_Magnetic.xml", "MagneticAxisTriggerData.xml", "SnapTapConfig.xml"};
        QTest::newRow("magnetic with a game pad")
            << kHe75 << 0 << true << QStringLiteral("/GamePadDisable")
            << QStringList{"appProfile_Default.xml", "appProfile_FN.xml", "appProfile_Magnetic.xml"}
            << QStringList{"GamePadDisable", "MagneticAxisTriggerData.xml", "SnapTapConfig.xml"};
        QTest::newRow("not magnetic") << kTkl << -1 << false << QString()
                                      << QStringList{"appProfile_Default.xml", "appProfile_FN.xml"}
                                      << QStringList{"appProfile_Default.xml", "appProfile_FN.xml"};
    }
    void dataFolderAndStores()
    {
        QFETCH(QByteArray, model);
        QFETCH(int, gamePadMode);
        QFETCH(bool, magnetic);
        QFETCH(QString, dataLevel);
        QFETCH(QStringList, dataFiles);
        QFETCH(QStringList, serialFiles);
        KeyboardSession *session = openedSession(model, QByteArray(), gamePadMode, magnetic);
        QVERIFY(session);
        KeyboardController *controller = session->controller();
        // The layout's key count, as the device record tells it.
        const QVector<int> codes = session->keyCodes();
        const int keyCount = int(std::count_if(codes.begin(), codes.end(), [](int code) { return code != 0; }));
        const KeyboardController::StoreFilesOpened opened =
            controller->openStoreFiles(m_dir->path(), QString::fromLatin1(model), keyCount, false);
        QCOMPARE(opened.error, QString());
        QVERIFY(opened.profileFileMade);
        if (magnetic)
            controller->openTriggerFile();
        const QString serialFolder = m_dir->path() + QLatin1Char('/') + QString::fromLatin1(model) + QLatin1Char('/')
                                     + QString::fromLatin1(sim::KeyboardConfig::defaultSerial(model));
        QCOMPARE(controller->storeFiles()->modelSerialDir(), serialFolder);
        QCOMPARE(controller->storeFiles()->dataDir(), serialFolder + dataLevel);
        QStringList files = QDir(serialFolder + dataLevel).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        files.sort();
        dataFiles.sort();
        QCOMPARE(files, dataFiles);
        QStringList atSerial = QDir(serialFolder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        atSerial.sort();
        serialFiles.sort();
        QCOMPARE(atSerial, serialFiles);

        const QString defaultPath = serialFolder + dataLevel + QStringLiteral("/appProfile_Default.xml");
        QCOMPARE(controller->storeFiles()->path(KeyboardStoreFiles::Profile), defaultPath);
        QCOMPARE(controller->layerProfileFile(0), defaultPath);
        QCOMPARE(controller->layerProfileFile(1), serialFolder + dataLevel + QStringLiteral("/appProfile_FN.xml"));
        QCOMPARE(controller->storeFiles()->path(KeyboardStoreFiles::MagneticProfile),
                 magnetic ? serialFolder + dataLevel + QStringLiteral("/appProfile_Magnetic.xml") : QString());
        QCOMPARE(controller->storeFiles()->path(KeyboardStoreFiles::AxisTrigger),
                 magnetic ? serialFolder + QStringLiteral("/MagneticAxisTriggerData.xml") : QString());
        QCOMPARE(controller->storeFiles()->path(KeyboardStoreFiles::SnapTap),
                 magnetic ? serialFolder + QStringLiteral("/SnapTapConfig.xml") : QString());
        // The new profile file holds profile 1 with the default lights,
        const QByteArray defaultFile = QFile::encodeName(defaultPath);
        QCOMPARE(CDrovikXML_GetCreateXMLFileProfileIndex(defaultFile.constData()), 1);
        QVERIFY(CDrovikXML_IsProFileAlreadyHaveLightInfo(defaultFile.constData(), "1", 2, 2));
        // and the five custom-light schemes, the first two filled from the
        // default list of its key count.
        std::list<customLightNodeInfo> schemes;
        QVERIFY(CDrovikXML_SelectProFileCustomLightAllNodes(defaultFile.constData(), "1", &schemes));
        QCOMPARE(int(schemes.size()), 5);
        QCOMPARE(QByteArray(schemes.front().name), QByteArray("Alphabets"));
        QCOMPARE(QByteArray(schemes.back().name), QByteArray("Custom 5"));
        for (const char *scheme : {"0", "1"}) {
            std::list<customLightKeyDataInfo> keys;
            QVERIFY(CDrovikXML_ProFileCustomLightInfoSelectAll(defaultFile.constData(), "1", scheme, &keys));
            QVERIFY(!keys.empty());
        }

        // Opened again, every file is kept as it is: none is made anew.
        QFile before(defaultPath);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray content = before.readAll();
        before.close();
        const KeyboardController::StoreFilesOpened again =
            controller->openStoreFiles(m_dir->path(), QString::fromLatin1(model), keyCount, false);
        QCOMPARE(again.error, QString());
        QVERIFY(!again.profileFileMade);
        QCOMPARE(controller->storeFiles()->path(KeyboardStoreFiles::Profile), defaultPath);
        QFile after(defaultPath);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), content);
    }

    // The open's store steps: a record of no keyboard gets the Default
    // layer and no files; a keyboard gets its files and its Default file
    // named; then a magnetic keyboard's trigger file, and the keyboard's own
    // lights go into the profile once per connection, differing from none
    // of a file the open made.
    void openStoreStepsInTheirOrder()
    {
        const Keyboard k = sessiontest::addKeyboard(kHe68);
        KeyboardSession *session = m_sessions->arrive(k.record);
        QVERIFY(QTest::qWaitFor([&] { return session->isSettled() && session->canOpen(); },
                                TavrinTest::scaledMs(10000)));
        session->state()->setMagnetic(true);
        KeyboardController *controller = session->controller();
        controller->selectLayer(1);
        hidStructInfoAll other = k.record;
        hidStructInfoAll::setText(other.deviceKind, "mouse");
        const KeyboardController::OpenedStores none = controller->openStores(other, m_dir->path(), false);
        QVERIFY(!none.isKeyboard);
        QCOMPARE(session->state()->currentLayer(), 0);
        QCOMPARE(controller->storeFiles()->dataDir(), QString());

        controller->selectLayer(1);
        const KeyboardController::OpenedStores opened = controller->openStores(k.record, m_dir->path(), false);
        QVERIFY(opened.isKeyboard);
        QCOMPARE(opened.error, QString());
        QCOMPARE(session->state()->currentLayer(), 0);
        QVERIFY(opened.profileFileMade);
        QCOMPARE(opened.profileFile, controller->layerProfileFile(0));
        QVERIFY(opened.profileFile.startsWith(m_dir->path() + QStringLiteral("/KBM065HERGB/")));
        QVERIFY(QFileInfo::exists(opened.profileFile));
        QVERIFY(controller->storePaths().axisTrigger.isEmpty());

        QVERIFY(!session->link()->isProfileLightsLoaded());
        QVERIFY(!controller->takeOpenLights(opened.profileFileMade));
        QVERIFY(!controller->storePaths().axisTrigger.isEmpty());
        QVERIFY(session->link()->isProfileLightsLoaded());
        // Taken once: the second open of the connection takes nothing.
        QVERIFY(!controller->openStores(k.record, m_dir->path(), false).profileFileMade);
        QVERIFY(!controller->takeOpenLights(false));
    }

    // A keyboard without magnetic switches opened by a controller that
    // opened a magnetic one before: the trigger, Snap Tap and
    // magnetic-profile files of the first are no longer named, so nothing
    // reads or writes them for the second; and an open that fails names
    // none.
    void storesOfThePreviousKeyboardAreDropped()
    {
        KeyboardSession *session = openedSession(kHe68, QByteArray(), -1, true);
        QVERIFY(session);
        KeyboardController *controller = session->controller();
        QCOMPARE(controller->openStoreFiles(m_dir->path(), QString::fromLatin1(kHe68), 68, false).error, QString());
        controller->openTriggerFile();
        QVERIFY(!controller->storePaths().axisTrigger.isEmpty());
        QVERIFY(!controller->storePaths().magneticProfile.isEmpty());
        QVERIFY(!controller->storePaths().snapTap.isEmpty());

        session->state()->setMagnetic(false);
        QCOMPARE(controller->openStoreFiles(m_dir->path(), QStringLiteral("KBM167JLBTRGB"), 87, false).error, QString());
        QVERIFY(controller->storeFiles()->path(KeyboardStoreFiles::Profile).contains(QStringLiteral("/KBM167JLBTRGB/")));
        QVERIFY(controller->storePaths().axisTrigger.isEmpty());
        QVERIFY(controller->storePaths().magneticProfile.isEmpty());
        QVERIFY(controller->storePaths().snapTap.isEmpty());

        const KeyboardController::StoreFilesOpened failed = controller->openStoreFiles(m_dir->path(), QString(), 87, false);
        QVERIFY(!failed.error.isEmpty());
        QCOMPARE(controller->storeFiles()->path(KeyboardStoreFiles::Profile), QString());
        QCOMPARE(controller->storeFiles()->dataDir(), QString());
        QCOMPARE(controller->storeFiles()->modelSerialDir(), QString());
        controller->openTriggerFile();
        controller->openSnapTapFile();
        QVERIFY(controller->storePaths().axisTrigger.isEmpty());
        QVERIFY(controller->storePaths().snapTap.isEmpty());
    }

    void hostileSerialNumbersStayInsideTheConfigFolder_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<QString>("folder");
        QTest::newRow("climbs out") << QByteArray("../../../../escape") << "%2E.%2F..%2F..%2F..%2Fescape";
        QTest::newRow("separators and a blank") << QByteArray("a/b\\c d") << "a%2Fb%5Cc%20d";
        QTest::newRow("one dot") << QByteArray(".") << "%2E";
        QTest::newRow("two dots") << QByteArray("..") << "%2E.";
        QTest::newRow("hidden name") << QByteArray(".serial") << "%2Eserial";
        QTest::newRow("looks encoded") << QByteArray("%2E%2E") << "%252E%252E";
    }
    void hostileSerialNumbersStayInsideTheConfigFolder()
    {
        QFETCH(QByteArray, serial);
        QFETCH(QString, folder);
        const QString config = m_dir->filePath(QStringLiteral("a/b/c/d/config"));
        QVERIFY(QDir().mkpath(config));
        KeyboardSession *session = openedSession(kTkl, serial, -1, false);
        QVERIFY(session);
        QCOMPARE(session->link()->getDeviceSn(), QString::fromLatin1(serial));
        KeyboardController *controller = session->controller();
        QCOMPARE(controller->openStoreFiles(config, QString::fromLatin1(kTkl), 87, false).error, QString());
        const QString expected = config + QStringLiteral("/KBM167JLBTRGB/") + folder;
        QCOMPARE(controller->storeFiles()->dataDir(), expected);
        QVERIFY(QFileInfo::exists(expected + QStringLiteral("/appProfile_Default.xml")));
        // Nothing outside the model's folder.
        QCOMPARE(QDir(config + QStringLiteral("/KBM167JLBTRGB")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{folder});
        QCOMPARE(QDir(config).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("KBM167JLBTRGB")});
        QVERIFY(!QFileInfo::exists(config + QStringLiteral("/../../../escape")));
        QVERIFY(!QFileInfo::exists(config + QStringLiteral("/../../escape")));
    }

    // A magnetic keyboard's trigger file, made at its open: every profile
    // of the Default file but the current one holds each key of the layout
    // at half the keyboard's travel (the current one gets what the keyboard
    // reports); a file that is there is kept.
    void triggerFileHoldsHalfTravelForTheOtherProfiles()
    {
        KeyboardSession *session = openedSession(kHe68, QByteArray(), -1, true);
        QVERIFY(session);
        QTRY_COMPARE_WITH_TIMEOUT(session->state()->travelRange().total, 400, TavrinTest::scaledMs(10000));
        KeyboardController *controller = session->controller();
        QCOMPARE(controller->openStoreFiles(m_dir->path(), QString::fromLatin1(kHe68), 68, false).error, QString());
        const QByteArray profiles = QFile::encodeName(controller->layerProfileFile(0));
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(profiles.constData(), "2", "Profile2", 0), 0);
        QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(profiles.constData(), "3", "Profile3", 0), 0);
        controller->selectProfile(2);
        controller->openTriggerFile();
        QVERIFY(controller->storedTriggerValues(2).empty());
        for (int profile : {1, 3}) {
            const std::list<axisTriggerDataStu> stored = controller->storedTriggerValues(profile);
            QCOMPARE(int(stored.size()), 68);
            for (const axisTriggerDataStu &r : stored) {
                QCOMPARE(r.pressTravel, 200);
                QCOMPARE(r.releaseTravel, 200);
            }
        }
        QVERIFY(controller->storedTriggerValues(4).empty());

        const QString path = controller->storeFiles()->path(KeyboardStoreFiles::AxisTrigger);
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray content = before.readAll();
        before.close();
        controller->selectProfile(1);
        controller->openTriggerFile();
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), content);
    }

private:
    // A keyboard of the model whose session is ready to open, with what the
    // open learns before it names the keyboard's files: its game-pad mode,
    // whether it is magnetic, and (magnetic ones) that it takes Snap Tap.
    KeyboardSession *openedSession(const QByteArray &model, const QByteArray &serial, int gamePadMode, bool magnetic)
    {
        const Keyboard k = sessiontest::addKeyboard(model, serial);
        KeyboardSession *session = m_sessions->arrive(k.record);
        if (!QTest::qWaitFor([&] { return session->isSettled() && session->canOpen(); }, TavrinTest::scaledMs(10000)))
            return nullptr;
        session->state()->setGamePadMode(gamePadMode);
        session->state()->setMagnetic(magnetic);
        session->state()->setSnapTapSupported(magnetic);
        return session;
    }

    std::shared_ptr<FakeClock> m_clock;
    std::unique_ptr<KeyboardSessions> m_sessions;
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestKeyboardControllerOpen)
#include "tst_keyboardcontrolleropen.moc"
