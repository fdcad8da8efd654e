// Opening a device: the keyboard view, the device's data folder and stores,
// and what a magnetic keyboard reports of its keys (trigger values, switch
// types, dead zones), drawn on the keys. The keyboard's side of the open
// (the reports, the waits for the answers and their limits, when the
// keyboard counts as open) is its session's (KeyboardSession::open); the
// page follows the session's steps. A keyboard that goes away during the
// open ends it as not opened.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "deviceBase/deviceConstants.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "ui_DDevicePage.h"

#include "DDataManager.h"
#include "deviceDiscovery/deviceRecords.h"
#include "session/KeyboardSessions.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "deviceLink/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/HallEffectRelay.h"
#include "ui/mainwidget/devicePage/DeviceTileList.h"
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
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <list>

using deviceRecords::modelOf;
using deviceRecords::pathOf;

namespace {

constexpr int kRows = device::kGridRows;
constexpr int kColumns = device::kGridColumns;
using device::kGridPlaces;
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
    DDataManager *data = DDataManager::instance();
    const QString path = pathOf(info);
    const QString model = modelOf(info);
    ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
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
        data->setCurrentDeviceName(model);
        emit sigReturnHidLikeName(hidStructInfoAll::text(info.productName), hidStructInfoAll::text(info.likeName));
        m_tiles->choose(path);
    }
    qDebug().noquote() << "openTheUsingDevice  Step1, hidFirmwareVer:" << hidStructInfoAll::text(info.hidFirmwareVer);

    KeyboardSession *session = m_sessions->session(path);
    if (!session || !session->link()) {
        openFailed(QStringLiteral("openTheUsingDevice  Step1 [KeyboardLinkListMap Find ERROR]"));
        return;
    }
    DDeviceKeyboardLink *link = session->link();
    currentKeyboardLink = link;
    m_sessions->setCurrent(path);
    session->state()->setGamePadMode(info.gamePadMode);
    m_open->link = link;
    m_open->session = session;
    if (!session->canOpen()) {
        openFailed(QStringLiteral("openTheUsingDevice  Step1 [SN == NULL]"));
        return;
    }
    m_serialNumber = link->getDeviceSn();

    data->setDevicePageFlag(false);
    ui->widget_MoveTip->hide();
    m_zoomFactor = 1.3f;
    ui->label_Multiple->setText(QString::number(double(m_zoomFactor), 'f', 1));

    buildKeyboardView(info);

    const bool snapTap = KeyboardModels::has(model, KeyboardModels::SnapTapByModel) || link->getStatusValue() == 1;
    session->state()->setSnapTapSupported(snapTap);
    ui->toolButton_SnapTap->setVisible(snapTap);
    m_lightButtonForModel = KeyboardModels::has(model, KeyboardModels::LightPage);
    ui->toolButton_LightConfig->setVisible(m_lightButtonForModel && m_lightButtonForEdition);
    setDeviceTypeLook(info);

    qDebug() << "openTheUsingDevice  Step6";
    data->setCurrentDeviceName(model);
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
                    finishKeyQueries(values);
                }
                qDebug() << "openTheUsingDevice  Step7B";
                startLightEngine();
            });
    connect(session, &KeyboardSession::sigOpenStatusIn, this, [this, ours](const QString &path) {
        if (ours(path))
            openStatusIn();
    });
    connect(session, &KeyboardSession::sigOpenSwitchTypes, this,
            [this, ours](const QString &path, const QList<int> &types) {
                if (ours(path))
                    drawSwitchTypes(types);
            });
    connect(session, &KeyboardSession::sigOpenDeadZones, this,
            [this, ours](const QString &path, const QList<QPair<int, int>> &zones) {
                if (ours(path))
                    drawDeadZones(zones);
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
    delete m_viewContainer;
    m_viewContainer = new QWidget(ui->hidDeviceShowFrame);
    // The space the page gives the view decides its zoom, not the other way
    // round: a window smaller than the picture at its zoom shows it smaller
    // instead of squeezing the rows under it.
    m_viewContainer->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The keyboard picture and the drag area over it are never mirrored.
    m_viewContainer->setLayoutDirection(Qt::LeftToRight);
    watchViewRoom(m_viewContainer);

    qDebug() << "openTheUsingDevice  Step2";
    m_keyboardView = new hidDeviceJoinFrame(m_viewContainer);
    connect(m_keyboardView, &hidDeviceJoinFrame::sigDragAreaMoveOneKey, this, &DDevicePage::onDragAreaMoveOneKey);
    connect(m_keyboardView, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged, m_hallEffect,
            &HallEffectRelay::onTheDragAreaHaveChanged);
    connect(m_keyboardView, &hidDeviceJoinFrame::sigKeyChosenUnderOverlay, this, &DDevicePage::onKeyChosenUnderOverlay);
    connect(m_keyboardView, &hidDeviceJoinFrame::sigKeyNotRemappable, this, &DDevicePage::showTip);

    m_dragArea = new dragShowArea(m_viewContainer);
    connect(m_dragArea, &dragShowArea::sigDragArea, this, &DDevicePage::onDragArea_SelectKeys);
    connect(m_dragArea, &dragShowArea::sigDragShowAreaMouseMovePoint, this, &DDevicePage::onDragShowAreaMouseMovePoint);
    connect(m_dragArea, &dragShowArea::sigDragAreaMousePressOrRelease, this, &DDevicePage::onDragAreaMousePressOrRelease);
    connect(m_dragArea, &dragShowArea::sigDragFromKey, this, &DDevicePage::onDragFromKey_SelectKeys);
    int rgb[3] = {0, 0, 0};
    ThemeColor::components(DDataManager::instance()->getThemeColorInfo().TextCheckedColor, rgb);
    m_dragArea->setRectColor(rgb[0], rgb[1], rgb[2]);

    m_keyboardView->setWindowFlags(m_keyboardView->windowFlags() | Qt::WindowStaysOnTopHint);
    m_keyboardView->setViewKeys(m_viewKeys);
    m_keyboardView->loadHidDevice(info);
    auto *stack = new QStackedLayout;
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_keyboardView);
    stack->addWidget(m_dragArea);
    m_viewContainer->setLayout(stack);
    ui->hidDeviceShowFrame->layout()->addWidget(m_viewContainer);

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
    for (auto &row : m_keyButtons) {
        for (QPointer<keyboardButCustom> &cell : row)
            cell = nullptr;
    }
    const QList<keyboardButCustom *> buttons = m_viewKeys->getKeyInfoList();
    for (int i = 0; i < buttons.size() && i < kGridPlaces; ++i)
        m_keyButtons[i / kColumns][i % kColumns] = buttons.at(i);
    for (int row = 0; row < keyboardLightPainter::kRows; ++row) {
        for (int column = 0; column < keyboardLightPainter::kColumns; ++column)
            m_lightPainter->setKeyButton(row, column, m_keyButtons[row][column]);
    }
    keySelectFrame *keys = m_viewKeys->getKeySelectFrame();
    m_lightPainter->setSideLightButtons(keys ? keys->getSideLightButtonList() : QList<sideLightButtonCustom *>());
}

void DDevicePage::setDeviceTypeLook(const hidStructInfoAll &info)
{
    Q_UNUSED(info)
    DDataManager *data = DDataManager::instance();
    const int type = data->getHidDeviceType();
    ui->frame_7->setMinimumWidth(200);
    const bool magnetic = type == kMagneticDeviceType;
    ui->toolButton_TriggerSetting->setVisible(magnetic);
    ui->toolButton_SeniorKey->setVisible(magnetic);
    ui->frame_6->setVisible(!magnetic);
    ui->frame_8->setVisible(!magnetic);
    ui->frame_Battery->setVisible(!magnetic);
    data->setMagneticKeyboard(magnetic);
    selectLayer(0);
    m_customKeysPage->setPressModeSelectVisible(magnetic ? 0 : 999);
    m_customKeysPage->initPageForDevice();

    qDebug() << "openTheUsingDevice  Step5";
    if (type == 5) {
        ui->frame_6->hide();
        ui->frame_8->hide();
        ui->frame_Battery->hide();
    }
    const int gamePad = data->getGamePadMode();
    if (gamePad == -1) {
        ui->frame_10->hide();
    } else {
        ui->frame_10->show();
        ui->label_GamePadMode->setText(tr(qPrintable(deviceRecords::gamePadText(gamePad))));
        if (gamePad == 0)
            ui->frame_10->hide();
    }
}

void DDevicePage::openAfterLightModes()
{
    // The keyboard's stores; an open whose stores cannot be made ends here
    // (openFailed ends the session's open too).
    onInitLoadHid(m_open->info, 0);
}

// ---- what the keyboard reported, on the keys ---------------------------------------------------

void DDevicePage::readKeyTriggerValues(DDeviceKeyboardLink *link, KeyTriggersDone done)
{
    KeyboardSession *session = m_sessions->sessionOf(link);
    if (!session) {
        done(true, KeyTriggerValues());
        return;
    }
    session->readKeyTriggers([this, done = std::move(done)](const KeyTriggerValues &values) {
        drawKeyTriggerValues(values);
        done(values.deviceGone, values);
    });
}

bool DDevicePage::isReadingKeyTriggers() const
{
    for (const QString &path : m_sessions->paths()) {
        if (m_sessions->session(path)->isReadingKeyTriggers())
            return true;
    }
    return false;
}

void DDevicePage::drawKeyTriggerValues(const KeyTriggerValues &values)
{
    DDataManager *data = DDataManager::instance();
    QSet<int> answered;
    for (const oneKeyAxisDataStu &answer : values.answers) {
        if (answer.row < 0 || answer.row >= kRows || answer.column < 0 || answer.column >= kColumns)
            continue;
        answered.insert(answer.row * kColumns + answer.column);
        if (keyboardButCustom *button = m_keyButtons[answer.row][answer.column])
            button->setTriggerShowInfo(answer.mode, data->getTriggerRangeB(), data->getTriggerRangeKind(), answer.press,
                                       answer.release, answer.rapidPress, answer.rapidPressAgain, answer.rapidRelease,
                                       false);
    }
    if (values.complete || values.deviceGone)
        return;
    // A key the keyboard did not answer for shows what the profile holds.
    KeyboardSession *session = m_sessions->current();
    const std::list<axisTriggerDataStu> stored =
        session ? session->controller()->storedTriggerValues(currentProfile()) : std::list<axisTriggerDataStu>();
    for (const axisTriggerDataStu &r : stored) {
        if (r.row < 0 || r.row >= kRows || r.column < 0 || r.column >= kColumns
            || answered.contains(r.row * kColumns + r.column))
            continue;
        if (keyboardButCustom *button = m_keyButtons[r.row][r.column])
            button->setTriggerShowInfo(r.mode, data->getTriggerRangeB(), data->getTriggerRangeKind(), r.pressTravel,
                                       r.releaseTravel, r.rapidTriggerPress, r.rapidTriggerPress,
                                       r.rapidTriggerRelease, false);
    }
}

void DDevicePage::finishKeyQueries(const KeyTriggerValues &values)
{
    DDataManager *data = DDataManager::instance();
    qDebug() << "openTheUsingDevice  Step7A";
    const themeColorInfo theme = data->getThemeColorInfo();
    for (keyboardButCustom *button : m_viewKeys->getKeyInfoList()) {
        button->setTriggerShowColor(ThemeColor::opaque(theme.MagneticAxisTravelValueColor),
                                    ThemeColor::opaque(theme.QuickTriggerPressColor),
                                    ThemeColor::opaque(theme.QuickTriggerReleaseColor),
                                    ThemeColor::opaque(theme.QuickTriggerPressAndReleaseColor),
                                    ThemeColor::opaque(theme.QuickTriggerPressAndReleaseBgColor), theme.TextFont);
        button->setLightShowEnabled(true);
    }
    // The current profile's trigger values become what the keyboard holds.
    if (KeyboardSession *session = m_sessions->current()) {
        const bool taken = session->controller()->takeKeyTriggerValues(values);
        if (m_open)
            m_open->triggerValuesTaken = taken;
    }
}

void DDevicePage::openStatusIn()
{
    // The status report may come after the open looked at Snap Tap support:
    // what it says counts.
    auto *state = m_open->session ? m_open->session->state() : nullptr;
    if (state && !state->isSnapTapSupported() && m_open->link && m_open->link->getStatusValue() == 1) {
        state->setSnapTapSupported(true);
        ui->toolButton_SnapTap->show();
        m_open->session->controller()->openSnapTapFile();
    }
}

void DDevicePage::drawSwitchTypes(const QList<int> &types)
{
    DDataManager *data = DDataManager::instance();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            keyboardButCustom *button = m_keyButtons[row][column];
            if (!button)
                continue;
            const int type = types.value(row * kColumns + column);
            const switchAxisInfo axis = data->getSwitchAxisInfo(type);
            button->setAxialTypeInfo(type, axis.travel, axis.code, axis.color);
        }
    }
}

void DDevicePage::drawDeadZones(const QList<QPair<int, int>> &zones)
{
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (keyboardButCustom *button = m_keyButtons[row][column]) {
                const QPair<int, int> zone = zones.value(row * kColumns + column);
                button->setDeadZoneNum(zone.first, zone.second);
            }
        }
    }
}

void DDevicePage::openSucceeded()
{
    qDebug() << "openTheUsingDevice  Step9";
    const QString path = m_open->path;
    DDeviceKeyboardLink *link = m_open->link;
    // What the open took from the keyboard in place of the profile's, and
    // whether the keyboard holds the profile's key settings.
    m_keyboardState = KeyboardState();
    m_keyboardState.profile = currentProfile();
    m_keyboardState.profileFile = m_xmlProfilePath;
    m_keyboardState.triggerValuesTaken = m_open->triggerValuesTaken;
    m_keyboardState.lightsTaken = m_open->lightsTaken;
    // A keyboard that lost the trigger values this computer left on it
    // (reset, or set from elsewhere) no longer vouches for the key settings
    // downloaded to it either.
    if (m_open->triggerValuesTaken && m_open->session)
        m_open->session->forgetLastDownload();
    m_open.reset();
    m_sessions->setOpening(false);
    checkKeySettingsOnKeyboard();
    if (link && m_refreshLightsPath == path)
        link->refreshLightConfig();
    m_refreshLightsPath.clear();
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
    m_refreshLightsPath.clear();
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
    DDataManager *data = DDataManager::instance();
    DDeviceKeyboardLink *link = m_open->link;
    m_serialNumber = link->getDeviceSn();
    qDebug().noquote() << "openTheUsingDevice  Step6, SN:" << m_serialNumber;
    m_deviceInfo = info;
    selectLayer(0);
    if (m_open->session)
        m_open->session->controller()->setLightDevice(info);
    if (qstrcmp(info.deviceKind, "keyboard") != 0)
        return;

    qDebug() << "openTheUsingDevice  Step6, XML Init Start...";
    if (!createDeviceStores())
        return;
    qDebug() << "openTheUsingDevice  Step6, XML Init End...";
    m_xmlProfilePath = m_open->session->controller()->layerProfileFile(0);
    qDebug() << "openTheUsingDevice  Step6, Update data Start...";
    updateDataAndSendToNeedPage();
    qDebug() << "openTheUsingDevice  Step6, Update data End...";

    if (data->isMagneticKeyboard())
        m_open->session->controller()->openTriggerFile();

    if (!link->isProfileLightsLoaded()) {
        qDebug() << "openTheUsingDevice  Step6D  001";
        // The keyboard's own light settings go into the profile once per
        // connection; the user learns when they were other than the
        // profile's (a profile the open made has none of its own yet).
        const QByteArray profileLights = profileLightReports();
        if (!link->getSideLightModeInfo().modeCodes.isEmpty()) {
            link->saveLightInfoToProfile(0);
            link->saveLightInfoToProfile(1);
            qDebug() << "openTheUsingDevice  Step6D  002";
        } else {
            link->saveLightInfoToProfile(0);
            qDebug() << "openTheUsingDevice  Step6D  003";
        }
        link->setProfileLightsLoaded(true);
        qDebug() << "openTheUsingDevice  Step6D  004";
        m_open->lightsTaken = !m_open->profileFilesMade && profileLightReports() != profileLights;
    }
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
    m_profileBar->forgetProfileFile();
}

bool DDevicePage::createDeviceStores()
{
    forgetDeviceStores();
    DDataManager *data = DDataManager::instance();
    const KeyboardController::StoreFilesOpened opened = m_open->session->controller()->openStoreFiles(
        data->getUserConfigDir(), modelOf(m_open->info), m_deviceInfo.keyCount, data->isLightSynchronize());
    if (!opened.error.isEmpty()) {
        openFailed(QStringLiteral("openTheUsingDevice: ") + opened.error);
        return false;
    }
    m_open->profileFilesMade = opened.profileFileMade;
    return true;
}

// ---- zoom -----------------------------------------------------------------------------------------

void DDevicePage::setZoom(float factor)
{
    m_zoomFactor = factor;
    ui->label_Multiple->setText(QString::number(double(m_zoomFactor), 'f', 1));
    fitKeyboardView(true);
}

void DDevicePage::fitKeyboardView(bool force)
{
    if (!m_keyboardView || !m_viewContainer)
        return;
    // The zoom asked for, or the largest step below it at which the whole
    // picture fits the room the page has for it, with the trigger page's
    // select buttons on its left and the sensor panel on its right.
    int tenths = qRound(m_zoomFactor * 10.0f);
    if (m_viewContainer->isVisible()) {
        const QSize room = m_viewContainer->size();
        while (tenths > kMinFitZoomTenths) {
            const QSize need = m_keyboardView->sizeAtZoom(float(tenths) / 10.0f);
            if (need.width() + 2 * kViewSideRoom <= room.width() && need.height() <= room.height())
                break;
            --tenths;
        }
    }
    const float zoom = float(tenths) / 10.0f;
    if (force || qAbs(zoom - m_keyboardView->zoomFactor()) > 0.001f)
        m_keyboardView->setKeyboardZoom(zoom);
}

void DDevicePage::watchViewRoom(QWidget *container)
{
    // Refits on every resize and show of the room.
    class RoomWatcher : public QObject
    {
    public:
        RoomWatcher(DDevicePage *page, QObject *parent) : QObject(parent), m_page(page) {}
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
                m_page->fitKeyboardView();
            return QObject::eventFilter(watched, event);
        }

    private:
        DDevicePage *m_page;
    };
    container->installEventFilter(new RoomWatcher(this, container));
}

void DDevicePage::on_pushButton_MoreBig_clicked()
{
    if (ui->label_Multiple->text() == QLatin1String("2.0"))
        return;
    setZoom(m_zoomFactor + 0.1f);
}

void DDevicePage::on_pushButton_MoreSmall_clicked()
{
    if (ui->label_Multiple->text() == QLatin1String("1.0"))
        return;
    setZoom(m_zoomFactor - 0.1f);
}
