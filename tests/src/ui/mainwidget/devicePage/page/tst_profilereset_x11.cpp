// The profile reset as the user does it, on a real X server: a click sent
// with XTest on "Reset", the program's own question answered with a click
// on "Yes" (or, once, left with Escape from the keyboard alone). The
// keyboard gets its default trigger values, every key asked again, the dead
// zones cleared, then its factory reset; the profile loses its bindings and
// keeps its name, and the keys' values read back are stored. Pictures of
// the page before and after and of the question go to profile-reset/ beside
// bin/.
//
// And a profile deleted with the keyboard alone: Tab to the profile menu's
// button, Return, Down to "Delete", Return; the question answered with
// Escape, with Tab and Space on "No", or with Return on "Yes". Only Yes
// deletes; otherwise the profile and its key bindings stay as they were,
// byte for byte.

#include "DevicePageFixture.h"

#include "ui/widgets/keyboardOperation.h"

#include "X11UserInput.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace pagetest;

namespace {

const QByteArray kHe68 = "KBM065HERGB"; // magnetic keys
const QByteArray kTkl = "KBM167JLBTRGB"; // not magnetic: opens quickly

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<int> profileIndexes(const QString &file)
{
    std::list<profileNodeInfoStu> nodes;
    QList<int> indexes;
    if (CDrovikXML_SelectProFileAllNodes(QFile::encodeName(file).constData(), &nodes)) {
        for (const profileNodeInfoStu &node : nodes)
            indexes << QByteArray::fromStdString(node.index).toInt();
    }
    return indexes;
}

bool saveShot(QWidget &widget, const QString &name)
{
    QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../profile-reset"));
    return out.mkpath(QStringLiteral(".")) && widget.grab().save(out.filePath(name + QStringLiteral(".png")));
}

// The keyboard's factory resets (0x13 sub-command 0, byte 6 = 1).
int factoryResets(const sim::SimulatedKeyboard &keyboard)
{
    int count = 0;
    for (const QByteArray &r : commands(keyboard, 0x13))
        count += r.at(2) == 0 && r.at(6) == 1 ? 1 : 0;
    return count;
}

} // namespace

class TestProfileResetX11 : public QObject
{
    Q_OBJECT

    Display *m_x = nullptr;

    std::unique_ptr<DDevicePage> openShown(const QByteArray &simPath)
    {
        PageOptions options;
        // The program's own question box.
        options.askYesNo = DDevicePageServices::systemDefaults().askYesNo;
        auto page = openPage(path(simPath), nullptr, options);
        if (!page)
            return page;
        page->move(0, 0);
        page->show();
        page->activateWindow();
        if (!QTest::qWaitForWindowActive(page.get()))
            return {};
        return page;
    }

    // Answers the question the page asks next from inside its own event
    // loop: `answer` gets the box once it is shown and active.
    void whenAsked(QTimer *timer, const std::function<void(QMessageBox *)> &answer)
    {
        connect(timer, &QTimer::timeout, this, [timer, answer] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->isActiveWindow())
                return;
            timer->stop();
            answer(box);
        });
        timer->start(50);
    }

    // A click through the X server in the middle of a widget, where the
    // server has its window (the window manager may have placed a new
    // dialog since Qt last heard).
    bool clickWhereTheServerHasIt(const QWidget *widget)
    {
        const QPoint inWindow = widget->mapTo(widget->window(), widget->rect().center());
        int x = 0;
        int y = 0;
        Window child = 0;
        if (!XTranslateCoordinates(m_x, Window(widget->window()->winId()), DefaultRootWindow(m_x), inWindow.x(),
                                   inWindow.y(), &x, &y, &child))
            return false;
        XTestFakeMotionEvent(m_x, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(m_x, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_x, 1, False, CurrentTime);
        XSync(m_x, False);
        return true;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        dataManager();
        const char *why = nullptr;
        m_x = TavrinTest::openXTestDisplay(&why);
        QVERIFY2(m_x, why);
    }
    void init() { startWithoutKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }
    void cleanupTestCase()
    {
        if (m_x)
            XCloseDisplay(m_x);
    }

    void resetWithTheMouse()
    {
        const QByteArray simPath = sim::addKeyboard(keyboard(kHe68));
        auto page = openShown(simPath);
        QVERIFY(page);
        const auto kb = sim::keyboard(simPath);
        const QString file = DDevicePageTestAccess::profileFile(*page);
        const QString store = TavrinTest::shownFile(KeyboardStoreFiles::AxisTrigger);
        const int profile = DDevicePageTestAccess::currentProfile(*page);
        const QByteArray index = QByteArray::number(profile);
        // A binding and a trigger value of the user's, which the reset drops.
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(QFile::encodeName(file).constData(), index.constData(), "4",
                                                           "A", "0", "1", "1", "5"),
                 0);
        axisTriggerDataStu mine = storedTriggers(store, profile).front();
        mine.pressTravel = 222;
        QCOMPARE(CDrovikXML_AxisTriggerData_ModifyNode(QFile::encodeName(store).constData(), index.constData(), mine),
                 0);
        QVERIFY(saveShot(*page, QStringLiteral("1-before")));
        const QStringList listedBefore = [&] {
            QStringList names;
            auto *list = page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
            for (int i = 0; i < list->count(); ++i)
                names << list->itemText(i);
            return names;
        }();
        kb->clearReceivedReports();

        TavrinTest::XUserHand hand(m_x);
        QString asked;
        QTimer answer;
        bool answered = false;
        whenAsked(&answer, [&](QMessageBox *box) {
            asked = box->windowTitle() + QLatin1Char('|') + box->text();
            saveShot(*box, QStringLiteral("2-question"));
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == QLatin1String("Yes"))
                    answered = clickWhereTheServerHasIt(button);
            }
        });
        QVERIFY(hand.click(page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"))));
        QTRY_VERIFY_WITH_TIMEOUT(answered, TavrinTest::scaledMs(10000));
        QCOMPARE(asked, QStringLiteral("Tip|Whether to reset the current profile?"));

        QTRY_VERIFY_WITH_TIMEOUT(!DDevicePageTestAccess::resetRunning(*page), TavrinTest::scaledMs(60000));
        QCOMPARE(DDevicePageTestAccess::toast(*page), QStringLiteral("Operate successful"));
        QCOMPARE(magneticReports(*kb, 6).size(), 1);
        QCOMPARE(oneKeyQueries(*kb), 68);
        QTRY_COMPARE(factoryResets(*kb), 1);
        std::list<profileKeyInfoStu> bindings;
        QVERIFY(CDrovikXML_ProFileKeyInfoSelectAll(QFile::encodeName(file).constData(), index.constData(), &bindings));
        QVERIFY(bindings.empty());
        const std::list<axisTriggerDataStu> stored = storedTriggers(store, profile);
        QCOMPARE(int(stored.size()), 68);
        for (const axisTriggerDataStu &r : stored)
            QVERIFY(r.pressTravel != 222);
        QVERIFY(DDevicePageTestAccess::engine(*page)->isKeyboardTickRunning());
        // The list shows the same profiles, the same one chosen.
        auto *list = page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
        QStringList listed;
        for (int i = 0; i < list->count(); ++i)
            listed << list->itemText(i);
        QCOMPARE(listed, listedBefore);
        QCOMPARE(list->currentData().toInt(), profile);
        QVERIFY(saveShot(*page, QStringLiteral("3-after")));
    }

    // Escape on the question, from the keyboard alone: nothing is reset.
    void escapeLeavesAllAsItIs()
    {
        const QByteArray simPath = sim::addKeyboard(keyboard(kHe68));
        auto page = openShown(simPath);
        QVERIFY(page);
        const auto kb = sim::keyboard(simPath);
        const QString file = DDevicePageTestAccess::profileFile(*page);
        const QByteArray before = [&] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        kb->clearReceivedReports();

        TavrinTest::XUserHand hand(m_x);
        QTimer answer;
        bool answered = false;
        whenAsked(&answer, [&](QMessageBox *) { answered = hand.tap(XK_Escape); });
        QVERIFY(hand.click(page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"))));
        QTRY_VERIFY_WITH_TIMEOUT(answered, TavrinTest::scaledMs(10000));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(!DDevicePageTestAccess::resetRunning(*page));
        QCOMPARE(magneticReports(*kb, 6).size(), 0);
        QCOMPARE(factoryResets(*kb), 0);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void deleteAnsweredWithTheKeyboard_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("No") << "no" << false;
        QTest::newRow("Yes") << "yes" << true;
    }

    void deleteAnsweredWithTheKeyboard()
    {
        QFETCH(QString, answer);
        QFETCH(bool, deleted);
        // What the main window installs for every window.
        keyboardOperation::install();
        auto page = openShown(sim::addKeyboard(keyboard(kTkl)));
        QVERIFY(page);

        // A second profile with a binding of its own, the current one.
        page->profileBar()->onProfileCreate();
        const QString file = DDevicePageTestAccess::profileFile(*page);
        QCOMPARE(DDevicePageTestAccess::currentProfile(*page), 2);
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(QFile::encodeName(file).constData(), "2", "4", "A", "0",
                                                           "1", "1", "5"),
                 0);
        const QByteArray before = readAll(file);

        // The keyboard alone: the pointer rests in a corner, away from the page.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        XTestFakeMotionEvent(m_x, -1, screen.right(), screen.bottom(), CurrentTime);
        XSync(m_x, False);
        TavrinTest::XUserHand hand(m_x);
        auto *menuButton = page->findChild<QPushButton *>(QStringLiteral("pushButton_ProfileOperate"));
        QVERIFY(menuButton);
        for (int i = 0; i < 200 && QApplication::focusWidget() != menuButton; ++i) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(hand.tap(XK_Tab));
            QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() != focus; }, TavrinTest::scaledMs(10000)));
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(menuButton));
        QVERIFY(hand.tap(XK_Return));
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget()
                                     && QApplication::focusWidget()->objectName() == QLatin1String("label_CreateNew"),
                                 TavrinTest::scaledMs(20000));
        QVERIFY(hand.tap(XK_Down));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget()->objectName(), QStringLiteral("label_Delete"),
                                  TavrinTest::scaledMs(20000));

        QString asked;
        QTimer answering;
        bool answered = false;
        whenAsked(&answering, [&](QMessageBox *box) {
            asked = box->text();
            saveShot(*box, QStringLiteral("4-delete-question"));
            if (answer == QLatin1String("escape"))
                answered = hand.tap(XK_Escape);
            else if (answer == QLatin1String("no")) // Yes has the focus; Tab goes on to No
                answered = hand.tap(XK_Tab) && hand.tap(XK_space);
            else
                answered = hand.tap(XK_Return);
        });
        QVERIFY(hand.tap(XK_Return));
        QTRY_VERIFY_WITH_TIMEOUT(answered, TavrinTest::scaledMs(20000));
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), TavrinTest::scaledMs(20000));
        QCOMPARE(asked, QStringLiteral("Delete profile \"Profile2\" with its key bindings and settings?"));

        auto *list = page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
        if (deleted) {
            QTRY_COMPARE(profileIndexes(file), QList<int>{1});
            QCOMPARE(DDevicePageTestAccess::toast(*page), QStringLiteral("Delete profile successful"));
            QCOMPARE(list->count(), 1);
            QCOMPARE(DDevicePageTestAccess::currentProfile(*page), 1);
        } else {
            QVERIFY(TavrinTest::settleX11Focus(m_x, page->winId()));
            QCOMPARE(readAll(file), before);
            QCOMPARE(profileIndexes(file), (QList<int>{1, 2}));
            QCOMPARE(list->count(), 2);
            QCOMPARE(DDevicePageTestAccess::currentProfile(*page), 2);
        }
    }
};

TAVRIN_TEST_MAIN(TestProfileResetX11)
#include "tst_profilereset_x11.moc"
