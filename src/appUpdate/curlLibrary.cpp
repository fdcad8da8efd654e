#include "appUpdate/curlLibrary.h"

#include <QByteArray>
#include <QDebug>

#include <mutex>

#include <dlfcn.h>

namespace curlLibrary {

namespace {

// The soname of libcurl's ABI: the package the program depends on
// installs it.
const char kSystemFileName[] = "libcurl.so.4";

struct State
{
    std::mutex mutex;
    QByteArray fileName = kSystemFileName;
    void *handle = nullptr;
    Functions functions;
    bool loaded = false;
};

State &state()
{
    static State s;
    return s;
}

template <typename F> bool take(void *handle, const char *name, F *function, QString *missing)
{
    *function = reinterpret_cast<F>(dlsym(handle, name));
    if (!*function)
        *missing = QString::fromLatin1(name);
    return *function != nullptr;
}

// Loads the library; false with why in *error.
bool load(State &s, QString *error)
{
    void *handle = dlopen(s.fileName.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *why = dlerror();
        *error = QStringLiteral("libcurl (%1) could not be loaded: %2; the update server cannot be reached until "
                                "libcurl is installed")
                     .arg(QString::fromLocal8Bit(s.fileName), QString::fromLocal8Bit(why ? why : "unknown error"));
        return false;
    }
    Functions f;
    QString missing;
    const bool complete = take(handle, "curl_global_init", &f.globalInit, &missing)
        && take(handle, "curl_easy_init", &f.easyInit, &missing)
        && take(handle, "curl_easy_setopt", &f.easySetopt, &missing)
        && take(handle, "curl_easy_perform", &f.easyPerform, &missing)
        && take(handle, "curl_easy_getinfo", &f.easyGetinfo, &missing)
        && take(handle, "curl_easy_cleanup", &f.easyCleanup, &missing)
        && take(handle, "curl_easy_strerror", &f.easyStrerror, &missing);
    if (!complete) {
        dlclose(handle);
        *error = QStringLiteral("libcurl (%1) has no function %2; the update server cannot be reached")
                     .arg(QString::fromLocal8Bit(s.fileName), missing);
        return false;
    }
    const CURLcode result = f.globalInit(CURL_GLOBAL_ALL);
    if (result != CURLE_OK) {
        // The library stays loaded: its set-up may have started threads or
        // handlers that an unload would pull from under them.
        *error = QStringLiteral("libcurl could not be set up: %1").arg(QString::fromLocal8Bit(f.easyStrerror(result)));
        return false;
    }
    // Set up until the process ends: a clean-up could run while another
    // thread still transfers.
    s.handle = handle;
    s.functions = f;
    s.loaded = true;
    return true;
}

} // namespace

const Functions *functions(QString *error)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.loaded) {
        QString why;
        if (!load(s, &why)) {
            qDebug().noquote() << "Update server:" << why;
            if (error)
                *error = why;
            return nullptr;
        }
    }
    return &s.functions;
}

bool isLoaded()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.loaded;
}

void setFileNameForTesting(const QByteArray &fileName)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.loaded)
        s.fileName = fileName.isEmpty() ? QByteArray(kSystemFileName) : fileName;
}

} // namespace curlLibrary
