#include "hidInterface/MainHidInterFace.h"
#include "device/deviceConstants.h"

#include "DDataManager.h"
#include "keyboardLayout/keyboardModelTables.h"

#include "drovikSdkHid.h"

#include <QDebug>
#include <QMutexLocker>
#include <QTimer>

#include <cstring>

#include <pthread.h>
#include <signal.h>

namespace {

using device::kReportSize;
constexpr int kStampModulus = 100000000;
constexpr int kSlowFrameGapMs = 60;
constexpr int kSlowFramesBeforeSignal = 10;
constexpr int kHandshakeIntervalMs = 1000;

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
    m_shakeHandsTimer = new QTimer(this);
    connect(m_shakeHandsTimer, &QTimer::timeout, this, &MainHidInterFace::onShakeHandsRuning);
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
    m_isOpened = true;
    CDrovikHid_highPrecisionTimerStart(m_pacingTimer);
    onShakeHandsRuning();

    unsigned char inquiry[kReportSize] = {};
    inquiry[1] = 0x14; // serial number; report id 0 like the handshake
    if (hidApi_Write(inquiry) < 0)
        qDebug() << "---------- *** Inquire [Device SN] Failed *** ----------";

    m_ShakeHandsRunNum = 0;
    m_shakeHandsTimer->start(kHandshakeIntervalMs);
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
    if (KeyboardModels::has(m_strHidName, KeyboardModels::LongLightFrame) || DDataManager::instance()->isHaveSideLight())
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
    if (m_shakeHandsTimer->isActive()) {
        m_shakeHandsTimer->stop();
        m_ShakeHandsRunNum = 0;
    }
    return 0;
}

void MainHidInterFace::requestStop()
{
    m_shakeHandsTimer->stop();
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
    if (hidApi_Write(handshake) < 0)
        qDebug().noquote() << "---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- m_strHidName:"
                           << m_strHidName << "  Stop_m_ShakeHandsRunNum:" << m_ShakeHandsRunNum;
}

int MainHidInterFace::readReport(int handle, unsigned char *buffer)
{
    // A short report leaves the rest of the buffer zero: nothing beyond what
    // the device sent is passed on.
    std::memset(buffer, 0, kReportSize);
    return m_isOpened ? CDrovikHid_HidReadBuff(handle, buffer) : 0;
}

bool MainHidInterFace::nothingToWrite()
{
    {
        QMutexLocker lock(&m_cmdMutex);
        if (!m_cmdQueue.isEmpty())
            return false;
    }
    QMutexLocker lock(&m_lightMutex);
    return m_lightQueue.isEmpty() || !m_lightWriteEnabled || m_lightFrameCollecting;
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

    unsigned char buffer[kReportSize];
    m_readTurn = false;
    while (m_isOpened) {
        const int handle = m_hidHandle;
        if (handle == 0) {
            CDrovikHid_highPrecisionTimerRuning(100, m_pacingTimer);
            continue;
        }
        // A turn ends with a pacing period; a write turn that wrote nothing
        // needs none: the reports written stay two periods apart, and an
        // idle keyboard costs two wake-ups fewer per report.
        bool pace = true;
        if (!m_readTurn) {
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
            pace = !report.isNull();
            int written = -1;
            if (!report.isNull() && m_isOpened)
                written = CDrovikHid_HidWriteBuff(handle, reinterpret_cast<const unsigned char *>(report.constData()),
                                                  m_hidPathLatin1.constData());
            if (command.tracker)
                command.tracker->reportDone(written > 0);
            m_readTurn = true;
        } else {
            int n = readReport(handle, buffer);
            if (n == 0 && nothingToWrite()) {
                // Idle: sleep until a report comes in or one is queued (a
                // queued report, a completed light frame and close all wake
                // the wait). A report that came in is read in this same turn.
                const int waited = CDrovikHid_HidWaitForInput(handle, kIdleWaitMs);
                if (waited > 0)
                    n = readReport(handle, buffer);
                else if (waited < 0)
                    n = -1;
            }
            if (n > 0) {
                const QByteArray copy(reinterpret_cast<const char *>(buffer), kReportSize);
                // The serial number goes out as read: a cut reply must not
                // pass for a keyboard without a serial number.
                if (buffer[1] == 0x15)
                    emit sigHidSnGetOver(copy.left(n), m_strHidName);
                else
                    emit sigHidDataArrived(copy, n, m_deviceIndex);
            } else if (n < 0 && m_isOpened) {
                qDebug().noquote() << "USB serial port [Read] Failed ... the device is gone:"
                                     << m_strHidName << m_strHidPath;
                m_isOpened = false;
                emit sigDeviceGone();
            }
            m_readTurn = false;
        }
        if (pace)
            CDrovikHid_highPrecisionTimerRuning(100, m_pacingTimer);
    }
    dropTrackedCommands();
}
