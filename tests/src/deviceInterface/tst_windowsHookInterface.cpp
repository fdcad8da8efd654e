// The hook object's rules, driven through a fake backend: which events are
// reported where, which are swallowed, automatic repeats, the held-key list,
// installing and removing the hooks and their failures.

#include "FakeHookBackend.h"
#include "TestSupport.h"
#include "hookTestLog.h"

#include "DDataManager.h"
#include "deviceInterface/WindowsHookInterface.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

namespace {

// Feeds made-up key and mouse events to a hook object and checks two results side by side: the
// answer given for each event and the signals that come out. The shared state works in both
// directions: a test sets errors and sends events through it, then reads back the counts of
// installs, removals and opens. A spy has to be connected before the events it should see, and
// setMode has to succeed before events reach a procedure. Expected debug messages are announced
// ahead of the call that prints them.
struct Hooked
{
    // Must stand before the hook: members are initialised in the order of declaration, and the
    // hook's initialiser copies this pointer. On destruction the hook goes first, while the state
    // is still there to take the removals.
    std::shared_ptr<FakeHookState> state = std::make_shared<FakeHookState>();
    std::unique_ptr<WindowsHookInterface> hook{
        new WindowsHookInterface(std::make_unique<FakeHookBackend>(state))};
};

// "41/00 41/80": virtual key and flags, both in hex.
QVector<QPair<int, int>> parseKeys(const QString &text)
{
    // "26/81" becomes {38, 129}. Every item needs its slash, since at(1) is read unchecked; a part
    // that is no hex number would silently count as 0.
    QVector<QPair<int, int>> keys;
    const QStringList items = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        const QStringList parts = item.split(QLatin1Char('/'));
        keys.append({parts.at(0).toInt(nullptr, 16), parts.at(1).toInt(nullptr, 16)});
    }
    return keys;
}

// A report as "vk/flag/hookFlag" in hex, from the arguments of a key signal.
QString reportText(const QList<QVariant> &args)
{
    // Argument 1, the scan code, is left out. A Ctrl release with the arguments 0xA2, 0x1D, 0,
    // 0x80 becomes "A2/0/80"; toUpper is needed because arg() writes hex digits in lower case.
    return QStringLiteral("%1/%2/%3")
        .arg(args.at(0).toInt(), 2, 16, QLatin1Char('0'))
        .arg(args.at(2).toInt())
        .arg(args.at(3).toInt(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QStringList reports(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << reportText(args);
    return out;
}

} // namespace

class TestWindowsHookInterface : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the tests because several of them spy on DDataManager::instance().
    void initTestCase() { createDataManagerKeepingTestLog(); }
    void keyEvents_data();
    void keyEvents();
    void macroModeReportsRecordedEvents();
    void hooksPerMode_data();
    void hooksPerMode();
    void setHookTwiceInstallsOnce();
    void unHookStopsEverything();
    void setModeForgetsHeldKeys();
    void fullHeldKeyListStaysInBounds();
    void modeChangeWhileHookedFollowsAtOnce();
    void receiverRemovingTheHookMidEvent();
    void keyboardHookFailureAllowsRetry();
    void mouseHookFailureKeepsKeyboard();
    void noInputSystem();
    void mouseEventsInMacroMode();
    void eventsWithoutInstancePassOn();
    void noX11Display();
};

void TestWindowsHookInterface::keyEvents_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("events");       // vk/flags typed
    QTest::addColumn<QString>("expected");     // vk/press/flags reported
    QTest::addColumn<QString>("swallowed");    // the procedure's answer per event

    // The second 41/00 finds the key already held, so it gives no report and the answer 0: three
    // events, three answers, two reports.
    QTest::newRow("remap: press, repeat, release")
        << 2 << "41/00 41/00 41/80" << "41/1/00 41/0/80" << "1 0 1";
    // Reporting and swallowing are separate decisions: Ctrl is reported on press and release, yet
    // answered 0 both times.
    QTest::newRow("combination: Ctrl+C, Ctrl passes, C does not")
        << 3 << "A2/00 43/00 43/80 A2/80" << "A2/1/00 43/1/00 43/0/80 A2/0/80" << "0 1 1 0";
    QTest::newRow("interactive light: everything passes")
        << 5 << "41/00 41/00 41/80 26/01 26/81" << "41/1/00 41/0/80 26/1/01 26/0/81"
        << "0 0 0 0 0";
    // Of the Ctrl keys this row types the right one, A3; the left one, A2, is in the combination
    // row.
    QTest::newRow("remap: lock keys and both Ctrl keys always pass")
        << 2 << "14/00 14/80 90/01 90/81 91/00 91/80 A3/01 A3/81"
        << "14/1/00 14/0/80 90/1/01 90/0/81 91/1/00 91/0/80 A3/1/01 A3/0/81"
        << "0 0 0 0 0 0 0 0";
    // Flags are reported unchanged, combined bits included: 21 is 20 and 01 together. With bit 80
    // clear, each of them is a press.
    QTest::newRow("press flags: extended, injected, Alt held")
        << 2 << "41/01 42/11 43/20 44/21 45/10 46/30"
        << "41/1/01 42/1/11 43/1/20 44/1/21 45/1/10 46/1/30" << "1 1 1 1 1 1";
    // Bit 80 alone makes a release, whatever else is set: A0 is 80 with 20, 90 is 80 with 10. A
    // release may also carry flags its press did not have.
    QTest::newRow("release flags")
        << 2 << "41/00 41/81 42/00 42/A0 43/00 43/90"
        << "41/1/00 41/0/81 42/1/00 42/0/A0 43/1/00 43/0/90" << "1 1 1 1 1 1";
    QTest::newRow("injected repeat is a repeat")
        << 2 << "45/10 45/10 45/90" << "45/1/10 45/0/90" << "1 0 1";
    // The held-key list filters presses only; a release is reported and swallowed even if its
    // press was never seen.
    QTest::newRow("release of a key pressed before the hook")
        << 2 << "41/80" << "41/0/80" << "1";
    // Comparing with the last key alone would fail here, as the other key always comes between a
    // press and its repeat.
    QTest::newRow("interleaved repeats of two keys")
        << 2 << "41/00 42/00 41/00 42/00 41/80 42/80"
        << "41/1/00 42/1/00 41/0/80 42/0/80" << "1 1 0 0 1 1";
    QTest::newRow("pressed again after release")
        << 3 << "41/00 41/80 41/00" << "41/1/00 41/0/80 41/1/00" << "1 1 1";
}

void TestWindowsHookInterface::keyEvents()
{
    QFETCH(int, mode);
    QFETCH(QString, events);
    QFETCH(QString, expected);
    QFETCH(QString, swallowed);

    Hooked h;
    QSignalSpy keySpy(h.hook.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    QSignalSpy macroSpy(h.hook.get(), &WindowsHookInterface::sigMacroRecordKeyboard);
    QSignalSpy dataSpy(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroKeyboard);
    // Nothing is installed yet, so each row also covers an unHook ahead of the first setMode.
    h.hook->unHook();
    QCOMPARE(h.hook->setMode(mode), 1);

    QStringList answers;
    const auto keys = parseKeys(events);
    for (const auto &key : keys)
        answers << QString::number(h.state->key(key.first, key.second));

    // Comparing the joined text checks number and order at once, and a failure shows the whole
    // sequence.
    QCOMPARE(answers.join(QLatin1Char(' ')), swallowed);
    QCOMPARE(reports(keySpy).join(QLatin1Char(' ')), expected);
    QCOMPARE(macroSpy.count(), 0);
    QCOMPARE(dataSpy.count(), 0);
}

void TestWindowsHookInterface::macroModeReportsRecordedEvents()
{
    // In macro mode the events go out as recorded events, with the same
    // values the capture modes get and the input system's time stamp; the
    // hook itself hands nothing to the data manager (the page that owns it
    // passes them on).
    Hooked h;
    QSignalSpy keySpy(h.hook.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    QSignalSpy macroSpy(h.hook.get(), &WindowsHookInterface::sigMacroRecordKeyboard);
    QSignalSpy dataSpy(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroKeyboard);
    QCOMPARE(h.hook->setMode(WindowsHookInterface::ModeMacroRecord), 1);

    QCOMPARE(h.state->key(0x0D, 0x01, 0x1C, 5000), 1);
    QCOMPARE(h.state->key(0x0D, 0x01, 0x1C, 5030), 0); // repeat
    // This release has no press before it, and is still recorded below with flag 0.
    QCOMPARE(h.state->key(0xA2, 0x80, 0x1D, 5100), 0); // Ctrl passes
    QCOMPARE(h.state->key(0x0D, 0x81, 0x1C, 5240), 1);

    QCOMPARE(keySpy.count(), 0);
    // Four events, three records: the repeat at 5030 leaves none, and it does not alter the time
    // stamp of the first press.
    QCOMPARE(macroSpy.count(), 3);
    QCOMPARE(macroSpy.at(0), (QList<QVariant>{0x0D, 0x1C, 1, 0x01, 5000u}));
    QCOMPARE(macroSpy.at(1), (QList<QVariant>{0xA2, 0x1D, 0, 0x80, 5100u}));
    QCOMPARE(macroSpy.at(2), (QList<QVariant>{0x0D, 0x1C, 0, 0x81, 5240u}));
    QCOMPARE(dataSpy.count(), 0);
}

void TestWindowsHookInterface::hooksPerMode_data()
{
    // The mouse hook belongs to macro recording alone, while swallowing is on in each mode here
    // but interactive light.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("mouseHook");
    QTest::addColumn<bool>("swallowing");

    QTest::newRow("macro recording") << 1 << true << true;
    QTest::newRow("remap capture") << 2 << false << true;
    QTest::newRow("combination capture") << 3 << false << true;
    QTest::newRow("interactive light") << 5 << false << false;
}

void TestWindowsHookInterface::hooksPerMode()
{
    QFETCH(int, mode);
    QFETCH(bool, mouseHook);
    QFETCH(bool, swallowing);

    Hooked h;
    QCOMPARE(h.state->keyboardInstalls, 0); // the constructor installs nothing
    QCOMPARE(h.hook->setMode(mode), 1);
    QCOMPARE(h.state->keyboardInstalls, 1);
    QCOMPARE(h.state->mouseInstalls, mouseHook ? 1 : 0);
    QCOMPARE(h.state->swallowing, swallowing);
}

void TestWindowsHookInterface::setHookTwiceInstallsOnce()
{
    Hooked h;
    QCOMPARE(h.hook->setMode(1), 1);
    // A second call counts as success but must not open or install again. Mode 1 is used because
    // it needs both hooks, so both counters are put to the test.
    QCOMPARE(h.hook->SetHook(), 1);
    QCOMPARE(h.state->keyboardInstalls, 1);
    QCOMPARE(h.state->mouseInstalls, 1);
    QCOMPARE(h.state->opens, 1);
}

void TestWindowsHookInterface::unHookStopsEverything()
{
    Hooked h;
    QSignalSpy mouseSpy(h.hook.get(), &WindowsHookInterface::sigMacroRecordMouse);
    QCOMPARE(h.hook->setMode(1), 1);
    QCOMPARE(h.hook->unHook(), 1);

    QCOMPARE(h.state->keyboardRemovals, 1);
    QCOMPARE(h.state->mouseRemovals, 1);
    QVERIFY(!h.state->swallowing);
    QVERIFY(!h.state->open);
    // -1 means that no procedure took the event, which keeps it apart from 0, an event that was
    // seen and passed on.
    QCOMPARE(h.state->key(0x41, 0), -1);
    QVERIFY(!h.state->mouse(0x201));
    QCOMPARE(mouseSpy.count(), 0);

    // unHook without hooks is harmless, and a new mode installs afresh.
    QCOMPARE(h.hook->unHook(), 1);
    QCOMPARE(h.hook->setMode(2), 1);
    // The counter runs on over the whole test: one install for mode 1, one for mode 2.
    QCOMPARE(h.state->keyboardInstalls, 2);
}

void TestWindowsHookInterface::setModeForgetsHeldKeys()
{
    Hooked h;
    QSignalSpy keySpy(h.hook.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    QCOMPARE(h.hook->setMode(2), 1);
    // A goes down and its release never arrives, so it is still in the list when the hook is
    // removed.
    h.state->key(0x41, 0x00);
    h.hook->unHook();
    QCOMPARE(h.hook->setMode(2), 1);

    // A was still held: without the reset its next press would count as a
    // repeat.
    QCOMPARE(h.state->key(0x41, 0x00), 1);
    QCOMPARE(h.state->key(0x41, 0x80), 1);
    QCOMPARE(reports(keySpy), (QStringList{"41/1/00", "41/1/00", "41/0/80"}));
}

void TestWindowsHookInterface::fullHeldKeyListStaysInBounds()
{
    Hooked h;
    QSignalSpy keySpy(h.hook.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    QCOMPARE(h.hook->setMode(5), 1);
    // Two more than fit: the last two keys find the list full.
    const int keys = WindowsHookInterface::kMaxPressedKeys + 2;
    for (int vk = 1; vk <= keys; ++vk)
        h.state->key(vk, 0);
    // A full list must not cost a report: the presses that found no room are counted too.
    QCOMPARE(keySpy.count(), keys);

    h.state->key(1, 0); // held and listed: a repeat
    QCOMPARE(keySpy.count(), keys);
    // A key that is not listed cannot be recognised as held, so its repeat looks like a first
    // press.
    h.state->key(keys, 0); // held beyond the list: reported again
    QCOMPARE(keySpy.count(), keys + 1);

    // Releasing one makes room for the next.
    h.state->key(1, 0x80);
    h.state->key(keys, 0);
    h.state->key(keys, 0);
    // From keys + 1, the release of key 1 adds one report and the next press of the last key adds
    // another while taking the free place. The press after that is a repeat and adds none.
    QCOMPARE(keySpy.count(), keys + 3);
}

void TestWindowsHookInterface::modeChangeWhileHookedFollowsAtOnce()
{
    Hooked h;
    QCOMPARE(h.hook->setMode(2), 1);
    QVERIFY(h.state->swallowing);

    // The installed hook stays and only the hold on the keyboard changes, hence the install count
    // of 1 below.
    QCOMPARE(h.hook->setMode(5), 1);
    QVERIFY(!h.state->swallowing);
    QCOMPARE(h.state->key(0x41, 0), 0);
    QCOMPARE(h.state->keyboardInstalls, 1);

    QCOMPARE(h.hook->setMode(3), 1);
    QVERIFY(h.state->swallowing);
    // A different key from the 0x41 still held, so this is a first press whatever the list
    // contains.
    QCOMPARE(h.state->key(0x42, 0), 1);

    // A capture that cannot take the keyboard says so.
    QCOMPARE(h.hook->setMode(5), 1);
    h.state->swallowError = 1;
    // Both messages are expected in this order, the code and then the reason; the test also fails
    // if one of them does not come.
    QTest::ignoreMessage(QtDebugMsg, "Set keyboard Hook error, error code=1");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("keyboard busy"));
    QCOMPARE(h.hook->setMode(2), 0);
}

void TestWindowsHookInterface::receiverRemovingTheHookMidEvent()
{
    Hooked h;
    QCOMPARE(h.hook->setMode(2), 1);
    int calls = 0;
    // The receiver runs inside the emit, so unHook is finished before the procedure returns its
    // answer. That answer must therefore not depend on what unHook has just cleared.
    connect(h.hook.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, h.hook.get(),
            [&] {
                ++calls;
                h.hook->unHook();
            });
    // The key that ended the capture was captured: it stays swallowed.
    QCOMPARE(h.state->key(0x41, 0), 1);
    QCOMPARE(h.state->key(0x41, 0x80), -1);
    QCOMPARE(calls, 1);
}

void TestWindowsHookInterface::keyboardHookFailureAllowsRetry()
{
    Hooked h;
    h.state->keyboardError = 5;
    QTest::ignoreMessage(QtDebugMsg, "Set keyboard Hook error, error code=5");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("keyboard hook refused"));
    QCOMPARE(h.hook->setMode(2), 0);
    // A refused hook leaves no procedure behind, and the input system is closed again.
    QCOMPARE(h.state->key(0x41, 0), -1);
    QVERIFY(!h.state->open);

    // The failed attempt holds nothing, so the next capture installs.
    h.state->keyboardError = 0;
    // SetHook is called without a new setMode: the mode of the failed attempt is kept, which the
    // swallowed key below confirms.
    QCOMPARE(h.hook->SetHook(), 1);
    QCOMPARE(h.state->keyboardInstalls, 1);
    QCOMPARE(h.state->key(0x41, 0), 1);
}

void TestWindowsHookInterface::mouseHookFailureKeepsKeyboard()
{
    Hooked h;
    QSignalSpy macroSpy(h.hook.get(), &WindowsHookInterface::sigMacroRecordKeyboard);
    h.state->mouseError = 7;
    QTest::ignoreMessage(QtDebugMsg, "Set mouse Hook error, error code=7");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("mouse hook refused"));
    // 0 does not mean that nothing is installed: the keyboard hook is in place and goes on
    // recording.
    QCOMPARE(h.hook->setMode(1), 0);

    QCOMPARE(h.state->key(0x41, 0), 1);
    QCOMPARE(macroSpy.count(), 1);
    QCOMPARE(h.hook->SetHook(), 1); // a hook is held: nothing is installed
    QCOMPARE(h.state->mouseInstalls, 0);

    h.state->mouseError = 0;
    // Needed before the retry: as long as the keyboard hook is held, another call would not
    // install the mouse hook.
    h.hook->unHook();
    QCOMPARE(h.hook->setMode(1), 1);
    QCOMPARE(h.state->mouseInstalls, 1);
}

void TestWindowsHookInterface::noInputSystem()
{
    Hooked h;
    h.state->failOpen = true;
    QTest::ignoreMessage(QtDebugMsg, "Set keyboard Hook error, error code=0");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no input system"));
    QCOMPARE(h.hook->setMode(2), 0);
    // Opening comes before installing, so a failed open means no hook is attempted, and the
    // message carries code 0.
    QCOMPARE(h.state->keyboardInstalls, 0);

    h.state->failOpen = false;
    QCOMPARE(h.hook->setMode(2), 1);
}

void TestWindowsHookInterface::mouseEventsInMacroMode()
{
    Hooked h;
    QSignalSpy mouseSpy(h.hook.get(), &WindowsHookInterface::sigMacroRecordMouse);
    QSignalSpy dataSpy(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroMouse);
    QList<QPoint> points;
    // The spy keeps lParam as a mere number, and the record behind it need not outlive the signal.
    // The position is therefore copied while the signal is being delivered.
    connect(h.hook.get(), &WindowsHookInterface::sigMacroRecordMouse, h.hook.get(),
            [&](int, WPARAM, LPARAM lParam) {
                const auto *record = reinterpret_cast<const mouseHookInfoStu *>(lParam);
                points << QPoint(record->ptX, record->ptY);
            });
    QCOMPARE(h.hook->setMode(1), 1);

    QVERIFY(h.state->mouse(0x201, 10, 20));
    // True says that the event reached the procedure, not that it was reported: three events
    // arrive, two signals follow.
    QVERIFY(h.state->mouse(0x200, 11, 21)); // moves are not reported
    QVERIFY(h.state->mouse(0x202, 12, 22));

    QCOMPARE(mouseSpy.count(), 2);
    QCOMPARE(mouseSpy.at(0).at(0).toInt(), 0);
    QCOMPARE(mouseSpy.at(0).at(1).value<WPARAM>(), WPARAM(0x201));
    QCOMPARE(mouseSpy.at(1).at(1).value<WPARAM>(), WPARAM(0x202));
    QCOMPARE(points, (QList<QPoint>{{10, 20}, {12, 22}}));
    QCOMPARE(dataSpy.count(), 0);
}

void TestWindowsHookInterface::eventsWithoutInstancePassOn()
{
    // Built without Hooked, because the hook must go halfway through the test while the state
    // lives on.
    auto state = std::make_shared<FakeHookState>();
    auto *hook = new WindowsHookInterface(std::make_unique<FakeHookBackend>(state));
    QCOMPARE(hook->setMode(2), 1);
    // Copied before the delete, since removing the hook may clear the one in the state.
    const auto proc = state->keyboardProc;
    const auto mouseProc = &WindowsHookInterface::mouseHookProc;
    delete hook;

    // The destructor removed the hooks and gave the keyboard back.
    QCOMPARE(state->keyboardRemovals, 1);
    QVERIFY(!state->swallowing);
    // An event that still arrives finds no instance and passes on.
    keyboardHookInfoStu record;
    record.vkCode = 0x41;
    // Mode 2 would have answered 1 for this key; without an instance the answer is 0, so a late
    // event is not lost to other windows.
    QCOMPARE(proc(0, record), 0);
    // Returns nothing to compare; the call itself must get by without an instance.
    mouseProc(0, 0x201, mouseHookInfoStu());
}

void TestWindowsHookInterface::noX11Display()
{
    const QByteArray saved = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    {
        // The only hook here on the default backend. Constructing it works without a display; the
        // failure comes with setMode. The inner block destroys it before DISPLAY is restored.
        WindowsHookInterface hook;
        QTest::ignoreMessage(QtDebugMsg, "Set keyboard Hook error, error code=0");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("DISPLAY is not set"));
        QCOMPARE(hook.setMode(2), 0);
        QCOMPARE(hook.unHook(), 1);
    }
    if (!saved.isEmpty())
        qputenv("DISPLAY", saved);
}

TAVRIN_TEST_MAIN(TestWindowsHookInterface)
#include "tst_windowsHookInterface.moc"
