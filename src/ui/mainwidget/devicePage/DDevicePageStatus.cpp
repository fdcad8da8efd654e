// Connection and battery state of the open keyboard, and the keyboards
// behind 2.4 GHz receivers coming and going.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"

#include "deviceDiscovery/deviceRecords.h"
#include "session/KeyboardSessions.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/widgets/AnimationTimer.h"

#include <QDebug>
#include <QTimer>

using deviceRecords::pathOf;

void DDevicePage::onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                                     int is24GValid, QString strCurrentSN)
{
    if (KeyboardMode == 1 && is24GValid == 1)
        return; // a receiver whose keyboard is away
    if (strCurrentSN != m_serialNumber || m_serialNumber.isEmpty())
        return;

    if (ChargingStatus == 2)
        Electricity = 100;
    // The level is a percentage; another number keeps the level shown.
    const bool levelValid = Electricity >= 0 && Electricity <= 100;
    if (!levelValid)
        qDebug() << "Status report with a battery level of" << Electricity << "ignored";
    if (ChargingStatus == 1 || ChargingStatus == 2) {
        ui->label_Charging->show();
        ui->label_ElectricityNum->setShowPercent(false);
        if (!m_batteryTimer->isWanted() && ChargingStatus == 1) {
            batteryAnimationStep = 0;
            m_batteryTimer->start();
        }
        if (ChargingStatus == 2) {
            if (m_batteryTimer->isWanted())
                m_batteryTimer->stop();
            ui->label_ElectricityNum->setShowPercent(true);
            ui->label_ElectricityNum->setLevel(Electricity);
        }
    } else if (levelValid) {
        ui->label_Charging->hide();
        ui->label_ElectricityNum->setShowPercent(true);
        if (m_batteryTimer->isWanted())
            m_batteryTimer->stop();
        ui->label_ElectricityNum->setLevel(Electricity);
    }
    ui->label_Mode->setText(KeyboardMode != 0 ? QStringLiteral("2.4G") : QStringLiteral("USB"));
}

void DDevicePage::onTimerChangingBatteryNum()
{
    ui->label_ElectricityNum->setLevel(batteryAnimationStep);
    batteryAnimationStep = batteryAnimationStep >= 99 ? 0 : batteryAnimationStep + 1;
}

void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName)
{
    Q_UNUSED(strCurrentHidName)
    DongleStatusMap.insert(strCurrentHidPath, is24GValid);
    DDeviceListItem *tile = DeviceListItemMap.value(strCurrentHidPath);
    if (tile && HidStructInfoMap.contains(strCurrentHidPath)) {
        hidStructInfoAll record = HidStructInfoMap.value(strCurrentHidPath);
        if (is24GValid == 1) {
            record.isOnline = 0;
            tile->setHidInfo(record);
            const bool opening = isBeingOpened(strCurrentHidPath);
            if (tile == currentDeviceListItem || opening) {
                qDebug() << "The keyboard behind the receiver" << strCurrentHidPath << "went away";
                // The receiver stays connected, with its link. A switch to
                // the keyboard or its open ends: nothing answers behind the
                // receiver any more.
                if (opening)
                    openFailed(QStringLiteral("openTheUsingDevice: the keyboard behind the receiver went away"));
                else
                    forgetOpenDevice();
                if (!openNextUsableDevice(QString(), true))
                    showNoDevice();
            }
        } else {
            record.isOnline = 1;
            tile->setHidInfo(record);
            if ((!currentDeviceListItem || !m_sessions->current()) && is24GValid == 0) {
                // A link made while the keyboard was away never heard its
                // light-mode lists: ask again before the open waits for them.
                if (KeyboardSession *session = m_sessions->session(strCurrentHidPath))
                    session->controller()->askMissingLightModes();
                // While discovery or a hot-plug pass waits for the links, its
                // end decides what opens: the first USB keyboard comes before
                // a receiver's.
                if (hotPlugBusy) {
                    m_receiverReadyDuringPass = true;
                } else if (!m_discoveryRunning) {
                    // The keyboard's light settings are read again once it is open.
                    m_refreshLightsPath = strCurrentHidPath;
                    onHidItemMouseClicked(record);
                    if (deviceOpening)
                        ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
                    else
                        m_refreshLightsPath.clear();
                }
            }
        }
    }
    onUpdateDeviceListShow();
}
