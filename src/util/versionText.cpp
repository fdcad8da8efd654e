/*
 * Orders two version texts by the runs of digits in them, whatever letters or signs stand between.
 */
#include "util/versionText.h"

#include <QList>

namespace versionText {

namespace {

// The runs of digits in `text`, as numbers.
QList<qulonglong> numbers(const QString &text)
{
    QList<qulonglong> parts;
    for (int i = 0; i < text.size();) {
        if (!text.at(i).isDigit()) {
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < text.size() && text.at(end).isDigit())
            ++end;
        // Leading zeros vanish here: "V_2.06.01" gives 2, 6, 1.
        parts.append(text.midRef(i, end - i).toULongLong());
        i = end;
    }
    return parts;
}

} // namespace

int compare(const QString &a, const QString &b)
{
    const QList<qulonglong> pa = numbers(a);
    const QList<qulonglong> pb = numbers(b);
    if (pa.isEmpty() || pb.isEmpty()) {
        // Only the sign of this result is defined, so it is brought to -1, 0 or 1.
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // "V_2.6" against "V_2.06.01" compares 2 with 2, 6 with 6, then 0 with 1, and gives -1.
    const int n = qMax(pa.size(), pb.size());
    for (int i = 0; i < n; ++i) {
        const qulonglong x = i < pa.size() ? pa.at(i) : 0;
        const qulonglong y = i < pb.size() ? pb.at(i) : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace versionText
