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
#include <QFile>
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

    void loadedByTheFirstRequestThatFindsIt()
    {
        curlLibrary::setFileNameForTesting(QByteArray());
        ftpCurlClient client(FtpTestServer::kUser, FtpTestServer::kPassword, m_server.baseUrl(), plainAllowed());
        QVERIFY2(client.checkLogin(), qPrintable(client.lastError()));
        QVERIFY(curlLibrary::isLoaded());
        QVERIFY(libcurlMapped());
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
