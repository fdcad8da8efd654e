/*
 * Carries one message from a later copy to the running one over a Unix stream socket. On the
 * running side listen() binds the path and a notifier calls acceptPending(), which reads each
 * waiting connection to its end and emits received(). On the other side send() connects, writes
 * and closes, and that close is what marks the end of the message. Both sides use non-blocking
 * calls and wait in waitFor() against a running timer.
 */
#include "singleApplication/LocalChannel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How many copies may wait to be accepted while the running one is busy.
constexpr int kBacklog = 50;

bool socketAddress(const QString &path, sockaddr_un *address)
{
    const QByteArray native = QFile::encodeName(path);
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    // The size must stay below the array's, so that the zero from memset still ends the path: with
    // the 108 bytes of Linux, 107 fit and 108 are refused.
    if (native.isEmpty() || native.size() >= int(sizeof(address->sun_path)))
        return false;
    std::memcpy(address->sun_path, native.constData(), size_t(native.size()));
    return true;
}

QString systemError(const char *what)
{
    // Reads errno, so call it straight after the failed call, before a close() can change it.
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// Waits until `fd` is ready for `events`, at most until `timer` reaches
// `limitMs`. False on time-out or error.
bool waitFor(int fd, short events, const QElapsedTimer &timer, int limitMs)
{
    for (;;) {
        // The timer is the caller's and keeps running across calls: with a limit of 1000 and 300
        // ms gone, poll() gets 700. An interrupted poll() comes back here too, so signals do not
        // lengthen the wait.
        const qint64 left = limitMs - timer.elapsed();
        if (left <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, int(left));
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

LocalChannel::LocalChannel(QObject *parent)
    : QObject(parent)
{
}

LocalChannel::~LocalChannel()
{
    // Only a successful listen() sets m_fd, so a channel that failed to listen does not remove a
    // socket file that belongs to another copy.
    if (m_fd < 0)
        return;
    delete m_notifier;
    ::close(m_fd);
    // A later copy must not find a channel nobody answers on.
    QFile::remove(m_path);
}

bool LocalChannel::listen(const QString &path)
{
    m_error.clear();
    m_addressInUse = false;
    if (m_fd >= 0) {
        m_error = QStringLiteral("already listening on %1").arg(m_path);
        return false;
    }
    sockaddr_un address;
    if (!socketAddress(path, &address)) {
        m_error = QStringLiteral("the path is empty or too long for a socket");
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        m_error = systemError("socket");
        return false;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
        // Also true for a file left by a dead process, since bind() fails on any existing path.
        m_addressInUse = errno == EADDRINUSE;
        m_error = systemError("bind");
        ::close(fd);
        return false;
    }
    // The runtime folder is the user's alone already; the socket says so too.
    if (::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, kBacklog) != 0) {
        // bind() has made the file by now; left in place, it would make the next bind() on this
        // path fail.
        m_error = systemError("listen");
        ::close(fd);
        ::unlink(address.sun_path);
        return false;
    }
    m_fd = fd;
    m_path = path;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LocalChannel::acceptPending);
    return true;
}

// Serves the waiting connections one after another on the calling thread. The time window is
// looked at only when no data is ready; a steady stream ends at the size limit instead.
void LocalChannel::acceptPending()
{
    for (;;) {
        // On Linux the accepted socket does not inherit the listener's non-blocking mode, hence
        // MSG_DONTWAIT in the recv() below.
        const int peer = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) {
            if (errno == EINTR)
                continue;
            return; // EAGAIN: none left waiting
        }
        // The later copy writes and hangs up at once; it gets a second.
        QByteArray message;
        QElapsedTimer timer;
        timer.start();
        char buffer[4096];
        while (message.size() < kMaxMessageBytes) {
            const ssize_t n = ::recv(peer, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (n > 0) {
                // Keeps only what still fits: with 65000 bytes held and 4096 read, 536 are added,
                // which makes 65536 and ends the loop.
                message.append(buffer, int(qMin<ssize_t>(n, kMaxMessageBytes - message.size())));
                continue;
            }
            if (n == 0)
                break;
            if (errno == EINTR)
                continue;
            if ((errno != EAGAIN && errno != EWOULDBLOCK) || !waitFor(peer, POLLIN, timer, kMessageWindowMs))
                break;
        }
        ::close(peer);
        // Emitted even when empty or cut short: a sender with no text still connects, and the call
        // itself is news.
        emit received(message);
    }
}

LocalChannel::Delivery LocalChannel::send(const QString &path, const QByteArray &message, int connectMs, int writeMs)
{
    sockaddr_un address;
    if (!socketAddress(path, &address))
        return Delivery::NobodyListens;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Delivery::NobodyListens;

    // A full backlog (a running copy that is busy) answers EAGAIN: try again
    // for a while.
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0)
            break;
        if (errno == EINTR)
            continue;
        // Only a full backlog is worth another try; a missing file or a refused connection ends at
        // once. With connectMs at 500 and pauses of 10 ms, that is about 50 tries.
        if (errno != EAGAIN || timer.elapsed() >= connectMs) {
            ::close(fd);
            return Delivery::NobodyListens;
        }
        QThread::msleep(10);
    }

    // Writing gets its own limit, whatever the connecting took.
    timer.restart();
    qint64 written = 0;
    while (written < message.size()) {
        // MSG_NOSIGNAL turns a reader that hung up into an error here; otherwise SIGPIPE would by
        // default end the process.
        const ssize_t n = ::send(fd, message.constData() + written, size_t(message.size() - written), MSG_NOSIGNAL);
        if (n > 0) {
            written += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd, POLLOUT, timer, writeMs))
            continue;
        break;
    }
    ::close(fd);
    // Delivered means that the socket took every byte, not that the other side has read them.
    return written == message.size() ? Delivery::Delivered : Delivery::Broken;
}
