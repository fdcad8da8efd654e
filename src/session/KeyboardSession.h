#pragma once
// One connected keyboard for as long as it stays connected: its device link
// (which opens the transport, MainHidInterFace, and runs the query chain),
// its device record, its key list, the download to it and the bounded waits
// that wait for it. Nothing here touches a widget: the device page observes
// a session through its signals and the link's, and keeps only what a page
// shows.
//
// A session starts when its keyboard arrives (KeyboardSessions::arrive) and
// ends when it leaves (end()): the download stops and lets go of the
// transport, the transport closes, and every wait still running ends as
// "device gone". A download that ran when the session ended still reports
// its (failed) result.

#include "device/boundedWait.h"
#include "download/DDevicePageDownload.h"
#include "device/hidStructInfoAll.h"

#include "tavrinClock.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class DDeviceKeyboardLink;
class MainHidInterFace;

class KeyboardSession : public QObject
{
    Q_OBJECT

public:
    // How long a new link may take for its keyboard's first answers (the
    // light-mode lists) before the session counts as settled without them.
    static constexpr int kLinkReadyWaitMs = 1300;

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
    void setRecord(const hidStructInfoAll &record) { m_record = record; }
    DDeviceKeyboardLink *link() const { return m_link; }
    MainHidInterFace *transport() const;
    // Whether the transport is open and the keyboard has not left.
    bool isConnected() const;
    bool isSettled() const { return m_settled; }
    bool hasEnded() const { return m_ended; }

    // The layout's key codes in the order of the keyboard's onboard key table
    // (read from the model's layout once; empty when it cannot be read).
    QVector<int> keyCodes();

    // A download to this keyboard: the request's link and transport are this
    // session's. False when it was refused (the refusal comes as
    // sigDownloadFinished all the same).
    bool startDownload(DDevicePageDownloadRequest request);
    bool isDownloading() const;
    DDevicePageDownload *download() const { return m_download; }

    // A bounded wait for this keyboard, owned by the session: it ends as
    // "device gone" when the session ends, and is dropped (its `done` not
    // run) when the session is destroyed.
    DDeviceBoundedWait *startWait(int limitMs, std::function<bool()> condition,
                                  std::function<void(DDeviceBoundedWait::Outcome)> done);

signals:
    // The keyboard gave its first answers, or did not in time, or left.
    void sigSettled(const QString &path);
    // The transport found the keyboard gone.
    void sigKeyboardGone(const QString &path);
    void sigEnded(const QString &path);
    void sigDownloadFinished(const DDevicePageDownloadResult &result);

private:
    hidStructInfoAll m_record;
    const QString m_path;
    const int m_linkNumber;
    const std::shared_ptr<tavrin::Clock> m_clock;
    DDeviceKeyboardLink *m_link = nullptr;
    DDevicePageDownload *m_download = nullptr;
    QList<QPointer<DDeviceBoundedWait>> m_waits;
    QPointer<DDeviceBoundedWait> m_readyWait;
    QVector<int> m_keyCodes;
    bool m_keyCodesRead = false;
    bool m_settled = false;
    bool m_ended = false;
};
