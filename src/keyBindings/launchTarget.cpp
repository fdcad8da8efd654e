#include "keyBindings/launchTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

launchTarget invalid(const QString &problem)
{
    launchTarget target;
    target.problem = problem;
    return target;
}

// Whether a value is a program followed by arguments, as older versions
// stored a program and its arguments: the program first (in double quotes
// when its path holds blanks), then blanks and more.
bool isProgramWithArguments(const QString &value, const launchTarget::PathProbe &probe)
{
    const auto isProgram = [&probe](const QString &path) {
        return QDir::isAbsolutePath(path) && probe(path).exists;
    };
    if (value.startsWith(QLatin1Char('"'))) {
        const int close = value.indexOf(QLatin1Char('"'), 1);
        return close > 1 && !value.mid(close + 1).trimmed().isEmpty() && isProgram(value.mid(1, close - 1));
    }
    static const QRegularExpression blank(QStringLiteral("\\s"));
    for (int at = value.indexOf(blank); at > 0; at = value.indexOf(blank, at + 1)) {
        if (!value.mid(at).trimmed().isEmpty() && isProgram(value.left(at)))
            return true;
    }
    return false;
}

} // namespace

launchTarget::PathProbe launchTarget::fileSystem()
{
    return [](const QString &path) {
        const QFileInfo info(path);
        PathFacts facts;
        facts.exists = info.exists();
        facts.isFile = info.isFile();
        facts.isDir = info.isDir();
        facts.isExecutable = info.isFile() && info.isExecutable();
        return facts;
    };
}

launchTarget launchTarget::fromValue(const QString &value, const PathProbe &probe)
{
    const QString text = value.trimmed();
    if (text.isEmpty())
        return invalid(QStringLiteral("nothing is set"));

    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        launchTarget target;
        target.kind = WebAddress;
        target.url = url;
        return target;
    }

    // A program followed by arguments, from a profile of an older version:
    // the arguments are never run, and nor is the program without them,
    // which is not what the key was bound to.
    const bool exists = QDir::isAbsolutePath(value) && probe(value).exists;
    if (!exists && isProgramWithArguments(text, probe)) {
        launchTarget refused = invalid(
            QStringLiteral("the value is a program followed by arguments, as older versions stored it; "
                           "programs are started without arguments, so nothing is started "
                           "(choose the program again on the key page)"));
        refused.storedWithArguments = true;
        return refused;
    }

    // The path is the value as it is stored (blanks and all); a file
    // address stands for its path.
    const QString path = scheme == QLatin1String("file") && url.isValid() && url.isLocalFile() ? url.toLocalFile()
                                                                                               : value;
    if (!QDir::isAbsolutePath(path))
        return invalid(QStringLiteral("not a full path or web address on this system"));

    const PathFacts facts = probe(path);
    if (facts.exists) {
        launchTarget target;
        target.path = QDir::cleanPath(path);
        if (facts.isExecutable)
            target.kind = Program;
        else if (facts.isFile || facts.isDir)
            target.kind = Document;
        else
            return invalid(QStringLiteral("neither a file nor a folder"));
        return target;
    }

    return invalid(QStringLiteral("nothing to open at that path"));
}
