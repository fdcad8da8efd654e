// A profile exported and imported the way the user does it, on a real X
// server: clicks sent with XTest on the profile "..." menu, its "Export" and
// "Import", the path typed into the program's own file dialogs and taken
// with Return, the imported profile picked in the list and downloaded with
// the Download button. The profile's keys play an advanced key and a macro
// of the first computer's stores; the second computer's stores hold other
// records under the same ids, yet the simulated keyboard plays what came
// with the file. Screenshots of the menu, the dialogs and the result go to
// profile-transfer/ beside bin/.

#include "ComputerStores.h"

#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/DDevicePageServices.h"
#include "ui/mainwidget/devicePage/customKeys/DSeniorKeysBindingPage.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/widgets/CustomButton.h"
#include "keyBindings/keyFunctionTable.h"
#include "ui/widgets/ArrowWidget.h"

#include "drovikSdkSimOnboard.h"
#include "drovikSdkXml.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "X11UserInput.h"

using namespace pagetest;

namespace {

const QByteArray kModel = "KBM065HERGB"; // magnetic: advanced keys and macros
constexpr int kA = 4, kB = 5, kC = 6, kZ = 29;

QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

// What the screen shows, as the user sees it (pop-ups and dialogs are
// windows of their own).
bool saveShot(const QPixmap &shot, const QString &name)
{
    QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../profile-transfer"));
    return out.mkpath(QStringLiteral(".")) && shot.save(out.filePath(name + QStringLiteral(".png")));
}

bool saveScreen(const QString &name)
{
    return saveShot(QGuiApplication::primaryScreen()->grabWindow(0), name);
}

// The window as it is drawn now (the screen may not show the last change
// yet).
bool saveWindow(QWidget &window, const QString &name)
{
    return saveShot(window.grab(), name);
}

// A key pressed and released through the X server, with Shift held when
// the key's character needs it.
void xKey(Display *x, KeySym sym)
{
    const KeyCode code = XKeysymToKeycode(x, sym);
    QVERIFY2(TavrinTest::xKey(x, sym, XkbKeycodeToKeysym(x, code, 0, 0) != sym),
             qPrintable(QStringLiteral("no key for %1").arg(sym)));
}

// Text typed key by key (printable ASCII: its characters are their key
// symbols).
void xType(Display *x, const QString &text)
{
    for (const QChar c : text)
        xKey(x, KeySym(c.unicode()));
}

// A click through the X server on a point of a widget.
void xClickAt(Display *x, const QWidget *widget, const QPoint &point)
{
    const QPoint at = widget->mapToGlobal(point);
    XTestFakeMotionEvent(x, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
}

// What key `code` does in profile 1 of a profile file ("function:value").
QString binding(const QString &file, int code)
{
    keyCustomEventInfo info;
    std::memset(&info, 0, sizeof info);
    std::strcpy(info.head, "-1");
    if (CDrovikXML_SelectProFileKeyOperateInfo(local(file).constData(), "1", QByteArray::number(code).constData(),
                                               &info)
        != 0)
        return QString();
    return QStringLiteral("%1:%2").arg(QLatin1String(info.typeCode), QLatin1String(info.value));
}

// Every file of these folders, with what it holds.
QMap<QString, QByteArray> filesIn(const QStringList &folders)
{
    QMap<QString, QByteArray> contents;
    for (const QString &folder : folders) {
        for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
            QFile one(info.filePath());
            contents.insert(info.filePath(), one.open(QIODevice::ReadOnly) ? one.readAll() : QByteArray("?"));
        }
    }
    return contents;
}

} // namespace

class TestProfileTransferX11 : public QObject
{
    Q_OBJECT

    Display *m_x = nullptr;
    std::unique_ptr<DDevicePage> m_page;

    // A click through the X server once the pointer is over the widget, as
    // a hand moves before it presses.
    bool click(const QWidget *widget)
    {
        if (!widget || !QTest::qWaitFor([&] { return widget->isVisible(); }, TavrinTest::scaledMs(10000)))
            return false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QPoint at = widget->mapToGlobal(widget->rect().center());
        XTestFakeMotionEvent(m_x, -1, at.x(), at.y(), CurrentTime);
        XSync(m_x, False);
        if (!QTest::qWaitFor(
                [&] {
                    QWidget *under = QApplication::widgetAt(at);
                    return under == widget || widget->isAncestorOf(under);
                },
                TavrinTest::scaledMs(10000)))
            return false;
        XTestFakeButtonEvent(m_x, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_x, 1, False, CurrentTime);
        XSync(m_x, False);
        return true;
    }

    // The profile menu opened with a click on "...", and one of its choices
    // clicked; the file dialog that choice opens runs its own event loop, so
    // a timer looks for it there, takes its picture and types `path` and
    // Return into it. True when the dialog was answered.
    bool chooseInMenuAndAnswerDialog(const char *choice, const QString &path, const QString &shotName)
    {
        TavrinTest::xClick(m_x, m_page->findChild<QPushButton *>(QStringLiteral("pushButton_ProfileOperate")));
        ArrowWidget *popup = nullptr;
        if (!QTest::qWaitFor([&] { return (popup = m_page->findChild<ArrowWidget *>()) && popup->isVisible(); },
                             TavrinTest::scaledMs(10000))
            || !QTest::qWaitForWindowExposed(popup))
            return false;
        auto *label = popup->findChild<QLabel *>(QLatin1String(choice));
        if (!label || !saveScreen(shotName + QStringLiteral("-menu")))
            return false;

        bool answered = false;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (answered || !dialog || !dialog->isVisible() || !dialog->isActiveWindow())
                return;
            answered = true;
            saveScreen(shotName + QStringLiteral("-dialog"));
            xType(m_x, path);
            xKey(m_x, XK_Return);
        });
        answer.start(50);
        TavrinTest::xClick(m_x, label);
        const bool done = QTest::qWaitFor([&] { return answered && !QApplication::activeModalWidget(); },
                                          TavrinTest::scaledMs(30000));
        answer.stop();
        return done;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        dataManager()->initInfo();
        m_x = XOpenDisplay(nullptr);
        QVERIFY2(m_x, "no X display");
        int event = 0, error = 0, major = 0, minor = 0;
        QVERIFY2(XTestQueryExtension(m_x, &event, &error, &major, &minor), "no XTest");
    }

    void cleanupTestCase()
    {
        m_page.reset();
        sim::removeAllKeyboards();
        if (m_x)
            XCloseDisplay(m_x);
    }

    void exportedThroughTheMenuAndImportedOnAnotherComputer();
    void hostileFileThroughTheMenuIsRefusedWithItsReason();
    void keysThatStartProgramsDeclinedThroughTheQuestionChangeNoFile();
};

void TestProfileTransferX11::exportedThroughTheMenuAndImportedOnAnotherComputer()
{
    startWithoutKeyboards();
    // The first computer: a toggle of C as advanced key 1, macro 1 (a tap
    // of A) in the library; profile "Gaming" plays them on A and B.
    Computer first;
    QVERIFY(first.make());
    first.use();
    QVERIFY(first.addToggle(1, kC));
    QCOMPARE(CDrovikXML_CreateMacroWithEvents(local(first.macros).constData(), "1", "Tap", tapEvents(kA)), 0);

    // The program's own file dialogs.
    const DDevicePageServices system = DDevicePageServices::systemDefaults();
    QStringList messages;
    PageOptions options;
    options.chooseFolder = system.chooseFolder;
    options.chooseOpenFile = system.chooseOpenFile;
    options.showMessage = [&](QWidget *, const QString &, const QString &text) { messages << text; };
    const QByteArray simPath = sim::addKeyboard(keyboard(kModel));
    m_page = openPage(path(simPath), nullptr, options);
    QVERIFY(!DDevicePageTestAccess::openPath(*m_page).isEmpty());
    const auto board = sim::keyboard(simPath);
    const QString profiles = DDevicePageTestAccess::profileFile(*m_page);
    const QByteArray file = local(profiles);
    QCOMPARE(CDrovikXML_ModifyProfileNodeInfo(file.constData(), "1", "Gaming"), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(file.constData(), "1", "5", "B", "1", "1", "1", "1"), 0);
    QCOMPARE(CDrovikXML_AddProFileBindMacroItem(file.constData(), "1", tapEvents(kA), "1", "Macro1"), 0);
    m_page->loadProfileList();
    m_page->move(0, 0);
    m_page->show();
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));

    // A bound to the advanced key on the key page, with clicks: the key, the
    // advanced keys' function, OK.
    keyboardButCustom *keyA = MainWidgetTest::viewKeyMap().value(kA);
    QVERIFY(keyA);
    QVERIFY(click(keyA));
    auto *keys = m_page->findChild<DCustomKeysPage *>();
    QVERIFY(click(keys->functionButton(keyFunctions::SeniorKeysButton)));
    auto *bindingPage = qobject_cast<DSeniorKeysBindingPage *>(keys->functionPage(keyFunctions::SeniorKeysButton));
    QVERIFY(bindingPage);
    QTRY_VERIFY(bindingPage->isVisible());
    QTRY_COMPARE(bindingPage->seniorKeyList()->count(), 1);
    QVERIFY(click(bindingPage->okButton()));
    QTRY_COMPARE(binding(profiles, kA), QStringLiteral("40:1"));
    QVERIFY(saveWindow(*m_page, QStringLiteral("0-bound")));

    // Export: "..." → "Export", the folder typed into the dialog.
    QTemporaryDir out(QDir::tempPath() + QStringLiteral("/tavrinexport-XXXXXX"));
    QVERIFY(out.isValid());
    QVERIFY(chooseInMenuAndAnswerDialog("label_Export", out.path(), QStringLiteral("1-export")));
    QTRY_COMPARE_WITH_TIMEOUT(DDevicePageTestAccess::toast(*m_page), QStringLiteral("Export profile successful"),
                              TavrinTest::scaledMs(10000));
    QVERIFY(messages.isEmpty());
    const QString exported = out.filePath(QStringLiteral("Gaming.xml"));
    QVERIFY(QFileInfo::exists(exported));

    // The other computer: the same keyboard with a profile of the same
    // name, and stores of its own where advanced key 1 is a toggle of Z and
    // macro 1 a tap of B.
    Computer second;
    QVERIFY(second.make());
    second.use();
    QVERIFY(second.addToggle(1, kZ));
    QCOMPARE(CDrovikXML_CreateMacroWithEvents(local(second.macros).constData(), "1", "Tap", tapEvents(kB)), 0);

    // Import: "..." → "Import", the file typed into the dialog.
    QVERIFY(chooseInMenuAndAnswerDialog("label_Import", exported, QStringLiteral("2-import")));
    // Told in a toast; a message box would tell of keys left unbound.
    const QString imported = QStringLiteral("Profile imported as \"Gaming (2)\"");
    QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty() || DDevicePageTestAccess::toast(*m_page) == imported,
                             TavrinTest::scaledMs(10000));
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
    QCOMPARE(DDevicePageTestAccess::toast(*m_page), imported);
    QVERIFY(saveWindow(*m_page, QStringLiteral("3-imported")));
    auto *list = m_page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QStringLiteral("Gaming"));
    QCOMPARE(list->itemText(1), QStringLiteral("Gaming (2)"));

    // The imported profile picked in the list with clicks.
    if (DDevicePageTestAccess::currentProfile(*m_page) != 2) {
        TavrinTest::xClick(m_x, list);
        QAbstractItemView *view = list->view();
        QTRY_VERIFY(view->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        QVERIFY(saveScreen(QStringLiteral("4-profile-list")));
        xClickAt(m_x, view->viewport(), view->visualRect(list->model()->index(1, 0)).center());
    }
    QTRY_COMPARE(DDevicePageTestAccess::currentProfile(*m_page), 2);
    QVERIFY(waitIdle(*m_page));
    // The keyboard does not hold the imported profile's keys yet: the user
    // is told.
    auto *banner = m_page->findChild<QWidget *>(QStringLiteral("keyboardStateBanner"));
    QVERIFY(banner);
    QTRY_VERIFY(banner->isVisible());
    QVERIFY2(widgetText(*banner, "noticeBannerText").contains(QLatin1String("Gaming (2)")),
             qPrintable(widgetText(*banner, "noticeBannerText")));

    // Downloaded with the Download button: the keyboard plays a toggle of C
    // on A and the tap of A on B, as on the first computer.
    QSignalSpy answered(m_page.get(), &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
    auto *download =
        m_page->findChild<DCustomKeysPage *>()->findChild<QPushButton *>(QStringLiteral("pushButton_Download"));
    QTRY_VERIFY(download->isVisible());
    TavrinTest::xClick(m_x, download);
    QVERIFY(QTest::qWaitFor([&] { return answered.size() == 1; }, TavrinTest::scaledMs(60000)));
    QCOMPARE(answered.at(0).at(0).toInt(), 1);
    // Now it does: the notice is gone.
    QTRY_VERIFY(!banner->isVisible());
    QVERIFY(saveWindow(*m_page, QStringLiteral("5-downloaded")));
    const sim::KeyboardState state = board->state();
    const QByteArray toggle = sim::onboardAdvancedKey(state, 0);
    QVERIFY(!toggle.isEmpty());
    QCOMPARE(quint8(toggle.at(0)), quint8(3));
    QCOMPARE(quint8(toggle.at(2)), quint8(kC));
    const sim::OnboardMacro macro = sim::onboardMacro(state, 0);
    QVERIFY(macro.complete);
    QCOMPARE(quint8(macro.body.at(0)), quint8(kA));
}

// A file that is not one profile within a profile's limits, imported
// through the menu and the program's own file dialog: the message box says
// what is wrong in it, as plain text (the file's key names are no markup),
// and no file of the keyboard or the computer changes.
void TestProfileTransferX11::hostileFileThroughTheMenuIsRefusedWithItsReason()
{
    m_page.reset();
    startWithoutKeyboards();
    Computer computer;
    QVERIFY(computer.make());
    computer.use();
    QVERIFY(computer.addToggle(1, kC));
    QCOMPARE(CDrovikXML_CreateMacroWithEvents(local(computer.macros).constData(), "1", "Tap", tapEvents(kA)), 0);

    const DDevicePageServices system = DDevicePageServices::systemDefaults();
    PageOptions options;
    options.chooseFolder = system.chooseFolder;
    options.chooseOpenFile = system.chooseOpenFile;
    options.showMessage = system.showMessage;
    const QByteArray simPath = sim::addKeyboard(keyboard(kModel));
    m_page = openPage(path(simPath), nullptr, options);
    QVERIFY(!DDevicePageTestAccess::openPath(*m_page).isEmpty());
    const QString profiles = DDevicePageTestAccess::profileFile(*m_page);
    m_page->move(0, 0);
    m_page->show();
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));

    // An export of this keyboard's profile, with key A bound twice (its
    // name written as markup) and eleven keys playing the macro.
    QTemporaryDir out(QDir::tempPath() + QStringLiteral("/tavrinhostile-XXXXXX"));
    QVERIFY(out.isValid());
    const QString hostile = out.filePath(QStringLiteral("Hostile.xml"));
    QVERIFY(CDrovikXML_ProFileExport(local(profiles).constData(), local(hostile).constData(), "1", 0));
    QFile file(hostile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    const int end = text.lastIndexOf("</profile>");
    QVERIFY(end > 0);
    const QByteArray twice = "<binding keyCode=\"4\" keyName=\"&lt;b&gt;A&lt;/b&gt;\" type=\"0\" count=\"1\" "
                             "subCode=\"1\" value=\"5\"/>\n";
    text = text.left(end) + twice + twice + text.mid(end);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), qint64(text.size()));
    file.close();

    // Every file of the keyboard's folder and the computer's stores.
    const QStringList folders{QFileInfo(profiles).absolutePath(), computer.folder.path()};
    const auto files = [&] { return filesIn(folders); };
    const QMap<QString, QByteArray> before = files();
    QVERIFY(before.contains(QFileInfo(profiles).absoluteFilePath()));
    QVERIFY(before.contains(QFileInfo(computer.macros).absoluteFilePath()));
    QVERIFY(before.contains(QFileInfo(computer.seniorKeys).absoluteFilePath()));

    // The message box is read, photographed and closed with Return.
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer closeBox;
    connect(&closeBox, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown.isEmpty() || !box || !box->isVisible() || !box->isActiveWindow())
            return;
        shown = box->text();
        format = box->textFormat();
        saveScreen(QStringLiteral("7-hostile-refused"));
        xKey(m_x, XK_Return);
    });
    closeBox.start(50);
    QVERIFY(chooseInMenuAndAnswerDialog("label_Import", hostile, QStringLiteral("6-hostile-import")));
    closeBox.stop();
    QCOMPARE(shown, QStringLiteral("This file is not a valid profile file\n\nThe key <b>A</b> is bound twice."));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(files(), before);
    auto *list = m_page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
    QCOMPARE(list->count(), 1);
}

// A profile whose F1 starts a program, with a macro and an advanced key
// this computer's stores do not hold, imported through the menu and the
// program's own file dialog; the question about the program is answered
// with a click on its No button. No file of the keyboard or the computer
// changes, the stores included.
void TestProfileTransferX11::keysThatStartProgramsDeclinedThroughTheQuestionChangeNoFile()
{
    m_page.reset();
    startWithoutKeyboards();
    Computer first;
    QVERIFY(first.make());
    first.use();
    QVERIFY(first.addToggle(1, kC));
    QCOMPARE(CDrovikXML_CreateMacroWithEvents(local(first.macros).constData(), "1", "Tap", tapEvents(kA)), 0);

    const DDevicePageServices system = DDevicePageServices::systemDefaults();
    PageOptions options;
    options.chooseFolder = system.chooseFolder;
    options.chooseOpenFile = system.chooseOpenFile;
    options.askYesNo = system.askYesNo;
    QStringList messages;
    options.showMessage = [&](QWidget *, const QString &, const QString &text) { messages << text; };
    const QByteArray simPath = sim::addKeyboard(keyboard(kModel));
    m_page = openPage(path(simPath), nullptr, options);
    QVERIFY(!DDevicePageTestAccess::openPath(*m_page).isEmpty());
    const QString profiles = DDevicePageTestAccess::profileFile(*m_page);
    const QByteArray file = local(profiles);
    QCOMPARE(CDrovikXML_ModifyProfileNodeInfo(file.constData(), "1", "Launcher"), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(file.constData(), "1", "58", "F1", "8", "1", "1",
                                                       "/usr/bin/xterm"),
             0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(file.constData(), "1", "4", "A", "40", "1", "1", "1"), 0);
    QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(file.constData(), "1", "5", "B", "1", "1", "1", "1"), 0);
    QCOMPARE(CDrovikXML_AddProFileBindMacroItem(file.constData(), "1", tapEvents(kA), "1", "Macro1"), 0);
    QTemporaryDir out(QDir::tempPath() + QStringLiteral("/tavrinlaunch-XXXXXX"));
    QVERIFY(out.isValid());
    const QString exported = out.filePath(QStringLiteral("Launcher.xml"));
    const QByteArray firstKeys = local(first.seniorKeys), firstMacros = local(first.macros);
    DrovikProfileLinkedStores firstStores;
    firstStores.seniorKeyPath = firstKeys.constData();
    firstStores.macroPath = firstMacros.constData();
    QVERIFY(CDrovikXML_ProFileExport(file.constData(), local(exported).constData(), "1", firstStores));

    // This computer keeps other records under the same numbers.
    Computer second;
    QVERIFY(second.make());
    second.use();
    QVERIFY(second.addToggle(1, kZ));
    QCOMPARE(CDrovikXML_CreateMacroWithEvents(local(second.macros).constData(), "1", "Tap", tapEvents(kB)), 0);
    m_page->loadProfileList();
    m_page->move(0, 0);
    m_page->show();
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));

    const QStringList folders{QFileInfo(profiles).absolutePath(), second.folder.path()};
    const auto files = [&] { return filesIn(folders); };
    const QMap<QString, QByteArray> before = files();
    QVERIFY(before.contains(QFileInfo(second.macros).absoluteFilePath()));
    QVERIFY(before.contains(QFileInfo(second.seniorKeys).absoluteFilePath()));

    // The question is read, photographed and answered from the keyboard:
    // Tab to No (Yes has the focus first), then Space presses it.
    QString asked;
    bool clicking = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (clicking || !box || !box->isVisible() || !box->isActiveWindow() || !QTest::qWaitForWindowExposed(box))
            return;
        QAbstractButton *no = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::NoRole)
                no = button;
        }
        if (!no)
            return;
        clicking = true;
        if (asked.isEmpty()) {
            asked = box->text();
            saveScreen(QStringLiteral("8-launch-question"));
        }
        if (!no->hasFocus())
            xKey(m_x, XK_Tab);
        if (QTest::qWaitFor([&] { return no->hasFocus(); }, TavrinTest::scaledMs(5000)))
            xKey(m_x, XK_space);
        clicking = false;
    });
    answer.start(50);
    QVERIFY(chooseInMenuAndAnswerDialog("label_Import", exported, QStringLiteral("8-launch-import")));
    QVERIFY(QTest::qWaitFor([&] { return !asked.isEmpty() && !QApplication::activeModalWidget(); },
                            TavrinTest::scaledMs(30000)));
    answer.stop();
    QVERIFY2(asked.contains(QLatin1String("F1: /usr/bin/xterm")), qPrintable(asked));
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
    QCOMPARE(files(), before);
    auto *list = m_page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->itemText(0), QStringLiteral("Launcher"));
}

TAVRIN_TEST_MAIN(TestProfileTransferX11)
#include "tst_profiletransfer_x11.moc"
