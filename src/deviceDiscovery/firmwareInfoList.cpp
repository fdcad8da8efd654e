/*
 * Builds the map in one pass over the SDK's device paths, cutting each text out of the firmware
 * record by byte offset instead of by member name.
 */
#include "deviceDiscovery/firmwareInfoList.h"

#include "drovikSdkHid.h"

#include <QByteArray>
#include <QList>

#include <cstring>

namespace {

// The text of a fixed-size field of the record, up to its first zero byte.
QString textAt(const firmwareInfoRecord &record, int offset, int size)
{
    // The offset counts from the record's start, so the numbers passed below must change together
    // with the layout of firmwareInfoRecord.
    const char *field = reinterpret_cast<const char *>(&record) + offset;
    return QString::fromUtf8(field, int(qstrnlen(field, uint(size))));
}

} // namespace

namespace firmwareInfoList {

QMap<QString, QString> connectedKeyboards()
{
    QMap<QString, QString> info;
    QList<QByteArray> paths;
    CDrovikHid_GetHidInfoList(paths);
    for (const QByteArray &path : qAsConst(paths)) {
        hidInfoRecord device;
        firmwareInfoRecord firmware;
        std::memset(&device, 0, sizeof device);
        std::memset(&firmware, 0, sizeof firmware);
        if (!CDrovikHid_GetHidAndFirmwareInfoStu(path.constData(), &device, &firmware))
            continue;
        const QString line = textAt(firmware, 0, 64) + textAt(firmware, 64, 64) + textAt(firmware, 128, 64)
                             + textAt(firmware, 192, 64) + QLatin1Char(',') + textAt(firmware, 256, 128);
        // Keyboards with equal identity texts and build name share one entry; the one read last
        // sets its version and date.
        info.insert(line, textAt(firmware, 384, 64) + QStringLiteral("---") + textAt(firmware, 448, 64));
    }
    return info;
}

} // namespace firmwareInfoList
