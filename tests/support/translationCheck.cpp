/*
 * Parses a Qt Linguist file into a flat list of messages and turns what is wrong with them into
 * one-line texts for a test to print. readTsFile fills a TsFile and records a failure in its error
 * field, which problems looks at before it judges a single message. The per-message checks run
 * from the coarsest to the finest, and a coarse fault ends the work on that message. The pair
 * check needs the whole file and so comes last. Exceptions is loaded separately and asked just
 * about texts left identical to their source. lreleaseReport stands apart and runs the external
 * tool on the same file.
 */
#include "translationCheck.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QProcess>
#include <QTextStream>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>

namespace translationCheck {

namespace {

// Takes the text of nested elements too and leaves the reader on the end tag of the element, which
// the readNextStartElement loops of the callers rely on to find the next sibling.
QString readText(QXmlStreamReader &xml)
{
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

// Expects the reader on the start tag of a message and returns with it on the matching end tag, so
// that the loop in readTsFile can go on with the next message.
Message readMessage(QXmlStreamReader &xml, const QString &context)
{
    Message message;
    message.context = context;
    message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = readText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            // The attributes belong to the current start tag and are gone once the reader moves
            // on, so the type is taken before the text is read.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform"))
                        message.translations << readText(xml);
                    else
                        xml.skipCurrentElement();
                }
            } else {
                // Adds one entry even for an empty element, so an empty translation arrives as a
                // list with one empty string, not as an empty list.
                message.translations << readText(xml);
            }
        } else {
            // An element left unskipped would end the loop early: the next readNextStartElement
            // would meet its end tag and return false.
            xml.skipCurrentElement();
        }
    }
    return message;
}

// The placeholders of a text, sorted: "%1", "%2", "%n" ("%L1" counts as
// "%1").
QStringList placeholders(const QString &text)
{
    // The L stands outside the captured group, so "%L1" is found as "%1". One digit is taken:
    // "%10" counts as "%1" followed by a plain 0.
    static const QRegularExpression pattern(QStringLiteral("%L?([1-9]|n)"));
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << QLatin1Char('%') + it.next().captured(1);
    // Sorting lets a translation reorder its placeholders, "%2 of %1" for "%1 of %2". Repeats are
    // kept, so using "%1" twice differs from using it once.
    std::sort(found.begin(), found.end());
    return found;
}

// The "&" shortcut marks: an "&" before a character other than a space or
// another "&" ("&&" is a plain ampersand), and not an HTML entity.
int shortcutMarks(const QString &text)
{
    static const QRegularExpression entity(QStringLiteral("^&(#[0-9]+|#x[0-9A-Fa-f]+|[A-Za-z]+);"));
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (i + 1 >= text.size() || text.at(i + 1).isSpace())
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            // Steps over the second half of the pair, or it would be read as a mark of its own.
            // "&&&File" gives one plain ampersand, then one shortcut mark.
            ++i;
            continue;
        }
        // The pattern is anchored to the start of this slice, so it tests the entity at i alone.
        // An entity longer than 12 characters, "&" and ";" included, counts as a mark.
        if (entity.match(text.mid(i, 12)).hasMatch())
            continue;
        ++count;
    }
    return count;
}

QString listed(const QStringList &marks)
{
    return marks.isEmpty() ? QStringLiteral("none") : marks.join(QLatin1Char(' '));
}

// Placeholders are removed first because the n of "%n" and the L of "%L1" are letters themselves:
// "%n / %1" has nothing to translate, "%n keys" has.
bool hasLetters(const QString &text)
{
    static const QRegularExpression marks(QStringLiteral("%L?([1-9]|n)"));
    QString rest = text;
    rest.remove(marks);
    return std::any_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.isLetter(); });
}

QString quoted(const QString &text)
{
    // Folds line breaks and runs of spaces into single spaces, which keeps each problem on one
    // line.
    QString shown = text.simplified();
    // A text of 81 characters becomes 77 plus three dots, 80 in all; one of exactly 80 is shown
    // whole.
    if (shown.size() > 80)
        shown = shown.left(77) + QStringLiteral("...");
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

} // namespace

TsFile readTsFile(const QString &path)
{
    TsFile file;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        file.error = QStringLiteral("cannot open %1: %2").arg(path, in.errorString());
        return file;
    }
    QXmlStreamReader xml(&in);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        file.error = QStringLiteral("%1 is not a translation source file").arg(path);
        return file;
    }
    file.language = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        // Messages take the name read so far, so the name element has to come before them in its
        // context, and a new context starts again with an empty one.
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = readText(xml);
            else if (xml.name() == QLatin1String("message"))
                file.messages << readMessage(xml, context);
            else
                xml.skipCurrentElement();
        }
    }
    // Malformed XML makes the loops above end just as the end of an element does, so this is where
    // it shows. The messages read until then stay in the list, which is why error must be checked
    // before they are used.
    if (xml.hasError())
        file.error = QStringLiteral("%1, line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return file;
}

// Writes to error on failure and leaves it untouched on success, so the caller should pass an
// empty string. A file that cannot be opened gives a list without rules.
Exceptions Exceptions::read(const QString &path, QString *error)
{
    Exceptions exceptions;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot open %1: %2").arg(path, in.errorString());
        return exceptions;
    }
    QTextStream stream(&in);
    stream.setCodec("UTF-8");
    // The prefix must begin with a capital, so "re:" is not taken for a language. It is split off
    // first, which lets "German:re:F[0-9]+" be a pattern for one language. A plain text that
    // itself starts like "Mode:" is split in the same way.
    static const QRegularExpression languagePrefix(QStringLiteral("^([A-Z][A-Za-z_]+):(.*)$"));
    int lineNumber = 0;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        ++lineNumber;
        // Trimming serves this test alone: the rule keeps its outer spaces, and they count in the
        // comparison. A "#" after a space does not start a comment.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        Rule rule;
        rule.text = line;
        const QRegularExpressionMatch prefix = languagePrefix.match(line);
        if (prefix.hasMatch()) {
            rule.language = prefix.captured(1);
            rule.text = prefix.captured(2);
        }
        if (rule.text.startsWith(QLatin1String("re:"))) {
            // Anchored at both ends: "re:F[0-9]+" matches "F12" but not "F12 key".
            rule.pattern.setPattern(QRegularExpression::anchoredPattern(rule.text.mid(3)));
            if (!rule.pattern.isValid()) {
                if (error)
                    *error = QStringLiteral("%1, line %2: %3").arg(path).arg(lineNumber).arg(rule.pattern.errorString());
                // One bad pattern discards the rules already read, so the caller gets either the
                // full list or none.
                return Exceptions();
            }
            rule.text.clear();
        }
        exceptions.m_rules << rule;
    }
    return exceptions;
}

bool Exceptions::allows(const QString &language, const QString &text) const
{
    for (const Rule &rule : m_rules) {
        if (!rule.language.isEmpty() && rule.language != language)
            continue;
        // An empty pattern marks a plain text rule, compared exactly and with its case. Even a
        // bare "re:" is not empty here, because anchoring wraps it in characters of its own.
        if (rule.pattern.pattern().isEmpty() ? rule.text == text : rule.pattern.match(text).hasMatch())
            return true;
    }
    return false;
}

int pluralForms(const QString &languageCode)
{
    // QLocale reduces the code to its language, so "zh_CN" and "zh_TW" share a case. A code it
    // does not know falls to the default.
    switch (QLocale(languageCode).language()) {
    case QLocale::Chinese:
    case QLocale::Japanese:
    case QLocale::Korean:
    case QLocale::Vietnamese:
    case QLocale::Turkish:
        return 1;
    case QLocale::English:
    case QLocale::German:
    case QLocale::Spanish:
    case QLocale::Portuguese:
    case QLocale::Italian:
    case QLocale::French:
        return 2;
    case QLocale::Polish:
    case QLocale::Russian:
    case QLocale::Ukrainian:
    case QLocale::Czech:
        return 3;
    case QLocale::Arabic:
        return 6;
    default:
        return 0;
    }
}

namespace {

// The text with its last plus sign (ASCII or full width) turned into the
// matching minus sign, or an empty text when it has none.
QString plusToMinus(const QString &text)
{
    const int ascii = text.lastIndexOf(QLatin1Char('+'));
    const int wide = text.lastIndexOf(QChar(0xFF0B));
    if (ascii < 0 && wide < 0)
        return QString();
    QString minus = text;
    // At least one index is valid here, so the larger one is the last plus sign: "A+B+" becomes
    // "A+B-". The width is kept because sources and translations may use either.
    if (ascii > wide)
        minus[ascii] = QLatin1Char('-');
    else
        minus[wide] = QChar(0xFF0D);
    return minus;
}

// A pair of texts of one context that differ only in a plus and a minus
// sign ("Screen brightness+", "Screen brightness-") names two ends of one
// thing: their translations must differ only in that sign too, so that the
// two read as a pair side by side.
QStringList unevenPairs(const TsFile &file, const QString &language)
{
    // Filled completely before the search below, so the two ends may stand in either order. The
    // pointers lead into file.messages, which must not change while they are used.
    QHash<QString, const Message *> bySource;
    for (const Message &message : file.messages) {
        if (!message.numerus && message.translations.size() == 1 && message.type.isEmpty())
            bySource.insert(message.context + QLatin1Char('\n') + message.source, &message);
    }
    QStringList found;
    for (const Message &message : file.messages) {
        if (message.numerus || message.translations.size() != 1 || !message.type.isEmpty())
            continue;
        // Each message is tried as the plus end. A text without a plus gives an empty string and
        // is skipped, so the minus end does not report the pair a second time.
        const QString minusSource = plusToMinus(message.source);
        const Message *minus = minusSource.isEmpty() ? nullptr
                                                     : bySource.value(message.context + QLatin1Char('\n') + minusSource);
        if (!minus)
            continue;
        const QString expected = plusToMinus(message.translations.first());
        const QString actual = minus->translations.first();
        // Drops hyphen, full-width and true minus signs and evens out spaces, so the translator
        // may choose the style of minus. "Ton-" and "Ton −" both become "Ton".
        auto signless = [](QString text) {
            return text.remove(QLatin1Char('-')).remove(QChar(0xFF0D)).remove(QChar(0x2212)).simplified();
        };
        // An empty expected text means that the translation of the plus end has lost its plus
        // sign.
        if (expected.isEmpty() || signless(expected) != signless(actual))
            found << QStringLiteral("%1 / %2 / %3 and %4: %5 and %6 do not read as a pair")
                         .arg(language, message.context, quoted(message.source), quoted(minus->source),
                              quoted(message.translations.first()), quoted(actual));
    }
    return found;
}

// Whether c ends a quotation that the mark `open` began: the double
// quotation marks and guillemets of the shipped languages.
bool closesQuote(QChar open, QChar c)
{
    switch (open.unicode()) {
    // The straight mark closes itself, which is why hasLooseQuote asks whether a mark closes
    // before it asks whether it opens.
    case '"':
        return c == QLatin1Char('"');
    case 0x201E: // „ closed by “ (German, Czech) or ” (Polish)
        return c.unicode() == 0x201C || c.unicode() == 0x201D;
    case 0x201C:
        return c.unicode() == 0x201D;
    case 0x00AB:
        return c.unicode() == 0x00BB;
    case 0x300C:
        return c.unicode() == 0x300D;
    case 0x300E:
        return c.unicode() == 0x300F;
    default:
        return false;
    }
}

// Must list the same marks as the cases of closesQuote. One added here alone would stay on the
// stack and keep the quotations around it from being closed.
bool opensQuote(QChar c)
{
    return c == QLatin1Char('"') || c.unicode() == 0x201E || c.unicode() == 0x201C || c.unicode() == 0x00AB
        || c.unicode() == 0x300C || c.unicode() == 0x300E;
}

// A space a line may break at; the no-break spaces that French sets
// inside its guillemets are not.
bool isBreakableSpace(QChar c)
{
    // isSpace is true for the no-break spaces as well, so they are excluded by code.
    return c.isSpace() && c.unicode() != 0x00A0 && c.unicode() != 0x202F && c.unicode() != 0x2007;
}

// A quoted part of the text that a breakable space parts from one of its
// quotation marks: "„Makro “", "« Touche »".
bool hasLooseQuote(const QString &text)
{
    // The marks still open, innermost last. In "„Makro “" the first mark is pushed, the last one
    // closes it, and the space before that one is the fault. A mark left open at the end, as in
    // 19", is not reported.
    QVector<QChar> open;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!open.isEmpty() && closesQuote(open.last(), c)) {
            if (i > 0 && isBreakableSpace(text.at(i - 1)))
                return true;
            open.removeLast();
        } else if (opensQuote(c)) {
            if (i + 1 < text.size() && isBreakableSpace(text.at(i + 1)))
                return true;
            open.append(c);
        }
    }
    return false;
}

// A translation that begins or ends with a space where its source does
// not: the pieces of a composed text ("Macro" in "„%3->%4“") bring it
// into the middle of a sentence or a quotation.
bool addsOuterSpace(const QString &source, const QString &translation)
{
    const auto starts = [](const QString &t) { return !t.isEmpty() && t.front().isSpace(); };
    const auto ends = [](const QString &t) { return !t.isEmpty() && t.back().isSpace(); };
    // Judges added spaces only: "Taste:" for "Key: " passes, "Taste: " for "Key:" does not.
    return (starts(translation) && !starts(source)) || (ends(translation) && !ends(source));
}

} // namespace

QStringList problems(const TsFile &file, const QString &language, bool identicalIsRight,
                     const Exceptions &exceptions)
{
    QStringList found;
    if (!file.error.isEmpty())
        return {QStringLiteral("%1: %2").arg(language, file.error)};
    // The form count follows the language attribute of the file, while the language argument
    // labels the problems and selects the exceptions. An unknown language is reported once, and
    // its 0 then switches off the count check below.
    const int forms = pluralForms(file.language);
    if (forms == 0)
        found << QStringLiteral("%1: unknown language \"%2\" in the file").arg(language, file.language);

    for (const Message &message : file.messages) {
        if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
            continue; // not compiled into the .qm
        // The three-argument arg replaces all places in one pass, so a "%1" inside the quoted
        // source is left alone. Chained calls would fill it in.
        const QString where = QStringLiteral("%1 / %2 / %3: ").arg(language, message.context, quoted(message.source));
        if (message.type == QLatin1String("unfinished")) {
            found << where + QStringLiteral("unfinished");
            continue;
        }
        if (message.numerus && forms > 0 && message.translations.size() != forms) {
            found << where + QStringLiteral("%1 plural forms, the language has %2").arg(message.translations.size()).arg(forms);
            continue;
        }
        // Has to come before the test for identical texts, since all_of is true for an empty list.
        if (message.translations.isEmpty()
            || std::any_of(message.translations.cbegin(), message.translations.cend(),
                           [](const QString &t) { return t.trimmed().isEmpty(); })) {
            found << where + QStringLiteral("empty");
            continue;
        }
        const bool identical = std::all_of(message.translations.cbegin(), message.translations.cend(),
                                           [&message](const QString &t) { return t == message.source; });
        // Does not end the work on the message, so an identical text still goes through the checks
        // below.
        if (identical && !identicalIsRight && hasLetters(message.source)
            && !exceptions.allows(language, message.source)) {
            found << where + QStringLiteral("identical to the source");
        }

        const QStringList sourceMarks = placeholders(message.source);
        QStringList numbered = sourceMarks;
        numbered.removeAll(QStringLiteral("%n"));
        bool someFormHasN = false;
        for (const QString &translation : message.translations) {
            QStringList marks = placeholders(translation);
            someFormHasN = someFormHasN || marks.contains(QStringLiteral("%n"));
            // Tested before "%n" is taken out of the marks of a plural form, which would hide the
            // addition.
            if (!sourceMarks.contains(QStringLiteral("%n")) && marks.contains(QStringLiteral("%n"))) {
                found << where + QStringLiteral("adds %n in ") + quoted(translation);
                break;
            }
            // A plural form may say its number in words ("one key"):
            // only the numbered placeholders must all be there.
            if (message.numerus)
                marks.removeAll(QStringLiteral("%n"));
            // For "%n of %1 keys" the form "one of %1 keys" is right: both sides come down to
            // "%1". Outside plural messages "%n" must match like the rest.
            const QStringList expected = message.numerus ? numbered : sourceMarks;
            if (marks != expected) {
                // The translation is appended after arg has run, because its own "%1" would
                // otherwise be open to replacement.
                found << where + QStringLiteral("placeholders %1 in the source, %2 in ")
                                     .arg(listed(expected), listed(marks))
                             + quoted(translation);
                break;
            }
            if (shortcutMarks(translation) != shortcutMarks(message.source)) {
                found << where + QStringLiteral("%1 \"&\" shortcut marks in the source, %2 in ")
                                     .arg(shortcutMarks(message.source))
                                     .arg(shortcutMarks(translation))
                             + quoted(translation);
                break;
            }
        }
        if (message.numerus && sourceMarks.contains(QStringLiteral("%n")) && !someFormHasN)
            found << where + QStringLiteral("no plural form shows the number %n");
        // A loop of its own, since the one above may stop at an earlier form. It too reports at
        // most one fault per message.
        for (const QString &translation : message.translations) {
            if (hasLooseQuote(translation)) {
                found << where + QStringLiteral("a space inside its quotation marks in ") + quoted(translation);
                break;
            }
            if (addsOuterSpace(message.source, translation)) {
                found << where + QStringLiteral("a space at its start or end that the source has not in ")
                             + quoted(translation);
                break;
            }
        }
    }
    found << unevenPairs(file, language);
    return found;
}

QString lreleaseReport(const QString &lrelease, const QString &tsPath, const QString &qmPath)
{
    QProcess process;
    // Warnings written to standard error reach readAll below through this; it has to be set before
    // the start.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(lrelease, {QStringLiteral("-silent"), tsPath, QStringLiteral("-qm"), qmPath});
    if (!process.waitForStarted(30000))
        return QStringLiteral("lrelease did not start: %1").arg(process.errorString());
    if (!process.waitForFinished(120000)) {
        process.kill();
        // Waits for the killed process to go, so that process is not destroyed while it still
        // runs.
        process.waitForFinished(10000);
        return QStringLiteral("lrelease did not end");
    }
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    // The exit code means nothing after a crash, so the exit status is tested as well.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("lrelease failed (%1): %2").arg(process.exitCode()).arg(output);
    // Text left after a normal exit is a warning, so callers should treat a non-empty result as a
    // finding even though lrelease succeeded.
    return output;
}

} // namespace translationCheck
