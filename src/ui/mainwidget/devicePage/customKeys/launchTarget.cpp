/*
 * Turns a stored value into something that can be started, and writes such values. fromValue tries
 * a web address first, then the whole text as one path, and only then a program with arguments;
 * each failure gives an Invalid target with its reason. The file system is reached only through
 * the probe passed in.
 */
#include "ui/mainwidget/devicePage/customKeys/launchTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

bool isShellCharacter(QChar c)
{
    switch (c.unicode()) {
    case ';':
    case '|':
    case '&':
    case '$':
    case '`':
    case '<':
    case '>':
    case '\n':
    case '\r':
        return true;
    default:
        return false;
    }
}

bool needsQuotes(const QString &part)
{
    // An empty argument has to be written as a pair of quotes, or it would vanish when the line is
    // split again.
    if (part.isEmpty())
        return true;
    for (const QChar c : part) {
        if (c.isSpace() || c == QLatin1Char('"') || isShellCharacter(c))
            return true;
    }
    return false;
}

launchTarget invalid(const QString &problem)
{
    launchTarget target;
    target.problem = problem;
    return target;
}

} // namespace

launchTarget::PathProbe launchTarget::fileSystem()
{
    return [](const QString &path) {
        const QFileInfo info(path);
        PathFacts facts;
        facts.exists = info.exists();
        facts.isFile = info.isFile();
        // Folders often carry the execute permission too; asking for a file as well keeps them
        // from becoming a Program.
        facts.isExecutable = info.isFile() && info.isExecutable();
        return facts;
    };
}

bool launchTarget::readsLikeShellLine(const QString &text)
{
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && isShellCharacter(c))
            return true;
    }
    return false;
}

// The parts "a b" and "c" give the line "a b" c, with quotes around the first part only.
QString launchTarget::argumentsText(const QStringList &arguments)
{
    QStringList parts;
    for (const QString &part : arguments) {
        if (needsQuotes(part))
            parts << QLatin1Char('"') + QString(part).replace(QLatin1String("\""), QLatin1String("\"\"\""))
                         + QLatin1Char('"');
        else
            parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

// Without arguments the path stays unquoted even with blanks in it, because fromValue probes the
// whole text as a path before it splits anything.
QString launchTarget::valueOf(const QString &program, const QStringList &arguments)
{
    if (arguments.isEmpty())
        return program;
    return argumentsText(QStringList(program) + arguments);
}

launchTarget launchTarget::fromValue(const QString &value, const PathProbe &probe)
{
    const QString text = value.trimmed();
    if (text.isEmpty())
        return invalid(QStringLiteral("nothing is set"));

    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A host is required, so "http:" alone is not taken as an address.
    if (url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        launchTarget target;
        target.kind = WebAddress;
        target.url = url;
        return target;
    }

    // A path alone: how every value without arguments is stored.
    const QString path = scheme == QLatin1String("file") && url.isLocalFile() ? url.toLocalFile() : text;
    // Comes before the shell check on purpose: an existing file whose name holds a blank or "&" is
    // opened under that name and never split or refused.
    if (QDir::isAbsolutePath(path)) {
        const PathFacts facts = probe(path);
        if (facts.exists) {
            launchTarget target;
            target.kind = facts.isExecutable ? Program : Document;
            target.path = QDir::cleanPath(path);
            return target;
        }
    }

    if (readsLikeShellLine(text))
        return invalid(QStringLiteral("a command line for a shell is not run"));
    const QStringList parts = QProcess::splitCommand(text);
    if (parts.isEmpty())
        return invalid(QStringLiteral("nothing is set"));
    const QString program = parts.first();
    if (!QDir::isAbsolutePath(program))
        return invalid(QStringLiteral("not a full path or web address on this system"));
    const PathFacts facts = probe(program);
    if (!facts.exists)
        return invalid(QStringLiteral("nothing to open at that path"));
    // Arguments can only be passed to a program, so a document followed by further parts is
    // refused.
    if (parts.size() > 1 && !facts.isExecutable)
        return invalid(QStringLiteral("arguments are given, but the path is no program"));
    launchTarget target;
    target.kind = facts.isExecutable ? Program : Document;
    target.path = QDir::cleanPath(program);
    target.arguments = parts.mid(1);
    return target;
}
