#pragma once
// Reads a Qt Linguist source file (.ts) and finds what a translator left
// undone or broke: unfinished or empty translations, texts left as in the
// source where a translation is expected, plural forms the language lacks,
// placeholders (%1..%9, %n) and "&" shortcut marks lost or added, the
// two ends of a pair ("Volume+", "Volume-") translated unlike each other,
// and spaces where they part words from their quotation marks ("„Makro “")
// or a translation from the sentence it is put into.

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace translationCheck {

struct Message
{
    QString context;
    QString source;
    bool numerus = false;
    QString type;              // "", "unfinished", "vanished", "obsolete"
    QStringList translations;  // one, or one per plural form
};

struct TsFile
{
    QString language; // the file's language attribute ("de", "zh_CN")
    QList<Message> messages;
    QString error;    // not empty: the file could not be read
};

TsFile readTsFile(const QString &path);

// An exception list: one text per line, "#" starts a comment line; "re:"
// starts a regular expression over the whole text; a leading
// "<Language>:" (a key of QtLinguist::Language) limits the line to that
// language. The translation check lists the source texts that may stay
// untranslated, the text-fit check the widgets that may cut their text.
class Exceptions
{
public:
    static Exceptions read(const QString &path, QString *error);
    bool allows(const QString &language, const QString &text) const;

private:
    struct Rule
    {
        QString language; // empty: every language
        QString text;
        QRegularExpression pattern;
    };
    QList<Rule> m_rules;
};

// The number of plural forms Qt's translation files hold for the language
// of that code, or 0 when the check does not know it.
int pluralForms(const QString &languageCode);

// One line per problem: "<language> / <context> / "<source>": <what>".
// identicalIsRight: the language is the source's own (English), where a
// translation equal to the source is correct.
QStringList problems(const TsFile &file, const QString &language, bool identicalIsRight,
                     const Exceptions &exceptions);

// What lrelease reports about the file (warnings, errors), empty when it
// has nothing to say.
QString lreleaseReport(const QString &lrelease, const QString &tsPath, const QString &qmPath);

} // namespace translationCheck
