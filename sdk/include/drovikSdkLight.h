#pragma once
// The lighting effect engine: the animation of every keyboard and side-light
// effect, computed on the computer.
//
// The program hands the engine the effect record in use
// (CDrovikHid_Set...ColorInfoDataStu) and asks it on every tick for the next
// frame (CDrovikHid_keyboardLightColorRuning, CDrovikHid_sideLightColorRuning).
// Each call advances the effect by one step and delivers the frame through
// the callback, on the calling thread, before it returns: 6 x 22 cells for
// the keys (row-major), 60 cells for the side light. The step rate is the
// effect's speed: the caller's tick interval follows the record's speed.
//
// The engine does not dim by brightness and does not decide the alpha: the
// caller's colour rules do, from the cell fields below.
//
// Time and chance come from a TimeSource: the system clock and a random
// source seeded from it by default; tests set one of their own so that every
// frame is known in advance. All functions are meant to be called from one
// thread (the program's interface thread).

#include "drovikSdkLightTypes.h"
#include "drovikSdkTypes.h"

#include <QtGlobal>

#include <list>

namespace drovik {
namespace light {

// A small, fast sequence (xorshift32); the same seed gives the same numbers.
class SeededRandom
{
public:
    explicit SeededRandom(quint32 seed = 0x9E3779B9u) { reseed(seed); }
    void reseed(quint32 seed) { m_state = seed ? seed : 0x9E3779B9u; }
    quint32 next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }

private:
    quint32 m_state;
};

// The wall clock, and a sequence seeded from it once.
class SystemTimeSource final : public TimeSource
{
public:
    SystemTimeSource();
    qint64 nowMs() override;
    quint32 nextRandom() override { return m_random.next(); }

private:
    SeededRandom m_random;
};

// A clock that moves only when told, and a sequence of a given seed.
class ManualTimeSource final : public TimeSource
{
public:
    explicit ManualTimeSource(qint64 startMs = 1000000, quint32 seed = 1) : m_now(startMs), m_random(seed) {}
    qint64 nowMs() override { return m_now; }
    quint32 nextRandom() override { return m_random.next(); }
    void setNowMs(qint64 ms) { m_now = ms; }
    void advanceMs(qint64 ms) { m_now += ms; }

private:
    qint64 m_now;
    SeededRandom m_random;
};

// The time source of the SDK's effect engine; null restores the system one.
// The caller keeps the source alive while it is set.
void setTimeSource(TimeSource *source);
TimeSource *timeSource();

// Puts the effect engine back to its state at start (no effect, no events).
void resetEffects();

} // namespace light
} // namespace drovik

// The keyboard's effect is now this record (its animation starts over).
// supportValue: the last value of the device's support record (its key
// count); model: the model key (Latin-1); hasSideLight: the device has a
// side light strip.
void CDrovikHid_SetKeyboardColorInfoDataStu(colorInfoData info, int supportValue, const char *model,
                                            bool hasSideLight);
// A parameter of the running keyboard effect changed (speed, brightness,
// colours, direction, full colour); the animation goes on where it is.
void CDrovikHid_SetKeyboardColorInfoDataStuHaveChanged(colorInfoData info);
// The side light's effect is now this record, on ledCount LEDs whose
// valid-status values (1 = present) come in LED order.
void CDrovikHid_SetSideColorInfoDataStu(colorInfoData info, int ledCount, std::list<int> validStatus);
void CDrovikHid_SetSideColorInfoDataStuHaveChanged(colorInfoData info);

// Advances the keyboard (side) effect by one step and hands the frame to the
// callback before returning. 0, or -1 when the callback is null.
int CDrovikHid_keyboardLightColorRuning(lightFrameCallback callback);
int CDrovikHid_sideLightColorRuning(lightFrameCallback callback);

// The effect's own colour of the key in that grid place at the current step
// (black outside the grid).
lightColorRGB CDrovikHid_lightColorMix(int row, int column);
// A key in that grid place was pressed: the interactive effects start there.
void CDrovikHid_keyClickedSendXY(int row, int column);
// The colour of the ripple started by the last press.
lightColorRGB CDrovikHid_GetCurrentRippleLightColor();
lightAutoRippleConfig CDrovikHid_GetCurrentAutoRippleLightConfig();
lightSideCollisionConfig CDrovikHid_GetSideCollisionLightRuningConfig();
// The level (1..6) the hardware-sensing effect shows; its colour is colour 1
// of the keyboard record.
void CDrovikHid_HardwareSensingStatus(int level);
