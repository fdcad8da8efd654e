// Trigger values, live travel, switch types, dead zones and calibration of a
// magnetic keyboard's keys.

#include "session/KeyboardController.h"

#include "deviceBase/deviceConstants.h"
#include "deviceBase/storeArgs.h"
#include "hidInterface/MainHidInterFace.h"
#include "protocol/hallEffectReports.h"
#include "session/KeyboardSession.h"
#include "session/KeyboardState.h"

#include "drovikSdkXml.h"

#include <QDebug>
#include <QFileInfo>

bool KeyboardController::hasKeyboard() const
{
    return m_session->isConnected();
}

// The reports of the functions below go out through here. True says the write was accepted, not
// that the keyboard acted on it. Without a transport it returns false and logs nothing.
bool KeyboardController::send(const hidReport::Report &report, const char *failureLog)
{
    MainHidInterFace *hid = m_session->transport();
    if (!hid)
        return false;
    if (hid->hidApi_Write(report.data()) < 0) {
        qDebug() << failureLog;
        return false;
    }
    return true;
}

// Finds the default layer's file beside the open profile: with /a/b/x.xml open, it asks for the
// index of /a/b/appProfile_Default.xml. Gives -1 when no profile is open.
int KeyboardController::defaultLayerProfile() const
{
    const QByteArray open = storePaths().profile;
    if (open.isEmpty())
        return -1;
    // The path is decoded to a QString for the folder step and encoded again, because the SDK call
    // takes the file name as bytes.
    const QByteArray file =
        QFile::encodeName(QFileInfo(QFile::decodeName(open)).path() + QStringLiteral("/appProfile_Default.xml"));
    return CDrovikXML_GetCreateXMLFileProfileIndex(file.constData());
}

// One report covers all the places, joined into one key mask. The travel itself comes later,
// through the state's sigLiveTravel.
bool KeyboardController::watchKeyTravel(const QList<QPair<int, int>> &places)
{
    return send(hidReport::magneticLiveStart(hidReport::keyMask(places)),
                "USB serial port [Write Sensitivity-data] Failed ... 1");
}

bool KeyboardController::stopWatchingKeyTravel()
{
    return send(hidReport::magneticLiveStop(), "USB serial port [Write Sensitivity-data] Failed ... 11");
}

bool KeyboardController::setCalibrationView(bool on)
{
    // Uses the same live reports as the key watch, but starts them with an empty mask. Switching
    // off sends the very report stopWatchingKeyTravel sends.
    return send(on ? hidReport::magneticLiveStart({}) : hidReport::magneticLiveStop(),
                "USB serial port [Write Sensitivity-data] Failed ... 7");
}

bool KeyboardController::watchCalibrationKey(int row, int column)
{
    return send(hidReport::magneticLiveStart(hidReport::keyMask({qMakePair(row, column)})),
                "USB serial port [Write Sensitivity-data] Failed ... 8");
}

// Only asks; the answer reaches listeners through the state's sigKeyTriggerTold.
bool KeyboardController::queryKeyTriggerValues(int row, int column)
{
    return send(hidReport::magneticOneKeyQuery(row, column), "USB serial port [Write Sensitivity-data] Failed ... 4");
}

// Checks everything first, then sends one report for all the keys, then stores one record per key.
// Refused means nothing was sent, and NotSent means nothing was stored, so the store does not run
// ahead of the keyboard.
KeyboardController::Applied KeyboardController::applyTriggerValues(const QList<Key> &keys, const TriggerValues &values)
{
    // The mode is one byte of the report, each travel two.
    const auto fits = [](int value, int limit) { return value >= 0 && value <= limit; };
    // An empty key list is refused too. A mode of 256 or a travel of 65536 would not fit its
    // field, and negative values are out as well.
    bool valid = !keys.isEmpty() && fits(values.mode, 0xFF) && fits(values.press, 0xFFFF)
                 && fits(values.release, 0xFFFF) && fits(values.rapidPress, 0xFFFF)
                 && fits(values.rapidRelease, 0xFFFF);
    QList<QPair<int, int>> places;
    for (const Key &key : keys) {
        // Rows and columns count from 0, so the last valid one is the grid size less one. A single
        // key off the grid refuses the whole list.
        valid = valid && fits(key.row, device::kGridRows - 1) && fits(key.column, device::kGridColumns - 1);
        places.append(qMakePair(key.row, key.column));
    }
    if (!valid) {
        qDebug() << "Trigger values refused:" << keys.size() << "keys, mode" << values.mode << "travel" << values.press
                 << values.release << values.rapidPress << values.rapidRelease;
        return Applied::Refused;
    }
    if (!send(hidReport::magneticApply(values.mode, hidReport::keyMask(places), values.press, values.release,
                                       values.rapidPress, values.rapidRelease),
              "USB serial port [Write Sensitivity-data] Failed ... 2"))
        return Applied::NotSent;
    // What the keyboard now holds is kept under the default layer's current
    // profile.
    const QByteArray store = storePaths().axisTrigger;
    // Without a trigger store there is nothing to keep, but the keyboard has been sent the values,
    // so this still counts as done.
    if (store.isEmpty())
        return Applied::Done;
    const QByteArray profile = QByteArray::number(defaultLayerProfile());
    for (const Key &key : keys) {
        const axisTriggerDataStu record{key.code,           key.row,        key.column,        values.mode,
                                        values.press,       values.release, values.rapidPress, values.rapidRelease};
        // The outcome of a save does not change the result: Done speaks for the write to the
        // keyboard.
        storeArgs::logged(CDrovikXML_AxisTriggerData_ModifyNode(store.constData(), profile.constData(), record),
                          "save a key's trigger values");
    }
    return Applied::Done;
}

bool KeyboardController::restoreDefaultTriggerValues()
{
    // Sends the request only; the trigger store and the state are left as they are.
    return send(hidReport::magneticDefaults(), "USB serial port [Write Sensitivity-data] Failed ... 3");
}

// Reads the profile's records and sends them again. False means the records could not be read or
// no keyboard is connected, and then sent is left untouched. True does not say that each write
// went through.
bool KeyboardController::resendStoredTriggerValues(int profile, std::list<axisTriggerDataStu> *sent)
{
    std::list<axisTriggerDataStu> records;
    const QByteArray store = storePaths().axisTrigger;
    const QByteArray index = QByteArray::number(profile);
    if (!CDrovikXML_AxisTriggerData_SelectAllKeysDataInfo(store.constData(), index.constData(), &records)
        || !hasKeyboard())
        return false;
    for (const axisTriggerDataStu &r : records) {
        // Each record goes out in a report of its own with a mask of one key, since keys may hold
        // different values.
        send(hidReport::magneticApply(r.mode, hidReport::keyMask({qMakePair(r.row, r.column)}), r.pressTravel,
                                      r.releaseTravel, r.rapidTriggerPress, r.rapidTriggerRelease),
             "USB serial port [Write Sensitivity-data] Failed ... 2");
    }
    // The records are not used again here, so they are moved out; a caller that does not want them
    // passes null.
    if (sent)
        *sent = std::move(records);
    return true;
}

bool KeyboardController::setAntiShake(int value)
{
    // The state changes only after a successful write, so a failed one leaves the old value in
    // place.
    if (!send(hidReport::magneticSetAntiShake(value), "USB serial port [Write Sensitivity-data] Failed ... 5"))
        return false;
    // The keyboard reports no new value; the state holds what was sent.
    if (KeyboardState *s = state())
        s->setAntiShake(value);
    return true;
}

bool KeyboardController::setReportRate(int rate)
{
    if (!send(hidReport::magneticSetReportRate(rate), "USB serial port [Write Sensitivity-data] Failed ... 6"))
        return false;
    if (KeyboardState *s = state())
        s->setRateOfReturn(rate);
    return true;
}

// The answer comes through the state's sigSnapTapState.
bool KeyboardController::querySnapTapSwitch()
{
    return send(hidReport::snapTapSwitchQuery(), "USB serial port [Query Snaptap Binding Key Status] Failed ... 10");
}

bool KeyboardController::setSnapTapSwitch(int value)
{
    return send(hidReport::snapTapSwitchSet(value), "USB serial port [Set Snaptap Binding Key Status] Failed ... 10");
}

bool KeyboardController::applySwitchTypes(const QVector<int> &placeTypes)
{
    bool sent = true;
    // The send stands before the && so that it runs even after a failure. If the second of three
    // reports fails, the third still goes out and the result is false.
    for (const hidReport::Report &report : hidReport::switchTypeReports(placeTypes))
        sent = send(report, "USB serial port [Write AxialType-data] Failed ... 1") && sent;
    return sent;
}

bool KeyboardController::applyDeadZones(const QVector<QPair<int, int>> &placeTopBottom)
{
    bool sent = true;
    // As with the switch types, a failed report does not hold back the later ones, but it makes
    // the result false.
    for (const hidReport::Report &report : hidReport::deadZoneReports(placeTopBottom))
        sent = send(report, "USB serial port [Write DeadZone-data] Failed ...") && sent;
    return sent;
}

void KeyboardController::clearDeadZones()
{
    for (const hidReport::Report &report : hidReport::deadZoneReports({})) {
        // send() logs a failed write itself but is silent without a transport, so only that case
        // is logged here.
        if (!send(report, "USB serial port [Write AxialType-data] Failed ... 1") && !m_session->transport())
            qDebug() << "USB serial port [Write AxialType-data] Failed ... 1";
    }
}

bool KeyboardController::calibrateKey(int row, int column)
{
    return send(hidReport::magneticCalibrateKey(row, column), "USB serial port [Write Sensitivity-data] Failed ... 9");
}

bool KeyboardController::runBoardCalibration(bool anyKeys, bool start)
{
    // anyKeys picks the kind of calibration, and start is passed on to either, so the same
    // function serves to begin and to end one.
    return send(anyKeys ? hidReport::magneticAnyKeysCalibration(start) : hidReport::magneticAllKeysCalibration(start),
                "USB serial port [Write Sensitivity-data] Failed ... 10");
}
