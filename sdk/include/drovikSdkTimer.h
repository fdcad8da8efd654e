#pragma once
// The SDK's pacing timer.
//
// A timer record is made by CDrovikHid_highPrecisionTimerInit and then passed
// by value. CDrovikHid_highPrecisionTimerRuning(percent, timer) sleeps for
// percent % of the timer's period (100 = one full period) on the calling
// thread. It is a real sleep (a futex wait with a tight timer slack), never a
// spin. While the timer is stopped the call returns at once, and
// CDrovikHid_highPrecisionTimerStop wakes every thread sleeping on it: a
// thread paced by the timer can therefore be joined without waiting out its
// sleep.
//
// A thread that paces from time stamps takes them from
// CDrovikHid_highPrecisionTimerNowMicros and sleeps once until the next one
// is due with CDrovikHid_highPrecisionTimerRuningUntil.

#include "drovikSdkTypes.h"

// Default period of a new timer: 250 microseconds. A transport that
// alternates one read and one write turn per report thus carries up to about
// 2,000 output reports a second, above the 1,000 a second of a full-speed USB
// interrupt endpoint.
constexpr int32_t DROVIK_TIMER_DEFAULT_PERIOD_US = 250;

struct highPrecisionTimerStu
{
    int32_t timerId;      // 0 = not initialised
    int32_t periodMicros; // length of one period
};

void CDrovikHid_highPrecisionTimerInit(highPrecisionTimerStu *timer);
void CDrovikHid_highPrecisionTimerStart(highPrecisionTimerStu timer);
void CDrovikHid_highPrecisionTimerRuning(int percent, highPrecisionTimerStu timer);
void CDrovikHid_highPrecisionTimerStop(highPrecisionTimerStu timer);

// Microseconds of the monotonic clock the timer sleeps against; only
// differences mean anything.
int64_t CDrovikHid_highPrecisionTimerNowMicros();
// Sleeps on the calling thread until the monotonic time deadlineMicros (of
// CDrovikHid_highPrecisionTimerNowMicros): at once when it has passed or the
// timer is stopped, early when the timer is stopped meanwhile.
void CDrovikHid_highPrecisionTimerRuningUntil(int64_t deadlineMicros, highPrecisionTimerStu timer);
