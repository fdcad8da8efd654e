// A keyboard's downloads as its session makes them, without any page or
// widget, over simulated keyboards: the request is built from what the
// session knows of the open keyboard; a successful download is recorded as
// what the keyboard holds; only the acknowledgements of the keyboard being
// written count; one download runs at a time. Also the hot-plug rescans the
// sessions allow. The download's waits run on a fake clock that moves only
// when nothing but time can end them.

#include "../download/DownloadClock.h"
#include "../download/DownloadTestSupport.h"
#include "SessionTestSupport.h"
#include "TestSupport.h"

#include "deviceLink/DDeviceKeyboardLink.h"
#include "download/onboardRecord.h"
#include "session/KeyboardSessions.h"

#include "drovikSdkSim.h"

#include <QFile>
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
