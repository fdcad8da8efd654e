#pragma once
// The pages and dialogs this build does not have yet. Their buttons stay,
// but a click only says that the page is not available yet: no empty dialog
// dims the window and waits to be found, and the device page's empty
// feature areas say the same in their middle.
//
// The change that builds a page takes it off the list in DUnbuiltPages.cpp;
// the code that opens the page is already in place behind the check.

#include <QString>

class QWidget;

namespace unbuiltPages {

enum class Page {
    // an area of the device page under the keyboard picture
    Lighting,
    // a dialog the main window hosts over a dimmed window
    SensingColours,
};

bool isBuilt(Page page);

// What the page's button says while the page is not built.
QString notAvailableText(Page page);

// Puts the not-available text in the middle of an empty page area; does
// nothing for a page that is built.
void showPlaceholder(QWidget *area, Page page);

// Tests try the hosting of a page before the page exists.
void setBuiltForTesting(Page page, bool built);

} // namespace unbuiltPages
