/*
 * Carries the main window's start-up requests to the SDK's C functions and converts between their
 * fixed-width character fields and Qt types. Result codes are handed back unchanged, so the caller
 * decides what a failure means.
 */
#include "deviceDiscovery/DMainSdkAccess.h"

#include "drovikSdk.h"

#include <QDebug>

namespace {

// The length is bounded by the field's size, so a field filled to its last byte needs no
// terminator.
QString fieldText(const char *field, int size)
{
    return QString::fromLatin1(field, static_cast<int>(qstrnlen(field, static_cast<uint>(size))));
}

class SdkMainAccess final : public DMainSdkAccess
{
public:
    QString versionText() override
    {
        char buffer[1024] = {};
        CDrovikSDK_VersionStr(buffer);
        buffer[sizeof(buffer) - 1] = '\0';
        return QString::fromLatin1(buffer);
    }
    int initXml() override { return CDrovikXML_Init(); }
    int initHid() override { return CDrovikHid_Init(); }
    int initLight() override { return CDrovikLight_Init(); }

    int createMacroStore(const QByteArray &path) override { return CDrovikXML_CreateXMLFile(path.constData()); }
    int createSeniorKeyStore(const QByteArray &path) override
    {
        // The store takes two steps: the file, then its parent node. The second runs only when the
        // first returned 0, and the caller gets the code of the step that failed.
        const int created = CDrovikXML_SeniorKey_CreateXMLFile(path.constData());
        if (created != 0)
            return created;
        return CDrovikXML_SeniorKey_CreateProFileXmlParentNode(path.constData());
    }

    QList<DSupportedHidId> supportedIds() override
    {
        QList<supportIdInfoRecord> records;
        CDrovikHid_GetSupportInfoList(records);
        QList<DSupportedHidId> ids;
        ids.reserve(records.size());
        for (const supportIdInfoRecord &record : records) {
            DSupportedHidId id;
            // The ids stay texts here; DHidIdMatch::findSupportedEntry parses them when it
            // compares.
            id.modelName = fieldText(record.hidName, sizeof(record.hidName));
            id.vendorIdText = fieldText(record.vendorId, sizeof(record.vendorId));
            id.productIdText = fieldText(record.productId, sizeof(record.productId));
            id.connectType = record.connectType;
            ids.append(id);
        }
        return ids;
    }
};

} // namespace

std::unique_ptr<DMainSdkAccess> DMainSdkAccess::createSdkAccess()
{
    return std::make_unique<SdkMainAccess>();
}
