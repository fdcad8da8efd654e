/*
 * Reads and writes a profile's lighting through the SDK's XML functions, asking the source for the
 * path at each call and caching nothing. Reads go straight to the SDK and report false or -1 when
 * there is no path. Changes pass through store(), which first proves the file readable, then runs
 * a lambda holding the one SDK call and turns its bool into an Outcome. The lambdas also even out
 * the SDK's results, since some calls report success as 0 and others as true.
 */
#include "lightSettings/LightProfileStore.h"

#include "lightSettings/customLightSlots.h"

#include "drovikSdkXml.h"

#include <QDebug>

namespace {

// The SDK takes profile numbers as decimal text. The array returned here is a temporary, so a
// pointer from constData() holds only until the end of the expression that calls the SDK.
QByteArray text(int number)
{
    return QByteArray::number(number);
}

} // namespace

LightProfileStore::LightProfileStore(FileSource file, QObject *parent)
    : QObject(parent), m_file(std::move(file))
{
}

QByteArray LightProfileStore::currentFile() const
{
    // Calling an empty std::function throws, so a store built without a source behaves as one that
    // has no file.
    return m_file ? m_file() : QByteArray();
}

bool LightProfileStore::hasFile() const
{
    return !currentFile().isEmpty();
}

// `what` completes the log sentence ("no profile file to" store the screen area), so callers pass
// a verb phrase. An empty result stands for both failures, no path and an unreadable file; only
// the log tells them apart.
QByteArray LightProfileStore::readableFile(const char *what) const
{
    const QByteArray file = currentFile();
    if (file.isEmpty()) {
        qDebug() << "Light settings: no profile file to" << what;
        return QByteArray();
    }
    // A missing or unreadable file is not written: a write would put a new
    // file in its place.
    std::list<profileNodeInfoStu> profiles;
    // Listing the profiles serves purely as the test that the file can be read; the list itself is
    // dropped.
    if (!CDrovikXML_SelectProFileAllNodes(file.constData(), &profiles)) {
        qDebug() << "Light settings: the profile file" << file << "cannot be read to" << what;
        return QByteArray();
    }
    return file;
}

// `write` runs before this returns, which is why the callers' lambdas may capture their arguments
// by reference. The two pointers it receives are valid only during that call and must not be kept.
LightProfileStore::Outcome LightProfileStore::store(const char *what, int profile,
                                                    const std::function<bool(const char *, const char *)> &write)
{
    const QByteArray file = readableFile(what);
    if (file.isEmpty())
        return Outcome::Unreadable;
    if (!write(file.constData(), text(profile).constData())) {
        qDebug() << "Light settings: profile" << profile << "of" << file << "refused to" << what;
        return Outcome::Refused;
    }
    return Outcome::Stored;
}

// ---- light records ------------------------------------------------------------------------------

int LightProfileStore::effectInUse(int profile, int kind) const
{
    const QByteArray file = currentFile();
    if (file.isEmpty())
        return -1;
    // The local `file` keeps the path's bytes alive during the SDK call; constData() on a
    // temporary from a separate statement would dangle.
    return CDrovikXML_SelectProFileMouseLightTypeUsingIndex(file.constData(), text(profile).constData(), kind);
}

bool LightProfileStore::readLightRecord(int profile, int kind, int effect, colorInfoData *record) const
{
    const QByteArray file = currentFile();
    // Without a path the && stops before the SDK call, so `record` keeps what the caller had in
    // it.
    return !file.isEmpty()
           && CDrovikXML_SelectProfileColorDataInfo(file.constData(), text(profile).constData(), kind, effect, record);
}

LightProfileStore::Outcome LightProfileStore::addLightRecord(int profile, const colorInfoData &record)
{
    return store("add a light record", profile, [&](const char *file, const char *number) {
        // This SDK call answers 0 for success, so the comparison turns it into the true that
        // store() expects.
        return CDrovikXML_AddProFileLightInfoItem(file, number, record) == 0;
    });
}

LightProfileStore::Outcome LightProfileStore::storeLightRecord(int profile, const colorInfoData &record)
{
    return store("store a light record", profile, [&](const char *file, const char *number) {
        // The profile has to be checked before the record. In the other order, a profile that is
        // gone would look like a deleted record and be reported as Stored instead of Refused.
        if (!CDrovikXML_IsExistenceSelectProfileNode(file, number))
            return false;
        if (!CDrovikXML_IsProFileAlreadyHaveLightInfo(file, number, record.lightKind, record.modeCode))
            return true; // deleted elsewhere: not added back here
        // Kind and effect are taken from the record itself, so the entry that is looked up and the
        // contents written to it cannot disagree.
        return CDrovikXML_ModifyProFileLightInfoItem(file, number, record.lightKind, record.modeCode, record) == 0;
    });
}

LightProfileStore::Outcome LightProfileStore::markEffectInUse(int profile, int kind, int effect)
{
    return store("mark the effect in use", profile, [&](const char *file, const char *number) {
        return CDrovikXML_ModifyProFileMouseLightUsingIndex(file, number, kind, effect) == 0;
    });
}

// ---- custom-light schemes -------------------------------------------------------------------------

bool LightProfileStore::readCustomLightSchemes(int profile, std::list<customLightNodeInfo> *schemes) const
{
    const QByteArray file = currentFile();
    if (file.isEmpty()) {
        // The list is emptied so that a caller reusing it does not take an earlier profile's
        // schemes for this one's.
        schemes->clear();
        return false;
    }
    return CDrovikXML_SelectProFileCustomLightAllNodes(file.constData(), text(profile).constData(), schemes);
}

// `slot` is handed on unchanged even when inSlot is false, so the caller passes -1 itself when a
// scheme gives its slot up.
LightProfileStore::Outcome LightProfileStore::storeCustomLightSlot(int profile, const QString &scheme, bool inSlot,
                                                                   int slot)
{
    return store("store a custom-light slot", profile, [&](const char *file, const char *number) {
        // The status words are the constants Scheme::isUsing() compares with, so what is stored
        // here and what is tested there stay in step.
        return CDrovikXML_ModifyProFileCustomLightNodeUsingStatus(file, number, scheme.toUtf8().constData(),
                                                                  inSlot ? customLightSlots::kUsing : customLightSlots::kUnUsing,
                                                                  slot);
    });
}

LightProfileStore::Outcome LightProfileStore::renameCustomLightScheme(int profile, const QString &scheme,
                                                                      const QString &name)
{
    return store("rename a custom-light scheme", profile, [&](const char *file, const char *number) {
        // Both names go over as UTF-8, unlike the path, which is in the local 8-bit form. The
        // converted arrays live until the call returns.
        return CDrovikXML_ModifyProFileCustomLightNodeName(file, number, scheme.toUtf8().constData(),
                                                           name.toUtf8().constData());
    });
}

// ---- expanded effects -----------------------------------------------------------------------------

bool LightProfileStore::readScreenArea(int profile, desktopAreaColorCollectInfo *area) const
{
    const QByteArray file = currentFile();
    return !file.isEmpty()
           && CDrovikXML_ExpandLight_SelectProfileDesktopAreaColorCollectDataInfo(file.constData(),
                                                                                  text(profile).constData(), area);
}

LightProfileStore::Outcome LightProfileStore::storeScreenArea(int profile, const desktopAreaColorCollectInfo &area)
{
    return store("store the screen area", profile, [&](const char *file, const char *number) {
        // Just the position and size are passed; other members of `area`, if it has any, are not
        // stored by this call.
        return CDrovikXML_ExpandLight_AddProfileDesktopAreaColorCollectDataInfo(file, number, area.x, area.y,
                                                                                area.width, area.height);
    });
}

bool LightProfileStore::readHardwareSensing(int profile, hardwareSensingInfoData *record) const
{
    const QByteArray file = currentFile();
    return !file.isEmpty()
           && CDrovikXML_ExpandLight_SelectProfileHardwareSensingInfoDataInfo(file.constData(),
                                                                              text(profile).constData(), record);
}

LightProfileStore::Outcome LightProfileStore::storeHardwareSensing(int profile, const hardwareSensingInfoData &record)
{
    return store("store the hardware-sensing settings", profile, [&](const char *file, const char *number) {
        // The result is used as a bool as it stands, without the comparison with 0 that the
        // light-record calls need.
        return CDrovikXML_ExpandLight_AddProfileHardwareSensingInfoDataInfo(file, number, record);
    });
}
