// What one download attempt sends, read from profiles set up through the
// store: the wire order, the slots given out and cleared, the layer codes
// and packet lengths, and the profiles that are refused before anything is
// sent.

#include "DownloadTestSupport.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include "download/onboardRecord.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace downloadtest;
using Step = DDevicePageDownloadStep;

namespace {

// One token per step: "T0.3" table layer code 0 packet 3, "M2.4" macro slot
// 2 packet 4, "A7" advanced key slot 7, "C7" clearing of advanced-key slot
// 7, "S1" Snap Tap packet 1, "P" pause, "EM" and "ES" the ends of the
// macro and the Snap Tap reports.
QStringList tokens(const DDevicePageDownloadPlan &plan)
{
    // A step kind without a case in the switch would add no token. Whole-list comparisons would
    // then show only a shorter list, so a new kind needs a token here.
    QStringList out;
    for (const Step &step : plan.steps) {
        // Byte 2 holds the layer code or the slot and byte 4 the packet number. Both are widened
        // to int so that arg() prints them as decimal numbers.
        const int b2 = step.report[2];
        const int b4 = step.report[4];
        switch (step.kind) {
        case Step::KeyTable: out << QStringLiteral("T%1.%2").arg(b2).arg(b4); break;
        case Step::Macro: out << QStringLiteral("M%1.%2").arg(b2).arg(b4); break;
        case Step::SeniorKey: out << QStringLiteral("A%1").arg(b2); break;
        case Step::SeniorKeyClear: out << QStringLiteral("C%1").arg(b2); break;
        case Step::SnapTap: out << QStringLiteral("S%1").arg(b4); break;
        case Step::Pause: out << QStringLiteral("P"); break;
        case Step::MacrosDone: out << QStringLiteral("EM"); break;
        case Step::SnapTapDone: out << QStringLiteral("ES"); break;
        }
    }
    return out;
}

// The five packets of one macro slot. Slots that hold a macro and slots being cleared give the
// same M tokens, so only macroSlotsUsed or the report bytes tell the two apart.
QStringList macroTokens(int slot)
{
    QStringList out;
    for (int p = 0; p < 5; ++p)
        out << QStringLiteral("M%1.%2").arg(slot).arg(p);
    return out;
}

// Both ends are included: "T0.%1" from 0 to 9 gives ten tokens. The prefix must contain %1, and a
// start above the end gives an empty list.
QStringList range(const QString &prefix, int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << prefix.arg(i);
    return out;
}

// The entries of a layer (layer code 0 or 2) as the plan's 0x17 reports
// carry them.
QByteArray tableOf(const DDevicePageDownloadPlan &plan, int layerCode)
{
    // Byte 5 is the payload length in bytes and the payload starts at byte 6, so padding is left
    // out. For a full layer this joins 9 * 56 + 24 = 528 bytes, which is 132 entries of four
    // bytes, and the entry of position i starts at 4 * i.
    QByteArray entries;
    for (const Step &step : plan.steps) {
        if (step.kind == Step::KeyTable && step.report[2] == layerCode)
            entries += bytesOf(step.report).mid(6, step.report[5]);
    }
    return entries;
}

// Returns the first match in sending order, which for a macro slot is its packet 0, or null if
// there is none. The pointer leads into plan.steps, so it holds only while the plan lives and its
// steps are not changed.
const hidReport::Report *firstReport(const DDevicePageDownloadPlan &plan, Step::Kind kind, int b2)
{
    for (const Step &step : plan.steps) {
        if (step.kind == kind && step.report[2] == b2)
            return &step.report;
    }
    return nullptr;
}

DDevicePagePlanOutcome plan(const DeviceStores &stores, const DDevicePageDownloadRequest &request,
                            DDevicePageDownloadPlan *out, QString *message = nullptr)
{
    // The advanced keys are read first and handed to the planner as a table. A missing store file
    // counts as an empty table, so qFatal ends the whole test program only when a file is there
    // but cannot be read.
    QMap<int, seniorKeyInfoStu> seniorKeys;
    QString text;
    if (!readSeniorKeyTable(request.seniorKeyXmlPath, &seniorKeys, &text))
        qFatal("the advanced-key store cannot be read");
    Q_UNUSED(stores)
    return planOnboardDownload(request, seniorKeys, out, message ? message : &text);
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// and "_data". The class has no fields: each test builds its own stores or folders, so the order
// of the tests does not matter.
class TestDDevicePageDownloadPlan : public QObject
{
    Q_OBJECT

private slots:
    void emptyProfileOnMagneticKeyboard()
    {
        DeviceStores stores;
        DDevicePageDownloadPlan p;
        QCOMPARE(plan(stores, stores.request(), &p), DDevicePagePlanOutcome::Ready);
        // The full list is 116 steps: 20 table packets, a pause, 50 macro packets, EM, a pause, 40
        // clears, S0, S1 and ES. Unused slots are written too, so nothing of an earlier download
        // stays in them.
        QStringList wire = range(QStringLiteral("T0.%1"), 0, 9) + range(QStringLiteral("T2.%1"), 0, 9);
        wire << QStringLiteral("P");
        for (int slot = 0; slot < 10; ++slot)
            wire += macroTokens(slot);
        wire << QStringLiteral("EM") << QStringLiteral("P") << range(QStringLiteral("C%1"), 0, 39);
        wire << QStringLiteral("S0") << QStringLiteral("S1") << QStringLiteral("ES");
        QCOMPARE(tokens(p), wire);
        QCOMPARE(p.macroSlotsUsed, 0);
        QCOMPARE(p.seniorKeySlotsUsed, 0);

        // Packets 0 to 8 carry fourteen entries, packet 9 the last six.
        for (const Step &step : p.steps) {
            // The length counts bytes, not entries: 14 * 4 = 56 and 6 * 4 = 24. A fifteenth entry
            // would need 60 bytes, but a 64-byte report has only 58 after its six header bytes.
            if (step.kind == Step::KeyTable)
                QCOMPARE(int(step.report[5]), step.report[4] == 9 ? 24 : 56);
        }
        QByteArray unbound;
        // An unbound key still gets an entry that depends on its position, so the expected table
        // is built position by position. Both layers must give the same bytes.
        for (int position = 0; position < 132; ++position)
            unbound += unboundEntry(position);
        QCOMPARE(tableOf(p, 0).toHex(' '), unbound.toHex(' '));
        QCOMPARE(tableOf(p, 2).toHex(' '), unbound.toHex(' '));
        // No Snap Tap pairs: both packets carry zero entries.
        QCOMPARE(bytesOf(p.steps.at(p.steps.size() - 3).report).mid(6), QByteArray(58, '\0'));
    }

    void keyboardKinds_data()
    {
        QTest::addColumn<bool>("magnetic");
        QTest::addColumn<bool>("snapTap");
        QTest::addColumn<QStringList>("tail");

        QStringList clears;
        for (int slot = 0; slot < 10; ++slot)
            clears += macroTokens(slot);
        // Snap Tap is marked as supported here, yet no S step may appear: on a keyboard that is
        // not magnetic that flag alone is not enough.
        QTest::newRow("not magnetic: one pause, no advanced keys, no Snap Tap")
            << false << true << (QStringList{"P"} + clears + QStringList{"EM"});
        QTest::newRow("magnetic without Snap Tap")
            << true << false << (QStringList{"P"} + clears + QStringList{"EM", "P"} + range("C%1", 0, 39));
    }
    void keyboardKinds()
    {
        QFETCH(bool, magnetic);
        QFETCH(bool, snapTap);
        QFETCH(QStringList, tail);
        DeviceStores stores;
        // A whole pair is stored, so missing S tokens can only come from the kind of keyboard and
        // not from an empty store.
        QVERIFY(stores.addSnapTap(snapTapPair(1, 0, 26, 7)));
        DDevicePageDownloadRequest request = stores.request(magnetic);
        request.snapTapSupported = snapTap;
        DDevicePageDownloadPlan p;
        QCOMPARE(plan(stores, request, &p), DDevicePagePlanOutcome::Ready);
        // Skips the 20 table packets, ten for each layer, which do not depend on the kind of
        // keyboard.
        QCOMPARE(tokens(p).mid(20), tail);
    }

    // Each macro and advanced key goes out before the table report of its
    // key's group of fourteen; slots count through both layers.
    void slotsAndWireOrder()
    {
        DeviceStores stores;
        const int keyA = layout132().at(3);  // packet 0
        // Position 13 is the last one of packet 0, since 13 / 14 is 0; position 14 would already
        // be in packet 1. Its macro must therefore go out before T0.0 as well.
        const int keyB = layout132().at(13); // packet 0
        const int keyC = layout132().at(16); // packet 1
        const int keyD = layout132().at(30); // packet 2 of the FN layer
        QVERIFY(stores.bindMacro(0, keyA, 1, keyTaps(1, 4, 20)));
        QVERIFY(stores.bindMacro(0, keyB, 2, keyTaps(1, 5, 20), 2, 3));
        QVERIFY(stores.addSeniorKey(seniorKey(7, 3, "4")));
        QVERIFY(stores.bind(0, keyC, "40", "1", "7"));
        // Macro number 1 is used again with other events. It gets slot 2 of its own, so the slot
        // follows the order of the bindings and not the macro's number. Layer 1 of the store has
        // layer code 2 on the wire.
        QVERIFY(stores.bindMacro(1, keyD, 1, keyTaps(2, 6, 30)));
        QVERIFY(stores.bind(1, keyC, "40", "1", "7")); // the same advanced key again: a new slot

        DDevicePageDownloadPlan p;
        QCOMPARE(plan(stores, stores.request(), &p), DDevicePagePlanOutcome::Ready);
        QStringList wire = macroTokens(0) + macroTokens(1) + QStringList{"T0.0", "A0", "T0.1"};
        wire += range(QStringLiteral("T0.%1"), 2, 9);
        // The count goes on from the first layer: position 16 takes advanced-key slot 1 before
        // T2.1, and position 30 takes macro slot 2 before T2.2.
        wire += QStringList{"T2.0", "A1", "T2.1"} + macroTokens(2) + range(QStringLiteral("T2.%1"), 2, 9);
        wire << QStringLiteral("P");
        // Only slots without a binding are cleared after the tables: macro slots 3 to 9 and,
        // further down, advanced-key slots 2 to 39. Clearing a slot below those would wipe what
        // was just sent.
        for (int slot = 3; slot < 10; ++slot)
            wire += macroTokens(slot);
        wire << QStringLiteral("EM") << QStringLiteral("P") << range(QStringLiteral("C%1"), 2, 39);
        wire << QStringLiteral("S0") << QStringLiteral("S1") << QStringLiteral("ES");
        QCOMPARE(tokens(p), wire);
        QCOMPARE(p.macroSlotsUsed, 3);
        QCOMPARE(p.seniorKeySlotsUsed, 2);

        const QByteArray table0 = tableOf(p, 0);
        // A macro entry is 0x10, the key code, the slot and 0. The bytes are added as single
        // chars, because a zero inside a string literal would end it.
        QCOMPARE(table0.mid(4 * 3, 4), QByteArray(1, 0x10) + char(keyA) + char(0) + char(0));
        QCOMPARE(table0.mid(4 * 13, 4), QByteArray(1, 0x10) + char(keyB) + char(1) + char(0));
        // An advanced-key entry is 0x17 with the slot in its second byte and no key code: 17 00
        // for slot 0 here, 17 01 for slot 1 in the other layer.
        QCOMPARE(table0.mid(4 * 16, 4), QByteArray::fromHex("17000000"));
        const QByteArray table2 = tableOf(p, 2);
        QCOMPARE(table2.mid(4 * 30, 4), QByteArray(1, 0x10) + char(keyD) + char(2) + char(0));
        QCOMPARE(table2.mid(4 * 16, 4), QByteArray::fromHex("17010000"));

        // Macro 2 plays 3 times in mode 2.
        const hidReport::Report *macro = firstReport(p, Step::Macro, 1);
        QVERIFY(macro);
        // Byte 9 is the length of the events in bytes: one tap is a press and a release, 2 * 4 =
        // 8. Byte 11 holds the 3 plays.
        QCOMPARE(bytesOf(*macro).mid(6, 8), QByteArray::fromHex("0001000800030000"));
        // The events start at byte 14, each with its key code first. The 20 given to keyTaps is
        // the 0x14 at the end of the first event; the last event carries 0.
        QCOMPARE(bytesOf(*macro).mid(14, 8), QByteArray::fromHex("05100014" "05000000"));
        // The toggle key in both slots.
        QCOMPARE(bytesOf(*firstReport(p, Step::SeniorKey, 1)).mid(6, 5), QByteArray::fromHex("0300040000"));
    }

    void shortLayerHasNoShortReport()
    {
        DeviceStores stores;
        DDevicePageDownloadRequest request = stores.request(false);
        // Exactly 2 * 14 keys. Rounding up wrongly would add a third packet without entries, which
        // the pause in fifth place below rules out.
        request.keyCodes = layout132().mid(0, 28);
        DDevicePageDownloadPlan p;
        QCOMPARE(plan(stores, request, &p), DDevicePagePlanOutcome::Ready);
        QCOMPARE(tokens(p).mid(0, 5), (QStringList{"T0.0", "T0.1", "T2.0", "T2.1", "P"}));
    }

    // Whole pairs are sent; a pair still being made (a key missing, or one
    // key twice) stays on the computer and the user is told.
    void snapTapPairs()
    {
        DeviceStores stores;
        QVERIFY(stores.addSnapTap(snapTapPair(1, 0, 26, 7)));
        QVERIFY(stores.addSnapTap(snapTapPair(2, 3, 4, 0)));
        QVERIFY(stores.addSnapTap(snapTapPair(3, 3, 4, 22)));
        QVERIFY(stores.addSnapTap(snapTapPair(4, 2, 0, 9)));
        QVERIFY(stores.addSnapTap(snapTapPair(5, 1, 0, 0)));
        QVERIFY(stores.addSnapTap(snapTapPair(6, 0, 8, 8)));
        DDevicePageDownloadPlan p;
        QCOMPARE(plan(stores, stores.request(), &p), DDevicePagePlanOutcome::Ready);
        const hidReport::Report &packet0 = p.steps.at(p.steps.size() - 3).report;
        // Byte 5 is 0x28 = 40, room for ten pairs of four bytes, however many are filled. Pair 1
        // gives 01 00 1a 07 (keys 26 and 7) and pair 3 gives 01 03 04 16 (keys 4 and 22). Pair 3
        // follows directly, so a pair left out leaves no gap.
        QCOMPARE(bytesOf(packet0).left(14), QByteArray::fromHex("01900000002801001a0701030416"));
        QCOMPARE(bytesOf(packet0).mid(14), QByteArray(50, '\0'));
        QCOMPARE(bytesOf(p.steps.at(p.steps.size() - 2).report).mid(6), QByteArray(58, '\0'));
        // Pairs 2, 4 and 5 lack a key and pair 6 has key 8 twice, which makes 4. One notice covers
        // them all, and comparing the whole list shows there is no other.
        QCOMPARE(p.notices,
                 QStringList{QStringLiteral("4 Snap Tap pairs do not have two different keys and were "
                                            "not sent.")});
    }

    void fnLayerWithoutCurrentProfile()
    {
        DeviceStores stores;
        // The FN profile file is replaced by a newly created store with no current profile in it.
        // That is reported as StoreProblem, not as Refused, so callers can tell the two apart.
        QFile::remove(QFile::decodeName(stores.profile(1)));
        QCOMPARE(CDrovikXML_CreateXMLFile(stores.profile(1)), 0);
        DDevicePageDownloadPlan p;
        QString message;
        QCOMPARE(plan(stores, stores.request(), &p, &message), DDevicePagePlanOutcome::StoreProblem);
        QVERIFY2(message.contains(QLatin1String("FN")), qPrintable(message));
    }

    // Nothing of a profile that the keyboard cannot hold is sent.
    void refusedProfiles_data()
    {
        // The number picks the case in refusedProfiles() that spoils the profile, so rows and
        // cases must be changed together.
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("messagePart");

        QTest::newRow("macro of 63 events") << 0 << QStringLiteral("63 events");
        QTest::newRow("macro with key code 300") << 1 << QStringLiteral("cannot play");
        QTest::newRow("remap to key 300") << 2 << QStringLiteral("cannot take");
        QTest::newRow("advanced key with key 300") << 3 << QStringLiteral("Advanced key 4");
        QTest::newRow("combination without a key") << 4 << QStringLiteral("incomplete");
        QTest::newRow("unreadable Snap Tap store") << 5 << QStringLiteral("Snap Tap");
    }
    void refusedProfiles()
    {
        QFETCH(int, setup);
        QFETCH(QString, messagePart);
        DeviceStores stores;
        const int key = layout132().at(30);
        switch (setup) {
        case 0: {
            // 31 taps make 62 events, and the press without a release makes 63. The count is
            // checked first, so that the refusal is known to be about the number in the message.
            macroEventList events = keyTaps(31, 4, 10);
            events.push_back(macroEvent(32, 10, "key", 5, "down"));
            QCOMPARE(int(events.size()), 63);
            QVERIFY(stores.bindMacro(1, key, 3, events));
            break;
        }
        // Key codes take one byte in the reports. 300 is 0x12C, and cut to a byte it would be 0x2C
        // = 44, another key, so it has to be refused and not shortened.
        case 1: QVERIFY(stores.bindMacro(0, key, 3, keyTaps(1, 300, 10))); break;
        case 2: QVERIFY(stores.bind(0, key, "0", "1", "300")); break;
        case 3:
            // The advanced key is stored without complaint; the bad key code is found only when
            // the plan is made, here through a binding in the FN layer.
            QVERIFY(stores.addSeniorKey(seniorKey(4, 2, "300", "4")));
            QVERIFY(stores.bind(1, key, "40", "1", "4"));
            break;
        case 4: QVERIFY(stores.bind(0, key, "2", "1", "5")); break;
        case 5: {
            // The file object ends with this block, which writes out and closes the file before
            // the plan reads it.
            QFile file(QFile::decodeName(stores.file("SnapTapConfig.xml")));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("<not a store");
            break;
        }
        }
        DDevicePageDownloadPlan p;
        QString message;
        QCOMPARE(plan(stores, stores.request(), &p, &message), DDevicePagePlanOutcome::Refused);
        QVERIFY2(message.contains(messagePart), qPrintable(message));
    }

    // Each layer may bind up to 10 macros and 40 advanced keys, the
    // keyboard holds 10 and 40 in all: exactly full goes, one more is
    // refused before anything is planned.
    void slotLimitsOfBothLayers_data()
    {
        QTest::addColumn<int>("macros0");
        QTest::addColumn<int>("macros1");
        QTest::addColumn<int>("advanced0");
        QTest::addColumn<int>("advanced1");
        QTest::addColumn<QString>("over"); // empty: the profile fits
        QTest::newRow("exactly full") << 5 << 5 << 20 << 20 << QString();
        // Each layer alone stays within the limit, 10 and 1, so only a check of the sum, 11, can
        // refuse this profile. The next row does the same with 40 + 1 = 41.
        QTest::newRow("one macro over") << 10 << 1 << 0 << 0 << QStringLiteral("11 keys are bound to macros");
        QTest::newRow("one advanced key over")
            << 0 << 0 << 40 << 1 << QStringLiteral("41 keys are bound to advanced keys");
    }
    void slotLimitsOfBothLayers()
    {
        QFETCH(int, macros0);
        QFETCH(int, macros1);
        QFETCH(int, advanced0);
        QFETCH(int, advanced1);
        QFETCH(QString, over);
        DeviceStores stores;
        // One stored advanced key is enough for all bindings, because each binding takes a slot of
        // its own even when the key is the same.
        QVERIFY(stores.addSeniorKey(seniorKey(1, 3, "4")));
        const int counts[2][2] = {{macros0, advanced0}, {macros1, advanced1}};
        for (int layer = 0; layer <= 1; ++layer) {
            int place = 0;
            // Gives the next position that has a key, passing over codes of 0 or less. The place
            // starts again at 0 for each layer, so both layers may bind the same keys. The layout
            // must have as many keys as a layer has bindings, at most 40 here.
            auto nextKey = [&] {
                while (layout132().at(place) <= 0)
                    ++place;
                return layout132().at(place++);
            };
            for (int m = 0; m < counts[layer][0]; ++m)
                QVERIFY(stores.bindMacro(layer, nextKey(), m + 1, keyTaps(1, 4, 10)));
            for (int a = 0; a < counts[layer][1]; ++a)
                QVERIFY(stores.bind(layer, nextKey(), "40", "1", "1"));
        }
        DDevicePageDownloadPlan p;
        QString message;
        const DDevicePagePlanOutcome outcome = plan(stores, stores.request(), &p, &message);
        if (over.isEmpty()) {
            QCOMPARE(outcome, DDevicePagePlanOutcome::Ready);
            QCOMPARE(p.macroSlotsUsed, 10);
            QCOMPARE(p.seniorKeySlotsUsed, 40);
            const QStringList t = tokens(p);
            // Slots count from 0, so ten macros end with slot 9, whose last packet is M9.4, and
            // forty advanced keys end with slot 39. C39 must be missing because a slot in use is
            // not cleared.
            QVERIFY(t.contains(QStringLiteral("M9.4")) && !t.contains(QStringLiteral("M10.0")));
            QVERIFY(t.contains(QStringLiteral("A39")) && !t.contains(QStringLiteral("C39")));
        } else {
            QCOMPARE(outcome, DDevicePagePlanOutcome::Refused);
            QVERIFY2(message.contains(over), qPrintable(message));
            QVERIFY(p.steps.isEmpty());
        }
    }

    // A key bound to an advanced key that no longer exists gets an empty
    // slot, and the user is told; so is a macro binding without events.
    void danglingBindingsAreReported()
    {
        DeviceStores stores;
        QVERIFY(stores.bind(0, layout132().at(2), "40", "1", "9"));
        QVERIFY(stores.bind(0, layout132().at(5), "1", "1", "4")); // no copy of macro 4
        DDevicePageDownloadPlan p;
        QCOMPARE(plan(stores, stores.request(), &p), DDevicePagePlanOutcome::Ready);
        // Both bindings leave the plan Ready and give one notice each; neither stops the download.
        QCOMPARE(p.notices.size(), 2);
        // The step is still of the kind SeniorKey and takes slot 0, but its bytes are those of a
        // clearing report.
        QCOMPARE(bytesOf(*firstReport(p, Step::SeniorKey, 0)).toHex(), bytesOf(hidReport::seniorKeyClear(0)).toHex());
        const hidReport::Report *macro = firstReport(p, Step::Macro, 0);
        // Byte 9 is the length of the events in bytes, so 0 means that the slot plays nothing.
        QCOMPARE(int((*macro)[9]), 0);
    }

    void unreadableAdvancedKeyStore()
    {
        DeviceStores stores;
        QFile file(QFile::decodeName(stores.file("SeniorKeyConfig.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("garbage");
        // Closed before reading, so that the text is on the disk and not still in the buffer of
        // the file object.
        file.close();
        QMap<int, seniorKeyInfoStu> table;
        QString message;
        QVERIFY(!readSeniorKeyTable(file.fileName(), &table, &message));
        QVERIFY(!message.isEmpty());
        // A missing file is no error, unlike a damaged one: the call succeeds and the table is
        // empty, as for a user who has not made an advanced key yet.
        QVERIFY(readSeniorKeyTable(file.fileName() + QStringLiteral(".missing"), &table, &message));
        QVERIFY(table.isEmpty());
    }

    // The record of the last download in the keyboard's folder: a link
    // planted under its name is replaced by the record, and what it points
    // to is left as it was (a missing target is not made).
    void lastDownloadRecordReplacesALinkAtItsName_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("a link to a file") << true;
        QTest::newRow("a link to nothing") << false;
    }
    void lastDownloadRecordReplacesALinkAtItsName()
    {
        QFETCH(bool, targetExists);
        // The link and its target lie in separate folders, both removed when the test ends.
        QTemporaryDir keyboardFolder, elsewhere;
        const QString victim = elsewhere.filePath(QStringLiteral("victim.txt"));
        const QByteArray own = targetExists ? QByteArray("the user's own file") : QByteArray();
        QVERIFY(TavrinTest::setLinkTarget(victim, own));
        const QString record = keyboardFolder.filePath(QStringLiteral("OnboardDownload.ini"));
        QVERIFY(TavrinTest::plantLink(record, victim));
        const QByteArray digest(64, 'a');
        QVERIFY(onboardRecord::setLastDownload(keyboardFolder.path(), digest));
        // Reading the digest back is not enough, since that would also work through the link. The
        // name must no longer be a link, and the target is compared with its earlier state at the
        // end.
        QVERIFY(!QFileInfo(record).isSymLink());
        QCOMPARE(onboardRecord::lastDownload(keyboardFolder.path()), digest);
        QVERIFY(TavrinTest::linkTargetUnchanged(victim, own));
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestDDevicePageDownloadPlan)
#include "tst_ddevicepagedownloadplan.moc"
