// The SDK's lighting functions over one process-wide effect engine.

#include "drovikSdkLight.h"
#include "light/LightEffectEngine.h"

#include <QDateTime>

namespace drovik {
namespace light {

namespace {

// Built on first use, so it is ready even when called during static initialization.
SystemTimeSource &systemTime()
{
    static SystemTimeSource source;
    return source;
}

// Null selects the system clock. The pointer is borrowed and never deleted here, so a source must
// outlive its use.
TimeSource *g_time = nullptr;

// The first call builds the engine with the time source of that moment; later changes reach it
// through setTimeSource.
EffectEngine &engine()
{
    static EffectEngine effects(timeSource());
    return effects;
}

} // namespace

// The seed is the low 32 bits of the current time in milliseconds, so runs normally differ.
SystemTimeSource::SystemTimeSource() : m_random(quint32(QDateTime::currentMSecsSinceEpoch()))
{
}

qint64 SystemTimeSource::nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// g_time is set first because timeSource() reads it; null thus hands the engine the system clock
// again.
void setTimeSource(TimeSource *source)
{
    g_time = source;
    engine().setTimeSource(timeSource());
}

TimeSource *timeSource()
{
    return g_time ? g_time : &systemTime();
}

// Assigns a fresh engine to the same object, so references from engine() stay valid and the chosen
// time source is kept.
void resetEffects()
{
    engine() = EffectEngine(timeSource());
}

} // namespace light
} // namespace drovik

using drovik::light::engine;

void CDrovikHid_SetKeyboardColorInfoDataStu(colorInfoData info, int supportValue, const char *model,
                                            bool hasSideLight)
{
    // The effects are drawn on the common 6 x 22 grid whatever the model.
    Q_UNUSED(supportValue)
    Q_UNUSED(model)
    Q_UNUSED(hasSideLight)
    engine().setKeyboardEffect(info);
}

void CDrovikHid_SetKeyboardColorInfoDataStuHaveChanged(colorInfoData info)
{
    engine().changeKeyboardEffect(info);
}

void CDrovikHid_SetSideColorInfoDataStu(colorInfoData info, int ledCount, std::list<int> validStatus)
{
    engine().setSideEffect(info, ledCount, validStatus);
}

void CDrovikHid_SetSideColorInfoDataStuHaveChanged(colorInfoData info)
{
    engine().changeSideEffect(info);
}

// A null callback returns -1 before the engine is stepped. Otherwise the callback runs on the
// calling thread, before this returns 0.
int CDrovikHid_keyboardLightColorRuning(lightFrameCallback callback)
{
    if (!callback)
        return -1;
    callback(engine().stepKeyboard());
    return 0;
}

// Same contract as the keyboard's function, but steps only the side light, so a caller showing
// both calls both.
int CDrovikHid_sideLightColorRuning(lightFrameCallback callback)
{
    if (!callback)
        return -1;
    callback(engine().stepSide());
    return 0;
}

lightColorRGB CDrovikHid_lightColorMix(int row, int column)
{
    return engine().mix(row, column);
}

void CDrovikHid_keyClickedSendXY(int row, int column)
{
    engine().keyPressed(row, column);
}

lightColorRGB CDrovikHid_GetCurrentRippleLightColor()
{
    return engine().rippleColor();
}

lightAutoRippleConfig CDrovikHid_GetCurrentAutoRippleLightConfig()
{
    return engine().autoRippleConfig();
}

lightSideCollisionConfig CDrovikHid_GetSideCollisionLightRuningConfig()
{
    return engine().sideCollisionConfig();
}

void CDrovikHid_HardwareSensingStatus(int level)
{
    engine().setHardwareSensingLevel(level);
}
