#pragma once
// The PC sensor reader: a thread that reads the computer's sensors about
// once a second and keeps thirteen values (CPU and GPU temperature, load,
// clock, power and fan, drive and board temperature, memory clock).
// The sensor files cannot be waited on, so they are read only while someone
// wants the values (setSweepWanted); otherwise the thread sleeps until then.
//
// On Linux the values come from the kernel: hwmon chips under
// /sys/class/hwmon, CPU time from /proc/stat, the clock from cpufreq and the
// GPU load from the DRM device. Values the system does not expose stay 0
// and are marked as not found.

#include <QMutex>
#include <QString>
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
    // Whether the sweep read the value (a load of 0 % is a reading; a
    // temperature the machine has no sensor for is not).
    bool found[count] = {};
};

class getPcInfoThread : public QThread
{
    Q_OBJECT

public:
    explicit getPcInfoThread(QObject *parent = nullptr);
    ~getPcInfoThread() override;

    // Reads the sensors below another root folder instead of "/" (tests).
    // Call before the thread starts.
    void setSensorRoot(const QString &root);

    // Copies the values of the last complete sweep into *values and returns
    // values. Safe to call from any thread.
    pcSensorValues *copySensorValues(pcSensorValues *values) const;

    // Ends the run loop (at once, also during its wait) and joins the thread.
    void stop();
    // Ends the run loop without waiting for it (quit; stop() joins).
    void requestStop();

    // Whether the run loop sweeps once a second (true) or sleeps until it is
    // wanted again. May be called before the start and from any thread.
    void setSweepWanted(bool wanted);
    // True while the run loop sleeps without a time limit: nobody wants the
    // values, or there is no sensor to read (tests).
    bool isSleepingUntilWanted() const;

    // One sweep over every sensor; the run loop calls it once a second
    // after a successful start. It signals sigGetPcInfoOk when a value
    // changed (in whole units, as the program shows them), or when it is the
    // first sweep since the start or since the reading was wanted again.
    void getSensorInfo();

signals:
    void sigTheSdkInitStatus(bool isOK, int errorCode);
    void sigGetPcInfoOk();

public slots:
    // Looks for the sensor sources and reports whether any was found.
    void onStartInitSdkLater();

protected:
    void run() override;

private:
    // The code reported when no sensor source is available.
    static constexpr int noSensorSource = -111;

    QString path(const char *absolute) const;
    // The CPU load since the last call; false when /proc/stat gave none.
    bool cpuUsage(float *usage);

    QString m_root;
    bool m_libraryReady = false;
    bool m_verbose = true;
    bool m_haveCpuTimes = false;
    quint64 m_lastCpuTotal = 0;
    quint64 m_lastCpuIdle = 0;
    // What the last sigGetPcInfoOk told (run loop only); none after a pause.
    pcSensorValues m_lastTold;
    bool m_haveTold = false;

    mutable QMutex m_valuesMutex;
    pcSensorValues m_values;
    std::atomic<bool> m_running{true};
    mutable QMutex m_waitMutex;
    QWaitCondition m_wake;
    bool m_sweepWanted = true;          // guarded by m_waitMutex
    bool m_sleepingUntilWanted = false; // guarded by m_waitMutex
};
