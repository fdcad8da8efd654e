#pragma once
// The fake clock of a download, and what moves it: driveUntil() moves it on
// only to the end of a wait that nothing but time can end any more. The
// transport writes in order and the simulated keyboard answers in order, so
// once the answer to an echo (drovik::sim::kEchoCommand) queued after the
// wait began is in, every report the download sent before it is with the
// keyboard and each of their acknowledgements has been delivered
// (noteAck()). If none came meanwhile, the wait ends only when its time runs
// out. The echo changes nothing on the keyboard, and the program never sends
// it.

#include "FakeClock.h"
#include "TestSupport.h"

#include "hidInterface/MainHidInterFace.h"
#include "deviceLink/DDeviceKeyboardLink.h"

#include "drovikSdkSim.h"

#include <QList>
#include <QObject>
#include <QtTest>

#include <functional>
#include <memory>

namespace downloadtest {

class DownloadClock
{
public:
    DownloadClock() = default;
    DownloadClock(const DownloadClock &) = delete;
    DownloadClock &operator=(const DownloadClock &) = delete;
    ~DownloadClock()
    {
        for (const QMetaObject::Connection &connection : qAsConst(m_connections))
            QObject::disconnect(connection);
    }

    // Counts the answers to the echoes that driveUntil() sends on the
    // transport.
    void watch(MainHidInterFace *transport)
    {
        m_transport = transport;
        m_connections << QObject::connect(transport, &MainHidInterFace::sigHidDataArrived, transport,
                                          [this](const QByteArray &data, int length, int) {
                                              if (length >= 2 && quint8(data.at(1)) == drovik::sim::kEchoCommand)
                                                  ++m_echoesAnswered;
                                          });
    }
    void noteAck() { ++m_acks; }
    // Watches a link's transport and notes that link's acknowledgements.
    void follow(DDeviceKeyboardLink *link)
    {
        watch(link->getHidInterFace());
        for (auto ack : {&DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, &DDeviceKeyboardLink::sigRuningOnboard0x24Cmd})
            m_connections << QObject::connect(link, ack, link, [this] { noteAck(); });
    }

    void driveUntil(const std::function<bool()> &done)
    {
        static const unsigned char echo[64] = {0x01, drovik::sim::kEchoCommand};
        while (!done()) {
            const int acks = m_acks;
            const quint64 slices = clock->waitTrace().slices;
            QTRY_VERIFY_WITH_TIMEOUT(done() || clock->waitTrace().slices > slices, TavrinTest::scaledMs(20000));
            if (done())
                return;
            const qint64 deadline = clock->waitTrace().deadlineMs;
            // A keyboard that is gone answers nothing more.
            if (m_transport->hidApi_Write(echo) == 0)
                ++m_echoesSent;
            QTRY_VERIFY_WITH_TIMEOUT(m_echoesAnswered >= m_echoesSent || !m_transport->isOpened(),
                                     TavrinTest::scaledMs(20000));
            if (m_acks == acks && deadline > clock->nowMs())
                clock->advance(deadline - clock->nowMs());
        }
    }

    const std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();

private:
    MainHidInterFace *m_transport = nullptr;
    QList<QMetaObject::Connection> m_connections;
    int m_acks = 0;
    int m_echoesAnswered = 0;
    int m_echoesSent = 0;
};

} // namespace downloadtest
