#include "appUpdate/DUpdateWorker.h"

#include <QDebug>
#include <QList>
#include <QMutex>
#include <QThread>

// What the job's thread and the worker share: the thread posts to the
// worker only under the lock, and only while the worker lives.
struct DUpdateWorker::Shared
{
    QMutex mutex;
    DUpdateWorker *owner = nullptr;

    void post(std::function<void()> call)
    {
        QMutexLocker lock(&mutex);
        if (owner)
            QMetaObject::invokeMethod(owner, std::move(call), Qt::QueuedConnection);
    }
};

namespace {

// Threads that did not end when stopped. A running QThread must not be
// destroyed, so they are kept here (never freed, not even at exit) until
// they have ended.
QMutex g_abandonedMutex;
QList<QThread *> *const g_abandoned = new QList<QThread *>;

void abandon(QThread *thread)
{
    QMutexLocker lock(&g_abandonedMutex);
    for (auto it = g_abandoned->begin(); it != g_abandoned->end();) {
        if ((*it)->isFinished()) {
            delete *it;
            it = g_abandoned->erase(it);
        } else {
            ++it;
        }
    }
    g_abandoned->append(thread);
}

} // namespace

DUpdateWorker::DUpdateWorker(QObject *parent) : QObject(parent), m_shared(std::make_shared<Shared>())
{
    m_shared->owner = this;
}

DUpdateWorker::~DUpdateWorker()
{
    stopAndWait();
    QMutexLocker lock(&m_shared->mutex);
    m_shared->owner = nullptr; // nothing is posted here from now on
}

bool DUpdateWorker::isRunning() const
{
    return m_thread != nullptr;
}

std::function<void(std::function<void()>)> DUpdateWorker::relay() const
{
    const std::shared_ptr<Shared> shared = m_shared;
    return [shared](std::function<void()> call) { shared->post(std::move(call)); };
}

bool DUpdateWorker::start(std::function<void()> job, std::function<void()> done, std::function<void()> stop)
{
    if (m_thread)
        return false;
    const quint64 generation = ++m_generation;
    m_stop = std::move(stop);
    const std::shared_ptr<Shared> shared = m_shared;
    m_thread = QThread::create([shared, job = std::move(job), done = std::move(done), generation]() mutable {
        job();
        // Back on the starting thread: the thread is joined there, then the
        // job's end is handled. A worker destroyed meanwhile drops the call,
        // and so does one that stopped this job.
        shared->post([shared, done = std::move(done), generation] {
            DUpdateWorker *self = shared->owner;
            if (!self || generation != self->m_generation || !self->m_thread)
                return;
            self->m_thread->wait(); // it has left the job: ends at once
            delete self->m_thread;
            self->m_thread = nullptr;
            self->m_stop = nullptr;
            if (done)
                done();
        });
    });
    m_thread->setObjectName(QStringLiteral("onlineUpdate"));
    m_thread->start();
    return true;
}

bool DUpdateWorker::stopAndWait(int limitMs)
{
    if (!m_thread)
        return true;
    ++m_generation; // the pending end, if any, is dropped
    if (m_stop)
        m_stop();
    QThread *thread = m_thread;
    m_thread = nullptr;
    m_stop = nullptr;
    if (thread->wait(qMax(limitMs, 0))) {
        delete thread;
        return true;
    }
    qDebug() << "Online update: a job did not end within" << limitMs << "ms of its stop; it is left to end on its own";
    abandon(thread);
    return false;
}
