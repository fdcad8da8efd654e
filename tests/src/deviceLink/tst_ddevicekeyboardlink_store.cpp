// The device link over the keyboard SDK's XML store: what the keyboard
// reports lands in the profile files, and key functions read their bindings
// from them, in the default layer, the FN layer and the profile itself.

#include "LinkTestSupport.h"

#include "drovikSdkHid.h"
#include "drovikSdkXml.h"

#include <QTemporaryDir>

using namespace linktest;

namespace {

// The state is fixed at 1, a press, since these tests are about which file the binding comes from.
QByteArray keyFunctionReport(int layer, int key)
{
    return report({0x01, 0x20, 0, 0, 0, 0x05, 0x16, 0, layer, key, 1});
}

// The SDK takes paths as char strings, so they are encoded the way Qt encodes file names. This
// matters here because the test folder has a non-ASCII letter in its name.
QByteArray utf8(const QString &path)
{
    return QFile::encodeName(path);
}

// A profile file with profile 1 in it.
void createProfileFile(const QString &path)
{
    // The file has to exist before the profile node can be added to it; both calls return 0 on
    // success. A failed QCOMPARE leaves only this helper, so initTestCase() carries on, with the
    // failure already recorded.
    QCOMPARE(CDrovikXML_CreateXMLFile(utf8(path).constData()), 0);
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(utf8(path).constData(), "1", "Profile1", 0), 0);
}

} // namespace

// The profile files are created once and shared by all tests, which run in the order of their
// declaration. What one test writes to profile 1 is still there for the next.
class TestDDeviceKeyboardLinkStore : public QObject
{
    Q_OBJECT

private:
    // No init() replaces the backend's state here, so echoes would add up across tests.
    // winLockFilterReadsTheProfileLocks() compares the full list and relies on no earlier test
    // relaying keys.
    std::shared_ptr<FakeHidBackend> m_backend = std::make_shared<FakeHidBackend>();
    QTemporaryDir m_dir;
    QString m_profile;
    QString m_defaultLayer;
    QString m_fnLayer;

    // Profile index 1 matches the one node that createProfileFile() makes. The caller keeps its
    // share of the host state and can read the recorded calls after the link has taken the host.
    std::unique_ptr<DDeviceKeyboardLink> newLink(const std::shared_ptr<HostState> &host)
    {
        // The SDK's store, a recording desktop.
        auto link = std::make_unique<DDeviceKeyboardLink>(nullptr, nullptr, std::make_unique<FakeKeyFunctionHost>(host));
        link->setProfileXmlPath(m_profile);
        link->setCurrentProfileIndex(1);
        return link;
    }

private slots:
    void initTestCase()
    {
        keepTestLog();
        drovik::registerHidBackend(m_backend);
        QVERIFY(m_dir.isValid());
        // A folder name with a space and a non-ASCII letter.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("K\u00e9yboard 1")));
        const QString folder = m_dir.filePath(QStringLiteral("K\u00e9yboard 1"));
        m_profile = folder + QStringLiteral("/appProfile.xml");
        m_defaultLayer = folder + QStringLiteral("/appProfile_Default.xml");
        m_fnLayer = folder + QStringLiteral("/appProfile_FN.xml");
        for (const QString &path : {m_profile, m_defaultLayer, m_fnLayer})
            createProfileFile(path);
        // Key 41 gets a different binding in each of the three files, so the result alone shows
        // which was read. The literal is split after \xa9 because the f that follows is a hex
        // digit and would otherwise become part of the escape.
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(utf8(m_defaultLayer).constData(), "1", "41", "A", "6", "1",
                                                           "1", "d\xc3\xa9""fault text"),
                 0);
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(utf8(m_fnLayer).constData(), "1", "41", "A", "7", "1", "1", "4"),
                 0);
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(utf8(m_profile).constData(), "1", "41", "A", "6", "1", "1",
                                                           "profile text"),
                 0);
    }

    void cleanupTestCase() { drovik::unregisterHidBackend(m_backend.get()); }

    void keyFunctionsReadTheirLayer_data()
    {
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("hostCalls");
        QTest::addColumn<QStringList>("switches");

        QTest::newRow("default layer") << 0x58 << 41 << QStringList{QStringLiteral("paste(d\u00e9fault text)")} << QStringList();
        QTest::newRow("FN layer") << 0x63 << 41 << QStringList() << QStringList{"sigCustomEventChangProfile(4)"};
        // 0x07 is neither the default layer (0x58) nor the FN layer (0x63), so the binding comes
        // from appProfile.xml.
        QTest::newRow("the profile itself") << 0x07 << 41 << QStringList{"paste(profile text)"} << QStringList();
        // Key 42 is bound in none of the files, so neither a host call nor a signal may follow.
        QTest::newRow("unbound key") << 0x58 << 42 << QStringList() << QStringList();
    }

    void keyFunctionsReadTheirLayer()
    {
        QFETCH(int, layer);
        QFETCH(int, key);
        QFETCH(QStringList, hostCalls);
        QFETCH(QStringList, switches);

        auto host = std::make_shared<HostState>();
        auto link = newLink(host);
        SignalLog log(link.get(), {QStringLiteral("sigCustomEventChangProfile")});
        link->onHidDataArrived(keyFunctionReport(layer, key), 64, 0);
        QCOMPARE(host->calls, hostCalls);
        QCOMPARE(log.events(), switches);
    }

    void reportedSettingsLandInTheProfile()
    {
        auto link = newLink(std::make_shared<HostState>());
        const QByteArray path = utf8(m_profile);

        deliver(*link, "keyboard-light");
        link->saveLightInfoToProfile(0);
        colorInfoData stored{};
        QVERIFY(CDrovikXML_SelectProfileColorDataInfo(path.constData(), "1", 0, 4, &stored));
        QCOMPARE(FakeProfileStore::text(stored), QStringLiteral("0 4 3 2 255 0 0 0 0 255 1 0 7 0"));
        QCOMPARE(CDrovikXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), "1", 0), 4);

        // A known effect is replaced, not added twice.
        QSignalSpy changed(link.get(), &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
        QByteArray brighter = fixtureReply(QStringLiteral("keyboard-light")).data;
        // Changes byte 7 in a copy of the same reply, so the effect stays 4 and only its
        // brightness differs. A 4 in the report is stored as 5.
        brighter[7] = 4;
        // No saveLightInfoToProfile() follows this time: the report itself must update the stored
        // effect, and announce it exactly once.
        link->onHidDataArrived(brighter, 64, 0);
        QCOMPARE(changed.count(), 1);
        QVERIFY(CDrovikXML_SelectProfileColorDataInfo(path.constData(), "1", 0, 4, &stored));
        QCOMPARE(stored.brightness, 5);

        // Only the light type in use is checked: it moves from 4, set by the reply above, to 10.
        deliver(*link, "custom-light-in-use");
        QCOMPARE(CDrovikXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), "1", 0), 10);

        deliver(*link, "sleep-times");
        // Starts from -1 so that a field the store leaves unfilled cannot pass for a stored value.
        profileSleepTimeInfo times{-1, -1};
        QCOMPARE(CDrovikXML_GetProFileIntoSleepTimeInfo(path.constData(), "1", &times), 0);
        QCOMPARE(times.lightSleepSeconds, 300);
        QCOMPARE(times.keyboardSleepMinutes, 30);
    }

    void winLockFilterReadsTheProfileLocks()
    {
        // The first and last "1" lock Alt+Tab and the Windows key. They are written before the
        // link learns that Win lock is on.
        QCOMPARE(CDrovikXML_AddProFileFunctionInfo(utf8(m_profile).constData(), "1", "1", "0", "0", "1"), 0);
        {
            auto link = newLink(std::make_shared<HostState>());
            link->setHidStructInfo(1, deviceInfo("fake:kbd", "KBM044RGB"));
            deliver(*link, "status-win-lock");
            // Windows key + A, then Alt + Tab: the Windows key and the Tab are held back.
            QByteArray keys = report({0x01, 0x04, 0, 0, 0, 0x08, 0x08, 0x00, 0x04});
            link->onHidDataArrived(keys, 64, 0);
            keys = report({0x01, 0x04, 0, 0, 0, 0x08, 0x04, 0x00, 0x2b});
            link->onHidDataArrived(keys, 64, 0);
            // The list stands in parentheses because the preprocessor would otherwise split the
            // macro's arguments at the comma inside the braces.
            QTRY_COMPARE(keyEchoes(*m_backend->state), (QStringList{"0000040000000000", "0400000000000000"}));
        }
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestDDeviceKeyboardLinkStore)
#include "tst_ddevicekeyboardlink_store.moc"
