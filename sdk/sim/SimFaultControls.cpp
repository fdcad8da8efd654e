// The simulated keyboard's fault controls that go beyond what happens to its
// replies (Fault): reports it sends of its own accord.

#include "drovikSdkSim.h"

namespace drovik {
namespace sim {

void SimulatedKeyboard::sendUnaskedReport(const QByteArray &report)
{
    constexpr int kReportBytes = 64;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!presentLocked())
        return;
    const QByteArray bytes = report.left(kReportBytes).leftJustified(kReportBytes, '\0');
    insertPendingLocked(PendingReport{bytes, m_clock->nowMs(), 0});
    m_inputChanged.notify_all();
}

} // namespace sim
} // namespace drovik
