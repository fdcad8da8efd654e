// The feature pages the device page builds when they are first needed (the
// key customisation, lighting, trigger and performance pages): none of them before a keyboard
// opens, each one there once a keyboard that has it opens, in the theme in
// use at that moment and not in the one the page started with.

#include "DevicePageFixture.h"

#include "TestFiles.h"
#include "deviceBase/deviceConstants.h"

#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTranslator>

using namespace pagetest;

namespace {

const QByteArray kHe68 = "KBM065HERGB"; // magnetic, with the lighting page

// Speaks a language of its own: the key customisation page's texts in
// brackets.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "DCustomKeysPage") != 0)
            return QString();
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }
};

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
        PageOptions options;
        options.clock = std::make_shared<FakeClock>();
        auto page = makePage(options);
        QVERIFY(!page->findChild<DCustomKeysPage *>());
        QVERIFY(!page->findChild<DLightsConfigPage *>());
        QVERIFY(!page->findChild<DTriggerSettingPage *>());
        QVERIFY(!page->findChild<DPerformancePage *>());
        // A theme or language change reaches the page all the same.
        page->updateThemeStyle();
        page->retranslateText();
        QVERIFY(!page->findChild<DLightsConfigPage *>());
        QVERIFY(!page->findChild<DCustomKeysPage *>());
    }

    // A theme chosen after the page was made, before a keyboard opened: the
    // pages built as the keyboard opens come in that theme.
    void pagesBuiltLaterTakeTheThemeInUse_data()
    {
        QTest::addColumn<int>("theme");
        for (int theme = 1; theme <= 3; ++theme) // theme 4 shares these colours with theme 0
            QTest::addRow("theme %d", theme) << theme;
    }
    void pagesBuiltLaterTakeTheThemeInUse()
    {
        QFETCH(int, theme);
        const auto firstTheme = qScopeGuard([] { dataManager()->setThemeIndex(0); });
        dataManager()->setThemeIndex(0);
        const themeColorInfo started = dataManager()->getThemeColorInfo();
        auto clock = std::make_shared<FakeClock>();
        PageOptions options;
        options.clock = clock;
        auto page = makePage(options);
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
        const auto *keys = page->findChild<DCustomKeysPage *>();
        QVERIFY(lights && trigger && performance && keys);
        const QString border = QStringLiteral("rgb(%1)").arg(chosen.DeviceBorderColor);
        QVERIFY2(sheetOf(lights, "frame_3").contains(border), qPrintable(sheetOf(lights, "frame_3")));
        QVERIFY2(sheetOf(trigger, "frame_004").contains(border), qPrintable(sheetOf(trigger, "frame_004")));
        const QString bottom = QStringLiteral("rgb(%1)").arg(chosen.DeviceRightBottomBgColor);
        QVERIFY2(sheetOf(performance, "frame_Bg03").contains(bottom), qPrintable(sheetOf(performance, "frame_Bg03")));
        QVERIFY2(sheetOf(keys, "frame_4").contains(border), qPrintable(sheetOf(keys, "frame_4")));
        QVERIFY2(sheetOf(keys, "frame_Bg01").contains(bottom), qPrintable(sheetOf(keys, "frame_Bg01")));
    }

    // A language chosen before a keyboard opened: the key customisation page
    // built as it opens speaks it.
    void customKeysPageBuiltLaterSpeaksTheLanguageInUse()
    {
        auto clock = std::make_shared<FakeClock>();
        PageOptions options;
        options.clock = clock;
        auto page = makePage(options);
        MarkingTranslator marking;
        QVERIFY(QCoreApplication::installTranslator(&marking));
        const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
        page->retranslateText();

        const QByteArray simPath = sim::addKeyboard(keyboard(kHe68));
        QSignalSpy opened(page.get(), &DDevicePage::deviceOpenFinished);
        clock->advance(DDevicePage::kLoadDeviceListDelayMs);
        QVERIFY(QTest::qWaitFor([&] { return opened.count() >= 1; }, TavrinTest::scaledMs(30000)));
        waitIdle(*page);
        const auto *keys = page->findChild<DCustomKeysPage *>();
        QVERIFY(keys);
        const auto *layer = keys->findChild<QPushButton *>(QStringLiteral("pushButton_DefaultLayer"));
        QVERIFY(layer);
        QCOMPARE(layer->text(), QStringLiteral("[Default layer]"));
    }

    // Each page built later shows whole in its tab the first time the user
    // goes to it (a picture of each is left in the build's test-screenshots).
    void eachPageShowsInItsTabWhenFirstShown_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("tab");
        QTest::newRow("lighting") << int(device::kLightsPage) << "page_LightsConfig";
        QTest::newRow("performance") << int(device::kPerformancePage) << "page_Performance";
        QTest::newRow("trigger") << int(device::kTriggerPage) << "page_TriggerSetting";
    }
    void eachPageShowsInItsTabWhenFirstShown()
    {
        QFETCH(int, index);
        QFETCH(QString, tab);
        const QByteArray simPath = sim::addKeyboard(keyboard(kHe68));
        auto page = openPage(path(simPath));
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        page->onCurIndexChangedMainPage(index);
        QCOMPARE(shownPage(*page, "stackedWidget"), tab);
        auto *shown = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget();
        QVERIFY(shown->isVisible());
        // The page fills its tab (its layout took it).
        QWidget *feature = nullptr;
        for (QWidget *child : shown->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            feature = child->isVisible() ? child : feature;
        QVERIFY(feature);
        QTRY_VERIFY(feature->width() >= shown->width() / 2 && feature->height() >= shown->height() / 2);
        QVERIFY(page->grab().save(TavrinTest::screenshotPath(QStringLiteral("featurepage-%1.png").arg(tab))));
    }
};

QTEST_MAIN(TestDevicePageFeaturePages)
#include "tst_ddevicepage_featurepages.moc"
