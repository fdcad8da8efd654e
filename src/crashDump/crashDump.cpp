#include "crashDump/crashDump.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Everything the handler reads is prepared here beforehand: it must not
// allocate, lock or format through the C library.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr size_t kPathMax = 4096;
constexpr char kPendingName[] = "/crash-pending";

char g_dumpFolder[kPathMax];
std::atomic<bool> g_haveDumpFolder{false};
char g_exePath[kPathMax];
char g_buildId[2 * 64 + 1];
std::atomic<long> g_utcOffset{0};
volatile sig_atomic_t g_inHandler = 0;
bool g_installed = false;

alignas(16) char g_altStack[256 * 1024];

// ---- async-signal-safe output helpers ---------------------------------

void putRaw(int fd, const char *data, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        data += written;
        length -= static_cast<size_t>(written);
    }
}

void putStr(int fd, const char *text)
{
    putRaw(fd, text, std::strlen(text));
}

// Writes `value` in decimal, at least `width` digits wide (zero-padded).
void putDec(int fd, long long value, int width = 1)
{
    char buffer[32];
    int pos = sizeof(buffer);
    const bool negative = value < 0;
    unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(value)
                                    : static_cast<unsigned long long>(value);
    do {
        buffer[--pos] = static_cast<char>('0' + v % 10);
        v /= 10;
        --width;
    } while ((v != 0 || width > 0) && pos > 1);
    if (negative)
        buffer[--pos] = '-';
    putRaw(fd, buffer + pos, sizeof(buffer) - pos);
}

void putHex(int fd, unsigned long long value)
{
    char buffer[2 + 16];
    buffer[0] = '0';
    buffer[1] = 'x';
    for (int i = 0; i < 16; ++i)
        buffer[2 + i] = "0123456789abcdef"[(value >> (60 - 4 * i)) & 0xF];
    putRaw(fd, buffer, sizeof(buffer));
}

// Appends `text` to `buffer` (of `size` bytes, zero-terminated); false when
// it does not fit.
bool append(char *buffer, size_t size, const char *text)
{
    const size_t used = std::strlen(buffer);
    const size_t extra = std::strlen(text);
    if (used + extra + 1 > size)
        return false;
    std::memcpy(buffer + used, text, extra + 1);
    return true;
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

// Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
void civilFromDays(long long days, long long &year, int &month, int &day)
{
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = yoe + era * 400 + (month <= 2 ? 1 : 0);
}

// "yyyy_MM_dd_hh_mm_ss" of the current local time, using the UTC offset
// taken when the handler was installed (localtime() is not safe here).
void formatLocalTime(char out[32])
{
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    const long long local = static_cast<long long>(now.tv_sec) + g_utcOffset.load();
    long long days = local / 86400;
    long long seconds = local % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    long long year;
    int month, day;
    civilFromDays(days, year, month, day);
    const long long fields[] = {year, month, day, seconds / 3600, (seconds / 60) % 60, seconds % 60};
    const int widths[] = {4, 2, 2, 2, 2, 2};
    int pos = 0;
    for (int i = 0; i < 6; ++i) {
        char digits[24];
        int n = 0;
        long long v = fields[i] < 0 ? 0 : fields[i];
        do {
            digits[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0 && n < 20);
        while (n < widths[i])
            digits[n++] = '0';
        while (n > 0)
            out[pos++] = digits[--n];
        if (i < 5)
            out[pos++] = '_';
    }
    out[pos] = '\0';
}

// Creates every missing folder of `path` (mkdir is async-signal-safe).
void makeFolders(const char *path)
{
    char partial[kPathMax];
    const size_t length = std::strlen(path);
    if (length >= sizeof(partial))
        return;
    std::memcpy(partial, path, length + 1);
    for (size_t i = 1; i <= length; ++i) {
        if (partial[i] == '/' || partial[i] == '\0') {
            const char saved = partial[i];
            partial[i] = '\0';
            ::mkdir(partial, 0700);
            partial[i] = saved;
        }
    }
}

void writeReport(int fd, int sig, const siginfo_t *info, const char *timeText)
{
    putStr(fd, "Tavrin crash report\ntime: ");
    putStr(fd, timeText);
    putStr(fd, "\nsignal: ");
    putDec(fd, sig);
    putStr(fd, " ");
    putStr(fd, signalName(sig));
    if (info) {
        putStr(fd, "\ncode: ");
        putDec(fd, info->si_code);
        putStr(fd, "\nfault address: ");
        putHex(fd, reinterpret_cast<unsigned long long>(info->si_addr));
    }
    putStr(fd, "\nprocess: ");
    putDec(fd, ::getpid());
    putStr(fd, "\nthread: ");
    putDec(fd, static_cast<long long>(::syscall(SYS_gettid)));
    putStr(fd, "\nexecutable: ");
    putStr(fd, g_exePath);
    putStr(fd, "\nbuild id: ");
    putStr(fd, g_buildId);
    putStr(fd, "\nbacktrace:\n");
    void *frames[128];
    const int count = ::backtrace(frames, 128);
    ::backtrace_symbols_fd(frames, count, fd);
    putStr(fd, "memory map:\n");
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps >= 0) {
        char chunk[4096];
        ssize_t got;
        while ((got = ::read(maps, chunk, sizeof(chunk))) > 0 || (got < 0 && errno == EINTR)) {
            if (got > 0)
                putRaw(fd, chunk, static_cast<size_t>(got));
        }
        ::close(maps);
    }
    putStr(fd, "end of report\n");
}

void reraiseWithDefaultAction(int sig)
{
    struct sigaction dfl;
    std::memset(&dfl, 0, sizeof(dfl));
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    // Pending until the handler returns; a fault that repeats on return meets
    // the default action as well.
    ::raise(sig);
}

int readBuildIdNote(struct dl_phdr_info *info, size_t, void *)
{
    // The first object is the program itself.
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_NOTE)
            continue;
        const char *p = reinterpret_cast<const char *>(info->dlpi_addr + ph.p_vaddr);
        const char *end = p + ph.p_memsz;
        while (p + sizeof(ElfW(Nhdr)) <= end) {
            const auto *note = reinterpret_cast<const ElfW(Nhdr) *>(p);
            const char *name = p + sizeof(ElfW(Nhdr));
            const char *desc = name + ((note->n_namesz + 3) & ~3u);
            const char *next = desc + ((note->n_descsz + 3) & ~3u);
            if (next > end)
                break;
            if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4
                && std::memcmp(name, "GNU", 4) == 0) {
                const size_t bytes = qMin<size_t>(note->n_descsz, (sizeof(g_buildId) - 1) / 2);
                for (size_t b = 0; b < bytes; ++b) {
                    const auto byte = static_cast<unsigned char>(desc[b]);
                    g_buildId[2 * b] = "0123456789abcdef"[byte >> 4];
                    g_buildId[2 * b + 1] = "0123456789abcdef"[byte & 0xF];
                }
                g_buildId[2 * bytes] = '\0';
                return 1;
            }
            p = next;
        }
    }
    return 1;
}

void refreshUtcOffset()
{
    const time_t now = ::time(nullptr);
    struct tm local;
    if (::localtime_r(&now, &local))
        g_utcOffset.store(local.tm_gmtoff);
}

} // namespace

void crashDumpFilter(int sig, siginfo_t *info, void *)
{
    if (g_inHandler) {
        // A crash inside the report: give up on it.
        reraiseWithDefaultAction(sig);
        return;
    }
    g_inHandler = 1;

    char timeText[32];
    formatLocalTime(timeText);

    bool written = false;
    char path[kPathMax] = {0};
    if (g_haveDumpFolder.load()) {
        append(path, sizeof(path), g_dumpFolder);
        if (append(path, sizeof(path), "/") && append(path, sizeof(path), timeText)
            && append(path, sizeof(path), ".dmp")) {
            makeFolders(g_dumpFolder);
            const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (fd >= 0) {
                writeReport(fd, sig, info, timeText);
                ::close(fd);
                written = true;

                // Leave a note for the next start.
                char pending[kPathMax] = {0};
                if (append(pending, sizeof(pending), g_dumpFolder)
                    && append(pending, sizeof(pending), kPendingName)) {
                    const int note = ::open(pending, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
                    if (note >= 0) {
                        putStr(note, path);
                        ::close(note);
                    }
                }
            }
        }
    }

    if (written) {
        putStr(STDERR_FILENO, "Tavrin crashed (");
        putStr(STDERR_FILENO, signalName(sig));
        putStr(STDERR_FILENO, "); report written to ");
        putStr(STDERR_FILENO, path);
        putStr(STDERR_FILENO, "\n");
    } else {
        writeReport(STDERR_FILENO, sig, info, timeText);
    }

    reraiseWithDefaultAction(sig);
}

bool installCrashDumpFilter()
{
    if (g_installed)
        return true;

    // backtrace() loads libgcc's unwinder on its first call; do that now,
    // not inside the handler.
    void *warmUp[2];
    ::backtrace(warmUp, 2);

    const ssize_t length = ::readlink("/proc/self/exe", g_exePath, sizeof(g_exePath) - 1);
    g_exePath[length > 0 ? length : 0] = '\0';
    g_buildId[0] = '\0';
    ::dl_iterate_phdr(readBuildIdNote, nullptr);
    refreshUtcOffset();

    stack_t altStack;
    std::memset(&altStack, 0, sizeof(altStack));
    altStack.ss_sp = g_altStack;
    altStack.ss_size = sizeof(g_altStack);
    if (::sigaltstack(&altStack, nullptr) != 0)
        qDebug() << "Crash handler: no alternate signal stack:" << std::strerror(errno);

    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_sigaction = crashDumpFilter;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    bool ok = true;
    for (const int sig : kCrashSignals) {
        if (::sigaction(sig, &action, nullptr) != 0) {
            qDebug() << "Crash handler: cannot catch signal" << sig << std::strerror(errno);
            ok = false;
        }
    }
    g_installed = true;
    return ok;
}

bool setCrashDumpFolder(const QString &folder)
{
    const QByteArray native = QFile::encodeName(QDir::cleanPath(folder));
    // Room for "/yyyy_MM_dd_hh_mm_ss.dmp" and the pending note's name.
    if (folder.isEmpty() || native.size() + 32 >= static_cast<int>(kPathMax)) {
        qDebug() << "Crash handler: dump folder refused, path empty or too long:" << folder;
        return false;
    }
    g_haveDumpFolder.store(false);
    std::memcpy(g_dumpFolder, native.constData(), static_cast<size_t>(native.size()) + 1);
    refreshUtcOffset();
    g_haveDumpFolder.store(true);
    return true;
}

QString crashDumpFolder()
{
    return g_haveDumpFolder.load() ? QFile::decodeName(g_dumpFolder) : QString();
}

QString takePendingCrashReport()
{
    if (!g_haveDumpFolder.load())
        return QString();
    QFile note(QFile::decodeName(g_dumpFolder) + QLatin1String(kPendingName));
    if (!note.open(QIODevice::ReadOnly))
        return QString();
    const QString report = QFile::decodeName(note.read(kPathMax)).trimmed();
    note.close();
    note.remove();
    return report;
}

QString programBuildId()
{
    if (!g_installed) {
        g_buildId[0] = '\0';
        ::dl_iterate_phdr(readBuildIdNote, nullptr);
    }
    return QString::fromLatin1(g_buildId);
}
