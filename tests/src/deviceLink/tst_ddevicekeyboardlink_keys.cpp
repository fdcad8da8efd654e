// Keys through the device link: key reports relayed back to the keyboard
// through the Win-lock filter, and the key functions the computer carries
// out for the keyboard (reply 0x20) against a recording desktop host.

#include "LinkTestSupport.h"

#include "DDataManager.h"
#include "drovikSdkHid.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace linktest;

namespace {

// Lays a boot keyboard report (modifier byte, reserved byte, six key codes) over the bytes from 6
// on, behind the six header bytes. For "0200040500000000", bytes 6 to 13 become 02 00 04 05 00 00
// 00 00. The rows pass eight-byte reports, which agrees with the 0x08 in byte 5.
QByteArray keyReport(const QByteArray &bootReport)
{
    QByteArray r = report({0x01, 0x04, 0, 0, 0, 0x08});
    r.replace(6, bootReport.size(), bootReport);
    return r.left(64);
}

// The layer goes into byte 8, the key into byte 9 and the state into byte 10. Together with 0x16
// and the zero before them they make five bytes, the 0x05 in byte 5.
QByteArray keyFunctionReport(int layer, int key, int state)
{
    return report({0x01, 0x20, 0, 0, 0, 0x05, 0x16, 0, layer, key, state});
}

// The order of the arguments is the order of the struct's fields, so a change there silently
// changes which lock a row turns on. "1" locks a combination and "0" lets it pass.
profileFunctionLocks locks(const char *altTab, const char *altF4, const char *shiftTab, const char *windowsKey)
{
    return {altTab, altF4, shiftTab, windowsKey};
}

} // namespace

// Lets QTest::addColumn() and QFETCH carry the locks as a test data column. It has to stand at
// global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(profileFunctionLocks)

class TestDDeviceKeyboardLinkKeys : public QObject
{
    Q_OBJECT

private:
    // Registered once for the whole run, while init() swaps the state inside it. Tests therefore
    // read m_backend->state afresh and must not keep a state from an earlier row.
    std::shared_ptr<FakeHidBackend> m_backend;
    QTemporaryDir m_dir;
    QString m_profile;
    QString m_program;
    QString m_document;

private slots:
    void initTestCase()
    {
        keepTestLog();
        m_backend = std::make_shared<FakeHidBackend>();
        drovik::registerHidBackend(m_backend);
        QVERIFY(m_dir.isValid());
        m_profile = m_dir.filePath(QStringLiteral("appProfile.xml"));
        m_program = m_dir.filePath(QStringLiteral("tool"));
        m_document = m_dir.filePath(QStringLiteral("notes.txt"));
        // Both files get the same contents. Only the execute permission set below tells the
        // program from the document, and the launch rows depend on that difference.
        for (const QString &path : {m_program, m_document}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
        }
        QVERIFY(QFile::setPermissions(m_program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    void cleanupTestCase() { drovik::unregisterHidBackend(m_backend.get()); }
    // Runs before each data row as well as each test, so the echoes compared in one row cannot
    // include those of the row before.
    void init() { m_backend->state = std::make_shared<FakeHidState>(); }

    void keyReportsAreRelayed_data()
    {
        QTest::addColumn<bool>("winLock");
        QTest::addColumn<profileFunctionLocks>("profileLocks");
        QTest::addColumn<QStringList>("reports"); // boot reports, hex
        QTest::addColumn<QStringList>("echoes");  // what goes back, hex

        // With no lock set, a report must pass unchanged whether or not the Win-lock filter is on.
        const profileFunctionLocks noLocks = locks("0", "0", "0", "0");
        QTest::newRow("keys follow the keyboard")
            << false << noLocks << QStringList{"0000040000000000", "0200040500000000", "0000000000000000"}
            << QStringList{"0000040000000000", "0200040500000000", "0000000000000000"};
        // Key 05 is released while 04 and 06 stay down: 06 moves from the third key place to the
        // second, and the echo must show the same shift.
        QTest::newRow("a release moves the later keys down")
            << false << noLocks << QStringList{"0000040506000000", "0000040600000000"}
            << QStringList{"0000040506000000", "0000040600000000"};
        // Only the modifier bit 0x08 (left Windows key) is cleared; key 04 still goes through. The
        // second report already equals the first echo and is expected again, so equal echoes are
        // not merged.
        QTest::newRow("locked Windows key held back")
            << true << locks("0", "0", "0", "1") << QStringList{"0800040000000000", "0000040000000000"}
            << QStringList{"0000040000000000", "0000040000000000"};
        // The filter is on, but the profile does not lock the Windows key. 0x80 is the right
        // Windows key, the other modifier bit for it.
        QTest::newRow("unlocked Windows key passes")
            << true << noLocks << QStringList{"8000040000000000"} << QStringList{"8000040000000000"};
        // Tab (2b) is taken out while Alt (04 in the modifier byte) stays, so the second echo
        // repeats the first instead of being left out.
        QTest::newRow("Alt+Tab held back")
            << true << locks("1", "0", "0", "0") << QStringList{"0400000000000000", "04002b0000000000"}
            << QStringList{"0400000000000000", "0400000000000000"};
        QTest::newRow("right Alt+F4 held back")
            << true << locks("0", "1", "0", "0") << QStringList{"40003d0000000000"} << QStringList{"4000000000000000"};
        // With Tab (2b) removed, the remaining key 04 moves up into the first key place: 2b 04
        // becomes 04 00.
        QTest::newRow("Shift+Tab held back, other keys pass")
            << true << locks("0", "0", "1", "0") << QStringList{"02002b0400000000"} << QStringList{"0200040000000000"};
        // Every lock is set in the profile, yet nothing is held back, because the keyboard has not
        // reported Win lock.
        QTest::newRow("filter off: Alt+Tab passes")
            << false << locks("1", "1", "1", "1") << QStringList{"04002b0000000000"} << QStringList{"04002b0000000000"};
    }

    void keyReportsAreRelayed()
    {
        QFETCH(bool, winLock);
        QFETCH(profileFunctionLocks, profileLocks);
        QFETCH(QStringList, reports);
        QFETCH(QStringList, echoes);

        auto store = std::make_shared<StoreState>();
        store->locks = profileLocks;
        DDeviceKeyboardLink link(nullptr, std::make_unique<FakeProfileStore>(store),
                                 std::make_unique<FakeKeyFunctionHost>(std::make_shared<HostState>()));
        link.setProfileXmlPath(m_profile);
        link.setHidStructInfo(1, deviceInfo("fake:kbd", "KBM044RGB"));
        // The filter needs both halves: the locks from the profile store and this status from the
        // keyboard. It has to arrive before the key reports to affect them.
        if (winLock)
            deliver(link, "status-win-lock");
        for (const QString &hex : reports)
            link.onHidDataArrived(keyReport(QByteArray::fromHex(hex.toLatin1())), 64, 0);

        // Polls until the whole list matches or time runs out, as the echoes may reach the backend
        // after onHidDataArrived() has returned. A missing, doubled or reordered echo fails the
        // row.
        QTRY_COMPARE(keyEchoes(*m_backend->state), echoes);
    }

    void keyFunctions_data()
    {
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("lookedUp"); // file asked for the binding, empty: none
        QTest::addColumn<QStringList>("hostCalls");
        QTest::addColumn<int>("profileSwitch"); // -1: none
        QTest::addColumn<bool>("startSucceeds");

        // None of the profile files is created in this test. The fake store only matches the
        // names, which the link must derive from appProfile.xml by adding _Default or _FN.
        const QString defaultLayer = m_dir.filePath(QStringLiteral("appProfile_Default.xml"));
        const QString fnLayer = m_dir.filePath(QStringLiteral("appProfile_FN.xml"));
        const QStringList none;
        // The expected lookup is empty: on state 0 the link must return before it even asks the
        // store for the binding.
        QTest::newRow("release does nothing") << 0x58 << 0 << 6 << QByteArray("hello") << QString() << none << -1 << true;
        QTest::newRow("text, default layer")
            << 0x58 << 1 << 6 << QByteArray("h\xc3\xa9llo w\xc3\xb6rld") << defaultLayer
            << QStringList{QStringLiteral("paste(h\u00e9llo w\u00f6rld)")} << -1 << true;
        QTest::newRow("empty text is still pasted")
            << 0x58 << 1 << 6 << QByteArray() << defaultLayer << QStringList{"paste()"} << -1 << true;
        // State 2 also carries the function out; of the states used here only 0 does nothing.
        QTest::newRow("text, FN layer") << 0x63 << 2 << 6 << QByteArray("x") << fnLayer << QStringList{"paste(x)"} << -1 << true;
        QTest::newRow("other layer: the profile file itself")
            << 0x01 << 1 << 6 << QByteArray("y") << m_profile << QStringList{"paste(y)"} << -1 << true;
        QTest::newRow("switch to profile 3") << 0x58 << 1 << 7 << QByteArray("3") << defaultLayer << none << 3 << true;
        // "3a" is expected to raise the switch signal with 0. That differs from -1, which stands
        // for no signal at all.
        QTest::newRow("profile that is not a number") << 0x58 << 1 << 7 << QByteArray("3a") << defaultLayer << none << 0 << true;
        QTest::newRow("disabled key") << 0x58 << 1 << 5 << QByteArray() << defaultLayer << none << -1 << true;
        QTest::newRow("shortcut is the keyboard's") << 0x58 << 1 << 9 << QByteArray("2") << defaultLayer << none << -1 << true;
        QTest::newRow("unbound key") << 0x58 << 1 << -1 << QByteArray("-1") << defaultLayer << none << -1 << true;
        QTest::newRow("web address")
            << 0x58 << 1 << 8 << QByteArray("https://example.org/a?b=c") << defaultLayer
            << QStringList{"open(https://example.org/a?b=c)"} << -1 << true;
        QTest::newRow("program started directly")
            << 0x58 << 1 << 8 << m_program.toUtf8() << defaultLayer
            << QStringList{QStringLiteral("start(%1)").arg(m_program)} << -1 << true;
        // The start is tried first and recorded even though it fails; only then does the same path
        // go to the desktop, as a file URL. Both calls must appear, in this order.
        QTest::newRow("program that cannot start goes to the desktop")
            << 0x58 << 1 << 8 << m_program.toUtf8() << defaultLayer
            << QStringList{QStringLiteral("start(%1)").arg(m_program),
                           QStringLiteral("open(%1)").arg(QUrl::fromLocalFile(m_program).toString())}
            << -1 << false;
        QTest::newRow("document opened by the desktop")
            << 0x58 << 1 << 8 << m_document.toUtf8() << defaultLayer
            << QStringList{QStringLiteral("open(%1)").arg(QUrl::fromLocalFile(m_document).toString())} << -1 << true;
        // A folder usually has execute permission too, so that permission alone must not make the
        // link start it as a program.
        QTest::newRow("folder opened by the desktop")
            << 0x58 << 1 << 8 << m_dir.path().toUtf8() << defaultLayer
            << QStringList{QStringLiteral("open(%1)").arg(QUrl::fromLocalFile(m_dir.path()).toString())} << -1 << true;
        // A value is one path: a program with arguments, as older versions
        // stored it, starts nothing, and nor does the program without them.
        QTest::newRow("program with arguments from an older profile")
            << 0x58 << 1 << 8 << (m_program + QStringLiteral(" --new \"two words\"")).toUtf8() << defaultLayer << none
            << -1 << true;
        QTest::newRow("quoted program with arguments from an older profile")
            << 0x58 << 1 << 8 << (QStringLiteral("\"%1\" -x").arg(m_program)).toUtf8() << defaultLayer << none << -1
            << true;
        // The path named here is the one keyFunctions() checks for afterwards, so the two must
        // stay the same.
        QTest::newRow("command line is not run")
            << 0x58 << 1 << 8 << QByteArray("/bin/echo x; touch /tmp/tavrin-launch-test") << defaultLayer << none << -1 << true;
        const QByteArray touch = QFile::encodeName(m_dir.filePath(QStringLiteral("ran")));
        QTest::newRow("shell line in quotes")
            << 0x58 << 1 << 8 << QByteArray("/bin/sh -c \"touch " + touch + "; id > " + touch + "\"") << defaultLayer
            << none << -1 << true;
        QTest::newRow("interpreter's inline program")
            << 0x58 << 1 << 8 << QByteArray("/usr/bin/perl -e \"open(F, '>" + touch + "'); system('id')\"")
            << defaultLayer << none << -1 << true;
        // The value is just the path of an executable, so it is started like any other program.
        // The row needs a /bin/sh on the machine that runs the test.
        QTest::newRow("a shell alone is started without arguments")
            << 0x58 << 1 << 8 << QByteArray("/bin/sh") << defaultLayer << QStringList{QStringLiteral("start(/bin/sh)")}
            << -1 << true;
        // The binding is still looked up, but a path that is not absolute reaches neither start
        // nor open.
        QTest::newRow("relative path") << 0x58 << 1 << 8 << QByteArray("bin/tool") << defaultLayer << none << -1 << true;
        QTest::newRow("Windows path") << 0x58 << 1 << 8 << QByteArray("C:/Program Files/x.exe") << defaultLayer << none << -1 << true;
    }

    void keyFunctions()
    {
        QFETCH(int, layer);
        QFETCH(int, state);
        QFETCH(int, type);
        QFETCH(QByteArray, value);
        QFETCH(QString, lookedUp);
        QFETCH(QStringList, hostCalls);
        QFETCH(int, profileSwitch);
        QFETCH(bool, startSucceeds);

        constexpr int kKey = 41;
        constexpr int kProfileIndex = 2;
        auto store = std::make_shared<StoreState>();
        auto host = std::make_shared<HostState>();
        host->startSucceeds = startSucceeds;
        // All three files hold the same binding under "file|2|41". The outcome is thus the same
        // whichever file is read, and only the recorded lookup shows which one the link chose.
        for (const QString &file : {m_profile, m_dir.filePath(QStringLiteral("appProfile_Default.xml")),
                                    m_dir.filePath(QStringLiteral("appProfile_FN.xml"))})
            store->bindings.insert(QStringLiteral("%1|%2|%3").arg(file).arg(kProfileIndex).arg(kKey),
                                   keyFunctionBinding{type, value});
        DDeviceKeyboardLink link(nullptr, std::make_unique<FakeProfileStore>(store),
                                 std::make_unique<FakeKeyFunctionHost>(host));
        link.setProfileXmlPath(m_profile.toLocal8Bit().constData());
        link.setCurrentProfileIndex(kProfileIndex);
        SignalLog switches(&link, {QStringLiteral("sigCustomEventChangProfile")});

        // The checks below do not wait, so the lookup, the host call and the signal must all
        // happen before this call returns.
        link.onHidDataArrived(keyFunctionReport(layer, kKey, state), 64, 0);

        const QStringList expectedLookups =
            lookedUp.isEmpty() ? QStringList()
                               : QStringList{QStringLiteral("keyBinding(%1,%2,%3)").arg(lookedUp).arg(kProfileIndex).arg(kKey)};
        // Compares the complete call list, so any further recorded access to the store, also
        // during the setup above, fails the row.
        QCOMPARE(store->calls, expectedLookups);
        QCOMPARE(host->calls, hostCalls);
        QCOMPARE(switches.events(), profileSwitch < 0 ? QStringList()
                                                      : QStringList{QStringLiteral("sigCustomEventChangProfile(%1)").arg(profileSwitch)});
        // The recording host is not expected to run anything, so a marker file would mean that a
        // command was run some other way. Both markers outlast a row: one left behind fails the
        // later rows too.
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/tavrin-launch-test")));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("ran"))));
    }

    void pastedTextIsNeverLogged()
    {
        auto store = std::make_shared<StoreState>();
        store->bindings.insert(QStringLiteral("%1|1|7").arg(m_profile), keyFunctionBinding{6, "hunter2-secret"});
        DDeviceKeyboardLink link(nullptr, std::make_unique<FakeProfileStore>(store),
                                 std::make_unique<FakeKeyFunctionHost>(std::make_shared<HostState>()));
        link.setProfileXmlPath(m_profile);

        QStringList logged;
        // A message handler is a plain function pointer, so the lambda cannot capture the list. It
        // reaches it through this static pointer, which is set before the handler is installed.
        static QStringList *sink = nullptr;
        sink = &logged;
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) { *sink << message; });
        link.onHidDataArrived(keyFunctionReport(0x01, 7, 1), 64, 0);
        // Restored before the checks, because a failing QVERIFY returns at once and would leave a
        // handler that writes to a list that no longer exists.
        qInstallMessageHandler(previous);

        // Without this the loop below would also pass if nothing had been captured.
        QVERIFY(!logged.isEmpty()); // the key report itself is logged
        for (const QString &line : qAsConst(logged))
            QVERIFY2(!line.contains(QLatin1String("hunter2")), qPrintable(line));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
TAVRIN_TEST_GUILESS_MAIN(TestDDeviceKeyboardLinkKeys)
#include "tst_ddevicekeyboardlink_keys.moc"
