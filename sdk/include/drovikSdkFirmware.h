#pragma once
// Firmware flashing through a keyboard's boot loader.
//
// A keyboard asked to enter its boot mode (command 0x0A) leaves the bus and
// comes back as a boot-loader device under other vendor/product ids: those
// the supported-device table gives the model for its boot loader, or those
// of the keyboard chips' own boot loaders. Only devices with exactly such
// ids are listed and opened here; a path or name is never taken for proof.
//
// The image is written in blocks, each answered by the boot loader; a block
// that is not answered in time is sent again a few times, so a flash always
// ends, also when the device stops answering or goes away.

#include "drovikSdkTypes.h"
#include "tavrinClock.h"

#include <QByteArray>
#include <QList>

#include <functional>

// One boot-loader device that is present (528 bytes).
struct bootLoaderInfoRecord
{
    char hidPath[384];      //   0  path to open with CDrovikHid_OpenBootLoaderPath
    char hidName[128];      // 384  model of the table whose boot loader this is; empty for a chip's own ids
    int32_t vendorId;       // 512
    int32_t productId;      // 516
    char reserved[8];       // 520
};
static_assert(sizeof(bootLoaderInfoRecord) == 528, "bootLoaderInfoRecord layout");

// Results of a flash; 0 is success.
enum DrovikFirmwareResult : int {
    DROVIK_FW_OK = 0,
    DROVIK_FW_BAD_ARGUMENT = -1,   // no such handle, or an offset or size the boot loader does not take
    DROVIK_FW_IMAGE_UNREADABLE = -2,
    DROVIK_FW_IMAGE_SIZE = -3,     // the image file is not exactly the given size
    DROVIK_FW_DEVICE_GONE = -4,    // a report could not be written or read: the device went away
    DROVIK_FW_NO_ANSWER = -5,      // the boot loader stopped answering
    DROVIK_FW_REFUSED = -6,        // the boot loader refused the image (size, model or digest)
};

// Progress of a flash: bytes acknowledged by the boot loader out of the
// image's size. Called on the flashing thread.
using DrovikFirmwareProgress = std::function<void(int total, int done)>;

// True for the vendor/product ids of the keyboard chips' own boot loaders.
bool CDrovikHid_IsChipBootLoaderId(quint16 vendorId, quint16 productId);

// The identity text of a binary image of imageSize bytes (0x40000 or
// 0x80000): at most 50 bytes at the size's identity offset, ended by the
// first zero byte. Bytes beyond the end of a shorter image read as zero; an
// unknown size gives an empty text. Fields are separated by commas: 0, 1 and
// 3 identify the firmware, 4 is the model key, 5 the version.
QByteArray CDrovikHid_FirmwareIdentityText(const QByteArray &image, int imageSize);

// True when the device at `path` (a keyboard or a boot loader) belongs to a
// backend whose boot loaders take the flashing exchange of this SDK (see
// drovik::HidBackend::flashesFirmware). Only such a keyboard may be asked
// to enter its boot mode: any other would stay in a boot loader this SDK
// cannot write.
bool CDrovikHid_CanFlashFirmware(const char *path);

// The boot-loader devices present now.
void CDrovikHid_GetBootLoaderList(QList<bootLoaderInfoRecord> &list);

// Opens a boot-loader device listed by CDrovikHid_GetBootLoaderList whose
// boot loader takes this SDK's flashing exchange; returns a handle for the
// report functions of drovikSdkHid.h, 0 when the path is not such a device
// or cannot be opened.
int CDrovikHid_OpenBootLoaderPath(const char *path);

// Writes the image file to the boot loader open on `handle` and blocks until
// the boot loader has taken it, refused it or stopped answering. The file
// must be exactly imageSize bytes; offset is where it goes in the device's
// memory (0: the application area); usbOrDongle is 0 for a keyboard on USB,
// 1 for one behind its receiver. Returns a DrovikFirmwareResult. On
// success the keyboard restarts with the new firmware.
int CDrovikHid_FirmwareUpgrade(int handle, const char *imagePath, int imageSize, int offset, int usbOrDongle,
                               const DrovikFirmwareProgress &progress);

// The same with the image in memory. answerTimeoutMs bounds each wait for
// the boot loader's answer to one report, on `clock` (null: the system
// clock; a simulated keyboard's boot loader on a test's fake clock is
// waited for on that clock).
int CDrovikHid_FirmwareUpgradeImage(int handle, const QByteArray &image, int offset, int usbOrDongle,
                                    const DrovikFirmwareProgress &progress, int answerTimeoutMs = 1000,
                                    tavrin::Clock *clock = nullptr);
