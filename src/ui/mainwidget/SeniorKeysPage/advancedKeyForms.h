#pragma once
// Pieces of the advanced-key and Snap Tap editors' forms that both build
// alike: the title strip with logo and close button, the scroll areas of the
// list and the key picker, and the page that says the list is empty.

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace advancedKeyForms {

// The 45-pixel title strip "frame_Title" with the logo, "label_Title" and
// "pushButton_Close".
QFrame *titleStrip(QWidget *parent, QLabel **title, QPushButton **close);

// A frameless scroll area that scrolls vertically only, with its contents
// widget and their vertical layout (spacing 6, margins 6 0 6 0).
QScrollArea *scrollArea(QWidget *parent, const char *name, const char *contentsName, QWidget **contents,
                        const char *layoutName, QVBoxLayout **layout);

// "page_EmptyTipAll": a centred label between two stretches.
QWidget *emptyPage(QLabel **label);

} // namespace advancedKeyForms
