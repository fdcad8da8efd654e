#pragma once
// Firmware images for tests: filled with a pattern, with an identity text
// at the offset the image's size gives it; and the version a keyboard
// reports.

#include "drovikSdkHid.h"

#include <QByteArray>

namespace TavrinTest {

// An image of `size` bytes (0x40000 or 0x80000) whose identity text is
// `identity` ("KBM002HERGB,T,0,SIMBOARD1,KBM002HERGB,V1.01").
inline QByteArray firmwareImage(const QByteArray &identity, int size = 0x40000)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 7 + 3) & 0xff);
    const int at = size == 0x80000 ? 0x10840 : 0x1FE1C;
    for (int i = 0; i < 50; ++i)
        image[at + i] = i < identity.size() ? identity.at(i) : '\0';
    return image;
}

// The identity text of an image for a simulated keyboard of `model` (board
// "SIMBOARD1") with firmware `version`.
inline QByteArray simIdentity(const QByteArray &model, const QByteArray &version)
{
    return model + ",T,0,SIMBOARD1," + model + "," + version;
}

// The firmware version the SDK reports for a connected keyboard; empty when
// it is not connected.
inline QByteArray firmwareVersionOf(const QByteArray &path)
{
    hidInfoRecord hid;
    firmwareInfoRecord firmware;
    if (!CDrovikHid_GetHidAndFirmwareInfoStu(path.constData(), &hid, &firmware))
        return QByteArray();
    return QByteArray(firmware.version);
}

} // namespace TavrinTest
