// The profile menu on a real X server with a window manager: the menu takes
// the keyboard focus while it is open, and a choice made in it hands the
// focus back to the window, so the name typed after "Modify Name" reaches
// the name field, which has the focus.

#include "DevicePageFixture.h"

#include "ui/widgets/ArrowWidget.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

using namespace pagetest;

class TestDevicePageMenuX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        dataManager();
    }

    void init() { startWithoutKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    void aChoiceInTheMenuGivesTheKeyboardBackToTheWindow_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("expectedPage");
        QTest::newRow("modify name") << QStringLiteral("label_ModifyNanme") << QStringLiteral("page_ModifyName");
        QTest::newRow("create") << QStringLiteral("label_CreateNew") << QStringLiteral("page_ProfileList");
    }

    void aChoiceInTheMenuGivesTheKeyboardBackToTheWindow()
    {
        QFETCH(QString, choice);
        QFETCH(QString, expectedPage);
        const QByteArray simPath = sim::addKeyboard(keyboard("KBM167JLBTRGB"));
        auto page = openPage(path(simPath));
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));

        page->profileBar()->on_pushButton_ProfileOperate_clicked();
        auto *popup = page->findChild<ArrowWidget *>();
        QVERIFY(popup);
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QCOMPARE(QApplication::activePopupWidget(), popup);

        auto *label = popup->findChild<QLabel *>(choice);
        QVERIFY(label);
        QTest::mouseRelease(label, Qt::LeftButton);
        QVERIFY(!popup->isVisible());
        QCOMPARE(shownPage(*page, "stackedWidget_2"), expectedPage);

        QTRY_COMPARE(QGuiApplication::focusWindow(), page->windowHandle());
        QVERIFY(page->isActiveWindow());
        if (choice == QLatin1String("label_ModifyNanme")) {
            // The field has the focus by itself, its old name selected, so
            // that what is typed replaces it.
            auto *name = page->findChild<QLineEdit *>(QStringLiteral("lineEdit_profileName"));
            QTRY_VERIFY(name->hasFocus());
            QCOMPARE(name->selectedText(), name->text());
        }
    }
};

TAVRIN_TEST_MAIN(TestDevicePageMenuX11)
#include "tst_ddevicepage_menu_x11.moc"
