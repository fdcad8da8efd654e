// Set-up of the SDK and its version text.

#include "drovikSdkHid.h"

#include "hid/DrovikDeviceTable.h"

#include <hidapi/hidapi.h>

#include <QDebug>

#include <cstring>

namespace {
constexpr const char kSdkVersion[] = "drovikSdk 2.6.1 (Linux, hidapi)";
}

void CDrovikSDK_VersionStr(char *buffer)
{
    if (!buffer)
        return;
    std::strncpy(buffer, kSdkVersion, 1023);
    buffer[1023] = '\0';
}

int CDrovikXML_Init()
{
    // The XML store loads each file on first use and keeps it cached per
    // path; there is nothing to prepare up front.
    return 0;
}

int CDrovikHid_Init()
{
    if (hid_init() != 0) {
        qDebug() << "HID set-up failed: hidapi could not be initialised";
        return -1;
    }
    drovik::DeviceTable &table = drovik::deviceTable();
    table.load(drovik::DeviceTable::builtinPath(), drovik::DeviceTable::userPath());
    if (table.isEmpty()) {
        qDebug() << "HID set-up failed: the supported-device table is empty";
        return -1;
    }
    return 0;
}

int CDrovikLight_Init()
{
    // The lighting effects are computed per call; nothing to prepare.
    return 0;
}
