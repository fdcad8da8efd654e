#pragma once
// The texts the device page hands the SDK's stores (file paths in the file
// system's encoding, numbers such as profile, scheme and node indexes as
// decimal text), and what becomes of the stores' results.

#include <QByteArray>
#include <QDebug>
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

// The result of a store call whose failure the user did not cause: logged
// in the daily log when the call failed. The SDK's store functions answer 0
// (int) or true (bool) for success. Returns whether it succeeded.
inline bool logged(int result, const char *what)
{
    if (result != 0)
        qDebug().noquote() << "Profile store: failed to" << what << "- result" << result;
    return result == 0;
}

inline bool logged(bool result, const char *what)
{
    if (!result)
        qDebug().noquote() << "Profile store: failed to" << what;
    return result;
}

} // namespace storeArgs
