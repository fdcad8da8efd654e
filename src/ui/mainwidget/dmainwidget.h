#pragma once
// The program's one main window: a frameless window with a title bar of its
// own whose body shows the device page. It starts the keyboard SDK, notices
// keyboards arriving and leaving, hosts the editors and the settings dialog
// over a dimmed window, applies the theme and the language, lives on in the
// tray icon when closed, and shows the open keyboard's names.
//
// The implementation is split by concern: dmainwidget.cpp (construction,
// theme, language, names), dmainwidget_dialogs.cpp (hosted dialogs),
// dmainwidget_frame.cpp (moving, resizing, painting, title-bar buttons,
// tray, closing), dmainwidget_device.cpp (SDK start and device events) and
// dmainwidget_update.cpp (the update flows' slots).

#include "deviceDiscovery/DMainSdkAccess.h"
#include "tavrinClock.h"
#include "ui/mainwidget/AppOnlineUpdateAbout/DOnlineUpdateServices.h"
#include "ui/mainwidget/devicePage/DDevicePageServices.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class DAppUpdateCheck;
class DDevicePage;
class DFirmwareUpdateFlow;
class DHardwareSensingInfoView;
class DHidHotplugMonitor;
class DSeniorKeysPage;
class DDataManager;
class DSettingsDia;
class DSnapTapPage;
class DUpdateAppInfromDia;
class DUpdateFirmwareDia;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSettings;
class QTimer;
struct DHidHotplugEvent;
struct appUpdateCheckResult;

namespace Ui {
class DMainWidget;
}

// What the main window uses of the system, chosen when it is built. Tests
// replace single members; systemDefaults() gives the program's.
struct DMainWidgetServices
{
    // Timers of the settle delays after a device arrived or left.
    std::shared_ptr<tavrin::Clock> clock;
    std::unique_ptr<DMainSdkAccess> sdk;
    std::unique_ptr<DHidHotplugMonitor> hotplugMonitor;
    std::function<bool()> systemTrayAvailable;
    // Ends the event loop with the exit code; the process then shuts down
    // through main().
    std::function<void(int exitCode)> quitApplication;
    // Loads and installs an interface language; false when it cannot.
    std::function<bool(int languageIndex)> switchLanguage;
    DOnlineUpdateServices onlineUpdate;
    // The program's settings, theme and shared tables, which the window
    // hands to the dialogs and pages it builds; null: the program's.
    DDataManager *settings = nullptr;
    // The device page's clock and dialogs; what is left empty is the page's
    // own.
    DDevicePageServices devicePage;

    static DMainWidgetServices systemDefaults();
};

class DMainWidget : public QWidget
{
    Q_OBJECT

public:
    // Where the pointer is on the window: one of the four edges or corners
    // of the 4-pixel resize band, or none.
    enum windowRegion {
        UP = 0,
        DOWN = 1,
        LEFT = 2,
        RIGHT = 3,
        LEFTTOP = 4,
        LEFTBOTTOM = 5,
        RIGHTBOTTOM = 6,
        RIGHTTOP = 7,
        NONE = 8
    };

    // The device page enumerates again this long after a device event,
    // when the new keyboard's other interfaces have come up too.
    static constexpr int kDeviceSettleMs = 100;
    // A keyboard that restarted into its boot loader needs this long before
    // it takes the image.
    static constexpr int kBootLoaderSettleMs = 600;
    // How long the tray shows that the program runs on after its window
    // was closed to it.
    static constexpr int kStillRunningNoticeMs = 8000;

    explicit DMainWidget(QWidget *parent = nullptr);
    explicit DMainWidget(DMainWidgetServices services, QWidget *parent = nullptr);
    ~DMainWidget() override;

    // What the first frame does not need (the tray icon) is set up after it:
    // this runs once, after the window's first paint, or is called at once
    // for a start hidden in the tray.
    void finishStart();

    // Quit: the keyboards' transports and the data manager's threads are
    // told to end, all at once; what they use is taken down after they have
    // been joined. Saves made so far are on disk already.
    void stopWorkForQuit();

    // Called by the application object for every mouse move in the program:
    // sets the resize cursor for the pointer's place on the window.
    void checkCursorRegion(int globalX, int globalY);

    // Starts the firmware check of the connected keyboards (0 automatic,
    // 1 asked for in the settings dialog); false when a check or an update
    // runs. Its end opens the firmware update dialog when a keyboard can be
    // updated.
    bool dealWithHidUpgradeFirmwareListGet(int dealType);
    // The online update's parts (dmainwidget_update.cpp).
    DFirmwareUpdateFlow *firmwareUpdateFlow() const { return firmwareFlow; }
    DUpdateAppInfromDia *appUpdateDialog() const;
    DUpdateFirmwareDia *firmwareUpdateDialog() const;

    // The region of a pointer position, with the window's corners in the
    // same (global) coordinates; the rows of the edge table are tried in
    // order and the first that holds wins.
    static windowRegion regionAt(const QPoint &topLeft, const QPoint &bottomRight, const QPoint &pos);
    static Qt::CursorShape cursorShapeFor(windowRegion region);
    // The window's new geometry while an edge or corner is dragged to pos;
    // an edge that would make the window smaller than its minimum stays.
    static QRect resizedGeometry(const QRect &geometry, windowRegion region, const QPoint &pos,
                                 const QSize &minimum);

signals:
    void sigHidDeviceConnectChanging_Into(QString hidPath);
    void sigHidDeviceConnectChanging_Remove(QString hidPath);

public slots:
    void onMinApp();
    void onQuitApp();
    void onShowMacroPage();
    void onMacroPageClose();
    void onShowSeniorKeysPage();
    void onSeniorKeysPageClose();
    void onShowSnapTapPage();
    void onSnapTapPageClose();
    void onQzapDataSaveToDevice();
    void onTheKeyboardDownloadingStatusBack_QZAP(int statusNum);
    void onLightHardwareSensingColorChang(int typeIndex);
    void onLightHardwareSensingColorChangClose(int closeType);
    void onReturnHidLikeName(QString productName, QString likeName);
    void showEditionLogo();
    void onHaveCheckUpgradeFirmwareNUC();
    void ontheHidIntoFirmwareUpgradeWait();
    void onSettingsWindowClose();
    void omUpdataAllUI();
    void onUpdateApp();
    void onChangAppTheme(int themeIndex);
    void onFirmwareUpgradeCheck();
    void onHidDeviceConnectChanging_Into(QString hidPath);
    void onHidDeviceConnectChanging_Remove(QString hidPath);
    void onRemoveCurrentOpenHid();
    void onClickCtrlHidListStatusBut();
    void onUpdateFirmwareWindowOpen();
    void onUpdateFirmwareWindowClose();
    void onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle);
    void ontheHidIntoFirmwareUpgrade();
    void on_pushButton_Close_clicked();
    void on_pushButton_Max_clicked();
    void on_pushButton_Min_clicked();
    void on_pushButton_Setting_clicked();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void onGetMousePoint_Timer();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The theme's sheets, fonts and pictures of the window and its pages;
    // the caller polishes before (a shown window) or restyles after (the
    // window being built).
    void setThemeSheets(int themeIndex);

    void initDrovikSdk();
    void initWidgets();
    void createTrayMenu();
    void createTrayIcon();
    // The first close to the tray says that the program runs on there.
    void tellStillRunningInTray();
    void registerDevice();
    void layoutFloatingWidgets();
    // The names a screen reader gives the title bar's picture buttons.
    void nameTitleBarButtons();
    void updateCursorRegion(QPoint globalPos);

    void writeFirstRunDefaults();
    void centreOnScreen();
    void handleHotplugEvent(const DHidHotplugEvent &event);
    // The dim overlay under a hosted dialog.
    void layOverlay();
    void removeOverlay();
    // Lifts the overlay when the dialog goes away, whichever way it closes.
    void tieOverlayTo(QObject *dialog);
    void placeOverWindow(QWidget *dialog);
    // Stops the program's worker threads, writes what is pending and ends
    // the event loop with the exit code.
    void quitProgram(int exitCode);

    // online update (dmainwidget_update.cpp)
    void initOnlineUpdate();
    bool internetConnected() const;
    void startAppUpdateCheck();
    void onAppUpdateCheckFinished(const appUpdateCheckResult &result);
    void answerUpdateRequest(DSettingsDia *dialog);
    void openAppUpdateDialog(bool dimWindow);
    void scheduleFirmwareCheck();
    void onFirmwareCheckFinished(int offerCount, const QStringList &unwritableModels,
                                 const QStringList &unreachedModels);
    void bootLoaderDeviceArrived(const QString &path);

    // Entry points of the keyboard chip vendor's flashing library, which the
    // firmware flow calls; null while the library is not loaded.
    using VendorEntryPoint = void (*)();
    VendorEntryPoint JL_loadUfwData = nullptr;
    VendorEntryPoint JL_getUfwCrc = nullptr;
    VendorEntryPoint JL_getUfwPidVid = nullptr;
    VendorEntryPoint JL_upgradeDevice = nullptr;
    VendorEntryPoint JL_queryDevicePidVid = nullptr;

    Ui::DMainWidget *ui = nullptr;
    DMainWidgetServices m_services;
    QPushButton *deviceListToggleButton = nullptr;
    bool deviceListShown = true;
    QLabel *logoLabel = nullptr;
    // Empty when the SDK did not start.
    std::optional<QList<DSupportedHidId>> supportInfoList;

    QPoint dragOffset;
    bool isDragging = false;
    bool isLeftPressed = false;
    // A press in the title bar hands the move to the window manager only
    // once the pointer has moved from where it was pressed: a click alone
    // would leave the manager moving the window after the button is up.
    bool systemMovePending = false;
    QPoint pressGlobal;
    windowRegion cursorRegion = NONE;
    QTimer *mousePointTimer = nullptr;

    QSystemTrayIcon *trayIcon = nullptr;
    QMenu *trayMenu = nullptr;
    QAction *minimizeAction = nullptr;
    QAction *maximizeAction = nullptr;
    QAction *restoreAction = nullptr;
    QAction *quitAction = nullptr;

    DDevicePage *devicePage = nullptr;
    QPointer<QWidget> overlayWidget;
    const QObject *overlayOwner = nullptr; // compared only, never used
    QString titleText;
    bool editorOpen = false;
    QPointer<DSeniorKeysPage> seniorKeysPage;
    QPointer<DSnapTapPage> snapTapPage;
    // Store paths in the local 8-bit encoding, as the SDK takes them.
    QByteArray macroXmlPath;
    QByteArray seniorKeyXmlPath;
    QString userIniPath;
    QSettings *userSettings = nullptr;
    // The open keyboard's names in the title bar; empty while none is open.
    QString productName;
    QString likeName;

    // application update
    DAppUpdateCheck *appCheck = nullptr;
    bool appCheckAtStartUp = false;   // the running check is the one after start-up
    QString serverAppVersion;         // empty until a check has read one
    QByteArray serverPackageDigest;
    QMap<QString, QByteArray> serverFileDigests;
    QPointer<DSettingsDia> pendingUpdateRequest;
    QPointer<DUpdateAppInfromDia> appUpdateDia;
    // firmware update
    DFirmwareUpdateFlow *firmwareFlow = nullptr;
    QPointer<DUpdateFirmwareDia> m_updateFirmwareDia;
    QPointer<QWidget> m_updateFirmwareMask;
    int m_dealType = 0;
    int m_checkDealType = 0;
    QPointer<DSettingsDia> firmwareCheckRequester;
    // Connected keyboards of the last check whose firmware this build
    // cannot write; the firmware update dialog names them.
    QStringList unwritableFirmwareModels;
    QString lastBootLoaderPath;

    bool companyLinkFrameShown = false;
    bool startFinishQueued = false;
    // The computer's sensor values beside the picture: built when a keyboard
    // is first shown (null until then).
    DHardwareSensingInfoView *hardwareSensingView = nullptr;
    void showHardwareSensingView(bool shown);
    int sensingColorType = 0;
};

// The one main window; set by its constructor. The firmware flow reaches the
// window through it.
extern DMainWidget *mainWidgetInstance;
