#include "deviceLink/DDeviceHidCmdSend.h"

#include "hidInterface/MainHidInterFace.h"

#include <QDebug>
#include <QUuid>

#include <algorithm>
#include <cstring>

namespace hidReport {

namespace {

Report command(unsigned char code, unsigned char sub = 0, unsigned char length = 0)
{
    Report report{};
    report[0] = 0x01;
    report[1] = code;
    report[2] = sub;
    report[5] = length;
    return report;
}

unsigned char low(int value)
{
    return static_cast<unsigned char>(value & 0xff);
}

void putBigEndian16(Report &report, int at, int value)
{
    const int clamped = std::clamp(value, 0, 0xffff);
    report[at] = low(clamped >> 8);
    report[at + 1] = low(clamped);
}

} // namespace

Report writeSN(const QByteArray &serial)
{
    Report report = command(0x15, 0, 0x20);
    std::memcpy(report.data() + 6, serial.constData(), std::min<size_t>(32, size_t(serial.size())));
    return report;
}

Report sixKeyData(const unsigned char keys[8])
{
    Report report = command(0x03, 0, 0x09);
    std::memcpy(report.data() + 6, keys, 8);
    return report;
}

Report fullKey(const unsigned char reply[64])
{
    Report report = command(0x04, 0, 0x15);
    std::memcpy(report.data() + 6, reply + 6, 13); // bytes 6-18
    return report;
}

Report queryKeyboardLightModes() { return command(0x09); }
Report enterBootMode() { return command(0x0a); }
Report querySideLightModes() { return command(0x01); }
Report queryKeyboardLightConfig() { return command(0x06, 0x01); }
Report querySideLightConfig() { return command(0x07, 0x01); }
Report queryCustomLightSupport() { return command(0x0d); }

Report restoreKeyboard()
{
    Report report = command(0x13, 0x00, 0x01);
    report[6] = 0x01;
    return report;
}

Report lockWinKey(int feature1, int feature2, int feature3, int feature4)
{
    Report report = command(0x13, 0x00, 0x01);
    report[13] = low(feature1);
    report[14] = low(feature2);
    report[15] = low(feature4);
    report[16] = low(feature3);
    return report;
}

Report setSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus)
{
    Report report = command(0x13, 0x01, 0x01);
    putBigEndian16(report, 9, lightSleepTime);
    putBigEndian16(report, 11, keyboardSleepTime);
    report[13] = low(prohibitSleepStatus);
    return report;
}

Report querySleepTime() { return command(0x13, 0x02, 0x01); }

Report setGamePadMode(int gamePadIndex)
{
    Report report = command(0x13, 0x03, 0x01);
    report[6] = low(gamePadIndex);
    return report;
}

Report queryMagnetic(int subCommand)
{
    Report report = command(0x29, 0, 0x18);
    report[6] = low(subCommand);
    return report;
}

Report queryMixKeysPage(int page) { return command(0x91, low(page), 0x01); }
Report queryDeadZonePage(int page) { return command(0x92, low(page), 0x01); }

Report multimediaWebTool(const unsigned char data[4])
{
    Report report = command(0x05, 0, 0x04);
    std::memcpy(report.data() + 6, data, 4);
    return report;
}

Report mouse(const unsigned char data[2])
{
    Report report = command(0x12, 0, 0x06);
    report[6] = data[0];
    report[11] = data[1];
    return report;
}

Report queryMouseLight() { return command(0x1f); }

QString newSerialNumber()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace hidReport

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject *parent) : QObject(parent) {}

void DDeviceHidCmdSend::setHidInterFace(MainHidInterFace *hidInterFace)
{
    m_hidInterFace = hidInterFace;
}

int DDeviceHidCmdSend::send(const hidReport::Report &report, const char *failureText)
{
    const int result = m_hidInterFace ? m_hidInterFace->hidApi_Write(report.data()) : -1;
    if (result < 0)
        qDebug().noquote() << failureText;
    return result;
}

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

void DDeviceHidCmdSend::sendHid_ResetoreKeyboard_0x14Cmd()
{
    send(hidReport::restoreKeyboard(), "---------- *** [Reset] Failed *** ----------");
}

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

void DDeviceHidCmdSend::sendHid_QueryKeyboardSuppotMixKeys_0x25Cmd(int page)
{
    send(hidReport::queryMixKeysPage(page), "USB serial port [Query Keyboard Sensitivity] Failed ...");
}

void DDeviceHidCmdSend::sendHid_QueryKeyboardKeysDeadZoneNum_0x26Cmd(int page)
{
    send(hidReport::queryDeadZonePage(page), "USB serial port [Query Keyboard Sensitivity] Failed ...");
}

void DDeviceHidCmdSend::sendHid_MultimediaWebTool_0x06Cmd(const unsigned char data[4])
{
    send(hidReport::multimediaWebTool(data), "USB serial port [Write Multimedia] Failed ...");
}

void DDeviceHidCmdSend::sendHid_Mouse_0x13Cmd(const unsigned char data[2])
{
    send(hidReport::mouse(data), "USB serial port [Write MouseKey] Failed ...");
}

void DDeviceHidCmdSend::sendHid_QueryMouseLight_0x43Cmd()
{
    send(hidReport::queryMouseLight(), "USB serial port [Check Mouse Light mode list] Failed ...");
}
