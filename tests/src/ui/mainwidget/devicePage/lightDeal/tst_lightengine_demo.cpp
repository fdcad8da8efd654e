// The lighting engine's frames painted on the keyboard view: a few effects on the
// keys and the side light, saved as screenshots into the build tree
// (light-engine/ beside bin/).

#include "DDataManager.h"
#include "TestSupport.h"
#include "lightEngine/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightDeal/keyboardLightPainter.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/sideLightButtonCustom.h"

#include "drovikSdkLight.h"

#include <QDir>
#include <QSet>
#include <QStackedLayout>

// Renders four lighting effects on a keyboard view and saves each as a picture, using time that
// moves only when the test says so. Each data row gives an effect's mode, its full-colour flag and
// a number of steps. The test builds the view, lets a painter connect its keys and side lights to
// an engine, then advances the clock and calls the engine's colour updates by hand. The painted
// page is grabbed, saved under the row's name and checked for enough strongly coloured pixels.
class TestLightEngineDemo : public QObject
{
    Q_OBJECT

private slots:
    void screenshot_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("fullColor");
        QTest::addColumn<int>("steps");
        QTest::newRow("wave") << 2 << 1 << 20;
        QTest::newRow("ripple") << 8 << 1 << 14;
        QTest::newRow("radar") << 4 << 0 << 40;
        QTest::newRow("music_rhythm") << 100 << 1 << 3;
    }

    void screenshot()
    {
        QFETCH(int, mode);
        QFETCH(int, fullColor);
        QFETCH(int, steps);
        drovik::light::ManualTimeSource time(1000000, 11);
        drovik::light::setTimeSource(&time);
        drovik::light::resetEffects();
        // PulseAudio clients are pointed at a socket path that does not exist, so the music row
        // draws the made-up spectrum below and not whatever the machine is playing.
        qputenv("PULSE_SERVER", "unix:/nonexistent/tavrin-demo");

        hidStructInfoAll device;
        hidStructInfoAll::setText(device.hidName, QByteArrayLiteral("KBM002HERGB"));
        hidStructInfoAll::setText(device.hidPath, QByteArrayLiteral("sim:demo"));
        QWidget page;
        page.resize(1104, 477);
        auto *frame = new hidDeviceJoinFrame;
        auto *overlay = new dragShowArea;
        auto *stack = new QStackedLayout(&page);
        stack->setStackingMode(QStackedLayout::StackAll);
        stack->addWidget(frame);
        stack->addWidget(overlay);
        frame->raise();
        frame->loadHidDevice(device);
        page.show();
        QCoreApplication::processEvents();
        keySelectFrame *keys = frame->keyLayer();
        QVERIFY2(keys->loadError().isEmpty(), qPrintable(keys->loadError()));
        keys->setAllKeysMode(true, false); // the keys show their light colours
        keys->setSideLightButtonsShow(true);

        keyboardLightPainter painter;
        lightDealMain engine(nullptr, &time);
        engine.setHidStructInfo(device);
        lightModeSupportInfo keyModes, sideModes;
        // The list covers the mode of each data row (2, 8, 4 and 100); extend it when a row brings
        // another code.
        keyModes.modeCodes = {0, 1, 2, 3, 4, 8, 100};
        keyModes.speedLevelCount = 4;
        keyModes.brightnessLevelCount = 4;
        sideModes.modeCodes = {0, 1, 2, 3, 4, 5};
        sideModes.speedLevelCount = 4;
        sideModes.brightnessLevelCount = 4;
        engine.setLightLevelInfo(keyModes, sideModes);
        // Keys placed outside the grid of 6 rows and 22 columns are left out, for example one at
        // row -1 or column 22.
        for (keyboardButCustom *button : keys->getKeyButtonMap()) {
            if (button->getGridRow() >= 0 && button->getGridRow() < 6 && button->getGridColumn() >= 0
                && button->getGridColumn() < 22)
                painter.setKeyButton(button->getGridRow(), button->getGridColumn(), button);
        }
        // Validity is collected in the order of the button list that the painter receives, so one
        // index means the same side light to both.
        QList<int> valid;
        for (sideLightButtonCustom *led : keys->getSideLightButtonList())
            valid.append(led->getValidStatus());
        engine.setSideLedValidity(valid);
        painter.setSideLightButtons(keys->getSideLightButtonList());
        painter.setEngine(&engine);
        engine.setMusicRhythmLayout(104, 11, 30.0, 930.0);
        engine.loadProfileLightConfig();
        colorInfoData record{};
        record.modeCode = mode;
        record.brightness = 5;
        record.speed = 3;
        record.color1R = 255, record.color1G = 140, record.color1B = 0;
        record.color2R = 20, record.color2G = 0, record.color2B = 60;
        record.direction = 6;
        record.fullColor = fullColor;
        engine.setKeyboardColorInfo(record);
        // The copy keeps the row's colours, speed, brightness and direction, but the side light
        // shows mode 2 in full colour whatever the keys show.
        colorInfoData side = record;
        side.lightKind = 1;
        side.modeCode = 2;
        side.fullColor = 1;
        engine.setSideColorInfo(side);
        engine.setPreviewEnabled(true);
        engine.setLightEngineRunning(true);

        if (mode == 100) {
            FrequencySpectrum spectrum(4096);
            // The step of 81.8 is (930 - 30) / 11, the layout's range shared among its bars: bar 0
            // lies at 40 and bar 10 at 858. Amplitudes stay between 0.15 and 0.65.
            for (int bar = 0; bar < 11; ++bar) {
                spectrum[2 + bar].frequency = 40.0 + bar * 81.8;
                spectrum[2 + bar].amplitude = 0.15 + 0.5 * std::abs(std::sin(bar * 0.7));
            }
            engine.onSpectrumChanged(spectrum);
        }
        for (int step = 0; step < steps; ++step) {
            // With 14 steps, presses come at steps 0, 6 and 12, with the arguments (2, 5), (3, 9)
            // and (4, 13), so the picture catches ripples of different ages.
            if (mode == 8 && step % 6 == 0)
                CDrovikHid_keyClickedSendXY(2 + step / 6, 5 + 4 * (step / 6));
            // Wave's 20 steps make 240 ms of effect time, however slow the machine is.
            time.advanceMs(12);
            engine.onDviceUpdateAllKeyColor();
            engine.onDviceUpdateAllSideLightColor();
        }
        painter.showFrame(false);
        QCoreApplication::processEvents();

        const QImage shot = page.grab().toImage();
        QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../light-engine"));
        // Making "." creates the output folder itself, and succeeds if it is already there.
        QVERIFY(out.mkpath(QStringLiteral(".")));
        QVERIFY(shot.save(out.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"))));

        // The lit keys show strong colours the plain picture does not have.
        int saturated = 0;
        // Every second pixel of every second row is sampled. Orange (255, 140, 0) counts, with
        // saturation and value both 255; grey fails on saturation, and the dark (20, 0, 60) on its
        // value of 60.
        for (int y = 0; y < shot.height(); y += 2) {
            for (int x = 0; x < shot.width(); x += 2)
                saturated += QColor(shot.pixel(x, y)).hsvSaturation() > 150 && QColor(shot.pixel(x, y)).value() > 120;
        }
        QVERIFY2(saturated > 500, qPrintable(QString::number(saturated)));
        engine.setLightEngineRunning(false);
        drovik::light::setTimeSource(nullptr);
        qunsetenv("PULSE_SERVER");
    }
};

TAVRIN_TEST_MAIN(TestLightEngineDemo)
#include "tst_lightengine_demo.moc"
