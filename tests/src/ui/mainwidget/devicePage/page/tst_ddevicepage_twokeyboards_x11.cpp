// Two keyboards of different models connected at once, switched back and
// forth with real clicks through the X server on their tiles: the key page
// offers the side-light functions and the trigger page the functions of the
// keyboard shown, never those of the other one, with that keyboard's
// anti-shake; a key clicked on the trigger page shows that keyboard's
// trigger values for it (its answer reaches that page once, the other
// keyboard's session nothing); the profile chosen and the layout's device
// type shown are the shown keyboard's, each keyboard keeping its own; and the
// lighting page follows the shown keyboard's light frames. The window's pictures go
// to build-test/two-keyboards/.

#include "DevicePageFixture.h"

#include "X11UserInput.h"

#include "protocol/commandReports.h"
#include "protocol/hallEffectReports.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSlider>
#include <QWidget>

using namespace pagetest;

namespace {

struct Board
{
    QByteArray model;
    quint8 capabilities; // byte 18 of its status report
    bool sideLight;      // the model's
    int antiShake;       // set on the keyboard before the test switches
    int rapidPress;      // of the key the test clicks on the trigger page
    QByteArray simPath;
};

bool saveShot(QWidget &window, const QString &name)
{
    QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../two-keyboards"));
    return out.mkpath(QStringLiteral(".")) && window.grab().save(out.filePath(name + QStringLiteral(".png")));
}

bool shown(const QWidget &page, const char *name)
{
    const QWidget *widget = child(page, name);
    return widget && widget->isVisible();
}

// Whether the page offers a function button: not hidden by the page (its
// list may sit on a panel that is not in front).
bool offered(const QWidget &page, const char *name)
{
    const QWidget *widget = child(page, name);
    return widget && !widget->isHidden();
}

} // namespace

class TestDevicePageTwoKeyboardsX11 : public QObject
{
    Q_OBJECT

    Display *m_x = nullptr;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        dataManager();
        m_x = XOpenDisplay(nullptr);
        QVERIFY2(m_x, "no X display");
        int event = 0, error = 0, major = 0, minor = 0;
        QVERIFY2(XTestQueryExtension(m_x, &event, &error, &major, &minor), "no XTest");
    }
    void cleanupTestCase()
    {
        sim::removeAllKeyboards();
        if (m_x)
            XCloseDisplay(m_x);
    }

    void eachPageShowsTheKeyboardShown()
    {
        startWithoutKeyboards();
        // Any-keys calibration and rate of return, a side light; switch
        // types and dead zones, no side light.
        Board boards[] = {{"KBM002HERGB", 0x09, true, 2, 20, {}}, {"KBM065HERGB", 0x14, false, 4, 40, {}}};
        for (Board &board : boards) {
            board.simPath = sim::addKeyboard(keyboard(board.model));
            sim::keyboard(board.simPath)->setCapabilities(board.capabilities);
        }
        auto page = makePage();
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        page->move(0, 0);
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        QTRY_VERIFY_WITH_TIMEOUT(opened.count() >= 1, TavrinTest::scaledMs(30000));
        QVERIFY(waitIdle(*page));
        KeyboardSessions *sessions = page->keyboardSessions();
        for (const Board &board : boards) {
            KeyboardSession *session = sessions->session(path(board.simPath));
            QVERIFY(session && session->isConnected());
            QVERIFY(session->transport()->hidApi_Write(hidReport::magneticSetAntiShake(board.antiShake).data()) >= 0);
            QVERIFY(session->transport()->hidApi_Write(hidReport::queryMagnetic(10).data()) >= 0);
            QTRY_COMPARE_WITH_TIMEOUT(session->state()->antiShake(), board.antiShake, TavrinTest::scaledMs(10000));
        }

        int shot = 0;
        bool profileChosen = false;
        for (int board : {1, 0, 1}) {
            const Board &b = boards[board];
            const int before = opened.count();
            DDeviceListItem *tile = tileOf(*page, b.model);
            QVERIFY(tile);
            TavrinTest::xClick(m_x, tile);
            QTRY_VERIFY_WITH_TIMEOUT(opened.count() > before, TavrinTest::scaledMs(30000));
            QCOMPARE(opened.last().at(0).toString(), path(b.simPath));
            QVERIFY(opened.last().at(1).toBool());
            QVERIFY(waitIdle(*page));

            // Each keyboard keeps the store files of its own folder; the
            // pages reach the shown keyboard's.
            for (const Board &each : boards) {
                const KeyboardStoreFiles *files =
                    page->keyboardSessions()->session(path(each.simPath))->controller()->storeFiles();
                const QString folder = QLatin1Char('/') + QString::fromLatin1(each.model) + QLatin1Char('/');
                for (const auto file : {KeyboardStoreFiles::Profile, KeyboardStoreFiles::AxisTrigger}) {
                    const QString named = files->path(file);
                    QVERIFY2(named.isEmpty() || named.contains(folder), qPrintable(named));
                }
            }
            const KeyboardStoreFiles *shownFiles =
                page->keyboardSessions()->session(path(b.simPath))->controller()->storeFiles();
            QVERIFY(!shownFiles->path(KeyboardStoreFiles::AxisTrigger).isEmpty());
            QCOMPARE(TavrinTest::shownFile(KeyboardStoreFiles::Profile), shownFiles->path(KeyboardStoreFiles::Profile));
            QCOMPARE(TavrinTest::shownFile(KeyboardStoreFiles::AxisTrigger), shownFiles->path(KeyboardStoreFiles::AxisTrigger));

            // The profile shown is the shown keyboard's: the second model
            // gets a second profile, chosen with the keyboard in the list;
            // the first keeps its first.
            auto *profiles = page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
            QVERIFY(profiles);
            KeyboardSession *shownSession = sessions->current();
            QVERIFY(shownSession && shownSession->path() == path(b.simPath));
            if (board == 1 && !profileChosen) {
                page->profileBar()->onProfileCreate();
                QTRY_COMPARE(profiles->count(), 2);
                // The new profile is the current one; the list takes the
                // first and then the new one again from the keyboard.
                QCOMPARE(profiles->currentData().toInt(), 2);
                for (const KeySym step : {KeySym(XK_Up), KeySym(XK_Down)}) {
                    TavrinTest::xClick(m_x, profiles);
                    QTRY_VERIFY(profiles->view()->isVisible());
                    QVERIFY(TavrinTest::xKey(m_x, step));
                    QVERIFY(TavrinTest::xKey(m_x, XK_Return));
                    QTRY_VERIFY(!profiles->view()->isVisible());
                    QTRY_COMPARE(profiles->currentData().toInt(), step == XK_Up ? 1 : 2);
                }
                profileChosen = true;
            }
            const int profile = board == 1 ? 2 : 1;
            QTRY_COMPARE(profiles->currentData().toInt(), profile);
            QCOMPARE(shownSession->state()->profileIndex(), profile);
            QCOMPARE(TavrinTest::shownKeyboard().profileIndex(), profile);
            // The layout's device type (both models are magnetic keyboards):
            // the trigger page is offered.
            QCOMPARE(shownSession->state()->deviceType(), 4);
            QCOMPARE(TavrinTest::shownKeyboard().deviceType(), 4);
            QVERIFY(TavrinTest::shownKeyboard().isMagnetic());
            QVERIFY(offered(*page, "toolButton_TriggerSetting"));
            QCOMPARE(TavrinTest::shownKeyboard().model(), QString::fromLatin1(b.model));
            if (profileChosen) {
                const Board &otherBoard = boards[1 - board];
                const KeyboardSession *hidden = sessions->session(path(otherBoard.simPath));
                QCOMPARE(hidden->state()->profileIndex(), board == 1 ? 1 : 2);
                QCOMPARE(hidden->state()->model(), QString::fromLatin1(otherBoard.model));
            }

            TavrinTest::xClick(m_x, child(*page, "toolButton_CustomKey"));
            QTRY_VERIFY(shown(*page, "page_CustomKeys"));
            QCOMPARE(offered(*page, "toolButton_SideLightAbout"), b.sideLight);
            QVERIFY(saveShot(*page, QStringLiteral("%1-%2-keys").arg(++shot).arg(QLatin1String(b.model))));

            // The performance page shows the shown keyboard's game-pad mode
            // and follows its prohibit-sleep value, not the other one's.
            QVERIFY(offered(*page, "toolButton_Performance"));
            TavrinTest::xClick(m_x, child(*page, "toolButton_Performance"));
            QTRY_VERIFY(shown(*page, "page_Performance"));
            auto *gamePad = page->findChild<QWidget *>(QStringLiteral("frame_GamePad"));
            auto *prohibit = page->findChild<QCheckBox *>(QStringLiteral("checkBox_ProhibitSleep"));
            QVERIFY(gamePad && prohibit);
            QCOMPARE(!gamePad->isHidden(), shownSession->state()->gamePadMode() != -1);
            const int sleep = shownSession->state()->prohibitSleep();
            QCOMPARE(prohibit->isChecked(), sleep != 0);
            KeyboardSession *hidden = sessions->session(path(boards[1 - board].simPath));
            hidden->state()->setProhibitSleep(hidden->state()->prohibitSleep() == 0 ? 1 : 0);
            QCOMPARE(prohibit->isChecked(), sleep != 0);
            shownSession->state()->setProhibitSleep(sleep == 0 ? 1 : 0);
            QCOMPARE(prohibit->isChecked(), sleep == 0);
            shownSession->state()->setProhibitSleep(sleep);
            QCOMPARE(prohibit->isChecked(), sleep != 0);
            QVERIFY(saveShot(*page, QStringLiteral("%1-%2-performance").arg(shot).arg(QLatin1String(b.model))));


            TavrinTest::xClick(m_x, child(*page, "toolButton_TriggerSetting"));
            QTRY_VERIFY(shown(*page, "page_TriggerSetting") && shown(*page, "toolButton_Travel"));
            const QList<bool> functions{shown(*page, "toolButton_Axial"), shown(*page, "toolButton_Rate"),
                                        shown(*page, "toolButton_DeadZone")};
            const QList<bool> expected{(b.capabilities & 0x04) != 0, (b.capabilities & 0x08) != 0,
                                       (b.capabilities & 0x10) != 0};
            QCOMPARE(functions, expected);
            DTriggerSettingPage *trigger = DDevicePageTestAccess::triggerPage(*page);
            auto *antiShake = trigger->findChild<QLabel *>(QStringLiteral("label_AntiShake"));
            auto *rapidPress = trigger->findChild<QSlider *>(QStringLiteral("horizontalSlider_PressJourney"));
            QVERIFY(antiShake && rapidPress);
            QCOMPARE(antiShake->text(), QString::number(b.antiShake));

            // A click on key A asks the keyboard shown for its values.
            KeyboardSession *current = sessions->current();
            KeyboardSession *other = sessions->session(path(boards[1 - board].simPath));
            QVERIFY(current && other && current != other);
            keyboardButCustom *keyA = viewKeyMap().value(4);
            QVERIFY(keyA);
            const hidReport::KeyMask mask = hidReport::keyMask({qMakePair(keyA->getGridRow(), keyA->getGridColumn())});
            QVERIFY(current->transport()->hidApi_Write(
                        hidReport::magneticApply(13, mask, 150, 140, b.rapidPress, 30).data()) >= 0);
            QSignalSpy currentTold(current->state(), &KeyboardState::sigKeyTriggerTold);
            QSignalSpy otherTold(other->state(), &KeyboardState::sigKeyTriggerTold);
            TavrinTest::xClick(m_x, keyA);
            QTRY_COMPARE_WITH_TIMEOUT(currentTold.count(), 1, TavrinTest::scaledMs(10000));
            QTRY_COMPARE(rapidPress->value(), b.rapidPress);
            // One more question of the test's own, answered after anything
            // the click still brings: the click's answer came once.
            QVERIFY(current->queryKeyTrigger(keyA->getGridRow(), keyA->getGridColumn()));
            QTRY_VERIFY_WITH_TIMEOUT(currentTold.count() >= 2, TavrinTest::scaledMs(10000));
            QCOMPARE(currentTold.count(), 2);
            QCOMPARE(otherTold.count(), 0);
            QVERIFY(saveShot(*page, QStringLiteral("%1-%2-trigger").arg(shot).arg(QLatin1String(b.model))));
        }

        // Light frames that come too slowly to the keyboard shown make the
        // lighting page send its effect again; those of the other keyboard
        // do not.
        auto *lights = page->findChild<DLightsConfigPage *>();
        QVERIFY(lights);
        QSignalSpy resent(lights, &DLightsConfigPage::sigLightConfigHaveChanged);
        KeyboardSession *other = sessions->session(path(boards[0].simPath));
        QVERIFY(other && sessions->current() && sessions->current() != other);
        // The transport signals on the thread that streams the frames; the
        // link, the sessions and the page pass it on at once.
        emit other->transport()->sigUpdateAllKeysRgbTimeout();
        QCoreApplication::processEvents();
        QCOMPARE(resent.count(), 0);
        emit sessions->current()->transport()->sigUpdateAllKeysRgbTimeout();
        QTRY_COMPARE(resent.count(), 1);
        QCOMPARE(resent.at(0).at(0).toInt(), -5);
    }
};

TAVRIN_TEST_MAIN(TestDevicePageTwoKeyboardsX11)
#include "tst_ddevicepage_twokeyboards_x11.moc"
