// The signatures of application updates: the texts a key and a signature
// are written in, the statements a signature covers, and the check of a
// signature through the system's libcrypto with a key the test makes.

#include "TestSupport.h"
#include "UpdateSigning.h"

#include "appUpdate/updateSignature.h"

#include <QCryptographicHash>

using TavrinTest::UpdateSigningKey;

class TestUpdateSignature : public QObject
{
    Q_OBJECT

private:
    UpdateSigningKey m_key;

private slots:
    void initTestCase() { QVERIFY(m_key.isValid()); }

    void keyTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes"); // 0: refused
        const QString key = QString::fromLatin1(QByteArray(32, '\x11').toBase64());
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
