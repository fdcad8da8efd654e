#pragma once
// The profile bar of the device page: the open layer's profile list, the
// menu of its profile actions (create, delete, export, import, rename), the
// rename row, the reset button and the banner about a profile file that
// cannot be read. It drives those widgets of the page's form and asks the
// shown keyboard's KeyboardController; what the page shows of a profile
// (its pages, its lights, the marks on its keys) the page does when the bar
// calls it back (Page).
//
// Its texts are the device page's, under the page's name, so that they keep
// their translations.

#include "session/KeyboardController.h"
#include "ui/mainwidget/devicePage/DDevicePageServices.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <list>
#include <memory>

class ArrowWidget;
class DNoticeBanner;
class KeyboardState;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;
struct KeyTriggerValues;

class DeviceProfileBar : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(DDevicePage)

public:
    // The widgets it drives, from the page's form.
    struct Widgets
    {
        QWidget *page = nullptr; // menus and dialogs open over it
        QComboBox *list = nullptr;
        QPushButton *operate = nullptr; // opens the menu
        QPushButton *save = nullptr;    // of the rename row
        QPushButton *cancel = nullptr;
        QPushButton *reset = nullptr;
        QLineEdit *name = nullptr;          // the rename row's field
        QStackedWidget *rows = nullptr;     // the list's row or the rename row
        QWidget *listRow = nullptr;
        QWidget *renameRow = nullptr;
        DNoticeBanner *banner = nullptr;    // an unreadable file, a new one that replaced it
    };
    // What it asks of the page it sits on.
    struct Page
    {
        DDevicePageServices services;
        QString desktopPath;
        // A short tip at the page's tip point, and one in the page's centre.
        std::function<void(const QString &)> tip;
        std::function<void(const QString &)> centredTip;
        // The open layer's profile file; empty before an open made it.
        std::function<QString()> profileFile;
        // What a new profile of the open keyboard gets.
        std::function<KeyboardController::NewProfile()> newProfile;
        // Whether an open runs (no reset then).
        std::function<bool()> opening;
        // The current profile changed, or the open layer's file: the page
        // shows it (and the bar's list with it).
        std::function<void()> showProfile;
        // A profile was picked in the list and made current: the page shows
        // it and sends its lights and trigger values to the keyboard.
        std::function<void()> showPickedProfile;
        // The current profile's trigger values go to the keyboard again.
        std::function<void()> resendTriggerValues;
        // A reset as it goes: the lights stop; the defaults were sent; the
        // keys' values were read back; the dead zones were cleared; it ended
        // and the lights run again.
        std::function<void()> lightsStop;
        std::function<void()> resetDefaultsSent;
        std::function<void(const KeyTriggerValues &)> resetKeysRead;
        std::function<void()> resetDeadZonesCleared;
        std::function<void()> lightsStart;
    };

    DeviceProfileBar(const Widgets &widgets, Page page, QObject *parent = nullptr);
    ~DeviceProfileBar() override;

    // The keyboard shown (none: null); a reset of the keyboard shown before
    // goes on there until it ends.
    void setKeyboard(KeyboardState *state, KeyboardController *keyboard);

    // Fills the list with the open layer's profiles, the current one chosen;
    // a file that cannot be read leaves it empty, and the user is told.
    void loadList();
    // Closes the rename row without renaming: every other profile action,
    // and every change of the current profile, ends a rename first.
    void endRename();
    // The banner and the actions that need readable profiles, in the current
    // language.
    void showProfileFileState();
    // The other layer's file is open: the note about this one's goes.
    void layerChanged();
    // The open keyboard's files are none until an open sets them again.
    void forgetProfileFile();
    // A reset the page no longer waits for ends (on its keyboard too).
    void cancelReset();
    bool isResetting() const { return m_reset != nullptr; }
    DNoticeBanner *banner() const { return m_widgets.banner; }
    // The list, the rename field, the reset button and the banner in the
    // theme in use.
    void updateThemeStyle();

    // The menu and its actions.
    void on_pushButton_ProfileOperate_clicked();
    void onCloseMenuWidow();
    void onProfileCreate();
    void onProfileDelete();
    void onProfileExport();
    void onProfileImport();
    void onProfileModifyName();
    // The rename row's buttons (and Return, Escape in its field).
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    // A profile picked in the list.
    void on_comboBox_profileList_currentIndexChanged(const QString &text);
    // The keyboard switched to a profile itself.
    void onCustomEventChangProfile(int changeProfileIndex);
    // Reset (asked first, magnetic keys read back) and restore of the
    // current profile.
    void on_pushButton_Reset_clicked();
    void onResetoreCurrentProfile();

private:
    // One profile reset in progress on a keyboard's controller; it ends
    // there too when the bar stops waiting for it.
    struct ProfileReset
    {
        QPointer<KeyboardController> keyboard;
        ~ProfileReset();
    };

    // The shown keyboard's controller while its transport is there.
    KeyboardController *controller() const;
    int currentProfile() const;
    bool profileNodes(std::list<profileNodeInfoStu> *nodes) const;
    // True (and the user told) while the open layer's file cannot be read.
    bool refuseUnreadableProfileFile();
    // After a write replaced an unreadable profile file: where it was kept.
    void noteKeptAside(const QStringList &asideBefore);
    // The profiles of the open layer's file that `before` did not list.
    QList<int> profilesAddedSince(const std::list<profileNodeInfoStu> &before) const;
    // A profile of the list made the current one, as a pick in the list does.
    void selectListedProfile(int profileIndex);
    KeyboardController::NewProfile newProfile() const;
    // The outcome of a restore told to the user (false when there is
    // nothing to tell).
    bool showRestoreOutcome(KeyboardController::ResetOutcome outcome);
    static QString importFaultText(const DrovikProfileImportFault &fault);

    Widgets m_widgets;
    Page m_page;
    QPointer<KeyboardState> m_state;
    QPointer<KeyboardController> m_keyboard;
    QPointer<ArrowWidget> m_profileMenuPopup;
    // The profile the open rename row renames (-1: no rename open).
    int m_renameProfileIndex = -1;
    // The open layer's profile file exists but cannot be read.
    bool m_profileFileUnreadable = false;
    // A new file replaced an unreadable one: the banner says so until it is
    // closed, naming the copy the old file was kept as when there is one.
    // The text is built when shown, so it follows the language.
    bool m_profileFileNoted = false;
    QString m_profileFileKeptAs;
    std::unique_ptr<ProfileReset> m_reset;
};
