// Keyboards of different models at once, as TAVRIN_SIMULATED_KEYBOARD
// shows them (set for this test): a KBM210HERGB (100 keys, every page), a
// KBM002HERGB (82 keys, no lighting page) and a KBM065HERGB (68 keys, no
// side light), in the main window of the program, switched back and forth
// with real clicks on their tiles through the X server. Each page shows and
// sends what belongs to the keyboard shown: a downloaded binding reaches
// only that keyboard's table, the trigger page shows each keyboard's own
// values, the lighting page and the light functions of the key page follow
// the model and the keyboard, and each keyboard has its own Snap Tap pairs.
//
// The window's pictures go to build-test/two-keyboards/.

#include "devicePage/page/DevicePageFixture.h"
#include "devicePage/page/OnboardKeyTable.h"

#include "drovikSdkSimOnboard.h"

#include <QDir>

// Last of the program's headers: it brings the X11 ones.
#include "WindowUser.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace pagetest;

namespace {

// The first keyboard has every page; the second no lighting page and
// another layout.
const QByteArray kFirst = "KBM210HERGB";
const QByteArray kSecond = "KBM002HERGB";
const QByteArray kThird = "KBM065HERGB"; // no side light
constexpr int kA = 4, kD = 7, kE = 8, kW = 26;
constexpr int kTravel = 80;       // 0.80 mm
constexpr int kRapidTrigger = 12; // the trigger mode of rapid trigger
constexpr int kWave = 2;          // the effect code of Wave

QByteArray simPath(const QByteArray &model)
{
    return "sim:" + model + ":usb";
}

sim::KeyboardState stateOf(const QByteArray &model)
{
    const auto board = sim::keyboard(simPath(model));
    return board ? board->state() : sim::KeyboardState();
}

QString shotFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../two-keyboards");
}

int placeOf(const keyboardButCustom *key)
{
    return key->getGridRow() * 22 + key->getGridColumn();
}

} // namespace

class TestTwoKeyboardsX11 : public QObject
{
    Q_OBJECT

    Display *m_x = nullptr;
    std::unique_ptr<MainWidgetTest::WindowUser> m_user;
    std::unique_ptr<DMainWidget> m_window;
    DDevicePage *m_page = nullptr;

    static keyboardButCustom *key(int code) { return viewKeyMap().value(code); }
    DCustomKeysPage *keyPage() const { return m_page->findChild<DCustomKeysPage *>(); }
    QAbstractButton *pageButton(const char *name) const { return m_user->pageButton(name); }

    void shot(const QString &name)
    {
        QDir().mkpath(shotFolder());
        QCoreApplication::processEvents();
        QWidget *top = QApplication::activeWindow() ? QApplication::activeWindow() : m_window.get();
        top->grab().save(shotFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    void click(const QWidget *widget) { QVERIFY(m_user->click(widget)); }

    // The user clicks the tile of a model's keyboard; the window shows that
    // keyboard, open and idle, with its keys in the picture.
    void showKeyboard(const QByteArray &model)
    {
        DDeviceListItem *tile = tileOf(*m_page, model);
        QVERIFY2(tile, model.constData());
        if (DDevicePageTestAccess::openPath(*m_page) != path(simPath(model)))
            click(tile);
        QTRY_VERIFY_WITH_TIMEOUT(DDevicePageTestAccess::openPath(*m_page) == path(simPath(model))
                                     && !DDevicePageTestAccess::busy(*m_page),
                                 TavrinTest::scaledMs(60000));
        QTRY_VERIFY(key(kA) && key(kA)->isVisible());
        QCOMPARE(TavrinTest::shownKeyboard().model(), QString::fromLatin1(model));
    }

    // ---- the pages, each on the first keyboard, then the second, then the first again ----

    // Key A remapped to B on the first keyboard and downloaded: in its
    // table, not in the second's; the second's download sends its own
    // profile; back on the first, its key page shows A as B.
    void keyBinding()
    {
        showKeyboard(kFirst);
        const int firstPlace = layoutCodes().indexOf(kA);
        QVERIFY(firstPlace >= 0);
        const QByteArray secondTableBefore = sim::onboardKeyTable(stateOf(kSecond), 0);

        const auto remapPage = [this] {
            return qobject_cast<DKeyCapturePage *>(keyPage()->functionPage(keyFunctions::RemapKeyButton));
        };
        QVERIFY(m_user->remap(kA, XK_b, [&] { return remapPage()->entryLine()->text() == QLatin1String("B"); }));
        QVERIFY(m_user->download());
        shot(QStringLiteral("first-key-remapped"));
        const QByteArray firstEntry = sim::onboardKeyTable(stateOf(kFirst), 0).mid(4 * firstPlace, 4);
        QVERIFY2(firstEntry.size() == 4 && firstEntry != unboundEntry(kA), firstEntry.toHex().constData());
        QCOMPARE(sim::onboardKeyTable(stateOf(kSecond), 0), secondTableBefore);

        showKeyboard(kSecond);
        const int secondPlace = layoutCodes().indexOf(kA);
        QVERIFY(secondPlace >= 0);
        QVERIFY(m_user->download());
        shot(QStringLiteral("second-downloaded"));
        QCOMPARE(sim::onboardKeyTable(stateOf(kSecond), 0).mid(4 * secondPlace, 4).toHex(),
                 unboundEntry(kA).toHex());
        QCOMPARE(sim::onboardKeyTable(stateOf(kFirst), 0).mid(4 * firstPlace, 4).toHex(), firstEntry.toHex());

        showKeyboard(kFirst);
        click(key(kA));
        QTRY_VERIFY(remapPage()->isVisible());
        QTRY_COMPARE(remapPage()->entryLine()->text(), QStringLiteral("B"));
        shot(QStringLiteral("first-again-key"));
    }

    // W and E set to rapid trigger at 0.80 mm on the first keyboard: the
    // second shows and keeps its own values; back on the first, its keys
    // show 0.80 mm again.
    void triggerValues()
    {
        showKeyboard(kFirst);
        QVERIFY(m_user->setRapidTrigger(kW, kE, QStringLiteral("0.80")));
        auto *trigger = m_page->findChild<DTriggerSettingPage *>();
        const int firstW = placeOf(key(kW));
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(kFirst).triggers.at(firstW).press, kTravel, TavrinTest::scaledMs(10000));
        QCOMPARE(stateOf(kFirst).triggers.at(firstW).mode, quint8(kRapidTrigger));
        shot(QStringLiteral("first-trigger"));

        showKeyboard(kSecond);
        click(pageButton("toolButton_TriggerSetting"));
        QTRY_VERIFY(trigger->isVisible());
        const int secondW = placeOf(key(kW));
        const sim::KeyboardState second = stateOf(kSecond);
        QVERIFY(second.triggers.at(secondW).press != kTravel);
        QTRY_COMPARE(key(kW)->getTriggerTravel(), second.triggers.at(secondW).press);
        QVERIFY(key(kW)->getTriggerMode() != kRapidTrigger);
        shot(QStringLiteral("second-trigger"));

        showKeyboard(kFirst);
        click(pageButton("toolButton_TriggerSetting"));
        QTRY_VERIFY(trigger->isVisible());
        QTRY_COMPARE(key(kW)->getTriggerTravel(), kTravel);
        QCOMPARE(key(kW)->getTriggerMode(), kRapidTrigger);
        QCOMPARE(key(kE)->getTriggerTravel(), kTravel);
        QCOMPARE(stateOf(kSecond).triggers.at(secondW).press, second.triggers.at(secondW).press);
        shot(QStringLiteral("first-again-trigger"));
    }

    // Wave chosen on the first keyboard's lighting page; the second has no
    // lighting page and keeps its effect; back on the first, its lighting
    // page shows Wave.
    void lighting()
    {
        showKeyboard(kFirst);
        QAbstractButton *lightPage = pageButton("toolButton_LightConfig");
        QVERIFY(lightPage);
        click(lightPage);
        QAbstractButton *wave = pageButton("toolButton_Wave");
        QTRY_VERIFY(wave && wave->isVisible());
        click(wave);
        QTRY_COMPARE_WITH_TIMEOUT(quint8(stateOf(kFirst).keyboardLight.at(0)), quint8(kWave),
                                  TavrinTest::scaledMs(10000));
        shot(QStringLiteral("first-lighting"));
        const QByteArray secondLight = stateOf(kSecond).keyboardLight;

        showKeyboard(kSecond);
        QTRY_VERIFY(!lightPage->isVisible());
        QVERIFY(!wave->isVisible());
        QCOMPARE(stateOf(kSecond).keyboardLight, secondLight);
        shot(QStringLiteral("second-no-lighting"));

        showKeyboard(kFirst);
        QTRY_VERIFY(lightPage->isVisible());
        click(lightPage);
        auto *mode = m_page->findChild<QLabel *>(QStringLiteral("label_LightMode"));
        QTRY_VERIFY(mode && mode->isVisible());
        QTRY_COMPARE(mode->text(), QStringLiteral("Wave"));
        shot(QStringLiteral("first-again-lighting"));
    }

    // The key page offers the keyboard-light functions where the model has
    // a lighting page and the side-light functions where it has a side
    // light, for the keyboard shown.
    void lightFunctions()
    {
        const auto shown = [this](const char *name) {
            const QWidget *button = m_page->findChild<QWidget *>(QLatin1String(name));
            return button && button->isVisible();
        };
        const struct
        {
            QByteArray model;
            bool keyboardLight;
            bool sideLight;
        } steps[] = {{kFirst, true, true}, {kThird, true, false}, {kSecond, false, true}, {kFirst, true, true}};
        for (const auto &step : steps) {
            showKeyboard(step.model);
            click(pageButton("toolButton_CustomKey"));
            QTRY_VERIFY2(shown("toolButton_KBLightAbout") == step.keyboardLight, step.model.constData());
            QTRY_VERIFY2(shown("toolButton_SideLightAbout") == step.sideLight, step.model.constData());
            shot(QStringLiteral("light-functions-") + QString::fromLatin1(step.model));
        }
    }

    // A Snap Tap pair, A and D, made, switched on and saved on the first
    // keyboard: the second's editor shows none and the second holds none;
    // back on the first, its editor shows the pair.
    void snapTap()
    {
        showKeyboard(kFirst);
        DSnapTapPage *editor = m_user->openSnapTap();
        QVERIFY(editor);
        QCOMPARE(editor->rows().size(), 0);
        QVERIFY(m_user->makeSnapTapPair(editor, kA, kD));
        QTRY_COMPARE(int(stateOf(kFirst).snapTapOn), 1);
        shot(QStringLiteral("first-snap-tap"));
        QVERIFY(m_user->closeSnapTap(editor));
        QCOMPARE(sim::onboardSnapTapEntries(stateOf(kFirst)).value(0).toHex(), QByteArray("01000407"));

        showKeyboard(kSecond);
        editor = m_user->openSnapTap();
        QVERIFY(editor);
        shot(QStringLiteral("second-snap-tap"));
        QCOMPARE(editor->rows().size(), 0);
        QVERIFY(!editor->isSwitchOn());
        QVERIFY(m_user->closeSnapTap(editor));
        QCOMPARE(int(stateOf(kSecond).snapTapOn), 0);
        QVERIFY(sim::onboardSnapTapEntries(stateOf(kSecond)).value(0).toHex() != QByteArray("01000407"));

        showKeyboard(kFirst);
        editor = m_user->openSnapTap();
        QVERIFY(editor);
        QTRY_VERIFY_WITH_TIMEOUT(editor->isSwitchOn(), TavrinTest::scaledMs(20000));
        QCOMPARE(editor->rows().size(), 1);
        QCOMPARE(editor->workingCopy().key1Code, kA);
        QCOMPARE(editor->workingCopy().key2Code, kD);
        shot(QStringLiteral("first-again-snap-tap"));
        QVERIFY(m_user->closeSnapTap(editor));
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server");
        const char *why = nullptr;
        m_x = TavrinTest::openXTestDisplay(&why);
        QVERIFY2(m_x, why);
        m_user = std::make_unique<MainWidgetTest::WindowUser>(m_x);

        // The program as a user starts it, over the keyboards the
        // environment names.
        MainWidgetTest::dataManager();
        DMainWidgetServices services = DMainWidgetServices::systemDefaults();
        services.quitApplication = [](int) {};
        services.systemTrayAvailable = [] { return false; };
        services.devicePage.askYesNo = [](QWidget *, const QString &, const QString &) { return true; };
        services.devicePage.showMessage = [](QWidget *, const QString &, const QString &text) {
            qDebug().noquote() << "message:" << text;
        };
        m_window = std::make_unique<DMainWidget>(std::move(services));
        m_page = m_window->findChild<DDevicePage *>();
        QVERIFY(m_page);
        m_user->attach(m_window.get());
        m_window->move(0, 0);
        const QList<QVariant> opened = MainWidgetTest::showAndWaitForOpen(m_window.get());
        QVERIFY2(!opened.isEmpty() && opened.at(1).toBool(), "no keyboard opened");
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QVERIFY(waitIdle(*m_page, 60000));
    }

    void cleanupTestCase()
    {
        if (m_window)
            m_window->stopWorkForQuit();
        m_window.reset();
        if (m_x)
            XCloseDisplay(m_x);
    }

    // Each keyboard the environment names has a tile of a connected
    // keyboard, named after its model (the other models of the table are
    // listed off line, as always).
    void everyKeyboardListed()
    {
        const auto connected = [this] {
            QStringList names = DDevicePageTestAccess::tileNames(*m_page).filter(QStringLiteral("(USB)"));
            names.sort();
            return names;
        };
        QTRY_COMPARE(connected(), (QStringList{QStringLiteral("HE100 Full RGB(USB)"), QStringLiteral("HE68 RGB(USB)"),
                                               QStringLiteral("HE75 RGB(USB)")}));
        for (const QByteArray &model : {kFirst, kSecond, kThird})
            QVERIFY2(tileOf(*m_page, model) && tileOf(*m_page, model)->isVisible(), model.constData());
        shot(QStringLiteral("device-list"));
    }

    void eachPageFollowsTheKeyboardShown_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("key binding") << QStringLiteral("keyBinding");
        QTest::newRow("trigger values") << QStringLiteral("triggerValues");
        QTest::newRow("lighting") << QStringLiteral("lighting");
        QTest::newRow("light functions") << QStringLiteral("lightFunctions");
        QTest::newRow("snap tap") << QStringLiteral("snapTap");
    }

    void eachPageFollowsTheKeyboardShown()
    {
        QFETCH(QString, page);
        if (page == QLatin1String("keyBinding"))
            keyBinding();
        else if (page == QLatin1String("triggerValues"))
            triggerValues();
        else if (page == QLatin1String("lighting"))
            lighting();
        else if (page == QLatin1String("lightFunctions"))
            lightFunctions();
        else
            snapTap();
    }
};

TAVRIN_TEST_MAIN(TestTwoKeyboardsX11)
#include "tst_twokeyboards_x11.moc"
