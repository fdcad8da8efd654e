// What the keyboard holds against what the profile holds, and the notice
// that tells the user where the two differ.
//
// At start (the open) and after each change of the current profile, the
// rule for every kind of setting is the one of the open and the download:
//  - the keys' trigger values: the keyboard's are read, shown and stored in
//    the current profile (the open reads them key by key);
//  - the lights: the keyboard's are stored in the current profile once per
//    connection, and shown;
//  - switch types, dead zones, report rate, anti-shake, the Snap Tap switch
//    and the game-pad mode: the keyboard's, shown (no profile keeps them);
//  - key functions, macros, advanced keys and Snap Tap pairs: the profile's
//    are shown; the keyboard gets them only with a download (the key page's
//    Download, the Snap Tap editor's save), and nothing reads them back.
// Where the keyboard's values replaced different ones of the profile, and
// where the keyboard does not hold the profile's key settings, the banner
// above the profile controls says so until it is closed or the difference
// is gone.

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"

#include "DDataManager.h"
#include "session/KeyboardSessions.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/widgets/DNoticeBanner.h"

#include <QDebug>
#include <QFile>
#include <QMap>
#include <QPushButton>

QByteArray DDevicePage::profileLightReports() const
{
    // What the current profile's lights in use would send to the keyboard:
    // the effect bytes of the keys' report and, with a side light, of the
    // side light's. Empty parts for lights the profile does not hold.
    KeyboardSession *session = m_sessions->current();
    return session ? session->controller()->profileLightReports(m_xmlProfilePath, currentProfile(),
                                                                DDataManager::instance()->isHaveSideLight())
                   : QByteArray();
}

void DDevicePage::checkKeySettingsOnKeyboard()
{
    const int profile = currentProfile();
    if (m_keyboardState.profile != profile || m_keyboardState.profileFile != m_xmlProfilePath) {
        // What the open found concerned the profile it opened with.
        m_keyboardState = KeyboardState();
        m_keyboardState.profile = profile;
        m_keyboardState.profileFile = m_xmlProfilePath;
    }
    KeyboardSession *session = currentSession();
    m_keyboardState.keySettingsNotSent = session && session->lacksKeySettings();
    showKeyboardState();
}

void DDevicePage::showKeyboardState()
{
    if (!m_keyboardStateBanner)
        return;
    QString name;
    for (int i = 0; i < ui->comboBox_profileList->count(); ++i) {
        if (ui->comboBox_profileList->itemData(i).toInt() == currentProfile())
            name = ui->comboBox_profileList->itemText(i);
    }
    QStringList lines;
    if (m_keyboardState.keySettingsNotSent) {
        // The key page's button, as it is named in this edition.
        const QPushButton *download = customKeysPage()->findChild<QPushButton *>(QStringLiteral("pushButton_Download"));
        lines << tr("Profile \"%1\" has key settings the keyboard does not hold yet: press %2 to send them to it.")
                     .arg(name, download ? download->text() : QStringLiteral("Download"));
    }
    if (m_keyboardState.triggerValuesTaken)
        lines << tr("The keyboard held other trigger values than profile \"%1\": the keyboard's values are shown "
                    "and now kept in the profile.")
                     .arg(name);
    if (m_keyboardState.lightsTaken)
        lines << tr("The keyboard held other lighting than profile \"%1\": the keyboard's lighting is shown and "
                    "now kept in the profile.")
                     .arg(name);
    // Closed by the user, it comes back only with something new to say.
    if (lines.isEmpty() || keyboardStateSays() == m_keyboardState.closedFor || !m_sessions->current()) {
        m_keyboardStateBanner->hide();
        return;
    }
    m_keyboardStateBanner->showNotice(lines.join(QLatin1Char('\n')), true);
}

QString DDevicePage::keyboardStateSays() const
{
    return QStringLiteral("%1 %2 %3%4%5")
        .arg(m_keyboardState.profileFile)
        .arg(m_keyboardState.profile)
        .arg(int(m_keyboardState.keySettingsNotSent))
        .arg(int(m_keyboardState.triggerValuesTaken))
        .arg(int(m_keyboardState.lightsTaken));
}

void DDevicePage::forgetKeyboardState()
{
    m_keyboardState = KeyboardState();
    if (m_keyboardStateBanner)
        m_keyboardStateBanner->hide();
}
