#pragma once
// Reading a keyboard picture from disk: the program's pictures beside it,
// a picture of the user's own beside their device table, and a picture
// drawn from a layout into the cache. Every picture file a view shows is
// read here, and checked from its header before anything is decoded: a
// regular file holding a PNG picture of at most kMaxSide pixels each way.
// Qt 5 decodes a picture of whatever size its header claims, into memory
// of four bytes a pixel (a header of 16000 x 16000 asks for 1 GB), so a
// picture larger than any keyboard needs is refused unread.

#include <QImage>
#include <QSize>
#include <QString>

namespace PictureFile {

// The largest side accepted: a layout places its keys within 4096 x 4096
// pixels and a device table's picture size is at most that, so no keyboard
// needs a larger picture (the largest the program ships or draws is some
// 1200 pixels wide).
constexpr int kMaxSide = 4096;

enum class Status {
    Ok,
    Missing, // no such file (not logged: a missing picture is shown as none)
    Refused, // the reason goes to the log, once for a file as it is
};

// Checks the file at path from its header alone; nothing is decoded.
// size receives the picture's size, why the reason of a refusal.
Status check(const QString &path, QSize *size = nullptr, QString *why = nullptr);

// The picture, read after the same check; a null image when it is missing,
// refused or cannot be decoded (then the reason is logged as well).
QImage read(const QString &path, QString *why = nullptr);

} // namespace PictureFile
