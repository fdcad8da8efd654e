// The SDK's HID functions: enumeration through the device backends, filtered
// by the supported-device table, and a table of open handles.

#include "drovikSdkFirmware.h"
#include "drovikSdkHid.h"
#include "drovikSdkHidBackend.h"

#include "hid/DrovikDeviceTable.h"
#include "hid/HidapiBackend.h"
#include "sim/SimBackend.h"

#include <QDebug>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>

namespace drovik {

namespace {

// Callers of CDrovikHid_HidReadBuff and CDrovikHid_HidWriteBuff pass a bare pointer with no
// length, so their buffers must hold at least this many bytes.
constexpr int kReportSize = 64;

// The mutex guards the list only. It is not held while a backend enumerates or opens a device.
struct Backends
{
    std::mutex mutex;
    QList<std::shared_ptr<HidBackend>> list; // asked in order
};

Backends &backends()
{
    // Built on first use, which C++ makes thread-safe, and never deleted, so it stays usable while
    // other static objects are destroyed at exit.
    static Backends *instance = [] {
        auto *b = new Backends;
        b->list.append(std::make_shared<HidapiBackend>());
        b->list.append(std::make_shared<sim::SimBackend>());
        return b;
    }();
    return *instance;
}

// Hands out a copy, so callers can run slow enumerations without the lock. The shared pointers in
// the copy keep a backend alive even if it is unregistered during the loop.
QList<std::shared_ptr<HidBackend>> backendList()
{
    Backends &b = backends();
    std::lock_guard<std::mutex> lock(b.mutex);
    return b.list;
}

// The first backend that claims the path wins. Because registerHidBackend puts new backends in
// front, a registered one can take over paths that a built-in one would also claim.
std::shared_ptr<HidBackend> backendFor(const QByteArray &path)
{
    for (const auto &backend : backendList()) {
        if (backend->ownsPath(path))
            return backend;
    }
    return nullptr;
}

// One present interface joined with the table's model and the id row it matched, so callers need
// no second lookup.
struct SupportedEntry
{
    HidDeviceEntry entry;
    SupportedModel model;
    DeviceIdEntry id;
};

// The interface is a supported keyboard's configuration interface (not its
// boot loader, which the firmware update opens on its own).
bool matchSupported(const HidDeviceEntry &entry, SupportedEntry *out)
{
    SupportedModel model;
    DeviceIdEntry id;
    if (!deviceTable().findById(entry.vendorId, entry.productId, &model, &id))
        return false;
    if (id.connection == DeviceConnection::BootLoader || !model.acceptsUsagePage(entry.usagePage))
        return false;
    // out may be null for a plain yes or no, and it is written only on a match.
    if (out)
        *out = SupportedEntry{entry, model, id};
    return true;
}

// Asks the backends afresh on each call, so the result follows plugging and unplugging. Entries of
// real backends come first, whatever the backend order.
QList<SupportedEntry> supportedEntries()
{
    QList<SupportedEntry> real;
    QList<SupportedEntry> other;
    for (const auto &backend : backendList()) {
        for (const HidDeviceEntry &entry : backend->enumerate()) {
            SupportedEntry supported;
            if (matchSupported(entry, &supported))
                (backend->isReal() ? real : other).append(supported);
        }
    }
    // The real list must be complete before this step, since one real keyboard hides the entries
    // marked onlyWithoutRealDevices. With one real keyboard and two simulated ones, one of them
    // marked, the result has two entries; without the real one, both simulated entries are listed.
    // Real devices that the table does not support hide nothing.
    QList<SupportedEntry> all = real;
    for (const SupportedEntry &entry : qAsConst(other)) {
        if (!entry.entry.onlyWithoutRealDevices || real.isEmpty())
            all.append(entry);
    }
    return all;
}

// A boot-loader interface: ids exactly those of a model's boot loader in the
// table, or of a keyboard chip's own boot loader (model left empty).
bool matchBootLoader(const HidDeviceEntry &entry, QByteArray *model)
{
    SupportedModel found;
    DeviceIdEntry id;
    // The table decides first: an id it lists for a normal connection is refused here, even if it
    // were also among the chip ids.
    if (deviceTable().findById(entry.vendorId, entry.productId, &found, &id)) {
        if (id.connection != DeviceConnection::BootLoader)
            return false;
        *model = found.model;
        return true;
    }
    if (!CDrovikHid_IsChipBootLoaderId(entry.vendorId, entry.productId))
        return false;
    model->clear();
    return true;
}

// Searches the filtered list, so a simulated keyboard hidden by a real one cannot be opened by its
// path either. Asking for the owning backend first saves the enumeration when nobody claims the
// path.
bool findSupported(const QByteArray &path, SupportedEntry *out)
{
    const std::shared_ptr<HidBackend> backend = backendFor(path);
    if (!backend)
        return false;
    for (const SupportedEntry &entry : supportedEntries()) {
        if (entry.entry.path == path) {
            *out = entry;
            return true;
        }
    }
    return false;
}

// Cuts the text to fit and ends it with a zero byte: 10 bytes into a field of 8 leave 7 bytes and
// the zero. size must be at least 1, or size - 1 wraps round. Bytes after the terminator are left
// alone, so record builders clear the record first.
void copyText(char *field, size_t size, const QByteArray &text)
{
    const size_t n = std::min(size - 1, size_t(text.size()));
    std::memcpy(field, text.constData(), n);
    field[n] = '\0';
}

// Takes the size from the array's type, so a record field cannot be given a wrong length.
template <size_t N> void copyText(char (&field)[N], const QByteArray &text)
{
    copyText(field, N, text);
}

// ---- open handles ----

struct OpenHandle
{
    std::unique_ptr<HidDevice> device;
    QByteArray path;
    std::atomic<bool> nonblocking{false};
    std::atomic<bool> writeFailureLogged{false};
};

// Guards the handle table and g_nextHandle, but not the device calls, so a blocked read does not
// hold up other handles.
std::mutex g_handlesMutex;
std::map<int, std::shared_ptr<OpenHandle>> &handles()
{
    static std::map<int, std::shared_ptr<OpenHandle>> table;
    return table;
}
// Starts at 1 because the open functions return 0 for failure. It counts up instead of reusing
// closed numbers, so a stale handle does not reach a device opened later.
int g_nextHandle = 1;

// Returns a shared pointer taken under the lock. The caller can then use the device unlocked, and
// a CDrovikHid_Close on another thread cannot destroy it in the middle of a call.
std::shared_ptr<OpenHandle> handleFor(int handle)
{
    std::lock_guard<std::mutex> lock(g_handlesMutex);
    const auto it = handles().find(handle);
    return it == handles().end() ? nullptr : it->second;
}

struct LastOpenError
{
    int code = DROVIK_HID_OPEN_OK;
    QByteArray message;
};
// Kept per thread, so parallel opens do not overwrite each other's result. It has to be read on
// the thread that tried to open.
thread_local LastOpenError t_lastOpenError;

// Takes over the device. The entry is filled in before it enters the table, so other threads never
// find it half built.
int addHandle(std::unique_ptr<HidDevice> device, const QByteArray &path)
{
    auto open = std::make_shared<OpenHandle>();
    open->device = std::move(device);
    open->path = path;
    std::lock_guard<std::mutex> lock(g_handlesMutex);
    const int handle = g_nextHandle++;
    handles().emplace(handle, open);
    return handle;
}

// Records and logs the failure, then returns the invalid handle 0 so that callers can return its
// result directly.
int failOpen(int code, const QString &message)
{
    t_lastOpenError.code = code;
    t_lastOpenError.message = message.toUtf8();
    qDebug().noquote() << "HID open failed:" << message;
    return 0;
}

} // namespace

// Going to the front means this backend is asked for a path before the ones already in the list.
void registerHidBackend(const std::shared_ptr<HidBackend> &backend)
{
    Backends &b = backends();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.list.prepend(backend);
}

// Compares addresses, so an unknown pointer changes nothing. Handles that were opened through the
// backend stay in the handle table.
void unregisterHidBackend(const HidBackend *backend)
{
    Backends &b = backends();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.list.erase(std::remove_if(b.list.begin(), b.list.end(),
                                [backend](const std::shared_ptr<HidBackend> &p) { return p.get() == backend; }),
                 b.list.end());
}

} // namespace drovik

using namespace drovik;

void CDrovikHid_GetSupportInfoList(QList<supportIdInfoRecord> &list)
{
    list.clear();
    for (const SupportedModel &model : deviceTable().models()) {
        // One record per id row, not per model: a model with three ids gives three records with
        // the same hidName.
        for (const DeviceIdEntry &id : model.ids) {
            supportIdInfoRecord record;
            std::memset(&record, 0, sizeof record);
            copyText(record.hidName, model.model);
            // Padded to four upper-case hex digits: 0x0416 becomes "416" and then "0416".
            copyText(record.vendorId, QByteArray::number(id.vendorId, 16).toUpper().rightJustified(4, '0'));
            copyText(record.productId, QByteArray::number(id.productId, 16).toUpper().rightJustified(4, '0'));
            record.connectType = int32_t(id.connection);
            record.gamePadMode = id.gamePadMode;
            list.append(record);
        }
    }
}

void CDrovikHid_GetHidInfoStuMapList(QMap<QByteArray, supportInfoRecord> &map)
{
    map.clear();
    for (const SupportedModel &model : deviceTable().models()) {
        // The map is keyed by model name, so if two table entries shared a name, the later one
        // would replace the earlier.
        supportInfoRecord record;
        std::memset(&record, 0, sizeof record);
        copyText(record.deviceKind, model.kind);
        // The slots are fixed by position: side light, picture width, picture height, magnetic,
        // with the two flags stored as 0 or 1.
        record.numbers[0] = model.sideLight ? 1 : 0;
        record.numbers[1] = model.pictureWidth;
        record.numbers[2] = model.pictureHeight;
        record.numbers[3] = model.magnetic ? 1 : 0;
        copyText(record.hidName, model.model);
        record.keyCount = model.keyCount;
        copyText(record.productName, model.productName);
        copyText(record.likeName, model.shownName);
        map.insert(model.model, record);
    }
}

void CDrovikHid_GetUserModelList(QMap<QByteArray, supportUserModelRecord> &map)
{
    map.clear();
    for (const SupportedModel &model : deviceTable().models()) {
        // Models from the built-in table are left out; they are still reported by the two
        // functions above.
        if (!model.fromUserFile)
            continue;
        supportUserModelRecord record;
        record.model = model.model;
        record.traits = model.traits;
        for (int i = 0; i < 2; ++i) {
            record.enterNotch[i] = model.enterNotch[i];
            record.enterNotchAtZoom[i] = model.enterNotchAtZoom[i];
            record.tilePicture[i] = model.tilePicture[i];
        }
        map.insert(model.model, record);
    }
}

QList<QByteArray> CDrovikHid_UserModelTraitNames()
{
    return modelTraitNames();
}

QString CDrovikHid_UserDeviceTablePath()
{
    return DeviceTable::userPath();
}

int CDrovikHid_SupportTableGeneration()
{
    return deviceTable().generation();
}

// Keeps the order of supportedEntries, so the first path belongs to a real keyboard whenever one
// is listed.
void CDrovikHid_GetHidInfoList(QList<QByteArray> &paths)
{
    paths.clear();
    for (const SupportedEntry &entry : supportedEntries())
        paths.append(entry.entry.path);
}

bool CDrovikHid_GetHidAndFirmwareInfoStu(const char *path, hidInfoRecord *hidInfo,
                                         firmwareInfoRecord *firmwareInfo)
{
    if (!path || !hidInfo || !firmwareInfo)
        return false;
    // Both records are written only after the device is found, so a false return leaves the
    // caller's data untouched.
    SupportedEntry found;
    if (!findSupported(QByteArray(path), &found))
        return false;
    std::memset(hidInfo, 0, sizeof *hidInfo);
    hidInfo->vendorId = found.entry.vendorId;
    hidInfo->productId = found.entry.productId;
    copyText(hidInfo->hidPath, found.entry.path);
    copyText(hidInfo->hidName, found.model.model);
    hidInfo->gamePadMode = found.id.gamePadMode;
    // Reduced to 1 for a receiver and 0 for anything else, unlike CDrovikHid_GetSupportInfoList,
    // which stores the table's connection value itself.
    hidInfo->connectType = found.id.connection == DeviceConnection::Receiver ? 1 : 0;

    std::memset(firmwareInfo, 0, sizeof *firmwareInfo);
    copyText(firmwareInfo->ident1, found.model.model);
    copyText(firmwareInfo->ident2, found.entry.manufacturer.toUtf8());
    copyText(firmwareInfo->ident3, found.entry.product.toUtf8());
    // The serial number stands in when the backend gives no firmware identity, as HidapiBackend
    // does, which does not set that field.
    copyText(firmwareInfo->ident4, found.entry.firmwareIdent.isEmpty() ? found.entry.serialNumber.toUtf8()
                                                                        : found.entry.firmwareIdent);
    copyText(firmwareInfo->buildName, found.entry.firmwareBuildName);
    copyText(firmwareInfo->version, found.entry.firmwareVersion);
    copyText(firmwareInfo->buildDate, found.entry.firmwareBuildDate);
    return true;
}

int CDrovikHid_OpenPath(const char *path)
{
    // Cleared first, so after a successful open the last error reads DROVIK_HID_OPEN_OK and not
    // the result of an earlier attempt.
    t_lastOpenError = LastOpenError();
    if (!path || !*path)
        return failOpen(DROVIK_HID_OPEN_NOT_SUPPORTED, QStringLiteral("no path given"));
    const QByteArray devicePath(path);
    SupportedEntry found;
    if (!findSupported(devicePath, &found))
        return failOpen(DROVIK_HID_OPEN_NOT_SUPPORTED,
                        QStringLiteral("%1 is not a connected supported keyboard")
                            .arg(QString::fromLatin1(devicePath)));
    const std::shared_ptr<HidBackend> backend = backendFor(devicePath);
    // Preset to Failed because the backend is looked up a second time and may have been
    // unregistered since findSupported. A null backend then ends in the default case below.
    HidOpenError error = HidOpenError::Failed;
    QString message;
    std::unique_ptr<HidDevice> device = backend ? backend->open(devicePath, &error, &message) : nullptr;
    if (!device) {
        const QString model = QString::fromLatin1(found.model.model);
        switch (error) {
        case HidOpenError::PermissionDenied:
            return failOpen(DROVIK_HID_OPEN_PERMISSION_DENIED,
                            QStringLiteral("%1 (%2): %3. Install the udev rule "
                                           "packaging/70-tavrin-keyboards.rules into "
                                           "/etc/udev/rules.d/, then unplug and replug the keyboard.")
                                .arg(model, QString::fromLatin1(devicePath), message));
        // The keyboard was listed a moment ago but went away before the open, so it is reported
        // like one that is not connected.
        case HidOpenError::NotFound:
            return failOpen(DROVIK_HID_OPEN_NOT_SUPPORTED, QStringLiteral("%1: %2").arg(model, message));
        default:
            return failOpen(DROVIK_HID_OPEN_FAILED, QStringLiteral("%1: %2").arg(model, message));
        }
    }
    return addHandle(std::move(device), devicePath);
}

// Vendor and product must match as a pair: 0x0416 with 0x3F00 is accepted, 0x0416 with 0xF7DF is
// not.
bool CDrovikHid_IsChipBootLoaderId(quint16 vendorId, quint16 productId)
{
    static const struct
    {
        quint16 vendorId;
        quint16 productId;
    } bootLoaders[] = {{0x0416, 0x3F00}, {0x1FC9, 0xF7DF}, {0x0416, 0x3F01}, {0x2E3C, 0x2F00}};
    for (const auto &ids : bootLoaders) {
        if (ids.vendorId == vendorId && ids.productId == productId)
            return true;
    }
    return false;
}

// Judges by the backend that claims the path and does not check that the device is present.
bool CDrovikHid_CanFlashFirmware(const char *path)
{
    if (!path || !*path)
        return false;
    const std::shared_ptr<HidBackend> backend = backendFor(QByteArray(path));
    return backend && backend->flashesFirmware();
}

void CDrovikHid_GetBootLoaderList(QList<bootLoaderInfoRecord> &list)
{
    list.clear();
    // Goes over every backend directly, so onlyWithoutRealDevices has no effect here. Boot loaders
    // this SDK cannot flash are listed too; CDrovikHid_OpenBootLoaderPath refuses those.
    for (const auto &backend : backendList()) {
        for (const HidDeviceEntry &entry : backend->enumerate()) {
            QByteArray model;
            if (!matchBootLoader(entry, &model))
                continue;
            bootLoaderInfoRecord record;
            std::memset(&record, 0, sizeof record);
            copyText(record.hidPath, entry.path);
            copyText(record.hidName, model);
            record.vendorId = entry.vendorId;
            record.productId = entry.productId;
            list.append(record);
        }
    }
}

int CDrovikHid_OpenBootLoaderPath(const char *path)
{
    t_lastOpenError = LastOpenError();
    if (!path || !*path)
        return failOpen(DROVIK_HID_OPEN_NOT_SUPPORTED, QStringLiteral("no path given"));
    const QByteArray devicePath(path);
    const std::shared_ptr<HidBackend> backend = backendFor(devicePath);
    bool present = false;
    // The path must be present now and carry boot-loader ids; a claim by the backend alone is not
    // enough. Only the owning backend is enumerated.
    if (backend) {
        for (const HidDeviceEntry &entry : backend->enumerate()) {
            QByteArray model;
            if (entry.path == devicePath && matchBootLoader(entry, &model)) {
                present = true;
                break;
            }
        }
    }
    if (!present)
        return failOpen(DROVIK_HID_OPEN_NOT_SUPPORTED,
                        QStringLiteral("%1 is not a keyboard boot loader").arg(QString::fromLatin1(devicePath)));
    // backend cannot be null here, since present becomes true only inside the check above.
    if (!backend->flashesFirmware())
        return failOpen(DROVIK_HID_OPEN_NOT_SUPPORTED,
                        QStringLiteral("the boot loader at %1 speaks its maker's protocol, which this SDK does not")
                            .arg(QString::fromLatin1(devicePath)));
    HidOpenError error = HidOpenError::Failed;
    QString message;
    std::unique_ptr<HidDevice> device = backend->open(devicePath, &error, &message);
    if (!device)
        return failOpen(error == HidOpenError::PermissionDenied ? DROVIK_HID_OPEN_PERMISSION_DENIED
                                                                : DROVIK_HID_OPEN_FAILED,
                        QStringLiteral("boot loader %1: %2").arg(QString::fromLatin1(devicePath), message));
    return addHandle(std::move(device), devicePath);
}

// The code is returned even without a buffer. Reading does not clear the error, so a first call
// can fetch the code and a second the text.
int CDrovikHid_GetLastOpenError(char *message, int size)
{
    if (message && size > 0)
        copyText(message, size_t(size), t_lastOpenError.message);
    return t_lastOpenError.code;
}

int CDrovikHid_SetNonblocking(int handle, int nonblock)
{
    const std::shared_ptr<OpenHandle> open = handleFor(handle);
    if (!open)
        return -1;
    // Only stored here. It takes effect at the next CDrovikHid_HidReadBuff; a read already waiting
    // keeps the timeout it started with.
    open->nonblocking = nonblock != 0;
    return 0;
}

int CDrovikHid_HidReadBuff(int handle, unsigned char *buffer)
{
    const std::shared_ptr<OpenHandle> open = handleFor(handle);
    if (!open || !buffer)
        return -1;
    // A timeout of 0 returns at once when no report is there, while -1 waits without limit.
    return open->device->read(buffer, kReportSize, open->nonblocking ? 0 : -1);
}

int CDrovikHid_HidWriteBuff(int handle, const unsigned char *report, const char *path)
{
    const std::shared_ptr<OpenHandle> open = handleFor(handle);
    if (!open || !report)
        return -1;
    const int written = open->device->write(report, kReportSize);
    // exchange lets one thread alone see false, so a handle logs its first failed write and stays
    // quiet afterwards, even when a device that went away makes a whole series of writes fail.
    if (written < 0 && !open->writeFailureLogged.exchange(true)) {
        qDebug().noquote() << "USB serial port [Write] Failed ..."
                             << QString::fromLatin1(path ? QByteArray(path) : open->path);
    }
    return written;
}

void CDrovikHid_Close(int handle)
{
    std::shared_ptr<OpenHandle> open;
    {
        std::lock_guard<std::mutex> lock(g_handlesMutex);
        const auto it = handles().find(handle);
        if (it == handles().end())
            return;
        // Taken out under the lock, so of two threads closing the same handle only one goes on and
        // the other returns. New calls with this number fail from here on.
        open = it->second;
        handles().erase(it);
    }
    // A thread still inside a call keeps the device alive until it returns.
    open->device->wakeUp();
}

int CDrovikHid_HidWaitForInput(int handle, int timeoutMs)
{
    const std::shared_ptr<OpenHandle> open = handleFor(handle);
    if (!open)
        return -1;
    // Negative times become 0, so -1 means a single check here and not an endless wait.
    return open->device->waitForInput(std::max(timeoutMs, 0));
}

// With HidapiDevice the wake-up is remembered: if no wait is running, the next one returns 0 at
// once. An unknown handle is ignored.
void CDrovikHid_HidWakeUp(int handle)
{
    if (const std::shared_ptr<OpenHandle> open = handleFor(handle))
        open->device->wakeUp();
}
