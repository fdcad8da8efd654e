// The main window's part of the online update: the application version
// check after start-up and on the settings dialog's request, the
// application update dialog, the firmware check, the firmware update dialog
// and the firmware update sessions it starts.

#include "ui/mainwidget/dmainwidget.h"

#include "DDataManager.h"
#include "appUpdate/DAppUpdateCheck.h"
#include "ui/mainwidget/AppOnlineUpdateAbout/DUpdateAppInfromDia.h"
#include "appUpdate/updateServerFiles.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "firmware/DFirmwareUpdateFlow.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/DUpdateFirmwareDia.h"
#include "ui/mainwidget/dsettingsdia.h"
#include "util/settingsFile.h"

#include <QDebug>
#include <QSettings>

namespace {

// From the end of the application check to the firmware check, and from a
// firmware check without request to its dialog.
constexpr int kFirmwareCheckDelayMs = 1000;
// The dialog of a check nobody asked for comes at the earliest 2000 ms after the application
// check: 1000 ms to the firmware check, its own running time, then this delay. A check asked for
// in the settings dialog uses neither delay.
constexpr int kFirmwareDialogDelayMs = 1000;

} // namespace

// Services that were set beforehand stay as they are; the others get their defaults here. This has
// to run before any check: the methods below call appCheck, the clock and the connection test
// without testing that they exist.
void DMainWidget::initOnlineUpdate()
{
    DOnlineUpdateServices &update = m_services.onlineUpdate;
    if (!update.clock)
        update.clock = m_services.clock;
    // The function holds the settings pointer itself, not this window, and is handed on to the
    // application dialog and the firmware flow, so the data manager has to outlive them.
    if (!update.internetConnected)
        update.internetConnected = [settings = m_services.settings] { return settings->isInternetConnected(); };
    if (!update.transferOptions)
        update.transferOptions = &updateServer::configuredTransferOptions;
    if (!update.appDialog.quitApplication)
        update.appDialog.quitApplication = [this] { quitProgram(0); };
    // Has to follow the default for update.internetConnected above; placed before it, this would
    // hand on an unset function.
    if (!update.appDialog.internetConnected)
        update.appDialog.internetConnected = update.internetConnected;
    if (!update.appDialog.settings)
        update.appDialog.settings = m_services.settings;

    appCheck = new DAppUpdateCheck(this);
    connect(appCheck, &DAppUpdateCheck::finished, this, &DMainWidget::onAppUpdateCheckFinished);

    // Filled after the defaults, so that the flow works with the same clock, connection test and
    // transfer options as the application check.
    DFirmwareUpdateFlow::Services flowServices;
    flowServices.clock = update.clock;
    flowServices.internetConnected = update.internetConnected;
    flowServices.transferOptions = update.transferOptions;
    firmwareFlow = new DFirmwareUpdateFlow(flowServices, this);
    connect(firmwareFlow, &DFirmwareUpdateFlow::checkFinished, this, &DMainWidget::onFirmwareCheckFinished);
    // The device page is looked up when the signal comes, as there may be none at that moment.
    // Code 12 carries the path of the keyboard that left; code 11 below goes with an empty path.
    connect(firmwareFlow, &DFirmwareUpdateFlow::keyboardLeftForBootLoader, this, [this](const QString &path) {
        // The keyboard's normal interface is gone: the device page lets it go.
        if (devicePage)
            devicePage->theUSB_HaveChangedEvent(12, path);
    });
    connect(firmwareFlow, &DFirmwareUpdateFlow::keyboardBack, this, [this] {
        if (devicePage)
            devicePage->theUSB_HaveChangedEvent(11, QString());
    });
}

DUpdateAppInfromDia *DMainWidget::appUpdateDialog() const
{
    return appUpdateDia;
}

DUpdateFirmwareDia *DMainWidget::firmwareUpdateDialog() const
{
    return m_updateFirmwareDia;
}

bool DMainWidget::internetConnected() const
{
    return m_services.onlineUpdate.internetConnected();
}

// ---- application version check --------------------------------------------------------

void DMainWidget::onHaveCheckUpgradeFirmwareNUC()
{
    DDataManager *dm = m_services.settings;
    // Without update support the connection is not even tested. Either way only the application
    // check is skipped; the firmware check is still scheduled.
    if (!dm->isSupportAppOnLineUpgrade() || !internetConnected()) {
        qDebug() << "[SupportOnlineUpgrade!=OK Or Interner!=OK]";
        qDebug() << "APP Version Checked [Over]";
        scheduleFirmwareCheck();
        return;
    }
    // Set before the start, because the finished handler reads this flag to tell the start-up
    // check from one asked for in the settings dialog.
    appCheckAtStartUp = true;
    startAppUpdateCheck();
}

// The transfer options are fetched anew for each check. If a check runs already, no second one
// starts: the finished signal of the running one then serves the start-up and a waiting settings
// dialog alike.
void DMainWidget::startAppUpdateCheck()
{
    DDataManager *dm = m_services.settings;
    appCheck->setTransferOptions(m_services.onlineUpdate.transferOptions());
    qDebug() << "Connect To Server [Start]";
    if (!appCheck->start(dm->getFtpAccount(), dm->getAppId(), dm->getOnlineDownloadDir()))
        qDebug() << "Connect To Server: a check runs already; its answer is awaited";
}

void DMainWidget::onAppUpdateCheckFinished(const appUpdateCheckResult &result)
{
    DDataManager *dm = m_services.settings;
    // Taken and cleared at once, so that a later check on request is not treated as the start-up
    // check. One result can serve both roles, when the user asks while the start-up check still
    // runs.
    const bool atStartUp = appCheckAtStartUp;
    appCheckAtStartUp = false;
    bool offered = false;
    switch (result.status) {
    case appUpdateCheckResult::ServerUnreachable:
        // Only this check gives up: the next request tries again.
        qDebug().noquote() << "The ftp Server [404] Not found:" << result.error;
        break;
    case appUpdateCheckResult::VersionFileMissing:
        qDebug().noquote() << "Connect To Server [Start DownloadFile] Failed:" << result.error;
        break;
    case appUpdateCheckResult::VersionFileInvalid:
        qDebug().noquote() << "Connect To Server: the version information file is refused:" << result.error;
        break;
    case appUpdateCheckResult::Ok: {
        // The settings are synchronised before the skipped version is read. With no entry stored,
        // V_1.00.00 counts as the skipped version.
        syncSettingsFile(*userSettings);
        const QString skipped =
            userSettings->value(QStringLiteral("SkipAppVersion/Version"), QStringLiteral("V_1.00.00")).toString();
        // These values are kept because a later request is answered from them without asking the
        // server again. They are replaced together, so that a version is not paired with the
        // digests of another one. A failed check leaves the earlier values in place.
        serverAppVersion = result.info.version;
        serverPackageDigest = result.info.sha256;
        serverFileDigests = result.info.fileDigests;
        dm->setAppUpgradeModel(result.info.upgradeModel);
        qDebug().noquote() << "Server AppOnlineVersion:" << serverAppVersion << " SkipAppVersion:" << skipped
                           << " strCurrentAppVersion:" << dm->getAppVersion()
                           << " UpgradeModel:" << result.info.upgradeModel
                           << (serverPackageDigest.isEmpty() ? "(no digest published)" : "(digest published)");
        // The skipped version counts only here. A request from the settings dialog goes through
        // answerUpdateRequest, which ignores it, so a skipped version can still be installed on
        // request.
        if (atStartUp && updateServer::offersUpdate(serverAppVersion, skipped, dm->getAppVersion())) {
            openAppUpdateDialog(true);
            offered = true;
        }
        break;
    }
    }
    // A firmware check follows only if no application update was offered, so that the two dialogs
    // do not compete. A missing or refused version file does not prevent it.
    if (atStartUp) {
        qDebug() << "APP Version Checked [Over]";
        // Without a server there is nothing to fetch firmware from either.
        if (!offered && result.status != appUpdateCheckResult::ServerUnreachable && dm->isVersionChecked())
            scheduleFirmwareCheck();
    }
    // Cleared before the answer, so that one request gets one answer. If the start-up part above
    // has just opened the update dialog, answering with a newer version merely raises it.
    if (pendingUpdateRequest) {
        DSettingsDia *dialog = pendingUpdateRequest;
        pendingUpdateRequest = nullptr;
        if (result.status == appUpdateCheckResult::Ok)
            answerUpdateRequest(dialog);
        else
            dialog->showUpdateServerUnreachable();
    }
}

void DMainWidget::onUpdateApp()
{
    // Null when the slot was not called through a signal of a settings dialog; the answers that
    // need a dialog are then left out.
    auto *dialog = qobject_cast<DSettingsDia *>(sender());
    DDataManager *dm = m_services.settings;
    if (!dm->isSupportAppOnLineUpgrade() || !internetConnected()) {
        if (dialog)
            dialog->showAppUpdateCheckResult(1);
        return;
    }
    // A running check is awaited even if a version is known, as its result may replace that
    // version. The start-up flag is not touched, so joining the start-up check does not take its
    // other duties away.
    if (serverAppVersion.isEmpty() || appCheck->isRunning()) {
        // No version known yet (the check after start-up has not read one,
        // or could not): ask the server now.
        pendingUpdateRequest = dialog;
        if (!appCheck->isRunning())
            startAppUpdateCheck();
        return;
    }
    answerUpdateRequest(dialog);
}

void DMainWidget::answerUpdateRequest(DSettingsDia *dialog)
{
    const QString running = m_services.settings->getAppVersion();
    // An unreadable version text counts as no update, and so does a version equal to or older than
    // the running one: V_1.00.00 on both sides compares as 0 and gives the "no new version"
    // answer.
    if (!updateServer::isValidVersionText(serverAppVersion)
        || DDataManager::compareVersions(serverAppVersion, running) <= 0) {
        if (dialog)
            dialog->showAppUpdateCheckResult(0);
        return;
    }
    // No dimming here, because the settings dialog's own overlay already dims the window.
    openAppUpdateDialog(false);
}

// A dialog that is already open keeps the version and digests it was created with, even if a later
// check has stored others; it is just brought to the front.
void DMainWidget::openAppUpdateDialog(bool dimWindow)
{
    if (appUpdateDia) {
        // One update dialog at a time.
        appUpdateDia->raise();
        appUpdateDia->activateWindow();
        return;
    }
    if (dimWindow)
        layOverlay();
    auto *dialog = new DUpdateAppInfromDia(serverAppVersion, m_services.onlineUpdate.appDialog, this);
    dialog->setPackageDigest(serverPackageDigest);
    dialog->setFileDigests(serverFileDigests);
    dialog->setTransferOptions(m_services.onlineUpdate.transferOptions());
    // Only a dialog that laid the overlay is tied to it. One opened from the settings dialog
    // leaves the overlay alone, as that belongs to the settings dialog.
    if (dimWindow) {
        connect(dialog, &DUpdateAppInfromDia::sigUpdateAppInfromDiaClose, this, &DMainWidget::onSettingsWindowClose);
        tieOverlayTo(dialog);
    }
    appUpdateDia = dialog;
    placeOverWindow(dialog);
}

// ---- firmware check ---------------------------------------------------------------

void DMainWidget::scheduleFirmwareCheck()
{
    m_services.onlineUpdate.clock->schedule(kFirmwareCheckDelayMs, this, [this] { ontheHidIntoFirmwareUpgradeWait(); });
}

void DMainWidget::ontheHidIntoFirmwareUpgradeWait()
{
    dealWithHidUpgradeFirmwareListGet(0);
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    auto *dialog = qobject_cast<DSettingsDia *>(sender());
    // Stored before the start, so that the finished handler finds the requester however soon the
    // result comes. If the check does not start, it is forgotten again and the dialog is answered
    // right here.
    firmwareCheckRequester = dialog;
    if (!dealWithHidUpgradeFirmwareListGet(1)) {
        firmwareCheckRequester = nullptr;
        if (dialog)
            dialog->showNoUpgradeableDevice();
    }
}

// The deal type is 0 for a check after start-up and 1 for one from the settings dialog. It is kept
// until the check has finished, where it decides on toasts, delay and mask. The result is false
// when no check could be started.
bool DMainWidget::dealWithHidUpgradeFirmwareListGet(int dealType)
{
    qDebug() << "Upgrade Firmware Check [Start]  dealType:" << dealType;
    if (!devicePage || !firmwareFlow)
        return false;
    m_checkDealType = dealType;
    return firmwareFlow->startCheck(devicePage->getHidStructInfoListMap().values());
}

void DMainWidget::onFirmwareCheckFinished(int offerCount, const QStringList &unwritableModels,
                                          const QStringList &unreachedModels)
{
    const int dealType = m_checkDealType;
    // Null for a check nobody asked for, and also if the settings dialog was destroyed while the
    // check ran; both end without a toast.
    DSettingsDia *requester = dealType != 0 ? firmwareCheckRequester.data() : nullptr;
    firmwareCheckRequester = nullptr;
    unwritableFirmwareModels = unwritableModels;
    if (offerCount == 0) {
        // Models that cannot be written are reported before servers that did not answer. With both
        // lists filled, the user sees the names of the unwritable models, joined by commas.
        if (requester) {
            if (!unwritableModels.isEmpty())
                requester->showFirmwareUpdateUnavailable(unwritableModels.join(QStringLiteral(", ")));
            else if (!unreachedModels.isEmpty())
                requester->showUpdateServerUnreachable(); // no answer is no "nothing to update"
            else
                requester->showNoUpgradeableDevice();
        }
        return;
    }
    // Set only when there is something to offer, and before the dialog opens, since the opening
    // reads it to decide whether the mask is shown.
    m_dealType = dealType;
    if (dealType != 0)
        onUpdateFirmwareWindowOpen();
    else
        m_services.onlineUpdate.clock->schedule(kFirmwareDialogDelayMs, this, [this] { onUpdateFirmwareWindowOpen(); });
}

// ---- firmware update dialog and sessions --------------------------------------------

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    // A delayed opening may find that a check on request has opened the dialog within that second;
    // it then does nothing.
    if (m_updateFirmwareDia || !firmwareFlow)
        return;
    // The mask is created in both cases and takes the window's size at this moment. Its object
    // name must match the selector in the style sheet, or the dimming colour is not applied.
    auto *mask = new QWidget(this, Qt::FramelessWindowHint);
    mask->resize(size());
    mask->setObjectName(QStringLiteral("widget"));
    mask->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
    // From the settings dialog, that dialog's own overlay dims the window.
    mask->setVisible(m_dealType == 0);
    m_updateFirmwareMask = mask;

    auto *dialog = new DUpdateFirmwareDia(this);
    m_updateFirmwareDia = dialog;
    QList<hidStructInfoAll> devices;
    // The offers are read from the flow at the time of opening, which for an unrequested check is
    // a second after the check reported them.
    for (const firmwareImage::Offer &offer : firmwareFlow->offers())
        devices.append(offer.device);
    dialog->setUpgradeDeviceList(devices, devicePage ? devicePage->keyboardSessions() : nullptr);
    dialog->setUnavailableModels(unwritableFirmwareModels);
    connect(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this, &DMainWidget::onUpdateFirmwareWindowClose);
    // Direct: the session is armed, or the start refused, before the row
    // asks its keyboard to enter its boot mode.
    connect(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, this, &DMainWidget::onStartHidUpgrade,
            Qt::DirectConnection);
    // The dialog is the context: nothing reaches it once it is gone.
    connect(firmwareFlow, &DFirmwareUpdateFlow::upgradeProgress, dialog, &DUpdateFirmwareDia::setUpgradeProgress);
    connect(firmwareFlow, &DFirmwareUpdateFlow::upgradeSucceeded, dialog, &DUpdateFirmwareDia::setUpgradeSuccess);
    // The first argument of the failure signal is dropped; the dialog gets just the text meant for
    // the user.
    connect(firmwareFlow, &DFirmwareUpdateFlow::upgradeFailed, dialog,
            [dialog](const QString &, const QString &shownText) { dialog->setUpgradeFailed(shownText); });
    // Closing merely hides the mask; it is deleted here, together with the dialog. This also
    // clears the mask if the dialog is destroyed without having sent its close signal.
    connect(dialog, &QObject::destroyed, this, [this] {
        if (m_updateFirmwareMask) {
            m_updateFirmwareMask->hide();
            m_updateFirmwareMask->deleteLater();
        }
    });
    placeOverWindow(dialog);
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    // The dialog deletes itself once its close has returned; a flash that
    // runs goes on to its end.
    if (m_updateFirmwareMask)
        m_updateFirmwareMask->hide();
    // Forgotten at once, although the object still lives for a moment, so that a new dialog can be
    // opened and a late refusal is not sent to the closing one.
    m_updateFirmwareDia = nullptr;
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle)
{
    Q_UNUSED(strSN)
    Q_UNUSED(hidUsbOrDongle)
    qDebug().noquote() << "Firmware update asked for" << strHidName << "at" << strHidPath;
    QString refusal;
    // The start is tried whether or not the dialog is open; the dialog matters only for showing
    // the refusal. The keyboard is identified by its path alone.
    if (!firmwareFlow->startUpgrade(strHidPath, &refusal) && m_updateFirmwareDia)
        m_updateFirmwareDia->refuseUpgrade(refusal);
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    qDebug().noquote() << "Firmware update: a keyboard boot loader is ready at" << lastBootLoaderPath;
    firmwareFlow->bootLoaderArrived(lastBootLoaderPath);
}

void DMainWidget::bootLoaderDeviceArrived(const QString &path)
{
    // Only an update the user started takes a boot loader; the flow logs
    // any other arrival and leaves it alone.
    if (!firmwareFlow->isArmed()) {
        firmwareFlow->bootLoaderArrived(path);
        return;
    }
    // The path waits in a member until the settle time is over and ontheHidIntoFirmwareUpgrade
    // passes it to the flow. A further arrival within that time replaces it.
    lastBootLoaderPath = path;
    m_services.onlineUpdate.clock->schedule(kBootLoaderSettleMs, this, [this] { ontheHidIntoFirmwareUpgrade(); });
}
