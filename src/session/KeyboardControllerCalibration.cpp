// The calibration runs of a magnetic keyboard: one key in the calibration
// mode, and the whole board or the keys the user presses, with the wait for
// the keyboard's last status once the user stopped it.

#include "session/KeyboardController.h"

#include "deviceBase/deviceConstants.h"
#include "deviceLink/DDeviceKeyboardLink.h"
#include "session/KeyboardSession.h"
#include "session/KeyboardState.h"
#include "session/boundedWait.h"

#include <QDebug>

namespace {

// The places the keyboard counts as calibrated: per column, one bit per row.
QList<QPair<int, int>> calibratedPlaces(const QMap<int, int> &columns)
{
    QList<QPair<int, int>> places;
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it) {
        if (it.key() < 0 || it.key() >= device::kGridColumns)
            continue;
        for (int row = 0; row < device::kGridRows; ++row) {
            if (it.value() & (1 << row))
                places.append(qMakePair(row, it.key()));
        }
    }
    return places;
}

} // namespace

void KeyboardController::followCalibrationStatus()
{
    if (m_session)
        connect(m_session->state(), &KeyboardState::sigAllKeysCalibration, this,
                &KeyboardController::boardCalibrationStatus);
}

bool KeyboardController::setKeyCalibrationMode(bool on)
{
    if (KeyboardState *s = state())
        s->setCalibrating(on);
    forgetCalibrationKey();
    return setCalibrationView(on);
}

bool KeyboardController::chooseCalibrationKey(int row, int column)
{
    m_calibrationRow = row;
    m_calibrationColumn = column;
    return watchCalibrationKey(row, column);
}

void KeyboardController::forgetCalibrationKey()
{
    m_calibrationRow = -1;
    m_calibrationColumn = -1;
}

KeyboardController::KeyCalibration KeyboardController::startKeyCalibration()
{
    const KeyboardState *s = state();
    if (!s || !s->isCalibrating())
        return KeyCalibration::NotInMode;
    if (m_calibrationRow == -1 || m_calibrationColumn == -1)
        return KeyCalibration::NoKey;
    return calibrateKey(m_calibrationRow, m_calibrationColumn) ? KeyCalibration::Started : KeyCalibration::NotSent;
}

bool KeyboardController::startBoardCalibration(bool anyKeys)
{
    if (auto *wait = qobject_cast<DDeviceBoundedWait *>(m_calibrationStopWait.data()))
        wait->cancel();
    if (KeyboardState *s = state())
        s->setCalibrating(true);
    m_boardCalibrationRunning = true;
    forgetCalibrationKey();
    if (!hasTransport())
        return false;
    return runBoardCalibration(anyKeys, true);
}

bool KeyboardController::stopBoardCalibration(bool anyKeys)
{
    if (auto *wait = qobject_cast<DDeviceBoundedWait *>(m_calibrationStopWait.data()))
        wait->cancel();
    forgetCalibrationKey();
    if (!m_session || !hasTransport())
        return false;
    const bool sent = runBoardCalibration(anyKeys, false);
    if (!m_boardCalibrationRunning)
        return sent;
    // The calibration ends with the keyboard's next status; a keyboard that
    // never sends it must not stay in calibration for good.
    m_calibrationStopWait = m_session->startWait(
        kCalibrationStopWaitMs, [this] { return !m_boardCalibrationRunning; },
        [this](DDeviceBoundedWait::Outcome outcome) {
            if (outcome == DDeviceBoundedWait::Met || !m_boardCalibrationRunning)
                return;
            qDebug() << "The keyboard did not end the stopped calibration; it ends without its answer";
            endBoardCalibration(BoardCalibrationEnd::NoAnswer);
        });
    return sent;
}

void KeyboardController::boardCalibrationStatus(int status)
{
    if (status == 0 || status == 1) {
        DDeviceKeyboardLink *link = m_session ? m_session->link() : nullptr;
        emit sigBoardCalibrationKeys(calibratedPlaces(link ? link->getCalibrationKeyMap() : QMap<int, int>()));
    }
    if (status == 1)
        return; // running: the keys calibrated so far stay marked
    endBoardCalibration(status == 0 ? BoardCalibrationEnd::Done : BoardCalibrationEnd::Failed);
}

void KeyboardController::endBoardCalibration(BoardCalibrationEnd end)
{
    m_boardCalibrationRunning = false;
    forgetCalibrationKey();
    if (KeyboardState *s = state())
        s->setCalibrating(false);
    emit sigBoardCalibrationEnded(int(end));
}
