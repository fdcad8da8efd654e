#pragma once
// The process-wide data manager: the program's folders and settings files,
// the theme colour set and fonts, the shared tables (key-function names,
// switch types), the state that pages share about the open keyboard, the
// update account with its internet-state poll, the last PC sensor values,
// and the signal hub through which pages that do not know each other talk.
//
// Reached through DDataManager::instance(); lives on the GUI thread.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

#include "deviceInterface/hookTypes.h"
#include "themeColorInfo.h"
#include "session/KeyboardState.h"

class DXmlStoreAccess; // the profile store behind the forwards below
class KeyboardStoreFiles;
class getPcInfoThread;
class QSettings;
class QThread;

// One magnetic switch type.
struct switchAxisInfo
{
    int id = 0;
    int travel = 0;          // full travel in tenths of a millimetre
    QString colorText;       // "r, g, b"
    QColor color;            // the same colour, opaque
    QString code;            // short code, "SWA01"
};

// The update server account.
struct ftpAccountInfo
{
    QString serverUrl;
    QString userName;
    QString password;
    int mode = 0;

    // Longest text each field takes.
    static constexpr int maxTextLength = 127;
};

// The last PC sensor values, truncated to whole numbers.
struct pcSensorInfo
{
    int cpuTemperature = 0;   // degrees Celsius
    int cpuUsage = 0;         // percent
    int cpuClock = 0;         // MHz
    int cpuFan = 0;           // RPM
    int cpuPower = 0;         // W
    int gpuTemperature = 0;
    int gpuUsage = 0;
    int gpuClock = 0;
    int gpuFan = 0;
    int gpuPower = 0;
    int driveTemperature = 0;
    int reserved[4] = {0, 0, 0, 0};
};

// Which values of pcSensorInfo the last reading found; a value that was not
// found is 0 there and means nothing.
struct pcSensorFound
{
    bool cpuTemperature = false;
    bool cpuUsage = false;
    bool cpuClock = false;
    bool cpuFan = false;
    bool cpuPower = false;
    bool gpuTemperature = false;
    bool gpuUsage = false;
    bool gpuClock = false;
    bool gpuFan = false;
    bool gpuPower = false;
    bool driveTemperature = false;
};

class DDataManager : public QObject
{
    Q_OBJECT

public:
    // The one data manager; the first call builds it.
    static DDataManager *instance();

    // Builds a data manager that reads its default settings from the
    // resource file. Only instance() and tests build one.
    explicit DDataManager(QObject *parent = nullptr);
    // The same, with the default settings read from another file (tests).
    explicit DDataManager(const QString &defaultConfigFile, QObject *parent = nullptr);
    ~DDataManager() override;

    // Stops and joins the internet poll and the sensor reader. Called on the
    // way out of the program; safe to call more than once.
    void shutdown();
    // Tells both threads to end, without waiting for them (quit: they end
    // while the rest of the program is taken down; shutdown() joins them).
    void requestStop();

    // Longest path, in bytes of its local 8-bit form, that a path field takes
    // (the callers' buffers are 256 bytes).
    static constexpr int maxPathLength = 255;
    static constexpr int pathBufferSize = maxPathLength + 1;

    // ---- folders and versions ------------------------------------------
    QString getUserConfigDir() const;
    QString getOnlineDownloadDir() const;
    QString getAppDirPath() const;
    QString getAppVersion() const;
    void setNewAppVersion(const QString &version);
    bool isVersionChecked() const;
    // Compares two version texts such as "V_2.06.01" number by number;
    // -1, 0 or 1.
    static int compareVersions(const QString &a, const QString &b);

    // ---- default settings ----------------------------------------------
    bool isMyselfConfig() const;
    bool isLightSynchronize() const;
    QString getAppId() const;
    bool isSupportAppOnLineUpgrade() const;

    // ---- fonts and theme -----------------------------------------------
    void setFontsReady(bool useLocalFont);
    QFont getAppFont(int type) const;
    void setBgImageUsing(bool use);
    bool isBgImageUsing() const;
    void setThemeIndex(int index);
    themeColorInfo getThemeColorInfo() const;
    QString themeColorText(QString text) const;
    // Maps the theme font family, which this system may lack, to an
    // installed font that covers the same scripts. Idempotent.
    static void installFontSubstitutions();

    // ---- SDK file paths of the open keyboard -----------------------------
    // Setters refuse (and log) a path whose local 8-bit form is longer than
    // maxPathLength bytes; the field is then empty, never the previous
    // keyboard's file. The char* getters copy
    // the path, zero-terminated, into a caller's buffer of bufferSize bytes.
    // The macro and advanced-key files are the application's; the profile,
    // magnetic profile, Snap Tap and trigger-data files are the open
    // keyboard's, kept by its session (setCurrentStoreFiles): empty while no
    // keyboard is open, and a setter then does nothing.
    void setCurrentStoreFiles(KeyboardStoreFiles *files);
    KeyboardStoreFiles *currentStoreFiles() const;
    void setCurrentProfileXmlPath(const QString &path);
    void setCurrentProfileXmlPath(const char *path);
    void getCurrentProfileXmlPath(char *buffer, int bufferSize = pathBufferSize) const;
    QString getCurrentProfileXmlPath() const;
    void setMacroXmlPath(const QString &path);
    void setMacroXmlPath(const char *path);
    void getMacroXmlPath(char *buffer, int bufferSize = pathBufferSize) const;
    QString getMacroXmlPath() const;
    void setMagneticProfileXmlPath(const QString &path);
    void setMagneticProfileXmlPath(const char *path);
    void getMagneticProfileXmlPath(char *buffer, int bufferSize = pathBufferSize) const;
    QString getMagneticProfileXmlPath() const;
    void setSeniorKeyXmlPath(const QString &path);
    void setSeniorKeyXmlPath(const char *path);
    void getSeniorKeyXmlPath(char *buffer, int bufferSize = pathBufferSize) const;
    QString getSeniorKeyXmlPath() const;
    void setSnapTapXmlPath(const QString &path);
    void setSnapTapXmlPath(const char *path);
    void getSnapTapXmlPath(char *buffer, int bufferSize = pathBufferSize) const;
    QString getSnapTapXmlPath() const;
    void setAxisTriggerXmlPath(const QString &path);
    void setAxisTriggerXmlPath(const char *path);
    void getAxisTriggerXmlPath(char *buffer, int bufferSize = pathBufferSize) const;
    QString getAxisTriggerXmlPath() const;

    // The open keyboard's profile being edited (its session's state; 1 while
    // no keyboard is open, and the setter then does nothing).
    void setCurrentProfileIndex(int index);
    int getCurrentProfileIndex() const;

    // ---- keyboard view and keys ----------------------------------------
    void setKeyCodeNameMap(const QMap<int, QString> &map);
    QMap<int, QString> getKeyCodeNameMap() const;
    void setVirtualKeyIndexMap(const QMap<int, int> &map);
    // The soft keyboard's map with the open keyboard's model's own places.
    QMap<int, int> getVirtualKeyIndexMap() const;
    // The key codes of the open keyboard's layout (its session's state) in
    // ascending order, each once, followed by 250 (the Fn key); only 250
    // while no keyboard is open.
    QList<int> getKeyIndexListWithExtra() const;
    // The keyboard view's key buttons, which the view's key registry
    // (keyboardViewKeys) passes on. The download's key list is their last
    // user here; the pages reach the buttons through the registry.
    // The open keyboard's layout's device type (1 while none is open) and
    // Enter key: its session's state, as below.
    void setHidDeviceType(int type);
    int getHidDeviceType() const;
    void setSelectedKey(int keyCode, const QString &keyText);
    void clearSelectedKey();
    int getSelectedKeyCode() const;
    QString getSelectedKeyChar() const;
    void setSpecialEnterKey(bool special);
    bool isSpecialEnterKey() const;
    void setLightValueB(int width);
    int getLightValueB() const;
    void setLightValueA(int height);
    int getLightValueA() const;
    QColor getDefaultKeyColor() const;
    int getSoftKeyboardLayoutId(const QString &model) const;

    // ---- key-function display names ------------------------------------
    // The type name of a key binding (keyCustomEventInfo of the SDK); the
    // value name is left for getKeyFunctionValueName().
    template <typename Binding>
    QString getKeyFunctionName(Binding binding)
    {
        return keyFunctionName(QByteArray(binding.typeCode), QByteArray(binding.subCode),
                               QByteArray(binding.value));
    }
    // The same over the binding's type code, sub-code and value texts.
    QString keyFunctionName(const QByteArray &typeCode, const QByteArray &subCode, const QByteArray &value);
    QString getKeyFunctionValueName() const;
    // Replaces the access to the SDK's XML store (tests).
    void setXmlStoreAccess(std::unique_ptr<DXmlStoreAccess> access);

    // ---- open keyboard state -------------------------------------------
    // The trigger range, anti-shake, rate of return, magnetic flag, layer,
    // calibration flag (the device-page flag), prohibit-sleep value, model
    // and switch types below are the open keyboard's session's state (0,
    // false or empty while no keyboard is open; a setter then does nothing).
    void setKeyCaptureBusy(bool busy);
    void setTriggerRange(int a, int b, int c, int d);
    int getTriggerRangeA() const;
    int getTriggerRangeB() const;
    int getTriggerRangeKind() const;
    void setAntiShakeNum(int value);
    int getAntiShakeNum() const;
    void setRateOfReturnNum(int value);
    int getRateOfReturnNum() const;
    void setMagneticKeyboard(bool magnetic);
    bool isMagneticKeyboard() const;
    void setDefaultLayerSelected(bool selected);
    bool isDefaultLayerSelected() const;
    void setDevicePageFlag(bool flag);
    bool getDevicePageFlag() const;
    void setProhibitSleepStatus(int status);
    int getProhibitSleepStatus() const;
    void setCurrentDeviceName(const QString &name);
    QString getCurrentDeviceName() const;
    bool getDeviceListFlag() const;
    // The open keyboard's state, which its session keeps: the accessors of
    // its side light, capabilities, game-pad mode and Snap Tap support use
    // it (false and -1 while no keyboard is open; a setter then does
    // nothing). Set by the device page when it opens a keyboard. While a
    // keyboard is open, what it tells as it happens (live travel,
    // calibration, Snap Tap state) comes out of the signals below.
    void setCurrentKeyboardState(KeyboardState *state);
    KeyboardState *currentKeyboardState() const;
    bool isHaveSideLight() const;
    int getDeviceCapability0() const;
    int getDeviceCapability2() const;
    int getDeviceCapability3() const;
    int getDeviceCapability4() const;
    void setSupportMixKeysList(const QList<int> &list);
    QList<int> getSupportMixKeysList() const;
    // The open keyboard's game-pad mode: -1 none, 0 game pad off, 1 Xbox 360,
    // 2 classical (its session's state).
    void setGamePadMode(int mode);
    int getGamePadMode() const;
    void setSnapTapSupported(bool supported);
    bool isSnapTapSupported() const;
    void setLanguageIndex(int index);
    int getLanguageIndex() const;

    // ---- update account and internet state -----------------------------
    void setFtpAccount(int mode, const QString &url, const QString &user, const QString &password);
    ftpAccountInfo getFtpAccount() const;
    void getInternetConType();
    bool isInternetConnected() const;
    void setAppUpgradeModel(int model);
    int getAppUpgradeModel() const;

    // ---- switch types and system information ---------------------------
    void initInfo();
    switchAxisInfo getSwitchAxisInfo(int id) const;

    // ---- PC sensors ----------------------------------------------------
    pcSensorInfo getPcSensorInfo() const;
    pcSensorFound getPcSensorFound() const;
    // What is known of the computer's sensors: nothing yet, that it has
    // none the reader can read, or the last reading (getPcSensorFound says
    // which values it had). sigGetPcHardwareSensingInfoOk follows every
    // reading and the finding that there is no sensor.
    enum class PcSensorState { Unknown, Missing, Read };
    PcSensorState getPcSensorState() const { return m_pcSensorState; }
    // Has the sensor reader read below another root folder instead of "/"
    // (tests); takes effect when the reader starts, 500 ms after construction.
    void setSensorRoot(const QString &root);
    // The sensors are read (once a second) only while at least one user
    // wants the values: a view while it is shown, the lighting while an
    // effect shows them on the keyboard. A user that is destroyed counts as
    // done. Interface thread only.
    void setSensorReadingWanted(const QObject *user, bool wanted);
    bool isSensorReadingWanted() const;

    // ---- signal hub: members that emit ---------------------------------
    bool sendHookRuningStrtusCtrl_MacroRecord(bool isStartHook);
    // eventTime: the input system's time stamp of the key event (ms); the
    // receivers of sigRecviveStreamEX_MacroKeyboard read it through
    // macroKeyEventTime() while the signal is delivered.
    void sendRecviveStreamEX_MacroKeyboard(int keyCode, int scCode, int flag, int hookFlag, quint32 eventTime = 0);
    quint32 macroKeyEventTime() const { return m_macroKeyEventTime; }
    void sendRecviveStreamEX_MacroMouse(int nCode, WPARAM wParam, LPARAM lParam);
    void sendTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY);
    void sendSeniorKeysListItemHaveChanged();
    void sendQuerySnaptapBindingKeyStatus();
    void sendQuerySnaptapBindingKeyStatus_BackInfo(int statusNum, int bindingKeyCodeNum_01, int bindingKeyCodeNum_02);
    void sendSetSnaptapBindingKeyStatus(int statusNum);
    void sendTheDownloadOrUploadFileSize_Progressing(int progressSize);
    void sendMagneticSwitchKeysAxialType(int theAxialType, int theTravelNum);
    void sendDesktopDetectionAreaInfo(int posX, int posY, int sizeW, int sizeH);
    void sendHardwareSensingColorChanged(int typeIndex);

signals:
    // Another keyboard is open (null: none); pages that show its state
    // follow that state's signals.
    void sigCurrentKeyboardStateChanged(KeyboardState *state);
    void sigKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar);
    void sigHookRuningStrtusCtrl_MacroRecord(bool isStartHook);
    void sigRecviveStreamEX_MacroKeyboard(int keyCode, int scCode, int flag, int hookFlag);
    void sigRecviveStreamEX_MacroMouse(int nCode, WPARAM wParam, LPARAM lParam);
    void sigBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum);
    void sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo(int type, int pressNum, int releaseNum);
    void sigTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY);
    void sigTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus);
    void sigMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus);
    void sigSeniorKeysListItemHaveChanged();
    void sigQuerySnaptapBindingKeyStatus();
    void sigQuerySnaptapBindingKeyStatus_BackInfo(int statusNum, int bindingKeyCodeNum_01, int bindingKeyCodeNum_02);
    void sigSetSnaptapBindingKeyStatus(int statusNum);
    void sigTheDownloadOrUploadFileSize_Progressing(int progressSize);
    void sigMagneticSwitchKeysAxialType(int theAxialType, int theTravelNum);
    void sigDesktopDetectionAreaInfo(int posX, int posY, int sizeW, int sizeH);
    void sigGetPcHardwareSensingInfoOk();
    void sigHardwareSensingColorChanged(int typeIndex);

public slots:
    void onStartGetPCHardwareInfo();
    void onGetPcInfoOk();
    void onTheSdkInitStatus(bool isOK, int errorCode);

private:
    // A path field: the path and its local 8-bit form for the C callers.
    struct PathField
    {
        QString path;
        QByteArray local;
    };
    bool storePath(PathField &field, const QString &path, const char *what);
    int capabilityOfCurrent(int capability) const;
    KeyboardState::TravelRange travelRangeOfCurrent() const;
    static void copyPath(const QByteArray &local, char *buffer, int bufferSize);
    QByteArray currentStoreFile(int file) const;
    QString currentStorePath(int file) const;

    void construct(const QString &defaultConfigFile);
    void initOnlineDownloadDir();
    void readUserThemeSettings(QSettings &user);
    QString compareVersionWithRecord(QSettings &user);
    void startInternetPoll();
    QString themeFilePath(int index) const;
    // found: which values the reader found; null: those that are not 0.
    void storeSensorValues(const float values[13], const bool found[13] = nullptr);

    // key-function names (one rule per binding type)
    QString remapKeyName(const QByteArray &value) const;
    QString macroName(const QByteArray &value);
    QString combinationName(const QByteArray &value) const;
    QString profileName(const QByteArray &value);
    QString keyConfigName(int subCode, const QByteArray &value) const;
    QString keyboardLightName(int type, int subCode, int value) const;
    QString sideLightName(int type, int subCode, int value) const;
    QString seniorKeyName(const QByteArray &value);
    QString gamePadName(int type, int value) const;

    friend class DDataManagerTestAccess;

    // folders
    QString m_appDataDir;
    QString m_userConfigDir;
    QString m_onlineDownloadDir;
    QString m_defaultConfigFile;

    // versions and default settings
    QString m_appVersion;
    bool m_versionChecked = false;
    bool m_myselfConfig = false;
    bool m_bgImageUsing = false;
    bool m_lightSynchronize = false;
    QString m_appId;
    bool m_supportOnlineUpgrade = false;
    int m_themeIndex = 0;

    // fonts and theme
    bool m_useLocalFont = true;
    QFont m_boldTextFont;
    QFont m_normalTextFont;
    QFont m_fixedFont;
    themeColorInfo m_themeColorInfo;

    // paths of the open keyboard's files
    PathField m_macroPath;
    PathField m_seniorKeyPath;

    // keys
    QMap<int, QString> m_keyCodeNameMap;
    // The soft keyboard's (the US layout's) virtual keys; the open model's
    // own places are added as it is read.
    QMap<int, int> m_virtualKeyIndexMap;
    int m_selectedKeyCode = -1;
    QString m_selectedKeyChar;
    QString m_keyFunctionValueName;
    std::unique_ptr<DXmlStoreAccess> m_xmlStore;

    // open keyboard
    bool m_keyCaptureBusy = false;
    quint32 m_macroKeyEventTime = 0;
    QPointer<KeyboardState> m_currentKeyboard;
    QList<QMetaObject::Connection> m_currentKeyboardRelays;
    QPointer<KeyboardStoreFiles> m_currentStoreFiles;
    QMap<int, switchAxisInfo> m_switchAxisInfoMap;
    int m_languageIndex = 1;
    int m_lightValueB = 0;
    int m_lightValueA = 0;

    // update account and internet poll
    mutable QMutex m_ftpAccountMutex;
    ftpAccountInfo m_ftpAccount;
    int m_appUpgradeModel = -1;
    std::atomic<bool> m_internetConnected{false};
    std::atomic<bool> m_pollRunning{true};
    QThread *m_pollThread = nullptr;
    QMutex m_pollMutex;            // with m_pollWake: ends a poll sleep early
    QWaitCondition m_pollWake;
    int m_pollWakeFd = -1;         // ends the wait for a route change

    // PC sensors
    bool m_sensingReady = false;
    getPcInfoThread *m_pcInfoThread = nullptr;
    QString m_sensorRoot;
    QHash<const QObject *, QMetaObject::Connection> m_sensorUsers;
    pcSensorInfo m_pcSensorInfo;
    pcSensorFound m_pcSensorFound;
    PcSensorState m_pcSensorState = PcSensorState::Unknown;
};
