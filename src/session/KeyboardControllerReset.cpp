// A profile reset: the keyboard's default trigger values and its keys read
// back (magnetic keyboards), then the profile emptied and made again with
// its default lights, and the keyboard's own reset. The pauses between the
// steps are the session's waits, so they end early when the keyboard leaves
// and follow the session's clock.

#include "session/KeyboardController.h"

#include "deviceBase/storeArgs.h"
#include "protocol/commandReports.h"
#include "session/KeyboardSession.h"
#include "session/boundedWait.h"

#include <QDebug>

bool KeyboardController::hasTransport() const
{
    return m_session && m_session->transport();
}

void KeyboardController::resetProfile(ProfileReset reset, std::function<void(ResetOutcome)> done)
{
    if (m_reset) {
        if (done)
            done(ResetOutcome::Busy);
        return;
    }
    if (!m_session || !hasKeyboard()) {
        qDebug() << "Reset the current hid [Ended: the keyboard went away]";
        if (done)
            done(ResetOutcome::KeyboardGone);
        return;
    }
    qDebug() << "Reset the current hid [Start]";
    m_reset = std::make_unique<ResetRun>();
    m_reset->reset = std::move(reset);
    m_reset->done = std::move(done);
    if (m_reset->reset.magnetic) {
        restoreDefaultTriggerValues();
        if (m_reset->reset.defaultsSent)
            m_reset->reset.defaultsSent();
    }
    resetPause(&KeyboardController::resetAfterDefaults);
}

void KeyboardController::resetPause(void (KeyboardController::*next)())
{
    ResetRun *run = m_reset.get();
    DDeviceBoundedWait *wait = m_session->startWait(kResetPauseMs, [] { return false; },
                                                    [this, run, next](DDeviceBoundedWait::Outcome outcome) {
                                                        if (m_reset.get() != run)
                                                            return;
                                                        m_reset->pause.clear();
                                                        if (outcome == DDeviceBoundedWait::DeviceGone)
                                                            endReset(ResetOutcome::KeyboardGone);
                                                        else
                                                            (this->*next)();
                                                    });
    if (m_reset.get() == run && wait)
        m_reset->pause = wait;
}

void KeyboardController::resetAfterDefaults()
{
    if (!m_reset->reset.magnetic) {
        resetPause(&KeyboardController::finishReset);
        return;
    }
    // The keyboard's trigger values after its defaults, key by key.
    ResetRun *run = m_reset.get();
    m_session->readKeyTriggers([this, run](const KeyTriggerValues &values) {
        if (m_reset.get() != run)
            return;
        if (m_reset->reset.keysRead)
            m_reset->reset.keysRead(values);
        if (values.deviceGone) {
            endReset(ResetOutcome::KeyboardGone);
            return;
        }
        resetAfterReadBack(values);
    });
}

void KeyboardController::resetAfterReadBack(const KeyTriggerValues &values)
{
    // They become the trigger values of the default layer's current
    // profile; a key that did not answer keeps what is stored. A default
    // layer file without a current profile (one that cannot be read) has no
    // place for them.
    if (!values.answers.isEmpty()) {
        const int profile = defaultLayerProfile();
        m_reset->triggerValuesStored = storeKeyTriggerValues(profile, values);
        if (!m_reset->triggerValuesStored)
            qDebug() << "Reset: the trigger values read back could not be stored for profile" << profile;
    } else {
        qDebug() << "The stored trigger values are kept";
    }
    if (m_reset->reset.deadZones) {
        clearDeadZones();
        if (m_reset->reset.deadZonesCleared)
            m_reset->reset.deadZonesCleared();
    }
    resetPause(&KeyboardController::finishReset);
}

void KeyboardController::finishReset()
{
    ResetOutcome outcome = restoreProfile(m_reset->reset.restore, m_reset->reset.profileRestored);
    if (outcome == ResetOutcome::Done && !m_reset->triggerValuesStored)
        outcome = ResetOutcome::TriggerValuesNotStored;
    endReset(outcome);
}

void KeyboardController::endReset(ResetOutcome outcome)
{
    std::unique_ptr<ResetRun> run = std::move(m_reset);
    if (outcome == ResetOutcome::KeyboardGone)
        qDebug() << "Reset the current hid [Ended: the keyboard went away]";
    else
        qDebug() << "Reset the current hid [End]";
    if (run->done)
        run->done(outcome);
}

void KeyboardController::cancelProfileReset()
{
    if (!m_reset)
        return;
    std::unique_ptr<ResetRun> run = std::move(m_reset);
    if (auto *wait = qobject_cast<DDeviceBoundedWait *>(run->pause.data()))
        wait->cancel();
    if (m_session && m_session->isReadingKeyTriggers())
        m_session->cancelKeyTriggerRead();
    qDebug() << "Reset the current hid [Ended: cancelled]";
}

KeyboardController::ResetOutcome KeyboardController::restoreProfile(const ProfileRestore &restore,
                                                                    const std::function<void()> &restored)
{
    if (!m_session || !hasKeyboard())
        return ResetOutcome::KeyboardGone;
    const int index = restore.profile;
    // The profile keeps its name, or gets a new profile's name when the file
    // does not hold it.
    profileNodeInfoStu node;
    const bool exists = profileInfo(index, &node);
    const QString name = exists ? QString::fromStdString(node.name) : restore.newName;
    if (exists && deleteProfile(index, false) != ProfileChange::Done)
        return ResetOutcome::RestoreFailed;
    if (createProfile(index, name) != ProfileChange::Done) {
        qDebug() << "Profile" << index << "could not be made again after it was emptied";
        return ResetOutcome::ProfileNotRemade;
    }
    addDefaultLights(index, restore.lightSynchronize);
    addDefaultCustomLights(index, restore.keyCount, restore.model);
    // The keyboard's key settings go back to the factory's with its reset:
    // no download is on it any more.
    m_session->forgetLastDownload();
    if (restored)
        restored();
    // The keyboard goes back to its factory settings, then says its sleep
    // times again.
    if (!send(hidReport::restoreKeyboard(), "---------- *** [Reset] Failed *** ----------"))
        return ResetOutcome::NotSent;
    send(hidReport::querySleepTime(), "---------- *** [Check Sleep time] Failed *** ----------");
    return ResetOutcome::Done;
}
