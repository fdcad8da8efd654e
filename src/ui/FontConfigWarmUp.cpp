#include "ui/FontConfigWarmUp.h"

#include "logCollect/StartupTrace.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace FontConfigWarmUp {

namespace {

struct FontRequest
{
    QString family;
    int pixelSize = -1;
    qreal pointSize = -1;
};

struct WarmUp
{
    std::mutex mutex;
    std::condition_variable changed;
    std::thread thread;
    bool started = false;
    // Set once: the application's font to measure (its family and size,
    // so that the thread's font shares nothing with the main thread's), or
    // nothing when the thread is to end without Qt's part.
    bool decided = false;
    std::optional<FontRequest> font;

    ~WarmUp() { join(); }
    void decide(std::optional<FontRequest> appFont)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (decided)
                return;
            decided = true;
            font = std::move(appFont);
        }
        changed.notify_all();
    }
    void join()
    {
        decide(std::nullopt);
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

// What the window's first layout asks of Qt that Qt shares between
// threads: the font database (every installed face, read from fontconfig
// once per process) and the fallback list of a family, which fontconfig
// sorts for each family and Qt keeps. The font engines themselves are each
// thread's own and are not made here for the main thread. The image
// plugins, loaded once per process, are what the first picture waits for.
void warmQt(const FontRequest &request)
{
    StartupTrace::mark("font database and image plugins (own thread)");
    const QFontDatabase database;
    (void)database.families();
    QFont font(request.family);
    if (request.pixelSize > 0)
        font.setPixelSize(request.pixelSize);
    else if (request.pointSize > 0)
        font.setPointSizeF(request.pointSize);
    // Besides the application's font, the family the window's sheets name
    // (Microsoft YaHei by its Chinese name) and the one the title bar's
    // pictures name for their text, which the SVG renderer asks for as one
    // family. A family no longer used only costs this thread its sort.
    QFont sheets = font;
    sheets.setFamily(QStringLiteral("微软雅黑"));
    QFont pictures = font;
    pictures.setFamilies({QStringLiteral("Noto Sans, DejaVu Sans, sans-serif")});
    for (const QFont &f : {font, sheets, pictures})
        (void)QFontMetrics(f).boundingRect(QStringLiteral("XXXX"));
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
    w.thread = std::thread([&w] {
        StartupTrace::mark("fontconfig loading (own thread)");
        FcInit();
        StartupTrace::mark("fontconfig loaded (own thread)");
        std::optional<FontRequest> font;
        {
            std::unique_lock<std::mutex> lock(w.mutex);
            w.changed.wait(lock, [&w] { return w.decided; });
            font = w.font;
        }
        if (font)
            warmQt(*font);
    });
}

void applicationReady(const QFont &font)
{
    // A QFont's copies share a private part that measuring changes: the
    // thread makes its own from these values.
    warmUp().decide(FontRequest{font.family(), font.pixelSize(), font.pointSizeF()});
}

void finish()
{
    warmUp().join();
}

} // namespace FontConfigWarmUp
