#pragma once
// Folders of the user's session that the program offers as places.

#include <QString>

// Where the file dialogs start: the user's desktop folder, or the home
// folder when the session has no desktop folder (many Linux sessions do not;
// a dialog told to start in a folder that is not there opens elsewhere with
// the folder's name typed in as a file name).
QString fileDialogStartFolder();
