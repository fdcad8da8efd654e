#pragma once
// A computer's own stores of advanced keys and library macros, for the
// tests of profiles taken from one computer to another, and the records
// they put in them.

#include "DevicePageFixture.h"

#include "StoreRecords.h"

#include "drovikSdkXml.h"

#include <QTemporaryDir>

#include <cstring>

namespace pagetest {

// The stores a computer keeps beside its keyboards' folders.
struct Computer
{
    QTemporaryDir folder;
    QString seniorKeys = folder.filePath(QStringLiteral("SeniorKeyConfig.xml"));
    QString macros = folder.filePath(QStringLiteral("appMacro.xml"));

    bool make()
    {
        return CDrovikXML_SeniorKey_CreateXMLFile(QFile::encodeName(seniorKeys).constData()) == 0
               && CDrovikXML_SeniorKey_CreateProFileXmlParentNode(QFile::encodeName(seniorKeys).constData()) == 0
               && CDrovikXML_CreateXMLFile(QFile::encodeName(macros).constData()) == 0;
    }
    // The page works with this computer's stores from now on.
    void use() const
    {
        dataManager()->setSeniorKeyXmlPath(seniorKeys);
        dataManager()->setMacroXmlPath(macros);
    }
    // A toggle of keyCode as advanced key `id`.
    bool addToggle(int id, int keyCode) const
    {
        seniorKeyInfoStu key;
        std::memset(&key, 0, sizeof key);
        key.id = id;
        qstrcpy(key.name, qPrintable(QStringLiteral("TGL%1").arg(id)));
        key.type = 3;
        qstrcpy(key.keys[0], QByteArray::number(keyCode).constData());
        return CDrovikXML_SeniorKey_AddInfoItem(QFile::encodeName(seniorKeys).constData(), 3, key);
    }
};

// A macro's events: one tap of the key `code`.
inline macroEventList tapEvents(int code)
{
    return {storeRecords::macroEvent(1, 0, "key", code, "K", "down"),
            storeRecords::macroEvent(2, 35, "key", code, "K", "up")};
}

} // namespace pagetest
