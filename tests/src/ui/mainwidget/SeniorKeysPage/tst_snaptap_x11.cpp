// The Snap Tap editor in the running program against a real X server,
// opened with the device page's QZAP button over an open simulated
// Hall-effect keyboard and used with clicks sent through the server (XTest):
// Create, then A and D clicked in the key list, make the pair A + D; the
// switch and "Save to device" send it, and the keyboard's Snap Tap table
// holds it. A pair with one key, or one key twice, is refused: nothing is
// saved or sent, and the editor says which pair wants a key. Screenshots of
// the editor go to snap-tap/ beside bin/.

#include "../devicePage/page/DevicePageFixture.h"

#include "PickerKeys.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"
#include "ui/widgets/CbNotice.h"

#include "drovikSdkSimOnboard.h"

#include <QAbstractButton>
#include <QDir>
#include <QPushButton>
#include <QToolButton>

#include <list>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "X11UserInput.h"

using namespace pagetest;

namespace {

constexpr int kA = 4;
constexpr int kD = 7;
constexpr int kW = 26;

bool save(QWidget *widget, const QString &name)
{
    QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../snap-tap"));
    return out.mkpath(QStringLiteral(".")) && widget->grab().save(out.filePath(name + QStringLiteral(".png")));
}

} // namespace

class TestSnapTapX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void twoKeysClickedMakeThePairTheKeyboardGets();
    void pairWithoutTwoKeysIsNeitherSavedNorSent();

private:
    void pick(int code);
    std::list<snapTapInfoStu> storedPairs() const;
    // The Snap Tap tables (0x90, sub-command 0) the keyboard received.
    int tablesReceived() const;
    // "Save to device" clicked; the editor's answer once the save ended.
    QString saveToKeyboard();

    Display *m_x = nullptr;
    std::shared_ptr<sim::SimulatedKeyboard> m_board;
    std::unique_ptr<MainWidgetTest::Window> m_window;
    DDevicePage *m_devicePage = nullptr;
    QPointer<DSnapTapPage> m_editor;
};

void TestSnapTapX11::initTestCase()
{
    dataManager();
    m_x = XOpenDisplay(nullptr);
    QVERIFY2(m_x, "no X display");
    int event = 0, error = 0, major = 0, minor = 0;
    QVERIFY2(XTestQueryExtension(m_x, &event, &error, &major, &minor), "no XTest");

    QString keyboardPath;
    m_window = mainWindowWithKeyboard(&keyboardPath);
    QVERIFY(m_window);
    m_board = sim::keyboard(keyboardPath.toLatin1());
    DMainWidget *w = m_window->widget.get();
    m_devicePage = w->findChild<DDevicePage *>();

    TavrinTest::xClick(m_x, m_devicePage->findChild<QAbstractButton *>(QStringLiteral("toolButton_SnapTap")));
    QTRY_VERIFY((m_editor = w->findChild<DSnapTapPage *>()));
    QTRY_VERIFY_WITH_TIMEOUT(m_editor->keyPicker(), TavrinTest::scaledMs(20000));
    m_editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_editor));
}

void TestSnapTapX11::cleanupTestCase()
{
    delete m_editor;
    m_window.reset();
    sim::removeAllKeyboards();
    if (m_x)
        XCloseDisplay(m_x);
}

void TestSnapTapX11::pick(int code)
{
    // (Laid out once its window has shown it.)
    QTRY_VERIFY(pickerKey(m_editor->keyPicker(), code));
    TavrinTest::xClick(m_x, pickerKey(m_editor->keyPicker(), code));
}

std::list<snapTapInfoStu> TestSnapTapX11::storedPairs() const
{
    std::list<snapTapInfoStu> pairs;
    if (!CDrovikXML_SnapTap_SelectAllNodes(QFile::encodeName(TavrinTest::shownFile(*m_devicePage, KeyboardStoreFiles::SnapTap)).constData(), &pairs))
        qWarning("the Snap Tap store cannot be read");
    return pairs;
}

QString TestSnapTapX11::saveToKeyboard()
{
    TavrinTest::xClick(m_x, m_editor->form().pushButton_SaveToDevice);
    if (!QTest::qWaitFor([this] { return m_editor->isSaving(); }, TavrinTest::scaledMs(10000))
        || !QTest::qWaitFor([this] { return !m_editor->isSaving(); }, TavrinTest::scaledMs(30000)))
        return QStringLiteral("<no save>");
    return m_editor->notice()->text();
}

int TestSnapTapX11::tablesReceived() const
{
    int tables = 0;
    for (const QByteArray &report : commands(*m_board, 0x90))
        tables += report.at(2) == 0 ? 1 : 0;
    return tables;
}

void TestSnapTapX11::twoKeysClickedMakeThePairTheKeyboardGets()
{
    const SnapTapPageForm &ui = m_editor->form();
    TavrinTest::xClick(m_x, ui.pushButton_NewCreate);
    QTRY_COMPARE(int(storedPairs().size()), 1);
    QVERIFY(ui.toolButton_Key01->isChecked());

    // A, then D: KEY1, then KEY2.
    pick(kA);
    QTRY_COMPARE(storedPairs().front().key1Code, kA);
    QTRY_VERIFY(ui.toolButton_Key02->isChecked());
    pick(kD);
    QTRY_COMPARE(storedPairs().front().key2Code, kD);
    QCOMPARE(storedPairs().front().key1Code, kA);
    QCOMPARE(ui.toolButton_Key01->text(), QStringLiteral("A"));
    QCOMPARE(ui.toolButton_Key02->text(), QStringLiteral("D"));

    // The switch on, and the pair saved to the keyboard.
    TavrinTest::xClick(m_x, ui.pushButton_SnapTapStatus);
    QTRY_COMPARE_WITH_TIMEOUT(int(m_board->state().snapTapOn), 1, TavrinTest::scaledMs(10000));
    QVERIFY(save(m_editor, QStringLiteral("snap-tap-pair")));
    QCOMPARE(saveToKeyboard(), QStringLiteral("Successfully saved QZAP configuration"));
    const QList<QByteArray> entries = sim::onboardSnapTapEntries(m_board->state());
    QCOMPARE(entries.value(0).toHex(), QByteArray("01000407"));
    QCOMPARE(entries.value(1).toHex(), QByteArray("00000000"));
}

void TestSnapTapX11::pairWithoutTwoKeysIsNeitherSavedNorSent()
{
    const SnapTapPageForm &ui = m_editor->form();
    TavrinTest::xClick(m_x, ui.pushButton_NewCreate);
    QTRY_COMPARE(int(storedPairs().size()), 2);
    QTRY_COMPARE(m_editor->workingCopy().id, 2);
    QVERIFY(ui.toolButton_Key01->isChecked());
    pick(kW);
    QTRY_COMPARE(storedPairs().back().key1Code, kW);
    QTRY_VERIFY(ui.toolButton_Key02->isChecked());

    // The same key again: a pair is two keys.
    pick(kW);
    QTRY_COMPARE(m_editor->notice()->text(), QStringLiteral("KEY1 and KEY2 must be two different keys"));
    QCOMPARE(storedPairs().back().key2Code, 0);
    QCOMPARE(ui.toolButton_Key02->text(), QString());

    // Saved with one key: refused, and nothing reaches the keyboard.
    const int tables = tablesReceived();
    const QList<QByteArray> before = sim::onboardSnapTapEntries(m_board->state());
    TavrinTest::xClick(m_x, ui.pushButton_SaveToDevice);
    QTRY_COMPARE(m_editor->notice()->text(), QStringLiteral("Choose two different keys for QZAP2 before saving"));
    QVERIFY(!m_editor->isSaving());
    QVERIFY(ui.toolButton_Key02->isChecked());
    QVERIFY(save(m_editor, QStringLiteral("snap-tap-one-key")));
    // Whatever the keyboard was about to be sent has reached it by now.
    QVERIFY(drainTransport(*m_devicePage));
    QCOMPARE(tablesReceived(), tables);
    QCOMPARE(sim::onboardSnapTapEntries(m_board->state()), before);

    // Its second key given, the pair goes with the first.
    pick(kD);
    QTRY_COMPARE(storedPairs().back().key2Code, kD);
    QCOMPARE(saveToKeyboard(), QStringLiteral("Successfully saved QZAP configuration"));
    const QList<QByteArray> entries = sim::onboardSnapTapEntries(m_board->state());
    QCOMPARE(entries.value(0).toHex(), QByteArray("01000407"));
    QCOMPARE(entries.value(1).toHex(), QByteArray("01001a07"));
}

TAVRIN_TEST_MAIN(TestSnapTapX11)
#include "tst_snaptap_x11.moc"
