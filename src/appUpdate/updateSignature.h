#pragma once
// The signatures of application updates. The maker signs, with an Ed25519
// key, a short statement about each update: the app id, the version and
// the SHA-256 digest of the package, or of every file of a files update.
// The server publishes the signature beside the update, and the program
// trusts only the public key that the setting "UpdateServer/SigningKey"
// names (the user's settings, else the program's defaults). Nothing an
// update brings is installed or handed to the updater unless its signature
// is valid for that key.
//
// The check uses the system's libcrypto (OpenSSL 3), loaded when the first
// signature is checked, as libcurl is loaded by the first transfer.
//
// Uses Qt Core only.

#include <QByteArray>
#include <QMap>
#include <QString>

namespace updateSignature {

constexpr int kPublicKeyBytes = 32;
constexpr int kSignatureBytes = 64;
// Largest signature file taken from the server.
constexpr qint64 kMaxSignatureFileBytes = 1024;

// A public key written as the base64 text of its 32 bytes; empty (with why
// in *error) when the text is not one.
QByteArray parsePublicKey(const QString &text, QString *error);
// The key the program trusts; empty (with why in *error) when the setting
// is missing or holds no key.
QByteArray configuredPublicKey(QString *error);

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

enum class Verdict {
    Valid,
    Invalid,     // the signature does not fit the statement and the key
    Uncheckable, // no key, or libcrypto missing: nothing can be checked
};

// Checks an Ed25519 signature of `message` with `publicKey`.
Verdict verify(const QByteArray &publicKey, const QByteArray &message, const QByteArray &signature, QString *error);

} // namespace updateSignature
