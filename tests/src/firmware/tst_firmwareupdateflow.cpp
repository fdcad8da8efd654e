// The firmware update without its windows, against a real FTP server on
// 127.0.0.1 and simulated keyboards: which images are offered, a full flash
// with its progress and the new version read back, a boot loader that
// arrives without a request, a keyboard that stops answering mid-flash,
// failing writes tried four times, an image changed after the check, images
// fetched over TLS only whatever the settings allow, two keyboards of one
// model with the other one in its boot loader, and a real keyboard, whose
// boot loader this build cannot write.

#include "FakeClock.h"
#include "FirmwareImages.h"
#include "FirmwareTestSupport.h"
#include "FtpTestServer.h"
#include "TestSupport.h"

#include "DDataManager.h"
#include "deviceDiscovery/deviceRecords.h"
#include "firmware/DFirmwareUpdateFlow.h"

#include "drovikSdkFirmware.h"
#include "drovikSdkSim.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>

#include <algorithm>

using TavrinTest::FtpTestServer;
using namespace firmwaretest;

namespace sim = drovik::sim;

namespace {

// The data manager, with the test framework's message handler kept in place
// of the daily log's.
DDataManager *dataManager()
{
    const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(testHandler);
    DDataManager *dm = DDataManager::instance();
    qInstallMessageHandler(testHandler);
    return dm;
}

// No simulated keyboard, and an empty configuration folder.
void startWithoutKeyboards()
{
    sim::removeAllKeyboards();
    QDir(dataManager()->getUserConfigDir()).removeRecursively();
    QDir().mkpath(dataManager()->getUserConfigDir());
}

sim::KeyboardConfig keyboard(const QByteArray &model, sim::Connection connection)
{
    sim::KeyboardConfig config;
    config.model = model;
    config.connection = connection;
    config.serial = sim::KeyboardConfig::defaultSerial(model);
    config.firstStatusDelayMs = 10;
    return config;
}

const QByteArray kModel = "KBM002HERGB";

QByteArray image(const QByteArray &version, const QByteArray &model = kModel, const QByteArray &board = "SIMBOARD1")
{
    return TavrinTest::firmwareImage(model + ",T,0," + board + "," + model + "," + version);
}

QList<hidStructInfoAll> knownDevices()
{
    return deviceRecords::enumerate().connected.values();
}

} // namespace

class TestFirmwareUpdateFlow : public QObject
{
    Q_OBJECT

private:
    FtpTestServer m_server;
    std::shared_ptr<FakeClock> m_clock;
    std::unique_ptr<DFirmwareUpdateFlow> m_flow;
    bool m_online = true;
    bool m_plainAllowed = false; // what the settings say of plain FTP
    QStringList m_unreached; // of the last check

    // A keyboard on the flow's clock, answering at once: while its boot
    // loader is written, an answer that has not come will come only when
    // that clock has moved on.
    QByteArray addKeyboard(const QByteArray &model = kModel, sim::Connection connection = sim::Connection::Usb)
    {
        sim::KeyboardConfig config = keyboard(model, connection);
        config.statusIntervalMs = 0;
        config.latencyMs = 0;
        config.clock = m_clock;
        return sim::addKeyboard(config);
    }

    // Runs a check and returns the number of offers.
    int check(QStringList *unwritable = nullptr, QList<hidStructInfoAll> devices = knownDevices())
    {
        QSignalSpy finished(m_flow.get(), &DFirmwareUpdateFlow::checkFinished);
        if (!m_flow->startCheck(devices))
            return -1;
        if (!finished.wait(TavrinTest::scaledMs(30000)) && finished.isEmpty())
            return -1;
        if (unwritable)
            *unwritable = finished.at(0).at(1).toStringList();
        m_unreached = finished.at(0).at(2).toStringList();
        return finished.at(0).at(0).toInt();
    }

    // Moves the fake time on until the condition holds, each time exactly
    // to what falls due next, and only when nothing but time can move the
    // flow on: while the image is written, only when the writing thread
    // waits for an answer (the keyboard answers at once on the same clock,
    // so none is on its way), to the end of that wait or to the flow's next
    // timer if that comes first; otherwise to the flow's next timer. False
    // when the condition did not hold within the real time limit.
    bool runUntil(const std::function<bool()> &condition)
    {
        const int limitMs = TavrinTest::scaledMs(30000);
        QElapsedTimer real;
        real.start();
        while (!condition()) {
            QCoreApplication::processEvents();
            if (condition())
                break;
            if (real.elapsed() > limitMs)
                return false;
            qint64 next = m_clock->nextDueMs();
            if (m_flow->isFlashing()) {
                const quint64 slices = m_clock->waitTrace().slices;
                if (!QTest::qWaitFor(
                        [&] { return condition() || !m_flow->isFlashing() || m_clock->waitTrace().slices > slices; },
                        limitMs))
                    return false;
                if (condition() || !m_flow->isFlashing())
                    continue;
                const qint64 waitEnd = m_clock->waitTrace().deadlineMs;
                next = next < 0 ? waitEnd : std::min(next, waitEnd);
            } else if (next < 0) {
                // No timer left: only another thread can still bring it.
                return QTest::qWaitFor(condition, limitMs);
            }
            m_clock->advance(std::max<qint64>(next - m_clock->nowMs(), 0));
        }
        return true;
    }

    QString downloaded(const QString &name) const
    {
        return dataManager()->getOnlineDownloadDir() + QLatin1Char('/') + name;
    }

private slots:
    void initTestCase()
    {
        FtpTestServer::Options options;
        options.tls = FtpTestServer::Tls::Required;
        QVERIFY2(m_server.start(options), qPrintable(m_server.error()));
        dataManager()->setFtpAccount(0, QString::fromLatin1(m_server.baseUrl()),
                                     QString::fromLatin1(FtpTestServer::kUser),
                                     QString::fromLatin1(FtpTestServer::kPassword));
    }

    void init()
    {
        startWithoutKeyboards();
        QDir(m_server.root()).removeRecursively();
        QDir().mkpath(m_server.root());
        m_clock = std::make_shared<FakeClock>();
        m_online = true;
        m_plainAllowed = false;
        DFirmwareUpdateFlow::Services services;
        services.clock = m_clock;
        services.internetConnected = [this] { return m_online; };
        services.transferOptions = [this] {
            ftpTransferOptions options;
            options.caFile = m_server.certificateFile();
            options.allowPlainFtp = m_plainAllowed;
            return options;
        };
        m_flow = std::make_unique<DFirmwareUpdateFlow>(services);
    }

    void cleanup()
    {
        m_flow.reset();
        sim::removeAllKeyboards();
    }

    // ---- the check ----

    void offers_data()
    {
        QTest::addColumn<QByteArray>("serverImage");
        QTest::addColumn<QByteArray>("installed");
        QTest::addColumn<QString>("digest"); // "", "match" or "other"; "down": no server answers
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("unreached"); // the check got no answer from the server
        QTest::newRow("newer image") << image("V1.07") << QByteArray("V1.00") << "" << true << true << false;
        QTest::newRow("the same version") << image("V1.00") << QByteArray("V1.00") << "" << true << false << false;
        QTest::newRow("versions as numbers") << image("V1.9") << QByteArray("V1.10") << "" << true << false << false;
        QTest::newRow("newer as numbers") << image("V1.10") << QByteArray("V1.9") << "" << true << true << false;
        QTest::newRow("another board") << image("V1.07", kModel, "OTHERBOARD") << QByteArray("V1.00") << "" << true
                                       << false << false;
        QTest::newRow("another model") << image("V1.07", "KBM065HERGB") << QByteArray("V1.00") << "" << true
                                       << false << false;
        QTest::newRow("truncated image") << image("V1.07").left(0x30000) << QByteArray("V1.00") << "" << true
                                         << false << false;
        QTest::newRow("image too large") << image("V1.07") + "x" << QByteArray("V1.00") << "" << true << false << false;
        QTest::newRow("published digest matches") << image("V1.07") << QByteArray("V1.00") << "match" << true
                                                  << true << false;
        QTest::newRow("published digest differs") << image("V1.07") << QByteArray("V1.00") << "other" << true
                                                  << false << false;
        QTest::newRow("offline: nothing fetched") << image("V1.07") << QByteArray("V1.00") << "" << false << false << true;
        // A file the server does not have is an answer; a server that does
        // not answer is none.
        QTest::newRow("no image on the server") << QByteArray() << QByteArray("V1.00") << "" << true << false << false;
        QTest::newRow("server down") << image("V1.07") << QByteArray("V1.00") << "down" << true << false << true;
    }

    void offers()
    {
        QFETCH(QByteArray, serverImage);
        QFETCH(QByteArray, installed);
        QFETCH(QString, digest);
        QFETCH(bool, online);
        QFETCH(bool, offered);
        QFETCH(bool, unreached);
        const QByteArray path = addKeyboard();
        sim::keyboard(path)->setFirmware(installed, "SIMBOARD1");
        if (!serverImage.isEmpty())
            QVERIFY(m_server.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin"), serverImage));
        const bool serverDown = digest == QLatin1String("down");
        auto restoreServer = qScopeGuard([this] {
            dataManager()->setFtpAccount(0, QString::fromLatin1(m_server.baseUrl()),
                                         QString::fromLatin1(FtpTestServer::kUser),
                                         QString::fromLatin1(FtpTestServer::kPassword));
        });
        if (serverDown) {
            // Nothing listens on port 1.
            dataManager()->setFtpAccount(0, QStringLiteral("ftp://127.0.0.1:1"), QString::fromLatin1(FtpTestServer::kUser),
                                         QString::fromLatin1(FtpTestServer::kPassword));
        } else if (!digest.isEmpty()) {
            const QByteArray hashed = digest == QLatin1String("match") ? serverImage : QByteArray("other");
            QVERIFY(m_server.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin.sha256"),
                                 QCryptographicHash::hash(hashed, QCryptographicHash::Sha256).toHex() + "  KBM002HERGB.bin\n"));
        }
        m_online = online;
        QCOMPARE(check(), offered ? 1 : 0);
        QCOMPARE(m_unreached, unreached ? QStringList{QStringLiteral("KBM002HERGB")} : QStringList());
        if (offered) {
            const firmwareImage::Offer offer = m_flow->offers().value(0);
            QCOMPARE(QByteArray(offer.device.hidPath), path);
            QCOMPARE(QByteArray(offer.device.newFirmwareVersion), CDrovikHid_FirmwareIdentityText(serverImage, 0x40000).split(',').value(5));
            QVERIFY(QFile::exists(downloaded(QStringLiteral("KBM002HERGB.bin"))));
        } else {
            // A server image that is not offered does not stay.
            QVERIFY(!QFile::exists(downloaded(QStringLiteral("KBM002HERGB.bin"))));
        }
        QVERIFY(!QFile::exists(downloaded(QStringLiteral("KBM002HERGB.bin.sha256"))));
    }

    // Where the settings allow plain FTP, a firmware image still comes only
    // over TLS: a server without it gets no login from the check, and the
    // keyboard counts as not reached.
    void imagesComeOnlyOverTls()
    {
        FtpTestServer plain;
        QVERIFY2(plain.start(), qPrintable(plain.error()));
        QVERIFY(plain.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin"), image("V1.07")));
        dataManager()->setFtpAccount(0, QString::fromLatin1(plain.baseUrl()), QString::fromLatin1(FtpTestServer::kUser),
                                     QString::fromLatin1(FtpTestServer::kPassword));
        auto restoreServer = qScopeGuard([this] {
            dataManager()->setFtpAccount(0, QString::fromLatin1(m_server.baseUrl()),
                                         QString::fromLatin1(FtpTestServer::kUser),
                                         QString::fromLatin1(FtpTestServer::kPassword));
        });
        m_plainAllowed = true;
        const QByteArray path = addKeyboard();
        sim::keyboard(path)->setFirmware("V1.00", "SIMBOARD1");
        QCOMPARE(check(), 0);
        QCOMPARE(m_unreached, QStringList{QStringLiteral("KBM002HERGB")});
        QVERIFY(!QFile::exists(downloaded(QStringLiteral("KBM002HERGB.bin"))));
        QVERIFY2(!plain.log().contains("logged in"), plain.log().constData());

        // The same settings with a server that speaks TLS: offered.
        restoreServer.dismiss();
        dataManager()->setFtpAccount(0, QString::fromLatin1(m_server.baseUrl()),
                                     QString::fromLatin1(FtpTestServer::kUser),
                                     QString::fromLatin1(FtpTestServer::kPassword));
        QVERIFY(m_server.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin"), image("V1.07")));
        QCOMPARE(check(), 1);
    }

    // A keyboard on USB takes part while it is there; one behind a 2.4 GHz
    // receiver also while it is away (the receiver takes the update); only
    // keyboards whose firmware this build writes are offered.
    void whichKeyboardsAreOffered()
    {
        addKeyboard();
        addKeyboard("KBM238JLBTRGB"); // its firmware needs the chip vendor's library
        addKeyboard(kModel, sim::Connection::Receiver);
        QVERIFY(m_server.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin"), image("V1.07")));
        QList<hidStructInfoAll> devices = knownDevices();
        QCOMPARE(devices.size(), 3);
        QStringList unwritable;
        QCOMPARE(check(&unwritable, devices), 2);
        QCOMPARE(unwritable, QStringList{QStringLiteral("KBM238JLBTRGB")});
        QStringList offered;
        for (const firmwareImage::Offer &offer : m_flow->offers())
            offered << QString::fromLatin1(offer.device.hidPath);
        QCOMPARE(offered, (QStringList{QStringLiteral("sim:KBM002HERGB:receiver"), QStringLiteral("sim:KBM002HERGB:usb")}));
        for (hidStructInfoAll &device : devices)
            device.isOnline = 0;
        QCOMPARE(check(nullptr, devices), 1);
        QCOMPARE(QByteArray(m_flow->offers().value(0).device.hidPath), QByteArray("sim:KBM002HERGB:receiver"));
    }

    // ---- the session ----

    void fullFlashWithProgressAndTheNewVersionReadBack()
    {
        const QByteArray path = addKeyboard();
        QVERIFY(m_server.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin"), image("V1.07")));
        QCOMPARE(check(), 1);
        QSignalSpy progress(m_flow.get(), &DFirmwareUpdateFlow::upgradeProgress);
        QSignalSpy succeeded(m_flow.get(), &DFirmwareUpdateFlow::upgradeSucceeded);
        QSignalSpy failed(m_flow.get(), &DFirmwareUpdateFlow::upgradeFailed);
        QSignalSpy left(m_flow.get(), &DFirmwareUpdateFlow::keyboardLeftForBootLoader);
        QSignalSpy back(m_flow.get(), &DFirmwareUpdateFlow::keyboardBack);

        QVERIFY(m_flow->startUpgrade(QString::fromLatin1(path)));
        QVERIFY(!m_flow->startUpgrade(QString::fromLatin1(path))); // one at a time
        QVERIFY(sendEnterBootMode(path));
        QVERIFY(runUntil([&] { return !succeeded.isEmpty() || !failed.isEmpty(); }));
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(left.count(), 1);
        QCOMPARE(left.at(0).at(0).toString(), QString::fromLatin1(path));
        QVERIFY(progress.count() > 100);
        QCOMPARE(progress.last().at(1).toInt(), 0x40000);
        QCOMPARE(progress.last().at(0).toInt(), 0x40000);
        QVERIFY(!m_flow->isArmed());
        // The keyboard restarts with the new firmware; the image is gone.
        QTRY_COMPARE_WITH_TIMEOUT(TavrinTest::firmwareVersionOf(path), QByteArray("V1.07"),
                                  TavrinTest::scaledMs(20000));
        QVERIFY(!QFile::exists(downloaded(QStringLiteral("KBM002HERGB.bin"))));
        QVERIFY(runUntil([&] { return !back.isEmpty(); }));
        // Nothing is offered any more.
        QCOMPARE(check(), 0);
    }

    void bootLoaderWithoutARequestIsLeftAlone()
    {
        const QByteArray path = addKeyboard();
        QVERIFY(m_server.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin"), image("V1.07")));
        QCOMPARE(check(), 1);
        QSignalSpy succeeded(m_flow.get(), &DFirmwareUpdateFlow::upgradeSucceeded);
        QSignalSpy failed(m_flow.get(), &DFirmwareUpdateFlow::upgradeFailed);
        QVERIFY(sendEnterBootMode(path)); // nobody clicked Update
        QList<bootLoaderInfoRecord> loaders;
        QTRY_VERIFY_WITH_TIMEOUT((CDrovikHid_GetBootLoaderList(loaders), !loaders.isEmpty()),
                                 TavrinTest::scaledMs(20000));
        m_flow->bootLoaderArrived(QString::fromLatin1(loaders.at(0).hidPath));
        m_clock->advance(DFirmwareUpdateFlow::kSessionDeadlineMs);
        QCoreApplication::processEvents();
        QVERIFY(!m_flow->isArmed());
        const auto keyboard = sim::keyboard(path);
        QCOMPARE(reportsWithCode(*keyboard, 0xB0), 0);
        QCOMPARE(keyboard->state().flashesDone, 0);
        QCOMPARE(succeeded.count() + failed.count(), 0);
    }

    void keyboardThatStopsAnsweringEndsInAFailureWithinTheDeadline()
    {
        const QByteArray path = addKeyboard();
        QVERIFY(m_server.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin"), image("V1.07")));
        QCOMPARE(check(), 1);
        QSignalSpy succeeded(m_flow.get(), &DFirmwareUpdateFlow::upgradeSucceeded);
        QSignalSpy failed(m_flow.get(), &DFirmwareUpdateFlow::upgradeFailed);
        QVERIFY(m_flow->startUpgrade(QString::fromLatin1(path)));
        QVERIFY(sendEnterBootMode(path));
        // The boot loader goes away after taking some blocks.
        sim::keyboard(path)->disconnectAfter(400);
        const qint64 startMs = m_clock->nowMs();
        QVERIFY(runUntil([&] { return !failed.isEmpty(); }));
        const qint64 fakeMs = m_clock->nowMs() - startMs;
        QVERIFY2(fakeMs <= DFirmwareUpdateFlow::kSessionDeadlineMs, qPrintable(QString::number(fakeMs)));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(succeeded.count(), 0);
        QVERIFY(!m_flow->isArmed());
        QCOMPARE(sim::keyboard(path)->state().flashesDone, 0);
    }

    void failingWritesAreTriedFourTimesThenReportedOnce()
    {
        const QByteArray path = addKeyboard();
        QVERIFY(m_server.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin"), image("V1.07")));
        QCOMPARE(check(), 1);
        QSignalSpy failed(m_flow.get(), &DFirmwareUpdateFlow::upgradeFailed);
        QSignalSpy succeeded(m_flow.get(), &DFirmwareUpdateFlow::upgradeSucceeded);
        // The answers to every start come cut short, without their status:
        // each attempt runs out of time.
        sim::Fault refuse;
        refuse.kind = sim::Fault::Truncate;
        refuse.replyCode = 0xB0;
        refuse.value = 2; // the status byte is lost: the answer is short
        refuse.count = 1000;
        QVERIFY(m_flow->startUpgrade(QString::fromLatin1(path)));
        QVERIFY(sendEnterBootMode(path));
        sim::keyboard(path)->injectFault(refuse);
        QVERIFY(runUntil([&] { return !failed.isEmpty(); }));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(succeeded.count(), 0);
        QCOMPARE(reportsWithCode(*sim::keyboard(path), 0xB0), 4 * 3); // four attempts, each start sent three times
        m_clock->advance(DFirmwareUpdateFlow::kSessionDeadlineMs);
        QCOMPARE(failed.count(), 1);
    }

    // Two keyboards of one model, the other one in its boot loader: only
    // the boot loader that came after the clicked keyboard left is written;
    // where the two cannot be told apart, nothing is written and the user
    // is told why.
    void onlyTheClickedKeyboardIsWritten_data()
    {
        QTest::addColumn<QString>("other"); // how the other keyboard reaches its boot loader
        QTest::addColumn<bool>("written");
        QTest::newRow("already in it") << "before" << true;
        QTest::newRow("goes there before the clicked one leaves") << "while here" << true;
        QTest::newRow("goes there with the clicked one") << "together" << false;
        QTest::newRow("already in it, then unplugged") << "unplugged" << false;
    }

    void onlyTheClickedKeyboardIsWritten()
    {
        QFETCH(QString, other);
        QFETCH(bool, written);
        // The other keyboard's path sorts first: its boot loader is listed
        // first.
        const QByteArray otherPath = addKeyboard();
        const QByteArray clicked = addKeyboard();
        QVERIFY(otherPath < clicked);
        QVERIFY(m_server.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin"), image("V1.07")));
        const bool before = other == QLatin1String("before") || other == QLatin1String("unplugged");
        if (before)
            QVERIFY(sendEnterBootMode(otherPath));
        QCOMPARE(check(), before ? 1 : 2);
        QSignalSpy succeeded(m_flow.get(), &DFirmwareUpdateFlow::upgradeSucceeded);
        QSignalSpy failed(m_flow.get(), &DFirmwareUpdateFlow::upgradeFailed);

        QVERIFY(m_flow->startUpgrade(QString::fromLatin1(clicked)));
        if (other == QLatin1String("while here")) {
            QVERIFY(sendEnterBootMode(otherPath));
            m_clock->advance(DFirmwareUpdateFlow::kBootLoaderPollMs); // seen before the clicked one leaves
        } else if (other == QLatin1String("together")) {
            QVERIFY(sendEnterBootMode(otherPath));
        } else if (other == QLatin1String("unplugged")) {
            m_clock->advance(DFirmwareUpdateFlow::kBootLoaderPollMs);
            sim::removeKeyboard(otherPath);
        }
        QVERIFY(sendEnterBootMode(clicked));
        QVERIFY(runUntil([&] { return !succeeded.isEmpty() || !failed.isEmpty(); }));

        if (other != QLatin1String("unplugged")) {
            // The other keyboard took nothing and stays where it was.
            QCOMPARE(reportsWithCode(*sim::keyboard(otherPath), 0xB0), 0);
            QCOMPARE(sim::keyboard(otherPath)->state().flashesDone, 0);
            QVERIFY(inBootLoader(otherPath));
        }
        if (written) {
            QCOMPARE(succeeded.count(), 1);
            QCOMPARE(failed.count(), 0);
            QCOMPARE(sim::keyboard(clicked)->state().flashesDone, 1);
            QTRY_COMPARE_WITH_TIMEOUT(TavrinTest::firmwareVersionOf(clicked), QByteArray("V1.07"),
                                      TavrinTest::scaledMs(20000));
        } else {
            QCOMPARE(succeeded.count(), 0);
            QCOMPARE(failed.count(), 1);
            QCOMPARE(failed.at(0).at(1).toString(),
                     QStringLiteral("Another keyboard of this model is in its boot loader too, so nothing was "
                                    "written. Unplug the other keyboard, then try again."));
            QCOMPARE(reportsWithCode(*sim::keyboard(clicked), 0xB0), 0);
            QCOMPARE(sim::keyboard(clicked)->state().flashesDone, 0);
        }
        QVERIFY(!m_flow->isArmed());
    }

    // A keyboard behind its receiver, away (switched off): offered, and its
    // receiver alone is written; the keyboard of the same model on USB
    // beside it takes nothing.
    void keyboardAwayBehindItsReceiverIsOfferedAndWritten()
    {
        const QByteArray usb = addKeyboard();
        const QByteArray receiver = addKeyboard(kModel, sim::Connection::Receiver);
        sim::keyboard(receiver)->setReceiverKeyboardPresent(false);
        QVERIFY(m_server.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin"), image("V1.07")));
        QCOMPARE(check(), 2);
        QSignalSpy succeeded(m_flow.get(), &DFirmwareUpdateFlow::upgradeSucceeded);
        QSignalSpy failed(m_flow.get(), &DFirmwareUpdateFlow::upgradeFailed);
        QVERIFY(m_flow->startUpgrade(QString::fromLatin1(receiver)));
        QVERIFY(sendEnterBootMode(receiver));
        QVERIFY(runUntil([&] { return !succeeded.isEmpty() || !failed.isEmpty(); }));
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(sim::keyboard(receiver)->state().flashesDone, 1);
        QCOMPARE(sim::keyboard(usb)->state().flashesDone, 0);
        QCOMPARE(reportsWithCode(*sim::keyboard(usb), 0xB0), 0);
        QTRY_COMPARE_WITH_TIMEOUT(TavrinTest::firmwareVersionOf(receiver), QByteArray("V1.07"),
                                  TavrinTest::scaledMs(20000));
        QCOMPARE(TavrinTest::firmwareVersionOf(usb), QByteArray("V1.00"));
    }

    // A keyboard left in its boot loader by a failed update is found there
    // again by the next update of it, also with another keyboard's boot
    // loader present.
    void keyboardLeftInItsBootLoaderIsWrittenByTheNextUpdate()
    {
        const QByteArray otherPath = addKeyboard();
        const QByteArray clicked = addKeyboard();
        QVERIFY(m_server.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin"), image("V1.07")));
        QVERIFY(sendEnterBootMode(otherPath));
        QCOMPARE(check(), 1);
        QSignalSpy succeeded(m_flow.get(), &DFirmwareUpdateFlow::upgradeSucceeded);
        QSignalSpy failed(m_flow.get(), &DFirmwareUpdateFlow::upgradeFailed);
        sim::Fault lost = sim::Fault::drop(0xB0).times(4 * 3);
        QVERIFY(m_flow->startUpgrade(QString::fromLatin1(clicked)));
        QVERIFY(sendEnterBootMode(clicked));
        sim::keyboard(clicked)->injectFault(lost);
        QVERIFY(runUntil([&] { return !failed.isEmpty(); }));
        QVERIFY(inBootLoader(clicked));

        QVERIFY(m_flow->startUpgrade(QString::fromLatin1(clicked)));
        QVERIFY(runUntil([&] { return !succeeded.isEmpty() || failed.count() > 1; }));
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(sim::keyboard(clicked)->state().flashesDone, 1);
        QCOMPARE(reportsWithCode(*sim::keyboard(otherPath), 0xB0), 0);
    }

    // A real keyboard of a boot-loader model: its boot loader speaks only
    // its maker's protocol, so it is never offered, no update of it starts,
    // and the check names it among those this build cannot update.
    void realKeyboardIsNeverSentIntoItsBootLoader()
    {
        auto real = std::make_shared<RealKeyboard>("real:KBM002HERGB");
        drovik::registerHidBackend(real);
        auto unregister = qScopeGuard([&real] { drovik::unregisterHidBackend(real.get()); });
        const QByteArray simulated = addKeyboard();
        QVERIFY(m_server.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin"), image("V1.07")));
        const QList<hidStructInfoAll> devices = knownDevices();
        QCOMPARE(devices.size(), 2);
        QStringList unwritable;
        QCOMPARE(check(&unwritable, devices), 1);
        QCOMPARE(unwritable, QStringList{QStringLiteral("KBM002HERGB")});
        QCOMPARE(QByteArray(m_flow->offers().value(0).device.hidPath), simulated);

        // Asked all the same (an offer made elsewhere): refused, saying why.
        firmwareImage::Offer offer = m_flow->offers().value(0);
        hidStructInfoAll::setText(offer.device.hidPath, "real:KBM002HERGB");
        QString refusal;
        QVERIFY(!m_flow->startUpgrade(offer, &refusal));
        QCOMPARE(refusal, QStringLiteral("Firmware updates of KBM002HERGB are not available in this build"));
        QVERIFY(!m_flow->isArmed());
        QVERIFY(!m_flow->startUpgrade(QStringLiteral("real:KBM002HERGB")));
        QCOMPARE(real->state->writtenCount(), 0);
    }

    void imageChangedAfterTheCheckIsNotWritten()
    {
        const QByteArray path = addKeyboard();
        QVERIFY(m_server.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin"), image("V1.07")));
        QCOMPARE(check(), 1);
        {
            QFile changed(downloaded(QStringLiteral("KBM002HERGB.bin")));
            QVERIFY(changed.open(QIODevice::WriteOnly));
            changed.write(image("V1.08"));
        }
        QSignalSpy failed(m_flow.get(), &DFirmwareUpdateFlow::upgradeFailed);
        QVERIFY(m_flow->startUpgrade(QString::fromLatin1(path)));
        QVERIFY(sendEnterBootMode(path));
        QVERIFY(runUntil([&] { return !failed.isEmpty(); }));
        QCOMPARE(reportsWithCode(*sim::keyboard(path), 0xB0), 0);
        QCOMPARE(sim::keyboard(path)->state().firmwareVersion, QByteArray("V1.00"));
    }
};

TAVRIN_TEST_MAIN(TestFirmwareUpdateFlow)
#include "tst_firmwareupdateflow.moc"
