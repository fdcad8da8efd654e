#pragma once
// What the device page makes of the SDK's device lists: one
// hidStructInfoAll per connected supported keyboard and per supported model
// that is not connected, in the device list's order, and the data folder of
// an open keyboard, whose model name and serial number come from the
// keyboard and are made safe before they become part of a path.

#include "deviceBase/hidStructInfoAll.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The SDK's device records (drovikSdkHid.h): only fromSdk and notConnected
// take them, so a page that shows the device list does not include the SDK.
struct hidInfoRecord;
struct firmwareInfoRecord;
struct supportInfoRecord;

namespace deviceRecords {

// The HID path of a record as the page's maps key it.
QString pathOf(const hidStructInfoAll &info);
QString modelOf(const hidStructInfoAll &info);

// One connected device's record from the SDK's three records; online when
// it is a USB device.
hidStructInfoAll fromSdk(const hidInfoRecord &hid, const firmwareInfoRecord &firmware,
                         const supportInfoRecord &support);
// A supported model that is not connected.
hidStructInfoAll notConnected(const supportInfoRecord &support);

struct Enumeration
{
    QList<hidStructInfoAll> usb;          // in the SDK's order
    QList<hidStructInfoAll> dongle;       // 2.4 GHz receivers, in the SDK's order
    QList<hidStructInfoAll> notConnected; // models without a device, by model name
    QMap<QString, hidStructInfoAll> connected; // path -> record

    // The device list's order: USB, 2.4 GHz, not connected.
    QList<hidStructInfoAll> displayList() const { return usb + dongle + notConnected; }
};

// Asks the SDK which supported keyboards are connected.
Enumeration enumerate();

// Game-pad mode texts and folder names (mode -1: none).
QString gamePadText(int mode);
QString gamePadFolder(int mode);

// A name from a device as one folder name: letters, digits, '.', '_' and
// '-' stay, every other byte of its UTF-8 form becomes %XX, and so does a
// leading dot. Distinct names give distinct folders.
QString safeFolderName(const QString &name);

struct DeviceFolders
{
    QString modelSerialDir; // user configuration folder / model / serial
    QString dataDir;        // the same, plus the game-pad level when there is one
    QString error;          // why there are none; empty when both are set
};
// The open keyboard's folders under the user configuration folder. Refused
// (with a reason) when a name is empty or too long, when a folder would not
// lie inside the user configuration folder, or when the longest store path
// would not fit the SDK's path buffers.
DeviceFolders deviceFolders(const QString &userConfigDir, const QString &model, const QString &serial,
                            int gamePadMode);

} // namespace deviceRecords
