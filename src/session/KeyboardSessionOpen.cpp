// The keyboard's side of opening it, and the read of its keys' trigger
// values: the reports in their order, the waits and their limits, and when
// the keyboard counts as open. Each wait ends when its answer is in, when
// its time is up (the open goes on without the answer) or when the keyboard
// leaves (the open ends as not opened, and nothing more is sent).

#include "session/KeyboardSession.h"
#include "deviceLink/DDeviceKeyboardLink.h"
#include "download/DDevicePageDownload.h"

#include "deviceBase/deviceConstants.h"
#include "hidInterface/MainHidInterFace.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "protocol/hallEffectReports.h"

#include <QDebug>
#include <QSet>

#include <algorithm>

using device::kGridColumns;
using device::kGridPlaces;

std::list<axisTriggerDataStu> KeyTriggerValues::records() const
{
    std::list<axisTriggerDataStu> out;
    for (const oneKeyAxisDataStu &answer : answers)
        out.push_back({answer.keyCode, answer.row, answer.column, answer.mode, answer.press, answer.release,
                       answer.rapidPress, answer.rapidRelease});
    return out;
}

// ---- the open -----------------------------------------------------------------------------------

bool KeyboardSession::canOpen() const
{
    return m_link && !m_link->getDeviceSn().isEmpty() && isConnected();
}

QPointer<DDeviceKeyboardLink> KeyboardSession::guardedLink() const
{
    return m_link;
}

void KeyboardSession::open()
{
    cancelOpen();
    m_opening = true;
    ++m_openRun;
    m_openTookTriggerValues = false;
    m_state.setSnapTapSupported(KeyboardModels::has(model(), KeyboardModels::SnapTapByModel)
                                || (m_link && m_link->getStatusValue() == 1));
    // The transport passes on only a status report that changed; the ones
    // before this open went by while nobody looked (the serial number, the
    // capabilities): the next one is taken as it is.
    if (MainHidInterFace *hid = transport())
        hid->passNextStatusReport();
    const QPointer<DDeviceKeyboardLink> link(m_link);
    openStep(
        kLightModeWaitMs, [link] { return link && link->isLightModeListsReady(); }, [this] { openAfterLightModes(); });
}

void KeyboardSession::cancelOpen()
{
    if (!m_opening)
        return;
    m_opening = false;
    ++m_openRun;
    if (m_openWait)
        m_openWait->cancel();
    // A read the open started ends with it.
    cancelKeyTriggerRead();
}

void KeyboardSession::openStep(int limitMs, std::function<bool()> condition, std::function<void()> next)
{
    const quint64 run = m_openRun;
    DDeviceBoundedWait *wait = startWait(limitMs, std::move(condition),
                                         [this, run, next = std::move(next)](DDeviceBoundedWait::Outcome outcome) {
                                             if (!openRuns(run))
                                                 return;
                                             if (outcome == DDeviceBoundedWait::DeviceGone)
                                                 finishOpen(false);
                                             else
                                                 next();
                                         });
    if (wait)
        m_openWait = wait;
}

void KeyboardSession::openAfterLightModes()
{
    const quint64 run = m_openRun;
    emit sigOpenLightModesIn(m_path);
    if (!openRuns(run))
        return;
    if (qstrcmp(m_record.deviceKind, "keyboard") == 0) {
        if (deviceType() == device::kSleepQueryDeviceType)
            m_link->querySleepTime();
        qDebug() << "openTheUsingDevice  Step6D  005";
    }
    qDebug() << "openTheUsingDevice  Step7";
    if (!isMagnetic()) {
        emit sigOpenKeysRead(m_path, KeyTriggerValues());
        if (openRuns(run))
            openReadTables();
        return;
    }
    readKeyTriggers([this, run](const KeyTriggerValues &values) {
        if (!openRuns(run))
            return;
        if (values.deviceGone) {
            finishOpen(false);
            return;
        }
        // The current profile's trigger values become what the keyboard holds.
        m_openTookTriggerValues = m_controller.takeKeyTriggerValues(values);
        emit sigOpenKeysRead(m_path, values);
        if (openRuns(run))
            openReadTables();
    });
}

void KeyboardSession::openReadTables()
{
    qDebug() << "openTheUsingDevice  Step8";
    if (!isMagnetic()) {
        finishOpen(true);
        return;
    }
    const quint64 run = m_openRun;
    const QPointer<DDeviceKeyboardLink> link(m_link);
    openStep(
        kTableWaitMs, [link] { return link && link->isStatusReportReady(); },
        [this, run, link] {
            // The status report may come after the open looked at Snap Tap
            // support: what it says counts.
            if (!m_state.isSnapTapSupported() && link && link->getStatusValue() == 1) {
                m_state.setSnapTapSupported(true);
                m_controller.openSnapTapFile();
            }
            emit sigOpenStatusIn(m_path);
            if (!openRuns(run))
                return;
            if (!m_state.has(KeyboardState::SwitchTypes)) {
                openReadDeadZones();
                return;
            }
            qDebug() << "openTheUsingDevice  Step8A (MixKeys)";
            m_link->querySupportMixKeys(0);
            openStep(
                kTableWaitMs, [link] { return link && link->isSupportMixKeysReady(); },
                [this, run] {
                    const QList<int> types = m_link->getSupportMixKeysList();
                    if (types.size() == kGridPlaces)
                        emit sigOpenSwitchTypes(m_path, types);
                    else
                        qDebug() << "The keyboard did not report its switch types in time";
                    if (openRuns(run))
                        openReadDeadZones();
                });
        });
}

void KeyboardSession::openReadDeadZones()
{
    if (!m_state.has(KeyboardState::DeadZones)) {
        finishOpen(true);
        return;
    }
    qDebug() << "openTheUsingDevice  Step8B (DeadZone)";
    m_link->queryKeysDeadZoneNum(0);
    const quint64 run = m_openRun;
    const QPointer<DDeviceKeyboardLink> link(m_link);
    openStep(
        kTableWaitMs, [link] { return link && link->isKeysDeadZoneReady(); },
        [this, run] {
            const QList<QPair<int, int>> zones = m_link->getKeysDeadZoneList();
            if (zones.size() == kGridPlaces)
                emit sigOpenDeadZones(m_path, zones);
            else
                qDebug() << "The keyboard did not report its dead zones in time";
            if (openRuns(run))
                finishOpen(true);
        });
}

void KeyboardSession::finishOpen(bool opened)
{
    m_opening = false;
    ++m_openRun;
    if (m_openWait)
        m_openWait->cancel();
    // A keyboard that lost the trigger values this computer left on it
    // (reset, or set from elsewhere) no longer vouches for the key settings
    // downloaded to it either.
    if (opened && m_openTookTriggerValues)
        forgetLastDownload();
    emit sigOpenFinished(m_path, opened);
}

// ---- the keys' trigger values ---------------------------------------------------------------

void KeyboardSession::readKeyTriggers(std::function<void(const KeyTriggerValues &)> done)
{
    cancelKeyTriggerRead();
    auto read = std::make_unique<KeyTriggerRead>();
    read->done = std::move(done);
    const QVector<int> codes = keyCodes();
    for (int place = 0; place < codes.size() && place < kGridPlaces; ++place) {
        if (codes.at(place) != 0)
            read->keys.append({codes.at(place), place / kGridColumns, place % kGridColumns});
    }
    m_keyTriggerRead = std::move(read);
    if (m_link)
        m_link->setOneKeyAxisQuery(true);
    queryNextKey();
}

int KeyboardSession::keyTriggersAsked() const
{
    return m_keyTriggerRead ? m_keyTriggerRead->next : 0;
}

int KeyboardSession::keyTriggerAnswers() const
{
    return m_link ? m_link->getOneKeyAxisDataList().size() : 0;
}

void KeyboardSession::queryNextKey()
{
    KeyTriggerRead *read = m_keyTriggerRead.get();
    const bool last = read->next >= read->keys.size();
    // The next key is asked as soon as an answer came after the query
    // before it, or its time is up; after the last key, the read waits the
    // same time for every answer still out. An answer does not name its
    // key: the keyboard answers the queries in order, so a late one is
    // followed by the others, and the answers are matched to the keys in
    // the order they came.
    const int answersBefore = keyTriggerAnswers();
    const int asked = read->next;
    DDeviceBoundedWait *wait = startWait(
        kOneKeyWaitMs,
        [this, read, last, answersBefore, asked] {
            if (m_keyTriggerRead.get() != read)
                return false;
            if (asked == 0)
                return true; // nothing asked yet
            return last ? keyTriggerAnswers() >= asked : keyTriggerAnswers() > answersBefore;
        },
        [this, read, last](DDeviceBoundedWait::Outcome outcome) {
            if (m_keyTriggerRead.get() != read)
                return;
            if (outcome == DDeviceBoundedWait::DeviceGone) {
                endKeyTriggerRead(true);
                return;
            }
            // From the first key whose answer did not come in time, the
            // answers can be matched only when all of them came.
            if (outcome == DDeviceBoundedWait::TimedOut && read->next > 0 && read->answersAtFirstTimeout < 0)
                read->answersAtFirstTimeout = keyTriggerAnswers();
            if (last) {
                endKeyTriggerRead(false);
                return;
            }
            const KeyTriggerRead::Key key = read->keys.at(read->next++);
            m_link->setOneKeyAxisQueryKey(key.code, key.row, key.column);
            MainHidInterFace *hid = transport();
            if (!hid || hid->hidApi_Write(hidReport::magneticOneKeyQuery(key.row, key.column).data()) < 0)
                qDebug() << "USB serial port [Write Sensitivity-data] Failed ... 4";
            queryNextKey();
        });
    if (wait && m_keyTriggerRead.get() == read)
        read->wait = wait;
}

void KeyboardSession::endKeyTriggerRead(bool deviceGone)
{
    std::unique_ptr<KeyTriggerRead> read = std::move(m_keyTriggerRead);
    KeyTriggerValues values;
    values.read = true;
    values.deviceGone = deviceGone;
    values.asked = read->next;
    if (m_link)
        m_link->setOneKeyAxisQuery(false);
    if (!deviceGone && m_link) {
        const QList<oneKeyAxisDataStu> answers = m_link->getOneKeyAxisDataList();
        // The n-th answer is the n-th key's. When every key answered, that
        // holds for all of them, however late some came. When fewer came,
        // an answer went missing somewhere after the first key that did not
        // answer in time, and from there on no answer can be told to be
        // its key's: those keys count as not answered. More answers than
        // keys asked cannot be matched at all.
        int matched = 0;
        if (answers.size() == read->next)
            matched = answers.size();
        else if (answers.size() < read->next)
            matched = read->answersAtFirstTimeout < 0 ? answers.size()
                                                      : std::min(read->answersAtFirstTimeout, int(answers.size()));
        for (int i = 0; i < matched; ++i) {
            oneKeyAxisDataStu answer = answers.at(i);
            const KeyTriggerRead::Key &key = read->keys.at(i);
            answer.keyCode = key.code;
            answer.row = key.row;
            answer.column = key.column;
            values.answers.append(answer);
        }
        values.complete = matched == read->keys.size();
        if (!values.complete) {
            QList<int> missing;
            for (int i = matched; i < read->keys.size(); ++i)
                missing << read->keys.at(i).row * kGridColumns + read->keys.at(i).column;
            qDebug() << "The keyboard answered" << answers.size() << "of" << read->keys.size()
                     << "trigger queries; places without an answer they can be matched to:" << missing;
        }
    }
    if (read->done)
        read->done(values);
}

void KeyboardSession::cancelKeyTriggerRead()
{
    if (!m_keyTriggerRead)
        return;
    std::unique_ptr<KeyTriggerRead> read = std::move(m_keyTriggerRead);
    if (read->wait)
        read->wait->cancel();
    if (m_link)
        m_link->setOneKeyAxisQuery(false);
}
