/*
 * Holds the pointers through which the page's sources reach their widgets, grouped by the function
 * page they belong to. The widget classes are only declared ahead, so a source that calls into one
 * must include that class's own header. No pointer has an initial value, so setupUi has to run
 * before any member is read. The class has no destructor: deleting it frees no widget, and their
 * lifetime is left to Qt's parent and child tree.
 */
#pragma once
// The widget tree of the trigger page, built in code: one member per widget
// and layout the page, its styles and its tests reach, named by its object
// name. setupUi builds it under the page, sets the form's texts and
// connects the page's on_<object>_clicked slots by name.

#include <QCoreApplication>

class CustomButton;
class MySlider;
class QBoxLayout;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace Ui {

class DTriggerSettingPage
{
    // Gives the class tr() without a QObject base, under the context DTriggerSettingPage; changing
    // that name would lose the lookups of existing translations. The macro leaves the access at
    // private, so the public label must follow it.
    Q_DECLARE_TR_FUNCTIONS(DTriggerSettingPage)
public:
    void setupUi(QWidget *page);
    // Kept apart from setupUi so that the texts can be set again without building the widgets
    // anew.
    void retranslateUi(QWidget *page);

    // menu
    QFrame *frame_004, *frame_28, *frame_29, *frame_30;
    QLabel *label_10;
    CustomButton *toolButton_Travel, *toolButton_Axial, *toolButton_Calibration, *toolButton_Rate,
        *toolButton_DeadZone;
    QStackedWidget *stackedWidget_ALL;

    // page 0: travel and rapid trigger
    QWidget *page_TravelKeys;
    QFrame *frame_004A, *frame_AAA, *frame_3, *frame_18, *frame_22, *frame_21, *frame_23, *frame_Bottom, *frame,
        *frame_15, *frame_SecondExplain;
    // The object name is part of the theme's style sheet selectors, as with
    // scrollAreaWidgetContents, so renaming it here and in setupUi means changing the sheets too.
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QLabel *label_9, *label_8, *label_QuickExplain, *label_SecondExplain;
    QHBoxLayout *horizontalLayout_31, *horizontalLayout_33;
    MySlider *horizontalSlider_TriggerTravel;
    QWidget *widget_TriggerTravel;
    QCheckBox *checkBox_QuickTrigger, *checkBox_SecondarySensitivity;
    QToolButton *toolButton_QuickTriggerExplain;
    // Swaps the single press and release slider on page_SecondClose for the separate sliders on
    // page_SecondOpen, following checkBox_SecondarySensitivity.
    QStackedWidget *stackedWidget;
    QWidget *page_SecondClose, *page_SecondOpen, *page_Other;
    QFrame *frame_Top_2, *frame_Top_3, *frame_Top_4, *frame_Top, *frame_2, *frame_7, *frame_SliderNum;
    QLabel *label_3, *label_4, *label_5, *label, *label_AntiShake;
    QHBoxLayout *horizontalLayout_15, *horizontalLayout_18, *horizontalLayout_21, *horizontalLayout_6;
    MySlider *horizontalSlider_PressReleaseJourney, *horizontalSlider_PressJourney, *horizontalSlider_ReleaseJourney;
    QWidget *widget_PressReleaseJourney, *widget_PressJourney, *widget_ReleaseJourney;
    QHBoxLayout *horizontalLayout_28, *horizontalLayout_29, *horizontalLayout_30;
    // Show the values of the three sliders above as text made by millimetres().
    QLabel *label_Journey3, *label_PressJourneySecond4, *label_ReleaseJourneySecond5;
    QWidget *widget_TriggerKeyBg;
    QFrame *frame_8, *frame_17, *frame_0001;
    QToolButton *toolButton_MagneticKeyExplain;
    QWidget *widget_SensitivityShow;
    QVBoxLayout *verticalLayout_4;

    // page 1: switch types
    QWidget *page_Axial;
    QFrame *frame_31, *frame_33, *frame_32;
    QLabel *label_AxialTypeExplain, *label_Tip;
    QStackedWidget *stackedWidget_2;
    QWidget *page_AxialTypeList, *widget_4, *page_NoHave;
    QScrollArea *scrollArea_2;
    QWidget *scrollAreaWidgetContents_2;
    QVBoxLayout *verticalLayout_27;

    // page 2: calibration
    QWidget *page_CalibrationKeys;
    QFrame *frame_24, *frame_CCC, *frame_16;
    QStackedWidget *stackedWidget_Calibration;
    QWidget *page_ModeOld, *page_ModeNew;
    QFrame *frame_RightBottom_2, *frame_RightBottom, *frame_RightBottom_3;
    QLabel *label_6, *label_7, *label_AllKeysCalibration, *label_OneKeyCalibration, *label_AnyKeysCalibration;
    QCheckBox *checkBox_CalibrationMode;
    QToolButton *toolButton_Explain, *toolButton_Explain_2, *toolButton_Explain_3, *toolButton_LeftIco,
        *toolButton_RightIco;
    QPushButton *pushButton_KeyCalibration, *pushButton_KeyCalibration_AllKeys, *pushButton_KeyCalibration_AnyKeys,
        *pushButton_ResetSensitivity;

    // page 3: report rate
    QWidget *page_RateReturn;
    QFrame *frame_25, *frame_Center, *frame_6, *frame_5, *frame_SliderRateNum, *frame_4, *frame_BBB;
    QLabel *label_2, *label_Rate;
    QHBoxLayout *horizontalLayout_9;
    QRadioButton *radioButton_1K, *radioButton_2K, *radioButton_4K, *radioButton_8K;
    QPushButton *pushButton_TriggerApply;
    // Grouped with the rate widgets, yet its slot switches the live depth shown by the travel
    // display.
    QCheckBox *checkBox_IntensityTracking;

    // page 4: dead zones
    QWidget *page_DeadZone;
    QFrame *frame_26, *frame_41, *frame_42, *frame_Top_6, *frame_Top_5;
    QLabel *label_13, *label_12, *label_11;
    // The theme fills the top slider in the press colour and the bottom one in the release colour.
    MySlider *horizontalSlider_DeadZone_Top, *horizontalSlider_DeadZone_Bottom;
    QWidget *widget_DeadZone_Top, *widget_DeadZone_Bottom;
    QHBoxLayout *horizontalLayout_58, *horizontalLayout_54;
};

} // namespace Ui
