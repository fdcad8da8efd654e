#pragma once
// The lighting side of the device page: the lighting page's effects to the
// shown keyboard's KeyboardController (and so to its lighting engine), the
// keys pressed for the effects that react to them, and the light changes
// the keyboard reports made on the keyboard itself, shown on the lighting
// page and the keyboard view. The custom-light effect lets the keys be
// chosen on the view (KeySelection) and shows their colours; the effects
// that react to presses make the key customisation page catch the presses.

#include "drovikSdkTypes.h"

#include <QObject>

#include <functional>

class DCustomKeysPage;
class DLightsConfigPage;
class KeyboardController;
class KeyboardSessions;
class KeySelection;
class dragShowArea;
class hidDeviceJoinFrame;
class keyboardViewKeys;

// What the relay drives of the device page.
struct LightsRelayView
{
    DLightsConfigPage *lightsPage = nullptr;
    // The key customisation page, built on the first call.
    std::function<DCustomKeysPage *()> customKeysPage;
    keyboardViewKeys *viewKeys = nullptr;
    KeySelection *keySelection = nullptr;
    // The keyboard's light changes come from its session.
    KeyboardSessions *sessions = nullptr;
    // The keyboard view and its drag overlay, as the page holds them now
    // (each open builds them again).
    std::function<hidDeviceJoinFrame *()> keyboardView;
    std::function<dragShowArea *()> dragArea;
    // The feature page shown (deviceConstants.h).
    std::function<int()> featurePage;
    // The controller of the keyboard shown; null when none is open.
    std::function<KeyboardController *()> lightController;
};

class LightsRelay : public QObject
{
    Q_OBJECT

public:
    // Connects itself to the lighting page, the key customisation page and
    // the keyboards' light reports.
    explicit LightsRelay(LightsRelayView view, QObject *parent = nullptr);

public slots:
    void onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfoDataStu);
    void onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfoDataStu);
    void onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfoDataStu);
    void onInteractLightsPointXY(int indexX, int indexY);
    // The keyboard changed its lights itself (hidType 0: the keys' effect).
    void onLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);

private:
    // The keys' colours show on the view (the custom-light effect), and the
    // overlay lets them be chosen, or not.
    void showKeyColours(bool shown, bool choosable);

    LightsRelayView m_view;
};
