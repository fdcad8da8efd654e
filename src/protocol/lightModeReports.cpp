/*
 * Turns a light settings record into its report. One helper does the byte layout; the two entry
 * points differ in whether the record is first normalised and time-stamped or is sent just as
 * given.
 */
#include "protocol/lightModeReports.h"

#include "lightSettings/lightEffectTable.h"

namespace lightModeReports {

namespace {

hidReport::Report fields(const colorInfoData &r, bool keys)
{
    hidReport::Report report{};
    report[0] = 0x01;
    report[1] = keys ? 0x06 : 0x07;
    report[5] = keys ? 0x0E : 0x0D;
    // The array order is the wire order. Brightness and speed count from 1 in the record and from
    // 0 in the report, so a brightness of 5 is sent as 4.
    const int values[] = {r.modeCode, r.brightness - 1, r.speed - 1, r.color1R, r.color1G, r.color1B,
                          r.color2R, r.color2G, r.color2B, r.direction, r.fullColor, r.extraValue1};
    for (int i = 0; i < 12; ++i)
        report[6 + i] = static_cast<unsigned char>(values[i] & 0xff);
    return report;
}

} // namespace

hidReport::Report lightMode(const colorInfoData &record, qint64 nowMs)
{
    hidReport::Report report = fields(lightEffects::effectiveRecord(record), record.lightKind == lightEffects::kKeyboardLight);
    report[62] = static_cast<unsigned char>((nowMs >> 8) & 0xff);
    report[63] = static_cast<unsigned char>(nowMs & 0xff);
    return report;
}

hidReport::Report lightModeAfterCustomColours(const colorInfoData &record)
{
    // Sent as a keys report whatever light kind the record holds.
    return fields(record, true);
}

} // namespace lightModeReports
