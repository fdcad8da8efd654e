#include "hidInterface/MainHidInterFace.h"
#include "deviceBase/deviceConstants.h"

#include "keyboardLayout/keyboardModelTables.h"

#include "drovikSdkHid.h"

#include <QDebug>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>

#include <pthread.h>
#include <signal.h>

namespace {

using device::kReportSize;
constexpr int kStampModulus = 100000000;
constexpr int kSlowFrameGapMs = 60;
constexpr int kSlowFramesBeforeSignal = 10;
// More reports than a light frame waiting: a download or a burst of
// commands, written at the full rate the pacing allows.
constexpr int kLongQueue = 11;
// The most the loop wakes early to be on time for a report of a long queue.
constexpr int64_t kMaxEarlyWakeMicros = 100;

QByteArray reportCopy(const unsigned char *report)
{
    return QByteArray(reinterpret_cast<const char *>(report), kReportSize);
}

} // namespace

MainHidInterFace::MainHidInterFace(int deviceIndex, const QString &name, QObject *parent,
                                   tavrin::Clock *clock)
    : QThread(parent),
      m_deviceIndex(deviceIndex),
      m_strHidName(name),
      m_clock(clock ? clock : tavrin::Clock::system().get())
{
    CDrovikHid_highPrecisionTimerInit(&m_pacingTimer);
    CDrovikHid_highPrecisionTimerStart(m_pacingTimer);
}

MainHidInterFace::~MainHidInterFace()
{
    qDebug() << "________________________ MainHidInterFace::~MainHidInterFace() ........";
    hidApi_Close();
    // A thread started without a successful open only loops on a null
    // handle; end it too.
    m_isOpened = false;
    CDrovikHid_highPrecisionTimerStop(m_pacingTimer);
    wait();
}

int MainHidInterFace::hidApi_Open(const QString &path)
{
    if (m_isOpened || m_hidHandle)
        hidApi_Close();
    m_strHidPath = path;
    m_hidPathLatin1 = path.toLatin1();
    const int handle = CDrovikHid_OpenPath(m_hidPathLatin1.constData());
    if (handle == 0) {
        char message[512] = {};
        m_lastOpenErrorCode = CDrovikHid_GetLastOpenError(message, sizeof message);
        m_lastOpenErrorText = QString::fromUtf8(message);
        qDebug().noquote() << "Unable to open device [Error]" << m_lastOpenErrorText;
        m_isOpened = false;
        return -1;
    }
    m_lastOpenErrorCode = 0;
    m_lastOpenErrorText.clear();
    m_hidHandle = handle;
    qDebug().noquote() << "Open device success; HidName:" << m_strHidName;
    m_lastStatusLength = 0;
    m_passNextStatus = false;
    m_isOpened = true;
    CDrovikHid_highPrecisionTimerStart(m_pacingTimer);
    onShakeHandsRuning();

    unsigned char inquiry[kReportSize] = {};
    inquiry[1] = 0x14; // serial number; report id 0 like the handshake
    if (hidApi_Write(inquiry) < 0)
        qDebug() << "---------- *** Inquire [Device SN] Failed *** ----------";

    // The loop sends the next handshakes, one a second from this one.
    m_ShakeHandsRunNum = 0;
    m_nextHandshakeMs = m_clock->nowMs() + kHandshakeIntervalMs;
    CDrovikHid_SetNonblocking(handle, 1);
    emit sigOpenHidSuccessful();
    return 0;
}

int MainHidInterFace::hidApi_Write(const unsigned char *report)
{
    return hidApi_Write(report, nullptr);
}

int MainHidInterFace::hidApi_Write(const unsigned char *report, const std::shared_ptr<HidWriteTracker> &tracker)
{
    return queueCommand(report, tracker, true);
}

int MainHidInterFace::queueCommand(const unsigned char *report, const std::shared_ptr<HidWriteTracker> &tracker,
                                   bool wake)
{
    if (!report)
        return -1;
    {
        // Checked under the queue's lock: once the loop has ended and given
        // up the tracked commands, nothing is queued any more.
        QMutexLocker lock(&m_cmdMutex);
        if (!m_isOpened)
            return -1;
        m_cmdQueue.append({reportCopy(report), tracker});
        if (tracker)
            tracker->reportQueued();
    }
    if (wake)
        CDrovikHid_HidWakeUp(m_hidHandle);
    return 0;
}

void MainHidInterFace::dropTrackedCommands()
{
    QList<std::shared_ptr<HidWriteTracker>> dropped;
    {
        QMutexLocker lock(&m_cmdMutex);
        for (auto it = m_cmdQueue.begin(); it != m_cmdQueue.end();) {
            if (it->tracker) {
                dropped.append(it->tracker);
                it = m_cmdQueue.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const std::shared_ptr<HidWriteTracker> &tracker : qAsConst(dropped))
        tracker->reportDone(false);
}

int MainHidInterFace::frameLimit() const
{
    if (KeyboardModels::has(m_strHidName, KeyboardModels::LongLightFrame) || m_sideLight)
        return 10;
    return 9;
}

int MainHidInterFace::hidApi_WriteLight(const unsigned char *report)
{
    const int limit = frameLimit();
    {
        QMutexLocker lock(&m_lightMutex);
        if (!m_isOpened || !report)
            return -1;
        if (m_lightQueue.isEmpty()) {
            // A frame starts: watch for frames that come too slowly.
            m_lightFrameCollecting = true;
            const int stamp = int(m_clock->nowMs() % kStampModulus);
            if (stamp < m_lastLightStamp)
                m_lastLightStamp = stamp; // the stamp wrapped
            if (m_lastLightStamp != 0) {
                if (stamp - m_lastLightStamp < kSlowFrameGapMs) {
                    m_slowFrameCount = 0;
                } else if (++m_slowFrameCount >= kSlowFramesBeforeSignal) {
                    qDebug() << "[hidApi_WriteLight] timeout num == 10  sig_Send";
                    emit sigUpdateAllKeysRgbTimeout();
                }
            }
            m_lastLightStamp = stamp;
        }
        if (!m_lightWriteEnabled)
            return 0;
        if (!m_lightFrameCollecting)
            return 1;
        if (m_lightQueue.size() == limit)
            m_lightFrameCollecting = false; // this report completes the frame
        m_lightQueue.append(reportCopy(report));
        if (m_lightFrameCollecting)
            return 0;
    }
    CDrovikHid_HidWakeUp(m_hidHandle);
    return 0;
}

int MainHidInterFace::hidApi_Close()
{
    const int handle = m_hidHandle;
    if (!m_isOpened && handle == 0)
        return 0;
    m_isOpened = false;
    // End the loop's idle wait and pacing sleep, and join the thread before
    // the handle goes: the loop may be inside a read or write with it.
    if (handle)
        CDrovikHid_HidWakeUp(handle);
    CDrovikHid_highPrecisionTimerStop(m_pacingTimer);
    if (QThread::currentThread() != this)
        wait();
    dropTrackedCommands();
    if (handle)
        CDrovikHid_Close(handle);
    m_hidHandle = 0;
    m_ShakeHandsRunNum = 0;
    return 0;
}

void MainHidInterFace::requestStop()
{
    const int handle = m_hidHandle;
    m_isOpened = false;
    if (handle)
        CDrovikHid_HidWakeUp(handle);
    CDrovikHid_highPrecisionTimerStop(m_pacingTimer);
}

bool MainHidInterFace::isOpened() const
{
    return m_isOpened;
}

void MainHidInterFace::setLightWriteEnabled(bool enabled)
{
    m_lightWriteEnabled = enabled;
}

void MainHidInterFace::passNextStatusReport()
{
    m_passNextStatus = true;
}

void MainHidInterFace::onShakeHandsRuning()
{
    if (!m_isOpened)
        return;
    unsigned char handshake[kReportSize] = {};
    handshake[0] = 0x00;
    handshake[1] = 0x00;
    handshake[5] = 0x01;
    handshake[6] = 0x00;
    ++m_ShakeHandsRunNum;
    // From the loop itself the idle wait is not running: no wake-up needed.
    if (queueCommand(handshake, nullptr, QThread::currentThread() != this) < 0)
        qDebug().noquote() << "---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- m_strHidName:"
                           << m_strHidName << "  Stop_m_ShakeHandsRunNum:" << m_ShakeHandsRunNum.load();
}

void MainHidInterFace::queueHandshakeWhenDue()
{
    const qint64 now = m_clock->nowMs();
    const qint64 due = m_nextHandshakeMs;
    if (now < due)
        return;
    onShakeHandsRuning();
    // One a second from the first; after a long stall (a suspended machine)
    // the count starts again from now instead of catching up.
    const qint64 next = due + kHandshakeIntervalMs;
    m_nextHandshakeMs = next > now ? next : now + kHandshakeIntervalMs;
}

int MainHidInterFace::idleWaitMs() const
{
    const qint64 left = m_nextHandshakeMs - m_clock->nowMs();
    return int(std::clamp<qint64>(left, 1, kIdleWaitMs));
}

int MainHidInterFace::readReport(int handle, unsigned char *buffer)
{
    // A short report leaves the rest of the buffer zero: nothing beyond what
    // the device sent is passed on.
    std::memset(buffer, 0, kReportSize);
    return m_isOpened ? CDrovikHid_HidReadBuff(handle, buffer) : 0;
}

int MainHidInterFace::reportsToWrite()
{
    int count = 0;
    {
        QMutexLocker lock(&m_cmdMutex);
        count = m_cmdQueue.size();
    }
    QMutexLocker lock(&m_lightMutex);
    if (m_lightWriteEnabled && !m_lightFrameCollecting)
        count += m_lightQueue.size();
    return count;
}

bool MainHidInterFace::writeNextReport(int handle)
{
    QueuedCommand command;
    {
        QMutexLocker lock(&m_cmdMutex);
        if (!m_cmdQueue.isEmpty())
            command = m_cmdQueue.takeFirst();
    }
    QByteArray &report = command.report;
    if (report.isNull()) {
        QMutexLocker lock(&m_lightMutex);
        if (!m_lightQueue.isEmpty() && m_lightWriteEnabled && !m_lightFrameCollecting)
            report = m_lightQueue.takeFirst();
    }
    if (report.isNull())
        return false;
    int written = -1;
    if (m_isOpened)
        written = CDrovikHid_HidWriteBuff(handle, reinterpret_cast<const unsigned char *>(report.constData()),
                                          m_hidPathLatin1.constData());
    if (command.tracker)
        command.tracker->reportDone(written > 0);
    return true;
}

void MainHidInterFace::deliver(const unsigned char *buffer, int length)
{
    if (buffer[1] == kStatusReply) {
        // Sent every second and mostly the same: only a change (or a report
        // asked for again) is worth waking the reader for.
        const bool asked = m_passNextStatus.exchange(false);
        if (!asked && length == m_lastStatusLength && std::equal(m_lastStatus.begin(), m_lastStatus.end(), buffer))
            return;
        std::copy(buffer, buffer + kReportSize, m_lastStatus.begin());
        m_lastStatusLength = length;
    }
    const QByteArray copy(reinterpret_cast<const char *>(buffer), kReportSize);
    // The serial number goes out as read: a cut reply must not pass for a
    // keyboard without a serial number.
    if (buffer[1] == 0x15)
        emit sigHidSnGetOver(copy.left(length), m_strHidName);
    else
        emit sigHidDataArrived(copy, length, m_deviceIndex);
}

void MainHidInterFace::waitUntilDue(int64_t dueMicros, bool longQueue, int64_t *wakeLateMicros)
{
    if (!longQueue) {
        CDrovikHid_highPrecisionTimerRuningUntil(dueMicros, m_pacingTimer);
        return;
    }
    // A long queue goes out at the full rate the pacing allows: a wake-up
    // that comes late would stretch every gap by as much. The thread wakes
    // early by about as much as its wake-ups came late of late, and waits
    // out the rest awake.
    const int64_t target = dueMicros - *wakeLateMicros;
    const int64_t before = CDrovikHid_highPrecisionTimerNowMicros();
    if (target > before) {
        CDrovikHid_highPrecisionTimerRuningUntil(target, m_pacingTimer);
        const int64_t late = CDrovikHid_highPrecisionTimerNowMicros() - target;
        *wakeLateMicros = std::clamp<int64_t>(*wakeLateMicros + (late - *wakeLateMicros) / 8, 0, kMaxEarlyWakeMicros);
    }
    while (m_isOpened && CDrovikHid_highPrecisionTimerNowMicros() < dueMicros) {
        // at most the early wake-up above, and only for a long queue
    }
}

void MainHidInterFace::run()
{
    // Signals meant for the process (a child that ended, a request to quit)
    // are left to other threads: one taken here cuts the wait for input
    // short with an error, which reads as a keyboard that went away.
    sigset_t processSignals;
    sigemptyset(&processSignals);
    for (int sig : {SIGCHLD, SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM, SIGWINCH})
        sigaddset(&processSignals, sig);
    pthread_sigmask(SIG_BLOCK, &processSignals, nullptr);

    // Two output reports are at least two pacing periods apart: the next
    // write starts no sooner than that after the last one returned.
    const int64_t spacingMicros = 2 * int64_t(m_pacingTimer.periodMicros);
    int64_t lastWriteMicros = 0;
    bool written = false;
    // How late the timed sleeps have lately woken (a running average).
    int64_t wakeLateMicros = 0;
    unsigned char buffer[kReportSize];
    while (m_isOpened) {
        const int handle = m_hidHandle;
        if (handle == 0) {
            CDrovikHid_highPrecisionTimerRuning(100, m_pacingTimer);
            continue;
        }
        queueHandshakeWhenDue();

        // Write: the next report, once the one before is far enough behind.
        int waiting = reportsToWrite();
        if (waiting > 0) {
            const int64_t now = CDrovikHid_highPrecisionTimerNowMicros();
            if (!written || now - lastWriteMicros >= spacingMicros) {
                if (writeNextReport(handle)) {
                    lastWriteMicros = CDrovikHid_highPrecisionTimerNowMicros();
                    written = true;
                }
                waiting = reportsToWrite();
            }
        }
        const bool reportWaits = waiting > 0;

        // Read: one report per write while reports wait; otherwise sleep
        // until input comes, a report is queued (a queued command, a
        // completed light frame and close all wake the wait) or the next
        // handshake is due. A report that came in is read in this same turn.
        int n = readReport(handle, buffer);
        if (n == 0 && !reportWaits) {
            const int waited = CDrovikHid_HidWaitForInput(handle, idleWaitMs());
            if (waited > 0)
                n = readReport(handle, buffer);
            else if (waited < 0)
                n = -1;
        }
        if (n > 0) {
            deliver(buffer, n);
        } else if (n < 0 && m_isOpened) {
            qDebug().noquote() << "USB serial port [Read] Failed ... the device is gone:" << m_strHidName
                               << m_strHidPath;
            m_isOpened = false;
            emit sigDeviceGone();
        }
        // Reports wait: one sleep until the next is due; the input is read
        // again after that write.
        if (reportWaits)
            waitUntilDue(lastWriteMicros + spacingMicros, waiting > kLongQueue, &wakeLateMicros);
    }
    dropTrackedCommands();
}
