// What each keyboard told about itself, kept by its own session: the
// capability bits, the side light, the travel range, key codes, switch
// types, anti-shake, rate of return, prohibit-sleep value and the answer to
// a trigger query, over simulated keyboards of different
// models connected at once. Each session's state follows its own keyboard's
// replies, whichever keyboard is open; each session's open asks for the
// tables its own keyboard has; each transport sizes its light frames by
// its own keyboard's side light; late light frames are reported by the
// keyboard's own session. The sessions' waits run on a fake clock
// that does not move: every wait below ends on its condition.

#include "../deviceLink/LinkTestSupport.h"
#include "FakeClock.h"
#include "SessionTestSupport.h"
#include "TestSupport.h"

#include "DDataManager.h"
#include "drovikSdkSim.h"
#include "hidInterface/MainHidInterFace.h"
#include "keyboardLayout/keyboardLayoutFile.h"
#include "protocol/commandReports.h"
#include "protocol/hallEffectReports.h"
#include "session/KeyboardSessions.h"
#include "session/KeyboardState.h"

#include <QSignalSpy>

#include <algorithm>
#include <memory>

namespace sim = drovik::sim;
using sessiontest::Keyboard;

namespace {

const QByteArray kWithSideLight = "KBM002HERGB"; // magnetic keys, a side light
const QByteArray kHe68 = "KBM065HERGB";          // magnetic keys, no side light

int sentCount(const sim::SimulatedKeyboard &keyboard, quint8 code)
{
    int n = 0;
    for (const QByteArray &r : keyboard.receivedReports())
        n += quint8(r.at(1)) == code && r.at(0) == 0x01 ? 1 : 0;
    return n;
}

} // namespace

class TestKeyboardState : public QObject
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
    }
    void cleanup()
    {
        m_sessions.reset();
        sim::removeAllKeyboards();
    }

    // Each capability is its bit of the status report's byte 18; before the
    // keyboard reported, every capability reads -1.
    void capabilityBits_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QList<int>>("values"); // any keys, switch types, rate of return, dead zones
        QTest::addColumn<int>("kept");
        QTest::newRow("not reported") << -1 << QList<int>{-1, -1, -1, -1} << -1;
        QTest::newRow("none") << 0x00 << QList<int>{0, 0, 0, 0} << 0x00;
        QTest::newRow("switch types and dead zones") << 0x14 << QList<int>{0, 1, 0, 1} << 0x14;
        QTest::newRow("any keys and rate of return") << 0x09 << QList<int>{1, 0, 1, 0} << 0x09;
        QTest::newRow("bit 1 alone") << 0x02 << QList<int>{0, 0, 0, 0} << 0x02;
        QTest::newRow("the bits above 4 are not capabilities") << 0xe4 << QList<int>{0, 1, 0, 0} << 0x04;
    }
    void capabilityBits()
    {
        QFETCH(int, bits);
        QFETCH(QList<int>, values);
        QFETCH(int, kept);
        KeyboardState state;
        QSignalSpy changed(&state, &KeyboardState::sigCapabilitiesChanged);
        if (bits >= 0)
            state.setCapabilityBits(bits);
        const QList<int> read{state.capabilityValue(KeyboardState::AnyKeysCalibration),
                              state.capabilityValue(KeyboardState::SwitchTypes),
                              state.capabilityValue(KeyboardState::RateOfReturn),
                              state.capabilityValue(KeyboardState::DeadZones)};
        QCOMPARE(read, values);
        QCOMPARE(state.capabilityBits(), kept);
        QCOMPARE(state.capabilitiesKnown(), bits >= 0);
        // The same bits again change nothing.
        if (bits >= 0)
            state.setCapabilityBits(bits);
        QCOMPARE(changed.count(), bits >= 0 ? 1 : 0);
    }

    // Two keyboards of different models at once: each session's state holds
    // what its own keyboard reported, and a change on one keyboard reaches
    // its session only. The open keyboard (the data manager's current
    // device name) makes no difference.
    void twoKeyboardsKeepTheirOwnState()
    {
        const Keyboard withSide = sessiontest::addKeyboard(kWithSideLight);
        const Keyboard he68 = sessiontest::addKeyboard(kHe68);
        withSide.keyboard->setCapabilities(0x09);
        he68.keyboard->setCapabilities(0x14);
        KeyboardSession *first = m_sessions->arrive(withSide.record);
        KeyboardSession *second = m_sessions->arrive(he68.record);
        m_sessions->setCurrent(first->path());

        QTRY_VERIFY_WITH_TIMEOUT(first->isSettled() && second->isSettled(), TavrinTest::scaledMs(10000));
        QTRY_VERIFY_WITH_TIMEOUT(first->state()->capabilitiesKnown() && second->state()->capabilitiesKnown(),
                                 TavrinTest::scaledMs(10000));
        QCOMPARE(first->state()->capabilityBits(), 0x09);
        QCOMPARE(second->state()->capabilityBits(), 0x14);
        QVERIFY(first->state()->hasSideLight());
        QVERIFY(!second->state()->hasSideLight());
        QVERIFY(first->transport()->hasSideLight());
        QVERIFY(!second->transport()->hasSideLight());

        QSignalSpy firstChanged(first->state(), &KeyboardState::sigCapabilitiesChanged);
        he68.keyboard->setCapabilities(0x1d);
        QTRY_COMPARE_WITH_TIMEOUT(second->state()->capabilityBits(), 0x1d, TavrinTest::scaledMs(10000));
        QCOMPARE(first->state()->capabilityBits(), 0x09);
        QCOMPARE(firstChanged.count(), 0);
    }

    // A session's open asks for the switch types and the dead zones when its
    // own keyboard has them, while another keyboard is the open one.
    void openAsksForWhatItsKeyboardHas_data()
    {
        QTest::addColumn<int>("capabilities");
        QTest::addColumn<bool>("switchTypes");
        QTest::addColumn<bool>("deadZones");
        QTest::newRow("both tables") << 0x14 << true << true;
        QTest::newRow("switch types") << 0x04 << true << false;
        QTest::newRow("dead zones") << 0x10 << false << true;
        QTest::newRow("neither") << 0x00 << false << false;
    }
    void openAsksForWhatItsKeyboardHas()
    {
        QFETCH(int, capabilities);
        QFETCH(bool, switchTypes);
        QFETCH(bool, deadZones);
        const Keyboard other = sessiontest::addKeyboard(kWithSideLight);
        const Keyboard he68 = sessiontest::addKeyboard(kHe68);
        other.keyboard->setCapabilities(quint8(0x14 & ~capabilities));
        he68.keyboard->setCapabilities(quint8(capabilities));
        KeyboardSession *open = m_sessions->arrive(other.record);
        KeyboardSession *session = m_sessions->arrive(he68.record);
        m_sessions->setCurrent(open->path());
        QTRY_VERIFY_WITH_TIMEOUT(session->isSettled() && session->canOpen(), TavrinTest::scaledMs(10000));

        QSignalSpy finished(session, &KeyboardSession::sigOpenFinished);
        session->open();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, TavrinTest::scaledMs(30000));
        QVERIFY(finished.at(0).at(1).toBool());
        QCOMPARE(session->state()->capabilityBits(), capabilities);
        // The open ends on the answer to its last query, which the keyboard
        // received before it answered.
        QCOMPARE(sentCount(*he68.keyboard, 0x91) > 0, switchTypes);
        QCOMPARE(sentCount(*he68.keyboard, 0x92) > 0, deadZones);
        QCOMPARE(sentCount(*other.keyboard, 0x91) + sentCount(*other.keyboard, 0x92), 0);
        // Nothing of the open waits any more: it never waited out a limit.
        QCOMPARE(m_clock->pendingTimers(), 0);
    }

    // Light frames that come too slowly are reported by the keyboard's
    // session, with its path, to whoever watches the sessions.
    void lateLightFramesAreTheirKeyboards()
    {
        const Keyboard withSide = sessiontest::addKeyboard(kWithSideLight);
        const Keyboard he68 = sessiontest::addKeyboard(kHe68);
        KeyboardSession *first = m_sessions->arrive(withSide.record);
        KeyboardSession *second = m_sessions->arrive(he68.record);
        QTRY_VERIFY_WITH_TIMEOUT(first->isConnected() && second->isConnected(), TavrinTest::scaledMs(10000));
        QSignalSpy late(m_sessions.get(), &KeyboardSessions::sigLightFramesLate);

        emit second->transport()->sigUpdateAllKeysRgbTimeout();
        QTRY_COMPARE(late.count(), 1);
        QCOMPARE(late.at(0).at(0).toString(), second->path());
        emit first->transport()->sigUpdateAllKeysRgbTimeout();
        QTRY_COMPARE(late.count(), 2);
        QCOMPARE(late.at(1).at(0).toString(), first->path());
    }

    // Each value changes once: the same value again tells nothing.
    void valuesTellEachChangeOnce_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("anti-shake") << "antiShake";
        QTest::newRow("rate of return") << "rate";
        QTest::newRow("prohibit sleep") << "sleep";
        QTest::newRow("switch types") << "types";
        QTest::newRow("travel range") << "range";
        QTest::newRow("key codes") << "codes";
        QTest::newRow("model") << "model";
        QTest::newRow("device type") << "type";
        QTest::newRow("magnetic") << "magnetic";
        QTest::newRow("special Enter key") << "enter";
        QTest::newRow("profile index") << "profile";
        QTest::newRow("default layer") << "layer";
        QTest::newRow("calibrating") << "calibrating";
    }
    void valuesTellEachChangeOnce()
    {
        QFETCH(QString, what);
        KeyboardState state;
        QSignalSpy spy(&state, what == "antiShake" ? SIGNAL(sigAntiShakeChanged(int))
                               : what == "rate"    ? SIGNAL(sigRateOfReturnChanged(int))
                               : what == "sleep"   ? SIGNAL(sigProhibitSleepChanged(int))
                               : what == "types"   ? SIGNAL(sigSwitchTypesChanged(QList<int>))
                               : what == "range"   ? SIGNAL(sigTravelRangeChanged())
                               : what == "model"   ? SIGNAL(sigModelChanged(QString))
                               : what == "type"    ? SIGNAL(sigDeviceTypeChanged(int))
                               : what == "magnetic" ? SIGNAL(sigMagneticChanged(bool))
                               : what == "enter"   ? SIGNAL(sigSpecialEnterKeyChanged(bool))
                               : what == "profile" ? SIGNAL(sigProfileIndexChanged(int))
                               : what == "layer"   ? SIGNAL(sigDefaultLayerSelectedChanged(bool))
                               : what == "calibrating" ? SIGNAL(sigCalibratingChanged(bool))
                                                   : SIGNAL(sigKeyCodesChanged(QList<int>)));
        QVERIFY(spy.isValid());
        const auto set = [&](int v) {
            if (what == "antiShake")
                state.setAntiShake(v);
            else if (what == "rate")
                state.setRateOfReturn(v);
            else if (what == "sleep")
                state.setProhibitSleep(v);
            else if (what == "types")
                state.setSwitchTypes({v, 1});
            else if (what == "range")
                state.setTravelRange({400, v, 0, 10});
            else if (what == "model")
                state.setModel(QStringLiteral("KBM%1HERGB").arg(v));
            else if (what == "type")
                state.setDeviceType(v);
            else if (what == "magnetic")
                state.setMagnetic(v == 7);
            else if (what == "enter")
                state.setSpecialEnterKey(v == 7);
            else if (what == "profile")
                state.setProfileIndex(v);
            else if (what == "layer")
                state.setDefaultLayerSelected(v == 7);
            else if (what == "calibrating")
                state.setCalibrating(v == 7);
            else
                state.setKeyCodes({v, 4, v});
        };
        set(7);
        set(7);
        set(8);
        QCOMPARE(spy.count(), 2);
    }

    // Before anything is told or chosen: no model, device type 1, not
    // magnetic, a plain Enter key, profile 1, not the Default layer, no
    // calibration.
    void defaultsBeforeAnythingIsKnown()
    {
        const KeyboardState state;
        QCOMPARE(state.model(), QString());
        QCOMPARE(state.deviceType(), 1);
        QVERIFY(!state.isMagnetic());
        QVERIFY(!state.hasSpecialEnterKey());
        QCOMPARE(state.profileIndex(), 1);
        QVERIFY(!state.isDefaultLayerSelected());
        QVERIFY(!state.isCalibrating());
        QCOMPARE(state.currentProfile(), 1);
        QCOMPARE(state.currentLayer(), -1);
    }

    // The profile and layer being edited are each keyboard's own: its
    // controller selects them, its state tells each change once with both
    // values, and the other keyboard's stay as they were. The Default layer
    // is layer 0; leaving it selects the FN layer.
    void currentProfileAndLayerAreEachKeyboards()
    {
        const Keyboard withSide = sessiontest::addKeyboard(kWithSideLight);
        const Keyboard he68 = sessiontest::addKeyboard(kHe68);
        KeyboardSession *first = m_sessions->arrive(withSide.record);
        KeyboardSession *second = m_sessions->arrive(he68.record);
        QSignalSpy firstChanges(first->state(), &KeyboardState::sigCurrentProfileChanged);
        QSignalSpy secondChanges(second->state(), &KeyboardState::sigCurrentProfileChanged);
        QSignalSpy firstProfile(first->state(), &KeyboardState::sigProfileIndexChanged);
        QSignalSpy firstDefault(first->state(), &KeyboardState::sigDefaultLayerSelectedChanged);

        first->controller()->selectProfileAndLayer(3, 0);
        first->controller()->selectProfileAndLayer(3, 0);
        QCOMPARE(firstChanges.count(), 1);
        QCOMPARE(firstChanges.at(0), (QList<QVariant>{3, 0}));
        QCOMPARE(firstProfile.count(), 1);
        QCOMPARE(firstDefault.count(), 1);
        QVERIFY(first->state()->isDefaultLayerSelected());

        first->controller()->selectLayer(1);
        QCOMPARE(firstChanges.count(), 2);
        QCOMPARE(firstChanges.at(1), (QList<QVariant>{3, 1}));
        QCOMPARE(firstProfile.count(), 1);
        QCOMPARE(firstDefault.count(), 2);
        QVERIFY(!first->state()->isDefaultLayerSelected());

        second->controller()->selectProfile(5);
        QCOMPARE(secondChanges.count(), 1);
        QCOMPARE(secondChanges.at(0), (QList<QVariant>{5, -1}));
        QCOMPARE(first->state()->currentProfile(), 3);
        QCOMPARE(first->state()->currentLayer(), 1);
        QCOMPARE(second->state()->currentProfile(), 5);
        QCOMPARE(second->state()->currentLayer(), -1);

        // Selecting the Default layer, then leaving it: the FN layer.
        second->state()->setDefaultLayerSelected(true);
        QCOMPARE(second->state()->currentLayer(), 0);
        second->state()->setDefaultLayerSelected(false);
        QCOMPARE(second->state()->currentLayer(), 1);
        QCOMPARE(secondChanges.count(), 3);
        QCOMPARE(firstChanges.count(), 2);
    }

    // The layout's key codes, as the advanced-key pages offer them: no empty
    // place, each code once, ascending.
    void keyCodesAreTheLayoutsKeys()
    {
        KeyboardState state;
        state.setKeyCodes({41, 0, 4, -1, 41, 225, 0});
        QCOMPARE(state.keyCodes(), (QList<int>{4, 41, 225}));
    }

    // Two keyboards of different models at once: each session's state holds
    // its own keyboard's travel range, key codes, switch types, anti-shake,
    // rate of return and prohibit-sleep value; a change on one keyboard
    // reaches its session only, whichever keyboard is the current one.
    void twoKeyboardsKeepTheirOwnValues()
    {
        const Keyboard withSide = sessiontest::addKeyboard(kWithSideLight);
        const Keyboard he68 = sessiontest::addKeyboard(kHe68);
        KeyboardSession *first = m_sessions->arrive(withSide.record);
        KeyboardSession *second = m_sessions->arrive(he68.record);
        m_sessions->setCurrent(second->path());
        QTRY_VERIFY_WITH_TIMEOUT(first->isSettled() && second->isSettled(), TavrinTest::scaledMs(10000));

        // The key codes are their layouts' from the start.
        for (KeyboardSession *session : {first, second}) {
            QList<int> layoutCodes;
            for (int code : session->keyCodes()) {
                if (code > 0 && !layoutCodes.contains(code))
                    layoutCodes << code;
            }
            std::sort(layoutCodes.begin(), layoutCodes.end());
            QVERIFY(!layoutCodes.isEmpty());
            QCOMPARE(session->state()->keyCodes(), layoutCodes);
        }
        QVERIFY(first->state()->keyCodes() != second->state()->keyCodes());
        // Each names its own model, whichever is the current one.
        QCOMPARE(first->state()->model(), QString::fromLatin1(kWithSideLight));
        QCOMPARE(second->state()->model(), QString::fromLatin1(kHe68));

        // The query chain's answers: each keyboard's own.
        QTRY_VERIFY_WITH_TIMEOUT(first->state()->antiShake() == 5 && second->state()->antiShake() == 5
                                     && first->state()->rateOfReturn() == 8 && second->state()->rateOfReturn() == 8,
                                 TavrinTest::scaledMs(10000));
        for (KeyboardSession *session : {first, second}) {
            QTRY_COMPARE_WITH_TIMEOUT(session->state()->travelRange().total, session->link()->getSensitivityTotalNum(),
                                      TavrinTest::scaledMs(10000));
            QVERIFY(session->state()->travelRange().total > 0);
            QCOMPARE(session->state()->travelRange().precision, session->link()->getSensitivityPrecision());
        }

        QSignalSpy firstShake(first->state(), &KeyboardState::sigAntiShakeChanged);
        QSignalSpy secondShake(second->state(), &KeyboardState::sigAntiShakeChanged);
        QSignalSpy firstSleep(first->state(), &KeyboardState::sigProhibitSleepChanged);
        QSignalSpy secondSleep(second->state(), &KeyboardState::sigProhibitSleepChanged);
        QVERIFY(first->transport()->hidApi_Write(hidReport::magneticSetAntiShake(2).data()) >= 0);
        QVERIFY(first->transport()->hidApi_Write(hidReport::queryMagnetic(10).data()) >= 0);
        QVERIFY(second->transport()->hidApi_Write(hidReport::magneticSetAntiShake(3).data()) >= 0);
        QVERIFY(second->transport()->hidApi_Write(hidReport::queryMagnetic(10).data()) >= 0);
        first->link()->setSleepTime(120, 900, 1);
        first->link()->querySleepTime();
        QTRY_COMPARE_WITH_TIMEOUT(first->state()->antiShake(), 2, TavrinTest::scaledMs(10000));
        QTRY_COMPARE_WITH_TIMEOUT(second->state()->antiShake(), 3, TavrinTest::scaledMs(10000));
        QTRY_COMPARE_WITH_TIMEOUT(first->state()->prohibitSleep(), 1, TavrinTest::scaledMs(10000));
        QCOMPARE(first->state()->antiShake(), 2);
        QCOMPARE(second->state()->prohibitSleep(), 0);
        QCOMPARE(firstShake.count(), 1);
        QCOMPARE(secondShake.count(), 1);
        QCOMPARE(firstSleep.count(), 1);
        QCOMPARE(secondSleep.count(), 0);

        // The switch types each keyboard knows.
        qRegisterMetaType<QList<int>>();
        QSignalSpy firstTypes(first->state(), &KeyboardState::sigSwitchTypesChanged);
        QSignalSpy secondTypes(second->state(), &KeyboardState::sigSwitchTypesChanged);
        first->link()->querySupportMixKeys(0);
        QTRY_COMPARE_WITH_TIMEOUT(firstTypes.count(), 1, TavrinTest::scaledMs(10000));
        QList<int> known;
        for (quint8 type : withSide.keyboard->state().supportedSwitchTypes)
            known << type;
        QCOMPARE(first->state()->switchTypes(), known);
        QVERIFY(second->state()->switchTypes().isEmpty());
        QCOMPARE(secondTypes.count(), 0);
    }

    // A query of one key's trigger values goes from the session to its own
    // keyboard, and the answer comes back to that session's state only,
    // once, with what that keyboard holds for the key.
    void keyTriggerAnswerReachesItsOwnKeyboardOnce()
    {
        const Keyboard withSide = sessiontest::addKeyboard(kWithSideLight);
        const Keyboard he68 = sessiontest::addKeyboard(kHe68);
        KeyboardSession *first = m_sessions->arrive(withSide.record);
        KeyboardSession *second = m_sessions->arrive(he68.record);
        m_sessions->setCurrent(first->path());
        QTRY_VERIFY_WITH_TIMEOUT(first->isSettled() && second->isSettled(), TavrinTest::scaledMs(10000));
        QTRY_VERIFY_WITH_TIMEOUT(second->state()->travelRange().total > 0, TavrinTest::scaledMs(10000));
        const hidReport::KeyMask mask = hidReport::keyMask({qMakePair(1, 2)});
        QVERIFY(second->transport()->hidApi_Write(hidReport::magneticApply(13, mask, 120, 110, 20, 30).data()) >= 0);

        QSignalSpy firstTold(first->state(), &KeyboardState::sigKeyTriggerTold);
        QSignalSpy secondTold(second->state(), &KeyboardState::sigKeyTriggerTold);
        QVERIFY(second->queryKeyTrigger(1, 2));
        QTRY_COMPARE_WITH_TIMEOUT(secondTold.count(), 1, TavrinTest::scaledMs(10000));
        QCOMPARE(secondTold.at(0), (QList<QVariant>{13, 120, 110, 20, 30}));
        // Whatever else comes in meanwhile: one answer, to this keyboard.
        QVERIFY(second->queryKeyTrigger(0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(secondTold.count(), 2, TavrinTest::scaledMs(10000));
        QCOMPARE(firstTold.count(), 0);

        // A keyboard that left is not asked.
        second->end();
        QVERIFY(!second->queryKeyTrigger(1, 2));
    }

    // The decimals the trigger values are shown with follow the travel
    // range's precision.
    void travelRangeDecimals()
    {
        KeyboardState keyboard;
        keyboard.setTravelRange({40, 0, 1, 2});
        QCOMPARE(keyboard.travelRange().decimals(), 1);
        keyboard.setTravelRange({40, 10, 1, 2});
        QCOMPARE(keyboard.travelRange().decimals(), 1);
        keyboard.setTravelRange({40, 100, 1, 2});
        QCOMPARE(keyboard.travelRange().decimals(), 2);
        QCOMPARE(keyboard.travelRange().minimum, 2);
        QCOMPARE(keyboard.travelRange().total, 40);
    }

    // The key codes of the keyboard's layout, as the advanced-key editors
    // offer them: ascending, each once, no empty place.
    void keyCodesAscendingEachOnce_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("no layout") << QList<int>{} << QList<int>{};
        QTest::newRow("ascending") << QList<int>{4, 30} << QList<int>{4, 30};
        QTest::newRow("in any order, repeated") << QList<int>{30, 4, 30, 225, 4} << QList<int>{4, 30, 225};
        QTest::newRow("empty places' 0 is no key") << QList<int>{0, 41, 0} << QList<int>{41};
    }

    void keyCodesAscendingEachOnce()
    {
        QFETCH(QList<int>, codes);
        QFETCH(QList<int>, expected);
        KeyboardState keyboard;
        keyboard.setKeyCodes({7, 8, 9});
        keyboard.setKeyCodes(codes);
        QCOMPARE(keyboard.keyCodes(), expected);
    }

private:
    std::shared_ptr<FakeClock> m_clock;
    std::unique_ptr<KeyboardSessions> m_sessions;
};

TAVRIN_TEST_GUILESS_MAIN(TestKeyboardState)
#include "tst_keyboardstate.moc"
