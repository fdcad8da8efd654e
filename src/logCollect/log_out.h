#pragma once
// The daily log: every debug message of the program goes, with its source
// file, line and time, to one file per day under <app data>/logDir. Files
// older than a week are removed at start-up. A day's file is appended to
// only as a regular file of the user's: a link, FIFO or device in its
// place, or a file of another user, is not written (never through a link),
// and the standard error output says why, once for the file.

#include <QDateTime>
#include <QString>
#include <QtGlobal>

class QMessageLogContext;

// Prepares the log folder (<app data>[/subFolder]/logDir) and removes the
// log files that are older than seven days.
void initLogDir(const QString &subFolder);

// The process-wide message handler: appends debug messages to today's file.
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);

namespace logOut {

// The folder the log is written to ("" until initLogDir has run).
QString logDirPath();

// Removes the entries of dir that were created before now minus seven days;
// a file's age comes from its birth time, or from its modification time where
// the file system keeps no birth time. Returns the number removed.
int removeOldLogFiles(const QString &dir, const QDateTime &now);

// The source file name of a message: the part of the context's path after
// its last "/" or "\".
QString sourceFileName(const char *contextFile);

// One line of the log, without its line end.
QString formatLogLine(const QString &fileName, int line, const QDateTime &time, const QString &msg);

} // namespace logOut
