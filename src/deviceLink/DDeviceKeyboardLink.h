#pragma once
// The program's view of one connected keyboard. The link opens the
// keyboard's transport and command encoder, runs the query chain that
// follows the keyboard's serial-number reply, receives every input report on
// the interface thread and dispatches it on its reply code, keeps what the
// keyboard reported for the device page, writes some of it into the profile,
// signals what the keyboard told to its session, and carries out on the computer the key
// functions the keyboard hands over (text, profile switch, launching an
// application).
//
// Replies that are too short for what they carry, that do not make sense, or
// whose code is unknown are dropped with a log line; nothing is read beyond
// the 64 bytes of a report.

#include "deviceLink/DDeviceLinkProfileStore.h"
#include "desktop/DKeyFunctionHost.h"
#include "deviceBase/hidStructInfoAll.h"
#include "deviceBase/lightModeSupportInfo.h"

#include "drovikSdkTypes.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>

#include "deviceBase/keyTriggerAnswer.h"

#include <array>
#include <memory>

class MainHidInterFace;
class DDeviceHidCmdSend;

class DDeviceKeyboardLink : public QObject
{
    Q_OBJECT

public:
    // Null seams mean the keyboard SDK's XML store and the desktop session.
    explicit DDeviceKeyboardLink(QObject *parent = nullptr,
                                 std::unique_ptr<DDeviceLinkProfileStore> store = nullptr,
                                 std::unique_ptr<DKeyFunctionHost> keyFunctionHost = nullptr);
    // Stops and joins the transport thread before the device is closed.
    ~DDeviceKeyboardLink() override;

    // Keeps a copy of the description and opens the device: creates the
    // transport, starts its thread and creates the command encoder. A failed
    // open is logged; the link then sends nothing.
    void setHidStructInfo(int linkNumber, const hidStructInfoAll &info);

    // Asks the keyboard again for its light configurations and custom-light
    // support; from now on light configurations it reports are saved.
    void refreshLightConfig();
    // Asks the keyboard again for its keyboard-light and side-light mode
    // lists (a keyboard behind a receiver that was away when the link was
    // made never answered them).
    void queryLightModeLists();

    void setCurrentProfileIndex(int index);
    void setProfileXmlPath(const char *path); // local 8-bit
    void setProfileXmlPath(const QString &path);
    void setDongleWatch(int on);
    void setOneKeyAxisQueryKey(int keyCode, int gridRow, int gridColumn);
    // On: one-key replies are collected (the list is emptied first); off:
    // each goes out as sigKeyTriggerReported.
    void setOneKeyAxisQuery(bool on);
    // Whether the keyboard's own light settings have been written into the
    // profile once for this link (the device page does that at open).
    void setProfileLightsLoaded(bool loaded);
    bool isProfileLightsLoaded() const;

    // Commands passed on to the encoder; nothing happens without an open
    // device (the int ones then give -1).
    void querySleepTime();
    int setGamePadMode(int gamePadIndex);
    void setSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
    int setLockWinKey(int feature1, int feature2, int feature3, int feature4);
    void querySupportMixKeys(int page);
    // Empties the dead-zone list first.
    void queryKeysDeadZoneNum(int page);

    // Writes the last reported light configuration of a kind (0 keyboard,
    // 1 side light) into the current profile and makes it the profile's
    // current effect. The first save is silent; every later one is announced
    // by sigLightConfigHaveChanged_HidSend.
    void saveLightInfoToProfile(int kind);

    MainHidInterFace *getHidInterFace() const;
    QString getDeviceSn() const;
    lightModeSupportInfo getKeyboardLightModeInfo() const;
    lightModeSupportInfo getSideLightModeInfo() const;
    QList<QPair<int, int>> getCustomLightInfoList() const; // (row, column)
    QMap<int, int> getCalibrationKeyMap() const;           // column -> row bits
    QList<oneKeyAxisDataStu> getOneKeyAxisDataList() const;
    int getSensitivityTotalNum() const;
    int getSensitivityPrecision() const;
    int getSensitivityValueC() const;
    int getSensitivityValueD() const;
    int getStatusValue() const; // byte 15 of the last status report, -1 before
    QList<int> getSupportMixKeysList() const;     // 132 switch types, row by row
    QList<QPair<int, int>> getKeysDeadZoneList() const; // 132 (top, bottom) pairs
    bool isLightModeListsReady() const;
    bool isStatusReportReady() const;
    bool isSupportMixKeysReady() const;
    bool isKeysDeadZoneReady() const;

    // Whether a model name is one of the magnetic (Hall-effect) keyboards.
    static bool isMagneticModel(const QString &modelName);

public slots:
    void onHidDataArrived(const QByteArray &data, int length, int threadIndex);
    void onHidSNDataArrived(const QByteArray &data, const QString &strHidName);
    void onUpdateAllKeysRgbTimeout();

signals:
    void sigCustomEventChangProfile(int changeProfileIndex);
    void sigSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                             int is24GValid, const QString &strCurrentSN);
    void sigDongleStatus(int is24GValid, const QString &strCurrentHidPath, const QString &strCurrentHidName);
    void sigWaitForDataReturn_0x0d(const QString &strCurrentHidPath, const QString &strHidName);
    void sigSleepTimeSetSuccessful();
    void sigRuningOnboard0x19Cmd();
    void sigRuningOnboard0x18Cmd();
    void sigRuningOnboard0x24Cmd();
    void sigRuningOnboardDownloadStatus(int statusNun);
    void sigQN9080Recv0x0bCmd(int recvNum);
    void sigLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void sigCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    void sigTheKeyboardModeChanged(int mode);
    void sigQueryMagneticAxisOneKeyDataBack();
    // The capability bits (byte 18) of a status report; from every status
    // report, before isStatusReportReady() turns true with the first.
    void sigCapabilitiesReported(int bits);
    // The side-light effect list came: whether the keyboard has a side
    // light (the list is not empty).
    void sigSideLightReported(bool have);
    // A list of the light modes the keys or the side light support came
    // (getKeyboardLightModeInfo, getSideLightModeInfo).
    void sigLightModesReported();
    // The transport found the streamed light frames coming too slowly.
    void sigLightFramesLate();
    // What the keyboard told about itself and its keys, for its session's
    // state (KeyboardState) and the pages that follow it: the keys' travel
    // range (read back through getSensitivity*()), its anti-shake, rate of
    // return, prohibit-sleep value and the switch types it knows.
    void sigTravelRangeReported();
    void sigAntiShakeReported(int value);
    void sigRateOfReturnReported(int value);
    void sigProhibitSleepReported(int status);
    void sigSwitchTypesReported(const QList<int> &types);
    // The trigger values of the key that was asked (outside the session's
    // read of every key, which collects them instead).
    void sigKeyTriggerReported(int mode, int press, int release, int rapidPress, int rapidRelease);
    // A key's live travel while the keyboard streams it.
    void sigLiveTravelReported(int row, int column, int depth);
    // The state of a calibration of one key, and of any or all keys.
    void sigKeyCalibrationReported(int status);
    void sigAllKeysCalibrationReported(int status);
    // The Snap Tap state and its two keys.
    void sigSnapTapReported(int status, int firstKey, int secondKey);
    // After every report the link has handled (its state may have changed):
    // lets the device page re-check what it waits for.
    void sigReplyHandled();
    // The transport found the keyboard gone (unplugged, or restarting).
    void sigDeviceGone();
    // The link is about to close its transport (it opens the keyboard again,
    // or it goes): whoever writes to the transport lets go of it now.
    void sigTransportClosing();

private:
    using Report = QByteArray; // always 64 bytes inside the dispatcher
    using Handler = void (DDeviceKeyboardLink::*)(const Report &report, int length);

    void closeDevice();

    // dispatcher (DDeviceKeyboardLinkReplies.cpp)
    static const QHash<int, Handler> &replyHandlers();
    bool needs(const Report &report, int length, int bytes);
    void logDropped(int code, const char *reason);
    // True when `outOfRange` is null; else the reply is dropped with a log
    // line that says why (hidReplyCheck).
    bool inRange(int code, const char *outOfRange);
    // A light kind's mode list, or null while the keyboard has not told it.
    const lightModeSupportInfo *knownLightModes(int kind) const;
    void onStatusReport(const Report &r, int length);
    void onSideLightModeList(const Report &r, int length);
    void onKeyReport(const Report &r, int length);
    void onFullKeyReport(const Report &r, int length);
    void onIgnoredReply(const Report &r, int length);
    void onKeyboardLightConfig(const Report &r, int length);
    void onSideLightConfig(const Report &r, int length);
    void onCustomLightInUse(const Report &r, int length);
    void onKeyboardLightModeList(const Report &r, int length);
    void onReply0x0b(const Report &r, int length);
    void onReply0x0d(const Report &r, int length);
    void onCustomLightSupport(const Report &r, int length);
    void onSleepTimeReply(const Report &r, int length);
    void onReply0x18(const Report &r, int length);
    void onReply0x19(const Report &r, int length);
    void onKeyFunctionReply(const Report &r, int length);
    void onMagneticReply(const Report &r, int length);
    void onSnapTapReply(const Report &r, int length);
    void onMixKeysReply(const Report &r, int length);
    void onDeadZoneReply(const Report &r, int length);
    bool lightConfigFromReply(const Report &r, int length, int kind, colorInfoData *config);

    // key report relay
    void onKeyEdge(int keyCode, bool pressed);
    void editOutKeyReport(int keyCode, bool pressed);
    void removeOutKey(int keyCode);
    void applyWinLockFilter(const profileFunctionLocks &locks);

    // key functions (DDeviceKeyboardLinkKeyFunctions.cpp)
    void intoKeyCustomEvent_0x20(const Report &report);
    QString keyFunctionProfileFile(int layer) const;
    void onDisableKeyFunction(const keyFunctionBinding &binding, int keyState);
    void onTextKeyFunction(const keyFunctionBinding &binding, int keyState);
    void onSwitchProfileKeyFunction(const keyFunctionBinding &binding, int keyState);
    void onLaunchApplicationKeyFunction(const keyFunctionBinding &binding, int keyState);

    DDeviceLinkProfileStore *store();
    DKeyFunctionHost *keyFunctionHost();

    hidStructInfoAll m_hidInfo;
    QString m_strHidName;
    QString m_strHidPath;
    std::unique_ptr<MainHidInterFace> m_hidInterFace;
    std::unique_ptr<DDeviceHidCmdSend> m_cmdSend;
    QString m_profileXmlPath;
    int m_currentProfileIndex = 1;
    bool m_lightModeListsReady = false;
    QString m_strCurrentSN;
    bool m_winLockFilterOn = false;
    QList<int> m_modifierKeyCodes;
    std::array<unsigned char, 8> m_lastKeyReport{};
    QMutex m_outKeyMutex;
    std::array<unsigned char, 8> m_outKeyReport{};
    int m_outKeyLen = 2;
    lightModeSupportInfo m_keyboardLightModeInfo;
    bool m_keyboardLightModesKnown = false;
    bool m_keyboardLightConfigValid = false;
    lightModeSupportInfo m_sideLightModeInfo;
    bool m_sideLightConfigValid = false;
    QMap<int, int> m_customLightSupportMap;
    QList<QPair<int, int>> m_customLightInfoList;
    colorInfoData m_keyboardLightConfig{};
    colorInfoData m_sideLightConfig{};
    bool m_lightConfigSaveArmed = false;
    int m_lastDongleState = -1;
    bool m_dongleWatch = false;
    int m_lastKeyboardMode = -1;
    int m_statusByte15 = -1;
    QMap<int, int> m_calibrationKeyMap;
    bool m_oneKeyAxisQueryMode = false;
    int m_oneKeyAxisKey[3] = {-1, -1, -1};
    QList<oneKeyAxisDataStu> m_oneKeyAxisDataList;
    int m_sensitivityTotalNum = 0;
    int m_sensitivityPrecision = 0;
    int m_sensitivityValueC = 0;
    int m_sensitivityValueD = 0;
    bool m_statusReportReady = false;
    bool m_mixKeysReady = false;
    QList<int> m_mixKeysList;
    bool m_deadZoneReady = false;
    QList<QPair<int, int>> m_deadZoneList;
    bool m_profileLightsLoaded = false;

    std::unique_ptr<DDeviceLinkProfileStore> m_store;
    std::unique_ptr<DKeyFunctionHost> m_keyFunctionHost;
    QHash<int, int> m_droppedLogCount;
};
