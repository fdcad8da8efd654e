/*
 * Runs the update server's FTP requests through libcurl: a login check, a file's size, a folder's
 * names and a download to disk. Each operation fills a Request on its own stack and hands it to
 * perform(), which makes a curl handle, blocks until the transfer ends and turns the outcome into
 * m_lastError, m_lastMissing and m_lastTooLarge. Arriving data passes through writeBlock(), which
 * puts it into the in-memory reply or the QSaveFile. Cancelling is polled from libcurl's progress
 * callback, so it also ends a transfer under way.
 */
#include "ui/mainwidget/AppOnlineUpdateAbout/ftpCurlClient.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QThread>

#include <curl/curl.h>

#include <cstdio>
#include <mutex>

namespace {

// A listing or a login reply larger than this is not what an update server
// sends.
constexpr qint64 kMaxListingBytes = 4 * 1024 * 1024;
// getFileSize() gives up after this many failed requests; with the pause after each, that adds up
// to 600 ms to the requests' own time.
constexpr int kSizeAttempts = 3;
constexpr int kSizeAttemptPauseMs = 200;

// The one-line outcome messages go to standard output, not to the log.
void say(const QByteArray &line)
{
    std::fprintf(stdout, "%s\n", line.constData());
    // Flushed line by line, because stdout is usually block buffered when it goes to a pipe or a
    // file.
    std::fflush(stdout);
}

} // namespace

// What one perform() call needs and what it gives back. It may live on the caller's stack because
// perform() returns after libcurl is done with it. The file is borrowed from downloadFile(), not
// owned.
struct ftpCurlClient::Request
{
    // The kind selects the curl options in perform() and decides in writeBlock() whether data goes
    // to memory or to the file.
    enum Kind { Login, Size, List, Download };
    Kind kind = Login;
    QByteArray path;
    ftpCurlClient *client = nullptr;
    // download
    QSaveFile *file = nullptr;
    bool withProgress = false;
    // 0 means no limit.
    qint64 maxBytes = 0;
    // Bytes written to the file so far; the next block is added to this before the check against
    // maxBytes.
    qint64 received = 0;
    bool writeFailed = false;
    bool tooLarge = false;
    // listing
    QByteArray reply;
    // size
    qint64 size = -1;
};

namespace {

// Swallows the server's reply lines. The full byte count must still be returned, since libcurl
// takes any other number as an error and ends the transfer.
size_t discardHeader(char *, size_t size, size_t count, void *)
{
    return size * count;
}

// Ends the request when the client was cancelled.
int onTransferInfo(void *context, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A non-zero result makes libcurl abort the transfer; perform() then reports it as cancelled.
    return static_cast<const ftpCurlClient *>(context)->isCancelled() ? 1 : 0;
}

} // namespace

// libcurl's data callback, static because libcurl is a C library; the Request arrives through
// context. Returning fewer bytes than were offered is how it stops the transfer.
size_t ftpCurlClient::writeBlock(char *data, size_t size, size_t count, void *context)
{
    auto *request = static_cast<Request *>(context);
    const qint64 bytes = qint64(size) * qint64(count);
    if (request->kind != Request::Download) {
        if (request->reply.size() + bytes > kMaxListingBytes)
            return 0;
        request->reply.append(data, int(bytes));
        return size_t(bytes);
    }
    // Checked before writing, so the file does not grow past the limit even when the server
    // announced no size or a wrong one. With maxBytes 1000 and 900 received, a block of 200 would
    // make 1100, so none of it is written.
    if (request->maxBytes > 0 && request->received + bytes > request->maxBytes) {
        request->tooLarge = true;
        return 0; // libcurl ends the transfer with a write error
    }
    const qint64 written = request->file->write(data, bytes);
    if (written != bytes) {
        // A full disk: the transfer fails, it is not a short success.
        request->writeFailed = true;
        // write() gives -1 on an error, which as a size_t would become a huge count, so it is
        // turned into 0.
        return written < 0 ? 0 : size_t(written);
    }
    request->received += bytes;
    if (request->withProgress)
        request->client->addTransferredBytes(bytes);
    return size_t(bytes);
}


// Makes no connection; each request later opens its own with the address, login and options kept
// here.
ftpCurlClient::ftpCurlClient(const QByteArray &user, const QByteArray &password, const QByteArray &baseUrl,
                             const ftpTransferOptions &options)
    : m_baseUrl(baseUrl), m_user(user), m_password(password), m_options(options)
{
    globalInit();
}

ftpCurlClient::~ftpCurlClient() = default;

// Sets libcurl up once per process, before the first handle is made. Clients constructed at the
// same moment on other threads wait in call_once until it is done. A failure is printed and not
// tried again.
void ftpCurlClient::globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const CURLcode result = curl_global_init(CURL_GLOBAL_ALL);
        if (result != CURLE_OK)
            say(QByteArray("curl_global_init() falied") + curl_easy_strerror(result));
        // libcurl stays set up until the process ends: a clean-up could run
        // while another thread still transfers.
    });
}

// Joins the two parts without adding a slash, so one of them has to bring it. Spaces are escaped
// in both: "/a b.bin" becomes "/a%20b.bin".
QByteArray ftpCurlClient::requestUrl(const QByteArray &baseUrl, const QByteArray &path)
{
    QByteArray url = baseUrl + path;
    url.replace(' ', "%20");
    return url;
}

// Drops trailing spaces, then keeps what follows the last slash of either kind: "/fw/app.bin "
// gives "app.bin". Without a slash the index is -1 and the whole text stays. "/fw/" gives an empty
// name, which downloadFile() refuses.
QByteArray ftpCurlClient::fileNameOf(const QByteArray &path)
{
    QByteArray trimmed = path;
    while (!trimmed.isEmpty() && trimmed.endsWith(' '))
        trimmed.chop(1);
    const int slash = qMax(trimmed.lastIndexOf('/'), trimmed.lastIndexOf('\\'));
    return trimmed.mid(slash + 1);
}

// Splits a names-only listing at the line feeds: "a.bin\r\nb.bin\r\n" gives "a.bin" and "b.bin".
// Text after the last line feed is not taken, and a blank line gives an empty name.
QList<QByteArray> ftpCurlClient::parseListing(const QByteArray &reply)
{
    QList<QByteArray> names;
    int start = 0;
    for (int end = reply.indexOf('\n', start); end >= 0; end = reply.indexOf('\n', start)) {
        int length = end - start;
        // The length check keeps a blank line from looking at the character before its own start,
        // which for the first line would be index -1.
        if (length > 0 && reply.at(end - 1) == '\r')
            --length;
        names.append(reply.mid(start, length));
        start = end + 1;
    }
    return names;
}

// Runs one request to its end on the calling thread. The results of the previous request are
// cleared first, so the m_last fields describe this one. Returns true for CURLE_OK alone;
// otherwise m_lastError says why.
bool ftpCurlClient::perform(Request &request)
{
    m_lastError.clear();
    m_lastMissing = false;
    m_lastTooLarge = false;
    if (m_cancelled) {
        m_lastError = QStringLiteral("cancelled");
        return false;
    }
    CURL *curl = curl_easy_init();
    if (!curl) {
        m_lastError = QStringLiteral("libcurl could not make a request");
        return false;
    }
    // libcurl writes its detailed message here while it runs, so the buffer has to outlive the
    // handle. It starts empty so that the end of this method can tell whether there is a message
    // or the general text for the code is needed.
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray url = requestUrl(m_baseUrl, request.path);
    const QByteArray caFile = QFile::encodeName(m_options.caFile);
    request.client = this;

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
#if LIBCURL_VERSION_NUM >= 0x075500
    // Limits the handle to FTP and FTPS, so a base URL with another scheme, such as file, fails
    // instead of being fetched.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, long(CURLPROTO_FTP | CURLPROTO_FTPS));
#endif
    curl_easy_setopt(curl, CURLOPT_USERNAME, m_user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, m_password.constData());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    // Without a file, libcurl keeps the certificate store it was built with.
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    // Keeps libcurl from using signals for its timeouts, which does not work well in a program
    // with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(m_options.connectTimeoutSec));
    // There is no limit on the total time: a large file may take as long as it needs while it
    // keeps above lowSpeedBytes per second. Staying below that for lowSpeedTimeSec ends the
    // transfer.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, long(m_options.lowSpeedBytes));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(m_options.lowSpeedTimeSec));
    // Covers the wait for the server's answer to a command with the same number of seconds.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_options.lowSpeedTimeSec));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Progress reporting is off by default in libcurl; left off, onTransferInfo() would not be
    // called and a cancel would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &onTransferInfo);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeBlock);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &discardHeader);
    switch (request.kind) {
    case Request::Login:
    case Request::List:
        // Asks for bare names instead of a detailed listing, so parseListing() can take each line
        // whole.
        curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, 1L);
        break;
    case Request::Size:
        // Asks about the file without transferring its content.
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        break;
    case Request::Download:
        // Lets libcurl refuse a file whose announced size is over the limit before data arrives;
        // writeBlock() counts the bytes for the other cases.
        if (request.maxBytes > 0)
            curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxBytes));
        break;
    }

    const CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK && request.kind == Request::Size) {
        // Stays -1 when the server answered but gave no size.
        curl_off_t length = -1;
        if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
            request.size = qint64(length);
    }
    curl_easy_cleanup(curl);

    if (result == CURLE_OK)
        return true;
    // A refused folder counts as missing too, since libcurl reports access denied when it cannot
    // change into the path's folder.
    m_lastMissing = result == CURLE_REMOTE_FILE_NOT_FOUND || result == CURLE_REMOTE_ACCESS_DENIED;
    // Refused by the size the server announced, or stopped while arriving.
    m_lastTooLarge = request.tooLarge || result == CURLE_FILESIZE_EXCEEDED;
    // The client's own reasons come first: for these libcurl knows just a write error or an
    // aborted callback, which would say less.
    if (request.tooLarge)
        m_lastError = QStringLiteral("the file is larger than %1 bytes").arg(request.maxBytes);
    else if (request.writeFailed)
        m_lastError = QStringLiteral("the local file could not be written: %1").arg(request.file->errorString());
    else if (m_cancelled)
        m_lastError = QStringLiteral("cancelled");
    else
        m_lastError = QString::fromLocal8Bit(*errorText ? errorText : curl_easy_strerror(result));
    return false;
}

// Called from writeBlock(), so m_progress runs on the transferring thread and holds the transfer
// up while it works. It gets the running total of this download, not the block's size.
void ftpCurlClient::addTransferredBytes(qint64 count)
{
    m_transferredBytes += count;
    if (m_progress)
        m_progress(m_transferredBytes);
}

// Logs in by listing the root folder, so the listing has to succeed as well. The names received
// are dropped.
bool ftpCurlClient::checkLogin()
{
    Request request;
    request.kind = Request::Login;
    request.path = "/";
    return perform(request);
}

// Downloads into a QSaveFile, which writes to a temporary file and takes the target's place at
// commit(). A download that fails or is cancelled therefore leaves an earlier file of that name as
// it was.
bool ftpCurlClient::downloadFile(const QByteArray &remotePath, const QString &localFolder, bool withProgress,
                                 qint64 maxBytes)
{
    const QByteArray name = fileNameOf(remotePath);
    // "." and ".." name folders, not a file to write.
    if (name.isEmpty() || name == "." || name == "..") {
        m_lastError = QStringLiteral("no file name in the remote path");
        return false;
    }
    // The name is appended directly, so localFolder must end with a separator.
    QSaveFile file(localFolder + QFile::decodeName(name));
    if (!file.open(QIODevice::WriteOnly)) {
        m_lastError = file.errorString();
        say("file open failed!");
        return false;
    }
    Request request;
    request.kind = Request::Download;
    request.path = remotePath;
    request.file = &file;
    request.withProgress = withProgress;
    request.maxBytes = maxBytes;
    // Each download reports its progress from zero.
    m_transferredBytes = 0;
    bool ok = perform(request);
    // commit() alone would not notice that the last buffered write failed
    // (a full disk), so the flush is checked first.
    if (ok && (!file.flush() || !file.commit())) {
        m_lastError = QStringLiteral("the local file could not be written: %1").arg(file.errorString());
        ok = false;
    }
    if (!ok) {
        file.cancelWriting();
        say("DownLoad file:" + remotePath + " failed! " + m_lastError.toLocal8Bit());
        return false;
    }
    say("DownLoad file:" + remotePath + " successfully!");
    return true;
}

// Returns the size, -1 if the server answered without one, or 0 when the attempts failed or the
// client was cancelled. Blocks the calling thread through the requests and the pauses.
qint64 ftpCurlClient::getFileSize(const QByteArray &remotePath)
{
    for (int attempt = 0; attempt < kSizeAttempts && !m_cancelled; ++attempt) {
        Request request;
        request.kind = Request::Size;
        request.path = remotePath;
        if (perform(request))
            return request.size;
        QThread::msleep(kSizeAttemptPauseMs);
    }
    return 0;
}

// The old listing is cleared first, so a failure leaves it empty. remoteFolder has to end with a
// slash, because libcurl takes a URL without one as a file.
bool ftpCurlClient::listDirectory(const QByteArray &remoteFolder)
{
    m_listing.clear();
    Request request;
    request.kind = Request::List;
    request.path = remoteFolder;
    if (!perform(request))
        return false;
    m_listing = parseListing(request.reply);
    return true;
}

// An empty result can mean an empty folder or a failure; listDirectory() tells the two apart.
QList<QByteArray> ftpCurlClient::listDirectoryNames(const QByteArray &remoteFolder)
{
    return listDirectory(remoteFolder) ? m_listing : QList<QByteArray>();
}
