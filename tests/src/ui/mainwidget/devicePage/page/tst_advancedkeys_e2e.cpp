// The advanced-key and Snap Tap editors opened from the device page's
// Senior Keys and QZAP buttons over a simulated Hall-effect keyboard, hosted
// as the main window hosts them: a dynamic keystroke, a mod-tap and a toggle
// key made in the editor and bound to keys, two Snap Tap pairs, the Snap
// Tap switch, and the save to the keyboard; the keyboard's advanced-key
// slots and Snap Tap table read back. Screenshots of both editors go to
// advanced-keys/ beside bin/.

#include "DevicePageFixture.h"

#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/HallEffectRelay.h"
#include "ui/mainwidget/devicePage/customKeys/DSeniorKeysBindingPage.h"
#include "keyBindings/keyFunctionTable.h"
#include "ui/mainwidget/SeniorKeysPage/DAllKeysShowPage.h"
#include "ui/mainwidget/SeniorKeysPage/DDksShowWidget.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapEventListItem.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"
#include "ui/mainwidget/SeniorKeysPage/DStrokeConfigView.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/MySlider.h"

#include "drovikSdkSimOnboard.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace pagetest;

namespace {

const QByteArray kModel = "KBM065HERGB"; // magnetic, supports Snap Tap

template <typename Dialog>
void pick(Dialog *dialog, int code)
{
    emit dialog->keyPicker()->sigKeyListClicked(code, dialog->keyPicker()->keyNameMap().value(code));
}

void clickNode(DDksShowWidget *grid, int row, int column)
{
    const QPoint node(grid->model().nodeX(column), grid->model().nodeY(row));
    QMouseEvent move(QEvent::MouseMove, node, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, node);
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, node);
}

// Clicks node (row, 0) active, then drags its right edge to the last column.
void dragBar(DDksShowWidget *grid, int row)
{
    clickNode(grid, row, 0);
    const DksGridModel &m = grid->model();
    const QPoint handle(m.nodeX(0) + 6, m.nodeY(row));
    QMouseEvent hover(QEvent::MouseMove, handle, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &hover);
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, handle);
    for (int x = handle.x() + 10; x <= m.nodeX(3); x += 10) {
        QMouseEvent drag(QEvent::MouseMove, QPoint(x, handle.y()), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &drag);
    }
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, QPoint(m.nodeX(3), handle.y()));
}

void saveShot(QWidget *widget, const QString &name)
{
    QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../advanced-keys"));
    QVERIFY(out.mkpath(QStringLiteral(".")));
    // Rows added to a shown list show once the events are processed.
    QCoreApplication::processEvents();
    QVERIFY(widget->grab().save(out.filePath(name + QStringLiteral(".png"))));
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

} // namespace

class TestAdvancedKeysEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dataManager()->initInfo(); }
    void init() { startWithoutKeyboards(); }
    void cleanup() { sim::removeAllKeyboards(); }

    void editorsReachTheKeyboard();
};

void TestAdvancedKeysEndToEnd::editorsReachTheKeyboard()
{
    QTemporaryDir appData;
    const QString seniorKeys = appData.filePath(QStringLiteral("SeniorKeyConfig.xml"));
    QCOMPARE(CDrovikXML_SeniorKey_CreateXMLFile(QFile::encodeName(seniorKeys).constData()), 0);
    QCOMPARE(CDrovikXML_SeniorKey_CreateProFileXmlParentNode(QFile::encodeName(seniorKeys).constData()), 0);
    dataManager()->setSeniorKeyXmlPath(seniorKeys);
    const QString macros = appData.filePath(QStringLiteral("appMacro.xml"));
    QCOMPARE(CDrovikXML_CreateXMLFile(QFile::encodeName(macros).constData()), 0);
    dataManager()->setMacroXmlPath(macros);

    sim::KeyboardConfig config = keyboard(kModel);
    config.latencyMs = 1;
    const QByteArray simPath = sim::addKeyboard(config);
    auto page = openPage(path(simPath));
    QVERIFY(!DDevicePageTestAccess::openPath(*page).isEmpty());
    const auto board = sim::keyboard(simPath);
    page->updateThemeStyle();
    page->show();

    // The key page's Senior Keys function for key A, before any advanced
    // key exists: nothing to bind.
    auto *keys = page->findChild<DCustomKeysPage *>();
    QVERIFY(keys);
    const auto chooseKey = [&](int code) {
        dataManager()->setSelectedKey(code, dataManager()->getKeyCodeNameMap().value(code, QStringLiteral("K")));
        keys->onCurIndexChanged_Key(keyFunctions::SeniorKeysButton);
    };
    chooseKey(4);
    auto *binding = qobject_cast<DSeniorKeysBindingPage *>(keys->functionPage(keyFunctions::SeniorKeysButton));
    QVERIFY(binding && binding->isVisible());
    QCOMPARE(binding->seniorKeyList()->count(), 0);

    // ---- the advanced-key editor, from the Senior Keys button ----
    QSignalSpy askSeniorKeys(page.get(), &DDevicePage::sigShowSeniorKeysPage);
    auto *seniorButton = page->findChild<QAbstractButton *>(QStringLiteral("toolButton_SeniorKey"));
    QVERIFY(seniorButton && !seniorButton->isHidden());
    seniorButton->click();
    QCOMPARE(askSeniorKeys.count(), 1);
    QPointer<DSeniorKeysPage> editor = new DSeniorKeysPage(DDataManager::instance(), page.get());
    editor->setWindowModality(Qt::WindowModal);
    editor->show();
    QTRY_VERIFY_WITH_TIMEOUT(editor->keyPicker() && editor->grid(), TavrinTest::scaledMs(10000));
    const SeniorKeysPageForm &ui = editor->form();

    // A dynamic keystroke: A, then L_CTRL+B, two actions, trigger point 2.0 mm.
    ui.pushButton_NewCreate->click();
    pick(editor.data(), 4);
    ui.toolButton_SeniorKey[1]->click();
    ui.radioButton_CombinationKeys->click();
    pick(editor.data(), 224);
    pick(editor.data(), 5);
    ui.radioButton_SingleKey->click();
    clickNode(editor->grid(), 0, 0);
    clickNode(editor->grid(), 1, 2);
    dragBar(editor->grid(), 2); // held from the first point to the last
    QCOMPARE(editor->currentRecord().values[8], 2);
    emit ui.label_Stroke[0]->linkActivated(QString());
    QPointer<DStrokeConfigView> stroke = editor->strokeView();
    QVERIFY(stroke);
    stroke->slider()->setValue(20);
    emit stroke->slider()->sliderReleased();
    QCoreApplication::processEvents();
    saveShot(stroke, QStringLiteral("trigger-points"));
    stroke->close();
    QTRY_VERIFY(stroke.isNull());
    saveShot(editor, QStringLiteral("senior-keys-dks"));

    // A mod-tap: L_Shift held, A clicked, 500 ms.
    ui.radioButton_MT->click();
    ui.pushButton_NewCreate->click();
    QCOMPARE(editor->currentRecord().id, 2);
    pick(editor.data(), 225);
    ui.toolButton_ClickKey->click();
    pick(editor.data(), 4);
    ui.horizontalSlider_HoldDuration->setValue(50);
    emit ui.horizontalSlider_HoldDuration->sliderReleased();
    saveShot(editor, QStringLiteral("senior-keys-mt"));

    // A toggle: C.
    ui.radioButton_TGL->click();
    ui.pushButton_NewCreate->click();
    pick(editor.data(), 6);
    QCOMPARE(ui.label_EventTotalNum->text(), QStringLiteral("3/40"));
    saveShot(editor, QStringLiteral("senior-keys-tgl"));
    ui.pushButton_Close->click();
    QTRY_VERIFY(editor.isNull());

    // The binding page shown follows the editor's new entries; A, B and C
    // are bound to them there.
    QCOMPARE(binding->seniorKeyList()->count(), 3);
    QCOMPARE(binding->seniorKeyList()->itemText(1), QStringLiteral("MT2"));
    for (const auto &bind : {std::make_pair(4, 0), std::make_pair(5, 1), std::make_pair(6, 2)}) {
        chooseKey(bind.first);
        binding->seniorKeyList()->setCurrentIndex(bind.second);
        emit binding->seniorKeyList()->activated(bind.second);
        binding->okButton()->click();
        QCOMPARE(binding->chosenId(), bind.second + 1);
    }
    chooseKey(5);
    QCOMPARE(binding->seniorKeyList()->currentText(), QStringLiteral("MT2"));
    saveShot(page.get(), QStringLiteral("binding-page"));

    // ---- the Snap Tap editor, from the QZAP button ----
    QSignalSpy askSnapTap(page.get(), &DDevicePage::sigShowSnapTapPage);
    auto *snapTapButton = page->findChild<QAbstractButton *>(QStringLiteral("toolButton_SnapTap"));
    QVERIFY(snapTapButton && !snapTapButton->isHidden());
    snapTapButton->click();
    QCOMPARE(askSnapTap.count(), 1);
    // Made as the main window makes it: for the shown keyboard, its switch
    // through the page.
    KeyboardSession *shown = shownSession(*page);
    QVERIFY(shown);
    QSignalSpy answers(shown->state(), &KeyboardState::sigSnapTapState);
    QPointer<DSnapTapPage> snapTap = new DSnapTapPage(shown->state(), shown->controller(), page.get());
    HallEffectRelay *relay = page->hallEffect();
    connect(snapTap, &DSnapTapPage::sigSnapTapSwitchQuery, relay, &HallEffectRelay::onQuerySnaptapBindingKeyStatus);
    connect(snapTap, &DSnapTapPage::sigSnapTapSwitchSet, relay, &HallEffectRelay::onSetSnaptapBindingKeyStatus);
    connect(snapTap, &DSnapTapPage::sigQzapDataSaveToDevice, page.get(),
            [&page] { page->theKeyboardIntoDownloading_Start(1); });
    connect(page.get(), &DDevicePage::sigTheKeyboardDownloadingStatusBack_QZAP, snapTap,
            &DSnapTapPage::showQzapSaveResult);
    snapTap->show();
    QTRY_VERIFY_WITH_TIMEOUT(snapTap->keyPicker(), TavrinTest::scaledMs(10000));
    const SnapTapPageForm &st = snapTap->form();
    // The switch shows off until the keyboard answers, and then what it
    // answered.
    QVERIFY(!snapTap->isSwitchOn());
    QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, TavrinTest::scaledMs(10000));
    QCOMPARE(snapTap->isSwitchOn(), answers.first().first().toInt() != 0);

    st.pushButton_NewCreate->click();
    pick(snapTap.data(), 7);
    st.toolButton_Key02->click();
    pick(snapTap.data(), 4);
    snapTap->rows().value(1)->modeBox()->setCurrentIndex(2);
    emit snapTap->rows().value(1)->modeBox()->activated(2);
    st.pushButton_NewCreate->click();
    QCOMPARE(snapTap->workingCopy().id, 2);
    st.toolButton_Key01->click(); // the key slot stays as it was
    pick(snapTap.data(), 26);
    st.toolButton_Key02->click();
    pick(snapTap.data(), 22);
    emit snapTap->rows().value(2)->modeBox()->activated(3);
    QCOMPARE(st.label_EventTotalNum->text(), QStringLiteral("2/20"));

    st.pushButton_SnapTapStatus->click();
    QTRY_COMPARE_WITH_TIMEOUT(int(board->state().snapTapOn), 1, TavrinTest::scaledMs(10000));
    QVERIFY(snapTap->isSwitchOn());
    saveShot(snapTap, QStringLiteral("snap-tap"));

    st.pushButton_SaveToDevice->click();
    st.pushButton_SaveToDevice->click(); // one save at a time
    QVERIFY(snapTap->isSaving());
    QVERIFY(snapTap->loadingIndicator()->isVisible());
    QCOMPARE(snapTap->loadingIndicator()->geometry(), QRect(395, 572, 140, 20));
    QTRY_VERIFY_WITH_TIMEOUT(!snapTap->isSaving(), TavrinTest::scaledMs(30000));
    QCOMPARE(snapTap->notice()->text(), QStringLiteral("Successfully saved QZAP configuration"));

    // ---- what the keyboard holds ----
    const sim::KeyboardState state = board->state();
    QMap<int, QByteArray> byKind;
    for (int slot = 0; slot < 3; ++slot) {
        const QByteArray payload = sim::onboardAdvancedKey(state, slot);
        QVERIFY2(!payload.isEmpty(), qPrintable(QString::number(slot)));
        byKind.insert(quint8(payload.at(0)), payload);
    }
    QVERIFY(sim::onboardAdvancedKey(state, 3).isEmpty() || quint8(sim::onboardAdvancedKey(state, 3).at(0)) == 0);
    QCOMPARE(byKind.value(1).left(37).toHex(' '),
             bytes({1, 20, 30, 30, 20, 0, 4, 0, 0, 1, 0, 0, 0, 0x13, 224, 5, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 2, 2, 0,
                    0, 0, 0, 0, 0, 0, 0, 0})
                 .toHex(' '));
    QCOMPARE(byKind.value(2).left(10).toHex(' '), bytes({2, 0, 225, 0, 0, 0, 4, 0, 0, 50}).toHex(' '));
    QCOMPARE(byKind.value(3).left(5).toHex(' '), bytes({3, 0, 6, 0, 0}).toHex(' '));
    const QList<QByteArray> pairs = sim::onboardSnapTapEntries(state);
    QCOMPARE(pairs.size(), 20);
    QCOMPARE(pairs.at(0).toHex(), QByteArray("01020704"));
    QCOMPARE(pairs.at(1).toHex(), QByteArray("01031a16"));
    for (int i = 2; i < 20; ++i)
        QCOMPARE(pairs.at(i).toHex(), QByteArray("00000000"));

    // Closed with Escape while a save runs: the answer finds no editor.
    st.pushButton_SaveToDevice->click();
    QTest::keyClick(snapTap.data(), Qt::Key_Escape);
    QTRY_VERIFY(snapTap.isNull());
    QVERIFY(waitIdle(*page));
}

TAVRIN_TEST_MAIN(TestAdvancedKeysEndToEnd)
#include "tst_advancedkeys_e2e.moc"
