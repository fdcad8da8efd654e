#pragma once
// One job of the online update (a server check, a download, a flash) on a
// thread of its own. The job's end is handed to the thread that started it;
// destroying the worker asks the job to stop and waits for its thread, so a
// job never outlives what it uses.
//
// Uses Qt Core only.

#include <QObject>

#include <functional>

class QThread;

class DUpdateWorker : public QObject
{
    Q_OBJECT

public:
    explicit DUpdateWorker(QObject *parent = nullptr);
    ~DUpdateWorker() override;

    bool isRunning() const;
    // Runs `job` on a new thread, then `done` on this object's thread. False
    // (and nothing runs) while a job still runs. `stop`, when given, is
    // called from another thread to make a running job end soon.
    bool start(std::function<void()> job, std::function<void()> done, std::function<void()> stop = {});
    // Asks the running job to end and waits until its thread has ended;
    // its `done` does not run.
    void stopAndWait();

private:
    QThread *m_thread = nullptr;
    std::function<void()> m_stop;
    quint64 m_generation = 0;
};
