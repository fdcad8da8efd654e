#pragma once
// The SDK's checked read of a whole file, as its stores read their files
// and imports: only regular files (a FIFO, device, socket or folder is
// refused without waiting on it), and never more than a limit, whatever
// size the file reports. The program reads the files its user picks the
// same way. And its replacement of a whole file that never writes through
// a link or into anything else found at the file's place, as the program
// writes the files it keeps in its own folders.

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace drovik {
namespace io {

enum class ReadStatus {
    Ok,
    Missing, // no such file
    NotRegular, // a FIFO, device, socket or folder: refused without waiting on it
    TooLarge, // holds more than the limit, whatever size it reports
    Failed, // cannot be opened or read
};

// Reads the file at path whole, following links. A path starting with ':'
// is a compiled-in resource. error says why on anything but Ok; st (when
// given) describes the file that was read.
ReadStatus readRegularFile(const QString &path, qint64 maxBytes, QByteArray *data, QString *error,
                           struct stat *st = nullptr);

struct ReplaceOptions
{
    // The new file reaches the disk before it takes the file's name.
    bool sync = true;
    // Where the new file is written first. Empty: "<path>.XXXXXX", six
    // letters or digits of its own. A fixed name is cleared first (what is
    // there is left over from an earlier write, or planted: a link there
    // is removed, never followed).
    QString newFile;
};

// Puts data in the place of whatever is at path without opening it: the
// data goes to a new file beside it, created for this write alone
// (O_EXCL | O_NOFOLLOW), which then takes path's name in one step. A link
// at path is replaced by the file, its target left as it was (also one
// that does not exist); a regular file there is replaced and its
// permissions kept. On failure error says why, path is as it was and the
// new file is gone.
bool replaceFile(const QString &path, const QByteArray &data, const ReplaceOptions &options, QString *error);

} // namespace io
} // namespace drovik
