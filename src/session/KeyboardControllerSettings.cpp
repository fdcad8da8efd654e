// The keyboard's sleep times, its game-pad mode, the keys it locks, and a
// second request for its light-mode lists.

#include "session/KeyboardController.h"

#include "deviceLink/DDeviceKeyboardLink.h"
#include "session/KeyboardSession.h"
#include "session/KeyboardState.h"

#include <QDebug>

namespace {

// An ended session can still hold its link, so the ended flag is checked too; callers need only
// test the result for null.
DDeviceKeyboardLink *linkOf(KeyboardSession *session)
{
    return session && !session->hasEnded() ? session->link() : nullptr;
}

} // namespace

// True means the request is under way and its outcome comes later through done. False means there
// was no link: done never runs, and a request already waiting stays as it was.
bool KeyboardController::setSleepTimes(int profile, int lightSeconds, int keyboardSeconds, int prohibitSleep,
                                       std::function<void(SleepTimes)> done)
{
    DDeviceKeyboardLink *link = linkOf(m_session);
    if (!link)
        return false;
    // A newer request replaces one still waiting.
    endSleepTimes(SleepTimes::Replaced);
    auto run = std::make_unique<SleepTimesRun>();
    SleepTimesRun *const running = run.get();
    run->done = std::move(done);
    // Connected before the report goes out, so an early answer is not missed. The raw pointer
    // stays good when the unique_ptr moves, and endSleepTimes disconnects before the run is freed.
    run->acknowledgement = connect(link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful, this,
                                   [running] { running->acknowledged = true; });
    m_sleepTimes = std::move(run);
    link->setSleepTime(lightSeconds, keyboardSeconds, prohibitSleep);

    // Taken now, so the times go to the profile file open at the request even if another is open
    // when the answer comes.
    const QByteArray profileFile = storePaths().profile;
    const QPointer<DDeviceKeyboardLink> watched(link);
    running->wait = m_session->startWait(
        kSleepTimeWaitMs, [running] { return running->acknowledged; },
        [this, running, watched, profileFile, profile, lightSeconds, keyboardSeconds,
         prohibitSleep](DDeviceBoundedWait::Outcome met) {
            // A run that was replaced or ended is no longer the member, so its late continuation
            // must not touch the newer one.
            if (m_sleepTimes.get() != running)
                return;
            if (met == DDeviceBoundedWait::Met) {
                // The keyboard took them: its state says whether it may sleep.
                if (KeyboardState *s = state())
                    s->setProhibitSleep(prohibitSleep);
                // The profile takes whole minutes and the division drops the rest: 1800 seconds
                // become 30, 90 become 1, and less than 60 become 0.
                endSleepTimes(storeSleepTimes(profileFile, profile, lightSeconds, keyboardSeconds / 60)
                                  ? SleepTimes::Set
                                  : SleepTimes::NotKept);
                return;
            }
            // The report may still reach the keyboard: the profile learns
            // the times the keyboard ends up with from its answer.
            if (watched)
                watched->querySleepTime();
            endSleepTimes(SleepTimes::NotTaken);
        });
    return true;
}

void KeyboardController::endSleepTimes(SleepTimes outcome)
{
    if (!m_sleepTimes)
        return;
    // Moved out first, so the member is already empty when done runs and done may start a new
    // request.
    std::unique_ptr<SleepTimesRun> run = std::move(m_sleepTimes);
    disconnect(run->acknowledgement);
    if (auto *wait = qobject_cast<DDeviceBoundedWait *>(run->wait.data()))
        wait->cancel();
    // The caller of a replaced request hears nothing.
    if (outcome != SleepTimes::Replaced && run->done)
        run->done(outcome);
}

bool KeyboardController::switchGamePadMode(int mode)
{
    DDeviceKeyboardLink *link = linkOf(m_session);
    return link && link->setGamePadMode(mode) >= 0;
}

bool KeyboardController::setKeyLocks(int windowsKey, int shiftTab, int altTab, int altF4)
{
    DDeviceKeyboardLink *link = linkOf(m_session);
    return link && link->setLockWinKey(windowsKey, shiftTab, altTab, altF4) >= 0;
}

bool KeyboardController::askMissingLightModes()
{
    DDeviceKeyboardLink *link = linkOf(m_session);
    // False covers both no link and lists that are already in; true says only that they were asked
    // for again.
    if (!link || link->isLightModeListsReady())
        return false;
    link->queryLightModeLists();
    return true;
}
