#pragma once
// The device page: the list of keyboards on the left (one tile per
// connected keyboard and per supported model that is not connected), the
// open keyboard's picture with its clickable keys, the status bar under it
// (connection, charging, battery, game-pad mode, profiles) and the feature
// pages below. Each connected keyboard has a session (KeyboardSessions,
// src/session/: its device link and transport, its download, its waits);
// the page starts and ends them as keyboards arrive and leave, follows
// receivers reporting their keyboard, opens the chosen keyboard and creates
// its data stores, and relays the feature pages' settings to the keyboard
// and the lighting engine.
//
// Everything waits for the keyboard without blocking: the open, the device
// switch and the settings that need an answer run as steps that the
// keyboard's replies and time-outs drive (boundedWait.h).
//
// The implementation is split by concern: DDevicePage.cpp (construction,
// page switching, dialog requests, tips), DDevicePageDiscovery.cpp
// (discovery, arrival, removal, switching, the device list),
// DDevicePageOpen.cpp (following a device's open: its view, its store
// files; the view's room and zoom are KeyboardViewPanel's),
// DDevicePageStatus.cpp (connection, battery, receivers),
// DDevicePageRelays.cpp (the feature pages' relays, the lighting engine,
// key selection on the keyboard view), DDevicePageTheme.cpp (theme and
// language), DDevicePageProfiles.cpp (the profiles of each layer: list,
// create, delete, rename, switch, export, import, reset and restore),
// DDevicePageLights.cpp (a profile's default lights and custom-light
// schemes), DDevicePageLightsConfig.cpp (the lighting page), DDevicePageHallEffect.cpp (trigger values, calibration,
// switch types, dead zones, report rate, anti-shake, the Snap Tap switch)
// and DDevicePageDownloadSlots.cpp (downloads to the keyboard, the macro
// refresh).

#include "session/boundedWait.h"
#include "session/KeyboardSession.h"
#include "ui/mainwidget/devicePage/DDevicePageServices.h"
#include "deviceBase/hidStructInfoAll.h"

#include "drovikSdkTypes.h"
#include "drovikSdkXmlRecords.h"

#include <QElapsedTimer>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>
#include <QWidget>

#include <array>
#include <functional>
#include <list>
#include <memory>

class ArrowWidget;
class CbNotice;
class DCustomKeysPage;
class DDeviceKeyboardLink;
class DDevicePageDownload;
class DPerformancePage;
class DTriggerSettingPage;
struct DDevicePageDownloadResult;
class DDeviceListItem;
class DNoticeBanner;
class KeyboardSessions;
class KeyboardViewPanel;
class DLightsConfigPage;
class QButtonGroup;
class QLabel;
class AnimationTimer;
class QTimer;
class QVBoxLayout;
class dragShowArea;
class hidDeviceJoinFrame;
class keyboardButCustom;
class keyboardViewKeys;
class keyboardLightPainter;

namespace Ui {
class DDevicePage;
}

class DDevicePage : public QWidget
{
    Q_OBJECT

public:
    // The page's waits, in milliseconds.
    static constexpr int kLoadDeviceListDelayMs = 200;
    static constexpr int kLoadDeviceListOverMs = 1000;
    static constexpr int kLinkReadyWaitMs = KeyboardSession::kLinkReadyWaitMs;
    static constexpr int kSwitchPauseMs = 300;
    static constexpr int kLightModeWaitMs = KeyboardSession::kLightModeWaitMs;
    static constexpr int kOneKeyWaitMs = KeyboardSession::kOneKeyWaitMs;
    static constexpr int kTableWaitMs = KeyboardSession::kTableWaitMs;
    // the pauses of a profile reset: after the defaults, after the read-back
    static constexpr int kResetPauseMs = KeyboardController::kResetPauseMs;
    static constexpr int kBatteryStepMs = 50;

    explicit DDevicePage(DDevicePageServices services, QWidget *parent = nullptr);
    ~DDevicePage() override;

    // ---- called by the main window ----
    // A supported keyboard arrived (11) or went away (12); the path is not
    // used: the page enumerates again and compares.
    void theUSB_HaveChangedEvent(int eventType, QString hidPath);
    // Starts a download to the keyboard (0 key customisation page, 1 Snap
    // Tap editor); returns at once.
    void theKeyboardIntoDownloading_Start(int signalFrom);
    void updateThemeStyle();
    void retranslateText();
    void setDeviceListVisible(bool visible);
    void stopLightEngineIfRunning();
    // Quit: every keyboard's transport and a download to a keyboard end at
    // once, without waiting; the destructor joins their threads.
    void stopForQuit();
    // Every known keyboard (connected or not) by its key: a copy, for the
    // firmware update.
    QMap<QString, hidStructInfoAll> getHidStructInfoListMap() const { return HidStructInfoMap; }
    // The connected keyboards' sessions.
    KeyboardSessions *keyboardSessions() const { return m_sessions; }

    // ---- used by the page's own parts ----
    // Where the page's tips are centred, in page coordinates.
    QPoint showOperateTip() const;
    void resetPageButtons();
    void createKeyboardLink(hidStructInfoAll info);
    void clearDeviceList();
    void openTheUsingDevice(hidStructInfoAll info);
    void startLightEngine();
    void stopLightEngine();

signals:
    void sigShowMacroPage();
    void sigShowSeniorKeysPage();
    void sigShowSnapTapPage();
    void sigReturnHidLikeName(QString productName, QString likeName);
    void sigUpdateDeviceListShow(); // never emitted: kept in its place among the page's signals
    void sigMacroListHaveChangedSendToDevice(QString, QString);
    void sigHaveCheckUpgradeFirmwareNUC();
    void sigIntoOrRemoveHidOver();
    void sigRemoveCurrentOpenHid();
    void sigTheKeyboardDownloadingStatusBack_CustomKeysPage(int statusNum);
    void sigTheKeyboardDownloadingStatusBack_QZAP(int statusNum);
    void sigLightHardwareSensingColorChang_Back(int typeIndex);
    // An open has ended: opened, or not (the reason is logged and shown).
    void deviceOpenFinished(QString hidPath, bool opened);

public slots:
    // selection on the keyboard view
    void onDragArea_SelectKeys(int x1, int y1, int x2, int y2);
    void onDragFromKey_SelectKeys(int x1, int y1, int x2, int y2);
    void onDragShowAreaMouseMovePoint(int x, int y);
    void onDragAreaMousePressOrRelease(bool pressed);
    void onKeyChosenUnderOverlay(keyboardButCustom *key);
    void onDragAreaMoveOneKey(bool overKeyOrButton);
    void onTheDragAreaHaveChanged(int clicked, int change, int row, int column);
    // connection and battery
    void onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid,
                                            QString strCurrentSN);
    void onTimerChangingBatteryNum();
    void onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void onUpdateDeviceListShow();
    // replies for the profiles
    void onTheKeyboardModeChanged(int mode);
    void onCustomEventChangProfile(int changeProfileIndex);
    // Hall-effect settings and download (DDevicePageHallEffect.cpp,
    // DDevicePageDownloadSlots.cpp)
    void onTriggerSettingPage_CurrFunction(int function);
    void onMagnetsKeysApplyConfig(int mode, int press, int release, int rapidPress, int rapidRelease);
    void onMagnetsKeyboardDefaultSensitivity();
    void onKeyAntiShakeCurrentNum(int value);
    void onKeyRateOfReturnCurrentNum(int rate);
    void onIntensityTrackingListenStatus(bool on);
    void onCalibrationMode(int on);
    void onKeyCalibrationStartRuning();
    void onTheMagneticKeyboardCalibrationPoint(int row, int column);
    void onTheMagneticKeyboardCalibrationStatusBack(int status);
    void onAllKeysCalibrationMode(int kind, int start);
    void onMagneticKeyboardAllKeysCalibrationStatusBack(int status);
    void onQuerySnaptapBindingKeyStatus();
    void onSetSnaptapBindingKeyStatus(int value);
    void onMagneticSwitchKeysAxialType(int switchType, int travel);
    void onDeadZoneNumHaveChanged_TopOrBottom(int top, int bottom);
    void AxisTriggerDataUpdate();
    void onTheKeyboardIntoDownloading_DCustomKeysPage();
    void onTheKeyboardDownloadingStatusBack_CustomKeysPage(int statusNum);
    void onMacroListHaveChangedSendToDevice(QString macroNumber, QString unused);
    // A macro left the library: keys bound to it lose their binding.
    void onMacroDeleted(QString macroNumber);
    // shell
    void onAutoIntoCustomKeysPage();
    void onScrollSheetSet();
    void onEveryPageBackTip(QString text);
    void onLickActivited(QString anchor);
    void onCurIndexChangedMainPage(int index);
    // relays of the feature pages
    void onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfoDataStu);
    void onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfoDataStu);
    void onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfoDataStu);
    void onInteractLightsPointXY(int indexX, int indexY);
    void onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
    void onSetCurrentGamePadModeIndex(int gamePadIndex);
    void onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4);
    void onLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    // device list
    void onLoadDeviceList();
    void onLoadDeviceListOver();
    void onHidItemMouseClicked(hidStructInfoAll hidStuInfo);
    // form buttons
    void on_toolButton_MacroDialog_clicked();
    void on_toolButton_SeniorKey_clicked();
    void on_toolButton_SnapTap_clicked();
    void on_pushButton_Test_clicked();
    void on_pushButton_ChangModeTest_clicked();
    void on_pushButton_MoreBig_clicked();
    void on_pushButton_MoreSmall_clicked();

private:
    friend struct DDevicePageTestAccess;

    // The hint over the keyboard during a calibration (kind 0: all keys,
    // 1: chosen keys), and while the keyboard is in mixed-switch mode.
    static QString calibrationTipText(int kind);
    static QString mixedSwitchTipText();

    // One open in progress (DDevicePageOpen.cpp).
    struct OpenRun
    {
        hidStructInfoAll info;
        QString path;
        QPointer<KeyboardSession> session;
        // The open made the profile files; the keyboard's lights replaced
        // other ones of the profile.
        bool profileFilesMade = false;
        bool lightsTaken = false;
    };

    void construct();
    void showTip(const QString &text);
    void showNoDevice();
    bool calibrationRefuses();
    QString companyLinkText(const QString &colour) const;
    void applyCompanyLink(const QString &colour);

    // discovery and hot-plug (DDevicePageDiscovery.cpp)
    DDeviceListItem *addTile(const hidStructInfoAll &info, const QString &key);
    void whenLinksReady(const QStringList &paths, std::function<void()> next);
    void linkSettled(const QString &path);
    void runHotPlugPass();
    void finishHotPlugPass(bool removalSeen, bool openRemoved, const QString &arrivedUsb);
    void removeDevice(const QString &path, bool *wasOpen);
    // A keyboard's transport found it gone: handled as its removal.
    void keyboardGone(const QString &path);
    void forgetOpenDevice();
    bool openNextUsableDevice(const QString &preferredArrival, bool anyUsable);
    QList<DDeviceListItem *> tilesInDisplayOrder(bool offlineReceiversWithReceivers) const;
    void reorderDeviceList();
    void workFinished();
    bool isBusy() const;
    void scheduleUpdateCheckWhenDiscoveryDone();
    void continueSwitch(QString path, hidStructInfoAll info, QPointer<DDeviceListItem> chosen);
    // Whether a switch to the device at path waits for its pause or its open runs.
    bool isBeingOpened(const QString &path) const;

    // opening (DDevicePageOpen.cpp): the keyboard's session runs the
    // keyboard's side; the page follows its steps.
    void connectOpenSteps(KeyboardSession *session);
    void openAfterLightModes();
    void onInitLoadHid(hidStructInfoAll info, int unused);
    // The keyboard's controller names and makes its folders and store files
    // (KeyboardController::openStoreFiles); an error ends the open.
    bool createDeviceStores();
    // The store paths of the keyboard opened before are dropped, so that no
    // page reads or writes another keyboard's files.
    void forgetDeviceStores();
    // The folders of the keyboard being opened, or of the one open, as its
    // controller named them (KeyboardStoreFiles); empty before its open
    // made them.
    QString deviceDataDir() const;
    QString modelSerialDir() const;
    // The keys show trigger values in the theme's colours from now on.
    void finishKeyQueries();
    // What the keyboard reported, on the keys of the view; a key without an
    // answer shows the current profile's stored values.
    void drawKeyTriggerValues(const KeyTriggerValues &values);
    void openSucceeded();
    void openFailed(const QString &logLine);
    void buildKeyboardView(const hidStructInfoAll &info);
    void takeViewKeys();
    void setDeviceTypeLook(const hidStructInfoAll &info);
    // The lighting button shows when the edition (its application id) does
    // not hide it and the open keyboard's model has lights
    // (DDevicePageTheme.cpp).
    bool lightButtonShown(const QString &appId) const;
    // A bounded wait for the keyboard of `link`, held by its session (so
    // that it ends when the keyboard leaves); without a session, by the page.
    DDeviceBoundedWait *startDeviceWait(DDeviceKeyboardLink *link, int limitMs, std::function<bool()> condition,
                                        std::function<void(DDeviceBoundedWait::Outcome)> done);

    // the view layers of a feature page (DDevicePage.cpp)
    void applyViewLayers(int index);
    // Whether the drag overlay takes the pointer over the keyboard view (the
    // keys chosen by dragging) or leaves it to the keys.
    void setDragOverlay(bool over);
    // the key customisation page in its tab (DDevicePage.cpp)
    void setUpCustomKeysPage();
    // the current keyboard handed to the feature pages (DDevicePage.cpp)
    void handKeyboardDown(KeyboardSession *current);
    // the lighting page in its tab (DDevicePageLightsConfig.cpp): built
    // once, given the open keyboard's profile
    void createLightsConfigPage();
    void lightsPageTakeProfile();
    // The controller of the keyboard shown; null when none is open.
    KeyboardController *lightController() const;
    // The painter paints the lights of this keyboard's engine from now on
    // (null: none); the engine painted before stops.
    void showLightsOf(KeyboardController *keyboard);
    // The controller of the keyboard whose lights are painted; null when none.
    KeyboardController *shownLights() const;

    Ui::DDevicePage *ui;
    DDevicePageServices m_services;
    QString m_desktopPath;
    CbNotice *m_toast = nullptr;
    int m_currentFeaturePage = -1;
    int m_currentKeyboardLightType = -1;
    QString m_companyLink;
    QString m_scrollStyle;
    keyboardLightPainter *m_lightPainter = nullptr;
    DCustomKeysPage *m_customKeysPage = nullptr;
    DLightsConfigPage *m_lightsPage = nullptr;
    // The room of the keyboard view and its zoom.
    KeyboardViewPanel *m_viewPanel = nullptr;
    QPointer<hidDeviceJoinFrame> m_keyboardView;
    // The keys of the keyboard view, for this page and its feature pages.
    keyboardViewKeys *m_viewKeys = nullptr;
    QPointer<dragShowArea> m_dragArea;
    int m_calibrationRow = -1;
    int m_calibrationColumn = -1;
    int m_triggerFunctionTab = 0;
    AnimationTimer *m_batteryTimer = nullptr; // charging animation, only while the battery shows
    QButtonGroup *m_pageButtons = nullptr;
    bool m_testMode = false;

    // devices
    QMap<QString, hidStructInfoAll> HidStructInfoMap;
    QMap<QString, int> DongleStatusMap;
    QMap<QString, DDeviceListItem *> DeviceListItemMap;
    // The sessions of the connected keyboards; the open one's link and
    // transport are the current session's.
    KeyboardSessions *m_sessions = nullptr;
    QPointer<DDeviceListItem> currentDeviceListItem;
    QPointer<DDeviceKeyboardLink> currentKeyboardLink;
    QVBoxLayout *m_deviceListLayout = nullptr;
    int m_currentTilePosition = -1;

    // work in progress; device events that come meanwhile are handled after it
    bool m_discoveryRunning = false;
    // The update check follows discovery and the open it starts.
    bool m_updateCheckPending = false;
    bool hotPlugBusy = false;
    // a receiver's keyboard reported in while a hot-plug pass waited for its
    // links (the pass's end opens it when no USB keyboard came)
    bool m_receiverReadyDuringPass = false;
    bool deviceOpening = false;
    bool m_hotPlugPending = false;
    bool m_removalPending = false;
    // Quitting: the transports stop, and a keyboard they lose is not looked
    // for again.
    bool m_stopping = false;
    // links still waiting for their keyboard's first answers, and what waits
    // for them
    struct LinkReadyWaiter
    {
        QStringList paths;
        std::function<void()> next;
    };
    QList<LinkReadyWaiter> m_linkReadyWaiters;
    QStringList m_settlingLinks;

    // the open device
    bool m_firstOpen = true;
    QString m_serialNumber;
    hidStructInfoAll m_deviceInfo;
    QString m_xmlProfilePath;
    std::unique_ptr<OpenRun> m_open;
    // the pause before a switch opens the chosen device, and that device
    quint64 m_pauseTimer = 0;
    QString m_pausePath;
    QString m_refreshLightsPath;

    // status
    int batteryAnimationStep = 0;

    // ==== Profiles and profile lights (DDevicePageProfiles.cpp, DDevicePageLights.cpp) ====
public:
    // Fills the profile list with the open layer's profiles and marks the
    // keys the current profile binds.
    void loadProfileList();
    // Hands the open layer's current profile to the link, the data manager,
    // the lighting engine and the profile list.
    void updateDataAndSendToNeedPage();

public slots:
    void on_pushButton_ProfileOperate_clicked();
    void onCloseMenuWidow();
    void onProfileCreate();
    void onProfileDelete();
    void onProfileExport();
    void onProfileImport();
    void onProfileModifyName();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    void on_comboBox_profileList_currentIndexChanged(const QString &text);
    void on_pushButton_Reset_clicked();
    void onResetoreCurrentProfile();
    void onDefaultLayerAndFnLayerSwitch(int layer);
    void onLightConfigHaveChanged_Custom(int unused, colorInfoData colorInfo);
    void onCustomLightItemHaveChanged(int usingFlagIndex, QString schemeIndex, QString schemeName);

private:
    // One profile reset in progress on the open keyboard's controller; it
    // ends there too when the page stops waiting for it.
    struct ProfileReset
    {
        QPointer<KeyboardController> keyboard;
        ~ProfileReset();
    };

    // profiles (DDevicePageProfiles.cpp)
    QString newProfileName(int index) const;
    // Closes the rename row without renaming: every other profile action,
    // and every change of the current profile, ends a rename first.
    void endRename();
    // The lasting notice and the actions that need readable profiles.
    void showProfileFileState();
    // True (and the user told) while the open layer's file cannot be read.
    bool refuseUnreadableProfileFile();
    // Starts a new profile file in place of the unreadable one (which the
    // store keeps aside), as the first open makes a missing one.
    bool startNewProfileFile();
    // After a write replaced an unreadable profile file: where it was kept.
    void noteKeptAside(const QStringList &asideBefore);
    bool profileNodes(std::list<profileNodeInfoStu> *nodes) const;
    // The profiles of the open layer's file that `before` did not list.
    QList<int> profilesAddedSince(const std::list<profileNodeInfoStu> &before) const;
    // A profile of the list made the current one, as a pick in the list does.
    void selectListedProfile(int profileIndex);
    void addDefaultTriggerData(int profileIndex);
    void resendStoredTriggerData();
    // What a restore of the current profile needs to know of the page's
    // keyboard, what the page does once the profile is made again, and the
    // outcome told to the user (false when there is nothing to tell).
    KeyboardController::ProfileRestore profileRestore() const;
    void profileRestored();
    bool showRestoreOutcome(KeyboardController::ResetOutcome outcome);
    // profile lights (DDevicePageLights.cpp)
    void addDefaultLightInfo(KeyboardController *keyboard, int profileIndex);
    void addDefaultCustomLights(KeyboardController *keyboard, int profileIndex);
    void saveCustomLightKeyColors(const QList<keyboardButCustom *> &keys);

    QPointer<ArrowWidget> m_profileMenuPopup;
    // The profile the open rename row renames (-1: no rename open).
    int m_renameProfileIndex = -1;
    // The open layer's profile file exists but cannot be read.
    bool m_profileFileUnreadable = false;
    // A new file replaced an unreadable one: the banner says so until it is
    // closed, naming the copy the old file was kept as when there is one.
    // The text is built when shown, so it follows the language.
    bool m_profileFileNoted = false;
    QString m_profileFileKeptAs;
    DNoticeBanner *m_profileFileBanner = nullptr;
    // Under "Device not connected" while no supported keyboard is listed.
    QLabel *m_noKeyboardHint = nullptr;
    // Sets its text in the current language, at the height that text needs.
    void setNoKeyboardHintText();
    std::unique_ptr<ProfileReset> m_profileReset;
    // the using-flag index of the custom-light scheme last picked on the
    // lighting page (-1: none yet)
    int m_customLightFlagIndex = -1;


    // ---- Hall-effect settings and download ----
    // How long a stopped all-keys or any-keys calibration waits for the
    // keyboard's last status before it ends without it.
    static constexpr int kCalibrationStopWaitMs = 2000;

    void connectHallEffectAndDownload();
    void setUpDownload();
    // The open keyboard's controller (its session's); null when no keyboard
    // is open.
    KeyboardController *controller() const;
    // The profile and layer (0 Default, 1 FN) being edited: the current
    // keyboard's (its KeyboardState); profile 1 and layer -1 without one.
    // Selected through its controller (DDevicePageOpen.cpp).
    int currentProfile() const;
    int currentLayer() const;
    void selectProfile(int profile);
    void selectLayer(int layer);
    // The open keyboard's session while its transport is there; null
    // otherwise.
    KeyboardSession *currentSession() const;
    QList<keyboardButCustom *> selectedKeys() const;
    // The selected keys for a per-key setting: false when no keyboard is
    // open (nothing said) or no key is selected (the user is told).
    bool keysForSetting(QList<keyboardButCustom *> *keys);
    keyboardButCustom *keyAt(int row, int column) const;
    void sendLiveTravelMask();
    void showClickState(bool multiSelect, bool lightColours);
    void showDragState();
    void endAllKeysCalibration();
    // The trigger and performance pages (DDevicePageFeaturePages.cpp): built
    // once, told when they are shown and what the keyboard's state is.
    void createTriggerAndPerformancePages();
    void showFeaturePage(int index);
    void triggerPageClearLiveTravel();
    void triggerPageResetData();
    // The trigger page's Travel function shows the values the chosen keys
    // hold (with none chosen, most keys).
    void showChosenKeysTriggerValues();
    void triggerPageShowKeyValues(int mode, int press, int release, int rapidPress, int rapidRelease);
    void triggerPageShowDeadZones(int top, int bottom);
    void triggerPageResetCalibrationButtons();
    void onDownloadFinished(const DDevicePageDownloadResult &result);

    DTriggerSettingPage *m_triggerPage = nullptr;
    DPerformancePage *m_performancePage = nullptr;
    bool m_liveTracking = false;
    bool m_allKeysCalibrationRunning = false;
    QList<QPointer<keyboardButCustom>> m_calibratedKeys;
    QPointer<DDeviceBoundedWait> m_calibrationStopWait;

    // ---- what the keyboard holds against the profile (DDevicePageKeyboardState.cpp) ----
    struct KeyboardState
    {
        int profile = -1;     // the profile and file the state is about
        QString profileFile;
        bool keySettingsNotSent = false;
        bool triggerValuesTaken = false;
        bool lightsTaken = false;
        QString closedFor; // what the banner said when the user closed it (keyboardStateSays)
    };
    // The effect bytes the current profile's lights in use send.
    QByteArray profileLightReports() const;
    // Looks again whether the keyboard holds the current profile's key
    // settings, and shows the banner.
    void checkKeySettingsOnKeyboard();
    void showKeyboardState();
    QString keyboardStateSays() const;
    void forgetKeyboardState();
    KeyboardState m_keyboardState;
    DNoticeBanner *m_keyboardStateBanner = nullptr;
};
