#pragma once
// A files update put in place: the program checks the files it downloaded
// against the publisher's signature and leaves, in the update folder, the
// signed statement of their digests with the server's signature of it
// (and a manifest that `sha256sum -c` reads, for people only). The updater
// (tavrin-updater), once the program has quit, checks that signature again
// against the key installed with it, and puts the files the statement
// names in place all at once or not at all.
//
// Where a file goes: a file of the version's folder itself beside the
// program (its folder, "bin/" of an install), a file of a subfolder
// ("translation/German.qm", "images/hidImages/x.png") below the program's
// files folder (programFiles.h: beside the program in a build tree,
// "share/tavrin/" of an install).
//
// No link is followed in the program's folders or the update folder: each
// folder level and file is opened without following links, and a
// destination that is a link (or anything but a regular file) refuses the
// update. A new file gets the permissions of the regular file it replaces
// (never set-user or set-group bits: at most 0777), 0644 where it is new.
//
// Putting in place, with a journal (kJournalFileName in the program's
// folder) so that a replacement that is killed half-way is finished or
// undone by the next updater run or the program's next start:
//  1. the journal is written ("staging": the files, the folders to make,
//     the run's tag), then each new file is copied once from the update
//     folder to ".<name>.new-<tag>" beside its destination, its digest
//     computed on the bytes written there;
//  2. the journal says "replacing" (written to a second name and renamed
//     over, as every change of it), then each destination is kept as
//     ".<name>.old-<tag>" (a hard link; a copy where the file system has
//     none) and the new file renamed over it;
//  3. the journal says "committed", the kept files go, the journal goes.
// Until "committed" a failure, or the recovery of a killed run, puts every
// file back as it was and removes what the run made; after it the
// recovery only removes what is left of the old files. Nothing hidden of
// the run stays behind either way.
//
// Uses Qt Core and libsodium only (the updater is built without the
// program's libraries).

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>

namespace filesReplacement {

// The manifest in the update folder: one line "<SHA-256 hex>  <path>" per
// file, as sha256sum writes them (so `sha256sum -c` checks the folder). A
// convenience only: nothing trusts it.
constexpr char kManifestFileName[] = ".manifest.sha256";
// The signed statement of the files (updateSignature::filesStatement) and
// the text of the server's signature file, kept in the update folder.
constexpr char kStatementFileName[] = ".statement";
constexpr char kSignatureFileName[] = ".signature";
// The journal of a replacement, in the program's folder.
constexpr char kJournalFileName[] = ".tavrin-update-journal";
// Largest file the updater takes.
constexpr qint64 kMaxFileBytes = qint64(64) << 20;

// A path relative to the update folder that may name a file of it: one to
// three parts separated by "/", none empty, none starting with a dot, none
// holding a control character or "\".
bool isSafeRelativePath(const QString &path);

bool writeManifest(const QString &updateFolder, const QMap<QString, QByteArray> &sha256, QString *error);
// False (with why) when the manifest is missing, unreadable, names no file
// or holds a line that is not a digest and a safe path.
bool readManifest(const QString &updateFolder, QMap<QString, QByteArray> *sha256, QString *error);

// Keeps the statement the program checked and the signature file's text.
bool writeSignedStatement(const QString &updateFolder, const QByteArray &statement, const QByteArray &signatureText,
                          QString *error);
// Reads them back (no link followed, within size limits) and checks the
// signature with `publicKey`: the files (safe paths) and their digests of
// a valid statement of a files update of `version`; false (with why)
// otherwise.
bool readSignedFiles(const QString &updateFolder, const QByteArray &publicKey, const QString &version,
                     QMap<QString, QByteArray> *sha256, QString *error);

QString destinationOf(const QString &relativePath, const QString &programFolder, const QString &filesFolder);

// Puts the files in place (see above), after finishing or undoing a run
// that was killed; false (with why) when nothing was changed, or when what
// was changed has been put back. *restoreFailed is set in the one case
// where putting back failed too (the journal then stays for the next try).
bool replaceFiles(const QString &updateFolder, const QMap<QString, QByteArray> &sha256, const QString &programFolder,
                  const QString &filesFolder, QString *error, bool *restoreFailed = nullptr);

enum class Recovery {
    NothingToDo, // no journal: no replacement was interrupted
    RolledBack,  // a killed run was undone: the old version is whole
    Completed,   // a killed run had put every file in place: finished
    Failed,      // the journal cannot be read or acted on; it stays
};
// Finishes or undoes a replacement whose journal lies in programFolder.
// Runs before the updater's own replacement and at the program's start,
// while the program's data folder lock is held.
Recovery recoverInterrupted(const QString &programFolder, const QString &filesFolder, QString *error);

// For tests: called at each step of a replacement with the step's name
// ("staging", "journal-temp", "journal", "keep", "rename", "cleanup",
// "cleaned") and the file's index (or the journal's state: 0 staging,
// 1 replacing, 2 committed); returning false makes that step fail. An empty
// function removes it.
void setStepHookForTesting(std::function<bool(const char *step, int index)> hook);

} // namespace filesReplacement
