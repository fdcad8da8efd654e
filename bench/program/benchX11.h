#pragma once
// The benchmark's own X server (Xvfb, reachable only with the cookie it was
// started with) with a window manager and its system tray, and what a user
// does on it: wait for a program's main window, click, close a window, and
// look whether a part of a window changes.

#include "benchProcess.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QRect>
#include <QString>

struct _XDisplay;

namespace bench {

// An X window id (Xlib's Window); Xlib itself is not included here: it
// defines names (Bool, Status) that Qt's headers use.
using Window = unsigned long;

class XSession
{
public:
    ~XSession() { stop(); }

    // workDir receives the cookie files and the logs.
    bool start(const QString &workDir);
    void stop();

    QString name() const { return m_name; }
    QString authorityFile() const { return m_authority; }
    // The cookie file for a program that runs as nobody.
    QString authorityFileForNobody() const { return m_authorityNobody; }
    pid_t serverPid() const { return m_server.pid; }

    // The first window of the process that is mapped and at least 600 x 400
    // (its main window, not a tool tip or a message box); 0 when it does not
    // come before the deadline or the process ends.
    Window waitForMainWindow(Child &child, Clock::time_point deadline);
    bool waitForUnmap(Window window, Clock::time_point deadline);
    bool isViewable(Window window);

    // A left click at a point relative to the window's top-left or
    // top-right corner.
    void clickAt(Window window, int x, int y);
    void clickFromTopRight(Window window, int fromRight, int fromTop);
    // What the window manager's close button sends.
    void askToClose(Window window);

    // Dialogs of the process that are shown (a message box) are closed as a
    // user closes them: the window manager's close button, and Return on
    // the box if that did not close it. Returns the number of dialogs
    // shown now.
    int closeDialogs(pid_t pid);
    int dialogsClosed() const { return m_dialogsClosed; }
    // The titles of the dialogs closed, with how often each came.
    QString dialogsClosedTitles() const;

    // The pixels of an area relative to the window; empty when it cannot
    // be read.
    QByteArray grab(Window window, const QRect &area);
    // The share of the pixels that differ between two grabs of one area; -1
    // when either is empty.
    static double changedShare(const QByteArray &before, const QByteArray &after);
    // The same between two looks `ms` apart.
    double changedShare(Window window, const QRect &area, int ms);
    // Moves the pointer to a point relative to the window (away from what
    // it hovered).
    void movePointer(Window window, int x, int y);

private:
    unsigned long windowProperty(Window window, unsigned long property);
    bool isMainWindow(Window window, pid_t pid, bool mustBeViewable);
    bool isDialogOf(Window window, pid_t pid);
    void pressKey(unsigned long keysym);
    QString windowTitle(Window window);

    _XDisplay *m_display = nullptr;
    Window m_root = 0;
    QString m_name;
    QString m_authority;
    QString m_authorityNobody;
    Child m_server;
    Child m_windowManager;
    QHash<Window, Clock::time_point> m_askedToClose;
    int m_dialogsClosed = 0;
    QMap<QString, int> m_closedTitles;
};

} // namespace bench
