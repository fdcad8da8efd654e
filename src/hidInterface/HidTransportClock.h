#pragma once
// The time source of a transport: the wall-clock stamp of light frames and
// the pacing sleep between two turns of its loop. Tests give the transport
// a clock of their own.

#include "drovikSdkTimer.h"

#include <QtGlobal>

class HidTransportClock
{
public:
    virtual ~HidTransportClock() = default;
    virtual qint64 currentMSecsSinceEpoch() const = 0;
    // Waits one pacing period of the timer.
    virtual void pace(const highPrecisionTimerStu &timer) = 0;
};

// The system clock and the SDK's pacing timer.
class SystemHidTransportClock : public HidTransportClock
{
public:
    qint64 currentMSecsSinceEpoch() const override;
    void pace(const highPrecisionTimerStu &timer) override;
};
