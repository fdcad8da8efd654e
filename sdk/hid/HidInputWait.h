#pragma once
// Waits for an input report of a device node together with a wake-up from
// another thread, without looking again and again: the thread sleeps in
// poll() until the node is readable, the wake-up comes or the time is up.
//
// The node is watched through a descriptor of its own (hidraw hands every
// report to every open descriptor); what it reads there is dropped, the
// report itself is read by the caller's tryRead.

#include <functional>

namespace drovik {

class HidInputWait
{
public:
    // Takes ownership of watchFd (a non-blocking descriptor of the node);
    // -1 leaves the waiter invalid.
    explicit HidInputWait(int watchFd);
    ~HidInputWait();
    HidInputWait(const HidInputWait &) = delete;
    HidInputWait &operator=(const HidInputWait &) = delete;

    bool isValid() const { return m_watchFd >= 0 && m_wakeFd >= 0; }

    // tryRead fetches one report without waiting: its length, 0 when none is
    // there, -1 on error. Returns 1 when it fetched one, 0 on a time-out
    // (timeoutMs; -1 waits without limit) or a wake-up, -1 when the device
    // is gone or tryRead failed.
    int wait(int timeoutMs, const std::function<int()> &tryRead);

    // Ends the current wait, or the next one at once. Any thread.
    void wakeUp();

private:
    bool takeWakeUp();
    void dropWatched();

    int m_watchFd = -1;
    int m_wakeFd = -1;
};

} // namespace drovik
