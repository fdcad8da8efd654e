// Downloads to the keyboard as the device page shows them: the key
// customisation page's Apply/Download button and the Snap Tap editor ask
// for one, the open keyboard's session makes it (what it sends, and the
// record of what the keyboard holds afterwards) and the page shows the
// outcome. Also the refresh of a profile's copy of a macro that the macro
// editor changed.
//
// The download belongs to the keyboard's session (src/session/) and hears
// the acknowledgements of the keyboard it writes to from that keyboard's
// link itself; no other keyboard's replies reach it, and none pass through
// the page. It stops when its keyboard leaves.

#include "macro/macroBindings.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include "DDataManager.h"
#include "session/KeyboardSessions.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"

#include <QDebug>
#include <QFileInfo>

// ---- starting ----------------------------------------------------------------------------------

void DDevicePage::setUpDownload()
{
    connect(m_sessions, &KeyboardSessions::sigDownloadFinished, this, &DDevicePage::onDownloadFinished);
}

void DDevicePage::theKeyboardIntoDownloading_Start(int signalFrom)
{
    // The open keyboard's session makes the download; without a keyboard,
    // or while one is being opened, the registry refuses and answers the
    // asker.
    m_sessions->startDownload(signalFrom);
}

// ---- the outcome ---------------------------------------------------------------------------------

void DDevicePage::onDownloadFinished(const DDevicePageDownloadResult &result)
{
    qDebug().noquote() << "[Download] signalFrom" << result.signalFrom << "status" << result.statusNum << "reports"
                       << result.stats.reportsQueued << "attempts" << result.stats.attempts << "ms"
                       << result.stats.wallMs;
    // The session recorded what the keyboard holds now (the key settings
    // the download sent); the banner follows for the keyboard shown.
    if (result.statusNum == 1 && !result.keyboardFolder.isEmpty() && !result.planDigest.isEmpty()
        && result.keyboardFolder == modelSerialDir())
        checkKeySettingsOnKeyboard();
    // The key customisation page ends its busy display with this signal
    // once it is part of the device page.
    if (result.signalFrom == 0)
        emit sigTheKeyboardDownloadingStatusBack_CustomKeysPage(result.statusNum);
    else
        emit sigTheKeyboardDownloadingStatusBack_QZAP(result.statusNum);

    // Why a download failed, and what the user should know about one that
    // went ahead, is more than a toast holds.
    QStringList lines;
    if (!result.message.isEmpty())
        lines << result.message;
    lines << result.notices;
    if (!lines.isEmpty())
        m_services.showMessage(this, tr("Tip"), lines.join(QStringLiteral("\n\n")));
}

void DDevicePage::onTheKeyboardDownloadingStatusBack_CustomKeysPage(int statusNum)
{
    showTip(statusNum == 1 ? tr("Download config successful") : tr("Download config failed, Please try again"));
}

// ---- an edited macro -------------------------------------------------------------------------------

void DDevicePage::onMacroListHaveChangedSendToDevice(QString macroNumber, QString unused)
{
    Q_UNUSED(unused)
    bool ok = false;
    const int macro = macroNumber.toInt(&ok);
    if (!ok || macro < 0 || m_xmlProfilePath.isEmpty())
        return;
    // The profile keeps its copy of the macro; the next download sends the
    // new events.
    if (KeyboardController *keyboard = controller())
        keyboard->refreshMacroCopy(currentProfile(), macro);
}

void DDevicePage::onMacroDeleted(QString macroNumber)
{
    bool ok = false;
    const int macro = macroNumber.toInt(&ok);
    if (!ok || macro < 0)
        return;
    // Every keyboard's profiles are freed of it; the keys of the profile
    // shown lose their binding on the page too.
    const QString shownFile = QFileInfo(m_xmlProfilePath).canonicalFilePath();
    for (const macroBindings::FreedKey &key :
         m_sessions->forgetDeletedMacro(macro, DDataManager::instance()->getUserConfigDir())) {
        if (!shownFile.isEmpty() && key.profileIndex == currentProfile()
            && QFileInfo(key.profileFile).canonicalFilePath() == shownFile)
            customKeysPage()->onKeyboardAlreadyLoad(key.keyCode);
    }
}
