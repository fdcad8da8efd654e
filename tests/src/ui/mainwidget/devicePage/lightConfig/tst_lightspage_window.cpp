// The lighting page in the whole main window with a simulated keyboard: the
// Light button opens it, the hardware-sensing colour buttons open the colour
// dialog over the dimmed window, and a saved colour comes back to the page
// and into the profile. Screenshots (the window on the Light tab, and with
// the dialog over it) go to lights-page/ beside bin/.

#include "../page/DevicePageFixture.h"

#include "ui/mainwidget/devicePage/DParameterConfigDia.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

#include "drovikSdk.h"
#include "drovikSdkSim.h"

#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

using namespace MainWidgetTest;

Q_DECLARE_METATYPE(colorInfoData)

namespace {

void click(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The window with the dialog painted where it stands over it.
QImage windowWithDialog(QWidget *window, QWidget *dialog)
{
    QImage shot = window->grab().toImage();
    if (dialog) {
        QPainter painter(&shot);
        painter.drawPixmap(dialog->geometry().topLeft() - window->geometry().topLeft(), dialog->grab());
    }
    return shot;
}

bool save(const QImage &shot, const QString &name)
{
    QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../lights-page"));
    return out.mkpath(QStringLiteral(".")) && shot.save(out.filePath(name + QStringLiteral(".png")));
}

DParameterConfigDia *openDialog(QWidget *window)
{
    DParameterConfigDia *found = nullptr;
    const bool open = QTest::qWaitFor(
        [&] {
            found = window->findChild<DParameterConfigDia *>();
            return found && found->isVisible();
        },
        TavrinTest::scaledMs(20000));
    return open ? found : nullptr;
}

} // namespace

class TestLightsPageWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(CDrovikHid_Init(), 0);
        qRegisterMetaType<colorInfoData>("colorInfoData");
        drovik::sim::removeAllKeyboards();
    }
    void cleanup() { drovik::sim::removeAllKeyboards(); }
    void sensingColoursFromTheWindow();
};

void TestLightsPageWindow::sensingColoursFromTheWindow()
{
    drovik::sim::addKeyboard(pagetest::keyboard("KBM167JLBTRGB"));
    auto window = makeWindow(sdkTable());
    DMainWidget *w = window->widget.get();
    auto *devicePage = w->findChild<DDevicePage *>();
    QVERIFY(devicePage);
    QSignalSpy opened(devicePage, &DDevicePage::deviceOpenFinished);
    w->resize(1500, 900);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    // The open keyboard has lights: the Light button leads to the page.
    QWidget *lightButton = w->findChild<QWidget *>(QStringLiteral("toolButton_LightConfig"));
    QVERIFY(lightButton);
    QTRY_VERIFY_WITH_TIMEOUT(lightButton->isVisible(), TavrinTest::scaledMs(30000));
    // The keyboard is open once the device page said so and is idle (before
    // the open starts the page is idle too).
    QVERIFY(opened.size() > 0 || opened.wait(TavrinTest::scaledMs(30000)));
    QVERIFY(pagetest::waitIdle(*devicePage, 30000));
    click(lightButton);
    auto *lights = w->findChild<DLightsConfigPage *>();
    QVERIFY(lights);
    QTRY_VERIFY(lights->isVisible());
    click(lights->findChild<QWidget *>(QStringLiteral("toolButton_ExpandHardwareSensing")));
    QCOMPARE(lights->keyboardModeCode(), 102);
    QCOMPARE(pagetest::shownPage(*lights, "stackedWidget_LightSetingAbout"),
             QStringLiteral("page_HardwareSensingColor"));
    // The keyboard picture shows the effect's light.
    QTRY_VERIFY_WITH_TIMEOUT(
        [] {
            for (keyboardButCustom *key : pagetest::viewKeyList()) {
                if (key && key->isVisible() && key->getKeyLightColor().alpha() > 0)
                    return true;
            }
            return false;
        }(),
        TavrinTest::scaledMs(20000));
    QVERIFY(save(windowWithDialog(w, nullptr), QStringLiteral("window-sensing")));

    const QByteArray file = QFile::encodeName(TavrinTest::shownFile(KeyboardStoreFiles::Profile));
    const QByteArray profile = QByteArray::number(TavrinTest::shownKeyboard().profileIndex());
    QVERIFY(!file.isEmpty());

    // The middle range's colour: the dialog opens over the dimmed window
    // with the stored colour, and Save brings the new one to the page.
    hardwareSensingInfoData before{};
    QVERIFY(CDrovikXML_ExpandLight_SelectProfileHardwareSensingInfoDataInfo(file.constData(), profile.constData(),
                                                                           &before));
    click(lights->findChild<QWidget *>(QStringLiteral("pushButton_MiddleColor")));
    QPointer<DParameterConfigDia> dialog = openDialog(w);
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QSlider *>(QStringLiteral("SliderRed"))->value(), before.orangeColorR);
    dialog->findChild<QSlider *>(QStringLiteral("SliderRed"))->setValue(30);
    dialog->findChild<QSlider *>(QStringLiteral("SliderGreen"))->setValue(60);
    dialog->findChild<QSlider *>(QStringLiteral("SliderBlue"))->setValue(90);
    QVERIFY(save(windowWithDialog(w, dialog), QStringLiteral("window-sensing-colour")));
    click(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Save")));
    QTRY_VERIFY(!dialog);
    hardwareSensingInfoData after{};
    QVERIFY(CDrovikXML_ExpandLight_SelectProfileHardwareSensingInfoDataInfo(file.constData(), profile.constData(),
                                                                           &after));
    QCOMPARE(QColor(after.orangeColorR, after.orangeColorG, after.orangeColorB), QColor(30, 60, 90));
    QCOMPARE(after.normalColorG, before.normalColorG);
    QCOMPARE(lights->hardwareSensingRecord().orangeColorB, 90);
    QVERIFY(lights->findChild<QPushButton *>(QStringLiteral("pushButton_MiddleColor"))
                ->styleSheet()
                .contains(QStringLiteral("rgb(30, 60, 90)")));

    // The background colour is the effect's second colour: the page takes
    // it and hands it on to the lighting engine. (The sensor sweeps of the
    // process hand the record on too, once a second.)
    QSignalSpy changed(lights, &DLightsConfigPage::sigLightConfigHaveChanged);
    auto backgroundsHandedOn = [&changed] {
        int n = 0;
        for (const QList<QVariant> &args : changed)
            n += args.at(1).value<colorInfoData>().color2B == 200 ? 1 : 0;
        return n;
    };
    click(lights->findChild<QWidget *>(QStringLiteral("pushButton_BackgroundColor")));
    dialog = openDialog(w);
    QVERIFY(dialog);
    dialog->findChild<QSlider *>(QStringLiteral("SliderBlue"))->setValue(200);
    click(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Save")));
    QTRY_VERIFY(!dialog);
    QVERIFY(backgroundsHandedOn() >= 1);
    QCOMPARE(lights->colorInfo().color2B, 200);
    colorInfoData stored{};
    QVERIFY(CDrovikXML_SelectProfileColorDataInfo(file.constData(), profile.constData(), 0, 102, &stored));
    QCOMPARE(stored.color2B, 200);

    // Cancel stores nothing and the page keeps its colour.
    click(lights->findChild<QWidget *>(QStringLiteral("pushButton_HighColor")));
    dialog = openDialog(w);
    QVERIFY(dialog);
    dialog->findChild<QSlider *>(QStringLiteral("SliderRed"))->setValue(before.redColorR == 1 ? 2 : 1);
    click(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Cancel")));
    QTRY_VERIFY(!dialog);
    QVERIFY(CDrovikXML_ExpandLight_SelectProfileHardwareSensingInfoDataInfo(file.constData(), profile.constData(),
                                                                           &after));
    QCOMPARE(after.redColorR, before.redColorR);
    QCOMPARE(lights->hardwareSensingRecord().redColorR, before.redColorR);
}

TAVRIN_TEST_MAIN(TestLightsPageWindow)
#include "tst_lightspage_window.moc"
