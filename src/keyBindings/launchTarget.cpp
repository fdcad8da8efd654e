#include "keyBindings/launchTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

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

// Programs that run a program text taken from their arguments, by the
// names they are installed under (without version numbers).
const QSet<QString> &programTextRunners()
{
    static const QSet<QString> names = [] {
        const char *const groups[] = {
            // shells and multi-call programs that hold one
            "sh bash rbash dash ash zsh ksh mksh pdksh oksh csh tcsh fish yash posh rc es elvish nu xonsh busybox "
            "toybox",
            // language interpreters
            "python pypy perl ruby jruby irb node nodejs deno bun php php-cgi lua luajit tclsh wish expect r "
            "rscript julia pwsh powershell guile racket sbcl clisp ecl gjs cjs qjs groovy scala elixir iex erl "
            "escript ocaml runghc runhaskell ghci swipl pike gdb lldb",
            // tools whose first operand is a program
            "awk gawk mawk nawk sed gsed dc m4 ed ex",
            // editors with command options
            "vi vim nvim gvim view rvim evim emacs emacsclient",
            // programs that start another command
            "xargs nice nohup setsid stdbuf timeout ionice chrt taskset prlimit sudo doas pkexec su runuser sg "
            "flock time watch script systemd-run unshare nsenter chroot firejail bwrap flatpak-spawn dbus-launch "
            "dbus-run-session strace ltrace valgrind find parallel ssh sshpass tmux screen run-parts "
            "start-stop-daemon unbuffer catchsegv torsocks proxychains xdg-su gksu kdesu",
            // terminals (-e runs a command)
            "x-terminal-emulator xterm uxterm gnome-terminal kgx konsole xfce4-terminal lxterminal mate-terminal "
            "terminator tilix alacritty kitty urxvt rxvt st foot wezterm qterminal sakura terminology guake tilda",
        };
        QSet<QString> set;
        for (const char *group : groups) {
            for (const QString &name : QString::fromLatin1(group).split(QLatin1Char(' ')))
                set.insert(name);
        }
        return set;
    }();
    return names;
}

// A program's name without its folder and without the version numbers
// installed names carry (python3.11, perl5.36.0, lua5.4, ksh93).
QString programName(const QString &path)
{
    const QString name = QFileInfo(path).fileName().toLower();
    int end = name.size();
    while (end > 0) {
        const QChar c = name.at(end - 1);
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('_'))
            break;
        --end;
    }
    return name.left(end);
}

// How deep env may run env.
constexpr int kMaxEnvLevels = 4;

} // namespace

launchTarget::PathProbe launchTarget::fileSystem()
{
    return [](const QString &path) {
        const QFileInfo info(path);
        PathFacts facts;
        facts.exists = info.exists();
        facts.isFile = info.isFile();
        facts.isExecutable = info.isFile() && info.isExecutable();
        if (QDir::isAbsolutePath(path)) {
            facts.resolved = info.canonicalFilePath();
        } else {
            const QString found = QStandardPaths::findExecutable(path);
            if (!found.isEmpty())
                facts.resolved = QFileInfo(found).canonicalFilePath();
        }
        return facts;
    };
}

QStringList launchTarget::splitCommand(const QString &text, bool *shellLine)
{
    QStringList parts;
    QString part;
    bool quoted = false;
    bool shell = false;
    int quotes = 0; // double quotes in a row
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) {
            if (++quotes == 3) {
                quotes = 0;
                part += c;
            }
            continue;
        }
        if (quotes == 1)
            quoted = !quoted;
        quotes = 0;
        if (!quoted && isShellCharacter(c))
            shell = true;
        if (!quoted && c.isSpace()) {
            if (!part.isEmpty())
                parts << part;
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.isEmpty())
        parts << part;
    if (shellLine)
        *shellLine = shell;
    return parts;
}

bool launchTarget::readsLikeShellLine(const QString &text)
{
    bool shell = false;
    splitCommand(text, &shell);
    return shell;
}

QString launchTarget::programTextProblem(const QString &program, const QStringList &arguments, const PathProbe &probe)
{
    QString name = program;
    QStringList rest = arguments;
    for (int level = 0; !rest.isEmpty(); ++level) {
        const PathFacts facts = probe(name);
        const QString named = programName(name);
        const QString resolved = facts.resolved.isEmpty() ? named : programName(facts.resolved);
        if (named != QLatin1String("env") && resolved != QLatin1String("env")) {
            if (programTextRunners().contains(named) || programTextRunners().contains(resolved))
                return QStringLiteral("%1 runs a program given in its arguments; it is started without them only")
                    .arg(QFileInfo(name).fileName());
            return QString();
        }
        // env: its options, then the command it runs, judged the same way.
        if (level == kMaxEnvLevels)
            return QStringLiteral("env runs env too often");
        int i = 0;
        for (; i < rest.size(); ++i) {
            const QString &word = rest.at(i);
            if (word == QLatin1String("--")) {
                ++i;
                break;
            }
            if (word == QLatin1String("-i") || word == QLatin1String("-")
                || word == QLatin1String("--ignore-environment"))
                continue;
            if (word == QLatin1String("-u")) {
                ++i; // the name that follows
                continue;
            }
            if (word.startsWith(QLatin1String("-u")) || word.startsWith(QLatin1String("--unset=")))
                continue;
            if (word.startsWith(QLatin1Char('-')))
                return QStringLiteral("env option %1 is not taken").arg(word.left(32));
            break;
        }
        if (i < rest.size() && rest.at(i).contains(QLatin1Char('=')))
            return QStringLiteral("env would set %1: a variable can change what a program runs")
                .arg(rest.at(i).left(64));
        if (i >= rest.size())
            return QString(); // env without a command shows the environment
        name = rest.at(i);
        rest = rest.mid(i + 1);
    }
    return QString();
}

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
    if (url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        launchTarget target;
        target.kind = WebAddress;
        target.url = url;
        return target;
    }

    // A path alone: how every value without arguments is stored.
    const QString path = scheme == QLatin1String("file") && url.isLocalFile() ? url.toLocalFile() : text;
    if (QDir::isAbsolutePath(path)) {
        const PathFacts facts = probe(path);
        if (facts.exists) {
            launchTarget target;
            target.kind = facts.isExecutable ? Program : Document;
            target.path = QDir::cleanPath(path);
            return target;
        }
    }

    bool shellLine = false;
    const QStringList parts = splitCommand(text, &shellLine);
    if (shellLine)
        return invalid(QStringLiteral("a command line for a shell is not run"));
    if (parts.isEmpty())
        return invalid(QStringLiteral("nothing is set"));
    const QString program = parts.first();
    if (!QDir::isAbsolutePath(program))
        return invalid(QStringLiteral("not a full path or web address on this system"));
    const PathFacts facts = probe(program);
    if (!facts.exists)
        return invalid(QStringLiteral("nothing to open at that path"));
    if (parts.size() > 1 && !facts.isExecutable)
        return invalid(QStringLiteral("arguments are given, but the path is no program"));
    const QString programText = programTextProblem(program, parts.mid(1), probe);
    if (!programText.isEmpty()) {
        launchTarget refused = invalid(programText);
        refused.runsProgramText = true;
        return refused;
    }
    launchTarget target;
    target.kind = facts.isExecutable ? Program : Document;
    target.path = QDir::cleanPath(program);
    target.arguments = parts.mid(1);
    return target;
}
