// Connection and battery state of the open keyboard (its status reports,
// KeyboardSessions::sigCurrentStatusReport).

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"

#include "ui/widgets/AnimationTimer.h"

#include <QDebug>
#include <QTimer>

// Takes a report only from the open keyboard, then updates the charging sign, level and mode text.
// While ChargingStatus is 1 the timer's animation stands in for the level, so the reported number
// is not drawn.
void DDevicePage::onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                                     int is24GValid, QString strCurrentSN)
{
    if (KeyboardMode == 1 && is24GValid == 1)
        return; // a receiver whose keyboard is away
    // The second test matters when no serial is set: two empty strings would otherwise compare
    // equal.
    if (strCurrentSN != m_serialNumber || m_serialNumber.isEmpty())
        return;

    // Done before the range check, so a full keyboard has a valid level whatever it sent.
    if (ChargingStatus == 2)
        Electricity = 100;
    // The level is a percentage; another number keeps the level shown.
    const bool levelValid = Electricity >= 0 && Electricity <= 100;
    if (!levelValid)
        qDebug() << "Status report with a battery level of" << Electricity << "ignored";
    if (ChargingStatus == 1 || ChargingStatus == 2) {
        ui->label_Charging->show();
        ui->label_ElectricityNum->setShowPercent(false);
        // Repeated charging reports must not throw a running animation back to 0.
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
        // Not charging with a level of, say, 255 skips this branch: only the mode text changes.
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
    // Steps run from 0 to 99 and wrap.
    batteryAnimationStep = batteryAnimationStep >= 99 ? 0 : batteryAnimationStep + 1;
}
