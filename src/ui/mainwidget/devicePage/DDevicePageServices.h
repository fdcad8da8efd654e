#pragma once
// The device page's services, apart from the page, so that the main
// window's services can carry them.

#include "tavrinClock.h"

#include <QString>

#include <functional>
#include <memory>

class DDataManager;
class QUrl;
class QWidget;

// What the device page uses of the system, chosen when it is built. Tests
// replace single members; systemDefaults() gives the program's.
struct DDevicePageServices
{
    // Timers of the page's waits and pauses.
    std::shared_ptr<tavrin::Clock> clock;
    // A modal yes/no question; true for yes.
    std::function<bool(QWidget *parent, const QString &title, const QString &text)> askYesNo;
    // Opens a web address with the desktop's handler.
    std::function<bool(const QUrl &url)> openUrl;
    // A modal warning with the single button "Yes"; returns when it closed.
    std::function<void(QWidget *parent, const QString &title, const QString &text)> showMessage;
    // A folder chosen by the user; empty when the dialog was cancelled.
    std::function<QString(QWidget *parent, const QString &title, const QString &startFolder)> chooseFolder;
    // An existing file chosen by the user; empty when cancelled.
    std::function<QString(QWidget *parent, const QString &title, const QString &startFolder, const QString &filter)>
        chooseOpenFile;
    // The program's settings and shared tables, which the page hands to the
    // pages it builds (the custom keys and lighting pages).
    DDataManager *settings = nullptr;

    static DDevicePageServices systemDefaults();
};
