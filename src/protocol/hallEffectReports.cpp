/*
 * Lays out magnetic-switch settings as outgoing reports, without sending them or keeping state.
 * Command 0x29 reports grow in steps: a base with the sub-command, then either a row and column
 * pair or a key mask, then the trigger values. The per-place tables are too long for one report,
 * so they are cut into pages by one shared helper that also pads short lists with zeros.
 */
#include "protocol/hallEffectReports.h"

#include <algorithm>

namespace hidReport {

namespace {

constexpr int kMagneticLength = 0x18;
// The 22 mask bytes fill 7 to 28, so the trigger values of magneticApply can start at 29.
constexpr int kMaskAt = 7;
constexpr int kPayloadAt = 6;
// 58 is what remains of a 64-byte report after its 6 header bytes.
constexpr int kPagePayload = 58;

unsigned char lowByte(int value)
{
    return static_cast<unsigned char>(value & 0xff);
}

Report magnetic(int subCommand)
{
    Report report{};
    report[0] = 0x01;
    report[1] = 0x29;
    report[5] = kMagneticLength;
    report[6] = lowByte(subCommand);
    return report;
}

Report magneticAt(int subCommand, int row, int column)
{
    // Bytes 7 and 8 share their position with the first mask bytes, so a report carries either a
    // place or a mask. The report-rate and anti-shake builders reuse this layout with a fixed 1 in
    // place of the row.
    Report report = magnetic(subCommand);
    report[7] = lowByte(row);
    report[8] = lowByte(column);
    return report;
}

void putMask(Report &report, const KeyMask &mask)
{
    for (int c = 0; c < kGridColumns; ++c)
        report[size_t(kMaskAt + c)] = mask[size_t(c)];
}

// One page of a table written with sub-command 1 (0x91, 0x92): byte 4 the
// page, byte 5 its length, the values from byte 6.
Report tablePage(unsigned char command, int page, const QVector<int> &values, int from, int count)
{
    Report report{};
    report[0] = 0x01;
    report[1] = command;
    report[2] = 0x01;
    report[4] = lowByte(page);
    report[5] = lowByte(count);
    for (int i = 0; i < count; ++i) {
        // Reading past the end of a short or empty list gives 0, so callers need not pad their
        // tables. The count must stay within kPagePayload, which both callers ensure.
        const int at = from + i;
        report[size_t(kPayloadAt + i)] = at < values.size() ? lowByte(values.at(at)) : 0;
    }
    return report;
}

} // namespace

KeyMask keyMask(const QList<QPair<int, int>> &rowColumns)
{
    KeyMask mask{};
    for (const auto &rc : rowColumns) {
        if (rc.first < 0 || rc.first >= kGridRows || rc.second < 0 || rc.second >= kGridColumns)
            continue;
        // Keys in one column combine by OR: rows 0 and 2 of column 5 give mask[5] = 1 + 4 = 5, and
        // listing a key twice changes nothing.
        mask[size_t(rc.second)] = static_cast<unsigned char>(mask[size_t(rc.second)] | (1u << rc.first));
    }
    return mask;
}

Report magneticApply(int mode, const KeyMask &mask, int press, int release, int rapidPress,
                     int rapidRelease)
{
    Report report = magnetic(mode);
    putMask(report, mask);
    // Each value is split across two groups four bytes apart: a press value of 300 puts 0x2C in
    // byte 29 and 0x01 in byte 33.
    const int values[4] = {press, release, rapidPress, rapidRelease};
    for (int i = 0; i < 4; ++i) {
        report[size_t(29 + i)] = lowByte(values[i]);
        report[size_t(33 + i)] = lowByte(values[i] >> 8);
    }
    return report;
}

Report magneticLiveStart(const KeyMask &mask)
{
    Report report = magnetic(2);
    putMask(report, mask);
    return report;
}

Report magneticLiveStop() { return magnetic(3); }
Report magneticOneKeyQuery(int row, int column) { return magneticAt(5, row, column); }
Report magneticDefaults() { return magnetic(6); }
Report magneticCalibrateKey(int row, int column) { return magneticAt(7, row, column); }

Report magneticAllKeysCalibration(bool start)
{
    Report report = magnetic(8);
    // The flag is inverted on the wire: starting sends 0, stopping sends 1.
    report[7] = start ? 0 : 1;
    return report;
}

Report magneticSetReportRate(int rate) { return magneticAt(9, 1, rate); }
Report magneticSetAntiShake(int value) { return magneticAt(10, 1, value); }
Report magneticAnyKeysCalibration(bool start) { return magnetic(start ? 15 : 16); }

Report snapTapSwitchQuery()
{
    Report report{};
    report[0] = 0x01;
    report[1] = 0x90;
    report[2] = 2;
    report[5] = 1;
    return report;
}

Report snapTapSwitchSet(int value)
{
    // Takes the header and length byte from the query, then changes the sub-command from 2 to 3.
    Report report = snapTapSwitchQuery();
    report[2] = 3;
    report[6] = lowByte(value);
    return report;
}

std::array<Report, 3> switchTypeReports(const QVector<int> &placeTypes)
{
    std::array<Report, 3> reports{};
    for (int page = 0; page < 3; ++page) {
        const int from = page * kPagePayload;
        reports[size_t(page)] = tablePage(0x91, page, placeTypes, from,
                                          std::min(kPagePayload, kGridPlaces - from));
    }
    return reports;
}

std::array<Report, 5> deadZoneReports(const QVector<QPair<int, int>> &placeTopBottom)
{
    // Flattens the pairs so that tablePage can cut them. The page size is even, so no pair is
    // split between reports: page 0 ends with place 28 (values 56 and 57) and page 1 begins with
    // place 29.
    QVector<int> values;
    values.reserve(2 * kGridPlaces);
    for (int place = 0; place < kGridPlaces && place < placeTopBottom.size(); ++place) {
        values.append(placeTopBottom.at(place).first);
        values.append(placeTopBottom.at(place).second);
    }
    std::array<Report, 5> reports{};
    for (int page = 0; page < 5; ++page) {
        const int from = page * kPagePayload;
        reports[size_t(page)] = tablePage(0x92, page, values, from,
                                          std::min(kPagePayload, 2 * kGridPlaces - from));
    }
    return reports;
}

} // namespace hidReport
