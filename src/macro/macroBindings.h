#pragma once
// The keys that play a macro of the library. The library is one for the
// installation, and every keyboard's profile files (both layers, every
// profile, and the heavy-press file) bind its macros by index; a key left
// bound to a deleted macro would play whichever macro takes the freed index
// next.

#include <QList>
#include <QString>
#include <QStringList>

namespace macroBindings {

// The profile files of every keyboard under the user configuration folder
// (a keyboard's folder and its game-pad levels), regular files only; links
// are not followed.
QStringList profileFilesUnder(const QString &userConfigDir);

struct FreedKey
{
    QString profileFile;
    int profileIndex = 0;
    int keyCode = 0;
};

struct Outcome
{
    QList<FreedKey> freed;
    QStringList problems; // what could not be read or changed, for the log
};

// Removes every binding to macro `macro` from every profile of the files,
// and each profile's copy of that macro. Other bindings stay as they are.
Outcome freeKeysOfMacro(const QStringList &profileFiles, int macro);

} // namespace macroBindings
