#pragma once
// The processes bench_program starts and what it reads of them: a child in a
// process group of its own, a session bus of its own for each program, the
// CPU time and wake-ups of every thread of a process, and its memory.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>

#include <sys/types.h>

namespace bench {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start);
int msUntil(Clock::time_point deadline);
void sleepUntil(Clock::time_point deadline);
void sleepMs(int ms);
QByteArray readFile(const QString &path);
QString loadAverage();

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// Every process the benchmark starts carries this variable; what still
// carries it at the end was left behind.
constexpr char kRunMarkName[] = "TAVRIN_BENCH_RUN";
QString runMark(); // NAME=value, the same for the whole run

struct Child
{
    pid_t pid = -1;
    int pidFd = -1;
    bool ended = false;
    int status = 0; // as waitpid gives it, once ended
};

// The child ended with exit status 0.
bool succeeded(const Child &child);

struct SpawnOptions
{
    QString logPath; // stdout and stderr are appended to it
    bool asNobody = false; // ckb-next refuses to run as root
};

// Starts a program with exactly the given environment (plus the run's mark)
// in a process group of its own. `started` is taken just before the fork.
// Descriptors opened without O_CLOEXEC (a pipe the child reports on) are
// inherited.
Child spawn(const QStringList &command, const QStringList &environment, const SpawnOptions &options,
            Clock::time_point *started = nullptr);
bool hasEnded(Child &child);
// Waits for the child's end; false when it still runs at the deadline.
bool waitForEnd(Child &child, Clock::time_point deadline);
// Ends what is left of the child's process group at once and reaps it.
void finish(Child &child);
// SIGTERM to the child's process group, SIGKILL after `graceMs`.
void stop(Child &child, int graceMs);

// Reads one line that a child writes to the read end of a pipe; empty when
// none comes before the deadline.
QByteArray readLine(int fd, Clock::time_point deadline);

// A session bus for one program, as a desktop session gives each user:
// without one, every Qt program that looks for a bus starts a daemon of its
// own through X11 autolaunch that outlives it. It runs as the program's user
// and ends with the program (its whole process group, so a service it
// started goes with it).
class SessionBus
{
public:
    ~SessionBus() { end(); }
    bool start(const QStringList &environment, const QString &logPath, bool asNobody);
    QString address() const { return m_address; }
    void end();
    static int started() { return s_started; }
    static int ended() { return s_ended; }

private:
    Child m_daemon;
    QString m_address;
    static int s_started;
    static int s_ended;
};

// The processes (other than this one) whose environment carries the mark.
QList<pid_t> processesCarrying(const QString &mark);
int countProcessesNamed(const QByteArray &name);

// ---- CPU time, wake-ups and memory -------------------------------------------------

struct ThreadSample
{
    QString name;
    qint64 runNs = 0;
    qint64 wakeUps = 0;
};
using ProcessSample = QHash<QString, ThreadSample>; // by thread id

ProcessSample sampleProcess(pid_t pid);

struct CpuFigures
{
    double msPerSecond = -1;
    double wakeUpsPerSecond = -1;
    QString busiestThreads; // the three busiest, "name ms/s wake-ups/s"
};

CpuFigures cpuBetween(const ProcessSample &before, const ProcessSample &after, double seconds);

// The CPU of several processes over the same window.
QList<CpuFigures> measureCpu(const QList<pid_t> &pids, int ms);

// VmRSS and RssAnon in kB; -1 when unknown.
void memoryOf(pid_t pid, long *rssKb, long *anonKb);

} // namespace bench
