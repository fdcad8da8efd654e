#pragma once
// The channel between copies of the program: a Unix stream socket in the
// user's private runtime folder (InstanceLock::channelPath). The running
// copy listens on it; a later copy connects, writes its message and hangs
// up, and the running copy gets the message whole.

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

class LocalChannel : public QObject
{
    Q_OBJECT

public:
    // The most a message may hold, and how long a copy that connected may
    // take to write it; more, or later, is cut off.
    static constexpr int kMaxMessageBytes = 64 * 1024;
    static constexpr int kMessageWindowMs = 1000;

    explicit LocalChannel(QObject *parent = nullptr);
    ~LocalChannel() override;

    // Listens on `path`; only this user may connect. False when it cannot
    // (errorString() says why); addressInUse() then tells whether a socket
    // file is already there.
    bool listen(const QString &path);
    bool addressInUse() const { return m_addressInUse; }
    QString errorString() const { return m_error; }

    enum class Delivery { NobodyListens, Delivered, Broken };
    // What a later copy does. NobodyListens when no copy accepts a
    // connection on `path` within `connectMs`; Broken when one did but the
    // message could not be written whole within `writeMs`.
    static Delivery send(const QString &path, const QByteArray &message, int connectMs, int writeMs);

signals:
    // One per connection, once its copy hung up (or its time was up).
    void received(const QByteArray &message);

private:
    void acceptPending();

    int m_fd = -1;
    QString m_path;
    QSocketNotifier *m_notifier = nullptr;
    QString m_error;
    bool m_addressInUse = false;
};
