#pragma once
// The Hall-effect reports of the device page: trigger values, live travel,
// calibration, report rate and anti-shake (command 0x29), the Snap Tap
// switch (0x90 sub-commands 2 and 3), the per-key switch types (0x91) and
// dead zones (0x92).
//
// Like the rest of the hidReport family these are pure functions: each
// returns zeroed 64-byte reports with byte 0 = 0x01, byte 1 the command and
// byte 5 the payload length. The reset to factory settings (0x13) is
// hidReport::restoreKeyboard.

#include "deviceBase/deviceConstants.h"
#include "protocol/commandReports.h"

#include <QList>
#include <QPair>
#include <QVector>

#include <array>

namespace hidReport {

using device::kGridColumns;
using device::kGridPlaces;
using device::kGridRows;

// A set of keys as 22 column bytes: bit r of byte c is the key at row r,
// column c. Places outside the 6 x 22 grid are left out.
using KeyMask = std::array<unsigned char, kGridColumns>;
KeyMask keyMask(const QList<QPair<int, int>> &rowColumns);

// 0x29 with byte 6 = mode (0, 1, 12 or 13): the trigger values for the keys
// of the mask. Low bytes at 29 to 32, high bytes (value >> 8) at 33 to 36,
// in the order press, release, rapid-trigger press, rapid-trigger release.
Report magneticApply(int mode, const KeyMask &mask, int press, int release, int rapidPress,
                     int rapidRelease);
Report magneticLiveStart(const KeyMask &mask);         // sub 2 (the mask may be empty)
Report magneticLiveStop();                             // sub 3
Report magneticOneKeyQuery(int row, int column);       // sub 5
Report magneticDefaults();                             // sub 6
Report magneticCalibrateKey(int row, int column);      // sub 7
Report magneticAllKeysCalibration(bool start);         // sub 8: byte 7 = 0 start, 1 stop
Report magneticSetReportRate(int rate);                // sub 9: byte 7 = 1, byte 8 = 1, 2, 4 or 8
Report magneticSetAntiShake(int value);                // sub 10: byte 7 = 1, byte 8 = value
Report magneticAnyKeysCalibration(bool start);         // sub 15 start, 16 stop

Report snapTapSwitchQuery();          // 0x90 sub 2
Report snapTapSwitchSet(int value);   // 0x90 sub 3, byte 6 = value

// 0x91: the switch-type id of every grid place (row * 22 + column) in three
// reports of 58, 58 and 16 ids. Places beyond the list are sent as 0; ids
// beyond the 132 places are not sent.
std::array<Report, 3> switchTypeReports(const QVector<int> &placeTypes);

// 0x92: top and bottom dead zone of every grid place (values 2k and 2k + 1)
// in five reports of 58, 58, 58, 58 and 32 values. Places beyond the list
// are sent as 0.
std::array<Report, 5> deadZoneReports(const QVector<QPair<int, int>> &placeTopBottom);

} // namespace hidReport
