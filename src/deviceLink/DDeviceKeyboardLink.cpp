// The device link: opening the keyboard, the serial number and the query
// chain, the operations of the device page and what it reads back. The reply
// dispatcher is in DDeviceKeyboardLinkReplies.cpp, the key functions carried
// out on the computer in DDeviceKeyboardLinkKeyFunctions.cpp.

#include "deviceLink/DDeviceKeyboardLink.h"
#include "protocol/replyChecks.h"
#include "keyboardLayout/keyboardModelTables.h"

#include "hidInterface/MainHidInterFace.h"
#include "deviceLink/DDeviceHidCmdSend.h"

#include <QDebug>

namespace {

// The serial number fills bytes 6 to 37 of the reply, so a reply needs at least 38 bytes to carry
// it.
constexpr int kSerialOffset = 6;
constexpr int kSerialLength = 32;

// A serial number the keyboard reports: printable ASCII. A reply with
// control or 8-bit bytes in it is damaged and dropped. The text may hold any
// printable character: the device page maps it to a safe folder name before
// it becomes part of a path.
bool isPlausibleSerial(const QByteArray &serial)
{
    // Bytes from 0x80 up fail on either kind of char: signed they are negative and below 0x20,
    // unsigned they are above 0x7e. An empty serial passes, so the caller tests for that itself.
    for (const char c : serial) {
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}

} // namespace

// 224 to 231 (0xE0 to 0xE7) are the HID usage codes of the modifier keys, left Ctrl to right GUI.
// A null store or host is accepted here and replaced at first use.
DDeviceKeyboardLink::DDeviceKeyboardLink(QObject *parent, std::unique_ptr<DDeviceLinkProfileStore> store,
                                         std::unique_ptr<DKeyFunctionHost> keyFunctionHost)
    : QObject(parent),
      m_modifierKeyCodes({224, 225, 226, 227, 228, 229, 230, 231}),
      m_store(std::move(store)),
      m_keyFunctionHost(std::move(keyFunctionHost))
{
}

// Closing in the destructor body means sigTransportClosing still goes out while the members of the
// link exist.
DDeviceKeyboardLink::~DDeviceKeyboardLink()
{
    closeDevice();
}

void DDeviceKeyboardLink::closeDevice()
{
    // The encoder goes first because it holds a plain pointer to the transport. From here on the
    // link's own commands do nothing or give -1, even if a listener of the signal below calls
    // them.
    m_cmdSend.reset();
    if (m_hidInterFace) {
        // Sent while the transport still exists, so directly connected listeners can drop their
        // pointers before it is closed and deleted.
        emit sigTransportClosing();
        // Stops and joins the transport thread, then closes the handle.
        m_hidInterFace->hidApi_Close();
        m_hidInterFace.reset();
    }
}

// Creates the SDK store only when one is first needed, so a store passed to the constructor is
// used instead. There is no lock: calls belong on one thread.
DDeviceLinkProfileStore *DDeviceKeyboardLink::store()
{
    if (!m_store)
        m_store = DDeviceLinkProfileStore::createSdkStore();
    return m_store.get();
}

DKeyFunctionHost *DDeviceKeyboardLink::keyFunctionHost()
{
    if (!m_keyFunctionHost)
        m_keyFunctionHost = DKeyFunctionHost::createDesktopHost();
    return m_keyFunctionHost.get();
}

bool DDeviceKeyboardLink::isMagneticModel(const QString &modelName)
{
    return KeyboardModels::has(modelName, KeyboardModels::Magnetic);
}

// ---- opening -------------------------------------------------------------------

void DDeviceKeyboardLink::setHidStructInfo(int linkNumber, const hidStructInfoAll &info)
{
    // The old transport must be gone before the new one opens, as both may be for the same
    // keyboard.
    closeDevice();
    m_hidInfo = info;
    // qstrnlen stops at the size of the field, so a name that fills it without a closing zero is
    // not read past its end.
    m_strHidName = QString::fromLocal8Bit(info.hidName, int(qstrnlen(info.hidName, sizeof info.hidName)));
    m_strHidPath = QString::fromLatin1(info.hidPath, int(qstrnlen(info.hidPath, sizeof info.hidPath)));

    // The signals are connected before the device is opened and the thread started, so the first
    // report already has a receiver.
    m_hidInterFace = std::make_unique<MainHidInterFace>(linkNumber, m_strHidName);
    MainHidInterFace *transport = m_hidInterFace.get();
    // This connection is matched by text at run time: renaming the signal or slot still compiles,
    // but the call then no longer arrives.
    connect(transport, SIGNAL(sigUpdateAllKeysRgbTimeout()), this, SLOT(onUpdateAllKeysRgbTimeout()));
    // Emitted on the transport thread: queued to this thread, as values.
    connect(transport, &MainHidInterFace::sigHidDataArrived, this, &DDeviceKeyboardLink::onHidDataArrived);
    connect(transport, &MainHidInterFace::sigHidSnGetOver, this, &DDeviceKeyboardLink::onHidSNDataArrived);
    connect(transport, &MainHidInterFace::sigDeviceGone, this, &DDeviceKeyboardLink::sigDeviceGone);

    // After a failed open the transport object stays, so getHidInterFace() is not null, but there
    // is no encoder and the commands send nothing. The next closeDevice() removes it.
    if (transport->hidApi_Open(m_strHidPath) != 0) {
        qDebug().noquote() << "Open the device-failed" << m_strHidName << m_strHidPath << "-"
                           << transport->lastOpenErrorText();
        return;
    }
    transport->start(QThread::TimeCriticalPriority);
    // The thread may already be receiving, but its signals are queued to this thread and are
    // handled only after this method returns, when the encoder is in place.
    m_cmdSend = std::make_unique<DDeviceHidCmdSend>();
    m_cmdSend->setHidInterFace(transport);
}

void DDeviceKeyboardLink::onUpdateAllKeysRgbTimeout()
{
    emit sigLightFramesLate();
}

// ---- serial number and the query chain ------------------------------------------

void DDeviceKeyboardLink::onHidSNDataArrived(const QByteArray &data, const QString &strHidName)
{
    Q_UNUSED(strHidName)
    if (data.size() < kSerialOffset + kSerialLength) {
        logDropped(0x15, "too short for a serial number");
        return;
    }
    // A reply queued before closeDevice() can still be delivered after it, when there is no
    // encoder to continue the chain with.
    if (!m_cmdSend) {
        logDropped(0x15, "no open device");
        return;
    }
    // The whole field is kept beside the shortened text, because the test for a missing serial
    // number needs all 32 bytes. "AB12" followed by 28 zeros gives a serial of 4 characters.
    const QByteArray field = data.mid(kSerialOffset, kSerialLength);
    QByteArray serial = field;
    const int end = serial.indexOf('\0');
    if (end >= 0)
        serial.truncate(end);

    // Only 32 zeros mean that there is no serial number. A field with a zero first and other bytes
    // after it also gives an empty text, but has at most 31 zeros, so it is treated as damaged and
    // nothing is written.
    if (field.count('\0') == kSerialLength) {
        // The keyboard has no serial number yet: give it one and keep it.
        m_strCurrentSN = m_cmdSend->sendHid_WriteSN_0x16Cmd(QString());
        qDebug().noquote() << "The keyboard reports no serial number; a new one was written:" << m_strCurrentSN;
    } else if (serial.isEmpty() || !isPlausibleSerial(serial)) {
        // A damaged reply: never write over what the keyboard holds.
        logDropped(0x15, "not a serial number");
        // Leaving here also skips the queries below and keeps the serial number known so far.
        return;
    } else {
        m_strCurrentSN = QString::fromLatin1(serial);
        if (serial.size() != kSerialLength)
            qDebug().noquote() << "The keyboard reports a serial number of" << serial.size()
                               << "characters; it is kept as reported";
    }

    // The queries start only once the serial number is settled. The light configurations are asked
    // for before the mode list, so they can arrive before their limits are known;
    // saveLightInfoToProfile() allows for that.
    m_cmdSend->sendHid_QueryKeyboardLight_0x07Cmd();
    m_cmdSend->sendHid_QueryKeyboardLight_0x08Cmd();
    m_cmdSend->sendHid_QueryKeyboardLight_0x0aCmd();
    // Decided by the model name alone; other models are not sent the 0x21 queries.
    if (isMagneticModel(m_strHidName)) {
        m_cmdSend->sendHid_QueryKeyboardSensitivityTotalNum_0x21Cmd();
        m_cmdSend->sendHid_QueryKeyboardAntiShakeNum_0x21Cmd();
        m_cmdSend->sendHid_QueryKeyboardRateOfReturnNum_0x21Cmd();
    }
    emit sigReplyHandled();
}

void DDeviceKeyboardLink::queryLightModeLists()
{
    // The answer to the keyboard-light list asks for the side-light list in
    // turn, which sets the ready flag.
    if (m_cmdSend)
        m_cmdSend->sendHid_QueryKeyboardLight_0x0aCmd();
}

void DDeviceKeyboardLink::refreshLightConfig()
{
    if (m_cmdSend) {
        m_cmdSend->sendHid_QueryKeyboardLight_0x07Cmd();
        m_cmdSend->sendHid_QueryKeyboardLight_0x08Cmd();
        m_cmdSend->sendHid_CheckAllKeysSupportCustom_0x0eCmd();
    }
    // Set even without an open device. The next successful save is then announced, even if it is
    // the link's first.
    m_lightConfigSaveArmed = true;
}

// ---- settings from the device page ------------------------------------------------

void DDeviceKeyboardLink::setCurrentProfileIndex(int index)
{
    m_currentProfileIndex = index;
}

void DDeviceKeyboardLink::setProfileXmlPath(const char *path)
{
    // A null path becomes an empty one, which saveLightInfoToProfile() takes as no open profile.
    m_profileXmlPath = path ? QString::fromLocal8Bit(path) : QString();
}

void DDeviceKeyboardLink::setProfileXmlPath(const QString &path)
{
    m_profileXmlPath = path;
}

void DDeviceKeyboardLink::setDongleWatch(int on)
{
    // Worked out before the flag is overwritten, so only a change from off to on counts: 0 to 1
    // starts the watch, while a repeated 1 asks for nothing more.
    const bool starts = on != 0 && !m_dongleWatch;
    m_dongleWatch = on != 0;
    // The transport passes on only a status report that changed: the
    // receiver's state in the ones before went unwatched.
    if (starts && m_hidInterFace)
        m_hidInterFace->passNextStatusReport();
}

void DDeviceKeyboardLink::setOneKeyAxisQueryKey(int keyCode, int gridRow, int gridColumn)
{
    m_oneKeyAxisKey[0] = keyCode;
    m_oneKeyAxisKey[1] = gridRow;
    m_oneKeyAxisKey[2] = gridColumn;
}

void DDeviceKeyboardLink::setOneKeyAxisQuery(bool on)
{
    m_oneKeyAxisQueryMode = on;
    // Emptied at the start only, so the collected values can still be read after the query is
    // switched off.
    if (on)
        m_oneKeyAxisDataList.clear();
}

void DDeviceKeyboardLink::setProfileLightsLoaded(bool loaded)
{
    m_profileLightsLoaded = loaded;
}

bool DDeviceKeyboardLink::isProfileLightsLoaded() const
{
    return m_profileLightsLoaded;
}

// ---- commands ---------------------------------------------------------------------------

void DDeviceKeyboardLink::querySleepTime()
{
    if (m_cmdSend)
        m_cmdSend->sendHid_QueryLightAndKeyboardSleepTime_0x14Cmd();
}

int DDeviceKeyboardLink::setGamePadMode(int gamePadIndex)
{
    return m_cmdSend ? m_cmdSend->sendHid_SetCurrentGamePadModeIndex_0x14Cmd(gamePadIndex) : -1;
}

void DDeviceKeyboardLink::setSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus)
{
    if (m_cmdSend)
        m_cmdSend->sendHid_SetLightAndKeyboardSleepTime_0x14Cmd(lightSleepTime, keyboardSleepTime,
                                                                prohibitSleepStatus);
}

int DDeviceKeyboardLink::setLockWinKey(int feature1, int feature2, int feature3, int feature4)
{
    return m_cmdSend ? m_cmdSend->sendHid_LockWinKeyAbout_0x14Cmd(feature1, feature2, feature3, feature4) : -1;
}

// Unlike the dead-zone query, this leaves the list and its ready flag as they are.
void DDeviceKeyboardLink::querySupportMixKeys(int page)
{
    if (m_cmdSend)
        m_cmdSend->sendHid_QueryKeyboardSuppotMixKeys_0x25Cmd(page);
}

void DDeviceKeyboardLink::queryKeysDeadZoneNum(int page)
{
    // Reset before the request goes out, so old values do not pass for the new answer. This
    // happens for any page, and without an open device too.
    m_deadZoneReady = false;
    m_deadZoneList.clear();
    if (m_cmdSend)
        m_cmdSend->sendHid_QueryKeyboardKeysDeadZoneNum_0x26Cmd(page);
}

// ---- light configurations into the profile ----------------------------------------------

void DDeviceKeyboardLink::saveLightInfoToProfile(int kind)
{
    // Kind 0 is the keyboard light; any other value is handled as the side light. Both flags start
    // false, so nothing is saved before a configuration has been reported.
    const bool valid = kind == 0 ? m_keyboardLightConfigValid : m_sideLightConfigValid;
    if (!valid)
        return;
    if (m_profileXmlPath.isEmpty()) {
        qDebug() << "Light configuration of kind" << kind << "not saved: no profile is open";
        return;
    }
    const colorInfoData &config = kind == 0 ? m_keyboardLightConfig : m_sideLightConfig;
    // The configuration may have come before the keyboard listed its light
    // levels: it is stored only when it is within them.
    if (const char *outOfRange = hidReplyCheck::lightConfig(config, knownLightModes(kind))) {
        logDropped(kind == 0 ? 0x07 : 0x08, outOfRange);
        return;
    }
    const int mode = config.modeCode;
    DDeviceLinkProfileStore *profiles = store();
    // An existing item for this mode is changed, so saving the same mode again does not add a
    // second one. addLightItem() gets no kind or mode and has only the configuration to go by.
    if (profiles->hasLightItem(m_profileXmlPath, m_currentProfileIndex, kind, mode))
        profiles->modifyLightItem(m_profileXmlPath, m_currentProfileIndex, kind, mode, config);
    else
        profiles->addLightItem(m_profileXmlPath, m_currentProfileIndex, config);
    // Comes after the item is stored, so the effect put in use is one the profile holds.
    profiles->setLightInUse(m_profileXmlPath, m_currentProfileIndex, kind, mode);
    // Unless refreshLightConfig() came first, saving mode 3 twice signals once: the first save
    // finds the flag false and sets it, the second emits (kind, 3). The early returns above leave
    // the flag alone, so a refused save does not count as the first.
    if (m_lightConfigSaveArmed)
        emit sigLightConfigHaveChanged_HidSend(kind, mode);
    m_lightConfigSaveArmed = true;
}

// ---- what the device page reads ----------------------------------------------------------

MainHidInterFace *DDeviceKeyboardLink::getHidInterFace() const
{
    // The link keeps ownership. Callers must let go of the pointer at sigTransportClosing; it is
    // null before the first setHidStructInfo().
    return m_hidInterFace.get();
}

QString DDeviceKeyboardLink::getDeviceSn() const
{
    // Empty until the first usable serial-number reply.
    return m_strCurrentSN;
}

lightModeSupportInfo DDeviceKeyboardLink::getKeyboardLightModeInfo() const
{
    // Returns a copy, so a caller reads it again after sigLightModesReported to see a newer list.
    return m_keyboardLightModeInfo;
}

lightModeSupportInfo DDeviceKeyboardLink::getSideLightModeInfo() const
{
    return m_sideLightModeInfo;
}

QList<QPair<int, int>> DDeviceKeyboardLink::getCustomLightInfoList() const
{
    return m_customLightInfoList;
}

QMap<int, int> DDeviceKeyboardLink::getCalibrationKeyMap() const
{
    return m_calibrationKeyMap;
}

QList<oneKeyAxisDataStu> DDeviceKeyboardLink::getOneKeyAxisDataList() const
{
    return m_oneKeyAxisDataList;
}

int DDeviceKeyboardLink::getSensitivityTotalNum() const
{
    // This and the next three values are 0 until the keyboard reports them; sigTravelRangeReported
    // tells when to read them.
    return m_sensitivityTotalNum;
}

int DDeviceKeyboardLink::getSensitivityPrecision() const
{
    return m_sensitivityPrecision;
}

int DDeviceKeyboardLink::getSensitivityValueC() const
{
    return m_sensitivityValueC;
}

int DDeviceKeyboardLink::getSensitivityValueD() const
{
    return m_sensitivityValueD;
}

int DDeviceKeyboardLink::getStatusValue() const
{
    return m_statusByte15;
}

QList<int> DDeviceKeyboardLink::getSupportMixKeysList() const
{
    return m_mixKeysList;
}

QList<QPair<int, int>> DDeviceKeyboardLink::getKeysDeadZoneList() const
{
    return m_deadZoneList;
}

bool DDeviceKeyboardLink::isLightModeListsReady() const
{
    return m_lightModeListsReady;
}

bool DDeviceKeyboardLink::isStatusReportReady() const
{
    return m_statusReportReady;
}

bool DDeviceKeyboardLink::isSupportMixKeysReady() const
{
    return m_mixKeysReady;
}

bool DDeviceKeyboardLink::isKeysDeadZoneReady() const
{
    // queryKeysDeadZoneNum() turns this false, so send the query first and then wait for true, for
    // example on sigReplyHandled.
    return m_deadZoneReady;
}
