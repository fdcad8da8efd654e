#pragma once
// The command encoder of one device: builds the 64-byte reports that the
// device link needs and queues them on the device's transport.
//
// Every report is first built by a pure function of the hidReport namespace
// (protocol/commandReports.h); the encoder only queues it and logs a failure.

#include "protocol/commandReports.h"

#include <QObject>
#include <QString>

class MainHidInterFace;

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

private:
    int send(const hidReport::Report &report, const char *failureText);

    MainHidInterFace *m_hidInterFace = nullptr;
};
