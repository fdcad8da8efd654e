#pragma once
// The onboard download of the device page: writes the current profile of
// the open keyboard (both layers' key tables, the macros and advanced keys
// they use, the clearing of unused slots, the Snap Tap pairs) into the
// keyboard, on a worker thread of its own.
//
// Its owner starts downloads with start() and receives the outcome as
// sigDownloadFinished on its own thread. A download started with the
// keyboard's device link subscribes to that link (and its transport) for the
// acknowledgements, the keyboard's download status and the keyboard going
// away, and drops the subscription when it ends: no other keyboard's
// replies reach it. One download runs at a time; a start while one runs is
// refused and answered at once.
//
// Each attempt plans every report from the store first (see
// onboardDownloadPlan.h), then sends them: macro reports stop-and-wait
// (each waits for the keyboard's 0x19 acknowledgement of the one before, up
// to four times with three resends), Snap Tap packet 1 after packet 0's
// acknowledgement or the acknowledgement wait; two fixed pauses let the
// keyboard store what it received. The acknowledgements of the last macro
// report and of the Snap Tap packets are not awaited: the keyboard need not
// send them, and one that does not come is only logged. An attempt ends
// once the transport has written every report of it, and is good only when
// every report was written and every acknowledgement waited for came. A
// failed attempt is repeated once.
//
// Before the keyboard's transport goes away (its link closes it, or the
// owner calls stopForTransport()) the download stops, never touches that
// transport again, and reports a failure.

#include "download/onboardDownloadPlan.h"

#include "tavrinClock.h"

#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class HidWriteTracker;
class MainHidInterFace;

class DDevicePageDownload : public QObject
{
    Q_OBJECT

public:
    // The waits run on the clock; null: the system clock.
    explicit DDevicePageDownload(QObject *parent = nullptr, const DDevicePageDownloadTiming &timing = {},
                                 std::shared_ptr<tavrin::Clock> clock = nullptr);
    // Stops a running download and joins its thread.
    ~DDevicePageDownload() override;

    // Starts a download; false when one runs already or there is no
    // transport (the asker then gets a failure through sigDownloadFinished).
    bool start(const DDevicePageDownloadRequest &request);
    bool isRunning() const { return m_running; }
    // The keyboard whose transport this is goes away: a download writing to
    // it stops. Returns once the worker no longer uses the transport.
    void stopForTransport(MainHidInterFace *transport);
    // Whether the running download listens to a device link.
    bool isSubscribed() const { return !m_subscription.isEmpty(); }

public slots:
    void onRuningOnboard0x19Cmd();
    void onRuningOnboard0x24Cmd();
    void onRuningOnboardDownloadStatus(int statusNun);

signals:
    // On the thread of this object, once per start().
    void sigDownloadFinished(const DDevicePageDownloadResult &result);

private:
    void run(DDevicePageDownloadRequest request);
    bool runAttempt(const DDevicePageDownloadPlan &plan, DDevicePageDownloadStats *stats);
    void onWorkerFinished(const DDevicePageDownloadResult &result);

    bool queue(const hidReport::Report &report, const char *failureText, DDevicePageDownloadStats *stats);
    void macroDataWriteSendCMD(const hidReport::Report &report, DDevicePageDownloadStats *stats);
    bool awaitMacroAck(DDevicePageDownloadStats *stats);
    bool awaitSnapTapAcks(int count, DDevicePageDownloadStats *stats);
    // Waits until the transport has written what was queued: the keyboard's
    // time to answer a report counts from then.
    void awaitQueuedWritten();
    // Waits for the transport to write every report of the attempt; false
    // (and the attempt fails) when one could not be written.
    bool awaitWritten(HidWriteTracker &tracker);
    // Logs the acknowledgements that nothing waited for and that did not
    // come shortly after the last report.
    void noteUnawaitedAcks(int snapTapAcksWanted, DDevicePageDownloadStats *stats);
    void requestStop();
    // Listens to the link of the keyboard written to, until unsubscribe().
    void subscribe(DDeviceKeyboardLink *link, MainHidInterFace *transport);
    void unsubscribe();
    // Waits up to ms for the condition; false on time-out or stop.
    template <typename Condition> bool waitFor(Condition condition, int ms);

    const DDevicePageDownloadTiming m_timing;
    const std::shared_ptr<tavrin::Clock> m_clock;
    bool m_running = false; // interface thread only
    std::thread m_worker;
    QList<QMetaObject::Connection> m_subscription; // interface thread only

    // The transport of the running download and what the attempt queued
    // into it; guarded so that stopForTransport() can take it away between
    // two writes.
    QMutex m_transportMutex;
    MainHidInterFace *m_transport = nullptr;
    std::shared_ptr<HidWriteTracker> m_tracker;

    std::mutex m_waitMutex;
    std::condition_variable m_waitChanged;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_macroAckReceived{true};
    std::atomic<int> m_snapTapAcks{0};
    std::atomic<int> m_keyboardDownloadStatus{-1};

    // Worker thread only.
    bool m_downloadSucceeding = true;
    bool m_writeFailed = false;
    hidReport::Report m_lastMacroReport{};
};
