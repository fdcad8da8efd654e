// The data manager as signal hub between pages, and its bridge to the PC
// sensor reader.

#include "DDataManager.h"

#include "MonitorInfoGetAbout/getPcInfoThread.h"

#include <QDebug>

// The answer comes back through a member, not through the signal: a slot that runs during the emit
// calls setKeyCaptureBusy(), and the flag is returned afterwards.
bool DDataManager::sendHookRuningStrtusCtrl_MacroRecord(bool isStartHook)
{
    // The key customisation page receives this directly and records whether
    // it could start or stop the capture through setKeyCaptureBusy().
    emit sigHookRuningStrtusCtrl_MacroRecord(isStartHook);
    // Must stay after the emit. A queued slot would not have run yet, so the result would belong
    // to an earlier request; with no receiver the last stored flag, false at first, comes back.
    return m_keyCaptureBusy;
}

void DDataManager::sendRecviveStreamEX_MacroKeyboard(int keyCode, int scCode, int flag, int hookFlag,
                                                     quint32 eventTime)
{
    // Set before the emit because the signal has no time parameter and slots ask
    // macroKeyEventTime() while it is delivered. The next key event overwrites it, so a queued
    // slot could read the wrong time.
    m_macroKeyEventTime = eventTime;
    emit sigRecviveStreamEX_MacroKeyboard(keyCode, scCode, flag, hookFlag);
}

void DDataManager::sendRecviveStreamEX_MacroMouse(int nCode, WPARAM wParam, LPARAM lParam)
{
    emit sigRecviveStreamEX_MacroMouse(nCode, wParam, lParam);
}

void DDataManager::sendTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY)
{
    emit sigTheMagneticKeyboardCalibrationPoint(keyPointX, keyPointY);
}

void DDataManager::sendSeniorKeysListItemHaveChanged()
{
    emit sigSeniorKeysListItemHaveChanged();
}

void DDataManager::sendMagneticSwitchKeysAxialType(int theAxialType, int theTravelNum)
{
    emit sigMagneticSwitchKeysAxialType(theAxialType, theTravelNum);
}

void DDataManager::sendDesktopDetectionAreaInfo(int posX, int posY, int sizeW, int sizeH)
{
    emit sigDesktopDetectionAreaInfo(posX, posY, sizeW, sizeH);
}

void DDataManager::sendHardwareSensingColorChanged(int typeIndex)
{
    emit sigHardwareSensingColorChanged(typeIndex);
}

// ---- PC sensors ------------------------------------------------------------

void DDataManager::onStartGetPCHardwareInfo()
{
    if (m_pcInfoThread)
        return; // started once
    // Stays false until onTheSdkInitStatus() reports success; onGetPcInfoOk() drops readings until
    // then.
    m_sensingReady = false;
    m_pcInfoThread = new getPcInfoThread(nullptr);
    // Handed over before start(). setSensorRoot() only stores the text, so a root set after this
    // point does not reach the reader.
    if (!m_sensorRoot.isEmpty())
        m_pcInfoThread->setSensorRoot(m_sensorRoot);
    // Users may have registered before the reader existed, when setSensorReadingWanted() had no
    // thread to tell; this passes their wish on.
    m_pcInfoThread->setSweepWanted(isSensorReadingWanted());
    // Connected before start() so that no early signal is missed. These text signatures are
    // matched at run time, so a renamed signal or slot still compiles and only fails to connect.
    connect(m_pcInfoThread, SIGNAL(sigTheSdkInitStatus(bool, int)), this, SLOT(onTheSdkInitStatus(bool, int)));
    connect(m_pcInfoThread, SIGNAL(sigGetPcInfoOk()), this, SLOT(onGetPcInfoOk()));
    m_pcInfoThread->start(QThread::InheritPriority);
}

void DDataManager::onTheSdkInitStatus(bool isOK, int errorCode)
{
    if (isOK)
        qDebug() << "HWi32SDK init Over [Successful]";
    else
        qDebug() << "HWi32SDK init Over [Failed], errorCode:" << errorCode;
    m_sensingReady = isOK;
    if (!isOK) {
        // No value will come: the users say so instead of waiting.
        m_pcSensorState = PcSensorState::Missing;
        // Clears the flags of an earlier reading. The numbers in m_pcSensorInfo stay as they are,
        // so users must go by the flags and the state.
        m_pcSensorFound = pcSensorFound();
        emit sigGetPcHardwareSensingInfoOk();
    }
}

void DDataManager::onGetPcInfoOk()
{
    if (!m_sensingReady || !m_pcInfoThread)
        return;
    pcSensorValues values;
    m_pcInfoThread->copySensorValues(&values);
    storeSensorValues(values.value, values.found);
}

void DDataManager::storeSensorValues(const float values[13], const bool foundIn[13])
{
    bool found[13];
    for (int i = 0; i < 13; ++i)
        found[i] = foundIn ? foundIn[i] : values[i] != 0.0f;
    // The flags use the same positions as the values below; change both blocks together.
    pcSensorFound seen;
    seen.cpuTemperature = found[0];
    seen.cpuUsage = found[1];
    seen.cpuClock = found[2];
    seen.cpuFan = found[4];
    seen.cpuPower = found[3];
    seen.gpuTemperature = found[5];
    seen.gpuUsage = found[6];
    seen.gpuClock = found[7];
    seen.gpuFan = found[9];
    seen.gpuPower = found[8];
    seen.driveTemperature = found[10];
    m_pcSensorFound = seen;

    // The reader keeps power before fan; the shared record has fan first.
    pcSensorInfo info;
    // int() cuts towards zero: 45.9 becomes 45, and 0.6 becomes 0 while its found flag can still
    // be true.
    info.cpuTemperature = int(values[0]);
    info.cpuUsage = int(values[1]);
    info.cpuClock = int(values[2]);
    info.cpuFan = int(values[4]);
    info.cpuPower = int(values[3]);
    info.gpuTemperature = int(values[5]);
    info.gpuUsage = int(values[6]);
    info.gpuClock = int(values[7]);
    info.gpuFan = int(values[9]);
    info.gpuPower = int(values[8]);
    info.driveTemperature = int(values[10]);
    m_pcSensorInfo = info;
    m_pcSensorState = PcSensorState::Read;
    // Emitted last, so slots see flags, values and state of the same reading.
    emit sigGetPcHardwareSensingInfoOk();
}

void DDataManager::setSensorRoot(const QString &root)
{
    m_sensorRoot = root;
}

void DDataManager::setSensorReadingWanted(const QObject *user, bool wanted)
{
    // Ignores null and a repeated wish, so each user has one entry and one destroyed connection,
    // and take() below finds its entry.
    if (!user || wanted == m_sensorUsers.contains(user))
        return;
    // The lambda uses the pointer only as a key, since the user is already being destroyed when it
    // runs.
    if (wanted)
        m_sensorUsers.insert(user, connect(user, &QObject::destroyed, this,
                                           [this, user] { setSensorReadingWanted(user, false); }));
    else
        disconnect(m_sensorUsers.take(user));
    if (m_pcInfoThread)
        m_pcInfoThread->setSweepWanted(isSensorReadingWanted());
}

bool DDataManager::isSensorReadingWanted() const
{
    return !m_sensorUsers.isEmpty();
}

pcSensorInfo DDataManager::getPcSensorInfo() const
{
    return m_pcSensorInfo;
}

pcSensorFound DDataManager::getPcSensorFound() const
{
    return m_pcSensorFound;
}
