// Discovery and hot-plug passes of the keyboards' registry without any page
// or widget, over simulated keyboards: which keyboard discovery asks to
// open, receivers reporting their keyboard during discovery, during a pass
// and after, keyboards arriving and leaving one at a time and in quick
// succession, the current keyboard's status reports, the update check after
// discovery, a receiver's keyboard asked for its light settings again once
// it is open, and a registry destroyed while its sessions settle. What the
// device page does with the registry's requests is done here by a small
// stand-in (Opener): it opens the keyboard asked for through its session.
// Every wait of the registry runs on a fake clock.

#include "../deviceLink/LinkTestSupport.h"
#include "FakeClock.h"
#include "SessionTestSupport.h"
#include "TestSupport.h"

#include "deviceDiscovery/deviceRecords.h"
#include "deviceLink/DDeviceKeyboardLink.h"
#include "session/KeyboardSessions.h"

#include "drovikSdkSim.h"

#include <QPointer>
#include <QSignalSpy>

#include <memory>

namespace sim = drovik::sim;
using deviceRecords::pathOf;

namespace {

const QByteArray kHe68 = "KBM065HERGB"; // magnetic, USB only
const QByteArray kHe75 = "KBM002HERGB"; // magnetic, game pad, receiver
const QByteArray kTkl = "KBM167JLBTRGB"; // USB and receiver
const QByteArray kHe84 = "KBM004HERGB"; // magnetic, USB only

QString addKeyboard(const QByteArray &model, sim::Connection connection = sim::Connection::Usb, int latencyMs = 0,
                    const QByteArray &serial = QByteArray())
{
    sim::KeyboardConfig config;
    config.model = model;
    config.connection = connection;
    config.serial = serial.isEmpty() ? sim::KeyboardConfig::defaultSerial(model) : serial;
    config.latencyMs = latencyMs;
    config.statusIntervalMs = 50;
    config.firstStatusDelayMs = 10;
    return QString::fromLatin1(sim::addKeyboard(config));
}

// A log on one line, so that a failed comparison shows both.
QString joined(const QStringList &lines)
{
    return lines.join(QStringLiteral(" | "));
}

std::shared_ptr<sim::SimulatedKeyboard> simulated(const QString &path)
{
    return sim::keyboard(path.toLatin1());
}

// How often the keyboard was asked for its keys' light settings (0x07).
int lightQueries(const sim::SimulatedKeyboard &keyboard)
{
    int asked = 0;
    for (const QByteArray &r : keyboard.receivedReports())
        asked += r.size() > 1 && r.at(0) == 0x01 && quint8(r.at(1)) == 0x07 ? 1 : 0;
    return asked;
}

// What the device page does with the registry's requests, without the
// page: it opens the keyboard asked for through its session (at once; the
// page pauses first), tells the registry while the open runs, and lets go
// of the open keyboard when it leaves. `log` has the requests in order.
// A switch opens the keyboard once the event loop runs again, as the
// page's pause does.
class Opener : public QObject
{
public:
    explicit Opener(KeyboardSessions *sessions) : m_sessions(sessions)
    {
        connect(sessions, &KeyboardSessions::sigOpenWanted, this, [this](const hidStructInfoAll &record) {
            log << QStringLiteral("open ") + pathOf(record);
            open(record);
        });
        connect(sessions, &KeyboardSessions::sigSwitchWanted, this,
                [this](const hidStructInfoAll &record, bool refreshLights) {
                    log << QStringLiteral("switch ") + pathOf(record)
                               + (refreshLights ? QStringLiteral(" lights read again") : QString());
                    if (m_sessions->isOpening())
                        return;
                    // The page opens it after a short pause.
                    m_sessions->setOpening(true);
                    QMetaObject::invokeMethod(this, [this, record] { open(record); }, Qt::QueuedConnection);
                });
        connect(sessions, &KeyboardSessions::sigNoKeyboardToOpen, this, [this] { log << QStringLiteral("none"); });
        connect(sessions, &KeyboardSessions::sigDeviceLeft, this,
                [this](const QString &path, const hidStructInfoAll &, bool wasOpen) {
                    log << QStringLiteral("left ") + path + (wasOpen ? QStringLiteral(" open") : QString());
                    if (wasOpen)
                        m_sessions->setCurrent(QString());
                });
        connect(sessions, &KeyboardSessions::sigPassEnded, this, [this](bool removalSeen, bool openRemoved) {
            log << QStringLiteral("pass ended%1%2")
                       .arg(removalSeen ? QStringLiteral(", removal") : QString(),
                            openRemoved ? QStringLiteral(", the open one removed") : QString());
        });
        connect(sessions, &KeyboardSessions::sigReceiverKeyboardLeft, this, [this](const QString &path) {
            if (path != m_opening && path != m_sessions->currentPath())
                return; // not the keyboard opened: nothing to end
            log << QStringLiteral("receiver keyboard left ") + path;
            if (KeyboardSession *session = m_sessions->session(m_opening))
                session->cancelOpen();
            if (!m_opening.isEmpty())
                finish(m_opening, false);
            m_sessions->setCurrent(QString());
            if (!m_sessions->openNextUsable(QString(), true))
                log << QStringLiteral("none");
        });
    }

    QStringList log;
    QStringList opened;
    // How often each keyboard was asked for its light settings when its
    // open ended.
    QMap<QString, int> lightQueriesAtOpen;

private:
    void open(const hidStructInfoAll &record)
    {
        m_sessions->setOpening(true);
        const QString path = pathOf(record);
        KeyboardSession *session = m_sessions->session(path);
        if (!session || !session->canOpen()) {
            finish(path, false);
            return;
        }
        m_opening = path;
        m_sessions->setCurrent(path);
        connect(session, &KeyboardSession::sigOpenFinished, this, &Opener::openFinished, Qt::UniqueConnection);
        session->open();
    }
    void openFinished(const QString &path, bool ok)
    {
        if (path == m_opening)
            finish(path, ok);
    }
    void finish(const QString &path, bool ok)
    {
        m_opening.clear();
        m_sessions->setOpening(false);
        if (!ok)
            m_sessions->setCurrent(QString());
        opened << path + (ok ? QStringLiteral(" opened") : QStringLiteral(" failed"));
        if (ok) {
            const auto keyboard = simulated(path);
            lightQueriesAtOpen.insert(path, keyboard ? lightQueries(*keyboard) : -1);
            m_sessions->openSucceeded(path);
        }
        m_sessions->openEnded();
    }

    KeyboardSessions *m_sessions;
    QString m_opening;
};

} // namespace

class TestKeyboardSessionsPasses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication"));
        linktest::keepTestLog();
    }
    void init()
    {
        sim::removeAllKeyboards();
        m_clock = std::make_shared<FakeClock>();
        m_sessions = std::make_unique<KeyboardSessions>(m_clock);
        m_opener = std::make_unique<Opener>(m_sessions.get());
    }
    void cleanup()
    {
        m_opener.reset();
        m_sessions.reset();
        sim::removeAllKeyboards();
    }

    // Discovery lists every connected device and asks for the first USB
    // keyboard the system lists; a receiver starts with its keyboard absent.
    void discoveryOpensTheFirstUsbKeyboard()
    {
        useRealClock();
        // The system lists the receiver first (its path sorts first).
        const QString receiver = addKeyboard(kHe75, sim::Connection::Receiver);
        simulated(receiver)->setReceiverKeyboardPresent(false);
        const QString he68 = addKeyboard(kHe68);
        const QString tkl = addKeyboard(kTkl);
        QSignalSpy listed(m_sessions.get(), &KeyboardSessions::sigDeviceListRead);

        m_sessions->discover();
        QVERIFY(m_sessions->isBusy());
        QCOMPARE(listed.count(), 1);
        QVERIFY(waitIdle());
        QCOMPARE(joined(m_opener->log), joined(QStringList{"open " + he68}));
        QCOMPARE(m_opener->opened, QStringList{he68 + " opened"});
        // Discovery's keyboard is not asked for its light settings again.
        QVERIFY(m_opener->lightQueriesAtOpen.contains(he68));
        QCOMPARE(lightQueries(*simulated(he68)), m_opener->lightQueriesAtOpen.value(he68));
        QCOMPARE(m_sessions->currentPath(), he68);
        QCOMPARE(m_sessions->paths(), (QStringList{receiver, he68, tkl}));
        QCOMPARE(m_sessions->records().keys(), (QStringList{receiver, he68, tkl}));
        QCOMPARE(m_sessions->receiverStatus().value(receiver), 1);
    }

    // A receiver without its keyboard: nothing to open until the keyboard
    // comes; then it opens (its light settings read again), and when it
    // goes the receiver stays listed with its keyboard away.
    void receiverKeyboardComesAndGoes()
    {
        useRealClock();
        const QString receiver = addKeyboard(kTkl, sim::Connection::Receiver);
        const auto kb = simulated(receiver);
        kb->setReceiverKeyboardPresent(false);
        m_sessions->discover();
        QVERIFY(waitIdle());
        QCOMPARE(joined(m_opener->log), joined(QStringList{"none"}));
        QCOMPARE(m_sessions->records().value(receiver).isOnline, 0);

        kb->setReceiverKeyboardPresent(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_opener->opened, QStringList{receiver + " opened"}, TavrinTest::scaledMs(10000));
        QCOMPARE(m_opener->log.last(), "switch " + receiver + " lights read again");
        // Once it is open, it is asked for its light settings again.
        QTRY_VERIFY_WITH_TIMEOUT(lightQueries(*kb) > m_opener->lightQueriesAtOpen.value(receiver),
                                 TavrinTest::scaledMs(10000));
        QCOMPARE(m_sessions->records().value(receiver).isOnline, 1);
        // The link heard the light-mode lists it missed while the keyboard was away.
        QVERIFY(m_sessions->link(receiver)->isLightModeListsReady());

        kb->setReceiverKeyboardPresent(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_sessions->receiverStatus().value(receiver), 1, TavrinTest::scaledMs(10000));
        QCOMPARE(joined(m_opener->log.mid(2)), joined(QStringList{"receiver keyboard left " + receiver, "none"}));
        QCOMPARE(m_sessions->currentPath(), QString());
        QCOMPARE(m_sessions->paths(), QStringList{receiver});
        QCOMPARE(m_sessions->records().value(receiver).isOnline, 0);
    }

    // The receiver's session settles and its keyboard reports in while the
    // slower USB keyboard's session still waits for its answers: the USB
    // keyboard opens, and no switch to the receiver's keyboard follows.
    void receiverReportDuringDiscoveryLeavesTheFirstUsbKeyboardOpen()
    {
        const QString receiver = addKeyboard(kHe75, sim::Connection::Receiver);
        const QString tkl = addKeyboard(kTkl, sim::Connection::Usb, 400);
        m_sessions->discover();
        QTRY_COMPARE_WITH_TIMEOUT(m_sessions->receiverStatus().value(receiver, -1), 0, TavrinTest::scaledMs(10000));
        QVERIFY(waitIdle());
        QCOMPARE(joined(m_opener->log), joined(QStringList{"open " + tkl}));
        QCOMPARE(m_opener->opened, QStringList{tkl + " opened"});
        QCOMPARE(m_sessions->currentPath(), tkl);
    }

    void receiverReportDuringAPassWaitsForItsEnd_data()
    {
        QTest::addColumn<bool>("slowOneIsUsb");
        QTest::newRow("a USB keyboard arrived with it: the USB keyboard opens") << true;
        QTest::newRow("a receiver without its keyboard arrived with it: the reporting one opens") << false;
    }
    void receiverReportDuringAPassWaitsForItsEnd()
    {
        // Two devices arrive in one pass. The receiver's session settles and
        // its keyboard reports in while the other waits for answers that do
        // not come before its time limit on the fake clock.
        QFETCH(bool, slowOneIsUsb);
        m_sessions->discover();
        QVERIFY(waitIdle());
        m_opener->log.clear();

        const QString slow =
            addKeyboard(kTkl, slowOneIsUsb ? sim::Connection::Usb : sim::Connection::Receiver, 60000);
        if (!slowOneIsUsb)
            simulated(slow)->setReceiverKeyboardPresent(false);
        const QString receiver = addKeyboard(kHe75, sim::Connection::Receiver);
        m_sessions->deviceEvent(11);
        QTRY_COMPARE_WITH_TIMEOUT(m_sessions->receiverStatus().value(receiver, -1), 0, TavrinTest::scaledMs(10000));
        QVERIFY(m_sessions->isBusy());
        // Nothing opens while the pass waits; its end decides.
        QCoreApplication::processEvents();
        QVERIFY(m_opener->log.isEmpty());
        m_clock->advance(KeyboardSession::kLinkReadyWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_opener->log.isEmpty(), TavrinTest::scaledMs(10000));
        if (slowOneIsUsb) {
            // Chosen is what counts: it never answers.
            QCOMPARE(m_opener->log.first(), "switch " + slow);
        } else {
            QCOMPARE(m_opener->log.first(), "switch " + receiver + " lights read again");
            QTRY_COMPARE_WITH_TIMEOUT(m_opener->opened, QStringList{receiver + " opened"},
                                      TavrinTest::scaledMs(20000));
        }
    }

    void receiverKeyboardPresentAtDiscoveryOpensWithoutAUsbKeyboard()
    {
        useRealClock();
        const QString receiver = addKeyboard(kTkl, sim::Connection::Receiver);
        m_sessions->discover();
        QTRY_COMPARE_WITH_TIMEOUT(m_opener->opened, QStringList{receiver + " opened"}, TavrinTest::scaledMs(20000));
        QVERIFY(waitIdle());
        // Discovery found no keyboard to open (the receiver had not reported
        // its keyboard when its session settled); the report opens it.
        QCOMPARE(joined(m_opener->log), joined(QStringList{"none", "switch " + receiver + " lights read again"}));
        QCOMPARE(m_sessions->currentPath(), receiver);
    }

    // Two keyboards of one model with one serial number: only the current
    // keyboard's status reports reach the page.
    void onlyTheCurrentKeyboardsStatusReportsCount()
    {
        useRealClock();
        const QString first = addKeyboard(kTkl);
        const QString second = addKeyboard(kTkl);
        simulated(first)->setBattery(0, 80);
        simulated(second)->setBattery(0, 20);
        QSignalSpy reports(m_sessions.get(), &KeyboardSessions::sigCurrentStatusReport);
        m_sessions->discover();
        QVERIFY(waitIdle());
        QCOMPARE(m_sessions->currentPath(), first);
        QCOMPARE(m_sessions->paths().size(), 2);

        QSignalSpy secondReports(m_sessions->link(second), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        reports.clear();
        for (int level = 19; level >= 17; --level) {
            simulated(second)->setBattery(0, quint8(level));
            QTRY_VERIFY(secondReports.count() >= 20 - level);
        }
        for (const QList<QVariant> &report : qAsConst(reports))
            QCOMPARE(report.at(1).toInt(), 80);
    }

    // The registry goes (the program ends) while its sessions still wait
    // for the keyboard's first replies: that does not count as settled,
    // and nothing is asked for.
    void registryDestroyedWhileSessionsSettleAsksForNothing()
    {
        addKeyboard(kHe68, sim::Connection::Usb, 60000);
        m_sessions->discover();
        QCOMPARE(m_sessions->paths().size(), 1);
        QVERIFY(m_sessions->isBusy());
        QSignalSpy none(m_sessions.get(), &KeyboardSessions::sigNoKeyboardToOpen);
        QSignalSpy open(m_sessions.get(), &KeyboardSessions::sigOpenWanted);
        QSignalSpy switched(m_sessions.get(), &KeyboardSessions::sigSwitchWanted);
        m_sessions.reset();
        QCOMPARE(none.count() + open.count() + switched.count(), 0);
        QVERIFY(m_opener->log.isEmpty());
    }

    void arrivalOpensTheKeyboardWhenNoneIsOpen()
    {
        useRealClock();
        m_sessions->discover();
        QVERIFY(waitIdle());
        QCOMPARE(joined(m_opener->log), joined(QStringList{"none"}));

        const QString tkl = addKeyboard(kTkl);
        QSignalSpy came(m_sessions.get(), &KeyboardSessions::sigDeviceCame);
        m_sessions->deviceEvent(11);
        QTRY_COMPARE_WITH_TIMEOUT(m_opener->opened, QStringList{tkl + " opened"}, TavrinTest::scaledMs(10000));
        QVERIFY(waitIdle());
        QCOMPARE(came.count(), 1);
        QCOMPARE(joined(m_opener->log.mid(1)), joined(QStringList{"switch " + tkl, "pass ended"}));
        QCOMPARE(m_sessions->currentPath(), tkl);
    }

    void removalOfTheOpenKeyboardOpensTheNext()
    {
        useRealClock();
        const QString he68 = addKeyboard(kHe68);
        const QString tkl = addKeyboard(kTkl);
        m_sessions->discover();
        QVERIFY(waitIdle());
        QCOMPARE(m_sessions->currentPath(), he68);

        sim::removeKeyboard(he68.toLatin1());
        m_sessions->deviceEvent(12);
        QTRY_COMPARE_WITH_TIMEOUT(m_opener->opened.size(), 2, TavrinTest::scaledMs(10000));
        QVERIFY(waitIdle());
        QCOMPARE(m_opener->opened.last(), tkl + " opened");
        QCOMPARE(joined(m_opener->log.mid(1)), joined(QStringList{"left " + he68 + " open", "switch " + tkl, "pass ended, removal, the open one removed"}));
        QCOMPARE(m_sessions->paths(), QStringList{tkl});
        QCOMPARE(m_sessions->currentPath(), tkl);
    }

    void removalOfTheOnlyKeyboardAsksForNone()
    {
        useRealClock();
        const QString tkl = addKeyboard(kTkl);
        m_sessions->discover();
        QVERIFY(waitIdle());
        sim::removeKeyboard(tkl.toLatin1());
        m_sessions->deviceEvent(12);
        QVERIFY(waitIdle());
        QCOMPARE(joined(m_opener->log.mid(1)), joined(QStringList{"left " + tkl + " open", "none", "pass ended, removal, the open one removed"}));
        QVERIFY(m_sessions->paths().isEmpty());
        QVERIFY(m_sessions->records().isEmpty());
    }

    // Events come faster than the passes handle them; some keyboards come
    // and go without an event of their own. The passes run again until the
    // sessions are the system's keyboards.
    void rapidPlugAndUnplugEndsWithTheRightSessions()
    {
        useRealClock();
        m_sessions->discover();
        QVERIFY(waitIdle());
        const QString a = addKeyboard(kHe68);
        m_sessions->deviceEvent(11);
        const QString b = addKeyboard(kTkl);
        m_sessions->deviceEvent(11);
        sim::removeKeyboard(a.toLatin1());
        m_sessions->deviceEvent(12);
        const QString c = addKeyboard(kHe84);
        m_sessions->deviceEvent(11);
        sim::removeKeyboard(b.toLatin1());
        m_sessions->deviceEvent(12);
        const QString d = addKeyboard(kTkl, sim::Connection::Receiver);

        QVERIFY(QTest::qWaitFor(
            [&] {
                return !m_sessions->isBusy() && m_sessions->records().keys() == QStringList{c, d};
            },
            TavrinTest::scaledMs(30000)));
        QVERIFY(waitIdle());
        QCOMPARE(m_sessions->paths(), (QStringList{c, d}));
        QCOMPARE(m_sessions->currentPath(), c);
    }

    void updateCheckFollowsDiscoveryAndItsOpen_data()
    {
        QTest::addColumn<bool>("withKeyboard");
        QTest::newRow("no keyboard") << false;
        QTest::newRow("a keyboard opened") << true;
    }
    void updateCheckFollowsDiscoveryAndItsOpen()
    {
        QFETCH(bool, withKeyboard);
        if (withKeyboard)
            addKeyboard(kTkl);
        QSignalSpy check(m_sessions.get(), &KeyboardSessions::sigUpdateCheckDue);
        m_sessions->discover();
        QVERIFY(waitIdle());
        QCOMPARE(m_opener->opened.size(), withKeyboard ? 1 : 0);

        // A second after discovery and the open it started have ended, once.
        QCOMPARE(check.count(), 0);
        m_clock->advance(KeyboardSessions::kUpdateCheckDelayMs - 1);
        QCOMPARE(check.count(), 0);
        m_clock->advance(1);
        QCOMPARE(check.count(), 1);
        m_clock->advance(10 * KeyboardSessions::kUpdateCheckDelayMs);
        QCOMPARE(check.count(), 1);
    }

private:
    // The registry on real timers, as the device page has it (the time
    // limits of receivers without their keyboard run out by themselves).
    void useRealClock()
    {
        m_opener.reset();
        m_sessions = std::make_unique<KeyboardSessions>(nullptr);
        m_opener = std::make_unique<Opener>(m_sessions.get());
    }

    // Real time until neither discovery, a pass nor an open runs.
    bool waitIdle(int timeoutMs = 20000)
    {
        QCoreApplication::processEvents();
        return QTest::qWaitFor([&] { return !m_sessions->isBusy(); }, TavrinTest::scaledMs(timeoutMs));
    }

    std::shared_ptr<FakeClock> m_clock;
    std::unique_ptr<KeyboardSessions> m_sessions;
    std::unique_ptr<Opener> m_opener;
};

TAVRIN_TEST_GUILESS_MAIN(TestKeyboardSessionsPasses)
#include "tst_keyboardsessionspasses.moc"
