#pragma once
// The texts the device page hands the SDK's stores: file paths in the file
// system's encoding, numbers (profile, scheme and node indexes) as decimal
// text.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace storeArgs {

inline QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

inline QByteArray number(int value)
{
    return QByteArray::number(value);
}

} // namespace storeArgs
