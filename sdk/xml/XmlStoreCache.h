#pragma once
// One in-memory model per store file, keyed by the file's canonical path.
// A model is loaded on first use and reloaded when the file's identity,
// size or times change on disk. Every call on a file holds that file's
// lock; writes go through QSaveFile, checked to the end, and only replace
// the model when the new file is in place. Each write also holds the lock
// of the file's folder, which every process of the program shares, and
// reads the file again under it when another process changed it.
//
// Only regular files are read, and never more than
// DROVIK_XML_MAX_FILE_BYTES; a link in place of a store file is not
// written through. The first use of a folder removes the save files that a
// killed process left there.

#include "XmlStoreModel.h"

#include <QString>

#include <functional>

class QSaveFile;

namespace DrovikXml {

// Run read on the model of path. False (logged) when the file is missing or
// cannot be read.
bool readStore(const char *path, const char *operation,
               const std::function<void(const StoreDocument &)> &read);

struct WriteOptions {
    // An unreadable file is moved aside before the new one is written;
    // without this the write is refused instead.
    bool moveAsideUnreadable = true;
};

// Apply change to a copy of the model of path (an empty model when the file
// is missing or unreadable) and write the result. change returns an empty
// string to go ahead, or the reason for refusing. False (logged) when the
// change is refused or the file cannot be written; the model and the file
// are then as before.
bool writeStore(const char *path, const char *operation,
                const std::function<QString(StoreDocument &)> &change,
                WriteOptions options = WriteOptions());

// Create an empty store at path when no file exists there. 0 when a
// readable store exists afterwards.
int createStoreFile(const char *path, const char *operation);

// Log a refusal or a failed call in the store's usual form.
void logFailure(const char *operation, const QString &path, const QString &reason);

// For tests: forget every model (as after a restart), and run hook on the
// save file of each write just before it is committed (a hook that cancels
// the write makes the commit fail).
void resetCacheForTesting();
void setBeforeCommitHookForTesting(std::function<void(QSaveFile &)> hook);

} // namespace DrovikXml
