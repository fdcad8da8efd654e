// The advanced-key and Snap Tap editors used with the keyboard alone, on a
// real X server: every key goes through the server (XTest), the pointer is
// out of the way and no mouse button is pressed.
//
// - In the running program over a simulated keyboard: a dynamic keystroke
//   made in the advanced-key editor (keys chosen in the key picker, actions
//   set and held on the grid, the trigger point moved), bound to a key on
//   the key page and downloaded: the keyboard holds it. A Snap Tap pair
//   made, its mode chosen and saved to the keyboard: the keyboard holds it.
//   The key picker is one Tab stop: "Save to device" is a few Tabs on.
// - The advanced-key editor alone: an entry of the list chosen, a mod-tap's
//   hold duration set, a key field emptied, a key far down the picker
//   reached (it scrolls into view), an explanation shown, each from the
//   keyboard.
// - Pictures of the focus on the grid and in the key picker, in English and
//   Arabic, on a screen of 1280 x 720, go to advanced-keys-keyboard/ beside
//   bin/. There the grid lies under its headings in the reading direction
//   (mirrored in Arabic), Shift with that direction's arrow holds an action
//   on, and a round of Tab passes the trigger points' pictures by.

#include "../devicePage/page/DevicePageFixture.h"

#include "OwnScreen.h"
#include "PickerKeys.h"
#include "QtLinguist.h"
#include "advancedKeys/seniorKeyRecord.h"
#include "keyBindings/keyFunctionTable.h"
#include "hidInterface/MainHidInterFace.h"
#include "session/KeyboardController.h"
#include "session/KeyboardState.h"
#include "session/KeyboardStoreFiles.h"
#include "ui/mainwidget/SeniorKeysPage/DDksShowWidget.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeyEventListItem.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapEventListItem.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"
#include "ui/mainwidget/SeniorKeysPage/DStrokeConfigView.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/DSeniorKeysBindingPage.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/MySlider.h"
#include "ui/widgets/keyboardOperation.h"

#include "drovikSdkSimOnboard.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstring>
#include <list>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "X11UserInput.h"

using namespace pagetest;

namespace {

constexpr int kA = 4;
constexpr int kB = 5;
constexpr int kD = 7;
// What follows a key press is waited for this long at most.
const int kSettle = TavrinTest::scaledMs(20000);

QWidget *focus()
{
    return QApplication::focusWidget();
}

QString picturePath(const QString &name)
{
    QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../advanced-keys-keyboard"));
    out.mkpath(QStringLiteral("."));
    return out.filePath(name + QStringLiteral(".png"));
}

seniorKeyInfoStu storedSeniorKey(int id)
{
    std::list<seniorKeyInfoStu> items;
    const QByteArray file = QFile::encodeName(dataManager()->getSeniorKeyXmlPath());
    (void)CDrovikXML_SeniorKey_SelectAllInfoItem(file.constData(), &items);
    for (const seniorKeyInfoStu &item : items) {
        if (item.id == id)
            return item;
    }
    seniorKeyInfoStu none;
    std::memset(&none, 0, sizeof(none));
    return none;
}

// The grid's point of key `row` at trigger point `column` (from 0).
QWidget *point(const QWidget *grid, int row, int column)
{
    return grid->findChild<QWidget *>(QStringLiteral("dksPoint%1%2").arg(row + 1).arg(column + 1));
}

QList<int> codesOf(const seniorKeyInfoStu &record, int row)
{
    QList<int> codes;
    for (int c = 0; c < 4; ++c)
        codes << record.values[row * 4 + c];
    return codes;
}

} // namespace

class TestAdvancedKeysKeyboardX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void dynamicKeystrokeMadeAndDownloaded();
    void snapTapPairMadeAndSaved();
    void everyEditorControlFromTheKeyboard();
    void focusPictures_data();
    void focusPictures();

private:
    // One key pressed and let go through the X server.
    void press(KeySym sym, bool shift = false) { QVERIFY(TavrinTest::xKey(m_x, sym, shift)); }
    // The pointer to the screen's corner, off every window.
    void pointerAway();
    // Tab (or Shift+Tab) until `wanted` holds for the focused control, at
    // most `limit` times; the number of presses it took, or -1.
    int tabUntil(const std::function<bool(QWidget *)> &wanted, int limit = 120, bool back = false);
    bool tabTo(QWidget *target, int limit = 120) { return tabUntil([target](QWidget *w) { return w == target; }, limit) > 0; }
    // Into the group of controls under `container` (one Tab stop).
    bool tabInto(QWidget *container, int limit = 120)
    {
        return tabUntil([container](QWidget *w) { return container->isAncestorOf(w); }, limit) > 0;
    }
    // From the focused control to `target` with the arrows, as a user looks
    // for it on the screen.
    bool arrowTo(QWidget *target);
    bool waitActive(QWidget *window);
    // The main window over a simulated keyboard, active, the pointer away,
    // and the editor that the page list's `button` opens, opened from the
    // keyboard and taking its keys; null (the test failed) when it did not.
    template<typename Editor>
    Editor *openFromPageList(const char *button);
    void showAlone(QWidget *editor);

    Display *m_x = nullptr;
    std::shared_ptr<sim::SimulatedKeyboard> m_board;
    std::unique_ptr<MainWidgetTest::Window> m_window;
    QPointer<QWidget> m_alone;
    QTemporaryDir *m_dir = nullptr;
};

void TestAdvancedKeysKeyboardX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    dataManager();
    // As the main window does for the whole program (the editors alone
    // have no main window).
    keyboardOperation::install();
    m_x = XOpenDisplay(nullptr);
    QVERIFY2(m_x, "no X display");
    int event = 0, error = 0, major = 0, minor = 0;
    QVERIFY2(XTestQueryExtension(m_x, &event, &error, &major, &minor), "no XTest");
}

void TestAdvancedKeysKeyboardX11::cleanup()
{
    delete m_alone;
    m_window.reset();
    m_board.reset();
    sim::removeAllKeyboards();
    delete m_dir;
    m_dir = nullptr;
}

void TestAdvancedKeysKeyboardX11::cleanupTestCase()
{
    if (m_x)
        XCloseDisplay(m_x);
}

void TestAdvancedKeysKeyboardX11::pointerAway()
{
    XTestFakeMotionEvent(m_x, -1, 0, 0, CurrentTime);
    XSync(m_x, False);
}

int TestAdvancedKeysKeyboardX11::tabUntil(const std::function<bool(QWidget *)> &wanted, int limit, bool back)
{
    for (int i = 1; i <= limit; ++i) {
        QWidget *before = focus();
        if (!TavrinTest::xKey(m_x, XK_Tab, back))
            return -1;
        if (!QTest::qWaitFor([&] { return focus() && focus() != before; }, kSettle))
            return -1;
        if (wanted(focus()))
            return i;
    }
    return -1;
}

bool TestAdvancedKeysKeyboardX11::arrowTo(QWidget *target)
{
    if (!target)
        return false;
    QWidget *window = target->window();
    for (int i = 0; i < 100 && focus() != target; ++i) {
        QWidget *before = focus();
        if (!before)
            return false;
        const QRect here(before->mapTo(window, QPoint(0, 0)), before->size());
        const QRect there(target->mapTo(window, QPoint(0, 0)), target->size());
        KeySym sym = XK_Right;
        if (there.top() > here.bottom())
            sym = XK_Down;
        else if (there.bottom() < here.top())
            sym = XK_Up;
        else if (there.center().x() < here.center().x())
            sym = XK_Left;
        if (!TavrinTest::xKey(m_x, sym))
            return false;
        if (!QTest::qWaitFor([&] { return focus() != before; }, kSettle))
            return false;
    }
    return focus() == target;
}

bool TestAdvancedKeysKeyboardX11::waitActive(QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, kSettle);
}

template<typename Editor>
Editor *TestAdvancedKeysKeyboardX11::openFromPageList(const char *button)
{
    Editor *editor = nullptr;
    [&] {
        QString keyboardPath;
        m_window = mainWindowWithKeyboard(&keyboardPath);
        QVERIFY(m_window);
        m_board = sim::keyboard(keyboardPath.toLatin1());
        DMainWidget *w = m_window->widget.get();
        pointerAway();
        w->activateWindow();
        QVERIFY(waitActive(w));
        QVERIFY(tabTo(w->findChild<DDevicePage *>()->findChild<QAbstractButton *>(QLatin1String(button)), 200));
        press(XK_Return);
        QTRY_VERIFY_WITH_TIMEOUT(w->findChild<Editor *>(), kSettle);
        Editor *shown = w->findChild<Editor *>();
        QTRY_VERIFY_WITH_TIMEOUT(shown->keyPicker(), kSettle);
        QVERIFY2(waitActive(shown), "the editor does not take the keys");
        editor = shown;
    }();
    return editor;
}

void TestAdvancedKeysKeyboardX11::showAlone(QWidget *editor)
{
    m_alone = editor;
    editor->move(40, 40);
    editor->show();
    editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor));
}

// A dynamic keystroke from the keyboard alone: the editor opened from the
// page list, an entry created, A and B chosen in the key picker for its
// first two keys, an action at the first point of the first key held on to
// the third point (Shift+Right twice), one at the third point of the second
// key, the first trigger point moved a step; then, on the key page, key A
// bound to it and the profile downloaded. The keyboard holds the entry.
void TestAdvancedKeysKeyboardX11::dynamicKeystrokeMadeAndDownloaded()
{
    QPointer<DSeniorKeysPage> editor = openFromPageList<DSeniorKeysPage>("toolButton_SeniorKey");
    QVERIFY(editor);
    QTRY_VERIFY_WITH_TIMEOUT(editor->grid(), kSettle);
    DMainWidget *w = m_window->widget.get();
    DDevicePage *page = w->findChild<DDevicePage *>();
    const SeniorKeysPageForm &ui = editor->form();

    // A new entry (a dynamic keystroke, the type checked at first).
    QVERIFY(tabTo(ui.pushButton_NewCreate));
    press(XK_Return);
    QTRY_COMPARE_WITH_TIMEOUT(editor->rows().size(), 1, kSettle);
    QTRY_VERIFY(editor->hasSelection());
    const int id = editor->currentRecord().id;
    QCOMPARE(editor->currentRecord().type, seniorKey::kTypeDks);

    // Its first key: A, from the key picker, one Tab stop.
    DAllKeysShowPage *picker = editor->keyPicker();
    QVERIFY(tabInto(picker));
    QVERIFY(arrowTo(pickerKey(picker, kA)));
    press(XK_space);
    QTRY_COMPARE_WITH_TIMEOUT(QByteArray(storedSeniorKey(id).keys[0]), QByteArray("4"), kSettle);
    QCOMPARE(ui.toolButton_SeniorKey[0]->text(), QStringLiteral("A"));

    // Its second key: the field, then B with Return.
    QVERIFY(tabTo(ui.toolButton_SeniorKey[1]));
    press(XK_space);
    QTRY_VERIFY(ui.toolButton_SeniorKey[1]->isChecked());
    QVERIFY(tabInto(picker));
    QCOMPARE(focus(), pickerKey(picker, kA)); // where the picker was left
    QVERIFY(arrowTo(pickerKey(picker, kB)));
    press(XK_Return);
    QTRY_COMPARE_WITH_TIMEOUT(QByteArray(storedSeniorKey(id).keys[1]), QByteArray("5"), kSettle);
    QCOMPARE(QByteArray(storedSeniorKey(id).keys[0]), QByteArray("4"));

    // The grid: one Tab stop, entered at its first point.
    DDksShowWidget *grid = editor->grid();
    QVERIFY(tabInto(grid));
    QCOMPARE(focus(), point(grid, 0, 0));
    press(XK_space);
    QTRY_COMPARE_WITH_TIMEOUT(codesOf(storedSeniorKey(id), 0), QList<int>({1, 0, 0, 0}), kSettle);
    // Held on to the third point, as dragging its edge there does; the
    // focus goes with the bar's end.
    press(XK_Right, true);
    QTRY_COMPARE_WITH_TIMEOUT(codesOf(storedSeniorKey(id), 0), QList<int>({2, 0, 0, 0}), kSettle);
    QCOMPARE(focus(), point(grid, 0, 1));
    press(XK_Right, true);
    QTRY_COMPARE_WITH_TIMEOUT(codesOf(storedSeniorKey(id), 0), QList<int>({2, 2, 0, 0}), kSettle);
    QCOMPARE(focus(), point(grid, 0, 2));
    QVERIFY(arrowTo(point(grid, 1, 2)));
    press(XK_space);
    QTRY_COMPARE_WITH_TIMEOUT(codesOf(storedSeniorKey(id), 1), QList<int>({0, 0, 1, 0}), kSettle);
    QCOMPARE(codesOf(storedSeniorKey(id), 0), QList<int>({2, 2, 0, 0}));

    // The first trigger point: its link opens the pop-up, whose slider has
    // the keys; Escape closes it.
    QVERIFY(tabTo(ui.label_Stroke[0]));
    press(XK_Return);
    QTRY_VERIFY_WITH_TIMEOUT(editor->strokeView(), kSettle);
    QPointer<DStrokeConfigView> stroke = editor->strokeView();
    QVERIFY2(waitActive(stroke), "the trigger point pop-up does not take the keys");
    QTRY_COMPARE_WITH_TIMEOUT(focus(), static_cast<QWidget *>(stroke->slider()), kSettle);
    const int point = storedSeniorKey(id).values[seniorKey::kStroke1] + 1;
    press(XK_Right);
    QTRY_COMPARE_WITH_TIMEOUT(storedSeniorKey(id).values[seniorKey::kStroke1], point, kSettle);
    QCOMPARE(storedSeniorKey(id).values[seniorKey::kStroke4], point);
    QCOMPARE(stroke->valueLabel()->text(), seniorKey::strokeText(point));
    press(XK_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(stroke.isNull(), kSettle);
    QVERIFY(waitActive(editor));
    QTRY_COMPARE_WITH_TIMEOUT(focus(), static_cast<QWidget *>(ui.label_Stroke[0]), kSettle);
    QVERIFY(ui.label_Stroke[0]->text().contains(seniorKey::strokeText(point)));

    // The editor closed with Escape.
    press(XK_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(editor.isNull(), kSettle);
    QVERIFY(waitActive(w));

    // On the key page: key A of the picture, the Senior Keys function, the
    // entry (the only one, shown first) and OK.
    auto *keys = w->findChild<DCustomKeysPage *>();
    QVERIFY(keys && keys->isVisible());
    QVERIFY(tabUntil([](QWidget *f) { return qobject_cast<keyboardButCustom *>(f) != nullptr; }, 200) > 0);
    QVERIFY(arrowTo(viewKeyMap().value(kA)));
    press(XK_space);
    QTRY_COMPARE_WITH_TIMEOUT(dataManager()->getSelectedKeyCode(), kA, kSettle);
    QVERIFY(tabTo(keys->functionButton(keyFunctions::SeniorKeysButton)));
    press(XK_Return);
    auto *binding = qobject_cast<DSeniorKeysBindingPage *>(keys->functionPage(keyFunctions::SeniorKeysButton));
    QVERIFY(binding);
    QTRY_VERIFY_WITH_TIMEOUT(binding->isVisible(), kSettle);
    QCOMPARE(binding->seniorKeyList()->count(), 1);
    QVERIFY(tabTo(binding->okButton()));
    press(XK_Return);
    QTRY_COMPARE_WITH_TIMEOUT(binding->chosenId(), id, kSettle);

    // Downloaded: the keyboard holds the entry, as made.
    auto *download = keys->findChild<QPushButton *>(QStringLiteral("pushButton_Download"));
    QVERIFY(download);
    QSignalSpy ended(page, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
    QVERIFY(tabTo(download));
    press(XK_Return);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, TavrinTest::scaledMs(60000));
    QCOMPARE(ended.at(0).at(0).toInt(), 1);
    const QByteArray payload = sim::onboardAdvancedKey(m_board->state(), 0);
    QVERIFY2(payload.size() >= 37, payload.toHex(' ').constData());
    QCOMPARE(int(quint8(payload.at(0))), seniorKey::kTypeDks);
    QCOMPARE(int(quint8(payload.at(1))), point); // the first trigger point
    QCOMPARE(int(quint8(payload.at(4))), point); // and the fourth with it
    QCOMPARE(int(quint8(payload.at(6))), kA);
    QCOMPARE(payload.mid(9, 4).toHex(' '), QByteArray("02 02 00 00"));
    QCOMPARE(int(quint8(payload.at(14))), kB);
    QCOMPARE(payload.mid(17, 4).toHex(' '), QByteArray("00 00 01 00"));
}

// A Snap Tap pair from the keyboard alone: the editor opened from the page
// list, a pair created, A and D chosen in the key picker (KEY2 emptied with
// Delete once and chosen again), its mode chosen in its row, the switch on
// and the pairs saved: the keyboard holds the pair.
void TestAdvancedKeysKeyboardX11::snapTapPairMadeAndSaved()
{
    QPointer<DSnapTapPage> editor = openFromPageList<DSnapTapPage>("toolButton_SnapTap");
    QVERIFY(editor);
    const SnapTapPageForm &ui = editor->form();

    QVERIFY(tabTo(ui.pushButton_NewCreate));
    press(XK_Return);
    QTRY_COMPARE_WITH_TIMEOUT(editor->rows().size(), 1, kSettle);
    QTRY_VERIFY(ui.toolButton_Key01->isChecked());

    // A, then D: KEY1, then KEY2.
    DAllKeysShowPage *picker = editor->keyPicker();
    QVERIFY(tabInto(picker));
    QVERIFY(arrowTo(pickerKey(picker, kA)));
    press(XK_space);
    QTRY_COMPARE_WITH_TIMEOUT(editor->workingCopy().key1Code, kA, kSettle);
    QTRY_VERIFY(ui.toolButton_Key02->isChecked());
    QVERIFY(arrowTo(pickerKey(picker, kD)));
    press(XK_Return);
    QTRY_COMPARE_WITH_TIMEOUT(editor->workingCopy().key2Code, kD, kSettle);

    // KEY2 emptied with Delete, as a right click empties it, and D again.
    QVERIFY(tabTo(ui.toolButton_Key02));
    press(XK_Delete);
    QTRY_COMPARE_WITH_TIMEOUT(editor->workingCopy().key2Code, 0, kSettle);
    QCOMPARE(ui.toolButton_Key02->text(), QString());
    QVERIFY(tabInto(picker));
    QCOMPARE(focus(), pickerKey(picker, kD));
    press(XK_space);
    QTRY_COMPARE_WITH_TIMEOUT(editor->workingCopy().key2Code, kD, kSettle);
    QCOMPARE(editor->workingCopy().key1Code, kA);

    // The pair's mode, in its row.
    QComboBox *mode = editor->rows().value(editor->workingCopy().id)->modeBox();
    QVERIFY(tabTo(mode));
    press(XK_Down);
    QTRY_COMPARE_WITH_TIMEOUT(editor->workingCopy().mode, 1, kSettle);

    // The switch on.
    QVERIFY(tabTo(ui.pushButton_SnapTapStatus));
    if (!editor->isSwitchOn()) {
        press(XK_space);
        QTRY_COMPARE_WITH_TIMEOUT(int(m_board->state().snapTapOn), 1, kSettle);
    }

    // From the picker, "Save to device" is a few Tabs on.
    QVERIFY(tabInto(picker));
    const int tabs = tabUntil([&ui](QWidget *f) { return f == ui.pushButton_SaveToDevice; }, 40);
    QVERIFY2(tabs > 0 && tabs < 10, qPrintable(QString::number(tabs)));
    press(XK_Return);
    QTRY_VERIFY_WITH_TIMEOUT(editor->isSaving(), kSettle);
    QTRY_VERIFY_WITH_TIMEOUT(!editor->isSaving(), TavrinTest::scaledMs(60000));
    QCOMPARE(editor->notice()->text(), QStringLiteral("Successfully saved QZAP configuration"));
    const QList<QByteArray> entries = sim::onboardSnapTapEntries(m_board->state());
    QCOMPARE(entries.value(0).toHex(), QByteArray("01010407"));
}

// The advanced-key editor on its own: a second entry (a mod-tap) chosen
// from the list with Space, its hold duration set with the arrows (stored
// at each step), its hold key emptied with Delete; the first entry chosen
// again with Return; the explanation shown while its "?" has the focus.
void TestAdvancedKeysKeyboardX11::everyEditorControlFromTheKeyboard()
{
    m_dir = new QTemporaryDir;
    const QString file = m_dir->filePath(QStringLiteral("SeniorKeyConfig.xml"));
    QCOMPARE(CDrovikXML_SeniorKey_CreateXMLFile(QFile::encodeName(file).constData()), 0);
    QCOMPARE(CDrovikXML_SeniorKey_CreateProFileXmlParentNode(QFile::encodeName(file).constData()), 0);
    dataManager()->setSeniorKeyXmlPath(file);
    const QByteArray store = QFile::encodeName(file);
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(store.constData(), seniorKey::kTypeDks,
                                             seniorKey::makeNew(seniorKey::kTypeDks, 1)));
    seniorKeyInfoStu modTap = seniorKey::makeNew(seniorKey::kTypeMt, 2);
    std::strncpy(modTap.keys[0], "4", sizeof(modTap.keys[0]) - 1);
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(store.constData(), seniorKey::kTypeMt, modTap));

    pointerAway();
    auto *editor = new DSeniorKeysPage(DDataManager::instance());
    showAlone(editor);
    QTRY_VERIFY_WITH_TIMEOUT(editor->keyPicker() && editor->rows().size() == 2, kSettle);
    const SeniorKeysPageForm &ui = editor->form();
    QTRY_COMPARE(editor->currentRecord().id, 1);

    // The mod-tap's row, with Space.
    QVERIFY(tabTo(editor->rows().value(2)));
    press(XK_space);
    QTRY_COMPARE_WITH_TIMEOUT(editor->currentRecord().id, 2, kSettle);
    QTRY_COMPARE(ui.stackedWidget_2->currentWidget(), ui.page_MT);

    // Its hold duration: each arrow step is stored.
    MySlider *hold = ui.horizontalSlider_HoldDuration;
    const int next = hold->value() + 1;
    QVERIFY(tabTo(hold));
    press(XK_Right);
    QTRY_COMPARE_WITH_TIMEOUT(hold->value(), next, kSettle);
    QTRY_COMPARE_WITH_TIMEOUT(storedSeniorKey(2).values[seniorKey::kHoldTime], next * 10, kSettle);
    QCOMPARE(ui.label_HoldDuration->text(), QStringLiteral("%1ms").arg(next * 10));

    // Its hold key emptied with Delete.
    QCOMPARE(ui.toolButton_HoldKey->text(), QStringLiteral("A"));
    QVERIFY(tabTo(ui.toolButton_HoldKey));
    press(XK_Delete);
    QTRY_COMPARE_WITH_TIMEOUT(QByteArray(storedSeniorKey(2).keys[0]), QByteArray(), kSettle);
    QCOMPARE(ui.toolButton_HoldKey->text(), QString());

    // The first entry again, with Return.
    QVERIFY(tabTo(editor->rows().value(1)));
    press(XK_Return);
    QTRY_COMPARE_WITH_TIMEOUT(editor->currentRecord().id, 1, kSettle);
    QTRY_COMPARE(ui.stackedWidget_2->currentWidget(), ui.page_DKS);

    // A key the arrows reach below the picker's visible part scrolls into
    // view.
    DAllKeysItemKey *lowest = nullptr;
    for (DAllKeysItemKey *key : editor->keyPicker()->findChildren<DAllKeysItemKey *>()) {
        if (!lowest || key->mapTo(editor, QPoint()).y() > lowest->mapTo(editor, QPoint()).y())
            lowest = key;
    }
    QWidget *viewport = ui.scrollArea_3->viewport();
    const auto inView = [viewport](QWidget *key) {
        return viewport->rect().contains(QRect(key->mapTo(viewport, QPoint()), key->size()));
    };
    QVERIFY(lowest && !inView(lowest));
    QVERIFY(tabInto(editor->keyPicker()));
    QVERIFY(arrowTo(lowest));
    QTRY_VERIFY(inView(lowest));

    // The explanation of the key fields shows while its "?" has the focus.
    const auto explanationShown = [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->inherits("ArrowWidget") && top->isVisible())
                return true;
        }
        return false;
    };
    QVERIFY(!explanationShown());
    QVERIFY(tabTo(ui.toolButton_ExplainInfo));
    QTRY_VERIFY_WITH_TIMEOUT(explanationShown(), kSettle);
    QVERIFY(tabUntil([](QWidget *) { return true; }, 1) > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!explanationShown(), kSettle);
}

void TestAdvancedKeysKeyboardX11::focusPictures_data()
{
    QTest::addColumn<int>("language"); // a QtLinguist::Language, 0 for the source texts
    QTest::newRow("English") << 0;
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

// The focus on the grid and in the key picker of each editor, where a
// user sees it, on a screen of 1280 x 720.
void TestAdvancedKeysKeyboardX11::focusPictures()
{
    const QString screen = QStringLiteral("1280x720");
    if (TavrinTest::ownScreen() != screen) {
        QCOMPARE(TavrinTest::runThisTestOnOwnScreen(screen), 0);
        return;
    }
    QFETCH(int, language);
    QtLinguist linguist(QStringLiteral(TAVRIN_APP_DIR "/translation"));
    if (language != 0)
        QVERIFY(linguist.loadLanguage(language));
    const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    const QString tag = QString::fromLatin1(QTest::currentDataTag());

    m_dir = new QTemporaryDir;
    const QString file = m_dir->filePath(QStringLiteral("SeniorKeyConfig.xml"));
    QCOMPARE(CDrovikXML_SeniorKey_CreateXMLFile(QFile::encodeName(file).constData()), 0);
    QCOMPARE(CDrovikXML_SeniorKey_CreateProFileXmlParentNode(QFile::encodeName(file).constData()), 0);
    dataManager()->setSeniorKeyXmlPath(file);
    seniorKeyInfoStu dks = seniorKey::makeNew(seniorKey::kTypeDks, 1);
    dks.values[0] = 2;
    dks.values[1] = 3;
    dks.values[2] = 1;
    QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(QFile::encodeName(file).constData(), seniorKey::kTypeDks, dks));
    const QString pairs = m_dir->filePath(QStringLiteral("SnapTapConfig.xml"));
    QCOMPARE(CDrovikXML_SnapTap_CreateXMLFile(QFile::encodeName(pairs).constData()), 0);
    KeyboardController controller(static_cast<MainHidInterFace *>(nullptr));
    QVERIFY(controller.storeFiles()->setPath(KeyboardStoreFiles::SnapTap, pairs));
    KeyboardState keyboard;
    keyboard.setKeyCodes({4, 5, 6, 7, 22, 26, 44});
    const auto noKeyboard = qScopeGuard([this] { delete m_alone; });

    pointerAway();
    auto *editor = new DSeniorKeysPage(DDataManager::instance());
    showAlone(editor);
    QTRY_VERIFY_WITH_TIMEOUT(editor->keyPicker() && editor->grid() && editor->hasSelection(), kSettle);
    QVERIFY(tabInto(editor->grid()));
    QVERIFY(arrowTo(point(editor->grid(), 1, 1)));
    QCoreApplication::processEvents(); // the grid painted before its picture is taken
    QVERIFY(editor->grab().save(picturePath(QStringLiteral("grid-") + tag)));

    // The grid lies under its headings in the reading direction: each
    // trigger point's column is nearest its own heading (the first on the
    // right in Arabic).
    DDksShowWidget *grid = editor->grid();
    const SeniorKeysPageForm &form = editor->form();
    const auto centreX = [editor](const QWidget *w) { return w->mapTo(editor, w->rect().center()).x(); };
    for (int column = 0; column < 4; ++column) {
        const int x = centreX(point(grid, 0, column));
        int nearest = 0;
        for (int heading = 1; heading < 4; ++heading) {
            if (qAbs(centreX(form.label_Stroke[heading]) - x) < qAbs(centreX(form.label_Stroke[nearest]) - x))
                nearest = heading;
        }
        QVERIFY2(nearest == column, qPrintable(QStringLiteral("column %1 lies under heading %2").arg(column).arg(nearest)));
    }
    const bool rightToLeft = language == int(QtLinguist::Arabic);
    QCOMPARE(centreX(point(grid, 0, 0)) > centreX(point(grid, 0, 3)), rightToLeft);
    // Shift with the arrow of the reading direction holds an action on to
    // the next point, drawn there as the held action of the first key is.
    const QList<int> firstRow = codesOf(grid->seniorKeyInfo(), 0);
    QCOMPARE(firstRow.mid(0, 2), QList<int>({2, 3}));
    const auto between = [grid](int row) {
        return (point(grid, row, 0)->geometry().center() + point(grid, row, 1)->geometry().center()) / 2;
    };
    const auto drawnAt = [grid](const QPoint &at) { return grid->grab().toImage().pixelColor(at); };
    const QColor held = drawnAt(between(0));
    QVERIFY(arrowTo(point(grid, 2, 0)));
    press(XK_space);
    QTRY_COMPARE_WITH_TIMEOUT(codesOf(grid->seniorKeyInfo(), 2), QList<int>({1, 0, 0, 0}), kSettle);
    QVERIFY(drawnAt(between(2)) != held);
    const KeySym onward = rightToLeft ? XK_Left : XK_Right;
    const KeySym back = rightToLeft ? XK_Right : XK_Left;
    press(onward, true);
    QTRY_COMPARE_WITH_TIMEOUT(codesOf(grid->seniorKeyInfo(), 2), QList<int>({2, 0, 0, 0}), kSettle);
    QCOMPARE(focus(), point(grid, 2, 1));
    QTRY_COMPARE_WITH_TIMEOUT(drawnAt(between(2)), held, kSettle);
    QVERIFY(editor->grab().save(picturePath(QStringLiteral("grid-held-") + tag)));
    press(back, true);
    QTRY_COMPARE_WITH_TIMEOUT(codesOf(grid->seniorKeyInfo(), 2), QList<int>({1, 0, 0, 0}), kSettle);
    QCOMPARE(focus(), point(grid, 2, 0));

    // The trigger points' pictures above the grid do nothing: a round of
    // Tab through the editor passes them by.
    QWidget *start = focus();
    QStringList round;
    for (int i = 0; i < 150; ++i) {
        QWidget *before = focus();
        QVERIFY(TavrinTest::xKey(m_x, XK_Tab));
        QVERIFY(QTest::qWaitFor([&] { return focus() && focus() != before; }, kSettle));
        if (focus() == start || (grid->isAncestorOf(focus()) && grid->isAncestorOf(start)))
            break;
        round << focus()->objectName();
    }
    QVERIFY2(round.size() > 5 && round.filter(QStringLiteral("StrokeTip")).isEmpty(), qPrintable(round.join(QLatin1Char(' '))));
    QVERIFY(tabInto(editor->keyPicker()));
    QVERIFY(arrowTo(pickerKey(editor->keyPicker(), kB)));
    QVERIFY(editor->grab().save(picturePath(QStringLiteral("senior-keys-picker-") + tag)));
    delete m_alone;

    auto *snapTap = new DSnapTapPage(&keyboard, &controller);
    showAlone(snapTap);
    QTRY_VERIFY_WITH_TIMEOUT(snapTap->keyPicker(), kSettle);
    QVERIFY(tabInto(snapTap->keyPicker()));
    QVERIFY(arrowTo(pickerKey(snapTap->keyPicker(), kD)));
    QVERIFY(snapTap->grab().save(picturePath(QStringLiteral("snap-tap-picker-") + tag)));
}

TAVRIN_TEST_MAIN(TestAdvancedKeysKeyboardX11)
#include "tst_advancedkeys_keyboard_x11.moc"
