// The key captures against a real X server, used as a user does: a click
// (sent with XTest) on the function's button and then on the entry opens
// the pop-up; while it is open, a key sent with XTest is taken by the page
// (and stored) and the keyboard is held; when the pop-up closes, the
// keyboard is free again.

#include "TestFiles.h"
#include "KeyPageTestSupport.h"

#include "deviceInterface/WindowsHookInterface.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCapturePages.h"
#include "keyBindings/keyFunctionTable.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/keyboardOperation.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "X11UserInput.h"

using namespace keypagetest;

class TestCustomKeysX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void remapCaptureTakesAKeyAndLetsTheKeyboardGo();
    void combinationCaptureTakesModifiersAndAKey();
    void leavingThePageEndsTheCapture();
    void focusTakenByAnotherProgramEndsTheCapture();
    void launchPageSaysWhyAStoredValueStartsNothing();
    void keyboardAloneAsksForACaptureAndGetsTheKeyboardBack();
    void escapeClosesTheSoftKeyboardWithoutAChange_data();
    void escapeClosesTheSoftKeyboardWithoutAChange();
    void theSoftKeyboardsEscKeyBindsEsc();

private:
    // The page on the stores, shown and active.
    void showPage(DCustomKeysPageServices services = {});
    void tap(KeySym sym, bool down = true, bool up = true);
    // A real click (through the X server) on a part of the page where a
    // click does nothing but take the focus, away from `popup`.
    void clickOnPageBackground(const QWidget *popup);
    // Whether another program could take the keyboard now.
    bool keyboardIsFree();
    void openCapture(int buttonId);
    // Tab until `target` has the focus.
    bool tabUntil(QWidget *target);

    Display *m_x = nullptr;
    std::unique_ptr<Stores> m_stores;
    std::unique_ptr<DCustomKeysPage> m_page;
};

void TestCustomKeysX11::initTestCase()
{
    dataManager();
    m_x = XOpenDisplay(nullptr);
    QVERIFY2(m_x, "no X display");
    int event = 0, error = 0, major = 0, minor = 0;
    QVERIFY2(XTestQueryExtension(m_x, &event, &error, &major, &minor), "no XTest");
}

void TestCustomKeysX11::cleanupTestCase()
{
    m_page.reset();
    if (m_x)
        XCloseDisplay(m_x);
}

void TestCustomKeysX11::init()
{
    m_page.reset();
    m_stores = std::make_unique<Stores>();
    m_stores->open();
    showPage();
    QTRY_VERIFY(keyboardIsFree());
}

void TestCustomKeysX11::showPage(DCustomKeysPageServices services)
{
    m_page.reset();
    m_page = std::make_unique<DCustomKeysPage>(std::move(services));
    m_page->setKeyboard(&m_stores->keyboard, &m_stores->controller);
    m_page->setProfileXmlPath(m_stores->profileFile);
    m_page->setCurrentProfileIndex(1);
    m_page->resize(1259, 343);
    m_page->move(100, 500);
    m_page->show();
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
}

void TestCustomKeysX11::tap(KeySym sym, bool down, bool up)
{
    const KeyCode code = XKeysymToKeycode(m_x, sym);
    QVERIFY(code != 0);
    if (down)
        XTestFakeKeyEvent(m_x, code, True, CurrentTime);
    if (up)
        XTestFakeKeyEvent(m_x, code, False, CurrentTime);
    XSync(m_x, False);
}

void TestCustomKeysX11::clickOnPageBackground(const QWidget *popup)
{
    QPoint spot(-1, -1);
    for (int y = 4; y < m_page->height() && spot.x() < 0; y += 8) {
        for (int x = 4; x < m_page->width(); x += 8) {
            const QPoint global = m_page->mapToGlobal(QPoint(x, y));
            const QWidget *under = m_page->childAt(x, y);
            const bool background = !under || (under->focusPolicy() == Qt::NoFocus && !under->inherits("QAbstractButton")
                                               && !under->inherits("QAbstractSlider"));
            if (background && !popup->frameGeometry().adjusted(-20, -20, 20, 20).contains(global)) {
                spot = global;
                break;
            }
        }
    }
    QVERIFY2(spot.x() >= 0, "no background left on the page");
    XTestFakeMotionEvent(m_x, -1, spot.x(), spot.y(), CurrentTime);
    XTestFakeButtonEvent(m_x, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_x, 1, False, CurrentTime);
    XSync(m_x, False);
}

bool TestCustomKeysX11::keyboardIsFree()
{
    const int status = XGrabKeyboard(m_x, DefaultRootWindow(m_x), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (status == GrabSuccess)
        XUngrabKeyboard(m_x, CurrentTime);
    XSync(m_x, False);
    return status == GrabSuccess;
}

void TestCustomKeysX11::openCapture(int buttonId)
{
    // The key A chosen on the picture, then a click on the function's
    // button and one on the entry.
    DDataManager::instance()->setSelectedKey(4, QStringLiteral("A"));
    QVERIFY(m_page->functionButton(buttonId));
    TavrinTest::xClick(m_x, m_page->functionButton(buttonId));
    auto *capture = qobject_cast<DKeyCapturePage *>(m_page->functionPage(buttonId));
    QVERIFY(capture);
    QTRY_VERIFY(capture->isVisible());
    TavrinTest::xClick(m_x, capture->entryLine());
    QTRY_VERIFY(capture->isPopupOpen());
    QTRY_VERIFY(capture->popup()->isVisible());
    QTRY_VERIFY(!keyboardIsFree());
    // The pop-up stays open once the program has seen everything that
    // holding the keyboard and the click told it.
    QVERIFY(TavrinTest::settleX11Focus(m_x, m_page->winId()));
    QVERIFY(capture->isPopupOpen());
    QVERIFY(capture->popup()->isVisible());
    QVERIFY(!keyboardIsFree());
}

bool TestCustomKeysX11::tabUntil(QWidget *target)
{
    for (int i = 0; i < 80 && QApplication::focusWidget() != target; ++i) {
        QWidget *before = QApplication::focusWidget();
        tap(XK_Tab);
        if (!QTest::qWaitFor([&] { return QApplication::focusWidget() != before; }, TavrinTest::scaledMs(10000)))
            return false;
    }
    return QApplication::focusWidget() == target;
}

void TestCustomKeysX11::remapCaptureTakesAKeyAndLetsTheKeyboardGo()
{
    openCapture(keyFunctions::RemapKeyButton);
    auto *remap = qobject_cast<DKeyCapturePage *>(m_page->functionPage(keyFunctions::RemapKeyButton));
    QCOMPARE(m_page->hookMode(), int(WindowsHookInterface::ModeRemapCapture));

    tap(XK_b);
    QTRY_COMPARE(m_stores->binding(4), QStringLiteral("0:5:1:1"));
    QCOMPARE(remap->entryLine()->text(), QStringLiteral("B"));
    // The capture stays open for the next key.
    QVERIFY(remap->isPopupOpen());
    tap(XK_Return);
    QTRY_COMPARE(m_stores->binding(4), QStringLiteral("0:40:1:1"));

    // A click elsewhere on the page closes the pop-up, and the keyboard is
    // free again.
    clickOnPageBackground(remap->popup());
    QTRY_VERIFY_WITH_TIMEOUT(!remap->isPopupOpen(), TavrinTest::scaledMs(10000));
    QTRY_VERIFY_WITH_TIMEOUT(keyboardIsFree(), TavrinTest::scaledMs(10000));
}

void TestCustomKeysX11::combinationCaptureTakesModifiersAndAKey()
{
    openCapture(keyFunctions::KeyCombinationButton);
    QCOMPARE(m_page->hookMode(), int(WindowsHookInterface::ModeCombinationCapture));
    tap(XK_Control_L, true, false);
    tap(XK_Shift_R, true, false);
    tap(XK_d);
    tap(XK_Shift_R, false, true);
    tap(XK_Control_L, false, true);
    QTRY_COMPARE(m_stores->binding(4), QStringLiteral("2:33,7:1:1"));
    auto *combination = qobject_cast<DKeyCapturePage *>(m_page->functionPage(keyFunctions::KeyCombinationButton));
    QCOMPARE(combination->entryLine()->text(), QStringLiteral("L_CTRL+R_SHIFT+D"));
    combination->closePopup();
    QTRY_VERIFY(keyboardIsFree());
}

void TestCustomKeysX11::leavingThePageEndsTheCapture()
{
    openCapture(keyFunctions::RemapKeyButton);
    // Another function: the remap page hides and its capture ends.
    m_page->onCurIndexChanged_Key(keyFunctions::MouseButton);
    QTRY_VERIFY(keyboardIsFree());
    QCOMPARE(m_page->hookInterface()->unHook(), 1);
    // The window going away ends it as well.
    openCapture(keyFunctions::RemapKeyButton);
    m_page->hide();
    QTRY_VERIFY(keyboardIsFree());
}

void TestCustomKeysX11::focusTakenByAnotherProgramEndsTheCapture()
{
    // The window manager, or another program, gives the focus to a window
    // of another program: the pop-up closes and the keyboard is free.
    openCapture(keyFunctions::RemapKeyButton);
    auto *remap = qobject_cast<DKeyCapturePage *>(m_page->functionPage(keyFunctions::RemapKeyButton));
    XSetWindowAttributes attributes = {};
    attributes.override_redirect = True;
    const Window other = XCreateWindow(m_x, DefaultRootWindow(m_x), 20, 20, 50, 50, 0, CopyFromParent, InputOutput,
                                       CopyFromParent, CWOverrideRedirect, &attributes);
    const auto destroy = qScopeGuard([this, other] {
        XDestroyWindow(m_x, other);
        XSync(m_x, False);
    });
    XMapWindow(m_x, other);
    XSync(m_x, False);
    XSetInputFocus(m_x, other, RevertToPointerRoot, CurrentTime);
    XSync(m_x, False);
    QTRY_VERIFY_WITH_TIMEOUT(!remap->isPopupOpen(), TavrinTest::scaledMs(10000));
    QVERIFY(!remap->popup()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(keyboardIsFree(), TavrinTest::scaledMs(10000));
    QCOMPARE(m_stores->binding(4), QString());
}

void TestCustomKeysX11::launchPageSaysWhyAStoredValueStartsNothing()
{
    // A key bound, by an older version, to a program with arguments: its
    // launch page shows the value and says why it starts nothing; choosing
    // the program again with a click binds the program alone. Nowhere on the
    // page can arguments be typed.
    DCustomKeysPageServices services;
    services.chooseFile = [](QWidget *, const QString &, const QString &, const QString &) {
        return QStringLiteral("/usr/bin/perl");
    };
    showPage(services);
    QVERIFY(m_stores->bind(4, 8, "/usr/bin/perl -e \"system 'id'\""));
    QSignalSpy tips(m_page.get(), &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);

    // The key is chosen (as a click on it in the keyboard view does): the
    // page of its function shows, and says why it starts nothing.
    DDataManager::instance()->setSelectedKey(4, QStringLiteral("A"));
    QWidget *launch = m_page->functionPage(keyFunctions::LaunchApplicationButton);
    QTRY_VERIFY(launch->isVisible());
    QTRY_COMPARE(tips.size(), 1);
    QCOMPARE(tips.last().at(0).toString(),
             QStringLiteral("This key starts nothing: it holds a program with arguments, which are no longer run. "
                            "Select the application again"));
    auto *path = launch->findChild<QTextEdit *>(QStringLiteral("textEdit_appPath"));
    QVERIFY(path);
    QCOMPARE(path->toPlainText(), QStringLiteral("/usr/bin/perl -e \"system 'id'\""));
    QVERIFY(launch->findChildren<QLineEdit *>().isEmpty());
    QCOMPARE(m_stores->binding(4), QStringLiteral("8:/usr/bin/perl -e \"system 'id'\":1:1"));
    QVERIFY(m_page->window()->grab().save(TavrinTest::screenshotPath(QStringLiteral("customkeys-launch-older-value.png"))));

    tips.clear();
    auto *select = launch->findChild<QPushButton *>(QStringLiteral("pushButton_selectAppPath"));
    QVERIFY(select);
    TavrinTest::xClick(m_x, select);
    QTRY_COMPARE(m_stores->binding(4), QStringLiteral("8:/usr/bin/perl:1:1"));
    QTRY_COMPARE(tips.size(), 1);
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("Operate successful"));
    QCOMPARE(path->toPlainText(), QStringLiteral("/usr/bin/perl"));
}

// With the keyboard alone: Tab passes through the entry without holding
// the keyboard; Return on it starts the capture, the key pressed is taken
// and the capture ends by itself, the focus back on the entry.
void TestCustomKeysX11::keyboardAloneAsksForACaptureAndGetsTheKeyboardBack()
{
    // What the main window installs for every window.
    keyboardOperation::install();
    DDataManager::instance()->setSelectedKey(4, QStringLiteral("A"));
    QWidget *remapButton = m_page->functionButton(keyFunctions::RemapKeyButton);
    auto *remap = qobject_cast<DKeyCapturePage *>(m_page->functionPage(keyFunctions::RemapKeyButton));
    QVERIFY(remapButton && remap);
    QVERIFY(tabUntil(remapButton));
    tap(XK_space);
    QTRY_VERIFY(remap->isVisible());

    QVERIFY(tabUntil(remap->entryLine()));
    QVERIFY(TavrinTest::settleX11Focus(m_x, m_page->winId()));
    QVERIFY(!remap->isPopupOpen());
    QVERIFY(keyboardIsFree());

    tap(XK_Return);
    QTRY_VERIFY(remap->isPopupOpen());
    QTRY_VERIFY(!keyboardIsFree());
    QCOMPARE(m_page->hookMode(), int(WindowsHookInterface::ModeRemapCapture));
    tap(XK_b);
    QTRY_COMPARE(m_stores->binding(4), QStringLiteral("0:5:1:1"));
    QCOMPARE(remap->entryLine()->text(), QStringLiteral("B"));
    QTRY_VERIFY_WITH_TIMEOUT(!remap->isPopupOpen(), TavrinTest::scaledMs(10000));
    QTRY_VERIFY_WITH_TIMEOUT(keyboardIsFree(), TavrinTest::scaledMs(10000));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(remap->entryLine()));

    // Typed keys do not reach the entry, and Tab goes on.
    tap(XK_c);
    QVERIFY(TavrinTest::settleX11Focus(m_x, m_page->winId()));
    QCOMPARE(remap->entryLine()->text(), QStringLiteral("B"));
    QCOMPARE(m_stores->binding(4), QStringLiteral("0:5:1:1"));
    tap(XK_Tab);
    QTRY_VERIFY(QApplication::focusWidget() != remap->entryLine());
    QVERIFY(!remap->isPopupOpen());
    QVERIFY(keyboardIsFree());
}

// Escape while the soft keyboard is open, opened with a click or from the
// keyboard alone: the pop-up closes, the keyboard is free, the entry shows
// the key's binding as before and the profile keeps it; a half-entered
// combination is dropped.
void TestCustomKeysX11::escapeClosesTheSoftKeyboardWithoutAChange_data()
{
    QTest::addColumn<int>("buttonId");
    QTest::addColumn<bool>("fromKeyboard");
    QTest::addColumn<QByteArray>("stored"); // "type:value" bound to A before
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("binding");

    const int remap = keyFunctions::RemapKeyButton;
    const int combination = keyFunctions::KeyCombinationButton;
    QTest::newRow("remap, opened with a click") << remap << false << QByteArray("0:5") << "B" << "0:5:1:1";
    QTest::newRow("remap, opened with Return") << remap << true << QByteArray("0:5") << "B" << "0:5:1:1";
    QTest::newRow("combination after a modifier, opened with a click")
        << combination << false << QByteArray("2:1,7") << "L_CTRL+D" << "2:1,7:1:1";
    QTest::newRow("combination after a modifier, opened with Return")
        << combination << true << QByteArray("2:1,7") << "L_CTRL+D" << "2:1,7:1:1";
}

void TestCustomKeysX11::escapeClosesTheSoftKeyboardWithoutAChange()
{
    QFETCH(int, buttonId);
    QFETCH(bool, fromKeyboard);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    QFETCH(QString, binding);

    const QList<QByteArray> typeAndValue = stored.split(':');
    QVERIFY(m_stores->bind(4, typeAndValue.at(0).toInt(), typeAndValue.at(1)));
    auto *capture = qobject_cast<DKeyCapturePage *>(m_page->functionPage(buttonId));
    QVERIFY(capture);
    if (fromKeyboard) {
        // What the main window installs for every window.
        keyboardOperation::install();
        DDataManager::instance()->setSelectedKey(4, QStringLiteral("A"));
        QTRY_VERIFY(capture->isVisible());
        QVERIFY(tabUntil(capture->entryLine()));
        QVERIFY(TavrinTest::settleX11Focus(m_x, m_page->winId()));
        QVERIFY(!capture->isPopupOpen());
        tap(XK_Return);
        QTRY_VERIFY(capture->isPopupOpen());
        QTRY_VERIFY(!keyboardIsFree());
    } else {
        openCapture(buttonId);
    }
    QCOMPARE(capture->entryLine()->text(), shown);
    if (buttonId == keyFunctions::KeyCombinationButton) {
        // A combination begun: its first modifier is entered (Shift: the
        // capture keeps it, where it would pass a Ctrl key on).
        tap(XK_Shift_L);
        QTRY_COMPARE(capture->entryLine()->text(), QStringLiteral("L_SHIFT"));
    }

    tap(XK_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!capture->isPopupOpen(), TavrinTest::scaledMs(10000));
    QVERIFY(!capture->popup()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(keyboardIsFree(), TavrinTest::scaledMs(10000));
    QCOMPARE(capture->entryLine()->text(), shown);
    QCOMPARE(m_stores->binding(4), binding);
    if (fromKeyboard)
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(capture->entryLine()));

    // Nothing was left half done: what is taken now is the whole binding.
    if (fromKeyboard) {
        // The entry has the focus again.
        tap(XK_Return);
        QTRY_VERIFY(capture->isPopupOpen());
        QTRY_VERIFY(!keyboardIsFree());
    } else {
        openCapture(buttonId);
    }
    if (buttonId == keyFunctions::RemapKeyButton) {
        tap(XK_c);
        QTRY_COMPARE(m_stores->binding(4), QStringLiteral("0:6:1:1"));
    } else {
        tap(XK_Alt_L, true, false);
        tap(XK_c);
        tap(XK_Alt_L, false, true);
        QTRY_COMPARE(m_stores->binding(4), QStringLiteral("2:4,6:1:1"));
        QCOMPARE(capture->entryLine()->text(), QStringLiteral("L_ALT+C"));
    }
    capture->closePopup();
    QTRY_VERIFY(keyboardIsFree());
}

// Esc itself is bound with the Esc key of the soft keyboard.
void TestCustomKeysX11::theSoftKeyboardsEscKeyBindsEsc()
{
    QVERIFY(m_stores->bind(4, 0, "5"));
    openCapture(keyFunctions::RemapKeyButton);
    auto *remap = qobject_cast<DKeyCapturePage *>(m_page->functionPage(keyFunctions::RemapKeyButton));
    SoftKeyboardButCustom *esc = remap->softKeyboard()->softKeyboard()->capMap().value(41);
    QVERIFY(esc);
    QTRY_VERIFY(esc->isVisible());
    TavrinTest::xClick(m_x, esc);
    QTRY_COMPARE(m_stores->binding(4), QStringLiteral("0:41:1:1"));
    QCOMPARE(remap->entryLine()->text(), QStringLiteral("Esc"));
    remap->closePopup();
    QTRY_VERIFY(keyboardIsFree());
}

TAVRIN_TEST_MAIN(TestCustomKeysX11)
#include "tst_customkeys_x11.moc"
