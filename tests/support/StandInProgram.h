#pragma once
// A stand-in for a program the code under test starts (the system's
// installer, the program itself after an update): a shell script that
// writes down how it was started and ends with the exit code it was given.
// Header only.

#include "TestFiles.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace TavrinTest {

// The script: each start appends one line to `record`, "<name>:" followed
// by every argument and a "|" after each ("pkexec:apt-get|install|\n").
// With `goFile`, it then waits until that file exists before it ends (a
// test looks at what the program shows meanwhile).
inline QByteArray standInProgram(const QByteArray &name, const QString &record, int exitCode = 0,
                                 const QString &goFile = QString())
{
    const QByteArray to = " >> '" + QFile::encodeName(record) + "'";
    QByteArray text = "#!/bin/sh\nprintf '%s:' '" + name + "'" + to + "\nfor a in \"$@\"; do printf '%s|' \"$a\"" + to
                      + "; done\necho" + to + "\n";
    if (!goFile.isEmpty())
        text += "while [ ! -e '" + QFile::encodeName(goFile) + "' ]; do /bin/sleep 0.05; done\n";
    return text + "exit " + QByteArray::number(exitCode) + "\n";
}

// Writes the script at `path` (its folder made as needed), executable.
inline bool writeStandInProgram(const QString &path, const QByteArray &name, const QString &record, int exitCode = 0,
                                const QString &goFile = QString())
{
    return writeTestFile(path, standInProgram(name, record, exitCode, goFile))
           && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace TavrinTest
