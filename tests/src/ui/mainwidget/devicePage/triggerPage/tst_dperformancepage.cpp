// The performance page against a real profile file (the open keyboard's,
// through its session's controller): the Win-lock options
// stored and sent in their two orders, the sleep times submitted as typed,
// what the open keyboard decides about the three groups, the game-pad
// buttons, and the keyboard-settings button.

#include "DDataManager.h"
#include "session/KeyboardController.h"
#include "session/KeyboardSession.h"
#include "session/KeyboardState.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/DPerformancePageForm.h"
#include "desktop/KeyboardPropertiesLauncher.h"
#include "TestSupport.h"

#include "drovikSdkXml.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace {

// Turns the recorded emissions into one list of ints per emission, in the order they came, so a
// single comparison checks the number of emissions, their order and each argument's position.
QList<QList<int>> emissions(const QSignalSpy &spy)
{
    QList<QList<int>> out;
    for (const QList<QVariant> &args : spy) {
        QList<int> e;
        for (const QVariant &v : args)
            e << v.toInt();
        out << e;
    }
    return out;
}

// The open keyboard's state, as its session keeps it.
void openKeyboard(KeyboardState *state, const QString &model, bool magnetic, int gamePad, int prohibitSleep = 0,
                  int deviceType = 1)
{
    state->setModel(model);
    state->setMagnetic(magnetic);
    state->setGamePadMode(gamePad);
    state->setProhibitSleep(prohibitSleep);
    state->setDeviceType(deviceType);
}

} // namespace

// Every test builds its own page on the session that init() makes, so no page carries over to the
// next test. The pages are driven by clicks, key presses and state changes without being shown.
class TestPerformancePage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and again before each row of a data-driven
    // one.
    void init();
    void winLockStoredAndSent();
    void sleepTimesSubmittedAsTyped_data();
    void sleepTimesSubmittedAsTyped();
    void groupsFollowTheKeyboard_data();
    void groupsFollowTheKeyboard();
    void gamePadButtons();
    void followsItsKeyboardsState();
    void keyboardSettingsFoundOnThePath();

private:
    // Declared before the session, so it is destroyed after it: the directory with the profile
    // still exists while the session goes down.
    QTemporaryDir m_dir;
    QString m_profile;
    // The open keyboard's session; its controller keeps the profile.
    std::unique_ptr<KeyboardSession> m_session;
    // The profile path as bytes for the XML functions, which take C strings. The result is a
    // temporary, so constData() on it holds only to the end of the calling statement.
    QByteArray path() const { return QFile::encodeName(m_profile); }
};

void TestPerformancePage::init()
{
    // Rows of one data-driven test share the function name and so the file name. The file is
    // removed first, so that a row does not start with the times stored by the row before it.
    m_profile = m_dir.filePath(QStringLiteral("profile-%1.xml").arg(QTest::currentTestFunction()));
    QFile::remove(m_profile);
    QCOMPARE(CDrovikXML_CreateXMLFile(path().constData()), 0);
    // The parent node "2" must exist before a test adds function or sleep entries below it. The
    // tests select the same profile with setCurrentProfileIndex(2).
    QCOMPARE(CDrovikXML_CreateProFileXmlParentNode(path().constData(), "2", "Game", 0), 0);
    m_session = std::make_unique<KeyboardSession>(hidStructInfoAll(), 0, nullptr);
    // A plain keyboard to start from. Game-pad mode -1 means no game-pad group; tests that need
    // another keyboard call openKeyboard() again before they build the page.
    openKeyboard(m_session->state(), QStringLiteral("KBM044RGB"), false, -1);
    // The keyboard's profile file is its session's.
    m_session->controller()->storeFiles()->setPath(KeyboardStoreFiles::Profile, m_profile);
}

void TestPerformancePage::winLockStoredAndSent()
{
    // The last four values are in stored order, so the "1" in second place is Alt+F4. Read in the
    // sending order it would tick Shift+Tab, which the checks after loading would catch.
    QCOMPARE(CDrovikXML_AddProFileFunctionInfo(path().constData(), "2", "0", "1", "0", "0"), 0);
    DPerformancePage page;
    page.setCurrentProfileIndex(2);
    page.setKeyboard(m_session->controller());
    // Watched from before the load, so that the empty check below proves that filling the boxes
    // from the file sends nothing to the keyboard.
    QSignalSpy sent(&page, &DPerformancePage::sigLockWinKeyAbout);
    page.loadProfileFunctionInfo();
    Ui::DPerformancePage *ui = page.form();
    QVERIFY(ui->checkBox_disableALT_F4->isChecked());
    QVERIFY(!ui->checkBox_disableALT_TAB->isChecked() && !ui->checkBox_disableSHIFT_TAB->isChecked()
            && !ui->checkBox_disableWindowsKey->isChecked());
    QVERIFY(sent.isEmpty());

    // Unticks the option that came from the file, which leaves four zeros; the next click ticks
    // Alt+Tab, the third value sent. Each click sends all four options.
    ui->checkBox_disableALT_F4->click();
    ui->checkBox_disableALT_TAB->click();
    // Sent as Windows key, Shift+Tab, Alt+Tab, Alt+F4; stored as Alt+Tab,
    // Alt+F4, Shift+Tab, Windows key.
    QCOMPARE(emissions(sent), (QList<QList<int>>{{0, 0, 0, 0}, {0, 0, 1, 0}}));
    profileFunctionInfo stored;
    // Zeroed first, so a field that the read does not fill compares as an empty string and not as
    // leftover stack bytes.
    std::memset(&stored, 0, sizeof stored);
    QCOMPARE(CDrovikXML_GetProFileFunctionInfo(path().constData(), "2", &stored), 0);
    QCOMPARE(QByteArray(stored.altTab), QByteArray("1"));
    QCOMPARE(QByteArray(stored.altF4), QByteArray("0"));
    QCOMPARE(QByteArray(stored.shiftTab), QByteArray("0"));
    QCOMPARE(QByteArray(stored.windowsKey), QByteArray("0"));
}

// The light time is sent as it stands in the field, while the keyboard time is in minutes and is
// sent in seconds: 15 stored becomes 900, 20 typed becomes 1200. The third number is the
// prohibit-sleep flag, 0 throughout here.
void TestPerformancePage::sleepTimesSubmittedAsTyped_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("keyboard");
    QTest::addColumn<QList<int>>("sent");
    // Without stored times the page falls back to 600 for the light and 30 minutes, sent as 1800,
    // for the keyboard.
    QTest::newRow("no times in the profile") << "C" << false << "" << "" << QList<int>{600, 1800, 0};
    QTest::newRow("stored times") << "C" << true << "" << "" << QList<int>{120, 900, 0};
    // German writes a dot between thousands, so 1500 would come out wrong if the field were
    // formatted or read by the desktop's locale.
    QTest::newRow("typed, German desktop") << "de_DE" << true << "1500" << "20" << QList<int>{1500, 1200, 0};
    // The "-" is a mark for the test and is not typed: it empties the field, while an empty string
    // leaves the loaded value alone. An empty keyboard field is sent as 0.
    QTest::newRow("empty keyboard field") << "ru_RU" << true << "90" << "-" << QList<int>{90, 0, 0};
}

void TestPerformancePage::sleepTimesSubmittedAsTyped()
{
    QFETCH(QString, locale);
    QFETCH(bool, stored);
    QFETCH(QString, light);
    QFETCH(QString, keyboard);
    // Set before the page is built, so that anything the page takes from the default locale at
    // construction sees it too.
    QLocale::setDefault(QLocale(locale));
    if (stored)
        QCOMPARE(CDrovikXML_SetProFileIntoSleepTimeInfo(path().constData(), "2", 120, 15), 0);
    DPerformancePage page;
    page.setCurrentProfileIndex(2);
    page.setKeyboard(m_session->controller());
    page.loadProfileFunctionInfo();
    Ui::DPerformancePage *ui = page.form();
    QCOMPARE(ui->lineEdit_LightSleep->text(), QString::number(stored ? 120 : 600));
    if (!light.isEmpty()) {
        // Cleared first, since typed keys are added to the text already there. Typing key by key
        // also passes each character through the validator, which setText() would not do.
        ui->lineEdit_LightSleep->clear();
        QTest::keyClicks(ui->lineEdit_LightSleep, light);
    }
    if (keyboard == QLatin1String("-"))
        ui->lineEdit_KeyboardSleep->clear();
    else if (!keyboard.isEmpty()) {
        ui->lineEdit_KeyboardSleep->clear();
        QTest::keyClicks(ui->lineEdit_KeyboardSleep, keyboard);
    }
    QSignalSpy submitted(&page, &DPerformancePage::sigLightAndKeyboardSleepTime);
    ui->pushButton_SubmitSleepTime->click();
    QFETCH(QList<int>, sent);
    QCOMPARE(emissions(submitted), QList<QList<int>>{sent});
    // The validator refuses a light time with more digits than 60000 and
    // anything that is no whole number.
    ui->lineEdit_LightSleep->clear();
    // Traced key by key: 1 is taken, the dot refused, 5 taken, e refused, then 6, 0 and 0 give
    // 15600. A further 0 would make six digits, so the remaining three are refused.
    QTest::keyClicks(ui->lineEdit_LightSleep, QStringLiteral("1.5e600000"));
    QCOMPARE(ui->lineEdit_LightSleep->text(), QStringLiteral("15600"));
    QLocale::setDefault(QLocale::c());
}

// Each row gives the state of one keyboard and what the page makes of it: whether the sleep group
// and the prohibit-sleep frame show, whether the keyboard time is locked, and which flag goes out
// on submit.
void TestPerformancePage::groupsFollowTheKeyboard_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("magnetic");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("prohibit");
    QTest::addColumn<bool>("sleepGroup");
    QTest::addColumn<bool>("prohibitFrame");
    QTest::addColumn<bool>("keyboardReadOnly");
    QTest::addColumn<int>("sentProhibit");
    QTest::newRow("plain keyboard") << "KBM044RGB" << false << 1 << 0 << true << false << false << 0;
    // The flag alone does not bring up the frame or lock the field; the model has to support it.
    // The value the keyboard reported is still sent back unchanged.
    QTest::newRow("flag on another model") << "KBM044RGB" << false << 1 << 1 << true << false << false << 1;
    QTest::newRow("prohibit-sleep model") << "KBM183BTRGB" << false << 1 << 1 << true << true << true << 1;
    QTest::newRow("magnetic") << "KBM065HERGB" << true << 4 << 0 << false << false << false << 0;
    // Not magnetic, yet the sleep group is hidden: the device type alone is enough.
    QTest::newRow("device type 5") << "KBM044RGB" << false << 5 << 0 << false << false << false << 0;
}

void TestPerformancePage::groupsFollowTheKeyboard()
{
    QFETCH(QString, model);
    QFETCH(bool, magnetic);
    QFETCH(int, deviceType);
    QFETCH(int, prohibit);
    openKeyboard(m_session->state(), model, magnetic, -1, prohibit, deviceType);
    DPerformancePage page;
    page.setKeyboard(m_session->controller());
    page.setCurrentProfileIndex(2);
    page.loadProfileFunctionInfo();
    Ui::DPerformancePage *ui = page.form();
    // isHidden() is asked because the page itself is not shown: isVisible() would be false for
    // every child, whatever the page decided.
    QTEST(!ui->frame_Center->isHidden(), "sleepGroup");
    QTEST(!ui->frame_ProhibitSleep->isHidden(), "prohibitFrame");
    QTEST(ui->lineEdit_KeyboardSleep->isReadOnly(), "keyboardReadOnly");
    QVERIFY(ui->frame_GamePad->isHidden());
    QVERIFY(ui->pushButton_Restore->isHidden());
    QSignalSpy sent(&page, &DPerformancePage::sigLightAndKeyboardSleepTime);
    // click() works on a hidden button too, so the rows without a sleep group can also check the
    // flag that would be sent.
    ui->pushButton_SubmitSleepTime->click();
    QTEST(sent.first().at(2).toInt(), "sentProhibit");
}

void TestPerformancePage::gamePadButtons()
{
    openKeyboard(m_session->state(), QStringLiteral("KBM044RGB"), false, 1);
    DPerformancePage page;
    page.setKeyboard(m_session->controller());
    page.loadProfileFunctionInfo();
    Ui::DPerformancePage *ui = page.form();
    QVERIFY(!ui->frame_GamePad->isHidden());
    QVERIFY(ui->radioButton_GamePadXbox360->isChecked());
    QCOMPARE(ui->radioButton_GamePadXbox360->text(), QStringLiteral("GamePad Xbox360"));
    QSignalSpy mode(&page, &DPerformancePage::sigSetCurrentGamePadModeIndex);
    // Xbox 360 is already checked here, and clicking it still sends its mode 1. Classical sends 2.
    ui->radioButton_GamePadXbox360->click();
    ui->radioButton_GamePadClassical->click();
    QCOMPARE(emissions(mode), (QList<QList<int>>{{1}, {2}}));
    // The user declined the restart: the keyboard's own mode again.
    page.updateGamePadModeShow();
    // The click on Classical changed the button but not the keyboard's state, which still holds 1,
    // so refreshing from the state brings Xbox 360 back.
    QVERIFY(ui->radioButton_GamePadXbox360->isChecked());
    m_session->state()->setGamePadMode(-1);
    page.updateGamePadModeShow();
    QVERIFY(ui->frame_GamePad->isHidden());
}

// The page follows its keyboard's state as the keyboard tells it, without
// being filled again; another keyboard's changes, even the current one's,
// do not reach it, and once it shows another keyboard the first one's
// changes reach it no more.
void TestPerformancePage::followsItsKeyboardsState()
{
    openKeyboard(m_session->state(), QStringLiteral("KBM183BTRGB"), false, 0, 0);
    // Declared before the page, so it outlives it. It has the same model, so that differences on
    // the page can come only from the state values.
    KeyboardSession other(hidStructInfoAll(), 1, nullptr);
    openKeyboard(other.state(), QStringLiteral("KBM183BTRGB"), false, 2, 0);
    DPerformancePage page;
    page.setKeyboard(m_session->controller());
    page.setCurrentProfileIndex(2);
    page.loadProfileFunctionInfo();
    Ui::DPerformancePage *ui = page.form();
    QVERIFY(!ui->frame_GamePad->isHidden());
    QVERIFY(ui->radioButton_GamePadDisable->isChecked());
    QVERIFY(!ui->checkBox_ProhibitSleep->isChecked());
    QVERIFY(!ui->lineEdit_KeyboardSleep->isReadOnly());

    // Its keyboard tells a new sleep value and game-pad mode.
    m_session->state()->setProhibitSleep(1);
    // No load call lies between the state change and this check: the state's own signal has to
    // bring the page up to date, including the lock on the keyboard time.
    QVERIFY(ui->checkBox_ProhibitSleep->isChecked());
    QVERIFY(ui->lineEdit_KeyboardSleep->isReadOnly());
    m_session->state()->setGamePadMode(1);
    QVERIFY(ui->radioButton_GamePadXbox360->isChecked());
    m_session->state()->setGamePadMode(-1);
    QVERIFY(ui->frame_GamePad->isHidden());
    // Back to a visible mode that differs from the other keyboard's 2, so the checks below can
    // tell the two apart.
    m_session->state()->setGamePadMode(1);

    // The other keyboard changes: nothing here changes.
    other.state()->setProhibitSleep(0);
    other.state()->setGamePadMode(2);
    QVERIFY(ui->checkBox_ProhibitSleep->isChecked());
    QVERIFY(ui->radioButton_GamePadXbox360->isChecked());

    // The page shows the other keyboard: its values, and only its changes.
    page.setKeyboard(other.controller());
    page.loadProfileFunctionInfo();
    QVERIFY(!ui->checkBox_ProhibitSleep->isChecked());
    QVERIFY(ui->radioButton_GamePadClassical->isChecked());
    m_session->state()->setGamePadMode(0);
    // This state already holds 1, so it goes to 0 and back to 1 to make real changes. A connection
    // left over from the first keyboard would then tick the box.
    m_session->state()->setProhibitSleep(0);
    m_session->state()->setProhibitSleep(1);
    QVERIFY(ui->radioButton_GamePadClassical->isChecked());
    QVERIFY(!ui->checkBox_ProhibitSleep->isChecked());
}

void TestPerformancePage::keyboardSettingsFoundOnThePath()
{
    QTemporaryDir bin;
    // An empty directory gives a program with an empty path, the value that later stands for
    // "nothing installed".
    QCOMPARE(keyboardProperties::find({bin.path()}).path, QString());
    // A desktop's keyboard settings installed: the first one of the list wins.
    for (const char *name : {"xfce4-keyboard-settings", "systemsettings"}) {
        // Created in the opposite order to the expected choice, so the result must come from the
        // order of the search list and not from file age.
        QFile program(bin.filePath(QLatin1String(name)));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\nexit 0\n");
        // Closed before it is started: Linux refuses to execute a file that is still open for
        // writing.
        program.close();
        QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const keyboardProperties::Program found = keyboardProperties::find({bin.path()});
    QCOMPARE(found.path, bin.filePath(QStringLiteral("systemsettings")));
    // The program brings its own arguments, here the module that opens the keyboard page directly.
    QCOMPARE(found.arguments, QStringList{QStringLiteral("kcm_keyboard")});
    QVERIFY(keyboardProperties::start(found));
    QVERIFY(!keyboardProperties::start(keyboardProperties::Program()));

    DPerformancePage page;
    // An empty program hides the button, and setting a found one afterwards shows it again, so the
    // setter has to work in both directions.
    page.setKeyboardPropertiesProgram(keyboardProperties::Program());
    QVERIFY(page.form()->pushButton_keyboardProperties->isHidden());
    page.setKeyboardPropertiesProgram(found);
    QVERIFY(!page.form()->pushButton_keyboardProperties->isHidden());
}

TAVRIN_TEST_MAIN(TestPerformancePage)
#include "tst_dperformancepage.moc"
