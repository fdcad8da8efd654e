/*
 * Condenses a full device record into a smaller one passed by value: fromDevice takes the HID path
 * and model name from the device and fills the other texts with constants, and model() turns the
 * name back into a QString.
 */
#pragma once
// The device record that the keyboard frame hands to its picture and key
// layers. The receivers read only the model name.

#include "deviceBase/hidStructInfoAll.h"

struct hidDeviceDescription
{
    int markA = 0x1234;
    int markB = 0x5678;
    char hidPath[256] = {};
    char hidManufacturer[64] = {};
    char hidProduct[64] = {};
    char modelName[128] = {};
    char hidFirmwareNUC[128] = {};
    int reserved0 = 0;
    int reserved1 = 0;

    static hidDeviceDescription fromDevice(const hidStructInfoAll &device)
    {
        hidDeviceDescription d;
        // qstrnlen stops at the field's width, so a source without a terminator is not read past
        // its end. Source and target are equally wide.
        hidStructInfoAll::setText(d.hidPath, QByteArray(device.hidPath, int(qstrnlen(device.hidPath, sizeof device.hidPath))));
        hidStructInfoAll::setText(d.hidManufacturer, QByteArrayLiteral("hidStu_hidManufacturer"));
        hidStructInfoAll::setText(d.hidProduct, QByteArrayLiteral("hidStu_hidProduct"));
        hidStructInfoAll::setText(d.modelName, QByteArray(device.hidName, int(qstrnlen(device.hidName, sizeof device.hidName))));
        hidStructInfoAll::setText(d.hidFirmwareNUC, QByteArrayLiteral("hidStu_hidFirmwareNUC"));
        return d;
    }

    QString model() const { return hidStructInfoAll::text(modelName); }
};
