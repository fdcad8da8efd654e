#pragma once
// The sessions of the connected keyboards, keyed by HID path as the device
// list keys them: a session starts when its keyboard arrives and ends when
// it leaves, and one of them is the current (open) keyboard's. Downloads go
// to the current keyboard, one at a time over all keyboards.
//
// Widget-free: the device page and the other pages observe the registry and
// its sessions through signals.

#include "session/KeyboardSession.h"

#include "tavrinClock.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class DDeviceKeyboardLink;
class MainHidInterFace;
namespace macroBindings {
struct FreedKey;
}

class KeyboardSessions : public QObject
{
    Q_OBJECT

public:
    explicit KeyboardSessions(std::shared_ptr<tavrin::Clock> clock, QObject *parent = nullptr,
                              const DDevicePageDownloadTiming &downloadTiming = {});
    // Every session ends at once: downloads stop (their threads joined),
    // waits are dropped, transports close.
    ~KeyboardSessions() override;

    // A keyboard arrived: its session starts (one still kept under the same
    // path ends first) and opens it. Returns the new session.
    KeyboardSession *arrive(const hidStructInfoAll &record);
    // The keyboard at path left: its session ends. False when there is none.
    bool remove(const QString &path);
    // Quit: every download and transport stops at once.
    void stopForQuit();

    KeyboardSession *session(const QString &path) const { return m_sessions.value(path); }
    KeyboardSession *sessionOf(const DDeviceKeyboardLink *link) const;
    DDeviceKeyboardLink *link(const QString &path) const;
    QStringList paths() const { return m_sessions.keys(); }
    // The link of every connected keyboard by its path (for the firmware
    // update's list).
    QMap<QString, DDeviceKeyboardLink *> links() const;

    // The open keyboard: set when the page opens it, cleared when it lets it
    // go or the keyboard leaves (sigCurrentChanged with an empty path).
    void setCurrent(const QString &path);
    KeyboardSession *current() const { return m_current; }
    QString currentPath() const { return m_current ? m_current->path() : QString(); }

    // A download to a keyboard's session. Refused (and answered through
    // sigDownloadFinished) while any keyboard's download runs, and without a
    // session (null) or one whose keyboard has left.
    bool startDownload(KeyboardSession *session, const DDevicePageDownloadRequest &request);
    bool isDownloading() const;
    // A download to the current keyboard of what its profiles hold now
    // (KeyboardSession::downloadRequest); refused as above, and while a
    // keyboard is being opened (isOpening()).
    bool startDownload(int signalFrom);

    // ---- a macro deleted from the library ----
    // The library serves every keyboard: every profile file under
    // `libraryFolder` (every keyboard's, connected or not) and in the
    // current keyboard's folder is freed of the macro, both layers and every
    // profile. A key that played it plays nothing now (left bound, it would
    // play whichever macro takes the freed index next), and the profiles'
    // copies of it go. Returns the keys freed.
    QList<macroBindings::FreedKey> forgetDeletedMacro(int macro, const QString &libraryFolder) const;

    // ---- hot-plug rescans ----
    // A hot-plug pass compares the system's keyboards with the sessions once
    // it is over; while they differ (a keyboard came or went during the
    // pass) it runs again, at most kMaxRescans times for one event.
    static constexpr int kMaxRescans = 4;
    // A keyboard arrived or left: a pass runs for it, with a new budget of
    // rescans.
    void hotPlugEventArrived();
    // A pass ended: the next time its owner is idle, rescanDue() compares.
    void hotPlugPassEnded();
    // Whether a pass should run again now: once per ended pass, while the
    // budget lasts and the system lists other keyboards than the sessions.
    bool rescanDue();
    // Whether the system lists other keyboards than there are sessions.
    bool systemListDiffers() const;

    // ==== discovery and hot-plug passes (KeyboardSessionsPasses.cpp) ====
    // The device list's keyboard side: which devices are connected, their
    // sessions started and ended as they come and go, receivers reporting
    // their keyboard, and which keyboard is to be opened. The device page
    // shows the list and opens the keyboard asked for (sigOpenWanted,
    // sigSwitchWanted), telling when its open runs (setOpening) and ends
    // (openEnded).
    //
    // Device events never get lost: one that comes while discovery, a pass
    // or an open runs is handled once that is done, and each pass handles
    // every device that came or went. After a pass the sessions are compared
    // with the system's list, and the pass runs again while they differ
    // (rescanDue).

    // How long after discovery, and the open it started, the update check
    // comes (sigUpdateCheckDue).
    static constexpr int kUpdateCheckDelayMs = 1000;
    // Reads the system's list, starts a session for each connected device
    // and, once they have settled, asks for the first USB keyboard to be
    // opened (or a receiver's keyboard that reported in meanwhile).
    void discover();
    // A supported keyboard arrived (11) or went away (12): a pass runs now
    // or once what runs has ended. Another event reorders the list when
    // nothing runs.
    void deviceEvent(int eventType);
    // Discovery, a pass or an open runs.
    bool isBusy() const { return m_discoveryRunning || m_passRunning || deviceOpening; }
    bool isDiscovering() const { return m_discoveryRunning; }
    // The page opens a keyboard: from its choice (a switch's pause
    // included) to the end of its open.
    void setOpening(bool opening) { deviceOpening = opening; }
    bool isOpening() const { return deviceOpening; }
    // The open has ended, opened or not: the update check and the device
    // events that waited for it follow.
    void openEnded();
    // The open of the keyboard at path succeeded (before openEnded): a
    // receiver's keyboard that a pass asked to open with its light settings
    // read again (sigSwitchWanted's refreshLights, while the page's open
    // ran) is asked for them now.
    void openSucceeded(const QString &path);
    // The connected devices by path (receivers included, online or not).
    QMap<QString, hidStructInfoAll> records() const { return HidStructInfoMap; }
    // Each receiver's last report: 0 its keyboard is there, 1 it is not.
    QMap<QString, int> receiverStatus() const { return DongleStatusMap; }
    // Asks for the next keyboard to open (sigSwitchWanted): preferredArrival
    // when it is listed, else with anyUsable the first USB keyboard or
    // receiver whose keyboard is there. refreshReceiverLights: a receiver's
    // keyboard gets its light settings read again once it is open. Returns
    // whether an open started.
    bool openNextUsable(const QString &preferredArrival, bool anyUsable, bool refreshReceiverLights = false);
    // Runs next once each of the sessions at paths has settled (at once
    // when none is settling).
    void whenSettled(const QStringList &paths, std::function<void()> next);

signals:
    // Discovery read the list: every device in the list's order (USB,
    // receivers, models not connected).
    void sigDeviceListRead(const QList<hidStructInfoAll> &shown);
    // Nothing connected, or nothing usable to open.
    void sigNoKeyboardToOpen();
    // Discovery's first USB keyboard: to be opened now.
    void sigOpenWanted(const hidStructInfoAll &record);
    // A keyboard to switch to, as a click on its tile does.
    void sigSwitchWanted(const hidStructInfoAll &record, bool refreshLights);
    // A pass found a device gone (its record as the list shows it now:
    // offline, named by its model) or come.
    void sigDeviceLeft(const QString &path, const hidStructInfoAll &offline, bool wasOpen);
    void sigDeviceCame(const hidStructInfoAll &record);
    void sigPassEnded(bool removalSeen, bool openRemoved);
    // The list's order may have changed (a device event that is no arrival
    // or removal).
    void sigListOrderChanged();
    // A receiver reported whether its keyboard is there: its record, online
    // or not; then, when it is gone, sigReceiverKeyboardLeft; then
    // sigReceiverListChanged.
    void sigReceiverReported(const hidStructInfoAll &record);
    void sigReceiverKeyboardLeft(const QString &path);
    void sigReceiverListChanged();
    void sigUpdateCheckDue();
    // What the keyboards report that the device page shows: any keyboard's
    // profile switch, mode and light changes; the current
    // keyboard's status report.
    void sigProfileSwitchedOnKeyboard(int profile);
    void sigKeyboardModeChanged(int mode);
    void sigLightsChangedOnKeyboard(int hidType, int ledType);
    void sigCustomLightChangedOnKeyboard(int hidType, int ledType, int usingCustomIndex);
    void sigCurrentStatusReport(int charging, int level, int mode, int receiverValid, const QString &serial);

private:
    void relayReports(KeyboardSession *session);
    void sessionSettled(const QString &path);
    void onDongleStatus(int is24GValid, const QString &path);
    void keyboardGone(const QString &path);
    void workFinished();
    void runPass();
    void finishPass(bool removalSeen, bool openRemoved, const QString &arrivedUsb);
    void removeDevice(const QString &path, bool *wasOpen);
    void scheduleUpdateCheck();

    QMap<QString, hidStructInfoAll> HidStructInfoMap;
    QMap<QString, int> DongleStatusMap;
    bool m_discoveryRunning = false;
    bool m_updateCheckPending = false;
    bool m_passRunning = false;
    bool deviceOpening = false;
    bool m_eventPending = false;
    // a receiver's keyboard reported in while a pass waited for its
    // sessions (the pass's end opens it when no USB keyboard came)
    bool m_receiverReadyDuringPass = false;
    // Quitting: a keyboard the transports lose is not looked for again.
    bool m_stopping = false;
    struct SettleWaiter
    {
        QStringList paths;
        std::function<void()> next;
    };
    QList<SettleWaiter> m_settleWaiters;
    QStringList m_settling;
    // the keyboard whose light settings are read again once it is open
    QString m_refreshLightsPath;

signals:
    void sigSessionStarted(const QString &path);
    void sigSessionSettled(const QString &path);
    void sigSessionEnded(const QString &path);
    // The transport found the keyboard at path gone; the owner handles it as
    // its removal.
    void sigKeyboardGone(const QString &path);
    // The light frames streamed to the keyboard at path come too slowly.
    void sigLightFramesLate(const QString &path);
    void sigCurrentChanged(const QString &path);
    // Once per startDownload(), from whichever session ran or refused it.
    void sigDownloadFinished(const DDevicePageDownloadResult &result);

private:
    void retire(KeyboardSession *session);

    const std::shared_ptr<tavrin::Clock> m_clock;
    const DDevicePageDownloadTiming m_downloadTiming;
    QMap<QString, KeyboardSession *> m_sessions;
    QPointer<KeyboardSession> m_current;
    // A session without a keyboard still answers when it refuses a download.
    KeyboardSession *m_noKeyboard = nullptr;
    int m_linkCounter = 0;
    // hot-plug rescans: whether an ended pass waits for its comparison, and
    // how many more passes the current event may run
    bool m_rescanCheck = false;
    int m_rescansLeft = 0;
};
