#pragma once
// Helpers of the session tests: a simulated keyboard that answers quickly,
// with its device record as discovery makes it.

#include "deviceBase/hidStructInfoAll.h"

#include "drovikSdkSim.h"

#include <QByteArray>
#include <QString>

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

} // namespace sessiontest
