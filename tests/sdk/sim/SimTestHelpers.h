#pragma once
// Talking to a simulated keyboard through the SDK's HID functions.

#include "drovikSdkHid.h"

#include <QByteArray>

namespace simtest {

inline QByteArray command(unsigned char code, unsigned char sub = 0, unsigned char length = 0,
                          unsigned char reportId = 0x01)
{
    QByteArray r(64, '\0');
    r[0] = char(reportId);
    r[1] = char(code);
    r[2] = char(sub);
    r[5] = char(length);
    return r;
}

inline int send(int handle, const QByteArray &report)
{
    return CDrovikHid_HidWriteBuff(handle, reinterpret_cast<const unsigned char *>(report.constData()),
                                   "test");
}

// The next input report, waiting at most timeoutMs; empty when none came.
// A report that came short is returned with the length it had.
inline QByteArray nextReply(int handle, int timeoutMs = 3000)
{
    if (CDrovikHid_HidWaitForInput(handle, timeoutMs) != 1)
        return QByteArray();
    unsigned char buffer[64] = {};
    const int n = CDrovikHid_HidReadBuff(handle, buffer);
    return n > 0 ? QByteArray(reinterpret_cast<const char *>(buffer), n) : QByteArray();
}

} // namespace simtest
