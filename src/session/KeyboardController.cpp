#include "session/KeyboardController.h"

#include "session/KeyboardSession.h"

KeyboardController::KeyboardController(KeyboardSession *session)
    : m_session(session)
{
    followCalibrationStatus();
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
    KeyboardStorePaths paths;
    paths.profile = m_storeFiles.local(KeyboardStoreFiles::Profile);
    paths.magneticProfile = m_storeFiles.local(KeyboardStoreFiles::MagneticProfile);
    paths.snapTap = m_storeFiles.local(KeyboardStoreFiles::SnapTap);
    paths.axisTrigger = m_storeFiles.local(KeyboardStoreFiles::AxisTrigger);
    paths.seniorKey = KeyboardStoreFiles::shared(KeyboardStoreFiles::AdvancedKeys);
    paths.macro = KeyboardStoreFiles::shared(KeyboardStoreFiles::MacroLibrary);
    return paths;
}
