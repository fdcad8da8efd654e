#pragma once
// The stacked widget of the forms that are built before their window is
// shown. A plain QStackedWidget shows the first page added to it, and the
// page it is switched to, at once; showing a widget lays out everything in
// it, measuring every text, even while its window is still hidden. Built
// before the window's theme and fonts are set, that work is thrown away and
// done again when the window is shown. A page given to this stack before
// its window is shown is laid out once, when the window is.

#include <QStackedWidget>

class PageStack : public QStackedWidget
{
    Q_OBJECT

public:
    using QStackedWidget::QStackedWidget;

    // As QStackedWidget's, which the generated forms call through this
    // class; called through a QStackedWidget they lay the page out at once.
    int addWidget(QWidget *page);
    void setCurrentIndex(int index);
};
