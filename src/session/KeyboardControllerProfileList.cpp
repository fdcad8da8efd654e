// The open layer's profile list as the profile bar changes it: a new profile
// after the last one with its defaults, a new file in place of one that
// cannot be read, the current profile deleted or made current, a profile
// switch the keyboard made itself, and where the keyboard's reports are kept.

#include "session/KeyboardController.h"

#include "deviceBase/deviceConstants.h"
#include "deviceLink/DDeviceKeyboardLink.h"
#include "session/KeyboardSession.h"
#include "session/KeyboardState.h"

#include <QDebug>
#include <QFile>

namespace {

int indexOf(const profileNodeInfoStu &node)
{
    return QByteArray::fromStdString(node.index).toInt();
}

bool isDefaultLayer(const KeyboardState *state)
{
    return state && state->currentLayer() == 0;
}

} // namespace

QString KeyboardController::newProfileName(int profile) const
{
    const KeyboardState *keyboard = state();
    const bool fnLayer = keyboard && keyboard->currentLayer() == 1;
    return (fnLayer ? QStringLiteral("ProfileFN%1") : QStringLiteral("Profile%1")).arg(profile);
}

KeyboardController::ProfileAdded KeyboardController::addProfile(const NewProfile &defaults)
{
    ProfileAdded added;
    std::list<profileNodeInfoStu> nodes;
    if (!profileList(QFile::decodeName(storePaths().profile), &nodes))
        return added;
    if (int(nodes.size()) >= device::kMaxProfiles) {
        added.result = ProfileAdded::Full;
        return added;
    }
    // Indexes are not reused while a later one exists: the new profile comes
    // after the last.
    const int profile = (nodes.empty() ? 1 : indexOf(nodes.back())) + 1;
    switch (createProfile(profile, newProfileName(profile))) {
    case ProfileChange::Done:
        break;
    case ProfileChange::Exists:
        added.result = ProfileAdded::Exists;
        return added;
    default:
        return added;
    }
    addDefaultLights(profile, defaults.lightSynchronize);
    if (isDefaultLayer(state())) {
        addDefaultCustomLights(profile, defaults.keyCount, defaults.model);
        // The defaults a new trigger store gets at the open.
        if (defaults.magnetic)
            writeDefaultTriggerValues(profile, defaults.keys, defaults.travel / 2);
    }
    added.result = ProfileAdded::Done;
    added.profile = profile;
    return added;
}

bool KeyboardController::startNewProfileFile(const NewProfile &defaults)
{
    // The store keeps the unreadable file aside at the first write; the new
    // one starts as the first open makes a missing one.
    if (!startProfileFile(newProfileName(1)))
        return false;
    selectProfile(1);
    addDefaultLights(1, defaults.lightSynchronize);
    if (isDefaultLayer(state()))
        addDefaultCustomLights(1, defaults.keyCount, defaults.model);
    return true;
}

KeyboardController::ProfileChange KeyboardController::deleteCurrentProfile(bool magnetic)
{
    const KeyboardState *keyboard = state();
    if (!keyboard)
        return ProfileChange::Failed;
    // The trigger values go with the profile, once the profile is gone.
    const ProfileChange deleted = deleteProfile(keyboard->currentProfile(), magnetic && isDefaultLayer(keyboard));
    if (deleted != ProfileChange::Done)
        return deleted;
    std::list<profileNodeInfoStu> nodes;
    profileList(QFile::decodeName(storePaths().profile), &nodes);
    if (!nodes.empty())
        makeProfileCurrent(indexOf(nodes.front()));
    return ProfileChange::Done;
}

bool KeyboardController::makeProfileCurrent(int profile)
{
    selectProfile(profile);
    return setCurrentProfile(profile);
}

bool KeyboardController::followKeyboardProfile(int profile)
{
    if (!hasProfile(profile)) {
        qDebug() << "The keyboard switched to profile" << profile << "which the profile file does not hold";
        return false;
    }
    makeProfileCurrent(profile);
    return true;
}

int KeyboardController::profileToEdit(const QString &profileFile)
{
    const int current = currentProfileOf(profileFile);
    if (current >= 1)
        return current;
    // A file without a current profile: its first one.
    std::list<profileNodeInfoStu> nodes;
    profileList(profileFile, &nodes);
    return nodes.empty() ? 1 : indexOf(nodes.front());
}

void KeyboardController::keepReportsIn(const QString &profileFile)
{
    DDeviceKeyboardLink *link = m_session ? m_session->link() : nullptr;
    const KeyboardState *keyboard = state();
    if (!link || !keyboard)
        return;
    link->setCurrentProfileIndex(keyboard->currentProfile());
    link->setProfileXmlPath(profileFile);
}

QList<QPair<int, int>> KeyboardController::fnLayerKeptKeys() const
{
    const DDeviceKeyboardLink *link = m_session ? m_session->link() : nullptr;
    return link ? link->getCustomLightInfoList() : QList<QPair<int, int>>();
}

KeyboardController::ProfileRestore KeyboardController::currentProfileRestore(const NewProfile &defaults) const
{
    ProfileRestore restore;
    const KeyboardState *keyboard = state();
    restore.profile = keyboard ? keyboard->currentProfile() : 1;
    // The name of a profile the file does not hold.
    restore.newName = newProfileName(restore.profile);
    restore.lightSynchronize = defaults.lightSynchronize;
    restore.keyCount = defaults.keyCount;
    restore.model = defaults.model;
    return restore;
}
