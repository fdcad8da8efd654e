// Opens a simulated Hall-effect keyboard in the device page, shows each
// function of the trigger page and the performance page the way a user
// reaches them (the page buttons, then the function buttons), and saves a
// screenshot of each into the build tree (trigger-pages/ beside bin/).

#include "DevicePageFixture.h"

#include "ui/mainwidget/devicePage/DPerformancePageForm.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPageForm.h"
#include "ui/widgets/CustomButton.h"

#include <QCheckBox>
#include <QDir>
#include <QSet>

using namespace pagetest;

// Each data row runs one pass: a simulated keyboard is added, the device page is opened on it,
// buttons are found by object name and clicked, and the page they reveal is saved as a picture and
// checked for content. The rows differ in model, page button, function button and whether rapid
// trigger is switched on. The simulator's keyboard list outlives a row, so it is emptied around
// each one. The order inside a row matters: capabilities arrive before the buttons are used, and
// the theme's delayed styling before the picture is taken.
class TestTriggerPagesDemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager()->initInfo(); }
    void init() { startWithoutKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    void screenshotOfEveryPage_data()
    {
        // An empty functionButton means the row stops at the performance page. The row's name
        // becomes the file name, so two rows with one name would overwrite each other's picture.
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QString>("pageButton");
        QTest::addColumn<QString>("functionButton");
        QTest::addColumn<bool>("rapidTrigger");
        const QByteArray magnetic = "KBM065HERGB";
        QTest::newRow("trigger-travel") << magnetic << "toolButton_TriggerSetting" << "toolButton_Travel" << false;
        // Same buttons as the row above; only the flag differs, and it makes the test tick two
        // check boxes before the picture.
        QTest::newRow("trigger-rapid") << magnetic << "toolButton_TriggerSetting" << "toolButton_Travel" << true;
        QTest::newRow("trigger-axial") << magnetic << "toolButton_TriggerSetting" << "toolButton_Axial" << false;
        QTest::newRow("trigger-calibration") << magnetic << "toolButton_TriggerSetting" << "toolButton_Calibration"
                                             << false;
        QTest::newRow("trigger-rate") << magnetic << "toolButton_TriggerSetting" << "toolButton_Rate" << false;
        QTest::newRow("trigger-deadzone") << magnetic << "toolButton_TriggerSetting" << "toolButton_DeadZone" << false;
        QTest::newRow("performance") << QByteArray("KBM167JLBTRGB") << "toolButton_Performance" << "" << false;
        QTest::newRow("performance-magnetic") << magnetic << "toolButton_Performance" << "" << false;
    }

    void screenshotOfEveryPage()
    {
        QFETCH(QByteArray, model);
        QFETCH(QString, pageButton);
        QFETCH(QString, functionButton);
        QFETCH(bool, rapidTrigger);
        const QByteArray simPath = sim::addKeyboard(keyboard(model));
        auto page = openPage(QString::fromLatin1(simPath));
        QVERIFY(!DDevicePageTestAccess::openPath(*page).isEmpty());
        // True for KBM065HERGB and false for KBM167JLBTRGB, so the plain "performance" row skips
        // this setup.
        if (model.contains("HE")) {
            // Every function: switch types, report rate, dead zones.
            sim::keyboard(simPath)->setCapabilities(0x1c);
            // The simulator's new capabilities reach the session's state with a delay, so the test
            // waits for one of them to show there before it sets the switch types.
            KeyboardState *shown = shownSession(*page)->state();
            QTRY_COMPARE_WITH_TIMEOUT(shown->capabilityValue(KeyboardState::RateOfReturn), 1, TavrinTest::scaledMs(10000));
            shown->setSwitchTypes({1, 2, 3, 4, 5, 6, 7});
        }
        page->updateThemeStyle();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));

        auto *button = page->findChild<CustomButton *>(pageButton);
        QVERIFY(button);
        button->click();
        QWidget *shown = nullptr;
        if (functionButton.isEmpty()) {
            shown = DDevicePageTestAccess::performancePage(*page);
        } else {
            DTriggerSettingPage *trigger = DDevicePageTestAccess::triggerPage(*page);
            auto *function = trigger->findChild<CustomButton *>(functionButton);
            // isHidden() asks about the button itself, so a function the page has hidden for this
            // keyboard fails here instead of being clicked unseen.
            QVERIFY(function && !function->isHidden());
            function->click();
            if (rapidTrigger) {
                trigger->form()->checkBox_QuickTrigger->click();
                trigger->form()->checkBox_SecondarySensitivity->click();
            }
            shown = trigger;
        }
        // isVisible() also needs every parent to be shown, which proves that the page button
        // really switched to this page.
        QVERIFY(shown->isVisible());
        // The theme's scroll bars and value boxes follow 200 ms after a theme.
        QTRY_VERIFY_WITH_TIMEOUT(DDevicePageTestAccess::triggerPage(*page)->form()->frame_3->styleSheet().contains(
                                     QStringLiteral("subcontrol-position")),
                                 TavrinTest::scaledMs(10000));
        QCoreApplication::processEvents();

        const QImage shot = page->grab().toImage();
        QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../trigger-pages"));
        QVERIFY(out.mkpath(QStringLiteral(".")));
        QVERIFY(shot.save(out.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"))));

        // The page area is drawn, not blank.
        const QImage area = shown->grab().toImage();
        // Every second pixel in both directions is sampled. A page painted in one flat colour
        // gives a set of 1, and at least 9 different colours are needed to pass.
        QSet<QRgb> colours;
        for (int y = 0; y < area.height(); y += 2) {
            for (int x = 0; x < area.width(); x += 2)
                colours.insert(area.pixel(x, y));
        }
        QVERIFY2(colours.size() > 8, qPrintable(QString::number(colours.size())));
    }
};

TAVRIN_TEST_MAIN(TestTriggerPagesDemo)
#include "tst_triggerpages_demo.moc"
