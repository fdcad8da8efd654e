#pragma once
// A files update put in place: the program checks the files it downloaded
// and leaves their digests in the update folder's manifest; the updater
// (tavrin-updater), once the program has quit, puts them in place all at
// once or not at all.
//
// Where a file goes: a file of the version's folder itself beside the
// program (its folder, "bin/" of an install), a file of a subfolder
// ("translation/German.qm", "images/hidImages/x.png") below the program's
// files folder (programFiles.h: beside the program in a build tree,
// "share/tavrin/" of an install).
//
// Putting in place: every new file is first copied beside its destination
// (checked against its digest as it is copied, from a regular file only,
// with the permissions of the file it replaces); only when all are there
// does each take its destination's name by a rename, the file it replaces
// kept under a second name (a hard link where the file system has them)
// until all renames are done. A failure on the way puts every file back as
// it was: the old version stays whole.
//
// Uses Qt Core only (the updater is built without the program's
// libraries).

#include <QByteArray>
#include <QMap>
#include <QString>

namespace filesReplacement {

// The manifest in the update folder: one line "<SHA-256 hex>  <path>" per
// file, as sha256sum writes them (so `sha256sum -c` checks the folder).
constexpr char kManifestFileName[] = ".manifest.sha256";

// A path relative to the update folder that may name a file of it: one to
// three parts separated by "/", none empty, none starting with a dot, none
// holding a control character or "\".
bool isSafeRelativePath(const QString &path);

bool writeManifest(const QString &updateFolder, const QMap<QString, QByteArray> &sha256, QString *error);
// False (with why) when the manifest is missing, unreadable, names no file
// or holds a line that is not a digest and a safe path.
bool readManifest(const QString &updateFolder, QMap<QString, QByteArray> *sha256, QString *error);

QString destinationOf(const QString &relativePath, const QString &programFolder, const QString &filesFolder);

// Puts the manifest's files in place (see above); false (with why) when
// nothing was changed, or when what was changed has been put back.
// *restoreFailed is set in the one case where putting back failed too.
bool replaceFiles(const QString &updateFolder, const QMap<QString, QByteArray> &sha256, const QString &programFolder,
                  const QString &filesFolder, QString *error, bool *restoreFailed = nullptr);

} // namespace filesReplacement
