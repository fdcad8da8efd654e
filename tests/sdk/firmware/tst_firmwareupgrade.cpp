// Flashing a simulated keyboard through its boot loader with the SDK: the
// keyboard's way into the boot loader and back, a full flash with its
// progress and the new version read back, and every way a flash can fail.

#include "../sim/SimTestHelpers.h"
#include "FakeClock.h"
#include "FirmwareImages.h"
#include "TestSupport.h"

#include "drovikSdkFirmware.h"
#include "drovikSdkHidBackend.h"
#include "drovikSdkSim.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

using namespace simtest;
namespace sim = drovik::sim;

namespace {

// Flashes simulated keyboards through the public CDrovikHid_ calls and checks the result code of
// every outcome. A test adds a keyboard to the simulator, sends it into its boot loader with
// command 0x0A, finds the boot loader in the SDK's list by model and opens it; the handle then
// goes to the flash call. After a good flash the keyboard is reachable again under its first path,
// where the new version is read. The simulated keyboards are state shared by the whole process, so
// they are removed after each test. The failure tests look into the simulated keyboard itself,
// which works even when it no longer answers.
QByteArray pathOfBootLoader(const QByteArray &model = QByteArray())
{
    QList<bootLoaderInfoRecord> list;
    CDrovikHid_GetBootLoaderList(list);
    for (const bootLoaderInfoRecord &record : list) {
        if (model.isEmpty() || QByteArray(record.hidName) == model)
            return QByteArray(record.hidPath);
    }
    return QByteArray();
}

// Real keyboards (as hidapi lists them): a keyboard of a boot-loader model
// and that model's boot loader. Opening anything is counted.
class RealDevices : public drovik::HidBackend
{
public:
    // Must still be 0 at the end of the test: a refusal that first tried to open the device would
    // show here.
    int opens = 0;
    bool ownsPath(const QByteArray &path) const override { return path.startsWith("real:"); }
    QList<drovik::HidDeviceEntry> enumerate() override
    {
        // Both entries share the vendor id and differ in the product id, so only the second may
        // turn up in the boot-loader list.
        drovik::HidDeviceEntry keyboard;
        keyboard.path = "real:keyboard";
        keyboard.vendorId = 0xF055;
        keyboard.productId = 0x0001;
        keyboard.usagePage = 0xFF60;
        drovik::HidDeviceEntry bootLoader;
        bootLoader.path = "real:boot";
        bootLoader.vendorId = 0xF055;
        bootLoader.productId = 0x0005; // KBM002HERGB's boot loader
        return {keyboard, bootLoader};
    }
    std::unique_ptr<drovik::HidDevice> open(const QByteArray &, drovik::HidOpenError *error, QString *) override
    {
        // Counted before the failure is reported, so that an attempt is seen although it never
        // yields a device.
        ++opens;
        *error = drovik::HidOpenError::Failed;
        return nullptr;
    }
    bool isReal() const override { return true; }
};

} // namespace

class TestFirmwareUpgrade : public QObject
{
    Q_OBJECT

private:
    // A keyboard sent into its boot loader; returns the open boot-loader
    // handle.
    int keyboardInBootLoader(const QByteArray &model, QByteArray *path, std::shared_ptr<tavrin::Clock> clock = nullptr)
    {
        // The handle returned is 0 when any step fails, so callers only need to check that it is
        // above 0. The path written to the caller stays the key to the simulated keyboard during
        // and after the flash.
        sim::KeyboardConfig config;
        config.model = model;
        config.statusIntervalMs = 0;
        // Null unless a test passes its own clock; the clock test gives the same one to the
        // keyboard and to the flash.
        config.clock = std::move(clock);
        *path = sim::addKeyboard(config);
        const int normal = CDrovikHid_OpenPath(path->constData());
        if (normal <= 0 || send(normal, command(0x0A)) < 0)
            return 0;
        // The normal handle is of no more use, as the keyboard has left that path. The boot loader
        // has a path of its own, looked up next.
        CDrovikHid_Close(normal);
        const QByteArray bootPath = pathOfBootLoader(model);
        return bootPath.isEmpty() ? 0 : CDrovikHid_OpenBootLoaderPath(bootPath.constData());
    }

private slots:
    // Qt Test calls this after every test function and every data row, also after a failed one. A
    // keyboard left in its boot loader would break the tests that expect an empty list or exactly
    // one entry.
    void cleanup() { sim::removeAllKeyboards(); }

    void enterBootModeShowsOnlyTheModelsBootLoaderIds()
    {
        sim::KeyboardConfig config;
        config.model = "KBM002HERGB";
        config.statusIntervalMs = 0;
        const QByteArray path = sim::addKeyboard(config);
        // Without this check a boot loader left over from elsewhere could pass for the result of
        // the command below.
        QVERIFY(pathOfBootLoader().isEmpty());
        QCOMPARE(CDrovikHid_OpenBootLoaderPath(path.constData()), 0); // a keyboard, not a boot loader

        const int normal = CDrovikHid_OpenPath(path.constData());
        QVERIFY(normal > 0);
        QVERIFY(send(normal, command(0x0A)) > 0);
        QVERIFY(nextReply(normal, 200).isEmpty()); // no answer: the keyboard left
        CDrovikHid_Close(normal);

        QList<QByteArray> paths;
        CDrovikHid_GetHidInfoList(paths);
        QVERIFY(!paths.contains(path));
        // The old path is not just hidden from the list: opening it fails too while the keyboard
        // is in its boot loader.
        QCOMPARE(CDrovikHid_OpenPath(path.constData()), 0);
        QList<bootLoaderInfoRecord> loaders;
        CDrovikHid_GetBootLoaderList(loaders);
        QCOMPARE(loaders.size(), 1);
        QCOMPARE(QByteArray(loaders.at(0).hidName), QByteArray("KBM002HERGB"));
        QCOMPARE(loaders.at(0).vendorId, 0xF055); // the table's boot-loader ids, exactly
        QCOMPARE(loaders.at(0).productId, 0x0005);
        // The chip's own boot loader is told by the exact pair of ids: the same vendor with
        // product 0x3F02 instead of 0x3F00 is not one.
        QVERIFY(CDrovikHid_IsChipBootLoaderId(0x0416, 0x3F00));
        QVERIFY(!CDrovikHid_IsChipBootLoaderId(0x0416, 0x3F02));
    }

    // Only the simulated keyboard's boot loader speaks this SDK's flashing
    // exchange: a real one is listed, but never opened for a flash.
    void onlyBootLoadersThatTakeTheExchangeAreFlashed()
    {
        // The test keeps its own reference beside the registered one, so the counter can be read
        // at the end.
        auto real = std::make_shared<RealDevices>();
        drovik::registerHidBackend(real);
        // A failing check returns from the test at once. The guard still takes the backend out, or
        // its boot loader would be listed in every later test.
        auto unregister = qScopeGuard([&real] { drovik::unregisterHidBackend(real.get()); });
        sim::KeyboardConfig config;
        config.model = "KBM002HERGB";
        config.statusIntervalMs = 0;
        const QByteArray simulated = sim::addKeyboard(config);
        // The answer is already yes for the keyboard in normal mode, before it has entered its
        // boot loader.
        QVERIFY(CDrovikHid_CanFlashFirmware(simulated.constData()));
        QVERIFY(!CDrovikHid_CanFlashFirmware("real:keyboard"));
        QVERIFY(!CDrovikHid_CanFlashFirmware("real:boot"));
        // Paths outside the simulator get a plain no, and so do an empty and a null path.
        QVERIFY(!CDrovikHid_CanFlashFirmware("/dev/hidraw0"));
        QVERIFY(!CDrovikHid_CanFlashFirmware("nobody:x"));
        QVERIFY(!CDrovikHid_CanFlashFirmware(""));
        QVERIFY(!CDrovikHid_CanFlashFirmware(nullptr));

        QList<bootLoaderInfoRecord> loaders;
        CDrovikHid_GetBootLoaderList(loaders);
        // The simulated keyboard was never sent into its boot loader, so the single entry is the
        // real one.
        QCOMPARE(loaders.size(), 1);
        QCOMPARE(QByteArray(loaders.at(0).hidPath), QByteArray("real:boot"));
        QCOMPARE(CDrovikHid_OpenBootLoaderPath("real:boot"), 0);
        QCOMPARE(real->opens, 0);
    }

    void fullFlashReportsProgressAndTheKeyboardComesBackWithTheNewVersion()
    {
        QByteArray path;
        const int boot = keyboardInBootLoader("KBM002HERGB", &path);
        QVERIFY(boot > 0);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("KBM002HERGB.bin"));
        {
            // The inner block closes the file before the flash, so that all bytes are on disk when
            // the SDK reads it.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(TavrinTest::firmwareImage(TavrinTest::simIdentity("KBM002HERGB", "V1.07")));
        }
        QList<QPair<int, int>> progress;
        // 0x40000 is the size the file must have, 262144 bytes, and also the total that each
        // progress call reports.
        const int result = CDrovikHid_FirmwareUpgrade(boot, QFile::encodeName(file).constData(), 0x40000, 0, 0,
                                                      [&](int total, int done) { progress.append({total, done}); });
        CDrovikHid_Close(boot);
        QCOMPARE(result, int(DROVIK_FW_OK));
        QVERIFY(progress.size() > 100);
        // Progress begins with a call at 0 done and ends with one at the full size; in between
        // every call must have moved on, so a repeated or falling value fails.
        QCOMPARE(progress.first(), qMakePair(0x40000, 0));
        QCOMPARE(progress.last(), qMakePair(0x40000, 0x40000));
        for (int i = 1; i < progress.size(); ++i)
            QVERIFY(progress.at(i).second > progress.at(i - 1).second);

        // The keyboard needs a while to restart, so the version is asked for until it fits or the
        // time is up.
        QTRY_COMPARE_WITH_TIMEOUT(TavrinTest::firmwareVersionOf(path), QByteArray("V1.07"),
                                  TavrinTest::scaledMs(10000));
        QVERIFY(pathOfBootLoader().isEmpty());
        QCOMPARE(sim::keyboard(path)->state().flashesDone, 1);
    }

    void failedFlashes_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("expected");
        // Rows that fail for a reason outside the image use this good one, so nothing but the
        // fault can explain their result.
        const QByteArray good = TavrinTest::firmwareImage(TavrinTest::simIdentity("KBM002HERGB", "V1.07"));
        QTest::newRow("image of another model")
            << TavrinTest::firmwareImage(TavrinTest::simIdentity("KBM065HERGB", "V1.07")) << QString()
            << int(DROVIK_FW_REFUSED);
        // The fifth field names the right model and the sixth, where the version belongs, is
        // empty; the model alone does not get an image accepted.
        QTest::newRow("image without a version")
            << TavrinTest::firmwareImage("KBM002HERGB,T,0,SIMBOARD1,KBM002HERGB,") << QString()
            << int(DROVIK_FW_REFUSED);
        // Cut to 196608 of 262144 bytes. The identity text at 0x1FE1C is still inside, so the size
        // alone is wrong.
        QTest::newRow("size the boot loader does not take") << good.left(0x30000) << QString()
                                                            << int(DROVIK_FW_BAD_ARGUMENT);
        QTest::newRow("keyboard goes away mid-flash") << good << QStringLiteral("vanish")
                                                      << int(DROVIK_FW_DEVICE_GONE);
        QTest::newRow("keyboard stops answering") << good << QStringLiteral("silent") << int(DROVIK_FW_NO_ANSWER);
        QTest::newRow("one lost answer is sent again") << good << QStringLiteral("one lost") << int(DROVIK_FW_OK);
    }

    void failedFlashes()
    {
        QFETCH(QByteArray, image);
        QFETCH(QString, fault);
        QFETCH(int, expected);
        QByteArray path;
        const int boot = keyboardInBootLoader("KBM002HERGB", &path);
        QVERIFY(boot > 0);
        // Held directly because a keyboard that vanished or fell silent can no longer be asked
        // through the SDK.
        const std::shared_ptr<sim::SimulatedKeyboard> keyboard = sim::keyboard(path);
        if (fault == QLatin1String("vanish"))
            keyboard->disconnectAfter(500);
        sim::Fault lost;
        lost.kind = sim::Fault::Drop;
        lost.replyCode = 0xB1;
        // A million lost answers outlast every repeat, while a single one is made good by sending
        // the report again.
        lost.count = fault == QLatin1String("silent") ? 1000000 : 1;
        lost.skip = 100;
        if (fault == QLatin1String("silent") || fault == QLatin1String("one lost"))
            keyboard->injectFault(lost);
        int lastDone = -1;
        // The last argument is the answer time in milliseconds. At 100 the silent row gives up
        // soon, as a report is sent three times at most.
        const int result = CDrovikHid_FirmwareUpgradeImage(
            boot, image, 0, 0, [&](int, int done) { lastDone = done; }, 100);
        CDrovikHid_Close(boot);
        QCOMPARE(result, expected);
        if (expected == DROVIK_FW_OK) {
            // The repeated report must not upset the count: progress still ends at the full size.
            QCOMPARE(lastDone, 0x40000);
            QTRY_COMPARE_WITH_TIMEOUT(TavrinTest::firmwareVersionOf(path), QByteArray("V1.07"),
                                      TavrinTest::scaledMs(10000));
        } else {
            // Every failure must leave the old version in place and no flash counted as done.
            QCOMPARE(keyboard->state().firmwareVersion, QByteArray("V1.00"));
            QCOMPARE(keyboard->state().flashesDone, 0);
        }
    }

    // The wait for the boot loader's answer runs on the clock given: a
    // boot loader that does not answer gets its report again only when
    // that clock has passed the answer time, however long that is in real
    // time, and the third time ends the flash.
    void answerWaitRunsOnTheGivenClock()
    {
        auto clock = std::make_shared<FakeClock>();
        QByteArray path;
        const int boot = keyboardInBootLoader("KBM002HERGB", &path, clock);
        QVERIFY(boot > 0);
        const std::shared_ptr<sim::SimulatedKeyboard> keyboard = sim::keyboard(path);
        // The answer to the first report of the flash is lost every time, so the flash cannot get
        // past it.
        keyboard->injectFault(sim::Fault::drop(0xB0).always());
        // Counts how often the start report has arrived, told by 0xB0 in its second byte.
        const auto starts = [&keyboard] {
            int n = 0;
            for (const QByteArray &report : keyboard->receivedReports())
                n += quint8(report.at(1)) == 0xB0 ? 1 : 0;
            return n;
        };
        const int answerMs = 10 * 60 * 1000; // far beyond any wait of this test in real time
        // Written by the flash thread and read here, hence atomic. The 1 means that the flash has
        // not returned yet.
        std::atomic<int> result{1};
        // The flash blocks until the clock moves, and this thread moves the clock, so it needs a
        // thread of its own.
        std::thread flash([&] {
            result = CDrovikHid_FirmwareUpgradeImage(
                boot, TavrinTest::firmwareImage(TavrinTest::simIdentity("KBM002HERGB", "V1.07")), 0, 0, {}, answerMs,
                clock.get());
        });
        // The order matters: unplugging comes first, as a flash waiting on a clock that stands
        // still would never let join return, and the handle is closed last because the flash uses
        // it until then. Leaving the test without join would end the process.
        auto join = qScopeGuard([&] {
            keyboard->unplug(); // ends a flash still running
            flash.join();
            CDrovikHid_Close(boot);
        });
        // With an answer time of 600000 ms the reports go out at 0, 600000 and 1200000 ms on the
        // clock, and the flash gives up at 1800000 ms.
        for (int sent = 1; sent <= 3; ++sent) {
            QTRY_COMPARE(starts(), sent);
            // The flash waits on the clock; standing still, it sends nothing more.
            const quint64 slices = clock->waitTrace().slices;
            // More slices mean that the flash has gone on waiting since the count was taken, so an
            // early repeat would have had its chance to show.
            QTRY_VERIFY(clock->waitTrace().slices > slices + 2);
            QCOMPARE(starts(), sent);
            QCOMPARE(result.load(), 1);
            // One millisecond short of the answer time, so still no repeat. The slices are counted
            // anew after this step, because only waits that saw the new time prove anything.
            clock->advance(answerMs - 1);
            const quint64 later = clock->waitTrace().slices;
            QTRY_VERIFY(clock->waitTrace().slices > later + 2);
            QCOMPARE(starts(), sent);
            clock->advance(1);
        }
        // The third answer time ends the flash instead of sending a fourth report.
        QTRY_COMPARE(result.load(), int(DROVIK_FW_NO_ANSWER));
        QCOMPARE(starts(), 3);
    }

    void imageFileMustHaveTheGivenSize()
    {
        QByteArray path;
        const int boot = keyboardInBootLoader("KBM002HERGB", &path);
        QVERIFY(boot > 0);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("short.bin"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // 1000 bytes where 262144 are announced below; the identity text is cut off as well,
            // but the size is what gets reported.
            out.write(TavrinTest::firmwareImage(TavrinTest::simIdentity("KBM002HERGB", "V1.07")).left(1000));
        }
        QCOMPARE(CDrovikHid_FirmwareUpgrade(boot, QFile::encodeName(file).constData(), 0x40000, 0, 0, {}),
                 int(DROVIK_FW_IMAGE_SIZE));
        // A file that cannot be read has a code of its own, apart from one of the wrong size.
        QCOMPARE(CDrovikHid_FirmwareUpgrade(boot, "/nonexistent/x.bin", 0x40000, 0, 0, {}),
                 int(DROVIK_FW_IMAGE_UNREADABLE));
        CDrovikHid_Close(boot);
    }

    void identityText_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("small image") << TavrinTest::firmwareImage("A,B,C,D,M,V1") << 0x40000 << QByteArray("A,B,C,D,M,V1");
        QTest::newRow("large image") << TavrinTest::firmwareImage("A,B,C,D,M,V2", 0x80000) << 0x80000
                                     << QByteArray("A,B,C,D,M,V2");
        // Fifty is the longest text that is read. The 51st byte is a y, so reading on past the
        // limit would show in the result.
        const QByteArray fifty(50, 'x');
        QByteArray full = TavrinTest::firmwareImage(QByteArray());
        // Replaces 51 bytes by 51, which keeps the image size. 0x1FE1C is where the identity text
        // of a 0x40000 image begins.
        full.replace(0x1FE1C, 51, fifty + "y");
        QTest::newRow("fifty bytes without a zero") << full << 0x40000 << fifty;
        // 4096 bytes end long before offset 0x1FE1C (130588), so the result is empty instead of a
        // read past the end.
        QTest::newRow("shorter than its offset") << QByteArray(0x1000, 'a') << 0x40000 << QByteArray();
        // The image does hold a text, but its place follows from the size given, and none is known
        // for 0x20000.
        QTest::newRow("unknown size") << TavrinTest::firmwareImage("A,B") << 0x20000 << QByteArray();
    }

    void identityText()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, size);
        QFETCH(QByteArray, expected);
        QCOMPARE(CDrovikHid_FirmwareIdentityText(image, size), expected);
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestFirmwareUpgrade)
#include "tst_firmwareupgrade.moc"
