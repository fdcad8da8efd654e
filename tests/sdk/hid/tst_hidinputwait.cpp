// The transport's idle wait on a device node: it sleeps until the node has a
// report, a wake-up comes or the time is up, and never loses a report that
// the node announced together with another. A pipe stands in for the node;
// the reports themselves wait in a queue of the test, as in hidapi's own
// descriptor.

#include "TestSupport.h"

#include "hid/HidInputWait.h"

#include <QList>

#include <thread>

#include <fcntl.h>
#include <unistd.h>

using drovik::HidInputWait;

namespace {

// A device node: every report is announced on the watched descriptor and
// queued for the reader.
struct FakeNode
{
    FakeNode()
    {
        if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0)
            fds[0] = fds[1] = -1;
    }
    ~FakeNode()
    {
        unplug();
    }
    int takeWatchFd()
    {
        const int fd = fds[0];
        fds[0] = -1;
        return fd;
    }
    void report(char byte)
    {
        queued.append(byte);
        [[maybe_unused]] const ssize_t n = ::write(fds[1], &byte, 1);
    }
    void closeWriter()
    {
        if (fds[1] >= 0)
            ::close(fds[1]);
        fds[1] = -1;
    }
    void unplug()
    {
        closeWriter();
        if (fds[0] >= 0)
            ::close(fds[0]);
        fds[0] = -1;
    }
    int tryRead()
    {
        if (queued.isEmpty())
            return 0;
        lastRead = queued.takeFirst();
        return 1;
    }

    int fds[2] = {-1, -1};
    QList<char> queued;
    char lastRead = 0;
};

} // namespace

class TestHidInputWait : public QObject
{
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
    void wakeUpIsUsedUpByTheWaitItEnds();
    void twoReportsAnnouncedTogetherAreBothRead();
    void wakeUpFromAnotherThreadEndsAWaitWithoutLimit();
    void invalidWithoutANode();
};

void TestHidInputWait::outcomes_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("expected");
    QTest::newRow("report waiting") << "report" << -1 << 1;
    QTest::newRow("woken before the wait") << "wake" << -1 << 0;
    QTest::newRow("nothing, no time") << "" << 0 << 0;
    QTest::newRow("node gone") << "unplug" << -1 << -1;
    QTest::newRow("reader fails") << "fail" << -1 << -1;
}

void TestHidInputWait::outcomes()
{
    QFETCH(QString, before);
    QFETCH(int, timeoutMs);
    QFETCH(int, expected);
    FakeNode node;
    HidInputWait wait(node.takeWatchFd());
    QVERIFY(wait.isValid());
    const bool failing = before == QLatin1String("fail");
    if (before == QLatin1String("report") || failing)
        node.report('a');
    else if (before == QLatin1String("wake"))
        wait.wakeUp();
    else if (before == QLatin1String("unplug"))
        node.closeWriter();
    QCOMPARE(wait.wait(timeoutMs, [&] { return failing ? -1 : node.tryRead(); }), expected);
}

void TestHidInputWait::wakeUpIsUsedUpByTheWaitItEnds()
{
    FakeNode node;
    HidInputWait wait(node.takeWatchFd());
    const auto read = [&] { return node.tryRead(); };
    wait.wakeUp();
    wait.wakeUp();
    QCOMPARE(wait.wait(-1, read), 0);
    QCOMPARE(wait.wait(0, read), 0);
    node.report('c');
    QCOMPARE(wait.wait(-1, read), 1);
}

void TestHidInputWait::twoReportsAnnouncedTogetherAreBothRead()
{
    FakeNode node;
    HidInputWait wait(node.takeWatchFd());
    node.report('1');
    node.report('2');
    const auto read = [&] { return node.tryRead(); };
    QCOMPARE(wait.wait(-1, read), 1);
    QCOMPARE(node.lastRead, '1');
    // Both announcements were taken with the first; the second report must
    // still be found rather than waited for.
    QCOMPARE(wait.wait(-1, read), 1);
    QCOMPARE(node.lastRead, '2');
    QCOMPARE(wait.wait(0, read), 0);
}

void TestHidInputWait::wakeUpFromAnotherThreadEndsAWaitWithoutLimit()
{
    FakeNode node;
    HidInputWait wait(node.takeWatchFd());
    int outcome = 99;
    std::thread waiter([&] { outcome = wait.wait(-1, [] { return 0; }); });
    wait.wakeUp(); // before or during the wait: either ends it
    waiter.join();
    QCOMPARE(outcome, 0);
}

void TestHidInputWait::invalidWithoutANode()
{
    HidInputWait wait(-1);
    QVERIFY(!wait.isValid());
}

TAVRIN_TEST_GUILESS_MAIN(TestHidInputWait)
#include "tst_hidinputwait.moc"
