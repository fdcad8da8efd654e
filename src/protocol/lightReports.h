#pragma once
// The reports PC-synchronous mode sends: the light-synchronous switch
// (0x16), the USB colour frame (0x0E), the 2.4 GHz light state (0x28) and
// the custom per-key colours over the receiver (0x08). 64 bytes each,
// zeroed, byte 0 = 0x01.

#include "protocol/report.h"
#include "deviceBase/receiverLightState.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

namespace lightReports {

constexpr int kReportSize = hidReport::kReportSize;
constexpr int kLedsPerReport = 18;

QByteArray lightSynchronous(bool on);

// How many side LEDs the USB frame carries for a model.
int usbSideLedCount(const QString &model, bool haveSideLight);

// The reports of one USB frame: the 132 key colours (row-major) in 8
// reports of 18, 18, ... 18 and 6 keys, then sideCount side colours in
// reports of 18 and the rest.
QList<QByteArray> usbFrame(const QColor *keyColors, const QColor *sideColors, int sideCount);

// The same frame written in place, for the stream's every frame: into
// `reports` (room for kMostUsbFrameReports), the number of reports.
constexpr int kMostUsbFrameReports = 8 + 4; // 132 keys, at most 60 side LEDs
int writeUsbFrame(const QColor *keyColors, const QColor *sideColors, int sideCount, hidReport::Report *reports);

// The 8 reports of the custom per-key colours (132 keys, row-major): into
// the keyboard's custom slot 0 or 1, or for the receiver (slot 2).
QList<QByteArray> customLightReports(const QColor *keyColors, int slot = 2);
QByteArray customLightReport(int slot, int index, const QList<int> &bytes);

// The 2.4 GHz light-state report.
using DongleState = ReceiverLightState;
QByteArray dongleLightState(const DongleState &state);

} // namespace lightReports
