// The performance page as the user works it, on a real X server. A Win-lock
// option ticked with a real click reaches the keyboard and the open profile.
// The game-pad mode change: clicks
// through the X server on the Performance button, the mode and the "Yes" of
// the question that the keyboard will restart (drawn in the theme's colours,
// Yes its default button). While the keyboard is away
// its tile is drawn dimmed and the page shows no keyboard; back, the tile is
// drawn as before and the page shows the new mode. The window's pictures
// before, during and after are written to build-test/device-return/.
//
// The keyboard's restart time and the window's settle delays run on the
// test's clock.

#include "DevicePageFixture.h"

#include "ui/mainwidget/devicePage/DPerformancePageForm.h"
#include "ui/widgets/themeColor.h"

#include "drovikSdk.h"
#include "drovikSdkXml.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

using namespace pagetest;

namespace {

const QByteArray kModel = "KBM002HERGB";
constexpr int kRestartMs = 500;

// The mean brightness (0 to 255) of a picture.
double brightness(const QImage &picture)
{
    double sum = 0;
    int n = 0;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            sum += qGray(picture.pixel(x, y));
            ++n;
        }
    }
    return n ? sum / n : 0;
}

bool saveShot(QWidget &window, const QString &name)
{
    QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../device-return"));
    return out.mkpath(QStringLiteral(".")) && window.grab().save(out.filePath(name + QStringLiteral(".png")));
}

// What is wrong with how the question looks (empty when nothing): drawn
// in the theme's colours like the program's windows (not the system's
// light grey box), its text readable, Yes the default button and no escape
// button. Its picture goes to the pictures of the run.
QString boxLooks(QMessageBox &box)
{
    const QImage shot = box.grab().toImage();
    QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../device-return"));
    out.mkpath(QStringLiteral("."));
    shot.save(out.filePath(QStringLiteral("restart-question.png")));
    const QColor background = ThemeColor::opaque(dataManager()->getThemeColorInfo().SettingsBgColor);
    const QColor corner = shot.pixelColor(3, 3);
    QStringList wrong;
    if (qAbs(corner.red() - background.red()) > 8 || qAbs(corner.green() - background.green()) > 8
        || qAbs(corner.blue() - background.blue()) > 8)
        wrong << QStringLiteral("background %1, the theme's %2").arg(corner.name(), background.name());
    for (QLabel *label : box.findChildren<QLabel *>()) {
        if (label->text() != box.text())
            continue;
        const double contrast = TavrinTest::renderedTextContrast(label->grab().toImage());
        if (contrast < 4.5)
            wrong << QStringLiteral("text contrast %1").arg(contrast);
    }
    QAbstractButton *yes = nullptr;
    for (QAbstractButton *button : box.buttons()) {
        if (button->text() == QLatin1String("Yes"))
            yes = button;
    }
    // The buttons too: the theme's button colour, not the system's grey.
    const QColor buttonColour = ThemeColor::opaque(dataManager()->getThemeColorInfo().SettingsControlDefaultColor);
    for (QAbstractButton *button : box.buttons()) {
        const QImage face = button->grab().toImage();
        const QColor inside = face.pixelColor(face.width() / 2, 4);
        if (qAbs(inside.red() - buttonColour.red()) > 8 || qAbs(inside.green() - buttonColour.green()) > 8
            || qAbs(inside.blue() - buttonColour.blue()) > 8)
            wrong << QStringLiteral("button %1 %2, the theme's %3").arg(button->text(), inside.name(), buttonColour.name());
    }
    if (!yes || box.defaultButton() != yes)
        wrong << QStringLiteral("Yes is not the default button");
    if (box.escapeButton())
        wrong << QStringLiteral("an escape button: %1").arg(box.escapeButton()->text());
    return wrong.join(QStringLiteral("; "));
}

} // namespace

class TestDevicePageRestartX11 : public QObject
{
    Q_OBJECT

    Display *m_x = nullptr;
    std::shared_ptr<FakeClock> m_keyboardClock;
    std::unique_ptr<MainWidgetTest::Window> m_window;
    DDevicePage *m_page = nullptr;
    std::shared_ptr<sim::SimulatedKeyboard> m_board;

    // A real click, through the X server, in the middle of a widget (of a
    // radio button's mark: the rest of a wide one takes no click).
    void click(const QWidget *widget)
    {
        QRect target = widget->rect();
        if (const auto *radio = qobject_cast<const QRadioButton *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            target = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        } else if (const auto *box = qobject_cast<const QCheckBox *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(box);
            target = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        }
        // Where the X server has the window (the window manager may have
        // moved it since Qt last heard).
        const QPoint inWindow = widget->mapTo(widget->window(), target.center());
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(m_x, Window(widget->window()->winId()), DefaultRootWindow(m_x), inWindow.x(),
                              inWindow.y(), &x, &y, &child);
        XTestFakeMotionEvent(m_x, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(m_x, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_x, 1, False, CurrentTime);
        XSync(m_x, False);
    }

    DDeviceListItem *tile() const { return tileOf(*m_page, kModel); }

    // The main window against one simulated keyboard (on the test's
    // clock), opened; the keyboard's path, empty when it did not open.
    QByteArray openWindow()
    {
        m_window.reset();
        startWithoutKeyboards();
        m_keyboardClock = std::make_shared<FakeClock>();
        sim::KeyboardConfig config = keyboard(kModel);
        config.clock = m_keyboardClock;
        config.firstStatusDelayMs = 0;
        config.restartMs = kRestartMs;
        const QByteArray simPath = sim::addKeyboard(config);
        m_board = sim::keyboard(simPath);
        m_window = MainWidgetTest::makeWindow(MainWidgetTest::sdkTable(), false, 0, [](DMainWidgetServices &services) {
            services.sdk = DMainSdkAccess::createSdkAccess();
            services.hotplugMonitor = DHidHotplugMonitor::createSimulatedMonitor();
        });
        m_window->sdk = nullptr;
        m_window->monitor = nullptr;
        DMainWidget *window = m_window->widget.get();
        window->move(0, 0);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return {};
        m_page = window->findChild<DDevicePage *>();
        if (!keyboardRunsUntil([&] {
                return DDevicePageTestAccess::openPath(*m_page) == path(simPath)
                       && !DDevicePageTestAccess::busy(*m_page);
            }))
            return {};
        return simPath;
    }

    bool keyboardRunsUntil(const std::function<bool()> &condition)
    {
        return keyboardClockRunsUntil(*m_keyboardClock, condition);
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        dataManager();
        QCOMPARE(CDrovikHid_Init(), 0);
        m_x = XOpenDisplay(nullptr);
        QVERIFY2(m_x, "no X display");
        int event = 0, error = 0, major = 0, minor = 0;
        QVERIFY2(XTestQueryExtension(m_x, &event, &error, &major, &minor), "no XTest");
    }

    void cleanup() { m_window.reset(); }

    void cleanupTestCase()
    {
        m_window.reset();
        sim::removeAllKeyboards();
        if (m_x)
            XCloseDisplay(m_x);
    }

    // A Win-lock option ticked with the mouse: the keyboard locks the key
    // and the open profile keeps the choice, so the page shows it ticked
    // when it is filled again.
    void winLockChosenWithTheMouse()
    {
        const QByteArray simPath = openWindow();
        QVERIFY(!simPath.isEmpty());
        DMainWidget *window = m_window->widget.get();
        click(window->findChild<QWidget *>(QStringLiteral("toolButton_Performance")));
        DPerformancePage *page = DDevicePageTestAccess::performancePage(*m_page);
        Ui::DPerformancePage *performance = page->form();
        QTRY_VERIFY(performance->checkBox_disableALT_TAB->isVisible());
        QVERIFY(!performance->checkBox_disableALT_TAB->isChecked());

        click(performance->checkBox_disableALT_TAB);
        QTRY_VERIFY(performance->checkBox_disableALT_TAB->isChecked());
        // Sent as Windows key, Shift+Tab, Alt+F4, Alt+Tab.
        QVERIFY(keyboardRunsUntil([&] { return m_board->state().lockSwitches[3] == 1; }));
        QCOMPARE(int(m_board->state().lockSwitches[0]), 0);
        profileFunctionInfo stored{};
        const QByteArray profileFile = QFile::encodeName(TavrinTest::shownFile(KeyboardStoreFiles::Profile));
        const QByteArray profile = QByteArray::number(TavrinTest::shownKeyboard().profileIndex());
        QCOMPARE(CDrovikXML_GetProFileFunctionInfo(profileFile.constData(), profile.constData(), &stored), 0);
        QCOMPARE(QByteArray(stored.altTab), QByteArray("1"));
        QCOMPARE(QByteArray(stored.altF4), QByteArray("0"));
        QVERIFY(saveShot(*window, QStringLiteral("4-win-lock")));

        page->loadProfileFunctionInfo();
        QVERIFY(performance->checkBox_disableALT_TAB->isChecked());
        QVERIFY(!performance->checkBox_disableALT_F4->isChecked());
        // Ticked again: unlocked, and kept so.
        click(performance->checkBox_disableALT_TAB);
        QVERIFY(keyboardRunsUntil([&] { return m_board->state().lockSwitches[3] == 0; }));
        QCOMPARE(CDrovikXML_GetProFileFunctionInfo(profileFile.constData(), profile.constData(), &stored), 0);
        QCOMPARE(QByteArray(stored.altTab), QByteArray("0"));
    }

    void gamePadModeChosenWithTheMouse()
    {
        const QByteArray simPath = openWindow();
        QVERIFY(!simPath.isEmpty());
        DMainWidget *window = m_window->widget.get();
        QCOMPARE(tile()->nameText(), QStringLiteral("HE75 RGB(USB)"));
        const double online = brightness(tile()->grab().toImage());

        auto *performanceButton = window->findChild<QWidget *>(QStringLiteral("toolButton_Performance"));
        click(performanceButton);
        Ui::DPerformancePage *performance = DDevicePageTestAccess::performancePage(*m_page)->form();
        QTRY_VERIFY(performance->radioButton_GamePadXbox360->isVisible());
        QVERIFY(saveShot(*window, QStringLiteral("1-before")));

        // The question runs its own event loop: it is answered from a timer
        // that looks for it there, with a real click on "Yes".
        QString asked;
        QString looks = QStringLiteral("not seen");
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            // Until the click has landed: a box not yet shown takes none.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->isActiveWindow())
                return;
            asked = box->windowTitle() + QLatin1Char('|') + box->text();
            looks = boxLooks(*box);
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == QLatin1String("Yes"))
                    click(button);
            }
        });
        answer.start(50);
        click(performance->radioButton_GamePadXbox360);
        QTRY_VERIFY_WITH_TIMEOUT(!m_board->isPresent(), TavrinTest::scaledMs(20000));
        answer.stop();
        QCOMPARE(asked, QStringLiteral("Tip|Note that the device will restart!"));
        QVERIFY2(looks.isEmpty(), qPrintable(looks));

        // Away: the tile is drawn dimmed, the page shows no keyboard.
        QTRY_COMPARE_WITH_TIMEOUT(tile()->nameText(), QStringLiteral("HE75 RGB(OffLine)"), TavrinTest::scaledMs(10000));
        QVERIFY(waitIdle(*m_page));
        QCOMPARE(shownPage(*m_page, "stackedWidget_3"), QStringLiteral("page_TipShow"));
        QVERIFY(!performance->radioButton_GamePadXbox360->isVisible());
        const double away = brightness(tile()->grab().toImage());
        QVERIFY2(away < online * 0.8, qPrintable(QStringLiteral("%1 against %2").arg(away).arg(online)));
        QVERIFY(saveShot(*window, QStringLiteral("2-restarting")));

        // Back after its restart time, opened again in its new mode.
        m_keyboardClock->advance(kRestartMs);
        m_window->clock->advance(DMainWidget::kDeviceSettleMs);
        QVERIFY(keyboardRunsUntil([&] {
            return DDevicePageTestAccess::openPath(*m_page) == path(simPath) && !DDevicePageTestAccess::busy(*m_page);
        }));
        QCOMPARE(tile()->nameText(), QStringLiteral("HE75 RGB(USB)"));
        QCOMPARE(shownPage(*m_page, "stackedWidget_3"), QStringLiteral("page_HaveDevice"));
        QCOMPARE(widgetText(*m_page, "label_GamePadMode"), QStringLiteral("GamePad Xbox360"));
        QCOMPARE(m_board->state().gamePadMode, 1);
        QVERIFY(qAbs(brightness(tile()->grab().toImage()) - online) < online * 0.1);
        click(performanceButton);
        QTRY_VERIFY(performance->radioButton_GamePadXbox360->isVisible());
        QVERIFY(performance->radioButton_GamePadXbox360->isChecked());
        QVERIFY(saveShot(*window, QStringLiteral("3-back")));
    }
};

TAVRIN_TEST_MAIN(TestDevicePageRestartX11)
#include "tst_ddevicepage_restart_x11.moc"
