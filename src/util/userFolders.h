#pragma once
// Folders of the user's session that the program offers as places, and
// the XDG variables that name the user's folders.

#include <QString>
#include <QStringList>

// Where the file dialogs start: the user's desktop folder, or the home
// folder when the session has no desktop folder (many Linux sessions do not;
// a dialog told to start in a folder that is not there opens elsewhere with
// the folder's name typed in as a file name).
QString fileDialogStartFolder();

// The XDG Base Directory variables hold absolute paths only; a relative one
// is invalid and to be ignored (XDG_CONFIG_HOME, XDG_DATA_HOME,
// XDG_CACHE_HOME, XDG_STATE_HOME, XDG_RUNTIME_DIR; of the lists
// XDG_CONFIG_DIRS and XDG_DATA_DIRS, an entry). Takes such values out of the
// process's environment, so that Qt's folders, and the programs started
// from here, fall back to the defaults (~/.config and so on) instead of
// folders below whatever the working folder is. Call it first thing in
// main(), before any thread starts. Returns what was taken out, one line
// each, for the log.
QStringList ignoreRelativeXdgFolders();
