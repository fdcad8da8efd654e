// The transport and the command encoder against the simulated keyboard: the
// whole query chain that follows an open, as the device link runs it.

#include "TestSupport.h"

#include "drovikSdkSim.h"
#include "hidInterface/MainHidInterFace.h"
#include "deviceLink/DDeviceHidCmdSend.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace sim = drovik::sim;

namespace {

// Plays the device link's part of the chain: serial number, then the light
// configurations and mode lists, then the custom-light support.
class ChainDriver : public QObject
{
public:
    // The driver is the context object of both lambdas, so Qt drops the connections when it is
    // destroyed. If the transport emits from another thread, the lambdas still run in the driver's
    // thread, so the test can read its members without a lock.
    ChainDriver(MainHidInterFace *transport, DDeviceHidCmdSend *encoder, bool magnetic)
        : m_encoder(encoder), m_magnetic(magnetic)
    {
        connect(transport, &MainHidInterFace::sigHidSnGetOver, this,
                [this](const QByteArray &data, const QString &) { onSerial(data); });
        connect(transport, &MainHidInterFace::sigHidDataArrived, this,
                [this](const QByteArray &data, int, int) { onData(data); });
    }

    QByteArray serial;
    QList<QByteArray> replies;
    int mixKeyValues = 0;
    int deadZoneValues = 0;

    // Byte 1 of a reply is its command code. With the default sub of -1 the code alone decides;
    // otherwise byte subAt must match too, so has(0x21, 4, 6) wants a reply with 0x21 in byte 1
    // and 4 in byte 6.
    bool has(quint8 code, int sub = -1, int subAt = 2) const
    {
        for (const QByteArray &r : replies) {
            if (quint8(r.at(1)) == code && (sub < 0 || quint8(r.at(subAt)) == sub))
                return true;
        }
        return false;
    }

private:
    void onSerial(const QByteArray &data)
    {
        serial = data.mid(6, 32);
        m_encoder->sendHid_QueryKeyboardLight_0x07Cmd();
        m_encoder->sendHid_QueryKeyboardLight_0x08Cmd();
        m_encoder->sendHid_QueryKeyboardLight_0x0aCmd();
        if (m_magnetic) {
            m_encoder->sendHid_QueryKeyboardSensitivityTotalNum_0x21Cmd();
            m_encoder->sendHid_QueryKeyboardAntiShakeNum_0x21Cmd();
            m_encoder->sendHid_QueryKeyboardRateOfReturnNum_0x21Cmd();
        }
    }
    void onData(const QByteArray &data)
    {
        // A failed comparison returns before the append, so each stored reply has 64 bytes and the
        // fixed offsets used on it stay in range.
        QCOMPARE(data.size(), 64);
        replies.append(data);
        // Two answers trigger the next query: 0x0a asks for 0x02, and 0x02 asks for 0x0e. An 0x0e
        // reply therefore shows that this part of the chain has run to its end.
        switch (quint8(data.at(1))) {
        case 0x0a:
            m_encoder->sendHid_QuerySideLight_0x02Cmd();
            break;
        case 0x02:
            m_encoder->sendHid_CheckAllKeysSupportCustom_0x0eCmd();
            break;
        case 0x25:
            // A reply with 0 in byte 2 leads to the second query, with argument 2; the others
            // carry values. Pages 0 and 1 in byte 4 count 58 each and a later one 16, so 58 + 58 +
            // 16 gives the 132 the test waits for.
            if (data.at(2) == 0)
                m_encoder->sendHid_QueryKeyboardSuppotMixKeys_0x25Cmd(2);
            else
                mixKeyValues += quint8(data.at(4)) <= 1 ? 58 : 16;
            break;
        case 0x26:
            // Page 4 is the short one: four pages of 58 and one of 32 make 264, two values for
            // each of the 132 places.
            deadZoneValues += quint8(data.at(4)) == 4 ? 32 : 58;
            break;
        default:
            break;
        }
    }

    DDeviceHidCmdSend *m_encoder;
    bool m_magnetic;
};

} // namespace

class TestSimulatedKeyboardEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void init() { sim::removeAllKeyboards(); }

    void openRunsTheWholeQueryChain()
    {
        QTemporaryDir dir;
        sim::KeyboardConfig config;
        config.model = "KBM002HERGB";
        config.statusIntervalMs = 200;
        config.tracePath = dir.filePath(QStringLiteral("trace.txt"));
        const QByteArray path = sim::addKeyboard(config);
        const auto keyboard = sim::keyboard(path);

        MainHidInterFace transport(1, QStringLiteral("KBM002HERGB"));
        DDeviceHidCmdSend encoder;
        encoder.setHidInterFace(&transport);
        // The driver is connected before the transport is opened and started, so the serial number
        // that sets off the chain cannot be missed.
        ChainDriver chain(&transport, &encoder, true);
        QCOMPARE(transport.hidApi_Open(QString::fromLatin1(path)), 0);
        transport.start();

        // Waiting for 0x0e is enough for 0x0a and 0x02, whose replies led to it. The 0x21 queries
        // went out after the light queries, so their replies get waits of their own.
        QTRY_VERIFY(chain.has(0x0e));
        QCOMPARE(chain.serial, config.serial);
        QVERIFY(chain.has(0x07));
        QVERIFY(chain.has(0x08));
        QVERIFY(chain.has(0x0a));
        QVERIFY(chain.has(0x02));
        QTRY_VERIFY(chain.has(0x21, 4, 6));
        QTRY_VERIFY(chain.has(0x21, 10, 6));
        QTRY_VERIFY(chain.has(0x21, 9, 6));
        QTRY_VERIFY(chain.has(0x01));
        for (const QByteArray &r : qAsConst(chain.replies)) {
            // Both bits of 0x14 must be set: a byte of 0x10 alone would leave 0x10 after the mask
            // and fail.
            if (quint8(r.at(1)) == 0x01) {
                QVERIFY(r.at(5) != 0);
                QCOMPARE(quint8(r.at(18)) & 0x14, 0x14); // switch types and dead zones per key
            }
        }
        QVERIFY(keyboard->handshakeCount() >= 1);

        // Switch types and dead zones of all 132 places.
        encoder.sendHid_QueryKeyboardSuppotMixKeys_0x25Cmd(0);
        encoder.sendHid_QueryKeyboardKeysDeadZoneNum_0x26Cmd(0);
        QTRY_COMPARE(chain.mixKeyValues, 132);
        QTRY_COMPARE(chain.deadZoneValues, 264);

        // Sleep times: set, acknowledged, read back.
        encoder.sendHid_SetLightAndKeyboardSleepTime_0x14Cmd(120, 900, 1);
        encoder.sendHid_QueryLightAndKeyboardSleepTime_0x14Cmd();
        // Byte 2 tells the two 0x14 replies apart, 0 and 2. Once both are in, the simulated state
        // can be compared without a further wait.
        QTRY_VERIFY(chain.has(0x14, 0));
        QTRY_VERIFY(chain.has(0x14, 2));
        QCOMPARE(keyboard->state().keyboardSleepSeconds, 900);

        // What the keyboard sends by itself.
        keyboard->sendKeyReport(QByteArray::fromHex("0200040000000000"));
        keyboard->sendKeyFunction(6, 0x58, 12, true);
        QTRY_VERIFY(chain.has(0x04));
        QTRY_VERIFY(chain.has(0x20));

        transport.hidApi_Close();
        // There is no wait here, so hidApi_Close() must not return before the transport's thread
        // has ended.
        QVERIFY(transport.isFinished());
        sim::removeKeyboard(path);

        QFile trace(config.tracePath);
        QVERIFY(trace.open(QIODevice::ReadOnly));
        const QByteArray text = trace.readAll();
        QVERIFY(text.startsWith("out 00 00 00 00 00 01")); // the handshake comes first
        // The leading line break ties each of these matches to the start of a trace line.
        QVERIFY(text.contains("\nout 00 14 00"));
        QVERIFY(text.contains("\nin 01 15 00 00 00 20"));
        QVERIFY(text.contains("\nout 01 0d "));
        QVERIFY(text.contains("\nin 01 0e "));
    }

    void keyboardVanishingMidTransferClosesCleanly()
    {
        sim::KeyboardConfig config;
        config.model = "KBM065HERGB";
        const QByteArray path = sim::addKeyboard(config);
        MainHidInterFace transport(1, QStringLiteral("KBM065HERGB"));
        QCOMPARE(transport.hidApi_Open(QString::fromLatin1(path)), 0);
        sim::keyboard(path)->disconnectAfter(20);
        unsigned char macro[64] = {0x01, 0x18, 0, 0, 0, 58};
        // The writes are made before start(), and all 50 must return 0 although the keyboard is
        // already set to disconnect. The loss has to come out once the thread runs.
        for (int i = 0; i < 50; ++i)
            QCOMPARE(transport.hidApi_Write(macro), 0);
        // The expected message is registered before the thread starts; the test also fails if it
        // never appears.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("USB serial port \\[.*Failed.*"));
        transport.start();
        QTRY_VERIFY(transport.isFinished());
        QVERIFY(!transport.isOpened());
        // After the loss a write is refused with -1, while closing again still returns 0.
        QCOMPARE(transport.hidApi_Write(macro), -1);
        QCOMPARE(transport.hidApi_Close(), 0);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestSimulatedKeyboardEndToEnd)
#include "tst_simulatedkeyboard_e2e.moc"
