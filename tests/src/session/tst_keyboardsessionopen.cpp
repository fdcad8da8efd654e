// The keyboard's side of opening it and the read of its keys' trigger
// values, on a keyboard's session without any page or widget, over
// simulated keyboards: the reports of the open in their order (read from the
// simulated keyboard's trace), the steps the session reports, the waits that
// run out (on a fake clock: one millisecond before the limit the session
// still waits, at the limit it goes on), the keyboard leaving mid-open and
// mid-read, and the values read back against what the keyboard holds.

#include "../deviceLink/LinkTestSupport.h"
#include "FakeClock.h"
#include "SessionTestSupport.h"
#include "TestSupport.h"

#include "drovikSdkSim.h"
#include "drovikSdkXml.h"
#include "hidInterface/MainHidInterFace.h"
#include "protocol/hallEffectReports.h"
#include "session/KeyboardState.h"
#include "session/KeyboardSessions.h"
#include "deviceLink/DDeviceKeyboardLink.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace sim = drovik::sim;
using sessiontest::Keyboard;

namespace {

const QByteArray kHe68 = "KBM065HERGB"; // magnetic keys (device type 4)
const QByteArray kTkl = "KBM167JLBTRGB"; // plain keys (device type 2)
const QByteArray kSleeper = "KBM238JLBTRGB"; // plain keys, tells its sleep times (device type 3)

// The reports of the open in the trace from `from` (bytes) on: "ask r c"
// for a key's trigger query, "answer" for its answer, "91" switch types,
// "92" dead zones, "sleep times" (0x13 sub-command 2).
QStringList openReports(const QString &tracePath, qint64 from)
{
    QFile trace(tracePath);
    if (!trace.open(QIODevice::ReadOnly) || !trace.seek(from))
        return {QStringLiteral("no trace")};
    QStringList steps;
    for (const QByteArray &line : trace.readAll().split('\n')) {
        const QList<QByteArray> b = line.split(' ');
        if (b.size() < 10)
            continue;
        if (b[0] == "out" && b[2] == "29" && b[7] == "05")
            steps << QStringLiteral("ask %1 %2").arg(b[8].toInt(nullptr, 16)).arg(b[9].toInt(nullptr, 16));
        else if (b[0] == "in" && b[2] == "21" && b[7] == "05")
            steps << QStringLiteral("answer");
        else if (b[0] == "out" && (b[2] == "91" || b[2] == "92") && b[3] == "00")
            steps << QString::fromLatin1(b[2]);
        else if (b[0] == "out" && b[2] == "13" && b[3] == "02")
            steps << QStringLiteral("sleep times");
    }
    return steps;
}

// The reports the program tried to send while it was installed and could
// not (every failed write is logged with "Failed"; a read from a keyboard
// that has gone is not counted).
class FailedWrites
{
public:
    FailedWrites()
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(&FailedWrites::handle);
    }
    ~FailedWrites() { qInstallMessageHandler(s_previous); }
    QStringList lines() const { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.contains(QLatin1String("Failed")) && !message.contains(QLatin1String("[Read]")))
            s_lines << message;
        s_previous(type, context, message);
    }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

int oneKeyQueries(const sim::SimulatedKeyboard &keyboard)
{
    int asked = 0;
    for (const QByteArray &r : keyboard.receivedReports())
        asked += quint8(r.at(1)) == 0x29 && r.at(6) == 5 ? 1 : 0;
    return asked;
}

} // namespace

class TestKeyboardSessionOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication"));
        linktest::keepTestLog();
        qRegisterMetaType<KeyTriggerValues>();
    }
    void init()
    {
        sim::removeAllKeyboards();
        m_clock = std::make_shared<FakeClock>();
        m_sessions = std::make_unique<KeyboardSessions>(m_clock);
        m_context = std::make_unique<QObject>();
    }
    void cleanup()
    {
        m_context.reset();
        m_steps.clear();
        m_read.clear();
        m_sessions.reset();
        sim::removeAllKeyboards();
    }

    // The reports of an open in their order: a magnetic keyboard's keys one
    // at a time in the layout's order, each asked after the answer to the
    // one before, then its switch types, then its dead zones; a plain
    // keyboard none of them, one that tells its sleep times is asked for
    // them. The steps the session reports follow the same order.
    void openReportsInOrder_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QStringList>("tables"); // reports after the keys
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("Hall-effect") << kHe68 << QStringList{"91", "92"}
                                     << QStringList{"lightModes",      "keysRead",      "status",
                                                    "switchTypes:132", "deadZones:132", "opened"};
        QTest::newRow("plain") << kTkl << QStringList{} << QStringList{"lightModes", "keysNotRead", "opened"};
        QTest::newRow("plain, tells its sleep times")
            << kSleeper << QStringList{"sleep times"} << QStringList{"lightModes", "keysNotRead", "opened"};
    }
    void openReportsInOrder()
    {
        QFETCH(QByteArray, model);
        QFETCH(QStringList, tables);
        QFETCH(QStringList, steps);
        QTemporaryDir traceDir;
        const QString tracePath = traceDir.filePath(QStringLiteral("trace.txt"));
        KeyboardSession *session = settledSession(model, tracePath);
        QVERIFY(session);
        const qint64 before = QFileInfo(tracePath).size();
        recordSteps(session);

        session->open();
        QTRY_VERIFY_WITH_TIMEOUT(!session->isOpening(), TavrinTest::scaledMs(30000));
        QCOMPARE(m_steps, steps);

        QStringList expected;
        const QVector<int> codes = session->keyCodes();
        for (int place = 0; session->isMagnetic() && place < codes.size(); ++place) {
            if (codes.at(place) != 0)
                expected << QStringLiteral("ask %1 %2").arg(place / 22).arg(place % 22) << QStringLiteral("answer");
        }
        QCOMPARE(expected.size(), model == kHe68 ? 2 * 68 : 0);
        expected << tables;
        // The open can end before the transport thread has written its last
        // report (the sleep-time query waits for no answer).
        QTRY_COMPARE_WITH_TIMEOUT(openReports(tracePath, before), expected, TavrinTest::scaledMs(10000));
        if (model == kHe68) {
            QCOMPARE(m_read.size(), 1);
            QVERIFY(m_read.first().complete);
            QCOMPARE(m_read.first().answers.size(), 68);
        }
        // Nothing of the open waits any more.
        QCOMPARE(m_clock->pendingTimers(), 0);
    }

    // A keyboard that never sends its light-mode lists: the open waits for
    // them until its limit, not a millisecond less, and goes on then.
    void lightModeListsThatNeverCome()
    {
        const Keyboard k = addKeyboard(kTkl);
        k.keyboard->injectFault(sim::Fault::drop(0x02).always());
        KeyboardSession *session = m_sessions->arrive(k.record);
        QTRY_VERIFY(session->canOpen());
        m_clock->advance(KeyboardSession::kLinkReadyWaitMs);
        QVERIFY(!session->link()->isLightModeListsReady());
        recordSteps(session);

        session->open();
        m_clock->advance(KeyboardSession::kLightModeWaitMs - 1);
        QCoreApplication::processEvents();
        QVERIFY(session->isOpening());
        QCOMPARE(m_steps, QStringList{});
        m_clock->advance(1);
        QCOMPARE(m_steps, (QStringList{"lightModes", "keysNotRead", "opened"}));
    }

    // A key whose trigger query is never answered: the next key is asked
    // when its limit has passed, not a millisecond before; after the last
    // key the read waits the same limit for the answers still out. The keys
    // before the silent one keep what they answered; from the silent one on
    // no answer can be told to be its key's (an answer does not name its
    // key), so those keys count as not answered. The open goes on.
    void keyThatNeverAnswers_data()
    {
        QTest::addColumn<int>("answering"); // keys that answer before the silent one
        QTest::newRow("a key in the middle") << 4;
        QTest::newRow("the last key") << 67;
    }
    void keyThatNeverAnswers()
    {
        QFETCH(int, answering);
        KeyboardSession *session = settledSession(kHe68);
        QVERIFY(session);
        const auto kb = sim::keyboard(session->path().toLatin1());
        kb->injectFault(sim::Fault::drop(0x21).times(1).after(answering).withSubCode(5));
        recordSteps(session);

        session->open();
        QTRY_COMPARE_WITH_TIMEOUT(session->keyTriggersAsked(), answering + 1, TavrinTest::scaledMs(30000));
        QTRY_COMPARE(oneKeyQueries(*kb), answering + 1);
        m_clock->advance(KeyboardSession::kOneKeyWaitMs - 1);
        QCoreApplication::processEvents();
        QVERIFY(session->isReadingKeyTriggers());
        QCOMPARE(session->keyTriggersAsked(), answering + 1);
        QVERIFY(m_read.isEmpty());
        m_clock->advance(1);
        if (answering + 1 < 68) {
            QCOMPARE(session->keyTriggersAsked(), answering + 2);
            QTRY_COMPARE_WITH_TIMEOUT(oneKeyQueries(*kb), 68, TavrinTest::scaledMs(30000));
            // The last answer never comes: the read waits its limit for it.
            QTRY_VERIFY(m_clock->pendingTimers() > 0);
            m_clock->advance(KeyboardSession::kOneKeyWaitMs - 1);
            QCoreApplication::processEvents();
            QVERIFY(session->isReadingKeyTriggers());
            m_clock->advance(1);
        }
        QVERIFY(!session->isReadingKeyTriggers());
        QCOMPARE(m_read.size(), 1);
        QVERIFY(!m_read.first().complete);
        QVERIFY(!m_read.first().deviceGone);
        QCOMPARE(m_read.first().asked, 68);
        QCOMPARE(m_read.first().answers.size(), answering);
        const sim::KeyboardState state = kb->state();
        const QVector<int> codes = session->keyCodes();
        for (const oneKeyAxisDataStu &answer : m_read.first().answers) {
            const int place = answer.row * 22 + answer.column;
            QCOMPARE(answer.keyCode, codes.at(place));
            QCOMPARE(answer.press, state.triggers.at(place).press);
        }
        QCOMPARE(oneKeyQueries(*kb), 68);
        QTRY_VERIFY_WITH_TIMEOUT(!session->isOpening(), TavrinTest::scaledMs(30000));
        QCOMPARE(m_steps.last(), QStringLiteral("opened"));
    }

    // One key answers only when its limit has passed (a busy computer):
    // the next key has been asked by then, and the answers still come in
    // the order the keys were asked. Every key keeps the values it answered,
    // the late one included; only the last key's answer has no later key to
    // wait for, and past the read's last limit it counts as not given.
    void lateAnswerKeepsTheRead_data()
    {
        QTest::addColumn<int>("before"); // keys that answer in time before the late one
        QTest::newRow("the first key") << 0;
        QTest::newRow("a key in the middle") << 30;
        QTest::newRow("the last key") << 67;
    }
    void lateAnswerKeepsTheRead()
    {
        QFETCH(int, before);
        // The keyboard's time is the session's: its late answer comes at
        // the moment the session stops waiting for it.
        const Keyboard k = sessiontest::addKeyboard(kHe68, QByteArray(), QString(), m_clock);
        KeyboardSession *session = m_sessions->arrive(k.record);
        QTRY_VERIFY_WITH_TIMEOUT(session->canOpen(), TavrinTest::scaledMs(10000));
        // Keys with values of their own, on both sides of the late one.
        const QVector<int> codes = session->keyCodes();
        QList<int> places;
        for (int place = 0; place < codes.size(); ++place) {
            if (codes.at(place) != 0)
                places << place;
        }
        QCOMPARE(places.size(), 68);
        int value = 40;
        for (int i : {before - 1, before, before + 1, 67}) {
            if (i < 0 || i >= places.size())
                continue;
            const int place = places.at(i);
            QVERIFY(session->transport()->hidApi_Write(
                        hidReport::magneticApply(1, hidReport::keyMask({{place / 22, place % 22}}), value, value + 1,
                                                 3, 4)
                            .data())
                    >= 0);
            value += 20;
        }
        QTRY_COMPARE(k.keyboard->state().triggers.at(places.at(67)).press, value - 20);
        k.keyboard->injectFault(
            sim::Fault::delay(0x21, KeyboardSession::kOneKeyWaitMs).withSubCode(5).times(1).after(before));

        session->readKeyTriggers([this](const KeyTriggerValues &values) { m_read << values; });
        QTRY_COMPARE_WITH_TIMEOUT(oneKeyQueries(*k.keyboard), before + 1, TavrinTest::scaledMs(30000));
        QCOMPARE(session->keyTriggersAsked(), before + 1);
        m_clock->advance(KeyboardSession::kOneKeyWaitMs);
        if (before < 67) {
            QTRY_COMPARE_WITH_TIMEOUT(m_read.size(), 1, TavrinTest::scaledMs(30000));
        } else {
            QCoreApplication::processEvents();
            QCOMPARE(m_read.size(), 1);
        }
        const KeyTriggerValues values = m_read.first();
        QCOMPARE(values.complete, before < 67);
        QCOMPARE(values.answers.size(), before < 67 ? 68 : 67);
        const sim::KeyboardState state = k.keyboard->state();
        for (int i = 0; i < values.answers.size(); ++i) {
            const oneKeyAxisDataStu &answer = values.answers.at(i);
            const int place = places.at(i);
            QCOMPARE(answer.row * 22 + answer.column, place);
            QCOMPARE(answer.keyCode, codes.at(place));
            QCOMPARE(answer.mode, int(state.triggers.at(place).mode));
            QCOMPARE(answer.press, state.triggers.at(place).press);
            QCOMPARE(answer.release, state.triggers.at(place).release);
            QCOMPARE(answer.rapidPress, state.triggers.at(place).rapidPress);
            QCOMPARE(answer.rapidRelease, state.triggers.at(place).rapidRelease);
        }
        if (before < 67)
            QCOMPARE(values.answers.at(before).press, before == 0 ? 40 : 60);
        QCOMPARE(oneKeyQueries(*k.keyboard), 68);
    }

    // The keyboard leaves while it is being opened, at each wait of the
    // open, pulled out or removed as the system reports it: the open ends
    // as not opened, once; nothing of it waits or sends any more.
    void keyboardLeavingMidOpen_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("stage"); // 0 light-mode lists, 1 a key's trigger values, 2 switch types
        QTest::addColumn<bool>("removed");
        for (const bool removed : {false, true}) {
            const char *how = removed ? "removed" : "pulled out";
            QTest::newRow(qPrintable(QStringLiteral("light-mode lists, %1").arg(QLatin1String(how))))
                << kTkl << 0 << removed;
            QTest::newRow(qPrintable(QStringLiteral("trigger values, %1").arg(QLatin1String(how))))
                << kHe68 << 1 << removed;
            QTest::newRow(qPrintable(QStringLiteral("switch types, %1").arg(QLatin1String(how))))
                << kHe68 << 2 << removed;
        }
    }
    void keyboardLeavingMidOpen()
    {
        QFETCH(QByteArray, model);
        QFETCH(int, stage);
        QFETCH(bool, removed);
        const Keyboard k = addKeyboard(model);
        if (stage == 0)
            k.keyboard->injectFault(sim::Fault::drop(0x02).always());
        else if (stage == 1)
            k.keyboard->injectFault(sim::Fault::drop(0x21).always().after(10).withSubCode(5));
        else
            k.keyboard->injectFault(sim::Fault::drop(0x25).always());
        QPointer<KeyboardSession> session = m_sessions->arrive(k.record);
        QTRY_VERIFY(session->canOpen());
        if (stage == 0)
            m_clock->advance(KeyboardSession::kLinkReadyWaitMs);
        QTRY_VERIFY(session->isSettled());
        recordSteps(session);

        session->open();
        if (stage == 1) {
            QTRY_COMPARE_WITH_TIMEOUT(session->keyTriggersAsked(), 11, TavrinTest::scaledMs(30000));
        } else if (stage == 2) {
            QTRY_VERIFY_WITH_TIMEOUT(m_steps.contains(QStringLiteral("status")), TavrinTest::scaledMs(30000));
        }
        QVERIFY(session->isOpening());

        const FailedWrites failedWrites;
        if (removed) {
            QVERIFY(m_sessions->remove(session->path()));
        } else {
            k.keyboard->unplug();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!m_steps.isEmpty() && m_steps.last() == QLatin1String("notOpened"),
                                 TavrinTest::scaledMs(10000));
        QCOMPARE(m_steps.count(QStringLiteral("notOpened")), 1);
        QVERIFY(!m_steps.contains(QStringLiteral("opened")));
        if (stage == 1) {
            // The keys asked so far tell nothing: the read ended as the
            // keyboard left, and its values are not reported.
            QVERIFY(m_read.isEmpty());
            QCOMPARE(oneKeyQueries(*k.keyboard), 11);
        }
        if (session) {
            QVERIFY(!session->isOpening());
            QVERIFY(!session->isReadingKeyTriggers());
        }
        // Nothing waits any more, and the time passing sends nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_clock->pendingTimers(), 0);
        const int sent = k.keyboard->receivedReports().size();
        const QStringList steps = m_steps;
        m_clock->advance(KeyboardSession::kLightModeWaitMs + 68 * KeyboardSession::kOneKeyWaitMs
                         + 3 * KeyboardSession::kTableWaitMs);
        QCoreApplication::processEvents();
        QCOMPARE(k.keyboard->receivedReports().size(), sent);
        QCOMPARE(m_steps, steps);
        // Nor did the session try to send anything once it had left.
        QCOMPARE(failedWrites.lines(), QStringList());
        if (removed)
            QTRY_VERIFY(!session);
    }

    // The keyboard leaves during a read of its keys outside an open (as
    // after a profile reset): the read ends as "device gone", once.
    void keyboardLeavingMidRead()
    {
        KeyboardSession *session = settledSession(kHe68);
        QVERIFY(session);
        const auto kb = sim::keyboard(session->path().toLatin1());
        kb->injectFault(sim::Fault::drop(0x21).always().after(5).withSubCode(5));
        session->readKeyTriggers([this](const KeyTriggerValues &values) { m_read << values; });
        QTRY_COMPARE_WITH_TIMEOUT(session->keyTriggersAsked(), 6, TavrinTest::scaledMs(30000));
        const FailedWrites failedWrites;
        kb->unplug();
        QTRY_COMPARE_WITH_TIMEOUT(m_read.size(), 1, TavrinTest::scaledMs(10000));
        QVERIFY(m_read.first().deviceGone);
        QVERIFY(!m_read.first().complete);
        QVERIFY(m_read.first().answers.isEmpty());
        QVERIFY(!session->isReadingKeyTriggers());
        QCOMPARE(m_clock->pendingTimers(), 0);
        QCOMPARE(oneKeyQueries(*kb), 6);
        QCOMPARE(failedWrites.lines(), QStringList());
    }

    // The values read back are what the keyboard holds, key by key, for
    // the keys of the model's layout.
    void triggerValuesReadBackEqualTheKeyboards()
    {
        KeyboardSession *session = settledSession(kHe68);
        QVERIFY(session);
        const auto kb = sim::keyboard(session->path().toLatin1());
        // The keys of the model's layout; two of them get values of their own.
        QList<int> keyPlaces;
        const QVector<int> codes = session->keyCodes();
        for (int place = 0; place < codes.size(); ++place) {
            if (codes.at(place) != 0)
                keyPlaces << place;
        }
        QCOMPARE(keyPlaces.size(), 68);
        const int first = keyPlaces.at(3);
        const int second = keyPlaces.at(40);
        QVERIFY(
            session->transport()->hidApi_Write(
                hidReport::magneticApply(1, hidReport::keyMask({{first / 22, first % 22}}), 280, 120, 12, 45).data())
            >= 0);
        QVERIFY(
            session->transport()->hidApi_Write(
                hidReport::magneticApply(0, hidReport::keyMask({{second / 22, second % 22}}), 301, 299, 1, 2).data())
            >= 0);
        QTRY_COMPARE(kb->state().triggers.at(second).press, 301);

        session->readKeyTriggers([this](const KeyTriggerValues &values) { m_read << values; });
        QTRY_COMPARE_WITH_TIMEOUT(m_read.size(), 1, TavrinTest::scaledMs(30000));
        const KeyTriggerValues values = m_read.first();
        QVERIFY(values.read);
        QVERIFY(values.complete);
        QVERIFY(!values.deviceGone);
        QCOMPARE(values.asked, keyPlaces.size());
        QCOMPARE(values.answers.size(), keyPlaces.size());
        const sim::KeyboardState state = kb->state();
        QList<int> answered;
        for (const oneKeyAxisDataStu &answer : values.answers) {
            const int place = answer.row * 22 + answer.column;
            answered << place;
            const sim::KeyboardState::Trigger &held = state.triggers.at(place);
            QCOMPARE(answer.keyCode, codes.at(place));
            QCOMPARE(answer.mode, int(held.mode));
            QCOMPARE(answer.press, held.press);
            QCOMPARE(answer.release, held.release);
            QCOMPARE(answer.rapidPress, held.rapidPress);
            QCOMPARE(answer.rapidRelease, held.rapidRelease);
        }
        QCOMPARE(answered, keyPlaces);
        const int firstAt = keyPlaces.indexOf(first);
        QCOMPARE(values.answers.at(firstAt).press, 280);
        QCOMPARE(values.answers.at(firstAt).mode, 1);
        QCOMPARE(values.answers.at(keyPlaces.indexOf(second)).rapidRelease, 2);
        // As the trigger store keeps them.
        const std::list<axisTriggerDataStu> records = values.records();
        QCOMPARE(int(records.size()), keyPlaces.size());
        const axisTriggerDataStu &stored = *std::next(records.begin(), firstAt);
        QCOMPARE(stored.row * 22 + stored.column, first);
        QCOMPARE(stored.pressTravel, 280);
        QCOMPARE(stored.releaseTravel, 120);
        QCOMPARE(stored.rapidTriggerPress, 12);
        QCOMPARE(stored.rapidTriggerRelease, 45);
    }

    // Whether the keyboard takes Snap Tap is the open's to tell: from a
    // status report that came before the open, or from the one the open
    // waits for, which then opens the keyboard's Snap Tap file too. The
    // keyboard's time is the session's: its status reports come only when
    // the test lets the clock run.
    void snapTapSupportFromTheStatusReport_data()
    {
        QTest::addColumn<bool>("statusBeforeTheOpen");
        QTest::newRow("status report before the open") << true;
        QTest::newRow("status report during the open") << false;
    }
    void snapTapSupportFromTheStatusReport()
    {
        QFETCH(bool, statusBeforeTheOpen);
        const Keyboard k = sessiontest::addKeyboard(kHe68, QByteArray(), QString(), m_clock);
        KeyboardSession *session = m_sessions->arrive(k.record);
        QTRY_VERIFY_WITH_TIMEOUT(session->canOpen() && session->isSettled(), TavrinTest::scaledMs(10000));
        KeyboardState *state = session->state();
        state->setMagnetic(true);
        QVERIFY(!state->isSnapTapSupported());
        if (statusBeforeTheOpen) {
            m_clock->advance(50);
            QTRY_VERIFY_WITH_TIMEOUT(session->link()->isStatusReportReady(), TavrinTest::scaledMs(10000));
        }
        QSignalSpy told(state, &KeyboardState::sigSnapTapSupportChanged);
        // The store files, made where the device page makes them.
        QTemporaryDir dir;
        connect(session, &KeyboardSession::sigOpenLightModesIn, m_context.get(), [&] {
            session->controller()->openStoreFiles(dir.path(), QString::fromLatin1(kHe68), 68, false);
        });
        recordSteps(session);

        session->open();
        QCOMPARE(state->isSnapTapSupported(), statusBeforeTheOpen);
        QTRY_VERIFY_WITH_TIMEOUT(m_steps.contains(QStringLiteral("keysRead")), TavrinTest::scaledMs(30000));
        if (!statusBeforeTheOpen) {
            // The open waits for the status report.
            QVERIFY(session->isOpening());
            QVERIFY(!state->isSnapTapSupported());
        }
        // The status reports come; the open ends.
        QVERIFY(!session->isOpening() || QTest::qWaitFor(
            [&] {
                m_clock->advance(50);
                return !session->isOpening();
            },
            TavrinTest::scaledMs(30000)));
        QCOMPARE(m_steps.last(), QStringLiteral("opened"));
        QVERIFY(state->isSnapTapSupported());
        QCOMPARE(told.size(), 1);
        const QString snapTapFile = session->controller()->storeFiles()->modelSerialDir()
                                    + QStringLiteral("/SnapTapConfig.xml");
        QVERIFY(QFileInfo::exists(snapTapFile));
        QCOMPARE(session->controller()->storePaths().snapTap, QFile::encodeName(snapTapFile));
    }

    // What the keys answered in the open becomes the current profile's
    // trigger values; a key that did not answer, or whose answer cannot be
    // told to be its own, keeps what the profile holds. Whether the
    // keyboard held other values than the profile is told.
    void openTakesWhatTheKeysAnswered_data()
    {
        QTest::addColumn<int>("silentAfter"); // keys that answer before the silent ones
        QTest::addColumn<int>("silent");      // keys that never answer; 0: none
        QTest::addColumn<bool>("keyboardsValue");  // the 6th key: the keyboard's value, not the profile's
        QTest::addColumn<bool>("profilesValue");   // the 21st key: the profile's value, not the keyboard's
        QTest::newRow("every key answered") << 0 << 0 << true << false;
        QTest::newRow("a key after ten does not answer") << 10 << 1 << true << true;
        QTest::newRow("the first three keys do not answer") << 0 << 3 << false << true;
    }
    void openTakesWhatTheKeysAnswered()
    {
        QFETCH(int, silentAfter);
        QFETCH(int, silent);
        QFETCH(bool, keyboardsValue);
        QFETCH(bool, profilesValue);
        KeyboardSession *session = settledSession(kHe68);
        QVERIFY(session);
        const auto kb = sim::keyboard(session->path().toLatin1());
        KeyboardController *controller = session->controller();
        session->state()->setMagnetic(true);
        QTemporaryDir dir;
        connect(session, &KeyboardSession::sigOpenLightModesIn, m_context.get(), [&] {
            controller->openStoreFiles(dir.path(), QString::fromLatin1(kHe68), 68, false);
            controller->openTriggerFile();
        });
        // The first open: the profile takes every key's values.
        session->open();
        QTRY_VERIFY_WITH_TIMEOUT(!session->isOpening(), TavrinTest::scaledMs(30000));
        QVERIFY(!session->openTookTriggerValues());
        QList<axisTriggerDataStu> keys;
        for (const axisTriggerDataStu &record : controller->storedTriggerValues(1))
            keys << record;
        QCOMPARE(keys.size(), 68);
        // The keyboard holds a value of its own for the 6th key (set
        // elsewhere); the profile holds one of its own for the 21st.
        const axisTriggerDataStu early = keys.at(5);
        axisTriggerDataStu late = keys.at(20);
        QVERIFY(session->transport()->hidApi_Write(
                    hidReport::magneticApply(1, hidReport::keyMask({{early.row, early.column}}), 77, 78, 5, 6).data())
                >= 0);
        QTRY_COMPARE(kb->state().triggers.at(early.row * 22 + early.column).press, 77);
        late.pressTravel = 222;
        QCOMPARE(CDrovikXML_AxisTriggerData_ModifyNode(controller->storePaths().axisTrigger.constData(), "1", late), 0);
        if (silent > 0)
            kb->injectFault(sim::Fault::drop(0x21).times(silent).after(silentAfter).withSubCode(5));

        const int askedBefore = oneKeyQueries(*kb);
        session->open();
        for (int i = 1; i <= silent; ++i) {
            // The next key is asked when the silent one's wait ran out.
            QTRY_COMPARE_WITH_TIMEOUT(oneKeyQueries(*kb), askedBefore + silentAfter + i, TavrinTest::scaledMs(30000));
            m_clock->advance(KeyboardSession::kOneKeyWaitMs);
        }
        QTRY_COMPARE_WITH_TIMEOUT(oneKeyQueries(*kb), askedBefore + 68, TavrinTest::scaledMs(30000));
        if (silent > 0) {
            // After the last key the read waits its limit for the answers
            // that never come.
            QTRY_VERIFY(session->isReadingKeyTriggers() && m_clock->pendingTimers() > 0);
            m_clock->advance(KeyboardSession::kOneKeyWaitMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!session->isOpening(), TavrinTest::scaledMs(30000));
        QCOMPARE(session->openTookTriggerValues(), keyboardsValue);

        QMap<int, axisTriggerDataStu> stored;
        for (const axisTriggerDataStu &record : controller->storedTriggerValues(1))
            stored.insert(record.keyCode, record);
        QCOMPARE(stored.size(), 68);
        QCOMPARE(stored.value(early.keyCode).pressTravel, keyboardsValue ? 77 : early.pressTravel);
        QCOMPARE(stored.value(early.keyCode).rapidTriggerRelease, keyboardsValue ? 6 : early.rapidTriggerRelease);
        QCOMPARE(stored.value(late.keyCode).pressTravel, profilesValue ? 222 : keys.at(20).pressTravel);
    }

    // The light modes the keyboard lists for its keys and its side light
    // are in its state once it told them.
    void lightModesTheKeyboardListed()
    {
        const Keyboard k = addKeyboard(kHe68);
        KeyboardSession *session = m_sessions->arrive(k.record);
        QSignalSpy changed(session->state(), &KeyboardState::sigLightModesChanged);
        QTRY_VERIFY_WITH_TIMEOUT(session->link()->isLightModeListsReady(), TavrinTest::scaledMs(10000));
        const lightModeSupportInfoAll modes = session->state()->lightModes();
        QVERIFY(!modes.keys.modeCodes.isEmpty());
        QCOMPARE(modes.keys, session->link()->getKeyboardLightModeInfo());
        QCOMPARE(modes.sideLight, session->link()->getSideLightModeInfo());
        QVERIFY(changed.size() >= 1);
    }

private:
    // Records the open's steps as the session reports them, by name, and
    // the values of its read.
    void recordSteps(KeyboardSession *session)
    {
        QObject *context = m_context.get();
        connect(session, &KeyboardSession::sigOpenLightModesIn, context,
                [this](const QString &) { m_steps << QStringLiteral("lightModes"); });
        connect(session, &KeyboardSession::sigOpenKeysRead, context,
                [this](const QString &, const KeyTriggerValues &values) {
                    m_steps << (values.read ? QStringLiteral("keysRead") : QStringLiteral("keysNotRead"));
                    if (values.read)
                        m_read << values;
                });
        connect(session, &KeyboardSession::sigOpenStatusIn, context,
                [this](const QString &) { m_steps << QStringLiteral("status"); });
        connect(session, &KeyboardSession::sigOpenSwitchTypes, context,
                [this](const QString &, const QList<int> &types) {
                    m_steps << QStringLiteral("switchTypes:%1").arg(types.size());
                });
        connect(session, &KeyboardSession::sigOpenDeadZones, context,
                [this](const QString &, const QList<QPair<int, int>> &zones) {
                    m_steps << QStringLiteral("deadZones:%1").arg(zones.size());
                });
        connect(session, &KeyboardSession::sigOpenFinished, context, [this](const QString &, bool opened) {
            m_steps << (opened ? QStringLiteral("opened") : QStringLiteral("notOpened"));
        });
    }

    Keyboard addKeyboard(const QByteArray &model, const QString &tracePath = QString())
    {
        return sessiontest::addKeyboard(model, QByteArray(), tracePath);
    }

    // A keyboard whose session has settled, about to be opened: the device
    // page names it the current device first (its status report's
    // capabilities count for that one only).
    KeyboardSession *settledSession(const QByteArray &model, const QString &tracePath = QString())
    {
        return sessiontest::settledSession(m_sessions.get(), model, tracePath);
    }

    std::shared_ptr<FakeClock> m_clock;
    std::unique_ptr<KeyboardSessions> m_sessions;
    std::unique_ptr<QObject> m_context;
    QStringList m_steps;
    QList<KeyTriggerValues> m_read;
};

TAVRIN_TEST_GUILESS_MAIN(TestKeyboardSessionOpen)
#include "tst_keyboardsessionopen.moc"
