#pragma once
// A theme colour ("r,g,b" or "r,g,b,a", as the theme set holds it) as a
// QColor with a chosen alpha. Parts that are missing or not numbers count as
// 0; a fourth component is ignored.

#include <QColor>
#include <QString>
#include <QStringList>

inline QColor themeRgb(const QString &text, int alpha = 255)
{
    const QStringList parts = text.split(QLatin1Char(','));
    int rgb[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        rgb[i] = qBound(0, parts.at(i).trimmed().toInt(), 255);
    return QColor(rgb[0], rgb[1], rgb[2], alpha);
}
