#pragma once
// The performance page: the Windows-key lock options, the light and keyboard
// sleep times and the game-pad mode of the open keyboard's current profile,
// and a button that opens the desktop's keyboard settings. The page stores
// the Win-lock options in the profile; every change goes to the device page
// as a signal, which sends the reports.

#include "desktop/KeyboardPropertiesLauncher.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class DPerformancePage;
}

class KeyboardController;
class KeyboardState;

class DPerformancePage : public QWidget
{
    Q_OBJECT

public:
    explicit DPerformancePage(QWidget *parent = nullptr);
    ~DPerformancePage() override;

    void setCurrentProfileIndex(int index);
    // The open keyboard, whose open layer's profile the page shows and
    // keeps, and whose prohibit-sleep and game-pad mode it follows (its
    // session's state); none: the page shows the defaults.
    void setKeyboard(KeyboardController *keyboard);
    // Fills the page from the profile and the open keyboard's state.
    void loadProfileFunctionInfo();
    void updateGamePadModeShow();
    void retranslateText();
    void updateThemeStyle();

    // The keyboard settings program the button starts; the button is hidden
    // while there is none.
    void setKeyboardPropertiesProgram(const keyboardProperties::Program &program);

    Ui::DPerformancePage *form() const { return ui; }

signals:
    void sigResetoreCurrentProfile();
    void sigLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4);
    void sigLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
    void sigSetCurrentGamePadModeIndex(int gamePadIndex);

private slots:
    void on_checkBox_disableALT_TAB_clicked();
    void on_checkBox_disableALT_F4_clicked();
    void on_checkBox_disableSHIFT_TAB_clicked();
    void on_checkBox_disableWindowsKey_clicked();
    void on_pushButton_Restore_clicked();
    void on_pushButton_keyboardProperties_clicked();
    void on_checkBox_ProhibitSleep_clicked();
    void on_pushButton_SubmitSleepTime_clicked();
    void on_radioButton_GamePadDisable_clicked();
    void on_radioButton_GamePadXbox360_clicked();
    void on_radioButton_GamePadClassical_clicked();

private:
    void setPageTexts();
    void storeAndSendWinLock();
    void showProhibitSleep();

    Ui::DPerformancePage *ui = nullptr;
    QPointer<KeyboardController> m_keyboard;
    QPointer<KeyboardState> m_state;
    int m_profileIndex = 1;
    keyboardProperties::Program m_propertiesProgram;
};
