#pragma once
// Writing a whole file so that it is either replaced by the new content or
// left as it was.
//
// The new content goes to a file created afresh beside it (never opened
// through a link) whose write, flush and sync are each checked before it
// takes the file's name in one rename. QSaveFile would not do: its commit()
// does not notice that the final flush of its write buffer failed (a full
// disk under a file smaller than the buffer), and it writes to the target
// of a link found at the file's place.

#include <QByteArray>
#include <QString>

// Replaces the file at path with data. A link at path is replaced by the
// file, its target left as it was. False, with the reason in *error, when
// any step fails; the old file is then untouched and no temporary file is
// left behind.
bool saveFileContent(const QString &path, const QByteArray &data, QString *error);

// Removes the temporary files "<fileName>.XXXXXX" that a save to
// folder/fileName leaves behind when the program is killed in the middle of
// it. Only for files that no other process writes at the same time.
int removeStaleSaveFiles(const QString &folder, const QString &fileName);
