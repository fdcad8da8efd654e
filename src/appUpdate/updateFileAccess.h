#pragma once
// Files that the update's own programs (the updater and the privileged
// package step) read from places others may write: opened without
// following any link, level by level from the root, as regular files of a
// limited size. And the publisher's key they trust: a file installed with
// the program (kTrustedKeyFileName in its files folder, see programFiles.h)
// that it and every folder above it are owned by root, or by the effective
// user where that is not root (a user's own install, the tests), and
// writable by no one else; a folder writable by others counts only when it
// is root's and sticky (/tmp), where no one else may rename what lies in
// it. The user's settings add nothing to that key.
//
// Uses Qt Core and POSIX only.

#include <QByteArray>
#include <QString>

namespace updateFileAccess {

constexpr char kTrustedKeyFileName[] = "update-signing-key.pub";
// Largest key file read.
constexpr qint64 kMaxKeyFileBytes = 1024;

// Opens an absolute path for reading without following a link at any
// level: a regular file of at most maxBytes. The descriptor (close-on-exec),
// or -1 with why in *error.
int openWithoutLinks(const QString &path, qint64 maxBytes, QString *error);
// Reads such a file whole; false (with why) when it cannot.
bool readWithoutLinks(const QString &path, qint64 maxBytes, QByteArray *content, QString *error);
// The same, and the file and every folder above it must be safe to trust
// (see above).
bool readTrusted(const QString &path, qint64 maxBytes, QByteArray *content, QString *error);

// The folder of the running program file, as the kernel knows it (not as
// it was started, which its starter chooses).
QString executableFolder();
// The trusted key file of the program files of a program in programFolder.
QString trustedKeyFile(const QString &programFolder);
// The key in it; empty (with why) when the file is missing, not safe to
// trust, or holds no proper key.
QByteArray readTrustedKey(const QString &programFolder, QString *error);

// Why a system call failed, in words.
QString systemError(int error);
// Writes all of data to fd; false (errno set) when it cannot.
bool writeAll(int fd, const char *data, qint64 size);

// Copies what `in` holds to `out`, at most maxBytes (a file that grows
// while it is read is cut there), computing the SHA-256 digest of the
// bytes written. Which step failed, if one did, with errno's value then.
struct Copied
{
    enum Failure { None, Read, Write, TooLarge };
    Failure failure = None;
    int error = 0;
    QByteArray sha256;
};
Copied copyHashing(int in, int out, qint64 maxBytes);

} // namespace updateFileAccess
