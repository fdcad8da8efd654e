/*
 * Turns the SDK's raw device lists into page records, and names reported by a keyboard into folder
 * paths. enumerate() asks for the connected paths and the supported models, matches each device to
 * a model by its HID name and sorts the records by connection. Separately, deviceFolders() escapes
 * the model and serial, joins them to the configuration folder and checks the result. Nothing is
 * kept between calls, and no folder is created here.
 */
#include "deviceDiscovery/deviceRecords.h"

#include "util/pathLimits.h"

#include "drovikSdkHid.h"

#include <QDir>
#include <QFile>

#include <cstring>

namespace deviceRecords {

namespace {

// The longest name of a store the page keeps in a device folder.
constexpr int kLongestStoreName = sizeof("/MagneticAxisTriggerData.xml") - 1;
// Applies to the escaped name, where a character is one byte: a letter of three UTF-8 bytes takes
// nine, so 22 such letters fit (198) and 23 do not.
constexpr int kMaxFolderNameBytes = 200;

// Takes the array by reference so that N is its real size; a field filled to its last byte, with
// no terminating zero, is read no further.
template <size_t N> QByteArray bytes(const char (&field)[N])
{
    return QByteArray(field, int(qstrnlen(field, N)));
}

// '%' must stay out of this set because it starts an escape: a name with a literal "%2F" would
// otherwise get the same folder as one with "/".
bool isSafeByte(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '_'
           || c == '-';
}

} // namespace

QString pathOf(const hidStructInfoAll &info)
{
    return QString::fromLatin1(bytes(info.hidPath));
}

QString modelOf(const hidStructInfoAll &info)
{
    return hidStructInfoAll::text(info.hidName);
}

static void fillFromSupport(hidStructInfoAll &record, const supportInfoRecord &support)
{
    hidStructInfoAll::setText(record.deviceKind, bytes(support.deviceKind));
    hidStructInfoAll::setText(record.productName, bytes(support.productName));
    hidStructInfoAll::setText(record.likeName, bytes(support.likeName));
    record.supportNumber0 = support.numbers[0];
    record.viewWidth = support.numbers[1];
    record.viewHeight = support.numbers[2];
    record.supportNumber3 = support.numbers[3];
    record.keyCount = support.keyCount;
}

hidStructInfoAll fromSdk(const hidInfoRecord &hid, const firmwareInfoRecord &firmware,
                         const supportInfoRecord &support)
{
    hidStructInfoAll record;
    fillFromSupport(record, support);
    hidStructInfoAll::setText(record.hidPath, bytes(hid.hidPath));
    hidStructInfoAll::setText(record.hidName, bytes(hid.hidName));
    hidStructInfoAll::setText(record.hidFirmwareVer, bytes(firmware.version));
    hidStructInfoAll::setText(record.firmwareIdent1, bytes(firmware.ident1));
    hidStructInfoAll::setText(record.firmwareIdent2, bytes(firmware.ident2));
    hidStructInfoAll::setText(record.firmwareIdent3, bytes(firmware.ident4));
    // Any value but 1 counts as USB, and online follows from that: 1 gives connectType 1 and
    // isOnline 0, while 0 or 7 gives 0 and 1.
    record.connectType = hid.connectType == 1 ? 1 : 0;
    record.isOnline = record.connectType == 0 ? 1 : 0;
    record.gamePadMode = hid.gamePadMode >= 0 && hid.gamePadMode <= 2 ? hid.gamePadMode : -1;
    return record;
}

hidStructInfoAll notConnected(const supportInfoRecord &support)
{
    hidStructInfoAll record;
    fillFromSupport(record, support);
    hidStructInfoAll::setText(record.hidName, bytes(support.hidName));
    record.isOnline = 0;
    record.connectType = 0;
    return record;
}

Enumeration enumerate()
{
    Enumeration result;
    QList<QByteArray> paths;
    CDrovikHid_GetHidInfoList(paths);
    QMap<QByteArray, supportInfoRecord> models;
    CDrovikHid_GetHidInfoStuMapList(models);
    // Starts with every supported model and loses those that get a record below. A device that
    // cannot be read removes nothing, so its model is listed as not connected unless another one
    // is recorded.
    QMap<QByteArray, supportInfoRecord> notSeen = models;

    for (const QByteArray &path : qAsConst(paths)) {
        hidInfoRecord hid;
        firmwareInfoRecord firmware;
        std::memset(&hid, 0, sizeof hid);
        std::memset(&firmware, 0, sizeof firmware);
        if (!CDrovikHid_GetHidAndFirmwareInfoStu(path.constData(), &hid, &firmware))
            continue;
        const QByteArray model = bytes(hid.hidName);
        const auto support = models.constFind(model);
        if (support == models.constEnd())
            continue; // not a supported model
        const hidStructInfoAll record = fromSdk(hid, firmware, support.value());
        const QString key = pathOf(record);
        // Skipping before the append keeps the lists and the map in step: each record in usb or
        // dongle has its own entry in connected.
        if (key.isEmpty() || result.connected.contains(key))
            continue;
        (record.connectType == 0 ? result.usb : result.dongle).append(record);
        result.connected.insert(key, record);
        notSeen.remove(model);
    }
    for (auto it = notSeen.constBegin(); it != notSeen.constEnd(); ++it)
        result.notConnected.append(notConnected(it.value()));
    return result;
}

QString gamePadText(int mode)
{
    switch (mode) {
    case 0: return QString::fromLatin1(QT_TRANSLATE_NOOP("DDevicePage", "GamePad Disable"));
    case 1: return QString::fromLatin1(QT_TRANSLATE_NOOP("DDevicePage", "GamePad Xbox360"));
    case 2: return QString::fromLatin1(QT_TRANSLATE_NOOP("DDevicePage", "GamePad Classical"));
    default: return QString();
    }
}

QString gamePadFolder(int mode)
{
    switch (mode) {
    case 0: return QStringLiteral("GamePadDisable");
    case 1: return QStringLiteral("GamePadXbox360");
    case 2: return QStringLiteral("GamePadClassical");
    default: return QString();
    }
}

// For example, "K 1/é" becomes "K%201%2F%C3%A9", and ".." becomes "%2E.", as only the first dot is
// escaped.
QString safeFolderName(const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    QString folder;
    for (int i = 0; i < utf8.size(); ++i) {
        // Where char is signed, bytes from 0x80 up are negative here; without the uchar cast
        // below, 0xC3 would be written as FFFFFFC3 instead of C3.
        const char c = utf8.at(i);
        // A leading dot would make "." and ".." or a hidden folder.
        if (isSafeByte(c) && !(i == 0 && c == '.'))
            folder += QLatin1Char(c);
        else
            folder += QStringLiteral("%%1").arg(uint(uchar(c)), 2, 16, QLatin1Char('0')).toUpper();
    }
    return folder;
}

// Compares cleaned text, so the folders need not exist. The added '/' keeps "/cfg2/x" from passing
// as inside "/cfg", and the base itself does not count as inside.
static bool inside(const QString &base, const QString &path)
{
    const QString cleanBase = QDir::cleanPath(base);
    const QString cleanPath = QDir::cleanPath(path);
    return cleanPath.startsWith(cleanBase + QLatin1Char('/')) && cleanPath.size() > cleanBase.size() + 1;
}

DeviceFolders deviceFolders(const QString &userConfigDir, const QString &model, const QString &serial,
                            int gamePadMode)
{
    DeviceFolders folders;
    const QString modelFolder = safeFolderName(model);
    const QString serialFolder = safeFolderName(serial);
    if (modelFolder.isEmpty() || serialFolder.isEmpty()) {
        folders.error = QStringLiteral("the keyboard reports no model name or serial number");
        return folders;
    }
    if (modelFolder.size() > kMaxFolderNameBytes || serialFolder.size() > kMaxFolderNameBytes) {
        folders.error = QStringLiteral("the keyboard's model name or serial number is too long for a folder name");
        return folders;
    }
    // With "/cfg/", model "K 1", serial "A7" and mode 1, data becomes
    // "/cfg/K%201/A7/GamePadXbox360"; without a game-pad folder it equals modelSerial.
    const QString base = QDir::cleanPath(userConfigDir);
    QString modelSerial = base + QLatin1Char('/') + modelFolder + QLatin1Char('/') + serialFolder;
    QString data = modelSerial;
    const QString gamePad = gamePadFolder(gamePadMode);
    if (!gamePad.isEmpty())
        data += QLatin1Char('/') + gamePad;
    if (!inside(base, modelSerial) || !inside(base, data)) {
        folders.error = QStringLiteral("the device folder would lie outside the user configuration folder");
        return folders;
    }
    // Measured in encoded bytes, since the base may hold characters of several bytes. Checking
    // data is enough: modelSerial is never longer.
    if (QFile::encodeName(data).size() + kLongestStoreName > pathLimits::kMaxPathBytes) {
        folders.error = QStringLiteral("the device folder's path is too long for the profile stores");
        return folders;
    }
    folders.modelSerialDir = modelSerial;
    folders.dataDir = data;
    return folders;
}

} // namespace deviceRecords
