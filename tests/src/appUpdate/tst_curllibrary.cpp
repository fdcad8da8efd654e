// libcurl is loaded by the update server's first request, not when the
// program (here: the test, which links the same code) starts: a client made
// without a request leaves it out of the process; when the library is
// missing every request fails with an error that says so, in the log too,
// and nothing is written; once it can be loaded, the same requests work
// against a real FTP server on 127.0.0.1.
//
// The functions run in this order: the library loads once per process.

#include "FtpTestServer.h"
#include "MessageCapture.h"
#include "TestSupport.h"

#include "appUpdate/curlLibrary.h"
#include "appUpdate/ftpCurlClient.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using TavrinTest::FtpTestServer;

namespace {

bool libcurlMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libcurl");
}

ftpTransferOptions plainAllowed()
{
    ftpTransferOptions options;
    options.lowSpeedTimeSec = 2;
    options.allowPlainFtp = true;
    return options;
}

constexpr qint64 kLimit = 1 << 20;

// Set in a run of this test started with a damaged libcurl first in its
// library path: that folder.
constexpr char kDamagedFolderVariable[] = "TAVRIN_TEST_DAMAGED_LIBCURL_DIR";

// The system's libcurl, as the package installs it; empty when none is.
QString systemLibcurl()
{
    for (const char *folder : {"/usr/lib/x86_64-linux-gnu", "/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu",
                               "/usr/lib64", "/usr/lib"}) {
        const QString path = QString::fromLatin1(folder) + QStringLiteral("/libcurl.so.4");
        if (QFileInfo(path).isFile())
            return QFileInfo(path).canonicalFilePath();
    }
    return QString();
}

// A copy of the system's libcurl cut to `bytes` (negative: its whole size
// less that many), or text that is not a library.
bool writeDamagedCopy(const QString &to, qint64 bytes, const QByteArray &text = QByteArray())
{
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (!text.isNull())
        return out.write(text) == text.size();
    QFile in(systemLibcurl());
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray whole = in.readAll();
    const QByteArray cut = whole.left(bytes >= 0 ? bytes : whole.size() + bytes);
    return out.write(cut) == cut.size();
}

} // namespace

class TestCurlLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.error()));
        QVERIFY(m_server.put(QStringLiteral("VersionInfo.ini"), "[AppVersion]\nVersion=V_2\n"));
        QVERIFY(m_dir.isValid());
    }

    void notLoadedBeforeTheFirstRequest()
    {
        ftpCurlClient client(FtpTestServer::kUser, FtpTestServer::kPassword, m_server.baseUrl(), plainAllowed());
        QVERIFY(!curlLibrary::isLoaded());
        QVERIFY2(!libcurlMapped(), "libcurl is in the process before any request");
    }

    void missingLibraryFailsEveryRequestClearly()
    {
        curlLibrary::setFileNameForTesting("libcurl-not-installed.so.4");
        ftpCurlClient client(FtpTestServer::kUser, FtpTestServer::kPassword, m_server.baseUrl(), plainAllowed());
        TavrinTest::MessageCapture log;

        QVERIFY(!client.checkLogin());
        QVERIFY2(client.lastError().contains(QLatin1String("libcurl (libcurl-not-installed.so.4) could not be loaded")),
                 qPrintable(client.lastError()));
        QVERIFY(client.lastError().contains(QLatin1String("until libcurl is installed")));
        QVERIFY(log.count(QStringLiteral("Update server: libcurl (libcurl-not-installed.so.4) could not be loaded"))
                >= 1);

        QVERIFY(!client.downloadFile("/VersionInfo.ini", localFolder(), false, kLimit));
        QVERIFY(client.lastError().contains(QLatin1String("could not be loaded")));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("VersionInfo.ini"))));
        QCOMPARE(client.getFileSize("/VersionInfo.ini"), qint64(0));
        QVERIFY(!client.listDirectory("/"));
        QVERIFY(!curlLibrary::isLoaded());
    }

    // A damaged libcurl (a copy cut short, an empty file, text) is never
    // mapped: the loader would fault on the pages a cut copy lacks. Every
    // request fails with an error that says so, and the program goes on.
    void damagedLibraryIsNotLoaded_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("cut to half") << qint64(-1) << QByteArray();
        QTest::newRow("cut after its headers") << qint64(4096) << QByteArray();
        QTest::newRow("its last page missing") << qint64(-4096) << QByteArray();
        QTest::newRow("empty") << qint64(0) << QByteArray("");
        QTest::newRow("text") << qint64(0) << QByteArray("INPUT(libcurl.so.4)\n");
    }
    void damagedLibraryIsNotLoaded()
    {
        QFETCH(qint64, bytes);
        QFETCH(QByteArray, text);
        if (systemLibcurl().isEmpty())
            QSKIP("no libcurl.so.4 installed to copy");
        if (bytes == -1)
            bytes = QFileInfo(systemLibcurl()).size() / 2;
        const QString copy = m_dir.filePath(QStringLiteral("libcurl-damaged.so.4"));
        QVERIFY(writeDamagedCopy(copy, bytes, text));
        curlLibrary::setFileNameForTesting(QFile::encodeName(copy));
        ftpCurlClient client(FtpTestServer::kUser, FtpTestServer::kPassword, m_server.baseUrl(), plainAllowed());
        TavrinTest::MessageCapture log;
        QVERIFY(!client.checkLogin());
        QVERIFY2(client.lastError().contains(QLatin1String("could not be loaded")), qPrintable(client.lastError()));
        QVERIFY2(client.lastError().contains(copy), qPrintable(client.lastError()));
        QVERIFY(log.count(QStringLiteral("is not loaded")) >= 1);
        QVERIFY(!curlLibrary::isLoaded());
        QVERIFY(!libcurlMapped());
    }

    // A damaged copy first in the loader's own path: the loader reads
    // LD_LIBRARY_PATH when the process starts, so a process started with it
    // (this test, run again for the function below) would map the copy if
    // it asked the loader for libcurl.so.4 by name. It passes over the copy
    // and loads the system's.
    void damagedCopyFirstInTheLoaderPath()
    {
        if (!qEnvironmentVariableIsEmpty(kDamagedFolderVariable))
            QSKIP("the run started by this function");
        if (systemLibcurl().isEmpty())
            QSKIP("no libcurl.so.4 installed to copy");
        const QString folder = m_dir.filePath(QStringLiteral("loader-path"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeDamagedCopy(folder + QStringLiteral("/libcurl.so.4"), 8192));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString inherited = environment.value(QStringLiteral("LD_LIBRARY_PATH"));
        // An empty entry (the working folder) as well.
        const QString path = QStringLiteral("::") + folder;
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"),
                           inherited.isEmpty() ? path : path + QLatin1Char(':') + inherited);
        environment.insert(QString::fromLatin1(kDamagedFolderVariable), folder);
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("loadedByTheFirstRequestThatFindsIt")});
        QVERIFY2(run.waitForStarted(), qPrintable(run.errorString()));
        QVERIFY2(run.waitForFinished(TavrinTest::scaledMs(120000)), "the run did not end");
        const QByteArray output = run.readAll();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.right(6000).constData());
        QVERIFY2(output.contains("PASS   : TestCurlLibrary::loadedByTheFirstRequestThatFindsIt()"),
                 output.right(6000).constData());
    }

    void loadedByTheFirstRequestThatFindsIt()
    {
        // A damaged copy first in the library path (and an empty entry,
        // the working folder) is passed over for the system's. Started by
        // the function above, the process had it in its path from the
        // start; else it is put there now.
        QString damagedFolder = qEnvironmentVariable(kDamagedFolderVariable);
        if (damagedFolder.isEmpty() && !systemLibcurl().isEmpty()) {
            damagedFolder = m_dir.filePath(QStringLiteral("path"));
            QVERIFY(QDir().mkpath(damagedFolder));
            QVERIFY(writeDamagedCopy(damagedFolder + QStringLiteral("/libcurl.so.4"), 8192));
            qputenv("LD_LIBRARY_PATH", "::" + QFile::encodeName(damagedFolder));
        }
        TavrinTest::MessageCapture log;
        curlLibrary::setFileNameForTesting(QByteArray());
        ftpCurlClient client(FtpTestServer::kUser, FtpTestServer::kPassword, m_server.baseUrl(), plainAllowed());
        QVERIFY2(client.checkLogin(), qPrintable(client.lastError()));
        QVERIFY(curlLibrary::isLoaded());
        QVERIFY(libcurlMapped());
        if (!damagedFolder.isEmpty())
            QVERIFY(log.count(damagedFolder + QStringLiteral("/libcurl.so.4 is not loaded")) == 1);
        QVERIFY2(client.downloadFile("/VersionInfo.ini", localFolder(), false, kLimit), qPrintable(client.lastError()));
        QFile file(m_dir.filePath(QStringLiteral("VersionInfo.ini")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[AppVersion]\nVersion=V_2\n"));
    }

private:
    QString localFolder() const { return m_dir.path() + QLatin1Char('/'); }

    FtpTestServer m_server;
    QTemporaryDir m_dir;
};

TAVRIN_TEST_GUILESS_MAIN(TestCurlLibrary)
#include "tst_curllibrary.moc"
