#pragma once
// The banner above the device page's profile controls that tells where the
// open keyboard does not hold what the current profile shows.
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
// Where the keyboard's values replaced different ones of the profile
// (the keyboard's session tells, KeyboardSession::openTookTriggerValues,
// KeyboardController::OpenedProfile::lightsTaken), and where the keyboard
// does not hold the profile's key settings (KeyboardSession::
// lacksKeySettings), the banner says so until it is closed or the
// difference is gone. Closed by the user, it comes back only with something
// new to say.
//
// Its texts are the device page's, under the page's name.

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <functional>

class DNoticeBanner;

class KeyboardStateBanner : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(DDevicePage)

public:
    // What it asks of the page: the name the profile list shows for the
    // current profile, the text of the key page's download button, and
    // whether a keyboard is shown (without one it says nothing).
    struct Page
    {
        std::function<QString()> profileName;
        std::function<QString()> downloadButton;
        std::function<bool()> keyboardShown;
    };

    // `banner` is the page's, named "keyboardStateBanner".
    KeyboardStateBanner(DNoticeBanner *banner, Page page, QObject *parent);

    DNoticeBanner *banner() const { return m_banner; }

    // An open ended with this profile current: what it took from the
    // keyboard in place of different values of the profile.
    void openEnded(int profile, const QString &profileFile, bool triggerValuesTaken, bool lightsTaken);
    // The profile shown now, and whether the keyboard lacks its key settings;
    // what the open found counts only for the profile it opened with.
    void check(int profile, const QString &profileFile, bool keySettingsNotSent);
    // Shows what it has to say (in the current language), or hides.
    void showState();
    // No keyboard is open: nothing to say.
    void forget();

private:
    struct Differences
    {
        int profile = -1; // the profile and file the state is about
        QString profileFile;
        bool keySettingsNotSent = false;
        bool triggerValuesTaken = false;
        bool lightsTaken = false;
        QString closedFor; // what the banner said when the user closed it (says())
    };
    QString says() const;

    DNoticeBanner *m_banner;
    Page m_page;
    Differences m_state;
};
