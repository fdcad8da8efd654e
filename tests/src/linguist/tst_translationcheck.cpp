// The translation check itself, on small translation files made to show
// each fault it must find (tests/fixtures/translations/).

#include "TestSupport.h"
#include "translationCheck.h"

#include <QTemporaryDir>

using namespace translationCheck;

namespace {

QString fixturePath(const QString &name)
{
    return TavrinTest::fixture(QStringLiteral("translations/") + name);
}

} // namespace

// Most of the work is in findsFaults, one fixture per row with the exact problems it must give.
// The other slots cover input that cannot be read at all, and what lrelease itself reports.
class TestTranslationCheck : public QObject
{
    Q_OBJECT

private slots:
    void findsFaults_data();
    void findsFaults();
    void unreadableFile();
    void badExceptionPattern();
    void lreleaseReportsWhatItDrops();
};

// The language column is the name the reports begin with, and it also selects which exceptions
// apply. Expected lists are compared in order, so a new fault in a fixture needs its line at the
// matching place.
void TestTranslationCheck::findsFaults_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("all fine: exceptions, reordered placeholders, plural, vanished")
        << "good_German.ts" << "German" << QStringList();
    // A finished translation with no text is reported as "empty", separately from the "unfinished"
    // ones.
    QTest::newRow("unfinished, or finished but empty")
        << "unfinished_German.ts" << "German"
        << QStringList{QStringLiteral("German / DMacroPage / \"Save\": unfinished"),
                       QStringLiteral("German / DMacroPage / \"Delete\": unfinished"),
                       QStringLiteral("German / DMacroPage / \"Export\": empty")};
    QTest::newRow("identical to the source, with and without an exception")
        << "identical_German.ts" << "German"
        << QStringList{QStringLiteral("German / DMacroPage / \"Save\": identical to the source")};
    // Placeholders are compared by which ones occur, not by their order: "%1 %2" against "%2" is a
    // fault, while the reordered ones in the first row are not. Shortcut marks are compared by
    // count, and one too many is as wrong as one too few.
    QTest::newRow("placeholders and shortcut marks lost or added")
        << "placeholders_French.ts" << "French"
        << QStringList{
               // The exception is German's only.
               QStringLiteral("French / DMacroPage / \"Turbo\": identical to the source"),
               QStringLiteral("French / DMacroPage / \"Macro %1 has a delay longer than %2 ms\": placeholders %1 %2 "
                              "in the source, %2 in \"La macro a un délai de plus de %2 ms\""),
               QStringLiteral("French / DMacroPage / \"Key %1\": placeholders %1 in the source, %1 %2 in \"Touche %1 %2\""),
               QStringLiteral("French / DMacroPage / \"Quit(&Q)\": 1 \"&\" shortcut marks in the source, 0 in \"Quitter\""),
               QStringLiteral("French / DMacroPage / \"Save\": 0 \"&\" shortcut marks in the source, 1 in \"&Enregistrer\"")};
    // The number of forms must fit the language: 2 are given where Polish has 3. %n is judged
    // apart from the numbered placeholders, so "%n warstwa" is reported as having none although it
    // contains %n.
    QTest::newRow("plural forms missing, empty, without the number")
        << "numerus_Polish.ts" << "Polish"
        << QStringList{
               QStringLiteral("Polish / DMacroPage / \"%n key(s)\": 2 plural forms, the language has 3"),
               QStringLiteral("Polish / DMacroPage / \"%n macro(s)\": empty"),
               QStringLiteral("Polish / DMacroPage / \"%n profile(s)\": no plural form shows the number %n"),
               QStringLiteral("Polish / DMacroPage / \"%n layer(s) of %1\": placeholders %1 in the source, none in "
                              "\"%n warstwa\"")};
    // The space may stand before the closing mark, after the opening one or on both sides, and
    // German marks and guillemets both count. The last two entries concern spaces at the ends of
    // the whole text, which are a fault only where the source has none.
    QTest::newRow("spaces inside quotation marks and around pieces of a sentence")
        << "quotes_German.ts" << "German"
        << QStringList{
               QStringLiteral("German / DMacroPage / \"Click \"Start\"\": a space inside its quotation marks in "
                              "\"Auf „Start “ klicken\""),
               QStringLiteral("German / DMacroPage / \"Click \"Stop\"\": a space inside its quotation marks in "
                              "\"Auf „ Stopp“ klicken\""),
               QStringLiteral("German / DMacroPage / \"Layer \"%1\"\": a space inside its quotation marks in "
                              "\"Ebene « %1 »\""),
               QStringLiteral("German / DMacroPage / \"Macro\": a space at its start or end that the source has not "
                              "in \"Makro\""),
               QStringLiteral("German / DMacroPage / \"Key Custom\": a space at its start or end that the source has "
                              "not in \"Tastenbelegung\"")};
    // Arabic needs six forms where Polish needs three, so the expected count has to come from the
    // language.
    QTest::newRow("six plural forms") << "numerus_Arabic.ts" << "Arabic" << QStringList();
    QTest::newRow("English: identical is right, unfinished is not")
        << "english_English.ts" << "English"
        << QStringList{QStringLiteral("English / DSeniorKeysPage / \"Close startup to tray\": unfinished")};
}

// Reads the exceptions and the fixture, runs the check and compares the whole list, so a surplus
// problem fails the row just as a missing one does.
void TestTranslationCheck::findsFaults()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFETCH(QStringList, expected);

    QString error;
    const Exceptions exceptions = Exceptions::read(fixturePath(QStringLiteral("exceptions.txt")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const TsFile ts = readTsFile(fixturePath(file));
    // A fixture that cannot be read stops here with its own message, before its read error could
    // turn up among the problems found.
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    // The third argument is true for English alone and permits texts identical to their source;
    // other faults are still reported.
    const QStringList found = problems(ts, language, language == QLatin1String("English"), exceptions);
    QVERIFY2(found == expected, qPrintable(QStringLiteral("found:\n  ") + found.join(QStringLiteral("\n  "))));
}

// A read error travels inside the TsFile to problems(), which must then return that one entry and
// nothing about single messages.
void TestTranslationCheck::unreadableFile()
{
    const Exceptions none;
    for (const QString &name : {QStringLiteral("broken_German.ts"), QStringLiteral("missing_German.ts")}) {
        const QStringList found = problems(readTsFile(fixturePath(name)), QStringLiteral("German"), false, none);
        QCOMPARE(found.size(), 1);
        // The entry begins with "German: " rather than "German / context / text", since it
        // concerns the whole file, and it has to name that file.
        QVERIFY2(found.first().startsWith(QLatin1String("German: ")) && found.first().contains(name),
                 qPrintable(found.first()));
    }
}

void TestTranslationCheck::badExceptionPattern()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("exceptions.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first line is a valid plain entry and the second a regular expression with an unclosed
    // group. The error must count lines from 1, and the good entry before the bad one must not
    // survive, as the last check shows.
    QVERIFY(file.write("RGB\nre:(unclosed\n") > 0);
    // Exceptions::read opens the file by name, so the buffered text has to be on disk first.
    file.close();
    QString error;
    const Exceptions exceptions = Exceptions::read(file.fileName(), &error);
    QVERIFY2(error.contains(QLatin1String("line 2")), qPrintable(error));
    // A list that cannot be read allows nothing.
    QVERIFY(!exceptions.allows(QStringLiteral("German"), QStringLiteral("RGB")));
}

void TestTranslationCheck::lreleaseReportsWhatItDrops()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString lrelease = QStringLiteral(TAVRIN_LRELEASE);
    // An empty report means lrelease had no complaint. The .qm file goes into the temporary
    // directory, which keeps the fixture directory unchanged.
    QCOMPARE(lreleaseReport(lrelease, fixturePath(QStringLiteral("good_German.ts")), dir.filePath(QStringLiteral("a.qm"))),
             QString());
    // Turkish has one plural form: lrelease drops the second and says so.
    QFile turkish(dir.filePath(QStringLiteral("Turkish.ts")));
    QVERIFY(turkish.open(QIODevice::WriteOnly));
    // The language attribute "tr" is what gives lrelease its plural rule; the two numerusform
    // entries are one more than that rule has room for.
    QVERIFY(turkish.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"tr\">"
                          "<context><name>C</name><message numerus=\"yes\"><source>%n key(s)</source><translation>"
                          "<numerusform>%n tuş</numerusform><numerusform>%n tuşlar</numerusform></translation>"
                          "</message></context></TS>\n")
            > 0);
    turkish.close();
    const QString report = lreleaseReport(lrelease, turkish.fileName(), dir.filePath(QStringLiteral("b.qm")));
    // Looks for two words of the report only, so the rest of lrelease's wording may change.
    QVERIFY2(report.contains(QLatin1String("plural forms")), qPrintable(report));
}

TAVRIN_TEST_GUILESS_MAIN(TestTranslationCheck)
#include "tst_translationcheck.moc"
