// A simulated keyboard with a memory file keeps what the computer left on
// it when it is made again (the next program start), answers the computer
// from it, and starts as it left the factory when the file is missing or
// cannot be read whole (that file stays as it is, and the memory is kept
// beside it); without a memory file it keeps nothing. The memory is never
// written through a link planted at the file or at its ".new".

#include "SimTestHelpers.h"
#include "MessageCapture.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include "drovikSdkSim.h"
#include "drovikSdkSimOnboard.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace simtest;
namespace sim = drovik::sim;

namespace {

constexpr const char *kModel = "KBM210HERGB"; // magnetic, with key and side lights

sim::KeyboardConfig memoryConfig(const QString &memoryPath)
{
    sim::KeyboardConfig config;
    config.model = kModel;
    config.serial = sim::KeyboardConfig::defaultSerial(kModel);
    config.statusIntervalMs = 0; // every report read is an answer
    config.memoryPath = memoryPath;
    return config;
}

// A report with its payload from byte 6.
QByteArray withPayload(QByteArray report, const QByteArray &payload)
{
    report.replace(6, payload.size(), payload);
    return report.left(64);
}

// What a user's session leaves on the keyboard: trigger values of one key,
// a light effect, sleep times, dead zones, a key table packet, a macro
// packet, an advanced key and the Snap Tap table with its switch on.
void leaveSettings(int handle)
{
    QByteArray trigger = command(0x29, 0, 0x18);
    trigger[6] = 1;                    // mode: rapid trigger
    trigger[7 + 3] = char(1u << 2);    // row 2, column 3
    trigger[29] = char(80);            // press 80
    trigger[30] = char(300 & 0xff);    // release 300
    trigger[34] = char(300 >> 8);
    trigger[31] = 7;
    trigger[32] = 9;
    QCOMPARE(send(handle, trigger), 64);
    QCOMPARE(send(handle, withPayload(command(0x06, 0, 0x0c), QByteArray::fromHex("050201ff8000000000ff0100"))), 64);
    QByteArray sleep = command(0x13, 1, 0x08);
    sleep[9] = 0x02;
    sleep[10] = 0x58; // 600 s
    sleep[11] = 0x0e;
    sleep[12] = 0x10; // 3600 s
    QCOMPARE(send(handle, sleep), 64);
    QByteArray zones = command(0x92, 1, 58);
    zones[6] = 11;
    zones[7] = 12;
    QCOMPARE(send(handle, zones), 64);
    QByteArray table = command(0x17, 2, 56);
    table[4] = 1;
    table[6] = 0x13;
    table[7] = 0x2a;
    QCOMPARE(send(handle, table), 64);
    QByteArray macro = command(0x18, 3, 58);
    macro[4] = 2;
    macro[20] = 0x42;
    QCOMPARE(send(handle, macro), 64);
    QCOMPARE(send(handle, withPayload(command(0x2a, 4, 50), QByteArray::fromHex("020506"))), 64);
    QCOMPARE(send(handle, withPayload(command(0x90, 0, 40), QByteArray::fromHex("01000407"))), 64);
    QByteArray on = command(0x90, 3, 1);
    on[6] = 1;
    QCOMPARE(send(handle, on), 64);
}

void drain(int handle)
{
    while (!nextReply(handle, 50).isEmpty()) {
    }
}

} // namespace

class TestSimulatedKeyboardMemory : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { sim::removeAllKeyboards(); }

    void keptBetweenStarts()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("memory/keyboard.json"));
        QByteArray path = sim::addKeyboard(memoryConfig(file));
        int handle = CDrovikHid_OpenPath(path.constData());
        QVERIFY(handle > 0);
        leaveSettings(handle);
        drain(handle);
        const sim::KeyboardState before = sim::keyboard(path)->state();
        CDrovikHid_Close(handle);
        sim::removeAllKeyboards();
        QVERIFY(QFile::exists(file));
        QVERIFY(!QFile::exists(file + QStringLiteral(".new")));

        // The next start: a new keyboard over the same file.
        path = sim::addKeyboard(memoryConfig(file));
        const sim::KeyboardState after = sim::keyboard(path)->state();
        const int place = 2 * 22 + 3;
        QCOMPARE(after.triggers.at(place).mode, quint8(1));
        QCOMPARE(after.triggers.at(place).press, 80);
        QCOMPARE(after.triggers.at(place).release, 300);
        QCOMPARE(after.triggers.at(place).rapidPress, 7);
        QCOMPARE(after.triggers.at(place).rapidRelease, 9);
        QCOMPARE(after.keyboardLight, before.keyboardLight);
        QCOMPARE(after.keyboardLight.at(0), char(5));
        QCOMPARE(after.lightSleepSeconds, 600);
        QCOMPARE(after.keyboardSleepSeconds, 3600);
        QCOMPARE(after.deadZones.mid(0, 2), (QList<quint8>{11, 12}));
        QCOMPARE(after.keyTables, before.keyTables);
        QCOMPARE(sim::onboardKeyTable(after, 2), QByteArray()); // packet 0 of the layer never came
        QCOMPARE(after.keyTables.value(2 << 8 | 1).mid(6, 2), QByteArray::fromHex("132a"));
        QCOMPARE(after.macros, before.macros);
        QCOMPARE(sim::onboardAdvancedKey(after, 4).left(3), QByteArray::fromHex("020506"));
        QCOMPARE(sim::onboardSnapTapEntries(after).at(0), QByteArray::fromHex("01000407"));
        QCOMPARE(after.snapTapOn, quint8(1));
        QCOMPARE(after.serial, before.serial);

        // And it answers from it: the key's trigger values and the Snap Tap switch.
        handle = CDrovikHid_OpenPath(path.constData());
        QVERIFY(handle > 0);
        QByteArray query = command(0x29, 0, 0x18);
        query[6] = 5;
        query[7] = 2;
        query[8] = 3;
        QCOMPARE(send(handle, query), 64);
        const QByteArray answer = nextReply(handle);
        QCOMPARE(quint8(answer.at(1)), quint8(0x21));
        QCOMPARE(quint8(answer.at(8)), quint8(80));
        QCOMPARE(quint8(answer.at(9)) | quint8(answer.at(13)) << 8, 300);
        QCOMPARE(send(handle, command(0x90, 2, 1)), 64);
        const QByteArray snapTap = nextReply(handle);
        QCOMPARE(quint8(snapTap.at(1)), quint8(0x24));
        QCOMPARE(quint8(snapTap.at(6)), quint8(1));
        QCOMPARE(quint8(snapTap.at(10)), quint8(4));
        QCOMPARE(quint8(snapTap.at(11)), quint8(7));
        CDrovikHid_Close(handle);
    }

    void factoryResetIsKept()
    {
        // The keyboard's own factory reset of the profile (0x13) is what the
        // next start finds too; its trigger values stay (they are not part
        // of the profile).
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("keyboard.json"));
        QByteArray path = sim::addKeyboard(memoryConfig(file));
        const int handle = CDrovikHid_OpenPath(path.constData());
        leaveSettings(handle);
        QByteArray reset = command(0x13, 0, 0x0c);
        reset[6] = 1;
        QCOMPARE(send(handle, reset), 64);
        CDrovikHid_Close(handle);
        sim::removeAllKeyboards();
        path = sim::addKeyboard(memoryConfig(file));
        const sim::KeyboardState after = sim::keyboard(path)->state();
        QVERIFY(after.keyTables.isEmpty());
        QVERIFY(after.advancedKeys.isEmpty());
        QCOMPARE(after.lightSleepSeconds, 300);
        QCOMPARE(after.triggers.at(2 * 22 + 3).press, 80);
    }

    void unreadableMemoryLeavesTheFactory_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: a folder in the file's place
        QTest::addColumn<QString>("change");    // key=value put into a good file, or empty
        QTest::newRow("not JSON") << QByteArray("{ \"format\": ") << QString();
        QTest::newRow("a folder") << QByteArray() << QString();
        QTest::newRow("another model") << QByteArray("good") << QStringLiteral("model=KBM002HERGB");
        QTest::newRow("another format") << QByteArray("good") << QStringLiteral("format=something");
        QTest::newRow("a newer version") << QByteArray("good") << QStringLiteral("version=2");
        QTest::newRow("a short light") << QByteArray("good") << QStringLiteral("lights.keyboard=0102");
        QTest::newRow("a key table of another command") << QByteArray("good")
                                                        << QStringLiteral("onboard.keyTables.512=") + QString(QByteArray(64, '\x18').toHex());
        QTest::newRow("a report rate out of range") << QByteArray("good") << QStringLiteral("magnetic.reportRate=9");
        QTest::newRow("a game-pad mode the model lacks") << QByteArray("good")
                                                         << QStringLiteral("performance.gamePadMode=1");
        QTest::newRow("too large") << QByteArray(1024 * 1024 + 10, ' ') << QString();
    }
    void unreadableMemoryLeavesTheFactory()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, change);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("keyboard.json"));
        if (content == "good") {
            // A good memory first, then one field changed.
            const QByteArray path = sim::addKeyboard(memoryConfig(file));
            const int handle = CDrovikHid_OpenPath(path.constData());
            leaveSettings(handle);
            CDrovikHid_Close(handle);
            sim::removeAllKeyboards();
            QFile in(file);
            QVERIFY(in.open(QIODevice::ReadOnly));
            QJsonObject root = QJsonDocument::fromJson(in.readAll()).object();
            in.close();
            const QStringList keyValue = change.split(QLatin1Char('='));
            const QStringList keys = keyValue.at(0).split(QLatin1Char('.'));
            const QString value = keyValue.at(1);
            bool number = false;
            const int n = value.toInt(&number);
            const QJsonValue newValue = number ? QJsonValue(n) : QJsonValue(value);
            // Sets root[k0][k1]...[kn] (up to three levels).
            if (keys.size() == 1) {
                root.insert(keys.at(0), newValue);
            } else if (keys.size() == 2) {
                QJsonObject inner = root.value(keys.at(0)).toObject();
                inner.insert(keys.at(1), newValue);
                root.insert(keys.at(0), inner);
            } else {
                QJsonObject middle = root.value(keys.at(0)).toObject();
                QJsonObject inner = middle.value(keys.at(1)).toObject();
                inner.insert(keys.at(2), newValue);
                middle.insert(keys.at(1), inner);
                root.insert(keys.at(0), middle);
            }
            content = QJsonDocument(root).toJson();
        }
        if (content.isEmpty()) {
            QVERIFY(QDir().mkpath(file));
        } else {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(content), qint64(content.size()));
        }

        TavrinTest::MessageCapture log;
        const QByteArray path = sim::addKeyboard(memoryConfig(file));
        QVERIFY(!path.isEmpty());
        QCOMPARE(log.count(QStringLiteral("it starts as it left the factory")), 1);
        const sim::KeyboardState state = sim::keyboard(path)->state();
        QVERIFY(state.keyTables.isEmpty());
        QVERIFY(state.advancedKeys.isEmpty());
        QCOMPARE(state.snapTapOn, quint8(0));
        QCOMPARE(state.triggers.at(2 * 22 + 3).press, sim::KeyboardState::Trigger().press);
        QCOMPARE(state.keyboardLight, QByteArray::fromHex("010402ff00000000ff000100"));

        // It works as a new keyboard does.
        const int handle = CDrovikHid_OpenPath(path.constData());
        QVERIFY(handle > 0);
        QCOMPARE(send(handle, command(0x90, 2, 1)), 64);
        QCOMPARE(quint8(nextReply(handle).at(1)), quint8(0x24));

        // What it keeps goes beside the file, which stays as it was.
        leaveSettings(handle);
        CDrovikHid_Close(handle);
        const QString beside = dir.filePath(QStringLiteral("keyboard-2.json"));
        QVERIFY(QFileInfo(beside).isFile());
        if (content.isEmpty())
            QVERIFY(QFileInfo(file).isDir());
        else
            QCOMPARE(TavrinTest::readTestFile(file), content);

        // The next start reads it from there, the file still as it was.
        sim::removeAllKeyboards();
        const QByteArray next = sim::addKeyboard(memoryConfig(file));
        QCOMPARE(sim::keyboard(next)->state().snapTapOn, quint8(1));
        QVERIFY(!sim::keyboard(next)->state().keyTables.isEmpty());
        QCOMPARE(log.count(QStringLiteral("it keeps its memory in ") + beside), 1);
        if (content.isEmpty())
            QVERIFY(QFileInfo(file).isDir());
        else
            QCOMPARE(TavrinTest::readTestFile(file), content);
    }

    // A link planted at the memory file or at the new file its save writes
    // first: the link's target stays as it was (a missing one is not made),
    // and the memory lands in a file of its own.
    void linksAreNotWrittenThrough_data()
    {
        QTest::addColumn<bool>("atNewFile"); // the link is "<file>.new"; else the file itself
        QTest::addColumn<int>("target"); // 0: nothing, 1: a file that is no memory, 2: a memory
        QTest::newRow("memory: a link to a file") << false << 1;
        QTest::newRow("memory: a link to a memory") << false << 2;
        QTest::newRow("memory: a link to nothing") << false << 0;
        QTest::newRow(".new: a link to a file") << true << 1;
        QTest::newRow(".new: a link to nothing") << true << 0;
    }
    void linksAreNotWrittenThrough()
    {
        QFETCH(bool, atNewFile);
        QFETCH(int, target);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("keyboard.json"));
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.json"));
        if (target == 1) {
            QVERIFY(TavrinTest::writeTestFile(elsewhere, "the user's own file\n"));
        } else if (target == 2) {
            const QByteArray path = sim::addKeyboard(memoryConfig(elsewhere));
            const int handle = CDrovikHid_OpenPath(path.constData());
            leaveSettings(handle);
            CDrovikHid_Close(handle);
            sim::removeAllKeyboards();
        }
        const QByteArray before = TavrinTest::readTestFile(elsewhere);
        const QString link = atNewFile ? file + QStringLiteral(".new") : file;
        QVERIFY(TavrinTest::plantLink(link, elsewhere));

        // A session that changes the memory: the settings, then the Snap
        // Tap switch off again.
        QByteArray path = sim::addKeyboard(memoryConfig(file));
        int handle = CDrovikHid_OpenPath(path.constData());
        leaveSettings(handle);
        QByteArray off = command(0x90, 3, 1);
        off[6] = 0;
        QCOMPARE(send(handle, off), 64);
        CDrovikHid_Close(handle);
        sim::removeAllKeyboards();

        QVERIFY(TavrinTest::linkTargetUnchanged(elsewhere, before));
        // A link to a file that is no memory is a memory that cannot be
        // read: left as it is, the memory beside it.
        const bool unreadable = !atNewFile && target == 1;
        QCOMPARE(QFileInfo(file).isSymLink(), unreadable);
        const QString memory = unreadable ? dir.filePath(QStringLiteral("keyboard-2.json")) : file;
        QVERIFY(QFileInfo(memory).isFile() && !QFileInfo(memory).isSymLink());
        QVERIFY(!QFileInfo(file + QStringLiteral(".new")).exists()
                && !QFileInfo(file + QStringLiteral(".new")).isSymLink());

        // What the session left is what the next start finds.
        path = sim::addKeyboard(memoryConfig(file));
        QVERIFY(!sim::keyboard(path)->state().keyTables.isEmpty());
        QCOMPARE(sim::keyboard(path)->state().snapTapOn, quint8(0));
    }

    void withoutAMemoryFileNothingIsKept()
    {
        QByteArray path = sim::addKeyboard(memoryConfig(QString()));
        int handle = CDrovikHid_OpenPath(path.constData());
        leaveSettings(handle);
        CDrovikHid_Close(handle);
        sim::removeAllKeyboards();
        path = sim::addKeyboard(memoryConfig(QString()));
        QVERIFY(sim::keyboard(path)->state().keyTables.isEmpty());
        QCOMPARE(sim::keyboard(path)->state().snapTapOn, quint8(0));
    }

    void memoryFileOfTheShownKeyboard()
    {
        const QByteArray serial = sim::KeyboardConfig::defaultSerial(kModel);
        qunsetenv("TAVRIN_SIM_MEMORY");
        QCOMPARE(sim::memoryFilePath(kModel, serial),
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/simulatedKeyboard/")
                     + QLatin1String(kModel) + QLatin1Char('_') + QString::fromLatin1(serial) + QStringLiteral(".json"));
        // A serial number that is not letters and digits does not make the path.
        QVERIFY(!sim::memoryFilePath(kModel, "../x").contains(QLatin1String("..")));
        qputenv("TAVRIN_SIM_MEMORY", "off");
        QCOMPARE(sim::memoryFilePath(kModel, serial), QString());
        qputenv("TAVRIN_SIM_MEMORY", "/tmp/elsewhere.json");
        QCOMPARE(sim::memoryFilePath(kModel, serial), QStringLiteral("/tmp/elsewhere.json"));
        qunsetenv("TAVRIN_SIM_MEMORY");
    }

    void aMemoryThatCannotBeWrittenIsLoggedOnce()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TavrinTest::MessageCapture log;
        // The memory's folder would have to be where a file is.
        const QByteArray path = sim::addKeyboard(memoryConfig(dir.filePath(QStringLiteral("blocker/keyboard.json"))));
        const int handle = CDrovikHid_OpenPath(path.constData());
        leaveSettings(handle);
        QCOMPARE(log.count(QStringLiteral("cannot keep its memory")), 1);
        // The keyboard itself goes on.
        QCOMPARE(sim::keyboard(path)->state().snapTapOn, quint8(1));
        CDrovikHid_Close(handle);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestSimulatedKeyboardMemory)
#include "tst_simulatedkeyboard_memory.moc"
