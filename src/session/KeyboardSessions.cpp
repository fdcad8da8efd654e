/*
 * Keeps one session object per connected keyboard in a map by HID path, and at most one of them as
 * the current one. Sessions enter through arrive() and leave through retire(), which remove() and
 * a second arrival on the same path share. All sessions are child objects of the registry, so one
 * that has left the map while its download runs is still found among the children. Downloads are
 * therefore checked over the children, lookups over the map. An extra session without a keyboard
 * answers requests that have no valid target.
 */
#include "session/KeyboardSessions.h"
#include "deviceLink/DDeviceKeyboardLink.h"
#include "download/DDevicePageDownload.h"

#include "deviceDiscovery/deviceRecords.h"
#include "macro/macroBindings.h"
#include "session/KeyboardController.h"
#include "session/KeyboardStoreFiles.h"

#include <QCoreApplication>
#include <QDebug>

KeyboardSessions::KeyboardSessions(std::shared_ptr<tavrin::Clock> clock, QObject *parent,
                                   const DDevicePageDownloadTiming &downloadTiming)
    : QObject(parent), m_clock(clock ? std::move(clock) : tavrin::Clock::system()), m_downloadTiming(downloadTiming)
{
    // It is left out of m_sessions, so path lookups never return it. Its number is 0; arriving
    // keyboards count from 1.
    m_noKeyboard = new KeyboardSession(hidStructInfoAll(), 0, m_clock, m_downloadTiming, this);
    connect(m_noKeyboard, &KeyboardSession::sigDownloadFinished, this, &KeyboardSessions::sigDownloadFinished);
}

KeyboardSessions::~KeyboardSessions()
{
    // Nothing that waited for a session to settle runs any more.
    m_settleWaiters.clear();
    m_current = nullptr;
    // The children include sessions that the map no longer holds: retired ones still downloading,
    // and m_noKeyboard.
    const QList<KeyboardSession *> sessions = findChildren<KeyboardSession *>(QString(), Qt::FindDirectChildrenOnly);
    m_sessions.clear();
    // Whoever started the waits goes away with the registry: no wait runs
    // its continuation any more.
    for (KeyboardSession *session : sessions) {
        disconnect(session, nullptr, this, nullptr);
        session->dropWaits();
    }
    // Deleted here and not left to the QObject base destructor, which runs only after this class's
    // members are gone.
    qDeleteAll(sessions);
}

KeyboardSession *KeyboardSessions::arrive(const hidStructInfoAll &record)
{
    const QString path = deviceRecords::pathOf(record);
    // Retiring first means listeners hear the old session's end before the new one's start under
    // the same path.
    if (KeyboardSession *old = m_sessions.value(path))
        retire(old);
    auto *session = new KeyboardSession(record, ++m_linkCounter, m_clock, m_downloadTiming, this);
    connect(session, &KeyboardSession::sigSettled, this, &KeyboardSessions::sigSessionSettled);
    connect(session, &KeyboardSession::sigSettled, this, &KeyboardSessions::sessionSettled);
    connect(session, &KeyboardSession::sigKeyboardGone, this, &KeyboardSessions::sigKeyboardGone);
    connect(session, &KeyboardSession::sigKeyboardGone, this, &KeyboardSessions::keyboardGone);
    connect(session, &KeyboardSession::sigLightFramesLate, this, &KeyboardSessions::sigLightFramesLate);
    connect(session, &KeyboardSession::sigDownloadFinished, this, &KeyboardSessions::sigDownloadFinished);
    // Map and settling list are filled before start(), so a signal raised while starting already
    // finds the session in both.
    m_sessions.insert(path, session);
    m_settling.append(path);
    session->start();
    // The link is made as the session starts.
    relayReports(session);
    emit sigSessionStarted(path);
    return session;
}

bool KeyboardSessions::remove(const QString &path)
{
    KeyboardSession *session = m_sessions.value(path);
    if (!session)
        return false;
    retire(session);
    return true;
}

void KeyboardSessions::retire(KeyboardSession *session)
{
    const QString path = session->path();
    // The pointer is compared, so a newer session under the same path would stay in the map.
    if (m_sessions.value(path) == session)
        m_sessions.remove(path);
    // The current session is cleared before end(), but announced after it: listeners then find
    // neither map nor m_current pointing at the ended session.
    const bool wasCurrent = m_current == session;
    if (wasCurrent)
        m_current = nullptr;
    session->end();
    // A download that ran still reports its end; the session goes after it.
    if (session->isDownloading())
        connect(session, &KeyboardSession::sigDownloadFinished, session, &QObject::deleteLater, Qt::QueuedConnection);
    else
        session->deleteLater();
    if (wasCurrent)
        emit sigCurrentChanged(QString());
    emit sigSessionEnded(path);
}

void KeyboardSessions::stopForQuit()
{
    // Set before the sessions stop, so anything they signal while stopping already sees it.
    m_stopping = true;
    for (KeyboardSession *session : qAsConst(m_sessions))
        session->stopForQuit();
}

KeyboardSession *KeyboardSessions::sessionOf(const DDeviceKeyboardLink *link) const
{
    // Without this, a null argument would match a session that has no link.
    if (!link)
        return nullptr;
    for (KeyboardSession *session : qAsConst(m_sessions)) {
        if (session->link() == link)
            return session;
    }
    return nullptr;
}

DDeviceKeyboardLink *KeyboardSessions::link(const QString &path) const
{
    const KeyboardSession *s = m_sessions.value(path);
    return s ? s->link() : nullptr;
}

QMap<QString, DDeviceKeyboardLink *> KeyboardSessions::links() const
{
    QMap<QString, DDeviceKeyboardLink *> out;
    for (auto it = m_sessions.constBegin(); it != m_sessions.constEnd(); ++it)
        out.insert(it.key(), it.value()->link());
    return out;
}

void KeyboardSessions::setCurrent(const QString &path)
{
    // An unknown path gives null like an empty one: the current keyboard is cleared and the signal
    // carries an empty path.
    KeyboardSession *next = path.isEmpty() ? nullptr : m_sessions.value(path);
    if (next == m_current)
        return;
    m_current = next;
    emit sigCurrentChanged(next ? path : QString());
}

bool KeyboardSessions::isDownloading() const
{
    for (const KeyboardSession *session : findChildren<KeyboardSession *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (session->isDownloading())
            return true;
    }
    return false;
}

bool KeyboardSessions::startDownload(KeyboardSession *session, const DDevicePageDownloadRequest &request)
{
    // One download at a time: the running one refuses the new request and
    // answers it (also when it writes to a keyboard that has left since).
    for (KeyboardSession *each : findChildren<KeyboardSession *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (each->isDownloading())
            return each->download()->start(request);
    }
    // Comparing the pointer, not just the path, turns down a session that was replaced by a new
    // one on the same path.
    const bool known = session && m_sessions.value(session->path()) == session;
    return (known ? session : m_noKeyboard)->startDownload(request);
}

bool KeyboardSessions::startDownload(int signalFrom)
{
    if (isOpening()) {
        // The open keyboard's folder and stores are not settled yet. (The
        // text is the device page's, which tells it.)
        qDebug().noquote() << "[Download start] signalFrom:" << signalFrom << "refused: a keyboard is being opened";
        DDevicePageDownloadResult refusal;
        refusal.signalFrom = signalFrom;
        refusal.message = QCoreApplication::translate(
            "DDevicePage", "The keyboard is still being opened. Please try again in a moment.");
        // Queued, so the caller has its false back before the refusal is signalled.
        QMetaObject::invokeMethod(
            this, [this, refusal] { emit sigDownloadFinished(refusal); }, Qt::QueuedConnection);
        return false;
    }
    KeyboardSession *session = m_current;
    DDevicePageDownloadRequest request;
    request.signalFrom = signalFrom;
    // With no current keyboard the request carries only signalFrom, which lets the refusal still
    // name its origin.
    if (session)
        request = session->downloadRequest(signalFrom);
    return startDownload(session, request);
}

// ---- a macro deleted from the library --------------------------------------------------------

QList<macroBindings::FreedKey> KeyboardSessions::forgetDeletedMacro(int macro, const QString &libraryFolder) const
{
    if (macro < 0)
        return {};
    // The current keyboard's folder may overlap the library's, so files already listed are skipped
    // and each is handled once.
    QStringList files = macroBindings::profileFilesUnder(libraryFolder);
    const KeyboardStoreFiles *stores = m_current ? m_current->controller()->storeFiles() : nullptr;
    if (stores && !stores->dataDir().isEmpty()) {
        for (const QString &file : macroBindings::profileFilesUnder(stores->dataDir())) {
            if (!files.contains(file))
                files << file;
        }
    }
    const macroBindings::Outcome outcome = macroBindings::freeKeysOfMacro(files, macro);
    for (const QString &problem : outcome.problems)
        qDebug().noquote() << "Deleted macro" << macro << ":" << problem;
    if (!outcome.freed.isEmpty())
        qDebug() << "Macro" << macro
                 << "was deleted; the keys that played it lost their binding:" << outcome.freed.size();
    return outcome.freed;
}

// ---- hot-plug rescans ------------------------------------------------------------------------

void KeyboardSessions::hotPlugEventArrived()
{
    // The budget is reset, not added to.
    m_rescansLeft = kMaxRescans;
}

void KeyboardSessions::hotPlugPassEnded()
{
    m_rescanCheck = true;
}

bool KeyboardSessions::rescanDue()
{
    if (!m_rescanCheck)
        return false;
    m_rescanCheck = false;
    // The budget is tested first, which spares the enumeration once it is spent. If the lists keep
    // differing, four calls return true (4 down to 0) and the fifth returns false: five passes at
    // most for one event.
    if (m_rescansLeft <= 0 || !systemListDiffers())
        return false;
    --m_rescansLeft;
    qDebug() << "The device list changed while it was being updated; it is read again";
    return true;
}

bool KeyboardSessions::systemListDiffers() const
{
    // List comparison also depends on order: paths() comes sorted from its QMap, so the enumerated
    // keys must be sorted alike.
    return deviceRecords::enumerate().connected.keys() != paths();
}
