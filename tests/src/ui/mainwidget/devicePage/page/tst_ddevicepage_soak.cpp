// A keyboard gone bad, for as long as the test runs: random reports before
// its replies, replies of every kind it was never asked for with random
// values, and replugs in the middle of a download, answered inside the
// download failure's message box and while the page opens the keyboard
// again. The program must not fall over (run under AddressSanitizer, no
// report either), and nothing out of range may reach the user's files or
// what the pages read.
//
// In the suite it runs a few rounds; TAVRIN_SOAK_SECONDS=60 runs rounds for
// a minute. The verdict never depends on time: each round checks the same
// things, however many rounds there are.

#include "DevicePageFixture.h"

#include "protocol/replyChecks.h"
#include "lightSettings/lightEffectTable.h"

#include "drovikSdkSim.h"
#include "drovikSdkXml.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

using namespace pagetest;

namespace {

constexpr int kTravelTotal = 400; // the simulated keyboard's full travel

// The reply codes the link dispatches, except the key functions the
// computer carries out (0x20), which would act on this machine.
const QList<int> kReplyCodes = {0x01, 0x02, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b,
                                0x0d, 0x0e, 0x14, 0x18, 0x19, 0x21, 0x24, 0x25, 0x26};

QByteArray hostileReply(QRandomGenerator &random)
{
    QByteArray r(64, '\0');
    for (char &byte : r)
        byte = char(random.bounded(256));
    r[0] = 0x01;
    r[1] = char(kReplyCodes.at(random.bounded(kReplyCodes.size())));
    // Sub-codes the handlers know, most of the time.
    if (random.bounded(4) != 0) {
        r[2] = char(random.bounded(3));
        r[6] = char(random.bounded(16));
    }
    return r;
}

void sendHostileReplies(sim::SimulatedKeyboard &keyboard, QRandomGenerator &random, int count)
{
    keyboard.injectFault(sim::Fault::garbageBefore().times(count / 4 + 1));
    for (int i = 0; i < count; ++i)
        keyboard.sendUnaskedReport(hostileReply(random));
}

// What of the user's files and of the data manager could hold a value a
// keyboard reported, checked against the ranges of the values.
QStringList outOfRange(const DDevicePage &page)
{
    QStringList found;
    const QByteArray profileFile = QFile::encodeName(DDevicePageTestAccess::profileFile(page));
    const DDeviceKeyboardLink *link = DDevicePageTestAccess::openLink(page);
    const lightModeSupportInfo modes[2] = {link ? link->getKeyboardLightModeInfo() : lightModeSupportInfo(),
                                           link ? link->getSideLightModeInfo() : lightModeSupportInfo()};
    for (int kind = 0; kind < 2; ++kind) {
        QList<int> codes;
        if (kind == 0) {
            for (const auto &effect : lightEffects::keyboardEffects())
                codes << effect.code;
        } else {
            for (const auto &effect : lightEffects::sideEffects())
                codes << effect.code;
        }
        for (int profile = 1; profile <= 3; ++profile) {
            const QByteArray number = QByteArray::number(profile);
            for (int code : codes) {
                colorInfoData info{};
                if (!CDrovikXML_SelectProfileColorDataInfo(profileFile.constData(), number.constData(), kind, code, &info))
                    continue;
                const lightModeSupportInfo *known = modes[kind].modeCodes.isEmpty() && kind == 0 ? nullptr : &modes[kind];
                if (const char *why = hidReplyCheck::lightConfig(info, known))
                    found << QStringLiteral("profile %1 light %2/%3: %4").arg(profile).arg(kind).arg(code).arg(why);
            }
            const int inUse = CDrovikXML_SelectProFileMouseLightTypeUsingIndex(profileFile.constData(),
                                                                                number.constData(), kind);
            if (inUse != -1 && !codes.contains(inUse))
                found << QStringLiteral("profile %1: light %2 in use is effect %3").arg(profile).arg(kind).arg(inUse);
            profileSleepTimeInfo sleep{-1, -1};
            (void)CDrovikXML_GetProFileIntoSleepTimeInfo(profileFile.constData(), number.constData(), &sleep);
            if (sleep.lightSleepSeconds != -1
                && hidReplyCheck::sleepTimes(sleep.lightSleepSeconds, sleep.keyboardSleepMinutes * 60, 0))
                found << QStringLiteral("profile %1: sleep times %2 s / %3 min")
                             .arg(profile)
                             .arg(sleep.lightSleepSeconds)
                             .arg(sleep.keyboardSleepMinutes);
            for (const axisTriggerDataStu &key :
                 storedTriggers(DDevicePageTestAccess::dataDir(page) + QStringLiteral("/MagneticAxisTriggerData.xml"),
                                profile)) {
                if (hidReplyCheck::keyTrigger(key.mode, {key.pressTravel, key.releaseTravel, key.rapidTriggerPress, key.rapidTriggerRelease},
                                              std::max(kTravelTotal, link ? link->getSensitivityTotalNum() : 0)))
                    found << QStringLiteral("profile %1: trigger of key %2 out of range").arg(profile).arg(key.keyCode);
            }
        }
    }
    const KeyboardState &shown = shownKeyboard(page);
    if (hidReplyCheck::reportRate(shown.rateOfReturn()) && shown.rateOfReturn() != 0)
        found << QStringLiteral("report rate %1").arg(shown.rateOfReturn());
    if (hidReplyCheck::antiShake(shown.antiShake()))
        found << QStringLiteral("anti-shake %1").arg(shown.antiShake());
    if (link && link->getSensitivityTotalNum() < 1)
        found << QStringLiteral("full travel %1").arg(link->getSensitivityTotalNum());
    return found;
}

} // namespace

class TestDevicePageSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        dataManager();
        startWithoutKeyboards();
    }

    void keyboardGoneBad()
    {
        const int seconds = qEnvironmentVariableIntValue("TAVRIN_SOAK_SECONDS");
        const int leastRounds = 3;
        QRandomGenerator random(0x5eed1234u);
        sim::KeyboardConfig config = keyboard(sim::kShownModel);
        config.latencyMs = 1;
        const QByteArray simPath = sim::addKeyboard(config);
        const auto kb = sim::keyboard(simPath);

        std::unique_ptr<DDevicePage> page;
        int boxes = 0;
        PageOptions options;
        options.showMessage = [&](QWidget *, const QString &, const QString &) {
            ++boxes;
            // Inside the box's own event loop: the keyboard comes back,
            // bad as it is, and the page opens it.
            kb->replug();
            page->theUSB_HaveChangedEvent(11, path(simPath));
            sendHostileReplies(*kb, random, 20);
            (void)QTest::qWaitFor([&] { return DDevicePageTestAccess::openPath(*page) == path(simPath) && !DDevicePageTestAccess::busy(*page); },
                            TavrinTest::scaledMs(30000));
        };
        page = openPage(path(simPath), nullptr, options);
        QCOMPARE(DDevicePageTestAccess::openPath(*page), path(simPath));

        QElapsedTimer elapsed;
        elapsed.start();
        int rounds = 0;
        while (rounds < leastRounds || elapsed.elapsed() < qint64(seconds) * 1000) {
            ++rounds;
            // Hostile replies while the keyboard is open and idle.
            sendHostileReplies(*kb, random, 40);
            QVERIFY(waitIdle(*page, 30000));

            // A download the keyboard cuts short by leaving the bus; the
            // failure's box brings it back (above).
            if (DDevicePageTestAccess::openPath(*page) == path(simPath)) {
                QSignalSpy answered(page.get(), &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
                kb->disconnectAfter(5 + random.bounded(40));
                page->theKeyboardIntoDownloading_Start(0);
                sendHostileReplies(*kb, random, 10);
                QTRY_VERIFY_WITH_TIMEOUT(answered.count() >= 1, TavrinTest::scaledMs(60000));
            }
            // Wherever the round left it, the keyboard is back and open.
            if (DDevicePageTestAccess::openPath(*page) != path(simPath)) {
                kb->unplug();
                page->theUSB_HaveChangedEvent(12, path(simPath));
                QVERIFY(waitIdle(*page, 30000));
                kb->replug();
                page->theUSB_HaveChangedEvent(11, path(simPath));
                sendHostileReplies(*kb, random, 20); // during the open
            }
            QTRY_COMPARE_WITH_TIMEOUT(DDevicePageTestAccess::openPath(*page), path(simPath), TavrinTest::scaledMs(60000));
            QVERIFY(waitIdle(*page, 30000));
            const QStringList bad = outOfRange(*page);
            QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("round %1: ").arg(rounds) + bad.join(QStringLiteral("; "))));
        }
        qInfo("%d rounds in %lld ms, %d download failures shown", rounds, elapsed.elapsed(), boxes);
        page.reset();
        sim::removeAllKeyboards();
    }
};

QTEST_MAIN(TestDevicePageSoak)
#include "tst_ddevicepage_soak.moc"
