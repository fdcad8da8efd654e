// The lighting engine of each keyboard, as its session owns it and the
// pages reach it through the controller, over simulated keyboards: one
// engine per keyboard, made when first asked for and ended with the
// session; the side LEDs of its layout; a computed effect chosen streams to
// its own keyboard only, and letting go of the engine hands the keyboard
// back to its own effects.

#include "FakeClock.h"
#include "SessionTestSupport.h"
#include "TestSupport.h"

#include "lightEngine/lightDealMain.h"
#include "session/KeyboardController.h"
#include "session/KeyboardSessions.h"

#include "drovikSdkSim.h"

#include <QPointer>
#include <QSignalSpy>

#include <memory>

namespace sim = drovik::sim;
using sessiontest::Keyboard;

namespace {

colorInfoData record(int kind, int mode)
{
    colorInfoData d{};
    d.lightKind = kind;
    d.modeCode = mode;
    d.brightness = 4;
    d.speed = 2;
    d.color1R = 200, d.color1G = 30, d.color1B = 7;
    d.fullColor = 0;
    return d;
}

} // namespace

class TestKeyboardControllerLightEngine : public QObject
{
    Q_OBJECT

    std::shared_ptr<FakeClock> m_clock;
    std::unique_ptr<KeyboardSessions> m_sessions;

    KeyboardSession *settled(const Keyboard &k) { return sessiontest::arriveAndSettle(m_sessions.get(), k); }

private slots:
    void init()
    {
        sim::removeAllKeyboards();
        m_clock = std::make_shared<FakeClock>();
        m_sessions = std::make_unique<KeyboardSessions>(m_clock, nullptr);
    }
    void cleanup()
    {
        m_sessions.reset();
        sim::removeAllKeyboards();
    }

    void oneEnginePerKeyboardEndedWithItsSession()
    {
        const Keyboard a = sessiontest::addKeyboard("KBM002HERGB");
        const Keyboard b = sessiontest::addKeyboard("KBM004HERGB");
        KeyboardSession *sa = settled(a);
        KeyboardSession *sb = settled(b);
        QVERIFY(sa && sb);
        lightDealMain *ea = sa->controller()->lightEngine();
        lightDealMain *eb = sb->controller()->lightEngine();
        QVERIFY(ea && eb);
        QVERIFY(ea != eb);
        QCOMPARE(sa->controller()->lightEngine(), ea); // made once
        QCOMPARE(ea->controller(), sa->controller());
        QCOMPARE(eb->controller(), sb->controller());

        // the side LEDs of the layout, in its order: 24 valid, 9 not
        const QList<int> valid = sa->sideLedValidity();
        QCOMPARE(valid.size(), 33);
        QCOMPARE(valid.count(1), 24);
        QVERIFY(sb->sideLedValidity().isEmpty()); // no side light

        QPointer<lightDealMain> gone = ea;
        sa->controller()->startLightEngine(104);
        QVERIFY(sa->controller()->isLightEngineRunning());
        QVERIFY(m_sessions->remove(QString::fromLatin1(a.path)));
        QTRY_VERIFY_WITH_TIMEOUT(gone.isNull(), TavrinTest::scaledMs(10000));
        QCOMPARE(sb->controller()->lightEngine(), eb);
    }

    // A computed effect chosen streams to its own keyboard; let go of, the
    // keyboard runs its own effects again and the engine stops.
    void chosenEffectStreamsToItsKeyboardOnly()
    {
        const Keyboard a = sessiontest::addKeyboard("KBM002HERGB");
        const Keyboard b = sessiontest::addKeyboard("KBM129HERGB");
        KeyboardSession *sa = settled(a);
        KeyboardSession *sb = settled(b);
        QVERIFY(sa && sb);
        KeyboardController *keyboard = sa->controller();
        keyboard->setLightDevice(sa->record());
        keyboard->startLightEngine(104);
        keyboard->chooseKeyLightEffect(record(0, 10)); // custom colours: computed here
        QVERIFY(keyboard->lightEngine()->isLightSynchronousMode());
        QTRY_VERIFY_WITH_TIMEOUT(a.keyboard->state().lightSync, TavrinTest::scaledMs(10000));
        QTRY_VERIFY_WITH_TIMEOUT(a.keyboard->state().keyFramesReceived >= 2, TavrinTest::scaledMs(10000));
        QVERIFY(!b.keyboard->state().lightSync);
        QCOMPARE(b.keyboard->state().keyFramesReceived, 0);

        keyboard->releaseLightEngine();
        QVERIFY(!keyboard->isLightEngineRunning());
        QVERIFY(!keyboard->lightEngine()->isLightSynchronousMode());
        QTRY_VERIFY_WITH_TIMEOUT(!a.keyboard->state().lightSync, TavrinTest::scaledMs(10000));

        // music rhythm listens only while its keyboard is shown
        qputenv("PULSE_SERVER", "unix:/nonexistent/tavrin-test");
        keyboard->startLightEngine(104);
        keyboard->chooseKeyLightEffect(record(0, 100));
        QVERIFY(keyboard->lightEngine()->isMusicRhythmOn());
        keyboard->releaseLightEngine();
        QVERIFY(!keyboard->lightEngine()->isMusicRhythmOn());
        keyboard->startLightEngine(104); // the profile's lights again
        keyboard->chooseKeyLightEffect(record(0, 100));
        QVERIFY(keyboard->lightEngine()->isMusicRhythmOn());
        keyboard->lightEngine()->setLightEngineRunning(false);
        keyboard->releaseLightEngine();
        keyboard->lightEngine()->setLightEngineRunning(true); // the record in use again
        QVERIFY(keyboard->lightEngine()->isMusicRhythmOn());
        qunsetenv("PULSE_SERVER");

        // an effect the keyboard runs itself streams nothing
        keyboard->startLightEngine(104);
        keyboard->chooseKeyLightEffect(record(0, 2));
        QVERIFY(!keyboard->lightEngine()->isLightSynchronousMode());
        keyboard->stopLightEngine();
        QVERIFY(!keyboard->isLightEngineRunning());
    }

    // Without a session (a bare transport) there is no engine, and asking
    // for its work does nothing.
    void noEngineWithoutASession()
    {
        KeyboardController keyboard(static_cast<MainHidInterFace *>(nullptr));
        QCOMPARE(keyboard.lightEngine(), nullptr);
        keyboard.setLightDevice(hidStructInfoAll());
        keyboard.startLightEngine(104);
        keyboard.chooseKeyLightEffect(record(0, 10));
        keyboard.chooseSideLightEffect(record(1, 2));
        keyboard.changeLightEffect(record(0, 3));
        keyboard.lightKeyPressed(1, 1);
        keyboard.takeCustomLightColours(0, 0);
        keyboard.releaseLightEngine();
        QVERIFY(!keyboard.isLightEngineRunning());
    }
};

TAVRIN_TEST_MAIN(TestKeyboardControllerLightEngine)
#include "tst_keyboardcontrollerlightengine.moc"
