#pragma once
// The signatures of application updates. The maker signs, with an Ed25519
// key, a short statement about each update: the app id, the version and
// the SHA-256 digest of the package, or of every file of a files update.
// The server publishes the signature beside the update. The program checks
// it with the key its settings name (updateServer::configuredSigningKey),
// to refuse early; what installs the update (the privileged package step
// and the updater) checks it again with the key installed with the program
// (updateFileAccess.h). Nothing an update brings is installed unless its
// signature is valid for that key.
//
// The check is libsodium's: a key must be a canonical encoding of a point
// of the group the signatures live in (no point of small order, none with
// a part of small order), and a signature's S must be below the group's
// order; either way one signature could otherwise fit many statements.
//
// Uses Qt Core and libsodium only.

#include <QByteArray>
#include <QMap>
#include <QString>

namespace updateSignature {

constexpr int kPublicKeyBytes = 32;
constexpr int kSignatureBytes = 64;
// Largest signature file taken from the server.
constexpr qint64 kMaxSignatureFileBytes = 1024;

// A public key written as the base64 text of its 32 bytes; empty (with why
// in *error) when the text is not one, or the bytes are no proper Ed25519
// public key.
QByteArray parsePublicKey(const QString &text, QString *error);

// A signature file: the base64 text of the 64 bytes, blanks and line ends
// around it allowed; empty (with why in *error) when it is not one.
QByteArray parseSignature(const QByteArray &text, QString *error);

// What the signature of a package says:
//   tavrin-update-package\n<app id>\n<version>\n<file name>\n<SHA-256 hex>\n
QByteArray packageStatement(const QString &appId, const QString &version, const QString &fileName,
                            const QByteArray &sha256);
// What the signature of a files update says: the same head with
// "tavrin-update-files", then one line "<SHA-256 hex> <path>" for every file,
// in the order of their paths (relative to the version's folder).
QByteArray filesStatement(const QString &appId, const QString &version, const QMap<QString, QByteArray> &sha256);
// Reads a files statement back: its app id, version and digests by path;
// false (with why) when it is not exactly what filesStatement writes (the
// paths in order, none twice, each digest 64 lower-case hex digits).
bool readFilesStatement(const QByteArray &statement, QString *appId, QString *version,
                        QMap<QString, QByteArray> *sha256, QString *error);

enum class Verdict {
    Valid,
    Invalid,     // the signature does not fit the statement and the key
    Uncheckable, // no proper key, or no library to check with
};

// Checks an Ed25519 signature of `message` with `publicKey`.
Verdict verify(const QByteArray &publicKey, const QByteArray &message, const QByteArray &signature, QString *error);

} // namespace updateSignature
