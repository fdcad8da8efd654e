// The SDK's pacing timer: a registry of started timers, each with a condition
// variable that paced threads sleep on.

#include "drovikSdkTimer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

#include <sys/prctl.h>

namespace {

// One state per started timer, held through shared_ptr by the registry and by each thread asleep
// on it. That shared ownership keeps the mutex and condition variable alive for a sleeper after
// Stop has erased the registry entry.
struct TimerState
{
    std::mutex mutex;
    std::condition_variable stopped;
    bool running = true;
};

// Guards the map alone and is never held during a sleep. Stop releases it before locking a state's
// mutex, so the two locks never nest.
std::mutex g_registryMutex;
std::map<int32_t, std::shared_ptr<TimerState>> &registry()
{
    static std::map<int32_t, std::shared_ptr<TimerState>> timers;
    return timers;
}
std::atomic<int32_t> g_nextTimerId{1};

std::shared_ptr<TimerState> findTimer(int32_t id)
{
    std::lock_guard<std::mutex> lock(g_registryMutex);
    auto it = registry().find(id);
    return it == registry().end() ? nullptr : it->second;
}

// The kernel rounds every sleep up by the thread's timer slack (50 us by
// default), which alone would cost a fifth of a 250 us period. Paced threads
// ask for a 1 us slack once.
void tightenTimerSlack()
{
    thread_local bool done = false;
    if (!done) {
        // The slack is given in nanoseconds and belongs to the calling thread, hence the
        // thread_local flag.
        prctl(PR_SET_TIMERSLACK, 1000UL, 0UL, 0UL, 0UL);
        done = true;
    }
}

} // namespace

void CDrovikHid_highPrecisionTimerInit(highPrecisionTimerStu *timer)
{
    if (!timer)
        return;
    // Ids begin at 1, which lets Start refuse zero or less as uninitialised.
    timer->timerId = g_nextTimerId.fetch_add(1);
    timer->periodMicros = DROVIK_TIMER_DEFAULT_PERIOD_US;
}

void CDrovikHid_highPrecisionTimerStart(highPrecisionTimerStu timer)
{
    if (timer.timerId <= 0)
        return;
    std::lock_guard<std::mutex> lock(g_registryMutex);
    // operator[] inserts a null pointer for a new id. A second Start keeps the existing state,
    // because threads may be sleeping on it.
    auto &entry = registry()[timer.timerId];
    if (!entry)
        entry = std::make_shared<TimerState>();
}

namespace {

void sleepUntil(const std::shared_ptr<TimerState> &state, std::chrono::steady_clock::time_point deadline)
{
    tightenTimerSlack();
    std::unique_lock<std::mutex> lock(state->mutex);
    // The predicate is tested before the first wait, so a Stop that came after findTimer still
    // ends the call at once, and a spurious wakeup goes back to sleep.
    state->stopped.wait_until(lock, deadline, [&] { return !state->running; });
}

} // namespace

void CDrovikHid_highPrecisionTimerRuning(int percent, highPrecisionTimerStu timer)
{
    const std::shared_ptr<TimerState> state = findTimer(timer.timerId);
    if (!state || percent <= 0 || timer.periodMicros <= 0)
        return;
    // Widened before multiplying to avoid int overflow. A 250 us period at 33 percent gives 8250 /
    // 100, cut to 82 us.
    const auto length = std::chrono::microseconds(static_cast<int64_t>(timer.periodMicros) * percent / 100);
    sleepUntil(state, std::chrono::steady_clock::now() + length);
}

int64_t CDrovikHid_highPrecisionTimerNowMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void CDrovikHid_highPrecisionTimerRuningUntil(int64_t deadlineMicros, highPrecisionTimerStu timer)
{
    const std::shared_ptr<TimerState> state = findTimer(timer.timerId);
    if (!state || deadlineMicros <= CDrovikHid_highPrecisionTimerNowMicros())
        return;
    sleepUntil(state, std::chrono::steady_clock::time_point(std::chrono::microseconds(deadlineMicros)));
}

void CDrovikHid_highPrecisionTimerStop(highPrecisionTimerStu timer)
{
    std::shared_ptr<TimerState> state;
    {
        std::lock_guard<std::mutex> lock(g_registryMutex);
        auto it = registry().find(timer.timerId);
        if (it == registry().end())
            return;
        state = it->second;
        registry().erase(it);
    }
    std::lock_guard<std::mutex> lock(state->mutex);
    // Changed under the mutex so that no sleeper can miss the notification between testing the
    // flag and starting to wait.
    state->running = false;
    state->stopped.notify_all();
}
