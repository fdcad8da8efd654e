#pragma once
// PNG files made byte by byte, for pictures whose header says more than a
// picture of that size on disk would: a header of 16000 x 16000 pixels in a
// file of a few kilobytes, and the process's memory read around a load.
// Header only.

#include <QByteArray>
#include <QFile>
#include <QtEndian>

namespace TavrinTest {

// CRC-32 as PNG computes it (ISO 3309, reflected 0xEDB88320).
inline quint32 pngCrc(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

inline QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), out.data());
    const QByteArray typed = QByteArray(type, 4) + data;
    out += typed;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(pngCrc(typed), crc.data());
    return out + crc;
}

// A PNG whose header claims width x height of the colour type (0 grey, 6
// RGBA) and bit depth, with `rows` rows of zero pixels as its data (all of
// them: a decoder that believes the header fills the whole picture; fewer:
// the data ends early).
inline QByteArray craftedPng(quint32 width, quint32 height, quint8 colourType, quint8 bitDepth, quint32 rows)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = char(bitDepth);
    header[9] = char(colourType);
    const quint64 channels = colourType == 6 ? 4 : colourType == 2 ? 3 : 1;
    const quint64 rowBytes = 1 + (quint64(width) * channels * bitDepth + 7) / 8; // with its filter byte
    QByteArray raw(int(rowBytes * qMin(rows, height)), '\0');
    // qCompress puts the length in front of the zlib stream.
    const QByteArray data = qCompress(raw, 9).mid(4);
    raw.clear();
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", data)
        + pngChunk("IEND", QByteArray());
}

// A value of /proc/self/status in KiB ("VmRSS", "VmHWM"); -1 when missing.
inline qint64 processStatusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts VmHWM again from the resident memory of now (Linux 4.0 and later);
// false where it cannot.
inline bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace TavrinTest
