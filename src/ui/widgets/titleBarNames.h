#pragma once
// A frameless window draws its own title bar: a title label and a close
// button. The window's title, which the task bar and a screen reader read,
// is the label's text, and the close button is named by what it does.

class QAbstractButton;
class QLabel;
class QWidget;

namespace titleBarNames {

// Call whenever the title label's text is set (and again on a language
// switch).
void apply(QWidget *window, const QLabel *title, QAbstractButton *close);

} // namespace titleBarNames
