#pragma once
// Helpers shared by the store functions: argument checks and profile-scoped
// reads and writes.

#include "XmlStoreCache.h"
#include "XmlStoreModel.h"

#include <functional>

namespace DrovikXml {

// Parse a profile index argument; logs and returns false when it is not one.
bool profileIndexArg(const char *text, const char *operation, const char *path, int *index);

// Log a refused call; refuse() gives false, failure() gives -1.
bool refuse(const char *operation, const char *path, const QString &reason);
inline int failure(const char *operation, const char *path, const QString &reason)
{
    refuse(operation, path, reason);
    return -1;
}
// 0 or -1 for a bool result.
inline int status(bool ok)
{
    return ok ? 0 : -1;
}

// Run read on profile profileIndex of path; false (logged) when the file
// cannot be read or has no such profile.
bool readProfileOf(const char *path, const char *operation, const char *profileIndex,
                   const std::function<void(const Profile &)> &read);

// Change profile profileIndex of path and write the file; change returns
// an empty string to go ahead or the reason for refusing.
bool changeProfileOf(const char *path, const char *operation, const char *profileIndex,
                     const std::function<QString(Profile &)> &change);

// The keyboard model a store file belongs to: the name of the folder that
// holds the device's serial-number folder (a game-pad mode folder below the
// serial-number folder is passed over).
QString keyboardModelOf(const QString &storePath);

// An exported profile file: the keyboard model it was exported for, its
// one profile, and the advanced keys and library macros the profile's keys
// use.
struct ExportedProfile {
    QString model;
    Profile profile;
    QVector<SeniorKey> seniorKeys;
    QVector<Macro> macros;
};
// Read an exported profile file strictly: every field (numbers written
// whole, in their range), one profile (of index index; -1: whatever its
// index), each record id once, nothing an export does not hold, and the
// profile's bindings as checkImportedBindings checks them. False with
// problem set at the first thing that is not so.
bool readExportedProfile(const QByteArray &data, int index, ExportedProfile *exported, ReadProblem *problem);

// ---- the records a profile's keys point at (XmlStoreProfileLinks.cpp) ----

// The advanced keys (from the advanced-key store) and library macros (from
// the macro library) that the profile's keys use; a null path reads none.
void collectLinkedRecords(const Profile &profile, const char *seniorKeyPath, const char *macroPath,
                          QVector<SeniorKey> *seniorKeys, QVector<Macro> *macros);

// Records an import adds to this computer's stores.
struct LinkedAdditions {
    QVector<SeniorKey> seniorKeys;
    QVector<Macro> macros;
};
// Points the imported profile's keys at this computer's records: an
// identical record there, or one the file carries added under a free id or
// index (additions, not written yet). Keys whose record the file does not
// carry, or that a full store cannot take, are left unbound (their names in
// unbound). The profile's macro copies follow their macros. False, with
// error set, when a store exists but cannot be read.
bool planLinkedRecords(Profile *profile, const QVector<SeniorKey> &carriedKeys, const QVector<Macro> &carriedMacros,
                       const DrovikProfileLinkedStores &stores, LinkedAdditions *additions, QStringList *unbound,
                       QString *error);
// Writes the additions (all of them or, on failure, none); false when
// they cannot be written.
bool writeLinkedRecords(const LinkedAdditions &additions, const DrovikProfileLinkedStores &stores);
// Takes written additions away again.
void undoLinkedRecords(const LinkedAdditions &additions, const DrovikProfileLinkedStores &stores);
// The name, or "name (2)", "name (3)" ... when a profile of the document has it.
QString freeProfileName(const QString &name, const StoreDocument &document);

} // namespace DrovikXml
