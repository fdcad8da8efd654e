#pragma once
// The PC sensor reader: a thread that reads the computer's sensors about
// once a second and keeps thirteen values (CPU and GPU temperature, load,
// clock, power and fan, drive and board temperature, memory clock).

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// The reader's record, in this order: CPU temperature, total CPU usage, CPU
// core 0 clock, CPU package power, CPU fan, GPU temperature, GPU usage, GPU
// clock, GPU power, GPU fan, drive temperature, motherboard temperature,
// memory clock.
struct pcSensorValues
{
    static constexpr int count = 13;
    float value[count] = {};
};

class getPcInfoThread : public QThread
{
    Q_OBJECT

public:
    explicit getPcInfoThread(QObject *parent = nullptr);
    ~getPcInfoThread() override;

    // Copies the values of the last complete sweep into *values and returns
    // values. Safe to call from any thread.
    pcSensorValues *copySensorValues(pcSensorValues *values) const;
    pcSensorValues *getSensorValues(pcSensorValues *values) const { return copySensorValues(values); }

    // Ends the run loop (at once, also during its wait) and joins the thread.
    void stop();

signals:
    void sigTheSdkInitStatus(bool isOK, int errorCode);
    void sigGetPcInfoOk();

protected:
    void run() override;

private:
    // The code reported when no sensor source is available.
    static constexpr int noSensorSource = -111;

    mutable QMutex m_valuesMutex;
    pcSensorValues m_values;
    std::atomic<bool> m_running{true};
    QMutex m_waitMutex;
    QWaitCondition m_wake;
};
