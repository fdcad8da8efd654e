// Opening a device: the keyboard view, the device's data folder and stores,
// and what a magnetic keyboard reports of its keys (trigger values, switch
// types, dead zones), drawn on the keys. The keyboard's side of the open
// (the reports, the waits for the answers and their limits, Snap Tap
// support, what the keys' answers do to the profile, when the keyboard
// counts as open) is its session's (KeyboardSession::open); the page
// follows the session's steps and its state. A keyboard that goes away
// during the open ends it as not opened.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "deviceBase/deviceConstants.h"
#include "ui_DDevicePage.h"
#include "ui_DDevicePageKeyboard.h"

#include "DDataManager.h"
#include "deviceDiscovery/deviceRecords.h"
#include "session/KeyboardSessions.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/HallEffectRelay.h"
#include "ui/mainwidget/devicePage/DeviceTileList.h"
#include "ui/mainwidget/devicePage/KeyboardStateBanner.h"
#include "ui/mainwidget/devicePage/KeyboardStatusView.h"
#include "ui/mainwidget/devicePage/KeyboardViewPanel.h"
#include "ui/mainwidget/devicePage/KeySelection.h"
#include "ui/mainwidget/devicePage/lightDeal/keyboardLightPainter.h"
#include "ui/mainwidget/devicePage/showHidAbout/dragShowArea.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"
#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"
#include "ui/mainwidget/devicePage/sideLightButtonCustom.h"
#include "ui/mainwidget/devicePage/DeviceProfileBar.h"
#include "ui/widgets/themeColor.h"

#include <QDebug>
#include <QVBoxLayout>

#include <list>

using deviceRecords::modelOf;
using deviceRecords::pathOf;

namespace {

using device::kMagneticDeviceType;

// The store files of the keyboard a session holds; none without a session.
KeyboardStoreFiles *storeFilesOf(KeyboardSession *session)
{
    return session ? session->controller()->storeFiles() : nullptr;
}

} // namespace

// ---- the open ------------------------------------------------------------------------------

void DDevicePage::openTheUsingDevice(hidStructInfoAll info)
{
    const QString path = pathOf(info);
    const QString model = modelOf(info);
    showKeyboardHalf();
    m_sessions->setOpening(true);
    // A profile reset of the device open before ends here, and so does an
    // open still running.
    m_profileBar->cancelReset();
    if (m_open && m_open->session)
        m_open->session->cancelOpen();
    m_open = std::make_unique<OpenRun>();
    m_open->info = info;
    m_open->path = path;

    if (m_firstOpen) {
        m_firstOpen = false;
        emit sigReturnHidLikeName(hidStructInfoAll::text(info.productName), hidStructInfoAll::text(info.likeName));
        m_tiles->choose(path);
    }
    qDebug().noquote() << "openTheUsingDevice  Step1, hidFirmwareVer:" << hidStructInfoAll::text(info.hidFirmwareVer);

    KeyboardSession *session = m_sessions->session(path);
    if (!session || !session->link()) {
        openFailed(QStringLiteral("openTheUsingDevice  Step1 [KeyboardLinkListMap Find ERROR]"));
        return;
    }
    currentKeyboardLink = session->guardedLink();
    m_sessions->setCurrent(path);
    session->state()->setGamePadMode(info.gamePadMode);
    m_open->session = session;
    if (!session->canOpen()) {
        openFailed(QStringLiteral("openTheUsingDevice  Step1 [SN == NULL]"));
        return;
    }
    m_statusView->setSerialNumber(session->serialNumber());

    session->state()->setCalibrating(false);
    half()->widget_MoveTip->hide();
    m_viewPanel->resetZoom();

    buildKeyboardView(info);

    // The session's open tells whether the keyboard takes Snap Tap; until
    // it does, the button shows what it told before.
    ui->toolButton_SnapTap->setVisible(session->state()->isSnapTapSupported());
    ui->toolButton_LightConfig->setVisible(lightButtonShown(m_services.settings->getAppId()));
    setDeviceTypeLook(info);

    qDebug() << "openTheUsingDevice  Step6";
    // The session runs the keyboard's side of the open; the page follows
    // its steps (connectOpenSteps).
    session->open();
}

void DDevicePage::connectOpenSteps(KeyboardSession *session)
{
    // Each step counts only for the open in progress, of this session.
    const auto ours = [this, session](const QString &path) {
        return m_open && m_open->session == session && m_open->path == path;
    };
    connect(session, &KeyboardSession::sigOpenLightModesIn, this, [this, ours](const QString &path) {
        if (ours(path))
            openAfterLightModes();
    });
    connect(session, &KeyboardSession::sigOpenKeysRead, this,
            [this, ours](const QString &path, const KeyTriggerValues &values) {
                if (!ours(path))
                    return;
                if (values.read) {
                    drawKeyTriggerValues(values);
                    qDebug() << "openTheUsingDevice  Step7A";
                    m_viewPanel->showTriggerValues();
                }
                qDebug() << "openTheUsingDevice  Step7B";
                startLightEngine();
            });
    // Snap Tap support the open's status report told late shows at once.
    connect(session->state(), &::KeyboardState::sigSnapTapSupportChanged, this, [this, session](bool supported) {
        if (m_sessions->current() == session)
            ui->toolButton_SnapTap->setVisible(supported);
    });
    connect(session, &KeyboardSession::sigOpenSwitchTypes, this,
            [this, ours](const QString &path, const QList<int> &types) {
                if (ours(path))
                    m_viewPanel->drawSwitchTypes(types);
            });
    connect(session, &KeyboardSession::sigOpenDeadZones, this,
            [this, ours](const QString &path, const QList<QPair<int, int>> &zones) {
                if (ours(path))
                    m_viewPanel->drawDeadZones(zones);
            });
    connect(session, &KeyboardSession::sigOpenFinished, this, [this, ours](const QString &path, bool opened) {
        if (!ours(path))
            return;
        if (opened)
            openSucceeded();
        else
            openFailed(QStringLiteral("openTheUsingDevice: the keyboard went away while it was being opened"));
    });
}

void DDevicePage::buildKeyboardView(const hidStructInfoAll &info)
{
    delete m_keyboardView;
    delete m_dragArea;
    QWidget *room = m_viewPanel->newRoom();

    qDebug() << "openTheUsingDevice  Step2";
    m_keyboardView = new hidDeviceJoinFrame(room);
    connect(m_keyboardView, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged, hallEffect(),
            &HallEffectRelay::onTheDragAreaHaveChanged);
    connect(m_keyboardView, &hidDeviceJoinFrame::sigKeyNotRemappable, this, &DDevicePage::showTip);

    m_dragArea = new dragShowArea(room);
    m_keySelection->follow(m_keyboardView, m_dragArea);
    int rgb[3] = {0, 0, 0};
    ThemeColor::components(DDataManager::instance()->getThemeColorInfo().TextCheckedColor, rgb);
    m_dragArea->setRectColor(rgb[0], rgb[1], rgb[2]);

    m_keyboardView->setWindowFlags(m_keyboardView->windowFlags() | Qt::WindowStaysOnTopHint);
    m_keyboardView->setViewKeys(m_viewKeys);
    if (KeyboardSession *current = m_sessions->current())
        m_keyboardView->setKeyboard(current->state(), current->controller());
    m_keyboardView->loadHidDevice(info);
    m_viewPanel->placeView(m_keyboardView, m_dragArea);

    qDebug() << "openTheUsingDevice  Step3";
    // The old view's buttons are gone: every table of them follows the new
    // view now, before a reply or a timer can reach one of them.
    takeViewKeys();

    qDebug() << "openTheUsingDevice  Step4";
    m_dragArea->lower();
    m_keyboardView->raise();
    m_keyboardView->show();
    on_pushButton_MoreBig_clicked();
}

void DDevicePage::takeViewKeys()
{
    m_viewPanel->takeKeys(m_viewKeys->getKeyInfoList());
    for (int row = 0; row < keyboardLightPainter::kRows; ++row) {
        for (int column = 0; column < keyboardLightPainter::kColumns; ++column)
            m_lightPainter->setKeyButton(row, column, m_viewPanel->keyAt(row, column));
    }
    keySelectFrame *keys = m_viewKeys->getKeySelectFrame();
    m_lightPainter->setSideLightButtons(keys ? keys->getSideLightButtonList() : QList<sideLightButtonCustom *>());
}

void DDevicePage::setDeviceTypeLook(const hidStructInfoAll &info)
{
    Q_UNUSED(info)
    const int type = shownState() ? shownState()->deviceType() : 1;
    half()->frame_7->setMinimumWidth(200);
    const bool magnetic = type == kMagneticDeviceType;
    ui->toolButton_TriggerSetting->setVisible(magnetic);
    ui->toolButton_SeniorKey->setVisible(magnetic);
    half()->frame_6->setVisible(!magnetic);
    half()->frame_8->setVisible(!magnetic);
    half()->frame_Battery->setVisible(!magnetic);
    selectLayer(0);
    customKeysPage()->setPressModeSelectVisible(magnetic ? 0 : 999);
    customKeysPage()->initPageForDevice();

    qDebug() << "openTheUsingDevice  Step5";
    if (type == 5) {
        half()->frame_6->hide();
        half()->frame_8->hide();
        half()->frame_Battery->hide();
    }
    const int gamePad = shownState() ? shownState()->gamePadMode() : -1;
    if (gamePad == -1) {
        half()->frame_10->hide();
    } else {
        half()->frame_10->show();
        half()->label_GamePadMode->setText(tr(qPrintable(deviceRecords::gamePadText(gamePad))));
        if (gamePad == 0)
            half()->frame_10->hide();
    }
}

void DDevicePage::openAfterLightModes()
{
    // The keyboard's stores; an open whose stores cannot be made ends here
    // (openFailed ends the session's open too).
    onInitLoadHid(m_open->info, 0);
}

// ---- what the keyboard reported, on the keys ---------------------------------------------------

void DDevicePage::drawKeyTriggerValues(const KeyTriggerValues &values)
{
    // Keys without an answer show the current profile's values.
    KeyboardSession *session = m_sessions->current();
    const bool partial = session && !values.complete && !values.deviceGone;
    m_viewPanel->drawTriggerValues(values,
                                   partial ? session->controller()->storedTriggerValues(currentProfile())
                                           : std::list<axisTriggerDataStu>(),
                                   shownState() ? shownState()->travelRange() : ::KeyboardState::TravelRange());
}

void DDevicePage::openSucceeded()
{
    qDebug() << "openTheUsingDevice  Step9";
    const QString path = m_open->path;
    const QPointer<KeyboardSession> session = m_open->session;
    // What the open took from the keyboard in place of the profile's, and
    // whether the keyboard holds the profile's key settings.
    m_stateBanner->openEnded(currentProfile(), m_xmlProfilePath, session && session->openTookTriggerValues(),
                             m_open->lightsTaken);
    m_open.reset();
    m_sessions->setOpening(false);
    checkKeySettingsOnKeyboard();
    m_sessions->openSucceeded(path);
    emit deviceOpenFinished(path, true);
    m_sessions->openEnded();
}

void DDevicePage::openFailed(const QString &logLine)
{
    qDebug().noquote() << logLine;
    const QString path = m_open ? m_open->path : m_pausePath;
    // The failed keyboard's store files are none: nothing reads or writes
    // them until it opens.
    if (KeyboardStoreFiles *files = storeFilesOf(m_open ? m_open->session.data() : m_sessions->current()))
        files->clear();
    // A switch still in its pause ends here too.
    if (m_pauseTimer)
        m_services.clock->cancel(m_pauseTimer);
    m_pauseTimer = 0;
    m_pausePath.clear();
    // The session's side of the open ends with it.
    if (m_open && m_open->session)
        m_open->session->cancelOpen();
    m_open.reset();
    m_sessions->setOpening(false);
    forgetOpenDevice();
    forgetDeviceStores();
    m_tiles->unmarkAll();
    emit sigReturnHidLikeName(QStringLiteral("HID"), QStringLiteral("RGB"));
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    showTip(tr("Failed to open the device, please try again"));
    emit deviceOpenFinished(path, false);
    m_sessions->openEnded();
}

// ---- the profile and layer being edited ----------------------------------------------------------

int DDevicePage::currentProfile() const
{
    KeyboardSession *session = m_sessions ? m_sessions->current() : nullptr;
    return session ? session->state()->currentProfile() : 1;
}

int DDevicePage::currentLayer() const
{
    KeyboardSession *session = m_sessions ? m_sessions->current() : nullptr;
    return session ? session->state()->currentLayer() : -1;
}

void DDevicePage::selectProfile(int profile)
{
    if (KeyboardSession *session = m_sessions ? m_sessions->current() : nullptr)
        session->controller()->selectProfile(profile);
}

void DDevicePage::selectLayer(int layer)
{
    if (KeyboardSession *session = m_sessions ? m_sessions->current() : nullptr)
        session->controller()->selectLayer(layer);
}

// ---- the device's data folder and stores ------------------------------------------------------

void DDevicePage::onInitLoadHid(hidStructInfoAll info, int unused)
{
    Q_UNUSED(unused)
    KeyboardController *keyboard = m_open->session->controller();
    m_statusView->setSerialNumber(m_open->session->serialNumber());
    qDebug().noquote() << "openTheUsingDevice  Step6, SN:" << m_statusView->serialNumber();
    m_deviceInfo = info;
    // The keyboard's controller makes its stores; an error ends the open.
    const KeyboardController::OpenedStores stores =
        keyboard->openStores(info, m_services.settings->getUserConfigDir(), m_services.settings->isLightSynchronize());
    if (!stores.isKeyboard)
        return;
    m_xmlProfilePath.clear();
    m_profileBar->forgetProfileFile();
    if (!stores.error.isEmpty()) {
        openFailed(QStringLiteral("openTheUsingDevice: ") + stores.error);
        return;
    }
    m_xmlProfilePath = stores.profileFile;
    updateDataAndSendToNeedPage();
    // The user learns when the keyboard's own lights, taken into the
    // profile, were other than the profile's.
    m_open->lightsTaken = keyboard->takeOpenLights(stores.profileFileMade);
    // A keyboard that tells its sleep times is asked by its session next.
}

QString DDevicePage::deviceDataDir() const
{
    const KeyboardStoreFiles *files = storeFilesOf(m_open ? m_open->session.data() : m_sessions->current());
    return files ? files->dataDir() : QString();
}

QString DDevicePage::modelSerialDir() const
{
    const KeyboardStoreFiles *files = storeFilesOf(m_open ? m_open->session.data() : m_sessions->current());
    return files ? files->modelSerialDir() : QString();
}

void DDevicePage::forgetDeviceStores()
{
    // The files of the keyboard being opened (or of the one open) are none
    // until the open sets them again.
    if (KeyboardStoreFiles *files = storeFilesOf(m_open ? m_open->session.data() : m_sessions->current()))
        files->clear();
    m_xmlProfilePath.clear();
    if (m_profileBar)
        m_profileBar->forgetProfileFile();
}

// ---- zoom -----------------------------------------------------------------------------------------

void DDevicePage::on_pushButton_MoreBig_clicked()
{
    m_viewPanel->zoomIn();
}

void DDevicePage::on_pushButton_MoreSmall_clicked()
{
    m_viewPanel->zoomOut();
}
