#pragma once
// The firmware update of the connected keyboards, without its windows.
//
// The check (on a worker thread) asks, for every connected keyboard, whether
// a newer image exists (firmwareImageCheck.h) and keeps the offers; only
// keyboards whose boot loader this build can write are offered. A keyboard
// behind a 2.4 GHz receiver takes part whether it is online or not: the
// receiver is there and takes the update. An update of one offered keyboard is a session that the user's
// Update click starts, before the keyboard is asked to enter its boot mode:
// from then on, and only until the session's deadline, the flow looks for
// that keyboard's boot loader among those with exactly the ids of its model
// (or of the keyboard chips' own boot loaders) that this build can write.
//
// Which boot loader is the keyboard's: the one that appears after the
// keyboard has left its normal mode. Boot loaders of the model that were
// there when the session started, or that came while the keyboard was still
// in its normal mode, are other keyboards' and are never written. When that
// cannot be told (two appear together, or another keyboard's boot loader
// goes away and so might come back under any path), the session ends in a
// failure that says so, and nothing is written. A keyboard that stayed in
// its boot loader after an earlier session of this flow is found there
// again.
//
// The boot loader found is opened once it has settled and written, on a
// worker thread, with the image the check chose, after its digest has been
// checked again. A write that fails is tried again, up to four attempts,
// each with the boot loader found and opened anew. One session runs at a
// time; a boot loader that arrives while none runs is logged and left
// alone. Every session ends in success or failure: a keyboard that never
// comes back in its boot loader, or stops answering, ends it at the latest
// at its deadline.
//
// Uses Qt Core only.

#include "appUpdate/ftpCurlClient.h"
#include "tavrinClock.h"
#include "firmware/firmwareImageCheck.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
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
    static constexpr int kFlashAnswerTimeoutMs = 1000; // the boot loader's answer to one report

    struct Services
    {
        std::shared_ptr<tavrin::Clock> clock;
        std::function<bool()> internetConnected;
        std::function<ftpTransferOptions()> transferOptions;
    };

    explicit DFirmwareUpdateFlow(Services services, QObject *parent = nullptr);
    ~DFirmwareUpdateFlow() override;

    // Starts a check of the known devices (those on USB only when online);
    // its end is checkFinished(). False while a check or a session runs.
    bool startCheck(const QList<hidStructInfoAll> &knownDevices);
    QList<firmwareImage::Offer> offers() const { return m_offers; }

    // Starts the update session of an offered device; false (with the
    // reason logged, and what the user is told in `refusal` when given)
    // when none can start.
    bool startUpgrade(const QString &hidPath, QString *refusal = nullptr);
    // The same for an offer given here.
    bool startUpgrade(const firmwareImage::Offer &offer, QString *refusal = nullptr);
    bool isArmed() const { return m_state != State::Idle; }
    // The image is being written on the worker thread (until its end has
    // reached this thread).
    bool isFlashing() const { return m_state == State::Flashing; }
    // A boot loader's device appeared: the armed session looks for it once
    // it has settled; without a session it is only logged.
    void bootLoaderArrived(const QString &devicePath);

signals:
    // unwritableModels: connected keyboards whose firmware this build
    // cannot write; unreachedModels: connected keyboards whose check got no
    // answer from the update server (nothing is known about them).
    void checkFinished(int offerCount, const QStringList &unwritableModels, const QStringList &unreachedModels);
    // Emitted on the flashing thread.
    void upgradeProgress(int total, int done);
    void upgradeSucceeded();
    // reason: for the log; shownText: what the user is told besides the
    // failure itself (empty when there is nothing more to say).
    void upgradeFailed(const QString &reason, const QString &shownText);
    // The keyboard of the session left its normal mode for its boot loader.
    void keyboardLeftForBootLoader(const QString &hidPath);
    // The flashed keyboard should be back in its normal mode.
    void keyboardBack();

private:
    enum class State { Idle, WaitingForBootLoader, Settling, Flashing };

    void lookForBootLoader();
    void pollAgain();
    // The boot loaders present that the session's keyboard could have: of
    // its model or of no known model, and writable by this build.
    QList<QByteArray> candidateBootLoaders() const;
    void openAndFlash(const QByteArray &bootLoaderPath);
    void flashEnded(int result);
    void waitForBootLoader();
    void endSession(bool success, const QString &reason, const QString &shownText = QString());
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
    // Boot loaders of other keyboards, never written in this session.
    QSet<QByteArray> m_otherBootLoaders;
    // The boot loader each keyboard (by its HID path) was last found in.
    QMap<QString, QByteArray> m_lastBootLoaderOf;
};
