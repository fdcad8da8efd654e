// What the pages ask of a magnetic keyboard through its session's
// controller, against simulated keyboards and real store files: what the
// keyboard holds afterwards, where the trigger values are kept (the default
// layer's current profile, whichever layer is open), and the refusals: no
// keyboard, a keyboard that has left, values no report can carry.

#include "../deviceLink/LinkTestSupport.h"
#include "FakeClock.h"
#include "SessionTestSupport.h"
#include "TestSupport.h"

#include "DDataManager.h"
#include "drovikSdkSim.h"
#include "session/KeyboardController.h"
#include "session/KeyboardSessions.h"

#include "drovikSdkXml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace sim = drovik::sim;
using sessiontest::Keyboard;
using Key = KeyboardController::Key;
using Applied = KeyboardController::Applied;
// The data table of badTriggerValuesRefused has a column of key lists, and Qt Test carries such a
// column in a QVariant, so the list type must be declared a metatype before that test uses it.
Q_DECLARE_METATYPE(QList<Key>)

namespace {

const QByteArray kHe68 = "KBM065HERGB"; // magnetic keys

// The store functions take plain char paths. The byte array returned is a temporary: its
// constData() holds until the end of the calling statement, so don't keep the pointer.
QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

// The trigger store's records of a profile as "row,column:mode/press/
// release/rapid press/rapid release", in the store's order.
QStringList storedTriggers(const QString &store, int profile)
{
    std::list<axisTriggerDataStu> records;
    // A failed read gives a list of one odd entry, not an empty list, so a check for "no records"
    // can't pass on a store that could not be read.
    if (!CDrovikXML_AxisTriggerData_SelectAllKeysDataInfo(local(store).constData(),
                                                          QByteArray::number(profile).constData(), &records))
        return {QStringLiteral("(unreadable)")};
    QStringList out;
    for (const axisTriggerDataStu &r : records)
        out << QStringLiteral("%1,%2:%3/%4/%5/%6/%7")
                   .arg(r.row)
                   .arg(r.column)
                   .arg(r.mode)
                   .arg(r.pressTravel)
                   .arg(r.releaseTravel)
                   .arg(r.rapidTriggerPress)
                   .arg(r.rapidTriggerRelease);
    return out;
}

// The keyboard keeps its triggers in one flat list, 22 places to a row: (1, 2) is at 1 * 22 + 2 =
// 24 and (2, 3) at 47. The text has the order of storedTriggers, without the position.
QString triggerOf(const sim::KeyboardState &state, int row, int column)
{
    const sim::KeyboardState::Trigger t = state.triggers.at(row * 22 + column);
    return QStringLiteral("%1/%2/%3/%4/%5").arg(t.mode).arg(t.press).arg(t.release).arg(t.rapidPress).arg(
        t.rapidRelease);
}

} // namespace

// Qt Test calls init() and cleanup() around every data row, so each row has its own clock,
// sessions, folder and store files, and what one row writes can't reach the next.
class TestKeyboardController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The session code under test has to work with a plain QCoreApplication; this fails as
        // soon as the test is run with a GUI application.
        QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication"));
        linktest::keepTestLog();
    }
    void init()
    {
        sim::removeAllKeyboards();
        m_clock = std::make_shared<FakeClock>();
        // The sessions take their time from the fake clock, which no test of this class moves on.
        // The simulated keyboards are added without a clock and so answer in real time, after 1
        // ms.
        m_sessions = std::make_unique<KeyboardSessions>(m_clock);
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Needs m_dir, and sets m_profileFile back to the default layer, which a row of the FN
        // layer test changes.
        makeStores();
    }
    void cleanup()
    {
        // The sessions go first, while their keyboards and store files still exist; the folder
        // goes last, when no controller refers to a file in it any more.
        m_sessions.reset();
        sim::removeAllKeyboards();
        m_dir.reset();
    }

    // Each setting reaches the keyboard: what it holds afterwards.
    void settingsReachTheKeyboard_data()
    {
        // The number picks the case in the switch of the test below, so a new row needs a case of
        // the same number.
        QTest::addColumn<int>("setting");
        QTest::newRow("trigger values") << 0;
        QTest::newRow("live travel, then none") << 1;
        QTest::newRow("anti-shake") << 2;
        QTest::newRow("switch types") << 3;
        QTest::newRow("dead zones, then cleared") << 4;
        QTest::newRow("stored trigger values sent again") << 5;
    }
    void settingsReachTheKeyboard()
    {
        QFETCH(int, setting);
        KeyboardSession *session = settledSession();
        QVERIFY(session);
        KeyboardController *keyboard = session->controller();
        // The helper hands back the session alone; its path finds the simulated keyboard behind
        // it, where the test can read what really arrived.
        const auto kb = sim::keyboard(session->path().toLatin1());
        // A copy, not a reference: it keeps the values from before the change, for the key that
        // must stay as it was and for the anti-shake value to start from.
        const sim::KeyboardState before = kb->state();
        QVERIFY(keyboard->hasKeyboard());
        // Keys of the layout: (1, 2) and (2, 3) hold keys on this model.
        QVERIFY(kb->keyPlaces().contains(1 * 22 + 2) && kb->keyPlaces().contains(2 * 22 + 3));
        switch (setting) {
        case 0: {
            // The last two numbers of a key are its row and column. Both keys get the same five
            // values: mode, press, release, rapid press, rapid release.
            QCOMPARE(keyboard->applyTriggerValues({{10, 1, 2}, {11, 2, 3}}, {1, 120, 110, 20, 25}), Applied::Done);
            // Done comes back before the keyboard is known to have the values, so the first look
            // at its state waits for them.
            QTRY_COMPARE(triggerOf(kb->state(), 1, 2), QStringLiteral("1/120/110/20/25"));
            QCOMPARE(triggerOf(kb->state(), 2, 3), QStringLiteral("1/120/110/20/25"));
            // The neighbour (1, 3) was not in the list and must still have its earlier values.
            QCOMPARE(triggerOf(kb->state(), 1, 3), triggerOf(before, 1, 3));
            break;
        }
        case 1: {
            // The live mask has a byte per column and in it a bit per row. Rows 1 and 3 of column
            // 2 make byte 2 equal to 2 + 8 = 10; row 2 of column 5 makes byte 5 equal to 4.
            QVERIFY(keyboard->watchKeyTravel({qMakePair(1, 2), qMakePair(3, 2), qMakePair(2, 5)}));
            QTRY_COMPARE(int(quint8(kb->state().liveMask.at(2))), (1 << 1) | (1 << 3));
            QCOMPARE(int(quint8(kb->state().liveMask.at(5))), 1 << 2);
            QVERIFY(keyboard->stopWatchingKeyTravel());
            QTRY_COMPARE(kb->state().liveMask, QByteArray(22, '\0'));
            break;
        }
        case 2:
            // Two more than the present value, so that the checks can't pass on a value that was
            // there already.
            QVERIFY(keyboard->setAntiShake(before.antiShake + 2));
            // The state holds what was sent at once; the keyboard tells nothing.
            QCOMPARE(keyboard->state()->antiShake(), before.antiShake + 2);
            QTRY_COMPARE(int(kb->state().antiShake), before.antiShake + 2);
            break;
        case 3: {
            // One entry for each place of the 6 by 22 grid. Index 24 is row 1, column 2; index 131
            // is row 5, column 21, the last place.
            QVector<int> types(132, 1);
            types[24] = 3;
            types[131] = 4;
            QVERIFY(keyboard->applySwitchTypes(types));
            // The wait is on the last place of the table; the places before it are then read once,
            // with no wait of their own.
            QTRY_COMPARE(int(kb->state().switchTypes.at(131)), 4);
            QCOMPARE(int(kb->state().switchTypes.at(24)), 3);
            // Index 23 lies right before a changed place, so a table shifted by one would show
            // here.
            QCOMPARE(int(kb->state().switchTypes.at(23)), 1);
            break;
        }
        case 4: {
            // The keyboard holds the pairs as two bytes per place, one after the other: the pair
            // at index 24 is in bytes 48 and 49, the one at 131 in bytes 262 and 263.
            QVector<QPair<int, int>> zones(132, qMakePair(0, 0));
            zones[24] = qMakePair(3, 4);
            zones[131] = qMakePair(5, 6);
            QVERIFY(keyboard->applyDeadZones(zones));
            QTRY_COMPARE(int(kb->state().deadZones.at(263)), 6);
            QCOMPARE(int(kb->state().deadZones.at(48)), 3);
            QCOMPARE(int(kb->state().deadZones.at(49)), 4);
            keyboard->clearDeadZones();
            QTRY_COMPARE(int(kb->state().deadZones.at(263)), 0);
            QCOMPARE(int(kb->state().deadZones.at(48)), 0);
            break;
        }
        case 5: {
            // A record is a key (its row and column second and third) followed by mode, press,
            // release, rapid press and rapid release. The two differ in every value, so swapped
            // keys would be noticed.
            QCOMPARE(CDrovikXML_AxisTriggerData_AddDataInfoItem(
                         local(m_triggerStore).constData(), {{10, 1, 2, 1, 90, 80, 10, 15}, {11, 2, 3, 0, 200, 190, 30, 35}},
                         "2"),
                     0);
            std::list<axisTriggerDataStu> sent;
            // Besides sending, the call fills the list with the records it sent, here both records
            // of profile 2.
            QVERIFY(keyboard->resendStoredTriggerValues(2, &sent));
            QCOMPARE(int(sent.size()), 2);
            QTRY_COMPARE(triggerOf(kb->state(), 2, 3), QStringLiteral("0/200/190/30/35"));
            QCOMPARE(triggerOf(kb->state(), 1, 2), QStringLiteral("1/90/80/10/15"));
            // A profile the store does not hold sends nothing.
            const int reports = kb->receivedReports().size();
            // makeStores() makes the nodes 1 to 10, so there is no profile 12 to read.
            QVERIFY(!keyboard->resendStoredTriggerValues(12, &sent));
            QCOMPARE(kb->receivedReports().size(), reports);
            break;
        }
        }
    }

    // Applied trigger values are kept under the default layer's current
    // profile, also while the FN layer (another current profile) is open;
    // other profiles and keys keep theirs.
    void triggerValuesKeptUnderTheDefaultLayersProfile_data()
    {
        QTest::addColumn<bool>("fnLayerOpen");
        QTest::newRow("default layer open") << false;
        QTest::newRow("FN layer open") << true;
    }
    void triggerValuesKeptUnderTheDefaultLayersProfile()
    {
        QFETCH(bool, fnLayerOpen);
        // Must come before settledSession(), which gives the controller the path that
        // m_profileFile holds at that moment.
        if (fnLayerOpen)
            m_profileFile = m_dir->filePath(QStringLiteral("appProfile_FN.xml"));
        // A record of another key in the same profile: it must still be there, unchanged, after
        // the new one is added.
        QCOMPARE(CDrovikXML_AxisTriggerData_AddDataInfoItem(local(m_triggerStore).constData(),
                                                            {{12, 0, 1, 0, 150, 150, 30, 30}}, "2"),
                 0);
        KeyboardSession *session = settledSession();
        QVERIFY(session);

        QCOMPARE(session->controller()->applyTriggerValues({{10, 1, 2}}, {1, 120, 110, 20, 25}), Applied::Done);
        // Both rows expect profile 2, the default layer's current one. With the FN layer open,
        // values filed under the open layer's current profile would land in 3, which has to stay
        // empty.
        QCOMPARE(storedTriggers(m_triggerStore, 2),
                 (QStringList{QStringLiteral("0,1:0/150/150/30/30"), QStringLiteral("1,2:1/120/110/20/25")}));
        QCOMPARE(storedTriggers(m_triggerStore, 3), QStringList{});
    }

    // Without a keyboard (a session whose link never opened, one whose
    // keyboard has left) nothing is sent and nothing stored.
    void refusedWithoutKeyboard_data()
    {
        QTest::addColumn<bool>("left");
        QTest::newRow("never opened") << false;
        QTest::newRow("keyboard left") << true;
    }
    void refusedWithoutKeyboard()
    {
        QFETCH(bool, left);
        KeyboardSession *session = nullptr;
        // Owns the session that is built by hand in the second row; in the first row the sessions
        // object hands one out, and the plain pointer above serves both.
        std::unique_ptr<KeyboardSession> unopened;
        std::shared_ptr<sim::SimulatedKeyboard> kb;
        if (left) {
            session = settledSession();
            QVERIFY(session);
            kb = sim::keyboard(session->path().toLatin1());
            // The session object and its controller outlive end(): the calls below go to the
            // controller of an ended session.
            session->end();
        } else {
            const Keyboard k = sessiontest::addKeyboard(kHe68);
            kb = k.keyboard;
            // Built straight from the record instead of through KeyboardSessions::arrive(), and
            // not opened afterwards.
            unopened = std::make_unique<KeyboardSession>(k.record, 0, m_clock);
            session = unopened.get();
        }
        KeyboardController *keyboard = session->controller();
        QVERIFY(!keyboard->hasKeyboard());
        // Counted after the session has ended, so that reports sent up to then don't disturb the
        // comparison at the end.
        const int reports = kb->receivedReports().size();
        const QStringList stored = storedTriggers(m_triggerStore, 2);

        // The key and values are ones a connected keyboard accepts, so the missing keyboard alone
        // is the reason. NotSent tells this apart from Refused, the answer to bad values.
        QCOMPARE(keyboard->applyTriggerValues({{10, 1, 2}}, {1, 120, 110, 20, 25}), Applied::NotSent);
        QVERIFY(!keyboard->watchKeyTravel({qMakePair(1, 2)}));
        QVERIFY(!keyboard->stopWatchingKeyTravel());
        QVERIFY(!keyboard->setCalibrationView(true));
        QVERIFY(!keyboard->watchCalibrationKey(1, 2));
        QVERIFY(!keyboard->queryKeyTriggerValues(1, 2));
        QVERIFY(!keyboard->restoreDefaultTriggerValues());
        QVERIFY(!keyboard->setAntiShake(3));
        QVERIFY(!keyboard->setReportRate(2));
        QVERIFY(!keyboard->querySnapTapSwitch());
        QVERIFY(!keyboard->setSnapTapSwitch(1));
        // Full tables of 132 entries, the size accepted with a keyboard, so that the size can't be
        // what is refused here and in the next call.
        QVERIFY(!keyboard->applySwitchTypes(QVector<int>(132, 1)));
        QVERIFY(!keyboard->applyDeadZones(QVector<QPair<int, int>>(132, qMakePair(1, 1))));
        QVERIFY(!keyboard->calibrateKey(1, 2));
        QVERIFY(!keyboard->runBoardCalibration(false, true));
        std::list<axisTriggerDataStu> sent;
        QVERIFY(!keyboard->resendStoredTriggerValues(2, &sent));
        // Gives no result to check; the report count below shows that it sent nothing.
        keyboard->clearDeadZones();

        QCOMPARE(kb->receivedReports().size(), reports);
        QCOMPARE(storedTriggers(m_triggerStore, 2), stored);
    }

    // Values a report cannot carry, keys off the grid or none: refused
    // before anything goes out or is stored.
    void badTriggerValuesRefused_data()
    {
        QTest::addColumn<QList<Key>>("keys");
        QTest::addColumn<QList<int>>("values"); // mode, press, release, rapid press, rapid release
        // A valid key for the rows with bad values, so that each of them has one reason to be
        // refused.
        const QList<Key> one{{10, 1, 2}};
        QTest::newRow("no keys") << QList<Key>{} << QList<int>{1, 120, 110, 20, 25};
        // Rows run from 0 to 5, so 6 is the first one off the grid. The valid key before it must
        // not be sent either: one bad key refuses the whole list.
        QTest::newRow("row off the grid") << QList<Key>{{10, 1, 2}, {11, 6, 0}} << QList<int>{1, 120, 110, 20, 25};
        // Columns run from 0 to 21, so 22 is the first one past the end.
        QTest::newRow("column off the grid") << QList<Key>{{11, 0, 22}} << QList<int>{1, 120, 110, 20, 25};
        QTest::newRow("negative row") << QList<Key>{{11, -1, 3}} << QList<int>{1, 120, 110, 20, 25};
        QTest::newRow("negative travel") << one << QList<int>{1, -5, 110, 20, 25};
        // 0x10000 is 65536, one more than two bytes can hold; the mode in the next row, 256, is
        // likewise one more than a byte can hold.
        QTest::newRow("travel past two bytes") << one << QList<int>{1, 120, 110, 20, 0x10000};
        QTest::newRow("mode past a byte") << one << QList<int>{256, 120, 110, 20, 25};
    }
    void badTriggerValuesRefused()
    {
        QFETCH(QList<Key>, keys);
        QFETCH(QList<int>, values);
        KeyboardSession *session = settledSession();
        QVERIFY(session);
        const auto kb = sim::keyboard(session->path().toLatin1());
        // (The settled session's link may go on asking the keyboard for its
        // status meanwhile: only trigger-value reports count here.)
        const auto triggerReports = [&kb] {
            // Kept in a local list so that both iterators below belong to the same object.
            const QList<QByteArray> all = kb->receivedReports();
            return std::count_if(all.cbegin(), all.cend(),
                                 [](const QByteArray &r) { return r.size() > 1 && quint8(r.at(1)) == 0x29; });
        };
        // Taken after the session has settled, so trigger-value reports sent while it did are
        // already in the count.
        const auto reports = triggerReports();
        const QStringList stored = storedTriggers(m_triggerStore, 2);

        QCOMPARE(session->controller()->applyTriggerValues(
                     keys, {values.at(0), values.at(1), values.at(2), values.at(3), values.at(4)}),
                 Applied::Refused);
        QCOMPARE(triggerReports(), reports);
        QCOMPARE(storedTriggers(m_triggerStore, 2), stored);
    }

    // The open layer's profiles as the controller changes them; they need
    // the store, not the keyboard (a session whose link never opened).
    void profilesOfTheOpenLayer()
    {
        const Keyboard k = sessiontest::addKeyboard(kHe68);
        // A local session, unknown to m_sessions: it is gone when the test returns, before
        // cleanup() removes the keyboard.
        KeyboardSession session(k.record, 0, m_clock);
        // settledSession() does this for the other tests; a session made by hand has to be given
        // its files here.
        useStores(&session);
        KeyboardController *keyboard = session.controller();
        using Change = KeyboardController::ProfileChange;
        const QByteArray file = local(m_dir->filePath(QStringLiteral("appProfile_Default.xml")));
        // Gives profile 3 a stored trigger value, so that deleting the profile with its values
        // further down has something to remove.
        QCOMPARE(CDrovikXML_AxisTriggerData_AddDataInfoItem(local(m_triggerStore).constData(),
                                                            {{12, 0, 1, 0, 150, 150, 30, 30}}, "3"),
                 0);

        QCOMPARE(keyboard->createProfile(3, QStringLiteral("Again")), Change::Exists);
        // The name has a letter outside ASCII to show that it survives the way into the file and
        // back, where it is read as UTF-8.
        QCOMPARE(keyboard->createProfile(4, QStringLiteral("Vier \u00e4")), Change::Done);
        profileNodeInfoStu node;
        QVERIFY(CDrovikXML_SelectProfileNodeInfo(file.constData(), "4", &node));
        QCOMPARE(QString::fromStdString(node.name), QStringLiteral("Vier \u00e4"));
        QVERIFY(CDrovikXML_SelectProfileNodeInfo(file.constData(), "3", &node));
        // Still the name makeStores() gave it: the refused creation above did not overwrite the
        // profile.
        QCOMPARE(QString::fromStdString(node.name), QStringLiteral("P"));

        QCOMPARE(keyboard->renameProfile(4, QStringLiteral("Four")), Change::Done);
        QVERIFY(CDrovikXML_SelectProfileNodeInfo(file.constData(), "4", &node));
        QCOMPARE(QString::fromStdString(node.name), QStringLiteral("Four"));
        QCOMPARE(keyboard->renameProfile(9, QStringLiteral("Nine")), Change::Missing);
        // Renaming a profile that isn't there must not create it.
        QVERIFY(!CDrovikXML_IsExistenceSelectProfileNode(file.constData(), "9"));

        // A profile deleted without its trigger values keeps them stored;
        // with them, they go.
        QCOMPARE(keyboard->deleteProfile(4, false), Change::Done);
        QVERIFY(!CDrovikXML_IsExistenceSelectProfileNode(file.constData(), "4"));
        QCOMPARE(keyboard->deleteProfile(3, true), Change::Done);
        // An empty list, not "(unreadable)": the values are gone, but the store can still be read
        // for this profile.
        QCOMPARE(storedTriggers(m_triggerStore, 3), QStringList{});
        // Deleting a profile that is already gone answers Failed, whereas renaming a missing one
        // answers Missing.
        QCOMPARE(keyboard->deleteProfile(3, true), Change::Failed);

        QVERIFY(keyboard->setCurrentProfile(1));
        // Read from the file itself, where makeStores() had put 2, so the change was written and
        // not just remembered.
        QCOMPARE(CDrovikXML_GetCreateXMLFileProfileIndex(file.constData()), 1);
        QVERIFY(keyboard->hasProfile(2));
        QVERIFY(keyboard->profileInfo(2, &node));
        QCOMPARE(QByteArray::fromStdString(node.index), QByteArray("2"));
        // Profile 4 was deleted above; for the same reason its export is refused below.
        QVERIFY(!keyboard->profileInfo(4, &node));

        // An export writes the profile's file; whether the FN layer's
        // current profile (3) binds keys the file does not carry.
        const QString exported = m_dir->filePath(QStringLiteral("out/P2.xml"));
        QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("out"))));
        QVERIFY(keyboard->exportProfile(2, exported));
        QVERIFY(QFileInfo::exists(exported));
        QVERIFY(!keyboard->exportProfile(4, m_dir->filePath(QStringLiteral("out/P4.xml"))));
        QVERIFY(!keyboard->fnLayerBindsKeys());
        const QByteArray fn = local(m_dir->filePath(QStringLiteral("appProfile_FN.xml")));
        // Binds a key in the FN layer's profile 2, which is not its current one, so the answer
        // stays false; the same binding in profile 3 then turns it to true.
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(fn.constData(), "2", "7", "key", "0", "1", "3", "0"), 0);
        QVERIFY(!keyboard->fnLayerBindsKeys());
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(fn.constData(), "3", "7", "key", "0", "1", "3", "0"), 0);
        QVERIFY(keyboard->fnLayerBindsKeys());

        // A new profile past the trigger store's first nodes gets a node of
        // its own with the defaults for its keys.
        keyboard->writeDefaultTriggerValues(12, {{10, 1, 2}, {11, 2, 3}}, 200);
        // The given 200 becomes both press and release travel; the mode is 0 and the two rapid
        // values are 1.
        QCOMPARE(storedTriggers(m_triggerStore, 12),
                 (QStringList{QStringLiteral("1,2:0/200/200/1/1"), QStringLiteral("2,3:0/200/200/1/1")}));
        // The same call for a profile whose node exists already but has held no records so far in
        // this test.
        keyboard->writeDefaultTriggerValues(2, {{10, 1, 2}}, 100);
        QCOMPARE(storedTriggers(m_triggerStore, 2), QStringList{QStringLiteral("1,2:0/100/100/1/1")});
    }

private:
    // The keyboard's folder: its default layer's current profile is 2, its
    // FN layer's 3; the trigger store has nodes 1 to 10, all empty.
    void makeStores()
    {
        const QString defaultLayer = m_dir->filePath(QStringLiteral("appProfile_Default.xml"));
        const QString fnLayer = m_dir->filePath(QStringLiteral("appProfile_FN.xml"));
        for (const QString &file : {defaultLayer, fnLayer}) {
            // These store functions return 0 on success, unlike the select functions, whose result
            // the tests take as true or false.
            QCOMPARE(CDrovikXML_CreateXMLFile(local(file).constData()), 0);
            for (const char *index : {"1", "2", "3"})
                QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(local(file).constData(), index, "P", 0), 0);
        }
        // The two layers get different current profiles on purpose: with the same number, a test
        // could not tell which layer's profile was used.
        QCOMPARE(CDrovikXML_ModifyXMLFileProfileIndex(local(defaultLayer).constData(), 2), 0);
        QCOMPARE(CDrovikXML_ModifyXMLFileProfileIndex(local(fnLayer).constData(), 3), 0);
        m_triggerStore = m_dir->filePath(QStringLiteral("MagneticAxisTriggerData.xml"));
        QCOMPARE(CDrovikXML_CreateXMLFile(local(m_triggerStore).constData()), 0);
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(CDrovikXML_AxisTriggerData_CreateXmlParentNode(local(m_triggerStore).constData(),
                                                                    QByteArray::number(i).constData(),
                                                                    QByteArray("TriggerData" + QByteArray::number(i))),
                     0);
        // The default layer is the open one unless a test sets another file before it makes its
        // session.
        m_profileFile = defaultLayer;
    }

    // A settled keyboard whose open layer's profile file and trigger store
    // are the ones made above.
    KeyboardSession *settledSession()
    {
        // The namespace must be written out: without it the name would mean this member function
        // itself.
        KeyboardSession *session = sessiontest::settledSession(m_sessions.get(), kHe68);
        // A keyboard that did not settle is passed on as null, so callers check the result before
        // they use it.
        if (session)
            useStores(session);
        return session;
    }
    void useStores(KeyboardSession *session)
    {
        KeyboardStoreFiles *files = session->controller()->storeFiles();
        // The profile file follows the layer that is open, while the trigger store is the same one
        // for both layers.
        files->setPath(KeyboardStoreFiles::Profile, m_profileFile);
        files->setPath(KeyboardStoreFiles::AxisTrigger, m_triggerStore);
    }

    std::shared_ptr<FakeClock> m_clock;
    std::unique_ptr<KeyboardSessions> m_sessions;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Both paths lie inside m_dir and are set anew by makeStores(), so they are of use between
    // init() and cleanup().
    QString m_triggerStore;
    QString m_profileFile;
};


// Starts the tests with a QCoreApplication, which is what initTestCase() checks for.
QTEST_GUILESS_MAIN(TestKeyboardController)
#include "tst_keyboardcontroller.moc"
