#pragma once
// The transport of one open keyboard: a thread that owns the SDK's device
// handle, writes the queued output reports (commands before lighting,
// lighting only in whole frames) and reads the input reports.
//
// Pacing: two output reports are never closer than two periods of the SDK's
// pacing timer, and while reports wait the input is read once per write, so
// every other period. The spacing is kept from time stamps: the thread
// sleeps once until the next report is due, and a frame goes out back to
// back at that spacing. With nothing to write it sleeps until input comes,
// a report is queued or the next handshake is due (every second, on the
// transport's clock).
//
// Replies leave the thread as queued signals carrying a copy of the 64-byte
// report by value. The keyboard's status report, which it sends every
// second, leaves only when it differs from the one before (or when
// passNextStatusReport() asked for the next one). close() stops and joins
// the thread before the device handle is closed.

#include "hidInterface/HidWriteTracker.h"

#include "drovikSdkTimer.h"
#include "tavrinClock.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>

#include <array>
#include <atomic>
#include <memory>

class MainHidInterFace : public QThread
{
    Q_OBJECT

public:
    // The clock stamps the light frames and times the handshake; null: the
    // system clock. The reports are paced by the SDK's timer.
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
    // Whether the keyboard has a side light: a light frame then takes one
    // report more. Any thread.
    void setSideLight(bool have) { m_sideLight = have; }
    bool hasSideLight() const { return m_sideLight; }
    // Stops and joins the thread, then closes the device. Always 0.
    int hidApi_Close();
    // Quit: ends the loop and the handshake at once, without waiting for the
    // thread; hidApi_Close or the destructor joins it and closes the device.
    void requestStop();
    bool isOpened() const;
    void setLightWriteEnabled(bool enabled);
    // The next status report is passed on even when it is the same as the
    // last one: for a reader that has to see the keyboard's state again
    // (the device page opening this keyboard). Any thread.
    void passNextStatusReport();

    // Why the last hidApi_Open failed: one of the SDK's DROVIK_HID_OPEN_*
    // codes and a message for the user (it names the fix for a missing
    // permission).
    int lastOpenErrorCode() const { return m_lastOpenErrorCode; }
    QString lastOpenErrorText() const { return m_lastOpenErrorText; }

    // How long the loop may idle on an open device before it looks again.
    // Everything it waits for wakes it (a report in, a report queued, a
    // close) or is due by then (the handshake), so this only bounds a
    // wake-up that got lost.
    static constexpr int kIdleWaitMs = 10000;
    static constexpr int kHandshakeIntervalMs = 1000;
    // Reply code of the keyboard's status report.
    static constexpr unsigned char kStatusReply = 0x01;

public slots:
    // Queues one handshake report; the transport sends one at open and then
    // one every second by itself.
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
    // Appends to the command queue; `wake` ends the loop's idle wait (not
    // needed from the loop itself). 0, or -1 when not open.
    int queueCommand(const unsigned char *report, const std::shared_ptr<HidWriteTracker> &tracker, bool wake);
    // One non-blocking read into the 64-byte buffer: its length, 0, or -1.
    int readReport(int handle, unsigned char *buffer);
    // Reports the loop may write now: commands, and a completed light frame.
    int reportsToWrite();
    // Sleeps until the next report is due (or close).
    void waitUntilDue(int64_t dueMicros, bool longQueue, int64_t *wakeLateMicros);
    // Writes the first report due (commands first); false when none is.
    bool writeNextReport(int handle);
    // The loop's side of the handshake: queues one when it is due.
    void queueHandshakeWhenDue();
    // Milliseconds the idle loop may sleep until the next handshake.
    int idleWaitMs() const;
    // Passes an input report on as its signal, unless it is a status report
    // the same as the last one.
    void deliver(const unsigned char *buffer, int length);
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
    std::atomic<qint64> m_nextHandshakeMs{0}; // on m_clock
    std::atomic<int> m_ShakeHandsRunNum{0};
    std::atomic<bool> m_lightWriteEnabled{false};
    std::atomic<bool> m_sideLight{false};
    // The last status report passed on (loop only), its length (0: none
    // yet), and whether the next one passes on anyway.
    std::array<unsigned char, 64> m_lastStatus{};
    int m_lastStatusLength = 0;
    std::atomic<bool> m_passNextStatus{false};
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
