/*
 * Passes calls straight on to the SDK's light functions and keeps no state of its own, so the
 * current effect and its animation live in the SDK. An effect is set first, then stepped; a step's
 * frame comes back through the receiver given to it, while colours and ripple or collision
 * settings are fetched by separate calls.
 */
#include "lightEngine/lightEffectEngine.h"

#include "drovikSdkLight.h"

namespace lightEffectEngine {

void setKeyboardEffect(const colorInfoData &info, int keyCount, const QByteArray &model, bool hasSideLight)
{
    // The SDK gets a pointer into the caller's byte array, which is valid only while that array
    // lives and stays unchanged.
    CDrovikHid_SetKeyboardColorInfoDataStu(info, keyCount, model.constData(), hasSideLight);
}

void keyboardEffectChanged(const colorInfoData &info)
{
    CDrovikHid_SetKeyboardColorInfoDataStuHaveChanged(info);
}

void setSideEffect(const colorInfoData &info, int ledCount, const std::list<int> &validStatus)
{
    CDrovikHid_SetSideColorInfoDataStu(info, ledCount, validStatus);
}

void sideEffectChanged(const colorInfoData &info)
{
    CDrovikHid_SetSideColorInfoDataStuHaveChanged(info);
}

void stepKeyboard(FrameReceiver receiver)
{
    CDrovikHid_keyboardLightColorRuning(receiver);
}

void stepSide(FrameReceiver receiver)
{
    CDrovikHid_sideLightColorRuning(receiver);
}

lightColorRGB colourAt(int row, int column)
{
    return CDrovikHid_lightColorMix(row, column);
}

void keyPressedAt(int row, int column)
{
    CDrovikHid_keyClickedSendXY(row, column);
}

lightColorRGB rippleColour()
{
    return CDrovikHid_GetCurrentRippleLightColor();
}

lightAutoRippleConfig autoRipple()
{
    return CDrovikHid_GetCurrentAutoRippleLightConfig();
}

lightSideCollisionConfig sideCollision()
{
    return CDrovikHid_GetSideCollisionLightRuningConfig();
}

void showSensedLevel(int level)
{
    CDrovikHid_HardwareSensingStatus(level);
}

drovik::light::TimeSource *timeSource()
{
    return drovik::light::timeSource();
}

} // namespace lightEffectEngine
