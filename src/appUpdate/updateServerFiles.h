#pragma once
// What the program reads from the update server, checked before any of it
// becomes part of a path: the version information file, version texts,
// names from folder listings and published SHA-256 digests. Also the server
// and local layout of an application update.
//
// Server layout, under /DrovikUIV2/<app id>/:
//   VersionInfo.ini                 [<app id>] Version, Sha256; [UpgradeModel] Model;
//                                   [Files] <path>=<SHA-256> for every file of a
//                                   files update, the path relative to
//                                   AppDataUpdate_<version> ("a.png",
//                                   "images/hidImages/b.png")
//   <version>.deb                   the Debian package (upgrade model 1)
//   <version>.deb.sig               its signature (updateSignature.h)
//   AppDataUpdate_<version>/...     the files of a version (upgrade model 0)
//   AppDataUpdate_<version>.sig     the signature of their [Files] digests
//
// Uses Qt Core only.

#include "appUpdate/ftpCurlClient.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

struct ftpAccountInfo;

namespace updateServer {

// Longest version text taken from the server.
constexpr int kMaxVersionLength = 32;
// Largest version information file taken from the server.
constexpr qint64 kMaxVersionFileBytes = 64 * 1024;
// Largest application package taken from the server.
constexpr qint64 kMaxPackageBytes = qint64(1) << 30;
// Largest file of a files update, and all of them together.
constexpr qint64 kMaxUpdateFileBytes = qint64(64) << 20;
constexpr qint64 kMaxFilesUpdateBytes = qint64(1) << 30;
// Folders of a files update (upgrade model 0), fetched in this order.
QStringList filesUpdateFolders();

// "V_" (or "v_") and one to six dotted numbers of at most five digits, at
// most kMaxVersionLength characters: the only version texts that may name
// a file or folder.
bool isValidVersionText(const QString &text);
// An app id that may name a server folder: letters, digits, "_" and "-".
bool isValidAppId(const QString &appId);
// 64 hexadecimal digits.
bool isSha256Text(const QString &text);
// A name from a server listing as a plain local file name: its last path
// part; empty when that is empty, "." or "..", starts with a dot, holds a
// control character or is longer than 255 bytes.
QString safeBaseName(const QByteArray &listedName);
// A name that counts as a file in a files update: it has a dot that is not
// its last character.
bool looksLikeFile(const QString &name);

struct VersionInfo
{
    bool valid = false;
    QString error;         // why it is not valid
    QString version;       // the newest version offered
    int upgradeModel = -1; // 1 package, any other value files; -1: none given
    QByteArray sha256;     // the package's published digest (raw bytes); empty: none published
    // The files update's published digests (raw bytes) by path relative to
    // the version's folder.
    QMap<QString, QByteArray> fileDigests;
};

// Reads a downloaded version information file. The version defaults to
// "V_1.00.00" when the file gives none; a version that is not a valid
// version text, or a digest (of the package or of a file) that is not 64
// hexadecimal digits, makes the file invalid.
VersionInfo readVersionInfo(const QString &path, const QString &appId);

// True when the server's version is newer than both, compared as numbers.
bool offersUpdate(const QString &serverVersion, const QString &skippedVersion, const QString &runningVersion);

QByteArray versionInfoPath(const QString &appId);
QByteArray packagePath(const QString &appId, const QString &version);
QString packageFileName(const QString &version);
QString filesUpdateFolderName(const QString &version);
QByteArray packageSignaturePath(const QString &appId, const QString &version);
QByteArray filesSignaturePath(const QString &appId, const QString &version);

// A setting of the update: the user's settings file when it has the key,
// else the program's defaults.
QVariant configuredSetting(const QString &key);

// The signing key the program checks a download with, before it hands it
// on: "UpdateServer/SigningKey" of the settings; empty (with why in *error)
// when the setting is missing or holds no proper key. What installs the
// update trusts only the key installed with the program
// (updateFileAccess.h).
QByteArray configuredSigningKey(QString *error);

// The program's transfer limits, with what the settings say of the update
// server's connection ("UpdateServer/CaFile" and "UpdateServer/AllowPlainFtp"
// in the user or the default settings).
ftpTransferOptions configuredTransferOptions();

// A client of the update server with the account's texts.
std::shared_ptr<ftpCurlClient> clientFor(const ftpAccountInfo &account, const ftpTransferOptions &options);

// The SHA-256 digest of a file; empty when it cannot be read.
QByteArray fileSha256(const QString &path);

} // namespace updateServer
