// The keyboard's lighting engine as the pages use it: started and stopped,
// handed the effects the user chooses, let go of when another keyboard is
// shown.

#include "session/KeyboardController.h"

#include "deviceBase/hidStructInfoAll.h"
#include "deviceLink/DDeviceKeyboardLink.h"
#include "lightEngine/lightDealMain.h"
#include "session/KeyboardSession.h"

namespace {

// Passes the pages' lighting choices to the session's lightDealMain, and does nothing when there
// is no session or no engine. An effect travels as a colorInfoData record; for the keys, its
// modeCode also decides whether the engine works in synchronous mode. The device info and light
// levels are handed over by setLightDevice, while startLightEngine loads the profile's light
// config before it sets the engine running. Letting go of the engine stops it first and then drops
// its computed sources.
constexpr int kMusicBars = 11;
constexpr double kMusicLowHz = 30.0;
constexpr double kMusicHighHz = 930.0;

} // namespace

bool KeyboardController::isComputerDrivenEffect(int effect)
{
    return effect == 10 || effect == 100 || effect == 101 || effect == 102;
}

lightDealMain *KeyboardController::lightEngine() const
{
    return m_session ? m_session->lightEngine() : nullptr;
}

void KeyboardController::setLightDevice(const hidStructInfoAll &info)
{
    lightDealMain *engine = lightEngine();
    if (!engine)
        return;
    engine->setHidStructInfo(info);
    // A non-null engine can only have come through m_session, so the session needs no check of its
    // own here.
    if (DDeviceKeyboardLink *link = m_session->link())
        engine->setLightLevelInfo(link->getKeyboardLightModeInfo(), link->getSideLightModeInfo());
}

void KeyboardController::startLightEngine(int keyCountCode)
{
    lightDealMain *engine = lightEngine();
    if (!engine)
        return;
    engine->setMusicRhythmLayout(keyCountCode, kMusicBars, kMusicLowHz, kMusicHighHz);
    engine->loadProfileLightConfig();
    // The effect code is read after the config load, so the mode follows what the engine holds by
    // then: code 101 turns synchronous mode on, code 11 turns it off.
    engine->setLightSynchronousMode(isComputerDrivenEffect(engine->keyboardColorInfo().modeCode));
    engine->setPreviewEnabled(true);
    engine->setLightEngineRunning(true);
}

void KeyboardController::stopLightEngine()
{
    if (lightDealMain *engine = lightEngine()) {
        engine->setPreviewEnabled(false);
        engine->setLightEngineRunning(false);
    }
}

bool KeyboardController::isLightEngineRunning() const
{
    const lightDealMain *engine = lightEngine();
    return engine && (engine->isKeyboardTickRunning() || engine->isSideTickRunning());
}

void KeyboardController::releaseLightEngine()
{
    lightDealMain *engine = lightEngine();
    if (!engine)
        return;
    stopLightEngine();
    engine->setLightSynchronousMode(false);
    engine->releaseComputedSources();
}

void KeyboardController::chooseKeyLightEffect(const colorInfoData &record)
{
    if (lightDealMain *engine = lightEngine()) {
        engine->setKeyboardColorInfo(record);
        // Set on each choice, so going from effect 100 to effect 5 also switches synchronous mode
        // off again.
        engine->setLightSynchronousMode(isComputerDrivenEffect(record.modeCode));
    }
}

void KeyboardController::chooseSideLightEffect(const colorInfoData &record)
{
    if (lightDealMain *engine = lightEngine())
        engine->setSideColorInfo(record);
}

void KeyboardController::changeLightEffect(const colorInfoData &record)
{
    lightDealMain *engine = lightEngine();
    if (!engine)
        return;
    // Kind 0 is the keys and kind 1 the side light; a record of another kind is dropped.
    // Synchronous mode is left as it was.
    if (record.lightKind == 0)
        engine->setKeyboardColorInfoHaveChanged(record);
    else if (record.lightKind == 1)
        engine->setSideColorInfoHaveChanged(record);
}

void KeyboardController::lightKeyPressed(int row, int column)
{
    if (lightDealMain *engine = lightEngine())
        engine->setInteractLightsPointXY(row, column);
}

void KeyboardController::takeCustomLightColours(int reason, int usingFlagIndex)
{
    if (lightDealMain *engine = lightEngine())
        engine->sendCustomLightToKeyboard(reason, usingFlagIndex);
}
