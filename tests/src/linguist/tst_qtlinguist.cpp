/*
 * Turns locales into language numbers, loads compiled translations by those numbers and checks
 * what QCoreApplication::translate() then returns. Locale and direction lookups are static;
 * loading goes through a QtLinguist object, built on the files beside the program or on a
 * temporary directory. For the directory a small .ts file is written, compiled by lrelease and
 * loaded. An installed translation affects the whole process, so a linguist has to be destroyed
 * before a later test can expect the untranslated "Login".
 */
#include "QtLinguist.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class TestQtLinguist : public QObject
{
    Q_OBJECT

private slots:
    void systemLocaleChoosesLanguage_data();
    void systemLocaleChoosesLanguage();
    void everyShippedLanguageLoads();
    void failedLoadKeepsLanguageInUse_data();
    void failedLoadKeepsLanguageInUse();
    void arabicIsReadFromRightToLeft();

private:
    // Compiles a translation of the gate's button into dir/<file>.qm.
    bool makeLanguageFile(const QString &dir, const QString &file, const char *language, const char *login);
    // Compiles a German translation of the gate's button into dir/German.qm.
    bool makeGermanFile(const QString &dir) { return makeLanguageFile(dir, QStringLiteral("German"), "de_DE", "Anmelden"); }
};

void TestQtLinguist::systemLocaleChoosesLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("index");

    // The country matters for Chinese: zh_CN expects 1 while zh_TW, zh_HK and zh_SG expect 2, so
    // the language part of the locale alone cannot decide.
    QTest::newRow("Chinese, China") << "zh_CN" << 1;
    QTest::newRow("Chinese, Taiwan") << "zh_TW" << 2;
    QTest::newRow("Chinese, Hong Kong") << "zh_HK" << 2;
    QTest::newRow("Chinese, Singapore") << "zh_SG" << 2;
    QTest::newRow("English, US") << "en_US" << 3;
    QTest::newRow("Japanese") << "ja_JP" << 4;
    QTest::newRow("Korean") << "ko_KR" << 5;
    QTest::newRow("Russian") << "ru_RU" << 6;
    QTest::newRow("Arabic") << "ar_EG" << 7;
    // From here on the country differs from the language's home in several rows (es_MX, pt_BR,
    // de_AT, fr_CA): one number serves a language in whatever country it is spoken.
    QTest::newRow("Spanish, Mexico") << "es_MX" << 8;
    QTest::newRow("Portuguese, Brazil") << "pt_BR" << 9;
    QTest::newRow("German, Austria") << "de_AT" << 10;
    QTest::newRow("Italian") << "it_IT" << 11;
    QTest::newRow("Polish") << "pl_PL" << 12;
    QTest::newRow("French, Canada") << "fr_CA" << 13;
    QTest::newRow("Ukrainian") << "uk_UA" << 14;
    QTest::newRow("Czech") << "cs_CZ" << 15;
    QTest::newRow("Turkish") << "tr_TR" << 16;
    QTest::newRow("Vietnamese") << "vi_VN" << 17;
    // Locales with no language of their own expect 3, the number en_US gets, and not 0 or a
    // failure.
    QTest::newRow("Thai falls back to English") << "th_TH" << 3;
    QTest::newRow("Dutch falls back to English") << "nl_NL" << 3;
    QTest::newRow("C locale") << "C" << 3;
}

void TestQtLinguist::systemLocaleChoosesLanguage()
{
    QFETCH(QString, locale);
    QFETCH(int, index);
    QCOMPARE(QtLinguist::languageForLocale(QLocale(locale)), index);
}

void TestQtLinguist::everyShippedLanguageLoads()
{
    // The files built beside the program: one per language, all valid.
    QtLinguist linguist;
    QCOMPARE(linguist.languageFiles().size(), 17);
    // Keys start at 1, so with 17 entries the last one is found under 17.
    QCOMPARE(linguist.languageFiles().value(1), QStringLiteral("Zh_SM.qm"));
    QCOMPARE(linguist.languageFiles().value(9), QStringLiteral("Portugal.qm"));
    QCOMPARE(linguist.languageFiles().value(17), QStringLiteral("Vietnamese.qm"));
    // One object loads all the files in turn, so each load after the first also replaces a
    // language already in use.
    for (int index = 1; index <= 17; ++index)
        QVERIFY2(linguist.loadLanguage(index), qPrintable(linguist.languageFiles().value(index)));
}

void TestQtLinguist::failedLoadKeepsLanguageInUse_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("polishFile"); // content of Polish.qm; empty: no file

    QTest::newRow("file missing") << 12 << QByteArray();
    QTest::newRow("file broken") << 12 << QByteArray("not a translation file\n");
    // 0 and 18 lie just outside the valid range 1 to 17.
    QTest::newRow("no language 0") << 0 << QByteArray();
    QTest::newRow("no language 18") << 18 << QByteArray();
    QTest::newRow("negative") << -1 << QByteArray();
}

void TestQtLinguist::failedLoadKeepsLanguageInUse()
{
    QFETCH(int, index);
    QFETCH(QByteArray, polishFile);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // German is the one language put into the directory, so index 12 finds no file unless the row
    // supplies content for Polish.qm.
    QVERIFY(makeGermanFile(dir.path()));
    if (!polishFile.isEmpty()) {
        QFile polish(dir.filePath(QStringLiteral("Polish.qm")));
        QVERIFY(polish.open(QIODevice::WriteOnly));
        polish.write(polishFile);
    }

    // Asks the application anew at each call, so the answer follows the translation installed at
    // that moment; with none installed it is the source text.
    const auto translated = [] {
        return QCoreApplication::translate("DLoginWidget", "Login");
    };
    {
        QtLinguist linguist(dir.path());
        QCOMPARE(translated(), QStringLiteral("Login"));
        QVERIFY(linguist.loadLanguage(10));
        QCOMPARE(translated(), QStringLiteral("Anmelden"));

        // The return value alone would not show whether the old translation was removed before the
        // new one failed; the text checked next does.
        QVERIFY(!linguist.loadLanguage(index));
        QCOMPARE(translated(), QStringLiteral("Anmelden"));

        // Switching again still works after the failure.
        QVERIFY(linguist.loadLanguage(10));
        QCOMPARE(translated(), QStringLiteral("Anmelden"));
    }
    // The linguist takes its translation with it.
    QCOMPARE(translated(), QStringLiteral("Login"));
}

void TestQtLinguist::arabicIsReadFromRightToLeft()
{
    // The application's direction follows the loaded language in the
    // program (tst_languageswitch); here the table behind it.
    for (int index = QtLinguist::Zh_SM; index <= QtLinguist::Vietnamese; ++index)
        QCOMPARE(QtLinguist::layoutDirection(index), index == QtLinguist::Arabic ? Qt::RightToLeft : Qt::LeftToRight);

    // Loading a language in a process without a graphical interface works.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The text is not ASCII, so this also shows that UTF-8 survives the way through the .ts file,
    // lrelease and the .qm file.
    QVERIFY(makeLanguageFile(dir.path(), QStringLiteral("Arabic"), "ar_EG", "تسجيل الدخول"));
    QtLinguist linguist(dir.path());
    QVERIFY(linguist.loadLanguage(QtLinguist::Arabic));
    QCOMPARE(QCoreApplication::translate("DLoginWidget", "Login"), QString::fromUtf8("تسجيل الدخول"));
}

// Writes <name>.ts, lets lrelease turn it into <name>.qm, and returns true only if the .ts file
// could be opened, lrelease ended in time with exit code 0 and the .qm file is there.
bool TestQtLinguist::makeLanguageFile(const QString &dir, const QString &name, const char *language,
                                      const char *login)
{
    const QString ts = dir + QStringLiteral("/%1.ts").arg(name);
    const QString qm = dir + QStringLiteral("/%1.qm").arg(name);
    QFile file(ts);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Context and source text must match the translate("DLoginWidget", "Login") calls exactly, or
    // the lookup finds nothing. The login text goes in unescaped, so it must not contain XML
    // markup characters.
    file.write(QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                          "<TS version=\"2.1\" language=\"")
               + language
               + "\">\n<context>\n"
                 "<name>DLoginWidget</name>\n<message>\n<source>Login</source>\n"
                 "<translation>"
               + login + "</translation>\n</message>\n</context>\n</TS>\n");
    // Closing flushes the text to disk; lrelease is another process and sees only what has been
    // written out.
    file.close();
    QProcess lrelease;
    lrelease.start(QStringLiteral(TAVRIN_LRELEASE), {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
    // The exit code means something only once the process has ended, so the wait comes first; it
    // gives up after 60 seconds and also fails if lrelease could not start.
    return lrelease.waitForFinished(60000) && lrelease.exitCode() == 0 && QFile::exists(qm);
}

TAVRIN_TEST_GUILESS_MAIN(TestQtLinguist)
#include "tst_qtlinguist.moc"
