#pragma once
// What a key bound to "Launch Application" starts, without widgets. The
// stored value is one path, never a command line: it is not split, and
// nothing in it becomes an argument.
//
// - An executable regular file is a program: it is started directly, with
//   no arguments (no shell, no interpreter in front of it).
// - Any other regular file or a folder is a document: the desktop's handler
//   opens it.
// - An http or https address (or a file address, read as its path) is
//   opened by the desktop's handler.
// - Anything else starts nothing, with the reason: a path that is not there
//   or is neither a file nor a folder, a relative path or a Windows path,
//   and a value that names a program followed by arguments, as older
//   versions stored a program with its arguments.
//
// A program started without arguments takes no program text from the
// value, whatever program it is: a shell or an interpreter alone runs what
// its input gives it, and the program starts with an empty input.

#include <QString>
#include <QUrl>

#include <functional>

struct launchTarget
{
    enum Kind {
        Invalid,
        Program,    // started directly, with no arguments
        Document,   // a file or folder, opened with the desktop's handler
        WebAddress, // opened with the desktop's handler
    };

    Kind kind = Invalid;
    QString path;    // Program and Document: the full path
    QUrl url;        // WebAddress
    QString problem; // Invalid: why, for the log
    // Invalid because the value is a program followed by arguments.
    bool storedWithArguments = false;

    // What the file system says about a path (tests give their own).
    struct PathFacts
    {
        bool exists = false;
        bool isFile = false; // a regular file (after links)
        bool isDir = false;
        bool isExecutable = false; // a regular file the user may execute
    };
    using PathProbe = std::function<PathFacts(const QString &path)>;
    static PathProbe fileSystem();

    // Reads a stored value.
    static launchTarget fromValue(const QString &value, const PathProbe &probe = fileSystem());
};
