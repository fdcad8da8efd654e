// The main window's construction, theme, language and the open keyboard's
// names.

#include "ui/mainwidget/dmainwidget.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "ui_dmainwidget.h"

#include "DDataManager.h"
#include "appUpdate/DAppUpdateCheck.h"
#include "desktop/DAutoStart.h"
#include "deviceDiscovery/DHidHotplugMonitor.h"
#include "firmware/DFirmwareUpdateFlow.h"
#include "logCollect/StartupTrace.h"
#include "session/KeyboardSession.h"
#include "session/KeyboardSessions.h"
#include "session/KeyboardState.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"
#include "ui/mainwidget/devicePage/DHardwareSensingInfoView.h"
#include "ui/mainwidget/dsettingsdia.h"
#include "ui/widgets/keyboardOperation.h"
#include "ui/widgets/themeColor.h"
#include "util/settingsFile.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>

DMainWidget *mainWidgetInstance = nullptr;

namespace {

const char kDefaultConfigResource[] = ":/images/configDir/DrovikDefaultConfig.ini";
constexpr int kMinimumWidth = 1500;
constexpr int kMinimumHeight = 820;

QString listToggleSheet(const char *kind)
{
    return QStringLiteral("QPushButton{border-image: url(:/images/listCtrl%1Def.png);}"
                          "QPushButton:hover{border-image: url(:/images/listCtrl%1Sel.png);}"
                          "QPushButton:pressed{border-image: url(:/images/listCtrl%1Sel.png);}")
        .arg(QLatin1String(kind));
}

bool defaultSettingFlag(const char *key)
{
    QSettings defaults(QString::fromLatin1(kDefaultConfigResource), QSettings::IniFormat);
    defaults.setIniCodec("UTF-8");
    return defaults.value(QLatin1String(key), false).toBool();
}

QString themeName(int index)
{
    static const char *names[] = {"Black", "Light", "Blue", "Pink", "Other"};
    return index >= 0 && index < 5 ? QLatin1String(names[index]) : QString();
}

} // namespace

DMainWidgetServices DMainWidgetServices::systemDefaults()
{
    DMainWidgetServices services;
    services.clock = tavrin::Clock::system();
    services.sdk = DMainSdkAccess::createSdkAccess();
    services.hotplugMonitor = DHidHotplugMonitor::createSystemMonitor();
    services.systemTrayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    services.quitApplication = [](int exitCode) { QCoreApplication::exit(exitCode); };
    services.switchLanguage = &DSettingsDia::switchApplicationLanguage;
    return services;
}

DMainWidget::DMainWidget(QWidget *parent)
    : DMainWidget(DMainWidgetServices::systemDefaults(), parent)
{
}

DMainWidget::DMainWidget(DMainWidgetServices services, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMainWidget)
    , m_services(std::move(services))
    , titleText(QStringLiteral("CompanyName"))
{
    DMainWidgetServices defaults;
    if (!m_services.clock || !m_services.sdk || !m_services.hotplugMonitor || !m_services.systemTrayAvailable
        || !m_services.quitApplication || !m_services.switchLanguage)
        defaults = DMainWidgetServices::systemDefaults();
    if (!m_services.clock)
        m_services.clock = defaults.clock;
    if (!m_services.sdk)
        m_services.sdk = std::move(defaults.sdk);
    if (!m_services.hotplugMonitor)
        m_services.hotplugMonitor = std::move(defaults.hotplugMonitor);
    if (!m_services.systemTrayAvailable)
        m_services.systemTrayAvailable = defaults.systemTrayAvailable;
    if (!m_services.quitApplication)
        m_services.quitApplication = defaults.quitApplication;
    if (!m_services.switchLanguage)
        m_services.switchLanguage = defaults.switchLanguage;
    // The program's data manager unless the caller hands its own.
    if (!m_services.settings)
        m_services.settings = DDataManager::instance();
    if (!m_services.devicePage.settings)
        m_services.devicePage.settings = m_services.settings;

    DDataManager *dm = m_services.settings;
    // The flags first: set on a window with its widgets in it, they would
    // restyle every one of them.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
    ui->setupUi(this);
    StartupTrace::mark("main window form");
    // Tab, Return and the focus ring in every window of the program.
    keyboardOperation::install();
    // The title bar's buttons are reached by Tab (a click still leaves the
    // focus where it was); its pictures are no controls: the logo takes no
    // focus, and a press on it reaches the title bar, which moves the window.
    for (QPushButton *button : {ui->pushButton_Setting, ui->pushButton_Min, ui->pushButton_Max, ui->pushButton_Close})
        button->setFocusPolicy(Qt::TabFocus);
    ui->pushButton->setFocusPolicy(Qt::NoFocus);
    ui->pushButton->setAttribute(Qt::WA_TransparentForMouseEvents);

    mainWidgetInstance = this;
    // A screen smaller than the usual minimum size must still show the
    // whole window.
    QSize minimum(kMinimumWidth, kMinimumHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        minimum = minimum.boundedTo(screen->availableGeometry().size());
    setMinimumSize(minimum);

    ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);
    for (QWidget *w : {static_cast<QWidget *>(ui->frame_Bg), static_cast<QWidget *>(ui->frame_Title),
                       static_cast<QWidget *>(ui->frame_Main), static_cast<QWidget *>(ui->stackedWidget_Main),
                       static_cast<QWidget *>(this)})
        w->setMouseTracking(true);
    isLeftPressed = false;
    cursorRegion = NONE;
    setCursor(Qt::ArrowCursor);
    for (QObject *o : {static_cast<QObject *>(this), static_cast<QObject *>(ui->frame_Bg),
                       static_cast<QObject *>(ui->frame_Title), static_cast<QObject *>(ui->frame_Main)})
        o->installEventFilter(this);

    deviceListToggleButton = new QPushButton(this);
    deviceListToggleButton->setObjectName(QStringLiteral("deviceListToggleButton"));
    deviceListToggleButton->setStyleSheet(listToggleSheet("Hide"));
    connect(deviceListToggleButton, &QPushButton::clicked, this, &DMainWidget::onClickCtrlHidListStatusBut);
    deviceListToggleButton->hide();

    logoLabel = new QLabel(this);
    logoLabel->setObjectName(QStringLiteral("logoLabel"));
    logoLabel->setStyleSheet(QStringLiteral("QLabel{border-image: url(:/images/mainpage/partnerLogo.png);}"));
    logoLabel->hide();

    {
        QSettings defaultsIni(QString::fromLatin1(kDefaultConfigResource), QSettings::IniFormat);
        defaultsIni.setIniCodec("UTF-8");
        dm->setFontsReady(defaultsIni.value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool());
        if (defaultsIni.contains(QStringLiteral("CompanyName/ComName")))
            titleText = defaultsIni.value(QStringLiteral("CompanyName/ComName")).toString();
        companyLinkFrameShown = defaultsIni.value(QStringLiteral("MainPageCompanyLinkFrame/showStatus"), false).toBool();
    }
    setWindowTitle(titleText);
    nameTitleBarButtons();

    QFont nameFont = dm->getAppFont(0);
    nameFont.setPointSize(16);
    ui->label_AppName->setFont(nameFont);
    ui->label_AppName->setText(titleText);
    // No keyboard names until the device page opens one.
    ui->label_ProductName->setText(productName);
    ui->label_DeviceName->setText(likeName);

    ui->appLogo->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1);}")
                                   .arg(QStringLiteral(":/images/drovikLogo.png")));
    setWindowIcon(QIcon(QStringLiteral(":/images/drovikLogo.png")));

    userIniPath = dm->getUserConfigDir() + QStringLiteral("/DrovikConfig.ini");
    userSettings = new QSettings(userIniPath, QSettings::IniFormat);
    userSettings->setIniCodec("UTF-8");
    writeFirstRunDefaults();

    // The tray icon comes after the first frame (finishStart); its menu is
    // there from the start.
    qDebug() << "1.CreatTrayIcon  and  registerDevice";
    createTrayMenu();
    registerDevice();
    StartupTrace::mark("device events");

    qDebug() << "2.Init Drovik Sdk";
    initDrovikSdk();
    StartupTrace::mark("SDK and its stores");

    qDebug() << "3.Init Widgets";
    initWidgets();
    StartupTrace::mark("device page");
    initOnlineUpdate();

    if (!macroXmlPath.isEmpty())
        dm->setMacroXmlPath(QFile::decodeName(macroXmlPath));
    if (!seniorKeyXmlPath.isEmpty())
        dm->setSeniorKeyXmlPath(QFile::decodeName(seniorKeyXmlPath));

    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Into, this, &DMainWidget::onHidDeviceConnectChanging_Into);
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Remove, this,
            &DMainWidget::onHidDeviceConnectChanging_Remove);

    const int themeIndex = userSettings->value(QStringLiteral("Theme/selectThemeIndex"), 0).toInt();
    qDebug() << "Start Chang App Theme ... ThemeSelectIndex:" << themeIndex;
    // Nothing of the window is shown yet: its sheets go on first and every
    // widget is styled once after them.
    setThemeSheets(themeIndex);
    ThemeColor::restyleAfterSheets(this);
    StartupTrace::mark("theme applied");

    mousePointTimer = new QTimer(this);
    connect(mousePointTimer, &QTimer::timeout, this, &DMainWidget::onGetMousePoint_Timer);

    centreOnScreen();
}

DMainWidget::~DMainWidget()
{
    // Hosted dialogs report their end to this window: they go first, while
    // the window can still hear it.
    qDeleteAll(findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly));
    // The parts below go after this body, while the window is no longer a
    // main window: what they still report on the way (a device page whose
    // discovery ends as its links go) must not reach it.
    for (QObject *part : {static_cast<QObject *>(devicePage), static_cast<QObject *>(appCheck),
                          static_cast<QObject *>(firmwareFlow)}) {
        if (part)
            disconnect(part, nullptr, this, nullptr);
    }
    if (mainWidgetInstance == this)
        mainWidgetInstance = nullptr;
    delete userSettings;
    delete ui;
}

void DMainWidget::finishStart()
{
    startFinishQueued = true;
    if (!trayIcon)
        createTrayIcon();
}

void DMainWidget::writeFirstRunDefaults()
{
    // The first start (no AutoStart/isAutoStart yet) registers the program
    // to start with the desktop session, hidden in the tray, unless an
    // autostart entry of the user's own is there; the settings dialog turns
    // that off and on afterwards, and a later start leaves it as the user
    // left it.
    const QString autoStartKey = QStringLiteral("AutoStart/isAutoStart");
    const bool firstStart = !userSettings->contains(autoStartKey);
    if (firstStart)
        userSettings->setValue(autoStartKey, true);
    if (!userSettings->contains(QStringLiteral("MinimizeToTray/isMinimizeToTray")))
        userSettings->setValue(QStringLiteral("MinimizeToTray/isMinimizeToTray"), true);
    if (!userSettings->contains(QStringLiteral("CloseToTray/isCloseToTray")))
        userSettings->setValue(QStringLiteral("CloseToTray/isCloseToTray"), true);
    if (!syncSettingsFile(*userSettings)) {
        // Without the setting on disk every start would be a first start,
        // and an entry the user removed would come back each time.
        qDebug() << "User settings: cannot write the first-start values to" << userIniPath;
        return;
    }
    if (!firstStart)
        return;
    // An entry of the user's own (one that turns the program off, say) is
    // left as the user left it; the setting says what it does.
    const QString name = QCoreApplication::applicationName();
    const DAutoStart::EntryState entry = DAutoStart::entryState(name);
    if (entry == DAutoStart::EntryState::UserStarts || entry == DAutoStart::EntryState::UserOff) {
        qDebug().noquote() << "Start with the session: first start, the autostart entry"
                           << DAutoStart::entryFilePath(name) << "is" << DAutoStart::entryStateText(entry)
                           << "and stays as it is";
        userSettings->setValue(autoStartKey, DAutoStart::startsWithSession(entry));
        if (!syncSettingsFile(*userSettings))
            qDebug() << "User settings: cannot write AutoStart/isAutoStart to" << userIniPath;
        return;
    }
    QString error;
    if (DAutoStart::enable(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath(), titleText,
                           &error)) {
        qDebug().noquote() << "Start with the session: first start, autostart entry written to"
                           << DAutoStart::entryFilePath(QCoreApplication::applicationName());
        return;
    }
    // The setting says what the session does: the settings dialog shows the
    // box cleared, and ticking it tries again.
    qDebug().noquote() << "Start with the session: the first start cannot write the autostart entry:" << error;
    userSettings->setValue(autoStartKey, false);
    if (!syncSettingsFile(*userSettings))
        qDebug() << "User settings: cannot write AutoStart/isAutoStart to" << userIniPath;
}

void DMainWidget::initWidgets()
{
    devicePage = new DDevicePage(m_services.devicePage, ui->page_Device);
    ui->page_Device->layout()->addWidget(devicePage);
    connect(devicePage, &DDevicePage::sigShowMacroPage, this, &DMainWidget::onShowMacroPage);
    connect(devicePage, &DDevicePage::sigReturnHidLikeName, this, &DMainWidget::onReturnHidLikeName);
    // The logo is the shown keyboard's model's.
    connect(devicePage->keyboardSessions(), &KeyboardSessions::sigCurrentChanged, this,
            &DMainWidget::showEditionLogo);
    // The advanced-key editors edit the shown keyboard's pairs and warn of
    // its bindings.
    connect(devicePage->keyboardSessions(), &KeyboardSessions::sigCurrentChanged, this, [this] {
        KeyboardSession *current = devicePage->keyboardSessions()->current();
        if (snapTapPage)
            snapTapPage->setKeyboard(current ? current->state() : nullptr, current ? current->controller() : nullptr);
        if (seniorKeysPage)
            seniorKeysPage->setKeyboard(current ? current->controller() : nullptr);
    });
    connect(devicePage, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC, this, &DMainWidget::onHaveCheckUpgradeFirmwareNUC);
    connect(devicePage, &DDevicePage::sigShowSeniorKeysPage, this, &DMainWidget::onShowSeniorKeysPage);
    connect(devicePage, &DDevicePage::sigShowSnapTapPage, this, &DMainWidget::onShowSnapTapPage);
    connect(devicePage, &DDevicePage::sigRemoveCurrentOpenHid, this, &DMainWidget::onRemoveCurrentOpenHid);
    connect(devicePage, &DDevicePage::sigTheKeyboardDownloadingStatusBack_QZAP, this,
            &DMainWidget::onTheKeyboardDownloadingStatusBack_QZAP);
    connect(devicePage, &DDevicePage::sigLightHardwareSensingColorChang_Back, this,
            &DMainWidget::onLightHardwareSensingColorChang);
}

void DMainWidget::centreOnScreen()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    const QScreen *screen = screens.size() < 2 ? QGuiApplication::primaryScreen() : screens.first();
    // The part of the screen that panels leave free: the title bar is never
    // under a panel or above the screen's edge.
    const QRect area = screen->availableGeometry();
    const int x = area.x() + (area.width() - width()) / 2;
    const int y = area.y() + (area.height() - height()) / 2 - 20;
    move(qBound(area.left(), x, qMax(area.left(), area.right() + 1 - width())),
         qBound(area.top(), y, qMax(area.top(), area.bottom() + 1 - height())));
}

void DMainWidget::onChangAppTheme(int themeIndex)
{
    ThemeColor::polishBeforeStyling(this);
    setThemeSheets(themeIndex);
}

void DMainWidget::setThemeSheets(int themeIndex)
{
    DDataManager *dm = m_services.settings;
    const themeColorInfo theme = dm->getThemeColorInfo();

    dm->setFontsReady(defaultSettingFlag("UseLocalFont/useFontStatus"));
    QFont appNameFont = dm->getAppFont(0);
    appNameFont.setPointSize(16);
    ui->label_AppName->setFont(appNameFont);
    ui->label_AppName->setStyleSheet(QStringLiteral("QLabel#label_AppName{color: rgb(%1);}").arg(theme.TextCheckedColor));

    const QString name = themeName(themeIndex);
    ui->pushButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_%1.png);}").arg(name));

    if (dm->isBgImageUsing()) {
        const QString folder = dm->getAppDirPath() + QStringLiteral("/images/");
        ui->frame_Title->setStyleSheet(QStringLiteral("QFrame#frame_Title{border-image:url(%1);}")
                                           .arg(folder + QStringLiteral("bgImageTitle_%1.png").arg(name)));
        ui->frame_Main->setStyleSheet(QStringLiteral("QFrame#frame_Main{border-image:url(%1);}")
                                          .arg(folder + QStringLiteral("bgImageMain_%1.png").arg(name)));
    } else {
        ui->frame_Title->setStyleSheet(
            QStringLiteral("QFrame#frame_Title{ background-color: rgb(%1);}").arg(theme.MainWidgetTitleColorStart));
        ui->frame_Bg->setStyleSheet(
            QStringLiteral("QFrame#frame_Bg{border: none; border:1px solid rgb(%1);background:transparent;}")
                .arg(theme.MainWidgetBorderColor));
        ui->frame_Main->setStyleSheet(
            QStringLiteral("QFrame#frame_Main{ border: none; border-top: 3px solid rgb(%1); }").arg(theme.MainWidgetBorderColor));
        ui->label_ProductName->setStyleSheet(
            QStringLiteral("QLabel#label_ProductName{color: rgb(%1);}").arg(theme.TextCheckedColor));
        ui->label_DeviceName->setStyleSheet(
            QStringLiteral("QLabel#label_DeviceName{color: rgb(%1);}").arg(theme.TextDefaultColor));
        QFont nameFont = dm->getAppFont(0);
        nameFont.setPointSize(14);
        ui->label_ProductName->setFont(nameFont);
        ui->label_DeviceName->setFont(nameFont);
    }

    if (devicePage)
        devicePage->updateThemeStyle();
    update();
}

void DMainWidget::nameTitleBarButtons()
{
    // The logo shows the program's name.
    ui->pushButton->setAccessibleName(titleText);
    ui->pushButton_Setting->setAccessibleName(tr("Settings"));
    ui->pushButton_Min->setAccessibleName(tr("Minimize"));
    ui->pushButton_Max->setAccessibleName(tr("Maximize"));
    ui->pushButton_Close->setAccessibleName(tr("Close"));
}

void DMainWidget::omUpdataAllUI()
{
    ui->retranslateUi(this);
    setWindowTitle(titleText);
    nameTitleBarButtons();
    ui->label_AppName->setText(titleText);
    ui->label_ProductName->setText(productName);
    ui->label_DeviceName->setText(likeName);
    minimizeAction->setText(QObject::tr("Minimize(&N)"));
    maximizeAction->setText(QObject::tr("Maximize(&X)"));
    restoreAction->setText(QObject::tr("Revert(&R)"));
    quitAction->setText(QObject::tr("Quit(&Q)"));
    if (devicePage)
        devicePage->retranslateText();
    if (hardwareSensingView)
        hardwareSensingView->updateLanguageTexts();
    // A language of the other reading direction mirrors the window.
    layoutFloatingWidgets();
}

void DMainWidget::onClickCtrlHidListStatusBut()
{
    deviceListShown = !deviceListShown;
    deviceListToggleButton->setStyleSheet(listToggleSheet(deviceListShown ? "Hide" : "Show"));
    if (devicePage)
        devicePage->setDeviceListVisible(deviceListShown);
    layoutFloatingWidgets();
}

void DMainWidget::onReturnHidLikeName(QString productName, QString likeName)
{
    const bool noDevice = productName == QLatin1String("HID") && likeName == QLatin1String("RGB");
    // "HID" and "RGB" only say that no keyboard is open: the title shows no
    // keyboard names then, the page below says that none is connected.
    if (noDevice) {
        this->productName.clear();
        this->likeName.clear();
    } else {
        this->productName = productName;
        this->likeName = likeName;
    }
    ui->label_ProductName->setText(this->productName);
    ui->label_DeviceName->setText(this->likeName);

    showHardwareSensingView(!noDevice);

    showEditionLogo();
}

void DMainWidget::showHardwareSensingView(bool shown)
{
    if (!shown) {
        if (hardwareSensingView)
            hardwareSensingView->hide();
        return;
    }
    // The panel ends above the device page's bar under the picture (built by
    // now, with a keyboard shown) and is placed again whenever that bar
    // moves. (A filter installed again is still called once.)
    if (QWidget *bar = devicePage ? devicePage->findChild<QWidget *>(QStringLiteral("frame_Operate")) : nullptr)
        bar->installEventFilter(this);
    if (!hardwareSensingView) {
        // Made in the theme and language in use, in its place.
        hardwareSensingView = new DHardwareSensingInfoView(m_services.settings, this);
        layoutFloatingWidgets();
    }
    hardwareSensingView->show();
}

void DMainWidget::showEditionLogo()
{
    // While the title names no keyboard, none is shown.
    const KeyboardSession *current = devicePage ? devicePage->keyboardSessions()->current() : nullptr;
    const QString model = current && !productName.isEmpty() ? current->state()->model() : QString();
    logoLabel->setVisible(KeyboardModels::has(model, KeyboardModels::EditionLogo)
                          && m_services.settings->getAppId() == QLatin1String("8_EDN020"));
}
