#pragma once
// The ranges of the values a keyboard reports, checked where its replies
// enter (the device link's dispatch) before anything reaches a store, a page
// or another report. Each check returns null when every value is in its
// range, else why the reply is dropped (a static text for the log).
//
// Pure functions over values the reply readers took out of a reply.

#include "deviceBase/lightModeSupportInfo.h"

#include "drovikSdkTypes.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>

namespace hidReplyCheck {

// The most speed or brightness steps a light kind may list: its stepped
// slider (128 pixels of track) keeps 8 pixels a step.
constexpr int kMaxLightLevels = 16;
// The sleep times the performance page offers: the light after 0 to 60000
// seconds, the keyboard after 5 to 1000 minutes.
constexpr int kMaxLightSleepSeconds = 60000;
constexpr int kMinKeyboardSleepSeconds = 5 * 60;
constexpr int kMaxKeyboardSleepSeconds = 1000 * 60;
// A key's dead zone, in travel units (the trigger page's boxes).
constexpr int kMaxDeadZone = 10;
// The highest anti-shake step of the trigger page.
constexpr int kMaxAntiShake = 7;
// The highest key usage of a boot-keyboard report (HID usage table,
// keyboard page: Right GUI).
constexpr int kMaxKeyUsage = 0xE7;

// Status report (0x01): charging state byte 9 (0, 1, 2), battery level
// byte 10 (0 to 100 percent), connection byte 11 (0 USB, 1 2.4 GHz) and
// receiver state byte 12 (0 present, 1 absent).
const char *statusReport(const QByteArray &report);

// A light-mode list of a light kind (0 keys, 1 side light): every code is an
// effect of that kind, and the level counts are at most kMaxLightLevels.
const char *modeList(const lightModeSupportInfo &list, int kind);

// A light configuration of its kind: an effect of that kind, brightness and
// speed 1 to the kind's level count + 1 (the count as listed, or
// kMaxLightLevels while the list has not come), direction 0 to 7, full
// colour 0 or 1. `modes` is null while the kind's list has not come; a side
// light configuration from a keyboard whose list says it has no side light
// is dropped too.
const char *lightConfig(const colorInfoData &config, const lightModeSupportInfo *modes);

// The custom-light slot a keyboard reports in use (0x09 byte 2): 0 or 1.
const char *customLightSlot(int slot);

// Column -> row bits of keys (custom-light support, calibration): rows 0 to
// 5 only.
const char *keyMask(const QMap<int, int> &columnRowBits);

// Sleep times (0x14 sub 2): the light's in seconds, the keyboard's in
// seconds (whole minutes are stored), the Prohibit Sleep flag 0 or 1.
const char *sleepTimes(int lightSeconds, int keyboardSeconds, int prohibitSleep);

// The travel range (0x21 sub 4): at least one unit, a factor (hundredths of
// a millimetre per unit) of at least 1 and a minimum position below the
// full travel.
const char *travelRange(int totalUnits, int factor, int minimumPosition);

// One key's trigger values (0x21 sub 5): mode 0, 1, 12 or 13; every travel
// value from 0 to the full travel (`totalUnits`, 0 while unknown: any).
const char *keyTrigger(int mode, const QList<int> &travels, int totalUnits);

// A tracked key's live travel (0x21 sub 1): its grid row and column.
const char *liveTravel(int row, int column);

// The report rate in kHz (0x21 sub 9): 1, 2, 4 or 8.
const char *reportRate(int rate);
// The anti-shake step (0x21 sub 10): 0 to kMaxAntiShake.
const char *antiShake(int value);

// The Snap Tap switch (0x24 sub 2 byte 6): 0 off or 1 on.
const char *snapTapState(int state);

// Dead zones (0x26): each top and bottom value 0 to kMaxDeadZone.
const char *deadZones(const QList<QPair<int, int>> &pairs);

// The key codes of a key report (0x04, bytes 2 to 7): HID usages up to
// kMaxKeyUsage.
const char *keyReport(const QByteArray &report);

} // namespace hidReplyCheck
