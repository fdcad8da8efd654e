// The transport against the simulated keyboard with no reply latency:
// output reports per second against the ceiling its pacing sets (one report
// every two pacing periods: a write turn and a read turn), report-to-reply
// latency, and the CPU time the transport thread spends on an open idle
// device.

#include "drovikSdkSim.h"
#include "drovikSdkTimer.h"
#include "hidInterface/MainHidInterFace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>

#include <pthread.h>

namespace sim = drovik::sim;

namespace {

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

template <typename Condition> bool runEventsUntil(Condition done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

double threadCpuSeconds(pthread_t thread)
{
    clockid_t clock;
    if (pthread_getcpuclockid(thread, &clock) != 0)
        return -1;
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    sim::removeAllKeyboards();
    sim::KeyboardConfig config;
    config.model = "KBM002HERGB";
    config.latencyMs = 0;
    const QByteArray path = sim::addKeyboard(config);
    const auto keyboard = sim::keyboard(path);

    MainHidInterFace transport(1, QStringLiteral("KBM002HERGB"));
    std::atomic<pthread_t> transportThread{};
    std::atomic<bool> threadKnown{false};
    QElapsedTimer sent;
    QList<double> latencies;
    QObject::connect(&transport, &MainHidInterFace::sigHidDataArrived, &transport,
                     [&](const QByteArray &, int, int) {
                         if (!threadKnown.exchange(true))
                             transportThread = pthread_self();
                     },
                     Qt::DirectConnection);
    if (transport.hidApi_Open(QString::fromLatin1(path)) != 0) {
        std::fprintf(stderr, "cannot open the simulated keyboard\n");
        return 1;
    }
    transport.start();
    runEventsUntil([&] { return threadKnown.load(); }, 5000);

    // 1. Capacity: bursts of commands the keyboard takes silently, each as
    // fast as the transport writes them; the median burst.
    constexpr int kBursts = 3;
    constexpr int kReports = 2000;
    unsigned char report[64] = {0x01, 0x16, 0, 0, 0, 0x01};
    QList<double> rates;
    for (int burst = 0; burst < kBursts; ++burst) {
        keyboard->clearReceivedReports();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kReports; ++i)
            transport.hidApi_Write(report);
        // Looked at every 2 ms, not in a busy loop: this thread must not take
        // the CPU the transport's thread needs.
        bool all = false;
        while (!all && timer.elapsed() < 60000) {
            QThread::msleep(2);
            const QList<QByteArray> got = keyboard->receivedReports();
            all =
                std::count_if(got.begin(), got.end(), [](const QByteArray &r) { return r.at(1) == 0x16; }) >= kReports;
        }
        if (all)
            rates.append(kReports / (timer.nsecsElapsed() / 1e9));
    }
    std::sort(rates.begin(), rates.end());
    const double rate = rates.isEmpty() ? -1 : rates.at(rates.size() / 2);
    // The pacing: every turn, read or write, lasts one period, so a report
    // goes out at most every two periods.
    const double ceiling = 1e6 / (2.0 * DROVIK_TIMER_DEFAULT_PERIOD_US);
    const double ratio = rate / ceiling;
    QString verdict = QStringLiteral("met");
    if (rate < 0)
        verdict = QStringLiteral("not measured");
    else if (ratio < 0.9)
        verdict = QStringLiteral("missed by %1x").arg(0.9 - ratio, 0, 'f', 2);
    std::printf("transport capacity: %.0f reports/s (median of %d bursts of %d) = %.2fx its pacing ceiling of %.0f/s "
                "(a report every two %d us periods); goal >= 0.9x with the pacing kept: %s%s\n",
                rate, kBursts, kReports, ratio, ceiling, int(DROVIK_TIMER_DEFAULT_PERIOD_US), qPrintable(verdict),
                ratio > 1.02 ? " (above the ceiling: the pacing is not kept)" : "");

    // 2. Latency: one query at a time, until its reply reaches this thread.
    QMetaObject::Connection replyConnection = QObject::connect(
        &transport, &MainHidInterFace::sigHidDataArrived, &app, [&](const QByteArray &data, int, int) {
            if (quint8(data.at(1)) == 0x0a)
                latencies.append(sent.nsecsElapsed() / 1e6);
        });
    unsigned char query[64] = {0x01, 0x09};
    for (int i = 0; i < 300; ++i) {
        const int before = latencies.size();
        sent.start();
        transport.hidApi_Write(query);
        if (!runEventsUntil([&] { return latencies.size() > before; }, 2000))
            break;
    }
    QObject::disconnect(replyConnection);
    std::sort(latencies.begin(), latencies.end());
    if (!latencies.isEmpty()) {
        std::printf("report-to-reply latency: median %.3f ms, 95th percentile %.3f ms, max %.3f ms (%d queries)\n",
                    latencies.at(latencies.size() / 2), latencies.at(latencies.size() * 95 / 100),
                    latencies.last(), int(latencies.size()));
    }

    // 3. Idle: the open device with its handshake and status reports only.
    runEventsFor(500);
    const double cpuBefore = threadCpuSeconds(transportThread);
    QElapsedTimer idle;
    idle.start();
    runEventsFor(5000);
    const double cpuUsed = threadCpuSeconds(transportThread) - cpuBefore;
    const double wall = idle.nsecsElapsed() / 1e9;
    std::printf("transport thread CPU while idle: %.3f ms per second (%.4f %% of one core)\n",
                cpuUsed / wall * 1000.0, cpuUsed / wall * 100.0);

    transport.hidApi_Close();
    sim::removeAllKeyboards();
    std::printf("aims: >= 0.9x the pacing ceiling, < 0.5 %% of one core idle\n");
    return 0;
}
