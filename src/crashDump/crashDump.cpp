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
#include <sys/ucontext.h>
#include <sys/uio.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

// Everything the handler reads is prepared here beforehand: it must not
// allocate, lock or format through the C library.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr size_t kPathMax = 4096;
constexpr char kPendingName[] = "/crash-pending";
constexpr int kMaxFrames = 128;
// Words of the crashed thread's stack in the report, from its stack pointer
// up.
constexpr int kStackWords = 64;
// How long the report waits for another thread to write its stack, and for
// all of them together.
constexpr long kThreadAnswerMs = 1000;
constexpr long kAllThreadsMs = 8000;
// A thread that crashes while another one writes the report waits this long
// for that report to end the process before it ends it itself.
constexpr long kSecondCrashWaitMs = 20000;

char g_dumpFolder[kPathMax];
std::atomic<bool> g_haveDumpFolder{false};
char g_exePath[kPathMax];
char g_buildId[2 * 64 + 1];
std::atomic<long> g_utcOffset{0};
bool g_installed = false;
// The real-time signal that asks another thread for its stack.
int g_threadStackSignal = 0;

alignas(16) char g_altStack[256 * 1024];

// The thread that writes the report (0: none). Only that thread uses the
// buffers below, so they need not lie on its (alternate) stack.
std::atomic<long> g_reportingThread{0};
char g_reportPath[kPathMax];
char g_pendingPath[kPathMax];
char g_folderScratch[kPathMax];
char g_scratch[4096];
alignas(8) char g_taskEntries[4096];
void *g_frames[kMaxFrames];

// The exchange with the thread asked for its stack: g_askedThread holds its
// id until it starts writing, then one of the states below.
std::atomic<int> g_reportFd{-1};
std::atomic<long> g_askedThread{0};
constexpr long kThreadWriting = -1;
constexpr long kThreadDone = -2;
constexpr long kThreadAbandoned = -3;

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

bool appendDec(char *buffer, size_t size, long long value)
{
    char digits[24];
    int n = 0;
    unsigned long long v = value < 0 ? 0 : static_cast<unsigned long long>(value);
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0 && n < 22);
    char text[24];
    for (int i = 0; i < n; ++i)
        text[i] = digits[n - 1 - i];
    text[n] = '\0';
    return append(buffer, size, text);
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

long currentThreadId()
{
    return static_cast<long>(::syscall(SYS_gettid));
}

long monotonicMs()
{
    struct timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void sleepMs(long ms)
{
    struct timespec left = {ms / 1000, (ms % 1000) * 1000000};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) { }
}

// Reads a small file whole into `out` (zero-terminated); the length read.
ssize_t readSmallFile(const char *path, char *out, size_t size)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    size_t used = 0;
    while (used + 1 < size) {
        const ssize_t got = ::read(fd, out + used, size - 1 - used);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        used += static_cast<size_t>(got);
    }
    ::close(fd);
    out[used] = '\0';
    return static_cast<ssize_t>(used);
}

// "/proc/self/task/<tid>/<file>"
bool taskFilePath(char *out, size_t size, long tid, const char *file)
{
    out[0] = '\0';
    return append(out, size, "/proc/self/task/") && appendDec(out, size, tid) && append(out, size, "/")
        && append(out, size, file);
}

void putThreadName(int fd, long tid)
{
    char path[64];
    char name[32];
    if (!taskFilePath(path, sizeof(path), tid, "comm") || readSmallFile(path, name, sizeof(name)) <= 0)
        return;
    char *end = name + std::strlen(name);
    while (end > name && (end[-1] == '\n' || end[-1] == '\r'))
        *--end = '\0';
    putStr(fd, name);
}

// Whether thread `tid` blocks `sig` (its status file's SigBlk mask).
bool threadBlocks(long tid, int sig)
{
    char path[64];
    if (!taskFilePath(path, sizeof(path), tid, "status") || readSmallFile(path, g_scratch, sizeof(g_scratch)) <= 0)
        return false;
    const char *line = std::strstr(g_scratch, "\nSigBlk:");
    if (!line)
        return false;
    line += 8;
    while (*line == ' ' || *line == '\t')
        ++line;
    unsigned long long mask = 0;
    for (; *line; ++line) {
        const char c = *line;
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            break;
        mask = (mask << 4) | static_cast<unsigned>(digit);
    }
    return sig >= 1 && sig <= 64 && (mask >> (sig - 1)) & 1;
}

// Reads memory that may not be mapped without touching it: the kernel
// copies it, or says it cannot.
bool safeRead(uintptr_t address, void *out, size_t length)
{
    struct iovec local = {out, length};
    struct iovec remote = {reinterpret_cast<void *>(address), length};
    const ssize_t got = ::process_vm_readv(::getpid(), &local, 1, &remote, 1, 0);
    if (got == static_cast<ssize_t>(length))
        return true;
    if (got >= 0 || errno == EFAULT || errno == ESRCH)
        return false;
    // The call is not allowed here (a container's system-call filter): a
    // pipe is told to take the bytes, which it refuses for unmapped memory.
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    const bool ok = ::write(pipeFds[1], reinterpret_cast<const void *>(address), length) == static_cast<ssize_t>(length)
        && ::read(pipeFds[0], out, length) == static_cast<ssize_t>(length);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return ok;
}

// ---- registers --------------------------------------------------------

struct NamedRegister
{
    const char *name;
    unsigned long long value;
};

// The registers of a signal's context; with `all` false only the program
// counter, the stack pointer and the frame pointer. Returns their number.
int contextRegisters(const void *context, bool all, NamedRegister *out)
{
    if (!context)
        return 0;
    const auto *uc = static_cast<const ucontext_t *>(context);
    int n = 0;
#if defined(__x86_64__)
    const greg_t *g = uc->uc_mcontext.gregs;
    static const struct
    {
        const char *name;
        int index;
    } kRegisters[] = {
        {"rip", REG_RIP}, {"rsp", REG_RSP}, {"rbp", REG_RBP},    {"rax", REG_RAX},       {"rbx", REG_RBX},
        {"rcx", REG_RCX}, {"rdx", REG_RDX}, {"rsi", REG_RSI},    {"rdi", REG_RDI},       {"r8", REG_R8},
        {"r9", REG_R9},   {"r10", REG_R10}, {"r11", REG_R11},    {"r12", REG_R12},       {"r13", REG_R13},
        {"r14", REG_R14}, {"r15", REG_R15}, {"eflags", REG_EFL}, {"trapno", REG_TRAPNO}, {"err", REG_ERR},
    };
    const int count = all ? int(sizeof(kRegisters) / sizeof(kRegisters[0])) : 3;
    for (int i = 0; i < count; ++i)
        out[n++] = {kRegisters[i].name, static_cast<unsigned long long>(g[kRegisters[i].index])};
#elif defined(__aarch64__)
    static const char *const kNames[] = {"x0",  "x1",  "x2",  "x3",  "x4",  "x5",  "x6",  "x7",  "x8",  "x9",  "x10",
                                         "x11", "x12", "x13", "x14", "x15", "x16", "x17", "x18", "x19", "x20", "x21",
                                         "x22", "x23", "x24", "x25", "x26", "x27", "x28", "x29", "x30"};
    out[n++] = {"pc", uc->uc_mcontext.pc};
    out[n++] = {"sp", uc->uc_mcontext.sp};
    out[n++] = {"x29", uc->uc_mcontext.regs[29]};
    if (all) {
        for (int i = 0; i < 31; ++i) {
            if (i != 29)
                out[n++] = {kNames[i], uc->uc_mcontext.regs[i]};
        }
        out[n++] = {"pstate", uc->uc_mcontext.pstate};
    }
#else
    (void)uc;
    (void)all;
    (void)out;
#endif
    return n;
}

void putRegisters(int fd, const void *context, bool all)
{
    NamedRegister registers[40];
    const int count = contextRegisters(context, all, registers);
    if (count == 0) {
        putStr(fd, "  not available\n");
        return;
    }
    for (int i = 0; i < count; ++i) {
        putStr(fd, "  ");
        putStr(fd, registers[i].name);
        putStr(fd, " ");
        putHex(fd, registers[i].value);
        putStr(fd, "\n");
    }
}

// The second register of contextRegisters is the stack pointer.
bool stackPointerOf(const void *context, uintptr_t *sp)
{
    NamedRegister registers[40];
    if (contextRegisters(context, false, registers) < 2)
        return false;
    *sp = static_cast<uintptr_t>(registers[1].value);
    return true;
}

void putStackWords(int fd, const void *context)
{
    uintptr_t sp = 0;
    if (!stackPointerOf(context, &sp)) {
        putStr(fd, "  not available\n");
        return;
    }
    // A run of unreadable words (a stack pointer in the guard page after an
    // overflow) is one line.
    int unreadableFrom = -1;
    for (int i = 0; i <= kStackWords; ++i) {
        const uintptr_t address = sp + static_cast<uintptr_t>(i) * sizeof(uintptr_t);
        uintptr_t word = 0;
        const bool readable = i < kStackWords && safeRead(address, &word, sizeof(word));
        if (!readable && i < kStackWords) {
            if (unreadableFrom < 0)
                unreadableFrom = i;
            continue;
        }
        if (unreadableFrom >= 0) {
            putStr(fd, "  ");
            putHex(fd, sp + static_cast<uintptr_t>(unreadableFrom) * sizeof(uintptr_t));
            putStr(fd, " to ");
            putHex(fd, address - 1);
            putStr(fd, ": unreadable\n");
            unreadableFrom = -1;
        }
        if (i == kStackWords)
            break;
        putStr(fd, "  ");
        putHex(fd, address);
        putStr(fd, ": ");
        putHex(fd, word);
        putStr(fd, "\n");
    }
}

// ---- the other threads' stacks ----------------------------------------

// Runs on a thread asked for its stack: writes its registers and its
// return addresses into the report, unless the report stopped waiting.
void writeThreadStack(int, siginfo_t *, void *context)
{
    const int savedErrno = errno;
    long asked = currentThreadId();
    if (g_askedThread.compare_exchange_strong(asked, kThreadWriting)) {
        const int fd = g_reportFd.load();
        if (fd >= 0) {
            putRegisters(fd, context, false);
            void *frames[64];
            const int count = ::backtrace(frames, 64);
            ::backtrace_symbols_fd(frames, count, fd);
        }
        g_askedThread.store(kThreadDone);
    }
    errno = savedErrno;
}

// Asks thread `tid` for its stack and waits for it. False when the thread
// is still writing at the deadline: the report then lists no more threads.
bool askForStack(int fd, long tid, long deadline)
{
    g_askedThread.store(tid);
    if (::syscall(SYS_tgkill, static_cast<long>(::getpid()), tid, g_threadStackSignal) != 0) {
        g_askedThread.store(0);
        putStr(fd, "  not read: the thread has ended\n");
        return true;
    }
    const long answerBy = monotonicMs() + kThreadAnswerMs;
    for (;;) {
        long state = g_askedThread.load();
        if (state == kThreadDone)
            break;
        const long now = monotonicMs();
        if (state == tid && (now > answerBy || now > deadline)) {
            if (g_askedThread.compare_exchange_strong(state, kThreadAbandoned)) {
                putStr(fd, "  not read: no answer\n");
                break;
            }
            continue;
        }
        if (state == kThreadWriting && now > deadline + kThreadAnswerMs) {
            putStr(fd, "\n  (the thread did not finish; no further threads are read)\n");
            return false;
        }
        sleepMs(1);
    }
    g_askedThread.store(0);
    return true;
}

// Every thread of the process but the calling one, with what it was doing.
void putOtherThreads(int fd, long self)
{
    const int tasks = ::open("/proc/self/task", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (tasks < 0) {
        putStr(fd, "  cannot be listed\n");
        return;
    }
    if (g_threadStackSignal > 0) {
        struct sigaction ask;
        std::memset(&ask, 0, sizeof(ask));
        ask.sa_sigaction = writeThreadStack;
        ask.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESTART;
        sigemptyset(&ask.sa_mask);
        ::sigaction(g_threadStackSignal, &ask, nullptr);
    }
    g_reportFd.store(fd);
    const long deadline = monotonicMs() + kAllThreadsMs;
    bool asking = g_threadStackSignal > 0;
    for (;;) {
        const long got = ::syscall(SYS_getdents64, tasks, g_taskEntries, sizeof(g_taskEntries));
        if (got <= 0)
            break;
        for (long pos = 0; pos < got;) {
            // struct linux_dirent64: inode (8 bytes), offset (8), record
            // length (2), type (1), name.
            unsigned short recordLength = 0;
            std::memcpy(&recordLength, g_taskEntries + pos + 16, sizeof(recordLength));
            const char *name = g_taskEntries + pos + 19;
            pos += recordLength;
            if (recordLength == 0)
                break;
            long tid = 0;
            for (const char *c = name; *c >= '0' && *c <= '9'; ++c)
                tid = tid * 10 + (*c - '0');
            if (tid <= 0 || tid == self)
                continue;
            putStr(fd, "thread ");
            putDec(fd, tid);
            putStr(fd, " ");
            putThreadName(fd, tid);
            putStr(fd, ":\n");
            if (!asking)
                putStr(fd, "  not read\n");
            else if (monotonicMs() > deadline)
                putStr(fd, "  not read: the report's time ran out\n");
            else if (threadBlocks(tid, g_threadStackSignal))
                putStr(fd, "  not read: the thread blocks signals\n");
            else
                asking = askForStack(fd, tid, deadline);
        }
    }
    ::close(tasks);
    g_reportFd.store(-1);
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
    const size_t length = std::strlen(path);
    if (length >= sizeof(g_folderScratch))
        return;
    std::memcpy(g_folderScratch, path, length + 1);
    for (size_t i = 1; i <= length; ++i) {
        if (g_folderScratch[i] == '/' || g_folderScratch[i] == '\0') {
            const char saved = g_folderScratch[i];
            g_folderScratch[i] = '\0';
            ::mkdir(g_folderScratch, 0700);
            g_folderScratch[i] = saved;
        }
    }
}

// Creates the file at `path` for writing, without opening what is there:
// whatever has the name (a report of the same second, or a link planted in
// its place) is removed first, a link itself and never its target. -1, with
// errno, when it cannot be made.
int createReplacing(const char *path)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
        if (::unlink(path) != 0)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

void writeReport(int fd, int sig, const siginfo_t *info, const void *context, const char *timeText)
{
    const long self = currentThreadId();
    putStr(fd, "Tavrin crash report\ntime: ");
    putStr(fd, timeText);
    putStr(fd, "\nsignal: ");
    putDec(fd, sig);
    putStr(fd, " ");
    putStr(fd, signalName(sig));
    if (info) {
        putStr(fd, "\ncode: ");
        putDec(fd, info->si_code);
        if (info->si_code <= 0) {
            // Sent (kill, tgkill, raise, abort), not raised by a fault.
            putStr(fd, "\nsent by process: ");
            putDec(fd, info->si_pid);
        } else {
            putStr(fd, "\nfault address: ");
            putHex(fd, reinterpret_cast<unsigned long long>(info->si_addr));
        }
    }
    putStr(fd, "\nprocess: ");
    putDec(fd, ::getpid());
    putStr(fd, "\nthread: ");
    putDec(fd, self);
    putStr(fd, "\nthread name: ");
    putThreadName(fd, self);
    // On the alternate stack after an overflow of the thread's own stack;
    // "none" would mean a thread that an overflow leaves without a report.
    stack_t altStack;
    std::memset(&altStack, 0, sizeof(altStack));
    ::sigaltstack(nullptr, &altStack);
    putStr(fd, "\nalternate signal stack: ");
    putStr(fd, (altStack.ss_flags & SS_ONSTACK) ? "in use" : (altStack.ss_flags & SS_DISABLE) ? "none" : "not in use");
    struct utsname system;
    if (::uname(&system) == 0) {
        putStr(fd, "\nsystem: ");
        putStr(fd, system.sysname);
        for (const char *part : {system.release, system.version, system.machine}) {
            putStr(fd, " ");
            putStr(fd, part);
        }
    }
    putStr(fd, "\nexecutable: ");
    putStr(fd, g_exePath);
    putStr(fd, "\nbuild id: ");
    putStr(fd, g_buildId);
    putStr(fd, "\nregisters:\n");
    putRegisters(fd, context, true);
    putStr(fd, "stack words from the stack pointer up:\n");
    putStackWords(fd, context);
    putStr(fd, "backtrace:\n");
    const int count = ::backtrace(g_frames, kMaxFrames);
    ::backtrace_symbols_fd(g_frames, count, fd);
    putStr(fd, "other threads:\n");
    putOtherThreads(fd, self);
    putStr(fd, "memory map:\n");
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps >= 0) {
        ssize_t got;
        while ((got = ::read(maps, g_scratch, sizeof(g_scratch))) > 0 || (got < 0 && errno == EINTR)) {
            if (got > 0)
                putRaw(fd, g_scratch, static_cast<size_t>(got));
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

void crashDumpFilter(int sig, siginfo_t *info, void *context)
{
    const long self = currentThreadId();
    long owner = 0;
    if (!g_reportingThread.compare_exchange_strong(owner, self)) {
        // owner == self: a crash inside the report; give up on it.
        // Otherwise another thread writes the report of an earlier crash
        // and ends the process when done (it also reads this thread's
        // stack meanwhile).
        if (owner != self)
            sleepMs(kSecondCrashWaitMs);
        reraiseWithDefaultAction(sig);
        return;
    }

    char timeText[32];
    formatLocalTime(timeText);

    bool written = false;
    int createError = 0;
    g_reportPath[0] = '\0';
    if (g_haveDumpFolder.load()) {
        append(g_reportPath, sizeof(g_reportPath), g_dumpFolder);
        if (append(g_reportPath, sizeof(g_reportPath), "/") && append(g_reportPath, sizeof(g_reportPath), timeText)
            && append(g_reportPath, sizeof(g_reportPath), ".dmp")) {
            makeFolders(g_dumpFolder);
            const int fd = createReplacing(g_reportPath);
            createError = fd < 0 ? errno : 0;
            if (fd >= 0) {
                writeReport(fd, sig, info, context, timeText);
                ::close(fd);
                written = true;

                // Leave a note for the next start.
                g_pendingPath[0] = '\0';
                if (append(g_pendingPath, sizeof(g_pendingPath), g_dumpFolder)
                    && append(g_pendingPath, sizeof(g_pendingPath), kPendingName)) {
                    const int note = createReplacing(g_pendingPath);
                    if (note >= 0) {
                        putStr(note, g_reportPath);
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
        putStr(STDERR_FILENO, g_reportPath);
        putStr(STDERR_FILENO, "\n");
    } else {
        if (createError != 0) {
            putStr(STDERR_FILENO, "Tavrin crashed; its report cannot be written to ");
            putStr(STDERR_FILENO, g_reportPath);
            putStr(STDERR_FILENO, " (error ");
            putDec(STDERR_FILENO, createError);
            putStr(STDERR_FILENO, ") and follows here\n");
        }
        writeReport(STDERR_FILENO, sig, info, context, timeText);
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
    // The stack request is one of the last real-time signals, away from
    // those that libraries take from the start of the range.
    g_threadStackSignal = SIGRTMAX - 2 > SIGRTMIN ? SIGRTMAX - 2 : 0;

    // The main thread's; every other thread gets its own when it starts
    // (threadStartHook.cpp).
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
