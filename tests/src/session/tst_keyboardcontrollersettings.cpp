// The keyboard's sleep times, game-pad mode and key locks, and the second
// request for its light-mode lists, as its controller sends them, without
// any page or widget, over simulated keyboards. The wait for the sleep
// times' acknowledgement runs on a fake clock.

#include "../download/DownloadTestSupport.h"
#include "FakeClock.h"
#include "SessionTestSupport.h"
#include "TestSupport.h"

#include "deviceLink/DDeviceKeyboardLink.h"
#include "session/KeyboardSessions.h"
#include "session/KeyboardState.h"

#include "drovikSdkSim.h"
#include "drovikSdkXml.h"

#include <QFile>
#include <QSignalSpy>

#include <memory>

namespace sim = drovik::sim;

namespace {

const QByteArray kTkl = "KBM167JLBTRGB"; // not magnetic, tells its sleep times

int sleepCommands(const sim::SimulatedKeyboard &keyboard, int sub)
{
    int n = 0;
    for (const QByteArray &r : keyboard.receivedReports())
        n += r.at(0) == 0x01 && quint8(r.at(1)) == 0x13 && r.at(2) == sub ? 1 : 0;
    return n;
}

using SleepTimes = KeyboardController::SleepTimes;

} // namespace

Q_DECLARE_METATYPE(KeyboardController::SleepTimes)

class TestKeyboardControllerSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication")); }
    void init()
    {
        sim::removeAllKeyboards();
        m_clock = std::make_shared<FakeClock>();
        m_sessions = std::make_unique<KeyboardSessions>(m_clock);
        m_stores = std::make_unique<downloadtest::DeviceStores>();
        m_keyboard = sessiontest::addKeyboard(kTkl);
        QSignalSpy settled(m_sessions.get(), &KeyboardSessions::sigSessionSettled);
        m_session = m_sessions->arrive(m_keyboard.record);
        QTRY_COMPARE(settled.size(), 1);
        m_session->controller()->storeFiles()->setPath(KeyboardStoreFiles::Profile,
                                                       QFile::decodeName(m_stores->profile(0)));
        m_keyboard.keyboard->clearReceivedReports();
    }
    void cleanup()
    {
        m_sessions.reset();
        m_stores.reset();
        sim::removeAllKeyboards();
    }

    // The keyboard acknowledges the times: the profile keeps them, in whole
    // minutes for the keyboard.
    void sleepTimesTakenAreKept()
    {
        QList<SleepTimes> outcomes;
        QVERIFY(m_session->controller()->setSleepTimes(1, 30, 359, 1, [&](SleepTimes o) { outcomes << o; }));
        QTRY_COMPARE(outcomes, QList<SleepTimes>{SleepTimes::Set});
        // The state holds the prohibit-sleep value the keyboard took.
        QCOMPARE(m_session->state()->prohibitSleep(), 1);
        QCOMPARE(m_keyboard.keyboard->state().keyboardSleepSeconds, 359);
        QCOMPARE(m_keyboard.keyboard->state().lightSleepSeconds, 30);
        profileSleepTimeInfo times{-1, -1};
        // A store that cannot be read leaves the times at -1, which the checks catch.
        (void)CDrovikXML_GetProFileIntoSleepTimeInfo(m_stores->profile(0).constData(), "1", &times);
        QCOMPARE(times.lightSleepSeconds, 30);
        QCOMPARE(times.keyboardSleepMinutes, 5);
        QCOMPARE(m_session->state()->prohibitSleep(), 1);
    }

    // No acknowledgement within its time: the outcome says so, the profile
    // keeps nothing, and the keyboard is asked what it ended up with.
    void sleepTimeWithoutAnAnswerFails()
    {
        m_keyboard.keyboard->injectFault(sim::Fault::drop(0x14));
        QList<SleepTimes> outcomes;
        QVERIFY(m_session->controller()->setSleepTimes(1, 300, 900, 0, [&](SleepTimes o) { outcomes << o; }));
        QTRY_COMPARE(sleepCommands(*m_keyboard.keyboard, 1), 1);
        QVERIFY(outcomes.isEmpty());
        m_clock->advance(KeyboardController::kSleepTimeWaitMs);
        QTRY_COMPARE(outcomes, QList<SleepTimes>{SleepTimes::NotTaken});
        QTRY_COMPARE(sleepCommands(*m_keyboard.keyboard, 2), 1);
        profileSleepTimeInfo times{-1, -1};
        (void)CDrovikXML_GetProFileIntoSleepTimeInfo(m_stores->profile(0).constData(), "1", &times);
        QVERIFY(times.keyboardSleepMinutes != 15);
    }

    // A newer request replaces one still waiting: only the newer one's
    // outcome is told, and its times are kept.
    void newerSleepTimesReplaceTheWaitingOnes()
    {
        m_keyboard.keyboard->injectFault(sim::Fault::drop(0x14));
        QList<SleepTimes> first, second;
        QVERIFY(m_session->controller()->setSleepTimes(1, 300, 900, 0, [&](SleepTimes o) { first << o; }));
        QVERIFY(m_session->controller()->setSleepTimes(1, 60, 600, 0, [&](SleepTimes o) { second << o; }));
        QTRY_COMPARE(second, QList<SleepTimes>{SleepTimes::Set});
        m_clock->advance(KeyboardController::kSleepTimeWaitMs);
        QVERIFY(first.isEmpty());
        QCOMPARE(second.size(), 1);
        profileSleepTimeInfo times{-1, -1};
        // A store that cannot be read leaves the times at -1, which the checks catch.
        (void)CDrovikXML_GetProFileIntoSleepTimeInfo(m_stores->profile(0).constData(), "1", &times);
        QCOMPARE(times.keyboardSleepMinutes, 10);
    }

    void keyLocksGoToTheKeyboard()
    {
        QVERIFY(m_session->controller()->setKeyLocks(1, 0, 1, 0)); // the Windows key and Alt+Tab
        QTRY_COMPARE(int(m_keyboard.keyboard->state().lockSwitches[0]), 1);
        QCOMPARE(int(m_keyboard.keyboard->state().lockSwitches[3]), 1);
        QCOMPARE(int(m_keyboard.keyboard->state().lockSwitches[2]), 0);
    }

    void gamePadModeGoesToTheKeyboard()
    {
        QVERIFY(m_session->controller()->switchGamePadMode(2));
        QTRY_COMPARE(sleepCommands(*m_keyboard.keyboard, 3), 1);
    }

    // Light-mode lists are asked again only when the link has not heard
    // them; nothing is sent once the keyboard has left.
    void lightModesAreAskedAgainOnlyWhenMissing()
    {
        QVERIFY(m_session->link()->isLightModeListsReady());
        QVERIFY(!m_session->controller()->askMissingLightModes());
        m_sessions->remove(m_session->path());
        QVERIFY(!m_session->controller()->askMissingLightModes());
        QVERIFY(!m_session->controller()->setKeyLocks(1, 1, 1, 1));
        QVERIFY(!m_session->controller()->switchGamePadMode(1));
        QVERIFY(!m_session->controller()->setSleepTimes(1, 300, 900, 0, {}));
    }

private:
    std::shared_ptr<FakeClock> m_clock;
    std::unique_ptr<KeyboardSessions> m_sessions;
    std::unique_ptr<downloadtest::DeviceStores> m_stores;
    sessiontest::Keyboard m_keyboard;
    KeyboardSession *m_session = nullptr;
};

TAVRIN_TEST_GUILESS_MAIN(TestKeyboardControllerSettings)
#include "tst_keyboardcontrollersettings.moc"
