// The reply dispatcher of the device link: every input report other than the
// serial number arrives here on the interface thread and is handled by the
// handler of its reply code (byte 1); some codes have sub-codes in byte 2 or
// byte 6. A reply that is shorter than what it carries, that does not make
// sense, or that carries a value out of its range (hidReplyCheck) is dropped
// with a log line before any of it is kept, stored or passed on.

#include "deviceLink/DDeviceKeyboardLink.h"
#include "deviceBase/deviceConstants.h"
#include "keyboardLayout/keyboardModelTables.h"

#include "hidInterface/MainHidInterFace.h"
#include "protocol/replyChecks.h"
#include "protocol/replyReaders.h"
#include "deviceLink/DDeviceHidCmdSend.h"

#include <QDebug>
#include <QMutexLocker>

#include <algorithm>

namespace {

using device::kGridColumns;
using device::kGridPlaces;
using device::kReportSize;
// How often the same kind of dropped reply is logged before the log stops
// repeating it.
constexpr int kDropLogLimit = 3;
// Mix-keys table: pages of 58 switch types, the last of 16.
constexpr int kMixKeysPageValues = 58;
// The two full pages and this last one add up to 58 + 58 + 16 = 132 values; the table counts as
// ready only if that sum equals kGridPlaces.
constexpr int kMixKeysLastPageValues = 16;
// Dead-zone table: packets of 29 (top, bottom) pairs, the last (4) of 16.
constexpr int kDeadZonePacketPairs = 29;
constexpr int kDeadZoneLastPacket = 4;
// Packets 0 to 3 bring 4 * 29 = 116 pairs, and these 16 complete 132, the same total as the
// switch-type table.
constexpr int kDeadZoneLastPacketPairs = 16;
// The one model that reports its keyboard mode in the status report.

inline int at(const QByteArray &r, int index)
{
    // The cast keeps a byte such as 0xff at 255; a plain char may be signed and would give -1. The
    // index must lie inside the report, which the padding to 64 bytes ensures for the fixed
    // offsets used here.
    return quint8(r.at(index));
}

} // namespace

// Maps reply codes to member functions. The table is built once, on first use, and shared by all
// links, so it must hold nothing that belongs to one keyboard. A code without an entry is logged
// as unknown, which is why even a reply nobody needs has one.
const QHash<int, DDeviceKeyboardLink::Handler> &DDeviceKeyboardLink::replyHandlers()
{
    static const QHash<int, Handler> handlers = {
        {0x01, &DDeviceKeyboardLink::onStatusReport},
        {0x02, &DDeviceKeyboardLink::onSideLightModeList},
        {0x04, &DDeviceKeyboardLink::onKeyReport},
        {0x05, &DDeviceKeyboardLink::onFullKeyReport},
        {0x06, &DDeviceKeyboardLink::onIgnoredReply},
        {0x07, &DDeviceKeyboardLink::onKeyboardLightConfig},
        {0x08, &DDeviceKeyboardLink::onSideLightConfig},
        {0x09, &DDeviceKeyboardLink::onCustomLightInUse},
        {0x0a, &DDeviceKeyboardLink::onKeyboardLightModeList},
        {0x0b, &DDeviceKeyboardLink::onReply0x0b},
        {0x0d, &DDeviceKeyboardLink::onReply0x0d},
        {0x0e, &DDeviceKeyboardLink::onCustomLightSupport},
        {0x14, &DDeviceKeyboardLink::onSleepTimeReply},
        {0x18, &DDeviceKeyboardLink::onReply0x18},
        {0x19, &DDeviceKeyboardLink::onReply0x19},
        {0x20, &DDeviceKeyboardLink::onKeyFunctionReply},
        {0x21, &DDeviceKeyboardLink::onMagneticReply},
        {0x24, &DDeviceKeyboardLink::onSnapTapReply},
        {0x25, &DDeviceKeyboardLink::onMixKeysReply},
        {0x26, &DDeviceKeyboardLink::onDeadZoneReply},
    };
    return handlers;
}

void DDeviceKeyboardLink::onHidDataArrived(const QByteArray &data, int length, int threadIndex)
{
    Q_UNUSED(threadIndex)
    // Work on exactly 64 bytes: what the device did not send reads as 0, and
    // `length` says how much it did send.
    const Report report = data.leftJustified(kReportSize, '\0', true);
    // The length is cut to the bytes really present, so a caller's figure that is too large cannot
    // make padding count as data in the later needs() checks.
    length = std::min({length, int(data.size()), kReportSize});
    if (length < 2) {
        logDropped(-1, "too short to carry a reply code");
        return;
    }
    const int code = at(report, 1);
    const auto it = replyHandlers().constFind(code);
    if (it == replyHandlers().constEnd()) {
        logDropped(code, "unknown reply code");
        return;
    }
    (this->*it.value())(report, length);
    // Sent after the handler returns, even if the handler dropped the reply. Replies too short for
    // a code, or with an unknown code, return earlier and do not send it.
    emit sigReplyHandled();
}

// Counts drops per pair of reply code and reason. With a limit of 3, the first three are logged
// plainly, the fourth adds that further ones are not logged, and from the fifth on the method
// returns at once.
void DDeviceKeyboardLink::logDropped(int code, const char *reason)
{
    // The mask turns the code -1 (no code read) into 0x1ff, which no one-byte reply code can
    // equal. The reason is hashed by its text, so the same wording shares a count wherever it is
    // used.
    const int key = int(qHash(QByteArray(reason)) ^ uint(code & 0x1ff));
    const int seen = m_droppedLogCount.value(key);
    if (seen > kDropLogLimit)
        return;
    m_droppedLogCount.insert(key, seen + 1);
    const QString codeText = code < 0 ? QStringLiteral("-") : QStringLiteral("0x%1").arg(code, 2, 16, QLatin1Char('0'));
    if (seen < kDropLogLimit)
        qDebug().noquote() << "Reply" << codeText << "from" << m_strHidName << "dropped:" << reason;
    else
        qDebug().noquote() << "Reply" << codeText << "from" << m_strHidName << "dropped:" << reason
                           << "(further ones are not logged)";
}

// Turns the result of a hidReplyCheck function into a yes or no: a null pointer means the values
// are in range, and any other pointer is the reason text to log.
bool DDeviceKeyboardLink::inRange(int code, const char *outOfRange)
{
    if (!outOfRange)
        return true;
    logDropped(code, outOfRange);
    return false;
}

// Gives the mode list a light configuration is checked against, kind 0 for the keyboard light and
// any other kind for the side light. It returns null until that list has been accepted, so callers
// must expect null.
const lightModeSupportInfo *DDeviceKeyboardLink::knownLightModes(int kind) const
{
    if (kind == 0)
        return m_keyboardLightModesKnown ? &m_keyboardLightModeInfo : nullptr;
    return m_lightModeListsReady ? &m_sideLightModeInfo : nullptr;
}

// The number asked for is the highest index read plus one: a handler that reads byte 18 asks for
// 19. Without this check a short reply would be read as zeros from the padding and taken for real
// values.
bool DDeviceKeyboardLink::needs(const Report &report, int length, int bytes)
{
    if (length >= bytes)
        return true;
    logDropped(at(report, 1), "shorter than what it carries");
    return false;
}

void DDeviceKeyboardLink::onIgnoredReply(const Report &, int)
{
    // Answered by the keyboard, needed by nobody.
}

// ---- status report (0x01) ------------------------------------------------------------

void DDeviceKeyboardLink::onStatusReport(const Report &r, int length)
{
    // Byte 5 is read before the length check. In a report too short to hold it the padding gives
    // 0, so such a report ends here without a log line.
    if (at(r, 5) == 0)
        return; // no status in it
    if (!needs(r, length, 19) || !inRange(0x01, hidReplyCheck::statusReport(r)))
        return;
    // Kept for onKeyReport, which applies the profile's key locks only while this is on.
    m_winLockFilterOn = at(r, 6) == 1;
    emit sigSendChargingStatusAndElectricity(at(r, 9), at(r, 10), at(r, 11), at(r, 12), m_strCurrentSN);

    if (m_dongleWatch) {
        // Announced only on a change and only while byte 11 is 1. The state is remembered below in
        // either case, so a report that repeats it sends nothing.
        if (at(r, 11) == 1 && at(r, 12) != m_lastDongleState)
            emit sigDongleStatus(at(r, 12), m_strHidPath, m_strHidName);
        m_lastDongleState = at(r, 12);
    }
    if (at(r, 13) != 0)
        emit sigRuningOnboardDownloadStatus(at(r, 13));
    if (KeyboardModels::has(m_strHidName, KeyboardModels::FollowsKeyboardMode)) {
        const int mode = at(r, 14);
        // While m_statusByte15 is still -1 no mode is announced. After that, a mode is sent once
        // and then again only when it differs from the last one sent.
        if ((m_lastKeyboardMode == -1 || m_lastKeyboardMode != mode) && m_statusByte15 != -1) {
            emit sigTheKeyboardModeChanged(mode);
            m_lastKeyboardMode = mode;
        }
        // The mode is told from the second report on, and the transport
        // passes on a report the same as the first only when asked to.
        if (m_lastKeyboardMode == -1 && m_hidInterFace)
            m_hidInterFace->passNextStatusReport();
    }
    // Must stay below the mode test: a stored byte is 0 to 255 and ends the -1 state, so setting
    // it earlier would let the first report announce a mode.
    m_statusByte15 = at(r, 15);

    // The capabilities are this keyboard's, whichever keyboard is open: its
    // session keeps them.
    emit sigCapabilitiesReported(at(r, 18));
    m_statusReportReady = true;
}

// ---- lights -------------------------------------------------------------------------------

void DDeviceKeyboardLink::onKeyboardLightModeList(const Report &r, int length)
{
    if (!needs(r, length, 7))
        return;
    // Read into a local first, so a list that fails its check leaves the one already kept
    // untouched.
    const lightModeSupportInfo list = hidReply::modeList(r, length);
    if (!inRange(0x0a, hidReplyCheck::modeList(list, 0)))
        return;
    m_keyboardLightModeInfo = list;
    m_keyboardLightModesKnown = true;
    emit sigLightModesReported();
    if (m_cmdSend)
        m_cmdSend->sendHid_QuerySideLight_0x02Cmd();
}

void DDeviceKeyboardLink::onSideLightModeList(const Report &r, int length)
{
    if (!needs(r, length, 7))
        return;
    const lightModeSupportInfo list = hidReply::modeList(r, length);
    if (!inRange(0x02, hidReplyCheck::modeList(list, 1)))
        return;
    m_sideLightModeInfo = list;
    // An accepted but empty mode list means that the keyboard has no side light.
    const bool sideLight = !m_sideLightModeInfo.modeCodes.isEmpty();
    // The transport sizes its light frames by it.
    if (m_hidInterFace)
        m_hidInterFace->setSideLight(sideLight);
    emit sigSideLightReported(sideLight);
    emit sigLightModesReported();
    // From here on knownLightModes() returns the side light list, so side light configurations
    // that arrive later are checked against it.
    m_lightModeListsReady = true;
    if (m_cmdSend)
        m_cmdSend->sendHid_CheckAllKeysSupportCustom_0x0eCmd();
}

// Shared by the keyboard light and side light handlers. The target is written only when every
// check has passed, so on false the caller still holds its previous configuration and must not
// mark it valid.
bool DDeviceKeyboardLink::lightConfigFromReply(const Report &r, int length, int kind, colorInfoData *config)
{
    if (!needs(r, length, 18))
        return false;
    const colorInfoData read = hidReply::lightConfig(r, kind);
    // The code for the log comes from the reply itself, because two reply codes share this method.
    if (!inRange(at(r, 1), hidReplyCheck::lightConfig(read, knownLightModes(kind))))
        return false;
    *config = read;
    return true;
}

void DDeviceKeyboardLink::onKeyboardLightConfig(const Report &r, int length)
{
    if (!lightConfigFromReply(r, length, 0, &m_keyboardLightConfig))
        return;
    m_keyboardLightConfigValid = true;
    // Without the armed flag the configuration is only kept in memory. The flag is not cleared
    // here, so later replies are saved too for as long as it stays set.
    if (m_lightConfigSaveArmed)
        saveLightInfoToProfile(0);
}

void DDeviceKeyboardLink::onSideLightConfig(const Report &r, int length)
{
    if (!lightConfigFromReply(r, length, 1, &m_sideLightConfig))
        return;
    m_sideLightConfigValid = true;
    if (m_lightConfigSaveArmed)
        saveLightInfoToProfile(1);
}

void DDeviceKeyboardLink::onCustomLightInUse(const Report &r, int length)
{
    if (!needs(r, length, 3) || !inRange(0x09, hidReplyCheck::customLightSlot(at(r, 2))))
        return;
    // The same effect number is stored whichever custom slot is in use; the slot in byte 2 travels
    // only with the signal, which is sent even when no profile is open.
    constexpr int kCustomLightEffect = 10;
    if (m_profileXmlPath.isEmpty())
        qDebug() << "Custom light in use not stored: no profile is open";
    else
        store()->setLightInUse(m_profileXmlPath, m_currentProfileIndex, 0, kCustomLightEffect);
    emit sigCustomLight_ConfigHaveChanged_HidSend0x09(0, kCustomLightEffect, at(r, 2));
}

void DDeviceKeyboardLink::onCustomLightSupport(const Report &r, int length)
{
    // The key mask takes one byte per grid column, starting at byte 6.
    if (!needs(r, length, 6 + kGridColumns))
        return;
    // A new answer replaces the last one.
    const QMap<int, int> support = hidReply::columnRowBits(r, 6, false);
    if (!inRange(0x0e, hidReplyCheck::keyMask(support)))
        return;
    m_customLightSupportMap = support;
    // Derived from the map just stored; the two must be replaced together or they would describe
    // different keys.
    m_customLightInfoList = hidReply::rowColumnPairs(m_customLightSupportMap);
}

// ---- small replies ----------------------------------------------------------------------------

void DDeviceKeyboardLink::onFullKeyReport(const Report &r, int length)
{
    if (!needs(r, length, 19))
        return;
    // The whole padded report is handed over as a raw pointer into r, which is valid only as long
    // as r itself.
    if (m_cmdSend)
        m_cmdSend->sendHid_FullKey_0x05Cmd(reinterpret_cast<const unsigned char *>(r.constData()));
}

void DDeviceKeyboardLink::onReply0x0b(const Report &r, int length)
{
    if (needs(r, length, 3))
        emit sigQN9080Recv0x0bCmd(at(r, 2));
}

void DDeviceKeyboardLink::onReply0x0d(const Report &r, int length)
{
    if (!needs(r, length, 7))
        return;
    // Only the bytes received are taken, without the padding, and the text ends at the first zero
    // byte. The fifth comma-separated field is passed on: "a,b,c,d,e" gives "e".
    QByteArray text = r.mid(6, length - 6);
    const int end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    const QList<QByteArray> fields = text.split(',');
    if (fields.size() < 5) {
        logDropped(0x0d, "fewer than five fields");
        return;
    }
    emit sigWaitForDataReturn_0x0d(m_strHidPath, QString::fromLatin1(fields.at(4)));
}

void DDeviceKeyboardLink::onSleepTimeReply(const Report &r, int length)
{
    if (!needs(r, length, 3))
        return;
    // Sub-code 0 confirms that the times were set; sub-code 2 carries the times themselves and
    // needs the longer report.
    switch (at(r, 2)) {
    case 0:
        emit sigSleepTimeSetSuccessful();
        break;
    case 2: {
        if (!needs(r, length, 14))
            return;
        // Both times have the high byte first: bytes 0x01 and 0x2c give 1 * 256 + 44 = 300
        // seconds.
        const int lightSeconds = at(r, 9) << 8 | at(r, 10);
        const int keyboardSeconds = at(r, 11) << 8 | at(r, 12);
        if (!inRange(0x14, hidReplyCheck::sleepTimes(lightSeconds, keyboardSeconds, at(r, 13))))
            return;
        // Reported before the profile is looked at, so listeners get it even when the times cannot
        // be stored for want of an open profile.
        emit sigProhibitSleepReported(at(r, 13));
        if (m_profileXmlPath.isEmpty())
            qDebug() << "Sleep times not stored: no profile is open";
        else
            store()->setSleepTimes(m_profileXmlPath, m_currentProfileIndex, lightSeconds, keyboardSeconds / 60);
        break;
    }
    default:
        logDropped(0x14, "unknown sub-command");
        break;
    }
}

void DDeviceKeyboardLink::onReply0x18(const Report &, int)
{
    emit sigRuningOnboard0x18Cmd();
}

void DDeviceKeyboardLink::onReply0x19(const Report &, int)
{
    emit sigRuningOnboard0x19Cmd();
}

void DDeviceKeyboardLink::onKeyFunctionReply(const Report &r, int length)
{
    // intoKeyCustomEvent_0x20 reads up to byte 10 and checks no length itself, so the 11 bytes
    // must be ensured here.
    if (needs(r, length, 11))
        intoKeyCustomEvent_0x20(r);
}

void DDeviceKeyboardLink::onSnapTapReply(const Report &r, int length)
{
    if (!needs(r, length, 3))
        return;
    switch (at(r, 2)) {
    case 0:
        emit sigRuningOnboard0x24Cmd();
        break;
    case 2:
        // The length is tested first, so a short report is logged once as short and its padding is
        // never judged as a state.
        if (needs(r, length, 12) && inRange(0x24, hidReplyCheck::snapTapState(at(r, 6))))
            emit sigSnapTapReported(at(r, 6), at(r, 10), at(r, 11));
        break;
    default:
        logDropped(0x24, "unknown sub-command");
        break;
    }
}

// ---- magnetic keys (0x21 by byte 6) ----------------------------------------------------------

void DDeviceKeyboardLink::onMagneticReply(const Report &r, int length)
{
    // Eight bytes cover the sub-code and byte 7, which is all that sub-codes 7, 9 and 10 read; the
    // others ask for more themselves.
    if (!needs(r, length, 8))
        return;
    switch (at(r, 6)) {
    case 1:
        if (needs(r, length, 10) && inRange(0x21, hidReplyCheck::liveTravel(at(r, 7), at(r, 8))))
            emit sigLiveTravelReported(at(r, 7), at(r, 8), at(r, 9));
        break;
    case 4: {
        if (!needs(r, length, 12))
            return;
        // The two halves lie apart, low byte in 7 and high byte in 10: 144 and 1 give 256 + 144 =
        // 400. A precision of 0 is taken as 10.
        const int total = at(r, 10) * 256 + at(r, 7);
        const int precision = at(r, 8) == 0 ? 10 : at(r, 8);
        if (!inRange(0x21, hidReplyCheck::travelRange(total, precision, at(r, 11))))
            return;
        // The total is kept because the key trigger reply (sub-code 5) is checked against it. All
        // four values change together, only after the range check.
        m_sensitivityTotalNum = total;
        m_sensitivityPrecision = precision;
        m_sensitivityValueC = at(r, 9);
        m_sensitivityValueD = at(r, 11);
        emit sigTravelRangeReported();
        break;
    }
    case 5: {
        if (!needs(r, length, 16))
            return;
        const int mode = at(r, 7);
        // Low bytes are in 8 to 11 and their high bytes in 12 to 15, in the same order: byte 8 =
        // 44 with byte 12 = 1 gives 300.
        const int valueA = at(r, 12) * 256 + at(r, 8);
        const int valueB = at(r, 13) * 256 + at(r, 9);
        const int valueC = at(r, 14) * 256 + at(r, 10);
        const int valueD = at(r, 15) * 256 + at(r, 11);
        if (!inRange(0x21, hidReplyCheck::keyTrigger(mode, {valueA, valueB, valueC, valueD}, m_sensitivityTotalNum)))
            return;
        // In this mode the answer is filed under m_oneKeyAxisKey, not under a key read from the
        // reply, so that member must still name the key asked about when the answer arrives.
        if (m_oneKeyAxisQueryMode) {
            m_oneKeyAxisDataList.append({m_oneKeyAxisKey[0], m_oneKeyAxisKey[1], m_oneKeyAxisKey[2], mode,
                                         valueA, valueB, valueC, valueC, valueD});
            emit sigQueryMagneticAxisOneKeyDataBack();
        } else {
            emit sigKeyTriggerReported(mode, valueA, valueB, valueC, valueD);
        }
        break;
    }
    case 7:
        emit sigKeyCalibrationReported(at(r, 7));
        break;
    case 8:
    case 15: {
        if (!needs(r, length, 8 + kGridColumns))
            return;
        const int status = at(r, 7);
        const QMap<int, int> calibrated = hidReply::columnRowBits(r, 8, true);
        // The key mask counts only for status 0 and 1. With any other status it is neither checked
        // nor kept, and the map is left empty while the status is still reported.
        if ((status == 0 || status == 1) && !inRange(0x21, hidReplyCheck::keyMask(calibrated)))
            return;
        m_calibrationKeyMap.clear();
        if (status == 0 || status == 1)
            m_calibrationKeyMap = calibrated;
        emit sigAllKeysCalibrationReported(status);
        break;
    }
    case 9:
        if (inRange(0x21, hidReplyCheck::reportRate(at(r, 7))))
            emit sigRateOfReturnReported(at(r, 7));
        break;
    case 10:
        if (inRange(0x21, hidReplyCheck::antiShake(at(r, 7))))
            emit sigAntiShakeReported(at(r, 7));
        break;
    default:
        logDropped(0x21, "unknown sub-command");
        break;
    }
}

// ---- switch types (0x25) and dead zones (0x26) -------------------------------------------

void DDeviceKeyboardLink::onMixKeysReply(const Report &r, int length)
{
    if (!needs(r, length, 6))
        return;
    const int sub = at(r, 2);
    if (sub == 0) {
        // The switch types the keyboard knows: a count in byte 7, then one
        // id per byte; a count beyond the report is cut to what it holds.
        if (!needs(r, length, 8))
            return;
        const int count = at(r, 7);
        // The ids start at byte 8, so a full report of 64 bytes holds 56; a count of 60 is logged
        // and cut to 56 rather than dropped.
        const int fits = length - 8;
        if (count > fits)
            logDropped(0x25, "switch-type count beyond the report; cut to the report");
        QList<int> types;
        for (int i = 0; i < std::min(count, fits); ++i)
            types.append(at(r, 8 + i));
        emit sigSwitchTypesReported(types);
        // The old per-key table is emptied before the new one is requested, so pages of the two
        // cannot mix.
        m_mixKeysList.clear();
        m_mixKeysReady = false;
        if (m_cmdSend)
            m_cmdSend->sendHid_QueryKeyboardSuppotMixKeys_0x25Cmd(2);
        return;
    }
    if (sub != 2) {
        logDropped(0x25, "unknown sub-command");
        return;
    }
    // The per-key table in pages 0, 1 (58 values each) and a last page (16).
    const int page = at(r, 4);
    // Any page number from 2 up is treated as the last page. A full page needs 6 + 58 = 64 bytes,
    // exactly one report.
    const bool last = page >= 2;
    const int values = last ? kMixKeysLastPageValues : kMixKeysPageValues;
    if (!needs(r, length, 6 + values))
        return;
    if (page == 0) {
        m_mixKeysList.clear();
        m_mixKeysReady = false;
    }
    // The list size shows which page is due: 0 before page 0, 58 before page 1, 116 before the
    // last. A page that is repeated or skipped fails this test, except page 0, which starts afresh
    // above.
    if (m_mixKeysList.size() != std::min(page, 2) * kMixKeysPageValues) {
        logDropped(0x25, "switch-type page out of order; the table is dropped until its next page 0");
        m_mixKeysList.clear();
        m_mixKeysReady = false;
        return;
    }
    for (int i = 0; i < values; ++i)
        m_mixKeysList.append(at(r, 6 + i));
    if (last)
        m_mixKeysReady = m_mixKeysList.size() == kGridPlaces;
}

void DDeviceKeyboardLink::onDeadZoneReply(const Report &r, int length)
{
    if (!needs(r, length, 6))
        return;
    if (at(r, 2) != 0) {
        logDropped(0x26, "unknown sub-command");
        return;
    }
    const int packet = at(r, 4);
    // Unlike the switch-type pages, a number above the last is refused here, not read as the last
    // packet.
    if (packet > kDeadZoneLastPacket) {
        logDropped(0x26, "dead-zone packet number out of range");
        return;
    }
    const bool last = packet == kDeadZoneLastPacket;
    const int pairs = last ? kDeadZoneLastPacketPairs : kDeadZonePacketPairs;
    if (!needs(r, length, 6 + 2 * pairs))
        return;
    // The pairs are collected apart and checked before the table is touched. If packet 1 fails,
    // the table stays at 29 pairs, so packet 2, which expects 58, is refused and the gap cannot go
    // unnoticed.
    QList<QPair<int, int>> zones;
    for (int i = 0; i < pairs; ++i)
        zones.append(qMakePair(at(r, 6 + 2 * i), at(r, 7 + 2 * i)));
    if (!inRange(0x26, hidReplyCheck::deadZones(zones)))
        return;
    if (packet == 0) {
        m_deadZoneList.clear();
        m_deadZoneReady = false;
    }
    if (m_deadZoneList.size() != packet * kDeadZonePacketPairs) {
        logDropped(0x26, "dead-zone packet out of order; the table is dropped until its next packet 0");
        m_deadZoneList.clear();
        m_deadZoneReady = false;
        return;
    }
    m_deadZoneList.append(zones);
    // Ready is set only by the last packet and withdrawn by the next packet 0, so a half-filled
    // table does not count as ready.
    if (last)
        m_deadZoneReady = m_deadZoneList.size() == kGridPlaces;
}

// ---- key reports (0x04) ----------------------------------------------------------------------

void DDeviceKeyboardLink::onKeyReport(const Report &r, int length)
{
    if (!needs(r, length, 14) || !inRange(0x04, hidReplyCheck::keyReport(r)))
        return;
    std::array<unsigned char, 8> keys{};
    // Entry 0 holds the modifier bits and entries 2 to 7 the key codes; entry 1 is copied but not
    // compared.
    for (int i = 0; i < 8; ++i)
        keys[size_t(i)] = static_cast<unsigned char>(at(r, 6 + i));

    // Modifier bits, then key codes: releases first, so a slot is free for
    // a key pressed in the same report.
    for (int bit = 0; bit < 8; ++bit) {
        const bool was = m_lastKeyReport[0] & (1u << bit);
        const bool is = keys[0] & (1u << bit);
        if (was != is)
            onKeyEdge(m_modifierKeyCodes.at(bit), is);
    }
    const auto contains = [](const std::array<unsigned char, 8> &report, unsigned char code) {
        return std::find(report.begin() + 2, report.end(), code) != report.end();
    };
    // Codes are compared by presence, not by slot. From 4, 5 to 5, 6 the edges are release 4 and
    // press 6; key 5 has moved but counts as held.
    for (int i = 2; i < 8; ++i) {
        const unsigned char code = m_lastKeyReport[size_t(i)];
        if (code != 0 && !contains(keys, code))
            onKeyEdge(code, false);
    }
    for (int i = 2; i < 8; ++i) {
        const unsigned char code = keys[size_t(i)];
        if (code != 0 && !contains(m_lastKeyReport, code))
            onKeyEdge(code, true);
    }
    // Stored only after both loops, since each of them compares with the previous report.
    m_lastKeyReport = keys;

    // A key the filter takes out stays out while it is held, because without a new press edge
    // nothing puts it back.
    if (m_winLockFilterOn) {
        profileFunctionLocks locks;
        if (!m_profileXmlPath.isEmpty())
            locks = store()->functionLocks(m_profileXmlPath, m_currentProfileIndex);
        applyWinLockFilter(locks);
    }
    // The report is copied under the lock and sent after it is released, so the mutex is not held
    // during the send.
    std::array<unsigned char, 8> out{};
    {
        QMutexLocker lock(&m_outKeyMutex);
        out = m_outKeyReport;
    }
    if (m_cmdSend)
        m_cmdSend->sendHid_SixKeyData_0x04Cmd(out.data());
}

void DDeviceKeyboardLink::onKeyEdge(int keyCode, bool pressed)
{
    // The report sent back follows the keys the keyboard reports, so that
    // nothing typed is lost on the way through the computer.
    editOutKeyReport(keyCode, pressed);
}

// Keeps m_outKeyReport packed: modifiers are bits in entry 0, key codes fill the entries from 2,
// and m_outKeyLen is the index of the next free one. At 8 the report is full and a further press
// is not entered.
void DDeviceKeyboardLink::editOutKeyReport(int keyCode, bool pressed)
{
    QMutexLocker lock(&m_outKeyMutex);
    if (keyCode >= 224 && keyCode <= 231) {
        // Codes 224 to 231 become bits 0 to 7, so 225 gives 0x02.
        const unsigned char bit = static_cast<unsigned char>(1u << (keyCode - 224));
        if (pressed)
            m_outKeyReport[0] |= bit;
        else
            m_outKeyReport[0] &= static_cast<unsigned char>(~bit);
        return;
    }
    if (keyCode <= 0 || keyCode > 0xff)
        return;
    if (pressed) {
        if (m_outKeyLen < 8)
            m_outKeyReport[size_t(m_outKeyLen++)] = static_cast<unsigned char>(keyCode);
    } else {
        // removeOutKey takes the same mutex itself, so it must be released first; locking a
        // non-recursive mutex twice in one thread would deadlock.
        lock.unlock();
        removeOutKey(keyCode);
    }
}

void DDeviceKeyboardLink::removeOutKey(int keyCode)
{
    QMutexLocker lock(&m_outKeyMutex);
    for (int i = 2; i < m_outKeyLen; ++i) {
        if (m_outKeyReport[size_t(i)] != keyCode)
            continue;
        // Later codes move down to close the gap: removing 5 from 4, 5, 6 leaves 4, 6, 0 and
        // lowers the length by one. A code that is not present changes nothing.
        for (int j = i; j < m_outKeyLen - 1; ++j)
            m_outKeyReport[size_t(j)] = m_outKeyReport[size_t(j + 1)];
        m_outKeyReport[size_t(--m_outKeyLen)] = 0;
        return;
    }
}

void DDeviceKeyboardLink::applyWinLockFilter(const profileFunctionLocks &locks)
{
    constexpr unsigned char kGuiBits = 0x08 | 0x80;
    constexpr int kTab = 43;
    constexpr int kF4 = 61;
    unsigned char modifiers;
    {
        // The lock lasts only for this block, as the removeOutKey calls below take it again; they
        // work from the copy of the modifiers.
        QMutexLocker lock(&m_outKeyMutex);
        modifiers = m_outKeyReport[0];
        if (modifiers & kGuiBits) {
            if (locks.windowsKey == "1")
                m_outKeyReport[0] &= static_cast<unsigned char>(~kGuiBits);
            return;
        }
    }
    const bool alt = modifiers & (0x04 | 0x40);   // 226, 230
    const bool shift = modifiers & (0x02 | 0x20); // 225, 229
    // Only the second key of the combination is taken out; the modifier stays down in the report.
    if (alt && locks.altTab == "1")
        removeOutKey(kTab);
    if (alt && locks.altF4 == "1")
        removeOutKey(kF4);
    if (shift && locks.shiftTab == "1")
        removeOutKey(kTab);
}
