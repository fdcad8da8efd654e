// The lighting page in the device page of an open simulated keyboard: the
// Light tab shows it, a chosen effect reaches the keyboard as the page
// built it, and two keys painted in a custom scheme are stored and land in
// the keyboard's custom slot with the scheme's colours.

#include "../page/DevicePageFixture.h"

#include "ui/mainwidget/devicePage/lightConfig/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"

#include <QCheckBox>

using namespace pagetest;

namespace {

// A model that shows the Light button.
const QByteArray kModel = "KBM167JLBTRGB";

DLightsConfigPage *lightsTab(DDevicePage &page)
{
    QWidget *button = child(page, "toolButton_LightConfig");
    if (!button || button->isHidden())
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    return page.findChild<DLightsConfigPage *>();
}

void click(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

QByteArray colourAt(const QByteArray &grid, const keyboardButCustom *key)
{
    return grid.mid((key->getGridRow() * 22 + key->getGridColumn()) * 3, 3);
}

} // namespace

class TestLightsPageInDevicePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }
    void init() { startWithoutKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    void chosenEffectReachesTheKeyboard();
    void paintedKeysGoToTheSchemesSlot();
};

void TestLightsPageInDevicePage::chosenEffectReachesTheKeyboard()
{
    const QByteArray simPath = sim::addKeyboard(keyboard(kModel));
    auto page = openPage(path(simPath));
    const auto kb = sim::keyboard(simPath);
    DLightsConfigPage *lights = lightsTab(*page);
    QVERIFY(lights);
    QCOMPARE(shownPage(*page, "stackedWidget"), QStringLiteral("page_LightsConfig"));
    QVERIFY(lights->isVisibleTo(page.get()));
    // The page shows the profile's effect: the keyboard's own, Breath.
    QCOMPARE(lights->keyboardModeCode(), 1);

    click(lights->findChild<QWidget *>(QStringLiteral("toolButton_Radar")));
    // effect 4, brightness and speed step 2, red, black, clockwise, full
    // colour
    QTRY_COMPARE_WITH_TIMEOUT(kb->state().keyboardLight.toHex(), QByteArray("040202ff0000000000060100"), 20000);
    QCOMPARE(DDevicePageTestAccess::engine(*page)->keyboardColorInfo().modeCode, 4);

    // The profile remembers it: another tab and back shows Radar again.
    page->onCurIndexChangedMainPage(0);
    page->onCurIndexChangedMainPage(1);
    QCOMPARE(lights->keyboardModeCode(), 4);
    QVERIFY(!lights->findChild<QWidget *>(QStringLiteral("pushButton_CW"))->isHidden());
}

void TestLightsPageInDevicePage::paintedKeysGoToTheSchemesSlot()
{
    const QByteArray simPath = sim::addKeyboard(keyboard(kModel));
    auto page = openPage(path(simPath));
    const auto kb = sim::keyboard(simPath);
    DLightsConfigPage *lights = lightsTab(*page);
    QVERIFY(lights);
    click(lights->findChild<QWidget *>(QStringLiteral("toolButton_ExpandCustomLight")));
    QCOMPARE(lights->currentCustomLightIndex(), 0);

    // The light-mode report follows the eight colour reports.
    auto customReports = [&](int from) {
        QByteArray order;
        for (const QByteArray &r : kb->receivedReports().mid(from)) {
            if (quint8(r.at(1)) == 0x08 || (quint8(r.at(1)) == 0x06 && r.at(6) == 10))
                order.append(r.at(1));
        }
        return order.toHex();
    };

    // (the Custom effect's own report first)
    QTRY_VERIFY_WITH_TIMEOUT(customReports(0).endsWith("06"), 20000);

    // An empty scheme takes slot 0: the keyboard's slot goes dark.
    int before = kb->receivedReports().size();
    DCustomLightListItem *empty = lights->customLightItems().at(2);
    auto *box = empty->findChild<QCheckBox *>(QStringLiteral("checkBox"));
    click(box);
    QCOMPARE(lights->currentCustomLightIndex(), 2);
    QCOMPARE(lights->usingCustomIndex(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(customReports(before), QByteArray("080808080808080806"), 20000);
    QCOMPARE(kb->state().customSlotColors[0], QByteArray(132 * 3, '\0'));

    // Q and W selected on the keyboard picture, painted blue.
    hidDeviceJoinFrame *view = DDevicePageTestAccess::keyboardView(*page);
    keyboardButCustom *q = dataManager()->getKeyButtonMap().value(20);
    keyboardButCustom *w = dataManager()->getKeyButtonMap().value(26);
    QVERIFY(view && q && w);
    const QPoint qAt = q->mapTo(view, QPoint(0, 0));
    const QPoint wAt = w->mapTo(view, QPoint(0, 0));
    view->selectKeysInArea(qAt.x() - 2, qAt.y() - 2, wAt.x() + 2, wAt.y() + 2);
    QCOMPARE(view->getSelectedKeys().size(), 2);
    before = kb->receivedReports().size();
    auto *blue = lights->findChild<QWidget *>(QStringLiteral("label_Color13"));
    QTest::mousePress(blue, Qt::LeftButton, {}, blue->rect().center());

    // Stored in the scheme...
    std::list<customLightKeyDataInfo> keys;
    QVERIFY(CDrovikXML_ProFileCustomLightInfoSelectAll(QFile::encodeName(DDevicePageTestAccess::profileFile(*page)),
                                                       "1", "2", &keys));
    QCOMPARE(int(keys.size()), 2);
    for (const customLightKeyDataInfo &key : keys)
        QCOMPARE(QColor(key.R, key.G, key.B), QColor(0, 0, 255));
    // ... and in the keyboard's slot 0, at full colour whatever the
    // brightness; every other key dark.
    QTRY_COMPARE_WITH_TIMEOUT(colourAt(kb->state().customSlotColors[0], q).toHex(), QByteArray("0000ff"), 20000);
    const QByteArray slot = kb->state().customSlotColors[0];
    QCOMPARE(colourAt(slot, w).toHex(), QByteArray("0000ff"));
    QByteArray others = slot;
    others.replace((q->getGridRow() * 22 + q->getGridColumn()) * 3, 3, QByteArray(3, '\0'));
    others.replace((w->getGridRow() * 22 + w->getGridColumn()) * 3, 3, QByteArray(3, '\0'));
    QCOMPARE(others, QByteArray(132 * 3, '\0'));
    // The colour's own light-mode report, the scheme's eight colour reports
    // and the light-mode report again.
    QTRY_COMPARE_WITH_TIMEOUT(customReports(before), QByteArray("06080808080808080806"), 20000);
}

TAVRIN_TEST_MAIN(TestLightsPageInDevicePage)
#include "tst_lightspage_device.moc"
