#pragma once
// The lighting page of the open keyboard: the effect of the key light or of
// the side light strip, with its brightness, speed, direction, full-colour
// switch and two colours; the custom per-key light schemes; the screen area
// the desktop-colour effect follows; and the ranges and colours of the
// hardware-sensing effect. Each change is stored in the current profile,
// sent to the keyboard as a light-mode report and announced to the device
// page, which hands it to the lighting engine.
//
// A drag on a slider is sent at most once per frame while it moves, a drag
// on the colour wheel when it is let go; either is stored once, when the
// mouse is released. A key held on a slider or on the wheel is such a drag
// until the key is let go, and a key pressed once is a click.
//
// The sliders, the wheel and the swatches (one Tab stop for the twenty)
// work from the keyboard: the arrows step a slider (Page Up and Down, Home
// and End too), move the wheel's marker and pick the colour under it, and
// move among the swatches; Space or Return chooses a swatch. The wheel's
// marker shows the colour being edited, wherever it came from.
//
// The implementation is split by concern: DLightsConfigPage.cpp (effects,
// records, reports, controls, the keyboard's own changes, texts),
// DLightsConfigPageCustom.cpp (custom-light schemes),
// DLightsConfigPageColor.cpp (colour choice and theme) and
// DLightsConfigPageExpand.cpp (screen area and hardware sensing). The
// widget-free rules are in src/lightSettings/.

#include "tavrinClock.h"
#include "deviceBase/lightModeSupportInfo.h"

#include "drovikSdkTypes.h"
#include "drovikSdkXmlRecords.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class ArrowWidget;
class DCustomLightListItem;
class DDataManager;
class DPluginWidget;
class KeyboardController;
class LightProfileStore;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class SVColorArea;
class keyboardButCustom;
class keyboardViewKeys;
class sliderCustomWidget;
struct themeColorInfo;

namespace Ui {
class DLightsConfigPage;
}

class DLightsConfigPage : public QWidget
{
    Q_OBJECT

public:
    // How long a drag waits before it sends again: one frame of the
    // keyboard's light.
    static constexpr int kFrameMs = 30;
    static constexpr int kCollectIntervalMs = 50;
    static constexpr int kCollectTicksPerGrab = 20;
    static constexpr int kCustomModeReportDelayMs = 5;

    // A null clock means the event loop's timers.
    // settings: the data manager with the computer's sensor values and the
    // keyboard picture's size; null: the program's.
    explicit DLightsConfigPage(QWidget *parent = nullptr, std::shared_ptr<tavrin::Clock> clock = nullptr,
                               DDataManager *settings = nullptr);
    ~DLightsConfigPage() override;

    // ---- called by the device page ----
    // The keyboard view's keys: their light display, and their colours for
    // the custom-light report.
    void setViewKeys(keyboardViewKeys *keys);
    void setProfileNumber(int profile);
    // The keyboard: its transport takes the reports, its profile file
    // (KeyboardController::lightStore()) keeps the settings.
    void setController(KeyboardController *controller);
    void setSupportedLightModes(const lightModeSupportInfo &keyboard, const lightModeSupportInfo &side);
    void reloadProfileLightMode();
    void updateLanguageTexts();
    void updateThemeStyle();
    // The index of the current custom-light scheme; -1 when no scheme is
    // current.
    int currentCustomLightIndex() const;
    void resendCustomLightConfig();
    void applyDeviceLightConfigChange(int hidType, int ledType);
    void applyDeviceCustomLightChange(int hidType, int ledType, int usingCustomIndex);
    void sendSideLightConfig(colorInfoData record);
    // Why music rhythm hears nothing (lightDealMain::MusicCapture); the page
    // says so while it shows the effect.
    void setMusicCaptureState(int state);

    // ---- state, for the device page and the tests ----
    int keyboardModeCode() const { return m_keyboardModeCode; }
    bool isKeyboardShown() const { return m_isKeyboardShown; }
    colorInfoData colorInfo() const { return m_colorInfo; }
    int usingCustomIndex() const { return m_usingCustomIndex; }
    QList<DCustomLightListItem *> customLightItems() const { return m_customLightItems; }
    hardwareSensingInfoData hardwareSensingRecord() const { return *m_sensingRecord; }
    SVColorArea *colorWheel() const { return m_colorWheel; }
    sliderCustomWidget *brightnessSlider() const { return m_brightnessSlider; }
    sliderCustomWidget *speedSlider() const { return m_speedSlider; }
    DPluginWidget *screenAreaPicker() const { return m_picker; }
    bool isCollectingScreenColour() const { return m_collectTimer != 0; }

    // Operations of the page used by its parts.
    void saveLightConfig(int lightConfigChangedFrom);
    void setRedChannel(int value);
    void setGreenChannel(int value);
    void setBlueChannel(int value);
    void clearCustomLightRows();
    void loadCustomLightList();
    void customLightConfigDealAndSend(int usingCustomIndex);
    void loadHardwareSensingConfig();
    void saveHardwareSensingConfig();

signals:
    void sigSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfoDataStu);
    void sigSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfoDataStu);
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfoDataStu);
    void sigLightConfigHaveChanged_Custom(int unused, colorInfoData colorInfoDataStu);
    void sigCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName);
    void sigSomeMessageTip_LightsConfigPage(QString strTip);
    void sigLightHardwareSensingColorChang(int typeIndex);

public slots:
    void onCurIndexChanged_KB_LightMode(int indexSel);
    void onCurIndexChanged_Side_LightMode(int indexSel);
    void onCurIndexChanged_LightTopOrBottomColor(int selIndex);
    void onCurIndexChanged_LedDirection(int selIndex);
    void onBackCurrentPositionNum_Brightness(int currPositionIndex);
    void onBackCurrentPositionNum_Speed(int currPositionIndex);
    void on_toolButton_LightSelectTypeChanged_clicked();
    void on_checkBox_FullColorMode_clicked();
    void on_comboBox_HardwareSensingType_currentIndexChanged(int index);
    void on_comboBox_HardwareSensingType_activated(int index);
    void onScrollSheetSet();
    // colour choice (DLightsConfigPageColor.cpp)
    void onGetRGB(int r, int g, int b);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onColorItemSelcSignal(QColor colour);
    void on_lineEdit_R_textEdited(const QString &text);
    void on_lineEdit_G_textEdited(const QString &text);
    void on_lineEdit_B_textEdited(const QString &text);
    void on_pushButton_BackgroundColor_clicked();
    void on_pushButton_LowColor_clicked();
    void on_pushButton_MiddleColor_clicked();
    void on_pushButton_HighColor_clicked();
    // custom lights (DLightsConfigPageCustom.cpp)
    void onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void onModifyCustomLightItemNameIsEmpty();
    void onModifyCustomLightItemNameSuccess();
    void onModifyCustomLightItemNameFailed();
    void onCustomLightUsingStatus(bool isUsing);
    void onUpdateAllKeysRgbTimeout_NextSend();
    // screen area and hardware sensing (DLightsConfigPageExpand.cpp)
    void onCollectDataUpdateRuning();
    void onTheEndMouseRelease();
    void onGetPcHardwareSensingInfoOk();
    void onHardwareSensingColorChanged(int typeIndex);
    void on_lineEdit_NormalRangeStart_textEdited(const QString &text);
    void on_lineEdit_NormalRangeEnd_textEdited(const QString &text);
    void on_lineEdit_OrangeRangeStart_textEdited(const QString &text);
    void on_lineEdit_OrangeRangeEnd_textEdited(const QString &text);
    void on_lineEdit_RedRangeStart_textEdited(const QString &text);
    void on_lineEdit_RedRangeEnd_textEdited(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // page core (DLightsConfigPage.cpp)
    // The view's key buttons; none without a view.
    QList<keyboardButCustom *> viewKeyList() const;
    void buildEffectGroups();
    void buildSliders();
    void setSliderColours(const themeColorInfo &theme);
    void setConstructorTexts();
    // The names a screen reader gives the controls that show a picture or
    // a colour instead of a text.
    void nameControls();
    void setModeButtonPictures(int kind);
    void selectModeButton(int kind);
    void markKeyboardButton(int code);
    void loadLightConfig(int kind);
    void showRecord();
    void showKeyboardModeParameters(int code);
    void showSideModeParameters(int code);
    void showControls(bool brightness, bool speed, bool colours, unsigned directions);
    // Stores the record; false (the user told, the stored record shown
    // again) when the store refuses.
    bool storeRecord();
    void announceAndSend(int lightConfigChangedFrom);
    void sendLightModeReport(const colorInfoData &record);
    void showModeTip();
    void selectSwatchColor(const QString &colour);
    void initColorSwatches();
    void switchLightKind(bool toKeyboard);
    // The keyboard's light store; none without a keyboard.
    LightProfileStore *lightStore() const;
    // Whether the keyboard names a profile file to read and store in.
    bool hasProfileFile() const;
    // The effect the profile marks in use for the kind; -1 when none.
    int effectInUse(int kind) const;
    // A slider moved: sent at most once per frame while the mouse is held,
    // stored when it is let go.
    void sliderMoved(int lightConfigChangedFrom);
    void sendDragFrame();
    void endSliderDrag();
    // colour choice (DLightsConfigPageColor.cpp)
    void showColour(int r, int g, int b);
    void setColourButtonSheet(QWidget *button, int r, int g, int b);
    void setPreviewSheet(int r, int g, int b);
    void channelEdited(QLineEdit *edit, int channel, const QString &text);
    // custom lights (DLightsConfigPageCustom.cpp)
    void setCustomLightRowsSelected(DCustomLightListItem *current);
    void customLightStoreFailed();
    void sendCustomLightModeReport();
    // screen area and hardware sensing (DLightsConfigPageExpand.cpp)
    void createScreenAreaPicker();
    void nameScreenAreaPicker();
    void startScreenColour();
    void stopScreenColour();
    void scheduleCollect();
    QPixmap grabScreen() const;
    void rangeEdited(int field, QLineEdit *edit, const QString &text);
    void showSensingRanges();
    // Stores the page's hardware-sensing record in the profile; false when
    // it was not kept.
    bool storeSensingRecord();
    void showSensingColours();
    void setSensingButtonSheet(QWidget *button, const QColor &colour);
    void fillSensorTypes();
    // The sensor list follows the sensors the computer has; a chosen sensor
    // the computer does not give now is stood in for on the page, and
    // stays the profile's choice.
    void followOfferedSensors();
    // The sensor that colours the keys now (hardwareSensing::shownSensorType).
    int shownSensingType() const;
    // The line under the expanded effects that says why the keys stay dark.
    void updateEffectNotice();
    void styleEffectNotice(const themeColorInfo &theme);
    // The record with colour 1 of the range the chosen sensor's value lies
    // in (*level 1 to 6), black when there is no value (*level 0), or
    // unchanged when the value lies in no range (*level 0).
    colorInfoData withSensedColour(const colorInfoData &record, int *level) const;

    Ui::DLightsConfigPage *ui;
    std::shared_ptr<tavrin::Clock> m_clock;
    DDataManager *m_dataManager = nullptr;
    QPointer<keyboardViewKeys> m_viewKeys;
    int m_profileNumber = 1;
    QString m_swatchBorderColor = QStringLiteral("52, 52, 86");
    QString m_swatchCheckedBorderColor = QStringLiteral("255, 143, 31");
    QPointer<KeyboardController> m_controller;
    QPointer<ArrowWidget> m_tipWindow;
    SVColorArea *m_colorWheel = nullptr;
    int m_currentRed = 0;
    int m_currentGreen = 0;
    int m_currentBlue = 0;
    bool m_isColorAreaPressed = false;
    // The last value each of the red, green and blue edits accepted.
    int m_lastChannelValue[3] = {0, 0, 0};
    QStringList m_swatchColors;
    bool m_isKeyboardShown = true;
    sliderCustomWidget *m_brightnessSlider = nullptr;
    sliderCustomWidget *m_speedSlider = nullptr;
    lightModeSupportInfo m_keyboardModeSupport;
    lightModeSupportInfo m_sideModeSupport;
    colorInfoData m_colorInfo{};
    int m_pendingTopColor[3] = {0, 0, 0};
    int m_pendingBottomColor[3] = {0, 0, 0};
    int m_keyboardModeCode = -1;
    int m_sideModeCode = -1;
    QButtonGroup *m_keyboardGroup = nullptr;
    QButtonGroup *m_sideGroup = nullptr;
    QButtonGroup *m_colourGroup = nullptr;
    QButtonGroup *m_directionGroup = nullptr;
    QVBoxLayout *m_customLightLayout = nullptr;
    DCustomLightListItem *m_currentCustomLightItem = nullptr;
    QList<DCustomLightListItem *> m_customLightItems;
    int m_usingCustomIndex = -1;
    bool m_selectFirstSlotOnCustom = true;
    QString m_scrollBarStyle;
    int m_textDefaultRgb[3] = {0, 0, 0};
    int m_textCheckedRgb[3] = {0, 0, 0};
    // a slider drag in progress: which setting moved, whether it changed
    // since the drag began, a frame whose end sends what is pending
    bool m_sliderHeld = false;
    bool m_dragChanged = false;
    bool m_dragSendPending = false;
    int m_dragReason = 0;
    quint64 m_dragFrame = 0;
    quint64 m_customModeReport = 0;
    // screen area
    QWidget *m_pickerHost = nullptr;
    DPluginWidget *m_picker = nullptr;
    quint64 m_collectTimer = 0;
    int m_collectTicks = 0;
    // hardware sensing
    std::unique_ptr<hardwareSensingInfoData> m_sensingRecord;
    // the record holds the open profile's settings
    bool m_sensingLoaded = false;
    int m_sensingBackground[3] = {0, 0, 0};
    int m_musicCaptureState = 0;
    QLabel *m_effectNotice = nullptr;
};
