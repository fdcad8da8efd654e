// The simulated keyboard's device side: sessions, the queue of replies with
// their latency and injected faults, the periodic status report and the
// trace. The command handlers are in SimKeyboardHandlers.cpp.

#include "drovikSdkSim.h"

#include "sim/SimBackend.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>

#include <algorithm>
#include <cstring>

namespace drovik {
namespace sim {

namespace {

constexpr int kReportSize = 64;
// The grid has 6 * 22 = 132 places. The memory file's reader insists on that number through its
// own kPlaces, so the two must change together.
constexpr int kGridRows = 6;
constexpr int kGridColumns = 22;
constexpr quint8 kLastKeyboardEffect = 16; // keyboard effects are 0 to 16
// A read without a time limit wakes up this often to look again.
constexpr qint64 kHourMs = 3600 * 1000;

} // namespace

// The MD5 hash in hex is 32 characters, which just fits the constructor's limit, and a given model
// gets the same serial number each time.
QByteArray KeyboardConfig::defaultSerial(const QByteArray &model)
{
    return QCryptographicHash::hash("sim:" + model, QCryptographicHash::Md5).toHex();
}

// The order in the body matters: the key places come before the factory reset that looks them up,
// the model's own values come after it, and the kept memory is loaded over both.
SimulatedKeyboard::SimulatedKeyboard(const KeyboardConfig &config, int keyCount, bool sideLight,
                                     bool magnetic, bool gamePad)
    : m_config(config),
      m_keyCount(std::clamp(keyCount, 1, kGridRows * kGridColumns)),
      m_sideLightModel(sideLight),
      m_magnetic(magnetic),
      m_clock(config.clock ? config.clock : tavrin::Clock::system())
{
    // The simulator's own key grid: the keys fill the six rows evenly from
    // the left.
    const int perRow = (m_keyCount + kGridRows - 1) / kGridRows;
    // A place is row * 22 + column. With 84 keys perRow is 14, so key 15 falls in row 1, column 1,
    // which is place 23.
    for (int i = 0; i < m_keyCount; ++i)
        m_keyPlaces.append((i / perRow) * kGridColumns + (i % perRow));

    resetToFactory(ResetScope::Everything);
    // readMemory refuses a serial number longer than 32 bytes, so a longer one is cut here.
    m_state.serial = config.serial.left(32);
    m_state.capabilities = magnetic ? 0x14 : 0x00; // per-key switch types and dead zones
    m_state.statusValue = magnetic ? 1 : 0;
    // Has to be set before loadMemory: readMemory takes a negative value to mean that the model
    // has no game-pad modes, and then accepts only -1 from the file.
    m_state.gamePadMode = gamePad ? 0 : -1;
    buildHandlerTables();
    if (!m_config.memoryPath.isEmpty()) {
        loadMemory();
        // The starting point for memoryChangedLocked. A command that leaves everything as loaded
        // causes no write, and a missing file is not created until something changes.
        m_memoryLast = memoryLocked();
    }

    const QString tracePath = config.tracePath.isEmpty()
                                  ? qEnvironmentVariable("TAVRIN_SIM_TRACE")
                                  : config.tracePath;
    if (!tracePath.isEmpty()) {
        m_trace = std::make_unique<QFile>(tracePath);
        if (!m_trace->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            qDebug().noquote() << "Simulated keyboard: cannot write the trace" << tracePath
                                 << "-" << m_trace->errorString();
            m_trace.reset();
        }
    }
}

SimulatedKeyboard::~SimulatedKeyboard() = default;

// Starts from a default KeyboardState and copies back what outlives a reset. A field added to
// KeyboardState is therefore reset unless it is copied here.
void SimulatedKeyboard::resetToFactory(ResetScope scope)
{
    KeyboardState fresh;
    fresh.serial = m_state.serial;
    fresh.chargingStatus = m_state.chargingStatus;
    fresh.batteryLevel = m_state.batteryLevel;
    fresh.gamePadMode = m_state.gamePadMode;
    fresh.capabilities = m_state.capabilities;
    fresh.statusValue = m_state.statusValue;
    fresh.firmwareVersion = m_state.firmwareVersion;
    fresh.firmwareIdent = m_state.firmwareIdent;
    // memoryChangedLocked finds a finished flash by comparing this count with the last one it saw,
    // so a reset must not turn it back.
    fresh.flashesDone = m_state.flashesDone;
    // What the computer streamed is a record of the traffic, not a setting.
    fresh.keyFramesReceived = m_state.keyFramesReceived;
    fresh.sideReportsReceived = m_state.sideReportsReceived;
    fresh.lightSyncReports = m_state.lightSyncReports;
    fresh.wirelessLightReports = m_state.wirelessLightReports;
    // effect, brightness - 1, speed - 1, colour 1, colour 2, direction,
    // full colour, spare
    fresh.keyboardLight = QByteArray::fromHex("010402ff00000000ff000100");
    // A model without side lights still needs 12 bytes, because readMemory accepts no other
    // length.
    fresh.sideLight = m_sideLightModel ? QByteArray::fromHex("0104020000ff00ff00000100")
                                       : QByteArray(12, '\0');
    // The keyboard's own effects; 100 to 102 are computed by the computer
    // and never listed by a keyboard.
    for (quint8 code = 0; code <= kLastKeyboardEffect; ++code)
        fresh.keyboardModes.append(code);
    if (m_sideLightModel) {
        for (quint8 code = 0; code <= 5; ++code)
            fresh.sideModes.append(code);
    }
    // One trigger and one switch type per place, but two dead-zone values, stored side by side:
    // place 23 has entries 46 and 47. Places without a key get zeros, so the lists keep the full
    // lengths of 132 and 264 that the memory file needs.
    for (int i = 0; i < kGridRows * kGridColumns; ++i) {
        fresh.triggers.append(KeyboardState::Trigger());
        fresh.switchTypes.append(m_keyPlaces.contains(i) ? 1 : 0);
        fresh.deadZones.append(m_keyPlaces.contains(i) ? 5 : 0);
        fresh.deadZones.append(m_keyPlaces.contains(i) ? 5 : 0);
    }
    fresh.supportedSwitchTypes = {1, 2, 3, 4};
    // One byte per column with one bit per row; setKeyDepth reports only keys whose bit is set.
    fresh.liveMask = QByteArray(kGridColumns, '\0');
    fresh.snapTapEntries = QByteArray(80, '\0');
    // A profile reset leaves the magnetic settings and the Snap Tap table alone, while lights,
    // sleep times, key tables, macros and advanced keys go back to their defaults.
    if (scope == ResetScope::ProfileOnly) {
        fresh.triggers = m_state.triggers;
        fresh.switchTypes = m_state.switchTypes;
        fresh.deadZones = m_state.deadZones;
        fresh.reportRate = m_state.reportRate;
        fresh.antiShake = m_state.antiShake;
        fresh.liveMask = m_state.liveMask;
        fresh.snapTapEntries = m_state.snapTapEntries;
        fresh.snapTapOn = m_state.snapTapOn;
    }
    m_state = fresh;
}

// ---- sessions and reports -------------------------------------------------

int SimulatedKeyboard::openSession()
{
    // Opening a session ends the one before it, because only the latest number counts as alive.
    // Unread reports are thrown away so that the new reader does not get answers meant for the old
    // one.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!presentLocked())
        return -1;
    ++m_session;
    m_pending.clear();
    m_wakeRequested = false;
    m_nextStatus = m_clock->nowMs() + m_config.firstStatusDelayMs;
    return m_session;
}

bool SimulatedKeyboard::isPresent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return presentLocked();
}

SimulatedKeyboard::BusState SimulatedKeyboard::busState() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BusState bus;
    bus.present = presentLocked();
    bus.departures = m_departures;
    // A return time is given only during a restart; an unplugged keyboard has none, as it waits
    // for replug.
    if (m_present && m_clock->nowMs() < m_offBusUntil)
        bus.backAtMs = m_offBusUntil;
    return bus;
}

bool SimulatedKeyboard::presentLocked() const
{
    // A restarting keyboard is off the bus for a moment.
    return m_present && m_clock->nowMs() >= m_offBusUntil;
}

// The restart time needs no check here: leaveBusLocked has already moved the number on, and
// openSession hands out no new one until the keyboard is back.
bool SimulatedKeyboard::sessionAliveLocked(int session) const
{
    return m_present && session == m_session;
}

// Handles one report under the lock and returns the caller's length, even when only the first 64
// bytes were used. It returns -1 for a dead session, a null pointer or an injected failure.
int SimulatedKeyboard::write(int session, const unsigned char *data, size_t length)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!sessionAliveLocked(session) || !data)
        return -1;
    // Tested before anything is recorded, so a failed write does not appear in the received
    // reports or the trace and reaches no handler.
    if (length > 1 && writeFailsLocked(data[1]))
        return -1;
    QByteArray report(reinterpret_cast<const char *>(data), int(std::min<size_t>(length, kReportSize)));
    report.resize(kReportSize); // a short report is padded with zeros, as the device sees it
    // QByteArray::resize leaves added bytes uninitialised, so the padding has to be written
    // explicitly.
    if (length < kReportSize)
        std::fill(report.begin() + int(length), report.end(), '\0');
    m_received.append(report);
    if (m_received.size() > kMaxReceivedReports)
        m_received.removeFirst();
    trace("out", report);
    handle(report);
    // Must come after the handler has changed the state but before a mode switch below, since
    // memoryChangedLocked picks its test by the current bootLoader flag.
    const bool memoryChanged = memoryChangedLocked(quint8(report.at(1)));

    // The report that brings the count to zero is still handled and its write succeeds; only then
    // does the keyboard vanish. With disconnectAfter(3) that is the third report.
    if (m_disconnectAfter > 0 && --m_disconnectAfter == 0) {
        m_disconnectAfter = -1;
        m_present = false;
        m_flashImage.clear();
        m_flashNext = -1;
        leaveBusLocked();
    } else if (m_enterBootLoaderAfterCommand) {
        m_enterBootLoaderAfterCommand = false;
        switchModeLocked(true);
    } else if (m_restartAfterCommand) {
        m_restartAfterCommand = false;
        restartLocked();
    }
    m_inputChanged.notify_all();
    // saveMemory locks m_mutex itself, after the file mutex, so calling it with this lock held
    // would deadlock.
    lock.unlock();
    if (memoryChanged)
        saveMemory();
    return int(length);
}

// A half-received flash image does not survive the change of mode. The session ends too, so the
// caller has to open the keyboard again.
void SimulatedKeyboard::switchModeLocked(bool bootLoader)
{
    // Off the bus, and back in the other mode.
    m_state.bootLoader = bootLoader;
    m_leaveBootLoaderAfterCommand = false;
    m_flashImage.clear();
    m_flashNext = -1;
    restartLocked();
}

void SimulatedKeyboard::restartLocked()
{
    // The keyboard drops off the bus and comes back: every open handle is
    // gone, a new open works once it is back.
    m_offBusUntil = m_clock->nowMs() + std::max(m_config.restartMs, 0);
    leaveBusLocked();
}

// Waiting readers are woken so that they find their session number outdated and return -1. The
// departure count lets a caller of busState notice an absence that began and ended between two
// looks.
void SimulatedKeyboard::leaveBusLocked()
{
    ++m_session;
    ++m_departures;
    m_pending.clear();
    m_inputChanged.notify_all();
    notifyBusWatches();
}

// There is no timer: status reports are made when somebody reads or waits, each with the time it
// should have come. With an interval of 1000, the next one due at 5000 and now at 7500, three are
// queued for 5000, 6000 and 7000. At 10000 the backlog exceeds four intervals, so one is queued
// for 10000 instead.
void SimulatedKeyboard::scheduleStatusLocked(qint64 now)
{
    // Without a positive interval the loop below would never get past now. The boot loader sends
    // no status, so its queue can run empty, which takeDueLocked waits for before it restarts a
    // flashed keyboard.
    if (m_config.statusIntervalMs <= 0 || m_state.bootLoader)
        return;
    // Nobody read for a long while: the keyboard does not make up for the
    // reports it would have sent meanwhile.
    const qint64 interval = m_config.statusIntervalMs;
    if (now - m_nextStatus > 4 * interval)
        m_nextStatus = now;
    while (m_nextStatus <= now) {
        QByteArray status = newReply(0x01, 0, 0x0d);
        status[6] = char(m_state.lockSwitches[0] ? 1 : 0);
        status[9] = char(m_state.chargingStatus);
        status[10] = char(m_state.batteryLevel);
        status[11] = char(m_config.connection == Connection::Receiver ? 1 : 0);
        // Set only when a receiver is connected and its keyboard is away.
        status[12] = char(m_config.connection == Connection::Receiver && !m_receiverKeyboardPresent ? 1 : 0);
        status[13] = char(m_state.downloadStatus);
        status[14] = char(m_state.keyboardMode);
        status[15] = char(m_state.statusValue);
        status[18] = char(m_state.capabilities);
        const qint64 due = m_nextStatus;
        m_nextStatus += m_config.statusIntervalMs;
        enqueueLocked(status, due, 0);
    }
}

// Hands out at most one report. The mode switch clears the queue and ends the session, but the
// report has been copied out by then: this read still delivers it and the next one returns -1.
bool SimulatedKeyboard::takeDueLocked(qint64 now, QByteArray *report)
{
    scheduleStatusLocked(now);
    if (m_pending.isEmpty() || m_pending.first().dueMs > now)
        return false;
    *report = m_pending.takeFirst().data;
    // A flashed keyboard restarts once its last answer has been read.
    if (m_leaveBootLoaderAfterCommand && m_pending.isEmpty())
        switchModeLocked(false);
    return true;
}

// Returns the number of bytes copied, 0 when the time is up and -1 once the session has ended. A
// report longer than the buffer is cut, and its remainder is lost.
int SimulatedKeyboard::read(int session, unsigned char *data, size_t length, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const qint64 deadline = m_clock->nowMs() + std::max(timeoutMs, 0);
    // The session and the queue are looked at afresh after each wait, because both may have
    // changed in the meantime.
    for (;;) {
        if (!sessionAliveLocked(session))
            return -1;
        const qint64 now = m_clock->nowMs();
        QByteArray report;
        if (takeDueLocked(now, &report)) {
            trace("in", report);
            const size_t n = std::min<size_t>(length, size_t(report.size()));
            std::memcpy(data, report.constData(), n);
            return int(n);
        }
        // Zero looks once without waiting. A negative time means no limit, and as its deadline is
        // simply the starting time, the deadline counts only for positive values.
        if (timeoutMs == 0 || (timeoutMs > 0 && now >= deadline))
            return 0;
        // The wait ends at the earliest of the deadline, the first queued report and the next
        // status, which does not exist until scheduleStatusLocked runs again.
        qint64 wake = timeoutMs < 0 ? now + kHourMs : deadline;
        if (!m_pending.isEmpty())
            wake = std::min(wake, m_pending.first().dueMs);
        if (m_config.statusIntervalMs > 0)
            wake = std::min(wake, m_nextStatus);
        m_clock->waitUntil(lock, m_inputChanged, wake);
    }
}

// Tells whether a report is ready without taking it: 1 for ready, 0 for time up or woken, -1 for
// an ended session. Unlike in read, a negative time does not wait at all.
int SimulatedKeyboard::waitForInput(int session, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const qint64 deadline = m_clock->nowMs() + std::max(timeoutMs, 0);
    for (;;) {
        if (!sessionAliveLocked(session))
            return -1;
        // The request stays set until a wait uses it up, so a wakeUp that comes just before the
        // wait is not lost. It also goes first: the answer is 0 even when a report is ready.
        if (m_wakeRequested) {
            m_wakeRequested = false;
            return 0;
        }
        const qint64 now = m_clock->nowMs();
        scheduleStatusLocked(now);
        if (!m_pending.isEmpty() && m_pending.first().dueMs <= now)
            return 1;
        if (now >= deadline)
            return 0;
        qint64 wake = deadline;
        if (!m_pending.isEmpty())
            wake = std::min(wake, m_pending.first().dueMs);
        if (m_config.statusIntervalMs > 0)
            wake = std::min(wake, m_nextStatus);
        m_clock->waitUntil(lock, m_inputChanged, wake);
    }
}

// Only waitForInput returns because of this; a blocked read goes round its loop and waits on.
void SimulatedKeyboard::wakeUp()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wakeRequested = true;
    m_inputChanged.notify_all();
}

// The payload starts at byte 6 and its length stands in byte 5. A status report has length 0x0d,
// 13 bytes, so it ends with the capabilities in byte 18.
QByteArray SimulatedKeyboard::newReply(quint8 code, quint8 sub, quint8 length) const
{
    QByteArray report(kReportSize, '\0');
    report[0] = 0x01;
    report[1] = char(code);
    report[2] = char(sub);
    report[5] = char(length);
    return report;
}

// Checked by reply only. Status reports and replyFromReceiver go straight to enqueueLocked and so
// get through while the keyboard is away.
bool SimulatedKeyboard::forwardsReplies() const
{
    // A receiver whose keyboard is away answers nothing but its status.
    return m_config.connection == Connection::Usb || m_receiverKeyboardPresent || m_state.bootLoader;
}

// Needs m_mutex held. A reply held back here never reaches enqueueLocked, so it uses up no
// injected fault. The tag lets cancelTagged withdraw it while it is unread.
void SimulatedKeyboard::reply(QByteArray report, int extraDelayMs, int tag)
{
    if (!forwardsReplies())
        return;
    enqueueLocked(report, m_clock->nowMs() + m_config.latencyMs + extraDelayMs, tag);
}

void SimulatedKeyboard::replyFromReceiver(QByteArray report)
{
    enqueueLocked(report, m_clock->nowMs() + m_config.latencyMs, 0);
}

// Readers look only at the first entry, so the queue has to stay sorted. When it is full the
// newcomer is dropped, even if it would be due before the others.
void SimulatedKeyboard::insertPendingLocked(const PendingReport &pending)
{
    // Like a hidraw node, the keyboard keeps at most 64 unread reports and
    // drops what comes beyond.
    if (m_pending.size() >= 64)
        return;
    // Sorted by due time; reports due at the same time keep their order.
    auto at = std::upper_bound(m_pending.begin(), m_pending.end(), pending.dueMs,
                               [](qint64 t, const PendingReport &p) { return t < p.dueMs; });
    m_pending.insert(at, pending);
}

// At most one injected fault acts on a report: the first in the list that matches. Code 0 and a
// negative sub code match anything, and the sub code is compared with payload byte 6, not with the
// sub byte at 2.
void SimulatedKeyboard::enqueueLocked(QByteArray report, qint64 due, int tag)
{
    const quint8 code = quint8(report.at(1));
    for (int i = 0; i < m_faults.size(); ++i) {
        Fault &fault = m_faults[i];
        if (fault.replyCode != 0 && fault.replyCode != code)
            continue;
        if (fault.subCode >= 0 && (report.size() <= 6 || quint8(report.at(6)) != fault.subCode))
            continue;
        // A skipped report goes out unchanged and is hidden from later faults as well. With skip 1
        // and count 2 the first match passes, the second and third are hit, and the fourth passes.
        if (fault.skip > 0) {
            --fault.skip;
            break;
        }
        // Copied because removeAt invalidates the reference.
        const Fault applied = fault;
        if (--fault.count <= 0)
            m_faults.removeAt(i);
        switch (applied.kind) {
        case Fault::Drop:
            return;
        case Fault::Delay:
            // The queue is sorted by due time, so replies queued later can overtake this one.
            due += applied.value;
            break;
        case Fault::Truncate:
            report.truncate(std::clamp(applied.value, 0, kReportSize));
            break;
        // Puts a report of made-up bytes in front of the real one, which still follows with the
        // same due time. The bytes come from a running seed, so the same starting seed repeats
        // them. The extra report has tag 0 and stays when the real one is cancelled.
        case Fault::Garbage: {
            QByteArray garbage(kReportSize, '\0');
            for (char &byte : garbage) {
                m_garbageSeed ^= m_garbageSeed << 13;
                m_garbageSeed ^= m_garbageSeed >> 17;
                m_garbageSeed ^= m_garbageSeed << 5;
                byte = char(m_garbageSeed & 0xff);
            }
            insertPendingLocked(PendingReport{garbage, due, 0});
            break;
        }
        }
        break;
    }
    insertPendingLocked(PendingReport{report, due, tag});
}

// Tag 0 is shared by status reports, receiver replies and garbage, so cancelling it would remove
// those too.
void SimulatedKeyboard::cancelTagged(int tag)
{
    m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                   [tag](const PendingReport &p) { return p.tag == tag; }),
                    m_pending.end());
}

// One line per report, the direction followed by hex bytes, flushed at once so that it survives a
// crash. Incoming reports are traced when they are read, not when they are queued, so dropped ones
// do not appear.
void SimulatedKeyboard::trace(const char *direction, const QByteArray &report)
{
    if (!m_trace)
        return;
    m_trace->write(direction);
    m_trace->write(" ");
    m_trace->write(report.toHex(' '));
    m_trace->write("\n");
    m_trace->flush();
}

// The echo command works in both modes and is therefore tested first. The boot loader bypasses the
// handler table, and outside it a command without a handler is ignored without a reply.
void SimulatedKeyboard::handle(const QByteArray &report)
{
    if (quint8(report.at(1)) == kEchoCommand) {
        onEcho(report);
        return;
    }
    if (m_state.bootLoader) {
        handleBootLoader(report);
        return;
    }
    const auto it = m_handlers.constFind(quint8(report.at(1)));
    if (it != m_handlers.constEnd())
        (this->*it.value())(report);
}

// ---- test controls ----------------------------------------------------------

void SimulatedKeyboard::setLatency(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_config.latencyMs = std::max(ms, 0);
}

// enqueueLocked applies a fault before it tests the count, so one with count 0 would still strike
// once; such faults are not taken in.
void SimulatedKeyboard::injectFault(const Fault &fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (fault.count > 0)
        m_faults.append(fault);
}

void SimulatedKeyboard::failWrites(quint8 command, int count, int skip)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (count > 0)
        m_writeFaults.append({command, count, std::max(skip, 0)});
}

// The first entry for this command decides. With skip 2 and count 1 two writes pass, the third
// fails and the entry is removed. The count must start above zero, as removal waits for exactly 0.
bool SimulatedKeyboard::writeFailsLocked(quint8 command)
{
    for (auto it = m_writeFaults.begin(); it != m_writeFaults.end(); ++it) {
        if (it->command != command)
            continue;
        if (it->skip > 0) {
            --it->skip;
            return false;
        }
        if (--it->count == 0)
            m_writeFaults.erase(it);
        return true;
    }
    return false;
}

void SimulatedKeyboard::disconnectAfter(int reports)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_disconnectAfter = reports > 0 ? reports : -1;
}

// A second call does nothing, so one absence counts as one departure.
void SimulatedKeyboard::unplug()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_present)
        return;
    m_present = false;
    m_flashImage.clear();
    m_flashNext = -1;
    leaveBusLocked();
}

// Handles from before the absence stay dead, because the session number has moved on; a new
// openSession is needed. The keyboard's state is kept.
void SimulatedKeyboard::replug()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_present)
        return;
    m_present = true;
    notifyBusWatches();
}

// Not a departure from the bus: sessions live on and replies already queued are still delivered.
// The change shows in later replies and in byte 12 of the next status report made.
void SimulatedKeyboard::setReceiverKeyboardPresent(bool present)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_receiverKeyboardPresent = present;
}

// Status reports already in the queue keep the old values.
void SimulatedKeyboard::setBattery(quint8 chargingStatus, quint8 level)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state.chargingStatus = chargingStatus;
    m_state.batteryLevel = level;
}

void SimulatedKeyboard::setDownloadStatus(quint8 status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state.downloadStatus = status;
}

void SimulatedKeyboard::setKeyboardMode(quint8 mode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state.keyboardMode = mode;
}

// Survives a factory reset, which copies it over, but is not part of the memory file.
void SimulatedKeyboard::setCapabilities(quint8 capabilities)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state.capabilities = capabilities;
}

// Missing bytes of a short report stay zero and those past the eighth are ignored. It takes the
// same path as a reply, so latency, faults and an absent receiver keyboard affect it. Since reply
// wakes nobody, the notification is needed here.
void SimulatedKeyboard::sendKeyReport(const QByteArray &bootReport)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QByteArray report = newReply(0x04, 0, 0x08);
    for (int i = 0; i < 8 && i < bootReport.size(); ++i)
        report[6 + i] = bootReport.at(i);
    reply(report);
    m_inputChanged.notify_all();
}

void SimulatedKeyboard::sendKeyFunction(quint8 type, quint8 layer, quint8 key, bool pressed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QByteArray report = newReply(0x20, 0, 0x05);
    report[6] = char(type);
    report[8] = char(layer);
    report[9] = char(key);
    report[10] = char(pressed ? 1 : 0);
    reply(report);
    m_inputChanged.notify_all();
}

// Sends nothing for a place outside the grid or not live. Row 2, column 5 is live when byte 5 of
// the mask has the bit 1 << 2, which is 4; the range check must come first because it guards that
// access.
void SimulatedKeyboard::setKeyDepth(int row, int column, quint8 depth)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (row < 0 || row >= kGridRows || column < 0 || column >= kGridColumns)
        return;
    if (!(quint8(m_state.liveMask.at(column)) & (1u << row)))
        return;
    QByteArray report = newReply(0x21, 0, 0x18);
    report[6] = 1;
    report[7] = char(row);
    report[8] = char(column);
    report[9] = char(depth);
    reply(report);
    m_inputChanged.notify_all();
}

// Nothing is saved here: the new values reach the file with the next write that changes memory.
// Keep each to 32 bytes, the most readMemory accepts.
void SimulatedKeyboard::setFirmware(const QByteArray &version, const QByteArray &ident)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state.firmwareVersion = version;
    m_state.firmwareIdent = ident;
}

// Returns a copy made under the lock, so the caller's snapshot does not follow later changes.
KeyboardState SimulatedKeyboard::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

QList<QByteArray> SimulatedKeyboard::receivedReports() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

int SimulatedKeyboard::handshakeCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_handshakes;
}

void SimulatedKeyboard::clearReceivedReports()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
}

// Uses the same layout as liveMask, a byte per column and a bit per row: place 23 is column 1, row
// 1, and sets the value 2 in byte 1.
QByteArray SimulatedKeyboard::keyPlaceMask() const
{
    QByteArray mask(kGridColumns, '\0');
    for (int place : m_keyPlaces)
        mask[place % kGridColumns] = char(quint8(mask.at(place % kGridColumns)) | (1u << (place / kGridColumns)));
    return mask;
}

} // namespace sim
} // namespace drovik
