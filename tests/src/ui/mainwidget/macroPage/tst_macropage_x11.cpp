// The macro editor in the running program against a real X server: opened
// with the device page's Macro button over an open simulated keyboard, a
// recording started and stopped by clicks and keys sent with XTest (their
// delays come from the server's time stamps, Escape and Space during the
// recording neither close the editor nor press a button), the key fields
// taking a key pressed through the server, a screenshot of the editor with the recorded
// macro (saved into the build tree, macro-page/ beside bin/), and the
// macro bound to a key, downloaded and read back from the keyboard's slot,
// and a macro with a long non-Latin name exported from its row's menu and
// imported back by clicks. Then a second macro added and recorded right
// after the first goes into the new one, and the key page's macro panel
// shows as assigned only what the key plays: what the keyboard gets with
// the next download, read back from its key table and macro slot. Last,
// mouse buttons clicked through the server during a recording are stored
// in order, the clicks on the record button not.
//
// Then the editor with the keyboard alone, the pointer away from it: opened
// from the device page, a macro created and recorded (Tab to the record
// button, Space, the keys, Escape), the question of Clear answered No with
// Escape and with Return and Yes with Tab and Space, Delete on an event of
// the list, and the property panel after another macro is chosen.

#include "../devicePage/page/DevicePageFixture.h"
#include "../devicePage/page/OnboardKeyTable.h"

#include "StoreRecords.h"
#include "protocol/onboardReports.h"
#include "keyBindings/keyFunctionTable.h"
#include "macro/macroRules.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/DCustomEventTipExplain.h"
#include "ui/widgets/keyboardOperation.h"

#include "drovikSdkSimOnboard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "X11UserInput.h"

using namespace pagetest;

namespace {

bool save(const QImage &shot, const QString &name)
{
    QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../macro-page"));
    return out.mkpath(QStringLiteral(".")) && shot.save(out.filePath(name + QStringLiteral(".png")));
}

macroEventList storedEvents(const QString &index)
{
    const QByteArray store = QFile::encodeName(dataManager()->getMacroXmlPath());
    macroEventList events;
    if (!CDrovikXML_SelectAllKeyOrMouseEvent(store.constData(), index.toLatin1().constData(), &events))
        qWarning("the macro cannot be read");
    return events;
}

} // namespace

class TestMacroPageX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordingTakesTheServersTimes();
    void screenshotWithTheRecordedMacro();
    void keyFieldsTakeThePressedKey();
    void recordedMacroReachesTheKeyboard();
    void deletedMacroFreesItsKeys();
    void longNonLatinNameExportsAndImportsBack();
    void recordingAfterAddGoesIntoTheNewMacro();
    void macroPanelShowsWhatTheKeyboardGets();
    void recordingLetsCtrlReachAnotherProgram();
    void recordingTakesTheMouseButtons();
    void recordWithTheKeyboardAlone();
    void clearAsksFirstFromTheKeyboard();
    void deleteKeyRemovesTheChosenEventOnly();
    void propertyPanelAfterAnotherMacroIsChosen();

private:
    // Sends the keys with XTest, each delayMs after the one before it by
    // the X server's clock.
    void send(const QList<QPair<KeySym, bool>> &keys, unsigned long delayMs);
    bool keyboardIsFree();
    // A click through the X server at a point of the screen.
    void clickAt(const QPoint &global);
    // Opens the macro editor with the device page's Macro button.
    void openEditor();
    // The keys, each pressed and let go, typed into the recording that
    // starts, until the list shows them after the rows it had.
    void typeIntoRecording(const QList<KeySym> &keys, int rowsBefore);
    // Records the keys (each pressed and let go) into the selected macro
    // with clicks on the record button.
    void record(const QList<KeySym> &keys);
    // The download button of the key page, clicked; true when the keyboard
    // took the download.
    bool download();
    // The X server's time stamps of the key events seen since the last call.
    QList<quint32> serverKeyTimes();
    // One key pressed and let go through the X server.
    void press(KeySym sym, bool shift = false) { QVERIFY(TavrinTest::xKey(m_x, sym, shift)); }
    // Tab (Shift+Tab when `back`) until the focused control is `wanted`,
    // at most `limit` times.
    bool tabTo(const QWidget *wanted, int limit = 60, bool back = false);
    // The pointer off the editor, where it hovers nothing of it.
    void pointerAway();
    // Records the keys into the selected macro with the keyboard alone:
    // Tab to the record button, Space, the keys, Escape.
    void recordByKeys(const QList<KeySym> &keys);

    Display *m_x = nullptr;
    int m_xiOpcode = 0;
    QString m_keyboardPath;
    std::unique_ptr<MainWidgetTest::Window> m_window;
    DDevicePage *m_devicePage = nullptr;
    QPointer<DMacroPage> m_macroPage;
};

void TestMacroPageX11::initTestCase()
{
    dataManager();
    m_x = XOpenDisplay(nullptr);
    QVERIFY2(m_x, "no X display");
    int event = 0, error = 0, major = 0, minor = 0;
    QVERIFY2(XTestQueryExtension(m_x, &event, &error, &major, &minor), "no XTest");
    // This connection watches the keys too, to know the times the server
    // gave them.
    QVERIFY(XQueryExtension(m_x, "XInputExtension", &m_xiOpcode, &event, &error));
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawKeyRelease);
    XIEventMask mask{XIAllDevices, int(sizeof bits), bits};
    XISelectEvents(m_x, DefaultRootWindow(m_x), &mask, 1);
    XSync(m_x, False);

    m_window = mainWindowWithKeyboard(&m_keyboardPath);
    QVERIFY(m_window);
    m_devicePage = m_window->widget->findChild<DDevicePage *>();
    QVERIFY(!dataManager()->getVirtualKeyIndexMap().isEmpty());
    QTRY_VERIFY(keyboardIsFree());
}

void TestMacroPageX11::cleanupTestCase()
{
    if (m_macroPage)
        delete m_macroPage;
    m_window.reset();
    sim::removeAllKeyboards();
    if (m_x)
        XCloseDisplay(m_x);
}

void TestMacroPageX11::send(const QList<QPair<KeySym, bool>> &keys, unsigned long delayMs)
{
    for (const auto &key : keys) {
        const KeyCode code = XKeysymToKeycode(m_x, key.first);
        QVERIFY(code != 0);
        XTestFakeKeyEvent(m_x, code, key.second ? True : False, delayMs);
    }
    XSync(m_x, False);
}

void TestMacroPageX11::clickAt(const QPoint &global)
{
    XTestFakeMotionEvent(m_x, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(m_x, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_x, 1, False, CurrentTime);
    XSync(m_x, False);
}

void TestMacroPageX11::openEditor()
{
    TavrinTest::xClick(m_x, m_devicePage->findChild<QAbstractButton *>(QStringLiteral("toolButton_MacroDialog")));
    QTRY_VERIFY((m_macroPage = m_window->widget->findChild<DMacroPage *>()));
    QTRY_VERIFY(m_macroPage->listLoaded());
    m_macroPage->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_macroPage));
}

void TestMacroPageX11::typeIntoRecording(const QList<KeySym> &keys, int rowsBefore)
{
    QTRY_VERIFY(m_macroPage->isRecording());
    QTRY_VERIFY(!keyboardIsFree());
    QList<QPair<KeySym, bool>> events;
    for (KeySym key : keys)
        events << qMakePair(key, true) << qMakePair(key, false);
    send(events, 30);
    QTRY_COMPARE_WITH_TIMEOUT(m_macroPage->eventRows().size(), rowsBefore + events.size(), TavrinTest::scaledMs(20000));
}

void TestMacroPageX11::record(const QList<KeySym> &keys)
{
    const int before = m_macroPage->eventRows().size();
    auto *button = m_macroPage->findChild<QWidget *>(QStringLiteral("frame_Record"));
    TavrinTest::xClick(m_x, button);
    typeIntoRecording(keys, before);
    TavrinTest::xClick(m_x, button);
    QTRY_VERIFY(!m_macroPage->isRecording());
    QTRY_VERIFY(keyboardIsFree());
}

bool TestMacroPageX11::tabTo(const QWidget *wanted, int limit, bool back)
{
    for (int i = 0; i < limit && QApplication::focusWidget() != wanted; ++i) {
        QWidget *before = QApplication::focusWidget();
        if (!TavrinTest::xKey(m_x, XK_Tab, back))
            return false;
        if (!QTest::qWaitFor([&] { return QApplication::focusWidget() && QApplication::focusWidget() != before; },
                             TavrinTest::scaledMs(10000)))
            return false;
    }
    return QApplication::focusWidget() == wanted;
}

void TestMacroPageX11::pointerAway()
{
    const QRect editor = m_macroPage->frameGeometry();
    const QPoint at = editor.left() > 10 ? QPoint(editor.left() - 5, editor.top() + 5)
                                         : QPoint(editor.right() + 5, editor.bottom() + 5);
    const qreal scale = m_macroPage->devicePixelRatioF();
    XTestFakeMotionEvent(m_x, -1, qRound(at.x() * scale), qRound(at.y() * scale), CurrentTime);
    XSync(m_x, False);
    QTRY_VERIFY(!m_macroPage->underMouse());
}

void TestMacroPageX11::recordByKeys(const QList<KeySym> &keys)
{
    const int before = m_macroPage->eventRows().size();
    auto *record = m_macroPage->findChild<QWidget *>(QStringLiteral("frame_Record"));
    QVERIFY(tabTo(record));
    press(XK_space);
    typeIntoRecording(keys, before);
    press(XK_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!m_macroPage->isRecording(), TavrinTest::scaledMs(20000));
    QTRY_VERIFY(keyboardIsFree());
    // Escape ended the recording, unrecorded, and the editor stays with the
    // focus on the record button.
    QCOMPARE(m_macroPage->eventRows().size(), before + 2 * keys.size());
    QVERIFY(m_macroPage->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), record);
}

bool TestMacroPageX11::download()
{
    auto *keys = m_devicePage->findChild<DCustomKeysPage *>();
    QSignalSpy answered(m_devicePage, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
    TavrinTest::xClick(m_x, keys->findChild<QPushButton *>(QStringLiteral("pushButton_Download")));
    return QTest::qWaitFor([&] { return answered.size() == 1; }, TavrinTest::scaledMs(30000))
        && answered.at(0).at(0).toInt() == 1 && waitIdle(*m_devicePage);
}

bool TestMacroPageX11::keyboardIsFree()
{
    const int status = XGrabKeyboard(m_x, DefaultRootWindow(m_x), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (status == GrabSuccess)
        XUngrabKeyboard(m_x, CurrentTime);
    XSync(m_x, False);
    return status == GrabSuccess;
}

QList<quint32> TestMacroPageX11::serverKeyTimes()
{
    QList<quint32> times;
    XSync(m_x, False);
    while (XPending(m_x) > 0) {
        XEvent event;
        XNextEvent(m_x, &event);
        XGenericEventCookie *cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != m_xiOpcode || !XGetEventData(m_x, cookie))
            continue;
        const auto *raw = static_cast<const XIRawEvent *>(cookie->data);
        // Each key event comes from the device and once more through its
        // master; one of them counts.
        if (raw->deviceid == raw->sourceid)
            times << quint32(raw->time);
        XFreeEventData(m_x, cookie);
    }
    return times;
}

void TestMacroPageX11::recordingTakesTheServersTimes()
{
    DMainWidget *w = m_window->widget.get();
    auto *macroButton = m_devicePage->findChild<QAbstractButton *>(QStringLiteral("toolButton_MacroDialog"));
    QVERIFY(macroButton);
    macroButton->click();
    m_macroPage = w->findChild<DMacroPage *>();
    QVERIFY(m_macroPage);
    QTRY_VERIFY(m_macroPage->isVisible());
    QTRY_VERIFY(m_macroPage->listLoaded());
    m_macroPage->findChild<QPushButton *>(QStringLiteral("pushButton_Add"))->click();
    QCOMPARE(m_macroPage->currentMacroIndex(), QStringLiteral("1"));
    m_macroPage->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_macroPage));

    auto *record = m_macroPage->findChild<QWidget *>(QStringLiteral("frame_Record"));
    TavrinTest::xClick(m_x, record);
    QTRY_VERIFY(m_macroPage->isRecording());
    // The keyboard is held while the recording runs, and the editor stays
    // the active window.
    QTRY_VERIFY(!keyboardIsFree());
    QVERIFY(TavrinTest::settleX11Focus(m_x, m_macroPage->winId()));
    QVERIFY(m_macroPage->isActiveWindow());
    QVERIFY(m_macroPage->isRecording());

    serverKeyTimes();
    const QList<QPair<KeySym, bool>> keys{{XK_b, true}, {XK_b, false}, {XK_Return, true},
                                          {XK_Return, false}, {XK_space, true}, {XK_space, false}};
    send(keys, 120);
    QTRY_COMPARE_WITH_TIMEOUT(m_macroPage->eventRows().size(), 6, TavrinTest::scaledMs(20000));
    // Return and Space were recorded, not acted upon.
    QVERIFY(m_macroPage->isVisible());
    QVERIFY(m_macroPage->isRecording());

    // The click that stops it is not recorded (6 events stored).
    TavrinTest::xClick(m_x, record);
    QTRY_VERIFY(!m_macroPage->isRecording());
    QTRY_VERIFY(keyboardIsFree());

    const QMap<int, int> codes = dataManager()->getVirtualKeyIndexMap();
    const QList<int> expectedCodes{codes.value(66), codes.value(66), codes.value(999),
                                   codes.value(999), codes.value(32), codes.value(32)};
    const macroEventList events = storedEvents(QStringLiteral("1"));
    QCOMPARE(int(events.size()), 6);
    const QList<quint32> times = serverKeyTimes();
    QCOMPARE(times.size(), 6);
    int i = 0;
    for (const macroEventInfoStu &event : events) {
        QCOMPARE(MACRO_FIELD(event, keyCode).toInt(), expectedCodes.at(i));
        const int delay = macroRules::delayOf(event);
        // The delays are the differences of the server's time stamps,
        // however late the program handled the events; XTest held each key
        // back by 120 ms of the server's clock.
        const int serverDelay = i == 0 ? 0 : int(times.at(i) - times.at(i - 1));
        QCOMPARE(delay, serverDelay);
        if (i > 0)
            QVERIFY2(delay >= 118, qPrintable(QStringLiteral("event %1: %2 ms").arg(i).arg(delay)));
        ++i;
    }
    QCOMPARE(macroRules::markOf(events.front()), 1);
}

void TestMacroPageX11::screenshotWithTheRecordedMacro()
{
    QVERIFY(m_macroPage);
    DMainWidget *w = m_window->widget.get();
    const QList<DCatchKeyAndMouseItem *> rows = m_macroPage->eventRows();
    QVERIFY(rows.size() == 6);
    emit rows.at(1)->sigKeyOrMouseEventClick(rows.at(1)->getDelayTime(), rows.at(1)->getEventType(),
                                             rows.at(1)->getKeyCode(), rows.at(1)->getCodeName(),
                                             rows.at(1)->getOperateExplain());
    QCoreApplication::processEvents();
    // The main window dimmed, the editor over it, as the screen shows them.
    QImage shot(w->size(), QImage::Format_ARGB32);
    shot.fill(Qt::black);
    {
        QPainter painter(&shot);
        painter.drawImage(0, 0, w->grab().toImage());
        painter.drawImage(m_macroPage->pos() - w->pos(), m_macroPage->grab().toImage());
    }
    QVERIFY(save(shot, QStringLiteral("macro-page-recorded")));
    QVERIFY(save(m_macroPage->grab().toImage(), QStringLiteral("macro-page")));
}

void TestMacroPageX11::keyFieldsTakeThePressedKey()
{
    // A click on a key field, then a key: the field shows the key's name.
    QVERIFY(m_macroPage);
    for (const char *name : {"lineEdit_EnterKey", "lineEdit_PressKey"}) {
        auto *field = m_macroPage->findChild<QLineEdit *>(QLatin1String(name));
        QVERIFY(field);
        TavrinTest::xClick(m_x, field);
        QTRY_VERIFY(field->hasFocus());
        send({{XK_c, true}, {XK_c, false}}, 0);
        QTRY_COMPARE(field->text(), QStringLiteral("C"));
    }
}

void TestMacroPageX11::recordedMacroReachesTheKeyboard()
{
    QVERIFY(m_macroPage);
    const macroEventList recorded = storedEvents(QStringLiteral("1"));
    m_macroPage->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    QTRY_VERIFY(!m_macroPage);

    // Bound to the key Q as the key page does it, then downloaded.
    auto *keys = m_devicePage->findChild<DCustomKeysPage *>();
    QVERIFY(keys);
    dataManager()->setSelectedKey(20, QStringLiteral("Q"));
    keys->onCurIndexChanged_Key(keyFunctions::MacroButton);
    auto *macros = keys->functionPage(keyFunctions::MacroButton)->findChild<QComboBox *>(QStringLiteral("comboBox_Macro"));
    QVERIFY(macros);
    // Q plays no macro yet: none is shown as assigned until one is chosen.
    QCOMPARE(macros->currentIndex(), -1);
    macros->setCurrentIndex(macros->findText(QStringLiteral("Macro1")));
    emit macros->activated(macros->currentIndex());

    auto board = sim::keyboard(m_keyboardPath.toLatin1());
    QVERIFY(board);
    QSignalSpy answered(m_devicePage, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
    keys->findChild<QPushButton *>(QStringLiteral("pushButton_Download"))->click();
    QVERIFY(QTest::qWaitFor([&] { return answered.size() == 1; }, TavrinTest::scaledMs(30000)));
    QCOMPARE(answered.at(0).at(0).toInt(), 1);

    const sim::OnboardMacro slot = sim::onboardMacro(board->state(), 0);
    QVERIFY(slot.complete);
    QCOMPARE(int(slot.bodyLength), 6 * 4);
    const onboard::MacroBody expected = onboard::macroBody(recorded);
    QCOMPARE(slot.body.toHex(' '), expected.bytes.toHex(' '));
}

void TestMacroPageX11::deletedMacroFreesItsKeys()
{
    const QByteArray profiles = QFile::encodeName(TavrinTest::shownFile(KeyboardStoreFiles::Profile));
    const QByteArray profile = QByteArray::number(TavrinTest::shownKeyboard().profileIndex());
    QCOMPARE(CDrovikXML_GetProFileValueNum(profiles.constData(), profile.constData(), "1", "1"), 1);

    m_devicePage->findChild<QAbstractButton *>(QStringLiteral("toolButton_MacroDialog"))->click();
    m_macroPage = m_window->widget->findChild<DMacroPage *>();
    QVERIFY(m_macroPage);
    QTRY_VERIFY(m_macroPage->listLoaded());
    QCOMPARE(m_macroPage->macroItems().size(), 1);
    emit m_macroPage->macroItems().first()->sigDeleteMacro(QStringLiteral("1"), QStringLiteral("Macro1"));
    // The key Q plays nothing now, and no copy of the macro is left ...
    QCOMPARE(CDrovikXML_GetProFileValueNum(profiles.constData(), profile.constData(), "1", "1"), 0);
    macroEventList copy;
    QVERIFY(!CDrovikXML_ProFileMacroWithKeyInfoSelectAll(profiles.constData(), profile.constData(), "1", "Macro1",
                                                         &copy));
    // ... so the next macro, which takes the freed index, plays on no key.
    m_macroPage->findChild<QPushButton *>(QStringLiteral("pushButton_Add"))->click();
    QCOMPARE(m_macroPage->currentMacroIndex(), QStringLiteral("1"));
    QCOMPARE(CDrovikXML_GetProFileValueNum(profiles.constData(), profile.constData(), "1", "1"), 0);
    m_macroPage->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    QTRY_VERIFY(!m_macroPage);
}

// 90 CJK characters are 270 bytes in UTF-8, more than a file name holds
// with ".xml": the export cuts the name between two characters, and the
// file imports back with the same events.
void TestMacroPageX11::longNonLatinNameExportsAndImportsBack()
{
    const QString name(90, QChar(0x952E));
    const QByteArray store = QFile::encodeName(dataManager()->getMacroXmlPath());
    macroNodeList before;
    QVERIFY(CDrovikXML_SelectMacroAllNodes(store.constData(), &before));
    const QString index = QString::number(macroRules::newMacroIndex(before));
    QCOMPARE(
        CDrovikXML_CreateMacroXmlParentNode(store.constData(), index.toLatin1().constData(), name.toUtf8().constData()),
        0);
    const macroEventList events{storeRecords::macroEvent(1, 0, "key", 30, "A", "down"),
                                storeRecords::macroEvent(1, 40, "key", 30, "A", "up")};
    QCOMPARE(CDrovikXML_AddKeyOrMouseEventItem(store.constData(), events, index.toLatin1().constData()), 0);

    TavrinTest::xClick(m_x, m_devicePage->findChild<QAbstractButton *>(QStringLiteral("toolButton_MacroDialog")));
    QTRY_VERIFY((m_macroPage = m_window->widget->findChild<DMacroPage *>()));
    QTRY_VERIFY(m_macroPage->listLoaded());
    QTemporaryDir target;
    DMacroPageServices services;
    services.chooseFolder = [&target](QWidget *, const QString &, const QString &) { return target.path(); };
    QString chosenFile;
    services.chooseOpenFile = [&chosenFile](QWidget *, const QString &, const QString &, const QString &) {
        return chosenFile;
    };
    services.askYesNo = [](QWidget *, const QString &, const QString &) { return true; };
    m_macroPage->setServices(services);

    // The row's menu, then its "Export".
    DMacroListItem *item = nullptr;
    for (DMacroListItem *row : m_macroPage->macroItems()) {
        if (row->macroIndex() == index)
            item = row;
    }
    QVERIFY(item);
    m_macroPage->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_macroPage));
    auto *operate = item->findChild<QPushButton *>(QStringLiteral("pushButton_MacroOperate"));
    QVERIFY(operate);
    // The rows show, and take their place in the list, once the event loop
    // has run. However long its name, a row keeps its menu button in view,
    // where the user clicks it.
    QTRY_VERIFY(operate->isVisible());
    const auto buttonInView = [&] {
        return QApplication::widgetAt(operate->mapToGlobal(operate->rect().center())) == operate;
    };
    if (!QTest::qWaitFor(buttonInView, TavrinTest::scaledMs(5000)))
        save(m_macroPage->grab().toImage(), QStringLiteral("macro-page-long-name"));
    QVERIFY(buttonInView());
    QVERIFY(save(m_macroPage->grab().toImage(), QStringLiteral("macro-page-long-name")));
    TavrinTest::xClick(m_x, operate);
    QTRY_VERIFY(item->menuPopup() && item->menuPopup()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(item->menuPopup()));
    TavrinTest::xClick(m_x, item->menuPopup()->findChild<QLabel *>(QStringLiteral("label_Export")));
    QTRY_COMPARE(m_macroPage->lastNotice(), QStringLiteral("Export macro successful"));
    const QStringList files = QDir(target.path()).entryList(QDir::Files);
    QCOMPARE(files, QStringList{name.left(83) + QStringLiteral(".xml")});

    chosenFile = target.filePath(files.first());
    const int rowsBefore = m_macroPage->macroItems().size();
    TavrinTest::xClick(m_x, m_macroPage->findChild<QPushButton *>(QStringLiteral("pushButton_Import")));
    QTRY_COMPARE(m_macroPage->lastNotice(), QStringLiteral("Import macro successful"));
    QTRY_COMPARE(m_macroPage->macroItems().size(), rowsBefore + 1);
    macroNodeList after;
    QVERIFY(CDrovikXML_SelectMacroAllNodes(store.constData(), &after));
    QCOMPARE(int(after.size()), int(before.size()) + 2);
    const QString imported = QString::fromStdString(after.back().first);
    QCOMPARE(QString::fromStdString(after.back().second), name.left(83));
    const macroEventList read = storedEvents(imported);
    QCOMPARE(int(read.size()), int(events.size()));
    auto expected = events.begin();
    for (const macroEventInfoStu &event : read)
        QVERIFY(std::memcmp(&event, &*expected++, sizeof event) == 0);
    m_macroPage->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    QTRY_VERIFY(!m_macroPage);
}

// + adds Macro2 while Macro1 is selected: the new macro is the selected
// one, and the recording that follows goes into it.
void TestMacroPageX11::recordingAfterAddGoesIntoTheNewMacro()
{
    const QByteArray store = QFile::encodeName(dataManager()->getMacroXmlPath());
    macroNodeList old;
    QVERIFY(CDrovikXML_SelectMacroAllNodes(store.constData(), &old));
    for (const auto &macro : old)
        QCOMPARE(CDrovikXML_DeleteMacroNode(store.constData(), macro.first.c_str()), 0);

    openEditor();
    auto *add = m_macroPage->findChild<QPushButton *>(QStringLiteral("pushButton_Add"));
    TavrinTest::xClick(m_x, add);
    QTRY_COMPARE(m_macroPage->currentMacroIndex(), QStringLiteral("1"));
    record({XK_a, XK_b});

    TavrinTest::xClick(m_x, add);
    QTRY_COMPARE(m_macroPage->macroItems().size(), 2);
    QCOMPARE(m_macroPage->lastNotice(), QStringLiteral("Add macro successful"));
    QCOMPARE(m_macroPage->currentMacroIndex(), QStringLiteral("2"));
    QCOMPARE(m_macroPage->currentMacroName(), QStringLiteral("Macro2"));
    QCOMPARE(m_macroPage->eventRows().size(), 0);
    // The toast that says so leaves the words under it readable: the
    // empty list's "Record is empty" shows beside it, not under it, and is
    // drawn the same with the toast as without it.
    auto *toast = m_macroPage->findChild<CbNotice *>();
    auto *empty = m_macroPage->findChild<QLabel *>(QStringLiteral("label_14"));
    QVERIFY(toast && empty);
    QTRY_VERIFY(toast->isVisible() && empty->isVisible());
    const QSize wordsSize = empty->sizeHint().boundedTo(empty->size());
    const QRect words(empty->mapTo(m_macroPage, QStyle::alignedRect(empty->layoutDirection(), empty->alignment(),
                                                                    wordsSize, empty->rect())
                                                    .topLeft()),
                      wordsSize);
    QVERIFY2(!toast->geometry().intersects(words),
             qPrintable(QStringLiteral("toast %1,%2 %3x%4 over the words %5,%6 %7x%8")
                            .arg(toast->x()).arg(toast->y()).arg(toast->width()).arg(toast->height())
                            .arg(words.x()).arg(words.y()).arg(words.width()).arg(words.height())));
    const QImage page = m_macroPage->grab().toImage();
    QVERIFY(save(page, QStringLiteral("macro-page-added-toast")));
    const QImage withToast = m_macroPage->grab(words).toImage();
    toast->hide();
    QCOMPARE(m_macroPage->grab(words).toImage(), withToast);
    record({XK_h, XK_i});

    const QMap<int, int> codes = dataManager()->getVirtualKeyIndexMap();
    auto keysOf = [](const macroEventList &events) {
        QList<int> keys;
        for (const macroEventInfoStu &event : events)
            keys << MACRO_FIELD(event, keyCode).toInt();
        return keys;
    };
    QCOMPARE(keysOf(storedEvents(QStringLiteral("1"))),
             (QList<int>{codes.value('A'), codes.value('A'), codes.value('B'), codes.value('B')}));
    QCOMPARE(keysOf(storedEvents(QStringLiteral("2"))),
             (QList<int>{codes.value('H'), codes.value('H'), codes.value('I'), codes.value('I')}));
    QVERIFY(save(m_macroPage->grab().toImage(), QStringLiteral("macro-page-second-macro")));
    TavrinTest::xClick(m_x, m_macroPage->findChild<QPushButton *>(QStringLiteral("pushButton_Close")));
    QTRY_VERIFY(!m_macroPage);
}

// P clicked on the picture, then the Macro function: the panel shows no
// macro as assigned, and the keyboard gets P as it is. Macro2 chosen in
// the list (a click on the list, one on its entry) binds it at once: the
// key's tip says so, and the download sends P as that macro, with its
// events in the macro slot.
void TestMacroPageX11::macroPanelShowsWhatTheKeyboardGets()
{
    constexpr int kP = 19;
    const macroEventList macro2 = storedEvents(QStringLiteral("2"));
    QCOMPARE(int(macro2.size()), 4);
    auto *keys = m_devicePage->findChild<DCustomKeysPage *>();
    QVERIFY(keys);
    TavrinTest::xClick(m_x, m_devicePage->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomKey")));
    keyboardButCustom *keyP = viewKeyMap().value(kP);
    QVERIFY(keyP);
    QTRY_VERIFY(keyP->isVisible());
    TavrinTest::xClick(m_x, keyP);
    QTRY_COMPARE(dataManager()->getSelectedKeyCode(), kP);
    TavrinTest::xClick(m_x, keys->functionButton(keyFunctions::MacroButton));
    QWidget *panel = keys->functionPage(keyFunctions::MacroButton);
    QTRY_VERIFY(panel->isVisible());
    auto *macros = panel->findChild<QComboBox *>(QStringLiteral("comboBox_Macro"));
    QVERIFY(macros);
    QCOMPARE(macros->count(), 2);
    QCOMPARE(macros->currentIndex(), -1);
    QCOMPARE(macros->currentText(), QString());
    QVERIFY(save(m_window->widget->grab().toImage(), QStringLiteral("macro-panel-unassigned")));

    // What the panel showed is what the keyboard plays: P.
    const int position = layoutCodes().indexOf(kP);
    QVERIFY(position >= 0);
    auto board = sim::keyboard(m_keyboardPath.toLatin1());
    QVERIFY(board);
    QVERIFY(download());
    QCOMPARE(sim::onboardKeyTable(board->state(), 0).mid(4 * position, 4).toHex(), unboundEntry(kP).toHex());

    // Macro2 from the list, by clicks.
    TavrinTest::xClick(m_x, macros);
    QAbstractItemView *list = macros->view();
    QTRY_VERIFY(list->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const QRect entry = list->visualRect(list->model()->index(macros->findText(QStringLiteral("Macro2")), 0));
    clickAt(list->viewport()->mapToGlobal(entry.center()));
    QTRY_COMPARE(macros->currentText(), QStringLiteral("Macro2"));
    QTRY_VERIFY(!list->isVisible());
    QVERIFY(save(m_window->widget->grab().toImage(), QStringLiteral("macro-panel-assigned")));

    // The key's tip says what it plays.
    auto *frame = m_devicePage->findChild<keySelectFrame *>();
    QVERIFY(frame);
    const QPoint over = keyP->mapToGlobal(keyP->rect().center());
    XTestFakeMotionEvent(m_x, -1, over.x() + 40, over.y() + 40, CurrentTime);
    XTestFakeMotionEvent(m_x, -1, over.x(), over.y(), CurrentTime);
    XSync(m_x, False);
    QTRY_VERIFY(frame->tipContent());
    QTRY_COMPARE(frame->tipContent()->typeLabel()->text(), QStringLiteral("Macro"));

    QVERIFY(download());
    const sim::KeyboardState state = board->state();
    QCOMPARE(sim::onboardKeyTable(state, 0).mid(4 * position, 4).toHex(), hex("10130000").toHex());
    const sim::OnboardMacro slot = sim::onboardMacro(state, 0);
    QVERIFY(slot.complete);
    QCOMPARE(slot.body.toHex(' '), onboard::macroBody(macro2).bytes.toHex(' '));
}

// While a recording holds the keyboard, the user works in another program:
// Ctrl reaches it as the key events typed, the other keys only the
// recording.
void TestMacroPageX11::recordingLetsCtrlReachAnotherProgram()
{
    TavrinTest::xClick(m_x, m_devicePage->findChild<QAbstractButton *>(QStringLiteral("toolButton_MacroDialog")));
    QTRY_VERIFY((m_macroPage = m_window->widget->findChild<DMacroPage *>()));
    QTRY_VERIFY(m_macroPage->listLoaded());
    TavrinTest::xClick(m_x, m_macroPage->findChild<QPushButton *>(QStringLiteral("pushButton_Add")));
    QTRY_VERIFY(m_macroPage->eventRows().isEmpty());
    m_macroPage->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_macroPage));
    auto *record = m_macroPage->findChild<QWidget *>(QStringLiteral("frame_Record"));
    TavrinTest::xClick(m_x, record);
    QTRY_VERIFY(m_macroPage->isRecording());
    QTRY_VERIFY(!keyboardIsFree());

    TavrinTest::KeyReadingClient other;
    QVERIFY(other.open());
    QTRY_VERIFY(other.hasTheFocus());
    // Ctrl+C as a person types it: each key once the one before it has
    // been passed or kept (a key the server holds behind a passed one, when
    // the recording answers late on a busy machine, goes along with it).
    send({{XK_Control_L, true}}, 0);
    QTRY_COMPARE_WITH_TIMEOUT(other.events(), QStringList{QStringLiteral("press Control_L")},
                              TavrinTest::scaledMs(20000));
    send({{XK_c, true}, {XK_c, false}}, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_macroPage->eventRows().size(), 3, TavrinTest::scaledMs(20000));
    send({{XK_Control_L, false}}, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_macroPage->eventRows().size(), 4, TavrinTest::scaledMs(20000));
    QTRY_COMPARE(other.events(), QStringList({QStringLiteral("press Control_L"), QStringLiteral("release Control_L")}));

    // Back in the editor, a click ends the recording; the keyboard is free
    // and nothing the recording kept reaches the other program afterwards.
    XSetInputFocus(m_x, m_macroPage->winId(), RevertToParent, CurrentTime);
    XSync(m_x, False);
    QVERIFY(QTest::qWaitForWindowActive(m_macroPage, TavrinTest::scaledMs(5000)));
    TavrinTest::xClick(m_x, record);
    QTRY_VERIFY(!m_macroPage->isRecording());
    QTRY_VERIFY(keyboardIsFree());
    QCOMPARE(m_macroPage->eventRows().size(), 4);
    QCOMPARE(other.events().size(), 2);
    m_macroPage->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    QTRY_VERIFY(!m_macroPage);
}

void TestMacroPageX11::recordingTakesTheMouseButtons()
{
    // Buttons clicked through the X server while the recording runs are
    // recorded in order; the clicks on the record button are not.
    openEditor();
    TavrinTest::xClick(m_x, m_macroPage->findChild<QPushButton *>(QStringLiteral("pushButton_Add")));
    QTRY_VERIFY(m_macroPage->eventRows().isEmpty());
    auto *record = m_macroPage->findChild<QWidget *>(QStringLiteral("frame_Record"));
    TavrinTest::xClick(m_x, record);
    QTRY_VERIFY(m_macroPage->isRecording());
    QTRY_VERIFY(!keyboardIsFree());

    // Over the empty part of the event list, where a click changes nothing.
    auto *list = m_macroPage->findChild<QWidget *>(QStringLiteral("scrollArea_3"));
    QVERIFY(list);
    // As a hand moves: the pointer is over what it clicks before the click
    // (the clicks over the record button are the ones not recorded).
    const auto moveOver = [this](QWidget *widget, const QPoint &local) {
        const QPoint at = widget->mapToGlobal(local) * widget->devicePixelRatioF();
        XTestFakeMotionEvent(m_x, -1, at.x(), at.y(), CurrentTime);
        XSync(m_x, False);
    };
    QSignalSpy relayed(dataManager(), &DDataManager::sigRecviveStreamEX_MacroMouse);
    moveOver(list, QPoint(list->width() / 2, list->height() - 20));
    QTRY_VERIFY(!record->underMouse());
    XTestFakeButtonEvent(m_x, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_x, 1, False, 40);
    XTestFakeButtonEvent(m_x, 3, True, 40);
    XTestFakeButtonEvent(m_x, 3, False, 40);
    XSync(m_x, False);
    QTRY_COMPARE_WITH_TIMEOUT(relayed.size(), 4, TavrinTest::scaledMs(20000));
    QTRY_COMPARE_WITH_TIMEOUT(m_macroPage->eventRows().size(), 4, TavrinTest::scaledMs(20000));

    moveOver(record, record->rect().center());
    QTRY_VERIFY(record->underMouse());
    TavrinTest::xClick(m_x, record);
    QTRY_VERIFY(!m_macroPage->isRecording());
    QTRY_VERIFY(keyboardIsFree());
    QCOMPARE(m_macroPage->eventRows().size(), 4);
    const QString index = m_macroPage->currentMacroIndex();
    const auto stored = [&index] {
        QStringList out;
        for (const macroEventInfoStu &event : storedEvents(index))
            out << QStringList{MACRO_FIELD(event, type), MACRO_FIELD(event, keyCode), MACRO_FIELD(event, codeName),
                               MACRO_FIELD(event, operateExplain)}
                       .join(QLatin1Char('/'));
        return out;
    };
    QTRY_COMPARE(stored(), (QStringList{"mouse/513/Left Click/down", "mouse/514/Left Click/up",
                                  "mouse/516/Right Click/down", "mouse/517/Right Click/up"}));
    m_macroPage->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    QTRY_VERIFY(!m_macroPage);
}

// Opened from the device page, a macro created and recorded: keys only.
void TestMacroPageX11::recordWithTheKeyboardAlone()
{
    const QByteArray store = QFile::encodeName(dataManager()->getMacroXmlPath());
    macroNodeList old;
    QVERIFY(CDrovikXML_SelectMacroAllNodes(store.constData(), &old));
    for (const auto &macro : old)
        QCOMPARE(CDrovikXML_DeleteMacroNode(store.constData(), macro.first.c_str()), 0);

    DMainWidget *w = m_window->widget.get();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(TavrinTest::settleX11Focus(m_x, w->winId()));
    QVERIFY(tabTo(m_devicePage->findChild<QAbstractButton *>(QStringLiteral("toolButton_MacroDialog")), 300));
    press(XK_space);
    QTRY_VERIFY((m_macroPage = w->findChild<DMacroPage *>()));
    QTRY_VERIFY(m_macroPage->listLoaded());
    QVERIFY(QTest::qWaitForWindowActive(m_macroPage));
    pointerAway();

    QVERIFY(tabTo(m_macroPage->findChild<QPushButton *>(QStringLiteral("pushButton_Add"))));
    press(XK_space);
    QTRY_COMPARE(m_macroPage->currentMacroIndex(), QStringLiteral("1"));
    auto *record = m_macroPage->findChild<QWidget *>(QStringLiteral("frame_Record"));
    QVERIFY(tabTo(record));
    QTRY_VERIFY(keyboardOperation::focusRingShown());
    QCoreApplication::processEvents();
    QVERIFY(save(m_macroPage->grab().toImage(), QStringLiteral("macro-page-record-focused")));
    recordByKeys({XK_a, XK_b});

    const QMap<int, int> codes = dataManager()->getVirtualKeyIndexMap();
    QList<int> stored;
    for (const macroEventInfoStu &event : storedEvents(QStringLiteral("1")))
        stored << MACRO_FIELD(event, keyCode).toInt();
    QCOMPARE(stored, (QList<int>{codes.value('A'), codes.value('A'), codes.value('B'), codes.value('B')}));
    // Return presses the record button as Space does.
    press(XK_Return);
    QTRY_VERIFY(m_macroPage->isRecording());
    QTRY_VERIFY(!keyboardIsFree());
    press(XK_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!m_macroPage->isRecording(), TavrinTest::scaledMs(20000));
    QTRY_VERIFY(keyboardIsFree());
    QCOMPARE(int(storedEvents(QStringLiteral("1")).size()), 4);
}

// Clear asks first; the question goes by keys too: Escape and Return (No
// is its default) keep the events, Yes (Tab to it, Space) clears them.
void TestMacroPageX11::clearAsksFirstFromTheKeyboard()
{
    QVERIFY(m_macroPage);
    QCOMPARE(m_macroPage->eventRows().size(), 4);
    auto *clear = m_macroPage->findChild<QPushButton *>(QStringLiteral("pushButton_ClearMacroLst"));
    QVERIFY(tabTo(clear));

    // The question runs its own event loop: it is answered from a timer.
    const auto ask = [&](const QList<KeySym> &answer, bool toYes) {
        QString asked;
        bool answered = false;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (answered || !box || !box->isVisible() || !box->isActiveWindow())
                return;
            answered = true;
            asked = box->text();
            if (toYes) {
                QAbstractButton *yes = box->button(QMessageBox::Yes);
                for (int i = 0; i < 4 && QApplication::focusWidget() != yes; ++i) {
                    QWidget *before = QApplication::focusWidget();
                    TavrinTest::xKey(m_x, XK_Tab);
                    if (!QTest::qWaitFor([&] { return QApplication::focusWidget() != before; },
                                         TavrinTest::scaledMs(10000)))
                        break;
                }
            }
            for (KeySym key : answer)
                TavrinTest::xKey(m_x, key);
        });
        answerer.start(50);
        press(XK_space);
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(answered, TavrinTest::scaledMs(30000));
            // The editor itself is window-modal; the question is gone.
            QTRY_VERIFY_WITH_TIMEOUT(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()),
                                     TavrinTest::scaledMs(20000));
        }();
        answerer.stop();
        return asked;
    };
    for (KeySym no : {XK_Escape, XK_Return}) {
        QCOMPARE(ask({no}, false), QStringLiteral("Remove all the events of the macro \"Macro1\"? The macro itself stays."));
        QCOMPARE(int(storedEvents(QStringLiteral("1")).size()), 4);
        QCOMPARE(m_macroPage->eventRows().size(), 4);
        QTRY_COMPARE(QApplication::focusWidget(), clear);
    }
    ask({XK_space}, true);
    QTRY_COMPARE(m_macroPage->lastNotice(), QStringLiteral("Clear record macro successful"));
    QCOMPARE(int(storedEvents(QStringLiteral("1")).size()), 0);
    QCOMPARE(m_macroPage->eventRows().size(), 0);
    QCOMPARE(m_macroPage->macroItems().size(), 1);
}

// Delete on an event of the list deletes it (and the other half of its
// key press), nothing else, and asks nothing.
void TestMacroPageX11::deleteKeyRemovesTheChosenEventOnly()
{
    QVERIFY(m_macroPage);
    recordByKeys({XK_c, XK_d, XK_e});
    QCOMPARE(int(storedEvents(QStringLiteral("1")).size()), 6);

    // The list is one Tab stop; the arrows go to the press of D.
    QVERIFY(tabTo(m_macroPage->eventRows().first()));
    for (int i = 0; i < 2; ++i) {
        QWidget *at = QApplication::focusWidget();
        press(XK_Down);
        QTRY_VERIFY(QApplication::focusWidget() != at);
    }
    auto *chosen = qobject_cast<DCatchKeyAndMouseItem *>(QApplication::focusWidget());
    QVERIFY(chosen);
    const QMap<int, int> codes = dataManager()->getVirtualKeyIndexMap();
    QCOMPARE(chosen->getKeyCode().toInt(), codes.value('D'));
    QCOMPARE(m_macroPage->findChild<QLineEdit *>(QStringLiteral("lineEdit_PressKey"))->text(), QStringLiteral("D"));
    QVERIFY(save(m_macroPage->grab().toImage(), QStringLiteral("macro-page-event-focused")));

    press(XK_Delete);
    QTRY_COMPARE(m_macroPage->eventRows().size(), 4);
    QVERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    QList<int> stored;
    for (const macroEventInfoStu &event : storedEvents(QStringLiteral("1")))
        stored << MACRO_FIELD(event, keyCode).toInt();
    QCOMPARE(stored, (QList<int>{codes.value('C'), codes.value('C'), codes.value('E'), codes.value('E')}));
    // The focus stays in the list, on the event in the deleted one's place.
    auto *next = qobject_cast<DCatchKeyAndMouseItem *>(QApplication::focusWidget());
    QVERIFY(next);
    QCOMPARE(next->getKeyCode().toInt(), codes.value('E'));
}

// An event of Macro2 chosen, then Macro1 chosen: the property panel shows
// nothing of Macro2 (nothing, until an event of Macro1 is chosen), and
// Modify changes no event.
void TestMacroPageX11::propertyPanelAfterAnotherMacroIsChosen()
{
    QVERIFY(m_macroPage);
    QVERIFY(tabTo(m_macroPage->findChild<QPushButton *>(QStringLiteral("pushButton_Add")), 60, true));
    press(XK_space);
    QTRY_COMPARE(m_macroPage->currentMacroIndex(), QStringLiteral("2"));
    recordByKeys({XK_j});
    QVERIFY(tabTo(m_macroPage->eventRows().first()));
    auto *delay = m_macroPage->findChild<QLineEdit *>(QStringLiteral("lineEdit_DelayNum"));
    auto *key = m_macroPage->findChild<QLineEdit *>(QStringLiteral("lineEdit_PressKey"));
    QTRY_COMPARE(key->text(), QStringLiteral("J"));

    DMacroListItem *macro1 = m_macroPage->macroItems().first();
    QCOMPARE(macro1->macroName(), QStringLiteral("Macro1"));
    QVERIFY(tabTo(macro1, 60, true));
    press(XK_space);
    QTRY_COMPARE(m_macroPage->currentMacroIndex(), QStringLiteral("1"));
    QCOMPARE(delay->text(), QString());
    QCOMPARE(key->text(), QString());
    QVERIFY(save(m_macroPage->grab().toImage(), QStringLiteral("macro-page-other-macro-chosen")));
    const macroEventList before1 = storedEvents(QStringLiteral("1"));
    const macroEventList before2 = storedEvents(QStringLiteral("2"));
    // Backwards, round the end: not through the event list, where the
    // event reached is the chosen one.
    QVERIFY(tabTo(m_macroPage->findChild<QPushButton *>(QStringLiteral("pushButton_ModifyMacro")), 60, true));
    QCOMPARE(key->text(), QString());
    press(XK_space);
    QTRY_COMPARE(m_macroPage->lastNotice(), QStringLiteral("Please select a specific location first"));
    const auto same = [](const macroEventList &a, const macroEventList &b) {
        return a.size() == b.size()
            && std::equal(a.begin(), a.end(), b.begin(), [](const macroEventInfoStu &x, const macroEventInfoStu &y) {
                   return std::memcmp(&x, &y, sizeof x) == 0;
               });
    };
    QVERIFY(same(storedEvents(QStringLiteral("1")), before1));
    QVERIFY(same(storedEvents(QStringLiteral("2")), before2));
    press(XK_Escape);
    QTRY_VERIFY(!m_macroPage);
}

TAVRIN_TEST_MAIN(TestMacroPageX11)
#include "tst_macropage_x11.moc"
