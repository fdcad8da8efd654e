// The Hall-effect relay of the device page (see HallEffectRelay.h). Its
// texts are the device page's, translated in its context.

#include "ui/mainwidget/devicePage/HallEffectRelay.h"

#include "DDataManager.h"
#include "deviceBase/deviceConstants.h"
#include "session/KeyboardController.h"
#include "session/KeyboardSession.h"
#include "session/KeyboardState.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"
#include "ui/widgets/TextMoveWidget.h"

#include <QColor>
#include <QCoreApplication>
#include <QLayout>
#include <QMap>
#include <QSet>
#include <QVector>

#include <list>
#include <tuple>

namespace {

constexpr int kRows = device::kGridRows;
constexpr int kColumns = device::kGridColumns;
using device::kTriggerPage;
// Function numbers as the trigger page reports them to onTriggerSettingPage_CurrFunction, which
// keeps the latest in m_triggerFunctionTab. The -1 set by leaveTriggerPage matches neither of
// them.
constexpr int kTravelTab = 0;
constexpr int kDeadZoneTab = 4;
using device::kMagneticDeviceType;

// The (row, column) pairs of the keys in list order, null entries skipped; an empty list gives an
// empty result.
QList<QPair<int, int>> placesOf(const QList<keyboardButCustom *> &keys)
{
    QList<QPair<int, int>> places;
    for (const keyboardButCustom *key : keys) {
        if (key)
            places.append(qMakePair(key->getGridRow(), key->getGridColumn()));
    }
    return places;
}

// The setting most of the keys hold (of equally common ones, the one that
// got there first in the list's order).
const keyboardButCustom *prevailingTriggerSetting(const QList<keyboardButCustom *> &keys)
{
    // Two keys hold the same setting only when all five values are equal; a difference in one of
    // them makes a separate entry in the count.
    const auto setting = [](const keyboardButCustom *key) {
        return std::make_tuple(key->getTriggerMode(), key->getTriggerTravel(), key->getTriggerReleaseTravel(),
                               key->getRapidTriggerPress(), key->getRapidTriggerRelease());
    };
    // The map needs an ordering for its key type, which std::tuple supplies. The call with nullptr
    // stands inside decltype and is never run, so no null key is read.
    QMap<decltype(setting(nullptr)), int> counts;
    const keyboardButCustom *best = nullptr;
    int bestCount = 0;
    for (const keyboardButCustom *key : keys) {
        // Keys without trigger values have no say; when no key has any, the result is null and the
        // caller has nothing to show.
        if (!key->hasTriggerValues())
            continue;
        // operator[] starts an unseen setting at 0, so its first key counts as 1.
        const int count = ++counts[setting(key)];
        // Strictly greater keeps the earlier leader on a tie. With settings A, B, B, A the best
        // goes to A at count 1, to B at count 2, and stays B when A also reaches 2.
        if (count > bestCount) {
            best = key;
            bestCount = count;
        }
    }
    return best;
}

} // namespace

// The view must arrive with triggerTab, its layout and viewKeys set, because the body uses them at
// once. The callbacks in it are only stored here and called later.
HallEffectRelay::HallEffectRelay(HallEffectRelayView view, QObject *parent)
    : QObject(parent)
    , m_view(std::move(view))
{
    m_triggerPage = new DTriggerSettingPage(m_view.triggerTab);
    m_triggerPage->setViewKeys(m_view.viewKeys);
    // Adding the page to the layout makes the tab its parent, so the tab owns it and m_triggerPage
    // is a plain pointer that lives as long as the tab does.
    m_view.triggerTab->layout()->addWidget(m_triggerPage);
    DTriggerSettingPage *page = m_triggerPage;
    connect(page, &DTriggerSettingPage::sigMagnetsKeysApplyConfig, this, &HallEffectRelay::onMagnetsKeysApplyConfig);
    connect(page, &DTriggerSettingPage::sigMagnetsKeyboardDefaultSensitivity, this,
            &HallEffectRelay::onMagnetsKeyboardDefaultSensitivity);
    connect(page, &DTriggerSettingPage::sigKeyAntiShakeCurrentNum, this, &HallEffectRelay::onKeyAntiShakeCurrentNum);
    connect(page, &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum, this,
            &HallEffectRelay::onKeyRateOfReturnCurrentNum);
    connect(page, &DTriggerSettingPage::sigCalibrationMode, this, &HallEffectRelay::onCalibrationMode);
    connect(page, &DTriggerSettingPage::sigKeyCalibrationStartRuning, this,
            &HallEffectRelay::onKeyCalibrationStartRuning);
    connect(page, &DTriggerSettingPage::sigAllKeysCalibrationMode, this, &HallEffectRelay::onAllKeysCalibrationMode);
    connect(page, &DTriggerSettingPage::sigIntensityTrackingListenStatus, this,
            &HallEffectRelay::onIntensityTrackingListenStatus);
    connect(page, &DTriggerSettingPage::sigTriggerSettingPage_CurrFunction, this,
            &HallEffectRelay::onTriggerSettingPage_CurrFunction);
    connect(page, &DTriggerSettingPage::sigDeadZoneNumHaveChanged_TopOrBottom, this,
            &HallEffectRelay::onDeadZoneNumHaveChanged_TopOrBottom);

    // What the other pages ask: the key picked on the view in calibration
    // mode, the switch type chosen in the list. (The Snap Tap editor's
    // switch comes through the main window, which connects the editor to
    // onQuerySnaptapBindingKeyStatus and onSetSnaptapBindingKeyStatus.)
    DDataManager *data = DDataManager::instance();
    // The data manager is one shared object, but the connections have this relay as receiver, so
    // Qt drops them when the relay is destroyed.
    connect(data, &DDataManager::sigTheMagneticKeyboardCalibrationPoint, this,
            &HallEffectRelay::onTheMagneticKeyboardCalibrationPoint);
    connect(data, &DDataManager::sigMagneticSwitchKeysAxialType, this, &HallEffectRelay::onMagneticSwitchKeysAxialType);
}

// Switches the relay to another keyboard, or to none with two nulls. State and controller are
// compared and rewired separately, so one may change while the other stays.
void HallEffectRelay::setKeyboard(KeyboardState *state, KeyboardController *controller)
{
    m_triggerPage->setKeyboard(state);
    // Only a real change rewires. Connecting again for the same state would deliver each
    // calibration status twice and show its tip twice.
    if (state != m_state) {
        if (m_state)
            disconnect(m_state, nullptr, this, nullptr);
        // Held in a QPointer, so it reads as null once the state is destroyed, and the checks of
        // m_state elsewhere cover that case too.
        m_state = state;
        if (state)
            connect(state, &KeyboardState::sigKeyCalibration, this,
                    &HallEffectRelay::onTheMagneticKeyboardCalibrationStatusBack);
    }
    // The same guard for the controller: a second connection would run boardCalibrationEnded twice
    // for one end.
    if (controller != m_keyboard) {
        if (m_keyboard)
            disconnect(m_keyboard, nullptr, this, nullptr);
        m_keyboard = controller;
        if (controller) {
            connect(controller, &KeyboardController::sigBoardCalibrationKeys, this,
                    &HallEffectRelay::markCalibratedKeys);
            connect(controller, &KeyboardController::sigBoardCalibrationEnded, this,
                    &HallEffectRelay::boardCalibrationEnded);
        }
    }
}

// ---- helpers ---------------------------------------------------------------------------------

KeyboardController *HallEffectRelay::controller() const
{
    // Requires both a living controller and a transport, so it is the gate for work that has to
    // reach the keyboard. The calibration methods use m_keyboard directly instead, so that the
    // controller's own calibration state follows even without a transport.
    return m_keyboard && m_keyboard->hasTransport() ? m_keyboard.data() : nullptr;
}

QList<keyboardButCustom *> HallEffectRelay::selectedKeys() const
{
    // Collected afresh on each call, without null entries; the list is empty when the page has no
    // keyboard view at the moment.
    QList<keyboardButCustom *> keys;
    if (hidDeviceJoinFrame *view = m_view.keyboardView()) {
        for (keyboardButCustom *key : view->getSelectedKeys()) {
            if (key)
                keys.append(key);
        }
    }
    return keys;
}

// The gate for the per-key settings. A true result means that controller() was not null and that
// *keys has at least one entry; the callers rely on it when they use controller() without another
// check.
bool HallEffectRelay::keysForSetting(QList<keyboardButCustom *> *keys)
{
    // A keyboard the page already knows is gone says so, as one that goes
    // while the values are sent does.
    if (!controller()) {
        // The keyboard is checked before the selection, so with neither there the user reads about
        // the connection, and *keys is left as it was.
        m_view.showTip(QCoreApplication::translate("DDevicePage", "Device not connected"));
        return false;
    }
    *keys = selectedKeys();
    if (keys->isEmpty())
        m_view.showTip(QCoreApplication::translate("DDevicePage", "Please select one Key first"));
    return !keys->isEmpty();
}

KeyboardState::TravelRange HallEffectRelay::travelRange() const
{
    // Without a state a default-constructed range is returned, so callers need no check of their
    // own.
    return m_state ? m_state->travelRange() : KeyboardState::TravelRange();
}

keyboardButCustom *HallEffectRelay::keyAt(int row, int column) const
{
    // Places outside the grid never reach the page's callback. One such place is the (-1, -1) that
    // onIntensityTrackingListenStatus passes on when no key was clicked.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return nullptr;
    return m_view.keyAt(row, column);
}

// ---- the page around it ------------------------------------------------------------------------

void HallEffectRelay::forgetCalibrationKey()
{
    if (m_keyboard)
        m_keyboard->forgetCalibrationKey();
}

void HallEffectRelay::leaveTriggerPage()
{
    // No function counts as open from here on: showChosenKeysTriggerValues returns early and
    // moveTipText falls back to the calibration text until the page reports a function again.
    m_triggerFunctionTab = -1;
    m_triggerPage->exitCalibrationMode();
}

void HallEffectRelay::resetTriggerPage()
{
    m_triggerPage->resetDeviceTriggerData();
}

QString HallEffectRelay::moveTipText() const
{
    // All of these must hold for the mixed-switch remark: the trigger page is shown, a keyboard is
    // there, it reports switch types, and the Travel tab is open.
    if (m_view.featurePage() == kTriggerPage && m_state
        && m_state->capabilityValue(KeyboardState::SwitchTypes) == 1 && m_triggerFunctionTab == kTravelTab)
        return mixedSwitchTipText();
    // Any other case gives the text for all keys, kind 0, even if the last run was started for
    // chosen keys.
    return calibrationTipText(0);
}

QString HallEffectRelay::calibrationTipText(int kind)
{
    // Kind 0 picks the wording for all keys, any other value the one for chosen keys.
    // Untranslated, kind 0 gives "(Please press all keys)All keys calibration in progress ...".
    const QString press = kind == 0 ? QCoreApplication::translate("DDevicePage", "Please press all keys")
                                    : QCoreApplication::translate("DDevicePage", "Please press keys");
    const QString progress = kind == 0
                                 ? QCoreApplication::translate("DDevicePage", "All keys calibration in progress ...")
                                 : QCoreApplication::translate("DDevicePage", "Keys calibration in progress ...");
    //: %1 what to press, %2 the calibration's progress.
    return QCoreApplication::translate("DDevicePage", "(%1)%2").arg(press, progress);
}

QString HallEffectRelay::mixedSwitchTipText()
{
    //: A remark in brackets; %1 the remark.
    return QCoreApplication::translate("DDevicePage", "(%1)")
        .arg(QCoreApplication::translate("DDevicePage", "Into mix axial modle"));
}

// ---- selection on the trigger page ------------------------------------------------------------

void HallEffectRelay::onTriggerSettingPage_CurrFunction(int function)
{
    // The mixed-switch remark belongs to the Travel tab alone, so opening another function takes
    // the hint away.
    if (function != kTravelTab)
        m_view.moveTip->hide();
    // Stored before the values are shown, because showChosenKeysTriggerValues checks this member
    // and would return early on the old number.
    m_triggerFunctionTab = function;
    // The Travel function starts over (the page resets it): it shows what
    // the keys hold, not a value of its own.
    if (function == kTravelTab)
        showChosenKeysTriggerValues();
}

void HallEffectRelay::showChosenKeysTriggerValues()
{
    // Callers need not check what is shown: off the Travel tab this does nothing and the trigger
    // page keeps its values.
    if (m_view.featurePage() != kTriggerPage || m_triggerFunctionTab != kTravelTab)
        return;
    // The values the keyboard holds for the keys a change would go to; with
    // no key chosen, those of the whole board.
    QList<keyboardButCustom *> keys = selectedKeys();
    // With nothing selected, the keys of the view stand in for the choice; entries with key code 0
    // are left out and do not influence the prevailing setting.
    if (keys.isEmpty()) {
        for (keyboardButCustom *key : m_view.viewKeys->getKeyInfoList()) {
            if (key && key->getKeyCode() != 0)
                keys.append(key);
        }
    }
    // When none of the keys has trigger values the result is null and the page's display is left
    // alone.
    if (const keyboardButCustom *shown = prevailingTriggerSetting(keys))
        m_triggerPage->showKeyTriggerValues(shown->getTriggerMode(), shown->getTriggerTravel(),
                                            shown->getTriggerReleaseTravel(), shown->getRapidTriggerPress(),
                                            shown->getRapidTriggerRelease());
}

void HallEffectRelay::sendLiveTravelMask()
{
    // The whole selection goes out each time, not the difference, so the new list replaces the
    // watched places as the selection changes. An empty selection is sent as an empty list.
    if (KeyboardController *keyboard = controller())
        keyboard->watchKeyTravel(placesOf(selectedKeys()));
    // Cleared even without a keyboard, since the travel on display belonged to the earlier
    // selection.
    m_triggerPage->clearLiveTravelDisplay();
}

// Every change of the selection comes through here. The order matters: the dead-zone tab is dealt
// with first and ends the call, then come the mixed-switch hint, the live travel watch and at last
// the trigger values.
void HallEffectRelay::onTheDragAreaHaveChanged(int clicked, int change, int row, int column)
{
    const bool triggerPage = m_view.featurePage() == kTriggerPage;
    if (triggerPage && m_triggerFunctionTab == kDeadZoneTab) {
        // The dead-zone tab shows the clicked key's dead zones, nothing more.
        if (keyboardButCustom *key = keyAt(row, column))
            m_triggerPage->setDeadZoneValues(key->getDeadZoneTop(), key->getDeadZoneBottom());
        // On this tab neither the live travel watch nor the trigger values follow the selection.
        return;
    }
    if (triggerPage && m_triggerFunctionTab == kTravelTab && m_state
        && m_state->capabilityValue(KeyboardState::SwitchTypes) == 1) {
        // The set keeps one entry per distinct type: three keys of types 3, 3 and 5 give size 2
        // and bring up the remark, while 3, 3 and 3 give size 1 and hide it.
        QSet<int> types;
        for (const keyboardButCustom *key : selectedKeys())
            types.insert(key->getAxialTypeId());
        // Below two also covers an empty selection, so the remark goes away when the last key is
        // deselected.
        if (types.size() < 2) {
            m_view.moveTip->hide();
        } else if (m_view.moveTip->isHidden()) {
            // Set only while the hint is hidden; a hint already on screen keeps its text.
            m_view.moveTip->setText(mixedSwitchTipText());
            m_view.moveTip->show();
        }
    }
    // The keyboard reports travel for the places it was last given, so the list is sent again with
    // each change while tracking is on.
    if (triggerPage && m_liveTracking)
        sendLiveTravelMask();
    // A key clicked into the choice shows what the keyboard says it holds;
    // any other change shows the values of the keys chosen now.
    if (clicked == 1 && change > 0) {
        // This only asks the keyboard; no values are shown in this call. Without a session the
        // question is dropped.
        if (m_keyboard && m_keyboard->session())
            m_keyboard->session()->queryKeyTrigger(row, column);
    } else {
        // Reached for drags, for clicks that take a key out, and for the call made when live
        // tracking starts.
        showChosenKeysTriggerValues();
    }
}

void HallEffectRelay::onIntensityTrackingListenStatus(bool on)
{
    // Set before the call below, which sends the places to watch only when this flag is on. Its
    // arguments mean no click and no key: clicked 0 avoids the query, and row and column -1 find
    // no key.
    m_liveTracking = on;
    if (on)
        onTheDragAreaHaveChanged(0, -1, -1, -1);
    else if (KeyboardController *keyboard = controller())
        keyboard->stopWatchingKeyTravel();
}

// ---- trigger values ----------------------------------------------------------------------------

void HallEffectRelay::onMagnetsKeysApplyConfig(int mode, int press, int release, int rapidPress, int rapidRelease)
{
    // Sends first and draws afterwards, so the keys on the view never show values that were not
    // accepted for sending.
    QList<keyboardButCustom *> keys;
    if (!keysForSetting(&keys))
        return;
    // The controller gets plain key codes and grid places, not the widgets, in the order of the
    // selection.
    QList<KeyboardController::Key> chosen;
    for (const keyboardButCustom *key : keys)
        chosen.append({key->getKeyCode(), key->getGridRow(), key->getGridColumn()});
    // Only Done leaves the switch and goes on to the drawing; the two other outcomes return with
    // the keys unchanged.
    switch (controller()->applyTriggerValues(chosen, {mode, press, release, rapidPress, rapidRelease})) {
    case KeyboardController::Applied::Done:
        break;
    case KeyboardController::Applied::NotSent:
        m_view.showTip(QCoreApplication::translate("DDevicePage", "Device not connected"));
        return;
    case KeyboardController::Applied::Refused:
        return; // not from this page: its keys are on the grid, its fields in range (logged)
    }
    // What the keyboard now holds is drawn on the keys.
    const KeyboardState::TravelRange range = travelRange();
    // Precision and decimals come from the keyboard's travel range, so the numbers on the keys are
    // written in the steps of this keyboard.
    for (keyboardButCustom *key : keys)
        key->setTriggerShowInfo(mode, range.precision, range.decimals(), press, release,
                                rapidPress, rapidPress, rapidRelease, true);
    m_view.showTip(QCoreApplication::translate("DDevicePage", "Operate successful"));
}

void HallEffectRelay::onMagnetsKeyboardDefaultSensitivity()
{
    KeyboardController *keyboard = controller();
    if (!keyboard)
        return;
    // The keyboard's values are restored before the page starts over. Without a connected keyboard
    // neither happens and the page keeps its values.
    keyboard->restoreDefaultTriggerValues();
    m_triggerPage->resetDeviceTriggerData();
}

void HallEffectRelay::AxisTriggerDataUpdate()
{
    KeyboardController *keyboard = controller();
    const KeyboardState *state = keyboard ? keyboard->state() : nullptr;
    // Goes on only for a magnetic keyboard that is on layer 0; on any other layer the keys are not
    // touched.
    if (!state || state->deviceType() != kMagneticDeviceType || state->currentLayer() != 0)
        return;
    // The keys take what the keyboard was sent.
    std::list<axisTriggerDataStu> records;
    // The controller fills the records while sending. A false result ends the call before anything
    // is drawn.
    if (!keyboard->resendStoredTriggerValues(state->currentProfile(), &records))
        return;
    // Records name keys by key code, so they are matched through this map. value() gives null for
    // a code without a button, and such a record is skipped.
    const QMap<int, keyboardButCustom *> buttons = m_view.viewKeys->getKeyButtonMap();
    const KeyboardState::TravelRange range = travelRange();
    for (const axisTriggerDataStu &r : records) {
        if (keyboardButCustom *key = buttons.value(r.keyCode))
            key->setTriggerShowInfo(r.mode, range.precision, range.decimals(), r.pressTravel,
                                    r.releaseTravel, r.rapidTriggerPress, r.rapidTriggerPress,
                                    r.rapidTriggerRelease, true);
    }
    // Comes after the loop because it reads the values back from the keys; earlier it would show
    // the old ones.
    showChosenKeysTriggerValues();
}

// ---- whole-board settings ----------------------------------------------------------------------------

void HallEffectRelay::onKeyAntiShakeCurrentNum(int value)
{
    KeyboardController *keyboard = controller();
    // A missing controller and a failed send take the same branch, so both give the tip about the
    // connection.
    if (keyboard && keyboard->setAntiShake(value)) {
        m_view.showTip(QCoreApplication::translate("DDevicePage", "Operate successful"));
    } else {
        m_view.showTip(QCoreApplication::translate("DDevicePage", "Device not connected"));
    }
}

void HallEffectRelay::onKeyRateOfReturnCurrentNum(int rate)
{
    // The notice about the restart comes before the rate is sent, and it is shown whether or not a
    // keyboard is connected.
    m_view.showMessage(QCoreApplication::translate("DDevicePage", "Tip"),
                       QCoreApplication::translate("DDevicePage", "Note that the device will restart!"));
    KeyboardController *keyboard = controller();
    if (keyboard && keyboard->setReportRate(rate)) {
        m_view.showTip(QCoreApplication::translate("DDevicePage", "Operate successful"));
    } else {
        m_view.showTip(QCoreApplication::translate("DDevicePage", "Device not connected"));
    }
}

void HallEffectRelay::onQuerySnaptapBindingKeyStatus()
{
    // Without a connected keyboard nothing is asked and no tip appears.
    if (KeyboardController *keyboard = controller())
        keyboard->querySnapTapSwitch();
}

void HallEffectRelay::onSetSnaptapBindingKeyStatus(int value)
{
    if (KeyboardController *keyboard = controller())
        keyboard->setSnapTapSwitch(value);
}

// ---- switch types and dead zones ---------------------------------------------------------------

void HallEffectRelay::onMagneticSwitchKeysAxialType(int switchType, int travel)
{
    Q_UNUSED(travel) // the switch-type table gives the travel
    QList<keyboardButCustom *> keys;
    if (!keysForSetting(&keys))
        return;
    // The whole board's table goes out; the keys show the new type once the
    // keyboard has it.
    const QSet<const keyboardButCustom *> chosen(keys.cbegin(), keys.cend());
    // Starts at 0 in every place, which is what a place without a key sends.
    QVector<int> types(device::kGridPlaces, 0);
    // Places count row by row, so division gives the row and the remainder the column: place
    // kColumns + 2 is row 1, column 2.
    for (int place = 0; place < device::kGridPlaces; ++place) {
        // Keys outside the choice send the type they already have; otherwise setting one key would
        // reset the others. With type 2 chosen for one key, a neighbour of type 1 stays at 1 in
        // the table.
        if (const keyboardButCustom *key = keyAt(place / kColumns, place % kColumns))
            types[place] = chosen.contains(key) ? switchType : key->getAxialTypeId();
    }
    // On failure the call ends here, so the keys go on showing their former type.
    if (!controller()->applySwitchTypes(types)) {
        m_view.showTip(QCoreApplication::translate("DDevicePage", "Device not connected"));
        return;
    }
    // Travel, code and colour all come from the table entry of the chosen type, so the keys match
    // what that type says.
    const switchAxisInfo axis = DDataManager::instance()->getSwitchAxisInfo(switchType);
    for (keyboardButCustom *key : keys)
        key->setAxialTypeInfo(switchType, axis.travel, axis.code, axis.color);
    m_view.showTip(QCoreApplication::translate("DDevicePage", "Operate successful"));
}

// Works like the switch types: the table for the whole board goes out, and the chosen keys take
// the new values only after it was sent.
void HallEffectRelay::onDeadZoneNumHaveChanged_TopOrBottom(int top, int bottom)
{
    QList<keyboardButCustom *> keys;
    if (!keysForSetting(&keys))
        return;
    const QSet<const keyboardButCustom *> chosen(keys.cbegin(), keys.cend());
    // Each place holds a (top, bottom) pair, laid out row by row as for the switch types; places
    // without a key send (0, 0).
    QVector<QPair<int, int>> zones(device::kGridPlaces, qMakePair(0, 0));
    for (int place = 0; place < device::kGridPlaces; ++place) {
        // Unchosen keys repeat their own zones. With (3, 4) set on one key, a neighbour holding
        // (1, 2) still sends (1, 2).
        if (const keyboardButCustom *key = keyAt(place / kColumns, place % kColumns))
            zones[place] = chosen.contains(key) ? qMakePair(top, bottom)
                                                : qMakePair(key->getDeadZoneTop(), key->getDeadZoneBottom());
    }
    // Failure leaves the zones stored in the keys as they were, so the next table built from them
    // does not carry values that were never sent.
    if (!controller()->applyDeadZones(zones)) {
        m_view.showTip(QCoreApplication::translate("DDevicePage", "Device not connected"));
        return;
    }
    // The keys must take the new zones, because they are the source of the next table and of the
    // values the dead-zone tab shows on a click.
    for (keyboardButCustom *key : keys)
        key->setDeadZoneNum(top, bottom);
    m_view.showTip(QCoreApplication::translate("DDevicePage", "Operate successful"));
}

// ---- the keyboard view's two input states ----------------------------------------------------------

void HallEffectRelay::showClickState(bool multiSelect, bool lightColours)
{
    // Clicks go to the single keys only once the overlay is out of the way. Key calibration asks
    // for multi-selection here, a calibration of the board does not.
    m_view.setDragOverlay(false);
    if (hidDeviceJoinFrame *view = m_view.keyboardView())
        view->setMultiSelectMode(multiSelect);
    // The frame may be absent; the overlay and the selection mode are switched all the same.
    if (keySelectFrame *keys = m_view.viewKeys->getKeySelectFrame()) {
        keys->setSideLightButtonsShow(false);
        keys->setAllKeysLightColorShowStatus(lightColours);
    }
}

// The counterpart of showClickState and the state every calibration returns to: keys are chosen by
// dragging over the view, several at a time.
void HallEffectRelay::showDragState()
{
    m_view.setDragOverlay(true);
    if (hidDeviceJoinFrame *view = m_view.keyboardView())
        view->setMultiSelectMode(true);
    // Fetched once and used on both sides of the drag area's step; it may be null, and the
    // overlay, the view and the keys are still handled.
    keySelectFrame *keys = m_view.viewKeys->getKeySelectFrame();
    if (keys)
        keys->setSideLightButtonsShow(false);
    if (dragShowArea *area = m_view.dragArea())
        area->setDragAreaEnabled(true);
    if (keys)
        keys->setAllKeysLightColorShowStatus(true);
    for (keyboardButCustom *key : m_view.viewKeys->getKeyInfoList()) {
        if (!key)
            continue;
        key->setLightShowEnabled(false);
        // Alpha 0 makes the colour fully transparent, so no light colour is left over the key.
        key->setKeyLightColor(QColor(0, 0, 0, 0));
    }
}

// ---- key calibration -----------------------------------------------------------------------------

void HallEffectRelay::onCalibrationMode(int on)
{
    // The mode is the keyboard's state; the view follows it.
    if (m_keyboard)
        m_keyboard->setKeyCalibrationMode(on == 1);
    else if (m_state)
        m_state->setCalibrating(on != 0);
    // The view changes even when neither controller nor state is there, so the page stays usable
    // without a keyboard.
    if (keySelectFrame *keys = m_view.viewKeys->getKeySelectFrame())
        keys->setAllKeysCalibrationStatus(on != 0);
    // While calibrating, a key is picked by a click; leaving the mode brings back the drag
    // selection.
    if (on == 1)
        showClickState(true, true);
    else
        showDragState();
    // Travel shown before the switch belongs to the other mode, so it is cleared both on entering
    // and on leaving.
    m_triggerPage->clearLiveTravelDisplay();
}

void HallEffectRelay::onTheMagneticKeyboardCalibrationPoint(int row, int column)
{
    // The keyboard reports the chosen key's travel while it is calibrated.
    if (m_keyboard)
        m_keyboard->chooseCalibrationKey(row, column);
    // The display would otherwise keep the travel of the key chosen before until the new one
    // reports.
    m_triggerPage->clearLiveTravelDisplay();
}

void HallEffectRelay::onKeyCalibrationStartRuning()
{
    KeyboardController *keyboard = m_keyboard;
    // No controller at all is treated as NotInMode, so the user is asked to switch to calibration
    // mode first.
    switch (keyboard ? keyboard->startKeyCalibration() : KeyboardController::KeyCalibration::NotInMode) {
    case KeyboardController::KeyCalibration::NotInMode:
        m_view.showTip(QCoreApplication::translate("DDevicePage", "Please switch to key calibration mode first"));
        break;
    case KeyboardController::KeyCalibration::NoKey:
        m_view.showTip(QCoreApplication::translate("DDevicePage", "Please select one Key first"));
        break;
    case KeyboardController::KeyCalibration::Started:
        // This tip means only that the calibration was started; its result arrives later through
        // onTheMagneticKeyboardCalibrationStatusBack.
        m_view.showTip(QCoreApplication::translate("DDevicePage", "Operate successful"));
        break;
    case KeyboardController::KeyCalibration::NotSent:
        if (controller())
            m_view.showTip(QCoreApplication::translate("DDevicePage", "Device not connected"));
        break;
    }
}

void HallEffectRelay::onTheMagneticKeyboardCalibrationStatusBack(int status)
{
    // Only a tip comes of it: this slot leaves the calibration mode and the view as they are, so a
    // status of 1 can be followed by 0 or 2.
    switch (status) {
    case 0: m_view.showTip(QCoreApplication::translate("DDevicePage", "The key calibration successful")); break;
    case 1: m_view.showTip(QCoreApplication::translate("DDevicePage", "The key calibration runing")); break;
    case 2: m_view.showTip(QCoreApplication::translate("DDevicePage", "The key calibration failed")); break;
    default: m_view.showTip(QCoreApplication::translate("DDevicePage", "Unknow")); break;
    }
}

// ---- all-keys and any-keys calibration ----------------------------------------------------------

void HallEffectRelay::onAllKeysCalibrationMode(int kind, int start)
{
    // Only 1 starts a run; any other value stops it, takes the hint away and returns the view to
    // dragging.
    if (start == 1) {
        // The kind chooses the hint, and below it becomes a flag for the controller: 0 gives false
        // for all keys, 1 gives true for chosen keys. Start and stop pass it in the same way.
        m_view.moveTip->setText(calibrationTipText(kind));
        m_view.moveTip->show();
        m_view.showTip(QCoreApplication::translate("DDevicePage", "The key calibration runing"));
    } else {
        m_view.moveTip->hide();
    }
    // The run and its wait for the keyboard's end are the keyboard's.
    if (m_keyboard) {
        if (start == 1)
            m_keyboard->startBoardCalibration(kind != 0);
        else
            m_keyboard->stopBoardCalibration(kind != 0);
    }
    if (keySelectFrame *keys = m_view.viewKeys->getKeySelectFrame())
        keys->setAllKeysCalibrationStatus(start == 1);
    // During a run the keys are not for choosing several at a time and their light colours are
    // off, so the marks set by markCalibratedKeys stand out.
    if (start == 1)
        showClickState(false, false);
    else
        showDragState();
}

void HallEffectRelay::markCalibratedKeys(const QList<QPair<int, int>> &places)
{
    // Each report replaces the list, which therefore holds the keys of the latest report only.
    m_calibratedKeys.clear();
    for (const QPair<int, int> &place : places) {
        if (keyboardButCustom *key = keyAt(place.first, place.second)) {
            // Kept as a QPointer, because the view can be built again before the run ends and the
            // entry then turns null instead of dangling.
            m_calibratedKeys.append(key);
            key->setSelectStatus(true, true, 0);
        }
    }
}

void HallEffectRelay::boardCalibrationEnded(int end)
{
    m_view.moveTip->hide();
    // The end comes from the controller and not from a click on the page, so the page's buttons
    // have to be set back here.
    m_triggerPage->resetCalibrationButtons();
    // The signal carries the end as an int; the cast brings back the enum so that the cases can be
    // named.
    switch (KeyboardController::BoardCalibrationEnd(end)) {
    case KeyboardController::BoardCalibrationEnd::Done:
        // Success clears the mark on every key of the view, not just on those in the last report.
        for (keyboardButCustom *key : m_view.viewKeys->getKeyInfoList()) {
            if (key)
                key->setSelectStatus(false, true, 0);
        }
        m_view.showTip(QCoreApplication::translate("DDevicePage", "The key calibration successful"));
        break;
    case KeyboardController::BoardCalibrationEnd::Failed:
        // Failure takes the mark only from the reported keys that still exist; the others are not
        // touched.
        for (const QPointer<keyboardButCustom> &key : qAsConst(m_calibratedKeys)) {
            if (key)
                key->setSelectStatus(false, true, 0);
        }
        m_view.showTip(QCoreApplication::translate("DDevicePage", "The key calibration failed"));
        break;
    // Without an answer there is neither a success nor a failure to tell, so no tip is shown; the
    // steps after the switch still run.
    case KeyboardController::BoardCalibrationEnd::NoAnswer:
        break;
    }
    // Emptied for every outcome, so that a later run does not start with the keys of this one.
    m_calibratedKeys.clear();
    if (keySelectFrame *keys = m_view.viewKeys->getKeySelectFrame())
        keys->setAllKeysCalibrationStatus(false);
    m_view.moveTip->hide();
    // Undoes the click state set when the run began, so the user can select keys by dragging
    // again.
    showDragState();
}
