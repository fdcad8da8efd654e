#pragma once
// The program's keyboard operation, the same in every window and dialog:
//
// - Tab and Shift+Tab visit every control of the window in reading order
//   (the controls of a frame together, the frames and the controls in them
//   top to bottom, each line left to right, right to left in a language
//   written that way), whatever order the widgets were made in; the arrows
//   move from a button to the nearest control in their direction;
// - Return and Enter press the focused push or tool button, as Space does;
//   a dialog's own buttons, its default one and its text fields keep their
//   usual behaviour (Return in a field presses the default button);
// - the focused control carries a ring in the theme's accent colour while
//   the keyboard is in use (from a navigation key until the next mouse
//   press), also where a control paints itself or a style sheet replaces
//   its frame.
//
// Installed once on the application by the main window; nothing else needs
// to call it.

#include <QList>

#include <functional>

class QColor;
class QLabel;
class QWidget;

namespace keyboardOperation {

// Installs the application-wide handling; later calls do nothing.
void install();

// The controls that Tab visits in `window`, in the order it visits them.
QList<QWidget *> tabOrder(QWidget *window);

// Whether the focus ring is drawn now (the last input was a navigation key).
bool focusRingShown();

// The controls inside `container` (the keys of the keyboard picture, the
// colour swatches of the lighting page) are one stop for Tab: it enters at
// the control used there last (at first the first one in reading order),
// and the arrows move among them, whatever kind of control they are.
void makeSingleTabStop(QWidget *container);

// The entries of a small menu made of labels (the profile's and a macro's
// "…" menus): the arrows and Tab move among the enabled ones, Return, Enter
// or Space choose one (`choose` is given it), and the first enabled one has
// the focus when the menu shows. The helper lives as long as `menu`.
void makeMenuEntries(QWidget *menu, const QList<QLabel *> &entries, std::function<void(QLabel *)> choose);

// The ring's two colours: the theme's accent, and black or white inside it,
// whichever stands out more against the accent.
QColor ringColor();
QColor ringInnerColor();

} // namespace keyboardOperation
