#include "DXmlStoreAccess.h"

namespace {

// The access through the keyboard SDK's XML store.
class SdkXmlStoreAccess final : public DXmlStoreAccess
{
public:
    void createExpandLightNode(const QByteArray &profilePath, const QByteArray &profileIndex) override
    {
        Q_UNUSED(profilePath)
        Q_UNUSED(profileIndex)
    }

    QMap<QString, QString> macroNames(const QByteArray &macroPath) override
    {
        Q_UNUSED(macroPath)
        return {};
    }

    bool profileName(const QByteArray &profilePath, const QByteArray &indexText, QString *name) override
    {
        Q_UNUSED(profilePath)
        Q_UNUSED(indexText)
        Q_UNUSED(name)
        return false;
    }

    bool seniorKeyNames(const QByteArray &seniorKeyPath, QList<QPair<int, QString>> *keys) override
    {
        Q_UNUSED(seniorKeyPath)
        Q_UNUSED(keys)
        return false;
    }
};

} // namespace

std::unique_ptr<DXmlStoreAccess> DXmlStoreAccess::createSdkAccess()
{
    return std::make_unique<SdkXmlStoreAccess>();
}
