/*
 * Holds pointers to the widgets that setupUi creates, all null until it has run. The struct
 * deletes nothing: the widgets belong to the dialog through Qt's parent chain, so the pointers
 * dangle once the dialog is destroyed.
 */
#pragma once
// The widgets of the Snap Tap editor, built in code under the object names
// the editor and its styling use.

class QDialog;
// Forward declarations are enough for pointers; code that calls into a widget must include its Qt
// header itself.
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

struct SnapTapPageForm
{
    // Has to run before any member is used.
    void setupUi(QDialog *dialog);

    QFrame *frame_Bg = nullptr;
    QFrame *frame_Title = nullptr;
    QLabel *label_Title = nullptr;
    QPushButton *pushButton_Close = nullptr;
    QFrame *widget_SeniorKeySetting = nullptr;
    QFrame *frame_Left = nullptr;
    QFrame *frame_TypeSel = nullptr;
    QLabel *label = nullptr;
    QPushButton *pushButton_SnapTapStatus = nullptr;
    QLineEdit *lineEdit_Key01 = nullptr;
    QPushButton *pushButton = nullptr;
    QLineEdit *lineEdit_Key02 = nullptr;
    QPushButton *pushButton_NewCreate = nullptr;
    // Page 0 is page_SnapTapOperate, page 1 is page_EmptyTipAll.
    QStackedWidget *stackedWidget_Left = nullptr;
    QWidget *page_SnapTapOperate = nullptr;
    QFrame *frame_13 = nullptr;
    QLabel *label_Explain = nullptr;
    QLabel *label_9 = nullptr;
    QLabel *label_10 = nullptr;
    QToolButton *toolButton_Key01 = nullptr;
    QToolButton *toolButton_Key02 = nullptr;
    QFrame *frame_SeniorKeyEventList = nullptr;
    QLabel *label_EventTotalNum = nullptr;
    QToolButton *toolButton_ExplainInfo = nullptr;
    QWidget *widget_5 = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    // Its last item is a stretch; rows belong before it.
    QVBoxLayout *verticalLayout_11 = nullptr;
    QLabel *label_8 = nullptr;
    QWidget *page_EmptyTipAll = nullptr;
    QLabel *label_TipInfo = nullptr;
    QFrame *frame_11 = nullptr;
    QLabel *label_ExplainTip = nullptr;
    QWidget *widget_6 = nullptr;
    QScrollArea *scrollArea_3 = nullptr;
    QWidget *scrollAreaWidgetContents_3 = nullptr;
    QVBoxLayout *verticalLayout_16 = nullptr;
    QFrame *frame_TipArea = nullptr;
    // Page 0 shows label_SmallTip, page 1 shows pushButton_SaveToDevice.
    QStackedWidget *stackedWidget = nullptr;
    QLabel *label_SmallTip = nullptr;
    QPushButton *pushButton_SaveToDevice = nullptr;
};
