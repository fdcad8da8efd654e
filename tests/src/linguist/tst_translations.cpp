// The shipped language files: for each of the seventeen languages the .qm
// the build made loads and holds translations, and its source file
// (resources/translations/<Language>.ts) has every text translated, no text
// left as the English source where a translation is expected (except the
// short list in translationExceptions.txt), the plural forms of its
// language, the source's placeholders and "&" shortcut marks, no space
// parting a quoted word from its quotation marks or added around a piece
// of a composed sentence, and nothing lrelease complains about.

#include "QtLinguist.h"
#include "TestSupport.h"
#include "translationCheck.h"

#include <QMetaEnum>
#include <QTemporaryDir>
#include <QTranslator>

using namespace translationCheck;

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void language_data();
    void language();

private:
    Exceptions m_exceptions;
};

void TestTranslations::initTestCase()
{
    QString error;
    m_exceptions = Exceptions::read(QStringLiteral(TAVRIN_TRANSLATION_EXCEPTIONS), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestTranslations::language_data()
{
    QTest::addColumn<int>("index");
    const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
    QCOMPARE(languages.keyCount(), 17);
    for (int i = 0; i < languages.keyCount(); ++i)
        QTest::newRow(languages.key(i)) << languages.value(i);
}

void TestTranslations::language()
{
    QFETCH(int, index);
    const QString key = QLatin1String(QMetaEnum::fromType<QtLinguist::Language>().valueToKey(index));
    const bool english = index == QtLinguist::English;

    QStringList found;
    // The file the program loads.
    const QString qm = QStringLiteral(TAVRIN_APP_DIR "/translation/%1.qm").arg(key);
    QTranslator translator;
    if (!translator.load(qm))
        found << QStringLiteral("%1: %2 does not load").arg(key, qm);
    else if (translator.isEmpty())
        found << QStringLiteral("%1: %2 holds no translation").arg(key, qm);

    const QString tsPath = QStringLiteral(TAVRIN_SOURCE_DIR "/resources/translations/%1.ts").arg(key);
    const TsFile ts = readTsFile(tsPath);
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    // The file's language is the one it is named for: lrelease takes the
    // plural rules from it.
    QVERIFY2(QtLinguist::languageForLocale(QLocale(ts.language)) == index,
             qPrintable(QStringLiteral("%1 says its language is \"%2\"").arg(tsPath, ts.language)));

    found << problems(ts, key, english, m_exceptions);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString report = lreleaseReport(QStringLiteral(TAVRIN_LRELEASE), tsPath, dir.filePath(key + QStringLiteral(".qm")));
    if (!report.isEmpty())
        found << QStringLiteral("%1: lrelease says: %2").arg(key, report);
    for (const QString &problem : qAsConst(found))
        qWarning().noquote() << problem;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1: %2 problems (listed above)").arg(key).arg(found.size())));
}

TAVRIN_TEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
