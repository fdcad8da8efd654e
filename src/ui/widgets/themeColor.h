#pragma once
// Reading the colour texts of the theme set ("r,g,b" or "r,g,b,a").

#include <QColor>
#include <QString>

namespace ThemeColor {

// The first three comma-separated components as an opaque colour; a
// component that is no number reads as 0. An empty text gives the fallback.
QColor opaque(const QString &text, const QColor &fallback = QColor());

// The same components as three ints.
void components(const QString &text, int rgb[3]);

} // namespace ThemeColor
