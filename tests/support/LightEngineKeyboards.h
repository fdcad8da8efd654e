#pragma once
// What the lighting engine's tests start from: a simulated keyboard opened
// on a transport of its own with a controller of that transport (no
// session), a device record, the light-mode lists a link would read, an
// effect's record, and the key colours an engine computed, as bytes.

#include "hidInterface/MainHidInterFace.h"
#include "lightEngine/lightDealMain.h"
#include "session/KeyboardController.h"

#include "drovikSdkSim.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

#include <memory>

namespace lighttest {

struct Keyboard
{
    QByteArray path;
    std::shared_ptr<drovik::sim::SimulatedKeyboard> sim;
    std::unique_ptr<MainHidInterFace> hid;
    std::unique_ptr<KeyboardController> controller;

    drovik::sim::KeyboardState state() const { return sim->state(); }
    // The reports of one command the keyboard received.
    QList<QByteArray> received(quint8 command) const
    {
        QList<QByteArray> reports;
        for (const QByteArray &r : sim->receivedReports()) {
            if (quint8(r.at(1)) == command)
                reports.append(r);
        }
        return reports;
    }
};

inline Keyboard openKeyboard(const QByteArray &model,
                             drovik::sim::Connection connection = drovik::sim::Connection::Usb,
                             const QString &trace = QString())
{
    drovik::sim::KeyboardConfig config;
    config.model = model;
    config.connection = connection;
    config.tracePath = trace;
    Keyboard k;
    k.path = drovik::sim::addKeyboard(config);
    k.sim = drovik::sim::keyboard(k.path);
    k.hid = std::make_unique<MainHidInterFace>(0, QString::fromLatin1(model));
    if (k.hid->hidApi_Open(QString::fromLatin1(k.path)) == 0)
        k.hid->start();
    k.controller = std::make_unique<KeyboardController>(k.hid.get());
    return k;
}

inline hidStructInfoAll deviceInfo(const QByteArray &model, int connectType)
{
    hidStructInfoAll info;
    hidStructInfoAll::setText(info.hidName, model);
    info.connectType = connectType;
    info.keyCount = 104;
    return info;
}

inline lightModeSupportInfo modes(int first, int last, int speeds, int brightness)
{
    lightModeSupportInfo m;
    for (int code = first; code <= last; ++code)
        m.modeCodes.append(code);
    m.speedLevelCount = speeds;
    m.brightnessLevelCount = brightness;
    return m;
}

inline colorInfoData record(int kind, int mode, int full = 1)
{
    colorInfoData d{};
    d.lightKind = kind;
    d.modeCode = mode;
    d.brightness = 5;
    d.speed = 3;
    d.color1R = 255, d.color1G = 80, d.color1B = 0;
    d.direction = 0;
    d.fullColor = full;
    return d;
}

inline QByteArray keyColourBytes(const lightDealMain &engine)
{
    QByteArray bytes;
    for (int row = 0; row < lightDealMain::kRows; ++row) {
        for (int column = 0; column < lightDealMain::kColumns; ++column) {
            const QColor c = engine.keyColor(row, column);
            bytes.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
        }
    }
    return bytes;
}

} // namespace lighttest
