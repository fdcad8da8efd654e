// The settings dialog's behaviour. Its look is in dsettingsdia_style.cpp.

#include "ui/mainwidget/dsettingsdia.h"
#include "ui_dsettingsdia.h"

#include "ui/DAppllication.h"
#include "DDataManager.h"
#include "desktop/DAutoStart.h"
#include "appUpdate/updateServerFiles.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/DFirwareInfoShow.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/titleBarNames.h"
#include "ui/widgets/windowTranslucency.h"
#include "util/settingsFile.h"
#include "ui/widgets/appLook.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QSettings>
#include <QUrl>

#include <iterator>

namespace {

const char kDefaultConfigResource[] = ":/images/configDir/DrovikDefaultConfig.ini";
const char kDefaultCompanyLink[] = "https://tavrin.invalid/";

// The language list in list order, each name in its own script, with its
// language index.
struct LanguageEntry
{
    const char *name;
    int index;
};
// Row and language index differ: English is row 1 but has index 3. The settings store the index,
// so the rows can be reordered without changing a stored choice. A new language needs an entry in
// the match table below too.
const LanguageEntry kLanguages[] = {
    {"简体中文", 1},  {"English", 3},  {"繁體中文", 2},  {"한국어", 5},     {"Русский", 6},  {"日本語", 4},
    {"Español", 8},   {"Português", 9}, {"Deutsch", 10},  {"Italiano", 11}, {"Polski", 12},  {"Français", 13},
    {"العربية", 7},    {"Українська", 14},  {"Čeština", 15},  {"Türkçe", 16},   {"Tiếng Việt", 17},
};

// The order in which an entry's text is recognised.
const LanguageEntry kLanguageMatchOrder[] = {
    {"简体中文", 1},   {"繁體中文", 2},  {"English", 3},  {"日本語", 4},   {"한국어", 5},    {"Русский", 6},
    {"العربية", 7},     {"Español", 8},   {"Português", 9}, {"Deutsch", 10}, {"Italiano", 11}, {"Polski", 12},
    {"Français", 13},  {"Українська", 14},  {"Čeština", 15},  {"Türkçe", 16},  {"Tiếng Việt", 17},
};

// The position in this table is the theme index, 0 to 4. The macro only marks the names for
// translation; the text is looked up when it is needed, so it follows the language then loaded.
const char *const kThemeNames[] = {
    QT_TRANSLATE_NOOP("DSettingsDia", "Dark"), QT_TRANSLATE_NOOP("DSettingsDia", "Light"),
    QT_TRANSLATE_NOOP("DSettingsDia", "Blue"), QT_TRANSLATE_NOOP("DSettingsDia", "Pink"),
    QT_TRANSLATE_NOOP("DSettingsDia", "Other")};

// The index is not checked here; callers have to pass 0 to 4.
QString themeEntryText(int themeIndex)
{
    return DSettingsDia::tr(kThemeNames[themeIndex]);
}

} // namespace

// The order matters: the form comes first, the warning label before the texts, and the user
// settings before the controls that show them. The language function is called without a test
// later, so it must be set.
DSettingsDia::DSettingsDia(std::function<bool(int)> switchLanguage, DDataManager *settings, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DSettingsDia)
    , m_switchLanguage(std::move(switchLanguage))
    , m_dataManager(settings)
{
    DDataManager *dm = m_dataManager;
    ui->setupUi(this);

    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // Closing destroys the dialog, so it has to be created with new, and a plain pointer to it is
    // not valid for long after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Rounded corners need a compositing manager; without one the dialog is
    // a box of its own colour.
    WindowTranslucency::apply(this, ThemeColor::opaque(AppLook::colors().SettingsBgColor, QColor(34, 34, 58)));

    if (dm->getAppId() == QLatin1String("55_EDN017")) {
        ui->pushButton_Help->show();
        setFixedSize(1000, 650);
    } else {
        ui->pushButton_Help->hide();
        setFixedSize(700, 500);
    }

    // The user must see that the update's password and downloads may cross
    // the network in clear.
    m_plainFtpWarning = new QLabel(ui->frame_20);
    m_plainFtpWarning->setObjectName(QStringLiteral("label_PlainFtpWarning"));
    m_plainFtpWarning->setWordWrap(true);
    ui->verticalLayout_10->addWidget(m_plainFtpWarning);
    // Read once, when the dialog is built. The label sits in frame_20, so it disappears with that
    // frame when the application does not support online updates.
    m_plainFtpWarning->setVisible(updateServer::configuredTransferOptions().allowPlainFtp);

    // Needs the warning label created above, as it sets that label's text as well.
    setCodeTexts();

    ui->frame_6->hide();
    ui->checkBox_UsingBgImage->hide();
    ui->frame_15->hide();
    if (!dm->isSupportAppOnLineUpgrade())
        ui->frame_20->hide();

    // The numbers given to the buttons are the page numbers onCurIndexChanged receives. idClicked
    // comes from clicks only, so checking the General button further down does not switch pages.
    auto *pages = new QButtonGroup(this);
    pages->setExclusive(true);
    pages->addButton(ui->pushButton_General, 0);
    pages->addButton(ui->pushButton_About, 1);
    pages->addButton(ui->pushButton_Help, 2);
    connect(pages, &QButtonGroup::idClicked, this, &DSettingsDia::onCurIndexChanged);

    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(24);

    m_userIniPath = dm->getUserConfigDir() + QStringLiteral("/DrovikConfig.ini");
    m_settings = std::make_unique<QSettings>(m_userIniPath, QSettings::IniFormat);
    // Set before the first value is read, so that text outside ASCII is decoded correctly.
    m_settings->setIniCodec("UTF-8");

    // Whether the session starts the program, as its autostart entry says
    // (also one the user changed by hand).
    ui->checkBox_AutoStart->setChecked(
        DAutoStart::startsWithSession(DAutoStart::entryState(QCoreApplication::applicationName())));
    // setChecked does not emit clicked, which the check box slots listen to, so showing a stored
    // state does not write it back.
    ui->checkBox_Close->setChecked(m_settings->value(QStringLiteral("CloseToTray/isCloseToTray"), false).toBool());

    ui->stackedWidget->setCurrentWidget(ui->page_Settings);
    ui->pushButton_General->setChecked(true);

    // setupUi has already connected the slots by name. Without the blocking, filling the lists
    // would switch the language and the theme and write both to the settings while the dialog is
    // still being built.
    ui->comboBox_Language->blockSignals(true);
    ui->comboBox_Theme->blockSignals(true);
    m_languageNames = languageNames();
    ui->comboBox_Language->addItems(m_languageNames);
    fillThemeList();
    // Without a stored choice this is -1, which no language has, so the first row is shown. The
    // missing theme entry below gives 0, the dark theme.
    m_languageIndex = m_settings->value(QStringLiteral("Language/selectLanguageIndex"), -1).toInt();
    selectLanguageEntry(m_languageIndex);
    m_themeIndex = m_settings->value(QStringLiteral("Theme/selectThemeIndex"), 0).toInt();
    selectThemeEntry(m_themeIndex);
    ui->comboBox_Language->blockSignals(false);
    ui->comboBox_Theme->blockSignals(false);

    ui->checkBox_UsingBgImage->setChecked(dm->isBgImageUsing());

    loadAboutInfo();
    connect(ui->label_Link, &QLabel::linkActivated, this, &DSettingsDia::onLickActivited, Qt::DirectConnection);
    // eventFilter waits for a double click on this frame to open the firmware information.
    ui->frame_LogoSet->installEventFilter(this);

    updateThemeStyle();
}

DSettingsDia::~DSettingsDia()
{
    // This frees the structure of pointers alone; the widgets are children of the dialog and go
    // with it.
    delete ui;
}

QStringList DSettingsDia::languageNames()
{
    QStringList names;
    for (const LanguageEntry &entry : kLanguages)
        names << QString::fromUtf8(entry.name);
    return names;
}

// The first name contained in the text wins, and a text that matches none gives 1. A language
// present in the row table but not in the match table would therefore switch to index 1.
int DSettingsDia::languageIndexOfEntry(const QString &entryText)
{
    for (const LanguageEntry &entry : kLanguageMatchOrder) {
        if (entryText.contains(QString::fromUtf8(entry.name)))
            return entry.index;
    }
    return 1;
}

// Fits the function the constructor takes. If the application object is of another class, the
// answer is false, which the language slot treats like a failed switch.
bool DSettingsDia::switchApplicationLanguage(int languageIndex)
{
    auto *app = qobject_cast<DAppllication *>(QCoreApplication::instance());
    if (!app) {
        qDebug() << "Language switch: the application object does not load languages";
        return false;
    }
    return app->switchLanguage(languageIndex);
}

// Runs at construction and again after each language switch, there after retranslateUi, which
// would otherwise put the form's own texts back. The texts are looked up in the QObject context,
// not in that of this class.
void DSettingsDia::setCodeTexts()
{
    // The name the desktop shows for the dialog (the form's is its class).
    ui->label_Title->setText(QObject::tr("Settings"));
    titleBarNames::apply(this, ui->label_Title, ui->pushButton_Close);
    ui->pushButton_General->setText(QObject::tr("General"));
    ui->pushButton_About->setText(QObject::tr("About"));
    ui->label->setText(QObject::tr("Language"));
    ui->label_2->setText(QObject::tr("Theme"));
    ui->checkBox_UsingBgImage->setText(QObject::tr("Background image"));
    ui->label_3->setText(QObject::tr("Auto start"));
    ui->checkBox_AutoStart->setText(QObject::tr("Launch applications when the system starts (Minimized)"));
    ui->checkBox_Close->setText(QObject::tr("Close startup to tray"));
    ui->label_5->setText(QObject::tr("Software upgrade"));
    ui->pushButton_SoftwareUpgrade->setText(QObject::tr("Software upgrade"));
    ui->label_4->setText(QObject::tr("Upgrade"));
    ui->pushButton_UpgradeCheck->setText(QObject::tr("Firmware upgrade check"));
    m_plainFtpWarning->setText(
        QObject::tr("Not protected: the settings allow plain FTP, so the connection to the update server is not "
                    "encrypted."));
}

// Rows are not theme indices: with the own configuration row 2 is theme 4, and themes 2 and 3 have
// no row. Clearing and adding change the current row, so callers block the list's signals around
// this.
void DSettingsDia::fillThemeList()
{
    ui->comboBox_Theme->clear();
    ui->comboBox_Theme->addItem(themeEntryText(0));
    ui->comboBox_Theme->addItem(themeEntryText(1));
    if (m_dataManager->isMyselfConfig())
        ui->comboBox_Theme->addItem(themeEntryText(4));
}

// An index outside 0 to 4 is treated as 0. Theme 2 has a name but no row, so the search gives -1
// and row 0 is shown. The rows must already be in the current language, as they are found by their
// text.
void DSettingsDia::selectThemeEntry(int themeIndex)
{
    const int named = themeIndex >= 0 && themeIndex <= 4 ? themeIndex : 0;
    const int entry = ui->comboBox_Theme->findText(themeEntryText(named));
    ui->comboBox_Theme->setCurrentIndex(entry >= 0 ? entry : 0);
}

// Turns a language index into its row: 3 gives row 1. An unknown index gives row 0.
void DSettingsDia::selectLanguageEntry(int languageIndex)
{
    int position = 0;
    for (int i = 0; i < int(std::size(kLanguages)); ++i) {
        if (kLanguages[i].index == languageIndex)
            position = i;
    }
    ui->comboBox_Language->setCurrentIndex(position);
}

void DSettingsDia::showToast(const QString &text)
{
    m_notice->showNoticeAtPoint(text, rect().center());
}

// setValue reports nothing, so the result comes from the synchronisation with the file. A false
// means that the choice may be lost at the next start, and the callers that undo or report a
// failure rely on it.
bool DSettingsDia::writeSetting(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
    if (syncSettingsFile(*m_settings))
        return true;
    qDebug() << "User settings: cannot write" << key << "to" << m_userIniPath;
    return false;
}

// ---- pages -----------------------------------------------------------------

void DSettingsDia::onCurIndexChanged(int selIndex)
{
    if (selIndex == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_Settings);
    } else if (selIndex == 1) {
        // Loaded again on each visit, because the link's text and colours depend on the language
        // and theme in use.
        loadAboutInfo();
        ui->stackedWidget->setCurrentWidget(ui->page_TipInfo);
    } else {
        // Indices 1 and 2 are the two Chinese entries; the other languages get the English
        // picture. It is chosen when the page is opened, so a language switch shows at the next
        // visit.
        const bool chinese = m_languageIndex == 1 || m_languageIndex == 2;
        ui->frame_Help->setStyleSheet(chinese ? QStringLiteral("border-image: url(:/images/Help/Chinese.png);")
                                              : QStringLiteral("border-image: url(:/images/Help/English.png);"));
        ui->stackedWidget->setCurrentWidget(ui->page_Help);
    }
}

void DSettingsDia::loadAboutInfo()
{
    QSettings defaults(QString::fromLatin1(kDefaultConfigResource), QSettings::IniFormat);
    defaults.setIniCodec("UTF_8");
    ui->label_AppVersion->setText(m_dataManager->getAppVersion());
    const QString appName = defaults.value(QStringLiteral("CompanyName/ComName"), QStringLiteral("CompanyName")).toString();
    ui->label_AppName->setText(appName);
    QString copyright = defaults.value(QStringLiteral("Copyright/CopyrightStr"), QStringLiteral("Copyright")).toString();
    // An unquoted comma in an INI value makes QSettings read a list, so the resource writes an
    // asterisk instead: "A* B" is shown as "A, B".
    ui->label_Copyright->setText(copyright.replace(QLatin1Char('*'), QLatin1Char(',')));
    m_companyLink = defaults.value(QStringLiteral("CompanyLink/ComLink"), QString::fromLatin1(kDefaultCompanyLink)).toString();
    ui->label_Link->setVisible(defaults.value(QStringLiteral("CompanyLinkFrame/showStatus"), false).toBool());
    // Has to be set before linkText is called, which puts it into the link. The autostart entry is
    // created with this name too.
    m_companyName = appName;
    ui->label_Link->setAlignment(Qt::AlignCenter);
    ui->label_Link->setText(linkText());
}

QString DSettingsDia::linkText() const
{
    const themeColorInfo theme = AppLook::colors();
    // The three values are filled in by one call, so a percent sign with a digit in the company
    // name is not taken for a placeholder. The colour must be a list of components such as
    // "255,0,0", as it is placed inside rgb().
    return tr("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a href=\"Company|%1|\"><span "
              "style=\"font-size:12pt; text-decoration:underline; color:rgb(%2);\">%1</span>")
        .arg(m_companyName, theme.TextCheckedColor, theme.TextFont);
}

// The link's own target is "Company|name|", which is no address, so it is ignored and the address
// read by loadAboutInfo is opened.
void DSettingsDia::onLickActivited(QString str)
{
    Q_UNUSED(str)
    QDesktopServices::openUrl(QUrl(m_companyLink));
}

// ---- General page ----------------------------------------------------------

void DSettingsDia::on_checkBox_AutoStart_clicked()
{
    // The box has already changed when clicked arrives, so this is the wanted state and its
    // opposite is the state to go back to.
    const bool on = ui->checkBox_AutoStart->isChecked();
    const QString name = QCoreApplication::applicationName();
    QString error;
    // The session entry is changed first and the setting is written only if that worked. When
    // switching on with a settings file that cannot be written, the entry is created, removed
    // again, the box is unchecked and the failure is shown.
    bool ok = on ? DAutoStart::enable(name, QCoreApplication::applicationFilePath(), m_companyName, &error)
                 : DAutoStart::disable(name, &error);
    if (ok && !writeSetting(QStringLiteral("AutoStart/isAutoStart"), on)) {
        // Keep the entry and the setting in step.
        QString undoError;
        if (on)
            DAutoStart::disable(name, &undoError);
        else
            DAutoStart::enable(name, QCoreApplication::applicationFilePath(), m_companyName, &undoError);
        error = QStringLiteral("the user settings could not be written");
        ok = false;
    }
    if (!ok) {
        qDebug() << "Start with the session:" << error;
        ui->checkBox_AutoStart->setChecked(!on);
        showToast(QObject::tr("Set config failed"));
        return;
    }
    showToast(QObject::tr("Set config success"));
}

void DSettingsDia::on_checkBox_Close_clicked()
{
    const bool on = ui->checkBox_Close->isChecked();
    // Nothing but the file has to change here, so a failed write is undone by setting the box
    // back.
    if (!writeSetting(QStringLiteral("CloseToTray/isCloseToTray"), on)) {
        ui->checkBox_Close->setChecked(!on);
        showToast(QObject::tr("Set config failed"));
        return;
    }
    showToast(QObject::tr("Set config success"));
}

void DSettingsDia::on_comboBox_Language_currentIndexChanged(QString text)
{
    const int index = languageIndexOfEntry(text);
    // The switch is tried before anything is stored. On failure the old row is selected again with
    // signals blocked, since the change of row would otherwise call this slot once more.
    if (!m_switchLanguage(index)) {
        // The language in use stays, and so does the stored choice.
        qDebug() << "Language switch to index" << index << "failed; keeping index" << m_languageIndex;
        ui->comboBox_Language->blockSignals(true);
        selectLanguageEntry(m_languageIndex);
        ui->comboBox_Language->blockSignals(false);
        showToast(QObject::tr("Failed to switch language"));
        return;
    }
    m_languageIndex = index;
    m_dataManager->setLanguageIndex(index);
    const bool saved = writeSetting(QStringLiteral("Language/selectLanguageIndex"), index);

    // The theme names have to be filled in again in the new language. Unblocked, that would run
    // the theme slot and store whatever row is current while the list is being rebuilt. The
    // language names stay, as each is written in its own script.
    ui->comboBox_Theme->blockSignals(true);
    ui->retranslateUi(this);
    fillThemeList();
    selectThemeEntry(m_themeIndex);
    setCodeTexts();
    emit sigUpdataAllUI();
    ui->comboBox_Theme->blockSignals(false);
    // The language remains switched for this run even if it could not be stored. The toast comes
    // last and so appears in the new language.
    if (!saved)
        showToast(QObject::tr("Set config failed"));
}

// The theme is recognised by its translated name, so the rows and the loaded language have to
// agree, and no name may contain an earlier one. A text without a match gives theme 0.
void DSettingsDia::on_comboBox_Theme_currentIndexChanged(QString text)
{
    int index = 0;
    for (int i = 0; i < 5; ++i) {
        if (text.contains(themeEntryText(i))) {
            index = i;
            break;
        }
    }
    writeSetting(QStringLiteral("Theme/selectThemeIndex"), index);
    m_themeIndex = index;
    // The data manager gets the new index before the dialog restyles itself and before the signal
    // goes out, so that a receiver asking it finds the new theme.
    m_dataManager->setThemeIndex(index);
    updateThemeStyle();
    emit sigChangAppTheme(index);
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    const bool on = ui->checkBox_UsingBgImage->isChecked();
    writeSetting(QStringLiteral("ThemeBgImage/BgImageIsUsing"), on);
    DDataManager *dm = m_dataManager;
    dm->setBgImageUsing(on);
    // The theme stays the same, but it is set and announced again so that the look is applied anew
    // with or without the image.
    dm->setThemeIndex(m_themeIndex);
    updateThemeStyle();
    emit sigChangAppTheme(m_themeIndex);
}

// The dialog only asks; the answer comes back through the show functions below. The main window
// finds the dialog to answer as the sender of the signal, so the dialog itself has to emit it.
void DSettingsDia::on_pushButton_UpgradeCheck_clicked()
{
    emit sigFirmwareUpgradeCheck();
}

// Both update buttons, this one and the next, make the same request.
void DSettingsDia::on_pushButton_CheckAppUpdate_clicked()
{
    emit sigUpdateApp();
}

void DSettingsDia::on_pushButton_SoftwareUpgrade_clicked()
{
    emit sigUpdateApp();
}

void DSettingsDia::showNoUpgradeableDevice()
{
    showToast(QObject::tr("No upgradeable devices found"));
}

// 0 means that the server has nothing newer, 1 that the check was not possible. For 1 the mode of
// the FTP account decides between the server text and the network text.
void DSettingsDia::showAppUpdateCheckResult(int result)
{
    if (result == 0) {
        showToast(QObject::tr("No new software version found"));
    } else if (result == 1) {
        if (m_dataManager->getFtpAccount().mode == 404)
            showToast(QObject::tr("Failed to connect to server"));
        else
            showToast(QObject::tr("Network abnormality, please check"));
    } else {
        showToast(QObject::tr("Unknow"));
    }
}

// Used when the version check failed for whatever reason, and when a firmware check offered
// nothing and some models got no answer.
void DSettingsDia::showUpdateServerUnreachable()
{
    showToast(QObject::tr("Failed to connect to server"));
}

void DSettingsDia::showFirmwareUpdateUnavailable(const QString &models)
{
    showToast(QObject::tr("Firmware updates of %1 are not available in this build").arg(models));
}

// ---- firmware information and closing ---------------------------------------

bool DSettingsDia::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested before the cast, which is valid for mouse events only. The double
    // click is consumed; other events go on as usual.
    if (watched == ui->frame_LogoSet && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        showFirmwareInfo();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void DSettingsDia::showFirmwareInfo()
{
    auto *info = new DFirwareInfoShow(this);
    // Blocks until the information window is closed, while events are still handled in a loop of
    // its own.
    info->exec();
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    // Sent before close(), because closing leads to the deletion of the dialog and receivers
    // should still find it alive.
    emit sigSettingsWindowClose();
    close();
}

// The Escape key ends here. The inherited version would close the dialog without telling the main
// window.
void DSettingsDia::reject()
{
    on_pushButton_Close_clicked();
}

// The inherited handler calls reject() for a visible dialog, which would lead back to the close
// button's slot and send the close signal twice. Accepting the event directly avoids that.
void DSettingsDia::closeEvent(QCloseEvent *event)
{
    event->accept();
}
