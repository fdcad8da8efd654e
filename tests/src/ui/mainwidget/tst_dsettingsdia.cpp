// The settings dialog: each option written to the user settings and put
// into effect, a language that does not load, a settings file that cannot be
// written, what the dialog shows at opening, the update-check results, and
// the warning that the update connection is not protected when the
// settings allow plain FTP.

#include "MainWidgetFixture.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include "desktop/DAutoStart.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/DFirwareInfoShow.h"
#include "ui/mainwidget/dsettingsdia.h"
#include "ui/widgets/CbNotice.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QScopeGuard>
#include <QTimer>

#include <iterator>

using namespace MainWidgetTest;

namespace {

// Holds one dialog under test together with what its language callback records. The callback keeps
// the address of this struct, so it lives on the heap and must stay in place as long as its dialog
// does.
struct Dialog
{
    std::unique_ptr<DSettingsDia> dialog;
    QList<int> languageRequests;
    // The callback's answer, read anew at each language request; false plays a language that fails
    // to load.
    bool languageLoads = true;

    CbNotice *notice() const { return dialog->findChild<CbNotice *>(); }
    // Finds a child by type and object name together; the result is null when no child of type T
    // has that name.
    template <typename T>
    T *child(const char *name) const
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
};

// Opens a dialog whose language callback loads nothing: it notes the requested index and returns
// languageLoads. The callback captures the raw pointer, and moving the unique_ptr out to the
// caller does not change that address.
std::unique_ptr<Dialog> makeDialog(bool languageLoads = true)
{
    dataManager();
    auto d = std::make_unique<Dialog>();
    d->languageLoads = languageLoads;
    Dialog *raw = d.get();
    d->dialog = std::make_unique<DSettingsDia>(
        [raw](int index) {
            raw->languageRequests << index;
            return raw->languageLoads;
        },
        dataManager());
    // Closing deletes the dialog; the test owns it.
    d->dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    return d;
}

// The application name passed here is the one the tests pass to DAutoStart::enable() and
// entryContent(), so path and content belong to the same entry.
QString autoStartEntry()
{
    return DAutoStart::entryFilePath(QCoreApplication::applicationName());
}

} // namespace

// QtTest runs the private slots in the order of declaration. A slot ending in _data supplies the
// rows for the slot named without that ending, and init() runs again before each row. A function
// declared outside the slots section would not run as a test.
class TestSettingsDia : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void checkBoxesAreWrittenAndApplied_data();
    void checkBoxesAreWrittenAndApplied();
    void languageIsWrittenAndApplied();
    void languageThatDoesNotLoadKeepsTheOldOne();
    void unwritableSettingsAreReported();
    void autoStartSwitchShowsWhatTheEntryDoes_data();
    void autoStartSwitchShowsWhatTheEntryDoes();
    void openingShowsTheStoredChoices_data();
    void openingShowsTheStoredChoices();
    void languageEntriesMapToIndexes_data();
    void languageEntriesMapToIndexes();
    void updateCheckResults_data();
    void updateCheckResults();
    void logoOpensFirmwareInfoOnLeftDoubleClick_data();
    void logoOpensFirmwareInfoOnLeftDoubleClick();
    void aboutPageIsRefilledAfterALanguageChange();
    void dropDownListsAreReadableInEveryTheme_data();
    void dropDownListsAreReadableInEveryTheme();
    void plainFtpWarning_data();
    void plainFtpWarning();
};

// The data manager outlives the single tests, so a language chosen in one (10 for Deutsch) would
// otherwise still hold in the next. Index 3 is English in the table of
// languageEntriesMapToIndexes_data(). The autostart entry is a file of its own and is removed
// separately from the settings.
void TestSettingsDia::init()
{
    clearUserSettings();
    QFile::remove(autoStartEntry());
    dataManager()->setLanguageIndex(3);
}

void TestSettingsDia::checkBoxesAreWrittenAndApplied_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("key");
    // The state before the click. The row name tells the state after it: "on" starts from false
    // and expects true everywhere the test compares with !before.
    QTest::addColumn<bool>("before");

    QTest::newRow("start with the session: on") << "checkBox_AutoStart" << "AutoStart/isAutoStart" << false;
    QTest::newRow("start with the session: off") << "checkBox_AutoStart" << "AutoStart/isAutoStart" << true;
    QTest::newRow("close to tray: on") << "checkBox_Close" << "CloseToTray/isCloseToTray" << false;
    QTest::newRow("close to tray: off") << "checkBox_Close" << "CloseToTray/isCloseToTray" << true;
}

void TestSettingsDia::checkBoxesAreWrittenAndApplied()
{
    QFETCH(QString, box);
    QFETCH(QString, key);
    QFETCH(bool, before);
    setUserValue(key, before);
    QString error;
    // The box shows what the entry does and not what the setting says, so a row that starts with
    // autostart on needs a real entry as well as the stored value.
    if (before && key.startsWith(QLatin1String("AutoStart")))
        QVERIFY(DAutoStart::enable(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath(),
                                   QStringLiteral("Tavrin"), &error));

    auto d = makeDialog();
    auto *check = d->child<QCheckBox>(box.toLatin1().constData());
    QVERIFY(check);
    QCOMPARE(check->isChecked(), before);
    // click() toggles the box and emits clicked as well as toggled, as a user's click does;
    // setChecked() would leave out clicked.
    check->click();

    QCOMPARE(check->isChecked(), !before);
    QCOMPARE(userValue(key).toBool(), !before);
    QCOMPARE(d->notice()->text(), QStringLiteral("Set config success"));
    if (key.startsWith(QLatin1String("AutoStart"))) {
        QCOMPARE(QFile::exists(autoStartEntry()), !before);
        if (!before) {
            QFile entry(autoStartEntry());
            QVERIFY(entry.open(QIODevice::ReadOnly));
            // Named as the program's title names it.
            QCOMPARE(entry.readAll(),
                     DAutoStart::entryContent(QCoreApplication::applicationName(),
                                              QCoreApplication::applicationFilePath(), QStringLiteral("Tavrin")));
        }
    } else {
        // The main window's close button follows the new value.
        auto window = makeWindow({}, true);
        window->widget->show();
        window->widget->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        // The setting now holds !before. Turned on (before is false), the close button must leave
        // quitCodes empty; turned off, the same click must add a quit code.
        QCOMPARE(window->quitCodes.isEmpty(), !before);
    }
}

void TestSettingsDia::languageIsWrittenAndApplied()
{
    setUserValue(QStringLiteral("Language/selectLanguageIndex"), 3);
    auto d = makeDialog();
    QSignalSpy refreshed(d->dialog.get(), &DSettingsDia::sigUpdataAllUI);
    auto *languages = d->child<QComboBox>("comboBox_Language");
    QCOMPARE(languages->currentText(), QStringLiteral("English"));
    // The desktop names the dialog by its title, never by its class.
    QCOMPARE(d->dialog->windowTitle(), QStringLiteral("Settings"));

    // findText() gives a position in the list and not a language index. In the order of
    // languageNames() Deutsch stands at position 8 counted from 0, while the index requested and
    // stored is 10.
    languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));
    QCOMPARE(d->languageRequests, QList<int>{10});
    QCOMPARE(userValue(QStringLiteral("Language/selectLanguageIndex")).toInt(), 10);
    QCOMPARE(dataManager()->getLanguageIndex(), 10);
    // One refresh and, above, one request: putting the form's texts back in the new language must
    // not count as a second choice in the box.
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(languages->currentText(), QStringLiteral("Deutsch"));
    // The form's texts came back with the new language; the title stays.
    QCOMPARE(d->dialog->windowTitle(), QStringLiteral("Settings"));
}

// The language is asked for first, and the setting, the data manager and the refresh signal depend
// on the answer. After a refusal the box goes back to English by itself, and since 10 stays the
// only request, that step back must not ask for language 3.
void TestSettingsDia::languageThatDoesNotLoadKeepsTheOldOne()
{
    setUserValue(QStringLiteral("Language/selectLanguageIndex"), 3);
    auto d = makeDialog(false);
    QSignalSpy refreshed(d->dialog.get(), &DSettingsDia::sigUpdataAllUI);
    auto *languages = d->child<QComboBox>("comboBox_Language");

    languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));
    QCOMPARE(d->languageRequests, QList<int>{10});
    QCOMPARE(userValue(QStringLiteral("Language/selectLanguageIndex")).toInt(), 3);
    QCOMPARE(dataManager()->getLanguageIndex(), 3);
    QCOMPARE(refreshed.count(), 0);
    QCOMPARE(languages->currentText(), QStringLiteral("English"));
    QCOMPARE(d->notice()->text(), QStringLiteral("Failed to switch language"));
}

void TestSettingsDia::unwritableSettingsAreReported()
{
    // Something else took the settings file's place.
    const QString file = userConfigFile();
    QFile::remove(file);
    // A directory at the file's path cannot be opened for writing as a file. Unlike removed write
    // permission, this also holds when the tests run as root.
    QVERIFY(QDir().mkpath(file));
    auto d = makeDialog();

    auto *closeBox = d->child<QCheckBox>("checkBox_Close");
    const bool closeBefore = closeBox->isChecked();
    closeBox->click();
    // The click has already toggled the box when the write fails, so the dialog has to turn it
    // back to the stored state.
    QCOMPARE(closeBox->isChecked(), closeBefore);
    QCOMPARE(d->notice()->text(), QStringLiteral("Set config failed"));

    // The autostart entry is not left behind without its setting.
    auto *autoBox = d->child<QCheckBox>("checkBox_AutoStart");
    // init() removed the entry, so the switch starts off. The click therefore tries to turn
    // autostart on, the direction in which an entry could be left over.
    QVERIFY(!autoBox->isChecked());
    autoBox->click();
    QVERIFY(!autoBox->isChecked());
    QVERIFY(!QFile::exists(autoStartEntry()));
    QCOMPARE(d->notice()->text(), QStringLiteral("Set config failed"));

    d.reset();
    // While the directory stands in the file's place no settings can be written, so it has to go
    // before the next test stores its values.
    QVERIFY(QDir(file).removeRecursively());
}

// The autostart switch shows whether the session starts the program, also
// with an entry the user changed by hand (whatever the setting says), and a
// click does what it shows: on writes the program's entry in place of the
// user's (a link is replaced, not followed), off removes the entry.
void TestSettingsDia::autoStartSwitchShowsWhatTheEntryDoes_data()
{
    QTest::addColumn<QString>("kind"); // "hidden", "mine", "dangling"
    // In each row the setting is the opposite of what the switch should show, so a dialog that
    // read the setting in place of the entry would fail all three.
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Hidden=true, the setting on") << "hidden" << true << false;
    QTest::newRow("the user's own that starts it, the setting off") << "mine" << false << true;
    QTest::newRow("a link to nothing, the setting on") << "dangling" << true << false;
}

void TestSettingsDia::autoStartSwitchShowsWhatTheEntryDoes()
{
    QFETCH(QString, kind);
    QFETCH(bool, setting);
    QFETCH(bool, shown);
    const QString entry = autoStartEntry();
    // init() removes only the entry itself, so its directory may not exist yet; mkpath() also
    // succeeds when it does.
    QVERIFY(QDir().mkpath(QFileInfo(entry).absolutePath()));
    const QString target = TavrinTest::testHome() + QStringLiteral("/nothing.desktop");
    // Set up for each kind, not just for the link, so that the check of the target at the end
    // holds in every row.
    QVERIFY(TavrinTest::setLinkTarget(target, QByteArray()));
    if (kind == QLatin1String("hidden"))
        QVERIFY(TavrinTest::writeTestFile(entry, "[Desktop Entry]\nType=Application\nExec=tavrin\nHidden=true\n"));
    else if (kind == QLatin1String("mine"))
        QVERIFY(TavrinTest::writeTestFile(entry, "[Desktop Entry]\nType=Application\nExec=/opt/t/tavrin --AutoUp\n"));
    else
        QVERIFY(TavrinTest::plantLink(entry, target));
    setUserValue(QStringLiteral("AutoStart/isAutoStart"), setting);

    auto d = makeDialog();
    auto *box = d->child<QCheckBox>("checkBox_AutoStart");
    QCOMPARE(box->isChecked(), shown);
    box->click();
    QCOMPARE(box->isChecked(), !shown);
    QCOMPARE(d->notice()->text(), QStringLiteral("Set config success"));
    QCOMPARE(userValue(QStringLiteral("AutoStart/isAutoStart")).toBool(), !shown);
    if (shown) {
        // exists() follows links and is false for a link to nothing, so a dangling link left
        // behind would pass for a removed entry without the second check.
        QVERIFY(!QFileInfo::exists(entry) && !QFileInfo(entry).isSymLink());
    } else {
        // Checked before the content, because reading follows a link: an entry written through the
        // link would have the right text but would still be the user's link.
        QVERIFY(!QFileInfo(entry).isSymLink());
        QCOMPARE(TavrinTest::readTestFile(entry),
                 DAutoStart::entryContent(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath(),
                                          QStringLiteral("Tavrin")));
    }
    QVERIFY(TavrinTest::linkTargetUnchanged(target, QByteArray()));
}

void TestSettingsDia::openingShowsTheStoredChoices_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: no value stored
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("helpPicture");

    // The language box and the help picture have different fallbacks. With nothing stored, or with
    // 40, the box shows simplified Chinese, but the picture is the English one; the Chinese
    // picture needs a stored 1 or 2.
    QTest::newRow("nothing stored") << QVariant() << QString::fromUtf8("简体中文") << "English";
    QTest::newRow("traditional Chinese") << QVariant(2) << QString::fromUtf8("繁體中文") << "Chinese";
    QTest::newRow("simplified Chinese") << QVariant(1) << QString::fromUtf8("简体中文") << "Chinese";
    QTest::newRow("Turkish") << QVariant(16) << QString::fromUtf8("Türkçe") << "English";
    QTest::newRow("Arabic") << QVariant(7) << QString::fromUtf8("العربية") << "English";
    QTest::newRow("Ukrainian") << QVariant(14) << QString::fromUtf8("Українська") << "English";
    QTest::newRow("Vietnamese") << QVariant(17) << QString::fromUtf8("Tiếng Việt") << "English";
    QTest::newRow("out of range") << QVariant(40) << QString::fromUtf8("简体中文") << "English";
}

void TestSettingsDia::openingShowsTheStoredChoices()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, entry);
    QFETCH(QString, helpPicture);
    if (stored.isValid())
        setUserValue(QStringLiteral("Language/selectLanguageIndex"), stored);
    // Started with the session: the setting and the entry that does it.
    setUserValue(QStringLiteral("AutoStart/isAutoStart"), true);
    QString error;
    QVERIFY2(DAutoStart::enable(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath(),
                                QStringLiteral("Tavrin"), &error),
             qPrintable(error));
    auto d = makeDialog();
    QCOMPARE(d->child<QComboBox>("comboBox_Language")->currentText(), entry);
    QVERIFY(d->child<QCheckBox>("checkBox_AutoStart")->isChecked());
    // Opening the dialog changes nothing.
    QVERIFY(d->languageRequests.isEmpty());
    // With nothing stored an invalid QVariant is expected: the simplified Chinese entry shown as
    // the fallback must not be written back as 1.
    QCOMPARE(userValue(QStringLiteral("Language/selectLanguageIndex")), stored.isValid() ? stored : QVariant());

    // Called by name through the meta-object: renaming onCurIndexChanged or changing its int
    // parameter would still compile, but this call would then return false. Within one thread it
    // runs at once, so the style sheet can be read right after it.
    QVERIFY(QMetaObject::invokeMethod(d->dialog.get(), "onCurIndexChanged", Q_ARG(int, 2)));
    // The whole style sheet is compared. A stored 2 gives "border-image:
    // url(:/images/Help/Chinese.png);".
    QCOMPARE(d->child<QFrame>("frame_Help")->styleSheet(),
             QStringLiteral("border-image: url(:/images/Help/%1.png);").arg(helpPicture));
}

void TestSettingsDia::languageEntriesMapToIndexes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    // Each language by the name its own users write it with, in list order.
    const struct
    {
        const char *name;
        // The index is not the place in the list: 繁體中文 is third with index 2, 日本語 sixth with index
        // 4. Reordering the list must leave these numbers alone, since they are what the settings
        // store.
        int index;
    } expected[] = {
        {"简体中文", 1}, {"English", 3},  {"繁體中文", 2},    {"한국어", 5},      {"Русский", 6},  {"日本語", 4},
        {"Español", 8},  {"Português", 9}, {"Deutsch", 10},   {"Italiano", 11},   {"Polski", 12},  {"Français", 13},
        {"العربية", 7},  {"Українська", 14}, {"Čeština", 15}, {"Türkçe", 16},     {"Tiếng Việt", 17},
    };
    const QStringList names = DSettingsDia::languageNames();
    // The loop uses one position for both lists, so equal sizes keep it from reading past the end
    // of expected, and no entry of expected stays unchecked.
    QCOMPARE(names.size(), int(std::size(expected)));
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(names.at(i), QString::fromUtf8(expected[i].name));
        QTest::newRow(expected[i].name) << names.at(i) << expected[i].index;
    }
    // A text outside the list maps to 1, the index of simplified Chinese.
    QTest::newRow("unknown") << "Klingon" << 1;
}

void TestSettingsDia::languageEntriesMapToIndexes()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QCOMPARE(DSettingsDia::languageIndexOfEntry(text), index);
    // Skips only the unknown text. "Klingon" gives 1, but a stored 1 opens the dialog on 简体中文, so
    // the way back does not lead to the same text.
    if (index == 1 && text != QString::fromUtf8("简体中文"))
        return;
    // The other way round: a stored index opens the dialog on this entry.
    setUserValue(QStringLiteral("Language/selectLanguageIndex"), index);
    auto d = makeDialog();
    QCOMPARE(d->child<QComboBox>("comboBox_Language")->currentText(), text);
}

void TestSettingsDia::updateCheckResults_data()
{
    QTest::addColumn<int>("result");
    // Result 1 alone does not decide the text: with account mode 404 it reports the server, with 0
    // the network.
    QTest::addColumn<int>("accountMode");
    QTest::addColumn<QString>("text");

    QTest::newRow("nothing newer") << 0 << 0 << "No new software version found";
    QTest::newRow("server refused") << 1 << 404 << "Failed to connect to server";
    QTest::newRow("no network") << 1 << 0 << "Network abnormality, please check";
    QTest::newRow("unknown result") << 7 << 0 << "Unknow";
}

void TestSettingsDia::updateCheckResults()
{
    QFETCH(int, result);
    QFETCH(int, accountMode);
    QFETCH(QString, text);
    const ftpAccountInfo before = dataManager()->getFtpAccount();
    // Only the mode changes; address and login are passed on as they were. It has to be set before
    // the result is shown, because the text depends on it.
    dataManager()->setFtpAccount(accountMode, before.serverUrl, before.userName, before.password);
    auto d = makeDialog();
    d->dialog->showAppUpdateCheckResult(result);
    QCOMPARE(d->notice()->text(), text);
    // The account belongs to the shared data manager, and init() resets only its language index.
    dataManager()->setFtpAccount(before.mode, before.serverUrl, before.userName, before.password);
}

void TestSettingsDia::logoOpensFirmwareInfoOnLeftDoubleClick_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("opens");

    QTest::newRow("left double click") << int(QEvent::MouseButtonDblClick) << int(Qt::LeftButton) << true;
    QTest::newRow("right double click") << int(QEvent::MouseButtonDblClick) << int(Qt::RightButton) << false;
    QTest::newRow("left click") << int(QEvent::MouseButtonPress) << int(Qt::LeftButton) << false;
}

void TestSettingsDia::logoOpensFirmwareInfoOnLeftDoubleClick()
{
    QFETCH(int, type);
    QFETCH(int, button);
    QFETCH(bool, opens);
    auto d = makeDialog();
    auto *logo = d->child<QFrame>("frame_LogoSet");
    QVERIFY(logo);

    // The information dialog runs modally: it is closed from inside its own
    // event loop, which shows that it was up.
    bool wasShown = false;
    // Must be started before the event is sent, because a modal dialog keeps sendEvent() from
    // returning until it is closed. When nothing opens, the timer fires in processEvents() further
    // down, finds no such modal widget and leaves wasShown false.
    QTimer::singleShot(0, d->dialog.get(), [&wasShown] {
        if (auto *info = qobject_cast<DFirwareInfoShow *>(QApplication::activeModalWidget())) {
            wasShown = info->isVisible();
            info->close();
        }
    });
    QMouseEvent event(QEvent::Type(type), QPointF(5, 5), logo->mapToGlobal(QPoint(5, 5)), Qt::MouseButton(button),
                      Qt::MouseButton(button), Qt::NoModifier);
    QApplication::sendEvent(logo, &event);
    QCoreApplication::processEvents();

    // A closed dialog is still found here because it remains a child, so the count shows that one
    // was created, while wasShown shows that it was visible.
    const QList<DFirwareInfoShow *> infos = d->dialog->findChildren<DFirwareInfoShow *>();
    QCOMPARE(wasShown, opens);
    QCOMPARE(infos.size(), opens ? 1 : 0);
    // Closed, it stays with the settings dialog until that goes.
    if (opens)
        QVERIFY(!infos.first()->isVisible());
}

void TestSettingsDia::aboutPageIsRefilledAfterALanguageChange()
{
    auto d = makeDialog();
    auto *copyright = d->child<QLabel>("label_Copyright");
    auto *version = d->child<QLabel>("label_AppVersion");
    QVERIFY(copyright && version);
    const QString copyrightText = copyright->text();
    QVERIFY(copyrightText != QStringLiteral("Copyright"));
    QCOMPARE(version->text(), dataManager()->getAppVersion());

    auto *languages = d->child<QComboBox>("comboBox_Language");
    languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));
    QCOMPARE(d->languageRequests, QList<int>{10});

    d->child<QPushButton>("pushButton_About")->click();
    QCOMPARE(d->child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_TipInfo"));
    QCOMPARE(copyright->text(), copyrightText);
    QCOMPARE(version->text(), dataManager()->getAppVersion());
}

void TestSettingsDia::dropDownListsAreReadableInEveryTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("dark") << 0;
    QTest::newRow("light") << 1;
    QTest::newRow("blue") << 2;
    QTest::newRow("pink") << 3;
    QTest::newRow("other") << 4;
}

void TestSettingsDia::dropDownListsAreReadableInEveryTheme()
{
    QFETCH(int, theme);
    dataManager()->setThemeIndex(theme);
    // Runs also when a failed check leaves the function early. Declared before the dialog, it is
    // destroyed after it, so the theme goes back to 0 once the dialog is gone.
    auto restore = qScopeGuard([] { dataManager()->setThemeIndex(0); });
    auto d = makeDialog();
    d->dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(d->dialog.get()));
    for (const char *name : {"comboBox_Language", "comboBox_Theme"}) {
        auto *combo = d->child<QComboBox>(name);
        // Two entries are the least that leave one besides the current: row 1 is taken when the
        // current is 0, otherwise row 0. The current entry is avoided because the open list
        // highlights it.
        QVERIFY(combo && combo->count() >= 2);
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        QTRY_VERIFY(list->isVisible());
        // An entry other than the current one, as drawn.
        const int row = combo->currentIndex() == 0 ? 1 : 0;
        // visualRect() is in the coordinates of the viewport, so the picture is grabbed from the
        // viewport and not from the list with its frame.
        const QRect entry = list->visualRect(list->model()->index(row, 0));
        const QImage shot = list->viewport()->grab(entry).toImage();
        const double contrast = TavrinTest::renderedTextContrast(shot);
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name)).arg(contrast)));
        // The list is no wider than its box.
        QVERIFY2(list->window()->width() <= combo->width() + 2,
                 qPrintable(QStringLiteral("%1 > %2").arg(list->window()->width()).arg(combo->width())));
        combo->hidePopup();
    }
}

void TestSettingsDia::plainFtpWarning_data()
{
    QTest::addColumn<QString>("setting"); // "UpdateServer/AllowPlainFtp"; empty: not set
    QTest::addColumn<bool>("shown");
    QTest::newRow("not set") << "" << false;
    QTest::newRow("false") << "false" << false;
    // QVariant::toBool() turns the string "no" into true, as it does any text but an empty one,
    // "0" and "false". This row therefore demands a stricter reading of the setting.
    QTest::newRow("no") << "no" << false;
    QTest::newRow("true") << "true" << true;
    QTest::newRow("1") << "1" << true;
}

void TestSettingsDia::plainFtpWarning()
{
    QFETCH(QString, setting);
    QFETCH(bool, shown);
    // An empty row leaves the key out altogether, which differs from storing an empty text; init()
    // has already cleared any earlier value.
    if (!setting.isEmpty())
        setUserValue(QStringLiteral("UpdateServer/AllowPlainFtp"), setting);
    for (int theme : {0, 1}) {
        dataManager()->setThemeIndex(theme);
        // Belongs to one pass of the loop, so it also runs at the continue below and after a
        // failed check.
        auto restore = qScopeGuard([] { dataManager()->setThemeIndex(0); });
        auto d = makeDialog();
        d->dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(d->dialog.get()));
        auto *warning = d->child<QLabel>("label_PlainFtpWarning");
        QVERIFY(warning);
        // isVisible() is false for any child until the dialog itself is shown, so it can only be
        // asked after the wait. No page is chosen first: the warning must be on the page the
        // dialog opens with.
        QCOMPARE(warning->isVisible(), shown);
        if (!shown)
            continue;
        QVERIFY(warning->text().startsWith(QLatin1String("Not protected")));
        // Whole on the page, under the software upgrade, and readable.
        const QRect onDialog(warning->mapTo(d->dialog.get(), QPoint()), warning->size());
        QVERIFY(d->dialog->rect().contains(onDialog));
        auto *upgrade = d->child<QPushButton>("pushButton_SoftwareUpgrade");
        // Both positions are mapped to the dialog, since the two widgets may have different
        // parents. The button's lower edge is its top plus its height: for a top of 100 and a
        // height of 30 the warning has to start at 130 or below.
        QVERIFY(onDialog.top() >= upgrade->mapTo(d->dialog.get(), QPoint(0, upgrade->height())).y());
        const double contrast = TavrinTest::renderedTextContrast(warning->grab().toImage());
        QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
    }
}

// The Q_OBJECT class is declared in a .cpp file, so the moc output has to be included after it; it
// holds the meta-object through which QtTest finds the slots.
TAVRIN_TEST_MAIN(TestSettingsDia)
#include "tst_dsettingsdia.moc"
