// The device list: discovery, keyboards arriving and leaving, switching the
// open device, and the tiles' order.
//
// Device events never get lost: one that comes while the page discovers,
// handles another event or opens a keyboard is handled once that is done,
// and each pass handles every device that came or went. After a pass the
// keyboards' sessions say whether the system's list differs from theirs,
// and the pass runs again while it does (a few times at most:
// KeyboardSessions::rescanDue).

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"

#include "DDataManager.h"
#include "deviceDiscovery/deviceRecords.h"
#include "session/KeyboardSessions.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "deviceLink/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/lightConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/showHidAbout/hidDeviceJoinFrame.h"

#include <QDebug>
#include <QVBoxLayout>

using deviceRecords::modelOf;
using deviceRecords::pathOf;

// ---- tiles -----------------------------------------------------------------------

DDeviceListItem *DDevicePage::addTile(const hidStructInfoAll &info, const QString &key)
{
    auto *tile = new DDeviceListItem(ui->scrollAreaWidgetContents_2);
    connect(tile, &DDeviceListItem::sigHidItemMouseClicked, this, &DDevicePage::onHidItemMouseClicked);
    m_deviceListLayout->insertWidget(m_deviceListLayout->count() - 1, tile);
    tile->setHidInfo(info);
    DeviceListItemMap.insert(key, tile);
    return tile;
}

void DDevicePage::clearDeviceList()
{
    m_deviceListLayout = ui->verticalLayout_17;
    if (!m_deviceListLayout)
        return;
    const int count = m_deviceListLayout->count();
    for (int i = 0; i < count - 1; ++i) {
        QLayoutItem *item = m_deviceListLayout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

// ---- discovery ---------------------------------------------------------------------

void DDevicePage::onLoadDeviceList()
{
    m_discoveryRunning = true;
    m_updateCheckPending = true;
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);

    const deviceRecords::Enumeration found = deviceRecords::enumerate();
    HidStructInfoMap = found.connected;
    // Every receiver starts with its keyboard absent until it reports it.
    for (const hidStructInfoAll &record : found.dongle)
        DongleStatusMap.insert(pathOf(record), 1);
    const QList<hidStructInfoAll> display = found.displayList();

    clearDeviceList();
    m_deviceListLayout->setContentsMargins(12, 0, 0, 0);
    m_deviceListLayout->setSpacing(10);
    DeviceListItemMap.clear();
    for (const hidStructInfoAll &record : display) {
        const QString path = pathOf(record);
        addTile(record, path.isEmpty() ? modelOf(record) : path);
    }
    qDebug() << "This App Support HidNum:" << display.size();

    if (HidStructInfoMap.isEmpty()) {
        showNoDevice();
        m_discoveryRunning = false;
        scheduleUpdateCheckWhenDiscoveryDone();
        workFinished();
        return;
    }
    for (const hidStructInfoAll &record : qAsConst(HidStructInfoMap))
        createKeyboardLink(record);

    // The first USB keyboard the SDK listed is opened once its link has
    // heard from it.
    const hidStructInfoAll first = display.first();
    const QString firstPath = pathOf(first);
    whenLinksReady(HidStructInfoMap.keys(), [this, first, firstPath] {
        m_discoveryRunning = false;
        if (deviceOpening) {
            // The user chose a keyboard while the links settled; that switch
            // opens it, and a second open must not run across it.
            qDebug() << "A keyboard is being opened already; discovery opens none";
            return;
        }
        if (first.connectType == 0 && HidStructInfoMap.contains(firstPath)) {
            ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
            qDebug().noquote() << "Start open first device, HidName:" << modelOf(first)
                               << " LikeName:" << hidStructInfoAll::text(first.productName)
                               << hidStructInfoAll::text(first.likeName);
            openTheUsingDevice(first);
            qDebug() << "Over open first device";
        } else if (openNextUsableDevice(QString(), true)) {
            // No USB keyboard, but a receiver reported its keyboard while
            // the links settled: it opens here, its light settings read
            // again once it is open.
            m_refreshLightsPath = m_pausePath;
            ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
        } else {
            showNoDevice();
            scheduleUpdateCheckWhenDiscoveryDone();
            workFinished();
        }
    });
}

void DDevicePage::scheduleUpdateCheckWhenDiscoveryDone()
{
    // A second after discovery and the open it started have ended, whether
    // the open succeeded or not.
    if (!m_updateCheckPending || m_discoveryRunning || deviceOpening)
        return;
    m_updateCheckPending = false;
    m_services.clock->schedule(kLoadDeviceListOverMs, this, [this] { onLoadDeviceListOver(); });
}

void DDevicePage::onLoadDeviceListOver()
{
    emit sigHaveCheckUpgradeFirmwareNUC();
}

// ---- links ------------------------------------------------------------------------------

void DDevicePage::createKeyboardLink(hidStructInfoAll info)
{
    // The keyboard's session starts (one still kept under its path ends)
    // and opens it through its link; the page listens to the link for what
    // it shows.
    const QString path = pathOf(info);
    m_settlingLinks.append(path);
    KeyboardSession *session = m_sessions->arrive(info);
    DDeviceKeyboardLink *link = session->link();
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this, &DDevicePage::onCustomEventChangProfile);
    // Two keyboards may report the same serial number: only the open one's
    // reports count.
    connect(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity, this,
            [this, session](int charging, int level, int mode, int receiverValid, const QString &serial) {
                if (m_sessions->current() == session)
                    onSendChargingStatusAndElectricity(charging, level, mode, receiverValid, serial);
            });
    connect(link, &DDeviceKeyboardLink::sigDongleStatus, this, &DDevicePage::onDongleStatus);
    connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this,
            &DDevicePage::onLightConfigHaveChanged_HidSend);
    connect(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09, this,
            &DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09);
    connect(link, &DDeviceKeyboardLink::sigTheKeyboardModeChanged, this, &DDevicePage::onTheKeyboardModeChanged);
    connectOpenSteps(session);
}

void DDevicePage::whenLinksReady(const QStringList &paths, std::function<void()> next)
{
    LinkReadyWaiter waiter;
    for (const QString &path : paths) {
        if (m_settlingLinks.contains(path))
            waiter.paths.append(path);
    }
    if (waiter.paths.isEmpty()) {
        next();
        return;
    }
    waiter.next = std::move(next);
    m_linkReadyWaiters.append(waiter);
}

void DDevicePage::linkSettled(const QString &path)
{
    m_settlingLinks.removeAll(path);
    QList<std::function<void()>> ready;
    for (int i = 0; i < m_linkReadyWaiters.size();) {
        m_linkReadyWaiters[i].paths.removeAll(path);
        if (m_linkReadyWaiters.at(i).paths.isEmpty()) {
            ready.append(m_linkReadyWaiters.takeAt(i).next);
        } else {
            ++i;
        }
    }
    for (const std::function<void()> &next : qAsConst(ready))
        next();
}

// ---- keyboards arriving and leaving ------------------------------------------------------

bool DDevicePage::isBusy() const
{
    return m_discoveryRunning || hotPlugBusy || deviceOpening;
}

void DDevicePage::theUSB_HaveChangedEvent(int eventType, QString hidPath)
{
    Q_UNUSED(hidPath)
    if (eventType != 11 && eventType != 12) {
        if (!isBusy())
            reorderDeviceList();
        return;
    }
    if (isBusy()) {
        // Handled as soon as the page is done with what it does now.
        m_hotPlugPending = true;
        return;
    }
    m_sessions->hotPlugEventArrived();
    runHotPlugPass();
}

void DDevicePage::workFinished()
{
    if (isBusy())
        return;
    if (m_hotPlugPending) {
        m_sessions->hotPlugEventArrived();
        runHotPlugPass();
        return;
    }
    if (m_sessions->rescanDue())
        runHotPlugPass();
}

void DDevicePage::runHotPlugPass()
{
    hotPlugBusy = true;
    m_hotPlugPending = false;
    m_receiverReadyDuringPass = false;
    const deviceRecords::Enumeration now = deviceRecords::enumerate();
    const QStringList oldPaths = HidStructInfoMap.keys();
    const QStringList newPaths = now.connected.keys();
    // A device whose link lost it (it restarted, and its node came back
    // under the same path) went and came again.
    QStringList gone;
    for (const QString &path : oldPaths) {
        const KeyboardSession *session = m_sessions->session(path);
        if (!newPaths.contains(path) || !session || !session->isConnected())
            gone.append(path);
    }

    bool removal = false;
    bool openRemoved = false;
    for (const QString &path : qAsConst(gone)) {
        qDebug() << "--------------- *** [OutPut Start] *** ---------------";
        removal = true;
        bool wasOpen = false;
        removeDevice(path, &wasOpen);
        openRemoved = openRemoved || wasOpen;
        qDebug() << "-------------------- *** [OutPut end] *** --------------------";
    }

    QStringList arrived;
    QString arrivedUsb;
    for (const QString &path : newPaths) {
        if (oldPaths.contains(path) && !gone.contains(path))
            continue;
        qDebug() << "-------------------- *** [Insert Start] *** --------------------";
        hidStructInfoAll record = now.connected.value(path);
        record.isOnline = record.connectType == 1 ? 0 : 1;
        if (record.connectType == 1 && !DongleStatusMap.contains(path))
            DongleStatusMap.insert(path, 1);
        HidStructInfoMap.insert(path, record);
        const QString model = modelOf(record);
        if (DDeviceListItem *tile = DeviceListItemMap.take(model)) {
            // The model's tile, shown as not connected or removed.
            tile->setHidInfo(record);
            DeviceListItemMap.insert(path, tile);
        } else {
            addTile(record, path);
        }
        createKeyboardLink(record);
        arrived.append(path);
        if (record.connectType == 0 && arrivedUsb.isEmpty())
            arrivedUsb = path;
        qDebug() << "-------------------- *** [Insert end] *** --------------------";
    }
    whenLinksReady(arrived, [this, removal, openRemoved, arrivedUsb] {
        finishHotPlugPass(removal, openRemoved, arrivedUsb);
    });
}

void DDevicePage::finishHotPlugPass(bool removalSeen, bool openRemoved, const QString &arrivedUsb)
{
    bool opening = false;
    if (!m_sessions->current()) {
        if (!arrivedUsb.isEmpty() && HidStructInfoMap.contains(arrivedUsb))
            qDebug() << "-------------------- *** [Insert --- Need open hid] *** --------------------";
        const bool receiverReady = m_receiverReadyDuringPass;
        opening = openNextUsableDevice(arrivedUsb, openRemoved || receiverReady);
        if (opening && receiverReady && HidStructInfoMap.value(m_pausePath).connectType == 1) {
            // As if it had reported after the pass: its light settings are
            // read again once it is open.
            m_refreshLightsPath = m_pausePath;
            ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
        }
        if (!opening)
            showNoDevice();
    }
    if (openRemoved) {
        resetPageButtons();
        emit sigRemoveCurrentOpenHid();
    }
    reorderDeviceList();
    if (removalSeen)
        emit sigIntoOrRemoveHidOver();
    hotPlugBusy = false;
    m_receiverReadyDuringPass = false;
    m_sessions->hotPlugPassEnded();
    workFinished();
}

void DDevicePage::keyboardGone(const QString &path)
{
    if (!m_sessions->session(path) || m_stopping)
        return; // let go already, or the program ends
    // Whether or not the system reports it too: the page shows it gone at
    // once, and a keyboard back under the same path is opened again.
    qDebug().noquote() << "The keyboard at" << path << "is gone; it is handled as removed";
    theUSB_HaveChangedEvent(12, path);
}

void DDevicePage::forgetOpenDevice()
{
    m_customKeysPage->setInteractHookStatus(false, 0);
    if (m_keyboardView)
        m_keyboardView->setMultiSelectMode(false);
    stopLightEngineIfRunning();
    showLightsOf(nullptr);
    m_lightsPage->setController(nullptr);
    currentDeviceListItem = nullptr;
    currentKeyboardLink = nullptr;
    m_sessions->setCurrent(QString());
    m_serialNumber.clear();
    forgetKeyboardState();
}

void DDevicePage::removeDevice(const QString &path, bool *wasOpen)
{
    hidStructInfoAll record = HidStructInfoMap.take(path);
    const QString model = modelOf(record);
    hidStructInfoAll::setText(record.hidPath, record.hidName);
    record.isOnline = 0;

    DDeviceListItem *tile = DeviceListItemMap.take(path);
    *wasOpen = tile && tile == currentDeviceListItem;
    if (tile) {
        if (DeviceListItemMap.contains(model)) {
            // The model has its offline tile already (a second keyboard of
            // the model went before): one is enough.
            m_deviceListLayout->removeWidget(tile);
            tile->setParent(nullptr);
            tile->deleteLater();
        } else {
            tile->setHidInfo(record);
            DeviceListItemMap.insert(model, tile);
        }
    }
    if (*wasOpen) {
        qDebug() << "-------------------- *** [OutPut --- Already opened hid] *** --------------------";
        forgetOpenDevice();
    } else {
        qDebug() << "-------------------- *** [OutPut --- Not open hid] *** --------------------";
    }
    // The session ends: its download stops, its transport closes, its
    // waits end as "device gone".
    m_sessions->remove(path);
}

bool DDevicePage::openNextUsableDevice(const QString &preferredArrival, bool anyUsable)
{
    hidStructInfoAll next;
    bool found = false;
    if (!preferredArrival.isEmpty() && HidStructInfoMap.contains(preferredArrival)) {
        next = HidStructInfoMap.value(preferredArrival);
        found = true;
    } else if (anyUsable) {
        for (auto it = HidStructInfoMap.constBegin(); it != HidStructInfoMap.constEnd(); ++it) {
            if (it->connectType == 0 || DongleStatusMap.value(it.key(), 1) == 0) {
                next = it.value();
                found = true;
                break;
            }
        }
    }
    if (!found)
        return false;
    onHidItemMouseClicked(next);
    return deviceOpening;
}

QList<DDeviceListItem *> DDevicePage::tilesInDisplayOrder(bool offlineReceiversWithReceivers) const
{
    // The open device, the online USB devices; the online receivers (and,
    // when asked, the offline ones); everything else. Map order inside.
    const QString openPath = currentDeviceListItem ? pathOf(currentDeviceListItem->getHidInfo()) : QString();
    QList<DDeviceListItem *> groups[3];
    if (currentDeviceListItem)
        groups[0].append(currentDeviceListItem);
    for (DDeviceListItem *tile : qAsConst(DeviceListItemMap)) {
        const hidStructInfoAll info = tile->getHidInfo();
        if (tile->getOnlineStatus() == 1) {
            if (currentDeviceListItem && pathOf(info).compare(openPath, Qt::CaseInsensitive) == 0)
                continue;
            groups[info.connectType == 0 ? 0 : 1].append(tile);
        } else {
            groups[offlineReceiversWithReceivers && info.connectType == 1 ? 1 : 2].append(tile);
        }
    }
    return groups[0] + groups[1] + groups[2];
}

void DDevicePage::reorderDeviceList()
{
    qDebug() << "-------------------- *** [Update hid list] Start *** -------------------";
    const QList<DDeviceListItem *> order = tilesInDisplayOrder(false);
    const int count = m_deviceListLayout->count();
    for (int i = 0; i < count - 1; ++i)
        delete m_deviceListLayout->takeAt(0);
    m_deviceListLayout->setContentsMargins(12, 0, 0, 0);
    m_deviceListLayout->setSpacing(10);
    for (DDeviceListItem *tile : order)
        m_deviceListLayout->insertWidget(m_deviceListLayout->count() - 1, tile);
    qDebug() << "-------------------- *** [Update hid list] End *** -------------------";
}

void DDevicePage::onUpdateDeviceListShow()
{
    const QString openPath = currentDeviceListItem ? pathOf(currentDeviceListItem->getHidInfo()) : QString();
    QList<hidStructInfoAll> records;
    for (DDeviceListItem *tile : tilesInDisplayOrder(true))
        records.append(tile->getHidInfo());

    clearDeviceList();
    m_deviceListLayout->setContentsMargins(12, 0, 0, 0);
    m_deviceListLayout->setSpacing(10);
    DeviceListItemMap.clear();
    HidStructInfoMap.clear();
    currentDeviceListItem = nullptr;
    for (const hidStructInfoAll &record : qAsConst(records)) {
        const QString path = pathOf(record);
        const bool dongle = record.connectType == 1;
        const bool keyedByPath = record.isOnline == 1 || dongle;
        DDeviceListItem *tile = addTile(record, keyedByPath ? path : modelOf(record));
        if (keyedByPath)
            HidStructInfoMap.insert(path, record);
        if (!openPath.isEmpty() && path == openPath)
            currentDeviceListItem = tile;
    }
    for (DDeviceListItem *tile : qAsConst(DeviceListItemMap))
        tile->setSelected(tile == currentDeviceListItem);
}

// ---- switching the open device ------------------------------------------------------------

void DDevicePage::onHidItemMouseClicked(hidStructInfoAll hidStuInfo)
{
    if (hidStuInfo.isOnline != 1) {
        showTip(tr("The device is offline"));
        return;
    }
    if (deviceOpening)
        return;
    deviceOpening = true;
    QPointer<DDeviceListItem> chosen = qobject_cast<DDeviceListItem *>(sender());
    const QString path = pathOf(hidStuInfo);
    if (chosen) {
        if (chosen == currentDeviceListItem) {
            showTip(tr("The device has been turned on"));
            deviceOpening = false;
            return;
        }
    } else {
        chosen = DeviceListItemMap.value(path);
    }
    // The previous device's link stays open.
    forgetOpenDevice();
    m_pausePath = path;
    m_pauseTimer = m_services.clock->schedule(kSwitchPauseMs, this, [this, path, hidStuInfo, chosen] {
        m_pauseTimer = 0;
        m_pausePath.clear();
        continueSwitch(path, hidStuInfo, chosen);
    });
}

bool DDevicePage::isBeingOpened(const QString &path) const
{
    return (m_pauseTimer != 0 && m_pausePath == path) || (m_open && m_open->path == path);
}

void DDevicePage::continueSwitch(QString path, hidStructInfoAll info, QPointer<DDeviceListItem> chosen)
{
    emit sigReturnHidLikeName(hidStructInfoAll::text(info.productName), hidStructInfoAll::text(info.likeName));
    // The list may have been rebuilt during the pause.
    if (!chosen || !DeviceListItemMap.values().contains(chosen))
        chosen = DeviceListItemMap.value(path);
    for (DDeviceListItem *tile : qAsConst(DeviceListItemMap))
        tile->setSelected(tile == chosen);
    currentDeviceListItem = chosen;
    qDebug().noquote() << "Start chang device, HidName:" << modelOf(info)
                       << " LikeName:" << hidStructInfoAll::text(info.productName)
                       << hidStructInfoAll::text(info.likeName);
    openTheUsingDevice(info);
    qDebug() << "Over chang device";
}
