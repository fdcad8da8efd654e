#pragma once
// Reading the colour texts of the theme set ("r,g,b" or "r,g,b,a").

#include <QColor>
#include <QString>

class QWidget;

namespace ThemeColor {

// The first three comma-separated components as an opaque colour; a
// component that is no number reads as 0. An empty text gives the fallback.
QColor opaque(const QString &text, const QColor &fallback = QColor());

// The same components as three ints.
void components(const QString &text, int rgb[3]);

// A colour text as a style-sheet colour Qt reads: "rgb(r,g,b)" for three
// components, "rgba(r,g,b,a)" for four (a theme read while the background
// picture is on keeps its alpha), "transparent" for an empty text.
QString css(const QString &text);

// Its first three components with the given alpha: "rgba(r,g,b,alpha)".
QString css(const QString &text, int alpha);

// The contrast ratio of two colours (1 to 21) as the accessibility rules
// compute it from their relative luminance.
double contrastRatio(const QColor &a, const QColor &b);

// The preferred text colour on a background, unless its contrast there is
// below 4.5:1: then that colour lightened (on a dark background) or darkened
// (on a light one) just enough to reach 4.5:1, so that a warning stays red.
QColor readableOn(const QColor &background, const QColor &preferred);

// The style of a combo box's drop-down list (appended to the combo's own
// style): an opaque list as wide as the box, whose entries are readable
// (readableOn) and elided when longer than the box. Colours are theme texts.
QString comboListStyle(const QString &comboSelector, const QString &background, const QString &text,
                       const QString &selectedBackground, const QString &selectedText);

// The style of a message box (set on the box): its background, its texts
// (readableOn) and its buttons in the theme's colours; the focused button
// and the default one keep a frame of the accent colour, so that the keys
// still show where Return and Space go. Colours are theme texts.
QString messageBoxStyle(const QString &background, const QString &text, const QString &buttonBackground,
                        const QString &border, const QString &accent);

// Polishes every widget of a page or dialog; call it before the page sets
// the style sheets of its theme. Qt gives the widgets inside a container a
// new sheet of the container only when the container itself has been
// polished: a radio button that a layout polished (asking for its size)
// while its hidden page was not would keep the colours it had before, the
// default palette's black.
void polishBeforeStyling(QWidget *page);

// The cheaper order for a window whose theme is set while it is built:
// its sheets first, without polishing, then this once. A sheet set on a
// polished container makes Qt restyle everything inside it, once for each
// sheet; set on a container not yet polished, it costs nothing, but a
// widget inside that had been polished (a page a stacked widget showed)
// would keep the rules of the container's sheet before, the parsed sheet
// included. This polishes every widget of the window and styles each once
// more, containers before what they hold, from the sheets as they are now.
void restyleAfterSheets(QWidget *window);

} // namespace ThemeColor
