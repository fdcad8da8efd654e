// The update server's FTP client against a real FTP server on 127.0.0.1:
// downloads with progress, sizes, listings with CRLF and LF line ends, a
// refused login, a server that stalls mid-transfer, a file over its limit,
// a disk that fills up, a cancel from another thread, FTPS with its
// certificate checked, TLS required unless plain FTP is allowed (and then
// said in the log), a certificate file that is a FIFO, and a download that
// the disk has no room for.

#include "FirmwareImages.h"
#include "FtpTestServer.h"
#include "MessageCapture.h"
#include "TestSupport.h"

#include "appUpdate/ftpCurlClient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using TavrinTest::FtpTestServer;
using Tls = FtpTestServer::Tls;

namespace {

// connectionProtection() counts the captured log messages by this text: 2 after a download and a
// listing over plain FTP, 0 in every other case.
const char kUnprotected[] = "connection was NOT protected";

// A file that cannot be opened reads as "<missing>", so a comparison with empty content, as for
// empty.bin, fails when the file was never created.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The program's options, with a short stall limit: TLS required.
ftpTransferOptions quickOptions()
{
    ftpTransferOptions options;
    // stalledServerEndsTheDownload() waits for this limit to run out, so a larger value slows that
    // test by as much. The other options keep their defaults, and connectionProtection() sets
    // allowPlainFtp itself for each row.
    options.lowSpeedTimeSec = 2;
    return options;
}

// For what does not depend on the connection's protection: a plain FTP
// server is taken.
ftpTransferOptions plainAllowed()
{
    ftpTransferOptions options = quickOptions();
    options.allowPlainFtp = true;
    return options;
}

// A limit no test file comes near.
constexpr qint64 kLimit = 1 << 20;

} // namespace

// Each test starts its own FtpTestServer, puts files on it, makes a client with clientFor() and
// downloads into m_dir. It then judges the outcome from several sides: the returned bool, the
// local file, lastError(), the captured log and what the server recorded. Tests that must watch or
// interrupt a request run downloadFile() on a worker thread and join it before they read its
// result.
class TestFtpCurlClient : public QObject
{
    Q_OBJECT

private:
    // The server's address is read here, so each test starts the server before it makes a client.
    // Without explicit options the client demands TLS, which is why tests that do not care about
    // protection pass plainAllowed().
    std::unique_ptr<ftpCurlClient> clientFor(const FtpTestServer &server,
                                             const ftpTransferOptions &options = quickOptions(),
                                             const QByteArray &password = FtpTestServer::kPassword)
    {
        return std::make_unique<ftpCurlClient>(FtpTestServer::kUser, password, server.baseUrl(), options);
    }

    // A fresh local folder for every test function.
    std::unique_ptr<QTemporaryDir> m_dir;
    // downloadFile() gets a folder with its final slash and names the local file after the last
    // part of the remote path: "/a b/c d.ini" arrives as "c d.ini" in this folder.
    QString localFolder() const { return m_dir->path() + QLatin1Char('/'); }

private slots:
    // Qt Test runs init() before every data row too. Assigning the new folder deletes the previous
    // one with its content, so a VersionInfo.ini fetched in one row cannot upset the next row's
    // check that no such file exists.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void listingLines_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QList<QByteArray>>("names");
        QTest::newRow("CRLF") << QByteArray("a.png\r\nsub\r\n") << QList<QByteArray>{"a.png", "sub"};
        QTest::newRow("LF alone") << QByteArray("a.png\nsub\n") << QList<QByteArray>{"a.png", "sub"};
        // A name counts only once its line end has arrived: "sub" without one could be the
        // beginning of a longer name, so only "a.png" is expected.
        QTest::newRow("no final line end") << QByteArray("a.png\r\nsub") << QList<QByteArray>{"a.png"};
        QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
        // Guards against cutting two characters off each line whatever its end: "a\n" would then
        // lose its only letter along with the LF.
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
        // Blanks become %20, while the slashes stay as they are, since they separate the parts of
        // the path.
        QCOMPARE(ftpCurlClient::requestUrl("ftp://h", "/a b/c d.bin"), QByteArray("ftp://h/a%20b/c%20d.bin"));
        // Blanks at the end are dropped, the one inside the name stays.
        QCOMPARE(ftpCurlClient::fileNameOf("/a b/c d.bin  "), QByteArray("c d.bin"));
        // A backslash separates folders as a slash does, so it cannot end up inside a local file
        // name.
        QCOMPARE(ftpCurlClient::fileNameOf("dir\\x.ini"), QByteArray("x.ini"));
        // Nothing but blanks gives an empty name, which a caller has to expect.
        QCOMPARE(ftpCurlClient::fileNameOf("   "), QByteArray());
    }

    void downloadsWithProgressAndSize()
    {
        FtpTestServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        const QByteArray image = TavrinTest::firmwareImage("KBM002HERGB,T,0,SIMBOARD1,KBM002HERGB,V1.01");
        QVERIFY(server.put(QStringLiteral("FirmwareKB/KBM002HERGB.bin"), image));
        // Blanks in both the folder and the file name take the encoding tested in pathsAndNames()
        // through a real transfer.
        QVERIFY(server.put(QStringLiteral("a b/c d.ini"), "[x]\nVersion=V_1\n"));
        QVERIFY(server.put(QStringLiteral("empty.bin"), QByteArray()));

        auto client = clientFor(server, plainAllowed());
        QList<qint64> progress;
        // The handler gets the total received so far, not the size of the last piece, which is why
        // the checks below want growing values that end at the image's size. It fires only for
        // downloads whose third argument is true.
        client->setProgressHandler([&](qint64 bytes) { progress.append(bytes); });
        QVERIFY2(client->downloadFile("/FirmwareKB/KBM002HERGB.bin", localFolder(), true, kLimit),
                 qPrintable(client->lastError()));
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("KBM002HERGB.bin"))), image);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last(), qint64(image.size()));
        for (int i = 1; i < progress.size(); ++i)
            QVERIFY(progress.at(i) > progress.at(i - 1));

        // The handler stays set for the next two downloads; with the third argument false the list
        // must remain empty.
        progress.clear();
        QVERIFY(client->downloadFile("/a b/c d.ini", localFolder(), false, kLimit));
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("c d.ini"))), QByteArray("[x]\nVersion=V_1\n"));
        QVERIFY(progress.isEmpty());
        QVERIFY(client->downloadFile("/empty.bin", localFolder(), false, kLimit));
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("empty.bin"))), QByteArray());

        // The size is asked of the server, without fetching the file again. When none can be had
        // the answer is 0, as the missing file below shows, not a negative number.
        QCOMPARE(client->getFileSize("/FirmwareKB/KBM002HERGB.bin"), qint64(image.size()));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(client->getFileSize("/FirmwareKB/missing.bin"), qint64(0));
        // Only a lower bound is checked, 3 * 200 - 50 = 550 ms, so a slow machine cannot fail it.
        // The 50 ms allow for timers that fire a little early.
        QVERIFY(timer.elapsed() >= 3 * 200 - 50); // three attempts with their pauses

        QVERIFY(!client->downloadFile("/FirmwareKB/missing.bin", localFolder(), false, kLimit));
        // Tells a file the server does not have from other failures, which the false from
        // downloadFile() alone cannot do.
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
        // Puts a folder into the listing: "sub" is expected by its bare name, and x.txt inside it
        // must not appear, as a listing covers one level.
        QVERIFY(server.put(QStringLiteral("up/sub/x.txt"), "x"));
        auto client = clientFor(server, plainAllowed());
        QCOMPARE(client->listDirectoryNames("/up/"), (QList<QByteArray>{"a.png", "readme", "sub"}));
        // An empty list alone does not say whether a folder is empty or absent, so the bool of
        // listDirectory() is checked as well.
        QVERIFY(client->listDirectoryNames("/nothing/").isEmpty());
        QVERIFY(!client->listDirectory("/nothing/"));
    }

    void refusedLoginFailsWithoutTellingThePassword()
    {
        FtpTestServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        QVERIFY(server.put(QStringLiteral("VersionInfo.ini"), "x"));
        // Shows first that the server accepts the right password, so the refusals below come from
        // the wrong one and not from a server that takes nobody.
        auto good = clientFor(server, plainAllowed());
        QVERIFY(good->checkLogin());
        const QByteArray wrong = "wrong-password-7731";
        auto client = clientFor(server, plainAllowed(), wrong);
        QVERIFY(!client->checkLogin());
        QVERIFY(!client->downloadFile("/VersionInfo.ini", localFolder(), false, kLimit));
        // Checked before the search for the password, which an empty message would pass without
        // proving anything.
        QVERIFY(!client->lastError().isEmpty());
        QVERIFY(!client->lastError().contains(QLatin1String(wrong)));
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("VersionInfo.ini"))));
    }

    void stalledServerEndsTheDownload()
    {
        FtpTestServer server;
        FtpTestServer::Options options;
        // The server stops after 1000 of the 100000 bytes, so the client already holds part of the
        // file when the two-second stall limit ends the transfer.
        options.stallAfterBytes = 1000;
        QVERIFY2(server.start(options), qPrintable(server.error()));
        QVERIFY(server.put(QStringLiteral("big.bin"), QByteArray(100000, 'b')));
        auto client = clientFor(server, plainAllowed());
        QVERIFY(!client->downloadFile("/big.bin", localFolder(), true, kLimit));
        // No partly written file is left to be taken for the whole one.
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("big.bin"))));
        // Looks at the whole folder, so a partial file left under some temporary name is noticed
        // too.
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
        // Ten minutes, far beyond the 30 seconds waited below, so that it is cancel() and not the
        // stall limit that ends the download in time.
        patient.lowSpeedTimeSec = 600;
        patient.allowPlainFtp = true;
        auto client = clientFor(server, patient);
        // Written by the handler during the worker's download and polled by the test's thread,
        // hence atomic, as is `finished`.
        std::atomic<qint64> received{0};
        client->setProgressHandler([&](qint64 bytes) { received = bytes; });
        std::atomic<bool> finished{false};
        // Needs no atomic: it is read only after join(), which orders the worker's write before
        // that read. Starting at true, it also shows that downloadFile() really returned false.
        bool result = true;
        std::thread worker([&] {
            result = client->downloadFile("/big.bin", localFolder(), true, kLimit);
            finished = true;
        });
        // Waits for the first bytes, so the cancel meets a transfer under way and not one that has
        // yet to start.
        QTRY_VERIFY_WITH_TIMEOUT(received > 0, TavrinTest::scaledMs(30000));
        client->cancel();
        QTRY_VERIFY_WITH_TIMEOUT(finished.load(), TavrinTest::scaledMs(30000));
        worker.join();
        QVERIFY(!result);
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("big.bin"))));
    }

    // The outcome of a download goes to the daily log, not to the terminal
    // the program was started from.
    void outcomesGoToTheLog()
    {
        FtpTestServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        QVERIFY(server.put(QStringLiteral("a.ini"), "[x]\n"));
        auto client = clientFor(server, plainAllowed());

        QTemporaryFile out;
        QVERIFY(out.open());
        // Text still buffered from earlier output must leave before the switch, or it would land
        // in the temporary file and count as the client's.
        std::fflush(stdout);
        const int savedStdout = ::dup(STDOUT_FILENO);
        QVERIFY(savedStdout >= 0);
        QVERIFY(::dup2(out.handle(), STDOUT_FILENO) >= 0);
        TavrinTest::MessageCapture log;
        // Both results are kept and checked only once stdout is back, as a failing check would
        // otherwise write its message into the temporary file.
        const bool good = client->downloadFile("/a.ini", localFolder(), false, kLimit);
        const bool missing = client->downloadFile("/missing.ini", localFolder(), false, kLimit);
        // Pushes out buffered text while stdout still points to the temporary file; later it would
        // go to the terminal unnoticed.
        std::fflush(stdout);
        ::dup2(savedStdout, STDOUT_FILENO);
        ::close(savedStdout);

        QVERIFY(good);
        QVERIFY(!missing);
        QCOMPARE(log.count(QStringLiteral("DownLoad file:/a.ini successfully!")), 1);
        QCOMPARE(log.count(QStringLiteral("DownLoad file:/missing.ini failed!")), 1);
        QCOMPARE(out.readAll(), QByteArray());
    }

    void fileOverItsLimitIsRefused()
    {
        FtpTestServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        QVERIFY(server.put(QStringLiteral("VersionInfo.ini"), QByteArray(70000, 'v')));
        auto client = clientFor(server, plainAllowed());
        // 70000 bytes against a limit of 65536: refused. The same file with a limit of exactly
        // 70000 is taken below, so the limit itself is still allowed.
        QVERIFY(!client->downloadFile("/VersionInfo.ini", localFolder(), false, 65536));
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("VersionInfo.ini"))));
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
        auto client = clientFor(server, plainAllowed());
        // The process may write files of at most 100 kB meanwhile: the disk
        // is "full" after that many bytes.
        std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write beyond the limit fails with an error the client can
        // handle; by default the signal would end the test process.
        rlimit saved {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit limited = saved;
        // Only the soft limit is lowered. The hard one stays, as a process without privileges
        // could not raise it again afterwards.
        limited.rlim_cur = 100000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        // The result is kept until the limit is restored: a check that failed here would leave the
        // function early, with the limit still in force for all later tests.
        const bool ok = client->downloadFile("/pkg.tar.gz", localFolder(), true, kLimit);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
        QVERIFY(!ok);
        QVERIFY(client->lastError().contains(QLatin1String("written")));
        // The download broke off after the old file was already there, so its content shows that
        // new data does not go straight into the target.
        QCOMPARE(readFile(target), QByteArray("old"));
    }

    void ftpsIsUsedAndItsCertificateChecked()
    {
        FtpTestServer server;
        FtpTestServer::Options options;
        options.tls = FtpTestServer::Tls::Required; // the server takes no login without TLS
        QVERIFY2(server.start(options), qPrintable(server.error()));
        QVERIFY(server.put(QStringLiteral("FirmwareKB/a.bin"), "firmware"));
        ftpTransferOptions trusted = quickOptions();
        // The server's own certificate serves as the authority, so the check succeeds without
        // anything installed on the system.
        trusted.caFile = server.certificateFile();
        auto client = clientFor(server, trusted);
        QVERIFY2(client->downloadFile("/FirmwareKB/a.bin", localFolder(), false, kLimit),
                 qPrintable(client->lastError()));
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("a.bin"))), QByteArray("firmware"));
        QCOMPARE(client->listDirectoryNames("/FirmwareKB/"), QList<QByteArray>{"a.bin"});

        // A certificate nobody vouches for ends the request; it does not
        // fall back to a plain connection.
        QFile::remove(m_dir->filePath(QStringLiteral("a.bin")));
        auto untrusting = clientFor(server);
        QVERIFY(!untrusting->downloadFile("/FirmwareKB/a.bin", localFolder(), false, kLimit));
        // The copy from the first download was removed above, so a file found here could only come
        // from this refused request.
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("a.bin"))));
    }

    // TLS is required unless the settings allow plain FTP: a server that
    // offers none is refused before the password is sent. Where plain FTP
    // is allowed and taken, the log says so at every connection.
    void connectionProtection_data()
    {
        // The mode travels as an int, since a column's type must be known to Qt's meta-type
        // system; connectionProtection() casts it back.
        QTest::addColumn<int>("tls");
        QTest::addColumn<bool>("plainAllowed");
        QTest::addColumn<bool>("works");
        QTest::addColumn<bool>("warned");
        QTest::newRow("plain-only server") << int(Tls::None) << false << false << false;
        QTest::newRow("TLS offered") << int(Tls::Offered) << false << true << false;
        QTest::newRow("TLS required") << int(Tls::Required) << false << true << false;
        QTest::newRow("plain allowed, plain-only server") << int(Tls::None) << true << true << true;
        // Allowing plain FTP does not prefer it: where the server offers TLS it is used, so
        // nothing is logged.
        QTest::newRow("plain allowed, TLS offered") << int(Tls::Offered) << true << true << false;
    }

    void connectionProtection()
    {
        QFETCH(int, tls);
        // This local hides the helper function plainAllowed(), so the options are built from
        // quickOptions() and the flag is set by hand.
        QFETCH(bool, plainAllowed);
        QFETCH(bool, works);
        QFETCH(bool, warned);
        FtpTestServer server;
        FtpTestServer::Options serverOptions;
        serverOptions.tls = Tls(tls);
        QVERIFY2(server.start(serverOptions), qPrintable(server.error()));
        QVERIFY(server.put(QStringLiteral("VersionInfo.ini"), "[x]\nVersion=V_2\n"));
        ftpTransferOptions options = quickOptions();
        options.allowPlainFtp = plainAllowed;
        // Given in every row, so that no row fails merely because the certificate is unknown.
        options.caFile = server.certificateFile();
        auto client = clientFor(server, options);
        TavrinTest::MessageCapture logged;

        QCOMPARE(client->downloadFile("/VersionInfo.ini", localFolder(), false, kLimit), works);
        if (works) {
            QCOMPARE(readFile(m_dir->filePath(QStringLiteral("VersionInfo.ini"))), QByteArray("[x]\nVersion=V_2\n"));
            QVERIFY(client->listDirectory("/"));
            // The download and the listing each connect and each warn, which makes 2; a warning
            // given once per client would make 1.
            QCOMPARE(logged.count(QLatin1String(kUnprotected)), warned ? 2 : 0); // each connection
        } else {
            QVERIFY2(client->lastError().contains(QLatin1String("offers no TLS")), qPrintable(client->lastError()));
            QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("VersionInfo.ini"))));
            // The login check must obey the same rule as a download, since it would send the
            // password too.
            QVERIFY(!client->checkLogin());
            QCOMPARE(logged.count(QLatin1String(kUnprotected)), 0);
            // Refused before the login: the password never crossed.
            QVERIFY2(!server.log().contains("logged in"), server.log().constData());
        }
    }

    // The certificate file a setting names is read only when it is a
    // regular file: a FIFO in its place would block the request's thread
    // in open() for good. The request fails at once and says why.
    void certificateFileMustBeARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "fifo"
                              << "FIFO";
        QTest::newRow("folder") << "folder"
                                << "folder";
        // Nothing is created at the path for this row; the text is the system's own message for a
        // file that does not exist.
        QTest::newRow("missing") << "missing"
                                 << "No such file";
    }

    void certificateFileMustBeARegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        FtpTestServer server;
        FtpTestServer::Options serverOptions;
        // A server that insists on TLS makes the certificate file matter to the request.
        serverOptions.tls = Tls::Required;
        QVERIFY2(server.start(serverOptions), qPrintable(server.error()));
        QVERIFY(server.put(QStringLiteral("VersionInfo.ini"), "v"));
        const QString path = m_dir->filePath(QStringLiteral("certificates"));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        ftpTransferOptions options = quickOptions();
        options.caFile = path;
        auto client = clientFor(server, options);

        // The folder is there before the request starts: its free space is
        // read before the certificate file.
        QVERIFY(QDir().mkpath(localFolder() + QStringLiteral("out")));
        std::atomic<bool> finished{false};
        bool result = true;
        // Runs apart from the test's thread, so that an open() blocked on the FIFO shows up as a
        // timeout and does not hang the whole test.
        std::thread worker([&] {
            result = client->downloadFile("/VersionInfo.ini", localFolder() + QStringLiteral("out/"), false, kLimit);
            finished = true;
        });
        // Runs however the function is left, also when a check below fails. Declared after
        // `worker`, it is destroyed first and so joins the thread in time; destroying a
        // std::thread that is still joinable would terminate the process.
        auto release = qScopeGuard([&] {
            // A thread stuck opening the FIFO is let go by a writer (as often
            // as it opens it).
            if (kind == QLatin1String("fifo")
                && !QTest::qWaitFor(
                    [&] {
                        // Opening a FIFO for writing with O_NONBLOCK fails at once when no reader
                        // is there, so this never blocks. When the request is waiting in open(),
                        // the call succeeds and lets it go on.
                        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                        if (fd >= 0)
                            ::close(fd);
                        return finished.load();
                    },
                    TavrinTest::scaledMs(60000)))
                qWarning("the request stuck on the FIFO did not end");
            worker.join();
        });
        QTRY_VERIFY_WITH_TIMEOUT(finished.load(), TavrinTest::scaledMs(30000));
        QVERIFY(!result);
        // The message must name both the file and the cause, so that a user can tell which setting
        // to correct.
        QVERIFY2(client->lastError().contains(path) && client->lastError().contains(reason),
                 qPrintable(client->lastError()));
        QVERIFY(!server.log().contains("logged in"));
    }

    // Nothing is fetched unless the file system has room for the whole
    // file at its limit, and no download is without a limit.
    void downloadNeedsRoomForItsLimit()
    {
        FtpTestServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        QVERIFY(server.put(QStringLiteral("a.bin"), "a"));
        auto client = clientFor(server, plainAllowed());
        // The file is a single byte, yet the request is refused: it is the limit, here 2^60 bytes,
        // that is compared with the free space. The cast comes before the shift, which would
        // overflow an int.
        QVERIFY(!client->downloadFile("/a.bin", localFolder(), false, qint64(1) << 60));
        QVERIFY2(client->lastError().contains(QLatin1String("free")), qPrintable(client->lastError()));
        // A limit of 0 is refused and does not mean "unlimited".
        QVERIFY(!client->downloadFile("/a.bin", localFolder(), false, 0));
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("a.bin"))));
        // RETR is the FTP command that fetches a file. This has to be checked before the last
        // download, which does send one.
        QVERIFY2(!server.log().contains("RETR"), server.log().constData());
        // With an ordinary limit the same file arrives, so the refusals above were due to their
        // limits alone.
        QVERIFY(client->downloadFile("/a.bin", localFolder(), false, kLimit));
    }

    // A server whose file never ends: the download stops at its limit, and
    // nothing of it stays.
    void endlessFileStopsAtItsLimit()
    {
        FtpTestServer server;
        FtpTestServer::Options serverOptions;
        serverOptions.endlessFiles << QStringLiteral("endless.bin");
        QVERIFY2(server.start(serverOptions), qPrintable(server.error()));
        // Only five bytes are stored, far below the limit; it is the endlessFiles entry that keeps
        // the server sending.
        QVERIFY(server.put(QStringLiteral("endless.bin"), "small"));
        auto client = clientFor(server, plainAllowed());
        qint64 received = 0;
        client->setProgressHandler([&](qint64 bytes) { received = bytes; });
        QVERIFY(!client->downloadFile("/endless.bin", localFolder(), true, 300000));
        // Separates this ending from a stall or a lost connection, which would return false as
        // well.
        QVERIFY(client->lastWasTooLarge());
        // Not even the reported progress may pass the limit, so the piece that would cross it is
        // never counted as received.
        QVERIFY(received <= 300000);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestFtpCurlClient)
#include "tst_ftpcurlclient.moc"
