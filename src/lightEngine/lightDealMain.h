#pragma once
// The lighting engine of one keyboard, without widgets. Its keyboard's
// session creates it when it is first needed (KeyboardSession::lightEngine)
// and ends it with the session; the pages reach it through the keyboard's
// controller, which hands it the light settings the user chooses and starts
// and stops it.
//
// On its key and side ticks the engine asks the SDK's effect engine for the
// next frame of each effect (or computes the music frame itself), turns
// every cell into a display colour (lightColorRules) and, in
// PC-synchronous mode, streams them to the keyboard on its send tick,
// through the keyboard's controller (KeyboardController::streamLightFrame).
// On its paint tick it tells its view (lightFrameView: the device page's
// painter of the keyboard picture) to show the colours of the moment, which
// the view reads from it. The music-rhythm effect captures what the
// computer plays (DSoundCardAudioCapture) and analyses it
// (SpectrumAnalyser); the screen-colour effect samples a screen area
// (lightScreenSampling).
//
// The ticks run on the thread that owns the engine (the interface thread),
// from one precise timer armed for the earliest deadline
// (lightTickScheduler): a stalled thread gets one tick of each kind when it
// comes back, not a burst, and stopping leaves nothing running. Time and
// chance come from a drovik::light::TimeSource (the SDK's by default).
//
// The preview costs nothing while the keyboard picture cannot be seen (its
// window closed to the tray or minimised, another page shown, its keys
// showing the key page's states instead of their light colours; the view
// says so, and tells the engine when it changes: pictureChanged): then only
// what goes to the keyboard is computed, and nothing at all when nothing
// streams. When the picture shows again it gets the current colours at once.
// While only the preview needs the effect frames, they are computed in the
// paint tick's wake-ups (as many steps as their own interval gives).

#include "lightEngine/DSoundCardAudioCapture.h"
#include "lightEngine/frequencyBands.h"
#include "deviceBase/hidStructInfoAll.h"
#include "lightEngine/lightColorRules.h"
#include "lightEngine/lightFrameView.h"
#include "lightEngine/lightTickScheduler.h"
#include "deviceBase/lightModeSupportInfo.h"

#include "drovikSdkTypes.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

#include <list>
#include <vector>

class DSoundCardAudioCapture;
class KeyboardController;
class QTimer;

class lightDealMain : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRows = DROVIK_LIGHT_ROWS;
    static constexpr int kColumns = DROVIK_LIGHT_COLUMNS;
    static constexpr int kSideLeds = DROVIK_LIGHT_SIDE_CELLS;
    static constexpr int kPaintIntervalMs = 30;
    static constexpr int kSendIntervalMs = 30;
    static constexpr int kSynchronousKeepAliveMs = 3000;
    static constexpr int kAudioWatchMs = 1000;
    static constexpr int kAudioBatchBytes = AudioBatcher::kBatchBytes;

    // A null time source means the SDK's.
    explicit lightDealMain(QObject *parent = nullptr, drovik::light::TimeSource *time = nullptr);
    ~lightDealMain() override;

    // Whoever shows the frames (null: nobody; the frames are then computed
    // as if somebody watched). A view that goes away sets null first.
    void setView(lightFrameView *view);
    lightFrameView *view() const { return m_view; }
    // The view's picture was shown or hidden, or its keys began or stopped
    // showing their light colours.
    void pictureChanged();

    void setHidStructInfo(const hidStructInfoAll &info);
    // The controller of the keyboard the reports go to; null when the open
    // device went. While PC-synchronous mode is on, a new keyboard is told
    // so at once and streaming goes on to it; without one streaming pauses.
    void setController(KeyboardController *controller);
    KeyboardController *controller() const;
    // Supported modes, speed and brightness levels of both light kinds.
    void setLightLevelInfo(const lightModeSupportInfo &keys, const lightModeSupportInfo &sideLight);
    void setMusicRhythmLayout(int keyCountCode, int barCount, double lowFrequency, double highFrequency);
    // The valid state (0 or 1) of each side-light LED of the keyboard's
    // layout, in its order (its session hands them over).
    void setSideLedValidity(const QList<int> &valid) { m_sideLedValidity = valid; }
    // Reads the current profile's keyboard and side-light records in use
    // from the keyboard's profile file (the controller's light store; none
    // without a controller) and hands them to the effect engine, with the
    // side LEDs' valid states.
    void loadProfileLightConfig();
    // Whether the paint tick may paint.
    void setPreviewEnabled(bool enabled);
    void setLightEngineRunning(bool running);
    // Nobody shows this keyboard any more: what the effects take from the
    // computer stops (the sound capture, the sensor readings, the screen
    // samples) until the engine runs again.
    void releaseComputedSources();
    bool isKeyboardTickRunning() const { return m_isKeyLightRunning; }
    bool isSideTickRunning() const { return m_isSideLightRunning; }
    bool hasSideLight() const { return m_hasSideLight; }
    // On: the keyboard takes its colours from the computer (report 0x16
    // with byte 6 = 1, repeated every 3 s, and a frame every 30 ms); off:
    // the keyboard runs its own effects again (0x16 with byte 6 = 0).
    void setLightSynchronousMode(bool on);
    bool isLightSynchronousMode() const { return m_isSynchronous; }
    void setKeyboardColorInfo(const colorInfoData &info);
    void setKeyboardColorInfoHaveChanged(const colorInfoData &info);
    void setSideColorInfo(const colorInfoData &info);
    void setSideColorInfoHaveChanged(const colorInfoData &info);
    colorInfoData keyboardColorInfo() const { return m_keyColorInfo; }
    colorInfoData sideColorInfo() const { return m_sideColorInfo; }
    // A key press for the 2.4 GHz light state; kept only while the device is
    // connected through its receiver.
    void setInteractLightsPointXY(int row, int column);
    // The view's custom colours (lightFrameView::customColour; black without
    // a view) become the custom effect's cells; over the receiver they are
    // also sent (reason 0: a scheme became current;
    // 1: a key of it was edited, sent only when it is bound to no slot, -1).
    void sendCustomLightToKeyboard(int reason, int usingFlagIndex);
    void clearKeyLightColorsHalfAlpha();

    // What the ticks computed, for the tests and the trace.
    QColor keyColor(int row, int column) const { return m_keyColors[row * kColumns + column]; }
    QColor sideColor(int led) const { return m_sideColors[led]; }
    const lightCellInfo &keyCell(int row, int column) const { return m_keyCells[row * kColumns + column]; }
    int keyTickIntervalMs() const;
    int sideTickIntervalMs() const;
    bool isMusicRhythmOn() const { return m_isMusicRhythmOn; }
    bool isCapturing() const;
    int analysedBatches() const { return m_analysedBatches; }
    QList<int> musicColumnLevels() const { return m_musicColumnLevels; }
    QMap<int, int> speedRespondLevels() const { return m_speedRespondLevels; }
    int usbSideLedCount() const;
    DSoundCardAudioCapture *audioCapture() const { return m_audioCapture; }
    // Why music rhythm hears nothing: it captures (or is off), no sound
    // server runs, or the server's output cannot be recorded.
    enum MusicCapture { MusicCaptureFine = 0, MusicCaptureNoSoundServer = 1, MusicCaptureFailed = 2 };
    int musicCaptureState() const { return m_musicCaptureState; }
    // The screen-colour grid (columns x rows) of the open model.
    int screenGridRows() const { return m_screenGridRows; }
    int screenGridColumns() const { return m_screenGridColumns; }

signals:
    // The music capture's state changed (a MusicCapture value); the page
    // says on screen why the keys stay dark.
    void sigMusicCaptureStateChanged(int state);

public slots:
    void onSendLightSynchronize0x17Cmd();
    void onDviceUpdateAllKeyColor();
    void onDviceUpdateAllSideLightColor();
    void onDviceUpdateAllKeyColorSendKeyboardHid();
    void onDesktopDetectionAreaInfo(int posX, int posY, int sizeW, int sizeH);
    void onSendCaptureAudioData(const QByteArray &data);
    void onCaptureAudioBatch(const QByteArray &batch);
    void onSpectrumChanged(const FrequencySpectrum &spectrum);
    void onAudioOutputDevListChanging();

private:
    void applyColorInfo(int kind);
    void setMusicCaptureState(int state);
    bool hasPicture() const;
    bool isPictureSeen() const;
    void followPicture();
    // The view shows the colours of the moment.
    void showLights(bool now = false);
    bool isStreaming() const;
    // Runs the ticks the current state needs, and only those.
    void updateTicks();
    void catchUpPreview();
    void pushKeyboardColorInfoToSdk();
    void pushSideColorInfoToSdk();
    void clearAllLightColors();
    void clearKeyLightColors();
    void clearSideLightColors();
    void startStreaming();
    void stopStreaming();
    void onKeyboardLightFrame(const lightCellInfo *frame);
    void onSideLightFrame(const lightCellInfo *frame);
    static void keyboardLightFrameCallback(const lightCellInfo *frame);
    static void sideLightFrameCallback(const lightCellInfo *frame);
    void computeMusicFrame();
    void initMusicBaseColors();
    void setMusicRhythmEnabled(bool on);
    void restartCapture();
    void sendLightFrameUsb();
    void updateKeyboardLight_Dongle24G();
    int sideLedsInUse() const;

    drovik::light::TimeSource *m_time;
    int m_profileIndex = 1;
    QPointer<KeyboardController> m_controller;
    hidStructInfoAll m_hidStructInfo;
    QString m_modelName;
    bool m_isSynchronous = false;
    bool m_hasSideLight = false;
    bool m_isKeyLightRunning = false;
    bool m_isSideLightRunning = false;
    bool m_isLightShowing = false;
    bool m_sourcesReleased = false;
    int m_keyCountCode = 104;

    // the ticks; all made in createTicks()
    lightTickScheduler *m_ticks = nullptr; // key, side, paint and send ticks
    QTimer *m_synchronousTimer = nullptr;
    QTimer *m_audioDeviceTimer = nullptr;
    void createTicks();

    lightFrameView *m_view = nullptr;
    bool m_previewSeen = false; // as the ticks were last set

    QList<int> m_keyLightModes;
    QList<int> m_sideLightModes;
    QColor m_keyColors[kRows * kColumns];
    QColor m_sideColors[kSideLeds];
    lightCellInfo m_keyCells[kRows * kColumns] = {};
    lightCellInfo m_sideCells[kSideLeds] = {};
    QList<int> m_sideLedValidity;
    std::list<int> m_sideLedValidStatus;
    int m_keySpeedCount = 0;
    int m_keyBrightnessCount = 1;
    int m_sideSpeedCount = 0;
    int m_sideBrightnessCount = 1;
    lightDimming m_keyDimming;
    lightDimming m_sideDimming;
    colorInfoData m_keyColorInfo{};
    lightWorkingInfo m_keyWorking;
    colorInfoData m_sideColorInfo{};
    lightWorkingInfo m_sideWorking;

    // music rhythm
    AudioBatcher m_audioBatcher;
    PcmFormat m_audioFormat; // what the capture delivers
    DSoundCardAudioCapture *m_audioCapture = nullptr;
    SpectrumAnalyser m_spectrumAnalyser;
    QVector<double> m_musicBars;
    double m_musicLowFrequency = 30.0;
    double m_musicHighFrequency = 930.0;
    QList<int> m_musicBarColumns;
    QMap<int, int> m_musicColumnBar;
    QList<int> m_musicColumnLevels;
    QList<int> m_musicColumnBrightness;
    bool m_isMusicRhythmOn = false;
    QString m_lastSinkName;
    QString m_lastCaptureError;
    int m_musicCaptureState = MusicCaptureFine;
    int m_analysedBatches = 0;

    // 2.4 GHz light state
    int m_interactPointX = -1;
    int m_interactPointY = -1;
    int m_interactColorR = -1;
    int m_interactColorG = -1;
    int m_interactColorB = -1;
    QMap<int, int> m_speedRespondLevels;

    int m_screenGridRows = 6;
    int m_screenGridColumns = 22;
    bool m_screenGrabWarned = false;
};
