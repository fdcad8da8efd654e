#pragma once
// The firmware update of the connected keyboards, without its windows.
//
// The check (on a worker thread) asks, for every connected keyboard that is
// online, whether a newer image exists (firmwareImageCheck.h) and keeps the
// offers. An update of one offered keyboard is a session that the user's
// Update click starts: from then on, and only until the session's deadline,
// a boot loader with exactly the ids of that keyboard's model (or of the
// keyboard chips' own boot loaders) is opened once it has settled and
// written, on a worker thread, with the image the check chose, after its
// digest has been checked again. A write that fails is tried again, up to
// four attempts, each with the boot loader found and opened anew. One
// session runs at a time; a boot loader that arrives while none runs is
// logged and left alone. Every session ends in success or failure: a
// keyboard that never comes back in its boot loader, or stops answering,
// ends it at the latest at its deadline.
//
// Uses Qt Core only.

#include "ui/mainwidget/AppOnlineUpdateAbout/ftpCurlClient.h"
#include "tavrinClock.h"
#include "ui/mainwidget/devicePage/UpdateFirmware/firmwareImageCheck.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class DUpdateWorker;

class DFirmwareUpdateFlow : public QObject
{
    Q_OBJECT

public:
    // Times of a session, in milliseconds.
    static constexpr int kBootLoaderSettleMs = 600;   // from finding the boot loader to opening it
    static constexpr int kBootLoaderPollMs = 250;     // how often the session looks for its boot loader
    static constexpr int kBootLoaderWaitMs = 30000;   // longest wait for the boot loader, each attempt
    static constexpr int kSessionDeadlineMs = 180000; // from the Update click to the session's end
    static constexpr int kMaxAttempts = 4;
    static constexpr int kBackFromFlashMs = 1500;     // a flashed keyboard is back in its normal mode

    struct Services
    {
        std::shared_ptr<tavrin::Clock> clock;
        std::function<bool()> internetConnected;
        std::function<ftpTransferOptions()> transferOptions;
    };

    explicit DFirmwareUpdateFlow(Services services, QObject *parent = nullptr);
    ~DFirmwareUpdateFlow() override;

    // Starts a check of the known devices (only those online take part);
    // its end is checkFinished(). False while a check or a session runs.
    bool startCheck(const QList<hidStructInfoAll> &knownDevices);
    bool isChecking() const;
    QList<firmwareImage::Offer> offers() const { return m_offers; }

    // Starts the update session of an offered device; false (with the
    // reason logged) when none can start.
    bool startUpgrade(const QString &hidPath);
    // The same for an offer given here.
    bool startUpgrade(const firmwareImage::Offer &offer);
    bool isArmed() const { return m_state != State::Idle; }
    // A boot loader's device appeared: the armed session looks for it once
    // it has settled; without a session it is only logged.
    void bootLoaderArrived(const QString &devicePath);

signals:
    // vendorOnlyModels: connected keyboards whose firmware this build
    // cannot write.
    void checkFinished(int offerCount, const QStringList &vendorOnlyModels);
    // Emitted on the flashing thread.
    void upgradeProgress(int total, int done);
    void upgradeSucceeded();
    void upgradeFailed(const QString &reason);
    // The keyboard of the session left its normal mode for its boot loader.
    void keyboardLeftForBootLoader(const QString &hidPath);
    // The flashed keyboard should be back in its normal mode.
    void keyboardBack();

private:
    enum class State { Idle, WaitingForBootLoader, Settling, Flashing };

    void lookForBootLoader();
    void openAndFlash(const QByteArray &bootLoaderPath);
    void flashEnded(int result);
    void waitForBootLoader();
    void endSession(bool success, const QString &reason);
    void cancelTimer(quint64 &id);
    void forgetImageUnlessOffered(const QString &path);

    Services m_services;
    DUpdateWorker *m_checkWorker = nullptr;
    DUpdateWorker *m_flashWorker = nullptr;
    QList<firmwareImage::Offer> m_offers;

    // the session
    State m_state = State::Idle;
    firmwareImage::Offer m_session;
    int m_attempts = 0;
    bool m_deadlinePassed = false;
    bool m_leftReported = false;
    quint64 m_pollTimer = 0;
    quint64 m_waitTimer = 0;
    quint64 m_settleTimer = 0;
    quint64 m_deadlineTimer = 0;
    std::atomic<int> m_flashHandle{0};
};
