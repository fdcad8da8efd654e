#pragma once
// The Hall-effect side of the device page: the trigger page (built here, in
// the page's tab) and the keyboard view, relayed to the shown keyboard's
// KeyboardController and shown from its KeyboardState. Trigger values per
// key, live travel, switch types, dead zones, report rate, anti-shake, the
// Snap Tap switch and the calibrations: the trigger page, the switch-type
// list and the Snap Tap editor ask, this relay picks the keys on the view,
// calls the controller and shows the outcome on the keys, the trigger page
// and the page's tips. The calibration runs themselves (the chosen key, the
// board calibration and its wait for the keyboard's last status) are the
// controller's.
//
// A report that cannot be queued (the keyboard is gone) is logged, nothing
// is stored or drawn for it, and the user is told that the device is not
// connected instead of seeing a success.

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include "session/KeyboardState.h"

#include <functional>

class DTriggerSettingPage;
class KeyboardController;
class QWidget;
class TextMoveWidget;
class dragShowArea;
class hidDeviceJoinFrame;
class keyboardButCustom;
class keyboardViewKeys;

// What the relay drives of the device page.
struct HallEffectRelayView
{
    // The tab the trigger page goes into (it has a layout).
    QWidget *triggerTab = nullptr;
    keyboardViewKeys *viewKeys = nullptr;
    // The hint over the keyboard view.
    TextMoveWidget *moveTip = nullptr;
    // The keyboard view and its drag overlay, as the page holds them now
    // (each open builds them again).
    std::function<hidDeviceJoinFrame *()> keyboardView;
    std::function<dragShowArea *()> dragArea;
    // The view's key at a grid place; null where there is none.
    std::function<keyboardButCustom *(int row, int column)> keyAt;
    // Whether the drag overlay takes the pointer over the view.
    std::function<void(bool over)> setDragOverlay;
    // The feature page shown (deviceConstants.h).
    std::function<int()> featurePage;
    // A passing tip, and a message the user closes.
    std::function<void(const QString &text)> showTip;
    std::function<void(const QString &title, const QString &text)> showMessage;
};

class HallEffectRelay : public QObject
{
    Q_OBJECT

public:
    HallEffectRelay(HallEffectRelayView view, QObject *parent = nullptr);

    DTriggerSettingPage *triggerPage() const { return m_triggerPage; }

    // The shown keyboard (none: both null).
    void setKeyboard(KeyboardState *state, KeyboardController *controller);

    // Another feature page was chosen: the key chosen for a calibration is
    // forgotten; the trigger page's tab with it, and its calibration mode
    // ends.
    void forgetCalibrationKey();
    void leaveTriggerPage();
    // The trigger page starts over: shown again, or the keyboard's own
    // trigger values restored.
    void resetTriggerPage();
    // The hint over the keyboard view in the current language: the
    // mixed-switch remark on the Travel tab of a keyboard with switch types,
    // else the calibration's.
    QString moveTipText() const;
    // The hint during a calibration (kind 0: all keys, 1: chosen keys), and
    // while the keyboard is in mixed-switch mode.
    static QString calibrationTipText(int kind);
    static QString mixedSwitchTipText();

public slots:
    void onTriggerSettingPage_CurrFunction(int function);
    // A change of the view's selection (clicked: a key's click; change > 0:
    // it went into the selection).
    void onTheDragAreaHaveChanged(int clicked, int change, int row, int column);
    void onIntensityTrackingListenStatus(bool on);
    void onMagnetsKeysApplyConfig(int mode, int press, int release, int rapidPress, int rapidRelease);
    void onMagnetsKeyboardDefaultSensitivity();
    // The trigger values the current profile keeps go to the keyboard again
    // and onto the keys.
    void AxisTriggerDataUpdate();
    void onKeyAntiShakeCurrentNum(int value);
    void onKeyRateOfReturnCurrentNum(int rate);
    void onQuerySnaptapBindingKeyStatus();
    void onSetSnaptapBindingKeyStatus(int value);
    void onMagneticSwitchKeysAxialType(int switchType, int travel);
    void onDeadZoneNumHaveChanged_TopOrBottom(int top, int bottom);
    void onCalibrationMode(int on);
    void onTheMagneticKeyboardCalibrationPoint(int row, int column);
    void onKeyCalibrationStartRuning();
    void onTheMagneticKeyboardCalibrationStatusBack(int status);
    void onAllKeysCalibrationMode(int kind, int start);

private:
    // The shown keyboard's controller while its transport is there; null
    // otherwise.
    KeyboardController *controller() const;
    QList<keyboardButCustom *> selectedKeys() const;
    // The selected keys for a per-key setting: false when no keyboard is
    // there or no key is selected (the user is told).
    bool keysForSetting(QList<keyboardButCustom *> *keys);
    keyboardButCustom *keyAt(int row, int column) const;
    // The shown keyboard's travel range (none told without one).
    KeyboardState::TravelRange travelRange() const;
    // The trigger page's Travel function shows the values the chosen keys
    // hold (with none chosen, most keys).
    void showChosenKeysTriggerValues();
    void sendLiveTravelMask();
    void showClickState(bool multiSelect, bool lightColours);
    void showDragState();
    // What the keyboard told of a board calibration, on the view.
    void markCalibratedKeys(const QList<QPair<int, int>> &places);
    void boardCalibrationEnded(int end);

    HallEffectRelayView m_view;
    DTriggerSettingPage *m_triggerPage = nullptr;
    QPointer<KeyboardState> m_state;
    QPointer<KeyboardController> m_keyboard;
    int m_triggerFunctionTab = 0;
    bool m_liveTracking = false;
    QList<QPointer<keyboardButCustom>> m_calibratedKeys;
};
