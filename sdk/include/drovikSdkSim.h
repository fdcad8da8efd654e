#pragma once
// The simulated keyboard: an in-process device that speaks the keyboard's
// side of the HID protocol.
//
// The SDK lists simulated keyboards among the connected devices, under paths
// of the form "sim:<model>:usb" (or ":receiver"; a second keyboard of the
// same model and connection gets ":2" appended, and so on). The program
// shows one when the environment variable TAVRIN_SIMULATED_KEYBOARD names a
// model, and one of each model when it names several, separated by commas
// (a second keyboard of a model gets a serial number of its own; a name
// that is no model is logged and skipped); "auto": kShownModel, only while
// no real supported keyboard is attached; "off" or empty: none. Tests add
// their own with addKeyboard().
//
// With TAVRIN_SIM_TRACE=<file> every report is appended to that file as one
// line: "out" (computer to keyboard) or "in" (keyboard to computer) and the
// 64 bytes in hexadecimal.
//
// Each keyboard that TAVRIN_SIMULATED_KEYBOARD shows keeps its onboard memory
// (what a download, the light, trigger and performance settings and a
// firmware update leave on it) between program starts, as a real keyboard
// keeps it across power cycles: in memoryFilePath() (see there). Removing
// that file, or TAVRIN_SIM_MEMORY=off, gives a keyboard fresh from the
// factory. The keyboards tests add keep nothing unless their config names a
// memory file.
//
// A simulated keyboard leaves the bus and comes back as a real one does: when
// it restarts (a new game-pad mode or report rate, into its boot loader and
// out of it after a flash), is unplugged or plugged in again. A BusWatch
// reports each departure and arrival as the system's device events report a
// real keyboard's.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include "tavrinClock.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QFile;

namespace drovik {
namespace sim {

constexpr const char *kDefaultModel = "KBM002HERGB";
// The model "auto" shows: one with every page of the program (magnetic
// switches, key lights and a side light).
constexpr const char *kShownModel = "KBM210HERGB";
// How many of the reports it received a keyboard keeps for inspection. The
// program streams light frames to it for as long as it runs, so the oldest
// give way.
constexpr int kMaxReceivedReports = 100000;

// A report with this command (byte 1) is the tests' marker: the keyboard
// changes nothing for it and answers it with the same bytes (report id
// 0x01) right after the replies it queued before it, also in its boot
// loader and behind a receiver whose keyboard is away; no injected fault
// touches it. Once its answer has been read, every report written before
// it has been taken in and answered, except replies a test delayed on
// purpose (Fault::Delay) and events the keyboard schedules later
// (calibration ends). The program never sends it.
constexpr quint8 kEchoCommand = 0xEC;

enum class Connection { Usb, Receiver };

struct KeyboardConfig
{
    QByteArray model = kDefaultModel;
    Connection connection = Connection::Usb;
    // 32 characters; empty: the keyboard reports no serial number. The
    // default is derived from the model so it stays the same between runs.
    QByteArray serial = defaultSerial(kDefaultModel);
    int latencyMs = 0;            // delay of every reply
    int statusIntervalMs = 1000;  // period of the status report
    int firstStatusDelayMs = 50;  // first status report after an open
    // How long the keyboard is off the bus when it restarts (after a new
    // game-pad mode or report rate, into its boot loader and back after a
    // flash); 0: it is back at once (it still leaves and comes back).
    int restartMs = 0;
    QString tracePath;            // empty: TAVRIN_SIM_TRACE, when set
    // The file the keyboard keeps its onboard memory in: read when the
    // keyboard is made (missing: it leaves the factory; unreadable: it is
    // left as it is and the memory is kept beside it, in "<name>-2.json",
    // with a line in the log), written whenever the memory changes.
    // Empty: it keeps nothing.
    QString memoryPath;
    // The time of the keyboard's latency, status reports, restarts and the
    // waits of reads; null: the system clock.
    std::shared_ptr<tavrin::Clock> clock;

    static QByteArray defaultSerial(const QByteArray &model);
};

// What happens to the keyboard's next replies. Faults are applied in the
// order they were injected; each affects `count` replies whose code matches
// (0 = any reply, status reports included) and, when given, whose byte 6
// matches subCode.
struct Fault
{
    enum Kind {
        Drop,      // the reply is lost
        Delay,     // the reply comes `value` ms late
        Truncate,  // only the first `value` bytes arrive
        Garbage,   // a report of random bytes arrives before the reply
    };
    Kind kind = Drop;
    int count = 1;
    quint8 replyCode = 0;
    int value = 0;
    // Matching replies that pass unharmed before the fault takes effect
    // (skip = 49 with replyCode 0x19: the 50th macro acknowledgement).
    int skip = 0;
    // Only replies whose byte 6 (the sub-command of the 0x21 family) is
    // this; -1: any.
    int subCode = -1;

    // Named ways to say what is injected, e.g.
    // Fault::drop(0x19).times(4).after(10): the 11th to 14th macro
    // acknowledgements are lost. replyCode 0 matches any reply.
    static Fault drop(quint8 replyCode = 0) { return make(Drop, replyCode, 0); }
    static Fault delay(quint8 replyCode, int ms) { return make(Delay, replyCode, ms); }
    static Fault truncate(quint8 replyCode, int bytes) { return make(Truncate, replyCode, bytes); }
    static Fault garbageBefore(quint8 replyCode = 0) { return make(Garbage, replyCode, 0); }
    // How many matching replies it affects; every one from now on with
    // always().
    Fault &times(int replies) { count = replies; return *this; }
    Fault &always() { count = 1 << 30; return *this; }
    // Matching replies that pass unharmed first.
    Fault &after(int passing) { skip = passing; return *this; }
    Fault &withSubCode(int sub) { subCode = sub; return *this; }

private:
    static Fault make(Kind kind, quint8 replyCode, int value)
    {
        Fault fault;
        fault.kind = kind;
        fault.replyCode = replyCode;
        fault.value = value;
        return fault;
    }
};

// One report waiting to be read by the computer.
struct PendingReport
{
    QByteArray data;
    qint64 dueMs = 0; // on the keyboard's clock
    int tag = 0; // scheduled events that a later command may cancel
};

// The keyboard's settings and state, as the reports change them.
struct KeyboardState
{
    QByteArray serial;
    // status report
    quint8 chargingStatus = 0;
    quint8 batteryLevel = 100;
    quint8 receiverKeyboardAbsent = 0;
    quint8 downloadStatus = 0;
    quint8 keyboardMode = 0;
    quint8 statusValue = 0;       // byte 15: 1 = Snap Tap supported
    quint8 capabilities = 0;      // byte 18
    // lights: bytes 6 to 17 of the configuration replies
    QByteArray keyboardLight;
    QByteArray sideLight;
    QList<quint8> keyboardModes;
    QList<quint8> sideModes;
    quint8 speedLevels = 5;
    quint8 brightnessLevels = 5;
    bool lightSync = false;
    QByteArray lastLightFrame;            // the last colour report (0x0E)
    // Light frames streamed by the computer (0x0E): the key colours (132 x
    // red, green, blue, row-major) and the side-LED colours as they stand
    // after the last report of each kind, and how many complete key frames
    // (reports 0 to 7) arrived. A report out of order restarts the frame.
    QByteArray keyFrameColors = QByteArray(132 * 3, '\0');
    QByteArray sideFrameColors;
    int keyFramesReceived = 0;
    int sideReportsReceived = 0;
    int lightSyncReports = 0;             // light-synchronous reports (0x16)
    QByteArray lastWirelessLight;         // the last 2.4 GHz light state (0x28)
    int wirelessLightReports = 0;
    QByteArray customLightColors = QByteArray(132 * 3, '\0'); // slot-2 colours (0x08)
    // The keyboard's own custom-light slots 0 and 1 (0x08 with byte 2 = 0
    // or 1): the 132 key colours, row-major.
    QByteArray customSlotColors[2] = {QByteArray(132 * 3, '\0'), QByteArray(132 * 3, '\0')};
    // performance
    int lightSleepSeconds = 300;
    int keyboardSleepSeconds = 1800;
    quint8 prohibitSleep = 0;
    quint8 lockSwitches[4] = {0, 0, 0, 0}; // Windows key, Shift+Tab, Alt+F4, Alt+Tab
    // The last key report the computer sent back (command 0x03), 8 bytes.
    QByteArray lastKeyEcho;
    int gamePadMode = -1;
    // magnetic keys: per grid place (row * 22 + column)
    struct Trigger { quint8 mode = 0; int press = 150; int release = 150; int rapidPress = 30; int rapidRelease = 30; };
    QList<Trigger> triggers;          // 132
    QList<quint8> switchTypes;        // 132
    QList<quint8> deadZones;          // 264: top, bottom per place
    QList<quint8> supportedSwitchTypes;
    int travelTotal = 400;            // units of the full travel
    quint8 travelFactor = 1;          // hundredths of a millimetre per unit
    quint8 travelThird = 0;
    quint8 travelMinimum = 10;
    quint8 reportRate = 8;
    quint8 antiShake = 5;
    QByteArray liveMask;              // 22 column bytes
    // onboard data written by a download
    QMap<int, QByteArray> keyTables;     // (layer << 8) | packet -> report
    QMap<int, QByteArray> macros;        // (slot << 8) | packet -> report
    QMap<int, QByteArray> advancedKeys;  // slot -> report
    QByteArray snapTapEntries;           // 80 bytes: 20 entries of 4
    quint8 snapTapOn = 0;
    // firmware
    QByteArray firmwareVersion = "V1.00";
    QByteArray firmwareIdent = "SIMBOARD1"; // the board identity an image must name
    // In its boot loader (after command 0x0A) until a flash succeeds: listed
    // under the model's boot-loader ids and answering only the boot
    // loader's reports.
    bool bootLoader = false;
    int flashesDone = 0;
};

class SimulatedKeyboard
{
public:
    SimulatedKeyboard(const KeyboardConfig &config, int keyCount, bool sideLight, bool magnetic,
                      bool gamePad);
    ~SimulatedKeyboard();

    SimulatedKeyboard(const SimulatedKeyboard &) = delete;
    SimulatedKeyboard &operator=(const SimulatedKeyboard &) = delete;

    const KeyboardConfig &config() const { return m_config; }
    // Grid places (row * 22 + column) that hold a key.
    QList<int> keyPlaces() const { return m_keyPlaces; }

    // ---- the computer's side (the SDK backend calls these) ----
    // Every open starts a new session; a restart or an unplug ends it and
    // every call of an older session fails as if the device were gone.
    int openSession();
    bool isPresent() const;
    // Where the keyboard stands on the bus: whether it is there, how often
    // it has left it so far, and, while it restarts, when it is back (on
    // its clock; -1 otherwise).
    struct BusState
    {
        bool present = false;
        int departures = 0;
        qint64 backAtMs = -1;
    };
    BusState busState() const;
    std::shared_ptr<tavrin::Clock> clock() const { return m_clock; }
    int write(int session, const unsigned char *data, size_t length);
    int read(int session, unsigned char *data, size_t length, int timeoutMs);
    int waitForInput(int session, int timeoutMs);
    void wakeUp();

    // ---- test controls ----
    void setLatency(int ms);
    void injectFault(const Fault &fault);
    // The keyboard disappears after it has received `reports` more reports.
    void disconnectAfter(int reports);
    // The next `count` writes of reports with this command byte (byte 1)
    // fail as a broken transfer does, after `skip` such reports went
    // through: the write returns -1 and the keyboard never sees the report.
    void failWrites(quint8 command, int count, int skip = 0);
    void unplug();
    void replug();
    void setReceiverKeyboardPresent(bool present);
    void setBattery(quint8 chargingStatus, quint8 level);
    void setDownloadStatus(quint8 status);
    // Byte 14 of the status report (the keyboard mode some models report).
    void setKeyboardMode(quint8 mode);
    // Byte 18 of the status report: the functions the keyboard offers.
    void setCapabilities(quint8 capabilities);
    // A boot-keyboard key report (reply 0x04) of 8 bytes.
    void sendKeyReport(const QByteArray &bootReport);
    // A key whose function the computer carries out (reply 0x20).
    void sendKeyFunction(quint8 type, quint8 layer, quint8 key, bool pressed);
    // The live depth of a key (reply 0x21 sub-command 1 while it is tracked).
    void setKeyDepth(int row, int column, quint8 depth);
    // The firmware the keyboard reports (a test's starting point).
    void setFirmware(const QByteArray &version, const QByteArray &ident);

    // ---- fault controls (SimFaultControls.cpp) ----
    // A report the keyboard sends without being asked, byte for byte as
    // given (cut or filled with zeros to 64 bytes): what a keyboard with a
    // broken firmware, or one that changed a setting from its own keys,
    // sends. It arrives after the replies queued before it, and no injected
    // fault touches it. Nothing is sent while the keyboard is off the bus.
    void sendUnaskedReport(const QByteArray &report);

    // ---- inspection ----
    KeyboardState state() const;
    // The reports received since the last clear, oldest first; at most the
    // last kMaxReceivedReports.
    QList<QByteArray> receivedReports() const;
    int handshakeCount() const;
    void clearReceivedReports();

private:
    using Handler = void (SimulatedKeyboard::*)(const QByteArray &report);

    void buildHandlerTables();
    // Everything: the keyboard as it leaves the factory. ProfileOnly: the
    // factory reset of the profile (0x13), which keeps the magnetic settings
    // and the Snap Tap table.
    enum class ResetScope { Everything, ProfileOnly };
    void resetToFactory(ResetScope scope);
    void handle(const QByteArray &report);
    void reply(QByteArray report, int extraDelayMs = 0, int tag = 0);
    void enqueueLocked(QByteArray report, qint64 dueMs, int tag);
    void insertPendingLocked(const PendingReport &pending);
    QByteArray newReply(quint8 code, quint8 sub = 0, quint8 length = 0) const;
    void cancelTagged(int tag);
    void scheduleStatusLocked(qint64 nowMs);
    bool takeDueLocked(qint64 nowMs, QByteArray *report);
    bool sessionAliveLocked(int session) const;
    bool writeFailsLocked(quint8 command);
    bool presentLocked() const;
    // A reply of the receiver itself, sent whether or not its keyboard is
    // there (the receiver holds the serial number).
    void replyFromReceiver(QByteArray report);
    void restartLocked();
    void switchModeLocked(bool bootLoader);
    // Off the bus: every open handle is gone, and the watches hear of it.
    void leaveBusLocked();
    void trace(const char *direction, const QByteArray &report);
    bool forwardsReplies() const;

    // onboard memory between program starts (SimOnboardMemory.cpp)
    void loadMemory();
    bool readMemory(const QByteArray &data, QString *problem);
    QByteArray memoryLocked() const;
    // Whether handling `command` changed the memory (then saveMemory()
    // writes it, once the keyboard's lock is free).
    bool memoryChangedLocked(quint8 command);
    void saveMemory();

    // command handlers (SimKeyboardHandlers.cpp)
    void onEcho(const QByteArray &r);
    void onHandshake(const QByteArray &r);
    void onSideLightModesQuery(const QByteArray &r);
    void onKeyEcho(const QByteArray &r);
    void onFullKeyEcho(const QByteArray &r);
    void onKeyboardLight(const QByteArray &r);
    void onSideLight(const QByteArray &r);
    void onCustomLightColours(const QByteArray &r);
    void onKeyboardModesQuery(const QByteArray &r);
    void onCustomLightSupportQuery(const QByteArray &r);
    void onLightFrame(const QByteArray &r);
    void onSettings(const QByteArray &r);
    void onSerialQuery(const QByteArray &r);
    void onSerialWrite(const QByteArray &r);
    void onLightSync(const QByteArray &r);
    void onKeyTable(const QByteArray &r);
    void onMacroPacket(const QByteArray &r);
    void onWirelessLight(const QByteArray &r);
    void onMagnetic(const QByteArray &r);
    void onAdvancedKey(const QByteArray &r);
    void onSnapTap(const QByteArray &r);
    void onSwitchTypes(const QByteArray &r);
    void onDeadZones(const QByteArray &r);
    // 0x29 sub-commands
    void onTriggerApply(const QByteArray &r);
    void onLiveStart(const QByteArray &r);
    void onLiveStop(const QByteArray &r);
    void onTravelRangeQuery(const QByteArray &r);
    void onOneKeyQuery(const QByteArray &r);
    void onTriggerDefaults(const QByteArray &r);
    void onCalibrateKey(const QByteArray &r);
    void onCalibrateAll(const QByteArray &r);
    void onCalibrateAnyStart(const QByteArray &r);
    void onCalibrateAnyStop(const QByteArray &r);
    void onReportRate(const QByteArray &r);
    void onAntiShake(const QByteArray &r);
    // firmware update (SimBootLoader.cpp)
    void onEnterBootMode(const QByteArray &r);
    void handleBootLoader(const QByteArray &r);
    void onBootStart(const QByteArray &r);
    void onBootBlock(const QByteArray &r);
    void onBootFinish(const QByteArray &r);
    void bootAnswer(const QByteArray &r, quint8 status);

    QByteArray calibrationReply(quint8 sub, quint8 status) const;
    QByteArray keyPlaceMask() const;

    KeyboardConfig m_config;
    const int m_keyCount;
    const bool m_sideLightModel;
    const bool m_magnetic;
    QList<int> m_keyPlaces;

    mutable std::mutex m_mutex;
    std::condition_variable m_inputChanged;
    KeyboardState m_state;
    QList<PendingReport> m_pending;
    QList<Fault> m_faults;
    struct WriteFault { quint8 command; int count; int skip; };
    QList<WriteFault> m_writeFaults;
    QList<QByteArray> m_received;
    int m_handshakes = 0;
    int m_nextKeyReport = 0; // the key colour report a light frame goes on with
    int m_session = 0;
    int m_departures = 0;
    bool m_present = true;
    bool m_receiverKeyboardPresent = true;
    bool m_wakeRequested = false;
    int m_disconnectAfter = -1;
    bool m_restartAfterCommand = false;
    bool m_enterBootLoaderAfterCommand = false;
    bool m_leaveBootLoaderAfterCommand = false;
    // The image a flash is receiving: only the announced size (at most
    // 512 KiB), dropped when the flash ends or the keyboard goes away.
    QByteArray m_flashImage;
    int m_flashNext = -1; // offset of the next block; -1: no flash started
    std::shared_ptr<tavrin::Clock> m_clock;
    qint64 m_offBusUntil = 0;
    qint64 m_nextStatus = 0;
    quint32 m_garbageSeed = 0x2545F491u;
    std::unique_ptr<QFile> m_trace;
    QString m_memoryFile;            // the file in use (set once, at the start)
    QByteArray m_memoryLast;         // the memory as it stands (under m_mutex)
    int m_memoryFlashes = 0;         // flashes done when it was taken
    std::mutex m_memoryFileMutex;    // one writer of the memory file at a time
    QByteArray m_memoryWritten;      // what the file holds (under m_memoryFileMutex)
    bool m_memoryProblemLogged = false;

    QMap<quint8, Handler> m_handlers;
    QMap<quint8, Handler> m_magneticHandlers;
};

// Where a keyboard that TAVRIN_SIMULATED_KEYBOARD shows keeps its memory:
// "simulatedKeyboard/<model>_<serial number>.json" in the user's data folder;
// TAVRIN_SIM_MEMORY=<file> names another file, TAVRIN_SIM_MEMORY=off none
// (an empty result: the keyboard keeps nothing). With several keyboards the
// named file is the first one's; each other one keeps its memory beside it,
// in "<file name>_<model>_<serial number>.<suffix>".
QString memoryFilePath(const QByteArray &model, const QByteArray &serial);

// ---- the keyboards the SDK lists ----

// Adds a keyboard and returns its path. An unknown model gives an empty path.
QByteArray addKeyboard(const KeyboardConfig &config);
void removeKeyboard(const QByteArray &path);
void removeAllKeyboards();
std::shared_ptr<SimulatedKeyboard> keyboard(const QByteArray &path);

// ---- the keyboards arriving and leaving ----

// A simulated keyboard that appeared on the bus or left it, with the ids it
// is (or was) listed under: a keyboard in its boot loader arrives under the
// boot loader's ids.
struct BusEvent
{
    bool added = false;
    QByteArray path;
    quint16 vendorId = 0;
    quint16 productId = 0;
};

// Reports the simulated keyboards leaving the bus and arriving, in the
// order they do: added and removed keyboards, unplugged and replugged ones,
// and every restart, which is a departure and, once the keyboard's restart
// time has passed on its clock, an arrival. The keyboards present when the
// watch is made count as known: like the system, it reports changes only.
//
// The watch and `report` live on the thread that makes the watch, which
// runs an event loop: a keyboard that leaves on another thread (the
// transport's write of the command that restarts it) is reported there.
class BusWatch
{
public:
    explicit BusWatch(std::function<void(const BusEvent &)> report);
    ~BusWatch();

    BusWatch(const BusWatch &) = delete;
    BusWatch &operator=(const BusWatch &) = delete;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace sim
} // namespace drovik
