/*
 * Turns the device link's commands into reports and hands them to the transport. Each command has
 * a hidReport function build the bytes, then passes them to send(), which writes them and logs the
 * command's own text on failure. setHidInterFace() has to come first, because without a transport
 * every command ends in -1. No command returns the keyboard's answer: replies come back through
 * the transport's signals, which the device link handles.
 */
#include "deviceLink/DDeviceHidCmdSend.h"

#include "hidInterface/MainHidInterFace.h"

#include <QDebug>

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject *parent) : QObject(parent) {}

// The encoder does not own the transport. It must outlive the encoder or be replaced here, since
// send() tests the pointer only for null.
void DDeviceHidCmdSend::setHidInterFace(MainHidInterFace *hidInterFace)
{
    m_hidInterFace = hidInterFace;
}

int DDeviceHidCmdSend::send(const hidReport::Report &report, const char *failureText)
{
    // A missing transport gives -1 and so takes the same path as a failed write: callers need to
    // test only for a negative result.
    const int result = m_hidInterFace ? m_hidInterFace->hidApi_Write(report.data()) : -1;
    if (result < 0)
        qDebug().noquote() << failureText;
    return result;
}

// The return value is the text chosen here, not a confirmation from the keyboard. The caller needs
// it because a number made for an empty sn is known nowhere else.
QString DDeviceHidCmdSend::sendHid_WriteSN_0x16Cmd(const QString &sn)
{
    const QString serial = sn.isEmpty() ? hidReport::newSerialNumber() : sn;
    send(hidReport::writeSN(serial.toLocal8Bit()), "USB serial port [Write SN] Failed ...");
    return serial;
}

void DDeviceHidCmdSend::sendHid_SixKeyData_0x04Cmd(const unsigned char keys[8])
{
    send(hidReport::sixKeyData(keys), "USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::sendHid_FullKey_0x05Cmd(const unsigned char reply[64])
{
    send(hidReport::fullKey(reply), "USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::sendHid_QueryKeyboardLight_0x0aCmd()
{
    send(hidReport::queryKeyboardLightModes(), "---------- *** Inquire [Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::sendHid_QuerySideLight_0x02Cmd()
{
    send(hidReport::querySideLightModes(), "---------- *** Inquire [Side Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::sendHid_QueryKeyboardLight_0x07Cmd()
{
    send(hidReport::queryKeyboardLightConfig(),
         "---------- *** Inquire [Keyboard Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::sendHid_QueryKeyboardLight_0x08Cmd()
{
    send(hidReport::querySideLightConfig(), "---------- *** Inquire [Side Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::sendHid_CheckAllKeysSupportCustom_0x0eCmd()
{
    send(hidReport::queryCustomLightSupport(),
         "USB serial port [Check keyboard layout is support custom] Failed ...");
}

// Passes on the result of send(), so the caller can react to a negative value; the void commands
// leave a failure to the log.
int DDeviceHidCmdSend::sendHid_LockWinKeyAbout_0x14Cmd(int feature1, int feature2, int feature3,
                                                       int feature4)
{
    return send(hidReport::lockWinKey(feature1, feature2, feature3, feature4),
                "---------- *** [Lock Win] Failed *** ----------");
}

void DDeviceHidCmdSend::sendHid_SetLightAndKeyboardSleepTime_0x14Cmd(int lightSleepTime,
                                                                     int keyboardSleepTime,
                                                                     int prohibitSleepStatus)
{
    send(hidReport::setSleepTime(lightSleepTime, keyboardSleepTime, prohibitSleepStatus),
         "---------- *** [Set Sleep time] Failed *** ----------");
}

void DDeviceHidCmdSend::sendHid_QueryLightAndKeyboardSleepTime_0x14Cmd()
{
    send(hidReport::querySleepTime(), "---------- *** [Check Sleep time] Failed *** ----------");
}

int DDeviceHidCmdSend::sendHid_SetCurrentGamePadModeIndex_0x14Cmd(int gamePadIndex)
{
    return send(hidReport::setGamePadMode(gamePadIndex),
                "---------- *** [Set GamePad Mode] Failed *** ----------");
}

// The three 0x21 queries share one builder and differ only in the number they give it: 4 here, 10
// for anti-shake, 9 for the rate of return.
void DDeviceHidCmdSend::sendHid_QueryKeyboardSensitivityTotalNum_0x21Cmd()
{
    send(hidReport::queryMagnetic(4), "USB serial port [Query Keyboard Sensitivity] Failed ...");
}

void DDeviceHidCmdSend::sendHid_QueryKeyboardAntiShakeNum_0x21Cmd()
{
    send(hidReport::queryMagnetic(10), "USB serial port [Query Keyboard Sensitivity] Failed ...");
}

void DDeviceHidCmdSend::sendHid_QueryKeyboardRateOfReturnNum_0x21Cmd()
{
    send(hidReport::queryMagnetic(9), "USB serial port [Query Keyboard Sensitivity] Failed ...");
}

// One call asks for one page; a caller that wants several pages calls once for each.
void DDeviceHidCmdSend::sendHid_QueryKeyboardSuppotMixKeys_0x25Cmd(int page)
{
    send(hidReport::queryMixKeysPage(page), "USB serial port [Query Keyboard Sensitivity] Failed ...");
}

void DDeviceHidCmdSend::sendHid_QueryKeyboardKeysDeadZoneNum_0x26Cmd(int page)
{
    send(hidReport::queryDeadZonePage(page), "USB serial port [Query Keyboard Sensitivity] Failed ...");
}
