// TAVRIN_SIMULATED_KEYBOARD with several model keys (set for this test, with
// one that is no model and one model twice): a keyboard for each known
// model key, each with its own serial number and its own memory file, which
// keeps what was left on that keyboard and nothing of the others. Run once
// with the memory files in the user's data folder and once with
// TAVRIN_SIM_MEMORY naming a file.

#include "SimTestHelpers.h"
#include "TestSupport.h"

#include "drovikSdkSim.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

using namespace simtest;
namespace sim = drovik::sim;

class TestSimulatedKeyboardSeveral : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The keyboards are made at the first look at the bus, so the file
        // can still be named in this test's own home.
        if (qEnvironmentVariableIsSet("TAVRIN_TEST_NAMED_MEMORY"))
            qputenv("TAVRIN_SIM_MEMORY",
                    QFile::encodeName(TavrinTest::testHome() + QStringLiteral("/named/memory.json")));
    }

    void oneKeyboardPerModelKey()
    {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("TAVRIN_SIMULATED_KEYBOARD: NOTAMODEL is not a model key")));
        QList<QByteArray> paths;
        CDrovikHid_GetHidInfoList(paths);
        const QList<QByteArray> expected{"sim:KBM210HERGB:usb", "sim:KBM002HERGB:usb", "sim:KBM210HERGB:usb:2"};
        QCOMPARE(QSet<QByteArray>(paths.begin(), paths.end()),
                 QSet<QByteArray>(expected.begin(), expected.end()));

        QSet<QByteArray> serials;
        QSet<QString> files;
        for (const QByteArray &path : expected) {
            const auto keyboard = sim::keyboard(path);
            QVERIFY(keyboard);
            serials.insert(keyboard->state().serial);
            files.insert(keyboard->config().memoryPath);
            QVERIFY2(!keyboard->config().memoryPath.isEmpty(), path.constData());
        }
        QCOMPARE(serials.size(), 3);
        QCOMPARE(files.size(), 3);
        // The first keyboard of a model is the one a single model key shows.
        QCOMPARE(sim::keyboard("sim:KBM210HERGB:usb")->state().serial,
                 sim::KeyboardConfig::defaultSerial("KBM210HERGB"));
        QCOMPARE(sim::keyboard("sim:KBM002HERGB:usb")->state().serial,
                 sim::KeyboardConfig::defaultSerial("KBM002HERGB"));
        const QByteArray named = qgetenv("TAVRIN_SIM_MEMORY");
        if (!named.isEmpty())
            QCOMPARE(sim::keyboard("sim:KBM210HERGB:usb")->config().memoryPath, QFile::decodeName(named));

        // A sleep time left on the second keyboard of a model goes to its
        // own file alone.
        for (const QByteArray &path : expected)
            QVERIFY(!QFile::exists(sim::keyboard(path)->config().memoryPath));
        const QByteArray second = "sim:KBM210HERGB:usb:2";
        const int handle = CDrovikHid_OpenPath(second.constData());
        QVERIFY(handle > 0);
        QByteArray sleep = command(0x13, 1, 0x08);
        sleep[9] = 0x02;
        sleep[10] = 0x58; // 600 s
        QCOMPARE(send(handle, sleep), 64);
        QCOMPARE(send(handle, command(sim::kEchoCommand)), 64);
        QByteArray reply;
        do
            reply = nextReply(handle, TavrinTest::scaledMs(5000));
        while (!reply.isEmpty() && quint8(reply.at(1)) != sim::kEchoCommand);
        QVERIFY(!reply.isEmpty());
        CDrovikHid_Close(handle);
        QCOMPARE(sim::keyboard(second)->state().lightSleepSeconds, 600);
        QVERIFY(sim::keyboard("sim:KBM210HERGB:usb")->state().lightSleepSeconds != 600);
        QTRY_VERIFY(QFile::exists(sim::keyboard(second)->config().memoryPath));
        QVERIFY(!QFile::exists(sim::keyboard("sim:KBM210HERGB:usb")->config().memoryPath));
        QVERIFY(!QFile::exists(sim::keyboard("sim:KBM002HERGB:usb")->config().memoryPath));
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestSimulatedKeyboardSeveral)
#include "tst_simulatedkeyboard_several.moc"
