/*
 * Gathers plain pointers to the macro editor's widgets in one nested struct, which the page's code
 * reaches through m_form. The recording code reads its settings from these widgets, compares them
 * with the object an event arrived for, and switches them between the idle and recording looks.
 * Since the event filter dereferences m_form on its first lines, the form must exist before any
 * filtered widget delivers an event.
 */
#pragma once
// The widgets of the macro editor, by the names the page's slots and styles
// use.

#include "ui/mainwidget/macroPage/DMacroPage.h"

class QLineEdit;
class QRadioButton;

// Every pointer starts null and the struct deletes nothing. Some style sheets select by object
// name, such as QFrame#frame_Record, so those object names must stay in step with the selectors.
struct DMacroPage::Form
{
    QFrame *frame_Bg = nullptr;
    QFrame *frame_Title = nullptr;
    QFrame *frame_LogoSet = nullptr;
    QLabel *label_Title = nullptr;
    QPushButton *pushButton_Close = nullptr;

    QFrame *frame_Left = nullptr;
    // Disabled while a recording runs, together with frame_34, frame_Center and frame_Right, so
    // the macro being recorded cannot be switched or edited from them.
    QFrame *frame_29 = nullptr;
    QFrame *frame_3 = nullptr;
    QLabel *label_MacroGroup = nullptr;
    QPushButton *pushButton_Import = nullptr;
    QPushButton *pushButton_Add = nullptr;
    QWidget *widget_4 = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    QFrame *frame_24 = nullptr;
    QLabel *label_10 = nullptr;
    QFrame *frame_34 = nullptr;
    QRadioButton *radioButton_NoDelay = nullptr;
    QRadioButton *radioButton_RecordDelay = nullptr;
    QRadioButton *radioButton_DefaultDelay = nullptr;
    // Read once when a recording starts; text that is not a number counts as 0.
    QLineEdit *lineEdit_DefaultDelayNum = nullptr;
    QLabel *label_11 = nullptr;
    // A frame acting as a button through the event filter. While the pointer is over it mouse
    // events are not recorded, which keeps the click that stops a recording out of the macro.
    QFrame *frame_Record = nullptr;
    QFrame *frame_RecordIco = nullptr;
    QLabel *label = nullptr;

    QFrame *frame_Center = nullptr;
    QLabel *label_12 = nullptr;
    QPushButton *pushButton_ClearMacroLst = nullptr;
    QPushButton *pushButton_MoveUp = nullptr;
    QPushButton *pushButton_MoveDown = nullptr;
    QFrame *frame_5 = nullptr;
    QStackedWidget *stackedWidget_2 = nullptr;
    QWidget *page_catchList = nullptr;
    QWidget *page_isEmpty = nullptr;
    QWidget *widget_5 = nullptr;
    // Each recorded row sets the scroll bar 40 past its maximum, which Qt clamps: 140 becomes 100
    // when the maximum is 100.
    QScrollArea *scrollArea_3 = nullptr;
    QWidget *scrollAreaWidgetContents_3 = nullptr;
    QLabel *label_14 = nullptr;
    QPushButton *pushButton_2 = nullptr;
    QLabel *label_TotalTime = nullptr;

    QFrame *frame_Right = nullptr;
    QFrame *frame_6 = nullptr;
    QFrame *frame_8 = nullptr;
    QLabel *label_InsertMacro = nullptr;
    QLabel *label_5 = nullptr;
    QRadioButton *radioButton_InsertAfter = nullptr;
    QRadioButton *radioButton_InsertBefore = nullptr;
    QLabel *label_6 = nullptr;
    QRadioButton *radioButton_Key = nullptr;
    QRadioButton *radioButton_Mouse = nullptr;
    QRadioButton *radioButton_Delay = nullptr;
    QLabel *label_7 = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_Key = nullptr;
    QWidget *page_Mouse = nullptr;
    QWidget *page_Delay = nullptr;
    // Shows the name of the pressed key, not typed text. The length limit is set from the name
    // first, as setText would otherwise cut a longer one.
    QLineEdit *lineEdit_EnterKey = nullptr;
    QRadioButton *radioButton_MouseLeft = nullptr;
    QRadioButton *radioButton_MouseCenter = nullptr;
    QRadioButton *radioButton_MouseRight = nullptr;
    QLineEdit *lineEdit_EnterDelayNum = nullptr;
    QPushButton *pushButton_InsertMacro = nullptr;

    QFrame *frame_9 = nullptr;
    QFrame *frame_13 = nullptr;
    QLabel *label_Property = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *lineEdit_DelayNum = nullptr;
    QLabel *label_9 = nullptr;
    QLabel *label_4 = nullptr;
    QRadioButton *radioButton_KeyboardEvent = nullptr;
    QRadioButton *radioButton_MouseEvent = nullptr;
    QStackedWidget *stackedWidget_Property = nullptr;
    QWidget *page_1 = nullptr;
    QWidget *page_2 = nullptr;
    QLabel *label_3 = nullptr;
    // Shares the captured key code and name with lineEdit_EnterKey, so the latest capture in
    // either field replaces the earlier one.
    QLineEdit *lineEdit_PressKey = nullptr;
    QLabel *label_13 = nullptr;
    QRadioButton *radioButton_1left = nullptr;
    QRadioButton *radioButton_2center = nullptr;
    QRadioButton *radioButton_3right = nullptr;
    QPushButton *pushButton_ModifyMacro = nullptr;

    QFrame *frame_TipArea = nullptr;
    // Shows how to end a recording while one runs, then gets m_tipText back.
    QLabel *label_SmallTip = nullptr;
};
