/*
 * Fetches an update from the server, as one package or as a set of files, and reports success only
 * when the digests, and in the signed variants the signature too, have matched. The two signed
 * paths run in opposite orders. A package is downloaded first, because its signed statement is
 * built from the digest of the bytes that arrived; for a set of files the signature over the
 * published digests is checked before any of the files is fetched. Failures end the download at
 * once and travel back as a Result whose ok is false. The client is shared by the steps, and its
 * last error is read right after the call that failed.
 */
#include "appUpdate/appUpdateDownload.h"

#include "appUpdate/filesReplacement.h"
#include "appUpdate/ftpCurlClient.h"
#include "appUpdate/updateServerFiles.h"
#include "appUpdate/updateSignature.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace appUpdateDownload {

namespace {

// Leaves ok, verified and signatureRefused at their false defaults, so a plain failure such as a
// lost connection is not reported as a refused signature. That case goes through refused().
Result failed(const QString &error)
{
    Result result;
    result.error = error;
    return result;
}

// The folder `relative` below `base` (made where missing) with each of its
// levels a real folder: a symbolic link planted there would take the files
// elsewhere. Empty when it is; else why not.
QString makeRealFolder(const QString &base, const QString &relative)
{
    // The path grows by one level a round: base "/d" and relative "u/b" check "/d/u", then
    // "/d/u/b". The base itself is not checked, and it has to exist already, because mkdir() makes
    // a single level.
    QString path = base;
    for (const QString &level : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + level;
        // The link test comes before exists(), which follows links and answers false for one whose
        // target is gone.
        const QFileInfo info(path);
        if (info.isSymLink())
            return QStringLiteral("%1 is a symbolic link: refused").arg(path);
        if (!info.exists() && !QDir().mkdir(path))
            return QStringLiteral("cannot make the folder %1").arg(path);
        // Asked of new QFileInfo objects, since `info` may still hold what it read before the
        // folder was made. This also catches a plain file that already had the name.
        if (!QFileInfo(path).isDir() || QFileInfo(path).isSymLink())
            return QStringLiteral("%1 is not a folder: refused").arg(path);
    }
    return QString();
}

Result refused(const QString &error)
{
    Result result = failed(error);
    result.signatureRefused = true;
    return result;
}

// Fetches a signature file and checks it; an empty text when the signature
// is valid (its file's text in *signatureText), else why not (*isRefusal:
// the signature itself is the reason, not the transfer).
QString checkSignature(ftpCurlClient &client, const QByteArray &remotePath, const QString &downloadFolder,
                       const QByteArray &publicKey, const QByteArray &statement, bool *isRefusal,
                       QByteArray *signatureText)
{
    *isRefusal = true;
    QString why;
    if (!QDir().mkpath(downloadFolder))
        return QStringLiteral("cannot make the folder %1").arg(downloadFolder);
    const QString local = downloadFolder + QLatin1Char('/') + QString::fromUtf8(ftpCurlClient::fileNameOf(remotePath));
    if (!client.downloadFile(remotePath, downloadFolder + QLatin1Char('/'), false,
                             updateSignature::kMaxSignatureFileBytes)) {
        // A signature the server does not have counts as a refusal, and so does one over the size
        // limit. Any other transfer error clears *isRefusal, so the caller can tell a broken
        // connection from an update that must not be installed.
        if (client.lastWasMissing())
            return QStringLiteral("the server publishes no signature (%1)").arg(QString::fromUtf8(remotePath));
        *isRefusal = client.lastWasTooLarge();
        return QStringLiteral("the signature did not download: %1").arg(client.lastError());
    }
    QFile file(local);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.read(updateSignature::kMaxSignatureFileBytes) : QByteArray();
    file.close();
    // The downloaded copy goes whether or not the signature turns out valid. The caller gets the
    // text instead and writes it where the later steps expect it.
    QFile::remove(local);
    const QByteArray signature = updateSignature::parseSignature(text, &why);
    if (signature.isEmpty())
        return why;
    if (updateSignature::verify(publicKey, statement, signature, &why) != updateSignature::Verdict::Valid)
        return why;
    *signatureText = text;
    return QString();
}

} // namespace

Result downloadPackage(ftpCurlClient &client, const QString &appId, const QString &version,
                       const QByteArray &expectedSha256, const QString &downloadFolder,
                       const std::function<void(qint64 size)> &sizeKnown)
{
    // Both texts become part of remote and local paths, so they are checked before any path is
    // built from them.
    if (!updateServer::isValidAppId(appId) || !updateServer::isValidVersionText(version))
        return failed(QStringLiteral("the app id or version cannot name a file"));
    // Like the files of a files update, the package is taken only with the
    // digest the server publishes for it.
    if (expectedSha256.isEmpty())
        return failed(QStringLiteral("the version information file publishes no digest of the package: refused"));
    const QByteArray remote = updateServer::packagePath(appId, version);
    const QString local = downloadFolder + QLatin1Char('/') + updateServer::packageFileName(version);
    qDebug() << "Online Download [Get package file size] ... ... ";
    const qint64 size = client.getFileSize(remote);
    qDebug() << "Online Download [Get package file size] ... ... fileSize:" << size;
    // Zero is refused along with a negative size: the size is used below as the limit of the
    // transfer and as the length the file must have.
    if (size <= 0)
        return failed(QStringLiteral("the server gives no size for the package: %1").arg(client.lastError()));
    if (size > updateServer::kMaxPackageBytes)
        return failed(QStringLiteral("the package is larger than the program takes"));
    if (sizeKnown)
        sizeKnown(size);
    if (!QDir().mkpath(downloadFolder))
        return failed(QStringLiteral("cannot make the folder %1").arg(downloadFolder));
    qDebug() << "Online Download [Start Download package] ... ... ";
    // The size the server gave is the limit for the transfer, so a file that grew on the server
    // since it was asked is not taken.
    if (!client.downloadFile(remote, downloadFolder + QLatin1Char('/'), true, size))
        return failed(client.lastError());
    if (QFileInfo(local).size() != size) {
        QFile::remove(local);
        return failed(QStringLiteral("the package arrived with %1 of %2 bytes").arg(QFileInfo(local).size()).arg(size));
    }
    // An unreadable file gives an empty digest. It cannot pass here, because an empty expected
    // digest was turned away at the top.
    if (updateServer::fileSha256(local) != expectedSha256) {
        QFile::remove(local);
        return failed(QStringLiteral("the package does not match the digest the server publishes"));
    }
    Result result;
    result.verified = true;
    result.ok = true;
    result.location = local;
    return result;
}

Result downloadFiles(ftpCurlClient &client, const QString &appId, const QString &version,
                     const QMap<QString, QByteArray> &digests, const QString &downloadFolder)
{
    if (!updateServer::isValidAppId(appId) || !updateServer::isValidVersionText(version))
        return failed(QStringLiteral("the app id or version cannot name a folder"));
    if (digests.isEmpty())
        return failed(QStringLiteral("the version information file publishes no digest of the files: refused"));
    const QString folderName = updateServer::filesUpdateFolderName(version);
    const QString updateFolder = downloadFolder + QLatin1Char('/') + folderName;
    // Each file that arrives and matches is taken out of this copy, so what is left at the end is
    // what was published but never came.
    QMap<QString, QByteArray> awaited = digests;
    qint64 total = 0;
    for (const QString &relative : updateServer::filesUpdateFolders()) {
        const QString suffix = relative.isEmpty() ? QString() : QLatin1Char('/') + relative;
        const QString localFolder = updateFolder + suffix;
        // Every time: a folder left from an earlier try may lack some.
        const QString notMade = makeRealFolder(downloadFolder, folderName + suffix);
        if (!notMade.isEmpty())
            return failed(notMade);
        qDebug().noquote() << "Online Download -> Folder:" << (relative.isEmpty() ? folderName : relative);
        // For the subfolder "b" of version 1.2 this gives
        // "/DrovikUIV2/<appId>/AppDataUpdate_1.2/b/"; for the version's own folder the suffix is
        // empty and the path ends after the folder name.
        const QByteArray remoteFolder =
            QStringLiteral("/DrovikUIV2/%1/%2%3/").arg(appId, folderName, suffix).toUtf8();
        if (!client.listDirectory(remoteFolder)) {
            // Just a subfolder may be missing. Without the version's own folder there is no
            // update, so that is an error like any other.
            if (client.lastWasMissing() && !relative.isEmpty())
                continue; // the server has no such folder for this version
            return failed(QStringLiteral("the folder %1 could not be listed: %2")
                              .arg(QString::fromUtf8(remoteFolder), client.lastError()));
        }
        for (const QByteArray &listed : client.listing()) {
            // The listing is the server's text. Each name is reduced to a plain file name before
            // it is used in a local path, and entries that give none are passed over.
            const QString name = updateServer::safeBaseName(listed);
            if (name.isEmpty() || !updateServer::looksLikeFile(name))
                continue;
            const QString path = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
            // A name listed twice fails here as well, since its first download removed it from
            // `awaited`.
            if (!awaited.contains(path))
                return failed(QStringLiteral("%1 has no published digest: the update is refused").arg(path));
            // The smaller of the limit for one file and what is left of the limit for the set.
            // Were those 30 and 100 with 85 already fetched, the next file could hold 15.
            const qint64 limit = qMin(updateServer::kMaxUpdateFileBytes, updateServer::kMaxFilesUpdateBytes - total);
            if (limit <= 0)
                return failed(QStringLiteral("the files of this version are larger than the program takes"));
            // The room a file needs is its size, when the server tells it;
            // the file may not grow past it.
            const QByteArray remote = remoteFolder + name.toUtf8();
            const qint64 size = client.getFileSize(remote);
            if (size > limit)
                return failed(QStringLiteral("%1 did not download: the file is larger than %2 bytes").arg(path).arg(limit));
            // A size of zero or less means the server told none, so the limit worked out above
            // applies instead.
            if (!client.downloadFile(remote, localFolder + QLatin1Char('/'), false, size > 0 ? size : limit))
                return failed(QStringLiteral("%1 did not download: %2").arg(path, client.lastError()));
            const QString local = localFolder + QLatin1Char('/') + name;
            if (updateServer::fileSha256(local) != awaited.value(path)) {
                // The file that failed is deleted; those fetched before it stay in the update
                // folder. The failed Result carries no location, so the caller is not pointed to
                // them.
                QFile::remove(local);
                return failed(QStringLiteral("%1 does not match the digest the server publishes").arg(path));
            }
            total += QFileInfo(local).size();
            awaited.remove(path);
        }
    }
    // Nothing was taken out of `awaited`, so no file was fetched at all. This is told apart from a
    // set that is merely incomplete, which is reported below with the first missing path.
    if (awaited.size() == digests.size())
        return failed(QStringLiteral("the server holds no file of this version"));
    if (!awaited.isEmpty())
        return failed(QStringLiteral("%1 is published but the server does not have it").arg(awaited.firstKey()));
    Result result;
    result.ok = true;
    result.verified = true; // every file matched its digest
    result.location = updateFolder;
    return result;
}

Result downloadSignedPackage(ftpCurlClient &client, const QString &appId, const QString &version,
                             const QByteArray &expectedSha256, const QByteArray &publicKey,
                             const QString &downloadFolder, const std::function<void(qint64 size)> &sizeKnown)
{
    // Nothing is fetched that could not be checked.
    if (publicKey.isEmpty())
        return refused(QStringLiteral("there is no signing key to check the package with"));
    Result result = downloadPackage(client, appId, version, expectedSha256, downloadFolder, sizeKnown);
    if (!result.ok)
        return result;
    // The digest is taken again from the file on disk, so that the signature is checked against
    // what will be handed on. It is not copied from the published value.
    const QByteArray digest = updateServer::fileSha256(result.location);
    const QByteArray statement =
        updateSignature::packageStatement(appId, version, updateServer::packageFileName(version), digest);
    // Stays false when the package cannot be read, because no signature was looked at then.
    // checkSignature() sets it otherwise.
    bool isRefusal = false;
    QByteArray signatureText;
    QString error = digest.isEmpty()
        ? QStringLiteral("the package cannot be read")
        : checkSignature(client, updateServer::packageSignaturePath(appId, version), downloadFolder, publicKey,
                         statement, &isRefusal, &signatureText);
    // Kept beside the package for the step that installs it, which checks
    // it again.
    const QString signatureFile = result.location + QStringLiteral(".sig");
    QFile kept(signatureFile);
    // The flush brings a write error, such as a full disk, to light here; left to close(), it
    // would come after the result had been decided.
    if (error.isEmpty() && (!kept.open(QIODevice::WriteOnly | QIODevice::Truncate)
                            || kept.write(signatureText) != signatureText.size() || !kept.flush())) {
        error = QStringLiteral("the signature cannot be kept: %1").arg(kept.errorString());
        isRefusal = false;
    }
    kept.close();
    if (!error.isEmpty()) {
        // Neither file may outlive a failure, or a package without a checked signature would lie
        // in the download folder. Removing a signature file that was never written does no harm.
        QFile::remove(result.location);
        QFile::remove(signatureFile);
        return isRefusal ? refused(QStringLiteral("the package is refused: %1").arg(error)) : failed(error);
    }
    qDebug() << "Online Download: the package's signature is valid";
    result.sha256 = digest;
    result.signatureFile = signatureFile;
    return result;
}

Result downloadSignedFiles(ftpCurlClient &client, const QString &appId, const QString &version,
                           const QMap<QString, QByteArray> &digests, const QByteArray &publicKey,
                           const QString &downloadFolder)
{
    // downloadFiles() makes the same checks, but the id, version and digests are used here before
    // it is called, in the statement and in the signature's path.
    if (!updateServer::isValidAppId(appId) || !updateServer::isValidVersionText(version))
        return failed(QStringLiteral("the app id or version cannot name a folder"));
    if (digests.isEmpty())
        return failed(QStringLiteral("the version information file publishes no digest of the files: refused"));
    if (publicKey.isEmpty())
        return refused(QStringLiteral("there is no signing key to check the files with"));
    bool isRefusal = false;
    QByteArray signatureText;
    // The statement is built from `digests` itself, so a valid signature vouches for that very
    // map. The same map has to go to downloadFiles() and into the manifest below; a changed one
    // would no longer be covered.
    const QByteArray statement = updateSignature::filesStatement(appId, version, digests);
    const QString error = checkSignature(client, updateServer::filesSignaturePath(appId, version), downloadFolder,
                                         publicKey, statement, &isRefusal, &signatureText);
    if (!error.isEmpty())
        return isRefusal ? refused(QStringLiteral("the files are refused: %1").arg(error)) : failed(error);
    qDebug() << "Online Download: the signature of the files' digests is valid";
    Result result = downloadFiles(client, appId, version, digests, downloadFolder);
    if (!result.ok)
        return result;
    // What the updater checks again, with the key installed with it.
    QString keptError;
    // Written after the files, into the folder downloadFiles() made. If either write fails the
    // whole download fails, though the files stay on disk.
    if (!filesReplacement::writeSignedStatement(result.location, statement, signatureText, &keptError)
        || !filesReplacement::writeManifest(result.location, digests, &keptError))
        return failed(keptError);
    return result;
}

} // namespace appUpdateDownload
