#include "session/KeyboardController.h"

#include "DDataManager.h"
#include "session/KeyboardSession.h"

#include <QFile>

KeyboardController::KeyboardController(KeyboardSession *session)
    : m_session(session)
{
}

KeyboardController::~KeyboardController()
{
    // A reset still running ends with its keyboard's session.
    if (m_reset)
        endReset(ResetOutcome::KeyboardGone);
}

KeyboardStorePaths KeyboardController::storePaths() const
{
    // The keyboard's own files are this session's; the macro library and the
    // advanced keys are the application's.
    const DDataManager *data = DDataManager::instance();
    KeyboardStorePaths paths;
    paths.profile = m_storeFiles.local(KeyboardStoreFiles::Profile);
    paths.magneticProfile = m_storeFiles.local(KeyboardStoreFiles::MagneticProfile);
    paths.snapTap = m_storeFiles.local(KeyboardStoreFiles::SnapTap);
    paths.axisTrigger = m_storeFiles.local(KeyboardStoreFiles::AxisTrigger);
    paths.seniorKey = QFile::encodeName(data->getSeniorKeyXmlPath());
    paths.macro = QFile::encodeName(data->getMacroXmlPath());
    return paths;
}
