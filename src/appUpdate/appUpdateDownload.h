#pragma once
// The downloads of an application update, run by the update dialog's
// worker. What they bring is used only once its signature has been checked
// (updateSignature.h): the result names the package and its signature file
// for the privileged package step, or the files folder (with the signed
// statement of its files and the signature) for the updater; both check the
// signature again with the key installed with the program.
//
// Uses Qt Core only.

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>

class ftpCurlClient;

namespace appUpdateDownload {

struct Result
{
    bool ok = false;
    QString error;     // for the log
    QString location;  // the package file or the files folder
    bool verified = false; // the package or every file matched its published digest
    // The signed downloads: the package's SHA-256 digest, as signed, and
    // the signature file kept beside it ("<version>.deb.sig").
    QByteArray sha256;
    QString signatureFile;
    // The update was refused for its signature: none, one that is not
    // valid, or none that can be checked here.
    bool signatureRefused = false;
};

// Upgrade model 1: the Debian package "<version>.deb". Without a
// published digest it is refused, as a file of a files update is. Its size
// is asked first (sizeKnown gets it), then it is downloaded with progress
// and checked against the digest; a package that does not match is
// deleted.
Result downloadPackage(ftpCurlClient &client, const QString &appId, const QString &version,
                       const QByteArray &expectedSha256, const QString &downloadFolder,
                       const std::function<void(qint64 size)> &sizeKnown);

// Any other upgrade model: the files of the version's folder and its
// subfolders, each folder flat, into "AppDataUpdate_<version>". Every file
// must have a digest among `digests` (by its path relative to the version's
// folder) and match it, and every file with a digest must arrive; a file
// without one is not fetched and fails the download. A folder the server
// does not have counts as empty; any other listing error or a failed file
// fails the whole download, and so does a folder set without any file.
// Each file may hold up to kMaxUpdateFileBytes, all of them together up to
// kMaxFilesUpdateBytes; each needs as much free space as the server says
// it holds. A folder or file of the update folder that is a symbolic link
// is refused, never followed.
Result downloadFiles(ftpCurlClient &client, const QString &appId, const QString &version,
                     const QMap<QString, QByteArray> &digests, const QString &downloadFolder);

// Upgrade model 1, signed: the package as downloadPackage fetches it, then
// its signature "<version>.deb.sig", checked with `publicKey` against the
// package's own digest and kept beside it. A package without a valid
// signature is deleted.
Result downloadSignedPackage(ftpCurlClient &client, const QString &appId, const QString &version,
                             const QByteArray &expectedSha256, const QByteArray &publicKey,
                             const QString &downloadFolder, const std::function<void(qint64 size)> &sizeKnown);

// Any other model, signed: the signature "AppDataUpdate_<version>.sig" of
// the published digests is checked first (without a valid one nothing is
// fetched), then the files come as downloadFiles fetches them, and the
// signed statement of their digests and its signature are left in the
// update folder, with a manifest for people (filesReplacement.h).
Result downloadSignedFiles(ftpCurlClient &client, const QString &appId, const QString &version,
                           const QMap<QString, QByteArray> &digests, const QByteArray &publicKey,
                           const QString &downloadFolder);

} // namespace appUpdateDownload
