/*
 * Resolves the libpulse and FFTW functions at run time into tables of function pointers. Both
 * public getters hand their library's holder and a lambda that fills its table to one shared
 * load(), which needs no lock once the table is published. Until then the holder's mutex lets one
 * caller at a time try, and a failed attempt leaves the holder ready for another.
 */
#include "lightEngine/audioLibraries.h"

#include <QByteArray>
#include <QDebug>

#include <atomic>
#include <mutex>

#include <dlfcn.h>

namespace audioLibraries {

namespace {

template <typename Functions> struct Library
{
    explicit Library(const char *soname) : fileName(soname) { }

    std::mutex mutex;
    QByteArray fileName;
    Functions functions;
    // Turns true only after functions is complete and never goes back, so a reader that sees it
    // true may use functions without the mutex.
    std::atomic<bool> loaded{false};
    // The reason the log gave last: a load tried again (each second while
    // music rhythm waits for its capture) says it once.
    QString lastProblem;
};

Library<Pulse> &pulseLibrary()
{
    // The soname of libpulse's ABI, which the program's packages install.
    static Library<Pulse> library("libpulse.so.0");
    return library;
}

Library<Fftw> &fftwLibrary()
{
    static Library<Fftw> library("libfftw3.so.3");
    return library;
}

// Keeps only the first name that fails, so *missing must come in empty.
template <typename F> bool take(void *handle, const QByteArray &name, F *function, QString *missing)
{
    *function = reinterpret_cast<F>(dlsym(handle, name.constData()));
    if (!*function && missing->isEmpty())
        *missing = QString::fromLatin1(name);
    return *function != nullptr;
}

// Loads the library and takes every function through fill(handle, &missing),
// once; a failure is logged and tried again at the next call.
template <typename Functions, typename Fill>
const Functions *load(Library<Functions> &library, Fill fill, QString *error)
{
    if (library.loaded.load(std::memory_order_acquire))
        return &library.functions;
    std::lock_guard<std::mutex> lock(library.mutex);
    // A caller that waited for the mutex may find the table already filled by the one before it.
    if (library.loaded.load(std::memory_order_relaxed))
        return &library.functions;
    QString why;
    // RTLD_NOW resolves the library's symbols here, so an unmet one fails the load rather than a
    // later call.
    void *handle = dlopen(library.fileName.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *text = dlerror();
        why = QStringLiteral("cannot load %1: %2")
                  .arg(QString::fromLocal8Bit(library.fileName), text ? QString::fromLocal8Bit(text) : QString());
    } else {
        QString missing;
        // Filled as a local first, so that a partly resolved table never reaches the holder.
        Functions functions;
        if (fill(handle, &functions, &missing)) {
            library.functions = functions;
            // The release store pairs with the acquire load at the top and must follow the copy.
            // The handle stays open because the pointers lead into the library.
            library.loaded.store(true, std::memory_order_release);
            return &library.functions;
        }
        why = QStringLiteral("%1 has no %2").arg(QString::fromLocal8Bit(library.fileName), missing);
        dlclose(handle);
    }
    if (why != library.lastProblem) {
        library.lastProblem = why;
        qWarning().noquote() << "Music rhythm:" << why;
    }
    if (error)
        *error = why;
    return nullptr;
}

} // namespace

const Pulse *pulse(QString *error)
{
    return load(
        pulseLibrary(),
        [](void *handle, Pulse *p, QString *missing) {
            bool ok = true;
// take() stands before && ok, so one missing function does not cut short the lookup of the rest.
#define TAVRIN_TAKE(name) ok = take(handle, QByteArrayLiteral("pa_" #name), &p->name, missing) && ok;
            TAVRIN_PULSE_FUNCTIONS(TAVRIN_TAKE)
#undef TAVRIN_TAKE
            return ok;
        },
        error);
}

const Fftw *fftw(QString *error)
{
    return load(
        fftwLibrary(),
        [](void *handle, Fftw *f, QString *missing) {
            bool ok = true;
#define TAVRIN_TAKE(name) ok = take(handle, QByteArrayLiteral("fftw_" #name), &f->name, missing) && ok;
            TAVRIN_FFTW_FUNCTIONS(TAVRIN_TAKE)
#undef TAVRIN_TAKE
            return ok;
        },
        error);
}

bool pulseLoaded()
{
    return pulseLibrary().loaded.load();
}

bool fftwLoaded()
{
    return fftwLibrary().loaded.load();
}

void setFileNamesForTesting(const QByteArray &pulse, const QByteArray &fftw)
{
    {
        // The inner scope releases this mutex before the other library's is taken.
        std::lock_guard<std::mutex> lock(pulseLibrary().mutex);
        if (!pulseLibrary().loaded)
            pulseLibrary().fileName = pulse;
    }
    std::lock_guard<std::mutex> lock(fftwLibrary().mutex);
    if (!fftwLibrary().loaded)
        fftwLibrary().fileName = fftw;
}

} // namespace audioLibraries
