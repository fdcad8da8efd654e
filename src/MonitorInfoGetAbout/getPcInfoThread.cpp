#include "MonitorInfoGetAbout/getPcInfoThread.h"

#include <QDebug>
#include <QMutexLocker>

namespace {
constexpr unsigned long kTurnMs = 1000;
} // namespace

getPcInfoThread::getPcInfoThread(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("pcSensorReader"));
}

getPcInfoThread::~getPcInfoThread()
{
    stop();
}

pcSensorValues *getPcInfoThread::copySensorValues(pcSensorValues *values) const
{
    if (!values)
        return values;
    QMutexLocker lock(&m_valuesMutex);
    *values = m_values;
    return values;
}

void getPcInfoThread::stop()
{
    {
        QMutexLocker lock(&m_waitMutex);
        m_running = false;
        m_wake.wakeAll();
    }
    wait();
}

void getPcInfoThread::run()
{
    bool loadPending = true;
    while (m_running) {
        {
            QMutexLocker lock(&m_waitMutex);
            if (!m_running)
                break;
            m_wake.wait(&m_waitMutex, kTurnMs);
            if (!m_running)
                break;
        }
        if (loadPending) {
            loadPending = false;
            // No sensor source is wired in on this system yet: report it once
            // as a missing sensor library; no sweeps follow.
            qDebug() << "PC sensor reader: no sensors available on this system";
            emit sigTheSdkInitStatus(false, noSensorSource);
            break;
        }
    }
}
