#include "ui/widgets/themeColor.h"

#include <QStringList>

namespace ThemeColor {

void components(const QString &text, int rgb[3])
{
    const QStringList parts = text.split(QLatin1Char(','));
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int v = i < parts.size() ? parts.at(i).trimmed().toInt(&ok) : 0;
        rgb[i] = ok ? qBound(0, v, 255) : 0;
    }
}

QColor opaque(const QString &text, const QColor &fallback)
{
    if (text.trimmed().isEmpty())
        return fallback;
    int rgb[3];
    components(text, rgb);
    return QColor(rgb[0], rgb[1], rgb[2], 255);
}

} // namespace ThemeColor
