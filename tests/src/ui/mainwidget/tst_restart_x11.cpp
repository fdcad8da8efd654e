// The program restarted against a keyboard that remembers, as a user meets
// it. Each phase runs the program's main window in a process of its own
// (this test started again with the phase's name), on the simulated keyboard
// that TAVRIN_SIMULATED_KEYBOARD shows and the same user data folder, so
// that every start reads the profile stores and the keyboard's memory from
// disk, as a real start does:
//
//  1. set: with real clicks and key presses through the X server, a key is
//     remapped and an advanced key made and bound, both downloaded; trigger
//     values are set on two keys; a Snap Tap pair is made, switched on and
//     saved to the keyboard; a light effect is chosen. Then the program quits.
//  2. agree: the next start shows what the keyboard holds and the profile
//     holds, key by key and page by page, the two agree, and no notice says
//     otherwise.
//  3. change: a key is remapped again without a download, and the program quits.
//  4. differ: the next start tells that the keyboard does not hold the
//     profile's key settings, and a download ends the notice.
//  5. fresh: the keyboard is replaced by one fresh from the factory (its
//     memory removed): the next start shows the keyboard's values and tells
//     which of the profile's were replaced and what the keyboard lacks.
//
// Between the phases this process reads what the keyboard keeps in its
// memory file. The windows' pictures go to build-test/restart/.

#include "MainWidgetFixture.h"

#include "drovikSdkSim.h"
#include "drovikSdkSimOnboard.h"
#include "drovikSdkXml.h"
#include "keyBindings/keyFunctionTable.h"
#include "session/KeyboardSessions.h"
#include "ui/mainwidget/SeniorKeysPage/DAllKeysItemKey.h"
#include "ui/mainwidget/SeniorKeysPage/DAllKeysShowPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"
#include "ui/mainwidget/SeniorKeysPage/advancedKeyForms.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/LineEditCustom/DTriggerSettingCustomControl.h"
#include "ui/mainwidget/devicePage/LineEditCustom/MyLineEdit.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCapturePages.h"
#include "ui/mainwidget/devicePage/customKeys/DSeniorKeysBindingPage.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/DNoticeBanner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>

#include "WindowUser.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "X11UserInput.h"

namespace sim = drovik::sim;

namespace {

const char *const kPhaseVariable = "TAVRIN_RESTART_PHASE";
const QByteArray kModel = "KBM210HERGB"; // the keyboard "auto" shows
// The keys the phases use, by their layout codes.
constexpr int kA = 4, kB = 5, kC = 6, kD = 7, kE = 8, kQ = 20, kW = 26;
// 0.80 mm in the keyboard's travel units (hundredths of a millimetre), and
// the trigger mode of rapid trigger.
constexpr int kTravel = 80;
constexpr int kRapidTrigger = 12;
constexpr int kWave = 2; // the effect code of Wave

QString phase()
{
    return qEnvironmentVariable(kPhaseVariable);
}

// Where the keyboard keeps its memory: the data folder of this program.
QString memoryFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/simulatedKeyboard/")
           + QLatin1String(kModel) + QLatin1Char('_') + QString::fromLatin1(sim::KeyboardConfig::defaultSerial(kModel))
           + QStringLiteral(".json");
}

QJsonObject keyboardMemory()
{
    QFile file(memoryFile());
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

QString shotFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../restart");
}

} // namespace

class TestRestartX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // The test as CTest runs it: the phases one after the other.
    void keyboardAndWindowAgreeAfterRestarts();

    // The phases, each in a process of its own (skipped otherwise).
    void set();
    void agree();
    void change();
    void differ();
    void fresh();

private:
    bool runPhase(const QString &name);

    // ---- inside a phase ----
    void startProgram();
    void quitProgram();
    void shot(const QString &name);
    void click(const QWidget *widget);
    keyboardButCustom *key(int code) const;
    DCustomKeysPage *keyPage() const { return m_page->findChild<DCustomKeysPage *>(); }
    DNoticeBanner *stateBanner() const
    {
        return m_page->findChild<DNoticeBanner *>(QStringLiteral("keyboardStateBanner"));
    }
    QAbstractButton *pageButton(const char *name) const
    {
        return m_page->findChild<QAbstractButton *>(QLatin1String(name));
    }
    sim::KeyboardState keyboardState() const;
    QString profileFile() const;
    QString binding(const QString &file, int code) const;
    // Remaps key `code` to the key `to` (an X key) as a user does.
    void remap(int code, KeySym to);
    void download();
    DAllKeysItemKey *pickerKey(const DAllKeysShowPage *picker, int code) const;

    Display *m_x = nullptr;
    std::unique_ptr<MainWidgetTest::WindowUser> m_user;
    std::unique_ptr<DMainWidget> m_window;
    DDevicePage *m_page = nullptr;
    QStringList m_messages;
};

void TestRestartX11::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server");
    const char *why = nullptr;
    m_x = TavrinTest::openXTestDisplay(&why);
    QVERIFY2(m_x, why);
    m_user = std::make_unique<MainWidgetTest::WindowUser>(m_x);
}

void TestRestartX11::cleanupTestCase()
{
    m_window.reset();
    if (m_x)
        XCloseDisplay(m_x);
}

bool TestRestartX11::runPhase(const QString &name)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kPhaseVariable), name);
    env.insert(QStringLiteral("TAVRIN_SIMULATED_KEYBOARD"), QStringLiteral("auto"));
    env.remove(QStringLiteral("TAVRIN_SIM_MEMORY"));
    env.insert(QStringLiteral("TAVRIN_SIM_TRACE"), shotFolder() + QStringLiteral("/trace-") + name + QStringLiteral(".txt"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {name});
    const bool ended = child.waitForFinished(TavrinTest::scaledMs(30000) * 8);
    const QByteArray output = child.readAll();
    if (!ended || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        child.kill();
        child.waitForFinished();
        qWarning().noquote() << "phase" << name << "failed:\n" << QString::fromLocal8Bit(output);
        return false;
    }
    return true;
}

void TestRestartX11::keyboardAndWindowAgreeAfterRestarts()
{
    if (!phase().isEmpty())
        QSKIP("a phase's process");
    QVERIFY(QDir().mkpath(shotFolder()));
    QFile::remove(memoryFile());

    QVERIFY(runPhase(QStringLiteral("set")));
    // What the keyboard kept when the program quit: the Snap Tap switch,
    // the pair (A and D), the trigger values of W and E, the key tables,
    // the advanced key and the light effect.
    QJsonObject memory = keyboardMemory();
    QVERIFY2(!memory.isEmpty(), qPrintable(memoryFile()));
    QCOMPARE(memory.value("onboard").toObject().value("snapTapOn").toInt(), 1);
    QCOMPARE(memory.value("onboard").toObject().value("snapTap").toString().left(8), QStringLiteral("01000407"));
    QVERIFY(!memory.value("onboard").toObject().value("keyTables").toObject().isEmpty());
    QVERIFY(!memory.value("onboard").toObject().value("advancedKeys").toObject().isEmpty());

    QVERIFY(runPhase(QStringLiteral("agree")));
    QVERIFY(runPhase(QStringLiteral("change")));
    QVERIFY(runPhase(QStringLiteral("differ")));

    // A keyboard fresh from the factory in its place.
    QVERIFY(QFile::remove(memoryFile()));
    QVERIFY(runPhase(QStringLiteral("fresh")));
}

// ---- the phases -------------------------------------------------------------------------------------

void TestRestartX11::set()
{
    if (phase() != QLatin1String("set"))
        QSKIP("runs in a process of its own");
    startProgram();
    QVERIFY(!stateBanner()->isVisible()); // a fresh keyboard, a fresh profile

    // A remapped key: A plays B.
    remap(kA, XK_b);
    QCOMPARE(binding(profileFile(), kA), QStringLiteral("0:5"));

    // An advanced key, a toggle of C, made in its editor...
    click(pageButton("toolButton_SeniorKey"));
    QTRY_VERIFY_WITH_TIMEOUT(m_window->findChild<DSeniorKeysPage *>(), TavrinTest::scaledMs(10000));
    DSeniorKeysPage *editor = m_window->findChild<DSeniorKeysPage *>();
    QTRY_VERIFY_WITH_TIMEOUT(editor->keyPicker() && editor->isVisible(), TavrinTest::scaledMs(20000));
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    click(editor->form().radioButton_TGL);
    QTRY_VERIFY(editor->form().radioButton_TGL->isChecked());
    click(editor->form().pushButton_NewCreate);
    QTRY_COMPARE(editor->rows().size(), 1);
    QTRY_VERIFY(pickerKey(editor->keyPicker(), kC));
    click(pickerKey(editor->keyPicker(), kC));
    QTRY_COMPARE(QByteArray(editor->currentRecord().keys[0]), QByteArray("6"));
    shot(QStringLiteral("set-advanced-key"));
    click(editor->form().pushButton_Close);
    QTRY_VERIFY(!m_window->findChild<DSeniorKeysPage *>());
    // ... and bound to Q on the key page.
    click(key(kQ));
    click(keyPage()->functionButton(keyFunctions::SeniorKeysButton));
    auto *bindingPage = qobject_cast<DSeniorKeysBindingPage *>(keyPage()->functionPage(keyFunctions::SeniorKeysButton));
    QVERIFY(bindingPage);
    QTRY_VERIFY(bindingPage->isVisible());
    QTRY_COMPARE(bindingPage->seniorKeyList()->count(), 1);
    click(bindingPage->okButton());
    QTRY_COMPARE(binding(profileFile(), kQ), QStringLiteral("40:1"));
    download();

    // Trigger values: W and E chosen by a drag over the picture, rapid
    // trigger on, 0.80 mm typed into the travel box.
    QVERIFY(m_user->setRapidTrigger(kW, kE, QStringLiteral("0.80")));
    const keyboardButCustom *wKey = key(kW);
    const keyboardButCustom *eKey = key(kE);
    const int wPlace = wKey->getGridRow() * 22 + wKey->getGridColumn();
    const int ePlace = eKey->getGridRow() * 22 + eKey->getGridColumn();
    QTRY_COMPARE_WITH_TIMEOUT(keyboardState().triggers.at(wPlace).press, kTravel, TavrinTest::scaledMs(10000));
    QTRY_COMPARE(keyboardState().triggers.at(ePlace).press, kTravel);
    QCOMPARE(keyboardState().triggers.at(wPlace).mode, quint8(kRapidTrigger));
    shot(QStringLiteral("set-trigger"));

    // A Snap Tap pair, A and D, switched on and saved to the keyboard.
    DSnapTapPage *snapTap = m_user->openSnapTap();
    QVERIFY(snapTap);
    QVERIFY(m_user->makeSnapTapPair(snapTap, kA, kD));
    QTRY_COMPARE_WITH_TIMEOUT(int(keyboardState().snapTapOn), 1, TavrinTest::scaledMs(10000));
    shot(QStringLiteral("set-snap-tap"));
    click(snapTap->form().pushButton_Close);
    QTRY_VERIFY(!m_window->findChild<DSnapTapPage *>());

    // A light effect: Wave (the keyboard's own from the factory is Breath).
    click(pageButton("toolButton_LightConfig"));
    QAbstractButton *wave = pageButton("toolButton_Wave");
    QTRY_VERIFY(wave && wave->isVisible());
    click(wave);
    QTRY_COMPARE_WITH_TIMEOUT(quint8(keyboardState().keyboardLight.at(0)), quint8(kWave), TavrinTest::scaledMs(10000));
    shot(QStringLiteral("set-lights"));

    // Everything the keyboard holds is what the window shows.
    QVERIFY(!stateBanner()->isVisible());
    quitProgram();
}

void TestRestartX11::agree()
{
    if (phase() != QLatin1String("agree"))
        QSKIP("runs in a process of its own");
    startProgram();
    const sim::KeyboardState state = keyboardState();
    // The keyboard came back with what it kept.
    QCOMPARE(int(state.snapTapOn), 1);
    QCOMPARE(sim::onboardSnapTapEntries(state).at(0).toHex(), QByteArray("01000407"));
    QCOMPARE(quint8(state.keyboardLight.at(0)), quint8(kWave));
    QCOMPARE(quint8(sim::onboardAdvancedKey(state, 0).at(0)), quint8(3)); // a toggle key...
    QCOMPARE(quint8(sim::onboardAdvancedKey(state, 0).at(2)), quint8(kC)); // ... of C

    // The keys show the keyboard's trigger values, and the profile holds them.
    for (int code : {kW, kE}) {
        const keyboardButCustom *k = key(code);
        const int place = k->getGridRow() * 22 + k->getGridColumn();
        QCOMPARE(state.triggers.at(place).press, kTravel);
        QCOMPARE(k->getTriggerTravel(), kTravel);
        QCOMPARE(k->getTriggerMode(), kRapidTrigger);
    }
    // The key page shows A remapped to B and Q bound to the toggle key.
    click(key(kA));
    auto *remapPage = qobject_cast<DKeyCapturePage *>(keyPage()->functionPage(keyFunctions::RemapKeyButton));
    QTRY_VERIFY(remapPage && remapPage->isVisible());
    QCOMPARE(remapPage->entryLine()->text(), QStringLiteral("B"));
    click(key(kQ));
    auto *bindingPage = qobject_cast<DSeniorKeysBindingPage *>(keyPage()->functionPage(keyFunctions::SeniorKeysButton));
    const bool shown = QTest::qWaitFor([&] { return bindingPage && bindingPage->isVisible(); }, TavrinTest::scaledMs(5000));
    shot(QStringLiteral("agree-advanced-key"));
    QVERIFY(shown);
    QCOMPARE(bindingPage->seniorKeyList()->currentText(), QStringLiteral("TGL1"));
    // The keyboard holds those key settings: no notice says otherwise.
    QVERIFY(!stateBanner()->isVisible());
    shot(QStringLiteral("agree-keys"));

    // The Snap Tap editor: the keyboard's switch and pair, the store's pair.
    click(pageButton("toolButton_SnapTap"));
    QTRY_VERIFY_WITH_TIMEOUT(m_window->findChild<DSnapTapPage *>(), TavrinTest::scaledMs(10000));
    DSnapTapPage *snapTap = m_window->findChild<DSnapTapPage *>();
    QTRY_VERIFY_WITH_TIMEOUT(snapTap->keyPicker() && snapTap->isSwitchOn(), TavrinTest::scaledMs(20000));
    QCOMPARE(snapTap->rows().size(), 1);
    QCOMPARE(snapTap->workingCopy().key1Code, kA);
    QCOMPARE(snapTap->workingCopy().key2Code, kD);
    QTRY_COMPARE(snapTap->form().lineEdit_Key01->text(), QStringLiteral("A"));
    QCOMPARE(snapTap->form().lineEdit_Key02->text(), QStringLiteral("D"));
    shot(QStringLiteral("agree-snap-tap"));
    click(snapTap->form().pushButton_Close);
    QTRY_VERIFY(!m_window->findChild<DSnapTapPage *>());

    // The lighting page shows the keyboard's effect, which the profile holds.
    click(pageButton("toolButton_LightConfig"));
    auto *mode = m_page->findChild<QLabel *>(QStringLiteral("label_LightMode"));
    QTRY_VERIFY(mode && mode->isVisible());
    QCOMPARE(mode->text(), QStringLiteral("Wave"));
    QCOMPARE(CDrovikXML_SelectProFileMouseLightTypeUsingIndex(QFile::encodeName(profileFile()).constData(), "1", 0),
             kWave);
    shot(QStringLiteral("agree-lights"));
    QVERIFY(!stateBanner()->isVisible());
    quitProgram();
}

void TestRestartX11::change()
{
    if (phase() != QLatin1String("change"))
        QSKIP("runs in a process of its own");
    startProgram();
    // B plays C from now on, in the profile; not downloaded.
    remap(kB, XK_c);
    QCOMPARE(binding(profileFile(), kB), QStringLiteral("0:6"));
    quitProgram();
}

void TestRestartX11::differ()
{
    if (phase() != QLatin1String("differ"))
        QSKIP("runs in a process of its own");
    startProgram();
    // The window shows the profile's binding; the keyboard does not hold it,
    // and the window says so.
    QTRY_VERIFY(stateBanner()->isVisible());
    QVERIFY2(stateBanner()->text().contains(QLatin1String("has key settings the keyboard does not hold yet")),
             qPrintable(stateBanner()->text()));
    QVERIFY(!stateBanner()->text().contains(QLatin1String("trigger values")));
    QCOMPARE(binding(profileFile(), kB), QStringLiteral("0:6"));
    shot(QStringLiteral("differ"));
    const QByteArray before = sim::onboardKeyTable(keyboardState(), 0);
    download();
    QTRY_VERIFY(!stateBanner()->isVisible());
    QVERIFY(sim::onboardKeyTable(keyboardState(), 0) != before);
    quitProgram();
}

void TestRestartX11::fresh()
{
    if (phase() != QLatin1String("fresh"))
        QSKIP("runs in a process of its own");
    startProgram();
    // A keyboard fresh from the factory: the keys show its values, the
    // profile takes them, and the window says which differed.
    const sim::KeyboardState state = keyboardState();
    QVERIFY(state.keyTables.isEmpty());
    const keyboardButCustom *w = key(kW);
    const int place = w->getGridRow() * 22 + w->getGridColumn();
    QCOMPARE(w->getTriggerTravel(), state.triggers.at(place).press);
    QVERIFY(w->getTriggerTravel() != kTravel);
    QTRY_VERIFY(stateBanner()->isVisible());
    const QString text = stateBanner()->text();
    QVERIFY2(text.contains(QLatin1String("has key settings the keyboard does not hold yet")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("other trigger values")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("other lighting")), qPrintable(text));
    shot(QStringLiteral("fresh"));
    // Closed by the user, it stays closed.
    const auto *close = stateBanner()->findChild<QToolButton *>(QStringLiteral("noticeBannerClose"));
    click(close);
    QTRY_VERIFY(!stateBanner()->isVisible());
    quitProgram();
}

// ---- inside a phase ----------------------------------------------------------------------------------

void TestRestartX11::startProgram()
{
    MainWidgetTest::dataManager();
    DMainWidgetServices services = DMainWidgetServices::systemDefaults();
    services.quitApplication = [](int) {};
    services.systemTrayAvailable = [] { return false; };
    services.devicePage.askYesNo = [](QWidget *, const QString &, const QString &) { return true; };
    services.devicePage.showMessage = [this](QWidget *, const QString &, const QString &text) {
        m_messages << text;
        qDebug().noquote() << "message:" << text;
    };
    m_window = std::make_unique<DMainWidget>(std::move(services));
    m_user->attach(m_window.get());
    m_page = m_window->findChild<DDevicePage *>();
    QVERIFY(m_page);
    m_window->move(0, 0);
    const QList<QVariant> opened = MainWidgetTest::showAndWaitForOpen(m_window.get());
    QVERIFY2(!opened.isEmpty() && opened.at(1).toBool(), "the keyboard did not open");
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_VERIFY(key(kA) && key(kA)->isVisible());
}

void TestRestartX11::quitProgram()
{
    m_window->stopWorkForQuit();
    m_user->attach(nullptr);
    m_window.reset();
    m_page = nullptr;
}

void TestRestartX11::shot(const QString &name)
{
    QDir().mkpath(shotFolder());
    QCoreApplication::processEvents();
    QWidget *top = QApplication::activeWindow() ? QApplication::activeWindow() : m_window.get();
    top->grab().save(shotFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void TestRestartX11::click(const QWidget *widget)
{
    QVERIFY(m_user->click(widget));
}

keyboardButCustom *TestRestartX11::key(int code) const
{
    return MainWidgetTest::viewKeyMap().value(code);
}

sim::KeyboardState TestRestartX11::keyboardState() const
{
    const auto board = sim::keyboard("sim:" + kModel + ":usb");
    return board ? board->state() : sim::KeyboardState();
}

QString TestRestartX11::profileFile() const
{
    return DDataManager::instance()->getUserConfigDir() + QLatin1Char('/') + QLatin1String(kModel) + QLatin1Char('/')
           + QString::fromLatin1(sim::KeyboardConfig::defaultSerial(kModel)) + QStringLiteral("/appProfile_Default.xml");
}

QString TestRestartX11::binding(const QString &file, int code) const
{
    keyCustomEventInfo info;
    std::memset(&info, 0, sizeof info);
    std::strcpy(info.head, "-1");
    const QByteArray path = QFile::encodeName(file);
    if (CDrovikXML_SelectProFileKeyOperateInfo(path.constData(), "1", QByteArray::number(code).constData(), &info) != 0)
        return QString();
    return QStringLiteral("%1:%2").arg(QLatin1String(info.typeCode), QLatin1String(info.value));
}

void TestRestartX11::remap(int code, KeySym to)
{
    const QString before = binding(profileFile(), code);
    QVERIFY(m_user->remap(code, to, [&] { return binding(profileFile(), code) != before; }));
}

void TestRestartX11::download()
{
    QVERIFY(m_user->download());
}

DAllKeysItemKey *TestRestartX11::pickerKey(const DAllKeysShowPage *picker, int code) const
{
    return MainWidgetTest::WindowUser::pickerKey(picker, code);
}

// The home of the test is emptied when CTest starts it, not when a phase's
// process starts: the phases share it.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty(kPhaseVariable))
        TavrinTest::resetTestHome();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestRestartX11 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_restart_x11.moc"
