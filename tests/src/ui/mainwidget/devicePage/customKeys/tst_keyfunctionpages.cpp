// The key function pages against the store: what each shows for the chosen
// key's binding, what a choice stores, that showing stores nothing, and
// that a refused or failed save keeps the key's binding and says so.

#include "KeyPageTestSupport.h"

#include "session/KeyboardState.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/customKeys/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCapturePages.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyChoicePages.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyOkPages.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyTextAppPages.h"
#include "ui/mainwidget/devicePage/customKeys/DMacroCmdPage.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextEdit>

#include <sys/stat.h>

using namespace keypagetest;

namespace {

constexpr int kKeyA = 4;

// The choice page of a binding type: 3 multimedia, 4 mouse, 9 shortcuts.
std::unique_ptr<DKeyChoicePage> choicePage(int type)
{
    if (type == 3)
        return std::make_unique<DMultimediaPage>();
    if (type == 4)
        return std::make_unique<DMouseKeyPage>();
    return std::make_unique<DHotKeyPage>();
}

} // namespace

class TestKeyFunctionPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void choicePages_data();
    void choicePages();
    void choicePageShowsStoredEntry_data();
    void choicePageShowsStoredEntry();
    void disableAndReset();
    void profileSwitch();
    void macroBinding();
    void macroLimit();
    void textPage();
    void launchPage_data();
    void launchPage();
    void launchValueOfAnOlderVersion_data();
    void launchValueOfAnOlderVersion();
    void launchDialogStartsInAFolderThatExists_data();
    void launchDialogStartsInAFolderThatExists();
    void remap();
    void combination_data();
    void combination();
    void failedSaveShowsTheOldBinding();
    void clearedKeyStoresNothing();

private:
    std::unique_ptr<Stores> m_stores;
    std::unique_ptr<DSoftKeyboardPage> m_softKeyboard;
};

void TestKeyFunctionPages::initTestCase()
{
    dataManager();
    // The soft keyboard fills the key-name table the pages show names from.
    m_softKeyboard = std::make_unique<DSoftKeyboardPage>();
    m_softKeyboard->loadKeyboardInfo(QStringLiteral("KBM002HERGB"));
}

void TestKeyFunctionPages::init()
{
    m_stores = std::make_unique<Stores>();
    m_stores->open();
    chooseKey(kKeyA, QStringLiteral("A"));
}

void TestKeyFunctionPages::choicePages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Play/Pause") << 3 << "radioButton_playOrPause" << "3:3:1:1";
    QTest::newRow("Search") << 3 << "radioButton_wwwSearch" << "3:15:1:1";
    QTest::newRow("Volume +") << 3 << "radioButton_volAdd" << "3:0:1:1";
    QTest::newRow("Mouse Left") << 4 << "radioButton_mouseLeft" << "4:0:1:1";
    QTest::newRow("Scroll Up") << 4 << "radioButton_mouseScrollUp" << "4:3:1:1";
    QTest::newRow("Backward") << 4 << "radioButton_Backward" << "4:6:1:1";
    QTest::newRow("Close window") << 9 << "radioButton_CloseWindow" << "9:0:1:1";
    QTest::newRow("Save") << 9 << "radioButton_Save" << "9:11:1:1";
}

void TestKeyFunctionPages::choicePages()
{
    QFETCH(int, type);
    QFETCH(QString, button);
    QFETCH(QString, stored);
    const std::unique_ptr<DKeyChoicePage> page = choicePage(type);
    m_stores->handTo(*page);
    QVERIFY(m_stores->bind(kKeyA, 1, "2")); // another function before
    Reports reports(page.get());
    page->show();
    page->loadCurrentKeyBinding();
    QCOMPARE(page->checkedValue(), -1);
    QCOMPARE(reports.count(), 0);

    auto *radio = page->findChild<QRadioButton *>(button);
    QVERIFY(radio);
    radio->click();
    QCOMPARE(m_stores->binding(kKeyA), stored);
    QCOMPARE(reports.last(), QStringLiteral("saved"));
    QCOMPARE(reports.updates.at(0).at(0).toInt(), kKeyA);
    // The entry already checked stores again.
    radio->click();
    QCOMPARE(reports.successes.size(), 2);
    // Another key shows nothing checked until it is loaded with its own.
    chooseKey(5, QStringLiteral("B"));
    page->loadCurrentKeyBinding();
    QCOMPARE(page->checkedValue(), -1);
    chooseKey(kKeyA, QStringLiteral("A"));
    page->loadCurrentKeyBinding();
    QCOMPARE(page->checkedValue(), stored.section(':', 1, 1).toInt());
}

void TestKeyFunctionPages::choicePageShowsStoredEntry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("checked");
    QTest::addColumn<bool>("visible");
    QTest::newRow("multimedia 7 has no entry") << 3 << QByteArray("7") << -1 << false;
    QTest::newRow("shortcut 1 has no entry") << 9 << QByteArray("1") << -1 << false;
    QTest::newRow("mouse 7: the hidden Sniper Key") << 4 << QByteArray("7") << 7 << false;
    QTest::newRow("multimedia 13") << 3 << QByteArray("13") << 13 << true;
    QTest::newRow("not a number") << 3 << QByteArray("x") << -1 << false;
}

void TestKeyFunctionPages::choicePageShowsStoredEntry()
{
    QFETCH(int, type);
    QFETCH(QByteArray, value);
    QFETCH(int, checked);
    QFETCH(bool, visible);
    const std::unique_ptr<DKeyChoicePage> page = choicePage(type);
    m_stores->handTo(*page);
    page->show();
    QVERIFY(m_stores->bind(kKeyA, type, value));
    page->loadCurrentKeyBinding();
    QCOMPARE(page->checkedValue(), checked);
    if (checked >= 0)
        QCOMPARE(page->entryButton(checked)->isVisible(), visible);
}

void TestKeyFunctionPages::disableAndReset()
{
    DKeyDisablePage disable;
    m_stores->handTo(disable);
    Reports reports(&disable);
    QSignalSpy cancelled(&disable, &DKeyOkPage::sigClickedCancel);
    QVERIFY(m_stores->bind(kKeyA, 6, "text"));
    disable.loadCurrentKeyBinding();
    QCOMPARE(disable.keyLabel()->text(), QStringLiteral("A"));
    disable.cancelButton()->click();
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("6:text:1:1"));
    disable.okButton()->click();
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("5:-1:1:1"));
    QCOMPARE(reports.last(), QStringLiteral("saved"));

    DResetDefaultPage reset;
    m_stores->handTo(reset);
    Reports resetReports(&reset);
    // Before a key is chosen there is nothing to reset.
    QCOMPARE(reset.keyLabel()->text(), QStringLiteral("NULL"));
    reset.okButton()->click();
    QCOMPARE(resetReports.last(), QStringLiteral("failed(10,0)"));
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("5:-1:1:1"));
    reset.loadCurrentKeyBinding();
    QVERIFY(reset.cancelButton()->isHidden());
    reset.okButton()->click();
    QCOMPARE(m_stores->binding(kKeyA), QString());
    QCOMPARE(resetReports.successes.size(), 1);
    // A second reset finds nothing and still succeeds.
    reset.okButton()->click();
    QCOMPARE(resetReports.successes.size(), 2);
    // The press-mode selector never shows once hidden.
    reset.setPressModeSelectVisible(true);
    KeyboardState magnetic;
    magnetic.setMagnetic(true);
    reset.setKeyboard(&magnetic, nullptr);
    reset.loadCurrentKeyBinding();
    QVERIFY(reset.pressModeFrame()->isHidden());
    reset.setKeyboard(nullptr, nullptr);
}

void TestKeyFunctionPages::profileSwitch()
{
    DChangProfilePage page;
    m_stores->handTo(page);
    Reports reports(&page);
    page.loadCurrentKeyBinding();
    QComboBox *list = page.profileList();
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->itemText(0), QStringLiteral("Profile1"));
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(reports.count(), 0);
    // The entry shown can be chosen for a key that is not bound yet.
    emit list->activated(0);
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("7:1:1:1"));
    emit list->activated(2);
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("7:3:1:1"));
    page.loadCurrentKeyBinding();
    QCOMPARE(list->currentText(), QStringLiteral("Profile3"));
    // The FN layer's file lists its own profiles.
    QCOMPARE(CDrovikXML_DeleteProFileSelectedNode(local(m_stores->fnFile).constData(), "2"), 0);
    m_stores->open(1, m_stores->fnFile);
    page.loadCurrentKeyBinding();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemData(1).toInt(), 3);
}

void TestKeyFunctionPages::macroBinding()
{
    DMacroCmdPage page;
    m_stores->handTo(page);
    Reports reports(&page);
    page.show();
    QVERIFY(m_stores->bind(kKeyA, 1, "3", 1, 2, 5));
    page.loadCurrentKeyBinding();
    QCOMPARE(page.macroList()->count(), 3);
    QCOMPARE(page.macroList()->currentText(), QStringLiteral("Macro 3"));
    QVERIFY(page.playTypeButton(2)->isChecked());
    QCOMPARE(page.playCountEdit()->text(), QStringLiteral("5"));
    QVERIFY(page.playCountEdit()->isEnabled());
    QCOMPARE(reports.count(), 0);

    // Another key, which plays no macro: "Play once", count 1 disabled, and
    // no macro shown as assigned. A play type waits for the macro; the key
    // keeps its function until one is chosen.
    chooseKey(5, QStringLiteral("B"));
    page.loadCurrentKeyBinding();
    QVERIFY(page.playTypeButton(1)->isChecked());
    QVERIFY(!page.playCountEdit()->isEnabled());
    QCOMPARE(page.macroList()->currentIndex(), -1);
    QCOMPARE(page.macroList()->currentText(), QString());
    QCOMPARE(page.macroList()->placeholderText(), QStringLiteral("Choose a macro"));
    page.playTypeButton(1)->click();
    QCOMPARE(reports.last(), QStringLiteral("failed(1,5)"));
    QCOMPARE(m_stores->binding(5), QString());
    // Choosing the macro in the list binds it at once, with the play type
    // checked.
    page.macroList()->setCurrentIndex(0);
    emit page.macroList()->activated(0);
    QCOMPARE(m_stores->binding(5), QStringLiteral("1:1:1:1"));
    page.macroList()->setCurrentIndex(1);
    page.playTypeButton(3)->click();
    QCOMPARE(m_stores->binding(5), QStringLiteral("1:2:3:1"));
    QCOMPARE(m_stores->macroCopy(2), 2);

    // Play multiple times: counts the keyboard can play are stored as typed;
    // an emptied entry stores nothing.
    page.playTypeButton(2)->click();
    QCOMPARE(m_stores->binding(5), QStringLiteral("1:2:2:1"));
    page.playCountEdit()->clear();
    QCOMPARE(m_stores->binding(5), QStringLiteral("1:2:2:1"));
    QTest::keyClicks(page.playCountEdit(), QStringLiteral("12"));
    QCOMPARE(m_stores->binding(5), QStringLiteral("1:2:2:12"));
    QTest::keyClicks(page.playCountEdit(), QStringLiteral("9")); // 129
    QCOMPARE(m_stores->binding(5), QStringLiteral("1:2:2:129"));
    QTest::keyClicks(page.playCountEdit(), QStringLiteral("9")); // 1299 is refused by the entry
    QCOMPARE(m_stores->binding(5), QStringLiteral("1:2:2:129"));

    // The macro already shown, chosen again, stores again.
    const int saves = reports.successes.size();
    emit page.macroList()->activated(1);
    QCOMPARE(reports.successes.size(), saves + 1);

    // Without macros in the library there is nothing to bind.
    QVERIFY(QFile::remove(m_stores->macroFile));
    QCOMPARE(CDrovikXML_CreateXMLFile(local(m_stores->macroFile).constData()), 0);
    chooseKey(6, QStringLiteral("C"));
    page.loadCurrentKeyBinding();
    QCOMPARE(page.macroList()->count(), 0);
    page.playTypeButton(1)->click();
    QCOMPARE(reports.last(), QStringLiteral("failed(1,3)"));
    QCOMPARE(m_stores->binding(6), QString());
}

void TestKeyFunctionPages::macroLimit()
{
    DMacroCmdPage page;
    m_stores->handTo(page);
    Reports reports(&page);
    for (int i = 0; i < 10; ++i)
        QVERIFY(m_stores->bind(10 + i, 1, "1"));
    chooseKey(kKeyA, QStringLiteral("A"));
    page.loadCurrentKeyBinding();
    page.macroList()->setCurrentIndex(0);
    page.playTypeButton(4)->click();
    QCOMPARE(reports.last(), QStringLiteral("limit"));
    QCOMPARE(m_stores->binding(kKeyA), QString());
    // One of the ten may change its play mode.
    chooseKey(10, QStringLiteral("G"));
    page.loadCurrentKeyBinding();
    page.playTypeButton(4)->click();
    QCOMPARE(m_stores->binding(10), QStringLiteral("1:1:4:1"));
}

void TestKeyFunctionPages::textPage()
{
    DKeyWithTextPage page;
    m_stores->handTo(page);
    Reports reports(&page);
    QSignalSpy cancelled(&page, &DKeyWithTextPage::sigClickedCancel);
    page.show();
    QVERIFY(m_stores->bind(kKeyA, 6, QByteArray("gr\xc3\xbc\xc3\x9f dich\nzweite Zeile")));
    page.loadCurrentKeyBinding();
    QCOMPARE(page.textEdit()->toPlainText(), QStringLiteral("gr\u00fc\u00df dich\nzweite Zeile"));
    QCOMPARE(page.textEdit()->textCursor().position(), page.textEdit()->toPlainText().size());

    // OK with nothing typed keeps the binding.
    page.textEdit()->clear();
    page.findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    QCOMPARE(reports.last(), QStringLiteral("failed(6,0)"));
    QCOMPARE(m_stores->binding(kKeyA).section(':', 0, 0), QStringLiteral("6"));

    // A long paste keeps what fits; what is stored fits the record.
    page.textEdit()->insertPlainText(QString(6000, QLatin1Char('x')));
    QCOMPARE(page.currentText().size(), 5000);
    page.textEdit()->clear();
    page.textEdit()->insertPlainText(QString(2000, QChar(0x4e2d)));
    QCOMPARE(page.currentText().size(), 1706);
    page.findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    QCOMPARE(reports.last(), QStringLiteral("saved"));
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("6:%1:1:1").arg(QString(1706, QChar(0x4e2d))));
    // Blanks alone are a text.
    page.textEdit()->setPlainText(QStringLiteral("  \n "));
    page.findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("6:  \n :1:1"));
    page.findChild<QPushButton *>(QStringLiteral("pushButton_Cancel"))->click();
    QCOMPARE(cancelled.size(), 1);
    // A key bound to something else shows an empty edit.
    QVERIFY(m_stores->bind(5, 3, "1"));
    chooseKey(5, QStringLiteral("B"));
    page.loadCurrentKeyBinding();
    QVERIFY(page.textEdit()->toPlainText().isEmpty());
}

void TestKeyFunctionPages::launchPage_data()
{
    QTest::addColumn<QString>("chosen"); // "<program>", "<document>" or a literal path
    QTest::addColumn<QString>("stored"); // the value, "" for nothing stored
    QTest::addColumn<QString>("report");
    QTest::newRow("a program") << "<program>" << "<program>" << "saved";
    QTest::newRow("a document") << "<document>" << "<document>" << "saved";
    QTest::newRow("cancelled") << "" << "" << "none";
    QTest::newRow("a folder") << "<folder>" << "<folder>" << "saved";
    QTest::newRow("an interpreter, stored alone") << "/usr/bin/perl" << "/usr/bin/perl" << "saved";
    QTest::newRow("a shell line") << "/bin/sh -c 'touch /tmp/x'; rm -rf ~" << "" << "failed(8,3)";
    QTest::newRow("a path that does not exist") << "/nonexistent/tool" << "" << "failed(8,3)";
    QTest::newRow("a pipe") << "<pipe>" << "" << "failed(8,3)";
}

void TestKeyFunctionPages::launchPage()
{
    QFETCH(QString, chosen);
    QFETCH(QString, stored);
    QFETCH(QString, report);
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("my tool"));
    const QString document = dir.filePath(QStringLiteral("notes.txt"));
    for (const QString &file : {program, document}) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
    }
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString folder = dir.filePath(QStringLiteral("My Folder"));
    QVERIFY(QDir().mkpath(folder));
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (QString *text : {&chosen, &stored})
        text->replace(QLatin1String("<program>"), program)
            .replace(QLatin1String("<document>"), document)
            .replace(QLatin1String("<folder>"), folder)
            .replace(QLatin1String("<pipe>"), pipe);

    QStringList dialogs;
    DKeyWithAppPage page(nullptr, nullptr,
                         [&](QWidget *, const QString &caption, const QString &, const QString &filter) {
                             dialogs << caption + QLatin1Char('|') + filter;
                             return chosen;
                         });
    m_stores->handTo(page);
    Reports reports(&page);
    QVERIFY(m_stores->bind(kKeyA, 3, "2"));
    page.loadCurrentKeyBinding();
    QVERIFY(page.pathEdit()->toPlainText().isEmpty());
    page.findChild<QPushButton *>(QStringLiteral("pushButton_selectAppPath"))->click();
    QCOMPARE(dialogs, QStringList{QStringLiteral("Select App|App(*)")});
    QCOMPARE(reports.last(), report);
    QCOMPARE(m_stores->binding(kKeyA), stored.isEmpty() ? QStringLiteral("3:2:1:1") : QStringLiteral("8:%1:1:1").arg(stored));
    page.loadCurrentKeyBinding();
    QCOMPARE(page.pathEdit()->toPlainText(), stored);
    // The page has nowhere to type arguments.
    QVERIFY(page.findChildren<QLineEdit *>().isEmpty());
}

void TestKeyFunctionPages::launchValueOfAnOlderVersion_data()
{
    QTest::addColumn<QString>("value"); // <program>: a program of the test
    QTest::addColumn<int>("problem");
    QTest::newRow("program and arguments") << "<program> --new \"two words\"" << int(DKeyWithAppPage::StoredWithArguments);
    QTest::newRow("quoted program and an argument") << "\"<program>\" -x" << int(DKeyWithAppPage::StoredWithArguments);
    QTest::newRow("a shell and its line") << "/bin/sh -c \"id\"" << int(DKeyWithAppPage::StoredWithArguments);
    QTest::newRow("a Windows program") << "C:/Program Files/x.exe" << int(DKeyWithAppPage::StoredNotFound);
}

void TestKeyFunctionPages::launchValueOfAnOlderVersion()
{
    // A value that starts nothing is shown as it is stored, the page says
    // why, and loading it changes nothing in the profile.
    QFETCH(QString, value);
    QFETCH(int, problem);
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("my tool"));
    QFile f(program);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    value.replace(QLatin1String("<program>"), program);
    QVERIFY(m_stores->bind(kKeyA, 8, value.toUtf8()));
    QVERIFY(m_stores->bind(5, 6, "typed"));
    QFile profile(m_stores->profileFile);
    QVERIFY(profile.open(QIODevice::ReadOnly));
    const QByteArray before = profile.readAll();
    profile.close();

    DKeyWithAppPage page;
    m_stores->handTo(page);
    Reports reports(&page);
    QSignalSpy refused(&page, &DKeyWithAppPage::sigStoredValueRefused);
    page.loadCurrentKeyBinding();
    QCOMPARE(page.pathEdit()->toPlainText(), value);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().first().toInt(), problem);
    QCOMPARE(reports.count(), 0);
    QVERIFY(profile.open(QIODevice::ReadOnly));
    QCOMPARE(profile.readAll(), before);
    QCOMPARE(m_stores->binding(5), QStringLiteral("6:typed:1:1"));

    // A value that starts something says nothing.
    QVERIFY(m_stores->bind(kKeyA, 8, program.toUtf8()));
    page.loadCurrentKeyBinding();
    QCOMPARE(page.pathEdit()->toPlainText(), program);
    QCOMPARE(refused.size(), 1);
}

void TestKeyFunctionPages::launchDialogStartsInAFolderThatExists_data()
{
    QTest::addColumn<bool>("hasDesktop");
    QTest::newRow("a session without a desktop folder") << false;
    QTest::newRow("a session with a desktop folder") << true;
}

void TestKeyFunctionPages::launchDialogStartsInAFolderThatExists()
{
    QFETCH(bool, hasDesktop);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QVERIFY(QDir(desktop).removeRecursively());
    if (hasDesktop)
        QVERIFY(QDir().mkpath(desktop));
    QString startedIn;
    DKeyWithAppPage page(nullptr, nullptr, [&](QWidget *, const QString &, const QString &folder, const QString &) {
        startedIn = folder;
        return QString();
    });
    m_stores->handTo(page);
    page.findChild<QPushButton *>(QStringLiteral("pushButton_selectAppPath"))->click();
    QCOMPARE(startedIn, hasDesktop ? desktop : QDir::homePath());
    QVERIFY(QFileInfo(startedIn).isDir());
    QDir(desktop).removeRecursively();
}

void TestKeyFunctionPages::remap()
{
    DChangeKeyPage page;
    m_stores->handTo(page);
    Reports reports(&page);
    QVERIFY(m_stores->bind(kKeyA, 0, "5"));
    page.loadCurrentKeyBinding();
    QCOMPARE(page.entryLine()->text(), QStringLiteral("B"));
    QCOMPARE(reports.count(), 0);
    page.onSoftKeyboardClicked_VirtualKB(6);
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("0:6:1:1"));
    QCOMPARE(page.entryLine()->text(), QStringLiteral("C"));
    // The remap page's success is silent in the hub, but reported.
    QCOMPARE(reports.last(), QStringLiteral("saved"));
    // A code without a name, or -1, changes nothing.
    page.setRemapKey(9999);
    page.setRemapKey(-1);
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("0:6:1:1"));
    page.setRemapKey(40);
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("0:40:1:1"));

    // The binding of the next key chosen shows whole, also when it is longer
    // than the key taken last.
    page.setRemapKey(5);
    QCOMPARE(page.entryLine()->text(), QStringLiteral("B"));
    QVERIFY(m_stores->bind(6, 0, "44"));
    chooseKey(6, QStringLiteral("C"));
    page.loadCurrentKeyBinding();
    QCOMPARE(page.entryLine()->text(), QStringLiteral("Space"));
}

void TestKeyFunctionPages::combination_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("L_CTRL and A") << QList<int>{224, 4} << "2:1,4:1:1" << "L_CTRL+A";
    QTest::newRow("L_CTRL, R_SHIFT and A") << QList<int>{224, 229, 4} << "2:33,4:1:1" << "L_CTRL+R_SHIFT+A";
    QTest::newRow("shown in bit order") << QList<int>{229, 224, 4} << "2:33,4:1:1" << "R_SHIFT+L_CTRL+A";
    QTest::newRow("a third modifier is refused") << QList<int>{224, 229, 226, 4} << "2:33,4:1:1" << "L_CTRL+R_SHIFT+A";
    QTest::newRow("the same modifier twice") << QList<int>{224, 224, 4} << "2:1,4:1:1" << "L_CTRL+A";
    QTest::newRow("an ordinary key first") << QList<int>{4} << "" << "";
    QTest::newRow("a key without a name ends the entry") << QList<int>{224, 9999, 5} << "" << "L_CTRL";
    QTest::newRow("modifiers only") << QList<int>{224, 225} << "" << "L_CTRL+L_SHIFT";
}

void TestKeyFunctionPages::combination()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    DKeyCombinationPage page;
    m_stores->handTo(page);
    page.loadCurrentKeyBinding();
    for (int key : keys)
        page.setCombinationKey(key);
    QCOMPARE(m_stores->binding(kKeyA), stored);
    QCOMPARE(page.entryLine()->text(), shown);
    if (stored.isEmpty())
        return;
    // Shown again from the store with the modifiers in bit order.
    page.loadCurrentKeyBinding();
    QCOMPARE(page.entryLine()->text(), stored.startsWith(QLatin1String("2:33")) ? QStringLiteral("L_CTRL+R_SHIFT+A")
                                                                                  : QStringLiteral("L_CTRL+A"));
}

void TestKeyFunctionPages::failedSaveShowsTheOldBinding()
{
    auto store = std::make_shared<FailingStore>();
    store->failing << QStringLiteral("replace");
    QVERIFY(m_stores->bind(kKeyA, 3, "2"));
    DMultimediaPage multimedia(store);
    m_stores->handTo(multimedia);
    Reports reports(&multimedia);
    multimedia.show();
    multimedia.loadCurrentKeyBinding();
    multimedia.entryButton(12)->click();
    QCOMPARE(reports.last(), QStringLiteral("failed(3,2)"));
    QCOMPARE(reports.successes.size(), 0);
    QCOMPARE(m_stores->binding(kKeyA), QStringLiteral("3:2:1:1"));
    QCOMPARE(multimedia.checkedValue(), 2);

    DChangeKeyPage remap(store);
    m_stores->handTo(remap);
    Reports remapReports(&remap);
    QVERIFY(m_stores->bind(kKeyA, 0, "5"));
    remap.loadCurrentKeyBinding();
    remap.setRemapKey(6);
    QCOMPARE(remapReports.last(), QStringLiteral("failed(0,2)"));
    QCOMPARE(remap.entryLine()->text(), QStringLiteral("B"));
}

void TestKeyFunctionPages::clearedKeyStoresNothing()
{
    // A page still shown when the layer or profile changes stores nothing
    // until it is brought up for a key again.
    DKeyDisablePage page;
    m_stores->handTo(page);
    Reports reports(&page);
    page.loadCurrentKeyBinding();
    page.clearCurrentKey();
    m_stores->open(2);
    page.okButton()->click();
    QCOMPARE(reports.last(), QStringLiteral("failed(10,0)"));
    QCOMPARE(m_stores->binding(kKeyA, 1), QString());
    QCOMPARE(m_stores->binding(kKeyA, 2), QString());
}

TAVRIN_TEST_MAIN(TestKeyFunctionPages)
#include "tst_keyfunctionpages.moc"
