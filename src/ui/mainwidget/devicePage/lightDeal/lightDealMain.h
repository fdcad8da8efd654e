#pragma once
// The lighting engine as the device page drives it: the page creates one,
// hands it the open device, its key buttons and side-light LEDs, the light
// settings the user chooses, and starts and stops it with the device.
//
// This build keeps what the page hands over and answers the page's
// questions; the effects computed on the computer (tick threads, frame
// streaming, music rhythm, screen colour, hardware sensing) are not part of
// it yet: the keyboard runs its own effects. The light-synchronous switch
// already tells the keyboard (report 0x16) so that the keyboard's state
// follows the page.

#include "ui/mainwidget/devicePage/hidStructInfoAll.h"
#include "ui/mainwidget/devicePage/lightModeSupportInfo.h"

#include "drovikSdkTypes.h"

#include <QList>
#include <QObject>
#include <QPoint>

class MainHidInterFace;
class QTimer;
class keyboardButCustom;
class sideLightButtonCustom;

class lightDealMain : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;

    explicit lightDealMain(QObject *parent = nullptr);
    ~lightDealMain() override;

    // The open device's key buttons, row by row (empty cells null), and
    // side-light LEDs; the page fills them before it starts the engine.
    keyboardButCustom *keyButtonTable[kRows][kColumns] = {};
    QList<sideLightButtonCustom *> sideLightButtons;

    void setHidStructInfo(const hidStructInfoAll &info);
    hidStructInfoAll hidStructInfo() const { return m_hidInfo; }
    // The transport light reports go to; null when the open device went.
    void setHidInterface(MainHidInterFace *hidInterface);
    MainHidInterFace *hidInterface() const { return m_hidInterface; }
    // Speed and brightness level counts; a brightness count of 0 counts as 1.
    void setLightLevelInfo(const lightModeSupportInfo &keys, const lightModeSupportInfo &sideLight);
    int keyBrightnessLevels() const { return m_keyLevels.brightnessLevelCount; }
    int sideBrightnessLevels() const { return m_sideLevels.brightnessLevelCount; }
    void setMusicRhythmLayout(int keyCount, int bars, double lowHz, double highHz);
    int musicRhythmBars() const { return m_rhythmBars; }
    // Reads the current profile's keyboard and side-light settings in use.
    void loadProfileLightConfig();
    void setPreviewEnabled(bool enabled);
    bool isPreviewEnabled() const { return m_previewEnabled; }
    void setLightEngineRunning(bool running);
    bool isKeyboardTickRunning() const { return m_keyboardTickRunning; }
    bool isSideTickRunning() const { return m_sideTickRunning; }
    // On: the keyboard takes its colours from the computer (report 0x16 with
    // byte 6 = 1, repeated every 3 s); off: the keyboard's own effects.
    void setLightSynchronousMode(bool on);
    bool isLightSynchronousMode() const { return m_synchronous; }
    void setKeyboardColorInfo(const colorInfoData &info);
    void setKeyboardColorInfoHaveChanged(const colorInfoData &info);
    void setSideColorInfo(const colorInfoData &info);
    void setSideColorInfoHaveChanged(const colorInfoData &info);
    colorInfoData keyboardColorInfo() const { return m_keyboardColor; }
    colorInfoData sideColorInfo() const { return m_sideColor; }
    // Kept only while the device is connected through its 2.4 GHz receiver.
    void setInteractLightsPointXY(int row, int column);
    QPoint interactPoint() const { return m_interactPoint; }
    void sendCustomLightToKeyboard(int flag, int usingFlagIndex);

private:
    void sendLightSynchronous(bool on);

    hidStructInfoAll m_hidInfo;
    MainHidInterFace *m_hidInterface = nullptr;
    lightModeSupportInfo m_keyLevels;
    lightModeSupportInfo m_sideLevels;
    int m_rhythmKeyCount = 0;
    int m_rhythmBars = 0;
    bool m_previewEnabled = false;
    bool m_keyboardTickRunning = false;
    bool m_sideTickRunning = false;
    bool m_synchronous = false;
    QTimer *m_keepAlive = nullptr;
    colorInfoData m_keyboardColor{};
    colorInfoData m_sideColor{};
    QPoint m_interactPoint{-1, -1};
};
