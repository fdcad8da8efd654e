#include "ui/FontConfigWarmUp.h"

#include "logCollect/StartupTrace.h"

#include <QFontDatabase>
#include <QImageReader>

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
        std::thread running;
        {
            std::lock_guard<std::mutex> lock(mutex);
            running = std::move(thread);
        }
        if (running.joinable())
            running.join();
    }
};

WarmUp &warmUp()
{
    static WarmUp w;
    return w;
}

// What the window's first layout and pictures ask of Qt that Qt shares
// between threads and builds once per process: the font database (every
// installed face, read from fontconfig) and the image plugins. Font engines
// are each thread's own, so nothing is measured here: the engines would
// only be freed again when the thread ends, and their memory would stay
// behind as holes in this thread's part of the heap.
void warmQt()
{
    StartupTrace::mark("font database and image plugins (own thread)");
    const QFontDatabase database;
    (void)database.families();
    (void)QImageReader::supportedImageFormats();
    StartupTrace::mark("font database and image plugins ready (own thread)");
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
    // process's, which Qt's font database then takes as it is. Qt's font
    // database and its plugin loader lock their own state.
    w.thread = std::thread([] {
        StartupTrace::mark("fontconfig loading (own thread)");
        FcInit();
        StartupTrace::mark("fontconfig loaded (own thread)");
        warmQt();
    });
}

void finish()
{
    warmUp().join();
}

} // namespace FontConfigWarmUp
