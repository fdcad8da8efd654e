#include "session/KeyboardState.h"

KeyboardState::KeyboardState(QObject *parent) : QObject(parent) {}

bool KeyboardState::has(Capability capability) const
{
    return m_capabilityBits >= 0 && (m_capabilityBits & capability) != 0;
}

int KeyboardState::capabilityValue(Capability capability) const
{
    return capabilitiesKnown() ? int(has(capability)) : -1;
}

void KeyboardState::setCapabilityBits(int bits)
{
    const int kept = bits & kCapabilityMask;
    if (kept == m_capabilityBits)
        return;
    m_capabilityBits = kept;
    emit sigCapabilitiesChanged(kept);
}

void KeyboardState::setSideLight(bool have)
{
    if (have == m_sideLight)
        return;
    m_sideLight = have;
    emit sigSideLightChanged(have);
}

void KeyboardState::setGamePadMode(int mode)
{
    if (mode == m_gamePadMode)
        return;
    m_gamePadMode = mode;
    emit sigGamePadModeChanged(mode);
}

void KeyboardState::setSnapTapSupported(bool supported)
{
    if (supported == m_snapTapSupported)
        return;
    m_snapTapSupported = supported;
    emit sigSnapTapSupportChanged(supported);
}
