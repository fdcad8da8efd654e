#pragma once
// The reports a keyboard's boot loader takes, shared by the flashing code and
// the simulated keyboard.
//
// Every report is 64 bytes: byte 0 the report id 0x01, byte 1 the command.
// The boot loader answers each command with a report of the same command
// whose byte 2 is a status (0 accepted).
//
//   Start  0xB0  bytes 3-6 image size, 7-10 offset (little-endian),
//                byte 11 connection (0 USB, 1 receiver)
//   Block  0xB1  bytes 3-6 offset of the block in the image, byte 7 its
//                length (1 to kBlockSize), bytes 8-63 the data; blocks go in
//                order, a block sent again is answered again
//                (the answer repeats bytes 3-6)
//   Finish 0xB2  bytes 3-34 the SHA-256 digest of the whole image; on
//                status 0 the keyboard restarts with the new firmware
//
// Image sizes: 0x40000 bytes (identity text at 0x1FE1C) and 0x80000 bytes
// (identity text at 0x10840). The identity text is at most 50 ASCII bytes,
// comma-separated; field 4 is the model key and field 5 the version.

#include <QByteArray>
#include <QtGlobal>

namespace drovik {
namespace bootloader {

constexpr int kReportSize = 64;
constexpr quint8 kReportId = 0x01;
constexpr quint8 kStart = 0xB0;
constexpr quint8 kBlock = 0xB1;
constexpr quint8 kFinish = 0xB2;
constexpr int kBlockSize = 56;
constexpr int kBlockDataOffset = 8;

enum Status : quint8 {
    Accepted = 0,
    BadSize = 1,
    OutOfOrder = 2,
    WrongModel = 3,
    DigestMismatch = 4,
    NotStarted = 5,
};

constexpr int kSmallImageSize = 0x40000;
constexpr int kLargeImageSize = 0x80000;
constexpr int kIdentityMaxLength = 50;

// Where an image of this size keeps its identity text; -1 for a size the
// boot loaders do not take.
inline int identityOffset(int imageSize)
{
    if (imageSize == kSmallImageSize)
        return 0x1FE1C;
    if (imageSize == kLargeImageSize)
        return 0x10840;
    return -1;
}

inline void putLe32(QByteArray &report, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        report[at + i] = char((value >> (8 * i)) & 0xff);
}

inline quint32 le32(const QByteArray &report, int at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value |= quint32(quint8(report.at(at + i))) << (8 * i);
    return value;
}

inline QByteArray report(quint8 command)
{
    QByteArray r(kReportSize, '\0');
    r[0] = char(kReportId);
    r[1] = char(command);
    return r;
}

} // namespace bootloader
} // namespace drovik
