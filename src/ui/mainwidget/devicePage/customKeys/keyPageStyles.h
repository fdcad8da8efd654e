#pragma once
// The frames, style sheets and fonts that the key function pages share;
// the styles are made from the current theme (colours as "r,g,b" texts
// pasted into rgb()).

#include <QFont>
#include <QString>

class QFrame;
class QPushButton;
class QWidget;
struct themeColorInfo;

namespace keyPageStyles {

// A frame of a page's form (styled panel, raised), named.
QFrame *frame(QWidget *parent, const char *objectName, int minimumHeight = 0);
// The row of a page's OK and Cancel buttons (pushButton_OK and
// pushButton_Cancel, 120 x 30, centred) in a frame named "frame".
QFrame *okCancelRow(QWidget *parent, QPushButton **ok, QPushButton **cancel);

// The application font of index 1 at a point size.
QFont appFont(int pointSize);
// Radio buttons: default and checked text colours, the checked indicator.
QString radioButtons(const themeColorInfo &theme);
// A push button with a 3 px border that turns to the checked colour on
// hover and while pressed; selector names the buttons ("QPushButton" or
// "QPushButton#name").
QString pushButton(const themeColorInfo &theme, const QString &selector = QStringLiteral("QPushButton"));
// A label in the default text colour.
QString label(const themeColorInfo &theme, const QString &selector);
// The label that shows the chosen key.
QString keyLabel(const themeColorInfo &theme, const QString &objectName);
// A line or text edit with a 1 px border.
QString edit(const themeColorInfo &theme, const QString &selector, int pointSize);
// Vertical and horizontal scroll bars 4 px thick.
QString scrollBars(const themeColorInfo &theme);

} // namespace keyPageStyles
