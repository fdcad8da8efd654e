#include "session/KeyboardSession.h"

#include "deviceBase/deviceConstants.h"
#include "deviceDiscovery/deviceRecords.h"
#include "hidInterface/MainHidInterFace.h"
#include "keyboardLayout/keyboardLayoutFile.h"
#include "lightEngine/lightDealMain.h"
#include "protocol/hallEffectReports.h"
#include "deviceLink/DDeviceKeyboardLink.h"
#include "download/DDevicePageDownload.h"

#include <QDebug>

KeyboardSession::KeyboardSession(const hidStructInfoAll &record, int linkNumber, std::shared_ptr<tavrin::Clock> clock,
                                 const DDevicePageDownloadTiming &downloadTiming, QObject *parent)
    : QObject(parent),
      m_record(record),
      m_path(deviceRecords::pathOf(record)),
      m_linkNumber(linkNumber),
      m_clock(clock ? std::move(clock) : tavrin::Clock::system())
{
    m_state.setModel(model());
    m_download = new DDevicePageDownload(this, downloadTiming, m_clock);
    // The record is written before anyone hears of the outcome.
    connect(m_download, &DDevicePageDownload::sigDownloadFinished, this, &KeyboardSession::recordDownload);
    connect(m_download, &DDevicePageDownload::sigDownloadFinished, this, &KeyboardSession::sigDownloadFinished);
}

KeyboardSession::~KeyboardSession()
{
    // The lights stop before the controller they stream through goes.
    delete m_lightEngine;
    // The download writes to the transport: it ends (its thread joined)
    // before the link closes the transport.
    delete m_download;
    m_download = nullptr;
    // A session that ended: its waits that have not seen it yet end as
    // "device gone" now. One that did not end: nobody is left to go on.
    for (const QPointer<DDeviceBoundedWait> &wait : qAsConst(m_waits)) {
        if (wait && m_ended)
            wait->recheck();
    }
    if (m_readyWait && m_ended)
        m_readyWait->recheck();
    dropWaits();
    delete m_link;
}

void KeyboardSession::dropWaits()
{
    cancelOpen();
    cancelKeyTriggerRead();
    for (const QPointer<DDeviceBoundedWait> &wait : qAsConst(m_waits)) {
        if (wait)
            wait->cancel();
    }
    m_waits.clear();
    if (m_readyWait)
        m_readyWait->cancel();
}

QString KeyboardSession::model() const
{
    return deviceRecords::modelOf(m_record);
}

MainHidInterFace *KeyboardSession::transport() const
{
    return m_link ? m_link->getHidInterFace() : nullptr;
}

bool KeyboardSession::isConnected() const
{
    const MainHidInterFace *hid = transport();
    return !m_ended && hid && hid->isOpened();
}

void KeyboardSession::start()
{
    if (m_link)
        return;
    // The layout's keys, device type and Enter key, read before the link
    // opens the keyboard.
    m_state.setKeyCodes(keyCodes().toList());
    m_state.setDeviceType(deviceType());
    m_state.setMagnetic(isMagnetic());
    m_state.setSpecialEnterKey(m_specialEnterKey);
    m_link = new DDeviceKeyboardLink(nullptr);
    connect(m_link, &DDeviceKeyboardLink::sigDeviceGone, this, [this] {
        if (!m_ended)
            emit sigKeyboardGone(m_path);
    });
    // Direct: the state holds the values before the link's waits see its
    // ready flags.
    connect(m_link, &DDeviceKeyboardLink::sigCapabilitiesReported, &m_state, &KeyboardState::setCapabilityBits);
    connect(m_link, &DDeviceKeyboardLink::sigSideLightReported, &m_state, &KeyboardState::setSideLight);
    connect(m_link, &DDeviceKeyboardLink::sigLightModesReported, &m_state,
            [this] { m_state.setLightModes(m_link->getKeyboardLightModeInfo(), m_link->getSideLightModeInfo()); });
    connect(m_link, &DDeviceKeyboardLink::sigTravelRangeReported, &m_state, [this] {
        m_state.setTravelRange({m_link->getSensitivityTotalNum(), m_link->getSensitivityPrecision(),
                                m_link->getSensitivityValueC(), m_link->getSensitivityValueD()});
    });
    connect(m_link, &DDeviceKeyboardLink::sigAntiShakeReported, &m_state, &KeyboardState::setAntiShake);
    connect(m_link, &DDeviceKeyboardLink::sigRateOfReturnReported, &m_state, &KeyboardState::setRateOfReturn);
    connect(m_link, &DDeviceKeyboardLink::sigProhibitSleepReported, &m_state, &KeyboardState::setProhibitSleep);
    connect(m_link, &DDeviceKeyboardLink::sigSwitchTypesReported, &m_state, &KeyboardState::setSwitchTypes);
    connect(m_link, &DDeviceKeyboardLink::sigKeyTriggerReported, &m_state,
            [this](int mode, int press, int release, int rapidPress, int rapidRelease) {
                m_state.tellKeyTrigger({mode, press, release, rapidPress, rapidRelease});
            });
    connect(m_link, &DDeviceKeyboardLink::sigLiveTravelReported, &m_state, &KeyboardState::sigLiveTravel);
    connect(m_link, &DDeviceKeyboardLink::sigKeyCalibrationReported, &m_state, &KeyboardState::sigKeyCalibration);
    connect(m_link, &DDeviceKeyboardLink::sigAllKeysCalibrationReported, &m_state,
            &KeyboardState::sigAllKeysCalibration);
    connect(m_link, &DDeviceKeyboardLink::sigSnapTapReported, &m_state, &KeyboardState::sigSnapTapState);
    connect(m_link, &DDeviceKeyboardLink::sigLightFramesLate, this, [this] { emit sigLightFramesLate(m_path); });
    m_link->setHidStructInfo(m_linkNumber, m_record);

    // The link asks the keyboard for its light-mode lists once it knows the
    // serial number; receiver reports start when that chain has run, the
    // keyboard took too long, or it left.
    QPointer<DDeviceKeyboardLink> watched(m_link);
    m_readyWait = DDeviceBoundedWait::start(
        m_clock.get(), m_link, kLinkReadyWaitMs, [watched] { return watched && watched->isLightModeListsReady(); },
        [this, watched](DDeviceBoundedWait::Outcome) {
            if (watched && !m_ended)
                watched->setDongleWatch(1);
            m_settled = true;
            emit sigSettled(m_path);
        },
        this);
}

void KeyboardSession::end()
{
    if (m_ended)
        return;
    m_ended = true;
    // The engine may be what found the keyboard gone: it stops now and goes
    // once its own call is over.
    if (lightDealMain *engine = m_lightEngine) {
        m_lightEngine = nullptr;
        engine->setController(nullptr);
        engine->setLightEngineRunning(false);
        engine->deleteLater();
    }
    if (MainHidInterFace *hid = transport()) {
        m_download->stopForTransport(hid);
        hid->hidApi_Close();
    }
    // Every wait for this keyboard ends as "device gone", after what runs
    // now (as when a link goes away under it).
    for (const QPointer<DDeviceBoundedWait> &wait : qAsConst(m_waits)) {
        if (wait)
            QMetaObject::invokeMethod(wait, &DDeviceBoundedWait::recheck, Qt::QueuedConnection);
    }
    if (m_readyWait)
        QMetaObject::invokeMethod(m_readyWait, &DDeviceBoundedWait::recheck, Qt::QueuedConnection);
    emit sigEnded(m_path);
}

void KeyboardSession::stopForQuit()
{
    if (MainHidInterFace *hid = transport()) {
        m_download->stopForTransport(hid);
        hid->requestStop();
    }
}

void KeyboardSession::readLayout()
{
    if (m_layoutRead)
        return;
    m_layoutRead = true;
    KeyboardLayout::KeyboardLayoutData layout;
    QString error;
    if (!KeyboardLayout::loadKeyboardLayout(model(), &layout, &error)) {
        qDebug().noquote() << "The keys of" << model() << "cannot be read:" << error;
        return;
    }
    m_keyCodes = KeyboardLayout::keyCodesInOrder(layout);
    m_deviceType = layout.hidDeviceType;
    m_specialEnterKey = layout.hasKeyboardObject && layout.specialEnterKey;
    if (layout.sideLightHave) {
        for (const KeyboardLayout::Cell &led : qAsConst(layout.sideLeds))
            m_sideLedValidity.append(led.validStatus);
    }
}

QList<int> KeyboardSession::sideLedValidity()
{
    readLayout();
    return m_sideLedValidity;
}

lightDealMain *KeyboardSession::lightEngine()
{
    if (!m_lightEngine && !m_ended) {
        m_lightEngine = new lightDealMain(this);
        m_lightEngine->setSideLedValidity(sideLedValidity());
        m_lightEngine->setController(&m_controller);
    }
    return m_lightEngine;
}

QVector<int> KeyboardSession::keyCodes()
{
    readLayout();
    return m_keyCodes;
}

bool KeyboardSession::queryKeyTrigger(int row, int column)
{
    MainHidInterFace *hid = isConnected() ? transport() : nullptr;
    if (!hid)
        return false;
    if (hid->hidApi_Write(hidReport::magneticOneKeyQuery(row, column).data()) < 0) {
        qDebug() << "The trigger values of the key at" << row << column << "could not be asked for";
        return false;
    }
    return true;
}

int KeyboardSession::deviceType()
{
    readLayout();
    return m_deviceType;
}

bool KeyboardSession::isMagnetic()
{
    return deviceType() == device::kMagneticDeviceType;
}

bool KeyboardSession::startDownload(DDevicePageDownloadRequest request)
{
    if (m_ended || !m_link) {
        request.link = nullptr;
        request.transport = nullptr;
    } else {
        request.link = m_link;
        request.transport = transport();
        if (request.keyCodes.isEmpty())
            request.keyCodes = keyCodes();
    }
    return m_download->start(request);
}

bool KeyboardSession::isDownloading() const
{
    return m_download && m_download->isRunning();
}

DDeviceBoundedWait *KeyboardSession::startWait(int limitMs, std::function<bool()> condition,
                                               std::function<void(DDeviceBoundedWait::Outcome)> done)
{
    if (m_ended) {
        // The keyboard has left: the wait ends at once.
        if (done)
            done(DDeviceBoundedWait::DeviceGone);
        return nullptr;
    }
    for (int i = m_waits.size() - 1; i >= 0; --i) {
        if (!m_waits.at(i))
            m_waits.removeAt(i);
    }
    DDeviceBoundedWait *wait =
        DDeviceBoundedWait::start(m_clock.get(), m_link, limitMs, std::move(condition), std::move(done), this);
    if (wait)
        m_waits.append(wait);
    return wait;
}
