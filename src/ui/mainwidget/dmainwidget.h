#pragma once
// The main window. For now an empty top-level window: the device page, the
// title bar, the tray icon and the rest grow into it.

#include <QWidget>

class DMainWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DMainWidget(QWidget *parent = nullptr);
    ~DMainWidget() override;

    // Called by the application object for every mouse move in the program,
    // with the global position; the frameless window's edge-resize cursor
    // will follow it. Nothing to do while the window has a system frame.
    void checkCursorRegion(int globalX, int globalY);
};
