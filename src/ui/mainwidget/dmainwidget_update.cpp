// The main window's slots of the application and firmware updates. The
// update flows themselves (server check, download, flashing) come with their
// own change; until then the checks report that there is nothing to update.

#include "ui/mainwidget/dmainwidget.h"

#include "DDataManager.h"
#include "ui/mainwidget/dsettingsdia.h"

#include <QDebug>

void DMainWidget::onHaveCheckUpgradeFirmwareNUC()
{
    qDebug() << "Update check asked for by the device page: no update flow in this build yet";
}

void DMainWidget::onUpdateApp()
{
    auto *dialog = qobject_cast<DSettingsDia *>(sender());
    DDataManager *dm = DDataManager::instance();
    if (!dm->isSupportAppOnLineUpgrade() || !dm->isInternetConnected()) {
        if (dialog)
            dialog->showAppUpdateCheckResult(1);
        return;
    }
    qDebug() << "Application update check: no update flow in this build yet, reporting no new version";
    if (dialog)
        dialog->showAppUpdateCheckResult(0);
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    auto *dialog = qobject_cast<DSettingsDia *>(sender());
    if (!dealWithHidUpgradeFirmwareListGet(1) && dialog)
        dialog->showNoUpgradeableDevice();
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
