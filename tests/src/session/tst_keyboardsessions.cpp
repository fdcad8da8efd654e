// The keyboards' sessions without any page or widget, over simulated
// keyboards: an arrival opens the keyboard and runs the query chain, a
// removal ends the session mid-open and mid-download, two keyboards keep
// their own status and downloads, a download is acknowledged and finishes.
// Every verdict on a time limit runs on a fake clock.

#include "../deviceLink/LinkTestSupport.h"
#include "../download/DownloadTestSupport.h"
#include "FakeClock.h"
#include "SessionTestSupport.h"
#include "TestSupport.h"

#include "drovikSdkSim.h"
#include "drovikSdkSimOnboard.h"
#include "hidInterface/MainHidInterFace.h"
#include "session/KeyboardSessions.h"
#include "deviceLink/DDeviceKeyboardLink.h"

#include <QPointer>
#include <QSignalSpy>

#include <memory>

namespace sim = drovik::sim;
using namespace downloadtest;
using sessiontest::Keyboard;

namespace {

// Acknowledgements are awaited on the fake clock, which does not move:
// the download waits for them, however slow the machine. No pauses.
const DDevicePageDownloadTiming kOnFakeClock{1000, 3, 0};

Keyboard addKeyboard(const QByteArray &serial = sim::KeyboardConfig::defaultSerial(sim::kDefaultModel))
{
    return sessiontest::addKeyboard("KBM002HERGB", serial);
}

QString pathOf(const Keyboard &k)
{
    return QString::fromLatin1(k.path);
}

DDevicePageDownloadResult resultAt(const QSignalSpy &spy, int i)
{
    return spy.at(i).at(0).value<DDevicePageDownloadResult>();
}

} // namespace

class TestKeyboardSessions : public QObject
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
        m_sessions = std::make_unique<KeyboardSessions>(m_clock, nullptr, kOnFakeClock);
    }
    void cleanup()
    {
        m_sessions.reset();
        sim::removeAllKeyboards();
    }

    // An arrival opens the keyboard through its link; the link learns the
    // serial number and the light-mode lists, and the session settles on
    // those answers without its time limit passing.
    void arrivalOpensTheKeyboardAndRunsTheQueryChain()
    {
        const Keyboard k = addKeyboard();
        QSignalSpy started(m_sessions.get(), &KeyboardSessions::sigSessionStarted);
        QSignalSpy settled(m_sessions.get(), &KeyboardSessions::sigSessionSettled);
        KeyboardSession *session = m_sessions->arrive(k.record);
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.at(0).at(0).toString(), pathOf(k));
        QCOMPARE(m_sessions->paths(), QStringList{pathOf(k)});
        QVERIFY(session->isConnected());
        QCOMPARE(m_sessions->link(pathOf(k)), session->link());
        QTRY_COMPARE(settled.size(), 1);
        QCOMPARE(settled.at(0).at(0).toString(), pathOf(k));
        QVERIFY(session->link()->isLightModeListsReady());
        QCOMPARE(session->link()->getDeviceSn(), QString::fromLatin1(k.keyboard->state().serial));
        QCOMPARE(session->keyCodes().size(), 132);
    }

    // What the keyboard's layout says of it is in its state as soon as its
    // session starts: the keys, the device type and the two-row Enter key.
    void layoutFactsAreInTheState_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<bool>("specialEnter");
        QTest::newRow("Hall-effect keyboard") << QByteArray("KBM129HERGB") << 4 << false;
        QTest::newRow("two-row Enter key") << QByteArray("KBM167JLBTRGB") << 2 << true;
    }
    void layoutFactsAreInTheState()
    {
        QFETCH(QByteArray, model);
        QFETCH(int, deviceType);
        QFETCH(bool, specialEnter);
        const Keyboard k = sessiontest::addKeyboard(model, sim::KeyboardConfig::defaultSerial(model));
        KeyboardSession *session = m_sessions->arrive(k.record);
        QVERIFY(session);
        QCOMPARE(session->state()->deviceType(), deviceType);
        QCOMPARE(session->state()->deviceType(), session->deviceType());
        QCOMPARE(session->state()->hasSpecialEnterKey(), specialEnter);
        QCOMPARE(session->state()->isMagnetic(), deviceType == 4);
        QVERIFY(!session->state()->keyCodes().isEmpty());
    }

    // A keyboard that answers nothing: the session settles when its time
    // limit has passed, not before.
    void silentKeyboardSettlesAtItsLimit()
    {
        const Keyboard k = addKeyboard();
        k.keyboard->injectFault(sim::Fault::drop().always());
        QSignalSpy settled(m_sessions.get(), &KeyboardSessions::sigSessionSettled);
        KeyboardSession *session = m_sessions->arrive(k.record);
        QTRY_VERIFY(k.keyboard->handshakeCount() >= 1);
        m_clock->advance(KeyboardSession::kLinkReadyWaitMs - 1);
        QCoreApplication::processEvents();
        QCOMPARE(settled.size(), 0);
        m_clock->advance(1);
        QTRY_COMPARE(settled.size(), 1);
        QVERIFY(!session->link()->isLightModeListsReady());
        QVERIFY(session->isSettled());
    }

    // The keyboard leaves while it is being opened: its session ends, the
    // settle wait and every other wait for it end as "device gone", and the
    // session goes.
    void removalEndsTheSessionMidOpen()
    {
        const Keyboard k = addKeyboard();
        k.keyboard->injectFault(sim::Fault::drop().always());
        QSignalSpy settled(m_sessions.get(), &KeyboardSessions::sigSessionSettled);
        QSignalSpy ended(m_sessions.get(), &KeyboardSessions::sigSessionEnded);
        QSignalSpy current(m_sessions.get(), &KeyboardSessions::sigCurrentChanged);
        QPointer<KeyboardSession> session = m_sessions->arrive(k.record);
        m_sessions->setCurrent(pathOf(k));
        QCOMPARE(m_sessions->current(), session.data());
        QList<DDeviceBoundedWait::Outcome> outcomes;
        QVERIFY(session->startWait(
            5000, [] { return false; }, [&outcomes](DDeviceBoundedWait::Outcome o) { outcomes << o; }));

        QVERIFY(m_sessions->remove(pathOf(k)));
        QVERIFY(!m_sessions->remove(pathOf(k)));
        // Objects let go are deleted before anything else runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ended.size(), 1);
        QVERIFY(m_sessions->paths().isEmpty());
        QVERIFY(!m_sessions->current());
        QCOMPARE(current.last().at(0).toString(), QString());
        QTRY_VERIFY(!session);
        QCOMPARE(outcomes, QList<DDeviceBoundedWait::Outcome>{DDeviceBoundedWait::DeviceGone});
        QCOMPARE(settled.size(), 1);
        // Nothing of it waits on the clock any more.
        QCOMPARE(m_clock->pendingTimers(), 0);
    }

    // A wait for a keyboard ends when what it waits for holds, or when its
    // limit has passed on the clock.
    void waitOfASession_data()
    {
        QTest::addColumn<bool>("holds");
        QTest::newRow("what it waits for comes") << true;
        QTest::newRow("its limit passes") << false;
    }
    void waitOfASession()
    {
        QFETCH(bool, holds);
        const Keyboard k = addKeyboard();
        KeyboardSession *session = m_sessions->arrive(k.record);
        bool flag = false;
        QList<DDeviceBoundedWait::Outcome> outcomes;
        QVERIFY(session->startWait(
            1400, [&flag] { return flag; }, [&outcomes](DDeviceBoundedWait::Outcome o) { outcomes << o; }));
        m_clock->advance(1399);
        QVERIFY(outcomes.isEmpty());
        if (holds) {
            flag = true;
            QTRY_COMPARE(outcomes, QList<DDeviceBoundedWait::Outcome>{DDeviceBoundedWait::Met});
        } else {
            m_clock->advance(1);
            QCOMPARE(outcomes, QList<DDeviceBoundedWait::Outcome>{DDeviceBoundedWait::TimedOut});
        }
    }

    // A download to the current keyboard's session is acknowledged by that
    // keyboard and finishes; the keyboard holds the profile.
    void downloadIsAcknowledgedAndFinishes()
    {
        DeviceStores stores;
        QVERIFY(stores.bindMacro(0, 5, 1, keyTaps(1, 4, 20)));
        QVERIFY(stores.addSnapTap(snapTapPair(1, 0, 26, 7)));
        const Keyboard k = addKeyboard();
        KeyboardSession *session = m_sessions->arrive(k.record);
        m_sessions->setCurrent(pathOf(k));
        QSignalSpy finished(m_sessions.get(), &KeyboardSessions::sigDownloadFinished);
        QVERIFY(m_sessions->startDownload(session, stores.request()));
        QVERIFY(m_sessions->isDownloading());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, TavrinTest::scaledMs(20000));
        const DDevicePageDownloadResult result = resultAt(finished, 0);
        QCOMPARE(result.statusNum, 1);
        QCOMPARE(result.stats.macroResends, 0);
        QCOMPARE(result.stats.acksMissing, 0);
        const sim::KeyboardState state = k.keyboard->state();
        QCOMPARE(sim::onboardKeyTable(state, 0).mid(4 * layout132().indexOf(5), 4), QByteArray::fromHex("10050000"));
        QCOMPARE(sim::onboardSnapTapEntries(state).at(0), QByteArray::fromHex("01001a07"));
    }

    // The keyboard leaves during its download: the download stops at once
    // and says so, and the session goes once it has.
    void removalMidDownloadStopsIt()
    {
        DeviceStores stores;
        const Keyboard k = addKeyboard();
        QPointer<KeyboardSession> session = m_sessions->arrive(k.record);
        m_sessions->setCurrent(pathOf(k));
        QSignalSpy finished(m_sessions.get(), &KeyboardSessions::sigDownloadFinished);
        QVERIFY(m_sessions->startDownload(session, stores.request()));
        QTRY_VERIFY(downloadReports(*k.keyboard).size() >= 25);
        QVERIFY(m_sessions->remove(pathOf(k)));
        // Objects let go are deleted before anything else runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, TavrinTest::scaledMs(20000));
        const DDevicePageDownloadResult result = resultAt(finished, 0);
        QCOMPARE(result.statusNum, 0);
        QVERIFY2(result.message.contains(QLatin1String("removed")), qPrintable(result.message));
        QTRY_VERIFY(!session);
        QVERIFY(!m_sessions->isDownloading());
    }

    // Two keyboards: each link reports its own keyboard's battery and
    // serial number; a download goes to the current keyboard only, a second
    // one is refused while it runs, and the other keyboard gets its own
    // afterwards.
    void twoKeyboardsKeepTheirOwnStatusAndDownloads()
    {
        DeviceStores stores;
        QVERIFY(stores.bindMacro(0, 5, 1, keyTaps(1, 4, 20)));
        const Keyboard a = addKeyboard(QByteArray("SESSIONTESTKEYBOARDA000000000001"));
        const Keyboard b = addKeyboard(QByteArray("SESSIONTESTKEYBOARDB000000000002"));
        a.keyboard->setBattery(0, 30);
        b.keyboard->setBattery(1, 80);
        QSignalSpy settled(m_sessions.get(), &KeyboardSessions::sigSessionSettled);
        KeyboardSession *first = m_sessions->arrive(a.record);
        KeyboardSession *second = m_sessions->arrive(b.record);
        QSignalSpy batteryA(first->link(), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        QSignalSpy batteryB(second->link(), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        QTRY_COMPARE(settled.size(), 2);
        QCOMPARE(first->link()->getDeviceSn(), QStringLiteral("SESSIONTESTKEYBOARDA000000000001"));
        QCOMPARE(second->link()->getDeviceSn(), QStringLiteral("SESSIONTESTKEYBOARDB000000000002"));
        QTRY_VERIFY(!batteryA.isEmpty() && !batteryB.isEmpty());
        QCOMPARE(batteryA.last().at(1).toInt(), 30);
        QCOMPARE(batteryB.last().at(1).toInt(), 80);
        QCOMPARE(batteryA.last().at(4).toString(), first->link()->getDeviceSn());

        m_sessions->setCurrent(pathOf(a));
        QSignalSpy finished(m_sessions.get(), &KeyboardSessions::sigDownloadFinished);
        QVERIFY(m_sessions->startDownload(first, stores.request()));
        DDevicePageDownloadRequest other = stores.request();
        other.signalFrom = 1;
        QVERIFY(!m_sessions->startDownload(second, other));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, TavrinTest::scaledMs(20000));
        QCOMPARE(resultAt(finished, 0).signalFrom, 1);
        QCOMPARE(resultAt(finished, 0).statusNum, 0);
        QCOMPARE(resultAt(finished, 1).signalFrom, 0);
        QCOMPARE(resultAt(finished, 1).statusNum, 1);
        QVERIFY(!downloadReports(*a.keyboard).isEmpty());
        QVERIFY(downloadReports(*b.keyboard).isEmpty());

        m_sessions->setCurrent(pathOf(b));
        QVERIFY(m_sessions->startDownload(second, stores.request()));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 3, TavrinTest::scaledMs(20000));
        QCOMPARE(resultAt(finished, 2).statusNum, 1);
        QCOMPARE(downloadReports(*b.keyboard).size(), downloadReports(*a.keyboard).size());
    }

    // Without a keyboard's session a download is refused and answered.
    void downloadWithoutAKeyboardIsAnswered()
    {
        DeviceStores stores;
        QSignalSpy finished(m_sessions.get(), &KeyboardSessions::sigDownloadFinished);
        QVERIFY(!m_sessions->startDownload(nullptr, stores.request()));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(resultAt(finished, 0).statusNum, 0);
        QVERIFY(!resultAt(finished, 0).message.isEmpty());
    }

    // The transport finds its keyboard gone: the registry says which one;
    // a new arrival under the same path starts a new session.
    void keyboardGoneIsReportedAndComesBack()
    {
        const Keyboard k = addKeyboard();
        QSignalSpy gone(m_sessions.get(), &KeyboardSessions::sigKeyboardGone);
        QSignalSpy settled(m_sessions.get(), &KeyboardSessions::sigSessionSettled);
        QPointer<KeyboardSession> session = m_sessions->arrive(k.record);
        QTRY_COMPARE(settled.size(), 1);
        k.keyboard->unplug();
        QTRY_COMPARE(gone.size(), 1);
        QCOMPARE(gone.at(0).at(0).toString(), pathOf(k));
        QVERIFY(!session->isConnected());
        k.keyboard->replug();
        KeyboardSession *again = m_sessions->arrive(k.record);
        QVERIFY(again != session);
        QTRY_VERIFY(!session);
        QVERIFY(again->isConnected());
        QTRY_COMPARE(settled.size(), 2);
    }

private:
    std::shared_ptr<FakeClock> m_clock;
    std::unique_ptr<KeyboardSessions> m_sessions;
};

TAVRIN_TEST_GUILESS_MAIN(TestKeyboardSessions)
#include "tst_keyboardsessions.moc"
