#pragma once
// Small widgets the macro editor's rows and form share.

#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

namespace macroPageWidgets {

// A picture button without text: picturePrefix + "Def.png" normally,
// picturePrefix + "Sel.png" while hovered or pressed; Tab reaches it.
QPushButton *pictureButton(QWidget *parent, const char *objectName, const QString &picturePrefix, QSize size);

// Up, Down, Home and End on a row of one of the editor's lists: the focus
// goes to the row above or below, or to the first or the last one, in the
// order the list shows them, and that row comes into view. At either end
// the focus stays. False for any other key.
bool moveAmongRows(QWidget *row, int key);

// Space, Return or Enter without a modifier (the keypad's Enter included),
// pressed once: what presses a row of the lists.
bool pressesRow(int key, int modifiers, bool autoRepeat);

} // namespace macroPageWidgets
