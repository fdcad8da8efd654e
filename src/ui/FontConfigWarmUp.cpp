#include "ui/FontConfigWarmUp.h"

#include "logCollect/StartupTrace.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

namespace FontConfigWarmUp {

namespace {

struct WarmUp
{
    std::mutex mutex;
    std::thread thread;
    bool started = false;

    ~WarmUp() { join(); }
    void join()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (thread.joinable())
            thread.join();
    }
};

WarmUp &warmUp()
{
    static WarmUp w;
    return w;
}

} // namespace

void start()
{
    WarmUp &w = warmUp();
    std::lock_guard<std::mutex> lock(w.mutex);
    if (w.started)
        return;
    w.started = true;
    // FcInit is thread-safe; the configuration it loads becomes the
    // process's, which Qt's font database then takes as it is.
    w.thread = std::thread([] {
        StartupTrace::mark("fontconfig loading (own thread)");
        FcInit();
        StartupTrace::mark("fontconfig loaded (own thread)");
    });
}

void finish()
{
    warmUp().join();
}

} // namespace FontConfigWarmUp
