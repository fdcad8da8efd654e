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

// Writes a script at `path` (its folder made as needed), executable.
inline bool writeScript(const QString &path, const QByteArray &text)
{
    return writeTestFile(path, text)
           && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Writes the script at `path` (its folder made as needed), executable.
inline bool writeStandInProgram(const QString &path, const QByteArray &name, const QString &record, int exitCode = 0,
                                const QString &goFile = QString())
{
    return writeScript(path, standInProgram(name, record, exitCode, goFile));
}

// A stand-in pkexec that, as the real one does once the password is given,
// runs the program it is handed with its arguments, after writing them down
// as standInProgram does. With `goFile` it first waits until that file
// exists (the prompt is open meanwhile); `meanwhile` is a shell command it
// runs just before (what another process of the user may do then).
inline QByteArray standInPkexec(const QString &record, const QString &goFile = QString(),
                                const QByteArray &meanwhile = QByteArray())
{
    QByteArray text = standInProgram("pkexec", record, 0, goFile);
    text.chop(QByteArray("exit 0\n").size());
    return text + meanwhile + "\nexec \"$@\"\n";
}

// A stand-in installer in apt-get's place: it writes down
// "apt-get:" followed by its arguments but the last, each with a "|", then
// the SHA-256 digest (hex) of the file the last one names and a "|", and
// ends with exitCode. The path of that file goes to `record` + ".path".
inline QByteArray standInInstaller(const QString &record, int exitCode = 0)
{
    const QByteArray to = " >> '" + QFile::encodeName(record) + "'";
    return "#!/bin/sh\nprintf 'apt-get:'" + to + "\nwhile [ $# -gt 1 ]; do printf '%s|' \"$1\"" + to
           + "; shift; done\nprintf '%s|\\n' \"$(/usr/bin/sha256sum < \"$1\" | /usr/bin/cut -c1-64)\"" + to
           + "\nprintf '%s' \"$1\" > '" + QFile::encodeName(record) + ".path'\nexit "
           + QByteArray::number(exitCode) + "\n";
}

} // namespace TavrinTest
