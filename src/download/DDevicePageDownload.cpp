/*
 * Sends the current profile to the keyboard on a worker thread and reports the outcome on the
 * interface thread. start() stores the transport, connects the reply slots and launches run(),
 * which plans and sends up to kAttempts times and then posts the result back to
 * onWorkerFinished(). The reply slots set flags or counters under m_waitMutex and wake the worker,
 * which sleeps in waitFor(). m_transportMutex guards the transport and the attempt's tracker.
 * Where both mutexes are needed, m_transportMutex is taken first.
 */
#include "download/DDevicePageDownload.h"
#include "download/onboardRecord.h"

#include "hidInterface/HidWriteTracker.h"
#include "hidInterface/MainHidInterFace.h"
#include "deviceLink/DDeviceKeyboardLink.h"

#include <QDebug>
#include <QMutexLocker>

#include <algorithm>

namespace {

using Step = DDevicePageDownloadStep;
// Counts the first attempt too, so 2 means one repeat.
constexpr int kAttempts = 2;

} // namespace

DDevicePageDownload::DDevicePageDownload(QObject *parent, const DDevicePageDownloadTiming &timing,
                                         std::shared_ptr<tavrin::Clock> clock)
    : QObject(parent), m_timing(timing), m_clock(clock ? std::move(clock) : tavrin::Clock::system())
{
    // Lets the result travel as a signal argument over queued connections, which copy it through
    // the meta-type system.
    qRegisterMetaType<DDevicePageDownloadResult>();
}

// The lock is released before the join: the worker takes m_transportMutex in queue() and
// runAttempt(), so joining with it held would deadlock. A std::thread destroyed while still
// joinable would end the program.
DDevicePageDownload::~DDevicePageDownload()
{
    unsubscribe();
    {
        QMutexLocker lock(&m_transportMutex);
        requestStop();
    }
    if (m_worker.joinable())
        m_worker.join();
}

// With m_transportMutex held.
void DDevicePageDownload::requestStop()
{
    {
        // The flag is atomic, yet it is set under the wait mutex: otherwise the worker could test
        // it, find it clear, and go to sleep just after the notification had passed.
        std::lock_guard<std::mutex> waitLock(m_waitMutex);
        m_stopRequested = true;
    }
    m_waitChanged.notify_all();
    // The worker may be blocked in the tracker instead of on m_waitChanged, so the tracker is told
    // separately.
    if (m_tracker)
        m_tracker->stopWaiting();
}

bool DDevicePageDownload::start(const DDevicePageDownloadRequest &asked)
{
    DDevicePageDownloadRequest request = asked;
    // A transport named in the request wins; the link's own is used only when there is none.
    if (request.link && !request.transport)
        request.transport = request.link->getHidInterFace();
    qDebug().noquote() << "[Download start] signalFrom:" << request.signalFrom;
    DDevicePageDownloadResult refusal;
    refusal.signalFrom = request.signalFrom;
    if (m_running) {
        qDebug() << "[Download] refused: a download is running";
        refusal.message = tr("Another download to the keyboard is still running. Please try again when it "
                             "has finished.");
    } else if (!request.transport) {
        qDebug() << "[Download] refused: no device is open";
        refusal.message = tr("Device not connected");
    } else {
        // Assigning a new thread to a std::thread that is still joinable would end the program.
        if (m_worker.joinable())
            m_worker.join();
        m_running = true;
        // Cleared before the worker exists, so a stop left from the previous download does not end
        // this one, and a stop from here on is kept.
        m_stopRequested = false;
        {
            QMutexLocker lock(&m_transportMutex);
            m_transport = request.transport;
        }
        // The subscription is in place before the worker starts, so no reply to its first reports
        // can be missed, and m_transport is already set if the keyboard leaves at once.
        if (request.link)
            subscribe(request.link, request.transport);
        m_worker = std::thread(&DDevicePageDownload::run, this, request);
        return true;
    }
    // The refusal is posted, not emitted directly, so the asker gets it after start() has
    // returned, just as with a real outcome.
    QMetaObject::invokeMethod(
        this, [this, refusal] { emit sigDownloadFinished(refusal); }, Qt::QueuedConnection);
    return false;
}

void DDevicePageDownload::stopForTransport(MainHidInterFace *transport)
{
    // queue() holds this mutex while it hands a report over, so getting the lock means no such
    // call is in progress. With m_transport cleared, later calls to queue() fail without touching
    // the transport. The download still counts as running until the worker has ended and
    // onWorkerFinished() has run.
    QMutexLocker lock(&m_transportMutex);
    if (!transport || m_transport != transport)
        return;
    qDebug() << "[Download] the keyboard goes away: stopping the download";
    m_transport = nullptr;
    requestStop();
    lock.unlock();
    unsubscribe();
}

void DDevicePageDownload::subscribe(DDeviceKeyboardLink *link, MainHidInterFace *transport)
{
    // Connections left in place would deliver each reply twice, and a doubled 0x24 reply would
    // count as two Snap Tap acknowledgements.
    unsubscribe();
    m_subscription << connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this,
                              &DDevicePageDownload::onRuningOnboard0x19Cmd)
                   << connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x24Cmd, this,
                              &DDevicePageDownload::onRuningOnboard0x24Cmd)
                   << connect(link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, this,
                              &DDevicePageDownload::onRuningOnboardDownloadStatus)
                   // The link closes the transport (the keyboard left, or the
                   // link goes): the download lets go of it first.
                   << connect(link, &DDeviceKeyboardLink::sigTransportClosing, this,
                              [this, transport] { stopForTransport(transport); });
    if (transport) {
        // The transport found the keyboard gone: nothing it is sent arrives.
        m_subscription << connect(transport, &MainHidInterFace::sigDeviceGone, this,
                                  [this, transport] { stopForTransport(transport); });
    }
}

void DDevicePageDownload::unsubscribe()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_subscription))
        disconnect(connection);
    // isSubscribed() reads this list, so it has to be emptied along with the disconnects.
    m_subscription.clear();
}

// ---- replies (interface thread) -----------------------------------------------

void DDevicePageDownload::onRuningOnboard0x19Cmd()
{
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
        m_macroAckReceived = true;
    }
    m_waitChanged.notify_all();
}

void DDevicePageDownload::onRuningOnboard0x24Cmd()
{
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
        // A running total that is not reset between attempts or downloads; runAttempt() notes its
        // value before packet 0 and counts from there.
        ++m_snapTapAcks;
    }
    m_waitChanged.notify_all();
}

void DDevicePageDownload::onRuningOnboardDownloadStatus(int statusNun)
{
    m_keyboardDownloadStatus = statusNun;
}

// ---- the worker ---------------------------------------------------------------

template <typename Condition> bool DDevicePageDownload::waitFor(Condition condition, int ms)
{
    // A stop wins even when the condition holds as well, so a true result means that the condition
    // was met and the download goes on.
    std::unique_lock<std::mutex> lock(m_waitMutex);
    m_clock->waitFor(lock, m_waitChanged, ms, [&] { return m_stopRequested || condition(); });
    return !m_stopRequested && condition();
}

void DDevicePageDownload::run(DDevicePageDownloadRequest request)
{
    const qint64 started = m_clock->nowMs();
    DDevicePageDownloadResult result;
    result.signalFrom = request.signalFrom;
    result.keyboardFolder = request.keyboardFolder;
    QString message;
    bool good = false;
    // Reset once per download and not per attempt: a write failure in the first attempt still
    // selects the message when the second one fails for another reason.
    m_writeFailed = false;

    QMap<int, seniorKeyInfoStu> seniorKeys;
    // Read once for both attempts. If the table cannot be read, no attempt is made and the message
    // from the reading is reported.
    if (!request.magnetic || readSeniorKeyTable(request.seniorKeyXmlPath, &seniorKeys, &message)) {
        for (int attempt = 0; attempt < kAttempts && !good && !m_stopRequested; ++attempt) {
            ++result.stats.attempts;
            // No macro report is outstanding yet, so the first macro step must pass
            // awaitMacroAck() without waiting.
            m_macroAckReceived = true;
            m_downloadSucceeding = true;
            m_keyboardDownloadStatus = -1;
            m_lastMacroReport = hidReport::Report{};
            DDevicePageDownloadPlan plan;
            const DDevicePagePlanOutcome outcome = planOnboardDownload(request, seniorKeys, &plan, &message);
            // A refusal comes from the content of the profile, which a repeat would meet again; a
            // store problem uses up an attempt but is tried once more.
            if (outcome == DDevicePagePlanOutcome::Refused)
                break;
            if (outcome == DDevicePagePlanOutcome::StoreProblem)
                continue;
            message.clear();
            // Replaced, not appended, so that a second attempt does not list the same notices
            // twice. The statistics, in contrast, add up over both attempts.
            result.notices = plan.notices;
            good = runAttempt(plan, &result.stats);
            if (good)
                result.planDigest = onboardRecord::planDigest(plan);
        }
    }
    // The order matters: a stop explains the failure better than whatever message is already
    // there, and a planning message goes before the general texts.
    if (!good && m_stopRequested)
        message = tr("The keyboard was removed during the download.");
    else if (!good && message.isEmpty() && m_writeFailed)
        message = tr("The reports could not be sent to the keyboard.");
    else if (!good && message.isEmpty())
        message = tr("The keyboard did not confirm everything it was sent.");

    result.statusNum = good ? 1 : 0;
    result.message = good ? QString() : message;
    result.stats.wallMs = m_clock->nowMs() - started;
    if (good)
        qDebug() << "[Download over] status -> Successful";
    else
        qDebug().noquote() << "[Download over] status -> Failed:" << message;

    // The thread cannot join itself, so the result is copied into a call that runs on the
    // interface thread.
    QMetaObject::invokeMethod(
        this, [this, result] { onWorkerFinished(result); }, Qt::QueuedConnection);
}

void DDevicePageDownload::onWorkerFinished(const DDevicePageDownloadResult &result)
{
    // Posting this call was the last thing run() did, so the join is short.
    if (m_worker.joinable())
        m_worker.join();
    m_running = false;
    unsubscribe();
    {
        QMutexLocker lock(&m_transportMutex);
        m_transport = nullptr;
        m_tracker.reset();
    }
    // Emitted last, with m_running already false, so that a receiver can call start() again from
    // its slot.
    emit sigDownloadFinished(result);
}

bool DDevicePageDownload::runAttempt(const DDevicePageDownloadPlan &plan, DDevicePageDownloadStats *stats)
{
    // A new tracker for each attempt keeps the pending and failed counts of an earlier attempt out
    // of this one.
    const auto tracker = std::make_shared<HidWriteTracker>();
    {
        QMutexLocker lock(&m_transportMutex);
        m_tracker = tracker;
        // Tested under the same lock that requestStop() is called with: either the stop came first
        // and is seen here, or it comes later and finds the new tracker to wake.
        if (m_stopRequested)
            return false;
    }
    int snapTapBase = 0;
    int snapTapSent = 0;
    // Packets whose wait has already run out are not looked for again at the end. With a base of
    // 3, two packets sent and one given up, the final check wants 3 + 2 - 1 = 4 acknowledgements.
    int snapTapUnacknowledged = 0;
    bool clearingSeniorKeys = false;
    for (const Step &step : plan.steps) {
        if (m_stopRequested)
            return false;
        if (clearingSeniorKeys && step.kind != Step::SeniorKeyClear) {
            clearingSeniorKeys = false;
            qDebug() << "*** End Onboard Download [ SeniorKey download over ] ***";
        }
        switch (step.kind) {
        case Step::KeyTable:
            // Once a macro went unacknowledged the tables are not sent.
            if (m_downloadSucceeding)
                queue(step.report, "USB serial port [Write keyboard Onboard-data] Failed ...", stats);
            break;
        case Step::Macro:
            macroDataWriteSendCMD(step.report, stats);
            break;
        case Step::SeniorKey:
            queue(step.report, "USB serial port [Write SeniorKes-data] Failed ...", stats);
            break;
        case Step::SeniorKeyClear:
            clearingSeniorKeys = true;
            queue(step.report, "USB serial port [Write ADD SeniorKes-data] Failed ...", stats);
            break;
        case Step::Pause: {
            const qint64 pauseStart = m_clock->nowMs();
            // A condition that is never true makes this a sleep that a stop can cut short.
            waitFor([] { return false; }, m_timing.pauseMs);
            stats->pauseMs += m_clock->nowMs() - pauseStart;
            break;
        }
        case Step::MacrosDone:
            qDebug() << "*** End Onboard Download [ Macro download over ] ***";
            break;
        case Step::SnapTap:
            // Packet 1 goes out when the keyboard has acknowledged packet 0,
            // or after the acknowledgement wait all the same.
            if (snapTapSent == 0) {
                // If the counter stands at 3 when packet 0 goes out, packet 1 waits for it to
                // reach 3 + 1 = 4.
                snapTapBase = m_snapTapAcks;
            } else if (!awaitSnapTapAcks(snapTapBase + snapTapSent, stats) && !m_stopRequested) {
                qDebug() << "[Download] no acknowledgement of Snap Tap packet" << snapTapSent - 1
                         << "- the next packet goes out all the same";
                ++stats->acksMissing;
                ++snapTapUnacknowledged;
            }
            queue(step.report, "USB serial port [Write ADD SnapTap-data] Failed ...", stats);
            ++snapTapSent;
            break;
        case Step::SnapTapDone:
            qDebug() << "*** End Onboard Download [ SnapTap download over ] ***";
            break;
        }
    }
    // On a magnetic keyboard without Snap Tap the clearing steps end the plan, so no later step
    // triggers the message in the loop.
    if (clearingSeniorKeys)
        qDebug() << "*** End Onboard Download [ SeniorKey download over ] ***";
    // The attempt is over only when the transport has written its last
    // report: a report that never left the computer fails it.
    if (!awaitWritten(*tracker))
        m_downloadSucceeding = false;
    else if (m_downloadSucceeding && !m_stopRequested)
        noteUnawaitedAcks(snapTapSent > 0 ? snapTapBase + snapTapSent - snapTapUnacknowledged : 0, stats);
    return m_downloadSucceeding && !m_stopRequested;
}

bool DDevicePageDownload::awaitWritten(HidWriteTracker &tracker)
{
    const bool drained = tracker.waitUntilWritten(m_timing.drainTimeoutMs);
    // Tested before the result of the wait, because a stop also ends that wait and must not be
    // recorded as a write failure.
    if (m_stopRequested)
        return false;
    if (!drained) {
        qDebug().noquote() << "USB serial port [Write] Failed ..." << tracker.pending()
                           << "report(s) of the download were not written within" << m_timing.drainTimeoutMs
                           << "ms";
        m_writeFailed = true;
        return false;
    }
    // An empty queue does not mean success: reports that the transport tried and could not write
    // are counted separately.
    if (tracker.failed() > 0) {
        qDebug().noquote() << "USB serial port [Write] Failed ..." << tracker.failed()
                           << "report(s) of the download could not be written to the keyboard";
        m_writeFailed = true;
        return false;
    }
    return true;
}

void DDevicePageDownload::noteUnawaitedAcks(int snapTapAcksWanted, DDevicePageDownloadStats *stats)
{
    // Nothing waits for these; they are given the usual acknowledgement
    // time after the last report so that the log tells a keyboard that
    // does not send them from one that is a little slow.
    const auto arrived = [&] {
        // Without macro steps the flag is still true from run(), and a wanted count of 0 means no
        // Snap Tap reply is expected, so such an attempt does not wait here.
        return m_macroAckReceived && (snapTapAcksWanted == 0 || m_snapTapAcks >= snapTapAcksWanted);
    };
    QElapsedTimer waited;
    waited.start();
    // The result is not needed, since the checks below find out which reply is lacking. None of
    // them changes m_downloadSucceeding.
    waitFor(arrived, m_timing.ackTimeoutMs);
    stats->ackWaitMs += waited.elapsed();
    if (m_stopRequested)
        return;
    if (!m_macroAckReceived) {
        qDebug() << "[Download] the keyboard did not acknowledge the last macro report (not awaited)";
        ++stats->acksMissing;
    }
    if (snapTapAcksWanted > 0 && m_snapTapAcks < snapTapAcksWanted) {
        qDebug() << "[Download] the keyboard did not acknowledge the last Snap Tap packet (not awaited)";
        ++stats->acksMissing;
    }
}

bool DDevicePageDownload::queue(const hidReport::Report &report, const char *failureText,
                                DDevicePageDownloadStats *stats)
{
    // Stays -1 when stopForTransport() has taken the transport away, so that case is handled like
    // a write the transport rejects.
    int written = -1;
    {
        QMutexLocker lock(&m_transportMutex);
        if (m_transport)
            written = m_transport->hidApi_Write(report.data(), m_tracker);
    }
    if (written < 0) {
        qDebug().noquote() << failureText;
        m_downloadSucceeding = false;
        m_writeFailed = true;
        return false;
    }
    // Success here means queued, not written; awaitWritten() settles that at the end of the
    // attempt.
    ++stats->reportsQueued;
    return true;
}

bool DDevicePageDownload::awaitMacroAck(DDevicePageDownloadStats *stats)
{
    int tries = 0;
    // After an earlier failure the loop is not entered and the result is false, which makes the
    // remaining macro steps of the attempt fall through.
    while (m_downloadSucceeding && !m_stopRequested) {
        const qint64 waitStart = m_clock->nowMs();
        awaitQueuedWritten();
        const bool acknowledged = waitFor([this] { return bool(m_macroAckReceived); }, m_timing.ackTimeoutMs);
        stats->ackWaitMs += m_clock->nowMs() - waitStart;
        if (acknowledged)
            return true;
        if (m_stopRequested)
            break;
        // With macroResends at 3, the first three time-outs each send the report again and the
        // fourth gives up, as 4 > 3.
        if (++tries > m_timing.macroResends) {
            qDebug() << "[Download] the keyboard did not acknowledge a macro report";
            m_downloadSucceeding = false;
            break;
        }
        // The flag is not touched by a resend, so a late answer to the earlier copy also ends the
        // wait. If queueing fails, m_downloadSucceeding turns false and the loop ends.
        if (queue(m_lastMacroReport, "USB serial port [Write keyboard Macro-data list Failed ...", stats))
            ++stats->macroResends;
    }
    return false;
}

void DDevicePageDownload::macroDataWriteSendCMD(const hidReport::Report &report, DDevicePageDownloadStats *stats)
{
    if (!awaitMacroAck(stats))
        return;
    // Kept for awaitMacroAck(), which runs at the next macro step and may have to send this report
    // again.
    m_lastMacroReport = report;
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
        // Cleared before the report is queued; done afterwards, it could wipe out a fast reply and
        // force a needless resend.
        m_macroAckReceived = false;
    }
    queue(report, "USB serial port [Write keyboard Macro-data list Failed ...", stats);
}

void DDevicePageDownload::awaitQueuedWritten()
{
    // A busy machine can hold a queued report longer than the keyboard takes
    // to answer it: a report still in the queue has not been missed by the
    // keyboard. A report that is never written fails the attempt at its end
    // (awaitWritten).
    std::shared_ptr<HidWriteTracker> tracker;
    {
        // Only the pointer is copied under the lock. Waiting with the lock held would block
        // stopForTransport(), whose stop is what ends the wait early.
        QMutexLocker lock(&m_transportMutex);
        tracker = m_tracker;
    }
    if (tracker)
        tracker->waitUntilWritten(m_timing.drainTimeoutMs);
}

bool DDevicePageDownload::awaitSnapTapAcks(int count, DDevicePageDownloadStats *stats)
{
    const qint64 waitStart = m_clock->nowMs();
    awaitQueuedWritten();
    // The count is a value of the running total, not a number of packets; >= lets replies beyond
    // it pass too.
    const bool acknowledged = waitFor([this, count] { return m_snapTapAcks >= count; }, m_timing.ackTimeoutMs);
    stats->ackWaitMs += m_clock->nowMs() - waitStart;
    return acknowledged;
}
