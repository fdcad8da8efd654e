#pragma once
// The update server's FTP client on libcurl (loaded by the first request,
// curlLibrary.h): one blocking request at a time
// (login test, size query, listing, download), made on the thread that does
// the work. Nothing is kept open between requests.
//
// Every request has a connection time-out and gives up when the server
// stalls, so a worker that waits for it always ends; another thread may
// cancel the running request. Every request needs TLS (explicit FTPS) and
// checks the server's certificate; a server that offers no TLS is used in
// plain FTP only when the options allow it, and the log then says at each
// connection that it was not protected. The certificates to trust are read
// by the client itself, from a regular file only. The account is given in
// separate fields and never logged. Every download has a size limit and
// starts only when the local file system has room for it; it is written to
// a temporary file that becomes the named file only when the whole transfer
// and every write succeeded. Without libcurl every request fails, and
// lastError() says that libcurl is missing.
//
// Uses Qt Core only.

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

// Limits of a client's requests; the program's defaults.
struct ftpTransferOptions
{
    int connectTimeoutSec = 5;
    // A request whose transfer moves less than lowSpeedBytes a second for
    // lowSpeedTimeSec seconds, or whose command the server leaves
    // unanswered as long, has failed.
    int lowSpeedBytes = 1;
    int lowSpeedTimeSec = 20;
    // Certificates the server's TLS certificate must chain to; empty: the
    // system's. Only a regular file is read; anything else fails every
    // request.
    QString caFile;
    // A server that offers no TLS is used in plain FTP: the password and
    // the files cross the network unprotected.
    bool allowPlainFtp = false;
};

class ftpCurlClient
{
public:
    // user, password and base URL ("ftp://host[:port]", no trailing slash);
    // request paths begin with "/".
    ftpCurlClient(const QByteArray &user, const QByteArray &password, const QByteArray &baseUrl,
                  const ftpTransferOptions &options = ftpTransferOptions());
    ~ftpCurlClient();

    ftpCurlClient(const ftpCurlClient &) = delete;
    ftpCurlClient &operator=(const ftpCurlClient &) = delete;

    // Logs in and lists the folder the login starts in; true when both
    // worked.
    bool checkLogin();
    // Downloads the remote file into localFolder (which ends in "/") under
    // the remote path's file name. With progress, the running byte count
    // goes to the progress handler after every block. A file larger than
    // maxBytes is refused, and nothing is fetched unless the local file
    // system has maxBytes free. A local file of that name that is not a
    // plain file (a symbolic link) is refused, never written through. True
    // when the whole file arrived and was written.
    bool downloadFile(const QByteArray &remotePath, const QString &localFolder, bool withProgress, qint64 maxBytes);
    // The file's size; up to three attempts 200 ms apart; -1 when the server
    // gives no size, 0 when no attempt succeeded.
    qint64 getFileSize(const QByteArray &remotePath);
    // The names in a folder (path ending in "/"); true when the listing
    // worked. The names are left in listing().
    bool listDirectory(const QByteArray &remoteFolder);
    // The names in a folder; empty when the listing failed.
    QList<QByteArray> listDirectoryNames(const QByteArray &remoteFolder);
    QList<QByteArray> listing() const { return m_listing; }

    void setProgressHandler(std::function<void(qint64 bytes)> handler) { m_progress = std::move(handler); }
    // Ends the running request (from any thread) and fails every later one.
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

    // Why the last request failed; empty after a success.
    QString lastError() const { return m_lastError; }
    // The server answered the last request that the file or folder does
    // not exist (or may not be read).
    bool lastWasMissing() const { return m_lastMissing; }
    // The last download was refused for its size (more than maxBytes).
    bool lastWasTooLarge() const { return m_lastTooLarge; }

    // Why the local file system cannot take `bytes` more in `folder`; empty
    // when it can.
    static QString lackOfSpace(const QString &folder, qint64 bytes);
    // Tests: the free space lackOfSpace() sees in every folder; -1 (the
    // default) reads the file system's.
    static void setFreeSpaceForTesting(qint64 bytes);

    // The name lines of a listing reply: each line ends in LF, a CR before
    // it is dropped; text after the last LF is not a line.
    static QList<QByteArray> parseListing(const QByteArray &reply);
    // The file name of a path: trailing blanks removed, the part after the
    // last "/" or "\".
    static QByteArray fileNameOf(const QByteArray &path);
    // The request URL: the base URL and the path, every blank as "%20".
    static QByteArray requestUrl(const QByteArray &baseUrl, const QByteArray &path);

private:
    struct Request;
    bool perform(Request &request);
    // Reads the certificate file once; false (with m_caError) when it cannot.
    bool loadCertificates();
    void addTransferredBytes(qint64 count);
    // libcurl's write callback.
    static size_t writeBlock(char *data, size_t size, size_t count, void *context);
    // libcurl's callback for the control connection's reply lines.
    static size_t readReply(char *data, size_t size, size_t count, void *context);

    qint64 m_transferredBytes = 0;
    const QByteArray m_baseUrl;
    const QByteArray m_user;
    const QByteArray m_password;
    const ftpTransferOptions m_options;
    QList<QByteArray> m_listing;
    std::function<void(qint64)> m_progress;
    std::atomic<bool> m_cancelled{false};
    QString m_lastError;
    bool m_lastMissing = false;
    bool m_lastTooLarge = false;
    bool m_caLoaded = false;
    QByteArray m_caData;
    QString m_caError;
};
