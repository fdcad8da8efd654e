/*
 * Keeps the key a page edits as one context of code, name, profile and profile file, and runs
 * lookups and saves against it. A load fills the context from the data manager and the open
 * keyboard; the press mode can then swap its profile and file, which redirects later lookups and
 * saves without the page handling it. Save outcomes pass through one method that turns them into
 * signals and a bool. Setting the keyboard does not refresh the context, so a load has to follow.
 */
#include "ui/mainwidget/devicePage/customKeys/DKeyFunctionPage.h"

#include "DDataManager.h"
#include "session/KeyboardController.h"
#include "session/KeyboardState.h"
#include "session/KeyboardStoreFiles.h"
#include "ui/mainwidget/devicePage/customKeys/keyPageStyles.h"
#include "ui/widgets/appLook.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFrame>
#include <QRadioButton>
#include <QSpacerItem>

// A null store selects the one from keyBindingStore::sdkStore(), which is what the pages' default
// arguments lead to.
DKeyFunctionPage::DKeyFunctionPage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : QWidget(parent), m_store(store ? std::move(store) : keyBindingStore::sdkStore())
{
}

void DKeyFunctionPage::setKeyboard(KeyboardState *state, KeyboardController *controller)
{
    m_state = state;
    m_controller = controller;
}

KeyboardState *DKeyFunctionPage::keyboardState() const
{
    return m_state;
}

DDataManager *DKeyFunctionPage::dataManager() const
{
    return m_dataManager ? m_dataManager : DDataManager::instance();
}

void DKeyFunctionPage::takeCurrentKey()
{
    const DDataManager *data = dataManager();
    m_key.keyCode = data->getSelectedKeyCode();
    m_key.keyName = data->getSelectedKeyChar();
    takeEditedProfile();
}

// Changes only the profile half of the context, so the press mode can switch back to the open
// profile without losing the chosen key.
void DKeyFunctionPage::takeEditedProfile()
{
    m_key.profile = m_state ? m_state->profileIndex() : 1;
    m_key.profileFile = m_controller ? m_controller->storeFiles()->path(KeyboardStoreFiles::Profile) : QString();
}

// Code -1 is what marks the context as having no key; the profile and its file stay as they were.
void DKeyFunctionPage::clearCurrentKey()
{
    m_key.keyCode = -1;
    m_key.keyName.clear();
}

storedKeyBinding DKeyFunctionPage::storedBinding()
{
    // Without a key the store is not asked, and the caller gets a default binding.
    if (!m_key.hasKey())
        return storedKeyBinding();
    return m_store->lookup(m_key.profileFile, m_key.profile, m_key.keyCode);
}

bool DKeyFunctionPage::saveBinding(const keyBindingSave::Binding &binding, const QString &macroFile)
{
    return report(keyBindingSave::save(*m_store, m_key, binding, macroFile), binding.type);
}

// EmptyText and NoKeySelected are both 0, so receivers need the type to tell them apart: a missing
// key is sent as (10, 0), whatever type was being saved. A reached limit sends no failure signal,
// only the special code in place of the key's.
bool DKeyFunctionPage::report(keyBindingSave::Outcome outcome, int type)
{
    switch (outcome) {
    case keyBindingSave::Outcome::Saved:
        emit sigShoudUpdateKeyboard(m_key.keyCode);
        emit sigCustomKeyInfoSaveSuccessful();
        return true;
    case keyBindingSave::Outcome::LimitReached:
        emit sigShoudUpdateKeyboard(keyBindingSave::kLimitReachedCode);
        return false;
    case keyBindingSave::Outcome::NoKey:
        emit sigCustomKeyInfoSaveFailed(kNoKeyType, NoKeySelected);
        return false;
    case keyBindingSave::Outcome::Failed:
        emit sigCustomKeyInfoSaveFailed(type, NotStored);
        return false;
    }
    return false;
}

void DKeyFunctionPage::uncheckAll(const QList<QRadioButton *> &buttons)
{
    for (QRadioButton *button : buttons) {
        if (!button->isChecked())
            continue;
        // An exclusive button cannot be unchecked by itself.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

// ---- the press-mode selector ---------------------------------------------------------------

void DKeyFunctionPage::addPressModeSelector(QBoxLayout *layout, const char *rowLayoutName)
{
    m_pressModeFrame = keyPageStyles::frame(this, "frame_Top2");
    auto *row = new QHBoxLayout(m_pressModeFrame);
    row->setObjectName(QLatin1String(rowLayoutName));
    row->setContentsMargins(-1, 0, -1, 0);
    row->addItem(new QSpacerItem(245, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_lightPress = new QRadioButton(m_pressModeFrame);
    m_lightPress->setObjectName(QStringLiteral("radioButton_LightPress"));
    m_heavyPress = new QRadioButton(m_pressModeFrame);
    m_heavyPress->setObjectName(QStringLiteral("radioButton_HeavyPress"));
    row->addWidget(m_lightPress);
    row->addWidget(m_heavyPress);
    layout->addWidget(m_pressModeFrame);

    m_pressModes = new QButtonGroup(this);
    m_pressModes->addButton(m_lightPress, 0);
    m_pressModes->addButton(m_heavyPress, 1);
    m_lightPress->setChecked(true);
    connect(m_pressModes, &QButtonGroup::idClicked, this, &DKeyFunctionPage::onCurIndexChanged_ModeSel);
}

void DKeyFunctionPage::translatePressModes()
{
    m_lightPress->setText(tr("Light Press"));
    m_heavyPress->setText(tr("Heavy Press"));
}

void DKeyFunctionPage::stylePressModes()
{
    m_pressModeFrame->setStyleSheet(keyPageStyles::radioButtons(AppLook::colors()));
}

// The argument is ignored: a call hides the selector and clears m_selectorAllowed, which nothing
// sets again, so later loads keep it hidden. Pages that never added a selector return early.
void DKeyFunctionPage::setPressModeSelectVisible(bool show)
{
    Q_UNUSED(show)
    if (!m_pressModeFrame)
        return;
    m_pressModeFrame->hide();
    m_selectorAllowed = false;
}

void DKeyFunctionPage::usePressModeOfLoad()
{
    m_pressModeFrame->setVisible(m_state && m_state->isMagnetic() && m_selectorAllowed);
    m_lightPress->setChecked(true);
    // Checking a button from code does not emit idClicked, so the slot is called directly. Without
    // this, a load after a heavy press would keep working on the magnetic profile file.
    onCurIndexChanged_ModeSel(0);
}

void DKeyFunctionPage::onCurIndexChanged_ModeSel(int selIndex)
{
    if (selIndex == 0) {
        takeEditedProfile();
    } else {
        // Heavy press uses profile 1 of the magnetic file, whatever profile is open. The key code
        // and name stay, so the same key is now looked up in the other file.
        m_key.profile = 1;
        m_key.profileFile =
            m_controller ? m_controller->storeFiles()->path(KeyboardStoreFiles::MagneticProfile) : QString();
    }
    // Called last, so an override already finds the new profile and file in m_key.
    pressModeChanged();
}
