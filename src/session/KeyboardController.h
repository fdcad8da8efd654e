#pragma once
// What a page asks of one keyboard, said as what the user meant: apply these
// trigger values to these keys, reset a profile, calibrate, choose an effect,
// bind a key. Each operation builds the keyboard's reports, sends them
// through the session's transport, keeps the profile store in step and
// reports the outcome by its return value or a signal; the page only shows.
// One per session (KeyboardSession::controller()); it lives and ends with its
// session and holds no widget.
//
// The operations are grouped by what they touch, each group in a file of its
// own (KeyboardController<Group>.cpp).

#include "deviceBase/receiverLightState.h"
#include "drovikSdkTypes.h"
#include "drovikSdkXmlRecords.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <list>
#include <memory>

#include "session/KeyboardStoreFiles.h"

class KeyboardSession;
class KeyboardState;
class LightProfileStore;
class MainHidInterFace;
class lightDealMain;
struct KeyTriggerValues;
struct hidStructInfoAll;

// The store files an operation reads and writes, in the local 8-bit form
// the store takes; empty when not known (no keyboard open).
struct KeyboardStorePaths
{
    QByteArray profile;         // the keyboard's profile file
    QByteArray magneticProfile; // its trigger profiles (magnetic keyboards)
    QByteArray snapTap;         // its Snap Tap pairs
    QByteArray axisTrigger;     // its keys' trigger values
    QByteArray seniorKey;       // the advanced keys (shared by every keyboard)
    QByteArray macro;           // the macro library (shared by every keyboard)
};

class KeyboardController : public QObject
{
    Q_OBJECT
public:
    explicit KeyboardController(KeyboardSession *session);
    ~KeyboardController() override;

    KeyboardSession *session() const { return m_session; }

    // ---- the keyboard's state ----
    // (KeyboardControllerState.cpp)
    // What the keyboard told and what is kept about it while it is open
    // (its session's); none for a controller without a session.
    KeyboardState *state() const;

    // The profile and the layer (0 Default, 1 FN) the pages edit, kept in
    // state(): its current profile and layer. Selecting changes no file (the
    // file's own current profile is setCurrentProfile's).
    void selectProfile(int profile);
    void selectLayer(int layer);
    void selectProfileAndLayer(int profile, int layer);

    // The store files of this keyboard and the shared ones. Every operation
    // reads them here.
    KeyboardStorePaths storePaths() const;

    // ---- trigger values, calibration, profiles and downloads ----
    // (KeyboardControllerTrigger.cpp)
    // Each report goes out through the session's transport. False when it
    // did not: no keyboard (the transport is gone), or the transport would
    // not take it (logged).

    // A key by its code and grid place.
    struct Key
    {
        int code = 0;
        int row = 0;
        int column = 0;
    };
    // The trigger values a key holds.
    struct TriggerValues
    {
        int mode = 0;
        int press = 0;
        int release = 0;
        int rapidPress = 0;
        int rapidRelease = 0;
    };
    // Whether the keyboard is there to take reports (its transport open,
    // and it has not left).
    bool hasKeyboard() const;
    // The keys' travel is reported live: these keys, or, with none, the
    // calibration view's (every key, as the keyboard chooses), or no more.
    bool watchKeyTravel(const QList<QPair<int, int>> &places);
    bool stopWatchingKeyTravel();
    bool setCalibrationView(bool on);
    bool watchCalibrationKey(int row, int column);
    // Asks one key's trigger values (the answer comes through the link).
    bool queryKeyTriggerValues(int row, int column);
    // Applies the values to the keys in one report; once sent, they are
    // kept in the trigger store under the default layer's current profile.
    // Refused, with nothing sent or stored, without keys, with a key off
    // the grid or a value a report cannot carry.
    enum class Applied { Done, NotSent, Refused };
    Applied applyTriggerValues(const QList<Key> &keys, const TriggerValues &values);
    // The keyboard's own default trigger values for every key.
    bool restoreDefaultTriggerValues();
    // Sends the trigger values the store keeps for `profile`, key by key,
    // and returns them; false (nothing sent) when the store cannot be read
    // or the keyboard is not there (hasKeyboard()).
    bool resendStoredTriggerValues(int profile, std::list<axisTriggerDataStu> *sent);
    bool setAntiShake(int value);
    bool setReportRate(int rate);
    bool querySnapTapSwitch();
    bool setSnapTapSwitch(int value);
    // The whole board's switch types (one id per grid place, row * 22 +
    // column) and dead zones (top, bottom per place): false when one of the
    // table's reports did not go out.
    bool applySwitchTypes(const QVector<int> &placeTypes);
    bool applyDeadZones(const QVector<QPair<int, int>> &placeTopBottom);
    // Every key's dead zones back to none (a reset); each report that does
    // not go out is logged.
    void clearDeadZones();
    // Calibrates one key; the whole board (every key pressed) or any keys
    // the user presses, started or stopped.
    bool calibrateKey(int row, int column);
    bool runBoardCalibration(bool anyKeys, bool start);

    // ---- calibration runs (KeyboardControllerCalibration.cpp) ----
    // One key at a time: the mode on (state()'s isCalibrating(); the
    // keyboard reports the travel of every key), a key chosen (the keyboard
    // reports that key's), then the start. Off ends the mode and forgets
    // the key. False when the report did not go out.
    bool setKeyCalibrationMode(bool on);
    bool chooseCalibrationKey(int row, int column);
    void forgetCalibrationKey();
    enum class KeyCalibration { Started, NotInMode, NoKey, NotSent };
    KeyCalibration startKeyCalibration();

    // The whole board (every key pressed) or any keys the user presses:
    // started, it runs (state() calibrating) until the keyboard's status
    // ends it (sigBoardCalibrationEnded). Stopped, the keyboard's next
    // status ends it; a keyboard that has not sent one within
    // kCalibrationStopWaitMs (or leaves) ends it without it (NoAnswer).
    static constexpr int kCalibrationStopWaitMs = 2000;
    enum class BoardCalibrationEnd { Done, Failed, NoAnswer };
    bool startBoardCalibration(bool anyKeys);
    bool stopBoardCalibration(bool anyKeys);
    bool isBoardCalibrationRunning() const { return m_boardCalibrationRunning; }

signals:
    // The keys (row, column) the keyboard counts as calibrated so far in a
    // board calibration, with each of its progress and done statuses.
    void sigBoardCalibrationKeys(const QList<QPair<int, int>> &places);
    // A board calibration ended (BoardCalibrationEnd); the keyboard's
    // status may end one that this controller did not start.
    void sigBoardCalibrationEnded(int end);

public:

    // (KeyboardControllerProfiles.cpp) What a profile of the open layer's
    // file keeps beside its keys. The reads leave what they are given as it
    // is when the profile holds no such record or cannot be read.
    void readKeyLocks(int profile, profileFunctionInfo *locks) const;
    void readSleepTimes(int profile, int times[2]) const;
    // The Win-lock choices (1 locked, 0 not); a profile that cannot keep
    // them is logged.
    void storeKeyLocks(int profile, int altTab, int altF4, int shiftTab, int windowsKey);
    // The sleep times the keyboard took, into `profileFile` (the open
    // layer's file when they were asked for); false when it cannot keep them.
    bool storeSleepTimes(const QByteArray &profileFile, int profile, int lightSeconds, int keyboardMinutes);
    // A macro the editor changed: the profile's copy of it (the one the
    // next download sends) is made anew from the macro library, when a key
    // of the profile plays it. A macro gone from the library leaves an
    // empty copy; a library that cannot be read leaves the copy as it is,
    // and a copy that cannot be replaced is put back.
    void refreshMacroCopy(int profile, int macro);

    // The open layer's profiles: made, renamed, made current and deleted.
    enum class ProfileChange { Done, Exists, Missing, Failed };
    // A new profile of this index and name; Exists when the file holds one.
    ProfileChange createProfile(int profile, const QString &name);
    // Missing when the file no longer holds the profile; Failed when it
    // could not keep the name.
    ProfileChange renameProfile(int profile, const QString &name);
    // Deletes the profile; with `triggerValues`, its trigger values go too
    // once the profile is gone.
    ProfileChange deleteProfile(int profile, bool triggerValues);
    // The profile the file names as its current one; false (logged) when
    // the file cannot keep the choice.
    bool setCurrentProfile(int profile);
    // A new profile's trigger values: `travel` to press and to release,
    // the least rapid trigger, for every key given; whatever an earlier
    // profile of this index left in the trigger store goes.
    void writeDefaultTriggerValues(int profile, const QList<Key> &keys, int travel);
    // The profile's name and index; false when the file does not hold it.
    bool profileInfo(int profile, profileNodeInfoStu *node) const;
    bool hasProfile(int profile) const;
    // The keys the profile binds; false when they cannot be read.
    bool profileBindings(int profile, std::list<profileKeyInfoStu> *bindings) const;
    // The keys a magnetic keyboard's own profile binds.
    bool magneticBindings(std::list<profileKeyInfoStu> *bindings) const;
    // The light modes the profile uses: the keyboard's and the side
    // light's, whether its effect runs and whether it follows the screen.
    struct ProfileLightModes
    {
        int keyboard = -1;
        int side = -1;
        int running = -1;
        int synchronize = -1;
    };
    ProfileLightModes profileLightModes(int profile) const;
    // The profile into `target` with the advanced keys and library macros
    // its keys use; false when it could not be written.
    bool exportProfile(int profile, const QString &target) const;
    // Whether the FN layer's current profile binds keys (an export of a
    // default-layer profile does not carry them).
    bool fnLayerBindsKeys() const;

    // ---- a profile file's list, import and reset ----
    // Whether the keyboard's transport is still there (it may be closed:
    // hasKeyboard() says whether it takes reports).
    bool hasTransport() const;

    // (KeyboardControllerProfiles.cpp, KeyboardControllerReset.cpp)

    // The profiles a profile file holds, in file order, and the one it names
    // as current (-1: none, or the file cannot be read). They read the file
    // given: a layer's file is read before it becomes the open one.
    static bool profileList(const QString &profileFile, std::list<profileNodeInfoStu> *nodes);
    static int currentProfileOf(const QString &profileFile);
    // A new profile file in place of one that cannot be read (the store keeps
    // that one aside at the first write): its first profile, index 1, named
    // `name`, as the current one. False when no profile could be written.
    bool startProfileFile(const QString &name);

    // A profile file exported by this program, added to the open layer's
    // file with the next free index, with the advanced keys and library
    // macros its keys use. Nothing is added unless all of it is; a file
    // that is not one profile within the store's limits and checks is
    // refused whole, with what is wrong in it. When keys of the file start
    // programs, acceptLaunches (when given) is asked with them once the file
    // is checked and before anything is stored; its No leaves every store
    // as it was (Declined).
    struct ProfileImport
    {
        enum Result { Imported, BadFile, OtherModel, ProfileFileFull, Declined, Failed };
        Result result = Failed;
        DrovikProfileImportFault fault; // BadFile: what in the file the store refused
        QString name;           // the name the profile took
        bool renamed = false;   // a profile of the file had that name
        QStringList unboundKeys; // keys left unbound: what they played is not in the file, or has no room
        // The imported keys that start a program.
        std::list<profileKeyInfoStu> launches;
    };
    using LaunchQuestion = std::function<bool(const std::list<profileKeyInfoStu> &launches)>;
    ProfileImport importProfile(const QString &source, const LaunchQuestion &acceptLaunches = LaunchQuestion());

    // The current profile back to its first state: on a magnetic keyboard
    // the keyboard's default trigger values, a pause, every key's values
    // read back and kept under the default layer's current profile, the dead
    // zones cleared; a pause, then the profile emptied and made again with
    // its name and default lights (restoreProfile), and the keyboard's own
    // reset. The pauses and the reads are the session's waits.
    static constexpr int kResetPauseMs = 250;
    struct ProfileRestore
    {
        int profile = 1;         // the open layer's current profile
        QString newName;         // its name when the file no longer holds it
        bool lightSynchronize = false; // new light settings follow the screen
        int keyCount = 0;        // the layout the default custom lights are placed on
        QString model;
    };
    struct ProfileReset
    {
        ProfileRestore restore;
        bool magnetic = false;
        bool deadZones = false; // the keyboard keeps dead zones
        // What the page shows as the reset goes: the defaults were sent, the
        // keys' values read back (drawn before they are stored), the dead
        // zones cleared, the profile made again (before the keyboard's reset
        // goes out, so what the page sends for it goes first).
        std::function<void()> defaultsSent;
        std::function<void(const KeyTriggerValues &)> keysRead;
        std::function<void()> deadZonesCleared;
        std::function<void()> profileRestored;
    };
    enum class ResetOutcome {
        Done,
        // the profile and the keyboard were reset, but the keys' values
        // read back could not be kept in the trigger store
        TriggerValuesNotStored,
        // the profile could not be emptied (nothing changed or sent)
        RestoreFailed,
        // the profile was emptied but could not be made again (nothing sent)
        ProfileNotRemade,
        // the profile was made again, but the keyboard's reset could not be
        // sent
        NotSent,
        // the keyboard left (or was not there): the profile was not touched
        KeyboardGone,
        // a reset runs already
        Busy,
    };
    // Starts the reset; `done` runs once with its outcome (at once for
    // Busy and a keyboard that is not there).
    void resetProfile(ProfileReset reset, std::function<void(ResetOutcome)> done);
    bool isResettingProfile() const { return m_reset != nullptr; }
    // Ends a running reset without its outcome (its page is going away).
    void cancelProfileReset();
    // The profile emptied and made again with its name (or newName) and its
    // default light settings, then the keyboard's factory reset and a query
    // of its sleep times; the record of the last download is forgotten.
    // `restored` runs between the store and the reports.
    ResetOutcome restoreProfile(const ProfileRestore &restore, const std::function<void()> &restored = {});

    // ---- the open layer's profile list: what the profile bar asks ----
    // (KeyboardControllerProfileList.cpp) The open layer's file is the
    // profile file of storeFiles(); the current profile and the layer are
    // state()'s.

    // The name a new profile of this index gets on the selected layer:
    // "Profile<n>" on the Default layer, "ProfileFN<n>" on the FN layer.
    QString newProfileName(int profile) const;
    // What a new profile gets beside its name: the default lights (following
    // the screen with lightSynchronize); on the Default layer the five
    // custom-light schemes placed on keyCount keys of `model` and, on a
    // magnetic keyboard, `keys` at half their travel (`travel`, the full
    // travel in steps).
    struct NewProfile
    {
        bool lightSynchronize = false;
        int keyCount = 0;
        QString model;
        bool magnetic = false;
        QList<Key> keys;
        int travel = 0;
    };
    // A new profile after the last one of the open layer's file (an index
    // is not used again while a later one exists), with its defaults. Full
    // when the file holds the most profiles it may; Failed when the file
    // cannot be read or written.
    struct ProfileAdded
    {
        enum Result { Done, Full, Exists, Failed };
        Result result = Failed;
        int profile = -1;
    };
    ProfileAdded addProfile(const NewProfile &defaults);
    // A new profile file in place of one that cannot be read
    // (startProfileFile): its profile 1 is selected and gets its defaults.
    bool startNewProfileFile(const NewProfile &defaults);
    // The current profile deleted, with its trigger values on a magnetic
    // keyboard's Default layer; the file's first profile left becomes the
    // current one (selected and named current in the file).
    ProfileChange deleteCurrentProfile(bool magnetic);
    // The profile selected and named current in the file; false (logged)
    // when the file could not keep the choice (the profile is selected
    // all the same).
    bool makeProfileCurrent(int profile);
    // The keyboard switched to a profile itself: made current when the file
    // holds it; false (logged) when it does not, and nothing changes.
    bool followKeyboardProfile(int profile);
    // The profile a layer's file names as current, or its first one, or 1.
    static int profileToEdit(const QString &profileFile);
    // What the keyboard reports from now on (its lights, sleep times and key
    // locks) is kept in the current profile of `profileFile`.
    void keepReportsIn(const QString &profileFile);
    // The places (row, column) of the keys the keyboard keeps for itself on
    // the FN layer; none before it told them.
    QList<QPair<int, int>> fnLayerKeptKeys() const;
    // A restore of the current profile with the defaults a new one gets.
    ProfileRestore currentProfileRestore(const NewProfile &defaults) const;

    // ---- a profile's lights ----
    // (KeyboardControllerProfileLights.cpp)

    // A new profile's light settings: static red for the keyboard, the side
    // light and the third kind, following the screen when asked.
    void addDefaultLights(int profile, bool synchronize);
    // A new profile's five custom-light schemes; the first two are filled
    // from the model's default lists, placed on its layout.
    void addDefaultCustomLights(int profile, int keyCount, const QString &model);
    // A scheme's keys in the profile, replaced by `keys`; false when the old
    // ones could not be cleared (nothing written).
    bool storeCustomLightScheme(int profile, int scheme, const std::list<customLightKeyDataInfo> &keys);
    bool customLightScheme(int profile, int scheme, std::list<customLightKeyDataInfo> *keys) const;
    // ---- opening, status and firmware ----

    // This keyboard's store files, set by its open (see KeyboardStoreFiles.h).
    KeyboardStoreFiles *storeFiles() { return &m_storeFiles; }
    const KeyboardStoreFiles *storeFiles() const { return &m_storeFiles; }

    // The keyboard's folders and store files, named and made by its open:
    // its data folder under `configDir` by model and serial number (and
    // game-pad mode, state()), with its Default and FN profile files, and a
    // magnetic keyboard's trigger-profile file; each file that exists is
    // kept as it is. The Default file becomes the profile file; a new one
    // gets profile 1 with the default lights (following the screen with
    // lightSynchronize) and custom-light schemes for `keyCount` keys. A magnetic
    // keyboard that takes Snap Tap (state()) gets its Snap Tap file. On an
    // error (no folder can be named or made: `error` says why) no file is
    // set.
    struct StoreFilesOpened
    {
        QString error;
        // The Default profile file was made now (it holds no light settings
        // of the keyboard yet).
        bool profileFileMade = false;
    };
    StoreFilesOpened openStoreFiles(const QString &configDir, const QString &model, int keyCount,
                                    bool lightSynchronize);
    // The magnetic keyboard's trigger file, made where missing (the
    // profiles of the Default file other than the current one get each key
    // at half its travel; the current one gets what the keyboard reports)
    // and used. Nothing before openStoreFiles.
    void openTriggerFile();
    // The Snap Tap file of a keyboard found to take Snap Tap after its
    // store files were opened; nothing before.
    void openSnapTapFile();
    // The profile file of a layer (0 Default, 1 FN) in the data folder;
    // empty before openStoreFiles.
    QString layerProfileFile(int layer) const;

    // Makes a profile file with its first profile (node `nodeName`, index 1)
    // as the current one; a file that exists is kept as it is. True when the
    // file was made.
    bool createProfileFile(const QString &path, const QByteArray &nodeName);
    // Makes the keyboard's Snap Tap file where it is missing, and uses it.
    void useSnapTapFile(const QString &path);
    // Uses the profile file (false, and none in use, when the path is
    // refused); its current profile gets an expand-light node.
    bool useProfileFile(const QString &path);
    // Makes the keyboard's trigger file with ten profiles: the profiles of
    // profileFile other than currentProfile get `defaults` (the current one
    // gets what the keyboard reports when it is read). Does not use it.
    void createTriggerFile(const QString &path, const QString &profileFile, int currentProfile,
                           const std::list<axisTriggerDataStu> &defaults);
    // The trigger values the keyboard's trigger file holds for a profile;
    // none without a file.
    std::list<axisTriggerDataStu> storedTriggerValues(int profile) const;
    // Keeps what the keyboard reported of its keys' trigger values in a
    // profile of its trigger file; a key that did not answer keeps its
    // stored values. False when nothing was written (no answers, no file,
    // no profile) or the file refused it.
    bool storeKeyTriggerValues(int profile, const KeyTriggerValues &values);
    // What the open read of the keys becomes: the current profile's
    // (state()) trigger values, kept as storeKeyTriggerValues keeps them.
    // True when a key that answered held other values in the file before
    // (the keyboard lost what this computer left on it); a key the file
    // held nothing for differs from nothing.
    bool takeKeyTriggerValues(const KeyTriggerValues &values);
    // The effect bytes the lights in use of a profile would send to the
    // keyboard (the keys', and the side light's with sideLight), 12 per
    // light, or one 0xff for a light the profile does not hold.
    QByteArray profileLightReports(const QString &profileFile, int profile, bool sideLight) const;
    // ---- the device page's open (KeyboardControllerOpen.cpp) ----
    // The keyboard's own light settings (its keys', and its side light's
    // when it listed side-light modes) go into the current profile, once
    // per connection: false, with nothing written, when they went in
    // before or there is no keyboard.
    bool takeKeyboardLightsOnce();
    // Asks the keyboard again for its light configurations; from then on
    // the ones it reports are saved into the profile.
    void refreshLights();

    // The open's store steps, in their order. openStores, once the keyboard
    // told its light modes: the Default layer is selected and the light
    // engine takes the device's record and light modes; a keyboard (its
    // record's kind) then gets its store files (openStoreFiles, with the
    // record's model and key count) and profileFile names its Default
    // layer's file, which the page shows next. Anything else gets no files
    // (isKeyboard false). takeOpenLights, once the profile shows: a magnetic
    // keyboard's trigger file (openTriggerFile), and the keyboard's own
    // lights into the current profile once per connection
    // (takeKeyboardLightsOnce); true when they were taken and differed from
    // the profile's (a profile file the open made had none of its own).
    struct OpenedStores
    {
        bool isKeyboard = false;
        QString error;
        bool profileFileMade = false;
        QString profileFile;
    };
    OpenedStores openStores(const hidStructInfoAll &info, const QString &configDir, bool lightSynchronize);
    bool takeOpenLights(bool profileFileMade);
    // Asks the keyboard to restart into its boot loader (a firmware update
    // starts). False when it could not be asked: no keyboard or transport.
    bool enterBootLoader();

    // ---- sleep times, game-pad mode, key locks, light-mode lists ----
    // (KeyboardControllerSettings.cpp) False when the keyboard's link is not
    // there (nothing sent).

    // How long the keyboard has to acknowledge new sleep times.
    static constexpr int kSleepTimeWaitMs = 1400;
    enum class SleepTimes {
        Set,     // the keyboard took them and the profile keeps them
        NotKept, // the keyboard took them, but the profile could not keep them
        NotTaken, // no acknowledgement in time (the keyboard is asked for the times it has)
        Replaced, // a newer request replaced this one (nothing more is done for it)
    };
    // Sends the light's and the keyboard's sleep times (seconds) and whether
    // the keyboard may sleep at all; once the keyboard acknowledges them,
    // `profile` of the keyboard's profile file (as it is now) keeps them and
    // state() takes the prohibit-sleep status.
    // `done` runs once with the outcome, unless the session ends first.
    bool setSleepTimes(int profile, int lightSeconds, int keyboardSeconds, int prohibitSleep,
                       std::function<void(SleepTimes)> done);
    // The game-pad mode (the keyboard restarts into it).
    bool switchGamePadMode(int mode);
    // Locks (1) or frees (0) the Windows key, Shift+Tab, Alt+Tab and Alt+F4.
    bool setKeyLocks(int windowsKey, int shiftTab, int altTab, int altF4);
    // Asks again for the keyboard's light-mode lists when its link has not
    // heard them (a keyboard behind a receiver that was away when the link
    // was made). False when they are there already or nothing was asked.
    bool askMissingLightModes();

    // ---- lighting ----
    // (KeyboardControllerLights.cpp)

    // A controller of a transport that belongs to no session (a bench that
    // streams to a keyboard it opened itself). Only the lighting operations
    // work; the transport stays the caller's.
    explicit KeyboardController(MainHidInterFace *transport);

    // Whether the keyboard's transport is open.
    bool isLightTransportOpen() const;

    // The light-mode report of an effect's record (keys or side light, by
    // its light kind). False when it could not be sent.
    bool sendLightMode(const colorInfoData &record);
    // The keys' light-mode report that follows a custom-light scheme's
    // colours.
    bool sendLightModeAfterCustomColours(const colorInfoData &record);
    // A custom-light scheme's colours (the 132 keys of the light grid, row by
    // row) into the keyboard's custom slot 0 or 1, or, over the receiver,
    // slot 2. False when a report could not be sent.
    bool sendCustomLightColours(const QColor *keyColors, int slot = 2);

    // PC-synchronous mode: on, the keyboard takes its colours from the
    // computer; off, it runs its own effects again. The keyboard forgets
    // after a few seconds: the stream says it again (a keep-alive).
    bool sendLightSynchronous(bool on);
    // Whether the transport takes light frames (streamLightFrame).
    void setLightFramesEnabled(bool enabled);
    // One USB colour frame of a computed effect: the 132 key colours (row by
    // row) and the first sideLeds side colours. False when the keyboard is
    // not open (the rest of the frame is not sent).
    bool streamLightFrame(const QColor *keyColors, const QColor *sideColors, int sideLeds);

    // The light state of a keyboard behind its receiver.
    bool streamReceiverLightState(const ReceiverLightState &state);

    // What the keyboard's profile file (storeFiles(): Profile, read at each
    // call) keeps of its lighting. Made on first use; it lives as long as
    // the controller.
    LightProfileStore *lightStore();

    // ---- the lighting engine ----
    // (KeyboardControllerLightEngine.cpp) The session's engine
    // (KeyboardSession::lightEngine): what a page asks of the lights the
    // computer computes. Only the shown keyboard's engine runs: the page
    // starts the one it shows and lets go of the one it showed before.

    // The engine, made when first asked for; null without a session or once
    // it has ended.
    lightDealMain *lightEngine() const;
    // The open device's record and the light modes its link read.
    void setLightDevice(const hidStructInfoAll &info);
    // Starts the engine on the current profile's lights (a keyboard left on
    // an effect the computer computes waits for its colours: they stream
    // from the start) with its preview on.
    void startLightEngine(int keyCountCode);
    void stopLightEngine();
    bool isLightEngineRunning() const;
    // The keyboard is no longer shown: its engine stops, and it runs its own
    // effects again.
    void releaseLightEngine();
    // The user chose an effect for the keys or the side light, or changed
    // a value of the one in use (by its record's light kind).
    void chooseKeyLightEffect(const colorInfoData &record);
    void chooseSideLightEffect(const colorInfoData &record);
    void changeLightEffect(const colorInfoData &record);
    // A key pressed on the keyboard, for the effects that react to presses.
    void lightKeyPressed(int row, int column);
    // The custom colours the user gave the keys become the custom effect's
    // (lightDealMain::sendCustomLightToKeyboard).
    void takeCustomLightColours(int reason, int usingFlagIndex);
    // Whether an effect is computed on the computer (custom colours, music,
    // screen colour, hardware sensing).
    static bool isComputerDrivenEffect(int effect);

private:
    // The transport of a controller without a session.
    QPointer<QObject> m_ownTransport;
    LightProfileStore *m_lightStore = nullptr;
    // The frame being streamed, kept between frames (no allocation a frame).
    std::array<std::array<unsigned char, 64>, 12> m_lightFrame{};
    MainHidInterFace *lightTransport() const;

private:
    // trigger values, calibration, profiles and downloads
    bool send(const std::array<unsigned char, 64> &report, const char *failureLog);
    // The default layer's current profile (its file next to the open
    // layer's); -1 when it is not known.
    int defaultLayerProfile() const;

    KeyboardSession *const m_session;
    KeyboardStoreFiles m_storeFiles;

    // a profile reset (KeyboardControllerReset.cpp)
    struct ResetRun
    {
        ProfileReset reset;
        std::function<void(ResetOutcome)> done;
        bool triggerValuesStored = true;
        QPointer<QObject> pause; // the session's wait running now
    };
    std::unique_ptr<ResetRun> m_reset;

    // the sleep times waiting for the keyboard's acknowledgement
    struct SleepTimesRun
    {
        std::function<void(SleepTimes)> done;
        QPointer<QObject> wait; // the session's wait for the acknowledgement
        QMetaObject::Connection acknowledgement;
        bool acknowledged = false;
    };
    std::unique_ptr<SleepTimesRun> m_sleepTimes;
    void endSleepTimes(SleepTimes outcome);
    // Runs `next` once the reset's pause is over; the reset ends when the
    // keyboard leaves meanwhile.
    void resetPause(void (KeyboardController::*next)());
    void resetAfterDefaults();
    void resetAfterReadBack(const KeyTriggerValues &values);
    void finishReset();
    void endReset(ResetOutcome outcome);

    // the calibration runs (KeyboardControllerCalibration.cpp)
    void followCalibrationStatus();
    void boardCalibrationStatus(int status);
    void endBoardCalibration(BoardCalibrationEnd end);
    int m_calibrationRow = -1;
    int m_calibrationColumn = -1;
    bool m_boardCalibrationRunning = false;
    QPointer<QObject> m_calibrationStopWait;
};
