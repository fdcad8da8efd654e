#pragma once
// What the online update uses of the system, chosen when the main window is
// built. Empty members take the program's own; tests replace single ones.

#include "ui/mainwidget/AppOnlineUpdateAbout/DUpdateAppInfromDia.h"
#include "appUpdate/ftpCurlClient.h"
#include "tavrinClock.h"

#include <functional>
#include <memory>

struct DOnlineUpdateServices
{
    // The update's waits: the pauses before the firmware check, the boot
    // loader's settle delay and the firmware update's deadlines. Null: the
    // main window's clock.
    std::shared_ptr<tavrin::Clock> clock;
    // Whether the computer is online (the data manager's poll).
    std::function<bool()> internetConnected;
    // The limits of every transfer from the update server.
    std::function<ftpTransferOptions()> transferOptions;
    // The application update dialog's questions, messages, folder and quit.
    DUpdateAppServices appDialog;
};
