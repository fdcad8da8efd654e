#pragma once
// What a simulated keyboard holds in its onboard memory after a download,
// read back from its state (SimulatedKeyboard::state()) in the keyboard's
// own terms: key-operation tables per layer, macro slots, advanced-key
// slots and the Snap Tap table.

#include "drovikSdkSim.h"

#include <QByteArray>
#include <QList>

namespace drovik {
namespace sim {

// The key-operation table of a layer (layer code 0 default, 2 FN): the
// entries of its 0x17 packets 0, 1, 2 ... in order, four bytes each, up to
// the first packet that never came. Empty when none came.
QByteArray onboardKeyTable(const KeyboardState &state, int layerCode);

// One macro slot as its five 0x18 packets left it.
struct OnboardMacro
{
    bool complete = false;  // all five packets came
    quint8 playMode = 0;    // byte 7 of packet 0
    quint8 bodyLength = 0;  // byte 9: 4 per event
    quint8 repeatCount = 0; // byte 11
    QByteArray body;        // the 248 body bytes
};
OnboardMacro onboardMacro(const KeyboardState &state, int slot);

// The 50 payload bytes (from byte 6) of an advanced-key slot; empty when the
// slot was never written.
QByteArray onboardAdvancedKey(const KeyboardState &state, int slot);

// The 20 entries of the Snap Tap table, four bytes each.
QList<QByteArray> onboardSnapTapEntries(const KeyboardState &state);

} // namespace sim
} // namespace drovik
