// The lighting engine, without widgets, against simulated keyboards: tick
// intervals by speed, every effect streamed in PC-synchronous mode and
// received byte for byte, synchronous mode across a change of transport,
// the 2.4 GHz light state and custom colours over the receiver, a restart
// right after a stop, the preview that stops while its view says nobody can
// see it, what the view is told to show, and the profile's lights read from
// the file of the keyboard it is given.

#include "LightEngineKeyboards.h"
#include "TestSupport.h"

#include "DDataManager.h"
#include "hidInterface/MainHidInterFace.h"
#include "session/KeyboardController.h"
#include "lightEngine/DSoundCardAudioCapture.h"
#include "lightEngine/lightDealMain.h"
#include "lightEngine/lightFrameView.h"
#include "lightEngine/lightScreenSampling.h"
#include "lightEngine/lightTickScheduler.h"

#include "drovikSdkLight.h"
#include "drovikSdkSim.h"
#include "drovikSdkXml.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace sim = drovik::sim;
namespace light = drovik::light;

namespace {

// (the keyboards, records and colours: LightEngineKeyboards.h)
using namespace lighttest;

// A spectrum with one loud element per bar.
FrequencySpectrum loudSpectrum()
{
    FrequencySpectrum spectrum(4096);
    for (int bar = 0; bar < 11; ++bar) {
        spectrum[2 + bar].frequency = 40.0 + bar * 81.8;
        spectrum[2 + bar].amplitude = 0.2 + 0.07 * bar;
    }
    return spectrum;
}

// What the engine tells whoever shows its frames, and what it asks.
class FakeView : public lightFrameView
{
public:
    bool picture = true;
    bool seen = true;
    int frames = 0;
    int framesNow = 0;
    int customSteps = 0;
    int musicBases = 0;
    QColor custom = QColor(1, 2, 3);

    bool hasPicture() const override { return picture; }
    bool isPictureSeen() const override { return seen; }
    void followPicture() override {}
    void showFrame(bool now) override
    {
        ++frames;
        framesNow += now ? 1 : 0;
    }
    void showCustomColours() override { ++customSteps; }
    void showMusicBaseColours() override { ++musicBases; }
    QColor customColour(int row, int column) const override
    {
        return row == 3 && column == 3 ? custom : QColor(0, 0, 0);
    }
};

} // namespace

class TestLightDealMain : public QObject
{
    Q_OBJECT

private:
    light::ManualTimeSource m_time{1000000, 3};

private slots:
    void init()
    {
        sim::removeAllKeyboards();
        light::setTimeSource(&m_time);
        light::resetEffects();
    }
    void cleanup() { sim::removeAllKeyboards(); }
    void cleanupTestCase() { light::setTimeSource(nullptr); }

    void tickIntervalsBySpeed_data()
    {
        QTest::addColumn<int>("keySpeeds");
        QTest::addColumn<int>("sideSpeeds");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("keyMs");
        QTest::addColumn<int>("sideMs");
        QTest::newRow("4 levels, speed 1") << 4 << 4 << 1 << 28 << 28;
        QTest::newRow("4 levels, speed 5") << 4 << 4 << 5 << 8 << 8;
        QTest::newRow("9 levels, speed 5") << 9 << 9 << 5 << 20 << 20;
        QTest::newRow("3 levels: keys 5-entry, side 10-entry") << 3 << 3 << 5 << 8 << 20;
        QTest::newRow("9 levels, speed 10") << 9 << 9 << 10 << 8 << 8;
        QTest::newRow("beyond the table: the fastest") << 4 << 4 << 9 << 8 << 8;
        QTest::newRow("below the table: the slowest") << 9 << 9 << 0 << 28 << 28;
    }

    void tickIntervalsBySpeed()
    {
        QFETCH(int, keySpeeds);
        QFETCH(int, sideSpeeds);
        QFETCH(int, speed);
        QFETCH(int, keyMs);
        QFETCH(int, sideMs);
        lightDealMain engine(nullptr, &m_time);
        engine.setLightLevelInfo(modes(0, 16, keySpeeds, 4), modes(0, 5, sideSpeeds, 4));
        colorInfoData keys = record(0, 2);
        keys.speed = speed;
        engine.setKeyboardColorInfo(keys);
        colorInfoData side = record(1, 2);
        side.speed = speed;
        engine.setSideColorInfo(side);
        QCOMPARE(engine.keyTickIntervalMs(), keyMs);
        QCOMPARE(engine.sideTickIntervalMs(), sideMs);
    }

    // Every effect code, computed and streamed: the keyboard receives whole
    // frames, and the last one holds exactly the colours the engine shows.
    void everyEffectReachesTheKeyboard_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("lit");
        for (int mode : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 102})
            QTest::newRow(qPrintable(QString::number(mode))) << mode << (mode != 13);
        QTest::newRow("10 custom") << 10 << false;
        QTest::newRow("100 music rhythm") << 100 << true;
        QTest::newRow("101 screen colour") << 101 << false;
    }

    void everyEffectReachesTheKeyboard()
    {
        QFETCH(int, mode);
        QFETCH(bool, lit);
        qputenv("PULSE_SERVER", "unix:/nonexistent/tavrin-test"); // music without a sound server here
        Keyboard kb = openKeyboard("KBM002HERGB", sim::Connection::Usb);
        QVERIFY(kb.hid->isOpened());
        lightDealMain engine(nullptr, &m_time);
        engine.setHidStructInfo(deviceInfo("KBM002HERGB", 0));
        engine.setLightLevelInfo(modes(0, 16, 4, 4), modes(0, 5, 4, 4));
        engine.setMusicRhythmLayout(104, 11, 30.0, 930.0);
        engine.setController(kb.controller.get());
        engine.setKeyboardColorInfo(record(0, mode));
        engine.setSideColorInfo(record(1, 2));
        engine.setLightSynchronousMode(true);
        QTRY_VERIFY_WITH_TIMEOUT(kb.state().lightSync, TavrinTest::scaledMs(10000));

        if (mode == 100) {
            QVERIFY(engine.isMusicRhythmOn());
            engine.onSpectrumChanged(loudSpectrum());
        }
        for (int step = 0; step < 30; ++step) {
            if (step % 10 == 0)
                CDrovikHid_keyClickedSendXY(2, 6 + step / 10);
            m_time.advanceMs(12);
            engine.onDviceUpdateAllKeyColor();
            engine.onDviceUpdateAllSideLightColor();
        }
        const QByteArray shown = keyColourBytes(engine);
        const int before = kb.state().keyFramesReceived;
        QTRY_VERIFY_WITH_TIMEOUT(kb.state().keyFramesReceived >= before + 2, TavrinTest::scaledMs(10000));
        QCOMPARE(kb.state().keyFrameColors.toHex(), shown.toHex());
        // the side LEDs go out too: 45 for this model
        QCOMPARE(kb.state().sideFrameColors.size(), 45 * 3);
        QCOMPARE(quint8(kb.state().sideFrameColors.at(0)), quint8(engine.sideColor(0).red()));
        if (lit)
            QVERIFY2(shown.count('\0') < shown.size(), "no key is lit");

        engine.setLightSynchronousMode(false);
        QTRY_VERIFY_WITH_TIMEOUT(!kb.state().lightSync, TavrinTest::scaledMs(10000));
        qunsetenv("PULSE_SERVER");
    }

    // Synchronous mode follows the transport: a new keyboard is told at
    // once and gets the frames, the one left behind runs its own effects
    // again, and without a transport nothing is sent.
    void transportChangeKeepsFramesFlowing()
    {
        QTemporaryDir dir;
        const QString trace = dir.filePath(QStringLiteral("b.trace"));
        Keyboard a = openKeyboard("KBM002HERGB", sim::Connection::Usb);
        Keyboard b = openKeyboard("KBM129HERGB", sim::Connection::Usb, trace);
        lightDealMain engine(nullptr, &m_time);
        engine.setHidStructInfo(deviceInfo("KBM002HERGB", 0));
        engine.setLightLevelInfo(modes(0, 16, 4, 4), modes(0, 5, 4, 4));
        engine.setController(a.controller.get());
        engine.setKeyboardColorInfo(record(0, 10));
        engine.setLightSynchronousMode(true);
        QTRY_VERIFY_WITH_TIMEOUT(a.state().keyFramesReceived >= 2, TavrinTest::scaledMs(10000));

        // another keyboard
        engine.setController(b.controller.get());
        QTRY_VERIFY_WITH_TIMEOUT(!a.state().lightSync, TavrinTest::scaledMs(10000));
        QTRY_VERIFY_WITH_TIMEOUT(b.state().lightSync, TavrinTest::scaledMs(10000));
        QTRY_VERIFY_WITH_TIMEOUT(b.state().keyFramesReceived >= 1, TavrinTest::scaledMs(10000));
        const int aFrames = a.state().keyFramesReceived;
        QTRY_VERIFY_WITH_TIMEOUT(b.state().keyFramesReceived >= 4, TavrinTest::scaledMs(10000));
        QCOMPARE(a.state().keyFramesReceived, aFrames);

        // the keyboard goes, and comes back
        engine.setController(nullptr);
        QVERIFY(engine.isLightSynchronousMode());
        const int syncReports = b.state().lightSyncReports;
        engine.setController(b.controller.get());
        QTRY_VERIFY_WITH_TIMEOUT(b.state().lightSyncReports > syncReports, TavrinTest::scaledMs(10000));
        const int bFrames = b.state().keyFramesReceived;
        QTRY_VERIFY_WITH_TIMEOUT(b.state().keyFramesReceived >= bFrames + 3, TavrinTest::scaledMs(10000));

        // the trace holds the frames that went to the new keyboard
        QFile file(trace);
        QVERIFY(file.open(QIODevice::ReadOnly));
        int frameReports = 0;
        for (const QByteArray &line : file.readAll().split('\n'))
            frameReports += line.startsWith("out 01 0e 00") ? 1 : 0;
        QVERIFY2(frameReports >= 8 * 4, qPrintable(QString::number(frameReports)));

        // a keyboard closed under the engine: nothing breaks, nothing more goes out
        b.hid->hidApi_Close();
        engine.onDviceUpdateAllKeyColorSendKeyboardHid();
        engine.setController(nullptr);
        engine.setLightSynchronousMode(false);
        QVERIFY(!engine.isLightSynchronousMode());
    }

    void dongleLightState()
    {
        Keyboard kb = openKeyboard("KBM002HERGB", sim::Connection::Receiver);
        lightDealMain engine(nullptr, &m_time);
        engine.setHidStructInfo(deviceInfo("KBM002HERGB", 1));
        engine.setLightLevelInfo(modes(0, 16, 4, 4), modes(0, 5, 4, 4));
        engine.setController(kb.controller.get());
        engine.setKeyboardColorInfo(record(0, 8));
        engine.setSideColorInfo(record(1, 0, 0));
        engine.onDviceUpdateAllSideLightColor();
        engine.setLightSynchronousMode(true);
        CDrovikHid_keyClickedSendXY(2, 3);
        engine.setInteractLightsPointXY(2, 3);
        const lightColorRGB ripple = CDrovikHid_GetCurrentRippleLightColor();
        m_time.setNowMs(0x51234);
        kb.sim->clearReceivedReports();
        engine.onDviceUpdateAllKeyColorSendKeyboardHid();
        engine.onDviceUpdateAllKeyColorSendKeyboardHid();
        QTRY_VERIFY_WITH_TIMEOUT(kb.received(0x28).size() >= 2, TavrinTest::scaledMs(10000));
        const QByteArray first = kb.received(0x28).at(0);
        const QByteArray second = kb.received(0x28).at(1);
        QCOMPARE(first.mid(2, 8).toHex(), (QByteArray::fromHex("123408") + char(2) + char(3) + char(ripple.r)
                                           + char(ripple.g) + char(ripple.b)).toHex());
        QCOMPARE(second.mid(5, 5), QByteArray(5, '\0')); // the press went out once
        // side: Static sends its first LED's colour
        QCOMPARE(first.mid(34, 4).toHex(), (QByteArray(1, '\0') + char(engine.sideColor(0).red())
                                            + char(engine.sideColor(0).green()) + char(engine.sideColor(0).blue())).toHex());
        QVERIFY(kb.received(0x0e).isEmpty());
    }

    void interactPointOnlyOverTheReceiver()
    {
        lightDealMain engine(nullptr, &m_time);
        engine.setHidStructInfo(deviceInfo("KBM002HERGB", 0));
        Keyboard kb = openKeyboard("KBM002HERGB", sim::Connection::Usb);
        engine.setController(kb.controller.get());
        engine.setKeyboardColorInfo(record(0, 8));
        engine.setInteractLightsPointXY(2, 3);
        engine.setHidStructInfo(deviceInfo("KBM002HERGB", 1)); // now read as over the receiver
        kb.sim->clearReceivedReports();
        engine.setLightSynchronousMode(true);
        engine.onDviceUpdateAllKeyColorSendKeyboardHid();
        QTRY_VERIFY_WITH_TIMEOUT(!kb.received(0x28).isEmpty(), TavrinTest::scaledMs(10000));
        QCOMPARE(kb.received(0x28).at(0).mid(5, 5), QByteArray(5, '\0'));
    }

    void customColoursOverTheReceiver_data()
    {
        QTest::addColumn<int>("connectType");
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("reports");
        QTest::newRow("receiver, scheme chosen") << 1 << 0 << 0 << 8;
        QTest::newRow("receiver, edited, no slot") << 1 << 1 << -1 << 8;
        QTest::newRow("receiver, edited, slot 1") << 1 << 1 << 1 << 0;
        QTest::newRow("USB") << 0 << 0 << 0 << 0;
    }

    void customColoursOverTheReceiver()
    {
        QFETCH(int, connectType);
        QFETCH(int, reason);
        QFETCH(int, slot);
        QFETCH(int, reports);
        Keyboard kb = openKeyboard("KBM002HERGB", connectType ? sim::Connection::Receiver : sim::Connection::Usb);
        lightDealMain engine(nullptr, &m_time);
        engine.setHidStructInfo(deviceInfo("KBM002HERGB", connectType));
        engine.setController(kb.controller.get());
        engine.setKeyboardColorInfo(record(0, 10));
        kb.sim->clearReceivedReports();
        engine.sendCustomLightToKeyboard(reason, slot);
        // a marker report behind them: once it is there, all are
        unsigned char marker[64] = {0x01, 0x16, 0, 0, 0, 1, 0};
        kb.hid->hidApi_Write(marker);
        QTRY_VERIFY_WITH_TIMEOUT(!kb.received(0x16).isEmpty(), TavrinTest::scaledMs(10000));
        QCOMPARE(kb.received(0x08).size(), reports);
        QCOMPARE(engine.keyCell(3, 3).value[6], 255); // the cells are kept in every case
    }

    // The records in use come from the profile file of the keyboard the
    // engine is given, each keyboard its own; without a keyboard none is
    // read.
    void profileLightsAreTheKeyboardsOwn()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        struct Stored
        {
            int keyEffect;
            int red;
            int sideEffect;
        };
        const Stored stored[] = {{1, 10, 3}, {4, 200, 5}};
        std::vector<std::unique_ptr<KeyboardController>> keyboards;
        for (int k = 0; k < 2; ++k) {
            const QString path = dir.filePath(QStringLiteral("keyboard%1.xml").arg(k));
            const QByteArray f = QFile::encodeName(path);
            QCOMPARE(CDrovikXML_CreateXMLFile(f.constData()), 0);
            QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(f.constData(), "1", "Profile1", 0), 0);
            colorInfoData keys = record(0, stored[k].keyEffect);
            keys.color1R = stored[k].red;
            QCOMPARE(CDrovikXML_AddProFileLightInfoItem(f.constData(), "1", record(0, 2)), 0);
            QCOMPARE(CDrovikXML_AddProFileLightInfoItem(f.constData(), "1", keys), 0);
            QCOMPARE(CDrovikXML_AddProFileLightInfoItem(f.constData(), "1", record(1, stored[k].sideEffect)), 0);
            QCOMPARE(CDrovikXML_ModifyProFileMouseLightUsingIndex(f.constData(), "1", 0, stored[k].keyEffect), 0);
            QCOMPARE(CDrovikXML_ModifyProFileMouseLightUsingIndex(f.constData(), "1", 1, stored[k].sideEffect), 0);
            keyboards.push_back(std::make_unique<KeyboardController>(static_cast<MainHidInterFace *>(nullptr)));
            QVERIFY(keyboards.back()->storeFiles()->setPath(KeyboardStoreFiles::Profile, path));
        }

        lightDealMain engine(nullptr, &m_time);
        engine.setLightLevelInfo(modes(0, 16, 4, 4), modes(0, 5, 4, 4));
        engine.setKeyboardColorInfo(record(0, 0));
        engine.loadProfileLightConfig();
        QCOMPARE(engine.keyboardColorInfo().modeCode, 0); // no keyboard: nothing read
        for (int k : {0, 1, 0}) {
            engine.setController(keyboards[std::size_t(k)].get());
            engine.loadProfileLightConfig();
            QCOMPARE(engine.keyboardColorInfo().modeCode, stored[k].keyEffect);
            QCOMPARE(engine.keyboardColorInfo().color1R, stored[k].red);
            QCOMPARE(engine.sideColorInfo().modeCode, stored[k].sideEffect);
        }
        engine.setController(nullptr);
    }

    void restartRightAfterStop()
    {
        lightDealMain engine(nullptr, &m_time);
        engine.setLightLevelInfo(modes(0, 16, 4, 4), modes(0, 5, 4, 4));
        engine.setKeyboardColorInfo(record(0, 3)); // neon: the colour changes every step
        engine.setLightEngineRunning(true);
        engine.setLightEngineRunning(false);
        engine.setLightEngineRunning(true);
        QVERIFY(engine.isKeyboardTickRunning());
        QVERIFY(engine.isSideTickRunning());
        const QColor first = engine.keyColor(0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(engine.keyColor(0, 0) != first, TavrinTest::scaledMs(10000));
        engine.setLightEngineRunning(false);
        QVERIFY(!engine.isKeyboardTickRunning());
    }

    // While the picture cannot be seen and nothing streams, the engine
    // neither computes nor paints, and wakes the thread not at all; shown
    // again, the picture gets the current frame at once.
    // While its view says nobody can see the picture and nothing streams,
    // the engine neither computes nor asks for paint, and wakes the thread
    // not at all; seen again, the view gets the current frame at once.
    void unseenViewStopsThePreview()
    {
        FakeView view;
        lightDealMain engine(nullptr, &m_time);
        auto *ticks = engine.findChild<lightTickScheduler *>();
        QVERIFY(ticks);
        engine.setView(&view);
        engine.setLightLevelInfo(modes(0, 16, 4, 4), modes(0, 5, 4, 4));
        engine.setKeyboardColorInfo(record(0, 3)); // neon: the colour changes every step
        engine.setSideColorInfo(record(1, 2));
        engine.setPreviewEnabled(true);
        engine.setLightEngineRunning(true);
        QVERIFY(ticks->isActive(lightTickScheduler::PaintTick));
        QVERIFY(ticks->isRiding(lightTickScheduler::KeyTick));
        QTRY_VERIFY_WITH_TIMEOUT(view.framesNow >= 3, TavrinTest::scaledMs(10000));

        view.seen = false;
        engine.pictureChanged();
        for (int t = 0; t < lightTickScheduler::TickCount; ++t)
            QVERIFY2(!ticks->isActive(lightTickScheduler::Tick(t)), qPrintable(QString::number(t)));
        QVERIFY(!ticks->isWaking());
        const qint64 keySteps = ticks->runCount(lightTickScheduler::KeyTick);
        const QColor hiddenColour = engine.keyColor(1, 0);
        const int frames = view.frames;

        view.seen = true;
        engine.pictureChanged();
        QCOMPARE(ticks->runCount(lightTickScheduler::KeyTick), keySteps);
        QVERIFY(engine.keyColor(1, 0) != hiddenColour);
        QCOMPARE(view.frames, frames + 1);
        QVERIFY(ticks->isActive(lightTickScheduler::PaintTick));

        // the preview switched off: nothing is painted, nothing runs
        engine.setPreviewEnabled(false);
        QVERIFY(!ticks->isWaking());
        // no view: the frames are computed as if somebody watched
        engine.setView(nullptr);
        QVERIFY(ticks->isActive(lightTickScheduler::KeyTick));
        QVERIFY(!ticks->isActive(lightTickScheduler::PaintTick));
        engine.setLightEngineRunning(false);
        QVERIFY(!ticks->isWaking());
    }

    // The view is told when the custom effect's cells and the music base
    // colours change, and the custom colours to send come from it.
    void theViewIsToldWhatToShow()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/tavrin-test");
        FakeView view;
        lightDealMain engine(nullptr, &m_time);
        engine.setView(&view);
        engine.setHidStructInfo(deviceInfo("KBM002HERGB", 0));
        engine.setLightLevelInfo(modes(0, 16, 4, 4), modes(0, 5, 4, 4));
        engine.setMusicRhythmLayout(104, 11, 30.0, 930.0);
        engine.setKeyboardColorInfo(record(0, 10));
        engine.sendCustomLightToKeyboard(0, 0);
        QCOMPARE(engine.keyCell(3, 3).value[0], 1);
        QCOMPARE(engine.keyCell(3, 3).value[2], 3);
        QCOMPARE(engine.keyCell(3, 4).value[0], 0);
        engine.onDviceUpdateAllKeyColor();
        QCOMPARE(view.customSteps, 1);
        QCOMPARE(view.musicBases, 0);
        engine.setKeyboardColorInfo(record(0, 100));
        QCOMPARE(view.musicBases, 1);
        engine.onDviceUpdateAllKeyColor();
        QCOMPARE(view.customSteps, 1);
        engine.setKeyboardColorInfo(record(0, 0));
        engine.setView(nullptr);
        engine.onDviceUpdateAllKeyColor(); // nobody to tell
        qunsetenv("PULSE_SERVER");
    }

    void captureWithoutSoundServerFailsCleanly()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/tavrin-test");
        DSoundCardAudioCapture capture;
        QCOMPARE(capture.startCapture(), -1);
        QVERIFY(!capture.isCapturing());
        QVERIFY2(capture.lastError().contains(QLatin1String("no sound server")), qPrintable(capture.lastError()));
        QCOMPARE(capture.stopCapture(), 0);

        lightDealMain engine(nullptr, &m_time);
        engine.setKeyboardColorInfo(record(0, 100));
        QVERIFY(engine.isMusicRhythmOn());
        QVERIFY(!engine.isCapturing());
        engine.onAudioOutputDevListChanging(); // the watch tries again, and fails again quietly
        QVERIFY(!engine.isCapturing());
        engine.setKeyboardColorInfo(record(0, 0));
        QVERIFY(!engine.isMusicRhythmOn());
        qunsetenv("PULSE_SERVER");
    }

    // Batches of 16384 bytes: a buffer of exactly 16384 bytes waits for the
    // next packet; then only one over-full delivery in ten is analysed.
    void audioBatches()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/tavrin-test");
        lightDealMain engine(nullptr, &m_time);
        engine.setHidStructInfo(deviceInfo("KBM002HERGB", 0));
        engine.setMusicRhythmLayout(104, 11, 30.0, 930.0);
        engine.setKeyboardColorInfo(record(0, 100));
        QByteArray tone(4096, '\0');
        for (int i = 0; i < 1024; ++i) { // 700 Hz, first channel
            const qint16 v = qint16(1500.0 * std::sin(2.0 * 3.14159265358979 * 700.0 * i / 44100.0));
            tone[i * 4] = char(v & 0xff);
            tone[i * 4 + 1] = char((v >> 8) & 0xff);
        }
        for (int i = 0; i < 4; ++i)
            engine.onSendCaptureAudioData(tone);
        QCOMPARE(engine.analysedBatches(), 0);
        engine.onSendCaptureAudioData(tone.left(4));
        QCOMPARE(engine.analysedBatches(), 1);
        engine.onDviceUpdateAllKeyColor();
        const QList<int> levels = engine.musicColumnLevels();
        QCOMPARE(levels.size(), 22);
        QVERIFY2(*std::max_element(levels.begin(), levels.end()) > 0, "the tone lit no column");
        for (int i = 0; i < 9; ++i)
            engine.onSendCaptureAudioData(QByteArray(17000, '\0'));
        QCOMPARE(engine.analysedBatches(), 1);
        engine.onSendCaptureAudioData(QByteArray(17000, '\0'));
        QCOMPARE(engine.analysedBatches(), 2);
        // packets are ignored once the effect changed
        engine.setKeyboardColorInfo(record(0, 0));
        for (int i = 0; i < 20; ++i)
            engine.onSendCaptureAudioData(QByteArray(17000, '\0'));
        QCOMPARE(engine.analysedBatches(), 2);
        qunsetenv("PULSE_SERVER");
    }

    void screenGrid()
    {
        QImage image(1100, 380, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x & 0xff, y & 0xff, (x >> 8) + 16 * (y >> 8)));
        }
        QColor colours[132];
        std::fill(std::begin(colours), std::end(colours), QColor(1, 2, 3));
        QVERIFY(lightScreenSampling::sampleGrid(image, 6, 22, colours));
        // cells of 50 x 63: first sample (25, 31), last (1075, 346)
        QCOMPARE(colours[0], QColor(25, 31, 0, 180));
        QCOMPARE(colours[131], QColor(1075 & 0xff, 346 & 0xff, 4 + 16, 180));

        std::fill(std::begin(colours), std::end(colours), QColor(1, 2, 3));
        const QSize grid = lightScreenSampling::gridForModel(QStringLiteral("KBM082HERGB"));
        QCOMPARE(grid, QSize(17, 5));
        QVERIFY(lightScreenSampling::sampleGrid(image, grid.height(), grid.width(), colours));
        for (int column = 0; column < 22; ++column)
            QCOMPARE(colours[column], QColor(1, 2, 3)); // row 0 left alone
        for (int row = 1; row < 6; ++row) {
            for (int column = 17; column < 22; ++column)
                QCOMPARE(colours[row * 22 + column], QColor(1, 2, 3));
            QCOMPARE(colours[row * 22].alpha(), 180);
        }
        // a grab that came back empty changes nothing
        QVERIFY(!lightScreenSampling::sampleGrid(QImage(), 6, 22, colours));
        // an area smaller than the grid still writes only the grid
        QVERIFY(lightScreenSampling::sampleGrid(image.copy(0, 0, 5, 3), 6, 22, colours));
        QCOMPARE(lightScreenSampling::gridForModel(QStringLiteral("KBM062HERGB")), QSize(10, 6));
    }
};

TAVRIN_TEST_MAIN(TestLightDealMain)
#include "tst_lightdealmain.moc"
