/*
 * Holds the pointers through which the editor reaches its controls, with one method that builds
 * them. The fields are null until setupUi has run, and it sets them all, so the editor must call
 * it before it touches any of them. The widgets belong to the dialog's Qt tree, not to this
 * struct: copying the struct copies pointers only, and they dangle once the dialog's children are
 * gone.
 */
#pragma once
// The widgets of the advanced-key editor, built in code under the object
// names the editor and its styling use.

class MySlider;
// Forward declarations are enough because only pointers are held; code that calls into a widget
// includes its header itself.
class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

struct SeniorKeysPageForm
{
    // Meant to run once per dialog: a second call would overwrite the pointers with those of a
    // second set of widgets.
    void setupUi(QDialog *dialog);

    QFrame *frame_Bg = nullptr;
    QFrame *frame_Title = nullptr;
    QLabel *label_Title = nullptr;
    QPushButton *pushButton_Close = nullptr;
    QFrame *widget_SeniorKeySetting = nullptr;
    QFrame *frame_Left = nullptr;
    QFrame *frame_TypeSel = nullptr;
    QRadioButton *radioButton_DKS = nullptr;
    QRadioButton *radioButton_MT = nullptr;
    QRadioButton *radioButton_TGL = nullptr;
    QToolButton *toolButton_ExplainInfo02 = nullptr;
    QPushButton *pushButton_NewCreate = nullptr;
    QStackedWidget *stackedWidget_Left = nullptr;
    QWidget *page_SeniorKesOperate = nullptr;
    // Pages by index: 0 DKS, 1 MT, 2 TGL.
    QStackedWidget *stackedWidget_2 = nullptr;
    QWidget *page_DKS = nullptr;
    QWidget *widget_DksSetting = nullptr;
    QFrame *frame_8 = nullptr;
    // Index 0 to 3 from top to bottom, so slot number n of a keystroke that counts from 1 is
    // element n - 1.
    QToolButton *toolButton_SeniorKey[4] = {};
    // Index 0 to 3 in reading order, one above each stroke picture.
    QLabel *label_Stroke[4] = {};
    // Built with an empty layout, ready to take the grid.
    QWidget *widget_DksDrawPage = nullptr;
    QWidget *page_MT = nullptr;
    QFrame *frame_13 = nullptr;
    QLabel *label_MT_Explain = nullptr;
    QLabel *label_9 = nullptr;
    QLabel *label_10 = nullptr;
    QToolButton *toolButton_HoldKey = nullptr;
    QToolButton *toolButton_ClickKey = nullptr;
    QLabel *label_13 = nullptr;
    MySlider *horizontalSlider_HoldDuration = nullptr;
    QLabel *label_HoldDuration = nullptr;
    QWidget *page_TGL = nullptr;
    QFrame *frame_20 = nullptr;
    QLabel *label_TGL_Explain = nullptr;
    QToolButton *toolButton_TglKey = nullptr;
    QFrame *frame_SeniorKeyEventList = nullptr;
    QLabel *label_EventTotalNum = nullptr;
    QWidget *widget_5 = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    QVBoxLayout *verticalLayout_11 = nullptr;
    QLabel *label_8 = nullptr;
    QWidget *page_EmptyTipAll = nullptr;
    QLabel *label_TipInfo = nullptr;
    QFrame *frame_11 = nullptr;
    QRadioButton *radioButton_SingleKey = nullptr;
    QRadioButton *radioButton_CombinationKeys = nullptr;
    QToolButton *toolButton_ExplainInfo = nullptr;
    QWidget *widget_6 = nullptr;
    QScrollArea *scrollArea_3 = nullptr;
    QWidget *scrollAreaWidgetContents_3 = nullptr;
    QVBoxLayout *verticalLayout_16 = nullptr;
    QFrame *frame_TipArea = nullptr;
    QLabel *label_SmallTip = nullptr;
};
