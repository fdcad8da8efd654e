#pragma once
// The pure builders of the commands the device link needs (queries at open, serial
// number, key-report echo, Win-lock, sleep times, game-pad mode, profile
// restore, trigger-table queries): each report zeroed, byte 0 the report id
// 0x01, byte 1 the command, byte 5 the length byte fixed per command.
// Multi-byte payload numbers are big-endian.

#include "deviceBase/deviceConstants.h"
#include "protocol/report.h"

#include <QByteArray>
#include <QString>

namespace hidReport {

static_assert(kReportSize == device::kReportSize, "a report is the size the transport writes");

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

// A new serial number: 32 lower-case hexadecimal characters from a random
// UUID.
QString newSerialNumber();

} // namespace hidReport
