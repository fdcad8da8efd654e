#pragma once
// The trigger page of a Hall-effect keyboard: actuation travel and rapid
// trigger (one sensitivity, or separate press and release values) for the
// selected keys, switch types, key calibration, report rate and dead zones.
// The page writes nothing to the keyboard or to files: every setting leaves
// as a signal to the device page, which sends the reports.
//
// Its value boxes report synchronously, so one user action can pass through
// the apply step several times; the settings of one action go out once, with
// the values the page holds when the action ends.
//
// The implementation is split: DTriggerSettingPage.cpp (construction, the
// reset, the function switch, texts, help pop-ups, calibration, report rate
// and dead zones), DTriggerSettingPageTravel.cpp (travel and rapid trigger),
// DTriggerSettingPageTheme.cpp (the theme) and DTriggerSettingPageForm.cpp
// (the widget tree).

#include <QPointer>
#include <QWidget>

#include "session/KeyboardState.h"

class ArrowWidget;
class DAxialTypeListShowPage;
class DSensitivityShowWidget;
class DTriggerSettingCustomControl;
class QButtonGroup;
class QSlider;
class QTimer;
class QVBoxLayout;
class keyboardViewKeys;
class sliderCustomWidget;

namespace Ui {
class DTriggerSettingPage;
}

class DTriggerSettingPage : public QWidget
{
    Q_OBJECT

public:
    explicit DTriggerSettingPage(QWidget *parent = nullptr);
    ~DTriggerSettingPage() override;

    // ---- called by the device page ----
    // The keyboard view's keys, which show switch types and dead zones with
    // their functions.
    void setViewKeys(keyboardViewKeys *keys);
    // The open keyboard's state (null: none): its ranges, capabilities,
    // anti-shake and rate of return show here, and what it tells as it
    // happens. The device page hands it down when another keyboard opens.
    void setKeyboard(KeyboardState *state);
    // Takes over the open keyboard's ranges and resets every control.
    void resetDeviceTriggerData();
    void clearLiveTravelDisplay();
    void exitCalibrationMode();
    void resetCalibrationButtons();
    // Shows a key's dead zones without sending them.
    void setDeadZoneValues(int top, int bottom);
    // Shows the trigger values keys hold (mode, press and release points,
    // rapid-trigger press and release) on the Travel function without
    // sending them; ignored while another function is shown.
    void showKeyTriggerValues(int type, int pressNum, int releaseNum, int quickTriggerPressNum,
                              int quickTriggerReleaseNum);
    void retranslateText();
    void updateThemeStyle();

    // ---- what the page shows and holds, for its host and the tests ----
    Ui::DTriggerSettingPage *form() const { return ui; }
    int currentFunction() const { return m_currFunctionIndex; }
    bool isCalibrationRunning() const { return m_isCalibrationRunning; }
    int displayStep() const { return m_displayStep; }
    DSensitivityShowWidget *travelDisplay() const { return m_travelDisplay; }
    DTriggerSettingCustomControl *travelBox() const { return m_travelBox; }
    DTriggerSettingCustomControl *pressReleaseBox() const { return m_pressReleaseBox; }
    DTriggerSettingCustomControl *topDeadZoneBox() const { return m_topDeadZoneBox; }
    DTriggerSettingCustomControl *bottomDeadZoneBox() const { return m_bottomDeadZoneBox; }
    sliderCustomWidget *antiShakeSlider() const { return m_antiShakeSlider; }
    sliderCustomWidget *rateSlider() const { return m_rateSlider; }
    DAxialTypeListShowPage *axialTypeList() const;
    ArrowWidget *explainTip() const;
    // The six trigger values: travel, press and release points, the one
    // rapid-trigger sensitivity, its press and release values.
    QList<int> triggerValues() const;

signals:
    void sigMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R, int strengthNum_QuickTrigger_L,
                                   int strengthNum_QuickTrigger_R);
    void sigMagnetsKeyboardDefaultSensitivity();
    void sigKeyAntiShakeCurrentNum(int KeyAntiShakeNum);
    void sigKeyRateOfReturnCurrentNum(int rateOfReturnNumDel);
    void sigCalibrationMode(int selMode);
    void sigKeyCalibrationStartRuning();
    void sigAllKeysCalibrationMode(int type, int selMode);
    void sigIntensityTrackingListenStatus(bool isOpenTracking);
    void sigDragArea_TriggerSettingPage(int startX, int startY, int endX, int endY);
    void sigTriggerSettingPage_CurrFunction(int currFunctionIndex);
    void sigDeadZoneNumHaveChanged_TopOrBottom(int beadZoneNumTop, int beadZoneNumBottom);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    // form buttons, connected by name
    void on_checkBox_QuickTrigger_clicked();
    void on_checkBox_SecondarySensitivity_clicked();
    void on_checkBox_IntensityTracking_clicked();
    void on_checkBox_CalibrationMode_clicked();
    void on_pushButton_TriggerApply_clicked();
    void on_pushButton_ResetSensitivity_clicked();
    void on_pushButton_KeyCalibration_clicked();
    void on_pushButton_KeyCalibration_AllKeys_clicked();
    void on_pushButton_KeyCalibration_AnyKeys_clicked();
    void on_radioButton_1K_clicked();
    void on_radioButton_2K_clicked();
    void on_radioButton_4K_clicked();
    void on_radioButton_8K_clicked();

    void onCurIndexChanged_Function(int selIndex);
    void onBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum);
    void onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum,
                                                      int QuickTriggerPressNum, int QuickTriggerReleaseNum);
    void onBackCurrentPositionNum_Speed(int KeyAntiShakeNum);
    void onBackCurrentPositionNum_RateOfReturn(int rateOfReturnNum);

    void onSliderPressReleaseJourneyValue(int Value);
    void onSliderPressReleaseJourneyReleased();
    void onSliderPressReleaseJourneyPressed();
    void onSliderPressJourneyValue(int Value);
    void onSliderPressJourneyReleased();
    void onSliderPressJourneyPressed();
    void onSliderReleaseJourneyValue(int Value);
    void onSliderReleaseJourneyReleased();
    void onSliderReleaseJourneyPressed();
    void onSliderTriggerTravelValue(int Value);
    void onSliderTriggerTravelReleased();
    void onSliderTriggerTravelPressed();
    void onSliderTriggerValue_TopDeadZone(int Value);
    void onSliderTriggerReleased_TopDeadZone();
    void onSliderTriggerPressed_TopDeadZone();
    void onSliderTriggerValue_BottomDeadZone(int Value);
    void onSliderTriggerReleased_BottomDeadZone();
    void onSliderTriggerPressed_BottomDeadZone();

    void onPosNumBack_PressRelease(int Value);
    void onPosNumBack_Press(int Value);
    void onPosNumBack_Release(int Value);
    void onPosNumBack_TriggerTravel(int Value);
    void onPosNumBack_TopDeadZone(int Value);
    void onPosNumBack_BottomDeadZone(int Value);

    void onExplainShow();
    void theExplainQuickTriggerShow();
    void theExplainMagneticKeyShow();
    void onExplainShow_2();
    void onExplainShow_3();
    void onTestRuning();
    void onScrollSheetSet();

private:
    // The open keyboard's travel range and capability values (none open:
    // an empty range, -1).
    KeyboardState::TravelRange travelRange() const;
    int capability(int which) const;
    QPointer<KeyboardState> m_state;

    // The open keyboard's anti-shake and rate of return on the sliders and
    // their labels.
    void showBoardValues();

    // One user action: the settings it changes go out once, when it ends.
    class Action;
    friend class Action;

    void setPageTexts();
    // The names a screen reader gives the controls that show no text.
    void nameControls();
    QString pressText() const;
    QString releaseText() const;
    void resetFunctionButtons();
    void markFunctionButton(int index);
    void rebuildAxialTypeList();
    void updateCalibrationButtonTexts();
    void applyPaintedColours();
    void showRapidTriggerWidgets(bool shown);
    // The three rapid-trigger sliders and labels show the page's values.
    void showRapidTriggerValues();
    // A value box's report: the slider takes it and its release runs.
    void takeBoxValue(QSlider *slider, int value, void (DTriggerSettingPage::*released)());
    void showRateIndex(int index);
    QString millimetres(int position) const;
    void showExplainTip(QWidget *button, QWidget *content, int width, int height, int arrowX, int dx, int dy);
    // The settings of the current action, sent when it ends.
    void requestApply();
    void requestDeadZones();
    void sendPending();

    Ui::DTriggerSettingPage *ui = nullptr;
    DSensitivityShowWidget *m_travelDisplay = nullptr;
    sliderCustomWidget *m_antiShakeSlider = nullptr;
    sliderCustomWidget *m_rateSlider = nullptr;
    DTriggerSettingCustomControl *m_pressReleaseBox = nullptr;
    DTriggerSettingCustomControl *m_pressBox = nullptr;
    DTriggerSettingCustomControl *m_releaseBox = nullptr;
    DTriggerSettingCustomControl *m_travelBox = nullptr;
    DTriggerSettingCustomControl *m_topDeadZoneBox = nullptr;
    DTriggerSettingCustomControl *m_bottomDeadZoneBox = nullptr;
    QButtonGroup *m_functionButtonGroup = nullptr;
    QTimer *m_testTimer = nullptr;
    QString m_scrollSheet;

    int m_strengthNum = 0;
    int m_strengthNum_L = 0;
    int m_strengthNum_R = 0;
    int m_strengthNum_QuickTrigger = 0;
    int m_strengthNum_QuickTrigger_L = 0;
    int m_strengthNum_QuickTrigger_R = 0;
    int m_displayStep = 1;
    bool m_isOperateEnabled = true;
    int m_currFunctionIndex = -1;
    bool m_isCalibrationRunning = false;
    QPointer<ArrowWidget> m_explainTip;
    QPointer<DAxialTypeListShowPage> m_axialTypeListPage;
    QVBoxLayout *m_axialTypeListLayout = nullptr;

    int m_actionDepth = 0;
    bool m_applyPending = false;
    bool m_deadZonesPending = false;
    QPointer<keyboardViewKeys> m_viewKeys;
};
