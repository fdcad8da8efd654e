/*
 * Turns raw keyboard replies into mode lists, light settings and grid maps. Every read goes
 * through one bounds-checked accessor, so a short report yields zeros instead of failing. The
 * functions share no state; the map made by columnRowBits has the form rowColumnPairs expands into
 * single keys.
 */
#include "protocol/replyReaders.h"
#include "deviceBase/deviceConstants.h"

#include <algorithm>

namespace hidReply {

namespace {

using device::kGridColumns;
using device::kGridRows;
using device::kReportSize;

// The quint8 cast keeps bytes from 0x80 up positive where char is signed; without it 0xA5 would
// never match a marker.
int byteAt(const QByteArray &report, int index)
{
    return index >= 0 && index < report.size() ? quint8(report.at(index)) : 0;
}

bool isMarker(int byte)
{
    return byte == 0xA5 || byte == 0x5A;
}

} // namespace

lightModeSupportInfo modeList(const QByteArray &report, int length)
{
    lightModeSupportInfo info;
    // Bytes past `length` did not come from the keyboard and must not be taken for mode codes.
    const int end = std::min({length, int(report.size()), kReportSize});
    bool afterMarker = false;
    for (int i = 6; i < end; ++i) {
        const int byte = byteAt(report, i);
        if (isMarker(byte)) {
            afterMarker = true;
            continue;
        }
        if (!afterMarker) {
            info.modeCodes.append(byte);
            continue;
        }
        // Bytes 01 02 A5 04 05 from byte 6 give modes 1 and 2, speed count 4, brightness count 5.
        // If the reply ends after 04, the brightness count is 0.
        info.speedLevelCount = byte;
        info.brightnessLevelCount = i + 1 < end ? byteAt(report, i + 1) : 0;
        break;
    }
    return info;
}

colorInfoData lightConfig(const QByteArray &report, int kind)
{
    colorInfoData config{};
    config.lightKind = kind;
    config.modeCode = byteAt(report, 6);
    // A missing byte reads as 0, so brightness and speed are then 1.
    config.brightness = byteAt(report, 7) + 1;
    config.speed = byteAt(report, 8) + 1;
    config.color1R = byteAt(report, 9);
    config.color1G = byteAt(report, 10);
    config.color1B = byteAt(report, 11);
    config.color2R = byteAt(report, 12);
    config.color2G = byteAt(report, 13);
    config.color2B = byteAt(report, 14);
    config.direction = byteAt(report, 15);
    config.fullColor = byteAt(report, 16);
    config.extraValue1 = byteAt(report, 17);
    config.extraValue2 = 0;
    return config;
}

QMap<int, int> columnRowBits(const QByteArray &report, int offset, bool skipZero)
{
    QMap<int, int> map;
    // An offset above 42 yields fewer than 22 columns: 50 gives columns 0 to 13.
    for (int column = 0; column < kGridColumns && offset + column < kReportSize; ++column) {
        const int bits = byteAt(report, offset + column);
        if (bits != 0 || !skipZero)
            map.insert(column, bits);
    }
    return map;
}

QList<QPair<int, int>> rowColumnPairs(const QMap<int, int> &columnRowBits)
{
    QList<QPair<int, int>> pairs;
    for (auto it = columnRowBits.constBegin(); it != columnRowBits.constEnd(); ++it) {
        for (int row = 0; row < kGridRows; ++row) {
            // Bits 0x05 at column 3 give (0, 3) and (2, 3).
            if (it.value() & (1 << row))
                pairs.append(qMakePair(row, it.key()));
        }
    }
    return pairs;
}

} // namespace hidReply
