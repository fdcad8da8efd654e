// A keyboard's controller and its lighting operations, over simulated
// keyboards: the light-mode reports of both light kinds, a custom-light
// scheme into each slot, the stream of a computed effect, what a controller with no keyboard or a keyboard gone does,
// and two keyboards that each get only their own reports.

#include "FakeClock.h"
#include "SessionTestSupport.h"
#include "TestSupport.h"

#include "drovikSdkSim.h"
#include "hidInterface/MainHidInterFace.h"
#include "session/KeyboardController.h"
#include "session/KeyboardSessions.h"

#include <QColor>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace sim = drovik::sim;
using sessiontest::Keyboard;

namespace {

constexpr int kKeys = 132;

colorInfoData record(int kind, int mode)
{
    colorInfoData d{};
    d.lightKind = kind;
    d.modeCode = mode;
    d.brightness = 4;
    d.speed = 2;
    d.color1R = 200, d.color1G = 30, d.color1B = 7;
    d.color2R = 1, d.color2G = 2, d.color2B = 3;
    d.direction = 1;
    d.fullColor = 0;
    return d;
}

// Colours that differ key by key, so that a key sent to the wrong place shows.
std::vector<QColor> keyColours(int seed)
{
    std::vector<QColor> colours(kKeys);
    for (int i = 0; i < kKeys; ++i)
        colours[std::size_t(i)] = QColor((i * 7 + seed) % 256, (i * 13 + seed) % 256, (255 - i + seed) % 256);
    return colours;
}

QByteArray bytesOf(const std::vector<QColor> &colours, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(colours[std::size_t(i)].red()))
            .append(char(colours[std::size_t(i)].green()))
            .append(char(colours[std::size_t(i)].blue()));
    return bytes;
}

QList<QByteArray> received(const sim::SimulatedKeyboard &keyboard, quint8 command)
{
    QList<QByteArray> reports;
    for (const QByteArray &r : keyboard.receivedReports()) {
        if (quint8(r.at(1)) == command)
            reports.append(r);
    }
    return reports;
}

int lightReports(const sim::SimulatedKeyboard &keyboard)
{
    int n = 0;
    for (quint8 command : {quint8(0x06), quint8(0x07), quint8(0x08), quint8(0x0E), quint8(0x16), quint8(0x28)})
        n += received(keyboard, command).size();
    return n;
}

} // namespace

class TestKeyboardControllerLights : public QObject
{
    Q_OBJECT

    // The keyboard's session once its open has asked what it asks; the
    // reports of the open are forgotten.
    KeyboardController *settledController(const Keyboard &k)
    {
        KeyboardSession *session = sessiontest::arriveAndSettle(m_sessions.get(), k);
        if (!session)
            return nullptr;
        k.keyboard->clearReceivedReports();
        return session->controller();
    }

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

    // The effect the user chose reaches the keyboard as the light-mode
    // report of its kind, with the record's values.
    void lightModeReachesTheKeyboard_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("command");
        QTest::newRow("keys, wave") << 0 << 2 << 0x06;
        QTest::newRow("keys, static") << 0 << 0 << 0x06;
        QTest::newRow("side light, breathing") << 1 << 3 << 0x07;
    }
    void lightModeReachesTheKeyboard()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(int, command);
        const Keyboard k = sessiontest::addKeyboard("KBM002HERGB");
        KeyboardController *controller = settledController(k);
        QVERIFY(controller);
        QVERIFY(controller->isLightTransportOpen());
        QVERIFY(controller->sendLightMode(record(kind, mode)));
        QTRY_COMPARE(received(*k.keyboard, quint8(command)).size(), 1);
        const QByteArray report = received(*k.keyboard, quint8(command)).at(0);
        QCOMPARE(quint8(report.at(6)), quint8(mode));
        QCOMPARE(quint8(report.at(7)), quint8(4 - 1)); // brightness
        QCOMPARE(quint8(report.at(8)), quint8(2 - 1)); // speed
        QCOMPARE(quint8(report.at(9)), quint8(200));
        QCOMPARE(quint8(report.at(10)), quint8(30));
        QCOMPARE(quint8(report.at(11)), quint8(7));
        // the other kind's report is not sent
        QCOMPARE(received(*k.keyboard, quint8(command == 0x06 ? 0x07 : 0x06)).size(), 0);
    }

    // A scheme's colours land in the slot asked for, each key in its place.
    void customColoursLandInTheirSlot_data()
    {
        QTest::addColumn<int>("slot");
        QTest::newRow("slot 0") << 0;
        QTest::newRow("slot 1") << 1;
        QTest::newRow("receiver") << 2;
    }
    void customColoursLandInTheirSlot()
    {
        QFETCH(int, slot);
        const Keyboard k = sessiontest::addKeyboard("KBM002HERGB");
        KeyboardController *controller = m_sessions->arrive(k.record)->controller();
        const std::vector<QColor> colours = keyColours(slot * 40);
        QVERIFY(controller->sendCustomLightColours(colours.data(), slot));
        const QByteArray expected = bytesOf(colours, kKeys).toHex();
        if (slot == 2)
            QTRY_COMPARE(k.keyboard->state().customLightColors.toHex(), expected);
        else
            QTRY_COMPARE(k.keyboard->state().customSlotColors[slot].toHex(), expected);
        QCOMPARE(received(*k.keyboard, 0x08).size(), 8);
    }

    // A computed effect streamed: the keyboard is told the computer drives
    // its lights, and a frame arrives whole, keys and side LEDs. Off again:
    // it runs its own effects.
    void streamedFrameArrivesWhole()
    {
        const int sideLeds = 45;
        const Keyboard k = sessiontest::addKeyboard("KBM002HERGB");
        KeyboardController *controller = settledController(k);
        QVERIFY(controller);
        controller->setLightFramesEnabled(true);
        QVERIFY(controller->sendLightSynchronous(true));
        QTRY_VERIFY(k.keyboard->state().lightSync);
        const std::vector<QColor> keys = keyColours(3);
        const std::vector<QColor> side = keyColours(90);
        QVERIFY(controller->streamLightFrame(keys.data(), side.data(), sideLeds));
        QTRY_COMPARE(k.keyboard->state().keyFramesReceived, 1);
        QCOMPARE(k.keyboard->state().keyFrameColors.toHex(), bytesOf(keys, kKeys).toHex());
        QTRY_COMPARE(k.keyboard->state().sideFrameColors.toHex(), bytesOf(side, sideLeds).toHex());
        QCOMPARE(received(*k.keyboard, 0x0E).size(), 8 + 3);
        controller->setLightFramesEnabled(false);
        QVERIFY(controller->sendLightSynchronous(false));
        QTRY_VERIFY(!k.keyboard->state().lightSync);
    }

    // Nothing to send to: every operation says it sent nothing, and
    // nothing reaches any keyboard.
    void refusedWithoutAKeyboard_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("no transport") << QStringLiteral("none");
        QTest::newRow("transport closed") << QStringLiteral("closed");
        QTest::newRow("keyboard gone") << QStringLiteral("gone");
    }
    void refusedWithoutAKeyboard()
    {
        QFETCH(QString, why);
        const Keyboard k = sessiontest::addKeyboard("KBM002HERGB");
        std::unique_ptr<MainHidInterFace> transport;
        std::unique_ptr<KeyboardController> own;
        KeyboardController *controller = nullptr;
        if (why == QLatin1String("gone")) {
            QSignalSpy gone(m_sessions.get(), &KeyboardSessions::sigKeyboardGone);
            controller = m_sessions->arrive(k.record)->controller();
            controller->setLightFramesEnabled(true);
            QVERIFY(controller->sendLightSynchronous(true));
            QTRY_VERIFY(k.keyboard->state().lightSync);
            k.keyboard->unplug();
            QTRY_COMPARE(gone.size(), 1);
        } else {
            if (why == QLatin1String("closed")) {
                transport = std::make_unique<MainHidInterFace>(0, QStringLiteral("KBM002HERGB"));
                QCOMPARE(transport->hidApi_Open(QString::fromLatin1(k.path)), 0);
                transport->start();
                transport->hidApi_Close();
            }
            own = std::make_unique<KeyboardController>(transport.get());
            controller = own.get();
        }
        k.keyboard->clearReceivedReports();
        QVERIFY(!controller->isLightTransportOpen());
        const std::vector<QColor> keys = keyColours(1);
        controller->setLightFramesEnabled(true);
        QVERIFY(!controller->sendLightMode(record(0, 2)));
        QVERIFY(!controller->sendLightModeAfterCustomColours(record(0, 10)));
        QVERIFY(!controller->sendCustomLightColours(keys.data(), 0));
        QVERIFY(!controller->sendLightSynchronous(true));
        QVERIFY(!controller->streamLightFrame(keys.data(), keys.data(), 45));
        QVERIFY(!controller->streamReceiverLightState(ReceiverLightState()));
        QCOMPARE(lightReports(*k.keyboard), 0);
    }

    // Two keyboards: each session's controller reaches its own keyboard only.
    void eachControllerReachesItsOwnKeyboard()
    {
        const Keyboard a = sessiontest::addKeyboard("KBM002HERGB", "SN-A");
        const Keyboard b = sessiontest::addKeyboard("KBM129HERGB", "SN-B");
        KeyboardController *first = settledController(a);
        KeyboardController *second = settledController(b);
        QVERIFY(first && second && first != second);
        a.keyboard->clearReceivedReports();
        QVERIFY(first->sendLightMode(record(0, 5)));
        QVERIFY(second->sendLightMode(record(1, 1)));
        QTRY_COMPARE(received(*a.keyboard, 0x06).size(), 1);
        QTRY_COMPARE(received(*b.keyboard, 0x07).size(), 1);
        QCOMPARE(received(*a.keyboard, 0x07).size(), 0);
        QCOMPARE(received(*b.keyboard, 0x06).size(), 0);
        QCOMPARE(quint8(received(*a.keyboard, 0x06).at(0).at(6)), quint8(5));
        QCOMPARE(quint8(received(*b.keyboard, 0x07).at(0).at(6)), quint8(1));
    }

private:
    std::shared_ptr<FakeClock> m_clock;
    std::unique_ptr<KeyboardSessions> m_sessions;
};

TAVRIN_TEST_GUILESS_MAIN(TestKeyboardControllerLights)
#include "tst_keyboardcontrollerlights.moc"
