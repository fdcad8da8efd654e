#include "session/KeyboardController.h"

#include "session/KeyboardSession.h"

KeyboardController::KeyboardController(KeyboardSession *session)
    : m_session(session)
{
}

KeyboardController::~KeyboardController() = default;
