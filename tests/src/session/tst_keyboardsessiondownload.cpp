// A keyboard's downloads as its session makes them, without any page or
// widget, over simulated keyboards: the request is built from what the
// session knows of the open keyboard; a successful download is recorded as
// what the keyboard holds; what the stores hold reads back from the
// keyboard; lost acknowledgements fail it; a profile over the keyboard's
// slots is refused before anything is sent; an edited macro refreshes the
// profile's copy; only the acknowledgements of the keyboard being written
// count; one download runs at a time. Also the hot-plug rescans the
// sessions allow. The download's waits run on a fake clock that moves only
// when nothing but time can end them.

#include "../download/DownloadClock.h"
#include "../download/DownloadTestSupport.h"
#include "../download/OnboardKeyEntries.h"
#include "SessionTestSupport.h"
#include "TestSupport.h"

#include "deviceLink/DDeviceKeyboardLink.h"
#include "download/onboardRecord.h"
#include "session/KeyboardSessions.h"

#include "drovikSdkSim.h"
#include "drovikSdkSimOnboard.h"
#include "drovikSdkXml.h"

#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace sim = drovik::sim;
using namespace downloadtest;
using sessiontest::Keyboard;

namespace {

const QByteArray kModel = "KBM065HERGB"; // magnetic, supports Snap Tap

DDevicePageDownloadResult resultAt(const QSignalSpy &spy, int i)
{
    return spy.at(i).at(0).value<DDevicePageDownloadResult>();
}

// What the open sets on a keyboard's session: its folders and store files,
// and what it learnt of the keyboard.
void openWithStores(KeyboardSession *session, const DeviceStores &stores, bool magnetic = true, bool snapTap = true)
{
    KeyboardStoreFiles *files = session->controller()->storeFiles();
    files->setFolders(stores.dir(), stores.dir());
    files->setPath(KeyboardStoreFiles::Profile, QFile::decodeName(stores.profile(0)));
    files->setPath(KeyboardStoreFiles::SnapTap, QFile::decodeName(stores.file("SnapTapConfig.xml")));
    KeyboardStoreFiles::setShared(KeyboardStoreFiles::AdvancedKeys, stores.file("SeniorKeyConfig.xml"));
    session->state()->setMagnetic(magnetic);
    session->state()->setSnapTapSupported(snapTap);
}

// Keyboards of the model with their sessions settled; the first one is the
// current (open) keyboard, with the device's stores.
class Rig
{
public:
    explicit Rig(int keyboards = 1)
    {
        sessions = std::make_unique<KeyboardSessions>(clock.clock);
        QSignalSpy settled(sessions.get(), &KeyboardSessions::sigSessionSettled);
        for (int i = 0; i < keyboards; ++i) {
            const QByteArray serial = i == 0 ? QByteArray() : sim::KeyboardConfig::defaultSerial("KBM065HERGB-second");
            boards << sessiontest::addKeyboard(kModel, serial);
            sessions->arrive(boards.last().record);
        }
        if (!QTest::qWaitFor([&] { return settled.size() == keyboards; }, TavrinTest::scaledMs(10000)))
            qFatal("the keyboards did not settle");
        session = sessions->session(QString::fromLatin1(boards.first().path));
        sessions->setCurrent(session->path());
        openWithStores(session, stores);
        clock.follow(session->link());
        board()->clearReceivedReports();
    }
    ~Rig() { sessions.reset(); }

    sim::SimulatedKeyboard *board() const { return boards.first().keyboard.get(); }
    int count(quint8 code, int slot, int packet) const { return countReports(*board(), code, slot, packet); }

    // Starts a download to the current keyboard and waits for its answer.
    DDevicePageDownloadResult download(int signalFrom = 0)
    {
        QSignalSpy finished(sessions.get(), &KeyboardSessions::sigDownloadFinished);
        sessions->startDownload(signalFrom);
        clock.driveUntil([&] { return finished.size() == 1; });
        return finished.isEmpty() ? DDevicePageDownloadResult() : resultAt(finished, 0);
    }

    DownloadClock clock; // outlives the sessions
    DeviceStores stores;
    QList<Keyboard> boards;
    std::unique_ptr<KeyboardSessions> sessions;
    KeyboardSession *session = nullptr;
};

// Ordinary keys of the keyboard's layout (codes 4 to 99, none of the
// special ones), in layout order.
QList<int> plainKeys(const Rig &rig)
{
    QList<int> keys;
    for (const int code : rig.session->keyCodes()) {
        if (code >= 4 && code < 100)
            keys.append(code);
    }
    return keys;
}

} // namespace

class TestKeyboardSessionDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication")); }
    void init() { sim::removeAllKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    // The request is what the session knows of the keyboard as it is open
    // now: its folders, model, keys, store files and capabilities.
    void requestIsBuiltFromTheSession_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("magnetic");
        QTest::addColumn<bool>("snapTap");
        QTest::newRow("magnetic with Snap Tap") << true << true << true;
        QTest::newRow("magnetic without Snap Tap") << true << true << false;
        QTest::newRow("not magnetic") << true << false << false;
        QTest::newRow("let go: no folders, no files") << false << true << true;
    }
    void requestIsBuiltFromTheSession()
    {
        QFETCH(bool, opened);
        QFETCH(bool, magnetic);
        QFETCH(bool, snapTap);
        Rig rig;
        openWithStores(rig.session, rig.stores, magnetic, snapTap);
        if (!opened)
            rig.session->controller()->storeFiles()->clear();
        const DDevicePageDownloadRequest request = rig.session->downloadRequest(1);
        QCOMPARE(request.signalFrom, 1);
        QCOMPARE(request.modelName, QString::fromLatin1(kModel));
        QCOMPARE(request.keyCodes, rig.session->keyCodes());
        QCOMPARE(request.keyCodes.size(), 132);
        QCOMPARE(request.magnetic, magnetic);
        QCOMPARE(request.snapTapSupported, snapTap);
        QCOMPARE(request.seniorKeyXmlPath, QFile::decodeName(rig.stores.file("SeniorKeyConfig.xml")));
        QCOMPARE(request.deviceDataDir, opened ? rig.stores.dir() : QString());
        QCOMPARE(request.keyboardFolder, opened ? rig.stores.dir() : QString());
        QCOMPARE(request.snapTapXmlPath, opened ? QFile::decodeName(rig.stores.file("SnapTapConfig.xml")) : QString());
    }

    // A successful download is recorded in the keyboard's folder before its
    // outcome is told: the keyboard holds the profile until it changes. A
    // failed one leaves the record as it was; a forgotten record is gone.
    void successfulDownloadIsRecordedAsWhatTheKeyboardHolds()
    {
        Rig rig;
        QList<int> keys;
        for (const int code : rig.session->keyCodes()) {
            if (code >= 4 && code < 100)
                keys.append(code);
        }
        QVERIFY(keys.size() > 3);
        QVERIFY(rig.stores.bind(0, keys[0], "0", "1", "6"));
        QVERIFY(rig.stores.bindMacro(0, keys[1], 1, keyTaps(1, 4, 10)));
        QVERIFY(rig.session->lacksKeySettings());
        QVERIFY(onboardRecord::lastDownload(rig.stores.dir()).isEmpty());

        QByteArray recordWhenTold;
        connect(rig.sessions.get(), &KeyboardSessions::sigDownloadFinished, this,
                [&] { recordWhenTold = onboardRecord::lastDownload(rig.stores.dir()); });
        const DDevicePageDownloadResult result = rig.download(0);
        QCOMPARE(result.statusNum, 1);
        QVERIFY(!result.planDigest.isEmpty());
        QCOMPARE(result.keyboardFolder, rig.stores.dir());
        QCOMPARE(recordWhenTold, result.planDigest);
        QVERIFY(!rig.session->lacksKeySettings());

        QVERIFY(rig.stores.bind(1, keys[2], "0", "1", "7"));
        QVERIFY(rig.session->lacksKeySettings());
        rig.board()->injectFault({sim::Fault::Drop, 100000, 0x19, 0});
        QCOMPARE(rig.download(0).statusNum, 0);
        QCOMPARE(onboardRecord::lastDownload(rig.stores.dir()), result.planDigest);
        QVERIFY(rig.session->lacksKeySettings());

        rig.session->forgetLastDownload();
        QVERIFY(onboardRecord::lastDownload(rig.stores.dir()).isEmpty());
    }

    // Both layers' bindings, the macros and advanced keys they use and the
    // Snap Tap pairs, set up through the store as the pages and editors do,
    // are what the keyboard holds after the download.
    void profileReadsBackFromTheKeyboard()
    {
        Rig rig;
        const QList<int> keys = plainKeys(rig);
        QVERIFY(keys.size() > 20);
        seniorKeyInfoStu dks = seniorKey(1, 1, "4", "1,5");
        dks.values[0] = 1;
        dks.values[7] = 2;
        seniorKeyInfoStu modTap = seniorKey(2, 2, "225", "1,4");
        modTap.values[20] = 200;
        QVERIFY(rig.stores.addSeniorKey(dks));
        QVERIFY(rig.stores.addSeniorKey(modTap));
        QVERIFY(rig.stores.addSnapTap(snapTapPair(1, 0, 26, 7)));
        QVERIFY(rig.stores.addSnapTap(snapTapPair(2, 3, 4, 22)));
        const macroEventList macro1{macroEvent(1, 0, "key", 4, "down"), macroEvent(1, 50, "key", 4, "up"),
                                    macroEvent(2, 300, "key", 5, "down")};
        const macroEventList macro2{macroEvent(1, 0, "mouse", 513, "down"), macroEvent(1, 120, "mouse", 514, "up")};
        QVERIFY(rig.stores.bind(0, keys[0], "0", "1", "6"));
        QVERIFY(rig.stores.bind(0, keys[1], "2", "1", "3,7"));
        QVERIFY(rig.stores.bindMacro(0, keys[2], 1, macro1));
        QVERIFY(rig.stores.bind(0, keys[3], "40", "1", "1"));
        QVERIFY(rig.stores.bind(0, keys[4], "3", "1", "2"));
        QVERIFY(rig.stores.bind(1, keys[5], "6", "1", "hi"));
        QVERIFY(rig.stores.bindMacro(1, keys[6], 2, macro2, 3));
        QVERIFY(rig.stores.bind(1, keys[7], "40", "1", "2"));
        QVERIFY(rig.stores.bind(1, keys[8], "9", "1", "5"));

        const DDevicePageDownloadResult result = rig.download(0);
        QCOMPARE(result.statusNum, 1);
        QVERIFY2(result.message.isEmpty(), qPrintable(result.message));

        const QVector<int> codes = rig.session->keyCodes();
        QCOMPARE(codes.size(), 132);
        QByteArray table0, table2;
        for (const int code : codes) {
            table0 += unboundEntryOfCode(code);
            table2 += unboundEntryOfCode(code);
        }
        auto set = [&](QByteArray &table, int keyCode, const QByteArray &entry) {
            table.replace(4 * codes.indexOf(keyCode), 4, entry);
        };
        set(table0, keys[0], hex("00060000"));
        set(table0, keys[1], hex("13e0e107"));
        set(table0, keys[2], QByteArray(1, 0x10) + char(keys[2]) + hex("0000"));
        set(table0, keys[3], hex("17000000"));
        set(table0, keys[4], hex("07120000"));
        set(table2, keys[5], QByteArray(1, 0x16) + hex("0063") + char(keys[5]));
        set(table2, keys[6], QByteArray(1, 0x10) + char(keys[6]) + hex("0100"));
        set(table2, keys[7], hex("17010000"));
        set(table2, keys[8], hex("13e00600"));
        const sim::KeyboardState state = rig.board()->state();
        QCOMPARE(sim::onboardKeyTable(state, 0).toHex(' '), table0.toHex(' '));
        QCOMPARE(sim::onboardKeyTable(state, 2).toHex(' '), table2.toHex(' '));
        struct Macro { int playMode; int length; QByteArray body; };
        const Macro macros[2] = {{0, 12, hex("04100032" "0400012c" "05100000")}, {2, 8, hex("01110078" "01010000")}};
        for (int slot = 0; slot < 10; ++slot) {
            const sim::OnboardMacro m = sim::onboardMacro(state, slot);
            QVERIFY(m.complete);
            const Macro want = slot < 2 ? macros[slot] : Macro{0, 0, QByteArray()};
            QCOMPARE(int(m.playMode), want.playMode);
            QCOMPARE(int(m.bodyLength), want.length);
            QCOMPARE(m.body.toHex(), want.body.leftJustified(248, '\0').toHex());
        }
        const QByteArray advanced[2] = {hex("01" "0f1e1e0f" "00040000" "01000000" "13e00500" "00000002"),
                                        hex("02" "00e10000" "13e00400" "14")};
        for (int slot = 0; slot < 40; ++slot)
            QCOMPARE(sim::onboardAdvancedKey(state, slot).toHex(),
                     (slot < 2 ? advanced[slot] : QByteArray()).leftJustified(50, '\0').toHex());
        const QList<QByteArray> pairs = sim::onboardSnapTapEntries(state);
        QCOMPARE(pairs.at(0).toHex(), QByteArray("01001a07"));
        QCOMPARE(pairs.at(1).toHex(), QByteArray("01030416"));
        for (int i = 2; i < 20; ++i)
            QCOMPARE(pairs.at(i).toHex(), QByteArray("00000000"));
    }

    // A keyboard that never acknowledges: each attempt resends the first
    // macro report three times, the second attempt fails the same way, and
    // the outcome says so.
    void lostAcknowledgementsFailTheDownload()
    {
        Rig rig;
        rig.board()->injectFault({sim::Fault::Drop, 100000, 0x19, 0});
        const DDevicePageDownloadResult result = rig.download(0);
        QCOMPARE(result.statusNum, 0);
        QCOMPARE(rig.count(0x18, 0, 0), 8);
        QCOMPARE(rig.count(0x18, 0, 1), 0);
        QVERIFY2(result.message.contains(QLatin1String("did not confirm")), qPrintable(result.message));
    }

    // The two layers together may bind more macros or advanced keys than
    // the keyboard has slots; such a profile is refused before anything is
    // sent, naming what is over.
    void profileOverTheSlotsIsRefused_data()
    {
        QTest::addColumn<int>("macrosPerLayer0");
        QTest::addColumn<int>("macrosPerLayer1");
        QTest::addColumn<int>("advancedPerLayer0");
        QTest::addColumn<int>("advancedPerLayer1");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("11 macros") << 6 << 5 << 0 << 0
                                   << QStringList{QStringLiteral("11 keys are bound to macros")};
        QTest::newRow("41 advanced keys") << 0 << 0 << 21 << 20
                                          << QStringList{QStringLiteral("41 keys are bound to advanced keys")};
        QTest::newRow("both") << 10 << 10 << 40 << 1
                              << QStringList{QStringLiteral("20 keys are bound to macros"),
                                             QStringLiteral("41 keys are bound to advanced keys")};
    }
    void profileOverTheSlotsIsRefused()
    {
        QFETCH(int, macrosPerLayer0);
        QFETCH(int, macrosPerLayer1);
        QFETCH(int, advancedPerLayer0);
        QFETCH(int, advancedPerLayer1);
        QFETCH(QStringList, named);
        Rig rig;
        QVERIFY(rig.stores.addSeniorKey(seniorKey(1, 3, "4")));
        const QList<int> keys = plainKeys(rig);
        const int counts[2][2] = {{macrosPerLayer0, advancedPerLayer0}, {macrosPerLayer1, advancedPerLayer1}};
        for (int layer = 0; layer <= 1; ++layer) {
            int next = 0;
            for (int m = 0; m < counts[layer][0]; ++m)
                QVERIFY(rig.stores.bindMacro(layer, keys.at(next++), m + 1, keyTaps(1, 4, 10)));
            for (int a = 0; a < counts[layer][1]; ++a)
                QVERIFY(rig.stores.bind(layer, keys.at(next++), "40", "1", "1"));
        }
        const DDevicePageDownloadResult result = rig.download(0);
        QCOMPARE(result.statusNum, 0);
        for (const QString &part : named)
            QVERIFY2(result.message.contains(part), qPrintable(result.message));
        QVERIFY(!rig.session->isDownloading());
        QVERIFY(downloadReports(*rig.board()).isEmpty());
    }

    // An edited macro replaces the current profile's copy when a key of
    // the profile plays it; the keyboard gets it with the next download.
    void editedMacroRefreshesTheProfileCopy_data()
    {
        QTest::addColumn<bool>("bound");
        QTest::addColumn<int>("storeState"); // 0 edited, 1 deleted, 2 unreadable
        QTest::addColumn<int>("copyEvents");
        QTest::newRow("bound and edited") << true << 0 << 6;
        QTest::newRow("not bound in the profile") << false << 0 << -1;
        QTest::newRow("deleted from the macro store") << true << 1 << 0;
        QTest::newRow("macro store unreadable") << true << 2 << 2;
    }
    void editedMacroRefreshesTheProfileCopy()
    {
        QFETCH(bool, bound);
        QFETCH(int, storeState);
        QFETCH(int, copyEvents);
        Rig rig;
        const QByteArray macroStore = rig.stores.file("appMacro.xml");
        QCOMPARE(CDrovikXML_CreateXMLFile(macroStore.constData()), 0);
        const QByteArray sharedBefore = KeyboardStoreFiles::shared(KeyboardStoreFiles::MacroLibrary);
        const auto restore = qScopeGuard(
            [&] { KeyboardStoreFiles::setShared(KeyboardStoreFiles::MacroLibrary, sharedBefore); });
        KeyboardStoreFiles::setShared(KeyboardStoreFiles::MacroLibrary, macroStore);
        const int key = plainKeys(rig).first();
        if (bound)
            QVERIFY(rig.stores.bindMacro(0, key, 3, keyTaps(1, 4, 10)));
        QCOMPARE(CDrovikXML_CreateMacroXmlParentNode(macroStore, "3", "M3"), 0);
        QCOMPARE(CDrovikXML_AddKeyOrMouseEventItem(macroStore, keyTaps(3, 5, 20), "3"), 0);
        if (storeState == 1)
            QCOMPARE(CDrovikXML_DeleteMacroNode(macroStore, "3"), 0);
        if (storeState == 2) {
            QFile store(QFile::decodeName(macroStore));
            QVERIFY(store.open(QIODevice::WriteOnly | QIODevice::Truncate));
            store.write("<broken");
        }
        rig.session->controller()->refreshMacroCopy(1, 3);
        macroEventList copy;
        const bool hasCopy =
            CDrovikXML_ProFileMacroWithKeyInfoSelectAll(rig.stores.profile(0), "1", "3", "Macro3", &copy);
        QCOMPARE(hasCopy ? int(copy.size()) : -1, copyEvents);
        if (copyEvents == 6)
            QCOMPARE(QByteArray(copy.front().keyCode), QByteArray("5"));
        // Nothing goes to the keyboard now.
        QVERIFY(!rig.session->isDownloading());
        QVERIFY(downloadReports(*rig.board()).isEmpty());
    }

    // Only the acknowledgements of the keyboard being written count.
    void anotherKeyboardsAcknowledgementsDoNotCount()
    {
        Rig rig(2);
        DDeviceKeyboardLink *other = rig.sessions->link(QString::fromLatin1(rig.boards.at(1).path));
        QVERIFY(other);
        QVERIFY(other != rig.session->link());
        rig.board()->injectFault({sim::Fault::Drop, 100000, 0x19, 0});
        QTimer echo;
        connect(&echo, &QTimer::timeout, other, [other] {
            emit other->sigRuningOnboard0x19Cmd();
            emit other->sigRuningOnboard0x24Cmd();
        });
        echo.start(5);
        QCOMPARE(rig.download(0).statusNum, 0);
        QCOMPARE(rig.count(0x18, 0, 0), 8);
    }

    // A second start while one runs is refused and its asker answered; the
    // first goes on.
    void oneDownloadAtATime()
    {
        Rig rig;
        QSignalSpy finished(rig.sessions.get(), &KeyboardSessions::sigDownloadFinished);
        QVERIFY(rig.sessions->startDownload(0));
        QVERIFY(!rig.sessions->startDownload(1));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(resultAt(finished, 0).signalFrom, 1);
        QCOMPARE(resultAt(finished, 0).statusNum, 0);
        QVERIFY2(resultAt(finished, 0).message.contains(QLatin1String("still running")),
                 qPrintable(resultAt(finished, 0).message));
        rig.clock.driveUntil([&] { return finished.size() >= 2; });
        QCOMPARE(finished.size(), 2);
        QCOMPARE(resultAt(finished, 1).signalFrom, 0);
        QCOMPARE(resultAt(finished, 1).statusNum, 1);
        QVERIFY(resultAt(finished, 1).message.isEmpty());
        // Reports of one download only: slot 9's clearing went out once.
        QCOMPARE(rig.count(0x18, 9, 4), 1);
    }

    // Without a current keyboard the download is refused and answered.
    void withoutACurrentKeyboardTheAskerIsAnswered()
    {
        Rig rig;
        rig.sessions->setCurrent(QString());
        QSignalSpy finished(rig.sessions.get(), &KeyboardSessions::sigDownloadFinished);
        QVERIFY(!rig.sessions->startDownload(0));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(resultAt(finished, 0).statusNum, 0);
        QCOMPARE(resultAt(finished, 0).message, QStringLiteral("Device not connected"));
        QVERIFY(rig.count(0x18, 0, 0) == 0);
    }

    // While a keyboard is being opened its folder and stores are not
    // settled: the download is refused, its asker answered and nothing sent;
    // once the open has ended it goes.
    void whileAKeyboardOpensTheAskerIsAnswered()
    {
        Rig rig;
        rig.sessions->setOpening(true);
        QSignalSpy finished(rig.sessions.get(), &KeyboardSessions::sigDownloadFinished);
        QVERIFY(!rig.sessions->startDownload(1));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(resultAt(finished, 0).signalFrom, 1);
        QCOMPARE(resultAt(finished, 0).statusNum, 0);
        QCOMPARE(resultAt(finished, 0).message,
                 QStringLiteral("The keyboard is still being opened. Please try again in a moment."));
        QVERIFY(rig.count(0x18, 0, 0) == 0);
        rig.sessions->setOpening(false);
        QCOMPARE(rig.download(0).statusNum, 1);
    }

    // After a hot-plug pass the sessions compare the system's keyboards
    // with theirs, once per pass, and ask for another pass while they
    // differ, at most kMaxRescans times for one event.
    void rescansFollowTheSystemsList_data()
    {
        QTest::addColumn<bool>("differs");
        QTest::addColumn<bool>("eventArrived");
        QTest::addColumn<int>("passes");
        QTest::addColumn<int>("rescans");
        QTest::newRow("lists agree") << false << true << 6 << 0;
        QTest::newRow("lists differ: at most kMaxRescans") << true << true << 6 << KeyboardSessions::kMaxRescans;
        QTest::newRow("no event, no budget") << true << false << 6 << 0;
    }
    void rescansFollowTheSystemsList()
    {
        QFETCH(bool, differs);
        QFETCH(bool, eventArrived);
        QFETCH(int, passes);
        QFETCH(int, rescans);
        Rig rig;
        if (differs)
            sessiontest::addKeyboard("KBM002HERGB", QByteArray("SESSIONRESCANKEYBOARD00000000001"));
        QCOMPARE(rig.sessions->systemListDiffers(), differs);
        QVERIFY(!rig.sessions->rescanDue()); // no pass ended yet
        if (eventArrived)
            rig.sessions->hotPlugEventArrived();
        int asked = 0;
        for (int i = 0; i < passes; ++i) {
            rig.sessions->hotPlugPassEnded();
            asked += rig.sessions->rescanDue() ? 1 : 0;
            QVERIFY(!rig.sessions->rescanDue()); // once per pass
        }
        QCOMPARE(asked, rescans);
        // A new event brings a new budget.
        rig.sessions->hotPlugEventArrived();
        rig.sessions->hotPlugPassEnded();
        QCOMPARE(rig.sessions->rescanDue(), differs);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestKeyboardSessionDownload)
#include "tst_keyboardsessiondownload.moc"
