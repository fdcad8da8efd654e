#pragma once
// Starting the program with the desktop session: an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/<name>.desktop (~/.config when the variable is
// not set or not an absolute path), named and drawn as the program's menu
// entry is, whose command starts the program with "--AutoUp" so that it
// goes straight to the tray. The first start writes it (DMainWidget) unless
// the user has an entry of their own there; the settings dialog shows
// whether the session starts the program, and removes and writes the entry
// again. The entry is written as a new file that takes the entry's name,
// never through a link or into anything else found there.

#include <QByteArray>
#include <QString>

namespace DAutoStart {

// The argument that tells a starting program it was started with the
// session.
inline const char *startArgument() { return "--AutoUp"; }

// The program's icon in the icon theme (installed with the menu entry,
// packaging/tavrin.desktop).
inline const char *iconName()
{
    return "tavrin";
}

// The entry file for the program name ("tavrin"); empty when the name cannot
// be a file name.
QString entryFilePath(const QString &programName);

// One argument of a desktop entry's Exec key, quoted so that no character of
// it is taken for a field code, a separator or a shell character, and
// escaped as the value of a string key.
QString quoteExecArgument(const QString &argument);

// The whole entry file; shownName is the name the desktop shows for it (the
// program's title, "Tavrin"), the program name when empty.
QByteArray entryContent(const QString &programName, const QString &programPath, const QString &shownName);

// What lies at the entry's place.
enum class EntryState {
    // nothing
    Missing,
    // an entry as the program writes it (for any program path and shown name)
    Program,
    // the user's own (changed by hand, or a link) that the session starts
    UserStarts,
    // the user's own that starts nothing: Hidden=true,
    // X-GNOME-Autostart-enabled=false, a link to nothing, or not a file
    UserOff,
};
EntryState entryState(const QString &programName);
QString entryStateText(EntryState state);

// Whether the session starts the program with an entry in that state.
inline bool startsWithSession(EntryState state)
{
    return state == EntryState::Program || state == EntryState::UserStarts;
}

// Writes (atomically, in place of whatever is there: a link is replaced,
// not followed) or removes the entry (a link itself, not its target). On
// failure the reason goes into *error and the previous state of the file is
// kept.
bool enable(const QString &programName, const QString &programPath, const QString &shownName, QString *error);
bool disable(const QString &programName, QString *error);

} // namespace DAutoStart
