/*
 * Reads macro names, a profile's name and advanced-key names from the SDK's XML files and converts
 * them to Qt types. Callers see only the DXmlStoreAccess interface, and the factory at the end
 * hands out the one implementation. It keeps no state: each call passes its path to the SDK anew.
 */
#include "DXmlStoreAccess.h"

#include "drovikSdkXml.h"

#include <cstring>
#include <list>

namespace {

// The access through the keyboard SDK's XML store.
class SdkXmlStoreAccess final : public DXmlStoreAccess
{
public:
    QMap<QString, QString> macroNames(const QByteArray &macroPath) override
    {
        QMap<QString, QString> names;
        macroNodeMap macros;
        // A failed read gives an empty map, the same as a file without macros.
        if (!CDrovikXML_SelectMacroAllNodes(macroPath.constData(), &macros))
            return names;
        for (const auto &entry : macros)
            names.insert(QString::fromStdString(entry.first), QString::fromStdString(entry.second));
        return names;
    }

    bool profileName(const QByteArray &profilePath, const QByteArray &indexText, QString *name) override
    {
        profileNodeInfoStu node;
        // On failure the caller's name stays untouched.
        if (!CDrovikXML_SelectProfileNodeInfo(profilePath.constData(), indexText.constData(), &node))
            return false;
        if (name)
            *name = QString::fromStdString(node.name);
        return true;
    }

    bool seniorKeyNames(const QByteArray &seniorKeyPath, QList<QPair<int, QString>> *keys) override
    {
        std::list<seniorKeyInfoStu> items;
        if (!CDrovikXML_SeniorKey_SelectAllInfoItem(seniorKeyPath.constData(), &items))
            return false;
        // The list is cleared only after a successful read; a null pointer just tests whether the
        // file can be read.
        if (keys) {
            keys->clear();
            // The length is bounded by the array's size, so a name that fills it needs no
            // terminator.
            for (const seniorKeyInfoStu &item : items)
                keys->append({item.id, QString::fromUtf8(item.name, int(strnlen(item.name, sizeof item.name)))});
        }
        return true;
    }
};

} // namespace

std::unique_ptr<DXmlStoreAccess> DXmlStoreAccess::createSdkAccess()
{
    return std::make_unique<SdkXmlStoreAccess>();
}
