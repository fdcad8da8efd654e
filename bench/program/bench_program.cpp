// The whole program as a user runs it, measured from outside: started on a
// virtual X server of its own with a window manager (and so a system tray),
// with the simulated keyboard open. For every program and run it prints
//   - the time from the start until the main window is mapped,
//   - VmRSS and RssAnon five seconds after the start,
//   - the CPU time per second (all threads) and the wake-ups per second over
//     ten seconds with the window shown, and again over ten seconds with it
//     hidden in the tray,
//   - the time from SIGTERM to the end of the process,
// and the median of the runs. ckb-next, another Qt 5 keyboard configurator,
// is measured in the same runs when it is installed (without a device), so
// that the start-up can be compared on the same machine at the same load.
//
//   bench_program [--runs N] [--program [LABEL=]PATH]... [--no-ckb-next] [--keep]
//
// Without --program it measures the tavrin beside this executable. Giving
// several programs (two builds, say) measures them in turn within each run,
// so a busy machine weighs on all of them alike.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRssAfterMs = 5000;
constexpr int kCpuWindowMs = 10000;
constexpr int kSettleAfterHideMs = 1000;
constexpr int kMapTimeoutMs = 60000;
constexpr int kHideTimeoutMs = 10000;
constexpr int kExitTimeoutMs = 10000;
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int msUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

void sleepUntil(Clock::time_point deadline)
{
    for (int left = msUntil(deadline); left > 0; left = msUntil(deadline))
        ::poll(nullptr, 0, left);
}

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

// ---- a child process ---------------------------------------------------------

struct Child
{
    pid_t pid = -1;
    int pidFd = -1;
    bool ended = false;
};

// Starts a program with exactly the given environment, its output appended to
// logPath. Everything the child needs is built before the fork.
Child spawn(const QStringList &command, const QStringList &environment, const QString &logPath, bool asNobody,
            Clock::time_point *started)
{
    QList<QByteArray> argStore;
    for (const QString &a : command)
        argStore.append(QFile::encodeName(a));
    QList<QByteArray> envStore;
    for (const QString &e : environment)
        envStore.append(e.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (QByteArray &e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const int logFd = ::open(QFile::encodeName(logPath).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const int nullFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    Child child;
    *started = Clock::now();
    child.pid = ::fork();
    if (child.pid == 0) {
        ::dup2(nullFd, 0);
        if (logFd >= 0) {
            ::dup2(logFd, 1);
            ::dup2(logFd, 2);
        }
        ::setpgid(0, 0);
        if (asNobody && (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0))
            ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    if (logFd >= 0)
        ::close(logFd);
    if (nullFd >= 0)
        ::close(nullFd);
    if (child.pid > 0)
        child.pidFd = int(::syscall(SYS_pidfd_open, child.pid, 0));
    return child;
}

bool hasEnded(Child &child)
{
    int status = 0;
    if (!child.ended && child.pid > 0 && ::waitpid(child.pid, &status, WNOHANG) == child.pid)
        child.ended = true;
    return child.ended;
}

// Waits for the child's end; false when it is still running at the deadline.
bool waitForEnd(Child &child, Clock::time_point deadline)
{
    if (child.ended)
        return true;
    if (child.pidFd >= 0) {
        pollfd p{child.pidFd, POLLIN, 0};
        while (::poll(&p, 1, msUntil(deadline)) < 0 && errno == EINTR) {
        }
        if (!(p.revents & POLLIN))
            return false;
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        child.ended = true;
        return true;
    }
    while (!hasEnded(child)) {
        if (Clock::now() >= deadline)
            return false;
        ::poll(nullptr, 0, 1);
    }
    return true;
}

void finish(Child &child)
{
    if (child.pid > 0 && !child.ended) {
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
    }
    if (child.pidFd >= 0)
        ::close(child.pidFd);
    child = Child();
}

// ---- CPU time and wake-ups of every thread of a process --------------------

struct ThreadSample
{
    QString name;
    qint64 runNs = 0;
    qint64 wakeUps = 0;
};
using ProcessSample = QHash<QString, ThreadSample>; // by thread id

ProcessSample sampleProcess(pid_t pid)
{
    ProcessSample sample;
    const QString taskDir = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &tid : QDir(taskDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dir = taskDir + QLatin1Char('/') + tid;
        ThreadSample t;
        t.name = QString::fromLocal8Bit(readFile(dir + QStringLiteral("/comm")).trimmed());
        t.runNs = readFile(dir + QStringLiteral("/schedstat")).split(' ').value(0).toLongLong();
        for (const QByteArray &line : readFile(dir + QStringLiteral("/status")).split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                t.wakeUps = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        sample.insert(tid, t);
    }
    return sample;
}

struct CpuFigures
{
    double msPerSecond = -1;
    double wakeUpsPerSecond = -1;
    QString busiestThreads;
};

CpuFigures cpuBetween(const ProcessSample &before, const ProcessSample &after, double seconds)
{
    CpuFigures out;
    qint64 runNs = 0;
    qint64 wakeUps = 0;
    QHash<QString, qint64> byName;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const ThreadSample first = before.value(it.key());
        runNs += it->runNs - first.runNs;
        wakeUps += it->wakeUps - first.wakeUps;
        byName[it->name] += it->runNs - first.runNs;
    }
    out.msPerSecond = double(runNs) / 1e6 / seconds;
    out.wakeUpsPerSecond = double(wakeUps) / seconds;
    QList<QPair<qint64, QString>> threads;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        threads.append({it.value(), it.key()});
    std::sort(threads.begin(), threads.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList parts;
    for (int i = 0; i < threads.size() && i < 3; ++i)
        parts << QStringLiteral("%1 %2").arg(threads[i].second).arg(double(threads[i].first) / 1e6 / seconds, 0, 'f', 2);
    out.busiestThreads = parts.join(QStringLiteral(", "));
    return out;
}

CpuFigures measureCpu(pid_t pid, int ms)
{
    const ProcessSample before = sampleProcess(pid);
    const auto start = Clock::now();
    sleepUntil(start + std::chrono::milliseconds(ms));
    return cpuBetween(before, sampleProcess(pid), secondsSince(start));
}

// VmRSS and RssAnon in kB; -1 when unknown.
void memoryOf(pid_t pid, long *rssKb, long *anonKb)
{
    *rssKb = *anonKb = -1;
    for (const QByteArray &line : readFile(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
        const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0);
        if (line.startsWith("VmRSS:"))
            *rssKb = value.toLong();
        else if (line.startsWith("RssAnon:"))
            *anonKb = value.toLong();
    }
}

// ---- the X server, the window manager and the windows ------------------------

int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0; // windows come and go while they are looked at
}

class XSession
{
public:
    ~XSession() { stop(); }

    bool start(const QString &home, const QString &logDir)
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return false;
        Clock::time_point started;
        // -displayfd names a free display; the write end must survive exec.
        const int displayFd = ::fcntl(fds[1], F_DUPFD, 100);
        m_server = spawn({QStandardPaths::findExecutable(QStringLiteral("Xvfb")), QStringLiteral("-displayfd"),
                          QString::number(displayFd), QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                         {QStringLiteral("PATH=") + qEnvironmentVariable("PATH")}, logDir + QStringLiteral("/xvfb.log"),
                         false, &started);
        ::close(displayFd);
        ::close(fds[1]);
        QByteArray number;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        char c = 0;
        pollfd p{fds[0], POLLIN, 0};
        while (::poll(&p, 1, msUntil(deadline)) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (number.isEmpty())
            return false;
        m_name = QStringLiteral(":") + QString::fromLatin1(number);
        m_display = XOpenDisplay(m_name.toLatin1().constData());
        if (!m_display)
            return false;
        XSetErrorHandler(ignoreXErrors);
        m_root = DefaultRootWindow(m_display);
        XSelectInput(m_display, m_root, SubstructureNotifyMask);

        m_windowManager = spawn({QStandardPaths::findExecutable(QStringLiteral("icewm"))},
                                {QStringLiteral("PATH=") + qEnvironmentVariable("PATH"),
                                 QStringLiteral("DISPLAY=") + m_name, QStringLiteral("HOME=") + home},
                                logDir + QStringLiteral("/icewm.log"), false, &started);
        // Ready when it manages windows and its system tray is there.
        const Atom wmCheck = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
        const Atom tray = XInternAtom(m_display, "_NET_SYSTEM_TRAY_S0", False);
        const auto wmDeadline = Clock::now() + std::chrono::seconds(20);
        while (Clock::now() < wmDeadline) {
            if (windowProperty(m_root, wmCheck) != 0 && XGetSelectionOwner(m_display, tray) != None)
                return true;
            ::poll(nullptr, 0, 50);
        }
        return false;
    }

    void stop()
    {
        if (m_display)
            XCloseDisplay(m_display);
        m_display = nullptr;
        finish(m_windowManager);
        finish(m_server);
    }

    QString name() const { return m_name; }

    // The first window of the process that is mapped and at least 600 x 400
    // (its main window, not a tool tip or a message box); 0 when it does not
    // come before the deadline or the process ends.
    Window waitForMainWindow(Child &child, Clock::time_point deadline)
    {
        for (;;) {
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
                    const Window w = event.xcreatewindow.window;
                    XSelectInput(m_display, w, StructureNotifyMask);
                    if (isMainWindow(w, child.pid, true))
                        return w; // mapped before it was watched
                } else if (event.type == MapNotify && isMainWindow(event.xmap.window, child.pid, false)) {
                    return event.xmap.window;
                }
            }
            if (Clock::now() >= deadline || hasEnded(child))
                return 0;
            pollfd p{ConnectionNumber(m_display), POLLIN, 0};
            ::poll(&p, 1, std::min(msUntil(deadline), 100));
        }
    }

    bool waitForUnmap(Window window, Clock::time_point deadline)
    {
        for (;;) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(m_display, window, &attributes) || attributes.map_state != IsViewable)
                return true;
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                if ((event.type == UnmapNotify && event.xunmap.window == window)
                    || (event.type == DestroyNotify && event.xdestroywindow.window == window))
                    return true;
            }
            if (Clock::now() >= deadline)
                return false;
            pollfd p{ConnectionNumber(m_display), POLLIN, 0};
            ::poll(&p, 1, std::min(msUntil(deadline), 100));
        }
    }

    // A left click at a point relative to the window's top-right corner.
    void clickFromTopRight(Window window, int fromRight, int fromTop)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, window, &attributes))
            return;
        int x = 0;
        int y = 0;
        Window ignored;
        XTranslateCoordinates(m_display, window, m_root, 0, 0, &x, &y, &ignored);
        XTestFakeMotionEvent(m_display, -1, x + attributes.width - fromRight, y + fromTop, CurrentTime);
        XSync(m_display, False);
        ::poll(nullptr, 0, 300); // let the button see the pointer come in
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XSync(m_display, False);
    }

    // What the window manager's close button sends.
    void askToClose(Window window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, window, False, NoEventMask, &event);
        XSync(m_display, False);
    }

private:
    unsigned long windowProperty(Window window, Atom property)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        unsigned long value = 0;
        if (XGetWindowProperty(m_display, window, property, 0, 1, False, AnyPropertyType, &type, &format, &count,
                               &after, &data)
                == Success
            && data && count == 1 && format == 32)
            value = *reinterpret_cast<unsigned long *>(data);
        if (data)
            XFree(data);
        return value;
    }

    bool isMainWindow(Window window, pid_t pid, bool mustBeViewable)
    {
        static const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, window, &attributes))
            return false;
        if (mustBeViewable && attributes.map_state != IsViewable)
            return false;
        return attributes.width >= 600 && attributes.height >= 400 && windowProperty(window, pidAtom) == unsigned(pid);
    }

    Display *m_display = nullptr;
    Window m_root = 0;
    QString m_name;
    Child m_server;
    Child m_windowManager;
};

// ---- the programs --------------------------------------------------------------

struct Program
{
    QString label;
    QStringList command;
    bool asNobody = false;      // ckb-next refuses to run as root
    bool closeButtonHides = false; // tavrin: its own title bar's close button hides it to the tray
    QString home;
};

struct Figures
{
    double mapSeconds = -1;
    long rssKb = -1;
    long anonKb = -1;
    CpuFigures shown;
    CpuFigures hidden;
    double exitSeconds = -1;
    QString problem;
};

QStringList environmentFor(const Program &program, const QString &display)
{
    QStringList env{QStringLiteral("PATH=") + qEnvironmentVariable("PATH"),
                    QStringLiteral("DISPLAY=") + display,
                    QStringLiteral("HOME=") + program.home,
                    QStringLiteral("XDG_CONFIG_HOME=") + program.home + QStringLiteral("/.config"),
                    QStringLiteral("XDG_DATA_HOME=") + program.home + QStringLiteral("/.local/share"),
                    QStringLiteral("XDG_CACHE_HOME=") + program.home + QStringLiteral("/.cache"),
                    QStringLiteral("XDG_RUNTIME_DIR=") + program.home + QStringLiteral("/runtime"),
                    QStringLiteral("TAVRIN_SIMULATED_KEYBOARD=")
                        + qEnvironmentVariable("TAVRIN_SIMULATED_KEYBOARD", QStringLiteral("auto"))};
    // A user's own choices that change what is measured are kept.
    for (const char *name : {"LANG", "QT_XCB_GL_INTEGRATION", "TAVRIN_STARTUP_TRACE"})
        if (qEnvironmentVariableIsSet(name))
            env << QLatin1String(name) + QLatin1Char('=') + qEnvironmentVariable(name);
    return env;
}

Figures measure(XSession &x, const Program &program, const QString &logPath, bool full)
{
    Figures f;
    Clock::time_point started;
    Child child = spawn(program.command, environmentFor(program, x.name()), logPath, program.asNobody, &started);
    if (child.pid <= 0) {
        f.problem = QStringLiteral("could not start");
        return f;
    }
    const Window window = x.waitForMainWindow(child, started + std::chrono::milliseconds(kMapTimeoutMs));
    if (!window) {
        f.problem = hasEnded(child) ? QStringLiteral("ended before its window was mapped")
                                    : QStringLiteral("no main window");
        finish(child);
        return f;
    }
    f.mapSeconds = secondsSince(started);

    if (full) {
        sleepUntil(started + std::chrono::milliseconds(kRssAfterMs));
        memoryOf(child.pid, &f.rssKb, &f.anonKb);
        f.shown = measureCpu(child.pid, kCpuWindowMs);

        // Tavrin's frameless window has its own close button (close to the
        // tray is on by default); ckb-next hides on the window manager's.
        const auto hide = [&] {
            if (program.closeButtonHides)
                x.clickFromTopRight(window, 22, 24);
            else
                x.askToClose(window);
        };
        hide();
        bool hidden = x.waitForUnmap(window, Clock::now() + std::chrono::milliseconds(kHideTimeoutMs / 2));
        if (!hidden && !hasEnded(child)) {
            hide(); // a click on a busy machine can come before the button is ready
            hidden = x.waitForUnmap(window, Clock::now() + std::chrono::milliseconds(kHideTimeoutMs / 2));
        }
        if (!hidden)
            f.problem = QStringLiteral("window did not hide");
        else if (hasEnded(child))
            f.problem = QStringLiteral("ended instead of hiding");
        else {
            sleepUntil(Clock::now() + std::chrono::milliseconds(kSettleAfterHideMs));
            f.hidden = measureCpu(child.pid, kCpuWindowMs);
        }
    }

    if (!hasEnded(child)) {
        const auto asked = Clock::now();
        ::kill(child.pid, SIGTERM);
        if (waitForEnd(child, asked + std::chrono::milliseconds(kExitTimeoutMs)))
            f.exitSeconds = secondsSince(asked);
        else if (f.problem.isEmpty())
            f.problem = QStringLiteral("did not end on SIGTERM");
    }
    finish(child);
    return f;
}

double median(QList<double> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }), values.end());
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString number(double value, int decimals)
{
    return value < 0 ? QStringLiteral("-") : QString::number(value, 'f', decimals);
}

void printRow(const QString &label, const QString &what, const QList<double> &v)
{
    std::printf("%-24s %-7s %6s %8s %8s %8s %7s %8s %7s %7s\n", qPrintable(label), qPrintable(what),
                qPrintable(number(v[0], 2)), qPrintable(number(v[1], 1)), qPrintable(number(v[2], 1)),
                qPrintable(number(v[3], 2)), qPrintable(number(v[4], 1)), qPrintable(number(v[5], 2)),
                qPrintable(number(v[6], 1)), qPrintable(number(v[7], 3)));
}

QList<double> row(const Figures &f)
{
    return {f.mapSeconds,
            f.rssKb < 0 ? -1 : f.rssKb / 1024.0,
            f.anonKb < 0 ? -1 : f.anonKb / 1024.0,
            f.shown.msPerSecond,
            f.shown.wakeUpsPerSecond,
            f.hidden.msPerSecond,
            f.hidden.wakeUpsPerSecond,
            f.exitSeconds};
}

bool makeHome(const QString &home, bool forNobody)
{
    for (const char *sub : {"", "/.config", "/.local", "/.local/share", "/.cache", "/runtime"}) {
        const QString dir = home + QLatin1String(sub);
        if (!QDir().mkpath(dir))
            return false;
        if (forNobody && ::chown(QFile::encodeName(dir).constData(), kNobody, kNogroup) != 0)
            return false;
    }
    return QFile::setPermissions(home + QStringLiteral("/runtime"),
                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 3;
    bool withCkbNext = true;
    bool keep = false;
    QStringList paths;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--program") && i + 1 < args.size())
            paths << args[++i];
        else if (args[i] == QLatin1String("--no-ckb-next"))
            withCkbNext = false;
        else if (args[i] == QLatin1String("--keep"))
            keep = true;
        else {
            std::fprintf(stderr, "usage: %s [--runs N] [--program [LABEL=]PATH]... [--no-ckb-next] [--keep]\n", argv[0]);
            return 2;
        }
    }
    if (paths.isEmpty())
        paths << QStringLiteral("tavrin=") + app.applicationDirPath() + QStringLiteral("/tavrin");

    QTemporaryDir work;
    if (!work.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    if (keep) {
        work.setAutoRemove(false);
        std::printf("Homes and logs are kept in %s\n", qPrintable(work.path()));
    }
    QList<Program> programs;
    for (int i = 0; i < paths.size(); ++i) {
        Program p;
        const int equals = paths[i].indexOf(QLatin1Char('='));
        const QString path = QFileInfo(paths[i].mid(equals + 1)).absoluteFilePath();
        p.label = equals > 0 ? paths[i].left(equals) : path;
        p.command = QStringList{path};
        p.closeButtonHides = true;
        p.home = work.filePath(QStringLiteral("home%1").arg(i));
        programs << p;
    }
    const QString ckbNext = QStandardPaths::findExecutable(QStringLiteral("ckb-next"));
    if (withCkbNext && !ckbNext.isEmpty()) {
        Program p;
        p.label = QStringLiteral("ckb-next");
        p.command = QStringList{ckbNext};
        p.asNobody = ::geteuid() == 0;
        p.home = work.filePath(QStringLiteral("home-ckb-next"));
        programs << p;
    }
    for (const Program &p : programs) {
        if (!QFileInfo(p.command.first()).isExecutable()) {
            std::fprintf(stderr, "not a program: %s\n", qPrintable(p.command.first()));
            return 1;
        }
        if (!makeHome(p.home, p.asNobody)) {
            std::fprintf(stderr, "cannot prepare %s\n", qPrintable(p.home));
            return 1;
        }
    }

    XSession x;
    if (!x.start(work.filePath(QStringLiteral("wm-home")), work.path())) {
        std::fprintf(stderr, "Xvfb with icewm did not start (logs in %s)\n", qPrintable(work.path()));
        work.setAutoRemove(false);
        return 1;
    }

    std::printf("Whole program on Xvfb %s (1920x1080) with icewm, simulated keyboard; %d run(s), median.\n",
                qPrintable(x.name()), runs);
    std::printf("Load average at the start: %s (%ld cores)\n", qPrintable(loadAverage()), sysconf(_SC_NPROCESSORS_ONLN));
    std::fflush(stdout);

    // One start of each first, unmeasured: the files are in the page cache and
    // the settings written, as on a user's second start.
    for (int i = 0; i < programs.size(); ++i)
        measure(x, programs[i], work.filePath(QStringLiteral("program%1.log").arg(i)), false);

    QList<QList<Figures>> results;
    for (int i = 0; i < programs.size(); ++i)
        results << QList<Figures>();
    for (int run = 0; run < runs; ++run) {
        for (int i = 0; i < programs.size(); ++i) {
            const Figures f = measure(x, programs[i], work.filePath(QStringLiteral("program%1.log").arg(i)), true);
            results[i] << f;
            std::printf("run %d %s: map %s s, RSS %s MB (anon %s), shown %s ms/s [%s], hidden %s ms/s [%s], "
                        "SIGTERM %s s%s\n",
                        run + 1, qPrintable(programs[i].label), qPrintable(number(f.mapSeconds, 3)),
                        qPrintable(number(f.rssKb / 1024.0, 1)), qPrintable(number(f.anonKb / 1024.0, 1)),
                        qPrintable(number(f.shown.msPerSecond, 2)), qPrintable(f.shown.busiestThreads),
                        qPrintable(number(f.hidden.msPerSecond, 2)), qPrintable(f.hidden.busiestThreads),
                        qPrintable(number(f.exitSeconds, 3)),
                        f.problem.isEmpty() ? "" : qPrintable(QStringLiteral(" (") + f.problem + QLatin1Char(')')));
            std::fflush(stdout);
        }
    }

    std::printf("\n%-24s %-7s %6s %8s %8s %8s %7s %8s %7s %7s\n", "program", "", "map s", "VmRSS MB", "anon MB",
                "shown", "wake/s", "hidden", "wake/s", "TERM s");
    std::printf("%-24s %-7s %6s %8s %8s %8s %7s %8s %7s %7s\n", "", "", "", "at 5 s", "at 5 s", "ms/s", "", "ms/s", "",
                "");
    QList<QList<double>> medians;
    for (int i = 0; i < programs.size(); ++i) {
        QList<double> m;
        for (int column = 0; column < 8; ++column) {
            QList<double> values;
            for (const Figures &f : results[i])
                values << row(f)[column];
            m << median(values);
        }
        medians << m;
        printRow(programs[i].label, QStringLiteral("median"), m);
    }
    std::printf("Goals: map at most half of ckb-next's; RSS <= 60 MB, anon <= 20 MB; shown <= 2 ms/s; "
                "hidden <= 0.5 ms/s; SIGTERM < 0.5 s.\n");
    const int ckb = programs.size() - 1;
    if (programs[ckb].label == QLatin1String("ckb-next") && medians[ckb][0] > 0) {
        for (int i = 0; i < ckb; ++i) {
            QStringList ratios;
            for (int run = 0; run < runs; ++run)
                if (results[i][run].mapSeconds > 0 && results[ckb][run].mapSeconds > 0)
                    ratios << number(results[i][run].mapSeconds / results[ckb][run].mapSeconds, 2);
            std::printf("%s start-up against ckb-next's, run by run: %s (median of medians %s)\n",
                        qPrintable(programs[i].label), qPrintable(ratios.join(QStringLiteral(", "))),
                        qPrintable(number(medians[i][0] / medians[ckb][0], 2)));
        }
    } else if (withCkbNext) {
        std::printf("ckb-next is not installed: no comparison of the start-up.\n");
    }
    std::printf("Load average at the end: %s\n", qPrintable(loadAverage()));
    return 0;
}
