// The calibration runs of a magnetic keyboard through its session's
// controller, against simulated keyboards: one key (the mode, the key
// chosen, the start, what the keyboard reports), the whole board and the
// keys the user presses (started, ended by the keyboard, stopped), a
// stopped run the keyboard never ends, and the statuses it may send.

#include "../deviceLink/LinkTestSupport.h"
#include "FakeClock.h"
#include "SessionTestSupport.h"
#include "TestSupport.h"

#include "drovikSdkSim.h"
#include "session/KeyboardController.h"
#include "session/KeyboardSessions.h"
#include "session/KeyboardState.h"

#include <QSignalSpy>

#include <memory>

namespace sim = drovik::sim;
using KeyCalibration = KeyboardController::KeyCalibration;
using BoardEnd = KeyboardController::BoardCalibrationEnd;

namespace {

const QByteArray kHe68 = "KBM065HERGB"; // magnetic keys

// The magnetic report (0x29) with sub-command `sub` and the given bytes,
// as the keyboard must receive it.
QByteArray magnetic(std::initializer_list<std::pair<int, int>> bytes)
{
    QByteArray r(64, '\0');
    r[0] = 1;
    r[1] = 0x29;
    r[5] = 0x18;
    for (const auto &b : bytes)
        r[b.first] = char(b.second);
    return r;
}

QList<QByteArray> magneticReports(const sim::SimulatedKeyboard &keyboard, int sub = -1)
{
    QList<QByteArray> found;
    for (const QByteArray &r : keyboard.receivedReports()) {
        if (r.at(0) == 0x01 && quint8(r.at(1)) == 0x29 && (sub < 0 || r.at(6) == sub))
            found << r;
    }
    return found;
}

} // namespace

class TestKeyboardControllerCalibration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication"));
        linktest::keepTestLog();
        qRegisterMetaType<QList<QPair<int, int>>>();
    }
    void init()
    {
        sim::removeAllKeyboards();
        m_clock = std::make_shared<FakeClock>();
        m_sessions = std::make_unique<KeyboardSessions>(m_clock);
    }
    void cleanup()
    {
        m_sessions.reset();
        sim::removeAllKeyboards();
    }

    // One key: the mode first, then a key, then the start; the keyboard
    // reports how the calibration went.
    void keyCalibration()
    {
        KeyboardSession *session = sessiontest::settledSession(m_sessions.get(), kHe68);
        QVERIFY(session);
        KeyboardController *keyboard = session->controller();
        const auto kb = sim::keyboard(session->path().toLatin1());
        kb->clearReceivedReports();
        QSignalSpy status(session->state(), &KeyboardState::sigKeyCalibration);

        QCOMPARE(keyboard->startKeyCalibration(), KeyCalibration::NotInMode);
        QVERIFY(keyboard->setKeyCalibrationMode(true));
        QVERIFY(session->state()->isCalibrating());
        // Every key's travel is reported.
        QTRY_COMPARE(magneticReports(*kb, 2).size(), 1);
        QCOMPARE(magneticReports(*kb, 2).first().toHex(' '), magnetic({{6, 2}}).toHex(' '));
        QCOMPARE(keyboard->startKeyCalibration(), KeyCalibration::NoKey);

        // The key chosen (row 2, column 3: a key of this layout): its travel
        // is reported.
        QVERIFY(keyboard->chooseCalibrationKey(2, 3));
        QTRY_COMPARE(magneticReports(*kb, 2).size(), 2);
        QCOMPARE(magneticReports(*kb, 2).last().toHex(' '), magnetic({{6, 2}, {7 + 3, 1 << 2}}).toHex(' '));

        QCOMPARE(keyboard->startKeyCalibration(), KeyCalibration::Started);
        QTRY_COMPARE(magneticReports(*kb, 7).size(), 1);
        QCOMPARE(magneticReports(*kb, 7).first().toHex(' '), magnetic({{6, 7}, {7, 2}, {8, 3}}).toHex(' '));
        QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty() && status.last().at(0).toInt() == 0, TavrinTest::scaledMs(5000));

        // The mode off: the reports end, and the key is forgotten.
        QVERIFY(keyboard->setKeyCalibrationMode(false));
        QVERIFY(!session->state()->isCalibrating());
        QTRY_COMPARE(magneticReports(*kb, 3).size(), 1);
        QCOMPARE(keyboard->startKeyCalibration(), KeyCalibration::NotInMode);
        QVERIFY(keyboard->setKeyCalibrationMode(true));
        QCOMPARE(keyboard->startKeyCalibration(), KeyCalibration::NoKey);
        keyboard->chooseCalibrationKey(1, 1);
        keyboard->forgetCalibrationKey();
        QCOMPARE(keyboard->startKeyCalibration(), KeyCalibration::NoKey);
    }

    // All keys (sub-command 8) and the keys the user presses (15 and 16):
    // the keyboard reports its progress and then the end; stopped by the
    // user, the keyboard's answer ends it.
    void boardCalibration_data()
    {
        QTest::addColumn<bool>("anyKeys");
        QTest::addColumn<QByteArray>("startReport");
        QTest::addColumn<QByteArray>("stopReport");
        QTest::newRow("all keys") << false << magnetic({{6, 8}}) << magnetic({{6, 8}, {7, 1}});
        QTest::newRow("any keys") << true << magnetic({{6, 15}}) << magnetic({{6, 16}});
    }
    void boardCalibration()
    {
        QFETCH(bool, anyKeys);
        QFETCH(QByteArray, startReport);
        QFETCH(QByteArray, stopReport);
        KeyboardSession *session = sessiontest::settledSession(m_sessions.get(), kHe68);
        QVERIFY(session);
        KeyboardController *keyboard = session->controller();
        const auto kb = sim::keyboard(session->path().toLatin1());
        kb->clearReceivedReports();
        QSignalSpy keys(keyboard, &KeyboardController::sigBoardCalibrationKeys);
        QSignalSpy ended(keyboard, &KeyboardController::sigBoardCalibrationEnded);

        QVERIFY(keyboard->startBoardCalibration(anyKeys));
        QVERIFY(session->state()->isCalibrating());
        QVERIFY(keyboard->isBoardCalibrationRunning());
        QTRY_COMPARE(magneticReports(*kb).size(), 1);
        QCOMPARE(magneticReports(*kb).first().toHex(' '), startReport.toHex(' '));

        // The keyboard ends it after a second, every key calibrated.
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, TavrinTest::scaledMs(5000));
        QCOMPARE(ended.first().at(0).toInt(), int(BoardEnd::Done));
        QVERIFY(!session->state()->isCalibrating());
        QVERIFY(!keyboard->isBoardCalibrationRunning());
        QVERIFY(!keys.isEmpty());
        for (const QPair<int, int> &place : keys.last().at(0).value<QList<QPair<int, int>>>()) {
            QVERIFY(place.first >= 0 && place.first < 6);
            QVERIFY(place.second >= 0 && place.second < 22);
        }
        kb->clearReceivedReports();

        // Stopped by the user: the keyboard's answer ends it.
        QVERIFY(keyboard->startBoardCalibration(anyKeys));
        QVERIFY(keyboard->stopBoardCalibration(anyKeys));
        QVERIFY(session->state()->isCalibrating());
        QTRY_COMPARE(magneticReports(*kb).size(), 2);
        QCOMPARE(magneticReports(*kb).last().toHex(' '), stopReport.toHex(' '));
        QTRY_VERIFY_WITH_TIMEOUT(!session->state()->isCalibrating(), TavrinTest::scaledMs(5000));
        QCOMPARE(ended.size(), 2);
        QVERIFY(ended.last().at(0).toInt() != int(BoardEnd::NoAnswer));
    }

    // A stopped calibration that the keyboard never ends, or whose keyboard
    // leaves, does not keep the keyboard in calibration for good.
    void stoppedCalibrationWithoutAnswer_data()
    {
        QTest::addColumn<bool>("keyboardLeaves");
        QTest::newRow("no answer") << false;
        QTest::newRow("keyboard leaves") << true;
    }
    void stoppedCalibrationWithoutAnswer()
    {
        QFETCH(bool, keyboardLeaves);
        KeyboardSession *session = sessiontest::settledSession(m_sessions.get(), kHe68);
        QVERIFY(session);
        KeyboardController *keyboard = session->controller();
        const auto kb = sim::keyboard(session->path().toLatin1());
        kb->injectFault(sim::Fault::drop(0x21).times(1000).withSubCode(8));
        kb->clearReceivedReports();
        QSignalSpy ended(keyboard, &KeyboardController::sigBoardCalibrationEnded);

        QVERIFY(keyboard->startBoardCalibration(false));
        QVERIFY(keyboard->stopBoardCalibration(false));
        // The stop reached the keyboard; what it answers is lost.
        QTRY_COMPARE(magneticReports(*kb).size(), 2);
        QCoreApplication::processEvents();
        m_clock->advance(KeyboardController::kCalibrationStopWaitMs - 1);
        QVERIFY(session->state()->isCalibrating());
        QVERIFY(ended.isEmpty());
        if (keyboardLeaves)
            session->end();
        else
            m_clock->advance(1);
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(0).toInt(), int(BoardEnd::NoAnswer));
        QVERIFY(!session->state()->isCalibrating());
        QVERIFY(!keyboard->isBoardCalibrationRunning());
    }

    // The keyboard's statuses of a board calibration: progress (1) keeps it
    // running with the keys calibrated so far; done (0) ends it; any other
    // value ends it as failed.
    void boardCalibrationStatuses_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("end"); // -1: still running
        QTest::addColumn<bool>("keysTold");
        QTest::newRow("progress") << 1 << -1 << true;
        QTest::newRow("done") << 0 << int(BoardEnd::Done) << true;
        QTest::newRow("failed") << 2 << int(BoardEnd::Failed) << false;
        QTest::newRow("unknown status") << 7 << int(BoardEnd::Failed) << false;
    }
    void boardCalibrationStatuses()
    {
        QFETCH(int, status);
        QFETCH(int, end);
        QFETCH(bool, keysTold);
        KeyboardSession *session = sessiontest::settledSession(m_sessions.get(), kHe68);
        QVERIFY(session);
        KeyboardController *keyboard = session->controller();
        const auto kb = sim::keyboard(session->path().toLatin1());
        // The keyboard's own statuses do not come in between.
        kb->injectFault(sim::Fault::drop(0x21).times(1000).withSubCode(8));
        QVERIFY(keyboard->startBoardCalibration(false));
        QSignalSpy keys(keyboard, &KeyboardController::sigBoardCalibrationKeys);
        QSignalSpy ended(keyboard, &KeyboardController::sigBoardCalibrationEnded);

        emit session->state()->sigAllKeysCalibration(status);
        QCOMPARE(keys.size(), keysTold ? 1 : 0);
        QCOMPARE(ended.size(), end < 0 ? 0 : 1);
        if (end >= 0)
            QCOMPARE(ended.first().at(0).toInt(), end);
        QCOMPARE(session->state()->isCalibrating(), end < 0);
        QCOMPARE(keyboard->isBoardCalibrationRunning(), end < 0);
    }

private:
    std::shared_ptr<FakeClock> m_clock;
    std::unique_ptr<KeyboardSessions> m_sessions;
};

QTEST_GUILESS_MAIN(TestKeyboardControllerCalibration)
#include "tst_keyboardcontrollercalibration.moc"
