#pragma once
// What one connected keyboard told about itself, kept by its session: the
// capability bits of its status report, whether it has a side light, its
// game-pad mode and whether it takes Snap Tap.
// The session writes what its own link reads from the keyboard, so two
// keyboards never see each other's values; pages read the current
// keyboard's state (KeyboardSessions::current()) and follow its signals.
//
// Lives on the interface thread. The transport does not read it: the link
// hands the transport what it needs (MainHidInterFace::setSideLight).

#include <QObject>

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

signals:
    void sigCapabilitiesChanged(int bits);
    void sigSideLightChanged(bool have);
    void sigGamePadModeChanged(int mode);
    void sigSnapTapSupportChanged(bool supported);

private:
    int m_capabilityBits = -1;
    bool m_sideLight = false;
    int m_gamePadMode = -1;
    bool m_snapTapSupported = false;
};
