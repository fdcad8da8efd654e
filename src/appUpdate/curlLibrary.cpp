#include "appUpdate/curlLibrary.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstring>
#include <mutex>

#include <dlfcn.h>
#include <elf.h>
#include <gnu/libc-version.h>
#include <link.h>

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

// The folders the loader searches for a library without a folder in its
// name, in its order: LD_LIBRARY_PATH (empty entries, which would mean the
// working folder, left out), the system's library folder (the one the C
// library was loaded from, with its /usr twin) and the plain ones.
QStringList searchFolders()
{
    QStringList folders;
    for (const QByteArray &entry : qgetenv("LD_LIBRARY_PATH").split(':')) {
        if (entry.startsWith('/'))
            folders << QFile::decodeName(entry);
    }
    Dl_info info = {};
    // (A symbol of the C library that no sanitizer replaces.)
    if (dladdr(reinterpret_cast<void *>(&gnu_get_libc_version), &info) && info.dli_fname) {
        const QString system = QFileInfo(QFile::decodeName(info.dli_fname)).canonicalPath();
        if (!system.isEmpty()) {
            folders << system;
            folders << (system.startsWith(QLatin1String("/usr/")) ? system.mid(4) : QStringLiteral("/usr") + system);
        }
    }
    folders << QStringLiteral("/usr/local/lib") << QStringLiteral("/usr/lib") << QStringLiteral("/lib")
            << QStringLiteral("/usr/lib64") << QStringLiteral("/lib64");
    folders.removeDuplicates();
    return folders;
}

// The files a load may take, in the loader's order: the name itself when it
// names a folder, else each folder's file of that name that exists.
QStringList candidates(const QByteArray &fileName)
{
    const QString name = QFile::decodeName(fileName);
    if (fileName.contains('/'))
        return {name};
    QStringList files;
    for (const QString &folder : searchFolders()) {
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo::exists(path))
            files << path;
    }
    return files;
}

// Loads the library; false with why in *error.
bool load(State &s, QString *error)
{
    // The loader maps a library's segments as its program headers say; a
    // file shorter than they say (a copy cut short) faults the process
    // when the loader touches the missing pages. So the file is checked
    // first and then loaded by the path that was checked.
    QByteArray path;
    QStringList refused;
    for (const QString &candidate : candidates(s.fileName)) {
        const QString damaged = elfFileProblem(candidate);
        if (damaged.isEmpty()) {
            path = QFile::encodeName(candidate);
            break;
        }
        refused << QStringLiteral("%1 (%2)").arg(candidate, damaged);
        qDebug().noquote() << "Update server: libcurl at" << candidate << "is not loaded:" << damaged;
    }
    if (path.isEmpty()) {
        *error = QStringLiteral("libcurl (%1) could not be loaded: %2; the update server cannot be reached until "
                                "libcurl is installed")
                     .arg(QString::fromLocal8Bit(s.fileName),
                          refused.isEmpty() ? QStringLiteral("no such file in the library folders")
                                            : QStringLiteral("damaged: ") + refused.join(QStringLiteral("; ")));
        return false;
    }
    void *handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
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

QString elfFileProblem(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read: %1").arg(file.errorString());
    const qint64 size = file.size();
    ElfW(Ehdr) header = {};
    if (file.read(reinterpret_cast<char *>(&header), sizeof header) != qint64(sizeof header))
        return QStringLiteral("shorter than an ELF header");
    if (memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return QStringLiteral("not an ELF file");
#if __SIZEOF_POINTER__ == 8
    constexpr unsigned char kClass = ELFCLASS64;
#else
    constexpr unsigned char kClass = ELFCLASS32;
#endif
    if (header.e_ident[EI_CLASS] != kClass || header.e_type != ET_DYN)
        return QStringLiteral("not a shared library of this machine's word size");
    const auto covered = [size](quint64 offset, quint64 bytes) {
        return offset <= quint64(size) && bytes <= quint64(size) - offset;
    };
    if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0
        || !covered(header.e_phoff, quint64(header.e_phnum) * sizeof(ElfW(Phdr))))
        return QStringLiteral("its program headers lie beyond its %1 bytes").arg(size);
    if (header.e_shnum != 0
        && (header.e_shentsize != sizeof(ElfW(Shdr))
            || !covered(header.e_shoff, quint64(header.e_shnum) * sizeof(ElfW(Shdr)))))
        return QStringLiteral("its section headers lie beyond its %1 bytes").arg(size);
    if (!file.seek(qint64(header.e_phoff)))
        return QStringLiteral("cannot be read: %1").arg(file.errorString());
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment = {};
        if (file.read(reinterpret_cast<char *>(&segment), sizeof segment) != qint64(sizeof segment))
            return QStringLiteral("cannot be read: %1").arg(file.errorString());
        if ((segment.p_type == PT_LOAD || segment.p_type == PT_DYNAMIC) && !covered(segment.p_offset, segment.p_filesz))
            return QStringLiteral("cut short: a segment needs %1 bytes, the file has %2")
                .arg(quint64(segment.p_offset) + quint64(segment.p_filesz))
                .arg(size);
    }
    if (!file.seek(qint64(header.e_shoff)))
        return QStringLiteral("cannot be read: %1").arg(file.errorString());
    for (int i = 0; i < header.e_shnum; ++i) {
        ElfW(Shdr) section = {};
        if (file.read(reinterpret_cast<char *>(&section), sizeof section) != qint64(sizeof section))
            return QStringLiteral("cannot be read: %1").arg(file.errorString());
        if (section.sh_type != SHT_NOBITS && !covered(section.sh_offset, section.sh_size))
            return QStringLiteral("cut short: a section needs %1 bytes, the file has %2")
                .arg(quint64(section.sh_offset) + quint64(section.sh_size))
                .arg(size);
    }
    return QString();
}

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
