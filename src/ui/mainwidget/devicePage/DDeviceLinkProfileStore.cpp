/*
 * Implements DDeviceLinkProfileStore without reading or writing any profile. Each call passes the
 * kind of data and the file name to unavailable(), which logs them; queries then return a
 * default-constructed value or false, and setters change nothing. The class holds no state, so
 * calls may come in any order. Other code gets it only through createSdkStore().
 */
#include "ui/mainwidget/devicePage/DDeviceLinkProfileStore.h"

#include <QDebug>

namespace {

// The link's access to the SDK's XML store.
class SdkLinkProfileStore final : public DDeviceLinkProfileStore
{
public:
    keyFunctionBinding keyBinding(const QString &profileFile, int, int) override
    {
        unavailable("key binding", profileFile);
        return {};
    }
    bool hasLightItem(const QString &profileFile, int, int, int) override
    {
        unavailable("light item", profileFile);
        // The file is not looked at, so false does not say that the item is absent.
        return false;
    }
    void addLightItem(const QString &profileFile, int, const colorInfoData &) override
    {
        unavailable("light item", profileFile);
    }
    void modifyLightItem(const QString &profileFile, int, int, int, const colorInfoData &) override
    {
        unavailable("light item", profileFile);
    }
    void setLightInUse(const QString &profileFile, int, int, int) override
    {
        unavailable("light in use", profileFile);
    }
    profileFunctionLocks functionLocks(const QString &profileFile, int) override
    {
        unavailable("function-key locks", profileFile);
        return {};
    }
    void setSleepTimes(const QString &profileFile, int, int, int) override
    {
        unavailable("sleep times", profileFile);
    }

private:
    static void unavailable(const char *what, const QString &profileFile)
    {
        qDebug().noquote() << "Profile store not available in this build:" << what << "of" << profileFile;
    }
};

} // namespace

// Each call builds a new object, which the caller owns.
std::unique_ptr<DDeviceLinkProfileStore> DDeviceLinkProfileStore::createSdkStore()
{
    return std::make_unique<SdkLinkProfileStore>();
}
