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

// The contrast ratio of two colours (1 to 21) as the accessibility rules
// compute it from their relative luminance.
double contrastRatio(const QColor &a, const QColor &b);

// The preferred text colour on a background, unless its contrast there is
// below 4.5:1: then black or white, whichever stands out more.
QColor readableOn(const QColor &background, const QColor &preferred);

// The style of a combo box's drop-down list (appended to the combo's own
// style): an opaque list as wide as the box, whose entries are readable
// (readableOn) and elided when longer than the box. Colours are theme texts.
QString comboListStyle(const QString &comboSelector, const QString &background, const QString &text,
                       const QString &selectedBackground, const QString &selectedText);

} // namespace ThemeColor
