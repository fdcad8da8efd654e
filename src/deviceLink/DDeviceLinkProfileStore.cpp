/*
 * Gives the device link its access to the profile XML files by wrapping the SDK's C-style calls.
 * Qt strings and numbers are turned into C strings on the way in, and fixed-size character fields
 * into byte arrays on the way out. The class keeps no state, so its calls need no order among
 * themselves. The link sees only the abstract interface and gets the implementation from the
 * factory at the end.
 */
#include "deviceLink/DDeviceLinkProfileStore.h"
#include "deviceBase/storeArgs.h"

#include "drovikSdkXml.h"

#include <QFile>

#include <cstring>

namespace {

// The link's access to the SDK's XML store. Paths go in the file system's
// encoding, numbers as decimal text.
class SdkLinkProfileStore final : public DDeviceLinkProfileStore
{
public:
    keyFunctionBinding keyBinding(const QString &profileFile, int profileIndex, int keyIndex) override
    {
        keyCustomEventInfo info;
        std::memset(&info, 0, sizeof info);
        // The fields start as "-1", so if the call fills in nothing, the type reads as -1 and not
        // as 0, which is itself a number a binding could carry.
        std::strcpy(info.head, "-1");
        std::strcpy(info.typeCode, "-1");
        std::strcpy(info.count, "-1");
        std::strcpy(info.subCode, "-1");
        std::strcpy(info.value, "-1");
        // The encoded path and the numbers are temporaries that live until the end of this
        // statement; their constData() pointers must not be kept beyond it.
        storeArgs::logged(CDrovikXML_SelectProFileKeyOperateInfo(QFile::encodeName(profileFile).constData(),
                                               QByteArray::number(profileIndex).constData(),
                                               QByteArray::number(keyIndex).constData(), &info), "read a key binding");
        keyFunctionBinding binding;
        bool ok = false;
        // The length is bounded by the field size, so a field filled to its end without a
        // terminating zero is not read past it. Text that is not a number gives -1.
        const int type = QByteArray(info.typeCode, int(qstrnlen(info.typeCode, sizeof info.typeCode))).toInt(&ok);
        binding.type = ok ? type : -1;
        binding.value = QByteArray(info.value, int(qstrnlen(info.value, sizeof info.value)));
        return binding;
    }

    bool hasLightItem(const QString &profileFile, int profileIndex, int kind, int mode) override
    {
        // The answer goes straight back to the caller, without the log wrapper used for the other
        // calls.
        return CDrovikXML_IsProFileAlreadyHaveLightInfo(QFile::encodeName(profileFile).constData(),
                                                        QByteArray::number(profileIndex).constData(), kind, mode);
    }

    void addLightItem(const QString &profileFile, int profileIndex, const colorInfoData &info) override
    {
        storeArgs::logged(CDrovikXML_AddProFileLightInfoItem(QFile::encodeName(profileFile).constData(),
                                           QByteArray::number(profileIndex).constData(), info), "add a profile's light settings");
    }

    // The item to change is picked by kind and mode, given separately from the new settings;
    // addLightItem has only the settings to go by.
    void modifyLightItem(const QString &profileFile, int profileIndex, int kind, int mode,
                         const colorInfoData &info) override
    {
        storeArgs::logged(CDrovikXML_ModifyProFileLightInfoItem(QFile::encodeName(profileFile).constData(),
                                              QByteArray::number(profileIndex).constData(), kind, mode, info), "save a light setting");
    }

    void setLightInUse(const QString &profileFile, int profileIndex, int kind, int mode) override
    {
        storeArgs::logged(CDrovikXML_ModifyProFileMouseLightUsingIndex(QFile::encodeName(profileFile).constData(),
                                                     QByteArray::number(profileIndex).constData(), kind, mode), "save the light effect in use");
    }

    profileFunctionLocks functionLocks(const QString &profileFile, int profileIndex) override
    {
        profileFunctionInfo info;
        // Zeroed first, so fields the call leaves alone become empty texts. The link compares each
        // lock with "1", so an empty one filters nothing.
        std::memset(&info, 0, sizeof info);
        storeArgs::logged(CDrovikXML_GetProFileFunctionInfo(QFile::encodeName(profileFile).constData(),
                                          QByteArray::number(profileIndex).constData(), &info), "read the function-key locks");
        const auto text = [](const char *field, size_t size) { return QByteArray(field, int(qstrnlen(field, size))); };
        return {text(info.altTab, sizeof info.altTab), text(info.altF4, sizeof info.altF4),
                text(info.shiftTab, sizeof info.shiftTab), text(info.windowsKey, sizeof info.windowsKey)};
    }

    // The units differ: the light time is in seconds, the keyboard time in whole minutes. The link
    // divides by 60 before calling, so 90 seconds arrive as 1.
    void setSleepTimes(const QString &profileFile, int profileIndex, int lightSeconds, int keyboardMinutes) override
    {
        storeArgs::logged(CDrovikXML_SetProFileIntoSleepTimeInfo(QFile::encodeName(profileFile).constData(),
                                               QByteArray::number(profileIndex).constData(), lightSeconds,
                                               keyboardMinutes), "save the sleep times");
    }
};

} // namespace

// The class is local to this source file, so this is how other code gets one; the caller owns the
// returned store.
std::unique_ptr<DDeviceLinkProfileStore> DDeviceLinkProfileStore::createSdkStore()
{
    return std::make_unique<SdkLinkProfileStore>();
}
