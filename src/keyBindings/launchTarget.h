#pragma once
// What a key bound to "Launch Application" starts, without widgets: the
// stored value names a program (a full path, with arguments when it has
// any), a file or folder that the desktop opens with its handler, or a web
// address. The value is never a command line for a shell: no shell runs
// it, and a value that reads like one (";", "|", "&", "$", "`", "<", ">"
// or a line break outside quotes) is refused rather than half understood.
//
// Nor does a value hand a program text to a program that would run it. A
// shell, a language interpreter, a tool whose first operand is a program
// (awk, sed), an editor with command options, or a program whose job is to
// start another command (xargs, sudo, nohup, a terminal) takes its program
// from its arguments, inline (-c, -e, --eval, ...) or from any readable
// file, so such a program is started without arguments or not at all; a
// script is bound by choosing the script itself. The program is judged by
// its name and by the name of the file its links lead to (python3 ->
// python3.11, sh -> dash), version numbers left aside; env is judged by
// the program it runs.
//
// The form of a value: a full path alone (as every value without
// arguments has always been stored, spaces included); or the program and
// its arguments separated by blanks, where a part with blanks or quotes is
// quoted with double quotes and a double quote inside is written as three
// (the splitting of QProcess::splitCommand); or an http or https address.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

struct launchTarget
{
    enum Kind {
        Invalid,
        Program,    // started directly, with its arguments
        Document,   // a file or folder, opened with the desktop's handler
        WebAddress, // opened with the desktop's handler
    };

    Kind kind = Invalid;
    QString path; // Program and Document: the full path
    QStringList arguments;
    QUrl url;        // WebAddress
    QString problem; // Invalid: why, for the log
    // Invalid because the program named would run a program text from its
    // arguments (a shell, an interpreter, a launcher of commands).
    bool runsProgramText = false;

    // What the file system says about a path (tests give their own).
    struct PathFacts
    {
        bool exists = false;
        bool isFile = false;
        bool isExecutable = false;
        // The file the path leads to after its links; for a bare name, the
        // program of that name in the search path, as env finds it. Empty
        // when there is none.
        QString resolved;
    };
    using PathProbe = std::function<PathFacts(const QString &path)>;
    static PathProbe fileSystem();

    // Reads a stored value.
    static launchTarget fromValue(const QString &value, const PathProbe &probe = fileSystem());
    // The value that stores a program with arguments (none: the path alone).
    static QString valueOf(const QString &program, const QStringList &arguments);
    // Arguments as one line, quoted where they must be (the form a user
    // types them in and splitCommand reads back).
    static QString argumentsText(const QStringList &arguments);
    // The one splitting of a line into a program and its arguments, for
    // the checks and for the start alike: parts are separated by blanks;
    // double quotes group blanks into a part and three double quotes make
    // one (QProcess::splitCommand's rules). shellLine, when given, tells
    // whether a character that a shell would read as an operator or an
    // expansion stands outside quotes.
    static QStringList splitCommand(const QString &text, bool *shellLine = nullptr);
    // True when text holds a character that a shell would read as an
    // operator or an expansion, outside double quotes.
    static bool readsLikeShellLine(const QString &text);
    // Why program must not be started with arguments: it runs a program
    // text taken from them (see above). Empty when it may.
    static QString programTextProblem(const QString &program, const QStringList &arguments,
                                      const PathProbe &probe = fileSystem());
};
