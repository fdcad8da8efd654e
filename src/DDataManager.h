#pragma once
// The process-wide data manager: the program's folders and settings files,
// the theme colour set and fonts, the language, the shared tables
// (key-function names, switch types, the soft keyboard's keys), the key
// chosen on the keyboard view, the update account with its internet-state
// poll, the last PC sensor values, and the signal hub through which pages
// that do not know each other talk. What a keyboard told is its session's
// (session/KeyboardState.h), not kept here.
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
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

#include "deviceInterface/hookTypes.h"
#include "themeColorInfo.h"

class DXmlStoreAccess; // the store the key-function names are read from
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

    // Longest path, in bytes of its local 8-bit form, that a path field takes.
    static constexpr int maxPathLength = 255;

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

    // ---- the application's store files ----------------------------------
    // The macro library and the advanced keys, which every keyboard shares
    // (a keyboard's own files are its session's: KeyboardStoreFiles).
    // Setters refuse (and log) a path whose local 8-bit form is longer than
    // maxPathLength bytes; the field is then empty, never the previous file.
    void setMacroXmlPath(const QString &path);
    QString getMacroXmlPath() const;
    void setSeniorKeyXmlPath(const QString &path);
    QString getSeniorKeyXmlPath() const;

    // ---- keyboard view and keys ----------------------------------------
    void setKeyCodeNameMap(const QMap<int, QString> &map);
    QMap<int, QString> getKeyCodeNameMap() const;
    void setVirtualKeyIndexMap(const QMap<int, int> &map);
    // The soft keyboard's map with the own places of a keyboard model (none
    // for no model).
    QMap<int, int> getVirtualKeyIndexMap(const QString &model = QString()) const;
    // The key chosen on the keyboard view (-1 and empty: none).
    void setSelectedKey(int keyCode, const QString &keyText);
    void clearSelectedKey();
    int getSelectedKeyCode() const;
    QString getSelectedKeyChar() const;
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
    // The same over the binding's type code, sub-code and value texts;
    // profileFile (local 8-bit form) names the profiles a switch-profile
    // binding chooses among: the keyboard's profile file.
    QString keyFunctionName(const QByteArray &typeCode, const QByteArray &subCode, const QByteArray &value,
                            const QByteArray &profileFile = QByteArray());
    QString getKeyFunctionValueName() const;
    // Replaces the access to the SDK's XML store (tests).
    void setXmlStoreAccess(std::unique_ptr<DXmlStoreAccess> access);

    // ---- key capture and language ----------------------------------------
    // Whether the key capture could start or stop (sendHookRuningStrtusCtrl_MacroRecord).
    void setKeyCaptureBusy(bool busy);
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
    void sendMagneticSwitchKeysAxialType(int theAxialType, int theTravelNum);
    void sendDesktopDetectionAreaInfo(int posX, int posY, int sizeW, int sizeH);
    void sendHardwareSensingColorChanged(int typeIndex);

signals:
    void sigKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar);
    void sigHookRuningStrtusCtrl_MacroRecord(bool isStartHook);
    void sigRecviveStreamEX_MacroKeyboard(int keyCode, int scCode, int flag, int hookFlag);
    void sigRecviveStreamEX_MacroMouse(int nCode, WPARAM wParam, LPARAM lParam);
    void sigTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY);
    void sigSeniorKeysListItemHaveChanged();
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
    QString profileName(const QByteArray &profileFile, const QByteArray &value);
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

    // the application's store files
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

    // key capture, switch types, language, keyboard picture
    bool m_keyCaptureBusy = false;
    quint32 m_macroKeyEventTime = 0;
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
