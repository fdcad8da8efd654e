/*
 * Puts a thread to sleep until a device node has input, another thread wakes it or the time is up.
 * Each round of wait takes a pending wake-up, calls tryRead and checks the deadline before it
 * sleeps in poll(). wakeUp adds to an eventfd counter, so a call made before the wait starts is
 * not lost.
 */
#include "hid/HidInputWait.h"

#include <cerrno>
#include <chrono>
#include <cstdint>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace drovik {

HidInputWait::HidInputWait(int watchFd)
    : m_watchFd(watchFd)
{
    if (m_watchFd >= 0)
        m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

HidInputWait::~HidInputWait()
{
    if (m_watchFd >= 0)
        ::close(m_watchFd);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void HidInputWait::wakeUp()
{
    if (m_wakeFd < 0)
        return;
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
}

bool HidInputWait::takeWakeUp()
{
    // Reading resets the counter to zero, so several wakeUp calls made before this point end one
    // wait, not several.
    uint64_t count = 0;
    return ::read(m_wakeFd, &count, sizeof count) == ssize_t(sizeof count);
}

void HidInputWait::dropWatched()
{
    unsigned char buffer[256];
    // Empties the descriptor until the non-blocking read fails; leftover reports would make the
    // next poll() return at once.
    while (::read(m_watchFd, buffer, sizeof buffer) > 0) {
    }
}

int HidInputWait::wait(int timeoutMs, const std::function<int()> &tryRead)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        if (takeWakeUp())
            return 0;
        // A report may be waiting already: the watch can have announced two
        // reports at once, and only one was fetched.
        const int n = tryRead();
        if (n < 0)
            return -1;
        if (n > 0)
            return 1;
        int left = -1;
        if (timeoutMs >= 0) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (ms <= 0)
                return 0;
            left = int(ms);
        }
        pollfd fds[2] = {{m_watchFd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, left);
        if (ready < 0 && errno != EINTR)
            return -1;
        // A time-out also starts another round, giving tryRead a last chance before the deadline
        // check returns 0.
        if (ready <= 0)
            continue;
        if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL))
            return -1;
        if (fds[0].revents & POLLIN)
            dropWatched();
    }
}

} // namespace drovik
