#pragma once
// Helpers of the session tests: a simulated keyboard that answers quickly,
// with its device record as discovery makes it.

#include "DDataManager.h"
#include "TestSupport.h"
#include "deviceBase/hidStructInfoAll.h"
#include "session/KeyboardSessions.h"

#include "drovikSdkSim.h"

#include <QByteArray>
#include <QSignalSpy>
#include <QString>
#include <QTest>

#include <memory>

namespace sessiontest {

namespace sim = drovik::sim;

struct Keyboard
{
    QByteArray path;
    std::shared_ptr<sim::SimulatedKeyboard> keyboard;
    hidStructInfoAll record;
};

// A keyboard of the model (replies after 1 ms, a status report every 50 ms);
// an empty serial number: the model's default one. With a clock, the
// keyboard's time is that clock's, and it replies at once.
inline Keyboard addKeyboard(const QByteArray &model, const QByteArray &serial = QByteArray(),
                            const QString &tracePath = QString(), std::shared_ptr<tavrin::Clock> clock = {})
{
    sim::KeyboardConfig config;
    config.model = model;
    config.serial = serial.isEmpty() ? sim::KeyboardConfig::defaultSerial(model) : serial;
    config.latencyMs = clock ? 0 : 1;
    config.clock = std::move(clock);
    config.statusIntervalMs = 50;
    config.tracePath = tracePath;
    Keyboard k;
    k.path = sim::addKeyboard(config);
    k.keyboard = sim::keyboard(k.path);
    hidStructInfoAll::setText(k.record.hidPath, k.path);
    hidStructInfoAll::setText(k.record.hidName, model);
    hidStructInfoAll::setText(k.record.deviceKind, "keyboard");
    k.record.isOnline = 1;
    return k;
}

// The session of a keyboard added above once it has settled (its link's
// first answers in, or their wait over); null when it did not.
inline KeyboardSession *arriveAndSettle(KeyboardSessions *sessions, const Keyboard &k)
{
    QSignalSpy settled(sessions, &KeyboardSessions::sigSessionSettled);
    KeyboardSession *session = sessions->arrive(k.record);
    if (!session || !QTest::qWaitFor([&] { return settled.size() == 1; }, TavrinTest::scaledMs(10000)))
        return nullptr;
    return session;
}

// A keyboard of the model whose session has settled, about to be opened:
// the device page names it the current device first (its status report's
// capabilities count for that one only). Null when it did not settle.
inline KeyboardSession *settledSession(KeyboardSessions *sessions, const QByteArray &model,
                                       const QString &tracePath = QString())
{
    const Keyboard k = addKeyboard(model, QByteArray(), tracePath);
    QSignalSpy settled(sessions, &KeyboardSessions::sigSessionSettled);
    KeyboardSession *session = sessions->arrive(k.record);
    if (!QTest::qWaitFor([&] { return settled.size() == 1 && session->canOpen(); }, TavrinTest::scaledMs(10000)))
        return nullptr;
    return session;
}

} // namespace sessiontest
