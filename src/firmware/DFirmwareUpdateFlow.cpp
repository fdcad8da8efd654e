/*
 * Finds firmware images for the connected keyboards on one worker, and on another writes an
 * offered image to a keyboard that has restarted into its boot loader. A session goes from Idle
 * through WaitingForBootLoader, Settling and Flashing; a failed write goes back to waiting until
 * the attempts or the session's deadline run out, and endSession returns it to Idle. The boot
 * loader is recognised by elimination: those present at the start are set aside, and a single
 * newcomer after the keyboard has left is taken as its own. Session state is changed in timer
 * callbacks and worker completions, while the flash itself works on copies.
 */
#include "firmware/DFirmwareUpdateFlow.h"

#include "DDataManager.h"
#include "drovikSdkFirmware.h"
#include "drovikSdkHid.h"
#include "appUpdate/DUpdateWorker.h"
#include "appUpdate/updateServerFiles.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>

namespace {

// A flash whose image is no longer the one the check judged.
constexpr int kImageChanged = -100;

// Whether a keyboard is there in its normal mode.
bool keyboardPresent(const QString &hidPath)
{
    QList<QByteArray> paths;
    CDrovikHid_GetHidInfoList(paths);
    return paths.contains(hidPath.toLatin1());
}

QString cannotTellApartText()
{
    return QObject::tr("Another keyboard of this model is in its boot loader too, so nothing was written. Unplug "
                       "the other keyboard, then try again.");
}

struct CheckResult
{
    QList<firmwareImage::Offer> offers;
    // Models of a known firmware family that this build cannot write; devices of no known family
    // are only logged.
    QStringList unwritable;
    QStringList unreached; // models whose check found no answer from the server
    // Full paths of what the check fetched, so that images which end up in no offer can be deleted
    // afterwards.
    QStringList fetchedFiles;
};

} // namespace

DFirmwareUpdateFlow::DFirmwareUpdateFlow(Services services, QObject *parent)
    : QObject(parent),
      m_services(std::move(services)),
      m_checkWorker(new DUpdateWorker(this)),
      m_flashWorker(new DUpdateWorker(this))
{
    // The services were moved into m_services, so the defaults are filled in there and not in the
    // emptied parameter.
    if (!m_services.clock)
        m_services.clock = tavrin::Clock::system();
    if (!m_services.internetConnected)
        m_services.internetConnected = [] { return DDataManager::instance()->isInternetConnected(); };
    if (!m_services.transferOptions)
        m_services.transferOptions = &updateServer::configuredTransferOptions;
}

DFirmwareUpdateFlow::~DFirmwareUpdateFlow()
{
    // Both workers are stopped before the timers are cancelled and the members go away, because
    // their callbacks use this object.
    m_checkWorker->stopAndWait();
    m_flashWorker->stopAndWait();
    for (quint64 *timer : {&m_pollTimer, &m_waitTimer, &m_settleTimer, &m_deadlineTimer})
        cancelTimer(*timer);
}

// ---- the check ------------------------------------------------------------------------

bool DFirmwareUpdateFlow::startCheck(const QList<hidStructInfoAll> &knownDevices)
{
    // A finished check replaces m_offers, so none is started while a session is armed.
    if (m_checkWorker->isRunning() || isArmed())
        return false;
    QList<hidStructInfoAll> online;
    for (const hidStructInfoAll &device : knownDevices) {
        // A keyboard on USB that is not there cannot restart into its boot
        // loader; a 2.4 GHz receiver is there whether its keyboard answers
        // or not, and takes the request itself.
        if (device.hidPath[0] != '\0' && (device.isOnline == 1 || device.connectType == 1))
            online.append(device);
    }
    DDataManager *dm = DDataManager::instance();
    std::shared_ptr<ftpCurlClient> client;
    // Without online upgrades or a connection the client stays null, and the check still runs for
    // each device with that null client.
    if (dm->isSupportAppOnLineUpgrade() && m_services.internetConnected()) {
        ftpTransferOptions options = m_services.transferOptions();
        // A firmware image comes only over TLS, whatever the settings allow.
        if (options.allowPlainFtp)
            qDebug() << "Upgrade Firmware Check: images are fetched over TLS only; [UpdateServer] AllowPlainFtp does "
                        "not apply to them";
        options.allowPlainFtp = false;
        client = updateServer::clientFor(dm->getFtpAccount(), options);
    }
    const QString folder = dm->getOnlineDownloadDir();
    // Shared by the work and its completion: the worker fills it and the completion reads it once
    // the work is over, so no member is touched from the worker.
    auto result = std::make_shared<CheckResult>();
    return m_checkWorker->start(
        [online, client, folder, result] {
            QDir().mkpath(folder);
            // One map serves all devices of the check; its keys are file names inside the download
            // folder and become the paths in fetchedFiles.
            QMap<QString, bool> fetched;
            for (int i = 0; i < online.size(); ++i) {
                const hidStructInfoAll &device = online.at(i);
                qDebug() << "Upgrade Firmware Check [OnlineCheck Runing...]  Index:" << i + 1;
                firmwareImage::Offer offer;
                QString reason;
                bool unreached = false;
                if (firmwareImage::checkDevice(client.get(), device, folder, fetched, &offer, &reason, &unreached)) {
                    qDebug().noquote() << "Upgrade Firmware Check [Runing -> Over] Need Upgrade FW. CurrentFW_Ver:"
                                       << hidStructInfoAll::text(device.hidFirmwareVer) << "offered:"
                                       << offer.newVersion;
                    result->offers.append(offer);
                } else {
                    const QString model = hidStructInfoAll::text(device.hidName);
                    qDebug().noquote() << "Upgrade Firmware Check:" << model << "-" << reason;
                    if (firmwareImage::familyOf(device.hidName) != firmwareImage::Family::None
                        && !firmwareImage::writableByThisBuild(device))
                        result->unwritable.append(model);
                    if (unreached)
                        result->unreached.append(model);
                }
            }
            for (auto it = fetched.constBegin(); it != fetched.constEnd(); ++it)
                result->fetchedFiles.append(folder + QLatin1Char('/') + it.key());
        },
        [this, result] {
            // The new offers must be in place before the clean-up, since forgetImageUnlessOffered
            // decides by m_offers.
            m_offers = result->offers;
            // A server image that is not offered does not stay.
            for (const QString &file : qAsConst(result->fetchedFiles))
                forgetImageUnlessOffered(file);
            qDebug() << "Upgrade Firmware Check [Over]  needUpdateFirmwareHid_Num:" << m_offers.size();
            emit checkFinished(m_offers.size(), result->unwritable, result->unreached);
        },
        [client] {
            if (client)
                client->cancel();
        });
}

// Deletes an image unless a remaining offer still uses it. Two keyboards can share one image: when
// the first is updated and its offer removed, the second's offer keeps the file.
void DFirmwareUpdateFlow::forgetImageUnlessOffered(const QString &path)
{
    for (const firmwareImage::Offer &offer : qAsConst(m_offers)) {
        if (offer.downloaded && offer.imagePath == path)
            return;
    }
    // Only paths beginning with the download folder are deleted, so an image that came from
    // elsewhere stays on disk.
    if (path.startsWith(DDataManager::instance()->getOnlineDownloadDir()))
        QFile::remove(path);
}

// ---- the session ----------------------------------------------------------------------

bool DFirmwareUpdateFlow::startUpgrade(const QString &hidPath, QString *refusal)
{
    for (const firmwareImage::Offer &offer : qAsConst(m_offers)) {
        if (hidStructInfoAll::text(offer.device.hidPath) == hidPath)
            return startUpgrade(offer, refusal);
    }
    qDebug().noquote() << "Firmware update of" << hidPath << "not started: no image was offered for it";
    return false;
}

// Arms a session for one offer. On false, the refusal text is set only when this build cannot
// write the model; the other refusal is just logged.
bool DFirmwareUpdateFlow::startUpgrade(const firmwareImage::Offer &offer, QString *refusal)
{
    const QString hidPath = hidStructInfoAll::text(offer.device.hidPath);
    if (m_state != State::Idle || m_flashWorker->isRunning()) {
        qDebug().noquote() << "Firmware update of" << hidPath << "not started: another one runs";
        return false;
    }
    if (!firmwareImage::writableByThisBuild(offer.device)) {
        // Asked to enter its boot mode, it would stay in a boot loader this
        // build cannot write.
        const QString model = hidStructInfoAll::text(offer.device.hidName);
        qDebug().noquote() << "Firmware update of" << hidPath << "not started: this build cannot write the firmware of"
                           << model << "there";
        if (refusal)
            *refusal = firmwareImage::unavailableText({model});
        return false;
    }
    // Must come before candidateBootLoaders is called below, which takes the model to look for
    // from m_session.
    m_session = offer;
    m_attempts = 0;
    m_deadlinePassed = false;
    m_leftReported = false;
    // What is there now is another keyboard's, unless it is the boot loader
    // this keyboard was found in before and the keyboard has not come back
    // since.
    const QByteArray ownBefore = keyboardPresent(hidPath) ? QByteArray() : m_lastBootLoaderOf.value(hidPath);
    m_otherBootLoaders.clear();
    // Example: an earlier session saw this keyboard's boot loader at P and failed. If the keyboard
    // is still absent, P equals ownBefore and is not set aside, so the first look finds it as an
    // arrival and can write to it. If the keyboard is back, ownBefore is empty and P counts as
    // another's.
    for (const QByteArray &path : candidateBootLoaders()) {
        if (path != ownBefore)
            m_otherBootLoaders.insert(path);
    }
    if (!m_otherBootLoaders.isEmpty())
        qDebug().noquote() << "Firmware update: boot loaders of other keyboards are present and are left alone:"
                           << m_otherBootLoaders.values();
    // One deadline covers the whole session: waitForBootLoader restarts its own timers for each
    // attempt but leaves this one running.
    m_deadlineTimer = m_services.clock->schedule(kSessionDeadlineMs, this, [this] {
        m_deadlineTimer = 0;
        m_deadlinePassed = true;
        // The session cannot end here while the worker is still writing. Closing the handle makes
        // the write fail, and flashEnded then finds m_deadlinePassed set and does not try again.
        if (m_state == State::Flashing) {
            // The write stops at its next report; its end closes the session.
            if (const int handle = m_flashHandle.load())
                CDrovikHid_Close(handle);
            return;
        }
        endSession(false, QStringLiteral("the session's time is up"));
    });
    qDebug().noquote() << "Firmware update armed for" << hidStructInfoAll::text(m_session.device.hidName) << "at"
                       << hidPath << "- image version" << m_session.newVersion;
    waitForBootLoader();
    return true;
}

// Entered at the start, after a failed write and after a boot loader that would not open. Each
// entry cancels the old timers and grants the full waiting time anew, within the session's
// deadline.
void DFirmwareUpdateFlow::waitForBootLoader()
{
    m_state = State::WaitingForBootLoader;
    cancelTimer(m_waitTimer);
    cancelTimer(m_pollTimer);
    m_waitTimer = m_services.clock->schedule(kBootLoaderWaitMs, this, [this] {
        m_waitTimer = 0;
        endSession(false, QStringLiteral("the keyboard did not come back in its boot loader"));
    });
    pollAgain();
}

// The path is only logged: an arrival merely brings the next look forward, and lookForBootLoader
// decides whose boot loader it is. Arrivals while settling or flashing change nothing.
void DFirmwareUpdateFlow::bootLoaderArrived(const QString &devicePath)
{
    if (m_state == State::Idle) {
        qDebug().noquote() << "A keyboard boot loader arrived at" << devicePath
                           << "but no firmware update was asked for; it is left alone";
        return;
    }
    if (m_state == State::WaitingForBootLoader) {
        // The look schedules its own next poll when needed; a poll left pending would start a
        // second chain beside it.
        cancelTimer(m_pollTimer);
        lookForBootLoader();
    }
}

QList<QByteArray> DFirmwareUpdateFlow::candidateBootLoaders() const
{
    const QByteArray model(m_session.device.hidName);
    QList<bootLoaderInfoRecord> present;
    CDrovikHid_GetBootLoaderList(present);
    QList<QByteArray> candidates;
    for (const bootLoaderInfoRecord &record : qAsConst(present)) {
        const QByteArray owner(record.hidName);
        const QByteArray path(record.hidPath);
        // A boot loader that reports no model is accepted too, as it could be this keyboard's; one
        // that names a different model is not.
        if ((owner == model || owner.isEmpty()) && CDrovikHid_CanFlashFirmware(path.constData()))
            candidates.append(path);
    }
    return candidates;
}

void DFirmwareUpdateFlow::pollAgain()
{
    // Single shot. The id is cleared as soon as it fires, so cancelTimer never passes on a spent
    // one.
    m_pollTimer = m_services.clock->schedule(kBootLoaderPollMs, this, [this] {
        m_pollTimer = 0;
        lookForBootLoader();
    });
}

// Decides from one snapshot whether to end the session, poll again or go on to settle. The checks
// run in order: a vanished foreign boot loader, the keyboard still in normal mode, several
// arrivals, none, and finally exactly one.
void DFirmwareUpdateFlow::lookForBootLoader()
{
    if (m_state != State::WaitingForBootLoader)
        return;
    const QString sessionPath = hidStructInfoAll::text(m_session.device.hidPath);
    // The boot loaders first, then the keyboard: a keyboard still in its
    // normal mode now had no boot loader a moment before.
    const QList<QByteArray> present = candidateBootLoaders();
    const bool keyboardStillHere = keyboardPresent(sessionPath);
    for (const QByteArray &other : qAsConst(m_otherBootLoaders)) {
        if (!present.contains(other)) {
            // It may come back under any path, the keyboard's own included.
            endSession(false,
                       QStringLiteral("the boot loader of another keyboard at %1 went away: this keyboard's "
                                      "cannot be told apart from it any more")
                           .arg(QString::fromLatin1(other)),
                       cannotTellApartText());
            return;
        }
    }
    QList<QByteArray> arrived;
    // Example: with A set aside and A and B present, B is the arrival. If the keyboard is gone, B
    // is taken as its boot loader; if it is still here, B joins the set, and a later C becomes the
    // only arrival.
    for (const QByteArray &path : present) {
        if (!m_otherBootLoaders.contains(path))
            arrived.append(path);
    }
    if (keyboardStillHere) {
        // What came while the keyboard has not left is another keyboard's.
        for (const QByteArray &path : qAsConst(arrived)) {
            qDebug().noquote() << "Firmware update: a boot loader arrived at" << QString::fromLatin1(path)
                               << "while the keyboard is still in its normal mode; it is another keyboard's";
            m_otherBootLoaders.insert(path);
        }
        pollAgain();
        return;
    }
    // Picking one of several could write to the wrong keyboard, so the session ends before
    // anything is opened.
    if (arrived.size() > 1) {
        endSession(false,
                   QStringLiteral("%1 boot loaders of the model appeared at once; which one is this keyboard's "
                                  "cannot be told")
                       .arg(arrived.size()),
                   cannotTellApartText());
        return;
    }
    if (arrived.isEmpty()) {
        pollAgain();
        return;
    }
    const QByteArray found = arrived.first();
    // Outlives the session: if it fails, the next startUpgrade reads this to recognise the same
    // boot loader. A successful write removes the entry.
    m_lastBootLoaderOf.insert(sessionPath, found);
    // Retries pass here again, but the signal goes out once per session; endSession uses the flag
    // to send the matching keyboardBack.
    if (!m_leftReported) {
        m_leftReported = true;
        emit keyboardLeftForBootLoader(hidStructInfoAll::text(m_session.device.hidPath));
    }
    // Only the wait ends here. The session's deadline keeps running and can still end the session
    // while it settles, which cancels the settle timer.
    cancelTimer(m_waitTimer);
    m_state = State::Settling;
    m_settleTimer = m_services.clock->schedule(kBootLoaderSettleMs, this, [this, found] {
        m_settleTimer = 0;
        openAndFlash(found);
    });
}

void DFirmwareUpdateFlow::openAndFlash(const QByteArray &bootLoaderPath)
{
    if (m_state != State::Settling)
        return;
    const int handle = CDrovikHid_OpenBootLoaderPath(bootLoaderPath.constData());
    if (handle <= 0) {
        qDebug().noquote() << "Firmware update: the boot loader at" << QString::fromLatin1(bootLoaderPath)
                           << "cannot be opened; looking again";
        // Not counted as an attempt, since m_attempts grows only after a successful open. Repeated
        // failures to open are bounded by the session's deadline instead.
        waitForBootLoader();
        return;
    }
    m_state = State::Flashing;
    // Kept in a member so that the deadline callback can close the handle under a running write.
    m_flashHandle = handle;
    ++m_attempts;
    qDebug().noquote() << "Firmware update: writing" << m_session.imagePath << "attempt" << m_attempts;
    const firmwareImage::Offer session = m_session;
    // Starts as a failure, so a run that never stores a result is not taken for success.
    auto result = std::make_shared<int>(DROVIK_FW_DEVICE_GONE);
    // The flow is reached only through the relay: a flash stuck past the
    // stop's limit must not touch a flow that is gone.
    const auto relay = m_flashWorker->relay();
    // The boot loader's answers are waited for on the flow's clock.
    const std::shared_ptr<tavrin::Clock> clock = m_services.clock;
    m_flashWorker->start(
        [this, relay, handle, session, result, clock] {
            QFile file(session.imagePath);
            const int size = firmwareImage::imageSize(firmwareImage::familyOf(session.device.hidName));
            // One byte more than expected is asked for, so that a longer file shows up: with an
            // expected size of 1000, a file of 1200 bytes gives 1001 and is refused. A file that
            // cannot be opened gives an empty array. The bytes hashed are the very ones written,
            // so later changes to the file have no effect.
            const QByteArray image = file.open(QIODevice::ReadOnly) ? file.read(size + 1) : QByteArray();
            // Exactly the image the check judged, or nothing.
            if (image.size() != size || QCryptographicHash::hash(image, QCryptographicHash::Sha256) != session.sha256) {
                *result = kImageChanged;
            } else {
                *result = CDrovikHid_FirmwareUpgradeImage(
                    handle, image, 0, session.device.connectType ? 1 : 0,
                    [relay, this](int total, int done) {
                        relay([this, total, done] { emit upgradeProgress(total, done); });
                    },
                    kFlashAnswerTimeoutMs, clock.get());
            }
            CDrovikHid_Close(handle);
        },
        [this, result] {
            // Cleared before flashEnded, which may begin another wait, so that no finished write's
            // handle is left behind for the deadline to close.
            m_flashHandle = 0;
            flashEnded(*result);
        },
        [handle] { CDrovikHid_Close(handle); });
}

void DFirmwareUpdateFlow::flashEnded(int result)
{
    if (m_state != State::Flashing)
        return;
    // Checked before the deadline, so a write that completed just as the time ran out still counts
    // as done.
    if (result == DROVIK_FW_OK) {
        endSession(true, QString());
        return;
    }
    qDebug() << "Firmware update: the write failed with" << result << "on attempt" << m_attempts;
    // Not retried: the file would be compared with the same digest again on the next attempt.
    if (result == kImageChanged) {
        endSession(false, QStringLiteral("the image changed after it was checked"));
    } else if (m_deadlinePassed) {
        // none
        endSession(false, QStringLiteral("the session's time is up"));
    } else if (m_attempts < kMaxAttempts) {
        // The attempt was counted when the handle opened, so kMaxAttempts is the total number of
        // writes: with a limit of 3, the first two failures wait again and the third ends the
        // session.
        waitForBootLoader();
    } else {
        endSession(false, QStringLiteral("every attempt failed"));
    }
}

// The single way out of a session. The reason goes to the log and the signal, while shownText is
// the translated message and stays empty unless the caller has one. After a failure the offer is
// kept, so the same keyboard can be tried again.
void DFirmwareUpdateFlow::endSession(bool success, const QString &reason, const QString &shownText)
{
    for (quint64 *timer : {&m_pollTimer, &m_waitTimer, &m_settleTimer, &m_deadlineTimer})
        cancelTimer(*timer);
    // Idle is set and the path copied before any signal is emitted, so a directly connected slot
    // sees the session as over.
    m_state = State::Idle;
    const QString path = hidStructInfoAll::text(m_session.device.hidPath);
    // Sent after failures too, as the keyboard was reported gone either way. This timer's id is
    // not kept, so a new session does not cancel it.
    if (m_leftReported) {
        m_services.clock->schedule(kBackFromFlashMs, this, [this] { emit keyboardBack(); });
    }
    if (success) {
        qDebug().noquote() << "Firmware update of" << path << "done: version" << m_session.newVersion;
        // Runs backwards so that removing an entry does not shift those still to be visited.
        for (int i = m_offers.size() - 1; i >= 0; --i) {
            if (hidStructInfoAll::text(m_offers.at(i).device.hidPath) == path)
                m_offers.removeAt(i);
        }
        // Has to follow the removal above: this session's own offer would otherwise still protect
        // the image from deletion.
        if (m_session.downloaded)
            forgetImageUnlessOffered(m_session.imagePath);
        m_lastBootLoaderOf.remove(path); // it restarts in its normal mode
        emit upgradeSucceeded();
    } else {
        qDebug().noquote() << "Firmware update of" << path << "failed:" << reason;
        emit upgradeFailed(reason, shownText);
    }
}

// Zero means no timer is pending. The id is taken by reference and reset, which makes a repeated
// call harmless.
void DFirmwareUpdateFlow::cancelTimer(quint64 &id)
{
    if (id) {
        m_services.clock->cancel(id);
        id = 0;
    }
}
