// The trigger and performance pages in the running device page, against a
// simulated keyboard: keys selected on the picture get the actuation travel
// and rapid trigger typed on the trigger page (the 0x29 reports and what the
// keyboard then holds), the report rate goes to the keyboard and comes back
// on the page, and sleep times submitted on the performance page reach the
// keyboard and the profile and are shown again.

#include "DevicePageFixture.h"

#include "ui/mainwidget/devicePage/DPerformancePageForm.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPageForm.h"
#include "ui/mainwidget/devicePage/LineEditCustom/DTriggerSettingCustomControl.h"
#include "ui/mainwidget/devicePage/LineEditCustom/MyLineEdit.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/MySlider.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace pagetest;

namespace {

const QByteArray kMagnetic = "KBM065HERGB";
const QByteArray kPlain = "KBM167JLBTRGB";

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

struct Rig
{
    explicit Rig(const QByteArray &model)
    {
        path = sim::addKeyboard(keyboard(model));
        board = sim::keyboard(path);
        page = openPage(QString::fromLatin1(path), nullptr, recordingMessages(&messages));
        if (DDevicePageTestAccess::openPath(*page).isEmpty())
            qFatal("the keyboard did not open");
        page->show();
        QCoreApplication::processEvents();
    }
    DTriggerSettingPage *trigger() const { return DDevicePageTestAccess::triggerPage(*page); }
    DPerformancePage *performance() const { return DDevicePageTestAccess::performancePage(*page); }
    QString toast() const { return DDevicePageTestAccess::toast(*page); }
    // Selects the keys as the user does: clicks through the drag overlay.
    void select(const QList<keyboardButCustom *> &keys)
    {
        page->onDragArea_SelectKeys(0, 0, 0, 0);
        clickKeys(*page, keys);
    }
    QList<QByteArray> magneticReports(int sub) const { return pagetest::magneticReports(*board, sub); }

    QByteArray path;
    std::shared_ptr<sim::SimulatedKeyboard> board;
    QList<ShownMessage> messages;
    std::unique_ptr<DDevicePage> page;
};

} // namespace

class TestDevicePageTriggerPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager(); }
    void init() { startWithoutKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    void actuationAndRapidTriggerOnSelectedKeys()
    {
        Rig rig(kMagnetic);
        rig.page->onCurIndexChangedMainPage(4);
        DTriggerSettingPage *trigger = rig.trigger();
        Ui::DTriggerSettingPage *ui = trigger->form();
        QVERIFY(rig.page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()
                    ->isAncestorOf(trigger));
        // The keyboard's range: 400 units of 0.01 mm, from 0.10 mm.
        QCOMPARE(ui->horizontalSlider_TriggerTravel->maximum(), 400);
        QCOMPARE(ui->horizontalSlider_TriggerTravel->minimum(), 10);

        keyboardButCustom *a = nthKeyOfRow(2, 0);
        keyboardButCustom *b = nthKeyOfRow(3, 4);
        keyboardButCustom *c = nthKeyOfRow(4, 2);
        keyboardButCustom *untouched = nthKeyOfRow(2, 1);
        QVERIFY(a && b && c && untouched);
        const int untouchedPress = rig.board->state().triggers.at(untouched->getGridRow() * 22 + untouched->getGridColumn()).press;
        rig.select({a, b, c});
        rig.board->clearReceivedReports();
        QSignalSpy applied(trigger, &DTriggerSettingPage::sigMagnetsKeysApplyConfig);

        typeInto(trigger->travelBox()->lineEdit(), QStringLiteral("1.20"));
        ui->checkBox_QuickTrigger->click();
        typeInto(trigger->pressReleaseBox()->lineEdit(), QStringLiteral("0.30"));
        QCOMPARE(applied.size(), 3); // one set of values per change

        QByteArray mask(22, '\0');
        for (const keyboardButCustom *key : {a, b, c})
            mask[key->getGridColumn()] = char(mask.at(key->getGridColumn()) | (1 << key->getGridRow()));
        auto expected = [&](int mode, int press, int rapid) {
            QByteArray r(64, '\0');
            r[0] = 1;
            r[1] = 0x29;
            r[5] = 0x18;
            r[6] = char(mode);
            r.replace(7, 22, mask);
            r[29] = char(press);
            r[30] = char(press);
            r[31] = char(rapid);
            r[32] = char(rapid);
            return r.toHex(' ');
        };
        auto hex = [](const QList<QByteArray> &reports) {
            QList<QByteArray> out;
            for (const QByteArray &r : reports)
                out << r.toHex(' ');
            return out;
        };
        QTRY_COMPARE_WITH_TIMEOUT(hex(rig.magneticReports(0)), QList<QByteArray>{expected(0, 120, 5)}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(hex(rig.magneticReports(12)), (QList<QByteArray>{expected(12, 120, 5), expected(12, 120, 30)}),
                                  10000);

        for (const keyboardButCustom *key : {a, b, c}) {
            const auto held = rig.board->state().triggers.at(key->getGridRow() * 22 + key->getGridColumn());
            QCOMPARE(int(held.mode), 12);
            QCOMPARE(held.press, 120);
            QCOMPARE(held.release, 120);
            QCOMPARE(held.rapidPress, 30);
            QCOMPARE(held.rapidRelease, 30);
        }
        QCOMPARE(rig.board->state().triggers.at(untouched->getGridRow() * 22 + untouched->getGridColumn()).press,
                 untouchedPress);

        // A click on one of the keys reads its values back into the page.
        rig.page->onTriggerSettingPage_CurrFunction(0);
        trigger->resetDeviceTriggerData();
        rig.select({});
        rig.page->onTheDragAreaHaveChanged(1, 1, a->getGridRow(), a->getGridColumn());
        QTRY_COMPARE_WITH_TIMEOUT(trigger->triggerValues(), (QList<int>{120, 120, 120, 30, 30, 30}), 10000);
        QVERIFY(ui->checkBox_QuickTrigger->isChecked());
        QCOMPARE(trigger->travelBox()->lineEdit()->text(), QStringLiteral("1.20"));
    }

    void reportRateToTheKeyboardAndBack()
    {
        Rig rig(kMagnetic);
        // A keyboard that offers the report rate (capability bit 3).
        rig.board->setCapabilities(0x1c);
        QTRY_COMPARE_WITH_TIMEOUT(dataManager()->getDeviceCapability3(), 1, 10000);
        rig.page->onCurIndexChangedMainPage(4);
        Ui::DTriggerSettingPage *ui = rig.trigger()->form();
        QVERIFY(!ui->toolButton_Rate->isHidden());
        ui->toolButton_Rate->click();
        ui->radioButton_4K->click();
        QTRY_COMPARE_WITH_TIMEOUT(int(rig.board->state().reportRate), 4, 10000);
        QCOMPARE(dataManager()->getRateOfReturnNum(), 4);
        // Back on the page later: the keyboard's rate is shown.
        rig.page->onCurIndexChangedMainPage(0);
        rig.page->onCurIndexChangedMainPage(4);
        QVERIFY(ui->radioButton_4K->isChecked());
    }

    void sleepTimesToTheKeyboardAndBack()
    {
        Rig rig(kPlain);
        rig.page->onCurIndexChangedMainPage(2);
        Ui::DPerformancePage *ui = rig.performance()->form();
        QVERIFY(rig.performance()->isVisible());
        QVERIFY(!ui->frame_Center->isHidden());
        typeInto(ui->lineEdit_LightSleep, QStringLiteral("120"));
        typeInto(ui->lineEdit_KeyboardSleep, QStringLiteral("10"));
        ui->pushButton_SubmitSleepTime->click();
        QTRY_COMPARE_WITH_TIMEOUT(rig.toast(), QStringLiteral("Sleep time has been set"), 10000);
        QCOMPARE(rig.board->state().lightSleepSeconds, 120);
        QCOMPARE(rig.board->state().keyboardSleepSeconds, 600);

        // Shown again from the profile when the page comes back.
        typeInto(ui->lineEdit_LightSleep, QStringLiteral("5"));
        rig.page->onCurIndexChangedMainPage(0);
        rig.page->onCurIndexChangedMainPage(2);
        QCOMPARE(ui->lineEdit_LightSleep->text(), QStringLiteral("120"));
        QCOMPARE(ui->lineEdit_KeyboardSleep->text(), QStringLiteral("10"));

        // Win-lock: stored in the profile and sent.
        rig.board->clearReceivedReports();
        ui->checkBox_disableWindowsKey->click();
        QTRY_VERIFY_WITH_TIMEOUT(!commands(*rig.board, 0x13).isEmpty(), 10000);
        rig.page->onCurIndexChangedMainPage(0);
        rig.page->onCurIndexChangedMainPage(2);
        QVERIFY(ui->checkBox_disableWindowsKey->isChecked());
    }
};

TAVRIN_TEST_MAIN(TestDevicePageTriggerPages)
#include "tst_ddevicepage_triggerpages.moc"
