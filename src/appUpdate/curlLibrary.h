#pragma once
// libcurl, loaded when the update server is first reached rather than when
// the program starts: it brings its TLS, SSH, LDAP and Kerberos libraries,
// which a user who never checks for an update does not need. The functions
// the update server's client calls are taken from the system's libcurl
// (libcurl.so.4) on first use and stay loaded until the process ends. The
// file is found the way the loader finds it and checked before it is
// loaded: a damaged copy is passed over with a log line, never mapped.
//
// Uses Qt Core only.

#include <QString>

#include <curl/curl.h>

namespace curlLibrary {

// The libcurl functions the client calls.
struct Functions
{
    CURLcode (*globalInit)(long flags) = nullptr;
    CURL *(*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL *curl, CURLoption option, ...) = nullptr;
    CURLcode (*easyPerform)(CURL *curl) = nullptr;
    CURLcode (*easyGetinfo)(CURL *curl, CURLINFO info, ...) = nullptr;
    void (*easyCleanup)(CURL *curl) = nullptr;
    const char *(*easyStrerror)(CURLcode code) = nullptr;
};

// The library's functions, loaded (and curl_global_init() run) on the first
// call from any thread; null when the library or one of its functions is
// missing, with why in *error and in the log. A failed load is tried again
// at the next call.
const Functions *functions(QString *error = nullptr);

// Whether the library is loaded (a start loads it only when it reaches the
// update server).
bool isLoaded();

// Why the file at `path` cannot be a shared library that loads without
// faulting: not an ELF shared library of this machine's word size, or
// shorter than its program headers, segments or sections say. Empty when
// it can be loaded.
QString elfFileProblem(const QString &path);

// Tests: the file name to load instead of the system's libcurl. Only before
// the library was loaded.
void setFileNameForTesting(const QByteArray &fileName);

} // namespace curlLibrary
