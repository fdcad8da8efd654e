// The hooks against a real X server: keys and buttons sent with XTest arrive
// with Windows codes, and a capture keeps keys from a focused line edit in
// another window until it ends.

#include "TestSupport.h"
#include "hookTestLog.h"

#include "DDataManager.h"
#include "deviceInterface/WindowsHookInterface.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "X11UserInput.h"

namespace {

QList<QVariant> keyReport(int vk, int scan, int flag, int hookFlag)
{
    return {vk, scan, flag, hookFlag};
}

} // namespace

class TestX11Hook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void keysArriveAndPassInInteractMode();
    void flagsOfExtendedAndAltKeys();
    void captureSwallowsUntilItEnds();
    void lockKeysStillToggleWhileCapturing();
    void destroyingTheHookGivesTheKeyboardBack();
    void keyboardHeldByAnotherProgram();
    void receiverEndingTheCaptureMidEvent();
    void mouseButtonsInMacroMode();
    void captureLeavesTheWindowActive_data();
    void captureLeavesTheWindowActive();
    void ctrlAndLockKeysReachAnotherProgram_data();
    void ctrlAndLockKeysReachAnotherProgram();
    void keysRightBehindAPassedKeyStayWithTheCapture_data();
    void keysRightBehindAPassedKeyStayWithTheCapture();
    void captureEndingOnAPassedKeyLetsItThrough();
    void repeatsOfAPassedKeyReachAnotherProgram();

private:
    void tap(KeySym sym);
    void press(KeySym sym, bool down);
    void giveTheFocusBack();
    unsigned lockedModifiers();
    QString typedText() const { return m_edit->text(); }

    Display *m_x = nullptr;
    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_edit = nullptr;
};

void TestX11Hook::initTestCase()
{
    createDataManagerKeepingTestLog();
    m_x = XOpenDisplay(nullptr);
    QVERIFY2(m_x, "no X display");
    int event = 0, error = 0, major = 0, minor = 0;
    QVERIFY2(XTestQueryExtension(m_x, &event, &error, &major, &minor), "no XTest");

    m_window = std::make_unique<QWidget>();
    m_window->setWindowTitle(QStringLiteral("hook test target"));
    auto *layout = new QVBoxLayout(m_window.get());
    m_edit = new QLineEdit(m_window.get());
    layout->addWidget(m_edit);
    m_window->setGeometry(200, 200, 320, 80);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_edit->setFocus();
    QTRY_VERIFY(m_edit->hasFocus());
}

void TestX11Hook::init()
{
    m_edit->clear();
    // Every test leaves the keyboard free: a key must reach the line edit.
    // A key that an earlier test let through may still be on its way (the
    // hook sees the raw event before the window gets its copy); X delivers
    // in order, so once the "z" is there nothing older can follow.
    tap(XK_z);
    QTRY_VERIFY2(typedText().endsWith(QLatin1Char('z')), qPrintable(typedText()));
    m_edit->clear();
}

void TestX11Hook::cleanupTestCase()
{
    m_window.reset();
    if (m_x)
        XCloseDisplay(m_x);
}

void TestX11Hook::press(KeySym sym, bool down)
{
    const KeyCode code = XKeysymToKeycode(m_x, sym);
    QVERIFY(code != 0);
    XTestFakeKeyEvent(m_x, code, down ? True : False, CurrentTime);
    XSync(m_x, False);
}

void TestX11Hook::tap(KeySym sym)
{
    press(sym, true);
    press(sym, false);
}

unsigned TestX11Hook::lockedModifiers()
{
    XkbStateRec state;
    XkbGetState(m_x, XkbUseCoreKbd, &state);
    return state.locked_mods;
}

void TestX11Hook::keysArriveAndPassInInteractMode()
{
    WindowsHookInterface hook;
    QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    QCOMPARE(hook.setMode(WindowsHookInterface::ModeInteractLight), 1);

    tap(XK_a);
    QTRY_COMPARE(spy.count(), 2);
    // XTest input is synthesised: the injected flag is set.
    QCOMPARE(spy.at(0), keyReport(0x41, 0x1E, 1, 0x10));
    QCOMPARE(spy.at(1), keyReport(0x41, 0x1E, 0, 0x90));
    QTRY_COMPARE(typedText(), QStringLiteral("a"));

    hook.unHook();
    tap(XK_b);
    QTRY_COMPARE(typedText(), QStringLiteral("ab"));
    QCOMPARE(spy.count(), 2);
}

void TestX11Hook::flagsOfExtendedAndAltKeys()
{
    WindowsHookInterface hook;
    QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    QCOMPARE(hook.setMode(WindowsHookInterface::ModeRemapCapture), 1);

    tap(XK_Control_R);
    tap(XK_KP_Enter);
    tap(XK_Up);
    press(XK_Alt_L, true);
    tap(XK_x);
    press(XK_Alt_L, false);
    QTRY_COMPARE(spy.count(), 10);

    const QList<QList<QVariant>> expected{
        keyReport(0xA3, 0x1D, 1, 0x11), keyReport(0xA3, 0x1D, 0, 0x91), keyReport(0x0D, 0x1C, 1, 0x11),
        keyReport(0x0D, 0x1C, 0, 0x91), keyReport(0x26, 0x48, 1, 0x11), keyReport(0x26, 0x48, 0, 0x91),
        keyReport(0xA4, 0x38, 1, 0x30), keyReport(0x58, 0x2D, 1, 0x30), keyReport(0x58, 0x2D, 0, 0xB0),
        keyReport(0xA4, 0x38, 0, 0x90),
    };
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(spy.at(i), expected.at(i));
    hook.unHook();
}

void TestX11Hook::captureSwallowsUntilItEnds()
{
    WindowsHookInterface hook;
    QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    QCOMPARE(hook.setMode(WindowsHookInterface::ModeRemapCapture), 1);

    tap(XK_a);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0), keyReport(0x41, 0x1E, 1, 0x10));

    QCOMPARE(hook.unHook(), 1);
    tap(XK_b);
    // Had the captured key leaked, it would stand before the b.
    QTRY_COMPARE(typedText(), QStringLiteral("b"));
    QCOMPARE(spy.count(), 2);

    // A new capture swallows again; interactive light afterwards does not.
    QCOMPARE(hook.setMode(WindowsHookInterface::ModeCombinationCapture), 1);
    tap(XK_c);
    QTRY_COMPARE(spy.count(), 4);
    QCOMPARE(hook.setMode(WindowsHookInterface::ModeInteractLight), 1);
    tap(XK_d);
    QTRY_COMPARE(typedText(), QStringLiteral("bd"));
    QCOMPARE(spy.count(), 6);
    hook.unHook();
}

void TestX11Hook::lockKeysStillToggleWhileCapturing()
{
    const unsigned capsMask = XkbKeysymToModifiers(m_x, XK_Caps_Lock);
    QVERIFY(capsMask != 0);
    QVERIFY(!(lockedModifiers() & capsMask));

    // The lock key also reaches the focused window (here the program's
    // own); once it has the release, the server is done with the key.
    class CapsLockReleases : public QObject
    {
    public:
        using QObject::QObject;
        int count = 0;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Qt's name, not Xlib's macro of the same name.
#pragma push_macro("KeyRelease")
#undef KeyRelease
            if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_CapsLock)
                ++count;
#pragma pop_macro("KeyRelease")
            return false;
        }
    } releases;
    m_edit->installEventFilter(&releases);

    WindowsHookInterface hook;
    QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    QCOMPARE(hook.setMode(WindowsHookInterface::ModeRemapCapture), 1);
    tap(XK_Caps_Lock);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0), keyReport(0x14, 0x3A, 1, 0x10));
    QTRY_COMPARE(releases.count, 1);
    // Toggled exactly once.
    QVERIFY(lockedModifiers() & capsMask);

    tap(XK_Caps_Lock);
    QTRY_COMPARE(spy.count(), 4);
    QTRY_COMPARE(releases.count, 2);
    QVERIFY(!(lockedModifiers() & capsMask));
    hook.unHook();
    m_edit->removeEventFilter(&releases);
}

void TestX11Hook::destroyingTheHookGivesTheKeyboardBack()
{
    auto hook = std::make_unique<WindowsHookInterface>();
    QCOMPARE(hook->setMode(WindowsHookInterface::ModeCombinationCapture), 1);
    hook.reset();
    tap(XK_e);
    QTRY_COMPARE(typedText(), QStringLiteral("e"));
}

void TestX11Hook::keyboardHeldByAnotherProgram()
{
    QCOMPARE(XGrabKeyboard(m_x, DefaultRootWindow(m_x), False, GrabModeAsync, GrabModeAsync, CurrentTime), GrabSuccess);
    XSync(m_x, False);

    WindowsHookInterface hook;
    QTest::ignoreMessage(QtDebugMsg, "Set keyboard Hook error, error code=1");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("another program holds the keyboard"));
    QCOMPARE(hook.setMode(WindowsHookInterface::ModeRemapCapture), 0);

    // Once the other program lets go, the next capture works.
    XUngrabKeyboard(m_x, CurrentTime);
    XSync(m_x, False);
    QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    QCOMPARE(hook.setMode(WindowsHookInterface::ModeRemapCapture), 1);
    tap(XK_a);
    QTRY_COMPARE(spy.count(), 2);
    hook.unHook();
}

void TestX11Hook::receiverEndingTheCaptureMidEvent()
{
    WindowsHookInterface hook;
    int received = 0;
    connect(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, this, [&] {
        ++received;
        hook.unHook(); // the remap page closes its pop-up on the captured key
    });
    QCOMPARE(hook.setMode(WindowsHookInterface::ModeRemapCapture), 1);

    // Both keys are queued before the hook reads any of them.
    press(XK_f, true);
    press(XK_g, true);
    press(XK_g, false);
    press(XK_f, false);
    QTRY_COMPARE(received, 1);
    // Give whatever else was queued for the hook a chance to be read.
    tap(XK_h);
    QTRY_COMPARE(typedText(), QStringLiteral("h"));
    QCOMPARE(received, 1);

    // The hook still works afterwards.
    QCOMPARE(hook.setMode(WindowsHookInterface::ModeInteractLight), 1);
    tap(XK_i);
    QTRY_COMPARE(received, 2);
}

void TestX11Hook::mouseButtonsInMacroMode()
{
    WindowsHookInterface hook;
    QSignalSpy mouseSpy(&hook, &WindowsHookInterface::sigMacroRecordMouse);
    QList<QPoint> points;
    connect(&hook, &WindowsHookInterface::sigMacroRecordMouse, this,
            [&](int, WPARAM, LPARAM lParam) {
                const auto *record = reinterpret_cast<const mouseHookInfoStu *>(lParam);
                points << QPoint(record->ptX, record->ptY);
            });
    QCOMPARE(hook.setMode(WindowsHookInterface::ModeMacroRecord), 1);

    // Over the line edit, so the clicks change nothing.
    const QPoint at = m_edit->mapToGlobal(m_edit->rect().center());
    XTestFakeMotionEvent(m_x, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(m_x, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_x, 1, False, CurrentTime);
    XTestFakeButtonEvent(m_x, 2, True, CurrentTime);
    XTestFakeButtonEvent(m_x, 2, False, CurrentTime);
    XTestFakeButtonEvent(m_x, 5, True, CurrentTime);
    XTestFakeButtonEvent(m_x, 5, False, CurrentTime);
    XSync(m_x, False);

    QTRY_COMPARE(mouseSpy.count(), 5);
    QList<WPARAM> messages;
    for (const QList<QVariant> &args : qAsConst(mouseSpy)) {
        QCOMPARE(args.at(0).toInt(), 0);
        messages << args.at(1).value<WPARAM>();
    }
    QCOMPARE(messages, (QList<WPARAM>{513, 514, 519, 520, 0x20A}));
    for (const QPoint &point : qAsConst(points))
        QCOMPARE(point, at);
    hook.unHook();
}

void TestX11Hook::captureLeavesTheWindowActive_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("focusTakenElsewhere");
    QTest::newRow("remap capture") << int(WindowsHookInterface::ModeRemapCapture) << false;
    QTest::newRow("macro recording") << int(WindowsHookInterface::ModeMacroRecord) << false;
    QTest::newRow("another program takes the focus") << int(WindowsHookInterface::ModeRemapCapture) << true;
}

void TestX11Hook::captureLeavesTheWindowActive()
{
    // Holding the keyboard tells the focused window that it lost the focus
    // although the focus stays where it was; the window that started the
    // capture (a capture pop-up closes when it is deactivated) must stay
    // active. A real change of the focus during the capture still counts.
    QFETCH(int, mode);
    QFETCH(bool, focusTakenElsewhere);
    QCOMPARE(QApplication::activeWindow(), m_window.get());
    WindowsHookInterface hook;
    QCOMPARE(hook.setMode(mode), 1);

    Window other = 0;
    if (focusTakenElsewhere) {
        XSetWindowAttributes attributes = {};
        attributes.override_redirect = True;
        other = XCreateWindow(m_x, DefaultRootWindow(m_x), 600, 600, 50, 50, 0, CopyFromParent, InputOutput,
                              CopyFromParent, CWOverrideRedirect, &attributes);
        XMapWindow(m_x, other);
        XSync(m_x, False);
        XSetInputFocus(m_x, other, RevertToPointerRoot, CurrentTime);
        XSync(m_x, False);
    }
    QVERIFY(TavrinTest::settleX11Focus(m_x, m_window->winId()));
    QCOMPARE(QApplication::activeWindow() == m_window.get(), !focusTakenElsewhere);
    hook.unHook();

    if (other) {
        XDestroyWindow(m_x, other);
        // The focus back to the window directly: a busy window manager may
        // take its time over an activation request.
        XSetInputFocus(m_x, m_window->winId(), RevertToParent, CurrentTime);
        XSync(m_x, False);
        QVERIFY(QTest::qWaitForWindowActive(m_window.get(), TavrinTest::scaledMs(5000)));
    }
    // The keys reach the window again.
    QTRY_VERIFY(m_edit->hasFocus());
}

void TestX11Hook::giveTheFocusBack()
{
    // The focus back to the window directly: a busy window manager may take
    // its time over an activation request.
    XSetInputFocus(m_x, m_window->winId(), RevertToParent, CurrentTime);
    XSync(m_x, False);
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), TavrinTest::scaledMs(5000)));
    QTRY_VERIFY(m_edit->hasFocus());
}

void TestX11Hook::ctrlAndLockKeysReachAnotherProgram_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("remap capture") << int(WindowsHookInterface::ModeRemapCapture);
    QTest::newRow("combination capture") << int(WindowsHookInterface::ModeCombinationCapture);
    QTest::newRow("macro recording") << int(WindowsHookInterface::ModeMacroRecord);
}

void TestX11Hook::ctrlAndLockKeysReachAnotherProgram()
{
    // While a capture holds the keyboard, the Ctrl keys and the lock keys
    // still reach the focused window of another program as the key events
    // that were typed; every other key stays with the capture.
    QFETCH(int, mode);
    const auto focusBack = qScopeGuard([this] { giveTheFocusBack(); });
    TavrinTest::KeyReadingClient other;
    QVERIFY(other.open());
    QTRY_VERIFY(other.hasTheFocus());

    WindowsHookInterface hook;
    QSignalSpy keySpy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    QSignalSpy macroSpy(&hook, &WindowsHookInterface::sigMacroRecordKeyboard);
    QCOMPARE(hook.setMode(mode), 1);
    const unsigned locksBefore = lockedModifiers();

    // Typed as a person types: a key that passes has reached the other
    // program before the next key goes down. (A key that comes within the
    // fraction of a millisecond the capture takes to let one through goes
    // along with it.)
    const auto passThrough = [&](KeySym sym, bool down) {
        const int before = other.events().size();
        press(sym, down);
        return QTest::qWaitFor([&] { return other.events().size() > before; }, TavrinTest::scaledMs(5000));
    };
    const KeySym passing[] = {XK_Control_L, XK_Control_R, XK_Caps_Lock,   XK_Caps_Lock,
                              XK_Num_Lock,  XK_Num_Lock,  XK_Scroll_Lock, XK_Scroll_Lock};
    for (const KeySym sym : passing) {
        QVERIFY2(passThrough(sym, true), XKeysymToString(sym));
        QVERIFY2(passThrough(sym, false), XKeysymToString(sym));
    }
    // Ctrl+A: Ctrl reaches the other program, A does not.
    QVERIFY(passThrough(XK_Control_L, true));
    tap(XK_a);
    QVERIFY(passThrough(XK_Control_L, false));
    tap(XK_b);
    QTRY_COMPARE(keySpy.count() + macroSpy.count(), 22);

    hook.unHook();
    // Once the capture has ended, a key reaches the other program again;
    // nothing the capture kept can come after it.
    tap(XK_z);
    QTRY_VERIFY2(other.events().endsWith(QStringLiteral("release z")),
                 qPrintable(other.events().join(QLatin1String(", "))));
    // Each lock key toggled twice: as it was.
    QCOMPARE(lockedModifiers(), locksBefore);
    const QStringList expected{
        "press Control_L",   "release Control_L",   "press Control_R",   "release Control_R",
        "press Caps_Lock",   "release Caps_Lock",   "press Caps_Lock",   "release Caps_Lock",
        "press Num_Lock",    "release Num_Lock",    "press Num_Lock",    "release Num_Lock",
        "press Scroll_Lock", "release Scroll_Lock", "press Scroll_Lock", "release Scroll_Lock",
        "press Control_L",   "release Control_L",   "press z",           "release z",
    };
    QVERIFY2(other.events() == expected, qPrintable(other.events().join(QLatin1String(", "))));
    // The program's own window saw none of it.
    QVERIFY2(typedText().isEmpty(), qPrintable(typedText()));
}

void TestX11Hook::keysRightBehindAPassedKeyStayWithTheCapture_data()
{
    QTest::addColumn<KeySym>("passing");
    QTest::addColumn<KeySym>("kept");
    QTest::addColumn<bool>("lock");
    QTest::newRow("a letter behind Ctrl") << KeySym(XK_Control_L) << KeySym(XK_a) << false;
    QTest::newRow("Shift behind Ctrl") << KeySym(XK_Control_R) << KeySym(XK_Shift_L) << false;
    QTest::newRow("a letter behind Num Lock") << KeySym(XK_Num_Lock) << KeySym(XK_j) << true;
}

void TestX11Hook::keysRightBehindAPassedKeyStayWithTheCapture()
{
    // A key typed while the capture is still letting a passed key through
    // (before it holds the keyboard again) stays with the capture. The
    // server is held while the keys are typed, so that all of them are in
    // before the capture can answer the first.
    QFETCH(KeySym, passing);
    QFETCH(KeySym, kept);
    QFETCH(bool, lock);
    const auto focusBack = qScopeGuard([this] { giveTheFocusBack(); });
    TavrinTest::KeyReadingClient other;
    QVERIFY(other.open());
    QTRY_VERIFY(other.hasTheFocus());

    WindowsHookInterface hook;
    QSignalSpy keySpy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    QCOMPARE(hook.setMode(WindowsHookInterface::ModeRemapCapture), 1);
    const unsigned locksBefore = lockedModifiers();

    XGrabServer(m_x);
    press(passing, true);
    press(kept, true);
    press(kept, false);
    press(passing, false);
    XUngrabServer(m_x);
    XSync(m_x, False);
    QString name = QString::fromLatin1(XKeysymToString(passing));
    QStringList expected{"press " + name, "release " + name};
    int reports = 4;
    if (lock) {
        // Toggled back.
        tap(passing);
        expected = expected + expected;
        reports += 2;
    }
    QTRY_COMPARE(keySpy.count(), reports);

    hook.unHook();
    tap(XK_z);
    QTRY_VERIFY2(other.events().endsWith(QStringLiteral("release z")),
                 qPrintable(other.events().join(QLatin1String(", "))));
    expected << QStringLiteral("press z") << QStringLiteral("release z");
    QVERIFY2(other.events() == expected, qPrintable(other.events().join(QLatin1String(", "))));
    QCOMPARE(lockedModifiers(), locksBefore);
    QVERIFY2(typedText().isEmpty(), qPrintable(typedText()));
}

void TestX11Hook::captureEndingOnAPassedKeyLetsItThrough()
{
    // The remap page ends its capture on the key it gets; when that key is
    // Ctrl, the focused window of another program still gets its press (and
    // so no release without one), however far the capture had come with
    // letting it through when the hook reported it.
    const auto focusBack = qScopeGuard([this] { giveTheFocusBack(); });
    TavrinTest::KeyReadingClient other;
    QVERIFY(other.open());
    QTRY_VERIFY(other.hasTheFocus());

    WindowsHookInterface hook;
    int received = 0;
    connect(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, this, [&] {
        ++received;
        hook.unHook();
    });
    QCOMPARE(hook.setMode(WindowsHookInterface::ModeRemapCapture), 1);

    press(XK_Control_L, true);
    QTRY_COMPARE(received, 1);
    press(XK_Control_L, false);
    tap(XK_z);
    QTRY_VERIFY2(other.events().endsWith(QStringLiteral("release z")),
                 qPrintable(other.events().join(QLatin1String(", "))));
    const QStringList expected{"press Control_L", "release Control_L", "press z", "release z"};
    QVERIFY2(other.events() == expected, qPrintable(other.events().join(QLatin1String(", "))));
    QCOMPARE(received, 1);
    QVERIFY2(typedText().isEmpty(), qPrintable(typedText()));
}

void TestX11Hook::repeatsOfAPassedKeyReachAnotherProgram()
{
    // Scroll Lock held down while a capture holds the keyboard: the other
    // program sees it repeat as it would without the capture. (Of the keys
    // that pass it is the only one the X server repeats: it repeats no key
    // that sets or locks a modifier.)
    const auto focusBack = qScopeGuard([this] { giveTheFocusBack(); });
    TavrinTest::KeyReadingClient other;
    QVERIFY(other.open());
    QTRY_VERIFY(other.hasTheFocus());
    WindowsHookInterface hook;
    QCOMPARE(hook.setMode(WindowsHookInterface::ModeRemapCapture), 1);

    press(XK_Scroll_Lock, true);
    QTRY_VERIFY_WITH_TIMEOUT(other.events().count(QStringLiteral("press Scroll_Lock")) >= 3,
                             TavrinTest::scaledMs(20000));
    press(XK_Scroll_Lock, false);
    hook.unHook();
    tap(XK_z);
    QTRY_VERIFY2(other.events().endsWith(QStringLiteral("release z")),
                 qPrintable(other.events().join(QLatin1String(", "))));
    QStringList seen = other.events();
    seen.removeLast();
    seen.removeLast();
    QVERIFY2(seen.first() == QLatin1String("press Scroll_Lock") && seen.last() == QLatin1String("release Scroll_Lock"),
             qPrintable(seen.join(QLatin1String(", "))));
    for (const QString &event : seen)
        QVERIFY2(event.endsWith(QLatin1String(" Scroll_Lock")), qPrintable(seen.join(QLatin1String(", "))));
    QVERIFY2(typedText().isEmpty(), qPrintable(typedText()));
}

TAVRIN_TEST_MAIN(TestX11Hook)
#include "tst_x11Hook.moc"
