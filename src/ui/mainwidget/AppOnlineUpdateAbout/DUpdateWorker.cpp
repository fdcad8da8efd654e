#include "ui/mainwidget/AppOnlineUpdateAbout/DUpdateWorker.h"

#include <QThread>

DUpdateWorker::DUpdateWorker(QObject *parent)
    : QObject(parent)
{
}

DUpdateWorker::~DUpdateWorker()
{
    stopAndWait();
}

bool DUpdateWorker::isRunning() const
{
    return m_thread != nullptr;
}

bool DUpdateWorker::start(std::function<void()> job, std::function<void()> done, std::function<void()> stop)
{
    if (m_thread)
        return false;
    const quint64 generation = ++m_generation;
    m_stop = std::move(stop);
    m_thread = QThread::create([this, job = std::move(job), done = std::move(done), generation]() mutable {
        job();
        // Back on the starting thread: the thread is joined there, then the
        // job's end is handled. A worker destroyed meanwhile drops the call.
        QMetaObject::invokeMethod(
            this,
            [this, done = std::move(done), generation] {
                if (generation != m_generation || !m_thread)
                    return;
                m_thread->wait();
                delete m_thread;
                m_thread = nullptr;
                m_stop = nullptr;
                if (done)
                    done();
            },
            Qt::QueuedConnection);
    });
    m_thread->setObjectName(QStringLiteral("onlineUpdate"));
    m_thread->start();
    return true;
}

void DUpdateWorker::stopAndWait()
{
    if (!m_thread)
        return;
    ++m_generation; // the pending end, if any, is dropped
    if (m_stop)
        m_stop();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_stop = nullptr;
}
