/*
 * Keeps parsed store files in memory and carries changes between that memory and the disk.
 * entryFor turns a path into a shared Entry, refresh reloads it when a stat no longer matches, and
 * readStore or writeStore hands the model to a callback. A write changes a copy of the model,
 * turns it into bytes and lets commit replace first the file, then the model. Locks are taken in
 * one order: the entry's mutex, the folder lock, then briefly the cache mutex inside commit;
 * entryFor has released the cache mutex before an entry is locked.
 */
#include "XmlStoreCache.h"

#include "XmlStoreText.h"
#include "io/DrovikFileIo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSaveFile>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace DrovikXml {

namespace {

// What identifies one version of a file on disk.
struct FileState {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    // The change time also moves when a tool rewrites the content in place and sets the old
    // modification time back, so such an edit still forces a reload.
    timespec changed{};

    static FileState of(const struct stat &st)
    {
        FileState state;
        state.exists = true;
        state.device = st.st_dev;
        state.inode = st.st_ino;
        state.size = st.st_size;
        state.modified = st.st_mtim;
        state.changed = st.st_ctim;
        return state;
    }

    bool operator==(const FileState &other) const
    {
        if (exists != other.exists)
            return false;
        // Two missing files are equal whatever the other fields hold, so a store known to be
        // missing is not loaded again until something appears at its path.
        if (!exists)
            return true;
        return device == other.device && inode == other.inode && size == other.size
               && modified.tv_sec == other.modified.tv_sec
               && modified.tv_nsec == other.modified.tv_nsec
               && changed.tv_sec == other.changed.tv_sec
               && changed.tv_nsec == other.changed.tv_nsec;
    }
    bool operator!=(const FileState &other) const { return !(*this == other); }
};

FileState statPath(const QByteArray &nativePath)
{
    struct stat st;
    if (::stat(nativePath.constData(), &st) != 0)
        return FileState();
    return FileState::of(st);
}

// Unreadable: the content is not a store (moved aside by the next write);
// Inaccessible: the file cannot be opened at all (never written).
enum class Status { Unknown, Missing, Ok, Unreadable, Inaccessible, TooNew };

// entryFor sets path and nativePath before it hands the entry out; the other fields are used with
// mutex held. status, problem and document describe the file version recorded in state, so they
// have to change together.
struct Entry {
    QMutex mutex;
    QString path;
    QByteArray nativePath;
    bool loaded = false;
    FileState state;
    Status status = Status::Unknown;
    QString problem;
    StoreDocument document;
};

struct Cache {
    QMutex mutex;
    QHash<QString, QString> keyOfPath; // path as given -> canonical key
    QHash<QString, std::shared_ptr<Entry>> entries;
    QSet<QString> tidiedFolders;
    std::function<void(QSaveFile &)> beforeCommit;
};

Cache &cache()
{
    static Cache instance;
    return instance;
}

constexpr int MaxCachedFiles = 64;
// How long a save waits for another process's save in the same folder.
constexpr int FolderLockWaitMs = 5000;

// Resolves links in the folder but leaves the file name as given, so the file itself may be
// missing, and a link in its place stays visible to refusalToReplace. With /data/cur linked to
// /data/v2, /data/cur/a.xml becomes /data/v2/a.xml.
QString canonicalKey(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    // canonicalFilePath is empty for a folder that does not exist; the cleaned absolute path then
    // serves as the key.
    if (folder.isEmpty())
        return QDir::cleanPath(info.absoluteFilePath());
    return folder + QLatin1Char('/') + info.fileName();
}

// Call with the cache mutex held. At 64 entries nothing happens; a 65th makes one sweep drop the
// idle entries together, not just the oldest.
void evictUnused(Cache &c)
{
    if (c.entries.size() <= MaxCachedFiles)
        return;
    for (auto it = c.entries.begin(); it != c.entries.end();) {
        // A count of 1 means the map holds the last reference. New references are handed out under
        // the cache mutex, so the count cannot rise during the sweep and no caller loses an entry
        // it is using.
        if (it.value().use_count() == 1)
            it = c.entries.erase(it);
        else
            ++it;
    }
    // Without this the map of given paths would grow without end; entryFor works the keys out
    // again when needed.
    c.keyOfPath.clear();
}

// The first time this process uses a folder, the save files that a killed
// process left there go. Only when no save of another process is under way
// (it holds the folder's lock); otherwise the next first use tries again.
void tidyFolderOnce(Cache &c, const QString &folder)
{
    if (c.tidiedFolders.contains(folder) || !QFileInfo(folder).isDir())
        return;
    // No waiting here: the caller holds the cache mutex, which commit needs while its write holds
    // a folder lock. A wait would stall the other stores and could hold up the very save it waits
    // for.
    const drovik::io::FolderLock lock(folder, 0);
    if (!lock.isLocked())
        return;
    const int removed = drovik::io::removeStaleSaveFiles(folder, QStringLiteral(".xml"));
    if (removed > 0)
        qCDebug(lcDrovikXml).noquote() << "XML store: removed" << removed
                                         << "unfinished save file(s) from" << folder;
    c.tidiedFolders.insert(folder);
}

std::shared_ptr<Entry> entryFor(const QString &path)
{
    Cache &c = cache();
    QMutexLocker locker(&c.mutex);
    QString key = c.keyOfPath.value(path);
    if (key.isEmpty()) {
        key = canonicalKey(path);
        c.keyOfPath.insert(path, key);
    }
    std::shared_ptr<Entry> &slot = c.entries[key];
    if (!slot) {
        slot = std::make_shared<Entry>();
        slot->path = key;
        slot->nativePath = QFile::encodeName(key);
        tidyFolderOnce(c, QFileInfo(key).absolutePath());
    }
    // Copied before the sweep: the second reference keeps this entry in the map, and slot, a
    // reference into the hash, must not be used once entries were erased.
    std::shared_ptr<Entry> entry = slot;
    evictUnused(c);
    return entry;
}

void load(Entry &entry)
{
    // Set before reading, so that a failed load is remembered too and not repeated at each call
    // while the file stays the same.
    entry.loaded = true;
    entry.document = StoreDocument();
    entry.problem.clear();

    QByteArray data;
    QString problem;
    struct stat st;
    const drovik::io::ReadStatus read =
        drovik::io::readRegularFile(entry.path, DROVIK_XML_MAX_FILE_BYTES, &data, &problem, &st);
    switch (read) {
    case drovik::io::ReadStatus::Ok:
        // Taken from the read itself, not from a later stat: if the file is replaced right after
        // the read, the next refresh sees a difference and loads again.
        entry.state = FileState::of(st);
        break;
    case drovik::io::ReadStatus::Missing:
        entry.state = statPath(entry.nativePath);
        // Something that stat finds although the read reported it missing counts as Inaccessible,
        // so that writeStore does not treat the path as free.
        entry.status = entry.state.exists ? Status::Inaccessible : Status::Missing;
        entry.problem = entry.state.exists ? problem : QStringLiteral("no such file");
        return;
    case drovik::io::ReadStatus::TooLarge:
        // Read, but not a store: moved aside by the next write.
        entry.state = statPath(entry.nativePath);
        entry.status = Status::Unreadable;
        entry.problem = QStringLiteral("file %1").arg(problem);
        qCDebug(lcDrovikXml).noquote() << "XML store: cannot read" << entry.path << "-" << entry.problem;
        return;
    case drovik::io::ReadStatus::NotRegular:
    case drovik::io::ReadStatus::Failed:
        entry.state = statPath(entry.nativePath);
        entry.status = Status::Inaccessible;
        entry.problem = problem;
        qCDebug(lcDrovikXml).noquote() << "XML store: cannot read" << entry.path << "-" << entry.problem;
        return;
    }

    QString error;
    bool tooNew = false;
    QStringList skipped;
    StoreDocument document;
    if (readDocument(data, &document, &error, &tooNew, &skipped)) {
        entry.status = Status::Ok;
        entry.document = std::move(document);
        for (const QString &reason : qAsConst(skipped))
            qCDebug(lcDrovikXml).noquote() << "XML store:" << entry.path << "- record skipped:"
                                             << reason;
        return;
    }
    // The two differ for writeStore: TooNew is refused whatever the options say, while Unreadable
    // may be moved aside and replaced.
    entry.status = tooNew ? Status::TooNew : Status::Unreadable;
    entry.problem = error;
    qCDebug(lcDrovikXml).noquote() << "XML store: cannot read" << entry.path << "-" << error;
}

// Costs one stat when nothing changed. Call it with the entry's mutex held; writers call it under
// the folder lock too, so that no other process's save comes between this check and commit.
void refresh(Entry &entry)
{
    if (!entry.loaded || statPath(entry.nativePath) != entry.state)
        load(entry);
}

QString asideName(const QString &path)
{
    const QString base = path + QStringLiteral(".corrupt-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // A second file moved aside within the same second gets -2 at its end, a third -3, so the
    // earlier ones are kept.
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

// Write data to the entry's file through QSaveFile. On success the entry
// holds document and the new file's state.
bool commit(Entry &entry, const QByteArray &data, StoreDocument &&document, QString *error)
{
    // Copied out so that the hook runs without the cache mutex and may itself call functions that
    // take it.
    std::function<void(QSaveFile &)> hook;
    {
        QMutexLocker locker(&cache().mutex);
        hook = cache().beforeCommit;
    }
    // The store made its files itself: a link or a special file in their
    // place is not followed.
    const QString refusal = drovik::io::refusalToReplace(entry.path);
    if (!refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    // QSaveFile writes to a temporary file beside the target, so an early return before the commit
    // leaves the old file as it was.
    QSaveFile file(entry.path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot open for writing: %1").arg(file.errorString());
        return false;
    }
    if (file.write(data) != data.size()) {
        *error = QStringLiteral("cannot write: %1").arg(file.errorString());
        file.cancelWriting();
        return false;
    }
    if (hook)
        hook(file);
    if (!drovik::io::commitSaveFile(file, error))
        return false;
    // The folder lock is still held, so this stat describes the file just written and the next
    // refresh need not load it again.
    entry.state = statPath(entry.nativePath);
    entry.loaded = true;
    entry.status = Status::Ok;
    entry.problem.clear();
    entry.document = std::move(document);
    return true;
}

} // namespace

void logFailure(const char *operation, const QString &path, const QString &reason)
{
    qCDebug(lcDrovikXml).noquote() << "XML store:" << operation << "failed for" << path << "-"
                                     << reason;
}

// read runs with the entry's mutex held, and that mutex is not recursive: the callback must not
// call the store for the same file, nor keep the reference after it returns.
bool readStore(const char *path, const char *operation,
               const std::function<void(const StoreDocument &)> &read)
{
    const QString filePath = argPath(path);
    if (filePath.isEmpty()) {
        logFailure(operation, filePath, QStringLiteral("no path given"));
        return false;
    }
    const std::shared_ptr<Entry> entry = entryFor(filePath);
    QMutexLocker locker(&entry->mutex);
    refresh(*entry);
    if (entry->status != Status::Ok) {
        qCDebug(lcDrovikXml).noquote() << "XML store:" << operation << "failed for" << entry->path
                                       << "-" << entry->problem;
        return false;
    }
    read(entry->document);
    return true;
}

bool writeStore(const char *path, const char *operation,
                const std::function<QString(StoreDocument &)> &change, WriteOptions options)
{
    const QString filePath = argPath(path);
    if (filePath.isEmpty()) {
        logFailure(operation, filePath, QStringLiteral("no path given"));
        return false;
    }
    const std::shared_ptr<Entry> entry = entryFor(filePath);
    QMutexLocker locker(&entry->mutex);
    // Another copy of the program may change the file too: the whole
    // read-modify-write holds the folder's lock, and reads the file again
    // when it changed on disk.
    const drovik::io::FolderLock folderLock(QFileInfo(entry->path).absolutePath(), FolderLockWaitMs);
    if (!folderLock.isLocked()) {
        logFailure(operation, entry->path, folderLock.errorString());
        return false;
    }
    // Comes after the folder lock, not before: another process may have saved while this call was
    // waiting.
    refresh(*entry);
    if (entry->status == Status::TooNew) {
        logFailure(operation, entry->path,
                   QStringLiteral("the file was written by a newer version (%1); it is left as it is")
                       .arg(entry->problem));
        return false;
    }
    if (entry->status == Status::Inaccessible) {
        logFailure(operation, entry->path,
                   QStringLiteral("the file cannot be opened (%1); it is left as it is").arg(entry->problem));
        return false;
    }
    if (entry->status == Status::Unreadable && !options.moveAsideUnreadable) {
        logFailure(operation, entry->path,
                   QStringLiteral("the file cannot be read (%1); it is left as it is")
                       .arg(entry->problem));
        return false;
    }

    // Ok, Missing and Unreadable get this far, and the last two start from an empty model. change
    // gets a copy, so a refusal after it has altered something leaves the cached model alone.
    StoreDocument work = entry->status == Status::Ok ? entry->document : StoreDocument();
    const QString refusal = change(work);
    if (!refusal.isEmpty()) {
        logFailure(operation, entry->path, refusal);
        return false;
    }
    const QByteArray data = writeDocument(work);
    // Checked before anything on disk is touched: a file above the limit would be saved and then
    // come back as Unreadable at the next load.
    if (data.size() > DROVIK_XML_MAX_FILE_BYTES) {
        logFailure(operation, entry->path,
                   QStringLiteral("the file would grow beyond %1 bytes").arg(DROVIK_XML_MAX_FILE_BYTES));
        return false;
    }

    QString aside;
    if (entry->status == Status::Unreadable) {
        aside = asideName(entry->path);
        if (!QFile::rename(entry->path, aside)) {
            logFailure(operation, entry->path,
                       QStringLiteral("the unreadable file cannot be moved aside to %1").arg(aside));
            return false;
        }
        qCDebug(lcDrovikXml).noquote() << "XML store: unreadable file" << entry->path
                                         << "moved aside to" << aside << "(" << entry->problem << ")";
        // The entry still describes the file that was moved away; if commit fails, the next
        // refresh has to look at the disk again.
        entry->loaded = false;
    }

    QString error;
    if (!commit(*entry, data, std::move(work), &error)) {
        logFailure(operation, entry->path, error);
        // The new file was not written: the unreadable one goes back where
        // it was, so that readers still see a file they cannot read (and
        // say so) rather than no file at all.
        if (!aside.isEmpty() && !QFileInfo::exists(entry->path)) {
            if (QFile::rename(aside, entry->path))
                qCDebug(lcDrovikXml).noquote() << "XML store: unreadable file" << entry->path << "put back";
            else
                logFailure(operation, entry->path,
                           QStringLiteral("the unreadable file cannot be put back from %1").arg(aside));
        }
        return false;
    }
    return true;
}

// Existing content is never replaced here: unlike writeStore, this does not move an unreadable
// file aside but returns -1.
int createStoreFile(const char *path, const char *operation)
{
    const QString filePath = argPath(path);
    if (filePath.isEmpty()) {
        logFailure(operation, filePath, QStringLiteral("no path given"));
        return -1;
    }
    const std::shared_ptr<Entry> entry = entryFor(filePath);
    QMutexLocker locker(&entry->mutex);
    const drovik::io::FolderLock folderLock(QFileInfo(entry->path).absolutePath(), FolderLockWaitMs);
    if (!folderLock.isLocked()) {
        logFailure(operation, entry->path, folderLock.errorString());
        return -1;
    }
    refresh(*entry);
    switch (entry->status) {
    case Status::Ok:
        return 0;
    case Status::Missing: {
        StoreDocument empty;
        const QByteArray data = writeDocument(empty);
        QString error;
        if (!commit(*entry, data, std::move(empty), &error)) {
            logFailure(operation, entry->path, error);
            return -1;
        }
        return 0;
    }
    default:
        logFailure(operation, entry->path,
                   QStringLiteral("a file that is not a readable store exists there (%1)")
                       .arg(entry->problem));
        return -1;
    }
}

// The hook stays set. An entry that a caller still uses lives on through its own reference, apart
// from the new one made for that path.
void resetCacheForTesting()
{
    Cache &c = cache();
    QMutexLocker locker(&c.mutex);
    c.entries.clear();
    c.keyOfPath.clear();
    c.tidiedFolders.clear();
}

void setBeforeCommitHookForTesting(std::function<void(QSaveFile &)> hook)
{
    QMutexLocker locker(&cache().mutex);
    cache().beforeCommit = std::move(hook);
}

} // namespace DrovikXml
