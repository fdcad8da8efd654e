#pragma once
// What one connected keyboard told about itself, kept by its session: the
// capability bits of its status report, whether it has a side light, the
// light modes its keys and side light support, its game-pad mode, whether
// it takes Snap Tap, its keys' travel range, its anti-shake, rate of
// return and prohibit-sleep values, the switch types it knows, its
// layout's key codes and the last trigger values it told for a
// key that was asked; and what the program keeps about it while it is open:
// its model, its layout's device type and Enter key, the profile and layer
// being edited and whether a key calibration runs on it.
// The session writes what its own link reads from the keyboard, so two
// keyboards never see each other's values; pages read the current
// keyboard's state (KeyboardSessions::current()) and follow its signals.
//
// Lives on the interface thread. The transport does not read it: the link
// hands the transport what it needs (MainHidInterFace::setSideLight).

#include "deviceBase/lightModeSupportInfo.h"

#include <QList>
#include <QObject>
#include <QString>

class KeyboardState : public QObject
{
    Q_OBJECT

public:
    // The capability bits of byte 18 of the keyboard's status report.
    enum Capability {
        // Calibrates any keys in one run (the newer calibration panel)
        // instead of all keys or one key at a time.
        AnyKeysCalibration = 0x01,
        // Set by some keyboards; nothing here depends on it.
        ReservedBit1 = 0x02,
        // Tells and takes a switch type per key.
        SwitchTypes = 0x04,
        // Takes a rate of return.
        RateOfReturn = 0x08,
        // Tells and takes a dead zone per key.
        DeadZones = 0x10,
    };
    static constexpr int kCapabilityMask = 0x1f;

    explicit KeyboardState(QObject *parent = nullptr);

    // The model key of the keyboard, as the device table names it; empty before its
    // session named it.
    QString model() const { return m_model; }
    void setModel(const QString &model);

    // The device type its layout gives ("hidDeviceType": 4 a magnetic
    // keyboard); 1 before the layout was read.
    int deviceType() const { return m_deviceType; }
    void setDeviceType(int type);

    // Whether it is a magnetic (Hall-effect) keyboard, as the device page
    // found when it opened it.
    bool isMagnetic() const { return m_magnetic; }
    void setMagnetic(bool magnetic);

    // Whether its layout has the L-shaped Enter key.
    bool hasSpecialEnterKey() const { return m_specialEnterKey; }
    void setSpecialEnterKey(bool special);

    // The index of the profile being edited in its profile files; 1 until
    // the device page chose one.
    int profileIndex() const { return m_profileIndex; }
    void setProfileIndex(int index);

    // Whether its Default layer (not the FN layer) is being edited:
    // currentLayer() is 0. Not selecting it leaves the FN layer (1) chosen
    // when the Default one was.
    bool isDefaultLayerSelected() const { return m_currentLayer == 0; }
    void setDefaultLayerSelected(bool selected);

    // The profile and the layer being edited (KeyboardController changes
    // them): the profile as profileIndex(), the layer 0 for the Default
    // layer, 1 for the FN layer, -1 before the keyboard was opened.
    // sigCurrentProfileChanged tells each change of either, once.
    int currentProfile() const { return m_profileIndex; }
    int currentLayer() const { return m_currentLayer; }
    void setCurrentProfile(int profile, int layer);

    // Whether a key calibration runs on it.
    bool isCalibrating() const { return m_calibrating; }
    void setCalibrating(bool calibrating);

    // Before the keyboard's first status report with its capabilities: -1.
    int capabilityBits() const { return m_capabilityBits; }
    bool capabilitiesKnown() const { return m_capabilityBits >= 0; }
    bool has(Capability capability) const;
    // -1 before the keyboard reported, else 1 when it has the capability and
    // 0 when not (the values the trigger pages compare with).
    int capabilityValue(Capability capability) const;
    // Keeps bits 0 to 4 of a status report's byte 18.
    void setCapabilityBits(int bits);

    // Whether the keyboard reported side-light effects; false before it did.
    bool hasSideLight() const { return m_sideLight; }
    void setSideLight(bool have);

    // The game-pad mode its device record tells: -1 none, 0 game pad off,
    // 1 Xbox 360, 2 classical.
    int gamePadMode() const { return m_gamePadMode; }
    void setGamePadMode(int mode);

    // Whether it takes Snap Tap (its model does, or its status report says
    // so); false until the device page has looked.
    bool isSnapTapSupported() const { return m_snapTapSupported; }
    void setSnapTapSupported(bool supported);

    // The keys' travel range as the keyboard told it (0x21, sub-command 4):
    // the full travel in steps, the step (1: 0.01 mm, 10: 0.1 mm; 0 before
    // the keyboard told), and two more values of that report.
    struct TravelRange
    {
        int total = 0;
        int precision = 0;
        int valueC = 0;
        int minimum = 0;
        bool operator==(const TravelRange &o) const
        {
            return total == o.total && precision == o.precision && valueC == o.valueC && minimum == o.minimum;
        }
        bool operator!=(const TravelRange &o) const { return !(*this == o); }
        // 1 decimal for a step of 0.1 mm (or none told), else 2.
        int decimals() const { return (precision == 0 || precision == 10) ? 1 : 2; }
    };
    TravelRange travelRange() const { return m_travelRange; }
    void setTravelRange(const TravelRange &range);

    // Anti-shake (key debounce) and rate of return as the keyboard told them
    // or last took them; 0 before.
    int antiShake() const { return m_antiShake; }
    void setAntiShake(int value);
    int rateOfReturn() const { return m_rateOfReturn; }
    void setRateOfReturn(int value);

    // Whether the keyboard keeps the computer from sleeping (its sleep-time
    // report); 0 before it told.
    int prohibitSleep() const { return m_prohibitSleep; }
    void setProhibitSleep(int status);

    // The switch-type ids the keyboard knows (0x25, sub-command 0).
    QList<int> switchTypes() const { return m_switchTypes; }
    void setSwitchTypes(const QList<int> &types);

    // The key codes of the keyboard's layout, ascending, each once (no
    // place without a key).
    QList<int> keyCodes() const { return m_keyCodes; }
    void setKeyCodes(const QList<int> &codes);

    // The trigger values the keyboard told for the key it was asked about
    // (0x21, sub-command 5): told to whoever follows sigKeyTriggerTold, each
    // answer once.
    struct KeyTrigger
    {
        int mode = 0;
        int press = 0;
        int release = 0;
        int rapidPress = 0;
        int rapidRelease = 0;
    };
    void tellKeyTrigger(const KeyTrigger &values);

    // ---- the open and the lights (the device page's open, its lighting page) ----
    // The light modes its keys and its side light support, as it listed
    // them; empty lists before it did.
    lightModeSupportInfoAll lightModes() const { return m_lightModes; }
    void setLightModes(const lightModeSupportInfo &keys, const lightModeSupportInfo &sideLight);

signals:
    void sigModelChanged(const QString &model);
    void sigDeviceTypeChanged(int type);
    void sigMagneticChanged(bool magnetic);
    void sigSpecialEnterKeyChanged(bool special);
    void sigProfileIndexChanged(int index);
    void sigDefaultLayerSelectedChanged(bool selected);
    void sigCurrentProfileChanged(int profile, int layer);
    void sigCalibratingChanged(bool calibrating);
    void sigCapabilitiesChanged(int bits);
    void sigSideLightChanged(bool have);
    void sigGamePadModeChanged(int mode);
    void sigSnapTapSupportChanged(bool supported);
    void sigTravelRangeChanged();
    void sigAntiShakeChanged(int value);
    void sigRateOfReturnChanged(int value);
    void sigProhibitSleepChanged(int status);
    void sigSwitchTypesChanged(const QList<int> &types);
    void sigKeyCodesChanged(const QList<int> &codes);
    void sigKeyTriggerTold(int mode, int press, int release, int rapidPress, int rapidRelease);
    // What the keyboard tells as it happens, passed on as it comes: a key's
    // live travel, the state of a calibration of one key and of any or all
    // keys, the Snap Tap state with its two keys.
    void sigLiveTravel(int row, int column, int depth);
    void sigKeyCalibration(int status);
    void sigAllKeysCalibration(int status);
    void sigSnapTapState(int status, int firstKey, int secondKey);
    void sigLightModesChanged();

private:
    QString m_model;
    int m_deviceType = 1;
    bool m_magnetic = false;
    bool m_specialEnterKey = false;
    int m_profileIndex = 1;
    int m_currentLayer = -1;
    bool m_calibrating = false;
    int m_capabilityBits = -1;
    bool m_sideLight = false;
    int m_gamePadMode = -1;
    bool m_snapTapSupported = false;
    TravelRange m_travelRange;
    int m_antiShake = 0;
    int m_rateOfReturn = 0;
    int m_prohibitSleep = 0;
    QList<int> m_switchTypes;
    QList<int> m_keyCodes;
    lightModeSupportInfoAll m_lightModes;
};
