#pragma once
// The command encoder of one device: builds the 64-byte reports that the
// device link needs and queues them on the device's transport.
//
// Every report is first built by a pure function of the hidReport namespace
// (zeroed, byte 0 the report id 0x01, byte 1 the command, byte 5 the length
// byte fixed per command); the encoder only queues it and logs a failure.
// Multi-byte payload numbers are big-endian.

#include "device/deviceConstants.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>

class MainHidInterFace;

namespace hidReport {

using Report = std::array<unsigned char, device::kReportSize>;

// Serial number: the first 32 bytes of the 8-bit text in bytes 6-37.
Report writeSN(const QByteArray &serial);
// A boot-keyboard report of 8 bytes echoed back (command 0x03).
Report sixKeyData(const unsigned char keys[8]);
// Bytes 6-18 of a 0x05 reply passed on (command 0x04).
Report fullKey(const unsigned char reply[64]);
Report queryKeyboardLightModes();   // 0x09
Report querySideLightModes();       // 0x01
Report queryKeyboardLightConfig();  // 0x06, sub 1
Report querySideLightConfig();      // 0x07, sub 1
Report queryCustomLightSupport();   // 0x0d
Report enterBootMode();             // 0x0a: restart into the boot loader (no answer)
Report restoreKeyboard();           // 0x13 sub 0, byte 6 = 1
// Windows key, Shift+Tab, Alt+Tab, Alt+F4 locks; Alt+F4 goes before Alt+Tab.
Report lockWinKey(int feature1, int feature2, int feature3, int feature4);
// Sleep times in seconds, each clamped to 0..65535 (two bytes on the wire).
Report setSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
Report querySleepTime();            // 0x13 sub 2
Report setGamePadMode(int gamePadIndex);
Report queryMagnetic(int subCommand); // 0x29: 4 travel range, 9 report rate, 10 anti-shake
Report queryMixKeysPage(int page);  // 0x91
Report queryDeadZonePage(int page); // 0x92
Report multimediaWebTool(const unsigned char data[4]);
Report mouse(const unsigned char data[2]);
Report queryMouseLight();

// A new serial number: 32 lower-case hexadecimal characters from a random
// UUID.
QString newSerialNumber();

} // namespace hidReport

class DDeviceHidCmdSend : public QObject
{
    Q_OBJECT

public:
    explicit DDeviceHidCmdSend(QObject *parent = nullptr);

    void setHidInterFace(MainHidInterFace *hidInterFace);

    // Writes the serial number (a new one when sn is empty) and returns it.
    QString sendHid_WriteSN_0x16Cmd(const QString &sn);
    void sendHid_SixKeyData_0x04Cmd(const unsigned char keys[8]);
    void sendHid_FullKey_0x05Cmd(const unsigned char reply[64]);
    void sendHid_QueryKeyboardLight_0x0aCmd();
    void sendHid_QuerySideLight_0x02Cmd();
    void sendHid_QueryKeyboardLight_0x07Cmd();
    void sendHid_QueryKeyboardLight_0x08Cmd();
    void sendHid_CheckAllKeysSupportCustom_0x0eCmd();
    void sendHid_ResetoreKeyboard_0x14Cmd();
    int sendHid_LockWinKeyAbout_0x14Cmd(int feature1, int feature2, int feature3, int feature4);
    void sendHid_SetLightAndKeyboardSleepTime_0x14Cmd(int lightSleepTime, int keyboardSleepTime,
                                                      int prohibitSleepStatus);
    void sendHid_QueryLightAndKeyboardSleepTime_0x14Cmd();
    int sendHid_SetCurrentGamePadModeIndex_0x14Cmd(int gamePadIndex);
    void sendHid_QueryKeyboardSensitivityTotalNum_0x21Cmd();
    void sendHid_QueryKeyboardAntiShakeNum_0x21Cmd();
    void sendHid_QueryKeyboardRateOfReturnNum_0x21Cmd();
    void sendHid_QueryKeyboardSuppotMixKeys_0x25Cmd(int page);
    void sendHid_QueryKeyboardKeysDeadZoneNum_0x26Cmd(int page);
    void sendHid_MultimediaWebTool_0x06Cmd(const unsigned char data[4]);
    void sendHid_Mouse_0x13Cmd(const unsigned char data[2]);
    void sendHid_QueryMouseLight_0x43Cmd();

private:
    int send(const hidReport::Report &report, const char *failureText);

    MainHidInterFace *m_hidInterFace = nullptr;
};
