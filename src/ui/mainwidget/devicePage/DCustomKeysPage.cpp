// The key customisation page: construction, the choice of a key and of a
// function, recolouring the keys after a save, the toasts, the layers and
// the download button.

#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui_DCustomKeysPage.h"

#include "DDataManager.h"
#include "session/KeyboardController.h"
#include "session/KeyboardState.h"
#include "session/KeyboardStoreFiles.h"
#include "deviceInterface/WindowsHookInterface.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "ui/mainwidget/devicePage/customKeys/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/customKeys/DDeviceEventPages.h"
#include "ui/mainwidget/devicePage/customKeys/DGamePadView.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCapturePages.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyChoicePages.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyOkPages.h"
#include "ui/mainwidget/devicePage/customKeys/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/customKeys/DSeniorKeysBindingPage.h"
#include "keyBindings/keyFunctionTable.h"
#include "keyBindings/shownKeyName.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/appLook.h"

#include <QButtonGroup>
#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMovie>

using namespace keyFunctions;

namespace {

// The edition that shows no "Operate successful".
const char *const kQuietEdition = "55_EDN017";

} // namespace

// Passes an empty set of services, so the constructor below picks its own default for each.
DCustomKeysPage::DCustomKeysPage(QWidget *parent)
    : DCustomKeysPage(DCustomKeysPageServices(), parent)
{
}

// The order matters: the services come first, then the form, then the function pages that sit
// inside the form, and then the button groups. A service left empty falls back to the program's
// own, so a caller can replace a single one.
DCustomKeysPage::DCustomKeysPage(DCustomKeysPageServices services, QWidget *parent)
    : QWidget(parent), ui(new Ui::DCustomKeysPage)
{
    m_store = services.store ? services.store : keyBindingStore::sdkStore();
    m_clock = services.clock ? services.clock : tavrin::Clock::system();
    // A default key view is a child of this page and goes with it; one handed in keeps whatever
    // owner it has.
    m_viewKeys = services.viewKeys ? services.viewKeys : new keyboardViewKeys(this);
    m_dataManager = services.settings ? services.settings : DDataManager::instance();
    // hookBackend is a factory: it is called once here, and its result goes into the page's own
    // hook interface.
    m_hookInterface = services.hookBackend ? std::make_unique<WindowsHookInterface>(services.hookBackend())
                                           : std::make_unique<WindowsHookInterface>();
    // functionButton() and functionSlot() search by object name, so they give null until setupUi()
    // has created the widgets.
    ui->setupUi(this);
    setOwnTexts();

    DDataManager *data = m_dataManager;
    connect(data, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar, this,
            &DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar);
    connect(data, &DDataManager::sigSeniorKeysListItemHaveChanged, this,
            &DCustomKeysPage::onSeniorKeysListItemHaveChanged);
    // Direct: the macro editor reads the outcome right after its request.
    connect(data, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this,
            &DCustomKeysPage::onHookRuningStrtusCtrl_MacroRecord, Qt::DirectConnection);
    connect(m_hookInterface.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, this,
            &DCustomKeysPage::onKeyboardRecviveStream);
    // What the hook records goes to the macro editor through the data
    // manager, during the event (the mouse record lives only that long).
    connect(m_hookInterface.get(), &WindowsHookInterface::sigMacroRecordKeyboard, data,
            &DDataManager::sendRecviveStreamEX_MacroKeyboard, Qt::DirectConnection);
    connect(m_hookInterface.get(), &WindowsHookInterface::sigMacroRecordMouse, data,
            &DDataManager::sendRecviveStreamEX_MacroMouse, Qt::DirectConnection);

    buildFunctionPages(services);

    m_functionButtons = new QButtonGroup(this);
    // The function's button id doubles as the group id, so idClicked delivers just what
    // functionOfButton() looks up. Each table row needs its button in the form, as the search
    // result is added as it is.
    for (const Function &function : functionTable())
        m_functionButtons->addButton(functionButton(function.buttonId), function.buttonId);
    ui->toolButton_Default->setChecked(true);
    // idClicked comes from clicks and not from setChecked(), so the code can check a button itself
    // without running the switch a second time.
    connect(m_functionButtons, &QButtonGroup::idClicked, this, &DCustomKeysPage::onCurIndexChanged_Key);
    // Both pages stay reachable through a key bound to them.
    ui->toolButton_SwitchProfile->hide();
    ui->toolButton_Disable->hide();
    updateFunctionButtonTexts();

    // The group ids are the layer numbers that sigDefaultLayerAndFnLayerSwitch passes on: 0 for
    // the default layer, 1 for Fn.
    m_layerButtons = new QButtonGroup(this);
    m_layerButtons->addButton(ui->pushButton_DefaultLayer, 0);
    m_layerButtons->addButton(ui->pushButton_FnLayer, 1);
    ui->pushButton_DefaultLayer->setChecked(true);
    connect(m_layerButtons, &QButtonGroup::idClicked, this, &DCustomKeysPage::onCurIndexChanged_Mode);

    m_loadingMovie = new QMovie(QStringLiteral(":/images/Loading.gif"), QByteArray(), this);
    ui->label_Loading->setMovie(m_loadingMovie);
    ui->label_Loading->hide();
    ui->frame_Line->hide();
}

// The body runs while the members still exist; Qt deletes the remaining child widgets later, in
// the base class destructor.
DCustomKeysPage::~DCustomKeysPage()
{
    // The pages (and their pop-ups) go after the page's own members: what
    // they signal on the way no longer reaches it.
    for (DKeyFunctionPage *page : qAsConst(m_pages))
        page->disconnect(this);
    // Zero means that no download start is pending, because the callback resets the id when it
    // runs.
    if (m_downloadTimer)
        m_clock->cancel(m_downloadTimer);
    // No key stays captured once the page is gone.
    m_hookInterface->unHook();
    // Frees the struct of pointers; the widgets it names are children of the page and go with it.
    delete ui;
}

// Creates each page inside its placeholder of the form, then treats them alike in one loop:
// register by button id, hand over the data manager, add to the placeholder's layout, connect. The
// typed members remain for calls and signals that belong to particular pages.
void DCustomKeysPage::buildFunctionPages(const DCustomKeysPageServices &services)
{
    const std::shared_ptr<keyBindingStore> &store = m_store;
    m_resetDefaultPage = new DResetDefaultPage(store, ui->page_Default);
    m_macroCmdPage = new DMacroCmdPage(store, ui->page_Macro);
    m_changeKeyPage = new DChangeKeyPage(store, ui->page_RemapKey);
    m_mouseKeyPage = new DMouseKeyPage(store, ui->page_Mouse);
    m_keyWithTextPage = new DKeyWithTextPage(store, ui->page_Text);
    m_keyDisablePage = new DKeyDisablePage(store, ui->page_Disable);
    m_multimediaPage = new DMultimediaPage(store, ui->page_Multimedia);
    m_keyCombinationPage = new DKeyCombinationPage(store, ui->page_CombinationKey);
    m_hotKeyPage = new DHotKeyPage(store, ui->page_Shortcuts);
    m_changProfilePage = new DChangProfilePage(store, ui->page_SwitchProfile);
    m_keyWithAppPage = new DKeyWithAppPage(store, ui->page_OpenApp, services.chooseFile);
    m_keyboardLightPage = new DKeyboardLightCustomEventPage(store, ui->page_KeyboardLightAbout);
    m_sideLightPage = new DSideLightCustomEventPage(store, ui->page_SideLightAbout);
    m_keyConfigPage = new DKeyConfigFunctionPage(store, ui->page_KeyConfigFunctionAbout);
    m_seniorKeysBindingPage = new DSeniorKeysBindingPage(store, ui->page_SeniorKeysBind);
    m_gamePadView = new DGamePadView(store, ui->page_GamePad);
    // A new function page needs a row here. Without one functionPage() returns null for its
    // button, and neither its saves nor its failures reach this page. successToast is false where
    // a save should pass silently.
    const struct
    {
        int buttonId;
        DKeyFunctionPage *page;
        bool successToast;
    } pages[] = {
        {DefaultButton, m_resetDefaultPage, true},
        {MacroButton, m_macroCmdPage, true},
        {RemapKeyButton, m_changeKeyPage, false},
        {MouseButton, m_mouseKeyPage, true},
        {TextButton, m_keyWithTextPage, true},
        {DisableButton, m_keyDisablePage, true},
        {MultimediaButton, m_multimediaPage, true},
        {KeyCombinationButton, m_keyCombinationPage, false},
        {ShortcutsButton, m_hotKeyPage, true},
        {SwitchProfileButton, m_changProfilePage, true},
        {LaunchApplicationButton, m_keyWithAppPage, true},
        {KeyboardLightButton, m_keyboardLightPage, true},
        {AtmosphereLightButton, m_sideLightPage, true},
        {KeyConfigButton, m_keyConfigPage, true},
        {SeniorKeysButton, m_seniorKeysBindingPage, true},
        {GamePadButton, m_gamePadView, true},
    };
    for (const auto &entry : pages) {
        m_pages.insert(entry.buttonId, entry.page);
        entry.page->setDataManager(m_dataManager);
        // The placeholder must already have a layout in the form, which this line relies on.
        entry.page->parentWidget()->layout()->addWidget(entry.page);
        connectPage(entry.page, entry.successToast);
    }
    // The reset page recolours by what the key is bound to afterwards.
    disconnect(m_resetDefaultPage, &DKeyFunctionPage::sigShoudUpdateKeyboard, this,
               &DCustomKeysPage::onShoudUpdateKeyboard);
    // After a reset the key can still be bound in the magnetic profile, so the mark has to come
    // from a fresh lookup. With the general connection left in place, the key would be marked as
    // bound after each reset.
    connect(m_resetDefaultPage, &DKeyFunctionPage::sigShoudUpdateKeyboard, this,
            &DCustomKeysPage::onKeyboardAlreadyLoad);
    connect(m_changeKeyPage, &DKeyCapturePage::sigMesgStartOrStopHook, this, &DCustomKeysPage::onMesgStartOrStopHook);
    connect(m_keyCombinationPage, &DKeyCapturePage::sigMesgStartOrStopHook, this,
            &DCustomKeysPage::onMesgStartOrStopHook);
    connect(m_keyWithTextPage, &DKeyWithTextPage::sigClickedCancel, this, &DCustomKeysPage::onClickedCancel);
    connect(m_keyDisablePage, &DKeyOkPage::sigClickedCancel, this, &DCustomKeysPage::onClickedCancel);
    connect(m_keyWithAppPage, &DKeyWithAppPage::sigStoredValueRefused, this, [this](int problem) {
        if (problem == DKeyWithAppPage::StoredWithArguments)
            showTip(tr("This key starts nothing: it holds a program with arguments, which are no longer run. "
                       "Select the application again"));
        else
            showTip(tr("This key starts nothing: its program or file is not on this computer. "
                       "Select the application again"));
    });

}

void DCustomKeysPage::connectPage(DKeyFunctionPage *page, bool successToast)
{
    connect(page, &DKeyFunctionPage::sigShoudUpdateKeyboard, this, &DCustomKeysPage::onShoudUpdateKeyboard);
    if (successToast)
        connect(page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful, this,
                &DCustomKeysPage::onCustomKeyInfoSaveSuccessful);
    // A failure is always told, also by the pages whose success is silent.
    connect(page, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed, this, &DCustomKeysPage::onCustomKeyInfoSaveFailed);
}

// Goes from the button id through the function table to an object name and searches the form for
// it; an unknown id or a missing widget gives null.
QWidget *DCustomKeysPage::functionSlot(int buttonId) const
{
    const Function *function = functionOfButton(buttonId);
    return function ? findChild<QWidget *>(QLatin1String(function->pageName)) : nullptr;
}

// Gives null for an id the function table lacks as well as for one without a registered page.
DKeyFunctionPage *DCustomKeysPage::functionPage(int buttonId) const
{
    const Function *function = functionOfButton(buttonId);
    return function ? m_pages.value(function->buttonId, nullptr) : nullptr;
}

CustomButton *DCustomKeysPage::functionButton(int buttonId) const
{
    const Function *function = functionOfButton(buttonId);
    return function ? findChild<CustomButton *>(QLatin1String(function->buttonName)) : nullptr;
}

void DCustomKeysPage::showTip(const QString &text)
{
    emit sigSomeMessageTip_CustomKeysPage(text);
}

// ---- the profile ---------------------------------------------------------------------------------

void DCustomKeysPage::setCurrentProfileIndex(int index)
{
    // Setting the same index again leaves the pages' key alone; a real change drops it.
    if (index != m_currentProfileIndex)
        clearPagesKey();
    m_currentProfileIndex = index;
}

// Path and index together tell the store where to look, so a change of either one makes the key
// held by the pages stale.
void DCustomKeysPage::setProfileXmlPath(const QString &path)
{
    if (path != m_profileXmlPath)
        clearPagesKey();
    m_profileXmlPath = path;
}

// Takes the path in the system's file name encoding and decodes it before the comparison with the
// current one.
void DCustomKeysPage::setProfileXmlPath(const char *path)
{
    setProfileXmlPath(QFile::decodeName(path));
}

void DCustomKeysPage::clearPagesKey()
{
    // A page still shown for a key of the old layer or profile stores
    // nothing into the new one.
    for (DKeyFunctionPage *page : qAsConst(m_pages))
        page->clearCurrentKey();
}

// ---- choosing a function ---------------------------------------------------------------------------

void DCustomKeysPage::updateFunctionButtonTexts()
{
    for (const Function &function : functionTable()) {
        if (CustomButton *button = functionButton(function.buttonId))
            button->setIconAndText(QLatin1String(function.icon), tr(function.name));
    }
    // Takes the status from each button; onCurIndexChanged_Key() then gives it back to the chosen
    // one alone.
    for (const Function &function : functionTable()) {
        if (CustomButton *button = functionButton(function.buttonId))
            button->setCheckedStatus(false);
    }
}

// Clicks on a function, keys chosen on the picture and returns to Default all end here. It marks
// the button, records the function code, brings the placeholder to the front and has its page load
// the binding of the current key.
void DCustomKeysPage::onCurIndexChanged_Key(int selIndex)
{
    // -1 stands for no selected key. The group has already checked the clicked button by now, so
    // Default is checked again to match the page that is shown. innerSwitchToDefault() passes this
    // test through its flag.
    if (m_dataManager->getSelectedKeyCode() == -1 && !m_isInnerSwitch) {
        showTip(tr("Please select one Key first"));
        ui->toolButton_Default->setChecked(true);
        ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
        return;
    }
    m_currentButtonId = selIndex;
    updateFunctionButtonTexts();
    if (const Function *function = functionOfButton(selIndex)) {
        CustomButton *button = functionButton(function->buttonId);
        button->setCheckedStatus(true);
        m_currentFunctionCode = function->code;
        button->setChecked(true);
        ui->stackedWidget_Customize->setCurrentWidget(functionSlot(function->buttonId));
        if (DKeyFunctionPage *page = m_pages.value(function->buttonId, nullptr))
            page->loadCurrentKeyBinding();
    }
    qDebug() << "Operate changed [CustomKeys->NextItem]:" << m_currentFunctionCode;
}

// Opens the Default page even with no key selected. The flag lifts the selection test for this one
// call and must be reset straight after, or a click on a function without a key would pass as
// well.
void DCustomKeysPage::innerSwitchToDefault()
{
    ui->toolButton_Default->setChecked(true);
    m_isInnerSwitch = true;
    onCurIndexChanged_Key(DefaultButton);
    m_isInnerSwitch = false;
}

void DCustomKeysPage::onClickedCancel()
{
    innerSwitchToDefault();
}

// ---- a key chosen on the keyboard picture -----------------------------------------------------------

storedKeyBinding DCustomKeysPage::lookUpKey(int keyCode)
{
    // The current profile has priority. A magnetic keyboard's separate profile is asked, at index
    // 1, when nothing is found there, so a key bound in both opens the page of its binding in the
    // current profile.
    storedKeyBinding binding = m_store->lookup(m_profileXmlPath, m_currentProfileIndex, keyCode);
    if (!binding.found && isMagnetic())
        binding = m_store->lookup(magneticProfilePath(), 1, keyCode);
    return binding;
}

// Shows the function of a key chosen on the picture. The data manager must already hold that key
// as selected, because onCurIndexChanged_Key() asks it and does not see this signal's arguments. A
// key without a binding opens Default.
void DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar)
{
    emit sigAutoIntoCustomKeysPage();
    ui->label_KeyChar->setText(keyNames::shown(strChar));
    showKeyHint();
    const storedKeyBinding binding = lookUpKey(keyCode);
    if (!binding.found) {
        onCurIndexChanged_Key(DefaultButton);
        return;
    }
    // A negative result means that no button handles the stored type: the function page stays as
    // it was, and the log tells why.
    const int button = buttonOfBindingType(binding.type);
    if (button >= 0)
        onCurIndexChanged_Key(button);
    else
        qDebug() << "Key" << keyCode << "has a binding of type" << binding.type << "that no page shows";
}

// ---- recolouring after a save ---------------------------------------------------------------------

bool DCustomKeysPage::isKeyBoundInMagneticProfile(int keyCode)
{
    // isMagnetic() is true only with a state set, so the second test can use m_state. On a layer
    // other than the default one the magnetic profile does not count for the colouring.
    if (!isMagnetic() || !m_state->isDefaultLayerSelected())
        return false;
    return m_store->lookup(magneticProfilePath(), 1, keyCode).found;
}

// heavy picks the default key colour from the data manager, otherwise the theme's checked colour
// is used; marked switches the mark itself. A key code that the picture lacks is ignored.
void DCustomKeysPage::markKey(int keyCode, bool marked, bool heavy)
{
    keyboardButCustom *button = m_viewKeys->getKeyButtonMap().value(keyCode, nullptr);
    if (!button)
        return;
    const QColor colour = heavy ? m_dataManager->getDefaultKeyColor()
                                : ThemeColor::opaque(AppLook::colors().TextCheckedColor);
    button->setCustomKeyFillColor(colour);
    button->setCustomKeyBorderColor(colour);
    button->setCustomKeyMark(marked);
}

// The signal carries either a key code or kLimitReachedCode, so that value has to be sorted out
// before it is used as a key. After a save the key counts as bound, and the lookup here just
// decides the colour.
void DCustomKeysPage::onShoudUpdateKeyboard(int keyDec)
{
    if (keyDec == keyBindingSave::kLimitReachedCode) {
        showTip(tr("The number of keys bound to this event type has reached the maximum limit"));
        return;
    }
    markKey(keyDec, true, isKeyBoundInMagneticProfile(keyDec));
}

// Works out the mark from what the store holds now. Bound in neither profile clears it, bound in
// the current one alone marks the key in the theme's colour, and bound in the magnetic one marks
// it in the default key colour whatever the other holds.
void DCustomKeysPage::onKeyboardAlreadyLoad(int keyDec)
{
    const bool heavy = isKeyBoundInMagneticProfile(keyDec);
    const bool bound = m_store->lookup(m_profileXmlPath, m_currentProfileIndex, keyDec).found;
    markKey(keyDec, heavy || bound, heavy);
}

// ---- toasts -------------------------------------------------------------------------------------------

void DCustomKeysPage::onCustomKeyInfoSaveSuccessful()
{
    if (AppLook::edition() != QLatin1String(kQuietEdition))
        showTip(tr("Operate successful"));
}

// The first matching test wins. NotStored applies to each kind of operation and is tested before
// the pairs of type and error; a pair that no test names ends in the last message.
void DCustomKeysPage::onCustomKeyInfoSaveFailed(int operateType, int errorIndex)
{
    if (errorIndex == DKeyFunctionPage::NotStored) {
        showTip(tr("Setting failed: the profile could not be saved, the key keeps its previous function"));
        return;
    }
    if (errorIndex == DKeyFunctionPage::NothingToBind && operateType == keyBindingSave::kMacroType) {
        showTip(tr("There is no macro to assign yet: record one in the macro editor first"));
        return;
    }
    if (errorIndex == DKeyFunctionPage::NoneChosen && operateType == keyBindingSave::kMacroType) {
        showTip(tr("Choose the macro to assign in the list first"));
        return;
    }
    if (errorIndex == DKeyFunctionPage::NothingToBind && operateType == 8) {
        showTip(tr("Setting failed: choose an existing program, file or folder"));
        return;
    }
    if (operateType == 6 && errorIndex == DKeyFunctionPage::EmptyText)
        showTip(tr("Setting failed because the text is empty"));
    else if (operateType == DKeyFunctionPage::kNoKeyType && errorIndex == DKeyFunctionPage::NoKeySelected)
        showTip(tr("Please select one Key first"));
    else
        showTip(tr("Unknow"));
}

// ---- layers, tab entry, device ------------------------------------------------------------------------

void DCustomKeysPage::onCurIndexChanged_Mode(int selIndex)
{
    ui->pushButton_DefaultLayer->setChecked(selIndex == 0);
    ui->pushButton_FnLayer->setChecked(selIndex != 0);
    // The page changes nothing but its two buttons here; loading the other layer is up to whoever
    // receives the signal.
    emit sigDefaultLayerAndFnLayerSwitch(selIndex);
}

// Brings the page back to its starting point for a keyboard and layer: function buttons that suit
// the model, Default shown and no key chosen.
void DCustomKeysPage::updateFunctionButtonsByModel(int layer)
{
    const QString model = m_state ? m_state->model() : QString();
    const bool lights = KeyboardModels::has(model, KeyboardModels::LightPage);
    ui->toolButton_KBLightAbout->setVisible(lights);
    ui->toolButton_SideLightAbout->setVisible(lights);
    ui->toolButton_KeyConfigFunction->setVisible(!KeyboardModels::has(model, KeyboardModels::NoKeyConfigFunction));
    // Follows the keyboard's state and not the model table; without a state the button is hidden.
    ui->toolButton_SideLightAbout->setVisible(m_state && m_state->hasSideLight());
    for (keyboardButCustom *button : m_viewKeys->getKeyInfoList()) {
        if (button)
            button->setLightShowEnabled(false);
    }
    m_isDownloading = false;
    innerSwitchToDefault();
    // Another layer value leaves the two layer buttons as they are.
    if (layer == 0 || layer == 1) {
        ui->pushButton_DefaultLayer->setChecked(layer == 0);
        ui->pushButton_FnLayer->setChecked(layer == 1);
    }
    ui->label_KeyChar->setText(QStringLiteral("NULL"));
    showKeyHint();
    // The switch to Default above may have loaded the key that was still selected, so the reset
    // page has to drop it too. With the selection gone, the next click on a function asks for a
    // key first.
    m_dataManager->clearSelectedKey();
    m_resetDefaultPage->clearCurrentKey();
}

// Opens the Default page directly and not through onCurIndexChanged_Key(), so no key has to be
// selected and no hint appears.
void DCustomKeysPage::initPageForDevice()
{
    m_currentFunctionCode = DefaultFunction;
    ui->toolButton_Default->setChecked(true);
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    m_resetDefaultPage->loadCurrentKeyBinding();
    showKeyboardButtons();
}

// Serves as a direct call and as the slot of two state signals, so it reads the state afresh and
// takes no argument. Without a state both buttons are hidden.
void DCustomKeysPage::showKeyboardButtons()
{
    ui->toolButton_SeniorKeys->setVisible(isMagnetic());
    // The game-pad controls only while the keyboard is a game pad (1 Xbox
    // 360, 2 Classical).
    const int gamePad = m_state ? m_state->gamePadMode() : -1;
    // A mode outside -1 to 2 leaves the button as it was.
    if (gamePad == -1 || gamePad == 0)
        ui->toolButton_GamePad->hide();
    else if (gamePad == 1 || gamePad == 2)
        ui->toolButton_GamePad->show();
}

// The controller and the pages are updated at each call, even when the state is the same, because
// the controller can change by itself.
void DCustomKeysPage::setKeyboard(KeyboardState *state, KeyboardController *controller)
{
    m_controller = controller;
    for (DKeyFunctionPage *page : qAsConst(m_pages))
        page->setKeyboard(state, controller);
    // Going on with the same state would connect its signals a second time, and each change would
    // then run the slots twice.
    if (state == m_state)
        return;
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    // With null there is nothing to connect, and isMagnetic() answers false from now on.
    if (!state)
        return;
    // What the keyboard tells of itself shows on its buttons at once.
    connect(state, &KeyboardState::sigMagneticChanged, this, &DCustomKeysPage::showKeyboardButtons);
    connect(state, &KeyboardState::sigGamePadModeChanged, this, &DCustomKeysPage::showKeyboardButtons);
    connect(state, &KeyboardState::sigSideLightChanged, ui->toolButton_SideLightAbout, &QWidget::setVisible);
}

bool DCustomKeysPage::isMagnetic() const
{
    return m_state && m_state->isMagnetic();
}

// Gives an empty path while no controller is set.
QString DCustomKeysPage::magneticProfilePath() const
{
    return m_controller ? m_controller->storeFiles()->path(KeyboardStoreFiles::MagneticProfile) : QString();
}

// The choice of a press mode exists on these three pages and is offered for layer 0; on another
// layer it is hidden.
void DCustomKeysPage::setPressModeSelectVisible(int layer)
{
    const bool show = layer == 0;
    m_resetDefaultPage->setPressModeSelectVisible(show);
    m_changeKeyPage->setPressModeSelectVisible(show);
    m_keyCombinationPage->setPressModeSelectVisible(show);
}

void DCustomKeysPage::onSeniorKeysListItemHaveChanged()
{
    // The advanced-key editor changed the list that the binding page shows.
    if (m_currentFunctionCode == SeniorKeysFunction)
        m_seniorKeysBindingPage->loadSeniorKeysAndBinding();
}

// ---- download -----------------------------------------------------------------------------------------

void DCustomKeysPage::on_pushButton_Download_clicked()
{
    // Further clicks are dropped until stopDownloadLoading() or updateFunctionButtonsByModel()
    // clears the flag.
    if (m_isDownloading)
        return;
    m_isDownloading = true;
    m_loadingMovie->start();
    ui->label_Loading->show();
    // The animation shows and the page repaints before the download begins.
    m_downloadTimer = m_clock->schedule(kDownloadPauseMs, this, [this] {
        // Reset before the signal goes out, so the destructor does not cancel a timer that has
        // already fired.
        m_downloadTimer = 0;
        emit sigTheKeyboardIntoDownloading();
    });
}

// Has to be called when the download ends, also after a failure; otherwise the animation keeps
// running and the button goes on ignoring clicks.
void DCustomKeysPage::stopDownloadLoading()
{
    m_isDownloading = false;
    m_loadingMovie->stop();
    ui->label_Loading->hide();
}
