// Discovery and hot-plug passes: which devices are connected, their
// sessions started and ended as they come and go, receivers reporting their
// keyboard, and which keyboard is to be opened next. The device page shows
// the list and opens what it is asked to (see KeyboardSessions.h).

#include "session/KeyboardSessions.h"

#include "deviceDiscovery/deviceRecords.h"
#include "deviceLink/DDeviceKeyboardLink.h"

#include <QDebug>

using deviceRecords::modelOf;
using deviceRecords::pathOf;

// ---- what the keyboards report for the page ------------------------------------------------

void KeyboardSessions::relayReports(KeyboardSession *session)
{
    DDeviceKeyboardLink *link = session->link();
    if (!link)
        return;
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this,
            &KeyboardSessions::sigProfileSwitchedOnKeyboard);
    // Two keyboards may report the same serial number: only the current
    // one's reports count.
    connect(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity, this,
            [this, session](int charging, int level, int mode, int receiverValid, const QString &serial) {
                if (m_current == session)
                    emit sigCurrentStatusReport(charging, level, mode, receiverValid, serial);
            });
    connect(link, &DDeviceKeyboardLink::sigDongleStatus, this,
            [this](int status, const QString &path, const QString &) { onDongleStatus(status, path); });
    connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this,
            &KeyboardSessions::sigLightsChangedOnKeyboard);
    connect(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09, this,
            &KeyboardSessions::sigCustomLightChangedOnKeyboard);
    connect(link, &DDeviceKeyboardLink::sigTheKeyboardModeChanged, this, &KeyboardSessions::sigKeyboardModeChanged);
}

// ---- sessions settling -----------------------------------------------------------------------

void KeyboardSessions::whenSettled(const QStringList &paths, std::function<void()> next)
{
    SettleWaiter waiter;
    for (const QString &path : paths) {
        if (m_settling.contains(path))
            waiter.paths.append(path);
    }
    if (waiter.paths.isEmpty()) {
        next();
        return;
    }
    waiter.next = std::move(next);
    m_settleWaiters.append(waiter);
}

void KeyboardSessions::sessionSettled(const QString &path)
{
    m_settling.removeAll(path);
    QList<std::function<void()>> ready;
    for (int i = 0; i < m_settleWaiters.size();) {
        m_settleWaiters[i].paths.removeAll(path);
        if (m_settleWaiters.at(i).paths.isEmpty()) {
            ready.append(m_settleWaiters.takeAt(i).next);
        } else {
            ++i;
        }
    }
    for (const std::function<void()> &next : qAsConst(ready))
        next();
}

// ---- discovery --------------------------------------------------------------------------------

void KeyboardSessions::discover()
{
    m_discoveryRunning = true;
    m_updateCheckPending = true;

    const deviceRecords::Enumeration found = deviceRecords::enumerate();
    HidStructInfoMap = found.connected;
    // Every receiver starts with its keyboard absent until it reports it.
    for (const hidStructInfoAll &record : found.dongle)
        DongleStatusMap.insert(pathOf(record), 1);
    const QList<hidStructInfoAll> display = found.displayList();
    emit sigDeviceListRead(display);
    qDebug() << "This App Support HidNum:" << display.size();

    if (HidStructInfoMap.isEmpty()) {
        emit sigNoKeyboardToOpen();
        m_discoveryRunning = false;
        scheduleUpdateCheck();
        workFinished();
        return;
    }
    for (const hidStructInfoAll &record : qAsConst(HidStructInfoMap))
        arrive(record);

    // The first USB keyboard the SDK listed is opened once its session has
    // settled.
    const hidStructInfoAll first = display.first();
    const QString firstPath = pathOf(first);
    whenSettled(HidStructInfoMap.keys(), [this, first, firstPath] {
        m_discoveryRunning = false;
        if (deviceOpening) {
            // The user chose a keyboard while the sessions settled; that
            // switch opens it, and a second open must not run across it.
            qDebug() << "A keyboard is being opened already; discovery opens none";
            return;
        }
        if (first.connectType == 0 && HidStructInfoMap.contains(firstPath)) {
            qDebug().noquote() << "Start open first device, HidName:" << modelOf(first)
                               << " LikeName:" << hidStructInfoAll::text(first.productName)
                               << hidStructInfoAll::text(first.likeName);
            emit sigOpenWanted(first);
            qDebug() << "Over open first device";
        } else if (!openNextUsable(QString(), true, true)) {
            // No USB keyboard, and no receiver reported its keyboard while
            // the sessions settled.
            emit sigNoKeyboardToOpen();
            scheduleUpdateCheck();
            workFinished();
        }
    });
}

void KeyboardSessions::scheduleUpdateCheck()
{
    // A second after discovery and the open it started have ended, whether
    // the open succeeded or not.
    if (!m_updateCheckPending || m_discoveryRunning || deviceOpening)
        return;
    m_updateCheckPending = false;
    m_clock->schedule(kUpdateCheckDelayMs, this, [this] { emit sigUpdateCheckDue(); });
}

void KeyboardSessions::openSucceeded(const QString &path)
{
    if (path == m_refreshLightsPath) {
        if (KeyboardSession *opened = session(path))
            opened->controller()->refreshLights();
    }
    m_refreshLightsPath.clear();
}

void KeyboardSessions::openEnded()
{
    m_refreshLightsPath.clear();
    deviceOpening = false;
    scheduleUpdateCheck();
    workFinished();
}

// ---- devices arriving and leaving ----------------------------------------------------------------

void KeyboardSessions::deviceEvent(int eventType)
{
    if (eventType != 11 && eventType != 12) {
        if (!isBusy())
            emit sigListOrderChanged();
        return;
    }
    if (isBusy()) {
        // Handled as soon as what runs now is done.
        m_eventPending = true;
        return;
    }
    hotPlugEventArrived();
    runPass();
}

void KeyboardSessions::workFinished()
{
    if (isBusy())
        return;
    if (m_eventPending) {
        hotPlugEventArrived();
        runPass();
        return;
    }
    if (rescanDue())
        runPass();
}

void KeyboardSessions::keyboardGone(const QString &path)
{
    if (!HidStructInfoMap.contains(path) || !session(path) || m_stopping)
        return; // not one of the listed devices, let go already, or the program ends
    // Whether or not the system reports it too: it is shown gone at once,
    // and a keyboard back under the same path is opened again.
    qDebug().noquote() << "The keyboard at" << path << "is gone; it is handled as removed";
    deviceEvent(12);
}

void KeyboardSessions::runPass()
{
    m_passRunning = true;
    m_eventPending = false;
    m_receiverReadyDuringPass = false;
    const deviceRecords::Enumeration now = deviceRecords::enumerate();
    const QStringList oldPaths = HidStructInfoMap.keys();
    const QStringList newPaths = now.connected.keys();
    // A device whose session lost it (it restarted, and its node came back
    // under the same path) went and came again.
    QStringList gone;
    for (const QString &path : oldPaths) {
        const KeyboardSession *s = session(path);
        if (!newPaths.contains(path) || !s || !s->isConnected())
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
        emit sigDeviceCame(record);
        arrive(record);
        arrived.append(path);
        if (record.connectType == 0 && arrivedUsb.isEmpty())
            arrivedUsb = path;
        qDebug() << "-------------------- *** [Insert end] *** --------------------";
    }
    whenSettled(arrived, [this, removal, openRemoved, arrivedUsb] { finishPass(removal, openRemoved, arrivedUsb); });
}

void KeyboardSessions::finishPass(bool removalSeen, bool openRemoved, const QString &arrivedUsb)
{
    if (!m_current) {
        if (!arrivedUsb.isEmpty() && HidStructInfoMap.contains(arrivedUsb))
            qDebug() << "-------------------- *** [Insert --- Need open hid] *** --------------------";
        const bool receiverReady = m_receiverReadyDuringPass;
        // A receiver's keyboard that reported during the pass gets its light
        // settings read again once it is open, as if it had reported after.
        if (!openNextUsable(arrivedUsb, openRemoved || receiverReady, receiverReady))
            emit sigNoKeyboardToOpen();
    }
    emit sigPassEnded(removalSeen, openRemoved);
    m_passRunning = false;
    m_receiverReadyDuringPass = false;
    hotPlugPassEnded();
    workFinished();
}

void KeyboardSessions::removeDevice(const QString &path, bool *wasOpen)
{
    hidStructInfoAll record = HidStructInfoMap.take(path);
    hidStructInfoAll::setText(record.hidPath, record.hidName);
    record.isOnline = 0;
    *wasOpen = m_current && m_current->path() == path;
    if (*wasOpen)
        qDebug() << "-------------------- *** [OutPut --- Already opened hid] *** --------------------";
    else
        qDebug() << "-------------------- *** [OutPut --- Not open hid] *** --------------------";
    // The list shows it offline; the page lets go of the open keyboard.
    emit sigDeviceLeft(path, record, *wasOpen);
    // The session ends: its download stops, its transport closes, its
    // waits end as "device gone".
    remove(path);
}

bool KeyboardSessions::openNextUsable(const QString &preferredArrival, bool anyUsable, bool refreshReceiverLights)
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
    const bool refreshLights = refreshReceiverLights && next.connectType == 1;
    emit sigSwitchWanted(next, refreshLights);
    // The page's open of it runs: its light settings are read again once it
    // is open.
    if (refreshLights && deviceOpening)
        m_refreshLightsPath = pathOf(next);
    return deviceOpening;
}

// ---- receivers ----------------------------------------------------------------------------------

void KeyboardSessions::onDongleStatus(int status, const QString &path)
{
    DongleStatusMap.insert(path, status);
    if (HidStructInfoMap.contains(path)) {
        hidStructInfoAll record = HidStructInfoMap.value(path);
        record.isOnline = status == 1 ? 0 : 1;
        HidStructInfoMap.insert(path, record);
        emit sigReceiverReported(record);
        if (status == 1) {
            qDebug() << "The keyboard behind the receiver" << path << "reports absent";
            emit sigReceiverKeyboardLeft(path);
        } else if (!m_current && status == 0) {
            // A session started while the keyboard was away never heard its
            // light-mode lists: ask again before the open waits for them.
            if (KeyboardSession *s = session(path))
                s->controller()->askMissingLightModes();
            // While discovery or a pass waits for the sessions, its end
            // decides what opens: the first USB keyboard comes before a
            // receiver's.
            if (m_passRunning)
                m_receiverReadyDuringPass = true;
            else if (!m_discoveryRunning)
                openNextUsable(path, false, true);
        }
    }
    emit sigReceiverListChanged();
}
