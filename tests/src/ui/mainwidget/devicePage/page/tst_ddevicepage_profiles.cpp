// The profiles of an open keyboard: indexes of new profiles after deletions,
// the limits, each layer's own file, renaming, export file names made from
// hostile profile names and their way back in, imports the store refuses
// (another model, broken files) or the user declines (keys that start
// programs), the reset question closed without an answer, restore and
// reset on the keyboard, profile switches the keyboard reports, renames
// and new profiles the profile file cannot take, the trigger values a
// magnetic keyboard's new profile gets for the keys of its view, and an
// edited macro's copy in the shown profile.

#include "ComputerStores.h"
#include "DevicePageFixture.h"

#include "deviceBase/profileFileNames.h"
#include "keyBindings/keyFunctionTable.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCapturePages.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/DNoticeBanner.h"

#include "FailingStoreWrites.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QToolButton>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>

using namespace pagetest;

namespace {

const QByteArray kTkl = "KBM167JLBTRGB"; // not magnetic: opens quickly
const QByteArray kHe68 = "KBM065HERGB";  // magnetic

// Gives the path as bytes in the file system's encoding, the form the CDrovikXML_ functions take.
// In a call such as local(file).constData() the bytes live until the end of the full statement,
// which is long enough for that call. A pointer needed for longer must come from a named
// QByteArray, as the tests that keep `path` or `macros` do.
QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

// Returns an empty array for a file that cannot be opened as well as for one that is empty. Two
// reads of a missing file therefore compare equal, so a test that relies on "unchanged" should
// know that the first read found something.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// (index, name) of every profile, in file order.
QList<QPair<int, QString>> profilesIn(const QString &file)
{
    std::list<profileNodeInfoStu> nodes;
    // A store that cannot be read leaves the list empty, which the caller's checks catch.
    (void)CDrovikXML_SelectProFileAllNodes(local(file).constData(), &nodes);
    QList<QPair<int, QString>> profiles;
    // The store keeps the index as text, and toInt() gives 0 for text that is not a number. The
    // expected lists in these tests start at 1, so such an entry fails the comparison instead of
    // passing as a profile.
    for (const profileNodeInfoStu &node : nodes)
        profiles << qMakePair(QByteArray::fromStdString(node.index).toInt(), QString::fromStdString(node.name));
    return profiles;
}

// The order of the file is kept and not sorted, so an expected {1, 3, 4} also checks that a new
// profile was added at the end.
QList<int> indexesIn(const QString &file)
{
    QList<int> indexes;
    for (const auto &profile : profilesIn(file))
        indexes << profile.first;
    return indexes;
}

// Looks the box up by its object name in the form. The result is null if that name changes, and
// the callers use it without a check.
QComboBox *profileList(const DDevicePage &page)
{
    return page.findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
}

// The names as the box shows them, while profilesIn() reads the file. Tests compare both, because
// the list and the store could each be right while the other is stale.
QStringList listedNames(const DDevicePage &page)
{
    QStringList names;
    for (int i = 0; i < profileList(page)->count(); ++i)
        names << profileList(page)->itemText(i);
    return names;
}

// Picks a profile in the list as the user does.
void pick(DDevicePage &page, int profileIndex)
{
    // The entry is found by the profile index kept as its data, not by its position: with profiles
    // 1, 3 and 4 in the list, pick(page, 4) selects position 2. An index the list does not hold
    // gives -1, which clears the selection. Picking the entry that is already current changes
    // nothing, since QComboBox then reports no change.
    QComboBox *list = profileList(page);
    list->setCurrentIndex(list->findData(profileIndex));
}

// Renames the current profile, so a test picks the one it means first. The three steps are the
// user's: open the edit row, which starts with the present name, replace the text, press the check
// mark. When the page refuses the name or cannot store it, the row is still open afterwards.
void rename(DDevicePage &page, const QString &name)
{
    page.profileBar()->onProfileModifyName();
    page.findChild<QLineEdit *>(QStringLiteral("lineEdit_profileName"))->setText(name);
    page.profileBar()->on_pushButton_Save_clicked();
}

QString toast(const DDevicePage &page)
{
    return DDevicePageTestAccess::toast(page);
}

// What the page asks the user, and what the test answers.
struct Dialogs
{
    // What the folder chooser returns. Left empty, it acts as a chooser closed without a choice.
    QString folder;
    // What the chooser for an import returns; empty again means that nothing was chosen.
    QString file;
    QList<bool> answers; // taken in order; true when none is left
    QStringList questions;
    QStringList messages; // the message boxes' texts
    // What happens while the question is open (the keyboard acts), if anything.
    std::function<void()> whileAsked;

    // The functions put into the options point back at this object and read its fields when they
    // are called. A test can therefore change the folder, the file or the answers while the page
    // is open. It also means that a Dialogs must outlive the page and must not be moved: declare
    // it before the page.
    PageOptions options()
    {
        PageOptions options;
        // The order matters: the question is noted, then whileAsked acts as if the box were still
        // open, and the answer is taken last. Once the answers run out each question gets a Yes,
        // so a test that expects no question has to check that `questions` is empty.
        options.askYesNo = [this](QWidget *, const QString &, const QString &text) {
            questions << text;
            if (whileAsked)
                whileAsked();
            return answers.isEmpty() ? true : answers.takeFirst();
        };
        options.chooseFolder = [this](QWidget *, const QString &, const QString &) { return folder; };
        options.chooseOpenFile = [this](QWidget *, const QString &, const QString &, const QString &) { return file; };
        // The text is only recorded. A real message box would wait for a user and hold up the
        // test.
        options.showMessage = [this](QWidget *, const QString &, const QString &text) { messages << text; };
        return options;
    }
};

// The reports 0x13 the keyboard received with this sub-command.
int settingsReports(const sim::SimulatedKeyboard &keyboard, int sub, int byte6 = -1)
{
    int count = 0;
    // Byte 2 holds the sub-command, and byte 6 is compared only when the caller gives a value,
    // since -1 stands for any. So (keyboard, 0, 1) counts the resets and (keyboard, 2) the
    // questions for the sleep times. QByteArray::at() gives a char, which can be signed, so both
    // values must stay below 128 to match.
    for (const QByteArray &r : commands(keyboard, 0x13)) {
        if (r.at(2) == sub && (byte6 < 0 || r.at(6) == byte6))
            ++count;
    }
    return count;
}

// What Qt says of the form's automatic connections while it is caught.
QStringList *g_wiringWarnings = nullptr;
QtMessageHandler g_previousHandler = nullptr;
// A Qt message handler is a plain function and cannot capture anything, so it reaches the test's
// list through a global pointer. Each message is also passed on to the handler that was there
// before, which keeps the test log complete. That handler is stored just after this one is
// installed, so it can still be null when a message arrives.
void catchWiring(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_wiringWarnings && message.contains(QLatin1String("connectSlotsByName")))
        *g_wiringWarnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

// Each test opens one simulated keyboard, drives the page mostly by calling the profile bar's
// handlers directly, and reads the outcome in up to four places: the toast, the list box, the
// profile file and the reports the keyboard received. Names and indexes are often checked in both
// the file and the list, because a change has to reach both. A test that needs the page's
// questions answered passes a Dialogs, and one that has to control the page's waits passes a
// FakeClock.
class TestDevicePageProfiles : public QObject
{
    Q_OBJECT

    // On `clock` when given: the page's waits for the keyboard then end on
    // its answers or when the test moves that clock.
    std::unique_ptr<DDevicePage> openKeyboard(const QByteArray &model, Dialogs *dialogs = nullptr,
                                              std::shared_ptr<FakeClock> clock = {})
    {
        // The keyboard has to be attached before the page is opened on its path. The path is kept
        // so that a test can get the same simulated keyboard again with sim::keyboard(m_simPath),
        // to read its reports, slow it down or unplug it.
        m_simPath = sim::addKeyboard(keyboard(model));
        PageOptions options = dialogs ? dialogs->options() : PageOptions{};
        options.clock = std::move(clock);
        return openPage(path(m_simPath), nullptr, options);
    }

    // A reset of a magnetic keyboard's profile on the test's clock: its two
    // pauses pass when the test says so, and no key's read-back runs out of
    // time in between.
    static void resetMagneticOnTheClock(DDevicePage &page, FakeClock &clock)
    {
        // A failed QVERIFY returns from this helper only and not from the test that called it.
        // Callers therefore look at QTest::currentTestFailed() afterwards and return themselves.
        page.profileBar()->on_pushButton_Reset_clicked();
        QVERIFY(DDevicePageTestAccess::resetRunning(page));
        // During the first pause the reset has begun but asks the keyboard nothing about its keys
        // yet, and the lights are stopped. Both are checked before the clock moves, because moving
        // it starts the reading.
        QVERIFY(!DDevicePageTestAccess::lightsRunning(page));
        QVERIFY(!DDevicePageTestAccess::readingKeyTriggers(page));
        clock.advance(DDevicePage::kResetPauseMs);
        QVERIFY(DDevicePageTestAccess::readingKeyTriggers(page));
        // This waits in real time: the answers come in through the event loop while the FakeClock
        // stands still.
        QVERIFY(QTest::qWaitFor([&] { return !DDevicePageTestAccess::readingKeyTriggers(page); },
                                TavrinTest::scaledMs(30000)));
        // All keys are read, yet the reset is still running: it is now in its second pause, which
        // only the test's clock can end. A reset that finished together with the last key would
        // fail here.
        QVERIFY(DDevicePageTestAccess::resetRunning(page));
        clock.advance(DDevicePage::kResetPauseMs);
        QTRY_VERIFY_WITH_TIMEOUT(!DDevicePageTestAccess::resetRunning(page), TavrinTest::scaledMs(30000));
    }

    // The keyboard of the running test. Tests that need page options other than those
    // openKeyboard() makes attach their keyboard themselves and set this too.
    QByteArray m_simPath;

private slots:
    void initTestCase() { dataManager(); }
    void init() { startWithoutKeyboards(); }
    // Runs after the test function has returned, so its local page is already gone when the
    // keyboards are removed. It also runs after a failed check, which keeps a leftover keyboard
    // out of the next test.
    void cleanup() { sim::removeAllKeyboards(); }

    // The profile bar's buttons are wired by hand, once each: the form's
    // automatic connections find nothing of them, one click on the reset
    // button asks once, and one click on the menu button opens one menu.
    void theBarsButtonsAreWiredOnce()
    {
        QStringList wiring;
        // The handler must be in place before the page is built, since Qt gives these warnings
        // while a form is set up. connectSlotsByName() connects slots named on_object_signal by
        // itself and warns about those that match no object. A slot it connected in addition to
        // the connection made by hand would run twice for one click.
        g_wiringWarnings = &wiring;
        g_previousHandler = qInstallMessageHandler(catchWiring);
        // Declared after the list, so it runs before the list is destroyed, also when a failed
        // check returns early. Otherwise a later message would be added to a list that no longer
        // exists.
        const auto restore = qScopeGuard([] {
            qInstallMessageHandler(g_previousHandler);
            g_wiringWarnings = nullptr;
        });
        Dialogs dialogs;
        dialogs.answers = {false};
        auto page = openKeyboard(kTkl, &dialogs);
        QCOMPARE(wiring, QStringList());
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // A real click on a shown window, not a call of the slot, because the connections
        // themselves are under test. A second connection would add a second question to the list
        // compared below.
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset")), Qt::LeftButton);
        QCOMPARE(dialogs.questions, QStringList{"Whether to reset the current profile?"});
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pushButton_ProfileOperate")), Qt::LeftButton);
        QTRY_COMPARE(page->findChildren<ArrowWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    }

    // A new index is one past the last profile's: neither the first gap nor the number of profiles
    // plus one. From 1 2 3, deleting 2 leaves 1 3 and the next is 4; deleting that 4 leaves 1 3
    // again, so 4 comes back; deleting 1 leaves 3 4 and the next is 5. The default name follows
    // the index, which is why the list ends with Profile5.
    void newProfilesComeAfterTheLastOne()
    {
        auto page = openKeyboard(kTkl);
        const QString file = DDevicePageTestAccess::profileFile(*page);
        QCOMPARE(indexesIn(file), (QList<int>{1}));

        page->profileBar()->onProfileCreate();
        page->profileBar()->onProfileCreate();
        QCOMPARE(toast(*page), QStringLiteral("Create profile successful"));
        QCOMPARE(profilesIn(file), (QList<QPair<int, QString>>{{1, "Profile1"}, {2, "Profile2"}, {3, "Profile3"}}));
        QCOMPARE(listedNames(*page), (QStringList{"Profile1", "Profile2", "Profile3"}));
        // A new profile becomes the current one.
        QCOMPARE(CDrovikXML_GetCreateXMLFileProfileIndex(local(file).constData()), 3);
        QCOMPARE(profileList(*page)->currentData().toInt(), 3);

        // 1 2 3, delete 2, create: 4.
        pick(*page, 2);
        // Picking a profile is not just a matter of the view: the file records the choice as its
        // current index, and the shown keyboard follows.
        QCOMPARE(CDrovikXML_GetCreateXMLFileProfileIndex(local(file).constData()), 2);
        QCOMPARE(TavrinTest::shownKeyboard().profileIndex(), 2);
        page->profileBar()->onProfileDelete();
        QCOMPARE(toast(*page), QStringLiteral("Delete profile successful"));
        QCOMPARE(DDevicePageTestAccess::currentProfile(*page), 1); // the first in file order
        page->profileBar()->onProfileCreate();
        QCOMPARE(indexesIn(file), (QList<int>{1, 3, 4}));
        // Delete 4 and create: 4 again.
        pick(*page, 4);
        page->profileBar()->onProfileDelete();
        page->profileBar()->onProfileCreate();
        QCOMPARE(indexesIn(file), (QList<int>{1, 3, 4}));
        // Delete 1: 3 becomes current; the next is 5.
        pick(*page, 1);
        page->profileBar()->onProfileDelete();
        QCOMPARE(DDevicePageTestAccess::currentProfile(*page), 3);
        QCOMPARE(profileList(*page)->currentData().toInt(), 3);
        page->profileBar()->onProfileCreate();
        QCOMPARE(indexesIn(file), (QList<int>{3, 4, 5}));
        QCOMPARE(listedNames(*page), (QStringList{"Profile3", "Profile4", "Profile5"}));
    }

    // Delete asks first, naming the profile: No keeps it with its bindings,
    // Yes deletes it. A profile that stopped being the current one while
    // the question was open is not deleted.
    void deleteAsksFirst()
    {
        Dialogs dialogs;
        auto page = openKeyboard(kTkl, &dialogs);
        const QString file = DDevicePageTestAccess::profileFile(*page);
        page->profileBar()->onProfileCreate();
        QCOMPARE(DDevicePageTestAccess::currentProfile(*page), 2);
        // A binding in the profile makes the byte comparison below meaningful: a No that kept the
        // profile but dropped its keys would change the file.
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(local(file).constData(), "2", "4", "A", "0", "1", "1", "5"), 0);
        const QByteArray before = readAll(file);

        dialogs.answers = {false};
        page->profileBar()->onProfileDelete();
        QCOMPARE(dialogs.questions, QStringList{"Delete profile \"Profile2\" with its key bindings and settings?"});
        QCOMPARE(readAll(file), before);
        QCOMPARE(indexesIn(file), (QList<int>{1, 2}));
        QCOMPARE(DDevicePageTestAccess::currentProfile(*page), 2);

        // The keyboard switches to profile 1 while the question is open.
        dialogs.questions.clear();
        // The one prepared answer is used up, so this question gets a Yes, and the failure
        // expected below comes from the switch alone. The question named profile 2 while profile 1
        // is now current, and neither of them may be deleted on the strength of that Yes.
        dialogs.whileAsked = [&page] { page->onCustomEventChangProfile(1); };
        page->profileBar()->onProfileDelete();
        QCOMPARE(dialogs.questions.size(), 1);
        QCOMPARE(toast(*page), QStringLiteral("Delete profile failed"));
        QCOMPARE(indexesIn(file), (QList<int>{1, 2}));
        dialogs.whileAsked = nullptr;

        // Delete acts on the current profile, and the keyboard's switch has left that at 1.
        // Without this pick the next question would name Profile1.
        pick(*page, 2);
        dialogs.questions.clear();
        page->profileBar()->onProfileDelete();
        QCOMPARE(dialogs.questions, QStringList{"Delete profile \"Profile2\" with its key bindings and settings?"});
        QCOMPARE(toast(*page), QStringLiteral("Delete profile successful"));
        QCOMPARE(indexesIn(file), (QList<int>{1}));
        QCOMPARE(listedNames(*page), QStringList{"Profile1"});

        // The last profile is kept without a question.
        dialogs.questions.clear();
        page->profileBar()->onProfileDelete();
        QCOMPARE(toast(*page), QStringLiteral("Need keep at least one profile"));
        QVERIFY(dialogs.questions.isEmpty());
    }

    // A profile just created or imported is the one the page shows, and the
    // key page binds keys in it.
    void aNewOrAnImportedProfileIsTheCurrentOne()
    {
        Dialogs dialogs;
        auto page = openKeyboard(kTkl, &dialogs);
        const QString file = DDevicePageTestAccess::profileFile(*page);
        auto *keys = page->findChild<DCustomKeysPage *>();
        QVERIFY(keys);
        // A remapped on the key page, as chosen on the picture.
        const auto remapA = [&](int to) {
            // The three steps depend on each other: the data manager holds which key is selected,
            // the key page then opens the page for remapping, and setRemapKey() stores the target
            // for the selected key. The test gives no profile here, so where the binding lands
            // shows which profile the key page works on.
            dataManager()->setSelectedKey(4, QStringLiteral("A"));
            keys->onCurIndexChanged_Key(keyFunctions::RemapKeyButton);
            qobject_cast<DChangeKeyPage *>(keys->functionPage(keyFunctions::RemapKeyButton))->setRemapKey(to);
        };
        // The value A is remapped to in a profile; empty for none.
        const auto remappedIn = [&](int profile) {
            keyCustomEventInfo record;
            std::memset(&record, 0, sizeof record);
            // A marker for "not found": the head still reads "-1" after a lookup that filled
            // nothing in, and remappedIn() then returns an empty array. That keeps a key without a
            // binding apart from one with a stored value.
            qstrncpy(record.head, "-1", sizeof record.head);
            (void)CDrovikXML_SelectProFileKeyOperateInfo(local(file).constData(), QByteArray::number(profile).constData(),
                                                         "4", &record);
            return QByteArray(record.head) == "-1" ? QByteArray() : QByteArray(record.value);
        };

        page->profileBar()->onProfileCreate();
        QCOMPARE(toast(*page), QStringLiteral("Create profile successful"));
        QCOMPARE(profileList(*page)->currentText(), QStringLiteral("Profile2"));
        QCOMPARE(profileList(*page)->currentData().toInt(), 2);
        QCOMPARE(DDevicePageTestAccess::currentProfile(*page), 2);
        QCOMPARE(TavrinTest::shownKeyboard().profileIndex(), 2);
        QCOMPARE(CDrovikXML_GetCreateXMLFileProfileIndex(local(file).constData()), 2);
        // The binding must land in profile 2 and leave profile 1 empty. If the key page still held
        // the earlier profile, the list would look right while the user's keys went into the wrong
        // one.
        remapA(5);
        QCOMPARE(remappedIn(2), QByteArray("5"));
        QCOMPARE(remappedIn(1), QByteArray());

        QTemporaryDir folder;
        dialogs.folder = folder.path();
        page->profileBar()->onProfileExport();
        QCOMPARE(toast(*page), QStringLiteral("Export profile successful"));
        pick(*page, 1);
        dialogs.file = folder.filePath(QStringLiteral("Profile2.xml"));
        page->profileBar()->onProfileImport();
        // Profile 2 already has the exported name, so the copy is called "Profile2 (2)". Its index
        // is 3, one past the last. The binding to 5 made before the export comes along, as the
        // check of profile 3 below shows.
        QCOMPARE(toast(*page), QStringLiteral("Profile imported as \"Profile2 (2)\""));
        QCOMPARE(profileList(*page)->currentText(), QStringLiteral("Profile2 (2)"));
        QCOMPARE(profileList(*page)->currentData().toInt(), 3);
        QCOMPARE(DDevicePageTestAccess::currentProfile(*page), 3);
        QCOMPARE(TavrinTest::shownKeyboard().profileIndex(), 3);
        QCOMPARE(remappedIn(3), QByteArray("5"));
        // A different target than before, so the three profiles can be told apart: the import
        // changes to 6, the exported profile keeps 5 and profile 1 stays without a binding.
        remapA(6);
        QCOMPARE(remappedIn(3), QByteArray("6"));
        QCOMPARE(remappedIn(2), QByteArray("5"));
        QCOMPARE(remappedIn(1), QByteArray());
    }

    void theMenuClosesThenActs()
    {
        auto page = openKeyboard(kTkl);
        page->show();
        page->profileBar()->on_pushButton_ProfileOperate_clicked();
        auto *popup = page->findChild<ArrowWidget *>();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        auto *create = popup->findChild<QLabel *>(QStringLiteral("label_CreateNew"));
        QVERIFY(create);
        QCOMPARE(create->text(), QStringLiteral("Create"));
        // The menu's entries are labels, and a release of the mouse button is enough to trigger
        // them. The menu has to be hidden by the time the handler returns, and the new profile
        // must already be in the file.
        QTest::mouseRelease(create, Qt::LeftButton);
        QVERIFY(!popup->isVisible());
        QCOMPARE(indexesIn(DDevicePageTestAccess::profileFile(*page)), (QList<int>{1, 2}));
        // Each click makes a new menu; the last one goes.
        page->profileBar()->on_pushButton_ProfileOperate_clicked();
        page->profileBar()->on_pushButton_ProfileOperate_clicked();
        // (The key customisation page keeps pop-ups of its own.)
        const auto menus = [&page] {
            return page->findChildren<ArrowWidget *>(QString(), Qt::FindDirectChildrenOnly).size();
        };
        // Waited for, because the earlier menu may go only when the event loop runs again. The
        // popup used for the rename below is looked up after that, so that it is the one that
        // stays.
        QTRY_COMPARE(menus(), 1);
        // The object name is spelt this way in the menu, and the lookup has to match it letter for
        // letter; another spelling would give a null label.
        auto *rename = page->findChild<ArrowWidget *>()->findChild<QLabel *>(QStringLiteral("label_ModifyNanme"));
        QTest::mouseRelease(rename, Qt::LeftButton);
        QCOMPARE(shownPage(*page, "stackedWidget_2"), QStringLiteral("page_ModifyName"));
    }

    void atMostTenAtLeastOne()
    {
        Dialogs dialogs;
        auto page = openKeyboard(kTkl, &dialogs);
        const QString file = DDevicePageTestAccess::profileFile(*page);
        // One profile exists after the open, so nine more make ten.
        for (int i = 0; i < 9; ++i)
            page->profileBar()->onProfileCreate();
        QCOMPARE(indexesIn(file).size(), 10);
        const QByteArray full = readAll(file);
        page->profileBar()->onProfileCreate();
        QCOMPARE(toast(*page), QStringLiteral("The number of profile has reached the maximum"));
        // This file belongs to another model, and importsTheStoreRefuses() gets that message for
        // it on the same keyboard. Here the page reports the maximum instead, so the number of
        // profiles is checked before the content of the file.
        dialogs.file = TavrinTest::fixture(QStringLiteral("xml/export_launch.xml"));
        page->profileBar()->onProfileImport();
        QCOMPARE(toast(*page), QStringLiteral("The number of profile has reached the maximum"));
        QCOMPARE(readAll(file), full);

        // No answers are prepared, so each question gets a Yes. Nine deletions take ten profiles
        // down to one; the next attempt is refused and must leave the file byte for byte as it is.
        for (int i = 0; i < 9; ++i)
            page->profileBar()->onProfileDelete();
        QCOMPARE(indexesIn(file).size(), 1);
        const QByteArray last = readAll(file);
        page->profileBar()->onProfileDelete();
        QCOMPARE(toast(*page), QStringLiteral("Need keep at least one profile"));
        QCOMPARE(readAll(file), last);
    }

    void eachLayerHasItsOwnProfiles()
    {
        auto page = openKeyboard(kTkl);
        const QString defaultFile = DDevicePageTestAccess::profileFile(*page);
        DDeviceKeyboardLink *link = DDevicePageTestAccess::openLink(*page);
        // The first place in this list is used as the example of a key that cannot be used on the
        // FN layer. It is a pair of grid row and grid column.
        const QPair<int, int> place = link->getCustomLightInfoList().first();
        // The view's keys form one flat list with 22 places to a row, so a key is at row * 22 +
        // column: row 2, column 3 is entry 47. Places without a key are in the list as well, which
        // is why the position cannot be counted from the keys alone.
        keyboardButCustom *key = viewKeyList().at(place.first * 22 + place.second);

        page->onDefaultLayerAndFnLayerSwitch(1);
        const QString fnFile = DDevicePageTestAccess::profileFile(*page);
        QVERIFY(fnFile.endsWith(QStringLiteral("/appProfile_FN.xml")));
        QCOMPARE(TavrinTest::shownFile(KeyboardStoreFiles::Profile), fnFile);
        QCOMPARE(listedNames(*page), QStringList{"ProfileFN1"});
        QVERIFY(!key->isKeyUsable());
        page->profileBar()->onProfileCreate();
        QCOMPARE(profilesIn(fnFile), (QList<QPair<int, QString>>{{1, "ProfileFN1"}, {2, "ProfileFN2"}}));
        // The FN layer's new profile has the light items, no custom-light
        // schemes.
        QVERIFY(CDrovikXML_IsProFileAlreadyHaveLightInfo(local(fnFile).constData(), "2", 0, 2));
        std::list<customLightNodeInfo> schemes;
        // A store that cannot be read leaves the list empty, which the caller's checks catch.
        (void)CDrovikXML_SelectProFileCustomLightAllNodes(local(fnFile).constData(), "2", &schemes);
        QVERIFY(schemes.empty());
        // The profile created on the FN layer went into that layer's file only; the default layer
        // still has its single profile.
        QCOMPARE(indexesIn(defaultFile), (QList<int>{1}));

        // Any page but key customisation takes the page back to the default
        // layer.
        page->onCurIndexChangedMainPage(2);
        QCOMPARE(DDevicePageTestAccess::layer(*page), 0);
        QCOMPARE(DDevicePageTestAccess::profileFile(*page), defaultFile);
        QCOMPARE(listedNames(*page), QStringList{"Profile1"});
        QVERIFY(key->isKeyUsable());
        // The layer that is open already: nothing changes.
        page->profileBar()->onProfileCreate();
        page->onDefaultLayerAndFnLayerSwitch(0);
        QCOMPARE(DDevicePageTestAccess::profileFile(*page), defaultFile);
        QCOMPARE(listedNames(*page), (QStringList{"Profile1", "Profile2"}));
    }

    // A key the keyboard keeps on the FN layer, and the Fn key, are not
    // chosen by a click or from the keyboard: the page says why.
    void aKeyThatCannotBeRemappedSaysWhy()
    {
        auto page = openKeyboard(kTkl);
        page->show();
        DDeviceKeyboardLink *link = DDevicePageTestAccess::openLink(*page);
        const QPair<int, int> place = link->getCustomLightInfoList().first();
        keyboardButCustom *kept = viewKeyList().at(place.first * 22 + place.second);
        page->onDefaultLayerAndFnLayerSwitch(1);
        QVERIFY(!kept->isKeyUsable());
        QSignalSpy chosen(dataManager(), &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
        const QString fnLayer = QStringLiteral(
            "On the FN layer this key keeps the keyboard's own function; it can be remapped on the default layer.");

        QTest::mouseClick(kept, Qt::LeftButton);
        QCOMPARE(toast(*page), fnLayer);
        // Puts a marker in place of the message. The same text is expected again after the key
        // press, and without the marker the toast left by the click would pass for it.
        page->onEveryPageBackTip(QStringLiteral("-"));
        // The second way to choose a key: it gets the focus as with Tab, and Space presses it. It
        // must be refused like the click, or a user without a mouse could select a key that cannot
        // be remapped.
        kept->setFocus(Qt::TabFocusReason);
        QTest::keyClick(kept, Qt::Key_Space);
        QCOMPARE(toast(*page), fnLayer);
        QCOMPARE(chosen.count(), 0);
        // -1 is the data manager's value for "no key selected". The signal count alone would not
        // notice a key that was selected silently.
        QCOMPARE(dataManager()->getSelectedKeyCode(), -1);

        // The Fn key is found in the view's map under the code -10. It is refused with a text of
        // its own, because no layer allows it to be remapped.
        keyboardButCustom *fn = viewKeyMap().value(-10);
        QVERIFY(fn);
        QTest::mouseClick(fn, Qt::LeftButton);
        QCOMPARE(toast(*page),
                 QStringLiteral("The Fn key cannot be remapped: the keyboard needs it to reach the FN layer."));
        QCOMPARE(chosen.count(), 0);

        // On the default layer the same key is chosen, and nothing is said.
        page->onEveryPageBackTip(QStringLiteral("-"));
        page->onDefaultLayerAndFnLayerSwitch(0);
        QTest::mouseClick(kept, Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(dataManager()->getSelectedKeyCode(), kept->getKeyCode());
        QCOMPARE(toast(*page), QStringLiteral("-"));
    }

    // A profile file broken on disk: the list is empty, the user is told,
    // and the file stays as it was.
    void unreadableProfileFileIsReportedAndKept()
    {
        auto page = openKeyboard(kTkl);
        // Opening the FN layer once gives the path of its file. The page then goes back to the
        // default layer, so the file is broken while it is not the open one, and the next switch
        // has to read it from disk.
        page->onDefaultLayerAndFnLayerSwitch(1);
        const QString fnFile = DDevicePageTestAccess::profileFile(*page);
        page->onDefaultLayerAndFnLayerSwitch(0);
        // Cut off in the middle of an attribute, so no XML parser can accept it. The comparison at
        // the end is with these exact bytes, because a file that cannot be read must not be
        // rewritten, not even with a repaired or an empty store.
        const QByteArray broken = "<drovikStore version=\"1\"><profile index=\"1\" name=";
        {
            QFile file(fnFile);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(broken);
        }
        page->onDefaultLayerAndFnLayerSwitch(1);
        QCOMPARE(listedNames(*page), QStringList());
        QCOMPARE(DDevicePageTestAccess::toast(*page),
                 QStringLiteral("The profile file cannot be read; it is kept unchanged and the log says why."));
        QFile file(fnFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), broken);
    }

    void renaming()
    {
        auto page = openKeyboard(kTkl);
        const QString file = DDevicePageTestAccess::profileFile(*page);
        page->profileBar()->onProfileModifyName();
        QCOMPARE(shownPage(*page, "stackedWidget_2"), QStringLiteral("page_ModifyName"));
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("lineEdit_profileName"))->text(), QStringLiteral("Profile1"));
        // An empty name keeps the edit row open and the name as it was.
        page->findChild<QLineEdit *>(QStringLiteral("lineEdit_profileName"))->clear();
        page->profileBar()->on_pushButton_Save_clicked();
        QCOMPARE(toast(*page), QStringLiteral("Profile name can't empty"));
        QCOMPARE(shownPage(*page, "stackedWidget_2"), QStringLiteral("page_ModifyName"));
        QCOMPARE(profilesIn(file).first().second, QStringLiteral("Profile1"));
        page->profileBar()->on_pushButton_Cancel_clicked();
        QCOMPARE(shownPage(*page, "stackedWidget_2"), QStringLiteral("page_ProfileList"));

        rename(*page, QStringLiteral("Mine"));
        QCOMPARE(toast(*page), QStringLiteral("Modify profile info successful"));
        QCOMPARE(shownPage(*page, "stackedWidget_2"), QStringLiteral("page_ProfileList"));
        QCOMPARE(profilesIn(file).first().second, QStringLiteral("Mine"));

        // Two profiles of one name: the list shows the current one.
        page->profileBar()->onProfileCreate();
        pick(*page, 2);
        rename(*page, QStringLiteral("Mine"));
        QCOMPARE(listedNames(*page), (QStringList{"Mine", "Mine"}));
        // Both entries read "Mine", so the text cannot tell which one is selected. The profile
        // index kept as the entry's data can, and picking by it below reaches profile 1 although
        // the names are equal.
        QCOMPARE(profileList(*page)->currentData().toInt(), 2);
        pick(*page, 1);
        QCOMPARE(DDevicePageTestAccess::currentProfile(*page), 1);
    }

    // The profile file cannot be written: the user is told the change
    // failed, nothing says it worked, and the file, the store and the list
    // keep the profiles as they were.
    void profileChangesTheStoreCannotWrite_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("pageAfter");
        // The rename's edit row stays, so the user can save again.
        QTest::newRow("rename") << "rename" << "Modify profile info failed" << "page_ModifyName";
        QTest::newRow("create") << "create" << "Create profile failed" << "page_ProfileList";
    }
    void profileChangesTheStoreCannotWrite()
    {
        QFETCH(QString, change);
        QFETCH(QString, shown);
        QFETCH(QString, pageAfter);
        // The toast holds one text at a time. All messages are recorded, so that a "successful"
        // shown first and then replaced by the failure is noticed too.
        QList<ShownMessage> messages;
        m_simPath = sim::addKeyboard(keyboard(kTkl));
        auto page = openPage(path(m_simPath), nullptr, recordingMessages(&messages));
        const QString file = DDevicePageTestAccess::profileFile(*page);
        const QByteArray before = readAll(file);
        QVERIFY(!before.isEmpty());
        {
            // Writes fail only inside this block. The checks that follow, and the second attempt
            // at the end, run with a store that can be written again.
            FailingStoreWrites failing;
            if (change == QLatin1String("rename"))
                rename(*page, QStringLiteral("Mine"));
            else
                page->profileBar()->onProfileCreate();
        }
        QCOMPARE(toast(*page), shown);
        for (const ShownMessage &message : qAsConst(messages))
            QVERIFY2(!message.text.contains(QLatin1String("successful")), qPrintable(message.text));
        QCOMPARE(shownPage(*page, "stackedWidget_2"), pageAfter);
        QCOMPARE(readAll(file), before);
        QCOMPARE(profilesIn(file), (QList<QPair<int, QString>>{{1, "Profile1"}}));
        QCOMPARE(listedNames(*page), QStringList{"Profile1"});
        // The pattern matches names with something after ".xml", not the store file itself. A
        // failed write must leave no partly written file of that kind beside the store.
        QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList({QStringLiteral("*.xml.*")}, QDir::Files),
                 QStringList());

        // With the disk writable again the same change goes through.
        if (change == QLatin1String("rename")) {
            // Only the check mark is pressed again and nothing is typed: the edit row must still
            // hold the name from the failed attempt.
            page->profileBar()->on_pushButton_Save_clicked();
            QCOMPARE(toast(*page), QStringLiteral("Modify profile info successful"));
            QCOMPARE(profilesIn(file), (QList<QPair<int, QString>>{{1, "Mine"}}));
        } else {
            page->profileBar()->onProfileCreate();
            QCOMPARE(toast(*page), QStringLiteral("Create profile successful"));
            QCOMPARE(indexesIn(file), (QList<int>{1, 2}));
        }
    }

    // Whatever else happens to the profiles while a rename row is open ends
    // the rename: its check mark can no longer rename another profile.
    void otherProfileActionsEndAnOpenRename_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("delete") << "delete";
        QTest::newRow("create") << "create";
        QTest::newRow("export") << "export";
        QTest::newRow("import") << "import";
        QTest::newRow("switch in the list") << "pick";
        QTest::newRow("switch by the keyboard") << "keyboard";
        QTest::newRow("other layer") << "layer";
    }
    void otherProfileActionsEndAnOpenRename()
    {
        QFETCH(QString, action);
        Dialogs dialogs;
        QTemporaryDir folder;
        dialogs.folder = folder.path();
        // On this keyboard the file is refused as another model's, so the "import" row shows that
        // even an import that brings nothing in ends the rename.
        dialogs.file = TavrinTest::fixture(QStringLiteral("xml/export_launch.xml"));
        // The "delete" row uses this answer as well: its question gets a No, the profile stays,
        // and the open rename has to end all the same.
        dialogs.answers = {false}; // the import's question: not kept
        auto page = openKeyboard(kTkl, &dialogs);
        const QString file = DDevicePageTestAccess::profileFile(*page);
        page->profileBar()->onProfileCreate();
        page->profileBar()->onProfileCreate();
        // Profile 2 is made current so that the two switches to profile 3 below are real changes;
        // picking the current entry would do nothing.
        pick(*page, 2);

        page->profileBar()->onProfileModifyName();
        auto *edit = page->findChild<QLineEdit *>(QStringLiteral("lineEdit_profileName"));
        edit->setText(QStringLiteral("Typed"));
        if (action == QLatin1String("delete"))
            page->profileBar()->onProfileDelete();
        else if (action == QLatin1String("create"))
            page->profileBar()->onProfileCreate();
        else if (action == QLatin1String("export"))
            page->profileBar()->onProfileExport();
        else if (action == QLatin1String("import"))
            page->profileBar()->onProfileImport();
        else if (action == QLatin1String("pick"))
            pick(*page, 3);
        else if (action == QLatin1String("keyboard"))
            page->onCustomEventChangProfile(3);
        else
            page->onDefaultLayerAndFnLayerSwitch(1);
        // The row must be closed and its text gone. Text left behind could be saved into whichever
        // profile is current by then.
        QCOMPARE(shownPage(*page, "stackedWidget_2"), QStringLiteral("page_ProfileList"));
        QCOMPARE(edit->text(), QString());

        // A check mark that still reaches the page renames nothing.
        const QString before = toast(*page);
        // The row is closed and its field empty, so this press must not even bring up the message
        // about an empty name. That is why the toast is compared with what it said just before.
        page->profileBar()->on_pushButton_Save_clicked();
        QCOMPARE(toast(*page), before);
        for (const auto &profile : profilesIn(file))
            QVERIFY2(profile.second != QLatin1String("Typed"), qPrintable(action));
        // The name could also have gone into the other layer's file, so that one is opened and
        // searched as well.
        page->onDefaultLayerAndFnLayerSwitch(1);
        for (const auto &profile : profilesIn(DDevicePageTestAccess::profileFile(*page)))
            QVERIFY2(profile.second != QLatin1String("Typed"), qPrintable(action));
    }

    void namesAreTrimmedAndBlankNamesRefused_data()
    {
        QTest::addColumn<QString>("typed");
        // A row that expects "Profile1" here stands for a refused name: the file keeps the old one
        // and the edit row stays open. The row that expects "Mine" is accepted, with the blanks
        // around it removed before storing.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("tip");
        QTest::newRow("empty") << "" << "Profile1" << "Profile name can't empty";
        QTest::newRow("blanks only") << "   " << "Profile1" << "Profile name can't empty";
        QTest::newRow("tabs and blanks") << " \t \t" << "Profile1" << "Profile name can't empty";
        QTest::newRow("blanks around") << "  Mine  " << "Mine" << "Modify profile info successful";
    }
    void namesAreTrimmedAndBlankNamesRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, tip);
        auto page = openKeyboard(kTkl);
        const QString file = DDevicePageTestAccess::profileFile(*page);
        rename(*page, typed);
        QCOMPARE(toast(*page), tip);
        QCOMPARE(profilesIn(file).first().second, stored);
        // A refused name keeps the row open for a better one.
        QCOMPARE(shownPage(*page, "stackedWidget_2"),
                 stored == QLatin1String("Profile1") ? QStringLiteral("page_ModifyName")
                                                     : QStringLiteral("page_ProfileList"));
    }

    // The profile list in every theme: entries readable, a very long name
    // elided inside a list as wide as the box.
    void profileListIsReadableAndElidesLongNames()
    {
        auto page = openKeyboard(kTkl);
        page->profileBar()->onProfileCreate();
        pick(*page, 1);
        // 300 capital W are far wider than the box. Without eliding, the opened list would either
        // grow beyond the box or have to scroll sideways.
        rename(*page, QString(300, QLatin1Char('W')));
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QComboBox *list = profileList(*page);
        QCOMPARE(list->count(), 2);
        for (int theme = 0; theme <= 4; ++theme) {
            dataManager()->setThemeIndex(theme);
            page->updateThemeStyle();
            list->showPopup();
            QAbstractItemView *view = list->view();
            QTRY_VERIFY(view->isVisible());
            QVERIFY2(view->window()->width() <= list->width() + 2,
                     qPrintable(QStringLiteral("%1 > %2").arg(view->window()->width()).arg(list->width())));
            // The entry that is not the current one.
            const QRect entry = view->visualRect(view->model()->index(1, 0));
            // The second entry must lie fully inside the visible area. Its picture is measured
            // next, and a part outside would not be in it.
            QVERIFY(view->viewport()->rect().contains(entry));
            const double contrast = TavrinTest::renderedTextContrast(view->viewport()->grab(entry).toImage());
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("theme %1: %2").arg(theme).arg(contrast)));
            list->hidePopup();
        }
        // The data manager outlives this page and is shared by all tests of the program, so the
        // theme is put back for the ones that follow.
        dataManager()->setThemeIndex(0);
        // The name itself is whole in the file and in the list's data.
        QCOMPARE(listedNames(*page).first(), QString(300, QLatin1Char('W')));
    }

    // While the open layer's file cannot be read, the page says so until it
    // can, offers only what can work, and says where the old file went once
    // a new one replaced it (made by Create, or by an import).
    void unreadableProfileFileKeepsItsNoticeAndOnlyWhatCanWork_data()
    {
        QTest::addColumn<QString>("recovery");
        QTest::newRow("create") << "create";
        QTest::newRow("import") << "import";
    }
    void unreadableProfileFileKeepsItsNoticeAndOnlyWhatCanWork()
    {
        QFETCH(QString, recovery);
        Dialogs dialogs;
        QTemporaryDir exports;
        int foldersAsked = 0;
        // The other functions still lead to `dialogs`; only the folder chooser is replaced, so
        // that it counts its calls and returns the temporary folder.
        PageOptions options = dialogs.options();
        options.chooseFolder = [&](QWidget *, const QString &, const QString &) {
            ++foldersAsked;
            return exports.path();
        };
        m_simPath = sim::addKeyboard(keyboard(kTkl));
        auto page = openPage(path(m_simPath), nullptr, options);
        page->onDefaultLayerAndFnLayerSwitch(1);
        const QString fnFile = DDevicePageTestAccess::profileFile(*page);
        // Something to import later: this layer's profile, exported.
        page->profileBar()->onProfileExport();
        QCOMPARE(toast(*page), QStringLiteral("Export profile successful"));
        // The path is built with the function that the export itself is expected to use, from the
        // same name and index, so the import further down finds the file written here.
        dialogs.file = QDir(exports.path()).filePath(profileFiles::exportFileName(QStringLiteral("ProfileFN1"), 1));
        page->onDefaultLayerAndFnLayerSwitch(0);
        const QByteArray broken = "<drovikStore version=\"1\"><profile index=\"1\" name=";
        {
            QFile file(fnFile);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(broken);
        }
        // The page must be shown first: a child of a hidden window never counts as visible, so the
        // checks of the banner would fail whatever the page did.
        page->show();
        page->onDefaultLayerAndFnLayerSwitch(1);

        auto *banner = page->findChild<DNoticeBanner *>();
        QVERIFY(banner);
        QVERIFY(banner->isVisible());
        QVERIFY(banner->text().contains(QStringLiteral("\"appProfile_FN.xml\" cannot be read")));
        QVERIFY(banner->text().contains(QStringLiteral("appProfile_FN.xml.corrupt-")));
        QVERIFY(!banner->isClosable());
        QVERIFY(!profileList(*page)->isEnabled());
        QVERIFY(!page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"))->isEnabled());
        // The menu offers Create and Import only.
        page->profileBar()->on_pushButton_ProfileOperate_clicked();
        auto *menu = page->findChild<ArrowWidget *>();
        QVERIFY(menu);
        for (const char *name : {"label_Delete", "label_Export", "label_ModifyNanme"})
            QVERIFY2(!menu->findChild<QLabel *>(QLatin1String(name))->isEnabled(), name);
        for (const char *name : {"label_CreateNew", "label_Import"})
            QVERIFY2(menu->findChild<QLabel *>(QLatin1String(name))->isEnabled(), name);
        // Qt does not hand mouse events to a disabled widget, so this release must not delete
        // anything. The comparison of the file further down would show it.
        QTest::mouseRelease(menu->findChild<QLabel *>(QStringLiteral("label_Delete")), Qt::LeftButton);
        page->profileBar()->onCloseMenuWidow();

        // What cannot work says why, and changes nothing.
        const QString refusal = QStringLiteral("The profile file cannot be read: create or import a profile to start a new one.");
        page->profileBar()->onProfileDelete();
        QCOMPARE(toast(*page), refusal);
        page->profileBar()->onProfileExport();
        QCOMPARE(toast(*page), refusal);
        // The single call is the successful export at the start. An export that cannot work has to
        // be refused before the user is asked for a folder.
        QCOMPARE(foldersAsked, 1);
        page->profileBar()->onProfileModifyName();
        QCOMPARE(toast(*page), refusal);
        QCOMPARE(shownPage(*page, "stackedWidget_2"), QStringLiteral("page_ProfileList"));
        page->profileBar()->on_pushButton_Reset_clicked();
        QVERIFY(!DDevicePageTestAccess::resetRunning(*page));
        QCOMPARE(readAll(fnFile), broken);
        QVERIFY(banner->isVisible());

        // A new or an imported profile starts a new file; the old one is
        // kept aside.
        if (recovery == QLatin1String("create")) {
            page->profileBar()->onProfileCreate();
            QCOMPARE(toast(*page), QStringLiteral("Create profile successful"));
        } else {
            page->profileBar()->onProfileImport();
            QCOMPARE(toast(*page), QStringLiteral("Import profile successful"));
        }
        // Both ways end with the same single name. The names in the unreadable file are unknown
        // and no longer count, so the new file starts again at ProfileFN1 and the imported profile
        // needs no "(2)".
        QCOMPARE(listedNames(*page), QStringList{"ProfileFN1"});
        QCOMPARE(profilesIn(fnFile).size(), 1);
        QCOMPARE(DDevicePageTestAccess::currentProfile(*page), profilesIn(fnFile).first().first);
        const QStringList aside = QFileInfo(fnFile).dir().entryList({QStringLiteral("appProfile_FN.xml.corrupt-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(QFileInfo(fnFile).dir().filePath(aside.first())), broken);
        QVERIFY(profileList(*page)->isEnabled());
        QVERIFY(page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset"))->isEnabled());
        QVERIFY(banner->isVisible());
        QVERIFY(banner->isClosable());
        QVERIFY2(banner->text().contains(aside.first()), qPrintable(banner->text()));
        // Read, it can be closed; it stays closed.
        banner->findChild<QToolButton *>()->click();
        QVERIFY(!banner->isVisible());
        page->profileBar()->onProfileCreate();
        QVERIFY(!banner->isVisible());
    }

    // A reset whose trigger values cannot be stored says it failed.
    void resetThatCannotStoreItsValuesReportsAFailure()
    {
        Dialogs dialogs;
        auto clock = std::make_shared<FakeClock>();
        auto page = openKeyboard(kHe68, &dialogs, clock);
        // The default layer's file is broken while the FN layer is open. The open layer's file can
        // still be read, so the page lets the reset start; with an unreadable file of its own the
        // open layer would refuse it. The failure appears only later, when the trigger values are
        // to be stored.
        const QString defaultFile = DDevicePageTestAccess::profileFile(*page);
        page->onDefaultLayerAndFnLayerSwitch(1);
        {
            QFile file(defaultFile);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("not a profile file");
        }
        const QString store = TavrinTest::shownFile(KeyboardStoreFiles::AxisTrigger);
        const std::list<axisTriggerDataStu> before = storedTriggers(store);
        resetMagneticOnTheClock(*page, *clock);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(toast(*page),
                 QStringLiteral("Reset failed: the keyboard's trigger values could not be stored in the profile"));
        QCOMPARE(int(storedTriggers(store).size()), int(before.size()));
        // The unreadable file is neither replaced nor moved aside by a reset; only a new or an
        // imported profile may do that.
        QCOMPARE(readAll(defaultFile), QByteArray("not a profile file"));
    }

    void exportFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Profile 2" << "Profile 2.xml";
        // Each slash becomes an underscore, which gives ".._.._escape", and then the dots at the
        // start are dropped: "_.._escape". The two dots left in the middle are harmless without a
        // separator beside them.
        QTest::newRow("climbs out") << "../../escape" << "_.._escape.xml";
        // Nothing is left of this name once its dots are removed, so the file is named after the
        // profile's index, which the test below gives as 7. The name made of blanks ends the same
        // way.
        QTest::newRow("two dots") << ".." << "Profile7.xml";
        QTest::newRow("hidden") << ".hidden" << "hidden.xml";
        QTest::newRow("separators") << "a/b\\c" << "a_b_c.xml";
        // Each reserved character becomes one underscore of its own and runs are not merged: the
        // five characters after the x give five underscores.
        QTest::newRow("quotes and reserved") << "\"quoted\" <x>|?*:" << "_quoted_ _x_____.xml";
        QTest::newRow("control characters") << "tab\there\nnew\x7f" << "tab_here_new_.xml";
        // Dots and blanks at the end are removed in any mixture, not just one kind once: ". . "
        // goes completely.
        QTest::newRow("trailing dots and blanks") << "  name. . " << "name.xml";
        QTest::newRow("blanks only") << "   " << "Profile7.xml";
        QTest::newRow("non-Latin") << QStringLiteral("Профиль 游戏 🎮") << QStringLiteral("Профиль 游戏 🎮.xml");
    }
    void exportFileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(profileFiles::exportFileName(name, 7), file);
    }

    void longExportFileNamesFitAFileName_data()
    {
        // The limit is in bytes while names are in characters, so the rows differ in bytes per
        // character. In UTF-8 the x takes one byte, the second character three, and the last row's
        // character four, which is a surrogate pair in a QString.
        QTest::addColumn<QString>("name");
        QTest::newRow("Latin") << QString(1000, QLatin1Char('x'));
        QTest::newRow("three bytes a character") << QString(300, QChar(0x957F));
        QTest::newRow("surrogate pairs") << QString::fromUtf8("🎮").repeated(200);
    }
    void longExportFileNamesFitAFileName()
    {
        QFETCH(QString, name);
        const QString file = profileFiles::exportFileName(name, 1);
        QVERIFY(file.endsWith(QStringLiteral(".xml")));
        QVERIFY(QFile::encodeName(file).size() <= profileFiles::kMaxFileNameBytes);
        // A lower bound, so that the name is not cut shorter than needed. A character that does
        // not fit is dropped whole, which in UTF-8 wastes at most three bytes, so a name within
        // seven bytes of the limit is what a sensible cut leaves.
        QVERIFY(QFile::encodeName(file).size() > profileFiles::kMaxFileNameBytes - 8);
        // Cut on a character: the name is the start of the profile's name.
        QVERIFY(name.startsWith(file.chopped(4)));
        const QString stem = file.chopped(4);
        // A stem that ends with a high surrogate would be half a character, which cannot be
        // encoded as a file name.
        QVERIFY(!stem.at(stem.size() - 1).isHighSurrogate());
        // The file system takes it.
        QTemporaryDir dir;
        QFile written(dir.filePath(file));
        QVERIFY2(written.open(QIODevice::WriteOnly), qPrintable(written.errorString()));
    }

    void hostileNamesExportIntoTheFolderAndImportBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("climbs out") << "../../escape";
        QTest::newRow("two dots") << "..";
        QTest::newRow("separators") << "a/b\\c";
        QTest::newRow("quotes") << "\"quoted\" 'single' <x>";
        QTest::newRow("very long") << QString(300, QChar(0x957F));
        QTest::newRow("non-Latin") << QStringLiteral("Профиль 游戏 🎮");
    }
    void hostileNamesExportIntoTheFolderAndImportBack()
    {
        QFETCH(QString, name);
        Dialogs dialogs;
        auto page = openKeyboard(kTkl, &dialogs);
        const QString file = DDevicePageTestAccess::profileFile(*page);
        // The binding is the content to follow: it has to come back in the imported profile, which
        // shows that the file holds the profile and not just its name.
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(local(file).constData(), "1", "4", "A", "0", "1", "1", "5"), 0);
        rename(*page, name);
        QCOMPARE(profilesIn(file).first().second, name);

        QTemporaryDir root;
        // Two levels deep on purpose: "../../escape" from a/b would land in the root folder. The
        // listings below look at all three levels, so a file that climbed out by one step or by
        // two is found.
        const QString folder = root.filePath(QStringLiteral("a/b"));
        QVERIFY(QDir().mkpath(folder));
        dialogs.folder = folder;
        page->profileBar()->onProfileExport();
        QCOMPARE(toast(*page), QStringLiteral("Export profile successful"));
        const QString fileName = profileFiles::exportFileName(name, 1);
        // Hidden entries are listed too; otherwise an export whose name begins with a dot would go
        // unnoticed.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{fileName});
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"a"});
        QCOMPARE(QDir(root.filePath(QStringLiteral("a"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"b"});

        dialogs.file = QDir(folder).filePath(fileName);
        page->profileBar()->onProfileImport();
        // The name is taken: the imported profile gets one of its own.
        const QString imported = name + QStringLiteral(" (2)");
        QCOMPARE(toast(*page), QStringLiteral("Profile imported as \"%1\"").arg(imported));
        QCOMPARE(profilesIn(file), (QList<QPair<int, QString>>{{1, name}, {2, imported}}));
        keyCustomEventInfo binding{};
        qstrcpy(binding.head, "-1");
        QCOMPARE(CDrovikXML_SelectProFileKeyOperateInfo(local(file).constData(), "2", "4", &binding), 0);
        QCOMPARE(QByteArray(binding.value), QByteArray("5"));
        // The imported profile becomes the current one.
        QCOMPARE(CDrovikXML_GetCreateXMLFileProfileIndex(local(file).constData()), 2);
        QCOMPARE(profileList(*page)->currentText(), imported);
        QCOMPARE(listedNames(*page).size(), 2);
    }

    void exportAsksBeforeReplacingAFile()
    {
        Dialogs dialogs;
        auto page = openKeyboard(kTkl, &dialogs);
        QTemporaryDir folder;
        dialogs.folder = folder.path();
        const QString target = folder.filePath(QStringLiteral("Profile1.xml"));
        page->profileBar()->onProfileExport();
        QVERIFY(dialogs.questions.isEmpty());
        const QByteArray first = readAll(target);
        QVERIFY(first.contains("Profile1"));

        // The profile changes; the user keeps the file they have.
        // Set-up: a binding that is not stored fails the checks that read it.
        (void)CDrovikXML_AddProFileMacroWithKeyInfoItem(local(DDevicePageTestAccess::profileFile(*page)).constData(), "1",
                                                  "4", "A", "0", "1", "1", "5");
        // The binding added above makes a new export differ from the file on disk. If the No were
        // ignored, the comparison with the first content would fail.
        dialogs.answers = {false};
        page->profileBar()->onProfileExport();
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY(dialogs.questions.first().contains(QStringLiteral("Profile1.xml")));
        QCOMPARE(readAll(target), first);

        dialogs.answers = {true};
        page->profileBar()->onProfileExport();
        QCOMPARE(toast(*page), QStringLiteral("Export profile successful"));
        QVERIFY(readAll(target) != first);
        QVERIFY(readAll(target).contains("keyCode=\"4\""));

        // A file that is not an export of a profile is never written over.
        QFile notes(folder.filePath(QStringLiteral("Notes.xml")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("<notes>keep me</notes>");
        notes.close();
        // The export's file name comes from the profile's name, so this rename aims the next
        // export at Notes.xml.
        rename(*page, QStringLiteral("Notes"));
        // Even with a Yes at hand the file must survive: consent covers replacing an earlier
        // export, not a file with other content.
        dialogs.answers = {true};
        page->profileBar()->onProfileExport();
        QCOMPARE(toast(*page), QStringLiteral("Export profile failed"));
        QCOMPARE(readAll(folder.filePath(QStringLiteral("Notes.xml"))), QByteArray("<notes>keep me</notes>"));

        // No folder chosen.
        dialogs.folder.clear();
        page->profileBar()->onProfileExport();
        QCOMPARE(toast(*page), QStringLiteral("Please select save directory first"));
    }

    void importsTheStoreRefuses_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("tip");
        QTest::newRow("another model") << "export_other_model.xml" << "This profile file belongs to another keyboard model";
        QTest::newRow("another model with a launch key") << "export_launch.xml"
                                                         << "This profile file belongs to another keyboard model";
        QTest::newRow("truncated") << "export_truncated.xml" << "This file is not a valid profile file";
        QTest::newRow("a profile store, not an export") << "store_good.xml" << "This file is not a valid profile file";
        QTest::newRow("binary") << "binary.xml" << "This file is not a valid profile file";
        QTest::newRow("entity expansion") << "dtd_entities.xml" << "This file is not a valid profile file";
        QTest::newRow("missing") << "no_such_file.xml" << "This file is not a valid profile file";
        QTest::newRow("nothing chosen") << "" << "Please select import file first";
    }
    void importsTheStoreRefuses()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, tip);
        Dialogs dialogs;
        auto page = openKeyboard(kTkl, &dialogs);
        const QString file = DDevicePageTestAccess::profileFile(*page);
        const QByteArray before = readAll(file);
        // The row without a fixture gives an empty path, which is what a chooser closed without a
        // choice returns.
        dialogs.file = fixture.isEmpty() ? QString() : TavrinTest::fixture(QStringLiteral("xml/") + fixture);
        page->profileBar()->onProfileImport();
        QCOMPARE(toast(*page), tip);
        // These refusals come before any question and show no message box; the toast alone tells
        // the reason.
        QVERIFY(dialogs.questions.isEmpty());
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(readAll(file), before);
        QCOMPARE(listedNames(*page), QStringList{"Profile1"});
    }

    // A file that is not one profile within the store's limits: the page
    // says what is wrong in it, and nothing changes.
    void hostileImportsAreRefusedWithTheirReason_data()
    {
        // The two columns are pieces of XML: the first is placed at the end of the profile
        // element, the second after it. This lets one row break the profile itself and another the
        // parts of the file that stand beside it.
        QTest::addColumn<QByteArray>("inProfile");
        QTest::addColumn<QByteArray>("afterProfile");
        QTest::addColumn<QString>("reason");
        const QByteArray macro = "<macro index=\"1\" name=\"M\"><item mark=\"1\" delay=\"0\" type=\"key\" "
                                 "keyCode=\"4\" codeName=\"A\" operateExplain=\"down\"/></macro>\n";
        // In these rows type 0 remaps the key to the key code in `value`, and type 1 plays the
        // macro whose number `value` holds. That is why "1x" is refused as a macro number in one
        // row, while another row uses it as a broken key code.
        const auto key = [](const QByteArray &code, int type, const QByteArray &value) {
            return "<binding keyCode=\"" + code + "\" keyName=\"A\" type=\"" + QByteArray::number(type)
                   + "\" count=\"1\" subCode=\"1\" value=\"" + value + "\"/>\n";
        };
        QByteArray sixtyKeys;
        // Codes 4 to 63 make 60 keys, all set to play macro 1. The limit of 10 is for the keys
        // that play macros, not for different macros, so one macro shared by all of them is
        // refused too.
        for (int code = 4; code < 64; ++code)
            sixtyKeys += key(QByteArray::number(code), 1, "1");
        // A macro of `downs` presses then `ups` releases.
        const auto longMacro = [](int downs, int ups) {
            // The two numbers let a row break one limit and keep the other. longMacro(20, 21) has
            // 41 events, one too many, but only 20 presses. longMacro(21, 0) has 21 presses, one
            // too many, but stays well under 40 events. So each row gets the message of its own
            // limit.
            QByteArray items;
            for (int i = 0; i < downs + ups; ++i)
                items += "<item mark=\"" + QByteArray::number(i + 1) + "\" delay=\"5\" type=\"key\" keyCode=\"4\" "
                         "codeName=\"A\" operateExplain=\"" + (i < downs ? "down" : "up") + "\"/>";
            return "<macro index=\"1\" name=\"M\">" + items + "</macro>\n";
        };
        QTest::newRow("two profiles") << QByteArray() << QByteArray("<profile index=\"9\" name=\"Second\"/>\n")
                                      << "The file holds more than one profile; an import takes a file with one.";
        QTest::newRow("60 keys to one macro") << sixtyKeys + macro << macro
                                              << "Keys that play macros: 60, but a profile can have at most 10.";
        QTest::newRow("a macro key plays 1x") << key("4", 1, "1x") + macro << macro
                                              << "The key A plays the macro \"1x\", which is not a macro number.";
        QTest::newRow("a macro of 41 events") << key("4", 1, "1") + macro << longMacro(20, 21)
                                              << "The macro 1 has more than 40 events.";
        QTest::newRow("a macro copy of 21 presses") << key("4", 1, "1") + longMacro(21, 0) << macro
                                                    << "The macro 1 has more than 20 presses.";
        QTest::newRow("a key bound twice") << key("4", 0, "5") + key("4", 0, "6") << QByteArray()
                                           << "The key A is bound twice.";
        // %1: the line the file holds it on.
        QTest::newRow("a key code 1x") << key("1x", 0, "5") << QByteArray()
                                       << "Line %1: the attribute keyCode of the element binding is \"1x\", not a "
                                          "whole number from 0 to 65535.";
        QTest::newRow("a Snap Tap pair")
            << QByteArray()
            << QByteArray("<snapTap id=\"1\" name=\"QZAP1\" valid=\"1\" mode=\"0\" key1Code=\"4\" key1Name=\"A\" "
                          "key2Code=\"7\" key2Name=\"D\"/>\n")
            << "Line %1: the element snapTap does not belong there.";
    }
    void hostileImportsAreRefusedWithTheirReason()
    {
        QFETCH(QByteArray, inProfile);
        QFETCH(QByteArray, afterProfile);
        QFETCH(QString, reason);
        Dialogs dialogs;
        auto page = openKeyboard(kTkl, &dialogs);
        const QString file = DDevicePageTestAccess::profileFile(*page);
        // An export of this keyboard's profile with more in it.
        QTemporaryDir folder;
        dialogs.file = folder.filePath(QStringLiteral("Hostile.xml"));
        // The start is a genuine export of this keyboard, so the model and the frame of the file
        // are right and the added part is the one thing that can be refused.
        QVERIFY(CDrovikXML_ProFileExport(local(file).constData(), local(dialogs.file).constData(), "1", 0));
        QByteArray text = readAll(dialogs.file);
        // There must be exactly one profile element; otherwise the text would be put into another
        // place than the rows describe, and the reason could differ.
        const int end = text.lastIndexOf("</profile>");
        QVERIFY2(end > 0 && text.indexOf("<profile") == text.lastIndexOf("<profile"), text.constData());
        // left(end) cuts off the closing marks of the profile and the store, and both are written
        // again around the added parts.
        text = text.left(end) + inProfile + "</profile>\n" + afterProfile + "</drovikStore>\n";
        const QByteArray hostilePart = inProfile.isEmpty() ? afterProfile : inProfile;
        if (reason.contains(QLatin1String("%1")))
            reason = reason.arg(text.left(text.indexOf(hostilePart)).count('\n') + 1);
        QFile hostile(dialogs.file);
        QVERIFY(hostile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(hostile.write(text), qint64(text.size()));
        // Closed before the import, so that the whole text is on disk when the page reads it.
        hostile.close();
        const QByteArray before = readAll(file);

        page->profileBar()->onProfileImport();
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("This file is not a valid profile file\n\n") + reason});
        QVERIFY(dialogs.questions.isEmpty());
        QCOMPARE(readAll(file), before);
        QCOMPARE(listedNames(*page), QStringList{"Profile1"});
    }

    void keysThatStartProgramsAreShownBeforeTheImportIsKept_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("unreadable"); // the open layer's profile file cannot be read
        QTest::newRow("accepted") << true << false;
        QTest::newRow("declined") << false << false;
        QTest::newRow("declined over an unreadable profile file") << false << true;
    }
    // The profile brings an advanced key and a macro this computer's stores
    // do not hold; a No to its keys that start programs leaves every file
    // of the keyboard and the computer as it was, byte for byte.
    void keysThatStartProgramsAreShownBeforeTheImportIsKept()
    {
        QFETCH(bool, accept);
        QFETCH(bool, unreadable);
        const QString macroStore = dataManager()->getMacroXmlPath();
        const QString seniorKeyStore = dataManager()->getSeniorKeyXmlPath();
        // Computer::use() points the shared data manager to other stores. The guard sets both
        // paths back when the test ends, also after a failed check, so that later tests do not
        // work in folders that are gone.
        const auto storesBack = qScopeGuard([&] {
            dataManager()->setMacroXmlPath(macroStore);
            dataManager()->setSeniorKeyXmlPath(seniorKeyStore);
        });
        // The first computer: F1 starts a program, A plays its macro 1 (a
        // tap of A) and B its advanced key 1 (a toggle of C).
        Computer first;
        QVERIFY(first.make());
        first.use();
        QVERIFY(first.addToggle(1, 6));
        QCOMPARE(CDrovikXML_CreateMacroWithEvents(local(first.macros).constData(), "1", "Tap", tapEvents(4)), 0);
        Dialogs dialogs;
        auto page = openKeyboard(kHe68, &dialogs);
        const QString file = DDevicePageTestAccess::profileFile(*page);
        const QByteArray path = local(file);
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "58", "F1", "8", "1", "1", "/usr/bin/xterm"), 0);
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "1", "1", "1", "1"), 0);
        // The profile keeps its own copy of the macro's events beside the binding. The export
        // carries this copy, which is how a computer without the macro can receive it.
        QCOMPARE(CDrovikXML_AddProFileBindMacroItem(path, "1", tapEvents(4), "1", "Macro1"), 0);
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "5", "B", "40", "1", "1", "1"), 0);
        QTemporaryDir folder;
        dialogs.folder = folder.path();
        const QString name = listedNames(*page).value(0);
        page->profileBar()->onProfileExport();
        const QString exported = QDir(folder.path()).filePath(profileFiles::exportFileName(name, 1));
        QVERIFY2(QFileInfo::exists(exported), qPrintable(exported));

        // This computer: other records under the same numbers.
        Computer second;
        QVERIFY(second.make());
        second.use();
        // The numbers are the same as on the first computer, but the toggle and the macro hold
        // other keys. An import that trusted the number alone would bind the user's keys to the
        // wrong records.
        QVERIFY(second.addToggle(1, 29));
        QCOMPARE(CDrovikXML_CreateMacroWithEvents(local(second.macros).constData(), "1", "Tap", tapEvents(5)), 0);
        const QByteArray broken = "<drovikStore version=\"1\"><profile index=\"1\" name=";
        if (unreadable) {
            // The default file is overwritten while the other layer is open, and switching back
            // makes the page read it. The disabled list then proves that the page has noticed the
            // damage.
            page->onDefaultLayerAndFnLayerSwitch(1);
            QFile profiles(file);
            QVERIFY(profiles.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(profiles.write(broken), qint64(broken.size()));
            profiles.close();
            page->onDefaultLayerAndFnLayerSwitch(0);
            QVERIFY(!profileList(*page)->isEnabled());
        }
        const QStringList listed = listedNames(*page);
        // A snapshot of the keyboard's folder and of this computer's stores, with hidden files,
        // from path to content. Comparing two of them finds a changed file as well as one that was
        // added or is missing.
        const auto files = [&] {
            QMap<QString, QByteArray> contents;
            for (const QString &place : {QFileInfo(file).absolutePath(), second.folder.path()}) {
                for (const QFileInfo &info : QDir(place).entryInfoList(QDir::Files | QDir::Hidden))
                    contents.insert(info.filePath(), readAll(info.filePath()));
            }
            return contents;
        };
        const QMap<QString, QByteArray> before = files();
        // Makes sure the snapshot really covers the stores; two empty maps would be equal and
        // prove nothing.
        QVERIFY(before.contains(QFileInfo(second.macros).filePath()));

        dialogs.file = exported;
        dialogs.answers = {accept};
        page->profileBar()->onProfileImport();
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY2(dialogs.questions.first().contains(QStringLiteral("F1: /usr/bin/xterm")),
                 qPrintable(dialogs.questions.first()));
        // The key that plays a macro is not in the question. Only keys that start programs need
        // the user's consent.
        QVERIFY(!dialogs.questions.first().contains(QStringLiteral("A: 1")));
        if (accept) {
            QCOMPARE(indexesIn(file), (QList<int>{1, 2}));
            QCOMPARE(toast(*page), QStringLiteral("Profile imported as \"%1 (2)\"").arg(name));
            QCOMPARE(listedNames(*page).size(), 2);
            // The advanced key and the macro came into this computer's stores.
            macroNodeList macros;
            QVERIFY(CDrovikXML_SelectMacroAllNodes(local(second.macros).constData(), &macros));
            // The macro this computer had and the one from the profile: the import is added under
            // another number and does not replace the record that has number 1.
            QCOMPARE(int(macros.size()), 2);
            return;
        }
        // The No must undo the whole import: no macro and no advanced key may stay behind, and an
        // unreadable profile file must not have been moved aside, which would appear here as an
        // extra file.
        QCOMPARE(files(), before);
        QCOMPARE(listedNames(*page), listed);
        QVERIFY(dialogs.messages.isEmpty());
        if (unreadable) {
            QCOMPARE(readAll(file), broken);
            QVERIFY(!profileList(*page)->isEnabled());
        }
    }

    void theResetQuestionClosedWithoutAnAnswerIsANo()
    {
        // The program's own question box, closed from the title bar and
        // with Escape.
        const auto askAndClose = [](bool escape) {
            // The question box runs its own event loop and blocks this thread until it is closed.
            // The timer is started before the call and fires inside that loop, which makes it the
            // one place from which the test can close the box.
            QTimer::singleShot(0, [escape] {
                QTRY_VERIFY(QApplication::activeModalWidget());
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                if (escape)
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    box->close();
            });
            return DDevicePageServices::systemDefaults().askYesNo(nullptr, QStringLiteral("Tip"),
                                                                  QStringLiteral("Whether to reset the current profile?"));
        };
        QVERIFY(!askAndClose(false));
        QVERIFY(!askAndClose(true));

        // A No leaves the keyboard and the profile alone.
        Dialogs dialogs;
        dialogs.answers = {false};
        auto page = openKeyboard(kTkl, &dialogs);
        const auto kb = sim::keyboard(m_simPath);
        const QString file = DDevicePageTestAccess::profileFile(*page);
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(local(file).constData(), "1", "4", "A", "0", "1", "1", "5"), 0);
        const QByteArray before = readAll(file);
        page->profileBar()->on_pushButton_Reset_clicked();
        QCOMPARE(dialogs.questions, QStringList{"Whether to reset the current profile?"});
        QVERIFY(!DDevicePageTestAccess::resetRunning(*page));
        // Counts the reset reports only. The keyboard must not have been reset while the page was
        // still waiting for the answer.
        QCOMPARE(settingsReports(*kb, 0, 1), 0);
        QCOMPARE(readAll(file), before);
        QVERIFY(DDevicePageTestAccess::engine(*page)->isKeyboardTickRunning());
    }

    void restoreEmptiesTheProfileAndResetsTheKeyboard()
    {
        auto page = openKeyboard(kTkl);
        const auto kb = sim::keyboard(m_simPath);
        const QString file = DDevicePageTestAccess::profileFile(*page);
        page->profileBar()->onProfileCreate();
        pick(*page, 2);
        rename(*page, QStringLiteral("Mine"));
        // The profile gets a binding and loses its custom light data, so the restore has to do
        // both: take something away and fill something in. With an untouched profile the checks
        // below would hold without any restore.
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(local(file).constData(), "2", "4", "A", "0", "1", "1", "5"), 0);
        QCOMPARE(CDrovikXML_ClearProFileCustomLightNode(local(file).constData(), "2", "0"), true);
        // Forgets the reports of the open, so that the counts further down belong to the restore.
        kb->clearReceivedReports();

        page->profileBar()->onResetoreCurrentProfile();
        QCOMPARE(toast(*page), QStringLiteral("Operate successful"));
        // The restore empties the content but keeps the identity: the profile has the same index,
        // the same name and the same place in the file, and stays current.
        QCOMPARE(profilesIn(file).last(), qMakePair(2, QStringLiteral("Mine")));
        QCOMPARE(DDevicePageTestAccess::currentProfile(*page), 2);
        std::list<profileKeyInfoStu> bindings;
        QVERIFY(CDrovikXML_ProFileKeyInfoSelectAll(local(file).constData(), "2", &bindings));
        QVERIFY(bindings.empty());
        QVERIFY(CDrovikXML_IsProFileAlreadyHaveLightInfo(local(file).constData(), "2", 1, 2));
        std::list<customLightKeyDataInfo> alphabets;
        QVERIFY(CDrovikXML_ProFileCustomLightInfoSelectAll(local(file).constData(), "2", "0", &alphabets));
        QVERIFY(!alphabets.empty());
        // The keyboard is reset, then asked for its sleep times.
        QTRY_COMPARE(settingsReports(*kb, 0, 1), 1);
        QTRY_COMPARE(settingsReports(*kb, 2), 1);
        QCOMPARE(profilesIn(file).first(), qMakePair(1, QStringLiteral("Profile1")));
    }

    void resetOfAMagneticKeyboardReadsItsKeysBack()
    {
        Dialogs dialogs;
        auto clock = std::make_shared<FakeClock>();
        auto page = openKeyboard(kHe68, &dialogs, clock);
        const auto kb = sim::keyboard(m_simPath);
        const QString store = TavrinTest::shownFile(KeyboardStoreFiles::AxisTrigger);
        const QString file = DDevicePageTestAccess::profileFile(*page);
        // A value of the test's own, 222, is put into the store for one key. The keyboard holds
        // 150, so finding 150 afterwards shows that the stored value was replaced by what the
        // keyboard answered.
        axisTriggerDataStu mine = storedTriggers(store).front();
        mine.pressTravel = 222;
        QCOMPARE(CDrovikXML_AxisTriggerData_ModifyNode(local(store).constData(), "1", mine), 0);
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(local(file).constData(), "1", "4", "A", "0", "1", "1", "5"), 0);
        // The open asks for each key as well. Without this the count of 68 below would include
        // those queries.
        kb->clearReceivedReports();

        resetMagneticOnTheClock(*page, *clock);
        if (QTest::currentTestFailed())
            return;

        // Every key was asked again, and the store holds what it answered.
        QCOMPARE(oneKeyQueries(*kb), 68);
        const std::list<axisTriggerDataStu> stored = storedTriggers(store);
        QCOMPARE(int(stored.size()), 68);
        QCOMPARE(stored.front().pressTravel, 150);
        // Dead zones go to zero on the keyboard (five packets, before its
        // factory reset) and on the keys.
        const auto deadZoneWrites = [&] {
            QList<QByteArray> writes;
            for (const QByteArray &r : commands(*kb, 0x92)) {
                if (r.at(2) == 1)
                    writes << r;
            }
            return writes;
        };
        QTRY_COMPARE(deadZoneWrites().size(), 5);
        const QList<QByteArray> zeroed = deadZoneWrites();
        for (int packet = 0; packet < 5; ++packet) {
            // Byte 4 is the packet's number, and byte 5 is 58 for the first four packets and 32
            // for the last: 4 x 58 + 32 = 264 values in all.
            QCOMPARE(int(zeroed.at(packet).at(4)), packet);
            QCOMPARE(int(zeroed.at(packet).at(5)), packet < 4 ? 58 : 32);
            // What follows the six leading bytes is 58 bytes long in a report of 64. All are zero,
            // in the last packet also those beyond its 32.
            QCOMPARE(zeroed.at(packet).mid(6).count('\0'), 58);
        }
        QCOMPARE(viewKeyList().at(stored.front().row * 22 + stored.front().column)->getDeadZoneTop(), 0);
        // The profile is restored, the keyboard reset, the lights run again.
        std::list<profileKeyInfoStu> bindings;
        QVERIFY(CDrovikXML_ProFileKeyInfoSelectAll(local(file).constData(), "1", &bindings));
        QVERIFY(bindings.empty());
        QTRY_COMPARE(settingsReports(*kb, 0, 1), 1);
        QVERIFY(DDevicePageTestAccess::engine(*page)->isKeyboardTickRunning());
    }

    void resetEndsCleanlyWhenTheKeyboardGoesAway()
    {
        Dialogs dialogs;
        auto page = openKeyboard(kHe68, &dialogs);
        const auto kb = sim::keyboard(m_simPath);
        const QString store = TavrinTest::shownFile(KeyboardStoreFiles::AxisTrigger);
        const std::list<axisTriggerDataStu> before = storedTriggers(store);
        // Slow answers keep the reading going long enough for the unplugging to fall into the
        // middle of it: after at least five of the 68 keys, long before the end.
        kb->setLatency(15);
        kb->clearReceivedReports();
        page->profileBar()->on_pushButton_Reset_clicked();
        QVERIFY(QTest::qWaitFor([&] { return oneKeyQueries(*kb) >= 5; }, TavrinTest::scaledMs(20000)));
        kb->unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!DDevicePageTestAccess::resetRunning(*page), TavrinTest::scaledMs(10000));
        // A reading that was broken off must not shrink the store to the few keys that had
        // answered.
        QCOMPARE(int(storedTriggers(store).size()), int(before.size()));
        // The reset report is sent after the keys are read, so it must not have gone out to a
        // keyboard that left during the reading.
        QCOMPARE(settingsReports(*kb, 0, 1), 0);
    }

    void profileSwitchesTheKeyboardReports()
    {
        auto page = openKeyboard(kTkl);
        const QString file = DDevicePageTestAccess::profileFile(*page);
        page->profileBar()->onProfileCreate();
        pick(*page, 1);
        // Calls the handler for a switch made on the keyboard itself. The page, the file, the
        // shown keyboard and the list must all follow, just as they do for a pick in the list.
        page->onCustomEventChangProfile(2);
        QCOMPARE(DDevicePageTestAccess::currentProfile(*page), 2);
        QCOMPARE(CDrovikXML_GetCreateXMLFileProfileIndex(local(file).constData()), 2);
        QCOMPARE(TavrinTest::shownKeyboard().profileIndex(), 2);
        QCOMPARE(profileList(*page)->currentData().toInt(), 2);
        // A profile the file does not hold is not made current.
        page->onCustomEventChangProfile(9);
        QCOMPARE(DDevicePageTestAccess::currentProfile(*page), 2);
        QCOMPARE(CDrovikXML_GetCreateXMLFileProfileIndex(local(file).constData()), 2);

        // Without an open keyboard nothing happens.
        sim::removeAllKeyboards();
        page->theUSB_HaveChangedEvent(12, QString());
        QVERIFY(waitIdle(*page));
        QVERIFY(!DDevicePageTestAccess::openLink(*page));
        page->onCustomEventChangProfile(1);
        // The file does hold profile 1, so the refusal comes from the missing keyboard and not
        // from the index. The current index on disk stays 2.
        QCOMPARE(CDrovikXML_GetCreateXMLFileProfileIndex(local(file).constData()), 2);
    }

    // A new profile of a magnetic keyboard gets trigger values for every
    // key of the keyboard's view (each in its place), at half the full
    // trigger range.
    void newMagneticProfileGetsEveryViewKey()
    {
        auto page = openKeyboard(kHe68);
        const QString store = TavrinTest::shownFile(*page, KeyboardStoreFiles::AxisTrigger);
        QMap<int, QPair<int, int>> viewKeys; // key code: row, column
        for (keyboardButCustom *button : viewKeyList()) {
            // The flat list also has places without a usable key: a null entry or a key code of 0.
            // Counting those would demand trigger values for keys that do not exist.
            if (button && button->getKeyCode() != 0)
                viewKeys.insert(button->getKeyCode(), {button->getGridRow(), button->getGridColumn()});
        }
        QVERIFY(viewKeys.size() > 60);
        // With a full range of 400, which this model reports, the expected travel is 200. The
        // keyboard's own keys hold 150, so copying the keyboard's values into the new profile
        // would fail here.
        const int travel = TavrinTest::shownKeyboard(*page).travelRange().total / 2;
        QVERIFY(travel > 0);

        page->profileBar()->onProfileCreate();
        QCOMPARE(DDevicePageTestAccess::currentProfile(*page), 2);
        QMap<int, QPair<int, int>> stored;
        for (const axisTriggerDataStu &r : storedTriggers(store, 2)) {
            stored.insert(r.keyCode, {r.row, r.column});
            QCOMPARE(r.pressTravel, travel);
            QCOMPARE(r.releaseTravel, travel);
        }
        // Compares key codes and places together: a missing key, an extra key or one stored under
        // another key's row and column makes the maps differ.
        QCOMPARE(stored, viewKeys);
    }

    // A macro edited on the macro page (its signal, which the main window
    // relays to the page) replaces the copy the shown profile keeps of it,
    // for the next download.
    void editedMacroRefreshesTheShownProfilesCopy()
    {
        const QString macroStore = dataManager()->getMacroXmlPath();
        const QString seniorKeyStore = dataManager()->getSeniorKeyXmlPath();
        const auto storesBack = qScopeGuard([&] {
            dataManager()->setMacroXmlPath(macroStore);
            dataManager()->setSeniorKeyXmlPath(seniorKeyStore);
        });
        Computer computer;
        QVERIFY(computer.make());
        computer.use();
        const QByteArray macros = local(computer.macros);
        // The stores are switched before the page is opened, so that the page works with this
        // computer's macros from the start.
        QCOMPARE(CDrovikXML_CreateMacroWithEvents(macros.constData(), "3", "Tap", tapEvents(4)), 0);
        auto page = openKeyboard(kTkl);
        const QByteArray path = local(DDevicePageTestAccess::profileFile(*page));
        QCOMPARE(CDrovikXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "1", "1", "1", "3"), 0);
        // The copy in the profile is named after the macro's number, "Macro3", while the store
        // calls the macro "Tap". The lookup at the end needs the copy's name.
        QCOMPARE(CDrovikXML_AddProFileBindMacroItem(path, "1", tapEvents(4), "3", "Macro3"), 0);

        // Macro 3 now taps B.
        QCOMPARE(CDrovikXML_DeleteMacroNode(macros.constData(), "3"), 0);
        QCOMPARE(CDrovikXML_CreateMacroWithEvents(macros.constData(), "3", "Tap", tapEvents(5)), 0);
        // Until this signal arrives the profile still holds the old tap of A; only the macro store
        // has changed. The signal carries the macro's number, which tells the page which copy to
        // replace.
        emit page->sigMacroListHaveChangedSendToDevice(QStringLiteral("3"), QStringLiteral("Tap"));

        macroEventList copy;
        QVERIFY(CDrovikXML_ProFileMacroWithKeyInfoSelectAll(path, "1", "3", "Macro3", &copy));
        // Two events are one press and one release. Four would mean that the new events were added
        // behind the old ones instead of replacing them.
        QCOMPARE(int(copy.size()), 2);
        QCOMPARE(QByteArray(copy.front().keyCode), QByteArray("5"));
    }
};

TAVRIN_TEST_MAIN(TestDevicePageProfiles)
#include "tst_ddevicepage_profiles.moc"
