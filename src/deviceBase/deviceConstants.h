#pragma once
// Numbers that many parts of the program share: the HID report, the key
// grid, the device types of the layouts, the device page's feature pages,
// and the limits of profiles, macros, advanced keys and Snap Tap pairs.
// What differs from one keyboard model to another is in the model table
// (keyboardLayout/keyboardModelTables.h) instead.

#include "drovikSdkXmlRecords.h"

namespace device {

// Every report to and from the keyboard, zeroed before it is filled.
constexpr int kReportSize = 64;

// The grid every layout places its keys on.
constexpr int kGridRows = 6;
constexpr int kGridColumns = 22;
constexpr int kGridPlaces = kGridRows * kGridColumns; // 132

// The "hidDeviceType" of a layout.
constexpr int kSleepQueryDeviceType = 3; // asked for its sleep times when it opens
constexpr int kMagneticDeviceType = 4;   // Hall-effect (magnetic) keys

// The feature pages of the device page, as its page switch numbers them.
enum FeaturePage {
    kCustomKeysPage = 0,
    kLightsPage = 1,
    kPerformancePage = 2,
    kMacroPage = 3, // opens the macro editor over the window
    kTriggerPage = 4,
};

// What a profile file and the keyboard's onboard memory hold at most.
constexpr int kMaxProfiles = DROVIK_XML_MAX_PROFILES; // profiles per profile file
constexpr int kMacroSlots = 10;                       // onboard macro slots 0 to 9
constexpr int kSeniorKeySlots = 40;                   // onboard advanced-key slots 0 to 39
constexpr int kSnapTapEntries = 20;                   // onboard Snap Tap pairs

} // namespace device
