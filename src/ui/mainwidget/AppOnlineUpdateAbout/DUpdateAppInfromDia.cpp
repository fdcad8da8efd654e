/*
 * Takes the user through one update: offers the version, downloads it on a worker, asks again,
 * then has it installed. The upgrade model in the settings picks the path: one package for pkexec,
 * with the desktop's installer as the way out, or separate files for the detached updater. Jobs
 * work on copies and shared results, and their completion handlers move the dialog from page to
 * page. What a finished download stores (location, digest, signature file) is read by the install
 * steps, so these can only follow it. Closing deletes the dialog, so code that runs after a close
 * uses copies taken before it.
 */
#include "ui/mainwidget/AppOnlineUpdateAbout/DUpdateAppInfromDia.h"

#include "DDataManager.h"
#include "appUpdate/DUpdateWorker.h"
#include "appUpdate/appUpdateDownload.h"
#include "ui/mainwidget/AppOnlineUpdateAbout/updateDialogParts.h"
#include "appUpdate/updateServerFiles.h"
#include "appUpdate/filesReplacement.h"
#include "util/programFiles.h"
#include "util/settingsFile.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/widgets/BusySpinner.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/titleBarNames.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/appLook.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <climits>
#include <csignal>

namespace {

// Between showing the download page and starting the download.
constexpr int kPauseBeforeDownloadMs = 300;
// The updater and the privileged package step, beside the program.
const char kUpdaterFileName[] = "tavrin-updater";
const char kPackageStepFileName[] = "tavrin-install-package";
// The package step's exit codes (src/updater/installPackageMain.cpp): it
// refused the package (its signature, checked on its own copy), or found no
// installer.
constexpr int kPackageRefused = 3;
constexpr int kNoInstaller = 4;
// pkexec's own exit codes: the user dismissed its prompt; it could not get
// the right (no authentication agent, or the user may not have it).
constexpr int kPkexecDismissed = 126;
constexpr int kPkexecNotAuthorized = 127;

using updateDialogParts::layoutOn;
using updateDialogParts::TitleBar;

QFrame *newFrame(const char *name, QWidget *parent)
{
    return updateDialogParts::frame(name, parent);
}

QLabel *newLabel(const char *name, QWidget *parent, Qt::Alignment alignment = Qt::AlignCenter)
{
    return updateDialogParts::label(name, parent, alignment);
}

// The width is only a size hint, since the spacer grows with the spare room; the layout it is
// added to owns it.
QSpacerItem *hSpacer(int w = 40)
{
    return new QSpacerItem(w, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem *vSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// The installed version, an arrow and the offered version.
QFrame *versionRow(const char *frameName, const char *oldName, const char *arrowName, const char *newName,
                   QWidget *parent, QLabel **oldLabel, QLabel **newLabel_)
{
    QFrame *row = newFrame(frameName, parent);
    auto *layout = layoutOn<QHBoxLayout>(row, 20, QMargins());
    // This spacer and the one at the end share the spare width, so the two versions and the arrow
    // stay centred however long the texts are. The labels go back through the out pointers because
    // their text is only filled in when a download or the installer starts.
    layout->addItem(hSpacer());
    *oldLabel = newLabel(oldName, row);
    (*oldLabel)->setMinimumWidth(80);
    layout->addWidget(*oldLabel);
    QFrame *arrow = newFrame(arrowName, row);
    arrow->setFixedSize(30, 25);
    arrow->setStyleSheet(QStringLiteral("border-image: url(:/images/publicIco/toSel.png);"));
    layout->addWidget(arrow);
    *newLabel_ = newLabel(newName, row);
    (*newLabel_)->setMinimumWidth(80);
    layout->addWidget(*newLabel_);
    layout->addItem(hSpacer());
    return row;
}

} // namespace

// Questions and messages come from the device page's defaults, so the two places ask and tell in
// the same way; the others go to Qt and the data manager.
DUpdateAppServices DUpdateAppServices::systemDefaults()
{
    const DDevicePageServices page = DDevicePageServices::systemDefaults();
    DUpdateAppServices services;
    services.askYesNo = page.askYesNo;
    services.showMessage = page.showMessage;
    services.openWithDesktop = [](const QString &file) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    };
    // The third argument makes the started program's own folder its working directory, so it does
    // not inherit the one this process happens to have.
    services.startDetached = [](const QString &program, const QStringList &arguments) {
        return QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath());
    };
    services.programFile = [] { return QCoreApplication::applicationFilePath(); };
    // exit() only asks the event loop to end. The statements after the call still run, and the
    // program leaves once control is back in the loop.
    services.quitApplication = [] { QCoreApplication::exit(0); };
    services.settings = DDataManager::instance();
    // The lambda copies the pointer, so it goes on asking this data manager even when the settings
    // member is replaced afterwards.
    services.internetConnected = [settings = services.settings] { return settings->isInternetConnected(); };
    return services;
}

DUpdateAppInfromDia::DUpdateAppInfromDia(QString version, QWidget *parent)
    : DUpdateAppInfromDia(std::move(version), DUpdateAppServices::systemDefaults(), parent)
{
}

DUpdateAppInfromDia::DUpdateAppInfromDia(QString version, DUpdateAppServices services, QWidget *parent)
    : QDialog(parent), m_services(std::move(services)), m_version(std::move(version))
{
    // Each service is filled in on its own, so a caller may replace a single one and leave the
    // others empty. The rest of the class calls them without testing them first.
    const DUpdateAppServices defaults = DUpdateAppServices::systemDefaults();
    if (!m_services.askYesNo)
        m_services.askYesNo = defaults.askYesNo;
    if (!m_services.showMessage)
        m_services.showMessage = defaults.showMessage;
    if (!m_services.openWithDesktop)
        m_services.openWithDesktop = defaults.openWithDesktop;
    if (!m_services.startDetached)
        m_services.startDetached = defaults.startDetached;
    if (!m_services.programFile)
        m_services.programFile = defaults.programFile;
    if (!m_services.quitApplication)
        m_services.quitApplication = defaults.quitApplication;
    if (!m_services.internetConnected)
        m_services.internetConnected = defaults.internetConnected;
    if (!m_services.settings)
        m_services.settings = defaults.settings;

    // Comes before the rest of the constructor, which sets texts, values and styles on the widgets
    // made here.
    buildForm();
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // An accepted close has the dialog deleted through the event loop. Methods that go on after
    // closing therefore copy the services and the parent first.
    setAttribute(Qt::WA_DeleteOnClose);
    // With no window frame and a translucent background, the corners outside frame_5's rounded
    // border stay see-through instead of showing as a square.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(600, 250);

    // Has to exist before applyTheme runs, as that styles the notice too.
    m_notice = new CbNotice(this);
    progressBar->setValue(0);
    label_ProgressNum->setText(QStringLiteral("0%"));
    stackedWidget->setCurrentWidget(page_IntoUpdate);
    m_worker = new DUpdateWorker(this);

    connect(this, &DUpdateAppInfromDia::sigProgressNumUpgrade, this, &DUpdateAppInfromDia::onProgressNumUpgrade);
    // Queued: the download's thread emits it.
    connect(this, &DUpdateAppInfromDia::sigPackageBytesArrived, this,
            &DUpdateAppInfromDia::onTheDownloadOrUploadFileSize_Progressing);
    // Two signals keep the two paths apart: this one ends the download of separate files, the next
    // one that of a package. Both slots lead to theOnlineFileDownloadOver, which takes the
    // difference as a flag.
    connect(this, &DUpdateAppInfromDia::sigFtpFileDownloadOver, this, &DUpdateAppInfromDia::onFtpFileDownloadOver);
    connect(this, &DUpdateAppInfromDia::sigFtpFileDownloadOver_AppDownload, this,
            &DUpdateAppInfromDia::onFtpFileDownloadOver_AppDownload);

    label_Title->setText(tr("Software upgrade"));
    titleBarNames::apply(this, label_Title, pushButton_Close);
    label->setText(tr("Found a new version of APP, Will it be updated?"));
    pushButton_UpdateNow->setText(tr("Update Now"));
    label_3->setText(tr("Download progress:"));
    checkBox_SkipCurrentVersion->setText(tr("Skip current version"));
    applyTheme();
    m_options = updateServer::configuredTransferOptions();
}

// The worker is a child object, and children are deleted only by the base class, after this
// class's own members. Stopping it here means the services and shared values its handlers use are
// still there.
DUpdateAppInfromDia::~DUpdateAppInfromDia()
{
    // A download still running ends here (its transfer is cancelled), before
    // anything it reports to goes.
    m_worker->stopAndWait();
}

// Builds the form by hand under fixed object names. The names matter twice: the style sheets in
// applyTheme select by them, and the on_..._clicked slots are connected by them, so a renamed
// widget loses its style or its click.
void DUpdateAppInfromDia::buildForm()
{
    setObjectName(QStringLiteral("DUpdateAppInfromDia"));
    setWindowTitle(QStringLiteral("DUpdateAppInfromDia"));
    resize(600, 250);
    auto *outer = layoutOn<QVBoxLayout>(this, 0, QMargins());
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    frame_5 = newFrame("frame_5", this);
    outer->addWidget(frame_5);
    auto *body = layoutOn<QVBoxLayout>(frame_5, 0, QMargins());

    const TitleBar title = updateDialogParts::titleBar(frame_5, 35);
    frame_Title = title.frame;
    frame_LogoSet = title.logo;
    label_Title = title.title;
    pushButton_Close = title.close;
    body->addWidget(frame_Title);

    frame_Bottom = newFrame("frame_Bottom", frame_5);
    auto *bottom = layoutOn<QHBoxLayout>(frame_Bottom, 6, QMargins(0, 9, 0, 9));
    stackedWidget = new QStackedWidget(frame_Bottom);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    bottom->addWidget(stackedWidget);
    body->addWidget(frame_Bottom);

    // 0: the offer
    page_IntoUpdate = new QWidget(stackedWidget);
    page_IntoUpdate->setObjectName(QStringLiteral("page_IntoUpdate"));
    auto *offer = layoutOn<QVBoxLayout>(page_IntoUpdate, 0, QMargins());
    QFrame *frame_3 = newFrame("frame_3", page_IntoUpdate);
    frame_3->setMinimumHeight(80);
    auto *question = layoutOn<QHBoxLayout>(frame_3, 0, QMargins(10, 0, 10, 0));
    label = newLabel("label", frame_3);
    // The dialog's width is fixed, so a long translation of the question has to wrap to stay
    // inside it.
    label->setWordWrap(true);
    question->addWidget(label);
    offer->addWidget(frame_3);
    frame_4 = newFrame("frame_4", page_IntoUpdate);
    frame_4->setFixedHeight(50);
    auto *choices = layoutOn<QHBoxLayout>(frame_4, 10, QMargins(9, 9, 15, 2));
    // Takes the spare width on the left and so pushes the checkbox and the button to the right
    // edge.
    choices->addItem(hSpacer(275));
    checkBox_SkipCurrentVersion = new QCheckBox(frame_4);
    checkBox_SkipCurrentVersion->setObjectName(QStringLiteral("checkBox_SkipCurrentVersion"));
    checkBox_SkipCurrentVersion->setMinimumWidth(200);
    choices->addWidget(checkBox_SkipCurrentVersion);
    pushButton_UpdateNow = new QPushButton(frame_4);
    pushButton_UpdateNow->setObjectName(QStringLiteral("pushButton_UpdateNow"));
    pushButton_UpdateNow->setMinimumSize(180, 30);
    choices->addWidget(pushButton_UpdateNow);
    offer->addWidget(frame_4);
    stackedWidget->addWidget(page_IntoUpdate);

    // 1: the package download with its progress
    page_DownloadRuning = new QWidget(stackedWidget);
    page_DownloadRuning->setObjectName(QStringLiteral("page_DownloadRuning"));
    auto *running = layoutOn<QVBoxLayout>(page_DownloadRuning, 8, QMargins(9, 6, 9, 9));
    running->addItem(vSpacer());
    QFrame *frame_7 = newFrame("frame_7", page_DownloadRuning);
    auto *caption = layoutOn<QHBoxLayout>(frame_7, 6, QMargins(7, 0, 0, 0));
    label_3 = newLabel("label_3", frame_7, Qt::AlignRight | Qt::AlignVCenter);
    caption->addWidget(label_3);
    caption->addItem(hSpacer(417));
    running->addWidget(frame_7);
    QFrame *frame_6 = newFrame("frame_6", page_DownloadRuning);
    auto *bar = layoutOn<QHBoxLayout>(frame_6, 6, QMargins(9, 3, 3, 9));
    progressBar = new QProgressBar(frame_6);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setFixedHeight(20);
    // The bar draws no text itself; the percentage stands in the label next to it.
    progressBar->setTextVisible(false);
    progressBar->setAlignment(Qt::AlignCenter);
    bar->addWidget(progressBar);
    label_ProgressNum = newLabel("label_ProgressNum", frame_6);
    // Fixed, so the bar keeps its length while the text grows from "0%" to "100%".
    label_ProgressNum->setFixedWidth(50);
    bar->addWidget(label_ProgressNum);
    running->addWidget(frame_6);
    running->addWidget(versionRow("frame_8", "label_OldVer", "frame_9", "label_NewVer", page_DownloadRuning,
                                  &label_OldVer, &label_NewVer));
    running->addItem(vSpacer());
    stackedWidget->addWidget(page_DownloadRuning);

    // 2: the files download, busy
    page_DownloadFileProgress = new QWidget(stackedWidget);
    page_DownloadFileProgress->setObjectName(QStringLiteral("page_DownloadFileProgress"));
    auto *busy = layoutOn<QVBoxLayout>(page_DownloadFileProgress, 9, QMargins(9, 0, 9, 9));
    busy->addItem(vSpacer());
    auto *spinner = new BusySpinner(page_DownloadFileProgress);
    spinner->setObjectName(QStringLiteral("label_Loading"));
    spinner->setFixedSize(55, 55);
    label_Loading = spinner;
    busy->addWidget(spinner, 0, Qt::AlignHCenter);
    busy->addWidget(versionRow("frame_10", "label_OldVer_2", "frame_11", "label_NewVer_2", page_DownloadFileProgress,
                               &label_OldVer_2, &label_NewVer_2));
    busy->addItem(vSpacer());
    stackedWidget->addWidget(page_DownloadFileProgress);

    // 3: finished
    page_DownloadOver = new QWidget(stackedWidget);
    page_DownloadOver->setObjectName(QStringLiteral("page_DownloadOver"));
    auto *over = layoutOn<QHBoxLayout>(page_DownloadOver, 6, QMargins(11, 11, 11, 11));
    QLabel *label_2 = newLabel("label_2", page_DownloadOver);
    label_2->setFixedSize(128, 128);
    // A border image is stretched over the whole label, so the fixed size above decides how large
    // the picture appears.
    label_2->setStyleSheet(QStringLiteral("border-image: url(:/images/ftpDownloadOK.png);"));
    over->addWidget(label_2);
    stackedWidget->addWidget(page_DownloadOver);

    // Must stay last: it searches the children that exist at this moment by object name, and a
    // widget created later would get no connection.
    QMetaObject::connectSlotsByName(this);
}

// Lays the theme's colours over the form. The dialog's sheet sets the general rule and the sheets
// on single widgets override it, because in Qt a widget's own sheet wins over one inherited from a
// parent.
void DUpdateAppInfromDia::applyTheme()
{
    const themeColorInfo t = AppLook::colors();
    updateDialogParts::styleNotice(m_notice, t);

    // Frames only lay out, except those given a border below.
    setStyleSheet(QStringLiteral("QFrame{border:none;}"));
    // Selected by object name because a plain QFrame rule would also reach the frames inside, and
    // the labels too, as QLabel is a QFrame; each would then draw this border.
    frame_5->setStyleSheet(QStringLiteral("QFrame#frame_5{border:1px solid rgb(%1); background-color:rgb(%2);"
                                          " border-radius:12px;}")
                               .arg(t.TextCheckedColor, t.SettingsBgColor));
    // The title bar has its own background, so it repeats the 12px radius on its top corners;
    // without it, square corners would cover the rounded ones of the frame around it.
    frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color:rgb(%1); border:none; border-bottom:3px solid rgb(%2);"
                       " border-top-left-radius:12px; border-top-right-radius:12px;}"
                       "QLabel#label_Title{color:rgb(%3);}")
            .arg(t.SettingsTitleColorStart, t.SettingsBorderColor, t.TextCheckedColor));
    // Meant for all labels on the pages, hence no object name. The sheet on the next line gives
    // the offer's question a different colour.
    frame_Bottom->setStyleSheet(QStringLiteral("QLabel{color:rgb(%1);}").arg(t.TextCheckedColor));
    label->setStyleSheet(QStringLiteral("QLabel#label{color:rgb(%1);}").arg(t.TextDefaultColor));
    // The arguments fill the places by number, not by position: %3 and %5 are each used more than
    // once, and %4 comes before %3. %3 takes the text from ThemeColor::css as it is, so it has no
    // rgb() around it, unlike the other colours.
    pushButton_UpdateNow->setStyleSheet(
        QStringLiteral("QPushButton{border-radius:8px; border:2px solid rgb(%1); background-color:rgb(%2);"
                       " color:rgb(%4); font:75 10pt \"%6\";}"
                       "QPushButton:hover{background-color:%3; border:2px solid rgb(%5);}"
                       "QPushButton:pressed{color:rgb(%5); background-color:%3; border:2px solid rgb(%5);}")
            .arg(t.SettingsControlBorderColor, t.SettingsControlDefaultColor, ThemeColor::css(t.SettingsControlHoverBgColor, 0),
                 t.TextDefaultColor, t.TextCheckedColor, t.TextFont));
    frame_4->setStyleSheet(
        QStringLiteral("QFrame#frame_4{border:none; border-top:1px solid rgb(%1);}").arg(t.SettingsBorderColor));
    progressBar->setStyleSheet(updateDialogParts::progressBarSheet(t));
    checkBox_SkipCurrentVersion->setStyleSheet(
        QStringLiteral("QCheckBox{color:rgb(%1); font:75 10pt \"%3\";}"
                       "QCheckBox:unchecked{color:rgb(%1);}"
                       "QCheckBox:checked{color:rgb(%2);}"
                       "QCheckBox::indicator{width:13px; height:13px;}"
                       "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                       "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}")
            .arg(t.TextDefaultColor, t.TextCheckedColor, t.TextFont));

    // A copy of AppLook's font, so the size set here changes nothing elsewhere. The button and the
    // checkbox are left out of the list because their sheets already set a 10pt font.
    QFont normal = AppLook::font(AppLook::NormalFont);
    normal.setPointSize(14);
    for (QLabel *l : {label, label_3, label_ProgressNum, label_OldVer, label_NewVer, label_OldVer_2, label_NewVer_2})
        l->setFont(normal);
    QFont bold = AppLook::font(AppLook::BoldFont);
    bold.setPointSize(12);
    label_Title->setFont(bold);
}

// ---- the offer -------------------------------------------------------------------

void DUpdateAppInfromDia::on_pushButton_Close_clicked()
{
    // The system's installer, once it runs, cannot be stopped: the dialog
    // stays until it has ended.
    if (m_installing)
        return;
    // Sent before close(), because closing leads to the dialog's deletion; a listener still finds
    // it whole.
    emit sigUpdateAppInfromDiaClose();
    close();
}

void DUpdateAppInfromDia::closeEvent(QCloseEvent *event)
{
    // Closed by its button, Escape or from outside: it goes (QDialog would
    // reject again here), unless the installer runs.
    if (m_installing) {
        // An ignored close keeps the window open and also keeps WA_DeleteOnClose from deleting the
        // dialog under the running job.
        event->ignore();
        return;
    }
    event->accept();
}

void DUpdateAppInfromDia::reject()
{
    // Escape closes the dialog the same way as its close button.
    on_pushButton_Close_clicked();
}

// Bound to clicked, which setChecked does not emit, so taking the mark back after a "No" does not
// ask again. Clearing the mark by hand returns at once.
void DUpdateAppInfromDia::on_checkBox_SkipCurrentVersion_clicked()
{
    if (!checkBox_SkipCurrentVersion->isChecked())
        return;
    if (!m_services.askYesNo(this, tr("Tip"),
                             tr("Choose to skip the current version, and there will be no update prompts for the "
                                "current version"))) {
        checkBox_SkipCurrentVersion->setChecked(false);
        return;
    }
    qDebug().noquote() << "SkipAppVersion Ver:" << m_version;
    QSettings user(m_services.settings->getUserConfigDir() + QStringLiteral("/DrovikConfig.ini"),
                   QSettings::IniFormat);
    // Comes before the first value is touched, since it decides in which encoding the file's text
    // is read and written.
    user.setIniCodec("UTF-8");
    // One key holds one version: after skipping 2.1 and later 2.2, only 2.2 is stored.
    user.setValue(QStringLiteral("SkipAppVersion/Version"), m_version);
    // A failed write is only logged and the dialog closes all the same.
    if (!syncSettingsFile(user))
        qDebug() << "User settings: the skipped version could not be written";
    on_pushButton_Close_clicked();
}

// The same worker carries the downloads and the installer, so a click does nothing while a job is
// running.
void DUpdateAppInfromDia::on_pushButton_UpdateNow_clicked()
{
    if (m_worker->isRunning())
        return;
    // Model 1 fetches a single package for the system's installer. With any other value the
    // separate files are fetched, which the updater then puts in place.
    if (m_services.settings->getAppUpgradeModel() == 1) {
        qDebug() << "APP Online upgrade Mode 1 [Into ...]";
        startAppDownload();
    } else {
        qDebug() << "APP Online upgrade Mode 0 [Into ...]";
        startResourceDownload();
    }
}

// ---- the downloads ---------------------------------------------------------------

void DUpdateAppInfromDia::startAppDownload()
{
    // The shown percentage only rises, so a value left from an earlier try would hold back the new
    // one until it was passed. The total goes back to 0 as well, which makes updateProgressPercent
    // ignore byte counts until the new size is known.
    m_lastPercent = 0;
    *m_totalSize = 0;
    progressBar->setValue(0);
    label_ProgressNum->setText(QStringLiteral("0%"));
    stackedWidget->setCurrentWidget(page_DownloadRuning);
    label_OldVer->setText(m_services.settings->getAppVersion());
    label_NewVer->setText(m_version);
    // The pause returns to the event loop, so the page is painted before the download begins. With
    // the dialog as the timer's context, the call is dropped if the dialog is destroyed in the
    // meantime.
    QTimer::singleShot(kPauseBeforeDownloadMs, this, [this] { runDownload(true); });
}

// This path shows the spinner instead of a percentage: runDownload(false) sets no progress handler
// and asks for no total size.
void DUpdateAppInfromDia::startResourceDownload()
{
    stackedWidget->setCurrentWidget(page_DownloadFileProgress);
    m_lastPercent = 0;
    label_OldVer_2->setText(m_services.settings->getAppVersion());
    label_NewVer_2->setText(m_version);
    QTimer::singleShot(kPauseBeforeDownloadMs, this, [this] { runDownload(false); });
}

// Gathers on the dialog's side everything the job needs, then starts the job. The job writes its
// outcome into a shared Result, and the completion handler reads it and decides which signal or
// message follows.
void DUpdateAppInfromDia::runDownload(bool package)
{
    DDataManager *dm = m_services.settings;
    qDebug() << "Online Download Thread Runing...";
    // Either reason ends here with the usual failure notice, before a client is made or the worker
    // is started.
    if (!dm->isSupportAppOnLineUpgrade() || !m_services.internetConnected()) {
        downloadFailed(QStringLiteral("Online Download -> Over Failed [Network disconnection] ..."));
        return;
    }
    // Both the job and the cancel function hold the client, so a cancel that comes just as the job
    // ends still finds a live object.
    const std::shared_ptr<ftpCurlClient> client = updateServer::clientFor(dm->getFtpAccount(), m_options);
    if (package) {
        // The dialog joins the download before it goes (~DUpdateAppInfromDia).
        client->setProgressHandler([this](qint64 bytes) {
            // The signal carries an int, so a larger count is held at the limit instead of
            // wrapping: 3,000,000,000 bytes are reported as 2,147,483,647.
            emit sigPackageBytesArrived(int(qMin<qint64>(bytes, INT_MAX)));
        });
    }
    auto result = std::make_shared<appUpdateDownload::Result>();
    const QString appId = dm->getAppId();
    const QString folder = dm->getOnlineDownloadDir();
    const QString version = m_version;
    const QByteArray digest = m_packageSha256;
    const QMap<QString, QByteArray> fileDigests = m_fileSha256;
    // Atomic because the job writes the size on its thread while the dialog reads it for the
    // percentage. Shared because a thread left behind after a stop still needs valid memory to
    // write to.
    const std::shared_ptr<std::atomic<qint64>> totalSize = m_totalSize;
    QString keyProblem;
    const QByteArray publicKey = updateServer::configuredSigningKey(&keyProblem);
    if (publicKey.isEmpty())
        qDebug().noquote() << "Online Download: updates cannot be checked:" << keyProblem;
    qDebug() << "Online Download files running ... ... ";
    // The job holds only its own copies: a thread that a stop cannot end in
    // time is left behind and must not reach into the dialog.
    m_worker->start(
        [package, client, result, appId, version, digest, fileDigests, publicKey, folder, totalSize] {
            // The package has a single digest and reports its size, which the percentage is worked
            // out from. The files come with a map of digests, one for each name, and report no
            // size.
            if (package) {
                *result = appUpdateDownload::downloadSignedPackage(*client, appId, version, digest, publicKey, folder,
                                                                   [totalSize](qint64 size) { *totalSize = size; });
            } else {
                *result =
                    appUpdateDownload::downloadSignedFiles(*client, appId, version, fileDigests, publicKey, folder);
            }
        },
        [this, package, result] {
            // Tested before the general failure so that a refused signature gets a message of its
            // own. Both branches return before the stored location and digest are touched, so
            // neither leads to the question about installing.
            if (result->signatureRefused) {
                qDebug().noquote() << "Online Download -> Over Failed ..." << result->error;
                m_services.showMessage(this, tr("Tip"),
                                       tr("The new version was refused: its signature could not be verified."));
                return;
            }
            if (!result->ok) {
                downloadFailed(result->error);
                return;
            }
            // These three outlive the job. installPackage compares the file with the digest once
            // more and passes the signature file on to the package step; handOverFiles uses only
            // the location.
            m_location = result->location;
            m_signedSha256 = result->sha256;
            m_signatureFile = result->signatureFile;
            qDebug() << "Online Download -> Over Successful ..."
                     << (result->verified ? "(digest matched)" : "(no digest checked)");
            if (package)
                emit sigFtpFileDownloadOver_AppDownload();
            else
                emit sigFtpFileDownloadOver();
        },
        [client] { client->cancel(); });
}

// Reached both from the checks before a start and from a job that failed. The cause goes to the
// log alone; the user sees one general text.
void DUpdateAppInfromDia::downloadFailed(const QString &error)
{
    qDebug().noquote() << "Online Download -> Over Failed ..." << error;
    m_notice->showNoticeAtPoint(tr("Failed to download the new version of the app"), rect().center());
}

void DUpdateAppInfromDia::onTheDownloadOrUploadFileSize_Progressing(int progressSize)
{
    updateProgressPercent(progressSize);
}

void DUpdateAppInfromDia::updateProgressPercent(int progressSize)
{
    const quint32 total = quint32(m_totalSize->load());
    // Zero means the size has not been reported yet, so there is nothing to divide by.
    if (total == 0)
        return;
    // Worked out in floating point, because dividing whole numbers would give 0 until the very
    // end. The cast drops the fraction: 1,500,000 of 4,000,000 bytes is 37.5 and counts as 37.
    const int percent = int(float(quint32(progressSize)) / float(total) * 100.0f);
    // A transfer reports its bytes far more often than the whole percent changes. After 37, a
    // further report that gives 37 again ends here and repaints nothing.
    if (percent > m_lastPercent) {
        m_lastPercent = percent;
        emit sigProgressNumUpgrade(percent);
    }
}

void DUpdateAppInfromDia::onProgressNumUpgrade(int updateUpgradeProgressNum)
{
    progressBar->setValue(updateUpgradeProgressNum);
    // Paints at once rather than waiting for the next paint event.
    progressBar->repaint();
    label_ProgressNum->setText(QString::number(updateUpgradeProgressNum) + QLatin1Char('%'));
}

// ---- the hand-over ----------------------------------------------------------------

void DUpdateAppInfromDia::onFtpFileDownloadOver_AppDownload()
{
    stackedWidget->setCurrentWidget(page_DownloadOver);
    theOnlineFileDownloadOver(true);
}

void DUpdateAppInfromDia::onFtpFileDownloadOver()
{
    // Changed before the question is asked, so the finished picture stands behind it.
    stackedWidget->setCurrentWidget(page_DownloadOver);
    theOnlineFileDownloadOver(false);
}

// Both paths meet here for the second question. "No" closes the dialog and removes nothing, so the
// download stays where it was stored.
void DUpdateAppInfromDia::theOnlineFileDownloadOver(bool package)
{
    if (!m_services.askYesNo(this, tr("Tip"),
                             tr("The new version has been downloaded, Do you want to install it now?"))) {
        on_pushButton_Close_clicked();
        return;
    }
    qDebug().noquote() << "App upgrade Runing -> Start ... NewInstallerPkg:" << m_location;
    if (package)
        installPackage();
    else
        handOverFiles();
}

// Closes first, then shows the message over the parent window rather than over a dialog that is
// going away. Parent and services are copied beforehand because the members must not be relied on
// once the dialog is closed.
void DUpdateAppInfromDia::closeAndTell(const QString &text)
{
    QWidget *parent = parentWidget();
    const DUpdateAppServices services = m_services;
    on_pushButton_Close_clicked();
    services.showMessage(parent, tr("Tip"), text);
}

// Starts the privileged installation and returns; installerEnded carries on when the job is over.
// An empty digest or signature file counts as a refusal, just as a changed package does, so
// nothing without a recorded check gets as far as the prompt.
void DUpdateAppInfromDia::installPackage()
{
    // A package that changed since its signature was checked here is
    // refused at once; the package step checks it again, on its own copy.
    if (m_signedSha256.isEmpty() || m_signatureFile.isEmpty()
        || updateServer::fileSha256(m_location) != m_signedSha256) {
        qDebug().noquote() << "App upgrade: the package changed after its signature was checked; not installed";
        closeAndTell(tr("The new version was refused: its signature could not be verified."));
        return;
    }
    const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
    const QString step =
        QFileInfo(m_services.programFile()).absolutePath() + QLatin1Char('/') + QLatin1String(kPackageStepFileName);
    // Both are looked for before anything is started, so the user is not asked for a password for
    // a step that cannot run. A missing file also counts as not executable.
    if (pkexec.isEmpty() || !QFileInfo(step).isExecutable()) {
        openPackageWithDesktop(pkexec.isEmpty() ? QStringLiteral("pkexec is not installed")
                                                : QStringLiteral("%1 is missing").arg(step));
        return;
    }
    // The user answers the desktop's privilege prompt meanwhile; then the
    // package step, as root, copies the package where only root writes,
    // checks the signature over that copy with the key installed with the
    // program, and has apt-get install the copy. The app id and version
    // only name the statement the signature must be of.
    const QStringList arguments{step, m_location, m_signatureFile, m_services.settings->getAppId(), m_version};
    qDebug().noquote() << "App upgrade Runing -> installer:" << pkexec << arguments.join(QLatin1Char(' '));
    // Set before the job starts. From here the close button, Escape and closeEvent all refuse,
    // until the completion handler clears it.
    m_installing = true;
    // Nothing closes the dialog meanwhile; its title bar stays as it was.
    QSizePolicy keepPlace = pushButton_Close->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    pushButton_Close->setSizePolicy(keepPlace);
    pushButton_Close->setEnabled(false);
    pushButton_Close->hide();
    // The page of the files download serves here as the waiting page: its spinner promises no
    // percentage, and none is known for the installer.
    stackedWidget->setCurrentWidget(page_DownloadFileProgress);
    label_OldVer_2->setText(m_services.settings->getAppVersion());
    label_NewVer_2->setText(m_version);
    // A normal exit does not give -1. Where the job leaves this value it fills in the error
    // instead, and installerEnded looks at the error first.
    auto exitCode = std::make_shared<int>(-1);
    auto error = std::make_shared<QString>();
    // Until the prompt is answered pkexec runs as this user, and a quit
    // ends it; apt-get, once started, runs as root and goes on alone.
    auto pid = std::make_shared<std::atomic<qint64>>(0);
    m_worker->start(
        [pkexec, arguments, exitCode, error, pid] {
            // Created, started and waited for on the worker's thread, so the blocking waits below
            // do not freeze the dialog.
            QProcess installer;
            // Puts error output and normal output into one stream, so the single readAll after the
            // end gets both for the log.
            installer.setProcessChannelMode(QProcess::MergedChannels);
            installer.start(pkexec, arguments);
            if (!installer.waitForStarted()) {
                *error = installer.errorString();
                return;
            }
            *pid = installer.processId();
            // No time limit, because the prompt may stay open as long as the user likes. The
            // default of 30 seconds would return in the middle of it.
            installer.waitForFinished(-1);
            *pid = 0;
            const QByteArray output = installer.readAll();
            if (!output.isEmpty())
                qDebug().noquote() << "App upgrade: the installer said:" << QString::fromLocal8Bit(output).trimmed();
            // An exit code only means something after a normal exit; a process ended by a signal
            // is reported through the error text.
            if (installer.exitStatus() != QProcess::NormalExit)
                *error = QStringLiteral("the installer was ended by a signal");
            else
                *exitCode = installer.exitCode();
        },
        [this, exitCode, error] {
            // Cleared before installerEnded is called, because the outcomes there close the dialog
            // and a close is refused while this is set.
            m_installing = false;
            pushButton_Close->setEnabled(true);
            pushButton_Close->show();
            installerEnded(*exitCode, *error);
        },
        [pid] {
            // Zero stands for a process not yet started or already ended. The test is needed
            // because kill() with 0 would send the signal to this program's own process group.
            if (const qint64 running = pid->load())
                ::kill(pid_t(running), SIGTERM);
        });
}

// Sorts the outcomes into three: where the privileged way was not available the package goes to
// the desktop, a refusal or failure ends with a message, and 0 leads to the restart.
void DUpdateAppInfromDia::installerEnded(int exitCode, const QString &error)
{
    // Comes before the codes are compared, since with an error set the exit code is still its
    // starting value.
    if (!error.isEmpty()) {
        openPackageWithDesktop(QStringLiteral("pkexec did not run: %1").arg(error));
        return;
    }
    qDebug() << "App upgrade: the installer ended with" << exitCode;
    if (exitCode == kPkexecNotAuthorized) {
        openPackageWithDesktop(QStringLiteral("pkexec could not get the right to install (no authentication agent, "
                                              "or not allowed)"));
        return;
    }
    // Dismissing the prompt is the user's own answer, so no other way is tried, unlike the case
    // above where the right could not be had.
    if (exitCode == kPkexecDismissed) {
        closeAndTell(tr("The new version was not installed."));
        return;
    }
    if (exitCode == kPackageRefused) {
        closeAndTell(tr("The new version was refused: its signature could not be verified."));
        return;
    }
    if (exitCode == kNoInstaller) {
        openPackageWithDesktop(QStringLiteral("apt-get is not installed"));
        return;
    }
    // Catches each code not dealt with above, 1 for example. The package is kept, and the message
    // names its folder.
    if (exitCode != 0) {
        closeAndTell(tr("The new version could not be installed. Its package is in %1.")
                         .arg(QFileInfo(m_location).absolutePath()));
        return;
    }
    // Installed: the updater starts the program again once it has quit.
    const QFileInfo program(m_services.programFile());
    const QString updater = program.absolutePath() + QLatin1Char('/') + QLatin1String(kUpdaterFileName);
    // The leading --restart sets this call apart from the one in handOverFiles, whose first
    // argument is the location of the downloaded files.
    const QStringList arguments{QStringLiteral("--restart"), program.absolutePath(), program.fileName(), m_version};
    // A copy, because quitApplication is called after the dialog has been closed.
    const DUpdateAppServices services = m_services;
    if (services.startDetached(updater, arguments)) {
        qDebug() << "App upgrade Runing -> End [installed; the updater starts the program again]";
        on_pushButton_Close_clicked();
    } else {
        qDebug().noquote() << "App upgrade: installed, but the updater" << updater << "did not start";
        closeAndTell(tr("The new version is installed. Start the program again to use it."));
    }
    // Reached whether or not the updater started: the installed program is no longer the one
    // running, so this one ends in both cases.
    services.quitApplication();
}

// The way out when the package cannot be installed through pkexec. The program quits only if the
// desktop took the file; otherwise it goes on and the message gives the package's path.
void DUpdateAppInfromDia::openPackageWithDesktop(const QString &why)
{
    qDebug().noquote() << "App upgrade: the package goes to the desktop's handler:" << why;
    const DUpdateAppServices services = m_services;
    // True means only that the file was handed to a handler. Whether the package gets installed is
    // not known here, so the text asks the user to do it.
    if (services.openWithDesktop(m_location)) {
        closeAndTell(tr("The new version's package has opened in the desktop's software installer. Install it "
                        "there, then start the program again."));
        qDebug() << "App upgrade Runing -> End [package handed to the desktop, the program ends]";
        services.quitApplication();
    } else {
        qDebug().noquote() << "App upgrade: the package" << m_location << "could not be opened; the program goes on";
        closeAndTell(tr("The new version is in %1. Install it from there, then start the program again.")
                         .arg(m_location));
    }
}

// Tries every destination folder before the updater is started, so a folder that cannot be written
// is reported while the program still runs and before any file has been replaced.
void DUpdateAppInfromDia::handOverFiles()
{
    const QFileInfo program(m_services.programFile());
    const QString programFolder = program.absolutePath();
    const QString updater = programFolder + QLatin1Char('/') + QLatin1String(kUpdaterFileName);
    qDebug().noquote() << "App upgrade Runing -> AppVersion ( From " << m_services.settings->getAppVersion()
                       << " To " << m_version << " )";
    qDebug().noquote() << "App upgrade Runing -> exeRuningDirPath:" << programFolder;
    // The updater runs as this user: every folder it writes must let it.
    // (It checks the signed statement of the files again itself.)
    const QMap<QString, QByteArray> &files = m_fileSha256;
    const QString filesFolder = programFiles::folderFor(programFolder);
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        QString folder = QFileInfo(filesReplacement::destinationOf(it.key(), programFolder, filesFolder)).path();
        // A new version may bring folders that do not exist yet, so the nearest existing one above
        // is tried. For /opt/app/a/b/c.dat with only /opt/app present, the loop goes from
        // /opt/app/a/b to /opt/app/a and stops at /opt/app.
        while (!QFileInfo::exists(folder))
            folder = QFileInfo(folder).path();
        // A file made there says it: permissions, a read-only mount and the
        // like all count.
        QTemporaryFile probe(folder + QStringLiteral("/.tavrin-update-XXXXXX"));
        // Opening creates a file with a unique name in place of the X's. The object ends with each
        // round of the loop and removes its file, so no probe stays behind.
        if (!probe.open()) {
            qDebug().noquote() << "App upgrade:" << folder << "cannot be written; the files stay in" << m_location;
            closeAndTell(tr("The new version cannot be put in place here: %1 cannot be written.").arg(folder));
            return;
        }
    }
    const QStringList arguments{m_location, programFolder, program.fileName(), m_version};
    const DUpdateAppServices services = m_services;
    // Started before anything is closed: if it fails, the program goes on as it was and the user
    // is told.
    if (!services.startDetached(updater, arguments)) {
        qDebug().noquote() << "App upgrade: the updater" << updater << "did not start";
        closeAndTell(tr("The updater could not be started, so the new version was not put in place."));
        return;
    }
    qDebug() << "App upgrade Runing -> End [Runing->tavrin-updater]...";
    // The dialog closes before the program is asked to end, and the call after it goes through the
    // local copy of the services.
    on_pushButton_Close_clicked();
    services.quitApplication();
}
