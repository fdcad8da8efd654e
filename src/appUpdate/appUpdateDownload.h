#pragma once
// The downloads of an application update, run by the update dialog's
// worker. Nothing downloaded is ever run: the result names the file or
// folder the user is given.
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
};

// Upgrade model 1: the Linux package "<version>.tar.gz". Without a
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

} // namespace appUpdateDownload
