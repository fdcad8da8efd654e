// The lighting engine with the simulated keyboard:
//  (a) CPU time of the whole process per second while a computed effect is
//      streamed in 30 ms frames and the keyboard picture is painted;
//  (p) the same with the effect on the picture only (not streamed), as the
//      lighting page previews an effect the keyboard runs itself;
//  (b) CPU time per second of music rhythm (capture, FFT, frames) while a
//      tone plays into the default sink (skipped without a sound server);
//  (c) the time to compute one frame of each effect.
// Goals: (a) at most 20 ms/s, (b) at most 7 ms/s.

#include "DDataManager.h"
#include "hidInterface/MainHidInterFace.h"
#include "session/KeyboardController.h"
#include "lightEngine/DSoundCardAudioCapture.h"
#include "lightEngine/lightColorRules.h"
#include "lightEngine/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightDeal/keyboardLightPainter.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/sideLightButtonCustom.h"

#include "drovikSdkLight.h"
#include "drovikSdkSim.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStackedLayout>
#include <QTimer>

#include <pulse/simple.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace sim = drovik::sim;

namespace {

// User and system time of all threads of this process since it started, so callers subtract two
// readings. Child processes are not in RUSAGE_SELF, which keeps the tone player out of the figure.
double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Runs an event loop instead of sleeping, because timers, painting and queued signals of this
// thread would otherwise stand still and cost nothing.
void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// CPU milliseconds of each thread of the process, by thread name and id.
QMap<QString, double> threadCpuMs()
{
    QMap<QString, double> threads;
    // The kernel counts thread time in clock ticks. At 100 ticks per second one tick is 10 ms, so
    // over a 10 s window the figures move in steps of 1 ms/s.
    const long ticks = sysconf(_SC_CLK_TCK);
    for (const QString &tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
        // A thread can end between the listing and this open; it is then left out.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The thread name stands in parentheses and may itself contain spaces or a closing
        // parenthesis, hence the search for the last one. Splitting starts after it, at the state
        // field, so index 11 is the user time and index 12 the system time.
        const int open = line.indexOf('('), close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (open < 0 || close < 0 || fields.size() < 13)
            continue;
        const double ms = (fields.at(11).toDouble() + fields.at(12).toDouble()) * 1000.0 / ticks;
        // The id is part of the key because several threads may have the same name; without it one
        // would overwrite another.
        threads.insert(QString::fromUtf8(line.mid(open + 1, close - open - 1)) + QLatin1Char('/') + tid, ms);
    }
    return threads;
}

// CPU milliseconds per second of the process over `seconds` of its event
// loop; the threads that took more than 1 ms/s are listed.
double cpuPerSecond(int seconds)
{
    runEventsFor(1000); // settle
    QElapsedTimer wall;
    // The total is read before the first thread listing and again after the second, so it includes
    // the small cost of reading /proc, while elapsed covers only the event loop.
    const double before = processCpuMs();
    const QMap<QString, double> threadsBefore = threadCpuMs();
    wall.start();
    runEventsFor(seconds * 1000);
    const double elapsed = wall.elapsed() / 1000.0;
    const QMap<QString, double> threadsAfter = threadCpuMs();
    QStringList busy;
    for (auto it = threadsAfter.cbegin(); it != threadsAfter.cend(); ++it) {
        // A thread started during the window has no earlier entry and counts from 0. One that
        // ended is missing from the list but still counts in the process total.
        const double perSecond = (it.value() - threadsBefore.value(it.key())) / elapsed;
        if (perSecond >= 1.0)
            busy << QStringLiteral("%1 %2").arg(it.key().section(QLatin1Char('/'), 0, 0)).arg(perSecond, 0, 'f', 1);
    }
    std::printf("    threads, ms CPU per second: %s\n", qPrintable(busy.join(QStringLiteral(", "))));
    return (processCpuMs() - before) / elapsed;
}

// The child process that plays the tone: its CPU is not the engine's.
int playTone(const char *sink)
{
    pa_sample_spec sampleFormat{};
    sampleFormat.format = PA_SAMPLE_S16LE;
    sampleFormat.rate = 44100;
    sampleFormat.channels = 2;
    int error = 0;
    // An empty sink name becomes a null pointer, which selects the server's default sink.
    pa_simple *stream = pa_simple_new(nullptr, "tavrin bench", PA_STREAM_PLAYBACK, *sink ? sink : nullptr, "tone",
                                      &sampleFormat, nullptr, nullptr, &error);
    if (!stream)
        return 1;
    // 441 frames are 10 ms at 44100 Hz. n keeps counting from one buffer to the next, so the sine
    // has no jump at the seams that would add other frequencies to the spectrum. The blocking
    // write sets the pace of the endless loop, which ends only when a write fails or the parent
    // kills the process.
    qint16 frames[441 * 2];
    for (long n = 0;;) {
        for (int i = 0; i < 441; ++i, ++n) {
            const qint16 v = qint16(0.3 * 32767 * std::sin(2.0 * 3.14159265358979 * 440.0 * n / 44100.0));
            frames[2 * i] = frames[2 * i + 1] = v;
        }
        if (pa_simple_write(stream, frames, sizeof frames, &error) < 0)
            return 1;
    }
}

// The four brightness levels match g_sideDimming and the value 4 that record() sets.
lightModeSupportInfo modes(QList<int> codes)
{
    lightModeSupportInfo m;
    m.modeCodes = codes;
    m.speedLevelCount = 4;
    m.brightnessLevelCount = 4;
    return m;
}

// Kind 0 is used for the key lighting and kind 1 for the side lighting. The other settings are the
// same for every effect, so the timings differ by effect and not by colour or speed.
colorInfoData record(int kind, int mode)
{
    colorInfoData d{};
    d.lightKind = kind;
    d.modeCode = mode;
    d.brightness = 4;
    d.speed = 4;
    d.color1R = 255, d.color1G = 120, d.color1B = 0;
    d.color2R = 0, d.color2G = 0, d.color2B = 80;
    d.fullColor = 1;
    return d;
}

// sideFrame() is handed over as a plain function pointer and cannot capture anything, so its input
// and output live here. g_sideWorking must be set before the side effect runs, and g_sideColours
// must have room for the 45 LEDs.
lightWorkingInfo g_sideWorking;
const lightDimming g_sideDimming = lightDimming::forBrightnessCount(4);
QColor g_sideColours[60];

// What the engine does with a side frame: the colour rule over 45 LEDs.
void sideFrame(const lightCellInfo *cells)
{
    lightColorRules::applySideRule(g_sideWorking.modeCode, cells, 45, g_sideWorking, g_sideDimming, g_sideColours);
}

} // namespace

int main(int argc, char **argv)
{
    // Comes before QApplication, so the child process that phase (b) starts from this same program
    // needs no display and opens no keyboard.
    if (argc == 3 && std::strcmp(argv[1], "--play-tone") == 0)
        return playTone(argv[2]);

    // "--phase a" (p, b, c): only that part.
    const QByteArray only = argc == 3 && std::strcmp(argv[1], "--phase") == 0 ? QByteArray(argv[2]) : QByteArray();
    QApplication app(argc, argv);
    sim::removeAllKeyboards();
    sim::KeyboardConfig config;
    config.model = "KBM002HERGB";
    const QByteArray path = sim::addKeyboard(config);
    MainHidInterFace transport(0, QStringLiteral("KBM002HERGB"));
    if (transport.hidApi_Open(QString::fromLatin1(path)) != 0) {
        std::fprintf(stderr, "cannot open the simulated keyboard\n");
        return 1;
    }
    transport.start();
    KeyboardController lights(&transport);
    const auto keyboard = sim::keyboard(path);

    hidStructInfoAll device;
    hidStructInfoAll::setText(device.hidName, QByteArrayLiteral("KBM002HERGB"));
    hidStructInfoAll::setText(device.hidPath, path);
    device.keyCount = 104;

    // (a) a computed effect streamed, the keyboard picture painted; (p) the
    // same effect on the picture only, as the lighting page previews an
    // effect the keyboard runs itself
    auto pictureRun = [&](bool streamed) {
        // The layout makes the page the parent of frame and overlay, so they go with it. The page
        // must stay declared before painter and engine: locals are destroyed in reverse order, and
        // those two are given buttons that belong to the page.
        QWidget page;
        page.resize(1104, 477);
        auto *frame = new hidDeviceJoinFrame;
        auto *overlay = new dragShowArea;
        auto *stack = new QStackedLayout(&page);
        // StackAll keeps both layers visible at once; raising the frame puts the keyboard picture
        // on top.
        stack->setStackingMode(QStackedLayout::StackAll);
        stack->addWidget(frame);
        stack->addWidget(overlay);
        frame->raise();
        frame->loadHidDevice(device);
        page.show();
        keySelectFrame *keys = frame->keyLayer();
        keys->setAllKeysMode(true, false);
        keys->setSideLightButtonsShow(true);

        keyboardLightPainter painter;
        lightDealMain engine;
        engine.setHidStructInfo(device);
        engine.setLightLevelInfo(modes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100, 101, 102}), modes({0, 1, 2, 3, 4, 5}));
        for (keyboardButCustom *button : keys->getKeyButtonMap()) {
            // The painter gets only buttons inside the 6 x 22 grid; a button with a position
            // outside it is left out.
            if (button->getGridRow() >= 0 && button->getGridRow() < 6 && button->getGridColumn() >= 0
                && button->getGridColumn() < 22)
                painter.setKeyButton(button->getGridRow(), button->getGridColumn(), button);
        }
        // Built from the same list that the painter receives below, so an index means the same LED
        // in both.
        QList<int> valid;
        for (sideLightButtonCustom *led : keys->getSideLightButtonList())
            valid.append(led->getValidStatus());
        engine.setSideLedValidity(valid);
        painter.setSideLightButtons(keys->getSideLightButtonList());
        painter.setEngine(&engine);
        engine.setMusicRhythmLayout(104, 11, 30.0, 930.0);
        engine.loadProfileLightConfig();
        engine.setController(&lights);
        engine.setKeyboardColorInfo(record(0, 2)); // wave, full colour
        engine.setSideColorInfo(record(1, 2));
        engine.setPreviewEnabled(true);
        engine.setLightEngineRunning(true);
        // The one setting in which (a) and (p) differ; the difference between their figures is the
        // cost of streaming.
        engine.setLightSynchronousMode(streamed);
        // Read before cpuPerSecond(), whose first second of settling therefore counts too. Frames
        // of 30 ms give about 366 in those 11 s, while the CPU figure covers the last 10 s.
        const int framesBefore = keyboard->state().keyFramesReceived;
        const double cpu = cpuPerSecond(10);
        const int frames = keyboard->state().keyFramesReceived - framesBefore;
        if (streamed)
            std::printf("(a) streaming a computed effect with the keyboard picture shown: %.1f ms CPU per second "
                        "(goal <= 20), %d frames received in about 11 s\n",
                        cpu, frames);
        else
            std::printf("(p) the same effect on the keyboard picture only, not streamed: %.1f ms CPU per second\n",
                        cpu);
        // Stops the streaming and then the engine, and lets pending events run while the page, the
        // painter and the engine still exist.
        engine.setLightSynchronousMode(false);
        engine.setLightEngineRunning(false);
        runEventsFor(200);
    };
    if (only.isEmpty() || only == "a")
        pictureRun(true);
    if (only.isEmpty() || only == "p")
        pictureRun(false);

    // (b) music rhythm while a tone plays
    if (only.isEmpty() || only == "b") {
        // The probe shows whether a sound server answers and gives the sink to play into. It is
        // stopped before the measurement, so its own capture is not in the CPU figure.
        DSoundCardAudioCapture probe;
        if (probe.startCapture() != 0) {
            std::printf("(b) music rhythm: skipped, no sound server (%s)\n", qPrintable(probe.lastError()));
        } else {
            const QByteArray sink = probe.defaultSinkName().toUtf8();
            probe.stopCapture();
            QProcess player;
            // The sink is passed even when its name is empty, since the child recognises its role
            // by having exactly two arguments.
            player.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--play-tone"), QString::fromUtf8(sink)});
            player.waitForStarted(10000);

            lightDealMain engine;
            // This engine has no painter and no page, so the figure holds no painting of the
            // keyboard picture.
            engine.setHidStructInfo(device);
            engine.setLightLevelInfo(modes({0, 1, 2, 100}), modes({}));
            engine.setMusicRhythmLayout(104, 11, 30.0, 930.0);
            engine.setController(&lights);
            engine.setKeyboardColorInfo(record(0, 100));
            engine.setLightEngineRunning(true);
            engine.setLightSynchronousMode(true);
            const int batches = engine.analysedBatches();
            const double cpu = cpuPerSecond(10);
            // Counts the columns with a level above 0, a sign that sound reached the analysis. The
            // spectra, like the frames in (a), are counted over the settling second as well.
            int lit = 0;
            for (int level : engine.musicColumnLevels())
                lit += level > 0;
            std::printf("(b) music rhythm (capture, FFT, frames, streamed to the keyboard) with a 440 Hz tone: "
                        "%.1f ms CPU per second (goal <= 7), %d spectra, %d columns lit\n",
                        cpu, engine.analysedBatches() - batches, lit);
            // The same without streaming: capture, FFT and the music frames.
            engine.setLightSynchronousMode(false);
            const double engineOnly = cpuPerSecond(10);
            std::printf("(b) music rhythm without streaming (capture, FFT, music frames): %.1f ms CPU per second\n",
                        engineOnly);
            // The engine is stopped first, then the player is killed, as it would not end by
            // itself. Waiting for it keeps QProcess from being destroyed with a running child.
            engine.setLightEngineRunning(false);
            engine.setKeyboardColorInfo(record(0, 0));
            player.kill();
            player.waitForFinished(10000);
        }
    }

    // (c) one frame of each effect: the effect step and the colour rule
    if (only.isEmpty() || only == "c") {
        // The clock moves only when told to, so frames can be computed back to back and still see
        // normal time steps. The engine and the light library must share this one clock. It is
        // declared before the engine and so outlives it.
        drovik::light::ManualTimeSource time(1000000, 5);
        drovik::light::setTimeSource(&time);
        lightDealMain engine(nullptr, &time);
        engine.setHidStructInfo(device);
        engine.setLightLevelInfo(modes({0}), modes({0, 1, 2, 3, 4, 5}));
        engine.setMusicRhythmLayout(104, 11, 30.0, 930.0);
        // Points the sound client at a socket that does not exist, so mode 100 is timed without
        // live capture. This holds for the rest of the process and therefore has to come after
        // phase (b).
        qputenv("PULSE_SERVER", "unix:/nonexistent/tavrin-bench");
        std::printf("(c) one frame, microseconds:");
        for (int mode : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 100, 102}) {
            engine.setKeyboardColorInfo(record(0, mode));
            constexpr int kFrames = 3000;
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < kFrames; ++i) {
                // A key press every 25 frames, 120 per effect, gives effects that react to keys
                // something to draw. The positions wander over the grid: (0,0), (1,3), (2,6) and
                // so on.
                if (i % 25 == 0)
                    CDrovikHid_keyClickedSendXY(i % 6, i % 22);
                // 3000 steps of 12 ms take each effect through 36 s of its own time. The printed
                // average includes this step and the key presses.
                time.advanceMs(12);
                engine.onDviceUpdateAllKeyColor();
            }
            std::printf(" %d: %.1f", mode, timer.nsecsElapsed() / 1e3 / kFrames);
        }
        std::printf("\n(c) one side frame (45 LEDs), microseconds:");
        std::list<int> valid(45, 1);
        for (int mode : {0, 1, 2, 3, 4, 5}) {
            const colorInfoData side = record(1, mode);
            // The library and g_sideWorking are set from the same record: the library runs the
            // effect step, and sideFrame() then applies the colour rule of the mode in
            // g_sideWorking.
            CDrovikHid_SetSideColorInfoDataStu(side, 45, valid);
            g_sideWorking = lightWorkingInfo::fromColorInfo(side);
            constexpr int kFrames = 3000;
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < kFrames; ++i)
                CDrovikHid_sideLightColorRuning(&sideFrame);
            std::printf(" %d: %.1f", mode, timer.nsecsElapsed() / 1e3 / kFrames);
        }
        std::printf("\n");
        // The library holds a pointer to the local clock, so it must be taken back before the
        // block ends.
        drovik::light::setTimeSource(nullptr);
    }
    transport.hidApi_Close();
    return 0;
}
