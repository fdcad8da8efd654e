/*
 * Keeps one process-wide list of start-up steps, each stamped with the milliseconds since the
 * process started. begin() sets the time base, a running timer plus the age the process already
 * had; mark() appends steps, and finish() adds the last one and closes the list. begin() has to
 * come first, as mark() and finish() do nothing before it. One mutex guards the shared state.
 */
#include "logCollect/StartupTrace.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <ctime>

#include <unistd.h>

namespace {

struct Trace
{
    QMutex mutex;
    QElapsedTimer sinceMain;
    double beforeMainMs = 0;
    bool begun = false;
    bool finished = false;
    bool print = false;
    QStringList steps;
};

Trace &trace()
{
    static Trace t;
    return t;
}

// How long the process had run when main() began: its start time in
// /proc/self/stat (clock ticks since boot) against the boot clock. 0 when
// unknown.
double processAgeMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The command name may hold spaces: the fields are counted after its ')'.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // The start time is field 22 of the line; the text after the ')' begins with field 3, so its
    // index here is 19.
    constexpr int kStartTimeField = 22 - 3;
    bool ok = false;
    const double ticks = fields.value(kStartTimeField).toDouble(&ok);
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    timespec now{};
    if (!ok || ticksPerSecond <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return 0;
    // 5000 ticks at 100 per second are 50000 ms; with the boot clock at 50.12 s the age is 120 ms.
    const double age = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6 - ticks * 1000.0 / double(ticksPerSecond);
    return age > 0 ? age : 0;
}

double nowMs(const Trace &t)
{
    return t.beforeMainMs + double(t.sinceMain.nsecsElapsed()) / 1e6;
}

// Reads and changes the trace without locking, so the caller must hold its mutex.
void record(Trace &t, const char *step)
{
    const double ms = nowMs(t);
    t.steps << QStringLiteral("%1 %2").arg(ms, 0, 'f', 1).arg(QLatin1String(step));
    if (t.print)
        std::fprintf(stderr, "tavrin start-up: %8.1f ms  %s\n", ms, step);
}

} // namespace

namespace StartupTrace {

void begin()
{
    Trace &t = trace();
    QMutexLocker lock(&t.mutex);
    if (t.begun)
        return;
    t.begun = true;
    t.sinceMain.start();
    t.beforeMainMs = processAgeMs();
    const QByteArray wanted = qgetenv("TAVRIN_STARTUP_TRACE");
    t.print = !wanted.isEmpty() && wanted != "0";
    record(t, "main() entered");
}

void mark(const char *step)
{
    Trace &t = trace();
    QMutexLocker lock(&t.mutex);
    if (!t.begun || t.finished)
        return;
    record(t, step);
}

void finish()
{
    Trace &t = trace();
    double ms = 0;
    double beforeMain = 0;
    {
        QMutexLocker lock(&t.mutex);
        if (!t.begun || t.finished)
            return;
        record(t, "first frame of the main window");
        t.finished = true;
        ms = nowMs(t);
        beforeMain = t.beforeMainMs;
    }
    // Logged after the lock is released: a message handler that called back into the trace would
    // otherwise block on the mutex this thread holds.
    qDebug().noquote() << QStringLiteral("Start-up: first frame %1 ms after the process started (%2 ms before main)")
                              .arg(ms, 0, 'f', 0)
                              .arg(beforeMain, 0, 'f', 0);
}

double elapsedMs()
{
    Trace &t = trace();
    QMutexLocker lock(&t.mutex);
    return t.begun ? nowMs(t) : 0;
}

QStringList steps()
{
    Trace &t = trace();
    QMutexLocker lock(&t.mutex);
    return t.steps;
}

} // namespace StartupTrace
