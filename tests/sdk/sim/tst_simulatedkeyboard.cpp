// The simulated keyboard as the SDK shows it: listing, records, answers to
// the queries, and the faults a test can inject.

#include "SimTestHelpers.h"
#include "FakeClock.h"
#include "TestSupport.h"

#include "drovikSdkFirmware.h"
#include "drovikSdkSim.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace simtest;
namespace sim = drovik::sim;

// Runs simulated keyboards behind the SDK's ordinary HID functions and checks them from both
// sides. A test describes a keyboard in a KeyboardConfig, gets a path for it, opens the path and
// exchanges reports over the handle; sim::keyboard(path) reaches the same keyboard directly, to
// inject faults, pull it out or read its state. A reply waits until it is read, so a test must
// read each one it caused before it takes the next for an answer. Tests about exact times hand in
// a FakeClock and advance it themselves. The keyboards are shared by the whole process, so
// cleanup() removes them after every test.
class TestSimulatedKeyboard : public QObject
{
    Q_OBJECT

private:
    // A keyboard without status reports, so that every report read is an
    // answer.
    QByteArray addQuiet(const QByteArray &model = "KBM002HERGB", const QByteArray &serial = "0123456789abcdef0123456789abcdef")
    {
        sim::KeyboardConfig config;
        config.model = model;
        config.serial = serial;
        config.statusIntervalMs = 0;
        return sim::addKeyboard(config);
    }

private slots:
    // This has to stay the first slot. Qt Test runs the slots in the order they are declared, and
    // cleanup() after an earlier one would remove the keyboard that comes from the environment.
    void environmentKeyboardIsListedWithItsRecords()
    {
        // TAVRIN_SIMULATED_KEYBOARD=KBM129HERGB (set for this test).
        QList<QByteArray> paths;
        CDrovikHid_GetHidInfoList(paths);
        QVERIFY(paths.contains("sim:KBM129HERGB:usb"));
        hidInfoRecord hid;
        firmwareInfoRecord firmware;
        QVERIFY(CDrovikHid_GetHidAndFirmwareInfoStu("sim:KBM129HERGB:usb", &hid, &firmware));
        const char *raw = reinterpret_cast<const char *>(&hid);
        // The records are read as raw bytes, so this pins their layout: the strings must lie at
        // offsets 8 and 392 here and at 0 and 384 in the firmware record. Building a QByteArray
        // from a pointer also needs a terminating zero behind each string.
        QCOMPARE(QByteArray(raw + 8), QByteArray("sim:KBM129HERGB:usb"));
        QCOMPARE(QByteArray(raw + 392), QByteArray("KBM129HERGB"));
        QCOMPARE(hid.connectType, 0);
        QCOMPARE(hid.vendorId, 0xF055);
        const char *fw = reinterpret_cast<const char *>(&firmware);
        QCOMPARE(QByteArray(fw + 0), QByteArray("KBM129HERGB"));
        QCOMPARE(QByteArray(fw + 384), QByteArray("V1.00"));
        QVERIFY(!CDrovikHid_GetHidAndFirmwareInfoStu("sim:KBM999:usb", &hid, &firmware));
        sim::removeAllKeyboards();
        // The list still holds the entries of the first call, so an empty result also shows that
        // the call clears it and does not append.
        CDrovikHid_GetHidInfoList(paths);
        QVERIFY(paths.isEmpty());
    }

    // Runs after each data row too, and after a failed test, so a keyboard left open by one row is
    // not listed in the next.
    void cleanup() { sim::removeAllKeyboards(); }

    void serialNumberQuery_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::newRow("32 characters") << QByteArray("0123456789abcdef0123456789abcdef");
        QTest::newRow("none") << QByteArray();
    }
    void serialNumberQuery()
    {
        QFETCH(QByteArray, serial);
        const QByteArray path = addQuiet("KBM002HERGB", serial);
        const int handle = CDrovikHid_OpenPath(path.constData());
        QVERIFY(handle > 0);
        QVERIFY(send(handle, command(0x14, 0, 0, 0x00)) == 64);
        const QByteArray reply = nextReply(handle);
        QCOMPARE(reply.size(), 64);
        QCOMPARE(quint8(reply.at(1)), quint8(0x15));
        // An empty serial number is padded to 32 zero bytes, so the row without one expects a full
        // reply with an empty field, not silence.
        QCOMPARE(reply.mid(6, 32), serial.leftJustified(32, '\0'));
        // The computer writes a new one; the keyboard keeps it.
        QByteArray write = command(0x15, 0, 0x20);
        write.replace(6, 32, "ffffffffffffffffffffffffffffffff");
        send(handle, write);
        send(handle, command(0x14, 0, 0, 0x00));
        // The write brings no reply of its own, so the next report read is the answer to the
        // second query.
        QCOMPARE(nextReply(handle).mid(6, 32), QByteArray("ffffffffffffffffffffffffffffffff"));
        CDrovikHid_Close(handle);
    }

    void queriesAreAnswered_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("replyStart"); // bytes 1.. of the answer
        QTest::newRow("keyboard light config") << QByteArray("KBM002HERGB") << command(0x06, 1)
                                               << QByteArray::fromHex("07");
        QTest::newRow("side light config") << QByteArray("KBM002HERGB") << command(0x07, 1)
                                           << QByteArray::fromHex("08");
        // Query 0x29 is answered with code 0x21, not with its own code plus one, and byte 6
        // repeats the sub-command. The value behind it has its low byte first: 90 01 is 0x0190,
        // 400.
        QTest::newRow("travel range") << QByteArray("KBM002HERGB") << [] { QByteArray q = command(0x29, 0, 0x18); q[6] = 4; return q; }()
                                      << QByteArray::fromHex("2100000018049001");
        QTest::newRow("anti-shake") << QByteArray("KBM002HERGB") << [] { QByteArray q = command(0x29, 0, 0x18); q[6] = 10; return q; }()
                                    << QByteArray::fromHex("21000000180a05");
        QTest::newRow("report rate") << QByteArray("KBM002HERGB") << [] { QByteArray q = command(0x29, 0, 0x18); q[6] = 9; return q; }()
                                     << QByteArray::fromHex("2100000018" "0908");
        // Bytes 9 to 12 hold two times with the high byte first, unlike the travel range: 01 2c is
        // 300 and 07 08 is 1800.
        QTest::newRow("sleep times") << QByteArray("KBM002HERGB") << command(0x13, 2, 1)
                                     << QByteArray::fromHex("1402000008000000012c070800");
        QTest::newRow("sleep set acknowledged") << QByteArray("KBM002HERGB") << command(0x13, 1, 1)
                                                << QByteArray::fromHex("1400");
        QTest::newRow("macro packet acknowledged") << QByteArray("KBM065HERGB") << command(0x18, 3, 58)
                                                   << QByteArray::fromHex("1903");
        QTest::newRow("snap tap packet acknowledged") << QByteArray("KBM129HERGB") << command(0x90, 0, 40)
                                                      << QByteArray::fromHex("2400");
        // The list is empty but still well formed: the length 3 covers the marker 0xA5 and the two
        // step counts behind it.
        QTest::newRow("side modes of a model without side light") << QByteArray("KBM065HERGB") << command(0x01)
                                                                   << QByteArray::fromHex("02000000" "03" "a50000");
        // Calibration: sub-command in byte 6, status 1 (running) in byte 7.
        QTest::newRow("single-key calibration") << QByteArray("KBM002HERGB") << [] { QByteArray q = command(0x29, 0, 0x18); q[6] = 7; q[7] = 2; q[8] = 5; return q; }()
                                                << QByteArray::fromHex("2100000018" "0701");
        QTest::newRow("all-keys calibration") << QByteArray("KBM002HERGB") << [] { QByteArray q = command(0x29, 0, 0x18); q[6] = 8; return q; }()
                                              << QByteArray::fromHex("2100000018" "0801" "0000000000000000000000000000000000000000000000");
        QTest::newRow("any-keys calibration") << QByteArray("KBM002HERGB") << [] { QByteArray q = command(0x29, 0, 0x18); q[6] = 15; return q; }()
                                              << QByteArray::fromHex("2100000018" "0f01");
    }
    void queriesAreAnswered()
    {
        QFETCH(QByteArray, model);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, replyStart);
        const int handle = CDrovikHid_OpenPath(addQuiet(model).constData());
        QVERIFY(handle > 0);
        send(handle, query);
        const QByteArray reply = nextReply(handle);
        // A missing reply gives an empty slice and so fails here as a mismatch. The hex text makes
        // the differing bytes readable in the test's output.
        QCOMPARE(reply.mid(1, replyStart.size()).toHex(' '), replyStart.toHex(' '));
        CDrovikHid_Close(handle);
    }

    void modeListsEndWithTheMarker()
    {
        const int handle = CDrovikHid_OpenPath(addQuiet("KBM210HERGB").constData());
        send(handle, command(0x09));
        const QByteArray keys = nextReply(handle);
        QCOMPARE(quint8(keys.at(1)), quint8(0x0a));
        const int marker = keys.indexOf(char(0xA5), 6);
        // Found is not enough: a marker at byte 6 would mean an empty list, and -1 that there is
        // no marker.
        QVERIFY(marker > 6);
        QCOMPARE(int(quint8(keys.at(marker + 1))), 5); // speed steps
        send(handle, command(0x01));
        const QByteArray side = nextReply(handle);
        QCOMPARE(quint8(side.at(1)), quint8(0x02));
        QVERIFY(side.indexOf(char(0xA5), 6) > 6); // a side light: codes before the marker
        CDrovikHid_Close(handle);
    }

    // A keyboard effect is 0 to 16 (100 to 102 are the computer's own); a
    // side effect 0 to 5. The lists are read as the program reads them: the
    // codes before the marker.
    void modeListsHoldOnlyEffectsOfTheirKind_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("connection");
        QTest::addColumn<int>("query");
        QTest::addColumn<QList<int>>("codes");
        const QList<int> keyboardEffects = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        QTest::newRow("keyboard light, side-light model")
            << QByteArray("KBM210HERGB") << int(sim::Connection::Usb) << 0x09 << keyboardEffects;
        QTest::newRow("keyboard light, no side light")
            << QByteArray("KBM065HERGB") << int(sim::Connection::Usb) << 0x09 << keyboardEffects;
        QTest::newRow("keyboard light, receiver")
            << QByteArray("KBM002HERGB") << int(sim::Connection::Receiver) << 0x09 << keyboardEffects;
        QTest::newRow("side light") << QByteArray("KBM210HERGB") << int(sim::Connection::Usb) << 0x01
                                    << QList<int>{0, 1, 2, 3, 4, 5};
    }
    void modeListsHoldOnlyEffectsOfTheirKind()
    {
        QFETCH(QByteArray, model);
        QFETCH(int, connection);
        QFETCH(int, query);
        QFETCH(QList<int>, codes);
        sim::KeyboardConfig config;
        config.model = model;
        // The connection travels through the table as an int, which Qt Test can store without
        // registering a type, and becomes the enumeration again here.
        config.connection = sim::Connection(connection);
        config.statusIntervalMs = 0;
        const QByteArray path = sim::addKeyboard(config);
        QVERIFY(!path.isEmpty());
        // Every open asks again; every answer is the same.
        for (int open = 0; open < 2; ++open) {
            const int handle = CDrovikHid_OpenPath(path.constData());
            QVERIFY(handle > 0);
            send(handle, command(quint8(query)));
            const QByteArray reply = nextReply(handle);
            QCOMPARE(reply.size(), 64);
            QCOMPARE(int(quint8(reply.at(1))), query + 1);
            // Taking the first 0xA5 as the marker works because the codes stay far below it; the
            // highest expected here is 16.
            const int marker = reply.indexOf(char(0xA5), 6);
            QVERIFY(marker > 6);
            // For the 17 keyboard codes the marker is at byte 23 and the length is 17 + 3 = 20;
            // for the 6 side codes it is at byte 12 and the length is 9.
            QCOMPARE(int(quint8(reply.at(5))), marker - 6 + 3); // the codes, the marker and the two step counts
            QList<int> listed;
            for (int i = 6; i < marker; ++i)
                listed << quint8(reply.at(i));
            QCOMPARE(listed, codes);
            CDrovikHid_Close(handle);
        }
    }

    void switchTypeAndDeadZoneTablesCover132Places()
    {
        const int handle = CDrovikHid_OpenPath(addQuiet("KBM002HERGB").constData());
        send(handle, command(0x91, 0, 1));
        const QByteArray supported = nextReply(handle);
        QCOMPARE(quint8(supported.at(1)), quint8(0x25));
        // 56 is the number of bytes that follow byte 7 in a 64-byte report, so a greater number
        // there could not be right.
        QVERIFY(quint8(supported.at(7)) > 0 && quint8(supported.at(7)) <= 56);
        send(handle, command(0x91, 2, 1));
        int values = 0;
        // One request brings all the pages. Behind the 6 leading bytes a report has room for 58
        // values, so 132 values need three. Byte 4 numbers the page and byte 5 tells how many
        // values it holds.
        for (int packet = 0; packet < 3; ++packet) {
            const QByteArray page = nextReply(handle);
            QCOMPARE(quint8(page.at(1)), quint8(0x25));
            QCOMPARE(int(page.at(4)), packet);
            values += quint8(page.at(5));
        }
        QCOMPARE(values, 132);
        send(handle, command(0x92, 0, 1));
        values = 0;
        // Dead zones take two values for each of the 132 places, 264 in all. Four pages hold at
        // most 4 * 58 = 232, so there are five.
        for (int packet = 0; packet < 5; ++packet) {
            const QByteArray page = nextReply(handle);
            QCOMPARE(quint8(page.at(1)), quint8(0x26));
            QCOMPARE(int(page.at(4)), packet);
            values += quint8(page.at(5));
        }
        QCOMPARE(values, 264);
        CDrovikHid_Close(handle);
    }

    void pageQueriesLeaveTheTablesAlone_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<int>("switchTypeOfPlace0");
        QTest::addColumn<int>("topDeadZoneOfPlace0");
        // A request for page 1 (length byte 1) is no write, though its byte 2
        // is that of a write.
        QTest::newRow("switch-type page 1 query") << command(0x91, 1, 1) << 1 << 5;
        QTest::newRow("dead-zone page 1 query") << command(0x92, 1, 1) << 1 << 5;
        // With the length 58 the same byte 2 does make a write, and its first value, byte 6, goes
        // to place 0. The table that is not written keeps its initial value, 1 for switch types
        // and 5 for dead zones.
        QTest::newRow("switch-type write") << [] { QByteArray w = command(0x91, 1, 58); w[6] = 3; return w; }() << 3 << 5;
        QTest::newRow("dead-zone write") << [] { QByteArray w = command(0x92, 1, 58); w[6] = 9; return w; }() << 1 << 9;
    }
    void pageQueriesLeaveTheTablesAlone()
    {
        QFETCH(QByteArray, report);
        QFETCH(int, switchTypeOfPlace0);
        QFETCH(int, topDeadZoneOfPlace0);
        const QByteArray path = addQuiet("KBM002HERGB");
        const int handle = CDrovikHid_OpenPath(path.constData());
        send(handle, report);
        // No reply is awaited first: the report has been handled when send() returns, so the state
        // can be read at once.
        const sim::KeyboardState state = sim::keyboard(path)->state();
        QCOMPARE(int(state.switchTypes.at(0)), switchTypeOfPlace0);
        QCOMPARE(int(state.deadZones.at(0)), topDeadZoneOfPlace0);
        // The keyboard answers the table queries with what it holds.
        send(handle, command(0x92, 0, 1));
        // The first report waiting must be the answer to this query. A reply to the report sent
        // before it would be read in its place and fail the comparison.
        QCOMPARE(int(quint8(nextReply(handle).at(6))), topDeadZoneOfPlace0);
        CDrovikHid_Close(handle);
    }

    void factoryResetKeepsTheMagneticSettings()
    {
        // A restore sets the profile back; the trigger values, switch types,
        // dead zones and Snap Tap pairs that the computer keeps apart from
        // the profile stay on the keyboard.
        const QByteArray path = addQuiet("KBM129HERGB");
        const int handle = CDrovikHid_OpenPath(path.constData());
        QByteArray apply = command(0x29, 0, 0x18);
        apply[6] = 1;
        // Keys are chosen by a bit mask: the column picks the byte from 7 on, the row picks the
        // bit. The press value is split over bytes 29 and 33, low byte first: 44 + 1 * 256 = 300.
        apply[7] = 1; // row 0, column 0
        apply[29] = 44; apply[33] = 1; // press 300
        send(handle, apply);
        QByteArray deadZones = command(0x92, 1, 58);
        // Zero differs from the initial 5, so the check after the reset can tell a kept value from
        // a restored one. The same goes for the anti-shake value 3, which starts at 5.
        deadZones[6] = 0;
        deadZones[7] = 0;
        send(handle, deadZones);
        QByteArray antiShake = command(0x29, 0, 0x18);
        antiShake[6] = 10; antiShake[7] = 1; antiShake[8] = 3;
        send(handle, antiShake);
        QByteArray pairs = command(0x90, 0, 40);
        pairs.replace(6, 4, QByteArray::fromHex("01000416"));
        send(handle, pairs);
        // The three writes before the pairs bring no reply, so the Snap Tap acknowledgement is the
        // first report waiting. It has to be read here, or it would be taken for the sleep
        // acknowledgement below.
        QCOMPARE(quint8(nextReply(handle).at(1)), quint8(0x24));
        QByteArray sleep = command(0x13, 1, 1);
        // The times go in with the high byte first: 0x02 * 256 + 0x58 = 600 and 0x0e * 256 + 0x10
        // = 3600. Both differ from the initial 300 and 1800.
        sleep[9] = 0x02; sleep[10] = 0x58; sleep[11] = 0x0e; sleep[12] = 0x10; // 600 s, 3600 s
        send(handle, sleep);
        QCOMPARE(quint8(nextReply(handle).at(1)), quint8(0x14));
        send(handle, command(0x17, 0, 56));

        // Byte 2 tells what command 0x13 does: 0 resets, 1 sets the sleep times, 2 asks for them
        // and 3 sets the game-pad mode.
        QByteArray reset = command(0x13, 0, 1);
        reset[6] = 1;
        send(handle, reset);

        const sim::KeyboardState state = sim::keyboard(path)->state();
        QVERIFY(state.keyTables.isEmpty());
        // The sleep times going back from 600 and 3600 show that the reset took place. Without
        // that, the values found unchanged below would prove nothing.
        QCOMPARE(state.lightSleepSeconds, 300);
        QCOMPARE(state.keyboardSleepSeconds, 1800);
        QCOMPARE(state.triggers.at(0).press, 300);
        QCOMPARE(int(state.deadZones.at(0)), 0);
        QCOMPARE(int(state.antiShake), 3);
        QCOMPARE(state.snapTapEntries.left(4).toHex(), QByteArray("01000416"));
        CDrovikHid_Close(handle);
    }

    void snapTapStateTellsTheSwitchAndTheFirstPair()
    {
        const int handle = CDrovikHid_OpenPath(addQuiet("KBM129HERGB").constData());
        QByteArray on = command(0x90, 3, 1);
        on[6] = 1;
        send(handle, on);
        QByteArray pairs = command(0x90, 0, 40);
        // A pair takes four bytes. In the first, 01 02 04 16, the last two are the keys, 4 and
        // 0x16 = 22. The second pair has the keys 5 and 7, which must not turn up in bytes 10 and
        // 11 of the answer.
        pairs.replace(6, 8, QByteArray::fromHex("0102041601000507"));
        send(handle, pairs);
        // Turning the switch on gets no reply, so the acknowledgement of the pairs is the first
        // report to arrive.
        QCOMPARE(nextReply(handle).mid(1, 2).toHex(), QByteArray("2400"));
        send(handle, command(0x90, 2, 1));
        const QByteArray state = nextReply(handle);
        QCOMPARE(state.mid(1, 2).toHex(), QByteArray("2402"));
        QCOMPARE(int(state.at(6)), 1);   // on
        QCOMPARE(int(state.at(10)), 4);  // the first pair's keys
        QCOMPARE(int(state.at(11)), 22);
        CDrovikHid_Close(handle);
    }

    void triggerValuesRoundTrip()
    {
        const QByteArray path = addQuiet("KBM002HERGB");
        const int handle = CDrovikHid_OpenPath(path.constData());
        QByteArray apply = command(0x29, 0, 0x18);
        apply[6] = 12;          // mode
        // Column 5 puts the key into byte 12, and row 2 is bit 2, the value 4.
        apply[7 + 5] = 1 << 2;  // row 2, column 5
        apply[29] = 44; apply[33] = 1;  // press 300
        apply[30] = 20;                 // release 20
        apply[31] = 3;                  // rapid press 3
        apply[32] = 4;                  // rapid release 4
        send(handle, apply);
        QByteArray query = command(0x29, 0, 0x18);
        query[6] = 5;
        // The query names a single key by its row and column, not by the bit mask that the write
        // uses.
        query[7] = 2;
        query[8] = 5;
        send(handle, query);
        const QByteArray reply = nextReply(handle);
        // The values come back closer together than they were written: sub-command 05, mode 0c,
        // press low 2c, release 14, rapid press 03, rapid release 04, press high 01. 0x2c + 0x01 *
        // 256 is 300 again, and three zero bytes end the slice.
        QCOMPARE(reply.mid(6, 10).toHex(' '), QByteArray::fromHex("050c2c1403040100 0000").toHex(' '));
        CDrovikHid_Close(handle);
    }

    void faults_data()
    {
        QTest::addColumn<int>("kind");
        // The meaning depends on the kind: milliseconds for a delay, the length that is left for a
        // truncation. The drop row leaves it 0.
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<int>>("expectedCodes");  // reply codes read, in order
        QTest::addColumn<QList<int>>("expectedLengths");
        QTest::addColumn<QList<int>>("expectedTimes"); // on the keyboard's clock, ms after the queries
        // Queries: serial number, then the keyboard light modes.
        QTest::newRow("dropped") << int(sim::Fault::Drop) << 0 << QList<int>{0x0a} << QList<int>{64} << QList<int>{0};
        // The reply that was asked for first arrives second: one that is held back does not block
        // the one behind it.
        QTest::newRow("late") << int(sim::Fault::Delay) << 150 << QList<int>{0x0a, 0x15} << QList<int>{64, 64}
                              << QList<int>{0, 150};
        QTest::newRow("truncated") << int(sim::Fault::Truncate) << 5 << QList<int>{0x15, 0x0a} << QList<int>{5, 64}
                                   << QList<int>{0, 0};
    }
    void faults()
    {
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(QList<int>, expectedCodes);
        QFETCH(QList<int>, expectedLengths);
        QFETCH(QList<int>, expectedTimes);
        // The keyboard runs on the test's clock: what is late comes exactly
        // as late, however busy the machine.
        auto clock = std::make_shared<FakeClock>();
        sim::KeyboardConfig config;
        config.statusIntervalMs = 0;
        config.clock = clock;
        const QByteArray path = sim::addKeyboard(config);
        sim::Fault fault;
        fault.kind = sim::Fault::Kind(kind);
        // The fault is tied to code 0x15, so the serial-number answer alone suffers, and the
        // light-mode answer 0x0a shows that the rest goes on as usual.
        fault.replyCode = 0x15;
        fault.value = value;
        sim::keyboard(path)->injectFault(fault);
        const int handle = CDrovikHid_OpenPath(path.constData());
        send(handle, command(0x14, 0, 0, 0x00));
        send(handle, command(0x09));
        QList<int> codes;
        QList<int> lengths;
        QList<int> times;
        // Replies are drained before the clock moves, with a timeout of 0 that does not wait, so
        // ms is exactly the time passed on the keyboard's clock. Going on to 400 leaves room
        // behind the delay of 150 to catch a reply that comes twice.
        for (int ms = 0; ms <= 400; ++ms) {
            for (QByteArray reply = nextReply(handle, 0); !reply.isEmpty(); reply = nextReply(handle, 0)) {
                codes << quint8(reply.at(1));
                lengths << reply.size();
                times << ms;
            }
            clock->advance(1);
        }
        QCOMPARE(codes, expectedCodes);
        QCOMPARE(lengths, expectedLengths);
        QCOMPARE(times, expectedTimes);
        CDrovikHid_Close(handle);
    }

    // The tests' marker: answered at once with its own bytes, after the
    // reply to what came before it, whatever faults are injected and
    // whether or not a receiver's keyboard is there, also by a boot loader;
    // it changes nothing on the keyboard.
    void echoComesBackAfterTheRepliesBeforeIt_data()
    {
        QTest::addColumn<int>("connection");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("replyBefore"); // code of the reply that comes first; 0: none comes
        QTest::newRow("keyboard") << int(sim::Connection::Usb) << QString() << 0x14;
        QTest::newRow("every reply lost") << int(sim::Connection::Usb) << QStringLiteral("lost") << 0;
        // Three bytes still include byte 1, so the cut reply can be recognised by its code, while
        // the echo must come back whole.
        QTest::newRow("every reply cut short") << int(sim::Connection::Usb) << QStringLiteral("cut") << 0x14;
        QTest::newRow("receiver without its keyboard") << int(sim::Connection::Receiver) << QStringLiteral("away") << 0;
        QTest::newRow("boot loader") << int(sim::Connection::Usb) << QStringLiteral("boot loader") << 0;
    }
    void echoComesBackAfterTheRepliesBeforeIt()
    {
        QFETCH(int, connection);
        QFETCH(QString, situation);
        QFETCH(int, replyBefore);
        // The keyboard's clock stands still: "at once" is no time at all.
        auto clock = std::make_shared<FakeClock>();
        sim::KeyboardConfig config;
        config.connection = sim::Connection(connection);
        config.statusIntervalMs = 0;
        config.clock = clock;
        const QByteArray path = sim::addKeyboard(config);
        const auto keyboard = sim::keyboard(path);
        int handle = CDrovikHid_OpenPath(path.constData());
        QVERIFY(handle > 0);
        // always() keeps a fault in force. Without it the reply to the sleep-time query would use
        // the fault up, and the marker would meet a keyboard that works normally.
        if (situation == QLatin1String("lost"))
            keyboard->injectFault(sim::Fault::drop().always());
        if (situation == QLatin1String("cut"))
            keyboard->injectFault(sim::Fault::truncate(0, 3).always());
        if (situation == QLatin1String("away"))
            keyboard->setReceiverKeyboardPresent(false);
        if (situation == QLatin1String("boot loader")) {
            // Command 0x0A restarts the keyboard as a boot loader. It is then found through a list
            // of its own and opened by another function, so the old handle is closed and replaced.
            QVERIFY(send(handle, command(0x0A)) > 0);
            CDrovikHid_Close(handle);
            QList<bootLoaderInfoRecord> loaders;
            CDrovikHid_GetBootLoaderList(loaders);
            QCOMPARE(loaders.size(), 1);
            handle = CDrovikHid_OpenBootLoaderPath(loaders.at(0).hidPath);
            QVERIFY(handle > 0);
        }
        // Taken after the situation is set up, so that entering the boot loader does not count as
        // a change made by the marker.
        const sim::KeyboardState before = keyboard->state();

        // A sleep-time query, then the marker, its payload shaped like the
        // sleep-time setting and the serial-number write.
        QVERIFY(send(handle, command(0x13, 2, 1)) == 64);
        QByteArray marker = command(sim::kEchoCommand, 1, 0x20, 0x00);
        marker.replace(6, 32, "ffffffffffffffffffffffffffffffff");
        // A value in the very last byte shows that the echo returns all 64 bytes and not just the
        // 32 that byte 5 announces.
        marker[63] = char(0x5a);
        QVERIFY(send(handle, marker) == 64);

        if (replyBefore != 0)
            QCOMPARE(int(quint8(nextReply(handle, 0).at(1))), replyBefore);
        QByteArray expected = marker;
        // The one difference allowed: the marker goes out with report id 0 and comes back as an
        // input report with id 1.
        expected[0] = 0x01;
        QCOMPARE(nextReply(handle, 0).toHex(' '), expected.toHex(' '));
        // The marker is answered once, and in the rows that expect no reply before it, the lost
        // reply does not turn up afterwards either.
        QVERIFY(nextReply(handle, 0).isEmpty());

        const sim::KeyboardState after = keyboard->state();
        QCOMPARE(after.serial, before.serial);
        QCOMPARE(after.lightSleepSeconds, before.lightSleepSeconds);
        QCOMPARE(after.keyboardSleepSeconds, before.keyboardSleepSeconds);
        QCOMPARE(after.keyboardLight, before.keyboardLight);
        QCOMPARE(after.bootLoader, before.bootLoader);
        // The marker is kept among the received reports byte for byte, report id 0 included,
        // although it changes no state.
        QVERIFY(keyboard->receivedReports().contains(marker));
        CDrovikHid_Close(handle);
    }

    void garbageArrivesBeforeTheReply()
    {
        const QByteArray path = addQuiet();
        sim::keyboard(path)->injectFault(sim::Fault::garbageBefore());
        const int handle = CDrovikHid_OpenPath(path.constData());
        send(handle, command(0x09));
        const QByteArray garbage = nextReply(handle);
        // The garbage is as long as a real report, so its length does not give it away. It goes
        // ahead of the reply and does not replace it: the next read brings 0x0a.
        QCOMPARE(garbage.size(), 64);
        QVERIFY(garbage != command(0x0a).left(64));
        QCOMPARE(quint8(nextReply(handle).at(1)), quint8(0x0a));
        CDrovikHid_Close(handle);
    }

    void disconnectInTheMiddleOfATransfer()
    {
        const QByteArray path = addQuiet();
        // The count is of reports still accepted: the first three writes return 64 and the fourth
        // -1.
        sim::keyboard(path)->disconnectAfter(3);
        const int handle = CDrovikHid_OpenPath(path.constData());
        QCOMPARE(send(handle, command(0x18, 0, 58)), 64);
        QCOMPARE(send(handle, command(0x18, 0, 58)), 64);
        QCOMPARE(send(handle, command(0x18, 0, 58)), 64);
        // The message has to be announced before the call that prints it, and the test also fails
        // if it does not come.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("USB serial port \\[Write\\] Failed.*"));
        QCOMPARE(send(handle, command(0x18, 0, 58)), -1);
        unsigned char buffer[64];
        // The raw functions are called here because nextReply() returns an empty array both for a
        // timeout and for a lost device. They report the loss as -1.
        QCOMPARE(CDrovikHid_HidReadBuff(handle, buffer), -1);
        QCOMPARE(CDrovikHid_HidWaitForInput(handle, 10), -1);
        QList<QByteArray> paths;
        CDrovikHid_GetHidInfoList(paths);
        QVERIFY(!paths.contains(path));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("HID open failed: .*"));
        // A failed open gives 0, not the -1 of reads and writes, which is why the tests check
        // handles with "> 0".
        QCOMPARE(CDrovikHid_OpenPath(path.constData()), 0);
        CDrovikHid_Close(handle);
        // The keyboard is still registered while it is off the bus and comes back under the same
        // path, but it has to be opened again for a new handle.
        sim::keyboard(path)->replug();
        const int again = CDrovikHid_OpenPath(path.constData());
        QVERIFY(again > 0);
        CDrovikHid_Close(again);
    }

    void gamePadModeRestartsUnderAnotherId()
    {
        const QByteArray path = addQuiet("KBM002HERGB");
        hidInfoRecord hid;
        firmwareInfoRecord firmware;
        QVERIFY(CDrovikHid_GetHidAndFirmwareInfoStu(path.constData(), &hid, &firmware));
        QCOMPARE(hid.gamePadMode, 0);
        const int handle = CDrovikHid_OpenPath(path.constData());
        QByteArray setMode = command(0x13, 3, 1);
        setMode[6] = 1;
        send(handle, setMode);
        unsigned char buffer[64];
        // The mode change restarts the keyboard, and the open handle does not survive this even
        // though the test sets no restart time.
        QCOMPARE(CDrovikHid_HidReadBuff(handle, buffer), -1);
        CDrovikHid_Close(handle);
        // The path stays the same across the restart while the product id changes, so a record
        // fetched before it is out of date.
        QVERIFY(CDrovikHid_GetHidAndFirmwareInfoStu(path.constData(), &hid, &firmware));
        QCOMPARE(hid.gamePadMode, 1);
        QCOMPARE(hid.productId, 0x0002);
    }

    void receiverAnswersOnlyWhileItsKeyboardIsThere()
    {
        sim::KeyboardConfig config;
        config.model = "KBM167JLBTRGB";
        config.connection = sim::Connection::Receiver;
        // One status report comes straight away and the next not for 100 seconds, so the test
        // reads exactly one, and what follows it is an answer.
        config.firstStatusDelayMs = 0;
        config.statusIntervalMs = 100000;
        const QByteArray path = sim::addKeyboard(config);
        QCOMPARE(path, QByteArray("sim:KBM167JLBTRGB:receiver"));
        const auto keyboard = sim::keyboard(path);
        // Set before the path is opened, so that the first status report already tells of the
        // absent keyboard.
        keyboard->setReceiverKeyboardPresent(false);
        const int handle = CDrovikHid_OpenPath(path.constData());
        const QByteArray status = nextReply(handle);
        QCOMPARE(quint8(status.at(1)), quint8(0x01));
        QVERIFY(status.at(5) != 0);
        QCOMPARE(int(status.at(11)), 1); // 2.4 GHz
        QCOMPARE(int(status.at(12)), 1); // keyboard absent
        send(handle, command(0x09));
        // Silence can be shown just by waiting, so the wait is cut to 300 ms from the helper's
        // default of 3 seconds.
        QVERIFY(nextReply(handle, 300).isEmpty());
        keyboard->setReceiverKeyboardPresent(true);
        send(handle, command(0x09));
        QCOMPARE(quint8(nextReply(handle).at(1)), quint8(0x0a));
        CDrovikHid_Close(handle);
    }

    void receiverTellsItsSerialWithoutItsKeyboard()
    {
        sim::KeyboardConfig config;
        config.model = "KBM167JLBTRGB";
        config.connection = sim::Connection::Receiver;
        config.serial = "RECEIVER-0001";
        config.statusIntervalMs = 0;
        const QByteArray path = sim::addKeyboard(config);
        // The receiver answers the serial-number query by itself, unlike the light-mode query,
        // which stays unanswered while the keyboard is away.
        sim::keyboard(path)->setReceiverKeyboardPresent(false);
        const int handle = CDrovikHid_OpenPath(path.constData());
        send(handle, command(0x14, 0, 0, 0x00));
        const QByteArray reply = nextReply(handle);
        QCOMPARE(quint8(reply.at(1)), quint8(0x15));
        QCOMPARE(reply.mid(6, 13), QByteArray("RECEIVER-0001"));
        CDrovikHid_Close(handle);
    }

    void restartTakesTheKeyboardOffTheBusForAMoment()
    {
        sim::KeyboardConfig config;
        config.model = "KBM002HERGB";
        config.statusIntervalMs = 0;
        // No clock is handed in, so these 200 ms pass by themselves. The checks for the absent
        // keyboard have to fit inside them; QTRY_VERIFY then polls, with the event loop running,
        // until it is back.
        config.restartMs = 200;
        const QByteArray path = sim::addKeyboard(config);
        const int handle = CDrovikHid_OpenPath(path.constData());
        QByteArray setMode = command(0x13, 3, 1);
        setMode[6] = 2;
        send(handle, setMode);
        unsigned char buffer[64];
        QCOMPARE(CDrovikHid_HidReadBuff(handle, buffer), -1);
        CDrovikHid_Close(handle);
        // Off the bus: not listed, not to be opened.
        QList<QByteArray> paths;
        CDrovikHid_GetHidInfoList(paths);
        QVERIFY(!paths.contains(path));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("HID open failed: .*"));
        QCOMPARE(CDrovikHid_OpenPath(path.constData()), 0);
        // Back under the id of its new mode.
        QTRY_VERIFY(sim::keyboard(path)->isPresent());
        hidInfoRecord hid;
        firmwareInfoRecord firmware;
        QVERIFY(CDrovikHid_GetHidAndFirmwareInfoStu(path.constData(), &hid, &firmware));
        QCOMPARE(hid.gamePadMode, 2);
        const int again = CDrovikHid_OpenPath(path.constData());
        QVERIFY(again > 0);
        CDrovikHid_Close(again);
    }

    // A restart is a departure, reported at once under the ids the keyboard
    // had, and a return once its restart time has passed on its clock,
    // under the ids it has now.
    void restartIsReportedAsDepartureAndReturn_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<int>("productIdAfter");
        QTest::addColumn<bool>("bootLoader");
        QByteArray gamePad = command(0x13, 3, 1);
        gamePad[6] = 1;
        // Byte 7 set to 1 makes this a write, with the new value in byte 8. With 0 there, the same
        // command asks for the report rate.
        QByteArray rate = command(0x29, 0, 0x18);
        rate[6] = 9;
        rate[7] = 1;
        rate[8] = 4;
        QTest::newRow("game-pad mode") << gamePad << 0x0002 << false;
        QTest::newRow("report rate") << rate << 0x0001 << false;
        QTest::newRow("into the boot loader") << command(0x0a) << 0x0005 << true;
    }
    void restartIsReportedAsDepartureAndReturn()
    {
        QFETCH(QByteArray, report);
        QFETCH(int, productIdAfter);
        QFETCH(bool, bootLoader);
        auto clock = std::make_shared<FakeClock>();
        sim::KeyboardConfig config;
        config.model = "KBM002HERGB";
        config.statusIntervalMs = 0;
        config.restartMs = 500;
        config.clock = clock;
        const QByteArray path = sim::addKeyboard(config);
        // The callback writes into this list by reference, so the list is declared before the
        // watch and outlives it.
        QList<sim::BusEvent> events;
        sim::BusWatch watch([&events](const sim::BusEvent &event) { events << event; });

        const int handle = CDrovikHid_OpenPath(path.constData());
        QVERIFY(handle > 0);
        send(handle, report);
        CDrovikHid_Close(handle);
        // Events arrive through the event loop, so the count is polled while the loop runs and not
        // read just once.
        QTRY_COMPARE(events.size(), 1);
        QVERIFY(!events.at(0).added);
        QCOMPARE(events.at(0).path, path);
        QCOMPARE(events.at(0).vendorId, quint16(0xF055));
        QCOMPARE(events.at(0).productId, quint16(0x0001));

        // One millisecond short of the 500, the return must not have happened. processEvents()
        // gives a premature event the chance to show before the count is checked.
        clock->advance(499);
        QCoreApplication::processEvents();
        QCOMPARE(events.size(), 1);
        QVERIFY(!sim::keyboard(path)->isPresent());
        clock->advance(1);
        QTRY_COMPARE(events.size(), 2);
        QVERIFY(events.at(1).added);
        QCOMPARE(events.at(1).path, path);
        QCOMPARE(events.at(1).vendorId, quint16(0xF055));
        QCOMPARE(events.at(1).productId, quint16(productIdAfter));
        QCOMPARE(sim::keyboard(path)->state().bootLoader, bootLoader);
        QList<QByteArray> listed;
        CDrovikHid_GetHidInfoList(listed);
        // A boot loader is reported as back on the bus but does not appear in the keyboard
        // listing.
        QCOMPARE(listed.contains(path), !bootLoader);
    }

    // What the system would report too: keyboards plugged in and pulled
    // out, and a restart without a pause (gone and back in one look, in
    // that order). The keyboards present when the watch is made are not
    // reported; a watch that goes while a return is due leaves nothing
    // behind.
    void pluggingIsReportedAndPresentKeyboardsAreKnown()
    {
        auto clock = std::make_shared<FakeClock>();
        sim::KeyboardConfig config;
        config.statusIntervalMs = 0;
        config.clock = clock;
        const QByteArray first = sim::addKeyboard(config);
        QStringList events;
        // Held by a pointer so that the watch can be destroyed in the middle of the test, while a
        // return is still due.
        auto watch = std::make_unique<sim::BusWatch>([&events](const sim::BusEvent &event) {
            // Sign, path and product id in four hex digits, such as 0001, make one string, so that
            // one comparison covers the whole event.
            events << QStringLiteral("%1 %2 %3")
                          .arg(event.added ? QStringLiteral("+") : QStringLiteral("-"), QString::fromLatin1(event.path))
                          .arg(event.productId, 4, 16, QLatin1Char('0'));
        });
        // Gives a wrong report about the first keyboard the time to arrive; without this the list
        // would be empty in any case.
        QCoreApplication::processEvents();
        QVERIFY(events.isEmpty());

        const QByteArray second = sim::addKeyboard(config);
        QTRY_COMPARE(events, QStringList{"+ " + QString::fromLatin1(second) + " 0001"});
        sim::keyboard(first)->unplug();
        QTRY_COMPARE(events.size(), 2);
        QCOMPARE(events.at(1), "- " + QString::fromLatin1(first) + " 0001");
        sim::keyboard(first)->replug();
        QTRY_COMPARE(events.size(), 3);
        QCOMPARE(events.at(2), "+ " + QString::fromLatin1(first) + " 0001");
        sim::removeKeyboard(second);
        QTRY_COMPARE(events.size(), 4);
        QCOMPARE(events.at(3), "- " + QString::fromLatin1(second) + " 0001");

        // Back at once: both, the departure first.
        int handle = CDrovikHid_OpenPath(first.constData());
        QByteArray rate = command(0x29, 0, 0x18);
        rate[6] = 9;
        rate[7] = 1;
        rate[8] = 2;
        send(handle, rate);
        CDrovikHid_Close(handle);
        // This configuration sets no restart time, so departure and return both come from the one
        // write, as events five and six.
        QTRY_COMPARE(events.size(), 6);
        QCOMPARE(
            events.mid(4),
            (QStringList{"- " + QString::fromLatin1(first) + " 0001", "+ " + QString::fromLatin1(first) + " 0001"}));

        // A return due when the watch goes.
        sim::removeKeyboard(first);
        // Removing the first keyboard is event seven, adding the third is event eight and its
        // departure on restart is event nine. The return, 300 ms later, would be the tenth.
        config.restartMs = 300;
        const QByteArray third = sim::addKeyboard(config);
        QTRY_COMPARE(events.size(), 8);
        handle = CDrovikHid_OpenPath(third.constData());
        send(handle, rate);
        CDrovikHid_Close(handle);
        QTRY_COMPARE(events.size(), 9);
        watch.reset();
        // The watch must take the timer for the return with it. Status reports are off, so they
        // add no timers to this count. Advancing the full 300 ms then shows that no callback comes
        // after all.
        QVERIFY(clock->pendingTimers() == 0);
        clock->advance(300);
        QCoreApplication::processEvents();
        QCOMPARE(events.size(), 9);
    }

    void faultsCanPickASubCommand()
    {
        const QByteArray path = addQuiet("KBM002HERGB");
        // Both queries below are answered with code 0x21, so the code alone cannot tell them
        // apart; the sub-code in byte 6 does. The first match uses the fault up, which is why the
        // same query is answered on the second try.
        sim::keyboard(path)->injectFault(sim::Fault::drop(0x21).withSubCode(5));
        const int handle = CDrovikHid_OpenPath(path.constData());
        QByteArray travel = command(0x29, 0, 0x18);
        travel[6] = 4;
        QByteArray oneKey = command(0x29, 0, 0x18);
        oneKey[6] = 5;
        send(handle, travel);
        QCOMPARE(int(nextReply(handle).at(6)), 4);
        send(handle, oneKey);
        QVERIFY(nextReply(handle, 200).isEmpty());
        send(handle, oneKey);
        QCOMPARE(int(nextReply(handle).at(6)), 5);
        CDrovikHid_Close(handle);
    }

    void traceRecordsBothDirections()
    {
        QTemporaryDir dir;
        sim::KeyboardConfig config;
        config.statusIntervalMs = 0;
        config.tracePath = dir.filePath(QStringLiteral("trace.txt"));
        const QByteArray path = sim::addKeyboard(config);
        const int handle = CDrovikHid_OpenPath(path.constData());
        send(handle, command(0x14, 0, 0, 0x00));
        QVERIFY(!nextReply(handle).isEmpty());
        CDrovikHid_Close(handle);
        sim::removeKeyboard(path);
        QFile trace(config.tracePath);
        QVERIFY(trace.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = trace.readAll().split('\n');
        QVERIFY(lines.size() >= 2);
        // A line is the direction and then the report's 64 bytes in hex, 1 + 64 = 65 fields. The
        // 20 in the answer's line is its length byte, 0x20 = 32 bytes of serial number.
        QVERIFY(lines.at(0).startsWith("out 00 14 00"));
        QVERIFY(lines.at(1).startsWith("in 01 15 00 00 00 20 "));
        QCOMPARE(lines.at(0).split(' ').size(), 65);
    }

    // Light frames the computer streams: key reports 0 to 7 in order make
    // one frame; a report out of order or of a length that does not fit is
    // not taken; side reports, the light state and custom colours are kept.
    void lightFramesAreRecorded()
    {
        const QByteArray path = addQuiet("KBM002HERGB");
        const int handle = CDrovikHid_OpenPath(path.constData());
        QVERIFY(handle > 0);
        auto keyReport = [](int index, quint8 shade) {
            // Seven reports of 18 LEDs and one of 6 make 7 * 18 + 6 = 132, the whole keyboard. A
            // full report carries 54 colour bytes, the last one 18.
            const int leds = index < 7 ? 18 : 6;
            QByteArray r = command(0x0e, 0, quint8(leds * 3));
            r[4] = char(index);
            // Every byte is shade + index, so a byte in the stored frame tells which report it
            // came from.
            for (int i = 0; i < leds * 3; ++i)
                r[6 + i] = char(shade + index);
            return r;
        };
        send(handle, keyReport(3, 0x10)); // a frame does not start in its middle
        for (int index = 0; index < 8; ++index)
            send(handle, keyReport(index, 0x40));
        QByteArray bad = keyReport(0, 0x70);
        // 19 colours take 57 bytes, so 58 leaves one over.
        bad[5] = 58;                      // not a whole number of colours
        send(handle, bad);
        QByteArray side = command(0x0e, 1, 27);
        side[4] = 2;
        side[6] = char(0xab);
        send(handle, side);
        send(handle, command(0x16, 0, 1));
        QByteArray state = command(0x28);
        state[4] = 100;
        send(handle, state);
        QByteArray custom = command(0x08, 2, 54);
        custom[4] = 7;
        // Here byte 5 counts colours, 18, and not the 54 bytes they take. Packet 7 starts at
        // colour 7 * 18 = 126, where the check below looks for 0x33.
        custom[5] = 18;
        custom[6] = char(0x33);
        send(handle, custom);

        const sim::KeyboardState got = sim::keyboard(path)->state();
        // The eight reports in order make one frame; the lone report 3 sent before them adds none.
        QCOMPARE(got.keyFramesReceived, 1);
        // Had the bad report been taken, this would be 0x70. LED 54 is the first one of report 3,
        // hence 0x40 + 3, and LED 131 the last one of report 7, hence 0x40 + 7.
        QCOMPARE(quint8(got.keyFrameColors.at(0)), quint8(0x40));
        QCOMPARE(quint8(got.keyFrameColors.at(54 * 3)), quint8(0x43));
        QCOMPARE(quint8(got.keyFrameColors.at(131 * 3 + 2)), quint8(0x47));
        QCOMPARE(got.keyFrameColors.size(), 132 * 3);
        QCOMPARE(got.sideReportsReceived, 1);
        // Side report 2 starts at LED 2 * 18 = 36, byte 108, and brings 27 bytes. The stored frame
        // reaches to byte 135 even though side reports 0 and 1 were not sent.
        QCOMPARE(got.sideFrameColors.size(), 36 * 3 + 27);
        QCOMPARE(quint8(got.sideFrameColors.at(36 * 3)), quint8(0xab));
        QCOMPARE(got.lightSyncReports, 1);
        QVERIFY(!got.lightSync);
        QCOMPARE(got.wirelessLightReports, 1);
        QCOMPARE(quint8(got.lastWirelessLight.at(4)), quint8(100));
        QCOMPARE(quint8(got.customLightColors.at(126 * 3)), quint8(0x33));
        CDrovikHid_Close(handle);
    }

    void keptReportsStayBounded()
    {
        // The program streams light frames to the keyboard for hours; only
        // the latest reports are kept for inspection.
        const QByteArray path = addQuiet();
        const int handle = CDrovikHid_OpenPath(path.constData());
        QVERIFY(handle > 0);
        QByteArray frame = command(0x0e, 0, 0x3a);
        for (int i = 0; i < sim::kMaxReceivedReports + 10; ++i) {
            // The running number goes into three bytes, low byte first, so that each report can be
            // told from the others. Their length 0x3a = 58 is no whole number of colours, yet they
            // are kept: the list holds what arrived, not what was taken as a frame.
            frame[6] = char(i & 0xff);
            frame[7] = char((i >> 8) & 0xff);
            frame[8] = char((i >> 16) & 0xff);
            QCOMPARE(send(handle, frame), 64);
        }
        const QList<QByteArray> kept = sim::keyboard(path)->receivedReports();
        QCOMPARE(kept.size(), sim::kMaxReceivedReports);
        // Numbering starts at 0 and ten reports had to go, so the oldest one left is number 10, 0a
        // 00 00. The length is given because the zero bytes would otherwise end the string.
        QCOMPARE(kept.first().mid(6, 3), QByteArray("\x0a\x00\x00", 3)); // the eleventh frame
        // frame still holds the last number sent, so this shows that the newest report is at the
        // end and was not the one turned away.
        QCOMPARE(kept.last(), frame);
        CDrovikHid_Close(handle);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestSimulatedKeyboard)
#include "tst_simulatedkeyboard.moc"
