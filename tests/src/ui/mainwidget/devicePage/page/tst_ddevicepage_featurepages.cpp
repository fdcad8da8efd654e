// The feature pages the device page builds when they are first needed (the
// lighting, trigger and performance pages): none of them before a keyboard
// opens, each one there once a keyboard that has it opens, in the theme in
// use at that moment and not in the one the page started with.

#include "DevicePageFixture.h"

#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"

#include <QScopeGuard>

using namespace pagetest;

namespace {

const QByteArray kHe68 = "KBM065HERGB"; // magnetic, with the lighting page

QString sheetOf(const QWidget *page, const char *name)
{
    const auto *widget = page ? page->findChild<QWidget *>(QLatin1String(name)) : nullptr;
    return widget ? widget->styleSheet() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

} // namespace

class TestDevicePageFeaturePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }
    void init() { startWithoutKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    // The page shown at the start holds none of the hidden feature pages.
    void noHiddenPageBeforeAKeyboardOpens()
    {
        auto page = makePage({std::make_shared<FakeClock>()});
        QVERIFY(page->findChild<DCustomKeysPage *>());
        QVERIFY(!page->findChild<DLightsConfigPage *>());
        QVERIFY(!page->findChild<DTriggerSettingPage *>());
        QVERIFY(!page->findChild<DPerformancePage *>());
        // A theme or language change reaches the page all the same.
        page->updateThemeStyle();
        page->retranslateText();
        QVERIFY(!page->findChild<DLightsConfigPage *>());
    }

    // A theme chosen after the page was made, before a keyboard opened: the
    // pages built as the keyboard opens come in that theme.
    void pagesBuiltLaterTakeTheThemeInUse_data()
    {
        QTest::addColumn<int>("theme");
        for (int theme = 1; theme <= 4; ++theme)
            QTest::addRow("theme %d", theme) << theme;
    }
    void pagesBuiltLaterTakeTheThemeInUse()
    {
        QFETCH(int, theme);
        const auto firstTheme = qScopeGuard([] { dataManager()->setThemeIndex(0); });
        dataManager()->setThemeIndex(0);
        const themeColorInfo started = dataManager()->getThemeColorInfo();
        auto clock = std::make_shared<FakeClock>();
        auto page = makePage({clock});
        page->updateThemeStyle();

        dataManager()->setThemeIndex(theme);
        const themeColorInfo chosen = dataManager()->getThemeColorInfo();
        QVERIFY2(chosen.DeviceBorderColor != started.DeviceBorderColor
                     && chosen.DeviceRightBottomBgColor != started.DeviceRightBottomBgColor,
                 "the theme must differ from the first one in the colours checked");
        page->updateThemeStyle();

        const QByteArray simPath = sim::addKeyboard(keyboard(kHe68));
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        clock->advance(DDevicePage::kLoadDeviceListDelayMs);
        QVERIFY(QTest::qWaitFor([&] { return opened.count() >= 1; }, TavrinTest::scaledMs(30000)));
        QCOMPARE(opened.at(0).at(0).toString(), path(simPath));
        QVERIFY(opened.at(0).at(1).toBool());
        waitIdle(*page);

        const auto *lights = page->findChild<DLightsConfigPage *>();
        const auto *trigger = page->findChild<DTriggerSettingPage *>();
        const auto *performance = page->findChild<DPerformancePage *>();
        QVERIFY(lights && trigger && performance);
        const QString border = QStringLiteral("rgb(%1)").arg(chosen.DeviceBorderColor);
        QVERIFY2(sheetOf(lights, "frame_3").contains(border), qPrintable(sheetOf(lights, "frame_3")));
        QVERIFY2(sheetOf(trigger, "frame_004").contains(border), qPrintable(sheetOf(trigger, "frame_004")));
        const QString bottom = QStringLiteral("rgb(%1)").arg(chosen.DeviceRightBottomBgColor);
        QVERIFY2(sheetOf(performance, "frame_Bg03").contains(bottom), qPrintable(sheetOf(performance, "frame_Bg03")));
    }
};

QTEST_MAIN(TestDevicePageFeaturePages)
#include "tst_ddevicepage_featurepages.moc"
