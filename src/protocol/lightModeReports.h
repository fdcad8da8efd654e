#pragma once
// The reports the lighting page sends, free of widgets: the light-mode
// reports of the keys (0x06) and of the side light (0x07). 64 bytes each,
// zeroed, byte 0 = 0x01; each field goes as its low byte. The per-key
// colours of a custom-light scheme (0x08) are lightReports::customLightReports.

#include "drovikSdkTypes.h"
#include "protocol/report.h"

#include <QtGlobal>

namespace lightModeReports {

// The light-mode report of a record: 0x06 with length 0x0E for the keys
// (light kind 0), 0x07 with length 0x0D for the side light. Bytes 6 to 17:
// effect, brightness - 1, speed - 1, colour 1, colour 2, direction, full
// colour (0 for the static effect), extra value 1. Bytes 62 and 63 carry
// the low 16 bits of nowMs, high byte first.
hidReport::Report lightMode(const colorInfoData &record, qint64 nowMs);

// The keys' light-mode report that follows a custom-light scheme: the same
// layout without the static-effect rule and without the time bytes.
hidReport::Report lightModeAfterCustomColours(const colorInfoData &record);

} // namespace lightModeReports
