#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into a clean quit through the event loop.
//
// The signal handler only writes the signal number into a socket pair; a
// QSocketNotifier reads it on the interface thread and asks the application
// to quit, which also ends any modal dialog's loop. The program then shuts
// down as if the user had quit.

#include <QObject>

class QSocketNotifier;

class TerminationSignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignalWatcher(QObject *parent = nullptr);
    ~TerminationSignalWatcher() override;

    // Catches SIGTERM, SIGINT and SIGHUP from now on; a signal that comes before a
    // watcher is installed waits for it. Needs no application object, so
    // main() calls it before building one.
    static bool catchSignals();

    // Starts reading the caught signals (catching them first if that has not
    // happened yet). Only one watcher can be installed in a process.
    bool install();

signals:
    void terminationRequested(int sig);

private:
    void onReadable();

    QSocketNotifier *m_notifier = nullptr;
    bool m_installed = false;
};
