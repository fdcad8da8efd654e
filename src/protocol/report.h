#pragma once
// The one type of a 64-byte report, sent or received: what every builder
// of src/protocol/ returns or fills, and what the transport queues.

#include <array>

namespace hidReport {

constexpr int kReportSize = 64;
using Report = std::array<unsigned char, kReportSize>;

} // namespace hidReport
