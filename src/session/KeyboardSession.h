#pragma once
// One connected keyboard for as long as it stays connected: its device link
// (which opens the transport, MainHidInterFace, and runs the query chain),
// its device record, its key list, what the keyboard told about itself
// (state()), the download to it and the bounded waits that wait for it. Nothing here touches a widget: the device page observes
// a session through its signals and the link's, and keeps only what a page
// shows.
//
// A session starts when its keyboard arrives (KeyboardSessions::arrive) and
// ends when it leaves (end()): the download stops and lets go of the
// transport, the transport closes, and every wait still running ends as
// "device gone". A download that ran when the session ended still reports
// its (failed) result.
//
// The session also runs the keyboard's side of opening it (open(), in
// KeyboardSessionOpen.cpp) and reads its keys' trigger values back
// (readKeyTriggers()): which reports go out in which order, what is waited
// for and how long, and when the keyboard counts as open. It reports each
// step and what the keyboard answered through signals; the device page does
// with them what a page does (the keyboard view, its stores, the lights).

#include "session/boundedWait.h"
#include "deviceBase/hidStructInfoAll.h"
#include "deviceBase/keyTriggerAnswer.h"
#include "deviceBase/onboardDownloadRecords.h"
#include "session/KeyboardController.h"
#include "session/KeyboardState.h"

#include "drovikSdkXmlRecords.h"
#include "tavrinClock.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <list>
#include <memory>

// The trigger values of a keyboard's keys as it reported them, one key at a
// time.
struct KeyTriggerValues
{
    // The keys were asked (a magnetic keyboard's open, a read of its own);
    // false for an open of a keyboard without magnetic keys.
    bool read = false;
    // The keyboard left before the read ended.
    bool deviceGone = false;
    // Every key of the layout answered, and every answer could be matched
    // to its key.
    bool complete = false;
    int asked = 0;
    // The keys whose answers came and could be matched to them (the others
    // keep what the page had for them).
    QList<oneKeyAxisDataStu> answers;

    // The answers as the trigger store keeps them.
    std::list<axisTriggerDataStu> records() const;
};
Q_DECLARE_METATYPE(KeyTriggerValues)

class DDeviceKeyboardLink;
class DDevicePageDownload;
class MainHidInterFace;
class lightDealMain;

class KeyboardSession : public QObject
{
    Q_OBJECT

public:
    // How long a new link may take for its keyboard's first answers (the
    // light-mode lists) before the session counts as settled without them.
    static constexpr int kLinkReadyWaitMs = 1300;
    // The open's waits: for the light-mode lists, for each key's trigger
    // values, for the status report, the switch types and the dead zones.
    static constexpr int kLightModeWaitMs = 1500;
    static constexpr int kOneKeyWaitMs = 250;
    static constexpr int kTableWaitMs = 2000;

    KeyboardSession(const hidStructInfoAll &record, int linkNumber, std::shared_ptr<tavrin::Clock> clock,
                    const DDevicePageDownloadTiming &downloadTiming = {}, QObject *parent = nullptr);
    // Ends what still runs: the download (its thread joined), the waits (as
    // "device gone" once the session has ended, else without their
    // continuation), the link and its transport.
    ~KeyboardSession() override;
    // Ends every wait without its continuation (its starter is going away).
    void dropWaits();

    // Opens the keyboard through its link and waits for it to settle
    // (sigSettled).
    void start();
    // The keyboard left: see the top of the file. Idempotent.
    void end();
    // Quit: the download and the transport stop at once, without waiting;
    // the destructor joins their threads.
    void stopForQuit();

    QString path() const { return m_path; }
    QString model() const;
    hidStructInfoAll record() const { return m_record; }
    DDeviceKeyboardLink *link() const { return m_link; }
    // What the keyboard told about itself, as its link reads it.
    KeyboardState *state() { return &m_state; }
    const KeyboardState *state() const { return &m_state; }
    // What the pages ask of this keyboard (see KeyboardController.h).
    KeyboardController *controller() { return &m_controller; }
    MainHidInterFace *transport() const;
    // Whether the transport is open and the keyboard has not left.
    bool isConnected() const;
    bool isSettled() const { return m_settled; }
    bool hasEnded() const { return m_ended; }

    // The layout's key codes in the order of the keyboard's onboard key table
    // (read from the model's layout once; empty when it cannot be read).
    // The n-th code is the key at grid row n / 22, column n % 22.
    QVector<int> keyCodes();
    // Asks the keyboard for the trigger values of the key at a grid place;
    // its answer comes as state()'s sigKeyTriggerTold. False when it could
    // not be asked (the keyboard is not connected or the write failed).
    bool queryKeyTrigger(int row, int column);
    // The layout's device type (4: magnetic keys; 3: asked for its sleep
    // times when it opens); 1 when the layout cannot be read.
    int deviceType();
    bool isMagnetic();

    // ---- the open (KeyboardSessionOpen.cpp) ----
    // Whether the keyboard can be opened: it told its serial number and its
    // transport is open.
    bool canOpen() const;
    // Runs the keyboard's side of the open:
    //  0. whether it takes Snap Tap (its model does, or its last status
    //     report says so) goes into state();
    //  1. waits (kLightModeWaitMs) for the light-mode lists: sigOpenLightModesIn;
    //  2. a keyboard of device type 3 is asked for its sleep times;
    //  3. a magnetic keyboard's keys are read (readKeyTriggers), and what
    //     they answered becomes the current profile's trigger values
    //     (KeyboardController::takeKeyTriggerValues): sigOpenKeysRead, for
    //     every keyboard;
    //  4. a magnetic keyboard: waits (kTableWaitMs) for its status report;
    //     one that says the keyboard takes Snap Tap when the open thought it
    //     did not counts (state(), and its Snap Tap file is opened):
    //     sigOpenStatusIn; then, as its capabilities say, asks for its
    //     switch types and its dead zones and waits for each (kTableWaitMs):
    //     sigOpenSwitchTypes, sigOpenDeadZones when they came whole;
    //  5. opened: a keyboard whose trigger values differed from the
    //     profile's no longer vouches for the last download to it
    //     (forgetLastDownload); sigOpenFinished: opened, or not when the
    //     keyboard left meanwhile.
    // A wait that runs out goes on without its answer. The signals are
    // meant for direct connections: a receiver may end the open
    // (cancelOpen()), and nothing more of it runs then.
    void open();
    // Ends a running open without its signals.
    void cancelOpen();
    bool isOpening() const { return m_opening; }
    // Whether the last open's read found trigger values on the keyboard
    // other than the profile's (they replaced them).
    bool openTookTriggerValues() const { return m_openTookTriggerValues; }
    // The link, guarded, for the device page's parts that still follow it.
    QPointer<DDeviceKeyboardLink> guardedLink() const;

    // Reads every key's trigger values back from the keyboard, one key at a
    // time, in the layout's order: each key is asked as soon as the answer
    // for the one before is in, or kOneKeyWaitMs has passed; after the last
    // key the same wait for its answer. `done` runs once, unless the read is
    // cancelled (or a new one started, which cancels this one).
    void readKeyTriggers(std::function<void(const KeyTriggerValues &)> done);
    void cancelKeyTriggerRead();
    bool isReadingKeyTriggers() const { return m_keyTriggerRead != nullptr; }
    // How many keys the running read has asked so far.
    int keyTriggersAsked() const;

    // A download to this keyboard: the request's link and transport are this
    // session's. False when it was refused (the refusal comes as
    // sigDownloadFinished all the same).
    bool startDownload(DDevicePageDownloadRequest request);
    bool isDownloading() const;
    DDevicePageDownload *download() const { return m_download; }

    // ---- downloads and what the keyboard holds (KeyboardSessionDownload.cpp) ----
    // The download this keyboard would get now, from what the session knows:
    // its folders and store files (set by the open; none while the keyboard
    // is not open), its model, its keys in table order, whether it is
    // magnetic and takes Snap Tap, and the shared advanced-key file.
    DDevicePageDownloadRequest downloadRequest(int signalFrom);
    // A download of what the profiles hold now (signalFrom: 0 the key
    // customisation page, 1 the Snap Tap editor). Its outcome comes as
    // sigDownloadFinished; a successful one is recorded in the keyboard's
    // folder first (what the keyboard holds from then on).
    bool startDownload(int signalFrom);
    // Whether the keyboard lacks key settings a download of the profiles
    // would send now (it was not sent, or the profiles changed since); false
    // while it is not open or when that cannot be told.
    bool lacksKeySettings();
    // The keyboard no longer holds what was last downloaded to it (it was
    // reset, or set from elsewhere).
    void forgetLastDownload();
    // The serial number the keyboard told; empty before it did.
    QString serialNumber() const;

    // A bounded wait for this keyboard, owned by the session: it ends as
    // "device gone" when the session ends, and is dropped (its `done` not
    // run) when the session is destroyed.
    DDeviceBoundedWait *startWait(int limitMs, std::function<bool()> condition,
                                  std::function<void(DDeviceBoundedWait::Outcome)> done);

    // ---- the lights ----
    // This keyboard's lighting engine, made when it is first asked for and
    // ended with the session (null once the session has ended). The pages
    // reach it through the controller.
    lightDealMain *lightEngine();
    // The valid state (0 or 1) of each side-light LED of the layout, in the
    // layout's order; empty without a side light or a readable layout.
    QList<int> sideLedValidity();

signals:
    // The keyboard gave its first answers, or did not in time, or left.
    void sigSettled(const QString &path);
    // The transport found the keyboard gone.
    void sigKeyboardGone(const QString &path);
    // The light frames streamed to the keyboard come too slowly.
    void sigLightFramesLate(const QString &path);
    void sigEnded(const QString &path);
    void sigDownloadFinished(const DDevicePageDownloadResult &result);
    // The open's steps (see open()), in this order.
    void sigOpenLightModesIn(const QString &path);
    void sigOpenKeysRead(const QString &path, const KeyTriggerValues &values);
    void sigOpenStatusIn(const QString &path);
    // One switch-type id per grid place (row * 22 + column).
    void sigOpenSwitchTypes(const QString &path, const QList<int> &types);
    // Top and bottom dead zone per grid place.
    void sigOpenDeadZones(const QString &path, const QList<QPair<int, int>> &zones);
    void sigOpenFinished(const QString &path, bool opened);

private:
    // A read of the keys' trigger values in progress.
    struct KeyTriggerRead
    {
        struct Key
        {
            int code = 0;
            int row = 0;
            int column = 0;
        };
        QVector<Key> keys; // the layout's keys with a code, in its order
        int next = 0;
        // The link's answers when a key's wait first ran out; -1: none did.
        int answersAtFirstTimeout = -1;
        std::function<void(const KeyTriggerValues &)> done;
        QPointer<DDeviceBoundedWait> wait;
    };

    void readLayout();
    // A successful download is what the keyboard holds from now on.
    void recordDownload(const DDevicePageDownloadResult &result);
    // A wait of the open: `next` runs when it is over, unless the keyboard
    // left (the open ends not opened) or the open was ended.
    void openStep(int limitMs, std::function<bool()> condition, std::function<void()> next);
    bool openRuns(quint64 run) const { return m_opening && m_openRun == run; }
    void openAfterLightModes();
    void openReadTables();
    void openReadDeadZones();
    void finishOpen(bool opened);
    void queryNextKey();
    void endKeyTriggerRead(bool deviceGone);
    // The one-key answers the link has collected in this read.
    int keyTriggerAnswers() const;

    hidStructInfoAll m_record;
    const QString m_path;
    const int m_linkNumber;
    const std::shared_ptr<tavrin::Clock> m_clock;
    KeyboardState m_state;
    KeyboardController m_controller{this};
    DDeviceKeyboardLink *m_link = nullptr;
    DDevicePageDownload *m_download = nullptr;
    QList<QPointer<DDeviceBoundedWait>> m_waits;
    QPointer<DDeviceBoundedWait> m_readyWait;
    QVector<int> m_keyCodes;
    int m_deviceType = 1;
    bool m_specialEnterKey = false; // the layout's Enter key spans two rows
    bool m_layoutRead = false;
    bool m_settled = false;
    bool m_ended = false;
    // the open: whether it runs, and which one (a new open or a cancel
    // makes the continuations of an older one return)
    bool m_opening = false;
    quint64 m_openRun = 0;
    QPointer<DDeviceBoundedWait> m_openWait;
    bool m_openTookTriggerValues = false;
    std::unique_ptr<KeyTriggerRead> m_keyTriggerRead;

    // the lights
    QPointer<lightDealMain> m_lightEngine;
    QList<int> m_sideLedValidity;
};
