#include "ui/mainwidget/devicePage/customKeys/DKeyFunctionPage.h"

#include "DDataManager.h"

DKeyFunctionPage::DKeyFunctionPage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : QWidget(parent), m_store(store ? std::move(store) : keyBindingStore::sdkStore())
{
}

void DKeyFunctionPage::takeCurrentKey()
{
    DDataManager *data = DDataManager::instance();
    m_key.keyCode = data->getSelectedKeyCode();
    m_key.keyName = data->getSelectedKeyChar();
    m_key.profile = data->getCurrentProfileIndex();
    m_key.profileFile = data->getCurrentProfileXmlPath();
}

void DKeyFunctionPage::clearCurrentKey()
{
    m_key.keyCode = -1;
    m_key.keyName.clear();
}

storedKeyBinding DKeyFunctionPage::storedBinding()
{
    if (!m_key.hasKey())
        return storedKeyBinding();
    return m_store->lookup(m_key.profileFile, m_key.profile, m_key.keyCode);
}

bool DKeyFunctionPage::saveBinding(const keyBindingSave::Binding &binding, const QString &macroFile)
{
    return report(keyBindingSave::save(*m_store, m_key, binding, macroFile), binding.type);
}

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
