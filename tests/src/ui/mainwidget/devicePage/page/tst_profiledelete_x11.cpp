// Deleting a profile with the keyboard alone, on a real X server: Tab to the
// profile menu's button, Return, Down to "Delete", Return; the program's own
// question is answered with Escape, with Tab and Space on "No", or with
// Return on "Yes". Only Yes deletes; otherwise the profile and its key
// bindings stay as they were, byte for byte. A picture of the question goes
// to profile-delete/ beside bin/.

#include "DevicePageFixture.h"

#include "ui/widgets/keyboardOperation.h"

#include "X11UserInput.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace pagetest;

namespace {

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

} // namespace

class TestProfileDeleteX11 : public QObject
{
    Q_OBJECT

    Display *m_x = nullptr;

    bool tabTo(QWidget *target)
    {
        for (int i = 0; i < 200 && QApplication::focusWidget() != target; ++i) {
            QWidget *before = QApplication::focusWidget();
            if (!TavrinTest::xKey(m_x, XK_Tab)
                || !QTest::qWaitFor([&] { return QApplication::focusWidget() != before; }, TavrinTest::scaledMs(10000)))
                return false;
        }
        return QApplication::focusWidget() == target;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        dataManager();
        // What the main window installs for every window.
        keyboardOperation::install();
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
        PageOptions options;
        // The program's own question box.
        options.askYesNo = DDevicePageServices::systemDefaults().askYesNo;
        auto page = openPage(path(sim::addKeyboard(keyboard(kTkl))), nullptr, options);
        QVERIFY(page);
        page->move(0, 0);
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));

        // A second profile with a binding of its own, the current one.
        page->onProfileCreate();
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
        auto *menuButton = page->findChild<QPushButton *>(QStringLiteral("pushButton_ProfileOperate"));
        QVERIFY(menuButton);
        QVERIFY(tabTo(menuButton));
        QVERIFY(TavrinTest::xKey(m_x, XK_Return));
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget()
                                     && QApplication::focusWidget()->objectName() == QLatin1String("label_CreateNew"),
                                 TavrinTest::scaledMs(20000));
        QVERIFY(TavrinTest::xKey(m_x, XK_Down));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget()->objectName(), QStringLiteral("label_Delete"),
                                  TavrinTest::scaledMs(20000));

        // The question runs its own event loop: it is answered from there.
        QString asked;
        bool answered = false;
        QTimer answering;
        connect(&answering, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->isActiveWindow())
                return;
            answering.stop();
            asked = box->text();
            QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../profile-delete"));
            out.mkpath(QStringLiteral("."));
            box->grab().save(out.filePath(QStringLiteral("question.png")));
            if (answer == QLatin1String("escape")) {
                answered = TavrinTest::xKey(m_x, XK_Escape);
            } else if (answer == QLatin1String("no")) {
                // Yes has the focus; Tab goes on to No, Space presses it.
                answered = TavrinTest::xKey(m_x, XK_Tab) && TavrinTest::xKey(m_x, XK_space);
            } else {
                answered = TavrinTest::xKey(m_x, XK_Return);
            }
        });
        answering.start(50);
        QVERIFY(TavrinTest::xKey(m_x, XK_Return));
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

TAVRIN_TEST_MAIN(TestProfileDeleteX11)
#include "tst_profiledelete_x11.moc"
