// The Hall-effect settings of the open keyboard: trigger values per key,
// live travel, key calibration (one key, all keys, the keys the user
// presses), report rate, anti-shake, per-key switch types and dead zones,
// and the Snap Tap switch. The trigger page, the switch-type list and the
// Snap Tap editor only ask; these slots send the 0x29, 0x90, 0x91 and 0x92
// reports, keep the trigger store in step and show the result on the
// keyboard view.
//
// A report that cannot be queued (the keyboard is gone) is logged, nothing
// is stored or drawn for it, and the user is told that the device is not
// connected instead of seeing a success.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "deviceBase/deviceConstants.h"
#include "ui_DDevicePage.h"

#include "DDataManager.h"
#include "deviceLink/DDeviceKeyboardLink.h"
#include "session/KeyboardSessions.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"
#include "ui/mainwidget/devicePage/KeyboardViewPanel.h"

#include <QDebug>
#include <QSet>

#include <list>
#include <tuple>

namespace {

constexpr int kRows = device::kGridRows;
// Places on the board are numbered row by row, so place / kColumns gives the row and place %
// kColumns the column. Place kColumns, for instance, is row 1, column 0. The tables sent for
// switch types and dead zones are filled in this order.
constexpr int kColumns = device::kGridColumns;
using device::kTriggerPage;
// Tab numbers as onTriggerSettingPage_CurrFunction receives them; m_triggerFunctionTab keeps the
// last one, and the selection code compares it with these.
constexpr int kTravelTab = 0;
constexpr int kDeadZoneTab = 4;
using device::kMagneticDeviceType;

// Turns key widgets into (row, column) pairs, in the order given. Null entries are dropped, so an
// empty or all-null list gives an empty result.
QList<QPair<int, int>> placesOf(const QList<keyboardButCustom *> &keys)
{
    QList<QPair<int, int>> places;
    for (const keyboardButCustom *key : keys) {
        if (key)
            places.append(qMakePair(key->getGridRow(), key->getGridColumn()));
    }
    return places;
}

} // namespace

// ---- helpers ---------------------------------------------------------------------------------

KeyboardController *DDevicePage::controller() const
{
    // Null when no keyboard session is open, so a caller has to test the result unless
    // keysForSetting has just returned true.
    KeyboardSession *session = currentSession();
    return session ? session->controller() : nullptr;
}

// Null entries are filtered out here, which lets the callers dereference what they get without a
// test. Without a keyboard view the list is empty, the same as when no key is chosen.
QList<keyboardButCustom *> DDevicePage::selectedKeys() const
{
    QList<keyboardButCustom *> keys;
    if (m_keyboardView) {
        for (keyboardButCustom *key : m_keyboardView->getSelectedKeys()) {
            if (key)
                keys.append(key);
        }
    }
    return keys;
}

// The gate in front of the slots that change chosen keys. True means that a controller is there
// and *keys holds at least one key, so the caller may use controller() straight away. On false the
// user has already been told why, and the caller just returns. Without a controller *keys is left
// untouched.
bool DDevicePage::keysForSetting(QList<keyboardButCustom *> *keys)
{
    // A keyboard the page already knows is gone says so, as one that goes
    // while the values are sent does.
    if (!controller()) {
        showTip(tr("Device not connected"));
        return false;
    }
    *keys = selectedKeys();
    if (keys->isEmpty())
        showTip(tr("Please select one Key first"));
    return !keys->isEmpty();
}

// Can be null for a place that has no key; the callers test for it before they touch the key.
keyboardButCustom *DDevicePage::keyAt(int row, int column) const
{
    return m_viewPanel->keyAt(row, column);
}

// Meant to run once per page: these are plain connections, so a second call would connect each
// slot again and every signal would then send its reports and show its tips twice.
void DDevicePage::connectHallEffectAndDownload()
{
    DDataManager *data = DDataManager::instance();
    connect(data, &DDataManager::sigTheMagneticKeyboardCalibrationPoint, this,
            &DDevicePage::onTheMagneticKeyboardCalibrationPoint);
    connect(data, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack, this,
            &DDevicePage::onTheMagneticKeyboardCalibrationStatusBack);
    connect(data, &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack, this,
            &DDevicePage::onMagneticKeyboardAllKeysCalibrationStatusBack);
    connect(data, &DDataManager::sigQuerySnaptapBindingKeyStatus, this, &DDevicePage::onQuerySnaptapBindingKeyStatus);
    connect(data, &DDataManager::sigSetSnaptapBindingKeyStatus, this, &DDevicePage::onSetSnaptapBindingKeyStatus);
    connect(data, &DDataManager::sigMagneticSwitchKeysAxialType, this, &DDevicePage::onMagneticSwitchKeysAxialType);
    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
            &DDevicePage::onMacroListHaveChangedSendToDevice);
    connect(this, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage, this,
            &DDevicePage::onTheKeyboardDownloadingStatusBack_CustomKeysPage);
    setUpDownload();
}

// ---- selection on the trigger page ------------------------------------------------------------

void DDevicePage::onTriggerSettingPage_CurrFunction(int function)
{
    // widget_MoveTip is shared between the mixed-switch remark of the Travel tab and the
    // calibration texts, so the remark is taken down when another tab is opened.
    if (function != kTravelTab)
        ui->widget_MoveTip->hide();
    // Stored before the values are shown, because showChosenKeysTriggerValues returns at once
    // unless this already names the Travel tab.
    m_triggerFunctionTab = function;
    // The Travel function starts over (the page resets it): it shows what
    // the keys hold, not a value of its own.
    if (function == kTravelTab)
        showChosenKeysTriggerValues();
}

// The setting most of the keys hold (of equally common ones, the one that
// got there first in the list's order).
static const keyboardButCustom *prevailingTriggerSetting(const QList<keyboardButCustom *> &keys)
{
    // Two keys count as having the same setting when all five values are equal; a difference in
    // one of them makes a separate entry. A tuple also brings the ordering that QMap needs for its
    // keys.
    const auto setting = [](const keyboardButCustom *key) {
        return std::make_tuple(key->getTriggerMode(), key->getTriggerTravel(), key->getTriggerReleaseTravel(),
                               key->getRapidTriggerPress(), key->getRapidTriggerRelease());
    };
    // The null argument is harmless: decltype only takes the lambda's return type and does not run
    // it.
    QMap<decltype(setting(nullptr)), int> counts;
    const keyboardButCustom *best = nullptr;
    int bestCount = 0;
    for (const keyboardButCustom *key : keys) {
        // Keys without trigger values have no vote. If no key has any, best stays null and the
        // caller shows nothing new.
        if (!key->hasTriggerValues())
            continue;
        const int count = ++counts[setting(key)];
        // The strict comparison settles ties. With settings A, B, B, A the best goes to A at count
        // 1, then to B at count 2; the last A also reaches 2 but does not exceed it, so B stays.
        if (count > bestCount) {
            best = key;
            bestCount = count;
        }
    }
    return best;
}

// Does nothing unless the trigger page is open on its Travel tab, so callers can call it after any
// change without testing that themselves. If none of the keys has trigger values, the page keeps
// what it shows.
void DDevicePage::showChosenKeysTriggerValues()
{
    if (m_currentFeaturePage != kTriggerPage || m_triggerFunctionTab != kTravelTab)
        return;
    // The values the keyboard holds for the keys a change would go to; with
    // no key chosen, those of the whole board.
    QList<keyboardButCustom *> keys = selectedKeys();
    if (keys.isEmpty()) {
        // Entries with key code 0 are left out, so they cannot outvote the real keys in
        // prevailingTriggerSetting.
        for (keyboardButCustom *key : m_viewKeys->getKeyInfoList()) {
            if (key && key->getKeyCode() != 0)
                keys.append(key);
        }
    }
    if (const keyboardButCustom *shown = prevailingTriggerSetting(keys))
        triggerPageShowKeyValues(shown->getTriggerMode(), shown->getTriggerTravel(), shown->getTriggerReleaseTravel(),
                                 shown->getRapidTriggerPress(), shown->getRapidTriggerRelease());
}

// Has the keyboard watch the keys chosen at this moment, so it must run again after each change of
// the choice while live tracking is on. The reading on the page is cleared even without a
// keyboard, since it belonged to the earlier choice.
void DDevicePage::sendLiveTravelMask()
{
    if (KeyboardController *keyboard = controller())
        keyboard->watchKeyTravel(placesOf(selectedKeys()));
    triggerPageClearLiveTravel();
}

// Runs when the choice of keys changes. The dead-zone tab is served first and leaves early;
// otherwise the mixed-switch remark, the live travel mask and the shown trigger values are brought
// up to date in turn.
void DDevicePage::onTheDragAreaHaveChanged(int clicked, int change, int row, int column)
{
    const bool triggerPage = m_currentFeaturePage == kTriggerPage;
    if (triggerPage && m_triggerFunctionTab == kDeadZoneTab) {
        // The dead-zone tab shows the clicked key's dead zones, nothing more.
        if (keyboardButCustom *key = keyAt(row, column))
            triggerPageShowDeadZones(key->getDeadZoneTop(), key->getDeadZoneBottom());
        return;
    }
    if (triggerPage && m_triggerFunctionTab == kTravelTab && DDataManager::instance()->getDeviceCapability2() == 1) {
        // A set keeps one entry per switch type: chosen keys of types 3, 3 and 5 give size 2, so
        // the remark appears. No key, or keys of a single type, give less than 2 and hide it.
        QSet<int> types;
        for (const keyboardButCustom *key : selectedKeys())
            types.insert(key->getAxialTypeId());
        if (types.size() < 2) {
            ui->widget_MoveTip->hide();
        } else if (ui->widget_MoveTip->isHidden()) {
            ui->widget_MoveTip->setText(mixedSwitchTipText());
            ui->widget_MoveTip->show();
        }
    }
    if (triggerPage && m_liveTracking)
        sendLiveTravelMask();
    // A key clicked into the choice shows what the keyboard says it holds;
    // any other change shows the values of the keys chosen now.
    if (clicked == 1 && change > 0) {
        // The stored values are not shown on this path; the keyboard is asked for this key's
        // values instead. Row and column must therefore be a real place here.
        if (KeyboardSession *session = m_sessions->current())
            session->queryKeyTrigger(row, column);
    } else {
        showChosenKeysTriggerValues();
    }
}

void DDevicePage::onIntensityTrackingListenStatus(bool on)
{
    // Set before the call below, because onTheDragAreaHaveChanged sends the travel mask only while
    // this flag is on. The arguments 0 and -1 lead it past the query branch, so the row and column
    // of -1 are not sent to the keyboard.
    m_liveTracking = on;
    if (on)
        onTheDragAreaHaveChanged(0, -1, -1, -1);
    else if (KeyboardController *keyboard = controller())
        keyboard->stopWatchingKeyTravel();
}

// ---- trigger values ----------------------------------------------------------------------------

void DDevicePage::onMagnetsKeysApplyConfig(int mode, int press, int release, int rapidPress, int rapidRelease)
{
    QList<keyboardButCustom *> keys;
    if (!keysForSetting(&keys))
        return;
    // The controller gets key codes and grid places instead of widgets, so it does not depend on
    // the view.
    QList<KeyboardController::Key> chosen;
    for (const keyboardButCustom *key : keys)
        chosen.append({key->getKeyCode(), key->getGridRow(), key->getGridColumn()});
    // No null test is needed after keysForSetting. Drawing waits for Done, so on the other two
    // outcomes the keys go on showing their former values.
    switch (controller()->applyTriggerValues(chosen, {mode, press, release, rapidPress, rapidRelease})) {
    case KeyboardController::Applied::Done:
        break;
    case KeyboardController::Applied::NotSent:
        showTip(tr("Device not connected"));
        return;
    case KeyboardController::Applied::Refused:
        return; // not from this page: its keys are on the grid, its fields in range (logged)
    }
    // What the keyboard now holds is drawn on the keys.
    DDataManager *data = DDataManager::instance();
    // rapidPress fills two parameters in a row, just as the stored record's value does in
    // AxisTriggerDataUpdate. Keep the two calls alike, or a key would look different after a
    // change than after a resend. The range comes from the data manager, not from the page.
    for (keyboardButCustom *key : keys)
        key->setTriggerShowInfo(mode, data->getTriggerRangeB(), data->getTriggerRangeKind(), press, release,
                                rapidPress, rapidPress, rapidRelease, true);
    showTip(tr("Operate successful"));
}

// With no keyboard open the page keeps its values; its fields are reset only after the controller
// has been asked to restore the defaults.
void DDevicePage::onMagnetsKeyboardDefaultSensitivity()
{
    KeyboardController *keyboard = controller();
    if (!keyboard)
        return;
    keyboard->restoreDefaultTriggerValues();
    triggerPageResetData();
}

// Sends the current profile's stored trigger values to the keyboard again and redraws the keys
// from the records that were sent. It applies to magnetic keyboards on layer 0; otherwise it
// leaves both the keyboard and the view alone.
void DDevicePage::AxisTriggerDataUpdate()
{
    DDataManager *data = DDataManager::instance();
    KeyboardController *keyboard = controller();
    // The leading :: picks the session's KeyboardState, which knows the device type. The page uses
    // the same name for the record behind its notice banner.
    const ::KeyboardState *state = keyboard ? keyboard->state() : nullptr;
    if (!state || state->deviceType() != kMagneticDeviceType || currentLayer() != 0)
        return;
    // The keys take what the keyboard was sent.
    std::list<axisTriggerDataStu> records;
    // On false the keys stay as drawn, since the records cannot be taken as what the keyboard
    // holds.
    if (!keyboard->resendStoredTriggerValues(currentProfile(), &records))
        return;
    const QMap<int, keyboardButCustom *> buttons = m_viewKeys->getKeyButtonMap();
    // Records are matched by key code. A code with no button on this board gives null from value()
    // and is skipped.
    for (const axisTriggerDataStu &r : records) {
        if (keyboardButCustom *key = buttons.value(r.keyCode))
            key->setTriggerShowInfo(r.mode, data->getTriggerRangeB(), data->getTriggerRangeKind(), r.pressTravel,
                                    r.releaseTravel, r.rapidTriggerPress, r.rapidTriggerPress,
                                    r.rapidTriggerRelease, true);
    }
    showChosenKeysTriggerValues();
}

// ---- whole-board settings ----------------------------------------------------------------------------

void DDevicePage::onKeyAntiShakeCurrentNum(int value)
{
    KeyboardController *keyboard = controller();
    // The data manager takes the value only after the report was accepted, so the stored number
    // does not run ahead of the keyboard.
    if (keyboard && keyboard->setAntiShake(value)) {
        DDataManager::instance()->setAntiShakeNum(value);
        showTip(tr("Operate successful"));
    } else {
        showTip(tr("Device not connected"));
    }
}

void DDevicePage::onKeyRateOfReturnCurrentNum(int rate)
{
    // The warning comes before the report because the new rate makes the device restart. The
    // controller is fetched after it, so the one used is the one open at the time of sending.
    m_services.showMessage(this, tr("Tip"), tr("Note that the device will restart!"));
    KeyboardController *keyboard = controller();
    if (keyboard && keyboard->setReportRate(rate)) {
        DDataManager::instance()->setRateOfReturnNum(rate);
        showTip(tr("Operate successful"));
    } else {
        showTip(tr("Device not connected"));
    }
}

void DDevicePage::onQuerySnaptapBindingKeyStatus()
{
    // Without a keyboard this request, like the one that sets the switch, is dropped without a
    // tip.
    if (KeyboardController *keyboard = controller())
        keyboard->querySnapTapSwitch();
}

void DDevicePage::onSetSnaptapBindingKeyStatus(int value)
{
    if (KeyboardController *keyboard = controller())
        keyboard->setSnapTapSwitch(value);
}

// ---- switch types and dead zones ---------------------------------------------------------------

void DDevicePage::onMagneticSwitchKeysAxialType(int switchType, int travel)
{
    Q_UNUSED(travel) // the switch-type table gives the travel
    QList<keyboardButCustom *> keys;
    if (!keysForSetting(&keys))
        return;
    // The whole board's table goes out; the keys show the new type once the
    // keyboard has it.
    const QSet<const keyboardButCustom *> chosen(keys.cbegin(), keys.cend());
    // Places without a key keep 0. Keys that were not chosen must be filled with the type they
    // already have, or the table would send 0 for them too. With type 5 picked for one key of type
    // 2, that key's place gets 5 and the others repeat their own.
    QVector<int> types(device::kGridPlaces, 0);
    for (int place = 0; place < device::kGridPlaces; ++place) {
        if (const keyboardButCustom *key = keyAt(place / kColumns, place % kColumns))
            types[place] = chosen.contains(key) ? switchType : key->getAxialTypeId();
    }
    if (!controller()->applySwitchTypes(types)) {
        showTip(tr("Device not connected"));
        return;
    }
    const switchAxisInfo axis = DDataManager::instance()->getSwitchAxisInfo(switchType);
    // Done after the send succeeded, because the next table is built from the types the keys hold:
    // a type set too early would go out later as if the keyboard already had it.
    for (keyboardButCustom *key : keys)
        key->setAxialTypeInfo(switchType, axis.travel, axis.code, axis.color);
    showTip(tr("Operate successful"));
}

void DDevicePage::onDeadZoneNumHaveChanged_TopOrBottom(int top, int bottom)
{
    QList<keyboardButCustom *> keys;
    if (!keysForSetting(&keys))
        return;
    const QSet<const keyboardButCustom *> chosen(keys.cbegin(), keys.cend());
    // Built like the switch-type table: (0, 0) where there is no key, the new pair for chosen
    // keys, and the key's present pair for the rest, so a change to one key does not reset its
    // neighbours.
    QVector<QPair<int, int>> zones(device::kGridPlaces, qMakePair(0, 0));
    for (int place = 0; place < device::kGridPlaces; ++place) {
        if (const keyboardButCustom *key = keyAt(place / kColumns, place % kColumns))
            zones[place] = chosen.contains(key) ? qMakePair(top, bottom)
                                                : qMakePair(key->getDeadZoneTop(), key->getDeadZoneBottom());
    }
    if (!controller()->applyDeadZones(zones)) {
        showTip(tr("Device not connected"));
        return;
    }
    // The keys are the source for unchosen places in the next table, so they take the new zones
    // only once the report was accepted.
    for (keyboardButCustom *key : keys)
        key->setDeadZoneNum(top, bottom);
    showTip(tr("Operate successful"));
}

// ---- the keyboard view's two input states ----------------------------------------------------------

void DDevicePage::showClickState(bool multiSelect, bool lightColours)
{
    // The counterpart of showDragState: the overlay goes off here and on there. Both end states
    // have to set the side-light buttons and the light colours, as either may follow the other.
    setDragOverlay(false);
    if (m_keyboardView)
        m_keyboardView->setMultiSelectMode(multiSelect);
    if (keySelectFrame *keys = m_viewKeys->getKeySelectFrame()) {
        keys->setSideLightButtonsShow(false);
        keys->setAllKeysLightColorShowStatus(lightColours);
    }
}

void DDevicePage::showDragState()
{
    setDragOverlay(true);
    if (m_keyboardView)
        m_keyboardView->setMultiSelectMode(true);
    keySelectFrame *keys = m_viewKeys->getKeySelectFrame();
    if (keys)
        keys->setSideLightButtonsShow(false);
    if (m_dragArea)
        m_dragArea->setDragAreaEnabled(true);
    if (keys)
        keys->setAllKeysLightColorShowStatus(true);
    // Runs after the light colours were switched on for the whole frame, so each key still ends
    // with its own light display off and a fully transparent colour.
    for (keyboardButCustom *key : m_viewKeys->getKeyInfoList()) {
        if (!key)
            continue;
        key->setLightShowEnabled(false);
        key->setKeyLightColor(QColor(0, 0, 0, 0));
    }
}

// ---- key calibration -----------------------------------------------------------------------------

void DDevicePage::onCalibrationMode(int on)
{
    DDataManager *data = DDataManager::instance();
    // onKeyCalibrationStartRuning tests this flag and refuses to start while it is off.
    data->setDevicePageFlag(on != 0);
    if (keySelectFrame *keys = m_viewKeys->getKeySelectFrame())
        keys->setAllKeysCalibrationStatus(on != 0);
    // -1 means that no key is picked. Entering or leaving the mode forgets the earlier pick, so a
    // calibration cannot start on a key chosen in a previous round.
    m_calibrationRow = -1;
    m_calibrationColumn = -1;
    if (on == 1)
        showClickState(true, true);
    else
        showDragState();
    if (KeyboardController *keyboard = controller())
        keyboard->setCalibrationView(on == 1);
    triggerPageClearLiveTravel();
}

// Only records the picked key and has its travel watched; the calibration itself starts in
// onKeyCalibrationStartRuning, which reads these two fields. The live reading is cleared because
// it belonged to the key picked before.
void DDevicePage::onTheMagneticKeyboardCalibrationPoint(int row, int column)
{
    m_calibrationRow = row;
    m_calibrationColumn = column;
    // The keyboard reports the chosen key's travel while it is calibrated.
    if (KeyboardController *keyboard = controller())
        keyboard->watchCalibrationKey(row, column);
    triggerPageClearLiveTravel();
}

void DDevicePage::onKeyCalibrationStartRuning()
{
    if (!DDataManager::instance()->getDevicePageFlag()) {
        showTip(tr("Please switch to key calibration mode first"));
        return;
    }
    if (m_calibrationRow == -1 || m_calibrationColumn == -1) {
        showTip(tr("Please select one Key first"));
        return;
    }
    KeyboardController *keyboard = controller();
    if (!keyboard)
        return;
    // Success here means that the request went out. How the calibration ended arrives later,
    // through onTheMagneticKeyboardCalibrationStatusBack.
    if (keyboard->calibrateKey(m_calibrationRow, m_calibrationColumn))
        showTip(tr("Operate successful"));
    else
        showTip(tr("Device not connected"));
}

// Status of a single key's calibration: 0 done, 1 running, 2 failed. It changes no calibration
// state, unlike the all-keys slot, where any status other than 0 and 1 ends the run as failed.
void DDevicePage::onTheMagneticKeyboardCalibrationStatusBack(int status)
{
    switch (status) {
    case 0: onEveryPageBackTip(tr("The key calibration successful")); break;
    case 1: onEveryPageBackTip(tr("The key calibration runing")); break;
    case 2: onEveryPageBackTip(tr("The key calibration failed")); break;
    default: onEveryPageBackTip(tr("Unknow")); break;
    }
}

// ---- all-keys and any-keys calibration ----------------------------------------------------------

QString DDevicePage::calibrationTipText(int kind)
{
    // Kind 0 is the calibration of all keys, any other kind that of the keys the user presses.
    // Untranslated, kind 0 gives "(Please press all keys)All keys calibration in progress ...".
    const QString press = kind == 0 ? tr("Please press all keys") : tr("Please press keys");
    const QString progress = kind == 0 ? tr("All keys calibration in progress ...") : tr("Keys calibration in progress ...");
    //: %1 what to press, %2 the calibration's progress.
    return tr("(%1)%2").arg(press, progress);
}

QString DDevicePage::mixedSwitchTipText()
{
    //: A remark in brackets; %1 the remark.
    return tr("(%1)").arg(tr("Into mix axial modle"));
}

void DDevicePage::onAllKeysCalibrationMode(int kind, int start)
{
    DDataManager *data = DDataManager::instance();
    // Cancelled first: a wait left over from an earlier stop would otherwise run out during the
    // calibration started here and end it.
    if (m_calibrationStopWait)
        m_calibrationStopWait->cancel();
    if (start == 1) {
        ui->widget_MoveTip->setText(calibrationTipText(kind));
        ui->widget_MoveTip->show();
        showTip(tr("The key calibration runing"));
        data->setDevicePageFlag(true);
        // Set on start but not cleared on stop. It stays true until endAllKeysCalibration runs,
        // which is how the code below knows that a stopped run still owes its last status.
        m_allKeysCalibrationRunning = true;
    } else {
        ui->widget_MoveTip->hide();
    }
    if (keySelectFrame *keys = m_viewKeys->getKeySelectFrame())
        keys->setAllKeysCalibrationStatus(start == 1);
    m_calibrationRow = -1;
    m_calibrationColumn = -1;
    if (start == 1)
        showClickState(false, false);
    else
        showDragState();

    KeyboardController *keyboard = controller();
    if (!keyboard)
        return;
    // Sent for a start as well as for a stop. Only a stop goes on to the wait below, and only if a
    // run is still open.
    keyboard->runBoardCalibration(kind != 0, start == 1);
    if (start == 1 || !m_allKeysCalibrationRunning)
        return;
    // The calibration ends with the keyboard's next status; a keyboard that
    // never sends it must not keep the page in calibration for good.
    m_calibrationStopWait = startDeviceWait(
        currentKeyboardLink, kCalibrationStopWaitMs, [this] { return !m_allKeysCalibrationRunning; },
        [this](DDeviceBoundedWait::Outcome outcome) {
            // When the condition was met, the status slot has already done the clean-up. The
            // second test covers a run that ended in the meantime, so the ending is not done
            // twice.
            if (outcome == DDeviceBoundedWait::Met || !m_allKeysCalibrationRunning)
                return;
            qDebug() << "The keyboard did not end the stopped calibration; it ends without its answer";
            triggerPageResetCalibrationButtons();
            endAllKeysCalibration();
        });
}

// Status 0 is done, 1 is running, and anything else counts as failed. The first two refresh the
// marked keys from the link's map; all but 1 go on to end the run.
void DDevicePage::onMagneticKeyboardAllKeysCalibrationStatusBack(int status)
{
    if (status == 0 || status == 1) {
        const QMap<int, int> calibrated =
            currentKeyboardLink ? currentKeyboardLink->getCalibrationKeyMap() : QMap<int, int>();
        // The list is rebuilt from the whole map at each report, so a key reported several times
        // does not pile up in it.
        m_calibratedKeys.clear();
        for (auto it = calibrated.constBegin(); it != calibrated.constEnd(); ++it) {
            for (int row = 0; row < kRows; ++row) {
                // The map's key is a column and its value a bit mask of rows. Column 3 with value
                // 5 (binary 101) marks rows 0 and 2 of that column. A set bit at a place without a
                // key is skipped.
                keyboardButCustom *key = (it.value() & (1 << row)) ? keyAt(row, it.key()) : nullptr;
                if (!key)
                    continue;
                m_calibratedKeys.append(key);
                key->setSelectStatus(true, true, 0);
            }
        }
    }
    if (status == 1)
        return; // running: the keys calibrated so far stay marked
    ui->widget_MoveTip->hide();
    triggerPageResetCalibrationButtons();
    if (status == 0) {
        for (keyboardButCustom *key : m_viewKeys->getKeyInfoList()) {
            if (key)
                key->setSelectStatus(false, true, 0);
        }
        DDataManager::instance()->setDevicePageFlag(false);
        showTip(tr("The key calibration successful"));
    } else {
        // On failure only the keys marked during this run are unmarked. The list holds QPointers,
        // which turn null when a key widget is deleted, hence the test. This has to happen before
        // endAllKeysCalibration, which empties the list.
        for (const QPointer<keyboardButCustom> &key : qAsConst(m_calibratedKeys)) {
            if (key)
                key->setSelectStatus(false, true, 0);
        }
        showTip(tr("The key calibration failed"));
    }
    endAllKeysCalibration();
}

// The common end of a run, reached from the keyboard's final status or from the wait that ran out.
// It sends no calibration report, only puts the page back: flags off, no key picked, tip hidden,
// drag state on.
void DDevicePage::endAllKeysCalibration()
{
    // Clearing this also meets the condition of a wait that is still pending, so its callback then
    // returns without ending the run again.
    m_allKeysCalibrationRunning = false;
    m_calibratedKeys.clear();
    DDataManager *data = DDataManager::instance();
    data->setDevicePageFlag(false);
    if (keySelectFrame *keys = m_viewKeys->getKeySelectFrame())
        keys->setAllKeysCalibrationStatus(false);
    m_calibrationRow = -1;
    m_calibrationColumn = -1;
    ui->widget_MoveTip->hide();
    showDragState();
}
