#pragma once
// The performance page's settings that go to the keyboard: the light's and
// the keyboard's sleep times, the game-pad mode and the keys the keyboard
// locks. The page asks; this relay checks the times, asks before the
// keyboard restarts into another game-pad mode, calls the shown keyboard's
// KeyboardController and tells the outcome in the device page's tips.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class DPerformancePage;
class KeyboardController;
class KeyboardSessions;
class KeyboardState;
class QWidget;

// What the relay uses of the device page.
struct PerformanceRelayView
{
    // The parent of its question.
    QWidget *page = nullptr;
    // A modal yes/no question; true for yes.
    std::function<bool(QWidget *parent, const QString &title, const QString &text)> askYesNo;
    // A passing tip.
    std::function<void(const QString &text)> showTip;
};

class PerformanceRelay : public QObject
{
    Q_OBJECT

public:
    // The keyboard must not fall asleep sooner than this, in seconds.
    static constexpr int kShortestKeyboardSleepSeconds = 300;

    // Connects itself to the performance page's requests; the keyboard it
    // serves is the current one of `sessions`.
    PerformanceRelay(DPerformancePage *performancePage, KeyboardSessions *sessions, PerformanceRelayView view,
                     QObject *parent = nullptr);

public slots:
    void onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
    void onSetCurrentGamePadModeIndex(int gamePadIndex);
    // The performance page's order: the Windows key, Shift+Tab, Alt+Tab, Alt+F4.
    void onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4);

private:
    DPerformancePage *m_performancePage;
    PerformanceRelayView m_view;
    QPointer<KeyboardState> m_state;
    QPointer<KeyboardController> m_keyboard;
};
