/*
 * Starts, watches and ends child processes, and works out CPU time, wake-ups and memory from what
 * /proc says of them. A Child goes from spawn() through hasEnded() or waitForEnd() to finish() or
 * stop(), which kill its process group, close its pidfd and reset it. SessionBus takes a
 * dbus-daemon down the same path and keeps two counters shared by all its objects. CPU figures
 * come from two samples of a process, subtracted thread by thread and divided by the seconds
 * between them.
 */
#include "benchProcess.h"

#include <QDir>
#include <QFile>
#include <QPair>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Rounds down to whole milliseconds, so 0.9 ms left gives 0. A passed deadline also gives 0, never
// a negative number, which poll() would take as "wait for ever".
int msUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

void sleepUntil(Clock::time_point deadline)
{
    // A signal can end poll() early, so the time left is worked out again until none remains.
    for (int left = msUntil(deadline); left > 0; left = msUntil(deadline))
        ::poll(nullptr, 0, left);
}

void sleepMs(int ms)
{
    sleepUntil(Clock::now() + std::chrono::milliseconds(ms));
}

// A file that cannot be opened reads as empty, so the /proc readers below get no data, not an
// error, for a process that has gone.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QString loadAverage()
{
    const QList<QByteArray> parts = readFile(QStringLiteral("/proc/loadavg")).split(' ');
    return parts.size() >= 3 ? QString::fromLatin1(parts[0] + ' ' + parts[1] + ' ' + parts[2]) : QStringLiteral("?");
}

QString runMark()
{
    // Built once, on the first call, so every child gets the same value. The random part tells
    // apart two runs that happen to get the same pid.
    static const QString mark = QLatin1String(kRunMarkName) + QLatin1Char('=') + QString::number(::getpid())
        + QLatin1Char('-') + QString::number(QRandomGenerator::global()->generate(), 16);
    return mark;
}

// ---- children -------------------------------------------------------------------------

Child spawn(const QStringList &command, const QStringList &environment, const SpawnOptions &options,
            Clock::time_point *started)
{
    // Everything the child needs is built before the fork.
    QList<QByteArray> argStore;
    for (const QString &a : command)
        argStore.append(QFile::encodeName(a));
    QList<QByteArray> envStore;
    for (const QString &e : environment)
        envStore.append(e.toLocal8Bit());
    envStore.append(runMark().toLocal8Bit());
    // argv and envp hold bare pointers into argStore and envStore, so both lists must be complete
    // by now and stay unchanged until execve(). Each array ends with the null pointer execve()
    // requires.
    std::vector<char *> argv;
    for (QByteArray &a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (QByteArray &e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    // O_APPEND keeps what earlier children wrote to the same log. The copies dup2() makes on 1 and
    // 2 lack close-on-exec, so they stay open in the program while this descriptor does not.
    const int logFd = options.logPath.isEmpty()
        ? ::open("/dev/null", O_WRONLY | O_CLOEXEC)
        : ::open(QFile::encodeName(options.logPath).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const int nullFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    Child child;
    // An empty command leaves only the null pointer in argv, so that test must come before
    // argStore.front(). The Child returned has pid -1, which hasEnded() reports as ended and
    // succeeded() as failed.
    if (argv.front() == nullptr || argStore.front().isEmpty())
        return child;
    if (started)
        *started = Clock::now();
    // Taken before the fork so that the child can tell whether its parent is still this process.
    // Had the parent died before prctl(), the death signal would never come.
    const pid_t benchmark = ::getpid();
    child.pid = ::fork();
    if (child.pid == 0) {
        ::dup2(nullFd, 0);
        if (logFd >= 0) {
            ::dup2(logFd, 1);
            ::dup2(logFd, 2);
        }
        ::setpgid(0, 0);
        // Groups go first and the user last: after setuid() the process no longer has the right to
        // change the other two.
        if (options.asNobody && (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0))
            ::_exit(126);
        // It ends with the benchmark, however that ends: Ctrl+C reaches only
        // the benchmark's process group, and each child has one of its own.
        // Set after the change of user, which clears it.
        if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != benchmark)
            ::_exit(125);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    // Done on both sides so that the group exists when spawn() returns and stop() can signal it
    // straight away.
    if (child.pid > 0)
        ::setpgid(child.pid, child.pid); // whichever of the two comes first
    if (logFd >= 0)
        ::close(logFd);
    if (nullFd >= 0)
        ::close(nullFd);
    // If the kernel gives no pidfd this is -1, and waitForEnd() falls back to asking every 5 ms.
    if (child.pid > 0)
        child.pidFd = int(::syscall(SYS_pidfd_open, child.pid, 0));
    return child;
}

bool succeeded(const Child &child)
{
    return child.ended && WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0;
}

// Reaps the child the first time it is found dead and keeps its status. The ended flag prevents a
// second waitpid() on a pid that may by then belong to another process.
bool hasEnded(Child &child)
{
    if (!child.ended && child.pid > 0 && ::waitpid(child.pid, &child.status, WNOHANG) == child.pid)
        child.ended = true;
    return child.ended || child.pid <= 0;
}

bool waitForEnd(Child &child, Clock::time_point deadline)
{
    if (child.ended || child.pid <= 0)
        return true;
    if (child.pidFd >= 0) {
        pollfd p{child.pidFd, POLLIN, 0};
        int ready = 0;
        // The timeout is computed afresh after each interruption. With the deadline already passed
        // it is 0, and the child is still checked once.
        while ((ready = ::poll(&p, 1, msUntil(deadline))) < 0 && errno == EINTR) { }
        if (ready <= 0 || !(p.revents & POLLIN))
            return false;
        ::waitpid(child.pid, &child.status, 0);
        child.ended = true;
        return true;
    }
    while (!hasEnded(child)) {
        if (Clock::now() >= deadline)
            return false;
        ::poll(nullptr, 0, 5);
    }
    return true;
}

// Kills the group even when the child itself has ended, since processes it started may live on.
// The wait may block because SIGKILL cannot be caught or ignored.
void finish(Child &child)
{
    if (child.pid > 0) {
        // The whole group: what the child started goes with it.
        ::kill(-child.pid, SIGKILL);
        if (!child.ended) {
            ::kill(child.pid, SIGKILL);
            int status = 0;
            ::waitpid(child.pid, &status, 0);
        }
    }
    if (child.pidFd >= 0)
        ::close(child.pidFd);
    // Clears the status as well, so succeeded() must be asked before this. With pid and pidFd back
    // at -1, a second call does nothing.
    child = Child();
}

void stop(Child &child, int graceMs)
{
    if (child.pid > 0 && !hasEnded(child)) {
        ::kill(-child.pid, SIGTERM);
        // The result is not needed: finish() kills whatever outlived the grace time.
        waitForEnd(child, Clock::now() + std::chrono::milliseconds(graceMs));
    }
    finish(child);
}

QByteArray readLine(int fd, Clock::time_point deadline)
{
    QByteArray line;
    char c = 0;
    pollfd p{fd, POLLIN, 0};
    // Reads byte by byte so that nothing after the newline is taken from the pipe. The deadline
    // covers the whole line; when it passes or the writer closes, what has come so far is
    // returned.
    while (::poll(&p, 1, msUntil(deadline)) > 0) {
        if (::read(fd, &c, 1) != 1 || c == '\n')
            break;
        line += c;
    }
    return line;
}

// ---- the session bus ----------------------------------------------------------------------

int SessionBus::s_started = 0;
// A daemon that starts but gives no address counts in both, so the two are equal whenever no bus
// is running.
int SessionBus::s_ended = 0;

bool SessionBus::start(const QStringList &environment, const QString &logPath, bool asNobody)
{
    end();
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    // The write end must survive the exec.
    const int addressFd = ::fcntl(fds[1], F_DUPFD, 100);
    SpawnOptions options;
    options.logPath = logPath;
    options.asNobody = asNobody;
    // F_DUPFD returned a copy without close-on-exec, numbered 100 or above; the daemon learns that
    // number from --print-address.
    m_daemon = spawn({QStringLiteral("/usr/bin/dbus-daemon"), QStringLiteral("--session"), QStringLiteral("--nofork"),
                      QStringLiteral("--nopidfile"), QStringLiteral("--print-address=%1").arg(addressFd)},
                     environment, options);
    ::close(addressFd);
    ::close(fds[1]);
    // Both write ends are closed here by now, so a daemon that dies ends the read at once instead
    // of after 20 seconds.
    m_address = QString::fromLatin1(readLine(fds[0], Clock::now() + std::chrono::seconds(20)).trimmed());
    ::close(fds[0]);
    if (m_daemon.pid > 0)
        ++s_started;
    if (m_address.isEmpty()) {
        end();
        return false;
    }
    return true;
}

void SessionBus::end()
{
    if (m_daemon.pid > 0) {
        stop(m_daemon, 2000);
        ++s_ended;
    }
    m_address.clear();
}

QList<pid_t> processesCarrying(const QString &mark)
{
    QList<pid_t> found;
    const QByteArray wanted = mark.toLocal8Bit();
    const pid_t self = ::getpid();
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const pid_t pid = entry.toInt(&numeric);
        if (!numeric || pid == self)
            continue;
        // The entries are separated by null bytes and compared whole, so a mark ending in -ab does
        // not match one ending in -abc. An unreadable environment matches nothing.
        const QList<QByteArray> variables = readFile(QStringLiteral("/proc/%1/environ").arg(pid)).split('\0');
        if (variables.contains(wanted))
            found.append(pid);
    }
    return found;
}

int countProcessesNamed(const QByteArray &name)
{
    int count = 0;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        entry.toInt(&numeric);
        // Linux cuts comm to 15 characters, so a longer name never matches.
        if (numeric && readFile(QStringLiteral("/proc/%1/comm").arg(entry)).trimmed() == name)
            ++count;
    }
    return count;
}

// ---- CPU time, wake-ups and memory -------------------------------------------------------

ProcessSample sampleProcess(pid_t pid)
{
    ProcessSample sample;
    const QString taskDir = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &tid : QDir(taskDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dir = taskDir + QLatin1Char('/') + tid;
        ThreadSample t;
        t.name = QString::fromLocal8Bit(readFile(dir + QStringLiteral("/comm")).trimmed());
        t.runNs = readFile(dir + QStringLiteral("/schedstat")).split(' ').value(0).toLongLong();
        // A voluntary switch is counted when a thread gives up the CPU to wait, so it stands for
        // one later wake-up. Being preempted does not count.
        for (const QByteArray &line : readFile(dir + QStringLiteral("/status")).split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                t.wakeUps = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        sample.insert(tid, t);
    }
    return sample;
}

CpuFigures cpuBetween(const ProcessSample &before, const ProcessSample &after, double seconds)
{
    CpuFigures out;
    if (after.isEmpty() || seconds <= 0)
        return out;
    qint64 runNs = 0;
    qint64 wakeUps = 0;
    QHash<QString, QPair<qint64, qint64>> byName; // run time, wake-ups
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        // A thread that started after the first sample is subtracted from zeros and counts in
        // full; one that ended before the second is left out.
        const ThreadSample first = before.value(it.key());
        runNs += it->runNs - first.runNs;
        wakeUps += it->wakeUps - first.wakeUps;
        byName[it->name].first += it->runNs - first.runNs;
        byName[it->name].second += it->wakeUps - first.wakeUps;
    }
    // For example, 30,000,000 ns over 2 seconds is 30 ms / 2 = 15 ms per second.
    out.msPerSecond = double(runNs) / 1e6 / seconds;
    out.wakeUpsPerSecond = double(wakeUps) / seconds;
    QList<QPair<QPair<qint64, qint64>, QString>> threads;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        threads.append({it.value(), it.key()});
    // Threads sharing a name were added up first. Run time decides the order, and wake-ups decide
    // between equal run times.
    std::sort(threads.begin(), threads.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList parts;
    for (int i = 0; i < threads.size() && i < 3; ++i)
        parts << QStringLiteral("%1 %2/%3")
                     .arg(threads[i].second)
                     .arg(double(threads[i].first.first) / 1e6 / seconds, 0, 'f', 2)
                     .arg(double(threads[i].first.second) / seconds, 0, 'f', 0);
    out.busiestThreads = parts.join(QStringLiteral(", "));
    return out;
}

// The clock starts after the first round of samples and is read after the second, and that one
// length serves all processes. Results keep the order of pids.
QList<CpuFigures> measureCpu(const QList<pid_t> &pids, int ms)
{
    QList<ProcessSample> before;
    for (pid_t pid : pids)
        before << sampleProcess(pid);
    const auto start = Clock::now();
    sleepUntil(start + std::chrono::milliseconds(ms));
    QList<ProcessSample> after;
    for (pid_t pid : pids)
        after << sampleProcess(pid);
    const double seconds = secondsSince(start);
    QList<CpuFigures> out;
    for (int i = 0; i < pids.size(); ++i)
        out << cpuBetween(before[i], after[i], seconds);
    return out;
}

void memoryOf(pid_t pid, long *rssKb, long *anonKb)
{
    *rssKb = *anonKb = -1;
    for (const QByteArray &line : readFile(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
        // "VmRSS:   5120 kB" becomes "5120 kB" and then "5120". A process without these lines
        // leaves both values at -1.
        const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0);
        if (line.startsWith("VmRSS:"))
            *rssKb = value.toLong();
        else if (line.startsWith("RssAnon:"))
            *anonKb = value.toLong();
    }
}

} // namespace bench
