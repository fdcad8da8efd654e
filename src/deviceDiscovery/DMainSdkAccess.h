#pragma once
// What the main window asks of the keyboard SDK at start: its version, the
// three initialisations, the macro and advanced-key stores and the table of
// supported vendor and product ids. The program uses the SDK; tests hand in
// their own.

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// One vendor/product id pair of a supported model, as the SDK's table gives
// it: the ids are hexadecimal texts ("F055").
struct DSupportedHidId
{
    QString modelName;
    QString vendorIdText;
    QString productIdText;
    int connectType = 0; // 0 USB, 1 2.4 GHz receiver, 2 boot loader
};

class DMainSdkAccess
{
public:
    virtual ~DMainSdkAccess() = default;

    virtual QString versionText() = 0;
    // Each returns 0 on success.
    virtual int initXml() = 0;
    virtual int initHid() = 0;
    virtual int initLight() = 0;
    // Create an empty store at the path (local 8-bit form); 0 on success.
    virtual int createMacroStore(const QByteArray &path) = 0;
    virtual int createSeniorKeyStore(const QByteArray &path) = 0;
    // Every vendor/product id pair of the supported-device table.
    virtual QList<DSupportedHidId> supportedIds() = 0;

    // The access through the keyboard SDK.
    static std::unique_ptr<DMainSdkAccess> createSdkAccess();
};
