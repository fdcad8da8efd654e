/*
 * Runs blocking FTP requests through libcurl and reports how each ended. A public call checks its
 * input, fills a Request and hands it to perform(), which sets up a new libcurl handle, runs it
 * and turns the result into the m_last fields. During the transfer libcurl calls back on the same
 * thread: readReply watches the server's replies, writeBlock stores the data or stops the
 * transfer, and onTransferInfo polls for cancellation. The cancel flag is atomic so that another
 * thread may set it; the other members have no lock and belong to the requesting thread.
 */
#include "appUpdate/ftpCurlClient.h"
#include "appUpdate/curlLibrary.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QThread>

#include <curl/curl.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// A listing or a login reply larger than this is not what an update server
// sends.
constexpr qint64 kMaxListingBytes = 4 * 1024 * 1024;
// getFileSize() pauses after each failed attempt, so three failures add 600 ms to the time the
// requests themselves take.
constexpr int kSizeAttempts = 3;
constexpr int kSizeAttemptPauseMs = 200;
// A certificate bundle larger than this is not one (the system's holds some
// 200 kB).
constexpr qint64 kMaxCertificateBytes = 4 * 1024 * 1024;

// The one-line outcome messages go to the daily log; a desktop program's
// standard output is the terminal it happened to be started from.
void say(const QByteArray &line)
{
    qDebug().noquote() << QString::fromLocal8Bit(line);
}

} // namespace

// One request's input and what the callbacks gather for it. It lives on the caller's stack while
// perform() blocks, which keeps the pointers given to libcurl valid. The file is borrowed from
// downloadFile().
struct ftpCurlClient::Request
{
    enum Kind { Login, Size, List, Download };
    Kind kind = Login;
    QByteArray path;
    ftpCurlClient *client = nullptr;
    // download
    QSaveFile *file = nullptr;
    bool withProgress = false;
    // With 0 here writeBlock() would not limit the download; downloadFile() refuses such a value
    // before it makes a request.
    qint64 maxBytes = 0;
    qint64 received = 0;
    // This flag and the next keep the reason writeBlock() stopped, because libcurl itself reports
    // a plain write error for both.
    bool writeFailed = false;
    bool tooLarge = false;
    // control connection
    bool answered = false; // the server said anything at all
    bool tlsAccepted = false; // it took AUTH TLS
    // listing
    QByteArray reply;
    // size
    qint64 size = -1;
};

namespace {

// What a file descriptor is, for a refusal.
const char *kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISDIR(mode))
        return "a folder";
    return "not a regular file";
}

// Ends the request when the client was cancelled.
int onTransferInfo(void *context, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A nonzero return makes libcurl abort the transfer. The context is the client itself, as
    // perform() sets it, not the Request that the other two callbacks get.
    return static_cast<const ftpCurlClient *>(context)->isCancelled() ? 1 : 0;
}

} // namespace

// The data is not null-terminated, hence the length check before the comparison. Returning
// anything but the full byte count would make libcurl fail the request.
size_t ftpCurlClient::readReply(char *data, size_t size, size_t count, void *context)
{
    auto *request = static_cast<Request *>(context);
    const size_t bytes = size * count;
    request->answered = true;
    // 234: the server takes AUTH TLS, and the handshake follows.
    if (bytes >= 4 && std::memcmp(data, "234 ", 4) == 0)
        request->tlsAccepted = true;
    return bytes;
}

// Listings and login replies are collected in memory, downloads go to the file. libcurl takes any
// return value other than the block's size as a failure and ends the transfer.
size_t ftpCurlClient::writeBlock(char *data, size_t size, size_t count, void *context)
{
    auto *request = static_cast<Request *>(context);
    const qint64 bytes = qint64(size) * qint64(count);
    if (request->kind != Request::Download) {
        // Tested before the append, so a reply of exactly 4194304 bytes still fits and one byte
        // more ends the request.
        if (request->reply.size() + bytes > kMaxListingBytes)
            return 0;
        request->reply.append(data, int(bytes));
        return size_t(bytes);
    }
    // With maxBytes 100 and 90 received, a block of 10 is written and a block of 11 is refused
    // whole. This count also covers a server that announced no size or a wrong one.
    if (request->maxBytes > 0 && request->received + bytes > request->maxBytes) {
        request->tooLarge = true;
        return 0; // libcurl ends the transfer with a write error
    }
    const qint64 written = request->file->write(data, bytes);
    if (written != bytes) {
        // A full disk: the transfer fails, it is not a short success.
        request->writeFailed = true;
        // A negative result cast to size_t would be a huge number, so it becomes 0; a short count
        // already differs from the block's size and fails the transfer.
        return written < 0 ? 0 : size_t(written);
    }
    request->received += bytes;
    if (request->withProgress)
        request->client->addTransferredBytes(bytes);
    return size_t(bytes);
}


ftpCurlClient::ftpCurlClient(const QByteArray &user, const QByteArray &password, const QByteArray &baseUrl,
                             const ftpTransferOptions &options)
    : m_baseUrl(baseUrl), m_user(user), m_password(password), m_options(options)
{
}

ftpCurlClient::~ftpCurlClient() = default;

QByteArray ftpCurlClient::requestUrl(const QByteArray &baseUrl, const QByteArray &path)
{
    QByteArray url = baseUrl + path;
    url.replace(' ', "%20");
    return url;
}

// "/pub/a.zip  " gives "a.zip", and a path without a separator is taken whole, since lastIndexOf's
// -1 makes mid() start at 0. "/pub/" gives an empty name, which downloadFile() refuses.
QByteArray ftpCurlClient::fileNameOf(const QByteArray &path)
{
    QByteArray trimmed = path;
    while (!trimmed.isEmpty() && trimmed.endsWith(' '))
        trimmed.chop(1);
    const int slash = qMax(trimmed.lastIndexOf('/'), trimmed.lastIndexOf('\\'));
    return trimmed.mid(slash + 1);
}

// "a\r\nb\nc" gives "a" and "b"; the unfinished "c" is dropped. A blank line gives an empty name,
// so callers must expect one.
QList<QByteArray> ftpCurlClient::parseListing(const QByteArray &reply)
{
    QList<QByteArray> names;
    int start = 0;
    for (int end = reply.indexOf('\n', start); end >= 0; end = reply.indexOf('\n', start)) {
        int length = end - start;
        if (length > 0 && reply.at(end - 1) == '\r')
            --length;
        names.append(reply.mid(start, length));
        start = end + 1;
    }
    return names;
}

bool ftpCurlClient::loadCertificates()
{
    if (m_caLoaded)
        return m_caError.isEmpty();
    // Set before the outcome is known: a failure is remembered in m_caError and fails each later
    // request of this client without another look at the file.
    m_caLoaded = true;
    if (m_options.caFile.isEmpty())
        return true;
    // The file is opened here, never by the TLS library: a FIFO or a device
    // in its place would keep the open (and with it the request, and any
    // wait for its thread) from ever ending.
    const QByteArray path = QFile::encodeName(m_options.caFile);
    // O_NONBLOCK lets the open of a FIFO return at once, and O_NOCTTY keeps a terminal from
    // becoming the controlling one. The type is then checked on the open descriptor, so the file
    // cannot be exchanged between check and read.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat info = {};
    if (fd < 0) {
        m_caError = QString::fromLocal8Bit(std::strerror(errno));
    } else if (::fstat(fd, &info) != 0) {
        m_caError = QString::fromLocal8Bit(std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        m_caError = QStringLiteral("it is %1, not a regular file").arg(QLatin1String(kindOf(info.st_mode)));
    } else {
        QFile file;
        // A QFile opened on a descriptor does not close it by default; that is left to the common
        // close below, after this QFile is gone.
        if (!file.open(fd, QIODevice::ReadOnly)) {
            m_caError = file.errorString();
        } else {
            // One byte more than the limit is asked for, so an oversized file can be told from one
            // of exactly the limit.
            m_caData = file.read(kMaxCertificateBytes + 1);
            if (m_caData.size() > kMaxCertificateBytes)
                m_caError = QStringLiteral("it is larger than %1 bytes").arg(kMaxCertificateBytes);
            else if (m_caData.isEmpty())
                m_caError = QStringLiteral("it is empty");
        }
    }
    if (fd >= 0)
        ::close(fd);
    if (!m_caError.isEmpty()) {
        m_caData.clear();
        m_caError = QStringLiteral("the certificate file %1 ([UpdateServer] CaFile) cannot be used: %2")
                        .arg(m_options.caFile, m_caError);
    }
    return m_caError.isEmpty();
}

namespace {
// Tests: the free space every folder reports; -1: the file system's.
std::atomic<qint64> g_freeSpaceForTesting{-1};
} // namespace

// Applies to the whole process, for each client, until set again; a negative value returns to the
// real figure.
void ftpCurlClient::setFreeSpaceForTesting(qint64 bytes)
{
    g_freeSpaceForTesting = bytes;
}

// Counts the blocks open to ordinary users, not those reserved for root: 1000 blocks of 4096 bytes
// are 4096000 bytes. A need equal to the free space fits. The folder must exist even when a test
// sets the figure, since statvfs runs first.
QString ftpCurlClient::lackOfSpace(const QString &folder, qint64 bytes)
{
    struct statvfs fs = {};
    if (::statvfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return QStringLiteral("the free space of %1 cannot be read: %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    const qint64 forTesting = g_freeSpaceForTesting;
    const quint64 available = forTesting >= 0 ? quint64(forTesting) : quint64(fs.f_bavail) * quint64(fs.f_frsize);
    if (bytes > 0 && available < quint64(bytes))
        return QStringLiteral("%1 has %2 bytes free; the file may take up to %3").arg(folder).arg(available).arg(bytes);
    return QString();
}

// The outcome fields are cleared first, so they describe this request alone. Each early return
// comes before a handle exists and has nothing to release; from easyInit() on, the path must reach
// easyCleanup().
bool ftpCurlClient::perform(Request &request)
{
    m_lastError.clear();
    m_lastMissing = false;
    m_lastTooLarge = false;
    if (m_cancelled) {
        m_lastError = QStringLiteral("cancelled");
        return false;
    }
    if (!loadCertificates()) {
        m_lastError = m_caError;
        return false;
    }
    // libcurl is loaded by the first request of the process.
    const curlLibrary::Functions *lib = curlLibrary::functions(&m_lastError);
    if (!lib)
        return false;
    CURL *curl = lib->easyInit();
    if (!curl) {
        m_lastError = QStringLiteral("libcurl could not make a request");
        return false;
    }
    // libcurl writes here for as long as the handle lives, so the buffer must outlast it. It
    // starts empty, which below means that libcurl gave no text of its own.
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray url = requestUrl(m_baseUrl, request.path);
    request.client = this;

    lib->easySetopt(curl, CURLOPT_URL, url.constData());
#if LIBCURL_VERSION_NUM >= 0x075500
    lib->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
#else
    lib->easySetopt(curl, CURLOPT_PROTOCOLS, long(CURLPROTO_FTP | CURLPROTO_FTPS));
#endif
    lib->easySetopt(curl, CURLOPT_USERNAME, m_user.constData());
    lib->easySetopt(curl, CURLOPT_PASSWORD, m_password.constData());
    // CURLUSESSL_TRY goes on in plain FTP when the server refuses TLS; CURLUSESSL_ALL ends the
    // request with CURLE_USE_SSL_FAILED, which gets its own message below.
    lib->easySetopt(curl, CURLOPT_USE_SSL, long(m_options.allowPlainFtp ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    if (!m_caData.isEmpty()) {
        // CURL_BLOB_NOCOPY makes libcurl read straight from m_caData, so that member must stay
        // unchanged until the handle is cleaned up.
        curl_blob certificates{m_caData.data(), size_t(m_caData.size()), CURL_BLOB_NOCOPY};
        lib->easySetopt(curl, CURLOPT_CAINFO_BLOB, &certificates);
    }
    lib->easySetopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process
    // when requests run on a worker thread.
    lib->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->easySetopt(curl, CURLOPT_CONNECTTIMEOUT, long(m_options.connectTimeoutSec));
    lib->easySetopt(curl, CURLOPT_LOW_SPEED_LIMIT, long(m_options.lowSpeedBytes));
    lib->easySetopt(curl, CURLOPT_LOW_SPEED_TIME, long(m_options.lowSpeedTimeSec));
    // The low-speed limit measures a transfer; this one bounds the wait for the reply to a
    // command, with the same number of seconds.
    lib->easySetopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_options.lowSpeedTimeSec));
    lib->easySetopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // libcurl calls the progress function only with this set to 0. Without it, cancel() could not
    // end a request that is already running.
    lib->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, &onTransferInfo);
    lib->easySetopt(curl, CURLOPT_XFERINFODATA, this);
    lib->easySetopt(curl, CURLOPT_WRITEFUNCTION, &writeBlock);
    lib->easySetopt(curl, CURLOPT_WRITEDATA, &request);
    lib->easySetopt(curl, CURLOPT_HEADERFUNCTION, &readReply);
    lib->easySetopt(curl, CURLOPT_HEADERDATA, &request);
    switch (request.kind) {
    case Request::Login:
    case Request::List:
        // Asks for bare names, one a line, the form parseListing() expects. A login test gets the
        // same listing and drops it.
        lib->easySetopt(curl, CURLOPT_DIRLISTONLY, 1L);
        break;
    case Request::Size:
        lib->easySetopt(curl, CURLOPT_NOBODY, 1L);
        break;
    case Request::Download:
        // Refuses the file by its announced size before data flows; writeBlock() counts as well,
        // for when no size is announced.
        lib->easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxBytes));
        break;
    }

    const CURLcode result = lib->easyPerform(curl);
    if (result == CURLE_OK && request.kind == Request::Size) {
        // libcurl reports -1 when the length is unknown. That is still a successful request, and
        // getFileSize() passes the -1 on.
        curl_off_t length = -1;
        if (lib->easyGetinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
            request.size = qint64(length);
    }
    lib->easyCleanup(curl);

    // Plain FTP, allowed by the settings: the log says so at every
    // connection that took place without TLS.
    if (m_options.allowPlainFtp && request.answered && !request.tlsAccepted && !url.startsWith("ftps://"))
        qDebug().noquote() << "Update server: this connection was NOT protected (plain FTP, as [UpdateServer] "
                              "AllowPlainFtp allows): the password and the files crossed the network in clear";

    if (result == CURLE_OK)
        return true;
    m_lastMissing = result == CURLE_REMOTE_FILE_NOT_FOUND || result == CURLE_REMOTE_ACCESS_DENIED;
    // Refused by the size the server announced, or stopped while arriving.
    m_lastTooLarge = request.tooLarge || result == CURLE_FILESIZE_EXCEEDED;
    // The reasons noted by the callbacks come first, as libcurl's code for them would say less. A
    // file refused by its announced size has no such note and falls through to libcurl's text.
    if (request.tooLarge)
        m_lastError = QStringLiteral("the file is larger than %1 bytes").arg(request.maxBytes);
    else if (request.writeFailed)
        m_lastError = QStringLiteral("the local file could not be written: %1").arg(request.file->errorString());
    else if (m_cancelled)
        m_lastError = QStringLiteral("cancelled");
    else if (result == CURLE_USE_SSL_FAILED)
        m_lastError = QStringLiteral("the server offers no TLS; the update server is used without it only when "
                                     "[UpdateServer] AllowPlainFtp=true is set");
    else
        m_lastError = QString::fromLocal8Bit(*errorText ? errorText : lib->easyStrerror(result));
    return false;
}

// Runs inside the transfer through writeBlock(), so a slow progress handler holds up the download.
// The total starts at 0 with each downloadFile().
void ftpCurlClient::addTransferredBytes(qint64 count)
{
    m_transferredBytes += count;
    if (m_progress)
        m_progress(m_transferredBytes);
}

bool ftpCurlClient::checkLogin()
{
    Request request;
    request.kind = Request::Login;
    request.path = "/";
    return perform(request);
}

bool ftpCurlClient::downloadFile(const QByteArray &remotePath, const QString &localFolder, bool withProgress,
                                 qint64 maxBytes)
{
    const QByteArray name = fileNameOf(remotePath);
    // "." and ".." would name a folder instead of a file in it.
    if (name.isEmpty() || name == "." || name == "..") {
        m_lastError = QStringLiteral("no file name in the remote path");
        return false;
    }
    // Zero would switch off both the count in writeBlock() and the comparison in lackOfSpace().
    if (maxBytes <= 0) {
        m_lastError = QStringLiteral("a download needs a size limit");
        return false;
    }
    // Room for the whole file before any of it arrives.
    const QString noSpace = lackOfSpace(localFolder, maxBytes);
    if (!noSpace.isEmpty()) {
        m_lastError = QStringLiteral("not enough free space: %1").arg(noSpace);
        say("DownLoad file:" + remotePath + " failed! " + m_lastError.toLocal8Bit());
        return false;
    }
    // The file is written where it is named, never through a link planted
    // in its place (the save would follow it and overwrite what it points
    // to).
    const QString target = localFolder + QFile::decodeName(name);
    struct stat existing = {};
    // lstat looks at a link itself, not at its target. A missing file passes, and so does a plain
    // one, which the commit then replaces.
    if (::lstat(QFile::encodeName(target).constData(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        m_lastError = QStringLiteral("%1 is already there and is not a plain file (a symbolic link?): refused").arg(target);
        say("DownLoad file:" + remotePath + " failed! " + m_lastError.toLocal8Bit());
        return false;
    }
    // The data goes to a temporary file; the target keeps its old content until commit() renames
    // the new file over it.
    QSaveFile file(target);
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

qint64 ftpCurlClient::getFileSize(const QByteArray &remotePath)
{
    // Any failure is tried again, a missing file included. A cancelled client makes no further
    // attempt.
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

bool ftpCurlClient::listDirectory(const QByteArray &remoteFolder)
{
    // Cleared before the request, so a failed listing leaves no names of an earlier folder behind.
    m_listing.clear();
    Request request;
    request.kind = Request::List;
    request.path = remoteFolder;
    if (!perform(request))
        return false;
    m_listing = parseListing(request.reply);
    return true;
}

QList<QByteArray> ftpCurlClient::listDirectoryNames(const QByteArray &remoteFolder)
{
    return listDirectory(remoteFolder) ? m_listing : QList<QByteArray>();
}
