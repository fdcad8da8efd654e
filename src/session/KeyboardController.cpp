#include "session/KeyboardController.h"

#include "DDataManager.h"
#include "session/KeyboardSession.h"

#include <QFile>

KeyboardController::KeyboardController(KeyboardSession *session)
    : m_session(session)
{
}

KeyboardController::~KeyboardController() = default;

KeyboardStorePaths KeyboardController::storePaths() const
{
    // For now the open keyboard's paths are the data manager's.
    const DDataManager *data = DDataManager::instance();
    KeyboardStorePaths paths;
    paths.profile = QFile::encodeName(data->getCurrentProfileXmlPath());
    paths.magneticProfile = QFile::encodeName(data->getMagneticProfileXmlPath());
    paths.snapTap = QFile::encodeName(data->getSnapTapXmlPath());
    paths.axisTrigger = QFile::encodeName(data->getAxisTriggerXmlPath());
    paths.seniorKey = QFile::encodeName(data->getSeniorKeyXmlPath());
    paths.macro = QFile::encodeName(data->getMacroXmlPath());
    return paths;
}
