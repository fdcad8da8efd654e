/*
 * Reads a whole file in one go and splits it into lines.
 */
#include "util/procFile.h"

#include <QFile>

QList<QByteArray> readFileLines(const QString &path, bool *ok)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    if (!opened)
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    // The text "a\nb\n" splits into "a", "b" and an empty piece that is no line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}
