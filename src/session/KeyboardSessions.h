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

#include <memory>

class DDeviceKeyboardLink;
class MainHidInterFace;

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
    // (KeyboardSession::downloadRequest); refused as above.
    bool startDownload(int signalFrom);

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
