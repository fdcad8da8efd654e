// The device link's reply dispatcher: replies of a keyboard (fixtures,
// malformed ones included) reach the right signals, lists and profile
// calls; the serial-number reply starts the query chain.

#include "LinkTestSupport.h"

#include "DDataManager.h"
#include "drovikSdkHid.h"
#include "hidInterface/MainHidInterFace.h"
#include "protocol/replyReaders.h"

#include <QRandomGenerator>
#include <QRegularExpression>

using namespace linktest;

namespace {

// Feeds hand-built or fixture reports straight into the link's receive methods and compares what
// comes out: emitted signals, calls recorded by the fake profile store, and command reports
// written to a scripted device. A link from newLink has no device; openLink adds one whose
// transport writes in the background, so tests that check commands poll for them. The link keeps
// state between replies, such as half-filled tables, the last light configuration and the last
// receiver state, so the order of deliveries within a test is part of the case. A new link and a
// new device state keep the cases apart.
const QString kProfile = QStringLiteral("/profiles/KBM044RGB/sn/appProfile.xml");

// Bare signal names, since SignalLog compares them without their arguments. No row of the reply
// table expects one of them, so an emission by the data manager during such a row fails it.
const QStringList kDataManagerSignals = {
    QStringLiteral("sigBackDynamicDisplaySensitivityNum"),
    QStringLiteral("sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo"),
    QStringLiteral("sigTheMagneticKeyboardCalibrationStatusBack"),
    QStringLiteral("sigMagneticKeyboardAllKeysCalibrationStatusBack"),
    QStringLiteral("sigQuerySnaptapBindingKeyStatus_BackInfo"),
    QStringLiteral("sigUpdateAllKeysRgbTimeout_NextSend"),
};

// A page of the per-key switch-type table (reply 0x25 sub-command 2):
// values page * 58 + i.
QByteArray switchTypePage(int page)
{
    // Byte 4 carries the page number and the values start at byte 6, which leaves room for 58 in a
    // report.
    QByteArray r = report({0x01, 0x25, 0x02, 0x00, page, 0x3a});
    // 58 + 58 + 16 gives 132 entries. The last value is 2 * 58 + 15 = 131, above 127, so reading
    // these bytes as signed numbers would fail the comparison.
    const int count = page < 2 ? 58 : 16;
    for (int i = 0; i < count; ++i)
        r[6 + i] = char(page * 58 + i);
    return r;
}

// A packet of the dead-zone table (reply 0x26): the values of pair n are
// (2n, 2n + 1) counted over the whole table, modulo 11 (dead zones are 0
// to 10).
QByteArray deadZonePacket(int packet)
{
    // 58 bytes hold 29 pairs, so no pair is split between two packets. Packet 1 starts with pair
    // 29, whose values are 58 % 11 = 3 and 59 % 11 = 4.
    QByteArray r = report({0x01, 0x26, 0x00, 0x00, packet, 0x3a});
    // The last packet is filled to its end too, past the 16 pairs that the table takes from it.
    for (int i = 0; i < 58; ++i)
        r[6 + i] = char((packet * 58 + i) % 11);
    return r;
}

QByteArray serialReply(const QByteArray &serialField)
{
    // Byte 5 says 32 whatever the field's real length; a shorter field leaves zeros behind it.
    QByteArray r = report({0x01, 0x15, 0x00, 0x00, 0x00, 0x20});
    r.replace(6, serialField.size(), serialField);
    // The field overwrites as many bytes as it has, so the cut matters just for one of more than
    // 58 bytes, which would lengthen the report.
    return r.left(64);
}

QByteArray statusReport(int byte11, int byte12, int byte14 = 0)
{
    // Bytes 11 and 12 drive the receiver test and byte 14 the keyboard-mode test. The rest is
    // constant, so that two reports differ in nothing else.
    return report({0x01, 0x01, 0, 0, 0, 0x0d, 0, 0, 0, 0, 100, byte11, byte12, 0, byte14, 0});
}

} // namespace

// The Qt test framework runs a function once per row of the function named like it with _data
// added, and calls init before each row. Every row builds its own link, which ends with the row.
class TestDDeviceKeyboardLink : public QObject
{
    Q_OBJECT

private:
    // Registered once for the whole run, while its state object is replaced before each row.
    std::shared_ptr<FakeHidBackend> m_backend;
    // The store state of the latest newLink call, shared with the fake store inside that link.
    std::shared_ptr<StoreState> m_store;

    std::unique_ptr<DDeviceKeyboardLink> newLink()
    {
        // A new state per link, so the recorded calls begin empty and the store knows no light
        // item yet.
        m_store = std::make_shared<StoreState>();
        auto link = std::make_unique<DDeviceKeyboardLink>(nullptr, std::make_unique<FakeProfileStore>(m_store),
                                                          std::make_unique<FakeKeyFunctionHost>(std::make_shared<HostState>()));
        // The fake store merely records this path, so no such file has to exist. The profile index
        // is left alone; expected calls show 1 for it until a test sets another.
        link->setProfileXmlPath(kProfile);
        return link;
    }

    // A link whose keyboard is the scripted device; waits until the
    // transport's own handshake and serial inquiry went out (the keyboard's
    // status inquiries may follow them before the wait looks).
    std::unique_ptr<DDeviceKeyboardLink> openLink(const QByteArray &model)
    {
        // Counted before opening, because a test may open a second link on the same device state
        // and the earlier writes must not satisfy the wait.
        const int before = m_backend->state->writtenCount();
        auto link = newLink();
        link->setHidStructInfo(1, deviceInfo("fake:kbd", model));
        // On failure QTRY_VERIFY leaves its function with a plain return, which a function
        // returning a pointer cannot have, so it sits in a void lambda. After a timeout the link
        // is still returned, with the failure recorded.
        [&] { QTRY_VERIFY(m_backend->state->writtenCount() >= before + 2); }();
        return link;
    }

    // Everything queued before now has reached the device once a marker
    // command queued now has.
    void flushCommands(DDeviceKeyboardLink &link)
    {
        // Relies on the transport writing commands in the order they were queued. The marker shows
        // up as 13-2 and works once per device state, since a second call would find the entry of
        // the first.
        link.querySleepTime();
        QTRY_VERIFY(describeCommands(*m_backend->state).contains(QStringLiteral("13-2")));
    }

private slots:
    void initTestCase()
    {
        // Has to come before anything else builds the data manager, because ignoreMessage sees
        // messages only through the test framework's handler.
        keepTestLog();
        m_backend = std::make_shared<FakeHidBackend>();
        drovik::registerHidBackend(m_backend);
    }
    void cleanupTestCase() { drovik::unregisterHidBackend(m_backend.get()); }
    void init()
    {
        // Written reports and the close counters start anew for each row. The previous row's link
        // is already destroyed, so no transport still works on the old state.
        m_backend->state = std::make_shared<FakeHidState>();
    }

    void repliesReachTheirReceivers_data()
    {
        // The fixture column names a reply in replies.txt. The logLine column is a regular
        // expression; when it is empty, the row announces no message.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("signalsEmitted");
        QTest::addColumn<QStringList>("storeCalls");
        QTest::addColumn<QString>("logLine");

        const QStringList none;
        const QString p = kProfile;
        // Arguments are turned into text and joined with commas, so a last argument with no text
        // leaves a trailing comma. The 20 is decimal for capability bits 0x14.
        QTest::newRow("status") << "status" << QStringList{"sigSendChargingStatusAndElectricity(0,80,0,0,)", "sigCapabilitiesReported(20)"} << none << "";
        QTest::newRow("status with a download running")
            << "status-download"
            << QStringList{"sigSendChargingStatusAndElectricity(2,100,0,0,)", "sigRuningOnboardDownloadStatus(3)",
                           "sigCapabilitiesReported(0)"}
            << none << "";
        QTest::newRow("status without length is ignored") << "status-no-length" << none << none << "";
        QTest::newRow("short status") << "status-short" << none << none << "0x01 .* dropped: shorter";
        QTest::newRow("short light configuration") << "keyboard-light-short" << none << none << "0x07 .* dropped: shorter";
        // The store call lists file, profile 1, kind 0 and mode 10; the signal gives the same
        // numbers in another order.
        QTest::newRow("custom light in use")
            << "custom-light-in-use" << QStringList{"sigCustomLight_ConfigHaveChanged_HidSend0x09(0,10,1)"}
            << QStringList{QStringLiteral("inUse(%1,1,0,10)").arg(p)} << "";
        QTest::newRow("0x0b") << "reply-0x0b" << QStringList{"sigQN9080Recv0x0bCmd(7)"} << none << "";
        QTest::newRow("0x0d fifth field") << "reply-0x0d" << QStringList{"sigWaitForDataReturn_0x0d(,QN9080)"} << none << "";
        QTest::newRow("0x0d without a fifth field") << "reply-0x0d-few-fields" << none << none << "0x0d .* dropped: fewer than five";
        QTest::newRow("0x18") << "reply-0x18" << QStringList{"sigRuningOnboard0x18Cmd()"} << none << "";
        QTest::newRow("macro acknowledged") << "reply-0x19" << QStringList{"sigRuningOnboard0x19Cmd()"} << none << "";
        QTest::newRow("0x06 needs nothing") << "reply-0x06" << none << none << "";
        QTest::newRow("sleep times accepted") << "sleep-set" << QStringList{"sigSleepTimeSetSuccessful()"} << none << "";
        // The two times are passed on as lightSeconds 300 and keyboardMinutes 30, so their units
        // differ.
        QTest::newRow("sleep times into the profile")
            << "sleep-times" << QStringList{"sigProhibitSleepReported(1)"}
            << QStringList{QStringLiteral("sleep(%1,1,300,30)").arg(p)} << "";
        QTest::newRow("sleep reply of another sub-command") << "sleep-unknown-sub" << none << none << "0x14 .* unknown sub-command";
        QTest::newRow("Snap Tap acknowledged") << "snaptap-ack" << QStringList{"sigRuningOnboard0x24Cmd()"} << none << "";
        QTest::newRow("Snap Tap state")
            << "snaptap-status" << QStringList{"sigSnapTapReported(1,4,5)"} << none << "";
        QTest::newRow("live key depth")
            << "live-depth" << QStringList{"sigLiveTravelReported(2,3,40)"} << none << "";
        QTest::newRow("one key's trigger values")
            << "one-key" << QStringList{"sigKeyTriggerReported(1,150,396,30,20)"}
            << none << "";
        QTest::newRow("short one-key reply") << "one-key-short" << none << none << "0x21 .* dropped: shorter";
        QTest::newRow("key calibration")
            << "key-calibration" << QStringList{"sigKeyCalibrationReported(1)"} << none << "";
        QTest::newRow("all-keys calibration")
            << "all-calibration" << QStringList{"sigAllKeysCalibrationReported(0)"} << none << "";
        QTest::newRow("unknown magnetic sub-command") << "magnetic-unknown-sub" << none << none << "0x21 .* unknown sub-command";
        QTest::newRow("unknown reply code") << "unknown-code" << none << none << "0x77 .* unknown reply code";
        QTest::newRow("one byte") << "one-byte" << none << none << "too short to carry a reply code";
        QTest::newRow("garbage") << "garbage" << none << none << "0x7f .* unknown reply code";
    }

    void repliesReachTheirReceivers()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, signalsEmitted);
        QFETCH(QStringList, storeCalls);
        QFETCH(QString, logLine);

        auto link = newLink();
        // Both logs are set up before the delivery, since a spy records nothing that was emitted
        // earlier.
        SignalLog linkSignals(link.get());
        SignalLog hubSignals(DDataManager::instance(), kDataManagerSignals, QStringLiteral("dm."));
        if (!logLine.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
        deliver(*link, fixture);

        // SignalLog groups its events by signal and not by time, so the order of emission is not
        // known here and both sides are sorted. Store calls do keep their order and are compared
        // as they stand.
        QStringList emitted = linkSignals.events() + hubSignals.events();
        emitted.sort();
        signalsEmitted.sort();
        QCOMPARE(emitted, signalsEmitted);
        QCOMPARE(m_store->calls, storeCalls);
    }

    void replyHandledNoticeFollowsHandledReplies_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("notices");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("status") << "status" << 1 << "";
        QTest::newRow("side-light modes") << "side-modes" << 1 << "";
        // Refused replies give no notice, so a listener cannot count on one notice per report.
        QTest::newRow("unknown reply code") << "unknown-code" << 0 << "0x77 .* unknown reply code";
        QTest::newRow("one byte") << "one-byte" << 0 << "too short to carry a reply code";
    }
    void replyHandledNoticeFollowsHandledReplies()
    {
        QFETCH(QString, fixture);
        QFETCH(int, notices);
        QFETCH(QString, logLine);
        auto link = newLink();
        QSignalSpy handled(link.get(), &DDeviceKeyboardLink::sigReplyHandled);
        // Whoever listens to the notice sees the reply's effect already.
        bool readyWhenNoticed = false;
        // The lambda runs inside the emission, so it samples the flag at that moment and not after
        // the delivery has returned.
        connect(link.get(), &DDeviceKeyboardLink::sigReplyHandled, [&] { readyWhenNoticed = link->isLightModeListsReady(); });
        if (!logLine.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
        deliver(*link, fixture);
        QCOMPARE(handled.count(), notices);
        // The side-light list is enough to make the lists ready; no keyboard list was delivered to
        // this link.
        QCOMPARE(readyWhenNoticed, fixture == QLatin1String("side-modes"));
    }

    void modeLists_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // from byte 6
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("speedSteps");
        QTest::addColumn<int>("brightnessSteps");

        // Codes run up to the marker 0xa5. An 0x5a right behind it is skipped, then come the speed
        // and brightness counts: 03 07, a5 5a, 02 09 gives codes 3 and 7 and the counts 2 and 9.
        QTest::newRow("two markers") << QByteArray::fromHex("0307a55a0209") << 64 << QList<int>{3, 7} << 2 << 9;
        // Without the 0x5a the counts follow the marker at once: a5 03 04 gives 3 and 4. The
        // leading 0 does not end the list.
        QTest::newRow("code 0 is a code") << QByteArray::fromHex("0001a50304") << 64 << QList<int>{0, 1} << 3 << 4;
        // 58 bytes reach to the end of the report: index 56 is byte 62 and index 57 is byte 63.
        // The speed count 5 still fits; the brightness count would be byte 64 and stays 0.
        QByteArray lastBytes(58, '\x01');
        lastBytes[56] = char(0xa5);
        lastBytes[57] = 5;
        QList<int> ones;
        while (ones.size() < 56)
            ones << 1;
        QTest::newRow("marker in byte 62") << lastBytes << 64 << ones << 5 << 0;
        // Length 10 ends the list after byte 9, which gives four codes, the 0 among them.
        QTest::newRow("no marker") << QByteArray::fromHex("04000201") << 10 << QList<int>{4, 0, 2, 1} << 0 << 0;
        // Length 9 ends right after the marker in byte 8. The 7 and 8 behind it are in the buffer
        // but were not sent, so both counts stay 0.
        QTest::newRow("values beyond what was sent")
            << QByteArray::fromHex("0102a50708") << 9 << QList<int>{1, 2} << 0 << 0;
    }

    void modeLists()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, length);
        QFETCH(QList<int>, codes);
        QFETCH(int, speedSteps);
        QFETCH(int, brightnessSteps);

        // Calls the reader directly, without a link. The row's bytes replace zeros from byte 6 on,
        // and the length argument tells the reader where the sent part ends.
        QByteArray r = report({0x01, 0x0a});
        r.replace(6, bytes.size(), bytes);
        const lightModeSupportInfo info = hidReply::modeList(r.left(64), length);
        QCOMPARE(info.modeCodes, codes);
        QCOMPARE(info.speedLevelCount, speedSteps);
        QCOMPARE(info.brightnessLevelCount, brightnessSteps);
    }

    void modeListRepliesContinueTheChain_data()
    {
        QTest::addColumn<QString>("sideList");
        QTest::addColumn<bool>("sideLight");
        QTest::newRow("with a side light") << "side-modes" << true;
        QTest::newRow("without a side light") << "side-modes-none" << false;
    }

    void modeListRepliesContinueTheChain()
    {
        QFETCH(QString, sideList);
        QFETCH(bool, sideLight);
        auto link = openLink("KBM044RGB");
        QSignalSpy told(link.get(), &DDeviceKeyboardLink::sigSideLightReported);

        deliver(*link, "keyboard-modes");
        QCOMPARE(link->getKeyboardLightModeInfo().modeCodes, (QList<int>{3, 7}));
        // The keyboard list leads to the query 01-0. The lists are not ready yet, because the
        // side-light list is still to come.
        QTRY_COMPARE(describeCommands(*m_backend->state), QStringList{"01-0"});
        QVERIFY(!link->isLightModeListsReady());

        // Either answer completes the lists and moves the chain on to 0d-0. An empty mode list
        // goes with the report of no side light, and the transport is told the same.
        deliver(*link, sideList);
        QVERIFY(link->isLightModeListsReady());
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).toBool(), sideLight);
        QCOMPARE(link->getHidInterFace()->hasSideLight(), sideLight);
        QCOMPARE(link->getSideLightModeInfo().modeCodes.isEmpty(), !sideLight);
        // The whole list is compared, so a repeated or additional command would fail as well. The
        // transport's handshake does not appear, because describeCommands keeps just the reports
        // with id 1.
        QTRY_COMPARE(describeCommands(*m_backend->state), (QStringList{"01-0", "0d-0"}));
    }

    void serialNumberStartsTheChain_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QByteArray>("serialField"); // bytes 6 to 37
        QTest::addColumn<QString>("serial");         // "new": a new one was written
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<QString>("logLine");

        // Written as describe does it: the code in hexadecimal, the sub-command in decimal, and
        // for command 0x29 also byte 6, as in 29-0-4.
        const QStringList chain{"06-1", "07-1", "09-0"};
        const QByteArray serial32 = "0123456789abcdef0123456789abcdef";
        QTest::newRow("32 characters") << QByteArray("KBM044RGB") << serial32 << QString::fromLatin1(serial32) << chain << "";
        // The zero in byte 37 ends the text after 31 characters. An unusual length is logged, but
        // the number is kept and no 15-0 goes out.
        QTest::newRow("31 characters: kept, nothing written")
            << QByteArray("KBM044RGB") << serial32.left(31) << QString::fromLatin1(serial32.left(31)) << chain
            << "serial number of 31 characters";
        // A field of nothing but zeros means that the keyboard has no number yet. The link makes
        // one, writes it and goes on with the same chain.
        QTest::newRow("none: a new one is written")
            << QByteArray("KBM044RGB") << QByteArray(32, '\0') << "new" << chain << "";
        // 0x01 and 0xff are not printable ASCII, so the reply is refused and no query follows. The
        // literal is split because 789 would otherwise be read as part of the hexadecimal escape.
        QTest::newRow("damaged: dropped")
            << QByteArray("KBM044RGB") << QByteArray("01234\x01\xff" "789") << "" << QStringList() << "0x15 .* dropped";
        // Dots, slashes, a backslash and a space are printable and stay as they came; the link
        // logs the length of 11 and goes on.
        QTest::newRow("path characters: passed on")
            << QByteArray("KBM044RGB") << QByteArray("../../x\\y z") << QStringLiteral("../../x\\y z") << chain
            << "serial number of 11 characters";
        // A zero followed by other bytes counts as damage, unlike a field that is zero throughout.
        // The size 4 is given because a plain C string would end at the zero.
        QTest::newRow("zero then bytes: dropped")
            << QByteArray("KBM044RGB") << QByteArray("\0" "abc", 4) << "" << QStringList() << "0x15 .* dropped";
        // A magnetic model sends three 0x29 queries after the common chain, told apart by byte 6:
        // first 4, then 10, then 9.
        QTest::newRow("magnetic model: trigger queries")
            << QByteArray("KBM259RGB") << serial32 << QString::fromLatin1(serial32)
            << chain + QStringList{"29-0-4", "29-0-10", "29-0-9"} << "";
        QTest::newRow("magnetic model with HE in its name")
            << QByteArray("KBM100HERGB") << serial32 << QString::fromLatin1(serial32)
            << chain + QStringList{"29-0-4", "29-0-10", "29-0-9"} << "";
        // The model table decides, not the letters of the name: a name the
        // table does not list is not taken for a magnetic keyboard.
        QTest::newRow("name not in the model table")
            << QByteArray("kbm100he") << serial32 << QString::fromLatin1(serial32) << chain << "";
    }

    void serialNumberStartsTheChain()
    {
        QFETCH(QByteArray, model);
        QFETCH(QByteArray, serialField);
        QFETCH(QString, serial);
        QFETCH(QStringList, chain);
        QFETCH(QString, logLine);

        auto link = openLink(model);
        if (!logLine.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
        link->onHidSNDataArrived(serialReply(serialField), QString::fromLatin1(model));
        // Once the marker is out, nothing of the chain can still be on its way, so an empty list
        // shows that a dropped reply caused no query.
        flushCommands(*link);

        QStringList sent = describeCommands(*m_backend->state);
        QCOMPARE(sent.takeLast(), QStringLiteral("13-2"));
        if (serial == QLatin1String("new")) {
            // The new serial number goes to the keyboard first and is kept.
            const QByteArray written = commands(*m_backend->state).first();
            // Taken off the front, so that what is left can be compared with the same chain as in
            // the other rows.
            QCOMPARE(sent.takeFirst(), QStringLiteral("15-0"));
            QCOMPARE(link->getDeviceSn().size(), 32);
            QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(link->getDeviceSn()).hasMatch());
            // Bytes 6 to 37 must hold the number that the link itself keeps, or the keyboard would
            // later answer with a different one.
            QCOMPARE(written.mid(6, 32), link->getDeviceSn().toLatin1());
            QCOMPARE(quint8(written.at(5)), quint8(0x20));
        } else {
            QCOMPARE(link->getDeviceSn(), serial);
        }
        QCOMPARE(sent, chain);
    }

    void customLightSupportReplacesTheLastAnswer()
    {
        auto link = newLink();
        deliver(*link, "custom-light-support");
        deliver(*link, "custom-light-support");
        // Four pairs after two equal replies; appending the second would give eight.
        const QList<QPair<int, int>> expected{{0, 0}, {1, 0}, {0, 2}, {5, 2}};
        QCOMPARE(link->getCustomLightInfoList(), expected);
    }

    void switchTypeTable_data()
    {
        QTest::addColumn<QStringList>("replies"); // page numbers, or "types" for the sub-command 0 reply
        QTest::addColumn<bool>("ready");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("logLine");

        QTest::newRow("three pages") << QStringList{"0", "1", "2"} << true << 132 << "";
        // The second page 0 discards the first. Appending it would give 58 + 132 = 190 entries.
        QTest::newRow("page 0 again starts over") << QStringList{"0", "0", "1", "2"} << true << 132 << "";
        // Page 2 right after page 0 is refused, and the getter returns nothing of the 58 values
        // that did arrive.
        QTest::newRow("a lost page") << QStringList{"0", "2"} << false << 0 << "out of order";
        // The sub-command 0 reply drops pages 0 and 1, so page 2 meets an empty table and is out
        // of order.
        QTest::newRow("new query empties the table") << QStringList{"0", "1", "types", "2"} << false << 0 << "out of order";
    }

    void switchTypeTable()
    {
        QFETCH(QStringList, replies);
        QFETCH(bool, ready);
        QFETCH(int, size);
        QFETCH(QString, logLine);

        auto link = newLink();
        if (!logLine.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
        for (const QString &reply : replies) {
            if (reply == QLatin1String("types"))
                deliver(*link, "switch-types");
            else
                link->onHidDataArrived(switchTypePage(reply.toInt()), 64, 0);
        }
        QCOMPARE(link->isSupportMixKeysReady(), ready);
        const QList<int> table = link->getSupportMixKeysList();
        QCOMPARE(table.size(), size);
        for (int i = 0; i < table.size(); ++i)
            QCOMPARE(table.at(i), i);
    }

    void supportedSwitchTypes_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QString>("logLine");

        QTest::newRow("four types") << "switch-types" << QList<int>{1, 2, 3, 4} << "";
        // The count in this fixture asks for more values than fit. The list is cut to 56, here 5,
        // 6 and 7 followed by zeros, and is still reported.
        QList<int> cut{5, 6, 7};
        while (cut.size() < 56)
            cut << 0;
        QTest::newRow("count beyond the report") << "switch-types-overlong" << cut << "beyond the report";
    }

    void supportedSwitchTypes()
    {
        QFETCH(QString, fixture);
        QFETCH(QList<int>, types);
        QFETCH(QString, logLine);

        // Needs an open device, because the link answers this reply with a command, 91-2.
        auto link = openLink("KBM002HERGB");
        // QSignalSpy stores arguments as QVariant, so the list type is registered before the spy
        // is created.
        qRegisterMetaType<QList<int>>();
        QSignalSpy told(link.get(), &DDeviceKeyboardLink::sigSwitchTypesReported);
        if (!logLine.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
        deliver(*link, fixture);
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).value<QList<int>>(), types);
        // ... and the keyboard is asked for the per-key table.
        QTRY_COMPARE(describeCommands(*m_backend->state), QStringList{"91-2"});
    }

    void deadZoneTable_data()
    {
        QTest::addColumn<QList<int>>("packets");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<QString>("logLine");

        // Four packets bring 4 * 29 = 116 pairs, and the fifth adds the 16 still missing.
        QTest::newRow("five packets") << QList<int>{0, 1, 2, 3, 4} << true << 132 << "";
        // With packet 2 lost, packet 3 is refused and the table does not become ready. The 58
        // pairs of packets 0 and 1 are not handed out.
        QTest::newRow("a lost packet") << QList<int>{0, 1, 3, 4} << false << 0 << "out of order";
        // Packet 7 is refused for its number, and the finished table stays as it was.
        QTest::newRow("a packet number beyond the table")
            << QList<int>{0, 1, 2, 3, 4, 7} << true << 132 << "out of range";
        // The second packet 0 restarts the table, so the 58 pairs received before it are not
        // counted twice.
        QTest::newRow("packet 0 again starts over") << QList<int>{0, 1, 0, 1, 2, 3, 4} << true << 132 << "";
    }

    void deadZoneTable()
    {
        QFETCH(QList<int>, packets);
        QFETCH(bool, ready);
        QFETCH(int, pairs);
        QFETCH(QString, logLine);

        auto link = newLink();
        if (!logLine.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
        for (int packet : packets)
            link->onHidDataArrived(deadZonePacket(packet), 64, 0);
        QCOMPARE(link->isKeysDeadZoneReady(), ready);
        const QList<QPair<int, int>> table = link->getKeysDeadZoneList();
        QCOMPARE(table.size(), pairs);
        for (int i = 0; i < table.size(); ++i)
            QCOMPARE(table.at(i), qMakePair((2 * i) % 11, (2 * i + 1) % 11));

        // Asking again empties the table at once, even here where no device is open, so an old
        // table cannot be mistaken for the new answer.
        link->queryKeysDeadZoneNum(0);
        QVERIFY(!link->isKeysDeadZoneReady());
        QVERIFY(link->getKeysDeadZoneList().isEmpty());
    }

    void lightConfigurationsGoIntoTheProfile()
    {
        auto link = newLink();
        // An index other than 1, so that the expected calls show it being passed on to the store.
        link->setCurrentProfileIndex(3);
        SignalLog changes(link.get(), {QStringLiteral("sigLightConfigHaveChanged_HidSend")});
        const QString p = kProfile;

        // Before the device page's first save nothing is written.
        deliver(*link, "keyboard-light");
        // The reply is not written, yet the link remembers it: the save further down uses its
        // values.
        QVERIFY(m_store->calls.isEmpty());
        link->saveLightInfoToProfile(1); // no side light reported: nothing
        QVERIFY(m_store->calls.isEmpty());

        // The first save is silent.
        link->saveLightInfoToProfile(0);
        // The store does not know effect 0/4, so it is added and then put in use. The fourteen
        // numbers are the ints of colorInfoData in order, beginning with kind 0 and mode 4.
        QCOMPARE(m_store->calls, (QStringList{QStringLiteral("add(%1,3,0 4 3 2 255 0 0 0 0 255 1 0 7 0)").arg(p),
                                              QStringLiteral("inUse(%1,3,0,4)").arg(p)}));
        QVERIFY(changes.events().isEmpty());

        // Later replies are saved and announced; a known effect is modified.
        m_store->calls.clear();
        // Clearing the calls leaves the store's light items in place. Effect 0/9 is new and gets
        // added, while 0/4 is still known from the first save and gets modified.
        deliver(*link, "keyboard-light-other");
        deliver(*link, "keyboard-light");
        QCOMPARE(m_store->calls,
                 (QStringList{QStringLiteral("add(%1,3,0 9 1 1 0 255 0 0 0 0 0 1 0 0)").arg(p),
                              QStringLiteral("inUse(%1,3,0,9)").arg(p),
                              QStringLiteral("modify(%1,3,0,4,0 4 3 2 255 0 0 0 0 255 1 0 7 0)").arg(p),
                              QStringLiteral("inUse(%1,3,0,4)").arg(p)}));
        QCOMPARE(changes.events(), (QStringList{"sigLightConfigHaveChanged_HidSend(0,9)",
                                                "sigLightConfigHaveChanged_HidSend(0,4)"}));
    }

    void refreshArmsTheLightSave()
    {
        auto link = newLink();
        SignalLog changes(link.get(), {QStringLiteral("sigLightConfigHaveChanged_HidSend")});
        // Arms saving without an earlier saveLightInfoToProfile. Unlike after that silent first
        // save, the very first configuration written is announced too.
        link->refreshLightConfig();
        deliver(*link, "side-light");
        // Kind 1 and mode 2 go into profile 1, since no index was set.
        QCOMPARE(m_store->calls, (QStringList{QStringLiteral("add(%1,1,1 2 4 5 0 255 0 255 0 0 0 1 0 0)").arg(kProfile),
                                              QStringLiteral("inUse(%1,1,1,2)").arg(kProfile)}));
        QCOMPARE(changes.events(), QStringList{"sigLightConfigHaveChanged_HidSend(1,2)"});
    }

    void receiverWatch_data()
    {
        // The entries at one index of byte11 and byte12 make one report. Byte 11 is 1 when it came
        // through the receiver and 0 when it came over USB.
        QTest::addColumn<bool>("watch");
        QTest::addColumn<QList<int>>("byte11");
        QTest::addColumn<QList<int>>("byte12");
        QTest::addColumn<QStringList>("changes");

        // The first report announces 0, the second announces the change to 1, and the third
        // repeats 1 and stays silent.
        QTest::newRow("first report and every change")
            << true << QList<int>{1, 1, 1} << QList<int>{0, 1, 1}
            << QStringList{"sigDongleStatus(0,fake:kbd,KBM044RGB)", "sigDongleStatus(1,fake:kbd,KBM044RGB)"};
        // The USB report stores 1 without a signal. The receiver report after it brings 1 again,
        // which is no change.
        QTest::newRow("a USB report updates silently")
            << true << QList<int>{0, 1} << QList<int>{1, 1} << QStringList();
        QTest::newRow("watch off") << false << QList<int>{1, 1} << QList<int>{0, 1} << QStringList();
    }

    void receiverWatch()
    {
        QFETCH(bool, watch);
        QFETCH(QList<int>, byte11);
        QFETCH(QList<int>, byte12);
        QFETCH(QStringList, changes);

        // Opened on a device because the signal carries the path and model given in deviceInfo.
        auto link = openLink("KBM044RGB");
        link->setDongleWatch(watch ? 1 : 0);
        SignalLog log(link.get(), {QStringLiteral("sigDongleStatus")});
        for (int i = 0; i < byte11.size(); ++i)
            link->onHidDataArrived(statusReport(byte11.at(i), byte12.at(i)), 64, 0);
        QCOMPARE(log.events(), changes);
    }

    void keyboardModeOfOneModel()
    {
        auto link = openLink("KBM238JLBTRGB");
        SignalLog log(link.get(), {QStringLiteral("sigTheKeyboardModeChanged")});
        // The first report is silent, the second announces 1 although the value is the same, the
        // third repeats it silently, and the fourth announces 2.
        for (int mode : {1, 1, 1, 2})
            link->onHidDataArrived(statusReport(0, 0, mode), 64, 0);
        // Not on the first report; then on each change.
        QCOMPARE(log.events(), (QStringList{"sigTheKeyboardModeChanged(1)", "sigTheKeyboardModeChanged(2)"}));

        // The first keyboard's link ends before the other opens on the
        // same device.
        link.reset();
        auto other = openLink("KBM044RGB");
        SignalLog otherLog(other.get(), {QStringLiteral("sigTheKeyboardModeChanged")});
        for (int mode : {1, 2})
            other->onHidDataArrived(statusReport(0, 0, mode), 64, 0);
        // The mode went from 1 to 2 here as well, but this model's link does not announce it.
        QVERIFY(otherLog.events().isEmpty());
    }

    // The capabilities are the keyboard's own, whichever keyboard the page
    // has open: the link tells them from every status report.
    void capabilitiesOfEveryKeyboard()
    {
        auto link = openLink("KBM044RGB");
        QSignalSpy told(link.get(), &DDeviceKeyboardLink::sigCapabilitiesReported);
        // The value is -1 until a first status report has arrived.
        QCOMPARE(link->getStatusValue(), -1);
        deliver(*link, "status"); // capability bits 0x14
        QVERIFY(link->isStatusReportReady());
        QCOMPARE(link->getStatusValue(), 1);
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).toInt(), 0x14);
    }

    void magneticValues()
    {
        auto link = newLink();
        deliver(*link, "travel-range");
        QCOMPARE(link->getSensitivityTotalNum(), 400);
        QCOMPARE(link->getSensitivityPrecision(), 10); // 0 reads as 10
        QCOMPARE(link->getSensitivityValueC(), 7);
        QCOMPARE(link->getSensitivityValueD(), 10);
        // A second range reply overwrites the first, and a precision other than 0 is taken as
        // sent.
        deliver(*link, "travel-range-precision");
        QCOMPARE(link->getSensitivityPrecision(), 5);

        QSignalSpy rate(link.get(), &DDeviceKeyboardLink::sigRateOfReturnReported);
        QSignalSpy antiShake(link.get(), &DDeviceKeyboardLink::sigAntiShakeReported);
        deliver(*link, "report-rate");
        QCOMPARE(rate.count(), 1);
        QCOMPARE(rate.at(0).at(0).toInt(), 4);
        deliver(*link, "anti-shake");
        QCOMPARE(antiShake.count(), 1);
        QCOMPARE(antiShake.at(0).at(0).toInt(), 6);

        deliver(*link, "all-calibration");
        // Keys 0 and 2 have entries and 1 has none. The failed reply below then empties the map
        // instead of leaving these entries behind.
        QCOMPARE(link->getCalibrationKeyMap(), (QMap<int, int>{{0, 3}, {2, 0x3f}}));
        deliver(*link, "all-calibration-failed");
        QVERIFY(link->getCalibrationKeyMap().isEmpty());
    }

    void oneKeyRepliesAreCollected()
    {
        auto link = newLink();
        SignalLog log(link.get(), {QStringLiteral("sigQueryMagneticAxisOneKeyDataBack")});
        // Starts a collection. The next call names the key by code, row and column, and the link
        // puts these into the entry it makes from the reply.
        link->setOneKeyAxisQuery(true);
        link->setOneKeyAxisQueryKey(20, 1, 2);
        deliver(*link, "one-key");
        QCOMPARE(log.events(), QStringList{"sigQueryMagneticAxisOneKeyDataBack()"});
        const QList<oneKeyAxisDataStu> list = link->getOneKeyAxisDataList();
        QCOMPARE(list.size(), 1);
        const oneKeyAxisDataStu &d = list.first();
        // The first three values come from setOneKeyAxisQueryKey, the others from the reply. Its
        // 30 fills both rapidPress and rapidPressAgain, so the five reported values 1, 150, 396,
        // 30 and 20 become six fields.
        QCOMPARE((QList<int>{d.keyCode, d.row, d.column, d.mode, d.press, d.release, d.rapidPress, d.rapidPressAgain,
                             d.rapidRelease}),
                 (QList<int>{20, 1, 2, 1, 150, 396, 30, 30, 20}));
        // Starting again empties the list, so results of an earlier round do not mix with the
        // next.
        link->setOneKeyAxisQuery(true);
        QVERIFY(link->getOneKeyAxisDataList().isEmpty());
    }

    void closedLinkSendsNothing()
    {
        auto link = newLink();
        // The device is opened inside setHidStructInfo, so the expected message is announced
        // before that call.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Open the device-failed"));
        link->setHidStructInfo(1, deviceInfo("fake:missing", "KBM044RGB"));
        // The transport object exists even after a failed open, so a pointer that is not null does
        // not mean that the device can be used.
        QVERIFY(link->getHidInterFace());
        QVERIFY(!link->getHidInterFace()->isOpened());
        QCOMPARE(link->setGamePadMode(1), -1);
        QCOMPARE(link->setLockWinKey(1, 0, 0, 0), -1);
        link->querySupportMixKeys(0);
        // A serial-number reply without an open device starts nothing.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("0x15 .* no open device"));
        link->onHidSNDataArrived(serialReply("0123456789abcdef0123456789abcdef"), QString());
        QVERIFY(link->getDeviceSn().isEmpty());
    }

    // Replies of every code the link reads, cut at every length and filled
    // with noise: each is handled or dropped, nothing reads outside the
    // report (the sanitizers watch), and no list grows past the keyboard's
    // grid. The seed is fixed, so a failure repeats.
    void noisyRepliesKeepTheLinkSound()
    {
        static const int codes[] = {0x01, 0x02, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0d,
                                    0x0e, 0x14, 0x15, 0x18, 0x19, 0x20, 0x21, 0x24, 0x25, 0x26};
        // One link takes all 20000 replies, so half-filled tables and other leftovers of earlier
        // replies meet the later noise.
        auto link = openLink("KBM044RGB");
        QRandomGenerator noise(20261214);
        // Log lines are swallowed during the loop, since refused replies write them in large
        // numbers. The test framework's handler returns before the checks.
        const QtMessageHandler testHandler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        for (int i = 0; i < 20000; ++i) {
            Reply reply;
            reply.data = QByteArray(64, '\0');
            // From 0 to 64, both included. The buffer has 64 bytes in any case, with zeros behind
            // the chosen length.
            reply.length = int(noise.bounded(65));
            for (int b = 0; b < reply.length; ++b)
                reply.data[b] = char(noise.bounded(256));
            // Byte 0 is fixed to report id 1, so that the variation falls on the reply code and
            // what follows it.
            if (reply.length > 0)
                reply.data[0] = 0x01;
            // About seven in eight replies get a code from the table; the rest keep their random
            // byte.
            if (reply.length > 1 && noise.bounded(8) != 0)
                reply.data[1] = char(codes[noise.bounded(int(sizeof codes / sizeof codes[0]))]);
            // Table pages mostly in their range, so that tables fill up.
            if (reply.length > 4 && noise.bounded(2) == 0)
                reply.data[4] = char(noise.bounded(6));
            deliver(*link, reply);
        }
        qInstallMessageHandler(testHandler);

        // 58 is what fits between byte 6 and the end of a report, 132 the number of entries in a
        // full per-key table, and 32 the length of the serial field.
        QVERIFY(link->getKeyboardLightModeInfo().modeCodes.size() <= 58);
        QVERIFY(link->getSideLightModeInfo().modeCodes.size() <= 58);
        QVERIFY(link->getCustomLightInfoList().size() <= 22 * 8);
        QVERIFY(link->getSupportMixKeysList().size() <= 132);
        QVERIFY(link->getKeysDeadZoneList().size() <= 132);
        QVERIFY(link->getOneKeyAxisDataList().size() <= 132);
        QVERIFY(link->getDeviceSn().size() <= 32);
    }

    void vanishingKeyboardClosesCleanly()
    {
        auto link = openLink("KBM044RGB");
        // Gives the scripted device a way to ask whether the transport's thread is running, which
        // its closedWhileRunning count needs. The lambda holds a plain pointer that is valid as
        // long as the link keeps its transport.
        m_backend->state->transportRunning = [transport = link->getHidInterFace()] { return transport->isRunning(); };
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("USB serial port \\[Read\\] Failed"));
        {
            // The flag changes under the mutex and the waiters are woken, so a blocked read
            // notices it. The inner block releases the mutex before the wait below, as the
            // transport's thread may need it to finish.
            std::lock_guard<std::mutex> lock(m_backend->state->mutex);
            m_backend->state->gone = true;
            m_backend->state->changed.notify_all();
        }
        // The thread ends by itself after the failed read, while the link and its transport object
        // still exist.
        QTRY_VERIFY(link->getHidInterFace()->isFinished());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("\\[Set GamePad Mode\\] Failed"));
        // A command to the finished transport fails with -1, just as on one that never opened.
        QCOMPARE(link->setGamePadMode(1), -1);
        link.reset();
        // Destroying the link has closed the device exactly once, and by then the thread had
        // stopped.
        QCOMPARE(m_backend->state->closed.load(), 1);
        QCOMPARE(m_backend->state->closedWhileRunning.load(), 0);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestDDeviceKeyboardLink)
#include "tst_ddevicekeyboardlink.moc"
