/*
 * Carries termination signals from the handler into the Qt event loop through a socket pair.
 * catchSignals() makes the pair and sets the handler, and may run long before install() adds the
 * notifier, because unread bytes wait in the pair. onReadable() then empties it, emits the last
 * signal and quits. The pair is global, since a signal handler has no object to reach it through.
 */
#include "systemSignals/TerminationSignalWatcher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler writes to [0] and the notifier reads from [1]; -1 means that nothing is caught yet.
int g_fds[2] = {-1, -1};
bool g_watcherInstalled = false;

void onTerminationSignal(int sig)
{
    // The handler may interrupt code that is about to read errno, which write() can change.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(sig);
    // Non-blocking: when the pipe is full a quit is already on its way.
    [[maybe_unused]] const ssize_t ignored = ::write(g_fds[0], &byte, 1);
    errno = savedErrno;
}

// SIGHUP: the terminal or session that started the program went away.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

} // namespace

TerminationSignalWatcher::TerminationSignalWatcher(QObject *parent)
    : QObject(parent)
{
}

TerminationSignalWatcher::~TerminationSignalWatcher()
{
    if (!m_installed)
        return;
    // Default handling returns before the pair is closed, so the handler cannot write to a closed
    // or reused descriptor.
    struct sigaction dfl;
    std::memset(&dfl, 0, sizeof(dfl));
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    for (const int sig : kSignals)
        ::sigaction(sig, &dfl, nullptr);
    delete m_notifier;
    ::close(g_fds[0]);
    ::close(g_fds[1]);
    g_fds[0] = g_fds[1] = -1;
    g_watcherInstalled = false;
}

bool TerminationSignalWatcher::catchSignals()
{
    if (g_fds[0] >= 0)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_fds) != 0) {
        qDebug() << "Cannot watch for termination signals:" << std::strerror(errno);
        g_fds[0] = g_fds[1] = -1;
        return false;
    }
    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_handler = onTerminationSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    // Comes after the pair exists, because the handler writes to it at once.
    for (const int sig : kSignals)
        ::sigaction(sig, &action, nullptr);
    return true;
}

bool TerminationSignalWatcher::install()
{
    if (m_installed || g_watcherInstalled || !catchSignals())
        return false;
    m_notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignalWatcher::onReadable);
    m_installed = true;
    g_watcherInstalled = true;
    // A signal that came earlier is still unread: the notifier reports it on
    // the first turn of the event loop.
    return true;
}

void TerminationSignalWatcher::onReadable()
{
    unsigned char byte = 0;
    int last = 0;
    // Empties the pair, so several signals make one quit: SIGINT then SIGTERM read as 2 and 15,
    // and 15 is reported.
    while (::read(g_fds[1], &byte, 1) == 1)
        last = byte;
    if (last == 0)
        return;
    qDebug() << "Signal" << last << "received; quitting";
    // Goes out before quit(), so directly connected slots run first.
    emit terminationRequested(last);
    QCoreApplication::quit();
}
