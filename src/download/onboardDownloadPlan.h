#pragma once
// What one attempt of an onboard download sends, in wire order, read from
// the profile store before anything goes out:
//
//   for the default layer, then the FN layer: for each key of the layout the
//   five 0x18 reports of its macro or the 0x2A report of its advanced key,
//   and after every fourteen keys (and after the last) a 0x17 report;
//   a pause; the 0x18 reports that clear the macro slots the profile does
//   not use; magnetic keyboards: a pause and the 0x2A reports that clear the
//   unused advanced-key slots; where supported the two Snap Tap reports.
//
// A profile that the keyboard cannot hold as it stands (a macro longer than
// a slot, a key code that does not fit its byte, a broken binding, an
// unreadable store, more keys bound to macros or advanced keys in the two
// layers than the keyboard has slots) is refused with a message for the user, so nothing of it
// reaches the keyboard.

#include "deviceBase/onboardDownloadRecords.h"
#include "protocol/onboardReports.h"

#include "drovikSdkXmlRecords.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

struct DDevicePageDownloadStep
{
    enum Kind {
        KeyTable,        // 0x17
        Macro,           // 0x18, stop-and-wait
        SeniorKey,       // 0x2A of a bound advanced key
        SeniorKeyClear,  // 0x2A of an unused slot
        SnapTap,         // 0x90 sub 0, after the previous packet's acknowledgement
        Pause,           // a fixed pause
        MacrosDone,      // every macro report is out (the last one's acknowledgement is not awaited)
        SnapTapDone      // both Snap Tap packets are out (packet 1's acknowledgement is not awaited)
    };
    Kind kind = Pause;
    hidReport::Report report{};
};

struct DDevicePageDownloadPlan
{
    QVector<DDevicePageDownloadStep> steps;
    int macroSlotsUsed = 0;
    int seniorKeySlotsUsed = 0;
    QStringList notices; // for the user, about a download that goes ahead
};

enum class DDevicePagePlanOutcome {
    Ready,
    StoreProblem, // a layer has no current profile or cannot be read: the attempt fails
    Refused,      // the profile cannot be sent as it stands
};

// Advanced keys by id. False (and a message) when the store exists but
// cannot be read; a missing store holds no advanced keys.
bool readSeniorKeyTable(const QString &path, QMap<int, seniorKeyInfoStu> *table, QString *message);

DDevicePagePlanOutcome planOnboardDownload(const DDevicePageDownloadRequest &request,
                                           const QMap<int, seniorKeyInfoStu> &seniorKeys,
                                           DDevicePageDownloadPlan *plan, QString *message);
