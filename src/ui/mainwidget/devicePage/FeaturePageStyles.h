#pragma once
// Style sheets and colour sets the feature pages share, filled from the
// current theme: entries go into sheets as they are (three or four
// numbers); colours handed to painted widgets are opaque.

#include <QString>

struct customButtonColorInfo;
struct themeColorInfo;

namespace featurePageStyles {

// The colour set of a page's tab buttons.
customButtonColorInfo menuButtonColours(const themeColorInfo &theme);
// Push buttons: the same background in every state; hovering changes the
// border, pressing the border and the text.
QString pushButtonSheet(const themeColorInfo &theme);
// Check boxes (bold, 10 points) with the program's indicator pictures.
QString checkBoxSheet(const themeColorInfo &theme);
// Radio buttons (bold, 10 points) with a filled indicator when checked.
QString radioButtonSheet(const themeColorInfo &theme);
// A label in the theme's text colour.
QString labelSheet(const themeColorInfo &theme);

} // namespace featurePageStyles
