// The key fields of the advanced-key and Snap Tap editors used as a user
// does, with clicks sent through a real X server (XTest): a click on a key
// field, then one on a key of the picker, stores the key and shows it; a
// right click on a toggle key's field clears it.

#include "DDataManager.h"
#include "hidInterface/MainHidInterFace.h"
#include "session/KeyboardController.h"
#include "session/KeyboardState.h"
#include "session/KeyboardStoreFiles.h"
#include "PickerKeys.h"
#include "TestSupport.h"
#include "advancedKeys/seniorKeyRecord.h"
#include "advancedKeys/snapTapRecord.h"
#include "drovikSdkXml.h"
#include "ui/mainwidget/SeniorKeysPage/DAllKeysItemKey.h"
#include "ui/mainwidget/SeniorKeysPage/DAllKeysShowPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeyEventListItem.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"

#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <list>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "X11UserInput.h"

namespace {

QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

class TestAdvancedKeysX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void advancedKeyFieldsTakeClickedKeys();
    void snapTapFieldsTakeClickedKeys();

private:
    // Shows the editor as the only window and waits for its picker.
    bool show(QWidget *editor, const std::function<DAllKeysShowPage *()> &picker);
    void pick(const DAllKeysShowPage *picker, int code);

    Display *m_x = nullptr;
    QTemporaryDir *m_dir = nullptr;
    QPointer<QWidget> m_editor;
};

void TestAdvancedKeysX11::initTestCase()
{
    DDataManager::instance();
    m_x = XOpenDisplay(nullptr);
    QVERIFY2(m_x, "no X display");
    int event = 0, error = 0, major = 0, minor = 0;
    QVERIFY2(XTestQueryExtension(m_x, &event, &error, &major, &minor), "no XTest");
}

void TestAdvancedKeysX11::cleanupTestCase()
{
    if (m_x)
        XCloseDisplay(m_x);
}

void TestAdvancedKeysX11::init()
{
    m_dir = new QTemporaryDir;
    const QString seniorKeys = m_dir->filePath(QStringLiteral("SeniorKeyConfig.xml"));
    QCOMPARE(CDrovikXML_SeniorKey_CreateXMLFile(local(seniorKeys).constData()), 0);
    QCOMPARE(CDrovikXML_SeniorKey_CreateProFileXmlParentNode(local(seniorKeys).constData()), 0);
    DDataManager::instance()->setSeniorKeyXmlPath(seniorKeys);
    const QString snapTap = m_dir->filePath(QStringLiteral("SnapTapConfig.xml"));
    QCOMPARE(CDrovikXML_SnapTap_CreateXMLFile(local(snapTap).constData()), 0);
}

void TestAdvancedKeysX11::cleanup()
{
    delete m_editor;
    delete m_dir;
    m_dir = nullptr;
}

bool TestAdvancedKeysX11::show(QWidget *editor, const std::function<DAllKeysShowPage *()> &picker)
{
    m_editor = editor;
    editor->move(60, 60);
    editor->show();
    editor->activateWindow();
    // The editor loads its picker, grid and list after it is shown.
    return QTest::qWaitForWindowActive(editor)
        && QTest::qWaitFor([&] { return picker() != nullptr; }, TavrinTest::scaledMs(20000));
}

void TestAdvancedKeysX11::pick(const DAllKeysShowPage *picker, int code)
{
    // (Laid out once its window has shown it.)
    QTRY_VERIFY(pickerKey(picker, code));
    TavrinTest::xClick(m_x, pickerKey(picker, code));
}

void TestAdvancedKeysX11::advancedKeyFieldsTakeClickedKeys()
{
    const QByteArray store = local(DDataManager::instance()->getSeniorKeyXmlPath());
    for (int type : {seniorKey::kTypeDks, seniorKey::kTypeMt, seniorKey::kTypeTgl}) {
        const int id = type;
        QVERIFY(CDrovikXML_SeniorKey_AddInfoItem(store.constData(), type, seniorKey::makeNew(type, id)));
    }
    auto stored = [&store](int id) {
        std::list<seniorKeyInfoStu> items;
        (void)CDrovikXML_SeniorKey_SelectAllInfoItem(store.constData(), &items);
        for (const seniorKeyInfoStu &item : items) {
            if (item.id == id)
                return item;
        }
        return seniorKeyInfoStu{};
    };
    auto *page = new DSeniorKeysPage(DDataManager::instance());
    QVERIFY(show(page, [page] { return page->keyPicker(); }));
    const SeniorKeysPageForm &ui = page->form();

    // DKS: the second key field, then B.
    TavrinTest::xClick(m_x, ui.toolButton_SeniorKey[1]);
    pick(page->keyPicker(), 5);
    QTRY_COMPARE(QByteArray(stored(1).keys[1]), QByteArray("5"));
    QCOMPARE(ui.toolButton_SeniorKey[1]->text(), QStringLiteral("B"));

    // Mod-tap: its row, the click key's field, then C.
    TavrinTest::xClick(m_x, page->rows().value(2));
    QTRY_COMPARE(ui.stackedWidget_2->currentWidget(), ui.page_MT);
    TavrinTest::xClick(m_x, ui.toolButton_ClickKey);
    pick(page->keyPicker(), 6);
    QTRY_COMPARE(QByteArray(stored(2).keys[1]), QByteArray("6"));
    QCOMPARE(ui.toolButton_ClickKey->text(), QStringLiteral("C"));

    // Toggle: its row, then A; a right click on its field clears it.
    TavrinTest::xClick(m_x, page->rows().value(3));
    QTRY_COMPARE(ui.stackedWidget_2->currentWidget(), ui.page_TGL);
    pick(page->keyPicker(), 4);
    QTRY_COMPARE(stored(3).values[seniorKey::kToggleKeySet], 1);
    QCOMPARE(ui.toolButton_TglKey->text(), QStringLiteral("A"));
    const QPoint at = ui.toolButton_TglKey->mapToGlobal(ui.toolButton_TglKey->rect().center());
    XTestFakeMotionEvent(m_x, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(m_x, 3, True, CurrentTime);
    XTestFakeButtonEvent(m_x, 3, False, CurrentTime);
    XSync(m_x, False);
    QTRY_COMPARE(stored(3).values[seniorKey::kToggleKeySet], 0);
    QCOMPARE(QByteArray(stored(3).keys[0]), QByteArray());
    QCOMPARE(ui.toolButton_TglKey->text(), QString());
}

void TestAdvancedKeysX11::snapTapFieldsTakeClickedKeys()
{
    // The picker of this editor offers the keys of the open keyboard (its
    // session's key codes).
    KeyboardState keyboard;
    keyboard.setKeyCodes({4, 7});
    KeyboardController controller(static_cast<MainHidInterFace *>(nullptr));
    const QString snapTapFile = m_dir->filePath(QStringLiteral("SnapTapConfig.xml"));
    QVERIFY(controller.storeFiles()->setPath(KeyboardStoreFiles::SnapTap, snapTapFile));
    const QByteArray store = local(snapTapFile);
    QVERIFY(CDrovikXML_SnapTap_CreateNode(store.constData(), snapTap::makeNew(1, QStringLiteral("QZAP"))));
    auto stored = [&store] {
        std::list<snapTapInfoStu> pairs;
        (void)CDrovikXML_SnapTap_SelectAllNodes(store.constData(), &pairs);
        return pairs.empty() ? snapTapInfoStu{} : pairs.front();
    };
    auto *page = new DSnapTapPage(&keyboard, &controller);
    QVERIFY(show(page, [page] { return page->keyPicker(); }));
    const SnapTapPageForm &ui = page->form();

    TavrinTest::xClick(m_x, ui.toolButton_Key01);
    pick(page->keyPicker(), 4);
    QTRY_COMPARE(stored().key1Code, 4);
    TavrinTest::xClick(m_x, ui.toolButton_Key02);
    pick(page->keyPicker(), 7);
    QTRY_COMPARE(stored().key2Code, 7);
    QCOMPARE(stored().key1Code, 4);
    QCOMPARE(ui.toolButton_Key01->text(), QStringLiteral("A"));
    QCOMPARE(ui.toolButton_Key02->text(), QStringLiteral("D"));
}

TAVRIN_TEST_MAIN(TestAdvancedKeysX11)
#include "tst_advancedkeys_x11.moc"
