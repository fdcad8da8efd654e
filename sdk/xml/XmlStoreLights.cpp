// Light items of a profile, the effect in use per light kind, the light
// running and synchronisation flags, and the expand-light settings (desktop
// colour area, hardware sensing).

#include "XmlStoreOps.h"
#include "XmlStoreText.h"

namespace DrovikXml {

namespace {

// Checks, reads, writes and edits the light settings of a profile. Two tables of attribute name,
// member and range drive the checking, reading and writing of light items and sensing records,
// which keeps the three in step. The exported functions check their arguments first and then pass
// a lambda to readProfileOf for a query or to changeProfileOf for an edit. An edit lambda returns
// an empty string to accept the change or the reason to refuse it; a query lambda copies its
// result into a local that was preset to the "not found" answer.
constexpr int MaxLightKind = 2;
// Limits each of x, y, width and height by itself. The right or lower edge of an area may
// therefore lie as far out as 200000.
constexpr int MaxScreenCoordinate = 100000;

// Kind and effect together identify a light item. Neither is checked for range here, because a
// value out of range simply matches nothing and gives -1.
int lightPosition(const Profile &profile, int kind, int mode)
{
    for (int i = 0; i < profile.lights.size(); ++i) {
        const colorInfoData &light = profile.lights.at(i);
        if (light.lightKind == kind && light.modeCode == mode)
            return i;
    }
    return -1;
}

// Reports a bad kind itself under the caller's operation name, so the caller only has to return
// its own error value.
bool kindArg(int kind, const char *op, const char *path)
{
    if (kind >= 0 && kind <= MaxLightKind)
        return true;
    return refuse(op, path, QStringLiteral("light kind %1 is out of range").arg(kind));
}

// The sixteen ints of the sensing record in order, with their attribute
// names and ranges.
struct SensingField {
    const char *name;
    // A pointer to member lets one loop reach each int of the record by its table row.
    int hardwareSensingInfoData::*member;
    int min;
    int max;
};
// The names are the attribute names in the file, and readHardwareSensing requires each of them.
// Renaming or adding a row therefore makes it refuse records written before. The ranges apply to
// single values; nothing here compares a range's start with its end.
const SensingField SensingFields[] = {
    {"sensingType", &hardwareSensingInfoData::sensingType, 1, 4},
    {"normalRangeStart", &hardwareSensingInfoData::normalRangeStart, 0, 100},
    {"normalRangeEnd", &hardwareSensingInfoData::normalRangeEnd, 0, 100},
    {"normalColorR", &hardwareSensingInfoData::normalColorR, 0, 255},
    {"normalColorG", &hardwareSensingInfoData::normalColorG, 0, 255},
    {"normalColorB", &hardwareSensingInfoData::normalColorB, 0, 255},
    {"orangeRangeStart", &hardwareSensingInfoData::orangeRangeStart, 0, 100},
    {"orangeRangeEnd", &hardwareSensingInfoData::orangeRangeEnd, 0, 100},
    {"orangeColorR", &hardwareSensingInfoData::orangeColorR, 0, 255},
    {"orangeColorG", &hardwareSensingInfoData::orangeColorG, 0, 255},
    {"orangeColorB", &hardwareSensingInfoData::orangeColorB, 0, 255},
    {"redRangeStart", &hardwareSensingInfoData::redRangeStart, 0, 100},
    {"redRangeEnd", &hardwareSensingInfoData::redRangeEnd, 0, 100},
    {"redColorR", &hardwareSensingInfoData::redColorR, 0, 255},
    {"redColorG", &hardwareSensingInfoData::redColorG, 0, 255},
    {"redColorB", &hardwareSensingInfoData::redColorB, 0, 255},
};

struct LightField {
    const char *name;
    int colorInfoData::*member;
    int min;
    int max;
};
// The same rules hold as for the sensing table: each row is a required attribute, and the order of
// the rows is the order of writing. The last row spans the whole int range, so checkLight cannot
// refuse that field.
const LightField LightFields[] = {
    {"kind", &colorInfoData::lightKind, 0, MaxLightKind},
    {"mode", &colorInfoData::modeCode, 0, 255},
    // Slider position + 1; the keyboard reports the position in one byte.
    {"brightness", &colorInfoData::brightness, 0, 256},
    {"speed", &colorInfoData::speed, 0, 256},
    {"color1R", &colorInfoData::color1R, 0, 255},
    {"color1G", &colorInfoData::color1G, 0, 255},
    {"color1B", &colorInfoData::color1B, 0, 255},
    {"color2R", &colorInfoData::color2R, 0, 255},
    {"color2G", &colorInfoData::color2G, 0, 255},
    {"color2B", &colorInfoData::color2B, 0, 255},
    {"direction", &colorInfoData::direction, 0, 255},
    {"fullColor", &colorInfoData::fullColor, 0, 255},
    {"extraValue1", &colorInfoData::extraValue1, 0, 255},
    {"extraValue2", &colorInfoData::extraValue2, INT_MIN, INT_MAX},
};

// The three ranges 0 to 50, 51 to 80 and 81 to 100 cover the scale without gap or overlap, in
// green, orange and red. Each value lies within SensingFields, so the record can be read back
// after writing.
hardwareSensingInfoData defaultSensing()
{
    // The braces set all members to zero, which supplies the colour parts not assigned below. The
    // type needs its own value because its range starts at 1.
    hardwareSensingInfoData sensing{};
    sensing.sensingType = 1;
    sensing.normalRangeStart = 0;
    sensing.normalRangeEnd = 50;
    sensing.normalColorG = 255;
    sensing.orangeRangeStart = 51;
    sensing.orangeRangeEnd = 80;
    sensing.orangeColorR = 255;
    sensing.orangeColorG = 165;
    sensing.redRangeStart = 81;
    sensing.redRangeEnd = 100;
    sensing.redColorR = 255;
    return sensing;
}

} // namespace

QString checkLight(const colorInfoData &light)
{
    // Stops at the first bad field in table order, so the message names one field even when
    // several are wrong. A brightness of 300 gives "light brightness 300 is out of range".
    for (const LightField &field : LightFields) {
        // The member access in field.member binds tighter than the .* operator, so the row's
        // pointer is taken first and then applied to light.
        const int value = light.*field.member;
        if (value < field.min || value > field.max)
            return QStringLiteral("light %1 %2 is out of range").arg(QLatin1String(field.name)).arg(value);
    }
    return QString();
}

QString checkHardwareSensing(const hardwareSensingInfoData &sensing)
{
    // An empty result means that each value is in range; otherwise the text names the first one
    // that is not.
    for (const SensingField &field : SensingFields) {
        const int value = sensing.*field.member;
        if (value < field.min || value > field.max)
            return QStringLiteral("hardware sensing %1 %2 is out of range").arg(QLatin1String(field.name)).arg(value);
    }
    return QString();
}

bool readLight(ReadContext &context, colorInfoData *light)
{
    // The attributes belong to the start tag, so they are fetched before the reader moves.
    const QXmlStreamAttributes attributes = context.xml().attributes();
    for (const LightField &field : LightFields) {
        // A failure can leave the record partly filled, so the caller has to discard it. The
        // refusal drops the whole light item, not just the bad field.
        if (!context.integer(attributes, field.name, field.min, field.max, &(light->*field.member))) {
            context.skip(QStringLiteral("light: %1").arg(context.lastProblem()));
            return false;
        }
    }
    // Moves to the element's end tag, passing over children if there are any, so that the caller's
    // loop goes on with the next sibling.
    context.xml().skipCurrentElement();
    return true;
}

bool readLightInUse(ReadContext &context, LightInUse *inUse)
{
    const QXmlStreamAttributes attributes = context.xml().attributes();
    // The second attribute is not looked at once the first has failed, so lastProblem describes
    // the first failure.
    if (!context.integer(attributes, "kind", 0, MaxLightKind, &inUse->kind)
        || !context.integer(attributes, "mode", 0, 255, &inUse->mode)) {
        context.skip(QStringLiteral("light in use: %1").arg(context.lastProblem()));
        return false;
    }
    context.xml().skipCurrentElement();
    return true;
}

bool readDesktopArea(ReadContext &context, desktopAreaColorCollectInfo *area)
{
    const QXmlStreamAttributes attributes = context.xml().attributes();
    // Zero is allowed for width and height too, because ExpandLight_CreateDataInfoNode stores an
    // area of four zeros.
    if (!context.integer(attributes, "x", 0, MaxScreenCoordinate, &area->x)
        || !context.integer(attributes, "y", 0, MaxScreenCoordinate, &area->y)
        || !context.integer(attributes, "width", 0, MaxScreenCoordinate, &area->width)
        || !context.integer(attributes, "height", 0, MaxScreenCoordinate, &area->height)) {
        context.skip(QStringLiteral("desktop area: %1").arg(context.lastProblem()));
        return false;
    }
    context.xml().skipCurrentElement();
    return true;
}

bool readHardwareSensing(ReadContext &context, hardwareSensingInfoData *sensing)
{
    const QXmlStreamAttributes attributes = context.xml().attributes();
    for (const SensingField &field : SensingFields) {
        // The range comes from the same row that checkHardwareSensing uses, so a record that
        // passed that check is also accepted here after writing.
        if (!context.integer(attributes, field.name, field.min, field.max, &(sensing->*field.member))) {
            context.skip(QStringLiteral("hardware sensing: %1").arg(context.lastProblem()));
            return false;
        }
    }
    context.xml().skipCurrentElement();
    return true;
}

// Values are written without a check, so they must have been checked when they entered the
// profile. A light item with a value out of range would be refused when read again.
void writeProfileLights(XmlWriter &xml, const Profile &profile)
{
    for (const colorInfoData &light : profile.lights) {
        xml.writeStartElement("light");
        for (const LightField &field : LightFields)
            xml.writeAttribute(field.name, light.*field.member);
        xml.writeEndElement();
    }
    for (const LightInUse &inUse : profile.lightsInUse) {
        xml.writeStartElement("lightInUse");
        xml.writeAttribute("kind", inUse.kind);
        xml.writeAttribute("mode", inUse.mode);
        xml.writeEndElement();
    }
    // This and the following settings are optional. An unset one gets no element, which keeps "not
    // set" distinct from a record of zeros.
    if (profile.desktopArea) {
        const desktopAreaColorCollectInfo &area = *profile.desktopArea;
        xml.writeStartElement("desktopArea");
        xml.writeAttribute("x", area.x);
        xml.writeAttribute("y", area.y);
        xml.writeAttribute("width", area.width);
        xml.writeAttribute("height", area.height);
        xml.writeEndElement();
    }
    if (profile.sensing) {
        xml.writeStartElement("hardwareSensing");
        for (const SensingField &field : SensingFields)
            xml.writeAttribute(field.name, (*profile.sensing).*field.member);
        xml.writeEndElement();
    }
    if (profile.functionLocks) {
        // The position in this list is the index into functionLocks, so reordering the names would
        // attach the flags to the wrong locks.
        static const char *const names[] = {"altTab", "altF4", "shiftTab", "windowsKey"};
        xml.writeStartElement("functionLock");
        for (int i = 0; i < 4; ++i)
            xml.writeAttribute(names[i], (*profile.functionLocks)[std::size_t(i)]);
        xml.writeEndElement();
    }
    if (profile.sleepTimes) {
        xml.writeStartElement("sleepTime");
        xml.writeAttribute("lightSeconds", profile.sleepTimes->lightSleepSeconds);
        xml.writeAttribute("keyboardMinutes",
                           profile.sleepTimes->keyboardSleepMinutes);
        xml.writeEndElement();
    }
}

} // namespace DrovikXml

using namespace DrovikXml;

// ---------------------------------------------------------------------------
// Light items

bool CDrovikXML_IsProFileAlreadyHaveLightInfo(const char *path, const char *profileIndex,
                                              int lightKind, int modeCode)
{
    bool found = false;
    // A profile that cannot be read also gives false, so the answer does not tell a missing item
    // from a failed read.
    readProfileOf(path, "IsProFileAlreadyHaveLightInfo", profileIndex, [&](const Profile &profile) {
        found = lightPosition(profile, lightKind, modeCode) >= 0;
    });
    return found;
}

int CDrovikXML_AddProFileLightInfoItem(const char *path, const char *profileIndex, colorInfoData info)
{
    const char *op = "AddProFileLightInfoItem";
    const QString problem = checkLight(info);
    if (!problem.isEmpty())
        return failure(op, path, problem);
    // The search for an existing item runs inside the change, on the very profile that is then
    // extended. This keeps one item for each pair of kind and effect.
    return status(changeProfileOf(path, op, profileIndex, [&](Profile &profile) {
        if (lightPosition(profile, info.lightKind, info.modeCode) >= 0)
            return QStringLiteral("profile %1 already has a light item of kind %2, effect %3")
                .arg(profile.index)
                .arg(info.lightKind)
                .arg(info.modeCode);
        profile.lights.append(info);
        return QString();
    }));
}

int CDrovikXML_ModifyProFileLightInfoItem(const char *path, const char *profileIndex, int lightKind,
                                          int modeCode, colorInfoData info)
{
    const char *op = "ModifyProFileLightInfoItem";
    // The record must carry the kind and effect it is looked up by. Otherwise replacing the item
    // for kind 1, effect 5 with a record for effect 6 could produce a second item for effect 6. It
    // also means that checkLight below covers both arguments.
    if (info.lightKind != lightKind || info.modeCode != modeCode)
        return failure(op, path,
                       QStringLiteral("the item is of kind %1, effect %2, not kind %3, effect %4")
                           .arg(info.lightKind)
                           .arg(info.modeCode)
                           .arg(lightKind)
                           .arg(modeCode));
    const QString problem = checkLight(info);
    if (!problem.isEmpty())
        return failure(op, path, problem);
    return status(changeProfileOf(path, op, profileIndex, [&](Profile &profile) {
        const int i = lightPosition(profile, lightKind, modeCode);
        if (i < 0)
            return QStringLiteral("profile %1 has no light item of kind %2, effect %3")
                .arg(profile.index)
                .arg(lightKind)
                .arg(modeCode);
        // Replaces the whole item in place, so its position among the lights stays the same.
        profile.lights[i] = info;
        return QString();
    }));
}

bool CDrovikXML_SelectProfileColorDataInfo(const char *path, const char *profileIndex, int lightKind,
                                           int modeCode, colorInfoData *info)
{
    if (!info)
        return refuse("SelectProfileColorDataInfo", path, QStringLiteral("no record given"));
    bool found = false;
    readProfileOf(path, "SelectProfileColorDataInfo", profileIndex, [&](const Profile &profile) {
        const int i = lightPosition(profile, lightKind, modeCode);
        // The caller's record is written only on a match and otherwise keeps its contents.
        if (i >= 0) {
            *info = profile.lights.at(i);
            found = true;
        }
    });
    return found;
}

int CDrovikXML_ModifyProFileMouseLightUsingIndex(const char *path, const char *profileIndex,
                                                 int lightKind, int modeCode)
{
    const char *op = "ModifyProFileMouseLightUsingIndex";
    if (!kindArg(lightKind, op, path))
        return -1;
    // The same range that readLightInUse accepts, so the stored effect can be read back.
    if (modeCode < 0 || modeCode > 255)
        return failure(op, path, QStringLiteral("effect %1 is out of range").arg(modeCode));
    return status(changeProfileOf(path, op, profileIndex, [&](Profile &profile) {
        // Changes the entry of this kind if there is one and appends one otherwise, so repeated
        // calls do not pile up entries. The effect need not have a light item of its own.
        for (LightInUse &inUse : profile.lightsInUse) {
            if (inUse.kind == lightKind) {
                inUse.mode = modeCode;
                return QString();
            }
        }
        profile.lightsInUse.append({lightKind, modeCode});
        return QString();
    }));
}

int CDrovikXML_SelectProFileMouseLightTypeUsingIndex(const char *path, const char *profileIndex,
                                                     int lightKind)
{
    int mode = -1;
    readProfileOf(path, "SelectProFileMouseLightTypeUsingIndex", profileIndex, [&](const Profile &profile) {
        // The recorded choice comes first. Without one, the first light item of that kind in list
        // order decides: with items for effects 3 and 7 of kind 0 the answer is 3. The result
        // stays -1 when neither exists or the profile cannot be read.
        for (const LightInUse &inUse : profile.lightsInUse) {
            if (inUse.kind == lightKind) {
                mode = inUse.mode;
                // Leaves only the lambda; the function still returns mode below.
                return;
            }
        }
        for (const colorInfoData &light : profile.lights) {
            if (light.lightKind == lightKind) {
                mode = light.modeCode;
                return;
            }
        }
    });
    return mode;
}

int CDrovikXML_SelectProFileLightTypeRuningStatus(const char *path, const char *profileIndex)
{
    // Stays -1 when the profile cannot be read.
    int running = -1;
    readProfileOf(path, "SelectProFileLightTypeRuningStatus", profileIndex,
                  [&](const Profile &profile) { running = profile.running; });
    return running;
}

int CDrovikXML_SelectProFileLightSynchronizeStatus(const char *path, const char *profileIndex)
{
    // As with the running status, -1 remains when there is no profile to ask.
    int synchronize = -1;
    readProfileOf(path, "SelectProFileLightSynchronizeStatus", profileIndex,
                  [&](const Profile &profile) { synchronize = profile.synchronize; });
    return synchronize;
}

int CDrovikXML_ModifyProFileLightSynchronizeStatus(const char *path, const char *profileIndex,
                                                   int synchronizeStatus)
{
    const char *op = "ModifyProFileLightSynchronizeStatus";
    // Anything but 0 and 1 is refused before the profile is touched.
    if (synchronizeStatus != 0 && synchronizeStatus != 1)
        return failure(op, path, QStringLiteral("status %1 is neither 0 nor 1").arg(synchronizeStatus));
    return status(changeProfileOf(path, op, profileIndex, [&](Profile &profile) {
        profile.synchronize = synchronizeStatus;
        return QString();
    }));
}

// ---------------------------------------------------------------------------
// Expand-light settings

int CDrovikXML_ExpandLight_CreateDataInfoNode(const char *path, const char *profileIndex)
{
    const char *op = "ExpandLight_CreateDataInfoNode";
    bool complete = false;
    // A first look without changing anything: when both parts are there already, the function
    // reports success and the edit is not started. A failed read ends here as well.
    if (!readProfileOf(path, op, profileIndex, [&](const Profile &profile) {
            complete = profile.desktopArea.has_value() && profile.sensing.has_value();
        }))
        return -1;
    if (complete)
        return 0;
    return status(changeProfileOf(path, op, profileIndex, [&](Profile &profile) {
        // Each part is tested by itself, so when only one is missing the settings of the other
        // survive.
        if (!profile.desktopArea)
            profile.desktopArea = desktopAreaColorCollectInfo{0, 0, 0, 0};
        if (!profile.sensing)
            profile.sensing = defaultSensing();
        return QString();
    }));
}

bool CDrovikXML_ExpandLight_AddProfileDesktopAreaColorCollectDataInfo(
    const char *path, const char *profileIndex, int x, int y, int width, int height)
{
    const char *op = "ExpandLight_AddProfileDesktopAreaColorCollectDataInfo";
    // The first bad value is reported by its number alone, in the order x, y, width, height.
    for (int value : {x, y, width, height}) {
        if (value < 0 || value > MaxScreenCoordinate)
            return refuse(op, path, QStringLiteral("area value %1 is out of range").arg(value));
    }
    return changeProfileOf(path, op, profileIndex, [&](Profile &profile) {
        // Assigning the optional creates the area or replaces the one that is there, so calling
        // this twice is no error.
        profile.desktopArea = desktopAreaColorCollectInfo{x, y, width, height};
        return QString();
    });
}

bool CDrovikXML_ExpandLight_SelectProfileDesktopAreaColorCollectDataInfo(
    const char *path, const char *profileIndex, desktopAreaColorCollectInfo *area)
{
    if (!area)
        return refuse("ExpandLight_SelectProfileDesktopAreaColorCollectDataInfo", path,
                      QStringLiteral("no record given"));
    bool found = false;
    readProfileOf(path, "ExpandLight_SelectProfileDesktopAreaColorCollectDataInfo", profileIndex,
                  [&](const Profile &profile) {
                      // A profile without an area gives false and leaves the caller's record as it
                      // was.
                      if (profile.desktopArea) {
                          *area = *profile.desktopArea;
                          found = true;
                      }
                  });
    return found;
}

bool CDrovikXML_ExpandLight_AddProfileHardwareSensingInfoDataInfo(const char *path,
                                                                  const char *profileIndex,
                                                                  hardwareSensingInfoData info)
{
    const char *op = "ExpandLight_AddProfileHardwareSensingInfoDataInfo";
    // Checked ahead of the edit, so a bad record does not cause the profile to be opened.
    const QString problem = checkHardwareSensing(info);
    if (!problem.isEmpty())
        return refuse(op, path, problem);
    return changeProfileOf(path, op, profileIndex, [&](Profile &profile) {
        // Replaces any earlier record, including the defaults set by
        // ExpandLight_CreateDataInfoNode.
        profile.sensing = info;
        return QString();
    });
}

bool CDrovikXML_ExpandLight_SelectProfileHardwareSensingInfoDataInfo(const char *path,
                                                                     const char *profileIndex,
                                                                     hardwareSensingInfoData *info)
{
    if (!info)
        return refuse("ExpandLight_SelectProfileHardwareSensingInfoDataInfo", path,
                      QStringLiteral("no record given"));
    bool found = false;
    readProfileOf(path, "ExpandLight_SelectProfileHardwareSensingInfoDataInfo", profileIndex,
                  [&](const Profile &profile) {
                      // Defaults are not supplied here: without a stored record the result is
                      // false and info is unchanged.
                      if (profile.sensing) {
                          *info = *profile.sensing;
                          found = true;
                      }
                  });
    return found;
}
