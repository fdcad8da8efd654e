// The channel a later copy hands its argument over on: what it writes
// arrives whole (up to the limit), a copy that never hangs up cannot hold
// the running one, and a channel nobody answers on is told apart.

#include "TestSupport.h"

#include "singleApplication/LocalChannel.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstring>
#include <future>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

sockaddr_un addressOf(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return address;
}

// The socket file a crashed copy leaves: bound, and nobody listening.
bool leaveSocketFile(const QString &path)
{
    const sockaddr_un address = addressOf(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// A client that connects and writes, and hangs up only when told.
int connectedClient(const QString &path)
{
    const sockaddr_un address = addressOf(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

class TestLocalChannel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("tavrin.socket"));
    }

    void messageArrivesWholeUpToTheLimit_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("nothing") << QByteArray() << QByteArray();
        QTest::newRow("an argument") << QByteArray("UpgradeAppOK 2.0.1 \xc3\xa9") << QByteArray("UpgradeAppOK 2.0.1 \xc3\xa9");
        // More than a socket's buffer holds: the running copy reads while
        // the later one writes.
        const QByteArray limit(LocalChannel::kMaxMessageBytes, 'x');
        QTest::newRow("at the limit") << limit << limit;
        QTest::newRow("over the limit") << QByteArray(4 * LocalChannel::kMaxMessageBytes, 'x') << limit;
    }

    void messageArrivesWholeUpToTheLimit()
    {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, expected);
        LocalChannel channel;
        QVERIFY2(channel.listen(m_path), qPrintable(channel.errorString()));
        QSignalSpy received(&channel, &LocalChannel::received);

        // Another process in life; a thread here, so that this one can read.
        auto delivery = std::async(std::launch::async, [&] {
            return LocalChannel::send(m_path, message, 500, TavrinTest::scaledMs(30000));
        });
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, TavrinTest::scaledMs(10000));
        QCOMPARE(received.at(0).at(0).toByteArray(), expected);
        const LocalChannel::Delivery result = delivery.get();
        // Past the limit the running copy hangs up on the writer.
        if (message.size() <= LocalChannel::kMaxMessageBytes)
            QCOMPARE(result, LocalChannel::Delivery::Delivered);
        else
            QVERIFY(result != LocalChannel::Delivery::NobodyListens);
    }

    void aCopyThatNeverHangsUpIsCutOffAfterItsWindow()
    {
        LocalChannel channel;
        QVERIFY(channel.listen(m_path));
        QSignalSpy received(&channel, &LocalChannel::received);
        const int client = connectedClient(m_path);
        QVERIFY(client >= 0);
        QCOMPARE(::write(client, "half", 4), ssize_t(4));
        // It keeps the connection open; what it wrote still arrives.
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, TavrinTest::scaledMs(10000));
        QCOMPARE(received.at(0).at(0).toByteArray(), QByteArray("half"));
        ::close(client);

        // And the channel still answers the next copy.
        auto delivery = std::async(std::launch::async, [&] { return LocalChannel::send(m_path, "next", 500, 5000); });
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, TavrinTest::scaledMs(10000));
        QCOMPARE(received.at(1).at(0).toByteArray(), QByteArray("next"));
        QCOMPARE(delivery.get(), LocalChannel::Delivery::Delivered);
    }

    void nobodyListensIsToldApart_data()
    {
        QTest::addColumn<int>("left"); // 0 nothing, 1 a socket file nobody listens on
        QTest::newRow("no file") << 0;
        QTest::newRow("a crashed copy's socket file") << 1;
    }

    void nobodyListensIsToldApart()
    {
        QFETCH(int, left);
        if (left) {
            QVERIFY(leaveSocketFile(m_path));
            QVERIFY(QFile::exists(m_path));
        }
        QCOMPARE(LocalChannel::send(m_path, "x", 200, 1000), LocalChannel::Delivery::NobodyListens);
    }

    void socketFileInTheWayIsReported()
    {
        QVERIFY(leaveSocketFile(m_path));
        LocalChannel channel;
        QVERIFY(!channel.listen(m_path));
        QVERIFY(channel.addressInUse());
        QVERIFY(!channel.errorString().isEmpty());
        QVERIFY(QFile::remove(m_path));
        QVERIFY2(channel.listen(m_path), qPrintable(channel.errorString()));
        QVERIFY(!channel.addressInUse());
    }

    void onlyTheUserMayConnectAndTheEndLeavesNoSocket()
    {
        {
            LocalChannel channel;
            QVERIFY(channel.listen(m_path));
            struct stat st;
            QCOMPARE(::stat(QFile::encodeName(m_path).constData(), &st), 0);
            QVERIFY(S_ISSOCK(st.st_mode));
            QCOMPARE(int(st.st_mode & 0777), 0600);
        }
        QVERIFY(!QFile::exists(m_path));
        QCOMPARE(LocalChannel::send(m_path, "x", 200, 1000), LocalChannel::Delivery::NobodyListens);
    }

    void pathTooLongForASocketFails()
    {
        LocalChannel channel;
        const QString path = m_dir->filePath(QString(200, QLatin1Char('p')));
        QVERIFY(!channel.listen(path));
        QVERIFY(!channel.addressInUse());
        QVERIFY(!QFile::exists(path));
        QCOMPARE(LocalChannel::send(path, "x", 200, 1000), LocalChannel::Delivery::NobodyListens);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

TAVRIN_TEST_GUILESS_MAIN(TestLocalChannel)
#include "tst_localchannel.moc"
