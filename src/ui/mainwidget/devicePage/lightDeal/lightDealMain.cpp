/*
 * Keeps the light settings the device page hands over and switches the keyboard in and out of
 * light-synchronous mode. Switching on writes one report at once and starts a timer that repeats
 * it until the mode is switched off, the engine stops or the interface becomes null. The interface
 * should be set before the mode is switched on, because setLightWriteEnabled is called just at the
 * moment of the switch.
 */
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include "DDataManager.h"
#include "hidInterface/MainHidInterFace.h"

#include "drovikSdkXml.h"

#include <QDebug>
#include <QFile>
#include <QTimer>

namespace {

constexpr int kKeepAliveMs = 3000;

} // namespace

lightDealMain::lightDealMain(QObject *parent)
    : QObject(parent), m_keepAlive(new QTimer(this))
{
    m_keepAlive->setInterval(kKeepAliveMs);
    connect(m_keepAlive, &QTimer::timeout, this, [this] { sendLightSynchronous(true); });
}

lightDealMain::~lightDealMain() = default;

void lightDealMain::setHidStructInfo(const hidStructInfoAll &info)
{
    m_hidInfo = info;
}

void lightDealMain::setHidInterface(MainHidInterFace *hidInterface)
{
    m_hidInterface = hidInterface;
    // With no transport there is nothing to write an "off" report to, so the timer and the flag
    // are reset directly. A later switch-on then counts as a change and sends again.
    if (!hidInterface) {
        m_keepAlive->stop();
        m_synchronous = false;
    }
}

void lightDealMain::setLightLevelInfo(const lightModeSupportInfo &keys, const lightModeSupportInfo &sideLight)
{
    m_keyLevels = keys;
    m_sideLevels = sideLight;
    if (m_keyLevels.brightnessLevelCount == 0)
        m_keyLevels.brightnessLevelCount = 1;
    if (m_sideLevels.brightnessLevelCount == 0)
        m_sideLevels.brightnessLevelCount = 1;
}

void lightDealMain::setMusicRhythmLayout(int keyCount, int bars, double lowHz, double highHz)
{
    Q_UNUSED(lowHz)
    Q_UNUSED(highHz)
    m_rhythmKeyCount = keyCount;
    m_rhythmBars = bars;
}

void lightDealMain::loadProfileLightConfig()
{
    DDataManager *data = DDataManager::instance();
    const QByteArray path = QFile::encodeName(data->getCurrentProfileXmlPath());
    if (path.isEmpty())
        return;
    const QByteArray profile = QByteArray::number(data->getCurrentProfileIndex());
    for (int kind = 0; kind <= 1; ++kind) {
        // Kind 0 is the keyboard, kind 1 the side light. A negative mode or a failed colour query
        // leaves that kind's earlier colours in place.
        const int mode = CDrovikXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), profile.constData(), kind);
        colorInfoData info{};
        if (mode >= 0
            && CDrovikXML_SelectProfileColorDataInfo(path.constData(), profile.constData(), kind, mode, &info)) {
            (kind == 0 ? m_keyboardColor : m_sideColor) = info;
        }
    }
}

void lightDealMain::setPreviewEnabled(bool enabled)
{
    m_previewEnabled = enabled;
}

void lightDealMain::setLightEngineRunning(bool running)
{
    m_keyboardTickRunning = running;
    m_sideTickRunning = running;
    // Stopping the engine also leaves synchronous mode, while starting it does not enter it.
    if (!running && m_synchronous)
        setLightSynchronousMode(false);
}

void lightDealMain::sendLightSynchronous(bool on)
{
    if (!m_hidInterface)
        return;
    unsigned char report[64] = {};
    // Bytes 0, 1, 5 and 6 match those of lightReports::lightSynchronous.
    report[0] = 0x01;
    report[1] = 0x16;
    report[5] = 0x01;
    report[6] = on ? 1 : 0;
    if (m_hidInterface->hidApi_Write(report) < 0)
        qDebug() << "USB serial port [Write Light Synchronous] Failed ...";
}

void lightDealMain::setLightSynchronousMode(bool on)
{
    // A repeated call with the same value neither writes again nor restarts the 3000 ms wait.
    if (on == m_synchronous)
        return;
    m_synchronous = on;
    if (m_hidInterface)
        m_hidInterface->setLightWriteEnabled(on);
    sendLightSynchronous(on);
    if (on)
        m_keepAlive->start();
    else
        m_keepAlive->stop();
}

void lightDealMain::setKeyboardColorInfo(const colorInfoData &info)
{
    m_keyboardColor = info;
}

void lightDealMain::setKeyboardColorInfoHaveChanged(const colorInfoData &info)
{
    m_keyboardColor = info;
}

void lightDealMain::setSideColorInfo(const colorInfoData &info)
{
    m_sideColor = info;
}

void lightDealMain::setSideColorInfoHaveChanged(const colorInfoData &info)
{
    m_sideColor = info;
}

void lightDealMain::setInteractLightsPointXY(int row, int column)
{
    if (m_hidInfo.connectType != 1)
        return;
    // The arguments come row first, but x holds the column and y the row.
    m_interactPoint = QPoint(column, row);
}

void lightDealMain::sendCustomLightToKeyboard(int flag, int usingFlagIndex)
{
    qDebug() << "Custom light for the keyboard (flag" << flag << "scheme" << usingFlagIndex
             << ") is not streamed by this build";
}
