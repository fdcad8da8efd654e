/*
 * Turns the effect frames of the SDK into display colours for one keyboard and decides which
 * periodic work runs. A light record arrives from the profile or a setter, is reduced to its
 * effective form, unpacked by applyColorInfo into working values and tick intervals, and passed to
 * the effect engine. Key and side ticks then step that engine, whose plain-function callbacks
 * return through a process-wide pointer to the instance that is ticking, and the colour rules fill
 * the arrays the view reads. Running state, view visibility and streaming meet in updateTicks, so
 * a change to one of them has to end there. Level info must be set before records are applied,
 * because it selects the speed table and enables the side light.
 */
#include "lightEngine/lightDealMain.h"

#include "DDataManager.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "lightSettings/LightProfileStore.h"
#include "lightSettings/lightEffectTable.h"
#include "lightEngine/DSoundCardAudioCapture.h"
#include "lightEngine/lightEffectEngine.h"
#include "lightEngine/lightScreenSampling.h"
#include "lightEngine/musicRhythm.h"
#include "session/KeyboardController.h"
#include "session/KeyboardState.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

// The engine the SDK's frame callbacks (plain functions) hand frames to.
lightDealMain *g_lightDealMain = nullptr;

constexpr int kDefaultKeyTickMs = 12;
constexpr int kDefaultSideTickMs = 15;
// These bounds equal the ends of both speed tables, so clamping a table value leaves it unchanged;
// they matter once a table gains a value outside 8 to 28 ms.
constexpr int kShortestTickMs = 8;
constexpr int kLongestTickMs = 28;
constexpr int kMusicEffect = 100;
constexpr int kHardwareSensingEffect = 102;
constexpr int kScreenEffect = 101;
constexpr int kCustomEffect = 10;

// Tick interval by speed (speed 1 first).
constexpr int kFiveSpeeds[] = {28, 24, 16, 12, 8};
constexpr int kTenSpeeds[] = {28, 26, 24, 22, 20, 17, 14, 12, 10, 8};

// The index is speed minus one and is clamped to the table, so a record with an odd speed still
// gives a valid interval: with five entries, index -1 gives 28 ms and index 7 gives 8 ms.
template <size_t N> int intervalFor(const int (&table)[N], int speedIndex)
{
    return table[std::clamp(speedIndex, 0, int(N) - 1)];
}

} // namespace

lightDealMain::lightDealMain(QObject *parent, drovik::light::TimeSource *time)
    : QObject(parent), m_time(time ? time : lightEffectEngine::timeSource())
{
    // The newest engine becomes the callback target. With several engines alive this is just the
    // resting value, since each tick that steps the SDK puts its own engine here for the duration
    // of the step.
    g_lightDealMain = this;
    // The scheduler has to exist before anything that can reach updateTicks or applyColorInfo, as
    // both use m_ticks without a null check.
    createTicks();

    // Qt can carry these types through a queued signal only once they are registered, which
    // matters if the spectrum is delivered across threads.
    qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
    qRegisterMetaType<WindowFunction>("WindowFunction");
    m_audioCapture = new DSoundCardAudioCapture(this);
    // Batches come from the sound server's thread: queued, as copies.
    connect(m_audioCapture, &DSoundCardAudioCapture::sigAudioBatch, this, &lightDealMain::onCaptureAudioBatch,
            Qt::QueuedConnection);
    // The server says when its default output changes or the stream ends;
    // the one-second watch only retries a capture that could not start.
    connect(m_audioCapture, &DSoundCardAudioCapture::sigOutputChanged, this,
            &lightDealMain::onAudioOutputDevListChanging, Qt::QueuedConnection);
    connect(&m_spectrumAnalyser, &SpectrumAnalyser::spectrumChanged, this, &lightDealMain::onSpectrumChanged);

    connect(DDataManager::instance(), &DDataManager::sigDesktopDetectionAreaInfo, this,
            &lightDealMain::onDesktopDetectionAreaInfo);
    // A default-constructed QColor is invalid, so the arrays are filled with opaque black to give
    // a reader proper colours before the first frame.
    clearAllLightColors();
}

lightDealMain::~lightDealMain()
{
    // The capture is a child object, deleted by the QObject base after this class's own members
    // are gone, so it is stopped here while they still exist.
    m_audioCapture->stopCapture();
    // Another engine may have taken the pointer since; clearing it regardless would cut that
    // engine off from its frames.
    if (g_lightDealMain == this)
        g_lightDealMain = nullptr;
}

void lightDealMain::createTicks()
{
    // Builds the two ordinary timers, which tolerate coarse timing; the four frame ticks share the
    // scheduler instead. Nothing is started in this method.
    auto make = [this](int ms, Qt::TimerType type, void (lightDealMain::*slot)()) {
        auto *timer = new QTimer(this);
        timer->setTimerType(type);
        timer->setInterval(ms);
        connect(timer, &QTimer::timeout, this, slot);
        return timer;
    };
    m_ticks = new lightTickScheduler(this);
    m_ticks->setInterval(lightTickScheduler::KeyTick, kDefaultKeyTickMs);
    m_ticks->setInterval(lightTickScheduler::SideTick, kDefaultSideTickMs);
    m_ticks->setInterval(lightTickScheduler::PaintTick, kPaintIntervalMs);
    m_ticks->setInterval(lightTickScheduler::SendTick, kSendIntervalMs);
    m_ticks->setHandler(lightTickScheduler::KeyTick, [this] { onDviceUpdateAllKeyColor(); });
    m_ticks->setHandler(lightTickScheduler::SideTick, [this] { onDviceUpdateAllSideLightColor(); });
    m_ticks->setHandler(lightTickScheduler::PaintTick, [this] { showLights(true); });
    m_ticks->setHandler(lightTickScheduler::SendTick, [this] { onDviceUpdateAllKeyColorSendKeyboardHid(); });
    m_synchronousTimer = make(kSynchronousKeepAliveMs, Qt::CoarseTimer, &lightDealMain::onSendLightSynchronize0x17Cmd);
    m_audioDeviceTimer = make(kAudioWatchMs, Qt::CoarseTimer, &lightDealMain::onAudioOutputDevListChanging);
}

// ---- the open device ---------------------------------------------------------------------

void lightDealMain::setHidStructInfo(const hidStructInfoAll &info)
{
    m_hidStructInfo = info;
    // The name may fill its array without a terminating zero, so the length is bounded by the
    // array size.
    m_modelName = QString::fromLatin1(info.hidName, int(qstrnlen(info.hidName, sizeof info.hidName)));
    // The grid is a QSize, so its height is the row count and its width the column count.
    const QSize grid = lightScreenSampling::gridForModel(m_modelName);
    m_screenGridRows = grid.height();
    m_screenGridColumns = grid.width();
}

void lightDealMain::setController(KeyboardController *controller)
{
    KeyboardController *previous = m_controller;
    if (previous == controller)
        return;
    // A keyboard that stays open but is no longer the one shown runs its
    // own effects again.
    if (previous && m_isSynchronous && previous->isLightTransportOpen()) {
        // Frames are switched off before the keyboard is told to leave synchronous mode, and both
        // calls go to the old controller while it is still at hand. A closed transport is skipped,
        // as there is nothing to send through.
        previous->setLightFramesEnabled(false);
        previous->sendLightSynchronous(false);
    }
    m_controller = controller;
    if (m_isSynchronous) {
        if (controller)
            startStreaming();
        else
            stopStreaming();
    }
}

KeyboardController *lightDealMain::controller() const
{
    return m_controller;
}

// Call this before applying records: the speed counts choose the interval table, and without side
// modes applyColorInfo ignores a side record. Intervals already set are not recomputed here, so a
// later change of counts takes effect with the next applied record.
void lightDealMain::setLightLevelInfo(const lightModeSupportInfo &keys, const lightModeSupportInfo &sideLight)
{
    m_keyLightModes = keys.modeCodes;
    m_sideLightModes = sideLight.modeCodes;
    m_hasSideLight = !sideLight.modeCodes.isEmpty();
    // A missing or negative count becomes 1, so the dimming tables are built from a positive
    // number.
    m_keyBrightnessCount = keys.brightnessLevelCount <= 0 ? 1 : keys.brightnessLevelCount;
    m_sideBrightnessCount = sideLight.brightnessLevelCount <= 0 ? 1 : sideLight.brightnessLevelCount;
    m_keySpeedCount = keys.speedLevelCount;
    m_sideSpeedCount = sideLight.speedLevelCount;
    m_keyDimming = lightDimming::forBrightnessCount(m_keyBrightnessCount);
    m_sideDimming = lightDimming::forBrightnessCount(m_sideBrightnessCount);
    // The side light may have appeared or gone, and the side tick runs only with one.
    updateTicks();
}

int lightDealMain::usbSideLedCount() const
{
    const KeyboardState *state = m_controller ? m_controller->state() : nullptr;
    return KeyboardModels::usbSideLedCount(m_modelName, state && state->hasSideLight());
}

int lightDealMain::sideLedsInUse() const
{
    // Zero until loadProfileLightConfig has filled the status list; the cap keeps the count within
    // the side cell and colour arrays.
    return std::min(int(m_sideLedValidStatus.size()), int(kSideLeds));
}

// ---- light records -------------------------------------------------------------------------

void lightDealMain::applyColorInfo(int kind)
{
    if (kind == 0) {
        m_keyWorking = lightWorkingInfo::fromColorInfo(m_keyColorInfo);
        // A count of up to 4 uses the five-step table, a larger one the ten-step table: speed 3 is
        // index 2, which gives 16 ms in the first and 24 ms in the second.
        const int ms = m_keySpeedCount <= 4 ? intervalFor(kFiveSpeeds, m_keyWorking.speedIndex)
                                            : intervalFor(kTenSpeeds, m_keyWorking.speedIndex);
        m_ticks->setInterval(lightTickScheduler::KeyTick, std::clamp(ms, kShortestTickMs, kLongestTickMs));
        if (m_keyWorking.modeCode == kMusicEffect) {
            initMusicBaseColors();
            setMusicRhythmEnabled(true);
        } else {
            // Leaving the music effect for any other mode ends the capture, so sound is not
            // recorded for colours nobody computes.
            setMusicRhythmEnabled(false);
        }
        // Hardware sensing colours the keys from the sensor values, which are
        // read only while someone wants them.
        DDataManager::instance()->setSensorReadingWanted(this, m_keyWorking.modeCode == kHardwareSensingEffect);
    } else if (kind == 1 && m_hasSideLight) {
        m_sideWorking = lightWorkingInfo::fromColorInfo(m_sideColorInfo);
        const int ms = m_sideSpeedCount == 4 ? intervalFor(kFiveSpeeds, m_sideWorking.speedIndex)
                                             : intervalFor(kTenSpeeds, m_sideWorking.speedIndex);
        m_ticks->setInterval(lightTickScheduler::SideTick, std::clamp(ms, kShortestTickMs, kLongestTickMs));
    }
}

int lightDealMain::keyTickIntervalMs() const
{
    return m_ticks->interval(lightTickScheduler::KeyTick);
}

int lightDealMain::sideTickIntervalMs() const
{
    return m_ticks->interval(lightTickScheduler::SideTick);
}

void lightDealMain::pushKeyboardColorInfoToSdk()
{
    const QByteArray model = m_modelName.toLatin1();
    lightEffectEngine::setKeyboardEffect(m_keyColorInfo, m_hidStructInfo.keyCount, model, m_hasSideLight);
}

void lightDealMain::pushSideColorInfoToSdk()
{
    // The count is derived from the same list that is passed along, so the two agree as long as
    // the list stays within kSideLeds.
    lightEffectEngine::setSideEffect(m_sideColorInfo, sideLedsInUse(), m_sideLedValidStatus);
}

void lightDealMain::loadProfileLightConfig()
{
    // Colours of the previous profile go first, so they do not linger until a frame of the new one
    // is computed.
    clearAllLightColors();
    const KeyboardState *state = m_controller ? m_controller->state() : nullptr;
    // Without a keyboard state the first profile index, 1, is used.
    m_profileIndex = state ? state->profileIndex() : 1;
    // The keyboard's profile file of the moment, through its controller.
    if (const LightProfileStore *store = m_controller ? m_controller->lightStore() : nullptr) {
        for (int kind = 0; kind <= 1; ++kind) {
            const int mode = store->effectInUse(m_profileIndex, kind);
            colorInfoData info{};
            // If a record cannot be read, the previous one and its working values stay in force,
            // and the pushes below hand that older record to the effect engine again.
            if (store->readLightRecord(m_profileIndex, kind, mode, &info)) {
                (kind == 0 ? m_keyColorInfo : m_sideColorInfo) = lightEffects::effectiveRecord(info);
                applyColorInfo(kind);
            }
        }
    }
    pushKeyboardColorInfoToSdk();
    followPicture();
    if (m_hasSideLight) {
        // The status list is rebuilt before the push because sideLedsInUse takes its size as the
        // LED count. Entries beyond kSideLeds are dropped; the side arrays have no room for them.
        m_sideLedValidStatus.clear();
        for (int status : qAsConst(m_sideLedValidity)) {
            if (int(m_sideLedValidStatus.size()) == kSideLeds)
                break;
            m_sideLedValidStatus.push_back(status);
        }
        pushSideColorInfoToSdk();
    }
}

// The records are taken as the keyboard runs them, so the preview paints
// what the keyboard shows.
void lightDealMain::setKeyboardColorInfo(const colorInfoData &info)
{
    // Used to set the effect up in full, with key count, model and side-light flag.
    // setKeyboardColorInfoHaveChanged is the lighter path: it passes the record alone and, apart
    // from hardware sensing, starts from black keys.
    m_keyColorInfo = lightEffects::effectiveRecord(info);
    applyColorInfo(0);
    pushKeyboardColorInfoToSdk();
}

void lightDealMain::setKeyboardColorInfoHaveChanged(const colorInfoData &info)
{
    m_keyColorInfo = lightEffects::effectiveRecord(info);
    // Hardware sensing keeps the colours on show until its next frame; the other modes start from
    // black so that nothing of the old effect remains.
    if (info.modeCode != kHardwareSensingEffect)
        clearKeyLightColors();
    applyColorInfo(0);
    lightEffectEngine::keyboardEffectChanged(m_keyColorInfo);
}

void lightDealMain::setSideColorInfo(const colorInfoData &info)
{
    m_sideColorInfo = lightEffects::effectiveRecord(info);
    applyColorInfo(1);
    pushSideColorInfoToSdk();
}

void lightDealMain::setSideColorInfoHaveChanged(const colorInfoData &info)
{
    m_sideColorInfo = lightEffects::effectiveRecord(info);
    clearSideLightColors();
    applyColorInfo(1);
    lightEffectEngine::sideEffectChanged(m_sideColorInfo);
}

void lightDealMain::setInteractLightsPointXY(int row, int column)
{
    if (m_hidStructInfo.connectType != 1)
        return;
    // The press is stored together with the ripple colour of this moment, so position and colour
    // belong to the same event.
    m_interactPointX = row;
    m_interactPointY = column;
    const lightColorRGB colour = lightEffectEngine::rippleColour();
    m_interactColorR = colour.r;
    m_interactColorG = colour.g;
    m_interactColorB = colour.b;
}

// ---- colours -------------------------------------------------------------------------------

void lightDealMain::clearAllLightColors()
{
    clearKeyLightColors();
    clearSideLightColors();
}

void lightDealMain::clearKeyLightColors()
{
    std::fill(std::begin(m_keyColors), std::end(m_keyColors), QColor(0, 0, 0, 255));
}

void lightDealMain::clearSideLightColors()
{
    std::fill(std::begin(m_sideColors), std::end(m_sideColors), QColor(0, 0, 0, 255));
}

void lightDealMain::clearKeyLightColorsHalfAlpha()
{
    std::fill(std::begin(m_keyColors), std::end(m_keyColors), QColor(0, 0, 0, 128));
}

// ---- ticks ---------------------------------------------------------------------------------

void lightDealMain::setLightEngineRunning(bool running)
{
    m_isKeyLightRunning = running;
    m_isSideLightRunning = running;
    if (running) {
        // After releaseComputedSources the record is still there but its sound capture and sensor
        // request are off. Applying it again restores whichever of them the current mode needs; a
        // plain restart skips this.
        if (m_sourcesReleased) {
            m_sourcesReleased = false;
            applyColorInfo(0);
        }
        followPicture();
    }
    updateTicks();
}

void lightDealMain::releaseComputedSources()
{
    // Remembers that the sources were dropped while the record was kept, which is what
    // setLightEngineRunning needs to bring them back.
    m_sourcesReleased = true;
    setMusicRhythmEnabled(false);
    DDataManager::instance()->setSensorReadingWanted(this, false);
}

void lightDealMain::setPreviewEnabled(bool enabled)
{
    if (enabled == m_isLightShowing)
        return;
    m_isLightShowing = enabled;
    if (enabled)
        followPicture();
    pictureChanged();
}

void lightDealMain::setView(lightFrameView *view)
{
    if (view == m_view)
        return;
    // The view is borrowed, not owned, which is why it must be reset to null before it is
    // destroyed.
    m_view = view;
    if (view)
        view->followPicture();
    pictureChanged();
}

void lightDealMain::followPicture()
{
    if (m_view)
        m_view->followPicture();
}

void lightDealMain::pictureChanged()
{
    // m_previewSeen holds the visibility at the last updateTicks, so this catches the change from
    // hidden to seen. Other changes need no immediate frame, only the right set of ticks.
    if (!m_previewSeen && isPictureSeen())
        catchUpPreview();
    else
        updateTicks();
}

bool lightDealMain::isStreaming() const
{
    // The send tick itself is the record of streaming. updateTicks reads it but does not start or
    // stop it, so whoever does must call updateTicks afterwards for the effect ticks to follow.
    return m_ticks->isActive(lightTickScheduler::SendTick);
}

bool lightDealMain::hasPicture() const
{
    return m_view && m_view->hasPicture();
}

bool lightDealMain::isPictureSeen() const
{
    return m_isLightShowing && m_view && m_view->isPictureSeen();
}

void lightDealMain::updateTicks()
{
    // Three cases while running: with no view, effects tick on their own deadlines and nothing is
    // painted; with a hidden picture and a stream, effects ride on the send tick without painting;
    // with a hidden picture and no stream, all three ticks set here stop.
    const bool running = m_isKeyLightRunning;
    const bool streaming = isStreaming();
    m_previewSeen = isPictureSeen();
    const bool paint = running && m_previewSeen;
    // Without a picture to follow the frames are computed as they always
    // were; with one, only while it is seen or the keyboard takes them.
    const bool effects = running && (streaming || paint || !hasPicture());
    // The effect frames are wanted only when they are painted or sent: they
    // ride on the paint and send ticks' wake-ups, each keeping its own rate
    // (the steps gone by run before the frame is painted or sent).
    const bool riding = paint || streaming;
    m_ticks->setRiding(lightTickScheduler::KeyTick, riding);
    m_ticks->setRiding(lightTickScheduler::SideTick, riding);
    auto set = [this](lightTickScheduler::Tick tick, bool on) {
        if (on)
            m_ticks->start(tick);
        else
            m_ticks->stop(tick);
    };
    // Without a side light the side frames would go nowhere: no side tick.
    set(lightTickScheduler::KeyTick, effects);
    set(lightTickScheduler::SideTick, effects && m_hasSideLight);
    set(lightTickScheduler::PaintTick, paint);
}

// The picture shows again: the current frame is computed (unless the
// keyboard's stream kept it current) and painted now, not a tick later.
void lightDealMain::catchUpPreview()
{
    // Has to be read before updateTicks, which may start the key tick and make stale colours look
    // current.
    const bool current = m_ticks->isActive(lightTickScheduler::KeyTick);
    updateTicks();
    if (!m_isKeyLightRunning)
        return;
    if (!current) {
        onDviceUpdateAllKeyColor();
        if (m_hasSideLight)
            onDviceUpdateAllSideLightColor();
    }
    showLights();
}

void lightDealMain::keyboardLightFrameCallback(const lightCellInfo *frame)
{
    // The SDK takes plain functions without a context argument, so the target engine comes from
    // the global pointer; a null frame is dropped.
    if (g_lightDealMain && frame)
        g_lightDealMain->onKeyboardLightFrame(frame);
}

void lightDealMain::sideLightFrameCallback(const lightCellInfo *frame)
{
    if (g_lightDealMain && frame)
        g_lightDealMain->onSideLightFrame(frame);
}

void lightDealMain::onDviceUpdateAllKeyColor()
{
    // Music and screen colours do not come from the SDK, so its key effect is not stepped for
    // them. The custom effect does go through the default branch, where the frame serves as the
    // beat for repainting.
    switch (m_keyColorInfo.modeCode) {
    case kMusicEffect:
        computeMusicFrame();
        break;
    case kScreenEffect:
        break; // the screen samples set the colours
    default: {
        // The callbacks reach the engine through the process-wide pointer;
        // this engine is the one ticking.
        lightDealMain *previous = g_lightDealMain;
        // The pointer is put back right after the step, so this relies on the callback running
        // inside the call. Restoring the old value keeps another engine's registration intact.
        g_lightDealMain = this;
        lightEffectEngine::stepKeyboard(&lightDealMain::keyboardLightFrameCallback);
        g_lightDealMain = previous;
        break;
    }
    }
}

void lightDealMain::onDviceUpdateAllSideLightColor()
{
    lightDealMain *previous = g_lightDealMain;
    g_lightDealMain = this;
    lightEffectEngine::stepSide(&lightDealMain::sideLightFrameCallback);
    g_lightDealMain = previous;
}

void lightDealMain::onKeyboardLightFrame(const lightCellInfo *frame)
{
    // A step that only catches up with the effect's time: its colours
    // would be replaced by the next step's before anyone saw them.
    if (m_ticks->isCatchingUp()) {
        // Cells are still copied during catch-up so that the latest SDK state is held. Custom
        // cells are the exception: they hold the user's own colours, and a frame would overwrite
        // them.
        if (m_keyWorking.modeCode != kCustomEffect)
            std::memcpy(m_keyCells, frame, sizeof m_keyCells);
        return;
    }
    if (m_keyWorking.modeCode == kCustomEffect) {
        // The frame's content is ignored here and the stored cells are coloured again, so a new
        // brightness shows on the next step. This code needs no mix function, and the speed levels
        // belong to codes 12 and 102.
        lightColorRules::applyKeyRule(kCustomEffect, m_keyCells, m_keyWorking, m_keyDimming, nullptr, m_keyColors,
                                      nullptr);
        if (m_view)
            m_view->showCustomColours();
        return;
    }
    const int mode = m_keyWorking.modeCode;
    switch (mode) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
    case 11: case 12: case 14: case 15: case 16: case 102:
        std::memcpy(m_keyCells, frame, sizeof m_keyCells);
        // The speed levels are passed for every listed mode, though the rule fills them just for
        // 12 and 102; for the others the map keeps its earlier content.
        lightColorRules::applyKeyRule(mode, m_keyCells, m_keyWorking, m_keyDimming, &lightEffectEngine::colourAt,
                                      m_keyColors, &m_speedRespondLevels);
        break;
    default:
        // A code without a key rule, 13 for example, updates the cells and leaves the display
        // colours as they were.
        std::memcpy(m_keyCells, frame, sizeof m_keyCells);
        break;
    }
}

void lightDealMain::onSideLightFrame(const lightCellInfo *frame)
{
    // The copy takes the full array size, so the SDK's frame must hold kSideLeds cells even when
    // the keyboard uses fewer.
    std::memcpy(m_sideCells, frame, sizeof m_sideCells);
    if (m_ticks->isCatchingUp())
        return;
    // Only the LEDs in use are recoloured; those beyond the count keep the black set by the last
    // clear.
    lightColorRules::applySideRule(m_sideWorking.modeCode, m_sideCells, sideLedsInUse(), m_sideWorking,
                                   m_sideDimming, m_sideColors);
}

void lightDealMain::showLights(bool now)
{
    // The paint tick is not the sole caller, so view, preview and running state are checked here
    // again.
    if (m_view && m_isLightShowing && m_isKeyLightRunning)
        m_view->showFrame(now);
}
