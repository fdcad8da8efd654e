#pragma once
// The SDK's light effect engine as the pages use it: the effect records in
// use, one step of the keyboard's or the side light's animation, the
// interactive effects' state and the events that start them. The engine
// runs on the interface thread; every function here is called from it.

#include "drovikSdkLightTypes.h"
#include "drovikSdkTypes.h"

#include <QByteArray>

#include <list>

namespace lightEffectEngine {

// Receives one frame, before the step that made it returns: 6 x 22 key
// cells (row-major) or 60 side-light cells.
using FrameReceiver = lightFrameCallback;

// The keyboard's effect is now this record (its animation starts over).
// keyCount: the device's key count; model: its model key; hasSideLight: it
// has a side light strip.
void setKeyboardEffect(const colorInfoData &info, int keyCount, const QByteArray &model, bool hasSideLight);
// A parameter of the keyboard's effect changed; the animation goes on.
void keyboardEffectChanged(const colorInfoData &info);
// The side light's effect is now this record, on ledCount LEDs whose
// valid-status values (1 = present) come in LED order.
void setSideEffect(const colorInfoData &info, int ledCount, const std::list<int> &validStatus);
void sideEffectChanged(const colorInfoData &info);

// One step of the keyboard's (the side light's) effect, its frame handed
// to the receiver.
void stepKeyboard(FrameReceiver receiver);
void stepSide(FrameReceiver receiver);

// The effect's own colour of the key in that grid place at this step.
lightColorRGB colourAt(int row, int column);
// A key in that grid place was pressed: the interactive effects start there.
void keyPressedAt(int row, int column);
// The colour of the ripple the last press started.
lightColorRGB rippleColour();
lightAutoRippleConfig autoRipple();
lightSideCollisionConfig sideCollision();
// The level (1..6) the hardware-sensing effect shows.
void showSensedLevel(int level);

// Where the engine takes its time and chance from now.
drovik::light::TimeSource *timeSource();

} // namespace lightEffectEngine
