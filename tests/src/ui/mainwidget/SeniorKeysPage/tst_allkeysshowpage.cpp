// The key picker: its three sections, the key-name map and the filter to
// the open keyboard's keys.

#include "DDataManager.h"
#include "DrawnText.h"
#include "TestSupport.h"
#include "ui/mainwidget/SeniorKeysPage/DAllKeysItemKey.h"
#include "ui/mainwidget/SeniorKeysPage/DAllKeysShowPage.h"
#include "keyboardLayout/keyboardLayoutFile.h"
#include "session/KeyboardState.h"
#include "ui/widgets/FlowLayout.h"

#include <QAccessible>

namespace {

// Builds the key picker directly, without an editor around it, and checks what it offers through
// two views: the buttons in its three section layouts and its map from key code to label. The
// helper below turns a section into a list of buttons in layout order, so tests can check counts
// and positions. Pages made with 0 are expected to offer the full key set, while those made with 1
// are limited to the key codes held by a KeyboardState. Each test creates its own page on the
// stack, and the button pointers are used only while that page lives.
QList<DAllKeysItemKey *> buttonsOf(const DAllKeysShowPage &page, int section)
{
    QList<DAllKeysItemKey *> buttons;
    FlowLayout *layout = page.sectionLayout(section);
    for (int i = 0; i < layout->count(); ++i)
        buttons.append(qobject_cast<DAllKeysItemKey *>(layout->itemAt(i)->widget()));
    return buttons;
}

} // namespace

class TestAllKeysShowPage : public QObject
{
    Q_OBJECT

private slots:
    void everyKeyInThreeSections();
    void labels_data();
    void labels();
    void clickReportsCodeAndLabel();
    void ampersandIsDrawn();
    void onlyTheOpenKeyboardsKeys();
    void noKeyboardLoadedLeavesOnlyFn();
};

void TestAllKeysShowPage::everyKeyInThreeSections()
{
    DAllKeysShowPage page(0);
    QCOMPARE(buttonsOf(page, 0).size(), 7);
    QCOMPARE(buttonsOf(page, 1).size(), 46);
    QCOMPARE(buttonsOf(page, 2).size(), 58);
    // One more than the buttons: 7 + 46 + 58 = 111, and FN (250) has a name but no button.
    QCOMPARE(page.keyNameMap().size(), 112);
    QCOMPARE(page.keyNameMap().value(250), QStringLiteral("FN"));
    // In file order.
    QCOMPARE(buttonsOf(page, 0).first()->keyName(), QStringLiteral("L_Shift"));
    // Positions count from zero, so 26 is the 27th button of the section.
    QCOMPARE(buttonsOf(page, 1).at(26)->keyCode(), 98); // keypad 0 after Z
    QCOMPARE(buttonsOf(page, 2).last()->keyCode(), 136);
    // Browser, media and extra keys never show.
    QVERIFY(!page.keyNameMap().contains(401));
    QVERIFY(!page.keyNameMap().contains(505));
    for (DAllKeysItemKey *button : buttonsOf(page, 1))
        QCOMPARE(button->minimumSize(), QSize(30, 30));
}

void TestAllKeysShowPage::labels_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("label");
    QTest::newRow("backslash") << 49 << "\\|";
    QTest::newRow("apostrophe") << 52 << "' \"";
    QTest::newRow("semicolon") << 51 << "; :";
    QTest::newRow("two") << 31 << "2@";
    QTest::newRow("grave") << 53 << "`~";
    QTest::newRow("seven") << 36 << "7&";
    // The keypad's digits apart from the digit row's; the international
    // keys as their keyboards print them.
    QTest::newRow("keypad seven") << 95 << "Num 7";
    // Labelled apart from code 49, which already uses the plain backslash and bar.
    QTest::newRow("ISO key") << 100 << "ISO \\|";
    QTest::newRow("JIS Yen") << 137 << QString::fromUtf8("\u00a5|");
}

void TestAllKeysShowPage::labels()
{
    QFETCH(int, code);
    QFETCH(QString, label);
    DAllKeysShowPage page(0);
    QCOMPARE(page.keyNameMap().value(code), label);
}

void TestAllKeysShowPage::clickReportsCodeAndLabel()
{
    DAllKeysShowPage page(0);
    // The spy has to exist before the click, since it records only signals sent after it is
    // connected.
    QSignalSpy clicked(&page, &DAllKeysShowPage::sigKeyListClicked);
    for (DAllKeysItemKey *button : buttonsOf(page, 2)) {
        if (button->keyName() == QLatin1String("Caps"))
            button->click();
    }
    // Exactly one signal shows both that the section has a "Caps" button and that one click is
    // reported once; a missing button would give 0.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.last(), QVariantList({57, QStringLiteral("Caps")}));
}

// The button of "7&" shows the "&": a button takes a lone "&" for the mark
// of a shortcut letter and draws "7" alone.
void TestAllKeysShowPage::ampersandIsDrawn()
{
    DAllKeysShowPage page(0);
    page.resize(432, 516);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    DAllKeysItemKey *seven = nullptr;
    for (DAllKeysItemKey *button : buttonsOf(page, 1)) {
        if (button->keyCode() == 36)
            seven = button;
    }
    // Stays null if the section has no button with code 36, so the test stops here before using
    // the pointer.
    QVERIFY(seven);
    QCOMPARE(seven->keyName(), QStringLiteral("7&"));
    QVERIFY(drawnUnlike(seven, QStringLiteral("7")));
    // The accessible name must also keep a single "&", not a doubled one that drawing may need.
    QCOMPARE(QAccessible::queryAccessibleInterface(seven)->text(QAccessible::Name), QStringLiteral("7&"));
}

void TestAllKeysShowPage::onlyTheOpenKeyboardsKeys()
{
    // The open keyboard's keys, as its session reads them from its layout.
    KeyboardLayout::KeyboardLayoutData layout;
    QString error;
    QVERIFY2(KeyboardLayout::loadKeyboardLayout(QStringLiteral("KBM065HERGB"), &layout, &error), qPrintable(error));
    KeyboardState keyboard;
    // Set before the page is built, because its names are read straight after construction. The
    // keyboard is also declared first, so it outlives the page that points to it.
    keyboard.setKeyCodes(KeyboardLayout::keyCodesInOrder(layout).toList());
    DAllKeysShowPage page(1, nullptr, &keyboard);
    const QMap<int, QString> names = page.keyNameMap();
    // The 68-key keyboard has no keypad and no F row.
    for (int code = 89; code <= 99; ++code)
        QVERIFY(!names.contains(code));
    QVERIFY(!names.contains(58));
    QVERIFY(names.contains(4));
    QVERIFY(names.contains(224));
    QCOMPARE(names.value(250), QStringLiteral("FN"));
    int buttons = 0;
    for (int s = 0; s < 3; ++s)
        buttons += buttonsOf(page, s).size();
    // Every name except FN's needs one button, so the filter must treat the map and the sections
    // alike; a key dropped from only one of them breaks the equality.
    QCOMPARE(buttons, names.size() - 1);
}

void TestAllKeysShowPage::noKeyboardLoadedLeavesOnlyFn()
{
    DAllKeysShowPage page(1);
    for (int s = 0; s < 3; ++s)
        QVERIFY(buttonsOf(page, s).isEmpty());
    // Compares the whole map, so a stray extra name fails as well as a missing FN.
    QCOMPARE(page.keyNameMap(), (QMap<int, QString>{{250, QStringLiteral("FN")}}));
}

TAVRIN_TEST_MAIN(TestAllKeysShowPage)
#include "tst_allkeysshowpage.moc"
