#pragma once
// The key customisation page of the device page. The user chooses a key on
// the keyboard picture; the page looks the key's binding up in the open
// profile and brings up the function page of that binding. Sixteen
// function pages sit in its stack, chosen by two columns of function
// buttons: default (reset), remap, key combination, macro, mouse,
// multimedia, shortcuts, text, launch application, switch profile, disable,
// and the pages of the keyboard's own functions (keyboard light, side
// light, key config, advanced keys, game pad). A function page stores the binding itself and tells this
// page, which recolours the key and shows a toast. The page also switches
// between the Default and the FN layer, starts the download of the
// bindings to the keyboard, and holds the program's input hook: for the
// key captures of the remap and combination pages, for the macro editor's
// recording and for the light effects that react to key presses.
//
// The implementation is split: DCustomKeysPage.cpp (construction, key and
// function choice, recolouring, toasts, layers, download) and
// DCustomKeysPageHook.cpp (the input hook), DCustomKeysPageTheme.cpp (texts
// and theme).

#include "tavrinClock.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyTextAppPages.h"
#include "keyBindings/keyBindingStore.h"
#include "keyBindings/keyCaptureRouting.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class CustomButton;
class DChangProfilePage;
class KeyboardController;
class DDataManager;
class KeyboardState;
class DChangeKeyPage;
class DHotKeyPage;
class DKeyCombinationPage;
class DKeyConfigFunctionPage;
class DKeyDisablePage;
class DGamePadView;
class DKeyboardLightCustomEventPage;
class DKeyFunctionPage;
class DKeyWithAppPage;
class DKeyWithTextPage;
class DMacroCmdPage;
class DMouseKeyPage;
class DMultimediaPage;
class DResetDefaultPage;
class DSeniorKeysBindingPage;
class DSideLightCustomEventPage;
class QButtonGroup;
class QLabel;
class QMovie;
class WindowsHookBackend;
class WindowsHookInterface;
class keyboardViewKeys;

namespace Ui {
class DCustomKeysPage;
}

// What the page uses of the system, chosen when it is built; tests replace
// single members.
struct DCustomKeysPageServices
{
    std::shared_ptr<keyBindingStore> store;
    // The pause before a download starts.
    std::shared_ptr<tavrin::Clock> clock;
    // Where the input hook's events come from; null: the desktop's.
    std::function<std::unique_ptr<WindowsHookBackend>()> hookBackend;
    // The file dialog of the launch page; null: the toolkit's.
    DKeyWithAppPage::ChooseFile chooseFile;
    // The keyboard view's keys, which the page marks and reads; it must
    // outlive the page. Null: a page without a keyboard view.
    keyboardViewKeys *viewKeys = nullptr;
    // The program's settings and shared tables, and the feed of recorded
    // input; null: the program's.
    DDataManager *settings = nullptr;
};

class DCustomKeysPage : public QWidget
{
    Q_OBJECT

public:
    // The pause between the download button and the download, so that the
    // loading animation shows first.
    static constexpr int kDownloadPauseMs = 200;

    explicit DCustomKeysPage(QWidget *parent = nullptr);
    explicit DCustomKeysPage(DCustomKeysPageServices services, QWidget *parent = nullptr);
    ~DCustomKeysPage() override;

    // ---- called by the device page ----
    // The open keyboard (null: none): its model, side light, magnetic flag,
    // game-pad mode and layer decide the function buttons, and its magnetic
    // profile file holds the heavy-press bindings. The device page hands it
    // down when another keyboard opens.
    void setKeyboard(KeyboardState *state, KeyboardController *controller);
    void setCurrentProfileIndex(int index);
    void setProfileXmlPath(const QString &path);
    void setProfileXmlPath(const char *path);
    // Entering the tab: the function buttons of the open model, the layer
    // (0 Default, 1 FN), the Default page and no chosen key.
    void updateFunctionButtonsByModel(int layer);
    // A keyboard was opened.
    void initPageForDevice();
    void setPressModeSelectVisible(int layer);
    // Interactive lighting: the key presses light their places while on.
    void setInteractHookStatus(bool on, int tag = 0);
    // The download started here has ended.
    void stopDownloadLoading();
    void retranslateText();
    void updateThemeStyle();

    // ---- what the page shows ----
    int currentButtonId() const { return m_currentButtonId; }
    int currentFunctionCode() const { return m_currentFunctionCode; }
    bool isDownloading() const { return m_isDownloading; }
    int hookMode() const { return m_hookMode; }
    // The place of a function button's page in the stack, and its function
    // page.
    QWidget *functionSlot(int buttonId) const;
    DKeyFunctionPage *functionPage(int buttonId) const;
    CustomButton *functionButton(int buttonId) const;
    WindowsHookInterface *hookInterface() const { return m_hookInterface.get(); }

signals:
    void sigDefaultLayerAndFnLayerSwitch(int pageIndex);
    void sigSomeMessageTip_CustomKeysPage(QString strTip);
    void sigTheKeyboardIntoDownloading();
    void sigAutoIntoCustomKeysPage();
    void sigInteractLightsPointXY(int indexX, int indexY);

public slots:
    void onCurIndexChanged_Key(int selIndex);
    void onCurIndexChanged_Mode(int selIndex);
    void onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar);
    void onKeyboardAlreadyLoad(int keyDec);
    void onShoudUpdateKeyboard(int keyDec);
    void onCustomKeyInfoSaveSuccessful();
    void onClickedCancel();
    void onCustomKeyInfoSaveFailed(int operateType, int errorIndex);
    void onHookRuningStrtusCtrl_MacroRecord(bool isStartHook);
    void onSeniorKeysListItemHaveChanged();
    void onMesgStartOrStopHook(bool isStartHook);
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void on_pushButton_Download_clicked();

private:
    // The Advanced Keys and game-pad buttons as the open keyboard's magnetic
    // flag and game-pad mode give them.
    void showKeyboardButtons();
    QString magneticProfilePath() const;
    bool isMagnetic() const;
    DDataManager *m_dataManager = nullptr;
    QPointer<KeyboardState> m_state;
    QPointer<KeyboardController> m_controller;

    void buildFunctionPages(const DCustomKeysPageServices &services);
    void connectPage(DKeyFunctionPage *page, bool successToast);
    void updateFunctionButtonTexts();
    // The texts the page sets over its form's (DCustomKeysPageTheme.cpp).
    void setOwnTexts();
    // The key box's hint while it shows no key.
    void showKeyHint();
    void showTip(const QString &text);
    // The key's binding in the current layer's file, or on a magnetic
    // keyboard in the heavy-press file (profile 1).
    storedKeyBinding lookUpKey(int keyCode);
    bool isKeyBoundInMagneticProfile(int keyCode);
    void markKey(int keyCode, bool marked, bool heavy);
    // Puts the hook into the mode the page needs now; false when it could
    // not be installed.
    bool applyHookMode();
    // The page's own function switch: no chosen key is needed.
    void innerSwitchToDefault();
    void clearPagesKey();

    Ui::DCustomKeysPage *ui;
    std::shared_ptr<keyBindingStore> m_store;
    keyboardViewKeys *m_viewKeys = nullptr; // never null
    std::shared_ptr<tavrin::Clock> m_clock;
    std::unique_ptr<WindowsHookInterface> m_hookInterface;
    keyCapture::ModeArbiter m_hookModes;
    int m_hookMode = 999;
    QString m_profileXmlPath;
    int m_currentProfileIndex = 1;
    QMovie *m_loadingMovie = nullptr;
    bool m_isDownloading = false;
    quint64 m_downloadTimer = 0;
    QButtonGroup *m_functionButtons = nullptr;
    QButtonGroup *m_layerButtons = nullptr;

    DResetDefaultPage *m_resetDefaultPage = nullptr;
    DMacroCmdPage *m_macroCmdPage = nullptr;
    DChangeKeyPage *m_changeKeyPage = nullptr;
    DMouseKeyPage *m_mouseKeyPage = nullptr;
    DKeyWithTextPage *m_keyWithTextPage = nullptr;
    DKeyDisablePage *m_keyDisablePage = nullptr;
    DMultimediaPage *m_multimediaPage = nullptr;
    DKeyCombinationPage *m_keyCombinationPage = nullptr;
    DHotKeyPage *m_hotKeyPage = nullptr;
    DChangProfilePage *m_changProfilePage = nullptr;
    DKeyWithAppPage *m_keyWithAppPage = nullptr;
    DKeyboardLightCustomEventPage *m_keyboardLightPage = nullptr;
    DSideLightCustomEventPage *m_sideLightPage = nullptr;
    DKeyConfigFunctionPage *m_keyConfigPage = nullptr;
    DSeniorKeysBindingPage *m_seniorKeysBindingPage = nullptr;
    DGamePadView *m_gamePadView = nullptr;
    // The function pages by button id.
    QMap<int, DKeyFunctionPage *> m_pages;

    bool m_isInnerSwitch = false;
    int m_currentButtonId = -1;
    int m_currentFunctionCode = -1;
};
