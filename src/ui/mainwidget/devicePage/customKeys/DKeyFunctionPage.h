#pragma once
// What every key function page of the key customisation page shares: the
// key it works on (code, name, profile and profile file, taken from the
// data manager when the page is brought up), the store it reads and
// changes the key's binding in, and how a save is reported.
//
// After a save a page emits sigShoudUpdateKeyboard with the key's code and
// then sigCustomKeyInfoSaveSuccessful. A save that reaches a limit sends
// 889900 in place of the key code; one that cannot be stored (or has no
// key) sends sigCustomKeyInfoSaveFailed, and the key keeps its binding.

#include "keyBindings/keyBindingStore.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class KeyboardController;
class DDataManager;
class KeyboardState;
class QBoxLayout;
class QButtonGroup;
class QFrame;
class QRadioButton;

class DKeyFunctionPage : public QWidget
{
    Q_OBJECT

public:
    // errorIndex of sigCustomKeyInfoSaveFailed.
    enum SaveError {
        EmptyText = 0, // the text page's OK with nothing typed (type 6)
        NoKeySelected = 0, // with type 10: no key is chosen
        NotStored = 2, // the store could not take it; the old binding stays
        NothingToBind = 3, // a choice that cannot be bound (an empty macro list, a path that is no file or folder)
        NoneChosen = 5, // a setting of a choice not made yet (the macro to play)
    };
    static constexpr int kNoKeyType = 10;

    DKeyFunctionPage(std::shared_ptr<keyBindingStore> store, QWidget *parent);

    // The chosen key and the open profile become the page's; the page shows
    // the key's binding.
    virtual void loadCurrentKeyBinding() = 0;
    virtual void retranslateText() = 0;
    virtual void updateThemeStyle() {} // nothing for a page whose look is the theme's style sheet alone
    // Forgets the key (a layer or profile switch): nothing is stored until
    // the next load.
    virtual void clearCurrentKey();

    const keyBindingSave::KeyContext &keyContext() const { return m_key; }

    // The open keyboard (null: none), which the key customisation page
    // hands down: its magnetic flag, device type and game-pad mode decide
    // what a page offers, and its magnetic profile file takes the heavy
    // presses.
    void setKeyboard(KeyboardState *state, KeyboardController *controller);
    // The program's settings and shared tables (key names, the application's
    // store files, the key chosen on the keyboard view); the custom keys page
    // hands its own. Without one the page uses the program's.
    void setDataManager(DDataManager *settings) { m_dataManager = settings; }

    // Pages with a Light/Heavy Press selector keep it hidden, whatever they
    // are given, once the device page has set up the keyboard.
    void setPressModeSelectVisible(bool show);
    QFrame *pressModeFrame() const { return m_pressModeFrame; }

signals:
    void sigShoudUpdateKeyboard(int keyCode);
    void sigCustomKeyInfoSaveSuccessful();
    void sigCustomKeyInfoSaveFailed(int operateType, int errorIndex);

protected:
    // Takes the key chosen on the keyboard view (kept by the data manager)
    // and the edited profile with its file.
    void takeCurrentKey();
    // The profile being edited of the keyboard handed to the page, and its
    // file (1 and none without a keyboard).
    void takeEditedProfile();
    storedKeyBinding storedBinding();
    // Saves the binding for the page's key and sends the signals; true when
    // it was stored.
    bool saveBinding(const keyBindingSave::Binding &binding, const QString &macroFile = QString());
    // Sends what an outcome means to the hub; true for Saved.
    bool report(keyBindingSave::Outcome outcome, int type);
    keyBindingStore &store() { return *m_store; }
    // Leaves none of the buttons checked, also exclusive ones.
    static void uncheckAll(const QList<QRadioButton *> &buttons);

    // The Light/Heavy Press selector (frame_Top2) at the top of a page:
    // light press works on the open profile, heavy press on a magnetic
    // keyboard's second store, profile 1.
    void addPressModeSelector(QBoxLayout *layout, const char *rowLayoutName);
    // Shows the selector when it may show, and uses light press.
    void usePressModeOfLoad();
    void translatePressModes();
    void stylePressModes();
    // After the press mode chose the store: what the page shows of it
    // (nothing on a page that shows no more than the binding).
    virtual void pressModeChanged() {}

    keyBindingSave::KeyContext m_key;
    KeyboardState *keyboardState() const;
    DDataManager *dataManager() const;

private slots:
    void onCurIndexChanged_ModeSel(int selIndex);

private:
    std::shared_ptr<keyBindingStore> m_store;
    DDataManager *m_dataManager = nullptr;
    QPointer<KeyboardState> m_state;
    QPointer<KeyboardController> m_controller;
    QFrame *m_pressModeFrame = nullptr;
    QRadioButton *m_lightPress = nullptr;
    QRadioButton *m_heavyPress = nullptr;
    QButtonGroup *m_pressModes = nullptr;
    bool m_selectorAllowed = true;
};
