// What the controller does for opening a keyboard and updating its
// firmware, against simulated keyboards and real store files: the request
// that restarts the keyboard into its boot loader (its bytes, and no
// request to a keyboard that has left), the files the open makes (an
// existing one is kept as it is), and the trigger values kept per profile
// (keys that did not answer keep theirs; nothing is written without
// answers, a file or a profile).

#include "../deviceLink/LinkTestSupport.h"
#include "FakeClock.h"
#include "SessionTestSupport.h"
#include "TestSupport.h"

#include "drovikSdkSim.h"
#include "drovikSdkXml.h"
#include "session/KeyboardSessions.h"
#include "session/KeyboardStoreFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace sim = drovik::sim;
using sessiontest::Keyboard;

namespace {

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

private:
    std::shared_ptr<FakeClock> m_clock;
    std::unique_ptr<KeyboardSessions> m_sessions;
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestKeyboardControllerOpen)
#include "tst_keyboardcontrolleropen.moc"
