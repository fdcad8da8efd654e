#pragma once
// Whether a newer firmware image exists for a keyboard: where its model's
// images come from, what an image must say about itself, and the check of
// one device (run on the firmware check's worker thread).
//
// Image families, by model key:
//   chip vendor   the models with the trait ChipVendorFirmware in the model
//                 table: update files of the chip vendor's library, which
//                 exists for Windows only; never offered by this build
//   compiled-in   the models with the trait CompiledInFirmware:
//                 ":/images/UpdateFirmwareFile/<model>[_Dongle].bin",
//                 0x80000 bytes
//   Hall-effect   the models with the trait HallEffectFirmware: the server's
//                 "/FirmwareKB/<model>.bin", exactly 0x40000 bytes; when
//                 the server also has "/FirmwareKB/<model>.bin.sha256" (64
//                 hexadecimal digits), the image must match it
// An image is offered when its identity text names the device's firmware
// identity and model and a version newer, as numbers, than the installed
// one, and only to a keyboard whose boot loader this build can write (the
// SDK tells by the keyboard's device backend: the simulated keyboard's
// boot loader takes the SDK's flashing exchange, a real one's does not).
//
// Uses Qt Core only.

#include "deviceBase/hidStructInfoAll.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

class ftpCurlClient;

namespace firmwareImage {

enum class Family { None, ChipVendor, CompiledIn, HallEffect };

Family familyOf(const QByteArray &modelKey);
// Whether this build can write the device's firmware: a model of a binary
// image family on a device whose boot loader takes the SDK's flashing
// exchange. Only such a keyboard may be sent into its boot loader.
bool writableByThisBuild(const hidStructInfoAll &device);
// What the user is told about connected keyboards whose firmware this
// build cannot write.
QString unavailableText(const QStringList &models);
// A model key that may name a file: letters, digits, "_" and "-".
bool isSafeModelKey(const QByteArray &modelKey);
// The image's size for a family (0 for the chip vendor's and unknown ones).
int imageSize(Family family);
QString imageFileName(Family family, const QByteArray &modelKey, int usbOrDongle);

struct Verdict
{
    bool newer = false;
    QString version; // the image's version when newer
    QString reason;  // why not, for the log
};

// Judges an image's bytes for a device: exact size, identity fields 0, 1
// (compiled-in images only) and 3 against the device's firmware identity,
// field 4 against the model key (letter case ignored), field 5 a version
// newer than the installed one.
Verdict judge(const QByteArray &image, Family family, const hidStructInfoAll &device);

// An image the check chose for a device: what a flash of it must write.
struct Offer
{
    hidStructInfoAll device;
    QString newVersion;
    QString imagePath;   // a file in the download folder, or a resource
    bool downloaded = false; // imagePath is a server image in the download folder
    QByteArray sha256;   // of the image as judged
};

// One device's check. Server images are fetched at most once per check
// (`fetched` remembers them by file name: true when the file arrived and
// checked). Returns true and fills `offer` when a newer image exists;
// `reason` says why not otherwise, and `serverUnreached` (when given) is set
// when the device needed the update server and the server gave no answer
// (no connection, a failed transfer; a file the server does not have is an
// answer).
bool checkDevice(ftpCurlClient *client, const hidStructInfoAll &device, const QString &downloadFolder,
                 QMap<QString, bool> &fetched, Offer *offer, QString *reason, bool *serverUnreached = nullptr);

} // namespace firmwareImage
