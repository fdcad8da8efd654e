#pragma once
// Readers of the keyboard's replies: pure functions over a 64-byte input
// report (byte 1 the reply code) of which the first `length` bytes came from
// the keyboard. None reads beyond byte 63.

#include "deviceBase/lightModeSupportInfo.h"

#include "drovikSdkTypes.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>

namespace hidReply {

// A light-mode list (replies 0x0a and 0x02): from byte 6, mode codes up to a
// marker byte 0xA5 or 0x5A, then the speed-level and brightness-level
// counts. Without a marker every byte is a mode code and both counts are 0.
lightModeSupportInfo modeList(const QByteArray &report, int length);

// A light configuration (replies 0x07 and 0x08) of a light kind (0 keyboard,
// 1 side light): effect code byte 6, brightness byte 7 + 1, speed byte 8 + 1,
// bytes 9 to 17 in order.
colorInfoData lightConfig(const QByteArray &report, int kind);

// 22 column bytes from `offset`: column -> row bits. Columns whose byte is 0
// are left out when skipZero is set.
QMap<int, int> columnRowBits(const QByteArray &report, int offset, bool skipZero);

// The (row, column) of every set row bit 0 to 5, by ascending column.
QList<QPair<int, int>> rowColumnPairs(const QMap<int, int> &columnRowBits);

} // namespace hidReply
