#include "util/versionText.h"

#include <QList>
#include <QRegularExpression>

namespace versionText {

int compare(const QString &a, const QString &b)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    auto numbers = [](const QString &text) {
        QList<qulonglong> parts;
        auto it = digits.globalMatch(text);
        while (it.hasNext())
            parts.append(it.next().captured().toULongLong());
        return parts;
    };
    const QList<qulonglong> pa = numbers(a);
    const QList<qulonglong> pb = numbers(b);
    if (pa.isEmpty() || pb.isEmpty()) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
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
