// The whole program as a user runs it, measured from outside: started on an X
// server of the benchmark's own with a window manager (and so a system
// tray), a session bus and a sound server of its own, with the simulated
// keyboard open. Each figure is printed with its goal and with the peer or
// floor it is held against, measured in the same run:
//
//   idle       start to the main window (against ckb-next, another Qt 5
//              keyboard configurator, and against an empty Qt window),
//              VmRSS and RssAnon 5 s after the start, CPU time and wake-ups
//              a second with the window shown and hidden in the tray, and
//              the time SIGTERM takes;
//   streamed   a computed effect (the custom per-key light, chosen on the
//              lighting page with clicks) streamed to the keyboard: CPU and
//              wake-ups shown and in the tray, and the light reports the
//              simulated keyboard received against the rate the pacing asks
//              for;
//   music      music rhythm on test sound played into the sound server's
//              only output, against cava at 60 frames a second reading the
//              same output's monitor over the same windows;
//   breathing  the keyboard's own effect (Breathing, chosen with a click)
//              animated on the picture of the lighting page, nothing
//              streamed; a run counts only when the picture shows the
//              effect's light at the peak of a breath before and after it
//              is measured.
//
// The picture figures (breathing, and streamed and music with the window
// shown) are also held against the picture's floor: tavrin_picture_floor,
// one widget drawing the same picture (background, lit keys, legends) at
// the same 30 ms tick on the same display, measured in every run.
//
// Each program gets a session bus of its own, which ends with it; a message
// box that ckb-next shows (its daemon is not running) is closed as a user
// closes it before anything is measured (one that comes up while a program
// is measured is named beside its figures). Medians of the runs; every run
// measures every program, so a busy machine weighs on all of them alike.
//
//   bench_program [--runs N] [--window-seconds S] [--scenarios idle,streamed,music,breathing]
//                 [--program [LABEL=]PATH]... [--no-peers] [--keep]
//
// The defaults (3 runs, 3 s windows) keep `make bench` near five minutes;
// steadier figures take longer windows (--runs 5 --window-seconds 10: about
// ten minutes for this benchmark alone). A peer that is not installed, or a sound server that does
// not start, leaves its figures "not measured"; the benchmark goes on.

#include "benchProcess.h"
#include "benchSound.h"
#include "benchX11.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace bench;

namespace {

constexpr int kRssAfterMs = 5000;
constexpr int kSettleMs = 1000;
constexpr int kMapTimeoutMs = 60000;
constexpr int kHideTimeoutMs = 10000;
constexpr int kExitTimeoutMs = 10000;
constexpr int kStreamTimeoutMs = 10000;
constexpr int kSoundSeconds = 90;

// The light frames the pacing asks for: one every 30 ms.
constexpr double kFramesPerSecond = 1000.0 / 30.0;

// Where Tavrin's controls are, from the top-left corner of its 1500 x 820
// main window (English, the layout it opens with).
constexpr int kLightingPageX = 62, kLightingPageY = 610; // "Lighting" in the page list
constexpr int kBreathingX = 340, kBreathingY = 610; // "Breathing"
constexpr int kCustomEffectX = 506, kCustomEffectY = 755; // "Custom"
constexpr int kExtendedX = 538, kExtendedY = 790; // "Extended Lighting": music rhythm
constexpr int kCloseFromRight = 22, kCloseFromTop = 24; // its title bar's close button
constexpr int kEffectButtonHalfWidth = 60, kEffectButtonHalfHeight = 9;
constexpr int kRestingPointerX = 750, kRestingPointerY = 60; // over the picture's empty top
const QRect kKeyboardPicture(380, 90, 960, 310);

// A pixel of the picture shows a light when two of its channels differ by
// more than this: the keycaps, the case and the background are greys and
// blue-greys that stay below 30 (a keycap is (75, 79, 98)).
constexpr int kLitChroma = 60;
// The share of the picture's pixels that must show a light at the peak of a
// breath: the lit keys at full brightness cover about half of it.
constexpr double kLitPictureShare = 0.10;
// Long enough for a few breaths at the slowest speed.
constexpr int kLitTimeoutMs = 15000;

// ---- small helpers --------------------------------------------------------------------

double median(QList<double> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return !(v >= 0); }), values.end());
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString number(double value, int decimals)
{
    return value < 0 || std::isnan(value) ? QStringLiteral("-") : QString::number(value, 'f', decimals);
}

double ratio(double a, double b)
{
    return a >= 0 && b > 0 ? a / b : -1;
}

// "met", or by how much the goal is missed.
QString verdict(double value, double goal, const QString &unit, int decimals)
{
    if (value < 0)
        return QStringLiteral("not measured");
    if (value <= goal)
        return QStringLiteral("met");
    // A miss never reads as "missed by 0.00".
    while (decimals < 4 && value - goal < 0.5 * std::pow(10.0, -decimals))
        ++decimals;
    return QStringLiteral("missed by %1%2").arg(value - goal, 0, 'f', decimals).arg(unit);
}

void print(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// ---- what the simulated keyboard received --------------------------------------------------

// Reads the simulated keyboard's trace as it grows and counts the colour
// reports (command 0x0E) it received.
class TraceCounter
{
public:
    void setPath(const QString &path)
    {
        m_path = path;
        m_offset = 0;
        m_partial.clear();
    }
    bool enabled() const { return !m_path.isEmpty(); }

    struct Counts
    {
        qint64 lightReports = 0; // 0x0E, keys and side light
        qint64 frames = 0; // key report 0: a frame starts
        qint64 litReports = 0; // 0x0E with a colour that is not black
    };

    // What came in since the last call.
    Counts take()
    {
        Counts counts;
        QFile file(m_path);
        if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly))
            return counts;
        file.seek(m_offset);
        const QByteArray bytes = m_partial + file.readAll();
        m_offset = file.pos();
        const int end = bytes.lastIndexOf('\n') + 1;
        m_partial = bytes.mid(end);
        for (const QByteArray &line : bytes.left(end).split('\n')) {
            // "out 01 0e <kind> 00 <index> <length> <colours...>"
            if (!line.startsWith("out 01 0e "))
                continue;
            ++counts.lightReports;
            const QList<QByteArray> fields = line.split(' ');
            if (fields.value(3) == "00" && fields.value(5) == "00")
                ++counts.frames;
            const int length = fields.value(6).toInt(nullptr, 16);
            for (int i = 0; i < length && 7 + i < fields.size(); ++i) {
                if (fields.at(7 + i) != "00") {
                    ++counts.litReports;
                    break;
                }
            }
        }
        return counts;
    }

private:
    QString m_path;
    qint64 m_offset = 0;
    QByteArray m_partial;
};

// ---- the programs --------------------------------------------------------------------------

enum class Kind { Tavrin, CkbNext, EmptyWindow, Cava, PictureFloor };

struct Program
{
    QString label;
    QStringList command;
    Kind kind = Kind::Tavrin;
    bool asNobody = false;
    QString home;
    // XDG_RUNTIME_DIR: in memory where the machine has a tmpfs, as a login
    // session's is.
    QString runtime;
};

struct Session
{
    XSession *x = nullptr;
    SoundServer *sound = nullptr;
    QString workDir;
    QString soundPath;
    QString cavaConfig;
    int windowMs = 5000;
};

QStringList environmentFor(const Program &program, const Session &s)
{
    QStringList env{QStringLiteral("PATH=") + qEnvironmentVariable("PATH"),
                    QStringLiteral("DISPLAY=") + s.x->name(),
                    QStringLiteral("XAUTHORITY=")
                        + (program.asNobody ? s.x->authorityFileForNobody() : s.x->authorityFile()),
                    QStringLiteral("HOME=") + program.home,
                    QStringLiteral("XDG_CONFIG_HOME=") + program.home + QStringLiteral("/.config"),
                    QStringLiteral("XDG_DATA_HOME=") + program.home + QStringLiteral("/.local/share"),
                    QStringLiteral("XDG_CACHE_HOME=") + program.home + QStringLiteral("/.cache"),
                    QStringLiteral("XDG_RUNTIME_DIR=") + program.runtime};
    if (program.kind == Kind::Tavrin)
        // Every run meets the keyboard as it leaves the factory: what an
        // earlier run left on it would change what is measured.
        env << QStringLiteral("TAVRIN_SIMULATED_KEYBOARD=")
                       + qEnvironmentVariable("TAVRIN_SIMULATED_KEYBOARD", QStringLiteral("auto"))
            << QStringLiteral("TAVRIN_SIM_MEMORY=off");
    if ((program.kind == Kind::Tavrin || program.kind == Kind::Cava) && s.sound)
        env << s.sound->serverVariable();
    // A user's own choices that change what is measured are kept.
    for (const char *name : {"LANG", "QT_XCB_GL_INTEGRATION", "TAVRIN_STARTUP_TRACE"})
        if (qEnvironmentVariableIsSet(name))
            env << QLatin1String(name) + QLatin1Char('=') + qEnvironmentVariable(name);
    return env;
}

bool makeHome(const Program &program)
{
    for (const QString &dir : {program.home, program.home + QStringLiteral("/.config"),
                               program.home + QStringLiteral("/.local"), program.home + QStringLiteral("/.local/share"),
                               program.home + QStringLiteral("/.cache"), program.runtime}) {
        if (!QDir().mkpath(dir))
            return false;
        if (program.asNobody && ::chown(QFile::encodeName(dir).constData(), kNobody, kNogroup) != 0)
            return false;
    }
    return QFile::setPermissions(program.runtime,
                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// One start of a program with its own session bus.
class Running
{
public:
    Running(const Session &s, const Program &program, const QString &logPath, const QStringList &extraEnvironment)
        : m_session(s), m_program(program)
    {
        QStringList env = environmentFor(program, s) + extraEnvironment;
        if (!m_bus.start(env, logPath, program.asNobody)) {
            problem = QStringLiteral("its session bus did not start");
            return;
        }
        env << QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + m_bus.address();
        SpawnOptions options;
        options.logPath = logPath;
        options.asNobody = program.asNobody;
        child = spawn(program.command, env, options, &started);
        if (child.pid <= 0)
            problem = QStringLiteral("could not start");
    }

    ~Running() { end(nullptr); }

    bool waitForWindow()
    {
        if (child.pid <= 0)
            return false;
        window = m_session.x->waitForMainWindow(child, started + std::chrono::milliseconds(kMapTimeoutMs));
        if (!window) {
            problem = hasEnded(child) ? QStringLiteral("ended before its window was mapped")
                                      : QStringLiteral("no main window");
            return false;
        }
        mapSeconds = secondsSince(started);
        return true;
    }

    // Waits as a user does, closing any message box that comes up.
    void waitUntil(Clock::time_point deadline)
    {
        do {
            m_session.x->closeDialogs(child.pid);
            sleepUntil(std::min(deadline, Clock::now() + std::chrono::milliseconds(100)));
        } while (Clock::now() < deadline);
    }
    void waitFor(int ms) { waitUntil(Clock::now() + std::chrono::milliseconds(ms)); }

    // The CPU over a window; a message box that came up meanwhile is named,
    // since its figures are then not those of the program alone.
    CpuFigures measureCpu(int ms)
    {
        const CpuFigures figures = bench::measureCpu({child.pid}, ms).value(0);
        if (m_session.x->closeDialogs(child.pid) > 0 && problem.isEmpty())
            problem = QStringLiteral("a message box came up while it was measured");
        return figures;
    }

    // Into the tray: Tavrin's own close button hides its frameless window
    // (close to the tray is on by default); the others hide on the window
    // manager's.
    bool hideToTray()
    {
        const auto hide = [this] {
            if (m_program.kind == Kind::Tavrin)
                m_session.x->clickFromTopRight(window, kCloseFromRight, kCloseFromTop);
            else
                m_session.x->askToClose(window);
        };
        // ckb-next says in a message box that it goes on in the tray.
        const auto waitForUnmap = [this](int ms) {
            const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
            while (
                !m_session.x->waitForUnmap(window, std::min(deadline, Clock::now() + std::chrono::milliseconds(200)))) {
                if (Clock::now() >= deadline || hasEnded(child))
                    return false;
                m_session.x->closeDialogs(child.pid);
            }
            return true;
        };
        hide();
        bool hidden = waitForUnmap(kHideTimeoutMs / 2);
        if (!hidden && !hasEnded(child)) {
            hide(); // a click on a busy machine can come before the button is ready
            hidden = waitForUnmap(kHideTimeoutMs / 2);
        }
        if (!hidden)
            problem = QStringLiteral("window did not hide");
        else if (hasEnded(child))
            problem = QStringLiteral("ended instead of hiding");
        return hidden && !hasEnded(child);
    }

    // SIGTERM and the time until the process has ended; then its bus ends.
    void end(double *exitSeconds)
    {
        if (child.pid > 0 && !hasEnded(child)) {
            const auto asked = Clock::now();
            ::kill(child.pid, SIGTERM);
            if (waitForEnd(child, asked + std::chrono::milliseconds(kExitTimeoutMs))) {
                if (exitSeconds)
                    *exitSeconds = secondsSince(asked);
            } else if (problem.isEmpty()) {
                problem = QStringLiteral("did not end on SIGTERM");
            }
        }
        finish(child);
        m_bus.end();
    }

    Child child;
    Window window = 0;
    Clock::time_point started;
    double mapSeconds = -1;
    QString problem;

private:
    const Session &m_session;
    Program m_program;
    SessionBus m_bus;
};

// ---- the figures of one start --------------------------------------------------------------

struct Figures
{
    double mapSeconds = -1;
    long rssKb = -1;
    long anonKb = -1;
    CpuFigures shown;
    CpuFigures hidden;
    double exitSeconds = -1;
    // streamed and music: what the keyboard received, a second
    double reportsShown = -1;
    double reportsHidden = -1;
    double framesShown = -1;
    double framesHidden = -1;
    double litShare = -1; // share of the colour reports that were not black
    // music: cava over the same windows
    CpuFigures peerShown;
    CpuFigures peerHidden;
    // breathing: the share of the picture that changed in 300 ms, and the
    // largest share of it seen lit before and after the measurement
    double pictureChange = -1;
    double litBefore = -1;
    double litAfter = -1;
    QString problem;
};

Figures failed(const QString &why)
{
    Figures f;
    f.problem = why;
    return f;
}

// Idle: start-up, memory and CPU with the window shown and in the tray.
Figures measureIdle(const Session &s, const Program &program, const QString &logPath, bool full)
{
    Figures f;
    Running run(s, program, logPath, {});
    if (!run.waitForWindow()) {
        f.problem = run.problem;
        return f;
    }
    f.mapSeconds = run.mapSeconds;
    if (!full) // a message box that comes after the window would take the SIGTERM
        run.waitUntil(run.started + std::chrono::milliseconds(kRssAfterMs / 2));
    if (full && program.kind != Kind::EmptyWindow) {
        run.waitUntil(run.started + std::chrono::milliseconds(kRssAfterMs));
        memoryOf(run.child.pid, &f.rssKb, &f.anonKb);
        f.shown = run.measureCpu(s.windowMs);
        if (run.hideToTray()) {
            run.waitFor(kSettleMs);
            f.hidden = run.measureCpu(s.windowMs);
        }
    }
    run.end(&f.exitSeconds);
    f.problem = run.problem;
    return f;
}

// Opens the lighting page and, unless effect is null, clicks an effect;
// `done(selected)` says whether it took, `selected` telling whether the
// effect's button changed its look (it shows as the chosen one). One more
// try when it did not take.
bool chooseOnLightingPage(const Session &s, Running &run, const QPoint *effect,
                          const std::function<bool(bool selected)> &done)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        s.x->clickAt(run.window, kLightingPageX, kLightingPageY);
        run.waitFor(1500);
        bool selected = false;
        if (effect) {
            const QRect button(effect->x() - kEffectButtonHalfWidth, effect->y() - kEffectButtonHalfHeight,
                               2 * kEffectButtonHalfWidth, 2 * kEffectButtonHalfHeight);
            const QByteArray before = s.x->grab(run.window, button);
            s.x->clickAt(run.window, effect->x(), effect->y());
            s.x->movePointer(run.window, kRestingPointerX, kRestingPointerY); // no hover look
            run.waitFor(700);
            selected = XSession::changedShare(before, s.x->grab(run.window, button)) > 0.02;
        }
        if (done(selected))
            return true;
    }
    return false;
}

// A computed effect streamed to the keyboard: the custom light, or music
// rhythm with cava beside it on the same sound. A counting start has the
// simulated keyboard trace what it receives and counts the light reports;
// the trace costs the program about 1 ms of CPU a second at this rate, so
// the CPU figures come from starts without it, which check instead that the
// effect's button shows as chosen (and, for music, that Tavrin captures).
Figures measureStreamed(const Session &s, const Program &program, const QString &logPath, const QPoint &effect,
                        const Program *peer, const QString &tracePath, bool counting)
{
    TraceCounter trace;
    if (counting) {
        QFile::remove(tracePath);
        trace.setPath(tracePath);
    }
    const bool music = s.sound && effect == QPoint(kExtendedX, kExtendedY);

    Child sound;
    std::unique_ptr<Running> peerRun;
    if (music) {
        sound = playSound(*s.sound, s.soundPath, s.workDir + QStringLiteral("/pacat.log"));
        if (peer)
            peerRun = std::make_unique<Running>(s, *peer, s.workDir + QStringLiteral("/cava.log"), QStringList());
        sleepMs(500);
        if (hasEnded(sound) || (peerRun && hasEnded(peerRun->child))) {
            Figures f = failed(hasEnded(sound) ? QStringLiteral("the test sound did not play")
                                               : QStringLiteral("cava ended at once"));
            peerRun.reset();
            stop(sound, 1000);
            return f;
        }
    }
    const int othersCapturing = music ? s.sound->captureStreams() : 0;
    const auto endAll = [&] {
        peerRun.reset();
        stop(sound, 1000);
    };

    Figures f;
    Running run(s, program, logPath,
                counting ? QStringList{QStringLiteral("TAVRIN_SIM_TRACE=") + tracePath} : QStringList());
    if (!run.waitForWindow()) {
        f.problem = run.problem;
        endAll();
        return f;
    }
    f.mapSeconds = run.mapSeconds;
    run.waitUntil(run.started + std::chrono::milliseconds(kRssAfterMs - 2000));
    trace.take();
    const bool chosen = chooseOnLightingPage(s, run, &effect, [&](bool selected) {
        if (!counting)
            return selected && (!music || s.sound->captureStreams() > othersCapturing);
        const auto deadline = Clock::now() + std::chrono::milliseconds(kStreamTimeoutMs / 2);
        while (Clock::now() < deadline) {
            if (trace.take().lightReports > 0)
                return true;
            run.waitFor(200);
        }
        return false;
    });
    if (!chosen) {
        f.problem = counting ? QStringLiteral("no light reports after the effect was chosen")
            : music          ? QStringLiteral("music rhythm not chosen, or Tavrin does not capture")
                             : QStringLiteral("the effect's button does not show as chosen");
        run.end(&f.exitSeconds);
        endAll();
        return f;
    }
    run.waitFor(kSettleMs);
    memoryOf(run.child.pid, &f.rssKb, &f.anonKb);

    const auto measure = [&](CpuFigures *mine, CpuFigures *theirs, double *reports, double *frames,
                             TraceCounter::Counts *all) {
        trace.take();
        const auto start = Clock::now();
        QList<pid_t> pids{run.child.pid};
        if (peerRun)
            pids << peerRun->child.pid;
        const QList<CpuFigures> cpu = measureCpu(pids, s.windowMs);
        const double seconds = secondsSince(start);
        *mine = cpu.value(0);
        if (theirs)
            *theirs = cpu.value(1);
        if (counting) {
            const TraceCounter::Counts counts = trace.take();
            *reports = double(counts.lightReports) / seconds;
            *frames = double(counts.frames) / seconds;
            all->lightReports += counts.lightReports;
            all->litReports += counts.litReports;
        }
    };
    TraceCounter::Counts all;
    measure(&f.shown, peerRun ? &f.peerShown : nullptr, &f.reportsShown, &f.framesShown, &all);
    if (run.hideToTray()) {
        run.waitFor(kSettleMs);
        measure(&f.hidden, peerRun ? &f.peerHidden : nullptr, &f.reportsHidden, &f.framesHidden, &all);
    }
    if (counting)
        f.litShare = all.lightReports > 0 ? double(all.litReports) / double(all.lightReports) : -1;
    run.end(&f.exitSeconds);
    f.problem = run.problem;
    if (peerRun && hasEnded(peerRun->child) && f.problem.isEmpty())
        f.problem = QStringLiteral("cava ended during the measurement");
    endAll();
    return f;
}

// The share of the pixels (as XSession::grab gives them, 0x00RRGGBB) that
// show a light; -1 for no pixels.
double litShare(const QByteArray &pixels)
{
    const int n = pixels.size() / 4;
    if (n == 0)
        return -1;
    const auto *p = reinterpret_cast<const quint32 *>(pixels.constData());
    int lit = 0;
    for (int i = 0; i < n; ++i) {
        const int r = int((p[i] >> 16) & 0xff), g = int((p[i] >> 8) & 0xff), b = int(p[i] & 0xff);
        lit += std::max({r, g, b}) - std::min({r, g, b}) > kLitChroma;
    }
    return double(lit) / n;
}

// The lit share of the keyboard picture at the peak of a breath: the
// largest over looks taken until the share, once it reached
// kLitPictureShare, falls again, or kLitTimeoutMs goes by (a breath passes
// its peak within that time).
double peakLitShare(const Session &s, Running &run)
{
    double peak = -1;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kLitTimeoutMs);
    do {
        const double share = litShare(s.x->grab(run.window, kKeyboardPicture));
        if (peak >= kLitPictureShare && share < peak)
            break;
        peak = std::max(peak, share);
        run.waitFor(40);
    } while (Clock::now() < deadline);
    return peak;
}

// The keyboard's own effect on the lighting page's picture: Breathing,
// chosen with a click. The picture must show the effect's light at the
// peak of a breath before and after the measurement: a picture that only
// flickers between greys costs less to draw and would measure something
// else.
Figures measureBreathing(const Session &s, const Program &program, const QString &logPath, const QString &tracePath)
{
    QFile::remove(tracePath);
    TraceCounter trace;
    trace.setPath(tracePath);
    Figures f;
    Running run(s, program, logPath, {QStringLiteral("TAVRIN_SIM_TRACE=") + tracePath});
    if (!run.waitForWindow()) {
        f.problem = run.problem;
        return f;
    }
    f.mapSeconds = run.mapSeconds;
    run.waitUntil(run.started + std::chrono::milliseconds(kRssAfterMs - 2000));
    const QPoint breathing(kBreathingX, kBreathingY);
    // Breathing may be the chosen effect already: its button then keeps its
    // look, and the light on the picture decides.
    const bool animated = chooseOnLightingPage(s, run, &breathing, [&](bool) {
        f.litBefore = peakLitShare(s, run);
        f.pictureChange = s.x->changedShare(run.window, kKeyboardPicture, 300);
        return f.litBefore >= kLitPictureShare && f.pictureChange > 0.001;
    });
    if (!animated) {
        f.problem = f.litBefore < kLitPictureShare
            ? QStringLiteral("the picture shows no light on the lighting page")
            : QStringLiteral("the picture does not change on the lighting page");
        run.end(&f.exitSeconds);
        return f;
    }
    run.waitFor(kSettleMs);
    trace.take();
    const auto start = Clock::now();
    f.shown = measureCpu({run.child.pid}, s.windowMs).value(0);
    f.reportsShown = double(trace.take().lightReports) / secondsSince(start);
    f.litAfter = peakLitShare(s, run);
    run.end(&f.exitSeconds);
    f.problem = run.problem;
    if (f.litAfter < kLitPictureShare && f.problem.isEmpty())
        f.problem = QStringLiteral("the picture showed no light after the measurement");
    return f;
}

// The floor of the animated picture: one widget drawing the same picture at
// the same tick, its window shown on the same display.
Figures measureFloor(const Session &s, const Program &floor, const QString &logPath)
{
    Figures f;
    Running run(s, floor, logPath, {});
    if (!run.waitForWindow()) {
        f.problem = run.problem;
        return f;
    }
    f.mapSeconds = run.mapSeconds;
    run.waitFor(kSettleMs);
    f.shown = run.measureCpu(s.windowMs);
    run.end(&f.exitSeconds);
    f.problem = run.problem;
    return f;
}

QString problemText(const Figures &f)
{
    return f.problem.isEmpty() ? QString() : QStringLiteral(" (") + f.problem + QLatin1Char(')');
}

QString cpuText(const CpuFigures &c)
{
    return QStringLiteral("%1 ms/s %2 wake-ups/s [%3]")
        .arg(number(c.msPerSecond, 2), number(c.wakeUpsPerSecond, 1), c.busiestThreads);
}

// ---- results --------------------------------------------------------------------------------

struct Results
{
    QMap<QString, QList<Figures>> byKey; // "scenario/label"

    QList<Figures> get(const QString &scenario, const QString &label) const
    {
        return byKey.value(scenario + QLatin1Char('/') + label);
    }
    void add(const QString &scenario, const QString &label, const Figures &f)
    {
        byKey[scenario + QLatin1Char('/') + label] << f;
    }
};

double medianOf(const QList<Figures> &runs, const std::function<double(const Figures &)> &value)
{
    QList<double> values;
    for (const Figures &f : runs)
        values << value(f);
    return median(values);
}

// The median of run-by-run ratios: each pair measured in the same run.
double medianRatio(const QList<Figures> &mine, const QList<Figures> &theirs,
                   const std::function<double(const Figures &)> &a, const std::function<double(const Figures &)> &b)
{
    QList<double> values;
    for (int i = 0; i < mine.size() && i < theirs.size(); ++i)
        values << ratio(a(mine[i]), b(theirs[i]));
    return median(values);
}

double medianRatio(const QList<Figures> &runs, const std::function<double(const Figures &)> &a,
                   const std::function<double(const Figures &)> &b)
{
    return medianRatio(runs, runs, a, b);
}

void printGoals(const Results &r, const QString &label, const QStringList &scenarios, const QString &peerNote,
                const QString &cavaNote, int runs)
{
    print(
        QStringLiteral("\n== %1: the figures of the goals (medians of %2 run(s); peers and floors from the same runs)")
            .arg(label)
            .arg(runs));
    const auto ms = [](const CpuFigures &c) { return c.msPerSecond; };
    const auto wake = [](const CpuFigures &c) { return c.wakeUpsPerSecond; };
    // The picture's floor, measured in every run beside the program.
    const QList<Figures> floorRuns = r.get(QStringLiteral("floor"), QStringLiteral("picture floor"));
    const double floor = medianOf(floorRuns, [&](const Figures &x) { return ms(x.shown); });
    const auto againstFloor = [&](double value, double allowance, const QString &allowanceName) {
        if (floor < 0)
            return QStringLiteral("picture floor not measured");
        const double goal = 1.2 * floor + qMax(0.0, allowance);
        return QStringLiteral("picture floor %1 ms/s (%2x); goal <= 1.2x the floor%3 = %4 ms/s: %5")
            .arg(number(floor, 1), number(ratio(value, floor), 2), allowanceName, number(goal, 1),
                 verdict(value, goal, QStringLiteral(" ms/s"), 1));
    };

    if (scenarios.contains(QLatin1String("streamed"))) {
        const QList<Figures> f = r.get(QStringLiteral("streamed"), label);
        const double shown = medianOf(f, [&](const Figures &x) { return ms(x.shown); });
        const double hidden = medianOf(f, [&](const Figures &x) { return ms(x.hidden); });
        print(QStringLiteral("Computed effect (custom light) streamed to the keyboard:"));
        print(QStringLiteral("  window shown against the floor: %1")
                  .arg(againstFloor(shown, hidden, QStringLiteral(" + the tray figure"))));
        print(QStringLiteral("  window shown: %1 ms/s, %2 wake-ups/s; goal <= 20 ms/s: %3")
                  .arg(number(shown, 1), number(medianOf(f, [&](const Figures &x) { return wake(x.shown); }), 0),
                       verdict(shown, 20, QStringLiteral(" ms/s"), 1)));
        print(QStringLiteral("  in the tray:  %1 ms/s, %2 wake-ups/s; goal <= 5 ms/s: %3")
                  .arg(number(hidden, 1), number(medianOf(f, [&](const Figures &x) { return wake(x.hidden); }), 0),
                       verdict(hidden, 5, QStringLiteral(" ms/s"), 1)));
        const QList<Figures> counted = r.get(QStringLiteral("streamed-count"), label);
        const double reportsShown = medianOf(counted, [](const Figures &x) { return x.reportsShown; });
        const double reportsHidden = medianOf(counted, [](const Figures &x) { return x.reportsHidden; });
        const double perFrame = medianRatio(
            counted, [](const Figures &x) { return x.reportsShown; }, [](const Figures &x) { return x.framesShown; });
        const double floor = perFrame > 0 ? std::round(perFrame) * kFramesPerSecond : -1;
        print(QStringLiteral("  light reports the keyboard received (counting start): %1/s shown, %2/s in the tray; "
                             "the pacing asks for %3/s (a frame of %4 reports every 30 ms): %5x and %6x")
                  .arg(number(reportsShown, 0), number(reportsHidden, 0), number(floor, 0),
                       number(std::round(perFrame), 0), number(ratio(reportsShown, floor), 2),
                       number(ratio(reportsHidden, floor), 2)));
    }
    if (scenarios.contains(QLatin1String("music"))) {
        const QList<Figures> f = r.get(QStringLiteral("music"), label);
        print(QStringLiteral("Music rhythm against cava (60 frames/s, the same sound, the same windows%1):")
                  .arg(cavaNote.isEmpty() ? QString() : QStringLiteral("; cava ") + cavaNote));
        for (bool shownWindow : {true, false}) {
            const auto mine = [&](const Figures &x) { return ms(shownWindow ? x.shown : x.hidden); };
            const auto theirs = [&](const Figures &x) { return ms(shownWindow ? x.peerShown : x.peerHidden); };
            const double tavrin = medianOf(f, mine);
            const double cava = medianOf(f, theirs);
            const double x = medianRatio(f, mine, theirs);
            const double goal = shownWindow ? 0.8 : 0.5;
            print(QStringLiteral("  %1 Tavrin %2 ms/s (%3 wake-ups/s), cava %4 ms/s: %5x; goal <= %6x: %7")
                      .arg(shownWindow ? QStringLiteral("window shown:") : QStringLiteral("in the tray: "),
                           number(tavrin, 1),
                           number(medianOf(f, [&](const Figures &y) { return wake(shownWindow ? y.shown : y.hidden); }),
                                  0),
                           number(cava, 1), number(x, 2), QString::number(goal),
                           cavaNote.isEmpty() ? verdict(x, goal, QStringLiteral("x"), 2) : cavaNote));
        }
        const double shownMusic = medianOf(f, [&](const Figures &x) { return ms(x.shown); });
        const double cavaShown = medianOf(f, [&](const Figures &x) { return ms(x.peerShown); });
        print(QStringLiteral("  window shown against the floor: %1")
                  .arg(cavaNote.isEmpty() ? againstFloor(shownMusic, cavaShown, QStringLiteral(" + 1.0x cava"))
                                          : cavaNote));
        const QList<Figures> counted = r.get(QStringLiteral("music-count"), label);
        print(QStringLiteral("  light reports (counting start): %1/s shown, %2/s in the tray; %3 % of them not black")
                  .arg(number(medianOf(counted, [](const Figures &x) { return x.reportsShown; }), 0),
                       number(medianOf(counted, [](const Figures &x) { return x.reportsHidden; }), 0),
                       number(100 * medianOf(counted, [](const Figures &x) { return x.litShare; }), 0)));
    }
    if (scenarios.contains(QLatin1String("breathing"))) {
        const QList<Figures> f = r.get(QStringLiteral("breathing"), label);
        // A run whose picture showed no light measured something else.
        const auto lit = [](const Figures &x) {
            return x.litBefore >= kLitPictureShare && x.litAfter >= kLitPictureShare;
        };
        const double shown = medianOf(f, [&](const Figures &x) { return lit(x) ? ms(x.shown) : -1; });
        print(QStringLiteral("Keyboard's own effect (Breathing) animated on the picture, nothing streamed:"));
        print(QStringLiteral("  picture lit at the peak of a breath: %1 % before, %2 % after the measurement "
                             "(median; a run below %3 % is not counted): %4 of %5 runs counted")
                  .arg(number(100 * medianOf(f, [](const Figures &x) { return x.litBefore; }), 1),
                       number(100 * medianOf(f, [](const Figures &x) { return x.litAfter; }), 1),
                       number(100 * kLitPictureShare, 0))
                  .arg(std::count_if(f.begin(), f.end(), lit))
                  .arg(f.size()));
        print(QStringLiteral("  %1 ms/s, %2 wake-ups/s (light reports: %3/s); goal <= 15 ms/s: %4")
                  .arg(number(shown, 1), number(medianOf(f, [&](const Figures &x) { return wake(x.shown); }), 0),
                       number(medianOf(f, [](const Figures &x) { return x.reportsShown; }), 0),
                       verdict(shown, 15, QStringLiteral(" ms/s"), 1)));
        print(QStringLiteral("  against the floor: %1").arg(againstFloor(shown, 0, QString())));
        // The same runs paired: the floor of each run is measured just
        // before the program, so a machine that drifts between runs moves
        // both. Shown beside the goal's figure, not instead of it.
        QList<double> paired;
        for (int i = 0; i < f.size() && i < floorRuns.size(); ++i) {
            if (lit(f[i]) && ms(floorRuns[i].shown) > 0)
                paired << ms(f[i].shown) / ms(floorRuns[i].shown);
        }
        if (!paired.isEmpty()) {
            QStringList each;
            for (double x : qAsConst(paired))
                each << number(x, 2);
            print(QStringLiteral("  run by run against the floor of the same run: median %1x (%2)")
                      .arg(number(median(paired), 2), each.join(QLatin1Char(' '))));
        }
    }
    if (scenarios.contains(QLatin1String("idle"))) {
        const QList<Figures> f = r.get(QStringLiteral("idle"), label);
        const QList<Figures> ckb = r.get(QStringLiteral("idle"), QStringLiteral("ckb-next"));
        const QList<Figures> empty = r.get(QStringLiteral("idle"), QStringLiteral("empty Qt window"));
        print(QStringLiteral("Idle with a keyboard open:"));
        for (bool shownWindow : {true, false}) {
            const auto cpu = [&](const Figures &x) { return ms(shownWindow ? x.shown : x.hidden); };
            const auto wakeUps = [&](const Figures &x) { return wake(shownWindow ? x.shown : x.hidden); };
            const double c = medianOf(f, cpu);
            const double w = medianOf(f, wakeUps);
            const double goalCpu = shownWindow ? 1.0 : 0.3;
            const double goalWake = shownWindow ? 3 : 2;
            print(QStringLiteral("  %1 %2 ms/s, %3 wake-ups/s; goal <= %4 ms/s, <= %5 wake-ups/s: %6, %7; "
                                 "ckb-next %8")
                      .arg(shownWindow ? QStringLiteral("window shown:") : QStringLiteral("in the tray: "),
                           number(c, 2), number(w, 1), QString::number(goalCpu), QString::number(goalWake),
                           verdict(c, goalCpu, QStringLiteral(" ms/s"), 2),
                           verdict(w, goalWake, QStringLiteral(" wake-ups/s"), 1),
                           ckb.isEmpty() ? peerNote
                                         : QStringLiteral("%1 ms/s, %2 wake-ups/s")
                                               .arg(number(medianOf(ckb, cpu), 2), number(medianOf(ckb, wakeUps), 1))));
        }
        const auto map = [](const Figures &x) { return x.mapSeconds; };
        // The start's goals: at most 0.9x ckb-next's and 2x an empty Qt
        // window's, each pair started in the same run.
        constexpr double kStartGoalCkb = 0.9;
        constexpr double kStartGoalEmpty = 2.0;
        const double againstCkb = medianRatio(f, ckb, map, map);
        const double againstEmpty = medianRatio(f, empty, map, map);
        const QString againstCkbText = ckb.isEmpty() ? QStringLiteral("ckb-next %1").arg(peerNote)
                                                     : QStringLiteral("ckb-next %1 s: %2x, goal <= %3x: %4")
                                                           .arg(number(medianOf(ckb, map), 3), number(againstCkb, 2),
                                                                QString::number(kStartGoalCkb),
                                                                verdict(againstCkb, kStartGoalCkb, QStringLiteral("x"), 2));
        print(QStringLiteral("Start to the main window: %1 s; %2; empty Qt window %3 s: %4x, goal <= %5x: %6")
                  .arg(number(medianOf(f, map), 3), againstCkbText, number(medianOf(empty, map), 3),
                       number(againstEmpty, 2), QString::number(kStartGoalEmpty),
                       verdict(againstEmpty, kStartGoalEmpty, QStringLiteral("x"), 2)));
        const double rss = medianOf(f, [](const Figures &x) { return x.rssKb < 0 ? -1 : x.rssKb / 1024.0; });
        const double anon = medianOf(f, [](const Figures &x) { return x.anonKb < 0 ? -1 : x.anonKb / 1024.0; });
        print(QStringLiteral("Memory 5 s after the start: resident %1 MB, goal <= 50 MB: %2; anonymous %3 MB, "
                             "goal <= 15 MB: %4; ckb-next %5")
                  .arg(number(rss, 1), verdict(rss, 50, QStringLiteral(" MB"), 1), number(anon, 1),
                       verdict(anon, 15, QStringLiteral(" MB"), 1),
                       ckb.isEmpty()
                           ? peerNote
                           : QStringLiteral("%1 / %2 MB")
                                 .arg(number(medianOf(ckb, [](const Figures &x) { return x.rssKb / 1024.0; }), 1),
                                      number(medianOf(ckb, [](const Figures &x) { return x.anonKb / 1024.0; }), 1))));
        print(QStringLiteral("SIGTERM to the end of the process: %1 s; ckb-next %2")
                  .arg(number(medianOf(f, [](const Figures &x) { return x.exitSeconds; }), 3),
                       ckb.isEmpty() ? peerNote
                                     : number(medianOf(ckb, [](const Figures &x) { return x.exitSeconds; }), 3)
                               + QStringLiteral(" s")));
    }
    print(QStringLiteral("Transport capacity against its pacing ceiling: printed by bench_hid_transport."));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 3;
    int windowSeconds = 3;
    bool withPeers = true;
    bool keep = false;
    QStringList scenarios{QStringLiteral("idle"), QStringLiteral("streamed"), QStringLiteral("music"),
                          QStringLiteral("breathing")};
    const QStringList known = scenarios;
    QStringList paths;
    const QStringList args = app.arguments();
    const auto usage = [&] {
        std::fprintf(stderr,
                     "usage: %s [--runs N] [--window-seconds S] [--scenarios %s] [--program [LABEL=]PATH]... "
                     "[--no-peers] [--keep]\n",
                     argv[0], qPrintable(known.join(QLatin1Char(','))));
        return 2;
    };
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--window-seconds") && i + 1 < args.size())
            windowSeconds = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--scenarios") && i + 1 < args.size())
            scenarios = args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (args[i] == QLatin1String("--program") && i + 1 < args.size())
            paths << args[++i];
        else if (args[i] == QLatin1String("--no-peers") || args[i] == QLatin1String("--no-ckb-next"))
            withPeers = false;
        else if (args[i] == QLatin1String("--keep"))
            keep = true;
        else
            return usage();
    }
    for (const QString &scenario : scenarios)
        if (!known.contains(scenario))
            return usage();
    if (paths.isEmpty())
        paths << QStringLiteral("tavrin=") + app.applicationDirPath() + QStringLiteral("/tavrin");

    const int busesBefore = countProcessesNamed("dbus-daemon");
    QTemporaryDir work;
    if (!work.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    // ckb-next runs as nobody: it must reach its own home below.
    ::chmod(QFile::encodeName(work.path()).constData(), 0711);
    // A desktop session's runtime folder is a tmpfs (pam_systemd mounts
    // one per user): what a program keeps there, a lock file that it syncs
    // say, costs no disk write. The programs' runtime folders are in memory
    // too when the machine has /dev/shm, and on the disk beside the homes
    // otherwise.
    const QString shm = QStringLiteral("/dev/shm");
    QTemporaryDir runtimes(QFileInfo(shm).isDir() && QFileInfo(shm).isWritable()
                               ? shm + QStringLiteral("/tavrin-bench-XXXXXX")
                               : work.filePath(QStringLiteral("runtime-XXXXXX")));
    if (!runtimes.isValid()) {
        std::fprintf(stderr, "no folder for the runtime folders\n");
        return 1;
    }
    ::chmod(QFile::encodeName(runtimes.path()).constData(), 0711);
    const auto runtimeOf = [&runtimes](const QString &home) {
        return runtimes.filePath(QFileInfo(home).fileName());
    };
    if (keep) {
        work.setAutoRemove(false);
        print(QStringLiteral("Homes and logs are kept in %1").arg(work.path()));
    }

    QList<Program> tavrins;
    for (int i = 0; i < paths.size(); ++i) {
        Program p;
        const int equals = paths[i].indexOf(QLatin1Char('='));
        const QString path = QFileInfo(paths[i].mid(equals + 1)).absoluteFilePath();
        p.label = equals > 0 ? paths[i].left(equals) : path;
        p.command = QStringList{path};
        p.home = work.filePath(QStringLiteral("home%1").arg(i));
        p.runtime = runtimeOf(p.home);
        tavrins << p;
    }
    const QString ckbNextPath = QStandardPaths::findExecutable(QStringLiteral("ckb-next"));
    const QString peerNote = withPeers ? QStringLiteral("peer not installed") : QStringLiteral("peer not measured");
    QString cavaNote = !withPeers ? QStringLiteral("peer not measured")
                                  : (cavaProgram().isEmpty() ? QStringLiteral("peer not installed") : QString());
    QList<Program> idlePeers;
    if (withPeers && !ckbNextPath.isEmpty()) {
        Program p;
        p.label = QStringLiteral("ckb-next");
        p.command = QStringList{ckbNextPath};
        p.kind = Kind::CkbNext;
        p.asNobody = ::geteuid() == 0;
        p.home = work.filePath(QStringLiteral("home-ckb-next"));
        p.runtime = runtimeOf(p.home);
        idlePeers << p;
    }
    Program emptyWindow;
    emptyWindow.label = QStringLiteral("empty Qt window");
    emptyWindow.command = QStringList{app.applicationDirPath() + QStringLiteral("/tavrin_empty_qt_window")};
    emptyWindow.kind = Kind::EmptyWindow;
    emptyWindow.home = work.filePath(QStringLiteral("home-empty-window"));
    emptyWindow.runtime = runtimeOf(emptyWindow.home);
    idlePeers << emptyWindow;
    Program pictureFloor;
    pictureFloor.label = QStringLiteral("picture floor");
    pictureFloor.command = QStringList{app.applicationDirPath() + QStringLiteral("/tavrin_picture_floor")};
    pictureFloor.kind = Kind::PictureFloor;
    pictureFloor.home = work.filePath(QStringLiteral("home-picture-floor"));
    pictureFloor.runtime = runtimeOf(pictureFloor.home);
    Program cava;
    cava.label = QStringLiteral("cava");
    cava.command = cavaCommand(work.filePath(QStringLiteral("cava.conf")));
    cava.kind = Kind::Cava;
    cava.home = work.filePath(QStringLiteral("home-cava"));
    cava.runtime = runtimeOf(cava.home);

    for (const Program &p : tavrins + idlePeers + QList<Program>{cava, pictureFloor}) {
        if (p.kind != Kind::Cava && !QFileInfo(p.command.first()).isExecutable()) {
            std::fprintf(stderr, "not a program: %s\n", qPrintable(p.command.first()));
            return 1;
        }
        if (!makeHome(p)) {
            std::fprintf(stderr, "cannot prepare %s\n", qPrintable(p.home));
            return 1;
        }
    }

    XSession x;
    if (!x.start(work.path())) {
        std::fprintf(stderr, "Xvfb with icewm did not start (logs in %s)\n", qPrintable(work.path()));
        work.setAutoRemove(false);
        return 1;
    }
    Session s;
    s.x = &x;
    s.workDir = work.path();
    s.windowMs = windowSeconds * 1000;
    SoundServer sound;
    QString soundProblem;
    if (scenarios.contains(QLatin1String("music"))) {
        s.soundPath = work.filePath(QStringLiteral("test-sound.raw"));
        s.cavaConfig = work.filePath(QStringLiteral("cava.conf"));
        if (!sound.start(work.path()))
            soundProblem = QStringLiteral("the sound server did not start");
        else if (!writeTestSound(s.soundPath, kSoundSeconds))
            soundProblem = QStringLiteral("the test sound could not be written");
        else
            s.sound = &sound;
        if (!cavaNote.isEmpty() || !writeCavaConfig(s.cavaConfig))
            cavaNote = cavaNote.isEmpty() ? QStringLiteral("cava's configuration could not be written") : cavaNote;
    }
    if (!soundProblem.isEmpty()) {
        print(QStringLiteral("Music rhythm is not measured: %1.").arg(soundProblem));
        scenarios.removeAll(QStringLiteral("music"));
    }

    print(QStringLiteral("Whole program on its own Xvfb %1 (1920x1080, reachable with its cookie only) with icewm, "
                         "a session bus for each program, simulated keyboard; %2 run(s) of %3, %4 s windows.")
              .arg(x.name())
              .arg(runs)
              .arg(scenarios.join(QStringLiteral(", ")))
              .arg(windowSeconds));
    if (s.sound)
        print(QStringLiteral("Sound: a PulseAudio server of its own, whose only output is a null sink; test sound "
                             "played into it, captured from its monitor."));
    print(QStringLiteral("Peers: ckb-next %1, cava %2.")
              .arg(!withPeers || ckbNextPath.isEmpty() ? peerNote : QStringLiteral("installed"),
                   cavaNote.isEmpty() ? QStringLiteral("installed") : cavaNote));
    print(QStringLiteral("Load average at the start: %1 (%2 cores)")
              .arg(loadAverage())
              .arg(sysconf(_SC_NPROCESSORS_ONLN)));

    const auto logFor = [&](const Program &p, const QString &scenario) {
        return work.filePath(
            QStringLiteral("%1-%2.log").arg(QString(p.label).replace(QLatin1Char(' '), QLatin1Char('-')), scenario));
    };
    const QPoint customEffect(kCustomEffectX, kCustomEffectY);
    const QPoint musicEffect(kExtendedX, kExtendedY);
    const Program *cavaPeer = cavaNote.isEmpty() ? &cava : nullptr;

    // One start of each first, unmeasured: the files are in the page cache and
    // the settings written, as on a user's second start.
    for (const Program &p : tavrins + idlePeers)
        measureIdle(s, p, logFor(p, QStringLiteral("idle")), false);

    Results results;
    // The light reports the keyboard receives: one counting start each.
    const QString tracePath = work.filePath(QStringLiteral("trace.txt"));
    for (const Program &p : tavrins) {
        for (const QString &scenario : {QStringLiteral("streamed"), QStringLiteral("music")}) {
            if (!scenarios.contains(scenario))
                continue;
            const bool music = scenario == QLatin1String("music");
            const Figures f = measureStreamed(s, p, logFor(p, scenario), music ? musicEffect : customEffect,
                                              music ? cavaPeer : nullptr, tracePath, true);
            results.add(scenario + QStringLiteral("-count"), p.label, f);
            print(QStringLiteral("counting %1 %2: %3 light reports/s in %4 frames/s shown, %5 in %6 frames/s in the "
                                 "tray; %7 % not black (CPU with the trace: %8 / %9 ms/s)%10")
                      .arg(scenario, p.label, number(f.reportsShown, 0), number(f.framesShown, 1),
                           number(f.reportsHidden, 0), number(f.framesHidden, 1), number(100 * f.litShare, 0),
                           number(f.shown.msPerSecond, 1), number(f.hidden.msPerSecond, 1), problemText(f)));
        }
    }
    for (int run = 1; run <= runs; ++run) {
        if (scenarios.contains(QLatin1String("idle"))) {
            for (const Program &p : tavrins + idlePeers) {
                const Figures f = measureIdle(s, p, logFor(p, QStringLiteral("idle")), true);
                results.add(QStringLiteral("idle"), p.label, f);
                print(
                    QStringLiteral("run %1 idle %2: map %3 s, RSS %4 MB (anon %5), shown %6, hidden %7, SIGTERM %8 s%9")
                        .arg(run)
                        .arg(p.label, number(f.mapSeconds, 3), number(f.rssKb / 1024.0, 1),
                             number(f.anonKb / 1024.0, 1), cpuText(f.shown), cpuText(f.hidden),
                             number(f.exitSeconds, 3), problemText(f)));
            }
        }
        if (scenarios.contains(QLatin1String("streamed"))) {
            for (const Program &p : tavrins) {
                const Figures f = measureStreamed(s, p, logFor(p, QStringLiteral("streamed")), customEffect, nullptr,
                                                  tracePath, false);
                results.add(QStringLiteral("streamed"), p.label, f);
                print(QStringLiteral("run %1 streamed %2: shown %3; hidden %4%5")
                          .arg(run)
                          .arg(p.label, cpuText(f.shown), cpuText(f.hidden), problemText(f)));
            }
        }
        if (scenarios.contains(QLatin1String("music"))) {
            for (const Program &p : tavrins) {
                const Figures f =
                    measureStreamed(s, p, logFor(p, QStringLiteral("music")), musicEffect, cavaPeer, tracePath, false);
                results.add(QStringLiteral("music"), p.label, f);
                print(QStringLiteral("run %1 music %2: shown %3, cava %4; hidden %5, cava %6%7")
                          .arg(run)
                          .arg(p.label, cpuText(f.shown), cpuText(f.peerShown), cpuText(f.hidden),
                               cpuText(f.peerHidden), problemText(f)));
            }
        }
        if (scenarios.contains(QLatin1String("breathing")) || scenarios.contains(QLatin1String("streamed"))
            || scenarios.contains(QLatin1String("music"))) {
            const Figures f = measureFloor(s, pictureFloor, logFor(pictureFloor, QStringLiteral("floor")));
            results.add(QStringLiteral("floor"), pictureFloor.label, f);
            print(QStringLiteral("run %1 picture floor: shown %2%3").arg(run).arg(cpuText(f.shown), problemText(f)));
        }
        if (scenarios.contains(QLatin1String("breathing"))) {
            for (const Program &p : tavrins) {
                const Figures f = measureBreathing(s, p, logFor(p, QStringLiteral("breathing")), tracePath);
                results.add(QStringLiteral("breathing"), p.label, f);
                print(QStringLiteral("run %1 breathing %2: shown %3, %4 % of the picture changed in 0.3 s, "
                                     "lit at the peak %5 % before and %6 % after, %7 reports/s%8")
                          .arg(run)
                          .arg(p.label, cpuText(f.shown), number(100 * f.pictureChange, 1),
                               number(100 * f.litBefore, 1), number(100 * f.litAfter, 1), number(f.reportsShown, 0),
                               problemText(f)));
            }
        }
    }

    for (const Program &p : tavrins)
        printGoals(results, p.label, scenarios, peerNote, cavaNote, runs);

    sound.end();
    x.stop();
    // Nothing the benchmark started may outlive it.
    const QList<pid_t> left = processesCarrying(runMark());
    for (pid_t pid : left)
        ::kill(pid, SIGKILL);
    print(QStringLiteral("\nSession buses: %1 started, %2 ended; processes left behind: %3; dbus-daemon processes on "
                         "the machine (others' included): %4 before, %5 after. Message boxes closed: %6%7.")
              .arg(SessionBus::started())
              .arg(SessionBus::ended())
              .arg(left.isEmpty() ? QStringLiteral("none")
                                  : QString::number(left.size()) + QStringLiteral(" (ended now)"))
              .arg(busesBefore)
              .arg(countProcessesNamed("dbus-daemon"))
              .arg(x.dialogsClosed())
              .arg(x.dialogsClosed() ? QStringLiteral(" (") + x.dialogsClosedTitles() + QLatin1Char(')') : QString()));
    print(QStringLiteral("Load average at the end: %1").arg(loadAverage()));
    return 0;
}
