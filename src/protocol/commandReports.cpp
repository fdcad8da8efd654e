/*
 * Builds outgoing reports, with no I/O and no state kept between calls. A shared helper zeroes the
 * report and sets the four header bytes, and the builders then add their payload by fixed offset,
 * so whatever they leave out goes out as zero. A random serial number generator completes the set
 * and yields text of the length the serial report carries.
 */
#include "protocol/commandReports.h"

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
    // Keeps only the low byte, so out-of-range values wrap rather than saturate: 256 becomes 0 and
    // -1 becomes 255.
    return static_cast<unsigned char>(value & 0xff);
}

void putBigEndian16(Report &report, int at, int value)
{
    // Clamping first makes an oversized value saturate instead of wrapping: 300 gives 0x01, 0x2C,
    // while 70000 gives 0xFF, 0xFF.
    const int clamped = std::clamp(value, 0, 0xffff);
    report[at] = low(clamped >> 8);
    report[at + 1] = low(clamped);
}

} // namespace

Report writeSN(const QByteArray &serial)
{
    Report report = command(0x15, 0, 0x20);
    // The size limit keeps the copy inside the report; a shorter serial leaves the remaining bytes
    // zero.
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
    // The header equals restoreKeyboard's; byte 6 left at zero is what tells the two apart, so it
    // must not be set here.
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

QString newSerialNumber()
{
    // Id128 formats the UUID without braces or hyphens, which makes it exactly the 32 bytes
    // writeSN copies.
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace hidReport
