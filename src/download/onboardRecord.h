#pragma once
// What this computer last wrote to a keyboard's onboard memory with a
// download, so that the window can tell when the keyboard does not hold the
// key settings of the profile it shows: the keyboard keeps its key tables,
// macros, advanced keys and Snap Tap pairs until the next download, and
// nothing reads them back from it.
//
// The record is the digest of every report a successful download sent,
// kept in the keyboard's folder (model and serial number) in the file
// "OnboardDownload.ini". The profile as it stands is compared by planning
// its download now and taking the same digest.

#include "download/onboardDownloadPlan.h"

#include <QByteArray>
#include <QString>

namespace onboardRecord {

// The digest of what the plan writes to the keyboard, in its order.
QByteArray planDigest(const DDevicePageDownloadPlan &plan);

// The digest of the last successful download to the keyboard whose folder
// this is; empty when none is known (none was made from this computer, or
// the keyboard was reset to its factory key settings since).
QByteArray lastDownload(const QString &keyboardFolder);
// Records a download (an empty digest forgets the last one). False when
// the record cannot be written; the reason is logged.
bool setLastDownload(const QString &keyboardFolder, const QByteArray &digest);

enum class Agreement {
    Holds,         // the keyboard holds what a download of the profile would send
    NotSent,       // it does not: the profile changed since the last download, or none was made
    Unknown,       // the profile's download cannot be planned (its stores cannot be read)
};
// Whether the keyboard holds the key settings of the profiles a download
// would send now (both layers' current profiles, the Snap Tap pairs). A
// keyboard with no download on record holds its factory key settings:
// those of profiles with no key bound and no Snap Tap pair.
Agreement keyboardHoldsProfile(const DDevicePageDownloadRequest &request, const QString &keyboardFolder);

} // namespace onboardRecord
