#pragma once
// The open keyboard's status under its picture: how it is connected (USB or
// 2.4G), whether it charges, and its battery level, from its status reports
// (KeyboardSessions::sigCurrentStatusReport). While it charges, the battery
// fills again and again (a tick of kStepMs per percent, only while the
// battery can be seen).

#include <QObject>
#include <QString>

class AnimationTimer;
class BatteryItem;
class QLabel;

class KeyboardStatusView : public QObject
{
    Q_OBJECT

public:
    static constexpr int kStepMs = 50;

    // The widgets of the page's form it drives.
    KeyboardStatusView(QLabel *charging, BatteryItem *battery, QLabel *mode, QObject *parent);

    // The serial number of the keyboard whose reports are shown; reports
    // of another keyboard, or any while it is empty, are not.
    void setSerialNumber(const QString &serial) { m_serialNumber = serial; }
    QString serialNumber() const { return m_serialNumber; }

    // One status report: 1 charging, 2 charged; the level in percent; 0 USB,
    // otherwise 2.4G (a receiver whose keyboard is away reports is24GValid 1).
    void onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid,
                                            QString strCurrentSN);
    // The charging animation's tick.
    AnimationTimer *batteryTimer() const { return m_batteryTimer; }

private:
    void onTimerChangingBatteryNum();

    QLabel *m_charging;
    BatteryItem *m_battery;
    QLabel *m_mode;
    AnimationTimer *m_batteryTimer;
    int m_animationStep = 0;
    QString m_serialNumber;
};
