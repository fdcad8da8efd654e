// Two keyboards of different models connected at once, switched back and
// forth with real clicks through the X server on their tiles: the key page
// offers the side-light functions and the trigger page the functions of the
// keyboard shown, never those of the other one, and the lighting page
// follows the shown keyboard's light frames. The window's pictures go
// to build-test/two-keyboards/.

#include "DevicePageFixture.h"

#include "X11UserInput.h"

#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"

#include <QDir>
#include <QWidget>

using namespace pagetest;

namespace {

struct Board
{
    QByteArray model;
    quint8 capabilities; // byte 18 of its status report
    bool sideLight;      // the model's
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
        Board boards[] = {{"KBM002HERGB", 0x09, true, {}}, {"KBM065HERGB", 0x14, false, {}}};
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

        int shot = 0;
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
            QCOMPARE(dataManager()->getCurrentProfileXmlPath(), shownFiles->path(KeyboardStoreFiles::Profile));
            QCOMPARE(dataManager()->getAxisTriggerXmlPath(), shownFiles->path(KeyboardStoreFiles::AxisTrigger));

            TavrinTest::xClick(m_x, child(*page, "toolButton_CustomKey"));
            QTRY_VERIFY(shown(*page, "page_CustomKeys"));
            QCOMPARE(offered(*page, "toolButton_SideLightAbout"), b.sideLight);
            QVERIFY(saveShot(*page, QStringLiteral("%1-%2-keys").arg(++shot).arg(QLatin1String(b.model))));

            TavrinTest::xClick(m_x, child(*page, "toolButton_TriggerSetting"));
            QTRY_VERIFY(shown(*page, "page_TriggerSetting") && shown(*page, "toolButton_Travel"));
            const QList<bool> functions{shown(*page, "toolButton_Axial"), shown(*page, "toolButton_Rate"),
                                        shown(*page, "toolButton_DeadZone")};
            const QList<bool> expected{(b.capabilities & 0x04) != 0, (b.capabilities & 0x08) != 0,
                                       (b.capabilities & 0x10) != 0};
            QCOMPARE(functions, expected);
            QVERIFY(saveShot(*page, QStringLiteral("%1-%2-trigger").arg(shot).arg(QLatin1String(b.model))));
        }

        // Light frames that come too slowly to the keyboard shown make the
        // lighting page send its effect again; those of the other keyboard
        // do not.
        auto *lights = page->findChild<DLightsConfigPage *>();
        QVERIFY(lights);
        QSignalSpy resent(lights, &DLightsConfigPage::sigLightConfigHaveChanged);
        KeyboardSessions *sessions = page->keyboardSessions();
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
