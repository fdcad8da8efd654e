// The update server's FTP client against a real FTP server on 127.0.0.1:
// downloads with progress, sizes, listings with CRLF and LF line ends, a
// refused login, a server that stalls mid-transfer, a file over its limit,
// a disk that fills up, a cancel from another thread, and FTPS with its
// certificate checked.

#include "FirmwareImages.h"
#include "FtpTestServer.h"
#include "TestSupport.h"

#include "ui/mainwidget/AppOnlineUpdateAbout/ftpCurlClient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <sys/resource.h>
#include <thread>

using TavrinTest::FtpTestServer;

namespace {

// A file that can't be opened reads as "<missing>", not as an empty array. Without that, the check
// on empty.bin would also pass when the download left no file at all.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Sets the low-speed time to 2 and leaves the other options at their defaults. The stall test
// waits this time out, so a large value here would hold up the whole run.
ftpTransferOptions quickOptions()
{
    ftpTransferOptions options;
    options.lowSpeedTimeSec = 2;
    return options;
}

} // namespace

// Tests that transfer anything start a server of their own on the stack and build the client after
// it, so the client is destroyed first. The two parsing tests call static functions and need
// neither server nor folder.
class TestFtpCurlClient : public QObject
{
    Q_OBJECT

private:
    // The defaults give a client that can log in; a test passes only what it wants to differ, such
    // as longer patience or a wrong password. baseUrl() is read here, so start the server before
    // calling this.
    std::unique_ptr<ftpCurlClient> clientFor(const FtpTestServer &server,
                                             const ftpTransferOptions &options = quickOptions(),
                                             const QByteArray &password = FtpTestServer::kPassword)
    {
        return std::make_unique<ftpCurlClient>(FtpTestServer::kUser, password, server.baseUrl(), options);
    }

    // A fresh local folder for every test function.
    std::unique_ptr<QTemporaryDir> m_dir;
    // QTemporaryDir::path() has no slash at its end, so one is added for the folder argument of
    // downloadFile(). The tests then look for the result through m_dir->filePath().
    QString localFolder() const { return m_dir->path() + QLatin1Char('/'); }

private slots:
    // Qt Test calls this before each test function and again for each data row. Assigning the new
    // folder destroys the previous QTemporaryDir, which deletes its files, so an "is not there"
    // check can't be upset by an earlier test.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void listingLines_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QList<QByteArray>>("names");
        QTest::newRow("CRLF") << QByteArray("a.png\r\nsub\r\n") << QList<QByteArray>{"a.png", "sub"};
        QTest::newRow("LF alone") << QByteArray("a.png\nsub\n") << QList<QByteArray>{"a.png", "sub"};
        // A name counts only once its line end has come: "sub" may be the start of a longer name,
        // so only "a.png" is expected.
        QTest::newRow("no final line end") << QByteArray("a.png\r\nsub") << QList<QByteArray>{"a.png"};
        QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
        // With one letter and a bare LF, a parser that always took two bytes off for the line end
        // would lose the whole name.
        QTest::newRow("one-letter names, LF") << QByteArray("a\nb\n") << QList<QByteArray>{"a", "b"};
    }

    void listingLines()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QList<QByteArray>, names);
        QCOMPARE(ftpCurlClient::parseListing(reply), names);
    }

    void pathsAndNames()
    {
        // Spaces are percent-encoded while the slashes between folders stay as they are.
        QCOMPARE(ftpCurlClient::requestUrl("ftp://h", "/a b/c d.bin"), QByteArray("ftp://h/a%20b/c%20d.bin"));
        // Blanks at the end go, but the one inside the name stays.
        QCOMPARE(ftpCurlClient::fileNameOf("/a b/c d.bin  "), QByteArray("c d.bin"));
        // A backslash separates folders just as a slash does.
        QCOMPARE(ftpCurlClient::fileNameOf("dir\\x.ini"), QByteArray("x.ini"));
        QCOMPARE(ftpCurlClient::fileNameOf("   "), QByteArray());
    }

    void downloadsWithProgressAndSize()
    {
        FtpTestServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        const QByteArray image = TavrinTest::firmwareImage("KBM002HERGB,T,0,SIMBOARD1,KBM002HERGB,V1.01");
        QVERIFY(server.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin"), image));
        QVERIFY(server.put(QStringLiteral("a b/c d.ini"), "[x]\nVersion=V_1\n"));
        QVERIFY(server.put(QStringLiteral("empty.bin"), QByteArray()));

        auto client = clientFor(server);
        QList<qint64> progress;
        // The handler holds a reference to the local list, so the list must live as long as
        // transfers run on this client.
        client->setProgressHandler([&](qint64 bytes) { progress.append(bytes); });
        QVERIFY2(client->downloadFile("/FirmwareKB/KBM002HERGB.bin", localFolder(), true), qPrintable(client->lastError()));
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("KBM002HERGB.bin"))), image);
        // Checked before last(), which must not be called on an empty list.
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last(), qint64(image.size()));
        // Each report has to be larger than the one before: the values are running totals, not the
        // size of each block, and none is repeated.
        for (int i = 1; i < progress.size(); ++i)
            QVERIFY(progress.at(i) > progress.at(i - 1));

        progress.clear();
        QVERIFY(client->downloadFile("/a b/c d.ini", localFolder(), false));
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("c d.ini"))), QByteArray("[x]\nVersion=V_1\n"));
        // The list was cleared before this download, so it stays empty only if passing false keeps
        // the handler from being called.
        QVERIFY(progress.isEmpty());
        QVERIFY(client->downloadFile("/empty.bin", localFolder(), false));
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("empty.bin"))), QByteArray());

        QCOMPARE(client->getFileSize("/FirmwareKB/KBM002HERGB.bin"), qint64(image.size()));
        QElapsedTimer timer;
        timer.start();
        // A missing file gives size 0 rather than a negative value.
        QCOMPARE(client->getFileSize("/FirmwareKB/missing.bin"), qint64(0));
        // The bound is 600 - 50 = 550 ms, the 50 allowing for timer inaccuracy. There is no upper
        // bound, so a slow machine can't fail it.
        QVERIFY(timer.elapsed() >= 3 * 200 - 50); // three attempts with their pauses

        QVERIFY(!client->downloadFile("/FirmwareKB/missing.bin", localFolder(), false));
        QVERIFY(client->lastWasMissing());
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("missing.bin"))));
    }

    void listsWithEitherLineEnd_data()
    {
        QTest::addColumn<bool>("lfOnly");
        QTest::newRow("CRLF") << false;
        QTest::newRow("LF alone") << true;
    }

    void listsWithEitherLineEnd()
    {
        QFETCH(bool, lfOnly);
        FtpTestServer server;
        FtpTestServer::Options options;
        options.lfListing = lfOnly;
        QVERIFY2(server.start(options), qPrintable(server.error()));
        QVERIFY(server.put(QStringLiteral("up/readme"), "r"));
        QVERIFY(server.put(QStringLiteral("up/a.png"), "p"));
        QVERIFY(server.put(QStringLiteral("up/sub/x.txt"), "x"));
        auto client = clientFor(server);
        // "sub" is listed as a name although only a file inside it was put, and that file's own
        // name must not appear. The extra parentheses keep the macro from splitting the list at
        // its commas.
        QCOMPARE(client->listDirectoryNames("/up/"), (QList<QByteArray>{"a.png", "readme", "sub"}));
        // An empty list alone doesn't tell a failed listing from an empty folder; the result of
        // listDirectory() does.
        QVERIFY(client->listDirectoryNames("/nothing/").isEmpty());
        QVERIFY(!client->listDirectory("/nothing/"));
    }

    void refusedLoginFailsWithoutTellingThePassword()
    {
        FtpTestServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        QVERIFY(server.put(QStringLiteral("VersionInfo.ini"), "x"));
        auto good = clientFor(server);
        // The right password has to work first, or the refusal below could have some other cause.
        QVERIFY(good->checkLogin());
        const QByteArray wrong = "wrong-password-7731";
        auto client = clientFor(server, quickOptions(), wrong);
        QVERIFY(!client->checkLogin());
        QVERIFY(!client->downloadFile("/VersionInfo.ini", localFolder(), false));
        // An empty message would pass the next check without proving anything.
        QVERIFY(!client->lastError().isEmpty());
        QVERIFY(!client->lastError().contains(QLatin1String(wrong)));
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("VersionInfo.ini"))));
    }

    void stalledServerEndsTheDownload()
    {
        FtpTestServer server;
        FtpTestServer::Options options;
        // The server stops after 1000 of the 100000 bytes, so the transfer ends only when the
        // client's low-speed time of 2 runs out.
        options.stallAfterBytes = 1000;
        QVERIFY2(server.start(options), qPrintable(server.error()));
        QVERIFY(server.put(QStringLiteral("big.bin"), QByteArray(100000, 'b')));
        auto client = clientFor(server);
        QVERIFY(!client->downloadFile("/big.bin", localFolder(), true));
        // No partly written file is left to be taken for the whole one.
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("big.bin"))));
        // Also catches a partial file left under some other name.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
    }

    void cancelEndsARunningDownload()
    {
        FtpTestServer server;
        FtpTestServer::Options options;
        options.stallAfterBytes = 1000;
        QVERIFY2(server.start(options), qPrintable(server.error()));
        QVERIFY(server.put(QStringLiteral("big.bin"), QByteArray(100000, 'b')));
        ftpTransferOptions patient;
        // Far longer than the 60-second waits below, so the low-speed limit can't end the download
        // in time and be mistaken for the cancel.
        patient.lowSpeedTimeSec = 600;
        auto client = clientFor(server, patient);
        std::atomic<qint64> received{0};
        client->setProgressHandler([&](qint64 bytes) { received = bytes; });
        std::atomic<bool> finished{false};
        // A plain bool is enough: the worker writes it, and this thread reads it only after
        // join().
        bool result = true;
        std::thread worker([&] {
            result = client->downloadFile("/big.bin", localFolder(), true);
            finished = true;
        });
        // Waits for the first bytes, so that cancel() meets a transfer already under way; the
        // stall keeps it from completing meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(received > 0, 60000);
        client->cancel();
        QTRY_VERIFY_WITH_TIMEOUT(finished.load(), 60000);
        worker.join();
        QVERIFY(!result);
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("big.bin"))));
    }

    void fileOverItsLimitIsRefused()
    {
        FtpTestServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        QVERIFY(server.put(QStringLiteral("VersionInfo.ini"), QByteArray(70000, 'v')));
        auto client = clientFor(server);
        QVERIFY(!client->downloadFile("/VersionInfo.ini", localFolder(), false, 65536));
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("VersionInfo.ini"))));
        // The limit is inclusive: 70000 bytes pass a limit of 70000, where 65536 refused them. The
        // same client still works after a refusal.
        QVERIFY(client->downloadFile("/VersionInfo.ini", localFolder(), false, 70000));
    }

    void fullDiskIsAFailedDownloadAndKeepsTheOldFile()
    {
        FtpTestServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        QVERIFY(server.put(QStringLiteral("pkg.tar.gz"), QByteArray(300000, 'p')));
        const QString target = m_dir->filePath(QStringLiteral("pkg.tar.gz"));
        {
            // The inner block closes the file, so "old" is on disk before the download starts.
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        auto client = clientFor(server);
        // The process may write files of at most 100 kB meanwhile: the disk
        // is "full" after that many bytes.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit limited = saved;
        // Only the soft limit drops; with the hard limit unchanged, the process may raise it
        // again. SIGXFSZ is ignored because by default it would end the process, whereas now the
        // write past 100000 bytes just fails.
        limited.rlim_cur = 100000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        // The result is kept and checked only after the limit is restored: a failing QVERIFY
        // returns at once and would leave the limit on for the tests that follow.
        const bool ok = client->downloadFile("/pkg.tar.gz", localFolder(), true);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
        QVERIFY(!ok);
        QVERIFY(client->lastError().contains(QLatin1String("written")));
        // The old content survives only if the new bytes don't go straight into the target.
        QCOMPARE(readFile(target), QByteArray("old"));
    }

    void ftpsIsUsedAndItsCertificateChecked()
    {
        FtpTestServer server;
        FtpTestServer::Options options;
        options.tls = true; // the server takes no login without TLS
        QVERIFY2(server.start(options), qPrintable(server.error()));
        QVERIFY(server.put(QStringLiteral("FirmwareKB/a.bin"), "firmware"));
        ftpTransferOptions trusted = quickOptions();
        // The server's own certificate serves as the CA file, which is what lets this client
        // accept it.
        trusted.caFile = server.certificateFile();
        auto client = clientFor(server, trusted);
        QVERIFY2(client->downloadFile("/FirmwareKB/a.bin", localFolder(), false), qPrintable(client->lastError()));
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("a.bin"))), QByteArray("firmware"));
        QCOMPARE(client->listDirectoryNames("/FirmwareKB/"), QList<QByteArray>{"a.bin"});

        // A certificate nobody vouches for ends the request; it does not
        // fall back to a plain connection.
        QFile::remove(m_dir->filePath(QStringLiteral("a.bin")));
        // Differs from the client above only in having no caFile set, so the certificate check is
        // what makes the download fail.
        auto untrusting = clientFor(server);
        QVERIFY(!untrusting->downloadFile("/FirmwareKB/a.bin", localFolder(), false));
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("a.bin"))));
    }
};

// The class has Q_OBJECT in a .cpp file, so moc's output must be included after it, or its
// meta-object code would be missing at link time.
TAVRIN_TEST_GUILESS_MAIN(TestFtpCurlClient)
#include "tst_ftpcurlclient.moc"
