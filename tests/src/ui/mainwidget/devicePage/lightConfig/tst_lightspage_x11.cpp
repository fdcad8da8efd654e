// The lighting page on a real X server: the desktop-colour effect follows
// the screen area picked on the page (a pattern of two colours drawn over
// the whole screen), and screenshots of the page in each of its three
// settings pages, taken from the device page of an open simulated keyboard
// (written to lights-page/ beside bin/); a scheme renamed by hand and kept
// over a restart, and a change on a profile file gone bad, by clicks and
// keys sent through the X server.

#include "LightsPageRig.h"

#include "ui/mainwidget/devicePage/lightConfig/DPluginWidget.h"
#include "lightEngine/lightDealMain.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

// Xlib last: its macros would rename names of the headers above.
#include "X11UserInput.h"

using namespace lightsPageTest;

namespace {

// Left half red, right half blue, over the whole screen.
class Pattern : public QWidget
{
public:
    Pattern()
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, width() / 2, height()), QColor(255, 0, 0));
        painter.fillRect(QRect(width() / 2, 0, width() - width() / 2, height()), QColor(0, 0, 255));
    }
};

// The colours the engine sampled, as "r,g,b" texts, one per grid cell.
QSet<QString> sampledColours(const lightDealMain &engine)
{
    QSet<QString> colours;
    for (int row = 0; row < engine.screenGridRows(); ++row) {
        for (int column = 0; column < engine.screenGridColumns(); ++column) {
            const QColor c = engine.keyColor(row, column);
            colours.insert(QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue()));
        }
    }
    return colours;
}

void click(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void save(QWidget *widget, const QString &name)
{
    QCoreApplication::processEvents();
    const QImage shot = widget->grab().toImage();
    QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../lights-page"));
    QVERIFY(out.mkpath(QStringLiteral(".")));
    QVERIFY(shot.save(out.filePath(name + QStringLiteral(".png"))));
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3) {
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    }
    QVERIFY2(colours.size() > 40, qPrintable(QString::number(colours.size())));
}

} // namespace

class TestLightsPageX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        pagetest::dataManager();
        const char *why = nullptr;
        m_x = TavrinTest::openXTestDisplay(&why);
        QVERIFY2(m_x, why);
    }
    void cleanupTestCase()
    {
        if (m_x)
            XCloseDisplay(m_x);
    }
    void screenAreaIsSampled();
    void screenshotsOfTheSettingsPages();
    void schemeNameTypedByHandOutlastsARestart();
    void changeOnABrokenProfileIsToldByHand();

private:
    Display *m_x = nullptr;
};

void TestLightsPageX11::screenAreaIsSampled()
{
    // A keyboard picture of 600 x 200: the first area is that size on the
    // screen, in its middle.
    pagetest::dataManager()->setLightValueB(600);
    pagetest::dataManager()->setLightValueA(200);
    Rig rig(false);
    QVERIFY(QTest::qWaitForWindowExposed(rig.page.get()));
    lightDealMain engine;
    hidStructInfoAll info;
    hidStructInfoAll::setText(info.hidName, QByteArrayLiteral("KBM002HERGB"));
    info.keyCount = 104;
    engine.setHidStructInfo(info);
    QVERIFY(engine.screenGridRows() > 0 && engine.screenGridColumns() > 1);

    Pattern pattern;
    pattern.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pattern));
    // The pattern is on the screen before the page grabs it.
    QTRY_VERIFY_WITH_TIMEOUT(
        [] {
            QScreen *screen = QGuiApplication::primaryScreen();
            const QImage left = screen->grabWindow(0, 10, 10, 1, 1).toImage();
            const QImage right = screen->grabWindow(0, screen->geometry().width() - 10, 10, 1, 1).toImage();
            return !left.isNull() && !right.isNull() && left.pixelColor(0, 0) == QColor(255, 0, 0)
                   && right.pixelColor(0, 0) == QColor(0, 0, 255);
        }(),
        TavrinTest::scaledMs(20000));

    QSignalSpy areas(pagetest::dataManager(), &DDataManager::sigDesktopDetectionAreaInfo);
    click(rig.child<QWidget>("toolButton_ExpandCollectDesktopColor"));
    DPluginWidget *picker = rig.page->screenAreaPicker();
    QVERIFY(picker->hasSelection());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();

    // Centred: both colours.
    rig.clock->advance(DLightsConfigPage::kCollectIntervalMs);
    QCOMPARE(areas.count(), 1);
    const QRect centred(areas.at(0).at(0).toInt(), areas.at(0).at(1).toInt(), areas.at(0).at(2).toInt(),
                        areas.at(0).at(3).toInt());
    // (within a picture pixel: the picker shows the screen scaled down)
    const int pixel = int(picker->getPictureScale()) + 1;
    QVERIFY2(qAbs(centred.width() - 600) <= pixel && qAbs(centred.height() - 200) <= pixel,
             qPrintable(QStringLiteral("%1 x %2").arg(centred.width()).arg(centred.height())));
    QVERIFY(qAbs(centred.center().x() - available.width() / 2) <= 2 * pixel);
    QCOMPARE(sampledColours(engine), (QSet<QString>{"255,0,0", "0,0,255"}));

    // Over the left half, then the right half: one colour each.
    const QRect area = picker->getSelectArea();
    picker->setSelectArea(0, area.y(), area.width(), area.height());
    rig.clock->advance(DLightsConfigPage::kCollectIntervalMs);
    QCOMPARE(sampledColours(engine), QSet<QString>{"255,0,0"});
    const int pictureWidth = int(available.width() / picker->getPictureScale());
    picker->setSelectArea(pictureWidth - area.width() - 1, area.y(), area.width(), area.height());
    rig.clock->advance(DLightsConfigPage::kCollectIntervalMs);
    QCOMPARE(sampledColours(engine), QSet<QString>{"0,0,255"});

    // A click on the picker stores the area in the profile.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(2, 2));
    desktopAreaColorCollectInfo stored{};
    QVERIFY(CDrovikXML_ExpandLight_SelectProfileDesktopAreaColorCollectDataInfo(local(rig.file).constData(), "1",
                                                                               &stored));
    QCOMPARE(QRect(stored.x, stored.y, stored.width, stored.height), picker->getSelectArea());
    // Another effect ends the sampling.
    click(rig.child<QWidget>("toolButton_Wave"));
    rig.clock->advance(10 * DLightsConfigPage::kCollectIntervalMs);
    QCOMPARE(areas.count(), 3);
}

void TestLightsPageX11::screenshotsOfTheSettingsPages()
{
    pagetest::startWithoutKeyboards();
    const QByteArray simPath = drovik::sim::addKeyboard(pagetest::keyboard("KBM167JLBTRGB"));
    auto page = pagetest::openPage(pagetest::path(simPath));
    page->updateThemeStyle();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QVERIFY(!pagetest::child(*page, "toolButton_LightConfig")->isHidden());
    click(pagetest::child(*page, "toolButton_LightConfig"));
    auto *lights = page->findChild<DLightsConfigPage *>();
    QVERIFY(lights);

    // Colours: the Wave effect with its directions, colours and swatches.
    click(lights->findChild<QWidget *>(QStringLiteral("toolButton_Wave")));
    // The keyboard picture shows the effect's light.
    QTRY_VERIFY_WITH_TIMEOUT(
        [] {
            for (keyboardButCustom *key : pagetest::viewKeyList()) {
                if (key && key->getKeyLightColor().alpha() > 0)
                    return true;
            }
            return false;
        }(),
        TavrinTest::scaledMs(20000));
    save(page.get(), QStringLiteral("colour"));
    // Custom lights: the schemes beside the colours.
    click(lights->findChild<QWidget *>(QStringLiteral("toolButton_ExpandCustomLight")));
    save(page.get(), QStringLiteral("custom"));
    // The screen area, on a picture of the screen.
    click(lights->findChild<QWidget *>(QStringLiteral("toolButton_ExpandCollectDesktopColor")));
    QVERIFY(lights->screenAreaPicker()->hasSelection());
    save(page.get(), QStringLiteral("desktop"));
    // Hardware sensing: sensor, ranges and colours.
    click(lights->findChild<QWidget *>(QStringLiteral("toolButton_ExpandHardwareSensing")));
    QCOMPARE(pagetest::shownPage(*lights, "stackedWidget_LightSetingAbout"),
             QStringLiteral("page_HardwareSensingColor"));
    save(page.get(), QStringLiteral("sensing"));
    page.reset();
    drovik::sim::removeAllKeyboards();
}

// A scheme renamed as a user does it (a double click on its row, the name
// typed, Save) is in the keyboard's profile file, and a page made anew over
// that file, as after a restart, shows it.
void TestLightsPageX11::schemeNameTypedByHandOutlastsARestart()
{
    Rig rig(false);
    rig.page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.page.get()));
    TavrinTest::XUserHand hand(m_x);
    QVERIFY(hand.click(rig.child<QWidget>("toolButton_ExpandCustomLight")));
    QTRY_COMPARE_WITH_TIMEOUT(rig.page->customLightItems().size(), 5, TavrinTest::scaledMs(5000));
    DCustomLightListItem *row = rig.page->customLightItems().at(1);

    // The double click: two presses within the double-click time.
    auto *label = row->findChild<QWidget *>(QStringLiteral("label_CustomItemName"));
    QVERIFY(hand.click(label));
    const QPoint at = label->mapToGlobal(label->rect().center());
    XTestFakeMotionEvent(m_x, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(m_x, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_x, 1, False, CurrentTime);
    XSync(m_x, False);
    QTRY_VERIFY_WITH_TIMEOUT(row->isEditingName(), TavrinTest::scaledMs(5000));

    auto *edit = row->findChild<QLineEdit *>(QStringLiteral("lineEdit_CustomItemName"));
    QVERIFY(hand.click(edit));
    QTRY_VERIFY_WITH_TIMEOUT(edit->hasFocus(), TavrinTest::scaledMs(5000));
    hand.selectAll();
    QVERIFY(hand.type(QStringLiteral("evening2")));
    QTRY_COMPARE_WITH_TIMEOUT(edit->text(), QStringLiteral("evening2"), TavrinTest::scaledMs(5000));
    QVERIFY(hand.click(row->findChild<QWidget *>(QStringLiteral("pushButton_Save"))));
    QTRY_VERIFY_WITH_TIMEOUT(!row->isEditingName(), TavrinTest::scaledMs(5000));
    QCOMPARE(rig.toasts.last(), QStringLiteral("Modify custom light name successful"));
    QCOMPARE(QString::fromUtf8(rig.schemes().at(1).name), QStringLiteral("evening2"));

    // The page and its keyboard's controller made anew over the same file.
    rig.page.reset();
    rig.controller.reset();
    DrovikXml::resetCacheForTesting();
    rig.controller = std::make_unique<KeyboardController>(static_cast<MainHidInterFace *>(nullptr));
    QVERIFY(rig.controller->storeFiles()->setPath(KeyboardStoreFiles::Profile, rig.file));
    rig.page = std::make_unique<DLightsConfigPage>(nullptr, rig.clock);
    rig.page->resize(1260, 425);
    rig.page->setProfileNumber(1);
    rig.page->setController(rig.controller.get());
    rig.page->setSupportedLightModes(modes(allKeyboardCodes()), modes({0, 1, 2, 3, 4, 5}));
    rig.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.page.get()));
    QVERIFY(hand.click(rig.child<QWidget>("toolButton_ExpandCustomLight")));
    QTRY_COMPARE_WITH_TIMEOUT(rig.page->customLightItems().size(), 5, TavrinTest::scaledMs(5000));
    QCOMPARE(rig.page->customLightItems().at(1)->shownName(), QStringLiteral("evening2"));
}

// A direction chosen by a click while the profile file has gone bad: the
// user is told, and the file is left as it is.
void TestLightsPageX11::changeOnABrokenProfileIsToldByHand()
{
    Rig rig(false);
    QVERIFY(QTest::qWaitForWindowExposed(rig.page.get()));
    TavrinTest::XUserHand hand(m_x);
    QVERIFY(hand.click(rig.child<QWidget>("toolButton_Wave")));
    QTRY_COMPARE_WITH_TIMEOUT(rig.page->keyboardModeCode(), 2, TavrinTest::scaledMs(5000));
    const QByteArray broken("<?xml version=\"1.0\"?>\n<drovikProfiles><Profile1 index=\"1\">");
    {
        QFile file(rig.file);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(broken);
    }
    QVERIFY(hand.click(rig.child<QWidget>("pushButton_Left")));
    QTRY_COMPARE_WITH_TIMEOUT(rig.toasts, QStringList{QStringLiteral("The light setting could not be saved")},
                              TavrinTest::scaledMs(5000));
    QFile file(rig.file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), broken);
    QCOMPARE(QDir(rig.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("appProfile_Default.xml")});
}

TAVRIN_TEST_MAIN(TestLightsPageX11)
#include "tst_lightspage_x11.moc"
