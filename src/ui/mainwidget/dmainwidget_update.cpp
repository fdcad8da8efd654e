// The main window's slots of the application and firmware updates. The
// update flows themselves (server check, download, flashing) come with their
// own change; until then the settings dialog's two check buttons say that no
// check is available in this build, and never report a result that no check
// obtained.

#include "ui/mainwidget/dmainwidget.h"

#include "ui/mainwidget/dsettingsdia.h"

#include <QDebug>

void DMainWidget::onHaveCheckUpgradeFirmwareNUC()
{
    qDebug() << "Update check asked for by the device page: no update flow in this build yet";
}

void DMainWidget::onUpdateApp()
{
    qDebug() << "Application update check: not available in this build";
    if (auto *dialog = qobject_cast<DSettingsDia *>(sender()))
        dialog->showUpdateCheckNotAvailable(DSettingsDia::UpdateKind::Application);
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    qDebug() << "Firmware update check: not available in this build";
    if (auto *dialog = qobject_cast<DSettingsDia *>(sender()))
        dialog->showUpdateCheckNotAvailable(DSettingsDia::UpdateKind::Firmware);
}

bool DMainWidget::dealWithHidUpgradeFirmwareListGet(int origin)
{
    qDebug() << "Firmware update check (origin" << origin << "): no update flow in this build yet";
    return false;
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    qDebug() << "Firmware update: a keyboard boot loader is ready, but no update flow in this build yet";
}

void DMainWidget::ontheHidIntoFirmwareUpgradeWait()
{
    qDebug() << "Firmware update: waiting for the boot loader";
}

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    qDebug() << "Firmware update window opened";
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    qDebug() << "Firmware update window closed";
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle)
{
    Q_UNUSED(strSN)
    qDebug() << "Firmware update asked for" << strHidName << strHidPath << "connection" << hidUsbOrDongle
             << ": no update flow in this build yet";
}
