/*
 * Keeps one record of how the keyboard and the current profile differ, and turns it into a banner
 * of up to three lines. openEnded() starts a fresh record without showing it; check() adds whether
 * key settings are unsent, drops the record if the profile changed, and then shows the result. The
 * record also remembers which state the user closed, so that the same state stays hidden.
 */
#include "ui/mainwidget/devicePage/KeyboardStateBanner.h"

#include "ui/widgets/DNoticeBanner.h"

#include <QStringList>

KeyboardStateBanner::KeyboardStateBanner(DNoticeBanner *banner, Page page, QObject *parent)
    : QObject(parent), m_banner(banner), m_page(std::move(page))
{
    m_banner->setObjectName(QStringLiteral("keyboardStateBanner"));
    connect(m_banner, &DNoticeBanner::closed, this, [this] { m_state.closedFor = says(); });
}

void KeyboardStateBanner::openEnded(int profile, const QString &profileFile, bool triggerValuesTaken, bool lightsTaken)
{
    // Starting afresh also empties closedFor, so a notice closed before this open can appear
    // again.
    m_state = Differences();
    m_state.profile = profile;
    m_state.profileFile = profileFile;
    m_state.triggerValuesTaken = triggerValuesTaken;
    m_state.lightsTaken = lightsTaken;
}

void KeyboardStateBanner::check(int profile, const QString &profileFile, bool keySettingsNotSent)
{
    // Number and file must both match; a change of either also forgets that the banner was closed.
    if (m_state.profile != profile || m_state.profileFile != profileFile) {
        // What the open found concerned the profile it opened with.
        m_state = Differences();
        m_state.profile = profile;
        m_state.profileFile = profileFile;
    }
    m_state.keySettingsNotSent = keySettingsNotSent;
    showState();
}

void KeyboardStateBanner::showState()
{
    const QString name = m_page.profileName();
    QStringList lines;
    if (m_state.keySettingsNotSent)
        lines << tr("Profile \"%1\" has key settings the keyboard does not hold yet: press %2 to send them to it.")
                     .arg(name, m_page.downloadButton());
    if (m_state.triggerValuesTaken)
        lines << tr("The keyboard held other trigger values than profile \"%1\": the keyboard's values are shown "
                    "and now kept in the profile.")
                     .arg(name);
    if (m_state.lightsTaken)
        lines << tr("The keyboard held other lighting than profile \"%1\": the keyboard's lighting is shown and "
                    "now kept in the profile.")
                     .arg(name);
    // The state is compared rather than the text, so a renamed profile or another language does
    // not bring back a closed banner.
    if (lines.isEmpty() || says() == m_state.closedFor || !m_page.keyboardShown()) {
        m_banner->hide();
        return;
    }
    m_banner->showNotice(lines.join(QLatin1Char('\n')), true);
}

QString KeyboardStateBanner::says() const
{
    // With file a.json, profile 2 and only key settings unsent this gives "a.json 2 100"; a new
    // kind of difference needs its digit here, or closing the banner would hide it too.
    return QStringLiteral("%1 %2 %3%4%5")
        .arg(m_state.profileFile)
        .arg(m_state.profile)
        .arg(int(m_state.keySettingsNotSent))
        .arg(int(m_state.triggerValuesTaken))
        .arg(int(m_state.lightsTaken));
}

void KeyboardStateBanner::forget()
{
    m_state = Differences();
    m_banner->hide();
}
