#pragma once
// The SDK's checked read of a whole file, as its stores read their files
// and imports: only regular files (a FIFO, device, socket or folder is
// refused without waiting on it), and never more than a limit, whatever
// size the file reports. The program reads the files its user picks the
// same way.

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

} // namespace io
} // namespace drovik
