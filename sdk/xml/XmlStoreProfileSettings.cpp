// Function-key locks and sleep times of a profile.

#include "XmlStoreOps.h"
#include "XmlStoreText.h"

namespace DrovikXml {

namespace {

// Shared upper limit for both times, the light's seconds and the keyboard's minutes. The setter
// and the reader use the same limit, so a value the setter takes passes the range check when the
// file is read again.
constexpr int MaxSleepValue = 65535;
// The position in this table is the position in Profile::functionLocks, and the name is also the
// XML attribute that is read. CDrovikXML_GetProFileFunctionInfo picks the locks by fixed positions
// 0 to 3, so a reordering here must be matched there and in the texts array of the setter.
const char *const LockNames[] = {"altTab", "altF4", "shiftTab", "windowsKey"};

bool lockArg(const char *text, int *out)
{
    return parseIntArg(text, 0, 1, out);
}

} // namespace

// A single bad attribute drops the whole record. By then locks may be partly filled, so the caller
// reads into a local array and takes it over only on true.
bool readFunctionLocks(ReadContext &context, std::array<int, 4> *locks)
{
    const QXmlStreamAttributes attributes = context.xml().attributes();
    for (std::size_t i = 0; i < 4; ++i) {
        if (!context.integer(attributes, LockNames[i], 0, 1, &(*locks)[i])) {
            context.skip(QStringLiteral("function-key locks: %1").arg(context.lastProblem()));
            return false;
        }
    }
    // Moves the reader to the end of this element. Without it the next readNextStartElement in
    // readProfile would meet this element's end, return false and stop the loop before the
    // remaining records.
    context.xml().skipCurrentElement();
    return true;
}

bool readSleepTimes(ReadContext &context, profileSleepTimeInfo *times)
{
    const QXmlStreamAttributes attributes = context.xml().attributes();
    if (!context.integer(attributes, "lightSeconds", 0, MaxSleepValue, &times->lightSleepSeconds)
        || !context.integer(attributes, "keyboardMinutes", 0, MaxSleepValue, &times->keyboardSleepMinutes)) {
        context.skip(QStringLiteral("sleep times: %1").arg(context.lastProblem()));
        return false;
    }
    context.xml().skipCurrentElement();
    return true;
}

} // namespace DrovikXml

using namespace DrovikXml;

// A profile without a lock record gives -1 with nothing logged and info untouched. readProfileOf
// returns true in that case, which is why the result comes from found.
int CDrovikXML_GetProFileFunctionInfo(const char *path, const char *profileIndex,
                                      profileFunctionInfo *info)
{
    if (!info)
        return failure("GetProFileFunctionInfo", path, QStringLiteral("no record given"));
    bool found = false;
    readProfileOf(path, "GetProFileFunctionInfo", profileIndex, [&](const Profile &profile) {
        if (!profile.functionLocks)
            return;
        found = true;
        const std::array<int, 4> &locks = *profile.functionLocks;
        copyToField(info->altTab, QString::number(locks[0]));
        copyToField(info->altF4, QString::number(locks[1]));
        copyToField(info->shiftTab, QString::number(locks[2]));
        copyToField(info->windowsKey, QString::number(locks[3]));
    });
    return found ? 0 : -1;
}

// All four texts are parsed before the file is opened, so a bad one changes nothing. The record is
// stored as a whole and replaces an earlier one.
int CDrovikXML_AddProFileFunctionInfo(const char *path, const char *profileIndex, const char *altTab,
                                      const char *altF4, const char *shiftTab, const char *windowsKey)
{
    const char *op = "AddProFileFunctionInfo";
    std::array<int, 4> locks{};
    const char *const texts[] = {altTab, altF4, shiftTab, windowsKey};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!lockArg(texts[i], &locks[i]))
            return failure(op, path,
                           QStringLiteral("%1 \"%2\" is neither 0 nor 1")
                               .arg(QLatin1String(LockNames[i]), argText(texts[i], 32)));
    }
    return status(changeProfileOf(path, op, profileIndex, [&](Profile &profile) {
        profile.functionLocks = locks;
        return QString();
    }));
}

int CDrovikXML_SetProFileIntoSleepTimeInfo(const char *path, const char *profileIndex,
                                           int lightSleepSeconds, int keyboardSleepMinutes)
{
    const char *op = "SetProFileIntoSleepTimeInfo";
    if (lightSleepSeconds < 0 || lightSleepSeconds > MaxSleepValue || keyboardSleepMinutes < 0
        || keyboardSleepMinutes > MaxSleepValue)
        return failure(op, path,
                       QStringLiteral("sleep times %1 s, %2 min are out of range")
                           .arg(lightSleepSeconds)
                           .arg(keyboardSleepMinutes));
    return status(changeProfileOf(path, op, profileIndex, [&](Profile &profile) {
        // The order matters: seconds for the light first, then minutes for the keyboard.
        profile.sleepTimes = profileSleepTimeInfo{lightSleepSeconds, keyboardSleepMinutes};
        return QString();
    }));
}

// Unset sleep times give -1 and leave the caller's record as it was.
int CDrovikXML_GetProFileIntoSleepTimeInfo(const char *path, const char *profileIndex,
                                           profileSleepTimeInfo *times)
{
    if (!times)
        return failure("GetProFileIntoSleepTimeInfo", path, QStringLiteral("no record given"));
    bool found = false;
    readProfileOf(path, "GetProFileIntoSleepTimeInfo", profileIndex, [&](const Profile &profile) {
        if (profile.sleepTimes) {
            *times = *profile.sleepTimes;
            found = true;
        }
    });
    return found ? 0 : -1;
}

// times must point at two initialised ints, seconds then minutes. They are read into the record
// first, so on failure the same two values are written back unchanged.
int CDrovikXML_GetProFileIntoSleepTimeInfo(const char *path, const char *profileIndex, int *times)
{
    if (!times)
        return failure("GetProFileIntoSleepTimeInfo", path, QStringLiteral("no record given"));
    profileSleepTimeInfo record{times[0], times[1]};
    const int result = CDrovikXML_GetProFileIntoSleepTimeInfo(path, profileIndex, &record);
    times[0] = record.lightSleepSeconds;
    times[1] = record.keyboardSleepMinutes;
    return result;
}
