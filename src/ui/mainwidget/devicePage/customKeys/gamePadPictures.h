#pragma once
// The pictures of the game-pad controls on the game-pad page, drawn by the
// program (40 x 40 px on a white square): stick and axis directions as a
// lettered black disc with an orange arc on the side of the direction, a
// stick press in a full orange ring, rotations as the axis letter inside a
// circular orange arrow, lettered tabs for triggers, bumpers, throttle and
// the flight controls, coloured face buttons, Start and Select as grey
// pills with a triangle, the menu button as an orange ring with a cross,
// arrows as a black cross with an orange head, and numbered grey buttons.

#include "keyBindings/deviceFunctionTable.h"

#include <QPixmap>

namespace gamePadPictures {

constexpr int kSize = 40;

// The picture of a control; a blank white square for a value that is no
// control of the mode.
QPixmap picture(deviceFunctions::GamePad pad, int value);

} // namespace gamePadPictures
