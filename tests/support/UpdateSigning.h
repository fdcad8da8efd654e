#pragma once
// A signing key of the test's own for application updates: made when the
// test runs (never stored), it signs what the test's update server
// publishes. A test that includes this links libcrypto (LIBS
// PkgConfig::CRYPTO). Header only.

#include <QByteArray>

#include <openssl/evp.h>

namespace TavrinTest {

class UpdateSigningKey
{
public:
    UpdateSigningKey()
    {
        EVP_PKEY_CTX *context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        if (context && EVP_PKEY_keygen_init(context) == 1)
            EVP_PKEY_keygen(context, &m_key);
        EVP_PKEY_CTX_free(context);
    }
    ~UpdateSigningKey() { EVP_PKEY_free(m_key); }
    UpdateSigningKey(const UpdateSigningKey &) = delete;
    UpdateSigningKey &operator=(const UpdateSigningKey &) = delete;

    bool isValid() const { return m_key != nullptr; }

    // The 32 bytes of the public key.
    QByteArray publicKey() const
    {
        QByteArray key(32, '\0');
        size_t length = size_t(key.size());
        if (!m_key || EVP_PKEY_get_raw_public_key(m_key, reinterpret_cast<unsigned char *>(key.data()), &length) != 1)
            return QByteArray();
        return key;
    }
    // As the setting "UpdateServer/SigningKey" holds it.
    QString publicKeyText() const { return QString::fromLatin1(publicKey().toBase64()); }

    // The 64 bytes of the signature of `message`.
    QByteArray sign(const QByteArray &message) const
    {
        QByteArray signature(64, '\0');
        size_t length = size_t(signature.size());
        EVP_MD_CTX *context = EVP_MD_CTX_new();
        const bool signedIt = context && m_key && EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key) == 1
            && EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &length,
                              reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()))
                == 1;
        EVP_MD_CTX_free(context);
        return signedIt ? signature : QByteArray();
    }
    // A signature file as the server publishes it.
    QByteArray signatureFile(const QByteArray &message) const { return sign(message).toBase64() + "\n"; }

private:
    EVP_PKEY *m_key = nullptr;
};

} // namespace TavrinTest
