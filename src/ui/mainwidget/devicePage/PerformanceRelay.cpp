// The performance relay of the device page (see PerformanceRelay.h). Its
// texts are the device page's, translated in its context.

#include "ui/mainwidget/devicePage/PerformanceRelay.h"

#include "session/KeyboardController.h"
#include "session/KeyboardSessions.h"
#include "session/KeyboardState.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"

#include <QCoreApplication>

PerformanceRelay::PerformanceRelay(DPerformancePage *performancePage, KeyboardSessions *sessions,
                                   PerformanceRelayView view, QObject *parent)
    : QObject(parent), m_performancePage(performancePage), m_view(std::move(view))
{
    // The current keyboard, from now on: the relay may be made while one
    // is already open.
    const auto follow = [this, sessions] {
        KeyboardSession *current = sessions->current();
        m_state = current ? current->state() : nullptr;
        m_keyboard = current ? current->controller() : nullptr;
    };
    follow();
    connect(sessions, &KeyboardSessions::sigCurrentChanged, this, follow);
    connect(m_performancePage, &DPerformancePage::sigLightAndKeyboardSleepTime, this,
            &PerformanceRelay::onLightAndKeyboardSleepTime);
    connect(m_performancePage, &DPerformancePage::sigLockWinKeyAbout, this, &PerformanceRelay::onLockWinKeyAbout);
    connect(m_performancePage, &DPerformancePage::sigSetCurrentGamePadModeIndex, this,
            &PerformanceRelay::onSetCurrentGamePadModeIndex);
}

void PerformanceRelay::onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus)
{
    if (lightSleepTime > keyboardSleepTime) {
        m_view.showTip(QCoreApplication::translate(
            "DDevicePage", "The time when the light enters sleep cannot be longer than the keyboard enters sleep"));
        return;
    }
    if (keyboardSleepTime < kShortestKeyboardSleepSeconds) {
        m_view.showTip(QCoreApplication::translate("DDevicePage", "Keyboard enters sleep time is too short"));
        return;
    }
    if (!m_keyboard || !m_state)
        return;
    // The keyboard's controller waits for its acknowledgement and keeps the
    // times in the current profile (and the prohibit-sleep status in the
    // keyboard's state); a newer request replaces one still waiting.
    const QPointer<PerformanceRelay> relay(this);
    m_keyboard->setSleepTimes(
        m_state->currentProfile(), lightSleepTime, keyboardSleepTime, prohibitSleepStatus,
        [relay](KeyboardController::SleepTimes outcome) {
            if (!relay)
                return;
            switch (outcome) {
            case KeyboardController::SleepTimes::Set:
                relay->m_view.showTip(QCoreApplication::translate("DDevicePage", "Sleep time has been set"));
                break;
            case KeyboardController::SleepTimes::NotKept:
                relay->m_view.showTip(QCoreApplication::translate(
                    "DDevicePage", "The keyboard took the sleep time, but the profile could not keep it"));
                break;
            default:
                relay->m_view.showTip(QCoreApplication::translate("DDevicePage", "Sleep time set failed"));
                break;
            }
        });
}

void PerformanceRelay::onSetCurrentGamePadModeIndex(int gamePadIndex)
{
    if (!m_view.askYesNo(m_view.page, QCoreApplication::translate("DDevicePage", "Tip"),
                         QCoreApplication::translate("DDevicePage", "Note that the device will restart!"))) {
        // The performance page shows the keyboard's own mode again; nothing
        // is sent.
        m_performancePage->updateGamePadModeShow();
        return;
    }
    if (m_keyboard)
        m_keyboard->switchGamePadMode(gamePadIndex);
}

void PerformanceRelay::onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4)
{
    if (m_keyboard)
        m_keyboard->setKeyLocks(feature1, feature2, feature3, feature4);
}
