#pragma once
// The transport of one open keyboard: a thread that owns the SDK's device
// handle and alternates between reading one input report and writing one
// queued output report, commands before lighting, lighting only in whole
// frames.
//
// Replies leave the thread as queued signals carrying a copy of the 64-byte
// report by value. close() stops and joins the thread before the device
// handle is closed.

#include "hidInterface/HidWriteTracker.h"

#include "drovikSdkTimer.h"
#include "tavrinClock.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class QTimer;

class MainHidInterFace : public QThread
{
    Q_OBJECT

public:
    // The clock stamps the light frames; null: the system clock. Every turn
    // of the loop is paced by the SDK's timer.
    explicit MainHidInterFace(int deviceIndex, const QString &name, QObject *parent = nullptr,
                              tavrin::Clock *clock = nullptr);
    ~MainHidInterFace() override;

    // 0 on success, -1 on failure (see lastOpenError()).
    int hidApi_Open(const QString &path);
    // Queues a copy of a 64-byte command report: 0, or -1 when not open.
    int hidApi_Write(const unsigned char *report);
    // The same, and the tracker learns whether the report was written (a
    // report still queued when the transport closes was not).
    int hidApi_Write(const unsigned char *report, const std::shared_ptr<HidWriteTracker> &tracker);
    // Offers a copy of a 64-byte light report to the frame gate: 0 queued (or
    // dropped while light writing is off), 1 dropped because the frame being
    // written is complete, -1 not open.
    int hidApi_WriteLight(const unsigned char *report);
    // Stops and joins the thread, then closes the device. Always 0.
    int hidApi_Close();
    // Quit: ends the loop and the handshake at once, without waiting for the
    // thread; hidApi_Close or the destructor joins it and closes the device.
    void requestStop();
    bool isOpened() const;
    void setLightWriteEnabled(bool enabled);

    // Why the last hidApi_Open failed: one of the SDK's DROVIK_HID_OPEN_*
    // codes and a message for the user (it names the fix for a missing
    // permission).
    int lastOpenErrorCode() const { return m_lastOpenErrorCode; }
    QString lastOpenErrorText() const { return m_lastOpenErrorText; }

    // How long the loop may idle on an open device before it looks again.
    // Everything it waits for wakes it (a report in, a report queued, a
    // close), so this only bounds a wake-up that got lost; the handshake
    // comes every second anyway.
    static constexpr int kIdleWaitMs = 10000;

public slots:
    void onShakeHandsRuning();

signals:
    void sigOpenHidSuccessful();
    void sigHidDataArrived(QByteArray data, int length, int threadIndex);
    // The serial-number reply, only the bytes the device sent.
    void sigHidSnGetOver(QByteArray data, QString strHidName);
    void sigUpdateAllKeysRgbTimeout();
    // The device went away under the open transport (it was unplugged or
    // restarted): the loop has ended and nothing more is written.
    void sigDeviceGone();

protected:
    void run() override;

private:
    struct QueuedCommand
    {
        QByteArray report;
        std::shared_ptr<HidWriteTracker> tracker;
    };

    int frameLimit() const;
    // One non-blocking read into the 64-byte buffer: its length, 0, or -1.
    int readReport(int handle, unsigned char *buffer);
    bool nothingToWrite();
    // The tracked commands that will not be written any more count as not
    // written.
    void dropTrackedCommands();

    highPrecisionTimerStu m_pacingTimer{};
    const int m_deviceIndex;
    const QString m_strHidName;
    std::atomic<int> m_hidHandle{0};
    std::atomic<bool> m_isOpened{false};
    QString m_strHidPath;
    QByteArray m_hidPathLatin1;
    QTimer *m_shakeHandsTimer = nullptr;
    int m_ShakeHandsRunNum = 0;
    std::atomic<bool> m_lightWriteEnabled{false};
    bool m_readTurn = false;
    bool m_lightFrameCollecting = false; // guarded by m_lightMutex
    QMutex m_cmdMutex;
    QList<QueuedCommand> m_cmdQueue;
    QMutex m_lightMutex;
    QList<QByteArray> m_lightQueue;
    int m_lastLightStamp = 0;  // guarded by m_lightMutex
    int m_slowFrameCount = 0;  // guarded by m_lightMutex

    tavrin::Clock *m_clock;
    int m_lastOpenErrorCode = 0;
    QString m_lastOpenErrorText;
};
