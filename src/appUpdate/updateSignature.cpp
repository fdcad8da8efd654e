#include "appUpdate/updateSignature.h"

#include <QList>
#include <QRegularExpression>

#include <sodium.h>

namespace updateSignature {

namespace {

// Base64 of exactly `bytes` bytes, nothing else.
QByteArray decodeBase64(const QByteArray &text, int bytes)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$"));
    const QByteArray trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 4 * ((bytes + 2) / 3)
        || !pattern.match(QString::fromLatin1(trimmed)).hasMatch())
        return QByteArray();
    const auto decoded = QByteArray::fromBase64Encoding(trimmed, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != bytes)
        return QByteArray();
    return decoded.decoded;
}

QByteArray statementHead(const char *kind, const QString &appId, const QString &version)
{
    return QByteArray(kind) + '\n' + appId.toUtf8() + '\n' + version.toUtf8() + '\n';
}

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

// libsodium is ready (sodium_init is safe to call from any thread, and
// more than once).
bool sodiumReady(QString *error)
{
    if (sodium_init() < 0) {
        *error = QStringLiteral("libsodium could not be initialised");
        return false;
    }
    return true;
}

// A canonical encoding of a point of the prime-order group: not of small
// order, without a part of small order.
bool isProperKey(const QByteArray &key)
{
    return key.size() == kPublicKeyBytes && crypto_core_ed25519_is_valid_point(bytes(key)) == 1;
}

} // namespace

QByteArray parsePublicKey(const QString &text, QString *error)
{
    const QByteArray key = decodeBase64(text.toLatin1(), kPublicKeyBytes);
    if (key.isEmpty()) {
        *error = QStringLiteral("the signing key is not the base64 text of a 32-byte Ed25519 public key");
        return QByteArray();
    }
    if (!sodiumReady(error))
        return QByteArray();
    if (!isProperKey(key)) {
        *error = QStringLiteral("the signing key is not a proper Ed25519 public key (a point of small order, or "
                                "not in its canonical form)");
        return QByteArray();
    }
    return key;
}

QByteArray parseSignature(const QByteArray &text, QString *error)
{
    const QByteArray signature = decodeBase64(text, kSignatureBytes);
    if (signature.isEmpty())
        *error = QStringLiteral("the signature file does not hold the base64 text of a 64-byte Ed25519 signature");
    return signature;
}

QByteArray packageStatement(const QString &appId, const QString &version, const QString &fileName,
                            const QByteArray &sha256)
{
    return statementHead("tavrin-update-package", appId, version) + fileName.toUtf8() + '\n' + sha256.toHex() + '\n';
}

QByteArray filesStatement(const QString &appId, const QString &version, const QMap<QString, QByteArray> &sha256)
{
    QByteArray statement = statementHead("tavrin-update-files", appId, version);
    for (auto it = sha256.constBegin(); it != sha256.constEnd(); ++it)
        statement += it.value().toHex() + ' ' + it.key().toUtf8() + '\n';
    return statement;
}

bool readFilesStatement(const QByteArray &statement, QString *appId, QString *version,
                        QMap<QString, QByteArray> *sha256, QString *error)
{
    QList<QByteArray> lines = statement.split('\n');
    // Every line ends with a line feed: the last part is empty.
    if (lines.size() < 5 || !lines.last().isEmpty() || lines.at(0) != "tavrin-update-files") {
        *error = QStringLiteral("the statement is not one of a files update");
        return false;
    }
    lines.removeLast();
    *appId = QString::fromUtf8(lines.at(1));
    *version = QString::fromUtf8(lines.at(2));
    sha256->clear();
    for (int i = 3; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const QByteArray digest = QByteArray::fromHex(line.left(64));
        if (line.size() < 66 || line.at(64) != ' ' || digest.size() != 32) {
            *error = QStringLiteral("line %1 of the statement is not a digest and a path").arg(i + 1);
            return false;
        }
        sha256->insert(QString::fromUtf8(line.mid(65)), digest);
    }
    // Exactly as it is written: in the order of the paths, none twice,
    // lower-case digits, UTF-8 that reads back as it was.
    if (filesStatement(*appId, *version, *sha256) != statement) {
        *error = QStringLiteral("the statement is not written as a files update's statement is");
        return false;
    }
    return true;
}

Verdict verify(const QByteArray &publicKey, const QByteArray &message, const QByteArray &signature, QString *error)
{
    if (publicKey.size() != kPublicKeyBytes) {
        *error = QStringLiteral("no signing key to check with");
        return Verdict::Uncheckable;
    }
    if (!sodiumReady(error))
        return Verdict::Uncheckable;
    if (!isProperKey(publicKey)) {
        *error = QStringLiteral("the signing key is not a proper Ed25519 public key");
        return Verdict::Uncheckable;
    }
    if (signature.size() != kSignatureBytes) {
        *error = QStringLiteral("the signature is not 64 bytes long");
        return Verdict::Invalid;
    }
    // Refuses an S that is not below the group's order and an R of small
    // order as well as a signature that does not fit.
    if (crypto_sign_verify_detached(bytes(signature), bytes(message), quint64(message.size()), bytes(publicKey))
        != 0) {
        *error = QStringLiteral("the signature is not valid for this update and the signing key");
        return Verdict::Invalid;
    }
    return Verdict::Valid;
}

} // namespace updateSignature
