// The device page: construction, page switching, the editor requests, tips
// and the maker's link.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "deviceBase/deviceConstants.h"
#include "ui_DDevicePage.h"
#include "ui_DDevicePageKeyboard.h"

#include "DDataManager.h"
#include "session/KeyboardSessions.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/HallEffectRelay.h"
#include "ui/mainwidget/devicePage/DeviceProfileBar.h"
#include "ui/mainwidget/devicePage/FeaturePageStack.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/KeyboardStatusView.h"
#include "ui/mainwidget/devicePage/KeyboardViewPanel.h"
#include "ui/mainwidget/devicePage/KeySelection.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lightDeal/keyboardLightPainter.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/DNoticeBanner.h"
#include "ui/widgets/WrappedLabel.h"
#include "ui/widgets/themeColor.h"
#include "util/userFolders.h"

#include <QButtonGroup>
#include <QDebug>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QShortcut>
#include <QTimer>

namespace {

const char *const kDefaultSettingsFile = ":/images/configDir/DrovikDefaultConfig.ini";
const char *const kBuiltInCompanyLink = "https://tavrin.invalid/";

// The page's message boxes in the colours of the theme in use.
void applyTheme(QMessageBox &box)
{
    const themeColorInfo t = DDataManager::instance()->getThemeColorInfo();
    const QString style = ThemeColor::messageBoxStyle(t.SettingsBgColor, t.TextDefaultColor,
                                                      t.SettingsControlDefaultColor, t.SettingsBorderColor,
                                                      t.TextCheckedColor);
    box.setStyleSheet(style);
    // The buttons hold it too: the page's own rules for buttons would
    // otherwise come first.
    for (QAbstractButton *button : box.buttons())
        button->setStyleSheet(style);
}

} // namespace

DDevicePageServices DDevicePageServices::systemDefaults()
{
    DDevicePageServices services;
    services.clock = tavrin::Clock::system();
    services.askYesNo = [](QWidget *parent, const QString &title, const QString &text) {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
        // Texts may carry names from files (program paths of an imported
        // profile): never read as rich text.
        box.setTextFormat(Qt::PlainText);
        QPushButton *yes = box.addButton(QObject::tr("Yes"), QMessageBox::YesRole);
        box.addButton(QObject::tr("No"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        // No escape button: the box ends only with one of its two buttons.
        box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
        applyTheme(box);
        box.exec();
        return box.clickedButton() == yes;
    };
    services.openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    services.showMessage = [](QWidget *parent, const QString &title, const QString &text) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
        // Texts may carry names and values from files (an imported profile's
        // keys): never read as rich text.
        box.setTextFormat(Qt::PlainText);
        box.addButton(QObject::tr("Yes"), QMessageBox::AcceptRole);
        applyTheme(box);
        box.exec();
    };
    services.chooseFolder = [](QWidget *parent, const QString &title, const QString &startFolder) {
        return QFileDialog::getExistingDirectory(parent, title, startFolder,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    services.chooseOpenFile = [](QWidget *parent, const QString &title, const QString &startFolder,
                                 const QString &filter) {
        return QFileDialog::getOpenFileName(parent, title, startFolder, filter);
    };
    services.settings = DDataManager::instance();
    return services;
}

DDevicePage::DDevicePage(DDevicePageServices services, QWidget *parent)
    : QWidget(parent), ui(new Ui::DDevicePage), m_services(std::move(services))
{
    const DDevicePageServices defaults = DDevicePageServices::systemDefaults();
    if (!m_services.clock)
        m_services.clock = defaults.clock;
    if (!m_services.askYesNo)
        m_services.askYesNo = defaults.askYesNo;
    if (!m_services.openUrl)
        m_services.openUrl = defaults.openUrl;
    if (!m_services.showMessage)
        m_services.showMessage = defaults.showMessage;
    if (!m_services.chooseFolder)
        m_services.chooseFolder = defaults.chooseFolder;
    if (!m_services.chooseOpenFile)
        m_services.chooseOpenFile = defaults.chooseOpenFile;
    if (!m_services.settings)
        m_services.settings = defaults.settings;
    construct();
}

DDevicePage::~DDevicePage()
{
    // The waits and the open refer to the links: end them first, then end
    // every keyboard's session (its download's thread joined before its link
    // joins its transport thread).
    if (m_open && m_open->session)
        m_open->session->cancelOpen();
    m_open.reset();
    if (m_profileBar)
        m_profileBar->cancelReset();
    // Every other wait ends too: a link going away below would end its wait
    // as "device gone" and run what comes next (opening the keyboard, telling
    // the half-destroyed main window) from inside this destructor. (What
    // waits for the sessions to settle ends with the registry.)
    for (DDeviceBoundedWait *wait : findChildren<DDeviceBoundedWait *>(QString(), Qt::FindDirectChildrenOnly))
        wait->cancel();
    // What the keyboards' controllers tell as their sessions end no longer
    // reaches the page's views.
    if (HallEffectRelay *relay = m_featurePages->builtHallEffect())
        relay->setKeyboard(nullptr, nullptr);
    delete m_sessions;
    m_sessions = nullptr;
    delete ui;
    delete m_half;
}

void DDevicePage::stopForQuit()
{
    stopLightEngineIfRunning();
    m_sessions->stopForQuit();
}

DDeviceBoundedWait *DDevicePage::startDeviceWait(DDeviceKeyboardLink *link, int limitMs,
                                                 std::function<bool()> condition,
                                                 std::function<void(DDeviceBoundedWait::Outcome)> done)
{
    if (KeyboardSession *session = m_sessions->sessionOf(link))
        return session->startWait(limitMs, std::move(condition), std::move(done));
    return DDeviceBoundedWait::start(m_services.clock.get(), link, limitMs, std::move(condition), std::move(done),
                                     this);
}

::KeyboardState *DDevicePage::shownState() const
{
    KeyboardSession *current = m_sessions ? m_sessions->current() : nullptr;
    return current ? current->state() : nullptr;
}

KeyboardSession *DDevicePage::currentSession() const
{
    KeyboardSession *session = m_sessions ? m_sessions->current() : nullptr;
    return session && session->controller()->hasTransport() ? session : nullptr;
}

void DDevicePage::construct()
{
    m_sessions = new KeyboardSessions(m_services.clock, this);
    // The pages that show the open keyboard's state follow the current
    // session's.
    connect(m_sessions, &KeyboardSessions::sigCurrentChanged, this,
            [this] { handKeyboardDown(m_sessions->current()); });
    // Light frames that come too slowly to the open keyboard: the lighting
    // page sends its effect again.
    connect(m_sessions, &KeyboardSessions::sigLightFramesLate, this, [this](const QString &path) {
        DLightsConfigPage *lights = m_featurePages ? m_featurePages->builtLightsPage() : nullptr;
        if (lights && path == m_sessions->currentPath())
            lights->onUpdateAllKeysRgbTimeout_NextSend();
    });
    ui->setupUi(this);
    // Made after the form, so that it outlives the view and the pages in it.
    m_viewKeys = new keyboardViewKeys(this);
    // The device list follows the keyboards' registry.
    connectDeviceList();
    m_desktopPath = fileDialogStartFolder();

    ui->label->setText(tr("Device List"));
    ui->label_Tip->setText(tr("Device not connected"));

    QSettings defaults(QString::fromLatin1(kDefaultSettingsFile), QSettings::IniFormat);
    defaults.setIniCodec("UTF-8");
    m_companyLink = QString::fromLatin1(kBuiltInCompanyLink);
    if (defaults.contains(QStringLiteral("CompanyLink/ComLink")))
        m_companyLink = defaults.value(QStringLiteral("CompanyLink/ComLink")).toString();
    if (defaults.value(QStringLiteral("MainPageCompanyLinkFrame/showStatus"), false).toBool()) {
        ui->frame_Url->show();
        ui->frame_11->setFixedHeight(295);
    } else {
        ui->frame_Url->hide();
        ui->frame_11->setFixedHeight(325);
    }
    applyCompanyLink(QStringLiteral("255,143,31"));
    connect(ui->label_Url, &QLabel::linkActivated, this, &DDevicePage::onLickActivited, Qt::DirectConnection);
    m_toast = new CbNotice(this);
    m_toast->setTextPixelSize(24);
    // Under "Device not connected": why a keyboard may be missing.
    m_noKeyboardHint = new WrappedLabel(ui->frame_28);
    m_noKeyboardHint->setObjectName(QStringLiteral("label_NoKeyboardHint"));
    m_noKeyboardHint->setAlignment(Qt::AlignCenter);
    m_noKeyboardHint->setFixedWidth(600);
    setNoKeyboardHintText();
    m_noKeyboardHint->hide();
    ui->verticalLayout_36->insertWidget(ui->verticalLayout_36->indexOf(ui->label_Tip) + 1, m_noKeyboardHint, 0,
                                        Qt::AlignHCenter);
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    m_lightPainter = new keyboardLightPainter(this);

    // The feature pages are built when first needed.
    setUpFeaturePages();

    m_pageButtons = new QButtonGroup(this);
    m_pageButtons->addButton(ui->toolButton_CustomKey, 0);
    m_pageButtons->addButton(ui->toolButton_LightConfig, 1);
    m_pageButtons->addButton(ui->toolButton_Performance, 2);
    m_pageButtons->addButton(ui->toolButton_TriggerSetting, 4);
    connect(m_pageButtons, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChangedMainPage);

    resetPageButtons();
    ui->toolButton_CustomKey->setCheckedStatus(true);

    connectDownload();

    m_services.clock->schedule(kLoadDeviceListDelayMs, this, [this] { onLoadDeviceList(); });
}

// The half of the page that shows an open keyboard (its picture, the status
// bar, the profile controls and the feature pages under them) is built when
// first needed, after the window shows: a start builds, styles and lays out
// none of it, and a window that never shows a keyboard never pays for it.
Ui::DDevicePageKeyboard *DDevicePage::half()
{
    if (m_half)
        return m_half;
    m_half = new Ui::DDevicePageKeyboard;
    auto *page = new QWidget(ui->stackedWidget_3);
    m_half->setupUi(page);
    ui->stackedWidget_3->addWidget(page);
    m_viewPanel = new KeyboardViewPanel(m_half->hidDeviceShowFrame, m_half->label_Multiple, this);
    for (QWidget *hidden : {static_cast<QWidget *>(m_half->pushButton_Test), static_cast<QWidget *>(m_half->pushButton_ChangModeTest),
                            static_cast<QWidget *>(m_half->label_ChangModeTest), static_cast<QWidget *>(m_half->label_Multiple),
                            static_cast<QWidget *>(m_half->pushButton_MoreBig), static_cast<QWidget *>(m_half->pushButton_MoreSmall),
                            static_cast<QWidget *>(m_half->frame_9)})
        hidden->hide();
    connect(m_half->pushButton_Test, &QPushButton::clicked, this, &DDevicePage::on_pushButton_Test_clicked);
    connect(m_half->pushButton_ChangModeTest, &QPushButton::clicked, this,
            &DDevicePage::on_pushButton_ChangModeTest_clicked);
    connect(m_half->pushButton_MoreBig, &QPushButton::clicked, this, &DDevicePage::on_pushButton_MoreBig_clicked);
    connect(m_half->pushButton_MoreSmall, &QPushButton::clicked, this, &DDevicePage::on_pushButton_MoreSmall_clicked);
    m_half->frame_4->setFixedWidth(145);
    m_half->frame_5->setFixedWidth(30);
    m_half->label_ElectricityNum->setLevel(60);
    setUpProfileBar();
    m_statusView = new KeyboardStatusView(m_half->label_Charging, m_half->label_ElectricityNum, m_half->label_Mode, this);
    connect(m_sessions, &KeyboardSessions::sigCurrentStatusReport, m_statusView,
            &KeyboardStatusView::onSendChargingStatusAndElectricity);
    m_featurePages->takeTabs({m_half->stackedWidget, m_half->page_CustomKeys, m_half->page_LightsConfig,
                              m_half->page_Performance, m_half->page_TriggerSetting, m_half->label_ChangModeTest});
    styleKeyboardHalf();
    retranslateKeyboardHalf();
    KeyboardSession *current = m_sessions->current();
    m_profileBar->setKeyboard(current ? current->state() : nullptr, current ? current->controller() : nullptr);
    return m_half;
}

void DDevicePage::showKeyboardHalf()
{
    // (the form's top widget, page_HaveDevice, holds the form's top layout)
    ui->stackedWidget_3->setCurrentWidget(half()->layout_HaveDevice->parentWidget());
}

// The feature pages show the current keyboard's state and call its
// controller: each takes them here when another keyboard is current.
void DDevicePage::handKeyboardDown(KeyboardSession *current)
{
    if (HallEffectRelay *relay = m_featurePages->builtHallEffect())
        relay->setKeyboard(current ? current->state() : nullptr, current ? current->controller() : nullptr);
    if (m_profileBar)
        m_profileBar->setKeyboard(current ? current->state() : nullptr, current ? current->controller() : nullptr);
    if (DCustomKeysPage *keys = builtCustomKeysPage())
        keys->setKeyboard(current ? current->state() : nullptr, current ? current->controller() : nullptr);
    if (m_keyboardView)
        m_keyboardView->setKeyboard(current ? current->state() : nullptr, current ? current->controller() : nullptr);
}

DCustomKeysPage *DDevicePage::makeCustomKeysPage()
{
    DCustomKeysPageServices services;
    services.clock = m_services.clock;
    services.chooseFile = m_services.chooseOpenFile;
    services.viewKeys = m_viewKeys;
    services.settings = m_services.settings;
    auto *page = new DCustomKeysPage(services, half()->page_CustomKeys);
    half()->page_CustomKeys->layout()->addWidget(page);
    connect(page, &DCustomKeysPage::sigDefaultLayerAndFnLayerSwitch, this, &DDevicePage::onDefaultLayerAndFnLayerSwitch);
    connect(page, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage, this, &DDevicePage::onEveryPageBackTip);
    connect(page, &DCustomKeysPage::sigTheKeyboardIntoDownloading, this, [this] { theKeyboardIntoDownloading_Start(0); });
    connect(page, &DCustomKeysPage::sigAutoIntoCustomKeysPage, this, &DDevicePage::onAutoIntoCustomKeysPage);
    // The answer of a download started on the page ends its busy display.
    connect(this, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage, page,
            &DCustomKeysPage::stopDownloadLoading);
    KeyboardSession *current = m_sessions->current();
    page->setKeyboard(current ? current->state() : nullptr, current ? current->controller() : nullptr);
    return page;
}

// ---- tips ----------------------------------------------------------------------

QPoint DDevicePage::showOperateTip() const
{
    const int bottom = m_half ? m_half->widget_RightBottom->height() : 0;
    return QPoint(rect().center().x(), ui->frame_Right->height() - bottom - 60);
}

void DDevicePage::showTip(const QString &text)
{
    m_toast->showNoticeAtPoint(text, showOperateTip());
}

void DDevicePage::onEveryPageBackTip(QString text)
{
    showTip(text);
}

void DDevicePage::setNoKeyboardHintText()
{
    const QString text =
        tr("Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev "
           "rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard "
           "in again.");
    m_noKeyboardHint->setText(text);
}

void DDevicePage::showNoDevice()
{
    // With no supported keyboard listed at all, the reason is often that
    // Linux lets only root open the keyboard.
    m_noKeyboardHint->setVisible(m_sessions->records().isEmpty());
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    emit sigReturnHidLikeName(QStringLiteral("HID"), QStringLiteral("RGB"));
}

// ---- the maker's link ----------------------------------------------------------------

QString DDevicePage::companyLinkText(const QString &colour) const
{
    return QStringLiteral("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span>"
                          "<a href=\"Company|%1|\"><span style=\"font-size:10pt; text-decoration:underline; "
                          "color:rgb(%2);\">%1</span>")
        .arg(m_companyLink, colour, QStringLiteral("Microsoft YaHei"));
}

void DDevicePage::applyCompanyLink(const QString &colour)
{
    // Only some editions' defaults show the link. Its rich text is laid out
    // as a document, which a start should not pay for a frame never shown.
    if (ui->frame_Url->isHidden())
        return;
    ui->label_Url->setAlignment(Qt::AlignCenter);
    ui->label_Url->setText(companyLinkText(colour));
}

void DDevicePage::onLickActivited(QString anchor)
{
    Q_UNUSED(anchor)
    m_services.openUrl(QUrl(m_companyLink, QUrl::TolerantMode));
}

// ---- page buttons and page switching ---------------------------------------------------------

void DDevicePage::resetPageButtons()
{
    m_featurePages->resetPageButtons();
}

bool DDevicePage::calibrationRefuses()
{
    if (m_currentFeaturePage != device::kTriggerPage || !(shownState() && shownState()->isCalibrating()))
        return false;
    ui->toolButton_TriggerSetting->setChecked(true);
    showTip(tr("Key calibration in progress, please wait a moment"));
    return true;
}

void DDevicePage::onCurIndexChangedMainPage(int index)
{
    if (!m_sessions->current()) {
        showTip(tr("Device not connected"));
        return;
    }
    if (calibrationRefuses())
        return;
    // Only the key customisation page works on the FN layer: the others go
    // back to the default layer (which shows the key customisation page
    // first).
    if (currentLayer() == 1 && index != 0) {
        ui->toolButton_CustomKey->setCheckedStatus(false);
        onDefaultLayerAndFnLayerSwitch(0);
    }
    half()->frame_4->show();
    half()->frame_5->show();
    half()->frame_2->setContentsMargins(9, 0, 0, 0);

    if (m_currentFeaturePage == device::kTriggerPage && index != device::kTriggerPage) {
        // The live travel display ends with the trigger page.
        if (KeyboardController *keyboard = controller())
            keyboard->stopWatchingKeyTravel();
    }
    m_keySelection->setKeyLightEffect(-1);
    m_currentFeaturePage = index;

    if (keySelectFrame *keys = m_viewKeys->getKeySelectFrame())
        keys->setAllKeysCalibrationStatus(false);
    HallEffectRelay *relay = m_featurePages->builtHallEffect();
    if (relay)
        relay->forgetCalibrationKey();
    m_featurePages->applyViewLayers(index);

    // The trigger page's tab is forgotten and its calibration ends.
    half()->widget_MoveTip->hide();
    if (relay)
        relay->leaveTriggerPage();

    resetPageButtons();
    m_featurePages->show(index);
    if (index == device::kCustomKeysPage)
        customKeysPage()->updateFunctionButtonsByModel(currentLayer());
    if (index == device::kMacroPage)
        emit sigShowMacroPage();
    qDebug().noquote() << "Operate changed:" << half()->label_ChangModeTest->text();
}

void DDevicePage::onAutoIntoCustomKeysPage()
{
    resetPageButtons();
    ui->toolButton_CustomKey->setCheckedStatus(true);
    half()->stackedWidget->setCurrentWidget(half()->page_CustomKeys);
}

void DDevicePage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(m_scrollStyle);
}

void DDevicePage::setDeviceListVisible(bool visible)
{
    ui->frame_left->setVisible(visible);
}

// ---- editor requests ---------------------------------------------------------------------

void DDevicePage::on_toolButton_MacroDialog_clicked()
{
    if (calibrationRefuses())
        return;
    if (DCustomKeysPage *keys = builtCustomKeysPage())
        keys->setInteractHookStatus(false, 0);
    qDebug() << "Operate changed:" << "MacroDialog";
    emit sigShowMacroPage();
}

void DDevicePage::on_toolButton_SeniorKey_clicked()
{
    if (!m_sessions->current()) {
        showTip(tr("Device not connected"));
        return;
    }
    if (calibrationRefuses())
        return;
    qDebug() << "Operate changed:" << "SeniorKeyDialog";
    emit sigShowSeniorKeysPage();
}

void DDevicePage::on_toolButton_SnapTap_clicked()
{
    if (!m_sessions->current()) {
        showTip(tr("Device not connected"));
        return;
    }
    if (calibrationRefuses())
        return;
    qDebug() << "Operate changed:" << "SnapTapDialog";
    emit sigShowSnapTapPage();
}

// ---- replies of the keyboard ---------------------------------------------------------------------

void DDevicePage::onTheKeyboardModeChanged(int mode)
{
    if (m_keyboardView)
        m_keyboardView->setKeyboardImageType(mode);
}
