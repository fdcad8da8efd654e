/*
 * Holds the last known values of one keyboard and announces them by signal. Nearly every setter
 * passes through the changed() helper, which stores a differing value and lets the setter emit;
 * setting an equal value stays silent. Profile and layer share one path, setCurrentProfile(), so
 * that their signals stay consistent. Key trigger values are the exception: they are passed on
 * without being kept.
 */
#include "session/KeyboardState.h"

#include <algorithm>

namespace {

// Takes the value; whether it differed from what the field held.
template <typename T>
bool changed(T &field, const T &value)
{
    if (field == value)
        return false;
    // Stored before the caller emits, so a slot that reads the getter already sees the new value.
    field = value;
    return true;
}

} // namespace

KeyboardState::KeyboardState(QObject *parent) : QObject(parent) {}

void KeyboardState::setModel(const QString &model)
{
    if (changed(m_model, model))
        emit sigModelChanged(model);
}

void KeyboardState::setDeviceType(int type)
{
    if (changed(m_deviceType, type))
        emit sigDeviceTypeChanged(type);
}

void KeyboardState::setMagnetic(bool magnetic)
{
    if (changed(m_magnetic, magnetic))
        emit sigMagneticChanged(magnetic);
}

void KeyboardState::setSpecialEnterKey(bool special)
{
    if (changed(m_specialEnterKey, special))
        emit sigSpecialEnterKeyChanged(special);
}

void KeyboardState::setProfileIndex(int index)
{
    setCurrentProfile(index, m_currentLayer);
}

void KeyboardState::setDefaultLayerSelected(bool selected)
{
    // Deselecting moves only layer 0 to 1; a layer of -1 or 1 stays as it is.
    if (selected)
        setCurrentProfile(m_profileIndex, 0);
    else if (m_currentLayer == 0)
        setCurrentProfile(m_profileIndex, 1);
}

void KeyboardState::setCurrentProfile(int profile, int layer)
{
    // Read before the fields are overwritten, for the comparison below.
    const bool wasDefault = isDefaultLayerSelected();
    // Two separate statements: joined with ||, a changed profile would skip storing the layer.
    const bool profileChanged = changed(m_profileIndex, profile);
    const bool layerChanged = changed(m_currentLayer, layer);
    if (!profileChanged && !layerChanged)
        return;
    if (profileChanged)
        emit sigProfileIndexChanged(profile);
    // Going from layer -1 to 1 emits no default-layer signal, as neither is 0, but the combined
    // signal still follows.
    if (wasDefault != isDefaultLayerSelected())
        emit sigDefaultLayerSelectedChanged(isDefaultLayerSelected());
    emit sigCurrentProfileChanged(profile, layer);
}

void KeyboardState::setCalibrating(bool calibrating)
{
    if (changed(m_calibrating, calibrating))
        emit sigCalibratingChanged(calibrating);
}

bool KeyboardState::has(Capability capability) const
{
    // The sign test matters because -1 has every bit set, so the mask alone would report each
    // capability as present.
    return m_capabilityBits >= 0 && (m_capabilityBits & capability) != 0;
}

int KeyboardState::capabilityValue(Capability capability) const
{
    return capabilitiesKnown() ? int(has(capability)) : -1;
}

void KeyboardState::setCapabilityBits(int bits)
{
    // Masking also makes the result non-negative, so even a report of 0 counts as known. For
    // example, 0xE5 is kept as 0x05.
    const int kept = bits & kCapabilityMask;
    if (changed(m_capabilityBits, kept))
        emit sigCapabilitiesChanged(kept);
}

void KeyboardState::setSideLight(bool have)
{
    if (changed(m_sideLight, have))
        emit sigSideLightChanged(have);
}

void KeyboardState::setGamePadMode(int mode)
{
    if (changed(m_gamePadMode, mode))
        emit sigGamePadModeChanged(mode);
}

void KeyboardState::setSnapTapSupported(bool supported)
{
    if (changed(m_snapTapSupported, supported))
        emit sigSnapTapSupportChanged(supported);
}

void KeyboardState::setLightModes(const lightModeSupportInfo &keys, const lightModeSupportInfo &sideLight)
{
    if (m_lightModes.keys == keys && m_lightModes.sideLight == sideLight)
        return;
    m_lightModes.keys = keys;
    m_lightModes.sideLight = sideLight;
    emit sigLightModesChanged();
}

void KeyboardState::setTravelRange(const TravelRange &range)
{
    if (changed(m_travelRange, range))
        emit sigTravelRangeChanged();
}

void KeyboardState::setAntiShake(int value)
{
    if (changed(m_antiShake, value))
        emit sigAntiShakeChanged(value);
}

void KeyboardState::setRateOfReturn(int value)
{
    if (changed(m_rateOfReturn, value))
        emit sigRateOfReturnChanged(value);
}

void KeyboardState::setProhibitSleep(int status)
{
    if (changed(m_prohibitSleep, status))
        emit sigProhibitSleepChanged(status);
}

void KeyboardState::setSwitchTypes(const QList<int> &types)
{
    if (changed(m_switchTypes, types))
        emit sigSwitchTypesChanged(types);
}

void KeyboardState::setKeyCodes(const QList<int> &codes)
{
    QList<int> kept;
    for (int code : codes) {
        if (code > 0)
            kept.append(code);
    }
    // std::unique drops only adjacent duplicates, hence the sort first: 30, 0, 4, 30 ends as 4,
    // 30. Comparing afterwards means the same codes in another order emit nothing.
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    if (changed(m_keyCodes, kept))
        emit sigKeyCodesChanged(kept);
}

void KeyboardState::tellKeyTrigger(const KeyTrigger &v)
{
    // Equal answers are emitted again, and a receiver connected later cannot fetch an earlier one.
    emit sigKeyTriggerTold(v.mode, v.press, v.release, v.rapidPress, v.rapidRelease);
}
