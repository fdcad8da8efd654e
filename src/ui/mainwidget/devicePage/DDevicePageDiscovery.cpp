// The device list as the page shows it, and switching the open device.
//
// The keyboards' registry (KeyboardSessions, src/session/) runs discovery
// and the hot-plug passes: which devices are connected, their sessions,
// receivers reporting their keyboard, and which keyboard is to be opened.
// The page follows it: the tiles (DeviceTileList), the "no device" page,
// the opens it asks for, and the main window's signals.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"

#include "deviceDiscovery/deviceRecords.h"
#include "session/KeyboardSessions.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/DeviceTileList.h"
#include "ui/mainwidget/devicePage/FeaturePageStack.h"
#include "ui/mainwidget/devicePage/KeyboardStateBanner.h"
#include "ui/mainwidget/devicePage/KeyboardStatusView.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"

#include <QDebug>

using deviceRecords::modelOf;
using deviceRecords::pathOf;

void DDevicePage::connectDeviceList()
{
    m_tiles = new DeviceTileList(ui->scrollAreaWidgetContents_2, ui->verticalLayout_17, m_sessions, this);
    connect(m_tiles, &DeviceTileList::tileClicked, this, &DDevicePage::switchTo);
    // Each keyboard's open steps, as its session starts.
    connect(m_sessions, &KeyboardSessions::sigSessionStarted, this, [this](const QString &path) {
        if (KeyboardSession *session = m_sessions->session(path))
            connectOpenSteps(session);
    });
    connect(m_sessions, &KeyboardSessions::sigNoKeyboardToOpen, this, &DDevicePage::showNoDevice);
    connect(m_sessions, &KeyboardSessions::sigOpenWanted, this, [this](const hidStructInfoAll &record) {
        showKeyboardHalf();
        openTheUsingDevice(record);
    });
    connect(m_sessions, &KeyboardSessions::sigSwitchWanted, this,
            [this](const hidStructInfoAll &record, bool refreshLights) {
                onHidItemMouseClicked(record);
                // Its light settings are read again once it is open (the
                // registry's).
                if (refreshLights && m_sessions->isOpening())
                    showKeyboardHalf();
            });
    connect(m_sessions, &KeyboardSessions::sigDeviceLeft, this,
            [this](const QString &, const hidStructInfoAll &, bool wasOpen) {
                if (wasOpen)
                    forgetOpenDevice();
            });
    connect(m_sessions, &KeyboardSessions::sigPassEnded, this, [this](bool removalSeen, bool openRemoved) {
        if (openRemoved) {
            resetPageButtons();
            emit sigRemoveCurrentOpenHid();
        }
        m_tiles->reorderDeviceList();
        if (removalSeen)
            emit sigIntoOrRemoveHidOver();
    });
    connect(m_sessions, &KeyboardSessions::sigReceiverKeyboardLeft, this, &DDevicePage::receiverKeyboardLeft);
    connect(m_sessions, &KeyboardSessions::sigUpdateCheckDue, this, &DDevicePage::onLoadDeviceListOver);

    // What the keyboards report that the page shows.
    connect(m_sessions, &KeyboardSessions::sigProfileSwitchedOnKeyboard, this, &DDevicePage::onCustomEventChangProfile);
    connect(m_sessions, &KeyboardSessions::sigKeyboardModeChanged, this, &DDevicePage::onTheKeyboardModeChanged);
}

// ---- discovery and device events -------------------------------------------------------------

void DDevicePage::onLoadDeviceList()
{
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    m_sessions->discover();
}

void DDevicePage::onLoadDeviceListOver()
{
    emit sigHaveCheckUpgradeFirmwareNUC();
}

void DDevicePage::theUSB_HaveChangedEvent(int eventType, QString hidPath)
{
    Q_UNUSED(hidPath)
    m_sessions->deviceEvent(eventType);
}

QMap<QString, hidStructInfoAll> DDevicePage::getHidStructInfoListMap() const
{
    return m_sessions->records();
}

// ---- the open device -------------------------------------------------------------------------

void DDevicePage::forgetOpenDevice()
{
    if (DCustomKeysPage *keys = builtCustomKeysPage())
        keys->setInteractHookStatus(false, 0);
    if (m_keyboardView)
        m_keyboardView->setMultiSelectMode(false);
    stopLightEngineIfRunning();
    showLightsOf(nullptr);
    if (DLightsConfigPage *lights = m_featurePages->builtLightsPage())
        lights->setController(nullptr);
    m_tiles->clearCurrent();
    currentKeyboardLink.clear();
    m_sessions->setCurrent(QString());
    if (m_half) {
        m_statusView->setSerialNumber(QString());
        m_stateBanner->forget();
    }
}

// ---- switching the open device ------------------------------------------------------------

void DDevicePage::onHidItemMouseClicked(hidStructInfoAll hidStuInfo)
{
    switchTo(hidStuInfo, false);
}

void DDevicePage::switchTo(const hidStructInfoAll &info, bool itsTileIsOpen)
{
    if (info.isOnline != 1) {
        showTip(tr("The device is offline"));
        return;
    }
    if (m_sessions->isOpening())
        return;
    if (itsTileIsOpen) {
        showTip(tr("The device has been turned on"));
        return;
    }
    m_sessions->setOpening(true);
    const QString path = pathOf(info);
    // The previous device's link stays open.
    forgetOpenDevice();
    m_pausePath = path;
    m_pauseTimer = m_services.clock->schedule(kSwitchPauseMs, this, [this, path, info] {
        m_pauseTimer = 0;
        m_pausePath.clear();
        continueSwitch(path, info);
    });
}

bool DDevicePage::isBeingOpened(const QString &path) const
{
    return (m_pauseTimer != 0 && m_pausePath == path) || (m_open && m_open->path == path);
}

void DDevicePage::continueSwitch(const QString &path, const hidStructInfoAll &info)
{
    emit sigReturnHidLikeName(hidStructInfoAll::text(info.productName), hidStructInfoAll::text(info.likeName));
    m_tiles->choose(path);
    qDebug().noquote() << "Start chang device, HidName:" << modelOf(info)
                       << " LikeName:" << hidStructInfoAll::text(info.productName)
                       << hidStructInfoAll::text(info.likeName);
    openTheUsingDevice(info);
    qDebug() << "Over chang device";
}

void DDevicePage::receiverKeyboardLeft(const QString &path)
{
    const bool opening = isBeingOpened(path);
    if (!opening && (path.isEmpty() || m_tiles->currentPath() != path))
        return;
    qDebug() << "The keyboard behind the receiver" << path << "went away";
    // The receiver stays connected, with its session. A switch to the
    // keyboard or its open ends: nothing answers behind the receiver any
    // more.
    if (opening)
        openFailed(QStringLiteral("openTheUsingDevice: the keyboard behind the receiver went away"));
    else
        forgetOpenDevice();
    if (!m_sessions->openNextUsable(QString(), true))
        showNoDevice();
}
