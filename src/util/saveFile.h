#pragma once
// Writing a whole file so that it is either replaced by the new content or
// left as it was.
//
// QSaveFile alone is not enough: its commit() does not notice that the
// final flush of its write buffer failed (a full disk under a file smaller
// than the buffer) and renames the cut file over the good one. Here the
// write, the flush and the sync are each checked before the rename.

#include <QByteArray>
#include <QString>

// Replaces the file at path with data. False, with the reason in *error,
// when any step fails; the old file is then untouched and no temporary
// file is left behind.
bool saveFileContent(const QString &path, const QByteArray &data, QString *error);

// Removes the temporary files "<fileName>.XXXXXX" that a save to
// folder/fileName leaves behind when the program is killed in the middle of
// it. Only for files that no other process writes at the same time.
int removeStaleSaveFiles(const QString &folder, const QString &fileName);
