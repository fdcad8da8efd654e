#pragma once
// One job of the online update (a server check, a download, a flash) on a
// thread of its own. The job's end is handed to the thread that started it.
// Destroying the worker asks the job to stop and waits for its thread, but
// only for a while: a thread stuck where no stop reaches it (a blocking
// open, a hung device) is left to end on its own, so quitting never hangs
// on it. A job therefore holds only what it owns (copies, shared pointers)
// and reaches its owner through relay(), never through a raw pointer.
//
// Uses Qt Core only.

#include <QObject>

#include <functional>
#include <memory>

class QThread;

class DUpdateWorker : public QObject
{
    Q_OBJECT

public:
    // How long a stop waits for the job's thread to end.
    static constexpr int kStopLimitMs = 5000;

    explicit DUpdateWorker(QObject *parent = nullptr);
    ~DUpdateWorker() override;

    bool isRunning() const;
    // Runs `job` on a new thread, then `done` on this object's thread. False
    // (and nothing runs) while a job still runs. `stop`, when given, is
    // called from another thread to make a running job end soon.
    bool start(std::function<void()> job, std::function<void()> done, std::function<void()> stop = {});
    // Asks the running job to end and waits until its thread has ended, at
    // most limitMs; its `done` does not run. False when the thread did not
    // end in time: it is left to end on its own and never reported.
    bool stopAndWait(int limitMs = kStopLimitMs);
    // A call that a job may make from its thread, at any time: it runs the
    // given function on this object's thread, unless the worker is gone by
    // then (the function is then dropped).
    std::function<void(std::function<void()>)> relay() const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    QThread *m_thread = nullptr;
    std::function<void()> m_stop;
    quint64 m_generation = 0;
};
