#pragma once
// The widget tree of the performance page, built in code: the Win-lock
// options, the sleep times, the game-pad mode and two buttons, one member
// per widget named by its object name. setupUi connects the page's
// on_<object>_clicked slots by name.

#include <QCoreApplication>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace Ui {

class DPerformancePage
{
    Q_DECLARE_TR_FUNCTIONS(DPerformancePage)
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QFrame *frame_Bg03, *frame_Left, *frame_3, *frame_4, *frame_Center, *frame_5, *frame_6, *frame_ProhibitSleep,
        *frame_7, *frame_GamePad, *frame, *frame_Right;
    QLabel *label, *label_2, *label_3, *label_4, *label_5, *label_6;
    QCheckBox *checkBox_disableWindowsKey, *checkBox_disableSHIFT_TAB, *checkBox_disableALT_TAB,
        *checkBox_disableALT_F4, *checkBox_ProhibitSleep;
    QLineEdit *lineEdit_LightSleep, *lineEdit_KeyboardSleep;
    QPushButton *pushButton_SubmitSleepTime, *pushButton_keyboardProperties, *pushButton_Restore;
    QRadioButton *radioButton_GamePadDisable, *radioButton_GamePadXbox360, *radioButton_GamePadClassical;
};

} // namespace Ui
