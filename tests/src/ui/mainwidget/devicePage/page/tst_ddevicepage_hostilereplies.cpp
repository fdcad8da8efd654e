// Replies whose values are out of their ranges, sent by an open keyboard of
// its own accord: each is dropped where it enters, with a log line, and
// nothing of it is kept. The user's files (the profiles, the trigger and
// Snap Tap stores, the settings) are the same byte for byte afterwards, and
// neither the link, nor the data manager, nor the pages, nor the keyboard
// got any of its values.

#include "DevicePageFixture.h"
#include "MessageCapture.h"

#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

#include "drovikSdkSim.h"

#include <QDirIterator>

using namespace pagetest;

namespace {

// A reply as the keyboard sends it: code, sub-code (byte 2) and the bytes
// from offset 6 on; byte 5 says a payload follows.
QByteArray reply(int code, int sub, const QList<int> &payload, int packet = 0)
{
    QByteArray r(64, '\0');
    r[0] = 0x01;
    r[1] = char(code);
    r[2] = char(sub);
    r[4] = char(packet);
    r[5] = 0x18;
    for (int i = 0; i < payload.size() && 6 + i < 64; ++i)
        r[6 + i] = char(payload.at(i));
    return r;
}

// A light configuration (0x07 keys, 0x08 side light): effect, brightness - 1,
// speed - 1, two colours, direction, full colour.
QByteArray lightConfig(int code, int effect, int brightnessByte, int speedByte, int direction, int fullColor)
{
    return reply(code, 0, {effect, brightnessByte, speedByte, 255, 0, 0, 0, 0, 255, direction, fullColor, 0});
}

// What the program holds of the keyboard and of the user: every file of the
// user's configuration folder, what the link kept and what the data manager
// passes on to the pages.
struct Held
{
    QMap<QString, QByteArray> files;
    QStringList values;

    static Held now(const DDevicePage &page)
    {
        Held held;
        const QString root = dataManager()->getUserConfigDir();
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            held.files.insert(path.mid(root.size()), file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
        }
        const DDeviceKeyboardLink *link = DDevicePageTestAccess::openLink(page);
        const auto modes = [](const lightModeSupportInfo &info) {
            QStringList codes;
            for (int code : info.modeCodes)
                codes << QString::number(code);
            return QStringLiteral("%1 / %2 / %3").arg(codes.join(QLatin1Char(','))).arg(info.speedLevelCount).arg(
                info.brightnessLevelCount);
        };
        QStringList zones;
        for (const auto &zone : link->getKeysDeadZoneList())
            zones << QStringLiteral("%1:%2").arg(zone.first).arg(zone.second);
        QStringList customLight;
        for (const auto &key : link->getCustomLightInfoList())
            customLight << QStringLiteral("%1:%2").arg(key.first).arg(key.second);
        QStringList calibrated;
        const QMap<int, int> calibration = link->getCalibrationKeyMap();
        for (auto it = calibration.constBegin(); it != calibration.constEnd(); ++it)
            calibrated << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
        const KeyboardState &shown = shownKeyboard(page);
        held.values = QStringList{
            QStringLiteral("key modes ") + modes(link->getKeyboardLightModeInfo()),
            QStringLiteral("side modes ") + modes(link->getSideLightModeInfo()),
            QStringLiteral("custom-light keys ") + customLight.join(QLatin1Char(' ')),
            QStringLiteral("calibrated ") + calibrated.join(QLatin1Char(' ')),
            QStringLiteral("dead zones ") + zones.join(QLatin1Char(' ')),
            QStringLiteral("travel %1 %2 %3 %4")
                .arg(link->getSensitivityTotalNum())
                .arg(link->getSensitivityPrecision())
                .arg(link->getSensitivityValueC())
                .arg(link->getSensitivityValueD()),
            QStringLiteral("rate %1 anti-shake %2").arg(shown.rateOfReturn()).arg(shown.antiShake()),
            QStringLiteral("prohibit sleep %1 side light %2").arg(shown.prohibitSleep()).arg(shown.hasSideLight()),
        };
        return held;
    }
};

} // namespace

class TestDevicePageHostileReplies : public QObject
{
    Q_OBJECT

private slots:
    // One keyboard stays open for every row.
    void initTestCase()
    {
        dataManager();
        startWithoutKeyboards();
    }

    void outOfRangeRepliesAreDropped_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QString>("why"); // in the log line

        // The status report (0x01): byte 5 says it carries a status.
        auto status = [](int charging, int battery, int mode, int receiver) {
            QByteArray r = reply(0x01, 0, {0, 0, 0, charging, battery, mode, receiver, 0, 0, 0, 0, 0, 0x1f});
            r[5] = 0x0d;
            return r;
        };
        QTest::newRow("status: charging state 7") << status(7, 50, 0, 0) << "charging state";
        QTest::newRow("status: battery 150 %") << status(0, 150, 0, 0) << "battery level";
        QTest::newRow("status: connection 9") << status(0, 50, 9, 0) << "connection mode";
        QTest::newRow("status: receiver 4") << status(0, 50, 1, 4) << "receiver state";
        // Light-mode lists (0x0a keys, 0x02 side light): codes, a marker,
        // speed and brightness level counts.
        QTest::newRow("key modes: effect 50") << reply(0x0a, 0, {0, 1, 50, 0xA5, 5, 5}) << "unknown effect";
        QTest::newRow("key modes: 200 levels") << reply(0x0a, 0, {0, 1, 2, 0xA5, 200, 5}) << "more levels";
        QTest::newRow("side modes: effect 9") << reply(0x02, 0, {0, 9, 0xA5, 5, 5}) << "unknown effect";
        // Light configurations (0x07 keys, 0x08 side light).
        QTest::newRow("key light: the garbage of the report")
            << lightConfig(0x07, 78, 233, 157, 3, 1) << "unknown effect";
        QTest::newRow("key light: brightness 234") << lightConfig(0x07, 1, 233, 2, 0, 1) << "brightness";
        QTest::newRow("key light: speed 7 of 5 levels") << lightConfig(0x07, 1, 2, 6, 0, 1) << "speed";
        QTest::newRow("key light: direction 8") << lightConfig(0x07, 2, 2, 2, 8, 1) << "direction";
        QTest::newRow("key light: full colour 2") << lightConfig(0x07, 2, 2, 2, 0, 2) << "full-colour";
        QTest::newRow("side light: effect 6") << lightConfig(0x08, 6, 2, 2, 0, 1) << "unknown effect";
        QTest::newRow("side light: brightness 9") << lightConfig(0x08, 0, 8, 2, 0, 1) << "brightness";
        // Custom light in use (0x09): slot 0 or 1.
        QTest::newRow("custom light: slot 7") << reply(0x09, 7, {}) << "custom-light slot";
        // Custom-light support (0x0e): 22 column bytes of rows 0 to 5.
        QTest::newRow("custom-light keys: row 7") << reply(0x0e, 0, {0x3f, 0x80, 0x3f}) << "row beyond the grid";
        // Sleep times (0x14 sub 2): light seconds bytes 9-10, keyboard
        // seconds 11-12, Prohibit Sleep 13.
        QTest::newRow("sleep: light 65000 s") << reply(0x14, 2, {0, 0, 0, 0xfd, 0xe8, 0x07, 0x08, 0}) << "light sleep";
        QTest::newRow("sleep: keyboard 60 s") << reply(0x14, 2, {0, 0, 0, 0, 30, 0, 60, 0}) << "keyboard sleep";
        QTest::newRow("sleep: prohibit 3") << reply(0x14, 2, {0, 0, 0, 0, 30, 0x07, 0x08, 3}) << "Prohibit Sleep";
        // The magnetic replies (0x21, sub-command in byte 6).
        QTest::newRow("travel range: none") << reply(0x21, 0, {4, 0, 10, 0, 0, 0}) << "travel range";
        QTest::newRow("travel range: minimum past the end") << reply(0x21, 0, {4, 100, 1, 0, 0, 200}) << "minimum travel";
        QTest::newRow("key trigger: mode 7") << reply(0x21, 0, {5, 7, 100, 100, 10, 10, 0, 0, 0, 0}) << "trigger mode";
        QTest::newRow("key trigger: travel 5000")
            << reply(0x21, 0, {5, 0, 0x88, 100, 10, 10, 0x13, 0, 0, 0}) << "trigger travel";
        QTest::newRow("live travel: row 9") << reply(0x21, 0, {1, 9, 3, 40}) << "beyond the grid";
        QTest::newRow("calibration: row 6") << reply(0x21, 0, {8, 1, 0x40}) << "row beyond the grid";
        QTest::newRow("report rate 3 kHz") << reply(0x21, 0, {9, 3}) << "report rate";
        QTest::newRow("anti-shake 9") << reply(0x21, 0, {10, 9}) << "anti-shake";
        // Snap Tap switch (0x24 sub 2).
        QTest::newRow("Snap Tap switch 5") << reply(0x24, 2, {5, 0, 0, 0, 4, 7}) << "Snap Tap switch";
        // Dead zones (0x26 packet 0): (top, bottom) pairs.
        QTest::newRow("dead zone 200") << reply(0x26, 0, {5, 5, 200, 5}, 0) << "dead zone";
        // A key report (0x04): a boot report from byte 6.
        QTest::newRow("key report: code 0xF0") << reply(0x04, 0, {0, 0, 0xF0}) << "key code";
    }
    void outOfRangeRepliesAreDropped()
    {
        QFETCH(QByteArray, report);
        QFETCH(QString, why);
        if (!m_page)
            openKeyboard();
        QVERIFY(m_page);
        QCOMPARE(DDevicePageTestAccess::openPath(*m_page), path(m_simPath));
        DDeviceKeyboardLink *link = DDevicePageTestAccess::openLink(*m_page);
        // Settled: what the open's last queries brought is in.
        QVERIFY(roundTrip());
        QVERIFY(drainTransport(*m_page));
        QVERIFY(roundTrip());
        const Held before = Held::now(*m_page);
        m_keyboard->clearReceivedReports();

        QSignalSpy battery(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        QSignalSpy lightSaved(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
        QSignalSpy customLight(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
        QSignalSpy oneKey(link, &DDeviceKeyboardLink::sigQueryMagneticAxisOneKeyDataBack);
        QVERIFY(shownSession(*m_page));
        KeyboardState *shown = shownSession(*m_page)->state();
        QSignalSpy live(shown, &KeyboardState::sigLiveTravel);
        // A key's trigger values go to the page that asked for them (a hover
        // or a click on the trigger page).
        QSignalSpy clicked(shown, &KeyboardState::sigKeyTriggerTold);
        QSignalSpy calibration(shown, &KeyboardState::sigAllKeysCalibration);
        QSignalSpy snapTap(shown, &KeyboardState::sigSnapTapState);
        TavrinTest::MessageCapture log;

        m_keyboard->sendUnaskedReport(report);
        QVERIFY(roundTrip());
        QVERIFY(drainTransport(*m_page));

        const Held after = Held::now(*m_page);
        QCOMPARE(after.files.keys(), before.files.keys());
        for (const QString &file : before.files.keys())
            QVERIFY2(after.files.value(file) == before.files.value(file), qPrintable(file + " changed"));
        QCOMPARE(after.values, before.values);
        // The keyboard's own status may come meanwhile; none carries the
        // hostile values.
        const sim::KeyboardState state = m_keyboard->state();
        for (const QList<QVariant> &shown : qAsConst(battery))
            QVERIFY(shown.at(0).toInt() == state.chargingStatus && shown.at(1).toInt() == state.batteryLevel);
        for (QSignalSpy *spy : {&lightSaved, &customLight, &oneKey, &live, &clicked, &calibration, &snapTap})
            QVERIFY2(spy->isEmpty(), spy->signal().constData());
        // Nothing of it went back to the keyboard either (a key report is
        // answered with the keys it reports).
        QVERIFY2(commands(*m_keyboard, 0x03).isEmpty(), "the key report was passed on");
        QVERIFY2(log.count(QStringLiteral("dropped: ")) >= 1, "no log line says the reply was dropped");
        bool named = false;
        for (const QString &line : log.messages())
            named = named || (line.contains(QLatin1String("dropped: ")) && line.contains(why));
        QVERIFY2(named, qPrintable(QStringLiteral("no log line says why (%1)").arg(why)));
    }

    void cleanupTestCase()
    {
        m_page.reset();
        sim::removeAllKeyboards();
    }

private:
    // The keyboard has a side light, key lights and magnetic keys: every
    // page and store there is.
    void openKeyboard()
    {
        sim::KeyboardConfig config = keyboard(sim::kShownModel);
        m_simPath = sim::addKeyboard(config);
        m_keyboard = sim::keyboard(m_simPath);
        m_page = openPage(path(m_simPath));
    }

    // An echo through the keyboard: once its answer is in, every report
    // the keyboard queued before it has been dispatched.
    bool roundTrip()
    {
        DDeviceKeyboardLink *link = DDevicePageTestAccess::openLink(*m_page);
        MainHidInterFace *transport = link ? link->getHidInterFace() : nullptr;
        if (!transport)
            return false;
        int answered = 0;
        const QMetaObject::Connection watch = connect(
            transport, &MainHidInterFace::sigHidDataArrived, this, [&answered](const QByteArray &data, int length, int) {
                if (length >= 2 && quint8(data.at(1)) == sim::kEchoCommand)
                    ++answered;
            });
        unsigned char echo[device::kReportSize] = {0x01, sim::kEchoCommand};
        const bool written = transport->hidApi_Write(echo) == 0;
        const bool ok = written && QTest::qWaitFor([&] { return answered > 0; }, TavrinTest::scaledMs(20000));
        disconnect(watch);
        return ok;
    }

    QByteArray m_simPath;
    std::shared_ptr<sim::SimulatedKeyboard> m_keyboard;
    std::unique_ptr<DDevicePage> m_page;
};

QTEST_MAIN(TestDevicePageHostileReplies)
#include "tst_ddevicepage_hostilereplies.moc"
