/*
 * Turns the SDK's table of user keyboards into an immutable snapshot of entries keyed by model
 * name, and answers lookups and file paths from it. Every query goes through current(), which
 * compares the SDK's table generation with the snapshot's and builds a new one when they differ.
 * Callers hold the snapshot by shared pointer, so one that is replaced meanwhile stays valid until
 * they let go of it.
 */
#include "keyboardLayout/userKeyboards.h"

#include "drovikSdkHid.h"

#include <QFileInfo>
#include <QHash>

#include <memory>
#include <mutex>

namespace UserKeyboards {

namespace {

struct Snapshot
{
    int generation = -1;
    QString folder;
    QHash<QString, Entry> entries;
};

// Both numbers must be positive: {1200, 400} gives that size, {1200, 0} an empty QSize.
QSize sizeOf(const int pair[2])
{
    return pair[0] > 0 && pair[1] > 0 ? QSize(pair[0], pair[1]) : QSize();
}

std::shared_ptr<const Snapshot> build(int generation)
{
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->generation = generation;
    snapshot->folder = QFileInfo(CDrovikHid_UserDeviceTablePath()).path();
    QMap<QByteArray, supportUserModelRecord> users;
    CDrovikHid_GetUserModelList(users);
    // Folder and generation are already set, so the path functions work without user models too.
    if (users.isEmpty())
        return snapshot;
    QMap<QByteArray, supportInfoRecord> support;
    CDrovikHid_GetHidInfoStuMapList(support);
    for (auto it = users.cbegin(); it != users.cend(); ++it) {
        // A model absent from support gets a default-constructed record here; its entry is still
        // made.
        const supportInfoRecord record = support.value(it.key());
        Entry entry;
        entry.model = QString::fromLatin1(it.key());
        entry.sideLight = record.numbers[0] != 0;
        entry.picture = sizeOf(record.numbers + 1);
        entry.magnetic = record.numbers[3] != 0;
        entry.keyCount = record.keyCount;
        entry.traits = it->traits;
        entry.enterNotch = sizeOf(it->enterNotch);
        entry.enterNotchAtZoom = sizeOf(it->enterNotchAtZoom);
        entry.tilePicture = sizeOf(it->tilePicture);
        snapshot->entries.insert(entry.model, entry);
    }
    return snapshot;
}

// What the current table gives; rebuilt when the SDK loaded it again.
std::shared_ptr<const Snapshot> current()
{
    static std::mutex mutex;
    static std::shared_ptr<const Snapshot> snapshot;
    // Read before build(), so a table loaded again during the build leaves an older number in the
    // snapshot, and the next query rebuilds it.
    const int generation = CDrovikHid_SupportTableGeneration();
    std::lock_guard<std::mutex> lock(mutex);
    if (!snapshot || snapshot->generation != generation)
        snapshot = build(generation);
    return snapshot;
}

} // namespace

bool entry(const QString &model, Entry *out)
{
    const std::shared_ptr<const Snapshot> snapshot = current();
    const auto it = snapshot->entries.constFind(model);
    if (it == snapshot->entries.constEnd())
        return false;
    if (out)
        *out = it.value();
    return true;
}

bool isUserModel(const QString &model)
{
    return entry(model);
}

QString folder()
{
    return current()->folder;
}

QString layoutFile(const QString &model)
{
    return folder() + QStringLiteral("/KeyInfo_") + model + QStringLiteral(".config");
}

QString pictureFile(const QString &model)
{
    return folder() + QStringLiteral("/Keyboard_") + model + QStringLiteral(".png");
}

int generation()
{
    return current()->generation;
}

} // namespace UserKeyboards
