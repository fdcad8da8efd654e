#pragma once
// The device page: the list of keyboards on the left (one tile per
// connected keyboard and per supported model that is not connected), the
// open keyboard's picture with its clickable keys, the status bar under it
// (connection, charging, battery, game-pad mode, profiles) and the feature
// pages below. Each connected keyboard has a session (KeyboardSessions,
// src/session/: its device link and transport, its download, its waits);
// the registry starts and ends them as keyboards arrive and leave, follows
// receivers reporting their keyboard and says which keyboard to open; the
// page shows the list, opens that keyboard and creates its data stores, and
// relays the feature pages' settings to the keyboard and the lighting
// engine.
//
// Everything waits for the keyboard without blocking: the open, the device
// switch and the settings that need an answer run as steps that the
// keyboard's replies and time-outs drive (boundedWait.h).
//
// The half of the page that shows an open keyboard (the view, the status
// and profile bars, the feature pages' stack: DDevicePageKeyboard.ui) is
// built when a keyboard is first shown; the start builds only the list, the
// page buttons and the "Device not connected" tip.
//
// The implementation is split by concern: DDevicePage.cpp (construction,
// page switching, dialog requests, tips), DDevicePageDiscovery.cpp
// (following the registry's discovery and hot-plug passes, switching the
// open device; the tiles are DeviceTileList's),
// DDevicePageOpen.cpp (following a device's open: its view; its store
// files are its controller's; the view's room, zoom and the keys' values
// are KeyboardViewPanel's), KeyboardStateBanner (what the keyboard holds
// against the profile),
// KeyboardStatusView (connection, battery),
// DDevicePageRelays.cpp (the lighting engine's start and stop; the feature
// pages' relays are LightsRelay's and PerformanceRelay's, key selection on
// the keyboard view KeySelection's), DDevicePageTheme.cpp (theme and
// language), DDevicePageProfiles.cpp (the profiles of each layer: list,
// create, delete, rename, switch, export, import, reset and restore),
// DDevicePageLights.cpp (the custom-light scheme being edited; the
// painter shows and collects its keys), DDevicePageLightsConfig.cpp (the lighting page), DDevicePageFeaturePages.cpp
// (the trigger and performance pages; the Hall-effect settings are
// HallEffectRelay's) and DDevicePageDownloadSlots.cpp (downloads to the keyboard, the macro
// refresh, a deleted macro's keys).

#include "session/boundedWait.h"
#include "session/KeyboardSession.h"
#include "session/KeyboardSessions.h"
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
class HallEffectRelay;
class DeviceProfileBar;
struct DDevicePageDownloadResult;
class DeviceTileList;
class DNoticeBanner;
class KeyboardSessions;
class KeyboardStateBanner;
class KeyboardStatusView;
class KeyboardViewPanel;
class KeySelection;
class FeaturePageStack;
class DLightsConfigPage;
class QButtonGroup;
class QLabel;
class QTimer;
class dragShowArea;
class hidDeviceJoinFrame;
class keyboardButCustom;
class keyboardViewKeys;
class keyboardLightPainter;

namespace Ui {
class DDevicePage;
class DDevicePageKeyboard;
}

class DDevicePage : public QWidget
{
    Q_OBJECT

public:
    // The page's waits, in milliseconds.
    static constexpr int kLoadDeviceListDelayMs = 200;
    static constexpr int kLoadDeviceListOverMs = KeyboardSessions::kUpdateCheckDelayMs;
    static constexpr int kLinkReadyWaitMs = KeyboardSession::kLinkReadyWaitMs;
    static constexpr int kSwitchPauseMs = 300;
    static constexpr int kLightModeWaitMs = KeyboardSession::kLightModeWaitMs;
    static constexpr int kOneKeyWaitMs = KeyboardSession::kOneKeyWaitMs;
    static constexpr int kTableWaitMs = KeyboardSession::kTableWaitMs;
    // the pauses of a profile reset: after the defaults, after the read-back
    static constexpr int kResetPauseMs = KeyboardController::kResetPauseMs;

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
    QMap<QString, hidStructInfoAll> getHidStructInfoListMap() const;
    // The connected keyboards' sessions.
    KeyboardSessions *keyboardSessions() const { return m_sessions; }
    // The trigger page's relay, which also runs the Snap Tap switch of the
    // shown keyboard; built (with its page) on the first call.
    HallEffectRelay *hallEffect();

    // ---- used by the page's own parts ----
    // Where the page's tips are centred, in page coordinates.
    QPoint showOperateTip() const;
    void resetPageButtons();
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
    // replies for the profiles
    void onTheKeyboardModeChanged(int mode);
    void onCustomEventChangProfile(int changeProfileIndex);
    // download (DDevicePageDownloadSlots.cpp)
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
    // device list
    void onLoadDeviceList();
    void onLoadDeviceListOver();
    void onHidItemMouseClicked(hidStructInfoAll hidStuInfo);
    // form buttons
    void on_toolButton_MacroDialog_clicked();
    void on_toolButton_SeniorKey_clicked();
    void on_toolButton_SnapTap_clicked();

public:
    // The buttons of the keyboard's half (its own form, built later than
    // the page's): connected by hand when it is built, not by name.
    void on_pushButton_Test_clicked();
    void on_pushButton_ChangModeTest_clicked();
    void on_pushButton_MoreBig_clicked();
    void on_pushButton_MoreSmall_clicked();

private:
    friend struct DDevicePageTestAccess;

    // One open in progress (DDevicePageOpen.cpp).
    struct OpenRun
    {
        hidStructInfoAll info;
        QString path;
        QPointer<KeyboardSession> session;
        // The keyboard's lights replaced other ones of the profile.
        bool lightsTaken = false;
    };

    void construct();
    void showTip(const QString &text);
    void showNoDevice();
    // The half of the page's form that shows an open keyboard (its view, the
    // status bar, the profile bar, the feature pages' stack) and the parts
    // that run it: built, styled and translated on the first call.
    Ui::DDevicePageKeyboard *half();
    void showKeyboardHalf();
    void styleKeyboardHalf();
    void retranslateKeyboardHalf();
    bool calibrationRefuses();
    QString companyLinkText(const QString &colour) const;
    void applyCompanyLink(const QString &colour);

    // the device list and switching (DDevicePageDiscovery.cpp): the page
    // follows the registry's discovery and passes
    void connectDeviceList();
    void forgetOpenDevice();
    // A tile's click, or an open the registry asks for: after a pause the
    // device opens (itsTileIsOpen: the user clicked the open device's tile).
    void switchTo(const hidStructInfoAll &info, bool itsTileIsOpen);
    void continueSwitch(const QString &path, const hidStructInfoAll &info);
    // The keyboard behind a receiver went away: its switch or open ends.
    void receiverKeyboardLeft(const QString &path);
    // Whether a switch to the device at path waits for its pause or its open runs.
    bool isBeingOpened(const QString &path) const;

    // opening (DDevicePageOpen.cpp): the keyboard's session runs the
    // keyboard's side; the page follows its steps.
    void connectOpenSteps(KeyboardSession *session);
    void openAfterLightModes();
    void onInitLoadHid(hidStructInfoAll info, int unused);
    // The store paths of the keyboard opened before are dropped, so that no
    // page reads or writes another keyboard's files.
    void forgetDeviceStores();
    // The folders of the keyboard being opened, or of the one open, as its
    // controller named them (KeyboardStoreFiles); empty before its open
    // made them.
    QString deviceDataDir() const;
    QString modelSerialDir() const;
    // What the keyboard reported, on the keys of the view
    // (KeyboardViewPanel::drawTriggerValues).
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

    // Whether the drag overlay takes the pointer over the keyboard view (the
    // keys chosen by dragging) or leaves it to the keys (FeaturePageStack).
    void setDragOverlay(bool over);
    // the key customisation page (DDevicePage.cpp): made and connected when
    // the stack first needs it (a keyboard opens), told about the keyboard
    DCustomKeysPage *makeCustomKeysPage();
    // the current keyboard handed to the feature pages (DDevicePage.cpp)
    void handKeyboardDown(KeyboardSession *current);
    // the lighting page (DDevicePageLightsConfig.cpp): made and connected
    // when the stack first needs it, given the open keyboard's profile
    DLightsConfigPage *makeLightsPage();
    void lightsPageTakeProfile();
    // The controller of the keyboard shown; null when none is open.
    KeyboardController *lightController() const;
    // The painter paints the lights of this keyboard's engine from now on
    // (null: none); the engine painted before stops.
    void showLightsOf(KeyboardController *keyboard);
    // The controller of the keyboard whose lights are painted; null when none.
    KeyboardController *shownLights() const;

    Ui::DDevicePage *ui;
    Ui::DDevicePageKeyboard *m_half = nullptr;
    DDevicePageServices m_services;
    QString m_desktopPath;
    CbNotice *m_toast = nullptr;
    int m_currentFeaturePage = -1;
    QString m_companyLink;
    QString m_scrollStyle;
    keyboardLightPainter *m_lightPainter = nullptr;
    // The room of the keyboard view and its zoom.
    KeyboardViewPanel *m_viewPanel = nullptr;
    QPointer<hidDeviceJoinFrame> m_keyboardView;
    // The keys of the keyboard view, for this page and its feature pages.
    keyboardViewKeys *m_viewKeys = nullptr;
    QPointer<dragShowArea> m_dragArea;
    // connection, charging and battery of the open keyboard
    KeyboardStatusView *m_statusView = nullptr;
    QButtonGroup *m_pageButtons = nullptr;
    bool m_testMode = false;

    // devices
    // The sessions of the connected keyboards (discovery, hot-plug, which
    // keyboard opens); the open one's link and transport are the current
    // session's.
    KeyboardSessions *m_sessions = nullptr;
    // the device list's tiles
    DeviceTileList *m_tiles = nullptr;
    QPointer<DDeviceKeyboardLink> currentKeyboardLink;

    // the open device
    bool m_firstOpen = true;
    hidStructInfoAll m_deviceInfo;
    QString m_xmlProfilePath;
    std::unique_ptr<OpenRun> m_open;
    // the pause before a switch opens the chosen device, and that device
    quint64 m_pauseTimer = 0;
    QString m_pausePath;

    // ==== Profiles and profile lights (DDevicePageProfiles.cpp, DDevicePageLights.cpp) ====
public:
    // Fills the profile list with the open layer's profiles and marks the
    // keys the current profile binds.
    void loadProfileList();
    // Hands the open layer's current profile to the link, the data manager,
    // the lighting engine and the profile list.
    void updateDataAndSendToNeedPage();
    // The profile list, its menu, rename, reset and restore.
    DeviceProfileBar *profileBar() const { return m_profileBar; }

public slots:
    void onDefaultLayerAndFnLayerSwitch(int layer);
    void onLightConfigHaveChanged_Custom(int unused, colorInfoData colorInfo);
    void onCustomLightItemHaveChanged(int usingFlagIndex, QString schemeIndex, QString schemeName);

private:
    // profiles (DDevicePageProfiles.cpp): the bar on the page's form, and a
    // profile picked in its list shown with its lights and trigger values
    void setUpProfileBar();
    void showPickedProfile();
    // the custom-light scheme being edited (DDevicePageLights.cpp)
    void saveCustomLightKeyColors(const QList<keyboardButCustom *> &keys);

    DeviceProfileBar *m_profileBar = nullptr;
    // Under "Device not connected" while no supported keyboard is listed.
    QLabel *m_noKeyboardHint = nullptr;
    // Sets its text in the current language, at the height that text needs.
    void setNoKeyboardHintText();
    // the using-flag index of the custom-light scheme last picked on the
    // lighting page (-1: none yet)
    int m_customLightFlagIndex = -1;


    // ---- the feature pages and download ----
    void connectDownload();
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
    // ---- the shown keyboard's state ----
    // The current keyboard's state, with or without its transport; null
    // while no keyboard is current.
    ::KeyboardState *shownState() const;
    // The feature pages' stack, and the lighting, trigger (with the
    // Hall-effect settings) and performance pages in it, built when first
    // needed (DDevicePageFeaturePages.cpp).
    void setUpFeaturePages();
    DCustomKeysPage *customKeysPage();
    // The key customisation page if built; null before a keyboard opened.
    DCustomKeysPage *builtCustomKeysPage() const;
    DLightsConfigPage *lightsPage();
    DPerformancePage *performancePage();
    DPerformancePage *makePerformancePage();
    HallEffectRelay *makeHallEffect();
    void onDownloadFinished(const DDevicePageDownloadResult &result);

    FeaturePageStack *m_featurePages = nullptr;
    // Choosing keys on the keyboard view (the lighting page's relays, in
    // LightsRelay, use it too).
    KeySelection *m_keySelection = nullptr;

    // ---- what the keyboard holds against the profile (KeyboardStateBanner) ----
    // Looks again whether the keyboard holds the current profile's key
    // settings, and shows the banner.
    void checkKeySettingsOnKeyboard();
    KeyboardStateBanner *m_stateBanner = nullptr;
};
