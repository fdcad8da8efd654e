// The program used with the keyboard alone, on a real X server: every key
// goes through the server (XTest) to the main window over a simulated
// keyboard, and no mouse button is pressed. Each behaviour is checked where
// the user sees it: the control that Tab reaches shows the focus ring on
// the screen (its pixels, focused and not), Return or Space presses it, and
// what it does arrives (the restart question answered, the download on the
// keyboard, the profile renamed, the program quit from the tray menu).
//
// Pictures of the focus drawn in every theme go to build-test/keyboard-focus/.

#include "devicePage/page/DevicePageFixture.h"
#include "devicePage/page/OnboardKeyTable.h"

#include "ui/mainwidget/devicePage/DPerformancePageForm.h"
#include "ui/mainwidget/dsettingsdia.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/keyboardOperation.h"
#include "ui/widgets/themeColor.h"

#include "drovikSdk.h"
#include "drovikSdkSimOnboard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "X11UserInput.h"

using namespace pagetest;

namespace {

const QByteArray kModel = "KBM002HERGB";
constexpr int kRestartMs = 500;
// The focus and the windows move through the window manager, which takes
// its time on a busy machine: what follows a key press is waited for this
// long (a check ends as soon as it holds).
const int kSettle = TavrinTest::scaledMs(20000);

QString picturePath(const QString &name)
{
    QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../keyboard-focus"));
    out.mkpath(QStringLiteral("."));
    return out.filePath(name + QStringLiteral(".png"));
}

template<typename T>
T *named(const QWidget *root, const char *name)
{
    return root->findChild<T *>(QLatin1String(name));
}

} // namespace

class TestKeyboardOperationX11 : public QObject
{
    Q_OBJECT

    Display *m_x = nullptr;
    std::shared_ptr<FakeClock> m_keyboardClock;
    std::unique_ptr<MainWidgetTest::Window> m_window;
    DDevicePage *m_page = nullptr;
    std::shared_ptr<sim::SimulatedKeyboard> m_board;

    DMainWidget *window() const { return m_window->widget.get(); }

    // The main window over a simulated keyboard, shown, active and open on
    // the keyboard; the keyboard restarts on the test's clock.
    void openWindow(int theme = 0, bool tray = false)
    {
        m_window.reset();
        startWithoutKeyboards();
        MainWidgetTest::setUserValue(QStringLiteral("Theme/selectThemeIndex"), theme);
        dataManager()->setThemeIndex(theme);
        m_keyboardClock = std::make_shared<FakeClock>();
        sim::KeyboardConfig config = keyboard(kModel);
        config.clock = m_keyboardClock;
        config.firstStatusDelayMs = 0;
        config.restartMs = kRestartMs;
        const QByteArray simPath = sim::addKeyboard(config);
        m_board = sim::keyboard(simPath);
        m_window = MainWidgetTest::makeWindow(MainWidgetTest::sdkTable(), tray, 0, [](DMainWidgetServices &services) {
            services.sdk = DMainSdkAccess::createSdkAccess();
            services.hotplugMonitor = DHidHotplugMonitor::createSimulatedMonitor();
        });
        m_window->sdk = nullptr;
        m_window->monitor = nullptr;
        window()->move(0, 0);
        window()->show();
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        m_page = window()->findChild<DDevicePage *>();
        QVERIFY(keyboardRunsUntil([&] {
            return DDevicePageTestAccess::openPath(*m_page) == path(simPath) && !DDevicePageTestAccess::busy(*m_page);
        }));
    }

    bool keyboardRunsUntil(const std::function<bool()> &condition)
    {
        return keyboardClockRunsUntil(*m_keyboardClock, condition);
    }

    // One key pressed and let go, through the X server.
    void press(KeySym sym, bool shift = false) { QVERIFY(TavrinTest::xKey(m_x, sym, shift)); }

    static QWidget *focus() { return QApplication::focusWidget(); }

    // For a failure: the focused control, or why there is none (the window
    // Qt takes as active, the X server's focus window against ours).
    QString whereIsTheFocus() const
    {
        if (focus())
            return focus()->objectName();
        Window xFocus = 0;
        int revert = 0;
        XGetInputFocus(m_x, &xFocus, &revert);
        QWidget *active = QApplication::activeWindow();
        return QStringLiteral("no focus; active window: %1; X focus 0x%2, the main window 0x%3; its focus child: %4")
            .arg(active ? QString::fromLatin1(active->metaObject()->className()) : QStringLiteral("none"))
            .arg(qulonglong(xFocus), 0, 16)
            .arg(qulonglong(window()->winId()), 0, 16)
            .arg(window()->focusWidget() ? window()->focusWidget()->objectName() : QStringLiteral("none"));
    }

    // Tab (or Shift+Tab) until `wanted` holds for the focused control, at
    // most `limit` times; every control passed is added to `passed`.
    bool tabUntil(const std::function<bool(QWidget *)> &wanted, int limit, bool back = false,
                  QList<QWidget *> *passed = nullptr)
    {
        for (int i = 0; i < limit; ++i) {
            QWidget *before = focus();
            press(XK_Tab, back);
            if (!QTest::qWaitFor([&] { return focus() && focus() != before; }, TavrinTest::scaledMs(10000)))
                return false;
            if (passed)
                passed->append(focus());
            if (wanted(focus()))
                return true;
        }
        return false;
    }

    bool tabTo(QWidget *target, int limit = 200)
    {
        return tabUntil([target](QWidget *w) { return w == target; }, limit);
    }

    // From a key of the picture to another with the arrows.
    bool arrowTo(QWidget *target)
    {
        for (int i = 0; i < 60 && focus() != target; ++i) {
            QWidget *before = focus();
            const QPoint from = before->mapTo(window(), before->rect().center());
            const QPoint to = target->mapTo(window(), target->rect().center());
            KeySym sym = XK_Right;
            if (to.y() > before->mapTo(window(), QPoint(0, before->height())).y())
                sym = XK_Down;
            else if (to.y() < before->mapTo(window(), QPoint(0, 0)).y())
                sym = XK_Up;
            else if (to.x() < from.x())
                sym = XK_Left;
            press(sym);
            if (!QTest::qWaitFor([&] { return focus() != before; }, TavrinTest::scaledMs(10000)))
                return false;
        }
        return focus() == target;
    }

    // Tab to the picture (its one stop), then the arrows to the key.
    bool keyboardTo(keyboardButCustom *key)
    {
        return tabUntil([](QWidget *w) { return qobject_cast<keyboardButCustom *>(w) != nullptr; }, 200)
            && arrowTo(key);
    }

    // What the screen shows of a widget, where the X server has its window
    // (the window manager may have moved it since Qt last heard).
    QImage onScreen(const QWidget *widget) const { return TavrinTest::screenImageOf(m_x, widget); }

    // Whether the screen shows the focus ring around a widget: the ring's
    // colour on both sides and at the top, two pixels deep.
    bool ringShown(const QWidget *widget) const
    {
        return TavrinTest::ringAroundPicture(onScreen(widget), keyboardOperation::ringColor().rgb());
    }

    // The control shows the ring now, and not once the focus has gone on
    // with Tab; the focus stays on the next control. Both pictures are kept.
    void checkRingDrawn(QWidget *control, const QString &name)
    {
        QVERIFY2(focus() == control, qPrintable(name));
        QTRY_VERIFY2_WITH_TIMEOUT(ringShown(control), qPrintable(name + QStringLiteral(": no focus ring")),
                                  TavrinTest::scaledMs(10000));
        const QImage focused = onScreen(control);
        QVERIFY(focused.save(picturePath(name + QStringLiteral("-focused"))));
        QVERIFY(tabUntil([](QWidget *) { return true; }, 1));
        QTRY_VERIFY2_WITH_TIMEOUT(!ringShown(control), qPrintable(name + QStringLiteral(": ring stays")),
                                  TavrinTest::scaledMs(10000));
        QVERIFY(onScreen(control).save(picturePath(name + QStringLiteral("-unfocused"))));
        QVERIFY(onScreen(control) != focused);
        QVERIFY(tabUntil([](QWidget *) { return true; }, 1, true));
        QCOMPARE(focus(), control);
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

    void cleanup()
    {
        m_window.reset();
        sim::removeAllKeyboards();
    }

    void cleanupTestCase()
    {
        if (m_x)
            XCloseDisplay(m_x);
    }

    // Tab reaches, in reading order, the page list, the picture (one stop,
    // its keys by the arrows), the key functions and Download, each with its
    // ring drawn. Space chooses a key, Return a function and Download, which
    // sends the profile to the keyboard.
    void tabThroughTheMainWindowAndDownload()
    {
        openWindow();
        auto *pageButton = named<CustomButton>(window(), "toolButton_CustomKey");
        auto *multimedia = named<CustomButton>(window(), "toolButton_Multimedia");
        auto *download = named<QPushButton>(window(), "pushButton_Download");
        keyboardButCustom *keyA = viewKeyMap().value(4);
        QVERIFY(pageButton && multimedia && download && keyA);

        QList<QWidget *> passed;
        QVERIFY(tabUntil([download](QWidget *w) { return w == download; }, 200, false, &passed));
        const int atPage = passed.indexOf(pageButton);
        const int atFunction = passed.indexOf(multimedia);
        QList<int> atKeys;
        for (int i = 0; i < passed.size(); ++i) {
            if (qobject_cast<keyboardButCustom *>(passed.at(i)))
                atKeys << i;
        }
        QVERIFY2(atPage >= 0 && atFunction >= 0, qPrintable(QStringLiteral("%1 %2").arg(atPage).arg(atFunction)));
        // The picture is one stop; reading order: the column on the left,
        // the picture, the page under it.
        QCOMPARE(atKeys.size(), 1);
        QVERIFY(atPage < atKeys.first());
        QVERIFY(atKeys.first() < atFunction);
        QVERIFY(atFunction < passed.size() - 1);
        QVERIFY(std::count(passed.cbegin(), passed.cend(), download) == 1);
        // Every page button and every key function on the way.
        for (const char *name : {"toolButton_TriggerSetting", "toolButton_Performance", "toolButton_SeniorKey",
                                 "toolButton_MacroDialog", "toolButton_RemapKey", "toolButton_Mouse"})
            QVERIFY2(passed.contains(named<QWidget>(window(), name)), name);

        // Each reached control shows the ring, and loses it when left.
        checkRingDrawn(download, QStringLiteral("dark-download"));
        QVERIFY(tabUntil([pageButton](QWidget *w) { return w == pageButton; }, 400, true));
        checkRingDrawn(pageButton, QStringLiteral("dark-page-button"));
        QVERIFY(keyboardTo(keyA));
        checkRingDrawn(keyA, QStringLiteral("dark-key"));

        // Space on the key chooses it.
        press(XK_space);
        QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getSelectedKeyCode(), 4, kSettle);
        QVERIFY(tabTo(multimedia));
        checkRingDrawn(multimedia, QStringLiteral("dark-function"));
        press(XK_Return);
        QTRY_COMPARE_WITH_TIMEOUT(shownPage(*window(), "stackedWidget_Customize"), QStringLiteral("page_Multimedia"),
                                  kSettle);

        // The first multimedia function, chosen with Space.
        QRadioButton *first = nullptr;
        QVERIFY(tabUntil(
            [&first](QWidget *w) {
                first = qobject_cast<QRadioButton *>(w);
                return first != nullptr;
            },
            20));
        press(XK_space);
        QTRY_VERIFY_WITH_TIMEOUT(first->isChecked(), kSettle);

        // Return on Download sends the profile: the key's new function is
        // in the keyboard's table.
        const QVector<int> codes = layoutCodes();
        const int place = codes.indexOf(4);
        QVERIFY(place >= 0);
        QVERIFY(tabTo(download));
        press(XK_Return);
        QVERIFY(keyboardRunsUntil([&] {
            return DDevicePageTestAccess::toast(*m_page) == QLatin1String("Download config successful");
        }));
        const QByteArray entry = sim::onboardKeyTable(m_board->state(), 0).mid(4 * place, 4);
        QVERIFY2(entry.size() == 4 && entry != unboundEntry(4), entry.toHex().constData());
    }

    // The restart question of the game-pad mode (asked when an arrow moves
    // to another mode), answered from the keyboard: Return, keypad Enter and
    // Space on the focused "Yes" restart the keyboard in the new mode;
    // Escape is "No".
    void restartNotice_data()
    {
        QTest::addColumn<int>("answer"); // KeySym
        QTest::addColumn<bool>("yes");
        QTest::newRow("Return") << int(XK_Return) << true;
        QTest::newRow("keypad Enter") << int(XK_KP_Enter) << true;
        QTest::newRow("Space") << int(XK_space) << true;
        QTest::newRow("Escape") << int(XK_Escape) << false;
    }

    void restartNotice()
    {
        QFETCH(int, answer);
        QFETCH(bool, yes);
        openWindow();
        const int modeBefore = m_board->state().gamePadMode;
        auto *performanceButton = named<CustomButton>(window(), "toolButton_Performance");
        QVERIFY(tabTo(performanceButton));
        press(XK_space);
        Ui::DPerformancePage *performance = DDevicePageTestAccess::performancePage(*m_page)->form();
        QTRY_VERIFY_WITH_TIMEOUT(performance->radioButton_GamePadXbox360->isVisible(), kSettle);
        QRadioButton *xbox = performance->radioButton_GamePadXbox360;
        QRadioButton *disable = performance->radioButton_GamePadDisable;
        QVERIFY(disable->isChecked());
        // Tab reaches the modes at the one chosen; an arrow moves to the
        // next and chooses it, as in any set of radio buttons.
        QVERIFY(tabTo(disable));
        const KeySym toXbox = xbox->mapTo(window(), QPoint()).x() > disable->mapTo(window(), QPoint()).x() ? XK_Right
                                                                                                          : XK_Down;

        // The question runs its own event loop: it is answered from a timer
        // that looks for it there, with keys only.
        QString asked;
        QString ringCheck = QStringLiteral("not seen");
        bool answered = false;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (answered || !box || !box->isVisible() || !box->isActiveWindow())
                return;
            answered = true;
            asked = box->windowTitle() + QLatin1Char('|') + box->text();
            QAbstractButton *yesButton = nullptr;
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == QLatin1String("Yes"))
                    yesButton = button;
            }
            // "Yes" has the focus and shows it; Tab takes both to "No" and
            // Shift+Tab brings them back.
            if (!yesButton || focus() != yesButton)
                ringCheck = QStringLiteral("Yes is not focused");
            else if (!QTest::qWaitFor([&] { return ringShown(yesButton); }, TavrinTest::scaledMs(10000)))
                ringCheck = QStringLiteral("no ring on Yes");
            else {
                onScreen(box).save(picturePath(QStringLiteral("dark-restart-notice")));
                press(XK_Tab);
                if (!QTest::qWaitFor([&] { return focus() != yesButton && !ringShown(yesButton); },
                                     TavrinTest::scaledMs(10000)))
                    ringCheck = QStringLiteral("Tab does not leave Yes");
                else {
                    press(XK_Tab, true);
                    ringCheck = QTest::qWaitFor([&] { return focus() == yesButton && ringShown(yesButton); },
                                                TavrinTest::scaledMs(10000))
                                    ? QString()
                                    : QStringLiteral("Shift+Tab does not return to Yes");
                }
            }
            press(KeySym(answer));
        });
        answerer.start(50);
        press(toXbox);
        QTRY_VERIFY_WITH_TIMEOUT(answered, TavrinTest::scaledMs(30000));
        QCOMPARE(asked, QStringLiteral("Tip|Note that the device will restart!"));
        QCOMPARE(ringCheck, QString());
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), TavrinTest::scaledMs(20000));
        answerer.stop();

        if (yes) {
            // The keyboard got the mode and restarts in it.
            QTRY_VERIFY_WITH_TIMEOUT(!m_board->isPresent(), TavrinTest::scaledMs(20000));
            QCOMPARE(m_board->state().gamePadMode, 1);

        } else {
            QVERIFY(waitIdle(*m_page));
            QVERIFY(drainTransport(*m_page));
            QVERIFY(m_board->isPresent());
            QCOMPARE(m_board->state().gamePadMode, modeBefore);
            QTRY_VERIFY_WITH_TIMEOUT(disable->isChecked(), kSettle);
            QVERIFY(!xbox->isChecked());
            // The focus went back with the check: Space now keeps the mode
            // that holds and asks nothing.
            QTRY_VERIFY2_WITH_TIMEOUT(focus() == disable, qPrintable(whereIsTheFocus()), kSettle);
            QTRY_VERIFY_WITH_TIMEOUT(ringShown(disable), kSettle);
        }
    }

    // The settings dialog from the title bar's button; its update buttons
    // pressed with Space and Return; Escape closes it.
    void settingsUpdateButtons()
    {
        openWindow();
        auto *settings = named<QPushButton>(window(), "pushButton_Setting");
        QVERIFY(tabTo(settings));
        checkRingDrawn(settings, QStringLiteral("dark-settings-button"));
        press(XK_Return);
        DSettingsDia *dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = window()->findChild<DSettingsDia *>()) && dialog->isVisible()
                                     && dialog->isActiveWindow(),
                                 kSettle);
        QSignalSpy firmware(dialog, &DSettingsDia::sigFirmwareUpgradeCheck);
        QSignalSpy software(dialog, &DSettingsDia::sigUpdateApp);
        QSignalSpy closed(dialog, &DSettingsDia::sigSettingsWindowClose);

        auto *firmwareButton = named<QPushButton>(dialog, "pushButton_UpgradeCheck");
        QVERIFY(tabTo(firmwareButton));
        checkRingDrawn(firmwareButton, QStringLiteral("dark-firmware-check"));
        press(XK_space);
        QTRY_COMPARE_WITH_TIMEOUT(firmware.count(), 1, kSettle);

        auto *softwareButton = named<QPushButton>(dialog, "pushButton_SoftwareUpgrade");
        if (softwareButton->isVisible()) {
            QVERIFY(tabTo(softwareButton));
            checkRingDrawn(softwareButton, QStringLiteral("dark-software-upgrade"));
            press(XK_Return);
            QTRY_COMPARE_WITH_TIMEOUT(software.count(), 1, kSettle);
        }
        QVERIFY(dialog->isVisible());

        // A check box takes Space; Return presses no hidden default button.
        auto *autoStart = named<QCheckBox>(dialog, "checkBox_AutoStart");
        const bool wasChecked = autoStart->isChecked();
        QVERIFY(tabTo(autoStart));
        press(XK_space);
        QTRY_COMPARE_WITH_TIMEOUT(autoStart->isChecked(), !wasChecked, kSettle);
        // Space after Return toggles the box back: by then Return has been
        // handled, and the dialog is still open.
        press(XK_Return);
        press(XK_space);
        QTRY_COMPARE_WITH_TIMEOUT(autoStart->isChecked(), wasChecked, kSettle);
        QVERIFY(dialog->isVisible());

        QPointer<DSettingsDia> alive(dialog);
        press(XK_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!alive || !alive->isVisible(), kSettle);
        QCOMPARE(closed.count(), 1);
    }

    // The tray's menu: Up takes the last entry, Quit; Return (or Space)
    // quits.
    void trayMenuQuit_data()
    {
        QTest::addColumn<int>("choose"); // KeySym
        QTest::newRow("Return") << int(XK_Return);
        QTest::newRow("Space") << int(XK_space);
    }

    void trayMenuQuit()
    {
        QFETCH(int, choose);
        openWindow(0, true);
        QMenu *menu = nullptr;
        for (QMenu *m : window()->findChildren<QMenu *>()) {
            for (QAction *action : m->actions()) {
                if (action->text() == QLatin1String("Quit(&Q)"))
                    menu = m;
            }
        }
        QVERIFY(menu);
        // The tray opens its menu; the keys do the rest.
        menu->popup(window()->mapToGlobal(QPoint(300, 200)));
        QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), kSettle);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        press(XK_Up);
        QTRY_VERIFY_WITH_TIMEOUT(menu->activeAction() && menu->activeAction()->text() == QLatin1String("Quit(&Q)"),
                                 kSettle);
        QVERIFY(onScreen(menu).save(picturePath(QStringLiteral("dark-tray-menu"))));
        QVERIFY(m_window->quitCodes.isEmpty());
        press(KeySym(choose));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->quitCodes, QList<int>{0}, kSettle);
    }

    // The profile menu from the keyboard: Return on "…", Up to the last
    // entry ("Modify Name"), Return; the field has the focus with the name
    // selected, the typed name replaces it and Return keeps it.
    void profileRename()
    {
        openWindow();
        auto *menuButton = named<QPushButton>(window(), "pushButton_ProfileOperate");
        auto *field = named<QLineEdit>(window(), "lineEdit_profileName");
        auto *profiles = named<QComboBox>(window(), "comboBox_profileList");
        QVERIFY(menuButton && field && profiles);
        QVERIFY(tabTo(menuButton));
        checkRingDrawn(menuButton, QStringLiteral("dark-profile-menu-button"));
        press(XK_Return);
        QLabel *create = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((create = qobject_cast<QLabel *>(focus()))
                                     && create->objectName() == QLatin1String("label_CreateNew"),
                                 kSettle);
        QTRY_VERIFY_WITH_TIMEOUT(ringShown(create), kSettle);
        press(XK_Up);
        QTRY_COMPARE_WITH_TIMEOUT(focus()->objectName(), QStringLiteral("label_ModifyNanme"), kSettle);
        QTRY_VERIFY_WITH_TIMEOUT(ringShown(focus()), kSettle);
        QVERIFY(onScreen(focus()->window()).save(picturePath(QStringLiteral("dark-profile-menu"))));
        press(XK_Return);
        QTRY_COMPARE_WITH_TIMEOUT(focus(), static_cast<QWidget *>(field), kSettle);
        QVERIFY(field->hasSelectedText());
        QCOMPARE(field->selectedText(), field->text());

        for (KeySym sym : {XK_w, XK_o, XK_r, XK_k})
            press(sym);
        QTRY_COMPARE_WITH_TIMEOUT(field->text(), QStringLiteral("work"), kSettle);
        press(XK_Return);
        QTRY_COMPARE_WITH_TIMEOUT(profiles->currentText(), QStringLiteral("work"), kSettle);
        QCOMPARE(DDevicePageTestAccess::toast(*m_page), QStringLiteral("Modify profile info successful"));
        // The keyboard is back on the menu's button.
        QTRY_COMPARE_WITH_TIMEOUT(focus(), static_cast<QWidget *>(menuButton), kSettle);

        // Escape in the field drops a new name.
        press(XK_Return);
        QTRY_VERIFY_WITH_TIMEOUT(focus() && focus()->objectName() == QLatin1String("label_CreateNew"), kSettle);
        press(XK_Up);
        QTRY_COMPARE_WITH_TIMEOUT(focus()->objectName(), QStringLiteral("label_ModifyNanme"), kSettle);
        press(XK_Return);
        QTRY_COMPARE_WITH_TIMEOUT(focus(), static_cast<QWidget *>(field), kSettle);
        press(XK_x);
        QTRY_COMPARE_WITH_TIMEOUT(field->text(), QStringLiteral("x"), kSettle);
        press(XK_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!field->isVisible(), kSettle);
        QCOMPARE(profiles->currentText(), QStringLiteral("work"));
    }

    // The ring in every theme: drawn in the theme's accent, which stands
    // out from the control it surrounds.
    void focusRingInEveryTheme_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("Dark") << 0;
        QTest::newRow("Light") << 1;
        QTest::newRow("Blue") << 2;
        QTest::newRow("Pink") << 3;
        QTest::newRow("Other") << 4;
    }

    void focusRingInEveryTheme()
    {
        QFETCH(int, theme);
        openWindow(theme);
        const QString themeName = QString::fromLatin1(QTest::currentDataTag()).toLower();
        for (const char *name : {"toolButton_CustomKey", "pushButton_Download", "pushButton_ProfileOperate"}) {
            auto *control = named<QWidget>(window(), name);
            QVERIFY(control);
            QVERIFY2(tabTo(control), name);
            QTRY_VERIFY2_WITH_TIMEOUT(ringShown(control), name, kSettle);
            const QImage picture = onScreen(control);
            QVERIFY(picture.save(picturePath(themeName + QLatin1Char('-') + QLatin1String(name))));
            // Against the control's own face just inside the ring.
            const QColor ring = keyboardOperation::ringColor();
            const QColor face = picture.pixelColor(6, picture.height() / 2);
            const double contrast = ThemeColor::contrastRatio(ring, face);
            QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1: ring %2 on %3, contrast %4")
                                                     .arg(QLatin1String(name), ring.name(), face.name())
                                                     .arg(contrast)));
        }
    }
};

TAVRIN_TEST_MAIN(TestKeyboardOperationX11)
#include "tst_keyboardoperation_x11.moc"
