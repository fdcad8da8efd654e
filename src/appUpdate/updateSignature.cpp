#include "appUpdate/updateSignature.h"

#include "appUpdate/updateServerFiles.h"

#include <QDebug>
#include <QRegularExpression>

#include <mutex>

#include <dlfcn.h>
#include <openssl/err.h>
#include <openssl/evp.h>

namespace updateSignature {

namespace {

// The soname of OpenSSL 3's libcrypto; libcurl's TLS brings the same one.
const char kLibraryFileName[] = "libcrypto.so.3";

// The libcrypto functions an Ed25519 check calls.
struct Crypto
{
    decltype(&EVP_PKEY_new_raw_public_key) newRawPublicKey = nullptr;
    decltype(&EVP_PKEY_free) freeKey = nullptr;
    decltype(&EVP_MD_CTX_new) newContext = nullptr;
    decltype(&EVP_MD_CTX_free) freeContext = nullptr;
    decltype(&EVP_DigestVerifyInit) verifyInit = nullptr;
    decltype(&EVP_DigestVerify) verifyOneShot = nullptr;
    decltype(&ERR_clear_error) clearErrors = nullptr;
};

template <typename F> bool take(void *handle, const char *name, F *function, QString *missing)
{
    *function = reinterpret_cast<F>(dlsym(handle, name));
    if (!*function)
        *missing = QString::fromLatin1(name);
    return *function != nullptr;
}

// Loaded on the first check and kept until the process ends; null (with
// why in *error) when the library or one of its functions is missing. A
// failed load is tried again by the next check.
const Crypto *crypto(QString *error)
{
    static std::mutex mutex;
    static Crypto loaded;
    static bool ready = false;
    std::lock_guard<std::mutex> lock(mutex);
    if (ready)
        return &loaded;
    void *handle = dlopen(kLibraryFileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *why = dlerror();
        *error = QStringLiteral("libcrypto (%1) could not be loaded: %2")
                     .arg(QLatin1String(kLibraryFileName), QString::fromLocal8Bit(why ? why : "unknown error"));
        return nullptr;
    }
    Crypto c;
    QString missing;
    const bool complete = take(handle, "EVP_PKEY_new_raw_public_key", &c.newRawPublicKey, &missing)
        && take(handle, "EVP_PKEY_free", &c.freeKey, &missing)
        && take(handle, "EVP_MD_CTX_new", &c.newContext, &missing)
        && take(handle, "EVP_MD_CTX_free", &c.freeContext, &missing)
        && take(handle, "EVP_DigestVerifyInit", &c.verifyInit, &missing)
        && take(handle, "EVP_DigestVerify", &c.verifyOneShot, &missing)
        && take(handle, "ERR_clear_error", &c.clearErrors, &missing);
    if (!complete) {
        dlclose(handle);
        *error = QStringLiteral("libcrypto (%1) has no function %2").arg(QLatin1String(kLibraryFileName), missing);
        return nullptr;
    }
    loaded = c;
    ready = true;
    return &loaded;
}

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

} // namespace

QByteArray parsePublicKey(const QString &text, QString *error)
{
    const QByteArray key = decodeBase64(text.toLatin1(), kPublicKeyBytes);
    if (key.isEmpty())
        *error = QStringLiteral("the signing key is not the base64 text of a 32-byte Ed25519 public key");
    return key;
}

QByteArray configuredPublicKey(QString *error)
{
    const QString text = updateServer::configuredSetting(QStringLiteral("UpdateServer/SigningKey")).toString();
    if (text.trimmed().isEmpty()) {
        *error = QStringLiteral("no signing key is set ([UpdateServer] SigningKey)");
        return QByteArray();
    }
    return parsePublicKey(text, error);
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

Verdict verify(const QByteArray &publicKey, const QByteArray &message, const QByteArray &signature, QString *error)
{
    if (publicKey.size() != kPublicKeyBytes) {
        *error = QStringLiteral("no signing key to check with");
        return Verdict::Uncheckable;
    }
    if (signature.size() != kSignatureBytes) {
        *error = QStringLiteral("the signature is not 64 bytes long");
        return Verdict::Invalid;
    }
    const Crypto *c = crypto(error);
    if (!c)
        return Verdict::Uncheckable;
    EVP_PKEY *key = c->newRawPublicKey(EVP_PKEY_ED25519, nullptr,
                                       reinterpret_cast<const unsigned char *>(publicKey.constData()),
                                       size_t(publicKey.size()));
    if (!key) {
        c->clearErrors();
        *error = QStringLiteral("the signing key is not an Ed25519 public key");
        return Verdict::Uncheckable;
    }
    EVP_MD_CTX *context = c->newContext();
    Verdict verdict = Verdict::Uncheckable;
    if (!context) {
        *error = QStringLiteral("libcrypto could not make a verification context");
    } else if (c->verifyInit(context, nullptr, nullptr, nullptr, key) != 1) {
        *error = QStringLiteral("libcrypto could not start an Ed25519 verification");
    } else if (c->verifyOneShot(context, reinterpret_cast<const unsigned char *>(signature.constData()),
                                size_t(signature.size()),
                                reinterpret_cast<const unsigned char *>(message.constData()),
                                size_t(message.size()))
               == 1) {
        verdict = Verdict::Valid;
    } else {
        *error = QStringLiteral("the signature is not valid for this update and the signing key");
        verdict = Verdict::Invalid;
    }
    if (context)
        c->freeContext(context);
    c->freeKey(key);
    // A refused signature leaves its reason on this thread's error queue,
    // where a later TLS call of libcurl would find it.
    c->clearErrors();
    return verdict;
}

} // namespace updateSignature
