#pragma once
// Device access of the keyboard SDK: set-up, the supported-device table,
// enumeration, and HID input and output reports.
//
// Reports are 64-byte buffers whose byte 0 is the report id. They reach the
// device unchanged: CDrovikHid_HidWriteBuff hands the whole buffer to the
// backend, and hidapi's hid_write() sends byte 0 as the report id followed by
// the remaining bytes as the report data. Input reports of a device that uses
// numbered reports come back from hid_read() with the report id in byte 0, so
// the reply code is byte 1 on both sides.
//
// Texts are NUL-terminated 8-bit strings (paths Latin-1). Every call is
// synchronous and never blocks on a device unless the handle is in blocking
// mode (CDrovikHid_SetNonblocking with 0).

#include "drovikSdkTypes.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// ---- Records -------------------------------------------------------------

// One connected device (656 bytes).
struct hidInfoRecord
{
    int32_t vendorId;       //   0
    int32_t productId;      //   4
    char hidPath[384];      //   8  HID path
    char hidName[256];      // 392  model name (key of the supported-device table)
    int32_t gamePadMode;    // 648  -1 none, 0 game pad off, 1 Xbox 360, 2 classical
    int32_t connectType;    // 652  0 USB, 1 2.4 GHz through a receiver
};

// Firmware identification of one connected device (832 bytes).
struct firmwareInfoRecord
{
    char ident1[64];        //   0  firmware family (the model key)
    char ident2[64];        //  64  manufacturer
    char ident3[64];        // 128  product
    char ident4[64];        // 192  board identity, or the USB serial number text when the device names none
    char buildName[128];    // 256  firmware build name
    char version[64];       // 384  firmware version
    char buildDate[64];     // 448  firmware build date
    char reserved[320];     // 512
};

// One supported model (532 bytes).
struct supportInfoRecord
{
    char deviceKind[128];   //   0  "keyboard" for keyboards
    int32_t numbers[4];     // 128  [0] side light (0/1), [1] picture width, [2] picture height, [3] magnetic (0/1)
    char hidName[128];      // 144  model name
    int32_t keyCount;       // 272
    char productName[128];  // 276
    char likeName[128];     // 404  shown name
};

// One vendor/product id pair of a supported model (256 bytes). The ids are
// written as four upper-case hexadecimal digits, as in a device path.
struct supportIdInfoRecord
{
    char hidName[128];      //   0  model name
    char vendorId[16];      // 128
    char productId[16];     // 144
    int32_t connectType;    // 160  0 USB, 1 2.4 GHz receiver, 2 boot loader
    int32_t gamePadMode;    // 164  -1 none, 0-2 game-pad mode of this id
    char reserved[88];      // 168
};

static_assert(sizeof(hidInfoRecord) == 656, "hidInfoRecord layout");
static_assert(sizeof(firmwareInfoRecord) == 832, "firmwareInfoRecord layout");
static_assert(sizeof(supportInfoRecord) == 532, "supportInfoRecord layout");
static_assert(sizeof(supportIdInfoRecord) == 256, "supportIdInfoRecord layout");

// ---- Set-up --------------------------------------------------------------

// Version text of the SDK into a buffer of 1024 bytes.
void CDrovikSDK_VersionStr(char *buffer);
// Each returns 0 on success.
int CDrovikXML_Init();
int CDrovikHid_Init();
int CDrovikLight_Init();

// ---- Supported devices and enumeration -------------------------------------

// Every vendor/product id pair of the supported-device table.
void CDrovikHid_GetSupportInfoList(QList<supportIdInfoRecord> &list);
// Every supported model, keyed by model name.
void CDrovikHid_GetHidInfoStuMapList(QMap<QByteArray, supportInfoRecord> &map);

// What an entry of the user's supported-device table says of its model
// beyond the support record: the model table's columns (the built-in
// models have theirs in the program).
struct supportUserModelRecord
{
    QByteArray model;
    QMap<QByteArray, bool> traits; // the traits the entry sets, by name
    int enterNotch[2] = {0, 0};    // Enter key's notch as loaded; 0 x 0: not given
    int enterNotchAtZoom[2] = {0, 0};
    int tilePicture[2] = {0, 0};   // picture box on a device tile; 0 x 0: not given
};
// Every model of the user's file, keyed by model name.
void CDrovikHid_GetUserModelList(QMap<QByteArray, supportUserModelRecord> &map);
// The trait names a user entry may set.
QList<QByteArray> CDrovikHid_UserModelTraitNames();
// The user's supported-device table (whether it exists or not); its
// models' layouts and pictures lie beside it.
QString CDrovikHid_UserDeviceTablePath();
// Changes whenever the supported-device table is loaded again.
int CDrovikHid_SupportTableGeneration();
// Paths of the connected supported devices, real ones first.
void CDrovikHid_GetHidInfoList(QList<QByteArray> &paths);
// Fills both records for a connected supported device; false when the path
// is not such a device (nothing is written then).
bool CDrovikHid_GetHidAndFirmwareInfoStu(const char *path, hidInfoRecord *hidInfo,
                                         firmwareInfoRecord *firmwareInfo);

// ---- Reports ---------------------------------------------------------------

// Why the last CDrovikHid_OpenPath of the calling thread failed.
enum DrovikHidOpenError : int32_t {
    DROVIK_HID_OPEN_OK = 0,
    DROVIK_HID_OPEN_NOT_SUPPORTED = 1,     // not a connected supported keyboard
    DROVIK_HID_OPEN_PERMISSION_DENIED = 2, // the device node is not readable and writable
    DROVIK_HID_OPEN_FAILED = 3,            // any other failure
};

// Opens a connected supported device; returns a handle, 0 on failure.
int CDrovikHid_OpenPath(const char *path);
// The reason and a readable message (into a buffer of `size` bytes) of the
// calling thread's last failed open.
int CDrovikHid_GetLastOpenError(char *message, int size);
// nonblock 1: reads return at once; 0: reads wait for a report.
int CDrovikHid_SetNonblocking(int handle, int nonblock);
// Reads one input report into a 64-byte buffer; returns its length, 0 when
// none is pending (non-blocking) and -1 on error or when the device is gone.
int CDrovikHid_HidReadBuff(int handle, unsigned char *buffer);
// Writes one 64-byte output report; returns the bytes written or -1. The path
// names the device for the log.
int CDrovikHid_HidWriteBuff(int handle, const unsigned char *report, const char *path);
void CDrovikHid_Close(int handle);

// Waits at most timeoutMs for an input report: 1 one is pending, 0 time-out
// or woken by CDrovikHid_HidWakeUp, -1 error or device gone. Lets a transport
// idle without polling.
int CDrovikHid_HidWaitForInput(int handle, int timeoutMs);
// Ends a CDrovikHid_HidWaitForInput on the handle (or the next one) early.
// Callable from any thread.
void CDrovikHid_HidWakeUp(int handle);
