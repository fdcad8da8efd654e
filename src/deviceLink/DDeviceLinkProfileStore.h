#pragma once
// What the device link reads from and writes into the open keyboard's
// profile files: the binding of a key that the computer carries out, the
// light settings and sleep times the keyboard reports, and the function-key
// locks of the Windows-key filter. The program uses the keyboard SDK's XML
// store; tests hand the link a store of their own.

#include "drovikSdkTypes.h"

#include <QByteArray>
#include <QString>

#include <memory>

// One key's binding as the link needs it: the binding type (-1 when the key
// has none) and its value (UTF-8 text).
struct keyFunctionBinding
{
    int type = -1;
    QByteArray value;
};

// The function-key locks of a profile: "1" locked.
struct profileFunctionLocks
{
    QByteArray altTab;
    QByteArray altF4;
    QByteArray shiftTab;
    QByteArray windowsKey;
};

class DDeviceLinkProfileStore
{
public:
    virtual ~DDeviceLinkProfileStore() = default;

    // The binding of a key (index as the profile stores it) in a profile
    // file; type -1 when there is none or the file cannot be read.
    virtual keyFunctionBinding keyBinding(const QString &profileFile, int profileIndex, int keyIndex) = 0;

    // Light items of a profile, one per light kind (0 keyboard, 1 side
    // light) and effect code.
    virtual bool hasLightItem(const QString &profileFile, int profileIndex, int kind, int mode) = 0;
    virtual void addLightItem(const QString &profileFile, int profileIndex, const colorInfoData &info) = 0;
    virtual void modifyLightItem(const QString &profileFile, int profileIndex, int kind, int mode,
                                 const colorInfoData &info) = 0;
    // Makes that effect the one the profile uses for the light kind.
    virtual void setLightInUse(const QString &profileFile, int profileIndex, int kind, int mode) = 0;

    // The profile's function-key locks; fields the profile has no value for
    // stay empty.
    virtual profileFunctionLocks functionLocks(const QString &profileFile, int profileIndex) = 0;
    // Light sleep in seconds, keyboard sleep in whole minutes.
    virtual void setSleepTimes(const QString &profileFile, int profileIndex, int lightSeconds,
                               int keyboardMinutes) = 0;

    // The store of the keyboard SDK.
    static std::unique_ptr<DDeviceLinkProfileStore> createSdkStore();
};
