#pragma once
// What a key bound to "Launch Application" starts, without widgets: the
// stored value names a program (a full path, with arguments when it has
// any), a file or folder that the desktop opens with its handler, or a web
// address. The value is never a command line for a shell: no shell runs
// it, and a value that reads like one (";", "|", "&", "$", "`", "<", ">"
// or a line break outside quotes) is refused rather than half understood.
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

    // What the file system says about a path (tests give their own).
    struct PathFacts
    {
        bool exists = false;
        bool isFile = false;
        bool isExecutable = false;
    };
    using PathProbe = std::function<PathFacts(const QString &path)>;
    static PathProbe fileSystem();

    // Reads a stored value.
    static launchTarget fromValue(const QString &value, const PathProbe &probe = fileSystem());
    // The value that stores a program with arguments (none: the path alone).
    static QString valueOf(const QString &program, const QStringList &arguments);
    // Arguments as one line, quoted where they must be (the form a user
    // types them in and QProcess::splitCommand reads back).
    static QString argumentsText(const QStringList &arguments);
    // True when text holds a character that a shell would read as an
    // operator or an expansion, outside double quotes.
    static bool readsLikeShellLine(const QString &text);
};
