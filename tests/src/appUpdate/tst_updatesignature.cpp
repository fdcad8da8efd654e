// The signatures of application updates: the texts a key and a signature
// are written in, the statements a signature covers, and the check of a
// signature (libsodium) with a key the test makes (signed through libcrypto,
// as a publisher's openssl does). Keys of small order or in a form that is
// not canonical, and signatures whose S is not below the group's order, are
// refused: with them one signature would fit any update.

#include "TestSupport.h"
#include "UpdateSigning.h"

#include "appUpdate/updateSignature.h"

#include <QCryptographicHash>

#include <sodium.h>

using TavrinTest::UpdateSigningKey;

namespace {

// The eight points of small order, as Ed25519 writes them: the identity
// (order 1), (0, -1) (order 2), the two of order 4 and the four of order 8.
const char *const kSmallOrderPoints[] = {
    "0100000000000000000000000000000000000000000000000000000000000000",
    "ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
    "0000000000000000000000000000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000000000000000000000000080",
    "26e8958fc2b227b045c3f489f2ef98f0d5dfac05d3c63339b13802886d53fc05",
    "26e8958fc2b227b045c3f489f2ef98f0d5dfac05d3c63339b13802886d53fc85",
    "c7176a703d4dd84fba3c0b760d10670f2a2053fa2c39ccc64ec7fd7792ac037a",
    "c7176a703d4dd84fba3c0b760d10670f2a2053fa2c39ccc64ec7fd7792ac03fa",
};

// The order of the group, L = 2^252 + 27742317777372353535851937790883648493,
// little-endian as S is written.
const unsigned char kGroupOrder[32] = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7,
                                       0xa2, 0xde, 0xf9, 0xde, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10};

// A signature with L added to its S: the same S modulo L, which a lax check
// takes as well.
QByteArray withSPlusL(const QByteArray &signature)
{
    QByteArray result = signature;
    unsigned carry = 0;
    for (int i = 0; i < 32; ++i) {
        const unsigned sum = uchar(result.at(32 + i)) + kGroupOrder[i] + carry;
        result[32 + i] = char(sum & 0xff);
        carry = sum >> 8;
    }
    return result;
}

QByteArray someStatement()
{
    return updateSignature::packageStatement(QStringLiteral("139_EDN013"), QStringLiteral("V_2.07.00"),
                                             QStringLiteral("V_2.07.00.deb"),
                                             QCryptographicHash::hash("any package", QCryptographicHash::Sha256));
}

} // namespace

class TestUpdateSignature : public QObject
{
    Q_OBJECT

private:
    UpdateSigningKey m_key;

private slots:
    void initTestCase()
    {
        QVERIFY(m_key.isValid());
        QVERIFY(sodium_init() >= 0);
    }

    void keyTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes"); // 0: refused
        const QString key = m_key.publicKeyText();
        QTest::newRow("a key") << key << 32;
        QTest::newRow("blanks around it") << QStringLiteral("  ") + key + QStringLiteral("\n") << 32;
        QTest::newRow("31 bytes") << QString::fromLatin1(QByteArray(31, 'a').toBase64()) << 0;
        QTest::newRow("33 bytes") << QString::fromLatin1(QByteArray(33, 'a').toBase64()) << 0;
        QTest::newRow("not base64") << QString(key).replace(0, 1, QLatin1Char('*')) << 0;
        QTest::newRow("blank inside") << QString(key).insert(10, QLatin1Char(' ')) << 0;
        QTest::newRow("empty") << QString() << 0;
    }

    void keyTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        QString error;
        const QByteArray key = updateSignature::parsePublicKey(text, &error);
        QCOMPARE(key.size(), bytes);
        QCOMPARE(error.isEmpty(), bytes != 0);
    }

    void signatureFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("taken");
        const QByteArray signature = QByteArray(64, '\x22').toBase64();
        QTest::newRow("one line") << signature + "\n" << true;
        QTest::newRow("CR LF") << signature + "\r\n" << true;
        QTest::newRow("raw bytes") << QByteArray(64, '\x22') << false;
        QTest::newRow("63 bytes") << QByteArray(63, 'x').toBase64() << false;
        QTest::newRow("two signatures") << signature + "\n" + signature << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void signatureFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, taken);
        QString error;
        QCOMPARE(updateSignature::parseSignature(text, &error).size(), taken ? 64 : 0);
    }

    // A signature holds for exactly what it was made for: the same app, the
    // same version, the same file and bytes, and the key the program trusts.
    void packageSignatures_data()
    {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("otherKey");
        QTest::addColumn<int>("verdict");
        const int valid = int(updateSignature::Verdict::Valid);
        const int invalid = int(updateSignature::Verdict::Invalid);
        QTest::newRow("as signed") << "139_EDN013" << "V_2.07.00" << "V_2.07.00.deb" << QByteArray("package") << false
                                   << valid;
        QTest::newRow("other bytes") << "139_EDN013" << "V_2.07.00" << "V_2.07.00.deb" << QByteArray("packagf")
                                     << false << invalid;
        QTest::newRow("older version") << "139_EDN013" << "V_2.06.00" << "V_2.07.00.deb" << QByteArray("package")
                                       << false << invalid;
        QTest::newRow("another app") << "140_EDN014" << "V_2.07.00" << "V_2.07.00.deb" << QByteArray("package")
                                     << false << invalid;
        QTest::newRow("another file") << "139_EDN013" << "V_2.07.00" << "V_2.07.01.deb" << QByteArray("package")
                                      << false << invalid;
        QTest::newRow("another key") << "139_EDN013" << "V_2.07.00" << "V_2.07.00.deb" << QByteArray("package")
                                     << true << invalid;
    }

    void packageSignatures()
    {
        QFETCH(QString, appId);
        QFETCH(QString, version);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(bool, otherKey);
        QFETCH(int, verdict);
        const QByteArray signedStatement = updateSignature::packageStatement(
            QStringLiteral("139_EDN013"), QStringLiteral("V_2.07.00"), QStringLiteral("V_2.07.00.deb"),
            QCryptographicHash::hash("package", QCryptographicHash::Sha256));
        const QByteArray signature = m_key.sign(signedStatement);
        QCOMPARE(signature.size(), 64);
        UpdateSigningKey other;
        const QByteArray checked = updateSignature::packageStatement(
            appId, version, fileName, QCryptographicHash::hash(content, QCryptographicHash::Sha256));
        QString error;
        QCOMPARE(int(updateSignature::verify(otherKey ? other.publicKey() : m_key.publicKey(), checked, signature,
                                             &error)),
                 verdict);
        QCOMPARE(error.isEmpty(), verdict == int(updateSignature::Verdict::Valid));
    }

    void filesSignatureCoversEveryDigest()
    {
        const QMap<QString, QByteArray> files{{QStringLiteral("a.png"), QByteArray(32, 'a')},
                                              {QStringLiteral("images/hidImages/b.png"), QByteArray(32, 'b')}};
        const QByteArray statement =
            updateSignature::filesStatement(QStringLiteral("139_EDN013"), QStringLiteral("V_2.07.00"), files);
        QCOMPARE(statement, QByteArray("tavrin-update-files\n139_EDN013\nV_2.07.00\n") + QByteArray(32, 'a').toHex()
                                + " a.png\n" + QByteArray(32, 'b').toHex() + " images/hidImages/b.png\n");
        const QByteArray signature = m_key.sign(statement);
        QString error;
        QCOMPARE(updateSignature::verify(m_key.publicKey(), statement, signature, &error),
                 updateSignature::Verdict::Valid);
        // A file more, or one digest changed: no longer what was signed.
        QMap<QString, QByteArray> more = files;
        more.insert(QStringLiteral("tavrin"), QByteArray(32, 'c'));
        QMap<QString, QByteArray> changed = files;
        changed[QStringLiteral("a.png")] = QByteArray(32, 'd');
        for (const auto &other : {more, changed}) {
            const QByteArray otherStatement =
                updateSignature::filesStatement(QStringLiteral("139_EDN013"), QStringLiteral("V_2.07.00"), other);
            QCOMPARE(updateSignature::verify(m_key.publicKey(), otherStatement, signature, &error),
                     updateSignature::Verdict::Invalid);
        }
    }

    // A key that is no proper public key is refused as the setting's text
    // and by the check itself; and none of the signatures that a key of
    // small order lets fit any message (R a point of small order, S = 0)
    // passes with it.
    void keysThatAreNoKeys_data()
    {
        QTest::addColumn<QByteArray>("keyHex");
        const char *const names[] = {"identity (order 1)", "order 2", "order 4", "order 4, other sign",
                                     "order 8", "order 8, other sign", "the other order 8", "the other order 8, other sign"};
        for (int i = 0; i < 8; ++i)
            QTest::newRow(names[i]) << QByteArray(kSmallOrderPoints[i]);
        // y written as p, p + 1 (the identity again) and p + 2, and the
        // largest number of 255 bits: none below the prime.
        QTest::newRow("y = p") << QByteArray("edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f");
        QTest::newRow("y = p + 1") << QByteArray("eeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f");
        QTest::newRow("y = p + 2, other sign")
            << QByteArray("efffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff");
        QTest::newRow("2^255 - 1") << QByteArray("ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f");
        // A proper key with a point of order 8 added: on the curve, but not
        // in the group the signatures live in.
        QByteArray mixed(32, '\0');
        crypto_core_ed25519_add(reinterpret_cast<unsigned char *>(mixed.data()),
                                reinterpret_cast<const unsigned char *>(m_key.publicKey().constData()),
                                reinterpret_cast<const unsigned char *>(QByteArray::fromHex(kSmallOrderPoints[4]).constData()));
        QTest::newRow("a key plus a point of order 8") << mixed.toHex();
    }

    void keysThatAreNoKeys()
    {
        QFETCH(QByteArray, keyHex);
        const QByteArray key = QByteArray::fromHex(keyHex);
        QCOMPARE(key.size(), 32);
        QString error;
        QCOMPARE(updateSignature::parsePublicKey(QString::fromLatin1(key.toBase64()), &error), QByteArray());
        QVERIFY(!error.isEmpty());
        const QByteArray statement = someStatement();
        for (const char *point : kSmallOrderPoints) {
            const QByteArray signature = QByteArray::fromHex(point) + QByteArray(32, '\0');
            error.clear();
            QVERIFY2(updateSignature::verify(key, statement, signature, &error) != updateSignature::Verdict::Valid,
                     point);
            QVERIFY(!error.isEmpty());
        }
    }

    // A signature holds in its one canonical form only: S at or above the
    // group's order is refused, even where it is the proper S plus L; the
    // proper one still holds.
    void signaturesInTheirCanonicalFormOnly_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("valid");
        QTest::newRow("as made") << "as made" << true;
        QTest::newRow("S + L") << "S + L" << false;
        QTest::newRow("S = L") << "S = L" << false;
        QTest::newRow("S all ones") << "S all ones" << false;
        QTest::newRow("R of small order, S = 0") << "small R" << false;
    }

    void signaturesInTheirCanonicalFormOnly()
    {
        QFETCH(QString, form);
        QFETCH(bool, valid);
        const QByteArray statement = someStatement();
        QByteArray signature = m_key.sign(statement);
        QCOMPARE(signature.size(), 64);
        if (form == QLatin1String("S + L"))
            signature = withSPlusL(signature);
        else if (form == QLatin1String("S = L"))
            signature = signature.left(32) + QByteArray(reinterpret_cast<const char *>(kGroupOrder), 32);
        else if (form == QLatin1String("S all ones"))
            signature = signature.left(32) + QByteArray(31, '\xff') + '\x1f';
        else if (form == QLatin1String("small R"))
            signature = QByteArray::fromHex(kSmallOrderPoints[0]) + QByteArray(32, '\0');
        QString error;
        const updateSignature::Verdict verdict = updateSignature::verify(m_key.publicKey(), statement, signature, &error);
        QCOMPARE(verdict == updateSignature::Verdict::Valid, valid);
        QCOMPARE(error.isEmpty(), valid);
        // Written as the server publishes it, the same.
        error.clear();
        const QByteArray parsed = updateSignature::parseSignature(signature.toBase64() + "\n", &error);
        QCOMPARE(updateSignature::verify(m_key.publicKey(), statement, parsed, &error) == updateSignature::Verdict::Valid,
                 valid);
    }

    void withoutAKeyNothingIsValid()
    {
        const QByteArray statement("statement");
        QString error;
        QCOMPARE(updateSignature::verify(QByteArray(), statement, m_key.sign(statement), &error),
                 updateSignature::Verdict::Uncheckable);
        QVERIFY(!error.isEmpty());
    }
};

TAVRIN_TEST_GUILESS_MAIN(TestUpdateSignature)
#include "tst_updatesignature.moc"
