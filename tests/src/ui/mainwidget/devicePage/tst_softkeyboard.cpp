// The soft keyboard and the virtual keyboard panel: the caps and tables the
// US layout gives, and marking in the key-combination mode.

#include "DDataManager.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "TestSupport.h"
#include "../../WidgetEvents.h"

using WidgetEvents::enter;
using WidgetEvents::leave;

#include <QDir>
#include <QLabel>
#include <QMetaEnum>
#include <QTranslator>

#include "QtLinguist.h"

#include <memory>

namespace {

// Translates a text only in one context, so that a test sees which context
// a text is looked up in.
class ContextTranslator : public QTranslator
{
public:
    // Keeps the pointer, not a copy, so the context string must outlive the translator; the tests
    // pass string literals, which do.
    explicit ContextTranslator(const char *context)
        : m_context(context)
    {
    }
    // No .qm file is loaded here, so the inherited answer would be true, and installTranslator()
    // returns false for an empty translator. The tests check that return value.
    bool isEmpty() const override { return false; }
    // A null string tells Qt to ask the next translator and finally fall back to the source text.
    // With the context "DSoftKeyboardPage", "Chinese" looked up there becomes "[Chinese]"; the
    // same word looked up in another context stays "Chinese". The brackets thus show which context
    // was asked.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, m_context) != 0)
            return QString();
        return QStringLiteral("[%1]").arg(QString::fromUtf8(sourceText));
    }

private:
    const char *m_context;
};

// The languages whose .qm file beside the program holds translations.
QStringList translatedLanguages()
{
    QStringList languages;
    // The enum's key names serve as the file names, so renaming a key without its .qm file
    // silently drops that language from the test rows.
    const QMetaEnum keys = QMetaEnum::fromType<QtLinguist::Language>();
    for (int i = 0; i < keys.keyCount(); ++i) {
        QTranslator translator;
        // A language without a file fails to load, and a file without translations is caught by
        // isEmpty(); either way the language is left out rather than tested as untranslated text.
        if (translator.load(QStringLiteral(TAVRIN_APP_DIR "/translation/%1.qm").arg(QLatin1String(keys.key(i))))
            && !translator.isEmpty())
            languages << QLatin1String(keys.key(i));
    }
    return languages;
}

// What a cap shows: its text without the "&" marks, line by line.
QStringList shownLines(const QString &text)
{
    // Follows Qt's rule for button texts: a single "&" marks the shortcut letter and is not drawn,
    // "&&" draws one "&". The loop skips the mark and copies the character after it, so "7&&"
    // gives "7&". An "&" at the very end has nothing to mark and is kept.
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown.split(QLatin1Char('\n'));
}

} // namespace

// Each test builds its own page or panel, but loading one writes its tables into the DDataManager
// singleton, which outlives the test. A test that checks those tables must not rely on what an
// earlier one left there.
class TestSoftKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void usLayoutTables();
    // Qt Test calls the slot with the _data suffix first to fill the table, then runs the slot of
    // the same name once for each row. The two names must stay in step.
    void capTexts_data();
    void capTexts();
    void capsShowTheirWholeName_data();
    void capsShowTheirWholeName();
    void namesTranslatedInTheirContexts_data();
    void namesTranslatedInTheirContexts();
    void combinationModeMarksAtMostTwoModifiers();
    void noMarkingOutsideCombinationMode_data();
    void noMarkingOutsideCombinationMode();
    void clearAndResetMarks();
    void looksFollowHoverAndTheme();
    void virtualKeyboardPanel();
};

void TestSoftKeyboard::usLayoutTables()
{
    DSoftKeyboardPage page;
    // The signal is emitted while loadKeyboardInfo() runs, so the spy has to be attached before
    // the call.
    QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    page.loadKeyboardInfo(QStringLiteral("KBM002HERGB")); // any model loads the US layout
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(page.size(), QSize(1000, 245));
    QCOMPARE(page.capMap().size(), 112);
    QCOMPARE(page.nameMap().size(), 112);
    QCOMPARE(page.nameMap().value(-10), QStringLiteral("Fn"));
    // Maps Windows virtual-key codes to the codes the caps are stored under, which for ordinary
    // keys are USB HID usages: 27 (Esc) leads to 41. Fn has negative numbers on both sides, so
    // code that handles these maps must not treat a negative value as "no key".
    const QMap<int, int> vk = page.virtualKeyMap();
    QCOMPARE(vk.size(), 112);
    QCOMPARE(vk.value(27), 41);   // Esc
    QCOMPARE(vk.value(-1), -10);  // Fn
    QCOMPARE(vk.value(160), 225); // left Shift
    QCOMPARE(vk.value(91), 227);  // left Windows key
    // Rows 00 and 07 are not read.
    QVERIFY(!page.capMap().contains(401));
    QVERIFY(!page.capMap().contains(502));

    DDataManager *dm = DDataManager::instance();
    // Loading also hands both tables to the data manager, and they must equal the page's own.
    QCOMPARE(dm->getKeyCodeNameMap(), page.nameMap());
    QCOMPARE(dm->getVirtualKeyIndexMap(), vk);

    // No cap lies over another (it would hide the other's name), and every
    // cap is on the page.
    const QList<SoftKeyboardButCustom *> caps = page.capMap().values();
    // The inner loop starts at i + 1, so each pair is compared once and no cap with itself: 112
    // caps make 112 * 111 / 2 = 6216 pairs. Caps that merely touch do not count as intersecting.
    for (int i = 0; i < caps.size(); ++i) {
        QVERIFY2(page.rect().contains(caps.at(i)->geometry()), qPrintable(caps.at(i)->getKeyName()));
        for (int j = i + 1; j < caps.size(); ++j)
            QVERIFY2(!caps.at(i)->geometry().intersects(caps.at(j)->geometry()),
                     qPrintable(caps.at(i)->getKeyName() + QStringLiteral(" / ") + caps.at(j)->getKeyName()));
    }
}

// "shown" is the raw button text, with "&" doubled and any line break; "name" is what the page
// reports on a click. They differ where the cap needs escaping, a shorter text or two lines.
void TestSoftKeyboard::capTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("name");
    QTest::newRow("apostrophe") << 52 << "' \"" << "' \"";
    QTest::newRow("ampersand") << 36 << "7&&" << "7&";
    // The cap drops the side, but the name keeps it, as the reported name has to tell left from
    // right.
    QTest::newRow("left Alt") << 226 << "Alt" << "L_Alt";
    QTest::newRow("Chinese") << 145 << "Chinese" << "Chinese";
    QTest::newRow("Korean/English") << 144 << "Korean/English"
                                    << "Korean/English";
    QTest::newRow("letter") << 4 << "A" << "A";
    // The keypad's digits are told apart from the digit row's; the
    // international keys show what their keyboards print.
    QTest::newRow("keypad digit") << 95 << "Num 7"
                                  << "Num 7";
    QTest::newRow("digit row") << 36 << "7&&"
                               << "7&";
    QTest::newRow("ISO key") << 100 << "ISO \\|"
                             << "ISO \\|";
    QTest::newRow("JIS Yen") << 137 << QString::fromUtf8("\u00a5|") << QString::fromUtf8("\u00a5|");
    QTest::newRow("JIS Ro") << 135 << QString::fromUtf8("\u308d") << QString::fromUtf8("\u308d");
    QTest::newRow("JIS Muhenkan") << 139 << QString::fromUtf8("\u7121\u5909\u63db")
                                  << QString::fromUtf8("\u7121\u5909\u63db");
    QTest::newRow("JIS Henkan") << 138 << QString::fromUtf8("\u5909\u63db") << QString::fromUtf8("\u5909\u63db");
    QTest::newRow("JIS Kana") << 136 << QString::fromUtf8("\u304b\u306a") << QString::fromUtf8("\u304b\u306a");
    // Too wide for one line: two, the name stays whole.
    QTest::newRow("keypad Enter") << 88 << "Num.\nEnt"
                                  << "Num.Ent";
}

void TestSoftKeyboard::capTexts()
{
    QFETCH(int, code);
    QFETCH(QString, shown);
    QFETCH(QString, name);
    DSoftKeyboardPage page;
    page.setKeyboardMode(0);
    page.loadKeyboardInfo(QStringLiteral("KBM173RGB"));
    SoftKeyboardButCustom *cap = page.capMap().value(code);
    // value() gives a null pointer for a code without a cap; the check ends the test before the
    // pointer is used.
    QVERIFY(cap);
    QCOMPARE(cap->text(), shown);
    QCOMPARE(cap->getKeyName(), name);
    QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    cap->click();
    // The click reports the code and the name, not the cap's text: code 36 arrives with "7&",
    // although the button holds "7&&".
    QCOMPARE(clicked.last(), QVariantList({code, name}));
}

void TestSoftKeyboard::capsShowTheirWholeName_data()
{
    QTest::addColumn<QString>("language"); // a QtLinguist key, or "Source"
    QTest::newRow("Source") << QStringLiteral("Source");
    for (const QString &language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Every cap shows its whole name, in every language: a name too wide for
// its cap goes on two lines.
void TestSoftKeyboard::capsShowTheirWholeName()
{
    QFETCH(QString, language);
    // Stays null for "Source", so that row measures the texts as written in the code.
    std::unique_ptr<QTranslator> translator;
    if (language != QLatin1String("Source")) {
        translator = std::make_unique<QTranslator>();
        QVERIFY(translator->load(QStringLiteral(TAVRIN_APP_DIR "/translation/%1.qm").arg(language)));
        QCoreApplication::installTranslator(translator.get());
    }
    // Declared after the translator it refers to and before the page. Destruction runs in reverse,
    // so the page goes first, then the translator is uninstalled, then deleted, also when a check
    // returns early.
    const auto uninstall = qScopeGuard([&translator] {
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
    });
    DSoftKeyboardPage page;
    page.loadKeyboardInfo(QStringLiteral("KBM173RGB"));
    page.show();
    // Measured only once the page is on screen, when Qt has polished the caps and cap->font() is
    // the font they are drawn with.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QStringList cut;
    for (SoftKeyboardButCustom *cap : page.capMap()) {
        const QFontMetrics metrics(cap->font());
        const QStringList lines = shownLines(cap->text());
        int widest = 0;
        for (const QString &line : lines)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        // The cap's border takes a pixel on each side.
        const int width = cap->width() - 2;
        // A cap of 40 x 40 leaves 38 x 38: two lines of 19 px just fit, two of 20 px do not.
        const int height = cap->height() - 2;
        // Misfits are collected instead of failing on the first, so one run lists each cap to
        // correct in that language.
        if (widest > width || lines.size() * metrics.height() > height)
            cut << QStringLiteral("%1 \"%2\": needs %3 x %4 px, has %5 x %6")
                       .arg(cap->getKeyCode())
                       .arg(cap->text())
                       .arg(widest)
                       .arg(lines.size() * metrics.height())
                       .arg(width)
                       .arg(height);
    }
    // The picture, for a look: soft-keyboard/<language>.png beside bin/.
    QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/../soft-keyboard"));
    QVERIFY(out.mkpath(QStringLiteral(".")));
    // Saved before the final check, so that a language with cut names leaves its picture too.
    QVERIFY(page.grab().save(out.filePath(language + QStringLiteral(".png"))));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestSoftKeyboard::namesTranslatedInTheirContexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("source");
    QTest::newRow("Chinese") << 145 << "Chinese";
    QTest::newRow("Korean/English") << 144 << "Korean/English";
}

// The key names the page reports and hands to the data manager come from the
// page's own translations; the texts on the caps from the caps'.
void TestSoftKeyboard::namesTranslatedInTheirContexts()
{
    QFETCH(int, code);
    QFETCH(QString, source);
    const QString translated = QStringLiteral("[%1]").arg(source);

    ContextTranslator pageTexts("DSoftKeyboardPage");
    QVERIFY(QCoreApplication::installTranslator(&pageTexts));
    DSoftKeyboardPage page;
    page.loadKeyboardInfo(QStringLiteral("KBM173RGB"));
    // Removed before the checks: a name that is still translated was looked up and stored during
    // loading, not when it was read.
    QCoreApplication::removeTranslator(&pageTexts);
    QCOMPARE(page.nameMap().value(code), translated);
    QCOMPARE(DDataManager::instance()->getKeyCodeNameMap().value(code), translated);
    SoftKeyboardButCustom *cap = page.capMap().value(code);
    QVERIFY(cap);
    QCOMPARE(cap->getKeyName(), translated);
    // (A wide name is broken after its "/" onto two lines.)
    QCOMPARE(cap->text().remove(QLatin1Char('\n')), source);

    // The opposite case: now the caps show "[Chinese]" while the name map keeps "Chinese".
    ContextTranslator capTexts("SoftKeyboardButCustom");
    QVERIFY(QCoreApplication::installTranslator(&capTexts));
    DSoftKeyboardPage other;
    other.loadKeyboardInfo(QStringLiteral("KBM173RGB"));
    QCoreApplication::removeTranslator(&capTexts);
    QCOMPARE(other.nameMap().value(code), source);
    QVERIFY(other.capMap().value(code));
    QCOMPARE(other.capMap().value(code)->text().remove(QLatin1Char('\n')), translated);
}

void TestSoftKeyboard::combinationModeMarksAtMostTwoModifiers()
{
    DSoftKeyboardPage page;
    page.setKeyboardMode(1);
    page.loadKeyboardInfo(QStringLiteral("KBM173RGB"));
    page.setMultiSelectEnabled(true);
    QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    // A copy of the map, but its pointers lead to the page's own caps, so clicks here act on the
    // page.
    const auto caps = page.capMap();
    caps.value(224)->click(); // left Control
    caps.value(225)->click(); // left Shift
    caps.value(226)->click(); // left Alt: a third modifier
    // The refused third modifier is still reported; the limit concerns marking, not the signal.
    QCOMPARE(clicked.count(), 3);
    QCOMPARE(clicked.last().first().toInt(), 226);
    QVERIFY(caps.value(224)->isSelected());
    QVERIFY(caps.value(225)->isSelected());
    QVERIFY(!caps.value(226)->isSelected());
    QCOMPARE(page.modifierCount(), 2);
    caps.value(4)->click(); // A is no modifier
    QVERIFY(caps.value(4)->isSelected());
    // The limit counts modifiers only: 224, 225 and 4 are marked, while modifierCount() stays at
    // 2.
    QCOMPARE(page.markedCaps().size(), 3);
}

// Marking needs both mode 1 and marking switched on; each row leaves out one of the two.
void TestSoftKeyboard::noMarkingOutsideCombinationMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("marking");
    QTest::newRow("combination mode, marking off") << 1 << false;
    QTest::newRow("normal mode, marking on") << 0 << true;
}

void TestSoftKeyboard::noMarkingOutsideCombinationMode()
{
    QFETCH(int, mode);
    QFETCH(bool, marking);
    DSoftKeyboardPage page;
    page.setKeyboardMode(mode);
    page.loadKeyboardInfo(QStringLiteral("KBM173RGB"));
    page.setMultiSelectEnabled(marking);
    QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    page.capMap().value(224)->click();
    page.capMap().value(4)->click();
    QCOMPARE(clicked.count(), 2);
    QVERIFY(page.markedCaps().isEmpty());
    QVERIFY(!page.capMap().value(4)->isSelected());
}

void TestSoftKeyboard::clearAndResetMarks()
{
    DSoftKeyboardPage page;
    page.setKeyboardMode(1);
    page.loadKeyboardInfo(QStringLiteral("KBM173RGB"));
    page.setMultiSelectEnabled(true);
    const auto caps = page.capMap();
    caps.value(224)->click();
    caps.value(225)->click();
    page.clearMarkedKeys();
    QVERIFY(page.markedCaps().isEmpty());
    // The count has to fall with the marks; left at 2, it would make the page refuse 228 and 229
    // below.
    QCOMPARE(page.modifierCount(), 0);
    QVERIFY(!caps.value(224)->isSelected());
    QCOMPARE(caps.value(224)->styleSheet(), caps.value(224)->plainLook());
    // The next two modifiers are taken again.
    caps.value(228)->click();
    caps.value(229)->click();
    QVERIFY(caps.value(228)->isSelected() && caps.value(229)->isSelected());

    // A hovered, unmarked cap is reset; a marked one stays.
    enter(caps.value(5));
    // Hovering gives the same look as marking, so the style sheet alone does not tell whether a
    // cap is marked; isSelected() does.
    QCOMPARE(caps.value(5)->styleSheet(), caps.value(5)->selectedLook());
    page.resetUnmarkedKey(5);
    QCOMPARE(caps.value(5)->styleSheet(), caps.value(5)->plainLook());
    page.resetUnmarkedKey(228);
    QVERIFY(caps.value(228)->isSelected());
    // Nothing to compare: the call must simply return for a code without a cap.
    page.resetUnmarkedKey(9999); // no such cap
}

void TestSoftKeyboard::looksFollowHoverAndTheme()
{
    DSoftKeyboardPage page;
    page.setKeyboardMode(1);
    page.loadKeyboardInfo(QStringLiteral("KBM173RGB"));
    page.setMultiSelectEnabled(true);
    SoftKeyboardButCustom *marked = page.capMap().value(224);
    SoftKeyboardButCustom *other = page.capMap().value(4);
    marked->click();
    enter(marked);
    leave(marked);
    // Leaving a marked cap must not take its look away; only an unmarked one falls back to the
    // plain look.
    QCOMPARE(marked->styleSheet(), marked->selectedLook());
    enter(other);
    QCOMPARE(other->styleSheet(), other->selectedLook());
    leave(other);
    QCOMPARE(other->styleSheet(), other->plainLook());

    // The dark theme's colours are in use, and a new set re-styles the caps.
    QVERIFY(marked->styleSheet().contains(QStringLiteral("rgb(255,143,31)")));
    // Three different colours show which argument lands where: in the selected look the second
    // appears as rgb(9,8,7) and the third as the background.
    marked->setThemeColors(QStringLiteral("1,2,3"), QStringLiteral("9,8,7"), QStringLiteral("4,5,6"));
    QCOMPARE(marked->styleSheet(), marked->selectedLook());
    QVERIFY(marked->styleSheet().contains(QStringLiteral("rgb(9,8,7)")));
    QVERIFY(marked->styleSheet().contains(QStringLiteral("background-color:rgb(4,5,6)")));
}

void TestSoftKeyboard::virtualKeyboardPanel()
{
    // Emptied first because earlier tests have filled the singleton; otherwise the size check
    // below would pass without the panel doing anything.
    DDataManager::instance()->setKeyCodeNameMap({});
    DVirtualKeyboardTool remap(0);
    // Building the panel fills the data manager's tables.
    QCOMPARE(DDataManager::instance()->getKeyCodeNameMap().size(), 112);
    QCOMPARE(remap.titleText(), QStringLiteral("Virtual Keyboard"));
    QSignalSpy picked(&remap, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB);
    remap.setMultiSelectEnabled(true);
    remap.softKeyboard()->capMap().value(224)->click();
    // The panel passes on the code alone, whereas the page's own signal carries the name as well.
    QCOMPARE(picked.last(), QVariantList({224}));
    QVERIFY(remap.softKeyboard()->markedCaps().isEmpty()); // the remap panel marks nothing

    DVirtualKeyboardTool combination(1);
    auto caps = combination.softKeyboard()->capMap();
    caps.value(224)->click();
    // A new panel in mode 1 starts with marking off, so this click leaves no mark and the count
    // after the next one is 1, not 2.
    QVERIFY(combination.softKeyboard()->markedCaps().isEmpty());
    combination.setMultiSelectEnabled(true);
    caps.value(225)->click();
    QCOMPARE(combination.softKeyboard()->markedCaps().size(), 1);
    combination.clearMarkedKeys();
    QVERIFY(combination.softKeyboard()->markedCaps().isEmpty());

    combination.updateTheme();
    auto *label = combination.findChild<QLabel *>(QStringLiteral("label"));
    // The same colour a marked cap has in the dark theme, so this check depends on the data
    // manager being set to that theme.
    QVERIFY(label->styleSheet().contains(QStringLiteral("color: rgb(255,143,31)")));
    QCOMPARE(label->font().pointSize(), 12);
    combination.updateLanguage();
    QCOMPARE(combination.titleText(), QStringLiteral("Virtual Keyboard"));
}

// The test class is defined in a .cpp file, so its generated meta-object code has to be included
// after it, under a name that matches this file's.
TAVRIN_TEST_MAIN(TestSoftKeyboard)
#include "tst_softkeyboard.moc"
