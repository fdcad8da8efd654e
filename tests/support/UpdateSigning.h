#pragma once
// A signing key of the test's own for application updates: made when the
// test runs (never stored), it signs what the test's update server
// publishes, as a publisher's openssl does. A test that includes this links
// libcrypto (LIBS PkgConfig::CRYPTO). Header only.
//
// And the privileged package step laid out beside a program of the test
// (its test build, which runs the installer a test names), with the key
// it trusts installed as an install lays it out.

#include "TestFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>

#include <sys/stat.h>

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

// Lays out the package step's test build as <bin>/tavrin-install-package and
// `publicKeyText` as the key it trusts (<bin>/../share/tavrin/), the
// folders writable by their owner only. The step runs the installer named
// by TAVRIN_TEST_PACKAGE_INSTALLER.
inline bool layOutPackageStep(const QString &bin, const QString &publicKeyText)
{
    const QString step = bin + QStringLiteral("/tavrin-install-package");
    const QString share = QDir::cleanPath(bin + QStringLiteral("/../share"));
    const QString key = share + QStringLiteral("/tavrin/update-signing-key.pub");
    QFile::remove(step);
    if (!QDir().mkpath(bin) || !QFile::copy(QStringLiteral(TAVRIN_APP_DIR "/tavrin-install-package-test"), step)
        || !writeTestFile(key, publicKeyText.toLatin1() + "\n"))
        return false;
    for (const QString &folder : {bin, share, share + QStringLiteral("/tavrin")}) {
        if (::chmod(QFile::encodeName(folder).constData(), 0755) != 0)
            return false;
    }
    return ::chmod(QFile::encodeName(key).constData(), 0644) == 0;
}

} // namespace TavrinTest
