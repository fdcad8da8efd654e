// The simulated keyboard's answers, one handler per command code (and one
// per sub-command of the magnetic-settings command 0x29). A later command
// is added by writing its handler and entering it in the tables below.

#include "drovikSdkSim.h"

#include <algorithm>

namespace drovik {
namespace sim {

namespace {

constexpr int kGridColumns = 22;
constexpr int kGridPlaces = 132;
// Scheduled replies that a later command may cancel.
constexpr int kCalibrationTag = 1;
// How long the keyboard takes to calibrate.
constexpr int kKeyCalibrationMs = 300;
constexpr int kAllKeysCalibrationMs = 1000;

quint8 byteAt(const QByteArray &report, int index)
{
    return index >= 0 && index < report.size() ? quint8(report.at(index)) : 0;
}

// The switch-type and dead-zone commands (0x91, 0x92) carry a page number in
// byte 2 when the computer asks for a page; their length byte is then 1. A
// table write uses byte 2 = 1 as well, but with its payload length (58, 32
// or 16), so a request for page 1 must not be taken for a write.
bool isPageQuery(const QByteArray &report)
{
    return byteAt(report, 5) == 1;
}

} // namespace

void SimulatedKeyboard::buildHandlerTables()
{
    m_handlers = {
        {0x00, &SimulatedKeyboard::onHandshake},
        {0x01, &SimulatedKeyboard::onSideLightModesQuery},
        {0x03, &SimulatedKeyboard::onKeyEcho},
        {0x04, &SimulatedKeyboard::onFullKeyEcho},
        {0x06, &SimulatedKeyboard::onKeyboardLight},
        {0x07, &SimulatedKeyboard::onSideLight},
        {0x08, &SimulatedKeyboard::onCustomLightColours},
        {0x09, &SimulatedKeyboard::onKeyboardModesQuery},
        {0x0a, &SimulatedKeyboard::onEnterBootMode},
        {0x0d, &SimulatedKeyboard::onCustomLightSupportQuery},
        {0x0e, &SimulatedKeyboard::onLightFrame},
        {0x13, &SimulatedKeyboard::onSettings},
        {0x14, &SimulatedKeyboard::onSerialQuery},
        {0x15, &SimulatedKeyboard::onSerialWrite},
        {0x16, &SimulatedKeyboard::onLightSync},
        {0x17, &SimulatedKeyboard::onKeyTable},
        {0x18, &SimulatedKeyboard::onMacroPacket},
        {0x28, &SimulatedKeyboard::onWirelessLight},
        {0x2a, &SimulatedKeyboard::onAdvancedKey},
        {0x90, &SimulatedKeyboard::onSnapTap},
    };
    if (m_magnetic) {
        m_handlers.insert(0x29, &SimulatedKeyboard::onMagnetic);
        m_handlers.insert(0x91, &SimulatedKeyboard::onSwitchTypes);
        m_handlers.insert(0x92, &SimulatedKeyboard::onDeadZones);
        m_magneticHandlers = {
            {0, &SimulatedKeyboard::onTriggerApply},
            {1, &SimulatedKeyboard::onTriggerApply},
            {12, &SimulatedKeyboard::onTriggerApply},
            {13, &SimulatedKeyboard::onTriggerApply},
            {2, &SimulatedKeyboard::onLiveStart},
            {3, &SimulatedKeyboard::onLiveStop},
            {4, &SimulatedKeyboard::onTravelRangeQuery},
            {5, &SimulatedKeyboard::onOneKeyQuery},
            {6, &SimulatedKeyboard::onTriggerDefaults},
            {7, &SimulatedKeyboard::onCalibrateKey},
            {8, &SimulatedKeyboard::onCalibrateAll},
            {9, &SimulatedKeyboard::onReportRate},
            {10, &SimulatedKeyboard::onAntiShake},
            {15, &SimulatedKeyboard::onCalibrateAnyStart},
            {16, &SimulatedKeyboard::onCalibrateAnyStop},
        };
    }
}

// ---- link upkeep -------------------------------------------------------------

void SimulatedKeyboard::onEcho(const QByteArray &r)
{
    // The tests' marker (kEchoCommand): the same bytes back, behind what is
    // queued already (a reply due at the same time keeps its place), past
    // the faults and the receiver.
    QByteArray answer = r;
    answer[0] = 0x01;
    insertPendingLocked(PendingReport{answer, m_clock->nowMs() + m_config.latencyMs, 0});
}

void SimulatedKeyboard::onHandshake(const QByteArray &)
{
    // The computer says it is there; the keyboard answers with its regular
    // status reports only.
    ++m_handshakes;
}

void SimulatedKeyboard::onSerialQuery(const QByteArray &)
{
    QByteArray answer = newReply(0x15, 0, 0x20);
    answer.replace(6, m_state.serial.size(), m_state.serial);
    answer.resize(64);
    // A receiver answers this itself, also while its keyboard is away.
    replyFromReceiver(answer);
}

void SimulatedKeyboard::onSerialWrite(const QByteArray &r)
{
    QByteArray serial = r.mid(6, 32);
    const int end = serial.indexOf('\0');
    if (end >= 0)
        serial.truncate(end);
    m_state.serial = serial;
}

void SimulatedKeyboard::onKeyEcho(const QByteArray &r)
{
    // The computer's answer to a key report: the keys it lets through.
    m_state.lastKeyEcho = r.mid(6, 8);
}

void SimulatedKeyboard::onFullKeyEcho(const QByteArray &)
{
    // The full-key report passed back (0x04) asks for nothing: no answer, nothing kept.
}

// ---- lights ----------------------------------------------------------------------

void SimulatedKeyboard::onKeyboardLight(const QByteArray &r)
{
    if (byteAt(r, 5) == 0) { // a query (byte 2 = 1)
        QByteArray answer = newReply(0x07, 0, 0x0c);
        answer.replace(6, 12, m_state.keyboardLight);
        reply(answer);
        return;
    }
    m_state.keyboardLight = r.mid(6, 12);
}

void SimulatedKeyboard::onSideLight(const QByteArray &r)
{
    if (byteAt(r, 5) == 0) {
        QByteArray answer = newReply(0x08, 0, 0x0c);
        answer.replace(6, 12, m_state.sideLight);
        reply(answer);
        return;
    }
    if (m_sideLightModel)
        m_state.sideLight = r.mid(6, 12);
}

// Copies the colour bytes of a light report (18 LEDs a report) into a
// colour table; false for a report that does not fit it.
static bool storeLedColours(QByteArray *table, const QByteArray &r, int maxLeds)
{
    const int index = byteAt(r, 4);
    const int length = byteAt(r, 5);
    if (length % 3 != 0 || length > 54 || 6 + length > r.size() || (index * 18 + length / 3) > maxLeds)
        return false;
    if (table->size() < (index * 18) * 3 + length)
        table->resize((index * 18) * 3 + length);
    table->replace(index * 18 * 3, length, r.mid(6, length));
    return true;
}

void SimulatedKeyboard::onCustomLightColours(const QByteArray &r)
{
    const int slot = byteAt(r, 2);
    if (slot == 2)
        storeLedColours(&m_state.customLightColors, r, 132);
    else if (slot == 0 || slot == 1)
        storeLedColours(&m_state.customSlotColors[slot], r, 132);
}

static QByteArray modeList(const QList<quint8> &codes, quint8 speed, quint8 brightness)
{
    // Mode codes, the marker 0xA5, then the speed and brightness step counts.
    QByteArray list;
    for (quint8 code : codes)
        list.append(char(code));
    list.append(char(0xA5));
    list.append(char(codes.isEmpty() ? 0 : speed));
    list.append(char(codes.isEmpty() ? 0 : brightness));
    return list;
}

void SimulatedKeyboard::onKeyboardModesQuery(const QByteArray &)
{
    const QByteArray list = modeList(m_state.keyboardModes, m_state.speedLevels, m_state.brightnessLevels);
    QByteArray answer = newReply(0x0a, 0, quint8(list.size()));
    answer.replace(6, list.size(), list);
    reply(answer);
}

void SimulatedKeyboard::onSideLightModesQuery(const QByteArray &)
{
    const QByteArray list = modeList(m_state.sideModes, m_state.speedLevels, m_state.brightnessLevels);
    QByteArray answer = newReply(0x02, 0, quint8(list.size()));
    answer.replace(6, list.size(), list);
    reply(answer);
}

void SimulatedKeyboard::onCustomLightSupportQuery(const QByteArray &)
{
    QByteArray answer = newReply(0x0e, 0, kGridColumns);
    answer.replace(6, kGridColumns, keyPlaceMask());
    reply(answer);
}

void SimulatedKeyboard::onLightFrame(const QByteArray &r)
{
    m_state.lastLightFrame = r;
    if (byteAt(r, 2) == 0) {
        // Key reports 0 to 7 in order make one frame.
        const int index = byteAt(r, 4);
        if (index != m_nextKeyReport)
            m_nextKeyReport = 0;
        if (index == m_nextKeyReport && storeLedColours(&m_state.keyFrameColors, r, 132)) {
            ++m_nextKeyReport;
            if (m_nextKeyReport == 8) {
                ++m_state.keyFramesReceived;
                m_nextKeyReport = 0;
            }
        } else {
            m_nextKeyReport = 0;
        }
    } else if (byteAt(r, 2) == 1) {
        if (storeLedColours(&m_state.sideFrameColors, r, 60))
            ++m_state.sideReportsReceived;
    }
}

void SimulatedKeyboard::onLightSync(const QByteArray &r)
{
    m_state.lightSync = byteAt(r, 6) != 0;
    ++m_state.lightSyncReports;
}

void SimulatedKeyboard::onWirelessLight(const QByteArray &r)
{
    m_state.lastWirelessLight = r;
    ++m_state.wirelessLightReports;
}

// ---- settings (0x13) -----------------------------------------------------------------

void SimulatedKeyboard::onSettings(const QByteArray &r)
{
    switch (byteAt(r, 2)) {
    case 0:
        if (byteAt(r, 6) == 1) {
            // The profile (key functions, macros, advanced keys, lights,
            // sleep times, key locks) goes back to its factory values. The
            // magnetic settings and the Snap Tap table stay: the computer
            // keeps its own copy of them through a restore and sets them
            // with their own commands.
            resetToFactory(ResetScope::ProfileOnly);
        } else {
            m_state.lockSwitches[0] = byteAt(r, 13);
            m_state.lockSwitches[1] = byteAt(r, 14);
            m_state.lockSwitches[2] = byteAt(r, 15);
            m_state.lockSwitches[3] = byteAt(r, 16);
        }
        break;
    case 1:
        m_state.lightSleepSeconds = byteAt(r, 9) << 8 | byteAt(r, 10);
        m_state.keyboardSleepSeconds = byteAt(r, 11) << 8 | byteAt(r, 12);
        m_state.prohibitSleep = byteAt(r, 13);
        reply(newReply(0x14, 0, 0x01));
        break;
    case 2: {
        QByteArray answer = newReply(0x14, 2, 0x08);
        answer[9] = char(m_state.lightSleepSeconds >> 8);
        answer[10] = char(m_state.lightSleepSeconds);
        answer[11] = char(m_state.keyboardSleepSeconds >> 8);
        answer[12] = char(m_state.keyboardSleepSeconds);
        answer[13] = char(m_state.prohibitSleep);
        reply(answer);
        break;
    }
    case 3:
        // A new game-pad mode: the keyboard restarts under another product id.
        if (m_state.gamePadMode >= 0 && byteAt(r, 6) <= 2 && byteAt(r, 6) != m_state.gamePadMode) {
            m_state.gamePadMode = byteAt(r, 6);
            m_restartAfterCommand = true;
        }
        break;
    default:
        break;
    }
}

// ---- onboard download --------------------------------------------------------------------

void SimulatedKeyboard::onKeyTable(const QByteArray &r)
{
    m_state.keyTables.insert(byteAt(r, 2) << 8 | byteAt(r, 4), r);
}

void SimulatedKeyboard::onMacroPacket(const QByteArray &r)
{
    // Every macro report is acknowledged; a repeated report only overwrites
    // the same packet.
    m_state.macros.insert(byteAt(r, 2) << 8 | byteAt(r, 4), r);
    reply(newReply(0x19, byteAt(r, 2)));
}

void SimulatedKeyboard::onAdvancedKey(const QByteArray &r)
{
    m_state.advancedKeys.insert(byteAt(r, 2), r);
}

void SimulatedKeyboard::onSnapTap(const QByteArray &r)
{
    switch (byteAt(r, 2)) {
    case 0: { // pair packets 0 and 1, ten entries each
        const int packet = byteAt(r, 4);
        if (packet <= 1)
            m_state.snapTapEntries.replace(packet * 40, 40, r.mid(6, 40));
        reply(newReply(0x24, 0));
        break;
    }
    case 2: {
        QByteArray answer = newReply(0x24, 2, 0x06);
        answer[6] = char(m_state.snapTapOn);
        answer[10] = m_state.snapTapEntries.at(2);
        answer[11] = m_state.snapTapEntries.at(3);
        reply(answer);
        break;
    }
    case 3:
        m_state.snapTapOn = byteAt(r, 6);
        break;
    default:
        break;
    }
}

// ---- switch types and dead zones -----------------------------------------------------------

void SimulatedKeyboard::onSwitchTypes(const QByteArray &r)
{
    const int sub = byteAt(r, 2);
    if (sub == 0) { // which switch types the keyboard knows
        QByteArray answer = newReply(0x25, 0, 0x3a);
        const int n = std::min(int(m_state.supportedSwitchTypes.size()), 56);
        answer[7] = char(n);
        for (int i = 0; i < n; ++i)
            answer[8 + i] = char(m_state.supportedSwitchTypes.at(i));
        reply(answer);
    } else if (sub == 1 && !isPageQuery(r)) { // the computer writes packet byte 4
        const int packet = byteAt(r, 4);
        const int count = std::min<int>(byteAt(r, 5), 58);
        for (int i = 0; i < count && packet * 58 + i < kGridPlaces; ++i)
            m_state.switchTypes[packet * 58 + i] = byteAt(r, 6 + i);
    } else if (sub == 2) { // the table in three packets
        for (int packet = 0; packet < 3; ++packet) {
            const int count = packet < 2 ? 58 : 16;
            QByteArray answer = newReply(0x25, 2, quint8(count));
            answer[4] = char(packet);
            for (int i = 0; i < count; ++i)
                answer[6 + i] = char(m_state.switchTypes.at(packet * 58 + i));
            reply(answer);
        }
    }
}

void SimulatedKeyboard::onDeadZones(const QByteArray &r)
{
    const int sub = byteAt(r, 2);
    if (sub == 0) { // the table in five packets of top/bottom pairs
        for (int packet = 0; packet < 5; ++packet) {
            const int count = packet < 4 ? 58 : 32;
            QByteArray answer = newReply(0x26, 0, quint8(count));
            answer[4] = char(packet);
            for (int i = 0; i < count; ++i)
                answer[6 + i] = char(m_state.deadZones.at(packet * 58 + i));
            reply(answer);
        }
    } else if (sub == 1 && !isPageQuery(r)) {
        const int packet = byteAt(r, 4);
        const int count = std::min<int>(byteAt(r, 5), 58);
        for (int i = 0; i < count && packet * 58 + i < 2 * kGridPlaces; ++i)
            m_state.deadZones[packet * 58 + i] = byteAt(r, 6 + i);
    }
}

// ---- magnetic settings (0x29) -----------------------------------------------------------------

void SimulatedKeyboard::onMagnetic(const QByteArray &r)
{
    const auto it = m_magneticHandlers.constFind(byteAt(r, 6));
    if (it != m_magneticHandlers.constEnd())
        (this->*it.value())(r);
}

void SimulatedKeyboard::onTriggerApply(const QByteArray &r)
{
    KeyboardState::Trigger trigger;
    trigger.mode = byteAt(r, 6);
    trigger.press = byteAt(r, 33) << 8 | byteAt(r, 29);
    trigger.release = byteAt(r, 34) << 8 | byteAt(r, 30);
    trigger.rapidPress = byteAt(r, 35) << 8 | byteAt(r, 31);
    trigger.rapidRelease = byteAt(r, 36) << 8 | byteAt(r, 32);
    for (int column = 0; column < kGridColumns; ++column) {
        const quint8 rows = byteAt(r, 7 + column);
        for (int row = 0; row < 6; ++row) {
            if (rows & (1u << row))
                m_state.triggers[row * kGridColumns + column] = trigger;
        }
    }
}

void SimulatedKeyboard::onLiveStart(const QByteArray &r)
{
    m_state.liveMask = r.mid(7, kGridColumns);
}

void SimulatedKeyboard::onLiveStop(const QByteArray &)
{
    m_state.liveMask.fill('\0');
}

void SimulatedKeyboard::onTravelRangeQuery(const QByteArray &)
{
    QByteArray answer = newReply(0x21, 0, 0x18);
    answer[6] = 4;
    answer[7] = char(m_state.travelTotal & 0xff);
    answer[8] = char(m_state.travelFactor);
    answer[9] = char(m_state.travelThird);
    answer[10] = char(m_state.travelTotal >> 8);
    answer[11] = char(m_state.travelMinimum);
    reply(answer);
}

void SimulatedKeyboard::onOneKeyQuery(const QByteArray &r)
{
    const int row = byteAt(r, 7);
    const int column = byteAt(r, 8);
    if (row >= 6 || column >= kGridColumns)
        return;
    const KeyboardState::Trigger &t = m_state.triggers.at(row * kGridColumns + column);
    QByteArray answer = newReply(0x21, 0, 0x18);
    answer[6] = 5;
    answer[7] = char(t.mode);
    answer[8] = char(t.press & 0xff);
    answer[9] = char(t.release & 0xff);
    answer[10] = char(t.rapidPress & 0xff);
    answer[11] = char(t.rapidRelease & 0xff);
    answer[12] = char(t.press >> 8);
    answer[13] = char(t.release >> 8);
    answer[14] = char(t.rapidPress >> 8);
    answer[15] = char(t.rapidRelease >> 8);
    reply(answer);
}

void SimulatedKeyboard::onTriggerDefaults(const QByteArray &)
{
    for (KeyboardState::Trigger &trigger : m_state.triggers)
        trigger = KeyboardState::Trigger();
}

QByteArray SimulatedKeyboard::calibrationReply(quint8 sub, quint8 status) const
{
    QByteArray answer = newReply(0x21, 0, 0x18);
    answer[6] = char(sub);
    answer[7] = char(status);
    if (sub != 7 && status != 2)
        answer.replace(8, kGridColumns, keyPlaceMask());
    return answer;
}

void SimulatedKeyboard::onCalibrateKey(const QByteArray &)
{
    reply(calibrationReply(7, 1));
    reply(calibrationReply(7, 0), kKeyCalibrationMs, kCalibrationTag);
}

void SimulatedKeyboard::onCalibrateAll(const QByteArray &r)
{
    cancelTagged(kCalibrationTag);
    if (byteAt(r, 7) == 0) {
        QByteArray running = calibrationReply(8, 1);
        running.replace(8, kGridColumns, QByteArray(kGridColumns, '\0'));
        reply(running);
        reply(calibrationReply(8, 0), kAllKeysCalibrationMs, kCalibrationTag);
    } else {
        reply(calibrationReply(8, 0));
    }
}

void SimulatedKeyboard::onCalibrateAnyStart(const QByteArray &)
{
    cancelTagged(kCalibrationTag);
    QByteArray running = calibrationReply(15, 1);
    running.replace(8, kGridColumns, QByteArray(kGridColumns, '\0'));
    reply(running);
    reply(calibrationReply(15, 0), kAllKeysCalibrationMs, kCalibrationTag);
}

void SimulatedKeyboard::onCalibrateAnyStop(const QByteArray &)
{
    cancelTagged(kCalibrationTag);
    reply(calibrationReply(15, 0));
}

void SimulatedKeyboard::onReportRate(const QByteArray &r)
{
    if (byteAt(r, 7) == 0) {
        QByteArray answer = newReply(0x21, 0, 0x18);
        answer[6] = 9;
        answer[7] = char(m_state.reportRate);
        reply(answer);
        return;
    }
    // A new report rate takes effect after a restart of the keyboard.
    const quint8 rate = byteAt(r, 8);
    if (rate == 1 || rate == 2 || rate == 4 || rate == 8) {
        m_state.reportRate = rate;
        m_restartAfterCommand = true;
    }
}

void SimulatedKeyboard::onAntiShake(const QByteArray &r)
{
    if (byteAt(r, 7) == 0) {
        QByteArray answer = newReply(0x21, 0, 0x18);
        answer[6] = 10;
        answer[7] = char(m_state.antiShake);
        reply(answer);
        return;
    }
    m_state.antiShake = byteAt(r, 8);
}

} // namespace sim
} // namespace drovik
