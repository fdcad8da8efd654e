/*
 * Compares values from a keyboard's replies with fixed limits, the light-effect tables and the
 * size of the key grid. Each check stops at the first value out of range and returns a string
 * literal, which the caller must not free; null means that all passed. statusReport and keyReport
 * read bytes of the raw report, while the others get values already taken out of it. Nothing is
 * remembered between calls: what depends on an earlier reply, such as the mode list or the full
 * travel, is passed in, and a looser limit applies while it is unknown.
 */
#include "protocol/replyChecks.h"

#include "deviceBase/deviceConstants.h"
#include "lightSettings/lightEffectTable.h"

namespace hidReplyCheck {

namespace {

int byteAt(const QByteArray &report, int index)
{
    // A byte beyond the report reads as 0. That lies within the ranges statusReport and keyReport
    // test, so they judge values and not the report's length.
    return index >= 0 && index < report.size() ? quint8(report.at(index)) : 0;
}

bool within(int value, int low, int high)
{
    // Both ends belong to the range.
    return value >= low && value <= high;
}

bool isEffectOf(int kind, int code)
{
    // The two light kinds have separate effect tables, so a code is looked up by kind; any kind
    // other than the side light uses the keyboard's table.
    return kind == lightEffects::kSideLight ? lightEffects::sideEffectByCode(code) != nullptr
                                            : lightEffects::keyboardEffectByCode(code) != nullptr;
}

// The highest level a record may carry for a count of steps: the slider's
// positions 0 to count, stored + 1.
int highestLevel(int count)
{
    // With 4 steps the slider has positions 0 to 4, and the record may hold 1 to 5.
    return count + 1;
}

} // namespace

const char *statusReport(const QByteArray &report)
{
    if (!within(byteAt(report, 9), 0, 2))
        return "charging state out of range (0 to 2)";
    if (!within(byteAt(report, 10), 0, 100))
        return "battery level out of range (0 to 100)";
    if (!within(byteAt(report, 11), 0, 1))
        return "connection mode out of range (0 or 1)";
    if (!within(byteAt(report, 12), 0, 1))
        return "receiver state out of range (0 or 1)";
    return nullptr;
}

const char *modeList(const lightModeSupportInfo &list, int kind)
{
    // An empty list passes; for the side light that is how a keyboard says it has none, which
    // lightConfig relies on.
    for (int code : list.modeCodes) {
        if (!isEffectOf(kind, code))
            return kind == lightEffects::kSideLight ? "side-light mode list names an unknown effect"
                                                    : "key-light mode list names an unknown effect";
    }
    // These counts become the limits in lightConfig, so they are bounded before anything uses
    // them.
    if (!within(list.speedLevelCount, 0, kMaxLightLevels) || !within(list.brightnessLevelCount, 0, kMaxLightLevels))
        return "light-mode list gives more levels than a slider holds";
    return nullptr;
}

const char *lightConfig(const colorInfoData &config, const lightModeSupportInfo *modes)
{
    const int kind = config.lightKind;
    // Needs the list: with modes null it is not yet known whether there is a side light, and the
    // configuration goes on to the other checks.
    if (kind == lightEffects::kSideLight && modes && modes->modeCodes.isEmpty())
        return "side-light configuration from a keyboard without a side light";
    if (!isEffectOf(kind, config.modeCode))
        return "light configuration names an unknown effect";
    // Without a list the limit is 16 steps, so levels up to 17 pass.
    const int brightnessCount = modes ? modes->brightnessLevelCount : kMaxLightLevels;
    const int speedCount = modes ? modes->speedLevelCount : kMaxLightLevels;
    // The lower limit is 1 because position 0 is stored as 1.
    if (!within(config.brightness, 1, highestLevel(brightnessCount)))
        return "light configuration's brightness beyond the keyboard's levels";
    if (!within(config.speed, 1, highestLevel(speedCount)))
        return "light configuration's speed beyond the keyboard's levels";
    if (!within(config.direction, 0, 7))
        return "light configuration's direction out of range (0 to 7)";
    if (!within(config.fullColor, 0, 1))
        return "light configuration's full-colour switch out of range (0 or 1)";
    const int colours[] = {config.color1R, config.color1G, config.color1B,
                           config.color2R, config.color2G, config.color2B};
    for (int value : colours) {
        if (!within(value, 0, 255))
            return "light configuration's colour out of range";
    }
    return nullptr;
}

const char *customLightSlot(int slot)
{
    return within(slot, 0, 1) ? nullptr : "custom-light slot out of range (0 or 1)";
}

const char *keyMask(const QMap<int, int> &columnRowBits)
{
    // One bit for each grid row: six rows give 0x3f, so a bit for row 6 (0x40) is left over after
    // masking and the reply is dropped. A negative value fails in the same way.
    constexpr int kRowBits = (1 << device::kGridRows) - 1;
    for (auto it = columnRowBits.constBegin(); it != columnRowBits.constEnd(); ++it) {
        if (!within(it.key(), 0, device::kGridColumns - 1) || (it.value() & ~kRowBits) != 0)
            return "key mask names a row beyond the grid";
    }
    return nullptr;
}

const char *sleepTimes(int lightSeconds, int keyboardSeconds, int prohibitSleep)
{
    if (!within(lightSeconds, 0, kMaxLightSleepSeconds))
        return "light sleep time out of range (0 to 60000 seconds)";
    // Compared in seconds, 300 to 60000, although the text speaks of minutes.
    if (!within(keyboardSeconds, kMinKeyboardSleepSeconds, kMaxKeyboardSleepSeconds))
        return "keyboard sleep time out of range (5 to 1000 minutes)";
    if (!within(prohibitSleep, 0, 1))
        return "Prohibit Sleep flag out of range (0 or 1)";
    return nullptr;
}

const char *travelRange(int totalUnits, int factor, int minimumPosition)
{
    // Has to come first: with at least one unit, the range 0 to totalUnits - 1 below is not empty.
    // For 40 units the minimum position may be 0 to 39.
    if (totalUnits < 1 || factor < 1)
        return "travel range out of range (no full travel)";
    if (!within(minimumPosition, 0, totalUnits - 1))
        return "minimum travel position beyond the full travel";
    return nullptr;
}

const char *keyTrigger(int mode, const QList<int> &travels, int totalUnits)
{
    if (mode != 0 && mode != 1 && mode != 12 && mode != 13)
        return "trigger mode out of range (0, 1, 12 or 13)";
    for (int travel : travels) {
        // While totalUnits is 0 the upper limit is left out, but a negative travel is still
        // refused.
        if (travel < 0 || (totalUnits > 0 && travel > totalUnits))
            return "trigger travel beyond the key's full travel";
    }
    return nullptr;
}

const char *liveTravel(int row, int column)
{
    if (!within(row, 0, device::kGridRows - 1) || !within(column, 0, device::kGridColumns - 1))
        return "live travel of a key beyond the grid";
    return nullptr;
}

const char *reportRate(int rate)
{
    return rate == 1 || rate == 2 || rate == 4 || rate == 8 ? nullptr : "report rate out of range (1, 2, 4 or 8)";
}

const char *antiShake(int value)
{
    return within(value, 0, kMaxAntiShake) ? nullptr : "anti-shake value out of range (0 to 7)";
}

const char *snapTapState(int state)
{
    return within(state, 0, 1) ? nullptr : "Snap Tap switch out of range (0 or 1)";
}

const char *deadZones(const QList<QPair<int, int>> &pairs)
{
    // The two values of a pair are tested alike, and an empty list passes.
    for (const QPair<int, int> &pair : pairs) {
        if (!within(pair.first, 0, kMaxDeadZone) || !within(pair.second, 0, kMaxDeadZone))
            return "dead zone out of range (0 to 10)";
    }
    return nullptr;
}

const char *keyReport(const QByteArray &report)
{
    // Bytes 2 to 7 of the key report lie 6 places further on here, hence 8 to 13. A 0, which means
    // no key in that place, passes.
    for (int i = 8; i < 14; ++i) {
        if (byteAt(report, i) > kMaxKeyUsage)
            return "key report names a key code beyond the keyboard usages";
    }
    return nullptr;
}

} // namespace hidReplyCheck
