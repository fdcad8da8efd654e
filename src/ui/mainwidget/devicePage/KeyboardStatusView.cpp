/*
 * Turns each status report of one keyboard into what the charging label, battery and connection
 * label show. Reports are first filtered by connection state and serial number; an accepted one
 * then either starts the fill animation, or stops it and sets a fixed level. While the animation's
 * timer runs, its ticks set the battery level instead of the reports.
 */
#include "ui/mainwidget/devicePage/KeyboardStatusView.h"

#include "ui/mainwidget/devicePage/BatteryItem.h"
#include "ui/widgets/AnimationTimer.h"

#include <QDebug>
#include <QLabel>

KeyboardStatusView::KeyboardStatusView(QLabel *charging, BatteryItem *battery, QLabel *mode, QObject *parent)
    : QObject(parent),
      m_charging(charging),
      m_battery(battery),
      m_mode(mode),
      m_batteryTimer(new AnimationTimer(battery, kStepMs, this))
{
    m_charging->hide();
    connect(m_batteryTimer, &AnimationTimer::timeout, this, &KeyboardStatusView::onTimerChangingBatteryNum);
}

void KeyboardStatusView::onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                                            int is24GValid, QString strCurrentSN)
{
    if (KeyboardMode == 1 && is24GValid == 1)
        return; // a receiver whose keyboard is away
    if (strCurrentSN != m_serialNumber || m_serialNumber.isEmpty())
        return;

    // Done before the range check, so a charged keyboard shows 100 even if it reported an unusable
    // level.
    if (ChargingStatus == 2)
        Electricity = 100;
    // The level is a percentage; another number keeps the level shown.
    const bool levelValid = Electricity >= 0 && Electricity <= 100;
    if (!levelValid)
        qDebug() << "Status report with a battery level of" << Electricity << "ignored";
    if (ChargingStatus == 1 || ChargingStatus == 2) {
        m_charging->show();
        m_battery->setShowPercent(false);
        // Reports repeat while charging; restarting on each would throw the animation back to 0.
        if (!m_batteryTimer->isWanted() && ChargingStatus == 1) {
            m_animationStep = 0;
            m_batteryTimer->start();
        }
        if (ChargingStatus == 2) {
            if (m_batteryTimer->isWanted())
                m_batteryTimer->stop();
            m_battery->setShowPercent(true);
            m_battery->setLevel(Electricity);
        }
    } else if (levelValid) {
        m_charging->hide();
        m_battery->setShowPercent(true);
        if (m_batteryTimer->isWanted())
            m_batteryTimer->stop();
        m_battery->setLevel(Electricity);
    }
    m_mode->setText(KeyboardMode != 0 ? QStringLiteral("2.4G") : QStringLiteral("USB"));
}

void KeyboardStatusView::onTimerChangingBatteryNum()
{
    m_battery->setLevel(m_animationStep);
    // Steps run 0 to 99 and wrap, so one fill takes 100 ticks of 50 ms, or 5 seconds.
    m_animationStep = m_animationStep >= 99 ? 0 : m_animationStep + 1;
}
